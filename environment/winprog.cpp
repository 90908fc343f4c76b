// winprog.cpp - program entry, the main window, its placement and the main loop.
#define MODULO_FUENTE "winprog (ENTORNO)"
#include "winprog.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "atrib.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "cursores.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "entprox.h"
#include "escalas.h"
#include "fuentes.h"
#include "linmens.h"
#include "plat_caja.h"
#include "plat_instancia.h"
#include "plat_pantalla.h"
#include "plat_unidad.h"
#include "plat_ventana_sis.h"
#include "primitiv.h"
#include "punto.h"
#include "tableta.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "zonas.h"

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

// State shared by start-up, layout, painting and closing. Its clase string belongs to this module,
// and dialogo_bucle holds the address of the record itself while no loop dialog is set.
winprog_t s_WinProg;

#define MAX_SALIDAS 16
// Used as a stack, so the handler registered last runs first.
static void (*s_salidas[MAX_SALIDAS])(void);
static int s_nsalidas = 0;
static BOOL s_primera_colocacion = CIERTO;   // the size callback's first call
static BOOL s_escalas = FALSO;               // the screen and map scales exist

static plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l);

/* ---------------------------------------------------------------- exit handlers */

void win_registra_salida(void (*func)(void))
{
    if (func == NULL) return;
    // A function already in the list is not added again, so repeated initialisation does not use
    // up places.
    for (int i = 0; i < s_nsalidas; i++)
        if (s_salidas[i] == func) return;
    // With 16 handlers registered, a further one is asserted and then dropped.
    ASERTO(s_nsalidas < MAX_SALIDAS);
    if (s_nsalidas < MAX_SALIDAS) s_salidas[s_nsalidas++] = func;
}

void win_ejecuta_salidas(void)
{
    while (s_nsalidas > 0) {
        // The count goes down before the call, so a handler that comes back here does not run
        // itself again. One that registers another function gets it run by this same loop.
        void (*f)(void) = s_salidas[--s_nsalidas];
        f();
    }
}

void win_reinicia(void)
{
    // The list is emptied without running the handlers.
    s_nsalidas = 0;
    // The string must be released before memset wipes the only pointer to it.
    libera_cadena(s_WinProg.clase);
    memset(&s_WinProg, 0, sizeof s_WinProg);
    // After memset the pointer is NULL, which win_hay_dialogo_bucle would count as a dialog; the
    // record's own address means there is none.
    s_WinProg.dialogo_bucle = &s_WinProg;
    s_primera_colocacion = CIERTO;
    s_escalas = FALSO;
}

/* ---------------------------------------------------------------- the record */

void win_registra_funciones(winp_func_zonas_t zonas, winp_func_tamanyo_t tamanyo, winp_func_t dibujo,
                            winp_func_t extension, winp_func_t marco, winp_func_salir_t salir)
{
    s_WinProg.zonas = zonas;
    s_WinProg.tamanyo = tamanyo;
    s_WinProg.dibujo = dibujo;
    s_WinProg.extension = extension;
    s_WinProg.marco = marco;
    s_WinProg.salir = salir;
}

// Storing NULL still counts as having a dialog, because only the address of the record stands for
// none.
void win_pon_dialogo_bucle(void *dialogo) { s_WinProg.dialogo_bucle = dialogo; }
BOOL win_hay_dialogo_bucle(void) { return s_WinProg.dialogo_bucle != &s_WinProg; }
void *win_dialogo_bucle(void) { return win_hay_dialogo_bucle() ? s_WinProg.dialogo_bucle : NULL; }

