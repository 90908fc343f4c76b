// Tests of the first steps of the section checks, worked by hand for a
// 0.30 x 0.30 (and 0.30 x 0.40) rectangle and a circle of 0.40: area,
// equivalent depths and slenderness; the codes' limits; the factor of
// small sections; the minimum eccentricity of each code in both modes (the
// 15.2 mm + 0.03 h of the ACI codes); the addition of moments along a
// circle's resultant; the creep ratio, 0 up to its limit and a
// slenderness failure at the critical load; and the Italian code's omega
// at the ends of its ranges.
#include "armpilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "pilares_prueba.h"

namespace {

class Comprobaciones : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        guardado_ = DatMater;
        memset(&DatMater, 0, sizeof DatMater);
        horm_ = {NULL, NULL, 250, 1.5, 300000};
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm_;
        DatMater.normaHorm = 1;
    }
    void TearDown() override
    {
        for (planta_pilar_t &p : plantas_) descpiez_libera(p.pieza, NULL);
        DatMater = guardado_;
        ObraPilares::TearDown();
    }
    planta_pilar_t *rect(double bx, double by)
    {
        plantas_.push_back(planta_pilar_t{});
        plantas_.back().pieza = descpiez_crea_hormigon_rectangular(bx, by);
        return &plantas_.back();
    }
    planta_pilar_t *circ(double d)
    {
        plantas_.push_back(planta_pilar_t{});
        plantas_.back().pieza = descpiez_crea_hormigon_circular(d);
        return &plantas_.back();
    }

private:
    datmater_t guardado_{};
    hormigon_t horm_{};
    std::vector<planta_pilar_t> plantas_ = [] {
        std::vector<planta_pilar_t> v;
        v.reserve(8);
        return v;
    }();
};

TEST_F(Comprobaciones, GeometriaDeLaSeccion)
{
    const planta_pilar_t *r = rect(0.30, 0.40), *c = circ(0.40);
    EXPECT_DOUBLE_EQ(armpilar_area_seccion(r), 0.12);
    EXPECT_NEAR(armpilar_area_seccion(c), 0.1256637, 1e-7);
    double cx, cy;
    armpilar_cantos_equivalentes(c, &cx, &cy);
    EXPECT_NEAR(cx, 0.3544908, 1e-7);
    EXPECT_EQ(cx, cy);
    double lx, ly, ix, iy;
    armpilar_esbelteces(r, 3.0, 3.0, &lx, &ly, &iy, &ix);
    EXPECT_NEAR(ix, 0.0866025, 1e-7);   // 0.30 / sqrt(12)
    EXPECT_NEAR(iy, 0.1154701, 1e-7);
    EXPECT_NEAR(lx, 34.641016, 1e-6);
    EXPECT_NEAR(ly, 25.980762, 1e-6);
    armpilar_esbelteces(c, 4.0, 2.0, &lx, &ly, NULL, NULL);
    EXPECT_NEAR(lx, 40.0, 1e-9);        // i = D / 4 = 0.1
    EXPECT_NEAR(ly, 20.0, 1e-9);
    const double maximas[] = {100, 140, 70, 100, 140, 100, 100}, fluencia[] = {100, 140, 70, 100, 80, 100, 100};
    for (int n = 1; n <= 7; n++) {
        EXPECT_EQ(armpilar_esbeltez_maxima(n), maximas[n - 1]) << n;
        EXPECT_EQ(armpilar_esbeltez_limite_fluencia(n), fluencia[n - 1]) << n;
    }
}

TEST_F(Comprobaciones, SeccionPequenaSoloEnLaNorma5)
{
    struct {
        int norma;
        double bx, by;   // by 0: a circle of diameter bx
        double factor;
    } casos[] = {
        {5, 0.19, 0.40, 1.2857142857142858}, {5, 0.40, 0.19, 1.2857142857142858}, {5, 0.20, 0.40, 1.0},
        {5, 0.19, 0.0, 1.2857142857142858},  {1, 0.19, 0.40, 1.0},
    };
    for (const auto &c : casos) {
        DatMater.normaHorm = c.norma;
        const planta_pilar_t *p = c.by > 0 ? rect(c.bx, c.by) : circ(c.bx);
        double N = 70, Mx = 7, My = 3.5;
        armpilar_mayoracion_seccion_pequena(p, &N, &Mx, &My);
        EXPECT_DOUBLE_EQ(N, 70 * c.factor) << c.norma << " " << c.bx << "x" << c.by;
        EXPECT_DOUBLE_EQ(Mx, 7 * c.factor);
        EXPECT_DOUBLE_EQ(My, 3.5 * c.factor);
    }
}

