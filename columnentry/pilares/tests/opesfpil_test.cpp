// Tests of the nearest column or shear wall: distances, ties, the kinds
// allowed, the floor tested and nothing found.
#include "opesfpil.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Opesfpil : public PruebaObra {
protected:
    // Groups of one floor each (floors 1 to 4).
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int i = 0; i < 4; i++) prueba_grupo_de_plantas(&o, 1);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    void pilar(double x, double y, uint16_t gpi = 0, uint16_t gpf = 4)
    {
        prueba_pilar_en_grupos(&o, ("P" + std::to_string(o.numPilares + 1)).c_str(), gpi, gpf, x, y);
    }
    struct Hallado {
        BOOL hallado, esPilar;
        uint16_t indice, segmento;
        double distancia, x, y;
    };
    Hallado busca(int16_t planta, double x, double y, BOOL soloPilares = FALSO, BOOL soloPantallas = FALSO)
    {
        Hallado h{};
        h.hallado = opesfpil_elemento_cercano(&o, planta, x, y, soloPilares, soloPantallas, &h.esPilar, &h.indice,
                                              &h.segmento, &h.distancia, &h.x, &h.y);
        return h;
    }
    obra_t o{};
};

TEST_F(Opesfpil, ElMasCercanoYLosEmpatesQuedanParaElPrimero)
{
    pilar(0.0, 0.0);
    pilar(2.0, 0.0);
    pilar(8.0, 0.0);
    prueba_pantalla_recta(&o, "M1", 10.0, 12.0, 0.0, 0, 4);   // from (10, 0) to (12, 0) about (0, 0)
    const struct {
        double x, y;
        bool esPilar;
        uint16_t indice;
        double distancia;
    } casos[] = {
        {0.5, 0.0, true, 0, 0.5},
        {1.0, 0.0, true, 0, 1.0},    // between the first two: the first
        {9.0, 0.0, true, 2, 1.0},    // a column and a wall as far: the column
        {11.0, 3.0, false, 0, 3.0},  // over the wall
        {13.0, 0.0, false, 0, 1.0},  // beyond its end
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const Hallado h = busca(2, c.x, c.y);
        ASSERT_TRUE(h.hallado);
        EXPECT_EQ(h.esPilar != FALSO, c.esPilar);
        EXPECT_EQ(h.indice, c.indice);
        EXPECT_NEAR(h.distancia, c.distancia, 1e-9);
    }
    const Hallado p = busca(2, 1.9, 0.0);
    EXPECT_DOUBLE_EQ(p.x, 2.0);   // the column's plan point
    const Hallado w = busca(2, 11.0, 3.0);
    EXPECT_EQ(w.segmento, 0);
}

TEST_F(Opesfpil, SoloLosTiposPedidosYLasPlantasDondeEstan)
{
    pilar(0.0, 0.0, 0, 2);   // floors 1 and 2
    prueba_pantalla_recta(&o, "M1", 3.0, 5.0, 0.0, 2, 4);   // floors 3 and 4
    EXPECT_EQ(busca(1, 2.9, 0.0).esPilar, CIERTO);
    EXPECT_EQ(busca(1, 2.9, 0.0, FALSO, CIERTO).hallado, FALSO);   // no wall at floor 1
    EXPECT_EQ(busca(3, 0.0, 0.0).esPilar, FALSO);                   // no column at floor 3
    EXPECT_EQ(busca(2, 0.0, 0.0, FALSO, CIERTO).esPilar, FALSO);    // the wall starts at floor 2
    const Hallado h = busca(-1, 0.0, 0.0, CIERTO, FALSO);           // each at its first floor
    EXPECT_TRUE(h.hallado && h.esPilar);
}

TEST_F(Opesfpil, NadaHalladoDejaElIndiceVacio)
{
    Hallado h = busca(1, 1.0, 1.0);
    EXPECT_FALSE(h.hallado);
    EXPECT_EQ(h.indice, USHRT_MAX);
    EXPECT_EQ(h.distancia, 0.0);
    pilar(0.0, 0.0, 0, 1);
    h = busca(3, 0.0, 0.0);
    EXPECT_FALSE(h.hallado);
    BOOL es = CIERTO;
    uint16_t i = 0;
    EXPECT_FALSE(opesfpil_elemento_cercano(&o, 3, 0.0, 0.0, FALSO, FALSO, &es, &i, NULL, NULL, NULL, NULL));
}

}  // namespace
