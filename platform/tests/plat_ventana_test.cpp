// The message model: sends and posts, the reading order, timers in virtual
// time, blocking reads, destruction, input routing and key packing.
#include "plat_ventana.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "plat_control.h"
#include "plat_entrada.h"
#include "plat_fuente.h"
#include "plat_pantalla.h"
#include "plat_sistema.h"
#include "plat_reloj.h"
#include "plat_ventana_prueba.h"

namespace {

constexpr uint32_t A = PLAT_WM_USUARIO + 1, B = PLAT_WM_USUARIO + 2, C = PLAT_WM_USUARIO + 3,
                   D = PLAT_WM_USUARIO + 4;

class Ventana : public VentanaPrueba {};

TEST_F(Ventana, SendRunsAtOncePostsFollowInOrder)
{
    plat_hwnd_t w1 = superior(0, 0, 50, 50), w2 = superior(100, 0, 50, 50);
    bombea();
    g_vistos().clear();
    g_reaccion() = [&](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *hecho) -> plat_lresult_t {
        if (h == w1 && m == A) {
            plat_mensaje_publica(w2, B, 1, 0);
            plat_mensaje_publica(w1, C, 2, 0);
            *hecho = true;
            return plat_mensaje_envia(w2, D, 0, 0) + 1;
        }
        if (m == D) {
            *hecho = true;
            return 41;
        }
        return 0;
    };
    EXPECT_EQ(plat_mensaje_envia(w1, A, 0, 0), 42);
    // the send and the send it made ran; the posts wait
    auto antes = vistos({A, B, C, D});
    ASSERT_EQ(antes.size(), 2u);
    EXPECT_EQ(antes[0].mensaje, A);
    EXPECT_EQ(antes[1].mensaje, D);
    EXPECT_EQ(plat_mensaje_num_cola(), 2);

    plat_msg_t m;
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.hwnd, w2);
    EXPECT_EQ(m.mensaje, B);
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.hwnd, w1);
    EXPECT_EQ(m.mensaje, C);
    EXPECT_EQ(m.wparam, 2u);
}

TEST_F(Ventana, PeekLeavesOrTakesAndFilters)
{
    plat_hwnd_t w1 = superior(0, 0, 50, 50), w2 = superior(100, 0, 50, 50);
    bombea();
    plat_mensaje_publica(w1, A, 0, 0);
    plat_mensaje_publica(w2, B, 0, 0);
    plat_msg_t m;
    ASSERT_TRUE(plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_NOREMOVE));
    EXPECT_EQ(m.mensaje, A);
    ASSERT_TRUE(plat_mensaje_mira(&m, w2, 0, 0, PLAT_PM_REMOVE));   // the window filter passes A by
    EXPECT_EQ(m.mensaje, B);
    EXPECT_FALSE(plat_mensaje_mira(&m, nullptr, B, B, PLAT_PM_REMOVE));
    ASSERT_TRUE(plat_mensaje_mira(&m, nullptr, A, A, PLAT_PM_REMOVE));
    EXPECT_FALSE(plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE));
}

TEST_F(Ventana, QuitComesAfterPostedMessagesWithItsCode)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    plat_mensaje_publica_salida(7);
    plat_mensaje_publica(w, A, 0, 0);
    plat_msg_t m;
    EXPECT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.mensaje, A);
    EXPECT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 0);
    EXPECT_EQ(m.mensaje, PLAT_WM_QUIT);
    EXPECT_EQ(m.wparam, 7u);
}

TEST_F(Ventana, TimersFireAtTheirPeriodsInVirtualTime)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    ASSERT_EQ(plat_reloj_ms(), 0u);
    ASSERT_TRUE(plat_temporizador_pon(w, 1, 100));
    ASSERT_TRUE(plat_temporizador_pon(w, 2, 250));
    struct { uintptr_t id; uint64_t t; } esperados[] = {
        {1, 100}, {1, 200}, {2, 250}, {1, 300}, {1, 400}, {1, 500}, {2, 500},   // a tie: the older timer first
    };
    for (const auto &e : esperados) {
        plat_msg_t m;
        ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
        EXPECT_EQ(m.mensaje, PLAT_WM_TIMER);
        EXPECT_EQ(m.hwnd, w);
        EXPECT_EQ(m.wparam, e.id) << "at " << e.t;
        EXPECT_EQ(plat_reloj_ms(), e.t);
    }
    // a timer restarted with the same id keeps one timer, with the new period
    ASSERT_TRUE(plat_temporizador_pon(w, 1, 1000));
    EXPECT_EQ(plat_temporizador_vence(w, 1), 1500u);
    EXPECT_TRUE(plat_temporizador_quita(w, 2));
    EXPECT_FALSE(plat_temporizador_quita(w, 2));
    // periods skipped while the clock jumps give one message, not a burst,
    // and the next one comes a period after it
    g_vistos().clear();
    plat_reloj_avanza(5000);
    bombea();
    EXPECT_EQ(vistos({PLAT_WM_TIMER}).size(), 1u);
    EXPECT_EQ(plat_temporizador_vence(w, 1), 6500u);
}

TEST_F(Ventana, RealTimeReadSleepsUntilTheTimer)
{
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    uint64_t antes = plat_reloj_ms();
    plat_temporizador_pon(w, 1, 30);
    plat_msg_t m;
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.mensaje, PLAT_WM_TIMER);
    EXPECT_GE(plat_reloj_ms() - antes, 30u);
}

TEST_F(Ventana, TimersAndPaintWaitForPostedMessages)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    plat_temporizador_pon(w, 1, 10);
    plat_reloj_avanza(10);
    plat_ventana_invalida(w, nullptr, FALSO);
    plat_mensaje_publica(w, A, 0, 0);
    std::vector<uint32_t> orden;
    for (int i = 0; i < 3; i++) {
        plat_msg_t m;
        ASSERT_TRUE(plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE));
        orden.push_back(m.mensaje);
        plat_mensaje_despacha(&m);
    }
    EXPECT_EQ(orden, (std::vector<uint32_t>{A, PLAT_WM_PAINT, PLAT_WM_TIMER}));
}

