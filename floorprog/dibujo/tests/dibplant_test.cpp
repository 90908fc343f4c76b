// Tests of the floor drawn in plan on a headless screen: the test job's
// floor through the whole-floor drawing, pixels at known places (beam side
// lines, a dashed end resting on a beam and its absence under design code
// 5, the hatch of a starting column), drawing twice restores the screen,
// culling in a zoomed view, the overlays called only in their menu row,
// the restriction, the extents and the text heights.
#include "dibplant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "alialvpl.h"
#include "bararmfo.h"
#include "alvplapa.h"
#include "array.h"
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
#include "obra.h"
#include "planunip.h"
#include "planfpx.h"
#include "murobra.h"
#include "opgendib.h"
#include "panyo.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "planta.h"
#include "piezas.h"
#include "poligon.h"
#include "primitiv.h"
#include "raf.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "recurgen.h"
#include "uni.h"
#include "velkconf.h"
#include "vplan_atributos.h"
#include "vistaesc.h"
#include "vplpanta.h"
#include "velkmsg.h"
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
void capa_seleccion(vplan_salida_t *, planta_uni_t *) { s_capas.push_back("seleccion"); }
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

// The floor mode's layer of hollow-core alignments: a bar of an alignment
// of the floor is inked along its row on the screen with the screen's view
// options, and not at all with their bar layer off.
TEST_F(DibujoPlanta, AlineacionDeAlveoplacasEnPantalla)
{
    planta_uni_t *pl = grupo(1);
    alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({1.0, 2.5}, {5.0, 2.5}, 2.0, 4.0, 100);
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl), a);
    const bool habia = confgce_existe() != FALSO;
    if (!habia) confgce_crea(1);
    uni_registra_capas_planta();
    vistas_alveoplacas_t *v = confgce_vistas_alveoplacas();
    const vistas_alveoplacas_t guardadas = *v;
    v->capa_diametro_separacion = v->capa_longitud_extremos = 0;   // the bar lines only
    // the row 0.05 above the alignment, between the bar's ends
    const auto tinta_fila = [&](uint8_t capa) {
        v->capa_barras_armados = capa;
        blanco();
        dp_dibuja_planta(NULL, pl, PANTALLA);
        return cuenta(2.5, 2.5, 3.5, 2.6);
    };
    const int con = tinta_fila(1), sin = tinta_fila(0);
    arr_BorrarPuntero(pl_alineaciones_alveoplacas(pl), 0);
    const int sin_alineacion = tinta_fila(1);
    EXPECT_GT(con, sin);
    EXPECT_EQ(sin, sin_alineacion);
    alialvpl_libera(a);
    *v = guardadas;
    dp_registra_capas(NULL);
    if (!habia) confgce_libera();
}

// The distribution of the alignment's hollow-core group on the screen: with
// three strips of 0.4 m beside the alignment (y 2.3 to 3.5) the column at a
// quarter of the bar (x 2.5) is inked across the strips; without the group
// only the bar's row crosses it.
TEST_F(DibujoPlanta, DistribucionDeAlveoplacasEnPantalla)
{
    planta_uni_t *pl = grupo(1);
    alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
    for (int i = 0; i < 3; i++) {
        const punto_t po{1.0, 2.5 + 0.4 * i}, pe{5.0, 2.5 + 0.4 * i};
        alvplapa_anyade_barra(alv, &po, &pe, 0.4, 0);
    }
    grupo_barras_alveoplaca_t *gr = alvplapa_anyade_grupo_barras(alv, 0, 3, 0);
    alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({1.0, 2.5}, {5.0, 2.5}, 2.0, 4.0, 100);
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl), a);
    const bool habia = confgce_existe() != FALSO;
    if (!habia) confgce_crea(1);
    uni_registra_capas_planta();
    vistas_alveoplacas_t *v = confgce_vistas_alveoplacas();
    const vistas_alveoplacas_t guardadas = *v;
    v->capa_diametro_separacion = v->capa_longitud_extremos = 0;   // no texts over the column
    v->capa_barras_armados = 1;
    v->capa_distribucion = 0;
    const auto tinta_columna = [&](bool con_grupo) {
        if (con_grupo) {
            a->grupos_barras = arr_CrearPunteros();
            arr_AnyadirPuntero(a->grupos_barras, gr);
            gr->alineacion = a;
        }
        blanco();
        dp_dibuja_planta(NULL, pl, PANTALLA);
        if (con_grupo) {
            arr_DestruirPunteros(a->grupos_barras, NULL);
            a->grupos_barras = NULL;
        }
        return columna(2.5, 2.4, 3.4);
    };
    const auto con = tinta_columna(true), sin = tinta_columna(false);
    EXPECT_GT(con.first, con.second / 2);
    EXPECT_LT(sin.first, sin.second / 4);
    arr_BorrarPuntero(pl_alineaciones_alveoplacas(pl), 0);
    alialvpl_libera(a);
    alvplapa_libera(alv);
    *v = guardadas;
    dp_registra_capas(NULL);
    if (!habia) confgce_libera();
}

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

