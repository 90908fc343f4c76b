// lplazos.cpp - lists of common points and the loops of a self-crossing outline.
#define MODULO_FUENTE "lplazos (QUELLIN)"
#include "lplazos.h"

#include <cstdio>

#include "velkcont.h"

namespace {

// Hands a point to the shared contour code with its side tag as the label; the other fields are
// zero.
lc_punto_t lc_de(const lp_contorno_t *c, int i)
{
    lc_punto_t p = {};
    p.x = c->punto[i].x;
    p.y = c->punto[i].y;
    p.etiqueta = c->punto[i].tipolado;
    return p;
}

// A passage crosses when its marks before and after the common point differ.
bool cruza(const lp_interseccion_t &e) { return e.existe_antes != e.existe_despues; }
bool cuatro_S(const lp_interseccion_t &e)
{
    // Four 'S' marks mean that the two passages touch at the point without crossing.
    return e.existe_antes == 'S' && e.existe_despues == 'S' && e.existe_antes_2 == 'S' && e.existe_despues_2 == 'S';
}
bool entre(int n, int a, int b) { return lp_esta_entre(n, a, b) != 0; }

// Twice the signed area of the loop of points from a forward to b (a and b
// the same point), positive counter-clockwise.
double area_tramo(const lp_contorno_t *c, int a, int b)
{
    double s = 0.;
    const int n = c->numPuntos;
    // Walks cyclically, so b may be a lower index than a; equal indices give 0.
    for (int i = a; i != b; i = (i + 1) % n) {
        const lp_punto_t &p = c->punto[i], &q = c->punto[(i + 1) % n];
        s += (p.y + q.y) * (p.x - q.x);
    }
    return s;
}

}   // namespace

// Lists every pair of points at the same place, each with its marks. A place visited three times
// gives three entries, and nudo1 is always the lower index.
lp_intersecciones_t lp_autointersecciones(const lp_contorno_t *c)
{
    lp_intersecciones_t l;
    const int n = c->numPuntos;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            // Exact equality: a crossing is seen only where it is already a vertex of both
            // passages.
            if (c->punto[i].x != c->punto[j].x || c->punto[i].y != c->punto[j].y) continue;
            lp_interseccion_t e = {i, j, 'N', 'N', 'N', 'N'};
            const lc_punto_t v = lc_de(c, i), a1 = lc_de(c, lp_anterior(i, c)), s1 = lc_de(c, lp_siguiente(i, c)),
                             a2 = lc_de(c, lp_anterior(j, c)), s2 = lc_de(c, lp_siguiente(j, c));
            lc_clasifica_vertice_comun(&v, &a1, &s1, &a2, &s2, &e.existe_antes, &e.existe_despues,
                                       &e.existe_antes_2, &e.existe_despues_2);
            l.push_back(e);
        }
    return l;
}

