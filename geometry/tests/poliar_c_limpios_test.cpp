// The intersection of outlines that cross cleanly, held to the intersection
// over the cut tables.
//
// poliar_interseca first tries the classical tracing of two simple
// outlines that meet only at clean crossings, and hands every other pair
// to the cut tables.  Here the two are run side by side on pairs of random
// star-shaped outlines (coarse and spiky, fine and wavy): wherever the
// clean tracing takes a pair it must give the pieces of the tables, in
// their order, each with its vertices (the tables may put a vertex a hair
// from a crossing onto the other's edge, within the tolerance: the two
// forms then differ there by no more than that); and the pairs it must leave to the
// tables (shared edges, a vertex on the other's edge or a hair from it, a
// touch, a notch narrower than the tolerance, a clockwise or self-crossing
// operand) are left untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "poliar_c.h"
#include "polig_c.h"
#include "polig_c_prv.h"
#include "prueba_geometria.h"
#include "prueba_unidad.h"

namespace {

typedef prueba_punto_t P;
typedef prueba_poligono_t Puntos;

std::vector<Puntos> piezas(array_t *r)
{
    std::vector<Puntos> v;
    for (uint32_t k = 0; k < arr_GetNumElementos(r); k++)
        v.push_back(prueba_poligono_de_array((const array_t *)arr_GetPuntero(r, k)));
    arr_DestruirPunteros(r, [](void *p) { arr_Destruir((array_t *)p); });
    return v;
}

// Runs both forms on a and b; *limpio tells whether the clean one took it.
void ambas(const Puntos &a, const Puntos &b, BOOL *limpio, std::vector<Puntos> *rapida,
           std::vector<Puntos> *general)
{
    array_t *pa = prueba_array_de_poligono(a), *pb = prueba_array_de_poligono(b);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0), *g = arr_Crear(0, elem_PUNTERO, 0);
    *limpio = pcp_interseca_limpios(r, pa, pb);
    pcp_interseca_general(g, pa, pb);
    *rapida = piezas(r);
    *general = piezas(g);
    arr_Destruir(pa);
    arr_Destruir(pb);
}

