// Tests of tabbed pages: tab widths and visible tabs, scrolling the strip
// with the arrow buttons, choosing tabs by click and by program, a page
// callback that shows its own items, and a dialog freed with the record
// still in place.
#include "bucledlg.h"
#include "carpeta.h"
#include "prueba_dialogo.h"

namespace {

static int s_paginas = 0;
static int16_t pagina_propia(qdlog, qitem, int16_t, int16_t)
{
    s_paginas++;
    return 1;
}

class Carpetas : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    qitem u = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        s_paginas = 0;
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);   // frees the record through its free function
        PruebaDialogo::TearDown();
    }
    // n pages of one edit item each (ids 10, 11, ...), in an item of the given width.
    void crea(int16_t n, int16_t ancho, car_func_pagina_t f = nullptr)
    {
        u = dlg_NuevoItemSinVentana(d, nullptr, 1, 0, 0, ancho, 200, 1, "", 7, _UserItem, nullptr, nullptr);
        u->ritem = {0, 0, ancho, 200};
        std::vector<pagina_t> p(static_cast<size_t>(n));
        for (int16_t k = 0; k < n; k++) {
            dlg_NuevoItemSinVentana(d, nullptr, static_cast<int16_t>(10 + k), 8, 60, 0, 0, 1, "[4]", 7, _EditText, nullptr,
                                    nullptr);
            p[static_cast<size_t>(k)] = {static_cast<int16_t>(10 + k), static_cast<int16_t>(10 + k), {}};
            snprintf(p[static_cast<size_t>(k)].titulo, 20, "Pagina %d", k);
        }
        snprintf(p[0].titulo, 20, "Diez letra");
        car_CreaCarpeta(d, u, f, p.data(), n);
    }
    bool visible(int16_t id) { return !(dlg_GetItem(d, id)->flags & ITEM_OCULTO); }
    void clic(int32_t x, int32_t y)
    {
        evento_t e = {};
        e.tipo = _EVT_MOUSE;
        e.boton = '1';
        e.posicion = static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 16);
        car_FuncItem(d, u, &e);
    }
};

TEST_F(Carpetas, AnchoYLenguetasVisibles)
{
    crea(5, 500);
    carpeta_t *cap = car_Carpeta(u);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->anchoLengueta, 12 * d_FONTX());
    if (d_FONTX() == 8) {
        EXPECT_EQ(cap->numVisibles, 4);
    }
    for (int16_t k = 0; k < 5; k++) EXPECT_FALSE(visible(static_cast<int16_t>(10 + k)));
    car_Dibuja(d, u);   // no drawing target: only the pending page
    EXPECT_TRUE(visible(10));
}

TEST_F(Carpetas, FlechasDesplazanLaTira)
{
    ASSERT_EQ(d_FONTX(), 8) << "the test screen's font cell";
    crea(5, 500);
    carpeta_t *cap = car_Carpeta(u);
    car_Dibuja(d, u);
    int32_t y = 5;
    clic(500 - 3 * 8, y);   // previous: disabled at the start
    EXPECT_EQ(cap->primeraLengVisible, 0);
    clic(500 - 8, y);       // next
    EXPECT_EQ(cap->primeraLengVisible, 1);
    EXPECT_EQ(car_GetLengueta(u), 1);   // tab 0 left the strip: tab 1 is current
    EXPECT_FALSE(visible(10));
    EXPECT_TRUE(visible(11));
    clic(500 - 8, y);       // the last position: nothing
    EXPECT_EQ(cap->primeraLengVisible, 1);
    clic(2 * 96 + 10, y);   // the third visible tab: tab 3
    EXPECT_EQ(car_GetLengueta(u), 3);
    EXPECT_TRUE(visible(13));
    EXPECT_FALSE(visible(11));
    clic(2 * 96 + 10, 150);   // below the strip: nothing
    EXPECT_EQ(car_GetLengueta(u), 3);
}

TEST_F(Carpetas, FlechasConSusImagenes)
{
    ASSERT_EQ(d_FONTX(), 8) << "the test screen's font cell";
    crea(5, 500);
    plat_hwnd_t h;
    plat_dc_t *dc;
    bucle_ActivaVentana(principal, nullptr, &h, &dc);
    plat_dc_t *v = bucle_GetHDC();
    plat_rect_t todo = {0, 0, 600, 300};
    plat_brocha_t b = plat_brocha_solida(0x123456);
    plat_dc_rellena_rect(v, &todo, &b);
    car_Dibuja(d, u);
    // left arrow at x = 500 - 4 * 8 - 3, disabled at the start; right arrow at 500 - 2 * 8 - 3, enabled
    plat_color_t borde = PLAT_RGB(128, 128, 128);   // the frame of the pictures (colour 8 of the image palette)
    EXPECT_EQ(plat_dc_lee_pixel(v, 500 - 4 * 8 - 3, 1), borde);
    EXPECT_EQ(plat_dc_lee_pixel(v, 500 - 2 * 8 - 3, 1), borde);
    int negro = 0, gris = 0;
    for (int y = 1; y < 12; y++)
        for (int x = 0; x < 12; x++) {
            negro += plat_dc_lee_pixel(v, 500 - 2 * 8 - 3 + x, 1 + y) == PLAT_RGB(0, 0, 0);
            gris += plat_dc_lee_pixel(v, 500 - 4 * 8 - 3 + x, 1 + y) == PLAT_RGB(0, 0, 0);
        }
    EXPECT_GT(negro, 0);   // the enabled arrow is drawn in black
    EXPECT_EQ(gris, 0);    // the disabled one is not
    bucle_RestauraVentana(principal, nullptr, h, dc);
}

TEST_F(Carpetas, EleccionPorPrograma)
{
    crea(6, static_cast<int16_t>(3 * 12 * d_FONTX() + 4 * d_FONTX()));
    carpeta_t *cap = car_Carpeta(u);
    ASSERT_EQ(cap->numVisibles, 3);
    car_SetLengueta(d, u, 4);
    EXPECT_EQ(car_GetLengueta(u), 4);
    EXPECT_EQ(cap->primeraLengVisible, 3);
    EXPECT_TRUE(visible(14));
    car_SetLengueta(d, u, 1);
    EXPECT_EQ(cap->primeraLengVisible, 0);
    car_LiberaCarpeta(u);
    EXPECT_EQ(u->text, nullptr);
    EXPECT_EQ(car_Carpeta(u), nullptr);
}

TEST_F(Carpetas, PaginaPropiaYAlturaMinima)
{
    crea(2, 400, pagina_propia);
    car_Dibuja(d, u);
    EXPECT_EQ(s_paginas, 1);
    EXPECT_FALSE(visible(10));   // the callback showed nothing
    qitem bajo = dlg_NuevoItemSinVentana(d, nullptr, 2, 0, 0, 100, 10, 1, "", 7, _UserItem, nullptr, nullptr);
    bajo->ritem = {0, 0, 100, car_TamLenguetas()};
    pagina_t p = {10, 10, "A"};
    auto cajas = prueba_informes([&] { car_CreaCarpeta(d, bajo, nullptr, &p, 1); });
    ASSERT_GE(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("(it->ritem.bottom - it->ritem.top) > TAM_LENGUETAS"));
}

}   // namespace
