// The common calculations of the steel checks against the formulas worked
// in the tests: the torsional and flexural-torsional critical stresses
// (the cubic of a section without symmetry, its reductions to one axis and
// to none, the pairing of offsets with planes) and the effective width of
// a compressed plate with its full-width range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "calmetal.h"

namespace {

const double E = 2100000.0, G = 2100000.0 / 2.6, PI2 = 9.869604403666764725;

double euler(double lambda) { return PI2 * E / (lambda * lambda); }

// the smaller root of beta s^2 - (se + st) s + se st = 0
double un_eje(double r0, double x0, double se, double st)
{
    const double beta = 1 - (x0 / r0) * (x0 / r0);
    return ((se + st) - std::sqrt((se + st) * (se + st) - 4 * beta * se * st)) / (2 * beta);
}

TEST(CalmetalPandeo, TorsionalYFlexotorsionalDeUnEje)
{
    // (G It + pi^2 E Iw / L^2) / (A r0^2): It 20, Iw 5000, L 300, A 30, r0 8
    EXPECT_NEAR(calmetal_tension_critica_torsion(30, 20, E, G, 5000, 300, 8),
                (G * 20 + PI2 * E * 5000 / 90000) / (30 * 64), 1e-9);
    EXPECT_NEAR(calmetal_tension_critica_torsion(30, 20, E, G, 5000, 300, 8), 9013.18, 0.01);
    EXPECT_NEAR(calmetal_radio_giro_polar(3, 4, 12, 0), 13.0, 1e-12);
    // r0 10, x0 6 (beta 0.64), lambda 100 (sigma_e 2072.6), sigma_t 1500
    EXPECT_NEAR(calmetal_tension_flexotorsional_un_eje(10, 6, 1500, 100, E), 1078.63, 0.01);
    EXPECT_NEAR(calmetal_tension_flexotorsional_un_eje(10, 6, 1500, 100, E), un_eje(10, 6, euler(100), 1500), 1e-9);
}

TEST(CalmetalPandeo, LaCubicaDeUnaSeccionSinSimetria)
{
    // random unsymmetric sections: the root is real, positive, below the
    // three uncoupled stresses, and the cubic vanishes there
    std::mt19937 g(1234);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 2000; i++) {
        const double r0 = 2 + 20 * u(g), a = 2 * M_PI * u(g), rho = 0.95 * r0 * std::sqrt(u(g));
        const double y0 = rho * std::cos(a), z0 = rho * std::sin(a);
        const double lxy = 20 + 180 * u(g), lxz = 20 + 180 * u(g), st = 200 + 20000 * u(g);
        const double sxy = euler(lxy), sxz = euler(lxz);
        const double s = calmetal_tension_flexotorsional_general(r0, y0, z0, st, lxy, lxz, E);
        SCOPED_TRACE(i);
        ASSERT_GT(s, 0.0);
        EXPECT_LE(s, std::min({sxy, sxz, st}) * (1 + 1e-12));
        const double f = r0 * r0 * (s - sxz) * (s - sxy) * (s - st) - s * s * (s - sxz) * z0 * z0 -
                         s * s * (s - sxy) * y0 * y0;
        const double escala = r0 * r0 * sxy * sxz * st;
        EXPECT_LT(std::fabs(f), 1e-9 * escala);
    }
    // with the shear centre on y = 0 the cubic splits: buckling in xz alone,
    // or the one-axis value of z0 with xy; on the centroid, the least of the three
    const double sxz = euler(60);
    EXPECT_NEAR(calmetal_tension_flexotorsional_general(10, 0, 6, 1500, 100, 60, E),
                std::min(sxz, un_eje(10, 6, euler(100), 1500)), 1e-6);
    EXPECT_NEAR(calmetal_tension_flexotorsional_general(10, 6, 0, 1500, 60, 100, E),
                std::min(euler(60), un_eje(10, 6, euler(100), 1500)), 1e-6);
    EXPECT_NEAR(calmetal_tension_flexotorsional_general(10, 0, 0, 1500, 100, 120, E), euler(120), 1e-6);
}

