// Points: equality, angles, points on segments and lines (both methods and
// their comparison), intersections with end snapping, sides, turns,
// justification, boxes, a segment against a rectangle and the binary form.
// Warnings are headless boxes read back from the box record; expected failed
// checks are answered with Ignore and read from the error log; any other
// report aborts the test program.
#include "punto.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkio.h"

namespace {

const double PI = 3.141592653589793;

// Deleter that lets unique_ptr hand each point back to p_libera. The point functions return raw
// pointers, so a test that keeps a result wraps it in P to have it released even when an ASSERT
// leaves the test early.
struct Libera {
    void operator()(punto_t *p) const { p_libera(p); }
};
using P = std::unique_ptr<punto_t, Libera>;

// A temporary such as pt(1, 2).get() lives until the end of the full expression, so it can be
// passed straight into a call. Keeping the raw pointer past that statement would leave it
// dangling.
P pt(double x, double y)
{
    return P(p_crea(x, y));
}

// Fixture that starts from the default containment method. The two settings removed here change
// how p_contenido and p_contenido_recta work, so a value left set would alter the answers of
// unrelated tests.
class Puntos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        unidad.quita("PCONTENIDO");
        unidad.quita("COMP_PCONTENIDO");
    }
    void TearDown() override
    {
        // Removed again here because a failed ASSERT can leave a test before its own clean-up. The
        // base TearDown comes last, mirroring the order in SetUp.
        unidad.quita("PCONTENIDO");
        unidad.quita("COMP_PCONTENIDO");
        PruebaRegistro::TearDown();
    }
};

// --- creation and tolerance ---

TEST_F(Puntos, CreacionYAcceso)
{
    P p = pt(1.5, -2);
    EXPECT_EQ(p_x(p.get()), 1.5);
    EXPECT_EQ(p_y(p.get()), -2.);
    p_asigna(DBL_MAX, -DBL_MAX, p.get());   // the markers pass
    EXPECT_EQ(p->x, DBL_MAX);
    P q(p_copia(p.get()));
    EXPECT_EQ(q->y, -DBL_MAX);
    p_asigna_x(3, q.get());
    p_asigna_y(4, q.get());
    p_asigna_punto(p.get(), q.get());
    EXPECT_EQ(p->x, 3.);
    EXPECT_EQ(p->y, 4.);
    p_asigna(1.23456, -7.65432, p.get());
    // The second argument is the number of decimals: 1.23456 becomes 1.23 and -7.65432 becomes
    // -7.65. The comparison allows a few units in the last place, since neither value is exact in
    // binary.
    p_redondea(p.get(), 2);
    EXPECT_DOUBLE_EQ(p->x, 1.23);
    EXPECT_DOUBLE_EQ(p->y, -7.65);

    // Has to come before the call that fails its check. The number is an allowance of reports to
    // ignore; the exact count is checked afterwards through informes.
    ignora_informes(10);
    P r = pt(std::numeric_limits<double>::infinity(), 0);
    // Reports are found by the literal text of the failed check, so rewording that condition in
    // the point code means changing this string too.
    EXPECT_EQ(informes("x <= MAXDOUB && x >= MINDOUB && y <= MAXDOUB && y >= MINDOUB"), 1);
    // NaN compares false with both bounds, so a range check written as "inside the limits" catches
    // it, whereas one written as "outside the limits" would let it through.
    p_asigna_y(NAN, p.get());
    EXPECT_EQ(informes("i <= MAXDOUB && i >= MINDOUB"), 1);
}

TEST_F(Puntos, ToleranciaEIgualdad)
{
    EXPECT_EQ(p_EPS, 0.00005);
    P o = pt(0, 0);
    struct {
        double x, y;
        BOOL igual;
    } casos[] = {{0.00005, 0, 0}, {0.00004, 0.00004, 1}, {0, -0.00004, 1}, {0, -0.00006, 0}, {0, 0, 1}};
    // The limit is strict and applies to each coordinate separately. A difference of exactly
    // 0.00005 is already unequal, while (0.00004, 0.00004) is equal although it lies about
    // 0.000057 away from the origin.
    for (const auto &k : casos) EXPECT_EQ(p_igual(o.get(), pt(k.x, k.y).get()), k.igual) << k.x << "," << k.y;

    // The tolerance is global to the program and the call returns the previous value. That value
    // must be put back, as done below, or later tests would run with 1e-8.
    const double antes = p_cambia_EPS(1e-8);
    EXPECT_EQ(antes, 0.00005);
    EXPECT_EQ(p_EPS, 1e-8);
    EXPECT_FALSE(p_igual(o.get(), pt(0.00004, 0).get()));
    EXPECT_EQ(p_cambia_EPS(antes), 1e-8);
    EXPECT_EQ(p_EPS, 0.00005);
}

