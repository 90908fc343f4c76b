// Tests of the creation of drop panels in waffle panels.
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "borraba.h"
#include "ptv.h"
#include "prueba_abacos_planta.h"
#include "recintos.h"

class CreaAbaco : public PruebaAbacos {};

// A rectangle inside a waffle, touching no beam: four contour beams, one
// drop panel, the waffle keeps the rest with a hole.
TEST_F(CreaAbaco, RectanguloInteriorDaCuatroVigasYUnHueco)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    punto_t *r[4];
    rectangulo(r, 5.0, 5.0, 7.0, 7.0);
    int16_t entero = -1;
    panyo_t *resto = eab_genera_abaco(r, re, NULL, bp, bp_centro(bp), 0, 0, 1, &arm_, 0, NULL, pl_, &entero);
    libera(r);
    EXPECT_EQ(mensajes(), "");
    EXPECT_EQ(entero, 0);
    EXPECT_EQ(num_vigas(BABACO), 4);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_panyos(PANYO_RETICULAR), 1);
    panyo_t *ab = primero(PANYO_ABACO);
    ASSERT_NE(resto, nullptr);
    EXPECT_TRUE(pa_reticular(resto));
    EXPECT_EQ(pa_reticular_del_abaco(ab), resto);
    EXPECT_EQ(pa_num_recs(resto), 2);
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(ab), NULL)), 4.0, 0.01);   // faces of lines without width
    EXPECT_EQ(num_registros(), 1);
    uint16_t n = 0;
    panyo_t **p = ab_panyos(1, &n, pl_);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(p[0], ab);
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);
    EXPECT_EQ(m_reticular_en_abaco, nullptr);
    EXPECT_EQ(m_etapa, 2);
    CONSISTENTE(pl_);
}
