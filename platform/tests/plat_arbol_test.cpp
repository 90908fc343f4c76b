// The tree-view control: nodes inserted, walked and deleted with their
// subtrees, stale handles refused, the selection and its notices, and the
// content scroll of a window that moves pixels and uncovers the rest.
#include "plat_arbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_contenido.h"
#include "plat_control.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "plat_ventana_prueba.h"

namespace {

// Drives a tree-view control through window messages and checks its answers, its notices and, in
// the last test, the pixels of a scrolled child window. The fixture puts one tree in a top window
// and hooks the shared reaction, so the code of each notification ends up in avisos_. Nodes are
// plain handles returned by the insert message; the tests keep them after a deletion to show that
// the control checks a handle before it uses it. The scroll test leaves the tree alone and paints
// a child window of its own.
class Arbol : public VentanaPrueba {
protected:
    plat_hwnd_t w_ = nullptr, t_ = nullptr;
    std::vector<int32_t> avisos_;
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        // The lParam of WM_NOTIFY points to a structure that begins with the common header, so the
        // code can be read whatever the notice is.
        g_reaccion() = [this](plat_hwnd_t, uint32_t m, plat_wparam_t, plat_lparam_t lp, bool *) -> plat_lresult_t {
            if (m == PLAT_WM_NOTIFY) avisos_.push_back(((const plat_nmhdr_t *)lp)->code);
            return 0;
        };
        w_ = superior(0, 0, 300, 200);
        t_ = plat_ventana_crea(0, PLAT_CLASE_ARBOL, "", PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_TVS_HASBUTTONS | PLAT_TVS_HASLINES,
                               0, 0, 300, 200, w_, 100, nullptr);
        ASSERT_NE(t_, nullptr);
    }
    // Appends a node as the last child of padre and returns its handle, or null when the control
    // refuses the parent. The const_cast is there because the item's text pointer is not const:
    // GETITEM writes through the same field.
    plat_arbol_nodo_t inserta(plat_arbol_nodo_t padre, const char *texto, intptr_t p)
    {
        plat_tv_inserta_t ins{};
        ins.padre = padre;
        ins.despues = PLAT_TVI_LAST;
        ins.item.mascara = PLAT_TVIF_TEXT | PLAT_TVIF_PARAM;
        ins.item.texto = const_cast<char *>(texto);
        ins.item.parametro = p;
        return (plat_arbol_nodo_t)plat_mensaje_envia(t_, PLAT_TVM_INSERTITEM, 0, (plat_lparam_t)&ins);
    }
    // The relation goes in wParam and the starting node in lParam. ROOT and CARET are asked with a
    // null node, as they belong to the tree and not to a node.
    plat_arbol_nodo_t sig(uint32_t como, plat_arbol_nodo_t n)
    {
        return (plat_arbol_nodo_t)plat_mensaje_envia(t_, PLAT_TVM_GETNEXTITEM, como, (plat_lparam_t)n);
    }
};

TEST_F(Arbol, RecorridosYBorradoConSubarbol)
{
    // A null parent and PLAT_TVI_ROOT both mean the top level, which is why B is found as the next
    // sibling of A.
    plat_arbol_nodo_t a = inserta(nullptr, "A", 0), b = inserta(PLAT_TVI_ROOT, "B", 1);
    plat_arbol_nodo_t b1 = inserta(b, "b1", 0), b11 = inserta(b1, "b11", 0);
    ASSERT_NE(b11, nullptr);
    EXPECT_EQ(sig(PLAT_TVGN_ROOT, nullptr), a);
    EXPECT_EQ(sig(PLAT_TVGN_NEXT, a), b);
    EXPECT_EQ(sig(PLAT_TVGN_PREVIOUS, b), a);
    EXPECT_EQ(sig(PLAT_TVGN_CHILD, b), b1);
    EXPECT_EQ(sig(PLAT_TVGN_PARENT, b11), b1);
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_GETCOUNT, 0, 0), 4);
    // the selected node goes with its subtree: nothing selected, no notice of that
    plat_mensaje_envia(t_, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, (plat_lparam_t)b11);
    EXPECT_EQ(avisos_, std::vector<int32_t>{PLAT_TVN_SELCHANGED});
    // Deleting b1 takes b11 with it, so the count drops from 4 to 2.
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_DELETEITEM, 0, (plat_lparam_t)b1), 1);
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(sig(PLAT_TVGN_CARET, nullptr), nullptr);
    EXPECT_EQ(avisos_.size(), 1u);
    // stale handles are refused, not followed
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_DELETEITEM, 0, (plat_lparam_t)b11), 0);
    EXPECT_EQ(inserta(b1, "x", 0), nullptr);
    char buf[8];
    plat_tv_item_t it{};
    it.mascara = PLAT_TVIF_TEXT;
    it.nodo = b1;
    it.texto = buf;
    it.tam = sizeof buf;
    // The request is complete except for its dead node, so the refusal can only come from the
    // handle. The same structure is used again below with a live one.
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_GETITEM, 0, (plat_lparam_t)&it), 0);
    // texts are cut to the caller's buffer
    it.nodo = inserta(nullptr, "un texto largo", 0);
    EXPECT_EQ(plat_mensaje_envia(t_, PLAT_TVM_GETITEM, 0, (plat_lparam_t)&it), 1);
    // The buffer of 8 holds 7 characters and the terminator.
    EXPECT_STREQ(buf, "un text");
}

