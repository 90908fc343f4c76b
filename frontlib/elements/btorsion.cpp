// btorsion.cpp - torsion on elastic support: closed-form solution,
// stiffness and end torques.
#define MODULO_FUENTE "btorsion (ELEMENTS)"

#include "btorsion.h"

#include <cmath>
#include <cstdlib>

#include "elemaser.h"
#include "vcelosia.h"

// Frees a polynomial that may be absent.
static void libera_pol(polinomio_t **p)
{
    // The guard lets callers pass the NULL that marks a segment without distributed torque.
    if (*p != NULL) pol_libera(p);
}

// The check reports an exponent out of range but the exponential is still taken. Arguments stay in
// range because btors_lambda limits lambda times L to 199 and the abscissas used lie within the
// bar.
static double exponencial(double a)
{
    ELEM_ASERTO_TEXTO(fabs(a) < 200., "fabs(a) < 200.");
    return exp(a);
}

// An absent polynomial counts as zero, so unloaded and loaded segments go through the same
// formulas.
static double valor_pol(const polinomio_t *p, double x) { return p != NULL ? pol_valor(p, x) : 0.; }
static double derivada_pol(const polinomio_t *p, uint16_t n, double x)
{
    return p != NULL ? pol_valor_derivada(p, n, x) : 0.;
}

void btors_rigideces(double G, double J, double K, double b, double *Kt, double *Kb)
{
    ELEM_ASERTO_PUNTERO(Kt);
    ELEM_ASERTO_PUNTERO(Kb);
    ELEM_ASERTO(.001 < b && b < 100.);
    ELEM_ASERTO(G > 10000.);
    ELEM_ASERTO(G < 10000000.);
    ELEM_ASERTO(J > 0.);
    ELEM_ASERTO(K > 0.);
    *Kt = G * J;
    *Kb = b * b * b * K / 12.;
}

double btors_lambda(double Kt, double Kb, double L)
{
    ELEM_ASERTO(Kb > 0.);
    ELEM_ASERTO(Kt > 0.);
    // Written as negated comparisons so that a NaN stiffness also ends here. With lambda 0 the two
    // exponentials coincide, and the system built in resuelve is then singular.
    if (!(Kb > 0.) || !(Kt > 0.)) return 0.;
    double l = sqrt(Kb / Kt);
    // Kb = 1e6, Kt = 100 and L = 5 give lambda 100 and an exponent of 500, so lambda becomes 199 /
    // 5 = 39.8. The exponential terms then no longer satisfy the differential equation exactly,
    // though the end conditions are still imposed.
    if (l * L > 199.) l = 199. / L;
    return l;
}

btors_solucion_t *btors_crea_solucion(void)
{
    // Zeroed memory is a valid record: both constants are 0 and there is no particular polynomial.
    btors_solucion_t *o = (btors_solucion_t *)calloc(1, sizeof(btors_solucion_t));
    return o;
}

// Releases the owned polynomial before the record that points to it, then clears the caller's
// pointer so that a second call does nothing.
void btors_libera_solucion(btors_solucion_t **o)
{
    ELEM_ASERTO_PUNTERO(o);
    if (o == NULL || *o == NULL) return;
    libera_pol(&(*o)->particular);
    free(*o);
    *o = NULL;
}

// The abscissa x is measured from the origin of the bar, not from the start of the segment; the
// records of a split bar therefore share one coordinate.
double btors_valor(const btors_solucion_t *o, double x)
{
    return o->A * exponencial(o->lambda * x) + o->B * exponencial(-o->lambda * x) + valor_pol(o->particular, x);
}

double btors_derivada(const btors_solucion_t *o, double x)
{
    // Differentiating e^(-lx) changes the sign of the B term; in the second derivative the sign
    // comes back.
    const double l = o->lambda;
    return l * (o->A * exponencial(l * x) - o->B * exponencial(-l * x)) + derivada_pol(o->particular, 1, x);
}

double btors_derivada_segunda(const btors_solucion_t *o, double x)
{
    const double l = o->lambda;
    return l * l * (o->A * exponencial(l * x) + o->B * exponencial(-l * x)) + derivada_pol(o->particular, 2, x);
}

double btors_torsor(const btors_solucion_t *o, double Kt, double x)
{
    ELEM_ASERTO(Kt > 0.);
    return Kt * btors_derivada(o, x);
}

