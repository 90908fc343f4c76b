// Tests of the shell element check: the edge cases as a table, pure shear
// on equal orthogonal bars solved by hand, the balance of the tension case,
// the independence of the element's axes, and the transverse shear.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "datmater.h"
#include "lamhorm.h"
#include "prueba_informes.h"

namespace {

const double FCK = 250, FCD = 166.7, FCO = 90, ES = 2.1e6, EC = 2.7e5, FYD = 4000, E = 20;

class Laminas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        DatMater.normaHorm = 1;
    }
    void TearDown() override
    {
        DatMater.normaHorm = 0;
        PruebaRegistro::TearDown();
    }
    struct Capa {
        double cx = 0, cy = 0, cc = 0, Nsx = 0, Nsy = 0, Nc = 0;
    };
    static Capa capa(double Nx, double Ny, double Nxy, double ang, double e, double qx, double qy, double fydX = FYD,
                     double fydY = FYD)
    {
        Capa c;
        lamhorm_comprueba_capa(Nx, Ny, Nxy, ang, e, qx, qy, fydX, fydY, FCK, FCD, FCO, ES, EC, &c.cx, &c.cy, &c.cc,
                               &c.Nsx, &c.Nsy, &c.Nc);
        return c;
    }
};

TEST_F(Laminas, CasosLimite)
{
    // No force: nothing changes.
    Capa c;
    c.cx = c.cy = c.cc = 0.25;
    lamhorm_comprueba_capa(0, 0, 0.0000005, 0, E, 0.05, 0.05, FYD, FYD, FCK, FCD, FCO, ES, EC, &c.cx, &c.cy, &c.cc,
                           nullptr, nullptr, nullptr);
    EXPECT_EQ(c.cx, 0.25);
    EXPECT_EQ(c.cc, 0.25);
    // Pure tension along the bars without y bars.
    c = capa(100, 0, 0, 0, E, 0.05, 0);
    EXPECT_DOUBLE_EQ(c.Nsx, 100);
    EXPECT_DOUBLE_EQ(c.Nsy, 0);
    EXPECT_DOUBLE_EQ(c.Nc, 0);
    EXPECT_DOUBLE_EQ(c.cx, 100 / (FYD * 0.05));
    // A direction without bars that must carry force: a finite failing coefficient.
    c = capa(100, 0, 0, 0, E, 0, 0.05);
    EXPECT_EQ(c.cx, LAMHORM_COEF_SIN_ARMADO);
    c = capa(-50, -120, 0, 0, E, 0, 0.05);
    EXPECT_TRUE(std::isfinite(c.cx) && std::isfinite(c.cy) && std::isfinite(c.cc));
    // Code 6 compressed steel of fyd 5000 works at min(5000, 4200) x 0.7.
    DatMater.normaHorm = 6;
    c = capa(-100, -50, 0, 0, E, 0.05, 0.05, 5000, 5000);
    EXPECT_LT(c.Nsx, 0);
    EXPECT_NEAR(c.cx, std::fabs(c.Nsx) / (2940 * 0.05), 1e-12);
    DatMater.normaHorm = 1;
    // Compression closer to the y bars: roles exchange, the x output keeps the x bars.
    c = capa(-20, -100, 0, 0, E, 0.05, 0.02);
    Capa d = capa(-100, -20, 0, 0, E, 0.02, 0.05);
    EXPECT_NEAR(c.cx, d.cy, 1e-12);
    EXPECT_NEAR(c.cy, d.cx, 1e-12);
    EXPECT_NEAR(c.cc, d.cc, 1e-12);
    EXPECT_TRUE(registro().empty());
}

