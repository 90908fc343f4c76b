// midistan.cpp - the gaps between the drawings of a sheet.
#define MODULO_FUENTE "midistan (COMPOSICION)"

#include "midistan.h"

#include <algorithm>
#include <cmath>

#include "veassert.h"

// Also keeps the divisor in en away from zero: an edge enters a list only when its extent along
// the search axis exceeds this, so a1 - a0 there cannot be 0.
#define MIDISTAN_LADO 1e-5           // an edge shorter in a direction does not count in it
#define MIDISTAN_CERO 1e-5           // a gap this small is zero
#define MIDISTAN_SIN_MOVER 0.1       // gaps that differ by this much or less are even
#define MIDISTAN_REDONDEO 1e-9       // the rounding allowed on that difference

typedef std::vector<midistan_seg_t> segs_t;

enum direccion_t { DERECHA, IZQUIERDA, ARRIBA, ABAJO };

// ---------------------------------------------------------------- records

static void llena(midistan_t *m, const array_t *p)
{
    const uint32_t n = arr_GetNumElementos(p);
    // Each vertex starts one edge, and the modulo joins the last vertex to the first to close the
    // outline. The two tests below are independent: from (0,0) to (3,4) dx is 3 and dy is 4, so
    // the edge goes into segs_a_derecha and into segs_suben; a repeated point gives a zero edge
    // that goes into no list.
    for (uint32_t i = 0; i < n; i++) {
        midistan_seg_t s;
        arr_GetPunto2D(p, i, &s.origen_x, &s.origen_y);
        arr_GetPunto2D(p, (i + 1) % n, &s.extremo_x, &s.extremo_y);
        const double dx = s.extremo_x - s.origen_x, dy = s.extremo_y - s.origen_y;
        if (dx < -MIDISTAN_LADO) m->segs_a_izquierda.push_back(s);
        else if (dx > MIDISTAN_LADO) m->segs_a_derecha.push_back(s);
        if (dy > MIDISTAN_LADO) m->segs_suben.push_back(s);
        else if (dy < -MIDISTAN_LADO) m->segs_bajan.push_back(s);
    }
}

static void invierte(segs_t *v)
{
    for (midistan_seg_t &s : *v) {
        std::swap(s.origen_x, s.extremo_x);
        std::swap(s.origen_y, s.extremo_y);
    }
}

array_t *midistan_crea_distancias(const array_t *poligonos)
{
    const uint32_t n = poligonos != NULL ? arr_GetNumElementos(poligonos) : 0;
    ASERTO_TEXTO(n > 0, "num_de_dists>0");
    if (n == 0) return NULL;
    array_t *d = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) {
        midistan_t *m = new midistan_t;
        // These zeros hold no result until a midistan_calcula_ function runs. A gap of 0 reads as
        // touching, so the comparison in midistan_actualiza, which takes smaller gaps, would leave
        // it at 0.
        m->dist_derecha = m->dist_izquierda = m->dist_arriba = m->dist_abajo = 0.0;
        m->vecino_derecha = m->vecino_izquierda = m->vecino_arriba = m->vecino_abajo = 0;
        llena(m, (const array_t *)arr_GetPuntero(poligonos, i));
        arr_AnyadirPuntero(d, m);
    }
    // The frame's sides face inwards, as a neighbour's would.
    midistan_t *marco = midistan_de(d, n - 1);
    // Both steps are needed. In a frame from (0,0) to (10,10) the right side runs up and sits in
    // segs_suben; reversed it runs down, and the exchange puts it in segs_bajan, where de_b looks
    // when searching to the right. A drawing whose right side is at x = 7 then gets a gap of 3.
    for (segs_t *v : {&marco->segs_suben, &marco->segs_bajan, &marco->segs_a_izquierda, &marco->segs_a_derecha})
        invierte(v);
    std::swap(marco->segs_suben, marco->segs_bajan);
    std::swap(marco->segs_a_izquierda, marco->segs_a_derecha);
    return d;
}

static void libera(void *p) { delete (midistan_t *)p; }

