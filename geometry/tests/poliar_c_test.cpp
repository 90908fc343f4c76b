// Tests of the boolean operations on polygon arrays.
//
// Every result is judged by what a caller relies on: the number of pieces,
// their total area, every piece counter-clockwise and above AREA_MINIMA,
// and an intersection never larger than either operand.  The intersection
// table runs each pair in both orders.  A second check clips random
// star-shaped polygons with convex ones and compares the area with a plain
// convex clipping written here.  Any report (failed check, internal error)
// ends the test program: a box with nothing queued answers Abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "plat_caja.h"
#include "polig_c.h"
#include "poliar_c.h"
#include "prueba_geometria.h"
#include "prueba_unidad.h"

namespace {

// Vertices in order around an outline; the edge from the last point back to the first is implied,
// so the first point is not repeated at the end.
typedef std::vector<std::pair<double, double>> Puntos;

// The array it returns belongs to the caller, who frees it with arr_Destruir, as Poligono and
// Array do below.
constexpr auto &crea = prueba_array_de_puntos;
constexpr auto &puntos = prueba_puntos_de_array;

// Shoelace sum, signed: positive for a counter-clockwise outline, negative for a clockwise one, 0
// for an empty list. For the square (0,0), (2,0), (2,2), (0,2) the terms are 0, 4, 4 and 0, so the
// area is 4. The checks below rely on the sign to tell outlines from holes.
double area(const Puntos &p)
{
    double s = 0.0;
    for (size_t i = 0; i < p.size(); i++) {
        // The modulo pairs the last point with the first, which closes the outline.
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        s += a.first * b.second - b.first * a.second;
    }
    return s / 2.0;
}

// A polygon for the length of a test.
class Poligono {
public:
    explicit Poligono(const Puntos &p) : a_(crea(p)) {}
    ~Poligono() { arr_Destruir(a_); }
    // Copying is barred because two destructors would free the same array.
    Poligono(const Poligono &) = delete;
    Poligono &operator=(const Poligono &) = delete;
    array_t *get() const { return a_; }

private:
    array_t *a_;
};

// A polygon array that owns its polygons, with an optional name array.
class Array {
public:
    Array() : a_(arr_Crear(0, elem_PUNTERO, 0)), n_(arr_Crear(0, elem_CADENA, 0)) {}
    ~Array()
    {
        arr_DestruirPunteros(a_, [](void *p) { arr_Destruir((array_t *)p); });
        arr_Destruir(n_);
    }
    Array(const Array &) = delete;
    Array &operator=(const Array &) = delete;
    array_t *get() const { return a_; }
    array_t *nombres() const { return n_; }
    // The new polygon belongs to a_ from here on and is freed by the destructor. Without a name n_
    // does not grow, so nombre(i) matches polygon i only in an array whose polygons were named
    // from the start.
    void anyade(const Puntos &p, const char *nombre = NULL)
    {
        arr_AnyadirPuntero(a_, crea(p));
        if (nombre != NULL)
            arr_AnyadirCADENA(n_, nombre);
    }
    uint32_t num() const { return arr_GetNumElementos(a_); }
    // Returns a copy of the points, so a value read before a call does not follow later changes to
    // the array. Tests check the count with ASSERT before using fixed indices.
    Puntos operator[](uint32_t i) const { return puntos((const array_t *)arr_GetPuntero(a_, i)); }
    // Sums signed areas, so a clockwise polygon lowers the total instead of adding to it.
    double area_total() const
    {
        double s = 0.0;
        for (uint32_t i = 0; i < num(); i++)
            s += area((*this)[i]);
        return s;
    }
    std::string nombre(uint32_t i) const { return arr_GetCADENA(n_, i); }

private:
    array_t *a_, *n_;
};

constexpr auto &rectangulo = prueba_rectangulo;

// Works on its own copy. Reversing the order flips the sign of the area, which turns a
// counter-clockwise rectangle into a hole for the contour tests.
Puntos invierte(Puntos p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// L: the square [0,2]^2 without its top right quarter.
const Puntos L = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// U: [0,3]x[0,2] with the notch [1,2]x[1,2] open at the top.
const Puntos U = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// Comb: the base [0,7]x[0,1] and four teeth of width 1 up to y = 3.
const Puntos PEINE = {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3},
                      {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Starts each test with a fresh report box and demands that none was shown by the end. A test that
// queues answers on purpose must reset the box itself before it finishes.
class Booleanas : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        EXPECT_EQ(plat_caja_num_mostradas(), 0) << "unexpected report";
        plat_caja_reinicia();
    }
    UnidadPrueba unidad;
};

// Holds for arrays of plain pieces, not for contours with holes, whose negative areas would fail.
// An empty array passes untested, so callers check the number of pieces separately.
void comprueba_piezas(const Array &r, const std::string &nombre)
{
    for (uint32_t i = 0; i < r.num(); i++) {
        // The signed area covers two rules at once: a clockwise piece comes out negative and fails
        // just like one that is too small.
        EXPECT_GT(area(r[i]), AREA_MINIMA) << nombre << ": piece " << i << " not counter-clockwise";
        EXPECT_GE(r[i].size(), 3u) << nombre;
    }
}

// --- intersection ---

TEST_F(Booleanas, InterseccionPorAreaYNumeroDePiezas)
{
    const Puntos cuadrado = rectangulo(0, 0, 2, 2);
    // Areas are worked out by hand. The triangle has its apex at (1, 0.5) and crosses y = 0 at x =
    // 7/6 and x = 3/2, so the part inside has base 1/3 and height 1/2: 1/12. The bar through the
    // notch of U covers 3 x 1 less the 1 x 0.5 of the notch: 2.5. New operands must be
    // counter-clockwise, since the upper bound below uses their signed areas.
    const struct {
        const char *nombre;
        Puntos a, b;
        uint32_t piezas;
        double area;
    } casos[] = {
        {"disjoint", cuadrado, rectangulo(3, 0, 5, 2), 0, 0.0},
        {"disjoint inside the extent of an L", L, rectangulo(1.2, 1.2, 1.8, 1.8), 0, 0.0},
        {"nested", cuadrado, rectangulo(0.5, 0.5, 1.5, 1), 1, 0.5},
        {"nested touching an edge from inside", cuadrado, rectangulo(0, 0.5, 1, 1), 1, 0.5},
        {"equal", cuadrado, cuadrado, 1, 4.0},
        {"equal, one with a vertex on an edge", cuadrado, {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 1, 4.0},
        {"sharing an edge", cuadrado, rectangulo(2, 0, 4, 2), 0, 0.0},
        {"sharing part of an edge", cuadrado, rectangulo(2, 1, 4, 3), 0, 0.0},
        {"sharing a vertex", cuadrado, rectangulo(2, 2, 4, 4), 0, 0.0},
        {"crossing corners", cuadrado, rectangulo(1, 1, 3, 3), 1, 1.0},
        {"overlapping edges", cuadrado, rectangulo(1, 0, 3, 2), 1, 2.0},
        {"overlapping one edge", cuadrado, rectangulo(1, 0, 3, 1), 1, 1.0},
        {"cross of two bars", rectangulo(0, 1, 3, 2), rectangulo(1, 0, 2, 3), 1, 1.0},
        {"a bar through a square", cuadrado, rectangulo(-1, 0.5, 3, 1.5), 1, 2.0},
        {"triangle crossing a side", cuadrado, {{1, 0.5}, {1.5, -1}, {2.5, -1}}, 1, 1.0 / 12.0},
        {"an outline through a point of a side", cuadrado, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}}, 1, 1.0},
        {"diamond touching the four sides", cuadrado, {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, 1, 2.0},
        {"L and a square over its corner", L, rectangulo(0.5, 0.5, 1.5, 1.5), 1, 0.75},
        {"L and its notch", L, rectangulo(1, 1, 2, 2), 0, 0.0},
        {"U and a bar over both arms", U, rectangulo(-1, 1.5, 4, 2.5), 2, 1.0},
        {"U and a bar through the notch", U, rectangulo(-1, 0.5, 4, 1.5), 1, 3.0 - 0.5},
        {"U and a bar filling the notch", U, rectangulo(1, 1, 2, 2), 0, 0.0},
        {"U and a bar along its top", U, rectangulo(-1, 1, 4, 2), 2, 2.0},
        {"comb and a bar across the teeth", PEINE, rectangulo(-1, 2, 8, 2.5), 4, 2.0},
        {"comb and a bar flush with the tooth tips", PEINE, rectangulo(-1, 2, 8, 3), 4, 4.0},
        {"comb and a bar flush with the base", PEINE, rectangulo(-1, 0.5, 8, 1), 1, 3.5},
        {"comb and a bar inside one slot", PEINE, rectangulo(1, 1, 2, 3), 0, 0.0},
        {"a piece of 0.0001 is dropped", cuadrado, rectangulo(1.99, 1.99, 3, 3), 0, 0.0},
        {"two L shapes whose common part is two squares meeting at a corner", {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}}, 2, 2.0},
        {"two pieces meeting at a vertex of one and an edge of the other", {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 1.5}}, 2, 2.0},
        {"repeated apex touching a side from outside", cuadrado, {{1, 0}, {1, 0}, {0.5, -1}, {1.5, -1}}, 0, 0.0},
        {"repeated apex touching a side from inside", cuadrado, {{1, 0}, {1, 0}, {1.5, 1}, {0.5, 1}}, 1, 0.5},
        {"an outline through a repeated point of a side", cuadrado, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {1, 0}}, 1, 1.0},
        {"an outline through a side at a repeated vertex", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}}, 1, 1.0},
        {"a needle through a side", rectangulo(0.5, 0, 2.5, 2), {{0, 0}, {2, 0}, {2, 1.5}, {3.5, 1.5}, {2, 1.5}, {2, 2}, {0, 2}}, 1, 3.0},
    };
    for (const auto &k : casos)
        for (int orden = 0; orden < 2; orden++) {
            const std::string nombre = std::string(k.nombre) + (orden ? " (b, a)" : " (a, b)");
            // Swapping the operands must change neither the number of pieces nor the area, so both
            // orders share one row of expected values.
            Poligono a(orden ? k.b : k.a), b(orden ? k.a : k.b);
            // A new result array for each order, so the count and area belong to this call alone.
            Array r;
            poliar_interseca(r.get(), a.get(), b.get());
            EXPECT_EQ(r.num(), k.piezas) << nombre;
            EXPECT_NEAR(r.area_total(), k.area, 1e-9) << nombre;
            EXPECT_LE(r.area_total(), std::min(area(k.a), area(k.b)) + 1e-9) << nombre;
            comprueba_piezas(r, nombre);
        }
}

