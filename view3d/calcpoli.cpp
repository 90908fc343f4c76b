// calcpoli.cpp - the slab boolean of two regions and the hiding of one pair
// of projected surfaces.
#include "calcpoli.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "defmath.h"
#include "veassert.h"

#define MODULO_FUENTE "calcpoli (VISTA3D)"

namespace {

struct Lado {
    double xl, yl, xr, yr;
    int origen;   // 0 the first region, 1 the second
    double pendiente;
    double ymin, ymax;
    Lado(double xl_, double yl_, double xr_, double yr_, int origen_)
        : xl(xl_), yl(yl_), xr(xr_), yr(yr_), origen(origen_), pendiente((yr_ - yl_) / (xr_ - xl_)),
          ymin(std::min(yl_, yr_)), ymax(std::max(yl_, yr_))
    {
    }
    double y_en(double x) const
    {
        if (x == xl) return yl;
        if (x == xr) return yr;
        return yl + pendiente * (x - xl);
    }
};

struct Tramo {   // one directed piece of the result's boundary
    cpl_punto_t a, b;
    bool usado;
};

struct Banda {   // a stretch of one slab inside the result
    double ya_min, ya_max, yb_min, yb_max;
};

bool dentro_de(char op, bool en_a, bool en_b)
{
    switch (op) {
    case CPL_RESTA: return en_a && !en_b;
    case CPL_INTERSECA: return en_a && en_b;
    default: return en_a || en_b;
    }
}

void anyade_lados(const std::vector<cpl_anillo_t> &anillos, int origen, std::vector<Lado> *lados,
                  std::vector<double> *xs, double *escala)
{
    for (const cpl_anillo_t &r : anillos) {
        const size_t n = r.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; i++) {
            const cpl_punto_t &p = r[i], &q = r[(i + 1) % n];
            xs->push_back(p.x);
            *escala = std::max({*escala, std::fabs(p.x), std::fabs(p.y)});
            if (p.x == q.x) continue;   // vertical: read off the slabs
            if (p.x < q.x)
                lados->emplace_back(p.x, p.y, q.x, q.y, origen);
            else
                lados->emplace_back(q.x, q.y, p.x, p.y, origen);
        }
    }
}

// Where two edges cross strictly inside their common x range.  The edges
// come sorted by their left ends, so the sweep stops at the first edge that
// starts at or beyond this one's right end: the pairs it skips share no x
// range and cannot cross.
void anyade_cruces(const std::vector<Lado> &lados, std::vector<double> *xs)
{
    const size_t n = lados.size();
    for (size_t i = 0; i < n; i++) {
        const Lado &e = lados[i];
        for (size_t j = i + 1; j < n && lados[j].xl < e.xr; j++) {
            const Lado &f = lados[j];
            if (f.ymin > e.ymax || f.ymax < e.ymin) continue;   // apart in height
            const double x0 = std::max(e.xl, f.xl), x1 = std::min(e.xr, f.xr);
            if (!(x0 < x1)) continue;
            const double d0 = e.y_en(x0) - f.y_en(x0), d1 = e.y_en(x1) - f.y_en(x1);
            if (!((d0 < 0.0 && d1 > 0.0) || (d0 > 0.0 && d1 < 0.0))) continue;
            const double x = x0 + (x1 - x0) * d0 / (d0 - d1);
            if (x > x0 && x < x1) xs->push_back(x);
        }
    }
}

// The vertical steps at x between the result's bands just left (izda, at
// their right ends) and just right (dcha, at their left ends).
void pasos_verticales(double x, const std::vector<std::pair<double, double>> &izda,
                      const std::vector<std::pair<double, double>> &dcha, std::vector<Tramo> *tramos,
                      std::vector<double> &ys)
{
    if (izda.empty() && dcha.empty()) return;
    ys.clear();
    for (const auto &t : izda) { ys.push_back(t.first); ys.push_back(t.second); }
    for (const auto &t : dcha) { ys.push_back(t.first); ys.push_back(t.second); }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // By the ends, never by a midpoint: two neighbouring doubles have none.
    auto cubre = [](const std::vector<std::pair<double, double>> &v, double y0, double y1) {
        for (const auto &t : v)
            if (t.first <= y0 && y1 <= t.second) return true;
        return false;
    };
    for (size_t k = 0; k + 1 < ys.size(); k++) {
        const bool l = cubre(izda, ys[k], ys[k + 1]), r = cubre(dcha, ys[k], ys[k + 1]);
        if (l == r) continue;
        if (l)
            tramos->push_back({{x, ys[k]}, {x, ys[k + 1]}, false});
        else
            tramos->push_back({{x, ys[k + 1]}, {x, ys[k]}, false});
    }
}


// Removes points repeated within tol and points on the straight run (or on
// a needle) between their neighbours.  The ring is walked as a linked list,
// in the order and with the restarts of a walk over the shrinking ring, so
// that removing one point costs nothing: the slab boundary brings a point
// at every slab end, most of them on straight runs.
void limpia(cpl_anillo_t &r, double tol)
{
    const size_t total = r.size();
    if (total < 3) {
        r.clear();
        return;
    }
    thread_local std::vector<size_t> ant, sig;
    ant.resize(total);
    sig.resize(total);
    for (size_t i = 0; i < total; i++) {
        ant[i] = (i + total - 1) % total;
        sig[i] = (i + 1) % total;
    }
    size_t cabeza = 0, n = total;
    bool cambio = true;
    while (cambio && n >= 3) {
        cambio = false;
        size_t nodo = cabeza, pos = 0;
        while (pos < n && n >= 3) {
            const cpl_punto_t &p = r[ant[nodo]], &q = r[nodo], &s = r[sig[nodo]];
            const double ux = s.x - p.x, uy = s.y - p.y;
            const double lu = std::sqrt(ux * ux + uy * uy);
            const bool repetido = std::fabs(q.x - p.x) <= tol && std::fabs(q.y - p.y) <= tol;
            const double wx = q.x - p.x, wy = q.y - p.y;
            const double dist = lu > 0.0 ? std::fabs(ux * wy - uy * wx) / lu : std::sqrt(wx * wx + wy * wy);
            if (repetido || dist <= tol) {
                const size_t siguiente = sig[nodo];
                sig[ant[nodo]] = siguiente;
                ant[siguiente] = ant[nodo];
                n--;
                cambio = true;
                if (pos == 0) {   // the walk goes on at the second point
                    cabeza = siguiente;
                    nodo = sig[cabeza];
                    pos = 1;
                } else {
                    nodo = siguiente;
                }
            } else {
                nodo = sig[nodo];
                pos++;
            }
        }
    }
    if (n < 3) {
        r.clear();
        return;
    }
    if (n == total) return;   // nothing removed: the ring is as it came
    cpl_anillo_t limpio;
    limpio.reserve(n);
    size_t nodo = cabeza;
    for (size_t k = 0; k < n; k++, nodo = sig[nodo]) limpio.push_back(r[nodo]);
    r.swap(limpio);
}

