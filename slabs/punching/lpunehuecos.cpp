// lpunehuecos.cpp - facing hole contours merged.
#define MODULO_FUENTE "lpunehuecos (QUELLIN)"
#include "lpunehuecos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lpcalc.h"
#include "velkcont.h"
#include "velkmath.h"

namespace {

// Compares the stored xmin..ymax only, so the limits must be up to date: each join below calls
// lp_calcula_limites before the next search. With d 0.2, boxes ending at x = 1.0 and starting at
// 1.5 fail, since 1.5 - 0.4 is beyond 1.0.
bool cajas_cerca(const lp_contorno_t *A, const lp_contorno_t *B, double d)
{
    return A->xmin - 2 * d <= B->xmax && A->ymin - 2 * d <= B->ymax && B->xmin - 2 * d <= A->xmax &&
           B->ymin - 2 * d <= A->ymax;
}

bool cerca(const lp_punto_t &a, const lp_punto_t &b, double d)
{
    // The axis tests are cheap and drop most pairs, but they admit a square: with d 0.2, dx = dy =
    // 0.35 passes both and hypot, 0.495, rejects it.
    const double dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    return dx <= 2 * d && dy <= 2 * d && std::hypot(dx, dy) <= 2 * d;
}

bool puente_libre(const lp_contorno_t *H1, int a, const lp_contorno_t *H2, int b)
{
    segmento_t s = {};
    s.x1 = H1->punto[a].x, s.y1 = H1->punto[a].y;
    s.x2 = H2->punto[b].x, s.y2 = H2->punto[b].y;
    // Each contour is given the index of its own end of the bridge, as the segment necessarily
    // touches it there.
    return !lp_segmento_corta_contorno(H1, &s, a) && !lp_segmento_corta_contorno(H2, &s, b);
}

}   // namespace

// Walks H1 forwards and H2 backwards: side i to i + 1 is matched with side j - 1 to j, so the two
// bridges are i to j and i + 1 to j - 1. The indices are written only when 1 is returned.
short lp_huecos_enfrentados(const lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2)
{
    if (!cajas_cerca(H1, H2, d)) return 0;
    lc_contorno_t a, b;
    lp_a_lc(H1, &a);
    lp_a_lc(H2, &b);
    const int rel = lc_relaciona_contornos(&a, &b, CIERTO);
    lp_libera_lc(&a);
    lp_libera_lc(&b);
    // Both converted copies are released before this return, so no way out of the function leaks
    // them.
    if (rel != 0) return 0;
    for (int i = 0; i < H1->numPuntos; i++) {
        const int i1 = lp_siguiente(i, H1);
        if (!lp_entre_lados_P(H1, i) || !lp_entre_lados_P(H1, i1) || lp_punto_repetido(i, H1)) continue;
        for (int j = 0; j < H2->numPuntos; j++) {
            const int k = lp_anterior(j, H2);
            if (!lp_entre_lados_P(H2, j) || !lp_entre_lados_P(H2, k) || lp_punto_repetido(j, H2)) continue;
            // The distances come first because puente_libre has to test each bridge against both
            // outlines.
            if (!cerca(H1->punto[i], H2->punto[j], d) || !cerca(H1->punto[i1], H2->punto[k], d)) continue;
            if (!puente_libre(H1, i, H2, j) || !puente_libre(H1, i1, H2, k)) continue;
            *nudo1 = i;
            *nudo2 = j;
            return 1;
        }
    }
    return 0;
}

short une_huecos_enfrentados(lp_contornos_t *set)
{
    short cambio = 0;
    for (int i = 0; i < set->numContornos; i++) {
        if (set->contorno[i].hueco_o_pilar != 'H') continue;
        // Starting at i + 1 visits each pair once. The deleted contour is then always above i, so
        // i needs no correction.
        for (int j = i + 1; j < set->numContornos;) {
            int n1 = 0, n2 = 0;
            if (set->contorno[j].hueco_o_pilar != 'H' ||
                !lp_huecos_enfrentados(&set->contorno[i], &set->contorno[j], set->canto, &n1, &n2)) {
                j++;
                continue;
            }
            // ... H1 nudo1, H2 nudo2 ... H2 nudo2 - 1, H1 nudo1 + 1 ...
            lp_inserta_contorno(&set->contorno[i], &set->contorno[j], n1 + 1, n2);
            lp_borra_contorno(j, set);
            lp_calcula_limites(&set->contorno[i]);
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "Los huecos %d y %d se unen\n", i, j);
            cambio = 1;
            // The merged outline is larger and may now face holes already passed over, so the
            // search starts again. It ends because every merge removes one contour.
            j = i + 1;
            if (set->contorno[i].hueco_o_pilar != 'H') break;
        }
    }
    return cambio;
}

