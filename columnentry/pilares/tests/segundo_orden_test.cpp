// Tests of the second-order step of each code and of the whole check of a
// force triple, over the code 1 materials file and a 0.30 x 0.30 section:
// a tension gets no second-order moment; code 2 below its limit still adds
// the accidental eccentricity; code 3 at slenderness 20 adds l / 300; code
// 4 at the critical load answers a slenderness failure and reuses its
// computation for the same height and depths; code 5's eccentricity e2
// and creep factor and code 3's creep above slenderness 45 against hand
// figures; above the maximum
// slenderness the check answers 2 without the section, or with it (its
// ratio filled) when asked to go on.
#include <gtest/gtest.h>

#include <cmath>

#include "armpilar.h"
#include "diseno_prueba.h"

namespace {

class SegundoOrden : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        norma_ = DatMater.normaHorm;
        pl_.pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
    }
    void TearDown() override
    {
        descpiez_libera(pl_.pieza, NULL);
        DatMater.normaHorm = norma_;
        ObraDiseno::TearDown();
    }
    int segundo(int norma, double N, double L, double *N2, double *Mx, double *My)
    {
        DatMater.normaHorm = norma;
        return armpilar_efectos_segundo_orden(N, N2, Mx, My, &pl_, L, L, L, dmater_Ec(horm) / 10, horm, acero, FALSO);
    }
    planta_pilar_t pl_{};
    int32_t norma_ = 1;
    const double i_ = 0.30 / std::sqrt(12.0);   // radius of gyration
};

TEST_F(SegundoOrden, CadaNormaEnSusLimites)
{
    double N2, Mx, My;
    // a tension: nothing at all, whatever the slenderness
    for (int norma : {1, 2, 3, 4, 5, 6}) {
        Mx = 1.0, My = 0.5;
        EXPECT_EQ(segundo(norma, -5.0, 60 * i_, &N2, &Mx, &My), 1) << norma;
        EXPECT_EQ(Mx, 1.0);
        EXPECT_EQ(My, 0.5);
        EXPECT_EQ(N2, -5.0);
    }
    // code 2 at slenderness 30: only the accidental eccentricity max(l / 300, 0.02)
    Mx = 1.0, My = 0.5;
    EXPECT_EQ(segundo(2, 10.0, 30 * i_, &N2, &Mx, &My), 1);
    EXPECT_NEAR(Mx, 1.0 + 0.02 * 10, 1e-12);
    EXPECT_NEAR(My, 0.5 + 0.02 * 10, 1e-12);
    // code 3 at slenderness exactly 20: l / 300 (the second-order term is 0)
    Mx = 1.0, My = 0.5;
    const double l20 = 20 * i_;
    EXPECT_EQ(segundo(3, 10.0, l20, &N2, &Mx, &My), 1);
    EXPECT_NEAR(Mx, 1.0 + l20 / 300 * 10, 1e-12);
    EXPECT_NEAR(My, 0.5 + l20 / 300 * 10, 1e-12);
    // code 1 above its limit of 35: the additional eccentricity of the code
    Mx = 1.0, My = 0.0;
    const double l50 = 50 * i_, fyd = dmater_fyd(acero);
    const double e0 = 0.1, ea = (0.85 + (fyd / 10) / 12000) * (0.30 + 20 * e0) / (0.30 + 10 * e0) * l50 * l50 / i_ * 1e-4;
    EXPECT_EQ(segundo(1, 10.0, l50, &N2, &Mx, &My), 1);
    EXPECT_NEAR(Mx, 1.0 + ea * 10, 1e-9);
    // above the maximum slenderness: capped, and the step says so
    Mx = 1.0, My = 0.0;
    EXPECT_EQ(segundo(1, 10.0, 120 * i_, &N2, &Mx, &My), 0);
}

