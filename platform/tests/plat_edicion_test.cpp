// Edit controls and rich edits driven by messages and scripted keys: the
// text, the selection and caret, the limit, read-only, lines and their
// scroll bar, what they tell their parent and what they draw.
#include "plat_edicion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_ventana_prueba.h"

namespace {

// Drives edit controls with scripted keys and sent messages, then checks them through their text,
// their reported state, the messages their parent saw and the pixels they drew. Keys go to the
// window with the focus and take effect only when the queue is pumped, while sent messages act at
// once; a pump therefore stands between keys and the checks on them. The log of seen messages is
// shared and keeps growing, so tests that count or look for messages clear it first.
class Edicion : public VentanaPrueba {
protected:
    plat_hwnd_t w_ = nullptr;
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        w_ = superior(0, 0, 400, 300);
    }
    // Places an empty edit at (10, 10) in w_, which is why the drawing tests add 10 to its
    // coordinates. The focus is set before pumping so that the creation and focus messages are
    // dealt with before the test types anything.
    plat_hwnd_t edicion(uint32_t estilo = 0, int32_t ancho = 200, int32_t alto = 20, const char *clase = PLAT_CLASE_EDICION)
    {
        plat_hwnd_t e = hija(w_, 5, 10, 10, ancho, alto, clase, PLAT_WS_TABSTOP | estilo, "");
        plat_ventana_pon_foco(e);
        bombea();
        return e;
    }
    static std::string texto(plat_hwnd_t h)
    {
        char buf[4096];
        plat_ventana_texto(h, buf, sizeof buf);
        return buf;
    }
    static plat_edicion_estado_t estado(plat_hwnd_t h)
    {
        plat_edicion_estado_t e;
        // An ASSERT macro can't be used here, as it returns without a value and this function has
        // to return one.
        EXPECT_TRUE(plat_edicion_estado(h, &e));
        return e;
    }
    // The notification code travels in the high word of wparam. Only commands received by w_ are
    // kept, in the order they were seen.
    std::vector<uint16_t> notificaciones()
    {
        std::vector<uint16_t> r;
        for (const MensajeVisto &v : vistos({PLAT_WM_COMMAND}))
            if (v.hwnd == w_) r.push_back(PLAT_PALABRA_ALTA(v.wparam));
        return r;
    }
    static size_t cuenta(const std::vector<uint16_t> &v, uint16_t c)
    {
        size_t n = 0;
        for (uint16_t x : v) n += x == c;
        return n;
    }
};

TEST_F(Edicion, TypingEditsTheTextAtTheCaret)
{
    plat_hwnd_t e = edicion(PLAT_ES_AUTOHSCROLL);
    // The cases are one running script on the same edit: each starts from the text and selection
    // the one before left, so they can't be reordered or run alone. Undo, for example, has to
    // bring back both "Xb" and the selection 1 to 2 that typing "yz" replaced, with the two
    // letters undone in one step.
    struct {
        const char *nombre;
        std::function<void()> guion;
        const char *texto;
        // Offsets into the text. The anchor stays put while Shift moves the caret, so the caret
        // may be the smaller of the two; equal values mean that nothing is selected.
        int32_t ancla, cursor;
    } casos[] = {
        {"letras", [] { plat_entrada_escribe("abc"); }, "abc", 3, 3},
        {"retroceso", [] { plat_entrada_tecla(PLAT_VK_BACK); }, "ab", 2, 2},
        {"inicio e inserta", [] { plat_entrada_tecla(PLAT_VK_HOME); plat_entrada_escribe("X"); }, "Xab", 1, 1},
        {"suprime", [] { plat_entrada_tecla(PLAT_VK_DELETE); }, "Xb", 1, 1},
        {"mayus+fin selecciona", [] { plat_entrada_tecla_con(PLAT_VK_END, PLAT_MOD_MAYUS); }, "Xb", 1, 2},
        {"la seleccion se reemplaza", [] { plat_entrada_escribe("yz"); }, "Xyz", 3, 3},
        {"mayus+izquierda dos veces", [] {
             plat_entrada_tecla_con(PLAT_VK_LEFT, PLAT_MOD_MAYUS);
             plat_entrada_tecla_con(PLAT_VK_LEFT, PLAT_MOD_MAYUS);
         }, "Xyz", 3, 1},
        {"izquierda pliega al principio", [] { plat_entrada_tecla(PLAT_VK_LEFT); }, "Xyz", 1, 1},
        {"deshacer vuelve atras", [] { plat_entrada_tecla_con('Z', PLAT_MOD_CONTROL); }, "Xb", 1, 2},
        {"palabras", [] {
             plat_entrada_tecla_con(PLAT_VK_END, PLAT_MOD_CONTROL);
             plat_entrada_escribe(" dos  tres");
             // The text is now "Xb dos  tres" with the caret at 12. The first jump lands on "tres"
             // at 8 and the second on "dos" at 3; the next case goes from 3 back to 8, crossing
             // both blanks at once.
             plat_entrada_tecla_con(PLAT_VK_LEFT, PLAT_MOD_CONTROL);
             plat_entrada_tecla_con(PLAT_VK_LEFT, PLAT_MOD_CONTROL);
         }, "Xb dos  tres", 3, 3},
        {"palabra siguiente", [] { plat_entrada_tecla_con(PLAT_VK_RIGHT, PLAT_MOD_CONTROL); }, "Xb dos  tres", 8, 8},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.guion();
        bombea();
        EXPECT_EQ(texto(e), c.texto);
        plat_edicion_estado_t s = estado(e);
        EXPECT_EQ(s.ancla, c.ancla);
        EXPECT_EQ(s.cursor, c.cursor);
    }
    // Starting values that match neither expected answer, so a message that wrote nothing would be
    // noticed.
    uint32_t a = 9, b = 9;
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 5, 2);   // caret before the anchor: answered in order
    plat_mensaje_envia(e, PLAT_EM_GETSEL, (plat_wparam_t)&a, (plat_lparam_t)&b);
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 5u);
    EXPECT_EQ(estado(e).cursor, 2);
    EXPECT_TRUE(plat_mensaje_envia(e, PLAT_EM_GETMODIFY, 0, 0));
}

