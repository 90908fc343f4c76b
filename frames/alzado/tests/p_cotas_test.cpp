// Tests of the node dimension line: one line through every node axis, its
// moves, and a frame of fewer than two nodes.
#include "p_cotas.h"

#include <gtest/gtest.h>

#include <vector>

#include "lincota.h"
#include "prueba_informes.h"
#include "prueba_salidas.h"
#include "rectng.h"

namespace {

// Three axes at 0.0, 4.0 and 7.5, all at height 3.0, give two dimensions of 4.0 and 3.5. A test
// may shorten v before it creates c.
class CotasNudos : public PruebaSalidas {
protected:
    opc_portico_t opc = {};
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    cotas_t *c = nullptr;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        opc.div_escala = 1;
        opc.formato1 = {1, 0};
        opc.texto_s1 = {0.25, 0.2};
        for (double x : {0.0, 4.0, 7.5}) arr_AnyadirPunto2D(v, x, 3.0);
    }
    void TearDown() override
    {
        // c is still null if a test ends before cts_Crear.
        if (c != nullptr) cts_Destruir(c);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
};

TEST_F(CotasNudos, OneLineThroughEveryNodeAxisThatMovesWithTheObject)
{
    c = cts_Crear(v, &opc, 5.0);
    ASSERT_NE(c->grupo, nullptr);
    EXPECT_EQ(c->grupo->num_lineas, 1);
    const linea_cota_t *l = lcota_GetLinea(c->grupo, 0);
    // The line holds the axis positions themselves, not the distances between them, so three nodes
    // give three values.
    EXPECT_EQ(l->cotas, (std::vector<double>{0.0, 4.0, 7.5}));
    EXPECT_EQ(l->lado, 1);
    EXPECT_DOUBLE_EQ(l->pos, 5.0);
    EXPECT_EQ(Zona2D_GetNumPoligonos(cts_GetZona(c)), 3u);   // two texts and the line's box
    // The move is relative: 1.0 is added to every position and 0.5 to the height, 5.0 + 0.5 = 5.5.
    // The pointer l, taken before the move, must still show the line afterwards.
    cts_Desplaza(c, 1.0, 0.5);
    EXPECT_DOUBLE_EQ(cts_GetY(c), 5.5);
    EXPECT_EQ(l->cotas, (std::vector<double>{1.0, 5.0, 8.5}));
    EXPECT_DOUBLE_EQ(l->pos, 5.5);
    EXPECT_GT(cts_GetLimites(c)->ymax, 5.5);   // the texts above the line
    // Unlike the move above, this sets an absolute height, so the earlier 5.5 does not count.
    cts_PonY(c, 2.0);
    EXPECT_DOUBLE_EQ(cts_GetY(c), 2.0);
    EXPECT_DOUBLE_EQ(lcota_GetLinea(c->grupo, 0)->pos, 2.0);
}

TEST_F(CotasNudos, FewerThanTwoNodesGiveAnEmptyLine)
{
    arr_Reducir(v, 1);
    // One node has no distance to measure: creation reports once but still returns an object, with
    // no positions and uninitialised limits, which TearDown destroys as usual.
    const auto cajas = prueba_informes([&] { c = cts_Crear(v, &opc, 5.0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(arr_GetNumElementos(c->abscisas), 0u);
    EXPECT_FALSE(rec_Inicializado(cts_GetLimites(c)));
}

}   // namespace
