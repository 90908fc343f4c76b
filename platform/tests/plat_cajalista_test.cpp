// List boxes: an owner-drawn no-data list drawn by its parent line by line,
// its line height from WM_MEASUREITEM, scrolling with its bars, and a plain
// list of texts driven by the pointer and the keys.
#include "plat_cajalista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_ventana_prueba.h"

namespace {

// Tests a list box in two forms: one that holds only a line count and has its parent draw each
// line, and one that keeps sorted texts. For the first, the parent's reaction answers the height
// request and notes each draw request in a Dibujado, and the tests compare those notes with the
// scroll bars, the list's own answers and the pixels of an image. The notes pile up, so a test
// clears them just before the paint it wants to look at.
struct Dibujado {
    int32_t item;
    uint32_t estado;
    plat_rect_t rect;
};

class CajaLista : public VentanaPrueba {
protected:
    plat_hwnd_t w_ = nullptr;
    std::vector<Dibujado> dibujados_;
    // The height the parent answers; the 18 in the owner-drawn test's sums is this value.
    int32_t alto_pedido_ = 18;
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        // Must be in place before a list is created, since the list asks its parent for the line
        // height. Setting *hecho goes with the two messages answered here; the others return 0
        // without it.
        g_reaccion() = [this](plat_hwnd_t, uint32_t m, plat_wparam_t, plat_lparam_t lp, bool *hecho) -> plat_lresult_t {
            if (m == PLAT_WM_MEASUREITEM) {
                plat_medida_item_t *mi = (plat_medida_item_t *)lp;
                EXPECT_EQ(mi->tipo_control, (uint32_t)PLAT_ODT_LISTBOX);
                EXPECT_EQ(mi->id_control, 100);
                mi->alto = alto_pedido_;
                *hecho = true;
                return 1;
            }
            if (m == PLAT_WM_DRAWITEM) {
                const plat_dibujo_item_t *di = (const plat_dibujo_item_t *)lp;
                // The fields are copied, because the structure behind lParam belongs to the sender
                // and is not to be kept after the message.
                dibujados_.push_back(Dibujado{di->item, di->estado, di->rect});
                // each line paints its cell: line i in grey level 10 * i
                plat_brocha_t b = plat_brocha_solida(PLAT_RGB(10 * di->item, 0, 0));
                plat_rect_t todo = plat_rect(-1000, -1000, 1000, 1000);   // the context keeps it to the cell
                plat_dc_rellena_rect(di->dc, &todo, &b);
                *hecho = true;
                return 1;
            }
            return 0;
        };
        w_ = superior(0, 0, 400, 300);
    }
    // Makes the list that stores no texts. The edge of 2 pixels puts its client area at 12, 12 in
    // the parent, which the pixel checks count on.
    plat_hwnd_t sin_datos(uint32_t extra = 0)
    {
        return plat_ventana_crea(PLAT_WS_EX_CLIENTEDGE, PLAT_CLASE_CAJALISTA, "",
                                 PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_WS_VSCROLL | PLAT_WS_TABSTOP |
                                     PLAT_LBS_OWNERDRAWFIXED | PLAT_LBS_NODATA | extra,
                                 10, 10, 200, 100, w_, 100, nullptr);
    }
    static plat_cajalista_estado_t estado(plat_hwnd_t h)
    {
        plat_cajalista_estado_t e;
        EXPECT_TRUE(plat_cajalista_estado(h, &e));
        return e;
    }
};

