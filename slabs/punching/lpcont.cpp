// lpcont.cpp - the punching contours and their small operations.
#define MODULO_FUENTE "lpcont (QUELLIN)"
#include "lpcont.h"

#include <cmath>
#include <cstring>
#include <string>

#include "lcdxfdep.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmath.h"
#include "velkspy.h"

// Keeps the rings of points that the punching stages work on: it builds, copies and frees sets of
// them, walks and edits a ring, thins its points, and writes it out as text or DXF. Side i runs
// from point i to the next one, and the kind stored in a point is that of the side leaving it.
// Each point owns its array of cuts, so points are copied without their cuts or moved with them,
// but never share them between two sets. Adding or deleting can move the arrays, so indices are
// handed about rather than pointers.
FILE *s_InfoPunz = NULL;

// Opened by the first listing numbered 0 and kept open from call to call, until lp_cierra_listado
// or a listing with another number closes it.
static FILE *s_listado = NULL;   // the kept listing (the printer's, once)

/* ------------------------------------------------------------ arrays */

static void pon_puntos(lp_contorno_t *c, int32_t n)
{
    // An empty contour holds NULL and a count of 0, so the resize below is not asked for zero
    // bytes.
    if (n <= 0) {
        mem_free(c->punto);
        c->punto = NULL;
        c->numPuntos = 0;
        return;
    }
    // Shrinking simply drops the tail: the cuts of a point that goes must be freed beforehand, and
    // the callers fill the points that growing adds.
    c->punto = (lp_punto_t *)mem_realloc(c->punto, (size_t)n * sizeof(lp_punto_t));
    c->numPuntos = n;
}

// A count of 0 and a NULL array go together, which is asserted both ways; both are reset here so
// that the point can be dropped or reused.
static void libera_cortes(lp_punto_t *p)
{
    ASERTO_TEXTO(p->numCortes == 0 || p->corte != NULL, "punto->corte != NULL");
    ASERTO_TEXTO(p->numCortes != 0 || p->corte == NULL, "punto->corte == NULL");
    mem_free(p->corte);
    p->corte = NULL;
    p->numCortes = 0;
}

// Asserts and also answers, so that a caller can still return a neutral value if the assertion
// lets the program go on.
static BOOL indice_valido(int i, const lp_contorno_t *c)
{
    const BOOL ok = c != NULL && i >= 0 && i < c->numPuntos;
    ASERTO_TEXTO(ok, "i >= 0 && i < contorno->numPuntos");
    return ok;
}

/* ------------------------------------------------------------ sets */

lp_contornos_t *lp_crea_contornos(double canto)
{
    lp_contornos_t *s = (lp_contornos_t *)mem_calloc(1, sizeof(lp_contornos_t));
    s->canto = canto;
    return s;
}

// The array may move when it grows, so pointers to contours of this set taken earlier are stale
// afterwards; that is why an index comes back. The kind stays '?' until lp_calcula_limites finds
// it.
int lp_nuevo_contorno(lp_contornos_t *set)
{
    set->contorno = (lp_contorno_t *)mem_realloc(set->contorno, (size_t)(set->numContornos + 1) * sizeof(lp_contorno_t));
    lp_contorno_t *c = &set->contorno[set->numContornos];
    memset(c, 0, sizeof *c);
    c->hueco_o_pilar = '?';
    c->abierto_o_cerrado = 'C';
    return set->numContornos++;
}

// The contours after i slide down one place, so a loop that deletes must look at the same index
// again, as lp_filtra_puntos does.
void lp_borra_contorno(int i, lp_contornos_t *set)
{
    ASERTO_TEXTO(set != NULL, "contlosa != NULL");
    if (set == NULL) return;
    ASERTO_TEXTO(i >= 0 && i < set->numContornos, "i >= 0 && i < contlosa->numContornos");
    if (i < 0 || i >= set->numContornos) return;
    lp_contorno_t *c = &set->contorno[i];
    for (int32_t j = 0; j < c->numPuntos; j++) libera_cortes(&c->punto[j]);
    mem_free(c->punto);
    // The contours are moved as plain structures and take their point arrays along; only the
    // deleted one's points and cuts are freed, and that has to happen before it is overwritten.
    memmove(c, c + 1, (size_t)(set->numContornos - i - 1) * sizeof(lp_contorno_t));
    set->numContornos--;
    if (set->numContornos == 0) {
        mem_free(set->contorno);
        set->contorno = NULL;
    } else {
        set->contorno = (lp_contorno_t *)mem_realloc(set->contorno, (size_t)set->numContornos * sizeof(lp_contorno_t));
    }
}

