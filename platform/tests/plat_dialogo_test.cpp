// Dialog windows: modal loops and their endings, the dialog keyboard (tab
// order, Enter, Escape, mnemonics) and the focus kept across activation.
#include "plat_dialogo.h"

#include <gtest/gtest.h>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_reloj.h"
#include "plat_ventana_prueba.h"

namespace {

// Each test gets a fresh dialog whose tab order is ok_, cancelar_, otro_, the order of creation;
// campo_ can hold the focus but has no tab stop. Every command that reaches dlg_ is recorded in
// comandos_ and ends the run in modal_, so a test queues input first, calls corre() and then reads
// both.
class Dialogo : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        plat_caja_reinicia();
        g_como_dialogo() = true;
        dlg_ = superior(100, 100, 300, 200);
        ok_ = boton(PLAT_IDOK, 10, "&Aceptar");
        cancelar_ = boton(PLAT_IDCANCEL, 100, "&Cancelar");
        otro_ = boton(7, 190, "&Otro");
        campo_ = hija(dlg_, 30, 10, 10, 50, 20, "PruebaSimple");   // wants no keys, is no button
        // a command ends the run with the command's identifier
        g_reaccion() = [this](plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp, bool *hecho) {
            if (h == dlg_ && m == PLAT_WM_COMMAND) {
                // The second member is the control named by the message, null when the command
                // came from the keyboard without a button being pressed.
                comandos_.push_back({PLAT_PALABRA_BAJA(wp), (plat_hwnd_t)lp});
                plat_modal_termina(&modal_, PLAT_PALABRA_BAJA(wp));
                *hecho = true;
            }
            return (plat_lresult_t)0;
        };
        bombea();
    }
    void TearDown() override
    {
        plat_caja_reinicia();
        VentanaPrueba::TearDown();
    }

    plat_hwnd_t boton(int32_t id, int32_t x, const char *texto)
    {
        return hija(dlg_, id, x, 150, 80, 24, PLAT_CLASE_BOTON, PLAT_WS_TABSTOP, texto);
    }
    // Reads what is there, offering it to the dialog keyboard first.
    void bombea_dialogo()
    {
        plat_msg_t m;
        // The peek returns false on an empty queue, so this ends instead of waiting. A message
        // that the dialog keyboard takes is neither translated nor dispatched, which is why a Tab
        // leaves no WM_CHAR behind.
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE))
            if (!plat_dialogo_mensaje(dlg_, &m)) {
                plat_mensaje_traduce(&m);
                plat_mensaje_despacha(&m);
            }
    }
    int corre()
    {
        // A fresh state for each run: the end and the result left by an earlier command must not
        // count in this one. -1 matches none of the identifiers used here.
        modal_ = plat_modal_t{FALSO, -1};
        comandos_.clear();
        return plat_bucle_modal(dlg_, &modal_, CIERTO);
    }

    plat_hwnd_t dlg_ = nullptr, ok_ = nullptr, cancelar_ = nullptr, otro_ = nullptr, campo_ = nullptr;
    plat_modal_t modal_{FALSO, -1};
    std::vector<std::pair<int, plat_hwnd_t>> comandos_;
};

