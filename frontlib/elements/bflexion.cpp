// bflexion.cpp - beam on elastic foundation: closed-form solution, stiffness
// and end forces.
#define MODULO_FUENTE "bflexion (ELEMENTS)"

#include "bflexion.h"

#include <cmath>
#include <cstdlib>

#include "elemaser.h"
#include "vflexion.h"

// Frees a polynomial that may be absent.
static void libera_pol(polinomio_t **p)
{
    // Loads without a particular solution leave the pointer NULL, so the test lets an unloaded
    // segment go through the same release as a loaded one.
    if (*p != NULL) pol_libera(p);
}

// The limit keeps the exponential far from overflow. bflex_raices holds alpha to at most 199 / L,
// so alpha * x stays under 200 in size for x between 0 and L; a point well outside the beam can
// break the assertion.
static double exponencial(double x)
{
    ELEM_ASERTO(fabs(x) < 200.);
    return exp(x);
}

// A NULL polynomial stands for a segment without load and counts as zero, so the evaluators need
// no separate unloaded case.
static double valor_pol(const polinomio_t *p, double x) { return p != NULL ? pol_valor(p, x) : 0.; }
static double derivada_pol(const polinomio_t *p, uint16_t n, double x)
{
    return p != NULL ? pol_valor_derivada(p, n, x) : 0.;
}

// Gives the three stiffnesses that the rest of the module works with: Kf for bending, Kc for shear
// and Kb for the foundation per unit length of beam (modulus times width). For example K = 10000
// and b = 0.5 give Kb = 5000. Av has no check here, but factores later asserts that Kc is
// positive.
void bflex_rigideces(double E, double I, double G, double Av, double K, double b, double *Kf, double *Kc,
                     double *Kb)
{
    ELEM_ASERTO_PUNTERO(Kf);
    ELEM_ASERTO_PUNTERO(Kc);
    ELEM_ASERTO_PUNTERO(Kb);
    ELEM_ASERTO(G > .0001);
    ELEM_ASERTO(E > G);
    ELEM_ASERTO(K > 0.);
    ELEM_ASERTO(I > 0.);
    ELEM_ASERTO(G > 0.);
    ELEM_ASERTO(b > .001);
    ELEM_ASERTO(b < 100.);
    *Kf = E * I;
    *Kc = G * Av;
    *Kb = K * b;
}

// Finds the roots r = +-alpha +- i beta of r^4 - (Kb/Kc) r^2 + Kb/Kf = 0, the equation left for
// the deflection once the rotation is eliminated from the shear and moment equilibrium.
void bflex_raices(double Kf, double Kc, double Kb, double L, double *alpha, double *beta)
{
    ELEM_ASERTO_PUNTERO(alpha);
    ELEM_ASERTO_PUNTERO(beta);
    const double f = Kb / (2. * Kc);
    const double D = f * f - Kb / Kf;
    // The solution form with sines and cosines needs complex roots, hence D below zero. The guard
    // on the next line keeps sqrt away from a negative argument in the other case.
    ELEM_ASERTO_TEXTO(D < 0., "beta < 0.");
    const double h = D < 0. ? sqrt(-D) : 0.;
    // r^2 = f + i h, so r has the fourth root of f^2 + h^2 as modulus and half the angle. With Kb
    // = 2, Kc = 1, Kf = 1: f = 1, D = -1, h = 1, rho = 1.189, phi = 22.5 degrees, giving alpha =
    // 1.099 and beta = 0.455; alpha^2 - beta^2 returns f = 1.
    const double rho = pow(f * f + h * h, 0.25);
    const double phi = 0.5 * atan2(h, f);
    *alpha = rho * cos(phi);
    *beta = rho * sin(phi);
    // Long or very stiffly supported beams would push alpha * L past the limit of exponencial. A
    // limited alpha is no longer a root of the equation, which is why the test mode skips the root
    // check in that case.
    if (*alpha > 199. / L) *alpha = 199. / L;
}

// calloc leaves the constants at zero and the particular part absent. The caller owns the block
// and releases it with bflex_libera_solucion.
bflex_solucion_t *bflex_crea_solucion(void) { return (bflex_solucion_t *)calloc(1, sizeof(bflex_solucion_t)); }

