// Rectangles and regions: set operations kept as disjoint rectangles.
#include "plat_region.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <utility>

namespace {

// Checks the region operations against a plain model, a set of pixel coordinates. Regions built
// through the calls under test are turned into such sets and compared with sets built by simple
// loops, while the number of pixels visited tells whether the rectangles overlap. Other tests look
// at the answers about equality, bounding box and single rectangles, at how far rectangles are
// merged, and at the edges of the integer range. Regions are heap objects that each test frees
// itself.
typedef std::set<std::pair<int, int>> conjunto_t;

// Pixels of a small region, counted once per rectangle that holds them, so
// that an overlap between rectangles shows as a count above the area.
int64_t cuenta_pixeles(const plat_region_t *r, conjunto_t *pixeles)
{
    int64_t n = 0;
    for (int i = 0; i < plat_region_num_rects(r); i++) {
        plat_rect_t e;
        EXPECT_TRUE(plat_region_rect_n(r, i, &e));
        EXPECT_FALSE(plat_rect_vacio(&e));
        // The right and lower edges are outside the rectangle, so (0,0,10,4) counts 40 pixels. The
        // set drops repeats but `n` does not, which is why callers compare the two sizes.
        for (int y = e.arr; y < e.abj; y++)
            for (int x = e.izq; x < e.der; x++) {
                n++;
                pixeles->insert({x, y});
            }
    }
    return n;
}

// Uses the same half-open edges as the regions; a rectangle without width or height gives an empty
// set.
conjunto_t rect(int l, int t, int r, int b)
{
    conjunto_t s;
    for (int y = t; y < b; y++)
        for (int x = l; x < r; x++) s.insert({x, y});
    return s;
}

TEST(PlatRegiones, SetOperationsGiveTheRightDisjointPixels)
{
    // `a` and `b` share 25 pixels, so their union has 100 + 70 - 25 = 145. `c` has 36, of which 16
    // lie in `a` and none in `b`. The expected sizes are therefore 165 for the union, 16 for the
    // intersection and 129 for the difference.
    plat_rect_t a = plat_rect(0, 0, 10, 10), b = plat_rect(5, 5, 15, 12), c = plat_rect(2, 2, 4, 20);
    conjunto_t sa = rect(0, 0, 10, 10), sb = rect(5, 5, 15, 12), sc = rect(2, 2, 4, 20);

    // Pairs each region call with the same operation on sets, so a new operation needs only one
    // more row here.
    struct {
        const char *caso;
        void (*op)(plat_region_t *, const plat_rect_t *);
        conjunto_t (*esperado)(const conjunto_t &, const conjunto_t &);
    } casos[] = {
        {"union", plat_region_une_rect,
         [](const conjunto_t &x, const conjunto_t &y) { conjunto_t r = x; r.insert(y.begin(), y.end()); return r; }},
        {"intersection", plat_region_interseca_rect,
         [](const conjunto_t &x, const conjunto_t &y) {
             conjunto_t r;
             for (auto p : x) if (y.count(p)) r.insert(p);
             return r;
         }},
        {"difference", plat_region_resta_rect,
         [](const conjunto_t &x, const conjunto_t &y) {
             conjunto_t r;
             for (auto p : x) if (!y.count(p)) r.insert(p);
             return r;
         }},
    };
    for (const auto &k : casos) {
        // (a op b) op c, built step by step from the union of a and b with c.
        plat_region_t *r = plat_region_crea_rect(&a);
        plat_region_une_rect(r, &b);
        k.op(r, &c);
        conjunto_t ab = sa;
        ab.insert(sb.begin(), sb.end());
        conjunto_t esperado = k.esperado(ab, sc);
        conjunto_t obtenido;
        // A matching total alone could hide wrong pixels and a matching set alone could hide
        // overlaps; the two checks together rule out both.
        EXPECT_EQ(cuenta_pixeles(r, &obtenido), int64_t(esperado.size())) << k.caso << ": rectangles overlap";
        EXPECT_EQ(obtenido, esperado) << k.caso;
        // The probe goes beyond the outermost pixels, x 0 to 14 and y 0 to 19, so points just
        // outside are asked about too.
        for (int y = -1; y < 22; y++)
            for (int x = -1; x < 17; x++)
                EXPECT_EQ(plat_region_contiene(r, x, y) != 0, esperado.count({x, y}) != 0) << k.caso;
        plat_region_libera(r);
    }
}

TEST(PlatRegiones, RegionOperationsAndQuestions)
{
    plat_rect_t a = plat_rect(0, 0, 10, 10), b = plat_rect(5, 0, 20, 10);
    plat_region_t *r = plat_region_crea_rect(&a);
    plat_region_t *s = plat_region_crea_rect(&b);
    plat_region_t *u = plat_region_copia(r);
    plat_region_une(u, s);
    plat_rect_t todo = plat_rect(0, 0, 20, 10);
    plat_region_t *esperada = plat_region_crea_rect(&todo);
    EXPECT_TRUE(plat_region_iguales(u, esperada));
    EXPECT_EQ(plat_region_num_rects(u), 1);   // neighbours are merged
    // `u` is changed in place from here on: cutting it with `r` brings back columns 0 to 9, and
    // taking `s` away leaves 0 to 4.
    plat_region_interseca(u, r);
    EXPECT_TRUE(plat_region_iguales(u, r));
    plat_region_resta(u, s);
    plat_rect_t caja;
    EXPECT_TRUE(plat_region_caja(u, &caja));
    EXPECT_EQ(caja.izq, 0);
    EXPECT_EQ(caja.der, 5);
    // `fuera` starts at x = 5, the excluded right edge of `u`, and so misses it. `dentro` shares
    // just the pixel (4,9).
    plat_rect_t fuera = plat_rect(5, 0, 6, 1), dentro = plat_rect(4, 9, 9, 19);
    EXPECT_FALSE(plat_region_corta_rect(u, &fuera));
    EXPECT_TRUE(plat_region_corta_rect(u, &dentro));
    // Both operands are the same object, so the operation must cope with its source changing while
    // it writes the result.
    plat_region_resta(u, u);
    EXPECT_TRUE(plat_region_es_vacia(u));
    EXPECT_FALSE(plat_region_caja(u, &caja));
    EXPECT_TRUE(plat_region_es_vacia(nullptr));
    plat_region_libera(u);
    plat_region_libera(r);
    plat_region_libera(s);
    plat_region_libera(esperada);
}

// Equality does not depend on how a region is cut into rectangles; the
// single-rectangle question answers only for exactly that rectangle.
TEST(PlatRegiones, EqualityWhateverTheCutAndTheSingleRectangle)
{
    plat_rect_t arr = plat_rect(0, 0, 10, 4), abj = plat_rect(0, 4, 10, 10), todo = plat_rect(0, 0, 10, 10),
                otro = plat_rect(0, 0, 10, 9), vacio = plat_rect(3, 3, 3, 3);
    plat_region_t *entero = plat_region_crea_rect(&todo), *menor = plat_region_crea_rect(&otro);
    plat_region_t *pa = plat_region_crea_rect(&arr), *pb = plat_region_crea_rect(&abj);
    plat_region_t *dos = plat_region_crea(), *nada = plat_region_crea();
    plat_region_une_rect(dos, &abj);
    plat_region_une_rect(dos, &arr);   // the bands, lower one first
    EXPECT_TRUE(plat_region_iguales(dos, entero));
    EXPECT_TRUE(plat_region_iguales(entero, dos));
    EXPECT_TRUE(plat_region_iguales(entero, entero));
    EXPECT_FALSE(plat_region_iguales(entero, menor));
    EXPECT_FALSE(plat_region_iguales(pa, pb));   // one rectangle each, not the same
    // A null region counts as an empty one in comparisons.
    EXPECT_TRUE(plat_region_iguales(nullptr, nada));
    EXPECT_TRUE(plat_region_es_rect(entero, &todo));
    EXPECT_FALSE(plat_region_es_rect(entero, &otro));
    EXPECT_FALSE(plat_region_es_rect(menor, &todo));
    // An empty region is no rectangle, not even when asked about an empty one.
    EXPECT_FALSE(plat_region_es_rect(nada, &vacio));
    EXPECT_FALSE(plat_region_es_rect(nullptr, &todo));
    for (plat_region_t *r : {entero, menor, pa, pb, dos, nada}) plat_region_libera(r);
}

TEST(PlatRegiones, ManySmallUnionsStayDisjointAndShort)
{
    // An update area built pixel by pixel, as a window system gathers it:
    // first a checkerboard, then the other squares.
    plat_region_t *r = plat_region_crea();
    // The first pass adds 2048 squares that touch only at corners, so none can be merged with
    // another. The second fills the gaps, and the pieces must then join up.
    for (int pasada = 0; pasada < 2; pasada++)
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++)
                if ((x + y) % 2 == pasada) {
                    plat_rect_t p = plat_rect(x, y, x + 1, y + 1);
                    plat_region_une_rect(r, &p);
                }
    conjunto_t pixeles;
    EXPECT_EQ(cuenta_pixeles(r, &pixeles), 64 * 64);
    EXPECT_EQ(pixeles, rect(0, 0, 64, 64));
    // Allows at most one rectangle per row on average, against 4096 if nothing were merged; the
    // exact cut is left open.
    EXPECT_LE(plat_region_num_rects(r), 64);
    plat_region_libera(r);
}

