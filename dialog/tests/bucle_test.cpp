// Tests of modal runs driven by scripted input: accepting and cancelling by
// keys, buttons and the close box, the button whose callback runs at the
// end, nested runs, the first paint, radio buttons, scroll bars, edit
// fields, and a quit message that unwinds the running dialogs; the reduced
// engine of a step program started on its window and ended again, with and
// without a current catalogue.
#include <functional>

#include "prueba_dialogo.h"

namespace {

// The script of one test. func_dialogo reads it on every event, and the tests use llamadas as
// their clock: they act when it reaches a chosen number, which gives queued input and repaints
// time to be handled first.
struct guion_t {
    std::function<void(qdlog)> inicio;           // first call of the event callback
    std::function<void(qdlog, qevt)> cada;       // every call
    int llamadas = 0;
    bool sin_pintar = false;                     // a call came before the first repaint
};
// SetUp points this at the fixture's own script, because the callback receives just a dialog and
// an event and has no other way to reach the test's state.
static guion_t *s_guion = nullptr;

// The count goes up before the script is looked at, so the first call sees 1 and runs inicio, then
// cada in the same call. Nested dialogs share the script and its counter: inicio runs for
// whichever dialog is called first, and cada must tell the dialogs apart by its first argument.
static int16_t func_dialogo(qdlog d, qevt e)
{
    guion_t &g = *s_guion;
    g.llamadas++;
    if (!dlg_Pintado()) g.sin_pintar = true;
    if (g.llamadas == 1 && g.inicio) g.inicio(d);
    if (g.cada) g.cada(d, e);
    // A stuck run ends with 99, a result no test expects, so it shows up as a failed comparison
    // and not as a test that hangs.
    if (g.llamadas > 20000) dlg_TerminaDlog(99);   // a run that would never end
    return 1;
}

static std::vector<std::string> s_llamadas;   // item callbacks, in order
// Logs the item's id and how it was called: "r" for a pointer event, "t" for anything else. An
// accept button with id 0 that closes the dialog gives "0r"; a field with id 1 left by a key gives
// "1t".
static int16_t func_item(qdlog, qitem it, qevt e)
{
    s_llamadas.push_back(std::to_string(it->id) + (e->tipo == _EVT_MOUSE ? "r" : "t"));
    return 1;
}

static BOOL sin_bloqueo() { return FALSO; }

class Bucle : public PruebaDialogo {
protected:
    guion_t guion;
    // The log is static and outlives a test, so it is emptied here; otherwise the callbacks of one
    // test would appear in the expected list of the next.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        s_guion = &guion;
        s_llamadas.clear();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    }
    qdlog dialogo(const char *titulo = "Prueba")
    {
        qdlog d = dlg_CreaDlog(0, 0, 0, 0, titulo, 7, 0);
        dlg_SetFuncDlog(d, func_dialogo);
        return d;
    }
    // Places the item by text row, in column 1, and passes no size of its own. Bit 0 of flags
    // enables the item: the default 1 gives a usable one and 0 a disabled one. func_item is
    // attached to every item made here, so each callback lands in s_llamadas.
    qitem item(qdlog d, int16_t id, BYTE tipo, const char *texto, int fila, BYTE flags = 1)
    {
        int16_t x, y;
        res_CeldaAPunto(static_cast<int16_t>(fila), 1, &x, &y);
        return dlg_NuevoItem(d, nullptr, id, x, y, 0, 0, flags, texto, 7, tipo, nullptr, func_item);
    }
    // Clicks the middle of the item's control, so the item must already have its window. The click
    // is queued as input and takes effect once the dialog's loop reads it, not before this
    // returns.
    static void clic(qitem it)
    {
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
};

TEST_F(Bucle, EscapeSinCancelarDaCero)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    item(d, 1, _EditText, "[10]", 1);
    // Escape gives 0 although the dialog has no cancel button. The close box treats the same
    // buttons differently: with an enabled accept button alone it gives 1, as ReglasDelCierre
    // checks.
    guion.inicio = [](qdlog) { plat_entrada_tecla(PLAT_VK_ESCAPE); };
    EXPECT_EQ(dlg_EjecutaDlog(d), 0);
    EXPECT_FALSE(guion.sin_pintar);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    // The end of a run hides the window but keeps the dialog, so d can still be read until
    // dlg_LiberaDlog.
    EXPECT_FALSE(plat_ventana_visible(d->hdlg));
    EXPECT_TRUE(plat_ventana_habilitada(principal));
    EXPECT_EQ(atr_Pendientes(), 0);
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, AceptarConfirmaLaEdicionEIntroPasaAlSiguienteCampo)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    qitem e1 = item(d, 1, _EditText, "[10]", 1);
    qitem e2 = item(d, 2, _EditText, "[10]", 2);
    std::vector<qitem> focos;
    // The first keys go to e1, so the focus starts on the first field and not on the accept
    // button, though that was created earlier. Return then commits "ab", logged as "1t", and moves
    // to e2, which receives "c".
    guion.inicio = [&](qdlog) {
        plat_entrada_escribe("ab");
        plat_entrada_tecla(PLAT_VK_RETURN);   // to the next field, the dialog goes on
        plat_entrada_escribe("c");
    };
    guion.cada = [&](qdlog q, qevt) {
        // By call 200 the queued keys have been taken in, so the focus read here is the one Return
        // left. Testing for equality makes the accept go out once.
        if (guion.llamadas == 200) {
            focos.push_back(dlg_GetItemFoco(q));
            plat_mensaje_publica(q->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);   // accept from the keyboard
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    ASSERT_EQ(focos.size(), 1u);
    EXPECT_EQ(focos[0], e2);
    EXPECT_STREQ(e1->text, "ab");
    EXPECT_STREQ(e2->text, "c");   // committed by the accept
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"1t", "2t", "0r"}));   // OK's own callback last
    dlg_LiberaDlog(d);
}

