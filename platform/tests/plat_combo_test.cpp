// Drop-down-list combo boxes: the field keeps its height and the rest
// becomes the list's, opening and closing by program, pointer and keys, the
// extended interface, and the notifications with the selection they carry.
#include "plat_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_desplaza.h"
#include "plat_ventana_prueba.h"

namespace {

// Opens, closes and drives a drop-down-list combo by message, pointer and key, and compares the
// notices its parent gets with the selection in force at each. The fixture fills the combo with
// seven texts, selects index 2 and clears avisos_, so each test starts from the same state with no
// notice on record. The dropped list is a separate window that lasts only while it is open, so its
// handle and highlight are read afresh through estado after each opening.
class Combo : public VentanaPrueba {
protected:
    plat_hwnd_t w_ = nullptr, c_ = nullptr;
    std::vector<std::pair<uint16_t, int32_t>> avisos_;   // notification and the selection at that moment
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        // Asks for the selection from inside the notification, which gives what a program would
        // read at that moment. While c_ is null, during creation or after the combo is gone,
        // nothing is recorded.
        g_reaccion() = [this](plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp, bool *) -> plat_lresult_t {
            if (m == PLAT_WM_COMMAND && h == w_ && (plat_hwnd_t)lp == c_ && c_)
                avisos_.emplace_back(PLAT_PALABRA_ALTA(wp), (int32_t)plat_mensaje_envia(c_, PLAT_CB_GETCURSEL, 0, 0));
            return 0;
        };
        w_ = superior(0, 0, 400, 300);
        // The height of 121 is the field and the dropped list together, not the closed control.
        c_ = plat_ventana_crea(0, PLAT_CLASE_COMBO, "",
                               PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_WS_TABSTOP | PLAT_WS_VSCROLL | PLAT_CBS_DROPDOWNLIST,
                               10, 10, 113, 121, w_, 1008, nullptr);
        for (const char *t : {"Hormigon", "Acero", "Madera", "Fabrica", "Vidrio", "Aluminio", "Piedra"})
            plat_mensaje_envia(c_, PLAT_CB_ADDSTRING, 0, (plat_lparam_t)t);
        plat_mensaje_envia(c_, PLAT_CB_SETITEMHEIGHT, 0, 17);
        plat_mensaje_envia(c_, PLAT_CB_SETCURSEL, 2, 0);
        // Pending messages are delivered before the clearing, or notices from the set-up would
        // turn up in the tests.
        bombea();
        avisos_.clear();
    }
    static plat_combo_estado_t estado(plat_hwnd_t h)
    {
        plat_combo_estado_t e;
        EXPECT_TRUE(plat_combo_estado(h, &e));
        return e;
    }
    // Only the codes, for tests where the order matters and not the selection.
    std::vector<uint16_t> codigos()
    {
        std::vector<uint16_t> r;
        for (auto &a : avisos_) r.push_back(a.first);
        return r;
    }
};

TEST_F(Combo, FieldKeepsItsHeightAndTheRestIsTheList)
{
    plat_combo_estado_t e = estado(c_);
    plat_rect_t r;
    plat_ventana_rect(c_, &r);
    EXPECT_EQ(r.der - r.izq, 113);
    plat_rect_t cli;
    plat_ventana_rect_cliente(c_, &cli);
    EXPECT_EQ(cli.der, 113);   // the scroll bar style is the list's, not the field's
    EXPECT_EQ(r.abj - r.arr, e.alto_campo);
    EXPECT_EQ(e.alto_desplegado, 121 - e.alto_campo);
    EXPECT_EQ(e.alto_elemento, 17);
    // The list loses one pixel of border above and below. With a field 23 high it gets 98, and (98
    // - 2) / 17 gives 5 lines.
    EXPECT_EQ(e.visibles, (121 - e.alto_campo - 2) / 17);
    plat_rect_t d;
    plat_mensaje_envia(c_, PLAT_CB_GETDROPPEDCONTROLRECT, 0, (plat_lparam_t)&d);
    // The dropped rectangle covers field and list, so it gives back the height asked for at
    // creation.
    EXPECT_EQ(d.abj - d.arr, 121);
    // moved at the field's own height, the list keeps its height
    plat_ventana_mueve(c_, 20, 20, 113, e.alto_campo, CIERTO);
    EXPECT_EQ(estado(c_).alto_desplegado, 121 - e.alto_campo);
    EXPECT_EQ(plat_mensaje_envia(c_, PLAT_CB_GETCOUNT, 0, 0), 7);
    char t[32];
    plat_mensaje_envia(c_, PLAT_CB_GETLBTEXT, 2, (plat_lparam_t)t);
    EXPECT_STREQ(t, "Madera");
}