// Releases the particular polynomial together with the solution and clears the caller's pointer.
// Each solution owns its polynomial, so two solutions must not share one.
void bflex_libera_solucion(bflex_solucion_t **sol)
{
    ELEM_ASERTO_PUNTERO(sol);
    if (sol == NULL) return;
    ELEM_ASERTO_PUNTERO(*sol);
    if (*sol == NULL) return;
    libera_pol(&(*sol)->particular);
    free(*sol);
    *sol = NULL;
}

// e^(ax)(A cos bx + B sin bx) + e^(-ax)(C cos bx + D sin bx) with the record's a, b.
static double homogenea(double a, double b, double A, double B, double C, double D, double x)
{
    const double c = cos(b * x), s = sin(b * x);
    return exponencial(a * x) * (A * c + B * s) + exponencial(-a * x) * (C * c + D * s);
}

// Valid only for x inside the segment the solution was made for; x is measured from the beam's
// origin in every segment, not from the segment's start.
double bflex_valor(const bflex_solucion_t *s, double x)
{
    return homogenea(s->alpha, s->beta, s->C1, s->C2, s->C3, s->C4, x) + valor_pol(s->particular, x);
}

double bflex_derivada(const bflex_solucion_t *s, double x)
{
    // Differentiating keeps the form of homogenea, so only the constants change: (A, B) becomes
    // (aA + bB, aB - bA), and the decaying pair takes -a for a. With a = 2, b = 1, A = 1, B = 0
    // the growing part becomes e^(2x)(2 cos x - sin x).
    const double a = s->alpha, b = s->beta;
    return homogenea(a, b, a * s->C1 + b * s->C2, a * s->C2 - b * s->C1, -a * s->C3 + b * s->C4,
                     -a * s->C4 - b * s->C3, x) +
           derivada_pol(s->particular, 1, x);
}

double bflex_derivada_segunda(const bflex_solucion_t *s, double x)
{
    const double a = s->alpha, b = s->beta;
    // a2 + i b2 is the square of a + i b; for a = 2, b = 1 it is 3 + 4i.
    const double a2 = a * a - b * b, b2 = 2. * a * b;
    // The second derivative of each exponential term: (a2, b2) for e^(ax),
    // (a2, -b2) for e^(-ax).
    return homogenea(a, b, a2 * s->C1 + b2 * s->C2, a2 * s->C2 - b2 * s->C1, a2 * s->C3 - b2 * s->C4,
                     a2 * s->C4 + b2 * s->C3, x) +
           derivada_pol(s->particular, 2, x);
}

// Shear comes from the part of the slope that the rotation does not follow, so w and o must be the
// pair of the same segment of one solve.
double bflex_cortante(const bflex_solucion_t *w, const bflex_solucion_t *o, double Kc, double x)
{
    return Kc * (bflex_derivada(w, x) - bflex_valor(o, x));
}

double bflex_flector(const bflex_solucion_t *o, double Kf, double x) { return Kf * bflex_derivada(o, x); }

// The rotation factors: D = F.C for the constants of one segment.
static void factores(double a, double b, double Kc, double Kb, double F[4][4])
{
    ELEM_ASERTO(Kc > 0.);
    // Equilibrium gives o' = w'' - (Kb/Kc) w, so the rotation is the slope less Kb/Kc times the
    // integral of w. The integral brings in the divisor a^2 + b^2, and g is its weight against the
    // derivative: a terms shrink by 1 - g, b terms grow by 1 + g.
    const double g = Kb / (Kc * (a * a + b * b));
    const double fa = a * (1. - g), fb = b * (1. + g);
    // The growing and the decaying pair never mix, hence the two zero blocks; resuelve relies on
    // them when it multiplies only 2 by 2 parts.
    const double m[4][4] = {{fa, fb, 0, 0}, {-fb, fa, 0, 0}, {0, 0, -fa, fb}, {0, 0, -fb, -fa}};
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) F[i][j] = m[i][j];
}

// Coefficients of the four deflection constants in w(x), th(x), M(x), Q(x).
static void coeficientes(double a, double b, const double F[4][4], double Kf, double Kc, double x, double cw[4],
                         double co[4], double cm[4], double cq[4])
{
    const double ep = exponencial(a * x), em = exponencial(-a * x);
    const double c = cos(b * x), s = sin(b * x);
    // basis functions and their derivatives
    const double f[4] = {ep * c, ep * s, em * c, em * s};
    const double df[4] = {ep * (a * c - b * s), ep * (a * s + b * c), em * (-a * c - b * s), em * (-a * s + b * c)};
    // Column k is the effect of a unit value of constant k. The shear line has to follow the inner
    // loop because it uses the finished rotation coefficient co[k].
    for (int k = 0; k < 4; k++) {
        cw[k] = f[k];
        co[k] = 0.;
        cm[k] = 0.;
        for (int i = 0; i < 4; i++) {
            co[k] += f[i] * F[i][k];
            cm[k] += Kf * df[i] * F[i][k];
        }
        cq[k] = Kc * (df[k] - co[k]);
    }
}