// A torque of degree 0 or 1 has no second derivative, so phi = -m/Kb satisfies the equation by
// itself. Coefficients are passed highest degree first: m = 6 + 2x with Kb = 2 gives -3 - x. NULL
// stands for no contribution.
static polinomio_t *particular(double Kb, const polinomio_t *m)
{
    ELEM_ASERTO(Kb > 0.);
    if (m == NULL || !(Kb > 0.)) return NULL;
    // Higher terms are accepted when their coefficient is zero. A real one is reported and the
    // result is NULL, since -m/Kb would no longer solve the equation.
    for (uint16_t g = 2; g <= pol_grado(m); g++)
        if (pol_coef(m, g) != 0.) {
            ELEM_ERROR_INTERNO("momento de grado mayor que 1");
            return NULL;
        }
    const double m0 = pol_coef(m, 0), m1 = pol_grado(m) >= 1 ? pol_coef(m, 1) : 0.;
    return pol_crea_coefs(1, -m1 / Kb, -m0 / Kb);
}

// n = 1..3 segments, unknowns (A, B) per segment.
static void resuelve(int n, double Kt, double Kb, double L, const double *xs, const double *Text, double g1,
                     double g2, const polinomio_t *const *m, btors_solucion_t **o)
{
    // The stiffnesses are constant along the bar, so one lambda serves all segments and only A, B
    // and the particular part differ.
    const double l = btors_lambda(Kt, Kb, L);
    polinomio_t *p[3] = {NULL, NULL, NULL};
    for (int t = 0; t < n; t++) p[t] = particular(Kb, m[t]);
    vmatr_matriz_t *A = vmatr_crea_matriz((uint16_t)(2 * n), (uint16_t)(2 * n));
    vmatr_matriz_t *B = vmatr_crea_matriz((uint16_t)(2 * n), 1);
    int fila = 0;
    // Adds factor times the twist of segment t at x to the current row, with the known particular
    // part moved to the right-hand side. Rows are built by addition, so they rely on both matrices
    // starting at zero, and fila advances once a row is complete.
    auto giro = [&](int t, double x, double factor) {
        vmatr_suma_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t), factor * exponencial(l * x));
        vmatr_suma_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 1), factor * exponencial(-l * x));
        vmatr_suma_coef_matriz(B, (uint16_t)fila, 0, -factor * valor_pol(p[t], x));
    };
    // Same scheme for the torque Kt.phi', whose B coefficient is negative.
    auto torsor = [&](int t, double x, double factor) {
        vmatr_suma_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t), factor * Kt * l * exponencial(l * x));
        vmatr_suma_coef_matriz(A, (uint16_t)fila, (uint16_t)(2 * t + 1), -factor * Kt * l * exponencial(-l * x));
        vmatr_suma_coef_matriz(B, (uint16_t)fila, 0, -factor * Kt * derivada_pol(p[t], 1, x));
    };
    giro(0, 0., 1.);
    vmatr_suma_coef_matriz(B, (uint16_t)fila++, 0, g1);
    // Each split gives two rows: equal twist on both sides, and T(t) - T(t+1) = -Text, so the
    // torque rises by Text when crossing the point. That is the limit of a distributed torque m
    // squeezed into a point, hence the same sign convention.
    for (int t = 0; t + 1 < n; t++) {
        giro(t, xs[t], 1.);
        giro(t + 1, xs[t], -1.);
        fila++;
        torsor(t, xs[t], 1.);
        torsor(t + 1, xs[t], -1.);
        vmatr_suma_coef_matriz(B, (uint16_t)fila++, 0, -Text[t]);
    }
    giro(n - 1, L, 1.);
    vmatr_suma_coef_matriz(B, (uint16_t)fila++, 0, g2);
    // One row for each end and two for each split: 2 + 2(n - 1) = 2n, as many as there are
    // unknowns.
    ELEM_ASERTO_TEXTO(fila == 2 * n, n == 1 ? "fila == 2" : (n == 2 ? "fila == 4" : "fila == 6"));
    vmatr_matriz_t *c = vmatr_resuelve_sistema(A, B);
    for (int t = 0; t < n; t++) {
        o[t] = btors_crea_solucion();
        o[t]->lambda = l;
        // Without a solution the constants are zero, and the records are still created so that
        // callers can evaluate and free them.
        o[t]->A = c != NULL ? vmatr_get_coef_matriz(c, (uint16_t)(2 * t), 0) : 0.;
        o[t]->B = c != NULL ? vmatr_get_coef_matriz(c, (uint16_t)(2 * t + 1), 0) : 0.;
        // Ownership of the particular polynomial passes to the record, which is why p is not freed
        // here.
        o[t]->particular = p[t];
    }
    vmatr_libera_matriz(c);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    // Test mode substitutes the solution back into the end conditions, the continuity at the
    // splits and, below, the differential equation.
    if (elem_en_prueba()) {
        ELEM_ASERTO_TEXTO(fabs(g1 - btors_valor(o[0], 0.)) < .00001, "fabs(g1 - g1c) < .00001");
        ELEM_ASERTO_TEXTO(fabs(g2 - btors_valor(o[n - 1], L)) < .00001, "fabs(g2 - g2c) < .00001");
        for (int t = 0; t + 1 < n; t++) {
            ELEM_ASERTO_TEXTO(fabs(btors_valor(o[t], xs[t]) - btors_valor(o[t + 1], xs[t])) < .00001,
                              "fabs(gx1 - gx2) < .00001");
            ELEM_ASERTO_TEXTO(fabs(btors_torsor(o[t], Kt, xs[t]) + Text[t] - btors_torsor(o[t + 1], Kt, xs[t])) <
                                  .00001,
                              "fabs(mx1 + Text - mx2) < .00001");
        }
        // Leaves out bars whose lambda was limited, since their solution does not meet the
        // equation with the real Kb.
        if (l * L < 150.)
            for (int t = 0; t < n; t++) {
                // A segment runs from the previous split, or 0, to its own split, or L; xs is not
                // read when there is a single segment.
                double xa = t == 0 ? 0. : xs[t - 1], xb = t == n - 1 ? L : xs[t];
                for (int i = 0; i <= 10; i++) {
                    double x = xa + (xb - xa) * i / 10.;
                    double r = Kt * btors_derivada_segunda(o[t], x) - Kb * btors_valor(o[t], x) -
                               valor_pol(m[t], x);
                    ELEM_ASERTO_TEXTO(fabs(r) < .0001, "fabs(valor_d2o - valor_o - valor_m) < .0001");
                }
            }
    }
}