bool punto_en(const cpl_anillo_t &r, double x, double y)
{
    bool dentro = false;
    const size_t n = r.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const cpl_punto_t &a = r[i], &b = r[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) dentro = !dentro;
    }
    return dentro;
}

}   // namespace

double cpl_area(const cpl_anillo_t &r)
{
    double s = 0.0;
    const size_t n = r.size();
    if (n < 3) return 0.0;
    for (size_t i = 0; i < n; i++) {
        const cpl_punto_t &p = r[i], &q = r[(i + 1) % n];
        s += p.x * q.y - q.x * p.y;
    }
    return 0.5 * s;
}

BOOL cpl_es_convexo(const cpl_anillo_t &r)
{
    const size_t n = r.size();
    if (n < 3) return FALSO;
    // Every turn to the left (straight within rounding), and the edges'
    // x direction changes twice round the ring: convex and once round.
    int previo = 0;
    for (size_t i = n; i-- > 0 && previo == 0;) {
        const double dx = r[(i + 1) % n].x - r[i].x;
        previo = dx > 0.0 ? 1 : dx < 0.0 ? -1 : 0;
    }
    int cambios = 0;
    for (size_t i = 0; i < n; i++) {
        const cpl_punto_t &a = r[(i + n - 1) % n], &b = r[i], &c = r[(i + 1) % n];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double giro = ux * vy - uy * vx;
        if (!std::isfinite(giro) || (giro < 0.0 && giro * giro > 1e-18 * (ux * ux + uy * uy) * (vx * vx + vy * vy)))
            return FALSO;
        const int signo = vx > 0.0 ? 1 : vx < 0.0 ? -1 : 0;
        if (signo != 0 && signo != previo) {
            cambios++;
            previo = signo;
        }
    }
    return cambios <= 2 && cpl_area(r) > 0.0 ? CIERTO : FALSO;
}

namespace {

// The part of a ring on the left of the line a->b (on the line included).
void recorta_por_lado(const cpl_anillo_t &r, const cpl_punto_t &a, const cpl_punto_t &b, cpl_anillo_t *fuera)
{
    fuera->clear();
    const size_t n = r.size();
    if (n == 0) return;
    const double ex = b.x - a.x, ey = b.y - a.y;
    auto lado = [&](const cpl_punto_t &p) { return ex * (p.y - a.y) - ey * (p.x - a.x); };
    cpl_punto_t p = r[n - 1];
    double dp = lado(p);
    for (const cpl_punto_t &q : r) {
        const double dq = lado(q);
        if ((dp > 0.0 && dq < 0.0) || (dp < 0.0 && dq > 0.0)) {
            const double t = dp / (dp - dq);
            cpl_punto_t c = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            // On a side along an axis the cut lies on it exactly, as the
            // sweep puts it: pieces either side of a strip line then only touch.
            if (ex == 0.0) c.x = a.x;
            if (ey == 0.0) c.y = a.y;
            fuera->push_back(c);
        }
        if (dq >= 0.0) fuera->push_back(q);
        p = q;
        dp = dq;
    }
}

// The centroid of a ring of non-zero area.
cpl_punto_t centroide(const cpl_anillo_t &r)
{
    double sx = 0.0, sy = 0.0, s = 0.0;
    const size_t n = r.size();
    const cpl_punto_t o = r[0];   // about the first point, for rounding
    for (size_t i = 0; i < n; i++) {
        const double ax = r[i].x - o.x, ay = r[i].y - o.y;
        const double bx = r[(i + 1) % n].x - o.x, by = r[(i + 1) % n].y - o.y;
        const double c = ax * by - bx * ay;
        s += c;
        sx += (ax + bx) * c;
        sy += (ay + by) * c;
    }
    if (s == 0.0) return o;
    return {o.x + sx / (3.0 * s), o.y + sy / (3.0 * s)};
}

// When both regions are one convex ring, their common part by clipping
// (true, *comun empty when they share no area); false otherwise.
// ca and cb tell whether each is one convex ring, when known (-1 not).
bool una_convexa(const std::vector<cpl_anillo_t> &r, int sabido)
{
    return sabido >= 0 ? sabido != 0 : r.size() == 1 && cpl_es_convexo(r[0]);
}

void interseca_convexos_en(const cpl_anillo_t &a, const cpl_anillo_t &b, cpl_anillo_t *res);

bool comun_convexo(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b, cpl_anillo_t *comun,
                   int ca = -1, int cb = -1)
{
    if (!una_convexa(a, ca) || !una_convexa(b, cb)) return false;
    interseca_convexos_en(a[0], b[0], comun);
    return true;
}

}   // namespace

// A ring without holes and a convex ring: what the first has inside the
// second is a set of pieces without holes, whose areas add up to the area
// of the ring clipped by the convex one edge by edge (the clipped ring may
// run back along itself where the first is not convex, which adds nothing).
// When that area is at most AREA_MINIMA no piece can be larger: nothing
// is shared, as the sweep would find.
static bool sin_parte_comun(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b, int ca = -1,
                            int cb = -1)
{
    const std::vector<cpl_anillo_t> *simple = nullptr, *convexo = nullptr;
    if (a.size() == 1 && b.size() == 1) {
        if (una_convexa(b, cb))
            simple = &a, convexo = &b;
        else if (una_convexa(a, ca))
            simple = &b, convexo = &a;
    }
    if (simple == nullptr || !(cpl_area((*simple)[0]) > 0.0)) return false;
    thread_local cpl_anillo_t actual, siguiente;
    actual = (*simple)[0];
    const cpl_anillo_t &c = (*convexo)[0];
    for (size_t k = 0; k < c.size() && !actual.empty(); k++) {
        recorta_por_lado(actual, c[k], c[(k + 1) % c.size()], &siguiente);
        actual.swap(siguiente);
    }
    return !(cpl_area(actual) > AREA_MINIMA);
}

// The clipping works in rings kept per thread (most clips are of a few
// points, and the allocator would take most of their time); the result is
// copied out once, at its size.
cpl_anillo_t cpl_recorta_por_convexo(const cpl_anillo_t &anillo, const cpl_anillo_t &convexo)
{
    thread_local cpl_anillo_t actual, siguiente;
    actual.assign(anillo.begin(), anillo.end());
    for (size_t k = 0; k < convexo.size() && !actual.empty(); k++) {
        recorta_por_lado(actual, convexo[k], convexo[(k + 1) % convexo.size()], &siguiente);
        actual.swap(siguiente);
    }
    return cpl_anillo_t(actual.begin(), actual.end());
}

namespace {

// cpl_interseca_convexos into *res, whose storage is reused.
void interseca_convexos_en(const cpl_anillo_t &a, const cpl_anillo_t &b, cpl_anillo_t *res)
{
    thread_local cpl_anillo_t actual, siguiente;
    actual.assign(a.begin(), a.end());
    const size_t m = b.size();
    for (size_t k = 0; k < m && !actual.empty(); k++) {
        recorta_por_lado(actual, b[k], b[(k + 1) % m], &siguiente);
        actual.swap(siguiente);
    }
    double escala = 1.0;
    for (const cpl_anillo_t *r : {&a, &b})
        for (const cpl_punto_t &p : *r) escala = std::max({escala, std::fabs(p.x), std::fabs(p.y)});
    limpia(actual, 1e-9 * escala);
    if (!(cpl_area(actual) > AREA_MINIMA))
        res->clear();
    else
        res->assign(actual.begin(), actual.end());
}

}   // namespace

