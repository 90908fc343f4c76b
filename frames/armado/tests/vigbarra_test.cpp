// Tests of the bars of a stored frame: hooks, measures, the spans an
// interval reaches, the bars at an abscissa, faces and kind texts.
#include "vigbarra.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "array.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkconf.h"
#include "velkspy.h"
#include "viggeo.h"

namespace {

// A bar of kind tipo in span viga through the points (dl, dz) given.
struct barra *barra_de(int32_t tipo, int32_t ext, uint16_t viga, std::vector<std::pair<double, double>> pts,
                       uint16_t indSegLong, uint16_t numero = 1, double sep = 0)
{
    // Points are stored by value in p first, and their addresses are taken only in the second
    // loop. A push_back may move the vector's storage, so pointers gathered while p was still
    // growing would dangle.
    std::vector<struct punto> p;
    for (const auto &q : pts) p.push_back({viga, {q.first, 0, q.second}, 0});
    std::vector<const struct punto *> pp;
    for (const struct punto &q : p) pp.push_back(&q);
    // A group of numero equal bars needs numero - 1 offsets, each one measured from the bar before
    // it. The helper spaces only along the frame (dl), so a test that needs copies across or up
    // the section overwrites the offsets afterwards.
    struct desplaz *d = vig_crea_despl_iguales((uint16_t)(numero - 1), sep, 0, 0);
    struct barra *b = vig_crea_barra(tipo, ext, numero, d, 2, 0, 0, FALSO, FALSO, 1, 0, 0, 0, 0, indSegLong,
                                     (uint16_t)pp.size(), pp.data(), FALSO, FALSO, FALSO);
    // d belongs to this helper, array and struct both, and goes before the bar is returned. Tests
    // later write through b->desplBarrasIguales, so that list must not be the one released here.
    // The check lets a list without an array through.
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
    return b;
}

class VigBarra : public PruebaCajas {};

TEST_F(VigBarra, PatasYLongitudesSegunElTramoLargo)
{
    // seg is the index of the long segment. What lies before it is the hook at the origin, what
    // lies after it the hook at the far end, so the same points with another seg would give other
    // hooks.
    struct caso_t {
        std::vector<std::pair<double, double>> pts;
        uint16_t seg;
        bool org, ext;
        double largo, pata_org, pata_ext;
    };
    // In the second row segment 1 is the long one. The bar rises from -0.5 to -0.2 at its origin,
    // a hook of 0.3, runs 3 m, and rises to -0.1 at the far end, a hook of 0.4. The third row has
    // segment 0 as the long one, so nothing precedes it and only the far hook exists.
    const caso_t casos[] = {
        {{{0, -0.5}, {3, -0.5}}, 0, false, false, 3, 0, 0},
        {{{0, -0.2}, {0, -0.5}, {3, -0.5}, {3, -0.1}}, 1, true, true, 3, 0.3, 0.4},
        {{{0, -0.5}, {3, -0.5}, {3, -0.2}}, 0, false, true, 3, 0, 0.3},
    };
    for (const caso_t &c : casos) {
        struct barra *b = barra_de(BARRA_POS, 0, 0, c.pts, c.seg);
        EXPECT_EQ(vig_existe_pata_barra(b, CIERTO), c.org);
        EXPECT_EQ(vig_existe_pata_barra(b, FALSO), c.ext);
        double l = 0, o = 0, e = 0;
        vig_longitudes_barra(b, &l, &o, &e);
        EXPECT_NEAR(l, c.largo, 1e-12);
        EXPECT_NEAR(o, c.pata_org, 1e-12);
        EXPECT_NEAR(e, c.pata_ext, 1e-12);
        // The length measured over all the points must equal the sum of the three parts, 3 + 0.3 +
        // 0.4 = 3.7 in the second row, so no segment is lost or counted twice.
        EXPECT_NEAR(vig_longitud_datos_barra(&b->barra), c.largo + c.pata_org + c.pata_ext, 1e-12);
        vig_libera_barra(b);
    }
}

TEST_F(VigBarra, RangoDeUnPuntoYSegmentoNulo)
{
    struct datos_barra d = {};
    const struct despl_t p[2] = {{1.5, 0.1, -0.3}, {1.5, 0.1, -0.3}};
    const uint16_t a[2] = {0, 0};
    // Only p[0] is taken here, so there is no segment to walk and the range must come from the
    // single point. Component 2 is dz, hence -0.3 for both ends of the range and not 1.5 or 0.1.
    vig_inicia_datos_barra(&d, 1, p, a, USHRT_MAX, 0, 0, 0, USHRT_MAX);
    double mn = 0, mx = 0;
    vig_rango_despl_barra(&d, 2, &mn, &mx);
    EXPECT_EQ(mn, -0.3);
    EXPECT_EQ(mx, -0.3);
    vig_libera_datos_barra(&d);   // one point is freed as well
    vig_inicia_datos_barra(&d, 2, p, a, 0, 0, 0, 0, USHRT_MAX);
    // The outputs start at 9 so that a result left unwritten shows. Two coincident points have
    // length 0, and the direction must come back as zeros instead of the quotient of 0 by 0.
    double dl = 9, dt = 9, dz = 9;
    EXPECT_EQ(vig_segmento_barra(&d, 0, &dl, &dt, &dz), 0.0);
    EXPECT_EQ(dl, 0.0);
    EXPECT_EQ(dt, 0.0);
    EXPECT_EQ(dz, 0.0);
    vig_libera_datos_barra(&d);
}

TEST_F(VigBarra, TramosQueAlcanzaUnIntervalo)
{
    // three spans of 4 m from x = 0; span origins are the vertices
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
    struct caso_t {
        double x1, x2;
        uint16_t primero, ultimo;
    };
    // The spans cover 0 to 4, 4 to 8 and 8 to 12. Touching an end is not reaching: 4 to 8 gives
    // span 1 alone, though both neighbours share a vertex with it. An interval outside the frame,
    // or of no length at its end, still gets the nearest span, so callers receive valid indices.
    const caso_t casos[] = {
        {1, 3, 0, 0},      {1, 5, 0, 1},   {4, 8, 1, 1},   {3, 11, 0, 2},
        {13, 15, 2, 2},    // wholly after the last span
        {-3, -1, 0, 0},    // wholly before the first
        {12, 12, 2, 2},
    };
    for (const caso_t &c : casos) {
        uint16_t a = 99, z = 99;
        vig_tramos_intervalo(p, c.x1, c.x2, &a, &z);
        EXPECT_EQ(a, c.primero) << c.x1 << " " << c.x2;
        EXPECT_EQ(z, c.ultimo) << c.x1 << " " << c.x2;
    }
    vig_libera_portico(p);
}

// The margin decides how deep a bar must run into an outer span to count there: its end has to
// come within the margin of that span's far end. The bar stops 1 m short of the start of span 0
// and 3 m short of the end of span 2. So 0.5 leaves span 1 alone, 2.0 adds span 0, and 3.5 adds
// span 2 too.
TEST_F(VigBarra, RangoEstrechadoPorElMargenHaciaSuTramo)
{
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
    p->barras = arr_Crear(0, elem_PUNTERO, 0);
    // a bar of span 1 over [1, 9]
    struct barra *b = barra_de(BARRA_NEG, 0, 1, {{-3.0, -0.05}, {5.0, -0.05}}, 0);
    arr_AnyadirPuntero(p->barras, b);
    struct caso_t {
        double margen;
        uint16_t primero, ultimo;
    };
    for (const caso_t &c : {caso_t{0.5, 1, 1}, caso_t{2.0, 0, 1}, caso_t{3.5, 0, 2}}) {
        uint16_t a = 99, z = 99;
        vig_tramos_barra_margen(p, b, c.margen, &a, &z);
        EXPECT_EQ(a, c.primero) << c.margen;
        EXPECT_EQ(z, c.ultimo) << c.margen;
        // The list only borrows the frame's bars, which is why it is destroyed with NULL as the
        // release function. The bar is used again in the next turn and after the loop.
        array_t *l = arr_Crear(0, elem_PUNTERO, 0);
        vig_barras_tramo(p, 0, BARRA_NEG, c.margen, l);
        EXPECT_EQ(arr_GetNumElementos(l), c.primero == 0 ? 1u : 0u);
        arr_DestruirPunteros(l, NULL);
    }
    // All spans are marked as calculated first, so a flag found cleared can only come from the
    // call. No margin applies here: the bar from 1 to 9 clears the flags of the outer spans as
    // well.
    for (uint16_t i = 0; i < 3; i++) p->tramo[i].calculado = CIERTO;
    vig_marca_tramos_barra(p, b);
    EXPECT_FALSE(p->tramo[0].calculado);
    EXPECT_FALSE(p->tramo[2].calculado);
    // a bar beyond the frame marks only the last span
    p->tramo[0].calculado = p->tramo[1].calculado = CIERTO;
    // Span 2 starts at 8, so this bar runs from 13 to 14, past the frame's end at 12. It falls to
    // the last span in the same way as the interval 13 to 15 above. It is never added to
    // p->barras, so the test releases it on its own.
    struct barra *fuera = barra_de(BARRA_NEG, 0, 2, {{5.0, -0.05}, {6.0, -0.05}}, 0);
    p->tramo[2].calculado = CIERTO;
    vig_marca_tramos_barra(p, fuera);
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_TRUE(p->tramo[1].calculado);
    EXPECT_FALSE(p->tramo[2].calculado);
    vig_libera_barra(fuera);
    vig_libera_portico(p);
}

TEST_F(VigBarra, GrapasSeparacionYCotaConocida)
{
    struct barra *g = barra_de(BARRA_ALMA, vig_PIEL_GRAMPO, 0, {{1, -0.3}, {1, -0.3}}, 0, 3);
    // Three ties have two offsets, and both are set because the helper left dz at 0. The spacing
    // of ties is read up the section, not along the frame.
    g->desplBarrasIguales->despl[0].dz = g->desplBarrasIguales->despl[1].dz = 0.2;
    EXPECT_EQ(vig_separacion_grampos(g), 0.2);
    EXPECT_FALSE(vig_grampo_cota_org(g));
    g->cota_conocida_org = CIERTO;
    EXPECT_TRUE(vig_grampo_cota_org(g));
    vig_libera_barra(g);
}

TEST_F(VigBarra, PosicionesYPuntosAbsolutosDeUnGrupo)
{
    // three bars 5 cm apart across the section
    struct barra *b = barra_de(BARRA_POS, 0, 0, {{0.2, -0.3}, {0.2, -0.55}, {3.8, -0.55}}, 1, 3);
    // Each offset counts from the previous bar, so the third bar stands 0.05 + 0.05 = 0.10 from
    // the first, which is the 0.10 in the expected position below.
    for (uint16_t k = 0; k < 2; k++) b->desplBarrasIguales->despl[k] = {0, 0.05, 0};
    for (uint16_t i = 0; i < 3; i++) b->barra.punto[i].despl.dt = 0.04;
    array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
    // Position 2 is -0.15 + 0.04 + 0.10 = -0.01 across. Its level is -0.55, that of the long
    // segment 1, and not the -0.3 at which the first point of the bar starts.
    vig_posiciones_barra(b, -0.15, 0.0, pos);
    ASSERT_EQ(arr_GetNumElementos(pos), 3u);
    double t = 0, z = 0;
    arr_GetPunto2D(pos, 2, &t, &z);
    EXPECT_NEAR(t, -0.15 + 0.04 + 0.10, 1e-12);
    EXPECT_NEAR(z, -0.55, 1e-12);
    arr_Destruir(pos);
    array_t *abs = arr_Crear(0, elem_PUNTO3D, 0);
    // With the origin at x = 4 the last point lies at 4 + 3.8 = 7.8. Taken back from an origin at
    // 8 it becomes -0.2, so the bar stays in place while its span index and offsets change
    // together.
    vig_puntos_absolutos_barra(b, 4.0, 1.0, 3.0, abs);
    ASSERT_EQ(arr_GetNumElementos(abs), 3u);
    // back to offsets from another origin, in span 1
    vig_puntos_relativos_barra(b, abs, 1, 8.0, 1.0, 3.0);
    EXPECT_EQ(b->barra.numPuntos, 3);
    EXPECT_EQ(b->barra.punto[2].viga, 1);
    EXPECT_NEAR(b->barra.punto[2].despl.dl, 3.8 - 4.0, 1e-12);
    EXPECT_NEAR(b->barra.punto[2].despl.dz, -0.55, 1e-12);
    arr_Destruir(abs);
    vig_libera_barra(b);
}

TEST_F(VigBarra, BarrasEnUnaAbscisa)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    p->barras = arr_Crear(0, elem_PUNTERO, 0);
    struct barra *a = barra_de(BARRA_POS, 0, 0, {{0.5, -0.5}, {3.5, -0.5}}, 0);
    // three copies 1 m apart along the frame: [5, 6], [6, 7], [7, 8]
    struct barra *b = barra_de(BARRA_NEG, 0, 1, {{1.0, -0.05}, {2.0, -0.05}}, 0, 3, 1.0);
    arr_AnyadirPuntero(p->barras, a);
    arr_AnyadirPuntero(p->barras, b);
    struct caso_t {
        double x;
        std::vector<const struct barra *> esperado;
    };
    // The bar a ends at 3.5 and is still found 0.04 mm beyond it, within the tolerance, while 1 cm
    // before its start it is not. At 6.0 two copies of b meet, yet the group is listed once. The
    // abscissas 6.0 and 7.5 also show that copies count, since the stored points of b end at 6.
    const caso_t casos[] = {
        {3.5 + 0.00004, {a}}, {0.49, {}}, {6.0, {b}}, {7.5, {b}}, {8.1, {}},
    };
    for (const caso_t &c : casos) {
        array_t *l = arr_Crear(0, elem_PUNTERO, 0);
        vig_barras_en_x(p, c.x, l);
        ASSERT_EQ(arr_GetNumElementos(l), c.esperado.size()) << c.x;
        for (size_t i = 0; i < c.esperado.size(); i++) EXPECT_EQ(arr_GetPuntero(l, (uint32_t)i), c.esperado[i]);
        arr_DestruirPunteros(l, NULL);
    }
    vig_libera_portico(p);
}

