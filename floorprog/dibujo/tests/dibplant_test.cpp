// Tests of the floor drawn in plan on a headless screen: the test job's
// floor through the whole-floor drawing, pixels at known places (beam side
// lines, a dashed end resting on a beam and its absence under design code
// 5, the hatch of a starting column), drawing twice restores the screen,
// culling in a zoomed view, the overlays called only in their menu row,
// the restriction, the extents and the text heights.
#include "dibplant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "atrib.h"
#include "bigpilar.h"
#include "bucledlg.h"
#include "confgce.h"
#include "cargas.h"
#include "contviga.h"
#include "ctrlmenu.h"
#include "dibujo.h"
#include "dibvigas.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "escalas.h"
#include "fuentes.h"
#include "linestun.h"
#include "lsx.h"
#include "mmzoom.h"
#include "opgendib.h"
#include "panyo.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "planta.h"
#include "poligon.h"
#include "primitiv.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "recurgen.h"
#include "velkconf.h"
#include "vplpanta.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigueta.h"
#include "zonas.h"

namespace {

// Overlay recorders: which slot was called.
std::vector<std::string> s_capas;
void capa_alineaciones(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("alineaciones"); }
void capa_envolventes(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("envolventes"); }
void capa_etiquetas(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("etiquetas"); }
void capa_base(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("base"); }
void capa_entrada(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("entrada"); }
void capa_referencias(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("referencias"); }
void capa_alveoplacas(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("alveoplacas"); }
void cargas(planta_uni_t *, int16_t) { s_capas.push_back("cargas"); }
int16_t s_estado = 0;
int16_t estado_igualacion(int16_t *tipo)
{
    *tipo = 2;
    return s_estado;
}
void lineas(int16_t tipo, int16_t estado, planta_uni_t *)
{
    s_capas.push_back("lineas " + std::to_string(tipo) + " " + std::to_string(estado));
}

class DibujoPlanta : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    std::vector<planta_uni_t *> plantas_;
    int32_t norma_ = 0;

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 1;
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        pantalla_planta_abre(&pantalla_);
        ventana(-1.0, -1.0, 7.0, 6.0);
        blanco();
        dp_reinicia();
        opgen_reinicia();
        mm_pon_vista_ampliada(0);
        ctrlm_pon_opcion_actual(-1, -1);
        s_capas.clear();
        s_estado = 0;
    }
    void TearDown() override
    {
        for (planta_uni_t *p : plantas_) pl_borra(p);
        dp_reinicia();
        dv_libera_limites();
        mm_pon_vista_ampliada(0);
        Internacional.norma = norma_;
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    planta_uni_t *grupo(uint16_t g, BOOL con_panyo = FALSO)
    {
        planta_uni_t *pl = prueba_planta_dibujable(g, con_panyo);
        plantas_.push_back(pl);
        return pl;
    }
    static void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t o = {x0, y0}, e = {x1, y1};
        esc_CambiaVentanaPantalla(&o, &e);
    }
    void blanco()
    {
        plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    }
    bool tinta(int x, int y)
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
    }
    static int col(double x)
    {
        double y = 0;
        esc_PuntoAPixels(&x, &y);
        return int(std::lround(x));
    }
    static int fila(double y)
    {
        double x = 0;
        esc_PuntoAPixels(&x, &y);
        return d_YSIZE() - 1 - int(std::lround(y));
    }
    // Inked pixels of the box of two floor points (both included).
    int cuenta(double x0, double y0, double x1, double y1)
    {
        int n = 0;
        for (int y = std::max(fila(y1), 0); y <= std::min(fila(y0), d_YSIZE() - 1); y++)
            for (int x = std::max(col(x0), 0); x <= std::min(col(x1), d_XSIZE() - 1); x++) n += tinta(x, y);
        return n;
    }
    // Inked pixels of the column x from floor y0 up to y1.
    std::pair<int, int> columna(double x, double y0, double y1)
    {
        int n = 0, total = 0;
        for (int y = fila(y1); y <= fila(y0); y++, total++) n += tinta(col(x), y);
        return {n, total};
    }
    int todas() { return cuenta(-1.0, -1.0, 7.0, 6.0); }
    // Inked pixels away from the four columns, which are drawn in copy mode
    // (a repaint clears the zone first).
    int fuera_de_pilares()
    {
        int n = todas();
        for (auto [x, y] : {std::pair<double, double>{0, 0}, {6, 0}, {6, 5}, {0, 5}})
            n -= cuenta(x - 0.2, y - 0.2, x + 0.2, y + 0.2);
        return n;
    }
};

