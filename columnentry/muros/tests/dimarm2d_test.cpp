// Tie arrangements of a wall piece and the extra bars or legs of a failing
// node.
#include <gtest/gtest.h>

#include <cmath>

#include "critarm.h"
#include "dimarm2d.h"
#include "materiales_muros.h"
#include "tabrec.h"

namespace {

class Atado : public MaterialesMuros {
protected:
    uint16_t usables_[3] = {D8, D10, D12};
};

TEST_F(Atado, DisposicionesDeEstribos)
{
    struct caso {
        const char *por;
        double sepV_izq, sepV_der, q;
        BOOL hallada;
    };
    const caso casos[] = {
        {"sin cuantia", 0.20, 0.20, 0.0, CIERTO},
        {"cuantia moderada", 0.20, 0.20, 0.002, CIERTO},
        {"separaciones 0.15 y 0.20", 0.15, 0.20, 0.0001, FALSO},
        {"imposible", 0.20, 0.20, 1.0, FALSO},
    };
    for (const caso &c : casos) {
        const cara2d_t izq{D12, 0.20, D12, c.sepV_izq}, der{D12, 0.20, D12, c.sepV_der};
        uint16_t d = 99, r = 99;
        double sh = -1, sv = -1;
        const BOOL h = dimarm2d_ArmaduraTransversal(usables_, 3, serie(), serie(), ACERO_4200, ACERO_4200, &izq, &der,
                                                    c.q, 0.30, CRITARM_SIN_ANCHO, &d, &r, &sh, &sv);
        EXPECT_EQ(h, c.hallada) << c.por;
        if (h) {
            EXPECT_GE(armado2d_CuantiaTransversal(serie(), sv, sh, d, r), c.q) << c.por;
            EXPECT_GE(sh, 0.20 - 1e-9) << c.por;   // never below one bar pitch
            EXPECT_GE(sv, 0.20 - 1e-9) << c.por;
        }
        if (r != 99) EXPECT_LE(r, DIMARM2D_MAX_RAMAS) << c.por;
    }
}

TEST_F(Atado, RefuerzoDeUnNudo)
{
    uint16_t lista[2] = {D8, D12};
    tabla_armado_t t{};
    t.diametros = tab_diametros_t{0, 2, lista};
    uint16_t ind = 0;
    double sep = 0, inc = 0;
    // 50 % more than 12 mm at 0.20: 8 mm at 0.20 falls short, at 0.10 it does
    EXPECT_FALSE(dimarm2d_RefuerzoLongitudinal(1.5, serie(), &t, D12, 0.20, &ind, &sep, &inc));
    EXPECT_EQ(ind, D8);
    EXPECT_DOUBLE_EQ(sep, 0.10);
    EXPECT_NEAR(inc, 0.5 * M_PI * 0.012 * 0.012 / 4 / 0.20, 1e-12);
    // four times as much: nothing of the list reaches it
    EXPECT_TRUE(dimarm2d_RefuerzoLongitudinal(5.0, serie(), &t, D12, 0.20, &ind, &sep, &inc));
    EXPECT_EQ(ind, DIMARM2D_SIN_REFUERZO);
    EXPECT_DOUBLE_EQ(sep, -100.0);

    uint16_t ramas = 0;
    EXPECT_FALSE(dimarm2d_RefuerzoTransversal(1.5, serie(), usables_, 3, 2, D10, 0.4, 0.4, &ramas, &ind, &inc));
    EXPECT_EQ(ramas, 1);
    EXPECT_EQ(ind, D10);   // half of two 10 mm legs: one 10 mm leg (8 mm falls short)
    EXPECT_TRUE(dimarm2d_RefuerzoTransversal(1.5, serie(), usables_, 3, 3, D10, 0.4, 0.4, &ramas, &ind, &inc));
    EXPECT_TRUE(dimarm2d_RefuerzoTransversal(3.5, serie(), usables_, 3, 2, D12, 0.4, 0.4, &ramas, &ind, &inc));
}

}   // namespace
