// Segment measures, distances, line and segment intersections, collinear
// subtraction and view projections.  Reports that a case expects are answered
// with Ignore and looked up in the error log; an unexpected report gets Abort
// and ends the test program, so every other test also proves that it raised
// none.
#include "velkmath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "convers.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

class Segmentos : public PruebaRegistro {};

// Builds a record with its cut coordinates at zero and two marks, one that the library must keep
// and one that it must overwrite.
segmento_t seg(double x1, double y1, double x2, double y2)
{
    segmento_t s{};
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    // An arbitrary mark: espera_cortes looks for it again, to show that cutting a segment leaves
    // the rest of its record alone.
    s.etiqueta = 77;
    s.numcortes = -1;   // must be reset by the intersection
    return s;
}

// The cuts expected on one segment: n from 0 to 2, the first at (x3, y3) and the second at (x4,
// y4), as in segmento_t. Pairs beyond n are filler and are not compared.
struct Cortes {
    int n;
    double x3, y3, x4, y4;
};

Cortes C0()
{
    return {0, 0, 0, 0, 0};
}
Cortes C1(double x, double y)
{
    return {1, x, y, 0, 0};
}
Cortes C2(double x3, double y3, double x4, double y4)
{
    return {2, x3, y3, x4, y4};
}

void espera_cortes(const segmento_t &s, const Cortes &c, const char *cual)
{
    // A wrong count leaves this helper at once, so cuts that do not exist are not compared. It
    // does not stop the calling test, which goes on with its next check.
    ASSERT_EQ(s.numcortes, c.n) << cual;
    if (c.n >= 1) {
        EXPECT_NEAR(s.x3, c.x3, 1e-9) << cual;
        EXPECT_NEAR(s.y3, c.y3, 1e-9) << cual;
    }
    if (c.n == 2) {
        EXPECT_NEAR(s.x4, c.x4, 1e-9) << cual;
        EXPECT_NEAR(s.y4, c.y4, 1e-9) << cual;
    }
    EXPECT_EQ(s.etiqueta, 77) << cual;
}

// --- segment parameters ---

TEST_F(Segmentos, ParametrosExactosEnLosEjes)
{
    struct {
        double x1, y1, x2, y2, l, c, s;
    } casos[] = {
        {0, 0, 0, -3, 3, 0, -1},
        {0, 0, 0, 2.5, 2.5, 0, 1},
        {2, 5, -1, 5, 3, -1, 0},
        {1, 1, 4, 1, 3, 1, 0},
        {0, 0, 3, 4, 5, 0.6, 0.8},
    };
    for (const auto &k : casos) {
        double l, c, s;
        // The last two arguments name the caller and its line. They matter when the segment is
        // null, since the report then carries them.
        mt_parametros_segmento(k.x1, k.y1, k.x2, k.y2, &l, &c, &s, "prueba (PRUEBA)", 1);
        EXPECT_DOUBLE_EQ(l, k.l);
        EXPECT_DOUBLE_EQ(c, k.c);
        EXPECT_DOUBLE_EQ(s, k.s);
        // EXPECT_DOUBLE_EQ lets a few last bits differ. A segment parallel to an axis must give
        // exactly 0, 1 or -1, or points moved along it would drift off the axis.
        if (k.x1 == k.x2 || k.y1 == k.y2) {   // exact, not merely close
            EXPECT_EQ(c, k.c);
            EXPECT_EQ(s, k.s);
        }
        double l2 = -1;
        mt_longitud_segmento(k.x1, k.y1, k.x2, k.y2, &l2);
        // Both functions must give the same length to the last bit, not merely a close one.
        EXPECT_EQ(l2, l);
    }
    double c = 9;
    mt_parametros_segmento(0, 0, 1, 1, NULL, &c, NULL, "prueba (PRUEBA)", 1);   // outputs optional
    EXPECT_NEAR(c, std::sqrt(0.5), 1e-15);
}