// The marks of articulated ends, collected for a sheet: a hinge of radius
// width / 6 for a reinforced beam, its centre on the column face (one
// radius along the beam at a beam support), its ray out to three radii
// from the mark point; a zigzag of eight strokes 0.05 long across a beam
// of type 7.  No end articulated, no mark.
TEST_F(DibujoPlanta, MarcasDeExtremosArticulados)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));   // P1-A-P2
    viga_t *b5 = static_cast<viga_t *>(l_dato(l_nodo_posicion(5, pl->vigas)));   // A-C-B
    double dx = 0, dy = 0;
    bp_dimensiones(static_cast<bigpilar_t *>(ap_elemento(vi_apoyo_origen(b1))), &dx, &dy);
    const double a = dx / 2, r = 0.30 / 6;
    auto marcas = [&](viga_t *vi, std::vector<double> &circ, std::vector<double> &rayos) {
        lista_t *c = l_crear(), *l = l_crear();
        dv_dibuja_marcas_articulacion(vi, FALSO, c, l, pl);
        for (lista_t *x : {c, l})
            for (nodo_lista_t *n = l_primero(x); n != NULL; n = l_siguiente(n, x)) {
                const punto_t *p = static_cast<const punto_t *>(l_dato(n));
                (x == c ? circ : rayos).push_back(p->x);
                (x == c ? circ : rayos).push_back(p->y);
            }
        l_destruir_con_datos((l_destructor_t)p_libera, c);
        l_destruir_con_datos((l_destructor_t)p_libera, l);
    };
    struct caso_t {
        const char *que;
        viga_t *vi;
        int org, ext;
        std::vector<double> circ, rayos;   // centre x, y, r, 0 / x1, y1, x2, y2
    };
    const caso_t casos[] = {
        {"none", b1, 0, 0, {}, {}},
        {"origin at P1", b1, 1, 0, {a, 0, r, 0}, {a, 0, a + 3 * r, 0}},
        {"end at P2", b1, 0, 1, {6 - a, 0, r, 0}, {6 - a, 0, 6 - a - 3 * r, 0}},
        {"origin at beam support A", b5, 1, 0, {3, r, r, 0}, {3, r, 3, 3 * r}},
    };
    for (const caso_t &c : casos) {
        c.vi->conexionOrg = (uint8_t)c.org;
        c.vi->conexionExt = (uint8_t)c.ext;
        std::vector<double> circ, rayos;
        marcas(c.vi, circ, rayos);
        ASSERT_EQ(circ.size(), c.circ.size()) << c.que;
        ASSERT_EQ(rayos.size(), c.rayos.size()) << c.que;
        for (size_t i = 0; i < circ.size(); i++) EXPECT_NEAR(circ[i], c.circ[i], 1e-9) << c.que << " " << i;
        for (size_t i = 0; i < rayos.size(); i++) EXPECT_NEAR(rayos[i], c.rayos[i], 1e-9) << c.que << " " << i;
        c.vi->conexionOrg = c.vi->conexionExt = 0;
    }

    // Type 7: a zigzag from the left side at the face to one eighth of the
    // width in, 0.05 along, each stroke a quarter of the width further right.
    b1->secViga.tipoViga = VTIPO_7;
    b1->conexionOrg = 1;
    std::vector<double> circ, z;
    marcas(b1, circ, z);
    EXPECT_TRUE(circ.empty());
    ASSERT_EQ(z.size(), 8u * 4u);
    const double w = 0.30;
    double s0 = w / 2, e0 = w / 2 - w / 8;
    for (int k = 0; k < 8; k++) {
        const double *t = &z[4 * k];
        EXPECT_NEAR(t[0], a, 1e-9) << k;
        EXPECT_NEAR(t[1], s0, 1e-9) << k;
        EXPECT_NEAR(t[2], a + 0.05, 1e-9) << k;
        EXPECT_NEAR(t[3], e0, 1e-9) << k;
        if (k % 2 == 0) s0 -= w / 4;
        else e0 -= w / 4;
    }
    EXPECT_NEAR(z[4 * 7 + 1], -w / 2, 1e-9) << "the last stroke starts at the right side";
    b1->conexionOrg = 0;
    b1->secViga.tipoViga = VPLANA;
}

// On the screen the hinge is drawn with the beam, in exclusive-or: ink on
// the axis beyond the column face where a plain beam has none; a second
// drawing erases it.
TEST_F(DibujoPlanta, RotulaEnPantalla)
{
    planta_uni_t *pl = grupo(1);
    viga_t *b1 = static_cast<viga_t *>(l_dato(l_nodo_posicion(1, pl->vigas)));
    double dx = 0, dy = 0;
    bp_dimensiones(static_cast<bigpilar_t *>(ap_elemento(vi_apoyo_origen(b1))), &dx, &dy);
    const double a = dx / 2;
    ventana(-0.5, -0.5, 1.5, 0.5);
    dv_dibuja_viga_segun_modo(b1, PANTALLA, pl);
    EXPECT_EQ(cuenta(a + 0.11, -0.01, a + 0.14, 0.01), 0) << "a plain beam leaves its axis blank";
    dv_dibuja_viga_segun_modo(b1, PANTALLA, pl);
    b1->conexionOrg = 1;
    dv_dibuja_viga_segun_modo(b1, PANTALLA, pl);
    EXPECT_GT(cuenta(a + 0.11, -0.01, a + 0.14, 0.01), 0) << "the ray";
    EXPECT_GT(cuenta(a - 0.01, 0.045, a + 0.01, 0.055), 0) << "the circle's top";
    dv_dibuja_viga_segun_modo(b1, PANTALLA, pl);
    EXPECT_EQ(cuenta(a - 0.1, -0.1, a + 0.2, 0.1), 0);
    b1->conexionOrg = 0;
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
    pa_libera_array_recs(pa->rec_panyo, pa->num_recs);   // the fixture's own contour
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

// A marked joist shows a small circle at its midpoint (the pixel just off
// the line), an unmarked one does not; drawing twice restores the screen.
TEST_F(DibujoPlanta, MarcaDeViguetaEnSuPuntoMedio)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    vigueta_t *vt = vt_crea(p_crea(0.15, 2.5), p_crea(2.85, 2.5), 0);
    for (BOOL marca : {FALSO, CIERTO}) {
        vt_asigna_marca(marca, vt);
        dp_dibuja_vigueta_sola(vt, NULL, pl);
        EXPECT_TRUE(tinta(col(1.5), fila(2.5))) << marca;   // the joist
        auto fuera_de_la_linea = [&](double x) {   // inked pixels off the joist's row, 2 around x
            int n = 0;
            for (int dy = -2; dy <= 2; dy++)
                for (int dx = -2; dx <= 2; dx++) n += dy != 0 && tinta(col(x) + dx, fila(2.5) + dy);
            return n;
        };
        EXPECT_EQ(fuera_de_la_linea(1.5) > 0, marca != FALSO) << marca;
        EXPECT_EQ(fuera_de_la_linea(0.8), 0) << marca;   // only at the midpoint
        dp_dibuja_vigueta_sola(vt, NULL, pl);
        EXPECT_EQ(todas(), 0) << marca;
    }
    vt_libera(vt);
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

// The panel's contours in exclusive-or colour 9; with VER_EXTERIOR its
// computed exterior contour on top in colour 10, on the screen only (the
// map shows the first contour alone).  Drawn twice, the screen is back.
TEST_F(DibujoPlanta, ContornoExteriorConVerExterior)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    panyo_t *pa = static_cast<panyo_t *>(l_cabeza(pl->panyos));
    ASSERT_NE(pa, nullptr);
    uint16_t n = 0;   // its contours from its beam pieces, as the slab model makes them
    lista_t **recs = pa_obtiene_recs(&n, pa, 0, pl);
    ASSERT_TRUE(recs != nullptr && n > 0 && recs[0] != nullptr);
    pa_asigna_recs(recs, n, pa, CIERTO);
    punto_t o = {-1, -1}, e = {7, 6};
    esc_VentanaMapa(&o, &e);
    // On the screen's background colour a pen in exclusive-or shows as its
    // own colour; pixels outside the window read as no colour.
    const plat_color_t fondo = pal_Color(0), fuera = 0xFFFFFFFFu;
    auto pinta_fondo = [&] {
        plat_brocha_t b = plat_brocha_solida(fondo);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    };
    struct caso_t {
        int16_t modo;
        bool ver;
    };
    const caso_t casos[] = {{PANTALLA, false}, {PANTALLA, true}, {MAPA, true}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " ver " << c.ver);
        if (c.ver) setenv("VER_EXTERIOR", "1", 1);
        else unsetenv("VER_EXTERIOR");
        dp_reinicia();
        pinta_fondo();
        dp_dibuja_contorno_panyo(pa, c.modo);
        int de9 = 0, de10 = 0, diez_dentro = 0;
        for (int y = 0; y < d_YSIZE(); y++)
            for (int x = 0; x < d_XSIZE(); x++) {
                const plat_color_t v = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
                de9 += v == pal_Color(9);
                if (v == pal_Color(10)) {
                    de10++;
                    // the exterior contour runs round the panel, never across its inside
                    diez_dentro += x > col(0.5) && x < col(2.5) && y > fila(4.5) && y < fila(0.5);
                }
            }
        EXPECT_GT(de9, 0);
        EXPECT_EQ(de10 > 0, c.ver && c.modo == PANTALLA);
        EXPECT_EQ(diez_dentro, 0);
        dp_dibuja_contorno_panyo(pa, c.modo);
        int resto = 0;
        for (int y = 0; y < d_YSIZE(); y++)
            for (int x = 0; x < d_XSIZE(); x++) {
                const plat_color_t v = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
                resto += v != fondo && v != fuera;
            }
        EXPECT_EQ(resto, 0);
    }
    unsetenv("VER_EXTERIOR");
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
        EXPECT_EQ(dp_color_dibujo(bp_dib(p3)), rayado ? 4 : 11) << g;
    }
}