// The close box acts as cancel when there is a cancel button, as accept when there is just an
// enabled accept button, and otherwise ends with 0. The typed "x" must reach the item in each
// case, even when the result is 0.
TEST_F(Bucle, ReglasDelCierre)
{
    struct {
        const char *caso;
        bool cancelar, ok, ok_habilitado;
        int resultado;
    } casos[] = {
        {"con Cancelar", true, true, true, 0},
        {"solo Aceptar", false, true, true, 1},
        {"Aceptar deshabilitado", false, true, false, 0},
        {"ninguno", false, false, false, 0},
    };
    for (const auto &c : casos) {
        s_llamadas.clear();
        // Assigned in place, so s_guion stays valid. Without the reset llamadas would go on from
        // the previous case, and neither the first call nor call 100 would be seen again.
        guion = guion_t{};
        qdlog d = dialogo();
        qitem e = item(d, 3, _EditText, "[10]", 2);
        if (c.ok) item(d, 0, _BotonOK, "Aceptar", 0, c.ok_habilitado ? 1 : 0);
        if (c.cancelar) item(d, 1, _BotonCancel, "Cancelar", 1);
        guion.inicio = [](qdlog) { plat_entrada_escribe("x"); };
        guion.cada = [&](qdlog q, qevt) {
            if (guion.llamadas == 100) plat_mensaje_publica(q->hdlg, PLAT_WM_CLOSE, 0, 0);
        };
        EXPECT_EQ(dlg_EjecutaDlog(d), c.resultado) << c.caso;
        EXPECT_STREQ(e->text, "x") << c.caso;   // committed when the field lost the focus
        dlg_LiberaDlog(d);
    }
}