TEST_F(VigBarra, ExtremosGuardadosMientrasNoSeModifica)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    struct barra *b = barra_de(BARRA_POS, 0, 0, {{0.5, -0.5}, {3.5, -0.5}}, 0);
    // The stored ends differ on purpose from those of the points, 0.5 and 3.5, so the results tell
    // which source was read. While modificada is unset the stored values win; once it is set they
    // are stale, the points decide and the anchorage comes back as 0.
    b->xorg = 0.2;
    b->xext = 3.8;
    b->ancl_izq_calc = 0.25;
    double o = 0, e = 0, i = 0, d = 0;
    vig_extremos_barra(p, b, &o, &e, &i, &d);
    EXPECT_EQ(o, 0.2);
    EXPECT_EQ(e, 3.8);
    EXPECT_EQ(i, 0.25);
    b->modificada = CIERTO;
    vig_extremos_barra(p, b, &o, &e, &i, &d);
    EXPECT_EQ(o, 0.5);
    EXPECT_EQ(e, 3.5);
    EXPECT_EQ(i, 0.0);
    vig_libera_barra(b);
    vig_libera_portico(p);
}

TEST_F(VigBarra, FiltroDeCaraEnLosDosSentidos)
{
    struct barra *pos = barra_de(BARRA_POS, 0, 0, {{0, 0}, {1, 0}}, 0);
    struct barra *neg = barra_de(BARRA_NEG, 0, 0, {{0, 0}, {1, 0}}, 0);
    struct barra *m1 = barra_de(BARRA_MONTAJE, 1, 0, {{0, 0}, {1, 0}}, 0);
    struct barra *m2 = barra_de(BARRA_MONTAJE, 2, 0, {{0, 0}, {1, 0}}, 0);
    struct barra *m3 = barra_de(BARRA_MONTAJE, vig_MONTAJE_ALAS, 0, {{0, 0}, {1, 0}}, 0);
    struct barra *piel = barra_de(BARRA_ALMA, vig_PIEL_NORMAL, 0, {{0, 0}, {1, 0}}, 0, 2);
    struct caso_t {
        BOOL superior, montaje_2;
        std::vector<struct barra *> quedan;
    };
    // Mounting bars belong to the upper face, so the lower face keeps pos alone even with
    // montaje_2 set. That flag matters only for the upper face, where it lets the second pass m2
    // in. Wing mounting and skin bars are dropped in all three cases.
    const caso_t casos[] = {
        {FALSO, CIERTO, {pos}},
        {CIERTO, FALSO, {neg, m1}},
        {CIERTO, CIERTO, {neg, m1, m2}},
    };
    for (const caso_t &c : casos) {
        array_t *l = arr_Crear(0, elem_PUNTERO, 0);
        // The filter shortens the list it is given, so each case starts from a fresh one with all
        // six bars. The bars themselves outlive the lists and are released once after the loop.
        for (struct barra *b : {pos, neg, m1, m2, m3, piel}) arr_AnyadirPuntero(l, b);
        vig_filtra_barras_cara(l, c.superior, c.montaje_2);
        ASSERT_EQ(arr_GetNumElementos(l), c.quedan.size());
        for (size_t i = 0; i < c.quedan.size(); i++) EXPECT_EQ(arr_GetPuntero(l, (uint32_t)i), c.quedan[i]);
        arr_DestruirPunteros(l, NULL);
    }
    for (struct barra *b : {pos, neg, m1, m2, m3, piel}) vig_libera_barra(b);
}

