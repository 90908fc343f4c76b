// The AISI allowable-stress check of cold-formed members: the form factor
// of free edges, the column formula and its flexural-torsional limit,
// lateral buckling by AISI's own parameter, the lip test with TECNO1 and
// TECNO2, the interaction at the extreme fibres and the verdicts, all
// against the code's formulas worked here.  The section values handed in
// are those of the discretised section (its own tests check them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "aisi77.h"
#include "convelk.h"
#include "prueba_acero.h"

namespace {

using prueba_acero::Fuerzas;
using prueba_acero::Resultado;

const double PI = 3.14159265358979323846, E = 2100000.0, FY = 2400.0, F = 0.6 * FY;

// The discretised gross values of a section, as the check finds them.
struct Seccion {
    int tipo;
    double R[6];
    double t, r, s;
    double A = 1, Iy = 1, Iz = 1, Iyz = 0, yg = 0, zg = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0, cy = 1, cz = 1;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr = 0, np = 0, codigo = -1;
    Seccion(int k, std::initializer_list<double> dims, double t_, double r_, double s_ = 0) : tipo(k), R{}, t(t_), r(r_), s(s_)
    {
        int i = 0;
        for (double d : dims) R[i++] = d;
        if (tipo == CONVELK_TUBO) {
            codigo = 0;
            return;
        }
        codigo = convelk_discretiza_seccion(tipo, R, t, r, s, 0, &A, &Iy, &Iz, 0.01, &cy, &cz, &yg, &zg, &Iyz, e, p, &nr,
                                            &np, &y0, &y1, &z0, &z1, 0.01 * t, FY, E);
    }
};

struct Barra {
    double esb = 60, esb_xy = 60, esb_xz = 60, Lxz = 300, Lxy = 300, lat1 = 0, lat2 = 0;
    double Cm1 = 1, Cm2 = 1, Cb1 = 1, Cb2 = 1, limite = 200, It = 0.01;
};

Resultado comprueba(const Seccion &s, const Barra &b, const Fuerzas &f)
{
    Resultado r;
    r.r = aisi77_comprueba_barra(0, FY, E, b.limite, b.esb, b.esb_xy, b.esb_xz, b.Lxz, b.Lxy, (int16_t)s.tipo, s.t, s.r,
                                 s.s, 0, s.A, s.Iy, s.Iz, b.It, s.cy, s.cz, s.yg, s.zg, s.Iyz, b.lat1, b.lat2, s.R,
                                 b.Cm1, b.Cm2, b.Cb1, b.Cb2, (unsigned)f.c.size(), &f, prueba_acero::fuerzas, &r.razon,
                                 &r.error, &r.pesima);
    return r;
}

// AISI's column formula, both forms, and the cap Q F.
double columna(double l, double Q)
{
    const double q = Q * FY, l2 = l * l;
    if (l2 >= 2 * PI * PI * E / q) return std::min({10700000.0 / l2, 12 * PI * PI * E / (23 * l2), Q * F});
    return std::min({q * (0.522 - q * l2 / 156250000.0), q * (12.0 / 23 - 3 * q * l2 / (23 * PI * PI * E)),
                     Q * F});
}

TEST(Aisi77, FactorDeFormaDeLosElementosConBordeLibre)
{
    struct Caso {
        double fy, r;
        bool angular;
        double Qs;
    } casos[] = {
        {2400, 531 / std::sqrt(2400.0), false, 1.0},
        {2400, 15, false, 2400 * (0.767 - 0.000315 * 15 * std::sqrt(2400.0)) / 1440},
        {2400, 24.9, false, 562000 / (24.9 * 24.9) / 1440},
        {2400, 30, false, (1390 - 19.7 * 30) / 1440},
        {2400, 30, true, 562000 / (1440 * 900.0)},
        {2400, 60, false, (1390 - 19.7 * 60) / 1440},
        {2000, 20, false,
         (1200 - (20 - 531 / std::sqrt(2000.0)) * (1200 - 900) / (25 * (1 - 21.2 / std::sqrt(2000.0)))) / 1200},
        {2000, 40, false, (1390 - 19.7 * 40) / 1200},
        {3600, 8, false, 1.0},   // below 531 / sqrt(fy)
    };
    for (const Caso &c : casos)
        EXPECT_NEAR(aisi77_factor_qs(c.r * 0.2, 0.2, c.fy, 0.6 * c.fy, c.angular), c.Qs, 1e-9) << c.fy << " " << c.r;
}

TEST(Aisi77, FormulaDeColumnaYLimiteFlexotorsional)
{
    // inelastic and elastic forms either side of lambda^2 = 2 pi^2 E / q,
    // and Q F at small slenderness for a reduced section
    for (double l : {0.0, 40.0, 100.0, 131.0, 132.0, 180.0})
        EXPECT_NEAR(aisi77_tension_admisible_compresion(l, 1.0, FY, E, F, false, 0), columna(l, 1.0), 1e-3) << l;
    EXPECT_NEAR(aisi77_tension_admisible_compresion(0, 0.5, FY, E, F, false, 0), 12.0 / 23 * 1200, 1e-3);
    // the flexural-torsional limit: 0.522 sigma at q/2 = sigma, the
    // parabola above it
    EXPECT_NEAR(aisi77_tension_admisible_compresion(0, 1.0, FY, E, F, true, 1200), 0.522 * 1200, 1e-9);
    EXPECT_NEAR(aisi77_tension_admisible_compresion(0, 1.0, FY, E, F, true, 1200.001),
                2400 * (0.522 - 2400 / (7.67 * 1200.001)), 1e-9);
    EXPECT_NEAR(aisi77_tension_admisible_compresion(0, 1.0, FY, E, F, true, 900), 0.522 * 900, 1e-9);
}

// Z 200 x 70 x 2, r 0.3, 3 m: it buckles about its minor principal axis
// (lambda 172.6, not the 116.8 about the web's normal), with Q of its free
// flanges, Fa 354.6 kp/cm2.
TEST(Aisi77, LaZPandeaSegunSuEjePrincipalMenor)
{
    Seccion z(CONVELK_ZSIMPLE, {20, 7, 7}, 0.2, 0.3);
    ASSERT_EQ(z.codigo, 0);
    const double I2 = (z.Iy + z.Iz) / 2 - std::sqrt((z.Iy - z.Iz) * (z.Iy - z.Iz) / 4 + z.Iyz * z.Iyz);
    const double l = 300 / std::sqrt(I2 / z.A);
    // 172.6 and 354.6 of the mid-line with bends; the lumped bends give
    // 0.4 % more slenderness
    EXPECT_NEAR(l, 172.6, 0.005 * 172.6);
    EXPECT_NEAR(300 / std::sqrt(z.Iz / z.A), 116.8, 0.3);
    const double Q = (1390 - 19.7 * (6.5 / 0.2)) / F;   // flanges 7 - t - r wide
    EXPECT_NEAR(Q, 0.521, 0.001);
    EXPECT_NEAR(columna(l, Q), 354.6, 0.01 * 354.6);
    EXPECT_LT(columna(l, Q), 0.75 * columna(300 / std::sqrt(z.Iz / z.A), Q));
    // half a tonne of compression leaves the web fully effective
    Barra b;
    b.esb = b.esb_xy = b.esb_xz = l;
    b.It = z.A * 0.04 / 3;
    Fuerzas f{{{-0.5, 0, 0, 0, 0, 0}}};
    const Resultado r = comprueba(z, b, f);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.razon, 500 / z.A / columna(l, Q), 1e-4);
}

