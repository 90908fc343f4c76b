// The MV-110 check of cold-formed members: psi and kappa of the elements,
// the effective widths, the compression flange as a column, the axial
// force's omega with flexural-torsional buckling, the amplified bending
// stresses at the extreme fibres and the verdicts, against the code's
// formulas worked here.  The section values handed in are those of the
// discretised section (its own tests check them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calmetal.h"
#include "convelk.h"
#include "aisi77.h"
#include "mv110.h"
#include "prueba_acero.h"
#include "veassert.h"

namespace {

using prueba_acero::Fuerzas;
using prueba_acero::prueba_omega_mv103;
using prueba_acero::Resultado;

const double PI = 3.14159265358979323846, E = 2100000.0, FY = 2400.0;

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
        codigo = convelk_discretiza_seccion(tipo, R, t, r, s, 0, &A, &Iy, &Iz, 0.01, &cy, &cz, &yg, &zg, &Iyz, e, p, &nr,
                                            &np, &y0, &y1, &z0, &z1, 0.01 * t, FY, E);
    }
};

struct Barra {
    double esb = 60, esb_xy = 60, esb_xz = 60, lat1 = 0, lat2 = 0, limite = 200, It = 0.01, Lxz = 0, Lxy = 0;
};

Resultado comprueba(const Seccion &s, const Barra &b, const Fuerzas &f)
{
    Resultado r;
    r.r = mv110_comprueba_barra(0, FY, E, b.limite, b.esb, b.esb_xy, b.esb_xz, (int16_t)s.tipo, s.t, s.r, s.s, 0, s.A,
                                s.Iy, s.Iz, b.It, s.cy, s.cz, s.yg, s.zg, s.Iyz, b.lat1, b.lat2, s.R,
                                (unsigned)f.c.size(), &f, prueba_acero::fuerzas, &r.razon, &r.error, &r.pesima, b.Lxz,
                                b.Lxy);
    return r;
}

TEST(Mv110, FactoresDeLosElementos)
{
    // psi above r0 = 25920 / fy = 10.8: a plain angle's leg divides by
    // 10000, any other free edge by 18000
    EXPECT_EQ(mv110_factor_psi(10.8, FY, true), 1.0);
    EXPECT_NEAR(mv110_factor_psi(30, FY, true), 1 + 19.2 * 19.2 * 33 / 10000, 1e-12);
    EXPECT_NEAR(mv110_factor_psi(30, FY, false), 1 + 19.2 * 19.2 * 33 / 18000, 1e-12);
    // kappa's three branches: limits sqrt(10140000 / fy) = 65.0 and
    // sqrt(21660000 / fy) = 95.0, continuous at both
    EXPECT_EQ(mv110_factor_kappa(65.0, FY), 1.0);
    EXPECT_NEAR(mv110_factor_kappa(80, FY), 80 * std::sqrt(FY / 10140000), 1e-12);
    EXPECT_NEAR(mv110_factor_kappa(120, FY), FY * 14400 / 14820000, 1e-12);
    const double r2 = std::sqrt(21660000 / FY);
    EXPECT_NEAR(mv110_factor_kappa(r2 - 1e-9, FY), mv110_factor_kappa(r2 + 1e-9, FY), 1e-6);
    // effective widths: a web fully effective up to sqrt(3995136 / f), then
    // 56.1 / (r sqrt(f/2400) + 15.3); a flange either side of r = 60
    EXPECT_EQ(mv110_ancho_eficaz(DISCRET_RIGIDIZADO, 14, 0.2, 800), 14.0);
    EXPECT_NEAR(mv110_ancho_eficaz(DISCRET_RIGIDIZADO, 14, 0.2, 2400), 14 * 56.1 / (70 + 15.3), 1e-12);
    EXPECT_NEAR(mv110_ancho_eficaz(DISCRET_RIGIDIZADO_BORDE, 12, 0.2, 2400), 12 * 56.1 / (60 + 15.3), 1e-12);
    EXPECT_NEAR(mv110_ancho_eficaz(DISCRET_RIGIDIZADO_BORDE, 12.002, 0.2, 2400),
                12.002 * (56.1 - 0.1 * 0.01) / (60.01 + 15.3), 1e-12);
    EXPECT_NEAR(mv110_ancho_eficaz(DISCRET_RIGIDIZADO_BORDE, 12.002, 0.2, 2400) / 12.002,
                mv110_ancho_eficaz(DISCRET_RIGIDIZADO_BORDE, 12, 0.2, 2400) / 12, 2e-4);
    EXPECT_EQ(mv110_ancho_eficaz(DISCRET_RIGIDIZADO_BORDE, 4, 0.2, 2400), 4.0);
}

