// Tests of the dialog engine on the X11 window system, each on a private
// Xvfb: the keyboard buffer filled from keys injected through XTest against
// the same keys scripted headless, the demonstration program velkdlg
// worked from the keyboard, and accented texts of a box and of a floor
// program dialog as the server shows them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "recurgen.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "zonas.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_ventana.h"
#include "plat_x11.h"
#include "prueba_unidad.h"
#include "prueba_textos_dialogo.h"
#include "prueba_tinta.h"
#include "servidor_x_prueba.h"

namespace {

uint64_t ahora_ms()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000u + (uint64_t)t.tv_nsec / 1000000u;
}

plat_lresult_t proc_teclas(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

class VentanasX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!servidor_.arranca()) FAIL() << "no virtual X server: " << servidor_.error();
        otro_ = XOpenDisplay(servidor_.pantalla().c_str());
        ASSERT_NE(otro_, nullptr);
        // Num Lock on, as the window system starts
        unsigned int num = XkbKeysymToModifiers(otro_, XK_Num_Lock);
        XkbLockModifiers(otro_, XkbUseCoreKbd, num, num);
        XSync(otro_, False);
    }

    void TearDown() override
    {
        plat_ventana_reinicia();
        plat_sistema_instala(nullptr);
        plat_x11_cierra();
        bk_ReiniciaModulo();
        bucle_ReiniciaModulo();
        if (otro_) XCloseDisplay(otro_);
    }

    void tecla(KeySym ks, bool abajo) { XTestFakeKeyEvent(otro_, XKeysymToKeycode(otro_, ks), abajo, 0); }

    UnidadPrueba unidad_;
    ServidorX servidor_;
    Display *otro_ = nullptr;
};

struct Pulsacion {
    uint16_t vk;
    KeySym ks;
    int mods;   // PLAT_MOD_*
};

struct Entrada {
    int bios;   // what a read with a record answers: (scan << 8) | code
    int caracter, scan, estado;
    bool operator==(const Entrada &o) const
    {
        return bios == o.bios && caracter == o.caracter && scan == o.scan && estado == o.estado;
    }
};

std::string describe(const std::vector<Entrada> &v)
{
    std::string r;
    char t[80];
    for (const Entrada &e : v) {
        snprintf(t, sizeof t, "  %04x car=%02x scan=%02x estado=%02x\n", e.bios, e.caracter, e.scan, e.estado);
        r += t;
    }
    return r;
}

// A fresh window system and keyboard buffer, and a focused main window of
// the engine.
plat_hwnd_t ventana_de_teclas()
{
    plat_ventana_reinicia();
    bk_ReiniciaModulo();
    bucle_ReiniciaModulo();
    plat_clase_t c{};
    c.nombre = "TeclasX";
    c.proc = proc_teclas;
    if (!plat_clase_registra(&c)) return nullptr;
    plat_hwnd_t h = plat_ventana_crea(0, "TeclasX", "teclas", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, 0, nullptr);
    bucle_SetVentanaPrincipal(h);
    plat_ventana_pon_foco(h);
    return h;
}

// Takes messages through the message filter as a dialog loop does, until
// `listo` holds or `ms` of real time have gone; counts the key-ups seen.
size_t filtra(int ms, const std::function<bool(size_t)> &listo)
{
    size_t subidas = 0;
    uint64_t fin = ahora_ms() + (uint64_t)ms;
    for (;;) {
        plat_msg_t m;
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
            if (m.mensaje == PLAT_WM_KEYUP || m.mensaje == PLAT_WM_SYSKEYUP) subidas++;
            bk_FiltraMensaje(m.hwnd, m.mensaje, m.wparam, m.lparam, 1);
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
        }
        if (listo(subidas)) return subidas;
        uint64_t t = ahora_ms();
        if (t >= fin) return subidas;
        plat_sistema()->espera(fin - t < 20 ? fin - t : 20);
    }
}

std::vector<Entrada> vacia_buffer()
{
    std::vector<Entrada> r;
    bk_registro_t reg;
    while (!bk_BufferVacio()) {
        int b = bk_LeeTecla(&reg);
        r.push_back(Entrada{b, reg.caracter, reg.scan, reg.estado});
    }
    return r;
}

