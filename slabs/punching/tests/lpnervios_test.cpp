// The ribs' shear runs along a law stretch: an excess at one interior point
// runs between the two interpolated crossings, a run from the stretch's
// first point starts there, a point above Vu1 cannot be reinforced, broken
// abscissas refused; the bars of a 1.00 m run at 0.20; the bar choice
// lowering its spacing to 0.03 m and failing there; ribs of EHE-08 and ACI
// 318-19 worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lpaci.h"
#include "lpehe.h"
#include "lpnervios.h"

namespace {

std::vector<lp_punto_ley_t> ley(const std::vector<double> &exceso, double Vu1 = 1e9)
{
    std::vector<lp_punto_ley_t> p;
    for (size_t i = 0; i < exceso.size(); i++) p.push_back({(double)i, 50.0 + exceso[i], 50.0, Vu1});
    return p;
}

TEST(Nervios, TramosConSusCruces)
{
    struct Caso {
        const char *que;
        std::vector<double> exceso;
        std::vector<std::pair<double, double>> tramos;
    } casos[] = {
        {"one interior point above", {-10, -5, 5, -5, -10}, {{1.5, 2.5}}},
        {"from the first point", {5, 5, -15, -10}, {{0.0, 1.25}}},
        {"to the last point", {-10, -10, 10, 20}, {{1.5, 3.0}}},
        {"two runs", {5, -5, -5, 15, -5}, {{0.0, 0.5}, {2.25, 3.75}}},
        {"none above", {-1, 0, -1}, {}},
    };
    for (const Caso &cs : casos) {
        std::vector<lp_tramo_nervio_t> t;
        int malo = -1;
        ASSERT_TRUE(lp_tramos_nervio(ley(cs.exceso), &t, &malo)) << cs.que;
        ASSERT_EQ(t.size(), cs.tramos.size()) << cs.que;
        for (size_t i = 0; i < t.size(); i++) {
            EXPECT_NEAR(t[i].inicio, cs.tramos[i].first, 1e-12) << cs.que;
            EXPECT_NEAR(t[i].fin, cs.tramos[i].second, 1e-12) << cs.que;
            EXPECT_TRUE(t[i].armable) << cs.que;
        }
    }
    std::vector<lp_tramo_nervio_t> t;
    int malo = -1;
    ASSERT_TRUE(lp_tramos_nervio(ley({-10, 30, -10}, 70.0), &t, &malo));   // 80 kN over Vu1 70
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FALSE(t[0].armable);
    std::vector<lp_punto_ley_t> atras = ley({-10, 10, -10});
    atras[2].abscisa = 0.5;
    EXPECT_FALSE(lp_tramos_nervio(atras, &t, &malo));
    EXPECT_EQ(malo, 2);
}

TEST(Nervios, BarrasDeUnTramo)
{
    // 1.00 m at 0.20: floor(5 + 0.99) = 5 bars, centred, 0.10 inside the ends.
    std::vector<double> x = lp_barras_nervio(1.0, 2.0, 0.20, 0.0, 10.0);
    ASSERT_EQ(x.size(), 5u);
    for (int i = 0; i < 5; i++) EXPECT_NEAR(x[(size_t)i], 1.1 + 0.2 * i, 1e-12);
    // 0.05 m: one bar at the middle; a run against the stretch's end keeps
    // its bars inside it, the pitch closing up.
    x = lp_barras_nervio(1.0, 1.05, 0.20, 0.0, 10.0);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0], 1.025, 1e-12);
    x = lp_barras_nervio(0.0, 1.0, 0.20, 0.15, 10.0);
    ASSERT_EQ(x.size(), 5u);
    EXPECT_NEAR(x[0], 0.15, 1e-12);
    EXPECT_NEAR(x[4], 0.9, 1e-12);
}

TEST(Nervios, EleccionDeBarra)
{
    const lp_diametro_t tabla[] = {{3, 6}, {4, 8}};
    double s = 0;
    // 2.229e-4 m2/m at 0.15: 33.4 mm2, over 6 mm's 28.3: 8 mm.
    EXPECT_EQ(lp_elige_barra(2.229e-4, 0.15, tabla, 2, &s), 1);
    EXPECT_DOUBLE_EQ(s, 0.15);
    // 1.5e-3 m2/m: 60 mm2 at 0.04, 45 at 0.03: 8 mm at 0.03.
    EXPECT_EQ(lp_elige_barra(1.5e-3, 0.04, tabla, 2, &s), 1);
    EXPECT_DOUBLE_EQ(s, 0.03);
    // 2e-3 m2/m: 60 mm2 even at 0.03: none.
    EXPECT_EQ(lp_elige_barra(2e-3, 0.04, tabla, 2, &s), -1);
    EXPECT_EQ(lp_elige_barra(1e-5, 0.15, tabla, 0, &s), -1);   // a table without diameters
}

