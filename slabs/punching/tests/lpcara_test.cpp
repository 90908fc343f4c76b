// The shear at a support's face against the codes' hand figures: a 0.40 m
// square column, d 0.20, at interior, edge and corner places, EHE-08 46.5
// (fcd 16.667: 0.3 fcd = 5 N/mm2) and ACI 318-19 22.6.6.2 (f'c 25, phi
// 0.75: 1.875 MPa with stirrups, 2.475 with studs), the reaction that
// just reaches the limit giving a utilisation of 1.
#include <gtest/gtest.h>

#include "lpaci.h"
#include "lpcara.h"
#include "lpehe.h"

namespace {

TEST(CaraDelSoporte, LimitesDeLasNormas)
{
    struct Caso {
        int familia, posicion, tipo;
        double capacidad;   // kN
    } casos[] = {
        // u0: 1.6; min(0.4 + 0.6, 0.4 + 0.8) = 1.0; min(0.6, 0.8) = 0.6; x 0.2 x 5000
        {LP_FAMILIA_EHE, LP_INTERIOR, LP_ESTRIBOS, 1600},
        {LP_FAMILIA_EHE, LP_BORDE, LP_ESTRIBOS, 1000},
        {LP_FAMILIA_EHE, LP_ESQUINA, LP_ESTRIBOS, 600},
        // bo: 1.6 + 0.8 = 2.4; 0.6 + 2 x 0.5 = 1.6; 0.5 + 0.5 = 1.0; x 0.2 x 1875
        {LP_FAMILIA_ACI, LP_INTERIOR, LP_ESTRIBOS, 900},
        {LP_FAMILIA_ACI, LP_BORDE, LP_ESTRIBOS, 600},
        {LP_FAMILIA_ACI, LP_ESQUINA, LP_ESTRIBOS, 375},
        {LP_FAMILIA_ACI, LP_INTERIOR, LP_PERNOS, 0.75 * 0.66 * 5 * 2.4 * 0.2 * 1000},
    };
    for (const Caso &c : casos) {
        EXPECT_NEAR(lp_utilizacion_cara(c.familia, c.capacidad, 0.4, 0.4, 0.2, c.posicion, 25 / 1.5, 25, c.tipo), 1.0, 1e-9)
            << c.familia << " " << c.posicion;
        EXPECT_NEAR(lp_utilizacion_cara(c.familia, 0.5 * c.capacidad, 0.4, 0.4, 0.2, c.posicion, 25 / 1.5, 25, c.tipo), 0.5,
                    1e-9);
    }
}

}   // namespace
