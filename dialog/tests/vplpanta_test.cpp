// Tests of the screen output: thick lines, culling by the stored window,
// far ends pulled into range, divEscala, the chain of window-change hooks,
// clearing the zones, when the window is recomputed, polygons, texts and
// the small diagrams of escala1.
#include <cstdlib>

#include "array.h"
#include "punto.h"
#include "escala1.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "pantplan_prueba.h"

namespace {

class Pantalla : public PruebaPantalla {};

TEST_F(Pantalla, GrosoresDeLinea)
{
    // offsets from the centre line, y upwards
    struct { BYTE pluma; std::set<int> desp; } casos[] = {
        {1, {0}}, {2, {0, 1}}, {3, {0, -1, 1}}, {4, {0, 1, -1, 2}}};
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_pon_color(s, 12);
    for (auto &c : casos) {
        blanco();
        vplan_pon_pluma(s, c.pluma);
        vplan_linea(s, 100, 300, 200, 300);   // horizontal: shifted in y
        std::set<int> esperadas;
        for (int o : c.desp) esperadas.insert(fila(300 + o));
        EXPECT_EQ(filas_con_tinta(col(150)), esperadas) << int(c.pluma);
        EXPECT_EQ(px(col(150), fila(300)), pal_Color(12));
    }
    // a steep line is shifted in x
    blanco();
    vplan_pon_pluma(s, 3);
    vplan_linea(s, 400, 100, 401, 300);
    int r = fila(200);
    std::set<int> cols;
    for (int x = col(395); x < col(407); x++)
        if (tinta(x, r)) cols.insert(x);
    EXPECT_EQ(cols.size(), 3u);
    EXPECT_TRUE(cols.count(*cols.begin() + 1) && cols.count(*cols.begin() + 2));
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, LaCajaQueTocaLaVentanaSeDibuja)
{
    vplan_salida_t *s = vplpanta_abre(1);
    datosVplPantalla_t *d = vplpanta_datos(s);
    ASSERT_NE(d, nullptr);
    // the stored window alone decides: shrink it inside the zone
    d->xmin = 100;
    d->xmax = 300;
    d->ymin = 100;
    d->ymax = 300;
    vplan_linea(s, 50, 200, 100, 200);   // its box ends on xmin
    EXPECT_TRUE(tinta(col(60), fila(200)));
    vplan_linea(s, 50, 250, 99.5, 250);   // wholly left of it
    EXPECT_FALSE(tinta(col(60), fila(250)));
    vplan_linea(s, 200, 300, 200, 400);   // its box starts on ymax
    EXPECT_TRUE(tinta(col(200), fila(350)));
    vplan_linea(s, 250, 300.5, 250, 400);
    EXPECT_FALSE(tinta(col(250), fila(350)));
    // circles and polygons are culled by their boxes too
    vplan_circulo(s, 40, 40, 20);
    EXPECT_EQ(cuenta_tinta(col(10), fila(70), col(70), fila(10)), 0);
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 400, 400);
    arr_AnyadirPunto2D(p, 450, 400);
    arr_AnyadirPunto2D(p, 450, 450);
    vplan_poligono_relleno(s, p, 3);
    EXPECT_EQ(cuenta_tinta(col(395), fila(455), col(455), fila(395)), 0);
    d->xmax = 500;
    d->ymax = 500;
    vplan_poligono_relleno(s, p, 3);
    EXPECT_TRUE(tinta(col(440), fila(405)));
    arr_Destruir(p);
    // arcs by the box of their whole circle, their thickness included: the
    // quarter from 0 to 90 degrees of radius 30 about (40, 200) reaches x 70
    d->xmin = 70.5;
    vplan_pon_pluma(s, 3);
    vplan_arco(s, 40, 200, 70, 200, 40, 230);
    EXPECT_GT(cuenta_tinta(col(35), fila(235), col(75), fila(195)), 0);   // its thickness may reach past 70
    blanco();
    d->xmin = 80;
    vplan_arco(s, 40, 200, 70, 200, 40, 230);
    EXPECT_EQ(cuenta_tinta(col(0), fila(260), col(100), fila(140)), 0);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, ExtremosLejanosSeAcercanSinDarLaVuelta)
{
    vplan_salida_t *s = vplpanta_abre(1);
    datosVplPantalla_t *d = vplpanta_datos(s);
    d->xmin = -1e6;   // the far end stays inside the stored window
    vplan_linea(s, -100000, 300, 500, 300);
    // pulled in to 2 * 1024 - 32768: the line runs from the left edge to 500;
    // wrapped to 16 bits it would start at 31072 and cover 500..1023 instead
    EXPECT_TRUE(tinta(col(10), fila(300)));
    EXPECT_TRUE(tinta(col(499), fila(300)));
    EXPECT_FALSE(tinta(col(700), fila(300)));
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, DivEscalaDosAvisaYDobla)
{
    setenv("ENPRUEBA", "1", 1);
    vplan_salida_t *s = nullptr;
    auto cajas = prueba_informes([&] { s = vplpanta_abre(2); });
    unsetenv("ENPRUEBA");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("Se ha llamado a vplan_abre_pant con divEscala=2"), std::string::npos);
    vplan_linea(s, 50, 100, 100, 100);
    EXPECT_TRUE(tinta(col(110), fila(200)));
    EXPECT_TRUE(tinta(col(190), fila(200)));
    EXPECT_FALSE(tinta(col(75), fila(100)));
    vplan_cierra_salida(s);
    // without ENPRUEBA nothing is shown
    cajas = prueba_informes([&] { vplan_cierra_salida(vplpanta_abre(2)); });
    EXPECT_TRUE(cajas.empty());
}

