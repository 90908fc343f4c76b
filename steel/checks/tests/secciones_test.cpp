// The MV-103 and REAE check of the welded I and of the closed and solid
// sections (welded box, circular tube, solid rectangle, solid round)
// through their wrappers,
// against the code's formulas worked in the tests: slenderness and omega,
// the stresses at the section's points with the shear of its shear areas,
// torsion as shear, the buckling of a box's walls in compression, the
// lateral-buckling limit of a flat bar reduced by phi, the refusals, and
// the dispatch of the rolled codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compmet.h"
#include "datmater.h"
#include "modmetal.h"
#include "mv103.h"
#include "prueba_informes.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, FY = 2600.0, PI = 3.14159265358979;

double omega(double lambda) { return prueba_omega_mv103(lambda, E, FY); }
double phi(double sc) { return prueba_phi_mv103(sc, FY); }

class Secciones : public prueba_acero::ConNorma<1> {
protected:
    // the context: fy 2600, buckling lengths L (cm) in both planes, lateral
    // lengths Llat, C = 1, REAE coefficients 1
    static compmet_contexto_t contexto(const Fuerzas &f, double L, double Llat = 0.0)
    {
        return compmet_contexto_t{FY,  E,   G,   DatMater.normaAceroLam == 5 ? 180.0 : 200.0, L, L, 1.0, 1.0, Llat,
                                  Llat, 1.0, 1.0, (uint16_t)f.c.size(), &f, fuerzas};
    }
};

TEST_F(Secciones, TuboCircularConAxilFlexionYCortante)
{
    // 219.1 x 6 mm: A = pi (D^2 - d^2) / 4, I = pi (D^4 - d^4) / 64, 4 m
    const double D = 21.91, t = 0.6, d = D - 2 * t;
    const double A = PI * (D * D - d * d) / 4, I = PI * (D * D * D * D - d * d * d * d) / 64;
    const double lambda = 400.0 / std::sqrt(I / A), w = omega(lambda);
    // N = -40 t, My = 2 t m, Mz = 1.5 t m, Vy = 1 t: the eight points on the
    // outer circle (on the axes and at 45 degrees), sigma = N'/A + (Mz y -
    // My z) / I, tau = V / (A / 2)
    Fuerzas f{{{-40, 1, 0, 0, 2, 1.5}}};
    const double r = D / 2, c = 0.7071067812 * r;
    const double y[8] = {r, 0, -r, 0, c, -c, -c, c}, z[8] = {0, r, 0, -r, c, c, -c, -c};
    double mano = 0;
    for (int j = 0; j < 8; j++) {
        const double s = std::fabs(-40000 * w / A + (1.5e5 * y[j] - 2e5 * z[j]) / I);
        const double tau = 1000 / (A / 2);
        mano = std::max(mano, std::sqrt(s * s + 3 * tau * tau));
    }
    const compmet_contexto_t ctx = contexto(f, 400);
    Resultado x;
    x.r = compmet_comprueba_tubo(D, t, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(lambda, 53.07, 0.01);
    EXPECT_NEAR(x.razon, mano / FY, 1e-9);
    EXPECT_NEAR(x.razon, 0.8991, 0.0001);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.error, 0);
    // twice the moments: over fy, no error
    Fuerzas g{{{-40, 1, 0, 0, 4, 3}}};
    const compmet_contexto_t ctx2 = contexto(g, 400);
    x.r = compmet_comprueba_tubo(D, t, &ctx2, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 0);
    EXPECT_EQ(x.error, 0);
    EXPECT_GT(x.razon, 1.0);
}