void lp_libera_contornos(lp_contornos_t *set)
{
    if (set == NULL) return;
    ASERTO_TEXTO(set->numContornos != 0 || set->contorno == NULL, "contlosa->contorno == NULL");
    for (int32_t i = 0; i < set->numContornos; i++) {
        lp_contorno_t *c = &set->contorno[i];
        for (int32_t j = 0; j < c->numPuntos; j++) libera_cortes(&c->punto[j]);
        mem_free(c->punto);
    }
    mem_free(set->contorno);
    mem_free(set);
}

// Copies the points into arrays of their own but leaves the cuts behind: the copy starts with
// none.
lp_contornos_t *lp_copia_conjunto(const lp_contornos_t *set)
{
    lp_contornos_t *s = lp_crea_contornos(set->canto);
    for (int32_t i = 0; i < set->numContornos; i++) {
        const lp_contorno_t *o = &set->contorno[i];
        const int k = lp_nuevo_contorno(s);
        lp_contorno_t *c = &s->contorno[k];
        *c = *o;
        // The structure copy brought the source's pointer along; left in place, the resize below
        // would act on the source's own array.
        c->punto = NULL;
        c->numPuntos = 0;
        pon_puntos(c, o->numPuntos);
        for (int32_t j = 0; j < o->numPuntos; j++) {
            c->punto[j] = o->punto[j];
            // Clearing the cuts keeps a single owner for each array; otherwise freeing both sets
            // would free it twice.
            c->punto[j].numCortes = 0;
            c->punto[j].corte = NULL;
        }
    }
    return s;
}

// Works out the box and, from the direction of travel, the kind. S is minus twice the signed area:
// the unit square (0,0), (1,0), (1,1), (0,1), anticlockwise, sums to -2 and is 'P'; walked the
// other way it gives +2 and 'H'. A ring of no area counts as 'H', and an empty one keeps its old
// values. Reversing the points of a contour therefore changes its kind.
void lp_calcula_limites(lp_contorno_t *c)
{
    if (c->numPuntos <= 0) return;
    c->xmin = c->xmax = c->punto[0].x;
    c->ymin = c->ymax = c->punto[0].y;
    double S = 0.;
    for (int32_t i = 0; i < c->numPuntos; i++) {
        const lp_punto_t &p = c->punto[i], &q = c->punto[(i + 1) % c->numPuntos];
        c->xmin = std::fmin(c->xmin, p.x), c->xmax = std::fmax(c->xmax, p.x);
        c->ymin = std::fmin(c->ymin, p.y), c->ymax = std::fmax(c->ymax, p.y);
        S += (q.x - p.x) * (p.y + q.y);
    }
    c->hueco_o_pilar = S >= 0. ? 'H' : 'P';
}

void lp_calcula_limites_conjunto(lp_contornos_t *set)
{
    for (int32_t i = 0; i < set->numContornos; i++) lp_calcula_limites(&set->contorno[i]);
}

void lp_punto_de(const void *contorno, uint32_t i, double *x, double *y)
{
    const lp_contorno_t *c = (const lp_contorno_t *)contorno;
    if ((int32_t)i >= c->numPuntos) {
        *x = *y = 0.;
        return;
    }
    *x = c->punto[i].x;
    *y = c->punto[i].y;
}

// Each point carries its index plus 1 in aux1, so that lp_de_lc can find it again after points
// have been added; 0 is left free to mean no origin. The new array is released with lp_libera_lc.
void lp_a_lc(const lp_contorno_t *contorno, lc_contorno_t *lc)
{
    memset(lc, 0, sizeof *lc);
    lc->numPuntos = contorno->numPuntos;
    lc->punto = (lc_punto_t *)mem_calloc((size_t)(contorno->numPuntos > 0 ? contorno->numPuntos : 1), sizeof(lc_punto_t));
    for (int32_t i = 0; i < contorno->numPuntos; i++) {
        lc->punto[i].x = contorno->punto[i].x;
        lc->punto[i].y = contorno->punto[i].y;
        lc->punto[i].etiqueta = contorno->punto[i].tipolado;
        lc->punto[i].aux1 = i + 1;
    }
    if (lc->numPuntos > 0) lc_calcula_limites(lc);
}