// Upper-cased base name of a program path: no folder, no extension.
static char *nombre_clase(const char *programa)
{
    char ruta[261];
    // A longer path is cut to 260 characters; a NULL path gives the default name.
    snprintf(ruta, sizeof ruta, "%s", programa != NULL ? programa : "VELK");
    const char *base = ruta;
    // Both kinds of slash and the drive colon separate folders: C:\bin\velk.exe leaves velk.exe,
    // which ends as VELK.
    for (const char *c = ruta; *c != '\0'; c++)
        if (*c == '/' || *c == '\\' || *c == ':') base = c + 1;
    char nombre[261];
    snprintf(nombre, sizeof nombre, "%s", base);
    char *punto = strrchr(nombre, '.');
    // Only the last extension goes, so a.b.exe becomes A.B. A name whose only dot is the first
    // character keeps it, or nothing would be left.
    if (punto != NULL && punto != nombre) *punto = '\0';
    for (char *c = nombre; *c != '\0'; c++) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    // A path ending in a separator has an empty base name and takes the default.
    if (nombre[0] == '\0') snprintf(nombre, sizeof nombre, "VELK");
    // The caller owns the copy; win_inicializa keeps it in s_WinProg.clase, to be freed by
    // libera_cadena.
    return cad_duplica(nombre);
}

int win_inicializa(uintptr_t instancia, const char *programa)
{
    // The callbacks are cleared here, so win_registra_funciones has to be called after this
    // function. The same holds for tipo_entorno, which win_crea_ventana requires to be other than
    // 0.
    s_WinProg.zonas = NULL;
    s_WinProg.tamanyo = NULL;
    s_WinProg.dibujo = s_WinProg.extension = s_WinProg.marco = NULL;
    s_WinProg.salir = NULL;
    s_WinProg.instancia = instancia;
    s_WinProg.flags = WINP_PRIMERA;
    s_WinProg.dialogo_bucle = &s_WinProg;
    s_WinProg.estado_entorno = 0;
    s_WinProg.tipo_entorno = 0;
    libera_cadena(s_WinProg.clase);
    s_WinProg.clase = nombre_clase(programa);
    bucle_SetInstancia(instancia);
    // Finding no other instance and claiming the program is one step.
    if (plat_instancia_toma(s_WinProg.clase) == PLAT_INSTANCIA_OTRA) return 0;
    plat_clase_t c;
    memset(&c, 0, sizeof c);
    c.nombre = s_WinProg.clase;
    c.estilo = PLAT_CS_HREDRAW | PLAT_CS_VREDRAW;
    c.proc = proc_principal;
    c.icono = reinterpret_cast<uintptr_t>(plat_icono_programa("ICON_PROG"));
    BOOL regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
    // Registered at start-up so that handlers added later run before it, while the main window
    // still exists.
    win_registra_salida(win_termina);
    return 1;
}

void win_termina(void)
{
    // May run twice, from win_bucle and again as an exit handler; the second call finds the handle
    // and the class name already NULL.
    if (s_WinProg.hWndMain != NULL && plat_ventana_valida(s_WinProg.hWndMain)) {
        // The caches are released through the window's drawing target, so this comes before the
        // window is destroyed.
        if (bucle_GetHWND() == s_WinProg.hWndMain && bucle_GetHDC() != NULL) pal_LiberaCaches(bucle_GetHDC());
        plat_ventana_destruye(s_WinProg.hWndMain);
    }
    s_WinProg.hWndMain = NULL;
    libera_cadena(s_WinProg.clase);
    s_WinProg.clase = NULL;
}

int win_main(int argc, char **argv, int (*principal)(int, char **))
{
    plat_cursor_pon(plat_cursor_sistema(PLAT_IDC_ARRANQUE));
    cur_Espera();
    // A result of 0 means another instance holds the program; principal is not called and no exit
    // handlers are run.
    if (win_inicializa(1, argc > 0 ? argv[0] : "VELK") == 0) return 0;
    int r = principal != NULL ? principal(argc, argv) : 0;
    win_ejecuta_salidas();
    return r;
}

/* ---------------------------------------------------------------- placement file */