// AISI's lateral-buckling parameter L^2 Sxc / (d Iyc) of a lipped channel
// C 100 x 80 x 20 x 2: the fixed form L / (sqrt(Cb) iy) stands for it only
// when d Iyc / Sxc = 1.584 iy^2, and here d^2 / (4 iy^2) is about 1.42.
TEST(Aisi77, VuelcoDeLaCanalConElParametroDeLaNorma)
{
    Seccion c(CONVELK_CRIG, {10, 8, 2}, 0.2, 0.3);
    ASSERT_EQ(c.codigo, 0);
    ASSERT_GT(c.Iy, c.Iz);
    const double d = 10, Sxc = c.Iy / (d - c.zg);
    // symmetric about its horizontal axis: each half has Iz / 2
    aisi77_seccion_t s{};
    std::copy(c.e, c.e + MAXRECTAN, s.elem);
    std::copy(c.p, c.p + MAXPUNTOS, s.puntos);
    s.num_rectangulos = c.nr, s.num_puntos = c.np, s.y_cdg = c.yg, s.z_cdg = c.zg;
    EXPECT_NEAR(aisi77_inercia_parte_comprimida(&s, true), c.Iz / 2, 2e-3 * c.Iz);
    EXPECT_NEAR(aisi77_inercia_parte_comprimida(&s, false), c.Iz / 2, 2e-3 * c.Iz);
    EXPECT_NEAR(d * d / 4 / (c.Iy / c.A), 1.42, 0.02);
    const double Iyc = aisi77_inercia_parte_comprimida(&s, true);
    for (double L : {150.0, 250.0, 400.0, 700.0}) {
        for (double Cb : {1.0, 1.75}) {
            const double p = L * L * Sxc / (d * Iyc), base = PI * PI * E * Cb / FY;
            double Fb = p <= 0.36 * base   ? F
                        : p <= 1.8 * base ? 2 * FY / 3 - FY * FY * p / (5.4 * PI * PI * E * Cb)
                                          : 0.6 * PI * PI * E * Cb / p;
            Fb = std::min(Fb, F);
            Barra b;
            b.lat1 = b.lat2 = L;
            b.Cb1 = b.Cb2 = Cb;
            b.It = c.A * 0.04 / 3;
            const double My = 0.1;   // t m, the top flange in compression
            Fuerzas f{{{0, 0, 0, 0, My, 0}}};
            const Resultado r = comprueba(c, b, f);
            EXPECT_EQ(r.error, 0);
            EXPECT_NEAR(r.razon, My * 1e5 * (10 - c.zg) / c.Iy / Fb, 1e-6) << L << " " << Cb;
        }
    }
    // in the elastic range the fixed form is 11 % high (1.584 / 1.42)
    const double L = 700, p = L * L * Sxc / (d * Iyc);
    ASSERT_GT(p, 1.8 * PI * PI * E / FY);
    const double propio = 0.6 * PI * PI * E / p;
    const double l = L / std::sqrt(c.Iz / c.A), fijo = 19700000.0 / (l * l);
    EXPECT_NEAR(fijo / propio, 1.11, 0.02);
    EXPECT_NEAR(aisi77_pandeo_lateral_canal_esbeltez(L, 1, std::sqrt(c.Iz / c.A), F), fijo, 1e-9);
}