// Takes the points back only when their number has grown: 4 points returned as 6 answer 2, while
// an equal or smaller number changes nothing and answers 0. Every old point must come back exactly
// once, because its cuts move over with it and the old array is freed without looking at them.
int lp_de_lc(lp_contorno_t *c, const lc_contorno_t *lc)
{
    const int nuevos = lc->numPuntos - c->numPuntos;
    if (nuevos <= 0) return 0;
    lp_punto_t *p = (lp_punto_t *)mem_calloc((size_t)lc->numPuntos, sizeof(lp_punto_t));
    if (p == NULL) return 0;   // out of memory, already reported: the contour stays as it was
    for (int32_t j = 0; j < lc->numPuntos; j++) {
        const int32_t o = lc->punto[j].aux1 - 1;
        if (o >= 0 && o < c->numPuntos) {
            p[j] = c->punto[o];   // the point and its cuts move over
            continue;
        }
        p[j].x = lc->punto[j].x;
        p[j].y = lc->punto[j].y;
        p[j].tipolado = lc->punto[j].etiqueta;
        // An added point takes ampliar from the point before it, so several in a row all carry the
        // value of the last old point; one at the very start gets 0.
        p[j].ampliar = j > 0 ? p[j - 1].ampliar : 0.;
    }
    mem_free(c->punto);
    c->punto = p;
    c->numPuntos = lc->numPuntos;
    return nuevos;
}

void lp_libera_lc(lc_contorno_t *lc)
{
    mem_free(lc->punto);
    lc->punto = NULL;
    lc->numPuntos = 0;
}

/* ------------------------------------------------------------ navigation */

int lp_anterior(int i, const lp_contorno_t *c)
{
    if (!indice_valido(i, c)) return 0;
    return i == 0 ? c->numPuntos - 1 : i - 1;
}

int lp_siguiente(int i, const lp_contorno_t *c)
{
    if (!indice_valido(i, c)) return 0;
    return i == c->numPuntos - 1 ? 0 : i + 1;
}

// Tells whether nudo lies strictly between the two ends, going forward from nudoorg and wrapping
// past the last point. From 5 to 2 in a ring of 7, points 6, 0 and 1 are between; 5 and 2 are not.
int lp_esta_entre(int nudo, int nudoorg, int nudoext)
{
    ASERTO_TEXTO(nudoorg != nudoext, "nudoext < nudoorg");
    if (nudoorg < nudoext) return nudoorg < nudo && nudo < nudoext;
    if (nudoorg > nudoext) return nudo > nudoorg || nudo < nudoext;
    return 0;
}

// The point is a corner where the side arriving and the side leaving differ in kind; for point 0
// the side arriving is the last one.
int lp_cambia_tipo(const lp_contorno_t *c, int i)
{
    if (!indice_valido(i, c)) return 0;
    return c->punto[i].tipolado != c->punto[lp_anterior(i, c)].tipolado;
}

// The kinds of side i and of the side ending at i, both checked to be P or H.
static BOOL tipos_en(const lp_contorno_t *c, int i, char *este, char *anterior)
{
    if (!indice_valido(i, c)) return FALSO;
    *este = c->punto[i].tipolado;
    *anterior = c->punto[lp_anterior(i, c)].tipolado;
    const BOOL ok = (*este == 'P' || *este == 'H') && (*anterior == 'P' || *anterior == 'H');
    ASERTO_TEXTO(*este == 'P' || *este == 'H', "contorno->punto[i].tipolado == 'H'");
    ASERTO_TEXTO(*anterior == 'P' || *anterior == 'H', "contorno->punto[anterior].tipolado == 'H'");
    return ok;
}

int lp_toca_lado_P(const lp_contorno_t *c, int i)
{
    char a, b;
    if (!tipos_en(c, i, &a, &b)) return 0;
    return a == 'P' || b == 'P';
}

int lp_entre_lados_P(const lp_contorno_t *c, int i)
{
    char a, b;
    if (!tipos_en(c, i, &a, &b)) return 0;
    return a == 'P' && b == 'P';
}

// Compares the coordinates exactly, so a point copied from another is found, but one worked out
// anew may differ in its last digits and not count.
int lp_punto_repetido(int i, const lp_contorno_t *c)
{
    if (!indice_valido(i, c)) return 0;
    for (int32_t j = 0; j < c->numPuntos; j++)
        if (j != i && c->punto[j].x == c->punto[i].x && c->punto[j].y == c->punto[i].y) return 1;
    return 0;
}

