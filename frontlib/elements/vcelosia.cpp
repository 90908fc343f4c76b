// vcelosia.cpp - axial member: stiffness, general solution, end forces.
#define MODULO_FUENTE "vcelosia (ELEMENTS)"

#include "vcelosia.h"

#include <cmath>

#include "elemaser.h"

// Solves K u'' = p along an axial member cut into one to three segments, and derives stiffness
// terms and end forces from the resulting polynomials. A load routine first sends whatever falls
// outside the member, or on its ends, straight to the end forces; the rest is solved with both
// ends held at zero and the slopes there give the remaining forces. Solutions are new polynomials
// that the receiver must free. Setting the environment variable ENPRUEBA makes the solver and the
// stiffness routine check their own results.
static double valor(const polinomio_t *p, double x) { return p != NULL ? pol_valor(p, x) : 0.; }
// An absent polynomial counts as zero, so unloaded segments need no special case in the equations.
static double derivada(const polinomio_t *p, uint16_t orden, double x)
{
    return p != NULL ? pol_valor_derivada(p, orden, x) : 0.;
}

// Frees a polynomial that may be absent.
static void libera_pol(polinomio_t **p)
{
    if (*p != NULL) pol_libera(p);
}

// Works on u alone: the correction r enters the end conditions of the solver but not this force.
double vcel_esfuerzo_axil(const polinomio_t *u, double K, double x)
{
    ELEM_ASERTO(K > 0.);
    return K * derivada(u, 1, x);
}

// Writes the coefficients instead of adding them, so earlier values in those cells are lost. E * A
// = 1000 and L = 2 give k = 500.
void vcel_matriz_rigidez(double E, double A, double L, uint16_t indDespOrg, uint16_t indDespExt,
                         vmatr_msim_t *matriz)
{
    // With equal indices the three writes would hit one cell and leave -k in it.
    ELEM_ASERTO(indDespOrg != indDespExt);
    ELEM_ASERTO(A > 0.);
    ELEM_ASERTO(E > 0.);
    ELEM_ASERTO(L > 0.);
    ELEM_ASERTO_PUNTERO(matriz);
    // Written as a negation so that a NaN length also returns before the division.
    if (matriz == NULL || !(L > 0.)) return;
    const double k = E * A / L;
    vmatr_set_coef_msim(matriz, indDespOrg, indDespOrg, k);
    vmatr_set_coef_msim(matriz, indDespExt, indDespExt, k);
    vmatr_set_coef_msim(matriz, indDespOrg, indDespExt, -k);
    if (getenv("ENPRUEBA") != NULL) {
        polinomio_t *u = NULL;
        // A unit displacement at the left end gives u = 1 - x / L, hence a constant force of -k,
        // which the checks below compare.
        vcel_resuelve_tramo(E * A, L, 1., 0., NULL, NULL, &u);
        double N1 = vcel_esfuerzo_axil(u, E * A, 0.), N2 = vcel_esfuerzo_axil(u, E * A, L);
        ELEM_ASERTO(fabs(N1 - N2) < .00001);
        ELEM_ASERTO_TEXTO(fabs(N1 + k) < .00001, "fabs(N1 + K) < .00001");
        libera_pol(&u);
    }
}

// Integrates the load twice with zero value and slope at x = 0, leaving those constants to the
// unknowns a and b. For K = 2 and p = 6x + 4 it gives .5x^3 + x^2.
static polinomio_t *particular(double K, const polinomio_t *p)
{
    ELEM_ASERTO(K > 0.);
    if (p == NULL) return NULL;
    // Only non-zero coefficients matter, so a polynomial of higher nominal degree passes if those
    // terms are 0.
    for (uint16_t g = 2; g <= pol_grado(p); g++)
        if (pol_coef(p, g) != 0.) {
            ELEM_ERROR_INTERNO("carga de grado mayor que 1");
            return NULL;
        }
    const double p0 = pol_coef(p, 0), p1 = pol_grado(p) >= 1 ? pol_coef(p, 1) : 0.;
    return pol_crea_coefs(3, p1 / (6. * K), p0 / (2. * K), 0., 0.);
}