TEST_F(Segmentos, SegmentoNuloSeInformaConElModuloDelLlamador)
{
    ignora_informes(10);
    double l = -1, c = -1, s = -1;
    mt_parametros_segmento(2, 3, 2, 3, &l, &c, &s, "llamador (PRUEBA)", 321);
    // The report points to the text and line handed in, 321, and not to a place inside the
    // library. That is how a null segment can be traced to the code that passed it.
    EXPECT_NE(registro().find("\"dy != 0. (mt_parametros_segmento)\" (llamador (PRUEBA), 321)"),
              std::string::npos)
        << registro();
    // The length is a true 0. The direction of a null segment has no right value, so it is just
    // required to be finite.
    EXPECT_EQ(l, 0.);
    EXPECT_TRUE(std::isfinite(c) && std::isfinite(s));
}

// --- distances and projections ---

TEST_F(Segmentos, DistanciaPuntoSegmento)
{
    struct {
        // (xp, yp) is the nearest point of the segment, so a foot beyond an end is pulled back to
        // it: (13, 4) is measured from (10, 0), giving 5. Within 0.001 of an end the foot snaps to
        // that end, and 0.0005 makes the distance about 2.00000006 instead of 2, which the 1e-12
        // tolerance can tell apart.
        double x, y, dist, xp, yp;
    } casos[] = {
        {5, 3, 3, 5, 0},                               // foot inside
        {5, -2, 2, 5, 0},
        {-3, 4, 5, 0, 0},                              // before the start
        {13, 4, 5, 10, 0},                             // past the end
        {0.0005, 2, std::hypot(0.0005, 2), 0, 0},      // within the millimetre margin
        {9.9995, 2, std::hypot(0.0005, 2), 10, 0},
        {0.0015, 2, 2, 0.0015, 0},                     // just outside the margin
    };
    for (const auto &k : casos) {
        double xp = -1, yp = -1;
        EXPECT_NEAR(mt_distancia_punto_segmento(k.x, k.y, 0, 0, 10, 0, &xp, &yp), k.dist, 1e-12)
            << k.x << "," << k.y;
        EXPECT_NEAR(xp, k.xp, 1e-12);
        EXPECT_NEAR(yp, k.yp, 1e-12);
    }
    double xp, yp;
    // Coinciding ends are accepted here without a report, unlike in mt_parametros_segmento: the
    // result is the distance to that point, the length of (3, 4).
    EXPECT_DOUBLE_EQ(mt_distancia_punto_segmento(6, 7, 3, 3, 3, 3, &xp, &yp), 5.);   // a point segment
    EXPECT_EQ(xp, 3.);
    EXPECT_EQ(yp, 3.);
}

TEST_F(Segmentos, DistanciaPuntoRectaYPosicion)
{
    double xp, yp;
    // The foot may fall outside the segment on the infinite line.
    EXPECT_NEAR(mt_distancia_punto_recta(15, 2, 0, 0, 10, 0, &xp, &yp), 2., 1e-12);
    EXPECT_NEAR(xp, 15., 1e-12);
    EXPECT_NEAR(yp, 0., 1e-12);
    // The line is y = x, and the foot of (0, 2) on it is (1, 1).
    EXPECT_NEAR(mt_distancia_punto_recta(0, 2, 0, 0, 2, 2, &xp, &yp), std::sqrt(2.), 1e-12);
    EXPECT_NEAR(xp, 1., 1e-12);
    EXPECT_NEAR(yp, 1., 1e-12);

    struct {
        // t is a fraction of the segment's length and may leave 0 to 1, while n is a distance in
        // the drawing's own units. For (-5, 1) against a segment of length 10, t is -0.5 and n is
        // 1.
        double x, y, t, n;
    } casos[] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {5, 2, 0.5, 2}, {5, -2, 0.5, -2}, {-5, 1, -0.5, 1}, {20, 0, 2, 0}};
    for (const auto &k : casos) {
        double t, n, x3, y3;
        mt_posicion_punto_recta(k.x, k.y, 0, 0, 10, 0, &t, &n, &x3, &y3);
        EXPECT_NEAR(t, k.t, 1e-12);
        EXPECT_NEAR(n, k.n, 1e-12);   // positive on the left of start->end
        EXPECT_NEAR(x3, k.x, 1e-12);
        EXPECT_NEAR(y3, 0., 1e-12);
    }
    double n = 0;
    // Each output may be left out by itself as long as t or n is asked for. Swapping the ends
    // changes the sign of n.
    mt_posicion_punto_recta(5, 2, 10, 0, 0, 0, NULL, &n, NULL, NULL);   // reversed: now on the right
    EXPECT_NEAR(n, -2., 1e-12);
}