// The column that continues, drawn on the plan's black background: its
// outline is in a colour that stands out from it (not the dark blue that
// could hardly be seen), read back from the pixels.
TEST_F(DibujoPlanta, PilarQueSigueDestacaDelFondoNegro)
{
    planta_uni_t *pl = grupo(1);
    bigpilar_t *p3 = static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(3, pl->pilares)));
    double xmin, xmax, ymin, ymax;
    bp_limites(&xmin, &xmax, &ymin, &ymax, p3);
    const plat_color_t negro = pal_Color(7);
    plat_brocha_t b = plat_brocha_solida(negro);
    plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    dp_atributos_pilar(6, 0, -1);
    dp_dibuja_pilar(p3, PANTALLA, 1);
    greponer();
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    int tinta = 0, claras = 0;
    for (int x = std::max(col(xmin), 0); x <= std::min(col(xmax), d_XSIZE() - 1); x++) {
        const plat_color_t v = plat_dc_lee_pixel(bucle_GetHDC(), x, fila(ymin));
        if (v == negro) continue;
        tinta++;
        const double luz = 0.2126 * ((v >> 16) & 0xFF) + 0.7152 * ((v >> 8) & 0xFF) + 0.0722 * (v & 0xFF);
        claras += luz >= 128.0;
    }
    EXPECT_GT(tinta, 0);
    EXPECT_EQ(claras, tinta);
}

