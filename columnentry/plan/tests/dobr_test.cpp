// Tests of the elevation of the job's floors: heights, the storey and the
// floor at a height, and the seismic heights kept in step with the top.
#include "dobr.h"

#include <gtest/gtest.h>

#include "obra.h"
#include "prueba_obra.h"
#include "velkspy.h"

namespace {

class Alzado : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
    }
    void TearDown() override
    {
        quita_plantas();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Floors of the given storey heights (only their heights).
    void plantas(std::initializer_list<double> alturas)
    {
        quita_plantas();
        o.numPlantas = (uint16_t)alturas.size();
        o.planta = (planta_t *)mem_calloc(o.numPlantas, sizeof(planta_t));
        uint16_t i = 0;
        for (double h : alturas) o.planta[i++].altura = h;
    }
    void quita_plantas()
    {
        if (o.planta != NULL) mem_free(o.planta);
        o.planta = NULL;
        o.numPlantas = 0;
    }
    obra_t o;
};

TEST_F(Alzado, AlturasYAnchoDeLaVista)
{
    plantas({3.0, 2.5, 2.5});
    EXPECT_DOUBLE_EQ(dobr_cota_acumulada(&o, 0), 0.0);
    EXPECT_DOUBLE_EQ(dobr_cota_acumulada(&o, 2), 5.5);
    EXPECT_DOUBLE_EQ(dobr_altura_total(&o), 8.0);
    EXPECT_DOUBLE_EQ(dobr_ancho_vista(&o), 3.0);   // under 9 m
    plantas({6.0, 6.0});
    EXPECT_DOUBLE_EQ(dobr_ancho_vista(&o), 4.0);
}

TEST_F(Alzado, PlantaEnAlturaYMasProxima)
{
    plantas({3.0, 2.5, 2.5});
    struct Caso {
        double h;
        uint16_t tramo, proxima;
    } casos[] = {
        {-1.0, 0, 0}, {0.0, 0, 0}, {1.5, 0, 0},   // halfway: the lower floor
        {3.0, 0, 1},                              // on a level: the storey below
        {3.1, 1, 1},  {4.3, 1, 2}, {8.0, 2, 3}, {9.0, 3, 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(dobr_planta_en_altura(&o, c.h), c.tramo);
        EXPECT_EQ(dobr_planta_mas_proxima(&o, c.h), c.proxima);
    }
}

// Raising the top by 0.5 m raises a positive reference height by as much;
// lowering it below one sets that one to -1; an unset one stays unset.
TEST_F(Alzado, LasAlturasDelSismoSiguenALaCubierta)
{
    plantas({3.0, 3.0});
    ASSERT_NE(o.sismo, nullptr);
    o.sismo->sismo_NTE.altura = 5.0;
    o.sismo->sismo_italia.altura = -1.0;
    dobr_guarda_altura_total(&o);
    o.planta[1].altura = 3.5;
    dobr_actualiza_altura_total(&o);
    EXPECT_DOUBLE_EQ(o.sismo->sismo_NTE.altura, 5.5);
    EXPECT_DOUBLE_EQ(o.sismo->sismo_italia.altura, -1.0);
    dobr_actualiza_altura_total(&o);   // no change since: nothing moves
    EXPECT_DOUBLE_EQ(o.sismo->sismo_NTE.altura, 5.5);
    o.planta[1].altura = -3.0;
    dobr_actualiza_altura_total(&o);
    EXPECT_DOUBLE_EQ(o.sismo->sismo_NTE.altura, -1.0);
}

}  // namespace
