// Tests of the shear-wall plan contours: a straight leg, an L, a step
// between thicknesses and a closed square ring, whose corners, perimeter,
// area and centre of gravity are computed here by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "contpant.h"
#include "cpant.h"
#include "geoobra.h"
#include "prueba_informes.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "prueba_obra.h"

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
        cotpant_libera(&g, NULL, NULL);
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
