// Tests of panels and button rows: the geometry of a row, hit testing at its
// edges, frames, the pressed panel's checkerboard and shifted text, and the
// palettes of a two-colour screen.
#include "pantplan_prueba.h"

namespace {

class Paneles : public PruebaPantalla {
protected:
    // The pixels of colour c inside the rectangle, as offsets from (x0, y0).
    std::set<std::pair<int, int>> de_color(plat_color_t c, int x0, int y0, int x1, int y1)
    {
        std::set<std::pair<int, int>> r;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if (px(x, y) == c) r.insert({x - x0, y - y0});
        return r;
    }
};

TEST_F(Paneles, GeometriaDeLaFilaDeBotones)
{
    const char *const fila[] = {"vA", "X", nullptr, "DXF"};
    const int cw = d_FONTX();
    int16_t bx, by, bw, bh, tx;
    lsx_CajaBoton(10, 20, fila, 1, &bx, &by, &bw, &bh, &tx);
    EXPECT_EQ(bx, 10 + 2 + (2 * cw + 4) + 2);
    EXPECT_EQ(by, 24);
    EXPECT_EQ(bw, 2 * cw);   // the even width of one character
    EXPECT_EQ(bh, d_FONTY());
    EXPECT_EQ(tx, bx + cw / 2);
    // a missing label is a gap one character wide; "DXF" is four wide
    lsx_CajaBoton(10, 20, fila, 3, &bx, &by, &bw, &bh, &tx);
    EXPECT_EQ(bx, 10 + 2 + (2 * cw + 4) + (2 * cw + 4) + (cw + 4) + 2);
    EXPECT_EQ(bw, 4 * cw);
    EXPECT_FALSE(lsx_BotonPulsado(10, 20, fila, 2, 10 + 2 + 4 * cw + 8 + 2, 26));
}

TEST_F(Paneles, PulsacionDosPixelsFueraSiTresNo)
{
    const char *const fila[] = {"vA", "vC"};
    int16_t bx, by, bw, bh;
    lsx_CajaBoton(0, 0, fila, 1, &bx, &by, &bw, &bh, nullptr);
    const int16_t yc = static_cast<int16_t>(by + bh / 2), xc = static_cast<int16_t>(bx + bw / 2);
    struct { int16_t x, y; bool dentro; } casos[] = {
        {int16_t(bx - 2), yc, true}, {int16_t(bx - 3), yc, false},
        {int16_t(bx + bw + 1), yc, true}, {int16_t(bx + bw + 2), yc, false},
        {xc, int16_t(by - 2), true}, {xc, int16_t(by - 3), false},
        {xc, int16_t(by + bh + 1), true}, {xc, int16_t(by + bh + 2), false},
    };
    for (auto &c : casos) EXPECT_EQ(lsx_BotonPulsado(0, 0, fila, 1, c.x, c.y) != 0, c.dentro) << c.x << "," << c.y;
}

TEST_F(Paneles, MarcosElevadoYHundido)
{
    lsx_MarcoElevado(100, 100, 50, 20);   // right 149, bottom 119
    EXPECT_EQ(px(98, 98), pal_Color(15));
    EXPECT_EQ(px(150, 98), pal_Color(15));
    EXPECT_EQ(px(98, 120), pal_Color(15));
    EXPECT_EQ(px(151, 98), pal_Color(7));
    EXPECT_EQ(px(151, 120), pal_Color(7));
    EXPECT_EQ(px(150, 121), pal_Color(7));
    EXPECT_EQ(px(98, 121), pal_Color(7));
    EXPECT_FALSE(tinta(120, 110));
    blanco();
    lsx_MarcoHundido(100, 100, 50, 20);
    EXPECT_EQ(px(98, 98), pal_Color(7));
    EXPECT_EQ(px(151, 110), pal_Color(15));
    EXPECT_EQ(gcolor_actual(), 7);   // the ink is restored
}

TEST_F(Paneles, PanelPulsadoConTramaYTextoDesplazado)
{
    tfuente1();
    lsx_PanelTexto("AB", 100, 100, 80, 30, 0, 0);
    const plat_color_t texto = pal_Color(lsx_Campo(1, 8));
    auto normal = de_color(texto, 100, 100, 179, 129);
    ASSERT_FALSE(normal.empty());
    EXPECT_EQ(px(105, 105), pal_Color(lsx_Campo(1, 1)));   // plain background
    blanco();
    lsx_PanelTexto("AB", 100, 100, 80, 30, LSX_PULSADO, 0);
    auto pulsado = de_color(texto, 100, 100, 179, 129);
    std::set<std::pair<int, int>> movido;
    for (auto p : normal) movido.insert({p.first + 1, p.second + 1});
    EXPECT_EQ(pulsado, movido);
    // the checkerboard of field 2 over field 1, aligned to the window
    const plat_color_t fondo = pal_Color(lsx_Campo(1, 1)), trama = pal_Color(lsx_Campo(1, 2));
    EXPECT_EQ(px(105, 104), (0xAA & (0x80 >> (105 & 7))) ? trama : fondo);
    EXPECT_EQ(px(105, 105), (0x55 & (0x80 >> (105 & 7))) ? trama : fondo);
    EXPECT_NE(px(104, 104), px(105, 104));
    EXPECT_EQ(atr_Pendientes(), 0);
}

TEST_F(Paneles, PaletasDeDosColores)
{
    plat_pantalla_configura(1024, 768, 1);
    ASSERT_EQ(lsx_Inicia(), 2);
    for (int16_t i = 0; i < LSX_NUM_CAMPOS; i++) EXPECT_EQ(lsx_Campo(0, i), lsx_Campo(1, i)) << i;
    lsx_MarcoElevado(100, 100, 50, 20);
    const plat_color_t claro = px(98, 98), oscuro = px(151, 120);
    EXPECT_EQ(claro, oscuro);
    blanco();
    lsx_MarcoHundido(100, 100, 50, 20);
    EXPECT_EQ(px(98, 98), claro);
    EXPECT_EQ(px(151, 120), claro);
    plat_pantalla_configura(1024, 768, 32);
    EXPECT_EQ(lsx_Inicia(), 16);
    EXPECT_NE(lsx_Campo(0, 8), lsx_Campo(1, 8));
}

}   // namespace