Puntos estrella(std::mt19937 &gen, int n, double xc, double yc, double rmin, double rmax)
{
    std::uniform_real_distribution<double> radio(rmin, rmax), giro(0.0, 2.0 * M_PI);
    const double g = giro(gen);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = g + 2.0 * M_PI * i / n, r = radio(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

// Two waves and a jitter below a tenth of the vertex spacing.
Puntos ondulada(std::mt19937 &gen, int n, double xc, double yc)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double f1 = M_PI * u(gen), f2 = M_PI * u(gen);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = 2.0 * M_PI * i / n;
        const double r = 1.0 + 0.2 * std::sin(5.0 * ang + f1) + 0.1 * std::sin(11.0 * ang + f2) +
                         0.1 * (2.0 * M_PI / n) * u(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

class Limpios_ : public ::testing::Test {
protected:
    UnidadPrueba unidad;

    // The clean form, when it takes the pair, gives the tables' pieces.
    void igual_que_las_tablas(const Puntos &a, const Puntos &b, const std::string &nombre, int *tomados)
    {
        BOOL limpio = FALSO;
        std::vector<Puntos> r, g;
        ambas(a, b, &limpio, &r, &g);
        if (!limpio) {
            EXPECT_TRUE(r.empty()) << nombre;
            return;
        }
        (*tomados)++;
        ASSERT_EQ(r.size(), g.size()) << nombre;
        for (size_t k = 0; k < r.size(); k++) {
            EXPECT_NEAR(prueba_area(r[k]), prueba_area(g[k]), 1e-5) << nombre << " piece " << k;
            ASSERT_EQ(r[k].size(), g[k].size()) << nombre << " piece " << k;
            for (size_t i = 0; i < r[k].size(); i++) {
                EXPECT_NEAR(r[k][i].x, g[k][i].x, 4.0 * DEFMATH_TOLERANCIA) << nombre << " piece " << k << " vertex " << i;
                EXPECT_NEAR(r[k][i].y, g[k][i].y, 4.0 * DEFMATH_TOLERANCIA) << nombre << " piece " << k << " vertex " << i;
            }
        }
    }
};

TEST_F(Limpios_, LasPiezasSonLasDeLasTablasEnSuOrden)
{
    std::mt19937 gen(1931);
    std::uniform_real_distribution<double> centro(-0.6, 0.6);
    std::uniform_int_distribution<int> vertices(3, 200);
    int tomados = 0, casos = 0;
    for (int caso = 0; caso < 400; caso++) {
        const Puntos a = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.3, 1.7);
        const Puntos b = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.3, 1.7);
        igual_que_las_tablas(a, b, "star " + std::to_string(caso), &tomados);
        igual_que_las_tablas(b, a, "star " + std::to_string(caso) + " reversed", &tomados);
        casos += 2;
    }
    for (int caso = 0; caso < 12; caso++) {
        const Puntos a = ondulada(gen, 2000, 0.0, 0.0), b = ondulada(gen, 2000, 0.1, -0.05);
        igual_que_las_tablas(a, b, "wavy " + std::to_string(caso), &tomados);
        casos++;
    }
    // Random outlines of this kind mostly cross cleanly: the clean form
    // must be the one that runs for most of them.
    EXPECT_GT(tomados, casos * 3 / 4);
}

TEST_F(Limpios_, ApartDentroYFuera)
{
    const Puntos grande = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Puntos pequenyo = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    const Puntos lejos = {{10, 10}, {11, 10}, {11, 11}};
    struct Caso {
        const Puntos *a, *b;
        size_t piezas;
        double area;
    } casos[] = {{&grande, &pequenyo, 1, 1.0}, {&pequenyo, &grande, 1, 1.0}, {&grande, &lejos, 0, 0.0}};
    for (const Caso &c : casos) {
        BOOL limpio = FALSO;
        std::vector<Puntos> r, g;
        ambas(*c.a, *c.b, &limpio, &r, &g);
        EXPECT_TRUE(limpio);
        ASSERT_EQ(r.size(), c.piezas);
        ASSERT_EQ(g.size(), c.piezas);
        if (c.piezas) {
            EXPECT_NEAR(prueba_area(r[0]), c.area, 1e-12);
        }
    }
}

TEST_F(Limpios_, LoQueNoSeCruzaLimpioQuedaParaLasTablas)
{
    const Puntos cuadrado = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Caso {
        const char *nombre;
        Puntos a, b;
    } casos[] = {
        {"shared edge", cuadrado, {{2, 0}, {4, 0}, {4, 2}, {2, 2}}},
        {"overlapping edges", cuadrado, {{1, 0}, {3, 0}, {3, 2}, {1, 2}}},
        {"vertex on an edge", cuadrado, {{2, 1}, {3, 0}, {3, 2}}},
        {"vertex a hair outside an edge, no crossing", cuadrado, {{2.00001, 1}, {3, 0}, {3, 2}}},
        {"vertex a hair inside an edge, touching from inside", cuadrado, {{1.99999, 1}, {1, 1.5}, {1, 0.5}}},
        {"equal outlines", cuadrado, cuadrado},
        {"clockwise operand", cuadrado, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
        {"self-crossing operand", cuadrado, {{1, 1}, {3, 3}, {3, 1}, {1, 3}}},
        {"edge shorter than the tolerance", cuadrado, {{1, 1}, {3, 1}, {3, 3}, {3 - 1e-5, 3}, {1, 3}}},
        // A notch of a whose sides cross b's lower edge 4.7e-5 apart, its
        // tip 2.9e-6 from b's upper edge.
        {"notch narrower than the tolerance",
         {{0.0, 0.0},
          {0.6281555898982124, -0.12720611478353158},
          {0.31456829221665217, -0.06287978553360833},
          {0.6023566919110411, -0.12001293116494714},
          {0.5745748435286364, -0.00036101606898144585}},
         {{0.6317066156325548, -0.040057903993536294},
          {0.21028866015392034, -0.07038781389946007},
          {0.6881636182455856, -0.03834143411987848}}},
    };
    for (const Caso &c : casos) {
        for (int orden = 0; orden < 2; orden++) {
            array_t *pa = prueba_array_de_poligono(orden ? c.b : c.a);
            array_t *pb = prueba_array_de_poligono(orden ? c.a : c.b);
            array_t *r = arr_Crear(0, elem_PUNTERO, 0);
            EXPECT_FALSE(pcp_interseca_limpios(r, pa, pb)) << c.nombre << " order " << orden;
            EXPECT_EQ(arr_GetNumElementos(r), 0u) << c.nombre;
            arr_Destruir(r);
            arr_Destruir(pa);
            arr_Destruir(pb);
        }
    }
}

TEST_F(Limpios_, UnCruceJuntoAUnVerticeSeTrazaLimpio)
{
    // b's vertex V lies 8e-5 inside the square's right side (more than the
    // tolerance, less than the margin); its edge to W crosses the side a
    // hair from it, the edge from U runs inside along it: the piece keeps V
    // and the crossing next to each other, and the cleaning of short edges
    // only drops the thin corner between them (well below 1e-8).
    const Puntos cuadrado = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const P u = {1.0, 0.5}, v = {1.99992, 1.0}, w = {3.0, 1.3}, t = {1.0, 1.5};
    const Puntos b = {u, v, w, t};
    const double s = (2.0 - v.x) / (w.x - v.x);
    const P x1 = {2.0, v.y + s * (w.y - v.y)}, x2 = {2.0, 1.4};
    const double exacta = prueba_area({u, v, x1, x2, t});
    for (int orden = 0; orden < 2; orden++) {
        BOOL limpio = FALSO;
        std::vector<Puntos> r, g;
        if (orden)
            ambas(b, cuadrado, &limpio, &r, &g);
        else
            ambas(cuadrado, b, &limpio, &r, &g);
        EXPECT_TRUE(limpio) << orden;
        ASSERT_EQ(r.size(), 1u) << orden;
        ASSERT_EQ(g.size(), 1u) << orden;
        EXPECT_NEAR(prueba_area(r[0]), exacta, 1e-8) << orden;
        EXPECT_NEAR(prueba_area(g[0]), exacta, 1e-6) << orden;
    }
}

}   // namespace