// A circular column too small to show (the smallest circle the steel
// library makes, just over 1 mm across) and an outline of fewer than three
// vertices are drawn as their centre mark alone, on the screen and on the map, even
// where the column starts (no hatch); a real circle and outline keep their
// ink away from the centre.
TEST_F(DibujoPlanta, PilaresDegeneradosComoMarcaDelCentro)
{
    planta_uni_t *pl = grupo(0);
    bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(3, pl->pilares)));
    ASSERT_EQ(bp_dib(bp), NACE);
    planta_pilar_t *pp = bp_pilar_planta(bp);
    ASSERT_NE(pp, nullptr);
    descpiez_t *pieza = pp->pieza;
    poligono_t *contorno = bp_poligono(bp);
    const punto_t c = *bp_centro(bp);
    punto_t o = {-1, -1}, e = {7, 6};
    esc_VentanaMapa(&o, &e);
    struct caso {
        const char *que;
        double diametro;   // < 0: the outline of `vertices` corners
        int vertices;
        bool solo_centro;
    } casos[] = {
        {"circulo 0.4", 0.4, 0, false},
        {"circulo de poco mas de 1 mm", 0.0011, 0, true},   // the smallest piece there is
        {"contorno de 4", -1, 4, false},
        {"contorno de 2", -1, 2, true},
        {"contorno de 1", -1, 1, true},
    };
    for (const caso &k : casos) {
        poligono_t *pg = nullptr;
        if (k.diametro >= 0) {
            pp->pieza = descpiez_crea_hormigon_circular(k.diametro);
            bp_asigna_poligono(nullptr, bp);
        } else {
            pg = pg_crea();
            const std::pair<double, double> esquinas[] = {{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}};
            for (int i = 0; i < k.vertices; i++)
                pg_anade_vertice(p_crea(c.x + esquinas[i].first, c.y + esquinas[i].second), pg);
            bp_asigna_poligono(pg, bp);
        }
        for (int16_t modo : {PANTALLA, MAPA}) {
            blanco();
            plat_imagen_t *antes = plat_ventana_imagen(bucle_GetVentanaPrincipal());
            ASSERT_NE(antes, nullptr);
            std::vector<std::string> avisos = prueba_informes([&] {
                dp_atributos_pilar(6, 0, -1);
                dp_dibuja_pilar(bp, modo, 1);
                greponer();
            });
            EXPECT_TRUE(avisos.empty()) << k.que << " " << modo;
            // every pixel of the window the drawing changed
            int n = 0;
            plat_imagen_t *img = plat_ventana_imagen(bucle_GetVentanaPrincipal());
            ASSERT_NE(img, nullptr);
            for (int32_t k = 0; k < img->ancho * img->alto; k++) n += img->pixeles[k] != antes->pixeles[k];
            plat_imagen_libera(img);
            plat_imagen_libera(antes);
            double x = c.x, y = c.y;
            if (modo == PANTALLA) esc_PuntoAPixels(&x, &y);
            else esc_PuntoAPixelsMapa(&x, &y);
            const int centro = tinta(int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y)));
            if (k.solo_centro) {
                EXPECT_EQ(n, 1) << k.que << " " << modo;
                EXPECT_EQ(centro, 1) << k.que << " " << modo;
            } else {
                EXPECT_GT(n, 1) << k.que << " " << modo;
            }
        }
        if (k.diametro >= 0) {
            descpiez_libera(pp->pieza, nullptr);
            pp->pieza = pieza;
        } else {
            bp_asigna_poligono(nullptr, bp);
            pg_libera(pg);
        }
    }
    pp->pieza = pieza;
    bp_asigna_poligono(contorno, bp);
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
    EXPECT_LE(s_ventana_min.x, 1.0 + 1e-9);
    EXPECT_GE(s_ventana_max.x, 2.0 - 1e-9);
    // the window's box decides: a beam far away fails it, the one drawn passes
    viga_t *lejos = static_cast<viga_t *>(l_dato(l_nodo_posicion(3, pl->vigas)));   // P3-B-P4, y = 5
    double alto, bajo, izq, der;
    vi_limites(&alto, &bajo, &izq, &der, lejos);
    punto_t a = {izq, bajo}, b = {der, alto};
    EXPECT_FALSE(dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &a, &b));
    punto_t c = {0.0, -0.15}, d = {6.0, 0.15};
    EXPECT_TRUE(dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &c, &d));
}

// A zoomed redraw leaves out only what the window cannot show: under every
// kind of view (straight, a quarter turn, turned by an angle, oblique) it
// inks exactly the pixels the same window shows when nothing is culled.
TEST_F(DibujoPlanta, ZoomPintaLoMismoQueSinRecortar)
{
    planta_uni_t *pl = grupo(1, CIERTO);
    auto imagen = [&](int16_t ampliada) {
        blanco();
        mm_pon_vista_ampliada(ampliada);
        dp_dibuja_planta(NULL, pl, PANTALLA);
        std::vector<uint32_t> px;
        if (plat_imagen_t *img = plat_ventana_imagen(bucle_GetVentanaPrincipal())) {
            px.assign(img->pixeles, img->pixeles + img->ancho * img->alto);
            plat_imagen_libera(img);
        }
        return px;
    };
    const double a30 = M_PI / 6;
    struct { const char *vista; int16_t giro; double c, s; int16_t oblicua; } casos[] = {
        {"straight", VISTA_SIN_GIRO, 1.0, 0.0, 0},
        {"quarter turn", VISTA_GIRO_CUARTO, 1.0, 0.0, 0},
        {"turned 30 degrees", VISTA_GIRO_ANGULO, std::cos(a30), std::sin(a30), 0},
        {"oblique", VISTA_SIN_GIRO, 1.0, 0.0, 1},
    };
    for (const auto &c : casos) {
        esc_SetGiro(c.giro, c.c, c.s);
        esc_SetProyeccion(c.oblicua);
        for (auto [x0, y0, x1, y1] : {std::tuple<double, double, double, double>{1.0, -0.5, 2.0, 0.5},
                                      {-0.5, -0.5, 2.5, 2.0}, {4.5, 3.5, 6.5, 5.5}}) {
            ventana(x0, y0, x1, y1);
            const std::vector<uint32_t> todo = imagen(0), recortado = imagen(1);
            ASSERT_FALSE(todo.empty());
            EXPECT_TRUE(std::any_of(todo.begin(), todo.end(), [&](uint32_t v) { return v != todo[0]; }))
                << c.vista << " " << x0 << "," << y0;
            EXPECT_TRUE(todo == recortado) << c.vista << " window " << x0 << "," << y0 << " " << x1 << "," << y1;
        }
    }
    esc_SetGiro(VISTA_SIN_GIRO, 1.0, 0.0);
    esc_SetProyeccion(0);
}