TEST_F(Comprobaciones, ExcentricidadMinimaDeCadaNorma)
{
    // N = 100 t (or -100: the magnitude counts)
    struct {
        int norma;
        double bx, by, N, Mx, My, Mx_d, My_d;
    } casos[] = {
        {1, 0.30, 0.30, 100, 1.0, 1.5, 1.0, 2.0},      // e 0.02: the larger moment, My
        {1, 0.30, 0.30, 100, 1.0, 1.0, 1.0, 2.0},      // a tie: My
        {1, 0.30, 0.30, 100, 1.5, 1.0, 2.0, 1.0},
        {1, 0.30, 0.40, -100, 0.5, 1.9, 2.0, 1.9},     // by > bx: always Mx
        {1, 0.30, 0.30, 100, 3.0, 0.0, 3.0, 0.0},      // one above its minimum: nothing
        {1, 0.60, 0.60, 100, 1.0, 1.0, 1.0, 3.0},      // e = h / 20 = 0.03
        {5, 0.30, 0.30, 100, 1.0, 1.5, 1.0, 3.5},      // added: e 0.02
        {5, 0.30, 0.30, 100, 3.0, 0.0, 5.0, 0.0},
        {6, 0.30, 0.30, 100, 1.0, 1.0, 1.0, 2.42},     // 0.0152 + 0.03 x 0.30
        {7, 0.30, 0.40, 100, 0.0, 0.0, 2.42, 0.0},
        {2, 0.30, 0.30, 100, 0.0, 0.0, 0.0, 0.0},      // none
        {3, 0.30, 0.30, 100, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto &c : casos) {
        DatMater.normaHorm = c.norma;
        double Mx = c.Mx, My = c.My;
        armpilar_excentricidad_minima(c.N, &Mx, &My, rect(c.bx, c.by));
        EXPECT_NEAR(Mx, c.Mx_d, 1e-12) << c.norma << " " << c.bx << "x" << c.by << " " << c.Mx << "," << c.My;
        EXPECT_NEAR(My, c.My_d, 1e-12) << c.norma << " " << c.bx << "x" << c.by << " " << c.Mx << "," << c.My;
    }
    // a circle of 0.40: e 0.02 (code 1), 0.0272 (code 6), added 0.02 (code 5)
    struct {
        int norma;
        double Mx, My, Mx_d, My_d;
    } circulos[] = {
        {1, 0.0, 0.0, 2.0, 0.0}, {1, 0.6, 0.8, 1.2, 1.6}, {1, 1.2, 1.6, 1.2, 1.6},
        {6, 0.0, 0.0, 2.72, 0.0}, {5, 0.6, 0.8, 1.8, 2.4},
    };
    for (const auto &c : circulos) {
        DatMater.normaHorm = c.norma;
        double Mx = c.Mx, My = c.My;
        armpilar_excentricidad_minima(100, &Mx, &My, circ(0.40));
        EXPECT_NEAR(Mx, c.Mx_d, 1e-12) << c.norma << " " << c.Mx << "," << c.My;
        EXPECT_NEAR(My, c.My_d, 1e-12) << c.norma << " " << c.Mx << "," << c.My;
    }
}

TEST_F(Comprobaciones, MomentosAdicionales)
{
    double Mx = 1, My = 2;
    armpilar_suma_momentos_adicionales(0.5, 0.25, DESCPIEZ_HORMIGON_RECTANGULAR, &Mx, &My);
    EXPECT_DOUBLE_EQ(Mx, 1.5);
    EXPECT_DOUBLE_EQ(My, 2.25);
    Mx = 0.3, My = 0.4;   // resultant 0.5; dM = 5 along it
    armpilar_suma_momentos_adicionales(3, 4, DESCPIEZ_HORMIGON_CIRCULAR, &Mx, &My);
    EXPECT_DOUBLE_EQ(Mx, 3.3);
    EXPECT_DOUBLE_EQ(My, 4.4);
    Mx = My = 0;
    armpilar_suma_momentos_adicionales(3, 4, DESCPIEZ_HORMIGON_CIRCULAR, &Mx, &My);
    EXPECT_DOUBLE_EQ(Mx, 3);
    EXPECT_DOUBLE_EQ(My, 4);
}

TEST_F(Comprobaciones, FluenciaCeroHastaSuLimiteYFalloEnLaCargaCritica)
{
    BOOL fallo = CIERTO;
    EXPECT_EQ(armpilar_coef_fluencia(80, 80, 50, 0, 0.09, &fallo), 0.0);
    EXPECT_EQ(fallo, FALSO);
    // lambda 90: Ncr = 88.826 x 300000 x 0.09 / 8100 = 296.09
    const double Ncr = 88.82643960980423 * 300000 * 0.09 / 8100;
    EXPECT_NEAR(armpilar_coef_fluencia(90, 80, 50, 0, 0.09, &fallo), std::exp(100 / (Ncr - 50)) - 1, 1e-12);
    EXPECT_NEAR(armpilar_coef_fluencia(90, 80, 50, 0, 0.09, &fallo), 0.50134, 1e-5);   // exp(100 / 246.09) - 1
    EXPECT_EQ(fallo, FALSO);
    // a small force barely past the limit adds almost nothing
    EXPECT_LT(armpilar_coef_fluencia(80.001, 80, 0.5, 0, 0.09, &fallo), 0.003);
    // at or above the critical load: a slenderness failure, no infinite ratio
    EXPECT_EQ(armpilar_coef_fluencia(90, 80, Ncr, 0, 0.09, &fallo), 0.0);
    EXPECT_EQ(fallo, CIERTO);
    EXPECT_EQ(armpilar_coef_fluencia(90, 80, 2 * Ncr, 0, 0.09, &fallo), 0.0);
    EXPECT_EQ(fallo, CIERTO);
}

TEST_F(Comprobaciones, PandeoDeLaNormaItaliana)
{
    double w, nx, ny;
    // 0.30 x 0.30, h 3 m, l0 = 0.7 h = 210 cm, lambda 24.2
    EXPECT_EQ(armpilar_pandeo_norma_italiana(0.30, 0.30, 3.0, 300000, FALSO, &w, &nx, &ny), CIERTO);
    EXPECT_EQ(w, 1.0);
    EXPECT_NEAR(nx, 1812.78, 0.01);   // pi^2 / 10 x 300000 x 30^3 x 30 / 210^2 / 3 / 1000
    EXPECT_NEAR(ny, nx, 1e-9);
    // 0.30 x 0.60: by^3 bx against bx^3 by, four times
    armpilar_pandeo_norma_italiana(0.30, 0.60, 3.0, 300000, FALSO, &w, &nx, &ny);
    EXPECT_NEAR(ny / nx, 4.0, 1e-12);
    // omega at the ends of its ranges: lambda = sqrt(12) x 70 h / 30 with h in m
    struct {
        double lambda, omega;
        BOOL bien;
    } casos[] = {{50, 1.0, CIERTO}, {60, 1.04, CIERTO}, {70, 1.08, CIERTO}, {85, 1.32, CIERTO}, {100, 1.62, CIERTO},
                 {115, 1.92, FALSO}};
    for (const auto &c : casos) {
        const double h = c.lambda * 30 / (std::sqrt(12.0) * 70);
        EXPECT_EQ(armpilar_pandeo_norma_italiana(0.30, 0.30, h, 300000, FALSO, &w, &nx, &ny), c.bien) << c.lambda;
        EXPECT_NEAR(w, c.omega, 1e-9) << c.lambda;
    }
    // l0 doubled: 1.4 h
    EXPECT_EQ(armpilar_pandeo_norma_italiana(0.30, 0.30, 1.0 * 50 * 30 / (std::sqrt(12.0) * 140), 300000, CIERTO, &w, &nx, &ny),
              CIERTO);
    EXPECT_NEAR(w, 1.0, 1e-9);
}

}  // namespace