TEST(Mv110, AlaComprimidaComoColumna)
{
    // the lip 2, a sixth of the web 2.5 and the flange 6, t 0.2: flats
    // counted t short (1.8, 2.3); centroid and moment by hand
    const double A = 0.2 * (6 + 2.3 + 1.8);
    const double zc = 0.2 * ((6 - 0.1) * 2.3 + 18 + 0.1 * 1.8) / A;
    const double I = 0.2 * 216 / 12 + 0.2 * 1.8 * (zc - 0.1) * (zc - 0.1) + 0.2 * 6 * (zc - 3) * (zc - 3) +
                     0.2 * 2.3 * (zc - 6 + 0.1) * (zc - 6 + 0.1);
    EXPECT_NEAR(calmetal_area_rigidizador(2, 2.5, 0, 6, 0, 0.2), A, 1e-12);
    EXPECT_NEAR(calmetal_inercia_rigidizador(2, 2.5, 0, 6, 0, 0.2), I, 1e-9);
    EXPECT_NEAR(I, 10.4546, 1e-4);
    // plain: omega of L sqrt(Ac / Ic)
    EXPECT_NEAR(mv110_omega_ala(300, A, I, FY, E, 0.2, 0, 0, 0, false), prueba_omega_mv103(300 * std::sqrt(A / I), E, FY),
                1e-9);
    // on the webs' elastic support: k = t^3 E / (h'^2 (6 b + 4 h')), h' with
    // 0.4 of the lip, Lk = pi (E Ic / k)^(1/4), at most 0.7071 Lk
    const double h = 15 + 0.4 * 2, k = 0.008 * E / (h * h * (6 * 10 + 4 * h)), Lk = PI * std::pow(E * I / k, 0.25);
    EXPECT_NEAR(mv110_omega_ala(2000, A, I, FY, E, 0.2, 15, 10, 2, true),
                prueba_omega_mv103(std::min(2000.0, 0.7071067812 * Lk) / std::sqrt(I / A), E, FY), 1e-6);
    EXPECT_LT(0.7071067812 * Lk, 2000);
    EXPECT_NEAR(mv110_omega_ala(100, A, I, FY, E, 0.2, 15, 10, 2, true),
                prueba_omega_mv103(100 / std::sqrt(I / A), E, FY), 1e-6);
    EXPECT_EQ(mv110_omega_ala(0, A, I, FY, E, 0.2, 15, 10, 2, true), 1.0);
}

// Lipped channel C 150 x 60 x 20 x 2 at 3 m: flexure about the weak axis
// gives lambda 132.3; flexural-torsional buckling (mid-line shear centre
// 4.683 cm off the centroid, Cw 1498.6 cm6) gives sigma 1036 kp/cm2, an
// equivalent slenderness 141.4, and omega goes from 2.948 to 3.311.
TEST(Mv110, LaCanalPandeaPorFlexotorsion)
{
    const double L = 300, J = 6.04 * 0.04 / 3, x0 = 4.683, Cw = 1498.6, G = E / 2.6;
    // the one-axis root of the shear centre's offset along the axis of
    // symmetry, coupled with flexure about that axis
    auto critica = [&](double A, double Iy, double Iz) {
        const double r02 = (Iy + Iz) / A + x0 * x0;
        const double st = (G * J + PI * PI * E * Cw / (L * L)) / (A * r02);
        const double se = PI * PI * E / (L * L / (Iy / A)), beta = 1 - x0 * x0 / r02;
        return ((se + st) - std::sqrt((se + st) * (se + st) - 4 * beta * se * st)) / (2 * beta);
    };
    // the mid-line section: A 6.04, Iy 212.9, Iz 31.05
    EXPECT_NEAR(critica(6.04, 212.9, 31.05), 1036, 1.0);
    EXPECT_NEAR(300 / std::sqrt(31.05 / 6.04), 132.3, 0.05);
    EXPECT_NEAR(PI * std::sqrt(E / critica(6.04, 212.9, 31.05)), 141.4, 0.1);
    EXPECT_NEAR(prueba_omega_mv103(132.3, E, FY), 2.948, 0.002);
    EXPECT_NEAR(prueba_omega_mv103(141.4, E, FY), 3.311, 0.002);
    // the check on the discretised section (its bends lumped)
    Seccion c(CONVELK_CRIG, {15, 6, 2}, 0.2, 0.3);
    ASSERT_EQ(c.codigo, 0);
    const double sft = critica(c.A, c.Iy, c.Iz);
    const double lf = L / std::sqrt(c.Iz / c.A), lt = PI * std::sqrt(E / sft);
    ASSERT_GT(lt, lf);
    Barra b;
    b.esb = b.esb_xy = lf;
    b.esb_xz = L / std::sqrt(c.Iy / c.A);
    b.It = J;
    const double N = -2.0;
    Fuerzas f{{{N, 0, 0, 0, 0, 0}}};
    // flexure alone without the buckling lengths
    Resultado r = comprueba(c, b, f);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.razon, prueba_omega_mv103(lf, E, FY) * 2000 / c.A / FY, 1e-9);
    // with them, the larger slenderness
    b.Lxz = b.Lxy = L;
    r = comprueba(c, b, f);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.razon, prueba_omega_mv103(lt, E, FY) * 2000 / c.A / FY, 2e-3 * r.razon);
}