void btors_resuelve_tramo(double Kt, double Kb, double L, double g1, double g2, const polinomio_t *m,
                          btors_solucion_t **o)
{
    ELEM_ASERTO_PUNTERO(o);
    const polinomio_t *ms[1] = {m};
    // With one segment there are no splits, so the NULL arrays are not read.
    resuelve(1, Kt, Kb, L, NULL, NULL, g1, g2, ms, o);
}

void btors_resuelve_dos_tramos(double Kt, double Kb, double L, double x, double Text, double g1, double g2,
                               const polinomio_t *m1, const polinomio_t *m2, btors_solucion_t **o1,
                               btors_solucion_t **o2)
{
    ELEM_ASERTO(x > 0.);
    ELEM_ASERTO(x < L);
    const polinomio_t *ms[2] = {m1, m2};
    double xs[1] = {x}, T[1] = {Text};
    btors_solucion_t *o[2];
    // The records are created inside resuelve, so whatever *o1 and *o2 held before is overwritten
    // without being freed.
    resuelve(2, Kt, Kb, L, xs, T, g1, g2, ms, o);
    *o1 = o[0];
    *o2 = o[1];
}

void btors_resuelve_tres_tramos(double Kt, double Kb, double L, double x1, double Text1, double x2, double Text2,
                                double g1, double g2, const polinomio_t *m1, const polinomio_t *m2,
                                const polinomio_t *m3, btors_solucion_t **o1, btors_solucion_t **o2,
                                btors_solucion_t **o3)
{
    // The splits must be in increasing order: resuelve pairs segment t with xs[t] by position and
    // does not sort.
    ELEM_ASERTO(x1 > 0.);
    ELEM_ASERTO(x1 < x2);
    ELEM_ASERTO(x2 < L);
    const polinomio_t *ms[3] = {m1, m2, m3};
    double xs[2] = {x1, x2}, T[2] = {Text1, Text2};
    btors_solucion_t *o[3];
    resuelve(3, Kt, Kb, L, xs, T, g1, g2, ms, o);
    *o1 = o[0];
    *o2 = o[1];
    *o3 = o[2];
}