void midistan_libera_distancias(array_t **distancias)
{
    ASERTO_TEXTO(distancias != NULL, "distancias");
    if (distancias == NULL || *distancias == NULL) return;
    arr_DestruirPunteros(*distancias, libera);
    *distancias = NULL;
}

midistan_t *midistan_de(const array_t *distancias, uint32_t i)
{
    if (distancias == NULL || i >= arr_GetNumElementos(distancias)) return NULL;
    return (midistan_t *)arr_GetPuntero(distancias, i);
}

// ---------------------------------------------------------------- gaps

// The along and across coordinates of an edge's ends for a direction.
struct eje_t {
    bool a_lo_largo_y;   // right and left: along y, across x
    double signo;        // d = signo (across on s - across on r)
};

// The sign makes a free gap positive whichever way the search goes: with a left side at x = 5 and
// a neighbour's edge at x = 2, -1 * (2 - 5) gives 3.
static eje_t eje_de(direccion_t d)
{
    switch (d) {
    case DERECHA: return {true, 1.0};
    case IZQUIERDA: return {true, -1.0};
    case ARRIBA: return {false, 1.0};
    default: return {false, -1.0};
    }
}

static double a_lo_largo(const eje_t &e, double x, double y) { return e.a_lo_largo_y ? y : x; }
static double a_traves(const eje_t &e, double x, double y) { return e.a_lo_largo_y ? x : y; }

// The across coordinate of the edge at along coordinate a.
static double en(const eje_t &e, const midistan_seg_t &s, double a)
{
    const double a0 = a_lo_largo(e, s.origen_x, s.origen_y), a1 = a_lo_largo(e, s.extremo_x, s.extremo_y);
    const double t0 = a_traves(e, s.origen_x, s.origen_y), t1 = a_traves(e, s.extremo_x, s.extremo_y);
    // Straight interpolation on the line through both ends: from (4,0) to (6,10), searched across
    // x, a = 5 gives 4 + 5 * 2 / 10 = 5.
    return t0 + (a - a0) * (t1 - t0) / (a1 - a0);
}

// The gap from edge r of a drawing to edge s of another polygon.
static double hueco_lados(const eje_t &e, const midistan_seg_t &r, const midistan_seg_t &s)
{
    const double ro = a_lo_largo(e, r.origen_x, r.origen_y), re = a_lo_largo(e, r.extremo_x, r.extremo_y);
    const double so = a_lo_largo(e, s.origen_x, s.origen_y), se = a_lo_largo(e, s.extremo_x, s.extremo_y);
    const double r_lo = std::min(ro, re), r_hi = std::max(ro, re), s_lo = std::min(so, se), s_hi = std::max(so, se);
    if (r_hi < s_lo || r_lo > s_hi) return MIDISTAN_NADA;
    const auto d = [&](double a) { return e.signo * (en(e, s, a) - en(e, r, a)); };
    double mejor = MIDISTAN_NADA;
    // The checks at the origins end the search when s lies behind r there;
    // those at the ends only drop such a value.
    const double puntos[4] = {ro, re, so, se};
    // The distance between two straight edges changes linearly, so its smallest value lies at an
    // end of their common range, and that is an end of r or of s. For r at x = 2 from y = 0 up to
    // 4 and s from (5,6) down to (3,2), 0 and 6 are skipped, 4 gives 2 and 2 gives 1: the gap is
    // 1.
    for (int k = 0; k < 4; k++) {
        const bool en_r = k >= 2;   // checks 3 and 4 lie on s and must fall in r's range
        const double a = puntos[k];
        if (en_r ? (a < r_lo || a > r_hi) : (a < s_lo || a > s_hi)) continue;
        const double v = d(a);
        const bool origen = k == 0 || k == 2;
        // The order counts here: an origin of s behind r also discards a value found at an earlier
        // point, whereas a touch found earlier has already returned 0. Values from -5e-5 to 0 are
        // not behind; they count as touching.
        if (v < -MIDISTAN_TOCA) {
            if (origen) return MIDISTAN_NADA;
            continue;
        }
        if (std::fabs(v) <= MIDISTAN_TOCA) return 0.0;
        mejor = std::min(mejor, v);
    }
    return mejor;
}