int g_llamadas = 0;
void gancho_previo(vplan_salida_t *, int32_t) { g_llamadas++; }

TEST_F(Pantalla, CerrarEnOrdenInversoDejaElGanchoPrevio)
{
    esc_PonCambioVentana(gancho_previo);
    g_llamadas = 0;
    vplan_salida_t *a = vplpanta_abre(1);
    EXPECT_EQ(esc_CambioVentana(), vplpanta_cambia_ventana_pant);
    EXPECT_EQ(g_llamadas, 1);   // the first channel chains to the hook it found
    vplan_salida_t *b = vplpanta_abre(1);
    EXPECT_EQ(vplpanta_datos(b)->anteriorOnCambioVentana, nullptr);
    vplan_cierra_salida(b);
    EXPECT_EQ(esc_CambioVentana(), vplpanta_cambia_ventana_pant);   // a is on top again
    EXPECT_EQ(g_llamadas, 2);                                        // and its window recomputed
    vplan_cierra_salida(a);
    EXPECT_EQ(esc_CambioVentana(), gancho_previo);
    // a change of the e0 output reaches the open channel and its chain
    a = vplpanta_abre(1);
    g_llamadas = 0;
    e0_SetSalida(a, e0_PANTALLA);
    EXPECT_EQ(g_llamadas, 1);
    vplan_cierra_salida(a);
    esc_PonCambioVentana(nullptr);
}