TEST_F(Edicion, ClipboardKeysAndMessages)
{
    plat_hwnd_t e = edicion(PLAT_ES_AUTOHSCROLL);
    plat_ventana_pon_texto(e, "uno dos");
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 0, 3);
    plat_entrada_tecla_con('C', PLAT_MOD_CONTROL);
    // End drops the selection first; otherwise the paste would replace the selected "uno" with
    // itself and the text would not change.
    plat_entrada_tecla(PLAT_VK_END);
    plat_entrada_tecla_con('V', PLAT_MOD_CONTROL);
    bombea();
    EXPECT_EQ(texto(e), "uno dosuno");
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 3, 7);
    plat_mensaje_envia(e, PLAT_WM_CUT, 0, 0);
    EXPECT_EQ(texto(e), "unouno");
    char buf[32];
    plat_edicion_portapapeles(buf, sizeof buf);
    EXPECT_STREQ(buf, " dos");
    plat_mensaje_envia(e, PLAT_EM_SETSEL, (plat_wparam_t)-1, 0);   // no selection, caret kept
    // The cut left the caret at 3, so "+" goes between the two words. The 1 in wparam asks for a
    // replacement that can be undone, which the next checks rely on.
    plat_mensaje_envia(e, PLAT_EM_REPLACESEL, 1, (plat_lparam_t)"+");
    EXPECT_EQ(texto(e), "uno+uno");
    EXPECT_TRUE(plat_mensaje_envia(e, PLAT_EM_CANUNDO, 0, 0));
    plat_mensaje_envia(e, PLAT_EM_UNDO, 0, 0);
    EXPECT_EQ(texto(e), "unouno");
}

TEST_F(Edicion, LimitCutsWhatTheUserTypesButNotSetText)
{
    plat_hwnd_t e = edicion(PLAT_ES_AUTOHSCROLL);
    plat_mensaje_envia(e, PLAT_EM_LIMITTEXT, 4, 0);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLIMITTEXT, 0, 0), 4);
    // Counting starts here. Of the six letters typed, four fit and report a change each, while the
    // two refused ones report only that the limit was reached.
    g_vistos().clear();
    plat_entrada_escribe("abcdef");
    bombea();
    EXPECT_EQ(texto(e), "abcd");
    EXPECT_EQ(cuenta(notificaciones(), PLAT_EN_MAXTEXT), 2u);   // e and f
    EXPECT_EQ(cuenta(notificaciones(), PLAT_EN_CHANGE), 4u);
    plat_edicion_pon_portapapeles("123456");
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 1, 2);
    plat_mensaje_envia(e, PLAT_WM_PASTE, 0, 0);
    EXPECT_EQ(texto(e), "a1cd");   // one byte was free once "b" went
    plat_ventana_pon_texto(e, "mucho mas largo");
    EXPECT_EQ(texto(e), "mucho mas largo");
    // A limit of zero asks for the largest one the control allows, so reading it back gives
    // PLAT_MAX_TEXTO and not 0.
    plat_mensaje_envia(e, PLAT_EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLIMITTEXT, 0, 0), PLAT_MAX_TEXTO);
}