TEST_F(Booleanas, InterseccionNoCambiaLosOperandos)
{
    Poligono a(L), b(rectangulo(0.5, 0.5, 1.5, 1.5));
    Array r;
    poliar_interseca(r.get(), a.get(), b.get());
    // Compares points exactly and in order, so a dropped collinear point, a reversed outline or a
    // different starting vertex would also fail.
    EXPECT_EQ(puntos(a.get()), L);
    EXPECT_EQ(puntos(b.get()), rectangulo(0.5, 0.5, 1.5, 1.5));
}

// Sutherland-Hodgman: the part of p inside the convex counter-clockwise c.
// Its output may run back and forth along c's edges, but its area is exact.
Puntos recorta_convexo(const Puntos &p, const Puntos &c)
{
    // Cuts p by one edge of c at a time, each pass working on what the last one left. This is
    // valid only for a convex, counter-clockwise c, where the inside is the part to the left of
    // each edge.
    Puntos salida = p;
    for (size_t e = 0; e < c.size() && !salida.empty(); e++) {
        const auto a = c[e], b = c[(e + 1) % c.size()];
        // Cross product of the edge with the vector to q: positive to the left, negative to the
        // right, 0 on the line. For an edge from (0,0) to (2,0), the point (1,1) gives 2 and
        // (1,-1) gives -2.
        auto lado = [&](const std::pair<double, double> &q) {
            return (b.first - a.first) * (q.second - a.second) - (b.second - a.second) * (q.first - a.first);
        };
        // The copy is needed because salida is emptied and refilled while the old outline is still
        // being read.
        Puntos entrada = salida;
        salida.clear();
        for (size_t i = 0; i < entrada.size(); i++) {
            const auto P = entrada[i], Q = entrada[(i + 1) % entrada.size()];
            const double lp = lado(P), lq = lado(Q);
            // Points exactly on the line count as inside, so an outline that only touches the edge
            // keeps its vertices.
            if (lp >= 0)
                salida.push_back(P);
            // Adds the crossing point after P and before Q has its turn, which keeps the output in
            // outline order. One side value is negative and the other is not, so the divisor
            // cannot be 0. With lp = -1 and lq = 3, t = 0.25, a quarter of the way from P to Q.
            if ((lp >= 0) != (lq >= 0)) {
                const double t = lp / (lp - lq);
                salida.push_back({P.first + t * (Q.first - P.first), P.second + t * (Q.second - P.second)});
            }
        }
    }
    return salida;
}

