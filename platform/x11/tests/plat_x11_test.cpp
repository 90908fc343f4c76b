// Tests of the X11 window system, each on a private Xvfb: what the screen
// shows against the headless picture, keys and pointer injected through
// XTest against the same input scripted headless, the wait, and the ways
// the display can fail.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/cursorfont.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "plat_bandeja.h"
#include "plat_caja.h"
#include "plat_cajalista.h"
#include "plat_combo.h"
#include "plat_control.h"
#include "plat_dialogo.h"
#include "plat_dlgcomun.h"
#include "plat_edicion.h"
#include "plat_icono.h"
#include "plat_impresora.h"
#include "plat_pantalla.h"
#include "plat_png.h"
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_ventana.h"
#include "plat_ventanas.h"
#include "plat_x11.h"
#include "prueba_unidad.h"
#include "servidor_x_prueba.h"

namespace {

// Reads the monotonic clock, so a change of the wall clock cannot stretch or cut a deadline. It
// does not go through plat_reloj, whose time one test turns virtual. Seconds and nanoseconds join
// into whole milliseconds: 12 s and 345678901 ns give 12345.
uint64_t ahora_ms()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000u + (uint64_t)t.tv_nsec / 1000000u;
}

// ---- Windows the tests show ----

plat_modal_t *g_modal = nullptr;
// Id of the timer that proc_dialogo takes as the time limit of the running modal loop. A test sets
// it together with g_modal and starts a timer with the same number on the dialog.
uintptr_t g_temporizador_fin = 0;
const uintptr_t TEMPORIZADOR_ACCION = 901;   // runs g_accion once, inside whatever loop is running
// Work to do while a blocking call runs its own message loop. proc_dialogo empties it after
// running it, so a test can check for empty to learn that the action took place.
std::function<void()> g_accion;

// Window procedure of DialogoX. It turns the OK and Cancel commands and the two test timers into
// calls on the state a test has left in g_modal and g_accion; the rest goes to the default dialog
// procedure. With g_modal null, commands and the time limit fall through to that default too.
plat_lresult_t proc_dialogo(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    if (m == PLAT_WM_COMMAND && g_modal) {
        uint16_t id = PLAT_PALABRA_BAJA(wp);
        // The command's id is the low half of wparam and becomes the result of the modal loop, so
        // a press on the OK button gives PLAT_IDOK. Other controls' ids go on to the default
        // procedure.
        if (id == PLAT_IDOK || id == PLAT_IDCANCEL) {
            plat_modal_termina(g_modal, id);
            return 0;
        }
    }
    if (m == PLAT_WM_TIMER && wp == TEMPORIZADOR_ACCION) {
        // The timer is removed before the action runs. An action may take a while or pump
        // messages, and a timer still set could fire again in the meantime.
        plat_temporizador_quita(h, TEMPORIZADOR_ACCION);
        if (g_accion) g_accion();
        g_accion = nullptr;
        return 0;
    }
    if (m == PLAT_WM_TIMER && wp == g_temporizador_fin && g_modal) {
        // The result -1 belongs to no button. A test whose input got lost therefore ends with a
        // wrong result instead of blocking for good.
        plat_modal_termina(g_modal, -1);
        return 0;
    }
    return plat_proc_dialogo_defecto(h, m, wp, lp);
}

// One message as proc_registro saw it, with the state of Shift and Control at that moment. The
// equality covers the five fields, so two runs match only if the modifiers were also down at the
// same messages.
struct Visto {
    uint32_t mensaje;
    plat_wparam_t wparam;
    plat_lparam_t lparam;
    bool mayus, control;
    bool operator==(const Visto &o) const
    {
        return mensaje == o.mensaje && wparam == o.wparam && lparam == o.lparam && mayus == o.mayus &&
               control == o.control;
    }
};

// Shared record that proc_registro appends to. Opening and showing windows may add messages of
// their own, so the tests clear it just before they inject input.
std::vector<Visto> g_vistos;

// Window procedure of RegistroX: it records key, character and button messages and those from
// PLAT_WM_USUARIO up, then passes them to the default procedure, so that recording does not change
// the behaviour. A negative key state means that the key is held down.
plat_lresult_t proc_registro(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    if ((m >= PLAT_WM_KEYDOWN && m <= PLAT_WM_SYSCHAR) || (m >= PLAT_WM_LBUTTONDOWN && m <= PLAT_WM_MBUTTONDBLCLK) ||
        m >= PLAT_WM_USUARIO)
        g_vistos.push_back(Visto{m, wp, lp, plat_tecla_estado(PLAT_VK_SHIFT) < 0,
                                 plat_tecla_estado(PLAT_VK_CONTROL) < 0});
    return plat_proc_defecto(h, m, wp, lp);
}

std::string describe(const std::vector<Visto> &v)
{
    std::string r;
    char t[96];
    for (const Visto &x : v) {
        // The longest line has 54 characters: two blanks, 8 and 16 hex digits for message and
        // wparam, 8 for lparam, the labels and the newline. It fits in the 96 of the buffer. The
        // cast cuts lparam to 32 bits so that a sign extension does not fill the line with f's.
        snprintf(t, sizeof t, "  %04x wp=%02lx lp=%08lx%s%s\n", x.mensaje, (unsigned long)x.wparam,
                 (unsigned long)(uint32_t)x.lparam, x.mayus ? " shift" : "", x.control ? " ctrl" : "");
        r += t;
    }
    return r;
}

