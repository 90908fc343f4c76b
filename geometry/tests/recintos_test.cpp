// Regions: the point-inside test (exact cases, the tolerant contour, holes,
// a point guaranteed inside), limits and the turned rectangle, distances and
// nearest edges, area and centroid, cuts, clean-up, edge lists, orderings
// and the text of the points.  Expected failed checks are answered with
// Ignore and read back from the error log; any other report aborts.
#include "recintos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

using XY = std::vector<std::pair<double, double>>;

class Recintos : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        r_contorno_tolerante(FALSO);
    }
    void TearDown() override
    {
        r_contorno_tolerante(FALSO);
        for (lista_t *r : regiones_) r_libera(r);
        for (lista_t *l : compartidas_) l_destruir(l);
        for (punto_t *p : puntos_) p_libera(p);
        plat_caja_reinicia();
    }

    // A region (or any list of points) freed with its points at the end.
    lista_t *reg(const XY &xy)
    {
        lista_t *r = l_crear();
        for (const auto &[x, y] : xy) l_insertar_cola(p_crea(x, y), r);
        return propia(r);
    }
    lista_t *propia(lista_t *r)
    {
        regiones_.push_back(r);
        return r;
    }
    // A list whose points belong to another list: only the list is freed.
    lista_t *compartida(lista_t *l)
    {
        compartidas_.push_back(l);
        return l;
    }
    punto_t *pt(double x, double y)
    {
        punto_t *p = p_crea(x, y);
        puntos_.push_back(p);
        return p;
    }
    static XY coords(const lista_t *l)
    {
        XY xy;
        for (const nodo_lista_t *n = l_primero(l); n != nullptr; n = l_siguiente(n, l)) {
            const punto_t *p = static_cast<const punto_t *>(l_dato(n));
            xy.emplace_back(p->x, p->y);
        }
        return xy;
    }
    // The points of l against the expected ones, within 1e-9.
    static void espera(const lista_t *l, const XY &esperado, const std::string &que)
    {
        const XY xy = coords(l);
        ASSERT_EQ(xy.size(), esperado.size()) << que;
        for (size_t i = 0; i < xy.size(); i++) {
            EXPECT_NEAR(xy[i].first, esperado[i].first, 1e-9) << que << ", point " << i;
            EXPECT_NEAR(xy[i].second, esperado[i].second, 1e-9) << que << ", point " << i;
        }
    }

    static void ignora_informes(int n = 10) { prueba_omite(n); }
    std::string log() const { return UnidadPrueba::lee(unidad_.en("usr/VELK/BRALDEN/ERRORES.LST")); }
    int informes(const std::string &expresion) const
    {
        const std::string l = log(), buscado = "\"" + expresion + "\"";
        int n = 0;
        for (size_t p = l.find(buscado); p != std::string::npos; p = l.find(buscado, p + 1)) n++;
        return n;
    }

    UnidadPrueba unidad_;
    std::vector<lista_t *> regiones_, compartidas_;
    std::vector<punto_t *> puntos_;
};

const XY CUADRADO = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};   // counter-clockwise

// --- the point inside ---

struct CasoDentro {
    const char *que;
    XY region;
    double x, y;
    int esperado;
};

