// The effective sections of the rolled-steel codes: a welded I, an I with
// unequal flanges, a channel and a box with slender compressed plates,
// each against the fixed point of its effective-width rule worked in the
// test (the LRFD 86 rule be = 326 t / sqrt(f) (1 - 57.2 / ((b/t) sqrt(f))),
// f in ksi, for webs, 64.9 for box plates), and the cases that keep the
// gross values.
#include <gtest/gtest.h>

#include <cmath>

#include "calmetal.h"
#include "compmet.h"
#include "lamvelk.h"
#include "prueba_informes.h"

namespace {

const double KSI = 0.01422;

double alma(double b, double t, double sigma) { return calmetal_ancho_eficaz(b, t, b / t, sigma * KSI, 326, 57.2); }
double placa(double b, double t, double sigma) { return calmetal_ancho_eficaz(b, t, b / t, sigma * KSI, 326, 64.9); }

// The rule by hand: the full width up to where the formula first gives b.
double a_mano(double b, double t, double sigma, double k2)
{
    if (sigma >= 0) return b;
    const double f = -sigma * KSI, x = b / t * std::sqrt(f), k1 = 326;
    const double limite = (k1 + std::sqrt(k1 * k1 - 4 * k1 * k2)) / 2;
    if (x <= limite) return b;
    return std::min(b, k1 * t / std::sqrt(f) * (1 - k2 / x));
}

// A welded I: web 100 x 0.6 (hw/tw 166.7), flanges 30 x 2, under 300 t:
// the fixed point Aef = A - (hw - be(N / Aef)) tw, the lost strip taken from
// mid-depth of Iy and Iz; in tension the gross values.
TEST(SeccionEfectiva, DobleTeConAlmaEsbeltaComprimida)
{
    seccion_laminada_t s{};
    s.doble_te = {0, 100.0, 30.0, 0.6, 2.0, 100.0 / 0.6, 52.0};
    const double A = 100 * 0.6 + 2 * 30 * 2, Iy = 0.6 * 1e6 / 12 + 2 * (30 * 8.0 / 12 + 60 * 51 * 51);
    const double Iz = 2 * 2 * 27000.0 / 12 + 100 * 0.216 / 12, N = -300000;
    double Am = A, be = 100;
    for (int i = 0; i < 200; i++) {
        be = a_mano(100, 0.6, N / Am, 57.2);
        Am = A - (100 - be) * 0.6;
    }
    ASSERT_LT(be, 90.0);
    double Aef, Iyef, Izef, yc = -1, zc = -1;
    lamvelk_seccion_efectiva(SECLAM_DOBLE_TE, &s, A, Iy, Iz, N, 0, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_NEAR(Aef, Am, 0.01);
    const double f = 100 - be;
    EXPECT_NEAR(Iyef, Iy - f * f * f * 0.6 / 12, 2e-4 * Iy);
    EXPECT_NEAR(Izef, Iz - f * 0.216 / 12, 1e-6 * Iz);
    EXPECT_EQ(zc, 52.0);
    EXPECT_EQ(yc, 0.0);
    lamvelk_seccion_efectiva(SECLAM_DOBLE_TE, &s, A, Iy, Iz, 300000, 5e6, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_EQ(Aef, A);
    EXPECT_EQ(Iyef, Iy);
    EXPECT_EQ(Izef, Iz);
}

// An I with unequal flanges (top 30 x 2, bottom 20 x 1.5, web 120 x 0.6),
// zg above the bottom: under My > 0 and N the web's mid-depth stress N/Aef -
// (e - zc) My / Iyef, e = hw/2 + tfi; the web strip f = hw - be taken at
// e moves the centroid to (A zg - e m) / (A - m), Iy by the parallel axes;
// a web fully effective on the first pass keeps the gross values.
TEST(SeccionEfectiva, DobleTeAsimetricaConSuAlmaReducida)
{
    const double bs = 30, ts = 2, bi = 20, ti = 1.5, hw = 120, tw = 0.6;
    const double A1 = bs * ts, A2 = bi * ti, A3 = hw * tw, A = A1 + A2 + A3;
    const double z1 = ti + hw + ts / 2, z2 = ti / 2, z3 = ti + hw / 2, zg = (A1 * z1 + A2 * z2 + A3 * z3) / A;
    const double Iy = bs * ts * ts * ts / 12 + A1 * (z1 - zg) * (z1 - zg) + bi * ti * ti * ti / 12 +
                      A2 * (z2 - zg) * (z2 - zg) + tw * hw * hw * hw / 12 + A3 * (z3 - zg) * (z3 - zg);
    const double Iz = ts * bs * bs * bs / 12 + ti * bi * bi * bi / 12 + hw * tw * tw * tw / 12;
    seccion_laminada_t s{};
    s.doble_te_asimetrica = {bs, bi, ts, ti, hw, tw, zg};
    const double N = -150000, My = -2.0e6, e = hw / 2 + ti;
    // by hand: the fixed point
    double Am = A, Im = Iy, zm = zg, f = 0;
    for (int i = 0; i < 200; i++) {
        const double sigma = N / Am - (e - zm) * My / Im;
        f = hw - a_mano(hw, tw, sigma, 57.2);
        const double m = f * tw;
        Am = A - m;
        zm = (A * zg - e * m) / (A - m);
        Im = Iy - f * f * f * tw / 12 - m * (e - zg) * (e - zg) - (zm - zg) * (zm - zg) * Am;
    }
    ASSERT_GT(f, 5.0);
    double Aef, Iyef, Izef, yc, zc;
    lamvelk_seccion_efectiva(SECLAM_DOBLE_TE_ASIMETRICA, &s, A, Iy, Iz, N, My, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma,
                             placa);
    EXPECT_NEAR(Aef, Am, 0.01);
    EXPECT_NEAR(zc, zm, 1e-3);
    EXPECT_NEAR(Iyef, Im, 2e-4 * Iy);
    EXPECT_NEAR(Izef, Iz - f * tw * tw * tw / 12, 1e-4);
    // the strip taken at mid-web, below the centroid: the centroid moves up
    EXPECT_GT(zc, zg);
    // a light compression: the web stays whole
    lamvelk_seccion_efectiva(SECLAM_DOBLE_TE_ASIMETRICA, &s, A, Iy, Iz, -100, 0, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma,
                             placa);
    EXPECT_EQ(Aef, A);
    EXPECT_EQ(Iyef, Iy);
    EXPECT_EQ(zc, zg);
}

// A welded channel, web 60 x 0.4 (hw/tw 150), flanges 10 x 1, yg from the
// tips: under N the web's stress N/Aef + Mz (e - yc)/Izef, e = b - tw/2;
// the strip m taken at e moves the centroid towards the tips; with N and Mz
// not compressing the web, the gross values.
TEST(SeccionEfectiva, CanalConAlmaEsbelta)
{
    const double hw = 60, tw = 0.4, b = 10, tf = 1;
    const double Af = b * tf, Aw = hw * tw, A = 2 * Af + Aw;
    const double yg = (2 * Af * b / 2 + Aw * (b - tw / 2)) / A, e = b - tw / 2;
    const double Iz = 2 * (tf * b * b * b / 12 + Af * (b / 2 - yg) * (b / 2 - yg)) + hw * tw * tw * tw / 12 +
                      Aw * (e - yg) * (e - yg);
    const double Iy = tw * hw * hw * hw / 12 + 2 * (b * tf * tf * tf / 12 + Af * (hw / 2 + tf / 2) * (hw / 2 + tf / 2));
    seccion_laminada_t s{};
    s.canal = {0, hw, b, tw, tf, yg};
    const double N = -60000;
    double Am = A, Izm = Iz, ym = yg, h_ef = hw;
    for (int i = 0; i < 200; i++) {
        const double sigma = N / Am;
        h_ef = a_mano(hw, tw, sigma, 57.2);
        const double m = (hw - h_ef) * tw;
        Am = A - m;
        ym = (A * yg - e * m) / (A - m);
        Izm = Iz - m * (e - yg) * (e - yg) - (ym - yg) * (ym - yg) * Am;
    }
    ASSERT_LT(h_ef, 55.0);
    double Aef, Iyef, Izef, yc, zc;
    lamvelk_seccion_efectiva(SECLAM_CANAL, &s, A, Iy, Iz, N, 0, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_NEAR(Aef, Am, 0.01);
    EXPECT_NEAR(yc, ym, 1e-3);
    EXPECT_LT(yc, yg);
    EXPECT_NEAR(Izef, Izm, 1e-3 * Iz);
    EXPECT_NEAR(Iyef, Iy - (hw - h_ef) * (hw - h_ef) * (hw - h_ef) * tw / 12, 2e-4 * Iy);
    lamvelk_seccion_efectiva(SECLAM_CANAL, &s, A, Iy, Iz, 1000, 0, 3e5, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_EQ(Aef, A);
    EXPECT_EQ(Izef, Iz);
    EXPECT_EQ(yc, yg);
}

// A welded box 40 wide, 30 deep, top and bottom plates 0.5 (B/th 80), webs
// 1.5 thick (compact), under My > 0: the top plate is reduced and the
// effective centroid moves down, zc = -K t / Aef (K the area taken from the
// top plate, t = (H - th) / 2 from the centre to its mid-plane), Iy by the
// parallel axes.  The first form moved it up, towards the reduced plate,
// and understated the compressed plate's stress.  A box in tension keeps
// its gross values.
TEST(SeccionEfectiva, CajonConPlacaComprimidaEsbelta)
{
    const double B = 40, H = 30, th = 0.5, tv = 1.5, hp = H - 2 * th;
    const double A = 2 * B * th + 2 * hp * tv, t = (H - th) / 2, r = B / 2 - tv / 2;
    const double Iy = 2 * (B * th * th * th / 12 + B * th * t * t) + 2 * tv * hp * hp * hp / 12;
    const double Iz = 2 * th * B * B * B / 12 + 2 * (hp * tv * tv * tv / 12 + hp * tv * r * r);
    seccion_laminada_t s{};
    s.cajon = {B / 2, th, hp, tv};
    const double My = 2.0e6, dz = (H - th) / 2;
    // by hand: the top plate's fixed point (the webs stay whole)
    double K = 0, Am = A, Im = Iy, zm = 0;
    for (int i = 0; i < 200; i++) {
        const double sigma = -My * (dz - zm) / Im;
        K = (B - a_mano(B, th, sigma, 64.9)) * th;
        Am = A - K;
        zm = -K * t / Am;
        Im = Iy - t * t * K - zm * zm * Am;
    }
    ASSERT_GT(K, 2.0);
    double Aef, Iyef, Izef, yc, zc;
    lamvelk_seccion_efectiva(SECLAM_CAJON, &s, A, Iy, Iz, 0, My, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_NEAR(Aef, Am, 0.01);
    EXPECT_NEAR(zc, zm, 1e-3);
    EXPECT_LT(zc, 0.0);
    EXPECT_NEAR(Iyef, Im, 1e-4 * Iy);
    EXPECT_NEAR(yc, 0.0, 1e-12);
    // the strip taken from the middle of the top plate
    EXPECT_NEAR(Izef, Iz - (A - Aef) * (A - Aef) * (A - Aef) / (12 * th * th), 1e-3 * Iz);
    // the compressed plate's stress with the effective values: higher than
    // with the gross ones
    EXPECT_GT(My * (dz - zc) / Iyef, My * dz / Iy);
    lamvelk_seccion_efectiva(SECLAM_CAJON, &s, A, Iy, Iz, 50000, 0, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_EQ(Aef, A);
    EXPECT_EQ(Iyef, Iy);
    EXPECT_EQ(zc, 0.0);
}

// A kind without an effective section is an internal error: the gross values.
TEST(SeccionEfectiva, OtraClaseDaLosValoresBrutos)
{
    prueba_omite(1);
    seccion_laminada_t s{};
    s.tubo = {10, 0.5};
    double Aef, Iyef, Izef, yc, zc;
    lamvelk_seccion_efectiva(SECLAM_TUBO, &s, 30, 400, 400, -1e5, 0, 0, &Aef, &Iyef, &Izef, &yc, &zc, alma, placa);
    EXPECT_EQ(Aef, 30.0);
    EXPECT_EQ(Iyef, 400.0);
}

}  // namespace
