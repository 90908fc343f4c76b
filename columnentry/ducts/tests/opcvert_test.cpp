// Tests of the vertical-duct command's fixing kind from a click.
#include "opcvert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The nine kinds around the point, a turned duct, and the border of the
// tolerance (t itself is "within" on the negative side only).
TEST(OpcVert, TipoDeAjustePorLaPulsacion)
{
    const double t = 0.05;
    struct Caso {
        double dx, dy, giro;
        int32_t tipo;
    } const CASOS[] = {
        {0.0, 0.0, 0.0, 0},    {0.04, -0.04, 0.0, 0}, {0.1, 0.1, 0.0, 1},   {-0.1, 0.1, 0.0, 2},
        {0.1, -0.1, 0.0, 3},   {-0.1, -0.1, 0.0, 4},  {0.0, 0.1, 0.0, 5},   {-0.1, 0.0, 0.0, 6},
        {0.0, -0.1, 0.0, 7},   {0.1, 0.0, 0.0, 8},    {0.05, 0.0, 0.0, 0},  {-0.05, 0.0, 0.0, 6},
        {0.0, -0.05, 0.0, 7},  {0.0, 0.05, 0.0, 0},
        // a duct turned a quarter: a click to the east lies below its axis
        {0.1, 0.0, M_PI / 2, 7}, {-0.1, -0.1, M_PI / 2, 2},
    };
    for (const Caso &c : CASOS)
        EXPECT_EQ(opcvert_tipo_ajuste(c.dx, c.dy, c.giro, t), c.tipo) << c.dx << ", " << c.dy << " @ " << c.giro;
}

// The offsets of a duct fixed again with an offset of 0.3: along the
// corner or side it is fixed by, none at the centre.
TEST(OpcVert, DesplazamientosPorElTipoDeAjuste)
{
    const struct {
        int32_t tipo;
        double dx, dy;
    } CASOS[] = {{0, 0, 0},     {1, 0.3, 0.3},  {2, -0.3, 0.3}, {3, 0.3, -0.3}, {4, -0.3, -0.3},
                 {5, 0, 0.3},   {6, -0.3, 0},   {7, 0, -0.3},   {8, 0.3, 0},    {9, 0, 0}};
    for (const auto &c : CASOS) {
        double dx = 1, dy = 1;
        opcvert_desplazamientos(c.tipo, 0.3, &dx, &dy);
        EXPECT_DOUBLE_EQ(dx, c.dx) << c.tipo;
        EXPECT_DOUBLE_EQ(dy, c.dy) << c.tipo;
    }
}

}  // namespace
