// Tests of the drawing area on the running shell: the application's hooks
// draw the two zones, the zoom to extents merges every source (the square
// around the origin when nothing answers), the origin is picked or typed,
// the two-point entry ignores its first point clicked again, and the axis
// dialog stays on screen and hands back the button clicked.
#include "prueba_entorno.h"
#include "prueba_pixeles.h"
#include "prueba_plantillas.h"

#include <cmath>

#include "ctlcompu.h"
#include "dlgeje.h"
#include "dxccapt.h"
#include "lsdibujo.h"
#include "mmzoom.h"
#include "redibuja.h"
#include "utilbmp.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

static int s_dibujos = 0, s_mapas = 0, s_anotaciones = 0;
static punto_t s_a, s_b;   // the line the application draws

static void dibuja(vplan_salida_t *s)
{
    s_dibujos++;
    vplan_atributos(s, VPLAN_NOCAMBIAR, 0, 1, 12, 0, VPLAN_NOCAMBIAR);
    vplan_linea(s, s_a.x, s_a.y, s_b.x, s_b.y);
}
static void dibuja_mapa(vplan_salida_t *) { s_mapas++; }
static void dibuja_anotaciones(vplan_salida_t *) { s_anotaciones++; }

// Extents: the annotations' box and the application's answer are set per case.
static int16_t s_csm_hay = 0, s_app_hay = 0;
static double s_csm[4], s_app[4], s_recibido[4];
static int16_t s_margen = -1;
static int16_t limites_csm(vplan_salida_t *, double *a, double *b, double *c, double *d, int16_t)
{
    if (!s_csm_hay) return 0;
    *a = s_csm[0], *b = s_csm[1], *c = s_csm[2], *d = s_csm[3];
    return 1;
}
static int16_t limites_app(double *a, double *b, double *c, double *d, int16_t margen)
{
    s_recibido[0] = *a, s_recibido[1] = *b, s_recibido[2] = *c, s_recibido[3] = *d;
    s_margen = margen;
    if (!s_app_hay) return 0;
    *a = std::fmin(*a, s_app[0]), *b = std::fmin(*b, s_app[1]);
    *c = std::fmax(*c, s_app[2]), *d = std::fmax(*d, s_app[3]);
    return 1;
}

static punto_t *s_tecleado = nullptr;   // the point the keyboard entry hands out next
static punto_t *punto_tecleado(BOOL con_salida)
{
    punto_t *p = s_tecleado;
    s_tecleado = nullptr;
    if (!con_salida && p != nullptr) {
        p_libera(p);
        return nullptr;
    }
    return p;
}

class AreaDibujo : public PruebaEntorno {
protected:
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        s_dibujos = s_mapas = s_anotaciones = 0;
        s_csm_hay = s_app_hay = 0;
        s_margen = -1;
        s_tecleado = nullptr;
        entx_ganchos_t g = {};
        g.ls_dibuja_csm = dibuja_anotaciones;
        g.ls_limites_csm = limites_csm;
        g.c2_punto_tecleado = punto_tecleado;
        entx_registra(&g);
        arranca();
    }
    void TearDown() override
    {
        ls_reinicia_dibujo();
        dlgeje_PonFuncionDialogo(nullptr);
        if (s_tecleado != nullptr) p_libera(s_tecleado);
        s_tecleado = nullptr;
        PruebaEntorno::TearDown();
    }
    // The model point under client pixel (x, y), rows from the top.
    static punto_t modelo(int x, int y)
    {
        double mx = x, my = d_YSIZE() - 1 - y;
        esc_PixelsAPunto(&mx, &my);
        return punto_t{mx, my};
    }
    static int centro_x() { return d_PANTX() + d_PANTXSIZE() / 2; }
    static int centro_y() { return d_YSIZE() - (d_PANTY() + d_PANTYSIZE() / 2); }
};

