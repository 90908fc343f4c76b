// The values along foundation beams on elastic soil against closed forms:
// the long beam under a point load, the uniform load that settles the beam
// as a whole, the twist decaying from a turned end, and the weak-soil limit
// against the values of the same beam without support.
#include "prueba_galend.h"

#include <complex>

namespace {

const double G = E / (2 * (1 + NU));

class Balasto : public Modelo {};

// ---- a long free beam under a central point force: Hetényi's solution of
// the beam with shear deformation.  Away from the load (distance xi) the
// rotation is D e^(-a xi) sin(b xi), z = -a + ib a root of
// r^4 / Kb - r^2 / Kc + 1 / Kf = 0; M = Kf theta', Q = -Kf theta'' and
// w = -(Kf / Kb) theta''', D fixed by the shear P/2 each side.  Without
// shear deformation (a = b = beta): w = P beta / (2 k b), M = P / (4 beta).
TEST_F(Balasto, VigaLargaBajoCargaPuntual)
{
    const double L = 120, P = -50, k = 1000, bb = 1.0, hb = 0.5;
    const uint16_t puntos = 13;   // every 10 m, the load at the seventh
    const double Kf = E * bb * hb * hb * hb / 12, Kc = G * 5.0 / 6.0 * bb * hb, Kb = k * bb;
    balastoBarra = k;
    const double o[3] = {0, 0, 0}, e[3] = {L, 0, 0};
    barra(o, e, 2, 3, 1, bb, hb, P, 1, 1, puntos, 0x105, L / 2);
    fija(1, {1, 2, 3});   // the floor part: the bar gives it no stiffness
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    // the roots, from r^2 = s
    const std::complex<double> disc = std::sqrt(std::complex<double>(1.0 / (Kc * Kc) - 4.0 / (Kb * Kf), 0.0));
    const std::complex<double> r = std::sqrt((1.0 / Kc + disc) / (2.0 / Kb));
    const double a = std::fabs(r.real()), b = std::fabs(r.imag());
    const std::complex<double> z(-a, b);
    const double D = -P / (4 * a * b * Kf);
    auto im = [&](int n, double xi) { return (std::pow(z, n) * std::exp(z * xi)).imag(); };
    // the closed form's own values at the load, and its limit without shear deformation
    const double w0 = P * (3 * a * a - b * b) / (4 * a * Kb), M0 = -P / (4 * a);
    const double beta = std::pow(Kb / (4 * Kf), 0.25);
    EXPECT_NEAR(w0, P * beta / (2 * Kb), 0.05 * std::fabs(w0));   // shear deformation: a few per cent
    EXPECT_NEAR(M0, -P / (4 * beta), 0.05 * std::fabs(M0));
    for (uint16_t p = 0; p < puntos; p++) {
        const double x = L * p / (puntos - 1), xi = std::fabs(x - L / 2);
        const double izq = x <= L / 2 ? 1.0 : -1.0;   // at the load: its origin side
        double v[5];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        SCOPED_TRACE(x);
        EXPECT_NEAR(v[0], izq * -Kf * D * im(2, xi), 1e-7 * std::fabs(P));        // shear, P/2 up at the load
        EXPECT_NEAR(v[1], Kf * D * im(1, xi), 1e-7 * std::fabs(M0));               // sagging
        EXPECT_NEAR(v[2], 0.0, 1e-9 * std::fabs(M0));                              // no torsion
        EXPECT_NEAR(v[3], -Kf / Kb * D * im(3, xi), 1e-7 * std::fabs(w0));         // deflection, up
        EXPECT_NEAR(v[4], -izq * -Kf / Kb * D * im(4, xi), 1e-7 * std::fabs(w0));  // slope along the bar
    }
    double v[5];
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 6, v);
    EXPECT_NEAR(v[0], -P / 2, 1e-7 * std::fabs(P));
    EXPECT_NEAR(v[1], M0, 1e-7 * std::fabs(M0));
    EXPECT_NEAR(v[3], w0, 1e-7 * std::fabs(w0));
    gal_libera(&s);
}

