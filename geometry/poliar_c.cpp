// poliar_c.cpp - union, intersection and splitting of bare polygons.
//
// Everything here reads the cut tables of two polygons (polig_c_cortes.h):
//   - a union merges two polygons that only touch and share one chain of
//     edges run in opposite senses: the rest of one outline, then the rest
//     of the other; outlines whose extents are apart are passed over
//     without tables, and two that hold the chain's vertices both and come
//     near each other nowhere else are merged from their vertices alone;
//   - an intersection of crossing outlines is traced from the intersector's
//     meeting points: along b while it runs inside a, along a while it runs
//     inside b, changing outline at the meeting points by the codes of the
//     next vertices or, when they do not decide, by which outline turns the
//     intersection's way; walked vertices are marked '*' so that no piece is
//     traced twice; when a walk loses its way (where the outlines meet many
//     times within the tolerance), nothing of that tracing is kept and the
//     pieces are traced again: over the tables that locate again a touch at
//     a needle's tip that went, with a walk back at a point it took closing
//     there, then from the other operand's meeting points; only the last
//     tracing reports a walk that is still lost; the edges of a pair are
//     cut once for both forms of its tables (polig_cortes_prepara), and a
//     silent tracing ends at the first walk that loses its way;
//   - two outlines that cross each other cleanly (simple, counter-clockwise,
//     no vertex on or a hair from the other's outline but next to a
//     crossing) are intersected without the tables: their crossings come
//     from a grid of the edges and the pieces are traced classically, as
//     the walk over the tables would trace them; every other pair goes to
//     the tables;
//   - a hole that touches the outer polygon at two or more points cuts it
//     into the pieces between the touching points.
// Pieces are cleaned (repeated points, needles, straight runs) and split at
// their self-crossings before they are appended; only counter-clockwise
// pieces above AREA_MINIMA are kept.  Before that cleaning, an edge of a
// piece a few tolerances long between two long ones is put at the meeting
// of the long edges' lines (departure: the cleaning alone would keep one of
// its ends and cut or add a sliver along a long edge; the meeting keeps the
// area but for the thin corner there).
#define MODULO_FUENTE "poliar_c (GEOM2D)"

#include "poliar_c.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "defmath.h"
#include "polig_c.h"
#include "polig_c_cortes.h"
#include "polig_c_prv.h"
#include "polin2d.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkmath.h"

typedef pcp_pt_t Pt;
typedef pcp_vertices_t Vertices;

namespace {

// The six outputs of polig_cortes, freed with the record.
struct Cortes {
    array_t *punto_obj = NULL, *punto_int = NULL, *tipo_obj = NULL, *tipo_int = NULL;
    array_t *corte_obj = NULL, *corte_int = NULL;
    int relacion = 0;

    Cortes(const array_t *obj, const array_t *inter, BOOL estricto, BOOL reubica_toques = FALSO)
    {
        if (reubica_toques)
            relacion = polig_cortes_reubica_toques(obj, inter, &punto_obj, &punto_int, &tipo_obj,
                                                   &tipo_int, &corte_obj, &corte_int, estricto);
        else
            relacion = polig_cortes(obj, inter, &punto_obj, &punto_int, &tipo_obj, &tipo_int,
                                    &corte_obj, &corte_int, estricto);
    }
    Cortes(const polig_cortes_previo_t *previo, const array_t *obj, const array_t *inter, BOOL reubica_toques)
    {
        relacion = polig_cortes_de(previo, obj, inter, reubica_toques, &punto_obj, &punto_int, &tipo_obj,
                                   &tipo_int, &corte_obj, &corte_int);
    }
    ~Cortes()
    {
        for (array_t *a : {punto_obj, punto_int, tipo_obj, tipo_int, corte_obj, corte_int})
            if (a != NULL)
                arr_Destruir(a);
    }
    Cortes(const Cortes &) = delete;
    Cortes &operator=(const Cortes &) = delete;
    BOOL vacias() const
    {
        return (BOOL)(punto_obj == NULL || punto_int == NULL || tipo_obj == NULL ||
                      tipo_int == NULL || corte_obj == NULL || corte_int == NULL);
    }
};

// The edge cutting of a pair, shared by the two forms of its tables.
struct Previo {
    polig_cortes_previo_t *p;
    Previo(const array_t *obj, const array_t *inter) : p(polig_cortes_prepara(obj, inter, CIERTO)) {}
    ~Previo() { polig_cortes_libera_previo(&p); }
    Previo(const Previo &) = delete;
    Previo &operator=(const Previo &) = delete;
};

}   // namespace

#define MAX_PASOS_POR_VERTICE 4   // a traced piece never takes more steps than this per vertex

// ---------------------------------------------------------------------------
// Vertices in and out of the typed arrays

static std::vector<char> s_carga_codigos(const array_t *tipo)
{
    std::vector<char> t(arr_GetNumElementos(tipo));
    for (uint32_t i = 0; i < t.size(); i++)
        t[i] = arr_GetChar(tipo, i);
    return t;
}

static BOOL s_es_borde(char t)
{
    return (BOOL)(t == POLIG_CORTE || t == POLIG_FRONTERA);
}

static void s_libera_poligono(void *poli)
{
    if (poli != NULL)
        arr_Destruir((array_t *)poli);
}

// ---------------------------------------------------------------------------
// Removing

void poliar_borra(array_t *poliarray, uint32_t i)
{
    ASERTO_PUNTERO(poliarray);
    if (poliarray == NULL)
        return;
    ASERTO(i < arr_GetNumElementos(poliarray));
    if (i >= arr_GetNumElementos(poliarray))
        return;
    s_libera_poligono(arr_GetPuntero(poliarray, i));
    arr_BorrarPuntero(poliarray, i);
}

uint32_t poliar_elimina_vacios(array_t *poliarray)
{
    ASERTO_PUNTERO(poliarray);
    if (poliarray == NULL)
        return 0;
    for (uint32_t i = arr_GetNumElementos(poliarray); i-- > 0;) {
        const array_t *poli = (const array_t *)arr_GetPuntero(poliarray, i);
        if (poli == NULL || arr_GetNumElementos(poli) == 0)
            poliar_borra(poliarray, i);
    }
    return arr_GetNumElementos(poliarray);
}

// Frees every polygon and leaves the array empty.
static void s_vacia(array_t *poliarray)
{
    for (uint32_t i = arr_GetNumElementos(poliarray); i-- > 0;)
        poliar_borra(poliarray, i);
}

// ---------------------------------------------------------------------------
// Loops and leaves

// First vertex i (lowest) that has a later equal vertex, and the first such
// j; FALSO when no vertex repeats.  Sorted by x, only neighbours within the
// tolerance in x need the full comparison.
static BOOL s_primer_repetido(const Vertices &v, size_t desde, size_t *pi, size_t *pj)
{
    const size_t n = v.size();
    std::vector<size_t> orden(n);
    for (size_t k = 0; k < n; k++)
        orden[k] = k;
    std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return v[a].x < v[b].x; });
    std::vector<size_t> siguiente(n, SIZE_MAX);   // first later equal vertex of each
    for (size_t a = 0; a < n; a++)
        for (size_t b = a + 1; b < n && v[orden[b]].x - v[orden[a]].x <= DEFMATH_TOLERANCIA; b++) {
            const size_t p = orden[a], q = orden[b];
            if (!pcp_iguales(v[p], v[q]))
                continue;
            const size_t i = std::min(p, q), j = std::max(p, q);
            siguiente[i] = std::min(siguiente[i], j);
        }
    for (size_t i = desde; i < n; i++)
        if (siguiente[i] != SIZE_MAX) {
            *pi = i;
            *pj = siguiente[i];
            return CIERTO;
        }
    return FALSO;
}

// Loop 1: vertices 0..i-1 then j..n-1; loop 2: vertices i..j-1.
static void s_parte(const Vertices &v, size_t i, size_t j, Vertices *lazo1, Vertices *lazo2)
{
    lazo1->assign(v.begin(), v.begin() + (long)i);
    lazo1->insert(lazo1->end(), v.begin() + (long)j, v.end());
    lazo2->assign(v.begin() + (long)i, v.begin() + (long)j);
}

void poliar_anyade_lazos(array_t *poliarray, const array_t *poli)
{
    ASERTO_PUNTERO(poliarray);
    ASERTO_TEXTO(poli != NULL, "poli");
    if (poliarray == NULL || poli == NULL)
        return;
    // Loops still to split, the next one last: loop 1 is handled before loop 2.
    std::vector<Vertices> pendientes;
    pendientes.push_back(pcp_carga(poli));
    while (!pendientes.empty()) {
        Vertices v = std::move(pendientes.back());
        pendientes.pop_back();
        size_t i, j;
        if (s_primer_repetido(v, 0, &i, &j)) {
            Vertices lazo1, lazo2;
            s_parte(v, i, j, &lazo1, &lazo2);
            pendientes.push_back(std::move(lazo2));
            pendientes.push_back(std::move(lazo1));
            continue;
        }
        if (ES_MAYOR_CERO_PREC(pcp_area(v), AREA_MINIMA))
            arr_AnyadirPuntero(poliarray, pcp_crea(v));
    }
}

static void s_anyade_hojas(array_t *poliarray, array_t *nombres, const Vertices &v,
                           const char *nombre)
{
    size_t desde = 0, i, j;
    while (s_primer_repetido(v, desde, &i, &j)) {
        Vertices lazo1, lazo2;
        s_parte(v, i, j, &lazo1, &lazo2);
        if (ES_MAYOR_CERO_PREC(pcp_area(lazo1), AREA_MINIMA) &&
            ES_MAYOR_CERO_PREC(pcp_area(lazo2), AREA_MINIMA)) {
            s_anyade_hojas(poliarray, nombres, lazo1, nombre);
            s_anyade_hojas(poliarray, nombres, lazo2, nombre);
            return;
        }
        desde = i + 1;
    }
    array_t *poli_hoja = pcp_crea(v);
    ASERTO(ES_MAYOR_CERO_PREC(polig_calcula_area(poli_hoja), AREA_MINIMA));
    arr_AnyadirPuntero(poliarray, poli_hoja);
    if (nombres != NULL)
        arr_AnyadirCADENA(nombres, nombre);
}

