// Tests of the automatic drop panels around columns.
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "prueba_abacos_planta.h"
#include "recintos.h"

class AbacoAutomatico : public PruebaAbacos {
protected:
    void TearDown() override
    {
        eab_libera_punto_guardado();
        PruebaAbacos::TearDown();
    }
    // The extents of the 0.40 column at (0, 0) among the floor's columns,
    // for a waffle at angle 0 and 0.30 deep.
    void vuelos(bigpilar_t *bp, double E[4], double angulo = 0.0)
    {
        eab_vuelos_abaco(bp, NULL, pl_->pilares, pl_->vigas, angulo, std::sin(angulo), std::cos(angulo), 0.30, E, pl_);
    }
};

// A sixth of the clear distance, between 2.5 h and 5 h; 2.5 h without a
// neighbour; only neighbours within 20 degrees of a direction count, by
// their projected distance.
TEST_F(AbacoAutomatico, VuelosPorVecinos)
{
    const double f = (double)(1.0f / 6.0f);
    struct caso_t {
        const char *que;
        std::vector<std::pair<double, double>> vecinos;
        double e[4];
    };
    const double a10 = 10 * M_PI / 180, a30 = 30 * M_PI / 180;
    const caso_t casos[] = {
        {"four at 6 m", {{6, 0}, {0, 6}, {-6, 0}, {0, -6}}, {5.8 * f, 5.8 * f, 5.8 * f, 5.8 * f}},
        {"none", {}, {0.75, 0.75, 0.75, 0.75}},
        {"10 degrees off counts",
         {{6 * std::cos(a10), 6 * std::sin(a10)}},
         {(6 * std::cos(a10) - 0.2) * f, 0.75, 0.75, 0.75}},
        {"30 degrees off is ignored", {{6 * std::cos(a30), 6 * std::sin(a30)}}, {0.75, 0.75, 0.75, 0.75}},
        {"2 m away: at least 2.5 h", {{2, 0}, {0, 2}}, {0.75, 0.75, 0.75, 0.75}},
        {"20 m away: at most 5 h", {{20, 0}}, {1.5, 0.75, 0.75, 0.75}},
    };
    for (const caso_t &c : casos) {
        planta();
        bigpilar_t *bp = pilar_cuadrado(0, 0);
        for (auto [x, y] : c.vecinos) pilar_cuadrado(x, y);
        double E[4];
        vuelos(bp, E);
        for (int k = 0; k < 4; k++) EXPECT_NEAR(E[k], c.e[k], 1e-9) << c.que << " direction " << k;
        eab_libera_punto_guardado();
    }
}

// The rectangle reaches the extents beyond each face, in the waffle axes.
TEST_F(AbacoAutomatico, EsquinasAlrededorDelPilar)
{
    bigpilar_t *bp = pilar_cuadrado(0, 0);
    pilar_cuadrado(6, 0);
    punto_t org, ext;
    eab_esquinas_abaco(bp, NULL, pl_->pilares, pl_->vigas, 0, 0, 1, 0.30, &org, &ext, pl_);
    EXPECT_NEAR(org.x, -0.2 - 0.75, 1e-9);
    EXPECT_NEAR(org.y, -0.2 - 0.75, 1e-9);
    EXPECT_NEAR(ext.x, 0.2 + 5.8 * (double)(1.0f / 6.0f), 1e-9);
    EXPECT_NEAR(ext.y, 0.2 + 0.75, 1e-9);
    // The reference point of the quadrants is the centre of the columns.
    ASSERT_NE(m_punto_referencia_abacos, nullptr);
    EXPECT_NEAR(m_punto_referencia_abacos->x, 3.0, 1e-12);
    EXPECT_NEAR(m_punto_referencia_abacos->y, 0.0, 1e-12);
}

// One column inside a waffle: its drop panel is fitted outward to the
// ribs, recorded with the column, and the floor stays consistent.
TEST_F(AbacoAutomatico, UnPilarInterior)
{
    reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_vigas(BABACO), 4);
    panyo_t *ab = primero(PANYO_ABACO);
    punto_t min, max;
    pa_caja(ab, &min, &max);
    // 6 - 0.2 - 0.75 = 5.05 goes out to the -u face of the rib at 4.8; 6.95
    // to the +u face of the rib at 7.2.
    EXPECT_NEAR(min.x, 4.74, 0.001);
    EXPECT_NEAR(min.y, 4.74, 0.001);
    EXPECT_NEAR(max.x, 7.26, 0.001);
    EXPECT_NEAR(max.y, 7.26, 0.001);
    ASSERT_EQ(num_registros(), 1);
    EXPECT_EQ(ab_abaco(1, pl_)->abIndPil, 5);   // the fifth column of the floor
    EXPECT_EQ(m_regenerando_abacos, 0);
    CONSISTENTE(pl_);
}

// The all-columns command on a waffle with two inner columns and four at
// its corners: every column gets its drop panel, the waffle its ribs again.
TEST_F(AbacoAutomatico, TodosLosPilares)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    pilar_cuadrado(4, 6);
    pilar_cuadrado(8, 6);
    eab_abacos_planta(pl_);
    EXPECT_EQ(s_ids_abacos_nuevos, nullptr);
    EXPECT_EQ(num_registros(), 6);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 6);
    ASSERT_EQ(num_panyos(PANYO_RETICULAR), 1);
    EXPECT_FALSE(l_vacia(pa_viguetas(primero(PANYO_RETICULAR))));
    (void)re;
    CONSISTENTE(pl_);
}
