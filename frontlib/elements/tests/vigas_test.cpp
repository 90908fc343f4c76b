// The beam kernels against closed forms and statics: bending with shear and
// semi-rigid ends, the axial member, torsion and bending on elastic support,
// and the horizontal bar built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bflexion.h"
#include "btorsion.h"
#include "elbahinc.h"
#include "vcelosia.h"
#include "vflexion.h"

namespace {

const double E = 3.0e6, G = 1.25e6, I = 0.0036, Ac = 0.15;

double coef(const vmatr_msim_t *m, int i, int j) { return vmatr_get_coef_msim(m, (uint16_t)i, (uint16_t)j); }

// (d1, g1, d2, g2) block of one plane at rows 0..3.
vmatr_msim_t *bloque(uint16_t signo, double k1, double k2, double Ac_, double L)
{
    vmatr_msim_t *m = vmatr_crea_msim(4);
    vflex_matriz_rigidez(signo, k1, k2, E, I, G, Ac_, L, 0, 1, 2, 3, m);
    return m;
}

// Stiffness of the free end with the other (d1, g1) held: static
// condensation of the end rotation when the end is free.
double rigidez_punta(const vmatr_msim_t *m) { return coef(m, 2, 2) - coef(m, 2, 3) * coef(m, 2, 3) / coef(m, 3, 3); }

TEST(Flexion, RigidBlockIsTheClassicOneWithShear)
{
    const double L = 4.;
    const double Kf = E * I, phi = 12. * Kf / (G * Ac * L * L), D = 1. + phi;
    vmatr_msim_t *m = bloque(0, 1., 1., Ac, L);
    EXPECT_NEAR(coef(m, 0, 0), 12. * Kf / (L * L * L * D), 1e-9);
    EXPECT_NEAR(coef(m, 0, 2), -12. * Kf / (L * L * L * D), 1e-9);
    EXPECT_NEAR(coef(m, 0, 1), 6. * Kf / (L * L * D), 1e-9);
    EXPECT_NEAR(coef(m, 1, 1), Kf * (4. + phi) / (L * D), 1e-9);
    EXPECT_NEAR(coef(m, 1, 3), Kf * (2. - phi) / (L * D), 1e-9);
    // cantilever tip: 3EI/L^3 in series with the shear flexibility L/(G.Ac)
    EXPECT_NEAR(rigidez_punta(m), 1. / (L * L * L / (3. * Kf) + L / (G * Ac)), 1e-8);
    vmatr_libera_msim(m);
}

TEST(Flexion, SemiRigidPathMatchesClosedForms)
{
    const double L = 3.;
    const double Kf = E * I;
    // almost rigid: the semi-rigid path stays next to the closed form
    vmatr_msim_t *r = bloque(0, 1., 1., Ac, L), *s = bloque(0, 0.9998, 1., Ac, L);
    for (int i = 0; i < 4; i++)
        for (int j = i; j < 4; j++) EXPECT_NEAR(coef(s, i, j), coef(r, i, j), 2e-3 * fabs(coef(r, 1, 1))) << i << j;
    vmatr_libera_msim(r);
    vmatr_libera_msim(s);
    // start pinned: the end sees 3EI/L^3 in series with the shear, no start rotation terms
    vmatr_msim_t *p = bloque(0, 0., 1., Ac, L);
    EXPECT_NEAR(coef(p, 2, 2), 1. / (L * L * L / (3. * Kf) + L / (G * Ac)), 1e-6);
    EXPECT_NEAR(coef(p, 1, 1), 0., 1e-9);
    EXPECT_NEAR(coef(p, 0, 1), 0., 1e-9);
    EXPECT_NEAR(coef(p, 1, 3), 0., 1e-9);
    vmatr_libera_msim(p);
    // both pinned: nothing
    vmatr_msim_t *n = bloque(0, 0., 0., Ac, L);
    for (int k = 0; k < 10; k++) EXPECT_EQ(n->coeficientes[k], 0.);
    vmatr_libera_msim(n);
}

TEST(Flexion, SignFlipsOnlyTheCouplingsAndTinyLengthsAreRaised)
{
    vmatr_msim_t *a = bloque(0, 1., 1., Ac, 2.), *b = bloque(1, 1., 1., Ac, 2.);
    const int par[10][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}};
    const double signo[10] = {1, -1, 1, -1, 1, -1, 1, 1, -1, 1};
    for (int k = 0; k < 10; k++)
        EXPECT_DOUBLE_EQ(coef(b, par[k][0], par[k][1]), signo[k] * coef(a, par[k][0], par[k][1]));
    vmatr_libera_msim(a);
    vmatr_libera_msim(b);
    vmatr_msim_t *c = bloque(0, 1., 1., Ac, 0.0005), *d = bloque(0, 1., 1., Ac, 0.001);
    EXPECT_TRUE(vmatr_matrices_simetricas_iguales(c, d, 0.));
    vmatr_libera_msim(c);
    vmatr_libera_msim(d);
}

