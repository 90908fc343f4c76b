// The corner offset: a right-angle corner of two support sides, collinear
// sides, a support side followed by a hole side that turns back sharply
// (the square end), a hole side followed by a support side, a first side
// of no length, and the widened corner's points never repeated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lpesquina.h"
#include "prueba_informes.h"

namespace {

lp_punto_t P(double x, double y, char t)
{
    lp_punto_t p = {};
    p.x = x, p.y = y, p.tipolado = t;
    return p;
}

struct Buffer {
    lp_punto_t pts[LP_ESQUINA_MAX_PUNTOS] = {};
    lp_contorno_t c = {};
    Buffer() { c.punto = pts; }
};

class Esquinas : public PruebaRegistro {};

TEST_F(Esquinas, EsquinaRectaDeDosLadosDeApoyo)
{
    // (0,0) -> (2,0) -> (2,5), d 0.3: the corner moves to (1.7, 0.3),
    // alfa = L1 - d, beta = d.
    lp_punto_t a = P(0, 0, 'P'), b = P(2, 0, 'P'), c = P(2, 5, 'P');
    Buffer buf;
    double alfa = 0, beta = 0;
    ASSERT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 0);
    EXPECT_NEAR(alfa, 1.7, 1e-12);
    EXPECT_NEAR(beta, 0.3, 1e-12);
    ASSERT_EQ(buf.c.numPuntos, 1);
    EXPECT_NEAR(buf.pts[0].x, 1.7, 1e-12);
    EXPECT_NEAR(buf.pts[0].y, 0.3, 1e-12);
    EXPECT_EQ(buf.pts[0].tipolado, 'P');
}

TEST_F(Esquinas, LadosAlineados)
{
    Buffer buf;
    double alfa, beta;
    for (char t : {'P', 'H'}) {
        lp_punto_t a = P(0, 0, t), b = P(1, 0, t), c = P(3, 0, t);
        EXPECT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 1) << t;
        EXPECT_EQ(buf.c.numPuntos, 0);
    }
    // A support side then a hole side in line: the band ends square.
    lp_punto_t a = P(0, 0, 'P'), b = P(1, 0, 'H'), c = P(3, 0, 'H');
    ASSERT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 0);
    ASSERT_EQ(buf.c.numPuntos, 2);
    EXPECT_NEAR(buf.pts[0].x, 1.3, 1e-12);
    EXPECT_NEAR(buf.pts[0].y, 0.3, 1e-12);
    EXPECT_NEAR(buf.pts[1].x, 1.3, 1e-12);
    EXPECT_NEAR(buf.pts[1].y, 0.0, 1e-12);
    EXPECT_EQ(std::string() + buf.pts[0].tipolado + buf.pts[1].tipolado, "PH");
}

TEST_F(Esquinas, ApoyoSeguidoDeHuecoQueVuelveAtras)
{
    // (0,0) -> (2,0) -> (0,-0.1): the hole side turns back to the right.
    // The square end: (2.3, 0.3), (2.3, -0.3), (1.7, -0.3) of the support
    // and the hole side taken up at beta = d / |k| along it.
    lp_punto_t a = P(0, 0, 'P'), b = P(2, 0, 'H'), c = P(0, -0.1, 'H');
    Buffer buf;
    double alfa, beta;
    ASSERT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 0);
    const double k = -2 / std::hypot(2, 0.1);
    EXPECT_NEAR(alfa, 2.3, 1e-12);
    EXPECT_NEAR(beta, -0.3 / k, 1e-12);
    ASSERT_EQ(buf.c.numPuntos, 4);
    const double esperado[4][2] = {{2.3, 0.3}, {2.3, -0.3}, {1.7, -0.3}, {2 + beta * k, -0.1 * beta / std::hypot(2, 0.1)}};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(buf.pts[i].x, esperado[i][0], 1e-12) << i;
        EXPECT_NEAR(buf.pts[i].y, esperado[i][1], 1e-12) << i;
    }
    EXPECT_EQ(std::string() + buf.pts[0].tipolado + buf.pts[1].tipolado + buf.pts[2].tipolado + buf.pts[3].tipolado,
              "PPPH");
}

TEST_F(Esquinas, HuecoSeguidoDeApoyo)
{
    // (0,0) -> (2,0) 'H' -> (2,5) 'P': side 2 moves left by d, side 1 stays:
    // the corner on side 1 at L1 - d, a single support point.
    lp_punto_t a = P(0, 0, 'H'), b = P(2, 0, 'P'), c = P(2, 5, 'P');
    Buffer buf;
    double alfa, beta;
    ASSERT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 0);
    EXPECT_NEAR(alfa, 1.7, 1e-12);
    EXPECT_NEAR(beta, 0.0, 1e-12);
    ASSERT_EQ(buf.c.numPuntos, 1);
    EXPECT_NEAR(buf.pts[0].x, 1.7, 1e-12);
    EXPECT_NEAR(buf.pts[0].y, 0.0, 1e-12);
    EXPECT_EQ(buf.pts[0].tipolado, 'P');
}

TEST_F(Esquinas, PrimerLadoSinLongitud)
{
    lp_punto_t a = P(1, 1, 'H'), b = P(1, 1, 'P'), c = P(3, 1, 'P');
    Buffer buf;
    double alfa, beta;
    EXPECT_EQ(lp_calcula_esquina(&a, &b, &c, 0.3, &alfa, &beta, &buf.c), 1);
    EXPECT_EQ(a.tipolado, 'P');
}

TEST_F(Esquinas, EsquinaAmpliadaSinPuntosRepetidos)
{
    // Every kind pair over a turn of 5 degrees at a time: the widened corner
    // has no two equal consecutive points and no cuts.
    int casos = 0;
    for (const char *tipos : {"PP", "PH", "HP", "HH"})
        for (int g = -175; g <= 175; g += 5) {
            if (g == 0) continue;
            const double r = g * M_PI / 180;
            lp_punto_t a = P(0, 0, tipos[0]), b = P(2, 0, tipos[1]), c = P(2 + 3 * std::cos(r), 3 * std::sin(r), 'P');
            Buffer buf;
            double alfa, beta;
            ignora_informes(4);   // a row the geometry cannot reach is an internal error, said
            if (lp_esquina_ampliada(&a, &b, &c, 0.3, &alfa, &beta, &buf.c) != 0) continue;
            casos++;
            ASSERT_GE(buf.c.numPuntos, 1);
            ASSERT_LE(buf.c.numPuntos, LP_ESQUINA_MAX_PUNTOS);
            for (int i = 0; i < buf.c.numPuntos; i++) {
                EXPECT_EQ(buf.pts[i].numCortes, 0);
                EXPECT_TRUE(std::isfinite(buf.pts[i].x) && std::isfinite(buf.pts[i].y));
                if (i > 0) {
                    EXPECT_FALSE(buf.pts[i].x == buf.pts[i - 1].x && buf.pts[i].y == buf.pts[i - 1].y)
                        << tipos << " " << g << " " << i;
                }
            }
        }
    EXPECT_GT(casos, 200);
}

}   // namespace