cpl_anillo_t cpl_interseca_convexos(const cpl_anillo_t &a, const cpl_anillo_t &b)
{
    cpl_anillo_t r;
    interseca_convexos_en(a, b, &r);
    return r;
}

namespace {

// What the slab sweep alone tells of a result: its area and its widest
// trapezoid (area and centre).
struct Barrido {
    double area = 0.0, mejor_area = 0.0;
    cpl_punto_t mejor_punto = {0.0, 0.0};
};

// A stretch of the result's boundary between two corners, material on its
// left.  A boundary edge that runs on along the same input edge from slab
// to slab stays one piece: only corners (vertices, crossings, the ends of
// vertical steps) start a new one.
struct Pieza {
    cpl_punto_t a, b;
    int sig;   // the piece that follows at b; -1 while open
};

// A boundary edge of the result inside one slab.
struct Borde {
    double ya, yb;   // at the slab's left and right ends
    int lado;        // the input edge it lies on (the first of its group)
    bool abajo;      // material above it: it runs left to right
    bool recto;      // both ends on the input edge (not moved to keep the order)
    int pieza;
};

// One end of a piece on a slab line, while the line is linked.
struct Extremo {
    double y;
    int tipo;   // EXT_*
    int ref;    // a Borde of the slab on the left or right, or a step's piece
};
enum { EXT_ANT_ABAJO, EXT_ANT_ARRIBA, EXT_ABAJO, EXT_ARRIBA, EXT_PASO_SALE, EXT_PASO_LLEGA };

bool extremo_llega(int tipo) { return tipo == EXT_ANT_ABAJO || tipo == EXT_ARRIBA || tipo == EXT_PASO_LLEGA; }

// One result the sweep builds: its operation, its boundary (when wanted)
// and its figures.  The sweep keeps the boundary edges and bands of every
// slab (slab k from ini_bordes[k] and ini_bandas[k], with its slab lines
// xs); the pieces are linked from them only when the result is assembled,
// so that a result that is swept but not wanted costs no linking.
struct Salida {
    char op;
    bool con_tramos;
    bool enlazada;   // piezas hold the linked boundary
    std::vector<Pieza> piezas;
    std::vector<Borde> bordes;
    std::vector<Banda> bandas;
    std::vector<uint32_t> ini_bordes, ini_bandas;
    std::vector<double> xs;
    bool tabla[4];   // inside the result, by (inside a) + 2 (inside b)
    Barrido barrido;
};

#define CPL_RESTA_INVERSA 'r'   // b minus a, inside the sweep

bool dentro_de_op(char op, bool en_a, bool en_b) { return op == CPL_RESTA_INVERSA ? en_b && !en_a : dentro_de(op, en_a, en_b); }

// Links the result's boundary at the slab line x, between the boundary
// edges of the slab on its left (ending at x, slab from x_ant) and of the
// slab on its right (starting at x, slab to x_sig), with the vertical steps
// where the two slabs' bands differ.  Every piece that meets the line ends
// or starts at one of these points, so each point is settled here once: a
// boundary edge that goes on along its input edge keeps its piece; anywhere
// else a corner joins the piece that arrives to the one that leaves, by the
// sharpest left turn where more than one way goes on (which keeps to the
// material on its left, so that rings touching at a point stay apart).
void enlaza(Salida &s, std::span<const Borde> ant, std::span<Borde> cur, std::span<const Banda> anteriores,
            std::span<const Banda> bandas, double x, double x_ant, double x_sig, std::vector<Tramo> &pasos,
            std::vector<double> &ys, std::vector<Extremo> &ext)
{
    // A piece goes on through the line only along one input edge, with every
    // point it passes on that edge: it stays straight.
    auto sigue = [](const Borde &p, const Borde &q) { return p.lado == q.lado && p.recto && q.recto; };
    if (ant.size() == cur.size()) {
        // The usual case: each boundary edge meets the next one at a point of
        // its own, running the same way (so the bands are the same on both
        // sides and there is no step).  Each point is then a corner with one
        // piece in and one out, or an edge that goes on, taken in the order
        // of the line from bottom to top as below.
        bool pares = true;
        for (size_t i = 0; i < cur.size() && pares; i++)
            pares = ant[i].abajo == cur[i].abajo && ant[i].yb == cur[i].ya && (i == 0 || ant[i - 1].yb < ant[i].yb);
        if (pares) {
            for (size_t i = 0; i < cur.size(); i++) {
                if (sigue(ant[i], cur[i])) {
                    cur[i].pieza = ant[i].pieza;
                    continue;
                }
                const cpl_punto_t p = {x, cur[i].ya};
                const int k = (int)s.piezas.size();
                s.piezas.push_back({p, p, -1});   // the far end is set where it ends
                cur[i].pieza = k;
                if (cur[i].abajo) {   // arrives along the left edge, leaves along the right one
                    s.piezas[ant[i].pieza].b = p;
                    s.piezas[ant[i].pieza].sig = k;
                } else {              // arrives along the right edge, leaves along the left one
                    s.piezas[ant[i].pieza].a = p;
                    s.piezas[k].sig = ant[i].pieza;
                }
            }
            return;
        }
    }
    pasos.clear();
    // Steps only where the bands on the two sides of the line differ.
    bool mismas = anteriores.size() == bandas.size();
    for (size_t i = 0; i < bandas.size() && mismas; i++)
        mismas = anteriores[i].yb_min == bandas[i].ya_min && anteriores[i].yb_max == bandas[i].ya_max;
    if (!mismas) {
        thread_local std::vector<std::pair<double, double>> izda, dcha;
        izda.clear();
        dcha.clear();
        for (const Banda &t : anteriores) izda.push_back({t.yb_min, t.yb_max});
        for (const Banda &t : bandas) dcha.push_back({t.ya_min, t.ya_max});
        pasos_verticales(x, izda, dcha, &pasos, ys);
    }
    // The ends on the line from bottom to top: the edges of each slab come
    // in their order, so the two lists merge; steps are sorted in.
    ext.resize(ant.size() + cur.size() + 2 * pasos.size());
    {
        size_t i = 0, j = 0, m = 0;
        while (i < ant.size() || j < cur.size()) {
            if (j == cur.size() || (i < ant.size() && ant[i].yb <= cur[j].ya)) {
                ext[m++] = {ant[i].yb, ant[i].abajo ? EXT_ANT_ABAJO : EXT_ANT_ARRIBA, (int)i};
                i++;
            } else {
                ext[m++] = {cur[j].ya, cur[j].abajo ? EXT_ABAJO : EXT_ARRIBA, (int)j};
                j++;
            }
        }
        for (const Tramo &t : pasos) {
            const int k = (int)s.piezas.size();
            s.piezas.push_back({t.a, t.b, -1});
            ext[m++] = {t.a.y, EXT_PASO_SALE, k};
            ext[m++] = {t.b.y, EXT_PASO_LLEGA, k};
        }
        if (!pasos.empty())
            std::sort(ext.begin(), ext.end(), [](const Extremo &p, const Extremo &q) {
                return p.y < q.y || (p.y == q.y && (p.tipo < q.tipo || (p.tipo == q.tipo && p.ref < q.ref)));
            });
    }
    // The direction of a piece at the line, as it runs.
    auto direccion = [&](const Extremo &e, double *dx, double *dy) {
        switch (e.tipo) {
        case EXT_ANT_ABAJO: *dx = x - x_ant, *dy = ant[e.ref].yb - ant[e.ref].ya; break;
        case EXT_ANT_ARRIBA: *dx = x_ant - x, *dy = ant[e.ref].ya - ant[e.ref].yb; break;
        case EXT_ABAJO: *dx = x_sig - x, *dy = cur[e.ref].yb - cur[e.ref].ya; break;
        case EXT_ARRIBA: *dx = x - x_sig, *dy = cur[e.ref].ya - cur[e.ref].yb; break;
        default: *dx = 0.0, *dy = s.piezas[e.ref].b.y - s.piezas[e.ref].a.y; break;
        }
    };
    // The piece of an end at p, made when its boundary edge starts here.
    auto pieza_de = [&](const Extremo &e, const cpl_punto_t &p) {
        switch (e.tipo) {
        case EXT_ANT_ABAJO: s.piezas[ant[e.ref].pieza].b = p; return ant[e.ref].pieza;
        case EXT_ANT_ARRIBA: s.piezas[ant[e.ref].pieza].a = p; return ant[e.ref].pieza;
        case EXT_ABAJO:
        case EXT_ARRIBA: {
            const int k = (int)s.piezas.size();
            s.piezas.push_back({p, p, -1});   // the far end is set where it ends
            cur[e.ref].pieza = k;
            return k;
        }
        default: return e.ref;
        }
    };
    thread_local std::vector<int> llegan, salen, llegan_p, salen_p;
    for (size_t g = 0; g < ext.size();) {
        size_t h = g + 1;
        while (h < ext.size() && ext[h].y == ext[g].y) h++;
        if (h - g == 2) {   // one piece arrives and one leaves: the usual corner
            const Extremo *l = &ext[g], *e = &ext[g + 1];
            if (!extremo_llega(l->tipo)) std::swap(l, e);
            if (extremo_llega(l->tipo) && !extremo_llega(e->tipo)) {
                if (l->tipo == EXT_ANT_ABAJO && e->tipo == EXT_ABAJO && sigue(ant[l->ref], cur[e->ref])) {
                    cur[e->ref].pieza = ant[l->ref].pieza;   // goes on along its edge
                } else if (l->tipo == EXT_ARRIBA && e->tipo == EXT_ANT_ARRIBA && sigue(ant[e->ref], cur[l->ref])) {
                    cur[l->ref].pieza = ant[e->ref].pieza;
                } else {
                    const cpl_punto_t p = {x, ext[g].y};
                    const int pl = pieza_de(*l, p);
                    s.piezas[pl].sig = pieza_de(*e, p);
                }
                g = h;
                continue;
            }
        }
        llegan.clear();
        salen.clear();
        for (size_t i = g; i < h; i++) (extremo_llega(ext[i].tipo) ? llegan : salen).push_back((int)i);
        if (llegan.size() == 1 && salen.size() == 1) {
            const Extremo &l = ext[llegan[0]], &e = ext[salen[0]];
            if (l.tipo == EXT_ANT_ABAJO && e.tipo == EXT_ABAJO && sigue(ant[l.ref], cur[e.ref])) {
                cur[e.ref].pieza = ant[l.ref].pieza;   // goes on along its edge
                g = h;
                continue;
            }
            if (l.tipo == EXT_ARRIBA && e.tipo == EXT_ANT_ARRIBA && sigue(ant[e.ref], cur[l.ref])) {
                cur[l.ref].pieza = ant[e.ref].pieza;
                g = h;
                continue;
            }
        }
        const cpl_punto_t p = {x, ext[g].y};
        llegan_p.clear();
        salen_p.clear();
        for (int i : llegan) llegan_p.push_back(pieza_de(ext[i], p));
        for (int i : salen) salen_p.push_back(pieza_de(ext[i], p));
        if (llegan.size() == 1 && salen.size() == 1) {
            s.piezas[llegan_p[0]].sig = salen_p[0];
        } else {
            for (size_t i = 0; i < llegan.size(); i++) {
                double dx, dy;
                direccion(ext[llegan[i]], &dx, &dy);
                int elegido = -1;
                double mejor = 0.0;
                for (size_t j = 0; j < salen.size(); j++) {
                    if (salen_p[j] < 0) continue;   // taken
                    double ex, ey;
                    direccion(ext[salen[j]], &ex, &ey);
                    double giro = std::atan2(dx * ey - dy * ex, dx * ex + dy * ey);
                    if (giro > M_PI - 1e-12) giro = -M_PI;   // a turn back comes last
                    if (elegido < 0 || giro > mejor) {
                        mejor = giro;
                        elegido = (int)j;
                    }
                }
                if (elegido < 0) break;   // more arrive than leave: cannot happen for a sound boundary
                s.piezas[llegan_p[i]].sig = salen_p[elegido];
                salen_p[elegido] = -1;
            }
        }
        g = h;
    }
}

// The slab sweep of two regions for one or more operations at once (the
// slabs and their edge order are the same for all); returns the scale.
// Each result's boundary is linked into pieces line by line as the sweep
// goes (enlaza).
double barre(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b, Salida *salidas, size_t n)
{
    // Kept per thread between calls: the sweep of two 300-point outlines
    // would otherwise spend a good share of its time in the allocator.
    thread_local std::vector<Lado> lados;
    thread_local std::vector<double> xs;
    lados.clear();
    xs.clear();
    double escala = 1.0;
    anyade_lados(a, 0, &lados, &xs, &escala);
    anyade_lados(b, 1, &lados, &xs, &escala);
    std::sort(lados.begin(), lados.end(), [](const Lado &p, const Lado &q) { return p.xl < q.xl; });
    anyade_cruces(lados, &xs);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    const double tol = 1e-11 * escala;

    // The edges that cross the current slab, in their order in the last
    // slab, each with its height at the slab's left end (worked out as the
    // last slab's right end: the same value).
    struct Activo {
        uint32_t lado;
        double y;
    };
    thread_local std::vector<Activo> activos;
    activos.clear();
    for (size_t o = 0; o < n; o++) {
        Salida &s = salidas[o];
        s.piezas.clear();
        s.enlazada = false;
        s.bordes.clear();
        s.bandas.clear();
        s.ini_bordes.clear();
        s.ini_bandas.clear();
        if (s.con_tramos) s.xs.assign(xs.begin(), xs.end());
        salidas[o].barrido = Barrido();
        for (int t = 0; t < 4; t++) salidas[o].tabla[t] = dentro_de_op(salidas[o].op, t & 1, t & 2);
    }
    size_t siguiente = 0;
    struct Entrada {
        double ya, yb;
        int origen;
        int lado;
        bool recto;
        double yb_calculado;   // yb before it follows the order
        double clave;          // ya + yb, the order within the slab
    };
    thread_local std::vector<Entrada> pila;
    for (size_t k = 0; k < xs.size(); k++) {
        const double xa = xs[k];
        for (size_t o = 0; o < n; o++) {
            Salida &s = salidas[o];
            if (s.con_tramos) {
                s.ini_bordes.push_back((uint32_t)s.bordes.size());
                s.ini_bandas.push_back((uint32_t)s.bandas.size());
            } else {
                s.bandas.clear();   // only the figures are wanted
            }
        }
        if (k + 1 < xs.size()) {
            const double xb = xs[k + 1];
            activos.erase(std::remove_if(activos.begin(), activos.end(),
                                         [&](const Activo &e) { return lados[e.lado].xr <= xa; }),
                          activos.end());
            for (; siguiente < lados.size() && lados[siguiente].xl <= xa; siguiente++)
                activos.push_back({(uint32_t)siguiente, lados[siguiente].yl});
            pila.resize(activos.size());
            // In the last slab's order the edges are nearly sorted: an
            // insertion sort moves only the new ones and those that crossed.
            for (size_t i = 0; i < activos.size(); i++) {
                const Lado &l = lados[activos[i].lado];
                const double yb = l.y_en(xb);
                Entrada e = {activos[i].y, yb, l.origen, (int)activos[i].lado, true, yb, activos[i].y + yb};
                size_t j = i;
                for (; j > 0 && e.clave < pila[j - 1].clave; j--) pila[j] = pila[j - 1];
                pila[j] = e;
            }
            for (size_t i = 0; i < pila.size(); i++) activos[i] = {(uint32_t)pila[i].lado, pila[i].yb_calculado};
            // Edges that meet within rounding may come out crossed at a slab
            // end: the ends are made to follow the order, so that no band is
            // upside down (the slab edges and the steps use these same values).
            for (size_t k = 1; k < pila.size(); k++) {
                if (pila[k].ya < pila[k - 1].ya) pila[k].ya = pila[k - 1].ya, pila[k].recto = false;
                if (pila[k].yb < pila[k - 1].yb) pila[k].yb = pila[k - 1].yb, pila[k].recto = false;
            }
            // The inside of a and of b below the current edge, as bit 0 and
            // bit 1 of the table index.
            unsigned estado = 0;
            for (size_t g = 0; g < pila.size();) {
                // Edges that run together within rounding are one group; an
                // odd count of either region's edges crosses its boundary.
                unsigned cambio = 1u << pila[g].origen;
                size_t h = g + 1;
                while (h < pila.size() && std::fabs(pila[h].ya - pila[g].ya) <= tol &&
                       std::fabs(pila[h].yb - pila[g].yb) <= tol) {
                    cambio ^= 1u << pila[h].origen;
                    h++;
                }
                const unsigned antes_i = estado;
                estado ^= cambio;
                const double ya = pila[g].ya, yb = pila[g].yb;
                for (size_t o = 0; o < n; o++) {
                    Salida &s = salidas[o];
                    const bool antes = s.tabla[antes_i], despues = s.tabla[estado];
                    if (antes == despues) continue;
                    if (s.con_tramos) s.bordes.push_back({ya, yb, pila[g].lado, despues, pila[g].recto, -1});
                    if (despues) {   // material above: the edge runs left to right
                        s.bandas.push_back({ya, ya, yb, yb});
                    } else {
                        Banda &bd = s.bandas.back();
                        bd.ya_max = ya;
                        bd.yb_max = yb;
                        const double area = 0.5 * ((bd.ya_max - bd.ya_min) + (bd.yb_max - bd.yb_min)) * (xb - xa);
                        s.barrido.area += area;
                        if (area > s.barrido.mejor_area) {
                            s.barrido.mejor_area = area;
                            s.barrido.mejor_punto = {0.5 * (xa + xb),
                                                     0.25 * (bd.ya_min + bd.yb_min + bd.ya_max + bd.yb_max)};
                        }
                    }
                }
                g = h;
            }
        }
    }
    for (size_t o = 0; o < n; o++) {
        Salida &s = salidas[o];
        if (s.con_tramos) {
            s.ini_bordes.push_back((uint32_t)s.bordes.size());
            s.ini_bandas.push_back((uint32_t)s.bandas.size());
        }
    }
    return escala;
}

// Links a swept result's boundary into pieces, slab line by slab line
// (once; nothing to do for a result swept without its boundary).
void enlaza_salida(Salida &s)
{
    if (!s.con_tramos || s.enlazada) return;
    s.enlazada = true;
    s.piezas.clear();
    thread_local std::vector<double> ys_pasos;
    thread_local std::vector<Tramo> pasos;
    thread_local std::vector<Extremo> ext;
    const std::vector<double> &xs = s.xs;
    for (size_t k = 0; k < xs.size(); k++) {
        const double xa = xs[k];
        const double x_ant = k > 0 ? xs[k - 1] : xa, x_sig = k + 1 < xs.size() ? xs[k + 1] : xa;
        // The slab on the left of the line (none at the first) and the one
        // on its right (none at the last).
        const size_t b0 = k > 0 ? s.ini_bordes[k - 1] : 0, b1 = s.ini_bordes[k], b2 = s.ini_bordes[k + 1];
        const size_t t0 = k > 0 ? s.ini_bandas[k - 1] : 0, t1 = s.ini_bandas[k], t2 = s.ini_bandas[k + 1];
        enlaza(s, std::span<const Borde>(s.bordes.data() + b0, b1 - b0), std::span<Borde>(s.bordes.data() + b1, b2 - b1),
               std::span<const Banda>(s.bandas.data() + t0, t1 - t0), std::span<const Banda>(s.bandas.data() + t1, t2 - t1),
               xa, x_ant, x_sig, pasos, ys_pasos, ext);
    }
}

// The rings of a result's linked pieces: each closed cycle of pieces, by
// the corners where its pieces start.  A cycle left open (cannot happen for
// a sound boundary) is dropped.
void anillos_de(const std::vector<Pieza> &piezas, std::vector<cpl_anillo_t> *anillos)
{
    anillos->clear();
    thread_local std::vector<char> visto;
    visto.assign(piezas.size(), 0);
    for (size_t i = 0; i < piezas.size(); i++) {
        if (visto[i]) continue;
        // The length of the cycle first, so that its ring is made at once.
        size_t largo = 1;
        for (int j = piezas[i].sig; j >= 0 && j != (int)i && !visto[j] && largo <= piezas.size(); j = piezas[j].sig)
            largo++;
        cpl_anillo_t anillo;
        anillo.reserve(largo);
        int j = (int)i;
        bool cerrado = false;
        for (size_t paso = 0; paso <= piezas.size(); paso++) {
            visto[j] = 1;
            anillo.push_back(piezas[j].a);
            j = piezas[j].sig;
            if (j == (int)i) {
                cerrado = true;
                break;
            }
            if (j < 0 || visto[j]) break;
        }
        if (cerrado && anillo.size() >= 3) anillos->push_back(std::move(anillo));
    }
}

// The boundary of a result assembled into polygons with holes.
std::vector<cpl_region_t> monta(Salida &s, double escala)
{
    enlaza_salida(s);
    // Scratch kept per thread: every ring is moved out into the result.
    thread_local std::vector<cpl_anillo_t> anillos, huecos;
    thread_local std::vector<double> areas;
    anillos_de(s.piezas, &anillos);
    const double tol_limpia = 1e-9 * escala;
    std::vector<cpl_region_t> res;
    areas.clear();
    huecos.clear();
    for (cpl_anillo_t &r : anillos) {
        limpia(r, tol_limpia);
        const double area = cpl_area(r);
        if (area > AREA_MINIMA) {
            res.emplace_back();
            res.back().push_back(std::move(r));
            areas.push_back(area);
        } else if (area < -AREA_MINIMA) {
            huecos.push_back(std::move(r));
        }
    }
    for (cpl_anillo_t &h : huecos) {
        // A point just outside the hole, off the middle of its longest edge:
        // the material of the contour that holds it.
        size_t mejor = 0;
        double largo = -1.0;
        for (size_t i = 0; i < h.size(); i++) {
            const cpl_punto_t &p = h[i], &q = h[(i + 1) % h.size()];
            const double l = std::hypot(q.x - p.x, q.y - p.y);
            if (l > largo) { largo = l; mejor = i; }
        }
        const cpl_punto_t &p = h[mejor], &q = h[(mejor + 1) % h.size()];
        const double f = 1e-6;
        const double px = 0.5 * (p.x + q.x) - f * (q.y - p.y), py = 0.5 * (p.y + q.y) + f * (q.x - p.x);
        size_t dueno = SIZE_MAX;
        for (size_t i = 0; i < res.size(); i++)
            if (punto_en(res[i][0], px, py) && (dueno == SIZE_MAX || areas[i] < areas[dueno])) dueno = i;
        if (dueno != SIZE_MAX) res[dueno].push_back(std::move(h));
    }
    return res;
}

// The boolean; with solo_barrido the boundary is not assembled and only the
// sweep's figures are given.
std::vector<cpl_region_t> opera(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                                char operacion, Barrido *barrido, bool solo_barrido)
{
    thread_local Salida s;
    s.op = operacion;
    s.con_tramos = !solo_barrido;
    const double escala = barre(a, b, &s, 1);
    *barrido = s.barrido;
    if (solo_barrido) return {};
    return monta(s, escala);
}

}   // namespace