// A dialog with the standard controls: texts, an edit, a progress bar, a
// check box, radio buttons, a combo, a list box with its scroll bar, a
// report list and push buttons.
plat_hwnd_t crea_dialogo()
{
    // The dialog is created without the visible style and shown after its controls exist, so it
    // comes up complete. When creation fails the function returns null, which the tests check
    // before using it.
    plat_hwnd_t d = plat_ventana_crea(0, "DialogoX", "Datos de la obra",
                                      PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_SYSMENU, 180, 140, 440, 320,
                                      nullptr, 0, nullptr);
    if (d == nullptr) return nullptr;
    // Adds the child and visible styles and the parent for the controls below. Positions are
    // relative to the dialog, and the id is what a button later sends in its command message.
    auto hija = [&](const char *clase, const char *texto, uint32_t estilo, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t id) {
        return plat_ventana_crea(0, clase, texto, PLAT_WS_CHILD | PLAT_WS_VISIBLE | estilo, x, y, w, h, d, id,
                                 nullptr);
    };
    hija(PLAT_CLASE_ESTATICO, "&Nombre de la obra:", 0, 12, 12, 200, 18, 100);
    plat_hwnd_t edicion = hija(PLAT_CLASE_EDICION, "Edificio Norte", PLAT_WS_TABSTOP | PLAT_WS_BORDER |
                               PLAT_ES_AUTOHSCROLL, 12, 32, 300, 22, 101);
    // Selects characters 0 to 8, the word "Edificio", so that the picture comparison also covers
    // highlighted text.
    plat_mensaje_envia(edicion, PLAT_EM_SETSEL, 0, 8);
    plat_hwnd_t barra = hija(PLAT_CLASE_BARRA, "", 0, 12, 60, 300, 14, 102);
    plat_barra_pon_rango(barra, 0, 100);
    plat_barra_pon_posicion(barra, 40);
    plat_hwnd_t sotano = hija(PLAT_CLASE_BOTON, "&Sotano", PLAT_WS_TABSTOP | PLAT_BS_AUTOCHECKBOX, 12, 80, 130,
                              18, 104);
    plat_mensaje_envia(sotano, PLAT_BM_SETCHECK, 1, 0);
    // The group style starts a set of radio buttons. The next one lacks it and so belongs to the
    // same set, and the combo, which has it again, closes the set.
    plat_hwnd_t hormigon = hija(PLAT_CLASE_BOTON, "&Hormigon", PLAT_WS_TABSTOP | PLAT_WS_GROUP |
                                PLAT_BS_AUTORADIOBUTTON, 160, 80, 120, 18, 105);
    plat_mensaje_envia(hormigon, PLAT_BM_SETCHECK, 1, 0);
    hija(PLAT_CLASE_BOTON, "Ace&ro", PLAT_BS_AUTORADIOBUTTON, 290, 80, 120, 18, 106);
    plat_hwnd_t combo = hija(PLAT_CLASE_COMBO, "", PLAT_WS_TABSTOP | PLAT_WS_GROUP | PLAT_CBS_DROPDOWNLIST |
                             PLAT_WS_VSCROLL, 12, 104, 190, 120, 107);
    const char *normas[] = {"EHE-08", "EH-91", "Codigo Estructural"};
    for (const char *n : normas) plat_mensaje_envia(combo, PLAT_CB_ADDSTRING, 0, (plat_lparam_t)n);
    // Indices count from 0, so 1 shows "EH-91" in the closed combo. In the list box further down,
    // index 2 marks "P3".
    plat_mensaje_envia(combo, PLAT_CB_SETCURSEL, 1, 0);
    plat_hwnd_t caja = hija(PLAT_CLASE_CAJALISTA, "", PLAT_WS_TABSTOP | PLAT_WS_BORDER | PLAT_WS_VSCROLL, 212,
                            104, 210, 70, 108);
    const char *pilares[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    for (const char *n : pilares) plat_mensaje_envia(caja, PLAT_LB_ADDSTRING, 0, (plat_lparam_t)n);
    plat_mensaje_envia(caja, PLAT_LB_SETCURSEL, 2, 0);
    plat_hwnd_t lista = hija(PLAT_CLASE_LISTA, "", PLAT_WS_TABSTOP, 12, 182, 410, 60, 103);
    plat_lista_inserta_columna(lista, 0, "Planta", 120);
    plat_lista_inserta_columna(lista, 1, "Cota", 80);
    const char *plantas[] = {"Cimentacion", "Planta baja", "Planta 1"};
    for (int i = 0; i < 3; i++) plat_lista_inserta_elemento(lista, i, plantas[i], -1);
    hija(PLAT_CLASE_BOTON, "Aceptar", (uint32_t)PLAT_WS_TABSTOP | PLAT_BS_DEFPUSHBUTTON, 236, 250, 88, 26, PLAT_IDOK);
    hija(PLAT_CLASE_BOTON, "Cancelar", PLAT_WS_TABSTOP, 334, 250, 88, 26, PLAT_IDCANCEL);
    plat_ventana_muestra(d, PLAT_SW_SHOW);
    // The focus goes to the edit last, once the dialog is visible. The test of focus lost and
    // regained relies on finding it there.
    plat_ventana_pon_foco(edicion);
    return d;
}

// Base of the tests with a live server. Two connections work side by side: the platform's own,
// opened by abre(), and otro_, which plays the person, another client or the tray, and inspects
// the result. Input sent on otro_ needs an XSync before the test relies on the server having it.
// SetUp does not open the platform, so a test can first choose profile and shared memory.
class X11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The virtual call reaches the derived class's answer because GoogleTest runs SetUp on the
        // finished object; from a constructor it would give the base's.
        if (!servidor_.arranca(ipc_aparte())) FAIL() << "no virtual X server: " << servidor_.error();
        otro_ = XOpenDisplay(servidor_.pantalla().c_str());
        ASSERT_NE(otro_, nullptr);
        // Num Lock on, as the window system starts
        unsigned int num = XkbKeysymToModifiers(otro_, XK_Num_Lock);
        // The first mask says which modifiers to touch and the second what to set them to, so
        // passing `num` twice locks Num Lock and leaves Caps Lock alone. The keypad cases need it:
        // with Num Lock off the same keys would be Home or Insert.
        XkbLockModifiers(otro_, XkbUseCoreKbd, num, num);
        // The lock must be in force at the server before the platform connects, and requests on
        // two connections have no order between them without this round trip.
        XSync(otro_, False);
        reinicia();
    }

    // Runs even when SetUp failed, hence the test on otro_. The order matters: the windows go
    // first, then the seam returns to headless, which plat_x11_cierra requires, and then the
    // connection closes. Shared memory and the screen profile are global to the process and go
    // back to their usual values for the next test.
    void TearDown() override
    {
        plat_ventana_reinicia();
        plat_sistema_instala(nullptr);
        plat_x11_cierra();
        plat_x11_pon_memoria_compartida(CIERTO);
        plat_pantalla_configura(1024, 768, 32);
        if (otro_) XCloseDisplay(otro_);
        // g_modal points to a local variable of the test body, which no longer exists here. Left
        // set, a later dialog would write through it.
        g_modal = nullptr;
        g_vistos.clear();
    }

    virtual bool ipc_aparte() const { return false; }

    // A fresh window system with our classes, on real time.
    void reinicia()
    {
        plat_ventana_reinicia();
        // The comparison with the headless run leaves the clock virtual; waits and timers against
        // a real server need real time again.
        plat_reloj_pon_modo(PLAT_RELOJ_REAL);
        plat_clase_t c{};
        c.nombre = "DialogoX";
        c.proc = proc_dialogo;
        ASSERT_TRUE(plat_clase_registra(&c));
        c.nombre = "RegistroX";
        c.estilo = PLAT_CS_DBLCLKS;
        c.proc = proc_registro;
        // A failed ASSERT in a helper ends the helper and marks the test as failed, but the caller
        // goes on with its next line.
        ASSERT_TRUE(plat_clase_registra(&c));
    }

    void abre()
    {
        char error[256] = "";
        ASSERT_TRUE(plat_x11_abre(servidor_.pantalla().c_str(), error, sizeof error)) << error;
        // The seam must be installed before the wait below, because espera_visible lets the
        // platform serve its connection through plat_sistema().
        plat_sistema_instala(plat_x11_sistema());
        espera_visible();
    }

    void espera_visible()
    {
        Window w = (Window)plat_x11_ventana();
        // Asks the server up to 200 times with 10 ms between, about 2 s, until the window is
        // viewable. Mapping takes effect some time after the request, and waiting through the seam
        // lets the platform handle its events meanwhile.
        for (int i = 0; i < 200; i++) {
            XWindowAttributes a;
            if (XGetWindowAttributes(otro_, w, &a) && a.map_state == IsViewable) break;
            plat_sistema()->espera(10);
        }
        // The test gives the focus itself instead of counting on a window manager. X answers a
        // focus request for a window that is not viewable with a BadMatch error, which is why the
        // loop above comes first.
        XSetInputFocus(otro_, w, RevertToParent, CurrentTime);
        XSync(otro_, False);
    }

    // Reads and dispatches for up to `ms` of real time, until `listo` holds.
    static bool bombea(int ms, const std::function<bool()> &listo = nullptr)
    {
        // The deadline is fixed once, so the time spent handling messages counts towards it.
        // Without a condition the function runs for the full time and returns false, which callers
        // that just want to let time pass ignore.
        uint64_t fin = ahora_ms() + (uint64_t)ms;
        for (;;) {
            plat_msg_t m;
            while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
                plat_mensaje_traduce(&m);
                plat_mensaje_despacha(&m);
            }
            // Checked after the queue has been emptied and before the deadline, so a condition met
            // by the last message still counts as success when the time has just run out.
            if (listo && listo()) return true;
            uint64_t t = ahora_ms();
            if (t >= fin) return false;
            // Waits in steps of at most 20 ms so that the condition is looked at again soon; with
            // 5 ms left it waits 5. The subtraction cannot wrap, as t is below fin here.
            plat_sistema()->espera(fin - t < 20 ? fin - t : 20);
        }
    }

    // Pixels that differ between what the server shows and the headless
    // picture of the screen, taken through a PNG file as a test would keep it.
    static long diferencias()
    {
        // Returns the number of differing pixels, or a negative code for the step that failed: -1
        // reading the window, -2 writing the file, -3 reading it back or a wrong size. Comparing
        // the result with 0 catches both kinds.
        int32_t w = plat_pantalla_ancho(), h = plat_pantalla_alto();
        std::vector<uint32_t> x(static_cast<size_t>(w) * static_cast<size_t>(h));
        // Changed zones are only recorded until the next copy. Without this, the server could
        // still hold an older picture than the one composed below.
        plat_x11_presenta_ahora();
        if (!plat_x11_lee_ventana(x.data(), w, h)) return -1;
        if (plat_pantalla_guarda_png("\\pantalla.png") != 0) return -2;
        plat_imagen_t *img = plat_png_lee("\\pantalla.png");
        if (img == nullptr || img->ancho != w || img->alto != h) {
            plat_imagen_libera(img);
            return -3;
        }
        long n = 0;
        // The image keeps pixel values of the profile's depth, possibly palette indices, whereas
        // the window is read as 0x00RRGGBB. Turning each value into its colour makes the two
        // comparable at 32, 8, 4 and 1 bits.
        for (size_t i = 0; i < x.size(); i++)
            if (plat_valor_a_color(img->bits, img->pixeles[i]) != x[i]) n++;
        plat_imagen_libera(img);
        return n;
    }

    // Injects one physical key. XTest works with key codes, so the symbol merely finds the key:
    // XK_0 presses the 0 key, and a shifted character needs a separate press of Shift. `retraso`
    // is in milliseconds and holds the event back in the server. Nothing is sure to leave the
    // client before the caller's XSync.
    void tecla(KeySym ks, bool abajo, unsigned long retraso = 0)
    {
        XTestFakeKeyEvent(otro_, XKeysymToKeycode(otro_, ks), abajo ? True : False, retraso);
    }

    // Moves the pointer first, because a button event takes place wherever the pointer is.
    // `retraso` comes before the press, so it sets the distance from the previous click.
    // Window-system coordinates are used as root coordinates, which holds while the X window lies
    // at the root's origin.
    void clic(int x, int y, unsigned long retraso = 0)
    {
        XTestFakeMotionEvent(otro_, 0, x, y, 0);
        XTestFakeButtonEvent(otro_, 1, True, retraso);
        XTestFakeButtonEvent(otro_, 1, False, 0);
    }

    // Whether the server still has the top-level window w, once our own
    // requests have reached it.
    bool existe(Window w)
    {
        // Destroying a window may still be waiting in the platform's output buffer; this call
        // pushes it out and waits for the server, so the answer below is current.
        plat_x11_presenta_ahora();
        XSync(otro_, False);
        Window raiz, padre, *hijas = nullptr;
        unsigned int n = 0;
        // Looks for w among the root's children instead of asking about w itself. A request naming
        // a destroyed window would raise a protocol error, and errors on otro_ also add to the
        // platform's count.
        if (!XQueryTree(otro_, DefaultRootWindow(otro_), &raiz, &padre, &hijas, &n)) return false;
        bool esta = false;
        for (unsigned int i = 0; i < n; i++) esta = esta || hijas[i] == w;
        if (hijas) XFree(hijas);
        return esta;
    }

    // Middle of the window in screen coordinates, rounded towards zero: edges 100 and 301 give
    // 200. The tests click there to be clear of borders.
    static void centro(plat_hwnd_t h, int *x, int *y)
    {
        plat_rect_t r;
        plat_ventana_rect(h, &r);
        *x = (r.izq + r.der) / 2;
        *y = (r.arr + r.abj) / 2;
    }

    // Folder that stands for drive C: during the test: a file written to en("obras/a.txt") is what
    // the dialogs call C:\obras\a.txt.
    UnidadPrueba unidad_;
    ServidorX servidor_;
    // Stays null when the server did not start. TearDown closes it before the members are
    // destroyed, so it goes before servidor_ does.
    Display *otro_ = nullptr;
};