TEST_F(Laminas, EspesorDeLasCapas)
{
    // No moments: each layer gets half the forces on half the thickness.
    double r[6] = {0, 0, 0, 0, 0, 0};
    lamhorm_comprueba_lamina(E, 15, 15, 15, 0, 0, 0.05, 0.05, 0.05, 0.05, FYD, FYD, FCK, FCD, FCO, ES, EC, 120, 40, 30,
                             0, 0, 0, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    Capa c = capa(60, 20, 15, 0, E / 2, 0.05, 0.05);
    EXPECT_NEAR(r[0], c.cx, 1e-12);
    EXPECT_NEAR(r[2], c.cc, 1e-12);
    EXPECT_NEAR(r[3], c.cx, 1e-12);
    // Opposite signs of Nx in the layers, nothing dominating tenfold: 0.4 of the thickness.
    double q[6] = {0, 0, 0, 0, 0, 0};
    lamhorm_comprueba_lamina(E, 10, 10, 10, 0, 0, 0.05, 0.05, 0.05, 0.05, FYD, FYD, FCK, FCD, FCO, ES, EC, 0, 40, 20,
                             500, 0, 0, &q[0], &q[1], &q[2], &q[3], &q[4], &q[5]);
    Capa c1 = capa(50, 20, 10, 0, E * 0.4, 0.05, 0.05);
    EXPECT_NEAR(q[0], c1.cx, 1e-12);
    EXPECT_NEAR(q[2], c1.cc, 1e-12);
}

TEST_F(Laminas, CortantePuroConArmadurasIguales)
{
    // Cracks at 45 degrees: each bar direction carries the shear and the
    // struts twice that.
    const double t = 80, q = 0.04;
    Capa c = capa(0, 0, t, 0, E, q, q);
    // (the crack slope comes from a root found to a tolerance of 0.001)
    EXPECT_NEAR(c.Nsx, t, 1e-5 * t);
    EXPECT_NEAR(c.Nsy, t, 1e-5 * t);
    EXPECT_NEAR(c.Nc, 2 * t, 1e-5 * t);
    EXPECT_NEAR(c.cx, t / (FYD * q), 1e-5);
    EXPECT_NEAR(c.cc, 2 * t / (E * FCO), 1e-5);
}

TEST_F(Laminas, EquilibrioYEjesDelElemento)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 30; k++) {
        double Nx = 100 * u(gen), Ny = 100 * u(gen), Nxy = 60 * u(gen), a = 0.5 * u(gen);
        double qx = 0.03 + 0.02 * u(gen), qy = 0.03 + 0.02 * u(gen);
        double SI, SII;
        lamhorm_tensiones_principales(Nx, Ny, Nxy, &SI, &SII, nullptr);
        if (SI <= 1 || SII / SI > 0.9) continue;
        Capa c = capa(Nx, Ny, Nxy, a, E, qx, qy);
        EXPECT_NEAR(c.Nsx + c.Nsy - c.Nc, SI + SII, 1e-6 * (std::fabs(SI) + std::fabs(SII)));
        // Turn the element's axes by b: forces turned, bars at a - b.
        double b = 0.2 * u(gen);
        double s = std::sin(b), co = std::cos(b);
        double Nx2 = co * co * Nx + s * s * Ny - 2 * s * co * Nxy;
        double Ny2 = s * s * Nx + co * co * Ny + 2 * s * co * Nxy;
        double Nxy2 = s * co * (Nx - Ny) + (co * co - s * s) * Nxy;
        if (std::fabs(a - b) > 0.78) continue;
        Capa d = capa(Nx2, Ny2, Nxy2, a - b, E, qx, qy);
        EXPECT_NEAR(d.cx, c.cx, 1e-6 * (1 + c.cx));
        EXPECT_NEAR(d.cy, c.cy, 1e-6 * (1 + c.cy));
        EXPECT_NEAR(d.cc, c.cc, 1e-6 * (1 + c.cc));
    }
    EXPECT_TRUE(registro().empty());
}

TEST_F(Laminas, Cortante)
{
    double co, ca;
    // No transverse bars and Vd >= 0.1: 1000; small shear: 0.
    lamhorm_comprueba_cortante(0, 0, 0, 300, 0, 0.05, 0.05, 0, FCD, 15, FYD, 2000, 20, &co, &ca);
    EXPECT_EQ(ca, 1000.);
    EXPECT_NEAR(co, 300. / 2000, 1e-12);
    lamhorm_comprueba_cortante(0, 0, 0, 1, 0, 0.05, 0.05, 0, FCD, 15, FYD, 2000, 20, &co, &ca);
    EXPECT_EQ(ca, 0.);
    // The concrete share without transverse bars: a dimensionless ratio of
    // 0.05 / 20 = 0.0025, under the 0.02 cap.
    double fcv = 0.5 * std::sqrt(FCD);
    double Vcu = (1 + 50 * 0.0025) * 0.5 * fcv * 20 * 1.4;
    lamhorm_comprueba_cortante(0, 0, 0, Vcu + 0.05, 0, 0.05, 0.05, 0, FCD, 15, FYD, 2000, 20, &co, &ca);
    EXPECT_EQ(ca, 0.);
    lamhorm_comprueba_cortante(0, 0, 0, Vcu + 0.2, 0, 0.05, 0.05, 0, FCD, 15, FYD, 2000, 20, &co, &ca);
    EXPECT_EQ(ca, 1000.);
    // With transverse bars: Vd / Vsu.
    double ct = 0.01, Vsu = ct * 0.9 * FYD * 20 * (std::cos(90 * 0.017453292) + 1);
    lamhorm_comprueba_cortante(0, 0, 0, 0, 300, 0.05, 0.05, ct, FCD, 15, FYD, 2000, 20, &co, &ca);
    EXPECT_NEAR(ca, (300 - fcv * 20) / Vsu, 1e-9);
    EXPECT_TRUE(registro().empty());
}

