// leyprom.cpp - averaged laws of rectangular slabs.
#define MODULO_FUENTE "leyprom (VESTRIN)"

#include "leyprom.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "armrech.h"
#include "velkspy.h"

#define LP_VECINDAD 25   // cm: a point this near its neighbours starts from them

static char s_motivo[256] = "";

const char *lprom_motivo(void) { return s_motivo; }

// Stores the reason and returns FALSO, so that a check can fail in one statement. Formats use up
// to two integers, and snprintf ignores the arguments a format does not name.
static BOOL falla(const char *formato, int a = 0, int b = 0)
{
    snprintf(s_motivo, sizeof s_motivo, formato, a, b);
    return FALSO;
}

// l is measured from the building's origin along the axis, not from the start of the piece, so
// just the offset of the piece's origin across the axis is needed. With the axis on X and the
// origin at (3, 4), off = 4 and l = 10 gives (10, 4).
void lc_coordenadas_punto_alin(double l, char HoV, const lc_datos_malla_t *m, const lc_trozo_t *t, double *x,
                               double *y)
{
    const double c = HoV == 'H' ? m->cos_alfa : m->cos_beta, s = HoV == 'H' ? m->sen_alfa : m->sen_beta;
    const double off = c * t->yTrozo - s * t->xTrozo;
    *x = l * c - s * off;
    *y = l * s + c * off;
}

/* ---------------------------------------------------------------- hinged ends */

// Moves the top quantity of [desde, hasta) of stretch k..j to the bottom.
static void redistribuye(lc_punto_ley_t *p, int k, int j, int desde, int hasta)
{
    if (hasta <= desde) return;
    // One pass per point of the range plus one bounds the loop; it normally ends earlier, when no
    // positive top quantity is left.
    for (int vuelta = 0; vuelta <= hasta - desde; vuelta++) {
        int c = desde;
        for (int i = desde; i < hasta; i++)
            if (p[i].cuanNeg > p[c].cuanNeg) c = i;
        const double x = p[c].cuanNeg;
        if (!(x > 0.0)) return;
        const double Ek = p[k].abscisa, Ej = p[j].abscisa, Ec = p[c].abscisa;
        for (int b = k; b <= j; b++) {
            const double Eb = p[b].abscisa;
            // Neither division is by zero while abscissae increase strictly: the first is used
            // just when c lies after k, the second just when c lies before j.
            const double v = b < c ? x * (Eb - Ek) / (Ec - Ek) : b == c ? x : x * (Ej - Eb) / (Ej - Ec);
            p[b].cuanNeg = (float)(p[b].cuanNeg - v);
            p[b].cuanPos = (float)(p[b].cuanPos + v);
        }
        p[c].cuanNeg = 0.0f;   // exactly, whatever the floats' rounding
    }
}

