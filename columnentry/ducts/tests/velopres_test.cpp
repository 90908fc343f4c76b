// Tests of the value axis of the duct path graphs.
#include "velopres.h"

#include <gtest/gtest.h>

namespace {

TEST(VeloPres, EjeDeValores)
{
    struct {
        double maximo, minimo;
        int n;
        int decimales;
        double paso;
    } casos[] = {
        {0.05, 0.0, 5, 3, 0.011},   // 0.01 a division, rounded up at 0.001
        {12.0, 2.0, 4, 1, 2.6},
        {0.9, 0.0, 3, 2, 0.31},
        {0.005, 0.0, 2, 4, 0.0026},
    };
    for (const auto &c : casos) {
        int d = 0;
        double p = 0;
        velopres_escala(c.maximo, c.minimo, c.n, &d, &p);
        EXPECT_EQ(d, c.decimales) << c.maximo;
        EXPECT_NEAR(p, c.paso, 1e-12) << c.maximo;
    }
}

TEST(VeloPres, RegistroEnSuOrden)
{
    double r[4];
    velopres_inic_registro(r, 1, 2, 3, 4);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 3);
}

}  // namespace
