// Angles, the octant pseudo-angle, arcs, the quadratic, fillets and
// ellipses.  Expected reports are answered with Ignore and read back from the
// error log; any other report aborts the test program.
#include "velkmath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

const double PI = 3.141592653589793;
const double DOS_PI = 2 * PI;

class Arcos : public PruebaRegistro {};

// --- pseudo-angle and angles ---

TEST_F(Arcos, PseudoAnguloDeLasDireccionesPrincipales)
{
    struct {
        double u, v, d;
    } casos[] = {
        {1, 0, 3}, {1, 1, 4}, {0, 1, 5}, {-1, 1, 6}, {-1, 0, 7}, {-1, -1, 0}, {0, -1, 1}, {1, -1, 2},
        {2, 1, 3.5}, {-1, -2, 0.5},
    };
    for (const auto &k : casos) EXPECT_DOUBLE_EQ(mt_lpdist(10, 20, 10 + k.u, 20 + k.v), k.d) << k.u << "," << k.v;
}

TEST_F(Arcos, PseudoAnguloCreceConElAnguloYVuelveARadianes)
{
    double anterior_d = -1;
    for (int i = 0; i < 720; i++) {
        // From just past south-west all the way round.
        const double a = 1.25 * PI + i * DOS_PI / 720 + 1e-3;
        const double d = mt_lpdist(0, 0, std::cos(a), std::sin(a));
        const double ang = mt_angulo(0, 0, std::cos(a), std::sin(a));
        ASSERT_GE(d, 0.);
        ASSERT_LT(d, 8.);
        if (i > 0 && d > anterior_d - 4) {   // except at the wrap
            EXPECT_GT(d, anterior_d) << i;
        }
        EXPECT_NEAR(ang, std::fmod(a, DOS_PI), 1e-12) << i;
        anterior_d = d;
    }
    EXPECT_NEAR(mt_angulo(0, 0, 1, 1), PI / 4, 1e-15);
    const double casi = mt_angulo(0, 0, 1, -1e-9);
    EXPECT_LT(casi, DOS_PI);
    EXPECT_GT(casi, DOS_PI - 2e-9);
    EXPECT_LT(mt_angulo(0, 0, 1, -1e-17), DOS_PI);   // never a full turn
    EXPECT_EQ(mt_lpdist_a_angulo(3), 0.);
    EXPECT_NEAR(mt_lpdist_a_angulo(7), PI, 1e-15);
}

TEST_F(Arcos, PseudoAnguloDeDosPuntosIgualesSeInforma)
{
    ignora_informes(10);
    const double d = mt_lpdist(1, 1, 1, 1);
    EXPECT_EQ(informes("u != 0. || v != 0."), 1);
    EXPECT_TRUE(d >= 0 && d < 8);
}

TEST_F(Arcos, NormalizaAngulos)
{
    struct {
        double a, normal, positivo;
    } casos[] = {
        {-DOS_PI, 0, DOS_PI},
        {-7, -7 + DOS_PI, -7 + DOS_PI},   // one addition only
        {0, 0, DOS_PI},
        {1, 1, 1},
        {-1, DOS_PI - 1, DOS_PI - 1},
        {DOS_PI, 0, DOS_PI},
    };
    for (const auto &k : casos) {
        double a = k.a, b = k.a;
        mt_normaliza_angulo(&a);
        mt_normaliza_angulo_positivo(&b);
        EXPECT_DOUBLE_EQ(a, k.normal) << k.a;
        EXPECT_DOUBLE_EQ(b, k.positivo) << k.a;
    }
    struct {
        double d, n;
    } lp[] = {{-1, 7}, {-8, 0}, {8, 0}, {3, 3}, {-9, -1}};
    for (const auto &k : lp) {
        double d = k.d;
        mt_normaliza_lpdist(&d);
        EXPECT_EQ(d, k.n) << k.d;
    }
}