BOOL win_lee_tamvent(int32_t *x, int32_t *y, int32_t *cx, int32_t *cy, int32_t *max)
{
    char sistema[1024];
    if (plat_ruta_sistema(WINP_TAMVENT, sistema, sizeof sistema) != 0) return FALSO;
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return FALSO;
    char lineas[3][256];
    BOOL ok = CIERTO;
    // All three lines must be present; a shorter file is rejected, and the output arguments are
    // written only once every check has passed.
    for (int i = 0; i < 3 && ok; i++)
        if (fgets(lineas[i], sizeof lineas[i], f) == NULL) ok = FALSO;
    fclose(f);
    if (!ok) return FALSO;
    unsigned version;
    long vx, vy, vcx, vcy, vmax;
    if (sscanf(lineas[0], "%u", &version) != 1) return FALSO;
    // Reading stops after the fourth number, so the remark that win_graba_tamvent writes behind it
    // does no harm.
    if (sscanf(lineas[1], "%ld %ld %ld %ld", &vx, &vy, &vcx, &vcy) != 4) return FALSO;
    if (sscanf(lineas[2], "%ld", &vmax) != 1) return FALSO;
    const long L = 1000000;
    // The bound keeps the sums x + cx and y + cy, formed later, well inside 32 bits. Small or
    // negative sizes pass here and are raised to the minimum by win_crea_ventana.
    if (vx < -L || vx > L || vy < -L || vy > L || vcx < -L || vcx > L || vcy < -L || vcy > L) return FALSO;
    *x = static_cast<int32_t>(vx);
    *y = static_cast<int32_t>(vy);
    *cx = static_cast<int32_t>(vcx);
    *cy = static_cast<int32_t>(vcy);
    *max = vmax != 0 ? 1 : 0;
    return CIERTO;
}

BOOL win_graba_tamvent(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t max)
{
    char sistema[1024];
    vdir_crea_ruta(WINP_TAMVENT, FALSO);
    if (plat_ruta_sistema(WINP_TAMVENT, sistema, sizeof sistema) != 0) return FALSO;
    char temporal[1100];
    // The temporary file stands beside the final one, so rename can replace it in one step, and
    // the process number keeps two processes from sharing a name.
    snprintf(temporal, sizeof temporal, "%s.%ld.tmp", sistema, static_cast<long>(getpid()));
    FILE *f = fopen(temporal, "wb");
    if (f == NULL) return FALSO;
    int n = fprintf(f, "%u\t; version\r\n%ld\t%ld\t%ld\t%ld\t; x y cx cy\r\n%ld\t; max\r\n", 0u, static_cast<long>(x),
                    static_cast<long>(y), static_cast<long>(cx), static_cast<long>(cy), static_cast<long>(max));
    // The data is forced to disk before the rename, so the new name does not come to stand for a
    // file still unwritten.
    BOOL ok = n > 0 && fflush(f) == 0 && fsync(fileno(f)) == 0;
    // fclose is the left operand so that it runs even when writing has already failed.
    ok = fclose(f) == 0 && ok;
    if (ok) ok = rename(temporal, sistema) == 0;
    // On failure only the temporary file is removed; an earlier placement file stays as it was.
    if (!ok) unlink(temporal);
    return ok;
}

/* ---------------------------------------------------------------- creation */

static uint32_t estilo_ventana(void)
{
    // Only type 2 gets a sizing frame and a maximise box. win_tamanyo_minimo uses the same style,
    // so its frame allowance matches the window created.
    if (s_WinProg.tipo_entorno == 2)
        return PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_THICKFRAME | PLAT_WS_MINIMIZEBOX |
               PLAT_WS_MAXIMIZEBOX;
    return PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_MINIMIZEBOX;
}

void win_tamanyo_minimo(int32_t *cx, int32_t *cy)
{
    // The minimum is stated for the client area and grown by the frame. The left and top edges may
    // turn negative, hence the size is taken as a difference.
    plat_rect_t r = {0, 0, WINP_MIN_CX, WINP_MIN_CY};
    plat_ventana_ajusta_rect(&r, estilo_ventana(), 0);
    *cx = r.der - r.izq;
    *cy = r.abj - r.arr;
}