TEST_F(Puntos, AritmeticaYDistancias)
{
    P p = pt(1, 2), q = pt(4, 6);
    // Argument order matters in two of these: p_resta takes the second point from the first, so y
    // is 6 - 2 = 4, and p_divide takes the divisor before the point, so x is 4 / 2 = 2.
    P s(p_suma(p.get(), q.get())), r(p_resta(q.get(), p.get())), d(p_divide(2, q.get()));
    EXPECT_EQ(s->x, 5.);
    EXPECT_EQ(r->y, 4.);
    EXPECT_EQ(d->x, 2.);
    EXPECT_EQ(p_producto_escalar(p.get(), q.get()), 16.);
    // The differences are 3 and 4, so the distance is 5 and p_dist2 gives its square, 25.
    // p_modulo2 is the plain distance, not the square, despite the 2 in its name.
    EXPECT_EQ(p_modulo2(p.get(), q.get()), 5.);
    EXPECT_EQ(p_dist2(p.get(), q.get()), 25.);
    EXPECT_EQ(p_modulo2(p.get(), pt(1, -1).get()), 3.);   // exact on an axis
    // p_interpola accepts factors beyond 1 and extrapolates: y is 2 + 2 * (6 - 2) = 10.
    // p_intermedio, tested below, reports a factor outside 0 to 1.
    P m(p_medio(p.get(), q.get())), e(p_interpola(p.get(), q.get(), 2));
    EXPECT_EQ(m->x, 2.5);
    EXPECT_EQ(e->y, 10.);

    ignora_informes(10);
    P i(p_intermedio(p.get(), q.get(), 1.5));
    EXPECT_EQ(informes("por >= 0. && por <= 1."), 1);
    // A zero divisor is reported, and once the report is ignored the result is an undivided copy
    // of q. Callers still get a point that they must free.
    P z(p_divide(0, q.get()));   // no infinite point
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->x, 4.);
    EXPECT_EQ(z->y, 6.);
    EXPECT_EQ(informes("d != 0."), 1);
}

// --- angles ---

TEST_F(Puntos, Angulos)
{
    P o = pt(0, 0);
    struct {
        double x, y, ang, recta;
    } casos[] = {
        {1, 0, 0, 0},
        {0, 1, PI / 2, PI / 2},
        {-1, 0, PI, 0},
        {0, -1, 1.5 * PI, PI / 2},
        {1, -1e-10, 0, 0},           // below 1e-8 in absolute value: cut to 0
        {1, -1e-7, 2 * PI - 1e-7, PI - 1e-7},
        {0, 0, 0, 0},                // the same point
    };
    // p_angulo gives a direction from 0 up to, but not including, 2 PI; p_angulo_recta gives the
    // angle of the undirected line, from 0 up to PI. So (-1, 0) is PI as a direction but 0 as a
    // line, and (0, -1) is 1.5 PI against PI / 2.
    for (const auto &k : casos) {
        P q = pt(k.x, k.y);
        EXPECT_NEAR(p_angulo(o.get(), q.get()), k.ang, 1e-15) << k.x << "," << k.y;
        EXPECT_NEAR(p_angulo_recta(o.get(), q.get()), k.recta, 1e-15) << k.x << "," << k.y;
    }
    // Just below the negative x axis atan2 would return nearly -PI. The result must come out next
    // to PI, with no jump, and the looser bound leaves room for the real offset of 1e-12.
    EXPECT_NEAR(p_angulo(o.get(), pt(-1, -1e-12).get()), PI, 1e-11);
    EXPECT_EQ(p_angulo(o.get(), pt(1e-30, 0).get()), 0.);

    struct {
        double a, n;
    } norm[] = {{-0.5, 2 * PI - 0.5}, {7 * PI, PI}, {-7 * PI, PI}, {2 * PI, 0}, {1, 1}};
    // Whole turns are removed: 7 PI loses three turns and -7 PI gains four, both ending at PI. An
    // angle of exactly 2 PI becomes 0, so the upper end of the range is excluded.
    for (const auto &k : norm) EXPECT_NEAR(p_normaliza_angulo(k.a), k.n, 1e-14) << k.a;
    // Near 1e300 neighbouring doubles are much further apart than 2 PI, so subtracting one turn at
    // a time would leave the value unchanged and loop for ever.
    const double enorme = p_normaliza_angulo(1e300);   // ends, and lands in range
    EXPECT_GE(enorme, 0.);
    EXPECT_LT(enorme, 2 * PI);

    struct {
        double a, b, c;
        BOOL dentro;
    } sector[] = {
        {0, 1, 2, 1}, {0, 2, 2, 1}, {0, 0, 2, 0}, {0, 3, 2, 0},
        {5, 6, 1, 1}, {5, 0.5, 1, 1}, {5, 2, 1, 0}, {-1, 0, 1, 1},
    };
    // Asks whether b lies in the sector running counter-clockwise from a to c. The start is
    // excluded and the end included: (0, 0, 2) fails and (0, 2, 2) passes. From 5 to 1 the sector
    // passes through 2 PI, so 0.5 is inside and 2 is outside; a start of -1 works as 2 PI - 1.
    for (const auto &k : sector) EXPECT_EQ(p_angulo_en_sector(k.a, k.b, k.c), k.dentro) << k.a << " " << k.b << " " << k.c;
}