// On a counter-clockwise outline the right side is walked upwards and the top leftwards, so the
// walking direction alone tells which side an edge belongs to. de_b gives the opposite list,
// because a neighbour facing that side shows its other side.
static const segs_t &de_a(const midistan_t *m, direccion_t d)
{
    switch (d) {
    case DERECHA: return m->segs_suben;
    case IZQUIERDA: return m->segs_bajan;
    case ARRIBA: return m->segs_a_izquierda;
    default: return m->segs_a_derecha;
    }
}

static const segs_t &de_b(const midistan_t *m, direccion_t d)
{
    switch (d) {
    case DERECHA: return m->segs_bajan;
    case IZQUIERDA: return m->segs_suben;
    case ARRIBA: return m->segs_a_derecha;
    default: return m->segs_a_izquierda;
    }
}

static double hueco(const midistan_t *a, const midistan_t *b, direccion_t d)
{
    const eje_t e = eje_de(d);
    double mejor = MIDISTAN_NADA;
    for (const midistan_seg_t &r : de_a(a, d))
        for (const midistan_seg_t &s : de_b(b, d)) mejor = std::min(mejor, hueco_lados(e, r, s));
    return mejor;
}

static double mas_cercano(const array_t *distancias, uint32_t i, direccion_t d, uint32_t *vecino)
{
    ASERTO_TEXTO(vecino != NULL, "poli");
    const uint32_t n = arr_GetNumElementos(distancias);
    const midistan_t *a = midistan_de(distancias, i);
    if (a == NULL || n == 0) return MIDISTAN_NADA;
    // The search starts from the frame, which is therefore the neighbour when nothing is nearer or
    // when nothing faces the side at all. The comparison is strict, so on a tie the frame wins
    // over a drawing and a lower index over a higher one.
    double mejor = hueco(a, midistan_de(distancias, n - 1), d);
    uint32_t v = n - 1;
    for (uint32_t j = 0; j + 1 < n; j++) {
        if (j == i) continue;
        if (mejor <= 0.0) break;
        const double g = hueco(a, midistan_de(distancias, j), d);
        if (g < mejor) {
            mejor = g;
            v = j;
        }
    }
    if (vecino != NULL) *vecino = v;
    return mejor <= 0.0 ? 0.0 : mejor;
}

double midistan_dist_derecha(const array_t *distancias, uint32_t i, uint32_t *vecino)
{
    return mas_cercano(distancias, i, DERECHA, vecino);
}
double midistan_dist_izquierda(const array_t *distancias, uint32_t i, uint32_t *vecino)
{
    return mas_cercano(distancias, i, IZQUIERDA, vecino);
}
double midistan_dist_arriba(const array_t *distancias, uint32_t i, uint32_t *vecino)
{
    return mas_cercano(distancias, i, ARRIBA, vecino);
}
double midistan_dist_abajo(const array_t *distancias, uint32_t i, uint32_t *vecino)
{
    return mas_cercano(distancias, i, ABAJO, vecino);
}

static double &dist(midistan_t *m, direccion_t d)
{
    switch (d) {
    case DERECHA: return m->dist_derecha;
    case IZQUIERDA: return m->dist_izquierda;
    case ARRIBA: return m->dist_arriba;
    default: return m->dist_abajo;
    }
}

static uint32_t &vecino(midistan_t *m, direccion_t d)
{
    switch (d) {
    case DERECHA: return m->vecino_derecha;
    case IZQUIERDA: return m->vecino_izquierda;
    case ARRIBA: return m->vecino_arriba;
    default: return m->vecino_abajo;
    }
}

static void busca(array_t *distancias, uint32_t i, direccion_t d)
{
    midistan_t *m = midistan_de(distancias, i);
    if (m != NULL) dist(m, d) = mas_cercano(distancias, i, d, &vecino(m, d));
}