TEST_F(VentanasX11, TheKeyboardBufferHoldsWhatTheSameKeysScriptedHeadlessGive)
{
    const Pulsacion teclas[] = {
        {'A', XK_a, 0},
        {'Z', XK_z, 0},
        {'Q', XK_q, PLAT_MOD_MAYUS},
        {'M', XK_m, PLAT_MOD_MAYUS},
        {'1', XK_1, 0},
        {'5', XK_5, 0},
        {'9', XK_9, 0},
        {'0', XK_0, 0},
        {'7', XK_7, PLAT_MOD_MAYUS},
        {PLAT_VK_NUMPAD0 + 0, XK_KP_0, 0},
        {PLAT_VK_NUMPAD0 + 3, XK_KP_3, 0},
        {PLAT_VK_NUMPAD0 + 8, XK_KP_8, 0},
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
        {'G', XK_g, PLAT_MOD_ALT | PLAT_MOD_MAYUS},
        {PLAT_VK_HOME, XK_Home, PLAT_MOD_CONTROL},
    };
    size_t esperadas = 0;   // key-ups: the key's and each modifier's
    for (const Pulsacion &p : teclas)
        esperadas += 1 + (p.mods & 1) + ((p.mods >> 1) & 1) + ((p.mods >> 2) & 1);

    char error[256] = "";
    ASSERT_TRUE(plat_x11_abre(servidor_.pantalla().c_str(), error, sizeof error)) << error;
    plat_sistema_instala(plat_x11_sistema());
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    ASSERT_NE(ventana_de_teclas(), nullptr);
    Window w = (Window)plat_x11_ventana();
    for (int i = 0; i < 200; i++) {
        XWindowAttributes a;
        if (XGetWindowAttributes(otro_, w, &a) && a.map_state == IsViewable) break;
        plat_sistema()->espera(10);
    }
    XSetInputFocus(otro_, w, RevertToParent, CurrentTime);
    XSync(otro_, False);
    filtra(100, [](size_t) { return false; });
    bk_ReiniciaModulo();
    for (const Pulsacion &p : teclas) {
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
    EXPECT_EQ(filtra(5000, [&](size_t n) { return n >= esperadas; }), esperadas);
    filtra(50, [](size_t) { return false; });
    std::vector<Entrada> por_x11 = vacia_buffer();

    // the same keys scripted on the headless window system
    plat_sistema_instala(nullptr);
    ASSERT_NE(ventana_de_teclas(), nullptr);
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    for (const Pulsacion &p : teclas) plat_entrada_tecla_con(p.vk, p.mods);
    while (plat_entrada_pendientes() > 0 || plat_mensaje_num_cola() > 0)
        if (filtra(0, [](size_t) { return true; }) == 0 && plat_mensaje_num_cola() == 0 &&
            plat_entrada_pendientes() == 0)
            break;
    std::vector<Entrada> sin_pantalla = vacia_buffer();

    EXPECT_GE(sin_pantalla.size(), 30u) << describe(sin_pantalla);
    EXPECT_EQ(por_x11, sin_pantalla) << "X11:\n" << describe(por_x11) << "headless:\n" << describe(sin_pantalla);
}

// ---- The demonstration program ----

// Runs velkdlg on the server with `guion` typing once its dialog is up;
// returns what it printed and its exit code.
struct Salida {
    std::string texto;
    int codigo = -1;
};

Salida ejecuta_velkdlg(const std::string &pantalla, Display *otro, const std::function<void()> &guion)
{
    Salida s;
    int tubo[2];
    if (pipe(tubo) != 0) return s;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(tubo[1], 1);
        close(tubo[0]);
        close(tubo[1]);
        setenv("DISPLAY", pantalla.c_str(), 1);
        setenv("VELK_VENTANAS", "x11", 1);
        execl(VELKDLG_PROGRAMA, "velkdlg", "DEMO", "1", (char *)nullptr);
        _exit(127);
    }
    close(tubo[1]);
    // the program's screen window, once mapped
    Window suya = 0;
    for (int i = 0; i < 500 && suya == 0; i++) {
        Window raiz, padre, *hijas = nullptr;
        unsigned int n = 0;
        if (XQueryTree(otro, DefaultRootWindow(otro), &raiz, &padre, &hijas, &n))
            for (unsigned int k = 0; k < n; k++) {
                XWindowAttributes a;
                if (XGetWindowAttributes(otro, hijas[k], &a) && a.map_state == IsViewable && a.width >= 640)
                    suya = hijas[k];
            }
        if (hijas) XFree(hijas);
        if (suya == 0) usleep(20000);
    }
    if (suya != 0) {
        usleep(500000);   // the dialog's run starts
        XSetInputFocus(otro, suya, RevertToParent, CurrentTime);
        XSync(otro, False);
        guion();
        XSync(otro, False);
    }
    struct pollfd p = {tubo[0], POLLIN, 0};
    uint64_t fin = ahora_ms() + 20000;
    while (ahora_ms() < fin) {
        if (poll(&p, 1, 100) <= 0) continue;
        char b[256];
        ssize_t n = read(tubo[0], b, sizeof b);
        if (n <= 0) break;
        s.texto.append(b, (size_t)n);
    }
    close(tubo[0]);
    if (ahora_ms() >= fin) kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
}

