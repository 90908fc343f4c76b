// The MV-103 and REAE checks against hand figures from the code's formulas:
// omega, the reduced critical moment (rolled I and the monosymmetric I with
// U/2), the plate buckling of webs with the plain coefficients and the
// phi * sigma_co,cr limit, and the I check by its plates on an HEB 300 (the
// stresses worked in the test), with its verdicts, errors and REAE rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calmetal.h"
#include "datmater.h"
#include "errnmet.h"
#include "mv103.h"
#include "prueba_informes.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, PI2 = 9.869604401;

// the hand form of the reduction of a critical stress above 0.8 fy
double phi(double fy, double sc)
{
    const double sp = 0.8 * fy;
    return sc <= sp ? 1.0 : (sp + 0.2 * fy * (sc - sp) / sc) / sc;
}

// one force set per combination, in t and t m
class Mv103 : public prueba_acero::ConNorma<1> {
protected:
    // HEB 300, fy 2600, buckling and lateral lengths 4 m, C = 1
    int heb300(const Fuerzas &f, double *tension, int *pesima, const double *coef = nullptr, double L = 400.0)
    {
        const double A = 149.1, Iy = 25170, Iz = 8563;
        return mv103_comprueba_doble_t(CIERTO, 2600, E, G, DatMater.normaAceroLam == 5 ? 180 : 200,
                                       L / std::sqrt(Iz / A), L / std::sqrt(Iy / A), 30, 1.1, 30, 1.9, 26.2 / 1.1, 0.0,
                                       A, Iy, Iz, 185, 1688000, 1.5 * 30 * 1.9, 26.2 * 1.1, nullptr, 400, 400, 1.0,
                                       1.0, coef, (uint16_t)f.c.size(), &f, fuerzas, tension, pesima);
    }
};

TEST(Calmetal, OmegaDeLaFormulaDelCodigo)
{
    // k = pi^2 E / (fy lambda^2), kp = (k + 1.3) / 2, omega = 1 / (kp - sqrt(kp^2 - k))
    struct {
        double fy, l, omega;
    } casos[] = {{2600, 0, 1.0},      {2600, 20, 1.0158},  {2600, 50, 1.1302},  {2600, 100, 2.0052},
                 {2600, 150, 3.9558}, {2600, 200, 6.7834}, {2400, 0, 1.0},      {2400, 20, 1.0146},
                 {2400, 50, 1.1172},  {2400, 100, 1.8939}, {2400, 150, 3.6788}, {2400, 200, 6.2843}};
    for (const auto &c : casos) EXPECT_NEAR(calmetal_coeficiente_omega(c.l, c.fy, E), c.omega, 0.00006) << c.fy << " " << c.l;
    EXPECT_EQ(calmetal_coeficiente_omega(0.00005, 2600, E), 1.0);
}

