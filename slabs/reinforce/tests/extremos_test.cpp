// Tests of the bar ends' hooks and of where group lines cut a law piece.
#include <gtest/gtest.h>

#include "agrupcor.h"
#include "lbextrem.h"

namespace {

TEST(Patilla, LongitudPorCanto)
{
    // 0.25: h/2 + 0.1 = 0.225 passes h - 0.06, so 0.19; 0.07: 0.01 is
    // short of 0.05 and h - 0.03 = 0.04 is what the depth holds.
    const double canto[] = {0.20, 0.25, 1.2, 0.10, 0.07, 0.035};
    const double patilla[] = {0.14, 0.19, 0.5, 0.05, 0.04, 0.01};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(lb_patilla(canto[i]), patilla[i], 1e-12) << canto[i];
}

TEST(CortesDeAgrupaciones, LineasQueCortanElTramo)
{
    lc_datos_malla_t m{};
    m.cos_alfa = 1, m.sen_alfa = 0, m.cos_beta = 0, m.sen_beta = 1;
    // bottom H groups: across at x = 2, parallel within cos 0.99, across at
    // x = 12 (past the piece), ending on the alignment at x = 5
    vs_agrupacion_t g[4] = {{2, 0, 2, 4, 0.5, 0.5, 0, NULL},
                            {0, 0.9, 9, 1.0, 0.5, 0.5, 0, NULL},
                            {12, 0, 12, 4, 0.5, 0.5, 0, NULL},
                            {5, 0, 5, 1, 0.5, 0.5, 0, NULL}};
    vs_agrupaciones_t a[4]{};
    a[0] = {4, g};
    agr_tramo_t t;
    lc_cortes_agrupaciones('H', 'I', 0, 1, 0, 10, a, &t, &m);
    ASSERT_EQ(t.corte.size(), 1u);
    EXPECT_EQ(t.corte[0].grupo, 0);
    EXPECT_DOUBLE_EQ(t.corte[0].abscisa, 2.0);
    EXPECT_DOUBLE_EQ(t.corte[0].ycorte, 1.0);
    // the top face's table is another
    lc_cortes_agrupaciones('H', 'S', 0, 1, 0, 10, a, &t, &m);
    EXPECT_TRUE(t.corte.empty());
}

}  // namespace