// Particular deflection for a load of degree 0 or 1: the foundation alone carries it, w = -q / Kb,
// with rotation w' and therefore no shear. A uniform load of 2 on Kb = 1000 gives w = -0.002. A
// higher degree is refused because -q / Kb would then bend the beam and not satisfy the equations.
static polinomio_t *particular(double Kb, const polinomio_t *q)
{
    if (q == NULL) return NULL;
    ELEM_ASERTO(Kb > 0.);
    for (uint16_t g = 2; g <= pol_grado(q); g++)
        if (pol_coef(q, g) != 0.) {
            ELEM_ERROR_INTERNO("carga no soportada");
            return NULL;
        }
    const double q0 = pol_coef(q, 0), q1 = pol_grado(q) >= 1 ? pol_coef(q, 1) : 0.;
    // Coefficients go from the highest degree down, so the linear term is first.
    return pol_crea_coefs(1, -q1 / Kb, -q0 / Kb);
}

// Solves n segments, at most 3 given the local arrays, as one linear system with four deflection
// constants a segment. Two rows at each beam end and four at each interior point make 4 + 4(n - 1)
// = 4n equations, 12 for three segments. xs must ascend; Fext[t] and Mext[t] act at xs[t]. w and o
// receive n new solutions each, which the caller frees.
static void resuelve(int n, double k1, double k2, double Kf, double Kc, double Kb, double L, double d1, double g1,
                     double d2, double g2, const double *xs, const double *Fext, const double *Mext,
                     const polinomio_t *const *q, bflex_solucion_t **w, bflex_solucion_t **o)
{
    ELEM_ASERTO(k1 >= 0. && k1 <= 1.);
    ELEM_ASERTO(k2 >= 0. && k2 <= 1.);
    // This may itself solve an auxiliary beam through this same function, but with both ends fully
    // fixed, a case that returns at once; so the recursion stops after one level.
    const double Km = bflex_rigidez_giro_extremo(k1, k2, Kf, Kc, Kb, L);
    double a, b;
    bflex_raices(Kf, Kc, Kb, L, &a, &b);
    double F[4][4];
    factores(a, b, Kc, Kb, F);
    polinomio_t *wp[3] = {NULL, NULL, NULL}, *op[3] = {NULL, NULL, NULL};
    for (int t = 0; t < n; t++) {
        wp[t] = particular(Kb, q[t]);
        op[t] = wp[t] != NULL ? pol_derivada(wp[t]) : NULL;
    }
    const uint16_t N = (uint16_t)(4 * n);
    vmatr_matriz_t *A = vmatr_crea_matriz(N, N), *B = vmatr_crea_matriz(N, 1);
    int fila = 0;
    enum { W, O, M, Q };
    // Adds factor times one quantity of segment t at x to the current row. The constants'
    // coefficients go to the matrix; the known particular part changes sides, hence its minus
    // sign. Calls accumulate, so a row can combine several terms until fila advances.
    auto termino = [&](int t, int cual, double x, double factor) {
        double cw[4], co[4], cm[4], cq[4];
        coeficientes(a, b, F, Kf, Kc, x, cw, co, cm, cq);
        const double *c = cual == W ? cw : cual == O ? co : cual == M ? cm : cq;
        double p = cual == W ? valor_pol(wp[t], x)
                 : cual == O ? valor_pol(op[t], x)
                 : cual == M ? Kf * derivada_pol(op[t], 1, x)
                             : Kc * (derivada_pol(wp[t], 1, x) - valor_pol(op[t], x));
        for (int k = 0; k < 4; k++) vmatr_suma_coef_matriz(A, (uint16_t)fila, (uint16_t)(4 * t + k), factor * c[k]);
        vmatr_suma_coef_matriz(B, (uint16_t)fila, 0, -factor * p);
    };
    auto rhs = [&](double v) { vmatr_suma_coef_matriz(B, (uint16_t)fila, 0, v); };
    // origin rows
    termino(0, W, 0., 1.); rhs(d1); fila++;
    // The end restraint acts as a rotational spring. k1 = 1 imposes the rotation g1, k1 = 0
    // imposes zero moment, and k1 = 0.5 gives M = Km (rotation - g1).
    termino(0, M, 0., -(1. - k1)); termino(0, O, 0., k1 * Km); rhs(k1 * Km * g1); fila++;
    for (int t = 0; t + 1 < n; t++) {
        const double x = xs[t];
        // Deflection and rotation are continuous across the point, so these two rows keep a zero
        // right-hand side.
        termino(t, W, x, 1.); termino(t + 1, W, x, -1.); fila++;
        termino(t, O, x, 1.); termino(t + 1, O, x, -1.); fila++;
        // Left value minus right value equals minus the applied action, so moment and shear rise
        // by Mext[t] and Fext[t] on crossing the point.
        termino(t, M, x, 1.); termino(t + 1, M, x, -1.); rhs(-Mext[t]); fila++;
        termino(t, Q, x, 1.); termino(t + 1, Q, x, -1.); rhs(-Fext[t]); fila++;
    }
    termino(n - 1, W, L, 1.); rhs(d2); fila++;
    // Same spring as at the origin with the moment's sign reversed, since the internal moment acts
    // the opposite way on the far end.
    termino(n - 1, M, L, 1. - k2); termino(n - 1, O, L, k2 * Km); rhs(k2 * Km * g2); fila++;
    vmatr_matriz_t *c = vmatr_resuelve_sistema(A, B);
    for (int t = 0; t < n; t++) {
        double C[4] = {0, 0, 0, 0};
        // Without a result from the system the constants stay at zero, and the solutions still
        // exist to be evaluated and freed.
        for (int k = 0; k < 4 && c != NULL; k++) C[k] = vmatr_get_coef_matriz(c, (uint16_t)(4 * t + k), 0);
        w[t] = bflex_crea_solucion();
        o[t] = bflex_crea_solucion();
        w[t]->alpha = o[t]->alpha = a;
        w[t]->beta = o[t]->beta = b;
        w[t]->C1 = C[0]; w[t]->C2 = C[1]; w[t]->C3 = C[2]; w[t]->C4 = C[3];
        // Rotation constants follow from the deflection ones through the two non-zero blocks of F.
        o[t]->C1 = F[0][0] * C[0] + F[0][1] * C[1];
        o[t]->C2 = F[1][0] * C[0] + F[1][1] * C[1];
        o[t]->C3 = F[2][2] * C[2] + F[2][3] * C[3];
        o[t]->C4 = F[3][2] * C[2] + F[3][3] * C[3];
        // Ownership of the polynomials passes to the solutions here; they must not be freed in
        // this function.
        w[t]->particular = wp[t];
        o[t]->particular = op[t];
    }
    vmatr_libera_matriz(c);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    // In test mode the end conditions and the jumps are recomputed with the public evaluators,
    // which checks the assembly of the system and the evaluation formulas against each other.
    if (elem_en_prueba()) {
        ELEM_ASERTO_TEXTO(fabs(d1 - bflex_valor(w[0], 0.)) < .00001, "fabs(d1 - d1c) < .00001");
        ELEM_ASERTO_TEXTO(fabs(d2 - bflex_valor(w[n - 1], L)) < .00001, "fabs(d2 - d2c) < .00001");
        const char *texto = "fabs((1. - k) * valor_flector - factor * k * Km * (giro - valor_giro)) < .00001";
        ELEM_ASERTO_TEXTO(fabs(-(1. - k1) * bflex_flector(o[0], Kf, 0.) + k1 * Km * (bflex_valor(o[0], 0.) - g1)) <
                              .00001, texto);
        ELEM_ASERTO_TEXTO(fabs((1. - k2) * bflex_flector(o[n - 1], Kf, L) +
                               k2 * Km * (bflex_valor(o[n - 1], L) - g2)) < .00001, texto);
        for (int t = 0; t + 1 < n; t++) {
            const double x = xs[t];
            ELEM_ASERTO_TEXTO(fabs(bflex_valor(w[t], x) - bflex_valor(w[t + 1], x)) < .00001, "fabs(dx1 - dx2) < .00001");
            ELEM_ASERTO_TEXTO(fabs(bflex_valor(o[t], x) - bflex_valor(o[t + 1], x)) < .00001, "fabs(gx1 - gx2) < .00001");
            ELEM_ASERTO_TEXTO(fabs(bflex_cortante(w[t], o[t], Kc, x) + Fext[t] -
                                   bflex_cortante(w[t + 1], o[t + 1], Kc, x)) < .00001,
                              "fabs(qx1 + Fext - qx2) < .00001");
            ELEM_ASERTO_TEXTO(fabs(bflex_flector(o[t], Kf, x) + Mext[t] - bflex_flector(o[t + 1], Kf, x)) < .00001,
                              "fabs(mx1 + Mext - mx2) < .00001");
        }
        // a2 + i b2 is r^2 and a4 + i b4 is r^4, so the two assertions below are the real and
        // imaginary parts of the characteristic equation divided by Kb.
        const double a2 = a * a - b * b, b2 = 2. * a * b;
        const double a4 = a2 * a2 - b2 * b2, b4 = 2. * a2 * b2;
        if (a * L < 199. - 1e-9) {   // a limited to 199/L no longer solves the equation
            ELEM_ASERTO(fabs((a4 / Kb) - (a2 / Kc) + (1. / Kf)) < .0001);
            ELEM_ASERTO(fabs((b4 / Kb) - (b2 / Kc)) < .0001);
        }
    }
}