TEST_F(Pantalla, BorrarCadaZona)
{
    const plat_color_t pant = pal_Color(col_Colores.bgpant), mapa = pal_Color(col_Colores.bgmapa);
    // map zone
    vplan_salida_t *m = vplan_abre_pant(ZONA_MAPA, 1);
    vplan_borra(m);
    const int mx = d_MAPAX() + 3, my = d_YSIZE() - d_MAPAY() - 3;
    EXPECT_EQ(px(mx, my), mapa);
    EXPECT_TRUE(!tinta(col(d_PANTX() + 5), fila(d_PANTY() + 5)));
    vplan_cierra_salida(m);
    // drawing zone
    blanco();
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_borra(s);
    EXPECT_EQ(px(col(d_PANTX() + 5), fila(d_PANTY() + 5)), pant);
    EXPECT_FALSE(tinta(mx, my));
    // a user item: only its e0 pixel window, in its background colour
    const int zx = col(d_PANTX() + 5), zy = fila(d_PANTY() + 5);
    blanco();
    e0_VentanaPixels(100, 300, 299, 200, 12);
    e0_VentanaMetros(0, 0, 10, 5, 0);
    e0_SetSalida(s, e0_USERITEM);
    vplan_borra(s);
    EXPECT_EQ(px(150, 250), pal_Color(12));
    EXPECT_FALSE(tinta(350, 250));
    EXPECT_FALSE(tinta(zx, zy));
    e0_SetSalida(s, e0_PANTALLA);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, ActivaZonaRecalculaSoloSiCambia)
{
    vplan_salida_t *s = vplpanta_abre(1);
    datosVplPantalla_t *d = vplpanta_datos(s);
    EXPECT_EQ(d->esc_salidaActual, e0_PANTALLA);
    double xmax = d->xmax;
    d->xmin = -777;
    vplpanta_activa_zona(s, ZONA_PANTALLA);
    EXPECT_EQ(d->xmin, -777);   // same zone, same e0 output
    e0_VentanaPixels(100, 300, 299, 200, 0);
    e0_VentanaMetros(0, 0, 10, 10, 0);
    e0_SetSalida(nullptr, e0_USERITEM);   // no hook run
    vplpanta_activa_zona(s, ZONA_PANTALLA);
    double x0, y0, x1, y1;
    e0_GetVentanaMetros(&x0, &y0, &x1, &y1);
    EXPECT_EQ(d->xmin, x0);
    EXPECT_EQ(d->ymax, y1);
    EXPECT_EQ(d->esc_salidaActual, e0_USERITEM);
    e0_SetSalida(nullptr, e0_PANTALLA);
    vplpanta_activa_zona(s, ZONA_PANTALLA);
    EXPECT_EQ(d->xmax, xmax);
    // the map zone takes the map scale's window
    vplpanta_activa_zona(s, ZONA_MAPA);
    punto_t o;
    double a, h;
    esc_DatosMapa(&o, &a, &h, nullptr);
    EXPECT_EQ(d->zona, ZONA_MAPA);
    EXPECT_EQ(d->xmin, o.x);
    EXPECT_EQ(d->ymax, o.y + h);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, TiposDeLineaYMarcaDePunto)
{
    const uint16_t esperadas[8] = {0xFFFF, 0xE4E4, 0xCCCC, 0x8888, 0xEEEE, 0xF29F, 0xF6F6, 0x0101};
    for (BYTE t = 0; t < 8; t++) EXPECT_EQ(vplpanta_mascara_linea(t), esperadas[t]) << int(t);
    auto cajas = prueba_informes([] { EXPECT_EQ(vplpanta_mascara_linea(8), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_pon_tipo_linea(s, 2);
    EXPECT_EQ(glinea_actual(), 0xCCCC);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, CirculoYElipseLleganAlDispositivo)
{
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_pon_color(s, 12);
    vplan_circulo(s, 300, 300, 50);
    EXPECT_TRUE(tinta(col(350), fila(300)) || tinta(col(349), fila(300)));
    EXPECT_FALSE(tinta(col(300), fila(300)));
    vplan_circulo_relleno(s, 600, 300, 20);
    EXPECT_EQ(px(col(600), fila(300)), pal_Color(12));
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, TextoCaeEnSuCajaYSeRecorta)
{
    fuentes();
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_pon_color(s, 7);
    vplan_texto(s, "HOLA", 200, 200, 1, 30, 0, 1, 0, 0);
    int n = cuenta_tinta(col(195), fila(240), col(300), fila(195));
    EXPECT_GT(n, 40);
    EXPECT_EQ(cuenta_tinta(col(0), fila(190), col(190), fila(0)), 0);
    // a text wholly outside the stored window draws nothing
    blanco();
    vplpanta_datos(s)->xmax = 150;
    vplan_texto(s, "HOLA", 200, 200, 1, 30, 0, 1, 0, 0);
    EXPECT_EQ(cuenta_tinta(col(195), fila(240), col(300), fila(195)), 0);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, Escala1)
{
    // the rectangle of columns 100..204, rows 300 (bottom) .. 200 (top)
    vplan_salida_t *s = vplpanta_abre(1);
    esc1_Define(s, 100, 300, 204, 200, 0, 0, 10, 5);
    EXPECT_EQ(e0_Salida(), e0_USERITEM);
    double x = 0, y = 0;
    esc1_APixels(&x, &y);
    EXPECT_DOUBLE_EQ(x, 102 + 1 * (100.0 / 12));   // 10 % margin: origin at -1
    EXPECT_DOUBLE_EQ(y, d_YSIZE() - 300 - 2 + 0.5 * (96.0 / 6));
    esc1_AMetros(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_DOUBLE_EQ(esc1_AnchoAPixels(12), 100);
    EXPECT_DOUBLE_EQ(esc1_AltoAMetros(16), 1);
    // the e0 scale is the identity of the client area: the pixel lands where computed
    esc1_LineaHorizontal(s, 0, 0, 10, 1);
    int r = d_YSIZE() - int(std::lround(d_YSIZE() - 300 - 2 + 8.0)) - 1;
    EXPECT_TRUE(tinta(150, r));
    EXPECT_TRUE(tinta(150, r - 1) || tinta(150, r + 1));   // pen 2
    EXPECT_EQ(vplpanta_datos(s)->grosor, 1);                // pen 1 again
    esc1_Termina(s);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    auto cajas = prueba_informes([&] { esc1_Define(s, 100, 300, 102, 200, 0, 0, 10, 5); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("m_escX > 0.0"), std::string::npos);
    vplan_cierra_salida(s);
}

TEST_F(Pantalla, Escala1EnUnPlanoDefineLaCapa)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    vplan_salida_t *f = vplan_crea_salida_fichero("/usr/VELK/PLANOS/E1.FPL", "wb");
    ASSERT_NE(f, nullptr);
    BYTE antes = f->m_CapaMasAlta;
    esc1_Define(f, 0, 100, 100, 0, 0, 0, 1, 1);
    EXPECT_EQ(f->m_CapaMasAlta, antes + 1);
    esc1_Termina(f);
    vplan_cierra_salida(f);
}

}   // namespace
