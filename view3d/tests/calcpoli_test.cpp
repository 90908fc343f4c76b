// The boolean of two regions and the hiding of one pair of projected
// surfaces: relations, the depth in every view kind, the visible pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "array.h"
#include "calcpoli.h"
#include "defmath.h"
#include "polig_c.h"
#include "prueba_informes.h"

namespace {

class OperacionesPoligonos : public PruebaRegistro {};

cpl_anillo_t rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
cpl_anillo_t inverso(cpl_anillo_t r) { return {r.rbegin(), r.rend()}; }

double area_total(const std::vector<cpl_region_t> &res)
{
    double s = 0.0;
    for (const cpl_region_t &r : res)
        for (const cpl_anillo_t &a : r) s += cpl_area(a);
    return s;
}

// A surface as CalcPoli takes it: a pointer array of 2D polygons.
array_t *superficie(const cpl_region_t &r) { return cpl_crea_poligonos(r); }
void libera(array_t *s)
{
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(res, s);
    cpl_vacia_resultado(res);
    arr_Destruir(res);
}

TEST_F(OperacionesPoligonos, DiferenciaInterseccionYUnionDeRectangulos)
{
    struct Caso {
        const char *nombre;
        cpl_anillo_t a, b;
        double resta, interseca, une;   // hand areas
        size_t piezas_resta;
    };
    const Caso casos[] = {
        {"mitad", rect(0, 0, 2, 2), rect(1, 0, 3, 2), 2.0, 2.0, 6.0, 1},
        {"esquina", rect(0, 0, 2, 2), rect(1, 1, 3, 3), 3.0, 1.0, 7.0, 1},
        {"banda", rect(0, 0, 4, 2), rect(1.5, -1, 2.5, 3), 6.0, 2.0, 10.0, 2},
        {"dentro", rect(0, 0, 4, 4), rect(1, 1, 2, 2), 15.0, 1.0, 16.0, 1},
        {"iguales", rect(0, 0, 1, 1), rect(0, 0, 1, 1), 0.0, 1.0, 1.0, 0},
        {"aparte", rect(0, 0, 1, 1), rect(5, 5, 6, 6), 1.0, 0.0, 2.0, 1},
        {"lado comun", rect(0, 0, 1, 1), rect(1, 0, 2, 1), 1.0, 0.0, 2.0, 1},
        {"sitio", rect(450000, 4500000, 450002, 4500002), rect(450001, 4500000, 450003, 4500002), 2.0, 2.0, 6.0, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto d = cpl_opera({c.a}, {c.b}, CPL_RESTA);
        EXPECT_NEAR(area_total(d), c.resta, 1e-6);
        EXPECT_EQ(d.size(), c.piezas_resta);
        EXPECT_NEAR(area_total(cpl_opera({c.a}, {c.b}, CPL_INTERSECA)), c.interseca, 1e-6);
        EXPECT_NEAR(area_total(cpl_opera({c.a}, {c.b}, CPL_UNE)), c.une, 1e-6);
        // The orientation of the input does not matter.
        EXPECT_NEAR(area_total(cpl_opera({inverso(c.a)}, {inverso(c.b)}, CPL_RESTA)), c.resta, 1e-6);
        for (const cpl_region_t &r : d) {
            EXPECT_GT(cpl_area(r[0]), AREA_MINIMA);
            for (size_t h = 1; h < r.size(); h++) EXPECT_LT(cpl_area(r[h]), -AREA_MINIMA);
        }
    }
}

TEST_F(OperacionesPoligonos, LaEsquinaCubiertaDejaUnaLDeSeisVertices)
{
    const auto d = cpl_opera({rect(0, 0, 2, 2)}, {rect(1, 1, 3, 3)}, CPL_RESTA);
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].size(), 1u);
    EXPECT_EQ(d[0][0].size(), 6u);   // no slab cuts left on the outline
}

TEST_F(OperacionesPoligonos, HuecoDentroDelContornoYHuecoEnElHueco)
{
    // A square minus a smaller one gives a contour with one clockwise hole.
    const auto d = cpl_opera({rect(0, 0, 4, 4)}, {rect(1, 1, 2, 2)}, CPL_RESTA);
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].size(), 2u);
    EXPECT_NEAR(cpl_area(d[0][1]), -1.0, 1e-9);
    // A ring minus a square that lies in its hole changes nothing.
    const auto e = cpl_opera({rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, {rect(1.5, 1.5, 2.5, 2.5)}, CPL_RESTA);
    EXPECT_NEAR(area_total(e), 12.0, 1e-9);
    // A square covering the ring's hole and part of the ring: ring - square.
    const auto f = cpl_opera({rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, {rect(0.5, 0.5, 3.5, 3.5)}, CPL_RESTA);
    EXPECT_NEAR(area_total(f), 16.0 - 9.0, 1e-9);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].size(), 2u);
}

