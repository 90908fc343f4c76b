// polig_c_cortes.cpp - cut tables of two polygons.
//
// The work is done on plain vectors (the typed arrays would make the
// loops pay a row lookup for every vertex read) and the six outputs are
// written once at the end.  The steps, in order:
//   1. extent test: polygons whose extents do not meet give 0 at once;
//   2. every vertex of each copy is located in the other polygon (by
//      vertical strips of the other's sides);
//   3. every edge of the object's copy is cut against the edges of the
//      intersector's copy, in the order of the copies, but only against the
//      pieces of the polygon edges whose boxes a sweep over x found near
//      its own polygon edge (each vertex of a copy remembers the polygon
//      edge it lies on, and a piece never strays from it by as much as the
//      sweep's margin), and only where the boxes of the pieces meet; each
//      cut is inserted as a vertex of its copy right away, so the edges read
//      later are the pieces, and each meeting is recorded once: a crossing,
//      the two ends of a collinear overlap, a vertex lying inside the other's
//      edge (only when the outline really passes there, not when it touches
//      from one side); a vertex a hair from the other's edge whose two edges
//      cross it within the tolerance of each other is put on that edge, so
//      that neither crossing is lost nor the vertex left without a partner,
//      and a meeting at a vertex met again from its second edge is not
//      decided twice;
//   4. pairs left by a needle of one outline at a doubled vertex of the
//      other are merged (polig_cortes_reubica_toques also locates again a
//      cut left unpaired where an edge only touched the needle's tip);
//   5. boundary marks: an edge that jumps from inside to outside gets its
//      nearer end on the boundary, and every boundary vertex is matched by
//      an equal vertex of the other copy (moved onto it or inserted);
//   6. a needle of one copy, narrower than the tolerance where a point of
//      the other meets both its edges but paired there once, loses its tip
//      and its unpaired end;
//   7. the tables are checked, the relation is read from the codes.
// Inserting or removing a vertex renumbers every table entry above it, so
// the tables stay valid at every step; while the edges are cut (step 3),
// where thousands of points go in, the tables name the vertices instead and
// are turned into indices once at the end, and each polygon edge keeps its
// own vertices, so that a point put in moves only those of its edge; while
// the needles are merged (step 4), removed vertices and pairs are marked,
// and dropped once at the end, and the vertices to locate again are located
// against an index of the other copy's live sides; the boundary marks
// (step 5) find the nearest vertex and edge of the other copy through a grid
// of it once it has been read whole a few times.
// The candidate search of step 3 also drops an edge of the intersector
// whose pieces all lie farther than MARGEN_CAJA from the piece: the copy
// keeps, for every polygon edge, a rectangle along it that holds every
// point put on it or moved there and the start of the next edge, which ends
// its last piece (a segment between two points of a rectangle lies in it),
// and the piece is clipped against that rectangle grown by the margin; once
// a meeting has cut the piece, the edges still to walk are clipped again
// against what is left of it.  No pair of pieces that far apart is cut:
//   - mt_corta_segmentos records, for directions whose sine |det| is at
//     most 1e-12, only ends lying within 1e-12 / l of the other's line and
//     inside it (l > the tolerance: pieces of no length are never cut), so
//     within 2e-8 of the other piece;
//   - otherwise the cut lies at alfa along one piece and beta along the
//     other, both inside.  Were the segments at least MARGEN_CAJA apart,
//     the true meeting of their lines would lie outside one of them or
//     both, by amounts adding up to MARGEN_CAJA at least (the nearest
//     points of the two are within those amounts of the meeting), while
//     alfa and beta carry at most (6 D + 10 l) eps / |det| each (the bound
//     set out in polig_c.cpp, D the distance of the starts, l the length):
//     a cut needs |det| <= (12 D + 10 (l1 + l2)) eps / MARGEN_CAJA, below
//     4e-11 where the pieces and their distance are a unit or less.
//     Directions that close, but not within 1e-12, are the one case left;
//     the box test drops such pairs a box margin apart alike, and a cut of
//     them would be a point between pieces that never meet.
// Where a piece crosses many edges, most of those found for it meet only
// the parts that its first cuts take off.
// Departure: the touch rule pairs the cut of an edge with the other's
// vertex that it equals; here, when that vertex lies a hair from the edge
// with one neighbour on each side of it, the vertex and the cut first go
// to where the line of the vertex's edge on the edge's inner side meets the
// edge (at most DISTANCIA_AJUSTE away), so that the pair is one point of
// both outlines: a pair of two points a few tolerances apart made the
// result take one for both and lose or gain a sliver along an edge.
#define MODULO_FUENTE "polig_c (GEOM2D)"

#include "polig_c_cortes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "defmath.h"
#include "polig_c.h"
#include "polig_c_prv.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkmath.h"

typedef pcp_pt_t Pt;

#define HOLGURA_RECTA 1e-12   // per unit of the coordinates: far above the rounding
                              // of a point's place in an edge's frame

namespace {

// A working copy: its vertices, their codes and its side of the tables.
// While the edges are cut, thousands of points go in one by one, and
// renumbering the table at each would cost a pass over it: the table then
// holds a name of each vertex that never changes (its place in nombrado, the
// points in the order they were made), and s_a_indices turns the names into
// indices once the cutting is over.  Nor are the vertices kept in one vector
// then, where every point would move all those after it: each polygon edge
// keeps its own vertices (its start and the points inserted on it, in
// order), and a tree of the counts of the edges turns an index of the copy
// into its edge and place and back; the last edge found is remembered, as
// the cutting reads a few vertices of one edge at a time.  Read and write
// the vertices through num, pt, tipo and lado, which serve both forms.
// Along a polygon edge, the coordinate that grows fastest from its start to
// its end.
struct Eje {
    BOOL en_x;
    double signo;
    double u(const Pt &q) const { return signo * (en_x ? q.x : q.y); }
};

struct Vertice {
    Pt p;
    uint32_t nombre;
    char t;
};

// The vertices of every polygon edge of a copy in one store: each edge has a
// stretch of it with room to spare, and an edge whose stretch is full moves
// to the end of the store with twice the room, so that thousands of edges
// cost one allocation, not one each.  [l] is a view of edge l's vertices,
// good until the next insertion.
class Tramos {
public:
    class Vista {
    public:
        Vista() : d_(nullptr), n_(0) {}
        Vista(const std::vector<Vertice> *almacen, uint32_t inicio, uint32_t num)
            : d_(const_cast<Vertice *>(almacen->data()) + inicio), n_(num)
        {
        }
        size_t size() const { return n_; }
        Vertice &operator[](size_t k) const { return d_[k]; }
        Vertice *begin() const { return d_; }
        Vertice *end() const { return d_ + n_; }

    private:
        Vertice *d_;
        size_t n_;
    };

    void inicia(size_t num_lados)
    {
        tramos_.assign(num_lados, {0, 0, 0});
        almacen_.clear();
        almacen_.reserve(num_lados * 4);
        almacen_.resize(num_lados * 2);
        for (size_t l = 0; l < num_lados; l++)
            tramos_[l] = {(uint32_t)(2 * l), 0, 2};
    }
    void clear()
    {
        tramos_.clear();
        almacen_.clear();
    }
    size_t size() const { return tramos_.size(); }
    size_t num(size_t l) const { return tramos_[l].num; }   // the vertices of edge l
    Vista operator[](size_t l) const { return Vista(&almacen_, tramos_[l].inicio, tramos_[l].num); }
    // v goes to place en of edge l (at most its count).
    void inserta(size_t l, size_t en, const Vertice &v)
    {
        Tramo &t = tramos_[l];
        if (t.num == t.cap) {
            const uint32_t hueco = 2 * t.cap + 2;
            const size_t inicio = almacen_.size();
            almacen_.resize(inicio + hueco);
            std::copy(almacen_.begin() + t.inicio, almacen_.begin() + t.inicio + t.num, almacen_.begin() + (long)inicio);
            t.inicio = (uint32_t)inicio;
            t.cap = hueco;
        }
        Vertice *d = almacen_.data() + t.inicio;
        std::copy_backward(d + en, d + t.num, d + t.num + 1);
        d[en] = v;
        t.num++;
    }
    void borra(size_t l, size_t en)
    {
        Tramo &t = tramos_[l];
        Vertice *d = almacen_.data() + t.inicio;
        std::copy(d + en + 1, d + t.num, d + en);
        t.num--;
    }

private:
    struct Tramo {
        uint32_t inicio, num, cap;   // the stretch of almacen_: its start, its vertices, its room
    };
    std::vector<Tramo> tramos_;
    std::vector<Vertice> almacen_;
};

struct Copia {
    std::vector<Pt> p;
    std::vector<char> t;
    std::vector<uint32_t> c;
    std::vector<uint32_t> e;   // the edge of the polygon each vertex lies on (from its start)
    BOOL por_nombre = FALSO;   // c holds names, not indices; the vertices are in tramo
    std::vector<Pt> nombrado;       // the point of each name
    std::vector<uint32_t> veces;    // while por_nombre: the table entries holding each name
    Tramos tramo;                   // while por_nombre: the vertices of each edge
    std::vector<uint32_t> arbol;    // while por_nombre: the counts of tramo, as a Fenwick tree
    size_t total = 0;               // while por_nombre: the number of vertices
    mutable uint32_t ultimo_lado = 0, ultima_base = 0;   // the edge found last and its first index
    // While por_nombre, if set: the axis of each edge, and whether the
    // vertices of its tramo still follow one another along it.
    std::vector<Eje> ejes;
    std::vector<char> en_orden;
    // While por_nombre, if set: the frame of each polygon edge (its start,
    // unit direction and unit normal) and, in it, a rectangle that holds
    // every point of the edge's pieces (its vertices and the start of the
    // next edge that has any, which ends its last piece): along the edge
    // from t0 to t1, across it within desvio of its line.  It grows as
    // points go in or move; an edge of no length has no frame and an
    // unbounded rectangle.
    struct Marco {
        double px, py, ux, uy;   // across: the normal (-uy, ux)
        double desvio, t0, t1;
    };
    std::vector<Marco> marcos;
    // Point q is, or ends, a piece of polygon edge l.
    void desvia(uint32_t l, const Pt &q)
    {
        if (l >= marcos.size())
            return;
        Marco &r = marcos[l];
        const double t = r.ux * (q.x - r.px) + r.uy * (q.y - r.py);
        const double d = std::fabs(r.ux * (q.y - r.py) - r.uy * (q.x - r.px));
        if (!(d <= r.desvio))
            r.desvio = std::isnan(d) ? HUGE_VAL : d;
        if (!(t >= r.t0))
            r.t0 = std::isnan(t) ? -HUGE_VAL : t;
        if (!(t <= r.t1))
            r.t1 = std::isnan(t) ? HUGE_VAL : t;
    }
    // Whether segment a-b comes within dist of edge l's rectangle (in the
    // frame, the segment against the rectangle grown by dist, and by far
    // more than the rounding of the frame's coordinates, on every side).
    BOOL cerca(uint32_t l, const Pt &a, const Pt &b, double dist) const
    {
        if (l >= marcos.size())
            return CIERTO;
        const Marco &r = marcos[l];
        if (!(r.desvio < HUGE_VAL) || !(r.t0 > -HUGE_VAL) || !(r.t1 < HUGE_VAL) || !(r.t0 <= r.t1))
            return CIERTO;
        const double ta = r.ux * (a.x - r.px) + r.uy * (a.y - r.py);
        const double da = r.ux * (a.y - r.py) - r.uy * (a.x - r.px);
        const double tb = r.ux * (b.x - r.px) + r.uy * (b.y - r.py);
        const double db = r.ux * (b.y - r.py) - r.uy * (b.x - r.px);
        dist += HOLGURA_RECTA * (1.0 + std::fabs(ta) + std::fabs(da) + std::fabs(tb) + std::fabs(db) +
                                 std::fabs(r.t0) + std::fabs(r.t1));
        double s0 = 0.0, s1 = 1.0;   // the part of the segment inside, a to b
        const auto corta = [&](double v0, double v1, double lo, double hi) {
            const double dv = v1 - v0;
            if (dv == 0.0)
                return v0 >= lo && v0 <= hi;
            double e = (lo - v0) / dv, f = (hi - v0) / dv;
            if (e > f)
                std::swap(e, f);
            s0 = std::max(s0, e);
            s1 = std::min(s1, f);
            return s0 <= s1;
        };
        if (!corta(ta, tb, r.t0 - dist, r.t1 + dist))
            return FALSO;
        if (!corta(da, db, -r.desvio - dist, r.desvio + dist))
            return FALSO;
        return CIERTO;
    }
    // The first vertex of edge l is now nuevo (NULL: not known here): it
    // ends the last piece of the edge before it that has vertices; the
    // bounds of the edges between, which have no pieces, are given up.
    void cambia_inicio(uint32_t l, const Pt *nuevo)
    {
        if (marcos.empty() || tramo.size() == 0)
            return;
        for (size_t paso = 0; paso < tramo.size(); paso++) {
            l = l == 0 ? (uint32_t)tramo.size() - 1 : l - 1;
            if (tramo.num(l) > 0 && nuevo != NULL) {
                desvia(l, *nuevo);
                break;
            }
            if (l < marcos.size())
                marcos[l].desvio = HUGE_VAL;
            if (tramo.num(l) > 0)
                break;
        }
    }

    size_t num() const { return por_nombre ? total : p.size(); }
    Pt &pt(uint32_t k) { return por_nombre ? vertice(k).p : p[k]; }
    const Pt &pt(uint32_t k) const { return por_nombre ? vertice(k).p : p[k]; }
    char &tipo(uint32_t k) { return por_nombre ? vertice(k).t : t[k]; }
    char tipo(uint32_t k) const { return por_nombre ? vertice(k).t : t[k]; }
    uint32_t lado(uint32_t k) const
    {
        if (!por_nombre)
            return e[k];
        busca(k);
        return ultimo_lado;
    }

    Vertice &vertice(uint32_t k)
    {
        const uint32_t l = busca(k);
        return tramo[ultimo_lado][l];
    }
    const Vertice &vertice(uint32_t k) const
    {
        const uint32_t l = busca(k);
        return tramo[ultimo_lado][l];
    }
    // The place of vertex k (below total) in its edge, which becomes ultimo_lado.
    uint32_t busca(uint32_t k) const
    {
        if (k >= ultima_base) {   // the edge found last, or one of the next few
            uint32_t l = ultimo_lado, base = ultima_base;
            for (int paso = 0; paso < 4 && l < tramo.size(); paso++, l++) {
                const size_t n = tramo.num(l);
                if (k - base < n) {
                    ultimo_lado = l;
                    ultima_base = base;
                    return k - base;
                }
                base += (uint32_t)n;
            }
        }
        uint32_t pos = 0, resto = k;
        for (uint32_t paso = alto; paso > 0; paso >>= 1)
            if (pos + paso <= arbol.size() && arbol[pos + paso - 1] <= resto) {
                pos += paso;
                resto -= arbol[pos - 1];
            }
        ultimo_lado = pos;
        ultima_base = k - resto;
        return resto;
    }
    // The number of vertices on the edges before edge l.
    uint32_t antes_de(uint32_t l) const
    {
        uint32_t suma = 0;
        for (uint32_t i = std::min<uint32_t>(l, (uint32_t)arbol.size()); i > 0; i &= i - 1)
            suma += arbol[i - 1];
        return suma;
    }
    // Edge l gained (paso 1) or lost (paso -1 as its unsigned form) a vertex.
    void cuenta(uint32_t l, uint32_t paso)
    {
        for (uint32_t i = l + 1; i <= arbol.size(); i += i & (0u - i))
            arbol[i - 1] += paso;
        total += paso == 1 ? 1 : (size_t)-1;
        if (l < ultimo_lado)
            ultima_base += paso;
    }
    uint32_t alto = 0;   // the highest power of 2 within the size of arbol
};

struct Tablas {
    Copia l[2];       // 0 the object, 1 the intersector
    BOOL enprueba;    // ENPRUEBA: check the tables after every meeting
    BOOL reubica_toques = FALSO;   // touches at a needle's tip are located again when it goes
    int giro[2] = {1, 1};          // 1 when the polygon runs counter-clockwise, -1 when not
};

}   // namespace