// n = 1..3 segments; the unknowns (a, b) per segment: u = a.x + b + up.
static void resuelve(int n, double K, double L, const double *xs, const double *Next, double d1, double d2,
                     const polinomio_t *const *p, const polinomio_t *r, polinomio_t **u)
{
    // Two end conditions plus two rows per joint give 2n equations. xs[t] and Next[t] describe the
    // joint between segments t and t + 1, so neither is read when n is 1 and both may be NULL.
    polinomio_t *up[3] = {NULL, NULL, NULL};
    for (int t = 0; t < n; t++) up[t] = particular(K, p[t]);
    vmatr_matriz_t *A = vmatr_crea_matriz((uint16_t)(2 * n), (uint16_t)(2 * n));
    vmatr_matriz_t *B = vmatr_crea_matriz((uint16_t)(2 * n), 1);
    int fila = 0;
    // u_t(x) + r(x) = d
    auto desplazamiento = [&](int t, double x, double d) {
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t), x);
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 1), 1.);
        // Known parts move to the right-hand side: at x = 2 with d = 0, up = 3 and no r, the row
        // reads 2a + b = -3.
        vmatr_set_coef_matriz(B, (uint16_t)fila, 0, d - valor(up[t], x) - valor(r, x));
        fila++;
    };
    desplazamiento(0, 0., d1);
    for (int t = 0; t + 1 < n; t++) {
        const double x = xs[t];
        // Continuity of displacement at the joint. The correction r is the same on both sides and
        // cancels out.
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t), x);
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 1), 1.);
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 2), -x);
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 3), -1.);
        vmatr_set_coef_matriz(B, (uint16_t)fila, 0, valor(up[t + 1], x) - valor(up[t], x));
        fila++;
        // Force balance at the joint: the force after it equals the force before it plus Next[t].
        // The b unknowns have no slope and do not appear.
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t), K);
        vmatr_set_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 2), -K);
        vmatr_set_coef_matriz(B, (uint16_t)fila, 0, -Next[t] - K * (derivada(up[t], 1, x) - derivada(up[t + 1], 1, x)));
        fila++;
    }
    desplazamiento(n - 1, L, d2);
    ELEM_ASERTO_TEXTO(fila == 2 * n, n == 1 ? "fila == 2" : (n == 2 ? "fila == 4" : "fila == 6"));
    vmatr_matriz_t *c = vmatr_resuelve_sistema(A, B);
    for (int t = 0; t < n; t++) {
        // Without a solution the coefficients become 0, so each u[t] still receives a polynomial
        // that can be evaluated and freed.
        double a = c != NULL ? vmatr_get_coef_matriz(c, (uint16_t)(2 * t), 0) : 0.;
        double b = c != NULL ? vmatr_get_coef_matriz(c, (uint16_t)(2 * t + 1), 0) : 0.;
        u[t] = pol_crea_coefs(1, a, b);
        if (up[t] != NULL) pol_suma(u[t], up[t], 1.);
        libera_pol(&up[t]);
    }
    vmatr_libera_matriz(c);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    if (getenv("ENPRUEBA") != NULL) {
        for (int t = 0; t < n; t++) {
            double xa = t == 0 ? 0. : xs[t - 1], xb = t == n - 1 ? L : xs[t];
            // Samples eleven points per segment, both ends included, to confirm that K u''
            // reproduces the load.
            for (int i = 0; i <= 10; i++) {
                double x = xa + (xb - xa) * i / 10.;
                ELEM_ASERTO_TEXTO(fabs(valor(p[t], x) - K * derivada(u[t], 2, x)) < .0001,
                                  "fabs(valor_p - K * valor_d2w) < .0001");
            }
        }
        ELEM_ASERTO_TEXTO(fabs(d1 - valor(u[0], 0.) - valor(r, 0.)) < .00001, "fabs(d1 - d1c) < .00001");
        ELEM_ASERTO_TEXTO(fabs(d2 - valor(u[n - 1], L) - valor(r, L)) < .00001, "fabs(d2 - d2c) < .00001");
        for (int t = 0; t + 1 < n; t++) {
            ELEM_ASERTO_TEXTO(fabs(valor(u[t], xs[t]) - valor(u[t + 1], xs[t])) < .00001, "fabs(dx1 - dx2) < .00001");
            ELEM_ASERTO_TEXTO(fabs(vcel_esfuerzo_axil(u[t], K, xs[t]) + Next[t] -
                                   vcel_esfuerzo_axil(u[t + 1], K, xs[t])) < .00001,
                              "fabs(qx1 + Next - qx2) < .00001");
        }
    }
}