TEST_F(Dialogo, ModalLoopEndsWithItsResult)
{
    // Each row queues its input, and con_control tells whether the command must name a control.
    // The click lands on (20, 160) inside the dialog, within ok_, which covers x 10..89 and y
    // 150..173.
    struct { const char *nombre; std::function<void()> guion; intptr_t resultado; bool con_control; } casos[] = {
        {"clic en aceptar", [] { plat_entrada_clic(100 + 20, 100 + 160, PLAT_BOTON_IZQUIERDO); }, PLAT_IDOK, true},
        {"escape", [] { plat_entrada_tecla(PLAT_VK_ESCAPE); }, PLAT_IDCANCEL, false},
        {"intro sobre un boton", [this] {
             plat_ventana_pon_foco(otro_);
             plat_entrada_tecla(PLAT_VK_RETURN);
         }, 7, true},
        {"intro sin boton con el foco", [this] {
             plat_ventana_pon_foco(campo_);
             plat_entrada_tecla(PLAT_VK_RETURN);
         }, PLAT_IDOK, false},
        {"tecla de acceso", [] { plat_entrada_tecla_con('C', PLAT_MOD_ALT); }, PLAT_IDCANCEL, true},
        {"cierre del marco", [this] { plat_entrada_orden((uintptr_t)dlg_, PLAT_SC_CLOSE); }, PLAT_IDCANCEL, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The input is queued before the loop starts, so the loop finds it waiting and one thread
        // is enough.
        c.guion();
        ASSERT_EQ(corre(), PLAT_MODAL_TERMINADO);
        EXPECT_EQ(modal_.resultado, c.resultado);
        ASSERT_EQ(comandos_.size(), 1u);
        EXPECT_EQ(comandos_[0].second != nullptr, c.con_control);
        plat_entrada_vacia();
        bombea();
    }
    // the character of Escape never reached the window
    EXPECT_TRUE(vistos({PLAT_WM_CHAR}).empty());
}

TEST_F(Dialogo, EnterWithADisabledAcceptButtonBeeps)
{
    // Enter finds no button with the focus and the accept button disabled, so it only beeps and
    // the loop goes on to the Escape queued behind it.
    plat_ventana_habilita(ok_, FALSO);
    plat_ventana_pon_foco(campo_);
    plat_entrada_tecla(PLAT_VK_RETURN);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    ASSERT_EQ(corre(), PLAT_MODAL_TERMINADO);
    EXPECT_EQ(modal_.resultado, PLAT_IDCANCEL);
    EXPECT_EQ(plat_num_pitidos(), 1);
}

TEST_F(Dialogo, ModalLoopEndsWhenTheWindowDiesOrQuitComes)
{
    // This replaces the reaction of SetUp, so here no command can end the loop; only the death of
    // the window does.
    g_reaccion() = [this](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *) {
        if (h == dlg_ && m == PLAT_WM_TIMER) plat_ventana_destruye(h);
        return (plat_lresult_t)0;
    };
    plat_temporizador_pon(dlg_, 1, 500);
    EXPECT_EQ(corre(), PLAT_MODAL_DESTRUIDA);
    // The clock stands exactly at the timer's due time: waiting in the loop advances the test
    // clock.
    EXPECT_EQ(plat_reloj_ms(), 500u);

    plat_hwnd_t w = superior(0, 0, 10, 10);
    bombea();
    plat_mensaje_publica_salida(3);
    plat_modal_t m{FALSO, 0};
    EXPECT_EQ(plat_bucle_modal(w, &m, FALSO), PLAT_MODAL_SALIR);
    plat_msg_t msg;
    EXPECT_EQ(plat_mensaje_lee(&msg, nullptr, 0, 0), 0);   // the outer loop sees it too
    EXPECT_EQ(msg.wparam, 3u);

    // With nothing queued for w the loop would have to wait; the hook answers FALSE and the loop
    // gives up with its own result.
    plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
    EXPECT_EQ(plat_bucle_modal(w, &m, FALSO), PLAT_MODAL_BLOQUEO);
}

TEST_F(Dialogo, TabWalksTheVisibleEnabledControlsRound)
{
    plat_hwnd_t oculto = boton(8, 10, "x");
    plat_ventana_muestra(oculto, PLAT_SW_HIDE);
    plat_hwnd_t apagado = boton(9, 10, "y");
    plat_ventana_habilita(apagado, FALSO);
    EXPECT_EQ(plat_dialogo_siguiente_tab(dlg_, nullptr, FALSO), ok_);
    // Backwards from nowhere gives the last control. The hidden and the disabled button were
    // created after otro_, so either would be returned here if it were not skipped.
    EXPECT_EQ(plat_dialogo_siguiente_tab(dlg_, nullptr, CIERTO), otro_);
    EXPECT_EQ(plat_dialogo_siguiente_tab(dlg_, campo_, FALSO), ok_);   // from a control without tab stop

    plat_ventana_pon_foco(ok_);
    // Each step starts from the focus left by the one before: forward past otro_ wraps to ok_, and
    // back from ok_ wraps to otro_.
    struct { int mods; plat_hwnd_t foco; } pasos[] = {
        {0, cancelar_}, {0, otro_}, {0, ok_}, {PLAT_MOD_MAYUS, otro_}, {PLAT_MOD_MAYUS, cancelar_}};
    for (const auto &p : pasos) {
        plat_entrada_tecla_con(PLAT_VK_TAB, p.mods);
        bombea_dialogo();
        EXPECT_EQ(plat_ventana_foco(), p.foco);
    }
    // WM_NEXTDLGCTL went to the dialog for each move, and no tab character anywhere
    EXPECT_EQ(vistos({PLAT_WM_NEXTDLGCTL}).size(), 5u);
    EXPECT_TRUE(vistos({PLAT_WM_CHAR}).empty());
}

TEST_F(Dialogo, MnemonicOfAStaticTextGoesToTheControlAfterIt)
{
    // creation order is tab order: the label comes just before the button it names
    hija(dlg_, 20, 10, 40, 80, 16, PLAT_CLASE_ESTATICO, 0, "&Nombre");
    // "Elegir" has no mnemonic of its own, so Alt+N can only reach it through the label.
    plat_hwnd_t despues = boton(21, 10, "Elegir");
    plat_ventana_pon_foco(ok_);
    plat_entrada_tecla_con('N', PLAT_MOD_ALT);
    bombea_dialogo();
    EXPECT_EQ(plat_ventana_foco(), despues);
    // A label's mnemonic only moves the focus, whereas Alt+C on the cancel button itself gives a
    // command in the modal loop test.
    EXPECT_TRUE(comandos_.empty());
}

TEST_F(Dialogo, FocusComesBackWhenTheDialogIsActivatedAgain)
{
    plat_ventana_pon_foco(cancelar_);
    plat_hwnd_t otra = superior(0, 0, 50, 50, "PruebaSimple");
    EXPECT_EQ(plat_ventana_foco(), otra);
    plat_ventana_activa(dlg_);
    EXPECT_EQ(plat_ventana_foco(), cancelar_);
    // a control that has gone gives way to the first of the tab order
    plat_ventana_activa(otra);
    // The remembered control is destroyed while another window is active, so the dialog holds a
    // stale focus when it comes back.
    plat_ventana_destruye(cancelar_);
    plat_ventana_activa(dlg_);
    EXPECT_EQ(plat_ventana_foco(), ok_);
}

TEST_F(Dialogo, AcceleratorsTurnFunctionKeysIntoCommands)
{
    plat_acelerador_t e[] = {{0, PLAT_VK_F1, 1001}, {PLAT_FACC_CONTROL, PLAT_VK_F1 + 9, 1010}};
    plat_aceleradores_t *t = plat_aceleradores_crea(e, 2);
    ASSERT_NE(t, nullptr);
    // Without a buffer the call returns the number of entries.
    EXPECT_EQ(plat_aceleradores_lee(t, nullptr, 0), 2);
    plat_ventana_pon_foco(campo_);
    plat_entrada_tecla(PLAT_VK_F1);
    plat_entrada_tecla_con(PLAT_VK_F1, PLAT_MOD_MAYUS);   // modifiers must match: no command
    plat_entrada_tecla_con(PLAT_VK_F1 + 9, PLAT_MOD_CONTROL);
    plat_msg_t m;
    int traducidas = 0;
    while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
        // Accelerators are tried before anything else, and a message they take must not go on to
        // be translated and dispatched, or the key would act twice.
        if (plat_aceleradores_traduce(dlg_, t, &m)) {
            traducidas++;
            continue;
        }
        plat_mensaje_traduce(&m);
        plat_mensaje_despacha(&m);
    }
    EXPECT_EQ(traducidas, 2);
    ASSERT_EQ(comandos_.size(), 2u);
    EXPECT_EQ(comandos_[0].first, 1001);
    EXPECT_EQ(comandos_[1].first, 1010);
    auto c = vistos({PLAT_WM_COMMAND});
    // A high word of 1 marks a command that comes from an accelerator; a button click has 0 there.
    EXPECT_EQ(PLAT_PALABRA_ALTA(c[0].wparam), 1);
    plat_aceleradores_destruye(t);
}

}  // namespace