TEST_F(Ventana, BlockingReadWithNothingToWaitForEndsTheProgram)
{
    EXPECT_EXIT(
        {
            plat_msg_t m;
            plat_mensaje_lee(&m, nullptr, 0, 0);
        },
        testing::ExitedWithCode(PLAT_SALIDA_BLOQUEO), "lectura bloqueante sin nada que esperar");
}

TEST_F(Ventana, BlockingHookMayRetryOrFail)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    static plat_hwnd_t s_w;
    static int s_llamadas;
    s_w = w;
    s_llamadas = 0;
    plat_ventana_pon_gancho_bloqueo([]() -> BOOL {
        s_llamadas++;
        if (s_llamadas == 1) return plat_mensaje_publica(s_w, A, 0, 0);
        return FALSO;
    });
    plat_msg_t m;
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.mensaje, A);
    EXPECT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), -1);
    EXPECT_EQ(s_llamadas, 2);
    // a read filtered on a window that never gets anything fails the same way
    plat_mensaje_publica(w, A, 0, 0);
    plat_hwnd_t otra = superior(0, 0, 5, 5);
    bombea();
    plat_mensaje_publica(w, A, 0, 0);
    EXPECT_EQ(plat_mensaje_lee(&m, otra, 0, 0), -1);
}

// A window's periodic timer (a dialog's, every 2 s) is all a read can get
// once the script is over: that is a hang, and it ends as one.
TEST_F(Ventana, ReadThatOnlyTimersReachEndsTheProgram)
{
    EXPECT_EXIT(
        {
            plat_hwnd_t w = superior(0, 0, 50, 50);
            bombea();
            plat_temporizador_pon(w, 1, 2000);
            plat_msg_t m;
            while (plat_mensaje_lee(&m, nullptr, 0, 0) == 1) plat_mensaje_despacha(&m);
        },
        testing::ExitedWithCode(PLAT_SALIDA_BLOQUEO), "lectura bloqueante que solo recibe temporizadores");
}

// Timers that are not a hang: a read with something else coming between
// them, a long timer, a script still to come; with the blocking hook, the
// hook decides as for a read with nothing to wait for.
TEST_F(Ventana, TimersAloneAreAHangOnlyWithNothingElseComing)
{
    struct caso {
        const char *nombre;
        uint32_t periodo;
        bool publica_cada_vez;   // the timer's handling posts a message
        bool guion;              // a key waits in the script past the hour
        bool gancho;             // a blocking hook that answers FALSO
        int lecturas;            // reads to make
        int resultado_final;     // the last read's answer
    } casos[] = {
        {"posts between the timers", 2000, true, false, false, 2 * 3600, 1},
        {"one timer of three hours", 3 * 3600 * 1000, false, false, false, 1, 1},
        {"a key at two hours", 2000, false, true, false, 3600 + 10, 1},
        {"the hook refuses", 2000, false, false, true, INT_MAX, -1},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto comienzo = std::chrono::steady_clock::now();
        TearDown();   // each case from a fresh window system at time 0
        SetUp();
        plat_hwnd_t w = superior(0, 0, 50, 50);
        bombea();
        plat_ventana_pon_foco(w);
        if (c.guion) {
            plat_entrada_pausa(2 * 3600 * 1000);
            plat_entrada_tecla(PLAT_VK_ESCAPE);
        }
        if (c.gancho) plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
        plat_temporizador_pon(w, 1, c.periodo);
        int r = 1, leidas = 0;
        plat_msg_t m;
        while (leidas < c.lecturas && (r = plat_mensaje_lee(&m, nullptr, 0, 0)) == 1) {
            leidas++;
            if (c.publica_cada_vez && m.mensaje == PLAT_WM_TIMER) plat_mensaje_publica(w, A, 0, 0);
            if (c.guion && m.mensaje == PLAT_WM_KEYDOWN) break;
        }
        EXPECT_EQ(r, c.resultado_final);
        if (c.guion) {
            EXPECT_EQ(m.mensaje, PLAT_WM_KEYDOWN);
            EXPECT_EQ(plat_reloj_ms(), 2u * 3600 * 1000);
        }
        if (c.gancho) {   // past the virtual hour and the real seconds, not before
            EXPECT_GE(plat_reloj_ms(), PLAT_BLOQUEO_TEMPORIZADORES_MS);
            EXPECT_GE(std::chrono::steady_clock::now() - comienzo,
                      std::chrono::milliseconds(PLAT_BLOQUEO_TEMPORIZADORES_REAL_MS));
        }
    }
}

TEST_F(Ventana, ScriptPauseHoldsInputUntilTheClockMoves)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    plat_ventana_pon_foco(w);
    plat_entrada_pausa(300);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    plat_temporizador_pon(w, 9, 200);
    plat_msg_t m;
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.mensaje, PLAT_WM_TIMER);
    EXPECT_EQ(plat_reloj_ms(), 200u);
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    EXPECT_EQ(m.mensaje, PLAT_WM_KEYDOWN);
    EXPECT_EQ(plat_reloj_ms(), 300u);
}

