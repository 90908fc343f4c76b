// Tests of the reinforcement records of the spans: the layers of each
// zone and the free region of a bar over several spans.
#include "armtramo.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "barra.h"
#include "hueco.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

// Builds rows of one or three spans with their bars, derives one reinforcement record per span and
// compares layer bands, gaps and free regions with values worked out by hand. Each case fills its
// own Tramos, so no layer or gap carries over from another. The order matters: spans and bars go
// in first, crea turns them into records, and only then can arm be read. The first test looks
// inside a single record; the second asks for the region shared by several of them.
class ArmTramo : public PruebaCajas {};

// Owns the span list, both bar lists and the records made from them. The destructor accepts a
// fixture on which crea was never called, since armados is then still NULL.
struct Tramos {
    array_t *tramos = arr_CrearPunteros(), *positivos = arr_CrearPunteros(), *negativos = arr_CrearPunteros();
    array_t *armados = NULL;
    ~Tramos()
    {
        if (armados != NULL) arr_DestruirPunteros(armados, arm_libera_tramo);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(positivos, bar_libera);
        arr_DestruirPunteros(negativos, bar_libera);
    }
    // A span of 4 m, web ancho x alto, its end ze above its origin's level 3.
    void tramo(double ancho, double alto, double ze = 0)
    {
        // The index is the number of spans already added, so spans join end to end: the third runs
        // from 8 to 12 m. Each starts again at level 3, so ze tilts only its own span.
        const uint16_t i = (uint16_t)arr_GetNumElementos(tramos);
        const struct area a[3] = {};
        arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, 4.0 * i, 0, 3.0, 4.0 * (i + 1), 0, 3.0 + ze,
                                                 ancho, alto, 0, 0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03,
                                                 0.03, 0.03, 4, 4, 0, 0, a, a, a, FALSO));
    }
    // The bar starts 0.5 m inside span org and stops 0.5 m before the end of span ext: spans 0 to
    // 2 give 0.5 to 11.5. Its number is its position in its own list.
    void barra(array_t *lista, int32_t tipo, uint16_t prin, uint16_t org, uint16_t ext, double d)
    {
        arr_AnyadirPuntero(lista, bar_crea((int16_t)arr_GetNumElementos(lista), tipo, prin, org, ext, 2, 4.0 * org + 0.5,
                                           4.0 * (ext + 1) - 0.5, d, 3, 0, 1, PORT_INFINITO, 0, 0, 0.1, 0));
    }
    // Call once per fixture, after the last span and bar: a second call would overwrite armados
    // and leak the first records.
    void crea(BOOL cimentacion = FALSO)
    {
        armados = arm_crea_armados_tramos(tramos, NULL, NULL, NULL, NULL, positivos, NULL, NULL, negativos,
                                          cimentacion, 0.03, 0.03, 0.03, 0.025, 0.025);
    }
    const struct arm_tramo *arm(uint32_t i) const { return (const struct arm_tramo *)arr_GetPuntero(armados, i); }
};

// Appends to v without clearing it, as pairs of lower and upper level in the order of the layers.
void bandas(const array_t *capas, std::vector<std::pair<double, double>> *v)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(capas); i++) {
        double a = 0, b = 0;
        h_banda_capa((const struct capa *)arr_GetPuntero(capas, i), &a, &b);
        v->push_back({a, b});
    }
}