TEST_F(VigBarra, CarasYPatasPorTipo)
{
    struct caso_t {
        int32_t tipo;
        BOOL cim, sup, inf, vertical, arriba;
    };
    // A foundation beam swaps the faces: positives go from the lower face to the upper, mounting
    // bars to the lower. Hooks point into the section, up from the lower face and down from the
    // upper. Web bars lie on both faces and their hooks are horizontal.
    const caso_t casos[] = {
        {BARRA_POS, FALSO, FALSO, CIERTO, CIERTO, CIERTO},  {BARRA_POS, CIERTO, CIERTO, FALSO, CIERTO, FALSO},
        {BARRA_NEG, FALSO, CIERTO, FALSO, CIERTO, FALSO},   {BARRA_MONTAJE, CIERTO, FALSO, CIERTO, CIERTO, CIERTO},
        {BARRA_ALMA, CIERTO, CIERTO, CIERTO, FALSO, CIERTO},
    };
    for (const caso_t &c : casos) {
        BOOL s = 9, i = 9, v = 9, a = 9;
        vig_caras_tipo_barra(c.tipo, c.cim, &s, &i);
        vig_direccion_pata(c.tipo, c.cim, &v, &a);
        EXPECT_EQ(s, c.sup) << c.tipo;
        EXPECT_EQ(i, c.inf) << c.tipo;
        EXPECT_EQ(v, c.vertical) << c.tipo;
        EXPECT_EQ(a, c.arriba) << c.tipo;
    }
}

