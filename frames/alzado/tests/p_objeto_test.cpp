// Tests of the set of frame objects: the beam under an abscissa, the end
// supports and the free interval between supports, with the library's own
// column and trimmer nodes.
#include "p_objeto.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "nudbro.h"
#include "nudpil.h"
#include "rectng.h"
#include "tramo.h"

namespace {

// Frames of spans 4 long at level 3, drawn at scale divisor 1.
class ObjetosAlzado : public PruebaCajas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    objetos_portico_t *o = nullptr;
    opc_portico_t opc = {};
    void TearDown() override
    {
        if (o != nullptr) obj_Destruir(o);
        if (p != nullptr) vig_libera_portico(p);
        arr_Destruir(v);
        PruebaCajas::TearDown();
    }
    void crea(uint16_t vanos)
    {
        p = prueba_portico_crea(vanos, 4.0, 3.0, "P");
    }
    void arma()
    {
        vig_eje_desarrollado(p, v);
        o = obj_Crear(p, v, 1, &opc);
    }
};

TEST_F(ObjetosAlzado, BeamUnderAnAbscissaAndInTheGapBetweenTwo)
{
    crea(2);
    p->tramo[0].despExtremo.dl = -0.4;   // beams 0 to 3.6 and 4.4 to 8
    p->tramo[1].despOrigen.dl = 0.4;
    arma();
    struct Caso {
        double x;
        int32_t viga;
    };
    for (const Caso &c : std::vector<Caso>{{1., 0}, {3.6, 0}, {4.0, 0}, {4.1, 1}, {3.9, 0}, {7., 1}, {-1., -1}, {9., -1}})
        EXPECT_EQ(obj_VigaEnX(o, c.x), c.viga) << c.x;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ObjetosAlzado, AFrameWithoutNodesBuildsNoSupportAndLeavesTheIntervalOpen)
{
    crea(2);
    arma();
    EXPECT_EQ(arr_GetNumElementos(o->pilares), 0u);
    double xi = 0., xd = 0.;
    EXPECT_TRUE(obj_LimitesApoyos(o, 2., &xi, &xd, OBJ_APOYO_CARA, OBJ_APOYO_CARA));
    EXPECT_EQ(xi, -DBL_MAX);
    EXPECT_EQ(xd, DBL_MAX);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ObjetosAlzado, IntervalBetweenColumnsByMode)
{
    crea(2);
    prueba_portico_pilar(p, 0, 0., 0.3, "P1");
    prueba_portico_pilar(p, 1, 0., 0.3, "P2");
    prueba_portico_pilar(p, 1, 2., 0.3, "P3");   // stands on span 1 at 6
    p->nudo[2].datosPilar.apeado = CIERTO;
    prueba_portico_pilar(p, 2, 0., 0.3, "P4");
    arma();
    ASSERT_EQ(arr_GetNumElementos(o->pilares), 4u);
    struct Caso {
        double x;
        int16_t modo;
        BOOL libre;
        double xi, xd;
    };
    const std::vector<Caso> casos = {
        {2., OBJ_APOYO_CARA, CIERTO, 0.15, 3.85},
        {2., OBJ_APOYO_EJE, CIERTO, 0., 4.},
        {2., OBJ_APOYO_EXTREMO, CIERTO, -0.15, 4.},   // the end column's outer face, the next one's axis
        {5., OBJ_APOYO_CARA, CIERTO, 4.15, 7.85},     // the column at 6 does not close the span
        {7., OBJ_APOYO_EXTREMO, CIERTO, 4., 8.15},
        {4.05, OBJ_APOYO_CARA, FALSO, 0., 0.},         // inside a column
        {-5., OBJ_APOYO_CARA, CIERTO, -DBL_MAX, DBL_MAX},   // left of the elevation
    };
    for (const Caso &c : casos) {
        double xi = 0., xd = 0.;
        EXPECT_EQ(obj_LimitesApoyos(o, c.x, &xi, &xd, c.modo, c.modo), c.libre) << c.x << " " << c.modo;
        if (!c.libre) continue;
        EXPECT_NEAR(xi, c.xi, 1e-9) << c.x << " " << c.modo;
        EXPECT_NEAR(xd, c.xd, 1e-9) << c.x << " " << c.modo;
    }
    EXPECT_EQ(obj_VigaEnX(o, 8.1), 1);    // on the end column's outer half
    EXPECT_EQ(obj_VigaEnX(o, -0.1), 0);
    array_t *apeados = arr_Crear(0, elem_U_SHORT, 0);
    obj_PilaresApeados(o, apeados);
    ASSERT_EQ(arr_GetNumElementos(apeados), 1u);
    EXPECT_EQ(arr_GetUShort(apeados, 0), 2);
    arr_Destruir(apeados);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ObjetosAlzado, TrimmerAndColumnAtOneAbscissaTheTrimmerClosesTheLeft)
{
    crea(1);
    prueba_portico_pilar(p, 0, 0., 0.3, "P1");
    prueba_portico_brochal(p, 0, -0.15, 0.0, 0.5, "B1");   // a ghost on the column's left face
    prueba_portico_pilar(p, 1, 0., 0.3, "P2");
    arma();
    int32_t pi, pd, bi, bd;
    obj_ExtremosApoyos(o->pilares, o->brochales, &pi, &pd, &bi, &bd);
    EXPECT_EQ(bi, 0);
    EXPECT_EQ(pi, -1);
    EXPECT_EQ(pd, 1);
    EXPECT_EQ(bd, -1);
    double xi = 0., xd = 0.;
    EXPECT_TRUE(obj_LimitesApoyos(o, 2., &xi, &xd, OBJ_APOYO_CARA, OBJ_APOYO_CARA));
    EXPECT_NEAR(xi, 0.15, 1e-9);   // the column's face beats the trimmer's axis
    EXPECT_NEAR(xd, 3.85, 1e-9);
}

TEST_F(ObjetosAlzado, CantileverWithOneColumnAndFrameWithoutNodesAnswerWithoutReports)
{
    crea(1);
    prueba_portico_pilar(p, 0, 0., 0.3, "P1");
    arma();
    double xi = 0., xd = 0.;
    EXPECT_TRUE(obj_LimitesApoyos(o, 2., &xi, &xd, OBJ_APOYO_CARA, OBJ_APOYO_CARA));
    EXPECT_NEAR(xi, 0.15, 1e-9);
    EXPECT_EQ(xd, DBL_MAX);
    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    int32_t pi = 9, pd = 9, bi = 9, bd = 9;
    obj_ExtremosApoyos(vacio, vacio, &pi, &pd, &bi, &bd);
    EXPECT_EQ(pi, -1);
    EXPECT_EQ(pd, -1);
    EXPECT_EQ(bi, -1);
    EXPECT_EQ(bd, -1);
    arr_Destruir(vacio);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}   // namespace