// Two lipped channels toe to toe with lips 1.5 long: just short for a
// flange of w/t 25 (dmin = 2.8 t (625 - 281000/fy)^(1/6) = 1.582).
TEST(Aisi77, PruebaDelRigidizadorConTecno1YTecno2)
{
    Seccion c(CONVELK_DCRIG, {15, 6, 2.0}, 0.2, 0.3, 1.0);
    ASSERT_EQ(c.codigo, 0);
    const double w = 6 - 2 * 0.5, dmin = 2.8 * 0.2 * std::pow(25.0 * 25 - 281000 / FY, 1 / 6.0);
    EXPECT_NEAR(dmin, 1.582, 0.001);
    EXPECT_GT(1.5 + 0.5, 1.01 * dmin);   // a lip 2 long is enough
    Barra b;
    Fuerzas f{{{-2.0, 0, 0, 0, 0, 0}}};
    unsetenv("TECNO1");
    unsetenv("TECNO2");
    Resultado r = comprueba(c, b, f);
    EXPECT_EQ(r.error, 0);
    const double fa = 2000 / c.A;
    EXPECT_NEAR(r.razon, fa / columna(60, 1.0), 1e-9);

    Seccion corto(CONVELK_DCRIG, {15, 6, 1.5}, 0.2, 0.3, 1.0);
    ASSERT_EQ(corto.codigo, 0);
    r = comprueba(corto, b, f);
    EXPECT_EQ(r.error, 2);
    EXPECT_EQ(r.razon, 100.0);
    EXPECT_EQ(r.pesima, 0);
    EXPECT_EQ(f.llamadas, 1);   // no forces asked after a preparation error
    // TECNO2: no lip test
    setenv("TECNO2", "", 1);
    r = comprueba(corto, b, f);
    EXPECT_EQ(r.error, 0);
    const double fa2 = 2000 / corto.A;
    EXPECT_NEAR(r.razon, fa2 / columna(60, 1.0), 1e-9);
    unsetenv("TECNO2");
    // TECNO1: lip and flange become free edges, the flange's Qs at w/t 25
    setenv("TECNO1", "0", 1);
    r = comprueba(corto, b, f);
    unsetenv("TECNO1");
    EXPECT_EQ(r.error, 0);
    const double Qs = 562000 / (25.0 * 25) / F;
    EXPECT_NEAR(Qs, 0.6244, 1e-4);
    const double esperado = std::max({fa2 / columna(60, Qs), fa2 / (0.515 * FY * Qs), fa2 / (Qs * F)});
    EXPECT_NEAR(r.razon, esperado, 1e-9);
    (void)w;
}