// --- points on segments and lines ---

struct CasoContenido {
    // The point tested, followed by the expected answers of both methods for the segment and for
    // the whole line through it. The two differ where a point is off the line by less than the
    // tolerance but the scaled measure exceeds it.
    double x, y;
    BOOL segmento, recta;           // distance method
    BOOL segmento_alt, recta_alt;   // scaled cross product (PCONTENIDO)
};

// The segment (0, 0)-(10, 0), with points near and far.  The alternative
// measures the distance times the direction's length (10 here).
const CasoContenido CASOS_CONTENIDO[] = {
    {5, 0.00004, 1, 1, 0, 0},     // off the middle within the tolerance
    {5, 0.000004, 1, 1, 1, 1},
    {5, 0.0001, 0, 0, 0, 0},
    {0, 0, 1, 1, 1, 1},           // an end
    {10.00004, 0, 1, 1, 1, 1},    // the end within the tolerance
    {10.001, 0, 0, 1, 0, 1},      // on the extension
    {-3, 0, 0, 1, 0, 1},
    {-3, 0.01, 0, 0, 0, 0},
};

TEST_F(Puntos, ContenidoEnSegmentoYRecta)
{
    P s1 = pt(0, 0), s2 = pt(10, 0);
    for (const bool alternativo : {false, true}) {
        // Set on the second pass only, and left set until the removal after the loops. The default
        // method therefore has to be tried first.
        if (alternativo) unidad.pon("PCONTENIDO", "");
        for (const auto &k : CASOS_CONTENIDO) {
            P p = pt(k.x, k.y);
            // With (5, 0.00004) the distance is below 0.00005, so the default accepts it, but the
            // alternative measures 0.00004 * 10 = 0.0004 and rejects it. With 0.000004 the scaled
            // value is 0.00004 and both accept.
            EXPECT_EQ(p_contenido(p.get(), s1.get(), s2.get()), alternativo ? k.segmento_alt : k.segmento)
                << alternativo << " " << k.x << "," << k.y;
            EXPECT_EQ(p_contenido_recta(p.get(), s1.get(), s2.get()), alternativo ? k.recta_alt : k.recta)
                << alternativo << " " << k.x << "," << k.y;
        }
    }
    unidad.quita("PCONTENIDO");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // An oblique segment, and the half-line beyond s1.
    P a = pt(1, 1), b = pt(4, 5);
    // The direction from a to b is (3, 4), of length 5. (2.5, 3) is the midpoint, (7, 9) lies one
    // full length past b, and (-2, -3) lies one full length behind a.
    EXPECT_TRUE(p_contenido(pt(2.5, 3).get(), a.get(), b.get()));
    EXPECT_FALSE(p_contenido(pt(7, 9).get(), a.get(), b.get()));
    EXPECT_TRUE(p_contenido_semirrecta(pt(7, 9).get(), a.get(), b.get()));
    EXPECT_FALSE(p_contenido_semirrecta(pt(-2, -3).get(), a.get(), b.get()));
    EXPECT_FALSE(p_contenido_semirrecta(pt(1, 1).get(), a.get(), b.get()));   // s1 itself is not beyond it
    // Ahead of o towards e: from a position of 1e-8 on.
    EXPECT_TRUE(p_en_semirrecta(pt(7, 9).get(), a.get(), b.get()));
    // The offset (3e-7, 4e-7) is 5e-7 long, or 1e-7 of the segment, which is above the bound. The
    // next point, a hundred times closer, falls below it and is rejected although it is still
    // ahead of the start.
    EXPECT_TRUE(p_en_semirrecta(pt(1 + 3e-7, 1 + 4e-7).get(), a.get(), b.get()));
    EXPECT_FALSE(p_en_semirrecta(pt(1 + 3e-9, 1 + 4e-9).get(), a.get(), b.get()));
    EXPECT_FALSE(p_en_semirrecta(pt(-2, -3).get(), a.get(), b.get()));
    EXPECT_FALSE(p_en_semirrecta(pt(2.5, 2).get(), a.get(), b.get()));   // off the line
}

TEST_F(Puntos, ContenidoEnSegmentoNuloAvisa)
{
    P s = pt(2, 3), otro = pt(5, 5);
    // With both ends equal there is no direction to measure against. A point on s1 is accepted
    // before that matters; another point gets a negative answer and a warning box naming the
    // segment's end, not the point tested.
    EXPECT_TRUE(p_contenido(pt(2, 3).get(), s.get(), s.get()));   // p on s1: no message
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_FALSE(p_contenido(otro.get(), s.get(), s.get()));
    EXPECT_EQ(prueba_cajas(), "ERROR: p_contenido [2.000,3.000]\n");

    // The box record accumulates, so it is cleared before the next exact comparison of its text.
    plat_caja_reinicia();
    EXPECT_FALSE(p_contenido_recta(otro.get(), s.get(), s.get()));
    // Unlike p_contenido, the line version warns even when the point coincides with s1, which is
    // why two identical boxes are expected. The answer itself is still true.
    EXPECT_TRUE(p_contenido_recta(pt(2, 3).get(), s.get(), s.get()));
    EXPECT_EQ(prueba_cajas(), "ERROR: p_contenido_r [2.000,3.000]\nERROR: p_contenido_r [2.000,3.000]\n");
}

