// Tests of the wall hatch: the lines a quadrilateral gets at an angle and
// a spacing, the default spacing, corners in either order, degenerate
// quadrilaterals, and the screen's minimum of 2 pixels.
#include "rellmur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "escalas.h"
#include "prueba_pantalla_planta.h"

namespace {

std::vector<std::vector<double>> s_lineas;
void recoge(double x1, double y1, double x2, double y2) { s_lineas.push_back({x1, y1, x2, y2}); }

std::vector<std::vector<double>> rellena(std::vector<punto_t> q)
{
    s_lineas.clear();
    const int n = rellmur_rellena(q.data(), recoge);
    EXPECT_EQ(n, (int)s_lineas.size());
    return s_lineas;
}

// Lines along the angle, on the multiples of the spacing strictly inside
// the band, from edge to edge.
TEST(RayadoDeMuros, LineasDeUnCuadrilatero)
{
    struct Caso {
        const char *que;
        double angulo, separacion;
        std::vector<punto_t> q;
        int lineas;
    } casos[] = {
        {"rectangulo de 1 de alto, 0.15", 0, 0.15, {{0, 0}, {0.3, 0}, {0.3, 1}, {0, 1}}, 6},
        {"el mismo al reves", 0, 0.15, {{0, 0}, {0, 1}, {0.3, 1}, {0.3, 0}}, 6},
        {"separacion 0 es 0.2 (0.2 ... 0.8)", 0, 0, {{0, 0}, {0.3, 0}, {0.3, 1}, {0, 1}}, 4},
        {"separacion negativa es 0.2", 0, -1, {{0, 0}, {0.3, 0}, {0.3, 1}, {0, 1}}, 4},
        {"vertical: lineas a lo largo de y", M_PI / 2, 0.1, {{0, 0}, {0.45, 0}, {0.45, 1}, {0, 1}}, 4},
        {"trapecio", 0, 0.25, {{0, 0}, {2, 0}, {1.5, 1}, {0.5, 1}}, 3},
        {"sin anchura", 0, 0.15, {{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 0},
        {"esquinas repetidas", 0, 0.15, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        rellmur_angulo(c.angulo);
        rellmur_separacion(c.separacion, FALSO);
        const auto l = rellena(c.q);
        EXPECT_EQ((int)l.size(), c.lineas);
        for (const auto &g : l) {
            // along the angle
            const double dx = g[2] - g[0], dy = g[3] - g[1];
            EXPECT_NEAR(dx * -std::sin(c.angulo) + dy * std::cos(c.angulo), 0, 1e-9);
        }
    }
    // the rectangle's lines at 0.15 ... 0.90, each from face to face
    rellmur_angulo(0);
    rellmur_separacion(0.15, FALSO);
    const auto l = rellena({{0, 0}, {0.3, 0}, {0.3, 1}, {0, 1}});
    ASSERT_EQ(l.size(), 6u);
    for (size_t i = 0; i < l.size(); i++) {
        EXPECT_NEAR(l[i][1], 0.15 * (i + 1), 1e-9);
        EXPECT_NEAR(std::fabs(l[i][2] - l[i][0]), 0.3, 1e-9);
    }
    // the trapezoid's line at 0.5 runs between its slanted sides
    rellmur_separacion(0.25, FALSO);
    const auto t = rellena({{0, 0}, {2, 0}, {1.5, 1}, {0.5, 1}});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(std::min(t[1][0], t[1][2]), 0.25, 1e-9);
    EXPECT_NEAR(std::max(t[1][0], t[1][2]), 1.75, 1e-9);
}

// On the screen the lines are at least 2 pixels apart: a window 1000 m
// wide makes 2 pixels well over 0.15, so the spacing grows to them; 1 m
// wide keeps 0.15; off the screen 0.15 stays whatever the zoom.
TEST(RayadoDeMuros, EnPantallaAlMenosDosPixeles)
{
    pantalla_planta_t p;
    pantalla_planta_abre(&p);
    struct Caso {
        double metros;   // the window's width
        BOOL pantalla;
        bool crece;
    } casos[] = {{1000, CIERTO, true}, {1, CIERTO, false}, {1000, FALSO, false}};
    for (const Caso &c : casos) {
        punto_t o = {0, 0}, e = {c.metros, c.metros};
        esc_CambiaVentanaPantalla(&o, &e);
        rellmur_separacion(0.15, c.pantalla);
        const double dos = esc_PixelsAMetros(2);
        EXPECT_EQ(dos > 0.15, c.metros > 100);
        EXPECT_NEAR(rellmur_separacion_efectiva(), c.crece ? dos : 0.15, 1e-9);
        rellmur_angulo(0);
        const auto l = rellena({{0, 0}, {0.3, 0}, {0.3, 100}, {0, 100}});
        EXPECT_EQ(l.size(), c.crece ? (size_t)std::ceil(100 / dos) - 1 : 666u);
    }
    pantalla_planta_cierra(&p);
}

}   // namespace