TEST_F(AreaDibujo, LosGanchosDibujanLasDosZonas)
{
    const int y = centro_y();
    s_a = modelo(centro_x() - 100, y);
    s_b = modelo(centro_x() + 100, y);
    ls_registra_funciones_dibujo(dibuja, dibuja_mapa, nullptr);
    ent_redibuja_dibujo();
    const plat_color_t fondo = pixel(centro_x() + 150, y);
    EXPECT_EQ(s_dibujos, 1);
    EXPECT_EQ(s_mapas, 1);
    EXPECT_EQ(s_anotaciones, 1);
    EXPECT_NE(pixel(centro_x(), y), fondo);          // the application's line
    EXPECT_EQ(pixel(centro_x(), y + 40), fondo);     // nothing else
    EXPECT_EQ(fondo, pal_Color(col_Colores.bgpant));
    // without hooks the zone is only cleared
    ls_registra_funciones_dibujo(nullptr, nullptr, nullptr);
    ent_redibuja_dibujo();
    EXPECT_EQ(s_dibujos, 1);
    EXPECT_EQ(pixel(centro_x(), y), fondo);
}

TEST_F(AreaDibujo, LimitesDeTodoLoMostrado)
{
    ls_registra_funciones_dibujo(nullptr, nullptr, limites_app);
    struct {
        const char *nombre;
        int16_t csm, app;
        double esperado[4];
        BOOL hay;
    } casos[] = {
        {"nada responde", 0, 0, {-10, -10, 10, 10}, FALSO},
        {"solo las anotaciones", 1, 0, {1, 2, 3, 4}, CIERTO},
        {"la aplicacion amplia la caja", 1, 1, {0, 2, 5, 4}, CIERTO},
        {"solo la aplicacion", 0, 1, {0, 3, 5, 3}, CIERTO},   // handed an empty box
    };
    s_csm[0] = 1, s_csm[1] = 2, s_csm[2] = 3, s_csm[3] = 4;
    s_app[0] = 0, s_app[1] = 3, s_app[2] = 5, s_app[3] = 3;
    for (const auto &c : casos) {
        s_csm_hay = c.csm;
        s_app_hay = c.app;
        punto_t p1, p2;
        EXPECT_EQ(ls_limites_totales(&p1, &p2, 1), c.hay) << c.nombre;
        EXPECT_EQ(p1.x, c.esperado[0]) << c.nombre;
        EXPECT_EQ(p1.y, c.esperado[1]) << c.nombre;
        EXPECT_EQ(p2.x, c.esperado[2]) << c.nombre;
        EXPECT_EQ(p2.y, c.esperado[3]) << c.nombre;
        EXPECT_EQ(s_margen, 1) << c.nombre;
        if (c.csm) {   // the application is handed the box so far
            EXPECT_EQ(s_recibido[0], 1) << c.nombre;
            EXPECT_EQ(s_recibido[3], 4) << c.nombre;
        }
    }
}

TEST_F(AreaDibujo, VentanaTotalSinNadaEsElCuadradoDeLado20)
{
    punto_t o0, e0;
    ASSERT_TRUE(mm_ventana_actual(&o0, &e0));
    ls_ventana_total();
    double x1, y1, x2, y2;
    esc_GetVentanaMetros(&x1, &y1, &x2, &y2);
    EXPECT_LE(x1, -10 + 1e-6);
    EXPECT_LE(y1, -10 + 1e-6);
    EXPECT_GE(x2, 10 - 1e-6);
    EXPECT_GE(y2, 10 - 1e-6);
    EXPECT_NEAR(x1 + x2, 0, 1e-6);   // centred on the square
    EXPECT_NEAR(y1 + y2, 0, 1e-6);
    EXPECT_LT(std::fmin(x2 - x1, y2 - y1), 30) << x1 << " " << y1 << " " << x2 << " " << y2;   // and not much more
    // the window before is remembered: the previous view brings it back
    punto_t o, e;
    ASSERT_TRUE(mm_ventana_previa(&o, &e));
    EXPECT_NEAR(o.x, o0.x, 1e-9);
    EXPECT_NEAR(e.y, e0.y, 1e-9);
    ls_vista_anterior();
    esc_GetVentanaMetros(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, o0.x, 1e-6);
    EXPECT_NEAR(y2, e0.y, 1e-6);
    // the status line's button reaches the same zoom
    ent_ventana_total();
    esc_GetVentanaMetros(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1 + x2, 0, 1e-6);
}

