// Scroll bars: the control and a window's own bars, set by program and
// driven by the pointer and the keys; the messages they send, where the
// thumb goes, hiding and showing, and what they draw.
#include "plat_desplaza.h"

#include <gtest/gtest.h>

#include <vector>

#include "plat_pantalla.h"
#include "plat_ventana_prueba.h"

namespace {

class Desplaza : public VentanaPrueba {
protected:
    plat_hwnd_t w_ = nullptr;
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        w_ = superior(0, 0, 400, 300);
    }
    // The scroll codes (and positions) the window got, in order.
    std::vector<std::pair<int, int>> codigos(uint32_t mensaje = PLAT_WM_VSCROLL)
    {
        std::vector<std::pair<int, int>> r;
        for (const MensajeVisto &v : vistos({mensaje}))
            r.emplace_back(PLAT_PALABRA_BAJA(v.wparam), PLAT_PALABRA_ALTA(v.wparam));
        return r;
    }
    static void pon(plat_hwnd_t h, int barra, int32_t min, int32_t max, uint32_t pagina, int32_t pos)
    {
        plat_desplaza_info_t i{};
        i.mascara = PLAT_SIF_ALL;
        i.min = min;
        i.max = max;
        i.pagina = pagina;
        i.pos = pos;
        plat_desplaza_pon_info(h, barra, &i, CIERTO);
    }
};

TEST_F(Desplaza, PositionStaysInsideRangeAndPage)
{
    plat_hwnd_t b = hija(w_, 3, 10, 10, 16, 200, PLAT_CLASE_DESPLAZA, PLAT_SBS_VERT);
    struct { int32_t min, max; uint32_t pagina; int32_t pos, esperada; } casos[] = {
        {0, 99, 10, 50, 50}, {0, 99, 10, 95, 90}, {0, 99, 0, 99, 99}, {0, 99, 10, -5, 0},
        {10, 20, 0, 5, 10}, {0, 9, 10, 3, 0},   // a page that holds it all
    };
    for (const auto &c : casos) {
        pon(b, PLAT_SB_CTL, c.min, c.max, c.pagina, c.pos);
        EXPECT_EQ(plat_desplaza_posicion(b, PLAT_SB_CTL), c.esperada) << c.max << " " << c.pagina << " " << c.pos;
    }
    // a reversed range is refused
    pon(b, PLAT_SB_CTL, 0, 99, 10, 40);
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_RANGE;
    i.min = 5;
    i.max = 1;
    EXPECT_EQ(plat_desplaza_pon_info(b, PLAT_SB_CTL, &i, FALSO), 40);
    i.mascara = PLAT_SIF_ALL;
    plat_desplaza_info(b, PLAT_SB_CTL, &i);
    EXPECT_EQ(i.max, 99);
    EXPECT_EQ(plat_mensaje_envia(b, PLAT_SBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(plat_mensaje_envia(b, PLAT_SBM_SETPOS, 60, 1), 40);
    EXPECT_EQ(plat_desplaza_posicion(b, PLAT_SB_CTL), 60);
    // no bar of that kind
    EXPECT_FALSE(plat_desplaza_info(w_, PLAT_SB_CTL, &i));
}

TEST_F(Desplaza, ControlSendsItsParentCodesFromThePointer)
{
    // a vertical bar 16 wide and 200 high at (10, 10): arrows 16 high, channel 168
    plat_hwnd_t b = hija(w_, 3, 10, 10, 16, 200, PLAT_CLASE_DESPLAZA, (uint32_t)PLAT_SBS_VERT | PLAT_WS_TABSTOP);
    pon(b, PLAT_SB_CTL, 0, 99, 20, 0);
    plat_desplaza_estado_t e;
    ASSERT_TRUE(plat_desplaza_estado(b, PLAT_SB_CTL, &e));
    EXPECT_EQ(e.pulgar.arr, 16);
    EXPECT_EQ(e.pulgar.abj - e.pulgar.arr, 168 * 20 / 100);
    struct {
        const char *nombre;
        int32_t y;
        int codigo;
    } casos[] = {{"flecha arriba", 10 + 5, PLAT_SB_LINEUP}, {"flecha abajo", 10 + 195, PLAT_SB_LINEDOWN},
                 {"pagina abajo", 10 + 150, PLAT_SB_PAGEDOWN}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        g_vistos().clear();
        plat_entrada_clic(18, c.y, PLAT_BOTON_IZQUIERDO);
        bombea();
        auto r = codigos();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].first, c.codigo);
        EXPECT_EQ(r[1].first, PLAT_SB_ENDSCROLL);
        EXPECT_EQ((plat_hwnd_t)vistos({PLAT_WM_VSCROLL})[0].lparam, b);
    }
    EXPECT_EQ(plat_ventana_foco(), b);   // it takes the focus with a tab stop
    EXPECT_EQ(plat_desplaza_posicion(b, PLAT_SB_CTL), 0);   // the bar never moves itself

    // dragging the thumb: track at each move, then the position and the end
    pon(b, PLAT_SB_CTL, 0, 99, 20, 40);
    plat_desplaza_estado(b, PLAT_SB_CTL, &e);
    int32_t y0 = 10 + (e.pulgar.arr + e.pulgar.abj) / 2;
    g_vistos().clear();
    plat_entrada_mueve(18, y0);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
    plat_entrada_mueve(18, y0 + 40);
    bombea();
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_TRACKPOS | PLAT_SIF_POS;
    plat_desplaza_info(b, PLAT_SB_CTL, &i);
    EXPECT_EQ(i.pos, 40);
    int32_t arrastre = i.pos_arrastre;
    // the thumb (33 of a 168-pixel channel) runs 135 pixels over 80 positions: from offset 67 40 further
    EXPECT_EQ(arrastre, (107 * 80 + 67) / 135);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);
    bombea();
    auto r = codigos();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], std::make_pair((int)PLAT_SB_THUMBTRACK, (int)arrastre));
    EXPECT_EQ(r[1], std::make_pair((int)PLAT_SB_THUMBPOSITION, (int)arrastre));
    EXPECT_EQ(r[2].first, PLAT_SB_ENDSCROLL);
    EXPECT_EQ(plat_ventana_captura(), nullptr);

    // keys: the code on the key down, the end on its release
    g_vistos().clear();
    plat_entrada_tecla(PLAT_VK_NEXT);
    plat_entrada_tecla(PLAT_VK_HOME);
    bombea();
    r = codigos();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].first, PLAT_SB_PAGEDOWN);
    EXPECT_EQ(r[1].first, PLAT_SB_ENDSCROLL);
    EXPECT_EQ(r[2].first, PLAT_SB_TOP);

    // a disabled bar takes nothing
    plat_desplaza_habilita(b, PLAT_SB_CTL, PLAT_ESB_DISABLE_BOTH);
    g_vistos().clear();
    plat_entrada_clic(18, 15, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_TRUE(codigos().empty());
}

