// Relations between regions: a segment against a contour, two contours
// crossing, containment with and without contact, overlap, simplicity and
// edges lying close (stuck together), on small fixtures drawn on a grid.
// Expected failed checks are answered with Ignore and read back from the
// error log; any other report aborts.
#include "recintos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

using XY = std::vector<std::pair<double, double>>;

// Owns what the tests build: reg and pt record each object and hand out a plain pointer, which
// TearDown frees. Tests must not free these pointers or keep them beyond the test.
class Relaciones : public ::testing::Test {
protected:
    // Clears the box record so that boxes shown by an earlier test do not enter this one's count.
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        // The vertices made in reg are not entered in puntos_, so they are released through their
        // region and not a second time by the loop below.
        for (lista_t *r : regiones_) r_libera(r);
        for (punto_t *p : puntos_) p_libera(p);
        plat_caja_reinicia();
    }

    // Vertices are appended at the tail, which keeps the order given; that order defines the
    // edges. The first vertex is not repeated, as the edge from last to first is implied.
    lista_t *reg(const XY &xy)
    {
        lista_t *r = l_crear();
        for (const auto &[x, y] : xy) l_insertar_cola(p_crea(x, y), r);
        regiones_.push_back(r);
        return r;
    }
    punto_t *pt(double x, double y)
    {
        punto_t *p = p_crea(x, y);
        puntos_.push_back(p);
        return p;
    }
    static void ignora_informes(int n = 10) { prueba_omite(n); }
    // Counts how often a failed check appears in the error log. The surrounding quotes are part of
    // the search, so an expression is not counted when it is merely a piece of a longer one. The
    // whole log is read on each call, so counts add up within a test.
    int informes(const std::string &expresion) const
    {
        const std::string l = UnidadPrueba::lee(unidad_.en("usr/VELK/BRALDEN/ERRORES.LST"));
        const std::string buscado = "\"" + expresion + "\"";
        int n = 0;
        for (size_t p = l.find(buscado); p != std::string::npos; p = l.find(buscado, p + 1)) n++;
        return n;
    }

    UnidadPrueba unidad_;
    std::vector<lista_t *> regiones_;
    std::vector<punto_t *> puntos_;
};

// Axis-parallel rectangle, counter-clockwise from its lower-left corner.
XY rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The points turned about the origin by a degrees.
XY gira(const XY &xy, double grados)
{
    const double a = grados * 3.141592653589793 / 180., c = std::cos(a), s = std::sin(a);
    XY r;
    // Counter-clockwise for positive degrees. The vertex order is kept, so the turned region has
    // the same edges in the same order.
    for (const auto &[x, y] : xy) r.emplace_back(x * c - y * s, x * s + y * c);
    return r;
}

// An L whose notch is the square (4, 4)-(10, 10).
const XY ELE = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};

// --- cuts ---

TEST_F(Relaciones, SegmentoContraContorno)
{
    const lista_t *r = reg(rect(0, 0, 4, 4));
    struct {
        const char *que;
        double px, py, qx, qy;
        BOOL corta;
    } casos[] = {
        {"across", -1, 2, 5, 2, 1},
        {"from inside out", 2, 2, 2, 6, 1},
        {"inside", 1, 1, 3, 3, 0},
        {"outside", 5, 0, 5, 4, 0},
        {"ending on an edge", 2, 6, 2, 4, 1},
        {"ending within the point tolerance of an edge", 2, 6, 2, 4.00004, 1},
        {"ending short of an edge", 2, 6, 2, 4.0001, 0},
        {"through a vertex from outside", -1, 5, 1, 3, 1},
        {"along an edge, inside its ends", 1, 0, 3, 0, 0},   // parallel: only shared ends count
        {"along an edge to its vertex", 1, 0, 4, 0, 1},
    };
    // Tests the contour and not the area, so a segment wholly inside gives 0. (-1, 5)-(1, 3) meets
    // the square only at its vertex (0, 4), and that counts. An end 0.00004 short of an edge is
    // within the tolerance; 0.0001 is not.
    for (const auto &k : casos)
        EXPECT_EQ(r_corta_segmento(pt(k.px, k.py), pt(k.qx, k.qy), r), k.corta) << k.que;

    ignora_informes();
    // A missing end point is reported and, once ignored, answered as no cut.
    EXPECT_EQ(r_corta_segmento(pt(0, 0), nullptr, r), 0);
    EXPECT_EQ(informes("p && q"), 1);
}

// --- containment and overlap ---

struct CasoDosRecintos {
    const char *que;
    XY a, b;
};