TEST_F(AreaDibujo, OrigenPicadoTecleadoOCancelado)
{
    // a pick in the drawing zone
    ls_origen_on();
    clic(centro_x(), centro_y());
    EXPECT_FALSE(ls_origen_activo());
    ASSERT_TRUE(ls_hay_origen());
    punto_t *o = ls_punto_origen();
    const punto_t *p = menu_punto_pulsacion();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(o->x, p->x);
    EXPECT_DOUBLE_EQ(o->y, p->y);
    p_libera(o);
    // a typed point is taken at once, wherever the pointer is
    ls_origen_on();
    s_tecleado = p_crea(7.5, -2.25);
    EXPECT_EQ(ls_opcion_origen('0'), 2);
    o = ls_punto_origen();
    EXPECT_EQ(o->x, 7.5);
    EXPECT_EQ(o->y, -2.25);
    p_libera(o);
    EXPECT_FALSE(ls_origen_activo());
    // the second button ends the entry without a point
    ls_origen_on();
    clic(centro_x() + 50, centro_y(), 1);
    EXPECT_FALSE(ls_origen_activo());
    o = ls_punto_origen();
    EXPECT_EQ(o->x, 7.5);
    p_libera(o);
    // a cancel drops a typed point
    s_tecleado = p_crea(1, 1);
    EXPECT_EQ(ls_opcion_origen(-1), -1);
    EXPECT_EQ(s_tecleado, nullptr);
}

TEST_F(AreaDibujo, DosPuntosIgnoraElPrimeroRepetido)
{
    ls_giro_on();
    const int ax = centro_x() - 100, ay = centro_y() + 100, bx = centro_x() + 100, by = centro_y() - 100;
    clic(ax, ay);
    EXPECT_TRUE(ls_giro_activo());
    // the rubber line follows the pointer from the first point
    const plat_color_t fondo = pixel(centro_x() + 20, centro_y() + 20);
    mueve(bx, by);
    EXPECT_NE(pixel(centro_x(), centro_y()), fondo);
    clic(ax, ay);   // the first point again: ignored
    EXPECT_TRUE(ls_giro_activo());
    clic(bx, by);
    EXPECT_FALSE(ls_giro_activo());
    int16_t giro = 0;
    double c = 0, s = 0;
    esc_GetGiro(&giro, &c, &s);
    EXPECT_EQ(giro, 2);
    EXPECT_NEAR(c, std::sqrt(0.5), 0.02);   // up and to the right
    EXPECT_NEAR(s, std::sqrt(0.5), 0.02);
    // the second button ends the entry; a cancel forgets the first point
    ls_giro_on();
    clic(ax, ay);
    clic(ax, ay, 1);
    EXPECT_FALSE(ls_giro_activo());
    ls_giro_on();   // a new entry starts without the old first point
    clic(bx, by);
    EXPECT_TRUE(ls_giro_activo());
    clic(bx, by, 1);
    EXPECT_EQ(ls_dos_puntos_giro(-1, nullptr, nullptr, nullptr, nullptr), -1);
}

// The axis dialog as the test saw it, then the action asked.
static rect16_t s_rect_dlg;
static plat_color_t s_esquinas[3];
static int s_accion = 0;   // 0 Escape, else click on button s_accion - 1
static qdlog s_visto = nullptr;
static int16_t guion_ejes(qdlog q, qevt)
{
    if (q == s_visto) return 1;
    s_visto = q;
    s_rect_dlg = q->rect;
    VistaDialogo v(q);
    for (int i = 0; i < 3; i++) s_esquinas[i] = v.en(dlg_GetItem(q, static_cast<int16_t>(i))->ritem.left, dlg_GetItem(q, static_cast<int16_t>(i))->ritem.top);
    if (s_accion == 0) plat_entrada_tecla(PLAT_VK_ESCAPE);
    else clic_en_item(q, dlg_GetItem(q, static_cast<int16_t>(s_accion - 1)));
    return 1;
}