TEST_F(VigBarra, TextosDeLosTiposDelCatalogo)
{
    const int32_t idioma = Internacional.idioma;
    // The expected texts are those of language 1, so the global setting is changed for the
    // comparison and its old value put back at the end.
    Internacional.idioma = 1;
    struct caso_t {
        int32_t tipo, ext;
        const char *texto;
    };
    const caso_t casos[] = {
        {BARRA_MONTAJE, 2, "Montaje (segunda pasada)"}, {BARRA_MONTAJE, vig_MONTAJE_ALAS, "Montaje de alas"},
        {BARRA_ESTR, 0, "Estribos"},                    {BARRA_ALMA, vig_PIEL_NORMAL, "Piel"},
        {BARRA_ALMA, vig_PIEL_GRAMPO, "Grapas"},        {BARRA_VIGAS_CIM, 0, "Montaje de alas"},
        {BARRA_POS, 0, "Positivos"},                    {BARRA_NEG, 0, "Negativos"},
        {BARRA_MONTAJE, 1, "Montaje"},
    };
    for (const caso_t &c : casos) {
        const char *t = vig_texto_tipo_barra(c.tipo, c.ext);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, c.texto);
    }
    // A kind outside the catalog gives NULL and exactly one report, so a caller has to check the
    // text before printing it.
    EXPECT_EQ(prueba_informes([] { EXPECT_EQ(vig_texto_tipo_barra(9, 0), nullptr); }).size(), 1u);
    Internacional.idioma = idioma;
}

