// The space bar against closed forms: end stiffnesses of one piece and of a
// chain, its null space, the free torsion factor, the floor coupling and the
// statics of its loads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elbarr3d.h"
#include "matrices_prueba.h"

namespace {

const double E = 2.1e7, G = 8.1e6;

struct seccion_t { double A, Iy, Iz, J, Acy, Acz; };
const seccion_t S = {0.12, 0.0016, 0.0009, 0.0012, 0.1, 0.1};

struct barra_t {
    array_t *tramos;
    vmatr_msim_t *K_rr;
    vmatr_matriz_t *K_er, *KxK, *T;
    double R[9];
};

// Pieces of lengths L[i] along local x, the axes from the origin, the
// extremity and a third point; offsets e from the nodes to the bar ends.
barra_t crea(const std::vector<double> &L, const double o[3], const double x[3], const double t3[3],
             const seccion_t &s = S, double kOy = 1, double kEy = 1, double kOz = 1, double kEz = 1,
             const double *e_org = NULL, const double *e_ext = NULL, double a1 = 0, double a2 = 0, double a3 = 0,
             double a4 = 0, const std::vector<double> &dly = {})
{
    const uint16_t n = (uint16_t)L.size();
    std::vector<double> z(n, 0.), A(n, s.A), Iy(n, s.Iy), Iz(n, s.Iz), J(n, s.J), Acy(n, s.Acy), Acz(n, s.Acz);
    std::vector<double> dy = dly.empty() ? z : dly;
    barra_t b;
    b.tramos = elbarr3d_crea_tramos(n, L.data(), dy.data(), dy.data(), z.data(), z.data(), A.data(), A.data(),
                                    Iy.data(), Iy.data(), Iz.data(), Iz.data(), J.data(), J.data(), Acy.data(),
                                    Acy.data(), Acz.data(), Acz.data(), kOy, kEy, kOz, kEz);
    double u[3] = {x[0] - o[0], x[1] - o[1], x[2] - o[2]}, p[3] = {t3[0] - o[0], t3[1] - o[1], t3[2] - o[2]};
    double w[3] = {u[1] * p[2] - u[2] * p[1], u[2] * p[0] - u[0] * p[2], u[0] * p[1] - u[1] * p[0]};
    double v[3] = {w[1] * u[2] - w[2] * u[1], w[2] * u[0] - w[0] * u[2], w[0] * u[1] - w[1] * u[0]};
    double *ejes[3] = {u, v, w};
    for (int k = 0; k < 3; k++) {
        double nn = sqrt(ejes[k][0] * ejes[k][0] + ejes[k][1] * ejes[k][1] + ejes[k][2] * ejes[k][2]);
        for (int c = 0; c < 3; c++) b.R[3 * k + c] = ejes[k][c] / nn;
    }
    const double cero[3] = {0, 0, 0};
    b.T = elbarr3d_matriz_cambio(a1, a2, a3, a4, b.R, e_org ? e_org : cero, e_ext ? e_ext : cero);
    elbarr3d_rigidez(E, G, b.tramos, &b.K_rr, NULL, NULL, &b.K_er, NULL, &b.KxK);
    return b;
}

void libera(barra_t &b)
{
    elbarr3d_libera_tramos(b.tramos);
    vmatr_libera_msim(b.K_rr);
    if (b.K_er) vmatr_libera_matriz(b.K_er);
    if (b.KxK) vmatr_libera_matriz(b.KxK);
    vmatr_libera_matriz(b.T);
}

vmatr_msim_t *global(const barra_t &b, uint16_t torsion_libre = 0, double k0 = 0, double k4 = 0, double k5 = 0)
{
    return elbarr3d_rigidez_global(b.K_rr, b.K_er, b.KxK, k0, k4, k5, torsion_libre, b.T);
}

double c(const vmatr_msim_t *m, int i, int j) { return vmatr_get_coef_msim(m, (uint16_t)i, (uint16_t)j); }

const double O[3] = {0, 0, 0}, X5[3] = {5, 0, 0}, Y3[3] = {0, 1, 0};

// Stiffness at the extremity along variable k with the origin held and the
// extremity's other variables free: 1 / (flexibility), by condensing.
double rigidez_punta(const vmatr_msim_t *K, int k)
{
    vmatr_matriz_t *A = vmatr_crea_matriz(6, 6), *B = vmatr_crea_matriz(6, 1);
    for (uint16_t i = 0; i < 6; i++)
        for (uint16_t j = 0; j < 6; j++) vmatr_set_coef_matriz(A, i, j, c(K, 6 + i, 6 + j));
    vmatr_set_coef_matriz(B, (uint16_t)(k - 6), 0, 1.);
    vmatr_matriz_t *u = vmatr_resuelve_sistema(A, B);
    const double r = 1. / vmatr_get_coef_matriz(u, (uint16_t)(k - 6), 0);
    vmatr_libera_matriz(u);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    return r;
}

TEST(Barra3D, OnePieceAgainstTheClosedForms)
{
    barra_t b = crea({5.}, O, X5, Y3);
    vmatr_msim_t *K = global(b);
    const double L = 5.;
    EXPECT_NEAR(c(K, 0, 0), E * S.A / L, 1e-6);
    EXPECT_NEAR(c(K, 0, 6), -E * S.A / L, 1e-6);
    EXPECT_NEAR(c(K, 3, 3), G * S.J / L, 1e-6);
    // fixed-fixed: 12EI/L^3 with the shear factor, about z for uy and about y for uz
    const double fz = 12. * E * S.Iz / (G * S.Acy * L * L), fy = 12. * E * S.Iy / (G * S.Acz * L * L);
    EXPECT_NEAR(c(K, 1, 1), 12. * E * S.Iz / (L * L * L * (1. + fz)), 1e-6);
    EXPECT_NEAR(c(K, 2, 2), 12. * E * S.Iy / (L * L * L * (1. + fy)), 1e-6);
    // the two planes' couplings have opposite signs: uy-rz positive, uz-ry negative
    EXPECT_GT(c(K, 1, 5), 0.);
    EXPECT_LT(c(K, 2, 4), 0.);
    // cantilever tips: 3EI/L^3 in series with L/(G.Ac)
    EXPECT_NEAR(rigidez_punta(K, 7), 1. / (L * L * L / (3. * E * S.Iz) + L / (G * S.Acy)), 1e-6);
    EXPECT_NEAR(rigidez_punta(K, 8), 1. / (L * L * L / (3. * E * S.Iy) + L / (G * S.Acz)), 1e-6);
    EXPECT_NEAR(rigidez_punta(K, 6), E * S.A / L, 1e-6);
    EXPECT_NEAR(rigidez_punta(K, 9), G * S.J / L, 1e-6);
    vmatr_libera_msim(K);
    libera(b);
    // with almost no shear deformation the tip is 3EI/L^3
    const seccion_t rigida = {10., 0.0016, 0.0009, 0.0012, 10., 10.};
    barra_t r = crea({5.}, O, X5, Y3, rigida);
    const double Gr = G;
    vmatr_msim_t *Kr = global(r);
    EXPECT_NEAR(rigidez_punta(Kr, 7), 3. * E * rigida.Iz / (L * L * L), 1e-4 * 3. * E * rigida.Iz / (L * L * L));
    (void)Gr;
    vmatr_libera_msim(Kr);
    libera(r);
}

TEST(Barra3D, FreeBarHasSixRigidMotionsWhateverItsPlace)
{
    const double o[3] = {1, 2, 3}, x[3] = {4, -1, 7}, t3[3] = {0, 5, 1};
    const double eo[3] = {0.1, -0.2, 0.05}, ee[3] = {-0.15, 0.1, 0.2};
    struct caso { std::vector<double> L; const double *eo, *ee; std::vector<double> dly; };
    const double Ltot = sqrt(9. + 9. + 16.);
    const caso casos[] = {{{Ltot}, NULL, NULL, {}}, {{Ltot}, eo, ee, {}}, {{2., Ltot - 2.}, NULL, NULL, {}},
                          {{Ltot}, NULL, NULL, {0.15}}};
    for (const caso &k : casos) {
        barra_t b = crea(k.L, o, x, t3, S, 1, 0.6, 0.8, 1, k.eo, k.ee, 0, 0, 0, 0, k.dly);
        vmatr_msim_t *K = global(b);
        std::vector<double> l = autovalores(K);
        EXPECT_EQ(num_nulos(l), 6) << k.L.size();
        EXPECT_GT(l[0], -1e-9 * l.back());
        vmatr_libera_msim(K);
        libera(b);
    }
}

TEST(Barra3D, TwoEqualPiecesCondenseToOne)
{
    // (a semi-rigid end's spring scales with its piece's length: rigid and
    // pinned ends only)
    barra_t a = crea({5.}, O, X5, Y3, S, 0., 1, 1, 1), b = crea({2., 3.}, O, X5, Y3, S, 0., 1, 1, 1);
    vmatr_msim_t *Ka = global(a), *Kb = global(b);
    for (int i = 0; i < 12; i++)
        for (int j = i; j < 12; j++) EXPECT_NEAR(c(Kb, i, j), c(Ka, i, j), 1e-6 * c(Ka, 0, 0)) << i << " " << j;
    vmatr_libera_msim(Ka);
    vmatr_libera_msim(Kb);
    libera(a);
    libera(b);
}

TEST(Barra3D, FreeTorsionAndBaseSpringsTouchOnlyTheirTerms)
{
    barra_t b = crea({5.}, O, X5, Y3);
    vmatr_msim_t *K = global(b), *Kl = global(b, 1), *Km = global(b, 0, 7., 8., 9.);
    EXPECT_NEAR(c(Kl, 3, 3), 1.1 * c(K, 3, 3), 1e-9);
    EXPECT_NEAR(c(Kl, 9, 9), 1.1 * c(K, 9, 9), 1e-9);
    EXPECT_DOUBLE_EQ(c(Kl, 3, 9), c(K, 3, 9));
    // local x, y, z are the global ones here: the springs land at (0,0), (4,4), (5,5)
    EXPECT_NEAR(c(Km, 0, 0) - c(K, 0, 0), 7., 1e-9);
    EXPECT_NEAR(c(Km, 4, 4) - c(K, 4, 4), 8., 1e-9);
    EXPECT_NEAR(c(Km, 5, 5) - c(K, 5, 5), 9., 1e-9);
    for (int i = 0; i < 12; i++)
        for (int j = i; j < 12; j++)
            if (!((i == 3 && j == 3) || (i == 9 && j == 9))) {
                EXPECT_DOUBLE_EQ(c(Kl, i, j), c(K, i, j)) << i << j;
            }
    vmatr_libera_msim(K);
    vmatr_libera_msim(Kl);
    vmatr_libera_msim(Km);
    libera(b);
}

TEST(Barra3D, FloorCouplingKeepsTheFloorsRigidMotionsFree)
{
    // a vertical column at (2, 3): foot and head follow floors rotating
    // about the global origin
    const double o[3] = {2, 3, 0}, x[3] = {2, 3, 3}, t3[3] = {3, 3, 0};
    barra_t b = crea({3.}, o, x, t3, S, 1, 1, 1, 1, NULL, NULL, 2, 3, 2, 3);
    vmatr_msim_t *K = global(b);
    // both floors turning by the same angle, no other motion: no strain
    std::vector<double> u(12, 0.);
    u[5] = u[11] = 1e-3;
    EXPECT_LT(norma(producto(K, u)), 1e-9 * c(K, 0, 0));
    // and the floors translating together
    std::vector<double> t(12, 0.);
    t[0] = t[6] = 1.;
    EXPECT_LT(norma(producto(K, t)), 1e-9 * c(K, 0, 0));
    vmatr_libera_msim(K);
    libera(b);
}

// Resultant force and moment about the global origin of a 12-value load
// vector at the two nodes.
void resultantes(const double *F, const double o[3], const double x[3], double f[3], double m[3])
{
    for (int k = 0; k < 3; k++) {
        f[k] = F[k] + F[6 + k];
        m[k] = F[3 + k] + F[9 + k];
    }
    const double *p[2] = {o, x};
    for (int n = 0; n < 2; n++) {
        const double *r = p[n], *g = F + 6 * n;
        m[0] += r[1] * g[2] - r[2] * g[1];
        m[1] += r[2] * g[0] - r[0] * g[2];
        m[2] += r[0] * g[1] - r[1] * g[0];
    }
}

TEST(Barra3D, LoadVectorsCarryTheLoadsResultantAndMoment)
{
    const double o[3] = {1, 2, 0}, x[3] = {4, 6, 2}, t3[3] = {0, 0, 5};
    const double Lt = sqrt(9. + 16. + 4.);
    for (int piezas = 1; piezas <= 2; piezas++) {
        barra_t b = piezas == 1 ? crea({Lt}, o, x, t3, S, 1, 0.5, 0.7, 1) : crea({2., Lt - 2.}, o, x, t3, S, 1, 0.5, 0.7, 1);
        SCOPED_TRACE(piezas);
        // a uniform load in global axes: resultant q.L at mid-length
        double F[12] = {0}, f[3], m[3], fo, fe;
        elbarr3d_carga_uniforme(0.5, -1., -2., 0, E, G, b.tramos, b.KxK, b.R, b.T, &fo, &fe, F);
        resultantes(F, o, x, f, m);
        const double q[3] = {0.5, -1., -2.}, cm[3] = {2.5, 4., 1.};
        for (int k = 0; k < 3; k++) EXPECT_NEAR(f[k], q[k] * Lt, 1e-7);
        EXPECT_NEAR(m[0], Lt * (cm[1] * q[2] - cm[2] * q[1]), 1e-6);
        EXPECT_NEAR(m[1], Lt * (cm[2] * q[0] - cm[0] * q[2]), 1e-6);
        EXPECT_NEAR(m[2], Lt * (cm[0] * q[1] - cm[1] * q[0]), 1e-6);
        EXPECT_DOUBLE_EQ(fo, F[2]);
        EXPECT_DOUBLE_EQ(fe, F[8]);
        // a point force and moment in global axes at 1.7 along the bar
        double P[12] = {0};
        const double s = 1.7 / Lt, pp[3] = {o[0] + 3. * s, o[1] + 4. * s, o[2] + 2. * s};
        const double Fp[3] = {1., 2., -3.}, Mp[3] = {0.4, -0.2, 0.3};
        elbarr3d_carga_puntual(Fp[0], Fp[1], Fp[2], Mp[0], Mp[1], Mp[2], 1.7, 0, E, G, b.tramos, b.KxK, b.R, b.T,
                               NULL, NULL, P);
        resultantes(P, o, x, f, m);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(f[k], Fp[k], 1e-7);
        EXPECT_NEAR(m[0], pp[1] * Fp[2] - pp[2] * Fp[1] + Mp[0], 1e-6);
        EXPECT_NEAR(m[1], pp[2] * Fp[0] - pp[0] * Fp[2] + Mp[1], 1e-6);
        EXPECT_NEAR(m[2], pp[0] * Fp[1] - pp[1] * Fp[0] + Mp[2], 1e-6);
        // a linear load over 1..4 in global axes
        double Tz[12] = {0};
        elbarr3d_carga_trapecial(0., 0., -1., 1., 0., 0., -3., 4., 0, E, G, b.tramos, b.KxK, b.R, b.T, NULL, NULL, Tz);
        resultantes(Tz, o, x, f, m);
        EXPECT_NEAR(f[2], -6., 1e-7);
        const double xc = (3. * 2.5 + 3. * 3.) / 6.;   // centroid: rectangle 3 at 2.5, triangle 3 at 3
        const double pc[3] = {o[0] + 3. * xc / Lt, o[1] + 4. * xc / Lt, o[2] + 2. * xc / Lt};
        EXPECT_NEAR(m[0], pc[1] * -6., 1e-6);
        EXPECT_NEAR(m[1], -pc[0] * -6., 1e-6);
        libera(b);
    }
}

TEST(Barra3D, ThermalLoadsAreSelfBalanced)
{
    barra_t b = crea({5.}, O, X5, Y3);
    double F[12] = {0}, f[3], m[3];
    elbarr3d_carga_termica(20., 10., 0.4, -5., 0.3, E, G, 1e-5, b.tramos, b.KxK, b.T, NULL, NULL, F);
    EXPECT_NEAR(F[0], -E * S.A * 1e-5 * 20., 1e-6);
    resultantes(F, O, X5, f, m);
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(f[k], 0., 1e-7);
        EXPECT_NEAR(m[k], 0., 1e-6);
    }
    libera(b);
}

}  // namespace