TEST_F(OperacionesPoligonos, CuatrocientosPuntosYCuarentaHuecos)
{
    // A 400-point circle of radius 10 with 40 small square holes, minus a
    // half-plane box: half of each, by hand.
    cpl_anillo_t circulo;
    for (int i = 0; i < 400; i++) {
        const double t = 2.0 * M_PI * i / 400.0;
        circulo.push_back({10.0 * std::cos(t), 10.0 * std::sin(t)});
    }
    std::vector<cpl_anillo_t> a = {circulo};
    double huecos = 0.0;
    for (int i = 0; i < 40; i++) {
        const double x = -6.0 + (i % 8) * 1.5, y = -3.0 + (i / 8) * 1.5;
        a.push_back(inverso(rect(x, y, x + 0.5, y + 0.5)));
        huecos += 0.25;
    }
    const double circ = 400.0 * 0.5 * 100.0 * std::sin(2.0 * M_PI / 400.0);
    const auto todo = cpl_opera(a, {rect(-20, -20, 20, 20)}, CPL_INTERSECA);
    EXPECT_NEAR(area_total(todo), circ - huecos, 1e-6);
    ASSERT_EQ(todo.size(), 1u);
    EXPECT_EQ(todo[0].size(), 41u);
    // Minus the box x > 0.05: the half x < 0 (the circle is symmetric), the
    // strip 0 < x < 0.05 of the circle, less the holes left of 0.05 (the
    // column of holes at 0..0.5 loses a 0.05 x 0.5 sliver each).
    const auto d = cpl_opera(a, {rect(0.05, -20, 20, 20)}, CPL_RESTA);
    ASSERT_EQ(d.size(), 1u);
    double huecos_izda = 0.0;
    for (int i = 0; i < 40; i++) {
        const double x0 = -6.0 + (i % 8) * 1.5;
        if (x0 + 0.5 <= 0.05)
            huecos_izda += 0.25;
        else if (x0 < 0.05)
            huecos_izda += (0.05 - x0) * 0.5;
    }
    EXPECT_NEAR(huecos_izda, 20 * 0.25 + 5 * 0.025, 1e-12);
    // The strip: its height at x is 2 sqrt(100 - x^2) on the 400-gon, about 20.
    const double tira = area_total(cpl_opera({circulo}, {rect(0, -20, 0.05, 20)}, CPL_INTERSECA));
    EXPECT_NEAR(tira, 0.05 * 20.0, 0.001);
    EXPECT_NEAR(area_total(d), circ / 2.0 + tira - huecos_izda, 1e-6);
    EXPECT_EQ(d[0].size(), 1u + 20u);   // the cut holes open onto the cut edge
}