TEST_F(Desplaza, HorizontalControlAlignedToTheTop)
{
    plat_hwnd_t b = hija(w_, 4, 10, 100, 200, 50, PLAT_CLASE_DESPLAZA, (uint32_t)PLAT_SBS_HORZ | PLAT_SBS_TOPALIGN);
    pon(b, PLAT_SB_CTL, 0, 9, 0, 0);
    plat_desplaza_estado_t e;
    plat_desplaza_estado(b, PLAT_SB_CTL, &e);
    EXPECT_FALSE(e.vertical);
    EXPECT_EQ(e.rect.abj - e.rect.arr, plat_metrica_sistema(PLAT_SM_CYHSCROLL));
    g_vistos().clear();
    plat_entrada_clic(10 + 195, 100 + 3, PLAT_BOTON_IZQUIERDO);
    bombea();
    auto r = codigos(PLAT_WM_HSCROLL);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].first, PLAT_SB_LINEDOWN);
    g_vistos().clear();
    plat_entrada_clic(10 + 100, 100 + 40, PLAT_BOTON_IZQUIERDO);   // below the bar: nothing
    bombea();
    EXPECT_TRUE(codigos(PLAT_WM_HSCROLL).empty());
}

TEST_F(Desplaza, WindowBarLivesInTheFrameAndHidesWhenNotNeeded)
{
    plat_hwnd_t v = hija(w_, 5, 20, 20, 200, 100, "Prueba", PLAT_WS_VSCROLL);
    const int32_t ancho_barra = plat_metrica_sistema(PLAT_SM_CXVSCROLL);
    plat_rect_t cli;
    plat_ventana_rect_cliente(v, &cli);
    EXPECT_EQ(cli.der, 200 - ancho_barra);
    pon(v, PLAT_SB_VERT, 0, 49, 10, 0);
    EXPECT_TRUE(plat_ventana_estilo(v) & PLAT_WS_VSCROLL);
    // a click on the lower arrow sends the window itself the codes, lparam 0
    g_vistos().clear();
    plat_entrada_clic(20 + 200 - 3, 20 + 97, PLAT_BOTON_IZQUIERDO);
    bombea();
    auto r = codigos();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].first, PLAT_SB_LINEDOWN);
    auto m = vistos({PLAT_WM_VSCROLL});
    EXPECT_EQ(m[0].hwnd, v);
    EXPECT_EQ(m[0].lparam, 0);
    EXPECT_TRUE(vistos({PLAT_WM_LBUTTONDOWN}).empty());   // no client click
    // dragging its thumb tracks
    plat_desplaza_estado_t e;
    plat_desplaza_estado(v, PLAT_SB_VERT, &e);
    ASSERT_TRUE(e.visible);
    EXPECT_EQ(e.rect.izq, 200 - ancho_barra);
    g_vistos().clear();
    plat_entrada_mueve(20 + e.rect.izq + 3, 20 + e.pulgar.arr + 2);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
    plat_entrada_mueve(20 + e.rect.izq + 3, 20 + 99);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);
    bombea();
    r = codigos();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].first, PLAT_SB_THUMBTRACK);
    EXPECT_EQ(r[1], std::make_pair((int)PLAT_SB_THUMBPOSITION, 40));   // the end of the run
    // a new position moves the thumb drawn in the frame
    plat_desplaza_pon_posicion(v, PLAT_SB_VERT, 40, CIERTO);
    plat_desplaza_estado(v, PLAT_SB_VERT, &e);
    plat_imagen_t *img = plat_ventana_imagen(w_);
    ASSERT_NE(img, nullptr);
    const plat_color_t oscuro = plat_color_sistema(PLAT_COLOR_3DDKSHADOW);
    EXPECT_EQ(plat_imagen_color(img, 20 + e.rect.izq + 5, 20 + e.pulgar.abj - 1), oscuro);   // its lower edge
    EXPECT_NE(plat_imagen_color(img, 20 + e.rect.izq + 5, 20 + e.pulgar.arr - 3), oscuro);   // channel above
    plat_imagen_libera(img);
    // a page that holds the range hides it: the client area grows and WM_SIZE says so
    g_vistos().clear();
    pon(v, PLAT_SB_VERT, 0, 5, 10, 0);
    EXPECT_FALSE(plat_ventana_estilo(v) & PLAT_WS_VSCROLL);
    plat_ventana_rect_cliente(v, &cli);
    EXPECT_EQ(cli.der, 200);
    auto tam = vistos({PLAT_WM_SIZE});
    ASSERT_FALSE(tam.empty());
    EXPECT_EQ(PLAT_PALABRA_BAJA(tam.back().lparam), 200);
    // kept, disabled, when asked
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_ALL | PLAT_SIF_DISABLENOSCROLL;
    i.max = 5;
    i.pagina = 10;
    plat_desplaza_pon_info(v, PLAT_SB_VERT, &i, CIERTO);
    EXPECT_TRUE(plat_ventana_estilo(v) & PLAT_WS_VSCROLL);
    plat_desplaza_estado(v, PLAT_SB_VERT, &e);
    EXPECT_FALSE(e.habilitada);
}

