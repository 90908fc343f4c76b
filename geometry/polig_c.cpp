// polig_c.cpp - bare polygons: measures, cleaning and ear-clipping triangulation.
//
// Every operation first copies the vertices out of the typed array into a
// plain vector (one pass), works there and writes the result back when the
// polygon changes: the typed array's row lookups would otherwise dominate
// the quadratic loops.
//
// The triangulation walks a candidate triangle round the ring of remaining
// vertices and clips it when it is an ear: its diagonal runs inside the
// whole input polygon and, since that alone also passes triangles that turn
// the wrong way or cover ground already clipped, the triangle has the
// polygon's orientation and holds no remaining vertex.  The tests are
// linear in the polygon and large polygons need a pass per vertex and more,
// so the walk asks a uniform grid of the edges (with runs by column for the
// point test and a tree of boxes for long diagonals) which of them can
// matter to a diagonal or to the vertical line of the point test, and a
// grid of the remaining vertices which of them can lie in a triangle.  What
// they leave out cannot cut, reach or lie in the probe, or crosses the
// vertical line clearly above or below the point, and the intersections
// that remain are computed in the order of the grid's walk, so the answers
// and the reports, and therefore the triangles, are those of the plain
// tests.
//
// Most outlines are simple, and on a simple outline a candidate that turns
// the polygon's way and holds no remaining vertex is an ear whatever the
// diagonal test would say: the walk first finds whether the outline is
// simple (every pair of edges on few vertices, a sweep over x on many) and
// then skips the diagonal test in its strict rounds, and the edge grid is
// built only when a diagonal test is asked (outlines not known simple, a
// round with no strict ear).  There a corner too nearly straight for the
// sign of its turn to be sure is no strict ear: the plain tests clip such
// a corner of a straight run turned off the axes, a flat triangle whose
// turn is only rounding, and on a simple outline the walk no longer does.
// Up to TRI_POCOS_VERTICES the remaining vertices are scanned, with no
// grid of them either.  The triangles are those of the plain tests wherever the
// diagonal test would have passed every strict ear; where a candidate's
// diagonal comes within that test's tolerance of another vertex, the walk
// may now clip it, a different triangulation that covers the polygon as
// well.  Self-crossing outlines and those with vertices within the
// tolerance of one another take the plain tests as before, with the same
// reports.  The triangles are kept aside during the walk and handed to the
// three index arrays at its end, each grown once for all of them.
#define MODULO_FUENTE "polig_c (GEOM2D)"

#include "polig_c.h"
#include "polig_c_prv.h"
#include "velkcont.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <memory_resource>
#include <set>
#include <vector>

#include "defmath.h"
#include "veassert.h"

typedef pcp_pt_t Pt;
typedef pcp_vertices_t Vertices;

#define TOL_RECTA 0.00001          // normal distance of a vertex on a straight run
#define TOL_POSICION 1e-6          // as the point test of velkcont
#define LIMITE_PASADAS 500         // idle passes the ear walk allows on small polygons

// ---------------------------------------------------------------------------
// Vertices in and out of the typed array

static void s_guarda(array_t *poli, const Vertices &v)
{
    const uint32_t viejo = arr_GetNumElementos(poli);
    const uint32_t nuevo = (uint32_t)v.size();
    if (nuevo < viejo)
        arr_Reducir(poli, nuevo);
    for (uint32_t i = 0; i < nuevo; i++) {
        if (i < viejo)
            arr_SetPunto2D(poli, i, v[i].x, v[i].y);
        else
            arr_AnyadirPunto2D(poli, v[i].x, v[i].y);
    }
}

static BOOL s_iguales_xy(const Pt &a, double x, double y)
{
    return (BOOL)(SON_IGUALES(a.x, x) && SON_IGUALES(a.y, y));
}

static int s_situacion(const Vertices &v, double x, double y)
{
    return lc_posicion_punto(x, y, &v, (int32_t)v.size(), FALSO, pcp_get_vertice);
}

// ---------------------------------------------------------------------------
// Measures

int polig_compara_puntos(double x1, double y1, double x2, double y2)
{
    if (ES_MENOR(x1, x2)) return -1;
    if (ES_MAYOR(x1, x2)) return 1;
    if (ES_MENOR(y1, y2)) return -1;
    if (ES_MAYOR(y1, y2)) return 1;
    return 0;
}

double polig_calcula_area(const array_t *poli)
{
    ASERTO_PUNTERO(poli);
    return pcp_area(pcp_carga(poli));
}