TEST(Nervios, NerviosPorLaEheYPorAci)
{
    // A rib of 0.12 x d 0.25, rho 1 %, fck 25, V = 40 kN.
    // EHE-08 44.2.3.2.2: xi = 1 + sqrt(200 / 250) = 1.8944, 0.12 x 1.8944 x
    // 25^(1/3) = 0.66472 N/mm2 (over the minimum 0.05 x 1.8944^1.5 x 5 =
    // 0.65186): Vcu = 0.66472 x 0.12 x 0.25 x 1000 = 19.942 kN, undoubled;
    // A / s = (40 - 19.942) / (0.9 x 0.25 x 400e3) = 2.2287e-4 m2/m; Vu1 =
    // 0.3 x 16.667 x 0.12 x 0.25 x 1000 = 150 kN, 40 <= 2/3 Vu1: s <= 0.60 d = 0.15.
    const double vcu = ehe_cortante_nervio(0.25, 0.01, 25, 0.12);
    EXPECT_NEAR(vcu, 19.942, 0.005 * 19.942);
    EXPECT_LE(vcu, 19.942 * (1 + 1e-4));
    EXPECT_NEAR(lp_area_nervio(LP_FAMILIA_EHE, 40, vcu, 0.25, 500, 1), (40 - vcu) / 90000.0, 1e-12);
    EXPECT_NEAR(ehe_separacion_nervio(0.25, 40, ehe_cortante_maximo_nervio(25 / 1.5, 0.12, 0.25)), 0.15, 1e-12);
    // ACI 318-19 22.5.5.1 (a): Vc = 0.17 x 5 x 0.12 x 0.25 x 1000 = 25.5 kN;
    // 22.5.8.5.3: Av / s = (40 / 0.75 - 25.5) / (420e3 x 0.25) = 2.6508e-4
    // m2/m (fyt 500 capped); Vs 27.8 <= 0.33 x 5 x 0.12 x 0.25 x 1000 = 49.5:
    // s <= d / 2 = 0.125.
    const double vc = aci_cortante_nervio(25, 0.12, 0.25);
    EXPECT_NEAR(vc, 25.5, 1e-9);
    EXPECT_NEAR(lp_area_nervio(LP_FAMILIA_ACI, 40, vc, 0.25, 500, 0.75), (40 / 0.75 - 25.5) / 105000.0, 1e-12);
    EXPECT_NEAR(aci_separacion_nervio(0.25, 40 / 0.75 - 25.5, 25, 0.12), 0.125, 1e-12);
    EXPECT_EQ(lp_area_nervio(LP_FAMILIA_EHE, 15, vcu, 0.25, 500, 1), 0.0);   // the concrete carries it
}

TEST(Nervios, ClaseDeCortanteYCodigo5)
{
    struct {
        int norma;
        char malla, losa;
        double dx, dy, bx, by;
        int flag;
    } casos[] = {
        {1, 'R', 'R', 0.8, 0.8, 0.12, 0.12, 0},
        {4, 'R', 'R', 0.1, 0.1, 0.12, 0.12, 0},
        {5, 'R', 'R', 0.2, 0.2, 0.12, 0.12, 1},    // 0.6 - 0.12 = 0.48 both ways
        {5, 'R', 'R', 0.2, 0.25, 0.12, 0.12, 0},   // 0.75 - 0.12 along one
        {6, 'R', 'R', 0.8, 0.8, 0.12, 0.12, 1},
        {7, 'R', 'R', 0.8, 0.8, 0.12, 0.12, 1},
        {1, 'L', 'R', 0.8, 0.8, 0.12, 0.12, -1},   // not a waffle mesh
        {1, 'R', 'L', 0.8, 0.8, 0.12, 0.12, -1},   // not a waffle slab
        {8, 'R', 'R', 0.8, 0.8, 0.12, 0.12, -1},   // no such code
    };
    for (auto &c : casos) EXPECT_EQ(lp_flag_reticular(c.norma, c.malla, c.losa, c.dx, c.dy, c.bx, c.by), c.flag) << c.norma;
}

}   // namespace