TEST_F(Segmentos, PosicionSinNadaQuePedirSeInforma)
{
    ignora_informes(10);
    // With neither t nor n wanted the call is reported, even though the foot could also be asked
    // for.
    mt_posicion_punto_recta(1, 1, 0, 0, 1, 0, NULL, NULL, NULL, NULL);
    EXPECT_EQ(informes("t != NULL || n != NULL"), 1);
    double x3;
    // The foot is asked for as a pair: x3 without y3 is reported.
    mt_posicion_punto_recta(1, 1, 0, 0, 1, 0, NULL, NULL, &x3, NULL);
    EXPECT_EQ(informes("y3 != NULL"), 1);
}

TEST_F(Segmentos, CorteDeRectas)
{
    struct {
        // The last two values are the expected crossing. In the second row the steep line is y =
        // 5x, which reaches y = 1 at x = 0.2. Vertical lines have no slope, so they are tried in
        // both places.
        double x1, y1, x2, y2, x3, y3, x4, y4, x, y;
    } casos[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, 1, 1},          // both with slopes
        {0, 1, 4, 1, -1, -5, 1, 5, 0.2, 1},      // horizontal and steep
        {0, 0, 4, 2, 3, -1, 3, 7, 3, 1.5},       // second vertical
        {3, -1, 3, 7, 0, 0, 4, 2, 3, 1.5},       // first vertical
    };
    for (const auto &k : casos) {
        double x, y;
        mt_corte_rectas(k.x1, k.y1, k.x2, k.y2, k.x3, k.y3, k.x4, k.y4, &x, &y);
        EXPECT_NEAR(x, k.x, 1e-12);
        EXPECT_NEAR(y, k.y, 1e-12);
    }
    ignora_informes(10);
    // NAN at the start means the finite check below also proves that both outputs were written
    // after the ignored report.
    double x = NAN, y = NAN;
    // Both lines have slope 1, so the difference of slopes is 0 and fails the limit quoted in the
    // report.
    mt_corte_rectas(0, 0, 1, 1, 0, 1, 1, 2, &x, &y);   // parallel
    EXPECT_EQ(informes("fabs(a2 - a1) > .000001"), 1);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

TEST_F(Segmentos, Proyecciones3D)
{
    double xp, yp, zp;
    // The line is the z axis, given by points at heights 0 and 2. The foot at height 7 shows that
    // the projection is not held between them.
    mt_proyeccion_punto_recta_3D(1, 5, 7, 0, 0, 0, 0, 0, 2, &xp, &yp, &zp);
    EXPECT_DOUBLE_EQ(xp, 0.);
    EXPECT_DOUBLE_EQ(yp, 0.);
    EXPECT_DOUBLE_EQ(zp, 7.);

    double xc = -1, yc = -1, zc = -1;
    // The argument after the two ends picks the coordinate, 0 for x, 1 for y and 2 for z, and the
    // next one is its value. Here 0.3 / 30 = 0.01 of the way, so x = 0.1 and y = 0.2.
    EXPECT_TRUE(mt_punto_segmento_coordenada_3D(0, 0, 0, 10, 20, 30, 2, 0.3, &xc, &yc, &zc));
    EXPECT_NEAR(xc, 0.1, 1e-15);
    EXPECT_NEAR(yc, 0.2, 1e-15);
    EXPECT_EQ(zc, 0.3);   // the asked coordinate exactly
    // The ends belong to the segment: x = 10 is its very end and is found.
    EXPECT_TRUE(mt_punto_segmento_coordenada_3D(0, 0, 0, 10, 20, 30, 0, 10, &xc, &yc, &zc));
    EXPECT_EQ(yc, 20.);
    xc = yc = zc = -1;
    // The segment's y runs from 0 to 20, so 21 has no point. The next call asks for 5 on a segment
    // that has y = 5 all along, and that is refused too, since no single point answers it.
    EXPECT_FALSE(mt_punto_segmento_coordenada_3D(0, 0, 0, 10, 20, 30, 1, 21, &xc, &yc, &zc));
    EXPECT_FALSE(mt_punto_segmento_coordenada_3D(0, 5, 0, 10, 5, 30, 1, 5, &xc, &yc, &zc));   // flat in y
    EXPECT_EQ(xc, -1.);   // untouched

    ignora_informes(10);
    // 3 is no coordinate index, so the call is reported and returns false.
    EXPECT_FALSE(mt_punto_segmento_coordenada_3D(0, 0, 0, 1, 1, 1, 3, 0.5, &xc, &yc, &zc));
    EXPECT_NE(registro().find("\"\" (velkmath (BASICOS)"), std::string::npos);
    // The ends must be given in rising order of the coordinate asked for: here x falls from 5 to
    // 1.
    mt_punto_segmento_coordenada_3D(5, 0, 0, 1, 1, 1, 0, 0.5, &xc, &yc, &zc);
    EXPECT_EQ(informes("x1 <= x2"), 1);
}

