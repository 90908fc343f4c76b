// lbcalc.cpp - base reinforcement, anchorage and bar ends by calculation.
#include "lbcalc.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "armrech.h"
#include "datmater.h"
#include "lbextrem.h"
#include "losarcom.h"
#include "losatab.h"

// One buffer for the whole module: each failure overwrites the last, and lb_motivo_calc returns
// this storage itself, so the text must be used or copied before the next call that can fail.
static char s_motivo[256];

const char *lb_motivo_calc(void) { return s_motivo; }

static BOOL falla(const char *formato, ...) __attribute__((format(printf, 1, 2)));
// Returns FALSO so that a check can end in "return falla(...)" or "condition || falla(...)". A
// text longer than the buffer is cut.
static BOOL falla(const char *formato, ...)
{
    va_list a;
    va_start(a, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, a);
    va_end(a);
    return FALSO;
}

/* ---------------------------------------------------------------- base reinforcement */

static BOOL calculada(uint16_t losa, const lb_malla_t *m)
{
    // The bounds come before the index, so a slab number straight from a law point can be passed,
    // including 0xFFFF for none. Code that indexes losas after a true result relies on this.
    return losa != 0xFFFFu && losa < m->numdelosas_de_calculo && losa < m->numdelosas && m->losas[losa].es_de_la_malla;
}

BOOL lc_armado_base_losa(uint16_t losa, char HoV, char IoS, const lb_malla_t *m, vs_par_base_t *b)
{
    *b = vs_par_base_t{0, 0};
    // A point outside the calculated slabs has no base, which is a success with 0, 0 and not a
    // failure.
    if (!calculada(losa, m)) return CIERTO;
    const vs_datos_losa_t &l = m->losas[losa];
    uint16_t s = losa;
    // A drop panel takes the base of the waffle slab it belongs to, which must itself be a
    // calculated slab of the mesh.
    if (l.tipo == 'A') {
        if (!calculada(l.Reti_de_Abaco, m)) return falla("el \xA0" "baco %u no tiene su losa reticular", (unsigned)losa + 1);
        s = l.Reti_de_Abaco;
    } else if (l.tipo != 'L' && l.tipo != 'R') {
        return falla("la losa %u es de tipo '%c'", (unsigned)losa + 1, l.tipo);
    }
    *b = lb_armadura_base(s, HoV, IoS, m);
    // No spacing means no base, and then the diameter index must be 0 as well. Later code can
    // therefore test cada alone.
    if (b->cada == 0 && b->indfi != 0) {
        *b = vs_par_base_t{0, 0};
        return falla("la armadura base de la losa %u tiene di\xA0metro sin separaci\xA2n", (unsigned)s + 1);
    }
    return CIERTO;
}

// Area of a base in the slab's own kind: a mesh for 'L', a rib for 'R'
// and 'A'.  The tables of the face: solid with the mesh's foundation flag,
// waffle without.
static BOOL area_base(char tipo, const vs_par_base_t &b, char IoS, const lb_malla_t *m, double *a)
{
    *a = 0.0;
    if (b.cada == 0) return CIERTO;
    const char k = tipo == 'L' ? 'L' : 'R';
    const serie_diametros_t *d = lc_diametros_tabla(m->tablaArm, k, IoS, k == 'L' && m->cimentacion);
    // The base holds an index of the series, so it is checked against the table chosen for this
    // kind and face before it is used.
    if (d == NULL || b.indfi >= d->numDiams) return falla("di\xA0metro %u de la armadura base fuera de la tabla", (unsigned)b.indfi);
    *a = k == 'L' ? lc_area_losa(b.indfi, b.cada, d) : lc_area_nervio(b.cada, b.indfi, d);
    // A negative area marks bars without a valid spacing. The two area functions take their
    // arguments in opposite orders: the mesh one the diameter first, the rib one the bar count
    // first.
    return *a >= 0.0 || falla("armadura base sin separaci\xA2n");
}