// The side lines of beam P1-A-P2 (y = 0, 0.30 wide) are inked, its axis is
// not; drawing the floor again erases every pixel it drew.
TEST_F(DibujoPlanta, LadosDeVigaYDibujarDosVecesRestaura)
{
    planta_uni_t *pl = grupo(1);
    dp_dibuja_planta(NULL, pl, PANTALLA);
    EXPECT_GT(cuenta(1.5, 0.15, 2.5, 0.15), 0);
    EXPECT_GT(cuenta(1.5, -0.15, 2.5, -0.15), 0);
    EXPECT_EQ(cuenta(1.5, -0.05, 2.5, 0.05), 0);
    // beam P4-P1 along x = 0
    EXPECT_GT(cuenta(-0.15, 2.0, -0.15, 2.2) + cuenta(0.15, 2.0, 0.15, 2.2), 0);
    EXPECT_GT(todas(), 0);
    dp_dibuja_planta(NULL, pl, PANTALLA);
    EXPECT_EQ(fuera_de_pilares(), 0);
    EXPECT_EQ(atr_Pendientes(), 0);
}

// Beam C-D starts at C, a support on beam A-C-B: its end segment at x = 3
// is dashed; under design code 5 it is not drawn at all.
TEST_F(DibujoPlanta, ExtremoSobreVigaDiscontinuoYAusenteConNorma5)
{
    planta_uni_t *pl = grupo(1);
    viga_t *cd = static_cast<viga_t *>(l_dato(l_nodo_posicion(6, pl->vigas)));
    dv_dibuja_viga_segun_modo(cd, PANTALLA, pl);
    auto [n, total] = columna(3.0, 2.38, 2.62);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, total);
    // the end at D rests on beam P2-D-P3 too; its far side line is plain
    auto [m, t] = columna(4.5, 2.65, 2.65);
    EXPECT_EQ(m, t);
    dv_dibuja_viga_segun_modo(cd, PANTALLA, pl);
    EXPECT_EQ(todas(), 0);
    Internacional.norma = 5;
    dv_dibuja_viga_segun_modo(cd, PANTALLA, pl);
    EXPECT_EQ(columna(3.0, 2.38, 2.62).first, 0);
    EXPECT_GT(cuenta(4.0, 2.65, 5.0, 2.65), 0);
}

// Under design code 5 the left side of beam P1-A-P2 is interrupted where
// beam A-C-B meets it (its origin corners on that side); the right side
// and the other codes stay whole.
TEST_F(DibujoPlanta, Norma5InterrumpeLosLados)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    viga_t *b5 = static_cast<viga_t *>(l_dato(l_nodo_posicion(5, pl->vigas)));
    vi_puntos_org(b5)[0] = punto_t{2.85, 0.15};   // where the beam editor leaves them: on b1's face
    vi_puntos_org(b5)[1] = punto_t{3.15, 0.15};
    for (int32_t norma : {1, 5}) {
        Internacional.norma = norma;
        blanco();
        dv_dibuja_viga_segun_modo(b1, PANTALLA, pl);
        EXPECT_EQ(tinta(col(3.0), fila(0.15)), norma != 5) << norma;
        EXPECT_TRUE(tinta(col(2.0), fila(0.15))) << norma;
        EXPECT_TRUE(tinta(col(4.0), fila(0.15))) << norma;
        EXPECT_TRUE(tinta(col(3.0), fila(-0.15))) << norma;
    }
}