TEST_F(OperacionesPoligonos, ProfundidadEnCadaTipoDeVista)
{
    struct Caso {
        int16_t tipo;
        double x1, y1, z1, x2, y2, z2;
        int delante;
        BOOL decidido;
    };
    const Caso casos[] = {
        {0, 0, 1, 0, 0, 2, 5, 1, CIERTO},        // smaller y in front, whatever z
        {0, 0, 1, 1, 0, 1.0002, 2, 0, CIERTO},   // y within 0.00035: greater z
        {0, 0, 1, 1, 0, 1.0002, 1.0001, 1, FALSO},
        {1, 0, 0, 3, 0, 0, 2, 1, CIERTO},
        {2, 0, 5, 0, 0, 4, 0, 0, CIERTO},
        {3, 2, 0, 0, 1, 0, 0, 1, CIERTO},
        {4, 2, 0, 0, 1, 0, 0, 0, CIERTO},   // (-y, z) is seen from -x
        {4, 1, 0, 0, 2, 0, 0, 1, CIERTO},
        {5, 1, 1, 1, 0, 0, 0, 1, CIERTO},
        {5, 0, 0, 0, 0.0001, 0.0001, 0.0001, 1, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        BOOL enc = FALSO;
        EXPECT_EQ(cpl_compara_profundidad(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, c.tipo, &enc), c.delante);
        EXPECT_EQ(enc, c.decidido);
    }
}

TEST_F(OperacionesPoligonos, CuadradosDeLaOcultacionDeUnPar)
{
    // Planes z = k seen in plan: the greater z is in front.
    const plano3d_t arriba = {0, 0, 1, -2}, abajo = {0, 0, 1, -1};
    struct Caso {
        const char *nombre;
        cpl_region_t s1, s2;
        plano3d_t pl1, pl2;
        int relacion;
        int af1, af2;
        double area_visible;   // of the changed side
        size_t huecos;
    };
    const Caso casos[] = {
        {"pequeño delante", {rect(1, 1, 2, 2)}, {rect(0, 0, 4, 4)}, arriba, abajo, 1, 0, 1, 15.0, 1},
        {"grande delante", {rect(0, 0, 4, 4)}, {rect(1, 1, 2, 2)}, arriba, abajo, 2, 0, 1, 0.0, 0},
        {"coincidentes", {rect(0, 0, 1, 1)}, {rect(0, 0, 1, 1)}, abajo, arriba, 3, 1, 0, 0.0, 0},
        {"en el hueco", {rect(1.5, 1.5, 2.5, 2.5)}, {rect(0, 0, 4, 4), inverso(rect(1, 1, 3, 3))}, arriba, abajo, 1, 0,
         0, 0.0, 0},
        {"se cortan", {rect(0, 0, 2, 2)}, {rect(1, 0, 3, 2)}, abajo, arriba, 4, 1, 0, 2.0, 0},
    };
    CalcPoli cp;   // one operation serves every pair
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = superficie(c.s1), *b = superficie(c.s2);
        EXPECT_EQ(cp.prepara(a, b, &c.pl1, &c.pl2), c.relacion);
        array_t *ri = arr_Crear(0, elem_PUNTERO, 0), *rj = arr_Crear(0, elem_PUNTERO, 0);
        int af1 = 0, af2 = 0;
        cp.calcula(ri, rj, &af1, &af2, 1);
        EXPECT_EQ(af1, c.af1);
        EXPECT_EQ(af2, c.af2);
        const array_t *cambiado = c.af1 ? ri : rj;
        double area = 0.0;
        size_t huecos = 0;
        for (uint32_t k = 0; k < arr_GetNumElementos(cambiado); k++) {
            const array_t *pols = (const array_t *)arr_GetPuntero(cambiado, k);
            huecos += arr_GetNumElementos(pols) - 1;
            for (uint32_t m = 0; m < arr_GetNumElementos(pols); m++)
                area += polig_calcula_area((const array_t *)arr_GetPuntero(pols, m));
        }
        if (c.af1 || c.af2) {
            EXPECT_NEAR(area, c.area_visible, 1e-9);
            EXPECT_EQ(huecos, c.huecos);
        } else {
            EXPECT_EQ(arr_GetNumElementos(ri) + arr_GetNumElementos(rj), 0u);
        }
        cpl_vacia_resultado(ri);
        cpl_vacia_resultado(rj);
        arr_Destruir(ri);
        arr_Destruir(rj);
        libera(a);
        libera(b);
    }
}

TEST_F(OperacionesPoligonos, ContornoDegeneradoYEntradasMalasNoSeRelacionan)
{
    const plano3d_t pl = {0, 0, 1, 0};
    CalcPoli cp;
    array_t *bueno = superficie({rect(0, 0, 1, 1)});
    array_t *plano_nulo = superficie({{{0, 0}, {1, 0}, {2, 0}}});
    array_t *nan = superficie({{{0, 0}, {NAN, 0}, {1, 1}}});
    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    array_t *mal_tipo = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(mal_tipo, arr_Crear(0, elem_PUNTO3D, 0));
    EXPECT_EQ(cp.prepara(bueno, plano_nulo, &pl, &pl), 0);
    EXPECT_EQ(cp.prepara(bueno, nan, &pl, &pl), 0);
    EXPECT_EQ(cp.prepara(bueno, vacio, &pl, &pl), 0);
    EXPECT_EQ(cp.prepara(mal_tipo, bueno, &pl, &pl), 0);
    libera(bueno);
    libera(plano_nulo);
    libera(nan);
    libera(mal_tipo);
    arr_Destruir(vacio);
}

