// Tests of polygons, column rectangles and circle geometry.
#include "poligon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "bigpilar.h"
#include "circulo.h"
#include "prueba_informes.h"
#include "vikpilar.h"

namespace {

using XY = std::vector<std::pair<double, double>>;

// Checks polygons, column rectangles and circle cuts against values worked out by hand. Tests
// build polygons through pg(), which leaves them in pgs_ for TearDown to free; rectangles made by
// the column functions are pushed there by the tests, which from then on must not free them. Lists
// of points are turned into plain coordinate pairs by puntos(), so that espera_cerca() can compare
// them in order. Points made with p_crea for a test's own use are freed by that test.
class Poligonos : public PruebaRegistro {
protected:
    void TearDown() override
    {
        for (poligono_t *pg : pgs_) pg_libera(pg);
        PruebaRegistro::TearDown();
    }
    poligono_t *pg(const XY &xy)
    {
        poligono_t *p = pg_crea();
        for (const auto &[x, y] : xy) pg_anade_vertice(p_crea(x, y), p);
        pgs_.push_back(p);
        return p;
    }
    // With liberar the points are destroyed along with the list, which suits lists of fresh points
    // such as the cuts. Pass false when the points belong to someone else, or they would be freed
    // twice.
    static XY puntos(lista_t *l, bool liberar = true)
    {
        XY r;
        for (nodo_lista_t *n = l_primero(l); n != nullptr; n = l_siguiente(n, l)) {
            punto_t *p = (punto_t *)l_dato(n);
            r.push_back({p->x, p->y});
        }
        if (liberar) l_destruir_con_datos((l_destructor_t)p_libera, l);
        return r;
    }
    static XY vertices(const poligono_t *p)
    {
        XY r;
        // Vertex numbers run from 1 to pg_caras, not from 0.
        for (int32_t i = 1; i <= pg_caras(p); i++) r.push_back({pg_vertice(i, p)->x, pg_vertice(i, p)->y});
        return r;
    }
    std::vector<poligono_t *> pgs_;
};

void espera_cerca(const XY &a, const XY &b)
{
    // Guards the indexing of b below. A failure here leaves just this helper; the calling test
    // goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-9) << i;
        EXPECT_NEAR(a[i].second, b[i].second, 1e-9) << i;
    }
}