TEST_F(Edicion, SingleLineWithoutSlideTakesOnlyWhatFits)
{
    // Without automatic sliding, a letter is taken only while the text still fits in the 40
    // pixels. How many letters that is depends on the font, so the test only asks for more than
    // none and fewer than the twenty typed.
    plat_hwnd_t fija = edicion(0, 40);
    plat_entrada_escribe("MMMMMMMMMMMMMMMMMMMM");
    bombea();
    std::string t = texto(fija);
    EXPECT_GT(t.size(), 0u);
    EXPECT_LT(t.size(), 20u);
    EXPECT_EQ(estado(fija).desplazamiento_x, 0);

    plat_hwnd_t corre = plat_ventana_crea(0, PLAT_CLASE_EDICION, "", PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_ES_AUTOHSCROLL,
                                          10, 40, 40, 20, w_, 6, nullptr);
    plat_ventana_pon_foco(corre);
    plat_entrada_escribe("MMMMMMMMMMMMMMMMMMMM");
    bombea();
    EXPECT_EQ(texto(corre).size(), 20u);
    plat_edicion_estado_t s = estado(corre);
    EXPECT_GT(s.desplazamiento_x, 0);
    EXPECT_GE(s.punto_cursor.x, 0);   // the caret stays in view
    EXPECT_LE(s.punto_cursor.x, 40);
}

TEST_F(Edicion, ReadOnlyMovesTheCaretButKeepsTheText)
{
    plat_hwnd_t e = edicion(PLAT_ES_READONLY | PLAT_ES_AUTOHSCROLL);
    plat_ventana_pon_texto(e, "fijo");
    plat_entrada_escribe("x");
    // Moving the caret is still allowed. It ends at 4, and that is why the "s" typed once the edit
    // is writable again makes "fijos".
    plat_entrada_tecla(PLAT_VK_END);
    plat_entrada_tecla(PLAT_VK_BACK);
    plat_entrada_tecla_con('X', PLAT_MOD_CONTROL);
    bombea();
    EXPECT_EQ(texto(e), "fijo");
    EXPECT_EQ(estado(e).cursor, 4);
    EXPECT_TRUE(estado(e).solo_lectura);
    plat_mensaje_envia(e, PLAT_EM_SETREADONLY, 0, 0);
    plat_entrada_escribe("s");
    bombea();
    EXPECT_EQ(texto(e), "fijos");
    // read-only asks static colours, writable edit colours
    g_vistos().clear();
    // Pending painting is done while the edit is still writable. The edit is then invalidated and
    // made read-only before the next paint, so the last colour question in the log belongs to the
    // read-only state.
    plat_ventana_actualiza(e);
    plat_ventana_invalida(e, nullptr, CIERTO);
    plat_mensaje_envia(e, PLAT_EM_SETREADONLY, 1, 0);
    plat_ventana_actualiza(e);
    auto colores = vistos({PLAT_WM_CTLCOLOREDIT, PLAT_WM_CTLCOLORSTATIC});
    ASSERT_FALSE(colores.empty());
    EXPECT_EQ(colores.back().mensaje, (uint32_t)PLAT_WM_CTLCOLORSTATIC);
    EXPECT_EQ((plat_hwnd_t)colores.back().lparam, e);
}