TEST_F(VigBarra, TramoPorDefectoYCambioDeTramo)
{
    // Three spans of 4 m at level 3; the middle one 0.1 lower, depth alto1.
    // The bar from 1 to 7 reaches within 1.5 of the middle span's end axis.
    struct caso_t {
        int32_t tipo;
        double alto1;
        uint16_t viga;
    };
    // The outer spans are 0.60 deep with their top at 0, so their bottom is at -0.60. The middle
    // one has its top at -0.1 and its bottom at -0.7, -0.6 or -0.5 for depths 0.6, 0.5 and 0.4.
    // Negatives go by the lowest top, positives by the highest bottom, and a tie keeps the earlier
    // span.
    const caso_t casos[] = {
        {BARRA_NEG, 0.6, 1},    // the lowest top
        {BARRA_POS, 0.6, 0},    // its bottom is lower: the first stays
        {BARRA_POS, 0.5, 0},    // level bottoms: the earlier
        {BARRA_POS, 0.4, 1},    // the highest bottom
        {BARRA_ALMA, 0.4, 0},   // a web bar keeps its span
    };
    for (const caso_t &c : casos) {
        struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
        p->tramo[1].despOrigen.dz = p->tramo[1].despExtremo.dz = -0.1;
        p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = c.alto1;
        prueba_portico_barra(p, (uint16_t)c.tipo, 1.0, 7.0, 2);
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, 0);
        b->tipo_extendido = c.tipo == BARRA_ALMA ? vig_PIEL_NORMAL : 0;
        EXPECT_EQ(vig_viga_defecto_barra(p, b, 1.5), c.viga) << c.tipo << " " << c.alto1;
        vig_libera_portico(p);
    }
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
    p->tramo[1].despOrigen.dz = p->tramo[1].despExtremo.dz = -0.1;
    prueba_portico_barra(p, BARRA_NEG, 1.0, 7.0, 2);
    struct barra *b = (struct barra *)arr_GetPuntero(p->barras, 0);
    const double dz0 = b->barra.punto[0].despl.dz;
    vig_cambia_viga_barra(p, b, 0);   // its own span: nothing
    EXPECT_FALSE(b->modificada);
    EXPECT_EQ(b->barra.punto[0].despl.dl, 1.0);
    // The origin of span 1 is at x = 4 and 0.1 lower, so the offsets become 1 - 4 = -3 and 7 - 4 =
    // 3, and the level gains 0.1. The absolute ends, read back below, must still be 1 and 7.
    vig_cambia_viga_barra(p, b, 1);
    EXPECT_TRUE(b->modificada);
    for (uint16_t i = 0; i < b->barra.numPuntos; i++) EXPECT_EQ(b->barra.punto[i].viga, 1);
    EXPECT_NEAR(b->barra.punto[0].despl.dl, -3.0, 1e-12);
    EXPECT_NEAR(b->barra.punto[1].despl.dl, 3.0, 1e-12);
    EXPECT_NEAR(b->barra.punto[0].despl.dz, dz0 + 0.1, 1e-12);   // the same absolute level
    double xo = 0, xe = 0;
    vig_x_barra(p, b, &xo, &xe);
    EXPECT_NEAR(xo, 1.0, 1e-12);
    EXPECT_NEAR(xe, 7.0, 1e-12);
    vig_libera_portico(p);
}