// Mode 1 reduces the list to crossings whose marks alternate; any other mode merges double touches
// and keeps the crossings. An empty list is answered as broken, so callers test for it or accept
// that answer.
int lp_depura_intersecciones(lp_intersecciones_t *lista, int modo)
{
    lp_intersecciones_t &l = *lista;
    if (l.empty()) return LP_LAZOS_ROTO;
    const size_t antes = l.size();
    lp_intersecciones_t r;
    if (modo == 1) {
        for (const lp_interseccion_t &e : l) {
            if (!cruza(e)) continue;
            // Two crossings in a row with the same marks count as one; the last is compared with
            // the first below, since the list is cyclic.
            if (!r.empty() && r.back().existe_antes == e.existe_antes && r.back().existe_despues == e.existe_despues)
                continue;
            r.push_back(e);
        }
        if (r.size() > 1 && r.back().existe_antes == r.front().existe_antes &&
            r.back().existe_despues == r.front().existe_despues)
            r.pop_back();
        l = r;
        // Alternating marks round a closed outline need an even count, so an odd one means a
        // broken list.
        return l.size() % 2 == 0 ? 1 : LP_LAZOS_ROTO;
    }
    for (const lp_interseccion_t &e : l)
        if (cruza(e) || e.existe_antes_2 != e.existe_despues_2) r.push_back(e);
    // Double touches: two entries whose stretches nest so that together
    // they make one crossing are merged into one.
    bool cambio = true;
    while (cambio && r.size() >= 2) {
        cambio = false;
        // Both loops stop at a merge, because the erase makes the indices stale; the search then
        // starts again. Each merge removes an entry, so it ends.
        for (size_t a = 0; a < r.size() && !cambio; a++)
            for (size_t b = 0; b < r.size() && !cambio; b++) {
                if (a == b) continue;
                const int u1 = r[a].nudo1, u2 = r[a].nudo2, u3 = r[b].nudo1, u4 = r[b].nudo2;
                // The pair qualifies when u1 and u4 lie on one side of u3 - u2, and u2 and u3 on
                // one side of u4 - u1. For (2, 8) and (3, 9), neither 2 nor 9 lies in 3 to 8, and
                // neither 8 nor 3 in 9 to 2.
                const bool c1 = (!entre(u1, u3, u2) && !entre(u4, u3, u2)) || (!entre(u1, u2, u3) && !entre(u4, u2, u3));
                const bool c2 = (!entre(u2, u4, u1) && !entre(u3, u4, u1)) || (!entre(u2, u1, u4) && !entre(u3, u1, u4));
                if (!c1 || !c2) continue;
                bool tercera = false;
                for (size_t c = 0; c < r.size() && !tercera; c++) {
                    if (c == a || c == b) continue;
                    const int e1 = r[c].nudo1, e2 = r[c].nudo2;
                    // True when the third entry has one end in each part of the outline cut at x
                    // and y; such an entry stops the merge.
                    auto parte = [&](int x, int y) {
                        return (entre(e1, x, y) && entre(e2, y, x)) || (entre(e2, x, y) && entre(e1, y, x));
                    };
                    tercera = parte(u3, u2) || parte(u4, u1);
                }
                if (tercera) continue;
                lp_interseccion_t &A = r[a], &B = r[b];
                if (B.existe_despues == B.existe_despues_2 && A.existe_antes == A.existe_antes_2 &&
                    A.existe_antes == B.existe_despues) {
                    // The surviving entry takes the arrival marks of the other, swapped when the
                    // passages run in the opposite pairing. The erase comes last because A and B
                    // refer into the vector.
                    const bool cambia = entre(u3, u1, u2);
                    A.existe_antes = cambia ? B.existe_antes_2 : B.existe_antes;
                    A.existe_antes_2 = cambia ? B.existe_antes : B.existe_antes_2;
                    r.erase(r.begin() + (long)b);
                    cambio = true;
                } else if (A.existe_despues == A.existe_despues_2 && B.existe_antes == B.existe_antes_2 &&
                           B.existe_antes == A.existe_despues) {
                    const bool cambia = entre(u1, u3, u4);
                    B.existe_antes = cambia ? A.existe_antes_2 : A.existe_antes;
                    B.existe_antes_2 = cambia ? A.existe_antes : A.existe_antes_2;
                    r.erase(r.begin() + (long)a);
                    cambio = true;
                }
            }
    }
    l.clear();
    for (const lp_interseccion_t &e : r)
        if (cruza(e)) l.push_back(e);
    return l.size() <= antes ? 1 : LP_LAZOS_ROTO;
}

// Looks for a pure touch whose loop can come off whole: one of its two stretches holds no end of
// any entry that is not itself a pure touch. Returns the size of the list when there is none, and
// then leaves the outputs unwritten.
size_t lp_busca_lazo_sencillo(const lp_intersecciones_t &l, const lp_contorno_t *c, char *bucle, int32_t *nudo1,
                              int32_t *nudo2)
{
    for (size_t k = 0; k < l.size(); k++) {
        if (!cuatro_S(l[k])) continue;
        char D = 'S', I = 'S';
        for (size_t m = 0; m < l.size(); m++) {
            if (m == k || cuatro_S(l[m])) continue;
            for (int e : {l[m].nudo1, l[m].nudo2}) {
                if (entre(e, l[k].nudo1, l[k].nudo2)) D = 'N';
                else I = 'N';
            }
        }
        if (D != 'S' && I != 'S') continue;
        const int a = l[k].nudo1 < l[k].nudo2 ? l[k].nudo1 : l[k].nudo2;
        const int b = l[k].nudo1 < l[k].nudo2 ? l[k].nudo2 : l[k].nudo1;
        // Both parts must run counter-clockwise or have no area; a clockwise part rules the touch
        // out here.
        if (area_tramo(c, a, b) < 0. || area_tramo(c, b, a) < 0.) continue;
        *bucle = D == 'S' ? 'D' : 'I';
        *nudo1 = a;
        *nudo2 = b;
        return k;
    }
    return l.size();
}