TEST_F(Puntos, ComparacionDeMetodosAvisaCuandoDifieren)
{
    // This setting compares the two methods on each call made here: the caller gets the answer by
    // distance, and a box appears only when the other method disagrees. PCONTENIDO stays unset,
    // since it would select the alternative instead.
    unidad.pon("COMP_PCONTENIDO", "1");
    // A short segment: the alternative scales its direction by ten, so a
    // point 0.00002 off it is 0.0001 away in its measure.
    P s1 = pt(0, 0), s2 = pt(0.5, 0), p = pt(0.25, 0.00002);
    EXPECT_TRUE(p_contenido(p.get(), s1.get(), s2.get()));   // the default answer stands
    EXPECT_EQ(prueba_cajas(),
              "AVISO: p_contenido distinto [0.250000,0.000020] [0.000000,0.000000]-[0.500000,0.000000]\n");
    plat_caja_reinicia();
    EXPECT_TRUE(p_contenido_recta(p.get(), s1.get(), s2.get()));
    EXPECT_EQ(prueba_cajas(),
              "AVISO: p_contenido_recta distinto [0.250000,0.000020] [0.000000,0.000000]-[0.500000,0.000000]\n");

    plat_caja_reinicia();   // agreeing methods say nothing
    EXPECT_TRUE(p_contenido(pt(0.25, 0).get(), s1.get(), s2.get()));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// --- projections and feet ---

TEST_F(Puntos, PiesDePerpendiculares)
{
    P q = pt(0, 0), r = pt(10, 0);
    struct {
        double x, y;
        double t;
        BOOL corta, pie_en_segmento;
    } casos[] = {
        {5, 3, 0.5, 1, 1},
        {0, 3, 0, 1, 1},
        {-0.0001, 3, -0.00001, 1, 1},   // the tolerance is on the parameter
        {-0.01, 3, -0.001, 0, 0},
        {10.0004, -1, 1.00004, 1, 1},
        {12, 1, 1.2, 0, 0},
    };
    for (const auto &k : casos) {
        P p = pt(k.x, k.y);
        // The position is the projection onto q-r divided by its length: 0 at q, 1 at r, and
        // unclamped beyond them. A point at x = 12 gives 1.2.
        EXPECT_NEAR(p_posicion_relativa_al_segmento(p.get(), q.get(), r.get()), k.t, 1e-15);
        // Because the tolerance applies to the parameter, it grows with the segment. On this
        // length of 10 a bound of 0.00005 means 0.0005 in distance, so x = 10.0004 still counts
        // and x = -0.01 does not.
        EXPECT_EQ(p_normal_corta(p.get(), q.get(), r.get()), k.corta) << k.x;
        P pie(p_pie_normal(p.get(), q.get(), r.get()));
        ASSERT_NE(pie, nullptr);
        // The plain foot is taken on the whole line, so it exists beyond the ends as well; only
        // the segment version returns null there.
        EXPECT_NEAR(pie->x, k.x, 1e-12);
        EXPECT_EQ(pie->y, 0.);
        P pie_seg(p_pie_normal_segmento(p.get(), q.get(), r.get()));
        EXPECT_EQ(pie_seg != nullptr, (bool)k.pie_en_segmento) << k.x;
    }
    EXPECT_TRUE(p_anterior_en_segmento(pt(2, 5).get(), pt(3, -5).get(), q.get(), r.get()));
    // Compares the projections only, so points on opposite sides of the line can be ordered. Equal
    // projections count as earlier, which means swapping two such points also answers true.
    EXPECT_TRUE(p_anterior_en_segmento(pt(2, 5).get(), pt(2, -5).get(), q.get(), r.get()));
    EXPECT_FALSE(p_anterior_en_segmento(pt(4, 5).get(), pt(3, -5).get(), q.get(), r.get()));

    // A degenerate segment answers without a message.
    EXPECT_EQ(p_pie_normal(pt(1, 1).get(), q.get(), q.get()), nullptr);
    EXPECT_EQ(p_pie_normal_segmento(pt(1, 1).get(), q.get(), q.get()), nullptr);
    EXPECT_FALSE(p_normal_corta(pt(1, 1).get(), q.get(), q.get()));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    P d(p_pie_normal_direccion(pt(3, 4).get(), 1, 1, std::sqrt(0.5), std::sqrt(0.5)));   // sine first
    // From (1, 1) to the point is (2, 3). Its projection on the 45 degree direction adds (2 + 3) /
    // 2 = 2.5 to each coordinate, giving (3.5, 3.5).
    EXPECT_NEAR(d->x, 3.5, 1e-15);
    EXPECT_NEAR(d->y, 3.5, 1e-15);

    ignora_informes(10);
    const double t = p_posicion_relativa_al_segmento(pt(1, 1).get(), q.get(), q.get());
    // Unlike the foot functions above, the position function treats a null segment as a failed
    // check. The bound is the tolerance squared because the denominator is a squared length.
    EXPECT_EQ(informes("!ES_CERO_PREC(den, p_EPS * p_EPS)"), 1);
    EXPECT_EQ(t, 0.);
}

// --- intersections ---

TEST_F(Puntos, CorteDeSegmentosYRectas)
{
    struct {
        const char *nombre;
        double p1[2], q1[2];
        // Non-zero extends p1-q1 into an unbounded line; zero limits it to its two ends. The other
        // pair has its own flag, so a line can be cut with a segment.
        int16_t recta1;
        double p2[2], q2[2];
        int16_t recta2;
        bool hay;
        double x, y;
    } casos[] = {
        {"cruce", {0, 0}, {4, 4}, 0, {0, 4}, {4, 0}, 0, true, 2, 2},
        {"extremo común", {0, 0}, {4, 4}, 0, {4, 4}, {8, 0}, 0, true, 4, 4},
        {"colineales con extremo común", {0, 0}, {4, 0}, 0, {4, 0}, {9, 0}, 0, true, 4, 0},
        {"colineales solapados sin extremo común", {0, 0}, {4, 0}, 0, {2, 0}, {9, 0}, 0, false, 0, 0},
        {"paralelos", {0, 0}, {4, 0}, 0, {0, 1}, {4, 1}, 0, false, 0, 0},
        {"sin llegar", {0, 0}, {1, 1}, 0, {0, 4}, {4, 0}, 0, false, 0, 0},
        {"como rectas sí", {0, 0}, {1, 1}, 1, {0, 4}, {4, 0}, 1, true, 2, 2},
        {"recta y segmento que no llega", {0, 0}, {1, 1}, 1, {0, 4}, {1, 3}, 0, false, 0, 0},
        {"recta y segmento", {0, 0}, {1, 1}, 1, {0, 4}, {4, 0}, 0, true, 2, 2},
        {"segmento y recta a 0.00001 del extremo", {0, 0}, {1.99999, 0}, 0, {2, -1}, {2, 1}, 1, true, 1.99999, 0},
        {"segmento y recta más lejos", {0, 0}, {1.999, 0}, 0, {2, -1}, {2, 1}, 1, false, 0, 0},
    };
    for (const auto &k : casos) {
        P p1 = pt(k.p1[0], k.p1[1]), q1 = pt(k.q1[0], k.q1[1]), p2 = pt(k.p2[0], k.p2[1]), q2 = pt(k.q2[0], k.q2[1]);
        // No cut is reported as null, with no box. Collinear segments give a point only when they
        // share an end: (0, 0)-(4, 0) and (4, 0)-(9, 0) meet at (4, 0), but an overlap without a
        // common end has no single point to return.
        P c(p_corte(p1.get(), q1.get(), k.recta1, p2.get(), q2.get(), k.recta2));
        ASSERT_EQ(c != nullptr, k.hay) << k.nombre;
        if (k.hay) {
            EXPECT_NEAR(c->x, k.x, 1e-12) << k.nombre;
            EXPECT_NEAR(c->y, k.y, 1e-12) << k.nombre;
        }
    }
    // Snapped to the end: exactly its coordinates.
    P a = pt(0.3, 0.1), b = pt(2.1 - 0.00001, 0.7), p2 = pt(2.1, -5), q2 = pt(2.1, 5);
    // The line stands at x = 2.1 and b stops 0.00001 short of it. Within the tolerance the answer
    // is b itself, so the comparisons below are exact.
    P c(p_corte(a.get(), b.get(), 0, p2.get(), q2.get(), 1));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, b->x);
    EXPECT_EQ(c->y, b->y);
    P e(p_corte_segmentos(pt(0, 0).get(), pt(0.1 + 0.2, 0.7).get(), pt(0.1 + 0.2, 0.7).get(), pt(5, 0).get()));
    ASSERT_NE(e, nullptr);
    // 0.1 + 0.2 is not exactly 0.3, so this holds only if the shared end is returned unchanged
    // instead of being recomputed with rounding.
    EXPECT_EQ(e->x, 0.1 + 0.2);
    EXPECT_EQ(e->y, 0.7);
}