static void calcula(array_t *distancias, std::initializer_list<direccion_t> dirs)
{
    const uint32_t n = distancias != NULL ? arr_GetNumElementos(distancias) : 0;
    // i + 1 < n leaves out the frame, for which no gaps are searched, and with no records it ends
    // at once where n - 1 would wrap round.
    for (uint32_t i = 0; i + 1 < n; i++)
        for (direccion_t d : dirs) busca(distancias, i, d);
}

void midistan_calcula_distancias(array_t *distancias) { calcula(distancias, {DERECHA, IZQUIERDA, ARRIBA, ABAJO}); }
void midistan_calcula_horizontales(array_t *distancias) { calcula(distancias, {DERECHA, IZQUIERDA}); }
void midistan_calcula_verticales(array_t *distancias) { calcula(distancias, {ARRIBA, ABAJO}); }

// ---------------------------------------------------------------- moves

// The move on one axis from its two gaps (mas: right or up, menos: left or
// down), the gaps shifted by it; FALSO when they are even or one faces nothing.
static BOOL mueve(double *mas, double *menos, double factor, double *movimiento)
{
    const double dif = *mas - *menos;
    // Written as negated comparisons, which refuse a NaN as well as MIDISTAN_NADA.
    if (!(*mas < MIDISTAN_NADA) || !(*menos < MIDISTAN_NADA)) return FALSO;
    if (std::fabs(dif) <= MIDISTAN_SIN_MOVER + MIDISTAN_REDONDEO) return FALSO;
    // Gaps of 8 and 2 give a move of 3 and become 5 and 5. When the drawing touches on one side it
    // goes past the middle instead: with factor 0.6, gaps of 0 and 10 give -6 and become 6 and 4.
    // Both cannot be near zero here, since even gaps have returned above.
    double m = 0.5 * dif;
    if (std::fabs(*mas) <= MIDISTAN_CERO) m = -factor * *menos;
    else if (std::fabs(*menos) <= MIDISTAN_CERO) m = factor * *mas;
    *mas -= m;
    *menos += m;
    *movimiento = m;
    return CIERTO;
}

int midistan_centra(midistan_t *m, double *diferencia_x, double *diferencia_y)
{
    ASERTO_TEXTO(diferencia_x != NULL, "(diferencia_x) != NULL");
    ASERTO_TEXTO(diferencia_y != NULL, "(diferencia_y) != NULL");
    if (m == NULL || diferencia_x == NULL || diferencia_y == NULL) return 0;
    *diferencia_x = *diferencia_y = 0.0;
    const double dH = m->dist_derecha - m->dist_izquierda, dV = m->dist_arriba - m->dist_abajo;
    // One axis a call, the one with the larger imbalance; equal differences go to the vertical.
    // The record's gaps are shifted here but its edges are not, so midistan_traslada has to follow
    // with the same move before gaps are searched again.
    if (std::fabs(dV) < std::fabs(dH)) return mueve(&m->dist_derecha, &m->dist_izquierda, 0.6, diferencia_x) ? 1 : 0;
    return mueve(&m->dist_arriba, &m->dist_abajo, 0.6, diferencia_y) ? 1 : 0;
}

int midistan_centra_horizontal(midistan_t *m, double *diferencia_x, double *diferencia_y)
{
    ASERTO_TEXTO(diferencia_x != NULL, "(diferencia_x) != NULL");
    ASERTO_TEXTO(diferencia_y != NULL, "(diferencia_y) != NULL");
    if (m == NULL || diferencia_x == NULL || diferencia_y == NULL) return 0;
    *diferencia_x = *diferencia_y = 0.0;
    return mueve(&m->dist_derecha, &m->dist_izquierda, 0.7, diferencia_x) ? 1 : 0;
}