TEST_F(Desplaza, DrawsArrowsChannelAndThumb)
{
    plat_hwnd_t b = hija(w_, 3, 10, 10, 16, 200, PLAT_CLASE_DESPLAZA, PLAT_SBS_VERT);
    pon(b, PLAT_SB_CTL, 0, 99, 50, 0);
    plat_desplaza_estado_t e;
    plat_desplaza_estado(b, PLAT_SB_CTL, &e);
    plat_imagen_t *img = plat_ventana_imagen(w_);
    ASSERT_NE(img, nullptr);
    const plat_color_t cara = plat_color_sistema(PLAT_COLOR_BTNFACE), tinta = plat_color_sistema(PLAT_COLOR_BTNTEXT);
    int tinta_flecha = 0;
    for (int32_t y = 10; y < 26; y++)
        for (int32_t x = 10; x < 26; x++) tinta_flecha += plat_imagen_color(img, x, y) == tinta;
    EXPECT_GT(tinta_flecha, 0);                                         // the upper arrow's triangle
    EXPECT_EQ(plat_imagen_color(img, 18, 10 + e.pulgar.arr + 5), cara);   // the thumb's face
    plat_color_t canal = plat_imagen_color(img, 18, 10 + e.pulgar.abj + 20);
    EXPECT_EQ(canal, cara);   // the parent's default colour for scroll bars is the face
    plat_imagen_libera(img);
}

}  // namespace