TEST_F(ArmTramo, CapasDeCadaZonaHastaMedioCanto)
{
    struct caso_t {
        const char *nombre;
        double alto;
        bool negativos;
        BOOL cimentacion;
        size_t arriba, abajo;
    };
    // The counts agree with whole pitches of bar plus 0.025 in half the depth less the cover. At
    // 0.60 that is 0.30 - 0.03 = 0.27: 0.27 / 0.050 gives 5 layers of 25 mm and 0.27 / 0.041 gives
    // 6 of 16 mm. At 0.12 only 0.03 is left, less than a pitch, yet each zone with bars must still
    // get one layer.
    const caso_t casos[] = {
        {"0.60 con las dos caras", 0.60, true, FALSO, 5, 6},
        {"sin negativos no hay capas arriba", 0.60, false, FALSO, 0, 6},
        {"canto pequeno: una capa por zona", 0.12, true, FALSO, 1, 1},
        {"cimentacion: los positivos arriba", 0.60, false, CIERTO, 6, 0},
    };
    for (const caso_t &c : casos) {
        Tramos t;
        t.tramo(0.30, c.alto);
        t.barra(t.positivos, BARRA_POS, 0, 0, 0, 0.016);
        if (c.negativos) t.barra(t.negativos, BARRA_NEG, 0, 0, 0, 0.025);
        t.crea(c.cimentacion);
        ASSERT_EQ(arr_GetNumElementos(t.armados), 1u);
        const struct arm_tramo *a = t.arm(0);
        std::vector<std::pair<double, double>> arriba, abajo;
        bandas(a->capas[arm_ZONA_SUPERIOR], &arriba);
        bandas(a->capas[arm_ZONA_INFERIOR], &abajo);
        EXPECT_EQ(arriba.size(), c.arriba) << c.nombre;
        EXPECT_EQ(abajo.size(), c.abajo) << c.nombre;
        EXPECT_NEAR(a->dz_sup, -0.03, 1e-12);
        EXPECT_NEAR(a->dz_inf, -c.alto + 0.03, 1e-12);
        // The foundation case also has top layers, but of 16 mm bars, so these 25 mm levels hold
        // only with negatives.
        if (c.negativos && !arriba.empty()) {
            // 25 mm high from the band's top, each 25 mm + 25 mm below the one before.
            EXPECT_NEAR(arriba[0].second, -0.03, 1e-12) << c.nombre;
            EXPECT_NEAR(arriba[0].first, -0.055, 1e-12) << c.nombre;
            if (arriba.size() > 1) {
                EXPECT_NEAR(arriba[1].second, -0.08, 1e-12) << c.nombre;
            }
        }
        if (!c.cimentacion && !abajo.empty()) {
            EXPECT_NEAR(abajo[0].first, -c.alto + 0.03, 1e-12) << c.nombre;
            EXPECT_NEAR(abajo[0].second, -c.alto + 0.046, 1e-12) << c.nombre;
        }
        // Each layer has one gap over the whole frame, the web inside the covers.
        const array_t *capas = a->capas[c.cimentacion ? arm_ZONA_SUPERIOR : arm_ZONA_INFERIOR];
        ASSERT_GT(arr_GetNumElementos(capas), 0u);
        const struct capa *k = (const struct capa *)arr_GetPuntero(capas, 0);
        ASSERT_EQ(h_num_huecos_capa(k), 1u);
        const struct hueco *h = (const struct hueco *)arr_GetPuntero(h_huecos_capa(k), 0);
        // Half the web less the side cover: 0.15 - 0.03 = 0.12.
        EXPECT_NEAR(h->dt_izq, -0.12, 1e-12);
        EXPECT_NEAR(h->dt_der, 0.12, 1e-12);
        EXPECT_EQ(h_posicion_hueco(h), h_POS_EXTREMOS);
        // The zone's bars: those placed from this span.
        EXPECT_EQ(arr_GetNumElementos(a->barras_zona[c.cimentacion ? arm_ZONA_SUPERIOR : arm_ZONA_INFERIOR]), 1u);
        double lo = 0, hi = 0;
        arm_diametros_tipo(a, BARRA_NEG, &lo, &hi);
        // With no bar of the type, the largest diameter must come back as 0.
        EXPECT_NEAR(hi, c.negativos ? 0.025 : 0, 1e-12);
    }
}

TEST_F(ArmTramo, RegionLibreDeUnaBarraSobreVariosTramos)
{
    struct caso_t {
        const char *nombre;
        double ancho1, ze1;
        bool hay;
        double izq, der;
    };
    // The narrowest web governs: 0.25 / 2 - 0.03 = 0.095, against 0.40 / 2 - 0.03 = 0.17 when all
    // are equal. In the last case the middle span rises 0.2 in 4 m between two level ones.
    const caso_t casos[] = {
        {"el tramo central mas estrecho", 0.25, 0, true, -0.095, 0.095},
        {"todos iguales", 0.40, 0, true, -0.17, 0.17},
        {"cambio de pendiente: region vacia", 0.40, 0.2, false, 0, 0},
    };
    for (const caso_t &c : casos) {
        Tramos t;
        t.tramo(0.40, 0.60);
        t.tramo(c.ancho1, 0.60, c.ze1);
        t.tramo(0.40, 0.60);
        t.barra(t.positivos, BARRA_POS, 0, 0, 2, 0.016);
        t.crea();
        // Starts as a valid rectangle, so the uninitialised state expected in the empty case has
        // to come from the call itself.
        struct limites_t *r = rec_Crea(0, 0, 1, 1);
        EXPECT_EQ(arm_limites_barra(t.armados, 0, 0, 2, FALSO, 0.03, 0.03, 0.03, r), c.hay) << c.nombre;
        if (c.hay) {
            double ox = 0, oy = 0, ex = 0, ey = 0;
            rec_GetLimites(r, &ox, &oy, &ex, &ey);
            EXPECT_NEAR(ox, c.izq, 1e-9) << c.nombre;
            EXPECT_NEAR(ex, c.der, 1e-9) << c.nombre;
            EXPECT_NEAR(oy, -0.57, 1e-9) << c.nombre;
        } else {
            EXPECT_FALSE(rec_Inicializado(r)) << c.nombre;
        }
        // A bar in one span: the gaps of its zone there.
        EXPECT_TRUE(arm_limites_barra(t.armados, 2, 2, 2, FALSO, 0.03, 0.03, 0.03, r));
        // No gaps in the top zone of any span.
        EXPECT_FALSE(arm_limites_barra(t.armados, 0, 0, 2, CIERTO, 0.03, 0.03, 0.03, r));
        rec_Libera(r);
    }
}

}  // namespace