TEST_F(Relaciones, Contencion)
{
    struct {
        CasoDosRecintos r;
        BOOL sin_contacto, con_contacto;
    } casos[] = {
        {{"well inside", rect(0, 0, 10, 10), rect(1, 1, 2, 2)}, 1, 1},
        {{"sharing part of a side", rect(0, 0, 10, 10), rect(0, 1, 2, 2)}, 0, 1},
        {{"in a corner", rect(0, 0, 10, 10), rect(0, 0, 2, 2)}, 0, 1},
        {{"the same region", rect(0, 0, 10, 10), rect(0, 0, 10, 10)}, 0, 1},
        {{"sticking out", rect(0, 0, 10, 10), rect(8, 8, 12, 9)}, 0, 0},
        {{"holding the exterior", rect(1, 1, 2, 2), rect(0, 0, 10, 10)}, 0, 0},
        {{"apart", rect(0, 0, 1, 1), rect(3, 3, 4, 4)}, 0, 0},
        // A turned rectangle with its corners in the L and one side across
        // the notch: the midpoint of that side's two cuts lies outside.
        {{"across the notch of an L", ELE, {{7, 0.5}, {9, 2.5}, {3, 8.5}, {1, 6.5}}}, 0, 0},
        {{"in the L, touching the reflex corner", ELE, {{1, 1}, {4, 4}, {1, 3}}}, 0, 1},
        {{"in one arm of the L", ELE, rect(1, 1, 9, 3)}, 1, 1},
    };
    for (const auto &k : casos) {
        const lista_t *ext = reg(k.r.a), *rec = reg(k.r.b);
        // The order of arguments matters: the container comes first. In the notch case all four
        // corners lie in the L, yet the side x + y = 11.5 leaves it at (7.5, 4) and returns at (4,
        // 7.5). The midpoint (5.75, 5.75) is outside, so testing corners alone would wrongly
        // accept it.
        EXPECT_EQ(r_contiene_rec(ext, rec, FALSO), k.sin_contacto) << k.r.que;
        // With CIERTO the contours may touch, so a region contains itself; with FALSO a single
        // shared point, such as the reflex corner (4, 4), is enough to refuse.
        EXPECT_EQ(r_contiene_rec(ext, rec, CIERTO), k.con_contacto) << k.r.que;
    }
}

TEST_F(Relaciones, ContornosQueSeCortanYSolapes)
{
    struct {
        CasoDosRecintos r;
        BOOL cortan, solapan;
    } casos[] = {
        {{"apart", rect(0, 0, 1, 1), rect(2, 0, 3, 1)}, 0, 0},
        {{"touching along a side", rect(0, 0, 1, 1), rect(1, 0, 2, 1)}, 1, 1},
        {{"touching along part of a side", rect(0, 0, 1, 1), rect(1, 0.2, 2, 0.8)}, 1, 1},
        {{"touching at a corner", rect(0, 0, 1, 1), rect(1, 1, 2, 2)}, 1, 1},
        {{"crossing", rect(0, 0, 2, 2), rect(1, 1, 3, 3)}, 1, 1},
        {{"one inside the other", rect(0, 0, 10, 10), rect(2, 2, 3, 3)}, 0, 1},
        {{"the other inside the one", rect(2, 2, 3, 3), rect(0, 0, 10, 10)}, 0, 1},
        {{"in the notch of an L", ELE, rect(5, 5, 9, 9)}, 0, 0},
    };
    for (const auto &k : casos) {
        const lista_t *a = reg(k.r.a), *b = reg(k.r.b);
        // Mere contact counts as cutting, even at a single corner. A region strictly inside
        // another does not cut it but does overlap it. The square in the notch does neither,
        // although it lies within the bounding box of the L.
        EXPECT_EQ(r_cortan_contornos(a, b), k.cortan) << k.r.que;
        // Both relations are symmetric, unlike containment, so each pair is tried in both orders.
        EXPECT_EQ(r_cortan_contornos(b, a), k.cortan) << k.r.que << ", swapped";
        EXPECT_EQ(r_se_solapan(a, b), k.solapan) << k.r.que;
        EXPECT_EQ(r_se_solapan(b, a), k.solapan) << k.r.que << ", swapped";
    }
}

// --- simplicity ---

TEST_F(Relaciones, Simplicidad)
{
    struct {
        const char *que;
        XY region;
        BOOL simple;
    } casos[] = {
        {"a bow-tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
        {"a triangle", {{0, 0}, {3, 0}, {1, 2}}, 1},
        {"a degenerate triangle", {{0, 0}, {1, 0}, {2, 0}}, 1},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"a square", rect(0, 0, 1, 1), 1},
        {"an L", ELE, 1},
        {"a pentagram", {{0, 0}, {2, 6}, {4, 0}, {-1, 4}, {5, 4}}, 0},
        {"a vertex on an edge that is not its own", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, 0},
        {"two loops through one vertex", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, 0},
        {"the closing edge crossing", {{0, 0}, {4, 0}, {4, 4}, {-1, 2}, {0, 4}}, 0},
    };
    // In the last case (4, 4)-(-1, 2) crosses x = 0 at y = 2.4, on the implied edge from (0, 4)
    // back to (0, 0); a loop stopping at the last vertex would miss it. Three collinear points
    // pass as simple, while two points are refused.
    for (const auto &k : casos) EXPECT_EQ(r_es_simple(reg(k.region)), k.simple) << k.que;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // a short region is no error here

    ignora_informes();
    EXPECT_EQ(r_es_simple(nullptr), 0);
    EXPECT_EQ(informes("rec != NULL"), 1);
}