TEST_F(Poligonos, VecinosAreaYVerticeCercano)
{
    poligono_t *c = pg({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(pg_siguiente(4, c), 1);
    EXPECT_EQ(pg_anterior(1, c), 4);
    EXPECT_EQ(pg_siguiente(2, c), 3);
    // The sign gives the direction: this square runs counter-clockwise and yields -1, the same
    // square listed clockwise yields 1.
    EXPECT_DOUBLE_EQ(pg_area(c), -1.);
    EXPECT_DOUBLE_EQ(pg_area(pg({{0, 1}, {1, 1}, {1, 0}, {0, 0}})), 1.);
    punto_t *p = p_crea(0.9, 0.2);
    // Squared distance to vertex 2 at (1, 0) is 0.01 + 0.04 = 0.05, the smallest of the four.
    EXPECT_EQ(pg_vertice_mas_cercano(p, c), 2);
    p_asigna(0.5, 0.5, p);   // as near to all: the first
    EXPECT_EQ(pg_vertice_mas_cercano(p, c), 1);
    // 0 stands for no vertex, which is free to use because numbering starts at 1.
    EXPECT_EQ(pg_vertice_mas_cercano(p, pg({})), 0);
    p_libera(p);
    auto inf = prueba_informes([&] { pg_siguiente(5, c); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("i > 0 && i <= pg_caras(pg)"), std::string::npos);
}

// Cuts: one point per vertex met, in side order; the side list pairs.
TEST_F(Poligonos, CortesYLados)
{
    poligono_t *c = pg({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    punto_t *a = p_crea(-1, -1), *b = p_crea(3, 3);
    // Four cuts, two at each corner: the duplicates go, the last wrapping
    // round onto the first.
    espera_cerca(puntos(pg_cortes(a, b, 0, c)), {{2, 2}, {0, 0}});
    p_asigna(-1, 1, a);
    p_asigna(3, 1, b);
    // Side 2 is met before side 4, so (2, 1) precedes (0, 1) although the segment starts on the
    // left.
    espera_cerca(puntos(pg_cortes(a, b, 0, c)), {{2, 1}, {0, 1}});
    p_asigna(0.5, 1, b);   // segment stops inside: one cut, the line two
    EXPECT_EQ(puntos(pg_cortes(a, b, 0, c)).size(), 1u);
    // The 1 extends the segment to its whole line, which also reaches the right side at x = 2.
    EXPECT_EQ(puntos(pg_cortes(a, b, 1, c)).size(), 2u);
    // Side 4 joins vertex 4 at (0, 2) to vertex 1 at (0, 0); the segment crosses it at (0, 1).
    EXPECT_EQ(pg_lado_cortado(a, b, c), 4);
    p_asigna(-1, 5, b);
    // The segment now runs up x = -1, left of the square, and 0 means that no side is cut.
    EXPECT_EQ(pg_lado_cortado(a, b, c), 0);
    EXPECT_TRUE(puntos(pg_cortes(a, b, 0, c)).empty());
    p_asigna(2, 1.5, a);
    EXPECT_TRUE(pg_punto_en_contorno(a, c));
    p_asigna(1, 1, a);
    EXPECT_FALSE(pg_punto_en_contorno(a, c));
    lista_t *lados = pg_lista_lados(c);
    espera_cerca(puntos(lados, false), {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 2}, {0, 0}});
    // The list holds the polygon's own vertex pointers, not copies; hence the false above and the
    // plain l_destruir below.
    EXPECT_EQ(l_cabeza(lados), pg_vertice(1, c));
    EXPECT_EQ(l_cola(lados), pg_vertice(1, c));
    l_destruir(lados);
    p_libera(a);
    p_libera(b);
}

// Column rectangles: corners counter-clockwise from bottom-left, turned;
// shear-wall parts get the minimum width.
TEST_F(Poligonos, RectangulosDePilares)
{
    poligono_t *r = vik_rectangulo(10, 20, 1, 2, 0.5, 1.5, 0.);
    pgs_.push_back(r);
    // The four lengths reach left, right, down and up from the point: x from 10 - 1 to 10 + 2, y
    // from 20 - 0.5 to 20 + 1.5.
    espera_cerca(vertices(r), {{9, 19.5}, {12, 19.5}, {12, 21.5}, {9, 21.5}});
    poligono_t *g = vik_rectangulo(0, 0, 1, 1, 1, 1, M_PI / 2);
    pgs_.push_back(g);
    // Vertex 1 is still the bottom-left corner of the unturned rectangle; a quarter turn takes
    // (-1, -1) to (1, -1).
    espera_cerca(vertices(g), {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}});
    bigpilar_t *bp = bp_crea_de_pantalla(NULL, 1, 3, 5., 5., 0.0004, 2., 0.);
    poligono_t *p = vik_rectangulo_pantalla(bp, 0.0002, 0.0002, 1., 1., 0.);
    pgs_.push_back(p);
    // The half-widths add up to 0.0004, which is raised to 0.001; the length of 1 + 1 = 2 stays as
    // it is.
    EXPECT_NEAR(pg_vertice(2, p)->x - pg_vertice(1, p)->x, 0.001, 1e-12);
    EXPECT_NEAR(pg_vertice(3, p)->y - pg_vertice(2, p)->y, 2., 1e-12);
    bp_libera(bp);
}

// PILPANT0 is read once per run: a fresh process sees it.
TEST_F(Poligonos, MinimoDePantallaConPILPANT0)
{
    // This style runs the test binary anew for the child, so a value already read by an earlier
    // test is not inherited, as it would be with a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    unidad.pon("PILPANT0", "1");
    // The child can answer just through its exit code: 0 if the width came out as 0.005 instead of
    // 0.001. It frees its own objects because exit skips TearDown.
    EXPECT_EXIT(
        {
            bigpilar_t *bp = bp_crea_de_pantalla(NULL, 1, 3, 0., 0., 0.0004, 2., 0.);
            poligono_t *p = vik_rectangulo_pantalla(bp, 0.0002, 0.0002, 1., 1., 0.);
            const double ancho = pg_vertice(2, p)->x - pg_vertice(1, p)->x;
            pg_libera(p);
            bp_libera(bp);
            exit(std::fabs(ancho - 0.005) < 1e-12 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Circles: inside is strict, the cuts of segments and lines.
TEST_F(Poligonos, Circulos)
{
    punto_t *c = p_crea(0, 0);
    // Each case gives the two ends, the mode and the cuts expected with the unit circle. In the
    // near-tangent case the half-chord is about 4.5e-6, and the two cuts merge into one at its
    // middle. Mode 7 is neither segment nor line and gives no cuts.
    struct Caso { XY s; int16_t modo; XY cortes; } casos[] = {
        {{{-0.5, 0}, {0.5, 0}}, CIR_SEGMENTO, {}},                 // both ends inside
        {{{0, 0.2}, {3, 0.2}}, CIR_SEGMENTO, {{std::sqrt(1 - 0.04), 0.2}}},   // one end inside
        {{{-3, 0}, {3, 0}}, CIR_RECTA, {{-1, 0}, {1, 0}}},          // through the centre
        {{{-3, 0}, {3, 0}}, CIR_SEGMENTO, {{-1, 0}, {1, 0}}},
        {{{-3, 1}, {3, 1}}, CIR_RECTA, {}},                        // tangent
        {{{-3, 0.5}, {-2, 0.5}}, CIR_SEGMENTO, {}},                // stops short
        {{{-3, 0.5}, {-2, 0.5}}, CIR_RECTA, {{-std::sqrt(0.75), 0.5}, {std::sqrt(0.75), 0.5}}},
        {{{-3, 0.99999999999}, {3, 0.99999999999}}, CIR_RECTA, {{0, 0.99999999999}}},   // half-chord below tolerance
        {{{-3, 0}, {3, 0}}, 7, {}},
    };
    for (const Caso &k : casos) {
        punto_t *a = p_crea(k.s[0].first, k.s[0].second), *b = p_crea(k.s[1].first, k.s[1].second);
        XY r = puntos(cir_corte_recta(a, b, k.modo, c, 1.));
        // The count is what separates one merged cut from two close ones, since the 1e-4 margin
        // below would accept either position.
        ASSERT_EQ(r.size(), k.cortes.size()) << k.s[0].first << "," << k.s[0].second << " modo " << k.modo;
        for (size_t i = 0; i < r.size(); i++) {
            EXPECT_NEAR(r[i].first, k.cortes[i].first, 1e-4);
            EXPECT_NEAR(r[i].second, k.cortes[i].second, 1e-4);
        }
        p_libera(a);
        p_libera(b);
    }
    punto_t *p = p_crea(1, 0);
    EXPECT_FALSE(cir_punto_interior(p, c, 1.));
    EXPECT_TRUE(cir_punto_en_circunferencia(p, c, 1.));
    p_asigna(0.999, 0, p);
    EXPECT_TRUE(cir_punto_interior(p, c, 1.));
    // A point 0.001 short of the radius is already off the circumference, so its tolerance must be
    // smaller than that.
    EXPECT_FALSE(cir_punto_en_circunferencia(p, c, 1.));
    p_libera(p);
    p_libera(c);
}

}  // namespace