// The interaction at the top fibre of the pair (no lateral buckling for
// it) under compression and bending: p below -0.15 takes both AISI
// formulas; a tension combination with the one-third increase.
TEST(Aisi77, InteraccionEnLasFibrasExtremas)
{
    Seccion c(CONVELK_DCRIG, {15, 6, 2.0}, 0.2, 0.3, 1.0);
    ASSERT_EQ(c.codigo, 0);
    Barra b;
    b.Cm1 = 0.85;
    const double N = -2.5, My = 0.3;
    Fuerzas f{{{N, 0, 0, 0, My, 0}}};
    const Resultado r = comprueba(c, b, f);
    ASSERT_EQ(r.error, 0);
    const double fa = N * 1000 / c.A, Fa = columna(60, 1.0), p = fa / Fa;
    ASSERT_LT(p, -0.15);
    const double Fe = 12 * PI * PI * E / (23 * 3600.0);
    const double Zi = fa / (0.515 * FY), Y = 0.85 / (F * (1 + fa / Fe));
    const double sy = -My * 1e5 * (15 - c.zg) / c.Iy;   // the top fibre
    const double ry = sy / F;
    const double esperado = std::max({std::fabs(p), std::fabs(Zi), std::fabs(ry), std::fabs(Zi + ry),
                                      std::fabs(p + sy * Y)});
    EXPECT_NEAR(r.razon, esperado, 1e-9);

    // tension: F allows it; flagged, three quarters of it
    Fuerzas t{{{3.0, 0, 0, 0, 0, 0}, {3.0, 0, 0, 0, 0, 0, 1}}};
    const Resultado rt = comprueba(c, b, t);
    EXPECT_NEAR(rt.razon, 3000 / c.A / F, 1e-12);
    EXPECT_EQ(rt.pesima, 0);
    Fuerzas t1{{{3.0, 0, 0, 0, 0, 0, 1}}};
    EXPECT_NEAR(comprueba(c, b, t1).razon, 0.75 * 3000 / c.A / F, 1e-12);
}