BOOL lc_armado_base_tramo(const lc_trozo_t *Ley, int izq, int der, char HoV, char IoS, const lb_malla_t *m,
                          vs_par_base_t *base)
{
    *base = vs_par_base_t{0, 0};
    if (izq < 0 || izq > der || der >= Ley->numpuntos) return falla("l\xA1mites %d..%d fuera del tramo", izq, der);
    uint16_t losa = Ley->punto[izq].losa;
    if (!lc_armado_base_losa(losa, HoV, IoS, m, base)) return FALSO;
    double A0 = 0.0;
    // An uncalculated first slab leaves A0 at 0, so any later slab with a positive base area
    // replaces it.
    if (calculada(losa, m) && !area_base(m->losas[losa].tipo, *base, IoS, m, &A0)) return FALSO;
    for (int i = izq + 1; i <= der; i++) {
        const uint16_t s = Ley->punto[i].losa;
        // Slabs are weighed only where the slab changes along the stretch. One that is entered
        // again is weighed again.
        if (s == losa) continue;
        losa = s;
        vs_par_base_t b;
        if (!lc_armado_base_losa(s, HoV, IoS, m, &b)) return FALSO;
        double a = 0.0;
        // A base with cada other than 0 comes only from a calculated slab, which is what makes the
        // index s valid here.
        if (b.cada != 0 && !area_base(m->losas[s].tipo, b, IoS, m, &a)) return FALSO;
        // With areas 3, 5 and 4 along the stretch the result is the base of 4, because A0 stays at
        // 3.
        if (b.cada != 0 && a > A0) *base = b;   // compared with the first slab's: the last such wins
    }
    return CIERTO;
}

