// plat_region.cpp - regions as lists of disjoint rectangles.
//
// Invariant: the rectangles of a region are non-empty and never overlap, so
// that a drawing clipped to a region touches each pixel once (an exclusive-or
// drawing would otherwise cancel itself where two rectangles overlap).
// Adding a rectangle adds only the parts of it that are not in the region
// yet; subtracting cuts each rectangle into at most four pieces.  After each
// change, neighbours that together make a rectangle are merged, which keeps
// the lists of the window system's update areas short.
#include "plat_region.h"

#include <algorithm>
#include <vector>

struct plat_region_t {
    std::vector<plat_rect_t> rects;
};

static int32_t acota(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// ---- rectangles ----

plat_rect_t plat_rect(int32_t izq, int32_t arr, int32_t der, int32_t abj)
{
    plat_rect_t r = {izq, arr, der, abj};
    return r;
}

BOOL plat_rect_vacio(const plat_rect_t *r)
{
    return (r == nullptr || r->der <= r->izq || r->abj <= r->arr) ? CIERTO : FALSO;
}

plat_rect_t plat_rect_interseccion(const plat_rect_t *a, const plat_rect_t *b)
{
    plat_rect_t r = {0, 0, 0, 0};
    if (plat_rect_vacio(a) || plat_rect_vacio(b)) return r;
    plat_rect_t i = {std::max(a->izq, b->izq), std::max(a->arr, b->arr), std::min(a->der, b->der),
                     std::min(a->abj, b->abj)};
    return plat_rect_vacio(&i) ? r : i;
}

plat_rect_t plat_rect_union(const plat_rect_t *a, const plat_rect_t *b)
{
    plat_rect_t r = {0, 0, 0, 0};
    bool va = plat_rect_vacio(a), vb = plat_rect_vacio(b);
    if (va && vb) return r;
    if (va) return *b;
    if (vb) return *a;
    r.izq = std::min(a->izq, b->izq);
    r.arr = std::min(a->arr, b->arr);
    r.der = std::max(a->der, b->der);
    r.abj = std::max(a->abj, b->abj);
    return r;
}

BOOL plat_rect_contiene(const plat_rect_t *r, int32_t x, int32_t y)
{
    return (r != nullptr && x >= r->izq && x < r->der && y >= r->arr && y < r->abj) ? CIERTO : FALSO;
}

plat_rect_t plat_rect_normalizado(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    plat_rect_t r = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return r;
}

// ---- helpers on rectangle lists ----

static bool se_cortan(const plat_rect_t &a, const plat_rect_t &b)
{
    return a.izq < b.der && b.izq < a.der && a.arr < b.abj && b.arr < a.abj;
}

// Appends to out the parts of a outside b (at most four).
static void resta_uno(const plat_rect_t &a, const plat_rect_t &b, std::vector<plat_rect_t> &out)
{
    if (!se_cortan(a, b)) {
        out.push_back(a);
        return;
    }
    if (a.arr < b.arr) out.push_back({a.izq, a.arr, a.der, b.arr});           // band above
    if (b.abj < a.abj) out.push_back({a.izq, b.abj, a.der, a.abj});           // band below
    int32_t arr = std::max(a.arr, b.arr), abj = std::min(a.abj, b.abj);
    if (a.izq < b.izq) out.push_back({a.izq, arr, b.izq, abj});               // left piece
    if (b.der < a.der) out.push_back({b.der, arr, a.der, abj});               // right piece
}

// Merges pairs that share a whole edge, until none is left.  Only the
// rectangles from index `desde` on are new; older ones were already merged
// with each other, so each new or merged rectangle is compared with the rest
// once, which keeps adding one rectangle to a long list linear.
static void fusiona(std::vector<plat_rect_t> &v, size_t desde = 0)
{
    std::vector<size_t> pendientes;
    for (size_t i = desde; i < v.size(); i++) pendientes.push_back(i);
    std::vector<bool> borrado(v.size(), false);
    while (!pendientes.empty()) {
        size_t i = pendientes.back();
        pendientes.pop_back();
        if (borrado[i]) continue;
        for (size_t j = 0; j < v.size(); j++) {
            if (j == i || borrado[j]) continue;
            const plat_rect_t &a = v[i], &b = v[j];
            bool horizontal = a.arr == b.arr && a.abj == b.abj && (a.der == b.izq || b.der == a.izq);
            bool vertical = a.izq == b.izq && a.der == b.der && (a.abj == b.arr || b.abj == a.arr);
            if (horizontal || vertical) {
                v[i] = plat_rect_union(&a, &b);
                borrado[j] = true;
                pendientes.push_back(i);   // the larger one may merge again
                break;
            }
        }
    }
    size_t k = 0;
    for (size_t i = 0; i < v.size(); i++)
        if (!borrado[i]) v[k++] = v[i];
    v.resize(k);
}

static void une_rect(std::vector<plat_rect_t> &v, const plat_rect_t &r)
{
    if (plat_rect_vacio(&r)) return;
    std::vector<plat_rect_t> piezas{r}, resto;
    for (const plat_rect_t &e : v) {
        if (!se_cortan(e, r)) continue;   // the pieces all lie inside r
        resto.clear();
        for (const plat_rect_t &p : piezas) resta_uno(p, e, resto);
        piezas.swap(resto);
        if (piezas.empty()) return;
    }
    v.insert(v.end(), piezas.begin(), piezas.end());
}

static void resta_rect(std::vector<plat_rect_t> &v, const plat_rect_t &r)
{
    if (plat_rect_vacio(&r)) return;
    std::vector<plat_rect_t> out;
    for (const plat_rect_t &e : v) resta_uno(e, r, out);
    v.swap(out);
}

// ---- making and freeing ----

plat_region_t *plat_region_crea(void)
{
    return new plat_region_t;
}

plat_region_t *plat_region_crea_rect(const plat_rect_t *r)
{
    plat_region_t *g = new plat_region_t;
    if (!plat_rect_vacio(r)) g->rects.push_back(*r);
    return g;
}

plat_region_t *plat_region_copia(const plat_region_t *r)
{
    plat_region_t *g = new plat_region_t;
    if (r != nullptr) g->rects = r->rects;
    return g;
}

void plat_region_libera(plat_region_t *r)
{
    delete r;
}

// ---- changes ----

void plat_region_vacia(plat_region_t *r)
{
    if (r != nullptr) r->rects.clear();
}

void plat_region_pon_rect(plat_region_t *r, const plat_rect_t *rect)
{
    if (r == nullptr) return;
    r->rects.clear();
    if (!plat_rect_vacio(rect)) r->rects.push_back(*rect);
}

void plat_region_asigna(plat_region_t *r, const plat_region_t *otra)
{
    if (r == nullptr || r == otra) return;
    if (otra == nullptr) r->rects.clear();
    else r->rects = otra->rects;
}

void plat_region_une_rect(plat_region_t *r, const plat_rect_t *rect)
{
    if (r == nullptr || plat_rect_vacio(rect)) return;
    size_t antes = r->rects.size();
    une_rect(r->rects, *rect);
    fusiona(r->rects, antes);
}

void plat_region_interseca_rect(plat_region_t *r, const plat_rect_t *rect)
{
    if (r == nullptr) return;
    std::vector<plat_rect_t> out;
    for (const plat_rect_t &e : r->rects) {
        plat_rect_t i = plat_rect_interseccion(&e, rect);
        if (!plat_rect_vacio(&i)) out.push_back(i);
    }
    r->rects.swap(out);
    fusiona(r->rects);
}

void plat_region_resta_rect(plat_region_t *r, const plat_rect_t *rect)
{
    if (r == nullptr || plat_rect_vacio(rect)) return;
    resta_rect(r->rects, *rect);
    fusiona(r->rects);
}

void plat_region_une(plat_region_t *r, const plat_region_t *otra)
{
    if (r == nullptr || otra == nullptr || r == otra) return;
    size_t antes = r->rects.size();
    for (const plat_rect_t &e : otra->rects) une_rect(r->rects, e);
    fusiona(r->rects, antes);
}

void plat_region_interseca(plat_region_t *r, const plat_region_t *otra)
{
    if (r == nullptr || r == otra) return;
    std::vector<plat_rect_t> out;
    if (otra != nullptr)
        for (const plat_rect_t &a : r->rects)
            for (const plat_rect_t &b : otra->rects) {
                plat_rect_t i = plat_rect_interseccion(&a, &b);   // disjoint pieces of disjoint sets
                if (!plat_rect_vacio(&i)) out.push_back(i);
            }
    r->rects.swap(out);
    fusiona(r->rects);
}

void plat_region_resta(plat_region_t *r, const plat_region_t *otra)
{
    if (r == nullptr || otra == nullptr) return;
    if (r == otra) {
        r->rects.clear();
        return;
    }
    for (const plat_rect_t &e : otra->rects) resta_rect(r->rects, e);
    fusiona(r->rects);
}

void plat_region_desplaza(plat_region_t *r, int32_t dx, int32_t dy)
{
    if (r == nullptr) return;
    std::vector<plat_rect_t> out;
    for (const plat_rect_t &e : r->rects) {
        // Pixels pushed past the 32-bit range are lost, never wrapped round.
        plat_rect_t m = {acota(int64_t(e.izq) + dx), acota(int64_t(e.arr) + dy), acota(int64_t(e.der) + dx),
                         acota(int64_t(e.abj) + dy)};
        if (!plat_rect_vacio(&m)) out.push_back(m);
    }
    r->rects.swap(out);
}

// ---- questions ----

BOOL plat_region_es_vacia(const plat_region_t *r)
{
    return (r == nullptr || r->rects.empty()) ? CIERTO : FALSO;
}

BOOL plat_region_contiene(const plat_region_t *r, int32_t x, int32_t y)
{
    if (r == nullptr) return FALSO;
    for (const plat_rect_t &e : r->rects)
        if (plat_rect_contiene(&e, x, y)) return CIERTO;
    return FALSO;
}

BOOL plat_region_corta_rect(const plat_region_t *r, const plat_rect_t *rect)
{
    if (r == nullptr || plat_rect_vacio(rect)) return FALSO;
    for (const plat_rect_t &e : r->rects)
        if (se_cortan(e, *rect)) return CIERTO;
    return FALSO;
}

BOOL plat_region_caja(const plat_region_t *r, plat_rect_t *caja)
{
    plat_rect_t c = {0, 0, 0, 0};
    if (r != nullptr)
        for (const plat_rect_t &e : r->rects) c = plat_rect_union(&c, &e);
    if (caja != nullptr) *caja = c;
    return plat_rect_vacio(&c) ? FALSO : CIERTO;
}

BOOL plat_region_iguales(const plat_region_t *a, const plat_region_t *b)
{
    // The same rectangles in the same order are the same region (the usual
    // case: a clip set again); otherwise the two differences decide.
    const size_t na = a != nullptr ? a->rects.size() : 0, nb = b != nullptr ? b->rects.size() : 0;
    if (na == nb) {
        size_t i = 0;
        for (; i < na; i++) {
            const plat_rect_t &p = a->rects[i], &q = b->rects[i];
            if (p.izq != q.izq || p.arr != q.arr || p.der != q.der || p.abj != q.abj) break;
        }
        if (i == na) return CIERTO;
    }
    plat_region_t d1, d2;
    if (a != nullptr) d1.rects = a->rects;
    if (b != nullptr) d2.rects = b->rects;
    plat_region_resta(&d1, b);
    plat_region_resta(&d2, a);
    return (d1.rects.empty() && d2.rects.empty()) ? CIERTO : FALSO;
}

BOOL plat_region_es_rect(const plat_region_t *region, const plat_rect_t *r)
{
    if (region == nullptr || r == nullptr || plat_rect_vacio(r) || region->rects.size() != 1) return FALSO;
    const plat_rect_t &p = region->rects[0];
    return (p.izq == r->izq && p.arr == r->arr && p.der == r->der && p.abj == r->abj) ? CIERTO : FALSO;
}

int plat_region_num_rects(const plat_region_t *r)
{
    return r == nullptr ? 0 : static_cast<int>(r->rects.size());
}

BOOL plat_region_rect_n(const plat_region_t *r, int i, plat_rect_t *rect)
{
    if (r == nullptr || i < 0 || static_cast<size_t>(i) >= r->rects.size()) return FALSO;
    if (rect != nullptr) *rect = r->rects[static_cast<size_t>(i)];
    return CIERTO;
}