int midistan_centra_vertical(midistan_t *m, double *diferencia_x, double *diferencia_y)
{
    ASERTO_TEXTO(diferencia_x != NULL, "(diferencia_x) != NULL");
    ASERTO_TEXTO(diferencia_y != NULL, "(diferencia_y) != NULL");
    if (m == NULL || diferencia_x == NULL || diferencia_y == NULL) return 0;
    *diferencia_x = *diferencia_y = 0.0;
    return mueve(&m->dist_arriba, &m->dist_abajo, 0.7, diferencia_y) ? 1 : 0;
}

void midistan_traslada(midistan_t *m, double dx, double dy)
{
    if (m == NULL) return;
    for (segs_t *v : {&m->segs_suben, &m->segs_bajan, &m->segs_a_izquierda, &m->segs_a_derecha})
        for (midistan_seg_t &s : *v) {
            s.origen_x += dx;
            s.extremo_x += dx;
            s.origen_y += dy;
            s.extremo_y += dy;
        }
}

static direccion_t opuesta(direccion_t d)
{
    switch (d) {
    case DERECHA: return IZQUIERDA;
    case IZQUIERDA: return DERECHA;
    case ARRIBA: return ABAJO;
    default: return ARRIBA;
    }
}

// k's neighbours in dirs search their gap towards k again, and every other
// drawing whose neighbour in one of dirs is k searches that gap again.
static void vecinos_de(array_t *distancias, uint32_t k, std::initializer_list<direccion_t> dirs)
{
    const uint32_t n = arr_GetNumElementos(distancias);
    midistan_t *mk = midistan_de(distancias, k);
    for (direccion_t d : dirs) {
        const uint32_t v = vecino(mk, d);
        if (v + 1 < n && v != k) busca(distancias, v, opuesta(d));
    }
    // k may have moved away from a drawing that had it as neighbour; the gap kept there is then
    // too small, and a full search is needed because another drawing may now be nearer.
    for (uint32_t i = 0; i + 1 < n; i++) {
        if (i == k) continue;
        midistan_t *mi = midistan_de(distancias, i);
        for (direccion_t d : dirs)
            if (vecino(mi, d) == k) busca(distancias, i, d);
    }
}

void midistan_actualiza(array_t *distancias, uint32_t k, double dx)
{
    const uint32_t n = distancias != NULL ? arr_GetNumElementos(distancias) : 0;
    if (k + 1 >= n) return;
    // midistan_centra moves along one axis, so a non-zero dx tells that the move was horizontal
    // and 0 that it was vertical.
    if (dx != 0.0) {
        busca(distancias, k, DERECHA);
        busca(distancias, k, IZQUIERDA);
    } else {
        busca(distancias, k, ARRIBA);
        busca(distancias, k, ABAJO);
    }
    const midistan_t *mk = midistan_de(distancias, k);
    // k may have come nearer to drawings that had another neighbour, and comparing with k alone is
    // enough for that. This step can only lower a gap; gaps towards k that grew are left to
    // vecinos_de, which searches them in full.
    for (uint32_t i = 0; i + 1 < n; i++) {
        if (i == k) continue;
        midistan_t *mi = midistan_de(distancias, i);
        for (direccion_t d : {DERECHA, IZQUIERDA, ARRIBA, ABAJO}) {
            const double g = hueco(mi, mk, d);
            if (g < dist(mi, d)) {
                dist(mi, d) = g;
                vecino(mi, d) = k;
            }
        }
    }
    vecinos_de(distancias, k, {IZQUIERDA, DERECHA, ABAJO, ARRIBA});
}

void midistan_actualiza_horizontal(array_t *distancias, uint32_t k)
{
    const uint32_t n = distancias != NULL ? arr_GetNumElementos(distancias) : 0;
    if (k + 1 >= n) return;
    // k's own two gaps are not searched here; they stay as mueve shifted them.
    vecinos_de(distancias, k, {IZQUIERDA, DERECHA});
}

void midistan_actualiza_vertical(array_t *distancias, uint32_t k)
{
    const uint32_t n = distancias != NULL ? arr_GetNumElementos(distancias) : 0;
    if (k + 1 >= n) return;
    vecinos_de(distancias, k, {ABAJO, ARRIBA});
}