TEST_F(Combo, OpeningAndClosingByProgramReportTheChoice)
{
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_combo_estado_t e = estado(c_);
    ASSERT_TRUE(e.abierta);
    ASSERT_NE(e.lista, nullptr);
    EXPECT_TRUE(plat_ventana_visible(e.lista));
    EXPECT_EQ(plat_ventana_activa_actual(), w_);   // the list does not take activation
    // The highlight starts on the current selection.
    EXPECT_EQ(e.resaltado, 2);
    plat_rect_t rl, rc;
    plat_ventana_rect(e.lista, &rl);
    plat_ventana_rect(c_, &rc);
    // The list hangs directly under the field, its top on the field's bottom edge.
    EXPECT_EQ(rl.arr, rc.abj);
    EXPECT_TRUE(plat_ventana_estilo(e.lista) & PLAT_WS_VSCROLL);   // 7 lines, 5 in view
    EXPECT_EQ(plat_mensaje_envia(c_, PLAT_CB_GETDROPPEDSTATE, 0, 0), 1);
    // the replay of a choice: closed, selected, opened and closed again
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 0, 0);
    plat_mensaje_envia(c_, PLAT_CB_SETCURSEL, 4, 0);
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 0, 0);
    // Closing by program counts as accepting, hence SELENDOK even when nothing changed. SETCURSEL
    // itself sends no notice: the 4 shows up only in the notices of the second opening.
    std::vector<std::pair<uint16_t, int32_t>> esperado = {
        {PLAT_CBN_DROPDOWN, 2}, {PLAT_CBN_SELENDOK, 2}, {PLAT_CBN_CLOSEUP, 2},
        {PLAT_CBN_DROPDOWN, 4}, {PLAT_CBN_SELENDOK, 4}, {PLAT_CBN_CLOSEUP, 4}};
    EXPECT_EQ(avisos_, esperado);
    EXPECT_FALSE(estado(c_).abierta);
    EXPECT_EQ(plat_ventana_captura(), nullptr);
    // This handle is from the first opening; closing destroys the list's window.
    EXPECT_FALSE(plat_ventana_valida(e.lista));
}

