// The screen profile, its metrics, colours and palettes.
#include "plat_pantalla.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PlatPerfil : public ::testing::Test {
protected:
    void TearDown() override { plat_pantalla_configura(1024, 768, 32); }
};

TEST_F(PlatPerfil, DefaultsAndConfiguration)
{
    EXPECT_EQ(plat_pantalla_configura(1024, 768, 32), 0);
    EXPECT_EQ(plat_metrica_sistema(PLAT_SM_CXSCREEN), 1024);
    EXPECT_EQ(plat_metrica_sistema(PLAT_SM_CYSCREEN), 768);
    EXPECT_EQ(plat_pantalla_capacidad(PLAT_CAP_BITSPIXEL), 32);
    EXPECT_EQ(plat_pantalla_capacidad(PLAT_CAP_NUMCOLORS), -1);

    EXPECT_EQ(plat_pantalla_configura(640, 480, 8), 0);
    EXPECT_EQ(plat_metrica_sistema(PLAT_SM_CXSCREEN), 640);
    EXPECT_EQ(plat_metrica_sistema(PLAT_SM_CYFULLSCREEN), 480 - plat_metrica_sistema(PLAT_SM_CYCAPTION));
    EXPECT_EQ(plat_pantalla_capacidad(PLAT_CAP_SIZEPALETTE), 256);

    // Refused values leave the profile as it was.
    EXPECT_EQ(plat_pantalla_configura(0, 480, 8), -1);
    EXPECT_EQ(plat_pantalla_configura(640, 480, 16), -1);
    EXPECT_EQ(plat_pantalla_configura(40000, 480, 1), -1);
    EXPECT_EQ(plat_pantalla_ancho(), 640);
    EXPECT_EQ(plat_pantalla_bits(), 8);
    EXPECT_EQ(plat_metrica_sistema(-1), 0);
    EXPECT_EQ(plat_metrica_sistema(PLAT_SM_NUM), 0);
    EXPECT_GT(plat_metrica_sistema(PLAT_SM_CXVSCROLL), 0);
    EXPECT_EQ(plat_pantalla_capacidad(99), -1);
}

TEST(PlatColoresSistema, SystemColoursOfTheClassicScheme)
{
    EXPECT_EQ(plat_color_sistema(PLAT_COLOR_WINDOW), PLAT_RGB(255, 255, 255));
    EXPECT_EQ(plat_color_sistema(PLAT_COLOR_BTNFACE), PLAT_RGB(192, 192, 192));
    EXPECT_EQ(plat_color_sistema(PLAT_COLOR_HIGHLIGHT), PLAT_RGB(0, 0, 128));
    EXPECT_EQ(plat_color_sistema(PLAT_COLOR_GRAYTEXT), PLAT_RGB(128, 128, 128));
    EXPECT_EQ(plat_color_sistema(PLAT_COLOR_NUM), PLAT_RGB(0, 0, 0));
    EXPECT_EQ(PLAT_ROJO(PLAT_RGB(1, 2, 3)), 1);
    EXPECT_EQ(PLAT_AZUL(PLAT_RGB(1, 2, 3)), 3);
}

TEST(PlatPaletas, FixedColoursKeepTheirIndices)
{
    // The sixteen colours of a 16-colour display sit at both ends of the
    // 256-entry palette, and each finds its own fixed entry.
    for (int i = 0; i < 16; i++) {
        int entrada = i < 8 ? i : 240 + i;
        plat_color_t c = plat_paleta_sistema(entrada);
        EXPECT_EQ(plat_color_a_valor(8, c), uint32_t(entrada)) << i;
        EXPECT_EQ(plat_color_a_valor(4, c), uint32_t(i)) << i;
        EXPECT_EQ(plat_valor_a_color(4, uint32_t(i)), c) << i;
    }
    EXPECT_EQ(plat_paleta_sistema(7), PLAT_RGB(192, 192, 192));
    EXPECT_EQ(plat_paleta_sistema(248), PLAT_RGB(128, 128, 128));
    // An exclusive-or of two fixed entries is again a fixed entry of the same sixteen.
    EXPECT_EQ(plat_valor_a_color(8, 7u ^ 248u), PLAT_RGB(255, 255, 255));
    // Every entry of the palette is found again (the cube and the greys too).
    for (int i = 0; i < 256; i++) {
        uint32_t v = plat_color_a_valor(8, plat_paleta_sistema(i));
        EXPECT_EQ(plat_paleta_sistema(int(v)), plat_paleta_sistema(i)) << i;
    }
    EXPECT_EQ(plat_color_a_valor(1, PLAT_RGB(128, 128, 128)), 1u);
    EXPECT_EQ(plat_color_a_valor(1, PLAT_RGB(0, 0, 255)), 0u);
    EXPECT_EQ(plat_color_a_valor(32, 0xFF123456u), 0x123456u);
}

}  // namespace