// --- edges stuck together ---

TEST_F(Relaciones, LadosPegados)
{
    const XY a = rect(0, 0, 1, 1);
    // The shared base is short on purpose: turned by 5.2 degrees its ends move just 0.21 *
    // sin(5.2) = 0.019, so the distance still passes and the limit on the angle decides.
    const XY triangulo = {{-0.21, 0}, {0.21, 0}, {0, -1}};
    const XY triangulo_arriba = {{-0.21, 0}, {0.21, 0}, {0, 1}};
    struct {
        const char *que;
        XY rec1, rec2;
        BOOL pegados;
    } casos[] = {
        {"side by side, gap 0.01 along 1", a, rect(1.01, 0, 2.01, 1), 1},
        {"side by side, gap 0.03 along 1", a, rect(1.03, 0, 2.03, 1), 0},
        {"gap 0.01 along 0.5: allowed 0.02", a, rect(1.01, 0, 2.01, 0.5), 1},
        {"gap 0.01 along 0.25: allowed 0.00575", a, rect(1.01, 0, 2.01, 0.25), 0},
        {"gap 0.005 along 0.25", a, rect(1.005, 0, 2.005, 0.25), 1},
        {"gap 0.001 along 0.19: too short", a, rect(1.001, 0, 2.001, 0.19), 0},
        {"the neighbour shifted along the side", a, rect(1.01, 0.5, 2.01, 1.5), 1},
        {"diagonal neighbours, corners 0.01 apart", a, rect(1.01, 1.01, 2, 2), 0},
        {"crossing at 4.5 degrees", triangulo, gira(triangulo_arriba, 4.5), 1},
        // Close enough at 5.2 degrees (ends 0.019 off the other line), but
        // beyond the 5 degrees of nearly parallel edges.
        {"crossing at 5.2 degrees", triangulo, gira(triangulo_arriba, 5.2), 0},
        {"crossing at 6 degrees", triangulo, gira(triangulo_arriba, 6), 0},
    };
    for (const auto &k : casos) {
        const lista_t *r1 = reg(k.rec1), *r2 = reg(k.rec2);
        // The gap allowed depends on the length along which the edges face each other, not on
        // their full lengths. The shifted neighbour shares 0.5 of its side, for which 0.01 is
        // accepted, whereas the diagonal one shares no length and is refused. Null as third
        // argument asks for the answer alone.
        EXPECT_EQ(r_pegados(r1, r2, nullptr), k.pegados) << k.que;
        EXPECT_EQ(r_pegados(r2, r1, nullptr), k.pegados) << k.que << ", swapped";
    }

    // The ends of the two edges found: the right side of a, then the left
    // side of its neighbour.
    punto_t *puntos[4] = {pt(0, 0), pt(0, 0), pt(0, 0), pt(0, 0)};
    // The four points must exist beforehand, because the call writes coordinates into them. Each
    // edge keeps the direction of its own contour, so the left side of the neighbour comes back
    // from top to bottom.
    ASSERT_EQ(r_pegados(reg(a), reg(rect(1.01, 0, 2.01, 1)), puntos), 1);
    const double esperados[4][2] = {{1, 0}, {1, 1}, {1.01, 1}, {1.01, 0}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(puntos[k]->x, esperados[k][0]) << k;
        EXPECT_EQ(puntos[k]->y, esperados[k][1]) << k;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Relaciones, LadosPegadosDeUnMismoRecinto)
{
    struct {
        const char *que;
        XY region;
        BOOL pegados;
    } casos[] = {
        {"a sliver 0.005 thick", rect(0, 0, 1, 0.005), 1},
        {"a sliver 0.03 thick", rect(0, 0, 1, 0.03), 0},
        {"a square", rect(0, 0, 1, 1), 0},
        {"a vertex in the middle of a side", {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}, 0},
        // A U whose two arms lie 0.01 apart along 1.
        {"a narrow slot", {{0, 0}, {2.01, 0}, {2.01, 2}, {1.01, 2}, {1.01, 1}, {1, 1}, {1, 2}, {0, 2}}, 1},
    };
    // A null second region compares the edges of the first with one another. Consecutive edges
    // must not count: the two halves of the split side are collinear with no gap, yet the answer
    // is 0. In the slot it is the walls x = 1 and x = 1.01 that face each other from y = 1 to y =
    // 2.
    for (const auto &k : casos) EXPECT_EQ(r_pegados(reg(k.region), nullptr, nullptr), k.pegados) << k.que;

    punto_t *puntos[4] = {pt(0, 0), pt(0, 0), pt(0, 0), pt(0, 0)};
    // The long edges of the sliver are the pair found, given in contour order: the bottom from
    // left to right, then the top from right to left.
    ASSERT_EQ(r_pegados(reg(rect(0, 0, 1, 0.005)), nullptr, puntos), 1);
    const double esperados[4][2] = {{0, 0}, {1, 0}, {1, 0.005}, {0, 0.005}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(puntos[k]->x, esperados[k][0]) << k;
        EXPECT_EQ(puntos[k]->y, esperados[k][1]) << k;
    }
}

}   // namespace