// One segment has no interior point, so the position and action arrays are never read and may be
// NULL.
void bflex_resuelve_tramo(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1, double g1,
                          double d2, double g2, const polinomio_t *q, bflex_solucion_t **w, bflex_solucion_t **o)
{
    ELEM_ASERTO_PUNTERO(w);
    ELEM_ASERTO_PUNTERO(o);
    const polinomio_t *qs[1] = {q};
    resuelve(1, k1, k2, Kf, Kc, Kb, L, d1, g1, d2, g2, NULL, NULL, NULL, qs, w, o);
}

void bflex_resuelve_dos_tramos(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1,
                               double g1, double d2, double g2, double x, double Fext, double Mext,
                               const polinomio_t *q1, const polinomio_t *q2, bflex_solucion_t **w1,
                               bflex_solucion_t **o1, bflex_solucion_t **w2, bflex_solucion_t **o2)
{
    // The split must lie strictly inside the beam, otherwise one segment would have no length.
    ELEM_ASERTO(x > 0.);
    ELEM_ASERTO(x < L);
    const polinomio_t *qs[2] = {q1, q2};
    double xs[1] = {x}, F[1] = {Fext}, M[1] = {Mext};
    bflex_solucion_t *w[2], *o[2];
    resuelve(2, k1, k2, Kf, Kc, Kb, L, d1, g1, d2, g2, xs, F, M, qs, w, o);
    *w1 = w[0]; *o1 = o[0]; *w2 = w[1]; *o2 = o[1];
}