std::vector<cpl_region_t> cpl_opera(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                                    char operacion, cpl_punto_t *punto_interior)
{
    Barrido barrido;
    std::vector<cpl_region_t> res = opera(a, b, operacion, &barrido, false);
    if (punto_interior != nullptr && barrido.mejor_area > 0.0) *punto_interior = barrido.mejor_punto;
    return res;
}

void cpl_parte_y_resto(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                       std::vector<cpl_region_t> *dentro, std::vector<cpl_region_t> *fuera)
{
    // One sweep for both: the slabs and their edge order are the same.
    thread_local Salida s[2];
    s[0].op = CPL_INTERSECA, s[0].con_tramos = true;
    s[1].op = CPL_RESTA, s[1].con_tramos = true;
    const double escala = barre(a, b, s, 2);
    *dentro = monta(s[0], escala);
    *fuera = monta(s[1], escala);
}

BOOL cpl_tienen_parte_comun(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                            cpl_punto_t *punto_interior)
{
    // A contour of the result holds at least its widest trapezoid, and with
    // no trapezoid of any area there is no contour: the sweep settles both
    // ends.  Between them (slivers, or a thin ring round a hole) the
    // boundary is assembled.
    cpl_anillo_t comun;
    if (comun_convexo(a, b, &comun)) {
        if (comun.empty()) return FALSO;
        if (punto_interior != nullptr) *punto_interior = centroide(comun);
        return CIERTO;
    }
    if (sin_parte_comun(a, b)) return FALSO;
    Barrido barrido;
    opera(a, b, CPL_INTERSECA, &barrido, true);
    BOOL hay;
    if (!(barrido.area > 0.0))
        hay = FALSO;
    else if (barrido.mejor_area > AREA_MINIMA)
        hay = CIERTO;
    else
        hay = opera(a, b, CPL_INTERSECA, &barrido, false).empty() ? FALSO : CIERTO;
    if (punto_interior != nullptr && barrido.mejor_area > 0.0) *punto_interior = barrido.mejor_punto;
    return hay;
}