// Two lipped channels toe to toe, 1 cm apart, bent about their strong axis
// with the compression flange free over 3 m: the flange part (lip 2, a
// sixth of the web, flange 6) as a column.
TEST(Mv110, FlexionConPandeoLateralDelAla)
{
    Seccion c(CONVELK_DCRIG, {15, 6, 2}, 0.2, 0.3, 1.0);
    ASSERT_EQ(c.codigo, 0);
    ASSERT_GT(c.Iy, c.Iz);
    const double Ac = 0.2 * (6 + 2.3 + 1.8), zc = 0.2 * ((6 - 0.1) * 2.3 + 18 + 0.1 * 1.8) / Ac;
    const double Ic = 0.2 * 216 / 12 + 0.2 * 1.8 * (zc - 0.1) * (zc - 0.1) + 0.2 * 6 * (zc - 3) * (zc - 3) +
                      0.2 * 2.3 * (zc - 6 + 0.1) * (zc - 6 + 0.1);
    const double w1 = prueba_omega_mv103(300 * std::sqrt(Ac / Ic), E, FY);
    Barra b;
    b.lat1 = b.lat2 = 300;
    const double My = 0.1, top = My * 1e5 * (15 - c.zg) / c.Iy;
    Fuerzas f{{{0, 0, 0, 0, My, 0}}};
    Resultado r = comprueba(c, b, f);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.razon, w1 * top / FY, 1e-9);
    // with compression and no buckling planes (sigma_E 0, omega 1): no
    // amplification and no eccentricity, N / A on the flange's omega
    b.esb_xz = b.esb_xy = 0;
    Fuerzas g{{{-1.0, 0, 0, 0, My, 0}}};
    r = comprueba(c, b, g);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.razon, (1000 / c.A + w1 * top) / FY, 1e-9);
    // a shear force: the web's shear stress counts three times squared
    Fuerzas v{{{0, 0, 1.0, 0, 0, 0}}};
    r = comprueba(c, b, v);
    // the webs at h/t 70, past sqrt(10140000 / fy) = 65: kappa = r sqrt(fy / 10140000)
    const double tau = 70 * std::sqrt(FY / 10140000) * 1000 * c.e[0].factor_cortante_z;
    EXPECT_NEAR(r.razon, std::sqrt(3.0) * tau / FY, 1e-9);
}