TEST(CalmetalPandeo, CadaExcentricidadSeEmparejaConSuPlano)
{
    const double A = 30, It = 20, Iw = 5000, r0 = 8;
    // the shear centre on the centroid: the torsional stress of the longer length
    EXPECT_NEAR(calmetal_tension_critica_flexotorsional(r0, 0, 0, A, It, 100, 50, 300, 150, E, G, Iw, -1),
                calmetal_tension_critica_torsion(A, It, E, G, Iw, 300, r0), 1e-9);
    // z0 alone couples with xy (its length and slenderness)
    EXPECT_NEAR(calmetal_tension_critica_flexotorsional(r0, 0, 4, A, It, 100, 50, 300, 150, E, G, Iw, -1),
                un_eje(r0, 4, euler(100), calmetal_tension_critica_torsion(A, It, E, G, Iw, 300, r0)), 1e-9);
    // y0 alone with xz
    EXPECT_NEAR(calmetal_tension_critica_flexotorsional(r0, 4, 0, A, It, 100, 50, 300, 150, E, G, Iw, -1),
                un_eje(r0, 4, euler(50), calmetal_tension_critica_torsion(A, It, E, G, Iw, 150, r0)), 1e-9);
    // the plane it couples with does not buckle: the value given
    EXPECT_EQ(calmetal_tension_critica_flexotorsional(r0, 0, 4, A, It, 0, 50, 0, 150, E, G, Iw, -7), -7);
}

TEST(CalmetalAnchoEficaz, AnchoCompletoHastaQueLaFormulaBajaDelAncho)
{
    // ASD's webs: 253 and 44.3; the formula k1 t / sqrt(f) (1 - k2 / x), x =
    // (b/t) sqrt(f), comes down to b at the larger root of x^2 - k1 x + k1
    // k2, 195.74 (the smaller, 57.26, is where it first rose to b)
    const double k1 = 253, k2 = 44.3, b = 30, t = 0.5, esb = b / t;
    const double raiz = (k1 + std::sqrt(k1 * k1 - 4 * k1 * k2)) / 2;
    EXPECT_NEAR(raiz, 195.741, 0.001);
    auto tension_de = [&](double x) { return -(x / esb) * (x / esb); };   // f = (x / (b/t))^2
    auto formula = [&](double x) {
        const double f = (x / esb) * (x / esb);
        return k1 * t * (1 - k2 / x) / std::sqrt(f);
    };
    struct {
        double x;
        bool completo;
    } casos[] = {{20, true}, {50, true}, {57, true}, {120, true}, {195.7, true}, {195.8, false}, {300, false}};
    for (const auto &c : casos) {
        const double be = calmetal_ancho_eficaz(b, t, esb, tension_de(c.x), k1, k2);
        if (c.completo) {
            EXPECT_EQ(be, b) << c.x;
        } else {
            EXPECT_NEAR(be, formula(c.x), 1e-9) << c.x;
            EXPECT_LT(be, b) << c.x;
        }
    }
    // at 50 the formula would reduce the plate (the low-stress branch)
    EXPECT_LT(formula(50), b);
    // in tension or without stress, the full width
    EXPECT_EQ(calmetal_ancho_eficaz(b, t, esb, 0.0, k1, k2), b);
    EXPECT_EQ(calmetal_ancho_eficaz(b, t, esb, 5.0, k1, k2), b);
    // AISI's 2130 and 533 never reach b (k1^2 < 4 k1 k2): full up to the
    // formula's maximum at x = 2 k2 = 1066, the formula past it
    EXPECT_EQ(calmetal_ancho_eficaz(b, t, esb, -(1000 / esb) * (1000 / esb), 2130, 533), b);
    const double f = (1200 / esb) * (1200 / esb);
    EXPECT_NEAR(calmetal_ancho_eficaz(b, t, esb, -f, 2130, 533), 2130 * t * (1 - 533 / 1200.0) / std::sqrt(f), 1e-9);
}

}  // namespace
