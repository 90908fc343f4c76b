// Size limits, maximised windows, the program's icon, the starting cursor
// and the floating-point reset.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "plat_fpu.h"
#include "plat_pantalla.h"
#include "plat_ventana_prueba.h"
#include "plat_ventana_sis.h"

namespace {

// A framed, resizable main window. The tests expect the size query for this style, and none for a
// child or a frameless pop-up.
const uint32_t PRINCIPAL = PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_THICKFRAME | PLAT_WS_MINIMIZEBOX |
                           PLAT_WS_MAXIMIZEBOX | PLAT_WS_VISIBLE;

bool igual(const plat_rect_t &a, const plat_rect_t &b)
{
    return a.izq == b.izq && a.arr == b.arr && a.der == b.der && a.abj == b.abj;
}

// The helpers can be static because they work on the shared message log and reaction, which the
// base fixture resets around every test.
class VentanaSistema : public VentanaPrueba {
protected:
    static plat_hwnd_t principal(uint32_t estilo = PRINCIPAL)
    {
        return plat_ventana_crea(0, "Prueba", "principal", estilo, 30, 40, 300, 200, nullptr, 0, nullptr);
    }
    // The window's procedure answers the size query with these track sizes.
    static void limites(plat_punto_t min, plat_punto_t max)
    {
        // The sizes are captured by value because the reaction runs long after this function has
        // returned. For any other message *hecho stays false, so the default procedure still
        // handles it. Only the track sizes are overwritten; the maximised position keeps the value
        // it came with.
        g_reaccion() = [min, max](plat_hwnd_t, uint32_t m, plat_wparam_t, plat_lparam_t lp, bool *hecho) {
            if (m != PLAT_WM_GETMINMAXINFO) return (plat_lresult_t)0;
            plat_minmax_t *mm = (plat_minmax_t *)lp;
            mm->pista_min = min;
            mm->pista_max = max;
            *hecho = true;
            return (plat_lresult_t)0;
        };
    }
    static plat_rect_t rect(plat_hwnd_t h)
    {
        plat_rect_t r{};
        plat_ventana_rect(h, &r);
        return r;
    }
    // Looks at the whole log since it was last cleared, so it must be asked right after the action
    // under test. The 99 answers for a log without size messages, where back() would be undefined.
    static plat_wparam_t ultimo_tamanyo()
    {
        auto v = vistos({PLAT_WM_SIZE});
        return v.empty() ? (plat_wparam_t)99 : v.back().wparam;
    }
};

TEST_F(VentanaSistema, MovesAndResizesKeepTheTrackSizes)
{
    plat_hwnd_t h = principal();
    // Installed after the window exists, so creation went by the default limits and the 300 x 200
    // window is below the new minimum until it is next sized.
    limites({400, 300}, {800, 600});
    // Each axis is limited on its own: 100 x 700 is raised to 400 in width and cut to 600 in
    // height.
    struct {
        int32_t ancho, alto, esperado_ancho, esperado_alto;
    } casos[] = {
        {100, 100, 400, 300}, {1000, 1000, 800, 600}, {500, 350, 500, 350}, {100, 700, 400, 600}, {0, 0, 400, 300},
    };
    for (const auto &c : casos) {
        plat_ventana_mueve(h, 5, 6, c.ancho, c.alto, CIERTO);
        plat_rect_t r = rect(h);
        EXPECT_EQ(r.der - r.izq, c.esperado_ancho) << c.ancho << " x " << c.alto;
        EXPECT_EQ(r.abj - r.arr, c.esperado_alto) << c.ancho << " x " << c.alto;
        // Limiting the size moves the right and bottom edges, never the requested position.
        EXPECT_EQ(r.izq, 5);
    }
    // The other way to size a window must apply the same limits: 50 becomes 400.
    plat_ventana_coloca(h, PLAT_HWND_ARRIBA, 0, 0, 50, 50, PLAT_SWP_NOMOVE | PLAT_SWP_NOZORDER);
    EXPECT_EQ(rect(h).der - rect(h).izq, 400);
    // the client size WM_SIZE reports is that of the limited window
    plat_rect_t cli{};
    plat_ventana_rect_cliente(h, &cli);
    auto v = vistos({PLAT_WM_SIZE});
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(PLAT_PALABRA_BAJA(v.back().lparam), cli.der);

    // children and plain pop-ups are not asked
    plat_hwnd_t hija_h = hija(h, 1, 0, 0, 10, 10);
    plat_hwnd_t menu = superior(0, 0, 10, 10);
    // The reaction is still installed and would impose 400 x 300 on whoever asked, so the width of
    // 5 below confirms that the pop-up was not limited. Clearing the log here leaves out the
    // messages of creation.
    g_vistos().clear();
    plat_ventana_mueve(hija_h, 0, 0, 5, 5, CIERTO);
    plat_ventana_mueve(menu, 0, 0, 5, 5, CIERTO);
    EXPECT_TRUE(vistos({PLAT_WM_GETMINMAXINFO}).empty());
    EXPECT_EQ(rect(menu).der - rect(menu).izq, 5);
}

TEST_F(VentanaSistema, DefaultLimitsMaximiseToTheFullScreenClientArea)
{
    plat_hwnd_t h = principal();
    plat_minmax_t mm;
    ASSERT_TRUE(plat_ventana_limites(h, &mm));
    EXPECT_EQ(mm.pista_max.x, PLAT_VSIS_PISTA_MAX);
    EXPECT_GT(mm.pista_min.x, 0);   // the frame

    plat_rect_t antes = rect(h);
    plat_mensaje_envia(h, PLAT_WM_SYSCOMMAND, PLAT_SC_MAXIMIZE, 0);
    EXPECT_TRUE(plat_ventana_maximizada(h));
    EXPECT_EQ(ultimo_tamanyo(), (plat_wparam_t)PLAT_SIZE_MAXIMIZED);
    plat_rect_t cli{};
    plat_ventana_rect_cliente(h, &cli);
    // It is the client area that fills the screen, not the window rectangle. With the client's
    // left edge at 0, the frame on that side lies beyond the screen.
    EXPECT_EQ(cli.der, plat_metrica_sistema(PLAT_SM_CXFULLSCREEN));
    EXPECT_EQ(cli.abj, plat_metrica_sistema(PLAT_SM_CYFULLSCREEN));
    plat_punto_t origen{0, 0};
    plat_ventana_cliente_a_pantalla(h, &origen);
    EXPECT_EQ(origen.x, 0);   // the client area starts at the screen's left edge
    plat_rect_t normal{};
    // While maximised, the window remembers the rectangle it had before, and the restore below
    // returns to it.
    ASSERT_TRUE(plat_ventana_rect_normal(h, &normal));
    EXPECT_TRUE(igual(normal, antes));

    plat_mensaje_envia(h, PLAT_WM_SYSCOMMAND, PLAT_SC_RESTORE, 0);
    EXPECT_FALSE(plat_ventana_maximizada(h));
    EXPECT_TRUE(igual(rect(h), antes));
    EXPECT_EQ(ultimo_tamanyo(), (plat_wparam_t)PLAT_SIZE_RESTORED);
}

TEST_F(VentanaSistema, MaximisedSizeKeepsTheMaximumTrackSize)
{
    plat_hwnd_t h = principal();
    // The maximum is meant to be smaller than the default maximised size; otherwise the cut to 500
    // x 400 would not show.
    limites({100, 100}, {500, 400});
    plat_minmax_t mm;
    plat_ventana_limites(h, &mm);
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    plat_rect_t r = rect(h);
    EXPECT_EQ(r.der - r.izq, 500);
    EXPECT_EQ(r.abj - r.arr, 400);
    // The reaction leaves the position alone, so the smaller window still starts where a full one
    // would.
    EXPECT_EQ(r.izq, mm.pos_max.x);
    EXPECT_EQ(r.arr, mm.pos_max.y);
}

TEST_F(VentanaSistema, MinimisedWhileMaximisedComesBackMaximised)
{
    plat_hwnd_t h = principal();
    plat_rect_t normal = rect(h);
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    plat_rect_t maxi = rect(h);
    plat_mensaje_envia(h, PLAT_WM_SYSCOMMAND, PLAT_SC_MINIMIZE, 0);
    EXPECT_TRUE(plat_ventana_minimizada(h));
    // Minimised hides the maximised state from this query but does not forget it: the restore that
    // follows goes back to maximised, not to the normal rectangle.
    EXPECT_FALSE(plat_ventana_maximizada(h));
    plat_ventana_muestra(h, PLAT_SW_RESTORE);
    EXPECT_TRUE(plat_ventana_maximizada(h));
    EXPECT_TRUE(igual(rect(h), maxi));
    EXPECT_EQ(ultimo_tamanyo(), (plat_wparam_t)PLAT_SIZE_MAXIMIZED);
    // shown normally from minimised, it leaves the maximised state
    plat_ventana_muestra(h, PLAT_SW_MINIMIZE);
    // Unlike a restore, this command drops the remembered maximised state and goes straight to the
    // normal rectangle.
    plat_ventana_muestra(h, PLAT_SW_SHOWNORMAL);
    EXPECT_FALSE(plat_ventana_minimizada(h));
    EXPECT_FALSE(plat_ventana_maximizada(h));
    EXPECT_TRUE(igual(rect(h), normal));
    // maximising twice keeps the first normal rectangle
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    // The second call must not save the maximised rectangle as the normal one, or the restore
    // would have nothing smaller to return to.
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    plat_ventana_muestra(h, PLAT_SW_RESTORE);
    EXPECT_TRUE(igual(rect(h), normal));
}

TEST_F(VentanaSistema, PlacementSetsTheNormalRectangle)
{
    plat_hwnd_t h = principal();
    // These are edges, not sizes: 50 to 690 and 60 to 540 make a window of 640 x 480.
    plat_rect_t otro = {50, 60, 690, 540};
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    plat_rect_t maxi = rect(h);
    // Showing without a change of state leaves a maximised window as it is, so only the stored
    // normal rectangle changes until the restore applies it.
    plat_ventana_pon_colocacion(h, &otro, PLAT_SW_SHOW);   // kept for the restore
    EXPECT_TRUE(plat_ventana_maximizada(h));
    EXPECT_TRUE(igual(rect(h), maxi));
    plat_rect_t normal{};
    plat_ventana_rect_normal(h, &normal);
    EXPECT_TRUE(igual(normal, otro));
    plat_ventana_muestra(h, PLAT_SW_RESTORE);
    EXPECT_TRUE(igual(rect(h), otro));

    plat_rect_t tercero = {5, 5, 405, 305};
    plat_ventana_pon_colocacion(h, &tercero, PLAT_SW_SHOWNORMAL);   // not maximised: at once
    EXPECT_TRUE(igual(rect(h), tercero));
    // A null rectangle is accepted, and the show command still takes effect.
    plat_ventana_pon_colocacion(h, nullptr, PLAT_SW_SHOWMAXIMIZED);
    EXPECT_TRUE(plat_ventana_maximizada(h));
}

TEST_F(VentanaSistema, ChildrenAndDeadWindowsHaveNoPlacement)
{
    plat_hwnd_t h = principal();
    plat_hwnd_t c = hija(h, 1, 0, 0, 20, 20);
    plat_minmax_t mm;
    EXPECT_FALSE(plat_ventana_limites(c, &mm));
    plat_ventana_muestra(c, PLAT_SW_SHOWMAXIMIZED);
    EXPECT_FALSE(plat_ventana_maximizada(c));
    // Destroyed while maximised, so that a state outliving the window would show up in the queries
    // on its old handle, all of which must answer false.
    plat_ventana_muestra(h, PLAT_SW_SHOWMAXIMIZED);
    plat_ventana_destruye(h);
    EXPECT_FALSE(plat_ventana_maximizada(h));
    EXPECT_FALSE(plat_ventana_limites(h, &mm));
    plat_rect_t r;
    EXPECT_FALSE(plat_ventana_rect_normal(h, &r));
    EXPECT_FALSE(plat_ventana_pon_colocacion(h, nullptr, PLAT_SW_SHOW));
}

TEST_F(VentanaSistema, ProgramIconFallsBackToTheApplicationIcon)
{
    EXPECT_EQ(plat_icono_programa("ICON_PROG"), plat_icono_sistema(PLAT_IDI_APLICACION));
    EXPECT_EQ(plat_icono_programa(nullptr), plat_icono_sistema(PLAT_IDI_APLICACION));
    plat_color_t rojo[4] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    plat_icono_t propio = plat_icono_crea(2, 2, rojo, nullptr);
    // Registered in lower case and asked for in upper case below, so the lookup has to ignore
    // case.
    ASSERT_TRUE(plat_icono_registra("icon_prog", propio));
    EXPECT_EQ(plat_icono_programa("ICON_PROG"), propio);
    // Destroyed only after the last lookup, because the registered name answers with this very
    // icon.
    plat_icono_destruye(propio);
}

TEST_F(VentanaSistema, StartingCursorIsASystemShape)
{
    plat_cursor_t c = plat_cursor_sistema(PLAT_IDC_ARRANQUE);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(plat_cursor_nombre(c), "arranque");
    EXPECT_NE(c, plat_cursor_sistema(PLAT_IDC_ESPERA));
    // The number after the starting cursor must have no shape, so a new shape numbered there
    // breaks this line.
    EXPECT_EQ(plat_cursor_sistema(PLAT_IDC_ARRANQUE + 1), nullptr);
}

TEST(Fpu, ResetGivesRoundingToNearestAndNoFlagsOrTraps)
{
    // Puts the rounding mode, the flags and the trap mask in a state unlike the one expected, so
    // that each check below can fail if the reset misses its part. With the overflow trap still
    // on, the product further down would end the program by a signal.
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_DIVBYZERO | FE_INEXACT);
    feenableexcept(FE_OVERFLOW);
    EXPECT_TRUE(plat_fpu_reinicia());
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(fegetexcept(), 0);
    // Volatile keeps the compiler from working out the results in advance under its own rounding,
    // which would hide the state of the processor.
    volatile double uno = 1.0, tres = 3.0, cero = 0.0, grande = 1e308;
    EXPECT_EQ(uno / tres, 0.3333333333333333);   // upward would give ...37
    // A tie goes to the even neighbour under rounding to nearest; rounding upward would give 3.
    EXPECT_EQ(std::rint(2.5), 2.0);
    EXPECT_TRUE(std::isinf(uno / cero));        // no trap
    // 1e309 is beyond the largest double, about 1.8e308, so it overflows to infinity.
    EXPECT_TRUE(std::isinf(grande * 10.0));
    // The divisions and the overflow above raised flags again, and the floating-point state
    // outlives the test in this thread.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