plat_hwnd_t win_crea_ventana(void)
{
    ASERTO_TEXTO(s_WinProg.hWndMain == NULL, "s_WinProg.hWndMain == (HWND)0");
    ASERTO_TEXTO(s_WinProg.tipo_entorno != 0, "s_WinProg.tipo_entorno != 0");
    int32_t ancho_p = plat_metrica_sistema(PLAT_SM_CXFULLSCREEN);
    // The full-screen height leaves out the caption, while the window height includes it, so it is
    // added back.
    int32_t alto_p = plat_metrica_sistema(PLAT_SM_CYFULLSCREEN) + plat_metrica_sistema(PLAT_SM_CYCAPTION);
    int32_t min_cx, min_cy;
    win_tamanyo_minimo(&min_cx, &min_cy);
    int32_t x = 0, y = 0, cx = 0, cy = 0, max = 0;
    BOOL leido = FALSO;
    if (s_WinProg.tipo_entorno == 2) {
        leido = win_lee_tamvent(&x, &y, &cx, &cy, &max);
        if (leido) {
            if (max) s_WinProg.flags |= WINP_MAXIMA;
            else s_WinProg.flags &= static_cast<uint16_t>(~WINP_MAXIMA);
            // A saved size is cut to the screen but never below the minimum: on a screen 1024
            // wide, 1600 becomes 1024; if the screen is narrower than min_cx, the result is
            // min_cx.
            if (cx > ancho_p) cx = ancho_p > min_cx ? ancho_p : min_cx;
            if (cx < min_cx) cx = min_cx;
            if (cy > alto_p) cy = alto_p > min_cy ? alto_p : min_cy;
            if (cy < min_cy) cy = min_cy;
        } else {
            // Without a usable file a type 2 window starts maximised, and the size computed below
            // serves as its restored size.
            s_WinProg.flags |= WINP_MAXIMA;
        }
    } else {
        s_WinProg.flags &= static_cast<uint16_t>(~WINP_MAXIMA);
    }
    if (!leido) {
        if (s_WinProg.tipo_entorno == 3) {
            cx = ancho_p;
            cy = alto_p;
        } else {
            // A dimension the screen cannot hold falls back to the minimum. On 1920 by 1050 the
            // window is 640 by 480, placed at x 640 and y 285.
            cx = ancho_p < 640 ? min_cx : 640;
            cy = alto_p < 480 ? min_cy : 480;
        }
        x = (ancho_p - cx) / 2;
        y = (alto_p - cy) / 2;
        // A window larger than the screen would get a negative origin; 0 keeps its top left corner
        // visible.
        if (x < 0) x = 0;
        if (y < 0) y = 0;
    }
    // Stored before creation because the window may be shown maximised from its first layout, and
    // this is then the only record of its normal rectangle.
    s_WinProg.restaurar = {x, y, x + cx, y + cy};
    // The creation message already runs coloca, which calls the registered size and zone
    // functions, so they must be in place by now.
    plat_hwnd_t h = plat_ventana_crea(0, s_WinProg.clase, s_WinProg.clase, estilo_ventana(), x, y, cx, cy, NULL, 0, NULL);
    ASERTO_TEXTO(h != NULL, "s_WinProg.hWndMain");
    if (h == NULL) return NULL;
    s_WinProg.hWndMain = h;
    bucle_SetVentanaPrincipal(h);
    return h;
}

void win_actualiza(void)
{
    if (s_WinProg.hWndMain != NULL) plat_ventana_actualiza(s_WinProg.hWndMain);
}

/* ---------------------------------------------------------------- layout */

static void activa_principal(void)
{
    if (bucle_GetHDC() != NULL) return;
    // The main window's drawing target lives as long as the window.
    static plat_dc_t *dc = NULL;
    static plat_hwnd_t de = NULL;
    // The target is fetched again only when the handle differs from the one it was taken for, as
    // after the window has been created anew.
    if (dc == NULL || de != s_WinProg.hWndMain) {
        dc = plat_ventana_dc(s_WinProg.hWndMain);
        de = s_WinProg.hWndMain;
    }
    plat_hwnd_t viejo = NULL;
    plat_dc_t *dcviejo = NULL;
    bucle_ActivaVentana(s_WinProg.hWndMain, dc, &viejo, &dcviejo);
    ASERTO_TEXTO(viejo == NULL || viejo == s_WinProg.hWndMain, "hwndOld == NULL || hwndOld == s_WinProg.hWndMain");
}