// The relation of two contours where they only touch: a shared side or
// corner is no common part, and touching the other's outline from inside
// is still inside.  Holes do not count.
TEST_F(OperacionesPoligonos, RelacionDeContornosQueSeTocan)
{
    const plano3d_t pl = {0, 0, 1, 0};
    struct Caso {
        const char *nombre;
        cpl_region_t s1, s2;
        int relacion;
    };
    const Caso casos[] = {
        {"esquina", {rect(0, 0, 1, 1)}, {rect(1, 1, 2, 2)}, 0},
        {"lado comun", {rect(0, 0, 1, 1)}, {rect(1, 0, 2, 1)}, 0},
        {"dentro tocando un lado", {rect(0, 0, 1, 1)}, {rect(0, 0, 4, 4)}, 1},
        {"contiene tocando dos lados", {rect(0, 0, 4, 4)}, {rect(3, 3, 4, 4)}, 2},
        {"el mismo desde otro vertice", {rect(0, 0, 2, 1)}, {{{2, 1}, {0, 1}, {0, 0}, {2, 0}}}, 3},
        {"se cortan", {rect(0, 0, 2, 2)}, {rect(1, 1, 3, 3)}, 4},
        {"en el hueco del otro", {rect(1.5, 1.5, 2.5, 2.5)}, {rect(0, 0, 4, 4), inverso(rect(1, 1, 3, 3))}, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = superficie(c.s1), *b = superficie(c.s2);
        CalcPoli cp;
        EXPECT_EQ(cp.prepara(a, b, &pl, &pl), c.relacion);
        libera(a);
        libera(b);
    }
}

// The sweep that gave the relation gives the visible part too; another
// pair prepared in between must not lend its own.
TEST_F(OperacionesPoligonos, OtroParPreparadoEntreMedias)
{
    const plano3d_t delante = {0, 0, 1, -1}, detras = {0, 0, 1, 0};
    // a wavy ring, so that no convex clipping stands in for the sweep
    auto ondulado = [](double cx) {
        cpl_anillo_t r;
        for (int k = 0; k < 40; k++) {
            const double t = 2.0 * M_PI * k / 40, radio = 1.0 + 0.1 * std::sin(6.0 * t);
            r.push_back({cx + radio * std::cos(t), radio * std::sin(t)});
        }
        return r;
    };
    array_t *a = superficie({ondulado(0.0)}), *b = superficie({ondulado(1.0)});
    array_t *c = superficie({ondulado(0.5)}), *d = superficie({ondulado(5.0)});
    const double esperada = area_total(cpl_opera({ondulado(0.0)}, {ondulado(1.0)}, CPL_RESTA));
    CalcPoli primero, otro;
    ASSERT_EQ(primero.prepara(a, b, &detras, &delante), 4);
    EXPECT_EQ(otro.prepara(c, d, &detras, &delante), 0);
    ASSERT_EQ(otro.prepara(b, c, &detras, &delante), 4);
    std::vector<cpl_region_t> ri, rj;
    int af1 = 0, af2 = 0;
    primero.calcula_regiones(&ri, &rj, &af1, &af2, 1);
    EXPECT_EQ(af1, 1);
    EXPECT_EQ(af2, 0);
    EXPECT_NEAR(area_total(ri), esperada, 1e-12);
    EXPECT_GT(esperada, 0.5);
    for (array_t *g : {a, b, c, d}) libera(g);
}

// Two pairs met in the hiding of boxes: outlines that share a split line
// within rounding.  In the first a vertex x and a cut x are neighbouring
// doubles; in the second two edges come out crossed by 2e-16 at a slab
// end.  Each must still give its common part, and that part and the rest
// must make up the whole.
TEST_F(OperacionesPoligonos, BordesQueCoincidenAlRedondeo)
{
    const cpl_anillo_t pares[2][2] = {
        {{{-1.7320508075687999, 1}, {-0.86602540378439996, 0.5}, {0.86602540378439996, 1.5}, {0, 2}},
         {{-1.7320508075687997, 8.8817841970012523e-16}, {0, 1}, {0, 2}, {-1.7320508075687997, 1}}},
        {{{4.4879028802683925, -0.89910206299497508}, {5.8101522068935267, -0.13570105833211787},
          {4.544732807388832, 0.59488917260972318}, {3.2224834807636986, -0.1685118320531318}},
         {{1.9115194928799859, -2.5017657902543733}, {4.075365481184428, -1.2524687264218559},
          {4.075365481184428, 0.32389982047678423}, {1.9115194928799859, -0.92539724335573315}}},
    };
    for (const auto &par : pares) {
        const auto comun = cpl_opera({par[0]}, {par[1]}, CPL_INTERSECA);
        const auto resto = cpl_opera({par[0]}, {par[1]}, CPL_RESTA);
        EXPECT_GT(area_total(comun), 0.1);
        EXPECT_NEAR(area_total(comun) + area_total(resto), cpl_area(par[0]), 1e-9);
    }
    // The first by hand: the common part is the triangle (-1.732, 1),
    // (-0.866, 0.5), (0, 1) plus the triangle (-1.732, 1), (0, 1), (0, 2).
    const double s = 1.7320508075688;
    const double t1 = 0.5 * std::fabs((-0.866025403784 + s) * (1 - 1) - (0 + s) * (0.5 - 1));
    const double t2 = 0.5 * s * 1.0;
    EXPECT_NEAR(area_total(cpl_opera({pares[0][0]}, {pares[0][1]}, CPL_INTERSECA)), t1 + t2, 1e-9);
}

// Even-odd membership of a point in a result (every ring of every piece).
bool dentro_de_resultado(const std::vector<cpl_region_t> &res, double x, double y)
{
    bool dentro = false;
    for (const cpl_region_t &r : res)
        for (const cpl_anillo_t &a : r)
            for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
                if ((a[i].y > y) != (a[j].y > y) &&
                    x < (a[j].x - a[i].x) * (y - a[i].y) / (a[j].y - a[i].y) + a[i].x)
                    dentro = !dentro;
    return dentro;
}

// The result's rings are linked corner to corner while the slabs are swept.
// Where outlines share edges, touch at a point or meet holes, the corners
// are met by more than one boundary at once: the pieces must still close
// into rings that cover exactly the hand region, every contour
// counter-clockwise and every hole clockwise.
TEST_F(OperacionesPoligonos, AnillosEnlazadosDondeLosContornosSeTocan)
{
    const cpl_anillo_t rombo = {{2, 0}, {3, 1}, {2, 2}, {1, 1}};   // inside [0,4]^2, its corner on the bottom side
    struct Caso {
        const char *nombre;
        std::vector<cpl_anillo_t> a, b;
        char op;
        double area;          // by hand
        size_t piezas;        // contours
        bool (*dentro)(double x, double y);
    };
    const Caso casos[] = {
        // two squares touching at one corner stay two rings
        {"union en una esquina", {rect(0, 0, 1, 1)}, {rect(1, 1, 2, 2)}, CPL_UNE, 2.0, 2,
         [](double x, double y) { return (x < 1 && y < 1) || (x > 1 && y > 1); }},
        {"union en la otra esquina", {rect(0, 1, 1, 2)}, {rect(1, 0, 2, 1)}, CPL_UNE, 2.0, 2,
         [](double x, double y) { return (x < 1 && y > 1) || (x > 1 && y < 1); }},
        {"resta en una esquina", {rect(0, 0, 1, 1)}, {rect(1, 1, 2, 2)}, CPL_RESTA, 1.0, 1,
         [](double x, double y) { return x < 1 && y < 1; }},
        // part of an edge shared: one ring of eight corners, nothing in common
        {"union por medio lado", {rect(0, 0, 2, 1)}, {rect(1, 1, 3, 2)}, CPL_UNE, 4.0, 1,
         [](double x, double y) { return (x < 2 && y < 1) || (x > 1 && y > 1); }},
        {"interseccion por medio lado", {rect(0, 0, 2, 1)}, {rect(1, 1, 3, 2)}, CPL_INTERSECA, 0.0, 0,
         [](double, double) { return false; }},
        // the second square shares the first one's whole right side and more
        {"lado comun mas largo", {rect(0, 0, 1, 1)}, {rect(1, -1, 2, 2)}, CPL_UNE, 4.0, 1,
         [](double x, double y) { return (x < 1 && y > 0 && y < 1) || (x > 1 && y > -1 && y < 2); }},
        // a diamond cut out of a square, touching its bottom side at (2, 0)
        {"hueco que toca el contorno", {rect(0, 0, 4, 4)}, {rombo}, CPL_RESTA, 14.0, 1,
         [](double x, double y) { return std::fabs(x - 2) + std::fabs(y - 1) > 1; }},
        // a square with a hole, less a band across the hole: two pieces;
        // the band takes 4 x 1 of the square, 2 x 1 of it over the hole
        {"banda sobre el hueco", {rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, {rect(-1, 1.5, 5, 2.5)}, CPL_RESTA,
         16.0 - 4.0 - (4.0 - 2.0), 2,
         [](double x, double y) { return !(x > 1 && x < 3 && y > 1 && y < 3) && !(y > 1.5 && y < 2.5); }},
        // a square that fills the hole exactly: the holed square is whole again
        {"tapa el hueco", {rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, {rect(1, 1, 3, 3)}, CPL_UNE, 16.0, 1,
         [](double, double) { return true; }},
        // an edge that leans from the vertical by a rounding step: the
        // corner on it must survive (this pair comes from a turned view)
        {"lado casi vertical",
         {{{4.0500000000000007, 7.9249999999999998},
           {4.0500000000000007, 6.3250000000000002},
           {4.3499999999999996, 6.3250000000000002},
           {4.3500000000000005, 8.0749999999999993}}},
         {{{8.4499999999999993, 10.25},
           {0.60000000000000053, 6.3250000000000002},
           {1.6000000000000005, 6.3250000000000002},
           {8.4499999999999993, 9.75}}},
         CPL_RESTA, 0.5 * (1.225 + 1.375) * 0.3, 1,
         // below the second one's lower side, y = 6.325 + (x - 1.6) / 2
         [](double x, double y) { return y < 6.325 + 0.5 * (x - 1.6); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto res = cpl_opera(c.a, c.b, c.op);
        EXPECT_NEAR(area_total(res), c.area, 1e-9);
        EXPECT_EQ(res.size(), c.piezas);
        for (const cpl_region_t &r : res) {
            EXPECT_GT(cpl_area(r[0]), AREA_MINIMA);
            for (size_t h = 1; h < r.size(); h++) EXPECT_LT(cpl_area(r[h]), -AREA_MINIMA);
        }
        // the region, sampled off every edge of the fixtures
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const auto *g : {&c.a, &c.b})
            for (const cpl_anillo_t &an : *g)
                for (const cpl_punto_t &p : an) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        int malos = 0;
        for (int i = 0; i < 40; i++)
            for (int j = 0; j < 40; j++) {
                const double x = x0 + (x1 - x0) * (i + 0.37) / 40.0, y = y0 + (y1 - y0) * (j + 0.61) / 40.0;
                bool en_a = false, en_b = false;
                for (const cpl_anillo_t &an : c.a) en_a ^= dentro_de_resultado({{an}}, x, y);
                for (const cpl_anillo_t &an : c.b) en_b ^= dentro_de_resultado({{an}}, x, y);
                const bool espera = c.op == CPL_UNE ? en_a || en_b : c.op == CPL_INTERSECA ? en_a && en_b : en_a && !en_b;
                if (espera != dentro_de_resultado(res, x, y)) malos++;
                if (espera) {
                    EXPECT_TRUE(c.dentro(x, y)) << x << " " << y;   // the hand region agrees
                }
            }
        EXPECT_EQ(malos, 0);
    }
    // The pieces of the square touched at a corner keep only their corners.
    for (const auto &u : {cpl_opera({rect(0, 0, 1, 1)}, {rect(1, 1, 2, 2)}, CPL_UNE),
                          cpl_opera({rect(0, 1, 1, 2)}, {rect(1, 0, 2, 1)}, CPL_UNE)}) {
        ASSERT_EQ(u.size(), 2u);
        EXPECT_EQ(u[0][0].size(), 4u);
        EXPECT_EQ(u[1][0].size(), 4u);
    }
    const auto m = cpl_opera({rect(0, 0, 2, 1)}, {rect(1, 1, 3, 2)}, CPL_UNE);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][0].size(), 8u);
}

}   // namespace

TEST_F(OperacionesPoligonos, ConvexosSeRecortanComoLosCortaElBarrido)
{
    struct Forma {
        const char *nombre;
        cpl_anillo_t anillo;
        BOOL convexo;
    };
    const Forma formas[] = {
        {"cuadrado", rect(0, 0, 1, 1), CIERTO},
        {"al reves", inverso(rect(0, 0, 1, 1)), FALSO},
        {"triangulo", {{0, 0}, {2, 0}, {1, 1}}, CIERTO},
        {"punto en un lado", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, CIERTO},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, FALSO},
        // every turn to the left, but twice round
        {"estrella", {{1, 0}, {-0.809, 0.588}, {0.309, -0.951}, {0.309, 0.951}, {-0.809, -0.588}}, FALSO},
        {"dos puntos", {{0, 0}, {1, 1}}, FALSO},
    };
    for (const Forma &f : formas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(cpl_es_convexo(f.anillo), f.convexo);
    }

    const cpl_anillo_t rombo = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    struct Par {
        const char *nombre;
        cpl_anillo_t a, b;
        double area;   // by hand
    };
    const Par pares[] = {
        {"mitad", rect(0, 0, 2, 2), rect(1, 0, 3, 2), 2.0},
        {"esquina", rect(0, 0, 2, 2), rect(1, 1, 3, 3), 1.0},
        {"dentro", rect(0, 0, 4, 4), rect(1, 1, 2, 2), 1.0},
        {"iguales", rect(0, 0, 1, 1), rect(0, 0, 1, 1), 1.0},
        {"lado comun", rect(0, 0, 1, 1), rect(1, 0, 2, 1), 0.0},
        {"aparte", rect(0, 0, 1, 1), rect(5, 5, 6, 6), 0.0},
        // the diamond above y = 0.3: a triangle 1.4 wide and 0.7 high
        {"rombo cortado", rombo, rect(-2, 0.3, 2, 2), 0.49},
        {"rombo en el cuadrado", rombo, rect(0, 0, 1, 1), 0.5},
        {"sitio", rect(450000, 4500000, 450002, 4500002), rect(450001, 4500000, 450003, 4500002), 2.0},
    };
    for (const Par &p : pares) {
        SCOPED_TRACE(p.nombre);
        const cpl_anillo_t c = cpl_interseca_convexos(p.a, p.b);
        EXPECT_NEAR(c.empty() ? 0.0 : cpl_area(c), p.area, 1e-6);
        EXPECT_NEAR(c.empty() ? 0.0 : cpl_area(c), area_total(cpl_opera({p.a}, {p.b}, CPL_INTERSECA)), 1e-6);
        EXPECT_EQ(cpl_tienen_parte_comun({p.a}, {p.b}) == CIERTO, p.area > 0.0);
        EXPECT_NEAR(area_total(cpl_parte_comun({p.a}, {p.b})), p.area, 1e-6);
    }

    // A concave ring and a convex one: what is shared, by hand.
    const cpl_anillo_t ele = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Comun {
        const char *nombre;
        cpl_anillo_t otro;
        BOOL comparten;
        double area;   // by hand
    };
    const Comun comunes[] = {
        {"en la muesca", rect(1.2, 1.2, 1.8, 1.8), FALSO, 0.0},
        // the square less its quarter in the notch
        {"sobre el codo", rect(0.5, 0.5, 1.5, 1.5), CIERTO, 0.75},
        {"tira de menos de AREA_MINIMA", rect(1, 0.99999, 2, 1.00001), FALSO, 0.0},
        {"toca el borde de la muesca", rect(1, 1, 2, 2), FALSO, 0.0},
    };
    for (const Comun &c : comunes) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(cpl_tienen_parte_comun({ele}, {c.otro}), c.comparten);
        EXPECT_EQ(cpl_tienen_parte_comun({c.otro}, {ele}), c.comparten);
        EXPECT_EQ(area_total(cpl_opera({ele}, {c.otro}, CPL_INTERSECA)) > AREA_MINIMA, c.comparten == CIERTO);
        EXPECT_NEAR(area_total(cpl_parte_comun({ele}, {c.otro})), c.area, 1e-9);
        EXPECT_NEAR(area_total(cpl_parte_comun({c.otro}, {ele})), c.area, 1e-9);
    }

    // A cut along a side that runs along an axis lies on it exactly, so
    // that the pieces either side of a strip line only touch.
    const cpl_anillo_t arriba = cpl_interseca_convexos(rombo, rect(-2, 0.3, 2, 2));
    const cpl_anillo_t izda = cpl_interseca_convexos(rombo, rect(-2, -2, 1.0 / 3.0, 2));
    ASSERT_FALSE(arriba.empty());
    ASSERT_FALSE(izda.empty());
    double ymin = 1e300, xmax = -1e300;
    for (const cpl_punto_t &q : arriba) ymin = std::min(ymin, q.y);
    for (const cpl_punto_t &q : izda) xmax = std::max(xmax, q.x);
    EXPECT_EQ(ymin, 0.3);
    EXPECT_EQ(xmax, 1.0 / 3.0);
}