TEST_F(Arbol, ClicEnUnaLineaLaSelecciona)
{
    plat_arbol_nodo_t a = inserta(nullptr, "A", 0);
    inserta(a, "a1", 0);
    plat_arbol_nodo_t b = inserta(nullptr, "B", 0);
    plat_arbol_nodo_t lineas[4];
    // A was never expanded, so a1 takes no line: the lines are A and B, 2 and not 3.
    ASSERT_EQ(plat_arbol_lineas(t_, lineas, 4), 2);
    plat_tv_item_t it{};
    it.mascara = PLAT_TVIF_CHILDREN;
    it.nodo = a;
    plat_mensaje_envia(t_, PLAT_TVM_GETITEM, 0, (plat_lparam_t)&it);
    // The children flag is set even though the child is not in view.
    EXPECT_EQ(it.hijos, 1);
    // a click on the second line selects B
    plat_metricas_t m;
    plat_fuente_metricas(plat_control_fuente(), &m);
    // A line is the font's height plus 2. With a font 13 high L is 15, and the click at y = 17
    // falls 2 pixels into the second line.
    int32_t L = m.alto + 2;
    plat_mensaje_envia(t_, PLAT_WM_LBUTTONDOWN, PLAT_MK_LBUTTON, PLAT_HAZ_PARAM(40, L + 2));
    EXPECT_EQ(sig(PLAT_TVGN_CARET, nullptr), b);
    EXPECT_EQ(plat_arbol_lineas(t_, lineas, 4), 2);
}

TEST_F(Arbol, DesplazarContenidoDescubreElResto)
{
    plat_hwnd_t h = hija(w_, 7, 0, 0, 100, 100);
    plat_ventana_actualiza(h);
    plat_dc_t *dc = plat_ventana_dc(h);
    plat_brocha_t rojo = plat_brocha_solida(PLAT_RGB(255, 0, 0)), azul = plat_brocha_solida(PLAT_RGB(0, 0, 255));
    plat_rect_t arriba = {0, 0, 100, 50}, abajo = {0, 50, 100, 100};
    plat_dc_rellena_rect(dc, &arriba, &rojo);
    plat_dc_rellena_rect(dc, &abajo, &azul);
    // Empties the update region first, so that what is pending after the scroll comes from the
    // scroll alone.
    plat_ventana_valida_rect(h, nullptr);
    plat_region_t *desc = plat_region_crea();
    ASSERT_TRUE(plat_ventana_desplaza_contenido(h, 0, -30, nullptr, nullptr, desc));
    // Row y now shows what was at y + 30: row 10 comes from 40, still red, and row 25 from 55,
    // already blue.
    EXPECT_EQ(plat_dc_lee_pixel(dc, 10, 10), PLAT_RGB(255, 0, 0));
    EXPECT_EQ(plat_dc_lee_pixel(dc, 10, 25), PLAT_RGB(0, 0, 255));   // the blue moved up by 30
    plat_rect_t caja;
    ASSERT_TRUE(plat_ventana_rect_actualizacion(h, &caja));
    EXPECT_EQ(caja.arr, 70);   // the strip the move uncovered waits for a paint
    EXPECT_EQ(caja.abj, 100);
    EXPECT_EQ(plat_region_num_rects(desc), 1);
    plat_region_libera(desc);
    plat_ventana_libera_dc(h, dc);
}

}   // namespace