// Finds the 'I' to 'F' stretches of the slab and clears the top quantities near their hinged ends.
// It must run before lprom_mezcla, so that the average already has the hinges released. A failure
// can leave earlier stretches of the law changed.
BOOL lprom_redistribuye_articulados(lc_ley_t *ley, uint16_t losa)
{
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        lc_punto_ley_t *p = ley->trozo[t].punto;
        const int n = ley->trozo[t].numpuntos;
        for (int k = 0; k < n; k++) {
            if (p[k].losa != losa || p[k].IniContFin != 'I') continue;
            int j = k + 1;
            while (j < n && p[j].IniContFin != 'F') {
                if (p[j].losa != losa) return falla("alineaci\xA2n %d: un tramo de la losa pasa a otra losa", ley->trozo[t].alin);
                j++;
            }
            if (j >= n || k + 1 >= n) return falla("alineaci\xA2n %d: tramo sin punto final 'F'", ley->trozo[t].alin);
            // The halves are counted in points, not in length. With k = 4 and j = 9, medio is 6: a
            // hinge at the start clears points 4 and 5, one at the end clears 6 to 9.
            const int medio = (k + j) / 2;
            if (p[k].articulado) redistribuye(p, k, j, k, medio);
            if (p[j].articulado) redistribuye(p, k, j, medio, j + 1);
            k = j;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- merging */

// Index of abscissa E in the averaged law, inserted when absent.
static size_t punto_de(lc_ley_promedio_t *pr, int32_t E, BOOL auxiliar)
{
    std::vector<lprom_punto_t> &v = pr->punto;
    size_t i = 0;
    while (i < v.size() && v[i].abscisa < E) i++;
    if (i < v.size() && v[i].abscisa == E) return i;
    lprom_punto_t nuevo{E, 0.0, 0.0, (int16_t)(auxiliar ? 1 : 0), 0};
    const BOOL extremo = i == 0 || i == v.size();
    // A new point between close neighbours starts from their interpolated average and the smaller
    // of their law counts, so that one law does not make it jump. With 4 at 100 and 6 at 120, a
    // point at 110 starts at 5. Other points start at zero with no laws.
    if (!extremo && !auxiliar && E - v[i - 1].abscisa <= LP_VECINDAD && v[i].abscisa - E <= LP_VECINDAD) {
        const lprom_punto_t &a = v[i - 1], &b = v[i];
        const double f = (double)(E - a.abscisa) / (b.abscisa - a.abscisa);
        nuevo.cuanPos = a.cuanPos + f * (b.cuanPos - a.cuanPos);
        nuevo.cuanNeg = a.cuanNeg + f * (b.cuanNeg - a.cuanNeg);
        nuevo.numLeyes = a.numLeyes < b.numLeyes ? a.numLeyes : b.numLeyes;
    }
    v.insert(v.begin() + (long)i, nuevo);
    return i;
}

// Running mean over numLeyes laws: a mean of 5 from 2 laws and a new value of 8 give 6. The count
// is not raised here; the caller must do it afterwards, since raising it first would give the old
// mean too much weight.
static void suma(lprom_punto_t *q, double pos, double neg)
{
    const double n = q->numLeyes;
    q->cuanPos = (n * q->cuanPos + pos) / (n + 1);
    q->cuanNeg = (n * q->cuanNeg + neg) / (n + 1);
}

// Adds one law's points of the slab to pr, which gathers over successive calls. The laws share
// their averaged points by equal abscissa, so the order in which they are merged affects what new
// points start from.
BOOL lprom_mezcla(lc_ley_promedio_t *pr, const lc_ley_t *ley, uint16_t losa, char HoV, const lc_datos_malla_t *m)
{
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *tr = &ley->trozo[t];
        long anterior = -1;   // averaged index of the previous point of this piece and slab
        int ia = -1;          // and that law point
        for (int i = 0; i < tr->numpuntos; i++) {
            const lc_punto_ley_t *p = &tr->punto[i];
            if (p->losa != losa) continue;
            const size_t q = punto_de(pr, p->abscisa, p->auxiliar != 0);
            // Along a piece the averaged index must grow. A repeated or backward abscissa stops
            // here, before it could give the interpolation below a zero or negative length.
            if (anterior >= 0 && (long)q <= anterior) return falla("alineaci\xA2n %d: puntos fuera de orden", tr->alin);
            lprom_punto_t *a = &pr->punto[q];
            if (!p->auxiliar) {
                // A point that belongs to some law as its own makes the averaged point an own one
                // for good, whatever the other laws have there.
                a->auxiliar = 0;
                suma(a, p->cuanPos, p->cuanNeg);
                double x, y;
                lc_coordenadas_punto_alin(p->abscisa / 100.0, HoV, m, tr, &x, &y);
                const double c = HoV == 'H' ? x : y;
                // The extent of the slab is taken from own points, in metres of the building,
                // while abscissae stay in cm. Inserted points do not widen it.
                if (c < pr->coordMin) pr->coordMin = c;
                if (c > pr->coordMax) pr->coordMax = c;
            }
            a->numLeyes++;
            // the averaged points this law steps over, near enough, take its values
            if (anterior >= 0 && (long)q > anterior + 1 &&
                pr->punto[q].abscisa <= pr->punto[(size_t)anterior].abscisa + LP_VECINDAD) {
                // The values come from this law's two points, not from the average. With law
                // points at 100 and 120 and an averaged point at 110 between them, that point
                // receives the law's midpoint value and counts one more law.
                const lc_punto_ley_t *pa = &tr->punto[ia];
                for (long k = anterior + 1; k < (long)q; k++) {
                    lprom_punto_t *b = &pr->punto[(size_t)k];
                    if (b->auxiliar) continue;
                    const double f = (double)(b->abscisa - pa->abscisa) / (p->abscisa - pa->abscisa);
                    suma(b, pa->cuanPos + f * (p->cuanPos - pa->cuanPos), pa->cuanNeg + f * (p->cuanNeg - pa->cuanNeg));
                    b->numLeyes++;
                }
            }
            anterior = (long)q;
            ia = i;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- applying */

static long busca(const lc_ley_promedio_t *pr, int32_t E)
{
    // Abscissae are whole centimetres, so the match is exact, with no tolerance.
    for (size_t i = 0; i < pr->punto.size(); i++)
        if (pr->punto[i].abscisa == E) return (long)i;
    return -1;
}

// Writes the average back into a law that was merged before, since each of its points in the slab
// must be found in pr. The first pass sets own points and moves inserted ends; the second sets the
// inserted top quantities from neighbours that already have their averages.
BOOL lprom_aplica(const lc_ley_promedio_t *pr, lc_ley_t *ley, uint16_t losa)
{
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        lc_trozo_t *tr = &ley->trozo[t];
        lc_punto_ley_t *p = tr->punto;
        const int n = tr->numpuntos;
        for (int i = 0; i < n; i++) {
            if (p[i].losa != losa) continue;
            const long q = busca(pr, p[i].abscisa);
            if (q < 0) return falla("alineaci\xA2n %d: el punto %d no est\xA0 en la ley promedio", tr->alin, i);
            const lprom_punto_t &a = pr->punto[(size_t)q];
            if (!p[i].auxiliar) {
                p[i].cuanPos = (float)a.cuanPos;
                p[i].cuanNeg = (float)a.cuanNeg;
                continue;
            }
            p[i].cuanPos = 0.0f;
            // If another law has an own point at this abscissa, the inserted end stays where it
            // is.
            if (!a.auxiliar) continue;
            if (p[i].IniContFin == 'F') {
                // back to the first of the run of inserted points ending here, after the previous law point
                long k = q;
                // With averaged inserted points at 480, 490 and 500, an 'F' at 500 moves to 480.
                // The comparison with the previous law point keeps the abscissae strictly
                // increasing.
                while (k > 0 && pr->punto[(size_t)k - 1].auxiliar && (i == 0 || pr->punto[(size_t)k - 1].abscisa > p[i - 1].abscisa))
                    k--;
                p[i].abscisa = pr->punto[(size_t)k].abscisa;
            } else if (p[i].IniContFin == 'I') {
                // The mirror case: an 'I' at 500 with inserted points at 510 and 520 moves to 520,
                // provided the next law point lies beyond it.
                long k = q;
                while (k + 1 < (long)pr->punto.size() && pr->punto[(size_t)k + 1].auxiliar &&
                       (i == n - 1 || pr->punto[(size_t)k + 1].abscisa < p[i + 1].abscisa))
                    k++;
                p[i].abscisa = pr->punto[(size_t)k].abscisa;
            }
        }
        for (int i = 1; i < n - 1; i++) {
            // An inserted point with no top quantity stays at zero, which preserves the drop to
            // zero inside wide gaps. The loop leaves out the first and last points because it
            // reads both neighbours.
            if (p[i].losa != losa || !p[i].auxiliar || p[i].cuanNeg == 0.0f) continue;
            const BOOL antAux = p[i - 1].auxiliar != 0, sigAux = p[i + 1].auxiliar != 0;
            // A stretch end copies its neighbour inside the stretch. Other inserted points copy
            // the neighbour that is not inserted, and between two own points they take the
            // smaller: 4 and 7 give 4.
            if (p[i].IniContFin == 'I') p[i].cuanNeg = p[i + 1].cuanNeg;
            else if (p[i].IniContFin == 'F' || sigAux) p[i].cuanNeg = p[i - 1].cuanNeg;
            else if (antAux) p[i].cuanNeg = p[i + 1].cuanNeg;
            else p[i].cuanNeg = p[i - 1].cuanNeg < p[i + 1].cuanNeg ? p[i - 1].cuanNeg : p[i + 1].cuanNeg;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- design values */

BOOL lc_datos_losa_rectangular(const lc_ley_promedio_t *pr, llr_datos_t *d)
{
    const std::vector<lprom_punto_t> &v = pr->punto;
    long primero = -1, ultimo = -1;
    for (size_t i = 0; i < v.size(); i++)
        if (!v[i].auxiliar) {
            if (primero < 0) primero = (long)i;
            ultimo = (long)i;
        }
    // Besides giving too little to judge, a single own point would make E1 - E0 zero in the
    // division below.
    if (primero < 0 || ultimo <= primero) return falla("ley promedio con menos de dos puntos propios");
    const double E0 = v[(size_t)primero].abscisa, E1 = v[(size_t)ultimo].abscisa;
    BOOL hayIni = FALSO, hayVano = FALSO, hayFin = FALSO, hayCentro = FALSO;
    d->momNegIni = d->momPos = d->momNegFin = d->momNegCentro = 0.0;
    for (long i = primero; i <= ultimo; i++) {
        const lprom_punto_t &q = v[(size_t)i];
        if (q.auxiliar) continue;
        const double r = (q.abscisa - E0) / (E1 - E0);
        if (r < -0.001 || r > 1.001) return falla("punto fuera de la losa en la ley promedio");
        const int zona = (int)floor(5.0 * r);
        if (zona < 1) {
            // The first value of a zone is taken as it is and not compared with the initial 0, so
            // a zone holding just negative quantities keeps its true maximum.
            d->momNegIni = hayIni ? fmax(d->momNegIni, q.cuanNeg) : q.cuanNeg, hayIni = CIERTO;
        } else if (zona <= 3) {
            d->momPos = hayVano ? fmax(d->momPos, q.cuanPos) : q.cuanPos, hayVano = CIERTO;
            if (zona == 2) d->momNegCentro = hayCentro ? fmax(d->momNegCentro, q.cuanNeg) : q.cuanNeg, hayCentro = CIERTO;
        } else {
            d->momNegFin = hayFin ? fmax(d->momNegFin, q.cuanNeg) : q.cuanNeg, hayFin = CIERTO;
        }
    }
    if (!hayIni) d->momNegIni = v[(size_t)primero].cuanNeg;
    if (!hayFin) d->momNegFin = v[(size_t)ultimo].cuanNeg;
    // A zone with no own point borrows from the one nearest the middle, the earlier on a tie. With
    // points at 0, 100 and 500 the centre is empty, and the top quantity at 100 is used.
    if (!hayVano || !hayCentro) {
        const double medio = E0 + (E1 - E0) / 2.0;
        long mejor = -1;
        for (long i = primero; i <= ultimo; i++)
            if (!v[(size_t)i].auxiliar && (mejor < 0 || fabs(v[(size_t)i].abscisa - medio) < fabs(v[(size_t)mejor].abscisa - medio)))
                mejor = i;
        if (!hayVano) d->momPos = v[(size_t)mejor].cuanPos;
        if (!hayCentro) d->momNegCentro = v[(size_t)mejor].cuanNeg;
    }
    d->abscIni = pr->coordMin;
    d->abscFin = pr->coordMax;
    return CIERTO;
}

/* ---------------------------------------------------------------- the walk over a direction's laws */

static lc_ley_t copia_ley(const lc_ley_t *l)
{
    lc_ley_t c{l->numtrozos, NULL};
    if (l->numtrozos == 0) return c;
    c.trozo = (lc_trozo_t *)mem_calloc(l->numtrozos, sizeof *c.trozo);
    for (uint16_t t = 0; t < l->numtrozos; t++) {
        c.trozo[t] = l->trozo[t];
        c.trozo[t].punto = (lc_punto_ley_t *)mem_calloc(l->trozo[t].numpuntos + 1u, sizeof(lc_punto_ley_t));
        memcpy(c.trozo[t].punto, l->trozo[t].punto, l->trozo[t].numpuntos * sizeof(lc_punto_ley_t));
    }
    return c;
}

// Averages the slab's laws in one direction, writes the average back into them, refreshes the
// slab's maxima and records the design values. All the laws are merged before any is changed, so
// none receives a partial average. A slab without alignments or merged points returns VS_BIEN with
// no record.
int lc_promedia_leyes_losa(uint16_t losa, const lprom_malla_t *m, std::vector<lc_ley_t> &leyes, alins_de_losa_t *al,
                           FILE *llr, uint16_t *contador)
{
    alins_de_losa_t &a = al[losa];
    if (a.numalins == 0) return VS_BIEN;
    auto rechaza = [&](uint16_t alin) {
        return vs_rechaza(VS_FICHEROS, "malla %u, losa %u, alineaci\xA2n %u %c: %s", (unsigned)m->malla,
                          (unsigned)losa + 1, (unsigned)(alin - m->anteriores) + 1, m->HoV, lprom_motivo());
    };
    // from the alignments farthest from the middle of the mesh inwards
    std::vector<uint16_t> orden(a.alins, a.alins + a.numalins);
    std::vector<bool> hecha(orden.size(), false);
    lc_ley_promedio_t pr;
    const int medio = m->numAlins / 2;
    // Picks the farthest alignment not yet done, the earlier in the list on a tie. With 10
    // alignments, the middle at 5 and the slab on 2 to 8, the order is 2, 8, 3, 7, 4, 6, 5.
    for (size_t n = 0; n < orden.size(); n++) {
        size_t mejor = orden.size();
        for (size_t k = 0; k < orden.size(); k++)
            if (!hecha[k] && (mejor == orden.size() || abs((int)(orden[k] - m->anteriores) - medio) >
                                                            abs((int)(orden[mejor] - m->anteriores) - medio)))
                mejor = k;
        hecha[mejor] = true;
        const uint16_t alin = orden[mejor];
        if (alin >= leyes.size()) return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: alineaci\xA2n %u sin ley",
                                                    (unsigned)m->malla, (unsigned)losa + 1, (unsigned)alin + 1);
        lc_ley_t leida = copia_ley(&leyes[alin]);   // as read back: the hinged ends redistributed on the copy
        const BOOL bien = lprom_redistribuye_articulados(&leida, losa) &&
                          lprom_mezcla(&pr, &leida, losa, m->HoV, m->datos_malla);
        // Freed before the result is looked at, so the refusal does not leak the copy.
        lc_libera_ley(&leida);
        if (!bien) return rechaza(alin);
    }
    if (pr.punto.empty()) return VS_BIEN;
    llr_datos_t d{};
    // Not an error for the run: the laws and maxima are still untouched here, so the slab keeps
    // its own reinforcement and no record or count is added.
    if (!lc_datos_losa_rectangular(&pr, &d)) {
        if (m->mensaje != NULL) {
            char t[160];
            snprintf(t, sizeof t, "Malla %u, losa %u: su ley promedio en %c no tiene dos puntos propios; se deja como est\xA0",
                     (unsigned)m->malla, (unsigned)losa + 1, m->HoV);
            m->mensaje(m->datos, t);
        }
        return VS_BIEN;
    }
    // The maxima gathered from the laws before averaging no longer apply, so they start again from
    // zero.
    a.maxPos = a.maxNeg = 0.0;
    for (uint16_t k = 0; k < a.numalins; k++) {
        lc_ley_t &ley = leyes[a.alins[k]];
        if (!lprom_aplica(&pr, &ley, losa)) return rechaza(a.alins[k]);
        for (uint16_t t = 0; t < ley.numtrozos; t++)
            for (uint16_t i = 0; i < ley.trozo[t].numpuntos; i++) {
                lc_punto_ley_t *p = &ley.trozo[t].punto[i];
                if (p->losa != losa || p->IniContFin == 'L') continue;
                // The first and last points of a piece keep the minima they had; inner points have
                // theirs computed again, because their quantities and some abscissae have just
                // changed.
                if (i > 0 && i + 1 < ley.trozo[t].numpuntos &&
                    !punto_cuantias_minimas(p, m->HoV, 'L', m->s, m->losas, m->numdelosas,
                                            m->base != NULL ? m->base[losa][0] : 0.0,
                                            m->base != NULL ? m->base[losa][1] : 0.0, m->minimos))
                    return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: %s", (unsigned)m->malla, (unsigned)losa + 1,
                                      rp_motivo());
                // The slab's maximum takes the larger of the averaged quantity and its minimum: 3
                // with a minimum of 4 counts as 4.
                a.maxPos = fmax(a.maxPos, fmax(p->cuanPos, p->cuanPosMin));
                a.maxNeg = fmax(a.maxNeg, fmax(p->cuanNeg, p->cuanNegMin));
            }
    }
    d.grupo = m->grupo, d.losa = losa, d.HoV = m->HoV, d.canto = m->losas[losa].canto;
    d.abscIni = pr.coordMin, d.abscFin = pr.coordMax;
    llr_graba_datos(&d, llr);
    // The stream's error flag stays set once a write fails, so this also catches an earlier
    // failure on the same file. The counter rises only after the test.
    if (ferror(llr)) return vs_rechaza(VS_FICHEROS, "no se escribe el fichero de losas rectangulares");
    ++*contador;
    return VS_BIEN;
}

// Handles the mesh's own slabs whose losa_rectangular is exactly 1 and stops at the first refusal.
// Slabs done before it keep their averaged laws, and contador includes them.
int lc_promedia_leyes_losas(const lprom_malla_t *m, std::vector<lc_ley_t> &leyes, alins_de_losa_t *al, FILE *llr,
                            uint16_t *contador)
{
    for (uint16_t l = 0; l < m->numdelosas_de_calculo && l < m->numdelosas; l++) {
        const vs_datos_losa_t &losa = m->losas[l];
        if (!losa.es_de_la_malla || losa.losa_rectangular != 1) continue;
        const int r = lc_promedia_leyes_losa(l, m, leyes, al, llr, contador);
        if (r != VS_BIEN) return r;
    }
    return VS_BIEN;
}