static int corta_lado(const lp_contorno_t *c, const segmento_t *s, int lado)
{
    const lp_punto_t &p = c->punto[lado], &q = c->punto[lp_siguiente(lado, c)];
    // Works on copies, with the count set to 0, because cuts already noted in s would otherwise
    // pass for cuts with this side.
    segmento_t a = *s, b = {};
    a.numcortes = 0;
    b.x1 = p.x, b.y1 = p.y, b.x2 = q.x, b.y2 = q.y;
    mt_corta_segmentos_sin_extremos(&a, &b);
    return a.numcortes > 0 || b.numcortes > 0;
}

// Leaves out the two sides that meet at punto, which a segment starting at that point would touch
// anyway.
int lp_segmento_corta_contorno(const lp_contorno_t *c, const segmento_t *s, int punto)
{
    if (!indice_valido(punto, c)) return 0;
    const int ant = lp_anterior(punto, c);
    for (int32_t i = 0; i < c->numPuntos; i++)
        if (i != punto && i != ant && corta_lado(c, s, i)) return 1;
    return 0;
}

// Leaves out only the side that starts at punto; the side arriving there is tested too, unlike in
// lp_segmento_corta_contorno.
int lp_segmento_corta_contorno_salvo_lado(const lp_contorno_t *c, const segmento_t *s, int punto)
{
    if (!indice_valido(punto, c)) return 0;
    for (int32_t i = 0; i < c->numPuntos; i++)
        if (i != punto && corta_lado(c, s, i)) return 1;
    return 0;
}

// Goes on after the first 'P' side so that the kind of every side is checked.
short lp_tiene_lados_P(const lp_contorno_t *c)
{
    short hay = 0;
    for (int32_t j = 0; j < c->numPuntos; j++) {
        if (c->punto[j].tipolado == 'P') hay = 1;
        else ASERTO_TEXTO(c->punto[j].tipolado == 'H', "contorno->punto[j].tipolado == 'H'");
    }
    return hay;
}

short lp_sin_lados_P(const lp_contornos_t *set)
{
    for (int32_t i = 0; i < set->numContornos; i++)
        if (lp_tiene_lados_P(&set->contorno[i])) return 0;
    return 1;
}

/* ------------------------------------------------------------ editing */

void lp_borra_punto(int pun, lp_contorno_t *c)
{
    ASERTO_TEXTO(c != NULL && pun >= 0 && pun < c->numPuntos, "pun < contorno->numPuntos");
    if (c == NULL || pun < 0 || pun >= c->numPuntos) return;
    libera_cortes(&c->punto[pun]);
    // The side that ended at the deleted point now reaches the following one and keeps its own
    // kind; the kind of the side that left the deleted point is lost.
    memmove(&c->punto[pun], &c->punto[pun + 1], (size_t)(c->numPuntos - pun - 1) * sizeof(lp_punto_t));
    pon_puntos(c, c->numPuntos - 1);
}

// Deleting the tip of a spike leaves its two neighbours on the same spot, so one of them goes too,
// and so on down the spike. With (0,0), (1,0), (0,0), deleting the middle point also removes the
// first (0,0), and the answer is 2 if the points now beside that one differ.
int lp_borra_punto_y_pico(int pun, lp_contorno_t *c)
{
    int borrados = 0;
    while (c->numPuntos > 0 && pun >= 0 && pun < c->numPuntos) {
        const int a = lp_anterior(pun, c), s = lp_siguiente(pun, c);
        const BOOL coinciden = c->numPuntos > 2 && c->punto[a].x == c->punto[s].x && c->punto[a].y == c->punto[s].y;
        lp_borra_punto(pun, c);
        borrados++;
        if (!coinciden || c->numPuntos == 0) break;
        // Steps back to the earlier of the two equal points: the later one stays, and with it the
        // kind of the side that goes on.
        pun = pun == 0 ? c->numPuntos - 1 : pun - 1;
    }
    return borrados;
}