TEST_F(Recintos, PuntoDentroExacto)
{
    const XY triangulo = {{0, 0}, {2, 0}, {0, 2}};
    const XY apice = {{0, 0}, {2, 0}, {1, 1}};
    const XY muesca = {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    const XY toca = {{1, 2}, {3, 1}, {3, 3}};
    const CasoDentro casos[] = {
        {"inside", CUADRADO, 0.5, 0.5, 1},
        {"outside", CUADRADO, 2, 0.5, 0},
        {"below", CUADRADO, 0.5, -0.5, 0},
        {"on a vertical edge", CUADRADO, 1, 0.5, 2},
        {"on the top edge", CUADRADO, 0.5, 1, 2},
        {"on the bottom edge", CUADRADO, 0.5, 0, 2},
        {"on a vertex", CUADRADO, 0, 0, 2},
        {"on the last vertex", CUADRADO, 0, 1, 2},
        {"just above a flat top: the edge is not looked at", CUADRADO, 0.5, 1.000001, 0},
        {"on the vertical beyond a vertical edge", CUADRADO, 1, 1.5, 0},
        {"on the vertical below a vertical edge", CUADRADO, 0, -0.5, 0},
        {"within 1e-5 above a slanted edge", triangulo, 1, 1.000001, 2},
        {"above a slanted edge", triangulo, 1, 1.0001, 0},
        {"just below a slanted edge", triangulo, 1, 0.99999, 1},
        {"ray through the apex", apice, 1, 0.5, 1},
        {"ray through the apex and the base", apice, 1, -0.5, 0},
        {"ray leaving through a reflex vertex", muesca, 1, 0.5, 1},
        {"ray above the reflex vertex", muesca, 1, 1.5, 0},
        {"ray only touching a vertex", toca, 1, 0, 0},
    };
    for (const CasoDentro &k : casos) {
        const lista_t *r = reg(k.region);
        EXPECT_EQ(r_punto_dentro(pt(k.x, k.y), r), k.esperado) << k.que;
        EXPECT_EQ(r_punto_fuera(pt(k.x, k.y), r), (BOOL)(k.esperado == 0)) << k.que;
    }
}

// Vertical edges along the ray and vertices on it, in both directions and
// starting anywhere in the list.
TEST_F(Recintos, PuntoDentroConVerticesSobreElRayo)
{
    // A step: the contour goes up the line x = 1 from (1, 1) to (1, 2).
    const XY escalon = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A tooth whose tip column x = 1 the contour touches and leaves.
    const XY diente = {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1.5}, {0.5, 2}, {0, 2}};
    const CasoDentro casos[] = {
        {"below a step", escalon, 1, 0.5, 1},
        {"on the step's riser", escalon, 1, 1.5, 2},
        {"above the step", escalon, 1, 2.5, 0},
        {"left of the step", escalon, 0.5, 1.5, 1},
        {"right of the step", escalon, 1.5, 1.5, 0},
        {"below the tooth", diente, 1, 0.5, 1},
        {"in the notch of the tooth", diente, 0.75, 1.9, 0},
        {"beside the tooth", diente, 1.5, 1.9, 1},
    };
    for (const CasoDentro &k : casos) {
        // Every rotation of the list gives the same answer.
        XY xy = k.region;
        for (size_t giro = 0; giro < xy.size(); giro++) {
            EXPECT_EQ(r_punto_dentro(pt(k.x, k.y), reg(xy)), k.esperado) << k.que << ", start " << giro;
            std::rotate(xy.begin(), xy.begin() + 1, xy.end());
        }
        XY inverso(k.region.rbegin(), k.region.rend());
        EXPECT_EQ(r_punto_dentro(pt(k.x, k.y), reg(inverso)), k.esperado) << k.que << ", reversed";
    }
}

TEST_F(Recintos, PuntoDentroDeUnRecintoSinAnchura)
{
    // Every point on the vertical through the point: no starting edge; the
    // answer still comes, on the contour within its height.
    const lista_t *r = reg({{1, 0}, {1, 2}, {1, 1}});
    EXPECT_EQ(r_punto_dentro(pt(1, 1.5), r), 2);
    EXPECT_EQ(r_punto_dentro(pt(1, 3), r), 0);
    EXPECT_EQ(r_punto_dentro(pt(0, 1), r), 0);
}