std::vector<cpl_region_t> cpl_parte_comun(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b)
{
    if (sin_parte_comun(a, b)) return {};
    // The boundary is linked only when the sweep found an area.
    thread_local Salida s;
    s.op = CPL_INTERSECA;
    s.con_tramos = true;
    const double escala = barre(a, b, &s, 1);
    if (!(s.barrido.area > 0.0)) return {};
    return monta(s, escala);
}

BOOL cpl_lee_poligonos(const array_t *poligonos2D, std::vector<cpl_anillo_t> *anillos)
{
    anillos->clear();
    if (poligonos2D == NULL || arr_GetTipoElemento(poligonos2D) != elem_PUNTERO) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(poligonos2D); i++) {
        const array_t *p = (const array_t *)arr_GetPuntero(poligonos2D, i);
        if (p == NULL || arr_GetTipoElemento(p) != elem_PUNTO2D) {
            anillos->clear();
            return FALSO;
        }
        cpl_anillo_t r;
        const uint32_t n = arr_GetNumElementos(p);
        r.reserve(n);
        for (uint32_t k = 0; k < n; k++) {
            double x, y;
            arr_GetPunto2D(p, k, &x, &y);
            if (!std::isfinite(x) || !std::isfinite(y)) {
                anillos->clear();
                return FALSO;
            }
            r.push_back({x, y});
        }
        anillos->push_back(std::move(r));
    }
    return CIERTO;
}