// ---- What the screen shows ----

struct Perfil {
    int bits;
    bool compartida;
};

class X11Pantalla : public X11, public ::testing::WithParamInterface<Perfil> {};

TEST_P(X11Pantalla, ShowsTheHeadlessPictureAndRepaintsItWhenUncovered)
{
    // Must come before abre(), which sizes its window and chooses its conversion from the profile
    // current at that moment.
    ASSERT_EQ(plat_pantalla_configura(1024, 768, GetParam().bits), 0);
    plat_x11_pon_memoria_compartida(GetParam().compartida ? CIERTO : FALSO);
    abre();
    ASSERT_NE(crea_dialogo(), nullptr);
    bombea(200);
    // Makes sure that the pictures travelled the way this case is meant to test. A fallback to
    // plain images would otherwise pass the comparison unnoticed.
    EXPECT_EQ(plat_x11_usa_memoria_compartida() != 0, GetParam().compartida);
    EXPECT_EQ(diferencias(), 0);

    // another client covers part of it and goes away: the Expose events
    // bring the picture back
    XSetWindowAttributes a;
    // Keeps a window manager from placing or framing the cover, so it lands exactly where asked.
    // It spans 250 to 550 by 200 to 400, inside the dialog's 180 to 620 by 140 to 460, and so
    // hides several controls.
    a.override_redirect = True;
    a.background_pixel = 0xFF0000;
    Window tapa = XCreateWindow(otro_, DefaultRootWindow(otro_), 250, 200, 300, 200, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(otro_, tapa);
    XSync(otro_, False);
    // Lets the platform run while covered, so that what follows tests a true repaint and not a
    // cover that came and went between two waits.
    bombea(100);
    XDestroyWindow(otro_, tapa);
    XSync(otro_, False);
    bombea(200);
    EXPECT_EQ(diferencias(), 0);
    EXPECT_EQ(plat_x11_num_errores(), 0);
}

INSTANTIATE_TEST_SUITE_P(Perfiles, X11Pantalla,
                         ::testing::Values(Perfil{32, true}, Perfil{32, false}, Perfil{8, true}, Perfil{4, false},
                                           Perfil{1, true}),
                         [](const ::testing::TestParamInfo<Perfil> &i) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and wants them distinct. The first case becomes "32Shm" and the
                             // fourth "4Plain".
                             return std::to_string(i.param.bits) + (i.param.compartida ? "Shm" : "Plain");
                         });

// A server that cannot attach our shared memory: the attach fails and the
// picture goes out as plain images, with no error reported.
class X11SinMemoriaComun : public X11 {
protected:
    bool ipc_aparte() const override { return true; }
};

TEST_F(X11SinMemoriaComun, AFailedSharedMemoryAttachFallsBackToPlainImages)
{
    abre();
    ASSERT_NE(crea_dialogo(), nullptr);
    bombea(200);
    // Shared memory was not turned off here, so a false answer means that the platform gave it up
    // by itself after trying.
    EXPECT_FALSE(plat_x11_usa_memoria_compartida());
    EXPECT_EQ(diferencias(), 0);
    // The failed attach is itself a protocol error at the server. It is an expected one and must
    // not reach the count.
    EXPECT_EQ(plat_x11_num_errores(), 0);
}

TEST_F(X11, AProfileLargerThanTheServersScreenStillGetsItsWholeWindow)
{
    ASSERT_EQ(plat_pantalla_configura(1280, 1024, 32), 0);
    abre();
    Window raiz;
    int x, y;
    unsigned int w, h, borde, prof;
    // The size is asked of the server over the other connection, since the platform's own figures
    // would repeat the profile and prove nothing.
    ASSERT_TRUE(XGetGeometry(otro_, (Window)plat_x11_ventana(), &raiz, &x, &y, &w, &h, &borde, &prof));
    EXPECT_EQ(w, 1280u);
    EXPECT_EQ(h, 1024u);
}

// ---- Keys ----

struct Pulsacion {
    // One key in the two forms the comparison needs: the virtual key for the headless script and
    // the X symbol for XTest. Both must name the same physical key, or the runs differ for a
    // reason that is not the platform's.
    uint16_t vk;
    KeySym ks;
    int mods;   // PLAT_MOD_*
};

