// Points against lines of space, and the signed area of a plane triangle.
#include "rectas3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// Checks the line and triangle functions on plain coordinates with results worked out by hand.
// Each test on valid input ends by requiring an empty registro(), while those that break a
// precondition call ignora_informes() first and then count the report by the text of its failed
// expression.
class Rectas : public PruebaRegistro {
protected:
    Rectas() : PruebaRegistro("rectas3d (BASICOS)") {}   // reports of this module only
};

TEST_F(Rectas, PieYParametroSobreLaRecta)
{
    // t is the fraction of the way from p1 to p2, not a length, and is not clamped to 0..1: in the
    // last row the offset (3, 4, -2) along (0, 0, 4) gives -8 / 16 = -0.5, so the foot is at z =
    // -2.
    struct Caso {
        double p1[3], p2[3], q[3];
        double pie[3], t;
    } casos[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0},
        {{0, 0, 0}, {2, 0, 0}, {1, 5, -3}, {1, 0, 0}, 0.5},
        {{1, 1, 1}, {2, 2, 2}, {4, 4, 4}, {4, 4, 4}, 3},         // on the line, past P2
        {{1, 1, 1}, {2, 2, 2}, {0, 0, 3}, {1, 1, 1}, 0},         // perpendicular through P1
        {{0, 0, 0}, {0, 0, 4}, {3, 4, -2}, {0, 0, -2}, -0.5},    // before P1
    };
    for (const Caso &c : casos) {
        double xp, yp, zp, t;
        // The outputs sit between the line's two points and the query point, which comes last.
        recta3d_proyeccion_punto(c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2], &xp, &yp, &zp, &t,
                                 c.q[0], c.q[1], c.q[2]);
        EXPECT_NEAR(xp, c.pie[0], 1e-12);
        EXPECT_NEAR(yp, c.pie[1], 1e-12);
        EXPECT_NEAR(zp, c.pie[2], 1e-12);
        EXPECT_NEAR(t, c.t, 1e-12);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Rectas, DistanciaConSalidasOpcionales)
{
    // Started at -1, which no expected result equals, so an output left unwritten fails its check.
    double t = -1, dist = -1, xr = -1, yr = -1, zr = -1;
    EXPECT_DOUBLE_EQ(recta3d_distancia_punto(0, 0, 0, 2, 0, 0, &t, &dist, &xr, &yr, &zr, 0, 1, 0), 1.);
    EXPECT_EQ(t, 0.);
    EXPECT_EQ(dist, 1.);
    EXPECT_EQ(xr, 0.);
    EXPECT_EQ(yr, 0.);
    EXPECT_EQ(zr, 0.);
    // The offset (-1, -1, 2) is perpendicular to (1, 1, 1), so the foot is P1 and the distance
    // sqrt(1 + 1 + 4).
    EXPECT_DOUBLE_EQ(recta3d_distancia_punto(1, 1, 1, 2, 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             0, 0, 3),
                     std::sqrt(6.));
    EXPECT_EQ(registro(), "");
}

TEST_F(Rectas, PieIncompletoSeInformaYNoEscribeEnNulo)
{
    ignora_informes();
    double xr = -1, zr = -1, yr = -1;
    // With xr given, the missing yr is reported, yet xr and zr are still filled in.
    recta3d_distancia_punto(0, 0, 0, 2, 0, 0, nullptr, nullptr, &xr, nullptr, &zr, 1, 1, 0);
    EXPECT_EQ(informes("(yr) != NULL"), 1);
    EXPECT_EQ(xr, 1.);
    EXPECT_EQ(zr, 0.);
    // The reverse case: without xr, a yr on its own is reported.
    recta3d_distancia_punto(0, 0, 0, 2, 0, 0, nullptr, nullptr, nullptr, &yr, nullptr, 1, 1, 0);
    EXPECT_EQ(informes("yr == NULL"), 1);
}

TEST_F(Rectas, RectaDePuntosIgualesSeInformaSinDividirPorCero)
{
    ignora_informes();
    double xp, yp, zp, t;
    // With no direction to project on, t stays 0 and the foot is P1.
    recta3d_proyeccion_punto(1, 2, 3, 1, 2, 3, &xp, &yp, &zp, &t, 4, 6, 3);
    EXPECT_EQ(informes("m > 0."), 1);
    EXPECT_EQ(t, 0.);
    EXPECT_EQ(xp, 1.);
    EXPECT_EQ(yp, 2.);
    EXPECT_EQ(zp, 3.);
    // The distance is then the one to the single point.
    EXPECT_DOUBLE_EQ(recta3d_distancia_punto(1, 2, 3, 1, 2, 3, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             4, 6, 3),
                     5.);
}

TEST_F(Rectas, AreaDeTrianguloConSigno)
{
    EXPECT_EQ(area_triangulo_2d(0, 0, 4, 0, 0, 3), 6.);     // counter-clockwise
    EXPECT_EQ(area_triangulo_2d(0, 0, 0, 3, 4, 0), -6.);    // clockwise
    EXPECT_EQ(area_triangulo_2d(1, 1, 2, 2, 5, 5), 0.);     // in line
    // The first triangle moved by (10, 10): the area does not depend on position.
    EXPECT_EQ(area_triangulo_2d(10, 10, 14, 10, 10, 13), 6.);
}

}  // namespace
