// Intersection of lines, angular order of rays and the cleaning of an outline.
#include "geoaux.h"

#include <gtest/gtest.h>

#include <cmath>

#include "array.h"
#include "polig_c.h"
#include "prueba_informes.h"

namespace {

class Auxiliares : public PruebaRegistro {
protected:
    Auxiliares() : PruebaRegistro("geoaux (GEOM2D)") {}
};

TEST_F(Auxiliares, InterseccionDeDosRectas)
{
    struct { double l[8], x, y; } casos[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1},        // y = x and y = 2 - x
        {{3, -5, 3, 7, 0, 0, 1, 2}, 3, 6},       // x = 3 (vertical) and y = 2x
        {{0, 0, 1, 2, 3, -5, 3, 7}, 3, 6},       // the same, vertical second
        {{0, 1, 10, 1, 4, 0, 5, 3}, 4 + 1.0 / 3, 1},
    };
    for (auto &c : casos) {
        double x = 0, y = 0;
        ASSERT_TRUE(mt_interseccion_rectas(c.l[0], c.l[1], c.l[2], c.l[3], c.l[4], c.l[5], c.l[6], c.l[7], &x, &y));
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Auxiliares, RectasQueNoSeCortanNoDanPunto)
{
    ignora_informes(2);
    double x = 7, y = 8;
    EXPECT_FALSE(mt_interseccion_rectas(0, 0, 1, 1, 0, 1, 2, 3, &x, &y));   // parallel
    EXPECT_EQ(informes("fabs(a2 - a1) > .000001"), 1);
    EXPECT_FALSE(mt_interseccion_rectas(1, 0, 1, 1, 2, 0, 2, 5, &x, &y));   // both vertical
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST_F(Auxiliares, OrdenAngularDesdeElPrimerRayo)
{
    struct { double b[2], c[2]; int r; } casos[] = {
        {{0, 1}, {-1, 0}, -1},    // 90 degrees before 180
        {{-1, 0}, {0, 1}, 1},
        {{0, 2}, {0, 1}, 0},      // the same ray
        {{1, -1}, {0, 1}, 1},     // 315 degrees after 90: measured from a, never negative
        {{1, -0.001}, {-1, -1}, 1},   // just before a: almost a whole turn from it
    };
    for (auto &c : casos) EXPECT_EQ(mt_orden_angular(0, 0, 1, 0, c.b[0], c.b[1], c.c[0], c.c[1]), c.r);
    // within 0.00002236 of each other: no order
    EXPECT_EQ(mt_orden_angular(5, 5, 6, 5, 5 + std::cos(1.0), 5 + std::sin(1.0), 5 + std::cos(1.00002),
                               5 + std::sin(1.00002)),
              0);
}

TEST_F(Auxiliares, DepuraQuitaRepetidosYAlineados)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    double pts[][2] = {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2.00001}, {0, 2}, {0, 0}};
    for (auto &q : pts) arr_AnyadirPunto2D(p, q[0], q[1]);
    polig_depura(p);
    EXPECT_EQ(arr_GetNumElementos(p), 4u);
    EXPECT_DOUBLE_EQ(polig_calcula_area(p), 4.0);
    for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        EXPECT_TRUE((x == 0 || x == 2) && (y == 0 || y == 2)) << x << "," << y;
    }
    arr_Destruir(p);
    polig_depura(NULL);
}

}   // namespace