// Each solve imposes a unit twist at one end with the other held, and the end torques are the
// stiffness column. With Kt.l = 100 and l.L = 1 the diagonal is 100.coth(1) = 131.3 and the
// coupling -100/sinh(1) = -85.1; they do not cancel because the support takes the difference.
void btors_matriz_rigidez(double G, double J, double K, double b, double L, uint16_t indGiroOrg,
                          uint16_t indGiroExt, vmatr_msim_t *matriz)
{
    ELEM_ASERTO(indGiroOrg != indGiroExt);
    double Kt, Kb;
    btors_rigideces(G, J, K, b, &Kt, &Kb);
    btors_solucion_t *o = NULL;
    btors_resuelve_tramo(Kt, Kb, L, 1., 0., NULL, &o);
    const double m1 = -btors_torsor(o, Kt, 0.);
    vmatr_set_coef_msim(matriz, indGiroOrg, indGiroOrg, m1);
    vmatr_set_coef_msim(matriz, indGiroOrg, indGiroExt, btors_torsor(o, Kt, L));
    btors_libera_solucion(&o);
    btors_resuelve_tramo(Kt, Kb, L, 0., 1., NULL, &o);
    const double m2 = btors_torsor(o, Kt, L);
    vmatr_set_coef_msim(matriz, indGiroExt, indGiroExt, m2);
    btors_libera_solucion(&o);
    // The bar is uniform, so both diagonal terms must agree; the tolerance is absolute.
    ELEM_ASERTO(fabs(m1 - m2) < .00001);
}

// The field at xc of a solve's segments (the origin side at a split): the
// twist, its derivative and the torque added to campo.
static void suma_campo(int n, double Kt, const double *xs, btors_solucion_t *const *o, double xc, double *campo)
{
    // With splits at 2 and 5, xc = 2 selects segment 0, 3 selects segment 1 and 6 selects segment
    // 2. The side chosen matters for the torque, which jumps at an applied point torque.
    int t = 0;
    while (t < n - 1 && xc > xs[t]) t++;
    campo[0] += btors_valor(o[t], xc);
    campo[1] += btors_derivada(o[t], xc);
    campo[2] += btors_torsor(o[t], Kt, xc);
}

// Solves with both ends held and adds the end torques to what the callers already have there,
// because the clipping works through the same pointers.
static void torsores_extremos(int n, double Kt, double Kb, double L, const double *xs, const double *Text,
                              const polinomio_t *const *m, double *Tizq, double *Tder, double xc = 0.,
                              double *campo = NULL)
{
    btors_solucion_t *o[3] = {NULL, NULL, NULL};
    resuelve(n, Kt, Kb, L, xs, Text, 0., 0., m, o);
    *Tizq -= btors_torsor(o[0], Kt, 0.);
    *Tder += btors_torsor(o[n - 1], Kt, L);
    // The field has to be read before the records are freed.
    if (campo != NULL) suma_campo(n, Kt, xs, o, xc, campo);
    for (int t = 0; t < n; t++) btors_libera_solucion(&o[t]);
}

static void carga_uniforme(double m, double G, double J, double K, double b, double L, double *Tizq, double *Tder,
                           double xc, double *campo)
{
    ELEM_ASERTO_PUNTERO(Tizq);
    ELEM_ASERTO_PUNTERO(Tder);
    *Tizq = *Tder = 0.;
    // A negligible load leaves zero end torques and an untouched campo.
    if (!vcel_carga_significativa(m, 0., m, L)) return;
    double Kt, Kb;
    btors_rigideces(G, J, K, b, &Kt, &Kb);
    polinomio_t *p = pol_crea_coefs(0, m);
    const polinomio_t *ms[1] = {p};
    torsores_extremos(1, Kt, Kb, L, NULL, NULL, ms, Tizq, Tder, xc, campo);
    // The load polynomial stays with this function; the records own separate polynomials built by
    // particular.
    libera_pol(&p);
}