// Code 5's second order and code 3's creep against hand figures, on the
// fixture's 0.30 x 0.30 section (A = 0.09 m2, i = 0.086603 m) with HA-25
// and B 400 S of the code 1 file: fcd of columns 0.9 x 25 / 1.5 = 15 MPa
// (1529.05 t/m2), fyd / Es = 347.826 / 200000 = 0.00173913, Ec = 27264 MPa
// (277920.5 kp/cm2); the creep ratio phi = exp(2 Nk / (Ncr - Nk)) - 1,
// Ncr = 88.8264 Ec A / lambda^2.
//   Code 5, N = 50 t, lambda 100 (l = 8.66025 m, l^2 = 75): nu = 50 /
//   (0.09 x 1529.05) = 0.363, raised to 0.5; e2 = (0.00173913 + 0.0035) x
//   7.5 / (1.0 x 0.30) = 0.130978 m, M + e2 N = 1.0 + 6.54891 = 7.54891;
//   creep above 80 with Nk = 50 / 1.4 = 35.714: Ncr = 222.177, phi =
//   0.466773, the moment times 1 + phi: 11.0725 (My: 0.5 -> 10.3392).
//   Code 5, N = 200 t, lambda 60 (l^2 = 27): nu = 1.45333; e2 = 0.00523913
//   x 2.7 / (1.95333 x 0.30) = 0.0241393 m; 1.0 + 4.82787 = 5.82787, no
//   creep below 80.
//   Code 3, N = 50 t, lambda 60 (l = 5.19615 m): ea = l / 300 = 0.0173205;
//   Mx = 1.0: r = 0.02 / 0.30 = 0.0667 < 0.3, e2 = sqrt(0.1667) x 40 x 0.30
//   / 100 = 0.0489898; creep above 45 with Nk = N: Ncr = 617.167, phi =
//   0.192814, M + phi N (M / N + ea) = 1.35980, plus max(ea, e2) N =
//   2.44949: 3.80928.  My = 0.5: e2 = 0.0438178, 0.763388 + 2.19089 =
//   2.95428.
//   Code 3, lambda 40: no creep, 1.0 + max(0.0115470, 0.0244949) x 50 =
//   2.22474; My = 0.5: r = 0.0333, e2 = sqrt(0.1333) x 20 x 0.30 / 100 =
//   0.0219089, 0.5 + 1.09545 = 1.59545.
TEST_F(SegundoOrden, SegundoOrdenDeLaNorma5YFluenciaDeLaNorma3ACalculoManual)
{
    ASSERT_NEAR(dmater_fcd_pilares(horm), 1529.05, 0.01);
    ASSERT_NEAR(dmater_fyd(acero) / dmater_Es(acero), 0.00173913, 1e-8);
    ASSERT_NEAR(DatMater.hormigon[horm].Ec, 277920.5, 0.1);
    struct Caso {
        const char *que;
        int norma;
        double N, lambda, Mxd, Myd;   // worked by hand above
    };
    for (const Caso &c : {Caso{"code 5, creep above 80", 5, 50.0, 100.0, 11.0725, 10.3392},
                          Caso{"code 5, nu above 0.5, no creep", 5, 200.0, 60.0, 5.82787, 5.32787},
                          Caso{"code 3, creep above 45", 3, 50.0, 60.0, 3.80928, 2.95428},
                          Caso{"code 3 at 40, no creep", 3, 50.0, 40.0, 2.22474, 1.59545}}) {
        SCOPED_TRACE(c.que);
        double N2 = 0, Mx = 1.0, My = 0.5;
        EXPECT_EQ(segundo(c.norma, c.N, c.lambda * i_, &N2, &Mx, &My), 1);
        EXPECT_NEAR(Mx, c.Mxd, 1e-5 * c.Mxd);
        EXPECT_NEAR(My, c.Myd, 1e-5 * c.Myd);
        EXPECT_EQ(N2, c.N);
    }
}