void vcel_resuelve_tramo(double K, double L, double d1, double d2, const polinomio_t *p, const polinomio_t *r,
                         polinomio_t **u)
{
    // The pointer behind u is overwritten without being freed, so it must not hold a live
    // polynomial.
    ELEM_ASERTO_PUNTERO(u);
    const polinomio_t *ps[1] = {p};
    resuelve(1, K, L, NULL, NULL, d1, d2, ps, r, u);
}

void vcel_resuelve_dos_tramos(double K, double L, double x, double Next, double d1, double d2,
                              const polinomio_t *p1, const polinomio_t *p2, const polinomio_t *r,
                              polinomio_t **u1, polinomio_t **u2)
{
    ELEM_ASERTO(x > 0.);
    ELEM_ASERTO(x < L);
    const polinomio_t *ps[2] = {p1, p2};
    double xs[1] = {x}, N[1] = {Next};
    polinomio_t *u[2];
    resuelve(2, K, L, xs, N, d1, d2, ps, r, u);
    *u1 = u[0];
    *u2 = u[1];
}

void vcel_resuelve_tres_tramos(double K, double L, double x1, double Next1, double x2, double Next2, double d1,
                               double d2, const polinomio_t *p1, const polinomio_t *p2, const polinomio_t *p3,
                               const polinomio_t *r, polinomio_t **u1, polinomio_t **u2, polinomio_t **u3)
{
    ELEM_ASERTO(x1 > 0.);
    ELEM_ASERTO(x1 < x2);
    ELEM_ASERTO(x2 < L);
    const polinomio_t *ps[3] = {p1, p2, p3};
    double xs[2] = {x1, x2}, N[2] = {Next1, Next2};
    polinomio_t *u[3];
    resuelve(3, K, L, xs, N, d1, d2, ps, r, u);
    *u1 = u[0];
    *u2 = u[1];
    *u3 = u[2];
}

// Adds to Fizq and Fder instead of assigning, which keeps the share already placed there by
// trimming; callers must initialise both. The left force changes sign, so a uniform load of 6 over
// L = 2 adds +6 at each end.
static void extremos(int n, double E, double A, double L, const double *xs, const double *Next,
                     const polinomio_t *const *p, const polinomio_t *r, double *Fizq, double *Fder)
{
    polinomio_t *u[3] = {NULL, NULL, NULL};
    resuelve(n, E * A, L, xs, Next, 0., 0., p, r, u);
    *Fizq -= vcel_esfuerzo_axil(u[0], E * A, 0.);
    *Fder += vcel_esfuerzo_axil(u[n - 1], E * A, L);
    for (int t = 0; t < n; t++) libera_pol(&u[t]);
}

void vcel_fuerzas_extremos_un_tramo(double E, double A, double L, const polinomio_t *p, const polinomio_t *r,
                                    double *Fizq, double *Fder)
{
    const polinomio_t *ps[1] = {p};
    extremos(1, E, A, L, NULL, NULL, ps, r, Fizq, Fder);
}

void vcel_fuerzas_extremos_dos_tramos(double E, double A, double L, double x, double Next, const polinomio_t *p1,
                                      const polinomio_t *p2, const polinomio_t *r, double *Fizq, double *Fder)
{
    const polinomio_t *ps[2] = {p1, p2};
    double xs[1] = {x}, N[1] = {Next};
    extremos(2, E, A, L, xs, N, ps, r, Fizq, Fder);
}

