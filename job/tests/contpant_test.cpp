// Tests of the shear-wall plan contours: a straight leg, an L, a step
// between thicknesses and a closed square ring, whose corners, perimeter,
// area and centre of gravity are computed here by hand.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <cmath>
#include <vector>

#include "contpant.h"
#include "cotpant.h"
#include "cpant.h"
#include "geoobra.h"
#include "prueba_informes.h"
#include "obra_fixture.h"
#include "polig_c.h"
#include "velkspy.h"
#include "obracond.h"
#include "prueba_obra.h"
#include "prueba_rejilla.h"

class ContornosPantalla : public PruebaRegistro {
protected:
    // A type of the given points and legs, every leg with izq/der mm.
    void contornos(std::vector<std::array<double, 2>> xy, std::vector<std::array<uint16_t, 2>> tramos,
                   std::vector<std::array<uint16_t, 2>> anchos, contPant_t *cp)
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, NULL);
        ((pantalla_t *)d)->numPlantas = 1;
        geo_t g;
        prueba_geo_pantalla(&g, (const double(*)[2])xy.data(), (uint16_t)xy.size(),
                            (const uint16_t(*)[2])tramos.data(), (uint16_t)tramos.size(), anchos[0][0], anchos[0][1], d);
        for (size_t s = 1; s < anchos.size(); s++) {
            anchos_t *a = (anchos_t *)g.SegBase.lista[s].datos;
            a->anchoIzq[0] = anchos[s][0];
            a->anchoDer[0] = anchos[s][1];
        }
        ip_contornos(&g.SegBase, 0, 0.0, 0.0, 1.0, 0.0, cp, FALSO);
        cotpant_libera_cotas(&g);
    }
    static double area_con_signo(const contorno_pant_t &k)
    {
        double a = 0;
        for (uint16_t j = 0; j < k.numero; j++) {
            const vertice_pant_cont_t &u = k.vertice[j], &w = k.vertice[(j + 1) % k.numero];
            a += u.x * w.y - w.x * u.y;
        }
        return a / 2;
    }
    static bool tiene(const contorno_pant_t &k, double x, double y)
    {
        for (uint16_t j = 0; j < k.numero; j++)
            if (fabs(k.vertice[j].x - x) < 1e-9 && fabs(k.vertice[j].y - y) < 1e-9) return true;
        return false;
    }
};

