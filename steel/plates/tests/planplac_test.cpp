// The sheet's scale divisor by the plate's smaller width, the profile's
// widths from its contour, and the points of a dimension chain.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cont2d.h"
#include "planplac.h"

namespace {

TEST(Planplac, DivisorPorElAnchoMenor)
{
    struct Caso {
        double x, y;
        uint16_t d;
    } casos[] = {
        {0.14, 0.60, 5}, {0.60, 0.14, 5}, {0.15, 0.60, 10}, {0.49, 0.80, 10}, {0.50, 0.80, 20},
        {0.80, 0.50, 20}, {0.01, 0.60, 0}, {0.60, 10.0, 0}, {NAN, 0.5, 0},
    };
    for (const Caso &c : casos) EXPECT_EQ(planplac_divisor_escala(c.x, c.y), c.d) << c.x << " x " << c.y;
}

TEST(Planplac, AnchosDelPerfilCentrado)
{
    Cnt2D *c = Cnt2D_Crea();
    uint32_t i = 0;
    Cnt2D_AnyadePoligono(c, &i);
    for (auto [x, y] : {std::pair{-0.1, -0.15}, {0.1, -0.15}, {0.1, 0.15}, {-0.1, 0.15}}) Cnt2D_Plg2D_AnyadePunto(c, i, x, y);
    double ax = -1, ay = -1;
    EXPECT_TRUE(planplac_anchos_perfil(c, &ax, &ay));
    EXPECT_DOUBLE_EQ(ax, 0.2);
    EXPECT_DOUBLE_EQ(ay, 0.3);
    Cnt2D_Traslada(c, 0.01, 0);   // off centre: refused
    EXPECT_FALSE(planplac_anchos_perfil(c, &ax, &ay));
    EXPECT_EQ(ax, 0.0);
    EXPECT_EQ(ay, 0.0);
    Cnt2D_Libera(c);
    EXPECT_FALSE(planplac_anchos_perfil(NULL, &ax, &ay));
}

// A profile as wide as the plate: its faces on the plate's edges leave two
// points (one dimension); an edge stiffener alone on one point none.
TEST(Planplac, CadenaDePuntosDistintosYOrdenados)
{
    using V = std::vector<double>;
    EXPECT_EQ(planplac_puntos_cadena({0.2, -0.2, -0.1, 0.1}), (V{-0.2, -0.1, 0.1, 0.2}));
    EXPECT_EQ(planplac_puntos_cadena({-0.2, -0.2, 0.2, 0.2}), (V{-0.2, 0.2}));
    EXPECT_EQ(planplac_puntos_cadena({-0.2, -0.2005, 0.2}), (V{-0.2005, 0.2}));   // within 1 mm: once
    EXPECT_EQ(planplac_puntos_cadena({0.1, 0.1}), (V{0.1}));
    EXPECT_EQ(planplac_puntos_cadena({NAN, 0.1}), (V{0.1}));
    EXPECT_TRUE(planplac_puntos_cadena({}).empty());
}

}  // namespace