void vcel_fuerzas_extremos_tres_tramos(double E, double A, double L, double x1, double Next1, double x2,
                                       double Next2, const polinomio_t *p1, const polinomio_t *p2,
                                       const polinomio_t *p3, const polinomio_t *r, double *Fizq, double *Fder)
{
    const polinomio_t *ps[3] = {p1, p2, p3};
    double xs[2] = {x1, x2}, N[2] = {Next1, Next2};
    extremos(3, E, A, L, xs, N, ps, r, Fizq, Fder);
}

// ---- loads

void vcel_carga_uniforme(double q, double L, double *Fizq, double *Fder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Fder);
    *Fizq = *Fder = q * L / 2.;
}

BOOL vcel_carga_significativa(double q1, double l1, double q2, double l2)
{
    ELEM_ASERTO(l1 < l2);
    // Tests each end intensity separately, so a load whose halves cancel, such as -2 to 2, still
    // counts.
    return (fabs(q1 * (l2 - l1)) > 0.00001 || fabs(q2 * (l2 - l1)) > 0.00001) ? CIERTO : FALSO;
}

// Rewrites the load in place so that it lies within the member and puts the resultant of the parts
// outside into the end forces. Those are assigned even when the result is FALSO, which means that
// nothing is left to solve.
BOOL vcel_recorta_carga_repartida(double *q1, double *l1, double *q2, double *l2, double L, double *Fizq,
                                  double *Fder)
{
    ELEM_ASERTO_PUNTERO(l1);
    ELEM_ASERTO_PUNTERO(l2);
    double fi = 0., fd = 0.;
    BOOL procesa = FALSO;
    if (vcel_carga_significativa(*q1, *l1, *q2, *l2)) {
        if (*l1 > *l2) {
            double t = *l1; *l1 = *l2; *l2 = t;
            t = *q1; *q1 = *q2; *q2 = t;
        }
        // Snapping makes the later comparisons with 0 and L exact and avoids a tiny segment next
        // to a node. With L = 10, a start at .05 becomes 0.
        if (fabs(*l1) < 0.01 * L) *l1 = 0.;
        if (fabs(*l2 - L) < 0.01 * L) *l2 = L;
        if (*l2 <= 0.) {
            fi += (*l2 - *l1) * *q1 + (*l2 - *l1) * (*q2 - *q1) / 2.;
        } else if (*l1 >= L) {
            fd += (*l2 - *l1) * *q2 + (*l2 - *l1) * (*q1 - *q2) / 2.;
        } else {
            // Taken before either end moves, since both cuts below need the original slope. The
            // earlier branches leave l1 < l2 here.
            const double s = (*q2 - *q1) / (*l2 - *l1);
            if (*l1 < 0.) {
                // Rectangle plus triangle over the overhang: l1 = -2, q1 = 1 and s = .5 give 2 + 1
                // = 3, and q1 then becomes 2, the intensity at x = 0.
                fi += -*l1 * *q1 + (-*l1) * (-s * *l1) / 2.;
                *q1 = *q1 - s * *l1;
                *l1 = 0.;
            }
            if (*l2 > L) {
                // The triangle is subtracted when the load rises: l2 = 12, L = 10, q2 = 6 and s =
                // 1 give 12 - 2 = 10.
                fd += (*l2 - L) * *q2 + (*l2 - L) * s * (L - *l2) / 2.;
                *q2 = *q2 + s * (L - *l2);
                *l2 = L;
            }
            procesa = vcel_carga_significativa(*q1, *l1, *q2, *l2);
        }
    }
    *Fizq = fi;
    *Fder = fd;
    return procesa;
}