void polig_invierte(array_t *poli)
{
    ASERTO_PUNTERO(poli);
    if (poli == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(poli);
    for (uint32_t i = 0; i < n / 2; i++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(poli, i, &xa, &ya);
        arr_GetPunto2D(poli, n - 1 - i, &xb, &yb);
        arr_SetPunto2D(poli, i, xb, yb);
        arr_SetPunto2D(poli, n - 1 - i, xa, ya);
    }
}

void polig_limites(const array_t *poli, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_PUNTERO(poli);
    const Vertices v = pcp_carga(poli);
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    if (!v.empty()) {
        x0 = x1 = v[0].x;
        y0 = y1 = v[0].y;
        for (const Pt &p : v) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (xmin != NULL) *xmin = x0;
    if (ymin != NULL) *ymin = y0;
    if (xmax != NULL) *xmax = x1;
    if (ymax != NULL) *ymax = y1;
}

double polig_distancia_punto(const array_t *poli, double x, double y)
{
    ASERTO_PUNTERO(poli);
    const Vertices v = pcp_carga(poli);
    ASERTO(!v.empty());
    if (v.empty())
        return 0.0;
    double d = mt_distancia(x, y, v[0].x, v[0].y);
    if (d <= DEFMATH_TOLERANCIA)
        return d;
    const size_t n = v.size();
    for (size_t i = 0; i < n; i++) {
        const Pt &a = v[i];
        const Pt &b = v[(i + 1) % n];
        if (pcp_iguales(a, b))
            continue;
        double xp, yp;
        const double di = mt_distancia_punto_segmento(x, y, a.x, a.y, b.x, b.y, &xp, &yp);
        if (di < d)
            d = di;
        if (d <= DEFMATH_TOLERANCIA)
            return 0.0;
    }
    return d;
}

// ---------------------------------------------------------------------------
// Points against the polygon

int polig_situacion_punto(const array_t *poli, double x, double y)
{
    ASERTO_PUNTERO(poli);
    return s_situacion(pcp_carga(poli), x, y);
}

BOOL polig_tiene_puntos_repetidos(const array_t *poli)
{
    ASERTO_PUNTERO(poli);
    Vertices v = pcp_carga(poli);
    // In x order every pair within the tolerance in x is a window of
    // neighbours; only those need the full comparison.
    std::sort(v.begin(), v.end(), [](const Pt &a, const Pt &b) { return a.x < b.x; });
    for (size_t i = 0; i < v.size(); i++)
        for (size_t j = i + 1; j < v.size() && SON_IGUALES(v[i].x, v[j].x); j++)
            if (SON_IGUALES(v[i].y, v[j].y))
                return CIERTO;
    return FALSO;
}

// ---------------------------------------------------------------------------
// Segments

void polig_corta_segmentos(segmento_t *seg1, segmento_t *seg2)
{
    ASERTO_TEXTO(seg1 && seg2, "seg1 && seg2");
    if (seg1 == NULL || seg2 == NULL)
        return;
    mt_corta_segmentos_sin_extremos(seg1, seg2);
    if (seg1->numcortes == 1 && seg2->numcortes == 1) {
        segmento_t *s[2] = {seg1, seg2};
        BOOL en_extremo[2];
        for (int k = 0; k < 2; k++)
            en_extremo[k] = (BOOL)((SON_IGUALES(s[k]->x3, s[k]->x1) && SON_IGUALES(s[k]->y3, s[k]->y1)) ||
                                   (SON_IGUALES(s[k]->x3, s[k]->x2) && SON_IGUALES(s[k]->y3, s[k]->y2)));
        for (int k = 0; k < 2; k++)
            if (en_extremo[k])
                s[k]->numcortes = 0;
    }
}

// Area of the cyclic chain of vertices from i to j, both included.
static double s_area_cadena(const Vertices &v, size_t i, size_t j)
{
    Vertices cadena;
    const size_t n = v.size();
    for (size_t k = i;; k = (k + 1) % n) {
        cadena.push_back(v[k]);
        if (k == j || cadena.size() > n)
            break;
    }
    return pcp_area(cadena);
}

static BOOL s_diagonal_en_borde(const Vertices &v, double x1, double y1, double x2, double y2)
{
    const size_t n = v.size();
    size_t f = 0;
    BOOL encontrado = FALSO;
    for (size_t i = 0; i < n && !encontrado; i++)
        if (s_iguales_xy(v[i], x1, y1)) {
            f = i;
            encontrado = CIERTO;
        }
    ASERTO(encontrado);
    if (!encontrado)
        return FALSO;
    while (f + 1 < n && s_iguales_xy(v[f + 1], x1, y1))
        f++;
    const size_t vertice_en_poligono = f, num_de_puntos = n;
    ASERTO(vertice_en_poligono < num_de_puntos);

    // A segment along one of the two edges at f splits nothing off.
    const Pt &sig = v[(f + 1) % n];
    const Pt &ant = v[(f + n - 1) % n];
    const Pt &pf = v[f];
    for (const Pt *otro : {&sig, &ant})
        if ((s_iguales_xy(pf, x1, y1) && s_iguales_xy(*otro, x2, y2)) ||
            (s_iguales_xy(*otro, x1, y1) && s_iguales_xy(pf, x2, y2)))
            return FALSO;

    size_t p = 0;
    encontrado = FALSO;
    for (size_t k = (f + 2) % n; k != f && !encontrado; k = (k + 1) % n)
        if (s_iguales_xy(v[k], x2, y2)) {
            p = k;
            encontrado = CIERTO;
        }
    ASERTO(encontrado);
    if (!encontrado)
        return FALSO;

    // A chain of zero area (the segment runs over collinear vertices) is no
    // split into two parts.
    const double area1 = s_area_cadena(v, f, p);
    if (!(area1 > 0.0))
        return FALSO;
    return (BOOL)(s_area_cadena(v, p, f) > 0.0);
}

BOOL polig_diagonal_en_borde(const array_t *poli, double x1, double y1, double x2, double y2)
{
    ASERTO_PUNTERO(poli);
    return s_diagonal_en_borde(pcp_carga(poli), x1, y1, x2, y2);
}

static BOOL s_diagonal_interior(const Vertices &v, const segmento_t *seg)
{
    if (SON_IGUALES(seg->x1, seg->x2) && SON_IGUALES(seg->y1, seg->y2))
        return FALSO;
    const double xm = (seg->x1 + seg->x2) / 2.0, ym = (seg->y1 + seg->y2) / 2.0;
    const int sit = s_situacion(v, xm, ym);
    if (sit == PUNTO_EXTERIOR)
        return FALSO;
    // A midpoint on the boundary says nothing of the rest of the segment:
    // it must split the polygon well and still cross no edge.
    if (sit == LC_PUNTO_FRONTERA && !s_diagonal_en_borde(v, seg->x1, seg->y1, seg->x2, seg->y2))
        return FALSO;
    segmento_t s = *seg;
    const size_t n = v.size();
    for (size_t k = 0; k < n; k++) {
        segmento_t lado = pcp_segmento(v[k], v[(k + 1) % n]);
        polig_corta_segmentos(&s, &lado);
        if (s.numcortes > 0 && lado.numcortes > 0)
            return FALSO;
    }
    return CIERTO;
}

BOOL polig_diagonal_interior(const array_t *poli, const segmento_t *seg)
{
    ASERTO_PUNTERO(poli);
    ASERTO_PUNTERO(seg);
    if (poli == NULL || seg == NULL)
        return FALSO;
    return s_diagonal_interior(pcp_carga(poli), seg);
}

// ---------------------------------------------------------------------------
// Cleaning

// Q lies on the segment P-R (R != P).
static BOOL s_sobre_segmento(const Pt &Q, const Pt &P, const Pt &R)
{
    double t, d;
    mt_posicion_punto_recta(Q.x, Q.y, P.x, P.y, R.x, R.y, &t, &d, NULL, NULL);
    return (BOOL)(t >= -DEFMATH_TOLERANCIA && ES_MENOR_IGUAL(t, 1.0) && std::fabs(d) < TOL_RECTA);
}

// The scan of a plain array, from vertex 0 with P at position i: a needle
// loses Q and R, a vertex on a straight run loses Q, and P moves on only
// when nothing went.  The vertices stay where they are and a ring of links
// skips those removed, so that a removal costs nothing however long the
// outline; i is still P's position among the vertices left (it falls when
// the removal wraps round to the first one) and ends the scan as the
// array's length would.
static void s_elimina_picos_y_alineados(Vertices &v)
{
    const size_t total = v.size();
    if (total <= 2)
        return;
    std::vector<uint32_t> sig(total), ant(total);
    for (size_t k = 0; k < total; k++) {
        sig[k] = (uint32_t)((k + 1) % total);
        ant[k] = (uint32_t)((k + total - 1) % total);
    }
    uint32_t primero = 0, p = 0;   // the vertex at position 0, and P
    size_t n = total, i = 0;
    const auto quita = [&](uint32_t k) {
        sig[ant[k]] = sig[k];
        ant[sig[k]] = ant[k];
        if (k == primero)
            primero = sig[k];
        n--;
    };
    while (n > 2 && i < n) {
        const uint32_t q = sig[p], r = sig[q];
        const Pt P = v[p], Q = v[q], R = v[r];
        if (pcp_iguales(P, R)) {
            // A needle: Q goes out and R comes back to P.
            if (q == primero) {
                quita(r);
                quita(q);
                i -= 2;
            } else if (r == primero) {
                quita(q);
                quita(r);
                i -= 1;
            } else {
                quita(r);
                quita(q);
            }
            continue;
        }
        // Q on the run P-R, or the outline running past R and back (a Q
        // exactly on P already passed the first test: P-Q has no length).
        if (s_sobre_segmento(Q, P, R) ||
            (!(P.x == Q.x && P.y == Q.y) && s_sobre_segmento(R, P, Q))) {
            const BOOL era_primero = (BOOL)(q == primero);
            quita(q);
            if (era_primero)
                i -= 1;
            continue;
        }
        i++;
        p = sig[p];
    }
    if (n == total)
        return;
    Vertices quedan;
    quedan.reserve(n);
    for (uint32_t k = primero; quedan.size() < n; k = sig[k])
        quedan.push_back(v[k]);
    v.swap(quedan);
}

void polig_elimina_picos_y_alineados(array_t *poli)
{
    ASERTO_PUNTERO(poli);
    if (poli == NULL)
        return;
    Vertices v = pcp_carga(poli);
    const size_t antes = v.size();
    s_elimina_picos_y_alineados(v);
    if (v.size() != antes)
        s_guarda(poli, v);
}

// Inserts the cuts of seg at position pos (appending when pos is the end).
static void s_inserta_cortes(Vertices &v, size_t pos, const segmento_t &seg)
{
    const int32_t k = std::clamp(seg.numcortes, 0, 2);
    const Pt cortes[2] = {{seg.x3, seg.y3}, {seg.x4, seg.y4}};
    v.insert(v.begin() + (long)std::min(pos, v.size()), cortes, cortes + k);
}

// Removes needles pinched at a crossing point: a vertex equal to the one two
// places on, met exactly once more in the rest of the outline.
static BOOL s_elimina_picos_pinzados(Vertices &v)
{
    BOOL quitados = FALSO;
    size_t j = 0;
    while (j < v.size() && v.size() > 4) {
        const size_t n = v.size();
        if (!pcp_iguales(v[j], v[(j + 2) % n])) {
            j++;
            continue;
        }
        int veces = 0;
        const size_t ant = (j + n - 1) % n;
        for (size_t k = (j + 3) % n; k != ant; k = (k + 1) % n) {
            ASERTO_TEXTO(k != j, "k!=j");
            ASERTO_TEXTO(k != (j + 1) % n, "k!=(j+1)% arr_GetNumElementos(poli)");
            ASERTO_TEXTO(k != (j + 2) % n, "k!=(j+2)% arr_GetNumElementos(poli)");
            if (k == j)
                break;
            if (pcp_iguales(v[k], v[j]))
                veces++;
        }
        if (veces != 1) {
            j++;
            continue;
        }
        quitados = CIERTO;
        if (j == n - 1) {
            v.erase(v.begin() + (long)j);
            v.erase(v.begin());
            j++;
        } else {
            v.erase(v.begin() + (long)(j + 1));
            v.erase(v.begin() + (long)j);
            j = 0;
        }
    }
    return quitados;
}

// Whether the boxes of two edges lie apart by more than any cut tolerance.
static BOOL s_cajas_separadas(const Pt &a1, const Pt &a2, const Pt &b1, const Pt &b2)
{
    const double margen = 0.01;
    return (BOOL)(std::min(a1.x, a2.x) > std::max(b1.x, b2.x) + margen ||
                  std::min(b1.x, b2.x) > std::max(a1.x, a2.x) + margen ||
                  std::min(a1.y, a2.y) > std::max(b1.y, b2.y) + margen ||
                  std::min(b1.y, b2.y) > std::max(a1.y, a2.y) + margen);
}

// One side of pcp_lados_lejos: r and s on one side of the line p-q, both
// farther from it than PCP_LEJOS.  The length of p-q lies between the
// larger of its two spans and their sum; the exact length, the costly part,
// is taken only when those bounds leave the answer open, so the answer is
// always pcp_lados_lejos's.
static BOOL s_de_un_lado_lejos(const Pt &p, const Pt &q, const Pt &r, const Pt &s)
{
    const double lx = q.x - p.x, ly = q.y - p.y;
    const double dr = lx * (r.y - p.y) - ly * (r.x - p.x);
    const double ds = lx * (s.y - p.y) - ly * (s.x - p.x);
    double m;
    if (dr > 0.0 && ds > 0.0)
        m = std::min(dr, ds);
    else if (dr < 0.0 && ds < 0.0)
        m = std::min(-dr, -ds);
    else
        return FALSO;
    const double ax = std::fabs(lx), ay = std::fabs(ly);
    const double mayor = std::max(ax, ay), suma = ax + ay;
    if (mayor >= 1e-290 && suma <= 1e290) {
        if (m > PCP_LEJOS * suma * (1.0 + 1e-9))
            return CIERTO;
        if (m < PCP_LEJOS * mayor * (1.0 - 1e-9))
            return FALSO;
    }
    const double margen = PCP_LEJOS * std::hypot(lx, ly);
    return (BOOL)(margen > 0.0 && m > margen);
}

static BOOL s_lados_lejos(const Pt &a, const Pt &b, const Pt &c, const Pt &d)
{
    return (BOOL)(s_de_un_lado_lejos(a, b, c, d) || s_de_un_lado_lejos(c, d, a, b));
}

#define MARGEN_CANDIDATO_AUTOCORTES 0.012   // above the box margin of s_cajas_separadas
#define MARGEN_POR_LARGO 0.05                // candidate margin per unit of the longest edge
#define MARGEN_ABSOLUTO 1e-7                 // and above it, for the rounding of a cut to 1e-8

// The candidate margin: how far apart the boxes of two edges, or of pieces
// of them, may lie and still be cut.  It follows the outline's longest edge
// L, up to the fixed margin of old:  min(0.012, 0.05 L + 1e-7).
//
// Why no pair farther apart is ever cut.  mt_corta_segmentos (velkmath)
// answers for segments p1-p2 (length l1) and q1-q2 (length l2) in one of
// two ways:
//   - |det| <= 1e-12 (det = s1 c2 - c1 s2, the sine between them): only when
//     |(p2 - p1) x (q1 - p1)| < 1e-12, that is q1 within 1e-12 / l1 of p's
//     line, are the ends of one lying inside the other recorded, and those
//     cuts are the ends themselves.  An edge or piece that is cut is never
//     one of no length (both spans under the tolerance 0.00005 are skipped),
//     so l1 > 0.00005 and the boxes are within 2e-8: below MARGEN_ABSOLUTO;
//   - otherwise the cut lies at alfa along p and beta along q, both inside
//     (0, l1) and (0, l2).  Every difference of two coordinates carries one
//     rounding, of its own size (never of the coordinates' size): with eps
//     = 1.1e-16, c and s within 4 eps, det within 10 eps, the numerator of
//     alfa, made of differences of size D (the distance between the start
//     points, at most l1 + l2 + g with g the gap between the boxes), within
//     6 eps D.  So alfa is off by at most (6 D + 10 l1) eps / |det| <=
//     (6 D + 10 l1) 1.1e-4, and beta likewise; the measure again from the
//     far ends near them has the same form.  The true meeting of the lines
//     lies within the error of beta of q and the cut (on p's line, inside
//     p) within the error of alfa of it, so g <= 1.1e-4 (12 D + 10 (l1 +
//     l2)) + 1e-8 (the rounding of the cut), whence g <= 2.5e-3 (l1 + l2)
//     + 1e-8 <= 5e-3 L + 1e-8.
// A cut put into the other edge's piece strays from that piece by no more
// than that bound, and a later cut of a piece that strays by s strays by at
// most s plus the bound: MARGEN_POR_LARGO allows ten such steps on one
// polygon edge, where one in a million pairs comes near the |det| of 1e-12
// that the bound assumes.  A fine outline of tens of thousands of short
// edges thus compares each edge with its few neighbours, where the fixed
// margin took the hundreds within 0.012 and the search grew as the square.
static double s_margen_autocortes(const Vertices &v)
{
    double largo = 0.0;
    for (size_t k = 0; k < v.size(); k++) {
        const Pt &p = v[k], &q = v[pcp_sig(k, v.size())];
        largo = std::max(largo, std::hypot(q.x - p.x, q.y - p.y));
    }
    if (!std::isfinite(largo))
        return MARGEN_CANDIDATO_AUTOCORTES;
    return std::min(MARGEN_CANDIDATO_AUTOCORTES, MARGEN_POR_LARGO * largo + MARGEN_ABSOLUTO);
}

// For each edge k (from vertex k to the next), the edges from k on, in
// increasing order and k itself among them, whose boxes come within the
// candidate margin of its box: a sweep over x of the boxes, each compared
// with those still open at its left side.  The lists lie one after another
// in one array: edge k's from inicio[k] up to inicio[k + 1].
struct Candidatos {
    std::vector<uint32_t> inicio;
    std::vector<uint32_t> lados;
};

static Candidatos s_candidatos_autocortes(const Vertices &v)
{
    struct Caja {
        double x0, x1, y0, y1;
        uint32_t lado;
    };
    const double m = s_margen_autocortes(v) / 2.0;
    std::vector<Caja> cajas(v.size());
    for (uint32_t k = 0; k < v.size(); k++) {
        const Pt &p = v[k], &q = v[pcp_sig(k, v.size())];
        cajas[k] = {std::min(p.x, q.x) - m, std::max(p.x, q.x) + m, std::min(p.y, q.y) - m,
                    std::max(p.y, q.y) + m, k};
    }
    std::sort(cajas.begin(), cajas.end(), [](const Caja &u, const Caja &w) { return u.x0 < w.x0; });
    // The pairs (smaller edge, larger edge), each once, every edge with itself.
    std::vector<uint32_t> menor, mayor;
    menor.reserve(4 * v.size());
    mayor.reserve(4 * v.size());
    std::vector<const Caja *> abiertas;
    for (const Caja &c : cajas) {
        size_t quedan = 0;
        for (const Caja *o : abiertas)
            if (o->x1 >= c.x0)
                abiertas[quedan++] = o;
        abiertas.resize(quedan);
        menor.push_back(c.lado);
        mayor.push_back(c.lado);
        for (const Caja *o : abiertas) {
            if (o->y1 < c.y0 || c.y1 < o->y0)
                continue;
            menor.push_back(std::min(o->lado, c.lado));
            mayor.push_back(std::max(o->lado, c.lado));
        }
        abiertas.push_back(&c);
    }
    Candidatos r;
    r.inicio.assign(v.size() + 1, 0);
    for (const uint32_t k : menor)
        r.inicio[(size_t)k + 1]++;
    for (size_t k = 1; k < r.inicio.size(); k++)
        r.inicio[k] += r.inicio[k - 1];
    r.lados.resize(menor.size());
    std::vector<uint32_t> lleno(r.inicio.begin(), r.inicio.end() - 1);
    for (size_t e = 0; e < menor.size(); e++)
        r.lados[lleno[menor[e]]++] = mayor[e];
    for (size_t k = 0; k < v.size(); k++)
        std::sort(r.lados.begin() + r.inicio[k], r.lados.begin() + r.inicio[k + 1]);
    return r;
}

// The insertion of polig_inserta_autocortes; with con_limite clear the
// search has no size limit (it walks only the candidate pairs, so its cost
// follows the pairs that come near each other, not the square of the size).
static void s_inserta_autocortes(array_t *poli, BOOL con_limite)
{
    ASERTO_PUNTERO(poli);
    if (poli == NULL)
        return;
    Vertices v = pcp_carga(poli);
    BOOL parado = FALSO, cambiado = FALSO;
    // The pairs of edges are walked in the order of the whole quadratic
    // search, but only those whose polygon edges come near each other: any
    // other pair fails the box test.  lado[k] is the polygon edge that
    // vertex k lies on; the cuts inserted into an edge take its number, so
    // the pieces of one polygon edge are consecutive.
    const Candidatos candidatos = s_candidatos_autocortes(v);
    std::vector<uint32_t> lado(v.size());
    for (uint32_t k = 0; k < lado.size(); k++)
        lado[k] = k;
    const auto inserta = [&](size_t pos, const segmento_t &seg) {
        const int32_t k = std::clamp(seg.numcortes, 0, 2);
        pos = std::min(pos, v.size());
        s_inserta_cortes(v, pos, seg);
        lado.insert(lado.begin() + (long)pos, (size_t)k, lado[pos - 1]);
    };
    for (size_t i = 0; !parado && v.size() > 0 && i < v.size() - 1; i++) {
        // Every cut makes the search longer: past the limit, when there is
        // one, it is reported once and ends, keeping the cuts found.
        if (con_limite && v.size() > POLIG_MAX_AUTOCORTES) {
            ERROR_INTERNO();
            parado = CIERTO;
            break;
        }
        // Edge i changes only when its own cuts are inserted after it.
        BOOL a_nula = pcp_iguales(v[i], v[i + 1]);
        if (a_nula)
            continue;
        const uint32_t *lista = candidatos.lados.data() + candidatos.inicio[lado[i]];
        const size_t num_lista = candidatos.inicio[lado[i] + 1] - candidatos.inicio[lado[i]];
        size_t l = 0;
        for (size_t j = i + 1; j < v.size(); j++) {
            while (l < num_lista && lista[l] < lado[j])
                l++;
            if (l == num_lista)
                break;
            if (lista[l] != lado[j]) {
                const size_t siguiente =
                    (size_t)(std::lower_bound(lado.begin(), lado.end(), lista[l]) - lado.begin());
                j = std::max(siguiente, j + 1) - 1;
                continue;
            }
            const Pt a1 = v[i], a2 = v[i + 1];
            const Pt b1 = v[j], b2 = v[(j + 1) % v.size()];
            // Edges far apart, or one wholly off the other's line, meet
            // nowhere: spare the cut (and an edge of no length meets nothing).
            if (s_cajas_separadas(a1, a2, b1, b2) || pcp_iguales(b1, b2) ||
                s_lados_lejos(a1, a2, b1, b2))
                continue;
            segmento_t A = pcp_segmento(a1, a2);
            segmento_t B = pcp_segmento(b1, b2);
            polig_corta_segmentos(&A, &B);
            if (A.numcortes > 0 || B.numcortes > 0)
                cambiado = CIERTO;
            inserta(i + 1, A);
            j += (size_t)std::clamp(A.numcortes, 0, 2);
            inserta(j + 1, B);
            if (A.numcortes > 0)
                a_nula = pcp_iguales(v[i], v[i + 1]);
            // The next step of the search checks the limit, then the edge.
            if (j + 1 < v.size()) {
                if (con_limite && v.size() > POLIG_MAX_AUTOCORTES) {
                    ERROR_INTERNO();
                    parado = CIERTO;
                    break;
                }
                if (a_nula)
                    break;
            }
        }
    }
    if (v.size() > 4 && s_elimina_picos_pinzados(v))
        cambiado = CIERTO;
    if (cambiado)
        s_guarda(poli, v);
}

void polig_inserta_autocortes(array_t *poli)
{
    s_inserta_autocortes(poli, CIERTO);
}

void polig_inserta_autocortes_sin_limite(array_t *poli)
{
    s_inserta_autocortes(poli, FALSO);
}

// ---------------------------------------------------------------------------
// Triangulation

// (b - a) x (c - a): positive when a, b, c turn counter-clockwise.
static double s_vectorial(const Pt &a, const Pt &b, const Pt &c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}


// Whether the outline is known simple: no two vertices equal (nor within
// twice the point tolerance of each other), no edge shorter than
// TRI_HOLGURA, and no two edges meeting but those that follow one another,
// at their common vertex, without doubling back.  An ear that turns the
// polygon's way and holds no other remaining vertex then has its diagonal
// inside the polygon: the ring left after each such ear is again simple and
// inside it, so the walk needs no diagonal test.  Up to TRI_POCOS_VERTICES
// vertices every pair of edges is compared, and must keep farther apart
// than TRI_HOLGURA; above, a sweep over x finds whether any two edges meet
// (Shamos and Hoey): the edges crossing the sweep line are kept in their
// order from below (in a vector up to TRI_BARRIDO_EN_VECTOR vertices, where
// few cross the line at once, in a tree above), and every two that become
// neighbours are cut.  The
// order is read from the sides on which the ends lie, the points taken in
// the order of x and then y, as if the plane were turned by an
// infinitesimal angle, so that vertical edges need no case of their own.
#define TRI_HOLGURA (2.0 * DEFMATH_TOLERANCIA)
#define TRI_POCOS_VERTICES 16   // up to this many vertices: every pair of edges compared, the vertices scanned
#define TRI_BARRIDO_EN_VECTOR 512   // up to this many vertices the sweep keeps its order in a vector

// Squared distance from q to the segment a-b.
static double s_distancia2_a_lado(const Pt &q, const Pt &a, const Pt &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = q.x - (a.x + t * dx), ey = q.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

static int s_lado_de(const Pt &a, const Pt &b, const Pt &c)   // 1 left of a-b, -1 right, 0 on it
{
    const double g = s_vectorial(a, b, c);
    return g > 0.0 ? 1 : (g < 0.0 ? -1 : 0);
}

static bool s_antes_xy(const Pt &a, const Pt &b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// c, on the line of a-b, lies within the segment.
static bool s_en_segmento(const Pt &a, const Pt &b, const Pt &c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// Edges i and j (i != j) meet where a simple outline does not let them:
// anywhere when they do not follow one another, else along a stretch.
static bool s_lados_se_tocan(const Vertices &v, uint32_t i, uint32_t j)
{
    const size_t n = v.size();
    const Pt &a1 = v[i], &a2 = v[pcp_sig(i, n)], &b1 = v[j], &b2 = v[pcp_sig(j, n)];
    const auto dobla = [](const Pt &p, const Pt &comun, const Pt &q) {
        return s_lado_de(p, comun, q) == 0 &&
               (p.x - comun.x) * (q.x - comun.x) + (p.y - comun.y) * (q.y - comun.y) > 0.0;
    };
    if (pcp_sig(i, n) == j)
        return dobla(a1, a2, b2);
    if (pcp_sig(j, n) == i)
        return dobla(b1, b2, a2);
    const int d1 = s_lado_de(b1, b2, a1), d2 = s_lado_de(b1, b2, a2);
    const int d3 = s_lado_de(a1, a2, b1), d4 = s_lado_de(a1, a2, b2);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && s_en_segmento(b1, b2, a1)) || (d2 == 0 && s_en_segmento(b1, b2, a2)) ||
           (d3 == 0 && s_en_segmento(a1, a2, b1)) || (d4 == 0 && s_en_segmento(a1, a2, b2));
}

// Edges i and j (i != j) keep apart by TRI_HOLGURA as a simple outline
// needs (those that follow one another, at their far ends).
static bool s_lados_apartados(const Vertices &v, uint32_t i, uint32_t j)
{
    const size_t n = v.size();
    const Pt &a1 = v[i], &a2 = v[pcp_sig(i, n)], &b1 = v[j], &b2 = v[pcp_sig(j, n)];
    const double h2 = TRI_HOLGURA * TRI_HOLGURA;
    if (pcp_sig(i, n) == j)   // b1 is a2
        return s_distancia2_a_lado(a1, b1, b2) > h2 && s_distancia2_a_lado(b2, a1, a2) > h2;
    if (pcp_sig(j, n) == i)   // a1 is b2
        return s_distancia2_a_lado(b1, a1, a2) > h2 && s_distancia2_a_lado(a2, b1, b2) > h2;
    return s_distancia2_a_lado(a1, b1, b2) > h2 && s_distancia2_a_lado(a2, b1, b2) > h2 &&
           s_distancia2_a_lado(b1, a1, a2) > h2 && s_distancia2_a_lado(b2, a1, a2) > h2 &&
           !s_lados_se_tocan(v, i, j);
}

namespace {

// The sweep over x of s_es_simple.
class Barrido {
public:
    explicit Barrido(const Vertices &v) : v_(v), n_(v.size()), izq_(n_), dch_(n_) {}

    bool alguno_se_toca()
    {
        struct Suceso {
            Pt p;
            uint32_t k;
            bool entra;
        };
        std::vector<Suceso> sucesos;
        sucesos.reserve(2 * n_);
        for (uint32_t k = 0; k < n_; k++) {
            const Pt &a = v_[k], &b = v_[pcp_sig(k, n_)];
            izq_[k] = s_antes_xy(a, b) ? a : b;
            dch_[k] = s_antes_xy(a, b) ? b : a;
            sucesos.push_back({izq_[k], k, true});
            sucesos.push_back({dch_[k], k, false});
        }
        // At one point the edges that end there leave before those that
        // start there come in: two edges that follow one another there are
        // never both in the order.
        std::sort(sucesos.begin(), sucesos.end(), [](const Suceso &a, const Suceso &b) {
            if (a.p.x != b.p.x || a.p.y != b.p.y)
                return s_antes_xy(a.p, b.p);
            return !a.entra && b.entra;
        });
        return n_ <= TRI_BARRIDO_EN_VECTOR ? barre_en_vector(sucesos) : barre_en_arbol(sucesos);
    }

private:
    template <class Sucesos> bool barre_en_arbol(const Sucesos &sucesos)
    {
        const auto menor = [this](uint32_t s, uint32_t t) { return debajo(s, t); };
        // The order's nodes come from one block, freed with it at the end.
        std::pmr::monotonic_buffer_resource nodos(n_ * 48);
        std::pmr::set<uint32_t, decltype(menor)> orden(menor, &nodos);
        std::vector<typename std::pmr::set<uint32_t, decltype(menor)>::iterator> donde(n_, orden.end());
        for (const auto &e : sucesos) {
            if (e.entra) {
                const auto r = orden.insert(e.k);
                if (tocan_ || !r.second)
                    return true;
                donde[e.k] = r.first;
                if (r.first != orden.begin() && s_lados_se_tocan(v_, *std::prev(r.first), e.k))
                    return true;
                if (std::next(r.first) != orden.end() && s_lados_se_tocan(v_, *std::next(r.first), e.k))
                    return true;
            } else {
                const auto it = donde[e.k];
                if (it == orden.end())
                    return true;
                if (it != orden.begin() && std::next(it) != orden.end() &&
                    s_lados_se_tocan(v_, *std::prev(it), *std::next(it)))
                    return true;
                orden.erase(it);
            }
        }
        return tocan_;
    }

    // The same order in a plain vector, cheaper while few edges cross the
    // sweep line; an edge to remove is found by its place in the order.
    template <class Sucesos> bool barre_en_vector(const Sucesos &sucesos)
    {
        std::vector<uint32_t> orden;
        orden.reserve(n_);
        const auto menor = [this](uint32_t s, uint32_t t) { return debajo(s, t); };
        for (const auto &e : sucesos) {
            const auto it = std::lower_bound(orden.begin(), orden.end(), e.k, menor);
            if (tocan_)
                return true;
            const size_t k = (size_t)(it - orden.begin());
            if (e.entra) {
                orden.insert(it, e.k);
                if (k > 0 && s_lados_se_tocan(v_, orden[k - 1], e.k))
                    return true;
                if (k + 1 < orden.size() && s_lados_se_tocan(v_, orden[k + 1], e.k))
                    return true;
            } else {
                if (k >= orden.size() || orden[k] != e.k)
                    return true;   // the order was not kept: not known simple
                if (k > 0 && k + 1 < orden.size() && s_lados_se_tocan(v_, orden[k - 1], orden[k + 1]))
                    return true;
                orden.erase(it);
            }
        }
        return tocan_;
    }

    // Edge s runs below edge t where both cross the sweep line.  An end of
    // one on the other's line, within it, is a meeting: it is noted and the
    // sweep stops.
    bool debajo(uint32_t s, uint32_t t)
    {
        if (s == t)
            return false;
        const Pt &sl = izq_[s], &sr = dch_[s], &tl = izq_[t], &tr = dch_[t];
        if (sl.x == tl.x && sl.y == tl.y) {
            const int o = s_lado_de(sl, sr, tr);
            if (o == 0)
                tocan_ = true;
            return o > 0;
        }
        if (s_antes_xy(sl, tl)) {
            const int o = s_lado_de(sl, sr, tl);
            if (o == 0)
                tocan_ = true;
            return o > 0;
        }
        const int o = s_lado_de(tl, tr, sl);
        if (o == 0)
            tocan_ = true;
        return o < 0;
    }

    const Vertices &v_;
    size_t n_;
    std::vector<Pt> izq_, dch_;   // the ends of each edge, first in x then y first
    bool tocan_ = false;
};

}   // namespace

// The turn of a, b, c is far larger than the rounding of its sign.
static bool s_giro_claro(const Pt &a, const Pt &b, const Pt &c)
{
    const double l = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                     (c.x - b.x) * (c.x - b.x) + (c.y - b.y) * (c.y - b.y);
    return std::fabs(s_vectorial(a, b, c)) > 1e-10 * l;
}

static bool s_es_simple(const Vertices &v)
{
    const size_t n = v.size();
    if (n < 3)
        return false;
    for (size_t k = 0; k < n; k++) {
        const Pt &p = v[k], &q = v[pcp_sig((uint32_t)k, n)];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) ||
            !((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) > TRI_HOLGURA * TRI_HOLGURA))
            return false;
    }
    if (n <= TRI_POCOS_VERTICES) {
        for (uint32_t i = 0; i < n; i++)
            for (uint32_t j = i + 1; j < n; j++)
                if (!s_lados_apartados(v, i, j))
                    return false;
        return true;
    }
    // No two vertices within twice the tolerance of each other.
    std::vector<uint32_t> orden(n);
    for (uint32_t k = 0; k < n; k++)
        orden[k] = k;
    std::sort(orden.begin(), orden.end(), [&](uint32_t a, uint32_t b) { return v[a].x < v[b].x; });
    const double t = 2.0 * DEFMATH_TOLERANCIA;
    for (size_t a = 0; a < n; a++)
        for (size_t b = a + 1; b < n && v[orden[b]].x - v[orden[a]].x <= t; b++)
            if (std::fabs(v[orden[b]].y - v[orden[a]].y) <= t)
                return false;
    Barrido barrido(v);
    return !barrido.alguno_se_toca();
}

namespace {

#define TRI_POCOS_LADOS 16    // up to this many edges: the edge grid alone, and a scan of the vertices
#define TRI_CELDAS_CORTA 16   // a diagonal over more cells asks the tree of boxes
#define TRI_COTA 1e6           // coordinates the known cuts of a diagonal's end keep within
#define TRI_HOJA 8            // edges in a leaf of the tree of edge boxes

// Edge k of the polygon, from vertex k to the next, with its extent, its
// unit direction (none when it has no length) and its slope.
struct Lado {
    Pt p, q;
    double x0, x1, y0, y1;
    double ux, uy;
    double pendiente;
    double largo2;   // squared length
    bool largo;
    bool acotado;    // no coordinate beyond TRI_COTA
};

// floor(a / b) for b > 0 as the division rounds it, mostly by a product
// with 1 / b: only a quotient within rounding of a whole number, or too
// large for the product's error to be small beside its distance to one,
// is divided.
inline double s_suelo_cociente(double a, double b, double inverso)
{
    const double t = a * inverso;
    if (std::fabs(t) < 1e6) {
        double f = (double)(int64_t)t;   // t rounded towards zero, exactly
        if (f > t)
            f -= 1.0;
        const double r = t - f;
        if (r > 1e-9 && r < 1.0 - 1e-9)
            return f;
    }
    return std::floor(a / b);
}

// The edge tests of the ear walk: the diagonal test and the point test it
// starts with, each with the answers of the plain tests over every edge.
//
// A uniform grid over the edges orders the probes: an edge belongs to every
// cell holding a point within `margen` of it, and a probe meets the edges in
// the order in which it walks its cells (column by column, each column
// upwards, the edges of a cell in index order, each edge at the first cell
// where it is met).  The order matters wherever an intersection is computed,
// since that can report on a degenerate edge, so every intersection is
// computed in that order.  A probe leaves out, without computing anything,
// the edges that lie too far from it for any cut; on large polygons the
// edges are also found by other means than the walk:
//   - the point test keeps, for each column, the edges that reach into it
//     by the first row where each does, so that its walk from the bottom of
//     the column up to the point is one run; an edge that runs right across
//     the column (both ends beyond it by the margin) is kept apart, by the
//     row of the highest point of its stretch over the column: all those of
//     the rows below the point's cross the point's vertical line clearly
//     below it, and their half crossings are summed beforehand, row by row;
//   - a diagonal over many cells asks a tree of boxes over runs of
//     consecutive edges for the edges that can come near it, and puts them
//     in the order of its walk.
// What they leave out cannot cut, reach or lie in the probe, or crosses the
// vertical line clearly below or above the point, so the answers, and the
// reports, are those of the grid walk.
class Rejilla {
public:
    explicit Rejilla(const Vertices &v) : v_(v), n_(v.size())
    {
        xmin_ = xmax_ = v[0].x;
        ymin_ = ymax_ = v[0].y;
        for (const Pt &p : v) {
            xmin_ = std::min(xmin_, p.x);
            xmax_ = std::max(xmax_, p.x);
            ymin_ = std::min(ymin_, p.y);
            ymax_ = std::max(ymax_, p.y);
        }
        const double extension = std::max(xmax_ - xmin_, ymax_ - ymin_);
        margen_ = 1e-4 + 1e-7 * (extension + std::fabs(xmin_) + std::fabs(ymin_));
        x0_ = xmin_ - 2.0 * margen_;
        y0_ = ymin_ - 2.0 * margen_;
        const double ancho = (xmax_ - xmin_) + 4.0 * margen_;
        const double alto = (ymax_ - ymin_) + 4.0 * margen_;
        // About one edge a cell, the cells as square as the extent allows.
        const double celda = std::sqrt(ancho * alto / (double)n_);
        nx_ = (int)std::clamp(std::ceil(ancho / celda), 1.0, 4096.0);
        ny_ = (int)std::clamp(std::ceil(alto / celda), 1.0, 4096.0);
        cx_ = ancho / nx_;
        cy_ = alto / ny_;
        inv_cx_ = 1.0 / cx_;
        inv_cy_ = 1.0 / cy_;

        lados_.resize(n_);
        for (size_t k = 0; k < n_; k++) {
            Lado &l = lados_[k];
            l.p = v[k];
            l.q = v[k + 1 < n_ ? k + 1 : 0];
            l.x0 = std::min(l.p.x, l.q.x);
            l.x1 = std::max(l.p.x, l.q.x);
            l.y0 = std::min(l.p.y, l.q.y);
            l.y1 = std::max(l.p.y, l.q.y);
            const double le = std::hypot(l.q.x - l.p.x, l.q.y - l.p.y);
            l.largo = le > 0.0;
            l.ux = l.largo ? (l.q.x - l.p.x) / le : 0.0;
            l.uy = l.largo ? (l.q.y - l.p.y) / le : 0.0;
            l.pendiente = l.q.x != l.p.x ? (l.q.y - l.p.y) / (l.q.x - l.p.x) : 0.0;
            const double ex = l.q.x - l.p.x, ey = l.q.y - l.p.y;
            l.largo2 = ex * ex + ey * ey;
            l.acotado = l.x0 >= -TRI_COTA && l.x1 <= TRI_COTA && l.y0 >= -TRI_COTA && l.y1 <= TRI_COTA;
        }

        // Twice the area as the point test sums it, over the same sides.
        area2_ = 0.0;
        Pt P = v[n_ - 1];
        for (size_t i = 0; i < n_; i++) {
            const Pt &Q = v[i];
            if (!(std::fabs(P.x - Q.x) < TOL_POSICION && std::fabs(P.y - Q.y) < TOL_POSICION))
                area2_ += (P.x - Q.x) * (P.y + Q.y);
            P = Q;
        }

        grande_ = n_ > TRI_POCOS_LADOS;
        construye_celdas();
        marca_.assign(n_, 0);
        if (grande_)
            construye_arbol();
    }

    // The answer of s_diagonal_interior for the segment.
    BOOL diagonal_interior(const segmento_t *seg)
    {
        if (SON_IGUALES(seg->x1, seg->x2) && SON_IGUALES(seg->y1, seg->y2))
            return FALSO;
        const double xm = (seg->x1 + seg->x2) / 2.0, ym = (seg->y1 + seg->y2) / 2.0;
        const int sit = situacion(xm, ym);
        if (sit == PUNTO_EXTERIOR)
            return FALSO;
        if (sit == LC_PUNTO_FRONTERA &&
            !s_diagonal_en_borde(v_, seg->x1, seg->y1, seg->x2, seg->y2))
            return FALSO;

        Diagonal d;
        d.sx0 = std::min(seg->x1, seg->x2) - margen_;
        d.sx1 = std::max(seg->x1, seg->x2) + margen_;
        d.sy0 = std::min(seg->y1, seg->y2) - margen_;
        d.sy1 = std::max(seg->y1, seg->y2) + margen_;
        d.d1 = {seg->x1, seg->y1};
        d.d2 = {seg->x2, seg->y2};
        const double ld = std::hypot(seg->x2 - seg->x1, seg->y2 - seg->y1);
        d.ux = (seg->x2 - seg->x1) / ld;
        d.uy = (seg->y2 - seg->y1) / ld;
        d.pendiente = seg->x2 != seg->x1 ? (seg->y2 - seg->y1) / (seg->x2 - seg->x1) : 0.0;
        d.dx = d.d2.x - d.d1.x;
        d.dy = d.d2.y - d.d1.y;
        d.largo2 = d.dx * d.dx + d.dy * d.dy;
        d.acotada = d.sx0 >= -TRI_COTA && d.sx1 <= TRI_COTA && d.sy0 >= -TRI_COTA && d.sy1 <= TRI_COTA;
        segmento_t s = *seg;
        const auto corta = [&](uint32_t k) {
            if (solo_toca_en_extremo(d, k))
                return false;
            segmento_t lado = pcp_segmento(lados_[k].p, lados_[k].q);
            polig_corta_segmentos(&s, &lado);
            return s.numcortes > 0 && lado.numcortes > 0;
        };
        const int c0 = columna(d.sx0), c1 = columna(d.sx1);

        if (!mas_celdas_que(seg, d.pendiente, c0, c1, grande_ ? TRI_CELDAS_CORTA : INT32_MAX)) {
            // The walk itself.
            nuevo_sello();
            for (int c = c0; c <= c1; c++) {
                const int f0 = filas_diagonal_[2 * (size_t)(c - c0)];
                const int f1 = filas_diagonal_[2 * (size_t)(c - c0) + 1];
                for (int f = f0; f <= f1; f++) {
                    const size_t celda = (size_t)c * ny_ + f;
                    for (uint32_t e = celdas_[celda]; e < celdas_[celda + 1]; e++) {
                        const uint32_t k = lados_celda_[e];
                        if (marca_[k] == sello_)
                            continue;
                        marca_[k] = sello_;
                        if (cerca_de_diagonal(d, k) && corta(k))
                            return FALSO;
                    }
                }
            }
            return CIERTO;
        }

        candidatos_.clear();
        busca_en_arbol(d);
        // The walk's order: the first cell of the diagonal's walk that also
        // holds the edge, then the edge's index.  An edge in no such cell is
        // never met.
        size_t quedan = 0;
        for (const Orden &o : candidatos_) {
            Orden c = o;
            if (!solo_toca_en_extremo(d, o.k) &&
                primera_celda_comun(seg->x1, seg->y1, seg->x2, seg->y2, d.pendiente, o.k, &c.columna,
                                    &c.fila))
                candidatos_[quedan++] = c;
        }
        candidatos_.resize(quedan);
        std::sort(candidatos_.begin(), candidatos_.end());
        for (const Orden &o : candidatos_)
            if (corta(o.k))
                return FALSO;
        return CIERTO;
    }

private:
    // An edge in the order of the grid walk.
    struct Orden {
        int columna, fila;
        uint32_t k;
        bool operator<(const Orden &o) const
        {
            if (columna != o.columna)
                return columna < o.columna;
            if (fila != o.fila)
                return fila < o.fila;
            return k < o.k;
        }
    };

    struct Diagonal {
        double sx0, sx1, sy0, sy1;   // extent widened by the margin
        Pt d1, d2;
        double ux, uy;               // unit direction
        double pendiente;
        double dx, dy, largo2;       // from d1 to d2, and its squared length
        bool acotada;                // no coordinate beyond TRI_COTA
    };

    struct Caja {
        double x0, x1, y0, y1;
    };

    // An edge of a column's run by first rows, with what the point test
    // reads of it.
    struct Otro {
        double x0, x1, y0;   // extent less or plus the margin, as the test widens it
        Pt p, q;
        double pendiente;
        uint32_t k;
        int fila;            // first row in the column
    };

    // An edge that runs right across a column: the lowest and the highest
    // point of its stretch over the column widened by the margin, each
    // moved out by the margin, and its half crossings of a vertical line.
    struct Cruce {
        double bajo, alto;
        uint32_t k;
        int medios;
    };

    // Whether the diagonal can cut edge k: their boxes come within the
    // margin of each other and neither lies on one side of the other's line,
    // clear of the margin.
    bool cerca_de_diagonal(const Diagonal &d, uint32_t k) const
    {
        const Lado &l = lados_[k];
        if (l.x1 < d.sx0 || l.x0 > d.sx1 || l.y1 < d.sy0 || l.y0 > d.sy1)
            return false;
        if (lejos_de_recta(l.p, l.q, d.d1.x, d.d1.y, d.ux, d.uy))
            return false;
        return !(l.largo && lejos_de_recta(d.d1, d.d2, l.p.x, l.p.y, l.ux, l.uy));
    }

    // Whether the cut of the diagonal with edge k is known to find nothing:
    // an edge that starts or ends exactly at an end of the diagonal and
    // leaves it at a clear angle meets it only there, where the intersection
    // drops its cuts, and on such a pair its checks of rounding hold far
    // from their limits, so it would report nothing either.  Coordinates
    // beyond TRI_COTA are left to the intersection.
    bool solo_toca_en_extremo(const Diagonal &d, uint32_t k) const
    {
        const Lado &l = lados_[k];
        if (!l.acotado || !d.acotada)
            return false;
        const auto igual = [](const Pt &a, const Pt &b) { return a.x == b.x && a.y == b.y; };
        if (!(igual(l.p, d.d1) || igual(l.p, d.d2) || igual(l.q, d.d1) || igual(l.q, d.d2)))
            return false;
        const double ex = l.q.x - l.p.x, ey = l.q.y - l.p.y;
        const double cruz = d.dx * ey - d.dy * ex;
        return l.largo2 > 1e-100 && d.largo2 > 1e-100 && cruz * cruz > 1e-10 * l.largo2 * d.largo2;
    }

    // Whether the walk of the segment visits more than `tope` cells; when
    // it does not, filas_diagonal_ holds the rows of each of its columns.
    bool mas_celdas_que(const segmento_t *seg, double pendiente, int c0, int c1, int tope)
    {
        int total = 0;
        filas_diagonal_.clear();
        for (int c = c0; c <= c1; c++) {
            int f0, f1;
            filas(seg->x1, seg->y1, seg->x2, seg->y2, pendiente, c, &f0, &f1);
            filas_diagonal_.push_back(f0);
            filas_diagonal_.push_back(f1);
            total += std::max(0, f1 - f0 + 1);
            if (total > tope)
                return true;
        }
        return false;
    }

    // The point test of lc_posicion_punto (boundary not inside) over the
    // sides that can reach the point's vertical line at or below it: a side
    // that cannot gives no cut that counts and no cut on the point.
    int situacion(double x, double y)
    {
        if (x < xmin_ - TOL_POSICION || x > xmax_ + TOL_POSICION || y < ymin_ - TOL_POSICION ||
            y > ymax_ + TOL_POSICION)
            return PUNTO_EXTERIOR;
        const int col = columna(x);
        const int fila_tope = fila(y + margen_);
        int numcortes_abajo = 0;
        // CIERTO when the side is on the point; else adds what it cuts below.
        // The side P-Q once it reaches the point's vertical line at or below it.
        const auto cruce_cerca = [&](const Pt &P, const Pt &Q, double pendiente) {
            const double lx0 = std::min(P.x, Q.x), lx1 = std::max(P.x, Q.x);
            if (std::fabs(P.x - Q.x) < TOL_POSICION && std::fabs(P.y - Q.y) < TOL_POSICION)
                return false;
            // A side crossing the line from one side to the other, clear of
            // the margin and wholly below the point, is a full crossing below
            // it: the intersection would say just that.
            if (lx0 < x - margen_ && lx1 > x + margen_ && std::max(P.y, Q.y) < y - margen_) {
                numcortes_abajo += P.x < x ? 2 : -2;
                return false;
            }
            // So is one whose crossing lies clearly below the point, and one
            // whose crossing lies clearly above it adds nothing: the cut of
            // the intersection lies within its rounding of this one.
            if (lx0 < x - margen_ && lx1 > x + margen_) {
                const double yc = P.y + (x - P.x) * pendiente;
                if (yc > y + margen_)
                    return false;
                if (yc < y - margen_) {
                    numcortes_abajo += P.x < x ? 2 : -2;
                    return false;
                }
            }
            return (bool)lc_cruce_vertical_lado(x, y, ymin_, ymax_, P.x, P.y, Q.x, Q.y,
                                                &numcortes_abajo);
        };
        const auto cruce = [&](uint32_t k) {
            const Lado &l = lados_[k];
            if (l.x0 - margen_ > x || l.x1 + margen_ < x || l.y0 - margen_ > y)
                return false;
            return cruce_cerca(l.p, l.q, l.pendiente);
        };
        const auto cruce_otro = [&](const Otro &o) {
            if (o.x0 > x || o.x1 < x || o.y0 > y)
                return false;
            return cruce_cerca(o.p, o.q, o.pendiente);
        };
        const size_t base = (size_t)col * ny_;
        if (!grande_) {
            nuevo_sello();
            for (uint32_t e = celdas_[base]; e < celdas_[base + fila_tope + 1]; e++) {
                const uint32_t k = lados_celda_[e];
                if (marca_[k] == sello_)
                    continue;
                marca_[k] = sello_;
                if (cruce(k))
                    return LC_PUNTO_FRONTERA;
            }
            return lc_situacion_por_cortes(numcortes_abajo, area2_);
        }

        // The sides across the column: the rows below the point's at once,
        // then those that can come near the point one by one; the ones near
        // it go through the walk's order with the others.
        const int fila_punto = fila(y);
        numcortes_abajo += medios_antes_[base + fila_punto];
        const int fila_alta = fila(y + altura_[col]);
        pendientes_.clear();
        for (uint32_t e = cruces_inicio_[base + fila_punto]; e < cruces_inicio_[base + fila_alta + 1]; e++) {
            const Cruce &c = cruces_[e];
            if (c.alto < y) {
                numcortes_abajo += c.medios;
            } else if (!(c.bajo > y)) {
                const Lado &l = lados_[c.k];
                int f0, f1;
                filas(l.p.x, l.p.y, l.q.x, l.q.y, l.pendiente, col, &f0, &f1);
                if (f0 <= f1 && f0 <= fila_tope)
                    pendientes_.push_back({col, f0, c.k});
            }
        }
        const uint32_t fin = otros_[base + fila_tope + 1];
        if (pendientes_.empty()) {
            for (uint32_t e = otros_[base]; e < fin; e++)
                if (cruce_otro(lados_otros_[e]))
                    return LC_PUNTO_FRONTERA;
        } else {
            std::sort(pendientes_.begin(), pendientes_.end());
            size_t p = 0;
            for (uint32_t e = otros_[base]; e < fin; e++) {
                const Otro &o = lados_otros_[e];
                for (; p < pendientes_.size() && (pendientes_[p].fila < o.fila ||
                                                  (pendientes_[p].fila == o.fila && pendientes_[p].k < o.k));
                     p++)
                    if (cruce(pendientes_[p].k))
                        return LC_PUNTO_FRONTERA;
                if (cruce_otro(o))
                    return LC_PUNTO_FRONTERA;
            }
            for (; p < pendientes_.size(); p++)
                if (cruce(pendientes_[p].k))
                    return LC_PUNTO_FRONTERA;
        }
        return lc_situacion_por_cortes(numcortes_abajo, area2_);
    }

    // Both points on the same side of the line through (ox, oy) with unit
    // direction (ux, uy), farther from it than the margin.
    bool lejos_de_recta(const Pt &p, const Pt &q, double ox, double oy, double ux, double uy) const
    {
        const double dp = (p.y - oy) * ux - (p.x - ox) * uy;
        const double dq = (q.y - oy) * ux - (q.x - ox) * uy;
        return (dp > margen_ && dq > margen_) || (dp < -margen_ && dq < -margen_);
    }

    int columna(double x) const
    {
        const double c = s_suelo_cociente(x - x0_, cx_, inv_cx_);
        return (int)std::clamp(c, 0.0, (double)(nx_ - 1));
    }
    int fila(double y) const
    {
        const double f = s_suelo_cociente(y - y0_, cy_, inv_cy_);
        return (int)std::clamp(f, 0.0, (double)(ny_ - 1));
    }

    void nuevo_sello()
    {
        if (++sello_ == 0) {   // wrapped round: old marks could match again
            std::fill(marca_.begin(), marca_.end(), 0);
            sello_ = 1;
        }
    }

    // The rows f0 to f1 of column c that hold a point within the margin of
    // the segment a-b of the given slope, (by - ay) / (bx - ax) (f0 > f1
    // when none does); c is one of the columns from columna(min x - margen)
    // to columna(max x + margen).
    void filas(double ax, double ay, double bx, double by, double pendiente, int c, int *f0,
               int *f1) const
    {
        const double lx0 = std::min(ax, bx), lx1 = std::max(ax, bx);
        const double ly0 = std::min(ay, by), ly1 = std::max(ay, by);
        // The part of the segment whose x comes within the margin of the column.
        const double xa = std::max(lx0, x0_ + c * cx_ - margen_);
        const double xb = std::min(lx1, x0_ + (c + 1) * cx_ + margen_);
        double ya = ly0, yb = ly1;
        if (bx != ax && xa <= xb) {
            const double y_a = ay + (xa - ax) * pendiente;
            const double y_b = ay + (xb - ax) * pendiente;
            ya = std::max(ly0, std::min(y_a, y_b));
            yb = std::min(ly1, std::max(y_a, y_b));
        }
        *f0 = fila(ya - margen_);
        *f1 = fila(yb + margen_);
    }

    // The first cell, in the walk of the segment a-b, that also holds edge k.
    bool primera_celda_comun(double ax, double ay, double bx, double by, double pendiente,
                             uint32_t k, int *c, int *f) const
    {
        const Lado &l = lados_[k];
        const int c0 = std::max(columna(std::min(ax, bx) - margen_), columna(l.x0 - margen_));
        const int c1 = std::min(columna(std::max(ax, bx) + margen_), columna(l.x1 + margen_));
        for (int col = c0; col <= c1; col++) {
            int s0, s1, e0, e1;
            filas(ax, ay, bx, by, pendiente, col, &s0, &s1);
            filas(l.p.x, l.p.y, l.q.x, l.q.y, l.pendiente, col, &e0, &e1);
            const int r0 = std::max(s0, e0), r1 = std::min(s1, e1);
            if (r0 <= r1) {
                *c = col;
                *f = r0;
                return true;
            }
        }
        return false;
    }

    // The cells of the grid, column by column (cell c * ny_ + f), each the
    // run of its edges in index order; on large polygons also, for each
    // column, the runs of the edges by the first row where they reach into
    // it, apart from those that run right across it, which go by the row
    // of their highest point over it.
    void construye_celdas()
    {
        // The stretch of each edge over each column it reaches: its rows, and
        // whether it runs right across the column.
        struct Tramo {
            uint32_t k;
            int c, f0, f1;
            bool cruza;
            uint32_t fila_alta;   // row of the highest point when it runs across
            Cruce cruce;
        };
        std::vector<Tramo> tramos;
        tramos.reserve(4 * n_);
        const size_t celdas = (size_t)nx_ * ny_;
        celdas_.assign(celdas + 1, 0);
        if (grande_) {
            otros_.assign(celdas + 1, 0);
            cruces_inicio_.assign(celdas + 1, 0);
            altura_.assign((size_t)nx_, 0.0);
        }
        for (uint32_t k = 0; k < n_; k++) {
            const Lado &l = lados_[k];
            const int c0 = columna(l.x0 - margen_), c1 = columna(l.x1 + margen_);
            for (int c = c0; c <= c1; c++) {
                Tramo t;
                t.k = k;
                t.c = c;
                filas(l.p.x, l.p.y, l.q.x, l.q.y, l.pendiente, c, &t.f0, &t.f1);
                if (t.f0 > t.f1)
                    continue;
                const size_t base = (size_t)c * ny_;
                for (int f = t.f0; f <= t.f1; f++)
                    celdas_[base + f + 1]++;
                // An edge runs right across none of the columns of its ends.
                t.cruza = grande_ && c > c0 && c < c1 && cruza_columna(l, c, &t.cruce);
                if (t.cruza) {
                    t.cruce.k = k;
                    t.fila_alta = (uint32_t)fila(t.cruce.alto);
                    cruces_inicio_[base + t.fila_alta + 1]++;
                    altura_[c] = std::max(altura_[c], t.cruce.alto - t.cruce.bajo + margen_);
                } else if (grande_) {
                    otros_[base + t.f0 + 1]++;
                }
                tramos.push_back(t);
            }
        }
        const auto acumula = [&](std::vector<uint32_t> &inicio) {
            for (size_t c = 1; c <= celdas; c++)
                inicio[c] += inicio[c - 1];
            return std::vector<uint32_t>(inicio.begin(), inicio.end() - 1);
        };
        std::vector<uint32_t> lleno = acumula(celdas_), lleno_otros, lleno_cruces;
        lados_celda_.resize(celdas_[celdas]);
        if (grande_) {
            lleno_otros = acumula(otros_);
            lados_otros_.resize(otros_[celdas]);
            lleno_cruces = acumula(cruces_inicio_);
            cruces_.resize(cruces_inicio_[celdas]);
        }
        for (const Tramo &t : tramos) {
            const size_t base = (size_t)t.c * ny_;
            for (int f = t.f0; f <= t.f1; f++)
                lados_celda_[lleno[base + f]++] = t.k;
            if (t.cruza)
                cruces_[lleno_cruces[base + t.fila_alta]++] = t.cruce;
            else if (grande_)
            {
                const Lado &l = lados_[t.k];
                lados_otros_[lleno_otros[base + t.f0]++] = {l.x0 - margen_, l.x1 + margen_, l.y0 - margen_,
                                                            l.p, l.q, l.pendiente, t.k, t.f0};
            }
        }
        if (grande_) {
            // The half crossings of the rows below each row of its column.
            medios_antes_.assign(celdas, 0);
            for (int c = 0; c < nx_; c++) {
                int suma = 0;
                for (int f = 0; f < ny_; f++) {
                    const size_t celda = (size_t)c * ny_ + f;
                    medios_antes_[celda] = suma;
                    for (uint32_t e = cruces_inicio_[celda]; e < cruces_inicio_[celda + 1]; e++)
                        suma += cruces_[e].medios;
                }
            }
        }
    }

    // Whether edge l runs right across column c: both its ends lie beyond
    // the column widened by the margin, by more than the margin.  Its
    // crossing of any vertical line of the column then lies between the
    // heights of its stretch over the widened column, and is a full
    // crossing from the side of its start to the other.
    bool cruza_columna(const Lado &l, int c, Cruce *cr) const
    {
        const double xl = x0_ + c * cx_ - margen_;
        const double xr = x0_ + (c + 1) * cx_ + margen_;
        if (!(l.x0 < xl - margen_ && l.x1 > xr + margen_))
            return false;
        const double yl = l.p.y + (xl - l.p.x) * l.pendiente;
        const double yr = l.p.y + (xr - l.p.x) * l.pendiente;
        cr->bajo = std::min(yl, yr) - margen_;
        cr->alto = std::max(yl, yr) + margen_;
        cr->medios = l.p.x < l.q.x ? 2 : -2;
        return !std::isnan(cr->bajo) && !std::isnan(cr->alto);
    }

    // A complete binary tree over runs of TRI_HOJA consecutive edges: node i
    // has children 2i and 2i+1, leaf b is node hojas_ + b; a node's box holds
    // the boxes of its edges (an empty one holds nothing).
    void construye_arbol()
    {
        const size_t bloques = (n_ + TRI_HOJA - 1) / TRI_HOJA;
        hojas_ = 1;
        while (hojas_ < bloques)
            hojas_ *= 2;
        const Caja vacia = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
        arbol_.assign(2 * hojas_, vacia);
        for (size_t k = 0; k < n_; k++) {
            Caja &c = arbol_[hojas_ + k / TRI_HOJA];
            const Lado &l = lados_[k];
            c.x0 = std::min(c.x0, l.x0);
            c.x1 = std::max(c.x1, l.x1);
            c.y0 = std::min(c.y0, l.y0);
            c.y1 = std::max(c.y1, l.y1);
        }
        for (size_t i = hojas_ - 1; i >= 1; i--) {
            const Caja &a = arbol_[2 * i], &b = arbol_[2 * i + 1];
            arbol_[i] = {std::min(a.x0, b.x0), std::max(a.x1, b.x1), std::min(a.y0, b.y0),
                         std::max(a.y1, b.y1)};
        }
    }

    // The edges of the runs whose boxes can come near the diagonal, as
    // candidates.  A box wholly on one side of the diagonal's line by twice
    // the margin holds only edges farther from it than the margin, whatever
    // the rounding of the distances.
    void busca_en_arbol(const Diagonal &d)
    {
        pila_.clear();
        pila_.push_back(1);
        const double lejos = 2.0 * margen_;
        while (!pila_.empty()) {
            const size_t i = pila_.back();
            pila_.pop_back();
            const Caja &c = arbol_[i];
            if (c.x1 < d.sx0 || c.x0 > d.sx1 || c.y1 < d.sy0 || c.y0 > d.sy1)
                continue;
            const auto distancia = [&](double px, double py) {
                return (py - d.d1.y) * d.ux - (px - d.d1.x) * d.uy;
            };
            const double e1 = distancia(c.x0, c.y0), e2 = distancia(c.x1, c.y0);
            const double e3 = distancia(c.x0, c.y1), e4 = distancia(c.x1, c.y1);
            if ((e1 > lejos && e2 > lejos && e3 > lejos && e4 > lejos) ||
                (e1 < -lejos && e2 < -lejos && e3 < -lejos && e4 < -lejos))
                continue;
            if (i >= hojas_) {
                const size_t primero = (i - hojas_) * TRI_HOJA;
                const size_t ultimo = std::min(primero + TRI_HOJA, n_);
                for (size_t k = primero; k < ultimo; k++)
                    if (cerca_de_diagonal(d, (uint32_t)k))
                        candidatos_.push_back({0, 0, (uint32_t)k});
            } else {
                pila_.push_back(2 * i + 1);
                pila_.push_back(2 * i);
            }
        }
    }

    const Vertices &v_;
    size_t n_;
    bool grande_;
    double xmin_, ymin_, xmax_, ymax_;
    double margen_;
    double x0_, y0_, cx_, cy_;
    double inv_cx_, inv_cy_;
    int nx_, ny_;
    double area2_;
    std::vector<Lado> lados_;
    std::vector<uint32_t> celdas_;          // start of each cell's run, and the end
    std::vector<uint32_t> lados_celda_;     // edge indices, run after run
    std::vector<uint32_t> marca_;           // stamp of the last walk that met each edge
    uint32_t sello_ = 0;
    std::vector<uint32_t> otros_;           // start of each run by first row, and the end
    std::vector<Otro> lados_otros_;
    std::vector<uint32_t> cruces_inicio_;   // start of each run of edges across, and the end
    std::vector<Cruce> cruces_;
    std::vector<int> medios_antes_;         // half crossings of the rows below, each cell
    std::vector<double> altura_;            // each column's largest bajo-to-alto, and the margin
    std::vector<Caja> arbol_;
    size_t hojas_ = 0;
    std::vector<size_t> pila_;              // nodes still to look at
    std::vector<Orden> candidatos_;         // edges the diagonal may cut
    std::vector<Orden> pendientes_;         // sides across near the point
    std::vector<int> filas_diagonal_;       // first and last row of each column of a walk
};


// Uniform grid over the vertices that are still in the ring, for the test
// that no remaining vertex lies in a candidate ear.  Each cell's vertices are
// one run of a single array; a vertex taken out of the ring is dropped from
// its run the next time a query meets it.  On few vertices the test scans
// them all.
class RejillaVertices {
public:
    RejillaVertices(const Vertices &v, const std::vector<uint8_t> &quitado)
        : v_(v), quitado_(quitado)
    {
        if (v.size() <= TRI_POCOS_VERTICES)
            return;
        double xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
        for (const Pt &p : v) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        const double ancho = std::max(xmax - xmin, 1e-9), alto = std::max(ymax - ymin, 1e-9);
        const double celda = std::sqrt(ancho * alto / (double)v.size()) * 1.5;
        nx_ = (int)std::clamp(std::ceil(ancho / celda), 1.0, 2048.0);
        ny_ = (int)std::clamp(std::ceil(alto / celda), 1.0, 2048.0);
        x0_ = xmin;
        y0_ = ymin;
        cx_ = ancho / nx_;
        cy_ = alto / ny_;
        const size_t celdas = (size_t)nx_ * ny_;
        inicio_.assign(celdas + 1, 0);
        std::vector<uint32_t> celda_de(v.size());
        for (uint32_t k = 0; k < v.size(); k++) {
            celda_de[k] = (uint32_t)((size_t)fila(v[k].y) * nx_ + columna(v[k].x));
            inicio_[celda_de[k] + 1]++;
        }
        for (size_t c = 1; c <= celdas; c++)
            inicio_[c] += inicio_[c - 1];
        vivos_.resize(celdas);
        for (size_t c = 0; c < celdas; c++)
            vivos_[c] = inicio_[c + 1] - inicio_[c];
        vertices_.resize(v.size());
        std::vector<uint32_t> lleno(inicio_.begin(), inicio_.end() - 1);
        for (uint32_t k = 0; k < v.size(); k++)
            vertices_[lleno[celda_de[k]]++] = k;
    }

    // CIERTO when a vertex still in the ring, other than the corners and not
    // equal to one of them, lies inside the triangle or on its sides.
    BOOL alguno_en_triangulo(uint32_t ia, uint32_t ib, uint32_t ic, double signo)
    {
        const Pt &a = v_[ia], &b = v_[ib], &c = v_[ic];
        const auto dentro = [&](uint32_t k) {
            if (k == ia || k == ib || k == ic)
                return false;
            const Pt &q = v_[k];
            return signo * s_vectorial(a, b, q) >= 0.0 && signo * s_vectorial(b, c, q) >= 0.0 &&
                   signo * s_vectorial(c, a, q) >= 0.0 && !pcp_iguales(q, a) &&
                   !pcp_iguales(q, b) && !pcp_iguales(q, c);
        };
        if (inicio_.empty()) {
            for (uint32_t k = 0; k < v_.size(); k++)
                if (!quitado_[k] && dentro(k))
                    return CIERTO;
            return FALSO;
        }
        const int c0 = columna(std::min({a.x, b.x, c.x})), c1 = columna(std::max({a.x, b.x, c.x}));
        const int f0 = fila(std::min({a.y, b.y, c.y})), f1 = fila(std::max({a.y, b.y, c.y}));
        for (int f = f0; f <= f1; f++)
            for (int col = c0; col <= c1; col++) {
                const size_t celda = (size_t)f * nx_ + col;
                const uint32_t primero = inicio_[celda];
                uint32_t fin = primero + vivos_[celda];
                for (uint32_t e = primero; e < fin;) {
                    const uint32_t k = vertices_[e];
                    if (quitado_[k]) {
                        vertices_[e] = vertices_[--fin];
                        vivos_[celda]--;
                        continue;
                    }
                    e++;
                    if (dentro(k))
                        return CIERTO;
                }
            }
        return FALSO;
    }

private:
    int columna(double x) const
    {
        return (int)std::clamp(std::floor((x - x0_) / cx_), 0.0, (double)(nx_ - 1));
    }
    int fila(double y) const
    {
        return (int)std::clamp(std::floor((y - y0_) / cy_), 0.0, (double)(ny_ - 1));
    }

    const Vertices &v_;
    const std::vector<uint8_t> &quitado_;
    double x0_ = 0.0, y0_ = 0.0, cx_ = 1.0, cy_ = 1.0;
    int nx_ = 1, ny_ = 1;
    std::vector<uint32_t> inicio_;     // first entry of each cell's run, and the end
    std::vector<uint32_t> vivos_;      // entries of each run not yet dropped
    std::vector<uint32_t> vertices_;   // vertex indices, run after run
};

}   // namespace

// The indices t appended to the index array a, which grows once for all of
// them; an array of another type, or one that cannot grow, takes them one by
// one, with the reports of each append.
static void s_anyade_indices(array_t *a, const std::vector<uint32_t> &t)
{
    const uint32_t antes = arr_GetNumElementos(a);
    if (arr_GetTipoElemento(a) == elem_U_LONG && t.size() <= UINT32_MAX - antes) {
        const uint32_t total = antes + (uint32_t)t.size();
        arr_Ampliar(a, total);
        if (arr_GetNumElementos(a) == total) {
            for (uint32_t i = 0; i < (uint32_t)t.size(); i++)
                arr_SetULong(a, antes + i, t[i]);
            return;
        }
        if (arr_GetNumElementos(a) > antes)
            arr_Reducir(a, antes);
    }
    for (uint32_t x : t)
        arr_AnyadirULong(a, x);
}

void polig_triangula(const array_t *poli, array_t *p1, array_t *p2, array_t *p3)
{
    ASERTO_PUNTERO(poli);
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    ASERTO_PUNTERO(p3);
    if (poli == NULL || p1 == NULL || p2 == NULL || p3 == NULL)
        return;
    const Vertices v = pcp_carga(poli);
    const uint32_t num_de_puntos = (uint32_t)v.size();
    ASERTO(num_de_puntos >= 3);
    if (num_de_puntos < 3)
        return;

    // The remaining vertices as a ring: the next one not removed is one step.
    std::vector<uint32_t> sig(num_de_puntos);
    std::vector<uint8_t> quitado(num_de_puntos, 0);
    // Whether each vertex, as the middle corner between its neighbours in
    // the ring, turns the polygon's way (1) or not (0); -1 until known, and
    // again once a neighbour leaves the ring.
    std::vector<int8_t> giro(num_de_puntos, -1);
    for (uint32_t i = 0; i < num_de_puntos; i++)
        sig[i] = (i + 1) % num_de_puntos;
    // The edge grid only when the diagonal test is asked.
    const bool simple = s_es_simple(v);
    std::unique_ptr<Rejilla> rejilla;
    RejillaVertices vertices(v, quitado);
    const double signo = pcp_area(v) >= 0.0 ? 1.0 : -1.0;

    uint32_t pto1 = 0, pto2 = 1, pto3 = 2;
    uint32_t num_ptos_que_quedan = num_de_puntos;
    // The triangles' corners, handed to the index arrays at the end.
    std::vector<uint32_t> t1, t2, t3;
    t1.reserve(num_de_puntos - 2);
    t2.reserve(num_de_puntos - 2);
    t3.reserve(num_de_puntos - 2);
    // The diagonal test looks at the input polygon only, so it also passes
    // candidates whose triangle turns the wrong way or covers ground already
    // clipped.  An ear is therefore first sought among the candidates whose
    // triangle also has the polygon's orientation and holds no remaining
    // vertex; only when a whole round of the ring finds none (degenerate or
    // self-crossing outlines) does the diagonal test alone decide, until
    // the next ear.
    BOOL estricto = CIERTO;
    // Passes since the last ear (or since the strict round ended).  Every
    // remaining candidate tried once with no ear means none will ever be
    // found: the walk would go round for ever.  It is reported once and the
    // triangles found are kept.
    uint32_t cont_seguridad = 0;
    BOOL parado = FALSO;
    while (num_ptos_que_quedan > 3) {
        if (estricto && cont_seguridad >= num_ptos_que_quedan) {
            estricto = FALSO;
            cont_seguridad = 0;
        }
        const uint32_t limite = std::max<uint32_t>(LIMITE_PASADAS, num_ptos_que_quedan);
        if (!estricto && cont_seguridad >= limite) {
            ASERTO_TEXTO(cont_seguridad < limite, "cont_seguridad++ < 500");
            parado = CIERTO;
            break;
        }
        cont_seguridad++;
        ASERTO(pto1 < num_de_puntos);
        ASERTO(pto3 < num_de_puntos);

        BOOL oreja = CIERTO;
        if (estricto) {
            // On a simple outline a corner so nearly straight that the sign
            // of its turn is in doubt is no ear: its triangle would be flat.
            if (giro[pto2] < 0)
                giro[pto2] = signo * s_vectorial(v[pto1], v[pto2], v[pto3]) > 0.0 &&
                                     (!simple || s_giro_claro(v[pto1], v[pto2], v[pto3]))
                                 ? 1
                                 : 0;
            oreja = (BOOL)(giro[pto2] == 1 && !vertices.alguno_en_triangulo(pto1, pto2, pto3, signo));
        }
        // On a simple outline the strict tests decide.
        if (oreja && !(estricto && simple)) {
            segmento_t diagonal = pcp_segmento(v[pto1], v[pto3]);
            if (!rejilla)
                rejilla = std::make_unique<Rejilla>(v);
            oreja = rejilla->diagonal_interior(&diagonal);
        }
        if (oreja) {
            t1.push_back(pto1);
            t2.push_back(pto2);
            t3.push_back(pto3);
            // pto2 leaves the ring.
            sig[pto1] = pto3;
            quitado[pto2] = 1;
            giro[pto1] = giro[pto3] = -1;
            num_ptos_que_quedan--;
            cont_seguridad = 0;
            estricto = CIERTO;
            pto1 = pto3;
            pto2 = sig[pto1];
            pto3 = sig[pto2];
            ASERTO(pto2 != pto1);
            ASERTO(pto3 != pto1);
        } else {
            pto1 = pto2;
            pto2 = pto3;
            pto3 = sig[pto3];
            ASERTO(pto3 != pto1);
        }
    }
    if (!parado) {
        ASERTO(num_ptos_que_quedan == 3);
        t1.push_back(pto1);
        t2.push_back(pto2);
        t3.push_back(pto3);
    }
    if (p1 != p2 && p2 != p3 && p1 != p3) {
        s_anyade_indices(p1, t1);
        s_anyade_indices(p2, t2);
        s_anyade_indices(p3, t3);
    } else {   // one array for two corners: the corners in turn, triangle by triangle
        for (size_t i = 0; i < t1.size(); i++) {
            arr_AnyadirULong(p1, t1[i]);
            arr_AnyadirULong(p2, t2[i]);
            arr_AnyadirULong(p3, t3[i]);
        }
    }
    ASERTO(arr_GetNumElementos(p1) == arr_GetNumElementos(p2));
    ASERTO(arr_GetNumElementos(p1) == arr_GetNumElementos(p3));
}