TEST_F(Puntos, SegmentosSolapados)
{
    P a = pt(0, 0), b = pt(4, 0);
    struct {
        double q1[2], q2[2];
        BOOL solapados;
    } casos[] = {
        {{2, 0}, {9, 0}, 1}, {{-1, 0}, {9, 0}, 1}, {{1, 0}, {2, 0}, 1}, {{4, 0}, {9, 0}, 1},
        {{5, 0}, {9, 0}, 0}, {{1, 1}, {3, 1}, 0}, {{1, 0}, {3, 1}, 0},
    };
    // Overlap needs both segments on the same line. Sharing just the end (4, 0) counts, while a
    // parallel at distance 1 does not, nor does a segment that starts on the other and then leaves
    // it.
    for (const auto &k : casos)
        EXPECT_EQ(p_segmentos_solapados(a.get(), b.get(), pt(k.q1[0], k.q1[1]).get(), pt(k.q2[0], k.q2[1]).get()),
                  k.solapados)
            << k.q1[0] << "," << k.q1[1] << " " << k.q2[0] << "," << k.q2[1];
}

// --- sides ---

TEST_F(Puntos, LadoDeUnaRecta)
{
    P o = pt(0, 0), e = pt(1, 0);
    struct {
        double x, y;
        BOOL derecha;
        int16_t lado;
    } casos[] = {
        {0, -1, 1, 2}, {0, 1, 0, 1}, {5, 0, 1, 0}, {-3, 0.00004, 1, 0}, {-3, 0.0001, 0, 1}, {2, -0.00004, 1, 0},
    };
    for (const auto &k : casos) {
        P p = pt(k.x, k.y);
        // Looking from o towards e, below the x axis is the right. This function has two answers
        // and counts a point on the line as right; p_lado_direccion keeps that case apart, with 0
        // for on the line, 1 for left and 2 for right.
        EXPECT_EQ(p_lado_recta(p.get(), o.get(), e.get()), k.derecha) << k.x << "," << k.y;
        EXPECT_EQ(p_lado_direccion(p.get(), o.get(), 1, 0), k.lado) << k.x << "," << k.y;
    }
    // A very short direction is scaled before the side is taken.
    EXPECT_FALSE(p_lado_recta(pt(0.5, 0.0001).get(), o.get(), pt(0.001, 0).get()));
    p_cambia_EPS(1e-6);   // p_lado_direccion keeps its own bound
    EXPECT_EQ(p_lado_direccion(pt(0, 0.00004).get(), o.get(), 1, 0), 0);
    // 0.00004 is off the line once the tolerance is 1e-6, so the point is now on the left and the
    // answer changes from the one the default tolerance gives.
    EXPECT_FALSE(p_lado_recta(pt(0, 0.00004).get(), o.get(), e.get()));
    // Reached even if a check above fails, because EXPECT does not leave the test. An ASSERT
    // placed between the two changes could leave the small tolerance in force for later tests.
    p_cambia_EPS(0.00005);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // This direction is only 0.00001 long, shorter than the tolerance, so a box is shown. The call
    // still returns an answer.
    EXPECT_TRUE(p_lado_recta(pt(3, -1).get(), o.get(), pt(0.00001, 0).get()));
    EXPECT_EQ(prueba_cajas(), "ERROR p_lado [0.000010-0.000000]\n");
}