// --- intersection of segment records ---

struct CasoCorte {
    const char *nombre;
    segmento_t a, b;
    // The cuts expected on a and on b. They are kept apart because a touch usually cuts one
    // segment and not the other.
    Cortes ca, cb;
};

TEST_F(Segmentos, CortaSegmentos)
{
    // A point cuts a segment only when it lies strictly inside it. So in a T just the segment
    // being touched gets a cut, and an L gets none. Collinear segments cut each other at those
    // ends that fall inside the other, listed along the direction of the segment being cut: (3,
    // 0)-(6, 0) inside one that runs from 10 to 0 gives 6 first and then 3.
    const CasoCorte casos[] = {
        {"cruce en ángulo recto", seg(0, 0, 10, 0), seg(5, -5, 5, 5), C1(5, 0), C1(5, 0)},
        {"cruce oblicuo", seg(0, 0, 3, 7), seg(0, 1, 1, 0), C1(0.3, 0.7), C1(0.3, 0.7)},
        {"sin llegar", seg(0, 0, 10, 0), seg(5, 1, 5, 5), C0(), C0()},
        {"cruce fuera de ambos", seg(0, 0, 1, 1), seg(3, 0, 4, -1), C0(), C0()},
        {"T: el segundo empieza en el primero", seg(0, 0, 10, 0), seg(4, 0, 4, 5), C1(4, 0), C0()},
        {"T: el primero acaba en el segundo", seg(4, 5, 4, 0), seg(0, 0, 10, 0), C0(), C1(4, 0)},
        {"L: extremos comunes", seg(0, 0, 10, 0), seg(10, 0, 10, 5), C0(), C0()},
        {"paralelos en otra recta", seg(0, 0, 10, 0), seg(0, 1, 10, 1), C0(), C0()},
        {"casi paralelos, determinante bajo 1e-12", seg(0, 0, 10, 0), seg(0, 1, 10, 1 + 1e-12), C0(), C0()},
        {"colineales en la práctica, determinante bajo 1e-12", seg(0, 0, 10, 0), seg(2, 0, 12, 5e-12),
         C1(2, 0), C1(10, 0)},
        {"casi paralelos que se cruzan", seg(0, 0, 10, 0), seg(0, -1e-10, 10, 1e-9),
         C1(10. / 11, 0), C1(10. / 11, 0)},
        {"colineales solapados", seg(0, 0, 10, 0), seg(5, 0, 15, 0), C1(5, 0), C1(10, 0)},
        {"colineales solapados en sentido opuesto", seg(0, 0, 10, 0), seg(15, 0, 5, 0), C1(5, 0), C1(10, 0)},
        {"colineales verticales", seg(0, 0, 0, 10), seg(0, 4, 0, 12), C1(0, 4), C1(0, 10)},
        {"colineales oblicuos", seg(0, 0, 4, 4), seg(2, 2, 6, 6), C1(2, 2), C1(4, 4)},
        {"el segundo dentro del primero", seg(0, 0, 10, 0), seg(3, 0, 6, 0), C2(3, 0, 6, 0), C0()},
        {"el segundo dentro, al revés", seg(0, 0, 10, 0), seg(6, 0, 3, 0), C2(3, 0, 6, 0), C0()},
        {"el primero dentro del segundo", seg(3, 0, 6, 0), seg(10, 0, 0, 0), C0(), C2(6, 0, 3, 0)},
        {"extremo común y uno más largo", seg(0, 0, 5, 0), seg(0, 0, 10, 0), C0(), C1(5, 0)},
        {"iguales", seg(0, 0, 5, 0), seg(0, 0, 5, 0), C0(), C0()},
        {"colineales separados", seg(0, 0, 4, 0), seg(6, 0, 9, 0), C0(), C0()},
        {"colineales tocándose", seg(0, 0, 5, 0), seg(5, 0, 9, 0), C0(), C0()},
    };
    for (const CasoCorte &k : casos) {
        // mt_corta_segmentos writes its cuts into both records, so it works on copies of the
        // constant table.
        segmento_t a = k.a, b = k.b;
        mt_corta_segmentos(&a, &b);
        espera_cortes(a, k.ca, k.nombre);
        espera_cortes(b, k.cb, k.nombre);
    }
}

