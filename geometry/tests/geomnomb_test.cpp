// Tests of the geometry services by their callers' names: pseudo-angles
// from +x, the circle polygon's first point and sense, the mirrored contour
// in reverse order, signed areas and the offset corners of sides.
#include <gtest/gtest.h>

#include "array.h"
#include "cont2d.h"
#include "geomnomb.h"
#include "prueba_informes.h"

namespace {

// The tests feed small shapes worked out by hand to free functions and compare every number with a
// tolerance near rounding error. Where a failed check is expected, the Ignore answers are queued
// before the call that fails, and the report is then looked up by the text of its condition.
// Contours and point arrays are created and released inside each test.
class NombresGeometria : public PruebaRegistro {};

TEST_F(NombresGeometria, Pseudoangulo)
{
    EXPECT_NEAR(mt_pseudoangulo(0, 0, 1, 0), 0., 1e-12);
    EXPECT_NEAR(mt_pseudoangulo(0, 0, 0, 1), 2., 1e-12);
    EXPECT_NEAR(mt_pseudoangulo(0, 0, -1, 0), 4., 1e-12);
    EXPECT_NEAR(mt_pseudoangulo(0, 0, 0, -1), 6., 1e-12);
    double previo = -1;
    // Steps of 5 degrees with a small offset, so the last direction, about 355.6 degrees, is still
    // short of a full turn and the value never wraps back to 0. The centre (1, 1) shows that only
    // the difference between the points counts.
    for (int i = 0; i < 72; i++) {
        double a = i * 2 * 3.14159265358979 / 72 + 0.01;
        double p = mt_pseudoangulo(1, 1, 1 + std::cos(a), 1 + std::sin(a));
        EXPECT_GT(p, previo);
        EXPECT_LT(p, 8.);
        previo = p;
    }
}

TEST_F(NombresGeometria, CirculoYSimetrico)
{
    Cnt2D *c = Cnt2D_Crea();
    uint32_t i = 99, j = 99;
    Cnt2D_AnyadePoligonoCirculo(c, 1, 2, 3, FALSO, 4, &i);
    // CIERTO gives the clockwise sense: the second of the four points is (0, -1) here, whereas the
    // FALSO circle above goes from (4, 2) up to (1, 5).
    Cnt2D_AnyadePoligonoCirculo(c, 0, 0, 1, CIERTO, 4, &j);
    EXPECT_EQ(i, 0u);
    EXPECT_EQ(j, 1u);
    double x, y;
    Cnt2D_Plg2D_GetPunto(c, 0, 0, &x, &y);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    Cnt2D_Plg2D_GetPunto(c, 0, 1, &x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    Cnt2D_Plg2D_GetPunto(c, 1, 1, &x, &y);
    EXPECT_NEAR(y, -1, 1e-12);   // clockwise
    Cnt2D *m = Cnt2D_Simetrico(c);
    ASSERT_EQ(Cnt2D_Plg2D_GetNumPuntos(m, 0), 4u);
    // (-x, y) of the points in reverse order.
    for (uint32_t k = 0; k < 4; k++) {
        double xo, yo, xm, ym;
        Cnt2D_Plg2D_GetPunto(c, 0, k, &xo, &yo);
        // Mirroring alone would turn the sense round, so the order is reversed to keep it: point
        // 0, (4, 2), becomes (-4, 2) at index 3.
        Cnt2D_Plg2D_GetPunto(m, 0, 3 - k, &xm, &ym);
        EXPECT_NEAR(xm, -xo, 1e-12);
        EXPECT_NEAR(ym, yo, 1e-12);
    }
    Cnt2D_Libera(m);
    Cnt2D_Libera(c);
    ignora_informes(1);
    Cnt2D *d = Cnt2D_Crea();
    Cnt2D_AnyadePoligonoCirculo(d, 0, 0, 1, FALSO, 2, NULL);
    EXPECT_EQ(informes("numPtosCirculo >= 3"), 1);
    EXPECT_EQ(Cnt2D_GetNumPoligonos(d), 0u);
    Cnt2D_Libera(d);
}

TEST_F(NombresGeometria, AreaYArco)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 0, 0);
    arr_AnyadirPunto2D(p, 2, 0);
    arr_AnyadirPunto2D(p, 2, 1);
    // Half of 2 by 1, positive because the three points run counter-clockwise.
    EXPECT_DOUBLE_EQ(polin_area_con_signo(p), 1.);
    polin_anyade_arco(p, 0, 0, 2, 1, -1, 0, FALSO, 36);
    EXPECT_GT(arr_GetNumElementos(p), 5u);
    arr_Destruir(p);
    array_t *q = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(q, 0, 0);
    ignora_informes(1);
    EXPECT_DOUBLE_EQ(polin_area_con_signo(q), 0.);
    EXPECT_EQ(informes("numPtos >= 3"), 1);
    arr_Destruir(q);
}

TEST_F(NombresGeometria, EsquinasYExtremos)
{
    double x1, y1, x2, y2, xa, ya, xb, yb;
    // Two sides leave (0, 0), one along x with width 1 and one along y with width 2. Their offset
    // lines y = 1 and x = 2 meet at (2, 1), and (10, 1) and (2, 10) are the far ends of those
    // lines.
    mt_esquina_lados(0, 0, 10, 0, 1, 0, 10, 2, &x1, &y1, &x2, &y2, &xa, &ya, &xb, &yb);
    EXPECT_NEAR(x1, 2, 1e-12);
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(x2, 2, 1e-12);
    EXPECT_NEAR(xa, 10, 1e-12);
    EXPECT_NEAR(ya, 1, 1e-12);
    EXPECT_NEAR(xb, 2, 1e-12);
    EXPECT_NEAR(yb, 10, 1e-12);
    // Parallel sides: two corners, or one moved by the larger width.
    mt_esquina_lados(0, 0, 10, 0, 1, -10, 0, 2, &x1, &y1, &x2, &y2, NULL, NULL, NULL, NULL);
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(y2, 2, 1e-12);
    // Without a place for the second corner, the single one takes width 2, the larger, and lands
    // on (0, 2).
    mt_esquina_lados(0, 0, 10, 0, 1, -10, 0, 2, &x1, &y1, NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 2, 1e-12);
    double a[8];
    mt_extremo_lado(0, 0, 10, 0, 1, 2, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]);
    // Width 1 falls to the right of the side, y = -1, and width 2 to its left, y = 2.
    const double e[8] = {10, -1, 0, -1, 0, 2, 10, 2};
    for (int k = 0; k < 8; k++) EXPECT_NEAR(a[k], e[k], 1e-12) << k;
    EXPECT_TRUE(registro().empty());
}

}  // namespace