TEST_F(Edicion, MultiLineKeepsLinesAndItsScrollBar)
{
    plat_hwnd_t e = edicion(PLAT_ES_MULTILINE | PLAT_ES_AUTOVSCROLL | PLAT_WS_VSCROLL, 200, 60);
    int32_t alto = estado(e).alto_linea;
    ASSERT_GT(alto, 0);
    plat_entrada_escribe("uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete");
    bombea();
    EXPECT_EQ(texto(e), "uno\r\ndos\r\ntres\r\ncuatro\r\ncinco\r\nseis\r\nsiete");
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLINECOUNT, 0, 0), 7);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_LINEINDEX, 2, 0), 10);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_LINELENGTH, 10, 0), 4);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_LINEFROMCHAR, 11, 0), 2);
    char linea[16] = {};
    uint16_t tam = sizeof linea;
    // The message reads the buffer's size from its first two bytes, so they must be filled in
    // before the call. The answer is the number of characters copied, and the text is taken by
    // that count, not up to a null.
    memcpy(linea, &tam, sizeof tam);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLINE, 3, (plat_lparam_t)linea), 6);
    EXPECT_EQ(std::string(linea, 6), "cuatro");

    // Whole lines that fit below the one-pixel top margin. If a line were 13 pixels high, 59 / 13
    // would give 4, and with the last of the 7 lines in view the first one shown would be 3.
    int32_t vis = (60 - 1) / alto;
    int32_t primera = estado(e).primera_linea;
    EXPECT_EQ(primera, 7 - vis);   // the caret's line, the last, is in view
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_ALL;
    ASSERT_TRUE(plat_desplaza_info(e, PLAT_SB_VERT, &i));
    EXPECT_EQ(i.min, 0);
    // The range counts lines, 0 to 6, and the page is the number of visible ones, so the furthest
    // position is 7 - vis and not 6.
    EXPECT_EQ(i.max, 6);
    EXPECT_EQ(i.pagina, (uint32_t)vis);
    EXPECT_EQ(i.pos, primera);

    g_vistos().clear();
    plat_mensaje_envia(e, PLAT_WM_VSCROLL, PLAT_SB_TOP, 0);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(plat_desplaza_posicion(e, PLAT_SB_VERT), 0);
    plat_mensaje_envia(e, PLAT_WM_VSCROLL, PLAT_SB_PAGEDOWN, 0);
    // A page down from the top moves by vis lines but stops at the last full view. With 4 visible
    // lines it stops at 3, as 7 - 4 is less than 4.
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETFIRSTVISIBLELINE, 0, 0), std::min(vis, 7 - vis));
    EXPECT_EQ(cuenta(notificaciones(), PLAT_EN_VSCROLL), 2u);
    // Up from the last line goes to the same column of the one above
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 13, 13);   // "tres|"... column 3 of line 2
    plat_entrada_tecla(PLAT_VK_UP);
    bombea();
    // An offset of -1 asks for the line the caret is on. That line was above the view or at its
    // top, and the view ends with it as the first one shown.
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_LINEFROMCHAR, (plat_wparam_t)-1, 0), 1);
    EXPECT_EQ(estado(e).primera_linea, 1);
    // a line end is one step
    plat_entrada_tecla(PLAT_VK_END);
    // End leaves the caret at 8, after "dos". A single step must cross both bytes of the line end
    // and reach 10, never stopping between them.
    plat_entrada_tecla(PLAT_VK_RIGHT);
    bombea();
    EXPECT_EQ(estado(e).cursor, 10);
}

TEST_F(Edicion, MultiLineWrapsAtBlanksToItsWidth)
{
    plat_hwnd_t e = edicion(PLAT_ES_MULTILINE, 200, 100);
    // The width of an M is measured in the controls' own font, so the words below are sized to the
    // line whatever the font's metrics are.
    plat_dc_t *dc = plat_dc_crea(nullptr);
    plat_dc_pon_fuente(dc, plat_control_fuente());
    int32_t ancho_m = 0, a = 0;
    plat_dc_tamanyo_texto(dc, "M", 1, &ancho_m, &a);
    plat_dc_libera(dc);
    int32_t caben = (200 - 2 * PLAT_EDICION_MARGEN) / ancho_m;
    std::string palabra(caben / 2, 'M');
    std::string t = palabra + " " + palabra + " " + palabra;
    plat_ventana_pon_texto(e, t.c_str());
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_LINEINDEX, 1, 0), (plat_lresult_t)(2 * palabra.size() + 2));
    // With 21 letters to a line this makes 43, which are cut into 21, 21 and 1.
    std::string larga(caben * 2 + 1, 'M');   // a word wider than the line is cut anywhere
    plat_ventana_pon_texto(e, larga.c_str());
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_GETLINECOUNT, 0, 0), 3);
}