TEST_F(ContornosPantalla, FormasSencillasCalculadasAMano)
{
    struct Caso {
        const char *nombre;
        std::vector<std::array<double, 2>> xy;
        std::vector<std::array<uint16_t, 2>> tramos;
        std::vector<std::array<uint16_t, 2>> anchos;
        size_t contornos, vertices;
        double perimetro, area, xg, yg;
        std::vector<std::array<double, 2>> esquinas;
    } casos[] = {
        {"recto", {{0, 0}, {4, 0}}, {{0, 1}}, {{150, 150}}, 1, 4, 8.6, 1.2, 2.0, 0.0, {{0, -0.15}, {4, 0.15}}},
        {"L", {{0, 0}, {4, 0}, {4, 3}}, {{0, 1}, {1, 2}}, {{100, 100}, {100, 100}}, 1, 6, 14.4, 1.4,
         (0.82 * 2.05 + 0.58 * 4.0) / 1.4, 0.58 * 1.55 / 1.4, {{4.1, -0.1}, {3.9, 0.1}}},
        {"escalon", {{0, 0}, {2, 0}, {4, 0}}, {{0, 1}, {1, 2}}, {{200, 200}, {100, 100}}, 1, 8, 8.8, 1.2,
         (0.8 * 1.0 + 0.4 * 3.0) / 1.2, 0.0, {{2, -0.2}, {2, -0.1}, {2, 0.2}, {2, 0.1}}},
        {"T", {{0, 0}, {4, 0}, {2, 0}, {2, 3}}, {{0, 2}, {2, 1}, {2, 3}}, {{100, 100}, {100, 100}, {100, 100}}, 1, 9,
         14.2, 1.38, 2.0, 0.58 * 1.55 / 1.38, {{2.1, 0.1}, {1.9, 0.1}, {2, -0.1}}},
        {"anillo", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
         {{100, 100}, {100, 100}, {100, 100}, {100, 100}}, 2, 4, 32.0, 4.2 * 4.2 - 3.8 * 3.8, 2.0, 2.0,
         {{-0.1, -0.1}, {4.1, 4.1}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        contPant_t cp;
        contornos(c.xy, c.tramos, c.anchos, &cp);
        ASSERT_EQ(cp.numero, c.contornos);
        EXPECT_EQ(cp.contorno[0].numero, c.vertices);
        double p, a, xg, yg;
        ip_perimetro_superficie_contornos(&cp, &p, &a);
        EXPECT_NEAR(p, c.perimetro, 1e-9);
        EXPECT_NEAR(a, c.area, 1e-9);
        ip_centro_gravedad_contornos(&cp, &xg, &yg);
        EXPECT_NEAR(xg, c.xg, 1e-9);
        EXPECT_NEAR(yg, c.yg, 1e-9);
        bool alguna = false;
        for (const auto &e : c.esquinas) {
            bool esta = false;
            for (uint16_t i = 0; i < cp.numero; i++) esta = esta || tiene(cp.contorno[i], e[0], e[1]);
            EXPECT_TRUE(esta) << e[0] << " " << e[1];
            alguna = true;
        }
        EXPECT_TRUE(alguna);
        // Outer rings counter-clockwise, the ring of a cell clockwise.
        EXPECT_GT(area_con_signo(cp.contorno[0]), 0.0);
        if (cp.numero == 2) {
            EXPECT_LT(area_con_signo(cp.contorno[1]), 0.0);
        }
        ip_libera_contPant(&cp);
        EXPECT_EQ(cp.contorno, nullptr);
    }
}

// A used wall placed at a job point, turned and shifted.
class ContornosPantallaUsada : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 2, 1});   // floors 1 | 2 3 | 4
        prueba_anyade_punto(o.puntos, 0.0, 0.0);
        prueba_anyade_punto(o.puntos, 10.0, 5.0);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o;
};

TEST_F(ContornosPantallaUsada, GiroYDesplazamientoYPlantaDeCadaGrupo)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, &o);
    pantalla_t *p = (pantalla_t *)d;
    p->gpi = 0;
    p->gpf = 3;
    obra_plantas_de_grupos(&o, 0, 3, &p->primeraPlanta, &p->numPlantas);   // 4 floors
    const double xy[2][2] = {{0, 0}, {4, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, p);
    anchos_t *an = (anchos_t *)g.SegBase.lista[0].datos;
    for (uint16_t k = 0; k < 4; k++) an->anchoIzq[k] = an->anchoDer[k] = (uint16_t)(200 - 25 * k);
    geo_pon_tipo(o.pantallas, 0, &g, &o);
    geoUsada_t u;
    obra_pantusada_defecto(&o, &u);
    u.geoTipo = 0;
    u.pantUsada.giro = M_PI / 2;
    u.pantUsada.desplazamiento_x = 1.0;
    uint16_t i = obra_inserta_pantusada(&o, &u, 1);
    obra_libera_geousada(&o, &u);

    double per, area, xg, yg;
    ip_perimetro_superficie(&o, i, 1, &per, &area);
    EXPECT_NEAR(area, 4 * 0.35, 1e-9);
    EXPECT_NEAR(per, 2 * (4 + 0.35), 1e-9);
    ip_centro_gravedad(&o, i, 0, &xg, &yg);
    EXPECT_NEAR(xg, 10.0, 1e-9) << "the leg runs up from (10, 6)";
    EXPECT_NEAR(yg, 5.0 + 1.0 + 2.0, 1e-9);
    // Group 2 (floors 2 and 3) is drawn with its last floor, wall floor 2.
    double izq, der;
    ip_espesores_lado(&o, 2, 0, &o.pantallas->geoTipo[0], &izq, &der);
    EXPECT_DOUBLE_EQ(izq, 0.15);
    ip_espesores_lado(&o, 0, 0, &o.pantallas->geoTipo[0], &izq, &der);
    EXPECT_DOUBLE_EQ(der, 0.2);
    contPant_t cp;
    ip_contornos_grupo(&o, i, 3, &cp);
    double a3;
    ip_perimetro_superficie_contornos(&cp, &per, &a3);
    EXPECT_NEAR(a3, 4 * 0.25, 1e-9) << "the top group takes the last wall floor";
    ip_libera_contPant(&cp);
}