void bflex_resuelve_tres_tramos(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1,
                                double g1, double d2, double g2, double x1, double Fext1, double Mext1, double x2,
                                double Fext2, double Mext2, const polinomio_t *q1, const polinomio_t *q2,
                                const polinomio_t *q3, bflex_solucion_t **w1, bflex_solucion_t **o1,
                                bflex_solucion_t **w2, bflex_solucion_t **o2, bflex_solucion_t **w3,
                                bflex_solucion_t **o3)
{
    ELEM_ASERTO(x1 > 0.);
    ELEM_ASERTO(x1 < x2);
    ELEM_ASERTO(x2 < L);
    const polinomio_t *qs[3] = {q1, q2, q3};
    double xs[2] = {x1, x2}, F[2] = {Fext1, Fext2}, M[2] = {Mext1, Mext2};
    bflex_solucion_t *w[3], *o[3];
    resuelve(3, k1, k2, Kf, Kc, Kb, L, d1, g1, d2, g2, xs, F, M, qs, w, o);
    *w1 = w[0]; *o1 = o[0]; *w2 = w[1]; *o2 = o[1]; *w3 = w[2]; *o3 = o[2];
}

// Scale that turns a fixity coefficient between 0 and 1 into a spring: the moment at the origin
// for a unit rotation there with the other end fixed.
double bflex_rigidez_giro_extremo(double k1, double k2, double Kf, double Kc, double Kb, double L)
{
    const BOOL cero1 = k1 < 1e-5, cero2 = k2 < 1e-5, uno1 = k1 > 0.9999, uno2 = k2 > 0.9999;
    // With each end either hinged or fixed, Km only multiplies a whole row or drops out, so any
    // positive value serves. This return also ends the recursion, because the solve below asks for
    // k1 = k2 = 1.
    if ((cero1 && cero2) || (uno1 && uno2) || (cero1 && uno2) || (uno1 && cero2)) return 1.;
    bflex_solucion_t *w = NULL, *o = NULL;
    bflex_resuelve_tramo(1., 1., Kf, Kc, Kb, L, 0., 1., 0., 0., NULL, &w, &o);
    const double Km = fabs(bflex_flector(o, Kf, 0.));
    bflex_libera_solucion(&w);
    bflex_libera_solucion(&o);
    return Km;
}