array_t *cpl_crea_poligonos(const cpl_region_t &region)
{
    array_t *pols = arr_Crear(0, elem_PUNTERO, 0);
    for (const cpl_anillo_t &r : region) {
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        for (const cpl_punto_t &q : r) arr_AnyadirPunto2D(p, q.x, q.y);
        arr_AnyadirPuntero(pols, p);
    }
    return pols;
}

static void destruye_poligono(void *p) { arr_Destruir((array_t *)p); }

void cpl_vacia_resultado(array_t *resultado)
{
    if (resultado == NULL) return;
    while (arr_GetNumElementos(resultado) > 0) {
        const uint32_t u = arr_GetNumElementos(resultado) - 1;
        array_t *pols = (array_t *)arr_GetPuntero(resultado, u);
        arr_DestruirPunteros(pols, destruye_poligono);
        arr_BorrarPuntero(resultado, u);
    }
}

int cpl_compara_profundidad(double x1, double y1, double z1, double x2, double y2, double z2, int16_t tipo_vista,
                            BOOL *encontrado)
{
    const double tol = 0.00035;
    *encontrado = FALSO;
    double d;   // positive when the first is nearer
    switch (tipo_vista) {
    case 0:
        if (std::fabs(y1 - y2) >= tol) {
            *encontrado = CIERTO;
            return y1 < y2 ? 1 : 0;
        }
        d = z1 - z2;
        break;
    case 1: d = z1 - z2; break;
    case 2: d = y2 - y1; break;
    case 3: d = x1 - x2; break;
    case 4: d = x2 - x1; break;   // (-y, z) is seen from -x
    case 5: d = (x1 + y1 + z1) - (x2 + y2 + z2); break;
    default: ERROR_INTERNO(); return 1;
    }
    if (!(std::fabs(d) > tol)) return 1;
    *encontrado = CIERTO;
    return d > 0.0 ? 1 : 0;
}