// --- changes of axes, turns, justification ---

TEST_F(Puntos, GirosYSimetrias)
{
    const double c = std::cos(0.8), s = std::sin(0.8);
    double xg, yg;
    // Gives the coordinates of a fixed point in axes turned by 0.8. The axes move and the point
    // does not, hence the minus sign in y. Here the cosine comes before the sine, the reverse of
    // p_gira.
    p_cambio_ejes(1, 0, c, s, &xg, &yg);
    EXPECT_NEAR(xg, c, 1e-15);
    EXPECT_NEAR(yg, -s, 1e-15);

    double x = 3, y = 1;
    // The offset from the centre is (2, 0); a clockwise quarter turn makes it (0, -2), so the
    // point lands on (1, -1). The coordinates are overwritten in place.
    p_gira_xy(1, 1, PI / 2, &x, &y);   // clockwise by a
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_NEAR(y, -1, 1e-15);
    p_gira_xy(1, 1, -PI / 2, &x, &y);   // and back
    EXPECT_NEAR(x, 3, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    x = 0.1 + 0.2;
    p_gira_xy(0, 0, 5e-8, &x, &y);   // too small to turn
    EXPECT_EQ(x, 0.1 + 0.2);

    P centro = pt(1, 1), q = pt(3, 1);
    // The same offset (2, 0) becomes (0, 2) here, the opposite sense to p_gira_xy for a positive
    // angle. Swapping one function for the other needs a change of sign.
    p_gira(centro.get(), q.get(), 1, 0);   // counter-clockwise, sine first
    EXPECT_NEAR(q->x, 1, 1e-15);
    EXPECT_NEAR(q->y, 3, 1e-15);
    p_gira(centro.get(), q.get(), -s, c);
    p_gira(centro.get(), q.get(), s, c);
    EXPECT_NEAR(q->x, 1, 1e-14);
    EXPECT_NEAR(q->y, 3, 1e-14);

    double xs, ys;
    // Mirrors (3, 0) in the 45 degree line through the origin, which exchanges the coordinates and
    // gives (0, 3).
    p_simetrico(3, 0, 0, 0, std::sqrt(0.5), std::sqrt(0.5), &xs, &ys);
    EXPECT_NEAR(xs, 0, 1e-15);
    EXPECT_NEAR(ys, 3, 1e-15);

    ignora_informes(10);
    // The squares of 1 and 1 add up to 2, so the pair cannot be a cosine and sine and the check on
    // their sum fails.
    p_cambio_ejes(1, 0, 1, 1, &xg, &yg);
    EXPECT_EQ(informes("xg && yg && SON_IGUALES(uno, 1.)"), 1);
}

TEST_F(Puntos, PosicionesDeJustificacion)
{
    struct {
        int16_t de, a;
        double c, s, x, y;
    } casos[] = {
        {1, 9, 1, 0, 2, 1},       // bottom left to top right of a 2 x 1 rectangle
        {1, 5, 1, 0, 1, 0.5},
        {0, 1, 1, 0, -1, -0.5},   // 0 counts as 5
        {5, 0, 1, 0, 0, 0},
        {2, 8, 1, 0, 0, 1},
        {4, 6, 1, 0, 2, 0},
        {1, 3, 0, 1, 0, 2},       // turned a quarter: the width runs along +y
        {7, 3, 0, 1, 1, 2},
    };
    for (const auto &k : casos) {
        double x, y;
        // Positions run from 1 at bottom left to 9 at top right, three to a row. Going from 7 to 3
        // is two columns right and one row down, (2, -1) on a 2 x 1 rectangle; the quarter turn
        // makes it (1, 2).
        p_cambia_posicion_xy(0, 0, k.de, 2, 1, k.c, k.s, k.a, &x, &y);
        EXPECT_NEAR(x, k.x, 1e-15) << k.de << "->" << k.a;
        EXPECT_NEAR(y, k.y, 1e-15) << k.de << "->" << k.a;
    }
    P p = pt(0, 0);
    // Source and destination are the same point, so both of its coordinates must be read before
    // either is written.
    p_cambia_posicion(p.get(), 1, 2, 1, 1, 0, 9, p.get());   // the result may be p itself
    EXPECT_EQ(p->x, 2.);
    EXPECT_EQ(p->y, 1.);

    ignora_informes(10);
    // NaN fails any EXPECT_NEAR, so a call that returned without writing its results would be
    // noticed.
    double x = NAN, y = NAN;
    p_cambia_posicion_xy(0, 0, 12, 2, 1, 1, 0, 1, &x, &y);   // read no table entry out of range
    EXPECT_EQ(informes("posicion > 0 && posicion < 10 && otra_posicion > 0 && otra_posicion < 10"), 1);
    // After the ignored report position 12 is treated as the centre, 5: from there to the bottom
    // left corner is half the width and half the height back, (-1, -0.5).
    EXPECT_NEAR(x, -1, 1e-15);
    EXPECT_NEAR(y, -0.5, 1e-15);
}

// --- boxes and rectangles ---

TEST_F(Puntos, CajasQueSeSolapan)
{
    struct {
        double a[4], b[4];
        BOOL solapan;
    } casos[] = {
        {{0, 0, 2, 2}, {1, 1, 3, 3}, 1},
        {{0, 0, 2, 2}, {2, 0, 3, 1}, 1},          // touching
        {{0, 0, 2, 2}, {2.00004, 0, 3, 1}, 1},    // within the tolerance
        {{0, 0, 2, 2}, {2.0001, 0, 3, 1}, 0},
        {{0, 0, 2, 2}, {0, 3, 2, 4}, 0},
        {{0, 0, 5, 5}, {1, 1, 2, 2}, 1},          // one inside the other
    };
    // Contact counts as overlap, and so does a gap below the tolerance: 0.00004 passes and 0.0001
    // does not.
    for (const auto &k : casos) {
        EXPECT_EQ(p_cajas_se_solapan(pt(k.a[0], k.a[1]).get(), pt(k.a[2], k.a[3]).get(), pt(k.b[0], k.b[1]).get(),
                                     pt(k.b[2], k.b[3]).get()),
                  k.solapan);
        // Any pair of opposite corners in any order.
        EXPECT_EQ(p_cajas_se_solapan_xy(k.a[2], k.a[1], k.a[0], k.a[3], k.b[2], k.b[3], k.b[0], k.b[1]), k.solapan);
    }
}

TEST_F(Puntos, SegmentoEnRectangulo)
{
    P r1 = pt(4, 3), r2 = pt(0, 0);   // opposite corners in any order
    struct {
        const char *nombre;
        double p[2], q[2];
        // The first answer is true if some part of the segment touches the rectangle, even when it
        // lies wholly inside; the second requires the whole segment to be inside, with the border
        // counting as inside.
        BOOL corta, dentro;
    } casos[] = {
        {"dentro", {1, 1}, {2, 2}, 1, 1},
        {"en el borde", {0, 0}, {4, 0}, 1, 1},
        {"de dentro a fuera", {1, 1}, {9, 2}, 1, 0},
        {"atravesando", {-1, 1}, {9, 2}, 1, 0},
        {"junto a una esquina", {3, 5}, {6, 2}, 0, 0},
        {"a la izquierda", {-2, -1}, {-1, 5}, 0, 0},
        {"por encima", {-2, 4}, {9, 4}, 0, 0},
        {"cruzando en vertical", {2, -1}, {2, 5}, 1, 0},
        {"vertical sobre el lado izquierdo", {0, -1}, {0, 5}, 1, 0},
        {"vertical sobre el lado izquierdo, sobresaliendo", {0, 2}, {0, 7}, 1, 0},
        {"vertical sobre el lado derecho", {4, 4}, {4, 1}, 1, 0},
        {"vertical sobre el lado derecho, por encima", {4, 4}, {4, 6}, 0, 0},
        {"vertical fuera por la derecha", {5, -1}, {5, 5}, 0, 0},
    };
    for (const auto &k : casos) {
        // "Junto a una esquina" is the case where comparing boxes is not enough: (3, 5)-(6, 2)
        // follows x + y = 8 and passes just outside the corner (4, 3), although its bounding box
        // overlaps the rectangle.
        P p = pt(k.p[0], k.p[1]), q = pt(k.q[0], k.q[1]);
        // A division by zero (a vertical segment on a side) would trap here.
        feenableexcept(FE_DIVBYZERO | FE_INVALID);
        const BOOL corta = p_segmento_en_rectangulo(p.get(), q.get(), r1.get(), r2.get(), FALSO);
        const BOOL dentro = p_segmento_en_rectangulo(p.get(), q.get(), r1.get(), r2.get(), CIERTO);
        const BOOL al_reves = p_segmento_en_rectangulo(q.get(), p.get(), r1.get(), r2.get(), FALSO);
        // The traps are switched off before the results are compared, so they cover only the three
        // calls and not the test library's own code.
        fedisableexcept(FE_DIVBYZERO | FE_INVALID);
        EXPECT_EQ(corta, k.corta) << k.nombre;
        EXPECT_EQ(dentro, k.dentro) << k.nombre;
        EXPECT_EQ(al_reves, k.corta) << k.nombre;
    }
}

// --- binary form ---

TEST_F(Puntos, FormaBinaria)
{
    P p = pt(1.5, -2);
    FILE *f = lc_fopen("\\usr\\VELK\\PUNTO.BIN", "wb", "prueba", __LINE__);
    p_graba(p.get(), f);
    // One function serves both directions: CIERTO writes the point and FALSO reads it. Both
    // writers must produce the same bytes, which is why the file is expected to hold one record
    // twice.
    p_lee_graba(p.get(), f, CIERTO);
    lc_fclose(f);
    // The lengths are given explicitly because the data starts with zero bytes; built from the
    // bare literal, each string would come out empty.
    const std::string una = std::string("\0\0\0\0\0\0\xF8\x3F", 8) + std::string("\0\0\0\0\0\0\0\xC0", 8);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PUNTO.BIN")), una + una);

    f = lc_fopen("\\usr\\VELK\\PUNTO.BIN", "rb", "prueba", __LINE__);
    P q = pt(0, 0);
    // Each read consumes one record of 16 bytes and leaves the stream at the next, so p_crea_lee
    // below gets the second copy. It returns a new point that the caller must free.
    p_lee(q.get(), f);
    EXPECT_EQ(q->x, 1.5);
    EXPECT_EQ(q->y, -2.);
    P r(p_crea_lee(f));
    EXPECT_EQ(r->x, 1.5);
    EXPECT_EQ(r->y, -2.);
    lc_fclose(f);

    // Infinities read from a file become the markers.
    UnidadPrueba::escribe(unidad.en("usr/VELK/INF.BIN"), std::string("\0\0\0\0\0\0\xF0\x7F", 8) +
                                                            std::string("\0\0\0\0\0\0\xF0\xFF", 8));
    f = lc_fopen("\\usr\\VELK\\INF.BIN", "rb", "prueba", __LINE__);
    p_lee_graba(q.get(), f, FALSO);
    lc_fclose(f);
    EXPECT_EQ(q->x, DBL_MAX);
    EXPECT_EQ(q->y, -DBL_MAX);

    // The older form: two floats.
    UnidadPrueba::escribe(unidad.en("usr/VELK/VIEJO.BIN"), std::string("\0\0\xC0\x3F\0\0\x20\xC1", 8));
    f = lc_fopen("\\usr\\VELK\\VIEJO.BIN", "rb", "prueba", __LINE__);
    // Consumes 8 bytes per point instead of 16, so the caller must know which form a file has. The
    // two values are exact as floats, which allows exact comparison after widening.
    p_lee_float(q.get(), f);
    lc_fclose(f);
    EXPECT_EQ(q->x, 1.5);
    EXPECT_EQ(q->y, -10.);
}

TEST_F(Puntos, LecturaCortaDetieneElPrograma)
{
    // Eight bytes hold x but not y, so the read runs out halfway through the point.
    UnidadPrueba::escribe(unidad.en("usr/VELK/CORTO.BIN"), std::string("\0\0\0\0\0\0\xF8\x3F", 8));
    // The block runs in a child process, since p_lee is expected to end the program with code 4.
    // The exit(0) is reached only if p_lee returns, and then the test fails on the wrong code.
    EXPECT_EXIT(
        {
            FILE *f = lc_fopen("\\usr\\VELK\\CORTO.BIN", "rb", "prueba", __LINE__);
            punto_t *q = p_crea(0, 0);
            p_lee(q, f);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

}  // namespace
