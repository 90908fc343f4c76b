// Regions of support and hole contours, the contour that holds one and
// crosses another, and the point against a triangle: points on a hole's
// outline and on a support's, inside and outside either, an outline that
// crosses itself, and points on a triangle side's extension just within and
// beyond the vertex tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "prueba_informes.h"
#include "velkcont.h"
#include "velkmath.h"
#include "velkspy.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

void get_punto(const void *poligono, uint32_t i, double *x, double *y)
{
    const Puntos &p = *(const Puntos *)poligono;
    *x = p[i].first;
    *y = p[i].second;
}

Puntos cuadrado(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

class Regiones : public PruebaCatalogo {};

TEST_F(Regiones, SoporteYHuecoConSuContorno)
{
    const Puntos c = cuadrado(0, 0, 2, 2);
    struct Caso {
        double x, y;
        char tipo;
        int region, estricto;
    } casos[] = {
        {1, 1, 'P', 1, 1},     // inside a support
        {3, 1, 'P', 0, 0},     // outside it
        {2, 1, 'P', 1, 0},     // on its outline: the support's, not strictly
        {0, 0, 'P', 1, 0},     // on a vertex
        {1, 1, 'H', 0, 0},     // inside a hole: not the hole's region
        {3, 1, 'H', 1, 1},     // outside a hole
        {2, 1, 'H', 0, 0},     // on a hole's outline: counted as the hole's inside
        {1, 2, 'H', 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y) + " " + k.tipo);
        EXPECT_EQ(lc_punto_en_region(k.x, k.y, &c, 4, k.tipo, get_punto), k.region);
        EXPECT_EQ(lc_punto_en_region_estricto(k.x, k.y, &c, 4, k.tipo, get_punto), k.estricto);
    }
    // The same answers whichever way the outline turns.
    const Puntos inv(c.rbegin(), c.rend());
    EXPECT_EQ(lc_punto_en_region(1, 1, &inv, 4, 'P', get_punto), 1);
    EXPECT_EQ(lc_punto_en_region(1, 1, &inv, 4, 'H', get_punto), 0);
}

TEST_F(Regiones, ContornoQueSeCortaSeRechazaConSuPrimerPunto)
{
    // A bow tie with a larger left lobe: a point of the right lobe counts
    // against the sign of the whole area.
    const Puntos lazo = {{0, 0}, {4, 2}, {4, 0}, {0, 3}};
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_EQ(lc_punto_en_region(3.5, 1, &lazo, 4, 'P', get_punto), LC_REGION_CRUZADA);
    });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("(0.000000, 0.000000)"), std::string::npos) << cajas[0];
}

TEST_F(Regiones, PuntoEnTriangulo)
{
    // Counter-clockwise (0,0) (4,0) (0,4).
    struct Caso {
        double x, y;
        int r;
    } casos[] = {
        {1, 1, 0},
        {3, 3, 1},                 // beyond the hypotenuse
        {2, 0, 2},                 // on a side
        {0, 0, 2},                 // a vertex
        {2, 2, 2},                 // on the hypotenuse
        {-1, -1, 1},               // boxed out
        {4 + 1e-6, 0, 1},          // past a vertex along an axis: out of the box
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        EXPECT_EQ(lc_punto_en_triangulo(k.x, k.y, 0, 0, 4, 0, 0, 4), k.r);
    }
    // (0,0) (2,1) (4,4): the extension of side 1-2 beyond (2,1) stays inside
    // the box.  Within 1.4142e-6 of the vertex it is on the outline; farther,
    // side 2-3 leaves it outside.
    const double ux = 2 / std::sqrt(5.), uy = 1 / std::sqrt(5.);
    EXPECT_EQ(lc_punto_en_triangulo(2 + 1e-6 * ux, 1 + 1e-6 * uy, 0, 0, 2, 1, 4, 4), 2);
    EXPECT_EQ(lc_punto_en_triangulo(2 + 1.4e-6 * ux, 1 + 1.4e-6 * uy, 0, 0, 2, 1, 4, 4), 2);
    EXPECT_EQ(lc_punto_en_triangulo(2 + 3e-6 * ux, 1 + 3e-6 * uy, 0, 0, 2, 1, 4, 4), 1);
    // Clockwise, the same triangle has its inside on the other hand of
    // every side: the vertex order decides.
    EXPECT_EQ(lc_punto_en_triangulo(1, 1, 0, 0, 0, 4, 4, 0), 1);
}

// A contour of the relations, on checked memory.
struct Contorno {
    lc_contorno_t c = {};
    explicit Contorno(const Puntos &p)
    {
        c.numPuntos = (int32_t)p.size();
        c.punto = (lc_punto_t *)mem_malloc(p.size() * sizeof(lc_punto_t));
        std::memset(c.punto, 0, p.size() * sizeof(lc_punto_t));
        for (size_t i = 0; i < p.size(); i++) c.punto[i].x = p[i].first, c.punto[i].y = p[i].second;
        lc_calcula_limites(&c);
    }
    ~Contorno() { mem_free(c.punto); }
};

TEST_F(Regiones, ContieneYCorta)
{
    Contorno a(cuadrado(0, 0, 10, 10));
    Contorno b(cuadrado(2, 2, 3, 3));        // inside a
    Contorno fuera(cuadrado(20, 20, 21, 21));
    Contorno grande(cuadrado(-5, -5, 15, 15));   // holds a
    EXPECT_EQ(lc_contiene_y_corta(&a.c, &b.c, &grande.c), 1);
    EXPECT_EQ(lc_contiene_y_corta(&a.c, &b.c, &fuera.c), 0);
    EXPECT_EQ(lc_contiene_y_corta(&a.c, &fuera.c, &grande.c), 0);   // b not inside a
    // A contour that crosses a (cut points inserted first, as callers do).
    Contorno cruza(cuadrado(8, 4, 12, 6));
    lc_inserta_cortes(&a.c, &cruza.c);
    lc_calcula_limites(&a.c);
    lc_calcula_limites(&cruza.c);
    EXPECT_EQ(lc_contiene_y_corta(&a.c, &b.c, &cruza.c), 1);
}

}   // namespace