TEST_F(Ventana, DestroyedWindowGetsNothingMore)
{
    plat_hwnd_t p = superior(0, 0, 100, 100);
    plat_hwnd_t c1 = hija(p, 1, 0, 0, 10, 10), c2 = hija(c1, 2, 0, 0, 5, 5);
    bombea();
    plat_temporizador_pon(c1, 1, 10);
    plat_mensaje_publica(c2, A, 0, 0);
    plat_mensaje_publica(p, A, 0, 0);
    g_vistos().clear();
    ASSERT_TRUE(plat_ventana_destruye(p));

    // children die first, each one's WM_NCDESTROY last for it
    std::vector<std::pair<plat_hwnd_t, uint32_t>> muertes;
    for (const MensajeVisto &v : vistos({PLAT_WM_DESTROY, PLAT_WM_NCDESTROY})) muertes.push_back({v.hwnd, v.mensaje});
    std::vector<std::pair<plat_hwnd_t, uint32_t>> esperadas = {
        {c2, PLAT_WM_DESTROY}, {c2, PLAT_WM_NCDESTROY}, {c1, PLAT_WM_DESTROY},
        {c1, PLAT_WM_NCDESTROY}, {p, PLAT_WM_DESTROY}, {p, PLAT_WM_NCDESTROY}};
    EXPECT_EQ(muertes, esperadas);

    g_vistos().clear();
    plat_reloj_avanza(100);
    for (plat_hwnd_t h : {p, c1, c2}) {
        EXPECT_FALSE(plat_ventana_valida(h));
        EXPECT_EQ(plat_mensaje_envia(h, A, 0, 0), 0);
        EXPECT_FALSE(plat_mensaje_publica(h, A, 0, 0));
        EXPECT_FALSE(plat_ventana_muestra(h, PLAT_SW_SHOW));
        EXPECT_FALSE(plat_temporizador_pon(h, 1, 10));
        EXPECT_FALSE(plat_ventana_destruye(h));
    }
    EXPECT_EQ(bombea(), 0);
    EXPECT_TRUE(g_vistos().empty());
    EXPECT_EQ(plat_ventana_num_ventanas(), 0);
    // a new window never gets an old handle
    plat_hwnd_t nueva = superior(0, 0, 10, 10);
    for (plat_hwnd_t h : {p, c1, c2}) EXPECT_NE(nueva, h);
}

TEST_F(Ventana, WindowDestroyedInsideItsOwnHandlerIsSafe)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    hija(w, 1, 0, 0, 10, 10);
    bombea();
    g_reaccion() = [&](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *hecho) -> plat_lresult_t {
        if (m == A) {
            plat_ventana_destruye(h);
            plat_mensaje_publica(h, B, 0, 0);   // refused: it is dead
            *hecho = true;
        }
        if (m == PLAT_WM_DESTROY) plat_ventana_destruye(h);   // again, from inside
        return 0;
    };
    plat_mensaje_publica(w, A, 0, 0);
    plat_mensaje_publica(w, C, 0, 0);
    bombea();
    EXPECT_FALSE(plat_ventana_valida(w));
    EXPECT_TRUE(vistos({B, C}).empty());
    EXPECT_EQ(vistos({PLAT_WM_NCDESTROY}).size(), 2u);
}

TEST_F(Ventana, OwnedWindowsGoFirstAndHandActivationBack)
{
    plat_hwnd_t principal = superior(0, 0, 200, 200);
    plat_hwnd_t dialogo = superior(20, 20, 50, 50, "Prueba", PLAT_WS_POPUP | PLAT_WS_VISIBLE, principal);
    bombea();
    EXPECT_EQ(plat_ventana_activa_actual(), dialogo);
    EXPECT_EQ(plat_ventana_propietario(dialogo), principal);
    EXPECT_EQ(plat_ventana_primera_hija(nullptr), dialogo);   // owned windows stay above
    plat_ventana_activa(principal);
    EXPECT_EQ(plat_ventana_primera_hija(nullptr), dialogo);
    EXPECT_EQ(plat_ventana_ultimo_popup(principal), dialogo);

    plat_ventana_activa(dialogo);
    plat_ventana_destruye(dialogo);
    EXPECT_EQ(plat_ventana_activa_actual(), principal);
    EXPECT_EQ(plat_ventana_ultimo_popup(principal), principal);

    plat_hwnd_t otro = superior(0, 0, 10, 10, "Prueba", PLAT_WS_POPUP | PLAT_WS_VISIBLE, principal);
    g_vistos().clear();
    plat_ventana_destruye(principal);
    EXPECT_FALSE(plat_ventana_valida(otro));
    auto d = vistos({PLAT_WM_DESTROY});
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].hwnd, otro);
}

TEST_F(Ventana, ActivationAndFocusMessages)
{
    plat_hwnd_t w1 = superior(0, 0, 50, 50);
    EXPECT_EQ(plat_ventana_activa_actual(), w1);
    EXPECT_EQ(plat_ventana_foco(), w1);   // the default procedure takes the focus on activation
    ASSERT_EQ(vistos({PLAT_WM_ACTIVATEAPP}).size(), 1u);
    EXPECT_EQ(vistos({PLAT_WM_ACTIVATEAPP})[0].wparam, (plat_wparam_t)CIERTO);
    plat_hwnd_t c = hija(w1, 5, 0, 0, 10, 10);
    g_vistos().clear();
    EXPECT_EQ(plat_ventana_pon_foco(c), w1);
    auto f = vistos({PLAT_WM_SETFOCUS, PLAT_WM_KILLFOCUS});
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].mensaje, PLAT_WM_KILLFOCUS);
    EXPECT_EQ(f[0].hwnd, w1);
    EXPECT_EQ(f[0].wparam, (plat_wparam_t)c);
    EXPECT_EQ(f[1].mensaje, PLAT_WM_SETFOCUS);
    EXPECT_EQ(f[1].hwnd, c);

    plat_hwnd_t w2 = superior(60, 0, 50, 50);
    EXPECT_EQ(plat_ventana_activa_actual(), w2);
    EXPECT_EQ(plat_ventana_foco(), w2);
    // disabling the window that holds the focus takes it away
    plat_ventana_habilita(w2, FALSO);
    EXPECT_EQ(plat_ventana_foco(), nullptr);
    EXPECT_FALSE(plat_ventana_habilitada(w2));
    EXPECT_TRUE(plat_ventana_habilita(w2, CIERTO));   // it was disabled
}