TEST(Aisi77, VeredictosYErrores)
{
    Seccion c(CONVELK_DCRIG, {15, 6, 2.0}, 0.2, 0.3, 1.0);
    ASSERT_EQ(c.codigo, 0);
    Barra b;
    const double a = c.A * F / 1000;   // the tension at ratio 1, in t
    Fuerzas pasa{{{a * 1.0000005, 0, 0, 0, 0, 0}}}, falla{{{a * 1.000001, 0, 0, 0, 0, 0}}};
    Resultado r = comprueba(c, b, pasa);
    EXPECT_EQ(r.r, 1);
    EXPECT_EQ(comprueba(c, b, falla).r, 0);
    // the largest ratio and the first combination that reached it
    Fuerzas varias{{{a / 2, 0, 0, 0, 0, 0}, {a * 0.9, 0, 0, 0, 0, 0}, {a * 0.9, 0, 0, 0, 0, 0}}};
    r = comprueba(c, b, varias);
    EXPECT_EQ(r.pesima, 1);
    EXPECT_NEAR(r.razon, 0.9, 1e-12);
    Fuerzas ninguna;
    r = comprueba(c, b, ninguna);
    EXPECT_EQ(r.r, 1);
    EXPECT_EQ(r.razon, 0.0);
    EXPECT_EQ(r.pesima, 0);
    // coefficients out of range, before any force is asked
    struct {
        double Cm1, Cm2, Cb1, Cb2;
        int error;
    } fuera[] = {{0.39, 1, 1, 1, 6}, {1, 1.01, 1, 1, 7}, {1, 1, 0.99, 1, 14}, {1, 1, 1, 2.31, 14}, {0.4, 0.4, 2.3, 1, 0}};
    for (const auto &k : fuera) {
        Barra m = b;
        m.Cm1 = k.Cm1, m.Cm2 = k.Cm2, m.Cb1 = k.Cb1, m.Cb2 = k.Cb2;
        Fuerzas uno{{{a / 2, 0, 0, 0, 0, 0}}};
        r = comprueba(c, m, uno);
        EXPECT_EQ(r.error, k.error);
        if (k.error != 0) {
            EXPECT_EQ(r.razon, 100.0);
            EXPECT_EQ(uno.llamadas, 0);
        }
    }
    // too slender in compression (10) after a first combination; the
    // Euler stress reached (11), not with the one-third increase
    Barra esbelta = b;
    esbelta.esb = 201;
    Fuerzas dos{{{a / 2, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}}};
    r = comprueba(c, esbelta, dos);
    EXPECT_EQ(r.error, 10);
    EXPECT_EQ(r.pesima, 1);
    EXPECT_NEAR(r.razon, 0.5, 1e-12);
    Barra euler = b;
    euler.esb = euler.esb_xz = 300;
    euler.limite = 400;
    const double Fe = 5.149358818 * E / 90000;   // 120.2 kp/cm2
    Fuerzas sobre{{{-1.1 * Fe * c.A / 1000, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(comprueba(c, euler, sobre).error, 11);
    Fuerzas con_incremento{{{-1.1 * Fe * c.A / 1000, 0, 0, 0, 0, 0, 1}}};
    EXPECT_EQ(comprueba(c, euler, con_incremento).error, 0);
    // forces that are not numbers never pass
    Fuerzas nan{{{std::nan(""), 0, 0, 0, 0, 0}}};
    r = comprueba(c, b, nan);
    EXPECT_EQ(r.r, 0);
    EXPECT_NE(r.error, 0);
}

TEST(Aisi77, TuboCircularYCajon)
{
    // a tube 10 x 0.1 at fy 2400: (D - t) fy / 232000 = 0.1024 > t: error 9
    Seccion tubo(CONVELK_TUBO, {10}, 0.1, 0.1);
    const double D = 10, t = 0.1, A = PI * (D - t) * t, I = PI * std::pow(D - t, 3) * t / 8;
    tubo.A = A, tubo.Iy = tubo.Iz = I, tubo.yg = tubo.zg = D / 2, tubo.cy = tubo.cz = A / 2, tubo.Iyz = 0;
    Barra b;
    b.It = 2 * I;
    Fuerzas f{{{0, 0, 0, 0, 0.1, 0}}};
    EXPECT_EQ(comprueba(tubo, b, f).error, 9);
    // 0.11 thick passes the limit; bending and torque at the circle's points
    Seccion grueso(CONVELK_TUBO, {10}, 0.11, 0.11);
    const double t2 = 0.11, A2 = PI * (D - t2) * t2, I2 = PI * std::pow(D - t2, 3) * t2 / 8;
    grueso.A = A2, grueso.Iy = grueso.Iz = I2, grueso.yg = grueso.zg = D / 2, grueso.cy = grueso.cz = A2 / 2;
    grueso.Iyz = 0;
    b.It = 2 * I2;
    Fuerzas g{{{0, 0, 0, 0.05, 0.1, 0}}};
    const Resultado r = comprueba(grueso, b, g);
    EXPECT_EQ(r.error, 0);
    const double s = 1e4 * (D / 2) / I2 / F, tau = 5000 / std::sqrt(A2 * 2 * I2);
    EXPECT_NEAR(r.razon, std::sqrt(s * s + (1.5 * tau / F) * (1.5 * tau / F)), 1e-9);
    // a box braced further apart than 75 times its width between walls
    Seccion caja(CONVELK_TUBORECT, {10, 6}, 0.3, 0.45);
    ASSERT_EQ(caja.codigo, 0);
    Barra lejos;
    lejos.It = 100;
    ASSERT_GT(caja.Iz, caja.Iy);   // wider than deep: the depth 6 between walls
    lejos.lat1 = 75 * (6 - 0.3) + 1;
    EXPECT_EQ(comprueba(caja, lejos, f).error, 1);
    lejos.lat1 = 75 * (6 - 0.3) - 1;
    EXPECT_EQ(comprueba(caja, lejos, f).error, 0);
}

}  // namespace
