// The keyboard layout, the clock's modes and cursors.
#include "plat_entrada.h"

#include <gtest/gtest.h>

#include "plat_reloj.h"
#include "plat_ventana_prueba.h"

namespace {

// Adds nothing of its own. Names used below without a declaration, such as superior, bombea,
// vistos and unidad_, come from VentanaPrueba or its header.
class Entrada : public VentanaPrueba {};

TEST_F(Entrada, LayoutGivesScanCodesAndCharacters)
{
    // Each row is a key with its modifiers and the Caps Lock and Num Lock states, then the scan
    // code, extended flag and character expected; 0 means no character. Control gives the letter's
    // place in the alphabet, so Z is 26, but Control with Alt on E gives nothing. Numpad 7 and
    // Home share 0x47, and the extended flag tells them apart.
    struct { uint16_t vk; int mods; BOOL mayus, num; uint8_t scan; bool ext; uint16_t caracter; } casos[] = {
        {'A', 0, FALSO, CIERTO, 0x1E, false, 'a'},
        {'A', PLAT_MOD_MAYUS, FALSO, CIERTO, 0x1E, false, 'A'},
        {'A', 0, CIERTO, CIERTO, 0x1E, false, 'A'},                 // Caps Lock
        {'A', PLAT_MOD_MAYUS, CIERTO, CIERTO, 0x1E, false, 'a'},
        {'Z', PLAT_MOD_CONTROL, FALSO, CIERTO, 0x2C, false, 26},
        {'1', PLAT_MOD_MAYUS, FALSO, CIERTO, 0x02, false, '!'},
        {PLAT_VK_NUMPAD0 + 7, 0, FALSO, CIERTO, 0x47, false, '7'},
        {PLAT_VK_NUMPAD0 + 7, 0, FALSO, FALSO, 0x47, false, 0},     // Num Lock off: Home
        {PLAT_VK_HOME, 0, FALSO, CIERTO, 0x47, true, 0},
        {PLAT_VK_PRIOR, 0, FALSO, CIERTO, 0x49, true, 0},
        {PLAT_VK_DELETE, 0, FALSO, CIERTO, 0x53, true, 0},
        {PLAT_VK_F1, 0, FALSO, CIERTO, 0x3B, false, 0},
        {PLAT_VK_F1 + 9, 0, FALSO, CIERTO, 0x44, false, 0},
        {PLAT_VK_TAB, PLAT_MOD_MAYUS, FALSO, CIERTO, 0x0F, false, 9},
        {PLAT_VK_OEM_2, PLAT_MOD_MAYUS, FALSO, CIERTO, 0x35, false, '?'},
        {'E', PLAT_MOD_CONTROL | PLAT_MOD_ALT, FALSO, CIERTO, 0x12, false, 0},
    };
    for (const auto &c : casos) {
        BOOL ext = FALSO;
        EXPECT_EQ(plat_tecla_scan(c.vk, &ext), c.scan) << c.vk;
        EXPECT_EQ(ext != 0, c.ext) << c.vk;
        EXPECT_EQ(plat_tecla_caracter(c.vk, c.mods, c.mayus, c.num), c.caracter) << c.vk << " " << c.mods;
    }
}

TEST_F(Entrada, TypedTextUsesShiftAndThePacketKey)
{
    plat_hwnd_t w = superior(0, 0, 10, 10);
    bombea();
    plat_ventana_pon_foco(w);
    // Drops what creating and focusing the window produced, so the list read below starts with the
    // typed text.
    g_vistos().clear();
    // The literal is UTF-8: C3 A9 is the single character é and must arrive as one message
    // carrying E9.
    plat_entrada_escribe("Ab\xC3\xA9!\n");
    bombea();
    std::string texto;
    for (const MensajeVisto &v : vistos({PLAT_WM_CHAR})) texto += (char)v.wparam;
    EXPECT_EQ(texto, "Ab\xE9!\r");   // ANSI, Enter as carriage return
    EXPECT_GE(plat_tecla_estado(PLAT_VK_SHIFT), 0);   // released again
}

TEST_F(Entrada, ClockModesKeepTheReadingGoingOn)
{
    // Sleeping in virtual mode moves the reading instead of waiting, so exact sums hold: 1000 +
    // 250 + 50 = 1300.
    plat_reloj_reinicia_virtual(1000);
    plat_reloj_avanza(250);
    EXPECT_EQ(plat_reloj_ms(), 1250u);
    plat_reloj_duerme(50);
    EXPECT_EQ(plat_reloj_ms(), 1300u);
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    EXPECT_FALSE(plat_reloj_es_virtual());
    uint64_t real = plat_reloj_ms();
    EXPECT_GE(real, 1300u);   // real time goes on from the virtual reading
    plat_reloj_avanza(1000000);   // ignored in real time
    // Real time runs on between the two readings, so the check is an upper bound and not an
    // equality.
    EXPECT_LT(plat_reloj_ms(), real + 1000000);
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    // Going back to virtual time must not turn the reading back behind one already handed out.
    EXPECT_GE(plat_reloj_ms(), real);
}

TEST_F(Entrada, CursorsAreNamedAndRecorded)
{
    plat_cursor_t flecha = plat_cursor_sistema(PLAT_IDC_FLECHA);
    ASSERT_NE(flecha, nullptr);
    EXPECT_EQ(plat_cursor_sistema(PLAT_IDC_FLECHA), flecha);
    EXPECT_EQ(plat_cursor_sistema(99), nullptr);
    EXPECT_EQ(plat_cursor_carga_fichero("\\usr\\VELK\\cruz.cur"), nullptr);   // not installed
    // The same path failed a moment ago and must load now, so a failed load may not be remembered.
    // One byte of content is enough.
    UnidadPrueba::escribe(unidad_.en("usr/VELK/cruz.cur"), "c");
    plat_cursor_t cruz = plat_cursor_carga_fichero("\\usr\\VELK\\cruz.cur");
    ASSERT_NE(cruz, nullptr);
    EXPECT_EQ(plat_cursor_carga_fichero("\\usr\\VELK\\cruz.cur"), cruz);
    int antes = plat_cursor_num_cambios();
    // The first call returns null because no cursor has been set yet. The three calls go none to
    // cruz, cruz to cruz, cruz to flecha, which makes two changes.
    EXPECT_EQ(plat_cursor_pon(cruz), nullptr);
    EXPECT_EQ(plat_cursor_pon(cruz), cruz);   // the same shape again is no change
    EXPECT_EQ(plat_cursor_pon(flecha), cruz);
    EXPECT_EQ(plat_cursor_num_cambios(), antes + 2);
    EXPECT_STREQ(plat_cursor_nombre(plat_cursor_actual()), "flecha");
    EXPECT_STREQ(plat_cursor_nombre(cruz), "\\usr\\VELK\\cruz.cur");

    // a window's class cursor is set when the pointer comes over its client area
    plat_clase_t c{};
    c.nombre = "ConCruz";
    c.proc = plat_proc_defecto;
    c.cursor = cruz;
    ASSERT_TRUE(plat_clase_registra(&c));
    plat_ventana_crea(0, "ConCruz", "", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 50, 50, 20, 20, nullptr, 0, nullptr);
    // The pointer lands inside the window, which spans 50 to 70 both ways. The current cursor is
    // still flecha, so finding cruz afterwards proves the class cursor was applied.
    plat_entrada_mueve(55, 55);
    bombea();
    EXPECT_EQ(plat_cursor_actual(), cruz);
    plat_punto_t p;
    plat_cursor_posicion(&p);
    EXPECT_EQ(p.x, 55);
    plat_entrada_mueve(-10, 100000);   // kept inside the screen
    bombea();
    plat_cursor_posicion(&p);
    EXPECT_EQ(p.x, 0);
    // The last row of a screen 768 pixels high.
    EXPECT_EQ(p.y, 767);
}

}  // namespace