int lp_comprueba_lazos(const lp_contorno_t *c)
{
    lp_intersecciones_t l = lp_autointersecciones(c);
    // One entry alone has nothing to interlace with.
    if (l.size() < 2) return 1;
    // Touches (no passage crosses) and double touches never stop the loops
    // from coming apart: only the crossings left are read.
    if (lp_depura_intersecciones(&l, 0) != 1) return LP_LAZOS_ROTO;
    for (size_t a = 0; a < l.size(); a++)
        for (size_t b = 0; b < l.size(); b++) {
            if (a == b) continue;
            const int n1 = l[a].nudo1, n2 = l[a].nudo2;
            const bool e1 = entre(l[b].nudo1, n1, n2), e2 = entre(l[b].nudo2, n1, n2);
            const bool f1 = entre(l[b].nudo1, n2, n1), f2 = entre(l[b].nudo2, n2, n1);
            // The entries interlace when one end of b lies in each part of a. With a = (1, 5) and
            // b = (3, 8) the answer is 0, while b = (2, 4) is nested and passes.
            if ((e1 && f2) || (e2 && f1)) return 0;
        }
    return 1;
}

namespace {

// Which way the loop of entry k comes out, by the other entries: 'I' when
// none lies in the stretch nudo2 to nudo1, 'D' when none lies in nudo1 to
// nudo2, 0 when both hold some, -1 when one lies across.
int sentido(const lp_intersecciones_t &l, size_t k)
{
    // Answers 1 when the stretch holds no other entry, 0 when one lies wholly in it and -1 when
    // one straddles it; the first entry that decides ends the search.
    auto fuera = [&](int a, int b) {
        for (size_t m = 0; m < l.size(); m++) {
            if (m == k) continue;
            const bool e1 = entre(l[m].nudo1, a, b), e2 = entre(l[m].nudo2, a, b);
            if (e1 != e2) return -1;
            if (e1) return 0;
        }
        return 1;
    };
    // This stretch is tried first, so an entry with both sides free, such as a single one, gives
    // 'I'.
    const int i = fuera(l[k].nudo2, l[k].nudo1);
    if (i != 0) return i < 0 ? -1 : 'I';
    const int d = fuera(l[k].nudo1, l[k].nudo2);
    if (d != 0) return d < 0 ? -1 : 'D';
    return 0;
}

// The points of the stretch a forward to b, b left out (a and b are the
// same point), in the order of their indices.
std::vector<lp_punto_t> tramo(const lp_contorno_t *c, int a, int b)
{
    std::vector<lp_punto_t> r;
    // Index order is still the cyclic order of the loop, only with another start: with 8 points, a
    // = 6 and b = 2 give 0, 1, 6, 7.
    for (int j = 0; j < c->numPuntos; j++)
        if (j == a || entre(j, a, b)) r.push_back(c->punto[j]);
    return r;
}

void pon_puntos(lp_contorno_t *c, const std::vector<lp_punto_t> &pts)
{
    while (c->numPuntos > 0) lp_borra_punto(c->numPuntos - 1, c);
    for (const lp_punto_t &p : pts) {
        lp_punto_t q = p;
        // The copied point starts without cuts, so it does not share the cut list of the point it
        // came from.
        q.numCortes = 0;
        q.corte = NULL;
        lp_anyade_punto(&q, c);
    }
}

}   // namespace