TEST_F(Secciones, AreasDeCortanteYTorsionComoCortante)
{
    // pure shear: sigma_co = sqrt(3) V / Av; solid rectangle 10 x 2 cm and
    // solid round of 20 cm2 take Av 18 cm2, the tube of 20 cm2 takes 10
    Fuerzas f{{{0, 1, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(f, 100);
    Resultado x;
    compmet_comprueba_rectangulo(10, 2, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, std::sqrt(3.0) * 1000 / 18 / FY, 1e-9);
    const double Dr = std::sqrt(4 * 20 / PI);
    compmet_comprueba_redondo(Dr, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, std::sqrt(3.0) * 1000 / 18 / FY, 1e-9);
    // a tube of area 20: D 20, t from pi t (D - t) = 20
    const double Dt = 20, tt = (Dt - std::sqrt(Dt * Dt - 4 * 20 / PI)) / 2;
    compmet_comprueba_tubo(Dt, tt, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, std::sqrt(3.0) * 1000 / 10 / FY, 1e-9);
    // torsion as shear: a solid round adds 4/D of shear a unit of torsion
    // (the ring formula with r = e = D/2), T = 0.1 t m on D = 5 cm: V =
    // 1e4 * 4 / 5 = 8000 kp along both axes on Av = 0.9 A
    Fuerzas g{{{0, 0, 0, 0.1, 0, 0}}};
    const compmet_contexto_t ctx2 = contexto(g, 100);
    compmet_comprueba_redondo(5, &ctx2, &x.razon, &x.error, &x.pesima);
    const double Av = 0.9 * PI * 25 / 4, tau = 8000 / Av;
    EXPECT_NEAR(x.razon, std::sqrt(3 * 2 * tau * tau) / FY, 1e-6);
    // a box 30 x 20 (H x B) of 1 cm walls: T / (2 Am t) along each wall, Am
    // = (H - th)(B - tv): T = 1 t m gives 1e5 / (2 * 29 * 19) = 90.74
    // kp/cm2 of shear on the webs and on the plates alike
    Fuerzas h{{{0, 0, 0, 1, 0, 0}}};
    const compmet_contexto_t ctx3 = contexto(h, 100);
    compmet_comprueba_cajon(30, 1, 20, 1, NULL, &ctx3, &x.razon, &x.error, &x.pesima);
    const double q = 1e5 / (2 * 29 * 19);
    EXPECT_NEAR(x.razon, std::sqrt(3 * 2 * q * q) / FY, 1e-6);
}

TEST_F(Secciones, ParedesDelCajonComprimidasSeAbollan)
{
    // a welded box 300 x 300 mm with walls b/t = 60 under a uniform
    // stress: sigma_E = 1898000 / 60^2, k = 4 (simply supported plate, psi
    // = 1), sigma_cr = 2108.9, reduced by phi to 2087.1 < fy 2600
    const double t = 30.0 / 62.0;
    const double sE = 1898000.0 / 3600.0, scr = 4.0 * sE, lim = phi(scr) * scr;
    EXPECT_NEAR(lim, 2087.1, 0.1);
    const double A = 2 * t * (30 - 2 * t) + 2 * 30 * t;
    for (auto [sigma, pasa] : {std::pair{2080.0, true}, {2095.0, false}, {2300.0, false}}) {
        Fuerzas f{{{-sigma * A / 1000, 0, 0, 0, 0, 0}}};
        // a short member: omega 1
        const compmet_contexto_t ctx = contexto(f, 1);
        Resultado x;
        x.r = compmet_comprueba_cajon(30, t, 30, t, NULL, &ctx, &x.razon, &x.error, &x.pesima);
        EXPECT_EQ(x.r, pasa ? 1 : 0) << sigma;
        EXPECT_EQ(x.error, pasa ? 0 : 41) << sigma;
        if (pasa) {
            EXPECT_NEAR(x.razon, sigma / FY, 1e-6);   // omega 1 + 2.6e-7 at lambda 0.085
        }
    }
    // in tension the walls do not buckle
    Fuerzas f{{{2300 * A / 1000, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(f, 1);
    Resultado x;
    x.r = compmet_comprueba_cajon(30, t, 30, t, NULL, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_NEAR(x.razon, 2300 / FY, 1e-9);
    // walls of b/t 30 (below 42 sqrt(2400/2600) = 40.35) are not checked
    const double t2 = 30.0 / 32.0, A2 = 2 * t2 * (30 - 2 * t2) + 2 * 30 * t2;
    Fuerzas g{{{-2500 * A2 / 1000, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx2 = contexto(g, 1);
    x.r = compmet_comprueba_cajon(30, t2, 30, t2, NULL, &ctx2, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.error, 0);
    // walls past the slender limit 3642.156 / sqrt(2600) = 71.4 need
    // stiffeners: error 23 before any combination, ratio 100
    const double t3 = 30.0 / 82.0;
    x.r = compmet_comprueba_cajon(30, t3, 30, t3, NULL, &ctx2, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 23);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(x.pesima, 0);
}

TEST_F(Secciones, PletinaConVuelcoLateralReducidoPorPhi)
{
    // flat bar 20 x 2 cm (deep along z): W = 2 * 20^2 / 6, Iz = 20 * 2^3 / 12,
    // It = beta 20 2^3 with beta(10) = 0.312; the lateral length that makes
    // Mcr = pi / L sqrt(Iz It E G) equal to fy W, where phi = 0.84
    const double W = 2 * 400 / 6.0, Iz = 20 * 8 / 12.0, It = 0.312 * 20 * 8;
    const double L = PI * std::sqrt(Iz * It * E * G) / (FY * W);
    EXPECT_NEAR(phi(FY), 0.84, 1e-12);
    struct {
        double fraccion;
        int error;
    } casos[] = {{0.80, 0}, {0.88, 42}, {0.95, 42}};
    for (const auto &c : casos) {
        Fuerzas f{{{0, 0, 0, 0, c.fraccion * FY * W / 1e5, 0}}};
        const compmet_contexto_t ctx = contexto(f, 100, L);
        Resultado x;
        x.r = compmet_comprueba_rectangulo(20, 2, &ctx, &x.razon, &x.error, &x.pesima);
        EXPECT_EQ(x.error, c.error) << c.fraccion;
        EXPECT_EQ(x.r, c.error == 0 ? 1 : 0) << c.fraccion;
        if (c.error == 0) {
            EXPECT_NEAR(x.razon, c.fraccion, 1e-9);
        }
    }
    // bent about its weak axis it has no lateral limit: fy W' passes
    const double Wz = 20 * 4 / 6.0;
    Fuerzas f{{{0, 0, 0, 0, 0, 0.99 * FY * Wz / 1e5}}};
    const compmet_contexto_t ctx = contexto(f, 100, L);
    Resultado x;
    x.r = compmet_comprueba_rectangulo(20, 2, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_NEAR(x.razon, 0.99, 1e-9);
}

TEST_F(Secciones, EsbeltezOmegaYRechazos)
{
    // solid round D 4 cm, 2 m: i = D / 4, lambda 200, at the limit
    Fuerzas f{{{-1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(f, 200);
    Resultado x;
    x.r = compmet_comprueba_redondo(4, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_NEAR(x.razon, omega(200) * 1000 / (PI * 4) / FY, 1e-9);
    EXPECT_EQ(x.pesima, 0);
    // just past it compression is refused (error 40, that combination);
    // in tension alone the member passes
    const compmet_contexto_t ctx2 = contexto(f, 201);
    x.r = compmet_comprueba_redondo(4, &ctx2, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 0);
    EXPECT_EQ(x.error, 40);
    EXPECT_EQ(x.pesima, 0);
    Fuerzas g{{{1, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx3 = contexto(g, 201);
    x.r = compmet_comprueba_redondo(4, &ctx3, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_NEAR(x.razon, 1000 / (PI * 4) / FY, 1e-9);
    // under REAE the limit is 180 and omega 1 / chi: at fy 2600 chi =
    // 1.146 - 0.0073 lambda up to 96, 4103 / lambda^2 past it (lambda 100)
    DatMater.normaAceroLam = 5;
    Fuerzas h{{{-1, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx5 = contexto(h, 100);
    x.r = compmet_comprueba_redondo(4, &ctx5, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 1000 / (PI * 4) / (4103.0 / 10000) / FY, 1e-9);
    const compmet_contexto_t ctx9 = contexto(h, 90);
    x.r = compmet_comprueba_redondo(4, &ctx9, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 1000 / (PI * 4) / (1.146 - 0.0073 * 90) / FY, 1e-9);
    const compmet_contexto_t ctx6 = contexto(f, 181);
    x.r = compmet_comprueba_redondo(4, &ctx6, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 40);
    // a REAE moment coefficient of 0.39: error 30 before any combination
    compmet_contexto_t ctx7 = contexto(f, 100);
    ctx7.coef_momentos_y = 0.39;
    f.llamadas = 0;
    x.r = compmet_comprueba_redondo(4, &ctx7, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 30);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(f.llamadas, 0);
    DatMater.normaAceroLam = 1;
    // forces that are not finite: error 45, ratio 100, never a pass
    Fuerzas n{{{-1, 0, 0, 0, 0, 0}, {std::nan(""), 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx8 = contexto(n, 100);
    x.r = compmet_comprueba_redondo(4, &ctx8, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 0);
    EXPECT_EQ(x.error, 45);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(x.pesima, 1);
}

TEST_F(Secciones, CajonOrientadoSegunSuInerciaMayor)
{
    // a box whose larger inertia does not lie along its larger dimension:
    // error 37 (ratio 100, combination 0); turned the right way it passes
    seccion_laminada_t s{};
    s.cajon.medio_ancho = 10;
    s.cajon.ealah = 1;
    s.cajon.calma = 28;
    s.cajon.ealav = 1;
    Fuerzas f{{{-1, 0, 0, 0, 0, 0}}};
    Resultado x;
    x.r = mv103_comprueba_pieza(1, FY, E, G, 200, 10, 10, 10, SECLAM_CAJON, 96, 5000, 12000, 9000, 0, 0, &s, 1, 1, 1,
                                1, NULL, 36, 56, 1, &f, fuerzas, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 37);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(f.llamadas, 0);
    x.r = mv103_comprueba_pieza(1, FY, E, G, 200, 10, 10, 10, SECLAM_CAJON, 96, 12000, 5000, 9000, 0, 0, &s, 1, 1, 1,
                                1, NULL, 36, 56, 1, &f, fuerzas, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_EQ(x.r, 1);
}

TEST_F(Secciones, LasNormasLaminadasLleganASuComprobacion)
{
    // codes 1 and 5 reach the MV-103 check, 3 and 6 the ASD 89 one, 2 and 4
    // the LRFD one; another code is an internal error, no verdict
    Fuerzas f{{{0, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(f, 100);
    for (int32_t norma : {1, 2, 3, 4, 5, 6, 0, 7}) {
        DatMater.normaAceroLam = norma;
        f.llamadas = 0;
        Resultado x;
        const bool construida = norma >= 1 && norma <= 6, conocida = construida;
        EXPECT_EQ(modmetal_norma_laminada_construida(), conocida ? CIERTO : FALSO) << norma;
        const size_t informes = prueba_informes([&] {
                                    x.r = compmet_comprueba_redondo(4, &ctx, &x.razon, &x.error, &x.pesima);
                                }).size();
        EXPECT_EQ(informes, conocida ? 0u : 1u) << norma;
        EXPECT_EQ(x.r, construida ? 1 : 0) << norma;
        EXPECT_EQ(f.llamadas, construida ? 1 : 0) << norma;
        EXPECT_EQ(x.error, 0) << norma;
        EXPECT_EQ(x.razon, 0.0) << norma;
    }
}

TEST_F(Secciones, DobleTeArmadaDeChapas)
{
    // a welded I 400 x 200, web 8 mm, flanges 12 mm: from its plates A =
    // tw hw + 2 b tf, Iy = 2 b tf ((h - tf)/2)^2 + 2 b tf^3/12 + tw hw^3/12,
    // Iz = 2 tf b^3/12 + hw tw^3/12; 3 m in both planes, no lateral length
    const double h = 40, b = 20, tw = 0.8, tf = 1.2, hw = h - 2 * tf;
    const double A = tw * hw + 2 * b * tf;
    const double Iy = 2 * b * tf * (h - tf) * (h - tf) / 4 + 2 * b * tf * tf * tf / 12 + tw * hw * hw * hw / 12;
    const double Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    const double lambda = std::max(300 / std::sqrt(Iz / A), 300 / std::sqrt(Iy / A));
    EXPECT_NEAR(A, 78.08, 1e-9);
    EXPECT_NEAR(lambda, 66.24, 0.01);
    // N = -60 t and My = 8 t m: the flange tips omega N / A + My / (Iy / (h/2))
    Fuerzas f{{{-60, 0, 0, 0, 8, 0}}};
    const compmet_contexto_t ctx = contexto(f, 300);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(h, b, tw, tf, NULL, &ctx, &x.razon, &x.error, &x.pesima);
    const double mano = (omega(lambda) * 60000 / A + 8e5 * (h / 2) / Iy) / FY;
    EXPECT_NEAR(x.razon, mano, 1e-9);
    EXPECT_NEAR(x.razon, 0.6655, 0.0001);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.error, 0);
}

TEST_F(Secciones, AlmaEsbeltaLaminadaOArmada)
{
    // a web of hw/tw 80, past 3642.156 / sqrt(2600) = 71.4: a rolled I of
    // catalogue values is refused (18), the same I welded from plates needs
    // stiffeners (23) and with stiffeners at 1 m is checked
    const double h = 50, b = 20, tw = 0.6, tf = 1.0, hw = h - 2 * tf;
    ASSERT_NEAR(hw / tw, 80, 1e-9);
    const double A = tw * hw + 2 * b * tf;
    const double Iy = 2 * b * tf * (h - tf) * (h - tf) / 4 + 2 * b * tf * tf * tf / 12 + tw * hw * hw * hw / 12;
    const double Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    const double It = (2 * b * tf * tf * tf + tw * tw * tw * hw) / 3, Iw = Iz * (h - tf) * (h - tf) / 4;
    Fuerzas f{{{-10, 0, 0, 0, 2, 0}}};
    const compmet_contexto_t ctx = contexto(f, 300);
    Resultado x;
    x.r = compmet_comprueba_doble_te_laminada(h, b, tw, tf, A, Iy, Iz, It, Iw, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 18);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(x.r, 0);
    x.r = compmet_comprueba_doble_te_armada(h, b, tw, tf, NULL, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 23);
    EXPECT_EQ(x.razon, 100.0);
    const double rig = 1.0;
    x.r = compmet_comprueba_doble_te_armada(h, b, tw, tf, &rig, &ctx, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(f.llamadas, 1);
}

}  // namespace

namespace {

TEST_F(Secciones, CanalLaminadaPorSusChapas)
{
    // UPN 200 (A 32.2, Iy 1910, Iz 148, cy 2.01 from the back of the web),
    // 2 m in both planes, no lateral length; N = -10 t, Vz = 2 t, My = 1 t m,
    // Mz = 0.2 t m.  Points from the centroid: the tips at b - cy, the web's
    // back at -cy, at z = +-h/2, and the web's ends at z = +-(h/2 - tf) with
    // the z shear over hw tw; sigma = N'/A + Mz y/Iz - My z/Iy, N' = N and
    // omega N.
    const double h = 20, b = 7.5, tw = 0.85, tf = 1.15, A = 32.2, Iy = 1910, Iz = 148, cy = 2.01;
    const double lambda = std::max(200 / std::sqrt(Iz / A), 200 / std::sqrt(Iy / A)), w = omega(lambda);
    const double Avz = (h - 2 * tf) * tw;
    const double y[6] = {b - cy, b - cy, -cy, -cy, -cy, -cy}, z[6] = {h / 2, -h / 2, h / 2, -h / 2, h / 2 - tf, tf - h / 2};
    double mano = 0;
    for (int j = 0; j < 6; j++) {
        double s = 0;
        for (double k : {1.0, w}) s = std::max(s, std::fabs(-10000 * k / A + 2e4 * y[j] / Iz - 1e5 * z[j] / Iy));
        const double tau = j >= 4 ? 2000 / Avz : 0;
        mano = std::max(mano, std::sqrt(s * s + 3 * tau * tau));
    }
    Fuerzas f{{{-10, 0, 2, 0, 1, 0.2}}};
    const compmet_contexto_t ctx = contexto(f, 200);
    Resultado x;
    x.r = compmet_comprueba_canal_laminada(h, b, tw, tf, A, Iy, Iz, 11.9, 9070, cy, &ctx, &x.razon, &x.error,
                                           &x.pesima);
    EXPECT_NEAR(x.razon, mano / FY, 1e-9);
    EXPECT_EQ(x.error, 0);
    EXPECT_EQ(x.r, mano < FY ? 1 : 0);
    // three times the moments fail it
    Fuerzas g{{{-10, 0, 2, 0, 3, 0.6}}};
    const compmet_contexto_t ctx2 = contexto(g, 200);
    x.r = compmet_comprueba_canal_laminada(h, b, tw, tf, A, Iy, Iz, 11.9, 9070, cy, &ctx2, &x.razon, &x.error,
                                           &x.pesima);
    EXPECT_GT(x.razon, 1.0);
    EXPECT_EQ(x.r, 0);
}

}  // namespace
