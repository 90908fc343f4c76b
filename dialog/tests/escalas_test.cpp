// The overlap of two rectangles in metres, corners in any order, and the
// drawing mode of the graphic attributes read back.  The e0 scale on a
// window of 200 x 200 pixels (columns 100 to 300, rows 300 to 500 from the
// top) showing 10 x 10 m: points in metres to pixels counted from the top
// and the world window as one record, by hand; segments in metres on the
// screen, with and without the zoom flag, by their pixels; a text drawn into
// a child window lands there and the drawing target comes back.
#include <gtest/gtest.h>

#include "atrib.h"
#include "bucledlg.h"
#include "escalas.h"
#include "pantplan_prueba.h"
#include "plat_ventana.h"
#include "vplan_atributos.h"

namespace {

TEST(Rectangulos, SolapanConSusEsquinasEnCualquierOrden)
{
    const struct {
        rect_metros_t a, b;
        BOOL solapan;
    } casos[] = {
        {{0, 0, 2, 2}, {1, 1, 3, 3}, CIERTO},
        {{2, 2, 0, 0}, {3, 1, 1, 3}, CIERTO},             // other corners of the same two
        {{0, 0, 2, 2}, {2, 0, 4, 2}, CIERTO},             // touching on an edge
        {{0, 0, 2, 2}, {2.000009, 0, 4, 2}, CIERTO},      // apart by less than 0.00001
        {{0, 0, 2, 2}, {2.00002, 0, 4, 2}, FALSO},
        {{0, 0, 2, 2}, {0, 3, 2, 5}, FALSO},              // apart in y only
        {{0, 0, 10, 10}, {4, 4, 5, 5}, CIERTO},           // one inside the other
    };
    for (const auto &c : casos) {
        EXPECT_EQ(rect_Solapan(&c.a, &c.b), c.solapan) << c.b.left << " " << c.b.top;
        EXPECT_EQ(rect_Solapan(&c.b, &c.a), c.solapan);
    }
}

TEST(Atributos, ElModoDeDibujoSeLee)
{
    ginicializa();
    EXPECT_EQ(gmodo_actual(), 0);
    gmodo_xor();
    EXPECT_EQ(gmodo_actual(), 3);
    gmodo_or();
    EXPECT_EQ(gmodo_actual(), 1);
    gmodo_normal();
    EXPECT_EQ(gmodo_actual(), 0);
}

class EscalaE0 : public PruebaPantalla {
protected:
    void SetUp() override
    {
        PruebaPantalla::SetUp();
        e0_VentanaPixels(100, 500, 300, 300, 0);   // rows from the top
        e0_VentanaMetros(0, 0, 10, 10, 0);          // 20 pixels a metre
    }
};

// Column = 100 + 20 x, row from the top = 500 - 20 y, rounded.
TEST_F(EscalaE0, PuntosEnMetrosAPixelesContadosDesdeArriba)
{
    const struct {
        double x, y;
        double col, fila;
    } casos[] = {
        {0, 0, 100, 500}, {10, 10, 300, 300}, {2.5, 7.5, 150, 350},
        {2.51, 7.49, 150, 350},   // 150.2 and 149.8 pixels rounded
        {-1, 12, 80, 260},        // off the window: the same rule
    };
    for (const auto &c : casos) {
        double x = c.x, y = c.y;
        e0_MetrosAPixelArriba(&x, &y);
        EXPECT_EQ(x, c.col) << c.x << ", " << c.y;
        EXPECT_EQ(y, c.fila) << c.x << ", " << c.y;
    }
    // the world window as one record: 20 x 10 m on the square window
    // grows to 20 x 20, 5 m above and below
    e0_VentanaMetros(0, 0, 20, 10, 0);
    rect_metros_t v{};
    e0_RectVentanaMetros(&v);
    EXPECT_DOUBLE_EQ(v.left, 0);
    EXPECT_DOUBLE_EQ(v.right, 20);
    EXPECT_DOUBLE_EQ(v.bottom, -5);
    EXPECT_DOUBLE_EQ(v.top, 15);
    double xmin, ymin, xmax, ymax;
    e0_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(v.left, xmin);
    EXPECT_EQ(v.bottom, ymin);
    EXPECT_EQ(v.right, xmax);
    EXPECT_EQ(v.top, ymax);
}

// Segments land at the pixels the rule gives; with the zoom flag a segment
// whose box misses the window is not drawn at all, one that touches it or
// crosses it is drawn, clipped to the screen only.
TEST_F(EscalaE0, SegmentosEnMetrosEnLaPantalla)
{
    gcolor(1);
    EXPECT_EQ(e0_LineaMetros(1, 5, 9, 5), 1);   // row 400, columns 120 to 280
    EXPECT_TRUE(tinta(120, 400));
    EXPECT_TRUE(tinta(200, 400));
    EXPECT_TRUE(tinta(279, 400));   // the device's lines stop short of their end
    EXPECT_FALSE(tinta(281, 400));
    EXPECT_FALSE(tinta(200, 398));
    EXPECT_FALSE(tinta(110, 400));
    EXPECT_EQ(e0_LineaMetros(20, 20, 25, 20), 1);   // off the window, no flag: drawn (row 100)
    EXPECT_TRUE(tinta(550, 100));
    e0_PonVentanaAmpliada(CIERTO);
    EXPECT_EQ(e0_LineaMetros(20, 15, 25, 15), 0);   // row 200, columns 500 to 600: nothing
    EXPECT_EQ(cuenta_tinta(490, 195, 610, 205), 0);
    EXPECT_EQ(e0_LineaMetros(10, 2, 12, 2), 1);   // touches the window's right edge
    EXPECT_TRUE(tinta(320, 460));
    EXPECT_EQ(e0_LineaMetros(-5, 6, 15, 6), 1);   // crosses it: drawn whole on the screen
    EXPECT_TRUE(tinta(50, 380));
    EXPECT_TRUE(tinta(350, 380));
    esc_Reinicia();
    EXPECT_FALSE(e0_VentanaAmpliada());
}

// A text drawn into a child window lands on the child's place of the
// picture, not at the same pixels of the main window; the main window is
// the drawing target again afterwards.
TEST_F(EscalaE0, TextoEnOtraVentana)
{
    fuentes();
    plat_hwnd_t hija = plat_ventana_crea(0, "STATIC", "", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 400, 200, 200, 100,
                                         principal, 5, nullptr);
    ASSERT_NE(hija, nullptr);
    vplan_salida_t *s = vplpanta_abre(1);
    vplan_pon_color(s, 1);
    // the world point at column 20, row 70 of whichever window draws it
    const double x = 20 - d_PANTX(), y = d_YSIZE() - 71 - d_PANTY();
    const int enHija = cuenta_tinta(400, 200, 599, 299), enPrincipal = cuenta_tinta(0, 0, 199, 99);
    const plat_hwnd_t antes = bucle_GetHWND();
    e0_TextoEnVentana(hija, s, "HHH", x, y, 1, 30, 30, 1, 0, 0);
    EXPECT_EQ(bucle_GetHWND(), antes);
    EXPECT_GT(cuenta_tinta(420, 240, 520, 270), 0) << "the text at the child's column 20, row 70";
    EXPECT_GT(cuenta_tinta(400, 200, 599, 299), enHija);
    EXPECT_EQ(cuenta_tinta(0, 0, 199, 99), enPrincipal) << "nothing where the main window would have it";
    vplan_cierra_salida(s);
    plat_ventana_destruye(hija);
}

}   // namespace