// One-sided test: sides of H1 against vertices of H2, so the caller must try both orders. H1 is
// modified only when 1 is returned, and then only if the foot falls inside a side.
short lp_hueco_junto_a_lado(lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2)
{
    if (!cajas_cerca(H1, H2, d)) return 0;
    lc_contorno_t a, b;
    lp_a_lc(H1, &a);
    lp_a_lc(H2, &b);
    const int rel = lc_relaciona_contornos(&a, &b, CIERTO);
    lp_libera_lc(&a);
    lp_libera_lc(&b);
    if (rel != 0) return 0;
    for (int p = 0; p < H1->numPuntos; p++) {
        if (H1->punto[p].tipolado != 'P') continue;
        const int q = lp_siguiente(p, H1);
        const lp_punto_t P = H1->punto[p], Q = H1->punto[q];
        for (int w = 0; w < H2->numPuntos; w++) {
            if (!lp_entre_lados_P(H2, w) || lp_punto_repetido(w, H2)) continue;
            const lp_punto_t W = H2->punto[w];
            // Rejects a vertex outside the side's box widened by 2d before the exact distance is
            // worked out.
            if (W.x < std::fmin(P.x, Q.x) - 2 * d || W.x > std::fmax(P.x, Q.x) + 2 * d ||
                W.y < std::fmin(P.y, Q.y) - 2 * d || W.y > std::fmax(P.y, Q.y) + 2 * d)
                continue;
            double fx = 0, fy = 0;
            const double D = mt_distancia_punto_segmento(W.x, W.y, P.x, P.y, Q.x, Q.y, &fx, &fy);
            // Written as a negation so that a NaN distance is refused along with zero.
            if (!(D > 0.)) {
                lp_rechaza_etapa("une_huecos", W.x, W.y);
                return LP_ETAPA_RECHAZA;
            }
            if (D > 2 * d) continue;
            // Exact comparison: a foot that differs at all from P and Q counts as inside the side
            // and gets a point of its own.
            const bool en_p = fx == P.x && fy == P.y, en_q = fx == Q.x && fy == Q.y;
            // Side p is already known to be a support side, so at P only the side arriving there
            // is left to check, and at Q only the side leaving it.
            if (en_p && (H1->punto[lp_anterior(p, H1)].tipolado == 'H' || lp_punto_repetido(p, H1))) continue;
            if (en_q && (Q.tipolado == 'H' || lp_punto_repetido(q, H1))) continue;
            segmento_t s = {};
            s.x1 = fx, s.y1 = fy, s.x2 = W.x, s.y2 = W.y;
            // The bridge starts on H1, so what it starts from is named to the test: the vertex
            // when the foot is an end, the whole side p otherwise.
            const int corta1 = en_p   ? lp_segmento_corta_contorno(H1, &s, p)
                               : en_q ? lp_segmento_corta_contorno(H1, &s, q)
                                      : lp_segmento_corta_contorno_salvo_lado(H1, &s, p);
            if (corta1 || lp_segmento_corta_contorno(H2, &s, w)) continue;
            // A bridge that cuts no side could still run wholly inside a contour; its midpoint
            // tells the two cases apart.
            const double mx = 0.5 * (fx + W.x), my = 0.5 * (fy + W.y);
            if (lc_punto_en_region(mx, my, H1, H1->numPuntos, H1->hueco_o_pilar, lp_punto_de) != 1 ||
                lc_punto_en_region(mx, my, H2, H2->numPuntos, H2->hueco_o_pilar, lp_punto_de) != 1)
                continue;
            if (en_p) {
                *nudo1 = p;
            } else if (en_q) {
                *nudo1 = q;
            } else {
                // The foot splits side p in two, and both halves keep the side's type and ampliar.
                // With p = 3 the foot becomes point 4 and the old point 4 becomes 5.
                lp_punto_t F = {};
                F.x = fx, F.y = fy, F.tipolado = P.tipolado, F.ampliar = P.ampliar;
                lp_inserta_punto(p + 1, &F, H1);
                *nudo1 = p + 1;
            }
            *nudo2 = w;
            return 1;
        }
    }
    return 0;
}