TEST_F(Edicion, DialogCodesLetTheDialogKeepTabAndEscape)
{
    plat_hwnd_t simple = edicion();
    plat_hwnd_t multi = plat_ventana_crea(0, PLAT_CLASE_EDICION, "", PLAT_WS_CHILD | (uint32_t)PLAT_ES_MULTILINE, 0, 40, 100, 40,
                                          w_, 6, nullptr);
    const plat_lresult_t basico = (plat_lresult_t)PLAT_DLGC_WANTCHARS | PLAT_DLGC_HASSETSEL | PLAT_DLGC_WANTARROWS;
    EXPECT_EQ(plat_mensaje_envia(simple, PLAT_WM_GETDLGCODE, 0, 0), basico);
    plat_msg_t m{};
    m.mensaje = PLAT_WM_KEYDOWN;
    struct { uint16_t vk; bool todas; } casos[] = {
        {PLAT_VK_TAB, false}, {PLAT_VK_ESCAPE, false}, {PLAT_VK_RETURN, false}, {PLAT_VK_DOWN, true}, {'A', true}};
    for (const auto &c : casos) {
        m.wparam = c.vk;
        // The key being asked about is passed in lparam. This edit lacks PLAT_ES_WANTRETURN, so
        // Enter is left to the dialog along with Tab and Escape, while arrows and letters are
        // claimed.
        plat_lresult_t r = plat_mensaje_envia(multi, PLAT_WM_GETDLGCODE, c.vk, (plat_lparam_t)&m);
        EXPECT_EQ((r & PLAT_DLGC_WANTALLKEYS) != 0, c.todas) << c.vk;
    }
}

TEST_F(Edicion, DrawsTextSelectionAndCaret)
{
    const plat_color_t fondo = plat_color_sistema(PLAT_COLOR_WINDOW), resalte = plat_color_sistema(PLAT_COLOR_HIGHLIGHT),
                       tinta = plat_color_sistema(PLAT_COLOR_WINDOWTEXT);
    plat_hwnd_t e = edicion(PLAT_ES_AUTOHSCROLL, 200, 20);
    plat_ventana_pon_texto(e, "MMMM");
    plat_mensaje_envia(e, PLAT_EM_SETSEL, 2, 4);
    plat_edicion_estado_t s = estado(e);
    plat_imagen_t *img = plat_ventana_imagen(w_);
    ASSERT_NE(img, nullptr);
    // The answer packs x in the low word and y in the high one, and the remainder keeps x. The
    // edit's own position is added because the image is that of the parent.
    int32_t x2 = 10 + plat_mensaje_envia(e, PLAT_EM_POSFROMCHAR, 2, 0) % 0x10000;
    int32_t x0 = 10 + PLAT_EDICION_MARGEN;
    int32_t ymid = 10 + 1 + s.alto_linea / 2;
    // Column 150 lies well to the right of the four letters, so it must show plain background even
    // though the edit has the focus and a selection.
    EXPECT_EQ(plat_imagen_color(img, 150, ymid), fondo);
    EXPECT_EQ(plat_imagen_color(img, x2 + 1, 10 + 2), resalte);   // the selection, top row of the line
    int tinta_antes = 0;
    for (int32_t x = x0; x < x2; x++)
        for (int32_t y = 11; y < 11 + s.alto_linea; y++) tinta_antes += plat_imagen_color(img, x, y) == tinta;
    EXPECT_GT(tinta_antes, 0);   // the first two letters in ink
    // the caret at the selection's end, a line of ink a font height tall
    int32_t xc = 10 + s.punto_cursor.x;
    EXPECT_EQ(plat_imagen_color(img, xc, 10 + s.punto_cursor.y), tinta);
    // The first and last rows of the caret are both checked, so a caret shorter than the line
    // would fail.
    EXPECT_EQ(plat_imagen_color(img, xc, 10 + s.punto_cursor.y + s.alto_linea - 1), tinta);
    plat_imagen_libera(img);
    // without the focus: no selection drawn, no caret
    plat_ventana_pon_foco(nullptr);
    // An image holds what was drawn when it was taken and belongs to the caller, so the change of
    // focus needs a new one, and each is released after use.
    img = plat_ventana_imagen(w_);
    EXPECT_EQ(plat_imagen_color(img, x2 + 1, 10 + 2), fondo);
    EXPECT_EQ(plat_imagen_color(img, xc, 10 + s.punto_cursor.y + s.alto_linea - 1), fondo);
    plat_imagen_libera(img);
}

