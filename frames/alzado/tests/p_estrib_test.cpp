// Tests of the stirrup band: the dimension chains through the node axes,
// their rebuilding after the edits, the message for sets without shapes,
// the staircase of overlapping texts and the placement under the base
// height.  Where a test looks at the lines themselves it runs on the
// library's own group of dimension lines.
#include "p_estrib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "prueba_catalogos.h"
#include "prueba_estribos.h"
#include "prueba_informes.h"
#include "lincota.h"
#include "rectng.h"
#include "tramo.h"

namespace {

// The lines of the band's group, the library's own dimension lines.
size_t lineas_vivas(const estribos_t *e) { return (size_t)e->grupo_cotas->num_lineas; }
const linea_cota_t *linea(const estribos_t *e, uint32_t i) { return lcota_GetLinea(e->grupo_cotas, i); }

class BandaEstribos : public PruebaEstribos {};

TEST_F(BandaEstribos, ChainsThroughTheNodeAxesByTheTableOfZones)
{
    struct Zona {
        uint16_t viga;
        double a, b;
    };
    struct Caso {
        const char *caso;
        std::vector<Zona> zonas;
        std::vector<std::vector<double>> cadenas;   // of each zone, in sorted order
    } casos[] = {
        {"a zone on an axis adds the axis only", {{0, 0.0, 1.8}}, {{0, 1.8, 4}}},
        {"two zones across one axis share a chain",
         {{0, 2.2, 3.7}, {1, 0.3, 1.8}},
         {{0, 2.2, 3.7, 4, 4.3, 5.8, 8}, {0, 2.2, 3.7, 4, 4.3, 5.8, 8}}},
        {"across two axes: two chains",
         {{0, 2.2, 3.7}, {2, 0.3, 1.8}},
         {{0, 2.2, 3.7, 4}, {8, 8.3, 9.8, 12}}},
        {"a zone that ends where the next begins",
         {{0, 0.5, 2.0}, {0, 2.0, 3.5}},
         {{0, 0.5, 2, 3.5, 4}, {0, 0.5, 2, 3.5, 4}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const Zona &z : c.zonas) estribo(z.viga, z.a, z.b);
        crea();
        ASSERT_EQ(est_GetNumEstribos(e), c.zonas.size());
        for (uint32_t i = 0; i < c.zonas.size(); i++) EXPECT_EQ(cadena_de(i), c.cadenas[i]) << i;
        est_Destruir(e);
        e = nullptr;
        for (uint32_t i = 0; i < arr_GetNumElementos(p->estribos); i++) {
            vig_libera_estribo(arr_GetPuntero(p->estribos, i));
            arr_SetPuntero(p->estribos, i, NULL);
        }
        arr_Reducir(p->estribos, 0);
    }
}

TEST_F(BandaEstribos, AxisBetweenTwoAbscissae)
{
    crea();
    struct Caso {
        double a, b;
        int16_t n;
    } casos[] = {{1, 3, 0}, {3, 5, 1}, {3, 9, 2}, {4, 6, 1}, {12.5, 13, 0}, {-2, -1, 0}, {11, 13, 1}};
    for (const Caso &c : casos) {
        uint32_t eje = 99;
        EXPECT_EQ(est_EjeEntre(e, c.a, c.b, &eje), c.n) << c.a << " " << c.b;
    }
}

TEST_F(BandaEstribos, ZonesBeyondTheLastAxisBuildWithoutAnAssertion)
{
    // A cantilever: the band's axes are the two supports of span 0 and span 1
    // hangs past the last one.
    arr_Reducir(v, 2);
    estribo(1, 0.3, 1.8);
    estribo(1, 2.2, 3.7);
    const auto cajas = prueba_informes([&] { crea(); });
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_EQ(cadena_de(0), (std::vector<double>{4, 4.3, 5.8, 6.2, 7.7}));
    EXPECT_EQ(be_GetMarca(est_GetEstribo(e, 0)), be_GetMarca(est_GetEstribo(e, 1)));
}

TEST_F(BandaEstribos, SetsWithoutShapesGiveOneMessageAndChainsByZoneEnds)
{
    escribe_catalogo(unidad, "BRALDEN", "PORTICO", {{73, "G%u P%u T%u"}});
    opc.acotar_intervalo_estribos = 0;
    struct estribo *con = estribo(0, 0.2, 2.0);
    forma(con, 0.2);
    estribo(1, 0.3, 1.8);
    estribo(2, 0.3, 1.8);
    array_t *mensajes = arr_Crear(0, elem_CADENA, 0);
    crea(mensajes);
    ASSERT_EQ(arr_GetNumElementos(mensajes), 1u);
    EXPECT_STREQ(arr_GetCADENA(mensajes, 0), "G1 P2 T2");
    arr_Destruir(mensajes);
    // Held by zone ends while the band was built, the set with shapes too;
    // one axis between each two zones: one chain.
    const std::vector<double> cadena = {0, 0.2, 2, 4, 4.3, 5.8, 8, 8.3, 9.8, 12};
    EXPECT_EQ(cadena_de(0), cadena);
    EXPECT_EQ(cadena_de(2), cadena);
}

TEST_F(BandaEstribos, AfterASpacingChangeTheChainRunsThroughTheZoneEnds)
{
    opc.acotar_intervalo_estribos = 0;
    struct estribo *s = estribo(0, 0.2, 2.0);
    forma(s, 0.25);
    crea();
    const double primero = 0.25 + 0.04 * 4 / 9;   // the mean of the hoop's points
    std::vector<double> c = cadena_de(0);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(c[1], primero, 1e-6);
    EXPECT_NEAR(c[2], primero + 11 * 0.15, 1e-6);
    ASSERT_TRUE(est_CambiaSeparacion(e, be_GetId(est_GetEstribo(e, 0)), 0.2, 1, 2, 1, 1, 1));
    c = cadena_de(0);
    for (double x : c) EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(c, (std::vector<double>{0, 0.2, 2, 4}));
    EXPECT_FALSE(est_CambiaSeparacion(e, be_GetId(est_GetEstribo(e, 0)), 0.2, 1, 2, 1, 1, 1));
}

TEST_F(BandaEstribos, DeletingTheOnlyZoneOfAChainRemovesItsLine)
{
    estribo(0, 2.2, 3.7);
    estribo(2, 0.3, 1.8);
    p->tramo[2].calculado = CIERTO;
    crea();
    ASSERT_EQ(lineas_vivas(e), 2u);
    EXPECT_EQ(linea(e, 0)->lado, 0);   // texts under the chains
    est_BorraEstribo(e, be_GetId(est_GetEstribo(e, 1)));
    EXPECT_EQ(est_GetNumEstribos(e), 1u);
    EXPECT_EQ(arr_GetNumElementos(p->estribos), 1u);
    EXPECT_EQ(lineas_vivas(e), 1u);
    EXPECT_EQ(linea(e, 0)->cotas, (std::vector<double>{0, 2.2, 3.7, 4}));
    EXPECT_EQ(p->tramo[2].calculado, FALSO);
}

TEST_F(BandaEstribos, EditsRebuildOnlyTheTouchedChains)
{
    estribo(0, 0.2, 1.7);
    estribo(0, 1.7, 3.2);
    estribo(2, 0.3, 1.8);
    crea();
    ASSERT_EQ(lineas_vivas(e), 2u);
    const std::vector<double> otra = cadena_de(2);
    // The shared end moves to 2.0.
    est_MueveExtremo(e, be_GetId(est_GetEstribo(e, 0)), be_GetId(est_GetEstribo(e, 1)), 2.0);
    EXPECT_EQ(cadena_de(0), (std::vector<double>{0, 0.2, 2, 3.2, 4}));
    EXPECT_EQ(be_GetEstribo(est_GetEstribo(e, 0))->numEstribosIguales, 12);   // 1.8 at 0.15
    EXPECT_EQ(cadena_de(2), otra);
    EXPECT_EQ(lineas_vivas(e), 2u);
    // Split the second at 2.6: two zones, the old set gone from the frame.
    barraest_t *izq = NULL, *der = NULL;
    est_DivideEstribo(e, be_GetId(est_GetEstribo(e, 1)), 2.6, &izq, &der);
    ASSERT_NE(izq, nullptr);
    ASSERT_NE(der, nullptr);
    EXPECT_EQ(est_GetNumEstribos(e), 4u);
    EXPECT_EQ(arr_GetNumElementos(p->estribos), 4u);
    EXPECT_EQ(est_GetEstribo(e, 1), izq);
    EXPECT_EQ(est_GetEstribo(e, 2), der);
    EXPECT_EQ(cadena_de(1), (std::vector<double>{0, 0.2, 2, 2.6, 3.2, 4}));
    EXPECT_EQ(lineas_vivas(e), 2u);
    // A new zone in span 1 joins both chains across their axes.
    estribo(1, 0.5, 2.0);
    barraest_t *nuevo = be_Crear(e, arr_GetNumElementos(p->estribos) - 1);
    est_AnyadeEstribo(e, nuevo);
    EXPECT_EQ(est_GetEstribo(e, 3), nuevo);
    EXPECT_EQ(cadena_de(3), (std::vector<double>{0, 0.2, 2, 2.6, 3.2, 4, 4.5, 6, 8, 8.3, 9.8, 12}));
    EXPECT_EQ(lineas_vivas(e), 1u);
}

TEST_F(BandaEstribos, OverlappingTextsEndInAStaircaseUnderTheBase)
{
    opc.texto_s7 = {0.3, 0.24};   // words wider than the zones
    estribo(0, 0.0, 0.3);
    estribo(0, 0.3, 0.6);
    estribo(0, 0.6, 0.9);
    crea();
    ASSERT_EQ(est_GetNumEstribos(e), 3u);
    for (uint32_t i = 0; i + 1 < 3; i++) {
        const limites_t *a = be_GetLimites(est_GetEstribo(e, i), BE_LIMITES_TEXTOS);
        const limites_t *b = be_GetLimites(est_GetEstribo(e, i + 1), BE_LIMITES_TEXTOS);
        EXPECT_GT(b->ymin, a->ymin) << i;
        EXPECT_FALSE(be_SeSolapan(est_GetEstribo(e, i), est_GetEstribo(e, i + 1))) << i;
    }
    // The top of the texts and chains stands at the base height.
    EXPECT_NEAR(est_GetLimites(e, EST_LIMITES_TEXTOS)->ymax, 1.0, 1e-9);
    EXPECT_LT(est_GetY(e), 1.0);
    // Moving the band moves its base, its chains' height and its texts.
    const double y = est_GetY(e), ymin = est_GetLimites(e, EST_LIMITES_TODO)->ymin;
    est_Desplaza(e, -2.0);
    EXPECT_DOUBLE_EQ(est_GetY(e), y - 2.0);
    EXPECT_NEAR(est_GetLimites(e, EST_LIMITES_TEXTOS)->ymax, -1.0, 1e-9);
    EXPECT_NEAR(est_GetLimites(e, EST_LIMITES_TODO)->ymin, ymin - 2.0, 1e-9);
    EXPECT_FALSE(est_Coloca(e));   // placed already
}

TEST_F(BandaEstribos, ABandWithoutSetsStaysAtItsBase)
{
    crea();
    EXPECT_EQ(est_GetNumEstribos(e), 0u);
    EXPECT_DOUBLE_EQ(est_GetY(e), 1.0);
    EXPECT_FALSE(rec_Inicializado(est_GetLimites(e, EST_LIMITES_TODO)));
    const limites_t *l = (const limites_t *)1;
    EXPECT_EQ(prueba_informes([&] { l = est_GetLimites(e, 2); }).size(), 1u);
    EXPECT_EQ(l, nullptr);
}

}   // namespace