short une_huecos(lp_contornos_t *set)
{
    short cambio = 0;
    for (int i = 0; i < set->numContornos; i++) {
        // All ordered pairs are tried, since lp_hueco_junto_a_lado looks only at sides of its
        // first hole.
        for (int j = 0; j < set->numContornos && set->contorno[i].hueco_o_pilar == 'H';) {
            int n1 = 0, n2 = 0;
            short r = 0;
            if (j != i && set->contorno[j].hueco_o_pilar == 'H')
                r = lp_hueco_junto_a_lado(&set->contorno[i], &set->contorno[j], set->canto, &n1, &n2);
            // Joins made before the refusal remain in the set.
            if (r == LP_ETAPA_RECHAZA) return r;
            if (r == 0) {
                j++;
                continue;
            }
            // ... nudo1, the hole from nudo2 round to nudo2, a copy of nudo1 ...
            lp_contorno_t *C = &set->contorno[i];
            const lp_contorno_t *H = &set->contorno[j];
            // Taken by value, because the insertions below change C's points.
            const lp_punto_t copia = C->punto[n1];
            // With n1 = 1, n2 = 2 and a hole of 4 points, C becomes C0 C1 H2 H3 H0 H1 H2 C1 C2
            // ...: the second H2 goes in at 6 and the second C1 at 7. H must stay in the set until
            // these copies are done.
            lp_inserta_contorno(C, H, n1 + 1, n2);
            lp_inserta_punto(n1 + 1 + H->numPuntos, &H->punto[n2], C);
            lp_inserta_punto(n1 + 2 + H->numPuntos, &copia, C);
            lp_borra_contorno(j, set);
            // Deleting a contour below i moves the joined one down a place; i follows it before
            // its limits are recalculated.
            if (j < i) i--;
            lp_calcula_limites(&set->contorno[i]);
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El hueco %d se une al %d por un puente\n", j, i);
            cambio = 1;
            j = 0;
        }
    }
    return cambio;
}

// Which points of the contour another point repeats (lp_punto_repetido of
// every point at once, by sorting: the bridge search asks it of every pair).
static std::vector<char> repetidos(const lp_contorno_t *c)
{
    std::vector<int32_t> orden((size_t)c->numPuntos);
    for (int32_t j = 0; j < c->numPuntos; j++) orden[(size_t)j] = j;
    auto menor = [c](int32_t a, int32_t b) {
        const lp_punto_t &p = c->punto[a], &q = c->punto[b];
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    };
    // Sorting by x and then y puts equal points side by side, so comparing neighbours is enough.
    // Of three equal points, the two overlapping pairs mark all three.
    std::sort(orden.begin(), orden.end(), menor);
    std::vector<char> r((size_t)c->numPuntos, 0);
    for (size_t k = 1; k < orden.size(); k++) {
        const lp_punto_t &p = c->punto[orden[k - 1]], &q = c->punto[orden[k]];
        if (p.x == q.x && p.y == q.y) r[(size_t)orden[k - 1]] = r[(size_t)orden[k]] = 1;
    }
    return r;
}