void vcel_carga_trapecial(double q1, double l1, double q2, double l2, double E, double A, double L,
                          double *Fizq, double *Fder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Fder);
    // Must be taken before trimming, which alters these parameters through their addresses.
    const double total = fabs(l2 - l1) * (q1 + q2) / 2.;
    if (vcel_recorta_carga_repartida(&q1, &l1, &q2, &l2, L, Fizq, Fder)) {
        const double s = (q2 - q1) / (l2 - l1);
        // Expresses the load in member coordinates: 2 at x = 1 rising to 5 at x = 4 becomes x + 1.
        polinomio_t *p = pol_crea_coefs(1, s, q1 - s * l1);
        // Each unloaded stretch becomes a segment with a NULL load. With L = 10, a load over 2 to
        // 7 needs three segments, 2 to 10 or 0 to 7 two, and 0 to 10 one.
        if (l1 > 0. && l2 >= L)
            vcel_fuerzas_extremos_dos_tramos(E, A, L, l1, 0., NULL, p, NULL, Fizq, Fder);
        else if (l1 > 0.)
            vcel_fuerzas_extremos_tres_tramos(E, A, L, l1, 0., l2, 0., NULL, p, NULL, NULL, Fizq, Fder);
        else if (l2 >= L)
            vcel_fuerzas_extremos_un_tramo(E, A, L, p, NULL, Fizq, Fder);
        else
            vcel_fuerzas_extremos_dos_tramos(E, A, L, l2, 0., p, NULL, NULL, Fizq, Fder);
        libera_pol(&p);
    }
    ELEM_ASERTO_TEXTO(fabs(total - *Fder - *Fizq) < .0001, "fabs(valor_total - *Fder - *Fizq) < .0001");
}

BOOL vcel_recorta_carga_puntual(double P, double x, double L, double *Fizq, double *Fder)
{
    *Fizq = *Fder = 0.;
    if (fabs(P) <= 0.00001) return FALSO;
    // Also catches positions before the member. The whole load goes to the node, and the tolerance
    // is an absolute length, not a fraction of L.
    if (x < 0.001) {
        *Fizq = P;
        return FALSO;
    }
    if (x > L - 0.001) {
        *Fder = P;
        return FALSO;
    }
    return CIERTO;
}

void vcel_carga_puntual(double P, double x, double E, double A, double L, double *Fizq, double *Fder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Fder);
    // The load enters as the force jump at x. P = 10 at x = 3 on L = 10 gives Fizq = 7 and Fder =
    // 3.
    if (vcel_recorta_carga_puntual(P, x, L, Fizq, Fder))
        vcel_fuerzas_extremos_dos_tramos(E, A, L, x, P, NULL, NULL, NULL, Fizq, Fder);
    ELEM_ASERTO_TEXTO(fabs(*Fizq + *Fder - P) < .0001, "fabs(*Fizq + *Fder - p) < .0001");
}

void vcel_dilatacion_termica(double Tizq, double Tder, double E, double A, double L, double coef_dilatacion,
                             double *Fizq, double *Fder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Fder);
    *Fizq = *Fder = 0.;
    // Returns only if both values are negligible; 5 and -5 still go through, although their mean
    // is 0.
    if (fabs(Tizq) <= 0.0001 && fabs(Tder) <= 0.0001) return;
    ELEM_ASERTO(L > 0.);
    ELEM_ASERTO(coef_dilatacion > 0.);
    const double a = -Tizq;
    const double g = L > 0. ? (Tizq - Tder) / L : 0.;
    // The slope of r is minus the thermal strain at x. Tizq = 10, Tder = 30 and L = 10 give a =
    // -10 and g = -2, so the slope runs from -10 to -30 times coef_dilatacion. A negligible
    // gradient drops the quadratic term.
    polinomio_t *r = fabs(g) >= 0.00001 ? pol_crea_coefs(2, coef_dilatacion * g / 2., coef_dilatacion * a, 0.)
                                        : pol_crea_coefs(1, coef_dilatacion * a, 0.);
    // With no load p, the forces come only from the end condition u = -r at L. They are equal and
    // opposite, which the last check confirms.
    vcel_fuerzas_extremos_un_tramo(E, A, L, NULL, r, Fizq, Fder);
    libera_pol(&r);
    ELEM_ASERTO(fabs(*Fizq + *Fder) < .000001);
}