#define MARGEN_CAJA 0.0001        // boxes of edges this far apart cannot meet
#define DISTANCIA_FRONTERA 0.1    // a boundary mark farther from the other outline is outside
#define DISTANCIA_AJUSTE (10.0 * DEFMATH_TOLERANCIA)   // a vertex a hair from an edge moves this far at most onto it
#define MAX_VUELTAS_LIMPIEZA 10000
#define TOL_POSICION PCP_TOL_POSICION
#define MARGEN_SITUACION PCP_MARGEN_SITUACION

// ---------------------------------------------------------------------------
// Points and polygons

static BOOL s_es_borde(char t)
{
    return (BOOL)(t == POLIG_CORTE || t == POLIG_FRONTERA);
}

// LC_PUNTO_DENTRO, PUNTO_EXTERIOR or LC_PUNTO_FRONTERA, as polig_situacion_punto
// (the crossing count of lc_posicion_punto along the vertical line through
// the point).  A side that keeps clear of that line, or lies wholly above
// the point, adds no crossing and cannot put the point on the boundary: it
// is passed over without the intersection, so that locating every vertex of
// one polygon in the other costs little more than reading it.
// The polygon is n vertices of v, from primero on, each found from the one
// before by sig (the live vertices of a copy; at least 3).
template <class Sig>
static int s_situacion(const std::vector<Pt> &v, size_t n, uint32_t primero, Sig sig, double x,
                       double y)
{
    if (n < 3)   // never asked: the needles leave their copy at least 3 vertices
        return PUNTO_EXTERIOR;
    double xmin = v[primero].x, xmax = v[primero].x, ymin = v[primero].y, ymax = v[primero].y;
    uint32_t ultimo = primero;
    for (uint32_t k = primero, i = 0; i < n; i++, k = sig(k)) {
        const Pt &q = v[k];
        xmin = std::min(xmin, q.x);
        xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
        ultimo = k;
    }
    if (x < xmin - TOL_POSICION || x > xmax + TOL_POSICION || y < ymin - TOL_POSICION ||
        y > ymax + TOL_POSICION)
        return PUNTO_EXTERIOR;

    double area = 0.0;   // twice the area, positive counter-clockwise
    int numcortes_abajo = 0;
    Pt P = v[ultimo];
    for (uint32_t k = primero, i = 0; i < n; i++, k = sig(k)) {
        const Pt Q = v[k];
        if (std::fabs(P.x - Q.x) < TOL_POSICION && std::fabs(P.y - Q.y) < TOL_POSICION) {
            P = Q;
            continue;
        }
        area += (P.x - Q.x) * (P.y + Q.y);
        if (std::min(P.x, Q.x) - MARGEN_SITUACION > x || std::max(P.x, Q.x) + MARGEN_SITUACION < x ||
            std::min(P.y, Q.y) - MARGEN_SITUACION > y) {
            P = Q;
            continue;
        }
        if (lc_cruce_vertical_lado(x, y, ymin, ymax, P.x, P.y, Q.x, Q.y, &numcortes_abajo))
            return LC_PUNTO_FRONTERA;
        P = Q;
    }
    return lc_situacion_por_cortes(numcortes_abajo, area);
}


// Distance from q to the outline, as polig_distancia_punto (0 within the
// tolerance); *vertice and *lado get the nearest vertex and the nearest edge
// (its start), *pie the nearest point of that edge.  Each may be NULL.
static double s_distancia(const std::vector<Pt> &v, const Pt &q, uint32_t *vertice, uint32_t *lado,
                          Pt *pie, double *dist_vertice)
{
    const size_t n = v.size();
    double dv = HUGE_VAL, de = HUGE_VAL;
    uint32_t iv = 0, ie = UINT32_MAX;
    Pt pe = q;
    for (uint32_t k = 0; k < n; k++) {
        const double d = mt_distancia(q.x, q.y, v[k].x, v[k].y);
        if (d < dv) {
            dv = d;
            iv = k;
        }
        const Pt &a = v[k];
        const Pt &b = v[pcp_sig(k, n)];
        if (pcp_iguales(a, b))
            continue;
        double xp, yp;
        const double di = mt_distancia_punto_segmento(q.x, q.y, a.x, a.y, b.x, b.y, &xp, &yp);
        if (di < de) {
            de = di;
            ie = k;
            pe = {xp, yp};
        }
    }
    if (vertice != NULL)
        *vertice = iv;
    if (lado != NULL)
        *lado = ie;
    if (pie != NULL)
        *pie = pe;
    if (dist_vertice != NULL)
        *dist_vertice = dv;
    const double d = std::min(dv, de);
    return d <= DEFMATH_TOLERANCIA ? 0.0 : d;
}

// ---------------------------------------------------------------------------
// Vertices and pairs of the working copies

// Adds paso (1, or -1 as its unsigned form) to every index of the table
// from desde up.  Without a branch: whether an entry moves is as good as
// random, and the table is read once for every point inserted.
static void s_renumera(std::vector<uint32_t> &tabla, uint32_t desde, uint32_t paso)
{
    uint32_t *e = tabla.data();
    const size_t n = tabla.size();
    size_t k = 0;
    for (; k + 8 <= n; k += 8)   // blocks of a fixed size, which the compiler turns into vector code
        for (size_t l = k; l < k + 8; l++)
            e[l] += paso & (uint32_t)-(int32_t)(e[l] >= desde);
    for (; k < n; k++)
        e[k] += paso & (uint32_t)-(int32_t)(e[k] >= desde);
}

// What the table holds for vertex idx of the copy: idx, or its name.
static uint32_t s_entrada(const Copia &c, uint32_t idx)
{
    if (!c.por_nombre)
        return idx;
    return idx < c.total ? c.vertice(idx).nombre : UINT32_MAX;
}

// The point of entry k of the copy's table.
static const Pt &s_punto_de_entrada(const Copia &c, size_t k)
{
    const std::vector<Pt> &v = c.por_nombre ? c.nombrado : c.p;
    return c.c[k] < v.size() ? v[c.c[k]] : v[0];
}

// The copy's table from then on holds names (it must be empty) and its
// vertices go to the edges they lie on.
static void s_a_nombres(Copia &c)
{
    c.por_nombre = CIERTO;
    c.nombrado = c.p;
    c.veces.assign(c.nombrado.size(), 0);
    for (uint32_t e : c.c)
        if (e < c.veces.size())
            c.veces[e]++;
    const uint32_t num_lados = c.e.empty() ? 0 : c.e.back() + 1;
    c.tramo.inicia(num_lados);
    for (uint32_t k = 0; k < c.p.size(); k++) {
        const uint32_t l = std::min(c.e[k], num_lados - 1);
        c.tramo.inserta(l, c.tramo[l].size(), {c.p[k], k, c.t[k]});
    }
    c.arbol.assign(num_lados, 0);
    c.total = 0;
    for (uint32_t l = 0; l < num_lados; l++)
        for (size_t k = 0; k < c.tramo[l].size(); k++)
            c.cuenta(l, 1);
    c.alto = 1;
    while ((size_t)c.alto * 2 <= c.arbol.size())
        c.alto *= 2;
    if (c.arbol.empty())
        c.alto = 0;
    c.ultimo_lado = 0;
    c.ultima_base = 0;
    c.p.clear();
    c.t.clear();
    c.e.clear();
}

// The copy with its table in indices and its vertices in one vector.
static Copia s_en_indices(const Copia &c)
{
    if (!c.por_nombre)
        return c;
    Copia r;
    std::vector<uint32_t> indice(c.nombrado.size(), UINT32_MAX);
    r.p.reserve(c.total);
    r.t.reserve(c.total);
    r.e.reserve(c.total);
    for (uint32_t l = 0; l < c.tramo.size(); l++)
        for (const Vertice &v : c.tramo[l]) {
            if (v.nombre < indice.size())
                indice[v.nombre] = (uint32_t)r.p.size();
            r.p.push_back(v.p);
            r.t.push_back(v.t);
            r.e.push_back(l);
        }
    r.c.reserve(c.c.size());
    for (const uint32_t e : c.c)
        r.c.push_back(e < indice.size() ? indice[e] : UINT32_MAX);
    return r;
}

// The copy's table from then on holds indices again, and its vertices are
// one vector.
static void s_a_indices(Copia &c)
{
    if (c.por_nombre)
        c = s_en_indices(c);
}

static void s_inserta(Copia &c, uint32_t pos, const Pt q, char codigo)
{
    if (c.por_nombre) {
        pos = (uint32_t)std::min<size_t>(pos, c.total);
        uint32_t l = 0, en = 0;
        if (pos > 0) {
            en = c.busca(pos - 1) + 1;
            l = c.ultimo_lado;
        }
        c.tramo.inserta(l, en, {q, (uint32_t)c.nombrado.size(), codigo});
        const Tramos::Vista tramo = c.tramo[l];
        if (l < c.en_orden.size() && c.en_orden[l] && l < c.ejes.size()) {
            const Eje &eje = c.ejes[l];
            const double u = eje.u(q);
            if ((en > 0 && !(eje.u(tramo[en - 1].p) <= u)) ||
                (en + 1 < tramo.size() && !(u <= eje.u(tramo[en + 1].p))))
                c.en_orden[l] = 0;
        }
        c.desvia(l, q);
        if (en == 0)
            c.cambia_inicio(l, &q);
        c.nombrado.push_back(q);
        c.veces.push_back(0);
        c.cuenta(l, 1);
        return;
    }
    pos = (uint32_t)std::min<size_t>(pos, c.p.size());
    c.p.insert(c.p.begin() + pos, q);
    c.t.insert(c.t.begin() + pos, codigo);
    c.e.insert(c.e.begin() + pos, pos > 0 ? c.e[pos - 1] : 0);
    s_renumera(c.c, pos, 1);
}

// Vertex k of the copy goes to q (a few tolerances away at most).
static void s_mueve(Copia &c, uint32_t k, const Pt &q)
{
    if (!c.por_nombre) {
        c.p[k] = q;
        return;
    }
    const uint32_t en = c.busca(k), l = c.ultimo_lado;
    const Tramos::Vista tramo = c.tramo[l];
    tramo[en].p = q;
    if (tramo[en].nombre < c.nombrado.size())
        c.nombrado[tramo[en].nombre] = q;
    c.desvia(l, q);
    if (en == 0)
        c.cambia_inicio(l, &q);
    if (l < c.en_orden.size() && c.en_orden[l] && l < c.ejes.size()) {
        const Eje &eje = c.ejes[l];
        const double u = eje.u(q);
        if ((en > 0 && !(eje.u(tramo[en - 1].p) <= u)) || (en + 1 < tramo.size() && !(u <= eje.u(tramo[en + 1].p))))
            c.en_orden[l] = 0;
    }
}

static void s_anyade_par(Tablas &T, uint32_t io, uint32_t ii)
{
    T.l[0].c.push_back(s_entrada(T.l[0], io));
    T.l[1].c.push_back(s_entrada(T.l[1], ii));
    for (Copia &c : T.l)
        if (c.por_nombre && c.c.back() < c.veces.size())
            c.veces[c.c.back()]++;
    const size_t num_cortes_tabla = T.l[0].c.size();
    ASERTO_TEXTO(T.l[1].c.size() == num_cortes_tabla,
                 "arr_GetNumElementos(corte_otro) == num_cortes_tabla");
}

static void s_borra_par(Tablas &T, size_t k)
{
    for (Copia &c : T.l)
        if (k < c.c.size()) {
            if (c.por_nombre && c.c[k] < c.veces.size())
                c.veces[c.c[k]]--;
            c.c.erase(c.c.begin() + (long)k);
        }
}

// Entry of the table that holds vertex idx of the copy, searched from the
// last one back; -1 when there is none (known at once while the table holds
// names: most vertices asked about while the edges are cut have no pair yet,
// and the table then holds hundreds of thousands of them).
static long s_busca(const Copia &c, uint32_t idx)
{
    const uint32_t buscada = s_entrada(c, idx);
    if (c.por_nombre && buscada < c.veces.size() && c.veces[buscada] == 0)
        return -1;
    for (size_t k = c.c.size(); k-- > 0;)
        if (c.c[k] == buscada)
            return (long)k;
    return -1;
}

// Removes vertex pos of a copy together with the pairs that point at it.
static void s_quita(Tablas &T, int lado, uint32_t pos)
{
    Copia &c = T.l[lado];
    if (pos >= c.num())
        return;
    const uint32_t entrada = s_entrada(c, pos);
    // While the table holds names, a vertex in no pair is known at once.
    const BOOL sin_pares = (BOOL)(c.por_nombre && entrada < c.veces.size() && c.veces[entrada] == 0);
    for (size_t k = sin_pares ? 0 : c.c.size(); k-- > 0;)
        if (c.c[k] == entrada)
            s_borra_par(T, k);
    if (c.por_nombre) {
        const uint32_t en = c.busca(pos);
        const uint32_t l = c.ultimo_lado;
        c.tramo.borra(l, en);
        c.cuenta(l, (uint32_t)-1);
        if (en == 0)
            c.cambia_inicio(l, NULL);
        return;
    }
    c.p.erase(c.p.begin() + pos);
    c.t.erase(c.t.begin() + pos);
    c.e.erase(c.e.begin() + pos);
    s_renumera(c.c, pos + 1, (uint32_t)-1);
}

// Appends the pair (io, ii).  An index already used by an earlier pair gets a
// copy of its point right after it and the pair uses the copy, so that no
// index repeats.  otro (may be NULL) is a pair still to be appended whose
// indices follow the insertions.
static void s_anyade_par_unico(Tablas &T, uint32_t io, uint32_t ii, uint32_t *otro)
{
    uint32_t idx[2] = {io, ii};
    for (int lado = 0; lado < 2; lado++) {
        Copia &c = T.l[lado];
        if (idx[lado] >= c.num()) {
            ERROR_INTERNO();
            return;
        }
        if (s_busca(c, idx[lado]) >= 0) {
            const uint32_t pos = idx[lado] + 1;
            s_inserta(c, pos, c.pt(idx[lado]), POLIG_CORTE);
            idx[lado] = pos;
            if (otro != NULL && otro[lado] >= pos)
                otro[lado]++;
        }
    }
    s_anyade_par(T, idx[0], idx[1]);
}

// ---------------------------------------------------------------------------
// Table check

static void s_comprueba_indices(const Tablas &T);

static void s_comprueba_tablas(const Tablas &T)
{
    if (!T.l[0].por_nombre && !T.l[1].por_nombre) {
        s_comprueba_indices(T);
        return;
    }
    Tablas indices;
    indices.enprueba = T.enprueba;
    for (int lado = 0; lado < 2; lado++)
        indices.l[lado] = s_en_indices(T.l[lado]);
    s_comprueba_indices(indices);
}