TEST_F(Bucle, BotonQueCierraYSuLlamada)
{
    // Result 1 calls an accept button, the focused one if it is of that type and otherwise the
    // first; result 0 calls the cancel button. A disabled accept button gets no callback, yet the
    // beep still sounds. Result 5 belongs to no button, so there is neither callback nor beep.
    struct {
        const char *caso;
        int16_t resultado;
        bool ok_habilitado;
        bool foco_en_segundo;
        std::vector<std::string> llamadas;
        int pitidos;
    } casos[] = {
        {"Aceptar", 1, true, false, {"0r"}, 1},
        {"segundo boton de aceptar con el foco", 1, true, true, {"5r"}, 1},
        {"Aceptar deshabilitado", 1, false, false, {}, 1},
        {"resultado 5", 5, true, false, {}, 0},
        {"cancelar", 0, true, false, {"1r"}, 1},
    };
    for (const auto &c : casos) {
        s_llamadas.clear();
        guion = guion_t{};
        qdlog d = dialogo();
        item(d, 0, _BotonOK, "Aceptar", 0, c.ok_habilitado ? 1 : 0);
        item(d, 1, _BotonCancel, "Cancelar", 1);
        qitem otro = item(d, 5, _BotonOK, "Otro", 2);
        int pitidos_antes = 0;
        // A second accept button added later doesn't take the place of the first as the dialog's
        // default.
        EXPECT_EQ(d->OKBoton, dlg_GetItem(d, 0));
        guion.cada = [&](qdlog q, qevt) {
            if (guion.llamadas == 3 && c.foco_en_segundo) dlg_SetFoco(q, otro, 0);
            if (guion.llamadas == 50) {
                // Read just before the end, so beeps from earlier in the run don't enter the
                // difference.
                pitidos_antes = plat_num_pitidos();
                EXPECT_EQ(dlg_TerminaDlog(c.resultado), 1);
            }
        };
        EXPECT_EQ(dlg_EjecutaDlog(d), c.resultado) << c.caso;
        EXPECT_EQ(s_llamadas, c.llamadas) << c.caso;
        EXPECT_EQ(plat_num_pitidos() - pitidos_antes, c.pitidos) << c.caso;
        dlg_LiberaDlog(d);
    }
}

TEST_F(Bucle, SegundoBotonDeAceptarTerminaConUno)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    qitem otro = item(d, 5, _BotonOK, "Otro", 2);
    // The button has id 5 but the dialog ends with 1: the result follows from the button's type,
    // while the id appears in the log alone.
    guion.inicio = [&](qdlog) { clic(otro); };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"5r"}));   // the clicked one has the focus
    dlg_LiberaDlog(d);
}

// Refuses result 1 and lets any other through. In the test below dlg_TerminaDlog(1) therefore
// returns 0 without a beep and the run goes on; dlg_TerminaDlog(3) then returns 1, and 3 is what
// the run gives back.
static int16_t cierre_que_veta(qdlog, int16_t resultado) { return resultado == 1 ? 0 : 1; }