TEST_F(CajaLista, NoDataListAsksItsParentToDrawEachLineInView)
{
    plat_hwnd_t l = sin_datos(PLAT_WS_HSCROLL);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETITEMHEIGHT, 0, 0), 18);
    // A list without data refuses texts; SETCOUNT is the only way here to give it lines.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_ADDSTRING, 0, (plat_lparam_t)"no"), PLAT_LB_ERR);
    plat_mensaje_envia(l, PLAT_LB_SETCOUNT, 30, 0);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETCOUNT, 0, 0), 30);
    plat_rect_t cli;
    plat_ventana_rect_cliente(l, &cli);
    // Only whole lines count. A height of 100 less two edges of 2 leaves 96, and 96 / 18 gives 5.
    int32_t vis = cli.abj / 18;
    EXPECT_EQ(estado(l).visibles, vis);
    // the vertical bar follows the count; no horizontal bar while the extent fits
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_ALL;
    plat_desplaza_info(l, PLAT_SB_VERT, &i);
    // The range ends at the last index, 29 for 30 lines, and the page is the number of whole
    // lines.
    EXPECT_EQ(i.max, 29);
    EXPECT_EQ(i.pagina, (uint32_t)vis);
    // The style was asked for at creation, yet it is off until the extent is wider than the client
    // area.
    EXPECT_FALSE(plat_ventana_estilo(l) & PLAT_WS_HSCROLL);
    plat_mensaje_envia(l, PLAT_LB_SETHORIZONTALEXTENT, 500, 0);
    EXPECT_TRUE(plat_ventana_estilo(l) & PLAT_WS_HSCROLL);

    plat_mensaje_envia(l, PLAT_LB_SETCURSEL, 1, 0);
    plat_ventana_pon_foco(l);
    // Drops the notes of earlier paints, so that entry 0 is the first line drawn for the image.
    dibujados_.clear();
    plat_imagen_t *img = plat_ventana_imagen(w_);
    ASSERT_NE(img, nullptr);
    // The horizontal bar has appeared since the first measure and takes height from the client
    // area, so the whole lines are counted again.
    plat_ventana_rect_cliente(l, &cli);
    vis = cli.abj / 18;
    // At least vis, because a line cut by the lower edge may be drawn as well.
    ASSERT_GE(dibujados_.size(), (size_t)vis);
    EXPECT_EQ(dibujados_[0].item, 0);
    EXPECT_EQ(dibujados_[1].estado & (PLAT_ODS_SELECTED | PLAT_ODS_FOCUS), (uint32_t)(PLAT_ODS_SELECTED | PLAT_ODS_FOCUS));
    EXPECT_EQ(dibujados_[0].estado & PLAT_ODS_SELECTED, 0u);
    EXPECT_EQ(dibujados_[2].rect.arr, 36);
    EXPECT_EQ(dibujados_[2].rect.der - dibujados_[2].rect.izq, 500);   // as wide as the extent
    // each cell got its own colour, cut to the cell (client at 12, 12: edge of 2)
    EXPECT_EQ(plat_imagen_color(img, 20, 12 + 18 * 2 + 5), PLAT_RGB(20, 0, 0));
    EXPECT_EQ(plat_imagen_color(img, 20, 12 + 18 * 3 + 5), PLAT_RGB(30, 0, 0));
    EXPECT_NE(plat_imagen_color(img, 20, 8), PLAT_RGB(0, 0, 0));   // nothing outside the list
    plat_imagen_libera(img);

    // scrolling by a page moves the first line; the lines drawn follow
    plat_mensaje_envia(l, PLAT_WM_VSCROLL, PLAT_SB_PAGEDOWN, 0);
    // A page is as many lines as fit whole, so the first line goes from 0 to vis.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETTOPINDEX, 0, 0), vis);
    EXPECT_EQ(plat_desplaza_posicion(l, PLAT_SB_VERT), vis);
    dibujados_.clear();
    plat_ventana_actualiza(l);
    ASSERT_FALSE(dibujados_.empty());
    EXPECT_EQ(dibujados_[0].item, vis);
    EXPECT_EQ(dibujados_[0].rect.arr, 0);
    plat_mensaje_envia(l, PLAT_WM_VSCROLL, PLAT_SB_BOTTOM, 0);
    // The scroll stops with the last line at the bottom, not at the top: the largest first line is
    // 30 - vis.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETTOPINDEX, 0, 0), 30 - vis);
    plat_mensaje_envia(l, PLAT_WM_HSCROLL, PLAT_SB_PAGEDOWN, 0);
    // A horizontal page is one client width, and line rectangles move left by the same amount.
    EXPECT_EQ(estado(l).desplazamiento_x, cli.der);
    plat_rect_t r;
    plat_mensaje_envia(l, PLAT_LB_GETITEMRECT, 30 - vis, (plat_lparam_t)&r);
    EXPECT_EQ(r.izq, -cli.der);
    // fewer lines than fit: the bar goes
    plat_mensaje_envia(l, PLAT_LB_SETCOUNT, 2, 0);
    EXPECT_FALSE(plat_ventana_estilo(l) & PLAT_WS_VSCROLL);
    // The first line goes back to 0 too; the old one would now lie past the end.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(CajaLista, PlainListSelectsWithPointerAndKeys)
{
    plat_hwnd_t l = plat_ventana_crea(0, PLAT_CLASE_CAJALISTA, "", PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_LBS_NOTIFY |
                                                                       PLAT_LBS_SORT,
                                      10, 10, 150, 30, w_, 7, nullptr);
    // Sorted on insertion, the order is kiwi, manzana, pera, uva, whatever the order of arrival.
    for (const char *t : {"pera", "manzana", "uva", "kiwi"}) plat_mensaje_envia(l, PLAT_LB_ADDSTRING, 0, (plat_lparam_t)t);
    char buf[32];
    plat_mensaje_envia(l, PLAT_LB_GETTEXT, 0, (plat_lparam_t)buf);
    EXPECT_STREQ(buf, "kiwi");
    // Starting at -1 searches from the first line. FINDSTRING takes a beginning in either case, so
    // PE finds pera at 2; the exact search wants the whole text, so uv does not find uva.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_FINDSTRING, (plat_wparam_t)-1, (plat_lparam_t)"PE"), 2);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_FINDSTRINGEXACT, (plat_wparam_t)-1, (plat_lparam_t)"uv"), PLAT_LB_ERR);
    int32_t alto = (int32_t)plat_mensaje_envia(l, PLAT_LB_GETITEMHEIGHT, 0, 0);
    g_vistos().clear();
    plat_entrada_doble_clic(20, 10 + alto + alto / 2, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETCURSEL, 0, 0), 1);
    std::vector<uint16_t> n;
    for (const MensajeVisto &v : vistos({PLAT_WM_COMMAND})) n.push_back(PLAT_PALABRA_ALTA(v.wparam));
    // The press brings the focus before it selects, and the second press of the double click does
    // not report the selection again.
    EXPECT_EQ(n, (std::vector<uint16_t>{PLAT_LBN_SETFOCUS, PLAT_LBN_SELCHANGE, PLAT_LBN_DBLCLK}));
    // The key reaches the list because the click gave it the focus.
    plat_entrada_tecla(PLAT_VK_END);
    bombea();
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETCURSEL, 0, 0), 3);
    EXPECT_GT(plat_mensaje_envia(l, PLAT_LB_GETTOPINDEX, 0, 0), 0);   // kept in view
    plat_mensaje_envia(l, PLAT_LB_SETITEMDATA, 3, 77);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETITEMDATA, 3, 0), 77);
    // The answer is the number of lines left. The deleted line was the selected one, so no
    // selection remains.
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_DELETESTRING, 3, 0), 3);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(plat_mensaje_envia(l, PLAT_LB_SETCURSEL, 9, 0), PLAT_LB_ERR);
}

}  // namespace
