// Offset corners, plane transformations, 3D vectors and local axes, and the
// roundings (the REDONDEAR switch is read once per process, so its tests run
// in a process of their own).  Expected reports are answered with Ignore and
// read back from the error log; any other report aborts the test program.
#include "velkmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// The nearest double to pi, so std::cos(PI / 2) is about 6e-17 and not 0. The bar test turns by PI
// / 2 and PI and still asks for axes that match exactly.
const double PI = 3.141592653589793;

class Ejes : public PruebaRegistro {};

// A plain aggregate: the tables fill it with braces, and the library writes its three fields
// through separate pointers.
struct V3 {
    double x, y, z;
};

// Worked out here and not by mt_producto_vectorial_3D, so espera_triedro does not lean on the
// library it checks. The order matters: x by y gives (0, 0, 1), y by x gives (0, 0, -1).
V3 cruz(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double punto3(V3 a, V3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// With tol 0 this becomes an equality test, in which -0.0 still matches 0.0. A NaN component fails
// whatever the tolerance is, and cual names the table row in the failure message.
void espera_v3(V3 v, V3 e, double tol, const char *cual)
{
    EXPECT_NEAR(v.x, e.x, tol) << cual;
    EXPECT_NEAR(v.y, e.y, tol) << cual;
    EXPECT_NEAR(v.z, e.z, tol) << cual;
}

// Unit, mutually perpendicular and right-handed (1 x 2 = 3).
void espera_triedro(V3 e1, V3 e2, V3 e3, const char *cual)
{
    // The product of a vector with itself is its squared length, so 1e-12 here lets the length
    // itself stray by about 5e-13.
    EXPECT_NEAR(punto3(e1, e1), 1., 1e-12) << cual;
    EXPECT_NEAR(punto3(e2, e2), 1., 1e-12) << cual;
    EXPECT_NEAR(punto3(e1, e2), 0., 1e-12) << cual;
    // One comparison settles axis 3: the cross product of two perpendicular unit vectors is itself
    // a unit vector, so a wrong length, direction or sign in e3 shows up here.
    espera_v3(cruz(e1, e2), e3, 1e-12, cual);
}

// --- offsets ---

TEST_F(Ejes, EsquinaDeSegmentosDesplazados)
{
    // P0 is the origin, (x1, y1) is P1 and (x2, y2) is P2. In the first row the path runs along +x
    // and then +y: one unit to its right lie the lines y = -1 and x = 1, which meet at (1, -1).
    // With sep2 = 2 the second line becomes x = 2.
    struct {
        const char *nombre;
        double x1, y1, x2, y2, sep1, sep2, xc, yc;
    } casos[] = {
        // The path P1 -> P0 -> P2 turns left at P0: the right-hand outline corner.
        {"giro a la izquierda", -10, 0, 0, 10, 1, 1, 1, -1},
        // Turning right, the right-hand outline is the inner one.
        {"giro a la derecha", -10, 0, 0, -10, 1, 1, -1, -1},
        {"anchos distintos", -10, 0, 0, 10, 1, 2, 2, -1},
    };
    for (const auto &k : casos) {
        double xc, yc, x1e, y1e, x2e, y2e;
        mt_esquina_segmentos(0, 0, k.x1, k.y1, k.sep1, k.x2, k.y2, k.sep2, &xc, &yc, NULL, NULL, &x1e, &y1e, &x2e,
                             &y2e);
        EXPECT_NEAR(xc, k.xc, 1e-12) << k.nombre;
        EXPECT_NEAR(yc, k.yc, 1e-12) << k.nombre;
        // The far ends are the segments' ends moved by the same offsets.
        EXPECT_NEAR(std::hypot(x1e - k.x1, y1e - k.y1), k.sep1, 1e-12) << k.nombre;
        // The distance alone does not tell on which side the end was moved; the side is settled by
        // the corner checked above.
        EXPECT_NEAR(std::hypot(x2e - k.x2, y2e - k.y2), k.sep2, 1e-12) << k.nombre;
    }

    // An oblique corner lies sep1 left of the first ray and sep2 right of the second.
    const double a1 = 0.4, a2 = 2.1;
    double xc, yc, xc2, yc2;
    // Each ray is given as a length, here 5, then its cosine and sine, then its offset. Both rays
    // leave (3, 4).
    mt_esquina_paralelas(3, 4, 5, std::cos(a1), std::sin(a1), 0.7, 5, std::cos(a2), std::sin(a2), 1.3, &xc, &yc,
                         &xc2, &yc2, NULL, NULL, NULL, NULL);
    // dy * cos - dx * sin is the signed distance from a ray, positive on its left. The first ray
    // runs from P0 back towards P1, against the path, so the right of the path is the left of this
    // ray and the sign is plus; the second ray runs with the path, so its sign is minus.
    EXPECT_NEAR((yc - 4) * std::cos(a1) - (xc - 3) * std::sin(a1), 0.7, 1e-12);
    EXPECT_NEAR((yc - 4) * std::cos(a2) - (xc - 3) * std::sin(a2), -1.3, 1e-12);
    // Lines that are not parallel meet in one point, so the second corner repeats the first to the
    // last bit.
    EXPECT_EQ(xc2, xc);
    EXPECT_EQ(yc2, yc);
}

TEST_F(Ejes, EsquinaDeRayosParalelos)
{
    double xc, yc, xc2, yc2;
    // A straight path: the rays leave P0 in opposite directions.
    mt_esquina_paralelas(5, 5, 3, -1, 0, 1, 3, 1, 0, 2, &xc, &yc, NULL, NULL, NULL, NULL, NULL, NULL);
    // The offset lines y = 4 and y = 3 never meet. When no second corner is asked for, the single
    // answer lies on the line of the second offset, 5 - 2 = 3.
    EXPECT_NEAR(xc, 5, 1e-15);
    EXPECT_NEAR(yc, 3, 1e-15);   // 2 to the left of (-1, 0)
    // Asking for the second corner changes what the first one means: it now lies on the line of
    // sep1, 5 - 1 = 4, and the line of sep2 moves to yc2.
    mt_esquina_paralelas(5, 5, 3, -1, 0, 1, 3, 1, 0, 2, &xc, &yc, &xc2, &yc2, NULL, NULL, NULL, NULL);
    EXPECT_NEAR(yc, 4, 1e-15);   // each line on its own
    EXPECT_NEAR(yc2, 3, 1e-15);

    // This must come before the call that reports, because a report nobody has announced ends the
    // program.
    ignora_informes(10);
    mt_esquina_paralelas(0, 0, 3, 1, 0, 1, 3, 1, 0, -1, &xc, &yc, NULL, NULL, NULL, NULL, NULL, NULL);
    // Reports are looked up by the text of the failed condition, so rewording that condition in
    // the library breaks this test. Here the offsets 1 and -1 give a product of -1.
    EXPECT_EQ(informes("sep1 * sep2 >= 0."), 1);
}

TEST_F(Ejes, RectanguloDeUnSegmento)
{
    double x[4], y[4];
    mt_rectangulo_segmento(0, 0, 10, 0, 1, 2, &x[0], &y[0], &x[1], &y[1], &x[2], &y[2], &x[3], &y[3]);
    // The corners start beside the segment's end on the right, at offset 1, go back to its start,
    // cross to the left side at offset 2 and return to the end: a clockwise round for this
    // segment.
    const double ex[4] = {10, 0, 0, 10}, ey[4] = {-1, -1, 2, 2};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(x[i], ex[i]) << i;
        EXPECT_EQ(y[i], ey[i]) << i;
    }
    ignora_informes(10);
    // One missing output out of eight is enough for the report.
    mt_rectangulo_segmento(0, 0, 10, 0, 1, 2, &x[0], &y[0], &x[1], &y[1], &x[2], &y[2], &x[3], NULL);
    EXPECT_EQ(informes("x1e && y1e && x2e && y2e && x3e && y3e && x4e && y4e"), 1);
}

// --- plane transformations ---

TEST_F(Ejes, TransformacionesDelPlano)
{
    const double c = std::cos(0.9), s = std::sin(0.9);
    double x = 2, y = 1;
    // The quarter turn takes (2, 1) to (-1, 2), and adding (10, 20) gives (9, 22). Moving first
    // would give (-21, 12).
    mt_gira_traslada(&x, &y, 10, 20, 0, 1);   // a quarter turn, then the move
    EXPECT_EQ(x, 9.);
    EXPECT_EQ(y, 22.);

    const double puntos[][2] = {{0, 0}, {3, -4}, {-7.5, 2.25}, {1e3, 1e3}};
    for (const auto &p : puntos) {
        double u = p[0], v = p[1], gx, gy;
        // This call overwrites u and v in place, while the way back takes them by value and writes
        // to separate outputs. The round trip shows just that the two are inverse; the sense of
        // the axes is pinned by the quarter turn after the loop.
        mt_global_a_local(&u, &v, 1.5, -2, c, s);
        mt_local_a_global(1.5, -2, c, s, u, v, &gx, &gy);
        EXPECT_NEAR(gx, p[0], 1e-12);
        EXPECT_NEAR(gy, p[1], 1e-12);
        // Turning about a centre and back is the identity.
        double rx = p[0], ry = p[1];
        mt_gira_punto_centro(&rx, &ry, 4, 5, c, s);
        // A turn keeps the distance to its centre. This catches a wrong centre or a scaling that
        // the turn back, with the sine negated, could cancel out.
        EXPECT_NEAR(std::hypot(rx - 4, ry - 5), std::hypot(p[0] - 4, p[1] - 5), 1e-12);
        mt_gira_punto_centro(&rx, &ry, 4, 5, c, -s);
        EXPECT_NEAR(rx, p[0], 1e-12);
        EXPECT_NEAR(ry, p[1], 1e-12);
    }
    double u = 5, v = 1;
    // From the origin (1, 1) the point lies at (4, 0). With the first axis along +y the second one
    // points along -x, hence 0 and -4.
    mt_global_a_local(&u, &v, 1, 1, 0, 1);   // first axis along +y
    EXPECT_EQ(u, 0.);
    EXPECT_EQ(v, -4.);

    // In binary 0.1 + 0.2 is not 0.3, so a result tidied to the centre's 0.3 would fail the exact
    // comparison.
    x = 0.1 + 0.2;   // the identity turn leaves the bits alone
    y = 0.7;
    mt_gira_punto_centro(&x, &y, 0.3, 0.3, 1.0, 0.0);
    EXPECT_EQ(x, 0.1 + 0.2);
    EXPECT_EQ(y, 0.7);

    x = 2;
    y = 1;
    // The division acts on the turned point and not on the move: (-1, 2) / 2 + (10, 20) = (9.5,
    // 21).
    mt_gira_traslada_escala(&x, &y, 10, 20, 0, 1, 2);
    EXPECT_EQ(x, 9.5);
    EXPECT_EQ(y, 21.);
    ignora_informes(10);
    // After the ignored report the call still returns, and the coordinates must not have become
    // infinite or NaN through the zero divisor.
    mt_gira_traslada_escala(&x, &y, 10, 20, 1, 0, 0.0);
    EXPECT_EQ(informes("divEscala != 0.0"), 1);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

// --- 3D vectors ---

TEST_F(Ejes, Vectores3D)
{
    V3 c;
    mt_producto_vectorial_3D(1, 0, 0, 0, 1, 0, &c.x, &c.y, &c.z);
    espera_v3(c, {0, 0, 1}, 0, "i x j");
    mt_producto_vectorial_3D(2, 3, 4, 5, 6, 7, &c.x, &c.y, &c.z);
    espera_v3(c, {-3, 6, -3}, 0, "general");
    // The normal is not brought to unit length: (2, 0, 0) x (2, 3, 0) = (0, 0, 6), twice the
    // triangle's area of 3.
    mt_normal_3ptos_3D(0, 0, 0, 2, 0, 0, 2, 3, 0, &c.x, &c.y, &c.z);
    espera_v3(c, {0, 0, 6}, 0, "normal");
    EXPECT_EQ(mt_producto_escalar_3D(1, 2, 3, 4, -5, 6), 12.);
    EXPECT_EQ(mt_modulo_vector_3D(2, 3, 6), 7.);
    EXPECT_EQ(mt_distancia_3D(1, 1, 1, 3, 4, 7), 7.);

    V3 v = {0, 3, -4};
    mt_normaliza_vector_3D(&v.x, &v.y, &v.z);
    espera_v3(v, {0, 0.6, -0.8}, 1e-15, "normaliza");
    v = {0, 0, -2};
    mt_vector_unitario_3D(&v.x, &v.y, &v.z);
    espera_v3(v, {0, 0, -1}, 0, "unitario");

    ignora_informes(10);
    // The two functions guard against a null vector with different conditions, so each report is
    // counted under its own text. The second call also relies on the first having left v at zero.
    v = {0, 0, 0};
    mt_normaliza_vector_3D(&v.x, &v.y, &v.z);
    mt_vector_unitario_3D(&v.x, &v.y, &v.z);
    EXPECT_EQ(informes("modulo > .0000000000000001"), 1);
    EXPECT_EQ(informes("modulo != 0."), 1);
    espera_v3(v, {0, 0, 0}, 0, "nulo");
}

// --- local axes ---

TEST_F(Ejes, EjesLocalesDeUnaDireccion)
{
    const double r = std::sqrt(0.5);
    struct {
        const char *nombre;
        V3 u;
        // With 1, axis 1 is the direction flattened to the horizontal and made unit again: (0.48,
        // 0.64, 0.6) has a horizontal length of 0.8 and gives (0.6, 0.8, 0). With 0, axis 1 is the
        // direction itself.
        int16_t flag;
        // In these rows axis 2 is horizontal, the cross product of +z and axis 1: for (0, -1, 0)
        // that is (1, 0, 0). A vertical direction makes that product zero, and axis 2 is then +x
        // whether the direction points up or down.
        V3 e1, e2, e3;
    } casos[] = {
        {"vertical", {0, 0, 1}, 0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"vertical hacia abajo", {0, 0, -1}, 0, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
        {"según x", {1, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"según -y", {0, -1, 0}, 0, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"inclinada", {r, 0, r}, 0, {r, 0, r}, {0, 1, 0}, {-r, 0, r}},
        {"horizontal de una inclinada", {0.6, 0, 0.8}, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"horizontal de una diagonal", {0.48, 0.64, 0.6}, 1, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}},
    };
    for (const auto &k : casos) {
        V3 e1, e2, e3;
        mt_ejes_locales_vector_3D(k.u.x, k.u.y, k.u.z, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y,
                                  &e3.z, k.flag);
        espera_v3(e1, k.e1, 1e-12, k.nombre);
        espera_v3(e2, k.e2, 1e-12, k.nombre);
        espera_v3(e3, k.e3, 1e-12, k.nombre);
        espera_triedro(e1, e2, e3, k.nombre);
    }
    ignora_informes(10);
    V3 e1, e2, e3;
    // The direction must already be a unit vector, and a length of 2 is reported. The check below
    // asks for at least one report, so it does not depend on how often the condition is tested.
    mt_ejes_locales_vector_3D(2, 0, 0, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y, &e3.z, 0);
    EXPECT_GE(informes("SON_IGUALES(modulo, 1.)"), 1);
}

TEST_F(Ejes, EjesLocalesDeUnaBarra)
{
    struct {
        const char *nombre;
        V3 p1, p2;
        // Radians, turning axes 2 and 3 about axis 1. A quarter turn of the beam along x takes
        // axis 2 from +y to +z and axis 3 from +z to -y.
        double angulo;
        V3 e1, e2, e3;
    } casos[] = {
        {"pilar", {1, 2, 0}, {1, 2, 3}, 0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"viga según x", {1, 1, 1}, {4, 1, 1}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"viga girada un cuarto", {1, 1, 1}, {4, 1, 1}, PI / 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"viga girada media vuelta", {1, 1, 1}, {4, 1, 1}, PI, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    for (const auto &k : casos) {
        V3 e1, e2, e3;
        mt_ejes_locales_barra_3D(k.p1.x, k.p1.y, k.p1.z, k.p2.x, k.p2.y, k.p2.z, k.angulo, &e1.x, &e1.y, &e1.z, &e2.x,
                                 &e2.y, &e2.z, &e3.x, &e3.y, &e3.z);
        // Quarter turns are exact.
        espera_v3(e1, k.e1, 0, k.nombre);
        espera_v3(e2, k.e2, 0, k.nombre);
        espera_v3(e3, k.e3, 0, k.nombre);
    }
    V3 e1, e2, e3;
    // The length of (1, 2, 2) is 3, which gives the thirds below. The turn of 0.7 must leave axis
    // 1 alone, and the other two axes are checked just as a triad.
    mt_ejes_locales_barra_3D(0, 0, 0, 1, 2, 2, 0.7, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y, &e3.z);
    espera_v3(e1, {1. / 3, 2. / 3, 2. / 3}, 1e-15, "oblicua");
    espera_triedro(e1, e2, e3, "oblicua");

    ignora_informes(10);
    // Both ends coincide, so there is no direction to follow. The call reports it once and must
    // still hand back a usable set of axes.
    mt_ejes_locales_barra_3D(1, 1, 1, 1, 1, 1, 0, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y, &e3.z);
    EXPECT_EQ(informes("ES_MAYOR_CERO(modulo)"), 1);
    espera_triedro(e1, e2, e3, "nula");
}

TEST_F(Ejes, EjesDeTresPuntosYGiroDeEjes)
{
    V3 e1, e2, e3;
    // Axis 1 goes from the first point to the second; the third sets the plane and the side of
    // axis 2. It need not be square to axis 1: (1, 1, 0) stands at 45 degrees and axis 2 still
    // comes out as (0, 1, 0).
    mt_ejes_locales_3ptos_3D(0, 0, 0, 2, 0, 0, 1, 1, 0, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y,
                             &e3.z);
    espera_v3(e1, {1, 0, 0}, 1e-15, "1");
    espera_v3(e2, {0, 1, 0}, 1e-15, "2");
    espera_v3(e3, {0, 0, 1}, 1e-15, "3");
    mt_ejes_locales_3ptos_3D(1, 0, 0, 1, 3, 4, 1, 5, -1, &e1.x, &e1.y, &e1.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y,
                             &e3.z);
    espera_v3(e1, {0, 0.6, 0.8}, 1e-15, "plano x = 1");
    espera_triedro(e1, e2, e3, "plano x = 1");

    V3 a = {1, 0, 0}, b = {0, 1, 0};
    // The sine comes before the cosine, and both vectors are turned in place. The exact checks
    // below matter to the next turn as well, which starts from these same vectors.
    mt_gira_ejes_3D(0.00001, std::sqrt(1 - 1e-10), &a.x, &a.y, &a.z, &b.x, &b.y, &b.z);   // snapped to no turn
    espera_v3(a, {1, 0, 0}, 0, "A");
    espera_v3(b, {0, 1, 0}, 0, "B");
    mt_gira_ejes_3D(std::sin(0.5), std::cos(0.5), &a.x, &a.y, &a.z, &b.x, &b.y, &b.z);
    espera_v3(a, {std::cos(0.5), std::sin(0.5), 0}, 1e-15, "A girado");
    espera_v3(b, {-std::sin(0.5), std::cos(0.5), 0}, 1e-15, "B girado");

    ignora_informes(10);
    // The squares of 1 and 1 add up to 2, so they cannot be the sine and cosine of one angle.
    mt_gira_ejes_3D(1, 1, &a.x, &a.y, &a.z, &b.x, &b.y, &b.z);
    EXPECT_EQ(informes("SON_IGUALES(daux, 1.)"), 1);
}

TEST_F(Ejes, EjesPrincipales)
{
    const double r = std::sqrt(0.5);
    struct {
        const char *nombre;
        // The axes come out as unit vectors even when v is not one, as in (1, 0, 1). For a
        // vertical v axis 2 is +y, whereas mt_ejes_locales_vector_3D gives +x, so the two
        // conventions cannot be swapped.
        V3 v, e2, e3;
    } casos[] = {
        {"vertical", {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {"horizontal", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"subiendo", {1, 0, 1}, {0, 1, 0}, {-r, 0, r}},
        {"bajando", {1, 0, -1}, {0, 1, 0}, {r, 0, r}},
    };
    for (const auto &k : casos) {
        V3 e2, e3;
        mt_ejes_principales_3D(k.v.x, k.v.y, k.v.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y, &e3.z);
        espera_v3(e2, k.e2, 1e-15, k.nombre);
        espera_v3(e3, k.e3, 1e-15, k.nombre);
    }
    const V3 v = {0.3, -0.4, -1.2};   // axis 3 points up and is perpendicular to v
    V3 e2, e3;
    mt_ejes_principales_3D(v.x, v.y, v.z, &e2.x, &e2.y, &e2.z, &e3.x, &e3.y, &e3.z);
    EXPECT_GT(e3.z, 0.);
    EXPECT_NEAR(punto3(e3, v), 0., 1e-15);
    EXPECT_NEAR(punto3(e2, v), 0., 1e-15);
    EXPECT_NEAR(e2.z, 0., 1e-15);
}

// --- rounding ---

TEST_F(Ejes, Centimetros)
{
    EXPECT_EQ(mt_centimetros(199.999), 20000.);
    EXPECT_EQ(mt_centimetros(0.), 0.);
    // Halves round up: 0.4999 cm becomes 0 and, on the next line, 0.5 cm becomes 1.
    EXPECT_EQ(mt_centimetros(0.004999), 0.);
    EXPECT_EQ(mt_centimetros(0.005), 1.);
    EXPECT_EQ(mt_centimetros(1.234), 123.);
    ignora_informes(10);
    // The upper limit is excluded: 199.999 is accepted above although it rounds to 20000, while
    // 200 itself is reported.
    mt_centimetros(200.);
    EXPECT_EQ(informes("dist_en_m >= 0.0 && dist_en_m < 200.0"), 1);
}

TEST_F(Ejes, RepartoDeCentimetros)
{
    struct {
        // Each rounding error is carried to the next distance. For 33.3, 33.3, 33.4: 33 leaves
        // 0.3, then 33.6 gives 34 and leaves -0.4, then 33.0 gives 33. Rounding each one alone
        // would give 33, 33, 33 and lose a centimetre.
        std::vector<double> d, cm;
    } casos[] = {
        {{0.333, 0.333, 0.334}, {33, 34, 33}},
        {{0.005, 0.005}, {1, 0}},
        {{0.125, 0.125, 0.125, 0.125}, {13, 12, 13, 12}},
        {{2.5}, {250}},
    };
    for (auto &k : casos) {
        // The function overwrites metres with centimetres in the same array, so the sum in metres
        // is taken before the call.
        std::vector<double> d = k.d;
        double suma = 0, suma_cm = 0;
        for (double v : d) suma += v;
        mt_reparte_centimetros((uint16_t)d.size(), d.data());
        EXPECT_EQ(d, k.cm);
        for (double v : d) suma_cm += v;
        EXPECT_LE(std::fabs(suma_cm - suma * 100), 0.5);
    }
    // A count of zero goes with a null pointer and raises nothing. The mixed pairs further down,
    // zero with an array and three with NULL, are both reported.
    mt_reparte_centimetros(0, NULL);

    ignora_informes(10);
    double d[2] = {0.5, -0.1};
    mt_reparte_centimetros(2, d);
    EXPECT_EQ(informes("ES_MAYOR_IGUAL_CERO(distancias[i])"), 1);
    mt_reparte_centimetros(0, d);
    EXPECT_EQ(informes("distancias == NULL"), 1);
    mt_reparte_centimetros(3, NULL);
    EXPECT_EQ(informes("distancias"), 1);
}

// The switch is read on the first call of the process: each case runs in a
// process of its own, started afresh.
class Redondeo : public ::testing::Test {
protected:
    // In this style the child process runs the test program again from its start. A plain fork
    // would inherit a switch that some earlier call in the parent had already read.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    UnidadPrueba unidad;
};

// Returns 0 for an exact match, so several results can be joined with |= and passed to std::exit.
// The parent sees the child's exit code, not any assertion that fails inside it.
int redondea_y_compara(double valor, double esperado)
{
    mt_redondea_mantisa(&valor);
    return valor == esperado ? 0 : 1;
}

TEST_F(Redondeo, SinLaVariableNoCambiaNada)
{
    EXPECT_EXIT(
        {
            unidad.quita("REDONDEAR");
            int r = redondea_y_compara(1. / 3, 1. / 3);
            unidad.pon("REDONDEAR", "1");   // too late: already decided
            r |= redondea_y_compara(0.1 + 0.2, 0.1 + 0.2);
            std::exit(r);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Redondeo, ConLaVariableRedondeaLaMantisaA12Decimales)
{
    // 0.1 + 0.2 is 0.6000000000000001 x 2^-1 and loses its tail. In -1000.0000000001 the excess is
    // 1e-10 / 1024, about 1e-13 of the mantissa and below half of the twelfth decimal, so it goes
    // too.
    EXPECT_EXIT(
        {
            unidad.pon("REDONDEAR", "");   // any value, even empty
            // 1/3 = 0.666...67 x 2^-1: the mantissa becomes 0.666666666667.
            int r = redondea_y_compara(1. / 3, std::ldexp(0.666666666667, -1));
            unidad.quita("REDONDEAR");        // the decision stays
            r |= redondea_y_compara(0.1 + 0.2, std::ldexp(0.6, -1));
            r |= redondea_y_compara(-1000.0000000001, -1000.);
            r |= redondea_y_compara(0., 0.);
            std::exit(r);
        },
        ::testing::ExitedWithCode(0), "");
}

// Reflection across a line through a point: across y = x, and across a
// horizontal line away from the origin.
TEST_F(Ejes, PuntoSimetrico)
{
    const double r = std::sqrt(0.5);
    double xs = 0, ys = 0;
    mt_punto_simetrico(2., 0., 0., 0., r, r, &xs, &ys);
    EXPECT_NEAR(xs, 0., 1e-12);
    EXPECT_NEAR(ys, 2., 1e-12);
    // The last two inputs are the line's direction as cosine and sine. Height 5 lies 3 above the
    // line y = 2, so its image lies 3 below, at -1.
    mt_punto_simetrico(3., 5., 1., 2., 1., 0., &xs, &ys);
    EXPECT_NEAR(xs, 3., 1e-12);
    EXPECT_NEAR(ys, -1., 1e-12);
}

TEST_F(Ejes, ProyeccionDeUnPuntoSobreUnaRecta3D)
{
    struct caso_t {
        double a[3], b[3], p[3];
        // t is the position along a to b, 0 at a and 1 at b, and is not held to that range. In the
        // first row t = 2 / 4 = 0.5, the foot is (1, 0, 0) and d is the length of (3, 4), which is
        // 5.
        double t, d, xr, yr, zr;
    };
    const caso_t casos[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 3, 4}, 0.5, 5, 1, 0, 0},      // beside the middle
        {{1, 1, 1}, {1, 1, 3}, {1, 1, 0}, -0.5, 0, 1, 1, 0},     // on the line, before a
        {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 1, std::sqrt(2.0), 1, 1, 0},
        {{1, 2, 3}, {1, 2, 3}, {1, 2, 5}, 0, 2, 1, 2, 3},         // no line: a
    };
    for (const caso_t &c : casos) {
        // No row expects -9, so an output that the call fails to write is noticed.
        double t = -9, d = -9, x = -9, y = -9, z = -9;
        mt_proyecta_pto_recta_3D(c.a, c.b, c.p, &t, &d, &x, &y, &z);
        EXPECT_NEAR(t, c.t, 1e-12);
        EXPECT_NEAR(d, c.d, 1e-12);
        EXPECT_NEAR(x, c.xr, 1e-12);
        EXPECT_NEAR(y, c.yr, 1e-12);
        EXPECT_NEAR(z, c.zr, 1e-12);
    }
    mt_proyecta_pto_recta_3D(casos[0].a, casos[0].b, casos[0].p, NULL, NULL, NULL, NULL, NULL);   // outputs optional
}

}  // namespace