TEST_F(OperacionesPoligonos, LaOcultacionSobreAnillosGuardadosComoSobrePoligonos)
{
    const plano3d_t arriba = {0, 0, 1, -2}, abajo = {0, 0, 1, -1};
    const cpl_anillo_t ele = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Caso {
        const char *nombre;
        cpl_region_t s1, s2;
        int af1, af2;
        double area_visible;   // of the changed side, by hand
    };
    const Caso casos[] = {
        {"cubierto del todo", {rect(0, 0, 4, 4)}, {rect(1, 1, 2, 2)}, 0, 1, 0.0},
        {"cubierto salvo una tira fina", {rect(0, 0, 4, 4)}, {rect(0, 0, 4, 4.00003)}, 0, 1, 0.0},
        {"cubierto en parte", {rect(1, 0, 3, 2)}, {rect(0, 0, 2, 2)}, 0, 1, 2.0},
        {"con hueco delante", {rect(0, 0, 4, 4), inverso(rect(1, 1, 3, 3))}, {rect(1.5, 1.5, 2.5, 2.5)}, 0, 0, 0.0},
        {"solo se tocan", {rect(0, 0, 1, 1)}, {rect(1, 0, 2, 1)}, 0, 0, 0.0},
        // an L of area 3 and a unit square over its elbow, a quarter of it in
        // the L's notch: 0.75 in common
        {"L detras", {rect(0.5, 0.5, 1.5, 1.5)}, {ele}, 0, 1, 2.25},
        {"L delante", {ele}, {rect(0.5, 0.5, 1.5, 1.5)}, 0, 1, 0.25},
        {"L con hueco detras", {rect(0.5, 0.5, 1.5, 1.5)}, {ele, inverso(rect(0.2, 0.2, 0.4, 0.4))}, 0, 1, 2.21},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CalcPoli cp;
        ASSERT_EQ(cp.prepara_anillos(c.s1, c.s2, &arriba, &abajo), 4);
        std::vector<cpl_region_t> ri, rj;
        int af1 = 0, af2 = 0;
        cp.calcula_regiones(&ri, &rj, &af1, &af2, 1);
        EXPECT_EQ(af1, c.af1);
        EXPECT_EQ(af2, c.af2);
        EXPECT_NEAR(area_total(rj), c.area_visible, 1e-9);
        EXPECT_TRUE(ri.empty());
    }
    // Bad rings are refused at the entry.
    CalcPoli cp;
    const cpl_region_t malo = {{{0, 0}, {NAN, 0}, {1, 1}}};
    EXPECT_EQ(cp.prepara_anillos(malo, {rect(0, 0, 1, 1)}, &arriba, &abajo), 0);
    EXPECT_EQ(cp.prepara_anillos({rect(0, 0, 1, 1)}, {}, &arriba, &abajo), 0);
    struct Lado {
        const char *nombre;
        cpl_region_t r;
        BOOL apto;
    };
    const Lado lados[] = {
        {"cuadrado", {rect(0, 0, 1, 1)}, CIERTO},
        {"con hueco", {rect(0, 0, 4, 4), inverso(rect(1, 1, 2, 2))}, CIERTO},
        {"punto no finito en el hueco", {rect(0, 0, 4, 4), {{1, 1}, {1, INFINITY}, {2, 2}}}, FALSO},
        {"contorno al reves", {inverso(rect(0, 0, 1, 1))}, FALSO},
        {"tira de menos de AREA_MINIMA", {rect(0, 0, 1, 0.5 * AREA_MINIMA)}, FALSO},
        {"dos puntos", {{{0, 0}, {1, 1}}}, FALSO},
        {"nada", {}, FALSO},
    };
    for (const Lado &l : lados) {
        SCOPED_TRACE(l.nombre);
        EXPECT_EQ(cpl_anillos_aptos(l.r), l.apto);
        // What the check finds is what prepara_anillos answers by itself.
        EXPECT_EQ(cp.prepara_anillos(l.r, {rect(0, 0, 1, 1)}, &arriba, &abajo), l.apto ? 4 : 0);
        EXPECT_EQ(cp.prepara_anillos({rect(0, 0, 1, 1)}, l.r, &arriba, &abajo), l.apto ? 4 : 0);
    }
    // A side the caller knows to be unsound is refused without a look.
    EXPECT_EQ(cp.prepara_anillos({rect(0, 0, 1, 1)}, {rect(0, 0, 1, 1)}, &arriba, &abajo, -1, -1, 0, 1), 0);
    EXPECT_EQ(cp.prepara_anillos({rect(0, 0, 1, 1)}, {rect(0, 0, 1, 1)}, &arriba, &abajo, -1, -1, 1, 0), 0);
}