TEST_F(Edicion, RichEditDrawsWithItsDefaultCharacterFormat)
{
    plat_hwnd_t r = edicion(PLAT_ES_MULTILINE, 200, 60, PLAT_CLASE_RICA);
    plat_formato_car_t f{};
    // The mask says which fields count. Bold is in the mask but not among the effects, which asks
    // for it to be off, and the format read back confirms it.
    f.mascara = PLAT_CFM_SIZE | PLAT_CFM_FACE | PLAT_CFM_COLOR | PLAT_CFM_BOLD;
    f.efectos = PLAT_CFE_AUTOCOLOR;
    f.alto = 9 * 20;   // 9 points: 12 pixels of character height
    strcpy(f.cara, "MS Sans Serif");
    // The font is set before the character format, so the checks below show that the format's
    // height wins over the control's font.
    plat_mensaje_envia(r, PLAT_WM_SETFONT, (plat_wparam_t)plat_control_fuente(), 0);
    EXPECT_EQ(plat_mensaje_envia(r, PLAT_EM_SETCHARFORMAT, PLAT_SCF_DEFAULT, (plat_lparam_t)&f), 1);
    plat_metricas_t m;
    plat_fuente_metricas((const plat_fuente_t *)plat_mensaje_envia(r, PLAT_WM_GETFONT, 0, 0), &m);
    // Character height is the cell without its internal leading, whereas the height of a line is
    // the whole cell.
    EXPECT_EQ(m.alto - m.interlineado_interno, 12);
    EXPECT_EQ(estado(r).alto_linea, m.alto);
    plat_formato_car_t leido{};
    plat_mensaje_envia(r, PLAT_EM_GETCHARFORMAT, PLAT_SCF_DEFAULT, (plat_lparam_t)&leido);
    EXPECT_EQ(leido.alto, 180);
    EXPECT_STREQ(leido.cara, "MS Sans Serif");
    EXPECT_FALSE(leido.efectos & PLAT_CFE_BOLD);
    // it edits as a multi-line edit
    plat_entrada_escribe("a\nb");
    bombea();
    EXPECT_EQ(plat_mensaje_envia(r, PLAT_EM_GETLINECOUNT, 0, 0), 2);
    // a plain edit takes no character format
    plat_hwnd_t e = plat_ventana_crea(0, PLAT_CLASE_EDICION, "", PLAT_WS_CHILD, 0, 100, 50, 20, w_, 9, nullptr);
    EXPECT_EQ(plat_mensaje_envia(e, PLAT_EM_SETCHARFORMAT, PLAT_SCF_DEFAULT, (plat_lparam_t)&f), 0);
}


TEST_F(Edicion, InADialogTabSelectsTheWholeTextAndEnterAccepts)
{
    g_como_dialogo() = true;
    plat_hwnd_t dlg = superior(50, 50, 300, 200);
    plat_hwnd_t a = hija(dlg, 11, 10, 10, 100, 20, PLAT_CLASE_EDICION, PLAT_WS_TABSTOP | PLAT_ES_AUTOHSCROLL, "uno");
    plat_hwnd_t b = hija(dlg, 12, 10, 40, 100, 20, PLAT_CLASE_EDICION, PLAT_WS_TABSTOP | PLAT_ES_AUTOHSCROLL, "dos");
    plat_hwnd_t m = hija(dlg, 13, 10, 70, 100, 60, PLAT_CLASE_EDICION,
                         PLAT_WS_TABSTOP | PLAT_ES_MULTILINE | PLAT_ES_WANTRETURN, "");
    int ordenes = 0;
    g_reaccion() = [&](plat_hwnd_t h, uint32_t msg, plat_wparam_t wp, plat_lparam_t, bool *) -> plat_lresult_t {
        if (h == dlg && msg == PLAT_WM_COMMAND && PLAT_PALABRA_BAJA(wp) == PLAT_IDOK) ordenes++;
        return 0;
    };
    plat_ventana_pon_foco(a);
    auto paso = [&] {
        plat_msg_t msg;
        // The dialog gets the first look at each message, and only what it doesn't take is
        // translated and dispatched. Without that order, Tab and Enter would go straight to the
        // edit and neither the focus nor the count of accepts would change.
        while (plat_mensaje_mira(&msg, nullptr, 0, 0, PLAT_PM_REMOVE))
            if (!plat_dialogo_mensaje(dlg, &msg)) {
                plat_mensaje_traduce(&msg);
                plat_mensaje_despacha(&msg);
            }
    };
    plat_entrada_tecla(PLAT_VK_TAB);
    paso();
    EXPECT_EQ(plat_ventana_foco(), b);
    // Arriving by Tab selects all of "dos", 0 to 3, and so the "x" typed next replaces the text
    // instead of being added to it.
    EXPECT_EQ(estado(b).ancla, 0);
    EXPECT_EQ(estado(b).cursor, 3);
    plat_entrada_escribe("x");
    paso();
    EXPECT_EQ(texto(b), "x");
    plat_entrada_tecla(PLAT_VK_RETURN);   // a single-line edit: the dialog accepts
    paso();
    EXPECT_EQ(ordenes, 1);
    plat_entrada_tecla(PLAT_VK_TAB);
    plat_entrada_escribe("l1\nl2");      // a multi-line edit that wants Enter keeps it
    paso();
    EXPECT_EQ(texto(m), "l1\r\nl2");
    EXPECT_EQ(ordenes, 1);
    // Shift+Tab must work from the multi-line edit as well: wanting Enter does not make it keep
    // Tab.
    plat_entrada_tecla_con(PLAT_VK_TAB, PLAT_MOD_MAYUS);
    paso();
    EXPECT_EQ(plat_ventana_foco(), b);
}