// Plays the same list twice, through the server and through the headless queue, and wants
// identical records. As lparam is part of them, repeat count, scan code, extended mark and
// previous state are compared too, not just which key it was.
TEST_F(X11, KeysArriveAsTheSameMessagesAsWhenScriptedHeadless)
{
    const Pulsacion teclas[] = {
        {'A', XK_a, 0},
        {'Q', XK_q, PLAT_MOD_MAYUS},
        {'1', XK_1, 0},
        {'0', XK_0, PLAT_MOD_MAYUS},
        {PLAT_VK_NUMPAD0 + 7, XK_KP_7, 0},
        {PLAT_VK_NUMPAD0 + 0, XK_KP_0, 0},
        {PLAT_VK_RETURN, XK_Return, 0},
        {PLAT_VK_ESCAPE, XK_Escape, 0},
        {PLAT_VK_TAB, XK_Tab, 0},
        {PLAT_VK_TAB, XK_Tab, PLAT_MOD_MAYUS},
        {PLAT_VK_LEFT, XK_Left, 0},
        {PLAT_VK_UP, XK_Up, 0},
        {PLAT_VK_RIGHT, XK_Right, 0},
        {PLAT_VK_DOWN, XK_Down, 0},
        {PLAT_VK_HOME, XK_Home, 0},
        {PLAT_VK_END, XK_End, 0},
        {PLAT_VK_PRIOR, XK_Prior, 0},
        {PLAT_VK_NEXT, XK_Next, 0},
        {PLAT_VK_INSERT, XK_Insert, 0},
        {PLAT_VK_DELETE, XK_Delete, 0},
        {PLAT_VK_F1 + 0, XK_F1, 0},
        {PLAT_VK_F1 + 1, XK_F2, 0},
        {PLAT_VK_F1 + 2, XK_F3, 0},
        {PLAT_VK_F1 + 3, XK_F4, 0},
        {PLAT_VK_F1 + 4, XK_F5, 0},
        {PLAT_VK_F1 + 5, XK_F6, 0},
        {PLAT_VK_F1 + 6, XK_F7, 0},
        {PLAT_VK_F1 + 7, XK_F8, 0},
        {PLAT_VK_F1 + 8, XK_F9, 0},
        {PLAT_VK_F1 + 9, XK_F10, 0},
        {'F', XK_f, PLAT_MOD_ALT},
        {'C', XK_c, PLAT_MOD_CONTROL},
    };
    // Both runs make their window through this one function, so a difference in the records cannot
    // come from the window.
    auto crea = [] {
        plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                          nullptr, 0, nullptr);
        plat_ventana_pon_foco(h);
        return h;
    };

    abre();
    ASSERT_NE(crea(), nullptr);
    bombea(50);
    g_vistos.clear();
    for (const Pulsacion &p : teclas) {
        // Modifiers go down as Shift, Control, Alt and come up in reverse. The order shows in the
        // records, so it has to be the one plat_entrada_tecla_con uses.
        if (p.mods & PLAT_MOD_MAYUS) tecla(XK_Shift_L, true);
        if (p.mods & PLAT_MOD_CONTROL) tecla(XK_Control_L, true);
        if (p.mods & PLAT_MOD_ALT) tecla(XK_Alt_L, true);
        tecla(p.ks, true);
        tecla(p.ks, false);
        if (p.mods & PLAT_MOD_ALT) tecla(XK_Alt_L, false);
        if (p.mods & PLAT_MOD_CONTROL) tecla(XK_Control_L, false);
        if (p.mods & PLAT_MOD_MAYUS) tecla(XK_Shift_L, false);
    }
    XSync(otro_, False);
    size_t esperados = 0;
    // A key and its modifiers give one down and one up each. Plain 'A' counts 2, 'Q' with Shift 2
    // * (1 + 1) = 4; the 32 entries with 5 modifiers among them make 74. The shifts count the
    // flags as the three lowest bits of mods.
    for (const Pulsacion &p : teclas) esperados += 2 * (1 + (p.mods & 1) + ((p.mods >> 1) & 1) + ((p.mods >> 2) & 1));
    // Counts downs as well as ups, in spite of the name, and the system variants too, because keys
    // pressed with Alt arrive as those. Characters are left out, since not every key types one.
    auto subidas = [] {
        size_t n = 0;
        for (const Visto &v : g_vistos) n += v.mensaje == PLAT_WM_KEYUP || v.mensaje == PLAT_WM_SYSKEYUP ||
                                             v.mensaje == PLAT_WM_KEYDOWN || v.mensaje == PLAT_WM_SYSKEYDOWN;
        return n;
    };
    bombea(5000, [&] { return subidas() >= esperados; });
    // Gives surplus messages time to arrive. Stopping exactly at the expected number would hide a
    // key reported twice.
    bombea(50);
    // A copy, because the second run clears and refills g_vistos.
    std::vector<Visto> por_x11 = g_vistos;

    // the same keys scripted on the headless window system
    plat_sistema_instala(nullptr);
    reinicia();
    ASSERT_NE(crea(), nullptr);
    g_vistos.clear();
    // The whole list is queued before anything is read; headless input is there at once, so the
    // loop below runs until the queue is empty and needs no waiting.
    for (const Pulsacion &p : teclas) plat_entrada_tecla_con(p.vk, p.mods);
    // Has to follow reinicia(), which puts the clock on real time.
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    plat_msg_t m;
    while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
        plat_mensaje_traduce(&m);
        plat_mensaje_despacha(&m);
    }
    EXPECT_EQ(por_x11, g_vistos) << "X11:\n" << describe(por_x11) << "headless:\n" << describe(g_vistos);
}

// The characters of WM_CHAR for the key down (vk 'Q' position) in turn.
std::vector<plat_wparam_t> caracteres()
{
    // Takes WM_CHAR alone. A character that came as an Alt command would be a WM_SYSCHAR and so be
    // missing from the result.
    std::vector<plat_wparam_t> r;
    for (const Visto &v : g_vistos)
        if (v.mensaje == PLAT_WM_CHAR) r.push_back(v.wparam);
    return r;
}

TEST_F(X11, TheLayoutsCharacterArrivesInTheAnsiCodePage)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, 0, nullptr);
    plat_ventana_pon_foco(h);
    // The key code is fixed before the first remapping. Afterwards the q symbol is no longer on
    // this key and a new search would not find it.
    KeyCode kc = XKeysymToKeycode(otro_, XK_q);
    struct Caso {
        KeySym en_la_tecla;
        plat_wparam_t caracter;   // what WM_CHAR carries
    } casos[] = {
        {XK_eacute, 0xE9},
        {XK_ntilde, 0xF1},
        {XK_EuroSign, 0x80},
        {XK_Cyrillic_a, 'q'},   // not in the code page: the window system's own rule
    };
    // In Windows-1252 é and ñ have their Unicode values, 0xE9 and 0xF1, but the euro sign, U+20AC,
    // is 0x80, so passing the Unicode value on would fail. The Cyrillic letter has no place there,
    // and the window system derives 'q' from the virtual key.
    for (const Caso &c : casos) {
        // Two symbols for the key, without and with Shift. With both the same, the state of Shift
        // has no influence.
        KeySym ks[2] = {c.en_la_tecla, c.en_la_tecla};
        XChangeKeyboardMapping(otro_, kc, 2, ks, 1);
        XSync(otro_, False);
        // The server announces the new mapping as an event. The platform must have handled it
        // before the key is pressed, or it would translate with the old layout.
        bombea(100);
        g_vistos.clear();
        XTestFakeKeyEvent(otro_, kc, True, 0);
        XTestFakeKeyEvent(otro_, kc, False, 0);
        XSync(otro_, False);
        bombea(2000, [] { return !g_vistos.empty() && g_vistos.back().mensaje == PLAT_WM_KEYUP; });
        EXPECT_EQ(caracteres(), std::vector<plat_wparam_t>{c.caracter}) << "keysym " << c.en_la_tecla;
        ASSERT_FALSE(g_vistos.empty());
        // The first message is the key-down, and its virtual key stays 'Q' whatever symbol the key
        // now carries; what changes is the character.
        EXPECT_EQ(g_vistos.front().wparam, (plat_wparam_t)'Q');
    }

    // a dead key types nothing by itself and composes with the next one
    KeySym muerta[2] = {XK_dead_acute, XK_dead_acute};
    XChangeKeyboardMapping(otro_, kc, 2, muerta, 1);
    XSync(otro_, False);
    bombea(100);
    g_vistos.clear();
    XTestFakeKeyEvent(otro_, kc, True, 0);
    XTestFakeKeyEvent(otro_, kc, False, 0);
    tecla(XK_e, true);
    tecla(XK_e, false);
    XSync(otro_, False);
    // Waits for the release of E and not for a first key-up, because the dead key is released
    // before it and gives a key-up of its own.
    bombea(2000, [] {
        int n = 0;
        for (const Visto &v : g_vistos) n += v.mensaje == PLAT_WM_KEYUP && v.wparam == 'E';
        return n > 0;
    });
    // A single character for two keys: the acute accent is held back and joins the e into é, 0xE9.
    // Were the accent typed by itself, there would be two entries.
    EXPECT_EQ(caracteres(), std::vector<plat_wparam_t>{0xE9}) << describe(g_vistos);
}

TEST_F(X11, AltGrTypesCharactersNotAltCommands)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, 0, nullptr);
    plat_ventana_pon_foco(h);
    // right Alt as the AltGr of European layouts, and a key whose third
    // level is '@'
    KeyCode altgr = XKeysymToKeycode(otro_, XK_Alt_R);
    // XKeysymToKeycode gives 0 when no key has the symbol, and the remapping below needs a real
    // key.
    ASSERT_NE(altgr, 0);
    KeySym nivel3[1] = {XK_ISO_Level3_Shift};
    XChangeKeyboardMapping(otro_, altgr, 1, nivel3, 1);
    XSync(otro_, False);
    bombea(100);
    g_vistos.clear();
    XTestFakeKeyEvent(otro_, altgr, True, 0);
    tecla(XK_2, true);
    tecla(XK_2, false);
    XTestFakeKeyEvent(otro_, altgr, False, 0);
    XSync(otro_, False);
    // Control is the last key expected to come up, after Alt, so its release marks the end of the
    // sequence.
    bombea(2000, [] {
        int n = 0;
        for (const Visto &v : g_vistos) n += v.mensaje == PLAT_WM_KEYUP && v.wparam == PLAT_VK_CONTROL;
        return n > 0;
    });
    std::vector<std::pair<uint32_t, plat_wparam_t>> visto;
    for (const Visto &v : g_vistos)
        if (v.mensaje != PLAT_WM_CHAR) visto.push_back({v.mensaje, v.wparam});
    // One physical key appears as two, Control down before Alt and up after it. With Control held,
    // the messages are the plain kind and not the system ones that Alt alone would cause, so '2'
    // does not reach the menus as a command.
    std::vector<std::pair<uint32_t, plat_wparam_t>> esperado = {
        {PLAT_WM_KEYDOWN, PLAT_VK_CONTROL}, {PLAT_WM_KEYDOWN, PLAT_VK_MENU}, {PLAT_WM_KEYDOWN, '2'},
        {PLAT_WM_KEYUP, '2'},               {PLAT_WM_KEYUP, PLAT_VK_MENU},    {PLAT_WM_KEYUP, PLAT_VK_CONTROL},
    };
    EXPECT_EQ(visto, esperado) << describe(g_vistos);
    for (const Visto &v : g_vistos) EXPECT_NE(v.mensaje, (uint32_t)PLAT_WM_SYSCHAR);
}