// Imposes a unit value on each end movement in turn, with the others at zero, and reads the end
// shears and moments as the stiffness terms. With k1 = 0 a unit rotation at the origin produces no
// field, so its terms are zero.
void bflex_matriz_rigidez(double k1, double k2, double E, double I, double G, double Av, double K, double b,
                          double L, uint16_t indDesp1, uint16_t indGiro1, uint16_t indDesp2, uint16_t indGiro2,
                          vmatr_msim_t *matriz)
{
    ELEM_ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    double Kf, Kc, Kb;
    bflex_rigideces(E, I, G, Av, K, b, &Kf, &Kc, &Kb);
    // Written as a negation so that a NaN length is replaced too, not only a short one.
    if (!(L >= 0.001)) L = 0.001;
    for (int j = 0; j < 4; j++) {
        double u[4] = {0, 0, 0, 0};
        u[j] = 1.;
        bflex_solucion_t *w = NULL, *o = NULL;
        bflex_resuelve_tramo(k1, k2, Kf, Kc, Kb, L, u[0], u[1], u[2], u[3], NULL, &w, &o);
        const double Q0 = bflex_cortante(w, o, Kc, 0.), M0 = bflex_flector(o, Kf, 0.);
        const double QL = bflex_cortante(w, o, Kc, L), ML = bflex_flector(o, Kf, L);
        // The matrix is symmetric, so each case sets only the terms not yet covered by an earlier
        // one: 4 + 3 + 2 + 1 = 10.
        switch (j) {
        case 0:
            vmatr_set_coef_msim(matriz, indDesp1, indDesp1, -Q0);
            // Terms that join a displacement with a rotation carry the opposite sign to what the
            // solution gives, because the matrix counts rotations opposite to o; rotation with
            // rotation terms change sign twice and stay as they are.
            vmatr_set_coef_msim(matriz, indDesp1, indGiro1, M0);
            vmatr_set_coef_msim(matriz, indDesp1, indDesp2, QL);
            vmatr_set_coef_msim(matriz, indDesp1, indGiro2, -ML);
            break;
        case 1:
            vmatr_set_coef_msim(matriz, indGiro1, indGiro1, -M0);
            vmatr_set_coef_msim(matriz, indGiro1, indDesp2, -QL);
            vmatr_set_coef_msim(matriz, indGiro1, indGiro2, ML);
            break;
        case 2:
            vmatr_set_coef_msim(matriz, indDesp2, indDesp2, QL);
            vmatr_set_coef_msim(matriz, indDesp2, indGiro2, -ML);
            break;
        default:
            vmatr_set_coef_msim(matriz, indGiro2, indGiro2, ML);
            break;
        }
        bflex_libera_solucion(&w);
        bflex_libera_solucion(&o);
    }
}

// Untyped adapters, so that elem_fuerzas_extremos can evaluate these solutions without knowing
// their type.
static double cortante_cb(const void *w, const void *o, double Kc, double x)
{
    return bflex_cortante((const bflex_solucion_t *)w, (const bflex_solucion_t *)o, Kc, x);
}

static double flector_cb(const void *o, double Kf, double x) { return bflex_flector((const bflex_solucion_t *)o, Kf, x); }

// The field at xc of a solve's segments (the one up to xc, the origin side
// at a split): deflection, its slope, shear and moment added to campo.
static void suma_campo(int n, double Kf, double Kc, const double *xs, bflex_solucion_t *const *w,
                       bflex_solucion_t *const *o, double xc, double *campo)
{
    // With xs = {2, 5}, xc = 2 falls in segment 0, 3 in segment 1 and 6 in segment 2. For n = 1
    // the first condition fails before xs is read, so it may be NULL.
    int t = 0;
    while (t < n - 1 && xc > xs[t]) t++;
    campo[0] += bflex_valor(w[t], xc);
    campo[1] += bflex_derivada(w[t], xc);
    campo[2] += bflex_cortante(w[t], o[t], Kc, xc);
    campo[3] += bflex_flector(o[t], Kf, xc);
}