// Both ends stay; only the points between them go, walking forward from nudo1. Deleting runs from
// high to low so that the indices still to come do not shift.
void lp_borra_entre(lp_contorno_t *c, int nudo1, int nudo2)
{
    ASERTO_TEXTO(nudo1 != nudo2, "nudo1 < nudo2");
    if (nudo1 == nudo2 || !indice_valido(nudo1, c) || !indice_valido(nudo2, c)) return;
    if (nudo1 < nudo2) {
        for (int k = nudo2 - 1; k > nudo1; k--) lp_borra_punto(k, c);
    } else {
        // When the stretch wraps, the tail goes before the head, since deleting the head first
        // would move the tail. With 8 points, from 6 to 2, points 7, 1 and 0 go in that order.
        for (int k = c->numPuntos - 1; k > nudo1; k--) lp_borra_punto(k, c);
        for (int k = nudo2 - 1; k >= 0; k--) lp_borra_punto(k, c);
    }
}

// Unlike lp_borra_entre, both ends go as well: equal indices delete one point, and a start just
// after fin deletes the whole ring and leaves it empty.
void lp_borra_tramo(lp_contorno_t *c, int punto_comenzar, int fin)
{
    ASERTO_TEXTO(c != NULL && punto_comenzar >= 0 && punto_comenzar < c->numPuntos,
                 "punto_comenzar < contorno->numPuntos");
    if (c == NULL || punto_comenzar < 0 || punto_comenzar >= c->numPuntos || !indice_valido(fin, c)) return;
    if (punto_comenzar <= fin) {
        for (int k = fin; k >= punto_comenzar; k--) lp_borra_punto(k, c);
    } else {
        for (int k = c->numPuntos - 1; k >= punto_comenzar; k--) lp_borra_punto(k, c);
        for (int k = fin; k >= 0; k--) lp_borra_punto(k, c);
    }
}

// An index equal to the count appends; an insertion elsewhere pushes that point and the later ones
// up by one.
void lp_inserta_punto(int pun, const lp_punto_t *punto, lp_contorno_t *c)
{
    ASERTO_TEXTO(c != NULL && pun >= 0 && pun <= c->numPuntos, "pun <= contorno->numPuntos");
    if (c == NULL || pun < 0 || pun > c->numPuntos) return;
    const lp_punto_t copia = *punto;   // punto may lie in the array that moves
    pon_puntos(c, c->numPuntos + 1);
    // The count already includes the new point: inserting at 2 in a ring of 5 moves 6 - 1 - 2 = 3
    // points.
    memmove(&c->punto[pun + 1], &c->punto[pun], (size_t)(c->numPuntos - 1 - pun) * sizeof(lp_punto_t));
    c->punto[pun] = copia;
    // The cuts stay with the source point, their only owner.
    c->punto[pun].numCortes = 0;
    c->punto[pun].corte = NULL;
}

// Copies from desde to hasta, both included, wrapping when hasta is lower: 4 to 1 in a ring of 6
// takes 4, 5, 0 and 1. The two contours must be different ones, as each insertion would shift the
// points still to be read.
void lp_inserta_tramo(lp_contorno_t *dest, const lp_contorno_t *src, int pos, int desde, int hasta)
{
    if (!indice_valido(desde, src) || !indice_valido(hasta, src)) return;
    const int n = hasta >= desde ? hasta - desde + 1 : src->numPuntos - desde + hasta + 1;
    for (int k = 0; k < n; k++) lp_inserta_punto(pos + k, &src->punto[(desde + k) % src->numPuntos], dest);
}

// Puts in the whole ring once, beginning at desde and ending at the point before it; the first
// point is not repeated at the end.
void lp_inserta_contorno(lp_contorno_t *dest, const lp_contorno_t *src, int pos, int desde)
{
    if (!indice_valido(desde, src)) return;
    lp_inserta_tramo(dest, src, pos, desde, desde == 0 ? src->numPuntos - 1 : desde - 1);
}

// Overwrites a point that already exists and moves the caller's counter on, so the contour must
// have its size beforehand; lp_anyade_punto is the one that grows it.
void lp_pon_punto(int *n, const lp_punto_t *punto, lp_contorno_t *c)
{
    if (!indice_valido(*n, c)) return;
    c->punto[*n] = *punto;
    (*n)++;
}

void lp_anyade_punto(const lp_punto_t *punto, lp_contorno_t *c) { lp_inserta_punto(c->numPuntos, punto, c); }

/* ------------------------------------------------------------ point filter */

#define FILTRO_NULO 1e-6      // squared side length and cross product
#define FILTRO_PICO 0.001     // spike ends: sum of the coordinate differences

