// Tests of the geometry of the working spans: the bands of a T section
// worked by hand, the cuts, the solid ends, points inside a span and in a
// heel, the searches by abscissa, the exit point, the continuity of faces
// and the levels of two spans.
#include "trgeo.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "hueco.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "velklim.h"
#include "velknomb.h"

namespace {

class TrGeo : public PruebaCajas {};

struct datos_t {
    int32_t tipo = vig_TRAMO_0;
    double xorg = 0, xext = 5, z = 3;
    double ancho = 0.30, alto = 0.60, ala = 0, alto_ala = 0;
    double maciz_org = 0, maciz_ext = 0;
    double alto_tacon = 0, ancho_tacon = 0;
};

struct tr_tramo_t *tramo(const datos_t &d)
{
    const struct area a[3] = {};
    const bool pret = d.tipo == vig_PRETENSADA;
    return tr_crea_tramo(0, d.tipo, "V", d.xorg, 0, d.z, d.xext, 0, d.z, d.ancho, d.alto, d.ala, d.ala, d.alto_ala, 0,
                         d.maciz_org, d.maciz_ext, pret ? 1 : USHRT_MAX, pret ? 1 : USHRT_MAX, 0, d.alto_tacon,
                         d.ancho_tacon, 0, 0, 0, 0, 5, 5, 0, 0, a, a, a, FALSO);
}

datos_t en_t()
{
    datos_t d;
    d.ala = 0.5;
    d.alto_ala = 0.15;
    return d;
}

TEST_F(TrGeo, BandasDeUnaTAMano)
{
    struct tr_tramo_t *t = tramo(en_t());
    double lo, hi;
    tr_rango_dt_alma(t, 0.03, 0.008, &lo, &hi);
    EXPECT_NEAR(lo, -0.112, 1e-12);
    EXPECT_NEAR(hi, 0.112, 1e-12);
    tr_rango_dz_alma(t, CIERTO, 0.03, 0.03, 0.008, &lo, &hi);
    EXPECT_NEAR(lo, -0.562, 1e-12);
    EXPECT_NEAR(hi, -0.038, 1e-12);
    tr_rango_dt_alas(t, 0.03, 0.008, &lo, &hi);
    EXPECT_NEAR(lo, -0.612, 1e-12);
    EXPECT_NEAR(hi, 0.612, 1e-12);
    tr_rango_dz_alas(t, 0.03, 0.03, 0.008, &lo, &hi);
    EXPECT_NEAR(lo, -0.112, 1e-12);
    EXPECT_NEAR(hi, -0.038, 1e-12);
    // a cut within the flanges' depth spans the flanges, one below them the web
    double izq, der;
    EXPECT_TRUE(tr_corte_dt(t, 1, 2, -0.04, -0.10, 0.008, 0.03, 0.03, 0.03, FALSO, &izq, &der));
    EXPECT_NEAR(izq, -0.612, 1e-12);
    EXPECT_NEAR(der, 0.612, 1e-12);
    EXPECT_TRUE(tr_corte_dt(t, 1, 2, -0.3, -0.5, 0.008, 0.03, 0.03, 0.03, FALSO, &izq, &der));
    EXPECT_NEAR(der, 0.112, 1e-12);
    // over length 0 there is nothing
    EXPECT_FALSE(tr_corte_dt(t, 2, 2, -0.04, -0.10, 0.008, 0.03, 0.03, 0.03, FALSO, &izq, &der));
    EXPECT_EQ(izq, 1e50);
    EXPECT_EQ(der, -1e50);
    // the vertical band in a flange and over the web
    double arriba, abajo;
    EXPECT_TRUE(tr_corte_dz(t, 1, 2, 0.3, 0.5, 0.008, 0.03, 0.03, 0.03, FALSO, &arriba, &abajo));
    EXPECT_NEAR(abajo, -0.112, 1e-12);
    EXPECT_NEAR(arriba, -0.038, 1e-12);
    EXPECT_TRUE(tr_corte_dz(t, 1, 2, -0.05, 0.05, 0.008, 0.03, 0.03, 0.03, FALSO, &arriba, &abajo));
    EXPECT_NEAR(abajo, -0.562, 1e-12);
    EXPECT_FALSE(tr_corte_dz(t, 1, 2, 0.7, 0.8, 0.008, 0.03, 0.03, 0.03, FALSO, &arriba, &abajo));
    EXPECT_EQ(arriba, -1e50);
    tr_libera_tramo(t);
}

TEST_F(TrGeo, MacizadosDeLosExtremos)
{
    datos_t d = en_t();
    d.tipo = vig_TRAMO_2;
    d.maciz_org = 0.5;
    d.maciz_ext = 0.8;
    struct tr_tramo_t *t = tramo(d);
    EXPECT_TRUE(tr_en_macizado(t, 4.3, 4.6, 0));
    EXPECT_TRUE(tr_en_macizado(t, 0.1, 0.5, 0));
    EXPECT_FALSE(tr_en_macizado(t, 1.0, 2.0, 0));
    EXPECT_FALSE(tr_en_macizado(t, 0.1, 0.5, 0.1));   // the margin takes it out
    // the solid-end rectangles exist only inside a solid end
    struct limites_t alma, alas, mi, md, tacon;
    tr_rectangulos_tramo(t, 4.5, 0, 0, 0, 0, &alma, &alas, &mi, &md, &tacon);
    ASSERT_TRUE(mi.calculados && md.calculados);
    EXPECT_NEAR(mi.xmin, -0.65, 1e-12);
    EXPECT_NEAR(mi.xmax, -0.15, 1e-12);
    EXPECT_NEAR(md.xmin, 0.15, 1e-12);
    EXPECT_NEAR(mi.ymin, -0.60, 1e-12);
    EXPECT_FALSE(tacon.calculados);
    tr_rectangulos_tramo(t, 2.5, 0, 0, 0, 0, &alma, &alas, &mi, &md, NULL);
    EXPECT_FALSE(mi.calculados);
    // a point under the flange lies in the span only in a solid end
    EXPECT_TRUE(tr_pto3D_en_tramo(t, 4.5, -0.4, 3 - 0.3, 0, 0, 0, 0));
    EXPECT_FALSE(tr_pto3D_en_tramo(t, 2.5, -0.4, 3 - 0.3, 0, 0, 0, 0));
    tr_libera_tramo(t);
    // solid ends that add up to the span: all of it is solid
    d.maciz_org = 2.0;
    d.maciz_ext = 3.0;
    t = tramo(d);
    EXPECT_TRUE(tr_en_macizado(t, 2.2, 2.4, 0));
    tr_libera_tramo(t);
}

TEST_F(TrGeo, UnPuntoEnElTaconQuedaFuera)
{
    datos_t d;
    d.tipo = vig_PRETENSADA;
    d.alto_tacon = 0.10;
    d.ancho_tacon = 0.12;
    struct tr_tramo_t *t = tramo(d);
    EXPECT_FALSE(tr_pto3D_en_tramo(t, 2.5, 0, 3 - 0.55, 0, 0, 0, 0));
    EXPECT_TRUE(tr_pto3D_en_tramo(t, 2.5, 0, 3 - 0.45, 0, 0, 0, 0));
    EXPECT_FALSE(tr_pto3D_en_tramo(t, 5.5, 0, 3 - 0.45, 0, 0, 0, 0));
    tr_libera_tramo(t);
}

TEST_F(TrGeo, BusquedasPorAbscisa)
{
    array_t *l = arr_CrearPunteros();
    datos_t d;
    arr_AnyadirPuntero(l, tramo(d));
    d.xorg = 5;
    d.xext = 9;
    arr_AnyadirPuntero(l, tramo(d));
    uint32_t pos = 99;
    EXPECT_TRUE(tr_busca_tramo_x(l, 5.0, 0, 0, &pos));
    EXPECT_EQ(pos, 0u);   // the first that holds it
    EXPECT_TRUE(tr_busca_tramo_x_desde(l, 1, 5.0, 0, 0, &pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_TRUE(tr_busca_tramo_x(l, 5.0, 0.1, 0, &pos));   // the margin at the origin
    EXPECT_EQ(pos, 0u);
    EXPECT_FALSE(tr_busca_tramo_x(l, 5.0, 0.1, 0.1, &pos));
    // a start index equal to the count finds nothing and says nothing
    EXPECT_TRUE(prueba_informes([&] { EXPECT_FALSE(tr_busca_tramo_x_desde(l, 2, 1.0, 0, 0, &pos)); }).empty());
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(tr_busca_tramo_x_desde(l, 3, 1.0, 0, 0, &pos)); }).size(), 1u);
    EXPECT_TRUE(tr_busca_tramo_pto3D(l, 7.0, 0.1, 2.8, &pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_FALSE(tr_busca_tramo_pto3D(l, 7.0, 0.2, 2.8, &pos));
    arr_DestruirPunteros(l, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
}

TEST_F(TrGeo, PuntoDeSalidaYCarasContinuas)
{
    datos_t d;
    struct tr_tramo_t *a = tramo(d);
    double x, y, z;
    tr_salida_tramo(a, 2.0, 0.05, 2.7, 6.0, 0.05, 2.9, 0, 0, 0, 0, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.05);
    EXPECT_NEAR(z, 2.85, 1e-12);
    // the next span 0.80 deep, tops level: the top runs on, the bottom of
    // the first stands on the second's face
    d.xorg = 5;
    d.xext = 9;
    d.alto = 0.80;
    struct tr_tramo_t *b = tramo(d);
    EXPECT_TRUE(tr_mismo_nivel(a, b, CIERTO));
    EXPECT_FALSE(tr_mismo_nivel(a, b, FALSO));
    EXPECT_TRUE(tr_caras_continuas(a, b, CIERTO, CIERTO, 0.1));
    EXPECT_TRUE(tr_caras_continuas(a, b, FALSO, CIERTO, 0.1));
    EXPECT_FALSE(tr_caras_continuas(a, b, FALSO, FALSO, 0.1));
    // not parallel: never continuous
    const struct area ar[3] = {};
    struct tr_tramo_t *c = tr_crea_tramo(0, vig_TRAMO_0, "V", 5, 0, 3, 9, 2, 3, 0.30, 0.60, 0, 0, 0, 0, 0, 0,
                                         USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, ar, ar, ar, FALSO);
    EXPECT_FALSE(tr_caras_continuas(a, c, CIERTO, CIERTO, 0));
    EXPECT_DOUBLE_EQ(tr_longitud_en_intervalo(b, 4, 6), 1.0);
    EXPECT_DOUBLE_EQ(tr_longitud_en_intervalo(b, 10, 12), 0.0);
    double ye, ze;
    tr_punto_eje(c, 7, &ye, &ze, CIERTO);
    EXPECT_DOUBLE_EQ(ye, 1.0);
    tr_punto_eje(c, 12, &ye, &ze, FALSO);
    EXPECT_DOUBLE_EQ(ye, 2.0);
    tr_libera_tramo(a);
    tr_libera_tramo(b);
    tr_libera_tramo(c);
}

// A span of no length (its ends on one column face, a beam a few
// centimetres long beside a wall) has layers without room for a bar and
// reports nothing; one with length has its layer's band.
TEST_F(TrGeo, UnTramoSinLongitudTieneCapasSinHuecosYNoAvisa)
{
    struct caso_t {
        double xorg, xext;
        uint32_t huecos;
    } casos[] = {{5.40, 5.40, 0}, {5.25, 5.40, 1}};
    for (const caso_t &k : casos) {
        SCOPED_TRACE(k.xext - k.xorg);
        datos_t d;
        d.xorg = k.xorg, d.xext = k.xext;
        struct tr_tramo_t *t = tramo(d);
        struct capa *c = nullptr;
        const std::vector<std::string> avisos =
            prueba_informes([&] { c = tr_capa_huecos(t, 1, -0.554, -0.57, 0, 0.03, 0.03, 0.03, 0.025); });
        for (const std::string &a : avisos) ADD_FAILURE() << a;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(h_num_huecos_capa(c), k.huecos);
        h_libera_capa(c);
        tr_libera_tramo(t);
    }
}

}   // namespace