static void carga_trapecial(double m1, double x1, double m2, double x2, double G, double J, double K, double b,
                           double L, double *Tizq, double *Tder, double xc, double *campo)
{
    ELEM_ASERTO_PUNTERO(Tizq);
    ELEM_ASERTO_PUNTERO(Tder);
    // The clipping may change the values and abscissas through their addresses, and all that
    // follows uses the result. False means nothing is left to solve.
    if (!vcel_recorta_carga_repartida(&m1, &x1, &m2, &x2, L, Tizq, Tder)) return;
    double Kt, Kb;
    btors_rigideces(G, J, K, b, &Kt, &Kb);
    // Straight line through both load ends in bar coordinates, which needs x1 < x2: 2 at x = 1 and
    // 6 at x = 3 give c = 2 and constant 0, that is m = 2x.
    const double c = (m2 - m1) / (x2 - x1);
    polinomio_t *p = pol_crea_coefs(1, c, m1 - c * x1);
    const double cero[2] = {0., 0.};
    // Unloaded stretches become segments with a NULL load. With L = 6, a load from 1 to 3 needs
    // three segments, from 0 to 3 two, and from 0 to 6 one. The split torques are zero because a
    // distributed load makes no jump.
    if (x1 > 0. && x2 >= L) {
        const polinomio_t *ms[2] = {NULL, p};
        double xs[1] = {x1};
        torsores_extremos(2, Kt, Kb, L, xs, cero, ms, Tizq, Tder, xc, campo);
    } else if (x1 > 0.) {
        const polinomio_t *ms[3] = {NULL, p, NULL};
        double xs[2] = {x1, x2};
        torsores_extremos(3, Kt, Kb, L, xs, cero, ms, Tizq, Tder, xc, campo);
    } else if (x2 >= L) {
        const polinomio_t *ms[1] = {p};
        torsores_extremos(1, Kt, Kb, L, NULL, NULL, ms, Tizq, Tder, xc, campo);
    } else {
        const polinomio_t *ms[2] = {p, NULL};
        double xs[1] = {x2};
        torsores_extremos(2, Kt, Kb, L, xs, cero, ms, Tizq, Tder, xc, campo);
    }
    libera_pol(&p);
}

static void momento_puntual(double T, double x, double G, double J, double K, double b, double L, double *Tizq,
                           double *Tder, double xc, double *campo)
{
    ELEM_ASERTO_PUNTERO(Tizq);
    ELEM_ASERTO_PUNTERO(Tder);
    if (!vcel_recorta_carga_puntual(T, x, L, Tizq, Tder)) return;
    double Kt, Kb;
    btors_rigideces(G, J, K, b, &Kt, &Kb);
    double xs[1] = {x}, Ts[1] = {T};
    // The moment enters solely as the torque jump at x; neither segment has a distributed torque.
    const polinomio_t *ms[2] = {NULL, NULL};
    torsores_extremos(2, Kt, Kb, L, xs, Ts, ms, Tizq, Tder, xc, campo);
}

void btors_carga_uniforme(double m, double G, double J, double K, double b, double L, double *Tizq, double *Tder)
{
    // A NULL campo skips the field, so the abscissa 0 has no effect.
    carga_uniforme(m, G, J, K, b, L, Tizq, Tder, 0., NULL);
}

void btors_carga_trapecial(double m1, double x1, double m2, double x2, double G, double J, double K, double b,
                           double L, double *Tizq, double *Tder)
{
    carga_trapecial(m1, x1, m2, x2, G, J, K, b, L, Tizq, Tder, 0., NULL);
}

void btors_momento_puntual(double T, double x, double G, double J, double K, double b, double L, double *Tizq,
                           double *Tder)
{
    momento_puntual(T, x, G, J, K, b, L, Tizq, Tder, 0., NULL);
}

void btors_campo_carga_uniforme(double m, double G, double J, double K, double b, double L, double xc,
                                double campo[3])
{
    // Left without a value because carga_uniforme sets both to zero before adding to them.
    double T1, T2;
    carga_uniforme(m, G, J, K, b, L, &T1, &T2, xc, campo);
}

void btors_campo_carga_trapecial(double m1, double x1, double m2, double x2, double G, double J, double K, double b,
                                 double L, double xc, double campo[3])
{
    // Set to zero here because carga_trapecial adds to them without clearing them first.
    double T1 = 0., T2 = 0.;
    carga_trapecial(m1, x1, m2, x2, G, J, K, b, L, &T1, &T2, xc, campo);
}

void btors_campo_momento_puntual(double T, double x, double G, double J, double K, double b, double L, double xc,
                                 double campo[3])
{
    double T1 = 0., T2 = 0.;
    momento_puntual(T, x, G, J, K, b, L, &T1, &T2, xc, campo);
}

void btors_campo_extremos(double G, double J, double K, double b, double L, double g1, double g2, double xc,
                          double campo[3])
{
    double Kt, Kb;
    btors_rigideces(G, J, K, b, &Kt, &Kb);
    btors_solucion_t *o = NULL;
    btors_resuelve_tramo(Kt, Kb, L, g1, g2, NULL, &o);
    // A single segment, so no split abscissas are needed.
    suma_campo(1, Kt, NULL, &o, xc, campo);
    btors_libera_solucion(&o);
}