TEST(PlatRegiones, MovingPastTheIntegerRangeLosesPixelsWithoutWrapping)
{
    plat_rect_t a = plat_rect(INT_MAX - 10, 0, INT_MAX, 5);
    plat_region_t *r = plat_region_crea_rect(&a);
    // The left edge moves from INT_MAX - 10 to INT_MAX - 6, while the right edge is already at the
    // limit and stays there. Four of the ten columns are lost.
    plat_region_desplaza(r, 4, 0);
    plat_rect_t caja;
    ASSERT_TRUE(plat_region_caja(r, &caja));
    EXPECT_EQ(caja.izq, INT_MAX - 6);
    EXPECT_EQ(caja.der, INT_MAX);
    plat_region_desplaza(r, INT_MAX, 0);
    EXPECT_TRUE(plat_region_es_vacia(r));
    // INT_MIN is where a coordinate one past INT_MAX would land if it wrapped round.
    EXPECT_FALSE(plat_region_contiene(r, INT_MIN, 0));
    plat_region_libera(r);
}

TEST(PlatRectangulos, IntersectionUnionAndNormalForm)
{
    plat_rect_t a = plat_rect(0, 0, 10, 10), b = plat_rect(10, 0, 20, 10), c = plat_rect(3, 4, 15, 6);
    plat_rect_t i = plat_rect_interseccion(&a, &b);
    EXPECT_TRUE(plat_rect_vacio(&i));   // touching edges share no pixel
    // `c` reaches x = 15, but `a` ends at 10, so the shared part runs from 3 to 10.
    i = plat_rect_interseccion(&a, &c);
    EXPECT_EQ(i.izq, 3);
    EXPECT_EQ(i.der, 10);
    plat_rect_t vacio = plat_rect(5, 5, 5, 9);
    plat_rect_t u = plat_rect_union(&vacio, &c);
    EXPECT_EQ(u.izq, 3);
    EXPECT_EQ(u.arr, 4);
    // The corners come in reverse order, and each axis is sorted by itself: 8 and 2 become left 2
    // and right 8.
    plat_rect_t n = plat_rect_normalizado(8, 9, 2, 1);
    EXPECT_EQ(n.izq, 2);
    EXPECT_EQ(n.arr, 1);
    EXPECT_EQ(n.der, 8);
    EXPECT_EQ(n.abj, 9);
    EXPECT_TRUE(plat_rect_contiene(&a, 9, 9));
    EXPECT_FALSE(plat_rect_contiene(&a, 10, 9));
}

}  // namespace
