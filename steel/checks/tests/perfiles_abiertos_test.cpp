// The MV-103 and REAE check of the open sections without two axes of
// symmetry: the welded I with unequal flanges (its lateral buckling with the
// monosymmetry of its flanges), the rolled angle (bent about its principal
// axes, buckling about the minor one) and the T (its flange's slenderness),
// each against the code's formulas worked in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compmet.h"
#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, FY = 2600.0, PI = 3.14159265358979;

double omega(double lambda) { return prueba_omega_mv103(lambda, E, FY); }
double phi(double sc) { return prueba_phi_mv103(sc, FY); }

class PerfilesAbiertos : public prueba_acero::ConNorma<1> {
protected:
    // fy 2600, buckling lengths L (cm) in both planes, lateral lengths Llat,
    // C = 1, REAE coefficients 1
    static compmet_contexto_t contexto(const Fuerzas &f, double L, double Llat = 0.0)
    {
        return compmet_contexto_t{FY,  E,   G,   200.0, L, L, 1.0, 1.0, Llat, Llat, 1.0, 1.0, (uint16_t)f.c.size(),
                                  &f, fuerzas};
    }
};

TEST_F(PerfilesAbiertos, DobleTeAsimetricaVuelcaConLaMonosimetriaDeSusAlas)
{
    // Top flange 30 x 2, bottom 15 x 1.5, web 56 x 1.0 cm, laterally free
    // over 8 m, C = 1: A 138.5, zg 37.39 over the bottom, Iy 75 089, Iz
    // 4926.5, It = sum b t^3 / 3 = 115.5, Iw = hs^2 Is Ii / (Is + Ii), R the
    // shear centre over the centroid 16.16, U = sum z (y^2 + z^2) dA / Iy =
    // -11.15; Mcr = C Ncr (sqrt(v^2 + t^2) - v) with v = U/2 - R (the Wagner
    // term of ENV 1993-1-1 Annex F): 92.60 t m with the larger flange
    // compressed (My >= 0), 23.26 t m with the smaller (My < 0, -U and -R).
    const double bs = 30, ts = 2, bi = 15, ti = 1.5, hw = 56, tw = 1.0, H = ti + hw + ts, L = 800;
    const double A = bs * ts + bi * ti + hw * tw;
    const double zg = (bi * ti * ti / 2 + hw * tw * (ti + hw / 2) + bs * ts * (ti + hw + ts / 2)) / A;
    const double Iy = bi * ti * ti * ti / 12 + bi * ti * (zg - ti / 2) * (zg - ti / 2) + tw * hw * hw * hw / 12 +
                      hw * tw * (ti + hw / 2 - zg) * (ti + hw / 2 - zg) + bs * ts * ts * ts / 12 +
                      bs * ts * (ti + hw + ts / 2 - zg) * (ti + hw + ts / 2 - zg);
    const double Iz = ti * bi * bi * bi / 12 + hw * tw * tw * tw / 12 + ts * bs * bs * bs / 12;
    const double It = (bs * ts * ts * ts + bi * ti * ti * ti + hw * tw * tw * tw) / 3;
    const double Is = ts * bs * bs * bs / 12, Ii = ti * bi * bi * bi / 12, hs = hw + (ts + ti) / 2;
    const double Iw = hs * hs * Is * Ii / (Is + Ii);
    const double R = ((ti + hw + ts / 2 - zg) * Is - (zg - ti / 2) * Ii) / (Is + Ii);
    auto franja = [&](double t, double y1, double y2, double z) {
        auto f = [&](double y) { return y * y * y / 3 + z * z * y; };
        return t * z * (f(y2) - f(y1)) / Iy;
    };
    auto alma = [&](double z1, double z2) {
        auto f = [](double z) { return z * z * z * z / 4; };
        return tw * (f(z2) - f(z1)) / Iy;
    };
    const double U = franja(ti, -bi / 2, bi / 2, ti / 2 - zg) + franja(ts, -bs / 2, bs / 2, ti + hw + ts / 2 - zg) +
                     alma(ti - zg, ti + hw - zg);
    EXPECT_NEAR(A, 138.5, 1e-9);
    EXPECT_NEAR(zg, 37.39, 0.005);
    EXPECT_NEAR(Iy, 75089, 1);
    EXPECT_NEAR(R, 16.16, 0.005);
    EXPECT_NEAR(U, -11.15, 0.005);
    const double Ncr = PI * PI * E * Iz / (L * L), t = std::sqrt((Iw + L * L * G * It / (PI * PI * E)) / Iz);
    auto Mcr = [&](double u, double r) {
        const double v = u / 2 - r;
        return Ncr * (std::sqrt(v * v + t * t) - v);
    };
    const double M_sup = Mcr(U, R), M_inf = Mcr(-U, -R);
    EXPECT_NEAR(M_sup / 1e5, 92.60, 0.01);
    EXPECT_NEAR(M_inf / 1e5, 23.26, 0.01);
    // The check takes each plate's It = beta L S^3 with beta = 1/3 - (1/3 -
    // 0.313) 10 / (L/S) (the plates' ratios all above 10): a little less
    // stiff; each limit reduced by phi(fy, Mcr / W), W to the compressed flange.
    auto beta = [](double r) { return 1.0 / 3.0 - (1.0 / 3.0 - 0.313) * 10.0 / r; };
    const double It_placas = beta(bs / ts) * bs * ts * ts * ts + beta(bi / ti) * bi * ti * ti * ti +
                             beta(hw / tw) * hw * tw * tw * tw;
    EXPECT_NEAR(It_placas, 111.06, 0.01);
    const double tp = std::sqrt((Iw + L * L * G * It_placas / (PI * PI * E)) / Iz);
    auto Mcr_placas = [&](double u, double r) {
        const double v = u / 2 - r;
        return Ncr * (std::sqrt(v * v + tp * tp) - v);
    };
    const double Ms = Mcr_placas(U, R), Mi = Mcr_placas(-U, -R);
    const double lim_sup = Ms * phi(Ms / (Iy / (H - zg))), lim_inf = Mi * phi(Mi / (Iy / zg));
    EXPECT_LT(lim_sup, Ms);
    EXPECT_EQ(lim_inf, Mi);
    struct Caso {
        double My;   // t m
        int error;
    } casos[] = {{-0.99 * lim_inf / 1e5, 0}, {-1.01 * lim_inf / 1e5, 42}, {0.99 * lim_sup / 1e5, 0},
                 {1.01 * lim_sup / 1e5, 42}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.My);
        Fuerzas f{{{0, 0, 0, 0, k.My, 0}}};
        const compmet_contexto_t c = contexto(f, 400, L);
        Resultado x;
        x.r = compmet_comprueba_doble_te_asimetrica(H, tw, bs, ts, bi, ti, NULL, &c, &x.razon, &x.error, &x.pesima);
        EXPECT_EQ(x.error, k.error);
        if (k.error == 0) {
            // the worst fibre, the bottom flange's
            EXPECT_NEAR(x.razon, std::fabs(k.My) * 1e5 * zg / Iy / FY, 1e-6);
        } else {
            EXPECT_EQ(x.r, 0);
        }
    }
}