TEST_F(VigBarra, AlturaDeUnaGrapa)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    // The tie is a U lying flat at -0.35: two legs of 0.1 along the frame, at dt 0.1 and -0.1,
    // joined by a crosspiece of 0.2. The crosspiece is segment 1, the one passed as the long
    // segment.
    std::vector<struct punto> q = {{0, {0.5, 0.1, -0.35}, 0}, {0, {0.4, 0.1, -0.35}, 0}, {0, {0.4, -0.1, -0.35}, 0},
                                   {0, {0.5, -0.1, -0.35}, 0}};
    std::vector<const struct punto *> pq;
    for (const struct punto &k : q) pq.push_back(&k);
    struct desplaz *d = vig_crea_despl_iguales(1, 0, 0, 0.1);
    struct barra *g = vig_crea_barra(BARRA_ALMA, vig_PIEL_GRAMPO, 2, d, 1, 0, 0, CIERTO, FALSO, 1, 0.4, 0.4, 0, 0, 1,
                                     4, pq.data(), FALSO, FALSO, FALSO);
    EXPECT_NEAR(vig_altura_grampo(p, g), 0.25, 1e-12);
    EXPECT_NEAR(vig_separacion_grampos(g), 0.1, 1e-12);
    vig_libera_barra(g);
    // The offsets list is still the test's own after the bar is gone. Its contents are released
    // first and then the struct, since the pointer to the contents is lost with it.
    vig_libera_despl(d);
    mem_free(d);
    vig_libera_portico(p);
}

}  // namespace