// Looks at each three points in a row A, B, C and drops B when it lies on the line, stands on C,
// or is the tip of a spike whose ends A and C nearly meet. Answers 1 when the ring would fall
// below three points, leaving the deletion of the contour to the caller.
int filtra_un_contorno(lp_contorno_t *c, short *cambiado)
{
    BOOL quitado = CIERTO;
    // A deletion makes new neighbours that may now be in line, so the sweeps repeat until one
    // deletes nothing.
    while (quitado) {
        quitado = FALSO;
        for (int k = c->numPuntos - 1; k >= 0 && k < c->numPuntos; k--) {
            const int n = c->numPuntos;
            const int ia = (k - 2 + n) % n, ib = (k - 1 + n) % n;
            const lp_punto_t &A = c->punto[ia], &B = c->punto[ib], &C = c->punto[k];
            const double abx = B.x - A.x, aby = B.y - A.y, bcx = C.x - B.x, bcy = C.y - B.y;
            const double L = bcx * bcx + bcy * bcy;
            // Where the kind changes at B, the point marks the border between the two kinds of
            // side and must stay, even on a straight line; only a side B-C of no length at all
            // lets it go.
            if (!(L == 0. || A.tipolado == B.tipolado)) continue;
            double cruz = aby * bcx - abx * bcy;
            // The cross product is twice the area of the triangle A, B, C. Below the tolerance, or
            // with B within 0.001 of C, the three count as being in line.
            if (L <= FILTRO_NULO || std::fabs(cruz) < FILTRO_NULO) cruz = 0.;
            // A real corner stays unless A and C nearly coincide: (0,0), (1,0), (0.0005,0.0002)
            // differ by 0.0007 at the ends, so B is dropped as a spike.
            if (cruz != 0. && std::fabs(A.x - C.x) + std::fabs(A.y - C.y) >= FILTRO_PICO) continue;
            if (cambiado != NULL) *cambiado = 1;
            if (c->numPuntos <= 3) return 1;
            lp_borra_punto(ib, c);
            quitado = CIERTO;   // C now stands at k - 1 (or at 0): the sweep goes on below it
        }
    }
    return 0;
}

// Deletes the contours that collapse as well as thinning the rest. The index in the message is the
// place in the set at that moment, after earlier deletions.
short lp_filtra_puntos(lp_contornos_t *set)
{
    short cambiado = 0;
    for (int32_t i = 0; i < set->numContornos;) {
        short este = 0;
        if (set->contorno[i].numPuntos < 3 || filtra_un_contorno(&set->contorno[i], &este)) {
            if (s_InfoPunz != NULL)
                fprintf(s_InfoPunz, "Contorno %d degenerado: se elimina\n", (int)i);
            lp_borra_contorno(i, set);
            cambiado = 1;
            continue;
        }
        if (este) cambiado = 1;
        i++;
    }
    return cambiado;
}

/* ------------------------------------------------------------ listings */

void lp_lista_contorno(const lp_contorno_t *c, int i, FILE *file)
{
    ASERTO_TEXTO(file != NULL, "file != NULL");
    if (file == NULL) return;
    fprintf(file, "Contorno %d  %c (%d)\n", i, c->hueco_o_pilar, (int)c->numPuntos);
    for (int32_t j = 0; j < c->numPuntos; j++)
        fprintf(file, "\t%2d.- %c (%g, %g) \t%g\n", (int)j, c->punto[j].tipolado, c->punto[j].x, c->punto[j].y,
                c->punto[j].ampliar);
}

void lp_lista_contornos(const lp_contornos_t *set, FILE *file, const char *titulo)
{
    ASERTO_TEXTO(file != NULL, "file != NULL");
    if (file == NULL) return;
    if (titulo != NULL) fprintf(file, "\n>>> %s (%d contornos)\n\n", titulo, (int)set->numContornos);
    for (int32_t i = 0; i < set->numContornos; i++) lp_lista_contorno(&set->contorno[i], (int)i, file);
}

// \cad\debug\<job's base name>, made when missing.
static std::string carpeta_depuracion(const char *obra)
{
    std::string nombre(obra != NULL ? obra : "");
    const size_t barra = nombre.find_last_of("\\/");
    if (barra != std::string::npos) nombre.erase(0, barra + 1);
    // The directories are cut off first, so a dot in one of them does no harm; then the name ends
    // at its first dot: \obras\nave.v1.pnz gives nave.
    const size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.erase(punto);
    const std::string carpeta = "\\cad\\debug\\" + nombre;
    vdir_crea_directorios(carpeta.c_str());
    return carpeta;
}

