// Tests of the fixed-size matrix services by their callers' names: inverse
// times the matrix gives the identity, the product, and a singular matrix
// reported and left as it was.
#include <gtest/gtest.h>

#include "prueba_informes.h"
#include "vmatrfij.h"

namespace {

class MatricesFijas : public PruebaRegistro {};

TEST_F(MatricesFijas, InversasYProductos)
{
    const double a[3][3] = {{4, 1, 2}, {0, 3, 1}, {1, 0, 5}};
    double inv[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) inv[i][j] = a[i][j];
    vmatr_invierte_3x3(inv);
    for (int j = 0; j < 3; j++) {
        double col[3] = {inv[0][j], inv[1][j], inv[2][j]}, r[3];
        vmatr_producto_3x3(a, col, r);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(r[i], i == j ? 1. : 0., 1e-14);
    }
    double b[2][2] = {{2, 1}, {1, 3}}, v[2] = {1, 2}, r[2];
    vmatr_producto_2x2(b, v, r);
    EXPECT_DOUBLE_EQ(r[0], 4.);
    EXPECT_DOUBLE_EQ(r[1], 7.);
    vmatr_invierte_2x2(b);
    EXPECT_DOUBLE_EQ(b[0][0], 0.6);
    EXPECT_DOUBLE_EQ(b[0][1], -0.2);
    EXPECT_TRUE(registro().empty());
}

TEST_F(MatricesFijas, SingularSeInforma)
{
    double s[2][2] = {{1, 2}, {2, 4}};
    ignora_informes(1);
    vmatr_invierte_2x2(s);
    EXPECT_EQ(informes("d != 0."), 1);
    EXPECT_DOUBLE_EQ(s[1][1], 4.);
}

}  // namespace