TEST_F(SegundoOrden, LaNormaItalianaEnSuCargaCriticaYSuCalculoGuardado)
{
    double N2, Mx, My, omega, ncx, ncy;
    const double h = 3.0;
    armpilar_pandeo_norma_italiana(0.30, 0.30, h, dmater_Ec(horm) / 10, FALSO, &omega, &ncx, &ncy);
    const int antes = armpilar_calculos_norma_italiana();
    Mx = 1.0, My = 1.0;
    EXPECT_EQ(segundo(4, ncx / 2, h, &N2, &Mx, &My), 1);
    EXPECT_NEAR(Mx, 2.0, 1e-9);   // 1 / (1 - 1/2)
    EXPECT_EQ(armpilar_calculos_norma_italiana(), antes + 1);
    Mx = 1.0, My = 1.0;
    EXPECT_EQ(segundo(4, ncx, h, &N2, &Mx, &My), 0);   // at the critical load
    EXPECT_EQ(Mx, 1000.0);
    EXPECT_EQ(armpilar_calculos_norma_italiana(), antes + 1);   // same height and depths: not again
    // the whole check: 2 at once, or the section checked when asked to go on
    DatMater.normaHorm = 4;
    pos_barras_t pos{0, NULL};
    tramo_result_t r{};
    const tab_barras_t e{4, (uint8_t)diams[1]}, nada{0, 0};
    dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &nada, &nada, &pl_, &o);
    armpilar_posicion_barras(&pl_, &r, serie(), serie(), NULL, 2.5, FALSO, &pos);
    double N1, Nb, Mxd, Myd, a, b, c = -1;
    EXPECT_EQ(armpilar_comprueba_esfuerzos(ncx, 0.1, 0.1, &N1, &Nb, &Mxd, &Myd, &pl_, h, h, h, horm, acero, 0, 0, &pos,
                                           &a, &b, &c, NULL),
              2);
    EXPECT_EQ(c, -1.0);   // the section was not checked
    EXPECT_EQ(armpilar_comprueba_esfuerzos(ncx, 0.1, 0.1, &N1, &Nb, &Mxd, &Myd, &pl_, h, h, h, horm, acero, 0, 1, &pos,
                                           &a, &b, &c, NULL),
              2);
    EXPECT_NE(c, -1.0);   // checked, and still a slenderness failure
    sechorm_libera_pos_barras(&pos);
    pires_libera_armado(&r, NULL);
}

TEST_F(SegundoOrden, ElCompruebaEsfuerzosResisteYNoResiste)
{
    DatMater.normaHorm = 1;
    pos_barras_t pos{0, NULL};
    tramo_result_t r{};
    const tab_barras_t e{4, (uint8_t)diams[1]}, nada{0, 0};
    dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &nada, &nada, &pl_, &o);
    armpilar_posicion_barras(&pl_, &r, serie(), serie(), NULL, 2.5, FALSO, &pos);
    double N1, N2, Mx, My, a, b, c1 = 0;
    EXPECT_EQ(armpilar_comprueba_esfuerzos(20, 1, 0.5, &N1, &N2, &Mx, &My, &pl_, 2.7, 2.7, 2.7, horm, acero, 0, 0, &pos, &a,
                                           &b, &c1, NULL),
              0);
    EXPECT_GT(c1, 0.0);
    EXPECT_LT(c1, 1.0);
    EXPECT_EQ(armpilar_comprueba_esfuerzos(20, 15, 10, &N1, &N2, &Mx, &My, &pl_, 2.7, 2.7, 2.7, horm, acero, 0, 0, &pos, &a,
                                           &b, NULL, NULL),
              1);
    // the small-section factor and the minimum eccentricity come first
    EXPECT_EQ(armpilar_comprueba_esfuerzos(20, 0, 0, &N1, &N2, &Mx, &My, &pl_, 2.7, 2.7, 2.7, horm, acero, 0, 0, &pos, &a,
                                           &b, NULL, NULL),
              0);
    EXPECT_NEAR(My, 20 * 0.02, 1e-12);   // square, both 0: My takes max(h / 20, 0.02) N
    sechorm_libera_pos_barras(&pos);
    pires_libera_armado(&r, NULL);
}

}  // namespace