// Cuts contour i at one common point per round until it has no loops left to separate, and puts
// the cut-off loops of kind K in the set as new contours. Answers 1 when contour i itself was
// removed, 0 when it stays, or LP_LAZOS_ROTO; after that last answer the set may already be partly
// split.
int autofunde(int i, char K, lp_contornos_t *set)
{
    if ((K != 'H' && K != 'P') || i < 0 || i >= set->numContornos || set->contorno[i].numPuntos < 3)
        return LP_LAZOS_ROTO;
    size_t entradas = 0;
    char despues = 0;
    do {
        lp_contorno_t *C = &set->contorno[i];
        lp_intersecciones_t l = lp_autointersecciones(C);
        if (l.empty()) break;
        char bucle = 0;
        int32_t n1 = 0, n2 = 0;
        // Pure touches are taken first, on the full list; only when none fits is the list reduced
        // to crossings.
        size_t k = lp_busca_lazo_sencillo(l, C, &bucle, &n1, &n2);
        if (k == l.size()) {
            if (lp_depura_intersecciones(&l, 0) != 1) return LP_LAZOS_ROTO;
            if (l.empty()) break;
            for (k = 0; k < l.size(); k++) {
                const int s = sentido(l, k);
                if (s < 0) return LP_LAZOS_ROTO;
                if (s != 0) {
                    bucle = (char)s;
                    break;
                }
            }
            // Every entry has others on both sides, so no loop can be taken off.
            if (k == l.size()) return LP_LAZOS_ROTO;
            n1 = l[k].nudo1, n2 = l[k].nudo2;
        }
        entradas = l.size();
        // Read after the loop only when the round had a single entry, and then l[0] is the entry
        // that was cut.
        despues = l[0].existe_despues;
        // 'I': the contour keeps n1 to n2, the rest may go on its own; 'D':
        // the loop n1 to n2 may go on its own, the contour keeps the rest.
        const bool nuevo = bucle == 'I' ? l[k].existe_antes == 'S' : l[k].existe_despues == 'S';
        // Both parts are copied before the contour is emptied. With points 0 to 5 and 1 and 4 the
        // same, 'I' keeps 1, 2, 3 and 'D' keeps 0, 4, 5.
        const std::vector<lp_punto_t> queda = bucle == 'I' ? tramo(C, n1, n2) : tramo(C, n2, n1);
        const std::vector<lp_punto_t> sale = bucle == 'I' ? tramo(C, n2, n1) : tramo(C, n1, n2);
        const double paso = C->paso_ampliado, factor = C->factor_ampliado;
        pon_puntos(C, queda);
        if (nuevo) {
            // C is not used after this call; contour i is reached again through the set, and C is
            // fetched anew each round.
            const int m = lp_nuevo_contorno(set);
            lp_contorno_t *N = &set->contorno[m];
            pon_puntos(N, sale);
            N->paso_ampliado = paso;
            N->factor_ampliado = factor;
            lp_calcula_limites(N);
            if (s_InfoPunz != NULL) {
                fprintf(s_InfoPunz, "Contorno nuevo en autofunde (numinter = %d)\n", (int)entradas);
                lp_lista_contorno(N, m, s_InfoPunz);
            }
            // A loop that runs the other way from K is not part of the wanted outline and is
            // dropped.
            if (N->numPuntos < 3 || N->hueco_o_pilar != K) {
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno nuevo se destruye (%d)\n", m);
                lp_borra_contorno(m, set);
            } else if (autofunde(m, K, set) == LP_LAZOS_ROTO) {
                // The loop that went may hold loops of its own.
                return LP_LAZOS_ROTO;
            }
        }
        if (s_InfoPunz != NULL) {
            fprintf(s_InfoPunz, "Dentro de autofunde (numinter = %d)\n", (int)entradas);
            lp_lista_contorno(&set->contorno[i], i, s_InfoPunz);
        }
    } while (entradas > 1);
    lp_contorno_t *C = &set->contorno[i];
    lp_calcula_limites(C);
    // What is left of contour i must pass the same test as a new loop; after a last round with one
    // entry, the departure mark 'N' removes it too.
    if ((entradas == 1 && despues == 'N') || C->numPuntos < 3 || C->hueco_o_pilar != K) {
        lp_borra_contorno(i, set);
        return 1;
    }
    return 0;
}