TEST_F(X11, GainingTheFocusTakesTheServersLockKeys)
{
    abre();
    // Bit 0 of a key's state is its toggle. This is the starting point: SetUp turned on Num Lock,
    // and Caps Lock is expected off.
    EXPECT_EQ(plat_tecla_estado(PLAT_VK_CAPITAL) & 1, 0);
    EXPECT_EQ(plat_tecla_estado(PLAT_VK_NUMLOCK) & 1, 1);
    // The focus leaves first and the locks change afterwards without a key event. The platform
    // therefore has no key message to learn from and must ask the server when the focus returns.
    XSetInputFocus(otro_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XkbLockModifiers(otro_, XkbUseCoreKbd, LockMask, LockMask);
    unsigned int num = XkbKeysymToModifiers(otro_, XK_Num_Lock);
    // `num` selects the modifier and 0 is its new value, so this turns Num Lock off and leaves the
    // Caps Lock set just above as it is.
    XkbLockModifiers(otro_, XkbUseCoreKbd, num, 0);
    XSync(otro_, False);
    bombea(50);
    XSetInputFocus(otro_, (Window)plat_x11_ventana(), RevertToParent, CurrentTime);
    XSync(otro_, False);
    bombea(1000, [] { return (plat_tecla_estado(PLAT_VK_CAPITAL) & 1) != 0; });
    EXPECT_EQ(plat_tecla_estado(PLAT_VK_CAPITAL) & 1, 1);
    EXPECT_EQ(plat_tecla_estado(PLAT_VK_NUMLOCK) & 1, 0);
    EXPECT_GE(plat_tecla_estado(PLAT_VK_CAPITAL), 0);   // toggled, not held down
}

TEST_F(X11, FocusLostAndGainedReachTheSeamAsTheProgramsActivation)
{
    abre();
    plat_evento_t ev;
    // Reads away for half a second the events of opening, among them the focus that abre() gave,
    // which would otherwise be taken for the one under test.
    uint64_t fin = ahora_ms() + 500;
    while (ahora_ms() < fin) {   // what opening brought
        while (plat_sistema()->lee_evento(0, &ev)) {
        }
        plat_sistema()->espera(20);
    }
    XSetInputFocus(otro_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(otro_, False);
    XSetInputFocus(otro_, (Window)plat_x11_ventana(), RevertToParent, CurrentTime);
    XSync(otro_, False);
    std::vector<int> visto;
    fin = ahora_ms() + 2000;
    while (visto.size() < 2 && ahora_ms() < fin) {
        // Reads from the seam directly, without the window system's message queue, which would
        // consume the activation events. `abajo` is true for focus gained, so losing and regaining
        // it gives 0, 1.
        while (plat_sistema()->lee_evento(0, &ev))
            if (ev.tipo == PLAT_EVT_ACTIVA) visto.push_back(ev.abajo ? 1 : 0);
        plat_sistema()->espera(20);
    }
    EXPECT_EQ(visto, (std::vector<int>{0, 1}));
}

TEST_F(X11, AnotherClientTakingTheFocusDeactivatesTheDialogUntilItComesBack)
{
    abre();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    // Noted before the focus goes, as plat_ventana_foco() is expected to be null while another
    // client has it.
    plat_hwnd_t edicion = plat_ventana_foco();
    bombea(200);
    ASSERT_EQ(plat_ventana_activa_actual(), d);
    XSetInputFocus(otro_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(otro_, False);
    EXPECT_TRUE(bombea(2000, [] { return plat_ventana_activa_actual() == nullptr; }));
    EXPECT_EQ(plat_ventana_foco(), nullptr);
    XSetInputFocus(otro_, (Window)plat_x11_ventana(), RevertToParent, CurrentTime);
    XSync(otro_, False);
    EXPECT_TRUE(bombea(2000, [&] { return plat_ventana_activa_actual() == d; }));
    EXPECT_EQ(plat_ventana_foco(), edicion);   // back in the control that had it
}

TEST_F(X11, AHeldKeyRepeatsAsKeyDownsWithThePreviousStateBit)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, 0, nullptr);
    plat_ventana_pon_foco(h);
    bombea(50);
    g_vistos.clear();
    tecla(XK_a, true);
    XSync(otro_, False);
    // Held long enough for the server's repeat delay to pass and several repeats to come.
    bombea(1500);
    tecla(XK_a, false);
    XSync(otro_, False);
    bombea(2000, [] { return !g_vistos.empty() && g_vistos.back().mensaje == PLAT_WM_KEYUP; });
    int abajo = 0, arriba = 0;
    for (const Visto &v : g_vistos) {
        if (v.mensaje == PLAT_WM_KEYDOWN) {
            // Bit 30 of lparam tells whether the key was already down: 0 on the first key-down and
            // 1 on the repeats.
            EXPECT_EQ((v.lparam >> 30) & 1, abajo > 0 ? 1 : 0) << "key-down " << abajo;
            abajo++;
        }
        if (v.mensaje == PLAT_WM_KEYUP) arriba++;
    }
    // With a single key-down there is nothing to judge, so the test is skipped instead of blaming
    // the platform for the server's settings.
    if (abajo == 1) GTEST_SKIP() << "the server does not repeat keys";
    EXPECT_GT(abajo, 1);
    // X reports a repeat as a release followed by a press. One key-up in total shows that those
    // false releases were dropped and the true one was kept.
    EXPECT_EQ(arriba, 1);
}

// ---- Pointer and the close box ----

TEST_F(X11, AClickOnOkEndsTheDialogWithOne)
{
    abre();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    int x, y;
    centro(plat_ventana_hija_por_id(d, PLAT_IDOK), &x, &y);
    // The click is sent before the modal loop starts, since the loop blocks the test. It waits on
    // the connection until the loop reads it.
    clic(x, y);
    XSync(otro_, False);
    plat_modal_t modal{};
    // g_modal and the time limit must be in place before the loop runs: proc_dialogo ends the loop
    // through the one, and the other ends it after 5 s if the click does not arrive.
    g_modal = &modal;
    g_temporizador_fin = 77;
    plat_temporizador_pon(d, 77, 5000);
    EXPECT_EQ(plat_bucle_modal(d, &modal, CIERTO), PLAT_MODAL_TERMINADO);
    EXPECT_EQ(modal.resultado, 1);
}

TEST_F(X11, TwoQuickClicksReachTheWindowAsADoubleClick)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "raton", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 100, 100, 200, 100,
                                      nullptr, 0, nullptr);
    ASSERT_NE(h, nullptr);
    struct Caso {
        unsigned long retraso;   // ms between the clicks
        int dobles;
    } casos[] = {{0, 1}, {PLAT_X11_DOBLE_MS + 200, 0}};
    // With no delay the second press comes as a double click: one plain press and one double. With
    // 500 + 200 = 700 ms it is past the limit and both are plain.
    for (const Caso &c : casos) {
        bombea(50);
        g_vistos.clear();
        clic(150, 140);
        clic(150, 140, c.retraso);
        XSync(otro_, False);
        // Releases are counted because both cases give exactly two, whichever way the second press
        // is reported.
        auto ups = [] {
            int n = 0;
            for (const Visto &v : g_vistos) n += v.mensaje == PLAT_WM_LBUTTONUP;
            return n;
        };
        bombea(3000, [&] { return ups() >= 2; });
        int dobles = 0, bajadas = 0;
        for (const Visto &v : g_vistos) {
            dobles += v.mensaje == PLAT_WM_LBUTTONDBLCLK;
            bajadas += v.mensaje == PLAT_WM_LBUTTONDOWN;
        }
        EXPECT_EQ(dobles, c.dobles) << "delay " << c.retraso;
        EXPECT_EQ(bajadas, 2 - c.dobles) << "delay " << c.retraso;
        bombea(PLAT_X11_DOBLE_MS + 100);   // the next case starts a fresh pair
    }
}