TEST_F(Ventana, LosingAndRegainingTheScreensFocusDeactivatesAndReactivatesTheProgram)
{
    g_como_dialogo() = true;   // the dialog procedure keeps the focused control across
    plat_hwnd_t principal = superior(0, 0, 200, 200);
    plat_hwnd_t dialogo = superior(20, 20, 100, 100, "Prueba", PLAT_WS_POPUP | PLAT_WS_VISIBLE, principal);
    plat_hwnd_t campo = hija(dialogo, 7, 0, 0, 10, 10);
    hija(dialogo, 8, 0, 20, 10, 10);
    plat_ventana_pon_foco(campo);
    bombea();
    g_vistos().clear();

    plat_entrada_activa(FALSO);
    bombea();
    EXPECT_EQ(plat_ventana_activa_actual(), nullptr);
    EXPECT_EQ(plat_ventana_foco(), nullptr);
    auto a = vistos({PLAT_WM_ACTIVATE, PLAT_WM_ACTIVATEAPP, PLAT_WM_KILLFOCUS});
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].mensaje, PLAT_WM_ACTIVATE);
    EXPECT_EQ(a[0].hwnd, dialogo);
    EXPECT_EQ(PLAT_PALABRA_BAJA(a[0].wparam), PLAT_WA_INACTIVE);
    EXPECT_EQ(a[0].lparam, 0);   // the other window is not ours
    EXPECT_EQ(a[1].mensaje, PLAT_WM_KILLFOCUS);
    EXPECT_EQ(a[1].hwnd, campo);
    for (int i = 2; i < 4; i++) {   // every top-level window hears the program lost it
        EXPECT_EQ(a[i].mensaje, PLAT_WM_ACTIVATEAPP);
        EXPECT_EQ(a[i].wparam, (plat_wparam_t)FALSO);
    }
    // losing it again changes nothing
    g_vistos().clear();
    plat_entrada_activa(FALSO);
    bombea();
    EXPECT_TRUE(vistos({PLAT_WM_ACTIVATE, PLAT_WM_ACTIVATEAPP}).empty());

    g_vistos().clear();
    plat_entrada_activa(CIERTO);
    bombea();
    EXPECT_EQ(plat_ventana_activa_actual(), dialogo);
    EXPECT_EQ(plat_ventana_foco(), campo);
    auto b = vistos({PLAT_WM_ACTIVATEAPP});
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].wparam, (plat_wparam_t)CIERTO);
    auto c = vistos({PLAT_WM_ACTIVATE});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].hwnd, dialogo);
    EXPECT_EQ(PLAT_PALABRA_BAJA(c[0].wparam), PLAT_WA_ACTIVE);
    // gaining it while active changes nothing
    g_vistos().clear();
    plat_entrada_activa(CIERTO);
    bombea();
    EXPECT_TRUE(vistos({PLAT_WM_ACTIVATE, PLAT_WM_ACTIVATEAPP}).empty());

    // the window that was active went away meanwhile: the topmost one that can takes it
    plat_entrada_activa(FALSO);
    bombea();
    plat_ventana_destruye(dialogo);
    EXPECT_EQ(plat_ventana_activa_actual(), nullptr);
    plat_entrada_activa(CIERTO);
    bombea();
    EXPECT_EQ(plat_ventana_activa_actual(), principal);
}

TEST_F(Ventana, FramesAndPointMapping)
{
    const int32_t titulo = plat_metrica_sistema(PLAT_SM_CYCAPTION), marco = plat_metrica_sistema(PLAT_SM_CXDLGFRAME);
    plat_hwnd_t w = plat_ventana_crea(0, "Prueba", "t", PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 100, 50,
                                      200, 150, nullptr, 0, nullptr);
    plat_hwnd_t c = hija(w, 1, 10, 20, 30, 30, "Prueba", PLAT_WS_BORDER);
    plat_rect_t r;
    plat_ventana_rect_cliente(w, &r);
    EXPECT_EQ(r.der, 200 - 2 * marco);
    EXPECT_EQ(r.abj, 150 - 2 * marco - titulo);
    plat_punto_t pt = {0, 0};
    plat_ventana_cliente_a_pantalla(c, &pt);
    EXPECT_EQ(pt.x, 100 + marco + 10 + 1);
    EXPECT_EQ(pt.y, 50 + marco + titulo + 20 + 1);
    plat_ventana_pantalla_a_cliente(w, &pt);
    EXPECT_EQ(pt.x, 11);
    EXPECT_EQ(pt.y, 21);
    // the window rectangle for a client rectangle is the inverse
    plat_rect_t cli = plat_rect(0, 0, 60, 40);
    plat_ventana_ajusta_rect(&cli, PLAT_WS_POPUP | PLAT_WS_CAPTION, 0);
    EXPECT_EQ(cli.der - cli.izq, 60 + 2 * marco);
    EXPECT_EQ(cli.abj - cli.arr, 40 + 2 * marco + titulo);
    // size and move reach the procedure with the client size and origin
    g_vistos().clear();
    plat_ventana_mueve(c, 5, 6, 40, 22, CIERTO);
    auto s = vistos({PLAT_WM_SIZE, PLAT_WM_MOVE});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].mensaje, PLAT_WM_MOVE);
    EXPECT_EQ(PLAT_X_PARAM(s[0].lparam), 6);
    EXPECT_EQ(PLAT_Y_PARAM(s[0].lparam), 7);
    EXPECT_EQ(PLAT_X_PARAM(s[1].lparam), 38);
    EXPECT_EQ(PLAT_Y_PARAM(s[1].lparam), 20);
}

// ---- Keys ----

struct CasoTecla {
    const char *nombre;
    std::function<void()> guion;
    std::vector<uint32_t> mensajes;   // key and character messages in order
    uint16_t vk;                      // of the first one
    uint8_t scan;
    bool extendida, alt;
    uint16_t caracter;                // 0: none expected
};