// A joist of the one-way panel is a line; with option B its two edge
// lines half a rib width (0.12 m) to each side; drawing twice erases it.
TEST_F(DibujoPlanta, ViguetasYSuAnchoConLaOpcionB)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    panyo_t *pa = static_cast<panyo_t *>(l_cabeza(pl->panyos));
    lista_t *c = l_crear();
    for (auto [x, y] : {std::pair<double, double>{0.15, 0.15}, {2.85, 0.15}, {2.85, 4.85}, {0.15, 4.85}})
        l_insertar_cola(p_crea(x, y), c);
    pa->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
    pa->rec_panyo[0] = c;
    pa->num_recs = 1;
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    l_insertar_cola(vt_crea(p_crea(0.15, 2.5), p_crea(2.85, 2.5), 0), pa->viguetas);
    for (BOOL b : {FALSO, CIERTO}) {
        dv_pon_viguetas_con_ancho(b);
        dp_dibuja_panyo(pa);
        EXPECT_EQ(tinta(col(1.5), fila(2.5)), !b) << b;
        EXPECT_EQ(tinta(col(1.5), fila(2.44)), b) << b;
        EXPECT_EQ(tinta(col(1.5), fila(2.56)), b) << b;
        dp_dibuja_panyo(pa);
        EXPECT_EQ(todas(), 0) << b;
    }
    dv_pon_viguetas_con_ancho(FALSO);
    // culled when the zoomed window misses the panel's box
    ventana(4.0, 0.0, 6.0, 2.0);
    mm_pon_vista_ampliada(1);
    dp_dibuja_planta(NULL, pl, PANTALLA);   // the window corners of this view
    blanco();
    dp_dibuja_panyo(pa);
    EXPECT_EQ(todas(), 0);
}

// A foundation beam is hatched inside unless NO_RELL_VCIM is set; then
// its zero-width flanges show as lines one pixel outside its sides.
TEST_F(DibujoPlanta, VigaDeCimentacionRellenaSalvoNoRellVcim)
{
    planta_uni_t *pl = grupo(0);
    viga_t *vc = static_cast<viga_t *>(l_cabeza(pl->vigas));
    ASSERT_EQ(vi_tipo(vc), VCIMENTACION);
    punto_t *esp = static_cast<punto_t *>(mem_malloc(4 * sizeof(punto_t)));
    esp[0] = vi_puntos_org(vc)[0], esp[1] = vi_puntos_ext(vc)[0];
    esp[2] = vi_puntos_org(vc)[1], esp[3] = vi_puntos_ext(vc)[1];
    vi_asigna_puntos_esp(esp, 4, vc);
    const int fuera = fila(0.15) - 1;   // the row just above the left side
    for (bool sin_relleno : {false, true}) {
        if (sin_relleno) setenv("NO_RELL_VCIM", "1", 1);
        dp_reinicia();
        blanco();
        dv_dibuja_viga_segun_modo(vc, PANTALLA, pl);
        EXPECT_EQ(cuenta(1.0, -0.14, 5.0, 0.14) > 0, !sin_relleno) << sin_relleno;
        int encima = 0;
        for (int x = col(1.0); x <= col(5.0); x++) encima += tinta(x, fuera);
        EXPECT_EQ(encima > 0, sin_relleno) << sin_relleno;
    }
    unsetenv("NO_RELL_VCIM");
}

// A drop panel shows its outline lines and, with a depth, the depth mark
// one pixel inside its contour; of depth 0 no mark.
TEST_F(DibujoPlanta, AbacoConMarcaDeCanto)
{
    planta_uni_t *pl = grupo(1);
    for (double canto : {30.0, 0.0}) {
        lista_t *trozos = l_crear();
        panyo_t *pa = pa_crea(PANYO_ABACO, 0.0, 0.0, canto, p_crea(2.0, 2.0), 0.0, trozos, NULL, 0, 0, pl);
        l_destruir(trozos);
        lista_t *c = l_crear();
        for (auto [x, y] : {std::pair<double, double>{1.0, 1.0}, {3.0, 1.0}, {3.0, 3.0}, {1.0, 3.0}})
            l_insertar_cola(p_crea(x, y), c);
        pa->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
        pa->rec_panyo[0] = c;
        pa->num_recs = 1;
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        l_insertar_cola(vt_crea(p_crea(1.0, 1.0), p_crea(3.0, 1.0), 0), pa->viguetas);
        blanco();
        dp_dibuja_panyo(pa);
        EXPECT_TRUE(tinta(col(2.0), fila(1.0))) << canto;   // the outline line
        int marca = 0;   // the inner edge along the bottom, a pixel or two up
        for (int dy = 1; dy <= 2; dy++)
            for (int x = col(1.5); x <= col(2.5); x++) marca += tinta(x, fila(1.0) - dy);
        EXPECT_EQ(marca > 0, canto != 0.0) << canto;
        EXPECT_EQ(tinta(col(2.0), fila(2.0)), false) << canto;
        dp_dibuja_panyo(pa);
        EXPECT_EQ(cuenta(0.5, 0.5, 3.5, 3.5), 0) << canto;
        pa_libera(pa);
    }
}