// The overlays run only in their menu row and state; the restriction keeps
// the structure and the overlays that belong to it.
TEST_F(DibujoPlanta, CapasSoloEnSuFilaYEstado)
{
    planta_uni_t *pl = grupo(1);
    dp_capas_t c = {};
    c.alineaciones_vigas = capa_alineaciones;
    c.envolventes = capa_envolventes;
    c.seleccion = capa_seleccion;
    c.etiquetas_panyos = capa_etiquetas;
    c.armadura_base = capa_base;
    c.entrada_armado = capa_entrada;
    c.referencias = capa_referencias;
    c.alveoplacas = capa_alveoplacas;
    c.cargas = cargas;
    c.estado_igualacion = estado_igualacion;
    c.lineas_igualacion = lineas;
    dp_registra_capas(&c);
    // the picked elements of the running operation are drawn again after
    // every full drawing, in any row
    const std::string siempre = "cargas referencias ";
    struct {
        int fila;
        int16_t estado;
        std::string esperado;
    } casos[] = {
        {6, 0, siempre + "seleccion envolventes entrada alveoplacas "},
        {13, 0, siempre + "seleccion entrada alveoplacas "},
        {21, 0, siempre + "alineaciones seleccion entrada alveoplacas "},
        {24, 0, siempre + "seleccion etiquetas entrada alveoplacas "},
        {26, 0, siempre + "seleccion base entrada alveoplacas "},
        {1, 9, siempre + "seleccion lineas 2 9 entrada alveoplacas "},
        {1, 10, siempre + "seleccion lineas 4 10 entrada alveoplacas "},
        {1, 12, siempre + "seleccion entrada alveoplacas "},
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
// only), one column, beams and loads, floor reinforcements, section lines.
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
    // a floor reinforcement above the structure counts while its view is on
    datos_ref_barras_t datos = {ARM_SUPERIOR, 0, 1, 0, 20, 0};
    const punto_t ro = {1, 9}, re = {4, 9}, rl = {1, 10};
    pl_anyade_refuerzoArmForjado(raf_crea(REF_ARM_BARRAS, rb_crea(&datos, &ro, &re, &rl)), pl);
    confgce_crea(1);
    for (BOOL ver : {FALSO, CIERTO}) {
        confgce_opciones_vistas_armados()->ver_armaduras_predeterminadas = ver;
        dv_limites_planta(pl, &vacia);
        dv_limites_guardados(&o, &e);
        EXPECT_DOUBLE_EQ(e->y, ver ? 12.0 : 7.0) << ver;
    }
    confgce_libera();
    // the section lines of the sections operation, through its slot; a
    // floor without them (the slot answers nothing) changes nothing
    dp_capas_t capas = *dp_capas();
    static bool con_secciones = false;
    capas.limites_secciones = [](planta_uni_t *, punto_t **min, punto_t **max) -> BOOL {
        if (!con_secciones) return FALSO;
        *min = p_crea(-5, 2);
        *max = p_crea(3, 4);
        return CIERTO;
    };
    dv_limites_planta(pl, &vacia);
    dp_registra_capas(&capas);
    EXPECT_EQ(dv_limites_planta(pl, &vacia), 0);
    con_secciones = true;
    EXPECT_EQ(dv_limites_planta(pl, &vacia), 1);
    dv_limites_guardados(&o, &e);
    EXPECT_DOUBLE_EQ(o->x, -7.0);
    EXPECT_DOUBLE_EQ(o->y, -2.0);
    EXPECT_DOUBLE_EQ(e->x, 14.0);
    con_secciones = false;
    dp_registra_capas(nullptr);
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

// The extents hook: the job plan alone, the floor alone, and the job plan
// replacing the floor's box where there is no current floor.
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
    // a floor's extents, without the job plan: the floor's box
    int16_t vacia = -1;
    dv_limites_planta(grupo(1), &vacia);
    ASSERT_EQ(lin_limites(&a, &b, &c, &d, 1), 1);
    EXPECT_DOUBLE_EQ(a, -2.0);
    EXPECT_DOUBLE_EQ(b, -2.0);
    EXPECT_DOUBLE_EQ(c, 8.0);
    EXPECT_DOUBLE_EQ(d, 7.0);
    // with it and no current floor (none of its own): the job plan's box
    lin_pon_limites_obra(limites_obra);
    ASSERT_EQ(lin_limites(&a, &b, &c, &d, 0), 1);
    EXPECT_DOUBLE_EQ(a, -20.0);
    EXPECT_DOUBLE_EQ(b, -1.0);
    EXPECT_DOUBLE_EQ(c, 3.0);
    EXPECT_DOUBLE_EQ(d, 2.0);
    lin_pon_limites_obra(NULL);
}


// A hollow-core panel of three pieces 5 m long across y: two full pieces of
// 1.20 and a cut one of 0.60; piece i between border groups i and i + 1
// (one segment each), its end points 0.05 beyond its group's ends.
alv_panyo_t *alveoplaca_de_prueba(uint16_t entrega_minima_cm)
{
    alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
    alv->datos_alv.anchos_placa_mm = 1200;
    alv->datos_alv.entrega_minima_cm = entrega_minima_cm;
    alv->datos_alv.entrega_lateral_cm = 5;
    const double x[4] = {0.0, 1.2, 2.4, 3.0};
    for (int i = 0; i < 3; i++) {
        const punto_t o = {(x[i] + x[i + 1]) / 2, 0}, e = {(x[i] + x[i + 1]) / 2, 5};
        const punto_t b[2] = {{x[i], 0}, {x[i], 5}};
        elemento_alveoplaca_t *el = alvplapa_anyade_elemento(alv, &o, &e, i < 2 ? 120 : 60, b, 1);
        el->indice_borde = (uint16_t)i;
        el->indice_alveoplaca = ALV_INDICE_ESPECIAL;
        el->apoyo_origen = punto_t{x[i], -0.05};
        el->apoyo_extremo = punto_t{x[i], 5.05};
    }
    // the last group, bounding the cut piece on its far side
    borde_alveoplaca_t *g = static_cast<borde_alveoplaca_t *>(mem_malloc(sizeof(borde_alveoplaca_t)));
    g->num_bordes = 1;
    g->bordes = static_cast<punto_t *>(mem_malloc(2 * sizeof(punto_t)));
    g->bordes[0] = punto_t{3.0, 0}, g->bordes[1] = punto_t{3.0, 5};
    arr_AnyadirPuntero(alv->bordes_alveoplaca, g);
    return alv;
}

vistas_alveoplacas_t vistas_sin_datos()
{
    vistas_alveoplacas_t v;
    confgce_vistas_alveoplacas_defecto(&v);
    v.ver_ancho = 0, v.ver_referencia = FALSO, v.ver_longitud = FALSO;
    return v;
}

std::vector<std::string> con_prefijo(const DispositivoPrueba &d, const char *prefijo)
{
    std::vector<std::string> r;
    for (const std::string &l : d.llamadas)
        if (l.rfind(prefijo, 0) == 0) r.push_back(l);
    return r;
}

// The data text of each piece by the view options: the width always, or only
// when it is not the type's; a repeat of the piece before shows "''"; the
// length in brackets, never for a bevelled piece; no option, no text.
TEST_F(DibujoPlanta, TextosDePlacasAlveolares)
{
    alv_panyo_t *alv = alveoplaca_de_prueba(5);
    const elemento_alveoplaca_t *e0 = alvplapa_elemento(alv, 0), *e1 = alvplapa_elemento(alv, 1),
                                *e2 = alvplapa_elemento(alv, 2);
    struct caso {
        uint32_t ancho;
        BOOL longitud;
        const char *t0, *t1, *t2;
    } casos[] = {
        {1, CIERTO, "120(5.00)", "''", "60(5.00)"},
        {2, CIERTO, "(5.00)", "''", "60(5.00)"},
        {2, FALSO, "", "''", "60"},
        {0, FALSO, "", "", ""},
    };
    for (const caso &c : casos) {
        vistas_alveoplacas_t v = vistas_sin_datos();
        v.ver_ancho = c.ancho, v.ver_longitud = c.longitud;
        const char *esperado[3] = {c.t0, c.t1, c.t2};
        const elemento_alveoplaca_t *ant[3] = {NULL, e0, e1}, *pl[3] = {e0, e1, e2};
        for (int i = 0; i < 3; i++) {
            char *t = dp_texto_placa(pl[i], ant[i], alv, &v);
            EXPECT_STREQ(t, esperado[i]) << c.ancho << " " << c.longitud << " " << i;
            mem_free(t);
        }
    }
    // a bevelled piece shows no length and differs from a regular one
    vistas_alveoplacas_t v = vistas_sin_datos();
    v.ver_ancho = 1, v.ver_longitud = CIERTO;
    alvplapa_elemento(alv, 1)->forma_alv = ALV_FORMA_FUERA_ENTREGA;
    char *t = dp_texto_placa(e1, e0, alv, &v);
    EXPECT_STREQ(t, "120");
    mem_free(t);
    // with the reference the special piece is named by the floor mode's text
    v = vistas_sin_datos();
    v.ver_referencia = CIERTO;
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    t = dp_texto_placa(e0, NULL, alv, &v);
    char *nombre = alvplapa_nombre_elemento(e0, alv, &vdefObra);
    EXPECT_STREQ(t, nombre);
    EXPECT_STREQ(t, "Macizada");
    msg_selecciona_catalogo(NULL, 1);
    mem_free(nombre);
    mem_free(t);
    alvplapa_libera(alv);
}

// On a sheet every border and end line is written, divided by the scale;
// on the screen the end lines are left out while the smallest bearing spans
// less than 2.5 pixels, and drawing twice in exclusive-or restores the
// screen.
TEST_F(DibujoPlanta, PlacasAlveolaresEnPlanoYEnPantalla)
{
    vistas_alveoplacas_t v = vistas_sin_datos();
    v.ver_ancho = 1;
    v.tam_datos_placas = 0.25;
    prueba_instala_fuentes(unidad.actual());
    {
        alv_panyo_t *alv = alveoplaca_de_prueba(1);
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_HDC);
        vplan_define_capa(s, 1, "ALVEOPLACAS", 1, 1, 0, 0);
        dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 50.0, &v, 1);
        // 4 groups; each piece's 2 end lines and 2 more on to the next group
        EXPECT_EQ(con_prefijo(d, "linea ").size(), 4u + 3u * 4u) << d.todas();
        EXPECT_NE(d.todas().find("linea 0 0 0 0.1\n"), std::string::npos) << d.todas();
        EXPECT_NE(d.todas().find("linea 0.06 0 0.06 0.1\n"), std::string::npos) << d.todas();
        const std::vector<std::string> textos = con_prefijo(d, "texto ");
        ASSERT_EQ(textos.size(), 3u) << d.todas();
        EXPECT_EQ(textos[0].rfind("texto '120' 0.012 0.05 14 0.005 0.004 ", 0), 0u) << textos[0];
        EXPECT_EQ(textos[1].rfind("texto '''' ", 0), 0u) << textos[1];
        EXPECT_EQ(textos[2].rfind("texto '60' ", 0), 0u) << textos[2];
        // nothing written without texts
        d.olvida();
        dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 50.0, &v, 0);
        EXPECT_TRUE(con_prefijo(d, "texto ").empty());
        vplan_cierra_salida(s);
        alvplapa_libera(alv);
    }
    for (uint16_t entrega : {1, 5}) {   // 1.3 and 6.4 pixels at this view
        alv_panyo_t *alv = alveoplaca_de_prueba(entrega);
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
        dp_dibuja_alveoplaca(alv, 1, s, 1.0, &v, 1);
        EXPECT_EQ(con_prefijo(d, "linea ").size(), entrega == 1 ? 4u : 16u) << entrega;
        EXPECT_NE(d.todas().find("color 14"), std::string::npos);
        EXPECT_NE(d.todas().find("xor 1"), std::string::npos);
        vplan_cierra_salida(s);
        alvplapa_libera(alv);
    }
    alv_panyo_t *alv = alveoplaca_de_prueba(5);
    vplan_salida_t *s = vplpanta_abre(1);
    ASSERT_NE(s, nullptr);
    blanco();   // lines only: the screen's texts keep their font files open for the run
    dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 1.0, &v, 0);
    EXPECT_TRUE(tinta(col(1.2), fila(2.0)));   // the border between the first two pieces
    EXPECT_GT(todas(), 0);
    dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 1.0, &v, 0);
    EXPECT_EQ(todas(), 0);
    vplan_cierra_salida(s);
    alvplapa_libera(alv);
}