TEST_F(Laminas, CapacidadDeBielas)
{
    // Like with like: a strut stress, never compared with fcd times a depth.
    hormigon_t h = {(char *)"H", (char *)"t", 250, 1.5, 270000};
    DatMater.hormigon = &h;
    DatMater.numHorms = 1;
    DatMater.coefReductor_resistencia_horm_pilares = 0.9;
    for (double d : {5., 20., 60.}) {
        double Vou = lamhorm_vou_kcm(0, d);
        EXPECT_NEAR(Vou, dmater_cortante_max_bielas(90, 0) * 0.1 * d, 1e-9);
    }
    // ACI 318-19: phi 0.66 sqrt(f'c) d, phi = 0.75 (22.5.1.2), whatever
    // the reduction of column concrete; f'c 28 MPa = 285.52 kp/cm2, gamma 1
    hormigon_t aci = {(char *)"H", (char *)"t", 28 / 0.0980665, 1, 253600};
    DatMater.hormigon = &aci;
    DatMater.coefReductor_resistencia_horm_pilares = 1;
    for (int norma : {6, 7}) {
        DatMater.normaHorm = norma;
        for (double d : {5., 20., 60.})
            EXPECT_NEAR(lamhorm_vou_kcm(0, d), 0.75 * 0.66 * std::sqrt(28.0) / 0.0980665 * d, 1e-9 * d) << norma;
    }
    DatMater.normaHorm = 1;
    DatMater.hormigon = nullptr;
    DatMater.numHorms = 0;
    EXPECT_TRUE(registro().empty());
}

// ---- a 0.30 m wall at f'c 28 MPa (285.5 kp/cm2, gamma 1 as the ACI
// materials give it), 0.05 cm2/cm of bars each way on each face at fy 420
// MPa, without moments: each face a layer of half the wall under half the
// forces.  Under ACI 318-19 (codes 6 and 7) the concrete's coefficient is
// the in-plane shear over phi Vn,max = 0.75 x 0.66 sqrt(f'c) Acv (11.5.4.3:
// 2.619 MPa) and the compression over phi P0 = 0.65 (0.85 f'c (Ag - Ast) +
// fy Ast) (22.4.2.2: 0.65 (0.85 x 285.5 x 29.9 + 4282.8 x 0.1) = 4995 kp/cm
// a cm of wall); EHE keeps its strut and its fcd with the concrete's
// elastic share.
TEST_F(Laminas, LimitesDeLaACIEnElPlanoDelMuro)
{
    const double MPA = 0.0980665;                   // MPa per kp/cm2
    const double fc = 28 / MPA, fy = 420 / MPA;     // kp/cm2
    const double fco = 0.85 * 0.6 * fc * (1 - fc / 2551), t = 30, q = 0.05;
    const double vmax = 0.75 * 0.66 * std::sqrt(28.0) / MPA;                  // kp/cm2
    const double P0 = 0.65 * (0.85 * fc * (t - 2 * q) + fy * 2 * q);          // kp/cm
    ASSERT_NEAR(vmax * MPA, 2.619, 1e-3);
    ASSERT_NEAR(P0, 4995, 1);
    auto hormigon = [&](int norma, double Nx, double Nxy) {
        DatMater.normaHorm = norma;
        double r[6] = {0, 0, 0, 0, 0, 0};
        lamhorm_comprueba_lamina(t, 24, 24, 24, 0, 0, q, q, q, q, fy, fy, fc, fc, fco, ES, EC, Nx, 0, Nxy, 0, 0, 0,
                                 &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
        EXPECT_NEAR(r[2], r[5], 1e-12);   // the two faces alike
        return r[2];
    };
    for (int norma : {6, 7})
        for (double k : {0.9, 1.0, 1.1}) {
            SCOPED_TRACE(norma);
            EXPECT_NEAR(hormigon(norma, 0, k * vmax * t), k, 1e-9) << "cortante " << k;
            EXPECT_NEAR(hormigon(norma, -k * P0, 0), k, 1e-9) << "compresion " << k;
        }
    // the wall the strut let through at 0.95: 6 MPa of shear
    EXPECT_NEAR(hormigon(6, 0, 6 / MPA * t), 6 / 2.6193, 1e-3);
    // EHE: the struts of pure shear on equal bars carry twice the shear (the
    // layer's Nxy / 2 on t / 2), and a compressed layer's concrete its
    // elastic share N t / (t + n As) against fcd
    const double Nxy = 0.9 * vmax * t, N = 0.9 * P0, n = ES / EC;
    EXPECT_NEAR(hormigon(1, 0, Nxy), 2 * (Nxy / 2) / (t / 2 * fco), 1e-4);
    EXPECT_NEAR(hormigon(1, -N, 0), (N / 2) / ((t / 2 + n * q) * fc), 1e-9);
    DatMater.normaHorm = 1;
    EXPECT_TRUE(registro().empty());
}

}  // namespace