TEST_F(PerfilesAbiertos, AngularFlectaSegunSusEjesPrincipalesYPandeaSegunElMenor)
{
    // L 100.10 (A 19.2, Iy = Iz 177, Imin 73.0, It 6.4 cm4, c 2.82 cm).
    const double a = 10, t = 1, A = 19.2, I = 177, Imin = 73.0, It = 6.4, c0 = 2.82;
    // Its product of inertia by the legs' centre lines about the centroid,
    // which lies 10 - c0 from the tip of the leg along y and c0 over its face:
    // the leg along y at z = t/2, the leg along z at y = a - t/2.
    const double yg = a - c0, zg = c0, dy = a - t / 2 - yg, dz = t / 2 - zg;
    const double Iyz = t * dy * ((a - zg) * (a - zg) - dz * dz) / 2 + t * dz * (dy * dy - yg * yg) / 2;
    EXPECT_NEAR(Iyz, 107.1, 0.1);
    // My = 0.2 t m alone: in the principal axes p = (y + z)/sqrt2, q = (z - y)/
    // sqrt2 (Ip = I + Iyz, Iq = I - Iyz) the moment has m_p = m_q = -My/sqrt2,
    // sigma = m_p p / Ip + m_q q / Iq at the tips and the corner.
    const double My = 0.2e5, Ip = I + Iyz, Iq = I - Iyz;
    double mayor = 0;
    for (auto [y, z] : {std::pair{-yg, -zg}, {a - yg, -zg}, {a - yg, a - zg}}) {
        const double p = (y + z) / std::sqrt(2.0), q = (z - y) / std::sqrt(2.0);
        mayor = std::max(mayor, std::fabs(-My / std::sqrt(2.0) * (p / Ip + q / Iq)));
    }
    Fuerzas f{{{0, 0, 0, 0, 0.2, 0}}};
    compmet_contexto_t c = contexto(f, 150);
    Resultado x;
    x.r = compmet_comprueba_angular_laminado(a, a, t, c0, c0, A, I, I, Imin, It, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, mayor / FY, 1e-9);
    EXPECT_GT(x.razon, My * (a - zg) / I / FY * 1.2);   // far above the plane formula
    EXPECT_EQ(x.error, 0);
    EXPECT_EQ(x.r, 1);

    // N = -10 t over 1.50 m: it buckles about its minor axis,
    // lambda = 150 / sqrt(Imin / A) = 76.9, not 150 / sqrt(I / A) = 49.3.
    const double lmin = 150 / std::sqrt(Imin / A);
    EXPECT_NEAR(lmin, 76.93, 0.01);
    Fuerzas n{{{-10, 0, 0, 0, 0, 0}}};
    c = contexto(n, 150);
    x.r = compmet_comprueba_angular_laminado(a, a, t, c0, c0, A, I, I, Imin, It, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, omega(lmin) * 10000 / A / FY, 1e-9);
    EXPECT_EQ(x.r, 1);

    // legs of b/t = 100 / 6 = 16.7 above 15 sqrt(2400/fy) = 14.4: no
    // compression (error 40) and no moment that compresses the leg's tip
    // (error 42), a moment that puts it in tension is admitted
    const double t6 = 0.6, A6 = 11.8, I6 = 111, Imin6 = 46.1, It6 = 1.4, c6 = 2.64;
    struct Caso {
        std::vector<double> esfuerzos;
        int error;
    } casos[] = {{{-1, 0, 0, 0, 0, 0}, 40}, {{0, 0, 0, 0, -0.01, 0}, 42}, {{0, 0, 0, 0, 0, -0.01}, 42},
                 {{0, 0, 0, 0, 0.01, 0}, 0}, {{1, 0, 0, 0, 0, 0}, 0}};
    for (const Caso &k : casos) {
        Fuerzas g{{k.esfuerzos}};
        c = contexto(g, 150);
        x.r = compmet_comprueba_angular_laminado(a, a, t6, c6, c6, A6, I6, I6, Imin6, It6, &c, &x.razon, &x.error,
                                                 &x.pesima);
        EXPECT_EQ(x.error, k.error) << k.esfuerzos[0] << " " << k.esfuerzos[4] << " " << k.esfuerzos[5];
    }
}