// A bevelled piece writes the length of its group in centimetres beside the
// group's end, and that of the next group when the next piece is regular;
// a group too short to hold the text writes nothing.
TEST_F(DibujoPlanta, LongitudDePlacasBiseladas)
{
    vistas_alveoplacas_t v = vistas_sin_datos();
    v.capa_longitud_biseladas = 1;
    prueba_instala_fuentes(unidad.actual());
    alv_panyo_t *alv = alveoplaca_de_prueba(5);
    alvplapa_elemento(alv, 0)->forma_alv = ALV_FORMA_FUERA_ENTREGA;
    alvplapa_borde(alv, 1)->bordes[1] = punto_t{1.2, 4.0};
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_HDC);
    vplan_define_capa(s, 1, "ALVEOPLACAS", 1, 1, 0, 0);
    dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 1.0, &v, 0);
    std::vector<std::string> t = con_prefijo(d, "texto ");
    ASSERT_EQ(t.size(), 2u) << d.todas();
    EXPECT_EQ(t[0].rfind("texto '500' ", 0), 0u) << t[0];
    EXPECT_EQ(t[1].rfind("texto '400' ", 0), 0u) << t[1];
    alvplapa_borde(alv, 0)->bordes[1] = punto_t{0.0, 0.3};   // 0.75 x 0.3 is short of the anchor
    d.olvida();
    dp_dibuja_alveoplaca(alv, DIBPLANT_VIGUETAS_NORMAL, s, 1.0, &v, 0);
    t = con_prefijo(d, "texto ");
    ASSERT_EQ(t.size(), 1u) << d.todas();
    EXPECT_EQ(t[0].rfind("texto '400' ", 0), 0u);
    vplan_cierra_salida(s);
    alvplapa_libera(alv);
}


