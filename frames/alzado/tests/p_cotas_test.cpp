// Tests of the node dimension line: one line through every node axis, its
// moves, and a frame of fewer than two nodes.
#include "p_cotas.h"

#include <gtest/gtest.h>

#include <vector>

#include "prueba_informes.h"
#include "rectng.h"

// The group of the tests: the abscissae and height of its one line.
struct grupo_lineas_cota_t {
    std::vector<double> x;
    double y;
    BOOL lado;
    int32_t n;
};

namespace {

fncCotas_t lineas_de_prueba()
{
    fncCotas_t f = {};
    f.lincota_CrearGrupo = [](Zona2D *, const port_formato_cota_t *, const opc_portico_t *, int32_t) {
        return new grupo_lineas_cota_t{{}, 0.0, FALSO, 0};
    };
    f.lincota_DestruirGrupo = [](grupo_lineas_cota_t *g) { delete g; };
    f.lincota_AnyadeLinea = [](grupo_lineas_cota_t *g, BOOL lado, int32_t, double y, const array_t *x, double) {
        for (uint32_t i = 0; i < arr_GetNumElementos(x); i++) g->x.push_back(arr_GetDouble(x, i));
        g->y = y;
        g->lado = lado;
        return (uint32_t)g->n++;
    };
    f.lincota_Desplaza = [](grupo_lineas_cota_t *g, double dx, double dy) {
        for (double &x : g->x) x += dx;
        g->y += dy;
    };
    return f;
}

class CotasNudos : public PruebaCajas {
protected:
    opc_portico_t opc = {};
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    cotas_t *c = nullptr;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        opc.div_escala = 1;
        for (double x : {0.0, 4.0, 7.5}) arr_AnyadirPunto2D(v, x, 3.0);
    }
    void TearDown() override
    {
        if (c != nullptr) cts_Destruir(c);
        arr_Destruir(v);
        *fnccot_tabla() = fncCotas_t{};
        PruebaCajas::TearDown();
    }
};

TEST_F(CotasNudos, OneLineThroughEveryNodeAxisThatMovesWithTheObject)
{
    *fnccot_tabla() = lineas_de_prueba();
    c = cts_Crear(v, &opc, 5.0);
    ASSERT_NE(c->grupo, nullptr);
    EXPECT_EQ(c->grupo->n, 1);
    EXPECT_EQ(c->grupo->x, (std::vector<double>{0.0, 4.0, 7.5}));
    EXPECT_EQ(c->grupo->lado, CIERTO);
    EXPECT_DOUBLE_EQ(c->grupo->y, 5.0);
    cts_Desplaza(c, 1.0, 0.5);
    EXPECT_DOUBLE_EQ(cts_GetY(c), 5.5);
    EXPECT_EQ(c->grupo->x, (std::vector<double>{1.0, 5.0, 8.5}));
    cts_PonY(c, 2.0);
    EXPECT_DOUBLE_EQ(cts_GetY(c), 2.0);
    EXPECT_DOUBLE_EQ(c->grupo->y, 2.0);
}

TEST_F(CotasNudos, WithoutTheDimensionModuleTheLineIsKeptAndMeasured)
{
    c = cts_Crear(v, &opc, 5.0);
    EXPECT_EQ(c->grupo, nullptr);
    const limites_t *l = cts_GetLimites(c);
    EXPECT_EQ((std::vector<double>{l->xmin, l->xmax, l->ymin, l->ymax}), (std::vector<double>{0.0, 7.5, 5.0, 5.0}));
    cts_Desplaza(c, 0.0, -1.0);
    EXPECT_DOUBLE_EQ(cts_GetLimites(c)->ymin, 4.0);
}

TEST_F(CotasNudos, FewerThanTwoNodesGiveAnEmptyLine)
{
    arr_Reducir(v, 1);
    const auto cajas = prueba_informes([&] { c = cts_Crear(v, &opc, 5.0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(arr_GetNumElementos(c->abscisas), 0u);
    EXPECT_FALSE(rec_Inicializado(cts_GetLimites(c)));
}

}   // namespace
