// Tests of the steel stress-strain law and the strain limits.
#include <gtest/gtest.h>

#include <cmath>

#include "acero.h"
#include "datmater.h"
#include "prueba_informes.h"

namespace {

// The yield strain is FYD / ES = 4347.8 / 2100000, about 0.00207, so the strain 0.001 used below
// is elastic and 0.01 lies well past yield.
const double ES = 2100000., FYD = 4347.8;

// Holds the modular ratio 15 and the concrete modulus 270000 fixed. They count under formato 2,
// where the stress is 15 x 270000 x e: -0.001 gives -4050.
double sigma(int norma, int tipo, double e, int formato = 1)
{
    return acero_tension_deformacion(norma, ES, formato, 15., 270000., FYD, tipo, e);
}

class LeyAcero : public PruebaRegistro {};

TEST_F(LeyAcero, Ejemplos)
{
    EXPECT_DOUBLE_EQ(sigma(1, DN, -0.001, 2), -4050.);
    EXPECT_DOUBLE_EQ(sigma(1, DN, -0.1, 2), -405000.);   // no limit
    EXPECT_DOUBLE_EQ(sigma(1, DN, 0.001), 2100.);
    // Past yield the law adds the strain itself to fyd, 4347.8 + 0.01, which keeps the stress
    // strictly growing at a negligible slope.
    EXPECT_NEAR(sigma(1, DN, 0.01), 4347.81, 1e-9);
    EXPECT_NEAR(sigma(1, DN, -0.01), -4347.81, 1e-9);
    EXPECT_DOUBLE_EQ(sigma(1, EF, 0.7 * FYD / ES), 0.7 * FYD);
    // The curved law ends at FYD / ES + 0.002, so an offset of 0.0021 lands just inside the last
    // branch, where the stress is FYD + e.
    double e = FYD / ES + 0.0021;
    EXPECT_DOUBLE_EQ(sigma(5, EF, e), FYD + e);
    // A bolt gives no stress for a non-negative strain and answers the strain itself; a negative
    // strain follows the elastic line, -0.001 x 2100000 = -2100.
    EXPECT_DOUBLE_EQ(acero_tension_perno(1, ES, 1, 15., 270000., FYD, DN, 0.002), 0.002);
    EXPECT_DOUBLE_EQ(acero_tension_perno(1, ES, 1, 15., 270000., FYD, DN, -0.001), -2100.);
    EXPECT_TRUE(registro().empty());
}

// Every code and kind: continuous at 0.7 fyd and at fyd / Es + 0.002,
// never decreasing, odd, and never above fyd before the last branch.
TEST_F(LeyAcero, ContinuaMonotonaEImpar)
{
    for (int norma = 1; norma <= 7; norma++)
        for (int tipo : {DN, EF}) {
            if (tipo == EF && norma > 5) continue;   // the curved law is of codes 1 to 5
            double e07 = 0.7 * FYD / ES, elim = FYD / ES + 0.002;
            EXPECT_NEAR(sigma(norma, tipo, e07 * (1 + 1e-9)), sigma(norma, tipo, e07), 1e-3) << norma << tipo;
            if (tipo == EF) {
                EXPECT_NEAR(sigma(norma, tipo, elim * (1 - 1e-9)), FYD, 0.01) << norma;
                // Crossing the limit adds elim, about 0.0041, to the stress. The tolerance of 0.01
                // is wide enough for that step and would still show a larger jump.
                EXPECT_NEAR(sigma(norma, tipo, elim * (1 + 1e-9)), FYD + elim, 0.01) << norma;
            }
            double previo = -1e300;
            // The sweep runs from -0.015 to 0.015 in steps of 0.00005, so it crosses both yield
            // points and both ends of the curved branch.
            for (int i = -300; i <= 300; i++) {
                double e = i * 0.00005;
                double s = sigma(norma, tipo, e);
                EXPECT_GE(s, previo - 1e-9) << norma << tipo << e;
                EXPECT_DOUBLE_EQ(sigma(norma, tipo, -e), -s);
                if (std::fabs(e) <= elim) {
                    // The extra fabs(e) allows for the DN law, which is already at fyd + e between
                    // yield and elim.
                    EXPECT_LE(std::fabs(s), FYD * (1 + 1e-12) + std::fabs(e)) << norma << e;
                }
                previo = s;
            }
        }
    // The curved law of codes 1 to 4 stays at or below fyd: 0.01 is past it.
    EXPECT_LE(sigma(2, EF, 0.0039), FYD);
    EXPECT_NEAR(sigma(2, EF, 0.01), FYD + 0.01, 1e-9);
    EXPECT_TRUE(registro().empty());
}

TEST_F(LeyAcero, Limites)
{
    const struct {
        int norma;
        double max, centrada, barras;
    } casos[] = {{1, 0.0035, 0.002, -0.01}, {3, 0.0035, 0.002, -0.005}, {5, 0.0035, 0.002, -0.01},
                 {6, 0.003, 0.003, -0.01}, {7, 0.003, 0.003, -0.01}};
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(dimhorm_deform_max_hormigon(c.norma), c.max);
        EXPECT_DOUBLE_EQ(dimhorm_deform_compresion_centrada(c.norma), c.centrada);
        EXPECT_DOUBLE_EQ(dimhorm_deform_min_barras(c.norma), c.barras);
    }
    prueba_omite(1);
    // Code 8 is past the codes in the table: the answer is a strain of 0 with one report naming
    // the source.
    EXPECT_DOUBLE_EQ(dimhorm_deform_max_hormigon(8), 0.);
    EXPECT_EQ(prueba_cuenta_informes(registro(), "", "dimhorm.c (DATMATER)"), 1);
}

}  // namespace