TEST_F(Arcos, OrdenDeDirecciones)
{
    struct {
        double x2, y2, x3, y3;
        int r;
    } casos[] = {
        {0, 1, -1, 0, -1},       // north before west, counted from east
        {-1, 0, 0, 1, 1},
        {0, -1, 0, 1, 1},        // south is the last
        {2, 2, 5, 5, 0},         // same direction
        {1, 0.00001, 1, 0, 0},   // within the tolerance
        {1, -0.001, 0, 1, 1},    // just below east is nearly a full turn
    };
    for (const auto &k : casos)
        EXPECT_EQ(mt_compara_angulos(0, 0, 1, 0, k.x2, k.y2, k.x3, k.y3), k.r) << k.x2 << "," << k.y2;
}

TEST_F(Arcos, SumaYBisectriz)
{
    double c, s;
    mt_suma_angulos(std::cos(0.3), std::sin(0.3), std::cos(1.1), std::sin(1.1), &c, &s);
    EXPECT_NEAR(c, std::cos(1.4), 1e-15);
    EXPECT_NEAR(s, std::sin(1.4), 1e-15);

    mt_bisectriz(1, 0, 0, 1, &c, &s);
    EXPECT_NEAR(c, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(s, std::sqrt(0.5), 1e-15);
    mt_bisectriz(1, 0, -1, 0, &c, &s);   // opposite: a quarter turn left of the first
    EXPECT_EQ(c, 0.);
    EXPECT_EQ(s, 1.);
    mt_bisectriz(0, -1, 0, 1, &c, &s);
    EXPECT_EQ(c, 1.);
    EXPECT_EQ(s, 0.);
}

TEST_F(Arcos, AnguloEnArco)
{
    struct {
        double ini, fin, ang;
        BOOL r;
    } casos[] = {
        {5.5, 0.5, 0.2, 1},   // range through 0
        {5.5, 0.5, 6.0, 1},
        {5.5, 0.5, 3.0, 0},
        {0.5, 5.5, 0.2, 0},
        {0.5, 5.5, 3.0, 1},
        {0.5, 5.5, 0.5, 1},   // ends belong
        {0.5, 5.5, 5.5, 1},
        {1.0, 8.0, 123, 1},   // the whole turn
        {-3, 3.3, -100, 1},
        {0.5 + DOS_PI, 1.5 + DOS_PI, 1.0, 1},   // reduced above a turn
        {0.5, 1.5, 1.0 + 2 * DOS_PI, 1},
        {0.5, 1.5, 2 * DOS_PI, 0},    // a whole number of turns counts as 2pi
    };
    for (const auto &k : casos) EXPECT_EQ(mt_angulo_en_arco(k.ini, k.fin, k.ang), k.r) << k.ini << " " << k.fin << " " << k.ang;
}

// --- arcs ---

TEST_F(Arcos, CentroDeArcoPorTresPuntos)
{
    struct {
        double x1, y1, x2, y2, x3, y3;   // start, end, intermediate
        int r;
        double xc, yc;
        int16_t antihorario;
    } casos[] = {
        {1, 0, -1, 0, 0, 1, 1, 0, 0, 1},     // upper half, counter-clockwise
        {-1, 0, 1, 0, 0, 1, 1, 0, 0, 0},     // the same half the other way
        {5, 2, 3 + 2 * std::cos(4.), 2 + 2 * std::sin(4.), 3 + 2 * std::cos(2.), 2 + 2 * std::sin(2.), 1, 3, 2, 1},
        {0, 0, 10, 0, 5, 0.5, 2, 5, -24.75, 0},   // nearly straight: centre far away
    };
    for (const auto &k : casos) {
        double xc, yc;
        int16_t sentido = -1;
        EXPECT_EQ(mt_centro_arco_3ptos(k.x1, k.y1, k.x2, k.y2, k.x3, k.y3, &xc, &yc, &sentido), k.r);
        EXPECT_NEAR(xc, k.xc, 1e-12);
        EXPECT_NEAR(yc, k.yc, 1e-12);
        EXPECT_EQ(sentido, k.antihorario);
    }
    double xc, yc;
    int16_t sentido = 1;
    EXPECT_EQ(mt_centro_arco_3ptos(0, 0, 2, 2, 1, 1, &xc, &yc, &sentido), PARALELOS);
    EXPECT_EQ(xc, DBL_MAX);
    EXPECT_EQ(yc, DBL_MAX);
    EXPECT_EQ(sentido, 0);
    EXPECT_EQ(mt_centro_arco_3ptos(0, 0, 10, 0, 5, 0.00001, &xc, &yc, &sentido), PARALELOS);
}

TEST_F(Arcos, PuntoMasCercanoDeUnArco)
{
    const double R2 = std::sqrt(2.);
    struct {
        const char *nombre;
        double x, y;
        int16_t antihorario;
        double t, dist, xn, yn;
    } casos[] = {
        // Counter-clockwise quarter from (1, 0) to (0, 1) about the origin.
        {"en medio", 2, 2, 1, 0.5, 2 * R2 - 1, R2 / 2, R2 / 2},
        {"sobre el final", 0, 2, 1, 1, 1, 0, 1},
        {"sobre el origen", 0.5, 0, 1, 0, 0.5, 1, 0},
        {"fuera, más cerca del final", -2, 0, 1, 1, std::sqrt(5.), DBL_MAX, DBL_MAX},
        {"fuera, más cerca del origen", 0.5, -3, 1, 0, std::hypot(0.5, 3), DBL_MAX, DBL_MAX},
        {"en el centro", 0, 0, 1, 0, 1, DBL_MAX, DBL_MAX},
        // The same ends clockwise: the other three quarters.
        {"horario, en medio", -2, -2, 0, 0.5, 2 * R2 - 1, -R2 / 2, -R2 / 2},
        {"horario, fuera", 2, 2, 0, 0, std::hypot(1, 2), DBL_MAX, DBL_MAX},
    };
    for (const auto &k : casos) {
        double d = -1, xn = -1, yn = -1;
        const double t = mt_distancia_punto_arco(k.x, k.y, 1, 0, 0, 1, 0, 0, k.antihorario, &d, &xn, &yn);
        EXPECT_NEAR(t, k.t, 1e-12) << k.nombre;
        EXPECT_NEAR(d, k.dist, 1e-12) << k.nombre;
        if (k.xn == DBL_MAX) {
            EXPECT_EQ(xn, DBL_MAX) << k.nombre;
            EXPECT_EQ(yn, DBL_MAX) << k.nombre;
        } else {
            EXPECT_NEAR(xn, k.xn, 1e-12) << k.nombre;
            EXPECT_NEAR(yn, k.yn, 1e-12) << k.nombre;
        }
    }
    // Position grows in the arc's own sense: a half circle from west through
    // north to east (clockwise) passes north-west first.
    const double t1 = mt_distancia_punto_arco(-1, 1, -1, 0, 1, 0, 0, 0, 0, NULL, NULL, NULL);
    const double t2 = mt_distancia_punto_arco(1, 1, -1, 0, 1, 0, 0, 0, 0, NULL, NULL, NULL);
    EXPECT_NEAR(t1, 0.25, 1e-12);
    EXPECT_NEAR(t2, 0.75, 1e-12);
}

// --- the quadratic ---

TEST_F(Arcos, RaicesDeLaEcuacionDeSegundoGrado)
{
    struct {
        double a, b, c;
        int n;
        double r1, r2;
    } casos[] = {
        {1, -3, 2, 2, 2, 1},
        {1, 3, 2, 2, -1, -2},
        {-1, 3, -2, 2, 1, 2},      // a < 0: r1 is still (-b + sqrt) / 2a
        {2, 0, -8, 2, 2, -2},      // b = 0
        {1, -2, 1, 2, 1, 1},       // double root
        {3, 0, 0, 2, 0, 0},
        {0, 2, -4, 1, 2, 2},       // linear
        {0, -0.5, 0, 1, 0, 0},
        {0, 0, 5, 0, 0, 0},        // no root at all
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto &k : casos) {
        double r1 = NAN, r2 = NAN;
        EXPECT_EQ(mt_raices_ecuacion_2grado(k.a, k.b, k.c, &r1, &r2), k.n) << k.a << " " << k.b << " " << k.c;
        EXPECT_DOUBLE_EQ(r1, k.r1) << k.a << " " << k.b << " " << k.c;
        EXPECT_DOUBLE_EQ(r2, k.r2) << k.a << " " << k.b << " " << k.c;
    }
}

TEST_F(Arcos, RaicesSinCancelacion)
{
    // t^2 + 1e8 t + 1: roots -1e-8 (small) and -1e8.  The textbook formula
    // loses the small one almost entirely to cancellation.
    double r1, r2;
    ASSERT_EQ(mt_raices_ecuacion_2grado(1, 1e8, 1, &r1, &r2), 2);
    EXPECT_NEAR(r1, -1e-8, 1e-8 * 1e-12);
    EXPECT_NEAR(r2, -1e8, 1e8 * 1e-15);
    ASSERT_EQ(mt_raices_ecuacion_2grado(1e-3, -1e5, 2e-3, &r1, &r2), 2);
    EXPECT_NEAR(r1, 1e8, 1e8 * 1e-15);
    EXPECT_NEAR(r2, 2e-8, 2e-8 * 1e-12);
    EXPECT_NEAR(1e-3 * r2 * r2 - 1e5 * r2 + 2e-3, 0., 1e-15);
}

TEST_F(Arcos, RaicesConDiscriminanteNegativoSeInforma)
{
    ignora_informes(10);
    double r1, r2;
    EXPECT_EQ(mt_raices_ecuacion_2grado(1, 2, 5, &r1, &r2), 0);
    EXPECT_EQ(informes("discr >= 0."), 1);
    EXPECT_EQ(r1, -1.);   // the real part, never a NaN
    EXPECT_EQ(r2, -1.);
}

// --- fillets ---

TEST_F(Arcos, ArcoTangenteADosRectas)
{
    struct {
        const char *nombre;
        double x1, y1, c1, s1, x2, y2, c2, s2;
        double xc, yc, xp1, yp1, xp2, yp2;
        int16_t sentido;
    } casos[] = {
        // East along y = 0, then north along x = 10: a left turn, radius 2.
        {"giro a la izquierda", 0, 0, 1, 0, 10, 5, 0, 1, 8, 2, 8, 0, 10, 2, 1},
        // East along y = 0, then south along x = 10: a right turn, radius 3.
        {"giro a la derecha", 0, 0, 1, 0, 10, 5, 0, -1, 7, -3, 7, 0, 10, -3, 0},
    };
    for (const auto &k : casos) {
        double xc, yc, xp1, yp1, xp2, yp2;
        int16_t sentido = -1;
        mt_arco_tangente_rectas(k.x1, k.y1, k.c1, k.s1, k.x2, k.y2, k.c2, k.s2, 2, 3, &xc, &yc, &xp1, &yp1, &xp2,
                                &yp2, &sentido);
        EXPECT_NEAR(xc, k.xc, 1e-12) << k.nombre;
        EXPECT_NEAR(yc, k.yc, 1e-12) << k.nombre;
        EXPECT_NEAR(xp1, k.xp1, 1e-12) << k.nombre;
        EXPECT_NEAR(yp1, k.yp1, 1e-12) << k.nombre;
        EXPECT_NEAR(xp2, k.xp2, 1e-12) << k.nombre;
        EXPECT_NEAR(yp2, k.yp2, 1e-12) << k.nombre;
        EXPECT_EQ(sentido, k.sentido) << k.nombre;
    }

    // An oblique corner: the centre is one radius from both lines and the
    // tangent points lie on them.
    const double a = 2.0;
    double xc, yc, xp1, yp1, xp2, yp2;
    mt_arco_tangente_rectas(1, 1, 1, 0, 4, 1, std::cos(a), std::sin(a), 0.5, 9, &xc, &yc, &xp1, &yp1, &xp2, &yp2,
                            NULL);
    EXPECT_NEAR(std::fabs(yc - 1), 0.5, 1e-12);
    EXPECT_NEAR(std::fabs((yc - 1) * std::cos(a) - (xc - 4) * std::sin(a)), 0.5, 1e-12);
    EXPECT_NEAR(yp1, 1., 1e-12);
    EXPECT_NEAR((yp2 - 1) * std::cos(a) - (xp2 - 4) * std::sin(a), 0., 1e-12);
    EXPECT_NEAR(std::hypot(xp1 - xc, yp1 - yc), 0.5, 1e-12);
    EXPECT_NEAR(std::hypot(xp2 - xc, yp2 - yc), 0.5, 1e-12);
}

TEST_F(Arcos, ArcoTangenteARectasParalelasSeInforma)
{
    ignora_informes(10);
    double xc = NAN, yc = NAN;
    mt_arco_tangente_rectas(0, 0, 1, 0, 0, 5, 1, 0, 1, 1, &xc, &yc, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(informes(""), 1);
    EXPECT_TRUE(std::isfinite(xc) && std::isfinite(yc));
    double xp1;
    mt_arco_tangente_rectas(0, 0, 1, 0, 0, 5, 0, 1, 1, 1, NULL, NULL, &xp1, NULL, NULL, NULL, NULL);
    EXPECT_EQ(informes("yp1 != NULL"), 1);
}

// --- ellipses ---

TEST_F(Arcos, PuntoDeElipse)
{
    struct {
        const char *nombre;
        double angulo, rx, ry, kx, ky, giro, x, y;
    } casos[] = {
        {"circunferencia", PI / 3, 2, 2, 1, 1, 0, 1 + 2 * std::cos(PI / 3), 2 + 2 * std::sin(PI / 3)},
        {"eje x", 0, 3, 1, 1, 1, 0, 4, 2},
        {"eje y", PI / 2, 3, 1, 1, 1, 0, 1, 3},
        {"eje -x", PI, 3, 1, 1, 1, 0, -2, 2},
        {"eje -y", 1.5 * PI, 3, 1, 1, 1, 0, 1, 1},
        {"con factores iguales", 0, 3, 1, 2, 2, 0, 7, 2},
        // Turned a quarter either way, the semi-axis along x is ry.
        {"girada a izquierdas", 0, 2, 1, 1, 1, PI / 2, 2, 2},
        {"girada a derechas", 0, 2, 1, 1, 1, -PI / 2, 2, 2},
        {"girada a derechas, hacia arriba", PI / 2, 2, 1, 1, 1, -PI / 2, 1, 4},
        {"giro despreciable", 0, 2, 1, 1, 1, -1e-7, 3, 2},
    };
    for (const auto &k : casos) {
        double x, y;
        mt_punto_elipse(k.angulo, 1, 2, k.rx, k.ry, k.kx, k.ky, k.giro, &x, &y);
        EXPECT_NEAR(x, k.x, 1e-12) << k.nombre;
        EXPECT_NEAR(y, k.y, 1e-12) << k.nombre;
    }

    // In a general direction the point lies on the ellipse and in that
    // direction from the centre, for both senses of turn.
    for (double giro : {0.6, -0.6}) {
        const double ang = 2.2;
        double x, y;
        mt_punto_elipse(ang, 1, 2, 3, 1.5, 1, 1, giro, &x, &y);
        const double dx = x - 1, dy = y - 2;
        EXPECT_NEAR(std::atan2(dy, dx), ang, 1e-12) << giro;
        const double u = dx * std::cos(giro) + dy * std::sin(giro), v = -dx * std::sin(giro) + dy * std::cos(giro);
        EXPECT_NEAR(u * u / 9 + v * v / 2.25, 1., 1e-12) << giro;
    }
}

}  // namespace