TEST_F(AreaDibujo, DialogoDeEjesEnPantallaYBotonPulsado)
{
    dlgeje_PonFuncionDialogo(guion_ejes);
    mueve(d_PANTX() + d_PANTXSIZE() - 3, centro_y());   // the pointer at the right edge
    int16_t eje = 2;
    s_visto = nullptr;
    s_accion = 2;   // the button of the turned axes
    EXPECT_EQ(dlgeje_EligeEje(&eje), 1);
    EXPECT_EQ(eje, 1);
    EXPECT_LE(s_rect_dlg.right, d_PANTX() + d_PANTXSIZE());   // wholly on the zone
    EXPECT_GE(s_rect_dlg.left, 0);
    EXPECT_EQ(s_esquinas[0], s_esquinas[1]);   // raised frames; the current choice sunk
    EXPECT_NE(s_esquinas[2], s_esquinas[0]);
    // closed with Escape: nothing chosen
    s_visto = nullptr;
    s_accion = 0;
    EXPECT_EQ(dlgeje_EligeEje(&eje), 0);
    EXPECT_EQ(eje, 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(AreaDibujo, LasOpcionesCapturanEnLasPlantillasConLaTeclaDelEvento)
{
    dxc_inicia(CIERTO);
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(2, 2, 6, 2)}, 2, 2, 6, 2);
    dxc_reinicia_capturas();
    dxc_pon_capturas_activas(CIERTO);
    dxc_pon_tipo_captura(4);   // ends of segments
    // the pointer beside the segment's right end: the templates search around it
    double px = 5.98, py = 2.02;
    esc_PuntoAPixels(&px, &py);
    mueve(static_cast<int>(px), d_YSIZE() - 1 - static_cast<int>(py));
    const punto_t p = *menu_punto_pulsacion_tableta();
    struct {
        const char *nombre;
        int tecla;
        BOOL activas;
        punto_t esperado;
    } casos[] = {
        {"la tecla de captura", '1', CIERTO, {6, 2}},
        {"otra tecla sin reposo", '0', CIERTO, p},
        {"capturas apagadas", '1', FALSO, p},
    };
    for (const auto &c : casos) {
        dxc_pon_capturas_activas(c.activas);
        punto_t *r = opm_punto_capturado(c.tecla, &p);
        ASSERT_NE(r, nullptr) << c.nombre;
        EXPECT_DOUBLE_EQ(r->x, c.esperado.x) << c.nombre;
        EXPECT_DOUBLE_EQ(r->y, c.esperado.y) << c.nombre;
        p_libera(r);
    }
    dxc_reinicia_capturas();
    dxc_termina();
}

// A plan view of a dialog takes the main view's place while a pointer event
// of it runs: its own limits, its own redraw.
static int s_dibujos_plano = 0;
static bool s_visto_plano = false;
static BOOL s_hay_plano = FALSO;
static punto_t s_p1, s_p2;
static void dibuja_plano(qdlog, qitem, void *) { s_dibujos_plano++; }
static int16_t limites_plano(qdlog, qitem, void *, double *a, double *b, double *c, double *d)
{
    *a = 100, *b = 100, *c = 110, *d = 120;
    return 1;
}
static int16_t evento_plano(qdlog, qitem, qevt e)
{
    if (s_visto_plano || e == nullptr || e->boton != '1') return 1;
    s_visto_plano = true;
    s_hay_plano = ls_limites_totales(&s_p1, &s_p2, 1);
    const int antes = s_dibujos_plano;
    ls_redibuja();
    s_dibujos_plano = s_dibujos_plano > antes ? 1 : 0;
    dlg_TerminaDlog(0);
    return 1;
}

TEST_F(AreaDibujo, LaVistaDeUnDialogoOcupaElLugarDeLaPrincipal)
{
    ls_registra_funciones_dibujo(dibuja, nullptr, limites_app);
    s_app_hay = 1;
    s_app[0] = 0, s_app[1] = 0, s_app[2] = 1, s_app[3] = 1;
    s_visto_plano = false;
    s_dibujos_plano = 0;
    plat_entrada_pausa(300);
    plat_entrada_clic(512, 384, 0);   // the middle of the screen: the plan view
    plat_entrada_pausa(300);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    const int dibujos = s_dibujos;
    int16_t r = 0;
    ctl_DlogPlano(FALSO, "Plano", dibuja_plano, limites_plano, evento_plano, nullptr, &r);
    ASSERT_TRUE(s_visto_plano);
    EXPECT_TRUE(s_hay_plano);
    EXPECT_EQ(s_p1.x, 100);   // the view's limits alone
    EXPECT_EQ(s_p2.y, 120);
    EXPECT_EQ(s_dibujos_plano, 1);     // the view redrew itself
    EXPECT_EQ(s_dibujos, dibujos);     // not the main drawing
    EXPECT_EQ(mui_UserItemActivo(), nullptr);
    punto_t p1, p2;   // outside it the main view's sources again
    ls_limites_totales(&p1, &p2, 1);
    EXPECT_EQ(p2.x, 1);
}

}   // namespace