// What an edit shows after a run of edits, drawn a bit at a time, is what a
// fresh edit with the same text, selection and view draws whole.
TEST_F(Edicion, PartialRedrawsAddUpToTheWholePicture)
{
    struct {
        const char *nombre;
        uint32_t estilo;
        int32_t alto;
        const char *escrito;
        int borrados;
    } casos[] = {
        {"una linea que corre", PLAT_ES_AUTOHSCROLL, 20, "una frase bastante larga para correr", 3},
        {"una linea corta", 0, 20, "corta", 3},
        {"varias lineas partidas", PLAT_ES_MULTILINE, 80, "palabras que se parten en lineas y vuelven", 9},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        plat_hwnd_t e = hija(w_, 20, 10, 10, 120, c.alto, PLAT_CLASE_EDICION, c.estilo, "");
        plat_ventana_pon_foco(e);
        bombea();
        for (const char *p = c.escrito; *p; p++) {
            char uno[2] = {*p, 0};
            plat_entrada_escribe(uno);
            bombea();
            plat_imagen_libera(plat_ventana_imagen(w_));   // painted after every key
        }
        for (int i = 0; i < c.borrados; i++) {
            // Backspace and Left take turns, starting with Backspace. From the second deletion on,
            // the caret is inside the text, so what follows it has to be moved and redrawn too.
            plat_entrada_tecla(i % 2 ? PLAT_VK_LEFT : PLAT_VK_BACK);
            bombea();
            plat_imagen_libera(plat_ventana_imagen(w_));
        }
        plat_edicion_estado_t s = estado(e);
        plat_imagen_t *antes = plat_ventana_imagen(w_);
        // the same state in a fresh edit at the same place
        std::string t = texto(e);
        // The old edit goes before the new one is created in the same place, so that the second
        // picture shows the new one alone. Its state, text and image were taken beforehand.
        plat_ventana_destruye(e);
        plat_hwnd_t f = hija(w_, 21, 10, 10, 120, c.alto, PLAT_CLASE_EDICION, c.estilo, t.c_str());
        plat_ventana_pon_foco(f);
        plat_mensaje_envia(f, PLAT_EM_SETSEL, 0, s.cursor);
        plat_mensaje_envia(f, PLAT_EM_SETSEL, s.cursor, s.cursor);
        // The pictures can be compared only if both edits are scrolled alike; otherwise differing
        // pixels would say nothing about leftovers from partial drawing.
        ASSERT_EQ(estado(f).desplazamiento_x, s.desplazamiento_x);
        ASSERT_EQ(estado(f).primera_linea, s.primera_linea);
        plat_imagen_t *despues = plat_ventana_imagen(w_);
        int distintos = 0;
        // Only the 120 pixel wide area of the edit is compared, value by value, and a single
        // different pixel fails the case.
        for (int32_t y = 10; y < 10 + c.alto; y++)
            for (int32_t x = 10; x < 130; x++)
                distintos += plat_imagen_valor(antes, x, y) != plat_imagen_valor(despues, x, y);
        EXPECT_EQ(distintos, 0);
        plat_imagen_libera(antes);
        plat_imagen_libera(despues);
        plat_ventana_destruye(f);
    }
}

}  // namespace