TEST_F(VentanasX11, TheDemonstrationDialogIsWorkedFromTheKeyboard)
{
    auto pulsa = [&](KeySym ks, KeySym mod = 0) {
        if (mod) tecla(mod, true);
        tecla(ks, true);
        tecla(ks, false);
        if (mod) tecla(mod, false);
    };
    struct Caso {
        const char *caso;
        std::function<void()> guion;
        const char *salida;
    } casos[] = {
        {"Escape cancels", [&] { pulsa(XK_Escape); }, "resultado: 0\n"},
        {"typed name and Alt+A accepts", [&] {
             pulsa(XK_s, XK_Shift_L);
             pulsa(XK_u);
             pulsa(XK_r);
             pulsa(XK_Tab);   // leaves the field: the text is committed
             pulsa(XK_a, XK_Alt_L);
         },
         "resultado: 1\ntexto 1: Sur\n"},
    };
    for (const Caso &c : casos) {
        Salida s = ejecuta_velkdlg(servidor_.pantalla(), otro_, c.guion);
        EXPECT_EQ(s.codigo, 0) << c.caso;
        EXPECT_EQ(s.texto.rfind(c.salida, 0), 0u) << c.caso << ":\n" << s.texto;
    }
}

// The exit question of the environment with an accented text, on the X
// screen: the ink of its text where the server shows it is the same text
// drawn by the platform from the window code page.
static Tinta s_tinta_x;
static const plat_fuente_t *s_fuente_x = nullptr;
static int s_eventos_x = 0;
static int16_t mira_x(qdlog d, qevt)
{
    if (++s_eventos_x != 3) return 1;
    qitem it = dlg_GetItem(d, 1);
    infoDlog_t *info = di_InfoTexto(it);
    int32_t w = plat_pantalla_ancho(), h = plat_pantalla_alto();
    std::vector<uint32_t> x(static_cast<size_t>(w) * static_cast<size_t>(h));
    plat_x11_presenta_ahora();
    if (info != nullptr && plat_x11_lee_ventana(x.data(), w, h)) {
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(d->hdlg, &o);
        auto pixel = [&](int32_t px, int32_t py) { return x[static_cast<size_t>(o.y + py) * static_cast<size_t>(w) + static_cast<size_t>(o.x + px)]; };
        const rect16_t &r = it->ritem;
        s_tinta_x = tinta_de(pixel, r.left + info->cx_icon, r.top, r.right, r.bottom, pixel(r.right - 1, r.top));
    }
    tguardar();
    dlg_SeleccionaFuente(d);
    s_fuente_x = fnt_FuenteActual();
    treponer();
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

// The dialog engine on a 1024 x 768 X screen: a main window of the whole
// screen, its screen fonts and the environment's resources, as the
// environment lays them out.
static void abre_pantalla_dialogos(const std::string &pantalla)
{
    ASSERT_EQ(plat_pantalla_configura(1024, 768, 32), 0);
    char error[256] = "";
    ASSERT_TRUE(plat_x11_abre(pantalla.c_str(), error, sizeof error)) << error;
    plat_sistema_instala(plat_x11_sistema());
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    plat_ventana_reinicia();
    plat_clase_t c{};
    c.nombre = "AcentosX";
    c.proc = proc_teclas;
    ASSERT_TRUE(plat_clase_registra(&c));
    plat_hwnd_t p = plat_ventana_crea(0, "AcentosX", "acentos", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 1024, 768,
                                      nullptr, 0, nullptr);
    ASSERT_NE(p, nullptr);
    Internacional.idioma = 1;
    bucle_SetVentanaPrincipal(p);
    d_DefineTamanyo(1024, 768);
    d_DefineZonas(1, nullptr);
    dlg_InicDialogos();
    pal_CreaCache();
    fnt_CreaFuentesVentana(p);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
}

static void cierra_pantalla_dialogos()
{
    di_PonObservador(nullptr, nullptr);
    res_ReiniciaModulo();
    msg_selecciona_catalogo(nullptr, -1);
    dlg_ReiniciaModulo();
    dlgevt_ReiniciaModulo();
    dx_Reinicia();
    pal_ReiniciaModulo();
    fnt_ReiniciaModulo();
}

TEST_F(VentanasX11, AnAccentedBoxTextShowsAsFromItsWindowCodePage)
{
    abre_pantalla_dialogos(servidor_.pantalla());
    if (HasFatalFailure()) return;
    di_PonObservador(mira_x, nullptr);
    for (const char *t : {"¿Desea terminar la sesión de trabajo?", "Año ÑANDÚ á é í ó ú pingüino 1º 2ª"}) {
        SCOPED_TRACE(t);
        s_tinta_x = Tinta();
        s_fuente_x = nullptr;
        s_eventos_x = 0;
        const char *b[2] = {di_TextoAceptar(1), di_TextoCancelar(1)};
        const char *o[1] = {"Marca"};
        int e[1] = {0};
        std::string oem = texto_oem(t), titulo = texto_oem("Salir del programa");
        di_DlogGeneral(titulo.c_str(), 0, "%s", 2, b, 1, _CajaChequeo, o, e, CIERTO, oem.c_str());
        ASSERT_NE(s_fuente_x, nullptr);
        Tinta esperada = tinta_texto(s_fuente_x, texto_ansi(t));
        ASSERT_GT(esperada.ancho, 0);
        EXPECT_TRUE(s_tinta_x == esperada) << "visto:\n" << dibuja_tinta(s_tinta_x) << "esperado:\n"
                                           << dibuja_tinta(esperada);
    }
    cierra_pantalla_dialogos();
}

// The one-way panel's data dialog of the floor program, read from its
// resource set as the program reads it, on the X screen: every static text
// where the server shows it is its font's drawing of the text, whole inside
// its window, every button's label fits its frame, and "Paño:" and "Capa de compresión:" show the glyphs of ñ and
// ó, not of n and o.
static std::vector<TextoVisto> s_estaticos_x;
static std::vector<EtiquetaVista> s_etiquetas_x;
static int16_t mira_estaticos_x(qdlog d, qevt)
{
    if (++s_eventos_x != 3) return 1;
    s_etiquetas_x = etiquetas_dialogo(d);
    int32_t w = plat_pantalla_ancho(), h = plat_pantalla_alto();
    std::vector<uint32_t> x(static_cast<size_t>(w) * static_cast<size_t>(h));
    plat_x11_presenta_ahora();
    if (plat_x11_lee_ventana(x.data(), w, h))
        s_estaticos_x = textos_estaticos(d, [&](plat_hwnd_t v, int32_t px, int32_t py) {
            plat_punto_t o = {px, py};
            plat_ventana_cliente_a_pantalla(v, &o);
            if (o.x < 0 || o.y < 0 || o.x >= w || o.y >= h) return 0u;
            return x[static_cast<size_t>(o.y) * static_cast<size_t>(w) + static_cast<size_t>(o.x)];
        });
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

TEST_F(VentanasX11, AFloorProgramDialogShowsItsTextsWithTheirMarksAndWhole)
{
    abre_pantalla_dialogos(servidor_.pantalla());
    if (HasFatalFailure()) return;
    s_estaticos_x.clear();
    s_etiquetas_x.clear();
    s_eventos_x = 0;
    comprueba_dialogo_datos_unidir(mira_estaticos_x, s_estaticos_x, s_etiquetas_x);
    cierra_pantalla_dialogos();
}

}   // namespace
