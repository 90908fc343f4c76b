// lbley.cpp - the law of a stretch prepared for the bar layout.
#include "lbley.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lbextrem.h"
#include "losarcom.h"
#include "velkspy.h"

// Edits the law points of one piece in place and derives from them where bars must be cut, joined
// or centred. Insertions shift the array of points, and a need vector, when one is passed along,
// is shifted by the same step so that index i means the same point in both. A long run of need
// goes through lb_corta_tramos_largos to lb_corta_trozo, which picks an abscissa, finds the
// nearest point and has a zero inserted there. Abscissas are stored in centimetres, while lengths
// and positions are mostly compared in metres. Failures leave their reason in this one shared
// buffer, which the next failure overwrites.
static char s_motivo[200];

const char *lb_motivo_ley(void) { return s_motivo; }

static int falla(const char *formato, ...) __attribute__((format(printf, 1, 2)));
// The constant -1 lets an int function return the call directly. A BOOL function must return FALSO
// by itself, since -1 would read as true. Success does not clear the buffer, so its text means
// something only just after a failure.
static int falla(const char *formato, ...)
{
    va_list a;
    va_start(a, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, a);
    va_end(a);
    return -1;
}

// Converts to metres; code that reads abscisa directly stays in centimetres, so limits such as 150
// and 1.5 must not be mixed.
static double X(const lc_trozo_t *L, int i) { return L->punto[i].abscisa / 100.0; }
// Returns a reference, so the same accessor reads and writes the field. 'S' selects the Neg fields
// and any other character the Pos ones.
static float &cuan(lc_punto_ley_t &p, char IoS) { return IoS == 'S' ? p.cuanNeg : p.cuanPos; }
static float &cuanMin(lc_punto_ley_t &p, char IoS) { return IoS == 'S' ? p.cuanNegMin : p.cuanPosMin; }
static int8_t &marca(lc_punto_ley_t &p, char IoS) { return IoS == 'S' ? p.CortarBarrasNeg : p.CortarBarrasPos; }
static double nec(const lb_necesidad_t &n) { return std::max(n.necesaria, n.minima); }

#define LB_MARCA_N (-2)

// The reallocation may move the points, so a reference or pointer taken into L->punto before this
// call must not be used after it; callers fetch theirs again. The need vector must have one entry
// a point on entry.
int lb_inserta_punto(lc_trozo_t *L, int i, int despues, std::vector<lb_necesidad_t> *necesidad)
{
    const int k = i + despues;
    L->punto = (lc_punto_ley_t *)mem_realloc(L->punto, ((size_t)L->numpuntos + 1) * sizeof *L->punto);
    memmove(&L->punto[k + 1], &L->punto[k], ((size_t)L->numpuntos - (size_t)k) * sizeof *L->punto);
    // The memmove has left the original at i when the copy goes after it, and at i + 1 when it
    // goes before. With 5 points, i = 2 and despues = 0, old points 2 to 4 move to 3 to 5 and the
    // copy at 2 is taken from 3.
    L->punto[k] = L->punto[despues ? i : i + 1];
    L->numpuntos++;
    if (necesidad != NULL) {
        // Taken by value before the insertion shifts the entries; it lands at the same index k as
        // the copied point.
        const lb_necesidad_t copia = (*necesidad)[(size_t)i];
        necesidad->insert(necesidad->begin() + k, copia);
    }
    return k;
}

/* ---------------------------------------------------------------- contour points */

static void anula(lc_punto_ley_t &p) { p.cuanNeg = p.cuanPos = p.cuanNegMin = p.cuanPosMin = 0.0f; }

