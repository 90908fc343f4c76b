// Tests of the common drawing functions of the frame elevation: turn codes,
// the side of a segment, the nearest axis, colours by state, and words that
// keep their polygon in a zone and are drawn by state and clip.
#include "p_comun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "velklim.h"

namespace {

class ComunAlzado : public PruebaSalidas {};

TEST_F(ComunAlzado, TurnCodesOfTheTableNearlyStraightAndRepeatedPoints)
{
    struct Caso {
        double cx, cy;
        int16_t codigo;
    };
    // A = (0,0), B = (1,0); u = (1,0), so g = -v.y and d = v.x.
    const std::vector<Caso> casos = {
        {2., -1., 1},  // d > 0, g > 0 (a right turn)
        {2., 0., 2},   // straight on
        {2., 1., 3},   // d > 0, g < 0 (a left turn)
        {1., 1., 4},   // square left
        {0., 1., 5},   // back and left
        {0., 0., 6},   // full reversal
        {0., -1., 7},  // back and right
        {1., -1., 8},  // square right
        {1001., 0.00001, 2},   // collinear up to rounding on a long leg
        {1., 0., 2},   // C repeats B
    };
    for (const Caso &c : casos)
        EXPECT_EQ(com_TipoGiro(0., 0., 1., 0., c.cx, c.cy), c.codigo) << c.cx << "," << c.cy;
    EXPECT_EQ(com_TipoGiro(0., 0., 0., 0., 1., 1.), 2);   // A repeats B
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ComunAlzado, SideOfASegmentAgainstALine)
{
    struct Caso {
        double px, py, qx, qy;
        int16_t lado;
        const char *que;
    };
    const std::vector<Caso> casos = {
        {0.5, -1., 0.5, 1., 0, "crossing"},
        {0.5, 0., 0.5, 1., 0, "touching the line"},
        {0.2, 0.5, 0.8, 0.6, 2, "above"},
        {0.2, -0.5, 0.8, -0.6, 1, "below"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(com_LadoSegmento(0., 0., 1., 0., c.px, c.py, c.qx, c.qy), c.lado) << c.que;
}

TEST_F(ComunAlzado, NearestAxisPrefersTheRightOneMidwayAndNeverAMissingSide)
{
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(v, 0., 0.);
    arr_AnyadirPunto2D(v, 4., 0.);
    uint32_t i = 99;
    double d = -1.;
    int16_t lado = -1;
    ASSERT_TRUE(com_EjeMasProximo(v, 1.5, 2.5, &i, &d, &lado));   // 1.5 from each
    EXPECT_EQ(i, 1u);
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_EQ(lado, p_DCHA);
    ASSERT_TRUE(com_EjeMasProximo(v, 1.0, 2.5, &i, &d, &lado));
    EXPECT_EQ(i, 0u);
    EXPECT_EQ(lado, p_IZQDA);
    ASSERT_TRUE(com_EjeMasProximo(v, 4.5, 5.0, &i, &d, &lado));   // no axis on the right
    EXPECT_EQ(i, 1u);
    EXPECT_DOUBLE_EQ(d, 0.5);
    EXPECT_EQ(lado, p_IZQDA);
    EXPECT_TRUE(com_EjeEnX(v, 4.00001, &i));
    EXPECT_EQ(i, 1u);
    arr_Destruir(v);
    array_t *vacio = arr_Crear(0, elem_PUNTO2D, 0);
    EXPECT_FALSE(com_EjeMasProximo(vacio, 1., 2., &i, &d, &lado));
    arr_Destruir(vacio);
}

TEST_F(ComunAlzado, AxisInRangeByDirectionAndInterpolation)
{
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(v, 0., 3.);
    arr_AnyadirPunto2D(v, 4., 3.);
    limites_t *r = rec_Crea(3.99995, 0., 5., 2.);   // reaches x 4 within tolerance, not y 3
    EXPECT_TRUE(com_HayEjeEnRango(r, v, 1));
    EXPECT_FALSE(com_HayEjeEnRango(r, v, 0));
    rec_Libera(r);
    arr_Destruir(v);
    EXPECT_DOUBLE_EQ(com_Interpola(1., 3., 4., 1.), 1.5);
    EXPECT_DOUBLE_EQ(com_Interpola(2., 2., 0., 1.), 2.);   // equal ends need no distance
    EXPECT_DOUBLE_EQ(com_DivEscala(0.15, 50), 0.003);
    EXPECT_DOUBLE_EQ(com_MulEscala(0.003, 50), 0.15);
}

TEST_F(ComunAlzado, ColourByStateTakesTheFirstFlagSet)
{
    struct Caso {
        BOOL borrar, a, b;
        BOOL hay;
        int color;
    };
    const std::vector<Caso> casos = {
        {CIERTO, CIERTO, CIERTO, CIERTO, 0},
        {FALSO, CIERTO, CIERTO, CIERTO, 12},
        {FALSO, FALSO, CIERTO, CIERTO, 9},
        {FALSO, FALSO, FALSO, FALSO, 255},
    };
    for (const Caso &c : casos) {
        BYTE color = 77;
        EXPECT_EQ(com_ColorEstado(c.borrar, c.a, c.b, &color), c.hay);
        EXPECT_EQ(color, c.color);
    }
}

TEST_F(ComunAlzado, TextPolygonFollowsTheJustification)
{
    // Justification 1: the insertion point is the lower left corner.
    Plg2D *p = com_PoligonoTexto(1., 2., 1, 0.5, 3., 1., 0.);
    std::vector<std::pair<double, double>> esperado = {{1., 2.5}, {1., 2.}, {4., 2.}, {4., 2.5}};
    ASSERT_EQ(Plg2D_GetNumPuntos(p), 4u);
    for (uint32_t i = 0; i < 4; i++) {
        double x, y;
        Plg2D_GetPunto(p, i, &x, &y);
        EXPECT_NEAR(x, esperado[i].first, 1e-12) << i;
        EXPECT_NEAR(y, esperado[i].second, 1e-12) << i;
    }
    Plg2D_Libera(p);
}

TEST_F(ComunAlzado, FramedWordOfOneCharacterHasTheCircleBox)
{
    // Every character is half the height long: "7" at height 1 is 0.5 x 1,
    // under 1.5 heights, so the frame is a circle of 2.4 half diagonals.
    Zona2D *z = Zona2D_Crea(0);
    palabra_t *w = pal_Crear("7", 0., 0., 5, 1., 0.8, CIERTO, z);
    const double diametro = 2.4 * std::sqrt(0.25 * 0.25 + 0.5 * 0.5);
    EXPECT_NEAR(w->longitud, diametro, 1e-12);
    EXPECT_NEAR(w->alto, diametro, 1e-12);
    palabra_t *largo = pal_Crear("ABCD", 0., 0., 5, 1., 0.8, CIERTO, NULL);
    EXPECT_NEAR(largo->longitud, 2. + 1.2, 1e-12);   // a box 1.2 heights longer and high
    EXPECT_NEAR(largo->alto, 1.2, 1e-12);
    EXPECT_EQ(largo->indice, PAL_SIN_INDICE);
    pal_Destruir(largo, NULL);
    pal_Destruir(w, z);
    EXPECT_EQ(Zona2D_GetNumPoligonos(z), 0u);
    Zona2D_Libera(z);
}

TEST_F(ComunAlzado, WordMovesAndResizesItsPolygonInTheZone)
{
    Zona2D *z = Zona2D_Crea(0);
    palabra_t *w = pal_Crear("AB", 0., 0., 1, 1., 1., FALSO, z);   // 1 x 1 from the origin
    pal_Desplaza(w, z, 2., 3.);
    const limites_t *l = Plg2D_GetLimites(Zona2D_GetPoligono(z, w->indice));
    double ox, oy, ex, ey;
    rec_GetLimites(l, &ox, &oy, &ex, &ey);
    EXPECT_NEAR(ox, 2., 1e-12);
    EXPECT_NEAR(oy, 3., 1e-12);
    EXPECT_NEAR(ex, 3., 1e-12);
    EXPECT_NEAR(ey, 4., 1e-12);
    EXPECT_TRUE(pal_CambiaTexto(w, "ABCD", 1., 1., z));   // longer
    EXPECT_EQ(Zona2D_GetNumPoligonos(z), 1u);
    rec_GetLimites(Plg2D_GetLimites(Zona2D_GetPoligono(z, w->indice)), &ox, &oy, &ex, &ey);
    EXPECT_NEAR(ex - ox, 2., 1e-12);
    EXPECT_FALSE(pal_CambiaTexto(w, "AB", 1., 1., z));   // shorter
    pal_Destruir(w, z);
    EXPECT_EQ(Zona2D_GetNumPoligonos(z), 0u);
    Zona2D_Libera(z);
}

TEST_F(ComunAlzado, WordIsDrawnInItsStateColourOnlyInsideTheClip)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    Zona2D *z = Zona2D_Crea(0);
    palabra_t *w = pal_Crear("AB", 10., 10., 1, 1., 1., FALSO, z);
    limites_t *lejos = rec_Crea(0., 0., 5., 5.);
    limites_t *cerca = rec_Crea(9., 9., 12., 12.);
    d.olvida();
    pal_Dibujar(w, 1., 1., CIERTO, FALSO, CIERTO, FALSO, z, NULL, lejos, s);
    EXPECT_EQ(d.todas(), "");
    pal_Dibujar(w, 1., 1., CIERTO, FALSO, CIERTO, FALSO, z, NULL, cerca, s);
    std::string t = d.todas();
    EXPECT_NE(t.find("color 12"), std::string::npos) << t;
    EXPECT_NE(t.find("texto 'AB' 10 10 1"), std::string::npos) << t;
    d.olvida();
    pal_Dibujar(w, 1., 1., FALSO, FALSO, CIERTO, FALSO, z, NULL, NULL, s);   // not editing: no colour
    t = d.todas();
    EXPECT_EQ(t.find("color"), std::string::npos) << t;
    EXPECT_NE(t.find("texto 'AB'"), std::string::npos) << t;
    rec_Libera(lejos);
    rec_Libera(cerca);
    pal_Destruir(w, z);
    Zona2D_Libera(z);
    vplan_cierra_salida(s);
}

}   // namespace