static void coloca(int32_t ancho, int32_t alto)
{
    // The size is defined first because the steps after it work from it; the program's size
    // callback then runs before the zones are defined, so it can prepare what they need.
    d_DefineTamanyo(static_cast<int16_t>(ancho), static_cast<int16_t>(alto));
    fnt_CreaFuentesVentana(s_WinProg.hWndMain);
    activa_principal();
    // The argument is 1 on the first layout and 0 on later ones.
    if (s_WinProg.tamanyo != NULL) s_WinProg.tamanyo(s_primera_colocacion ? 1 : 0);
    s_primera_colocacion = FALSO;
    d_DefineZonas(s_WinProg.tipo_entorno != 2 ? 1 : 0, s_WinProg.zonas);
    dlg_LeeAreaTrabajo();
    if (s_WinProg.flags & WINP_PRIMERA) {
        // Cleared before showing, since showing the window can bring a size message that enters
        // coloca again.
        s_WinProg.flags &= static_cast<uint16_t>(~WINP_PRIMERA);
        if (s_WinProg.tipo_entorno == 2) {   // the plain windows are shown by their programs
            plat_ventana_muestra(s_WinProg.hWndMain,
                                 (s_WinProg.flags & WINP_MAXIMA) ? PLAT_SW_SHOWMAXIMIZED : PLAT_SW_SHOWNORMAL);
            plat_ventana_actualiza(s_WinProg.hWndMain);
        }
    }
}

static void nuevo_tamanyo(uint32_t tipo, int32_t ancho, int32_t alto)
{
    // A minimised window keeps its last layout.
    if (tipo == PLAT_SIZE_MINIMIZED) return;
    // A message repeating the current size, such as the one following creation, causes no second
    // layout.
    if (ancho == d_XSIZE() && alto == d_YSIZE()) return;
    // Tells the next paint to rebuild the scales and redraw for the new size.
    s_WinProg.flags |= WINP_TAMANYO;
    coloca(ancho, alto);
    if (s_WinProg.tipo_entorno == 2 && bucle_GetHDC() != NULL) {
        // Clipping is lifted so that the background fill reaches the whole client area and not
        // just the last zone used.
        d_Clip(CLIP_NO, 0, 0, 0, 0);
        d_RellenaRectangulo(col_Colores.bgpant, 0, 0, static_cast<int16_t>(ancho), static_cast<int16_t>(alto));
    }
}

static void limites(plat_minmax_t *mm)
{
    // Before the first layout, or while minimised, there is no meaningful current size and the
    // system's limits stand.
    if (d_XSIZE() == 0 || plat_ventana_minimizada(s_WinProg.hWndMain)) return;
    plat_rect_t r;
    plat_ventana_rect(s_WinProg.hWndMain, &r);
    plat_punto_t actual = {r.der - r.izq, r.abj - r.arr};
    // An open dialog fixes the size by making minimum and maximum equal to the current one.
    // WINP_LIBRES, set by a restore command, lifts that for one request and is cleared below.
    if (dlg_GetDlogPtr() == NULL || (s_WinProg.flags & WINP_LIBRES)) {
        int32_t cx, cy;
        win_tamanyo_minimo(&cx, &cy);
        mm->pista_min = {cx, cy};
        // When the maximised size is smaller than our minimum, imposing the minimum would force
        // the window past it, so the present size is kept.
        if (plat_ventana_maximizada(s_WinProg.hWndMain) && (mm->tam_max.x < cx || mm->tam_max.y < cy)) {
            mm->pista_min = actual;
            mm->pista_max = actual;
        }
        s_WinProg.flags &= static_cast<uint16_t>(~WINP_LIBRES);
    } else {
        mm->pista_min = actual;
        mm->pista_max = actual;
    }
}

/* ---------------------------------------------------------------- paint */

void win_pon_escalas(BOOL hechas) { s_escalas = hechas ? CIERTO : FALSO; }

