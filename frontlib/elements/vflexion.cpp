// vflexion.cpp - bending of a member with shear deformation and semi-rigid
// ends: general solution, stiffness of one plane, end forces of loads.
#define MODULO_FUENTE "vflexion (ELEMENTS)"

#include "vflexion.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "elemaser.h"

// A linear load over an inner stretch gives up to three segments: before, under and after the
// load. The fixed arrays below take their size from this, and the public solvers pass one, two or
// three.
#define MAX_TRAMOS 3

// Frees a polynomial that may be absent.
static void libera_pol(polinomio_t **p)
{
    if (*p != NULL) pol_libera(p);
}

// ---- pieces of a segment's solution

double elem_valor_pol(const polinomio_t *pol, double x) { return pol != NULL ? pol_valor(pol, x) : 0.; }

static double derivada_pol(const polinomio_t *pol, uint16_t orden, double x)
{
    // An absent polynomial counts as zero, here as in elem_valor_pol. Unloaded segments and
    // members without a thermal shape can thus pass NULL through the whole solution with no
    // special case.
    return pol != NULL ? pol_valor_derivada(pol, orden, x) : 0.;
}

// The moment is Kf times the derivative of the rotation o, so it depends on bending alone; w does
// not enter because shear deformation makes o differ from w'.
double vflex_flector(const polinomio_t *o, double Kf, double x) { return Kf * derivada_pol(o, 1, x); }

// The shear is Kc times the gap between the slope w' and the rotation o. With vflex_flector it
// obeys V' = q and M' = -V, the two equations the rest of the module is built on.
double vflex_cortante(const polinomio_t *w, const polinomio_t *o, double Kc, double x)
{
    return Kc * (derivada_pol(w, 1, x) - elem_valor_pol(o, x));
}

// Kf and Kc are divisors in solucion_particular, and Kc also in the rotation terms and in the
// stiffness, so neither may be zero. The upper limits on E and Ac depend on the units in use. Both
// results are written whatever the checks say.
void vflex_rigideces_seccion(double E, double I, double G, double Ac, double *Kf, double *Kc)
{
    ELEM_ASERTO(G > 0.);
    ELEM_ASERTO(E > G);
    ELEM_ASERTO(E < 100000000.);
    ELEM_ASERTO(Ac > 0.);
    ELEM_ASERTO(Ac < 10000.);
    ELEM_ASERTO(I > 0.);
    *Kf = E * I;
    *Kc = G * Ac;
}

// Particular solution of q = a + b.x.
static void solucion_particular(double Kf, double Kc, const polinomio_t *q, const polinomio_t *m,
                                polinomio_t **wp, polinomio_t **op)
{
    *wp = NULL;
    *op = NULL;
    if (m != NULL) {
        ELEM_ASERTO(m == NULL);
        ELEM_ERROR_INTERNO("momento repartido");
    }
    // With no load both results stay NULL, which suma_termino reads as zero and resuelve skips
    // when it builds the segment's polynomials.
    if (q == NULL) return;
    // pol_coef takes the power of x, while pol_crea_coefs below takes the degree and then the
    // coefficients from the highest power down. The result gives V = a.x + b.x^2/2 and M =
    // -a.x^2/2 - b.x^3/6, hence V' = q and M' = -V.
    double a = pol_coef(q, 0);
    double b = pol_grado(q) >= 1 ? pol_coef(q, 1) : 0.;
    // Higher powers are accepted when their coefficient is zero. Otherwise both results stay NULL,
    // because the closed form below holds for a constant and a linear term alone.
    for (uint16_t g = 2; g <= pol_grado(q); g++)
        if (pol_coef(q, g) != 0.) {
            ELEM_ERROR_INTERNO("carga de grado mayor que 1");
            return;
        }
    *wp = pol_crea_coefs(5, -b / (120. * Kf), -a / (24. * Kf), b / (6. * Kc), a / (2. * Kc), 0., 0.);
    *op = pol_crea_coefs(4, -b / (24. * Kf), -a / (6. * Kf), 0., 0., 0.);
}

// The system: rows of 4 coefficients per segment, and the right-hand side,
// held on the stack (at most 12 unknowns): a bar's every load solves one.
#define MAX_INCOGNITAS (4 * MAX_TRAMOS)
typedef struct sistema_t {
    int n;                      // segments
    double Kf, Kc;
    // Column 4t + k belongs to coefficient k of segment t, and only the leading 4n x 4n block is
    // in use. Rows are built by adding terms, so both arrays must start at zero.
    double A[MAX_INCOGNITAS][MAX_INCOGNITAS], B[MAX_INCOGNITAS];
    // Particular solutions of each segment, NULL where it carries no load. resuelve creates them
    // before any row is written, since the rows read them, and frees them once they are added to
    // the result.
    polinomio_t *wp[MAX_TRAMOS], *op[MAX_TRAMOS];
} sistema_t;