// The node-and-leg model of a used wall at a group.
TEST_F(ContornosPantallaUsada, ModeloDeNudosYLadosDeUnaL)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, &o);
    pantalla_t *p = (pantalla_t *)d;
    p->gpi = 0;
    p->gpf = 1;
    obra_plantas_de_grupos(&o, 0, 1, &p->primeraPlanta, &p->numPlantas);
    // An L: leg 0 from (4, 0) to the corner (0, 0), leg 1 from the corner up
    // to (0, 3); leg 0 200 left and 100 right, leg 1 150 / 150; a free end
    // at points 0 and 2.
    const double xy[3][2] = {{4, 0}, {0, 0}, {0, 3}};
    const uint16_t tramos[2][2] = {{0, 1}, {1, 2}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 3, tramos, 2, 150, 150, p);
    anchos_t *a0 = (anchos_t *)g.SegBase.lista[0].datos;
    a0->anchoIzq[0] = 200;
    a0->anchoDer[0] = 100;
    geo_pon_tipo(o.pantallas, 0, &g, &o);
    geoUsada_t u;
    obra_pantusada_defecto(&o, &u);
    u.geoTipo = 0;
    uint16_t i = obra_inserta_pantusada(&o, &u, 0);   // at the job point (0, 0), not turned
    obra_libera_geousada(&o, &u);

    modeloPant_t m;
    ip_modelo_grupo(&o, i, 1, &m);
    ASSERT_EQ(m.numNudos, 3);
    ASSERT_EQ(m.numLados, 2);
    // Leg 0 runs in -x: its left normal is -y, so the 200 mm face lies at
    // y = -0.2 and the 100 mm face at y = +0.1; its centre line at -0.05.
    EXPECT_NEAR(m.lado[0].y1, -0.05, 1e-12);
    EXPECT_NEAR(m.lado[0].x1, 4.0, 1e-12);
    EXPECT_NEAR(m.lado[0].x2, 0.0, 1e-12);
    EXPECT_NEAR(m.lado[0].espesor, 0.3, 1e-12);
    EXPECT_NEAR(m.lado[1].x1, 0.0, 1e-12) << "equal sides: no shift";
    // Free end at point 0: into the leg (towards -x) by 0.0005, across it.
    EXPECT_NEAR(m.nudo[0].x, 4.0 - 0.0005, 1e-12);
    EXPECT_NEAR(m.nudo[0].y, -0.05, 1e-12);
    EXPECT_NEAR(m.nudo[0].cos, -1.0, 1e-12);
    EXPECT_NEAR(m.nudo[0].largo, 0.001, 1e-12);
    EXPECT_NEAR(m.nudo[0].ancho, 0.3, 1e-12);
    // The corner: faces y = -0.2 / y = 0.1 meet x = -0.15 / x = 0.15 at
    // C1 = (0.15, 0.1) (leg 0's left as seen from the corner with leg 1's
    // right: the inner one) and C2 = (-0.15, -0.2).
    EXPECT_NEAR(m.nudo[1].x, 0.0, 1e-12);
    EXPECT_NEAR(m.nudo[1].y, -0.05, 1e-12);
    double L = hypot(0.3, 0.3);
    EXPECT_NEAR(m.nudo[1].ancho, L, 1e-12);
    EXPECT_NEAR(m.nudo[1].largo, 0.0, 1e-12);
    // Direction C2 -> C1 is (1, 1)/sqrt 2; the node's is (s, -c).
    EXPECT_NEAR(m.nudo[1].cos, 1 / sqrt(2.0), 1e-12);
    EXPECT_NEAR(m.nudo[1].sen, -1 / sqrt(2.0), 1e-12);
    // Free end at point 2 (leg 1's extremo): 0.0005 down into the leg.
    EXPECT_NEAR(m.nudo[2].y, 3.0 - 0.0005, 1e-12);
    EXPECT_NEAR(m.nudo[2].x, 0.0, 1e-12);
    // Face ends of leg 0 (origen (4, 0), extremo the corner): right face
    // y = 0.1 from x = 4 to the inner corner, left face y = -0.2 from the
    // outer corner back to x = 4.
    EXPECT_NEAR(m.lado[0].derOrigen.x, 4.0, 1e-12);
    EXPECT_NEAR(m.lado[0].derOrigen.y, 0.1, 1e-12);
    EXPECT_NEAR(m.lado[0].derExtremo.x, 0.15, 1e-12);
    EXPECT_NEAR(m.lado[0].derExtremo.y, 0.1, 1e-12);
    EXPECT_NEAR(m.lado[0].izqExtremo.x, -0.15, 1e-12);
    EXPECT_NEAR(m.lado[0].izqExtremo.y, -0.2, 1e-12);
    EXPECT_NEAR(m.lado[0].izqOrigen.x, 4.0, 1e-12);
    EXPECT_NEAR(m.lado[0].izqOrigen.y, -0.2, 1e-12);
    EXPECT_NEAR(m.lado[1].derExtremo.y, 3.0, 1e-12);
    EXPECT_NEAR(m.lado[1].derExtremo.x, 0.15, 1e-12);
    mem_free(m.nudo);
    mem_free(m.lado);
}

