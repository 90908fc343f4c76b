// Tests of the skin bars on the web's faces and of the flange bars: their
// levels, faces and counts, and the share of the flange bars.
#include "armpiel.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "armhueco.h"
#include "armtramo.h"
#include "barra.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

class ArmPiel : public PruebaCajas {};

// One span 0..5 of web 0.30 x 0.60 (flanges izq, der 0.10 deep at the
// top), no stirrups, covers 0.03, and its reinforcement record.
struct Tramo {
    array_t *tramos = arr_CrearPunteros(), *armados = NULL;
    explicit Tramo(double izq = 0, double der = 0)
    {
        const struct area a[3] = {};
        const double alto_ala = izq > 0 || der > 0 ? 0.10 : 0;
        arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_TRAMO_0, NULL, 0, 0, 3, 5, 0, 3, 0.30, 0.60, izq, der, alto_ala,
                                                 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, 5, 5, 0, 0,
                                                 a, a, a, FALSO));
        armados = arm_crea_armados_tramos(tramos, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, FALSO, 0.03, 0.03,
                                          0.03, 0.025, 0.02);
    }
    ~Tramo()
    {
        arr_DestruirPunteros(armados, arm_libera_tramo);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    }
    struct arm_tramo *arm() { return (struct arm_tramo *)arr_GetPuntero(armados, 0); }
};

struct arm_barra *barra(int32_t tipo, uint16_t n, double fi, int16_t posicion)
{
    struct barra_t *r = bar_crea(0, tipo, 0, 0, 0, n, 0.5, 4.5, fi, 2, 0, posicion, 0.30, 0, 0, 0.1, 0);
    struct arm_barra *b = arm_crea_barra(r);
    bar_libera(r);
    return b;
}

std::vector<std::pair<double, double>> centros(const struct arm_barra *b)
{
    std::vector<std::pair<double, double>> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(b->despl); i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(b->despl, i, &t, &z);
        v.push_back({t, z});
    }
    return v;
}

TEST_F(ArmPiel, BarrasDePielEnLasCarasDelAlma)
{
    // 0.30 left free by the layers: 3 bars of 12 mm a face at 0.10.
    struct caso_t {
        int16_t posicion;
        uint16_t numero;
        std::vector<std::pair<double, double>> centros;
    };
    const caso_t casos[] = {
        {0, 3, {{-0.114, -0.394}, {-0.114, -0.294}, {-0.114, -0.194}}},
        {1, 1, {{0.114, -0.294}}},
        {2, 2, {{-0.114, -0.369}, {0.114, -0.369}, {-0.114, -0.219}, {0.114, -0.219}}},
    };
    for (const caso_t &c : casos) {
        Tramo t;
        t.arm()->dz_sup = -0.15;
        t.arm()->dz_inf = -0.45;
        struct arm_barra *b = barra(BARRA_ALMA, c.numero, 0.012, c.posicion);
        EXPECT_FALSE(arm_coloca_piel(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02)) << c.posicion;
        EXPECT_EQ(b->numero, c.centros.size());
        EXPECT_EQ(b->por_poner, 0);
        ASSERT_EQ(arr_GetNumElementos(b->ind_capas), 1u);
        EXPECT_EQ(arr_GetUShort(b->barras_en_capas, 0), c.centros.size());
        const auto v = centros(b);
        ASSERT_EQ(v.size(), c.centros.size()) << c.posicion;
        for (size_t i = 0; i < v.size(); i++) {
            EXPECT_NEAR(v[i].first, c.centros[i].first, 1e-9) << c.posicion << " " << i;
            EXPECT_NEAR(v[i].second, c.centros[i].second, 1e-9) << c.posicion << " " << i;
        }
        arm_libera_barra(b);
    }
    // Too close: 0.30 / 12 = 0.025 < 0.006 + 0.02.
    Tramo t;
    t.arm()->dz_sup = -0.15;
    t.arm()->dz_inf = -0.45;
    struct arm_barra *b = barra(BARRA_ALMA, 12, 0.012, 0);
    EXPECT_TRUE(arm_coloca_piel(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02));
    EXPECT_EQ(arr_GetNumElementos(b->despl), 0u);
    arm_libera_barra(b);
}

TEST_F(ArmPiel, ReparteLasBarrasDeLasAlas)
{
    struct caso_t {
        uint16_t numero;
        double izq, der;
        bool hay;
        uint16_t ni, nd;
    };
    const caso_t casos[] = {
        {4, 0.45, 0.10, true, 1, 1},   // 2 + 1 + 2 = 5: one too many, from the left
        {7, 0.45, 0.10, true, 3, 2},   // two more: one to each side
        {5, 0.45, 0.10, true, 2, 1},
        {6, 0.45, 0.0, true, 4, 0},    // the surplus to the only flange
        {3, 0.45, 0.10, false, 0, 0},  // fewer than the corners and one a flange
        {4, 0.0, 0.0, false, 0, 0},    // no flanges
        {4, 0.65, 0.65, true, 1, 1},   // 3 + 3 + 2 = 8: half the excess from each
    };
    for (const caso_t &c : casos) {
        uint16_t ni = 9, nd = 9;
        EXPECT_EQ(arm_reparte_alas(c.numero, c.izq, c.der, &ni, &nd) != FALSO, c.hay) << c.numero << " " << c.izq;
        if (c.hay) {
            EXPECT_EQ(ni, c.ni) << c.numero << " " << c.izq;
            EXPECT_EQ(nd, c.nd) << c.numero << " " << c.izq;
        }
    }
}

TEST_F(ArmPiel, BarrasDeMontajeEnLasAlas)
{
    // Flanges 0.45 and 0.10 at the top: bars at the flange band's bottom
    // (-0.10 + 0.03 + 0.008), from each flange's outer limit inwards and one
    // at each corner of the web.
    struct caso_t {
        uint16_t numero;
        std::vector<double> dt;
    };
    for (const caso_t &c : {caso_t{4, {-0.562, -0.112, 0.112, 0.212}},
                            caso_t{7, {-0.562, -0.412, -0.262, -0.112, 0.112, 0.212, 0.162}}}) {
        Tramo t(0.45, 0.10);
        struct arm_barra *b = barra(BARRA_MONTAJE, c.numero, 0.016, vig_MONTAJE_ALAS);
        EXPECT_FALSE(arm_coloca_montaje_alas(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02)) << c.numero;
        const auto v = centros(b);
        ASSERT_EQ(v.size(), c.dt.size()) << c.numero;
        for (size_t i = 0; i < v.size(); i++) {
            EXPECT_NEAR(v[i].first, c.dt[i], 1e-9) << c.numero << " " << i;
            EXPECT_NEAR(v[i].second, -0.062, 1e-9) << c.numero << " " << i;
        }
        EXPECT_EQ(b->por_poner, 0);
        arm_libera_barra(b);
    }
    // A span without flanges takes none.
    Tramo t;
    struct arm_barra *b = barra(BARRA_MONTAJE, 4, 0.016, vig_MONTAJE_ALAS);
    EXPECT_TRUE(arm_coloca_montaje_alas(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02));
    arm_libera_barra(b);
}

}  // namespace
