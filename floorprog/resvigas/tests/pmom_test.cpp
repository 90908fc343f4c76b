// Tests of the moment units of the joist labels: rounding in both unit
// systems, the tenth of the second one, and values beyond the stored range.
#include "pmom.h"

#include <gtest/gtest.h>

#include "convers.h"
#include "velkconf.h"

namespace {

class Momentos : public ::testing::Test {
protected:
    void SetUp() override { sistema_ = Internacional.sistema_unidades; }
    void TearDown() override { Internacional.sistema_unidades = sistema_; }
    // The internal value that converts to `usuario` in the user's units.
    static double interno(double usuario) { return usuario / conv_convierte(1, 3, 1.0); }
    int32_t sistema_ = 1;
};

TEST_F(Momentos, AlUsuarioRedondeaCadaPaso)
{
    struct caso {
        int sistema;
        double convertido;   // in the user's units, before any rounding
        int mostrado;
    };
    for (caso c : {caso{1, 30.4, 30}, caso{1, 30.5, 31}, caso{1, -30.5, -31}, caso{2, 125.0, 13},
                   // 124.6 goes to 125 first, and 12.5 to 13: one rounding of 12.46 would give 12
                   caso{2, 124.6, 13}, caso{2, 124.4, 12}, caso{2, -125.0, -13}}) {
        Internacional.sistema_unidades = c.sistema;
        EXPECT_EQ(pmom_convierte_momento(interno(c.convertido), CIERTO), c.mostrado)
            << c.sistema << " " << c.convertido;
    }
}

TEST_F(Momentos, DelUsuarioVuelveAlValorGuardado)
{
    for (int sistema : {1, 2}) {
        Internacional.sistema_unidades = sistema;
        for (int v : {0, 15, 123, -40}) {
            const int guardado = pmom_convierte_momento(v, FALSO);
            EXPECT_EQ(pmom_convierte_momento(guardado, CIERTO), v) << sistema << " " << v;
        }
    }
}

TEST_F(Momentos, FueraDeRangoSeQuedaEn32767)
{
    for (int sistema : {1, 2}) {
        Internacional.sistema_unidades = sistema;
        for (BOOL a : {CIERTO, FALSO}) {
            EXPECT_EQ(pmom_convierte_momento(1e300, a), PMOM_FUERA_DE_RANGO);
            EXPECT_EQ(pmom_convierte_momento(-1e300, a), -PMOM_FUERA_DE_RANGO);
            EXPECT_EQ(pmom_convierte_momento(interno(40000.0 * (sistema == 2 ? 10 : 1)), CIERTO),
                      PMOM_FUERA_DE_RANGO);
        }
    }
}

}  // namespace