// Solves the loaded beam with zero movements imposed at both ends, obtains the end forces from the
// first and last segments and, when campo is given, adds the field at xc before the solutions are
// freed.
static void extremos(int n, double k1, double k2, double Kf, double Kc, double Kb, double L, const double *xs,
                     const double *Fext, const double *Mext, const polinomio_t *const *q, double *Fizq,
                     double *Mizq, double *Fder, double *Mder, double xc = 0., double *campo = NULL)
{
    bflex_solucion_t *w[3] = {NULL, NULL, NULL}, *o[3] = {NULL, NULL, NULL};
    resuelve(n, k1, k2, Kf, Kc, Kb, L, 0., 0., 0., 0., xs, Fext, Mext, q, w, o);
    elem_fuerzas_extremos(1, Kf, Kc, L, w[0], o[0], w[n - 1], o[n - 1], cortante_cb, flector_cb, Fizq, Mizq, Fder,
                          Mder);
    if (campo != NULL) suma_campo(n, Kf, Kc, xs, w, o, xc, campo);
    for (int t = 0; t < n; t++) {
        bflex_libera_solucion(&w[t]);
        bflex_libera_solucion(&o[t]);
    }
}

// Called first by each load function, so that an early return leaves defined zero forces.
static void pon_cero(double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Fder);
    ELEM_ASERTO_PUNTERO(Mizq);
    ELEM_ASERTO_PUNTERO(Mder);
    *Fizq = *Mizq = *Fder = *Mder = 0.;
}

static void carga_uniforme(double q, double k1, double k2, double coef_redistribucion, double E, double I,
                          double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                          double *Fder, double *Mder, double xc, double *campo)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    // A negligible load leaves the forces at zero and campo untouched, which is right for a field
    // that is summed over loads.
    if (!vflex_carga_significativa(q, 0., q, L)) return;
    double Kf, Kc, Kb;
    bflex_rigideces(E, I, G, Av, K, b, &Kf, &Kc, &Kb);
    // Changes the local copies of k1 and k2 only; the caller's coefficients are unaffected.
    vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
    polinomio_t *p = pol_crea_coefs(0, q);
    const polinomio_t *qs[1] = {p};
    extremos(1, k1, k2, Kf, Kc, Kb, L, NULL, NULL, NULL, qs, Fizq, Mizq, Fder, Mder, xc, campo);
    // The solve builds its own polynomials from the load, so p can go once extremos returns.
    libera_pol(&p);
}

static void carga_trapecial(double q1, double x1, double q2, double x2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Av, double K, double b,
                           double L, double *Fizq, double *Mizq, double *Fder, double *Mder, double xc, double *campo)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    BOOL procesa = vflex_recorta_carga_repartida(&q1, &x1, &q2, &x2, L, Fizq, Mizq, Fder, Mder);
    // Done before the test so that moments left by the trimming also change sign when nothing
    // remains to be solved.
    vflex_cambia_signo_momentos(1, Mizq, Mder);
    if (!procesa) return;
    double Kf, Kc, Kb;
    bflex_rigideces(E, I, G, Av, K, b, &Kf, &Kc, &Kb);
    vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
    // Line through both load points, in beam coordinates. q1 = 2 at x1 = 1 and q2 = 6 at x2 = 3
    // give slope 2 and constant 0, hence 2x.
    const double c = (q2 - q1) / (x2 - x1);
    polinomio_t *p = pol_crea_coefs(1, c, q1 - c * x1);
    const double cero[2] = {0., 0.};
    // The beam is split only where the load starts or stops inside it; a split at 0 or L would add
    // an empty segment. The load enters through the segments' polynomials, so the point actions at
    // the splits are zero.
    if (x1 > 0. && x2 >= L) {
        const polinomio_t *qs[2] = {NULL, p};
        double xs[1] = {x1};
        extremos(2, k1, k2, Kf, Kc, Kb, L, xs, cero, cero, qs, Fizq, Mizq, Fder, Mder, xc, campo);
    } else if (x1 > 0.) {
        const polinomio_t *qs[3] = {NULL, p, NULL};
        double xs[2] = {x1, x2};
        extremos(3, k1, k2, Kf, Kc, Kb, L, xs, cero, cero, qs, Fizq, Mizq, Fder, Mder, xc, campo);
    } else if (x2 >= L) {
        const polinomio_t *qs[1] = {p};
        extremos(1, k1, k2, Kf, Kc, Kb, L, NULL, NULL, NULL, qs, Fizq, Mizq, Fder, Mder, xc, campo);
    } else {
        const polinomio_t *qs[2] = {p, NULL};
        double xs[1] = {x2};
        extremos(2, k1, k2, Kf, Kc, Kb, L, xs, cero, cero, qs, Fizq, Mizq, Fder, Mder, xc, campo);
    }
    libera_pol(&p);
}