TEST_F(X11, TheCloseBoxCancelsTheDialog)
{
    abre();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    XEvent e;
    // The union holds more than the fields set below, and the unset ones would otherwise be sent
    // with stray values.
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = (Window)plat_x11_ventana();
    e.xclient.message_type = XInternAtom(otro_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(otro_, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    // The same message a window manager sends when its close button is pressed. With an empty
    // event mask X delivers it to the client that created the window, whatever events that client
    // selected.
    XSendEvent(otro_, e.xclient.window, False, NoEventMask, &e);
    XSync(otro_, False);
    plat_modal_t modal{};
    g_modal = &modal;
    g_temporizador_fin = 77;
    plat_temporizador_pon(d, 77, 5000);
    EXPECT_EQ(plat_bucle_modal(d, &modal, CIERTO), PLAT_MODAL_TERMINADO);
    EXPECT_EQ(modal.resultado, PLAT_IDCANCEL);
}

// The close box painted on the title bar, clicked as a person clicks it:
// on a dialog it cancels, as its cancel button would; on a message box it
// answers as the box's cancel does: an OK box ends with OK, a question
// (which has no cancel) stays until a button answers it.
TEST_F(X11, ThePaintedCloseBoxAnswersAsTheCancelWould)
{
    abre();
    plat_caja_reinicia();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    plat_rect_t r;
    // This close box is drawn by the window system inside the X window, so its place is asked of
    // it, and it is reached by an ordinary click and not by a window manager's message.
    ASSERT_TRUE(plat_ventana_rect_cierre(d, &r));
    clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2);
    XSync(otro_, False);
    plat_modal_t modal{};
    g_modal = &modal;
    g_temporizador_fin = 77;
    plat_temporizador_pon(d, 77, 5000);
    EXPECT_EQ(plat_bucle_modal(d, &modal, CIERTO), PLAT_MODAL_TERMINADO);
    EXPECT_EQ(modal.resultado, PLAT_IDCANCEL);
    // The loop has ended but the dialog lives on under the message boxes. With g_modal null, a
    // late timer 77 or a command to the dialog no longer touches the finished modal.
    g_modal = nullptr;

    // the box's own close box, clicked once the box shows (from a timer of
    // the dialog, which runs inside the box's loop)
    auto caja_abierta = [&]() -> plat_hwnd_t {
        // Walks the top-level windows and takes the first visible one other than the dialog, which
        // is the message box while it is open. Null means that it does not show yet.
        for (plat_hwnd_t h = plat_ventana_primera_hija(nullptr); h; h = plat_ventana_siguiente(h))
            if (h != d && plat_ventana_visible(h)) return h;
        return nullptr;
    };
    struct Caso {
        int botones;
        int respuesta;
    } casos[] = {{PLAT_MB_OK, PLAT_ID_OK}, {PLAT_MB_SINO, PLAT_ID_SI}};
    for (const Caso &c : casos) {
        // Captures by reference, which holds because the action runs inside plat_caja_mensaje,
        // before this turn of the loop ends.
        g_accion = [&] {
            plat_hwnd_t caja = caja_abierta();
            plat_rect_t rc;
            if (caja == nullptr || !plat_ventana_rect_cierre(caja, &rc)) return;
            clic((rc.izq + rc.der) / 2, (rc.arr + rc.abj) / 2);
            // a question ignores it: Enter answers with its first button
            if (c.botones == PLAT_MB_SINO) {
                // The 300 ms let the box deal with the click first. Enter then presses the first
                // button, so the expected answer is yes; had the click closed the box, the key
                // would have had nothing left to answer.
                tecla(XK_Return, true, 300);
                tecla(XK_Return, false);
            }
            XSync(otro_, False);
        };
        plat_temporizador_pon(d, TEMPORIZADOR_ACCION, 200);
        EXPECT_EQ(plat_caja_mensaje("Se ha terminado el calculo.", "VELK", c.botones, PLAT_MB_PREGUNTA), c.respuesta)
            << c.botones;
        EXPECT_EQ(g_accion, nullptr);   // the click came while the box showed
    }
}

TEST_F(X11, TheCursorInUseIsShownByItsKind)
{
    abre();
    struct Caso {
        int idc;   // 0: none
        int forma;
    } casos[] = {
        {PLAT_IDC_FLECHA, XC_left_ptr}, {PLAT_IDC_ESPERA, XC_watch}, {PLAT_IDC_CRUZ, XC_crosshair},
        {PLAT_IDC_TEXTO, XC_xterm},     {PLAT_IDC_NS, XC_sb_v_double_arrow}, {PLAT_IDC_EO, XC_sb_h_double_arrow},
        {PLAT_IDC_TODAS, XC_fleur},     {PLAT_IDC_PROHIBIDO, XC_X_cursor},   {PLAT_IDC_MANO, XC_hand2},
        {0, XC_left_ptr},
    };
    for (const Caso &c : casos) {
        plat_cursor_pon(c.idc ? plat_cursor_sistema(c.idc) : nullptr);
        // The shown cursor is brought in line during the wait; with 0 it does so without blocking.
        // Asking for the shape before this would give the former one.
        plat_sistema()->espera(0);
        EXPECT_EQ(plat_x11_forma_cursor(), c.forma) << "kind " << c.idc;
    }
    // Lowers the show count from 0 to -1, which hides the cursor, and the call with CIERTO brings
    // it back to 0. The calls must stay paired, as the count belongs to the process.
    plat_muestra_cursor(FALSO);
    plat_sistema()->espera(0);
    EXPECT_EQ(plat_x11_forma_cursor(), -1);
    plat_muestra_cursor(CIERTO);
    plat_sistema()->espera(0);
    EXPECT_EQ(plat_x11_forma_cursor(), XC_left_ptr);
    EXPECT_EQ(plat_x11_num_errores(), 0);
}

// ---- Message boxes ----

TEST_F(X11, AMessageBoxIsAWindowThePersonAnswers)
{
    struct Caso {
        int botones;
        std::vector<KeySym> teclas;
        int respuesta;
    } casos[] = {
        {PLAT_MB_OK, {XK_Return}, PLAT_ID_OK},
        {PLAT_MB_OK, {XK_Escape}, PLAT_ID_OK},
        {PLAT_MB_SINO, {XK_Return}, PLAT_ID_SI},
        {PLAT_MB_SINO, {XK_Tab, XK_Return}, PLAT_ID_NO},
        {PLAT_MB_SINO, {XK_Escape, XK_Tab, XK_Return}, PLAT_ID_NO},   // no cancel on a question
        {PLAT_MB_ANULAR_REINTENTAR_OMITIR, {XK_Tab, XK_Tab, XK_Return}, PLAT_ID_OMITIR},
    };
    abre();
    plat_caja_reinicia();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    int n = 0;
    // Keys are sent before the box opens, because the call does not return until it is answered.
    // Tab moves along the buttons and Enter presses the one with the focus: two Tabs on the
    // three-button box reach the third.
    for (const Caso &c : casos) {
        for (KeySym ks : c.teclas) {
            tecla(ks, true);
            tecla(ks, false);
        }
        XSync(otro_, False);
        EXPECT_EQ(plat_caja_mensaje("Se ha terminado el calculo.\nQuiere verlo?", "VELK", c.botones,
                                    PLAT_MB_PREGUNTA),
                  c.respuesta)
            << "box " << n;
        n++;
        // the box is gone and the dialog works again
        EXPECT_EQ(plat_ventana_activa_actual(), d);
        EXPECT_TRUE(plat_ventana_habilitada(d));
    }
    ASSERT_EQ(plat_caja_num_mostradas(), n);
    EXPECT_EQ(plat_caja_mostrada(n - 1)->respuesta, PLAT_ID_OMITIR);
    // a queued test answer still comes first
    plat_caja_encola_respuesta(PLAT_ID_NO);
    EXPECT_EQ(plat_caja_mensaje("?", "VELK", PLAT_MB_SINO, 0), PLAT_ID_NO);
}

// ---- The file dialogs ----

TEST_F(X11, TheFileDialogsAreWindowsThePersonAnswers)
{
    UnidadPrueba::escribe(unidad_.en("obras/a.txt"), "a");
    UnidadPrueba::escribe(unidad_.en("obras/b.dat"), "b");
    UnidadPrueba::escribe(unidad_.en("obras/sub/c.txt"), "c");
    struct Caso {
        const char *caso;
        int tipo;
        std::vector<KeySym> teclas;
        bool aceptado;
        const char *ruta;
        int cajas;   // message boxes that explained a refused answer
    } casos[] = {
        {"a name typed gets the default extension", PLAT_DLGCOMUN_ABRIR, {XK_a, XK_Return}, true, "C:\\obras\\a.txt", 0},
        {"a missing file is refused and asked again", PLAT_DLGCOMUN_ABRIR,
         {XK_z, XK_Return, XK_Return, XK_a, XK_Return}, true, "C:\\obras\\a.txt", 1},
        {"a folder typed opens it", PLAT_DLGCOMUN_ABRIR, {XK_s, XK_u, XK_b, XK_Return, XK_c, XK_Return}, true,
         "C:\\obras\\sub\\c.txt", 0},
        {"Escape cancels", PLAT_DLGCOMUN_ABRIR, {XK_Escape}, false, "", 0},
        {"a new name to save", PLAT_DLGCOMUN_GUARDAR, {XK_n, XK_Return}, true, "C:\\obras\\n.txt", 0},
        {"a folder", PLAT_DLGCOMUN_CARPETA, {XK_s, XK_u, XK_b, XK_Return}, true, "C:\\obras\\sub", 0},
        {"the folder shown", PLAT_DLGCOMUN_CARPETA, {XK_Return}, true, "C:\\obras", 0},
    };
    abre();
    plat_caja_reinicia();
    plat_dlgcomun_reinicia();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    for (const Caso &c : casos) {
        // The count runs on through the whole test, so each case compares with its value on entry.
        // In the second case, z is refused with one box, the next Enter closes that box, and then
        // a is accepted.
        int cajas = plat_caja_num_mostradas();
        for (KeySym ks : c.teclas) {
            tecla(ks, true);
            tecla(ks, false);
        }
        XSync(otro_, False);
        char fichero[260] = "";
        BOOL ok;
        if (c.tipo == PLAT_DLGCOMUN_CARPETA) {
            ok = plat_dlgcomun_carpeta(d, "Carpeta de la obra", "C:\\obras", fichero, sizeof fichero);
        } else {
            plat_dlgfich_t f{};
            f.propietario = d;
            // Pairs of description and pattern, each part ended by a zero character and the list
            // by an extra one. The embedded zeros mean that it cannot be handled as an ordinary
            // string.
            f.filtro = "Texto (*.txt)\0*.txt\0Todos (*.*)\0*.*\0\0";
            // Filters count from 1, so this is the text filter and not the one for all files.
            f.indice_filtro = 1;
            f.fichero = fichero;
            f.tam_fichero = sizeof fichero;
            f.directorio_inicial = "C:\\obras";
            f.extension = "txt";
            // The file must exist for opening but not for saving; with the flag in both, the new
            // name n would be refused.
            f.opciones = PLAT_OFN_PATHMUSTEXIST | (c.tipo == PLAT_DLGCOMUN_ABRIR ? (uint32_t)PLAT_OFN_FILEMUSTEXIST : 0u);
            ok = c.tipo == PLAT_DLGCOMUN_ABRIR ? plat_dlgcomun_abre(&f) : plat_dlgcomun_guarda(&f);
        }
        EXPECT_EQ(ok != FALSO, c.aceptado) << c.caso;
        if (c.aceptado) {
            EXPECT_STREQ(fichero, c.ruta) << c.caso;
        }
        EXPECT_EQ(plat_caja_num_mostradas() - cajas, c.cajas) << c.caso;
        // the dialog is gone and the program's window works again
        EXPECT_EQ(plat_ventana_activa_actual(), d) << c.caso;
        EXPECT_TRUE(plat_ventana_habilitada(d)) << c.caso;
    }
    // a queued test answer still comes first
    plat_dlgcomun_encola("C:\\obras\\b.dat", FALSO);
    char fichero[260] = "";
    plat_dlgfich_t f{};
    f.fichero = fichero;
    f.tam_fichero = sizeof fichero;
    EXPECT_TRUE(plat_dlgcomun_abre(&f));
    EXPECT_STREQ(fichero, "C:\\obras\\b.dat");
}

TEST_F(X11, ThePrintDialogIsAWindowThePersonAnswers)
{
    EntornoPrueba entorno("VELK_IMPRESORAS", (unidad_.raiz() / "impresoras.ini").string().c_str());
    // The device line under [windows] names the default printer, and [devices] lists those to
    // choose from. That is why the first case finds Laser and one press of Down reaches Matricial.
    UnidadPrueba::escribe(unidad_.raiz() / "impresoras.ini",
                          "[windows]\ndevice=Laser,VIRTUAL,LPT1:\n[devices]\nLaser=VIRTUAL,LPT1:\n"
                          "Matricial=VIRTUAL,LPT2:\n");
    struct Caso {
        const char *caso;
        std::vector<KeySym> teclas;
        bool aceptado;
        const char *impresora;
        int orientacion, copias;
    } casos[] = {
        {"the default as it stands", {XK_Return}, true, "Laser", 1, 1},
        {"another printer, landscape, three copies", {XK_Down, XK_Tab, XK_Down, XK_Tab, XK_3, XK_Return}, true,
         "Matricial", 2, 3},
        {"Escape cancels", {XK_Down, XK_Escape}, false, "Matricial", 2, 3},
    };
    abre();
    plat_imp_reinicia_dialogo();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    // Null asks the first call for the defaults. The pointers are kept between cases, so each
    // dialog starts from the previous answer, and the cancelled third one must leave Matricial,
    // orientation 2 and three copies untouched.
    plat_imp_modo_t *modo = nullptr;
    plat_imp_nombres_t *nombres = nullptr;
    for (const Caso &c : casos) {
        for (KeySym ks : c.teclas) {
            tecla(ks, true);
            tecla(ks, false);
        }
        XSync(otro_, False);
        EXPECT_EQ(plat_imp_dialogo_configura(d, &modo, &nombres) != FALSO, c.aceptado) << c.caso;
        ASSERT_NE(modo, nullptr) << c.caso;
        EXPECT_STREQ(nombres->dispositivo, c.impresora) << c.caso;
        EXPECT_EQ(modo->orientacion, c.orientacion) << c.caso;
        EXPECT_EQ(modo->copias, c.copias) << c.caso;
        EXPECT_EQ(plat_ventana_activa_actual(), d) << c.caso;
        EXPECT_TRUE(plat_ventana_habilitada(d)) << c.caso;
    }
    // The test owns what the dialog handed back and releases it once, after the last case.
    plat_imp_libera_modo(modo);
    plat_imp_libera_nombres(nombres);
}

// ---- The notification area ----

TEST_F(X11, ATrayIconDocksInTheTrayAndItsClicksComeBack)
{
    // the test plays the desktop's tray manager
    Window gestor = XCreateSimpleWindow(otro_, DefaultRootWindow(otro_), 0, 0, 1, 1, 0, 0, 0);
    // Owning this selection is how a tray announces itself on screen 0. It is done before the
    // platform opens, so that the first icon already finds a manager.
    XSetSelectionOwner(otro_, XInternAtom(otro_, "_NET_SYSTEM_TRAY_S0", False), gestor, CurrentTime);
    XSync(otro_, False);
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "bandeja", PLAT_WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(h, nullptr);
    plat_bandeja_t icono{};
    icono.hwnd = h;
    icono.id = 7;
    icono.campos = PLAT_NIF_MESSAGE | PLAT_NIF_ICON | PLAT_NIF_TIP;
    // Lies in the range from PLAT_WM_USUARIO up that proc_registro records, so the icon's actions
    // land in g_vistos.
    icono.mensaje = PLAT_WM_USUARIO + 5;
    icono.icono = plat_icono_sistema(PLAT_IDI_ERROR);
    snprintf(icono.tip, sizeof icono.tip, "Calculando");
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_ADD, &icono));
    Window w = (Window)plat_x11_ventana_bandeja((uintptr_t)h, 7);
    ASSERT_NE(w, 0u);

    // the dock request names the icon's window
    Window pedida = 0;
    Atom orden = XInternAtom(otro_, "_NET_SYSTEM_TRAY_OPCODE", False);
    // Polls for up to 200 times 10 ms, letting the platform run in between. In the tray protocol,
    // data.l[1] is the opcode, 0 for a dock request, and data.l[2] is the window to dock.
    for (int i = 0; i < 200 && pedida == 0; i++) {
        while (XPending(otro_)) {
            XEvent e;
            XNextEvent(otro_, &e);
            if (e.type == ClientMessage && e.xclient.message_type == orden && e.xclient.data.l[1] == 0)
                pedida = (Window)e.xclient.data.l[2];
        }
        if (pedida == 0) plat_sistema()->espera(10);
    }
    EXPECT_EQ(pedida, w);

    // docked (here: shown at a corner), it is drawn and takes clicks
    XMoveWindow(otro_, w, 900, 10);
    XMapRaised(otro_, w);
    XSync(otro_, False);
    bombea(200);
    XImage *img = XGetImage(otro_, w, 0, 0, 24, 24, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    int32_t iw, ih;
    ASSERT_TRUE(plat_icono_tamanyo(icono.icono, &iw, &ih));
    // The icon is scaled to 24 x 24, so centre is compared with centre: for a 32 x 32 icon, pixel
    // 16 falls on 16 * 24 / 32 = 12.
    plat_color_t centro_icono = plat_icono_color(icono.icono, iw / 2, ih / 2);
    ASSERT_NE(centro_icono, PLAT_COLOR_INVALIDO);
    unsigned long p = XGetPixel(img, 12, 12);
    XDestroyImage(img);
    // The mask drops what a pixel may hold above its 24 colour bits.
    EXPECT_EQ(p & 0xFFFFFF, (unsigned long)centro_icono);

    g_vistos.clear();
    // With its corner at 900, 10 and a side of 24, the icon covers 900 to 923 by 10 to 33, so 905,
    // 15 is inside.
    clic(905, 15);
    clic(905, 15);
    XSync(otro_, False);
    std::vector<plat_lparam_t> acciones;
    // Rebuilds the list on each check. wparam carries the icon's id and lparam the mouse message;
    // moves are left out because each click starts with one and their number is not fixed.
    bombea(3000, [&] {
        acciones.clear();
        for (const Visto &v : g_vistos)
            if (v.mensaje == PLAT_WM_USUARIO + 5 && v.wparam == 7 && v.lparam != PLAT_WM_MOUSEMOVE)
                acciones.push_back(v.lparam);
        return acciones.size() >= 4;
    });
    EXPECT_EQ(acciones, (std::vector<plat_lparam_t>{PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONUP, PLAT_WM_LBUTTONDBLCLK,
                                                    PLAT_WM_LBUTTONUP}));

    // taken away, its window goes
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_DELETE, &icono));
    EXPECT_EQ(plat_x11_ventana_bandeja((uintptr_t)h, 7), 0u);
    EXPECT_FALSE(existe(w));
    EXPECT_EQ(plat_x11_num_errores(), 0);
}