// Places vertices at evenly growing angles round the centre, so with positive radii and n of at
// least 3 the outline runs counter-clockwise and does not cross itself. Equal rmin and rmax give a
// regular polygon, which is convex.
Puntos estrella(std::mt19937 &gen, int n, double xc, double yc, double rmin, double rmax)
{
    std::uniform_real_distribution<double> radio(rmin, rmax);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = 2.0 * M_PI * i / n;
        const double r = radio(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

TEST_F(Booleanas, InterseccionDeEstrellasConConvexosCoincideConElRecorte)
{
    // The fixed seed repeats the same polygons on each run with a given standard library, so a
    // case number in a failure can be reproduced. Stars and convex polygons draw from one
    // generator; an added or reordered draw changes the cases that follow.
    std::mt19937 gen(12345);
    for (int caso = 0; caso < 60; caso++) {
        // Stars have 5 to 34 vertices. The convex polygons on the next line but one have 3 to 7,
        // with centres at x = 0, 0.3 or 0.6, so the overlap varies from case to case.
        const int n = 5 + caso % 30;
        const Puntos s = estrella(gen, n, 0.0, 0.0, 0.4, 1.0);
        const Puntos c = estrella(gen, 3 + caso % 5, 0.3 * (caso % 3), 0.2, 0.7, 0.7);
        // Computed once, with the regular polygon as the clipper, because the reference needs its
        // second argument convex. Only the function under test gets both orders.
        const double esperado = area(recorta_convexo(s, c));
        for (int orden = 0; orden < 2; orden++) {
            Poligono a(orden ? c : s), b(orden ? s : c);
            Array r;
            poliar_interseca(r.get(), a.get(), b.get());
            const std::string nombre = "case " + std::to_string(caso) + (orden ? " (b, a)" : " (a, b)");
            EXPECT_NEAR(r.area_total(), esperado, 1e-6) << nombre;
            EXPECT_LE(r.area_total(), std::min(area(s), area(c)) + 1e-9) << nombre;
            comprueba_piezas(r, nombre);
        }
    }
}

// --- union ---

TEST_F(Booleanas, UnionConElVecinoQueCompartaUnLado)
{
    Array arr;
    arr.anyade(rectangulo(5, 5, 6, 6), "LEJOS");
    arr.anyade(rectangulo(1, 0, 2, 1), "DERECHA");
    Poligono p(rectangulo(0, 0, 1, 1));
    // Starts as the opposite of the expected answer, so a call that never writes it fails.
    BOOL anyadido = FALSO;
    poliar_une(arr.get(), arr.nombres(), p.get(), FALSO, &anyadido);
    EXPECT_TRUE(anyadido);
    ASSERT_EQ(arr.num(), 2u);
    ASSERT_EQ(arr_GetNumElementos(arr.nombres()), 2u);
    EXPECT_EQ(arr.nombre(0), "LEJOS");
    // The united polygon does not inherit DERECHA; it carries the marker for no name, while the
    // far polygon keeps both its place and its name.
    EXPECT_EQ(arr.nombre(1), POLIAR_SIN_NOMBRE);
    // The shared side from (1,0) to (1,1) leaves two points in the middle of straight sides. Four
    // vertices means that both were removed.
    EXPECT_EQ(arr[1].size(), 4u);
    EXPECT_NEAR(area(arr[1]), 2.0, 1e-12);
    EXPECT_EQ(puntos(p.get()), rectangulo(0, 0, 1, 1));
}

TEST_F(Booleanas, UnionPorTabla)
{
    // A refused polygon leaves the areas as they were; an accepted one adds its own. The comb
    // covers 7 for the base plus 4 x 2 for the teeth, 15, and the bar under it brings 22. A bar
    // across the top of U would close off the notch as a hole, so nothing is joined.
    const struct {
        const char *nombre;
        std::vector<Puntos> array;
        Puntos poli;
        bool anyadido;
        std::vector<double> areas;   // of the array afterwards, in order
    } casos[] = {
        {"neighbours on both sides", {rectangulo(0, 0, 1, 1), rectangulo(2, 0, 3, 1)}, rectangulo(1, 0, 2, 1), true, {3.0}},
        {"neighbour sharing part of an edge", {rectangulo(1, 0.5, 2, 3)}, rectangulo(0, 0, 1, 1), true, {3.5}},
        {"partly overlapping", {rectangulo(0.5, 0, 1.5, 1)}, rectangulo(0, 0, 1, 1), false, {1.0}},
        {"touching at a corner", {rectangulo(1, 1, 2, 2)}, rectangulo(0, 0, 1, 1), false, {1.0}},
        {"apart", {rectangulo(3, 0, 4, 1)}, rectangulo(0, 0, 1, 1), false, {1.0}},
        {"L and the square of its notch", {L}, rectangulo(1, 1, 2, 2), true, {4.0}},
        {"U and the bar filling its notch", {U}, rectangulo(1, 1, 2, 2), true, {6.0}},
        {"U and a bar over both arms (would enclose a hole)", {U}, rectangulo(0, 2, 3, 3), false, {5.0}},
        {"bar over both arms of a U (would enclose a hole)", {rectangulo(0, 2, 3, 3)}, U, false, {3.0}},
        {"bar over both arms of a comb", {rectangulo(0, 3, 7, 4)}, PEINE, false, {7.0}},
        {"bar along the whole base of a comb", {rectangulo(0, -1, 7, 0)}, PEINE, true, {22.0}},
        {"comb and a bar over the tooth tips", {PEINE}, rectangulo(0, 3, 7, 4), false, {15.0}},
    };
    for (const auto &k : casos) {
        Array arr;
        for (const Puntos &p : k.array)
            arr.anyade(p, "X");
        Poligono p(k.poli);
        // Set to the opposite of the expected value, so the call has to write it in both kinds of
        // row.
        BOOL anyadido = !k.anyadido;
        poliar_une(arr.get(), arr.nombres(), p.get(), FALSO, &anyadido);
        EXPECT_EQ(anyadido != FALSO, k.anyadido) << k.nombre;
        // Fatal on a mismatch, because the loop below indexes the expected areas by the array's
        // own count.
        ASSERT_EQ(arr.num(), k.areas.size()) << k.nombre;
        // Names and polygons must stay in step whether or not a union took place.
        EXPECT_EQ(arr_GetNumElementos(arr.nombres()), arr.num()) << k.nombre;
        for (uint32_t i = 0; i < arr.num(); i++)
            EXPECT_NEAR(area(arr[i]), k.areas[i], 1e-9) << k.nombre << " polygon " << i;
        comprueba_piezas(arr, k.nombre);
    }
}

TEST_F(Booleanas, UnionLimpiaElResultado)
{
    // Two halves of a rectangle: the seam and its straight runs disappear.
    Array arr;
    arr.anyade(rectangulo(0, 0, 2, 1));
    Poligono p(rectangulo(0, 1, 2, 2));
    // Passes NULL for both the names and the result flag: a caller may leave out either.
    poliar_une(arr.get(), NULL, p.get(), FALSO, NULL);
    ASSERT_EQ(arr.num(), 1u);
    EXPECT_EQ(arr[0].size(), 4u);
    EXPECT_NEAR(area(arr[0]), 4.0, 1e-12);
}

// Half of a wavy outline (upper when signo is 1, lower when -1): an arc of
// arco edges from (signo, 0) round to (-signo, 0), closed along the diameter
// through diametro - 1 points spaced evenly, the same for both halves.
Puntos media_ondulada(int arco, int diametro, double signo, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // Two random phases set the strength of the waves, so different seeds give halves with
    // different arcs.
    const double f1 = M_PI * u(gen), f2 = M_PI * u(gen);
    Puntos p;
    for (int i = 0; i <= arco; i++) {
        const double ang = M_PI * i / arco;
        // Both sines vanish at the two ends and the random term is left out there, so the radius
        // is 1 up to rounding and the halves meet at the same points. Elsewhere the random term
        // stays within a tenth of the angular step, about 0.0002 for 1,500 edges.
        const double r = 1.0 + 0.1 * std::sin(5.0 * ang) * std::cos(f1) + 0.05 * std::sin(11.0 * ang) * std::cos(f2) +
                         (i == 0 || i == arco ? 0.0 : 0.1 * (M_PI / arco) * u(gen));
        // A signo of -1 negates both coordinates, which is a half turn and not a mirror image, so
        // the lower half is counter-clockwise too.
        p.push_back({signo * r * std::cos(ang), signo * r * std::sin(ang)});
    }
    for (int k = 1; k < diametro; k++)
        p.push_back({signo * (-1.0 + 2.0 * k / diametro), 0.0});
    return p;
}

TEST_F(Booleanas, UnionDeMilesDeVertices)
{
    // Two halves of 1,500 arc edges each meet along their diameter: the
    // united outline keeps nearly 3,000 vertices, past the size at which the
    // self-crossing insertion of a single polygon reports.  It is added
    // whole, with no report.
    const Puntos arriba = media_ondulada(1500, 40, 1.0, 3), abajo = media_ondulada(1500, 40, -1.0, 4);
    Array arr;
    arr.anyade(arriba, "ARRIBA");
    Poligono p(abajo);
    // With answers waiting, a report would not end the program; the count checked after the call
    // would fail instead and the test would go on.
    for (int k = 0; k < 16; k++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    BOOL anyadido = FALSO;
    poliar_une(arr.get(), arr.nombres(), p.get(), FALSO, &anyadido);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    // Discards the unused answers. It must come after the count is checked.
    plat_caja_reinicia();
    EXPECT_TRUE(anyadido);
    ASSERT_EQ(arr.num(), 1u);
    EXPECT_EQ(arr.nombre(0), POLIAR_SIN_NOMBRE);
    // Vertices within 0.00001 of the straight line of their neighbours go,
    // each changing the area by far less than the bound.
    EXPECT_GT(arr[0].size(), 2500u);
    // Each half brings 1,501 arc vertices and the two end points are shared, which makes 3,000 at
    // most. A larger number would mean that points of the diameter were left behind.
    EXPECT_LE(arr[0].size(), 3000u);
    EXPECT_NEAR(area(arr[0]), area(arriba) + area(abajo), 1e-6);
}

TEST_F(Booleanas, UnionForzadaAnyadeAunqueNoUna)
{
    Array arr;
    arr.anyade(rectangulo(3, 0, 4, 1));
    Poligono p(rectangulo(0, 0, 1, 1));
    BOOL anyadido = FALSO;
    // With CIERTO the polygon is added as a separate entry when it has no neighbour to join, and
    // the flag reports it as added.
    poliar_une(arr.get(), NULL, p.get(), CIERTO, &anyadido);
    EXPECT_TRUE(anyadido);
    ASSERT_EQ(arr.num(), 2u);
    EXPECT_NEAR(area(arr[1]), 1.0, 1e-12);
}

TEST_F(Booleanas, UnionForzadaConUnSolapeSeInforma)
{
    // The block runs in a child process, so the report ends only that process and the box of this
    // one stays untouched for TearDown. The rectangles overlap in [0.5,1]x[0,1], and with no
    // answer queued the child must exit with code 4.
    EXPECT_EXIT(
        {
            Array arr;
            arr.anyade(rectangulo(0.5, 0, 1.5, 1));
            Poligono p(rectangulo(0, 0, 1, 1));
            poliar_une(arr.get(), NULL, p.get(), CIERTO, NULL);
        },
        testing::ExitedWithCode(4), "");
}

// --- loops and leaves ---

TEST_F(Booleanas, LazosYHojas)
{
    // Two counter-clockwise triangles through (1, 1), and a figure eight
    // whose second loop runs clockwise.
    const Puntos dos_lazos = {{1, 1}, {0, 2}, {0, 0}, {1, 1}, {2, 0}, {2, 2}};
    // Passes through (1,1) twice. The loop (0,0), (1,1), (0,2) has area 1 and the loop (1,1),
    // (2,2), (2,0) has area -1, so the whole outline sums to 0.
    const Puntos ocho = {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}};
    // A loop of a few square millimetres hanging from a triangle.
    const Puntos con_cola = {{1, 1}, {0, 2}, {0, 0}, {1, 1}, {1.001, 1.0}, {1.001, 1.001}};
    {
        Array r;
        Poligono p(ocho);
        // Only the counter-clockwise loop is kept; the clockwise one is left out, not reversed.
        poliar_anyade_lazos(r.get(), p.get());
        ASSERT_EQ(r.num(), 1u);
        EXPECT_EQ(r[0], Puntos({{0, 0}, {1, 1}, {0, 2}}));
    }
    {
        Array r;
        Poligono p(dos_lazos), q(con_cola);
        poliar_anyade_lazos(r.get(), p.get());
        poliar_anyade_lazos(r.get(), q.get());
        // Two triangles from the first polygon and one from the second, whose tail of area
        // 0.0000005 is dropped. The areas below would not be 1 to within 1e-12 if the tail had
        // stayed attached.
        ASSERT_EQ(r.num(), 3u);
        for (uint32_t i = 0; i < 3; i++)
            EXPECT_NEAR(area(r[i]), 1.0, 1e-12);
    }
    {
        Array r;
        Poligono p(dos_lazos), q(con_cola);
        // Pieces cut from one polygon share its name, so HOJA appears twice. Unlike the loops
        // above, a tail too small to stand alone stays in the outline.
        poliar_anyade_hojas(r.get(), r.nombres(), p.get(), "HOJA");
        poliar_anyade_hojas(r.get(), r.nombres(), q.get(), "COLA");
        ASSERT_EQ(r.num(), 3u);
        ASSERT_EQ(arr_GetNumElementos(r.nombres()), 3u);
        EXPECT_EQ(r.nombre(0), "HOJA");
        EXPECT_EQ(r.nombre(1), "HOJA");
        EXPECT_EQ(r.nombre(2), "COLA");
        EXPECT_EQ(r[2], con_cola);   // the tail is too small to split off
        comprueba_piezas(r, "leaves");
    }
}

TEST_F(Booleanas, TriangulosAPoligonos)
{
    Poligono p(L);
    array_t *t[3];
    // The three index arrays belong to the test: polig_triangula fills them, the conversion reads
    // them, and they are freed at the end.
    for (auto &x : t)
        x = arr_Crear(0, elem_U_LONG, 0);
    polig_triangula(p.get(), t[0], t[1], t[2]);
    Array r;
    poliar_triangulos_a_poligonos(r.get(), p.get(), t[0], t[1], t[2]);
    // A simple polygon of n vertices splits into n - 2 triangles, so the six corners of L give
    // four.
    EXPECT_EQ(r.num(), 4u);
    EXPECT_NEAR(r.area_total(), 3.0, 1e-12);
    for (uint32_t i = 0; i < r.num(); i++)
        EXPECT_EQ(r[i].size(), 3u);
    for (auto &x : t)
        arr_Destruir(x);
}

TEST_F(Booleanas, EliminaVaciosYBorra)
{
    Array r;
    r.anyade(rectangulo(0, 0, 1, 1));
    r.anyade({});
    r.anyade(rectangulo(2, 0, 3, 1));
    r.anyade({});
    EXPECT_EQ(poliar_elimina_vacios(r.get()), 2u);
    // The index counts after the empty entries have gone. Of four entries two were empty, so
    // deleting the first rectangle leaves just the second.
    poliar_borra(r.get(), 0);
    ASSERT_EQ(r.num(), 1u);
    EXPECT_EQ(r[0], rectangulo(2, 0, 3, 1));
}

// --- contours with holes ---

TEST_F(Booleanas, SeparaIzquierdaYDerecha)
{
    // The outline comes first and runs counter-clockwise; the holes follow clockwise.
    Array contorno;
    contorno.anyade(rectangulo(0, 0, 4, 4));
    contorno.anyade(invierte(rectangulo(1, 1, 3, 3)));
    contorno.anyade(invierte(rectangulo(0.2, 0.2, 0.8, 0.8)));
    Poligono izda(rectangulo(-1, -1, 2, 5)), dcha(rectangulo(2, -1, 5, 5));
    Array i, d;
    // Mind the argument order: the right-hand clipper goes before the left-hand one, but the left
    // result goes before the right.
    poliar_separa_izda_dcha(contorno.get(), dcha.get(), izda.get(), i.get(), d.get());
    EXPECT_EQ(i.num(), 3u);
    // Holes come out as separate counter-clockwise pieces, so their areas add up: 2 x 4 of the
    // outline, 1 x 2 of the large hole and 0.6 x 0.6 of the small one.
    EXPECT_NEAR(i.area_total(), 8.0 + 2.0 + 0.36, 1e-9);
    // The small hole ends at x = 0.8, so the right side gets only the outline and half of the
    // large hole.
    EXPECT_EQ(d.num(), 2u);
    EXPECT_NEAR(d.area_total(), 8.0 + 2.0, 1e-9);
    comprueba_piezas(i, "left");
    comprueba_piezas(d, "right");
    // The holes are given back as they came.
    EXPECT_EQ(contorno[1], invierte(rectangulo(1, 1, 3, 3)));
}

TEST_F(Booleanas, HuecosQueTocanElContorno)
{
    const Puntos exterior = rectangulo(0, 0, 4, 4);
    // Negative areas are holes that remain. The first hole covers 4 and reaches two opposite
    // sides, so it cuts the square into two outlines of 6. The second covers 6 and leaves 6 on the
    // left and two corner triangles of 2. A hole touching at a single point separates nothing and
    // stays. When a hole equals the outline nothing is left, and any other hole goes with it.
    const struct {
        const char *nombre;
        std::vector<Puntos> huecos;
        std::vector<double> areas;   // of the array afterwards, in order
    } casos[] = {
        {"touching at two points", {invierte({{2, 0}, {3, 2}, {2, 4}, {1, 2}})}, {6.0, 6.0}},
        {"touching at three points", {invierte({{2, 0}, {4, 2}, {2, 4}, {1, 2}})}, {6.0, 2.0, 2.0}},
        {"sharing a stretch of a side", {invierte({{1, 0}, {3, 0}, {2, 1}})}, {15.0}},
        {"touching at one point", {invierte({{2, 0}, {3, 2}, {2, 3}, {1, 2}})}, {16.0, -3.0}},
        {"strictly inside", {invierte(rectangulo(1, 1, 2, 2))}, {16.0, -1.0}},
        {"equal to the outline", {invierte(exterior)}, {}},
        {"equal to the outline, another hole left", {invierte(exterior), invierte(rectangulo(1, 1, 2, 2))}, {}},
        {"two holes, each touching at one point", {invierte({{2, 0}, {2.5, 1}, {2, 2}, {1.5, 1}}), invierte({{2, 2}, {2.5, 3}, {2, 4}, {1.5, 3}})}, {16.0, -1.0, -1.0}},
    };
    for (const auto &k : casos) {
        Array c;
        // The outline has to be the first entry; the call then rewrites the array in place.
        c.anyade(exterior);
        for (const Puntos &h : k.huecos)
            c.anyade(h);
        poliar_resuelve_huecos_tocantes(c.get());
        ASSERT_EQ(c.num(), k.areas.size()) << k.nombre;
        for (uint32_t i = 0; i < c.num(); i++)
            EXPECT_NEAR(area(c[i]), k.areas[i], 1e-9) << k.nombre << " polygon " << i;
    }
}

TEST_F(Booleanas, AjustaHuecosQueAsomanPocoFuera)
{
    Array c;
    c.anyade(rectangulo(0, 0, 4, 4));
    // The tip at (4.0001, 2) lies 0.0001 beyond the right side of the square.
    c.anyade(invierte({{1, 1}, {4.0001, 2}, {1, 3}}));
    poliar_ajusta_huecos(c.get(), 1);
    const Puntos h = c[1];
    // Still three vertices: the tip was moved, not clipped. Cutting it off at x = 4 would have put
    // two points in its place.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_LE(std::max({h[0].first, h[1].first, h[2].first}), 4.0 + 1e-12);
    // The hole must remain clockwise and of real size; it started with an area of about -3.
    EXPECT_LT(area(h), -AREA_MINIMA);
}

}   // namespace