TEST_F(Segmentos, CorteEnUnExtremoLlevaSusCoordenadasExactas)
{
    // 3.3 and 7.7 are not multiples of the 1e-8 rounding step in binary; the
    // cut must be the end point itself, not the rounded crossing.
    segmento_t a = seg(0, 0, 10, 0), b = seg(3.3, 0, 1.1, 7.7);
    mt_corta_segmentos(&a, &b);
    ASSERT_EQ(a.numcortes, 1);
    // EXPECT_EQ and not EXPECT_NEAR: a cut that differed from b's start in its last bit would no
    // longer compare equal to that end.
    EXPECT_EQ(a.x3, 3.3);
    EXPECT_EQ(a.y3, 0.);
    EXPECT_EQ(b.numcortes, 0);

    // A crossing records the same rounded point on both segments.
    segmento_t c = seg(0.1, 0.2, 7.3, 5.9), d = seg(0.7, 6.1, 6.6, 0.3);
    mt_corta_segmentos(&c, &d);
    ASSERT_EQ(c.numcortes, 1);
    ASSERT_EQ(d.numcortes, 1);
    EXPECT_EQ(c.x3, d.x3);
    EXPECT_EQ(c.y3, d.y3);
    // Rounding an already rounded value changes nothing, so this shows that the stored crossing
    // lies on the 1e-8 grid.
    EXPECT_EQ(c.x3, prec_redondea(c.x3, 1e-8));
}

TEST_F(Segmentos, CorteCercaDelExtremoLejano)
{
    // A crossing at 0.999 of both lengths is measured again from the far
    // ends and agrees with the first measure.
    segmento_t a = seg(0, 0, 1000, 0), b = seg(999, -1000, 999, 1);
    // The true crossing is (999, 0): 999 of the 1000 units of a, and 1000 of the 1001 units of b.
    mt_corta_segmentos(&a, &b);
    ASSERT_EQ(a.numcortes, 1);
    ASSERT_EQ(b.numcortes, 1);
    EXPECT_NEAR(a.x3, 999., 1e-8);
    EXPECT_NEAR(a.y3, 0., 1e-8);
}

TEST_F(Segmentos, SinExtremosNoDejaCortesEnLosPropiosExtremos)
{
    // Records with cuts on their own ends, as left by other code.
    struct {
        segmento_t s;
        // The record's cuts going in and coming out. In the first row the cut at (0, 0) is the
        // segment's own start and goes, and (5, 0) moves up from second place to first.
        Cortes antes, despues;
    } casos[] = {
        {seg(0, 0, 10, 0), C2(0, 0, 5, 0), C1(5, 0)},
        {seg(0, 0, 10, 0), C2(10, 0, 0, 0), C0()},
        {seg(0, 0, 10, 0), C2(5, 0, 10, 0), C1(5, 0)},
        {seg(0, 0, 10, 0), C1(0, 0), C0()},
        {seg(0, 0, 10, 0), C2(3, 0, 6, 0), C2(3, 0, 6, 0)},
    };
    for (auto &k : casos) {
        segmento_t s = k.s;
        // The cut fields are set by hand because seg leaves the count at -1, which is not a valid
        // state for this function.
        s.numcortes = k.antes.n;
        s.x3 = k.antes.x3;
        s.y3 = k.antes.y3;
        s.x4 = k.antes.x4;
        s.y4 = k.antes.y4;
        mt_quita_cortes_extremos(&s);
        espera_cortes(s, k.despues, "quita_cortes_extremos");
    }

    // Through the intersection: a T and a cross, checked on both segments.
    const segmento_t pares[][2] = {
        {seg(0, 0, 10, 0), seg(4, 0, 4, 5)},
        {seg(0, 0, 10, 10), seg(0, 10, 10, 0)},
        {seg(0, 0, 10, 0), seg(0, 0, 20, 0)},
    };
    // These pairs check a property rather than fixed points: whatever cuts remain, none equals an
    // end of its own segment. The third pair is collinear with a common start.
    for (const auto &p : pares) {
        segmento_t a = p[0], b = p[1];
        mt_corta_segmentos_sin_extremos(&a, &b);
        for (const segmento_t *s : {&a, &b})
            for (int i = 0; i < s->numcortes; i++) {
                // Cut 0 is stored in x3 and y3, cut 1 in x4 and y4.
                const double x = i == 0 ? s->x3 : s->x4, y = i == 0 ? s->y3 : s->y4;
                EXPECT_FALSE(x == s->x1 && y == s->y1);
                EXPECT_FALSE(x == s->x2 && y == s->y2);
            }
    }
}

