// Tests of the composite section: transformed properties by hand, the
// cracked neutral axis against the balance of first moments, and the
// plastic moment against an independent stress-block computation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "prueba_informes.h"
#include "secmixta.h"

namespace {

// I 300: flanges 150 x 10.7, web 7.1.
const double h = 300, bf = 150, tf = 10.7, tw = 7.1;
const double As = 2 * bf * tf + tw * (h - 2 * tf);
const double Is = 2 * bf * tf * std::pow((h - tf) / 2, 2) + 2 * bf * std::pow(tf, 3) / 12 +
                  tw * std::pow(h - 2 * tf, 3) / 12;

struct Placa { double z0, z1, w; };   // depths below the profile's top

// Independent plastic moment: the concrete block, then the steel
// compression zone by bisection on its depth, forces summed plate by plate.
double momento_plastico(double Fy, const std::vector<Placa> &acero, double fc, double e, double d,
                        double b, double f, double *suma_fuerzas)
{
    double Us = 0;
    for (const Placa &p : acero) Us += (p.z1 - p.z0) * p.w * Fy;
    const double Cmax = 0.85 * fc * b * e;
    const double C = Us < Cmax ? f * Us : f * Cmax;
    const double yc = Us < Cmax ? C / (0.85 * fc * b) / 2 : e / 2;
    auto comprimido = [&](double a) {
        double s = 0;
        for (const Placa &p : acero) s += std::max(0.0, std::min(a, p.z1) - p.z0) * p.w * Fy;
        return s;
    };
    double lo = 0, hi = h;
    for (int i = 0; i < 200; i++) {
        const double m = (lo + hi) / 2;
        (comprimido(m) < (Us - C) / 2 ? lo : hi) = m;
    }
    const double a = lo;
    double G = 0, T = 0;
    for (const Placa &p : acero) {
        const double zc = std::max(p.z0, std::min(a, p.z1));   // end of compression in the plate
        const double fcomp = (zc - p.z0) * p.w * Fy, ften = (p.z1 - zc) * p.w * Fy;
        G += ften * (zc + p.z1) / 2 - fcomp * (p.z0 + zc) / 2;
        T += ften - fcomp;
    }
    if (suma_fuerzas) *suma_fuerzas = T - C;
    return C * (e + d + G / T - yc);
}

}   // namespace

class Secmixta : public PruebaCajas {};

TEST_F(Secmixta, CoeficienteDeEquivalenciaEInteraccionParcial)
{
    EXPECT_DOUBLE_EQ(secmixta_coef_equivalencia(30000, 210000, 0), 7);
    EXPECT_DOUBLE_EQ(secmixta_coef_equivalencia(30000, 210000, 2), 21);
    EXPECT_DOUBLE_EQ(secmixta_inercia_parcial(100, 300, 1), 300);
    EXPECT_DOUBLE_EQ(secmixta_inercia_parcial(100, 300, 0.25), 200);
}

TEST_F(Secmixta, SeccionHomogeneizadaAMano)
{
    const double e = 120, d = 20, b = 1500, n = 10;
    const double Ac = e * b / n, H = h + d + e;
    EXPECT_DOUBLE_EQ(secmixta_area_homogeneizada(As, e, b, n), As + Ac);
    const double zG = (Ac * (H - e / 2) + As * h / 2) / (As + Ac);
    EXPECT_NEAR(secmixta_coord_cdg(As, h, 0, e, d, b, n), zG - H / 2, 1e-9);
    const double Ic = Is + As * std::pow(zG - h / 2, 2) + b * std::pow(e, 3) / 12 / n +
                      Ac * std::pow(H - e / 2 - zG, 2);
    EXPECT_NEAR(secmixta_inercia_efectiva(As, h, 0, Is, e, d, b, n, 1), Ic, 1e-6 * Ic);
    EXPECT_NEAR(secmixta_inercia_efectiva(As, h, 0, Is, e, d, b, n, 0.25), Is + (Ic - Is) / 2, 1e-6 * Ic);
}

// The cracked neutral axis: the first moment of the compressed slab about
// it equals that of the steel, with the slab's top at H.
TEST_F(Secmixta, EjeNeutroFisuradoAMano)
{
    const double e = 200, d = 0, b = 1000, n = 15, H = h + d + e;
    double cdg, x;
    const double I = secmixta_inercia_fisurada(As, h, 0, Is, e, d, b, n, 1, &cdg, &x);
    ASSERT_LT(x, e);
    // (b/n) x^2 / 2 = As (H - x - h/2), solved by hand.
    const double qa = b / n / 2, qb = As, qc = -As * (H - h / 2);
    const double xm = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    EXPECT_NEAR(x, xm, 2e-3);
    EXPECT_NEAR(H / 2 - cdg, x, 2e-3);
    // The inertia of that section: slab x deep under the top, steel below.
    const double Ix = Is + As * std::pow(H - xm - h / 2, 2) + (b / n) * std::pow(xm, 3) / 3;
    EXPECT_NEAR(I, Ix, 1e-4 * Ix);
}

TEST_F(Secmixta, LosaEnteraComprimida)
{
    const double e = 60, d = 10, b = 3000, n = 7;
    double x;
    EXPECT_DOUBLE_EQ(secmixta_inercia_fisurada(As, h, 0, Is, e, d, b, n, 0.5, NULL, &x),
                     secmixta_inercia_efectiva(As, h, 0, Is, e, d, b, n, 0.5));
    EXPECT_DOUBLE_EQ(x, e);
}

TEST_F(Secmixta, MomentoPlasticoConElEjeEnLosaAlaYAlma)
{
    const double Fy = 275, fc = 25, d = 0;
    const std::vector<Placa> I = {{0, tf, bf}, {tf, h - tf, tw}, {h - tf, h, bf}};
    struct Caso { double e, b, f; };
    const Caso casos[] = {{120, 2000, 1}, {120, 2000, 0.5}, {50, 600, 1}, {50, 300, 1}, {50, 300, 0.6}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.b * 10 + c.f);
        double balance;
        const double M = momento_plastico(Fy, I, fc, c.e, d, c.b, c.f, &balance);
        EXPECT_NEAR(balance, 0, 1e-3);
        EXPECT_NEAR(secmixta_momento_plastico_simetrico(Fy, As, h, bf, tf, fc, c.e, d, c.b, c.f), M, 1e-6 * M);
    }
    // Axis in the slab, full interaction: lever e + d + h/2 - a/2.
    const double a = As * Fy / (0.85 * fc * 2000);
    EXPECT_NEAR(secmixta_momento_plastico_simetrico(Fy, As, h, bf, tf, fc, 120, 0, 2000, 1),
                As * Fy * (120 + h / 2 - a / 2), 1e-6 * As * Fy * h);
    // Compression reaching the lower flange of an unequal I.
    const double h2 = 300, bs = 100, ts = 8, bi = 300, ti = 25, tw2 = 6;
    const std::vector<Placa> U = {{0, ts, bs}, {ts, h2 - ti, tw2}, {h2 - ti, h2, bi}};
    const double As2 = bs * ts + tw2 * (h2 - ts - ti) + bi * ti;
    double balance;
    const double M = momento_plastico(Fy, U, fc, 50, 0, 300, 1, &balance);
    EXPECT_NEAR(secmixta_momento_plastico(Fy, As2, h2, bs, ts, bi, ti, fc, 50, 0, 300, 1), M, 1e-6 * M);
    // With the whole steel in tension the resultant is the steel centroid.
    EXPECT_NEAR(secmixta_posicion_resultante_acero(As * Fy, h, bf, tf, bf, tf, As * Fy, Fy), h / 2, 1e-9);
}