void lp_carpeta_depuracion(const char *obra, char *destino, size_t tam)
{
    snprintf(destino, tam, "%s", carpeta_depuracion(obra).c_str());
}

// A number other than 0 writes a file of its own, replacing the earlier one, and closes the kept
// listing. Number 0 adds to the kept listing; after it has been closed, the next such call starts
// that file afresh.
void lp_lista_contornos_fichero(const char *obra, const lp_contornos_t *set, int n)
{
    char nombre[32];
    snprintf(nombre, sizeof nombre, "\\LPUN%04d.TXT", n);
    const std::string ruta = carpeta_depuracion(obra) + nombre;
    if (n != 0) {
        lp_cierra_listado();
        FILE *f = lc_fopen(ruta.c_str(), "w", MODULO_FUENTE, __LINE__);
        lp_lista_contornos(set, f, NULL);
        lc_fclose(f);
        return;
    }
    if (s_listado == NULL) s_listado = lc_fopen(ruta.c_str(), "w", MODULO_FUENTE, __LINE__);
    lp_lista_contornos(set, s_listado, NULL);
    // The file stays open, so flushing lets its text be read between calls.
    fflush(s_listado);
}

void lp_cierra_listado(void)
{
    if (s_listado != NULL) lc_fclose(s_listado);
    s_listado = NULL;
}

/* ------------------------------------------------------------ drawings */

void lp_dxf_capas(int ngrupos, int ncontornos)
{
    lc_dxf_inicia_capas(2 * ngrupos * ncontornos);
    for (int g = 0; g < ngrupos; g++)
        for (int c = 0; c < ncontornos; c++) {
            char capa[32];
            // Two digits each keep the names at one length; contour 100 falls on the layers of
            // contour 0.
            snprintf(capa, sizeof capa, "HUE%02d%02d", g % 100, c % 100);
            lc_dxf_capa(capa, 1);
            snprintf(capa, sizeof capa, "APO%02d%02d", g % 100, c % 100);
            lc_dxf_capa(capa, 13);
        }
    lc_dxf_fin_capas();
}

void lp_dxf_dibuja_contorno(const lp_contorno_t *c, int ic, int g)
{
    // An open contour has no side from its last point back to the first: 4 points give 3 sides,
    // but still 4 circles.
    const int lados = c->abierto_o_cerrado == 'A' ? c->numPuntos - 1 : c->numPuntos;
    for (int32_t i = 0; i < c->numPuntos; i++) {
        char capa[32];
        // The layer follows the kind of each side, so one contour can be spread over both layers.
        snprintf(capa, sizeof capa, "%s%02d%02d", c->punto[i].tipolado == 'H' ? "HUE" : "APO", g % 100, ic % 100);
        if (i < lados) {
            const lp_punto_t &q = c->punto[(i + 1) % c->numPuntos];
            lc_dxf_linea(capa, c->punto[i].x, c->punto[i].y, q.x, q.y);
        }
        lc_dxf_circulo(capa, c->punto[i].x, c->punto[i].y, 0.01);
    }
}

void lp_dxf_dibuja_contornos(const lp_contornos_t *set, int g)
{
    for (int32_t c = 0; c < set->numContornos; c++) lp_dxf_dibuja_contorno(&set->contorno[c], (int)c, g);
}

void lp_dxf_contornos(const char *obra, const lp_contornos_t *set, int n, int grupo)
{
    // Must come before the opening below: the drawing in progress is set aside here and put back
    // at the end, so a set can be drawn in the middle of it.
    const lc_dxf_apartado_t losa = lc_dxf_aparta();
    lc_abre_dxf_depuracion(obra, "LPUN", n, CIERTO);
    lp_dxf_capas(1, set->numContornos);
    for (int32_t i = 0; i < set->numContornos; i++) lp_dxf_dibuja_contorno(&set->contorno[i], (int)i, grupo);
    lc_dxf_repone(losa);
}

void lp_dxf_contorno(const char *obra, const lp_contorno_t *contorno, int n, int grupo)
{
    const lc_dxf_apartado_t losa = lc_dxf_aparta();
    lc_abre_dxf_depuracion(obra, "LPUC", n, CIERTO);
    lp_dxf_capas(1, 1);
    lp_dxf_dibuja_contorno(contorno, 0, grupo);
    lc_dxf_repone(losa);
}
