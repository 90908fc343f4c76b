// The ribs of a waffle slab along an alignment law written by the
// reinforcement step's writer and read back by the slab library: one rib's
// concrete shear, its strut and its stirrups by EHE-08 44.2.3.2.1 and
// 44.2.3.2.2, by ACI 318-19 22.5, by CIRSOC 201-1982 and by NBR 6118
// worked by hand; a run over the strut written with index 255;
// the points of another slab and inserted points left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "leyfich.h"
#include "losaley.h"
#include "lpreticular.h"
#include "lptramos.h"

namespace {

const double KN = 9.80665;   // kN a tonne

// A law of one piece along a horizontal alignment at y = 3.0, points every
// 0.50 m from x = 0, written and read back.
struct Ley {
    lc_ley_t leida{};
    Ley(const std::vector<double> &t, const std::vector<uint16_t> &losa, const std::vector<uint8_t> &aux,
        float cuanNeg)
    {
        std::vector<lc_punto_ley_t> p(t.size());
        for (size_t i = 0; i < t.size(); i++) {
            p[i] = lc_punto_ley_t{};
            p[i].abscisa = (int32_t)(50 * i);
            p[i].cortanteAbs = (float)t[i];
            p[i].cuanNeg = cuanNeg;
            p[i].cuanPos = 1.0f;
            p[i].losa = losa[i];
            p[i].auxiliar = aux[i];
            p[i].IniContFin = 'C';
        }
        lc_trozo_t trozo{0.0, 3.0, 33, 33, 0, (uint16_t)p.size(), p.data()};
        lc_ley_t ley{1, &trozo};
        FILE *f = std::tmpfile();
        uint32_t pos[1] = {LC_SIN_POSICION};
        EXPECT_EQ(ley_graba(0, &ley, f, pos, 0, 0), LF_BIEN);
        fflush(f);
        fseek(f, 0, SEEK_END);
        lc_fichero_ls_t fichero{f, (char *)"LS.ley", (uint32_t)ftell(f)};
        EXPECT_TRUE(lc_lee_ley(&leida, &fichero, pos[0]));
        fclose(f);
    }
    ~Ley() { lc_libera_ley(&leida); }
};

lc_datos_malla_t malla()
{
    lc_datos_malla_t m{};
    m.numAlinsHorz = 1, m.numAlinsVert = 1;
    m.cos_alfa = 1.0, m.sen_alfa = 0.0, m.cos_beta = 0.0, m.sen_beta = 1.0;
    m.Reti_o_Losa = 'R';
    return m;
}

// Rib 0.12 m wide, d 0.30 m; fck 25, fcd 25/1.5, fyd 500/1.15 (capped at
// 400 N/mm2); stirrups of 6, 8 and 10 mm.
const lp_diametro_t DIAMETROS[] = {{1, 6.0}, {2, 8.0}, {3, 10.0}};
lp_nervio_t nervio() { return {LP_FAMILIA_EHE, 0.12, 0.30, 25.0, 25.0 / 1.5, 500.0 / 1.15, 1.0, 0.325, 0, 0, 0, DIAMETROS, 3}; }

// By hand, EHE-08 44.2.3.2.2: rho_l = 3.6 cm2 / (12 x 30) = 0.01,
// xi = 1 + sqrt(200/300), Vcu in kN.
double vcu_a_mano()
{
    const double xi = 1.0 + std::sqrt(200.0 / 300.0);
    const double tau = std::max(0.12 * xi * std::cbrt(100.0 * 0.01 * 25.0), 0.075 / 1.5 * std::pow(xi, 1.5) * 5.0);
    return tau * 0.12 * 0.30 * 1000.0;
}

TEST(Reticular, NervioPorLaEhe)
{
    const lp_nervio_t n = nervio();
    const double Vcu = vcu_a_mano(), Vu1 = 0.30 * 25.0 / 1.5 * 0.12 * 0.30 * 1000.0;   // 180 kN
    EXPECT_NEAR(Vcu, 22.945, 0.01);
    // The tension face is the larger one: 3.6 cm2 on top over 1.0 below.
    Ley ley({1, 2, 4, 5, 4, 2, 1}, {7, 7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0}, 3.6f);
    double vcu = 0, vu1 = 0;
    lp_cortante_punto_nervio(&n, &ley.leida.trozo[0].punto[0], &vcu, &vu1);
    EXPECT_NEAR(vcu, Vcu, Vcu * 1e-6);
    EXPECT_NEAR(vu1, Vu1, 1e-6);

    const lc_datos_malla_t m = malla();
    std::vector<lp_item_nervio_t> items;
    const char *motivo = "";
    ASSERT_TRUE(lp_cortante_ley_nervio(&n, &ley.leida, 7, 'H', &m, &items, &motivo)) << motivo;
    ASSERT_EQ(items.size(), 1u);
    const lp_item_nervio_t &it = items[0];
    // The run ends where V crosses Vcu between 0.5 and 1.0 m (2 t and 4 t)
    // and, by symmetry, between 2.0 and 2.5 m.
    const double x0 = 0.5 + 0.5 * (Vcu - 2 * KN) / (2 * KN);
    EXPECT_NEAR(it.inicio, x0, 1e-6);   // the shears are stored as floats
    EXPECT_NEAR(it.fin, 3.0 - x0, 1e-6);
    // Vsu = Vrd - Vcu at the peak 5 t; A/s = Vsu / (0.9 d fyd), fyd 400.
    const double As = (5 * KN - Vcu) / (0.9 * 0.30 * 400.0 * 1000.0);
    EXPECT_NEAR(it.areaPorMetro, As, As * 1e-6);
    // Vu1/5 < Vrd <= 2/3 Vu1: st <= 0.60 d = 0.18 m.  At 0.18 the 6 mm bar
    // (28.3 mm2) is short of 43.5 mm2, the 8 mm one (50.3 mm2) carries it.
    EXPECT_NEAR(it.separacion, 0.18, 1e-9);
    EXPECT_LT(M_PI * 9.0 * 1e-6, As * 0.18);
    EXPECT_GE(M_PI * 16.0 * 1e-6, As * 0.18);
    const int nb = (int)std::floor((3.0 - 2 * x0) / 0.18 + 0.99);
    ASSERT_EQ((int)it.barras.size(), nb);
    for (size_t i = 0; i < it.barras.size(); i++) {
        EXPECT_EQ(it.barras[i].indDiam, 2);
        EXPECT_NEAR(it.barras[i].x, 1.5 + ((double)i - (nb - 1) / 2.0) * 0.18, 1e-9);
        EXPECT_NEAR(it.barras[i].y, 3.0, 1e-9);
    }
}

// The same rib by ACI 318-19, f'c 25 MPa, fyt 420 MPa, phi 0.75: phi Vc =
// 0.75 x 0.17 sqrt(25) bw d (22.5.5.1) = 22.95 kN; Vs = Vu / phi - Vc at
// the peak, Av/s = Vs / (fyt d) (22.5.8.5.3); Vs <= 0.33 sqrt(f'c) bw d =
// 59.4 kN, so s <= d/2 = 0.15 m (9.7.6.2.2), where 8 mm carries Av/s x s
// and 6 mm does not.
TEST(Reticular, NervioPorAci)
{
    const lp_nervio_t n{LP_FAMILIA_ACI, 0.12, 0.30, 25.0, 25.0, 420.0, 0.75, 0.325, 0, 0, 0, DIAMETROS, 3};
    const double Vc = 0.17 * 5.0 * 0.12 * 0.30 * 1000.0;
    Ley ley({1, 2, 4, 5, 4, 2, 1}, {7, 7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0}, 3.6f);
    double vcu = 0, vu1 = 0;
    lp_cortante_punto_nervio(&n, &ley.leida.trozo[0].punto[0], &vcu, &vu1);
    EXPECT_NEAR(vcu, 0.75 * Vc, 1e-6);
    EXPECT_NEAR(vu1, 0.75 * (0.17 + 0.66) * 5.0 * 0.12 * 0.30 * 1000.0, 1e-6);
    const lc_datos_malla_t m = malla();
    std::vector<lp_item_nervio_t> items;
    const char *motivo = "";
    ASSERT_TRUE(lp_cortante_ley_nervio(&n, &ley.leida, 7, 'H', &m, &items, &motivo)) << motivo;
    ASSERT_EQ(items.size(), 1u);
    const double x0 = 0.5 + 0.5 * (0.75 * Vc - 2 * KN) / (2 * KN);
    EXPECT_NEAR(items[0].inicio, x0, 1e-6);
    const double Vs = 5 * KN / 0.75 - Vc, As = Vs / (420.0 * 1000.0 * 0.30);
    EXPECT_LT(Vs, 0.33 * 5.0 * 0.12 * 0.30 * 1000.0);
    EXPECT_NEAR(items[0].areaPorMetro, As, As * 1e-6);
    EXPECT_NEAR(items[0].separacion, 0.15, 1e-9);
    EXPECT_LT(M_PI * 9.0 * 1e-6, As * 0.15);
    EXPECT_GE(M_PI * 16.0 * 1e-6, As * 0.15);
    ASSERT_EQ((int)items[0].barras.size(), (int)std::floor((3.0 - 2 * x0) / 0.15 + 0.99));
    for (const lp_barra_nervio_t &b : items[0].barras) EXPECT_EQ(b.indDiam, 2);
}

// The same law and rib (b0 0.12, d 0.30, h 0.325, 3.6 cm2 on top and 1.0
// below) by codes 3 and 5, each by its own rules, worked by hand (kN, m):
//   code 3, CIRSOC 201-1982, concrete index 0 (tau012 5, tau02 12, tau03
//     20 kg/cm2), beta_s 500 capped at 420: no concrete share, so the run
//     is the whole stretch, 0 to 3.0 m; at the peak 5 t tau0 = 49.03 /
//     (0.12 x 0.24) = 1.7025 N/mm2, below tau03 (1.9613) and past tau02
//     (1.1768): zone 3, A/s = 1.75 tau0 b0 / 420 = 8.5125 cm2/m at 0.3 h
//     = 0.0975, 0.09 in whole centimetres, where 10 mm (78.5 mm2) carries
//     76.6 mm2 and 8 mm does not;
//   code 5, NBR 6118:1978: A = the smaller face, 1.0 cm2, rho1 = 1.0 /
//     (12 x 30) = 0.0027778, psi4 = 0.07 + 0.0017778 x 5 = 0.078889, Vc =
//     psi4 5 b0 d = 14.2 kN, so the run ends where V crosses it between
//     0 and 0.5 m (1 t and 2 t); A/s = (1.15 x 49.03 - Vc) / (0.9 d fywd),
//     fywd 434.8, at 0.5 h = 0.1625, 0.16, where 10 mm carries it.
TEST(Reticular, NervioPorLasNormas3y5)
{
    struct Caso {
        int familia;
        double fy, inicio, area, separacion;
        int indice;
    };
    const double t0 = 5 * KN / (0.12 * 0.24) / 1000.0, Vc5 = 0.078889 * 5.0 * 0.12 * 0.30 * 1000.0;
    const double x5 = 0.5 * (Vc5 - KN) / KN;
    for (const Caso &c : {Caso{LP_FAMILIA_TABLA, 500.0, 0.0, 1.75 * t0 * 0.12 / 420.0, 0.09, 3},
                          Caso{LP_FAMILIA_NBR, 500.0 / 1.15, x5, (1.15 * 5 * KN - Vc5) / (0.9 * 0.30 * 500.0 / 1.15 * 1000.0), 0.16, 3}}) {
        SCOPED_TRACE(c.familia);
        lp_nervio_t n = nervio();
        n.familia = c.familia, n.fy = c.fy;
        n.tau012 = 5 * 0.0980665, n.tau02 = 12 * 0.0980665, n.tau03 = 20 * 0.0980665;
        Ley ley({1, 2, 4, 5, 4, 2, 1}, {7, 7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0}, 3.6f);
        const lc_datos_malla_t m = malla();
        std::vector<lp_item_nervio_t> items;
        const char *motivo = "";
        ASSERT_TRUE(lp_cortante_ley_nervio(&n, &ley.leida, 7, 'H', &m, &items, &motivo)) << motivo;
        ASSERT_EQ(items.size(), 1u);
        const lp_item_nervio_t &it = items[0];
        EXPECT_NEAR(it.inicio, c.inicio, 2e-4);   // Vc5 kept to 5 figures
        EXPECT_NEAR(it.fin, 3.0 - c.inicio, 2e-4);
        EXPECT_NEAR(it.areaPorMetro, c.area, c.area * 1e-3);
        EXPECT_NEAR(it.separacion, c.separacion, 1e-9);
        EXPECT_LT(M_PI * 16.0 * 1e-6, it.areaPorMetro * c.separacion);   // 8 mm short
        EXPECT_GE(M_PI * 25.0 * 1e-6, it.areaPorMetro * c.separacion);   // 10 mm carries it
        EXPECT_EQ((int)it.barras.size(), (int)std::floor((3.0 - 2 * c.inicio) / c.separacion + 0.99));
        for (const lp_barra_nervio_t &b : it.barras) EXPECT_EQ(b.indDiam, c.indice);
    }
}

TEST(Reticular, TramosQueNoSeArmanYPuntosAjenos)
{
    const lp_nervio_t n = nervio();
    const lc_datos_malla_t m = malla();
    struct Caso {
        const char *que;
        std::vector<double> t;
        std::vector<uint16_t> losa;
        std::vector<uint8_t> aux;
        size_t items;
        int indice;   // of the first item's bars; -1 none
    } casos[] = {
        // 20 t = 196 kN over the strut's 180 kN: no stirrups save it.
        {"over the strut", {1, 2, 20, 2, 1}, {7, 7, 7, 7, 7}, {0, 0, 0, 0, 0}, 1, 255},
        // Heavy points of slab 8 and an inserted one do not count.
        {"another slab's points", {1, 9, 9, 1, 1}, {7, 8, 8, 7, 7}, {0, 0, 0, 0, 0}, 0, -1},
        {"an inserted point", {1, 1, 9, 1, 1}, {7, 7, 7, 7, 7}, {0, 0, 1, 0, 0}, 0, -1},
        {"under the concrete", {1, 2, 2, 1, 1}, {7, 7, 7, 7, 7}, {0, 0, 0, 0, 0}, 0, -1},
    };
    for (const Caso &c : casos) {
        Ley ley(c.t, c.losa, c.aux, 3.6f);
        std::vector<lp_item_nervio_t> items;
        const char *motivo = "";
        ASSERT_TRUE(lp_cortante_ley_nervio(&n, &ley.leida, 7, 'H', &m, &items, &motivo)) << c.que;
        ASSERT_EQ(items.size(), c.items) << c.que;
        if (c.indice < 0) continue;
        ASSERT_EQ(items[0].barras.size(), 2u) << c.que;
        for (const lp_barra_nervio_t &b : items[0].barras) EXPECT_EQ(b.indDiam, c.indice) << c.que;
        EXPECT_NEAR(items[0].barras[0].x, items[0].inicio, 1e-9) << c.que;
        EXPECT_NEAR(items[0].barras[1].x, items[0].fin, 1e-9) << c.que;
    }
}

}   // namespace