TEST_F(Bucle, ComprobacionDeCierre)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    guion.cada = [&](qdlog, qevt) {
        if (guion.llamadas == 10) {
            int antes = plat_num_pitidos();
            EXPECT_EQ(dlg_TerminaDlog(1), 0);
            EXPECT_EQ(plat_num_pitidos(), antes);
            EXPECT_EQ(dlg_TerminaDlog(3), 1);
        }
    };
    EXPECT_EQ(dlg_EjecutaDlogFunc(d, cierre_que_veta), 3);
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, DialogosAnidados)
{
    qdlog exterior = dialogo("Exterior");
    item(exterior, 0, _BotonOK, "Aceptar", 0);
    qdlog interior = dialogo("Interior");
    item(interior, 0, _BotonOK, "Aceptar", 0);
    // Also marks the stage: -7 before the inner run, -6 while it is going, then its result, here
    // 2.
    int16_t r_interior = -7;
    bool exterior_deshabilitado = false, interior_encadenado = false, exterior_activo = false;
    guion.cada = [&](qdlog q, qevt) {
        if (q == exterior && r_interior == -7 && guion.llamadas > 5) {
            // Set before the nested run, so an event for the outer dialog that arrives meanwhile
            // can't start the inner one a second time.
            r_interior = -6;
            r_interior = dlg_EjecutaDlog(interior);
            // Read as soon as the inner run returns and before the outer one is told to end: the
            // outer dialog must already be current, enabled and last in the chain.
            exterior_activo = dlg_GetDlogPtr() == exterior && plat_ventana_habilitada(exterior->hdlg) &&
                              exterior->dlgSiguiente == nullptr;
            dlg_TerminaDlog(4);
        } else if (q == interior) {
            exterior_deshabilitado = !plat_ventana_habilitada(exterior->hdlg);
            interior_encadenado = interior->dlgAnterior == exterior && exterior->dlgSiguiente == interior;
            int16_t ind;
            dlg_GetDlogActivo(nullptr, &ind);
            // Should the index never be 1, the inner run would go on until the call limit ended it
            // with 99, and the check for 2 would fail.
            if (ind == 1) dlg_TerminaDlog(2);
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(exterior), 4);
    EXPECT_EQ(r_interior, 2);
    EXPECT_TRUE(exterior_deshabilitado);
    EXPECT_TRUE(interior_encadenado);
    EXPECT_TRUE(exterior_activo);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_TRUE(plat_ventana_habilitada(principal));
    dlg_LiberaDlog(interior);
    dlg_LiberaDlog(exterior);
}

TEST_F(Bucle, SalirDeshaceLosDialogosYLlegaAlBuclePrincipal)
{
    qdlog exterior = dialogo("Exterior");
    item(exterior, 0, _BotonOK, "Aceptar", 0);
    qdlog interior = dialogo("Interior");
    item(interior, 0, _BotonOK, "Aceptar", 0);
    int16_t r_interior = -7;
    bool exterior_habilitado = false, cadena_sacada = false;
    guion.cada = [&](qdlog q, qevt) {
        if (q == exterior && r_interior == -7) {
            r_interior = -6;
            // Nothing here calls dlg_TerminaDlog for either dialog. The quit message alone has to
            // end the inner run with 0 and then, once this callback returns, the outer one too.
            r_interior = dlg_EjecutaDlog(interior);
            exterior_habilitado = plat_ventana_habilitada(exterior->hdlg) && !plat_ventana_visible(interior->hdlg);
            cadena_sacada = dlg_GetDlogPtr() == exterior;
        } else if (q == interior) {
            plat_mensaje_publica_salida(7);
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(exterior), 0);
    EXPECT_EQ(r_interior, 0);
    EXPECT_TRUE(exterior_habilitado);
    EXPECT_TRUE(cadena_sacada);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_FALSE(plat_ventana_visible(exterior->hdlg));
    // the quit goes on to the main loop
    int vueltas = 0;
    // The 0 says that a quit ended the loop. When its own function ends it by answering 0 the loop
    // returns 1, as the next test checks.
    EXPECT_EQ(bucle_Principal(&vueltas, nullptr, [](void *v, void *) -> int16_t { ++*static_cast<int *>(v); return 1; }), 0);
    dlg_LiberaDlog(interior);
    dlg_LiberaDlog(exterior);
}

TEST_F(Bucle, BuclePrincipalTerminaCuandoSuFuncionDaCero)
{
    plat_mensaje_publica(principal, PLAT_WM_USUARIO, 0, 0);
    EXPECT_EQ(bucle_Principal(nullptr, nullptr, [](void *, void *) -> int16_t { return 0; }), 1);
}

TEST_F(Bucle, RadioPulsadoOtraVezYCasilla)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    // The radio group sits in the flags from bit 2 up: 2 << 2 is group 2, beside the enabled bit
    // and the mark. The dialog keeps the marked button of each group in radio, hence d->radio[2]
    // below.
    qitem r1 = item(d, 1, _RadioBoton, "Uno", 1, 1 | ITEM_MARCADO | (2 << 2));
    qitem r2 = item(d, 2, _RadioBoton, "Dos", 2, 1 | (2 << 2));
    qitem cc = item(d, 3, _CajaChequeo, "Casilla", 3);
    EXPECT_EQ(d->radio[2], r1);
    // groups start where the group changes
    EXPECT_TRUE(plat_ventana_estilo(r1->hWControl) & PLAT_WS_GROUP);
    EXPECT_FALSE(plat_ventana_estilo(r2->hWControl) & PLAT_WS_GROUP);
    guion.inicio = [&](qdlog) {
        clic(r1);   // marked already: nothing
        clic(r2);
        clic(r2);   // again: nothing
        clic(cc);
    };
    guion.cada = [&](qdlog, qevt) {
        // Waiting for the input to run out as well as for two callbacks lets a wrong extra call
        // from the repeated clicks get into the log before the dialog ends.
        if (s_llamadas.size() >= 2 && plat_entrada_pendientes() == 0) dlg_TerminaDlog(1);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    // The radio button and the check box log "t" although they were clicked: their change is not
    // reported as a pointer event. "0r" comes from the accept button at the end.
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"2t", "3t", "0r"}));
    // The argument is the group and the expected 2 is the id of the marked button; they just
    // happen to be equal.
    EXPECT_EQ(dlg_RadioMarcado(d, 2), 2);
    EXPECT_FALSE(dlg_ItemMarcado(r1));
    EXPECT_TRUE(dlg_ItemMarcado(cc));
    dlg_LiberaDlog(d);
}