TEST_F(ContornosPantallaUsada, ModeloConTresLadosEnUnPuntoYLadosParalelos)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, &o);
    pantalla_t *p = (pantalla_t *)d;
    p->gpi = 0;
    p->gpf = 1;
    obra_plantas_de_grupos(&o, 0, 1, &p->primeraPlanta, &p->numPlantas);
    // A T at point 1, and a straight run through point 3 (two parallel legs
    // of 100 / 100 and 250 / 50 mm).
    const double xy[6][2] = {{-2, 0}, {0, 0}, {2, 0}, {0, 2}, {0, 4}, {0, -2}};
    const uint16_t tramos[5][2] = {{0, 1}, {1, 2}, {1, 3}, {3, 4}, {1, 5}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 6, tramos, 5, 100, 100, p);
    anchos_t *a3 = (anchos_t *)g.SegBase.lista[3].datos;
    a3->anchoIzq[0] = 250;
    a3->anchoDer[0] = 50;
    geo_pon_tipo(o.pantallas, 0, &g, &o);
    geoUsada_t u;
    obra_pantusada_defecto(&o, &u);
    u.geoTipo = 0;
    uint16_t i = obra_inserta_pantusada(&o, &u, 0);
    obra_libera_geousada(&o, &u);
    modeloPant_t m;
    ip_modelo_grupo(&o, i, 0, &m);
    // Point 1 has four legs: a node at the point with no size.
    EXPECT_DOUBLE_EQ(m.nudo[1].x, 0.0);
    EXPECT_DOUBLE_EQ(m.nudo[1].cos, 1.0);
    EXPECT_DOUBLE_EQ(m.nudo[1].ancho, 0.0);
    EXPECT_DOUBLE_EQ(m.nudo[1].largo, 0.0);
    // Point 3: legs 2 (up to it, 100/100) and 3 (up from it, left 250 =
    // towards -x); seen from the point leg 2 runs down.  Parallel legs: the
    // corner is the point moved along the left normal of the leg named
    // first by the larger thickness: C1 = P + 0.1 (1, 0) = (0.1, 2) and
    // C2 = P + 0.25 (-1, 0) = (-0.25, 2).
    EXPECT_NEAR(m.nudo[3].x, (0.1 - 0.25) / 2, 1e-12);
    EXPECT_NEAR(m.nudo[3].y, 2.0, 1e-12);
    EXPECT_NEAR(m.nudo[3].ancho, 0.35, 1e-12);
    EXPECT_NEAR(m.nudo[3].cos, 0.0, 1e-12);
    EXPECT_NEAR(m.nudo[3].sen, -1.0, 1e-12);
    // Leg 3's centre line is shifted (0.25 - 0.05) / 2 to its left (-x).
    EXPECT_NEAR(m.lado[3].x1, -0.1, 1e-12);
    EXPECT_NEAR(m.lado[3].x2, -0.1, 1e-12);
    EXPECT_NEAR(m.lado[3].espesor, 0.3, 1e-12);
    mem_free(m.nudo);
    mem_free(m.lado);
}