BOOL lc_cuantia_base_punto(const lc_punto_ley_t *p, char HoV, char IoS, const lb_malla_t *m, BOOL exceso, double *q)
{
    *q = 0.0;
    const uint16_t s = p->losa;
    if (!calculada(s, m)) return CIERTO;
    const uint8_t *w = IoS == 'S' ? p->factorNeg : p->factorPos;
    const char tipo = m->losas[s].tipo;
    vs_par_base_t b;
    double a = 0.0;
    if (tipo == 'L') {
        // A solid slab counts its base whole at each of its points, so there is no excess to
        // report.
        if (exceso) return CIERTO;
        return lc_armado_base_losa(s, HoV, IoS, m, &b) && area_base('L', b, IoS, m, q);
    }
    if (tipo != 'R' && tipo != 'A') return falla("la losa %u es de tipo '%c'", (unsigned)s + 1, tipo);
    // Waffle slabs and drop panels weigh their own base by w[0] / 255. With w[0] = 204 the point
    // gets 0.8 of the area, or -0.2 of it when exceso asks for the difference from the full base.
    if (!lc_armado_base_losa(s, HoV, IoS, m, &b) || !area_base('R', b, IoS, m, &a)) return FALSO;
    *q = a * (w[0] / 255.0 - (exceso ? 1.0 : 0.0));
    for (int lado = 0; lado < 2; lado++) {
        const uint16_t *v = lado == 0 ? p->losaIzq : p->losaDer;
        // The weights are one byte for the slab itself, three for the left neighbours and three
        // for the right, so the sides start at w[1] and w[4].
        const uint8_t *wl = w + 1 + 3 * lado;
        for (int k = 0; k < 2; k++)   // a neighbouring drop panel: half its own base
            if (calculada(v[k], m) && m->losas[v[k]].tipo == 'A') {
                // Read directly, without the change to the waffle slab that lc_armado_base_losa
                // makes, so the panel's own base is counted. A weight of 51 then adds 0.1 of its
                // area: 0.2 halved.
                const vs_par_base_t bk = lb_armadura_base(v[k], HoV, IoS, m);
                if (!area_base('A', bk, IoS, m, &a)) return FALSO;
                *q += a * wl[k] / 255.0 / 2.0;
            }
        // The third neighbour counts with its full weight and with the area of its own kind, mesh
        // or rib.
        if (calculada(v[2], m)) {
            if (!lc_armado_base_losa(v[2], HoV, IoS, m, &b) || !area_base(m->losas[v[2]].tipo, b, IoS, m, &a))
                return FALSO;
            *q += a * wl[2] / 255.0;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- anchorage */

// The four lengths (cm) of the face's own steel: straight, its minimum,
// hooked, its minimum; and the set's area.
static BOOL longitudes(uint16_t cada, uint16_t indfi, char IoS, const lb_malla_t *m, double L[4], double *area)
{
    const uint16_t acero = IoS == 'I' ? m->indAceroP : m->indAceroN;
    // The anchorage lengths of the bottom steel are entries 0 to 3 and those of the top steel 5 to
    // 8.
    const int primero = IoS == 'I' ? 0 : 5;
    const BOOL din = m->con_sismo != 0;
    // The order matters: each index or pointer is tested before the next condition goes through
    // it, and the || stops at the first that fails.
    if (acero >= DatMater.numAceros || m->indHorm >= DatMater.numHorms || DatMater.mat_acero == NULL ||
        DatMater.acero[acero].serie >= DatMater.numSeries ||
        indfi >= DatMater.serie[DatMater.acero[acero].serie].numDiams ||
        DatMater.mat_acero[acero].hormigon == NULL || !DatMater.mat_acero[acero].hormigon[m->indHorm].compatibilidad)
        return falla("el di\xA0metro %u del acero %u con el hormig\xA2n %u no tiene anclaje", (unsigned)indfi,
                     (unsigned)acero, (unsigned)m->indHorm);
    for (int k = 0; k < 4; k++) {
        L[k] = dmater_anclaje(acero, m->indHorm, indfi, din, primero + k);
        // A length of zero or less means the materials give no anchorage, and is refused rather
        // than used as a bar end.
        if (L[k] <= 0.0)
            return falla("sin anclaje del di\xA0metro %u del acero %u con el hormig\xA2n %u", (unsigned)indfi,
                         (unsigned)acero, (unsigned)m->indHorm);
    }
    const serie_diametros_t *d = lc_diametros_tabla(m->tablaArm, m->Reti_o_Losa, IoS, m->cimentacion);
    // The index was checked against the series of the steel; the area comes from the reinforcement
    // table, whose series is checked on its own.
    if (d == NULL || indfi >= d->numDiams) return falla("di\xA0metro %u fuera de la tabla", (unsigned)indfi);
    *area = lc_area_armadura(m->Reti_o_Losa, indfi, cada, d);
    return *area >= 0.0 || falla("barras del di\xA0metro %u sin separaci\xA2n", (unsigned)indfi);
}

static double razon(double v, double A)
{
    // The share of the set's area that is really needed, never above 1: 2 of 5 gives 0.4, 7 of 5
    // gives 1, and 0 of 0 gives 0.
    const double mayor = std::max(A, v);
    return mayor > 0.0 ? v / mayor : 0.0;
}

// The full length is scaled by the share in use but kept at its minimum, and turned from cm into
// m. With 60 and 20 cm, a need of 2 on an area of 5 gives 0.24 m, and a need of 1 gives 0.20 m.
BOOL lc_anclaje_recto(uint16_t cada, uint16_t indfi, double v, char IoS, const lb_malla_t *m, double *l)
{
    double L[4], A = 0.0;
    *l = 0.0;
    if (!longitudes(cada, indfi, IoS, m, L, &A)) return FALSO;
    *l = std::max(L[0] * razon(v, A), L[1]) / 100.0;
    return CIERTO;
}

// Same scaling for the hooked lengths. The minimum is returned apart because busca subtracts the
// straight part already available from the length and must not go below it.
BOOL lc_anclaje_patilla(uint16_t cada, uint16_t indfi, double v, char IoS, const lb_malla_t *m, double *l,
                        double *minimo)
{
    double L[4], A = 0.0;
    *l = *minimo = 0.0;
    if (!longitudes(cada, indfi, IoS, m, L, &A)) return FALSO;
    *l = std::max(L[2] * razon(v, A), L[3]) / 100.0;
    *minimo = L[3] / 100.0;
    return CIERTO;
}

/* ---------------------------------------------------------------- ends by calculation */

namespace {

// Shared by both walks of one bar. punto follows the point being examined, so that the final
// refusal can give its abscissa.
struct busqueda_t {
    barra_losa_t *b;
    char IoS;
    const lc_trozo_t *Ley;
    const lb_necesidad_t *n;
    double x;   // shift factor
    const lb_malla_t *m;
    int punto;  // where a precondition broke
};

double E(const busqueda_t &s, int i) { return s.Ley->punto[i].abscisa / 100.0; }
double nec(const busqueda_t &s, int i) { return s.n[i].necesaria; }
// A further bar of a package is laid for what the first bar leaves: a
// point left with nothing to cover (0 where the slab has no base and the
// law asks nothing) does not need it, or the bar would run through every
// such point to the stretch's limit.
BOOL necesita(const busqueda_t &s, int i)
{
    // For the first bar a need of exactly 0 still counts. A positive minimum makes the point
    // needed even where the law asks for less than nothing.
    const double q = s.n[i].necesaria;
    return (s.b->numero_en_paquete != 0 ? q > 0.0 : q >= 0.0) || s.n[i].minima > 0.0;
}
// To the nearest centimetre, so 0.237 m becomes 0.24.
double redondea_cm(double p) { return floor(p * 100.0 + 0.5) / 100.0; }

// Effective depth at point i: the slab's depth less 0.025 m.
BOOL util(busqueda_t &s, int i, double *d)
{
    const uint16_t l = s.Ley->punto[i].losa;
    if (l >= s.m->numdelosas) {
        s.punto = i;
        return falla("el punto no tiene losa");
    }
    *d = s.m->losas[l].canto - 0.025;
    return CIERTO;
}

BOOL anclaje(busqueda_t &s, BOOL ancla, double v, double *a)
{
    // Without anchorage to develop, a top bar still runs 0.05 m past the point and a bottom bar
    // stops at it.
    if (ancla) return lc_anclaje_recto(s.b->cada, (uint16_t)s.b->indfi, v, s.IoS, s.m, a);
    *a = s.IoS == 'I' ? 0.0 : 0.05;
    return CIERTO;
}

BOOL patilla(busqueda_t &s, BOOL ancla, double v, double neutra, double *h, double *hmin)
{
    if (ancla) return lc_anclaje_patilla(s.b->cada, (uint16_t)s.b->indfi, v, s.IoS, s.m, h, hmin);
    *h = *hmin = neutra;
    return CIERTO;
}

// The standard hook of the slab beside the limit point k (the piece's end
// depth when k has no slab), from the neighbour vecino inside.
BOOL patilla_canto(busqueda_t &s, int k, int vecino, uint16_t cantoExtremo, double *P)
{
    const lc_punto_ley_t &p = s.Ley->punto[k];
    // The limit point only tells whether a slab exists there; when one does, the depth is that of
    // the neighbour inside. The piece's end depth comes in cm.
    if (p.losa == LC_SIN_LOSA || p.losa >= s.m->numdelosas) {
        *P = lb_patilla(cantoExtremo / 100.0);
        return CIERTO;
    }
    if (vecino < 0 || vecino >= s.Ley->numpuntos || s.Ley->punto[vecino].IniContFin == 'L' ||
        s.Ley->punto[vecino].losa >= s.m->numdelosas) {
        s.punto = k;
        return falla("el punto junto al l\xA1mite es de tipo 'L' o no tiene losa");
    }
    *P = lb_patilla(s.m->losas[s.Ley->punto[vecino].losa].canto);
    return CIERTO;
}

// Origin search: dir -1 walks left from posicion, the end search (dir +1)
// is its mirror.
BOOL busca(busqueda_t &s, int dir, int posicion, int limite, int *cubrir, int *fin)
{
    const lc_trozo_t *Ley = s.Ley;
    const int n = Ley->numpuntos;
    const char propio = dir < 0 ? 'I' : 'F', otro = dir < 0 ? 'F' : 'I';
    // The end of the piece behind the walk. A point that sets no candidate keeps this value, so it
    // does not draw the bar outwards towards the limit.
    const double neutra = dir < 0 ? E(s, n - 1) : E(s, 0);
    const double Lim = E(s, limite);
    const double margen = s.IoS == 'I' ? 0.1 : 0.4;
    barra_losa_t *b = s.b;
    // References to the end and hook of the walked side, so that one body serves both directions.
    double &abscFin = dir < 0 ? b->abscorg : b->abscext;
    double &pat = dir < 0 ? b->patorg : b->patext;
    for (int i = posicion; dir < 0 ? i >= *cubrir : i <= *cubrir; i += dir) {
        *fin = i;
        s.punto = i;
        const lc_punto_ley_t &p = Ley->punto[i];
        const int ant = i + dir, sig = i - dir;   // ahead in the walk, behind it
        double c = neutra, d = 0.0;
        BOOL ancla = FALSO;
        if (necesita(s, i)) {
            if (p.IniContFin == propio) {
                if (sig < 0 || sig >= n) return falla("el punto no tiene vecino");
                if (nec(s, i) >= 0.0) {
                    c = E(s, i);
                    // The law falls towards this boundary, so the end is moved outwards by the
                    // shift. At 3.00 m, with factor 1 and a depth of 0.30 m, the left walk gives
                    // 3.00 - 0.275 = 2.725 m.
                    if (nec(s, sig) > nec(s, i) && !p.auxiliar) {
                        if (!util(s, i, &d)) return FALSO;
                        c = E(s, i) + dir * s.x * d;
                    }
                    ancla = CIERTO;
                } else {
                    // Needed only for its minimum: the bar reaches the point, with no shift and no
                    // anchorage.
                    c = E(s, i);
                }
            } else if (p.IniContFin != 'L') {
                if (ant < 0 || ant >= n || Ley->punto[ant].IniContFin == 'L') return falla("el punto est\xA0 junto a un l\xA1mite 'L'");
                if (nec(s, i) >= 0.0) {
                    c = E(s, i);
                    // An inner point is shifted only when the law does not rise at the next point
                    // ahead and that point is not auxiliary.
                    if (!(nec(s, ant) > nec(s, i) || Ley->punto[ant].auxiliar)) {
                        if (!util(s, i, &d)) return FALSO;
                        c = E(s, i) + dir * s.x * d;
                    }
                    ancla = CIERTO;
                } else {
                    c = E(s, i);
                }
            }
        } else if (p.IniContFin != otro && p.IniContFin != 'L') {
            if (sig < 0 || sig >= n) return falla("el punto no tiene vecino");
            // For a further bar there is no positive need behind to come down from. The continue
            // also passes over the stopping test below, so the walk goes on.
            if (nec(s, sig) <= 0.0 && b->numero_en_paquete != 0) continue;
            if (nec(s, sig) > nec(s, i)) {   // where the need crosses zero, towards the maximum
                // Linear interpolation. Walking left, with -1 at 2.00 m and 3 at 3.00 m, the
                // crossing is 2.00 + 1.00 / 4 = 2.25 m, and the shift is then added outwards.
                c = E(s, i) - (E(s, sig) - E(s, i)) * nec(s, i) / (nec(s, sig) - nec(s, i));
                if (!p.auxiliar) {
                    if (!util(s, i, &d)) return FALSO;
                    c += dir * s.x * d;
                }
                ancla = CIERTO;
            }
        }
        double v = std::max(nec(s, i), 0.0);
        // With nothing to carry, the anchorage at an auxiliary boundary drops to its minimum
        // length.
        if (p.auxiliar && p.IniContFin == propio) v = 0.0;
        // c0 the candidate kept within the limit, dentro how far inside it
        const double c0 = dir < 0 ? std::max(c, Lim) : std::min(c, Lim);
        // An end that would stop within margen of the limit is taken on to 0.02 m from it. For a
        // top bar and a left limit at 0, a candidate at 0.30 m becomes 0.02 m.
        if ((dir < 0 && c0 < Lim + margen) || (dir > 0 && c0 > Lim - margen)) c = Lim - dir * 0.02;
        else c = c0;
        const double dentro = dir < 0 ? c0 - Lim : Lim - c0;
        if (pat == 0.0) {
            double a = 0.0;
            if (!anclaje(s, ancla, v, &a)) return FALSO;
            // The outermost of the candidate and the anchored end, which lies at least 0.05 m
            // beyond c0.
            const double c2 = dir < 0 ? std::min(c, c0 - std::max(0.05, a)) : std::max(c, c0 + std::max(0.05, a));
            // A straight end fits if it stays 0.02 m inside the limit; the 0.00001 absorbs
            // rounding, since the snapped candidate lies exactly there.
            if ((dir < 0 && c2 >= Lim + 0.02 - 0.00001) || (dir > 0 && c2 <= Lim - 0.02 + 0.00001)) {
                // Ends only move outwards, so a point met later cannot uncover one met before.
                abscFin = dir < 0 ? std::min(abscFin, c2) : std::max(abscFin, c2);
            } else {
                double h = 0.0, hmin = 0.0, P = 0.0;
                if (!patilla(s, ancla, v, 0.05, &h, &hmin)) return FALSO;
                if (!patilla_canto(s, limite, limite - dir, dir < 0 ? Ley->cantoOrg : Ley->cantoExt, &P)) return FALSO;
                // What the straight part inside the limit does not anchor goes into the hook. With
                // h 0.45, dentro 0.30 and hmin 0.12 that is 0.15 m, and a standard hook P of 0.20
                // m prevails.
                pat = std::max(redondea_cm(std::max(h - dentro, hmin)), P);
                abscFin = Lim - dir * 0.02;
            }
        } else {
            // Once there is a hook the end stays at the limit and later points can only lengthen
            // the hook. The neutral value is 0 here, so a point without anchorage adds nothing.
            double h = 0.0, hmin = 0.0;
            if (!patilla(s, ancla, v, 0.0, &h, &hmin)) return FALSO;
            pat = std::max(pat, redondea_cm(std::max(h - dentro, hmin)));
        }
        // A distance of more than 150 cm to the next point ahead, in the cm of the law.
        const BOOL hueco = dir < 0 ? i > 0 && Ley->punto[i].abscisa - Ley->punto[i - 1].abscisa > 150
                                   : i < n - 1 && Ley->punto[i + 1].abscisa - Ley->punto[i].abscisa > 150;
        // The first bar of a package stops where neither need nor minimum remains; further bars
        // stop only at a gap or at the end of the range. cubrir is pulled back to this point to
        // tell the caller what was covered.
        if ((std::max(nec(s, i), s.n[i].minima) <= 0.0 && b->numero_en_paquete == 0) || hueco) {
            *cubrir = i;
            break;
        }
    }
    return CIERTO;
}

}  // namespace

int lc_limites_barra_calculo(barra_losa_t *b, char IoS, const lc_trozo_t *Ley, int posicion,
                             const lb_necesidad_t *necesidad, int posLimIzq, int posLimDer, int *izqCubrir,
                             int *derCubrir, double decalaje, int *origen, int *extremo, const lb_malla_t *m)
{
    const int n = Ley->numpuntos;
    busqueda_t s{b, IoS, Ley, necesidad, decalaje, m, posicion};
    BOOL bien = FALSO;
    // The order must be limit, point to cover, maximum, point to cover, limit, all inside the
    // piece. busca indexes the law without checking these again.
    if (posicion < 0 || posicion >= n || posLimIzq < 0 || posLimIzq > posicion || posLimDer < posicion ||
        posLimDer >= n || *izqCubrir < posLimIzq || *izqCubrir > posicion || *derCubrir < posicion ||
        *derCubrir > posLimDer)
        falla("l\xA1mites %d..%d, a cubrir %d..%d, fuera del tramo de %d puntos", posLimIzq, posLimDer, *izqCubrir,
              *derCubrir, n);
    else if (busca(s, -1, posicion, posLimIzq, izqCubrir, origen) && busca(s, 1, posicion, posLimDer, derCubrir, extremo))
        bien = CIERTO;
    if (bien) {
        b->abscorg_calculo = b->abscorg;
        b->abscext_calculo = b->abscext;
        // A limit point that is not an end of the piece is left out of the covered range. If both
        // limits are the maximum, say point 3 inside a longer piece, this gives 4 and 2, which the
        // next test refuses.
        if (*origen != 0 && *origen == posLimIzq) ++*origen;
        if (*extremo < n - 1 && *extremo == posLimDer) --*extremo;
        if (*origen > *extremo) {
            s.punto = posicion;
            bien = falla("el origen queda tras el extremo");
        }
    }
    if (bien) return VS_BIEN;
    // The maximum itself may be what was out of range, so the index is brought back to 0 before
    // the message reads the law.
    const int k = s.punto >= 0 && s.punto < n ? s.punto : 0;
    return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u, cara %s, tramo %d..%d, punto a %ld cm: %s",
                      (unsigned)m->malla, (unsigned)Ley->alin + 1, IoS == 'I' ? "inferior" : "superior", posLimIzq,
                      posLimDer, (long)(n > 0 ? Ley->punto[k].abscisa : 0), s_motivo);
}