// The event packs two positions in one number: the old one in the low 16 bits and the new one
// above them. Going from 20 to 30 arrives as 30 * 65536 + 20 = 1966100 and is logged as "4:20,30".
static int16_t func_barra(qdlog, qitem it, qevt e)
{
    s_llamadas.push_back(std::to_string(it->id) + ":" + std::to_string(e->posicion & 0xFFFF) + "," +
                         std::to_string(e->posicion >> 16));
    return 1;
}

TEST_F(Bucle, PaginaDeUnaBarra)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    qitem b = dlg_NuevoItem(d, nullptr, 4, 8, 40, 28, 200, 1, nullptr, 7, _BarraScroll, nullptr, func_barra);
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    info.min = 0;
    info.max = 100;
    info.pagina = 10;
    info.pos = 20;
    plat_mensaje_envia(b->hWControl, PLAT_SBM_SETSCROLLINFO, 0, reinterpret_cast<plat_lparam_t>(&info));
    guion.inicio = [&](qdlog q) {
        plat_lparam_t barra = reinterpret_cast<plat_lparam_t>(b->hWControl);
        // Dragging to 50 and later to 70 must neither move the bar nor call the item. The page
        // down between them is the one step that counts: 20 plus the page of 10 gives 30, which is
        // still the position at the end.
        plat_mensaje_publica(q->hdlg, PLAT_WM_VSCROLL, PLAT_SB_THUMBTRACK | (50 << 16), barra);
        plat_mensaje_publica(q->hdlg, PLAT_WM_VSCROLL, PLAT_SB_PAGEDOWN, barra);
        plat_mensaje_publica(q->hdlg, PLAT_WM_VSCROLL, PLAT_SB_ENDSCROLL, barra);
        plat_mensaje_publica(q->hdlg, PLAT_WM_VSCROLL, PLAT_SB_THUMBTRACK | (70 << 16), barra);
        plat_mensaje_publica(q->hdlg, PLAT_WM_VSCROLL, PLAT_SB_ENDSCROLL, barra);
    };
    guion.cada = [&](qdlog, qevt) {
        if (guion.llamadas == 60) dlg_TerminaDlog(1);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"4:20,30", "0r"}));
    EXPECT_EQ(plat_mensaje_envia(b->hWControl, PLAT_SBM_GETPOS, 0, 0), 30);
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, CaracterSinEquivalenteOemPitaYNoEntra)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    qitem e = item(d, 1, _EditText, "[10]", 1);
    int pitidos = -1;
    int antes = 0;
    guion.inicio = [&](qdlog) {
        antes = plat_num_pitidos();
        // Both characters are posted straight to the control, so it receives exactly these codes.
        // The first accounts for the single beep and the second for the whole of the text.
        plat_mensaje_publica(e->hWControl, PLAT_WM_CHAR, 0x80, 0);   // the euro sign: no OEM place
        plat_mensaje_publica(e->hWControl, PLAT_WM_CHAR, 0xF1, 0);   // n with tilde
    };
    guion.cada = [&](qdlog, qevt) {
        if (guion.llamadas == 30) {
            pitidos = plat_num_pitidos() - antes;
            dlg_TerminaDlog(1);
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(pitidos, 1);
    EXPECT_STREQ(e->text, "\xA4");   // kept in the OEM page
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, EventoDeTecladoConLaTeclaDelBuffer)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    std::vector<int> teclas;
    guion.inicio = [](qdlog) { plat_entrada_tecla(PLAT_VK_F1 + 1); };
    guion.cada = [&](qdlog, qevt e) {
        if (e->tipo == _EVT_KEYB) {
            teclas.push_back(e->codigo);
            // Ending at the first key event leaves one code in the list. That code is the
            // keyboard's scan code for F2, not the virtual key that was sent.
            dlg_TerminaDlog(1);
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(teclas, std::vector<int>({0x3C}));
    dlg_LiberaDlog(d);
}

}   // namespace

namespace {

TEST_F(Bucle, SalirDeUnCampoConElRatonOConTabulador)
{
    qdlog d = dialogo();
    qitem ok = item(d, 0, _BotonOK, "Aceptar", 0);
    qitem e1 = item(d, 1, _EditText, "[10]", 1);
    qitem e2 = item(d, 2, _EditText, "[10]", 2);
    (void)ok;
    guion.inicio = [&](qdlog) {
        plat_entrada_tecla(PLAT_VK_TAB);     // left unchanged: no callback
        plat_entrada_escribe("z");
        clic(e1);                            // left by a click: a pointer event
    };
    guion.cada = [&](qdlog, qevt) {
        // Result 2 matches no button, so ending adds no callback and the log holds just what the
        // fields did.
        if (!s_llamadas.empty() && plat_entrada_pendientes() == 0) dlg_TerminaDlog(2);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 2);
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"2r"}));
    EXPECT_STREQ(e2->text, "z");
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, DesplegableSoloLlamaConUnaEleccionNueva)
{
    recursos("POP.r00", "MENU 20\n COLORES 0 0 0 0\n ENTRADA \"Uno\" 0 0 0\n ENTRADA \"Dos\" 0 0 0\nFIN\n");
    catalogo("POP", 1, {});
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    int16_t ref = 20;
    qitem p = dlg_NuevoItem(d, "/usr/VELK/POP", 3, 8, 60, 0, 0, 4, nullptr, 7, _PopUpItem, &ref, func_item);
    ASSERT_NE(p->datos, nullptr);
    EXPECT_EQ(static_cast<menu_t *>(p->datos)->nitems, 2);
    EXPECT_EQ(static_cast<menu_t *>(p->datos)->nmaxitbar, 4);   // four entries shown at once
    // The width comes from the longest entry: three letters, three more character widths and 8
    // pixels. With a font 8 pixels wide that would be 6 * 8 + 8 = 56.
    EXPECT_EQ(p->ritem.right - p->ritem.left, (3 + 3) * d_FONTX() + 8);
    guion.inicio = [&](qdlog) {
        plat_mensaje_envia(p->hWControl, PLAT_CB_SHOWDROPDOWN, 1, 0);
        plat_mensaje_envia(p->hWControl, PLAT_CB_SHOWDROPDOWN, 0, 0);   // no new choice
        plat_mensaje_envia(p->hWControl, PLAT_CB_SHOWDROPDOWN, 1, 0);
        // Changing the selection while the list is open calls nothing yet; the item hears of it
        // when the list closes. Entries count from 0, so 1 is "Dos".
        plat_mensaje_envia(p->hWControl, PLAT_CB_SETCURSEL, 1, 0);
        plat_mensaje_envia(p->hWControl, PLAT_CB_SHOWDROPDOWN, 0, 0);   // entry 1 chosen
    };
    guion.cada = [&](qdlog, qevt) {
        if (guion.llamadas == 20) dlg_TerminaDlog(1);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(s_llamadas, (std::vector<std::string>{"3t", "0r"}));
    EXPECT_EQ(static_cast<menu_t *>(p->datos)->seleccionada, 1);
    dlg_LiberaDlog(d);
}

static int s_dibujos = 0;
// Asks for another painting by putting i_FuncUsrItemVacio2 in its own datos. The engine has to put
// this function back and paint once more; the second call leaves datos alone, so the count stops
// at 2.
static void dibuja_dos_veces(qdlog, qitem it)
{
    if (++s_dibujos == 1) it->datos = reinterpret_cast<void *>(i_FuncUsrItemVacio2);   // asks for one more
}

TEST_F(Bucle, ElementoDeUsuarioQuePideOtroPintado)
{
    s_dibujos = 0;
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    qitem u = dlg_NuevoItem(d, nullptr, 4, 8, 60, 100, 90, 1, "", 7, _UserItem, reinterpret_cast<void *>(dibuja_dos_veces),
                            nullptr);
    guion.cada = [&](qdlog, qevt) {
        // Thirty calls leave room for a third painting, should one wrongly follow, to show up in
        // the count.
        if (guion.llamadas == 30) dlg_TerminaDlog(1);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_EQ(s_dibujos, 2);
    EXPECT_EQ(u->datos, reinterpret_cast<void *>(dibuja_dos_veces));
    dlg_LiberaDlog(d);
}

TEST_F(Bucle, ActivarElDialogoDeAbajoTraeElQueCorre)
{
    qdlog exterior = dialogo("Exterior");
    item(exterior, 0, _BotonOK, "Aceptar", 0);
    qdlog interior = dialogo("Interior");
    item(interior, 0, _BotonOK, "Aceptar", 0);
    bool hecho = false, interior_activo = false;
    // Counts the inner dialog's calls alone, since guion.llamadas adds up those of both dialogs.
    int vueltas = 0;
    guion.cada = [&](qdlog q, qevt) {
        if (q == exterior && !hecho) {
            hecho = true;
            dlg_EjecutaDlog(interior);
            dlg_TerminaDlog(1);
        } else if (q == interior) {
            ++vueltas;
            if (vueltas == 5) plat_ventana_activa(exterior->hdlg);   // the user clicks the dialog below
            // Checked 35 calls after the outer window was activated, which gives the engine time
            // to bring the running dialog back to the front.
            if (vueltas == 40) {
                interior_activo = plat_ventana_activa_actual() == interior->hdlg;
                dlg_TerminaDlog(1);
            }
        }
    };
    EXPECT_EQ(dlg_EjecutaDlog(exterior), 1);
    EXPECT_TRUE(interior_activo);
    dlg_LiberaDlog(interior);
    dlg_LiberaDlog(exterior);
}

}   // namespace

// A user item that restores the clip before drawing (as plan views do) still
// draws at its own place: while it paints, the update region is held in the
// dialog's pixels.
static plat_color_t s_antes, s_despues;
// Reads the pixel at the item's centre before and after filling it. If the fill landed somewhere
// else the two readings would be equal.
static void rellena_tras_restaurar_clip(qdlog, qitem it)
{
    int16_t cx = static_cast<int16_t>((it->ritem.left + it->ritem.right) / 2);
    int16_t cy = static_cast<int16_t>((it->ritem.top + it->ritem.bottom) / 2);
    dlg_RestauraClip();
    s_antes = plat_dc_lee_pixel(bucle_GetHDC(), cx, cy);
    // The fill takes colour 4, or 2 if the centre already has 4, so every painting changes the
    // pixel, a repeated one too. The right and bottom edges belong to the item, hence the + 1:
    // edges at 8 and 100 make 93 pixels.
    d_RellenaRectangulo(s_antes == plat_paleta_sistema(4) ? 2 : 4, it->ritem.left, it->ritem.top,
                        static_cast<int16_t>(it->ritem.right - it->ritem.left + 1),
                        static_cast<int16_t>(it->ritem.bottom - it->ritem.top + 1));
    s_despues = plat_dc_lee_pixel(bucle_GetHDC(), cx, cy);
}

TEST_F(Bucle, ElementoDeUsuarioQueRestauraElRecortePintaEnSuSitio)
{
    qdlog d = dialogo();
    item(d, 0, _BotonOK, "Aceptar", 0);
    dlg_NuevoItem(d, nullptr, 4, 8, 60, 100, 90, 1, "", 7, _UserItem, reinterpret_cast<void *>(rellena_tras_restaurar_clip),
                  nullptr);
    // A marker colour: if the item is never painted both variables keep it, and the first check
    // below tells that apart from a fill in the wrong place.
    s_antes = s_despues = PLAT_RGB(1, 2, 3);
    guion.cada = [&](qdlog, qevt) {
        if (guion.llamadas == 30) dlg_TerminaDlog(1);
    };
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    EXPECT_NE(s_antes, PLAT_RGB(1, 2, 3)) << "the item was painted";
    EXPECT_NE(s_despues, s_antes) << "the fill reached the item's own place";
    dlg_LiberaDlog(d);
}

// ---- the reduced engine of a step program

namespace {

// A main window only, the engine not started on it.
class MotorReducido : public PruebaDialogo {
protected:
    // Doesn't call the base SetUp but prepares the platform and the main window itself, because
    // the tests must make the first call to bucle_Inicializa themselves.
    void SetUp() override
    {
        plat_ventana_reinicia();
        plat_caja_reinicia();
        plat_pantalla_configura(1024, 768, 32);
        reinicia_motor();
        Internacional.idioma = 1;
        plat_clase_t c = {};
        c.nombre = "PruebaProgreso";
        c.proc = prueba_proc_principal;
        plat_clase_registra(&c);
        principal = plat_ventana_crea(0, "PruebaProgreso", "Progreso", PLAT_WS_OVERLAPPED | PLAT_WS_VISIBLE, 0, 0, 640,
                                      400, nullptr, 0, nullptr);
    }
};

TEST_F(MotorReducido, SinCatalogoSoloPoneElIdioma)
{
    // The null name with -1 leaves no current catalogue, so bucle_Inicializa has no text set to
    // open.
    msg_selecciona_catalogo(nullptr, -1);
    ASSERT_EQ(bucle_GetHWND(), nullptr);
    // Differs from the 1 given in SetUp, so the default language checked below must have been
    // taken from here when the engine started.
    Internacional.idioma = 2;
    bucle_Inicializa(principal, 7, nullptr, 1);
    EXPECT_EQ(bucle_GetVentanaPrincipal(), principal);
    EXPECT_EQ(bucle_GetInstancia(), 7u);
    EXPECT_EQ(bucle_GetHWND(), principal);
    EXPECT_NE(bucle_GetHDC(), nullptr);
    EXPECT_EQ(res_NumRecursos(), 0);
    EXPECT_EQ(res_GetIdiomaDefecto(), 2);
    // the end with no set open closes nothing and gives the target back
    bucle_Finaliza();
    EXPECT_EQ(res_NumRecursos(), 0);
    EXPECT_EQ(bucle_GetHWND(), nullptr);
    EXPECT_EQ(bucle_GetHDC(), nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

TEST_F(MotorReducido, AbreElCatalogoActualComoConjuntoDeTextos)
{
    catalogo("PASO", 1, {"uno", "dos"});
    // Has to come before bucle_Inicializa, which opens whatever catalogue is current when it runs.
    msg_selecciona_catalogo("/usr/VELK/PASO", 1);
    bucle_Inicializa(principal, 1, nullptr, 1);
    ASSERT_EQ(res_NumRecursos(), 1);
    EXPECT_EQ(res_Recurso(0)->tipo, 1);   // catalogue only: no resource file opened
    bucle_Finaliza();
    EXPECT_EQ(res_NumRecursos(), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

}   // namespace