TEST_F(X11, WithoutATrayIconsAreOnlyRecordedAndTheyGoWithTheirWindow)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "bandeja", PLAT_WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    plat_bandeja_t icono{};
    icono.hwnd = h;
    icono.id = 1;
    icono.campos = PLAT_NIF_ICON;
    icono.icono = plat_icono_sistema(PLAT_IDI_INFORMACION);
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_ADD, &icono));
    EXPECT_EQ(plat_x11_ventana_bandeja((uintptr_t)h, 1), 0u);   // no tray manager: nothing docked
    EXPECT_EQ(plat_bandeja_num(), 1);

    // a manager comes; a new icon docks, and goes when its window dies
    Window gestor = XCreateSimpleWindow(otro_, DefaultRootWindow(otro_), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(otro_, XInternAtom(otro_, "_NET_SYSTEM_TRAY_S0", False), gestor, CurrentTime);
    XSync(otro_, False);
    // A new id makes this a second icon; the structure keeps its other fields from the first
    // order.
    icono.id = 2;
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_ADD, &icono));
    Window w = (Window)plat_x11_ventana_bandeja((uintptr_t)h, 2);
    ASSERT_NE(w, 0u);
    EXPECT_TRUE(existe(w));
    plat_ventana_destruye(h);
    // The destroyed window's icons are taken off during the wait, so one turn with no blocking is
    // needed before looking.
    plat_sistema()->espera(0);
    EXPECT_EQ(plat_x11_ventana_bandeja((uintptr_t)h, 2), 0u);
    EXPECT_FALSE(existe(w));
}