// The beam along y = 0 of group 1 made a job-wall beam of a wall of the
// job of the kind given (0.30 thick between its faces).
viga_t *viga_de_muro(planta_uni_t *pl, int32_t tipo, uint16_t id = 7)
{
    viga_t *vi = nullptr;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != nullptr; n = l_siguiente(n, pl->vigas)) {
        viga_t *v = static_cast<viga_t *>(l_dato(n));
        if (std::fabs(vi_puntos_org(v)[0].y - vi_puntos_org(v)[1].y) > 0.29 && std::fabs(vi_puntos_org(v)[0].y) < 0.2 &&
            std::fabs(vi_puntos_ext(v)[0].y) < 0.2) {
            vi = v;
            break;
        }
    }
    if (vi == nullptr) return nullptr;
    datosSeccionViga *s = vi_seccion(vi);
    const double ancho = s->ancho, canto = s->canto;
    vsec_libera_datos(s);
    vsec_inicia_muro(s, id);
    s->ancho = ancho, s->canto = canto;
    if (mur_busca_muro(id, obra_muros(&vdefObra)) == nullptr) {
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        m->id = id;
        m->org = *vi_punto_origen(vi), m->ext = *vi_punto_extremo(vi);
        arr_AnyadirPuntero(vdefObra.muros, m);
    }
    mur_asigna_tipo(&vdefObra, mur_busca_muro(id, obra_muros(&vdefObra)), tipo);
    return vi;
}

std::vector<std::pair<punto_t, punto_t>> pares(lista_t *l)
{
    std::vector<std::pair<punto_t, punto_t>> r;
    for (nodo_lista_t *n = l != nullptr ? l_primero(l) : nullptr; n != nullptr; n = l_siguiente(n, l)) {
        nodo_lista_t *m = l_siguiente(n, l);
        if (m == nullptr) break;
        r.push_back({*static_cast<punto_t *>(l_dato(n)), *static_cast<punto_t *>(l_dato(m))});
        n = m;
    }
    return r;
}

void vacia_listas()
{
    for (lista_t *l : {puLineas2, puCirculos})
        if (l != nullptr)
            while (!l_vacia(l)) p_libera(static_cast<punto_t *>(l_extraer_cabeza(l)));
}

// A reinforced basement wall: two bar lines 0.04 inside its faces and bars
// of radius 0.03 against them on the inner side, one at the middle of the
// wall and then one every wall thickness; a masonry wall: pairs of joints
// 0.04 apart across the wall, at the middle and every 0.40; a wall the job
// does not have draws nothing.
TEST_F(DibujoPlanta, SimboloDeMuroDeObra)
{
    planta_uni_t *pl = grupo(1);
    viga_t *vi = viga_de_muro(pl, MURO_HA_SOTANO);
    ASSERT_NE(vi, nullptr);
    const double y0 = std::min(vi_puntos_org(vi)[0].y, vi_puntos_org(vi)[1].y), y1 = y0 + 0.30;
    const double medio = (vi_puntos_org(vi)[0].x + vi_puntos_ext(vi)[0].x) / 2.0;
    vacia_listas();
    dv_dibuja_simbolo_muro(vi, pl, &vdefObra, CIERTO);
    const auto lineas = pares(puLineas2);
    ASSERT_EQ(lineas.size(), 2u);
    std::vector<double> ys;
    for (const auto &[p, q] : lineas) {
        EXPECT_NEAR(p.y, q.y, 1e-9);
        ys.push_back(p.y);
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], y0 + 0.04, 1e-9);
    EXPECT_NEAR(ys[1], y1 - 0.04, 1e-9);
    const auto barras = pares(puCirculos);
    ASSERT_GE(barras.size(), 4u);
    std::vector<double> xs;
    for (const auto &[c, r] : barras) {
        EXPECT_NEAR(r.x, 0.03, 1e-12);
        EXPECT_TRUE(std::fabs(c.y - (y0 + 0.07)) < 1e-9 || std::fabs(c.y - (y1 - 0.07)) < 1e-9) << c.y;
        if (std::fabs(c.y - (y0 + 0.07)) < 1e-9) xs.push_back(c.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs.size() * 2, barras.size());
    for (size_t i = 1; i < xs.size(); i++) EXPECT_NEAR(xs[i] - xs[i - 1], 0.30, 1e-9);
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [&](double x) { return std::fabs(x - medio) < 0.01; }));
    // each bar line stops at the column faces: its bars keep 2.5 r from them
    for (const auto &[p, q] : lineas) EXPECT_GE(xs.front() - std::min(p.x, q.x), 2.5 * 0.03 - 1e-9);
    vacia_listas();

    mur_asigna_tipo(&vdefObra, mur_busca_muro(7, obra_muros(&vdefObra)), MURO_FABRICA);
    dv_dibuja_simbolo_muro(vi, pl, &vdefObra, CIERTO);
    const auto juntas = pares(puLineas2);
    EXPECT_TRUE(pares(puCirculos).empty());
    ASSERT_GE(juntas.size(), 2u);
    EXPECT_EQ(juntas.size() % 2, 0u);
    int en_medio = 0;
    for (const auto &[p, q] : juntas) {
        EXPECT_NEAR(p.x, q.x, 1e-9);
        EXPECT_NEAR(std::fabs(q.y - p.y), 0.30, 1e-9);
        const double k = (p.x - medio) / 0.4;
        const double resto = std::fabs(std::fabs(p.x - medio) - 0.4 * std::round(std::fabs(k)));
        EXPECT_NEAR(resto, 0.02, 1e-9) << p.x;
        en_medio += std::fabs(std::fabs(p.x - medio) - 0.02) < 1e-9;
    }
    EXPECT_EQ(en_medio, 2);
    vacia_listas();

    datosSeccionViga *s = vi_seccion(vi);
    vsec_libera_datos(s);
    vsec_inicia_muro(s, 99);
    dv_dibuja_simbolo_muro(vi, pl, &vdefObra, CIERTO);
    EXPECT_TRUE(pares(puLineas2).empty());
    EXPECT_TRUE(pares(puCirculos).empty());
    vacia_listas();
}