// ---- a free beam on soil under a uniform load settles by q / (k b) with
// neither shear nor moment; a hypothesis without loads leaves it at rest.
TEST_F(Balasto, CargaUniformeAsientaSinFlectar)
{
    const double L = 6, q = -3, k = 2000, bb = 0.4, hb = 0.6;
    F = 2;
    balastoBarra = k;
    const double o[3] = {1, 2, 0}, e[3] = {1 + 0.6 * L, 2 + 0.8 * L, 0};   // along neither axis
    barra(o, e, 2, 3, 1, bb, hb, q, 1, 1, 5);
    fija(1, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double w = q / (k * bb);
    for (uint16_t p = 0; p < 5; p++) {
        double v[5];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        SCOPED_TRACE(p);
        EXPECT_NEAR(v[0], 0.0, 1e-9 * std::fabs(q * L));
        EXPECT_NEAR(v[1], 0.0, 1e-9 * std::fabs(q * L * L));
        EXPECT_NEAR(v[2], 0.0, 1e-9 * std::fabs(q * L * L));
        EXPECT_NEAR(v[3], w, 1e-9 * std::fabs(w));
        EXPECT_NEAR(v[4], 0.0, 1e-9 * std::fabs(w));
        gal_esfuerzos_punto(&s, &s.elementos[0], 1, p, v);
        for (double x : v) EXPECT_EQ(x, 0.0);
    }
    gal_libera(&s);
}

// ---- a bar on its support twisted at its origin, its extremity free: the
// twist phi0 cosh(l (L - x)) / cosh(l L), l = sqrt(Kb / Kt), Kb = k b^3 / 12,
// and the torque Kt l phi0 sinh(l (L - x)) / cosh(l L), at the end the torque
// the node applies, Kt l tanh(l L) phi0.
TEST_F(Balasto, TorsionDesdeUnExtremoGirado)
{
    const double L = 12, k = 8000, bb = 0.8, hb = 0.4, phi0 = 1e-3;
    balastoBarra = k;
    const double o[3] = {0, 0, 0}, e[3] = {L, 0, 0};
    barra(o, e, 2, 3, 1, bb, hb, 0, 1, 1, 5);
    fija(1, {1, 2, 3});
    fija(2, {2}, phi0);   // the twist about X, imposed
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double Kt = G * s.elementos[0].barra->J, Kb = k * bb * bb * bb / 12, l = std::sqrt(Kb / Kt);
    ASSERT_GT(l * L, 1.0);   // the support matters
    const double T0 = Kt * l * std::tanh(l * L) * phi0;
    EXPECT_NEAR(gal_reaccion(&s, 0, (uint32_t)gdl(2, 2)), T0, 1e-9 * T0);
    for (uint16_t p = 0; p < 5; p++) {
        const double x = L * p / 4;
        double v[5];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        SCOPED_TRACE(x);
        EXPECT_NEAR(v[2], Kt * l * phi0 * std::sinh(l * (L - x)) / std::cosh(l * L), 1e-9 * T0);
        EXPECT_NEAR(v[0], 0.0, 1e-9 * T0 / L);   // the strip centred: no bending
        EXPECT_NEAR(v[1], 0.0, 1e-9 * T0);
        EXPECT_NEAR(v[3], 0.0, 1e-12);
    }
    gal_libera(&s);
}

// ---- a soil too weak to matter gives the values of the same beam without
// it: the five values and their signs, on knife edges with the torsion held
// at the origin, or propped with its extremity clamped (its origin joined rigidly
// or semi-rigidly, its ends off their nodes along an oblique line); two such beams side
// by side in one model, the second on the weak soil.
struct caso_debil_t {
    uint16_t codigo;   // 0x101 uniform, 0x105 a point force at x
    double x;
    bool empotrada;
    double empOrg;      // the origin's fixity
    bool desviada;      // the ends off their nodes, the bar along neither axis
    double tolFlecha;   // the beam without soil integrates its curvatures numerically across a point force's kink
};

class SueloDebil : public Modelo, public ::testing::WithParamInterface<caso_debil_t> {};

TEST_P(SueloDebil, ComoSinSuelo)
{
    const caso_debil_t c = GetParam();
    const double L = 5, q = -2;
    if (c.desviada) desvioBarra[0] = 0.2, desvioBarra[1] = -0.1, desvioBarra[2] = -0.15, desvioBarra[3] = 0.25;
    for (int i = 0; i < 2; i++) {
        balastoBarra = i == 0 ? 0 : 1e-4;
        const uint32_t n = 2 + 2 * (uint32_t)i;
        const double a[3] = {0, 8.0 * i, 3}, b[3] = {c.desviada ? 0.6 * L : L, 8.0 * i + (c.desviada ? 0.8 * L : 0), 3};
        barra(a, b, n, n + 1, 1, 0.3, 0.5, q, c.empOrg, 1, 5, c.codigo, c.x);
        fija(n, {1, 2});
        fija(n + 1, {1});
        if (c.empotrada) fija(n + 1, {3});
    }
    fija(1, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    double sin[5][5], con[5][5], escala[5] = {0, 0, 0, 0, 0};
    for (uint16_t p = 0; p < 5; p++) {
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, sin[p]);
        gal_esfuerzos_punto(&s, &s.elementos[1], 0, p, con[p]);
        for (int k = 0; k < 5; k++) escala[k] = std::max(escala[k], std::fabs(sin[p][k]));
    }
    EXPECT_GT(escala[1], 0.0);
    if (c.desviada) {
        EXPECT_GT(escala[2], 1e-6);   // the oblique bar on its rotated supports twists
    }
    for (uint16_t p = 0; p < 5; p++)
        for (int k = 0; k < 5; k++)
            EXPECT_NEAR(con[p][k], sin[p][k], (k < 3 ? 1e-5 : c.tolFlecha) * std::max(escala[k], 1e-12))
                << "punto " << p << ", valor " << k;
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Cargas, SueloDebil,
                         ::testing::Values(caso_debil_t{0x101, 0, false, 1, false, 1e-5},
                                           caso_debil_t{0x105, 1.7, false, 1, false, 2e-3},
                                           caso_debil_t{0x105, 3.1, true, 1, false, 2e-3},
                                           caso_debil_t{0x101, 0, true, 1, false, 1e-5},
                                           caso_debil_t{0x101, 0, true, 0.4, false, 1e-5},
                                           caso_debil_t{0x101, 0, true, 0.4, true, 1e-5}));

}   // namespace