static void rehace_escalas(void)
{
    if (!s_escalas) return;
    double xmin, ymin, xmax, ymax;
    // The visible window in metres is read before esc_Inicializa so that it can be set again on
    // the new scales. An empty or inverted one is not set.
    esc_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    esc_Inicializa();
    punto_t o = {xmin, ymin}, e = {xmax, ymax};
    if (xmax > xmin && ymax > ymin) {
        esc_CambiaVentanaPantalla(&o, &e);
        esc_VentanaMapa(&o, &e);
    }
}

static void pinta(plat_hwnd_t h)
{
    plat_pintado_t ps;
    plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
    ASERTO(dc != NULL);
    if (dc == NULL) return;
    plat_hwnd_t viejo = NULL;
    plat_dc_t *dcviejo = NULL;
    bucle_ActivaVentana(h, dc, &viejo, &dcviejo);
    fnt_SeleccionaFuente(dc);
    // Nothing is drawn before the first layout, but the paint is still begun and ended.
    if (d_XSIZE() != 0) {
        // Noted before the callbacks run: if there was no message then, whatever they leave is
        // cleared at the end, while a message already showing is kept.
        BOOL mensaje = lm_HayMensaje();
        gguardar();
        tguardar();
        tinicializa();
        int16_t cmd, x1, y1, x2, y2;
        // The callbacks may change the clipping, so it is read here and put back afterwards,
        // before the text and graphic attributes.
        d_GetClip(&cmd, &x1, &y1, &x2, &y2);
        if (s_WinProg.tipo_entorno == 2 && s_WinProg.marco != NULL) s_WinProg.marco();
        if ((s_WinProg.flags & WINP_TAMANYO) && (s_WinProg.tipo_entorno == 1 || s_WinProg.tipo_entorno == 2)) {
            rehace_escalas();
            // In type 2 without a loop dialog the flag stays set, so the extension redraw waits
            // for a paint that comes once a dialog exists.
            if (!(s_WinProg.tipo_entorno == 2 && !win_hay_dialogo_bucle())) {
                if (s_WinProg.extension != NULL) s_WinProg.extension();
                s_WinProg.flags &= static_cast<uint16_t>(~WINP_TAMANYO);
            }
        } else if (s_WinProg.tipo_entorno == 2 && win_hay_dialogo_bucle()) {
            // With no size change pending, an ordinary repaint needs only the drawing callback.
            if (s_WinProg.dibujo != NULL) s_WinProg.dibujo();
        }
        d_Clip(cmd, x1, y1, x2, y2);
        treponer();
        greponer();
        if (!mensaje) lm_LimpiaMensaje();
    }
    plat_ventana_termina_pintado(h, &ps);
    bucle_RestauraVentana(h, dc, viejo, dcviejo);
}

/* ---------------------------------------------------------------- close */

void win_cierra(void)
{
    // Closing is accepted in type 1, or in type 2 with a loop dialog. WINP_CERRANDO refuses a
    // second request arriving while one is being handled.
    BOOL permitido = (s_WinProg.tipo_entorno == 1 || (s_WinProg.tipo_entorno == 2 && win_hay_dialogo_bucle())) &&
                     !(s_WinProg.flags & WINP_CERRANDO);
    if (!permitido) {
        plat_pitido(PLAT_PITIDO_SIMPLE);
        return;
    }
    s_WinProg.flags |= WINP_CERRANDO;
    qdlog d = dlg_GetDlogPtr();
    if (d != NULL) {
        // Only the innermost dialog can be ended; once its run has returned
        // the request comes again, until none is open.
        BOOL terminado = dlg_TerminaDlog(0) != 0;
        // Must be cleared before the request is posted again, or the check above would refuse it.
        s_WinProg.flags &= static_cast<uint16_t>(~WINP_CERRANDO);
        if (!terminado) {
            plat_pitido(PLAT_PITIDO_SIMPLE);
            return;
        }
        // Posted instead of called, so that the ended dialog can return first. With two dialogs
        // open, the first request ends the inner one, the second the outer one, and the third
        // reaches the code below.
        plat_mensaje_publica(s_WinProg.hWndMain, WINP_MSG_CIERRA, 0, 0);
        return;
    }
    if (s_WinProg.tipo_entorno == 1) {
        s_WinProg.flags &= static_cast<uint16_t>(~WINP_CERRANDO);
        // exit does not return to win_main, so the handlers are run here.
        win_ejecuta_salidas();
        exit(0);
    }
    // In type 2 the program's callback decides; it may return with the program still running, so
    // the flag is cleared for a later request.
    if (s_WinProg.salir != NULL) s_WinProg.salir(s_WinProg.dialogo_bucle);
    s_WinProg.flags &= static_cast<uint16_t>(~WINP_CERRANDO);
}