// Makes the step of quantity at a contour explicit. It passes no need vector to the insertions, so
// needs indexed by point have to be worked out after this call.
void lb_separa_contornos(lc_trozo_t *L, char IoS)
{
    for (int i = 1; i + 1 < L->numpuntos; i++) {
        lc_punto_ley_t &p = L->punto[i];
        if (!(cuan(p, IoS) > 0.0f)) continue;
        if (p.IniContFin == 'I' && p.abscisa - L->punto[i - 1].abscisa >= 50) {
            const int k = lb_inserta_punto(L, i, 0, NULL);
            // The zero copy takes over the contour mark and the real point becomes an ordinary
            // one. A start at 300 with its neighbour at 200 gives a zero 'I' at 299 and a blank
            // point at 300 that keeps its quantity. The copy is zeroed on both faces, not only on
            // IoS.
            L->punto[k].abscisa -= 1, anula(L->punto[k]), L->punto[k].IniContFin = 'I';
            // Fetched again because the insertion may have moved the array that p refers to.
            lc_punto_ley_t &q = L->punto[k + 1];
            q.IniContFin = ' ', q.CortarBarrasPos = q.CortarBarrasNeg = LB_MARCA_N;
            i = k + 1;   // the point itself is done
        } else if (p.IniContFin == 'F' && L->punto[i + 1].abscisa - p.abscisa >= 50) {
            const int k = lb_inserta_punto(L, i, 1, NULL);
            L->punto[k].abscisa += 1, anula(L->punto[k]), L->punto[k].IniContFin = 'F';
            lc_punto_ley_t &q = L->punto[i];
            q.IniContFin = ' ', q.CortarBarrasPos = q.CortarBarrasNeg = LB_MARCA_N;
            i = k;   // the copy is skipped
        }
    }
}

/* ---------------------------------------------------------------- joining zones */

enum { UNIR_0, UNIR_COMIENZO, UNIR_FINAL, UNIR_AMBOS };

namespace {
// base holds one entry a point. It stays valid through the joining because that step only raises
// minima and inserts no points.
struct zonas_t {
    lc_trozo_t *L;
    const lc_maximos_trozo_t *M;
    char HoV, IoS;
    const lb_malla_t *m;
    std::vector<double> base;
};
}  // namespace

// Whether the two zones [ca, fa] and [cs, fs] are to be joined by rule tipo.
static BOOL se_unen(const zonas_t &z, int ca, int fa, int cs, int fs, int tipo)
{
    const lc_trozo_t *L = z.L;
    int i1 = 0, d1 = 0, i2 = 0, d2 = 0;
    // Comparing the limits found at the two zone middles keeps a join from spanning a cut: zones
    // with different limits, or without any, stay apart.
    if (!lc_hay_limites_para_cortar(z.IoS, (X(L, ca) + X(L, fa)) / 2.0, L, &i1, &d1) ||
        !lc_hay_limites_para_cortar(z.IoS, (X(L, cs) + X(L, fs)) / 2.0, L, &i2, &d2) || i1 != i2 || d1 != d2)
        return FALSO;
    const double l = X(L, fa) - X(L, ca), mm = X(L, fs) - X(L, cs), o = X(L, cs) - X(L, fa);
    // With a gap under 1 m the zones join if both are under 1 m, if either is under 0.5 m, or if
    // either is under 1 m and the whole is under 5 m. Zones of 0.8 and 2.0 m with a gap of 0.6 m
    // total 3.4 m and join; 0.8 and 3.7 m with the same gap total 5.1 m and do not. A gap of 1 m
    // or more stays open under this rule.
    if (tipo == UNIR_0)
        return !((l >= 1.0 || mm >= 1.0 || o >= 1.0) && ((l >= 0.5 && mm >= 0.5) || o >= 1.0) &&
                 ((l >= 1.0 && mm >= 1.0) || o >= 1.0 || l + mm + o >= 5.0));
    int central = -1, izq = -1, der = -1;
    lb_maximos_de_barra(X(L, fa), X(L, cs), L, z.M, z.m, &central, &izq, &der);
    if (central < 0) return FALSO;
    const double c = z.M->listaMaximos[central];
    const double inicio = L->punto[ca].abscisa, fin = L->punto[fs].abscisa;
    BOOL une = FALSO;
    // These distances are in centimetres. With the start at 100, the maximum at 600 and the end at
    // 750, the zones reach 150 past the maximum and 500 before it, so the final rule joins them. A
    // distance of exactly 200 satisfies neither rule.
    if ((tipo == UNIR_FINAL || tipo == UNIR_AMBOS) && fin - c < 200.0 && c - inicio > 200.0) une = CIERTO;
    if ((tipo == UNIR_COMIENZO || tipo == UNIR_AMBOS) && c - inicio < 200.0 && fin - c > 200.0) une = CIERTO;
    // A contour start or end strictly between the zones cancels the join.
    for (int k = fa + 1; une && k < cs; k++)
        if (L->punto[k].IniContFin == 'I' || L->punto[k].IniContFin == 'F') une = FALSO;
    return une;
}