TEST_F(Segmentos, QuitaCortes)
{
    segmento_t s = seg(0, 0, 10, 0);
    s.numcortes = 2;
    s.x3 = 2;
    s.x4 = 7;
    // The second cut takes the place of the first, so x3 goes from 2 to 7. With one cut left, as
    // in the next call, the count simply drops to 0 without a report.
    mt_quita_primer_corte(&s);
    EXPECT_EQ(s.numcortes, 1);
    EXPECT_EQ(s.x3, 7.);
    mt_quita_primer_corte(&s);
    EXPECT_EQ(s.numcortes, 0);

    s.numcortes = 2;
    s.x3 = 2;
    // Removing the second cut leaves the first where it was.
    mt_quita_segundo_corte(&s);
    EXPECT_EQ(s.numcortes, 1);
    EXPECT_EQ(s.x3, 2.);

    ignora_informes(10);
    // With no cuts both functions report under the same condition text, hence the count of 2, and
    // numcortes must stay at 0 and not go negative.
    s.numcortes = 0;
    mt_quita_primer_corte(&s);
    mt_quita_segundo_corte(&s);
    EXPECT_EQ(informes("seg->numcortes == 2"), 2);
    EXPECT_EQ(s.numcortes, 0);
}

// --- subtraction of a collinear segment ---

TEST_F(Segmentos, RestaSegmentosColineales)
{
    struct {
        const char *nombre;
        // The segment taken away, as x1, y1, x2, y2. It is subtracted from a fixed segment that
        // runs from (0, 0) to (10, 0).
        double b[4];
        int n;
        // The remaining pieces keep the direction of a, but their order follows b: the first piece
        // is the one touching b's first end. With b from 3 to 6 that is 0 to 3; with b from 6 to 3
        // it is 6 to 10. A remainder of 0.005 is below the tolerance of 0.01 and does not count as
        // a piece.
        double p1[4], p2[4];
    } casos[] = {
        {"b en medio", {3, 0, 6, 0}, 2, {0, 0, 3, 0}, {6, 0, 10, 0}},
        {"b en medio, al revés", {6, 0, 3, 0}, 2, {6, 0, 10, 0}, {0, 0, 3, 0}},
        {"b igual", {0, 0, 10, 0}, 0, {}, {}},
        {"b igual, al revés", {10, 0, 0, 0}, 0, {}, {}},
        {"b cubre el principio", {0, 0, 4, 0}, 1, {4, 0, 10, 0}, {}},
        {"b cubre el final", {6, 0, 10, 0}, 1, {0, 0, 6, 0}, {}},
        {"b cubre el final, al revés", {10, 0, 6, 0}, 1, {0, 0, 6, 0}, {}},
        {"b cubre más que a", {-5, 0, 15, 0}, 0, {}, {}},
        {"b detrás de a", {12, 0, 20, 0}, 1, {0, 0, 10, 0}, {}},
        {"b en otra recta", {3, 1, 6, 1}, 1, {0, 0, 10, 0}, {}},
        {"b deja un resto menor que la tolerancia", {0.005, 0, 10, 0}, 0, {}, {}},
        // Partial overlaps: one end of a inside b, the other sticking out.
        {"b solapa el final y sigue", {6, 0, 15, 0}, 1, {0, 0, 6, 0}, {}},
        {"b solapa el principio desde antes", {-5, 0, 4, 0}, 1, {4, 0, 10, 0}, {}},
        {"b solapa el final y sigue, al revés", {15, 0, 6, 0}, 1, {0, 0, 6, 0}, {}},
    };
    for (const auto &k : casos) {
        double o[8];
        // NAN never passes EXPECT_NEAR, so a piece that is counted but not written fails.
        for (double &v : o) v = NAN;
        const int n = mt_resta_segmentos_colineales(0.01, 0, 0, 10, 0, k.b[0], k.b[1], k.b[2], k.b[3], &o[0],
                                                    &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7]);
        ASSERT_EQ(n, k.n) << k.nombre;
        // The loop conditions tie the comparison to n: with no pieces nothing is read, and the
        // second piece is compared just when there are two.
        for (int i = 0; i < 4 && n >= 1; i++) EXPECT_NEAR(o[i], k.p1[i], 1e-12) << k.nombre;
        for (int i = 0; i < 4 && n == 2; i++) EXPECT_NEAR(o[4 + i], k.p2[i], 1e-12) << k.nombre;
    }
}