// An unknown drawing kind and an unknown joist highlight are reported
// once and drawn plainly.
TEST_F(DibujoPlanta, ValoresDesconocidosSeAvisanUnaVez)
{
    std::vector<std::string> cajas = prueba_informes([] {
        EXPECT_EQ(dp_color_dibujo(7), 2);
        EXPECT_EQ(dp_color_dibujo(-1), 2);
    });
    EXPECT_EQ(cajas.size(), 1u);
    vigueta_t *vt = vt_crea(p_crea(1.0, 2.0), p_crea(2.0, 2.0), 0);
    cajas = prueba_informes([&] {
        dp_color_viguetas(0, 0);
        dp_dibuja_vigueta(vt, 5, NULL);
        dp_dibuja_vigueta(vt, 5, NULL);
        greponer();
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(todas(), 0);   // drawn twice in exclusive-or: gone
    vt_libera(vt);
}

// A column that starts on the floor (the foundation) is hatched inside;
// the same column where it continues shows its outline only.
TEST_F(DibujoPlanta, PilarQueNaceRayadoYElQueSigueNo)
{
    for (auto [g, rayado] : {std::pair<uint16_t, bool>{0, true}, {1, false}}) {
        planta_uni_t *pl = grupo(g);
        bigpilar_t *p3 = static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(3, pl->pilares)));
        double xmin, xmax, ymin, ymax;
        bp_limites(&xmin, &xmax, &ymin, &ymax, p3);
        blanco();
        dp_atributos_pilar(6, 1, -1);
        dp_dibuja_pilar(p3, PANTALLA, 1);
        greponer();
        const double m = esc_PixelsAMetros(3.0);   // three pixels in from the outline
        EXPECT_EQ(cuenta(xmin + m, ymin + m, xmax - m, ymax - m) > 0, rayado) << g;
        EXPECT_GT(cuenta(xmin, ymin, xmax, ymin), 0) << g;   // the outline
        EXPECT_EQ(dp_color_dibujo(bp_dib(p3)), rayado ? 4 : 1) << g;
    }
}

// Zoomed to a window holding only part of beam P1-A-P2, the far beams are
// not drawn (culled), the near one is; not zoomed, nothing is culled.
TEST_F(DibujoPlanta, ZoomDibujaSoloLoVisible)
{
    planta_uni_t *pl = grupo(1);
    ventana(1.0, -0.5, 2.0, 0.5);
    mm_pon_vista_ampliada(1);
    dp_dibuja_planta(NULL, pl, PANTALLA);
    EXPECT_GT(cuenta(1.2, 0.15, 1.8, 0.15), 0);
    EXPECT_LE(dp_ventana_min.x, 1.0 + 1e-9);
    EXPECT_GE(dp_ventana_max.x, 2.0 - 1e-9);
    // the window's box decides: a beam far away fails it, the one drawn passes
    viga_t *lejos = static_cast<viga_t *>(l_dato(l_nodo_posicion(3, pl->vigas)));   // P3-B-P4, y = 5
    double alto, bajo, izq, der;
    vi_limites(&alto, &bajo, &izq, &der, lejos);
    punto_t a = {izq, bajo}, b = {der, alto};
    EXPECT_FALSE(dp_caja_en_ventana(&dp_ventana_min, &dp_ventana_max, &a, &b));
    punto_t c = {0.0, -0.15}, d = {6.0, 0.15};
    EXPECT_TRUE(dp_caja_en_ventana(&dp_ventana_min, &dp_ventana_max, &c, &d));
}