// The lines recorded while pen p was current.
size_t lineas_con_pluma(const DispositivoPrueba &d, int p)
{
    int actual = -1;
    size_t n = 0;
    for (const std::string &l : d.llamadas) {
        if (l.rfind("pluma ", 0) == 0) actual = std::stoi(l.substr(6));
        if (l.rfind("linea ", 0) == 0 && actual == p) n++;
    }
    return n;
}

// Flanges on a sheet: a foundation beam's flange edges go out with the
// flange pen, whole under every code but 5 and dashed under code 5; a
// flange of no width is the side moved 0.03 outwards with the plain pen.
TEST_F(DibujoPlanta, AlasEnElPlano)
{
    planta_uni_t *pl = grupo(0);
    viga_t *vc = static_cast<viga_t *>(l_cabeza(pl->vigas));
    ASSERT_EQ(vi_tipo(vc), VCIMENTACION);
    punto_t *esp = static_cast<punto_t *>(mem_malloc(4 * sizeof(punto_t)));
    const punto_t *o = vi_puntos_org(vc), *e = vi_puntos_ext(vc);
    const double dy = o[0].y > o[1].y ? 0.2 : -0.2;   // 0.20 flanges outside both sides
    esp[0] = {o[0].x, o[0].y + dy}, esp[1] = {e[0].x, e[0].y + dy};
    esp[2] = {o[1].x, o[1].y - dy}, esp[3] = {e[1].x, e[1].y - dy};
    vi_asigna_puntos_esp(esp, 4, vc);
    vc->secViga.alaIzq = vc->secViga.alaDer = 0.2;
    BYTE colores[256] = {};
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_HDC);
    for (BYTE c : {1, 2}) vplan_define_capa(s, c, c == 1 ? "ALAS_A" : "ALAS_B", c, c, 0, 0);
    fpx_usa_salida(s, colores, nullptr);
    const double largo = std::hypot(e[0].x - o[0].x, e[0].y - o[0].y);
    for (int32_t norma : {1, 5}) {
        Internacional.norma = norma;
        d.olvida();
        dv_dibuja_alas_viga_plano(vc, pl, s, 1, 2, "1", "2", 1);
        EXPECT_EQ(lineas_con_pluma(d, 2), norma == 5 ? 2u * (size_t)((int)(largo / 0.25) / 2) : 2u) << norma;
        EXPECT_EQ(lineas_con_pluma(d, 1), 0u) << norma;
    }
    Internacional.norma = 1;
    vc->secViga.alaIzq = vc->secViga.alaDer = 0.0;
    esp[0] = o[0], esp[1] = e[0], esp[2] = o[1], esp[3] = e[1];
    d.olvida();
    dv_dibuja_alas_viga_plano(vc, pl, s, 1, 2, "1", "2", 1);
    const double yi = o[0].y + (o[0].y > o[1].y ? 0.03 : -0.03);
    char b[64];
    snprintf(b, sizeof b, "linea %.10g %.10g", o[0].x, yi);
    EXPECT_NE(d.todas().find(b), std::string::npos) << d.todas();
    EXPECT_EQ(lineas_con_pluma(d, 1), 2u) << d.todas();
    EXPECT_EQ(lineas_con_pluma(d, 2), 0u) << d.todas();
    fpx_suelta_salida();
    vplan_cierra_salida(s);
}


// The ends and levels of a wall's chain on a floor: the corners of its
// beam at the chain's two outer supports, its top above its bottom; a wall
// with no beams on the floor gives no chain and the empty levels.
TEST_F(DibujoPlanta, ExtremosYCotasDeMuro)
{
    planta_uni_t *pl = grupo(1);
    viga_t *vi = viga_de_muro(pl, MURO_HA_SOTANO);
    ASSERT_NE(vi, nullptr);
    muro_t *m = mur_busca_muro(7, obra_muros(&vdefObra));
    punto_t p[4] = {};
    double sup = 0, inf = 0;
    ASSERT_TRUE(dv_extremos_y_cotas_muro(CIERTO, m, pl, USHRT_MAX, &vdefObra, &p[0], &p[1], &p[2], &p[3], &sup, &inf));
    std::vector<punto_t> esperadas = {vi_puntos_org(vi)[0], vi_puntos_org(vi)[1], vi_puntos_ext(vi)[0],
                                      vi_puntos_ext(vi)[1]};
    for (const punto_t &q : p)
        EXPECT_TRUE(std::any_of(esperadas.begin(), esperadas.end(), [&](const punto_t &e) { return p_igual(&e, &q); }))
            << q.x << " " << q.y;
    EXPECT_FALSE(p_igual(&p[0], &p[2]));
    EXPECT_GE(sup, inf);   // levels taken from the beam, not the empty start
    EXPECT_GT(sup, -1e6);
    EXPECT_LT(inf, 1e6);
    muro_t *otro = mur_crea_defecto(0, 1, &vdefObra);
    otro->id = 8;
    otro->org = punto_t{0, 10}, otro->ext = punto_t{6, 10};
    arr_AnyadirPuntero(vdefObra.muros, otro);
    BOOL hay = CIERTO;
    prueba_informes([&] {
        hay = dv_extremos_y_cotas_muro(CIERTO, otro, pl, USHRT_MAX, &vdefObra, &p[0], &p[1], &p[2], &p[3], &sup, &inf);
    });
    EXPECT_FALSE(hay);
    EXPECT_EQ(sup, -DBL_MAX);
    EXPECT_EQ(inf, DBL_MAX);
}

}  // namespace