TEST_F(Ventana, KeyMessagesCarryTheScanCodeAndTranslateToCharacters)
{
    const uint32_t KD = PLAT_WM_KEYDOWN, KU = PLAT_WM_KEYUP, CH = PLAT_WM_CHAR, SKD = PLAT_WM_SYSKEYDOWN,
                   SKU = PLAT_WM_SYSKEYUP, SCH = PLAT_WM_SYSCHAR;
    std::vector<CasoTecla> casos = {
        {"letra", [] { plat_entrada_tecla('A'); }, {KD, CH, KU}, 'A', 0x1E, false, false, 'a'},
        {"mayuscula", [] { plat_entrada_tecla_con('A', PLAT_MOD_MAYUS); }, {KD, KD, CH, KU, KU}, PLAT_VK_SHIFT, 0x2A,
         false, false, 'A'},
        {"flecha", [] { plat_entrada_tecla(PLAT_VK_LEFT); }, {KD, KU}, PLAT_VK_LEFT, 0x4B, true, false, 0},
        {"intro", [] { plat_entrada_tecla(PLAT_VK_RETURN); }, {KD, CH, KU}, PLAT_VK_RETURN, 0x1C, false, false, 13},
        {"teclado numerico", [] { plat_entrada_tecla(PLAT_VK_NUMPAD0 + 5); }, {KD, CH, KU}, PLAT_VK_NUMPAD0 + 5, 0x4C,
         false, false, '5'},
        {"control", [] { plat_entrada_tecla_con('C', PLAT_MOD_CONTROL); }, {KD, KD, CH, KU, KU}, PLAT_VK_CONTROL,
         0x1D, false, false, 3},
        {"alt", [] { plat_entrada_tecla_con('F', PLAT_MOD_ALT); }, {SKD, SKD, SCH, SKU, SKU}, PLAT_VK_MENU, 0x38,
         false, true, 'f'},
        {"sin tecla", [] { plat_entrada_escribe("\xC3\xB1"); }, {KD, CH, KU}, PLAT_VK_PACKET, 0, false, false, 0xF1},
    };
    plat_hwnd_t w = superior(0, 0, 50, 50);
    bombea();
    for (const CasoTecla &c : casos) {
        SCOPED_TRACE(c.nombre);
        g_vistos().clear();
        c.guion();
        bombea();
        auto t = vistos({KD, KU, CH, SKD, SKU, SCH});
        std::vector<uint32_t> mensajes;
        for (const MensajeVisto &v : t) mensajes.push_back(v.mensaje);
        EXPECT_EQ(mensajes, c.mensajes);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0].hwnd, w);
        EXPECT_EQ(t[0].wparam, c.vk);
        uint32_t lp = (uint32_t)t[0].lparam;
        EXPECT_EQ(lp & 0xFFFF, 1u);                      // repeat count
        EXPECT_EQ((lp >> 16) & 0xFF, c.scan);            // PC scan code
        EXPECT_EQ(((lp >> 24) & 1) != 0, c.extendida);
        EXPECT_EQ(((lp >> 29) & 1) != 0, c.alt);
        EXPECT_EQ((lp >> 30) & 3, 0u);                   // was up, goes down
        uint32_t ultimo = (uint32_t)t.back().lparam;
        EXPECT_EQ((ultimo >> 30) & 3, 3u);               // was down, goes up
        uint16_t caracter = 0;
        for (const MensajeVisto &v : t)
            if (v.mensaje == CH || v.mensaje == SCH) {
                caracter = (uint16_t)v.wparam;
                EXPECT_EQ(PLAT_SCAN_PARAM(v.lparam), PLAT_SCAN_PARAM(t[mensajes.size() > 3 ? 1 : 0].lparam));
            }
        EXPECT_EQ(caracter, c.caracter);
    }
    EXPECT_GE(plat_tecla_estado(PLAT_VK_NUMLOCK) & 1, 1);
    EXPECT_GE(plat_tecla_estado('A'), 0);   // up again
}

TEST_F(Ventana, KeysOfADisabledWindowAreDropped)
{
    plat_hwnd_t w = superior(0, 0, 50, 50);
    plat_hwnd_t c = hija(w, 1, 0, 0, 10, 10);
    bombea();
    plat_ventana_pon_foco(c);
    plat_ventana_habilita(w, FALSO);
    plat_ventana_pon_foco(c);
    g_vistos().clear();
    plat_entrada_tecla('Q');
    bombea();
    EXPECT_TRUE(vistos({PLAT_WM_KEYDOWN, PLAT_WM_KEYUP}).empty());
    EXPECT_EQ(plat_entrada_pendientes(), 0);
}

// ---- Pointer ----

TEST_F(Ventana, ClicksReachTheWindowUnderThePointerInClientPixels)
{
    plat_hwnd_t fondo = superior(0, 0, 300, 300);
    plat_hwnd_t w = superior(100, 100, 100, 100);
    plat_hwnd_t c = hija(w, 1, 10, 10, 40, 40);
    plat_hwnd_t texto = hija(w, 2, 60, 10, 30, 20, PLAT_CLASE_ESTATICO, 0, "x");
    plat_hwnd_t apagada = hija(w, 3, 60, 50, 30, 20);
    plat_ventana_habilita(apagada, FALSO);
    bombea();
    struct { int32_t x, y; plat_hwnd_t destino; int32_t cx, cy; } casos[] = {
        {115, 117, c, 5, 7},       // a child
        {105, 160, w, 5, 60},      // the parent's own client area
        {170, 115, w, 70, 15},     // a static text lets the click through to its parent
        {170, 155, w, 70, 55},     // so does a disabled child
        {20, 20, fondo, 20, 20},   // another window below
    };
    for (const auto &k : casos) {
        g_vistos().clear();
        plat_entrada_clic(k.x, k.y, PLAT_BOTON_IZQUIERDO);
        bombea();
        auto b = vistos({PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONUP});
        ASSERT_EQ(b.size(), 2u) << k.x << "," << k.y;
        EXPECT_EQ(b[0].hwnd, k.destino);
        EXPECT_EQ(PLAT_X_PARAM(b[0].lparam), k.cx);
        EXPECT_EQ(PLAT_Y_PARAM(b[0].lparam), k.cy);
        EXPECT_EQ(b[0].wparam & PLAT_MK_LBUTTON, (plat_wparam_t)PLAT_MK_LBUTTON);
        EXPECT_EQ(b[1].wparam & PLAT_MK_LBUTTON, 0u);
        // the cursor request went to the window first
        auto s = vistos({PLAT_WM_SETCURSOR});
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s[0].hwnd, k.destino);
        EXPECT_EQ(PLAT_PALABRA_BAJA(s[0].lparam), PLAT_HT_CLIENT);
    }
    // the click on the window below brought it to the top
    EXPECT_EQ(plat_ventana_activa_actual(), fondo);
    (void)texto;
}