TEST_F(Segmentos, RestaConBDemasiadoCortoSeInforma)
{
    ignora_informes(10);
    double o[8];
    // b has both ends at (5, 0), so its length of 0 is below the tolerance and is reported.
    const int n = mt_resta_segmentos_colineales(0.01, 0, 0, 10, 0, 5, 0, 5, 0, &o[0], &o[1], &o[2], &o[3], &o[4],
                                                &o[5], &o[6], &o[7]);
    EXPECT_EQ(informes("daux >= tolerancia"), 1);
    EXPECT_EQ(n, 1);   // a point covers nothing: a stays whole
    EXPECT_EQ(o[0], 0.);
    EXPECT_EQ(o[2], 10.);
}

// --- projections between space and a view ---

TEST_F(Segmentos, ProyeccionesDeVista)
{
    // Three different sizes and one negative value, so a swapped coordinate or a lost sign changes
    // the result.
    const double x = 1.25, y = -3.5, z = 2.75;
    struct {
        // Type 1 gives (x, y), type 2 (x, z), type 3 (y, z) and type 4 (-y, z). Type 0 mixes the
        // coordinates, with u = x + y = -2.25 for this point.
        int16_t tipo;
        double u, v;
    } directas[] = {
        {0, -2.25, 1.0},
        {1, 1.25, -3.5},
        {2, 1.25, 2.75},
        {3, -3.5, 2.75},
        {4, 3.5, 2.75},
    };
    for (const auto &k : directas) {
        double u, v;
        mt_proyeccion_3D_a_2D(k.tipo, x, y, z, &u, &v);
        EXPECT_DOUBLE_EQ(u, k.u) << k.tipo;
        EXPECT_DOUBLE_EQ(v, k.v) << k.tipo;
    }
    // The two view coordinates alone do not fix a point in space, so the way back also needs z.
    // For type 5 this round trip is the one check made here, so it proves that the two functions
    // agree and not where the view places a point.
    for (int16_t tipo : {0, 1, 5}) {   // plan views come back to (x, y) with w = z
        double u, v, p, q;
        mt_proyeccion_3D_a_2D(tipo, x, y, z, &u, &v);
        mt_proyeccion_2D_a_3D(tipo, u, v, z, &p, &q);
        EXPECT_NEAR(p, x, 1e-11) << tipo;
        EXPECT_NEAR(q, y, 1e-11) << tipo;
    }
    double p, q;
    // In view 4 the result is -v and w, so 8 and 9 give -8 and 9, and u = 7 plays no part.
    mt_proyeccion_2D_a_3D(4, 7, 8, 9, &p, &q);
    EXPECT_EQ(p, -8.);
    EXPECT_EQ(q, 9.);

    ignora_informes(10);
    // The starting values serve as a mark: type 6 is not accepted, and the call must return
    // without writing to either output.
    double u = -1, v = -1;
    mt_proyeccion_3D_a_2D(6, x, y, z, &u, &v);
    EXPECT_EQ(u, -1.);   // outputs left unset
    EXPECT_EQ(v, -1.);
    EXPECT_NE(registro().find("\"\" (velkmath (BASICOS)"), std::string::npos);
}

}  // namespace
