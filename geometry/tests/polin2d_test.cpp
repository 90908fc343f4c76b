// Plane polylines: moved, turned and scaled (both point types), walked,
// circles and arcs approximated by points, measured, cleaned of repeated
// points.  Any unexpected report would end the test: an unanswered box
// aborts.
#include "polin2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

using Pt = std::array<double, 2>;
const double PI = std::numbers::pi;

// The fixture owns each array listed in creadas_. GoogleTest runs TearDown even when an ASSERT
// leaves the test body early, so the arrays are freed on that path too.
class Polilineas2d : public PruebaCajas {
protected:
    void TearDown() override
    {
        for (array_t *a : creadas_) arr_Destruir(a);
        PruebaCajas::TearDown();
    }

    // The result is already registered in creadas_, so a test may pass the call straight as an
    // argument and must not destroy the array itself. Points of type elem_PUNTO2DX get a null data
    // pointer.
    array_t *pln(std::initializer_list<Pt> pts, uint32_t tipo = elem_PUNTO2D)
    {
        array_t *a = arr_Crear(0, tipo, 0);
        for (const Pt &p : pts) {
            if (tipo == elem_PUNTO2D)
                arr_AnyadirPunto2D(a, p[0], p[1]);
            else
                arr_AnyadirPunto2DX(a, p[0], p[1], nullptr);
        }
        creadas_.push_back(a);
        return a;
    }
    // Reads through polin2d_get_punto, so one comparison serves both point types. The vector is a
    // copy: later changes to the array do not reach it.
    static std::vector<Pt> puntos(const array_t *a)
    {
        std::vector<Pt> v;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
            Pt p;
            polin2d_get_punto(a, i, &p[0], &p[1]);
            v.push_back(p);
        }
        return v;
    }

    std::vector<array_t *> creadas_;
};

// A failed ASSERT_EQ returns from this helper only and the calling test goes on. It has to come
// before the loop, which indexes both vectors by the size of the expected one.
void espera_puntos(const std::vector<Pt> &obtenidos, const std::vector<Pt> &esperados, double tol = 1e-12)
{
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); i++) {
        EXPECT_NEAR(obtenidos[i][0], esperados[i][0], tol) << "punto " << i;
        EXPECT_NEAR(obtenidos[i][1], esperados[i][1], tol) << "punto " << i;
    }
}