void poliar_anyade_hojas(array_t *poliarray, array_t *nombres, const array_t *poli,
                         const char *nombre)
{
    ASERTO_PUNTERO(poliarray);
    ASERTO_TEXTO(poli != NULL, "poli");
    if (poliarray == NULL || poli == NULL)
        return;
    s_anyade_hojas(poliarray, nombres, pcp_carga(poli), nombre);
}

void poliar_triangulos_a_poligonos(array_t *poliarray, const array_t *puntos, const array_t *p1,
                                   const array_t *p2, const array_t *p3)
{
    ASERTO_PUNTERO(poliarray);
    ASERTO_PUNTERO(puntos);
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    ASERTO_PUNTERO(p3);
    if (poliarray == NULL || puntos == NULL || p1 == NULL || p2 == NULL || p3 == NULL)
        return;
    const uint32_t num = arr_GetNumElementos(puntos);
    const uint32_t n = std::min({arr_GetNumElementos(p1), arr_GetNumElementos(p2),
                                 arr_GetNumElementos(p3)});
    ASERTO(n == arr_GetNumElementos(p1) && n == arr_GetNumElementos(p2) &&
           n == arr_GetNumElementos(p3));
    for (uint32_t k = 0; k < n; k++) {
        const uint32_t idx[3] = {arr_GetULong(p1, k), arr_GetULong(p2, k), arr_GetULong(p3, k)};
        ASERTO(idx[0] < num && idx[1] < num && idx[2] < num);
        if (idx[0] >= num || idx[1] >= num || idx[2] >= num)
            continue;
        array_t *tri = arr_Crear(0, elem_PUNTO2D, 0);
        for (uint32_t e : idx) {
            double x, y;
            arr_GetPunto2D(puntos, e, &x, &y);
            arr_AnyadirPunto2D(tri, x, y);
        }
        arr_AnyadirPuntero(poliarray, tri);
    }
}

// ---------------------------------------------------------------------------
// Union

// The shared boundary of P (copy and codes) with W must be one chain: the
// vertices of P not outside W form a single run that holds an edge.
static BOOL s_una_cadena(const Vertices &p, const std::vector<char> &t, size_t *inicio)
{
    const size_t n = p.size();
    size_t primero_fuera = SIZE_MAX;
    for (size_t k = 0; k < n && primero_fuera == SIZE_MAX; k++)
        if (t[k] == POLIG_FUERA)
            primero_fuera = k;
    *inicio = primero_fuera == SIZE_MAX ? 0 : (primero_fuera + 1) % n;
    int cadenas = 0;
    BOOL en_cadena = FALSO, con_lado = FALSO;
    for (size_t paso = 0; paso < n; paso++) {
        const size_t k = (*inicio + paso) % n;
        const size_t s = (k + 1) % n;
        if (t[k] == POLIG_FUERA) {
            en_cadena = FALSO;
            continue;
        }
        if (!en_cadena) {
            en_cadena = CIERTO;
            con_lado = FALSO;
        }
        // An edge of the run: the next vertex is on W too, and elsewhere.
        if (!con_lado && t[s] != POLIG_FUERA && !pcp_iguales(p[k], p[s])) {
            con_lado = CIERTO;
            cadenas++;
        }
    }
    return (BOOL)(cadenas <= 1);
}

// Merges W into P along their first shared edge chain: the new outline is P
// from the chain's end to its start, then W from the chain's start back to
// its end.  FALSO when they share no edge run the opposite way.
static BOOL s_une_por_lado(const Vertices &p, const std::vector<char> &tp, const Vertices &w,
                           const std::vector<char> &tw, Vertices *unido)
{
    const uint32_t num_obj = (uint32_t)p.size(), num_int = (uint32_t)w.size();
    if (num_obj < 2 || num_int < 2 || tp.size() != num_obj || tw.size() != num_int)
        return FALSO;
    // The shared boundary must be one chain seen from either outline: the
    // run of P's vertices on W may bridge a notch of W between two chains
    // (a bar over both arms of a U), which only W's codes show.
    size_t inicio, inicio_w;
    if (!s_una_cadena(p, tp, &inicio) || !s_una_cadena(w, tw, &inicio_w))
        return FALSO;

    BOOL hay_que_unir = FALSO;
    uint32_t primer_obj = 0, ultimo_obj = 0, primer_int = 0, ultimo_int = 0;
    for (uint32_t paso = 0; paso < num_obj && !hay_que_unir; paso++) {
        const uint32_t i = (uint32_t)((inicio + paso) % num_obj), i1 = pcp_sig(i, num_obj);
        if (tp[i] == POLIG_FUERA || tp[i1] == POLIG_FUERA || pcp_iguales(p[i], p[i1]))
            continue;
        for (uint32_t j = 0; j < num_int; j++) {
            const uint32_t j1 = pcp_sig(j, num_int);
            if (tw[j] == POLIG_FUERA || tw[j1] == POLIG_FUERA || pcp_iguales(w[j], w[j1]))
                continue;
            if (pcp_iguales(p[i], w[j1]) && pcp_iguales(p[i1], w[j])) {
                ASERTO(hay_que_unir == FALSO);
                hay_que_unir = CIERTO;
                primer_obj = i;
                ultimo_obj = i1;
                primer_int = j;
                ultimo_int = j1;
                break;
            }
        }
    }
    if (!hay_que_unir)
        return FALSO;

    // The chain grows while P goes on along W backwards.  It may close on
    // one of the two outlines, never on both: one polygon then fills a loop
    // of the other pinched at a vertex, and the loop goes.
    for (;;) {
        const uint32_t sig_obj = pcp_sig(ultimo_obj, num_obj);
        const uint32_t ant_int = pcp_ant(primer_int, num_int);
        if (!pcp_iguales(p[sig_obj], w[ant_int]))
            break;
        ASERTO_TEXTO(sig_obj != primer_obj || ant_int != ultimo_int, "ultimo_obj != primer_obj");
        if (sig_obj == primer_obj && ant_int == ultimo_int)
            return FALSO;
        ultimo_obj = sig_obj;
        primer_int = ant_int;
        if (ultimo_obj == primer_obj || primer_int == ultimo_int)
            break;
    }
    ASERTO(primer_obj < num_obj);
    ASERTO(ultimo_obj < num_obj);
    ASERTO(primer_int < num_int);
    ASERTO(ultimo_int < num_int);

    unido->clear();
    for (uint32_t k = ultimo_obj; k != primer_obj; k = pcp_sig(k, num_obj)) {
        ASERTO((ultimo_obj+1)%num_obj < num_obj);
        unido->push_back(p[k]);
    }
    for (uint32_t auxiliar = ultimo_int;; auxiliar = pcp_sig(auxiliar, num_int)) {
        ASERTO(auxiliar < num_int);
        unido->push_back(w[auxiliar]);
        if (auxiliar == primer_int)
            break;
    }
    const double x3 = unido->back().x, y3 = unido->back().y;
    const double x4 = unido->front().x, y4 = unido->front().y;
    ASERTO(SON_IGUALES(x3, x4) && SON_IGUALES(y3, y4));
    return CIERTO;
}

// --- the union of two outlines that meet along one chain only ---
//
// Most unions of a floor join outlines that share a chain of vertices with
// the same coordinates (but for the rounding of their making, UNE_MISMO)
// and meet nowhere else.  Their cut tables would
// insert nothing and mark the chain's vertices on the boundary and every
// other vertex outside, so the merge is read straight from the outlines
// with those marks: the chain from the vertices that both outlines hold,
// and the rest checked clear of the other outline by a sweep over x of the
// edge boxes.  A pair of edges passes when its ends lie farther than
// UNE_MARGEN from the other edge and the edges do not cross, or, where an
// end comes nearer, when the edge cut finds nothing on either (a shared
// vertex may lie close to the other outline's edges, never on them).
// The merge is then the one the cut tables would give, made by the same
// code.  Anything else (points equal within the tolerance but not exactly, a
// vertex on or near the other outline, a crossing, a second chain, a
// touch at a lone vertex, one outline inside the other) is left to the
// cut tables.
#define UNE_MARGEN (4.0 * DEFMATH_TOLERANCIA)   // a vertex this far from an edge is clearly off it
#define UNE_MISMO 1e-9                          // two vertices this close are one

enum { UNE_APARTE, UNE_UNIDO, UNE_DUDA };