TEST_F(Combo, PointerChoosesALineOrClosesWithoutAChoice)
{
    int32_t campo = estado(c_).alto_campo;
    // The combo's top is at 10, so this is the middle of its field.
    plat_entrada_clic(30, 10 + campo / 2, PLAT_BOTON_IZQUIERDO);   // opens
    bombea();
    ASSERT_TRUE(estado(c_).abierta);
    EXPECT_EQ(plat_ventana_foco(), c_);
    // line 4 of the list, the last in view: one pixel of border, then lines of 17
    ASSERT_EQ(estado(c_).visibles, 5);
    int32_t y5 = 10 + campo + 1 + 4 * 17 + 8;
    plat_entrada_mueve(30, y5);
    bombea();
    // Moving the pointer changes the highlight only; the selection waits for the click.
    EXPECT_EQ(estado(c_).resaltado, 4);
    plat_entrada_clic(30, y5, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_FALSE(estado(c_).abierta);
    EXPECT_EQ(plat_mensaje_envia(c_, PLAT_CB_GETCURSEL, 0, 0), 4);
    std::vector<uint16_t> esperado = {PLAT_CBN_SETFOCUS, PLAT_CBN_DROPDOWN, PLAT_CBN_SELENDOK, PLAT_CBN_CLOSEUP,
                                      PLAT_CBN_SELCHANGE};
    EXPECT_EQ(codigos(), esperado);
    // Entry 3 is CLOSEUP. SELCHANGE comes after it, so a program that reads the selection at the
    // close-up already gets the new one.
    EXPECT_EQ(avisos_[3].second, 4);   // the selection is made when the close-up comes
    // opened again and a press outside: closed, nothing chosen
    avisos_.clear();
    plat_entrada_clic(30, 10 + campo / 2, PLAT_BOTON_IZQUIERDO);
    // Inside the top window but clear of the combo and its list. Both clicks are queued before the
    // pump, so the second finds the list just opened by the first.
    plat_entrada_clic(350, 250, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_FALSE(estado(c_).abierta);
    EXPECT_EQ(plat_mensaje_envia(c_, PLAT_CB_GETCURSEL, 0, 0), 4);
    // No SETFOCUS this time, because the combo has kept the focus, and no SELCHANGE, because the
    // selection stayed at 4.
    esperado = {PLAT_CBN_DROPDOWN, PLAT_CBN_SELENDCANCEL, PLAT_CBN_CLOSEUP};
    EXPECT_EQ(codigos(), esperado);
    // a press on the list's lower arrow scrolls it and keeps it open
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_combo_estado_t e = estado(c_);
    ASSERT_EQ(e.primera, 0);
    plat_rect_t rl;
    plat_ventana_rect(e.lista, &rl);
    // Four pixels in from the lower right corner lies on the bar's down arrow.
    plat_entrada_clic(rl.der - 4, rl.abj - 4, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_TRUE(estado(c_).abierta);
    EXPECT_EQ(estado(c_).primera, 1);
    // The bar of the list and the combo's own first line must agree.
    EXPECT_EQ(plat_desplaza_posicion(e.lista, PLAT_SB_VERT), 1);
}

TEST_F(Combo, KeysWithAndWithoutTheExtendedInterface)
{
    plat_ventana_pon_foco(c_);
    bombea();
    // The rows are one chain, not separate cases: each starts with the selection and the open or
    // closed list that the row before left, so reordering them changes the expected values. The
    // selection goes 2, 3, stays at 3 for four more rows, then 6, 1 and 2.
    struct {
        const char *nombre;
        bool extendida;
        std::function<void()> guion;
        bool abierta;
        // The letter row starts from 6, the last line, so the search for a wraps round and finds
        // Acero at 1 before Aluminio at 5.
        int32_t seleccion;
    } casos[] = {
        {"abajo cambia la seleccion", false, [] { plat_entrada_tecla(PLAT_VK_DOWN); }, false, 3},
        {"F4 abre", false, [] { plat_entrada_tecla(PLAT_VK_F1 + 3); }, true, 3},
        {"abajo mueve el resalte, escape no elige", false, [] {
             // The list is still open from the row before. Down moves the highlight to 4 and
             // Escape throws it away, leaving 3.
             plat_entrada_tecla(PLAT_VK_DOWN);
             plat_entrada_tecla(PLAT_VK_ESCAPE);
         }, false, 3},
        {"F4 no abre con la interfaz extendida", true, [] { plat_entrada_tecla(PLAT_VK_F1 + 3); }, false, 3},
        {"abajo abre con la interfaz extendida", true, [] { plat_entrada_tecla(PLAT_VK_DOWN); }, true, 3},
        {"fin y entrar eligen", true, [] {
             // The row before left the list open, so End moves the highlight to 6 and Enter takes
             // it.
             plat_entrada_tecla(PLAT_VK_END);
             plat_entrada_tecla(PLAT_VK_RETURN);
         }, false, 6},
        {"una letra busca", true, [] { plat_entrada_escribe("a"); }, false, 1},
        {"alt+abajo abre y cierra eligiendo", true, [] {
             plat_entrada_tecla_con(PLAT_VK_DOWN, PLAT_MOD_ALT);
             // With the list open Down moves the highlight from 1 to 2, although the extended
             // interface is on; the second Alt+Down closes and takes it.
             plat_entrada_tecla(PLAT_VK_DOWN);
             plat_entrada_tecla_con(PLAT_VK_DOWN, PLAT_MOD_ALT);
         }, false, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        plat_mensaje_envia(c_, PLAT_CB_SETEXTENDEDUI, c.extendida, 0);
        c.guion();
        // The keys wait in the queue until here, so nothing can be checked earlier.
        bombea();
        EXPECT_EQ(estado(c_).abierta != 0, c.abierta);
        EXPECT_EQ(plat_mensaje_envia(c_, PLAT_CB_GETCURSEL, 0, 0), c.seleccion);
    }
    // in a dialog, Enter and Escape are the open list's, not the dialog's
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_msg_t m{};
    m.mensaje = PLAT_WM_KEYDOWN;
    m.wparam = PLAT_VK_RETURN;
    // The combo claims the key only while its list is open. Claiming it when closed would keep
    // Enter from the dialog's default button.
    EXPECT_TRUE(plat_mensaje_envia(c_, PLAT_WM_GETDLGCODE, PLAT_VK_RETURN, (plat_lparam_t)&m) & PLAT_DLGC_WANTALLKEYS);
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 0, 0);
    EXPECT_FALSE(plat_mensaje_envia(c_, PLAT_WM_GETDLGCODE, PLAT_VK_RETURN, (plat_lparam_t)&m) & PLAT_DLGC_WANTALLKEYS);
    // losing the focus closes without a choice
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_ventana_pon_foco(w_);
    EXPECT_FALSE(estado(c_).abierta);
}

TEST_F(Combo, DestroyedWhileOpenTakesItsListAlong)
{
    plat_mensaje_envia(c_, PLAT_CB_SHOWDROPDOWN, 1, 0);
    plat_hwnd_t lista = estado(c_).lista;
    ASSERT_TRUE(plat_ventana_valida(lista));
    plat_ventana_destruye(w_);   // the dialog, its combo and the list it owns
    EXPECT_FALSE(plat_ventana_valida(lista));
    EXPECT_FALSE(plat_ventana_valida(c_));
    EXPECT_EQ(plat_ventana_captura(), nullptr);
    // The pump may still deliver messages, and the reaction must not match them against a dead
    // handle.
    c_ = nullptr;
    bombea();
    // a combo alone, opened and destroyed
    plat_hwnd_t w = superior(0, 0, 200, 200);
    // Here the combo is destroyed itself, not through its parent. It is not c_, so its notices are
    // not recorded.
    plat_hwnd_t c = plat_ventana_crea(0, PLAT_CLASE_COMBO, "", PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_CBS_DROPDOWNLIST,
                                      0, 0, 100, 100, w, 1, nullptr);
    plat_mensaje_envia(c, PLAT_CB_ADDSTRING, 0, (plat_lparam_t)"a");
    plat_mensaje_envia(c, PLAT_CB_SHOWDROPDOWN, 1, 0);
    lista = estado(c).lista;
    plat_ventana_destruye(c);
    EXPECT_FALSE(plat_ventana_valida(lista));
    EXPECT_EQ(plat_ventana_captura(), nullptr);
    EXPECT_EQ(plat_mensaje_envia(c, PLAT_CB_GETCOUNT, 0, 0), 0);   // a dead handle answers nothing
}

}  // namespace