// Pairs sides of A with points of B and takes the first bridge that passes, not the shortest. The
// repetition tables stay valid because the only insertion into A comes just before returning.
short lp_puente_de_contorno(lp_contorno_t *A, const lp_contorno_t *B, double d, int *nudo_lado, int *nudo_punto)
{
    // The point is only for the report; an empty A is refused without one.
    if (A->hueco_o_pilar == B->hueco_o_pilar) {
        if (A->numPuntos > 0) lp_rechaza_etapa("une_huecos_con_perimetros", A->punto[0].x, A->punto[0].y);
        return LP_ETAPA_RECHAZA;
    }
    const std::vector<char> repA = repetidos(A), repB = repetidos(B);
    for (int p = 0; p < A->numPuntos; p++) {
        const int q = lp_siguiente(p, A);
        const lp_punto_t P = A->punto[p], Q = A->punto[q];
        for (int s = 0; s < B->numPuntos; s++) {
            if (lp_cambia_tipo(B, s) || repB[(size_t)s]) continue;
            // The two reaches add up: with d 0.42, a support side and a point between support
            // sides may be 0.84 apart, but only 0.42 if just one of them counts.
            double alcA = P.tipolado == 'H' ? 0. : d;
            const double alcB = lp_entre_lados_P(B, s) ? d : 0.;
            if (alcA == 0. && alcB == 0.) continue;
            const lp_punto_t S = B->punto[s];
            double fx = 0, fy = 0;
            const double D = mt_distancia_punto_segmento(S.x, S.y, P.x, P.y, Q.x, Q.y, &fx, &fy);
            const bool en_p = fx == P.x && fy == P.y, en_q = fx == Q.x && fy == Q.y;
            if (en_p) {
                if (repA[(size_t)p]) continue;
                // At a vertex of A both sides meeting there must be support sides for A to add its
                // reach.
                if (A->punto[lp_anterior(p, A)].tipolado == 'H') alcA = 0.;
            } else if (en_q) {
                if (repA[(size_t)q]) continue;
                if (Q.tipolado == 'H') alcA = 0.;
            }
            // If the vertex has just cancelled A's reach and B has none, only a distance of zero
            // still passes.
            if (alcA + alcB < D) continue;
            // Touching contours skip these tests, as a bridge of no length has no direction and
            // its midpoint lies on both outlines.
            if (fx != S.x || fy != S.y) {
                segmento_t g = {};
                g.x1 = fx, g.y1 = fy, g.x2 = S.x, g.y2 = S.y;
                const int corta = en_p   ? lp_segmento_corta_contorno(A, &g, p)
                                  : en_q ? lp_segmento_corta_contorno(A, &g, q)
                                         : lp_segmento_corta_contorno_salvo_lado(A, &g, p);
                if (corta || lp_segmento_corta_contorno(B, &g, s)) continue;
                const double mx = 0.5 * (fx + S.x), my = 0.5 * (fy + S.y);
                if (lc_punto_en_region(mx, my, A, A->numPuntos, A->hueco_o_pilar, lp_punto_de) != 1 ||
                    lc_punto_en_region(mx, my, B, B->numPuntos, B->hueco_o_pilar, lp_punto_de) != 1)
                    continue;
            }
            if (en_p) {
                *nudo_lado = p;
            } else if (en_q) {
                *nudo_lado = q;
            } else {
                lp_punto_t F = {};
                F.x = fx, F.y = fy, F.tipolado = P.tipolado, F.ampliar = P.ampliar;
                lp_inserta_punto(p + 1, &F, A);
                *nudo_lado = p + 1;
            }
            *nudo_punto = s;
            return 1;
        }
    }
    return 0;
}

// The second call swaps the contours and also the outputs, so nudo1 always belongs to c1. A
// refusal from the first call is returned without trying the second.
short lp_puente_contornos(lp_contorno_t *c1, lp_contorno_t *c2, double d, int *nudo1, int *nudo2)
{
    const short r = lp_puente_de_contorno(c1, c2, d, nudo1, nudo2);
    if (r != 0) return r;
    return lp_puente_de_contorno(c2, c1, d, nudo2, nudo1);
}