// Random walls on a grid of legs (crossings, T junctions, closed cells),
// turned and moved: their contours are the union of the legs.  The legs are
// cut into pieces that tile the wall (a square of the wall's thickness at
// every junction, a rectangle between), and the geometry library's polygon
// routines compare the two: the areas, the rings' signed areas and counts,
// and, at sample points away from every outline, inside one against inside
// the other.
namespace {
array_t *poligono(std::initializer_list<std::array<double, 2>> pts, double x0, double y0, double c, double s)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const auto &p : pts) arr_AnyadirPunto2D(a, x0 + c * p[0] - s * p[1], y0 + s * p[0] + c * p[1]);
    return a;
}
}  // namespace

TEST_F(ContornosPantalla, ParedesAlAzarSonLaUnionDeSusLados)
{
    std::mt19937 azar(2711);
    for (int caso = 0; caso < 60; caso++) {
        SCOPED_TRACE(caso);
        PruebaRejilla r = prueba_rejilla_al_azar(azar, 4, 1.5, 1.2, 2, 14, SIZE_MAX, true);
        if (r.tramos.empty()) continue;
        std::vector<std::array<double, 2>> &xy = r.xy;
        std::vector<std::array<uint16_t, 2>> &tramos = r.tramos;
        uint16_t mitad = (uint16_t)(100 + 25 * (azar() % 3));   // mm each side
        double t = 2 * mitad / 1000.0, h = t / 2;
        double giro = (azar() % 3600) / 1800.0 * M_PI, c = cos(giro), s = sin(giro);
        double x0 = (double)(azar() % 1000) / 100.0 - 5.0, y0 = (double)(azar() % 1000) / 100.0 - 5.0;

        void *d = NULL;
        cpant_crea_pantalla(&d, NULL);
        ((pantalla_t *)d)->numPlantas = 1;
        geo_t g;
        prueba_geo_pantalla(&g, (const double(*)[2])xy.data(), (uint16_t)xy.size(),
                            (const uint16_t(*)[2])tramos.data(), (uint16_t)tramos.size(), mitad, mitad, d);
        contPant_t cp;
        ip_contornos(&g.SegBase, 0, x0, y0, c, s, &cp, FALSO);

        // The tiles.
        std::vector<int> grado(xy.size(), 0);
        for (auto &l : tramos) grado[l[0]]++, grado[l[1]]++;
        std::vector<array_t *> piezas;
        for (size_t v = 0; v < xy.size(); v++)
            if (grado[v] >= 2) {
                double X = xy[v][0], Y = xy[v][1];
                piezas.push_back(poligono({{X - h, Y - h}, {X + h, Y - h}, {X + h, Y + h}, {X - h, Y + h}}, x0, y0, c, s));
            }
        for (auto &l : tramos) {
            std::array<double, 2> a = xy[l[0]], b = xy[l[1]];
            if (a[0] > b[0] || a[1] > b[1]) std::swap(a, b), std::swap(l[0], l[1]);
            double ea = grado[l[0]] >= 2 ? h : 0.0, eb = grado[l[1]] >= 2 ? h : 0.0;
            if (a[1] == b[1])   // along x
                piezas.push_back(poligono({{a[0] + ea, a[1] - h}, {b[0] - eb, a[1] - h}, {b[0] - eb, a[1] + h}, {a[0] + ea, a[1] + h}},
                                          x0, y0, c, s));
            else
                piezas.push_back(poligono({{a[0] - h, a[1] + ea}, {a[0] + h, a[1] + ea}, {a[0] + h, b[1] - eb}, {a[0] - h, b[1] - eb}},
                                          x0, y0, c, s));
        }
        double area_piezas = 0.0;
        for (array_t *p : piezas) {
            EXPECT_GT(polig_calcula_area(p), 0.0);
            area_piezas += polig_calcula_area(p);
        }

        // The rings: one outer ring, one clockwise ring a cell.
        std::vector<array_t *> anillos;
        int exteriores = 0, celdas = 0;
        for (uint16_t i = 0; i < cp.numero; i++) {
            array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint16_t j = 0; j < cp.contorno[i].numero; j++)
                arr_AnyadirPunto2D(a, cp.contorno[i].vertice[j].x, cp.contorno[i].vertice[j].y);
            double ar = polig_calcula_area(a);
            EXPECT_NEAR(ar, area_con_signo(cp.contorno[i]), 1e-9);
            (ar > 0 ? exteriores : celdas)++;
            anillos.push_back(a);
        }
        EXPECT_EQ(exteriores, 1);
        EXPECT_EQ(celdas, (int)tramos.size() - (int)xy.size() + 1);
        double per, area;
        ip_perimetro_superficie_contornos(&cp, &per, &area);
        EXPECT_NEAR(area, area_piezas, 1e-9);

        // Inside the contours exactly where inside a tile.
        double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
        for (array_t *a : anillos) {
            double a1, b1, a2, b2;
            polig_limites(a, &a1, &b1, &a2, &b2);
            xmin = std::min(xmin, a1), ymin = std::min(ymin, b1), xmax = std::max(xmax, a2), ymax = std::max(ymax, b2);
        }
        int dentro_visto = 0;
        for (int k = 0; k < 600; k++) {
            double px = xmin + (xmax - xmin) * (azar() % 10007) / 10007.0;
            double py = ymin + (ymax - ymin) * (azar() % 10009) / 10009.0;
            bool cerca = false;
            for (array_t *a : anillos) cerca = cerca || polig_distancia_punto(a, px, py) < 1e-3;
            for (array_t *p : piezas) cerca = cerca || polig_distancia_punto(p, px, py) < 1e-3;
            if (cerca) continue;
            int capas = 0;
            for (array_t *a : anillos)
                if (polig_situacion_punto(a, px, py) == LC_PUNTO_DENTRO) capas += polig_calcula_area(a) > 0 ? 1 : -1;
            bool en_pieza = false;
            for (array_t *p : piezas) en_pieza = en_pieza || polig_situacion_punto(p, px, py) == LC_PUNTO_DENTRO;
            EXPECT_EQ(capas > 0, en_pieza) << "at " << px << ", " << py;
            EXPECT_TRUE(capas == 0 || capas == 1);
            dentro_visto += en_pieza;
        }
        EXPECT_GT(dentro_visto, 0);
        for (array_t *a : anillos) arr_Destruir(a);
        for (array_t *p : piezas) arr_Destruir(p);
        ip_libera_contPant(&cp);
        cotpant_libera_cotas(&g);
    }
}