TEST_F(Ventana, DoubleClicksNeedTheClassStyleAndCaptureTakesThePointer)
{
    plat_hwnd_t con = superior(0, 0, 50, 50);
    plat_hwnd_t sin = superior(100, 0, 50, 50, "PruebaSimple");
    bombea();
    plat_entrada_doble_clic(10, 10, PLAT_BOTON_IZQUIERDO);
    plat_entrada_doble_clic(110, 10, PLAT_BOTON_DERECHO);
    g_vistos().clear();
    bombea();
    std::vector<uint32_t> m;
    for (const MensajeVisto &v : vistos({PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONUP, PLAT_WM_LBUTTONDBLCLK,
                                         PLAT_WM_RBUTTONDOWN, PLAT_WM_RBUTTONUP, PLAT_WM_RBUTTONDBLCLK}))
        m.push_back(v.mensaje);
    EXPECT_EQ(m, (std::vector<uint32_t>{PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONUP, PLAT_WM_LBUTTONDBLCLK,
                                        PLAT_WM_LBUTTONUP, PLAT_WM_RBUTTONDOWN, PLAT_WM_RBUTTONUP,
                                        PLAT_WM_RBUTTONDOWN, PLAT_WM_RBUTTONUP}));
    (void)sin;

    plat_ventana_pon_captura(con);
    g_vistos().clear();
    plat_entrada_mueve(120, 30);
    bombea();
    auto mv = vistos({PLAT_WM_MOUSEMOVE});
    ASSERT_EQ(mv.size(), 1u);
    EXPECT_EQ(mv[0].hwnd, con);
    EXPECT_EQ(PLAT_X_PARAM(mv[0].lparam), 120);
    plat_ventana_quita_captura();
    EXPECT_EQ(vistos({PLAT_WM_CAPTURECHANGED}).size(), 1u);
}

TEST_F(Ventana, FrameActionsFromTheScript)
{
    plat_hwnd_t w = plat_ventana_crea(0, "Prueba", "t", PLAT_WS_OVERLAPPED | PLAT_WS_SYSMENU | PLAT_WS_VISIBLE, 0, 0,
                                      200, 100, nullptr, 0, nullptr);
    bombea();
    g_vistos().clear();
    plat_entrada_orden((uintptr_t)w, PLAT_SC_MINIMIZE);
    bombea();
    EXPECT_TRUE(plat_ventana_minimizada(w));
    auto s = vistos({PLAT_WM_SIZE});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].wparam, (plat_wparam_t)PLAT_SIZE_MINIMIZED);
    plat_entrada_orden((uintptr_t)w, PLAT_SC_RESTORE);
    plat_entrada_orden((uintptr_t)w, PLAT_SC_CLOSE);
    bombea();
    EXPECT_FALSE(plat_ventana_valida(w));   // the default procedure destroys on WM_CLOSE
    auto r = vistos({PLAT_WM_SIZE});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].wparam, (plat_wparam_t)PLAT_SIZE_RESTORED);
}

// The close box: pressed and let go on it closes the window as Alt+F4
// does; a press on it let go elsewhere, or a click on the rest of the
// title bar, leaves the window alone.  The box answers the hit test where
// it is painted.
TEST_F(Ventana, CloseBoxClosesTheWindowAsAltF4Does)
{
    const uint32_t estilo = PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_VISIBLE;
    plat_hwnd_t w = plat_ventana_crea(0, "Prueba", "t", estilo, 0, 0, 200, 100, nullptr, 0, nullptr);
    bombea();
    plat_rect_t caja;
    ASSERT_TRUE(plat_ventana_rect_cierre(w, &caja));
    const int32_t cx = (caja.izq + caja.der) / 2, cy = (caja.arr + caja.abj) / 2;
    EXPECT_EQ(plat_mensaje_envia(w, PLAT_WM_NCHITTEST, 0, PLAT_HAZ_PARAM(cx, cy)), PLAT_HT_CLOSE);
    EXPECT_EQ(plat_mensaje_envia(w, PLAT_WM_NCHITTEST, 0, PLAT_HAZ_PARAM(40, cy)), PLAT_HT_CAPTION);
    // painted there: the box's face and its cross differ from the bar around it
    plat_imagen_t *img = plat_ventana_imagen(w);
    ASSERT_NE(img, nullptr);
    plat_rect_t vr;
    plat_ventana_rect(w, &vr);
    const int32_t bx = caja.izq - vr.izq, by = caja.arr - vr.arr;
    EXPECT_EQ(plat_imagen_color(img, bx + 2, cy - vr.arr), plat_color_sistema(PLAT_COLOR_BTNFACE));
    EXPECT_NE(plat_imagen_color(img, bx - 3, by + 2), plat_color_sistema(PLAT_COLOR_BTNFACE));
    plat_imagen_libera(img);

    g_vistos().clear();
    plat_entrada_clic(40, cy, PLAT_BOTON_IZQUIERDO);   // the bar beside the box
    plat_entrada_mueve(cx, cy);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
    plat_entrada_mueve(40, cy);
    plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);   // let go off the box
    bombea();
    EXPECT_TRUE(plat_ventana_valida(w));
    EXPECT_TRUE(vistos({PLAT_WM_SYSCOMMAND}).empty());
    plat_entrada_clic(cx, cy, PLAT_BOTON_IZQUIERDO);
    bombea();
    auto s = vistos({PLAT_WM_SYSCOMMAND});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].wparam, (plat_wparam_t)PLAT_SC_CLOSE);
    EXPECT_FALSE(plat_ventana_valida(w));   // the default procedure destroys on WM_CLOSE

    // a window without a window menu has no close box
    plat_hwnd_t sin = plat_ventana_crea(0, "Prueba", "t", PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 0, 0,
                                        200, 100, nullptr, 0, nullptr);
    EXPECT_FALSE(plat_ventana_rect_cierre(sin, &caja));
}

// ---- Showing on a screen ----

std::vector<plat_rect_t> &g_zonas()
{
    static std::vector<plat_rect_t> z;
    return z;
}

// A screen that records what the window system hands it; an end of an
// event's handling comes as an empty rectangle.
class Pantalla : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        tabla_ = *plat_sistema_sin_pantalla();
        tabla_.nombre = "registro";
        tabla_.presenta = [](const plat_rect_t *z) { g_zonas().push_back(z ? *z : plat_rect(0, 0, 0, 0)); };
        anterior_ = plat_sistema_instala(&tabla_);
    }
    void TearDown() override
    {
        plat_sistema_instala(anterior_);
        VentanaPrueba::TearDown();
    }
    plat_sistema_t tabla_{};
    const plat_sistema_t *anterior_ = nullptr;
};