// ---- The wait ----

TEST_F(X11, ADialogWaitingForInputUsesAlmostNoProcessor)
{
    abre();
    plat_hwnd_t d = crea_dialogo();
    ASSERT_NE(d, nullptr);
    bombea(100);
    plat_modal_t modal{};
    g_modal = &modal;
    g_temporizador_fin = 78;
    plat_temporizador_pon(d, 78, 2000);
    // Processor time is measured for the whole process, user and system together, around nothing
    // but the modal loop.
    struct rusage antes, despues;
    getrusage(RUSAGE_SELF, &antes);
    uint64_t t0 = ahora_ms();
    EXPECT_EQ(plat_bucle_modal(d, &modal, CIERTO), PLAT_MODAL_TERMINADO);
    uint64_t t1 = ahora_ms();
    getrusage(RUSAGE_SELF, &despues);
    auto us = [](const struct rusage &r) {
        return (long)r.ru_utime.tv_sec * 1000000L + r.ru_utime.tv_usec + (long)r.ru_stime.tv_sec * 1000000L +
               r.ru_stime.tv_usec;
    };
    // The result -1 shows that the timer ended the loop, so it did wait the whole time without
    // input.
    EXPECT_EQ(modal.resultado, -1);
    EXPECT_GE(t1 - t0, 1900u);
    // 40000 microseconds in some 2 s is 2 % of one processor: room for timers and a few repaints,
    // but far below what a polling loop uses.
    EXPECT_LT(us(despues) - us(antes), 40000L) << "processor time in microseconds over " << (t1 - t0) << " ms";
}

TEST_F(X11, AKeyIsNotHeldBackBehindTheNextTimer)
{
    abre();
    plat_hwnd_t h = plat_ventana_crea(0, "RegistroX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, 0, nullptr);
    plat_ventana_pon_foco(h);
    // With this timer set, the next deadline lies 3 s ahead. A wait that slept until then without
    // watching the connection would deliver the key far too late for the limit of 1 s below.
    plat_temporizador_pon(h, 5, 3000);
    bombea(50);
    g_vistos.clear();
    tecla(XK_a, true);
    tecla(XK_a, false);
    XSync(otro_, False);
    uint64_t t0 = ahora_ms();
    plat_msg_t m;
    while (plat_mensaje_lee(&m, nullptr, 0, 0) > 0 && m.mensaje != PLAT_WM_KEYDOWN) plat_mensaje_despacha(&m);
    EXPECT_EQ(m.mensaje, (uint32_t)PLAT_WM_KEYDOWN);
    EXPECT_LT(ahora_ms() - t0, 1000u);
}

// ---- Failures ----

TEST_F(X11, ProtocolErrorsAreCountedAndReportedOnce)
{
    abre();
    testing::internal::CaptureStderr();
    // The ids belong to no window, so the server answers each request with an error. Xlib has one
    // error handler per process, which is why errors on this connection reach the platform's
    // count.
    XMapWindow(otro_, 0x7FFFFF);
    XMapWindow(otro_, 0x7FFFFE);
    // Errors come back later than the request. The round trip makes sure that both were handled
    // before the capture ends.
    XSync(otro_, False);
    std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(plat_x11_num_errores(), 2);
    size_t primera = salida.find("error del protocolo X");
    ASSERT_NE(primera, std::string::npos) << salida;
    EXPECT_EQ(salida.find("error del protocolo X", primera + 1), std::string::npos) << salida;
}

TEST(X11Fallos, ADisplayThatCannotBeOpenedIsAClearError)
{
    // Display 9999 is taken not to exist. The message must name it, so that the person sees which
    // setting is wrong.
    char error[256] = "";
    EXPECT_FALSE(plat_x11_abre(":9999", error, sizeof error));
    EXPECT_NE(std::string(error).find(":9999"), std::string::npos) << error;
    // A failed opening leaves no table behind that could be installed by mistake.
    EXPECT_EQ(plat_x11_sistema(), nullptr);
}

TEST(X11Fallos, TheSettingChoosesTheWindowSystemAndNeverFallsBackSilently)
{
    {
        EntornoPrueba e("VELK_VENTANAS", nullptr);
        EXPECT_STREQ(plat_ventanas_inicia(), "headless");
        EXPECT_STREQ(plat_sistema()->nombre, "headless");
        e.pon("VELK_VENTANAS", "headless");
        EXPECT_STREQ(plat_ventanas_inicia(), "headless");
    }
    EntornoPrueba e("VELK_VENTANAS", "x11");
    e.pon("DISPLAY", ":9999");
    // The call ends the process, so GoogleTest runs it in a child and compares the exit code and
    // the text on standard error. The parent's environment at this point is what the child sees.
    EXPECT_EXIT(plat_ventanas_inicia(), ::testing::ExitedWithCode(PLAT_SALIDA_SIN_PANTALLA), ":9999");
    e.pon("DISPLAY", nullptr);
    EXPECT_EXIT(plat_ventanas_inicia(), ::testing::ExitedWithCode(PLAT_SALIDA_SIN_PANTALLA), "DISPLAY");
    // An unknown value ends the program just as an unusable display does, instead of being taken
    // as headless.
    e.pon("VELK_VENTANAS", "ventanas");
    EXPECT_EXIT(plat_ventanas_inicia(), ::testing::ExitedWithCode(PLAT_SALIDA_SIN_PANTALLA), "ventanas");
}

TEST(X11Fallos, LosingTheServerEndsTheProgramWithAMessage)
{
    // Checked first for a clear message; without the server the child would just exit with 100.
    ASSERT_FALSE(busca_xvfb().empty()) << "Xvfb is not installed";
    // Server and connection live wholly in the child process. Its own exit codes tell where it
    // stopped: 100 no server, 101 no connection, 102 the loss went unnoticed for 50 waits of 100
    // ms. The expected code has to come from inside espera.
    EXPECT_EXIT(
        {
            ServidorX servidor;
            if (!servidor.arranca()) exit(100);
            char error[256];
            if (!plat_x11_abre(servidor.pantalla().c_str(), error, sizeof error)) exit(101);
            plat_sistema_instala(plat_x11_sistema());
            servidor.para();
            for (int i = 0; i < 50; i++) plat_sistema()->espera(100);
            exit(102);
        },
        ::testing::ExitedWithCode(PLAT_X11_SALIDA_CONEXION), "conexion");
}

}  // namespace