static void graba_colocacion(plat_hwnd_t h)
{
    int32_t max = 0;
    // A maximised window keeps the normal rectangle recorded earlier and only sets max. A
    // minimised one also keeps it, as its current rectangle is not the one to reopen with.
    if (plat_ventana_maximizada(h)) {
        max = 1;
    } else if (!plat_ventana_minimizada(h)) {
        plat_ventana_rect(h, &s_WinProg.restaurar);
    }
    const plat_rect_t &r = s_WinProg.restaurar;
    win_graba_tamvent(r.izq, r.arr, r.der - r.izq, r.abj - r.arr, max);
}

/* ---------------------------------------------------------------- the window procedure */

static plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    switch (m) {
    case PLAT_WM_NCCREATE:
        // Stored with the first message because coloca already uses the handle during creation,
        // before win_crea_ventana gets its result.
        s_WinProg.hWndMain = h;
        break;
    case PLAT_WM_CREATE:
    {
        bucle_SetVentanaPrincipal(h);
        if (!pal_HayCache()) pal_CreaCache();
        plat_rect_t r;
        plat_ventana_rect_cliente(h, &r);
        // A client rectangle starts at 0, 0, so its right and bottom edges are the width and
        // height.
        coloca(r.der, r.abj);
        break;
    }
    case PLAT_WM_SIZE:
        // The width is in the low 16 bits and the height in the next 16: 0x02580320 means 800 by
        // 600.
        nuevo_tamanyo(static_cast<uint32_t>(w), static_cast<int16_t>(l & 0xFFFF), static_cast<int16_t>((l >> 16) & 0xFFFF));
        return 0;
    case PLAT_WM_GETMINMAXINFO:
        limites(reinterpret_cast<plat_minmax_t *>(l));
        break;
    case PLAT_WM_PAINT:
        pinta(h);
        return 0;
    case PLAT_WM_ERASEBKGND:
        // Reports the background as erased, which avoids a flash before painting.
        return 1;
    case PLAT_WM_SETCURSOR:
        // Over the frame the default handling chooses the cursor, such as the sizing arrows.
        if ((l & 0xFFFF) == PLAT_HT_CLIENT) {
            cur_Aplica();
            return 1;
        }
        break;
    case PLAT_WM_ACTIVATE:
        if ((w & 0xFFFF) != PLAT_WA_INACTIVE) {
            // The timer runs only while the window is active; it is removed on deactivation.
            BOOL ok = plat_temporizador_pon(h, WINP_TEMPORIZADOR, WINP_PERIODO);
            ASERTO_TEXTO(ok, "SetTimer");
        } else {
            plat_temporizador_quita(h, WINP_TEMPORIZADOR);
        }
        break;
    case PLAT_WM_ACTIVATEAPP:
        bk_PonAplicacionActiva(w != 0);
        td_activa(w != 0 ? CIERTO : FALSO);   // the tablet takes packets only while the program is active
        break;
    case PLAT_WM_TIMER:
        ASERTO_TEXTO(w == WINP_TEMPORIZADOR, "wParam == NUM_MAGIC_VELK");
        return 0;
    case PLAT_WM_SYSCOMMAND:
        // The system uses the low four bits of the command for itself, so they are masked off
        // before comparing.
        switch (w & 0xFFF0) {
        case PLAT_SC_MINIMIZE:
            // Last chance to record the normal rectangle, since graba_colocacion does not read it
            // from a minimised window.
            if (!(s_WinProg.flags & WINP_MAXIMA) && !plat_ventana_maximizada(h)) plat_ventana_rect(h, &s_WinProg.restaurar);
            break;
        case PLAT_SC_MAXIMIZE:
            // An open dialog is tied to the current size, so maximising is refused; returning 0
            // stops the default action.
            if (dlg_GetDlogPtr() != NULL) {
                plat_pitido(PLAT_PITIDO_SIMPLE);
                return 0;
            }
            if (!(s_WinProg.flags & WINP_MAXIMA) && !plat_ventana_maximizada(h)) plat_ventana_rect(h, &s_WinProg.restaurar);
            s_WinProg.flags |= WINP_MAXIMA;
            break;
        case PLAT_SC_RESTORE:
            // Coming back from minimised is allowed even with a dialog open, as only a change from
            // the visible size is refused.
            if (dlg_GetDlogPtr() != NULL && !plat_ventana_minimizada(h)) {
                plat_pitido(PLAT_PITIDO_SIMPLE);
                return 0;
            }
            // Lets the size query caused by this restore past the lock limites applies for an open
            // dialog.
            s_WinProg.flags |= WINP_LIBRES;
            if ((s_WinProg.flags & WINP_MAXIMA) && !plat_ventana_minimizada(h)) {
                s_WinProg.flags &= static_cast<uint16_t>(~WINP_MAXIMA);
                // The restore uses our recorded rectangle, and returning 0 keeps the default
                // handling from restoring a second time.
                plat_ventana_pon_colocacion(h, &s_WinProg.restaurar, PLAT_SW_RESTORE);
                return 0;
            }
            if (!plat_ventana_maximizada(h)) s_WinProg.flags &= static_cast<uint16_t>(~WINP_MAXIMA);
            break;
        case PLAT_SC_CLOSE:
            dx_SesionCierraMain(h, FALSO, CIERTO);
            win_cierra();
            return 0;
        default:
            break;
        }
        break;
    case WINP_MSG_CIERRA:
        win_cierra();
        return 0;
    case PLAT_WM_DESTROY:
        // Only type 2 reads the placement file, so only it writes one. This is done here while the
        // window still has a rectangle to ask for.
        if (s_WinProg.tipo_entorno == 2) graba_colocacion(h);
        break;
    case PLAT_WM_NCDESTROY:
        plat_mensaje_publica_salida(0);
        // With the handle cleared, win_termina does not try to destroy the window again.
        if (s_WinProg.hWndMain == h) s_WinProg.hWndMain = NULL;
        if (bucle_GetVentanaPrincipal() == h) bucle_SetVentanaPrincipal(NULL);
        return 0;
    default:
        break;
    }
    // Messages that leave the switch by break come here, even those already acted on above; cases
    // returning a value are finished.
    return bk_FiltraMensaje(h, m, w, l, FALSO);
}

/* ---------------------------------------------------------------- the main loop */

typedef struct {
    // Carries the caller's dialog, data and event function through the single argument that
    // bucle_Principal passes to paso_bucle.
    void *dialogo;
    void *datos;
    winp_func_evento_t evento;
} bucle_t;

static int16_t paso_bucle(void *datos, void *arg)
{
    bucle_t *b = static_cast<bucle_t *>(arg);
    (void)datos;
    int16_t r = b->evento(b->dialogo, b->datos);
    return r;
}

int16_t win_bucle(void *dialogo, void *datos, winp_func_evento_t evento)
{
    ASERTO_PUNTERO(evento);
    if (evento == NULL) return 0;
    // The dialog stays set after the loop returns; this function does not put back the earlier
    // one.
    win_pon_dialogo_bucle(dialogo);
    // Lives on this stack frame, which is enough because it is used only while bucle_Principal
    // runs.
    bucle_t b = {dialogo, datos, evento};
    int16_t r = bucle_Principal(dialogo, &b, paso_bucle);
    // A result of 0 ends the program's window; any other value leaves it open for the caller to
    // start another loop.
    if (r == 0) win_termina();
    return r;
}