// What goes through a context kept open (as a dialog loop keeps one on the
// main window) reaches the screen when the program reads its next message,
// a read with removal or a wait: only the pixels written, once; releasing a
// context that wrote nothing hands nothing.
TEST_F(Pantalla, AnOpenContextsDrawingGoesOutAtTheNextRead)
{
    plat_hwnd_t w = superior(10, 20, 100, 80);
    bombea();
    plat_dc_t *dc = plat_ventana_dc(w);
    ASSERT_NE(dc, nullptr);
    g_zonas().clear();
    plat_rect_t r = plat_rect(5, 6, 15, 10);
    plat_brocha_t rojo = plat_brocha_solida(PLAT_RGB(255, 0, 0));
    plat_dc_rellena_rect(dc, &r, &rojo);
    plat_dc_mueve_a(dc, 30, 40, nullptr);
    plat_dc_linea_a(dc, 30, 50);
    EXPECT_TRUE(g_zonas().empty());
    plat_msg_t m;
    plat_mensaje_publica(w, A, 0, 0);
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);
    ASSERT_EQ(g_zonas().size(), 2u);
    const plat_rect_t z = g_zonas()[0];
    EXPECT_EQ(z.izq, 15);
    EXPECT_EQ(z.arr, 26);
    EXPECT_EQ(z.der, 41);
    EXPECT_EQ(z.abj, 70);
    EXPECT_TRUE(plat_rect_vacio(&g_zonas()[1]));   // and shown now
    // nothing new: only the end of the handling
    g_zonas().clear();
    EXPECT_FALSE(plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE));
    ASSERT_EQ(g_zonas().size(), 1u);
    EXPECT_TRUE(plat_rect_vacio(&g_zonas()[0]));
    // a look that leaves the message hands nothing; a pixel then goes out
    // with the wait
    g_zonas().clear();
    plat_mensaje_publica(w, A, 0, 0);
    EXPECT_TRUE(plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_NOREMOVE));
    EXPECT_TRUE(g_zonas().empty());
    plat_dc_pon_pixel(dc, 99, 79, PLAT_RGB(0, 0, 255));
    EXPECT_TRUE(plat_mensaje_espera());
    ASSERT_EQ(g_zonas().size(), 2u);
    EXPECT_EQ(g_zonas()[0].izq, 109);
    EXPECT_EQ(g_zonas()[0].abj, 100);
    EXPECT_EQ(g_zonas()[0].der - g_zonas()[0].izq, 1);
    g_zonas().clear();
    EXPECT_TRUE(plat_ventana_libera_dc(w, dc));
    EXPECT_TRUE(g_zonas().empty());
    // a context released after writing hands what it wrote at once
    dc = plat_ventana_dc(w);
    plat_dc_texto(dc, 0, 0, "Ab", 2);
    EXPECT_TRUE(plat_ventana_libera_dc(w, dc));
    ASSERT_EQ(g_zonas().size(), 1u);
    EXPECT_EQ(g_zonas()[0].izq, 10);
    EXPECT_EQ(g_zonas()[0].arr, 20);
    EXPECT_FALSE(plat_rect_vacio(&g_zonas()[0]));
}

// ---- Painting ----

TEST_F(Ventana, PaintGoesToParentsFirstAndClipsToTheUpdateRegion)
{
    plat_hwnd_t w = superior(0, 0, 100, 100);
    plat_hwnd_t c = hija(w, 1, 50, 50, 20, 20);
    g_vistos().clear();
    bombea();
    auto p = vistos({PLAT_WM_PAINT});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].hwnd, w);
    EXPECT_EQ(p[1].hwnd, c);

    // a paint of a 10 x 10 corner fills only that corner
    plat_rect_t esquina = plat_rect(0, 0, 10, 10);
    plat_ventana_invalida(w, &esquina, FALSO);
    plat_rect_t caja;
    ASSERT_TRUE(plat_ventana_rect_actualizacion(w, &caja));
    EXPECT_EQ(caja.der, 10);
    g_reaccion() = [&](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *hecho) -> plat_lresult_t {
        if (h == w && m == PLAT_WM_PAINT) {
            plat_pintado_t ps;
            plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
            plat_rect_t todo = plat_rect(0, 0, 100, 100);
            plat_brocha_t rojo = plat_brocha_solida(PLAT_RGB(255, 0, 0));
            plat_dc_rellena_rect(dc, &todo, &rojo);
            plat_ventana_termina_pintado(h, &ps);
            *hecho = true;
        }
        return 0;
    };
    bombea();
    EXPECT_FALSE(plat_ventana_rect_actualizacion(w, &caja));
    plat_imagen_t *img = plat_ventana_imagen(w);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(plat_imagen_color(img, 0, 0), PLAT_RGB(255, 0, 0));
    EXPECT_EQ(plat_imagen_color(img, 9, 9), PLAT_RGB(255, 0, 0));
    EXPECT_NE(plat_imagen_color(img, 10, 10), PLAT_RGB(255, 0, 0));
    plat_imagen_libera(img);
}