// The overlays run only in their menu row and state; the restriction keeps
// the structure and the overlays that belong to it.
TEST_F(DibujoPlanta, CapasSoloEnSuFilaYEstado)
{
    planta_uni_t *pl = grupo(1);
    dp_capas_t c = {};
    c.alineaciones_vigas = capa_alineaciones;
    c.envolventes = capa_envolventes;
    c.etiquetas_panyos = capa_etiquetas;
    c.armadura_base = capa_base;
    c.entrada_armado = capa_entrada;
    c.referencias = capa_referencias;
    c.alveoplacas = capa_alveoplacas;
    c.cargas = cargas;
    c.estado_igualacion = estado_igualacion;
    c.lineas_igualacion = lineas;
    dp_registra_capas(&c);
    const std::string siempre = "cargas referencias ";
    struct {
        int fila;
        int16_t estado;
        std::string esperado;
    } casos[] = {
        {6, 0, siempre + "envolventes entrada alveoplacas "},
        {13, 0, siempre + "entrada alveoplacas "},
        {21, 0, siempre + "alineaciones entrada alveoplacas "},
        {24, 0, siempre + "etiquetas entrada alveoplacas "},
        {26, 0, siempre + "base entrada alveoplacas "},
        {1, 9, siempre + "lineas 2 9 entrada alveoplacas "},
        {1, 10, siempre + "lineas 4 10 entrada alveoplacas "},
        {1, 12, siempre + "entrada alveoplacas "},
    };
    for (auto &k : casos) {
        ctrlm_pon_opcion_actual(0, k.fila);
        s_estado = k.estado;
        s_capas.clear();
        dp_dibuja_planta(NULL, pl, PANTALLA);
        std::string r;
        for (auto &s : s_capas) r += s + " ";
        EXPECT_EQ(r, k.esperado) << k.fila << " " << k.estado;
        dp_dibuja_planta(NULL, pl, PANTALLA);
    }
    EXPECT_EQ(fuera_de_pilares(), 0);
    ctrlm_pon_opcion_actual(0, 26);
    struct {
        int restriccion;
        int16_t modo;
        std::string esperado;
    } restricciones[] = {
        {DIBPLANT_DIBUJAR_SOLO_ESTRUCTURAS, PANTALLA, "cargas entrada alveoplacas "},
        {DIBPLANT_DIBUJAR_TODO, MAPA, "entrada "},
        {DIBPLANT_NO_DIBUJAR_NADA, PANTALLA, ""},
    };
    for (auto &k : restricciones) {
        dp_pon_dibuja_solo_estructuras(k.restriccion);
        s_capas.clear();
        blanco();
        dp_dibuja_planta(NULL, pl, k.modo);
        std::string r;
        for (auto &s : s_capas) r += s + " ";
        EXPECT_EQ(r, k.esperado) << k.restriccion << " " << k.modo;
        EXPECT_EQ(todas() > 0, k.modo == PANTALLA && k.restriccion != DIBPLANT_NO_DIBUJAR_NADA);
    }
    // a value outside 0..2 is reported and not stored
    std::vector<std::string> avisos = prueba_informes([] { dp_pon_dibuja_solo_estructuras(3); });
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(dp_dibuja_solo_estructuras(), DIBPLANT_NO_DIBUJAR_NADA);
}

// The map draws its axes, and nothing in the drawing zone.
TEST_F(DibujoPlanta, ElMapaDibujaFueraDeLaZonaDeDibujo)
{
    planta_uni_t *pl = grupo(1);
    punto_t o = {-1, -1}, e = {7, 6};
    esc_VentanaMapa(&o, &e);
    const int zona = cuenta(-1.0, -1.0, 7.0, 6.0);
    EXPECT_EQ(zona, 0);
    dp_dibuja_planta(NULL, pl, MAPA);
    int pantalla = 0;   // the whole window: the axes went somewhere
    for (int y = 0; y < d_YSIZE(); y++)
        for (int x = 0; x < d_XSIZE(); x++) pantalla += tinta(x, y);
    EXPECT_GT(pantalla, 0);
    EXPECT_EQ(cuenta(1.5, 0.15, 2.5, 0.15), 0);   // nothing in the drawing zone
}