TEST(Mv110, VeredictosYErrores)
{
    Seccion c(CONVELK_DCRIG, {15, 6, 2}, 0.2, 0.3, 1.0);
    ASSERT_EQ(c.codigo, 0);
    Barra b;
    const double a = c.A * FY / 1000;
    // tension judged by N / A; the increase flag is ignored
    Fuerzas t{{{a * 0.5, 0, 0, 0, 0, 0}, {a * 0.5, 0, 0, 0, 0, 0, 1}, {a * 0.8, 0, 0, 0, 0, 0, 1}}};
    Resultado r = comprueba(c, b, t);
    EXPECT_NEAR(r.razon, 0.8, 1e-12);
    EXPECT_EQ(r.pesima, 2);
    Fuerzas pasa{{{a * 1.0000005, 0, 0, 0, 0, 0}}}, falla{{{a * 1.0000012, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(comprueba(c, b, pasa).r, 1);
    EXPECT_EQ(comprueba(c, b, falla).r, 0);
    // the Euler stress on the effective area (11), the slenderness limit (10)
    Barra esbelta = b;
    esbelta.esb = esbelta.esb_xz = 300;
    esbelta.limite = 400;
    const double se = PI * PI * E / 90000;
    Fuerzas sobre{{{a * 0.1, 0, 0, 0, 0, 0}, {-1.05 * se * c.A / 1000, 0, 0, 0, 0, 0}}};
    r = comprueba(c, esbelta, sobre);
    EXPECT_EQ(r.error, 11);
    EXPECT_EQ(r.pesima, 1);
    EXPECT_NEAR(r.razon, 0.1, 1e-12);
    esbelta.limite = 250;
    EXPECT_EQ(comprueba(c, esbelta, sobre).error, 10);
    // a lip too short for its flange (1.01 dmin = 1.598 > t + D + r = 1.5)
    Seccion corto(CONVELK_DCRIG, {15, 6, 1.5}, 0.2, 0.3, 1.0);
    ASSERT_EQ(corto.codigo, 0);
    Fuerzas uno{{{1, 0, 0, 0, 0, 0}}};
    r = comprueba(corto, b, uno);
    EXPECT_EQ(r.error, 2);
    EXPECT_EQ(r.razon, 100.0);
    EXPECT_EQ(uno.llamadas, 0);
}

}  // namespace

namespace {

class SinVeredicto : public PruebaCajas {};

// A channel with web stiffeners whose flat web parts (15 high each) pass
// the indented middle: no layout (the report held here), and neither code
// gives it a pass or an error, only no verdict.
TEST_F(SinVeredicto, UnaSeccionSinLongitudPlanaNoPasaNiFalla)
{
    const double R[6] = {20, 15, 6, 8, 2, 1};
    prueba_acero::Fuerzas f{{{1, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, comb = -1;
    // the design's "not available" notice goes to a list held here
    error_retenidos_t *retenidos = error_retenidos_crea();
    error_retiene_en_hilo(retenidos);
    EXPECT_EQ(mv110_comprueba_barra(0, FY, E, 200, 60, 60, 60, CONVELK_CZRIG, 0.2, 0.3, 0, 0, 8, 500, 50, 0.01, 1, 1,
                                    10, 3, 0, 0, 0, R, 1, &f, prueba_acero::fuerzas, &razon, &error, &comb),
              0);
    EXPECT_EQ(razon, 0.0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(f.llamadas, 0);
    razon = -1, error = -1;
    EXPECT_EQ(aisi77_comprueba_barra(0, FY, E, 200, 60, 60, 60, 300, 300, CONVELK_CZRIG, 0.2, 0.3, 0, 0, 8, 500, 50,
                                     0.01, 1, 1, 10, 3, 0, 0, 0, R, 1, 1, 1, 1, 1, &f, prueba_acero::fuerzas, &razon,
                                     &error, &comb),
              0);
    EXPECT_EQ(razon, 0.0);
    EXPECT_EQ(error, 0);
    error_retiene_en_hilo(NULL);
    error_retenidos_libera(retenidos);
}

}  // namespace

namespace {

// MV-110 does not cover channels with web stiffeners: error 13 once the
// section is discretised; the AISI check takes it.
TEST(Mv110, CanalConRigidizadorDeAlmaFueraDeLaNorma)
{
    const double R[6] = {20, 6, 6, 6, 2, 3.5};
    prueba_acero::Fuerzas f{{{-1, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, comb = -1;
    EXPECT_EQ(mv110_comprueba_barra(0, FY, E, 200, 60, 60, 60, CONVELK_CZRIG, 0.2, 0.3, 0, 0, 8, 500, 50, 0.01, 1, 1,
                                    3, 10, 0, 0, 0, R, 1, &f, prueba_acero::fuerzas, &razon, &error, &comb),
              0);
    EXPECT_EQ(error, 13);
    EXPECT_EQ(razon, 100.0);
    EXPECT_EQ(f.llamadas, 0);
    EXPECT_EQ(aisi77_comprueba_barra(0, FY, E, 200, 60, 60, 60, 300, 300, CONVELK_CZRIG, 0.2, 0.3, 0, 0, 8, 500, 50,
                                     0.01, 1, 1, 3, 10, 0, 0, 0, R, 1, 1, 1, 1, 1, &f, prueba_acero::fuerzas, &razon,
                                     &error, &comb),
              1);
    EXPECT_EQ(error, 0);
    EXPECT_GT(razon, 0.0);
}

}  // namespace