// A window larger than its view: with the client origin moved, children
// keep their client places but show, paint and take clicks where the view
// puts them, and the window's own drawing follows.
TEST_F(Ventana, ClientOriginMovesTheViewOverChildrenDrawingAndClicks)
{
    plat_hwnd_t w = superior(100, 100, 100, 100);
    plat_hwnd_t c = hija(w, 1, 10, 150, 40, 20);   // below the view until it moves
    bombea();
    EXPECT_EQ(plat_ventana_hija_en_punto(w, {15, 155}), nullptr);   // outside the view
    ASSERT_TRUE(plat_ventana_pon_origen_cliente(w, 0, 120));
    plat_punto_t o;
    ASSERT_TRUE(plat_ventana_origen_cliente(w, &o));
    EXPECT_EQ(o.y, 120);
    plat_rect_t r;
    plat_ventana_rect_cliente(w, &r);
    EXPECT_EQ(r.arr, 120);
    EXPECT_EQ(r.abj, 220);
    plat_ventana_rect(c, &r);
    EXPECT_EQ(r.izq, 110);
    EXPECT_EQ(r.arr, 100 + 150 - 120);
    EXPECT_EQ(plat_ventana_hija_en_punto(w, {15, 155}), c);
    plat_punto_t pt = {0, 0};
    plat_ventana_cliente_a_pantalla(w, &pt);
    EXPECT_EQ(pt.y, 100 - 120);

    // the child and the parent paint at the view's places
    g_reaccion() = [&](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *hecho) -> plat_lresult_t {
        if (m != PLAT_WM_PAINT) return 0;
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        plat_rect_t todo = h == c ? plat_rect(0, 0, 40, 20) : plat_rect(0, 120, 5, 125);
        plat_brocha_t b = plat_brocha_solida(h == c ? PLAT_RGB(255, 0, 0) : PLAT_RGB(0, 0, 255));
        plat_dc_rellena_rect(dc, &todo, &b);
        plat_ventana_termina_pintado(h, &ps);
        *hecho = true;
        return 0;
    };
    bombea();
    plat_imagen_t *img = plat_ventana_imagen(w);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(plat_imagen_color(img, 10, 30), PLAT_RGB(255, 0, 0));
    EXPECT_EQ(plat_imagen_color(img, 49, 49), PLAT_RGB(255, 0, 0));
    EXPECT_EQ(plat_imagen_color(img, 0, 0), PLAT_RGB(0, 0, 255));
    EXPECT_NE(plat_imagen_color(img, 10, 29), PLAT_RGB(255, 0, 0));
    plat_imagen_libera(img);

    // a click on the child's place on the screen reaches it in its own pixels
    g_reaccion() = nullptr;
    g_vistos().clear();
    plat_entrada_clic(115, 135, PLAT_BOTON_IZQUIERDO);
    bombea();
    auto b = vistos({PLAT_WM_LBUTTONDOWN});
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].hwnd, c);
    EXPECT_EQ(PLAT_X_PARAM(b[0].lparam), 5);
    EXPECT_EQ(PLAT_Y_PARAM(b[0].lparam), 5);
    // and on the parent it comes in the parent's client pixels
    g_vistos().clear();
    plat_entrada_clic(170, 180, PLAT_BOTON_IZQUIERDO);
    bombea();
    b = vistos({PLAT_WM_LBUTTONDOWN});
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].hwnd, w);
    EXPECT_EQ(PLAT_Y_PARAM(b[0].lparam), 80 + 120);
}

TEST_F(Ventana, ContextsFollowTheirWindowAndDieWithIt)
{
    plat_hwnd_t w = superior(0, 0, 100, 100, "Prueba", PLAT_WS_POPUP);   // hidden
    plat_hwnd_t c = hija(w, 1, 10, 10, 20, 20);
    plat_dc_t *dc = plat_ventana_dc(c);
    ASSERT_NE(dc, nullptr);
    plat_brocha_t azul = plat_brocha_solida(PLAT_RGB(0, 0, 255));
    plat_rect_t r = plat_rect(0, 0, 100, 100);
    plat_dc_rellena_rect(dc, &r, &azul);   // hidden: nothing is drawn
    plat_ventana_muestra(w, PLAT_SW_SHOW);
    bombea();
    plat_ventana_mueve(c, 40, 40, 20, 20, FALSO);
    plat_dc_rellena_rect(dc, &r, &azul);   // the context moved with the child and is cut to it
    plat_imagen_t *img = plat_ventana_imagen(w);
    EXPECT_EQ(plat_imagen_color(img, 45, 45), PLAT_RGB(0, 0, 255));
    EXPECT_NE(plat_imagen_color(img, 15, 15), PLAT_RGB(0, 0, 255));
    EXPECT_NE(plat_imagen_color(img, 61, 45), PLAT_RGB(0, 0, 255));
    plat_imagen_libera(img);
    plat_ventana_destruye(w);
    plat_dc_rellena_rect(dc, &r, &azul);   // safe: draws nothing
    EXPECT_TRUE(plat_ventana_libera_dc(c, dc));
    EXPECT_FALSE(plat_ventana_libera_dc(c, dc));
}

TEST_F(Ventana, PressOnAnInactiveWindowAsksMouseActivation)
{
    plat_hwnd_t a = superior(0, 0, 100, 100);
    plat_hwnd_t b = superior(200, 0, 100, 100);
    plat_hwnd_t hb = hija(b, 1, 10, 10, 50, 50);
    plat_ventana_activa(a);
    bombea();
    struct { plat_lresult_t respuesta; bool activa; bool clic; } casos[] = {
        {0, true, true},   // the default: MA_ACTIVATE
        {PLAT_MA_NOACTIVATE, false, true},
        {PLAT_MA_NOACTIVATEANDEAT, false, false},
        {PLAT_MA_ACTIVATEANDEAT, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.respuesta);
        plat_ventana_activa(a);
        bombea();
        g_vistos().clear();
        g_reaccion() = [&](plat_hwnd_t h, uint32_t m, plat_wparam_t, plat_lparam_t, bool *hecho) -> plat_lresult_t {
            if (h == b && m == PLAT_WM_MOUSEACTIVATE && c.respuesta) {   // the parent answers for its child
                *hecho = true;
                return c.respuesta;
            }
            return 0;
        };
        plat_entrada_clic(220, 20, PLAT_BOTON_IZQUIERDO);
        bombea();
        auto ma = vistos({PLAT_WM_MOUSEACTIVATE});
        ASSERT_GE(ma.size(), 1u);
        EXPECT_EQ(ma[0].hwnd, hb);
        EXPECT_EQ((plat_hwnd_t)ma[0].wparam, b);
        EXPECT_EQ(plat_ventana_activa_actual() == b, c.activa);
        bool hubo_clic = false;
        for (const MensajeVisto &v : vistos({PLAT_WM_LBUTTONDOWN})) hubo_clic |= v.hwnd == hb;
        EXPECT_EQ(hubo_clic, c.clic);
    }
}

}  // namespace