static double s_distancia_a_lado(const Pt &q, const Pt &a, const Pt &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

static double s_giro(const Pt &a, const Pt &b, const Pt &c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

namespace {
struct CajaLado {
    double x0, x1, y0, y1;
    uint32_t k;    // the edge's start
    uint8_t de;    // 0 P, 1 W
};
}   // namespace

// Whether edge a1-a2 of one outline and b1-b2 of the other keep clear of
// each other as a clean union needs (see above).
static BOOL s_lados_limpios(const Pt &a1, const Pt &a2, const Pt &b1, const Pt &b2)
{
    const double m = UNE_MARGEN;
    if (s_distancia_a_lado(a1, b1, b2) > m && s_distancia_a_lado(a2, b1, b2) > m &&
        s_distancia_a_lado(b1, a1, a2) > m && s_distancia_a_lado(b2, a1, a2) > m) {
        const double g1 = s_giro(a1, a2, b1), g2 = s_giro(a1, a2, b2);
        const double g3 = s_giro(b1, b2, a1), g4 = s_giro(b1, b2, a2);
        return (BOOL)!((g1 > 0.0) != (g2 > 0.0) && (g3 > 0.0) != (g4 > 0.0));
    }
    segmento_t s1 = pcp_segmento(a1, a2), s2 = pcp_segmento(b1, b2);
    mt_corta_segmentos_sin_extremos(&s1, &s2);
    return (BOOL)(s1.numcortes == 0 && s2.numcortes == 0);
}

static int s_une_limpio(const Vertices &p, const Vertices &w, Vertices *unido)
{
    const size_t np = p.size(), nw = w.size();
    if (np < 3 || nw < 3)
        return UNE_DUDA;
    Pt p0 = p[0], p1 = p[0], w0 = w[0], w1 = w[0];
    for (const Pt &q : p) {
        p0 = {std::min(p0.x, q.x), std::min(p0.y, q.y)};
        p1 = {std::max(p1.x, q.x), std::max(p1.y, q.y)};
    }
    for (const Pt &q : w) {
        w0 = {std::min(w0.x, q.x), std::min(w0.y, q.y)};
        w1 = {std::max(w1.x, q.x), std::max(w1.y, q.y)};
    }
    // The extent test of the cut tables, as they make it for a union.
    const double t = DEFMATH_TOLERANCIA;
    if (!(p1.x + t >= w0.x - t && w1.x + t >= p0.x - t && p1.y + t >= w0.y - t && w1.y + t >= p0.y - t))
        return UNE_APARTE;
    if (!(std::isfinite(p0.x) && std::isfinite(p0.y) && std::isfinite(p1.x) && std::isfinite(p1.y) &&
          std::isfinite(w0.x) && std::isfinite(w0.y) && std::isfinite(w1.x) && std::isfinite(w1.y)))
        return UNE_DUDA;
    for (size_t k = 0; k < np; k++)
        if (pcp_iguales(p[k], p[pcp_sig((uint32_t)k, np)]))
            return UNE_DUDA;
    for (size_t k = 0; k < nw; k++)
        if (pcp_iguales(w[k], w[pcp_sig((uint32_t)k, nw)]))
            return UNE_DUDA;

    // The vertices both outlines hold: the same coordinates but for the
    // rounding of their making.
    const double e = UNE_MISMO;
    std::vector<uint32_t> orden_w;   // those of W within P's extent
    orden_w.reserve(nw);
    for (uint32_t k = 0; k < nw; k++)
        if (w[k].x >= p0.x - e && w[k].x <= p1.x + e && w[k].y >= p0.y - e && w[k].y <= p1.y + e)
            orden_w.push_back(k);
    std::sort(orden_w.begin(), orden_w.end(), [&](uint32_t a, uint32_t b) { return w[a].x < w[b].x; });
    std::vector<long> cp(np, -1), cw(nw, -1);
    size_t compartidos = 0;
    for (uint32_t i = 0; i < np; i++) {
        auto it = std::lower_bound(orden_w.begin(), orden_w.end(), p[i].x - e,
                                   [&](uint32_t a, double x) { return w[a].x < x; });
        long igual = -1;
        for (; it != orden_w.end() && w[*it].x <= p[i].x + e; ++it)
            if (std::fabs(w[*it].y - p[i].y) <= e) {
                if (igual >= 0 || cw[*it] >= 0)
                    return UNE_DUDA;   // a vertex twice in one outline
                igual = *it;
            }
        if (igual < 0)
            continue;
        cp[i] = igual;
        cw[igual] = i;
        compartidos++;
    }
    if (compartidos < 2 || compartidos >= np || compartidos >= nw)
        return UNE_DUDA;
    // One run of P, met by W the other way round.
    uint32_t i0 = UINT32_MAX;
    for (uint32_t i = 0; i < np; i++)
        if (cp[i] >= 0 && cp[pcp_ant(i, np)] < 0) {
            if (i0 != UINT32_MAX)
                return UNE_DUDA;
            i0 = i;
        }
    if (i0 == UINT32_MAX)
        return UNE_DUDA;
    const uint32_t j0 = (uint32_t)cp[i0];
    for (uint32_t k = 0, i = i0, j = j0; k < compartidos; k++, i = pcp_sig(i, np), j = pcp_ant(j, nw))
        if (cp[i] != (long)j)
            return UNE_DUDA;
    // Edge k of P (from k) is on the chain when both its ends are: then it
    // is edge cp[k+1] of W run the other way.
    const auto en_cadena_p = [&](uint32_t k) { return cp[k] >= 0 && cp[pcp_sig(k, np)] >= 0; };

    // Every other pair of edges whose boxes come within the margin.
    const double m = UNE_MARGEN;
    std::vector<CajaLado> cajas;
    cajas.reserve(np + nw);
    const auto anyade = [&](const Vertices &v, uint8_t de, const Pt &o0, const Pt &o1) {
        const size_t n = v.size();
        for (uint32_t k = 0; k < n; k++) {
            const Pt &a = v[k], &b = v[pcp_sig(k, n)];
            const CajaLado c = {std::min(a.x, b.x) - m, std::max(a.x, b.x) + m,
                                std::min(a.y, b.y) - m, std::max(a.y, b.y) + m, k, de};
            if (c.x1 >= o0.x - m && c.x0 <= o1.x + m && c.y1 >= o0.y - m && c.y0 <= o1.y + m)
                cajas.push_back(c);
        }
    };
    anyade(p, 0, w0, w1);
    anyade(w, 1, p0, p1);
    std::sort(cajas.begin(), cajas.end(), [](const CajaLado &a, const CajaLado &b) { return a.x0 < b.x0; });
    for (size_t a = 0; a < cajas.size(); a++) {
        const CajaLado &ca = cajas[a];
        for (size_t b = a + 1; b < cajas.size() && cajas[b].x0 <= ca.x1; b++) {
            const CajaLado &cb = cajas[b];
            if (cb.de == ca.de || cb.y0 > ca.y1 || cb.y1 < ca.y0)
                continue;
            const uint32_t i = ca.de == 0 ? ca.k : cb.k, j = ca.de == 0 ? cb.k : ca.k;
            const uint32_t i1 = pcp_sig(i, np), j1 = pcp_sig(j, nw);
            if (en_cadena_p(i) && (long)j == cp[i1])
                continue;   // the chain's own edge, in both
            if (!s_lados_limpios(p[i], p[i1], w[j], w[j1]))
                return UNE_DUDA;
        }
    }

    // Off the chain each outline keeps to one side of the other: outside.
    uint32_t fuera_p = 0, fuera_w = 0;
    while (cp[fuera_p] >= 0)
        fuera_p++;
    while (cw[fuera_w] >= 0)
        fuera_w++;
    if (lc_posicion_punto(p[fuera_p].x, p[fuera_p].y, &w, (int32_t)nw, FALSO, pcp_get_vertice) !=
            PUNTO_EXTERIOR ||
        lc_posicion_punto(w[fuera_w].x, w[fuera_w].y, &p, (int32_t)np, FALSO, pcp_get_vertice) !=
            PUNTO_EXTERIOR)
        return UNE_DUDA;

    std::vector<char> tp(np, POLIG_FUERA), tw(nw, POLIG_FUERA);
    for (size_t k = 0; k < np; k++)
        if (cp[k] >= 0)
            tp[k] = POLIG_FRONTERA;
    for (size_t k = 0; k < nw; k++)
        if (cw[k] >= 0)
            tw[k] = POLIG_FRONTERA;
    return s_une_por_lado(p, tp, w, tw, unido) ? UNE_UNIDO : UNE_DUDA;
}

void poliar_une(array_t *poliarray, array_t *nombres, const array_t *poli, BOOL forzar,
                BOOL *anyadido)
{
    if (anyadido != NULL)
        *anyadido = FALSO;
    ASERTO_PUNTERO(poliarray);
    ASERTO_TEXTO(poli != NULL, "poli");
    if (poliarray == NULL || poli == NULL)
        return;
    array_t *W = arr_Copiar(poli);
    BOOL unido = FALSO;
    for (uint32_t n = arr_GetNumElementos(poliarray); n-- > 0;) {
        if (n >= arr_GetNumElementos(poliarray))
            continue;
        const array_t *P = (const array_t *)arr_GetPuntero(poliarray, n);
        if (P == NULL)
            continue;
        Vertices nuevo;
        BOOL fusiona = FALSO;
        const int limpio = s_une_limpio(pcp_carga(P), pcp_carga(W), &nuevo);
        if (limpio == UNE_APARTE)
            continue;
        if (limpio == UNE_UNIDO)
            fusiona = CIERTO;
        else {
            Cortes c(P, W, FALSO);
            const int result = c.relacion;
            if (forzar)
                ASERTO(result == 0);
            if (result != POLIG_SEPARADOS || c.vacias())
                continue;
            const array_t *punto_obj = c.punto_obj, *punto_int = c.punto_int;
            const array_t *corte_obj = c.corte_obj, *corte_int = c.corte_int;
            ASERTO(punto_obj && punto_int && corte_obj && corte_int && punto_obj && punto_int);
            fusiona = s_une_por_lado(pcp_carga(c.punto_obj), s_carga_codigos(c.tipo_obj),
                                     pcp_carga(c.punto_int), s_carga_codigos(c.tipo_int), &nuevo);
        }
        if (!fusiona)
            continue;
        poliar_borra(poliarray, n);
        if (nombres != NULL && n < arr_GetNumElementos(nombres))
            arr_BorrarCADENA(nombres, n);
        arr_Destruir(W);
        W = pcp_crea(nuevo);
        polin2d_limpia(W);
        unido = CIERTO;
    }
    if (forzar || unido) {
        polig_inserta_autocortes_sin_limite(W);
        poliar_anyade_hojas(poliarray, nombres, W, POLIAR_SIN_NOMBRE);
        if (anyadido != NULL)
            *anyadido = CIERTO;
    }
    arr_Destruir(W);
}

// ---------------------------------------------------------------------------
// Intersection

namespace {

// The state of the walk that traces the pieces of a intersected with b.
struct Traza {
    Vertices a, b;                 // the copies of a and b
    std::vector<char> ta, tb;      // their codes, '*' once walked
    std::vector<long> par_a, par_b;// partner of each vertex in the other copy, or -1
    std::vector<int> pieza_a, pieza_b;   // the walk that took each vertex into its piece, or -1
    int walk = 0;                  // the number of the walk under way
    BOOL informa = CIERTO;         // a walk that loses its way is reported
    BOOL cierra_vueltas = FALSO;   // a walk back at a vertex of its own closes there
    BOOL perdida = FALSO;          // some walk lost its way
    BOOL cortada = FALSO;          // some walk came to a piece that is dropped
    std::vector<double> area_walk; // the area of the piece each walk traced (0 if none)
};

}   // namespace

static long s_companero(const Vertices &otro, const std::vector<long> &par, uint32_t v,
                        const Pt &q)
{
    if (par[v] >= 0)
        return par[v];
    for (size_t k = 0; k < otro.size(); k++)
        if (pcp_iguales(otro[k], q))
            return (long)k;
    return -1;
}

// Preference at a meeting point from the codes after it: 1 a's outline, 2
// b's, 0 neither.
static int s_preferencia(char nb, char na)
{
    if ((nb == POLIG_FUERA && na != POLIG_FUERA) || (s_es_borde(nb) && na == POLIG_DENTRO))
        return 1;
    if ((nb != POLIG_FUERA && na == POLIG_FUERA) || (s_es_borde(na) && nb == POLIG_DENTRO))
        return 2;
    return 0;
}

// At v, from the direction back to atras, does the direction to primero come
// before the direction to segundo counter-clockwise?  The answer is
// mt_compara_angulos's (angles within 2.236e-5 of each other are equal
// there), which takes three arc tangents; the walk asks at thousands of
// meeting points, so where the three directions lie more than 1e-3 apart
// (in sine) the order is read from the signs of cross products instead,
// which there cannot differ from it, and only the close cases take the arc
// tangents.
static BOOL s_antes(const Pt &v, const Pt &atras, const Pt &primero, const Pt &segundo)
{
    const double x1 = atras.x - v.x, y1 = atras.y - v.y;
    const double x2 = primero.x - v.x, y2 = primero.y - v.y;
    const double x3 = segundo.x - v.x, y3 = segundo.y - v.y;
    const double n1 = x1 * x1 + y1 * y1, n2 = x2 * x2 + y2 * y2, n3 = x3 * x3 + y3 * y3;
    const double c2 = x1 * y2 - y1 * x2, c3 = x1 * y3 - y1 * x3, c23 = x2 * y3 - y2 * x3;
    const double k = 1e-6;   // the square of the sine below which the answer is left to the angles
    const BOOL claro = (BOOL)(std::isfinite(n1 * n2 * n3) && n1 > 0.0 && n2 > 0.0 && n3 > 0.0 &&
                              c2 * c2 > k * n1 * n2 && c3 * c3 > k * n1 * n3 && c23 * c23 > k * n2 * n3);
    if (claro) {
        // The half turn from atras's direction that each lies in: 0 the
        // first (0 to pi), 1 the second.
        const int h2 = c2 > 0.0 ? 0 : 1, h3 = c3 > 0.0 ? 0 : 1;
        if (h2 != h3)
            return (BOOL)(h2 < h3);
        return (BOOL)(c23 > 0.0);
    }
    return (BOOL)(mt_compara_angulos(v.x, v.y, atras.x, atras.y, primero.x, primero.y, segundo.x,
                                     segundo.y) < 0);
}

// The point that gives the direction in which outline w leaves the point v
// at its vertex sig: sig itself, or the first vertex after it whose point is
// not v's very point.  A meeting point met twice is doubled in its copy, and
// a direction to the point itself would be no direction at all.
static const Pt &s_rumbo(const Vertices &w, uint32_t sig, const Pt &v)
{
    uint32_t k = sig;
    for (size_t paso = 1; paso < w.size() && w[k].x == v.x && w[k].y == v.y; paso++)
        k = pcp_sig(k, w.size());
    return w[k];
}

// A walk came to a vertex of the piece of walk w.  Its own piece is
// dropped, as one a hair from that piece; when that piece is dropped too,
// being no larger than AREA_MINIMA, what this walk encloses is in no piece.
static void s_llega_a_otra(Traza &T, int w)
{
    if (w >= 0 && (size_t)w < T.area_walk.size() && T.area_walk[(size_t)w] <= AREA_MINIMA)
        T.cortada = CIERTO;
}

// The walk has come back to the very point of its start s through another
// vertex: a meeting point met twice within the tolerance and doubled.
static BOOL s_en_el_inicio(const Traza &T, const Pt &q, uint32_t s)
{
    return (BOOL)(q.x == T.b[s].x && q.y == T.b[s].y);
}

// The walk came back to q, a vertex it took before, not its start: it goes
// round the loop from there and would never reach its start.  The loop is
// the piece; the way in from the start, a sliver where the outlines meet
// many times within the tolerance, is dropped, and reported as a walk that
// lost its way when it encloses more than AREA_MINIMA.  FALSO when q is not
// in the piece.
static BOOL s_cierra_vuelta(Traza &T, const Pt &q, Vertices *pieza)
{
    size_t i = 0;
    while (i < pieza->size() && !((*pieza)[i].x == q.x && (*pieza)[i].y == q.y))
        i++;
    if (i == pieza->size())
        return FALSO;
    const Vertices entrada(pieza->begin(), pieza->begin() + (long)i);
    if (std::fabs(pcp_area(entrada)) > AREA_MINIMA) {
        if (T.informa)
            ERROR_INTERNO();
        T.perdida = CIERTO;
    }
    pieza->erase(pieza->begin(), pieza->begin() + (long)i);
    return CIERTO;
}

// Traces the piece that starts at vertex s of b's copy; FALSO when the walk
// broke down (the piece is then dropped, and reported when the walk lost its
// way).  A walk that comes to a vertex which an earlier piece took started
// from a meeting point a hair from one of that piece's: it would go round
// that piece again, never reaching its own start, and is dropped quietly.
static BOOL s_traza_pieza(Traza &T, uint32_t s, Vertices *pieza)
{
    const size_t na = T.a.size(), nb = T.b.size();
    const size_t num_obj = na, num_int = nb;
    const size_t limite = MAX_PASOS_POR_VERTICE * (na + nb) + 8;
    size_t pasos = 0;
    BOOL en_b = CIERTO;
    uint32_t cur = s;
    pieza->clear();
    for (;;) {
        if (++pasos > limite) {
            if (T.informa)
                ERROR_INTERNO();
            T.perdida = CIERTO;
            return FALSO;
        }
        if (en_b) {
            if (T.pieza_b[cur] >= 0 && T.pieza_b[cur] != T.walk) {
                s_llega_a_otra(T, T.pieza_b[cur]);
                return FALSO;
            }
            if (T.cierra_vueltas && T.pieza_b[cur] == T.walk &&
                s_cierra_vuelta(T, T.b[cur], pieza))
                return CIERTO;
            pieza->push_back(T.b[cur]);
            T.tb[cur] = '*';
            T.pieza_b[cur] = T.walk;
            cur = pcp_sig(cur, nb);
            for (size_t vuelta = 0; T.tb[cur] == POLIG_DENTRO && vuelta < nb; vuelta++) {
                pieza->push_back(T.b[cur]);
                T.tb[cur] = '*';
                T.pieza_b[cur] = T.walk;
                cur = pcp_sig(cur, nb);
            }
            const uint32_t v = cur;
            if (v == s)
                return CIERTO;
            const long k = s_companero(T.a, T.par_b, v, T.b[v]);
            if (k < 0 || (size_t)k >= num_obj) {
                if (T.informa)
                    ASERTO(k >= 0 && (size_t)k < num_obj);
                T.perdida = CIERTO;
                return FALSO;
            }
            const uint32_t u = (uint32_t)k;
            if (T.cierra_vueltas && s_en_el_inicio(T, T.a[u], s)) {
                pieza->push_back(T.b[v]);
                T.tb[v] = '*';
                return CIERTO;
            }
            const uint32_t sv = pcp_sig(v, nb), su = pcp_sig(u, na);
            const char codigo_b = T.tb[sv], codigo_a = T.ta[su];
            if (sv == s) {
                if (!s_es_borde(T.tb[v]) ||
                    !(codigo_a == POLIG_DENTRO ||
                      s_antes(T.b[v], T.b[pcp_ant(v, nb)], s_rumbo(T.b, sv, T.b[v]),
                              s_rumbo(T.a, su, T.b[v])))) {
                    pieza->push_back(T.b[v]);
                    T.tb[v] = '*';
                    return CIERTO;
                }
                en_b = FALSO;
                cur = u;
                continue;
            }
            const int pref = s_preferencia(codigo_b, codigo_a);
            if (pref == 1) {
                en_b = FALSO;
                cur = u;
            } else if (pref == 2) {
                cur = v;
            } else if (s_es_borde(codigo_b) && T.ta[u] == '*') {
                cur = v;
            } else if (s_antes(T.b[v], T.b[pcp_ant(v, nb)], s_rumbo(T.b, sv, T.b[v]),
                               s_rumbo(T.a, su, T.b[v]))) {
                en_b = FALSO;
                cur = u;
            } else {
                T.ta[u] = '*';
                cur = v;
            }
        } else {
            if (T.pieza_a[cur] >= 0 && T.pieza_a[cur] != T.walk) {
                s_llega_a_otra(T, T.pieza_a[cur]);
                return FALSO;
            }
            if (T.cierra_vueltas && T.pieza_a[cur] == T.walk &&
                s_cierra_vuelta(T, T.a[cur], pieza))
                return CIERTO;
            pieza->push_back(T.a[cur]);
            T.ta[cur] = '*';
            T.pieza_a[cur] = T.walk;
            cur = pcp_sig(cur, na);
            for (size_t vuelta = 0; T.ta[cur] == POLIG_DENTRO && vuelta < na; vuelta++) {
                pieza->push_back(T.a[cur]);
                T.ta[cur] = '*';
                T.pieza_a[cur] = T.walk;
                cur = pcp_sig(cur, na);
            }
            const uint32_t w = cur;
            const long j = s_companero(T.b, T.par_a, w, T.a[w]);
            if (j < 0 || (size_t)j >= num_int) {
                if (T.informa)
                    ASERTO(j >= 0 && (size_t)j < num_int);
                T.perdida = CIERTO;
                return FALSO;
            }
            const uint32_t v = (uint32_t)j;
            if (v == s || (T.cierra_vueltas && s_en_el_inicio(T, T.a[w], s)))
                return CIERTO;
            const uint32_t sv = pcp_sig(v, nb), sw = pcp_sig(w, na);
            const char codigo_b = T.tb[sv], codigo_a = T.ta[sw];
            if (sv == s) {
                if (codigo_a == POLIG_DENTRO) {
                    cur = w;
                    continue;
                }
                pieza->push_back(T.b[v]);
                T.tb[v] = '*';
                return CIERTO;
            }
            const int pref = s_preferencia(codigo_b, codigo_a);
            if (pref == 1) {
                cur = w;
            } else if (pref == 2) {
                en_b = CIERTO;
                cur = v;
            } else if (s_es_borde(codigo_a) && T.tb[v] == '*') {
                cur = w;
            } else if (s_antes(T.a[w], T.a[pcp_ant(w, na)], s_rumbo(T.a, sw, T.a[w]),
                               s_rumbo(T.b, sv, T.a[w]))) {
                en_b = CIERTO;
                cur = v;
            } else {
                T.tb[v] = '*';
                cur = w;
            }
        }
    }
}

#define LADO_CORTO (4.0 * DEFMATH_TOLERANCIA)   // a piece's edge this short is a meeting seen twice
#define AJUSTE_MAXIMO (10.0 * DEFMATH_TOLERANCIA) // how far such an edge's ends move at most

// Where the outlines meet at a vertex of one a hair from an edge of the
// other, a piece may come out with two vertices a few tolerances apart: the
// meeting point on the edge and the vertex, or the two meeting points of a
// tip a hair beyond the edge.  The cleaning below takes them for one point
// and keeps one of them, which cuts a sliver as long as the edges that
// leave them off the piece or adds one.  Each such short edge between two
// long ones goes instead to the point where the lines of the long edges
// meet: the piece then keeps its area but for the thin corner at the point.
static void s_junta_lados_cortos(Vertices &v)
{
    for (size_t i = 0; v.size() >= 4 && i < v.size();) {
        const size_t n = v.size();
        const size_t i1 = (i + 1) % n, i0 = (i + n - 1) % n, i2 = (i + 2) % n;
        const Pt &a = v[i0], &b = v[i], &c = v[i1], &d = v[i2];
        const auto largo = [](const Pt &p, const Pt &q) { return std::hypot(q.x - p.x, q.y - p.y); };
        if (!(largo(b, c) <= LADO_CORTO) || !(largo(a, b) > LADO_CORTO) || !(largo(c, d) > LADO_CORTO)) {
            i++;
            continue;
        }
        // The line a-b meets the line c-d at b + t (b - a).
        const double ux = b.x - a.x, uy = b.y - a.y, wx = d.x - c.x, wy = d.y - c.y;
        const double den = ux * wy - uy * wx;
        const double t = den != 0.0 ? ((c.x - b.x) * wy - (c.y - b.y) * wx) / den : HUGE_VAL;
        const Pt p = {b.x + t * ux, b.y + t * uy};
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || largo(p, b) > AJUSTE_MAXIMO ||
            largo(p, c) > AJUSTE_MAXIMO) {
            i++;
            continue;
        }
        v[i] = p;
        v.erase(v.begin() + (long)i1);
        if (i1 < i)
            i--;   // the piece's first vertex went: i moved down with the rest
    }
}

// Cleans a traced piece and appends its simple loops; returns the area
// appended.
static double s_anyade_pieza(array_t *poliarray, const Vertices &pieza_trazada)
{
    Vertices pieza = pieza_trazada;
    s_junta_lados_cortos(pieza);
    array_t *poli_aux = pcp_crea(pieza);
    polin2d_limpia(poli_aux);
    double anyadida = 0.0;
    const double area = polig_calcula_area(poli_aux);
    if (arr_GetNumElementos(poli_aux) > 2 && ES_MAYOR_CERO_PREC(area, AREA_MINIMA)) {
        polig_inserta_autocortes_sin_limite(poli_aux);
        const uint32_t antes = arr_GetNumElementos(poliarray);
        poliar_anyade_lazos(poliarray, poli_aux);
        for (uint32_t k = antes; k < arr_GetNumElementos(poliarray); k++)
            anyadida += polig_calcula_area((const array_t *)arr_GetPuntero(poliarray, k));
    } else {
        // A sliver left by the walk: rounding may leave it a hair below zero.
        ASERTO_TEXTO(area >= -AREA_MINIMA, "polig_calcula_area(poli_aux) >= 0.0");
    }
    arr_Destruir(poli_aux);
    return anyadida;
}

// Traces the pieces and appends them.  With informa clear, a walk that loses
// its way or pieces that do not fit are not reported: nothing is appended
// and the answer is FALSO, so that the caller may trace again over other
// tables; on the first tables (cierra_vueltas clear) so is a walk dropped
// at a piece that is itself dropped.
static BOOL s_traza_interseccion(array_t *poliarray, const Cortes &c, double area_maxima,
                                 BOOL informa, BOOL cierra_vueltas)
{
    Traza T;
    T.informa = informa;
    T.cierra_vueltas = cierra_vueltas;
    T.a = pcp_carga(c.punto_obj);
    T.b = pcp_carga(c.punto_int);
    T.ta = s_carga_codigos(c.tipo_obj);
    T.tb = s_carga_codigos(c.tipo_int);
    const size_t na = T.a.size(), nb = T.b.size();
    if (na < 3 || nb < 3 || T.ta.size() != na || T.tb.size() != nb)
        return CIERTO;
    T.par_a.assign(na, -1);
    T.par_b.assign(nb, -1);
    T.pieza_a.assign(na, -1);
    T.pieza_b.assign(nb, -1);
    const uint32_t num = std::min(arr_GetNumElementos(c.corte_obj), arr_GetNumElementos(c.corte_int));
    for (uint32_t k = 0; k < num; k++) {
        const uint32_t ia = arr_GetULong(c.corte_obj, k), ib = arr_GetULong(c.corte_int, k);
        if (ia < na && ib < nb) {
            T.par_a[ia] = (long)ib;
            T.par_b[ib] = (long)ia;
        }
    }

    // The pieces are traced first and appended only if together they fit in
    // the smaller operand: a walk gone astray must not hand back more than
    // the intersection can hold.
    std::vector<Vertices> piezas;
    // An edge of b between two boundary points starts a piece when its
    // midpoint lies inside a: at most as many points as such edges are
    // located in a's copy, which does not change while the walk marks it.
    const auto a_localizar = [&T, nb](uint32_t s) {
        const uint32_t sig = pcp_sig(s, nb);
        const char t = T.tb[sig];
        return (BOOL)(s_es_borde(T.tb[s]) && t != POLIG_DENTRO && t != POLIG_FUERA && t != '*' &&
                      !pcp_iguales(T.b[s], T.b[sig]));
    };
    size_t consultas = 0;
    for (uint32_t s = 0; s < nb; s++)
        consultas += a_localizar(s) ? 1 : 0;
    const pcp_localizador_t loc_a(T.a, consultas);
    for (uint32_t s = 0; s < nb; s++) {
        if (!s_es_borde(T.tb[s]))
            continue;
        const uint32_t sig = pcp_sig(s, nb);
        const char t = T.tb[sig];
        BOOL empieza = (BOOL)(t == POLIG_DENTRO);
        if (!empieza && a_localizar(s))
            empieza = (BOOL)(loc_a.situacion((T.b[s].x + T.b[sig].x) / 2.0,
                                         (T.b[s].y + T.b[sig].y) / 2.0) == LC_PUNTO_DENTRO);
        if (!empieza)
            continue;
        Vertices pieza;
        T.walk++;
        T.area_walk.resize((size_t)T.walk + 1, 0.0);
        if (s_traza_pieza(T, s, &pieza)) {
            T.area_walk[(size_t)T.walk] = pcp_area(pieza);
            piezas.push_back(std::move(pieza));
        }
        // A tracing that will be discarded ends at once.
        if (!informa && (T.perdida || (T.cortada && !cierra_vueltas)))
            return FALSO;
    }
    double total = 0.0;
    for (const Vertices &p : piezas) {
        const double area = pcp_area(p);
        if (area > 0.0)
            total += area;
    }
    const BOOL no_cabe = (BOOL)(total > area_maxima + AREA_MINIMA);
    if (!informa && (T.perdida || (T.cortada && !cierra_vueltas) || no_cabe))
        return FALSO;
    ASERTO(total <= area_maxima + AREA_MINIMA);
    if (total > area_maxima + AREA_MINIMA)
        return CIERTO;
    for (const Vertices &p : piezas)
        s_anyade_pieza(poliarray, p);
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Intersection of clean outlines
//
// Most intersections the suite asks for are of two simple outlines that
// cross each other cleanly: each keeps clear of itself (no vertex within a
// few tolerances of an edge it does not end), no vertex of either lies on
// the other's outline or so near it that the side it lies on is in doubt,
// and the outlines meet only where an edge of one runs straight across an
// edge of the other.  There the common part is the classical one and needs
// none of the tolerance work of the cut tables: the crossings are found
// through a grid of the edges, and the pieces are traced from them along b
// while it runs inside a and along a while it runs inside b, in the order
// and from the starting points the tracing over the tables takes (the
// crossings along b from its first vertex where b enters a), and cleaned as
// those pieces are (short edges at a crossing a hair from a vertex, straight
// runs).  Anything else (an outline that is not counter-clockwise or that
// comes near itself, an end on or a hair from the other's line, crossings
// that do not enter and leave in turn, a grid that would hold too many
// pairs) hands the operands to the tables untouched.

#define LIMPIO_MARGEN (2.0 * DEFMATH_TOLERANCIA)   // how far apart the parts of one outline keep
#define LIMPIO_DUDA 1e-9                           // an end this near the other's line is in doubt
#define LIMPIO_CELDAS_POR_LADO 4                   // cells of the grid for each edge, at most
#define LIMPIO_ENTRADAS_POR_LADO 16                // grid entries allowed for each edge
#define LIMPIO_PRUEBAS_POR_LADO 64                 // pairs compared allowed for each edge

namespace {

struct CruceLimpio {
    uint32_t la, lb;   // the edges of a and b (from that vertex to the next)
    double ta, tb;     // where along each, 0 at its first vertex, 1 at its last
    Pt p;              // the crossing
    BOOL b_entra;      // b enters a there (and a leaves b)
};

}   // namespace

// Square of the distance from p to the segment q-r.
static double s_dist2_segmento(const Pt &p, const Pt &q, const Pt &r)
{
    const double dx = r.x - q.x, dy = r.y - q.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((p.x - q.x) * dx + (p.y - q.y) * dy) / l2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const double ex = q.x + t * dx - p.x, ey = q.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

static double s_cruz(const Pt &o, const Pt &p, const Pt &q)
{
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// The four ends of p1-p2 and q1-q2 each farther than the margin from the
// other segment.
static BOOL s_extremos_lejos(const Pt &p1, const Pt &p2, const Pt &q1, const Pt &q2, double m2)
{
    return (BOOL)(s_dist2_segmento(p1, q1, q2) > m2 && s_dist2_segmento(p2, q1, q2) > m2 &&
                  s_dist2_segmento(q1, p1, p2) > m2 && s_dist2_segmento(q2, p1, p2) > m2);
}

// The crossings of the outlines a and b (each counter-clockwise, its last
// vertex joined to its first), and the ends of edges that keep clear of an
// edge of the other outline by less than the margin without crossing it;
// FALSO when the outlines are not clean.
static BOOL s_cruces_limpios(const Vertices &a, const Vertices &b, std::vector<CruceLimpio> *cruces,
                             std::vector<Pt> *cercanos)
{
    const size_t na = a.size(), nb = b.size(), n = na + nb;
    const double m = LIMPIO_MARGEN, m2 = m * m;
    const auto ini = [&](size_t k) -> const Pt & { return k < na ? a[k] : b[k - na]; };
    const auto fin = [&](size_t k) -> const Pt & {
        return k < na ? a[k + 1 < na ? k + 1 : 0] : b[k - na + 1 < nb ? k - na + 1 : 0];
    };
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL, extension = 0.0;
    for (size_t k = 0; k < n; k++) {
        const Pt &p = ini(k);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return FALSO;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
        const Pt &q = fin(k);
        if ((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) <= m2)
            return FALSO;   // an edge too short to be clean
        extension += std::max(std::fabs(q.x - p.x), std::fabs(q.y - p.y));
    }
    x0 -= m;
    y0 -= m;
    x1 += m;
    y1 += m;
    const double ancho = x1 - x0, alto = y1 - y0;
    // Cells about as wide as the edges, so that a slanted edge covers a few
    // of them, but no more cells than a few for each edge.
    const double celda = std::max(extension / (double)n,
                                  std::sqrt(ancho * alto / (double)(LIMPIO_CELDAS_POR_LADO * n)));
    if (!(celda > 0.0) || !std::isfinite(celda))
        return FALSO;
    const long nx = std::min(4096L, std::max(1L, (long)(ancho / celda) + 1));
    const long ny = std::min(4096L, std::max(1L, (long)(alto / celda) + 1));
    const double fx = (double)nx / ancho, fy = (double)ny / alto;
    const auto cx = [&](double x) { return std::min(nx - 1, std::max(0L, (long)((x - x0) * fx))); };
    const auto cy = [&](double y) { return std::min(ny - 1, std::max(0L, (long)((y - y0) * fy))); };

    // The edges' boxes grown by the margin, and the cells they cover.
    struct Caja {
        double x0, y0, x1, y1;
        long c0, c1, f0, f1;
    };
    std::vector<Caja> cajas(n);
    std::vector<uint32_t> inicio((size_t)(nx * ny) + 1, 0);
    size_t entradas = 0;
    for (size_t k = 0; k < n; k++) {
        const Pt &p = ini(k), &q = fin(k);
        Caja &c = cajas[k];
        c.x0 = std::min(p.x, q.x) - m;
        c.x1 = std::max(p.x, q.x) + m;
        c.y0 = std::min(p.y, q.y) - m;
        c.y1 = std::max(p.y, q.y) + m;
        c.c0 = cx(c.x0);
        c.c1 = cx(c.x1);
        c.f0 = cy(c.y0);
        c.f1 = cy(c.y1);
        entradas += (size_t)((c.c1 - c.c0 + 1) * (c.f1 - c.f0 + 1));
        if (entradas > LIMPIO_ENTRADAS_POR_LADO * n + 64)
            return FALSO;
        for (long f = c.f0; f <= c.f1; f++)
            for (long col = c.c0; col <= c.c1; col++)
                inicio[(size_t)(f * nx + col) + 1]++;
    }
    for (size_t i = 1; i < inicio.size(); i++)
        inicio[i] += inicio[i - 1];
    std::vector<uint32_t> lados(entradas);
    {
        std::vector<uint32_t> pos(inicio.begin(), inicio.end() - 1);
        for (size_t k = 0; k < n; k++) {
            const Caja &c = cajas[k];
            for (long f = c.f0; f <= c.f1; f++)
                for (long col = c.c0; col <= c.c1; col++)
                    lados[pos[(size_t)(f * nx + col)]++] = (uint32_t)k;
        }
    }

    // Every pair of edges whose grown boxes meet is compared once, in the
    // cell that holds the lower left corner of the boxes' overlap.
    size_t pruebas = 0;
    const size_t max_pruebas = LIMPIO_PRUEBAS_POR_LADO * n + 256;
    for (long f = 0; f < ny; f++) {
        for (long col = 0; col < nx; col++) {
            const size_t celda_k = (size_t)(f * nx + col);
            const uint32_t i0 = inicio[celda_k], i1 = inicio[celda_k + 1];
            for (uint32_t i = i0; i < i1; i++) {
                const uint32_t e = lados[i];
                const Caja &ce = cajas[e];
                for (uint32_t j = i + 1; j < i1; j++) {
                    const uint32_t g = lados[j];
                    const Caja &cg = cajas[g];
                    if (ce.x0 > cg.x1 || cg.x0 > ce.x1 || ce.y0 > cg.y1 || cg.y0 > ce.y1)
                        continue;
                    if (cx(std::max(ce.x0, cg.x0)) != col || cy(std::max(ce.y0, cg.y0)) != f)
                        continue;
                    if (++pruebas > max_pruebas)
                        return FALSO;
                    const uint32_t u = std::min(e, g), v = std::max(e, g);
                    const Pt &p1 = ini(u), &p2 = fin(u), &q1 = ini(v), &q2 = fin(v);
                    const BOOL mismo = (BOOL)((u < na) == (v < na));
                    if (mismo) {
                        // Two edges of one outline: neighbours only meet at
                        // their common vertex, the others nowhere near.
                        const size_t lon = u < na ? na : nb, base = u < na ? 0 : na;
                        const size_t iu = u - base, iv = v - base;
                        if (iv == iu + 1 || (iu == 0 && iv == lon - 1)) {
                            const BOOL u_primero = (BOOL)(iv == iu + 1);
                            // u_primero: p2 == q1; otherwise q2 == p1.
                            const Pt &lejos_u = u_primero ? p1 : p2, &lejos_v = u_primero ? q2 : q1;
                            if (!(s_dist2_segmento(lejos_u, q1, q2) > m2) || !(s_dist2_segmento(lejos_v, p1, p2) > m2))
                                return FALSO;
                            continue;
                        }
                        if (!s_extremos_lejos(p1, p2, q1, q2, m2))
                            return FALSO;
                        const double d1 = s_cruz(p1, p2, q1), d2 = s_cruz(p1, p2, q2);
                        const double d3 = s_cruz(q1, q2, p1), d4 = s_cruz(q1, q2, p2);
                        if (((d1 > 0.0) != (d2 > 0.0)) && ((d3 > 0.0) != (d4 > 0.0)))
                            return FALSO;   // the outline crosses itself
                        continue;
                    }
                    // An edge of a and one of b: no end may lie on the
                    // other's line, nor so near it that the side it lies
                    // on is in doubt.
                    const double d1 = s_cruz(p1, p2, q1), d2 = s_cruz(p1, p2, q2);
                    const double d3 = s_cruz(q1, q2, p1), d4 = s_cruz(q1, q2, p2);
                    const double lp = std::hypot(p2.x - p1.x, p2.y - p1.y);
                    const double lq = std::hypot(q2.x - q1.x, q2.y - q1.y);
                    if (!(std::fabs(d1) > LIMPIO_DUDA * lp) || !(std::fabs(d2) > LIMPIO_DUDA * lp) ||
                        !(std::fabs(d3) > LIMPIO_DUDA * lq) || !(std::fabs(d4) > LIMPIO_DUDA * lq))
                        return FALSO;
                    if (!(((d1 > 0.0) != (d2 > 0.0)) && ((d3 > 0.0) != (d4 > 0.0)))) {
                        // Apart: an end a hair from the other edge must be
                        // the vertex next to a crossing (checked once all
                        // are known), not a touch.
                        for (const Pt *q : {&p1, &p2})
                            if (!(s_dist2_segmento(*q, q1, q2) > m2))
                                cercanos->push_back(*q);
                        for (const Pt *q : {&q1, &q2})
                            if (!(s_dist2_segmento(*q, p1, p2) > m2))
                                cercanos->push_back(*q);
                        continue;
                    }
                    // u is a's edge, v b's: a clean crossing.
                    const double den = d3 - d4;
                    if (!(den != 0.0))
                        return FALSO;
                    CruceLimpio cr;
                    cr.la = u;
                    cr.lb = (uint32_t)(v - na);
                    cr.ta = d3 / den;
                    cr.p = {p1.x + cr.ta * (p2.x - p1.x), p1.y + cr.ta * (p2.y - p1.y)};
                    const double lbx = q2.x - q1.x, lby = q2.y - q1.y;
                    cr.tb = ((cr.p.x - q1.x) * lbx + (cr.p.y - q1.y) * lby) / (lbx * lbx + lby * lby);
                    // b enters a where its direction turns left of a's.
                    const double giro = (p2.x - p1.x) * lby - (p2.y - p1.y) * lbx;
                    if (!(giro != 0.0))
                        return FALSO;
                    cr.b_entra = (BOOL)(giro > 0.0);
                    cruces->push_back(cr);
                }
            }
        }
    }
    return CIERTO;
}

// The order of the crossings along one outline (by edge, then along it);
// FALSO when two fall on one point or the crossings do not enter and leave
// in turn.
static BOOL s_orden_limpio(const std::vector<CruceLimpio> &cruces, BOOL por_a, std::vector<uint32_t> *orden)
{
    orden->resize(cruces.size());
    for (uint32_t k = 0; k < orden->size(); k++)
        (*orden)[k] = k;
    std::sort(orden->begin(), orden->end(), [&](uint32_t i, uint32_t j) {
        const CruceLimpio &ci = cruces[i], &cj = cruces[j];
        const uint32_t li = por_a ? ci.la : ci.lb, lj = por_a ? cj.la : cj.lb;
        if (li != lj)
            return li < lj;
        return (por_a ? ci.ta : ci.tb) < (por_a ? cj.ta : cj.tb);
    });
    for (size_t k = 0; k < orden->size(); k++) {
        const CruceLimpio &c = cruces[(*orden)[k]], &d = cruces[(*orden)[(k + 1) % orden->size()]];
        if (c.b_entra == d.b_entra || (c.p.x == d.p.x && c.p.y == d.p.y))
            return FALSO;
    }
    return CIERTO;
}

// The meetings that the cleaning of a piece would take for one point must
// be where the outlines cross close to a vertex: there the piece keeps its
// crossing and the vertex next to each other, and the cleaning only drops a
// corner a few tolerances wide, as it does on the pieces of the tables.
// Anywhere else (a vertex touching the other outline, two crossings close
// together with a stretch of outline between them that the cleaning would
// take for a needle) the pieces are left to the tables.  FALSO then.
static BOOL s_cercanias_limpias(const std::vector<CruceLimpio> &cruces, const std::vector<Pt> &cercanos)
{
    const double m = LIMPIO_MARGEN, cerca2 = 4.0 * m * m;   // twice the margin
    if (cercanos.size() * cruces.size() > 64 * (cercanos.size() + cruces.size()) + 4096)
        return FALSO;
    for (const Pt &q : cercanos) {
        BOOL junto = FALSO;
        for (const CruceLimpio &c : cruces) {
            const double dx = c.p.x - q.x, dy = c.p.y - q.y;
            if (dx * dx + dy * dy <= cerca2) {
                junto = CIERTO;
                break;
            }
        }
        if (!junto)
            return FALSO;
    }
    // Two crossings closer than the margin: neither outline may run from
    // one to the other through more than vertices close to them.
    std::vector<uint32_t> por_x(cruces.size());
    for (uint32_t k = 0; k < por_x.size(); k++)
        por_x[k] = k;
    std::sort(por_x.begin(), por_x.end(), [&](uint32_t i, uint32_t j) { return cruces[i].p.x < cruces[j].p.x; });
    for (size_t i = 0; i < por_x.size(); i++) {
        for (size_t j = i + 1; j < por_x.size() && cruces[por_x[j]].p.x - cruces[por_x[i]].p.x <= m; j++) {
            const Pt &p = cruces[por_x[i]].p, &q = cruces[por_x[j]].p;
            if ((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) <= m * m)
                return FALSO;
        }
    }
    return CIERTO;
}

// Cleans a piece traced over clean outlines and appends it.  It is simple
// (the outlines are, and cross only at clean crossings), so the search for
// self-crossings and the split at repeated vertices have nothing to do.
static void s_anyade_pieza_limpia(array_t *poliarray, const Vertices &pieza_trazada)
{
    Vertices pieza = pieza_trazada;
    s_junta_lados_cortos(pieza);
    array_t *poli_aux = pcp_crea(pieza);
    polin2d_limpia(poli_aux);
    if (arr_GetNumElementos(poli_aux) > 2 && ES_MAYOR_CERO_PREC(polig_calcula_area(poli_aux), AREA_MINIMA)) {
        arr_AnyadirPuntero(poliarray, poli_aux);
        return;
    }
    arr_Destruir(poli_aux);
}

static void s_anyade_copia(array_t *poliarray, const array_t *poli);

BOOL pcp_interseca_limpios(array_t *poliarray, const array_t *a_array, const array_t *b_array)
{
    if (poliarray == NULL || a_array == NULL || b_array == NULL)
        return FALSO;
    const Vertices a = pcp_carga(a_array), b = pcp_carga(b_array);
    const size_t na = a.size(), nb = b.size();
    if (na < 3 || nb < 3)
        return FALSO;
    const double area_a = pcp_area(a), area_b = pcp_area(b);
    if (!(area_a > AREA_MINIMA) || !(area_b > AREA_MINIMA))
        return FALSO;
    std::vector<CruceLimpio> cruces;
    std::vector<Pt> cercanos;
    if (!s_cruces_limpios(a, b, &cruces, &cercanos) || !s_cercanias_limpias(cruces, cercanos))
        return FALSO;
    if (cruces.empty()) {
        // Apart, or one inside the other: the first vertex of each that is
        // clearly inside or outside the other tells (one on the other's
        // boundary, within the tolerance, is left to the tables).
        const auto situacion = [](const Vertices &v, const Vertices &w) {
            for (const Pt &q : v) {
                const int s = lc_posicion_punto(q.x, q.y, &w, (int32_t)w.size(), FALSO, pcp_get_vertice);
                if (s != LC_PUNTO_FRONTERA)
                    return s;
            }
            return (int)LC_PUNTO_FRONTERA;
        };
        const int b_en_a = situacion(b, a);
        const int a_en_b = b_en_a == LC_PUNTO_DENTRO ? PUNTO_EXTERIOR : situacion(a, b);
        if (b_en_a == LC_PUNTO_FRONTERA || a_en_b == LC_PUNTO_FRONTERA)
            return FALSO;
        if (b_en_a == LC_PUNTO_DENTRO)
            s_anyade_copia(poliarray, b_array);
        else if (a_en_b == LC_PUNTO_DENTRO)
            s_anyade_copia(poliarray, a_array);
        return CIERTO;
    }
    std::vector<uint32_t> orden_a, orden_b;
    if (cruces.size() % 2 != 0 || !s_orden_limpio(cruces, CIERTO, &orden_a) ||
        !s_orden_limpio(cruces, FALSO, &orden_b))
        return FALSO;
    const size_t k = cruces.size();
    std::vector<uint32_t> pos_a(k), pos_b(k);
    for (uint32_t i = 0; i < k; i++) {
        pos_a[orden_a[i]] = i;
        pos_b[orden_b[i]] = i;
    }
    // The vertices of one outline from the edge of one crossing to the edge
    // of the next: after lado up to lado_sig, all of them when the next one
    // lies behind on the same edge.
    const auto vertices_entre = [](const Vertices &v, uint32_t lado, double t, uint32_t lado_sig,
                                   double t_sig, Vertices *pieza) {
        const size_t nv = v.size();
        size_t cuantos = (lado_sig + nv - lado) % nv;
        if (cuantos == 0 && !(t_sig > t))
            cuantos = nv;
        for (size_t i = 1; i <= cuantos; i++)
            pieza->push_back(v[(lado + i) % nv]);
    };
    std::vector<char> tomado(k, 0);
    std::vector<Vertices> piezas;
    double total = 0.0;
    for (uint32_t s = 0; s < k; s++) {
        const uint32_t inicio = orden_b[s];
        if (!cruces[inicio].b_entra || tomado[inicio])
            continue;
        Vertices pieza;
        uint32_t c = inicio;
        for (size_t pasos = 0;; pasos++) {
            if (pasos > k)
                return FALSO;
            // Along b, inside a, to the crossing where b leaves a.
            tomado[c] = 1;
            pieza.push_back(cruces[c].p);
            const uint32_t d = orden_b[(pos_b[c] + 1) % k];
            vertices_entre(b, cruces[c].lb, cruces[c].tb, cruces[d].lb, cruces[d].tb, &pieza);
            // Along a, inside b, to the crossing where a leaves b.
            tomado[d] = 1;
            pieza.push_back(cruces[d].p);
            const uint32_t e = orden_a[(pos_a[d] + 1) % k];
            vertices_entre(a, cruces[d].la, cruces[d].ta, cruces[e].la, cruces[e].ta, &pieza);
            if (e == inicio)
                break;
            if (tomado[e])
                return FALSO;
            c = e;
        }
        total += pcp_area(pieza);
        piezas.push_back(std::move(pieza));
    }
    if (total > std::min(area_a, area_b) + AREA_MINIMA)
        return FALSO;
    for (const Vertices &p : piezas)
        s_anyade_pieza_limpia(poliarray, p);
    return CIERTO;
}

static void s_anyade_copia(array_t *poliarray, const array_t *poli)
{
    if (ES_MAYOR_CERO_PREC(polig_calcula_area(poli), AREA_MINIMA))
        arr_AnyadirPuntero(poliarray, arr_Copiar(poli));
}

void poliar_interseca(array_t *poliarray, const array_t *a, const array_t *b)
{
    ASERTO_PUNTERO(poliarray);
    ASERTO_TEXTO(a != NULL, "poli");
    ASERTO_TEXTO(b != NULL, "poli");
    if (poliarray == NULL || a == NULL || b == NULL)
        return;
    if (pcp_interseca_limpios(poliarray, a, b))
        return;
    pcp_interseca_general(poliarray, a, b);
}

void pcp_interseca_general(array_t *poliarray, const array_t *a, const array_t *b)
{
    if (poliarray == NULL || a == NULL || b == NULL)
        return;
    // The tables of the second form, tried when the walk over the first
    // loses its way, differ only after the edges are cut: that is done once.
    const Previo previo(a, b);
    Cortes c(previo.p, a, b, FALSO);
    switch (c.relacion) {
    case POLIG_SEPARADOS:
        break;
    case POLIG_OBJ_DENTRO:
        s_anyade_copia(poliarray, a);
        break;
    case POLIG_INT_DENTRO:
    case POLIG_IGUALES:
        s_anyade_copia(poliarray, b);
        break;
    case POLIG_SE_CORTAN: {
        if (c.vacias())
            break;
        const double area_maxima = std::min(polig_calcula_area(a), polig_calcula_area(b));
        if (s_traza_interseccion(poliarray, c, area_maxima, FALSO, FALSO))
            break;
        // The walk lost its way.  Where an edge only touched a needle's tip
        // that the tables then removed, its cut was put on whatever part of
        // the other outline lay nearest, and the copy may run off its
        // polygon there: the tables that locate such cuts again are traced
        // instead, and a walk back at a point it took closes there.
        Cortes r(previo.p, a, b, CIERTO);
        const BOOL con_r = (BOOL)(r.relacion == POLIG_SE_CORTAN && !r.vacias());
        if (con_r && s_traza_interseccion(poliarray, r, area_maxima, FALSO, CIERTO))
            break;
        // Where the meeting points crowd within the tolerance, the walk
        // from the other operand's meeting points may find its way where
        // this one did not: the common part is the same.
        const Previo otro(b, a);
        for (const BOOL reubica : {FALSO, CIERTO}) {
            Cortes o(otro.p, b, a, reubica);
            if (o.relacion == POLIG_SE_CORTAN && !o.vacias() &&
                s_traza_interseccion(poliarray, o, area_maxima, FALSO, CIERTO))
                return;
        }
        s_traza_interseccion(poliarray, con_r ? r : c, area_maxima, CIERTO, CIERTO);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

// ---------------------------------------------------------------------------
// Contours with holes

void poliar_separa_izda_dcha(array_t *contorno, const array_t *region_dcha,
                             const array_t *region_izda, array_t *superf_izda,
                             array_t *superf_dcha)
{
    ASERTO_PUNTERO(contorno);
    ASERTO(superf_izda != NULL);
    ASERTO(superf_dcha != NULL);
    ASERTO_TEXTO(region_dcha != NULL, "poli");
    ASERTO_TEXTO(region_izda != NULL, "poli");
    if (contorno == NULL || superf_izda == NULL || superf_dcha == NULL || region_dcha == NULL ||
        region_izda == NULL)
        return;
    for (uint32_t j = 0; j < arr_GetNumElementos(contorno); j++) {
        array_t *poli = (array_t *)arr_GetPuntero(contorno, j);
        if (poli == NULL)
            continue;
        const double area = polig_calcula_area(poli);
        const BOOL hueco = (BOOL)(j > 0);
        if (hueco)
            ASERTO(area < 0.);
        else
            ASERTO(area > 0.);
        // A hole is intersected as the material it cuts away.
        const BOOL invertir = (BOOL)(area < 0.0);
        if (invertir)
            polig_invierte(poli);
        poliar_interseca(superf_izda, region_izda, poli);
        poliar_interseca(superf_dcha, region_dcha, poli);
        if (invertir)
            polig_invierte(poli);
    }
}

void poliar_ajusta_huecos(array_t *contorno, uint32_t num_positivos)
{
    ASERTO_PUNTERO(contorno);
    ASERTO(num_positivos > 0);
    if (contorno == NULL || num_positivos == 0)
        return;
    for (uint32_t j = 1; j < arr_GetNumElementos(contorno); j++) {
        array_t *hueco = (array_t *)arr_GetPuntero(contorno, j);
        if (hueco == NULL || ES_MAYOR_CERO_PREC(polig_calcula_area(hueco), AREA_MINIMA))
            continue;
        ASERTO_TEXTO(polig_calcula_area(hueco) < -AREA_MINIMA,
                     "polig_calcula_area(arr_GetPuntero(poliarray, j)) < -AREA_MINIMA");
        polig_invierte(hueco);
        BOOL encontrado = FALSO;
        const uint32_t num = std::min(num_positivos, arr_GetNumElementos(contorno));
        for (uint32_t k = 0; k < num && !encontrado; k++)
            if (k != j)
                encontrado = polig_ajusta_puntos_de_corte(
                    (const array_t *)arr_GetPuntero(contorno, k), hueco);
        ASERTO(encontrado);
        polig_invierte(hueco);
    }
}

// The pieces of the outer polygon between the points where the hole (its
// copy counter-clockwise) touches it: each runs along the outer outline from
// a touching point over the vertices outside the hole, then back along the
// hole to where it started.
static std::vector<Vertices> s_piezas_exterior(const Vertices &ext, const std::vector<char> &t,
                                               const Vertices &hueco)
{
    std::vector<Vertices> piezas;
    const size_t n = ext.size(), nh = hueco.size();
    for (uint32_t k = 0; k < n; k++) {
        if (!s_es_borde(t[k]) || t[pcp_sig(k, n)] != POLIG_FUERA)
            continue;
        Vertices pieza;
        pieza.push_back(ext[k]);
        uint32_t r = pcp_sig(k, n);
        for (size_t paso = 0; t[r] == POLIG_FUERA && paso < n; paso++) {
            pieza.push_back(ext[r]);
            r = pcp_sig(r, n);
        }
        // Back along the hole from the point where the run ends to the
        // point where it began.
        uint32_t h = 0;
        BOOL encontrado = FALSO;
        for (uint32_t e = 0; e < nh && !encontrado; e++)
            if (pcp_iguales(hueco[e], ext[r])) {
                h = e;
                encontrado = CIERTO;
            }
        BOOL cerrado = FALSO;
        for (size_t paso = 0; encontrado && paso < nh; paso++) {
            if (pcp_iguales(hueco[h], ext[k])) {
                cerrado = CIERTO;
                break;
            }
            pieza.push_back(hueco[h]);
            h = pcp_ant(h, nh);
        }
        encontrado = cerrado;
        ASERTO(encontrado);
        if (encontrado)
            piezas.push_back(std::move(pieza));
    }
    return piezas;
}

void poliar_resuelve_huecos_tocantes(array_t *contorno)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL)
        return;
    poliar_elimina_vacios(contorno);
    if (arr_GetNumElementos(contorno) < 2)
        return;
    if (!ES_MAYOR_CERO_PREC(polig_calcula_area((const array_t *)arr_GetPuntero(contorno, 0)),
                            AREA_MINIMA))
        return;
    uint32_t num_positivos = 1;
    uint32_t j = 1;
    while (j < arr_GetNumElementos(contorno)) {
        array_t *hueco = (array_t *)arr_GetPuntero(contorno, j);
        array_t *exterior = (array_t *)arr_GetPuntero(contorno, 0);
        ASERTO_TEXTO(polig_calcula_area(hueco) < -AREA_MINIMA,
                     "polig_calcula_area(arr_GetPuntero(poliarray, j)) < -AREA_MINIMA");
        polig_invierte(hueco);
        int relacion;
        std::vector<Vertices> piezas;
        uint32_t bordes = 0;
        {
            Cortes c(hueco, exterior, CIERTO);
            relacion = c.relacion;
            if (relacion == POLIG_OBJ_DENTRO && !c.vacias()) {
                const std::vector<char> t = s_carga_codigos(c.tipo_int);
                bordes = (uint32_t)std::count_if(t.begin(), t.end(), s_es_borde);
                if (bordes >= 2)
                    piezas = s_piezas_exterior(pcp_carga(c.punto_int), t, pcp_carga(c.punto_obj));
            }
        }
        if (relacion == POLIG_OBJ_DENTRO && bordes >= 2) {
            // The first kept piece takes the outer polygon's place, the
            // others go to the start of the array.
            std::vector<array_t *> guardadas;
            for (const Vertices &p : piezas) {
                array_t *pieza = pcp_crea(p);
                polin2d_limpia(pieza);
                const double area = polig_calcula_area(pieza);
                // Rounding may leave a sliver a hair below zero.
                ASERTO_TEXTO(area >= -AREA_MINIMA, "area >= 0.0");
                if (area >= AREA_MINIMA)
                    guardadas.push_back(pieza);
                else
                    arr_Destruir(pieza);
            }
            // The hole goes first: it lies after every inserted piece.
            poliar_borra(contorno, j);
            if (guardadas.empty()) {
                poliar_borra(contorno, 0);
                num_positivos--;
                j--;
            } else {
                arr_Destruir((array_t *)arr_GetPuntero(contorno, 0));
                arr_SetPuntero(contorno, 0, guardadas[0]);
                for (size_t g = 1; g < guardadas.size(); g++) {
                    arr_InsertarPuntero(contorno, 0, guardadas[g]);
                    num_positivos++;
                    j++;
                }
                if (num_positivos > 0)
                    poliar_ajusta_huecos(contorno, num_positivos);
            }
        } else if (relacion == POLIG_IGUALES) {
            poliar_borra(contorno, j);
            poliar_borra(contorno, 0);
            num_positivos--;
            j--;
        } else {
            polig_invierte(hueco);
            j++;
        }
        // No outer polygon is left: the holes mean nothing any more.
        if (arr_GetNumElementos(contorno) > 0 &&
            polig_calcula_area((const array_t *)arr_GetPuntero(contorno, 0)) < -AREA_MINIMA) {
            s_vacia(contorno);
            return;
        }
        if (j == 0)
            j = 1;
    }
}

void polig_separa(array_t *poliarray, const array_t *poli)
{
    poliar_anyade_lazos(poliarray, poli);
}
