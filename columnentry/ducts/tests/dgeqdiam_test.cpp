// Tests of the side ranges and the point adjustment of the
// equivalent-diameter dialog.
#include "dgeqdiam.h"

#include <gtest/gtest.h>

#include "diamequi.h"

namespace {

opc_conductos_t opciones()
{
    opc_conductos_t o{};
    const double v[8] = {0.2, 0.75, 6, 2, 15, 0.1, 3, 10};
    for (int i = 0; i < 8; i++) o.valor[i] = v[i];
    return o;
}

TEST(DgEqDiam, RangosDeUnaSeccion)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o, 0.3, 0.2, &r));
    const double De = diamequi_diametro(0.3, 0.2);
    // inside every range the matching side keeps the ratio within relacion_max
    EXPECT_LE(diamequi_lado(0.2, 0.3, r.x_min), 3 * r.x_min + 1e-9);
    EXPECT_GT(diamequi_lado(0.2, 0.3, r.x_min - 0.01), 3 * (r.x_min - 0.01));
    EXPECT_LE(diamequi_lado(0.3, 0.2, r.y_min), 3 * r.y_min + 1e-9);
    EXPECT_LE(r.x_max, 0.2 * 3 + 1e-9);
    EXPECT_LE(r.y_max, 0.3 * 3 + 1e-9);
    EXPECT_GE(r.x_max, 0.3 - 1e-9);
    EXPECT_GE(r.y_max, 0.2 - 1e-9);
    EXPECT_GE(diamequi_lado(0.2, 0.3, r.x_max), r.y_min - 1e-9);
    EXPECT_NEAR(diamequi_diametro(r.x_max, diamequi_lado(0.2, 0.3, r.x_max)), De, 0.001);
}

TEST(DgEqDiam, LosLadosInicialesNoAbrenElDialogo)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    EXPECT_FALSE(dgeqdiam_rangos(&o, 0.1, 0.1, &r));
    EXPECT_TRUE(dgeqdiam_rangos(&o, 0.1, 0.11, &r));
}

TEST(DgEqDiam, ElPuntoArrastradoQuedaEnLaCurvaYEnSusRangos)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o, 0.3, 0.2, &r));
    // beyond x_max: at x_max with its matching height
    double x = 5.0, y = 0.0;
    dgeqdiam_ajusta_punto(&r, 0.3, 0.2, &x, &y);
    EXPECT_NEAR(x, r.x_max, 1e-9);
    EXPECT_NEAR(y, diamequi_lado(0.2, 0.3, r.x_max), 1e-9);
    // taller than wide: the width follows the height
    x = 0.0;
    y = 0.333;
    dgeqdiam_ajusta_punto(&r, 0.3, 0.2, &x, &y);
    EXPECT_NEAR(y, 0.33, 1e-9);
    EXPECT_NEAR(diamequi_diametro(x, y), diamequi_diametro(0.3, 0.2), 0.001);
}

}  // namespace

#include "dgconhor.h"

namespace {

TEST(DgConHor, ConversionesDeIgualArea)
{
    EXPECT_NEAR(dgconhor_a_circular(0.3, 0.2), 0.30, 1e-12);   // 0.276
    EXPECT_NEAR(dgconhor_a_rectangular(0.3), 0.25, 1e-12);     // 0.266
}

TEST(DgConHor, BotonDelDiametroEquivalente)
{
    const opc_conductos_t o = opciones();
    EXPECT_TRUE(dgconhor_muestra_equivalente(&o, 0.3, 0.2));
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.1, 0.1));   // both at lado_inicial
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.0, 0.0));   // a circle
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.9, 0.3));   // three times the height
    EXPECT_TRUE(dgconhor_muestra_equivalente(&o, 0.89, 0.3));
}

}  // namespace