static void carga_puntual(double P, double x, double k1, double k2, double coef_redistribucion, double E, double I,
                         double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                         double *Fder, double *Mder, double xc, double *campo)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    BOOL procesa = vflex_recorta_carga_puntual(P, x, L, Fizq, Mizq, Fder, Mder);
    vflex_cambia_signo_momentos(1, Mizq, Mder);
    if (!procesa) return;
    double Kf, Kc, Kb;
    bflex_rigideces(E, I, G, Av, K, b, &Kf, &Kc, &Kb);
    vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
    // The point load is a shear jump between two unloaded segments, with no moment jump.
    double xs[1] = {x}, F[1] = {P}, M[1] = {0.};
    const polinomio_t *qs[2] = {NULL, NULL};
    extremos(2, k1, k2, Kf, Kc, Kb, L, xs, F, M, qs, Fizq, Mizq, Fder, Mder, xc, campo);
}

void bflex_carga_uniforme(double q, double k1, double k2, double coef_redistribucion, double E, double I,
                          double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                          double *Fder, double *Mder)
{
    // A NULL campo asks for the end forces alone, and xc is then not used.
    carga_uniforme(q, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, Fizq, Mizq, Fder, Mder, 0., NULL);
}

void bflex_carga_trapecial(double q1, double x1, double q2, double x2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Av, double K, double b,
                           double L, double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    carga_trapecial(q1, x1, q2, x2, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, Fizq, Mizq, Fder, Mder, 0.,
                    NULL);
}

void bflex_carga_puntual(double P, double x, double k1, double k2, double coef_redistribucion, double E, double I,
                         double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                         double *Fder, double *Mder)
{
    carga_puntual(P, x, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, Fizq, Mizq, Fder, Mder, 0., NULL);
}

// The field is added to campo, not stored, so the caller must clear the four values before the
// first load and can then sum several. The end forces are computed and dropped.
void bflex_campo_carga_uniforme(double q, double k1, double k2, double coef_redistribucion, double E, double I,
                                double G, double Av, double K, double b, double L, double xc, double campo[4])
{
    double F1, M1, F2, M2;
    carga_uniforme(q, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, &F1, &M1, &F2, &M2, xc, campo);
}

void bflex_campo_carga_trapecial(double q1, double x1, double q2, double x2, double k1, double k2,
                                 double coef_redistribucion, double E, double I, double G, double Av, double K,
                                 double b, double L, double xc, double campo[4])
{
    double F1, M1, F2, M2;
    carga_trapecial(q1, x1, q2, x2, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, &F1, &M1, &F2, &M2, xc,
                    campo);
}

void bflex_campo_carga_puntual(double P, double x, double k1, double k2, double coef_redistribucion, double E,
                               double I, double G, double Av, double K, double b, double L, double xc,
                               double campo[4])
{
    double F1, M1, F2, M2;
    carga_puntual(P, x, k1, k2, coef_redistribucion, E, I, G, Av, K, b, L, &F1, &M1, &F2, &M2, xc, campo);
}

// Field due to the end movements alone, with no load. It is added to campo in the same order as
// the load fields, so both can be summed at one point.
void bflex_campo_extremos(double k1, double k2, double E, double I, double G, double Av, double K, double b,
                          double L, double d1, double g1, double d2, double g2, double xc, double campo[4])
{
    double Kf, Kc, Kb;
    bflex_rigideces(E, I, G, Av, K, b, &Kf, &Kc, &Kb);
    // Same minimum length as in bflex_matriz_rigidez, so that field and stiffness refer to the
    // same beam.
    if (!(L >= 0.001)) L = 0.001;
    bflex_solucion_t *w = NULL, *o = NULL;
    bflex_resuelve_tramo(k1, k2, Kf, Kc, Kb, L, d1, g1, d2, g2, NULL, &w, &o);
    suma_campo(1, Kf, Kc, NULL, &w, &o, xc, campo);
    bflex_libera_solucion(&w);
    bflex_libera_solucion(&o);
}