// Random chains of legs at any angle, with different left and right
// thicknesses: every face edge lies on its leg's face line, at its width
// from the reference line, and the rings measure the same with the polygon
// routines.
TEST_F(ContornosPantalla, CarasAlAzarSobreLasLineasDeSusLados)
{
    std::mt19937 azar(99);
    for (int caso = 0; caso < 80; caso++) {
        SCOPED_TRACE(caso);
        int n = 2 + (int)(azar() % 6);
        std::vector<std::array<double, 2>> xy{{0.0, 0.0}};
        double ang = (azar() % 360) * M_PI / 180.0;
        for (int i = 1; i < n; i++) {
            double L = 1.0 + (azar() % 200) / 100.0;
            xy.push_back({xy.back()[0] + L * cos(ang), xy.back()[1] + L * sin(ang)});
            double giro = (40 + (int)(azar() % 60)) * M_PI / 180.0;   // 40 to 100 degrees either way
            ang += azar() % 2 ? giro : -giro;
        }
        std::vector<std::array<uint16_t, 2>> tramos;
        for (int i = 0; i + 1 < n; i++) tramos.push_back({(uint16_t)i, (uint16_t)(i + 1)});
        void *d = NULL;
        cpant_crea_pantalla(&d, NULL);
        ((pantalla_t *)d)->numPlantas = 1;
        geo_t g;
        prueba_geo_pantalla(&g, (const double(*)[2])xy.data(), (uint16_t)xy.size(),
                            (const uint16_t(*)[2])tramos.data(), (uint16_t)tramos.size(), 100, 100, d);
        std::vector<double> izq, der;
        for (size_t l = 0; l < tramos.size(); l++) {
            anchos_t *a = (anchos_t *)g.SegBase.lista[l].datos;
            a->anchoIzq[0] = (uint16_t)(50 + azar() % 200);
            a->anchoDer[0] = (uint16_t)(50 + azar() % 200);
            izq.push_back(a->anchoIzq[0] / 1000.0);
            der.push_back(a->anchoDer[0] / 1000.0);
        }
        contPant_t cp;
        ip_contornos(&g.SegBase, 0, 0.0, 0.0, 1.0, 0.0, &cp, FALSO);
        ASSERT_EQ(cp.numero, 1);
        int caras = 0;
        const contorno_pant_t &k = cp.contorno[0];
        for (uint16_t j = 0; j < k.numero; j++) {
            const vertice_pant_cont_t &v = k.vertice[j], &w = k.vertice[(j + 1) % k.numero];
            if (v.tipo == INTPANT_BORDE) {
                EXPECT_EQ(v.lado, USHRT_MAX);
                continue;
            }
            ASSERT_LT(v.lado, tramos.size());
            caras++;
            const auto &a = xy[tramos[v.lado][0]], &b = xy[tramos[v.lado][1]];
            double L = hypot(b[0] - a[0], b[1] - a[1]), ux = (b[0] - a[0]) / L, uy = (b[1] - a[1]) / L;
            double esperada = v.tipo == INTPANT_IZQ ? izq[v.lado] : -der[v.lado];   // left of the leg is positive
            for (const vertice_pant_cont_t *q : {&v, &w})
                EXPECT_NEAR(ux * (q->y - a[1]) - uy * (q->x - a[0]), esperada, 1e-9);
            // The contour runs against the leg along its left face, with it along its right.
            double sentido = ux * (w.x - v.x) + uy * (w.y - v.y);
            EXPECT_TRUE(v.tipo == INTPANT_IZQ ? sentido < 0 : sentido > 0);
        }
        EXPECT_EQ(caras, 2 * (int)tramos.size()) << "each leg has its two faces once";
        array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
        for (uint16_t j = 0; j < k.numero; j++) arr_AnyadirPunto2D(a, k.vertice[j].x, k.vertice[j].y);
        double per, area;
        ip_perimetro_superficie_contornos(&cp, &per, &area);
        EXPECT_NEAR(polig_calcula_area(a), area, 1e-9);
        arr_Destruir(a);
        ip_libera_contPant(&cp);
        cotpant_libera_cotas(&g);
    }
}