// Extents: the default square for an empty floor (a change the first time
// only), one column, beams and loads.
TEST_F(DibujoPlanta, Limites)
{
    int16_t vacia = -1;
    planta_uni_t *v = pl_crea_vacia(1, l_crear(), &vdefObra);
    plantas_.push_back(v);
    EXPECT_EQ(dv_limites_planta(v, &vacia), 1);
    EXPECT_EQ(vacia, 1);
    punto_t *o, *e;
    dv_limites_guardados(&o, &e);
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->x, -2.0);
    EXPECT_DOUBLE_EQ(e->y, 40.0);
    EXPECT_EQ(dv_limites_planta(v, &vacia), 0);
    planta_uni_t *pl = grupo(1);
    EXPECT_EQ(dv_limites_planta(pl, &vacia), 1);
    EXPECT_EQ(vacia, 0);
    dv_limites_guardados(&o, &e);
    EXPECT_DOUBLE_EQ(o->x, -2.0);
    EXPECT_DOUBLE_EQ(o->y, -2.0);
    EXPECT_DOUBLE_EQ(e->x, 8.0);
    EXPECT_DOUBLE_EQ(e->y, 7.0);
    // an empty floor keeps the last extents
    EXPECT_EQ(dv_limites_planta(v, &vacia), 0);
    // a line load beyond the structure widens them
    l_insertar_cola(carl_crea(p_crea(10, 1), p_crea(12, 1), 1.0, 1), pl->cargasl);
    EXPECT_EQ(dv_limites_planta(pl, &vacia), 1);
    dv_limites_guardados(&o, &e);
    EXPECT_DOUBLE_EQ(e->x, 14.0);
}

// Text heights: the larger of the base height at the scale factor and the
// pixel minimum; a divisor below 1 counts as 1.
TEST_F(DibujoPlanta, AlturasDeTexto)
{
    const double base[5] = {0.0015, 0.002, 0.003, 0.004, 0.005}, minimo[5] = {7, 9, 11, 13, 14};
    const BYTE plumas[5] = {1, 1, 2, 3, 4};
    vplan_salida_t *s = vplpanta_abre(1);
    const double pixel = esc_PixelsAMetros(1.0);
    for (double d : {1.0, 50.0, 100.0}) {
        const double f = d == 1.0 ? 75.0 : d == 50.0 ? 1.0 : 0.75;
        EXPECT_DOUBLE_EQ(opgen_factor_escala(d), f);
        for (int16_t t = 0; t <= 4; t++) {
            double alto = 0;
            EXPECT_EQ(opgen_altura_texto(s, d, t, &alto), plumas[t]);
            EXPECT_DOUBLE_EQ(alto, std::fmax(f * base[t], pixel / d * minimo[t])) << d << " " << t;
            double sin = 0;
            opgen_altura_texto(NULL, d, t, &sin);
            EXPECT_DOUBLE_EQ(sin, f * base[t]);
        }
    }
    double alto = -1;
    prueba_informes([&] { opgen_altura_texto(s, 0.0, 2, &alto); });
    EXPECT_DOUBLE_EQ(alto, std::fmax(75.0 * 0.003, pixel * 11));
    opgen_alturas_pantalla();
    EXPECT_FLOAT_EQ(m_altDimVigas, float(100 * std::fmax(0.75 * 0.003, pixel / 100 * 11)));
    EXPECT_FLOAT_EQ(m_altRefPilares, float(100 * std::fmax(0.75 * 0.004, pixel / 100 * 13)));
    EXPECT_FLOAT_EQ(m_altArmadura, m_altDimVigas);   // TXT_ARML 3 by default
    setenv("TXT_ARML", "4", 1);
    opgen_reinicia();
    opgen_alturas_pantalla();
    EXPECT_FLOAT_EQ(m_altArmadura, m_altRefPilares);
    EXPECT_FLOAT_EQ(m_altArmaduraBase, m_altRefPilares);
    unsetenv("TXT_ARML");
    opgen_reinicia();
    vplan_cierra_salida(s);
}

// The extents hook: the floor's extents, merged with the job plan's.
int16_t limites_obra(double *a, double *b, double *c, double *d)
{
    *a = -20, *b = -1, *c = 3, *d = 2;
    return 1;
}

TEST_F(DibujoPlanta, GanchoDeLimites)
{
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(lin_limites(&a, &b, &c, &d, 0), 0);   // no floor, no job plan
    lin_pon_limites_obra(limites_obra);
    EXPECT_EQ(lin_limites(&a, &b, &c, &d, 1), 1);
    EXPECT_DOUBLE_EQ(a, -22.0);
    EXPECT_DOUBLE_EQ(d, 4.0);
    lin_pon_limites_obra(NULL);
}

}  // namespace