TEST(Calmetal, ConversionDeEsfuerzosYUmbrales)
{
    struct {
        double in[6], out[6];   // N, My, Mz, Vy, Vz, T
    } casos[] = {{{-80, 10, 2, -3, 4, -0.5}, {-80000, 1000000, 200000, 3000, 4000, 50000}},
                 {{-0.000005, 0.0000009, -0.0000011, 0.000009, -0.000011, 0.0000009}, {0, 0, -0.11, 0, 0.011, 0}},
                 {{-0.005, 0, 0, 0, 0, 0}, {-5, 0, 0, 0, 0, 0}}};
    for (const auto &c : casos) {
        double v[6];
        for (int k = 0; k < 6; k++) v[k] = c.in[k];
        calmetal_convierte_esfuerzos(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        for (int k = 0; k < 6; k++) EXPECT_NEAR(v[k], c.out[k], 1e-9) << k;
    }
    EXPECT_DOUBLE_EQ(calmetal_tension_euler(100, E), 9.869604403666764725 * E / 10000.0);
    EXPECT_DOUBLE_EQ(calmetal_tension_comparacion(-100, 0, 0), 100);
    EXPECT_DOUBLE_EQ(calmetal_tension_comparacion(-300, 100, 0), std::sqrt(90000 + 30000));
}

TEST(Mv103Momento, PandeoLateralDeIpe300)
{
    // IPE 300: Iz 603.8, It 20.1, Iw 125900, W = 8356 / 15
    const double W = 8356.0 / 15.0;
    struct {
        double L, Mcr, limite;
    } casos[] = {{600, 9.035e5, 9.035e5}, {400, 15.954e5, 12.380e5}};
    for (const auto &c : casos) {
        const double Ncr = PI2 * E * 603.8 / (c.L * c.L);
        const double t = std::sqrt((125900 + c.L * c.L * G * 20.1 / (PI2 * E)) / 603.8);
        EXPECT_NEAR(Ncr * t, c.Mcr, 0.001e5);
        EXPECT_NEAR(c.Mcr * phi(2600, c.Mcr / W), c.limite, 0.002e5);
        EXPECT_NEAR(mv103_momento_critico(1.0, E, 603.8, c.L, 0, 0, 125900, 20.1, W, 2600, G), c.limite, 0.002e5) << c.L;
    }
    EXPECT_NEAR(phi(2600, 15.954e5 / W), 0.7760, 0.0001);
}

TEST(Mv103Momento, IMonosimetricaConElTerminoDeWagner)
{
    // bs 30 x 2, bi 15 x 1.5, web 56 x 1.0: zg 37.39, Iy 75089, Iz 4926.5,
    // It 115.5, Iw 1286381, R 16.16, U -11.15; L = 8 m, C = 1.
    // My < 0 (small flange compressed): v = -U/2 + R; My >= 0: v = U/2 - R.
    const double Iy = 75089, Iz = 4926.5, It = 115.5, Iw = 1286381, R = 16.16, U = -11.15, zg = 37.39, H = 59.5;
    const double L = 800, Ncr = PI2 * E * Iz / (L * L), t2 = (Iw + L * L * G * It / (PI2 * E)) / Iz;
    const double vn = -U / 2 + R, vp = U / 2 - R;
    const double Mn = Ncr * (std::sqrt(vn * vn + t2) - vn), Mp = Ncr * (std::sqrt(vp * vp + t2) - vp);
    EXPECT_NEAR(Mn, 23.25e5, 0.02e5);
    EXPECT_NEAR(Mp, 92.60e5, 0.02e5);
    EXPECT_NEAR(mv103_momento_critico(1.0, E, Iz, L, -U, -R, Iw, It, Iy / zg, 2600, G), Mn * phi(2600, Mn * zg / Iy), 1.0);
    EXPECT_NEAR(mv103_momento_critico(1.0, E, Iz, L, U, R, Iw, It, Iy / (H - zg), 2600, G),
                Mp * phi(2600, Mp * (H - zg) / Iy), 1.0);
    // the U/3 form gave 24.50 t m for My < 0: 5 % high
    EXPECT_LT(mv103_momento_critico(1.0, E, Iz, L, -U, -R, Iw, It, Iy / zg, 2600, G), 23.3e5);
}

TEST(Mv103Abolladura, CoeficientesDeLaPlacaApoyada)
{
    struct {
        double psi, alpha, k;
    } casos[] = {{1.0, 1.5, 4.0},
                 {0.0, 1.0, 8.4 / 1.1},
                 {1.0, 0.5, 2.1 * 6.25 / 2.1},
                 {-1.0, 0.6666666, 23.9},
                 {-1.0, 1.5, 23.9},
                 {-1.0, 0.66, 8.6 * 0.4356 + 15.87 + 1.87 / 0.4356},
                 {-1.0, 0.4, 8.6 * 0.16 + 15.87 + 1.87 / 0.16},
                 {-0.5, 1.5, 0.5 * 8.4 / 1.1 + 23.9 * 0.5 - 10.0 * 0.25},
                 {-0.5, 0.5, 0.5 * 2.1 * 6.25 / 1.1 + 23.9 * 0.5 - 10.0 * 0.25}};
    for (const auto &c : casos) EXPECT_NEAR(mv103_coeficiente_abolladura(c.psi, c.alpha), c.k, 1e-9) << c.psi << " " << c.alpha;
    EXPECT_NEAR(mv103_coeficiente_abolladura_cortante(1.5), 5.34 + 4.0 / 2.25, 1e-12);
    EXPECT_NEAR(mv103_coeficiente_abolladura_cortante(0.5), 4.0 + 5.34 / 0.25, 1e-12);
}

TEST(Mv103Abolladura, ElLimiteEsLaTensionCriticaReducida)
{
    // welded web hw 100, tw 0.8 (125), stiffeners at 150, pure bending 2300,
    // tau 300, fy 2600: plain coefficients 23.9 and 5.34 + 4/1.5^2
    const double sE = 1898000.0 / (125.0 * 125.0), scr = 23.9 * sE, tcr = (5.34 + 4.0 / 2.25) * sE;
    const double sco = std::sqrt(2300.0 * 2300.0 + 3.0 * 300.0 * 300.0);
    const double scocr = sco / std::sqrt(std::pow(4.0 * 2300.0 / (4.0 * scr), 2) + std::pow(300.0 / tcr, 2));
    EXPECT_NEAR(sco, 2358.0, 0.05);
    EXPECT_GT(sco, phi(2600, scocr) * scocr);
    EXPECT_FALSE(mv103_comprueba_abolladura(125, 100, 150, 2300, -2300, 300, 2600));
    // a web half as stressed passes; both ends in tension pass whatever the slenderness
    EXPECT_TRUE(mv103_comprueba_abolladura(125, 100, 150, 1150, -1150, 150, 2600));
    EXPECT_TRUE(mv103_comprueba_abolladura(400, 100, 150, 2300, 10, 300, 2600));
    // a wall of b/t 60 under uniform compression: sigma_cr = 4 * 1898000 / 3600
    // = 2108.9, reduced 2087: 2300 fails, 2000 passes
    const double s4 = 4.0 * 1898000.0 / 3600.0;
    EXPECT_NEAR(phi(2600, s4) * s4, 2087.1, 0.1);
    EXPECT_FALSE(mv103_comprueba_abolladura(60, 60, 1e8, -2300, -2300, 0, 2600));
    EXPECT_TRUE(mv103_comprueba_abolladura(60, 60, 1e8, -2000, -2000, 0, 2600));
    // the reduction: 1 at 0.8 fy, below just above
    EXPECT_EQ(mv103_factor_tension_critica(2600, 2080), 1.0);
    EXPECT_LT(mv103_factor_tension_critica(2600, 2080.01), 1.0);
}

TEST_F(Mv103, Heb300ConAxilYFlexionEsviada)
{
    // lambda = 400 / sqrt(8563 / 149.1) = 52.78, omega 1.1506; corner point:
    // 80000/149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563 = 1482.8, with omega N 1563.6
    const double l = 400.0 / std::sqrt(8563 / 149.1);
    EXPECT_NEAR(l, 52.78, 0.005);
    const double omega = calmetal_coeficiente_omega(l, 2600, E);
    EXPECT_NEAR(omega, 1.1506, 0.0001);
    const double s = 80000 / 149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563;
    EXPECT_NEAR(s, 1482.8, 0.05);
    const double sw = omega * 80000 / 149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563;
    EXPECT_NEAR(sw, 1563.6, 0.05);
    Fuerzas f{{{-80, 0, 0, 0, 10, 2}}};
    double tension = 0;
    int pesima = -1;
    EXPECT_EQ(heb300(f, &tension, &pesima), 0);
    EXPECT_NEAR(tension, sw, 1e-6);
    EXPECT_NEAR(tension / 2600, 0.6014, 0.00005);
    EXPECT_EQ(pesima, 0);
    // the limit moment for My: 42.12 t m
    EXPECT_NEAR(mv103_momento_critico(1.0, E, 8563, 400, 0, 0, 1688000, 185, 25170 / 15.0, 2600, G), 42.12e5, 0.005e5);
    Fuerzas bajo{{{0, 0, 0, 0, 42.0, 0}}}, sobre{{{0, 0, 0, 0, 42.2, 0}}}, negativo{{{0, 0, 0, 0, -42.2, 0}}};
    EXPECT_EQ(heb300(bajo, &tension, &pesima), 0);
    EXPECT_EQ(heb300(sobre, &tension, &pesima), 42);
    EXPECT_EQ(heb300(negativo, &tension, &pesima), 42);
}

TEST_F(Mv103, CombinacionesEmpatesErroresYFuerzasNoFinitas)
{
    double tension = 0;
    int pesima = -1;
    // ties keep the earlier combination
    Fuerzas empate{{{-10, 0, 0, 0, 1, 0}, {-20, 0, 0, 0, 2, 0}, {-20, 0, 0, 0, 2, 0}, {-5, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(heb300(empate, &tension, &pesima), 0);
    EXPECT_EQ(pesima, 1);
    // zero combinations: passes with 0
    Fuerzas ninguna{};
    EXPECT_EQ(heb300(ninguna, &tension, &pesima), 0);
    EXPECT_EQ(tension, 0.0);
    EXPECT_EQ(pesima, 0);
    // a too slender member: tension passes, the compressed combination 3
    // stops the loop with the largest stress of 0..2
    Fuerzas esbelta{{{10, 0, 0, 0, 0, 0}, {30, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}, {50, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(heb300(esbelta, &tension, &pesima, nullptr, 2000.0), 40);
    EXPECT_EQ(pesima, 3);
    EXPECT_NEAR(tension, 30000 / 149.1, 1e-9);
    EXPECT_EQ(esbelta.llamadas, 4);
    // N = -0.005 t is compression (error 40); -0.000005 t is zeroed
    Fuerzas poco{{{-0.000005, 0, 0, 0, 0, 0}}}, algo{{{-0.005, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(heb300(poco, &tension, &pesima, nullptr, 2000.0), 0);
    EXPECT_EQ(heb300(algo, &tension, &pesima, nullptr, 2000.0), 40);
    // forces that are not numbers: error, never a pass
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double mal : {nan, inf}) {
        Fuerzas danyada{{{-10, 0, 0, 0, 1, 0}, {-10, 0, 0, 0, mal, 0}}};
        EXPECT_EQ(heb300(danyada, &tension, &pesima), ERRNMET_ESFUERZOS_NO_VALIDOS);
        EXPECT_EQ(pesima, 1);
        EXPECT_FALSE(tension / 2600 < 1.000001);
    }
    EXPECT_FALSE(nan < 1.000001);
}

TEST_F(Mv103, AlmaComprimidaPasadaElLimiteDeClase3)
{
    // rolled I h 64, tw 1.0, tf 2: web 60 > 42 sqrt(2400/2600) = 40.35 and
    // below 3642.156 / sqrt(2600) = 71.43; a uniform 2300 kp/cm2 on the web
    // (N alone, short member) is refused; 2000 passes
    EXPECT_NEAR(mv103_esbeltez_limite_pared_comprimida(2600), 40.35, 0.01);
    EXPECT_NEAR(mv103_esbeltez_limite_alma(2600), 71.43, 0.01);
    const double b = 30, tf = 2, tw = 1, h = 64, A = 2 * b * tf + 60 * tw;
    const double Iy = (b * h * h * h - (b - tw) * 60.0 * 60 * 60) / 12, Iz = 2 * tf * b * b * b / 12 + 60 * tw * tw * tw / 12;
    const double It = (2 * b * tf * tf * tf + 60 * tw * tw * tw) / 3, Iw = Iz * (h - tf) * (h - tf) / 4;
    auto comprueba = [&](double N) {
        Fuerzas f{{{N, 0, 0, 0, 0, 0}}};
        double t = 0;
        int p = 0;
        return mv103_comprueba_doble_t(CIERTO, 2600, E, G, 200, 1.0, 1.0, h, tw, b, tf, 60.0, 0.0, A, Iy, Iz, It, Iw,
                                       1.5 * b * tf, 60 * tw, nullptr, 0, 0, 1, 1, nullptr, 1, &f, fuerzas, &t, &p);
    };
    EXPECT_EQ(comprueba(-2300 * A / 1000), 41);
    EXPECT_EQ(comprueba(-2000 * A / 1000), 0);
    EXPECT_EQ(comprueba(2300 * A / 1000), 0);   // tension: no buckling
}

TEST_F(Mv103, ReaeCoeficientesYCargaDeEuler)
{
    DatMater.normaAceroLam = 5;
    double tension = 0;
    int pesima = -1;
    Fuerzas f{{{-80, 0, 0, 0, 10, 2}}};
    struct {
        double by, bz;
        int error;
    } casos[] = {{0.4, 1.0, 0}, {1.0, 0.4, 0}, {0.39, 1.0, 30}, {1.0, 0.39, 31}, {1.01, 1.0, 30}};
    for (const auto &c : casos) {
        const double coef[2] = {c.by, c.bz};
        f.llamadas = 0;
        EXPECT_EQ(heb300(f, &tension, &pesima, coef), c.error) << c.by << " " << c.bz;
        if (c.error != 0) {
            EXPECT_EQ(f.llamadas, 0);
        }
    }
    // REAE omega = 1 / chi, chi = 1.146 - 0.0073 lambda at fy 2600
    const double l = 400.0 / std::sqrt(8563 / 149.1);
    EXPECT_NEAR(mv103_coeficiente_omega(l, 2600, E, 180), 1.0 / (1.146 - 0.0073 * l), 1e-12);
    EXPECT_NEAR(reae_coeficiente_encorvadura(120, 2400), 4802.0 / 14400, 1e-12);
    EXPECT_NEAR(reae_coeficiente_encorvadura(90, 3000), 3179.0 / 8100, 1e-12);
    // 1.8 |N| = A sigma_E in the plane xy gives 43
    const double NE = 149.1 * calmetal_tension_euler(l, E);
    Fuerzas euler{{{-NE / 1.8 / 1000, 0, 0, 0, 0, 0}}};
    const double coef[2] = {1.0, 1.0};
    EXPECT_EQ(heb300(euler, &tension, &pesima, coef), 43);
    Fuerzas traccion{{{80, 0, 0, 0, 10, 2}}};
    EXPECT_EQ(heb300(traccion, &tension, &pesima, coef), 0);
    EXPECT_NEAR(tension, 80000 / 149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563, 1e-6);   // no amplification
}

}  // namespace