CalcPoli::CalcPoli() : q1(&p1), q2(&p2), pl1{0, 0, 0, 0}, pl2{0, 0, 0, 0}, relacion_(1000), delante_(1), serie_(0), convexa1_(-1), convexa2_(-1) {}
CalcPoli::~CalcPoli() = default;

// The last sweep that a relation was read from, kept for the operation that
// follows it (the pair's calcula) when the two are bare contours: the same
// sweep then gives the visible part too.  A CalcPoli knows its own by the
// serial number.
struct BarridoGuardado {
    uint64_t serie = 0;
    Salida s[3];
    double escala = 1.0;
};
static thread_local BarridoGuardado guardado;
static thread_local uint64_t ultima_serie = 0;

// The relation of the two contours from one sweep of them: the areas of
// their common part and of each one less the other.  An area within
// rounding of nothing counts as none: outlines that only touch are apart,
// and one that touches the other's outline from inside lies inside it.
// *serie receives the kept sweep's number (0 when not kept).
static int relacion_de_contornos(const std::vector<cpl_anillo_t> &r1, const std::vector<cpl_anillo_t> &r2,
                                 uint64_t *serie)
{
    thread_local std::vector<cpl_anillo_t> c1, c2;
    const std::vector<cpl_anillo_t> *a = &r1, *b = &r2;
    if (r1.size() > 1) c1.assign(r1.begin(), r1.begin() + 1), a = &c1;
    if (r2.size() > 1) c2.assign(r2.begin(), r2.begin() + 1), b = &c2;
    const bool guardar = r1.size() == 1 && r2.size() == 1;
    Salida *s = guardado.s;
    guardado.serie = 0;
    s[0].op = CPL_INTERSECA, s[1].op = CPL_RESTA, s[2].op = CPL_RESTA_INVERSA;
    s[0].con_tramos = false;
    s[1].con_tramos = s[2].con_tramos = guardar;
    const double escala = barre(*a, *b, s, 3);
    *serie = 0;
    if (guardar) {
        guardado.escala = escala;
        guardado.serie = *serie = ++ultima_serie;
    }
    const double casi_nada = std::min(1e-12 * escala * escala, 1e-3 * AREA_MINIMA);
    const bool comun = s[0].barrido.area > casi_nada, sobra1 = s[1].barrido.area > casi_nada,
               sobra2 = s[2].barrido.area > casi_nada;
    if (!comun) return 0;
    if (!sobra1 && !sobra2) return 3;
    if (!sobra1) return 1;
    if (!sobra2) return 2;
    return 4;
}

// The signed area of a ring summed edge by edge as trapezoids, the way
// polig_calcula_area sums a polygon array (the same value, bit for bit).
static double area_por_trapecios(const cpl_anillo_t &v)
{
    const size_t n = v.size();
    if (n < 3) return 0.0;
    double area = 0.0;
    for (size_t i = 1; i < n; i++) area += (v[i - 1].x - v[i].x) * (v[i - 1].y + v[i].y) / 2.0;
    area += (v[n - 1].x - v[0].x) * (v[n - 1].y + v[0].y) / 2.0;
    return area;
}

int CalcPoli::prepara(const array_t *poli1, const array_t *poli2, const plano3d_t *plano1, const plano3d_t *plano2,
                      BOOL con_relacion)
{
    ASERTO_TEXTO(poli1 && poli2, "poli1 && poli2");
    ASERTO_TEXTO(plano1 && plano2, "pl1 && pl2");
    relacion_ = 0;
    delante_ = 1;
    serie_ = 0;
    convexa1_ = convexa2_ = -1;
    q1 = &p1;
    q2 = &p2;
    if (plano1 == NULL || plano2 == NULL || !cpl_lee_poligonos(poli1, &p1) || !cpl_lee_poligonos(poli2, &p2) ||
        p1.empty() || p2.empty() || p1[0].size() < 3 || p2[0].size() < 3) {
        p1.clear();
        p2.clear();
        return relacion_;
    }
    pl1 = *plano1;
    pl2 = *plano2;
    // The contours' areas as polig_calcula_area gives them, from the points
    // already read.
    if (!(area_por_trapecios(p1[0]) > AREA_MINIMA) || !(area_por_trapecios(p2[0]) > AREA_MINIMA)) return relacion_;
    if (!con_relacion) return relacion_ = 4;
    return relacion_ = relacion_de_contornos(p1, p2, &serie_);
}

BOOL cpl_anillos_aptos(const std::vector<cpl_anillo_t> &a)
{
    if (a.empty() || a[0].size() < 3) return FALSO;
    for (const cpl_anillo_t &an : a)
        for (const cpl_punto_t &p : an)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return FALSO;
    return cpl_area(a[0]) > AREA_MINIMA ? CIERTO : FALSO;
}

int CalcPoli::prepara_anillos(const std::vector<cpl_anillo_t> &a1, const std::vector<cpl_anillo_t> &a2,
                              const plano3d_t *plano1, const plano3d_t *plano2, int convexa1, int convexa2,
                              int apto1, int apto2)
{
    convexa1_ = convexa1;
    convexa2_ = convexa2;
    ASERTO_TEXTO(plano1 && plano2, "pl1 && pl2");
    relacion_ = 0;
    delante_ = 1;
    serie_ = 0;
    p1.clear();
    p2.clear();
    q1 = &p1;
    q2 = &p2;
    if (plano1 == NULL || plano2 == NULL) return relacion_;
    // A side the caller knows is checked no further.
    if (!(apto1 >= 0 ? apto1 != 0 : cpl_anillos_aptos(a1) != FALSO) ||
        !(apto2 >= 0 ? apto2 != 0 : cpl_anillos_aptos(a2) != FALSO))
        return relacion_;
    pl1 = *plano1;
    pl2 = *plano2;
    q1 = &a1;
    q2 = &a2;
    return relacion_ = 4;
}

static void anyade_regiones(array_t *resultado, const std::vector<cpl_region_t> &regiones)
{
    for (const cpl_region_t &r : regiones) arr_AnyadirPuntero(resultado, cpl_crea_poligonos(r));
}