// Fills the points strictly between fa and cs with a minimum just over their base, so that the gap
// counts as need like the zones beside it. On failure the points before the offending one keep
// their new minimum.
static BOOL rellena(zonas_t &z, int fa, int cs)
{
    for (int k = fa + 1; k < cs; k++) {
        lc_punto_ley_t &p = z.L->punto[k];
        if (cuan(p, z.IoS) > z.base[(size_t)k] + 1e-6) {
            // The literal is split because a hex escape takes in following hex digits: without the
            // break the letter a would become part of the escape.
            falla("relleno sobre una cuant\xA1" "a mayor que la base a %ld cm", (long)p.abscisa);
            return FALSO;
        }
        cuanMin(p, z.IoS) = (float)(z.base[(size_t)k] + 0.0001);
    }
    return CIERTO;
}

BOOL lb_une_zonas(lc_trozo_t *L, const lc_maximos_trozo_t *M, char HoV, char IoS, const lb_malla_t *m)
{
    zonas_t z{L, M, HoV, IoS, m, std::vector<double>(L->numpuntos, 0.0)};
    for (int i = 0; i < L->numpuntos; i++)
        if (!lc_cuantia_base_punto(&L->punto[i], HoV, IoS, m, FALSO, &z.base[(size_t)i])) return FALSO;
    struct zona_t {
        int c, f;
    };
    std::vector<zona_t> zonas;
    std::vector<std::pair<zona_t, zona_t>> abiertos;   // gaps left open
    int c = -1;
    for (int i = 1; i + 1 < L->numpuntos; i++) {
        lc_punto_ley_t &p = L->punto[i];
        const BOOL neta = std::max(cuan(p, IoS), cuanMin(p, IoS)) - z.base[(size_t)i] > 0.0;
        if (neta && c < 0) c = i;
        // A zone closes at the first point without net need, or at the last interior point. In the
        // second case that point belongs to the zone if it has need: with 6 points and need at 2
        // to 4, the zone is 2 to 4.
        const BOOL cierra = c >= 0 && (!neta || i + 2 == L->numpuntos);
        if (!cierra) continue;
        const zona_t nueva{c, neta ? i : i - 1};
        c = -1;
        if (!zonas.empty()) {
            const zona_t a = zonas.back();
            if (a.f >= nueva.c) {
                falla("zonas desordenadas");
                return FALSO;
            }
            // Filling happens behind the scan index, so it cannot alter zones still to be found.
            if (se_unen(z, a.c, a.f, nueva.c, nueva.f, UNIR_0)) {
                if (!rellena(z, a.f, nueva.c)) return FALSO;
            } else {
                abiertos.push_back({a, nueva});
            }
        }
        // Joined zones are not merged in the list; the next comparison measures this zone alone,
        // not the joined length.
        zonas.push_back(nueva);
    }
    if (IoS != 'I' || abiertos.empty()) return CIERTO;
    const auto &g0 = abiertos.front();
    // A single open gap may be joined by either rule. With several, the first is tried with the
    // starting rule and the last with the final rule, and those in between stay open.
    const int tipo0 = abiertos.size() == 1 ? UNIR_AMBOS : UNIR_COMIENZO;
    if (se_unen(z, g0.first.c, g0.first.f, g0.second.c, g0.second.f, tipo0) && !rellena(z, g0.first.f, g0.second.c))
        return FALSO;
    if (abiertos.size() > 1) {
        const auto &g1 = abiertos.back();
        if (se_unen(z, g1.first.c, g1.first.f, g1.second.c, g1.second.f, UNIR_FINAL) &&
            !rellena(z, g1.first.f, g1.second.c))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- cuts */

// Whether a point within 0.5 m of x (m) has no quantity and no minimum of the face.
static BOOL hay_cero_cerca(const lc_trozo_t *L, double x, char IoS)
{
    for (int i = 0; i < L->numpuntos; i++) {
        lc_punto_ley_t &p = L->punto[i];
        if (fabs(X(L, i) - x) <= 0.5 && cuan(p, IoS) == 0.0f && cuanMin(p, IoS) == 0.0f) return CIERTO;
    }
    return FALSO;
}

// The two faces take opposite choices: the bottom one is cut at a maximum where possible, the top
// one away from the maxima. The result is an abscissa in metres, not yet tied to a point.
static double posicion_corte(char IoS, double a, double b, const lc_trozo_t *L, const lc_maximos_trozo_t *M,
                             const lb_malla_t *m)
{
    const double medio = (a + b) / 2.0;
    if (IoS == 'I') {
        int central = -1, izq = -1, der = -1;
        lb_maximos_de_barra(a, b, L, M, m, &central, &izq, &der);
        if (central >= 0) {
            const double x = M->listaMaximos[central] / 100.0;
            // The maximum is used only if more than a fifth of the length remains on each side.
            // For 0 to 10 m, one at 2.5 is taken, while one at 1.5 gives the middle, 5.0.
            if (x - a > 0.2 * (b - a) && b - x > 0.2 * (b - a)) return x;
        }
        return medio;
    }
    // the top face: the maxima around the middle, within [a, b]
    double central = NAN, izq = NAN, der = NAN;
    for (int k = 0; M != NULL && M->listaMaximos != NULL && k < M->numMaximos; k++) {
        const double x = M->listaMaximos[k] / 100.0;
        // The list rises, so izq ends as the last maximum before the middle and der keeps the
        // first one after it. One within 5 mm of the middle counts as central.
        if (fabs(x - medio) < 0.005) central = x;
        else if (x < medio && x >= a) izq = x;
        else if (x > medio && x <= b && std::isnan(der)) der = x;
    }
    if (std::isnan(central)) {
        // Without a central maximum the cut goes halfway between the neighbours, an end of the
        // interval standing in for a lacking one. For 0 to 12 m with maxima at 4 and 9 this gives
        // 6.5.
        if (!std::isnan(der)) return ((std::isnan(izq) ? a : izq) + der) / 2.0;
        if (!std::isnan(izq)) return (izq + b) / 2.0;
        return medio;
    }
    if (!std::isnan(izq) || !std::isnan(der)) {
        // The cut goes to the wider side of the central maximum, and to the left on a tie. With
        // maxima at 1, 6 and 10 the left distance of 5 wins and the cut is at 3.5.
        double lejos = std::isnan(izq) ? der : std::isnan(der) ? izq : (central - izq >= der - central ? izq : der);
        return (central + lejos) / 2.0;
    }
    // With only a central maximum the quarter points are tried, the farther first: 9 and then 3
    // for 0 to 12 m. One with a zero point close by is passed over, and the middle is the last
    // resort.
    const double tres = (a + 3.0 * b) / 4.0, uno = (3.0 * a + b) / 4.0;
    if (!hay_cero_cerca(L, tres, IoS)) return tres;
    if (!hay_cero_cerca(L, uno, IoS)) return uno;
    return medio;
}

// Looks at both faces because zeroing a crowded point clears both; a point already empty would
// gain nothing from it.
static BOOL tiene_cantidad(const lc_punto_ley_t &p)
{
    return p.cuanNeg != 0.0f || p.cuanPos != 0.0f || p.cuanNegMin != 0.0f || p.cuanPosMin != 0.0f;
}

// A cut at point p: 1 or 2 points inserted, 0 with the point zeroed, -2
// when the point can take no cut, -1 for an end point.
static int corta_en(char IoS, int p, lc_trozo_t *L, std::vector<lb_necesidad_t> *necesidad)
{
    if (p <= 0 || p + 1 >= L->numpuntos) return falla("corte en el extremo del tramo");
    if (L->punto[p].IniContFin == 'L') return falla("corte en un punto fuera de las losas");
    // A copy is placed 1 cm away, so at least 2 cm are needed for it to stay strictly between the
    // two points.
    const BOOL izq = L->punto[p].abscisa - L->punto[p - 1].abscisa >= 2;
    const BOOL der = L->punto[p + 1].abscisa - L->punto[p].abscisa >= 2;
    // With no room on either side the point itself becomes the cut. The result 0 then still means
    // a change, unlike -2.
    if (!izq && !der) {
        if (!tiene_cantidad(L->punto[p])) return -2;
        anula(L->punto[p]);
        if (necesidad != NULL) (*necesidad)[(size_t)p] = lb_necesidad_t{0.0, 0.0};
        return 0;
    }
    // Kept before the insertions, because the mark may pass to a copy and be cleared here.
    const char contorno = L->punto[p].IniContFin;
    int n = 0;
    if (izq) {
        // The copies keep the quantity and the point between them drops to zero. A point at 500
        // with neighbours at 400 and 600 becomes 499, 500 and 501, and the result is 2.
        const int k = lb_inserta_punto(L, p, 0, necesidad);
        L->punto[k].abscisa -= 1, marca(L->punto[k], IoS) = LB_MARCA_N;
        L->punto[k].IniContFin = contorno == 'I' ? 'I' : ' ';
        p = k + 1, n++;
    }
    if (der) {
        const int k = lb_inserta_punto(L, p, 1, necesidad);
        L->punto[k].abscisa += 1, marca(L->punto[k], IoS) = LB_MARCA_N;
        L->punto[k].IniContFin = contorno == 'F' ? 'F' : ' ';
        n++;
    }
    lc_punto_ley_t &q = L->punto[p];
    cuan(q, IoS) = cuanMin(q, IoS) = 0.0f;
    // A contour mark is cleared here only when the copy on its outer side has taken it; without
    // room for that copy it stays on this point.
    if ((contorno == 'I' && izq) || (contorno == 'F' && der) || (contorno != 'I' && contorno != 'F')) q.IniContFin = ' ';
    if (necesidad != NULL) (*necesidad)[(size_t)p] = lb_necesidad_t{0.0, 0.0};
    return n;
}

int lb_corta_trozo(char IoS, double a, double b, lc_trozo_t *L, const lc_maximos_trozo_t *M, const lb_malla_t *m,
                   std::vector<lb_necesidad_t> *necesidad, BOOL *cambiado)
{
    *cambiado = FALSO;
    if (L->numpuntos < 3) return falla("tramo sin puntos interiores");
    const double x = posicion_corte(IoS, a, b, L, M, m);
    int p = 0;
    while (p + 1 < L->numpuntos) {
        const double d0 = fabs(X(L, p) - x), d1 = fabs(X(L, p + 1) - x);
        // The walk stops at the first point that is no nearer, which relies on rising abscissas.
        // Coincident points to the left of x are stepped over, and a tie between separate points
        // keeps the left one.
        if (d1 < d0 || (d1 == d0 && L->punto[p + 1].abscisa == L->punto[p].abscisa && X(L, p) < x)) p++;
        else break;
    }
    if (p <= 0 || p + 1 >= L->numpuntos) return falla("el punto m\xA0s cercano a %.2f m es un extremo", x);
    int r = corta_en(IoS, p, L, necesidad);
    // A result of -2 has changed nothing, so p is still a valid index for trying its neighbours.
    if (r == -2 && p + 2 < L->numpuntos) r = corta_en(IoS, p + 1, L, necesidad);
    if (r == -2 && p > 2) r = corta_en(IoS, p - 1, L, necesidad);
    if (r == -1) return -1;
    if (r == -2) return 0;   // no point takes a cut: nothing changes
    *cambiado = CIERTO;
    return r;
}

int lb_corta_tramos_largos(double Lmax, lc_trozo_t *L, const lc_maximos_trozo_t *M,
                           std::vector<lb_necesidad_t> *n, const lb_malla_t *m, char IoS)
{
    int cortes = 0;
    // Limit points stop the extension of a run even when their need is positive.
    auto libre = [&](int k) { // a point that bounds no bar
        const char c = lc_caracter_corte(IoS, &L->punto[k]);
        return c != 'I' && c != 'D';
    };
    for (int i = 1; i + 1 < L->numpuntos; i++) {
        const BOOL cerca = L->punto[i].abscisa - L->punto[i - 1].abscisa <= 150;
        const BOOL sigue = i + 2 < L->numpuntos && nec((*n)[(size_t)i + 1]) > 0.0;
        // A run may begin at this point or at the next one, and the start is then taken from
        // whichever has the need.
        if (!cerca || !(nec((*n)[(size_t)i]) > 0.0 || sigue)) continue;
        const double inicio = nec((*n)[(size_t)i]) > 0.0 ? X(L, i) : X(L, i + 1);
        int k = i + 1;
        while (k + 2 < L->numpuntos && nec((*n)[(size_t)k]) > 0.0 && L->punto[k].abscisa - L->punto[k - 1].abscisa <= 150 &&
               libre(k))
            k++;
        // The loop stops on k without judging it. A limit or the last interior point may still
        // have need and be close enough, and then it is the run's end; otherwise the end is the
        // point before.
        const BOOL dentro = nec((*n)[(size_t)k]) > 0.0 && L->punto[k].abscisa - L->punto[k - 1].abscisa <= 150;
        const double fin = dentro ? X(L, k) : X(L, k - 1);
        if (fin - inicio > Lmax + 1e-9) {
            BOOL cambiado = FALSO;
            const int r = lb_corta_trozo(IoS, inicio, fin, L, M, m, n, &cambiado);
            if (r < 0) return -1;
            if (cambiado) {
                // the same start again: the run now ends at the cut
                if (++cortes > 4 * (int)L->numpuntos) return falla("los cortes del tramo no acaban");
                // Offsets the loop's increment so that the same start is measured again, now
                // against the shorter run.
                i--;
                continue;
            }
        }
        // k is at least i + 1, so the scan advances even when a run that is too long could not be
        // cut.
        i = k - 1;   // the end point is examined again as a start
    }
    return cortes;
}

/* ---------------------------------------------------------------- maxima of the top face */

static double cuerda(double xa, double qa, double xb, double qb, double x)
{
    // Coincident points would divide by zero, so their mean is used.
    if (xb == xa) return (qa + qb) / 2.0;
    return qa + (qb - qa) * (x - xa) / (xb - xa);
}

static void maximos_trozo(const lc_trozo_t *t, lc_maximos_trozo_t *M)
{
    const int n = t->numpuntos;
    std::vector<double> q((size_t)n, 0.0), x((size_t)n);
    for (int i = 0; i < n; i++) x[(size_t)i] = t->punto[i].abscisa;
    // Rounding to four decimals lets the exact comparisons below recognise plateaus. The two end
    // points stay at zero.
    for (int i = 1; i + 1 < n; i++) q[(size_t)i] = floor(t->punto[i].cuanNeg * 10000.0 + 0.5) / 10000.0;
    // each value raised to the lesser of the largest within 75 cm on either side
    for (int i = 1; i + 1 < n; i++) {
        double izq = 0.0, der = 0.0;
        for (int k = i - 1; k >= 1 && x[(size_t)i] - x[(size_t)k] < 76.0; k--) izq = std::max(izq, q[(size_t)k]);
        for (int k = i + 1; k + 1 < n && x[(size_t)k] - x[(size_t)i] < 76.0; k++) der = std::max(der, q[(size_t)k]);
        // Fills dips between near peaks: 5, 2, 4 within reach becomes 5, 4, 4. Values to the left
        // have already been raised when they are read.
        q[(size_t)i] = std::max(q[(size_t)i], std::min(izq, der));
    }
    auto valor = [&](int j) {   // at least the chord of its neighbours
        if (j <= 0 || j + 1 >= n) return q[(size_t)j];
        return std::max(q[(size_t)j], cuerda(x[(size_t)j - 1], q[(size_t)j - 1], x[(size_t)j + 1], q[(size_t)j + 1], x[(size_t)j]));
    };
    const double mitad = (x[0] + x[(size_t)n - 1]) / 2.0;
    // Halves round away from the piece's middle, so mirrored positions stay mirrored: in a piece
    // from 0 to 1000, 250.5 gives 250 and 749.5 gives 750.
    auto redondea = [&](double mm) { return mm >= mitad ? floor(mm + 0.6) : floor(mm + 0.1); };
    std::vector<double> lista;
    auto anyade = [&](double v) {
        // Keeps the list strictly increasing: a value that does not pass the last one replaces it.
        if (!lista.empty() && v <= lista.back()) lista.back() = v;
        else lista.push_back(v);
    };
    int meseta = -1;
    for (int j = 1; j + 1 < n; j++) {
        const double vj = valor(j), vp = valor(j - 1), vn = valor(j + 1);
        if (meseta >= 0) {
            if (vn == vj) continue;
            // A plateau counts as a maximum only if the law falls after it, and its middle is
            // taken: one from 300 to 500 gives 400. If the law rises instead, it was only a step
            // and is dropped.
            if (vn < vj) anyade(redondea((x[(size_t)meseta] + x[(size_t)j]) / 2.0));
            meseta = -1;
            continue;
        }
        if (vp < vj && vn < vj) {
            // a peak beside a slab gap goes to the gap's middle
            double hueco = NAN;
            BOOL adelante = CIERTO, atras = CIERTO;
            // Searches outwards in both directions at once, one point a turn, so the gap fewer
            // points away wins and a tie goes to the forward side.
            for (int f = j, b = j; std::isnan(hueco) && (adelante || atras); f++, b--) {
                if (adelante) {
                    if (f + 1 >= n) adelante = FALSO;
                    else if (t->punto[f].IniContFin == 'F') {
                        const char s = t->punto[f + 1].IniContFin;
                        if (s == 'L') adelante = FALSO;
                        else if (s == 'I' && x[(size_t)f + 1] - x[(size_t)f] >= 2.0) {
                            // The distance is measured to the far edge of the gap. A peak at 500
                            // with a gap from 520 to 550 is 50 away and moves to 535.
                            if (x[(size_t)f + 1] - x[(size_t)j] < 60.0) hueco = (x[(size_t)f] + x[(size_t)f + 1]) / 2.0;
                            else adelante = FALSO;
                        }
                    }
                }
                if (atras && std::isnan(hueco)) {
                    if (b <= 0) atras = FALSO;
                    else if (t->punto[b].IniContFin == 'I') {
                        const char s = t->punto[b - 1].IniContFin;
                        if (s == 'L') atras = FALSO;
                        else if (s == 'F' && x[(size_t)b] - x[(size_t)b - 1] >= 2.0 && x[(size_t)j] - x[(size_t)b - 1] <= 59.0)
                            hueco = (x[(size_t)b - 1] + x[(size_t)b]) / 2.0;
                    }
                }
            }
            anyade(std::isnan(hueco) ? x[(size_t)j] : redondea(hueco));
        } else if (vp < vj && vn == vj) {
            meseta = j;
        }
    }
    M->numMaximos = (uint16_t)lista.size();
    M->listaMaximos = lista.empty() ? NULL : (double *)mem_calloc(lista.size(), sizeof(double));
    for (size_t k = 0; k < lista.size(); k++) M->listaMaximos[k] = lista[k];
}

void lb_maximos_ley(const lc_ley_t *Ley, lc_maximos_t *M)
{
    M->numTrozos = Ley->numtrozos;
    M->maximosTrozo = Ley->numtrozos > 0 ? (lc_maximos_trozo_t *)mem_calloc(Ley->numtrozos, sizeof *M->maximosTrozo) : NULL;
    for (uint16_t t = 0; t < Ley->numtrozos; t++) maximos_trozo(&Ley->trozo[t], &M->maximosTrozo[t]);
}

/* ---------------------------------------------------------------- the next position */

// Whether every point of i's cut zone (back to its 'D', on to its 'I') lies in a gap.
static BOOL zona_en_hueco(const lc_trozo_t *L, char IoS, int i)
{
    int a = i, z = i;
    while (a > 0 && lc_caracter_corte(IoS, &L->punto[a]) != 'D') a--;
    while (z + 1 < L->numpuntos && lc_caracter_corte(IoS, &L->punto[z]) != 'I') z++;
    for (int k = a + 1; k < z; k++)
        if (!L->punto[k].auxiliar) return FALSO;
    return CIERTO;
}

BOOL lb_maxima_necesidad(const lc_trozo_t *L, std::vector<lb_necesidad_t> *n, char IoS, const std::vector<barra_losa_t> &B,
                         double *maxima, int *posicion)
{
    *maxima = 0.0, *posicion = -1;
    const int np = L->numpuntos;
    auto dentro = [&](int i) {
        for (const barra_losa_t &b : B)
            if (b.abscorg <= X(L, i) && X(L, i) <= b.abscext) return true;
        return false;
    };
    for (int pasada = B.empty() ? 2 : 1; pasada <= 2; pasada++) {
        // The bound guarantees an end to the repeats; zeroing a cover changes the caller's need
        // vector for good.
        for (int vuelta = 0; vuelta <= np; vuelta++) {   // each repeat zeroes a zone
            double mayor = 0.0;
            int pos = -1;
            for (int i = 0; i < np; i++) {
                const double v = nec((*n)[(size_t)i]);
                // In the first pass a peak outside the bars is dropped as soon as the need falls,
                // and the rest of its run is skipped. For needs 0, 3, 5, 2, 1, 0 with the 5
                // uncovered, the scan drops it at the 2 and resumes at the last 0.
                if (pasada == 1 && pos >= 0 && v < mayor && !dentro(pos)) {
                    mayor = 0.0, pos = -1;
                    while (i + 1 < np && nec((*n)[(size_t)i + 1]) > 0.0) i++;
                    continue;
                }
                if (v < mayor) continue;
                if (L->punto[i].auxiliar && zona_en_hueco(L, IoS, i)) continue;
                if (v > mayor) {
                    mayor = v, pos = i;
                } else if (v > 0.0 && i > 0 && i + 1 < np) {
                    // On equal needs a later point wins if its two neighbours match, or if it
                    // directly follows an auxiliary choice. For 2, 5, 5, 5, 2 this selects the
                    // middle 5.
                    const BOOL vecinos = nec((*n)[(size_t)i - 1]) == nec((*n)[(size_t)i + 1]);
                    const BOOL sigue = i == pos + 1 && L->punto[pos].auxiliar && !L->punto[i].auxiliar;
                    if (vecinos || sigue) pos = i;
                }
            }
            if (pos < 0 || !(mayor > 0.0)) break;
            int izqC = 0, derC = 0, izq = 0, der = 0;
            if (!lb_limites_cubrir(IoS, pos, L, &izqC, &derC) || !lb_limites_corte(IoS, pos, L, &izq, &der)) {
                falla("sin l\xA1mites en el punto a %ld cm", (long)L->punto[pos].abscisa);
                return FALSO;
            }
            // Cover limits of 3.00 and 3.01 with cut limits of 2.99 and 3.02 give 3.01 to 3.00, an
            // empty range, so the position is given up.
            const double desde = std::max(X(L, izqC), X(L, izq) + 0.02), hasta = std::min(X(L, derC), X(L, der) - 0.02);
            if (desde <= hasta) {
                *maxima = mayor, *posicion = pos;
                return CIERTO;
            }
            for (int k = izqC; k <= derC; k++) (*n)[(size_t)k] = lb_necesidad_t{0.0, 0.0};
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- group-driven needs */

BOOL lb_necesidad_agrupaciones(lc_trozo_t *L, std::vector<lb_necesidad_t> *n, const agr_tramo_t *tramo,
                               const vs_agrupaciones_t *grupos, const lb_malla_t *m, char HoV, char IoS)
{
    for (const agr_corte_t &c : tramo->corte) {
        if (c.grupo < 0 || c.grupo >= grupos->num) {
            falla("grupo %d fuera de la tabla", (int)c.grupo);
            return FALSO;
        }
        const vs_agrupacion_t &g = grupos->lista[c.grupo];
        if (g.numbarras_en_agrup == 0 || g.barras_en_agrup == NULL) continue;
        double izq = g.alcanceIzq, der = g.alcanceDer;
        // The reach on each side is the larger of the group's own and that of its bars.
        for (uint16_t k = 0; k < g.numbarras_en_agrup; k++)
            izq = std::max(izq, g.barras_en_agrup[k].longIzq), der = std::max(der, g.barras_en_agrup[k].longDer);
        int li = 0, ld = 0;
        if (!lc_hay_limites_para_cortar(IoS, c.abscisa, L, &li, &ld)) continue;
        const double desde = std::max(X(L, li), c.abscisa - izq), hasta = std::min(X(L, ld), c.abscisa + der);
        const double medio = (desde + hasta) / 2.0;
        int i = 1;
        // Passes points before the middle of the span, and those with both neighbours within 1 cm,
        // where a need would undo a cut's zero.
        while (i + 1 < L->numpuntos && (X(L, i) < medio - 1e-9 || (L->punto[i].abscisa - L->punto[i - 1].abscisa <= 1 &&
                                                                   L->punto[i + 1].abscisa - L->punto[i].abscisa <= 1)))
            i++;
        // The chosen point may lie past the span or already have need, for instance from an
        // earlier group; the group then adds nothing.
        if (i + 1 >= L->numpuntos || !(X(L, i) < hasta) || L->punto[i].IniContFin != ' ' || nec((*n)[(size_t)i]) > 0.0)
            continue;
        double base = 0.0;
        if (!lc_cuantia_base_punto(&L->punto[i], HoV, IoS, m, FALSO, &base)) return FALSO;
        if (cuan(L->punto[i], IoS) > base + 1e-6) {
            falla("necesidad de agrupaci\xA2n sobre una cuant\xA1" "a mayor que la base a %ld cm", (long)L->punto[i].abscisa);
            return FALSO;
        }
        (*n)[(size_t)i].minima = 0.00001;
        // The need vector holds the excess over the base and the law the total: a base of 5 gives
        // a need of 0.00001 and a minimum of 5.00001. Both are written so that they agree.
        cuanMin(L->punto[i], IoS) = (float)(base + 0.00001);
    }
    return CIERTO;
}