static void s_comprueba_indices(const Tablas &T)
{
    const std::vector<uint32_t> &corte_obj = T.l[0].c, &corte_int = T.l[1].c;
    const size_t num_cortes_tabla = corte_obj.size();
    ASERTO_TEXTO(num_cortes_tabla == corte_int.size(),
                 "num_cortes_tabla == arr_GetNumElementos(corte_int)");
    for (int lado = 0; lado < 2; lado++) {
        const Copia &c = T.l[lado];
        const size_t num_array = c.p.size();
        ASERTO_TEXTO(c.t.size() == num_array, lado == 0 ? "arr_GetNumElementos(tipo_array) == num_array"
                                                        : "arr_GetNumElementos(tipo_otro) == num_otro");
        for (size_t k = 0; k < c.c.size(); k++)
            ASERTO_TEXTO(c.c[k] < num_array, lado == 0 ? "arr_GetULong(corte_array, k) < num_array"
                                                       : "arr_GetULong(corte_otro, k) < num_otro");
        std::vector<uint32_t> orden = c.c;
        std::sort(orden.begin(), orden.end());
        ASERTO_TEXTO(std::adjacent_find(orden.begin(), orden.end()) == orden.end(),
                     "arr_GetULong(corte_array, k) != arr_GetULong(corte_array, l)");
    }
    const size_t n = std::min(num_cortes_tabla, corte_int.size());
    for (size_t k = 0; k < n; k++) {
        if (corte_obj[k] >= T.l[0].p.size() || corte_int[k] >= T.l[1].p.size())
            continue;
        const Pt &p1 = T.l[0].p[corte_obj[k]];
        const Pt &p2 = T.l[1].p[corte_int[k]];
        const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
        ASERTO(SON_IGUALES(x1, x2) && SON_IGUALES(y1,y2));
    }
}

// ---------------------------------------------------------------------------
// Meetings of two edges

// +1 left of the line, -1 right, 0 exactly on it.
static int s_lado_recta(const Pt &q, const Pt &a, const Pt &b)
{
    double n;
    mt_posicion_punto_recta(q.x, q.y, a.x, a.y, b.x, b.y, NULL, &n, NULL, NULL);
    return n > 0.0 ? 1 : (n < 0.0 ? -1 : 0);
}

// The neighbours of vertex v, or of v and its copy when copia is not v (the
// copy lies right before or right after v): *antes the vertex before them,
// *despues the one after them, *ultimo the later of the two.  They are taken
// as they are, even when they repeat v's point: such a neighbour lies on
// the line of the cut edge and its side is 0.  FALSO when the copy holds no
// vertex besides them.
static BOOL s_vecinos_del_punto(const Copia &c, uint32_t v, uint32_t copia, uint32_t *antes,
                                uint32_t *despues, uint32_t *ultimo)
{
    const size_t n = c.num();
    const size_t en_el_punto = copia == v ? 1 : 2;
    if (n <= en_el_punto)
        return FALSO;
    const uint32_t primero = (copia != v && pcp_sig(copia, n) == v) ? copia : v;
    *ultimo = (copia != v && pcp_sig(v, n) == copia) ? copia : v;
    *antes = pcp_ant(primero, n);
    *despues = pcp_sig(*ultimo, n);
    return CIERTO;
}

// Crossing of Y at the point where it meets the edge of X: 1 from left to
// right, 2 from right to left, 3 it only touches.  s1 and s2 are the sides
// of Y's neighbours before and after the point; V is the start of Y's edge
// that met the cut when es_inicio.
static int s_cruce(int s1, int s2, BOOL es_inicio)
{
    if ((s1 > 0 && s2 <= 0) || (s1 == 0 && s2 < 0) || (s1 == 0 && s2 == 0 && es_inicio))
        return 1;
    if ((s1 < 0 && s2 >= 0) || (s1 == 0 && s2 > 0 && !es_inicio) || (s1 == 0 && s2 == 0 && !es_inicio))
        return 2;
    if ((s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0) || (s1 == 0 && s2 > 0 && es_inicio))
        return 3;
    ERROR_INTERNO();
    return 3;
}

// Pair oriented as the tables: object side first.
static void s_par_orientado(Tablas &T, int lado_x, uint32_t ix, uint32_t iy, uint32_t *otro)
{
    if (lado_x == 0)
        s_anyade_par_unico(T, ix, iy, otro);
    else
        s_anyade_par_unico(T, iy, ix, otro);
}