TEST_F(Recintos, ContornoTolerante)
{
    const lista_t *r = reg(CUADRADO);
    struct {
        double x, y;
        int sin_bandera, con_bandera;
    } casos[] = {
        {0.5, -0.00004, 0, 2},     // just below the bottom edge
        {0.5, 0.00004, 1, 2},      // just above it, inside
        {1.00004, 0.5, 0, 2},      // just right of a vertical edge
        {0.99996, 0.5, 1, 2},
        {0.5, 1.000004, 0, 2},     // above a flat top: skipped without the flag
        {0.5, -0.0001, 0, 0},      // beyond the point tolerance
    };
    for (const auto &k : casos) {
        r_contorno_tolerante(FALSO);
        EXPECT_EQ(r_punto_dentro(pt(k.x, k.y), r), k.sin_bandera) << k.x << "," << k.y;
        r_contorno_tolerante(CIERTO);
        EXPECT_EQ(r_punto_dentro(pt(k.x, k.y), r), k.con_bandera) << k.x << "," << k.y;
    }
}

TEST_F(Recintos, PuntoDentroConHuecos)
{
    lista_t *recs[] = {reg({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), reg({{4, 4}, {6, 4}, {6, 6}, {4, 6}}),
                       reg({{7, 7}, {9, 7}, {9, 9}, {7, 9}})};
    struct {
        double x, y;
        int sin_borde, con_borde;
    } casos[] = {
        {2, 2, 1, 1},     // in the material
        {5, 5, 0, 0},     // in the first hole
        {8, 8, 0, 0},     // in the second hole
        {6, 5, 0, 1},     // on a hole's contour
        {7, 7, 0, 1},     // on a hole's vertex
        {0, 5, 2, 2},     // on the outer contour
        {11, 5, 0, 0},    // outside
    };
    for (const auto &k : casos) {
        EXPECT_EQ(r_punto_dentro_con_huecos(pt(k.x, k.y), 3, recs, FALSO), k.sin_borde) << k.x << "," << k.y;
        EXPECT_EQ(r_punto_dentro_con_huecos(pt(k.x, k.y), 3, recs, CIERTO), k.con_borde) << k.x << "," << k.y;
    }
    EXPECT_EQ(r_punto_dentro_con_huecos(pt(5, 5), 1, recs, FALSO), 1);   // holes not given

    ignora_informes();
    EXPECT_EQ(r_punto_dentro_con_huecos(pt(2, 2), 0, recs, FALSO), 0);
    EXPECT_EQ(informes("numRecs > 0"), 1);
    EXPECT_EQ(r_punto_dentro_con_huecos(pt(2, 2), 1, nullptr, FALSO), 0);
    EXPECT_EQ(informes("(recs) != NULL"), 1);
}

TEST_F(Recintos, PuntoInterior)
{
    punto_t *p = pt(-1, -1);

    // The centroid when it is inside.
    lista_t *cuadrado[] = {reg({{0, 0}, {4, 0}, {4, 4}, {0, 4}})};
    r_punto_interior(1, cuadrado, p);
    EXPECT_DOUBLE_EQ(p->x, 2.);
    EXPECT_DOUBLE_EQ(p->y, 2.);

    // The centroid in a hole: the first corner candidate, at the first
    // vertex (0, 0) between (0, 10) and (10, 0).
    lista_t *con_hueco[] = {reg({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), reg({{4, 4}, {6, 4}, {6, 6}, {4, 6}})};
    r_punto_interior(2, con_hueco, p);
    EXPECT_EQ(p->x, 5.);
    EXPECT_EQ(p->y, 2.5);

    // A hole wide enough to take the centroid and every first-round corner
    // candidate: the second round, with the neighbours brought halfway
    // towards (0, 0), gives the midpoint of (0, 2.5) and (5, 0).
    lista_t *hueco_ancho[] = {reg({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), reg({{2, 2}, {8, 2}, {8, 8}, {2, 8}})};
    r_punto_interior(2, hueco_ancho, p);
    EXPECT_EQ(p->x, 2.5);
    EXPECT_EQ(p->y, 1.25);

    // A thin U whose centroid falls in the gap, and a hole that fills most
    // of the rest: whatever candidate is taken lies in the material.
    lista_t *u[] = {reg({{0, 0}, {10, 0}, {10, 10}, {9, 10}, {9, 1}, {1, 1}, {1, 10}, {0, 10}}),
                    reg({{0.2, 0.2}, {9.8, 0.2}, {9.8, 9.8}, {9.2, 9.8}, {9.2, 0.8}, {0.8, 0.8}, {0.8, 9.8}, {0.2, 9.8}})};
    r_punto_interior(2, u, p);
    EXPECT_EQ(r_punto_dentro_con_huecos(p, 2, u, FALSO), 1) << p->x << "," << p->y;

    // A hole covering the whole region: no candidate passes.
    lista_t *tapado[] = {reg({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), reg({{0, 0}, {10, 0}, {10, 10}, {0, 10}})};
    ignora_informes(1);
    r_punto_interior(2, tapado, p);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(informes(""), 1);   // the internal error, with no expression
    EXPECT_EQ(p->x, 0.);          // the last candidate: last vertex with last vertex
    EXPECT_EQ(p->y, 10.);
}

// --- limits and the turned rectangle ---

TEST_F(Recintos, Limites)
{
    const lista_t *r = reg({{0.123456, 3}, {-1, 2.000004}, {2, -0.5}, {2, 7.25}});
    EXPECT_EQ(r_xmin(r), -1.);
    EXPECT_EQ(r_xmax(r), 2.);
    EXPECT_EQ(r_ymin(r), -0.5);
    EXPECT_EQ(r_ymax(r), 7.25);
    punto_t *mn = r_minimo(r), *mx = r_maximo(r);
    puntos_.push_back(mn);
    puntos_.push_back(mx);
    EXPECT_EQ(mn->x, -1.);
    EXPECT_EQ(mn->y, -0.5);
    EXPECT_EQ(mx->x, 2.);
    EXPECT_EQ(mx->y, 7.25);

    // Rounded to five decimals, halves upwards.
    double xmin, xmax, ymin, ymax;
    r_limites(&xmin, &xmax, &ymin, &ymax, reg({{0.123456, 0.000014}, {0.5, -0.000016}, {0.3, 0.2}}));
    EXPECT_DOUBLE_EQ(xmin, 0.12346);
    EXPECT_DOUBLE_EQ(xmax, 0.5);
    EXPECT_DOUBLE_EQ(ymin, -0.00002);
    EXPECT_DOUBLE_EQ(ymax, 0.2);
}

TEST_F(Recintos, RectanguloGirado)
{
    const double c = std::sqrt(0.5), s = std::sqrt(0.5);
    const lista_t *r = reg(CUADRADO);
    punto_t *esquinas[4] = {pt(0, 0), pt(0, 0), pt(0, 0), pt(0, 0)};
    double lx = 0, ly = 0;
    r_rectangulo_girado(r, c, s, esquinas, &lx, &ly);
    EXPECT_NEAR(lx, std::sqrt(2.), 1e-12);
    EXPECT_NEAR(ly, std::sqrt(2.), 1e-12);
    // Turned 45 degrees: the diamond through the middles of the lines that
    // extend the square's sides.
    const double esperadas[4][2] = {{0.5, -0.5}, {1.5, 0.5}, {0.5, 1.5}, {-0.5, 0.5}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(esquinas[k]->x, esperadas[k][0], 1e-12) << k;
        EXPECT_NEAR(esquinas[k]->y, esperadas[k][1], 1e-12) << k;
    }
    // Along the axes the rectangle is the bounding box.
    r_rectangulo_girado(reg({{1, 1}, {4, 2}, {2, 3}}), 1, 0, nullptr, &lx, &ly);
    EXPECT_EQ(lx, 3.);
    EXPECT_EQ(ly, 2.);

    ignora_informes();
    r_rectangulo_girado(r, 1, 0, nullptr, &lx, nullptr);
    EXPECT_EQ(informes("esquinasRectangulo || (ladoX && ladoY)"), 1);
    EXPECT_EQ(informes("ladoY"), 1);
}

// --- distances and nearest elements ---

TEST_F(Recintos, Distancias)
{
    const punto_t *s1 = pt(0, 0), *s2 = pt(2, 0);
    struct {
        double x, y;
        double segmento, recta, punto_segmento;
    } casos[] = {
        {0, 1, 1, 1, 1},       // over the start: the ends are part of the segment
        {1, -2, 4, 4, 4},      // below the middle
        {3, 1, -1, 1, 2},      // beyond the end: nearest is the end (2, 0)
        {-1, 0, -1, 0, 1},     // on the line before the start
        {1, 0, 0, 0, 0},
    };
    for (const auto &k : casos) {
        const punto_t *p = pt(k.x, k.y);
        EXPECT_DOUBLE_EQ(r_distancia_normal(p, s1, s2, P_SEGMENTO), k.segmento) << k.x << "," << k.y;
        EXPECT_DOUBLE_EQ(r_distancia_normal(p, s1, s2, P_RECTA), k.recta) << k.x << "," << k.y;
        EXPECT_DOUBLE_EQ(r_distancia_punto_segmento(p, s1, s2), k.punto_segmento) << k.x << "," << k.y;
    }
    // A segment of no length: no perpendicular, the distance to its point.
    EXPECT_EQ(r_distancia_normal(pt(3, 4), s1, s1, P_RECTA), -1.);
    EXPECT_EQ(r_distancia_punto_segmento(pt(3, 4), s1, pt(0, 0)), 25.);

    ignora_informes();
    r_distancia_normal(pt(1, 1), s1, s2, 7);
    EXPECT_EQ(informes("modo == P_SEGMENTO || modo == P_RECTA"), 1);
}

TEST_F(Recintos, LadoYVerticeMasProximos)
{
    const lista_t *r = reg(CUADRADO);
    struct {
        double x, y;
        int nodo;   // 1-based position of the node where the nearest edge starts
        double d2;
    } casos[] = {
        {0.5, 0.5, 4, 0.25},     // equally near all four: the closing edge
        {0.1, 0.5, 4, 0.01},     // nearest the closing edge (0, 1)-(0, 0)
        {0.5, 0.9, 3, 0.01},     // the top edge starts at (1, 1)
        {0.5, -2, 1, 4},         // below the bottom edge
        {2, 2, 3, 2},            // off the corner (1, 1): the top edge is met first
    };
    for (const auto &k : casos) {
        nodo_lista_t *n = nullptr;
        EXPECT_DOUBLE_EQ(r_lado_mas_proximo(pt(k.x, k.y), r, &n), k.d2) << k.x << "," << k.y;
        EXPECT_EQ(l_posicion_nodo(n, r), k.nodo) << k.x << "," << k.y;
    }

    nodo_lista_t *n = nullptr;
    EXPECT_DOUBLE_EQ(r_vertice_mas_proximo(pt(0.9, 1.2), r, &n), 0.05);
    EXPECT_EQ(l_posicion_nodo(n, r), 3);
    EXPECT_DOUBLE_EQ(r_vertice_mas_proximo(pt(0.5, 0.5), r, &n), 0.5);   // ties: the first
    EXPECT_EQ(n, l_primero(r));
    EXPECT_DOUBLE_EQ(r_punto_mas_proximo(pt(5, 5), reg({{4, 4}}), &n), 2.);   // any list

    EXPECT_TRUE(r_vertice(pt(1.00004, 0.99996), r));
    EXPECT_FALSE(r_vertice(pt(0.5, 0), r));

    ignora_informes();
    lista_t *vacia = compartida(l_crear());
    EXPECT_GT(r_punto_mas_proximo(pt(0, 0), vacia, &n), 1e300);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(informes("nodo != NULL && lpuntos != NULL && p != NULL && l_longitud(lpuntos)"), 1);
}

TEST_F(Recintos, NavegacionCircular)
{
    const lista_t *r = reg(CUADRADO);
    EXPECT_EQ(r_siguiente(l_ultimo(r), r), l_primero(r));
    EXPECT_EQ(r_anterior(l_primero(r), r), l_ultimo(r));
    EXPECT_EQ(r_siguiente(l_primero(r), r), l_nodo_posicion(2, r));
    EXPECT_EQ(r_anterior(l_ultimo(r), r), l_nodo_posicion(3, r));
}

// --- area, centroid and orientation ---

TEST_F(Recintos, AreaYCentro)
{
    struct {
        const char *que;
        XY region;
        double area, cx, cy;
    } casos[] = {
        {"square counter-clockwise", CUADRADO, -1, 0.5, 0.5},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 0.5, 0.5},
        {"triangle", {{0, 0}, {3, 0}, {0, 3}}, -4.5, 1, 1},
        {"L of three unit squares", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, -3, 5. / 6, 5. / 6},
        {"away from the origin", {{10, 20}, {10, 24}, {12, 24}, {12, 20}}, 8, 11, 22},
        {"collinear: last point", {{0, 0}, {1, 1}, {2, 2}}, 0, 2, 2},
    };
    for (const auto &k : casos) {
        const lista_t *r = reg(k.region);
        punto_t *centro = pt(-99, -99);
        EXPECT_NEAR(r_area(r, centro), k.area, 1e-12) << k.que;
        EXPECT_NEAR(centro->x, k.cx, 1e-12) << k.que;
        EXPECT_NEAR(centro->y, k.cy, 1e-12) << k.que;
        EXPECT_NEAR(r_area(r, nullptr), k.area, 1e-12) << k.que;
        EXPECT_EQ(r_sentido_horario(r), k.area > 0 ? 1 : 0) << k.que;
    }
    // A tiny area is returned as computed when no centroid is asked for, and
    // as 0 (with the last point as centroid) when one is.
    const lista_t *fina = reg({{0, 0}, {1, 0}, {0, 0.00004}});
    EXPECT_NEAR(r_area(fina, nullptr), -0.00002, 1e-15);
    punto_t *centro = pt(0, 0);
    EXPECT_EQ(r_area(fina, centro), 0.);
    EXPECT_EQ(centro->y, 0.00004);
}

TEST_F(Recintos, RecintoDeMenosDeTresPuntos)
{
    ignora_informes();
    const lista_t *dos = reg({{0, 0}, {2, 0}});
    EXPECT_EQ(r_punto_dentro(pt(1, 0), dos), 0);
    EXPECT_EQ(informes("l_longitud(rec) >= 3"), 1);
    EXPECT_NE(log().find("recintos (BASICOS)"), std::string::npos);
    EXPECT_EQ(r_punto_dentro(pt(1, 0), nullptr), 0);
    EXPECT_EQ(informes("rec != NULL"), 1);
    // The other operations go on safely after the report.
    EXPECT_EQ(r_area(reg({}), nullptr), 0.);
    nodo_lista_t *n = nullptr;
    EXPECT_DOUBLE_EQ(r_lado_mas_proximo(pt(1, 1), dos, &n), 1.);
    EXPECT_EQ(n, l_ultimo(dos));   // the closing edge, tried first
    lista_t *lados = propia(r_lista_lados(dos));
    EXPECT_EQ(coords(lados), (XY{{0, 0}, {2, 0}, {2, 0}, {0, 0}}));
    EXPECT_EQ(informes("l_longitud(rec) >= 3"), 4);
}

// --- cuts ---

TEST_F(Recintos, Cortes)
{
    const lista_t *r = reg({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct {
        const char *que;
        double px, py, qx, qy;
        XY segmento, recta;
    } casos[] = {
        {"across", -1, 1, 5, 1, {{4, 1}, {0, 1}}, {{4, 1}, {0, 1}}},
        {"from inside", 2, 2, 2, 6, {{2, 4}}, {{2, 0}, {2, 4}}},
        // Each vertex is cut by both its edges; the repeated cuts go, the
        // first point too since it equals the last.
        {"through two vertices", -1, -1, 5, 5, {{4, 4}, {0, 0}}, {{4, 4}, {0, 0}}},
        {"short of the contour", 1, 1, 2, 2, {}, {{4, 4}, {0, 0}}},
        {"missing it", 5, 0, 5, 4, {}, {}},
    };
    for (const auto &k : casos) {
        lista_t *seg = propia(r_cortes_segmento(pt(k.px, k.py), pt(k.qx, k.qy), r));
        lista_t *rec = propia(r_cortes_recta(pt(k.px, k.py), pt(k.qx, k.qy), r));
        espera(seg, k.segmento, std::string(k.que) + " (segment)");
        espera(rec, k.recta, std::string(k.que) + " (line)");
    }
}

// --- clean-up ---

TEST_F(Recintos, QuitaRepetidos)
{
    struct {
        XY entrada, salida;
    } casos[] = {
        {{{0, 0}, {1, 0}, {1, 0}, {0, 0}}, {{1, 0}, {0, 0}}},    // the first goes too, after the last
        {{{0, 0}, {1, 0}, {1.00001, 0}, {1, 0}, {2, 2}}, {{0, 0}, {1, 0}, {2, 2}}},
        {{{3, 3}, {3, 3}, {3, 3}}, {{3, 3}}},                     // one point is left
        {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {{}, {}},
    };
    for (const auto &k : casos) {
        lista_t *l = reg(k.entrada);
        r_quita_repetidos(l);
        EXPECT_EQ(coords(l), k.salida);
    }
}

TEST_F(Recintos, Simplifica)
{
    struct {
        const char *que;
        XY entrada, salida;
    } casos[] = {
        {"a vertex in the middle of a side", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"the first vertex on the closing line", {{1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, {{2, 0}, {2, 1}, {0, 1}, {0, 0}}},
        {"a repeated vertex", {{0, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"a spike going back", {{0, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"several in a row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {0, 2}, {0, 1}}, {{0, 0}, {3, 0}, {3, 2}, {0, 2}}},
        // Once (0.5, 0.00004) goes, (1, 0) lies on the line of its new
        // neighbours, though it did not on the line towards (0.5, 0.00004).
        {"a removal that lets the vertex before go", {{0, 0}, {1, 0}, {0.5, 0.00004}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        // The same when the last vertex goes and lets the first one go.
        {"a removal that lets the first vertex go", {{1, 0}, {0, 0}, {0, 1}, {2, 1}, {2, 0}, {0.5, 0.00004}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
        {"a clean square", CUADRADO, CUADRADO},
        {"all on a line: stops at two", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{2, 0}, {3, 0}}},
    };
    for (const auto &k : casos) {
        lista_t *r = reg(k.entrada);
        r_simplifica(r, CIERTO);
        EXPECT_EQ(coords(r), k.salida) << k.que;
    }
    // Without liberar the removed points stay with the caller.
    lista_t *r = reg({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    punto_t *medio = static_cast<punto_t *>(l_dato(l_nodo_posicion(2, r)));
    r_simplifica(r, FALSO);
    EXPECT_EQ(l_longitud(r), 4);
    EXPECT_EQ(medio->x, 1.);
    puntos_.push_back(medio);
}

// --- edge lists and orderings ---

TEST_F(Recintos, ListaDeLados)
{
    const lista_t *r = reg({{0, 0}, {1, 0}, {1, 1}});
    lista_t *lados = propia(r_lista_lados(r));
    EXPECT_EQ(coords(lados), (XY{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}}));
    EXPECT_NE(l_cabeza(lados), l_cabeza(r));   // new points
}

TEST_F(Recintos, Ordenaciones)
{
    lista_t *l = reg({{3, 1}, {1, 0}, {2, 5}, {1, -3}, {0, 0}});
    lista_t *en_seg = compartida(r_ordena_en_segmento(l, pt(0, 0), pt(4, 0)));
    // Along x; (1, 0) and (1, -3) share a parameter: the later goes first.
    EXPECT_EQ(coords(en_seg), (XY{{0, 0}, {1, -3}, {1, 0}, {2, 5}, {3, 1}}));
    EXPECT_EQ(l_cola(en_seg), l_cabeza(l));   // the same points

    lista_t *d = reg({{2, 0}, {0, 1}, {-1, 0}, {0, 3}, {0, -2}});
    lista_t *por_dist = compartida(r_ordena_por_distancia(pt(0, 0), d));
    // Equal distances keep the input order.
    EXPECT_EQ(coords(por_dist), (XY{{0, 1}, {-1, 0}, {2, 0}, {0, -2}, {0, 3}}));
    EXPECT_EQ(l_cabeza(por_dist), l_dato(l_nodo_posicion(2, d)));

    lista_t *uno = compartida(r_ordena_por_distancia(pt(0, 0), reg({{5, 5}})));
    EXPECT_EQ(coords(uno), (XY{{5, 5}}));
}

// --- text ---

TEST_F(Recintos, Texto)
{
    struct {
        XY region;
        uint16_t ncars;
        const char *esperado;
    } casos[] = {
        {{{0, 0}, {1, 0}, {1.005, 2.25}}, 64, "(0.00, 0.00), (1.00, 0.00), (1.00, 2.25)"},
        {{{0, 0}, {1, 0}, {1, 1}}, 30, "(0.00, 0.00), ..."},
        {{{12345678.5, 7654321.25}, {1, 0}, {1, 1}}, 30, ", ..."},   // the first piece does not fit
        {{{-1, -2}, {3, 4}, {5, 6}}, 34, "(-1.00, -2.00), (3.00, 4.00), ..."},
    };
    for (const auto &k : casos) {
        char buf[128];
        std::memset(buf, 'x', sizeof buf);
        r_texto(reg(k.region), buf, k.ncars);
        EXPECT_STREQ(buf, k.esperado);
        EXPECT_LT(std::strlen(buf), (size_t)k.ncars);
    }

    // A buffer below the minimum is reported and still not overrun.
    ignora_informes();
    std::vector<char> corto(4, 'x');
    r_texto(reg(CUADRADO), corto.data(), (uint16_t)corto.size());
    EXPECT_EQ(informes("ncars > 20"), 1);
    EXPECT_LT(std::strlen(corto.data()), corto.size());
}

// The nearest point of a list is handed out with its node, the first of
// equal distances winning; the fraction point is p + t (q - p).
TEST_F(Recintos, PuntoMasCercanoYFraccion)
{
    lista_t *l = reg({{0, 0}, {4, 0}, {2, 2}, {2, -2}});
    punto_t *p = p_crea(2, 0.5);
    nodo_lista_t *n = nullptr;
    punto_t *c = r_punto_mas_cercano(p, l, &n);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(l_posicion_nodo(n, l), 3);
    EXPECT_EQ(c, l_dato(n));
    p_asigna(2, 0, p);   // as far from all four: the first wins
    c = r_punto_mas_cercano(p, l, &n);
    EXPECT_EQ(l_posicion_nodo(n, l), 1);
    punto_t *a = p_crea(1, 1), *b = p_crea(3, 5);
    punto_t *f = p_punto_fraccion(a, b, 0.25);
    EXPECT_DOUBLE_EQ(f->x, 1.5);
    EXPECT_DOUBLE_EQ(f->y, 2.0);
    for (punto_t *q : {p, a, b, f}) p_libera(q);
}

}   // namespace