TEST_F(PerfilesAbiertos, TeConAlaEsbeltaYMedioPerfil)
{
    // Welded T 40 x 1 flange, stem 20 x 1 (h 21): (b/2)/tf = 20 above
    // 15 sqrt(2400/fy) = 14.4, so no negative My (flange compressed) above
    // 1 kp cm, while a positive My passes with sigma = My (h - zg) / Iy at the
    // stem's tip.
    const double b = 40, tf = 1, tw = 1, h = 21, s = h - tf;
    const double A = b * tf + s * tw, zg = (b * tf * tf / 2 + s * tw * (tf + s / 2)) / A;
    const double Iy = b * tf * tf * tf / 12 + b * tf * (zg - tf / 2) * (zg - tf / 2) + tw * s * s * s / 12 +
                      s * tw * (tf + s / 2 - zg) * (tf + s / 2 - zg);
    for (double My : {-0.00002, 0.5}) {
        Fuerzas f{{{0, 0, 0, 0, My, 0}}};
        const compmet_contexto_t c = contexto(f, 300, 300);
        Resultado x;
        x.r = compmet_comprueba_te_armada(h, b, tw, tf, &c, &x.razon, &x.error, &x.pesima);
        if (My < 0) {
            EXPECT_EQ(x.error, 42);
            EXPECT_EQ(x.r, 0);
        } else {
            EXPECT_EQ(x.error, 0);
            EXPECT_NEAR(x.razon, My * 1e5 * (h - zg) / Iy / FY, 1e-9);
            EXPECT_EQ(x.r, 1);
        }
    }

    // Half an IPE 300 (h 15, b 15, tw 0.71, tf 1.07): A 25.94, Iz 301.4 cm4.
    // Over 6 m its stem (13.93 / 0.71 = 19.6) is within sqrt(2400/fy) 0.2
    // lambda, N = -5 t gives omega(lambda) N / A; over 1 m it is above
    // 15 sqrt(2400/fy) and compression is refused (error 40).
    const double bh = 15, hh = 15, tfh = 1.07, twh = 0.71;
    const double Ah = bh * tfh + (hh - tfh) * twh, Izh = tfh * bh * bh * bh / 12 + (hh - tfh) * twh * twh * twh / 12;
    EXPECT_NEAR(Ah, 25.94, 0.005);
    EXPECT_NEAR(Izh, 301.4, 0.05);
    const double lam = 600 / std::sqrt(Izh / Ah);
    EXPECT_GT(0.2 * lam * std::sqrt(2400 / FY), (hh - tfh) / twh);
    Fuerzas n{{{-5, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c = contexto(n, 600);
    Resultado x;
    x.r = compmet_comprueba_te_armada(hh, bh, twh, tfh, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, omega(lam) * 5000 / Ah / FY, 1e-9);
    EXPECT_EQ(x.error, 0);
    c = contexto(n, 100);
    x.r = compmet_comprueba_te_armada(hh, bh, twh, tfh, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 40);
    EXPECT_EQ(x.r, 0);
}

}  // namespace