// The edge ex of copy X was cut (its cuts already inserted after ex) where it
// meets the ends of edge ey of copy Y, which was not cut.
static void s_toca(Tablas &T, int lado_x, uint32_t ex, int numcortes, uint32_t ey)
{
    Copia &X = T.l[lado_x];
    Copia &Y = T.l[1 - lado_x];
    const size_t nx = X.num();
    size_t ny = Y.num();
    ASERTO_TEXTO((numcortes == 2) || (numcortes == 1), "(seg->numcortes == 2) || (seg->numcortes == 1)");
    const size_t num_otro = ny;
    ASERTO(num_otro >= 3);
    const uint32_t origen_otro = ey;
    ASERTO(origen_otro < num_otro);
    if (numcortes < 1 || numcortes > 2 || origen_otro >= num_otro || num_otro < 2)
        return;
    const uint32_t corte = pcp_sig(ex, nx);
    const uint32_t ys = ey, ye = pcp_sig(ey, ny);

    if (numcortes == 2) {
        // Y's edge lies along X's edge: its two ends, in the order of X's edge.
        const uint32_t corte2 = pcp_sig(corte, nx);
        uint32_t v1, v2;
        if (pcp_iguales(X.pt(corte), Y.pt(ys)) && pcp_iguales(X.pt(corte2), Y.pt(ye))) {
            v1 = ys;
            v2 = ye;
        } else if (pcp_iguales(X.pt(corte), Y.pt(ye)) && pcp_iguales(X.pt(corte2), Y.pt(ys))) {
            v1 = ye;
            v2 = ys;
        } else {
            const double x = X.pt(corte).x, y = X.pt(corte).y, x1 = Y.pt(ys).x, y1 = Y.pt(ys).y;
            ASERTO(SON_IGUALES(x, x1) && SON_IGUALES(y, y1));
            return;
        }
        uint32_t segundo[2];
        segundo[lado_x] = corte2;
        segundo[1 - lado_x] = v2;
        s_par_orientado(T, lado_x, corte, v1, segundo);
        s_anyade_par_unico(T, segundo[0], segundo[1], NULL);
        return;
    }

    BOOL es_inicio;
    uint32_t v;
    if (pcp_iguales(X.pt(corte), Y.pt(ys))) {
        v = ys;
        es_inicio = CIERTO;
    } else if (pcp_iguales(X.pt(corte), Y.pt(ye))) {
        v = ye;
        es_inicio = FALSO;
    } else {
        const double x = X.pt(corte).x, y = X.pt(corte).y, x2 = Y.pt(ye).x, y2 = Y.pt(ye).y;
        ASERTO(SON_IGUALES(x, x2) && SON_IGUALES(y, y2));
        return;
    }

    // A cut of the intersector at the object's vertex 0 when that vertex is
    // itself an inserted point was met already.
    if (lado_x == 1 && v == 0 && Y.tipo(0) == POLIG_CORTE) {
        s_quita(T, lado_x, corte);
        return;
    }
    // A cut within the tolerance of an end e of X's own edge (the end rule
    // of the cut spares a lone cut) is the meeting of vertex e with Y met a
    // second time, from Y's edge that continues past it, when V is e paired
    // already or the point that an earlier cut of Y's edge at e inserted:
    // that meeting was decided then, a crossing recorded or a touch left
    // out, and deciding it again would record one crossing twice or a touch
    // as a crossing.  The cut of the second edge may lie a little beyond the
    // tolerance from e while V, inserted by the first edge and left
    // unpaired as a touch, lies within it: a tip of X a hair beyond Y's edge
    // whose two edges cross it almost at one point.  Recording the second
    // cut alone would give Y's outline one crossing where it passes the tip
    // twice, and the walk of an intersection round it would lose its way.
    for (const uint32_t e : {ex, pcp_sig(corte, nx)}) {
        if (!pcp_iguales(Y.pt(v), X.pt(e)))
            continue;
        const long k = s_busca(X, e);
        const BOOL par_con_v = (BOOL)(k >= 0 && (size_t)k < Y.c.size() &&
                                      pcp_iguales(s_punto_de_entrada(Y, (size_t)k), Y.pt(v)));
        const BOOL insertado_en_e = (BOOL)(Y.tipo(v) == POLIG_CORTE && s_busca(Y, v) < 0);
        if (!pcp_iguales(X.pt(corte), X.pt(e)) && !(insertado_en_e && k < 0))
            continue;
        if (par_con_v || insertado_en_e) {
            s_quita(T, lado_x, corte);
            return;
        }
    }

    const Pt inicio_x = X.pt(ex);
    const Pt fin_x = X.pt(pcp_sig(corte, nx));
    const long k_previo = s_busca(Y, v);
    if (k_previo < 0) {
        // First meeting at V: recorded unless Y only touches X's edge there
        // (both neighbours strictly on the same side).
        uint32_t antes, despues, ultimo;
        if (!s_vecinos_del_punto(Y, v, v, &antes, &despues, &ultimo))
            return;
        const int s1 = s_lado_recta(Y.pt(antes), inicio_x, fin_x);
        const int s2 = s_lado_recta(Y.pt(despues), inicio_x, fin_x);
        if ((s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0))
            return;
        // V a hair from X's edge, one of its neighbours on X's side of the
        // edge and the other beyond it: the two outlines meet where the
        // line of V's edge from the neighbour on X's side meets X's edge,
        // and V goes there, together with the cut.  That edge keeps its
        // line, so the meeting moves the result only across the thin corner
        // between V and the point.  Paired as they are, the cut and V would
        // stand for one point of the result, and the result would take one
        // of them for both: a sliver along X's edge, or along V's other
        // edge, as wide as V's distance from X's edge and as long as the
        // edge, would be lost or gained.
        const int g = T.giro[lado_x];
        const uint32_t dentro = (s1 * g > 0 && s2 * g < 0) ? antes : ((s2 * g > 0 && s1 * g < 0) ? despues : v);
        if (dentro != v) {
            const Pt V = Y.pt(v), N = Y.pt(dentro);
            const double ex = fin_x.x - inicio_x.x, ey_ = fin_x.y - inicio_x.y;
            const double den = ex * (N.y - V.y) - ey_ * (N.x - V.x);
            if (den != 0.0) {
                const double t = -(ex * (V.y - inicio_x.y) - ey_ * (V.x - inicio_x.x)) / den;
                const Pt p = {V.x + t * (N.x - V.x), V.y + t * (N.y - V.y)};
                const double largo2 = ex * ex + ey_ * ey_;
                const double u = ((p.x - inicio_x.x) * ex + (p.y - inicio_x.y) * ey_) / largo2;
                if (std::isfinite(p.x) && std::isfinite(p.y) && u > 0.0 && u < 1.0 &&
                    mt_distancia(V.x, V.y, p.x, p.y) <= DISTANCIA_AJUSTE) {
                    s_mueve(Y, v, p);
                    s_mueve(X, corte, p);
                }
            }
        }
        s_par_orientado(T, lado_x, corte, v, NULL);
        return;
    }

    // V was met before: a copy of V takes the new meeting.
    uint32_t pos = ey + 1;
    if (lado_x == 0 && v == 0 && Y.tipo(0) == POLIG_CORTE)
        pos = 1;
    s_inserta(Y, pos, Y.pt(v), POLIG_CORTE);
    ny = Y.num();
    if (v >= pos)
        v++;
    const uint32_t copia = pos;
    uint32_t antes, despues, ultimo;
    if (!s_vecinos_del_punto(Y, v, copia, &antes, &despues, &ultimo)) {
        s_quita(T, 1 - lado_x, copia);
        return;
    }
    const int s1 = s_lado_recta(Y.pt(antes), inicio_x, fin_x);
    const int s2 = s_lado_recta(Y.pt(despues), inicio_x, fin_x);
    int cruce = s_cruce(s1, s2, es_inicio);
    if (cruce == 3) {
        // Touching only, unless X arrives along Y's edge that leaves V.
        if (s_lado_recta(inicio_x, Y.pt(ultimo), Y.pt(despues)) == 0)
            cruce = 1;
    }
    switch (cruce) {
    case 1:
        s_par_orientado(T, lado_x, corte, copia, NULL);
        break;
    case 2: {
        s_par_orientado(T, lado_x, corte, copia, NULL);
        // V keeps its earlier pair; the X sides of the two pairs change
        // places so that along X the pairs are met in crossing order.
        const long k_nuevo = (long)X.c.size() - 1;
        const long k_v = s_busca(Y, v);
        if (k_v >= 0 && k_nuevo > 0 && k_v != k_nuevo)
            std::swap(X.c[(size_t)k_v], X.c[(size_t)k_nuevo]);
        break;
    }
    case 3:
        s_quita(T, 1 - lado_x, copia);
        s_quita(T, lado_x, corte);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

// Collinear overlap: the cut of each edge lies on an end of the other.  Both
// cuts are already inserted after i and after j.
static void s_solapa(Tablas &T, uint32_t i, uint32_t j)
{
    Copia &O = T.l[0];
    Copia &I = T.l[1];
    const size_t no = O.num(), ni = I.num();
    const uint32_t corte_o = pcp_sig(i, no), fin_o = pcp_sig(corte_o, no);
    const uint32_t corte_i = pcp_sig(j, ni), fin_i = pcp_sig(corte_i, ni);

    uint32_t par_o;   // the intersector's vertex that the object's cut equals
    if (pcp_iguales(O.pt(corte_o), I.pt(j)))
        par_o = j;
    else if (pcp_iguales(O.pt(corte_o), I.pt(fin_i)))
        par_o = fin_i;
    else {
        const double x = O.pt(corte_o).x, y = O.pt(corte_o).y, x2 = I.pt(fin_i).x, y2 = I.pt(fin_i).y;
        ASERTO(SON_IGUALES(x, x2) && SON_IGUALES(y, y2));
        return;
    }
    uint32_t par_i;   // the object's vertex that the intersector's cut equals
    if (pcp_iguales(I.pt(corte_i), O.pt(i)))
        par_i = i;
    else if (pcp_iguales(I.pt(corte_i), O.pt(fin_o)))
        par_i = fin_o;
    else {
        const double x = I.pt(corte_i).x, y = I.pt(corte_i).y, x1 = O.pt(i).x, y1 = O.pt(i).y;
        ASERTO(SON_IGUALES(x, x1) && SON_IGUALES(y, y1));
        return;
    }
    uint32_t primero[2] = {corte_o, par_o};
    uint32_t segundo[2] = {par_i, corte_i};
    if (segundo[0] < primero[0])
        std::swap(primero, segundo);
    s_anyade_par_unico(T, primero[0], primero[1], segundo);
    s_anyade_par_unico(T, segundo[0], segundo[1], NULL);
}

static void s_inserta_cortes(Copia &c, uint32_t tras, const segmento_t &s, int numcortes)
{
    if (numcortes >= 1)
        s_inserta(c, tras + 1, {s.x3, s.y3}, POLIG_CORTE);
    if (numcortes >= 2)
        s_inserta(c, tras + 2, {s.x4, s.y4}, POLIG_CORTE);
}

// 1, 0 or -1: the side of q from the line a-b (exactly on it is 0).
static int s_signo_lado(const Pt &q, const Pt &a, const Pt &b)
{
    const double v = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

// Cuts the edges a-b and c-d as polig_corta_segmentos does, and tells of a
// crossing that its end rule would lose.  That rule drops a lone cut lying
// within the tolerance of its own edge's end; when both cuts go so, and the
// two ends they lie near are not one point, the edges still cross there: a
// vertex of one outline lies a hair from an edge of the other and its two
// edges cross that edge close together, the first crossing already made a
// vertex of the copies.  Dropped, the second crossing would be recorded by
// no pair of edges and the vertex would keep no partner.  The edges cross
// when each one's ends lie on either side of the other's line, an end on the
// line counting with the right, so that of the two edges meeting at a
// vertex only one takes the crossing.  *fin_ab and *fin_cd (0 the first end,
// 1 the second) say which ends the lost crossing lies at; -1 when none was.
static void s_corta(const Pt &a, const Pt &b, const Pt &c, const Pt &d, segmento_t *seg1,
                    segmento_t *seg2, int *fin_ab, int *fin_cd)
{
    *fin_ab = *fin_cd = -1;
    *seg1 = pcp_segmento(a, b);
    *seg2 = pcp_segmento(c, d);
    mt_corta_segmentos_sin_extremos(seg1, seg2);
    const BOOL sueltos = (BOOL)(seg1->numcortes == 1 && seg2->numcortes == 1);
    const Pt c1 = {seg1->x3, seg1->y3}, c2 = {seg2->x3, seg2->y3};
    polig_corta_segmentos(seg1, seg2);
    if (!sueltos || seg1->numcortes != 0 || seg2->numcortes != 0)
        return;
    const BOOL en_a = pcp_iguales(c1, a), en_b = pcp_iguales(c1, b);
    const BOOL en_c = pcp_iguales(c2, c), en_d = pcp_iguales(c2, d);
    if (!(en_a || en_b) || !(en_c || en_d))
        return;
    const Pt &extremo1 = en_a ? a : b, &extremo2 = en_c ? c : d;
    if (pcp_iguales(extremo1, extremo2) || !pcp_iguales(c1, c2))
        return;
    if ((s_signo_lado(a, c, d) > 0) == (s_signo_lado(b, c, d) > 0) ||
        (s_signo_lado(c, a, b) > 0) == (s_signo_lado(d, a, b) > 0))
        return;
    *fin_ab = en_a ? 0 : 1;
    *fin_cd = en_c ? 0 : 1;
}

// The crossing of object edge i and intersector edge j that s_corta gave
// back, at end vo of the object's copy and end vi of the intersector's.  One
// of the two ends is the first crossing, paired already; the other is the
// vertex a hair from the edge.  That vertex is put on the edge: its point is
// inserted into the other copy on the edge (code 'c'), it is coded as lying
// on the boundary, and the two are paired.  The outline then touches the
// edge at the vertex instead of crossing it twice within the tolerance, and
// the result loses no more than the sliver beyond the edge.  When neither
// end or both are paired, the crossing is inserted into both copies as it
// is.
static void s_cruce_perdido(Tablas &T, uint32_t i, uint32_t j, uint32_t vo, uint32_t vi,
                            const Pt &corte)
{
    Copia &O = T.l[0];
    Copia &I = T.l[1];
    const BOOL par_o = (BOOL)(s_busca(O, vo) >= 0), par_i = (BOOL)(s_busca(I, vi) >= 0);
    if (par_o && !par_i) {
        s_inserta(O, i + 1, I.pt(vi), POLIG_CORTE);
        if (!s_es_borde(I.tipo(vi)))
            I.tipo(vi) = POLIG_FRONTERA;
        s_anyade_par(T, i + 1, vi);
    } else if (par_i && !par_o) {
        s_inserta(I, j + 1, O.pt(vo), POLIG_CORTE);
        if (!s_es_borde(O.tipo(vo)))
            O.tipo(vo) = POLIG_FRONTERA;
        s_anyade_par(T, vo, j + 1);
    } else {
        s_inserta(O, i + 1, corte, POLIG_CORTE);
        s_inserta(I, j + 1, corte, POLIG_CORTE);
        s_anyade_par(T, i + 1, j + 1);
    }
}

#define MARGEN_CANDIDATO 0.002   // edges this far apart are never compared (a piece
                                 // of an edge strays from it far less)

// For each edge k of polygon a (from vertex k to the next), the edges of b,
// in increasing order, whose boxes come within MARGEN_CANDIDATO of its box:
// a sweep over x of the boxes of both polygons, each box compared with the
// boxes of the other still open at its left side.
static std::vector<std::vector<uint32_t>> s_candidatos(const std::vector<Pt> &a,
                                                       const std::vector<Pt> &b)
{
    struct Caja {
        double x0, x1, y0, y1;
        uint32_t lado;
        int poligono;
    };
    std::vector<Caja> cajas;
    const std::vector<Pt> *pol[2] = {&a, &b};
    const double m = MARGEN_CANDIDATO / 2.0;
    for (int k = 0; k < 2; k++) {
        const std::vector<Pt> &v = *pol[k];
        for (uint32_t i = 0; i < v.size(); i++) {
            const Pt &p = v[i], &q = v[pcp_sig(i, v.size())];
            cajas.push_back({std::min(p.x, q.x) - m, std::max(p.x, q.x) + m, std::min(p.y, q.y) - m,
                             std::max(p.y, q.y) + m, i, k});
        }
    }
    std::sort(cajas.begin(), cajas.end(), [](const Caja &u, const Caja &w) { return u.x0 < w.x0; });
    std::vector<std::vector<uint32_t>> candidatos(a.size());
    std::vector<const Caja *> abiertas[2];
    for (const Caja &c : cajas) {
        for (std::vector<const Caja *> &lista : abiertas) {
            size_t quedan = 0;
            for (const Caja *o : lista)
                if (o->x1 >= c.x0)
                    lista[quedan++] = o;
            lista.resize(quedan);
        }
        for (const Caja *o : abiertas[1 - c.poligono]) {
            if (o->y1 < c.y0 || c.y1 < o->y0)
                continue;
            if (c.poligono == 0)
                candidatos[c.lado].push_back(o->lado);
            else
                candidatos[o->lado].push_back(c.lado);
        }
        abiertas[c.poligono].push_back(&c);
    }
    for (std::vector<uint32_t> &lista : candidatos)
        std::sort(lista.begin(), lista.end());
    return candidatos;
}

// The index of the first vertex of copy c that lies on polygon edge lado
// (the copy's size when there is none).
static uint32_t s_primero_del_lado(const Copia &c, uint32_t lado)
{
    if (c.por_nombre)
        return lado < c.tramo.size() ? c.antes_de(lado) : (uint32_t)c.total;
    return (uint32_t)(std::lower_bound(c.e.begin(), c.e.end(), lado) - c.e.begin());
}

static void s_corta_pares(Tablas &T, const std::vector<Pt> &poli_o, const std::vector<Pt> &poli_i);

// The first k from 1 on with pred(t[k]) false, or t's size, where pred holds
// for a run of t from 1 on and then fails: searched from pista outwards by
// steps that double, and then by halving.  The answer does not depend on
// pista; the nearer pista is to it, the fewer vertices are read.
template <class Pred>
static size_t s_punto_de_paso(const Tramos::Vista &t, size_t pista, Pred pred)
{
    const size_t n = t.size();
    if (n <= 1)
        return n;
    const size_t h = std::clamp<size_t>(pista, 1, n - 1);
    size_t lo, hi;   // the answer lies in [lo, hi]: pred holds before lo, fails at hi (or hi is n)
    if (pred(t[h])) {
        lo = h + 1;
        hi = lo;
        size_t paso = 1;
        while (hi < n && pred(t[hi])) {
            lo = hi + 1;
            hi = lo + paso;
            paso *= 2;
        }
        hi = std::min(hi, n);
    } else {
        lo = 1;
        hi = h;
        size_t paso = 1;
        while (hi > 1) {
            const size_t c = hi > paso ? std::max<size_t>(hi - paso, 1) : 1;
            if (pred(t[c])) {
                lo = c + 1;
                break;
            }
            hi = c;
            paso *= 2;
        }
    }
    return (size_t)(std::partition_point(t.begin() + lo, t.begin() + hi, pred) - t.begin());
}

static void s_corta_lados(Tablas &T)
{
    Copia &O = T.l[0];
    Copia &I = T.l[1];
    if (O.p.size() <= 1 || I.p.size() <= 1)
        return;
    const std::vector<Pt> poli_o = O.p, poli_i = I.p;
    s_a_nombres(O);
    s_a_nombres(I);
    s_corta_pares(T, poli_o, poli_i);
    for (Copia &c : T.l) {
        c.marcos.clear();
        s_a_indices(c);
    }
}

// The edge pairs in order, each meeting recorded as it is found (the
// tables hold names).  poli_o and poli_i are the two polygons, the copies
// as they were before the first cut.
static void s_corta_pares(Tablas &T, const std::vector<Pt> &poli_o, const std::vector<Pt> &poli_i)
{
    Copia &O = T.l[0];
    Copia &I = T.l[1];
    if (!O.por_nombre || !I.por_nombre || I.tramo.size() != poli_i.size())
        return;   // the copies must hold their vertices by edge
    const std::vector<std::vector<uint32_t>> candidatos = s_candidatos(poli_o, poli_i);
    // The boxes of the intersector's polygon edges, widened by the box test's
    // margin and by as much as a piece of an edge may stray from it.
    // Each also keeps its line (unit normal and offset): a box that the line
    // misses by more than the margin cannot meet any piece either.
    struct Caja {
        double x0, x1, y0, y1;
        double nx, ny, c;
    };
    std::vector<Caja> cajas_int(poli_i.size());
    const double m = MARGEN_CAJA + MARGEN_CANDIDATO / 2.0;
    // Along each polygon edge of the intersector, the coordinate that grows
    // fastest from its start to its end: the edge's pieces follow one
    // another along it (their points lie on the edge, or as near it as a
    // point within the tolerance of a crossing), so the pieces that can meet
    // a box form one run, found by halving and ended by the first piece
    // that starts beyond the box.  Both bounds keep the margin of half the
    // sweep's: a piece outside them fails the box test.
    std::vector<Eje> &ejes_int = I.ejes;
    ejes_int.resize(poli_i.size());
    for (uint32_t k = 0; k < poli_i.size(); k++) {
        const Pt &p = poli_i[k], &q = poli_i[pcp_sig(k, poli_i.size())];
        const double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
        const double nx = l > 0.0 ? -dy / l : 0.0, ny = l > 0.0 ? dx / l : 0.0;
        cajas_int[k] = {std::min(p.x, q.x) - m, std::max(p.x, q.x) + m, std::min(p.y, q.y) - m,
                        std::max(p.y, q.y) + m, nx, ny, nx * p.x + ny * p.y};
        const BOOL en_x = (BOOL)(std::fabs(dx) >= std::fabs(dy));
        ejes_int[k] = {en_x, (en_x ? dx : dy) >= 0.0 ? 1.0 : -1.0};
    }
    I.marcos.resize(poli_i.size());
    for (uint32_t k = 0; k < poli_i.size(); k++) {
        const Pt &p = poli_i[k], &q = poli_i[pcp_sig(k, poli_i.size())];
        const double l = std::hypot(q.x - p.x, q.y - p.y);
        const BOOL con_marco = (BOOL)(l > 0.0 && std::isfinite(l));
        I.marcos[k] = {p.x, p.y, con_marco ? (q.x - p.x) / l : 0.0, con_marco ? (q.y - p.y) / l : 0.0,
                       con_marco ? 0.0 : HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    }
    for (uint32_t k = 0; k < I.tramo.size() && k < poli_i.size(); k++) {
        for (const Vertice &v : I.tramo[k])
            I.desvia(k, v.p);
        // and the start of the next edge that has one, which ends the last piece
        for (size_t paso = 1; paso <= I.tramo.size(); paso++) {
            const size_t l = (k + paso) % I.tramo.size();
            if (I.tramo.num(l) > 0) {
                I.desvia(k, I.tramo[l][0].p);
                break;
            }
        }
    }
    I.en_orden.assign(I.tramo.size(), 1);
    for (uint32_t k = 0; k < I.tramo.size() && k < ejes_int.size(); k++)
        for (size_t v = 1; v < I.tramo[k].size(); v++)
            if (!(ejes_int[k].u(I.tramo[k][v - 1].p) <= ejes_int[k].u(I.tramo[k][v].p)))
                I.en_orden[k] = 0;
    std::vector<uint32_t> lista;
    std::vector<uint32_t> pistas(I.tramo.size(), 1);   // where each edge's search ended last
    for (uint32_t i = 0; i < O.num(); i++) {
        // The edges of the intersector's copy in index order, as a walk over
        // all of them would meet them, but only the pieces of the polygon's
        // edges that come near this edge's polygon edge and whose box, as
        // wide as any of its pieces can reach, meets this piece's: no other
        // can pass the box test.  The pieces of one polygon edge are
        // consecutive.  This piece only shrinks while it is cut, or grows by
        // a point within the tolerance of it.
        {
            const Pt &a = O.pt(i), &b = O.pt(pcp_sig(i, O.num()));
            const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
            const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
            const double xc = (x0 + x1) / 2.0, yc = (y0 + y1) / 2.0;
            const double sx = (x1 - x0) / 2.0, sy = (y1 - y0) / 2.0;
            lista.clear();
            for (const uint32_t k : candidatos[O.lado(i)]) {
                const Caja &c = cajas_int[k];
                if (!(c.x1 >= x0 && c.x0 <= x1 && c.y1 >= y0 && c.y0 <= y1))
                    continue;
                const double dc = c.nx * xc + c.ny * yc - c.c;
                const double apoyo = std::fabs(c.nx) * sx + std::fabs(c.ny) * sy;
                if (std::fabs(dc) > apoyo + m)
                    continue;
                // Nor one whose pieces all lie farther than the box test's
                // margin from this piece (see the head).
                if (!I.cerca(k, a, b, MARGEN_CAJA))
                    continue;
                lista.push_back(k);
            }
        }
        BOOL parar = FALSO, cambiada = FALSO;   // cambiada: a meeting has moved this piece
        for (size_t l = 0; l < lista.size() && !parar; l++) {
            const uint32_t lado = lista[l];
            // Once cut, the piece is most often far shorter, and the edges
            // that met only the part cut off need not be walked.
            if (cambiada && !I.cerca(lado, O.pt(i), O.pt(pcp_sig(i, O.num())), MARGEN_CAJA))
                continue;
            const Eje &eje = ejes_int[lado];
            uint32_t j = s_primero_del_lado(I, lado);
            const uint32_t base0 = j;
            {
                // Past the pieces that end before the box's start.
                const Pt &a = O.pt(i), &b = O.pt(pcp_sig(i, O.num()));
                const double u0 = std::min(eje.u(a), eje.u(b)) - m;
                if (I.por_nombre && lado < I.tramo.size()) {
                    // Where the tramo follows the edge's axis, the pieces
                    // that end before u0 come first and are found by halving.
                    const Tramos::Vista tramo = I.tramo[lado];
                    size_t en = 0;
                    if (lado < I.en_orden.size() && I.en_orden[lado] && tramo.size() > 1) {
                        // From where the search on this edge ended last: the
                        // pieces of this polygon edge come one after another.
                        const size_t paso = s_punto_de_paso(tramo, pistas[lado],
                                                            [&](const Vertice &v) { return eje.u(v.p) < u0; });
                        pistas[lado] = (uint32_t)paso;
                        en = paso - 1;
                    } else
                        while (en + 1 < tramo.size() && eje.u(tramo[en + 1].p) < u0)
                            en++;
                    j += (uint32_t)en;
                    if (en < tramo.size()) {   // the edge found last, for the reads below
                        I.ultimo_lado = lado;
                        I.ultima_base = j - (uint32_t)en;
                    }
                } else {
                    while (j + 1 < I.num() && I.lado(j + 1) == lado && eje.u(I.pt(j + 1)) < u0)
                        j++;
                }
            }
            // The piece of the object and the pieces of this edge are read
            // once and again only after a meeting, which may move them.
            BOOL leido = FALSO, primera = CIERTO;
            size_t no = 0, ni = 0;
            Pt a = {0.0, 0.0}, b = {0.0, 0.0};
            uint32_t base = 0;   // the index of the edge's first vertex
            Tramos::Vista vista;
            for (;; j++) {
                if (!leido) {
                    no = O.num();
                    ni = I.num();
                    a = O.pt(i);
                    b = O.pt(pcp_sig(i, no));
                    base = primera ? base0 : s_primero_del_lado(I, lado);
                    vista = I.tramo[lado];
                    leido = CIERTO;
                    primera = FALSO;
                }
                if (j < base || j - base >= vista.size())
                    break;   // past the edge's last piece
                const Pt c = vista[j - base].p;
                const Pt d = j - base + 1 < vista.size() ? vista[j - base + 1].p : I.pt(pcp_sig(j, ni));
                if (eje.u(c) > std::max(eje.u(a), eje.u(b)) + m)
                    break;   // this piece and the rest of the edge lie beyond the box
                // Boxes apart: no meeting, whatever the lengths of the edges.
                if (std::max(a.x, b.x) + MARGEN_CAJA < std::min(c.x, d.x) ||
                    std::max(c.x, d.x) + MARGEN_CAJA < std::min(a.x, b.x) ||
                    std::max(a.y, b.y) + MARGEN_CAJA < std::min(c.y, d.y) ||
                    std::max(c.y, d.y) + MARGEN_CAJA < std::min(a.y, b.y))
                    continue;
                if (pcp_iguales(a, b)) {
                    parar = CIERTO;
                    break;
                }
                if (pcp_iguales(c, d) || pcp_lados_lejos(a, b, c, d))
                    continue;
                segmento_t seg1, seg2;
                int fin_o, fin_i;
                s_corta(a, b, c, d, &seg1, &seg2, &fin_o, &fin_i);
                if (fin_o >= 0) {
                    leido = FALSO;
                    cambiada = CIERTO;
                    s_cruce_perdido(T, i, j, fin_o == 0 ? i : pcp_sig(i, no),
                                    fin_i == 0 ? j : pcp_sig(j, ni), {seg1.x3, seg1.y3});
                    if (T.enprueba)
                        s_comprueba_tablas(T);
                    continue;
                }
                const int n1 = std::clamp(seg1.numcortes, 0, 2);
                const int n2 = std::clamp(seg2.numcortes, 0, 2);
                if (n1 == 0 && n2 == 0)
                    continue;
                leido = FALSO;
                cambiada = CIERTO;
                s_inserta_cortes(O, i, seg1, n1);
                s_inserta_cortes(I, j, seg2, n2);
                if (n1 > 0 && n2 > 0) {
                    ASERTO(seg2.numcortes == 1 && seg1.numcortes == 1);
                    if (n1 != 1 || n2 != 1)
                        continue;   // left as inserted points, matched later
                    if (pcp_iguales({seg1.x3, seg1.y3}, {seg2.x3, seg2.y3}))
                        s_anyade_par(T, i + 1, j + 1);
                    else
                        s_solapa(T, i, j);
                } else if (n1 > 0) {
                    s_toca(T, 0, i, n1, j);
                } else {
                    s_toca(T, 1, j, n2, i);
                }
                if (T.enprueba)
                    s_comprueba_tablas(T);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Duplicate meetings at needles

// A needle of copy A whose base is one point of B's outline: A runs along
// one edge to m, out to the tip m+1 and back to m+2 on the other edge, with
// m and m+2 equal points (the needle is narrower than the tolerance there).
// B meets A at that point once, so only one of m and m+2 can be paired; the
// other was inserted when the second edge was cut and, left unpaired, would
// send a walk arriving there to B's vertex of the first, round the needle
// again.  The needle encloses nothing: its tip and unpaired end go, and the
// pair stays on the end that has it.
static BOOL s_limpia_una_aguja(Tablas &T, int lado_a)
{
    Copia &A = T.l[lado_a];
    const Copia &B = T.l[1 - lado_a];
    const size_t na = A.p.size();
    if (na < 5)
        return FALSO;
    for (uint32_t m = 0; m < na; m++) {
        const uint32_t m1 = pcp_sig(m, na), m2 = pcp_sig(m1, na);
        if (!pcp_iguales(A.p[m], A.p[m2]) || pcp_iguales(A.p[m1], A.p[m]) ||
            pcp_iguales(A.p[m1], A.p[m2]) || s_es_borde(A.t[m1]) || s_busca(A, m1) >= 0)
            continue;
        const long pm = s_busca(A, m), pm2 = s_busca(A, m2);
        if ((pm >= 0) == (pm2 >= 0))
            continue;
        const uint32_t suelto = pm >= 0 ? m2 : m;
        const uint32_t otro = B.c[(size_t)(pm >= 0 ? pm : pm2)];
        if (A.t[suelto] != POLIG_CORTE || otro >= B.p.size() || !pcp_iguales(A.p[suelto], B.p[otro]))
            continue;
        // The higher index first, so that the other stays where it is.
        if (suelto > m1) {
            s_quita(T, lado_a, suelto);
            s_quita(T, lado_a, m1);
        } else {
            s_quita(T, lado_a, m1);
            s_quita(T, lado_a, suelto);
        }
        return CIERTO;
    }
    return FALSO;
}

static void s_limpia_agujas(Tablas &T)
{
    for (int lado = 0; lado < 2; lado++) {
        int vueltas = 0;
        while (s_limpia_una_aguja(T, lado) && ++vueltas < MAX_VUELTAS_LIMPIEZA) {
        }
    }
}

// Two pairs whose A sides are consecutive equal vertices k, k+1 of copy A
// and whose B sides are vertices m and m+2 of copy B with equal points: B
// goes out to m+1 and comes back, a needle through one point of A's
// outline.  The pair on m stays; the other pair, its A vertex and the
// needle's tip and return vertex go.  (The two pairs may meet A in either
// order, depending on which edge of the needle was cut first.)
//
// The needles are merged one at a time, always the one of the first pair of
// the table that makes one, as a scan of the table from its start after
// every merge would find them.  A merge changes the test of few pairs: those
// whose vertex, or the vertex of the pair they are tested with, lies next to
// a removed vertex or lost a pair.  So the scan goes on from where it was,
// and only those pairs before it are tested again.  While it runs, removed
// vertices are marked and skipped (each vertex keeps its index and links to
// its live neighbours) and removed pairs keep their place in the table;
// both are compacted once at the end.
namespace {

struct Enlaces {   // the live vertices of a copy, in their order
    std::vector<uint32_t> sig, ant;
    std::vector<char> vivo;
    size_t vivos = 0;
    std::vector<std::vector<uint32_t>> pares;   // the table entries on each vertex, in order
};

// The live vertices of a copy, located against as s_situacion locates
// against them, while needles are merged: the copy loses vertices one at a
// time, and reading all of it again for every vertex to locate would cost a
// pass over hundreds of thousands of points each time.  The sides, each
// named by its two ends, are listed in vertical strips, a side in every
// strip that its x range widened by the margin meets; a point is tested
// against the live sides of its strip, which hold every side that can reach
// its vertical line.  A removal ends two sides, which stay listed and are
// passed over (they are marked dead), and makes the side that
// joins the neighbours, listed then apart from those of the start, which
// are kept in the order of their lowest y, so that the sides wholly above
// the point are not read.  The crossings below a point are summed
// and any boundary side answers at once, so the order of the sides does not
// matter.  The extents are kept as the removals go and read again when an
// extreme vertex goes; of the signed area only the sign is used, so it is
// kept as a running sum and read again in the copy's order whenever it
// comes near 0 against the size of its terms.
class SituacionViva {
public:
    SituacionViva(const std::vector<Pt> &v, const Enlaces &L) : v_(v), L_(L)
    {
        const size_t n = v.size();
        if (n < 3)
            return;
        for (const Pt &q : v)
            if (!std::isfinite(q.x) || !std::isfinite(q.y))
                return;
        uint32_t primero = 0;
        while (primero < n && !L.vivo[primero])
            primero++;
        if (primero == n)
            return;
        valido_ = CIERTO;
        extremos(primero);
        double extension = 0.0;
        size_t num_lados = 0;
        for (uint32_t k = 0; k < n; k++) {
            if (!L.vivo[k])
                continue;
            const Pt &P = v[L.ant[k]], &Q = v[k];
            area_ += termino(P, Q);
            magnitud_ += std::fabs(termino(P, Q));
            if (!degenerado(P, Q)) {
                extension += std::fabs(P.x - Q.x) + 2.0 * MARGEN_SITUACION;
                num_lados++;
            }
        }
        x0_ = xmin_ - 2.0 * MARGEN_SITUACION;
        const double ancho = (xmax_ - xmin_) + 4.0 * MARGEN_SITUACION;
        // As many strips as make the sides listed in one strip about as
        // many as those that cross one vertical line.
        const double por_linea = ancho > 0.0 ? extension / ancho : 1.0;
        num_ = (int)std::clamp(std::isfinite(por_linea) && por_linea > 1.0 ? num_lados / por_linea
                                                                           : (double)num_lados,
                               1.0, 65536.0);
        paso_ = ancho / num_;
        if (!(paso_ > 0.0) || !std::isfinite(paso_)) {
            num_ = 1;
            paso_ = 1.0;
        }
        franjas_.resize((size_t)num_);
        nuevos_.resize((size_t)num_);
        lado_hasta_.assign(n, UINT32_MAX);
        for (uint32_t k = 0; k < n; k++)
            if (L.vivo[k])
                lado_hasta_[k] = lista(L.ant[k], k, franjas_);
        for (std::vector<Lado> &f : franjas_)
            std::sort(f.begin(), f.end(), [](const Lado &a, const Lado &b) { return a.y0() < b.y0(); });
    }

    // FALSO for a copy with a coordinate that is no finite number: locate
    // with s_situacion then.
    BOOL valido() const { return valido_; }

    // Vertex w is about to be unlinked.
    void quita(uint32_t w)
    {
        if (!valido_)
            return;
        const uint32_t a = L_.ant[w], b = L_.sig[w];
        if (a == w || b == w || a == b)
            return;
        const Pt &P = v_[a], &Q = v_[w], &R = v_[b];
        area_ -= termino(P, Q) + termino(Q, R);
        area_ += termino(P, R);
        magnitud_ += std::fabs(termino(P, Q)) + std::fabs(termino(Q, R)) + std::fabs(termino(P, R));
        if (Q.x == xmin_ || Q.x == xmax_ || Q.y == ymin_ || Q.y == ymax_)
            sucio_ = CIERTO;
        vivo_[lado_hasta_[w]] = 0;
        vivo_[lado_hasta_[b]] = 0;
        lado_hasta_[b] = lista(a, b, nuevos_);
    }

    // s_situacion over the n live vertices from primero on.
    int situacion(size_t n, uint32_t primero, double x, double y)
    {
        if (n < 3)
            return PUNTO_EXTERIOR;
        if (sucio_) {
            extremos(primero);
            sucio_ = FALSO;
        }
        if (x < xmin_ - TOL_POSICION || x > xmax_ + TOL_POSICION || y < ymin_ - TOL_POSICION ||
            y > ymax_ + TOL_POSICION)
            return PUNTO_EXTERIOR;
        if (!(std::fabs(area_) > 1e-6 * magnitud_)) {
            area_ = 0.0;
            magnitud_ = 0.0;
            Pt P = v_[L_.ant[primero]];
            for (uint32_t k = primero, i = 0; i < n; i++, k = L_.sig[k]) {
                const Pt &Q = v_[k];
                area_ += termino(P, Q);
                magnitud_ += std::fabs(termino(P, Q));
                P = Q;
            }
        }
        int numcortes_abajo = 0;
        const size_t c = (size_t)columna(x);
        // The sides listed first are in the order of their lowest y: past
        // the first that lies wholly above the point, all do.
        for (const Lado &l : franjas_[c]) {
            if (l.y0() - MARGEN_SITUACION > y)
                break;
            if (cruza(l, x, y, &numcortes_abajo))
                return LC_PUNTO_FRONTERA;
        }
        for (const Lado &l : nuevos_[c])
            if (!(l.y0() - MARGEN_SITUACION > y) && cruza(l, x, y, &numcortes_abajo))
                return LC_PUNTO_FRONTERA;
        return lc_situacion_por_cortes(numcortes_abajo, area_);
    }

private:
    struct Lado {
        Pt P, Q;
        uint32_t id;   // its place in vivo_
        double y0() const { return std::min(P.y, Q.y); }
    };

    // CIERTO when live side l puts (x, y) on the boundary; else it adds its
    // crossing below the point, if any.  A side that keeps clear of the
    // vertical line, or is no longer a side, adds nothing.
    BOOL cruza(const Lado &l, double x, double y, int *numcortes_abajo) const
    {
        const Pt &P = l.P, &Q = l.Q;
        if (std::min(P.x, Q.x) - MARGEN_SITUACION > x || std::max(P.x, Q.x) + MARGEN_SITUACION < x)
            return FALSO;
        if (!vivo_[l.id])
            return FALSO;
        return lc_cruce_vertical_lado(x, y, ymin_, ymax_, P.x, P.y, Q.x, Q.y, numcortes_abajo);
    }

    static BOOL degenerado(const Pt &P, const Pt &Q)
    {
        return (BOOL)(std::fabs(P.x - Q.x) < TOL_POSICION && std::fabs(P.y - Q.y) < TOL_POSICION);
    }
    static double termino(const Pt &P, const Pt &Q)
    {
        return degenerado(P, Q) ? 0.0 : (P.x - Q.x) * (P.y + Q.y);
    }
    void extremos(uint32_t primero)
    {
        xmin_ = xmax_ = v_[primero].x;
        ymin_ = ymax_ = v_[primero].y;
        for (uint32_t k = 0; k < v_.size(); k++)
            if (L_.vivo[k]) {
                xmin_ = std::min(xmin_, v_[k].x);
                xmax_ = std::max(xmax_, v_[k].x);
                ymin_ = std::min(ymin_, v_[k].y);
                ymax_ = std::max(ymax_, v_[k].y);
            }
    }
    int columna(double x) const
    {
        const double c = std::floor((x - x0_) / paso_);
        return (int)std::clamp(std::isnan(c) ? 0.0 : c, 0.0, (double)(num_ - 1));
    }
    // Lists the side from p to q and answers its place in vivo_.
    uint32_t lista(uint32_t p, uint32_t q, std::vector<std::vector<Lado>> &franjas)
    {
        const uint32_t id = (uint32_t)vivo_.size();
        vivo_.push_back(1);
        const Pt &P = v_[p], &Q = v_[q];
        if (degenerado(P, Q))
            return id;
        const Lado l = {P, Q, id};
        const int c0 = columna(std::min(P.x, Q.x) - MARGEN_SITUACION);
        const int c1 = columna(std::max(P.x, Q.x) + MARGEN_SITUACION);
        for (int c = c0; c <= c1; c++)
            franjas[(size_t)c].push_back(l);
        return id;
    }

    const std::vector<Pt> &v_;
    const Enlaces &L_;
    double xmin_ = 0.0, xmax_ = 0.0, ymin_ = 0.0, ymax_ = 0.0;
    BOOL valido_ = FALSO, sucio_ = FALSO;
    double area_ = 0.0, magnitud_ = 0.0;
    double x0_ = 0.0, paso_ = 1.0;
    int num_ = 1;
    std::vector<std::vector<Lado>> franjas_;   // the sides at the start, by strip
    std::vector<std::vector<Lado>> nuevos_;    // the sides made since, by strip
    std::vector<char> vivo_;                   // whether each side listed is a side still
    std::vector<uint32_t> lado_hasta_;         // the side that ends at each vertex
};

}   // namespace

static void s_enlaza(Enlaces &L, const std::vector<uint32_t> &tabla, size_t n)
{
    L.sig.resize(n);
    L.ant.resize(n);
    L.vivo.assign(n, 1);
    L.vivos = n;
    for (uint32_t k = 0; k < n; k++) {
        L.sig[k] = pcp_sig(k, n);
        L.ant[k] = pcp_ant(k, n);
    }
    L.pares.assign(n, {});
    for (uint32_t r = 0; r < tabla.size(); r++)
        L.pares[tabla[r]].push_back(r);
}

static void s_desenlaza(Enlaces &L, uint32_t v)
{
    L.vivo[v] = 0;
    L.vivos--;
    L.sig[L.ant[v]] = L.sig[v];
    L.ant[L.sig[v]] = L.ant[v];
}

// Drops the removed vertices and pairs of copy A (lado_a) and copy B.
static void s_compacta(Tablas &T, int lado_a, const Enlaces L[2], const std::vector<char> &par_vivo)
{
    std::vector<uint32_t> nuevo[2];
    for (int i = 0; i < 2; i++) {
        Copia &c = T.l[i == 0 ? lado_a : 1 - lado_a];
        nuevo[i].assign(c.p.size(), UINT32_MAX);
        uint32_t n = 0;
        for (uint32_t k = 0; k < c.p.size(); k++) {
            if (!L[i].vivo[k])
                continue;
            nuevo[i][k] = n;
            c.p[n] = c.p[k];
            c.t[n] = c.t[k];
            c.e[n] = c.e[k];
            n++;
        }
        c.p.resize(n);
        c.t.resize(n);
        c.e.resize(n);
    }
    Copia &A = T.l[lado_a];
    Copia &B = T.l[1 - lado_a];
    size_t n = 0;
    for (size_t r = 0; r < par_vivo.size(); r++) {
        if (!par_vivo[r])
            continue;
        A.c[n] = nuevo[0][A.c[r]];
        B.c[n] = nuevo[1][B.c[r]];
        n++;
    }
    A.c.resize(n);
    B.c.resize(n);
}

// Merges the needles of copy B at copy A's doubled vertices, at most
// MAX_VUELTAS_LIMPIEZA of them.
static void s_limpia_picos_de(Tablas &T, int lado_a)
{
    Copia &A = T.l[lado_a];
    Copia &B = T.l[1 - lado_a];
    const size_t na0 = A.p.size(), nb0 = B.p.size();
    const size_t num_pares = A.c.size();
    if (na0 < 4 || nb0 < 5 || B.c.size() != num_pares)
        return;
    for (size_t r = 0; r < num_pares; r++)
        if (A.c[r] >= na0 || B.c[r] >= nb0)
            return;   // a table that the check reports: left as it is
    Enlaces L[2];
    s_enlaza(L[0], A.c, na0);
    s_enlaza(L[1], B.c, nb0);
    Enlaces &LA = L[0], &LB = L[1];
    std::vector<char> par_vivo(num_pares, 1);
    std::vector<uint32_t> revisar;   // A's vertices marked to be located again
    for (uint32_t k = 0; k < na0; k++)
        if (A.t[k] == POLIG_REVISAR)
            revisar.push_back(k);
    uint32_t primero_b = 0;   // B's first live vertex, where its outline is read from
    // A's meeting points that no pair holds, by x: where A's edge only
    // touched a vertex of B, its cut is left to be put on that vertex later.
    // When that vertex is a needle's tip and goes, the point is on B's
    // outline no more and is located again like the tip's own pairs.
    std::vector<uint32_t> sueltos_a;
    for (uint32_t k = 0; k < na0 && T.reubica_toques; k++)
        if (A.t[k] == POLIG_CORTE && LA.pares[k].empty())
            sueltos_a.push_back(k);
    std::sort(sueltos_a.begin(), sueltos_a.end(),
              [&A](uint32_t u, uint32_t w) { return A.p[u].x < A.p[w].x; });

    const auto misma = [](const Pt &p, const Pt &q) { return p.x == q.x && p.y == q.y; };
    // The test of pair p: *va the pair that goes, *m the base of the needle.
    const auto es_pico = [&](uint32_t p, uint32_t *va, uint32_t *m) -> BOOL {
        const uint32_t k = A.c[p], k1 = LA.sig[k];
        if (!pcp_iguales(A.p[k], A.p[k1]))
            return FALSO;
        long q = -1;
        for (uint32_t r : LA.pares[k1])
            if (r != p && par_vivo[r]) {
                q = (long)r;
                break;
            }
        if (q < 0)
            return FALSO;
        const uint32_t mp = B.c[p], mq = B.c[(size_t)q];
        if (LB.sig[LB.sig[mp]] == mq) {
            *va = (uint32_t)q;
            *m = mp;
        } else if (LB.sig[LB.sig[mq]] == mp) {
            *va = p;
            *m = mq;
        } else {
            return FALSO;
        }
        const uint32_t m1 = LB.sig[*m], m2 = LB.sig[m1];
        if (!pcp_iguales(B.p[*m], B.p[m2]))
            return FALSO;
        // A tip that is a copy of one of its ends is no needle: B runs
        // straight through points a hair apart that two crossings met.
        return (BOOL)(!misma(B.p[m1], B.p[*m]) && !misma(B.p[m1], B.p[m2]));
    };

    std::set<uint32_t> pendientes;   // pairs before the scan to be tested again
    size_t cursor = 0;
    std::vector<uint32_t> tocados;   // A's vertices that lost a pair
    const auto marca_en = [&](uint32_t v) {   // the pairs on A's vertex v
        for (uint32_t r : LA.pares[v])
            if (par_vivo[r] && r < cursor)
                pendientes.insert(r);
    };
    const auto quita_par = [&](uint32_t r) {
        par_vivo[r] = 0;
        tocados.push_back(A.c[r]);
    };
    // B's live outline to locate against, made once B has been read whole
    // a few times.
    std::unique_ptr<SituacionViva> situacion_b;
    int lecturas_b = 0;
    const auto quita_vertice = [&](Enlaces &E, uint32_t v) {
        for (uint32_t r : E.pares[v])
            if (par_vivo[r])
                quita_par(r);
        if (&E == &LB && situacion_b)
            situacion_b->quita(v);
        s_desenlaza(E, v);
    };
    // A's vertices in x order, to find those equal to a point; made when
    // first needed, and only where every coordinate of A is an ordinary
    // number (their comparison then needs no check).
    std::vector<uint32_t> a_por_x;
    const auto normal = [](const Pt &q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::fabs(q.x) < DBL_MAX && std::fabs(q.y) < DBL_MAX;
    };
    const BOOL a_normal = (BOOL)std::all_of(A.p.begin(), A.p.end(), normal);
    int pasadas_a = 0;   // the needles whose tip was a boundary point; after a few, a_por_x pays

    int vueltas = 0;
    while (LA.vivos >= 4 && LB.vivos >= 5) {
        uint32_t p;
        const BOOL de_pendientes = (BOOL)!pendientes.empty();
        if (de_pendientes) {
            p = *pendientes.begin();
            pendientes.erase(pendientes.begin());
        } else {
            while (cursor < num_pares && !par_vivo[cursor])
                cursor++;
            if (cursor == num_pares)
                break;
            p = (uint32_t)cursor;
        }
        uint32_t va, m;
        if (!par_vivo[p] || !es_pico(p, &va, &m)) {
            if (!de_pendientes)
                cursor++;
            continue;
        }

        const uint32_t m1 = LB.sig[m], m2 = LB.sig[m1];
        const Pt punta = B.p[m1];
        const char codigo_punta = B.t[m1];
        const uint32_t k_va = A.c[va];
        tocados.clear();
        quita_par(va);
        // Pairs at the tip go; their A side is located again without it.
        for (uint32_t r : LB.pares[m1])
            if (par_vivo[r]) {
                const uint32_t ia = A.c[r];
                if (A.t[ia] == POLIG_CORTE || A.t[ia] == POLIG_FRONTERA) {
                    A.t[ia] = POLIG_REVISAR;
                    revisar.push_back(ia);
                }
                quita_par(r);
            }
        if (codigo_punta == POLIG_FRONTERA && a_normal && normal(punta) && ++pasadas_a > 4) {
            if (a_por_x.empty()) {
                a_por_x.resize(na0);
                for (uint32_t k = 0; k < na0; k++)
                    a_por_x[k] = k;
                std::sort(a_por_x.begin(), a_por_x.end(),
                          [&A](uint32_t u, uint32_t w) { return A.p[u].x < A.p[w].x; });
            }
            const size_t desde = revisar.size();
            auto it = std::lower_bound(a_por_x.begin(), a_por_x.end(), punta.x - 2.0 * DEFMATH_TOLERANCIA,
                                       [&A](uint32_t k, double x) { return A.p[k].x < x; });
            for (; it != a_por_x.end() && A.p[*it].x <= punta.x + 2.0 * DEFMATH_TOLERANCIA; ++it)
                if (LA.vivo[*it] && A.t[*it] == POLIG_FRONTERA && pcp_iguales(A.p[*it], punta))
                    revisar.push_back(*it);
            std::sort(revisar.begin() + (long)desde, revisar.end());
            for (size_t r = desde; r < revisar.size(); r++)
                A.t[revisar[r]] = POLIG_REVISAR;
        } else if (codigo_punta == POLIG_FRONTERA) {
            for (uint32_t ia = 0; ia < na0; ia++)
                if (LA.vivo[ia] && A.t[ia] == POLIG_FRONTERA && pcp_iguales(A.p[ia], punta)) {
                    A.t[ia] = POLIG_REVISAR;
                    revisar.push_back(ia);
                }
        }
        {
            auto it = std::lower_bound(sueltos_a.begin(), sueltos_a.end(),
                                       punta.x - DEFMATH_TOLERANCIA,
                                       [&A](uint32_t u, double x) { return A.p[u].x < x; });
            for (; it != sueltos_a.end() && A.p[*it].x <= punta.x + DEFMATH_TOLERANCIA; ++it) {
                const uint32_t ia = *it;
                if (!LA.vivo[ia] || A.t[ia] != POLIG_CORTE || !pcp_iguales(A.p[ia], punta))
                    continue;
                BOOL con_par = FALSO;
                for (uint32_t r : LA.pares[ia])
                    if (par_vivo[r])
                        con_par = CIERTO;
                if (con_par)
                    continue;
                A.t[ia] = POLIG_REVISAR;
                revisar.push_back(ia);
            }
        }

        // A vertex that follows a removed one and was an inserted point is
        // now a plain boundary point.
        const uint32_t tras_a = LA.sig[k_va];
        if (A.t[tras_a] == POLIG_CORTE)
            A.t[tras_a] = POLIG_FRONTERA;
        quita_vertice(LA, k_va);
        const uint32_t tras_m2 = LB.sig[m2];
        if (B.t[tras_m2] == POLIG_CORTE)
            B.t[tras_m2] = POLIG_FRONTERA;
        quita_vertice(LB, m2);
        quita_vertice(LB, m1);
        for (uint32_t ia : revisar)
            if (LA.vivo[ia] && A.t[ia] == POLIG_REVISAR) {
                while (!LB.vivo[primero_b])
                    primero_b++;
                // After a few reads of all of B, its index pays.
                if (!situacion_b && ++lecturas_b > 16)
                    situacion_b = std::make_unique<SituacionViva>(B.p, LB);
                const int sit = situacion_b && situacion_b->valido()
                                    ? situacion_b->situacion(LB.vivos, primero_b, A.p[ia].x, A.p[ia].y)
                                    : s_situacion(B.p, LB.vivos, primero_b,
                                                  [&LB](uint32_t k) { return LB.sig[k]; }, A.p[ia].x, A.p[ia].y);
                A.t[ia] = sit == PUNTO_EXTERIOR ? POLIG_FUERA : POLIG_DENTRO;
            }
        revisar.clear();

        // The pairs whose test may now give another answer.
        if (par_vivo[p] && p < cursor)
            pendientes.insert(p);
        marca_en(LA.ant[k_va]);
        for (uint32_t ia : tocados)
            if (LA.vivo[ia])
                marca_en(LA.ant[ia]);
        for (uint32_t mb : {m, LB.ant[m]})
            for (uint32_t r : LB.pares[mb])
                if (par_vivo[r]) {
                    if (r < cursor)
                        pendientes.insert(r);
                    marca_en(LA.ant[A.c[r]]);
                }
        if (++vueltas >= MAX_VUELTAS_LIMPIEZA)
            break;
    }
    if (vueltas > 0)
        s_compacta(T, lado_a, L, par_vivo);
}

static void s_limpia_picos(Tablas &T)
{
    for (int lado = 0; lado < 2; lado++)
        s_limpia_picos_de(T, lado);
}

// ---------------------------------------------------------------------------
// Boundary marks

// An edge from inside to outside crossed the other outline somewhere the
// cuts missed: its end nearer to that outline is put on it.
static void s_marca_saltos(Copia &A, const Copia &B)
{
    const size_t n = A.p.size();
    if (n < 2 || B.p.empty())
        return;
    for (uint32_t k = 0; k < n; k++) {
        const uint32_t s = pcp_sig(k, n);
        const char t1 = A.t[k], t2 = A.t[s];
        if (!((t1 == POLIG_DENTRO && t2 == POLIG_FUERA) || (t1 == POLIG_FUERA && t2 == POLIG_DENTRO)))
            continue;
        const double d1 = s_distancia(B.p, A.p[k], NULL, NULL, NULL, NULL);
        const double d2 = s_distancia(B.p, A.p[s], NULL, NULL, NULL, NULL);
        uint32_t cerca;
        if (d1 < d2)
            cerca = k;
        else if (d2 < d1)
            cerca = s;
        else
            cerca = t1 == POLIG_DENTRO ? k : s;
        A.t[cerca] = POLIG_FRONTERA;
    }
}

namespace {

// The nearest vertex and edge of a polygon that does not change, for many
// points: what s_distancia finds by reading every vertex and edge, found
// among those near the point.  A grid of square cells covers the polygon;
// each vertex is listed in its cell and each edge in every cell it passes
// through.  The cells are read in rings round the point's cell; a vertex or
// an edge not met by ring r lies at least r cells from the point, so the
// search ends once the nearest found is nearer than that (by a cell more,
// against rounding).  Equal distances go to the lowest index, as the first
// one met in order would.  The polygon must outlive the record.
class IndiceDistancia {
public:
    explicit IndiceDistancia(const std::vector<Pt> &v) : v_(v)
    {
        const size_t n = v.size();
        if (n < 2 || n >= UINT32_MAX)
            return;
        for (const Pt &q : v)
            if (!(std::fabs(q.x) < 1e100) || !(std::fabs(q.y) < 1e100))
                return;
        x0_ = x1_ = v[0].x;
        y0_ = y1_ = v[0].y;
        for (const Pt &q : v) {
            x0_ = std::min(x0_, q.x);
            x1_ = std::max(x1_, q.x);
            y0_ = std::min(y0_, q.y);
            y1_ = std::max(y1_, q.y);
        }
        const double ancho = std::max(x1_ - x0_, y1_ - y0_);
        if (!(ancho > 0.0))
            return;
        const double por_lado = std::clamp(std::ceil(std::sqrt((double)n)), 1.0, 2048.0);
        lado_celda_ = ancho / por_lado;
        columnas_ = (int)std::floor((x1_ - x0_) / lado_celda_) + 1;
        filas_ = (int)std::floor((y1_ - y0_) / lado_celda_) + 1;
        std::vector<std::pair<uint32_t, uint32_t>> en_celda;   // (cell, vertex)
        for (uint32_t k = 0; k < n; k++)
            en_celda.push_back({celda(columna(v[k].x), fila(v[k].y)), k});
        reparte(en_celda, inicio_v_, vertices_);
        en_celda.clear();
        for (uint32_t k = 0; k < n; k++) {
            const Pt &a = v[k], &b = v[pcp_sig(k, n)];
            if (pcp_iguales(a, b))
                continue;
            // Column by column, the rows that the edge's stretch over the
            // column reaches, widened a little against rounding.
            const int c0 = columna(std::min(a.x, b.x)), c1 = columna(std::max(a.x, b.x));
            const double holgura = lado_celda_ * 1e-6;
            for (int c = c0; c <= c1; c++) {
                double ya, yb;
                if (c0 == c1 || a.x == b.x) {
                    ya = a.y;
                    yb = b.y;
                } else {
                    const double xa = std::max(std::min(a.x, b.x), x0_ + c * lado_celda_ - holgura);
                    const double xb = std::min(std::max(a.x, b.x), x0_ + (c + 1) * lado_celda_ + holgura);
                    const double pendiente = (b.y - a.y) / (b.x - a.x);
                    const double bajo = std::min(a.y, b.y), alto = std::max(a.y, b.y);
                    ya = std::clamp(a.y + (xa - a.x) * pendiente, bajo, alto);
                    yb = std::clamp(a.y + (xb - a.x) * pendiente, bajo, alto);
                }
                const int f0 = fila(std::min(ya, yb) - holgura), f1 = fila(std::max(ya, yb) + holgura);
                for (int f = f0; f <= f1; f++)
                    en_celda.push_back({celda(c, f), k});
            }
        }
        reparte(en_celda, inicio_l_, lados_);
        valido_ = CIERTO;
    }

    BOOL valido() const { return valido_; }

    // s_distancia(v, q, ...) for a point q whose coordinates are ordinary numbers.
    double distancia(const Pt &q, uint32_t *vertice, uint32_t *lado, Pt *pie, double *dist_vertice) const
    {
        const size_t n = v_.size();
        double dv = HUGE_VAL, de = HUGE_VAL;
        uint32_t iv = UINT32_MAX, ie = UINT32_MAX;
        Pt pe = q;
        const int cq = columna(q.x), fq = fila(q.y);
        const int max_anillo = std::max(columnas_, filas_) + 1;
        for (int r = 0; r <= max_anillo; r++) {
            for (int f = fq - r; f <= fq + r; f++) {
                if (f < 0 || f >= filas_)
                    continue;
                const BOOL borde = (BOOL)(f == fq - r || f == fq + r);
                for (int c = cq - r; c <= cq + r; c += borde ? 1 : 2 * r) {
                    if (c >= 0 && c < columnas_) {
                        const uint32_t cel = celda(c, f);
                        for (uint32_t e = inicio_v_[cel]; e < inicio_v_[cel + 1]; e++) {
                            const uint32_t k = vertices_[e];
                            const double d = mt_distancia(q.x, q.y, v_[k].x, v_[k].y);
                            if (d < dv || (d == dv && k < iv)) {
                                dv = d;
                                iv = k;
                            }
                        }
                        for (uint32_t e = inicio_l_[cel]; e < inicio_l_[cel + 1]; e++) {
                            const uint32_t k = lados_[e];
                            if (k > ie && de == 0.0)
                                continue;
                            const Pt &a = v_[k], &b = v_[pcp_sig(k, n)];
                            double xp, yp;
                            const double di = mt_distancia_punto_segmento(q.x, q.y, a.x, a.y, b.x, b.y, &xp, &yp);
                            if (di < de || (di == de && k < ie)) {
                                de = di;
                                ie = k;
                                pe = {xp, yp};
                            }
                        }
                    }
                    if (r == 0)
                        break;
                }
            }
            const double alcance = (r - 1) * lado_celda_;
            if (dv < alcance && de < alcance)
                break;
        }
        if (vertice != NULL)
            *vertice = iv == UINT32_MAX ? 0 : iv;
        if (lado != NULL)
            *lado = ie;
        if (pie != NULL)
            *pie = pe;
        if (dist_vertice != NULL)
            *dist_vertice = dv;
        const double d = std::min(dv, de);
        return d <= DEFMATH_TOLERANCIA ? 0.0 : d;
    }

private:
    int columna(double x) const
    {
        const double c = std::floor((x - x0_) / lado_celda_);
        return (int)std::clamp(std::isnan(c) ? 0.0 : c, 0.0, (double)(columnas_ - 1));
    }
    int fila(double y) const
    {
        const double f = std::floor((y - y0_) / lado_celda_);
        return (int)std::clamp(std::isnan(f) ? 0.0 : f, 0.0, (double)(filas_ - 1));
    }
    uint32_t celda(int c, int f) const { return (uint32_t)f * (uint32_t)columnas_ + (uint32_t)c; }
    // The entries (cell, index) as the lists of the cells, each in index order.
    void reparte(std::vector<std::pair<uint32_t, uint32_t>> &entradas, std::vector<uint32_t> &inicio,
                 std::vector<uint32_t> &lista) const
    {
        inicio.assign((size_t)columnas_ * (size_t)filas_ + 1, 0);
        for (const auto &e : entradas)
            inicio[e.first + 1]++;
        for (size_t c = 1; c < inicio.size(); c++)
            inicio[c] += inicio[c - 1];
        lista.resize(entradas.size());
        std::vector<uint32_t> lleno(inicio.begin(), inicio.end() - 1);
        for (const auto &e : entradas)
            lista[lleno[e.first]++] = e.second;
    }

    const std::vector<Pt> &v_;
    BOOL valido_ = FALSO;
    double x0_ = 0.0, x1_ = 0.0, y0_ = 0.0, y1_ = 0.0, lado_celda_ = 1.0;
    int columnas_ = 1, filas_ = 1;
    std::vector<uint32_t> inicio_v_, vertices_, inicio_l_, lados_;
};

}   // namespace

// Every boundary mark of copy lado gets an equal boundary vertex in the other
// copy: moved onto its nearest vertex, or inserted into the nearest edge and
// paired; a mark far from the other outline was wrong and is outside.
static void s_empareja_bordes(Tablas &T, int lado)
{
    Copia &A = T.l[lado];
    Copia &B = T.l[1 - lado];
    if (B.p.size() < 2)
        return;
    // The boundary points of B by strips of x twice the tolerance wide: an
    // equal point lies in its own strip or a neighbouring one.  B only gains
    // boundary points below, and they join the strips as they come.  Where
    // B is large and every coordinate is an ordinary number, each strip is
    // kept in y order and only its stretch within twice the tolerance of the
    // point is read (a coordinate that is not has a check of its own in the
    // comparison, and its strip is read whole).
    const auto normal = [](const Pt &q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::fabs(q.x) < DBL_MAX && std::fabs(q.y) < DBL_MAX;
    };
    const BOOL normales = (BOOL)(std::all_of(A.p.begin(), A.p.end(), normal) &&
                                 std::all_of(B.p.begin(), B.p.end(), normal));
    const BOOL por_celdas = (BOOL)(normales && B.p.size() >= 4096);   // small strips are read whole
    std::unordered_map<int64_t, std::vector<Pt>> bordes_b;
    const auto franja = [](double x) { return (int64_t)std::floor(x / (2.0 * DEFMATH_TOLERANCIA)); };
    const auto por_y = [](const Pt &u, const Pt &w) { return u.y < w.y; };
    const auto anyade = [&](const Pt &r) {
        std::vector<Pt> &lista = bordes_b[franja(r.x)];
        if (por_celdas)
            lista.insert(std::upper_bound(lista.begin(), lista.end(), r, por_y), r);
        else
            lista.push_back(r);
    };
    for (size_t r = 0; r < B.p.size(); r++)
        if (s_es_borde(B.t[r]))
            bordes_b[franja(B.p[r].x)].push_back(B.p[r]);
    if (por_celdas)
        for (auto &f : bordes_b)
            std::stable_sort(f.second.begin(), f.second.end(), por_y);
    // B's vertices and edges by place, to find the nearest to a point; made
    // once B has been read whole a few times, and again after B changes.
    std::unique_ptr<IndiceDistancia> indice_b;
    int lecturas = 0;
    for (uint32_t q = 0; q < A.p.size(); q++) {
        if (!s_es_borde(A.t[q]))
            continue;
        BOOL emparejado = FALSO;
        const int64_t f = franja(A.p[q].x);
        for (int64_t g = f - 1; g <= f + 1 && !emparejado; g++) {
            const auto it = bordes_b.find(g);
            if (it == bordes_b.end())
                continue;
            auto r = it->second.begin();
            if (por_celdas)
                r = std::lower_bound(it->second.begin(), it->second.end(),
                                     Pt{A.p[q].x, A.p[q].y - 2.0 * DEFMATH_TOLERANCIA}, por_y);
            for (; r != it->second.end(); ++r) {
                if (por_celdas && r->y > A.p[q].y + 2.0 * DEFMATH_TOLERANCIA)
                    break;
                if (pcp_iguales(A.p[q], *r)) {
                    emparejado = CIERTO;
                    break;
                }
            }
        }
        if (emparejado)
            continue;
        uint32_t vertice, lado_b;
        Pt pie;
        double dv;
        double d;
        if (normales && indice_b)
            d = indice_b->distancia(A.p[q], &vertice, &lado_b, &pie, &dv);
        else
            d = s_distancia(B.p, A.p[q], &vertice, &lado_b, &pie, &dv);
        // After a few reads of all of B, its index pays.
        if (normales && !indice_b && ++lecturas >= 16) {
            indice_b = std::make_unique<IndiceDistancia>(B.p);
            if (!indice_b->valido())
                indice_b.reset();
        }
        if (d >= DISTANCIA_FRONTERA || lado_b == UINT32_MAX) {
            A.t[q] = POLIG_FUERA;
            continue;
        }
        const size_t nb = B.p.size();
        if (pcp_iguales(pie, B.p[lado_b]) || pcp_iguales(pie, B.p[pcp_sig(lado_b, nb)]) ||
            dv <= d + DEFMATH_TOLERANCIA) {
            if (!s_es_borde(B.t[vertice]))
                anyade(B.p[vertice]);
            B.t[vertice] = POLIG_FRONTERA;
            A.p[q] = B.p[vertice];
            continue;
        }
        const uint32_t pos = lado_b + 1;
        s_inserta(B, pos, A.p[q], POLIG_CORTE);
        indice_b.reset();   // B's vertices moved
        lecturas = 0;
        anyade(A.p[q]);
        if (s_busca(A, q) < 0) {
            if (lado == 0)
                s_anyade_par(T, q, pos);
            else
                s_anyade_par(T, pos, q);
        }
    }
}

// ---------------------------------------------------------------------------
// Relation

namespace {

// The vertices of a copy in x order, to find a point among them quickly.
class IndicePuntos {
public:
    explicit IndicePuntos(const std::vector<Pt> &v) : v_(v), orden_(v.size())
    {
        for (uint32_t k = 0; k < v.size(); k++)
            orden_[k] = k;
        std::sort(orden_.begin(), orden_.end(), [&](uint32_t a, uint32_t b) { return v[a].x < v[b].x; });
    }
    // The lowest index of a vertex equal to q, or UINT32_MAX.
    uint32_t primero(const Pt &q) const
    {
        auto it = std::lower_bound(orden_.begin(), orden_.end(), q.x - 2.0 * DEFMATH_TOLERANCIA,
                                   [&](uint32_t k, double x) { return v_[k].x < x; });
        uint32_t mejor = UINT32_MAX;
        for (; it != orden_.end() && v_[*it].x <= q.x + 2.0 * DEFMATH_TOLERANCIA; ++it)
            if (*it < mejor && pcp_iguales(v_[*it], q))
                mejor = *it;
        return mejor;
    }

private:
    const std::vector<Pt> &v_;
    std::vector<uint32_t> orden_;
};

}   // namespace

// The segment from p to q runs along an edge of v at the first vertex equal
// to p (after the run of its copies): polig_diagonal_en_borde says FALSO
// for it without looking further.
static BOOL s_es_lado_en(const std::vector<Pt> &v, uint32_t f, const Pt &p, const Pt &q)
{
    const size_t n = v.size();
    size_t pasos = 0;
    while (pasos++ < n && pcp_iguales(v[pcp_sig(f, n)], p))
        f = pcp_sig(f, n);
    return (BOOL)(pcp_iguales(v[pcp_sig(f, n)], q) || pcp_iguales(v[pcp_ant(f, n)], q));
}

// Some edge of A (neither end outside, distinct ends) runs through B: its
// midpoint inside B, or on B's boundary as a diagonal that splits B.
static BOOL s_lado_atraviesa(const Copia &A, const Copia &B, const array_t *b_array)
{
    const size_t n = A.p.size();
    const IndicePuntos indice(B.p);
    const pcp_localizador_t loc(B.p);
    for (uint32_t k = 0; k < n && n > 1; k++) {
        const uint32_t s = pcp_sig(k, n);
        if (A.t[k] == POLIG_FUERA || A.t[s] == POLIG_FUERA || pcp_iguales(A.p[k], A.p[s]))
            continue;
        const double xm = (A.p[k].x + A.p[s].x) / 2.0, ym = (A.p[k].y + A.p[s].y) / 2.0;
        const int sit = loc.situacion(xm, ym);
        if (sit == LC_PUNTO_DENTRO)
            return CIERTO;
        if (sit != LC_PUNTO_FRONTERA)
            continue;
        // The diagonal test needs both ends among B's vertices.
        const uint32_t f = indice.primero(A.p[k]);
        if (f == UINT32_MAX || indice.primero(A.p[s]) == UINT32_MAX)
            continue;
        if (!s_es_lado_en(B.p, f, A.p[k], A.p[s]) &&
            polig_diagonal_en_borde(b_array, A.p[k].x, A.p[k].y, A.p[s].x, A.p[s].y))
            return CIERTO;
    }
    return FALSO;
}

// Some edge of A (neither end outside, distinct ends) has its midpoint outside B.
static BOOL s_lado_fuera(const Copia &A, const Copia &B)
{
    const size_t n = A.p.size();
    const pcp_localizador_t loc(B.p);
    for (uint32_t k = 0; k < n && n > 1; k++) {
        const uint32_t s = pcp_sig(k, n);
        if (A.t[k] == POLIG_FUERA || A.t[s] == POLIG_FUERA || pcp_iguales(A.p[k], A.p[s]))
            continue;
        const double xm = (A.p[k].x + A.p[s].x) / 2.0, ym = (A.p[k].y + A.p[s].y) / 2.0;
        if (loc.situacion(xm, ym) == PUNTO_EXTERIOR)
            return CIERTO;
    }
    return FALSO;
}

static int s_relacion(const Tablas &T, const array_t *obj_array, const array_t *int_array)
{
    BOOL todo_borde[2], sin_i[2], sin_p[2], todo_p[2];
    for (int lado = 0; lado < 2; lado++) {
        const std::vector<char> &t = T.l[lado].t;
        // Inserted points lie on both outlines: they count as boundary.
        todo_borde[lado] = (BOOL)std::all_of(t.begin(), t.end(), s_es_borde);
        sin_i[lado] = (BOOL)(std::find(t.begin(), t.end(), POLIG_DENTRO) == t.end());
        sin_p[lado] = (BOOL)(std::find(t.begin(), t.end(), POLIG_FUERA) == t.end());
        todo_p[lado] = (BOOL)std::all_of(t.begin(), t.end(), [](char c) { return c == POLIG_FUERA; });
    }
    const Copia &O = T.l[0], &I = T.l[1];
    if (todo_borde[0] && todo_borde[1])
        return POLIG_IGUALES;
    BOOL obj_atraviesa = FALSO, int_atraviesa = FALSO;
    if (sin_i[0] && !todo_p[0])
        obj_atraviesa = s_lado_atraviesa(O, I, int_array);
    if (sin_i[1] && !todo_p[1] && !obj_atraviesa)
        int_atraviesa = s_lado_atraviesa(I, O, obj_array);
    if ((todo_p[0] && todo_p[1]) ||
        (sin_i[1] && !todo_p[1] && !int_atraviesa && sin_i[0] && !todo_p[0] && !obj_atraviesa))
        return POLIG_SEPARADOS;
    if (sin_p[0] && sin_i[1] && !s_lado_fuera(O, I))
        return POLIG_OBJ_DENTRO;
    if (!(sin_p[1] && sin_i[0]))
        return POLIG_SE_CORTAN;
    return s_lado_fuera(I, O) ? POLIG_SE_CORTAN : POLIG_INT_DENTRO;
}

// ---------------------------------------------------------------------------
// Cut tables

static char s_codigo(int situacion)
{
    switch (situacion) {
    case LC_PUNTO_DENTRO:
        return POLIG_DENTRO;
    case PUNTO_EXTERIOR:
        return POLIG_FUERA;
    case LC_PUNTO_FRONTERA:
        return POLIG_FRONTERA;
    default:
        ERROR_INTERNO();
        return POLIG_FUERA;
    }
}

// Codes every vertex of copy A by its place in polygon B.
static void s_situa(Copia &A, const std::vector<Pt> &B)
{
    const size_t num_otro = B.size();
    ASERTO(num_otro >= 3);
    A.t.assign(A.p.size(), POLIG_FUERA);
    if (num_otro < 3)
        return;
    const pcp_localizador_t loc(B);
    for (size_t k = 0; k < A.p.size(); k++)
        A.t[k] = s_codigo(loc.situacion(A.p[k].x, A.p[k].y));
}

static BOOL s_extensiones_se_tocan(const array_t *obj, const array_t *inter, BOOL estricto)
{
    double ox0, oy0, ox1, oy1, ix0, iy0, ix1, iy1;
    polig_limites(obj, &ox0, &oy0, &ox1, &oy1);
    polig_limites(inter, &ix0, &iy0, &ix1, &iy1);
    if (estricto)
        return (BOOL)(ox1 - ix0 > DEFMATH_TOLERANCIA && ox0 - ix1 < -DEFMATH_TOLERANCIA &&
                      oy1 - iy0 > DEFMATH_TOLERANCIA && oy0 - iy1 < -DEFMATH_TOLERANCIA);
    const double t = DEFMATH_TOLERANCIA;
    return (BOOL)(ox1 + t >= ix0 - t && ix1 + t >= ox0 - t && oy1 + t >= iy0 - t && iy1 + t >= oy0 - t);
}

static array_t *s_array_codigos(const std::vector<char> &t)
{
    array_t *a = arr_Crear(0, elem_CHAR, 0);
    for (char c : t)
        arr_AnyadirChar(a, c);
    return a;
}

static array_t *s_array_indices(const std::vector<uint32_t> &c)
{
    array_t *a = arr_Crear(0, elem_U_LONG, 0);
    for (uint32_t e : c)
        arr_AnyadirULong(a, e);
    return a;
}

// The edge cutting done, for either form of the tables.
struct polig_cortes_previo_t {
    BOOL apartados = CIERTO;   // an input is missing or empty, or the extents do not meet
    Tablas T;
};

// Steps 1 to 3: the extents, the vertices located, the edges cut.
static void s_prepara(polig_cortes_previo_t *pr, const array_t *obj, const array_t *inter, BOOL estricto)
{
    ASERTO_PUNTERO(obj);
    ASERTO_PUNTERO(inter);
    if (obj == NULL || inter == NULL || arr_GetNumElementos(obj) == 0 ||
        arr_GetNumElementos(inter) == 0)
        return;

    if (!s_extensiones_se_tocan(obj, inter, estricto))
        return;

    pr->apartados = FALSO;
    Tablas &T = pr->T;
    const char *enprueba = std::getenv("ENPRUEBA");
    T.enprueba = (BOOL)(enprueba != NULL && enprueba[0] != '\0');
    T.l[0].p = pcp_carga(obj);
    T.l[1].p = pcp_carga(inter);
    for (Copia &c : T.l) {
        c.e.resize(c.p.size());
        for (uint32_t k = 0; k < c.e.size(); k++)
            c.e[k] = k;
    }
    for (int lado = 0; lado < 2; lado++)
        T.giro[lado] = pcp_area(T.l[lado].p) < 0.0 ? -1 : 1;
    s_situa(T.l[1], T.l[0].p);
    s_situa(T.l[0], T.l[1].p);

    s_corta_lados(T);
}

static BOOL s_salidas_vacias(array_t **punto_obj, array_t **punto_int, array_t **tipo_obj,
                             array_t **tipo_int, array_t **corte_obj, array_t **corte_int)
{
    ASERTO(punto_obj != NULL);
    ASERTO(punto_int != NULL);
    ASERTO(tipo_obj != NULL);
    ASERTO(tipo_int != NULL);
    ASERTO(corte_obj != NULL);
    ASERTO(corte_int != NULL);
    if (punto_obj == NULL || punto_int == NULL || tipo_obj == NULL || tipo_int == NULL ||
        corte_obj == NULL || corte_int == NULL)
        return FALSO;
    ASERTO(*punto_obj == NULL);
    ASERTO(*punto_int == NULL);
    ASERTO(*tipo_obj == NULL);
    ASERTO(*tipo_int == NULL);
    ASERTO(*corte_obj == NULL);
    ASERTO(*corte_int == NULL);
    // Outputs that are not empty are left alone: overwriting them would lose
    // the caller's arrays.
    return (BOOL)(*punto_obj == NULL && *punto_int == NULL && *tipo_obj == NULL && *tipo_int == NULL &&
                  *corte_obj == NULL && *corte_int == NULL);
}

// Steps 4 to 7 on the cut copies T (changed), and the outputs.
static int s_termina(Tablas &T, const array_t *obj, const array_t *inter, array_t **punto_obj,
                     array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                     array_t **corte_obj, array_t **corte_int, BOOL reubica_toques)
{
    (void)obj;
    (void)inter;
    T.reubica_toques = reubica_toques;
    s_limpia_picos(T);
    for (int lado = 0; lado < 2; lado++)
        s_marca_saltos(T.l[lado], T.l[1 - lado]);
    for (int lado = 0; lado < 2; lado++)
        s_empareja_bordes(T, lado);
    s_limpia_agujas(T);
    s_comprueba_tablas(T);

    *punto_obj = pcp_crea(T.l[0].p);
    *punto_int = pcp_crea(T.l[1].p);
    *tipo_obj = s_array_codigos(T.l[0].t);
    *tipo_int = s_array_codigos(T.l[1].t);
    // After an ignored table check the tables are cut to their common
    // length, so that callers never read one past the other.
    ASERTO_TEXTO(T.l[0].c.size() == T.l[1].c.size(),
                 "arr_GetNumElementos(*corte_obj) == arr_GetNumElementos(*corte_int)");
    const size_t num = std::min(T.l[0].c.size(), T.l[1].c.size());
    T.l[0].c.resize(num);
    T.l[1].c.resize(num);
    *corte_obj = s_array_indices(T.l[0].c);
    *corte_int = s_array_indices(T.l[1].c);
    const array_t *tipo1 = *tipo_obj, *tipo2 = *tipo_int;
    const uint32_t num1 = arr_GetNumElementos(*punto_obj), num2 = arr_GetNumElementos(*punto_int);
    ASERTO(tipo1);
    ASERTO(num1 == arr_GetNumElementos(tipo1));
    ASERTO(arr_GetNumElementos(tipo2) == num2);
    return s_relacion(T, *punto_obj, *punto_int);
}

static int s_polig_cortes(const array_t *obj, const array_t *inter, array_t **punto_obj,
                          array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                          array_t **corte_obj, array_t **corte_int, BOOL estricto,
                          BOOL reubica_toques)
{
    if (!s_salidas_vacias(punto_obj, punto_int, tipo_obj, tipo_int, corte_obj, corte_int))
        return POLIG_SEPARADOS;
    polig_cortes_previo_t pr;
    s_prepara(&pr, obj, inter, estricto);
    if (pr.apartados)
        return POLIG_SEPARADOS;
    return s_termina(pr.T, obj, inter, punto_obj, punto_int, tipo_obj, tipo_int, corte_obj, corte_int,
                     reubica_toques);
}

int polig_cortes(const array_t *obj, const array_t *inter, array_t **punto_obj,
                 array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                 array_t **corte_obj, array_t **corte_int, BOOL estricto)
{
    return s_polig_cortes(obj, inter, punto_obj, punto_int, tipo_obj, tipo_int, corte_obj,
                          corte_int, estricto, FALSO);
}

int polig_cortes_reubica_toques(const array_t *obj, const array_t *inter, array_t **punto_obj,
                                array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                                array_t **corte_obj, array_t **corte_int, BOOL estricto)
{
    return s_polig_cortes(obj, inter, punto_obj, punto_int, tipo_obj, tipo_int, corte_obj,
                          corte_int, estricto, CIERTO);
}

polig_cortes_previo_t *polig_cortes_prepara(const array_t *obj, const array_t *inter, BOOL estricto)
{
    polig_cortes_previo_t *pr = new polig_cortes_previo_t;
    s_prepara(pr, obj, inter, estricto);
    return pr;
}

int polig_cortes_de(const polig_cortes_previo_t *pr, const array_t *obj, const array_t *inter,
                    BOOL reubica_toques, array_t **punto_obj, array_t **punto_int, array_t **tipo_obj,
                    array_t **tipo_int, array_t **corte_obj, array_t **corte_int)
{
    ASERTO_PUNTERO(pr);
    if (pr == NULL || !s_salidas_vacias(punto_obj, punto_int, tipo_obj, tipo_int, corte_obj, corte_int))
        return POLIG_SEPARADOS;
    if (pr->apartados)
        return POLIG_SEPARADOS;
    Tablas T = pr->T;
    return s_termina(T, obj, inter, punto_obj, punto_int, tipo_obj, tipo_int, corte_obj, corte_int,
                     reubica_toques);
}

void polig_cortes_libera_previo(polig_cortes_previo_t **pr)
{
    if (pr != NULL) {
        delete *pr;
        *pr = NULL;
    }
}

// ---------------------------------------------------------------------------
// Snapping

static void s_libera(array_t **a)
{
    for (int k = 0; k < 6; k++)
        if (a[k] != NULL) {
            arr_Destruir(a[k]);
            a[k] = NULL;
        }
}

static int s_cortes(const array_t *obj, const array_t *inter, array_t **a)
{
    return polig_cortes(obj, inter, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], CIERTO);
}

BOOL polig_ajusta_puntos_de_corte(const array_t *obj, array_t *inter)
{
    ASERTO_PUNTERO(obj);
    ASERTO_PUNTERO(inter);
    if (obj == NULL || inter == NULL)
        return FALSO;
    array_t *t[6] = {NULL, NULL, NULL, NULL, NULL, NULL};
    int rel = s_cortes(obj, inter, t);
    if (rel == POLIG_INT_DENTRO || rel == POLIG_IGUALES) {
        s_libera(t);
        return CIERTO;
    }
    BOOL resultado = FALSO;
    if (t[1] != NULL && t[3] != NULL && t[0] != NULL) {
        const uint32_t num_int = arr_GetNumElementos(t[1]);
        uint32_t fuera = 0, unico = 0;
        for (uint32_t k = 0; k < num_int && k < arr_GetNumElementos(t[3]); k++)
            if (arr_GetChar(t[3], k) == POLIG_FUERA) {
                fuera++;
                unico = k;
            }
        if (fuera == 1) {
            double x, y;
            arr_GetPunto2D(t[1], unico, &x, &y);
            double dmin = HUGE_VAL, xo = 0.0, yo = 0.0;
            for (uint32_t k = 0; k < arr_GetNumElementos(t[0]); k++) {
                double xk, yk;
                arr_GetPunto2D(t[0], k, &xk, &yk);
                const double d = mt_distancia(x, y, xk, yk);
                if (d < dmin) {
                    dmin = d;
                    xo = xk;
                    yo = yk;
                }
            }
            if (dmin < AREA_MINIMA) {
                uint32_t pos_en_poligonos_z = UINT32_MAX;
                for (uint32_t k = 0; k < arr_GetNumElementos(inter) && pos_en_poligonos_z == UINT32_MAX; k++) {
                    double xk, yk;
                    arr_GetPunto2D(inter, k, &xk, &yk);
                    if (SON_IGUALES(xk, x) && SON_IGUALES(yk, y))
                        pos_en_poligonos_z = k;
                }
                ASERTO_TEXTO(pos_en_poligonos_z != UINT32_MAX, "pos_en_poligonos_z != ULONG_MAX");
                if (pos_en_poligonos_z != UINT32_MAX) {
                    double xv, yv;
                    arr_GetPunto2D(inter, pos_en_poligonos_z, &xv, &yv);
                    arr_SetPunto2D(inter, pos_en_poligonos_z, xo, yo);
                    s_libera(t);
                    rel = s_cortes(obj, inter, t);
                    if (rel == POLIG_INT_DENTRO || rel == POLIG_IGUALES)
                        resultado = CIERTO;
                    else
                        arr_SetPunto2D(inter, pos_en_poligonos_z, xv, yv);
                }
            }
        }
    }
    s_libera(t);
    return resultado;
}