short lp_puente_corta_otros(const lp_contornos_t *set, int c1, int c2, int n1, int n2)
{
    if (c1 < 0 || c1 >= set->numContornos || c2 < 0 || c2 >= set->numContornos || n1 < 0 ||
        n1 >= set->contorno[c1].numPuntos || n2 < 0 || n2 >= set->contorno[c2].numPuntos)
        return LP_ETAPA_RECHAZA;
    const lp_punto_t &a = set->contorno[c1].punto[n1], &b = set->contorno[c2].punto[n2];
    if (a.x == b.x && a.y == b.y) return 0;
    for (int k = 0; k < set->numContornos; k++) {
        // The two joined contours were already tested when the bridge was found.
        if (k == c1 || k == c2) continue;
        const lp_contorno_t &c = set->contorno[k];
        for (int i = 0; i < c.numPuntos; i++) {
            const lp_punto_t &p = c.punto[i], &q = c.punto[lp_siguiente(i, &c)];
            // Both segments are rebuilt for each side, so numcortes speaks of this pair alone.
            segmento_t g = {}, l = {};
            g.x1 = a.x, g.y1 = a.y, g.x2 = b.x, g.y2 = b.y;
            l.x1 = p.x, l.y1 = p.y, l.x2 = q.x, l.y2 = q.y;
            mt_corta_segmentos_sin_extremos(&g, &l);
            if (g.numcortes > 0 || l.numcortes > 0) return 1;
        }
    }
    return 0;
}

short une_huecos_con_perimetros(lp_contornos_t *set)
{
    short cambio = 0;
    for (int i = 0; i < set->numContornos; i++) {
        for (int j = 0; j < set->numContornos && set->contorno[i].hueco_o_pilar == 'P';) {
            if (j == i || set->contorno[j].hueco_o_pilar != 'H') {
                j++;
                continue;
            }
            lc_contorno_t a, b;
            lp_a_lc(&set->contorno[i], &a);
            lp_a_lc(&set->contorno[j], &b);
            // Worked out again on every pass, because each join changes the outline of contour i.
            const int rel = lc_relaciona_contornos(&a, &b, CIERTO);
            lp_libera_lc(&a);
            lp_libera_lc(&b);
            int n1 = 0, n2 = 0;
            short r = 0;
            if (rel == 3) r = lp_puente_contornos(&set->contorno[i], &set->contorno[j], set->canto, &n1, &n2);
            // A bridge across a third contour drops the pair without refusing the slab; a foot
            // already inserted stays as an extra point on its side.
            if (r == 1) r = lp_puente_corta_otros(set, i, j, n1, n2) == 0 ? 1 : 0;
            if (r == LP_ETAPA_RECHAZA) return r;
            if (r == 0) {
                j++;
                continue;
            }
            lp_contorno_t *C = &set->contorno[i];
            const lp_contorno_t *H = &set->contorno[j];
            const int nj = H->numPuntos;
            // Exact equality separates touching contours, which need no bridge sides, from those
            // joined by a keyhole.
            const int k = C->punto[n1].x == H->punto[n2].x && C->punto[n1].y == H->punto[n2].y ? 0 : 1;
            const lp_punto_t copia = C->punto[n1];
            // With n1 = 1, n2 = 2 and 4 hole points the result is C0 H2 H3 H0 H1 C1 ...: C1 closes
            // the hole, as it coincides with H2, so no point is repeated.
            if (k == 0) {
                // The bridge has no length: the hole's points before point nudo1.
                lp_inserta_contorno(C, H, n1, n2);
            } else {
                lp_inserta_contorno(C, H, n1 + 1, n2);
                lp_inserta_punto(n1 + 1 + nj, &H->punto[n2], C);
                lp_inserta_punto(n1 + 2 + nj, &copia, C);
                // These points start the way out and the way back, 1 and 6 for n1 = 1 and nj = 4.
                // The type set here applies to the bridge alone: the copy of nudo1 after them
                // keeps the original type for the side that continues.
                C->punto[n1].tipolado = 'H';
                C->punto[n1 + nj + 1].tipolado = 'H';
            }
            lp_borra_contorno(j, set);
            if (j < i) i--;
            lp_calcula_limites(&set->contorno[i]);
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El hueco %d se une al contorno %d por un puente\n", j, i);
            cambio = 1;
            // The enlarged outline may now reach holes that had no bridge before, so all are tried
            // again.
            j = 0;
        }
    }
    return cambio;
}