TEST_F(Polilineas2d, EscalaTrasladaYGiraAmbosTipos)
{
    for (uint32_t tipo : {(uint32_t)elem_PUNTO2D, (uint32_t)elem_PUNTO2DX}) {
        array_t *a = pln({{1, 0}, {2, 1}}, tipo);
        // Each step works on the result of the one before. (2, 1) is scaled about the origin to
        // (4, 2), moved by (-1, 3) to (3, 5), and the quarter turn about (1, 3) takes its offset
        // (2, 2) to (-2, 2), which gives (-1, 5).
        polin2d_escala(a, 2.);
        espera_puntos(puntos(a), {{2, 0}, {4, 2}});
        polin2d_traslada(a, -1., 3.);
        espera_puntos(puntos(a), {{1, 3}, {3, 5}});
        polin2d_gira(a, 1., 3., PI / 2);   // counter-clockwise about the first point
        espera_puntos(puntos(a), {{1, 3}, {-1, 5}});
        const std::vector<Pt> antes = puntos(a);
        polin2d_gira(a, 0., 0., 0.000005);  // too small to turn: untouched, exactly
        // Compared with == and not with a tolerance: a real turn by 0.000005 would shift (-1, 5)
        // by about 0.000025.
        EXPECT_EQ(puntos(a), antes) << "tipo " << tipo;
    }
    array_t *b = pln({{3, 4}});
    // At a right angle the cosine terms vanish; at 30 degrees both sine and cosine count, and (3,
    // 4) goes to about (0.598, 4.964).
    polin2d_gira(b, 0., 0., PI / 6);
    espera_puntos(puntos(b), {{3 * std::cos(PI / 6) - 4 * std::sin(PI / 6), 3 * std::sin(PI / 6) + 4 * std::cos(PI / 6)}});
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The defaulted == compares the four coordinates exactly, so the walks must hand over the stored
// values unchanged, in order and in the right direction.
struct Tramo {
    double x1, y1, x2, y2;
    bool operator==(const Tramo &) const = default;
};

// Callback for the walks: datos is the first argument given to them and must point to a
// std::vector<Tramo>, because the cast is unchecked.
void apunta_tramo(void *datos, double x1, double y1, double x2, double y2)
{
    static_cast<std::vector<Tramo> *>(datos)->push_back({x1, y1, x2, y2});
}

TEST_F(Polilineas2d, RecorridoDeTramos)
{
    array_t *a = pln({{0, 0}, {1, 0}, {1, 1}}, elem_PUNTO2DX);
    std::vector<Tramo> abiertos, cerrados, uno;
    polin2d_recorre_tramos(&abiertos, a, apunta_tramo);
    polin2d_recorre_tramos_cerrado(&cerrados, a, apunta_tramo);
    EXPECT_EQ(abiertos, (std::vector<Tramo>{{0, 0, 1, 0}, {1, 0, 1, 1}}));
    EXPECT_EQ(cerrados, (std::vector<Tramo>{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}}));
    // One point makes no segment, so the open walk never calls back and raises no report.
    polin2d_recorre_tramos(&uno, pln({{5, 5}}), apunta_tramo);
    EXPECT_TRUE(uno.empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    std::vector<Tramo> dos;
    // The answer has to be queued before the call that raises the box. A closed walk of two points
    // breaks the condition num_puntos > 2; only the report is checked here, not what dos receives.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    polin2d_recorre_tramos_cerrado(&dos, pln({{0, 0}, {1, 0}}), apunta_tramo);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("num_puntos > 2"), std::string::npos);
}

TEST_F(Polilineas2d, Circulo)
{
    array_t *a = pln({});
    // The points start at angle 0 and go round in steps of 360 / 4 = 90 degrees; the first is not
    // repeated at the end. With CIERTO the steps go clockwise, so the circle about (2, 1) goes
    // from (4, 1) down to (2, -1).
    polin2d_circulo(a, 0., 0., 1., FALSO, 4);
    espera_puntos(puntos(a), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
    array_t *h = pln({}, elem_PUNTO2DX);
    polin2d_circulo(h, 2., 1., 2., CIERTO, 4);
    espera_puntos(puntos(h), {{4, 1}, {2, -1}, {0, 1}, {2, 3}});
    // Starts as a non-null value, so the nullptr expected below can only have been written by the
    // read.
    void *datos = &datos;
    double x, y;
    arr_GetPunto2DX(h, 1, &x, &y, &datos);
    EXPECT_EQ(datos, nullptr);   // added points carry no data
    // The sign of the area gives the direction of travel: positive for counter-clockwise, negative
    // for clockwise.
    EXPECT_GT(polin2d_area(a), 0.);
    EXPECT_LT(polin2d_area(h), 0.);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Polilineas2d, Arcos)
{
    auto grados = [](double g) { return Pt{std::cos(g * PI / 180), std::sin(g * PI / 180)}; };
    // num is the number of points for a whole circle, not for the arc. A quarter at 10 a circle
    // spans 2.5 steps of 36 degrees and is divided into 3 equal ones of 30; 270 degrees at 8 a
    // circle is exactly 6 steps of 45. In the spiral the radius falls by 1/3 at each step: 2, 5/3,
    // 4/3, 1.
    struct Caso {
        Pt p1, p2;
        bool horario;
        int num;
        std::vector<Pt> esperados;
    } casos[] = {
        // A quarter with 4 points a circle: only its ends.
        {{1, 0}, {0, 1}, false, 4, {{1, 0}, {0, 1}}},
        // With 10 points a circle, three steps of 30 degrees.
        {{1, 0}, {0, 1}, false, 10, {{1, 0}, grados(30), grados(60), {0, 1}}},
        // Clockwise from (1, 0) to (0, 1) is the long way round: 3/4 of 8 steps.
        {{1, 0}, {0, 1}, true, 8, {{1, 0}, grados(-45), grados(-90), grados(-135), grados(-180),
                                   grados(-225), {0, 1}}},
        // The radius runs from 2 to 1: a spiral.
        {{2, 0}, {0, 1}, false, 10, {{2, 0}, {5. / 3 * std::cos(PI / 6), 5. / 3 * std::sin(PI / 6)},
                                     {4. / 3 * std::cos(PI / 3), 4. / 3 * std::sin(PI / 3)}, {0, 1}}},
        // Equal directions: just the ends, never a whole circle.
        {{1, 0}, {2, 0}, false, 10, {{1, 0}, {2, 0}}},
    };
    for (const Caso &c : casos) {
        // The array starts with an unrelated point to show that the arc is added and does not
        // replace the contents; that point is removed again before the comparison.
        array_t *a = pln({{9, 9}});
        polin2d_arco(a, 0., 0., c.p1[0], c.p1[1], c.p2[0], c.p2[1], c.horario, c.num);
        std::vector<Pt> v = puntos(a);
        ASSERT_EQ(v.front(), (Pt{9, 9}));   // appended after what was there
        v.erase(v.begin());
        espera_puntos(v, c.esperados, 1e-9);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Polilineas2d, EliminaRepetidosAbierta)
{
    for (uint32_t tipo : {(uint32_t)elem_PUNTO2D, (uint32_t)elem_PUNTO2DX}) {
        // (0, 0.00001) counts as equal to (0, 0), and the second (1, 0) repeats the first, so two
        // of the four points go.
        array_t *a = pln({{0, 0}, {0, 0.00001}, {1, 0}, {1, 0}}, tipo);
        uint32_t n = 99;
        polin2d_elimina_repetidos(a, &n);
        EXPECT_EQ(n, 2u);
        espera_puntos(puntos(a), {{0, 0}, {1, 0}});
    }
    // Each point is compared with the last one kept, not with its neighbour.
    array_t *b = pln({{0, 0}, {0.00003, 0}, {0.00006, 0}, {0.00009, 0}});
    // 0.00003 is too close to 0 and goes, 0.00006 is far enough from 0 and stays, 0.00009 is only
    // 0.00003 from that one and goes. Comparing neighbours would leave just the first point. The
    // count may be omitted with a null pointer.
    polin2d_elimina_repetidos(b, nullptr);
    espera_puntos(puntos(b), {{0, 0}, {0.00006, 0}});
    uint32_t n = 99;
    polin2d_elimina_repetidos(pln({{1, 1}}), &n);
    // Shows that the count is of points removed, not of points left: here one is left and the
    // result is 0, while the case above has two of each.
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Polilineas2d, EliminaRepetidosCerradaDejaAlMenosUnPunto)
{
    // In a closed polyline the last point is also a neighbour of the first. When all points
    // coincide the final one survives: (2, 2), (2, 2), (2.00001, 2) leaves (2.00001, 2), which the
    // 1e-12 tolerance of espera_puntos tells apart from (2, 2).
    struct Caso {
        std::vector<Pt> entrada, salida;
    } casos[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 0}, {1, 1}}},   // the last equals the first
        {{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {{{2, 2}}, {{2, 2}}},                                           // a single point stays
        {{{2, 2}, {2, 2}, {2.00001, 2}}, {{2.00001, 2}}},
        {{}, {}},
    };
    for (const Caso &c : casos) {
        array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
        // pln takes an initializer list and cannot be fed from a vector, so this array is built by
        // hand and has to be registered here to be freed.
        creadas_.push_back(a);
        for (const Pt &p : c.entrada) arr_AnyadirPunto2D(a, p[0], p[1]);
        polin2d_elimina_repetidos_cerrado(a);
        espera_puntos(puntos(a), c.salida);
    }
    // Cleaning also drops the vertex on the straight run.
    array_t *l = pln({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    // Six points become four: the closing (0, 0) repeats the first, and (1, 0) lies between (0, 0)
    // and (2, 0).
    polin2d_limpia(l);
    espera_puntos(puntos(l), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Polilineas2d, Medidas)
{
    array_t *a = pln({{0, 0}, {3, 0}, {3, 4}, {0, 4}});
    int32_t tramo = 99;
    double mayor = 0.;
    // The length is that of the open polyline, 3 + 4 + 3 = 10; the side from (0, 4) back to (0, 0)
    // is not counted.
    EXPECT_DOUBLE_EQ(polin2d_longitud(a, &tramo, &mayor), 10.);
    EXPECT_EQ(tramo, 1);   // 4 found after 3; the last 3 does not replace it
    EXPECT_EQ(mayor, 4.);
    EXPECT_EQ(polin2d_longitud(pln({{1, 1}}), &tramo, &mayor), 0.);
    // With no segments both outputs are still written, as -1, and do not keep the 1 and 4 of the
    // previous call.
    EXPECT_EQ(tramo, -1);
    EXPECT_EQ(mayor, -1.);
    array_t *iguales = pln({{0, 0}, {2, 0}, {2, 2}}, elem_PUNTO2DX);
    polin2d_longitud(iguales, &tramo, nullptr);
    EXPECT_EQ(tramo, 0);   // the first of equal segments

    // The area closes the polygon by itself, without a repeated first point. The same square gives
    // 1 counter-clockwise and -1 clockwise.
    EXPECT_DOUBLE_EQ(polin2d_area(pln({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), 1.);
    EXPECT_DOUBLE_EQ(polin2d_area(pln({{0, 0}, {0, 1}, {1, 1}, {1, 0}})), -1.);
    EXPECT_DOUBLE_EQ(polin2d_area(pln({{0, 0}, {4, 0}, {0, 3}}, elem_PUNTO2DX)), 6.);

    // Not an array, so TearDown does not free it; lim_libera below does.
    limites_t *r = lim_crea();
    polin2d_rectangulo(a, r);
    EXPECT_EQ((std::array<double, 4>{r->xmin, r->ymin, r->xmax, r->ymax}), (std::array<double, 4>{0, 0, 3, 4}));
    EXPECT_EQ(r->calculados, 1);
    polin2d_rectangulo(pln({{7, 7}}), r);   // reset first, then widened
    EXPECT_EQ(r->xmin, 7.);
    EXPECT_EQ(r->xmax, 7.);
    lim_libera(r);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Polilineas2d, PuntoDentro)
{
    for (uint32_t tipo : {(uint32_t)elem_PUNTO2D, (uint32_t)elem_PUNTO2DX}) {
        array_t *a = pln({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, tipo);
        // The last argument matters only for points on the border. The inner point is tried with
        // FALSO and the outer one with CIERTO, the values that would upset the result if the flag
        // reached further.
        EXPECT_TRUE(polin2d_punto_dentro(a, 1., 1., FALSO));
        EXPECT_FALSE(polin2d_punto_dentro(a, 3., 1., CIERTO));
        EXPECT_TRUE(polin2d_punto_dentro(a, 2., 1., CIERTO));    // on the border
        EXPECT_FALSE(polin2d_punto_dentro(a, 2., 1., FALSO));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