// Moment balance of the end forces of one plane: the node moments of the
// plane's convention, signo 0 counting R.x and signo 1 -R.x.
void balance(uint16_t signo, double L, double Fizq, double Mizq, double Fder, double Mder, double resultante,
             double momento)
{
    const double s = signo == 0 ? 1. : -1.;
    EXPECT_NEAR(Fizq + Fder, resultante, 1e-7 * (1. + fabs(resultante)));
    EXPECT_NEAR(Mizq + Mder + s * L * Fder, s * momento, 1e-7 * (1. + fabs(momento)));
}

TEST(Flexion, LoadsOfARigidBeamAgainstTheTables)
{
    const double L = 6., q = -2.5, P = 7.;
    double Fi, Mi, Fd, Md;
    // uniform: qL/2 and qL^2/12, signs by the plane's convention
    vflex_carga_uniforme(1, q, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_NEAR(Fi, q * L / 2., 1e-7);
    EXPECT_NEAR(Fd, q * L / 2., 1e-7);
    EXPECT_NEAR(Mi, -q * L * L / 12., 1e-6);
    EXPECT_NEAR(Md, q * L * L / 12., 1e-6);
    vflex_carga_uniforme(0, q, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_NEAR(Mi, q * L * L / 12., 1e-6);
    // full redistribution: a simple beam
    vflex_carga_uniforme(1, q, 1., 1., 1., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_NEAR(Mi, 0., 1e-9);
    EXPECT_NEAR(Md, 0., 1e-9);
    EXPECT_NEAR(Fi, q * L / 2., 1e-9);
    // negligible load: the reactions alone
    vflex_carga_uniforme(1, 1e-7, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_EQ(Mi, 0.);
    EXPECT_NEAR(Fi, 3e-7, 1e-15);
    // point force at a = L/4 (shear negligible): P b^2 (3a + b)/L^3, P a b^2/L^2
    const double a = L / 4., b = L - a;
    vflex_carga_puntual(1, P, a, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_NEAR(Fi, P * b * b * (3. * a + b) / (L * L * L), 1e-5);
    EXPECT_NEAR(Mi, -P * a * b * b / (L * L), 1e-5);
    EXPECT_NEAR(Md, P * a * a * b / (L * L), 1e-5);
    // at the very end of the member: straight to the node
    vflex_carga_puntual(1, P, 0.0005, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_EQ(Fi, P);
    EXPECT_NEAR(Mi, -0.0005 * P, 1e-15);
    EXPECT_EQ(Fd, 0.);
}

TEST(Flexion, EveryLoadBalancesItsOwnMomentInBothConventions)
{
    const double L = 5.;
    struct caso { double q1, l1, q2, l2; };
    // inside, from an end, overhanging both ends, all before, all beyond,
    // reversed, starting within 0.5 % of the start
    const caso casos[] = {{-2, 1, -4, 3}, {-2, 0, -2, 5}, {1, -1, 3, 6}, {2, -2, 1, -0.5},
                          {2, 5.5, 1, 7}, {-4, 3, -2, 1}, {-3, 0.015, -3, 4}};
    for (uint16_t signo = 0; signo <= 1; signo++)
        for (const caso &c : casos) {
            double Fi, Mi, Fd, Md;
            vflex_carga_trapecial(signo, c.q1, c.l1, c.q2, c.l2, 0.7, 1., 0., E, I, G, Ac, L, &Fi, &Mi, &Fd, &Md);
            // the load in ascending order, its resultant and its moment about the start
            const BOOL al_reves = c.l1 > c.l2;
            const double a1 = al_reves ? c.l2 : c.l1, a2 = al_reves ? c.l1 : c.l2;
            const double p1 = al_reves ? c.q2 : c.q1, p2 = al_reves ? c.q1 : c.q2;
            const double d = a2 - a1;
            const double R = d * (p1 + p2) / 2.;
            const double mom = d * p1 * (a1 + a2) / 2. + d * (p2 - p1) / 2. * (a1 + 2. * a2) / 3.;
            SCOPED_TRACE(testing::Message() << "signo " << signo << " load " << c.l1 << ".." << c.l2);
            balance(signo, L, Fi, Mi, Fd, Md, R, mom);
        }
    for (uint16_t signo = 0; signo <= 1; signo++)
        for (double x : {0.0004, 1.2, 2.5, L - 0.0004, L + 0.7, -0.3}) {
            double Fi, Mi, Fd, Md;
            vflex_carga_puntual(signo, -3., x, 1., 0.4, 0.2, E, I, G, Ac, L, &Fi, &Mi, &Fd, &Md);
            SCOPED_TRACE(testing::Message() << "signo " << signo << " point at " << x);
            balance(signo, L, Fi, Mi, Fd, Md, -3., -3. * x);
        }
}

TEST(Flexion, PointMomentAndThermalGradient)
{
    const double L = 4., M = 2.;
    double Fi, Mi, Fd, Md;
    // a moment at mid-span of a rigid beam: -M/4 at each end and the couple
    // 3M/(2L) of the forces make up M
    for (uint16_t signo = 0; signo <= 1; signo++) {
        vflex_momento_puntual(signo, M, L / 2., 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
        const double s = signo == 0 ? 1. : -1.;
        EXPECT_NEAR(Fi + Fd, 0., 1e-9);
        EXPECT_NEAR(Mi, -M / 4., 1e-5);
        EXPECT_NEAR(Md, -M / 4., 1e-5);
        EXPECT_NEAR(s * Fd, 3. * M / (2. * L), 1e-5);
        EXPECT_NEAR(Mi + Md + s * L * Fd, M, 1e-9);
    }
    vflex_momento_puntual(1, M, L, 1., 1., 0., E, I, G, 1000., L, &Fi, &Mi, &Fd, &Md);
    EXPECT_EQ(Md, M);
    EXPECT_EQ(Mi, 0.);
    // a gradient in a rigid beam: end moments E.I.alpha.dT/h, no forces
    const double alfa = 1e-5, dT = 20., h = 0.5;
    vflex_gradiente_termico(0, dT, alfa, h, 1., 1., 0., E, I, G, Ac, L, &Fi, &Mi, &Fd, &Md);
    EXPECT_NEAR(Fi, 0., 1e-9);
    EXPECT_NEAR(fabs(Mi), E * I * alfa * dT / h, 1e-9);
    EXPECT_NEAR(Mi, -Md, 1e-9);
    vflex_gradiente_termico(0, 0.00005, alfa, h, 1., 1., 0., E, I, G, Ac, L, &Fi, &Mi, &Fd, &Md);
    EXPECT_EQ(Mi, 0.);
}

TEST(Flexion, SolutionStepsOfOneTwoAndThreeSegments)
{
    // Both ends rigid, results added to what the caller holds.  Symmetric
    // loads leave the mid-span rotation 0, so shear does not change the end
    // moments: P at L/2 gives P.L/8; P at L/3 and at 2L/3 give 2.P.L/9; q on
    // the unsplit member q.L^2/12, q on the middle third of L alone
    // q.(L/3).L/24.(3 - (1/3)^2) (a centred patch of length c: q.c.L/24.(3 - (c/L)^2)).
    const double L = 6., P = 10., q = 4.;
    polinomio_t *uniforme = pol_crea_coefs(0, q);
    struct {
        const char *que;
        int tramos;
        double Fizq, Mizq;   // the expected start share (the end one mirrors it)
    } casos[] = {
        {"unsplit, uniform", 1, q * L / 2., q * L * L / 12.},
        {"split at L/2, point force", 2, P / 2., P * L / 8.},
        {"split at thirds, two point forces", 3, P, 2. * P * L / 9.},
        {"split at thirds, load on the middle", 4, q * L / 6., q * (L / 3.) * L / 24. * (3. - 1. / 9.)},
    };
    for (uint16_t signo : {(uint16_t)0, (uint16_t)1})
        for (const auto &c : casos) {
            double Fi = 1., Mi = 2., Fd = 3., Md = 4.;   // the caller's sums so far
            if (c.tramos == 1)
                vflex_fuerzas_extremos_un_tramo(signo, 1., 1., E, I, G, Ac, L, uniforme, NULL, NULL, &Fi, &Mi, &Fd, &Md);
            else if (c.tramos == 2)
                vflex_fuerzas_extremos_dos_tramos(signo, 1., 1., E, I, G, Ac, L, NULL, NULL, L / 2., P, 0., NULL, NULL,
                                                  &Fi, &Mi, &Fd, &Md);
            else if (c.tramos == 3)
                vflex_fuerzas_extremos_tres_tramos(signo, 1., 1., E, I, G, Ac, L, NULL, NULL, NULL, L / 3., P, 0.,
                                                   2. * L / 3., P, 0., NULL, NULL, &Fi, &Mi, &Fd, &Md);
            else
                vflex_fuerzas_extremos_tres_tramos(signo, 1., 1., E, I, G, Ac, L, NULL, uniforme, NULL, L / 3., 0., 0.,
                                                   2. * L / 3., 0., 0., NULL, NULL, &Fi, &Mi, &Fd, &Md);
            // signo 1: Mizq = -M, Mder = +M (as the uniform load's table); signo 0 the opposite
            const double s = signo == 1 ? 1. : -1.;
            EXPECT_NEAR(Fi - 1., c.Fizq, 1e-9) << c.que << " signo " << signo;
            EXPECT_NEAR(Fd - 3., c.Fizq, 1e-9) << c.que << " signo " << signo;
            EXPECT_NEAR(Mi - 2., -s * c.Mizq, 1e-9) << c.que << " signo " << signo;
            EXPECT_NEAR(Md - 4., s * c.Mizq, 1e-9) << c.que << " signo " << signo;
        }
    pol_libera(&uniforme);
}

TEST(Celosia, StiffnessAndLoads)
{
    vmatr_msim_t *m = vmatr_crea_msim(12);
    vcel_matriz_rigidez(2., 3., 6., 0, 6, m);
    EXPECT_EQ(coef(m, 0, 0), 1.);
    EXPECT_EQ(coef(m, 6, 6), 1.);
    EXPECT_EQ(coef(m, 0, 6), -1.);
    vmatr_libera_msim(m);
    double Fi, Fd;
    vcel_carga_puntual(8., 1.5, E, 0.1, 6., &Fi, &Fd);
    EXPECT_NEAR(Fi, 6., 1e-9);
    EXPECT_NEAR(Fd, 2., 1e-9);
    vcel_carga_puntual(8., 0.0005, E, 0.1, 6., &Fi, &Fd);
    EXPECT_EQ(Fi, 8.);
    EXPECT_EQ(Fd, 0.);
    vcel_carga_uniforme(3., 6., &Fi, &Fd);
    EXPECT_EQ(Fi, 9.);
    EXPECT_EQ(Fd, 9.);
    // a linear load 2 -> 5 over the whole member: 3 + 1/3 of 9 at the end... by statics
    vcel_carga_trapecial(2., 0., 5., 6., E, 0.1, 6., &Fi, &Fd);
    EXPECT_NEAR(Fi + Fd, 21., 1e-9);
    EXPECT_NEAR(Fd, 2. * 3. + 3. * 3. * 2. / 3., 1e-9);   // (rect 12 at 3 + triangle 9 at 4)/6
    vcel_carga_trapecial(2., 7., 2., 8., E, 0.1, 6., &Fi, &Fd);
    EXPECT_EQ(Fi, 0.);
    EXPECT_NEAR(Fd, 2., 1e-12);
    vcel_dilatacion_termica(15., 15., E, 0.1, 6., 1e-5, &Fi, &Fd);
    EXPECT_NEAR(Fi, -E * 0.1 * 1e-5 * 15., 1e-9);
    EXPECT_NEAR(Fd, E * 0.1 * 1e-5 * 15., 1e-9);
}

TEST(TorsionSobreApoyo, StiffnessIsTheHyperbolicClosedForm)
{
    const double Gt = 1.25e6, J = 0.002, K = 2000., b = 0.6;
    const double Kt = Gt * J, Kb = K * b * b * b / 12.;
    for (double L : {0.5, 3., 40.}) {
        const double l = sqrt(Kb / Kt);
        vmatr_msim_t *m = vmatr_crea_msim(2);
        btors_matriz_rigidez(Gt, J, K, b, L, 0, 1, m);
        EXPECT_NEAR(coef(m, 0, 0), Kt * l / tanh(l * L), 1e-7 * Kt * l / tanh(l * L)) << L;
        EXPECT_NEAR(coef(m, 1, 1), coef(m, 0, 0), 1e-9 * coef(m, 0, 0));
        EXPECT_NEAR(coef(m, 0, 1), -Kt * l / sinh(l * L), 1e-7 * Kt * l) << L;
        vmatr_libera_msim(m);
    }
    // a uniform torque: the support takes some, the ends share the rest equally
    double Ti, Td;
    btors_carga_uniforme(0.8, Gt, J, K, b, 3., &Ti, &Td);
    EXPECT_NEAR(Ti, Td, 1e-12);
    EXPECT_GT(Ti, 0.);
    EXPECT_LT(Ti + Td, 0.8 * 3.);
    btors_carga_uniforme(1e-6, Gt, J, K, b, 3., &Ti, &Td);
    EXPECT_EQ(Ti, 0.);
    btors_momento_puntual(2., 3. - 0.0005, Gt, J, K, b, 3., &Ti, &Td);
    EXPECT_EQ(Td, 2.);
    EXPECT_EQ(Ti, 0.);
    // over the middle half and over the whole bar: symmetric
    btors_carga_trapecial(0.5, 0.75, 0.5, 2.25, Gt, J, K, b, 3., &Ti, &Td);
    EXPECT_NEAR(Ti, Td, 1e-9);
}

TEST(FlexionSobreApoyo, LongBeamTendsToTheSemiInfiniteOne)
{
    // no shear flexibility to speak of: Kc huge
    const double Eb = 3.0e6, Ib = 0.01, Gb = 1.2e6, Av = 1000., K = 1e4, b = 1.;
    const double Kb = K * b, lam = pow(Kb / (4. * Eb * Ib), 0.25);
    vmatr_msim_t *m = vmatr_crea_msim(4);
    bflex_matriz_rigidez(1., 1., Eb, Ib, Gb, Av, K, b, 100., 0, 1, 2, 3, m);
    EXPECT_NEAR(coef(m, 0, 0), Kb / lam, 1e-4 * Kb / lam);
    EXPECT_NEAR(coef(m, 1, 1), Kb / (2. * lam * lam * lam), 1e-4 * Kb / (2. * lam * lam * lam));
    EXPECT_NEAR(coef(m, 2, 2), coef(m, 0, 0), 1e-6 * coef(m, 0, 0));
    EXPECT_NEAR(coef(m, 0, 2), 0., 1e-6 * coef(m, 0, 0));   // the ends no longer see each other
    vmatr_libera_msim(m);
}

TEST(FlexionSobreApoyo, SoftSupportTendsToTheSemiRigidBeamOfSign1)
{
    const double L = 4.;
    for (double k1 : {1., 0.6}) {
        vmatr_msim_t *a = vmatr_crea_msim(4), *b = vmatr_crea_msim(4);
        bflex_matriz_rigidez(k1, 1., E, I, G, Ac, 1e-3, 0.5, L, 0, 1, 2, 3, a);
        vflex_matriz_rigidez(1, k1, 1., E, I, G, Ac, L, 0, 1, 2, 3, b);
        for (int i = 0; i < 4; i++)
            for (int j = i; j < 4; j++)
                EXPECT_NEAR(coef(a, i, j), coef(b, i, j), 1e-4 * fabs(coef(b, 1, 1))) << k1 << " " << i << j;
        vmatr_libera_msim(a);
        vmatr_libera_msim(b);
    }
    // and so do its loads
    double Fi, Mi, Fd, Md, Fi2, Mi2, Fd2, Md2;
    bflex_carga_trapecial(-2., 1., -3., 3.5, 1., 0.5, 0., E, I, G, Ac, 1e-3, 0.5, L, &Fi, &Mi, &Fd, &Md);
    vflex_carga_trapecial(1, -2., 1., -3., 3.5, 1., 0.5, 0., E, I, G, Ac, L, &Fi2, &Mi2, &Fd2, &Md2);
    EXPECT_NEAR(Fi, Fi2, 1e-4);
    EXPECT_NEAR(Mi, Mi2, 1e-4);
    EXPECT_NEAR(Md, Md2, 1e-4);
    bflex_carga_puntual(5., 0.0005, 1., 1., 0., E, I, G, Ac, 1e4, 0.5, L, &Fi, &Mi, &Fd, &Md);
    EXPECT_EQ(Fi, 5.);
    EXPECT_NEAR(Mi, -0.0005 * 5., 1e-15);
}

TEST(FlexionSobreApoyo, WinklerBeamUnderUniformLoadSinksByQOverK)
{
    // pinned ends free to follow: the stiffness of a free beam plus its
    // load, solved for the four end values, give w = q/Kb everywhere
    const double L = 6., K = 5000., b = 0.8, q = -12.;
    vmatr_msim_t *m = vmatr_crea_msim(4);
    bflex_matriz_rigidez(1., 1., E, I, G, Ac, K, b, L, 0, 1, 2, 3, m);
    double Fi, Mi, Fd, Md;
    bflex_carga_uniforme(q, 1., 1., 0., E, I, G, Ac, K, b, L, &Fi, &Mi, &Fd, &Md);
    vmatr_matriz_t *A = vmatr_msim_a_matriz(m), *B = vmatr_crea_matriz(4, 1);
    const double f[4] = {Fi, Mi, Fd, Md};
    for (uint16_t i = 0; i < 4; i++) vmatr_set_coef_matriz(B, i, 0, f[i]);
    vmatr_matriz_t *u = vmatr_resuelve_sistema(A, B);
    // the load row holds forces with the sign of the load: K.u = f
    EXPECT_NEAR(vmatr_get_coef_matriz(u, 0, 0), q / (K * b), 1e-9);
    EXPECT_NEAR(vmatr_get_coef_matriz(u, 2, 0), q / (K * b), 1e-9);
    EXPECT_NEAR(vmatr_get_coef_matriz(u, 1, 0), 0., 1e-9);
    vmatr_libera_matriz(u);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    vmatr_libera_msim(m);
}

// The fields of the loads with the ends held: a strip load over [x1, x2]
// and the two strips that complete it to the whole span add up to the
// uniform load's field everywhere (one-, two- and three-segment solves,
// the split points among the points); the field's end values are the load's
// end forces (Fizq = -Q(0), Mizq = M(0), Fder = Q(L), Mder = -M(L)) with
// the deflection held; under a point force the shear jumps by it.
TEST(FlexionSobreApoyo, LoadFieldsAddUpAndMeetTheirEndForces)
{
    const double L = 6., K = 3000., b = 0.6, q = -5., x1 = 1.5, x2 = 4.2;
    const double xs[] = {0., 0.7, x1, 2.9, x2, 5.3, L};
    for (double x : xs) {
        SCOPED_TRACE(x);
        double u[4] = {0, 0, 0, 0}, t[4] = {0, 0, 0, 0};
        bflex_campo_carga_uniforme(q, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, u);
        bflex_campo_carga_trapecial(q, 0., q, x1, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, t);
        bflex_campo_carga_trapecial(q, x1, q, x2, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, t);
        bflex_campo_carga_trapecial(q, x2, q, L, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, t);
        const double w = std::fabs(q / (K * b)), escala[4] = {w, w, std::fabs(q * L), std::fabs(q * L * L)};
        for (int k = 0; k < 4; k++) EXPECT_NEAR(t[k], u[k], 1e-9 * escala[k]) << k;
        double m[3] = {0, 0, 0}, n[3] = {0, 0, 0};
        btors_campo_carga_uniforme(q, G, 0.01, K, b, L, x, m);
        btors_campo_carga_trapecial(q, 0., q, x1, G, 0.01, K, b, L, x, n);
        btors_campo_carga_trapecial(q, x1, q, x2, G, 0.01, K, b, L, x, n);
        btors_campo_carga_trapecial(q, x2, q, L, G, 0.01, K, b, L, x, n);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(n[k], m[k], 1e-9 * std::max(std::fabs(m[k]), std::fabs(q))) << k;
    }
    // the end forces of each load kind against its field at the ends
    struct caso_t {
        int tipo;   // 0 uniform, 1 strip, 2 point
        double a, c;
    } casos[] = {{0, 0, 0}, {1, 0.9, 3.3}, {1, 0., 2.}, {1, 2.5, L}, {2, 2.2, 0}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.tipo * 100 + c.a);
        double Fi, Mi, Fd, Md, e0[4] = {0, 0, 0, 0}, eL[4] = {0, 0, 0, 0};
        auto campo = [&](double x, double *f) {
            if (c.tipo == 0) bflex_campo_carga_uniforme(q, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, f);
            else if (c.tipo == 1)
                bflex_campo_carga_trapecial(q, c.a, 2 * q, c.c, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, f);
            else bflex_campo_carga_puntual(q, c.a, 1., 0.6, 0., E, I, G, Ac, K, b, L, x, f);
        };
        if (c.tipo == 0) bflex_carga_uniforme(q, 1., 0.6, 0., E, I, G, Ac, K, b, L, &Fi, &Mi, &Fd, &Md);
        else if (c.tipo == 1)
            bflex_carga_trapecial(q, c.a, 2 * q, c.c, 1., 0.6, 0., E, I, G, Ac, K, b, L, &Fi, &Mi, &Fd, &Md);
        else bflex_carga_puntual(q, c.a, 1., 0.6, 0., E, I, G, Ac, K, b, L, &Fi, &Mi, &Fd, &Md);
        campo(0., e0);
        campo(L, eL);
        EXPECT_NEAR(e0[0], 0., 1e-12);
        EXPECT_NEAR(eL[0], 0., 1e-12);
        EXPECT_NEAR(-e0[2], Fi, 1e-9 * std::fabs(q * L));
        EXPECT_NEAR(e0[3], Mi, 1e-9 * std::fabs(q * L * L));
        EXPECT_NEAR(eL[2], Fd, 1e-9 * std::fabs(q * L));
        EXPECT_NEAR(-eL[3], Md, 1e-9 * std::fabs(q * L * L));
        if (c.tipo == 2) {
            double antes[4] = {0, 0, 0, 0}, despues[4] = {0, 0, 0, 0};
            campo(c.a, antes);
            campo(c.a + 1e-9, despues);
            EXPECT_NEAR(despues[2] - antes[2], q, 1e-6 * std::fabs(q));
            EXPECT_NEAR(despues[0], antes[0], 1e-9 * std::fabs(q / (K * b)));
        }
    }
}

// The unloaded fields with imposed end values reach them: the beam's
// deflections and the twists at both ends, the rotation at a rigid end.
TEST(FlexionSobreApoyo, EndFieldsReachTheirEndValues)
{
    const double L = 5., K = 4000., b = 0.5;
    double f0[4] = {0, 0, 0, 0}, fL[4] = {0, 0, 0, 0};
    bflex_campo_extremos(1., 0.3, E, I, G, Ac, K, b, L, 0.002, -0.001, -0.003, 0.004, 0., f0);
    bflex_campo_extremos(1., 0.3, E, I, G, Ac, K, b, L, 0.002, -0.001, -0.003, 0.004, L, fL);
    EXPECT_NEAR(f0[0], 0.002, 1e-12);
    EXPECT_NEAR(fL[0], -0.003, 1e-12);
    // the origin is rigid: the section's rotation w' - Q / Kc is the imposed one
    EXPECT_NEAR(f0[1] - f0[2] / (G * Ac), -0.001, 1e-10);
    double t0[3] = {0, 0, 0}, tL[3] = {0, 0, 0};
    btors_campo_extremos(G, 0.01, K, b, L, 0.003, -0.002, 0., t0);
    btors_campo_extremos(G, 0.01, K, b, L, 0.003, -0.002, L, tL);
    EXPECT_NEAR(t0[0], 0.003, 1e-12);
    EXPECT_NEAR(tL[0], -0.002, 1e-12);
}

// ---- the horizontal bar

struct barra_t {
    double xo, yo, xe, ye;          // nodes
    double dxo, dyo, dxe, dye;      // offsets
    double e;                       // strip eccentricity
    double L, c, s;
};

barra_t barra(double xo, double yo, double xe, double ye, double dxo, double dyo, double dxe, double dye, double e)
{
    barra_t b = {xo, yo, xe, ye, dxo, dyo, dxe, dye, e, 0, 0, 0};
    const double ax = xo + dxo, ay = yo + dyo, bx = xe + dxe, by = ye + dye;
    b.L = hypot(bx - ax, by - ay);
    b.c = (bx - ax) / b.L;
    b.s = (by - ay) / b.L;
    return b;
}

TEST(BarraHorizontal, RigidMotionsOfTheFloorStrainNothing)
{
    const barra_t casos[] = {barra(0, 0, 5, 0, 0, 0, 0, 0, 0), barra(1, 2, 4, 6, 0.2, -0.1, -0.15, 0.3, 0.35),
                             barra(-2, 3, -6, -1, 0, 0.25, 0.1, 0, -0.2)};
    for (const barra_t &b : casos)
        for (double K : {0., 3000.}) {
            vmatr_msim_t *m = elbah_matriz_rigidez(0.8, 1., E, I, G, Ac, 0.002, K, K, 0.6, b.L, b.e, b.c, b.s, b.dxo,
                                                   b.dyo, b.dxe, b.dye);
            vmatr_matriz_t *k = vmatr_msim_a_matriz(m);
            // w = w0 + thx.y - thy.x with constant rotations, at the nodes
            const double modos[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            int nulos = 0;
            for (const auto &mo : modos) {
                double u[6] = {mo[0] + mo[1] * b.yo - mo[2] * b.xo, mo[1], mo[2],
                               mo[0] + mo[1] * b.ye - mo[2] * b.xe, mo[1], mo[2]};
                double norma = 0.;
                for (uint16_t i = 0; i < 6; i++) {
                    double r = 0.;
                    for (uint16_t j = 0; j < 6; j++) r += vmatr_get_coef_matriz(k, i, j) * u[j];
                    norma += r * r;
                }
                if (sqrt(norma) < 1e-6 * coef(m, 0, 0)) nulos++;
            }
            EXPECT_EQ(nulos, K == 0. ? 3 : 0) << b.xo << " " << K;
            vmatr_libera_matriz(k);
            vmatr_libera_msim(m);
        }
}

TEST(BarraHorizontal, AlongXTheTwistIsThxAndTheBendingThy)
{
    const double L = 5., J = 0.002;
    vmatr_msim_t *m = elbah_matriz_rigidez(1., 1., E, I, G, Ac, J, 0., 0., 1., L, 0., 1., 0., 0, 0, 0, 0);
    EXPECT_NEAR(coef(m, 1, 1), G * J / L, 1e-9);
    EXPECT_NEAR(coef(m, 1, 4), -G * J / L, 1e-9);
    const double Kf = E * I, phi = 12. * Kf / (G * Ac * L * L);
    EXPECT_NEAR(coef(m, 2, 2), Kf * (4. + phi) / (L * (1. + phi)), 1e-9);
    EXPECT_NEAR(coef(m, 0, 0), 12. * Kf / (L * L * L * (1. + phi)), 1e-9);
    EXPECT_NEAR(coef(m, 1, 2), 0., 1e-12);
    vmatr_libera_msim(m);
}

// Resultant and moments about the global X and Y axes of a load row
// (w, thx, thy at the two nodes).
void momentos_fila(const barra_t &b, const double *r, double *Fz, double *Mx, double *My)
{
    *Fz = r[0] + r[3];
    *Mx = r[1] + r[4] + b.yo * r[0] + b.ye * r[3];
    *My = r[2] + r[5] - b.xo * r[0] - b.xe * r[3];
}

TEST(BarraHorizontal, LoadRowsMatchTheLoadsStaticsOnEveryPath)
{
    // a bar with offsets on a strip of unequal widths (eccentricity 0.2)
    const barra_t b = barra(1, 1, 5, 4, 0.1, 0.2, -0.2, 0.1, 0.2);
    const double ax = b.xo + b.dxo, ay = b.yo + b.dyo;
    struct camino { BOOL isostatica; double K; };
    const camino caminos[] = {{CIERTO, 2000.}, {FALSO, 2000.}, {FALSO, 0.}, {CIERTO, 0.}};
    for (const camino &c : caminos) {
        SCOPED_TRACE(testing::Message() << "isostatica " << c.isostatica << " K " << c.K);
        const double Kt = c.isostatica ? 1e5 * c.K : c.K;
        // uniform q on the axis: resultant q.L at mid-length
        double fila[6] = {0, 0, 0, 0, 0, 0}, Fi, Fd;
        const double q = -3.;
        elbah_carga_uniforme(c.isostatica, q, 1., 1., 0., E, I, G, Ac, 0.002, c.K, Kt, 0.6, b.L, b.e, b.c, b.s, b.dxo,
                             b.dyo, b.dxe, b.dye, &Fi, &Fd, fila);
        double Fz, Mx, My;
        momentos_fila(b, fila, &Fz, &Mx, &My);
        // on a support the ground takes part of it: only the free bar must balance the whole load
        if (c.K == 0. || c.isostatica) {
            const double xc = ax + b.c * b.L / 2., yc = ay + b.s * b.L / 2.;
            EXPECT_NEAR(Fz, q * b.L, 1e-9);
            EXPECT_NEAR(Mx, yc * q * b.L, 1e-7);
            EXPECT_NEAR(My, -xc * q * b.L, 1e-7);
        }
        // without ground under it, a load on the axis has no moment about the
        // axis (the twist is c.thx + s.thy)
        double torsor = 0.;
        for (int n = 0; n < 2; n++) {
            const double *rn = fila + 3 * n;
            const double x = n == 0 ? b.xo : b.xe, y = n == 0 ? b.yo : b.ye;
            // moment of the node's force about the line through the origin end along the bar
            const double mx = rn[1] + (y - ay) * rn[0], my = rn[2] - (x - ax) * rn[0];
            torsor += mx * b.c + my * b.s;
        }
        if (c.K == 0. || c.isostatica) {
            EXPECT_NEAR(torsor, 0., 1e-7);
        }
        // a point load at 1.3
        double fp[6] = {0, 0, 0, 0, 0, 0};
        elbah_carga_puntual(c.isostatica, 4., 1.3, 1., 0.5, 0., E, I, G, Ac, 0.002, c.K, Kt, 0.6, b.L, b.e, b.c, b.s,
                            b.dxo, b.dyo, b.dxe, b.dye, &Fi, &Fd, fp);
        if (c.K == 0. || c.isostatica) {
            momentos_fila(b, fp, &Fz, &Mx, &My);
            const double xc = ax + b.c * 1.3, yc = ay + b.s * 1.3;
            EXPECT_NEAR(Fz, 4., 1e-9);
            EXPECT_NEAR(Mx, yc * 4., 1e-7);
            EXPECT_NEAR(My, -xc * 4., 1e-7);
        }
    }
}

TEST(BarraHorizontal, SimplySupportedUniformLoadGivesHalfAtEachEnd)
{
    double Fi, Fd;
    elbah_carga_uniforme(CIERTO, -2., 1., 1., 0., E, I, G, Ac, 0.002, 1000., 1e8, 0.6, 4., 0.1, 1., 0., 0, 0, 0, 0,
                         &Fi, &Fd, NULL);
    EXPECT_DOUBLE_EQ(Fi, -4.);
    EXPECT_DOUBLE_EQ(Fd, -4.);
}

}  // namespace
