// The code's slab minimum as the installed materials files give it for each
// steel and concrete: EHE-08 table 42.3.5 (slabs: B 400 0.0020, B 500
// 0.0018), ACI 318-19 8.6.1.1 and ACI 318-05 7.12.2.1 (Grade 420 0.0018,
// below it 0.0020); and every code sets one for each compatible pair.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_materiales.h"
#include "prueba_rutas.h"
#include "reparto.h"
#include "tabrec.h"
#include "velkconf.h"

namespace {

class MinimoNorma : public PruebaMateriales {};

TEST_F(MinimoNorma, CuantiaDeLosasPorAceroDeCadaNorma)
{
    struct caso {
        int norma;
        const char *acero;
        double cuantia;
    };
    const caso casos[] = {
        {1, "B 400 S", 0.0020}, {1, "B 500 S", 0.0018}, {1, "B 500 T", 0.0018},
        {6, "Grado 280", 0.0020}, {6, "Grado 420", 0.0018},
        {7, "A440-280H", 0.0020}, {7, "A630-420H", 0.0018},
    };
    for (const caso &c : casos) {
        dmater_lee_datmater(c.norma, 1);
        ASSERT_EQ(DatMater.normaHorm, c.norma);
        int a = 0;
        while (a < DatMater.numAceros && std::string(DatMater.acero[a].nombre) != c.acero) a++;
        ASSERT_LT(a, DatMater.numAceros) << c.acero;
        for (int h = 0; h < DatMater.numHorms; h++)
            EXPECT_DOUBLE_EQ(cuantia_norma_losa(a, a, h), c.cuantia) << c.norma << " " << c.acero << " " << h;
    }
    // Two steels: the larger ratio; out of range: none.
    dmater_lee_datmater(1, 1);
    EXPECT_DOUBLE_EQ(cuantia_norma_losa(0, 1, 0), 0.0020);
    EXPECT_DOUBLE_EQ(cuantia_norma_losa(1, 0, 0), 0.0020);
    EXPECT_EQ(cuantia_norma_losa(DatMater.numAceros, DatMater.numAceros, 0), 0.0);
    EXPECT_EQ(cuantia_norma_losa(0, 0, DatMater.numHorms), 0.0);
    // Every code gives each compatible pair a slab minimum.
    for (int n = 1; n <= 7; n++) {
        dmater_lee_datmater(n, 1);
        ASSERT_EQ(DatMater.normaHorm, n);
        for (int a = 0; a < DatMater.numAceros; a++)
            for (int h = 0; h < DatMater.numHorms; h++)
                if (DatMater.mat_acero[a].hormigon[h].compatibilidad) {
                    EXPECT_GE(cuantia_norma_losa(a, a, h), 0.0012) << n << " " << a << " " << h;
                }
    }
}

// A face's base quantity through its table's diameter series, EHE-08's
// ("6", "8", "10", "12", ...): index 3 = 12 mm every 200 mm: 5 bars x pi x
// 0.006^2 m2 = 5.6549 cm2/m.
TEST_F(MinimoNorma, CuantiaBaseDeUnaCara)
{
    dmater_lee_datmater(1, 1);
    ASSERT_EQ(DatMater.normaHorm, 1);
    ASSERT_STREQ(DatMater.serie[0].diam[3].nombre, "12");
    uint16_t lista[2] = {1, 3};
    tabla_armado_t t{};
    t.diametros = tab_diametros_t{0, 2, lista};
    double q = -1;
    vs_par_base_t b{200, 3};
    ASSERT_TRUE(cuantia_base_losa(&b, &t, &q)) << rp_motivo();
    EXPECT_NEAR(q, 5 * M_PI * 0.006 * 0.006 * 10000.0, 1e-6);
    b = vs_par_base_t{150, 1};   // 8 mm every 150 mm
    ASSERT_TRUE(cuantia_base_losa(&b, &t, &q));
    EXPECT_NEAR(q, 1000.0 / 150 * M_PI * 0.004 * 0.004 * 10000.0, 1e-6);
    b = vs_par_base_t{0, 0};   // no base
    ASSERT_TRUE(cuantia_base_losa(&b, &t, &q));
    EXPECT_EQ(q, 0.0);
    b = vs_par_base_t{200, 99};   // past the series
    EXPECT_FALSE(cuantia_base_losa(&b, &t, &q));
    EXPECT_EQ(q, 0.0);
}

// The base quantity and its raise on a table of 12 mm (index 3) and 16 mm
// (index 5) entries: a = pi/4 x d^2 a bar, 1000 / cada bars a metre.
TEST_F(MinimoNorma, ArmaduraBaseYSuAumento)
{
    dmater_lee_datmater(1, 1);
    ASSERT_STREQ(DatMater.serie[0].diam[5].nombre, "16");
    uint16_t lista[2] = {3, 5};
    tab_ent_losas_t e[4] = {
        {{200, 3}, {0, 0}, 0.15, 0.30},     // 12/200: 5.6549
        {{200, 3}, {200, 3}, 0.15, 0.30},   // 12/200 + 12/200: 11.3097
        {{150, 5}, {0, 0}, 0.15, 0.30},     // 16/150: 13.4041
        {{100, 5}, {0, 0}, 0.31, 0.50},     // another depth
    };
    tabla_armado_t t{};
    t.diametros = tab_diametros_t{0, 2, lista};
    t.numEntradas = 4, t.lista.losas = e;
    const double a12 = M_PI * 0.006 * 0.006 * 10000.0, a16 = M_PI * 0.008 * 0.008 * 10000.0;
    double q = -1;
    vs_par_base_t b{200, 3};
    ASSERT_TRUE(armado_base_cuantia(&b, 0.25, &t, &q)) << rp_motivo();
    EXPECT_NEAR(q, 2 * 5 * a12, 1e-6);   // the largest of the entries on this base
    ASSERT_TRUE(armado_base_cuantia(&b, 0.30005, &t, &q));   // within 0.0001
    EXPECT_FALSE(armado_base_cuantia(&b, 0.3002, &t, &q));
    b = vs_par_base_t{150, 3};
    EXPECT_FALSE(armado_base_cuantia(&b, 0.25, &t, &q));   // no such base in the table
    // A maximum of 12: the first entry past it with spacing <= 200 and
    // diameter >= 12 is 16/150 (13.40).
    b = vs_par_base_t{200, 3};
    ASSERT_TRUE(armado_base_aumenta(&b, 0.25, 12.0, &t)) << rp_motivo();
    EXPECT_EQ(b.cada, 150);
    EXPECT_EQ(b.indfi, 5);
    EXPECT_NEAR(1000.0 / 150 * a16, 13.4041, 1e-4);
    // 11: the 12/200 + 12/200 entry (11.31) comes first
    b = vs_par_base_t{200, 3};
    ASSERT_TRUE(armado_base_aumenta(&b, 0.25, 11.0, &t));
    EXPECT_EQ(b.cada, 200);
    EXPECT_EQ(b.indfi, 3);
    // a base of 16/150 does not go back to 12 mm; 14 is past every entry
    b = vs_par_base_t{150, 5};
    EXPECT_FALSE(armado_base_aumenta(&b, 0.25, 14.0, &t));
    EXPECT_EQ(b.cada, 150);
    // no base: any spacing
    b = vs_par_base_t{0, 0};
    ASSERT_TRUE(armado_base_aumenta(&b, 0.25, 1.0, &t));
    EXPECT_EQ(b.cada, 200);
    // another depth takes its own entries
    b = vs_par_base_t{0, 0};
    ASSERT_TRUE(armado_base_aumenta(&b, 0.40, 1.0, &t));
    EXPECT_EQ(b.cada, 100);
}

}  // namespace