// Gauss elimination with row pivoting on the system's 4n unknowns; x gets
// the solution.  A singular system is handed to vmatr_resuelve_sistema,
// which reports it as every solve does; FALSO when there is no solution.
static BOOL resuelve_sistema(sistema_t *s, double *x)
{
    const int n = 4 * s->n;
    // The elimination works on copies because the singular branch needs the original coefficients
    // again to hand them to the general solver.
    double a[MAX_INCOGNITAS][MAX_INCOGNITAS], b[MAX_INCOGNITAS];
    for (int i = 0; i < n; i++) {
        memcpy(a[i], s->A[i], (size_t)n * sizeof(double));
        b[i] = s->B[i];
    }
    // Step k brings the largest entry of column k, from row k down, to the diagonal. The rows mix
    // displacements, rotations, moments and shears, so their sizes differ widely and some diagonal
    // entries are zero; without the exchange the division below could fail.
    for (int k = 0; k < n; k++) {
        int fp = k;
        double maximo = 0.;
        for (int i = k; i < n; i++)
            if (fabs(a[i][k]) > maximo) {
                maximo = fabs(a[i][k]);
                fp = i;
            }
        // Written as a negation so that a column of NaN also lands here: a comparison with NaN is
        // false and leaves maximo at 0. The test is for an exact zero, so a nearly singular system
        // is still solved by elimination.
        if (!(maximo > 0.)) {
            // singular: the general solver's report and answer
            vmatr_matriz_t *A = vmatr_crea_matriz((uint16_t)n, (uint16_t)n), *B = vmatr_crea_matriz((uint16_t)n, 1);
            for (int i = 0; i < n; i++) {
                for (int j = 0; j < n; j++) vmatr_set_coef_matriz(A, (uint16_t)i, (uint16_t)j, s->A[i][j]);
                vmatr_set_coef_matriz(B, (uint16_t)i, 0, s->B[i]);
            }
            vmatr_matriz_t *c = vmatr_resuelve_sistema(A, B);
            for (int i = 0; i < n; i++) x[i] = c != NULL ? vmatr_get_coef_matriz(c, (uint16_t)i, 0) : 0.;
            vmatr_libera_matriz(c);
            vmatr_libera_matriz(A);
            vmatr_libera_matriz(B);
            return c != NULL;
        }
        if (fp != k) {
            // Columns before k are left alone: they are already eliminated and nothing reads them
            // again. For the same reason the update below starts at k + 1 and never stores the
            // zeros under the pivot.
            for (int j = k; j < n; j++) std::swap(a[k][j], a[fp][j]);
            std::swap(b[k], b[fp]);
        }
        const double inverso = 1. / a[k][k];
        for (int i = k + 1; i < n; i++) {
            const double f = a[i][k] * inverso;
            if (f == 0.) continue;
            for (int j = k + 1; j < n; j++) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    // Back substitution from the last unknown up; each x[i] needs those after it, which are
    // already known.
    for (int i = n - 1; i >= 0; i--) {
        double v = b[i];
        for (int j = i + 1; j < n; j++) v -= a[i][j] * x[j];
        x[i] = v / a[i][i];
    }
    return CIERTO;
}

enum { C_W, C_O, C_M, C_V };

// Adds factor x (quantity of segment s at x) to row f; its particular part
// goes to the right-hand side.
static void suma_termino(sistema_t *s, int f, int tramo, int cual, double x, double factor)
{
    // c holds what each of the segment's four unknowns contributes to the chosen quantity at x,
    // and p what its load contributes. The unknowns are the coefficients of w = c0.x^3 + c1.x^2 +
    // c2.x + c3.
    double c[4] = {0, 0, 0, 0};
    double p = 0.;
    const double Kf = s->Kf, Kc = s->Kc;
    switch (cual) {
    case C_W:
        c[0] = x * x * x; c[1] = x * x; c[2] = x; c[3] = 1.;
        p = elem_valor_pol(s->wp[tramo], x);
        break;
    case C_O:
        // The rotation is w' - V/Kc. With V = -6.Kf.c0 this gives 3.c0.x^2 + 2.c1.x + c2 +
        // 6.c0.Kf/Kc; the last part is the shear deformation, and resuelve must use the same
        // expression when it builds o.
        c[0] = 3. * x * x + 6. * Kf / Kc; c[1] = 2. * x; c[2] = 1.;
        p = elem_valor_pol(s->op[tramo], x);
        break;
    case C_M:
        c[0] = 6. * Kf * x; c[1] = 2. * Kf;
        p = Kf * derivada_pol(s->op[tramo], 1, x);
        break;
    default:
        // The shear of the unloaded solution does not depend on x, as V = -Kf.o'' = -6.Kf.c0; any
        // variation along the segment comes from the particular part.
        c[0] = -6. * Kf;
        p = Kc * (derivada_pol(s->wp[tramo], 1, x) - elem_valor_pol(s->op[tramo], x));
        break;
    }
    // Both sides are added to, so several calls can build one equation, such as the difference
    // between two segments. The particular part is a known number and changes sign on its way to
    // the right-hand side.
    for (int k = 0; k < 4; k++) s->A[f][4 * tramo + k] += factor * c[k];
    s->B[f] -= factor * p;
}

static void suma_rhs(sistema_t *s, int f, double valor) { s->B[f] += valor; }

// w(x) + wt(x) = v
static void fila_desplazamiento(sistema_t *s, int f, int tramo, double x, double v, const polinomio_t *wt)
{
    suma_termino(s, f, tramo, C_W, x, 1.);
    // v is the total displacement of the end, so the free shape wt is taken off and the polynomial
    // w carries the remainder, the part that causes forces.
    suma_rhs(s, f, v - elem_valor_pol(wt, x));
}

// signo_m -1 at the start, +1 at the end.
static void fila_giro(sistema_t *s, int f, int tramo, double x, double k, double Km, double giro,
                      const polinomio_t *ot, double signo_m)
{
    // The row reads signo_m.(1 - k).M + k.Km.(o + ot - giro) = 0. With k = 0 it leaves M = 0, a
    // pinned end; with k = 1 it imposes the rotation. In between the end acts as a spring of
    // stiffness Km.k/(1 - k): k = 0.5 gives Km and k = 0.75 gives 3.Km. Km also puts both terms in
    // units of moment.
    if (k < 1.) suma_termino(s, f, tramo, C_M, x, signo_m * (1. - k));
    if (k > 0.) {
        suma_termino(s, f, tramo, C_O, x, k * Km);
        suma_rhs(s, f, k * Km * (giro - elem_valor_pol(ot, x)));
    }
}

// Continuity, continuity, shear jump, moment jump at x between segments t and t+1.
static void filas_union(sistema_t *s, int f, int t, double x, double Fext, double Mext)
{
    // Every segment's polynomials use x measured from the start of the member, not from the split
    // point, so both sides are evaluated at the same x.
    suma_termino(s, f, t, C_W, x, 1.);
    suma_termino(s, f, t + 1, C_W, x, -1.);
    suma_termino(s, f + 1, t, C_O, x, 1.);
    suma_termino(s, f + 1, t + 1, C_O, x, -1.);
    suma_termino(s, f + 2, t, C_V, x, 1.);
    suma_termino(s, f + 2, t + 1, C_V, x, -1.);
    // The row is V(t) - V(t+1) = -Fext, so the shear after the point is the one before plus Fext:
    // -6 before a load of 10 becomes 4. The moment row below works the same way with Mext.
    suma_rhs(s, f + 2, -Fext);
    suma_termino(s, f + 3, t, C_M, x, 1.);
    suma_termino(s, f + 3, t + 1, C_M, x, -1.);
    suma_rhs(s, f + 3, -Mext);
}

// Largest magnitude of the two values, with a floor. It scales the relative tolerances of
// comprueba, which would shrink to nothing where both values are close to zero.
static double max_abs(double a, double b, double minimo)
{
    double m = fabs(a) > fabs(b) ? fabs(a) : fabs(b);
    return m > minimo ? m : minimo;
}

// The checks of a test run: equations along each segment, end conditions,
// split points.
static void comprueba(int n, double k1, double k2, double Kf, double Kc, double Km, double L, double w1,
                      double o1, double w2, double o2, const double *xs, const double *Fext, const double *Mext,
                      const polinomio_t *const *q, const polinomio_t *wt, const polinomio_t *ot,
                      polinomio_t *const *w, polinomio_t *const *o)
{
    for (int t = 0; t < n; t++) {
        // xs is not read when n is 1, which is why the one-segment callers can pass NULL for the
        // split data.
        double xa = t == 0 ? 0. : xs[t - 1];
        double xb = t == n - 1 ? L : xs[t];
        // Eleven points per segment, both ends included. Nothing here changes the solution; a
        // mismatch is just reported.
        for (int i = 0; i <= 10; i++) {
            double x = xa + (xb - xa) * i / 10.;
            double qx = elem_valor_pol(q[t], x);
            double d2w = derivada_pol(w[t], 2, x), d1o = derivada_pol(o[t], 1, x);
            // Under load the shear equation is compared as Kc.(w'' - o') against q. Without load
            // it reduces to w'' = o', and the two are compared directly, because multiplying a
            // tiny rounding difference by a large Kc would make it look like an error.
            if (fabs(qx) >= 1e-7) {
                double v1 = Kc * (d2w - d1o), v2 = qx;
                double vmax = max_abs(v1, v2, 0.001);
                ELEM_ASERTO_TEXTO(fabs(v1 - v2) < .01 * vmax, "fabs(v1 - v2) < .01 * vmax");
            } else {
                double vmax = max_abs(d2w, d1o, 0.001);
                ELEM_ASERTO_TEXTO(fabs(d2w - d1o) < .01 * vmax, "fabs(v1 - v2) < .01 * vmax");
            }
            double m1 = Kf * derivada_pol(o[t], 2, x), m2 = -vflex_cortante(w[t], o[t], Kc, x);
            double mmax = max_abs(m1, m2, 0.001);
            // Large rotations get a wider relative tolerance, 5% in place of 1%.
            if (fabs(elem_valor_pol(o[t], x)) >= 10.)
                ELEM_ASERTO_TEXTO(fabs(m1 - m2) < .05 * mmax, "fabs(m1 - m2) < .05 * mmax");
            else
                ELEM_ASERTO_TEXTO(fabs(m1 - m2) < .01 * mmax, "fabs(m1 - m2) < .01 * mmax");
        }
    }
    const double extremos[2][2] = {{0., w1}, {L, w2}};
    for (int e = 0; e < 2; e++) {
        int t = e == 0 ? 0 : n - 1;
        double valor = extremos[e][1];
        double calculado = elem_valor_pol(w[t], extremos[e][0]) + elem_valor_pol(wt, extremos[e][0]);
        // One per cent of the smaller magnitude, but not below 0.00001, so that a prescribed zero
        // displacement can still pass with rounding.
        double tol = 0.01 * (fabs(valor) < fabs(calculado) ? fabs(valor) : fabs(calculado));
        ELEM_ASERTO_TEXTO(fabs(valor - calculado) < (tol > .00001 ? tol : .00001),
                          "fabs(valor - valor_calculado) < MAX(tol, .00001)");
        double k = e == 0 ? k1 : k2;
        double x = extremos[e][0];
        double factor = e == 0 ? -1. : 1.;
        double giro = elem_valor_pol(o[t], x) + elem_valor_pol(ot, x);
        double valor_giro = e == 0 ? o1 : o2;
        // This is the left side of the equation set by fila_giro, computed afresh from the
        // finished polynomials; it should be close to zero for any k from 0 to 1.
        double resto = factor * (1. - k) * vflex_flector(o[t], Kf, x) + k * Km * (giro - valor_giro);
        ELEM_ASERTO_TEXTO(fabs(resto) < .00001,
                          "fabs((1. - k) * valor_flector - factor * k * Km * (giro - valor_giro)) < .00001");
    }
    for (int t = 0; t + 1 < n; t++) {
        double x = xs[t];
        ELEM_ASERTO_TEXTO(fabs(elem_valor_pol(w[t], x) - elem_valor_pol(w[t + 1], x)) < .00001,
                          "fabs(dx1 - dx2) < .00001");
        ELEM_ASERTO_TEXTO(fabs(elem_valor_pol(o[t], x) - elem_valor_pol(o[t + 1], x)) < .00001,
                          "fabs(gx1 - gx2) < .00001");
        ELEM_ASERTO_TEXTO(fabs(vflex_cortante(w[t], o[t], Kc, x) + Fext[t] -
                               vflex_cortante(w[t + 1], o[t + 1], Kc, x)) < .00001,
                          "fabs(qx1 + Fext - qx2) < .00001");
        ELEM_ASERTO_TEXTO(fabs(vflex_flector(o[t + 1], Kf, x) - Mext[t] - vflex_flector(o[t], Kf, x)) < .00001,
                          "fabs(mx2 - Mext - mx1) < .00001");
    }
}

// Solves n = 1..3 segments split at xs with point actions Fext, Mext.
static void resuelve(int n, double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                     double w2, double o2, const double *xs, const double *Fext, const double *Mext,
                     const polinomio_t *const *q, const polinomio_t *const *m, const polinomio_t *wt,
                     const polinomio_t *ot, polinomio_t **w, polinomio_t **o)
{
    // For partly fixed ends this call solves a member of its own with k = 1 at both ends. That
    // inner solve comes back here and gets 1 at once, so the recursion stops after one level.
    double Km = vflex_rigidez_giro_extremo(k1, k2, Kf, Kc, L);
    ELEM_ASERTO(Km > 0.);
    sistema_t s;
    // Rows are accumulated and particular solutions may be absent, so the system has to start with
    // zero coefficients and null pointers.
    memset(&s, 0, sizeof s);
    s.n = n;
    s.Kf = Kf;
    s.Kc = Kc;
    for (int t = 0; t < n; t++) solucion_particular(Kf, Kc, q[t], m[t], &s.wp[t], &s.op[t]);

    // The rows add up to the 4n unknowns: one displacement at each end, four per split point and
    // one rotation condition at each end. For three segments that is 2 + 8 + 2 = 12, the size of
    // the stack arrays.
    int f = 0;
    fila_desplazamiento(&s, f++, 0, 0., w1, wt);
    if (n == 1) {
        fila_desplazamiento(&s, f++, 0, L, w2, wt);
    } else {
        for (int t = 0; t + 1 < n; t++, f += 4) filas_union(&s, f, t, xs[t], Fext[t], Mext[t]);
        fila_desplazamiento(&s, f++, n - 1, L, w2, wt);
    }
    fila_giro(&s, f++, 0, 0., k1, Km, o1, ot, -1.);
    fila_giro(&s, f++, n - 1, L, k2, Km, o2, ot, 1.);

    double x[MAX_INCOGNITAS] = {};
    const BOOL resuelto = resuelve_sistema(&s, x);
    for (int t = 0; t < n; t++) {
        // Without a solution the coefficients stay zero and only the particular part is returned.
        // The polynomials are created all the same, so callers can read and free them without a
        // further test.
        double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
        if (resuelto) {
            c0 = x[4 * t];
            c1 = x[4 * t + 1];
            c2 = x[4 * t + 2];
            c3 = x[4 * t + 3];
        }
        w[t] = pol_crea_coefs(3, c0, c1, c2, c3);
        // o is derived from the same unknowns as w and must match the rotation terms of
        // suma_termino; c0 enters twice, as 3.c0.x^2 and as the constant shear part 6.c0.Kf/Kc.
        o[t] = pol_crea_coefs(2, 3. * c0, 2. * c1, c2 + 6. * c0 * Kf / Kc);
        if (s.wp[t] != NULL) pol_suma(w[t], s.wp[t], 1.);
        if (s.op[t] != NULL) pol_suma(o[t], s.op[t], 1.);
        libera_pol(&s.wp[t]);
        libera_pol(&s.op[t]);
    }
    if (elem_en_prueba()) comprueba(n, k1, k2, Kf, Kc, Km, L, w1, o1, w2, o2, xs, Fext, Mext, q, wt, ot, w, o);
}

// Both polynomials are new and pass to the caller, who frees them. With either output pointer null
// it returns before creating anything.
void vflex_resuelve_tramo(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                          double w2, double o2, const polinomio_t *q, const polinomio_t *m,
                          const polinomio_t *wt, const polinomio_t *ot, polinomio_t **w, polinomio_t **o)
{
    ELEM_ASERTO_PUNTERO(w);
    ELEM_ASERTO_PUNTERO(o);
    if (w == NULL || o == NULL) return;
    const polinomio_t *qs[1] = {q}, *ms[1] = {m};
    polinomio_t *ws[1], *os[1];
    resuelve(1, k1, k2, Kf, Kc, L, w1, o1, w2, o2, NULL, NULL, NULL, qs, ms, wt, ot, ws, os);
    *w = ws[0];
    *o = os[0];
}

// q1 applies before x and q2 after it, both written in the coordinate of the whole member. The
// split must lie strictly inside: at x = 0 or x = L a segment would have no length.
void vflex_resuelve_dos_tramos(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                               double w2, double o2, double x, double Fext, double Mext,
                               const polinomio_t *q1, const polinomio_t *m1, const polinomio_t *q2,
                               const polinomio_t *m2, const polinomio_t *wt, const polinomio_t *ot,
                               polinomio_t **wa, polinomio_t **oa, polinomio_t **wb, polinomio_t **ob)
{
    ELEM_ASERTO(x > 0.);
    ELEM_ASERTO(x < L);
    const polinomio_t *qs[2] = {q1, q2}, *ms[2] = {m1, m2};
    double xs[1] = {x}, F[1] = {Fext}, M[1] = {Mext};
    polinomio_t *ws[2], *os[2];
    resuelve(2, k1, k2, Kf, Kc, L, w1, o1, w2, o2, xs, F, M, qs, ms, wt, ot, ws, os);
    *wa = ws[0];
    *oa = os[0];
    *wb = ws[1];
    *ob = os[1];
}

// The split points must be in order and strictly inside the member, so that all three segments
// have length. The six polynomials returned belong to the caller.
void vflex_resuelve_tres_tramos(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                                double w2, double o2, double x1, double Fext1, double Mext1, double x2,
                                double Fext2, double Mext2, const polinomio_t *q1, const polinomio_t *m1,
                                const polinomio_t *q2, const polinomio_t *m2, const polinomio_t *q3,
                                const polinomio_t *m3, const polinomio_t *wt, const polinomio_t *ot,
                                polinomio_t **wa, polinomio_t **oa, polinomio_t **wb, polinomio_t **ob,
                                polinomio_t **wc, polinomio_t **oc)
{
    ELEM_ASERTO(x1 > 0.);
    ELEM_ASERTO(x1 < x2);
    ELEM_ASERTO(x2 < L);
    const polinomio_t *qs[3] = {q1, q2, q3}, *ms[3] = {m1, m2, m3};
    double xs[2] = {x1, x2}, F[2] = {Fext1, Fext2}, M[2] = {Mext1, Mext2};
    polinomio_t *ws[3], *os[3];
    resuelve(3, k1, k2, Kf, Kc, L, w1, o1, w2, o2, xs, F, M, qs, ms, wt, ot, ws, os);
    *wa = ws[0];
    *oa = os[0];
    *wb = ws[1];
    *ob = os[1];
    *wc = ws[2];
    *oc = os[2];
}

double vflex_rigidez_giro_extremo(double k1, double k2, double Kf, double Kc, double L)
{
    const BOOL cero1 = k1 < 0.00001, cero2 = k2 < 0.00001;
    const BOOL uno1 = k1 > 0.9999, uno2 = k2 > 0.9999;
    // With each end fully pinned or fully fixed, fila_giro writes a single term per end and Km
    // only scales the row, so any positive value serves and the extra solve is saved.
    if ((cero1 && cero2) || (uno1 && uno2) || (cero1 && uno2) || (uno1 && cero2)) return 1.;
    polinomio_t *w = NULL, *o = NULL;
    // Unit rotation at the start with the far end held: the moment there is Kf.(4 + phi)/(L.(1 +
    // phi)), with phi as in rigidez_biempotrada, or 4.Kf/L when shear deformation is negligible.
    // The absolute value drops the sign of the moment at the start.
    vflex_resuelve_tramo(1., 1., Kf, Kc, L, 0., 1., 0., 0., NULL, NULL, NULL, NULL, &w, &o);
    double Km = fabs(vflex_flector(o, Kf, 0.));
    libera_pol(&w);
    libera_pol(&o);
    return Km;
}

// ---- stiffness of one plane

static void rigidez_biempotrada(double Kf, double Kc, double L, uint16_t d1, uint16_t g1, uint16_t d2,
                                uint16_t g2, vmatr_msim_t *m)
{
    // phi weighs shear against bending flexibility; as Kc grows it tends to 0 and the terms become
    // the usual 12, 6, 4 and 2 ones. With Kf = 1000, Kc = 12000 and L = 1, phi = 1 and D = 2, so a
    // = 6000, b = 3000, the rotation diagonal is 2500 and the cross term 500; 2500 + 500 = b.L, as
    // equilibrium asks.
    const double phi = 12. * Kf / (Kc * L * L);
    const double D = 1. + phi;
    const double a = 12. * Kf / (L * L * L * D), b = 6. * Kf / (L * L * D);
    vmatr_set_coef_msim(m, d1, d1, a);
    vmatr_set_coef_msim(m, d2, d2, a);
    vmatr_set_coef_msim(m, d1, d2, -a);
    vmatr_set_coef_msim(m, d1, g1, b);
    vmatr_set_coef_msim(m, d1, g2, b);
    vmatr_set_coef_msim(m, g1, d2, -b);
    vmatr_set_coef_msim(m, d2, g2, -b);
    vmatr_set_coef_msim(m, g1, g1, Kf * (4. + phi) / (L * D));
    vmatr_set_coef_msim(m, g2, g2, Kf * (4. + phi) / (L * D));
    vmatr_set_coef_msim(m, g1, g2, Kf * (2. - phi) / (L * D));
}

static void rigidez_semirrigida(double k1, double k2, double Kf, double Kc, double L, uint16_t d1, uint16_t g1,
                                uint16_t d2, uint16_t g2, vmatr_msim_t *m)
{
    const uint16_t ind[4] = {d1, g1, d2, g2};
    // Each pass moves one end value by 1 and holds the others at 0; the end forces that result are
    // one column of the matrix. With k1 = 0 the rotation g1 does not enter the equations, so its
    // column comes out as zeros.
    for (int j = 0; j < 4; j++) {
        double u[4] = {0, 0, 0, 0};
        u[j] = 1.;
        polinomio_t *w = NULL, *o = NULL;
        vflex_resuelve_tramo(k1, k2, Kf, Kc, L, u[0], u[1], u[2], u[3], NULL, NULL, NULL, NULL, &w, &o);
        // Forces at the start take the opposite sign of the internal shear and moment, those at
        // the end the same sign, which turns internal values into forces acting on the nodes.
        const double fuerzas[4] = {-vflex_cortante(w, o, Kc, 0.), -vflex_flector(o, Kf, 0.),
                                   vflex_cortante(w, o, Kc, L), vflex_flector(o, Kf, L)};
        // The matrix is symmetric, so starting at i = j stores each pair once; j = 1, for example,
        // writes (g1, g1), (g1, d2) and (g1, g2).
        for (int i = j; i < 4; i++) vmatr_set_coef_msim(m, ind[j], ind[i], fuerzas[i]);
        libera_pol(&w);
        libera_pol(&o);
    }
}

void vflex_matriz_rigidez(uint16_t signo, double k1, double k2, double E, double I, double G, double Ac,
                          double L, uint16_t indDesp1, uint16_t indGiro1, uint16_t indDesp2,
                          uint16_t indGiro2, vmatr_msim_t *matriz)
{
    ELEM_ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ELEM_ASERTO(k1 >= 0. && k1 <= 1.);
    ELEM_ASERTO(k2 >= 0. && k2 <= 1.);
    double Kf, Kc;
    vflex_rigideces_seccion(E, I, G, Ac, &Kf, &Kc);
    // A very short member is given a length of 0.001, since the stiffness divides by powers of L.
    // The negated comparison also catches NaN.
    if (!(L >= 0.001)) L = 0.001;
    // Ends within 0.0001 of full fixity use the closed form, which avoids four solutions of the
    // system; any other pair goes through the general solution.
    if (fabs(k1 - 1.) >= 0.0001 || fabs(k2 - 1.) >= 0.0001)
        rigidez_semirrigida(k1, k2, Kf, Kc, L, indDesp1, indGiro1, indDesp2, indGiro2, matriz);
    else
        rigidez_biempotrada(Kf, Kc, L, indDesp1, indGiro1, indDesp2, indGiro2, matriz);
    // In a test run the closed form and the general solution are compared for full fixity, in
    // local 4 x 4 matrices, so the caller's matrix is not touched.
    if (elem_en_prueba()) {
        vmatr_msim_t *m1 = vmatr_crea_msim(4), *m2 = vmatr_crea_msim(4);
        rigidez_biempotrada(Kf, Kc, L, 0, 1, 2, 3, m1);
        rigidez_semirrigida(1., 1., Kf, Kc, L, 0, 1, 2, 3, m2);
        ELEM_ASERTO_TEXTO(vmatr_matrices_simetricas_iguales(m1, m2, .0001) == CIERTO,
                          "vmatr_matrices_simetricas_iguales(m1, m2, .0001) == CIERTO");
        vmatr_libera_msim(m1);
        vmatr_libera_msim(m2);
    }
    // The opposite rotation sign changes the four terms that couple a displacement with a
    // rotation. Terms between two displacements or two rotations keep theirs. It must come after
    // the coefficients are set, because it multiplies what is stored.
    if (signo == 1) {
        vmatr_multiplica_coef_msim(matriz, indDesp1, indGiro1, -1.);
        vmatr_multiplica_coef_msim(matriz, indDesp1, indGiro2, -1.);
        vmatr_multiplica_coef_msim(matriz, indGiro1, indDesp2, -1.);
        vmatr_multiplica_coef_msim(matriz, indDesp2, indGiro2, -1.);
    }
}

// ---- end forces

void elem_fuerzas_extremos(int signo, double Kf, double Kc, double L, const void *w_primero,
                           const void *o_primero, const void *w_ultimo, const void *o_ultimo,
                           elem_cortante_t cortante, elem_flector_t flector, double *Fizq, double *Mizq,
                           double *Fder, double *Mder)
{
    *Fizq -= cortante(w_primero, o_primero, Kc, 0.);
    *Fder += cortante(w_ultimo, o_ultimo, Kc, L);
    // signo changes the moments and leaves the shears as they are. All four results are added to,
    // so parts that clipping has already given to the nodes are kept. For signo 0, q = 12 on a
    // fully fixed L = 2 gives 12 and 12 in force, and moments 4 and -4.
    if (signo != 0) {
        *Mizq += flector(o_primero, Kf, 0.);
        *Mder -= flector(o_ultimo, Kf, L);
    } else {
        *Mizq -= flector(o_primero, Kf, 0.);
        *Mder += flector(o_ultimo, Kf, L);
    }
}

// Adapters that let elem_fuerzas_extremos, which handles solutions as untyped pointers, read
// polynomials. They must be passed together with polynomial arguments, as the casts are not
// checked.
static double cortante_pol(const void *w, const void *o, double Kc, double x)
{
    return vflex_cortante((const polinomio_t *)w, (const polinomio_t *)o, Kc, x);
}

static double flector_pol(const void *o, double Kf, double x) { return vflex_flector((const polinomio_t *)o, Kf, x); }

// The solution step: n segments with all end values 0; adds the end forces.
static void fuerzas_extremos(int n, uint16_t signo, double k1, double k2, double E, double I, double G,
                             double Ac, double L, const double *xs, const double *Fext, const double *Mext,
                             const polinomio_t *const *q, const polinomio_t *wt, const polinomio_t *ot,
                             double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    double Kf, Kc;
    vflex_rigideces_seccion(E, I, G, Ac, &Kf, &Kc);
    // The load cases of this module have no distributed moment, so all segments get NULL for it.
    const polinomio_t *ms[MAX_TRAMOS] = {NULL, NULL, NULL};
    polinomio_t *w[MAX_TRAMOS] = {NULL, NULL, NULL}, *o[MAX_TRAMOS] = {NULL, NULL, NULL};
    resuelve(n, k1, k2, Kf, Kc, L, 0., 0., 0., 0., xs, Fext, Mext, q, ms, wt, ot, w, o);
    // The start forces come from the first segment and the end forces from the last; inner
    // segments matter only through the system that was solved.
    elem_fuerzas_extremos(signo, Kf, Kc, L, w[0], o[0], w[n - 1], o[n - 1], cortante_pol, flector_pol, Fizq, Mizq,
                          Fder, Mder);
    for (int t = 0; t < n; t++) {
        libera_pol(&w[t]);
        libera_pol(&o[t]);
    }
}

void vflex_fuerzas_extremos_un_tramo(uint16_t signo, double k1, double k2, double E, double I, double G, double Ac,
                                     double L, const polinomio_t *q, const polinomio_t *wt, const polinomio_t *ot,
                                     double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    const polinomio_t *qs[1] = {q};
    fuerzas_extremos(1, signo, k1, k2, E, I, G, Ac, L, NULL, NULL, NULL, qs, wt, ot, Fizq, Mizq, Fder, Mder);
}

void vflex_fuerzas_extremos_dos_tramos(uint16_t signo, double k1, double k2, double E, double I, double G,
                                       double Ac, double L, const polinomio_t *q1, const polinomio_t *q2, double x,
                                       double Fext, double Mext, const polinomio_t *wt, const polinomio_t *ot,
                                       double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    const polinomio_t *qs[2] = {q1, q2};
    const double xs[1] = {x}, F[1] = {Fext}, M[1] = {Mext};
    fuerzas_extremos(2, signo, k1, k2, E, I, G, Ac, L, xs, F, M, qs, wt, ot, Fizq, Mizq, Fder, Mder);
}

void vflex_fuerzas_extremos_tres_tramos(uint16_t signo, double k1, double k2, double E, double I, double G,
                                        double Ac, double L, const polinomio_t *q1, const polinomio_t *q2,
                                        const polinomio_t *q3, double x1, double Fext1, double Mext1, double x2,
                                        double Fext2, double Mext2, const polinomio_t *wt, const polinomio_t *ot,
                                        double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    const polinomio_t *qs[3] = {q1, q2, q3};
    const double xs[2] = {x1, x2}, F[2] = {Fext1, Fext2}, M[2] = {Mext1, Mext2};
    fuerzas_extremos(3, signo, k1, k2, E, I, G, Ac, L, xs, F, M, qs, wt, ot, Fizq, Mizq, Fder, Mder);
}

static void pon_cero(double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    ELEM_ASERTO_PUNTERO(Fizq);
    ELEM_ASERTO_PUNTERO(Mizq);
    ELEM_ASERTO_PUNTERO(Fder);
    ELEM_ASERTO_PUNTERO(Mder);
    *Fizq = *Mizq = *Fder = *Mder = 0.;
}

// Scales the fixity of both ends: a coefficient of 0.2 turns k = 1 into 0.8, and 1 makes the ends
// pinned. The load functions apply it to their own copies of k1 and k2, and only when there is
// something to solve.
void vflex_reduce_empotramiento(double *k1, double *k2, double coef_redistribucion)
{
    ELEM_ASERTO(*k1 >= 0. && *k1 <= 1.);
    ELEM_ASERTO(*k2 >= 0. && *k2 <= 1.);
    ELEM_ASERTO(coef_redistribucion >= 0. && coef_redistribucion <= 1.);
    *k1 *= 1. - coef_redistribucion;
    *k2 *= 1. - coef_redistribucion;
}

BOOL vflex_carga_significativa(double q1, double l1, double q2, double l2)
{
    // Each end value is tested by its magnitude times the length, not by the resultant. A load
    // from -5 to 5 adds up to zero but still bends the member, and must count. The absolute value
    // also makes the order of l1 and l2 irrelevant.
    return (fabs(q1 * (l2 - l1)) > 0.00001 || fabs(q2 * (l2 - l1)) > 0.00001) ? CIERTO : FALSO;
}

void vflex_reacciones_isostaticas_trapecio(double q1, double l1, double q2, double l2, double L, double *Fizq,
                                           double *Fder)
{
    ELEM_ASERTO(L > 0.);
    if (!(L > 0.)) return;
    const double d = l2 - l1;
    // R is the moment of the load about x = 0 divided by L, the share of the far node in a simply
    // supported member. For a load rising from 0 at 0 to 6 at 3 with L = 6, the resultant is 9 at
    // x = 2, so R = 18/6 = 3 goes to Fder and 6 to Fizq.
    const double R = (q1 * d * (l1 + l2) / 2. + d * (q2 - q1) * (l1 + 2. * l2) / 6.) / L;
    *Fder += R;
    *Fizq += d * (q1 + q2) / 2. - R;
}

// Lever rule: P = 10 at x = 2 on L = 8 adds 2.5 to Fder and 7.5 to Fizq. No moments result, which
// is why it serves for negligible loads.
void vflex_reacciones_isostaticas_puntual(double P, double x, double L, double *Fizq, double *Fder)
{
    *Fder += P * x / L;
    *Fizq += P - P * x / L;
}

void vflex_comprueba_equilibrio(double valor, double valor_calculado)
{
    // The tolerance is 1% of the smaller magnitude, at least 0.00001: 100 against 100.5 passes
    // with a tolerance of 1. The result is reported, not corrected.
    double tol = 0.01 * (fabs(valor) < fabs(valor_calculado) ? fabs(valor) : fabs(valor_calculado));
    ELEM_ASERTO_TEXTO(fabs(valor - valor_calculado) < (tol > .00001 ? tol : .00001),
                      "fabs(valor - valor_calculado) < MAX(tol, .00001)");
}

// Meant for moments found by clipping, which follow the convention of signo 0. Moments from the
// solution already carry signo, so the change has to be made before those are added.
void vflex_cambia_signo_momentos(uint16_t signo, double *Mizq, double *Mder)
{
    if (signo == 1) {
        *Mizq = -*Mizq;
        *Mder = -*Mder;
    }
}

// A rectangle q over a..b, a triangle rising 0 -> h over a..b, falling h -> 0:
// resultant and its moment about the node at `nudo` (resultant x signed distance).
static void rectangulo(double q, double a, double b, double nudo, double *F, double *M)
{
    ELEM_ASERTO_TEXTO(a < b || a == b, "l1 < l2");
    double R = (b - a) * q;
    *F += R;
    *M += R * ((a + b) / 2. - nudo);
}

static void triangulo_creciente(double h, double a, double b, double nudo, double *F, double *M)
{
    // The centroid of a rising triangle lies two thirds of the way to b; in the falling one below
    // it lies one third of the way. h may be negative, which turns a rectangle plus a triangle
    // into any linear load.
    double R = (b - a) * h / 2.;
    *F += R;
    *M += R * ((a + 2. * b) / 3. - nudo);
}

static void triangulo_decreciente(double h, double a, double b, double nudo, double *F, double *M)
{
    double R = (b - a) * h / 2.;
    *F += R;
    *M += R * ((2. * a + b) / 3. - nudo);
}

BOOL vflex_recorta_carga_repartida(double *q1, double *l1, double *q2, double *l2, double L, double *Fizq,
                                   double *Mizq, double *Fder, double *Mder)
{
    ELEM_ASERTO_PUNTERO(q1);
    ELEM_ASERTO_PUNTERO(q2);
    ELEM_ASERTO_PUNTERO(l1);
    ELEM_ASERTO_PUNTERO(l2);
    // Shares are gathered here and stored at the end, so the outputs are overwritten, not added
    // to. Callers add the solved part afterwards.
    double fi = 0., mi = 0., fd = 0., md = 0.;
    BOOL procesa = FALSO;
    // A negligible load skips the solution and is shared as on a simply supported member, without
    // moments, so the total force is still kept.
    if (!vflex_carga_significativa(*q1, *l1, *q2, *l2)) {
        vflex_reacciones_isostaticas_trapecio(*q1, *l1, *q2, *l2, L, &fi, &fd);
    } else {
        // The limits and their values are exchanged together, so the load stays the same line; all
        // that follows relies on l1 < l2.
        if (*l1 > *l2) {
            double t = *l1; *l1 = *l2; *l2 = t;
            t = *q1; *q1 = *q2; *q2 = t;
        }
        // A load wholly before the start goes to the start node, with its moment about that node,
        // as if on a rigid arm. The next case does the same at the other end.
        if (*l2 <= 0.) {
            ELEM_ASERTO(*l2 <= 0.);
            rectangulo(*q1, *l1, *l2, 0., &fi, &mi);
            triangulo_creciente(*q2 - *q1, *l1, *l2, 0., &fi, &mi);
        } else if (*l1 >= L) {
            ELEM_ASERTO(*l1 >= 0.);
            rectangulo(*q2, *l1, *l2, L, &fd, &md);
            triangulo_decreciente(*q1 - *q2, *l1, *l2, L, &fd, &md);
        } else {
            ELEM_ASERTO(*l2 > *l1);
            // The load's slope and its values extrapolated to both ends of the member. They are
            // taken before the limits change below, and remain valid because clipping moves along
            // the same line.
            const double s = (*q2 - *q1) / (*l2 - *l1);
            const double q0 = *q1 - s * *l1;
            const double qL = s * (L - *l2) + *q2;
            // Example: 2 at -1 to 8 at 2 has s = 2 and q0 = 4. The rectangle gives 2 with moment
            // -1, the triangle 1 with moment -1/3; the node receives 3 and the member keeps 4 at 0
            // to 8 at 2, which is 12 of the total 15.
            if (*l1 < 0.) {
                rectangulo(*q1, *l1, 0., 0., &fi, &mi);
                triangulo_creciente(-s * *l1, *l1, 0., 0., &fi, &mi);
                *l1 = 0.;
                *q1 = q0;
            }
            // Mirror of the previous step: height q2 over the overhang plus a falling triangle of
            // height qL - q2, with moments about the node at L.
            if (*l2 > L) {
                rectangulo(*q2, L, *l2, L, &fd, &md);
                triangulo_decreciente(s * (L - *l2), L, *l2, L, &fd, &md);
                *l2 = L;
                *q2 = qL;
            }
            // Clipping may leave a negligible part on the member; it is shared without solving and
            // added to what the overhangs gave.
            if (!vflex_carga_significativa(*q1, *l1, *q2, *l2)) {
                vflex_reacciones_isostaticas_trapecio(*q1, *l1, *q2, *l2, L, &fi, &fd);
            } else {
                // A load starting within 0.5% of the start is stretched to x = 0 to avoid a very
                // short first segment. The added piece is taken back from the node: with q = 5, L
                // = 10 and l1 = 0.04, fi loses 0.2 and mi loses 0.004, so the total does not
                // change.
                if (*l1 > 0. && *l1 < 0.005 * L) {
                    double R = *l1 * (q0 + *q1) / 2.;
                    fi -= R;
                    mi -= R * (*l1 / 2.);
                    *l1 = 0.;
                    *q1 = q0;
                }
                if (*l2 > 0.995 * L && *l2 < L) {
                    double R = (L - *l2) * (qL + *q2) / 2.;
                    fd -= R;
                    // The arm is negative, as the added piece lies before the node at L, so a
                    // positive load raises md here.
                    md -= R * ((*l2 - L) / 2.);
                    *l2 = L;
                    *q2 = qL;
                }
                ELEM_ASERTO(*l1 < *l2);
                procesa = vflex_carga_significativa(*q1, *l1, *q2, *l2);
                ELEM_ASERTO(procesa == CIERTO);
            }
        }
    }
    *Fizq = fi;
    *Mizq = mi;
    *Fder = fd;
    *Mder = md;
    return procesa;
}

BOOL vflex_recorta_carga_puntual(double P, double x, double L, double *Fizq, double *Mizq, double *Fder,
                                 double *Mder)
{
    *Fizq = *Mizq = *Fder = *Mder = 0.;
    // A negligible load is shared by the lever rule and gives no moments.
    if (fabs(P) <= 0.00001) {
        vflex_reacciones_isostaticas_puntual(P, x, L, Fizq, Fder);
        return FALSO;
    }
    // A load before the start or within 0.001 of it goes to the node with moment P.x, negative for
    // a positive P on an overhang. With the matching test at L, this ensures that a load reported
    // as CIERTO lies strictly inside, as the two-segment solver requires.
    if (x < 0.001) {
        *Fizq = P;
        *Mizq = x * P;
        return FALSO;
    }
    if (x > L - 0.001) {
        *Fder = P;
        *Mder = P * (x - L);
        return FALSO;
    }
    return CIERTO;
}

static polinomio_t *carga_lineal(double q1, double l1, double q2, double l2)
{
    // Line through the two given points, as slope and value at x = 0. From 6 at 2 to 12 at 5, s =
    // 2 and the constant is 2. The limits must differ, which clipping ensures for its caller.
    const double s = (q2 - q1) / (l2 - l1);
    return pol_crea_coefs(1, s, q1 - s * l1);
}

void vflex_carga_uniforme(uint16_t signo, double q, double k1, double k2, double coef_redistribucion,
                          double E, double I, double G, double Ac, double L, double *Fizq, double *Mizq,
                          double *Fder, double *Mder)
{
    // The solution step adds to the results, so they have to be zero before it runs.
    pon_cero(Fizq, Mizq, Fder, Mder);
    if (vflex_carga_significativa(q, 0., q, L)) {
        vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
        polinomio_t *p = pol_crea_coefs(0, q);
        vflex_fuerzas_extremos_un_tramo(signo, k1, k2, E, I, G, Ac, L, p, NULL, NULL, Fizq, Mizq, Fder, Mder);
        libera_pol(&p);
    } else {
        vflex_reacciones_isostaticas_trapecio(q, 0., q, L, L, Fizq, Fder);
    }
    // The end forces must add up to the whole load, whichever branch produced them.
    vflex_comprueba_equilibrio(q * L, *Fizq + *Fder);
}

// The solved part of a clipped linear load q1 at l1 .. q2 at l2, 0 <= l1 < l2 <= L.
static void resuelve_trapecio(uint16_t signo, double q1, double l1, double q2, double l2, double k1, double k2,
                              double E, double I, double G, double Ac, double L, double *Fizq, double *Mizq,
                              double *Fder, double *Mder)
{
    polinomio_t *p = carga_lineal(q1, l1, q2, l2);
    // The load's polynomial goes to the loaded segment and NULL to the others, joined with no
    // point actions. The tests rely on clipping having set l1 to exactly 0 and l2 to exactly L
    // where the load reaches an end.
    if (l1 > 0. && l2 >= L) {
        vflex_fuerzas_extremos_dos_tramos(signo, k1, k2, E, I, G, Ac, L, NULL, p, l1, 0., 0., NULL, NULL, Fizq, Mizq,
                                          Fder, Mder);
    } else if (l1 > 0.) {
        vflex_fuerzas_extremos_tres_tramos(signo, k1, k2, E, I, G, Ac, L, NULL, p, NULL, l1, 0., 0., l2, 0., 0., NULL,
                                           NULL, Fizq, Mizq, Fder, Mder);
    } else if (l2 >= L) {
        vflex_fuerzas_extremos_un_tramo(signo, k1, k2, E, I, G, Ac, L, p, NULL, NULL, Fizq, Mizq, Fder, Mder);
    } else {
        vflex_fuerzas_extremos_dos_tramos(signo, k1, k2, E, I, G, Ac, L, p, NULL, l2, 0., 0., NULL, NULL, Fizq, Mizq,
                                          Fder, Mder);
    }
    libera_pol(&p);
}

void vflex_carga_trapecial(uint16_t signo, double q1, double l1, double q2, double l2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Ac, double L,
                           double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    // Taken before clipping, which changes the limits and values in place. The absolute value
    // allows for limits given in reverse order.
    const double total = fabs(l2 - l1) * (q1 + q2) / 2.;
    BOOL procesa = vflex_recorta_carga_repartida(&q1, &l1, &q2, &l2, L, Fizq, Mizq, Fder, Mder);
    // Done between clipping and solving: the solution adds moments that already follow signo, and
    // these must not be changed a second time.
    vflex_cambia_signo_momentos(signo, Mizq, Mder);
    if (procesa) {
        vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
        resuelve_trapecio(signo, q1, l1, q2, l2, k1, k2, E, I, G, Ac, L, Fizq, Mizq, Fder, Mder);
    }
    vflex_comprueba_equilibrio(total, *Fizq + *Fder);
}

void vflex_carga_puntual(uint16_t signo, double P, double x, double k1, double k2, double coef_redistribucion,
                         double E, double I, double G, double Ac, double L, double *Fizq, double *Mizq,
                         double *Fder, double *Mder)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    if (vflex_recorta_carga_puntual(P, x, L, Fizq, Mizq, Fder, Mder)) {
        vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
        // The load enters as the shear jump between two unloaded segments; the moment jump is
        // zero.
        vflex_fuerzas_extremos_dos_tramos(signo, k1, k2, E, I, G, Ac, L, NULL, NULL, x, P, 0., NULL, NULL, Fizq, Mizq,
                                          Fder, Mder);
    } else {
        // Only moments from clipping need the change here; in the other branch they are zero and
        // the solution applies signo itself.
        vflex_cambia_signo_momentos(signo, Mizq, Mder);
    }
    vflex_comprueba_equilibrio(P, *Fizq + *Fder);
}

void vflex_momento_puntual(uint16_t signo, double M, double x, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Ac, double L,
                           double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    // A negligible moment leaves the four zeros. Near an end it goes straight to that node with
    // the sign given, without solving.
    if (fabs(M) <= 0.00001) {
    } else if (x < 0.001) {
        *Mizq = M;
    } else if (x > L - 0.001) {
        *Mder = M;
    } else {
        // For signo 1 the moment is turned to the solver's convention, and elem_fuerzas_extremos
        // turns the end moments back. These thus come out as for signo 0, while the end forces
        // change sign.
        if (signo == 1) M = -M;
        vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
        vflex_fuerzas_extremos_dos_tramos(signo, k1, k2, E, I, G, Ac, L, NULL, NULL, x, 0., M, NULL, NULL, Fizq, Mizq,
                                          Fder, Mder);
    }
    // A moment has no resultant force, so the two end forces must cancel out.
    ELEM_ASERTO(fabs(*Fizq + *Fder) < .0001);
}

void vflex_gradiente_termico(uint16_t signo, double deltaT, double coef_dilatacion, double canto_viga,
                             double k1, double k2, double coef_redistribucion, double E, double I, double G,
                             double Ac, double L, double *Fizq, double *Mizq, double *Fder, double *Mder)
{
    pon_cero(Fizq, Mizq, Fder, Mder);
    if (fabs(deltaT) <= 0.0001) return;
    vflex_reduce_empotramiento(&k1, &k2, coef_redistribucion);
    ELEM_ASERTO(coef_dilatacion > 0.);
    ELEM_ASERTO(canto_viga > .0001);
    // Free curvature of a section whose depth canto_viga bears a temperature difference deltaT:
    // 0.00001 x 20 / 0.5 gives 0.0004 per unit length. A depth that is not positive gives no
    // curvature, which avoids the division.
    const double kappa = canto_viga > 0. ? coef_dilatacion * deltaT / canto_viga : 0.;
    // The free shape is wt = kappa.x^2/2 with rotation ot = wt', so it has no shear strain. It
    // enters the end conditions only. With both ends fully fixed, w and o cancel it, the moment is
    // -Kf.kappa all along and the end forces are zero; with both pinned there are no forces at
    // all.
    polinomio_t *wt = pol_crea_coefs(2, kappa / 2., 0., 0.);
    polinomio_t *ot = pol_crea_coefs(1, kappa, 0.);
    vflex_fuerzas_extremos_un_tramo(signo, k1, k2, E, I, G, Ac, L, NULL, wt, ot, Fizq, Mizq, Fder, Mder);
    libera_pol(&wt);
    libera_pol(&ot);
    ELEM_ASERTO(fabs(*Fizq + *Fder) < .0001);
}