void CalcPoli::calcula(array_t *result_i, array_t *result_j, int *afectado1, int *afectado2, int16_t tipo_vista)
{
    ASERTO_TEXTO(afectado1 && afectado2, "poli1_afectado && poli2_afectado");
    if (result_i == NULL || result_j == NULL) return;
    std::vector<cpl_region_t> ri, rj;
    int a1 = 0, a2 = 0;
    calcula_regiones(&ri, &rj, &a1, &a2, tipo_vista);
    if (afectado1 == NULL || afectado2 == NULL) return;
    if (a1) {
        anyade_regiones(result_i, ri);
        *afectado1 = 1;
    }
    if (a2) {
        anyade_regiones(result_j, rj);
        *afectado2 = 1;
    }
}

// Which surface is in front all over the box that the two contours' boxes
// share (1 the first, 0 the second), or -1 when that is not certain.  The
// points of a plane seen in a parallel projection are affine in the screen
// point, so the depth difference is too: when it keeps its sign at the
// box's four corners, beyond the tolerance with a margin, the decision at
// any point inside is the same.  In the oblique view the depth decides
// only while it is beyond the tolerance: otherwise the height does, and
// nothing is foreseen.
static int delante_previsto(const plano3d_t &pl1, const plano3d_t &pl2, const cpl_anillo_t &c1,
                            const cpl_anillo_t &c2, int16_t tipo_vista)
{
    double x0 = -INFINITY, y0 = -INFINITY, x1 = INFINITY, y1 = INFINITY;
    for (const cpl_anillo_t *c : {&c1, &c2}) {
        double a0 = INFINITY, b0 = INFINITY, a1 = -INFINITY, b1 = -INFINITY;
        for (const cpl_punto_t &p : *c) {
            a0 = std::min(a0, p.x), b0 = std::min(b0, p.y);
            a1 = std::max(a1, p.x), b1 = std::max(b1, p.y);
        }
        x0 = std::max(x0, a0), y0 = std::max(y0, b0), x1 = std::min(x1, a1), y1 = std::min(y1, b1);
    }
    if (!(x0 <= x1 && y0 <= y1)) return -1;
    const double margen = 2.0 * 0.00035;
    int previsto = -1;
    for (int k = 0; k < 4; k++) {
        const double u = k & 1 ? x1 : x0, v = k & 2 ? y1 : y0;
        double p[3], q[3];
        plano3d_punto_de_proyeccion(&pl1, u, v, &p[0], &p[1], &p[2], tipo_vista);
        plano3d_punto_de_proyeccion(&pl2, u, v, &q[0], &q[1], &q[2], tipo_vista);
        double d;   // positive when the first is nearer
        switch (tipo_vista) {
        case 0: d = q[1] - p[1]; break;
        case 1: d = p[2] - q[2]; break;
        case 2: d = q[1] - p[1]; break;
        case 3: d = p[0] - q[0]; break;
        case 4: d = q[0] - p[0]; break;
        case 5: d = (p[0] + p[1] + p[2]) - (q[0] + q[1] + q[2]); break;
        default: return -1;
        }
        if (!std::isfinite(d) || !(std::fabs(d) > margen)) return -1;
        const int este = d > 0.0 ? 1 : 0;
        if (previsto >= 0 && este != previsto) return -1;
        previsto = este;
    }
    return previsto;
}

void CalcPoli::calcula_regiones(std::vector<cpl_region_t> *result_i, std::vector<cpl_region_t> *result_j,
                                int *afectado1, int *afectado2, int16_t tipo_vista)
{
    ASERTO_TEXTO(1 <= relacion_ && relacion_ <= 4, "1<=relacion && relacion<=4");
    if (afectado1 == NULL || afectado2 == NULL || result_i == NULL || result_j == NULL || relacion_ < 1 ||
        relacion_ > 4)
        return;
    cpl_punto_t p = {0.0, 0.0};
    thread_local cpl_anillo_t comun;   // scratch: the common part of two convex contours
    comun.clear();
    const bool convexos = comun_convexo(*q1, *q2, &comun, convexa1_, convexa2_);
    // Otherwise one sweep gives the common part and both differences, and
    // only the one the depth decision needs is assembled.
    thread_local Salida propias[3];
    Salida *s = propias;
    double escala = 1.0;
    bool barrido = false;
    int previsto = -1;
    if (convexos) {
        if (comun.empty()) return;
        p = centroide(comun);
    } else if (serie_ != 0 && guardado.serie == serie_) {
        s = guardado.s;   // the relation's sweep of these same two
        escala = guardado.escala;
    } else if (sin_parte_comun(*q1, *q2, convexa1_, convexa2_)) {
        return;
    } else if ((previsto = delante_previsto(pl1, pl2, (*q1)[0], (*q2)[0], tipo_vista)) >= 0) {
        // The same surface is in front all over the box both contours
        // share: only the difference of the one behind is assembled.
        s[0].op = CPL_INTERSECA, s[0].con_tramos = false;
        s[1].op = previsto ? CPL_RESTA_INVERSA : CPL_RESTA, s[1].con_tramos = true;
        escala = barre(*q1, *q2, s, 2);
    } else {
        s[0].op = CPL_INTERSECA, s[0].con_tramos = false;
        s[1].op = CPL_RESTA, s[1].con_tramos = true;           // the first less the second
        s[2].op = CPL_RESTA_INVERSA, s[2].con_tramos = true;   // the second less the first
        escala = barre(*q1, *q2, s, 3);
    }
    if (!convexos) {
        const Barrido &i = s[0].barrido;
        if (!(i.area > 0.0)) return;
        if (i.mejor_area > AREA_MINIMA) {
            p = i.mejor_punto;
            barrido = true;
        } else if (!cpl_tienen_parte_comun(*q1, *q2, &p)) {
            return;   // they only touch, or one lies in the other's hole
        }
    }
    double x1, y1, z1, x2, y2, z2;
    plano3d_punto_de_proyeccion(&pl1, p.x, p.y, &x1, &y1, &z1, tipo_vista);
    plano3d_punto_de_proyeccion(&pl2, p.x, p.y, &x2, &y2, &z2, tipo_vista);
    BOOL encontrado = FALSO;
    delante_ = 1;
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(z1) && std::isfinite(x2) && std::isfinite(y2) &&
        std::isfinite(z2))
        delante_ = cpl_compara_profundidad(x1, y1, z1, x2, y2, z2, tipo_vista, &encontrado);
    // A convex surface that the common part covers but for at most
    // AREA_MINIMA is wholly hidden: the boolean would drop what is left.
    const double resto = convexos ? cpl_area(delante_ ? (*q2)[0] : (*q1)[0]) - cpl_area(comun) : INFINITY;
    if (delante_) {
        if (barrido && previsto < 0) *result_j = monta(s[2], escala);
        else if (barrido && previsto == 1) *result_j = monta(s[1], escala);
        else if (!(resto <= AREA_MINIMA)) *result_j = cpl_opera(*q2, *q1, CPL_RESTA);
        *afectado2 = 1;
    } else {
        if (barrido && previsto != 1) *result_i = monta(s[1], escala);
        else if (!(resto <= AREA_MINIMA)) *result_i = cpl_opera(*q1, *q2, CPL_RESTA);
        *afectado1 = 1;
    }
}
