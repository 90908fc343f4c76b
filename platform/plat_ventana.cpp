// plat_ventana.cpp - the window tree, the message queue, timers and painting.
//
// Data model.  Windows live in a map from their number to their record; a
// handle is the number, numbers grow from one window to the next and are
// never given again.  A record stays in the map until its WM_NCDESTROY has
// been sent; then it is erased and its number is dead.  Code that calls a
// window procedure never keeps a record pointer across the call: it looks
// the number up again, because the procedure may have destroyed anything.
//
// Children are kept in their parent's list from the top of the stacking
// order (the first created first); top-level windows in one list from the
// top, owned windows always above their owner.  Each top-level window owns
// the memory image its tree draws on; a child's place on that image is its
// parent's client origin plus its own position.  Update regions are kept in
// client pixels of their window.
//
// Input: scripted events are taken from the system seam one at a time, only
// when no input message is waiting, and turned into messages at once (the
// window under the pointer, activation and WM_SETCURSOR are settled then),
// so that key state and pointer position match the message being read.
//
// Contexts handed out are registered: whenever windows move, change size,
// stacking or visibility, or die, every registered context gets its image,
// origin and visible region again.
#include "plat_ventana.h"
#include "plat_instancia.h"
#include "plat_ventana_sis.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat_bandeja.h"
#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_dlgcomun.h"
#include "plat_fuente.h"
#include "plat_icono.h"
#include "plat_pantalla.h"
#include "plat_png.h"
#include "plat_reloj.h"
#include "plat_sistema.h"

namespace {

// ---- Records ----

typedef struct {
    // An empty name marks a retired slot: plat_clase_borra clears it, busca_clase then passes over
    // it, and the indexes that windows hold into s_clases stay right because nothing shifts.
    std::string nombre;
    uint32_t estilo;
    plat_proc_t proc;
    plat_cursor_t cursor;
    // Kept apart from fondo, which is filled even for a class without a background (with the
    // hollow brush). WM_ERASEBKGND looks at this flag and answers 0 when it is false, so
    // plat_ventana_comienza_pintado reports the background as still to be erased.
    bool con_fondo;
    plat_brocha_t fondo;
    uintptr_t icono;
    // Raised in plat_ventana_crea and lowered in destruye_arbol. plat_clase_borra refuses while it
    // is above zero, since living windows still reach their class through its index.
    int ventanas;          // windows of the class alive
} clase_t;

// One window. The record owns actualizacion and imagen through plain pointers, so erasing it from
// s_ventanas does not free them: destruye_arbol and limpieza_t release both by hand. Links to
// other windows are numbers, so they can go stale and have to be resolved with busca each time.
struct ventana_t {
    uintptr_t id;
    size_t clase;                      // index into s_clases
    plat_proc_t proc;
    uint32_t estilo, estilo_ext;
    int32_t ctl_id;
    intptr_t datos;
    std::string texto;
    // At most one of the two is set, 0 meaning none. A child has padre; a top-level window may
    // have propietario, which plat_ventana_crea has already raised to the top-level window of the
    // handle it was given.
    uintptr_t padre, propietario;
    std::vector<uintptr_t> hijas;      // from the top of the stacking order
    int32_t x, y, ancho, alto;         // window rectangle in parent client pixels or on the screen
    // NULL until the first invalidation; after that the region is emptied on validation and kept
    // for reuse. Both NULL and an empty region mean there is nothing to paint in the client area.
    plat_region_t *actualizacion;      // client pixels
    // borrar asks the next paint to erase the background first, and stays set until the whole
    // update region is gone. marco_pendiente asks for the frame to be drawn again; on its own it
    // is enough to bring a WM_PAINT, even with an empty update region.
    bool borrar, marco_pendiente;
    // Set before the first destroy message is sent. From then on the window gets no new children,
    // owned windows, timers, activation or focus, and a second plat_ventana_destruye from inside
    // its own procedure returns CIERTO without starting over.
    bool destruyendo;
    // Number of the window last activated among those this one owns, directly or through a chain
    // of owners. It is not cleared when that window dies, so plat_ventana_ultimo_popup checks it
    // again on each call.
    uintptr_t ultimo_popup;
    // NULL for children, and also for a top-level window with a side of 0. Code that draws or
    // copies has to allow for both cases.
    plat_imagen_t *imagen;             // top-level windows only
    int32_t despl_x = 0, despl_y = 0;  // client pixel shown at the client area's top-left corner
};

typedef struct {
    uintptr_t hwnd, id;
    uint32_t periodo;
    // Moment it falls due, in milliseconds of plat_reloj_ms. busca_mensaje moves it on when the
    // timer message is taken off, not when it is merely looked at.
    uint64_t vence;
} temporizador_t;

// A context in the hands of a window procedure. The entry owns dc and pintura, and libera_dc frees
// both. The window is named by number, so an entry may outlive its window; prepara_dc then leaves
// the context without an image.
typedef struct {
    plat_dc_t *dc;
    uintptr_t hwnd;
    bool marco;                        // the whole window, frame included
    plat_region_t *pintura;            // the update region of a paint, client pixels; NULL otherwise
} dc_registrado_t;

}  // namespace

// Slots are not removed when a class is deleted, so an index taken by a window stays good until
// plat_ventana_reinicia. plat_clase_lee also hands out pointers to the name and brush inside a
// slot, which adding further classes does not move.
static std::deque<clase_t> s_clases;          // a deque: records handed out stay put
static std::unordered_map<uintptr_t, std::unique_ptr<ventana_t>> s_ventanas;
static std::vector<uintptr_t> s_superiores;   // top-level windows from the top
// Not put back by plat_ventana_reinicia, so that a handle kept from before a reset cannot match a
// window made after it.
static uintptr_t s_siguiente_id = 0x100;
// Read before s_entrada, and the one queue with a limit: plat_mensaje_publica and
// plat_mensaje_traduce refuse once it holds PLAT_MAX_COLA messages.
static std::deque<plat_msg_t> s_cola;         // posted
static std::deque<plat_msg_t> s_entrada;      // input, in the order it came
// The request to quit is a flag and not a queue entry, so WM_QUIT comes out after the posted
// messages that match the read, and two requests give a single WM_QUIT with the later code.
static bool s_salir = false;
static int s_codigo_salida = 0;
static std::vector<temporizador_t> s_temporizadores;
static std::vector<dc_registrado_t> s_dcs;
// Numbers of the active, focused and capturing windows, 0 for none. They are changed before the
// messages that announce the change are sent, so a procedure that asks from inside such a message
// gets the new state.
static uintptr_t s_activa = 0, s_foco = 0, s_captura = 0;
static bool s_programa_activo = false;
static uintptr_t s_activa_fuera = 0;   // the active window when another program took the focus
static plat_gancho_bloqueo_t s_gancho = nullptr;
static plat_gancho_presentado_t s_gancho_presentado = nullptr;
static bool s_hay_area = false;
static plat_rect_t s_area = {0, 0, 0, 0};
static uint32_t s_tiempo_mensaje = 0;
static plat_punto_t s_punto_mensaje = {0, 0};
// Blocking reads that got only timers: how many in a row, and the clock at
// the last message of another kind (see espera_algo).
static uint32_t s_solo_temporizadores = 0;
static uint64_t s_ultima_actividad = 0;
// The same moment on the machine's own clock: another program (a file lock
// being waited for) can still end such a read, so the streak must also last
// PLAT_BLOQUEO_TEMPORIZADORES_REAL_MS of real time.
static std::chrono::steady_clock::time_point s_ultima_actividad_real = std::chrono::steady_clock::now();
// Starts a new streak on both clocks together. espera_algo calls a timer-only read a hang when the
// program's clock and the machine's clock have both gone far enough past this point, so setting
// one without the other would upset that test.
static void anota_actividad(uint64_t ahora)
{
    s_ultima_actividad = ahora;
    s_ultima_actividad_real = std::chrono::steady_clock::now();
}
static bool s_estandar = false;               // standard classes registered
static uintptr_t s_barra_ventana = 0;         // a window whose own scroll bar tracks the pointer
static uintptr_t s_cierre_pulsado = 0;        // a window whose close box the left button went down on
static int s_barra_cual = 0;                  // which: PLAT_SB_VERT or PLAT_SB_HORZ

// At the end of the program the records still alive give back what they
// hold outside themselves (contexts, update regions, images).
namespace {
struct limpieza_t {
    limpieza_t() {}   // made after the tables above, so it goes before them
    ~limpieza_t()
    {
        // Contexts go before the images below, because a context may still have a window's image
        // selected.
        for (dc_registrado_t &d : s_dcs) {
            plat_region_libera(d.pintura);
            plat_dc_libera(d.dc);
        }
        s_dcs.clear();
        for (auto &[n, v] : s_ventanas) {
            plat_region_libera(v->actualizacion);
            plat_imagen_libera(v->imagen);
            v->actualizacion = nullptr;
            v->imagen = nullptr;
        }
    }
};
}  // namespace
static limpieza_t s_limpieza;

static inline uintptr_t num(plat_hwnd_t h) { return (uintptr_t)h; }
static inline plat_hwnd_t mango(uintptr_t n) { return (plat_hwnd_t)n; }

// Turns a number into its record: nullptr for 0 and for a window already erased. The pointer stays
// good while other windows are created, since the map holds each record through a unique_ptr, but
// not after the window itself is erased, which can happen during any call to a window procedure.
static ventana_t *busca(uintptr_t n)
{
    if (n == 0) return nullptr;
    auto it = s_ventanas.find(n);
    return it == s_ventanas.end() ? nullptr : it->second.get();
}

static ventana_t *busca(plat_hwnd_t h) { return busca(num(h)); }

static bool es_hija(const ventana_t *v) { return (v->estilo & PLAT_WS_CHILD) != 0; }

// Calls the window's current procedure. The pointer is copied out first because the call may
// replace the procedure or erase the record. A dead window answers 0, which is also a common real
// answer, so a caller that must tell the two apart looks the number up again afterwards, as
// plat_ventana_crea does after WM_CREATE.
static plat_lresult_t envia(uintptr_t n, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    ventana_t *v = busca(n);
    if (v == nullptr || v->proc == nullptr) return 0;
    plat_proc_t proc = v->proc;
    return proc(mango(n), m, wp, lp);
}

// Copies up to n bytes, cuts them to fit and always ends the text when there is room for anything:
// with tam 4 and n 10, three bytes and the terminator are written. src needs no terminator of its
// own. A NULL or empty destination is left alone.
static void copia_acotada(char *dest, size_t tam, const char *src, size_t n)
{
    if (dest == nullptr || tam == 0) return;
    if (n > tam - 1) n = tam - 1;
    memcpy(dest, src, n);
    dest[n] = '\0';
}

// Folds A to Z alone, without looking at the locale; bytes above 127 stay as they are, so class
// names that differ in the case of an accented letter are different names. NULL gives an empty
// string.
static std::string minusculas(const char *s)
{
    std::string r(s ? s : "");
    for (char &c : r)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return r;
}

// ---- Classes ----

static void registra_estandar(void)
{
    if (s_estandar) return;
    // Raised before the call: a class that is registered through plat_clase_registra comes back
    // into this function, and would go round without end if the flag were still down.
    s_estandar = true;
    plat_control_registra_estandar();
}

// Index of a class by name without regard to case, or -1. An empty name is refused at the start
// and empty slots are skipped, so a retired class cannot be found by any name.
static long busca_clase(const char *nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return -1;
    std::string n = minusculas(nombre);
    for (size_t i = 0; i < s_clases.size(); i++)
        if (!s_clases[i].nombre.empty() && minusculas(s_clases[i].nombre.c_str()) == n) return (long)i;
    return -1;
}

BOOL plat_clase_registra(const plat_clase_t *clase)
{
    if (clase == nullptr || clase->nombre == nullptr || clase->nombre[0] == '\0' || clase->proc == nullptr)
        return FALSO;
    if (strlen(clase->nombre) > 255) return FALSO;
    registra_estandar();   // the standard classes come first: a program cannot take their names
    if (busca_clase(clase->nombre) >= 0) return FALSO;
    clase_t c;
    c.nombre = clase->nombre;
    c.estilo = clase->estilo;
    c.proc = clase->proc;
    c.cursor = clase->cursor;
    c.con_fondo = clase->fondo != nullptr;
    // The brush is copied, like the name, so the caller's structure may go as soon as the
    // registration returns.
    c.fondo = clase->fondo ? *clase->fondo : plat_brocha_hueca();
    c.icono = clase->icono;
    c.ventanas = 0;
    s_clases.push_back(c);
    return CIERTO;
}

// Fills clase from the stored record. The name and the brush are pointers into that record and not
// copies; they are to be used before the class is deleted or everything is reset. The standard
// classes are registered first, so they can be read before any window exists.
BOOL plat_clase_lee(const char *nombre, plat_clase_t *clase)
{
    registra_estandar();
    long i = busca_clase(nombre);
    if (i < 0 || clase == nullptr) return FALSO;
    const clase_t &c = s_clases[(size_t)i];
    clase->nombre = c.nombre.c_str();
    clase->estilo = c.estilo;
    clase->proc = c.proc;
    clase->cursor = c.cursor;
    clase->fondo = c.con_fondo ? &c.fondo : nullptr;
    clase->icono = c.icono;
    return CIERTO;
}

// Registers a class that is like base except for its name and procedure. The base's procedure goes
// to proc_base when the registration succeeds, so that the new procedure can pass messages on
// through plat_ventana_llama. Fails when base is unknown or the new name is taken, and proc_base
// is then not written.
BOOL plat_clase_superclase(const char *base, const char *nombre, plat_proc_t proc, plat_proc_t *proc_base)
{
    plat_clase_t c;
    if (proc == nullptr || !plat_clase_lee(base, &c)) return FALSO;
    plat_proc_t original = c.proc;
    plat_brocha_t fondo;
    if (c.fondo) {
        fondo = *c.fondo;
        c.fondo = &fondo;
    }
    c.nombre = nombre;
    c.proc = proc;
    if (!plat_clase_registra(&c)) return FALSO;
    if (proc_base) *proc_base = original;
    return CIERTO;
}

BOOL plat_clase_borra(const char *nombre)
{
    long i = busca_clase(nombre);
    if (i < 0 || s_clases[(size_t)i].ventanas > 0) return FALSO;
    // windows keep the index of their class: leave the slot, take the name away
    s_clases[(size_t)i].nombre.clear();
    return CIERTO;
}

// ---- Geometry helpers ----

namespace {
typedef struct {
    int32_t izq, arr, der, abj;
} bordes_t;
}  // namespace

// Thickness of everything around the client area. The thick frame, the dialog frame and the plain
// border exclude one another in that order, while the edge styles add to whichever was chosen. A
// thick frame with a client edge and a title bar has CXFRAME + CXEDGE on each side, plus CYCAPTION
// at the top. pinta_marco draws the same layers from the outside in, so the two have to change
// together.
static bordes_t calcula_bordes(uint32_t estilo, uint32_t ext)
{
    int32_t b = 0;
    if (estilo & PLAT_WS_THICKFRAME) b = plat_metrica_sistema(PLAT_SM_CXFRAME);
    else if ((estilo & PLAT_WS_DLGFRAME) || (ext & PLAT_WS_EX_DLGMODALFRAME))
        b = plat_metrica_sistema(PLAT_SM_CXDLGFRAME);
    else if (estilo & PLAT_WS_BORDER) b = plat_metrica_sistema(PLAT_SM_CXBORDER);
    if (ext & PLAT_WS_EX_CLIENTEDGE) b += plat_metrica_sistema(PLAT_SM_CXEDGE);
    if (ext & PLAT_WS_EX_STATICEDGE) b += plat_metrica_sistema(PLAT_SM_CXBORDER);
    bordes_t r = {b, b, b, b};
    // PLAT_WS_CAPTION is compared as a whole mask, since a window may have part of its bits for a
    // border and still have no title bar.
    if ((estilo & PLAT_WS_CAPTION) == PLAT_WS_CAPTION) r.arr += plat_metrica_sistema(PLAT_SM_CYCAPTION);
    if (estilo & PLAT_WS_VSCROLL) r.der += plat_metrica_sistema(PLAT_SM_CXVSCROLL);
    if (estilo & PLAT_WS_HSCROLL) r.abj += plat_metrica_sistema(PLAT_SM_CYHSCROLL);
    return r;
}

static bordes_t bordes(const ventana_t *v)
{
    // a minimised window shows no caption buttons, but keeps its frame
    return calcula_bordes(v->estilo, v->estilo_ext);
}

static int32_t ancho_cliente(const ventana_t *v)
{
    bordes_t b = bordes(v);
    // Worked out in 64 bits and held at zero: a window 10 wide with 6 of border on each side would
    // give -2, and has an empty client area instead.
    int64_t a = (int64_t)v->ancho - b.izq - b.der;
    return a < 0 ? 0 : (int32_t)a;
}

static int32_t alto_cliente(const ventana_t *v)
{
    bordes_t b = bordes(v);
    int64_t a = (int64_t)v->alto - b.arr - b.abj;
    return a < 0 ? 0 : (int32_t)a;
}

// Climbs through the parents to the top-level window; owners are not followed. nullptr goes in and
// comes out unharmed, and a broken chain of parents also gives nullptr.
static ventana_t *raiz(ventana_t *v)
{
    while (v && es_hija(v)) v = busca(v->padre);
    return v;
}

// Client origin on the screen.
static void origen_pantalla(const ventana_t *v, int64_t *x, int64_t *y)
{
    // The result is the screen place of client pixel (0, 0), which lies outside the window once it
    // is scrolled. A parent at (100, 50) with 4 of border at the left and 24 at the top has its
    // origin at (104, 74); a borderless child at (10, 10) then has (114, 84). With the parent
    // scrolled down by 30, the parent's origin is at y 44 and the child's at y 54.
    bordes_t b = bordes(v);
    int64_t ox = v->x, oy = v->y;
    if (es_hija(v)) {
        ventana_t *p = busca(v->padre);
        if (p) {
            int64_t px, py;
            origen_pantalla(p, &px, &py);
            ox += px;
            oy += py;
        }
    }
    *x = ox + b.izq - v->despl_x;
    *y = oy + b.arr - v->despl_y;
}

// Window rectangle's top-left corner on its top-level window's image.
static void pos_imagen(const ventana_t *v, int64_t *x, int64_t *y)
{
    // The image of a top-level window includes its frame, so its own corner is at (0, 0) wherever
    // the window stands on the screen. This is why moving a top-level window needs no new image.
    if (!es_hija(v)) {
        *x = 0;
        *y = 0;
        return;
    }
    ventana_t *p = busca(v->padre);
    int64_t px = 0, py = 0;
    if (p) {
        pos_imagen(p, &px, &py);
        bordes_t b = bordes(p);
        px += b.izq - p->despl_x;
        py += b.arr - p->despl_y;
    }
    *x = px + v->x;
    *y = py + v->y;
}

// Values beyond 32 bits stop at the limit and do not wrap round to the other side.
static int32_t acota32(int64_t v)
{
    return (int32_t)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
}

// Takes a width and a height, and adds them in 64 bits: x 2147483000 with ancho 1000 gives a right
// edge of 2147483647, where a 32-bit sum would have overflowed.
static plat_rect_t rect_de(int64_t x, int64_t y, int64_t ancho, int64_t alto)
{
    return plat_rect(acota32(x), acota32(y), acota32(x + ancho), acota32(y + alto));
}

// The part of the client area on view, client pixels: (0, 0) to its size,
// moved by the scroll origin.
static plat_rect_t cliente_visible(const ventana_t *v)
{
    return plat_rect(v->despl_x, v->despl_y, acota32((int64_t)v->despl_x + ancho_cliente(v)),
                     acota32((int64_t)v->despl_y + alto_cliente(v)));
}

// The rectangles of the window's own scroll bars, window pixels; false for
// a bar it does not have.
static bool rect_barra(const ventana_t *v, int barra, plat_rect_t *r)
{
    uint32_t bit = barra == PLAT_SB_VERT ? PLAT_WS_VSCROLL : PLAT_WS_HSCROLL;
    if (!(v->estilo & bit)) return false;
    bordes_t b = bordes(v);
    // b.der counts the bar and the frame to the right of it, so this is the bar's left edge: a
    // window 200 wide with a frame of 4 and a bar of 16 has b.der 20, and its bar runs from 180 to
    // 196. The lines below hold the edge inside the near border when the window is smaller than
    // its own frame.
    int64_t x1 = (int64_t)v->ancho - b.der, y1 = (int64_t)v->alto - b.abj;
    if (x1 < b.izq) x1 = b.izq;
    if (y1 < b.arr) y1 = b.arr;
    if (barra == PLAT_SB_VERT)
        *r = rect_de(x1, b.arr, plat_metrica_sistema(PLAT_SM_CXVSCROLL), y1 - b.arr);
    else
        *r = rect_de(b.izq, y1, x1 - b.izq, plat_metrica_sistema(PLAT_SM_CYHSCROLL));
    return true;
}

// A child's own visible bit is not enough: every window up to the top-level one must have it too.
// Children keep their bit while a parent is hidden, and so come back with it.
static bool visible_real(const ventana_t *v)
{
    for (; v; v = es_hija(v) ? busca(v->padre) : nullptr)
        if (!(v->estilo & PLAT_WS_VISIBLE)) return false;
    return true;
}

// True when neither the window nor any parent above it is disabled. Disabling a dialog thus stops
// input to its controls without touching their own bits.
static bool puede_recibir(const ventana_t *v)
{
    for (; v; v = es_hija(v) ? busca(v->padre) : nullptr)
        if (v->estilo & PLAT_WS_DISABLED) return false;
    return true;
}

// Strictly below padre and through child links: a window is not its own descendant, and owned
// windows do not count. Use en_arbol where the window itself should match.
static bool es_descendiente(uintptr_t padre, uintptr_t n)
{
    ventana_t *v = busca(n);
    while (v && es_hija(v)) {
        if (v->padre == padre) return true;
        v = busca(v->padre);
    }
    return false;
}

static bool en_arbol(uintptr_t raiz_n, uintptr_t n)
{
    return n != 0 && (n == raiz_n || es_descendiente(raiz_n, n));
}

// ---- Contexts ----

static plat_region_t *region_visible(const ventana_t *v, bool marco)
{
    // Builds, in pixels of the top-level image, the part of the window that may be drawn on. The
    // region belongs to the caller. A window that is not really visible gets an empty one, so
    // drawing on it leaves no trace.
    plat_region_t *reg = plat_region_crea();
    if (!visible_real(v)) return reg;
    int64_t ix, iy;
    pos_imagen(v, &ix, &iy);
    plat_rect_t r;
    if (marco) {
        r = rect_de(ix, iy, v->ancho, v->alto);
    } else {
        bordes_t b = bordes(v);
        r = rect_de(ix + b.izq, iy + b.arr, ancho_cliente(v), alto_cliente(v));
    }
    plat_region_pon_rect(reg, &r);
    // Climbs one level at a time. At each one the region is cut to the parent's client area, and
    // the siblings that cover the current ancestor are taken out when that ancestor asks for it,
    // so a window is also clipped by what lies over its parent.
    for (const ventana_t *a = v; es_hija(a);) {
        const ventana_t *p = busca(a->padre);
        if (p == nullptr) break;
        int64_t px, py;
        pos_imagen(p, &px, &py);
        bordes_t b = bordes(p);
        plat_rect_t cp = rect_de(px + b.izq, py + b.arr, ancho_cliente(p), alto_cliente(p));
        plat_region_interseca_rect(reg, &cp);
        if (a->estilo & PLAT_WS_CLIPSIBLINGS) {
            for (uintptr_t h : p->hijas) {
                // The list runs from the top down, so the windows met before this one are those
                // above it: with the siblings A, B, C, B loses the area of A and keeps that of C.
                if (h == a->id) break;   // only the siblings above
                const ventana_t *s = busca(h);
                if (s == nullptr || !(s->estilo & PLAT_WS_VISIBLE)) continue;
                plat_rect_t rs = rect_de(px + b.izq - p->despl_x + s->x, py + b.arr - p->despl_y + s->y,
                                         s->ancho, s->alto);
                plat_region_resta_rect(reg, &rs);
            }
        }
        a = p;
    }
    // Direct children are enough here, since grandchildren cannot show outside them. This applies
    // to whole-window contexts as well as to client ones.
    if (v->estilo & PLAT_WS_CLIPCHILDREN) {
        bordes_t b = bordes(v);
        for (uintptr_t h : v->hijas) {
            const ventana_t *c = busca(h);
            if (c == nullptr || !(c->estilo & PLAT_WS_VISIBLE)) continue;
            plat_rect_t rc = rect_de(ix + b.izq - v->despl_x + c->x, iy + b.arr - v->despl_y + c->y,
                                     c->ancho, c->alto);
            plat_region_resta_rect(reg, &rc);
        }
    }
    return reg;
}

// Settles a context's image, origin and clip from the window as it is now. It can be run again at
// any time, which is how actualiza_dcs brings contexts up to date after a window moves, is
// restacked or dies.
static void prepara_dc(dc_registrado_t &d)
{
    ventana_t *v = busca(d.hwnd);
    ventana_t *r = raiz(v);
    if (v == nullptr || r == nullptr || r->imagen == nullptr) {
        plat_dc_pon_imagen(d.dc, nullptr);
        return;
    }
    if (plat_dc_imagen(d.dc) != r->imagen) plat_dc_pon_imagen(d.dc, r->imagen);
    int64_t ix, iy;
    pos_imagen(v, &ix, &iy);
    // A client context has its origin at client pixel (0, 0), scrolled or not, so a procedure
    // draws in client pixels and the context places them. A whole-window context starts at the
    // corner of the frame.
    if (!d.marco) {
        bordes_t b = bordes(v);
        ix += b.izq - v->despl_x;
        iy += b.arr - v->despl_y;
    }
    plat_dc_pon_origen(d.dc, acota32(ix), acota32(iy));
    plat_region_t *reg = region_visible(v, d.marco);
    // The update region is kept in client pixels, and a shifted copy is what clips the context.
    // Shifting the stored one would move it a second time on the next refresh.
    if (d.pintura) {
        plat_region_t *p = plat_region_copia(d.pintura);
        plat_region_desplaza(p, acota32(ix), acota32(iy));
        plat_region_interseca(reg, p);
        plat_region_libera(p);
    }
    plat_dc_pon_region_sistema(d.dc, reg);
    plat_region_libera(reg);
}

// To be called after any change of place, size, frame style, stacking, visibility or image, and
// before a window procedure may draw again. Otherwise an open context keeps drawing at the old
// place with the old clip.
static void actualiza_dcs(void)
{
    for (dc_registrado_t &d : s_dcs) prepara_dc(d);
}

// Takes over pintura, and frees it even when no context could be made, so the caller must not
// touch the region after the call.
static plat_dc_t *registra_dc(uintptr_t n, bool marco, plat_region_t *pintura)
{
    plat_dc_t *dc = plat_dc_crea(nullptr);
    if (dc == nullptr) {
        plat_region_libera(pintura);
        return nullptr;
    }
    s_dcs.push_back(dc_registrado_t{dc, n, marco, pintura});
    prepara_dc(s_dcs.back());
    return dc;
}

// What the context of window n has written since last asked, handed to the
// screen in screen pixels (its window's image lies at its top-level
// window's place).
static void presenta_tocado(uintptr_t n, plat_dc_t *dc)
{
    plat_rect_t t;
    if (!plat_dc_toma_tocado(dc, &t)) return;
    ventana_t *v = busca(n);
    const ventana_t *r = v ? raiz(v) : nullptr;
    // When the context no longer draws on the window's present image, the touched area has no
    // place on the screen and is dropped. Otherwise it is moved by the top-level window's corner:
    // with the window at (100, 50), an area from (10, 10) to (30, 20) is reported at (110, 60), 20
    // by 10.
    if (r == nullptr || plat_dc_imagen(dc) != r->imagen) return;
    plat_rect_t zona = rect_de(int64_t(r->x) + t.izq, int64_t(r->y) + t.arr, int64_t(t.der) - t.izq,
                               int64_t(t.abj) - t.arr);
    plat_sistema()->presenta(&zona);
}

// The end of an event's handling: what the contexts still open have drawn
// goes to the screen now (a dialog loop keeps one open on the main window
// for as long as it runs), and the screen shows every change made so far.
static void presenta_dibujado(void)
{
    for (dc_registrado_t &d : s_dcs) presenta_tocado(d.hwnd, d.dc);
    plat_sistema()->presenta(nullptr);
    if (s_gancho_presentado) s_gancho_presentado();
}

// Returns false, and frees nothing, for a context that is not in the table, which covers one
// released twice. What was drawn is handed to the screen before the context goes, because the
// record of it lives in the context.
static bool libera_dc(plat_dc_t *dc)
{
    for (size_t i = 0; i < s_dcs.size(); i++) {
        if (s_dcs[i].dc != dc) continue;
        presenta_tocado(s_dcs[i].hwnd, dc);
        plat_region_libera(s_dcs[i].pintura);
        plat_dc_libera(dc);
        s_dcs.erase(s_dcs.begin() + (long)i);
        return true;
    }
    return false;
}

static void presenta(const ventana_t *v)
{
    plat_rect_t zona;
    // Many callers pass busca(n) after sending messages. If the window died meanwhile this gets
    // nullptr and refreshes the whole screen, which also covers the place it left.
    if (v == nullptr) {
        zona = plat_rect(0, 0, plat_pantalla_ancho(), plat_pantalla_alto());
    } else {
        const ventana_t *r = raiz(const_cast<ventana_t *>(v));
        if (r == nullptr) return;
        zona = rect_de(r->x, r->y, r->ancho, r->alto);
    }
    plat_sistema()->presenta(&zona);
}

// A new image for a top-level window of its size (none when a side is 0).
static void rehaz_imagen(ventana_t *v)
{
    // Contexts open on this window still name the old image after this, so a caller with a window
    // already in use runs actualiza_dcs before anything else can draw. The old contents are not
    // carried over: the window has to be invalidated too.
    plat_imagen_libera(v->imagen);
    v->imagen = nullptr;
    // Each side of the image is held to 32767, while ancho and alto keep the size asked for.
    if (v->ancho > 0 && v->alto > 0)
        v->imagen = plat_imagen_crea(std::min<int32_t>(v->ancho, 32767), std::min<int32_t>(v->alto, 32767),
                                     plat_pantalla_bits());
    if (v->imagen) plat_imagen_rellena(v->imagen, plat_color_sistema(PLAT_COLOR_BTNFACE));
}

// ---- Update regions ----

static void invalida_interno(ventana_t *v, const plat_region_t *region, bool borrar, bool hijas_siempre)
{
    // Adds a region (the whole client area on view when NULL) to what the window has to paint. It
    // sends no messages: painting comes later, through busca_pintura or plat_ventana_actualiza.
    // What falls outside the view is cut away first, and if nothing is left the erase request is
    // dropped with it.
    plat_rect_t cli = cliente_visible(v);
    plat_region_t *r = region ? plat_region_copia(region) : plat_region_crea_rect(&cli);
    plat_region_interseca_rect(r, &cli);
    if (plat_region_es_vacia(r)) {
        plat_region_libera(r);
        return;
    }
    if (v->actualizacion == nullptr) v->actualizacion = plat_region_crea();
    plat_region_une(v->actualizacion, r);
    // Only ever set here: a later invalidation without erasing does not cancel an earlier one that
    // asked for it.
    if (borrar) v->borrar = true;
    // A window that does not clip its children paints over them, so the damage has to be passed on
    // to them. hijas_siempre forces this for a clipping window too, as when it is shown or its
    // image was made anew.
    if (hijas_siempre || !(v->estilo & PLAT_WS_CLIPCHILDREN)) {
        std::vector<uintptr_t> hijas = v->hijas;
        for (uintptr_t h : hijas) {
            ventana_t *c = busca(h);
            if (c == nullptr || !(c->estilo & PLAT_WS_VISIBLE)) continue;
            plat_rect_t rc = rect_de(c->x, c->y, c->ancho, c->alto);
            if (!plat_region_corta_rect(r, &rc)) continue;
            bordes_t b = bordes(c);
            // The damage is split between the child's frame and its client area. For a child at
            // (20, 30) with borders of 2, damage from (20, 30) to (25, 35) touches both: what is
            // left after taking the client rectangle away marks the frame as pending, and the
            // inner part goes down into the child.
            plat_region_t *rh = plat_region_copia(r);
            plat_region_interseca_rect(rh, &rc);
            plat_rect_t cc = rect_de((int64_t)c->x + b.izq, (int64_t)c->y + b.arr, ancho_cliente(c), alto_cliente(c));
            plat_region_t *interior = plat_region_copia(rh);
            plat_region_resta_rect(rh, &cc);
            if (!plat_region_es_vacia(rh)) c->marco_pendiente = true;
            plat_region_desplaza(interior, acota32(-(int64_t)c->x - b.izq), acota32(-(int64_t)c->y - b.arr));
            invalida_interno(c, interior, borrar, hijas_siempre);
            plat_region_libera(interior);
            plat_region_libera(rh);
        }
    }
    plat_region_libera(r);
}

// The frame, the client area and every visible descendant, whatever the clipping styles say.
static void invalida_todo(ventana_t *v, bool borrar)
{
    v->marco_pendiente = true;
    invalida_interno(v, nullptr, borrar, true);
}

// Takes a region off what is waiting to be painted, or all of it when NULL. The children and a
// pending frame are not touched. The erase request lasts while any part is still waiting, since
// that part has yet to be erased.
static void valida_interno(ventana_t *v, const plat_region_t *region)
{
    if (v->actualizacion == nullptr) return;
    if (region == nullptr) {
        plat_region_vacia(v->actualizacion);
        v->borrar = false;
        return;
    }
    plat_region_resta(v->actualizacion, region);
    if (plat_region_es_vacia(v->actualizacion)) v->borrar = false;
}

static bool necesita_pintura(const ventana_t *v)
{
    return v->marco_pendiente || (v->actualizacion && !plat_region_es_vacia(v->actualizacion));
}

// Invalidates the part of the parent that the child's window rectangle
// covers (in the parent's client pixels).
static void invalida_en_padre(const ventana_t *c, const plat_rect_t *r)
{
    // The parent's background is to be erased under the child. Other children of a parent that
    // clips them are left out, since erasing the parent does not reach their pixels.
    ventana_t *p = busca(c->padre);
    if (p == nullptr) return;
    plat_region_t *reg = plat_region_crea_rect(r);
    invalida_interno(p, reg, true, false);
    plat_region_libera(reg);
}

// ---- Frames ----

static const plat_fuente_t *fuente_titulo(void)
{
    static plat_fuente_t *f = nullptr;
    static bool hecha = false;
    if (!hecha) {
        // Set before trying, so a font that cannot be made is not asked for again at each title
        // bar; the default font serves from then on.
        hecha = true;
        plat_fuente_logica_t lf{};
        lf.alto = -11;
        lf.peso = PLAT_PESO_NEGRITA;
        strcpy(lf.cara, "MS Sans Serif");
        f = plat_fuente_crea(&lf);
    }
    return f ? f : plat_fuente_defecto();
}

static void linea(plat_dc_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat_color_t c)
{
    plat_brocha_t b = plat_brocha_solida(c);
    plat_rect_t r = plat_rect_normalizado(x1, y1, x2, y2);
    // Both ends belong to the line: from x 2 to x 9 on one row the rectangle becomes 2 to 10 and
    // fills 8 pixels. One added pixel across gives it its thickness.
    r.der += 1;
    r.abj += 1;
    plat_dc_rellena_rect(dc, &r, &b);
}

// Two-colour edge just inside r: claro on the top and left, oscuro on the
// bottom and right.
static void borde_3d(plat_dc_t *dc, const plat_rect_t &r, plat_color_t claro, plat_color_t oscuro)
{
    if (r.der - r.izq < 1 || r.abj - r.arr < 1) return;
    linea(dc, r.izq, r.arr, r.der - 1, r.arr, claro);
    linea(dc, r.izq, r.arr, r.izq, r.abj - 1, claro);
    // The dark sides are drawn after the light ones and so take the two shared corners, top right
    // and bottom left.
    linea(dc, r.izq, r.abj - 1, r.der - 1, r.abj - 1, oscuro);
    linea(dc, r.der - 1, r.arr, r.der - 1, r.abj - 1, oscuro);
}

static void encoge(plat_rect_t &r, int32_t n)
{
    r.izq += n;
    r.arr += n;
    r.der -= n;
    r.abj -= n;
}

// The frame's thickness inside the window rectangle (the title bar starts
// there).
static int32_t grosor_marco(uint32_t e, uint32_t x)
{
    // The outer frame alone, without the edge styles that calcula_bordes adds, because the title
    // bar lies between the frame and those edges.
    if (e & PLAT_WS_THICKFRAME) return plat_metrica_sistema(PLAT_SM_CXFRAME);
    if (e & PLAT_WS_DLGFRAME || x & PLAT_WS_EX_DLGMODALFRAME) return plat_metrica_sistema(PLAT_SM_CXDLGFRAME);
    return (e & PLAT_WS_BORDER) ? 1 : 0;
}

// The close box at the right of the title bar, in window coordinates (the
// frame's corner at 0, 0); false for a window without one.  The painted box
// and the hit test share it.
static bool rect_cierre(const ventana_t *v, plat_rect_t *caja)
{
    uint32_t e = v->estilo;
    if ((e & PLAT_WS_CAPTION) != PLAT_WS_CAPTION || !(e & PLAT_WS_SYSMENU)) return false;
    plat_rect_t r = plat_rect(0, 0, v->ancho, v->alto);
    encoge(r, grosor_marco(e, v->estilo_ext));
    int32_t alto = plat_metrica_sistema(PLAT_SM_CYCAPTION);
    // With a title bar height of 19 the box is 14 on a side. In a window 200 wide with a frame of
    // 4 it runs from x 180 to 194 and from y 6 to 20, two pixels in from the right and top of the
    // bar.
    int32_t lado = alto - 5;
    int32_t der = r.der, arr = r.arr;
    *caja = plat_rect(der - lado - 2, arr + 2, der - 2, arr + 2 + lado);
    return true;
}

// Draws the non-client area: frame, edges and title bar with its text.
static void pinta_marco(uintptr_t n)
{
    ventana_t *v = busca(n);
    if (v == nullptr) return;
    // Cleared before the early return for windows without any frame. Left set, it would keep
    // necesita_pintura true and bring WM_PAINT back without end.
    v->marco_pendiente = false;
    bordes_t b = bordes(v);
    if (b.izq == 0 && b.arr == 0 && b.der == 0 && b.abj == 0) return;
    plat_dc_t *dc = registra_dc(n, true, nullptr);
    if (dc == nullptr) return;
    plat_rect_t r = plat_rect(0, 0, v->ancho, v->alto);
    uint32_t e = v->estilo, x = v->estilo_ext;
    if (e & PLAT_WS_THICKFRAME || e & PLAT_WS_DLGFRAME || x & PLAT_WS_EX_DLGMODALFRAME) {
        int32_t grosor = (e & PLAT_WS_THICKFRAME) ? plat_metrica_sistema(PLAT_SM_CXFRAME)
                                                 : plat_metrica_sistema(PLAT_SM_CXDLGFRAME);
        plat_brocha_t cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        // Concentric one-pixel rings, the frame's full thickness: with a grosor of 4 they sit 0,
        // 1, 2 and 3 pixels in. The two raised edges that follow are drawn over the outer pair.
        for (int32_t i = 0; i < grosor; i++) {
            plat_rect_t ri = r;
            encoge(ri, i);
            plat_dc_marco_rect(dc, &ri, &cara);
        }
        borde_3d(dc, r, plat_color_sistema(PLAT_COLOR_3DLIGHT), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
        plat_rect_t r2 = r;
        encoge(r2, 1);
        borde_3d(dc, r2, plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
        // r shrinks past each layer as it is drawn, so the order of frame, title bar, client edge
        // and static edge fixes where each of them lands.
        encoge(r, grosor);
    } else if (e & PLAT_WS_BORDER) {
        plat_brocha_t negro = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOWFRAME));
        plat_dc_marco_rect(dc, &r, &negro);
        encoge(r, 1);
    }
    if ((e & PLAT_WS_CAPTION) == PLAT_WS_CAPTION) {
        int32_t alto = plat_metrica_sistema(PLAT_SM_CYCAPTION);
        // A child with a title bar shows as active when its top-level window is, since s_activa
        // holds top-level windows.
        bool activa = raiz(v) && raiz(v)->id == s_activa;
        // The last row of the title bar's height is left out here and drawn in the face colour
        // just below, as a line between the title and what follows.
        plat_rect_t barra = plat_rect(r.izq, r.arr, r.der, r.arr + alto - 1);
        plat_brocha_t fondo = plat_brocha_solida(
            plat_color_sistema(activa ? PLAT_COLOR_ACTIVECAPTION : PLAT_COLOR_INACTIVECAPTION));
        plat_dc_rellena_rect(dc, &barra, &fondo);
        linea(dc, r.izq, r.arr + alto - 1, r.der - 1, r.arr + alto - 1, plat_color_sistema(PLAT_COLOR_BTNFACE));
        plat_rect_t texto = barra;
        texto.izq += 4;
        plat_rect_t caja;
        if (rect_cierre(v, &caja)) {
            plat_brocha_t cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
            plat_dc_rellena_rect(dc, &caja, &cara);
            borde_3d(dc, caja, plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
            plat_pluma_t p = plat_pluma(PLAT_PS_SOLID, 1, plat_color_sistema(PLAT_COLOR_BTNTEXT));
            plat_dc_pon_pluma(dc, &p);
            plat_dc_mueve_a(dc, caja.izq + 4, caja.arr + 3, nullptr);
            plat_dc_linea_a(dc, caja.der - 4, caja.abj - 3);
            plat_dc_mueve_a(dc, caja.der - 5, caja.arr + 3, nullptr);
            plat_dc_linea_a(dc, caja.izq + 3, caja.abj - 3);
            // The title ends before the close box and is cut with an ellipsis there, so a long one
            // does not run under the box.
            texto.der = caja.izq - 2;
        }
        v = busca(n);
        plat_dc_pon_fuente(dc, fuente_titulo());
        plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
        plat_dc_pon_color_texto(
            dc, plat_color_sistema(activa ? PLAT_COLOR_CAPTIONTEXT : PLAT_COLOR_INACTIVECAPTIONTEXT));
        plat_dc_texto_rect(dc, v->texto.c_str(), (int)v->texto.size(), &texto,
                           PLAT_DT_LEFT | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE | PLAT_DT_END_ELLIPSIS);
        r.arr += alto;
    }
    if (x & PLAT_WS_EX_CLIENTEDGE) {
        borde_3d(dc, r, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT));
        plat_rect_t r2 = r;
        encoge(r2, 1);
        borde_3d(dc, r2, plat_color_sistema(PLAT_COLOR_3DDKSHADOW), plat_color_sistema(PLAT_COLOR_3DLIGHT));
        encoge(r, 2);
    }
    if (x & PLAT_WS_EX_STATICEDGE) {
        borde_3d(dc, r, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT));
        encoge(r, 1);
    }
    plat_rect_t rv, rh;
    bool hay_v = rect_barra(v, PLAT_SB_VERT, &rv), hay_h = rect_barra(v, PLAT_SB_HORZ, &rh);
    if (hay_v && hay_h) {   // the square where the two meet
        plat_rect_t esquina = plat_rect(rv.izq, rh.arr, rv.der, rh.abj);
        plat_brocha_t cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        plat_dc_rellena_rect(dc, &esquina, &cara);
    }
    if (hay_v || hay_h) plat_desplaza_pinta_ventana(mango(n), dc, hay_v ? &rv : nullptr, hay_h ? &rh : nullptr);
    // Releasing the context is also what sends the drawn frame to the screen.
    libera_dc(dc);
}

// ---- Creating ----

plat_lparam_t plat_lparam_tecla(uint8_t scan, BOOL extendida, BOOL alt, BOOL antes_abajo, BOOL subida)
{
    // The low bits hold a repeat count of 1. Letting go of a key with scan code 0x1C gives
    // 0xC01C0001: count 1, the scan code from bit 16, and bits 30 and 31 for a key that was down
    // and is now up. The cast through int32_t at the end makes key releases negative where the
    // parameter is 64 bits wide.
    uint32_t v = 1u | ((uint32_t)scan << 16);
    if (extendida) v |= 1u << 24;
    if (alt) v |= 1u << 29;
    if (antes_abajo) v |= 1u << 30;
    if (subida) v |= 1u << 31;
    return (plat_lparam_t)(int32_t)v;
}

static void envia_tamanyo_y_posicion(uintptr_t n, bool mover, bool dimensionar)
{
    // Reports the window's present place and size. Either message may end in the window's death,
    // so it is looked up again between the two, and callers have to do the same afterwards.
    ventana_t *v = busca(n);
    if (v == nullptr) return;
    if (mover) {
        int64_t ox, oy;
        // WM_MOVE gives the client corner in the parent's client pixels for a child and on the
        // screen for a top-level window. origen_pantalla has the scroll taken off, so it is put
        // back here: scrolling the contents is not a move.
        if (es_hija(v)) {
            bordes_t b = bordes(v);
            ox = (int64_t)v->x + b.izq;
            oy = (int64_t)v->y + b.arr;
        } else {
            origen_pantalla(v, &ox, &oy);
            ox += v->despl_x;
            oy += v->despl_y;
        }
        envia(n, PLAT_WM_MOVE, 0, PLAT_HAZ_PARAM(ox, oy));
    }
    v = busca(n);
    if (v && dimensionar) {
        // A minimised window reports a size of 0 by 0, although its record keeps the real one for
        // when it is restored.
        bool min = (v->estilo & PLAT_WS_MINIMIZE) != 0;
        int tipo = min                                ? PLAT_SIZE_MINIMIZED
                   : plat_ventana_maximizada(mango(n)) ? PLAT_SIZE_MAXIMIZED
                                                       : PLAT_SIZE_RESTORED;
        envia(n, PLAT_WM_SIZE, tipo,
              min ? 0 : PLAT_HAZ_PARAM(ancho_cliente(v), alto_cliente(v)));
    }
}

plat_hwnd_t plat_ventana_crea(uint32_t estilo_ext, const char *clase, const char *texto, uint32_t estilo,
                              int32_t x, int32_t y, int32_t ancho, int32_t alto, plat_hwnd_t padre,
                              int32_t id, void *parametro)
{
    registra_estandar();
    long ic = busca_clase(clase);
    if (ic < 0) return nullptr;
    bool hija = (estilo & PLAT_WS_CHILD) != 0;
    uintptr_t np = 0, npr = 0;
    if (hija) {
        ventana_t *p = busca(padre);
        // A parent on its way out takes no more children; otherwise destruye_arbol, which goes on
        // until the list is empty, could be fed new ones without end by a procedure that creates
        // them.
        if (p == nullptr || p->destruyendo) return nullptr;
        np = p->id;
    } else if (padre != nullptr) {
        // Any window may be named as owner, but its top-level window is what gets recorded. A box
        // opened with a button as its owner belongs to the button's dialog.
        ventana_t *o = raiz(busca(padre));
        if (o == nullptr || o->destruyendo) return nullptr;
        npr = o->id;
    }
    // A window that is neither child nor popup gets a title bar whether it was asked for or not.
    // plat_ventana_ajusta_rect makes the same addition, so that sizes worked out beforehand agree.
    if (!hija && !(estilo & PLAT_WS_POPUP)) estilo |= PLAT_WS_CAPTION | PLAT_WS_CLIPSIBLINGS;
    // One default coordinate is enough to drop both, and likewise for the two sizes below.
    if (x == PLAT_CW_DEFECTO || y == PLAT_CW_DEFECTO) x = y = 0;
    if (ancho == PLAT_CW_DEFECTO || alto == PLAT_CW_DEFECTO) {
        ancho = plat_pantalla_ancho() / 2;
        alto = plat_pantalla_alto() / 2;
    }
    bool mostrar = (estilo & PLAT_WS_VISIBLE) != 0;

    auto v = std::make_unique<ventana_t>();
    v->id = s_siguiente_id++;
    v->clase = (size_t)ic;
    v->proc = s_clases[(size_t)ic].proc;
    // The window is born hidden. The visible bit is added at the end by plat_ventana_muestra, so
    // the procedure sees WM_CREATE, WM_MOVE and WM_SIZE before it is shown or painted.
    v->estilo = estilo & ~(uint32_t)PLAT_WS_VISIBLE;
    v->estilo_ext = estilo_ext;
    v->ctl_id = id;
    v->datos = 0;
    v->padre = np;
    v->propietario = npr;
    v->x = x;
    v->y = y;
    v->ancho = ancho < 0 ? 0 : ancho;
    v->alto = alto < 0 ? 0 : alto;
    v->actualizacion = nullptr;
    v->borrar = false;
    v->marco_pendiente = true;
    v->destruyendo = false;
    v->ultimo_popup = 0;
    v->imagen = nullptr;
    uintptr_t n = v->id;
    if (!hija) rehaz_imagen(v.get());
    s_clases[(size_t)ic].ventanas++;
    s_ventanas[n] = std::move(v);
    // A new child goes below its siblings, which makes the creation order of a dialog's controls
    // the order of the list. A new top-level window goes on top of the others.
    if (hija) busca(np)->hijas.push_back(n);
    else s_superiores.insert(s_superiores.begin(), n);

    plat_creacion_t cs;
    cs.parametro = parametro;
    cs.padre = padre;
    cs.id = id;
    cs.x = x;
    cs.y = y;
    cs.ancho = ancho;
    cs.alto = alto;
    // The style as asked for, visible bit included, unlike the one in the record at this moment.
    cs.estilo = estilo;
    cs.estilo_ext = estilo_ext;
    cs.nombre = texto;
    cs.clase = clase;
    // WM_NCCREATE refuses with 0 and WM_CREATE with -1. The lookups after each are needed because
    // a procedure can destroy its window and still return an accepting value. On a refusal the
    // half-made window goes through the ordinary destroy path; if it has already gone, that call
    // does nothing.
    if (envia(n, PLAT_WM_NCCREATE, 0, (plat_lparam_t)&cs) == 0 || busca(n) == nullptr ||
        envia(n, PLAT_WM_CREATE, 0, (plat_lparam_t)&cs) == -1 || busca(n) == nullptr) {
        plat_ventana_destruye(mango(n));
        return nullptr;
    }
    // Sent even though nothing has changed since the record was made: procedures lay out their
    // contents on the first WM_SIZE.
    envia_tamanyo_y_posicion(n, true, true);
    if (busca(n) == nullptr) return nullptr;
    if (mostrar) plat_ventana_muestra(mango(n), PLAT_SW_SHOW);
    return busca(n) ? mango(n) : nullptr;
}

BOOL plat_ventana_valida(plat_hwnd_t hwnd)
{
    return busca(hwnd) ? CIERTO : FALSO;
}

// ---- Activation ----

static void envia_a_superiores(uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    // Walks a copy, because a procedure may create, destroy or restack windows. Those that die on
    // the way are skipped by envia, and those made on the way are not told.
    std::vector<uintptr_t> lista = s_superiores;
    for (uintptr_t n : lista) envia(n, m, wp, lp);
}

// Brings a top-level window and its owned windows to the top.
static void trae_arriba(uintptr_t n)
{
    // Moves the window to the front and then its owned windows over it, last first, so that they
    // keep their order. With P1 and P2 owned by N, the list P1, P2, N, X becomes N, P1, P2, X,
    // then P2, N, P1, X, and ends as P1, P2, N, X.
    auto it = std::find(s_superiores.begin(), s_superiores.end(), n);
    if (it == s_superiores.end()) return;
    s_superiores.erase(it);
    s_superiores.insert(s_superiores.begin(), n);
    std::vector<uintptr_t> propias;
    for (uintptr_t h : s_superiores) {
        ventana_t *w = busca(h);
        if (w && w->propietario == n) propias.push_back(h);
    }
    for (auto r = propias.rbegin(); r != propias.rend(); ++r) trae_arriba(*r);
}

// Takes the focus away when it lies anywhere in the tree. s_foco is cleared before the message, so
// a procedure that sets the focus while handling WM_KILLFOCUS does not have its choice overwritten
// afterwards.
static void quita_foco_en(uintptr_t raiz_n)
{
    if (s_foco != 0 && en_arbol(raiz_n, s_foco)) {
        uintptr_t viejo = s_foco;
        s_foco = 0;
        envia(viejo, PLAT_WM_KILLFOCUS, 0, 0);
    }
}

// Moves activation and returns the window that had it. The old window is told first and loses the
// focus, then the program's windows hear of WM_ACTIVATEAPP if that state changes, and last the new
// window is told. With nueva 0 only the first half happens. Any of these messages may change
// s_activa or destroy windows, which is why numbers are looked up again between them.
static uintptr_t activa_interna(uintptr_t nueva, bool por_clic)
{
    uintptr_t vieja = s_activa;
    // The window is already active: it comes to the top, and no message is sent.
    if (nueva == vieja) {
        if (nueva) trae_arriba(nueva);
        return vieja;
    }
    if (vieja != 0 && busca(vieja)) {
        ventana_t *vv = busca(vieja);
        bool min = (vv->estilo & PLAT_WS_MINIMIZE) != 0;
        s_activa = 0;
        envia(vieja, PLAT_WM_NCACTIVATE, FALSO, 0);
        envia(vieja, PLAT_WM_ACTIVATE, PLAT_HAZ_WPARAM(PLAT_WA_INACTIVE, min ? 1 : 0), (plat_lparam_t)nueva);
        quita_foco_en(vieja);
    }
    s_activa = 0;
    ventana_t *nv = busca(nueva);
    // There is nobody to activate, so the program as a whole becomes inactive, once.
    if (nv == nullptr || nv->destruyendo) {
        if (s_programa_activo) {
            s_programa_activo = false;
            envia_a_superiores(PLAT_WM_ACTIVATEAPP, FALSO, 0);
        }
        actualiza_dcs();
        return vieja;
    }
    s_activa = nueva;
    trae_arriba(nueva);
    // Each owner up the chain remembers the new window, for plat_ventana_ultimo_popup.
    for (ventana_t *o = busca(nv->propietario); o; o = busca(o->propietario)) o->ultimo_popup = nueva;
    actualiza_dcs();
    if (!s_programa_activo) {
        s_programa_activo = true;
        envia_a_superiores(PLAT_WM_ACTIVATEAPP, CIERTO, 0);
    }
    if (s_activa != nueva) return vieja;   // a procedure moved activation elsewhere
    nv = busca(nueva);
    if (nv == nullptr) return vieja;
    bool min = (nv->estilo & PLAT_WS_MINIMIZE) != 0;
    envia(nueva, PLAT_WM_NCACTIVATE, CIERTO, 0);
    envia(nueva, PLAT_WM_ACTIVATE,
          PLAT_HAZ_WPARAM(por_clic ? PLAT_WA_CLICKACTIVE : PLAT_WA_ACTIVE, min ? 1 : 0), (plat_lparam_t)vieja);
    presenta(busca(nueva));
    return vieja;
}

// The window that takes activation when `saliente` goes: its owner when it
// can, else the topmost other visible, enabled top-level window.
static uintptr_t elige_otra(uintptr_t saliente)
{
    // The owner is preferred, so that closing a dialog returns to the window that opened it
    // whatever else is stacked higher. It is passed over when hidden, disabled, minimised or being
    // destroyed.
    ventana_t *s = busca(saliente);
    if (s) {
        ventana_t *o = busca(s->propietario);
        if (o && !o->destruyendo && (o->estilo & PLAT_WS_VISIBLE) && !(o->estilo & PLAT_WS_DISABLED) &&
            !(o->estilo & PLAT_WS_MINIMIZE))
            return o->id;
    }
    for (uintptr_t h : s_superiores) {
        if (h == saliente) continue;
        ventana_t *w = busca(h);
        if (w == nullptr || w->destruyendo) continue;
        // Windows owned by the one leaving, at any depth, are not candidates, since they depend on
        // a window that is going away.
        bool propia = false;
        for (ventana_t *o = busca(w->propietario); o; o = busca(o->propietario))
            if (o->id == saliente) propia = true;
        if (propia) continue;
        if ((w->estilo & PLAT_WS_VISIBLE) && !(w->estilo & PLAT_WS_DISABLED) && !(w->estilo & PLAT_WS_MINIMIZE))
            return h;
    }
    return 0;
}

// Another program took the keyboard focus (gana FALSO) or gave it back.
// Losing it deactivates the active window (WM_NCACTIVATE, WM_ACTIVATE with
// WA_INACTIVE and no window of ours as the other one, the focus taken) and
// the program (WM_ACTIVATEAPP to every top-level window); gaining it
// activates again the window that was active, or, when that one has gone or
// cannot be active, the topmost one that can.
static void activa_desde_fuera(bool gana)
{
    if (!gana) {
        uintptr_t vieja = busca(s_activa) ? s_activa : 0;
        // A second notice of loss finds nothing active and is ignored. Without this it would
        // overwrite s_activa_fuera with 0, and the window to return to would be forgotten.
        if (vieja == 0 && !s_programa_activo) return;
        s_activa_fuera = vieja;
        s_activa = 0;
        if (vieja != 0) {
            ventana_t *vv = busca(vieja);
            bool min = (vv->estilo & PLAT_WS_MINIMIZE) != 0;
            envia(vieja, PLAT_WM_NCACTIVATE, FALSO, 0);
            envia(vieja, PLAT_WM_ACTIVATE, PLAT_HAZ_WPARAM(PLAT_WA_INACTIVE, min ? 1 : 0), 0);
            quita_foco_en(vieja);
        }
        if (s_programa_activo) {
            s_programa_activo = false;
            envia_a_superiores(PLAT_WM_ACTIVATEAPP, FALSO, 0);
        }
        actualiza_dcs();
        return;
    }
    // The program already has an active window, so a notice of gain changes nothing.
    if (s_programa_activo && busca(s_activa)) return;
    uintptr_t n = s_activa_fuera;
    s_activa_fuera = 0;
    ventana_t *v = busca(n);
    if (v == nullptr || v->destruyendo || !(v->estilo & PLAT_WS_VISIBLE) || (v->estilo & PLAT_WS_DISABLED) ||
        (v->estilo & PLAT_WS_MINIMIZE))
        n = elige_otra(0);
    if (n != 0) activa_interna(n, false);
}

// Any window of a tree may be given; its top-level window is what becomes active. Returns the one
// active before. A handle that is not valid changes nothing and gives the present active window.
plat_hwnd_t plat_ventana_activa(plat_hwnd_t hwnd)
{
    ventana_t *v = raiz(busca(hwnd));
    if (v == nullptr) return mango(s_activa);
    return mango(activa_interna(v->id, false));
}

plat_hwnd_t plat_ventana_activa_actual(void)
{
    return busca(s_activa) ? mango(s_activa) : nullptr;
}

// ---- Focus and capture ----

plat_hwnd_t plat_ventana_pon_foco(plat_hwnd_t hwnd)
{
    uintptr_t viejo = busca(s_foco) ? s_foco : 0;
    if (hwnd == nullptr) {
        if (viejo) {
            s_foco = 0;
            envia(viejo, PLAT_WM_KILLFOCUS, 0, 0);
        }
        return mango(viejo);
    }
    ventana_t *v = busca(hwnd);
    if (v == nullptr || v->destruyendo) return nullptr;
    uintptr_t n = v->id;
    ventana_t *r = raiz(v);
    // The focus lives in the active tree, so activation comes first. It can move the focus itself,
    // since the default WM_ACTIVATE takes it for the top-level window, and therefore viejo is read
    // again.
    if (r && r->id != s_activa) {
        activa_interna(r->id, false);
        viejo = busca(s_foco) ? s_foco : 0;
        if (busca(n) == nullptr) return mango(viejo);
    }
    if (viejo == n) return mango(viejo);
    // The focus is recorded before either message is sent. If the procedure losing it sets it
    // elsewhere, the test below finds s_foco changed and the first window gets no late
    // WM_SETFOCUS.
    s_foco = n;
    if (viejo) envia(viejo, PLAT_WM_KILLFOCUS, (plat_wparam_t)n, 0);
    if (s_foco == n && busca(n)) envia(n, PLAT_WM_SETFOCUS, (plat_wparam_t)viejo, 0);
    return mango(viejo);
}

plat_hwnd_t plat_ventana_foco(void)
{
    return busca(s_foco) ? mango(s_foco) : nullptr;
}

plat_hwnd_t plat_ventana_pon_captura(plat_hwnd_t hwnd)
{
    uintptr_t vieja = busca(s_captura) ? s_captura : 0;
    ventana_t *v = busca(hwnd);
    // A dead or null handle leaves the capture as it was; plat_ventana_quita_captura is the way to
    // end it.
    if (v == nullptr) return mango(vieja);
    s_captura = v->id;
    if (vieja && vieja != s_captura) envia(vieja, PLAT_WM_CAPTURECHANGED, 0, (plat_lparam_t)s_captura);
    return mango(vieja);
}

void plat_ventana_quita_captura(void)
{
    uintptr_t vieja = busca(s_captura) ? s_captura : 0;
    // Cleared before the message, so that a procedure answering WM_CAPTURECHANGED with another
    // release does not send it round again.
    s_captura = 0;
    if (vieja) envia(vieja, PLAT_WM_CAPTURECHANGED, 0, 0);
}

plat_hwnd_t plat_ventana_captura(void)
{
    return busca(s_captura) ? mango(s_captura) : nullptr;
}

// ---- Destroying ----

static void quita_mensajes_de(uintptr_t raiz_n)
{
    // Drops queued messages and timers of a window and everything below it. It climbs through the
    // parents' records to decide, so it must run while the tree still stands. Messages without a
    // window are kept.
    auto fuera = [raiz_n](const plat_msg_t &m) { return m.hwnd && en_arbol(raiz_n, num(m.hwnd)); };
    s_cola.erase(std::remove_if(s_cola.begin(), s_cola.end(), fuera), s_cola.end());
    s_entrada.erase(std::remove_if(s_entrada.begin(), s_entrada.end(), fuera), s_entrada.end());
    s_temporizadores.erase(std::remove_if(s_temporizadores.begin(), s_temporizadores.end(),
                                          [raiz_n](const temporizador_t &t) { return en_arbol(raiz_n, t.hwnd); }),
                           s_temporizadores.end());
}

// Children first, then the window: WM_DESTROY and WM_NCDESTROY; then the
// record goes.
static void destruye_arbol(uintptr_t n)
{
    ventana_t *v = busca(n);
    if (v == nullptr) return;
    v->destruyendo = true;
    // The first child is fetched anew on each turn, because the procedures called on the way may
    // destroy or reorder its siblings. Taking the child out of the list after the call makes sure
    // the loop moves on.
    for (;;) {
        v = busca(n);
        if (v == nullptr || v->hijas.empty()) break;
        uintptr_t h = v->hijas.front();
        if (busca(h) == nullptr) {
            v->hijas.erase(v->hijas.begin());
            continue;
        }
        destruye_arbol(h);
        v = busca(n);
        if (v) v->hijas.erase(std::remove(v->hijas.begin(), v->hijas.end(), h), v->hijas.end());
    }
    // Done both before and after the destroy messages: the first time so that nothing old is
    // delivered during them, the second, further down, to catch what the procedures posted while
    // handling them.
    quita_mensajes_de(n);
    envia(n, PLAT_WM_DESTROY, 0, 0);
    envia(n, PLAT_WM_NCDESTROY, 0, 0);
    plat_desplaza_olvida(mango(n));
    if (s_barra_ventana == n) s_barra_ventana = 0;
    if (s_cierre_pulsado == n) s_cierre_pulsado = 0;
    // The record still exists during WM_NCDESTROY, so a procedure can read its data there for the
    // last time. It is looked up again after the calls.
    v = busca(n);
    if (v == nullptr) return;
    if (s_foco == n) s_foco = 0;
    if (s_captura == n) s_captura = 0;
    if (s_activa == n) s_activa = 0;
    quita_mensajes_de(n);
    ventana_t *p = es_hija(v) ? busca(v->padre) : nullptr;
    if (p) p->hijas.erase(std::remove(p->hijas.begin(), p->hijas.end(), n), p->hijas.end());
    s_superiores.erase(std::remove(s_superiores.begin(), s_superiores.end(), n), s_superiores.end());
    if (v->clase < s_clases.size()) s_clases[v->clase].ventanas--;
    plat_region_libera(v->actualizacion);
    // The image is set aside because the record goes first. Contexts that draw on it, whichever
    // window of the tree they belong to, let go of it before it is freed.
    plat_imagen_t *imagen = v->imagen;
    s_ventanas.erase(n);
    for (dc_registrado_t &d : s_dcs)
        if (d.hwnd == n || plat_dc_imagen(d.dc) == imagen) plat_dc_pon_imagen(d.dc, nullptr);
    plat_imagen_libera(imagen);
}

BOOL plat_ventana_destruye(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    // Reached when a procedure destroys its window again while it is already being destroyed; the
    // outer call finishes the work.
    if (v->destruyendo) return CIERTO;
    uintptr_t n = v->id;
    v->destruyendo = true;
    // owned windows go first
    for (;;) {
        // The search starts over after each owned window goes, since its destruction can change
        // s_superiores in ways an iterator would not survive.
        uintptr_t propia = 0;
        for (uintptr_t h : s_superiores) {
            ventana_t *w = busca(h);
            if (w && w->propietario == n && !w->destruyendo) { propia = h; break; }
        }
        if (propia == 0) break;
        plat_ventana_destruye(mango(propia));
    }
    v = busca(n);
    if (v == nullptr) return CIERTO;
    bool era_visible = (v->estilo & PLAT_WS_VISIBLE) != 0;
    // Hidden first, so that the invalidation of the parent and the choice of another active window
    // already treat it as gone.
    v->estilo &= ~(uint32_t)PLAT_WS_VISIBLE;
    if (era_visible && es_hija(v)) {
        plat_rect_t r = rect_de(v->x, v->y, v->ancho, v->alto);
        invalida_en_padre(v, &r);
    }
    // The capture is dropped here without WM_CAPTURECHANGED, unlike in plat_ventana_quita_captura.
    if (s_captura && en_arbol(n, s_captura)) s_captura = 0;
    quita_foco_en(n);
    // Activation is passed on while the record still stands, so the window hears that it is being
    // deactivated before it hears WM_DESTROY.
    if (s_activa == n) activa_interna(elige_otra(n), false);
    if (busca(n) == nullptr) return CIERTO;
    quita_mensajes_de(n);
    // The top-level window's number is taken now, because after the destruction there is no parent
    // link left to follow. With it a child's removal refreshes just its own top-level window;
    // removing a top-level window refreshes the whole screen.
    ventana_t *r = raiz(busca(n));
    uintptr_t nr = r ? r->id : 0;
    destruye_arbol(n);
    actualiza_dcs();
    if (nr != n && busca(nr)) presenta(busca(nr));
    else presenta(nullptr);
    return CIERTO;
}

// ---- The tree ----

plat_hwnd_t plat_ventana_padre(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return (v && es_hija(v) && busca(v->padre)) ? mango(v->padre) : nullptr;
}

plat_hwnd_t plat_ventana_propietario(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return (v && !es_hija(v) && busca(v->propietario)) ? mango(v->propietario) : nullptr;
}

plat_hwnd_t plat_ventana_raiz(plat_hwnd_t hwnd)
{
    ventana_t *v = raiz(busca(hwnd));
    return v ? mango(v->id) : nullptr;
}

// The list that holds the window: its parent's children or the top-level windows. The pointer is
// to the live list, so it must not be kept across a message.
static const std::vector<uintptr_t> *hermanas(const ventana_t *v)
{
    if (!es_hija(v)) return &s_superiores;
    ventana_t *p = busca(v->padre);
    return p ? &p->hijas : nullptr;
}

plat_hwnd_t plat_ventana_primera_hija(plat_hwnd_t hwnd)
{
    const std::vector<uintptr_t> *lista;
    if (hwnd == nullptr) {
        lista = &s_superiores;
    } else {
        ventana_t *v = busca(hwnd);
        if (v == nullptr) return nullptr;
        lista = &v->hijas;
    }
    for (uintptr_t h : *lista)
        if (busca(h)) return mango(h);
    return nullptr;
}

// Neighbour in the stacking order: paso 1 goes one down, -1 one up. Numbers of dead windows still
// in the list are stepped over, and going past either end gives nullptr.
static plat_hwnd_t vecina(plat_hwnd_t hwnd, int paso)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return nullptr;
    const std::vector<uintptr_t> *lista = hermanas(v);
    if (lista == nullptr) return nullptr;
    auto it = std::find(lista->begin(), lista->end(), v->id);
    if (it == lista->end()) return nullptr;
    long i = (long)(it - lista->begin());
    for (i += paso; i >= 0 && i < (long)lista->size(); i += paso)
        if (busca((*lista)[(size_t)i])) return mango((*lista)[(size_t)i]);
    return nullptr;
}

plat_hwnd_t plat_ventana_siguiente(plat_hwnd_t hwnd) { return vecina(hwnd, 1); }
plat_hwnd_t plat_ventana_anterior(plat_hwnd_t hwnd) { return vecina(hwnd, -1); }

// Looks among direct children, from the top; where two share a number, the upper one is found.
plat_hwnd_t plat_ventana_hija_por_id(plat_hwnd_t padre, int32_t id)
{
    ventana_t *p = busca(padre);
    if (p == nullptr) return nullptr;
    for (uintptr_t h : p->hijas) {
        ventana_t *c = busca(h);
        if (c && c->ctl_id == id) return mango(h);
    }
    return nullptr;
}

BOOL plat_ventana_es_descendiente(plat_hwnd_t padre, plat_hwnd_t hwnd)
{
    return (busca(padre) && es_descendiente(num(padre), num(hwnd))) ? CIERTO : FALSO;
}

// The window last activated among those hwnd owns, as long as it can still be used: visible,
// enabled, not being destroyed, and still reaching hwnd through its owners. In every other case a
// valid hwnd gets itself back.
plat_hwnd_t plat_ventana_ultimo_popup(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return nullptr;
    ventana_t *p = busca(v->ultimo_popup);
    if (p && !p->destruyendo && (p->estilo & PLAT_WS_VISIBLE) && !(p->estilo & PLAT_WS_DISABLED)) {
        for (ventana_t *o = busca(p->propietario); o; o = busca(o->propietario))
            if (o->id == v->id) return mango(p->id);
    }
    return hwnd;
}

// ---- Attributes ----

uint32_t plat_ventana_estilo(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? v->estilo : 0;
}

uint32_t plat_ventana_pon_estilo(plat_hwnd_t hwnd, uint32_t estilo)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return 0;
    uint32_t viejo = v->estilo;
    // These bits cannot be changed through the style. Showing, enabling and minimising have
    // functions of their own that send the messages that go with them, and the child bit decides
    // which list holds the window and whether it has an image.
    const uint32_t fijos = PLAT_WS_VISIBLE | PLAT_WS_DISABLED | PLAT_WS_CHILD | PLAT_WS_MINIMIZE;
    v->estilo = (viejo & fijos) | (estilo & ~fijos);
    if (v->estilo != viejo) {
        // The frame will be drawn again, but WM_SIZE is not sent here although the client area may
        // have changed. plat_ventana_coloca with PLAT_SWP_FRAMECHANGED does that.
        v->marco_pendiente = true;
        actualiza_dcs();
    }
    return viejo;
}

uint32_t plat_ventana_estilo_ext(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? v->estilo_ext : 0;
}

uint32_t plat_ventana_pon_estilo_ext(plat_hwnd_t hwnd, uint32_t estilo_ext)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return 0;
    uint32_t viejo = v->estilo_ext;
    v->estilo_ext = estilo_ext;
    if (viejo != estilo_ext) {
        v->marco_pendiente = true;
        actualiza_dcs();
    }
    return viejo;
}

int32_t plat_ventana_id(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? v->ctl_id : 0;
}

int32_t plat_ventana_pon_id(plat_hwnd_t hwnd, int32_t id)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return 0;
    int32_t viejo = v->ctl_id;
    v->ctl_id = id;
    return viejo;
}

intptr_t plat_ventana_datos(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? v->datos : 0;
}

intptr_t plat_ventana_pon_datos(plat_hwnd_t hwnd, intptr_t datos)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return 0;
    intptr_t viejo = v->datos;
    v->datos = datos;
    return viejo;
}

plat_proc_t plat_ventana_procedimiento(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? v->proc : nullptr;
}

// Returns the previous procedure, which the new one can call through plat_ventana_llama for
// messages it does not handle. NULL is refused and leaves the old one in place.
plat_proc_t plat_ventana_pon_procedimiento(plat_hwnd_t hwnd, plat_proc_t proc)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || proc == nullptr) return nullptr;
    plat_proc_t viejo = v->proc;
    v->proc = proc;
    return viejo;
}

plat_lresult_t plat_ventana_llama(plat_proc_t proc, plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam,
                                  plat_lparam_t lparam)
{
    if (proc == nullptr || busca(hwnd) == nullptr) return 0;
    return proc(hwnd, mensaje, wparam, lparam);
}

int plat_ventana_clase(plat_hwnd_t hwnd, char *dest, size_t tam)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || v->clase >= s_clases.size()) {
        copia_acotada(dest, tam, "", 0);
        return 0;
    }
    const std::string &n = s_clases[v->clase].nombre;
    copia_acotada(dest, tam, n.data(), n.size());
    // The number of bytes copied, not the length of the name: a name of 6 with tam 4 returns 3.
    return (int)std::min(n.size(), tam ? tam - 1 : 0);
}

// ---- Text ----

BOOL plat_ventana_pon_texto(plat_hwnd_t hwnd, const char *texto)
{
    if (busca(hwnd) == nullptr) return FALSO;
    // Goes through WM_SETTEXT and does not write the record's text directly, so a control that
    // keeps its own text can take it.
    return envia(num(hwnd), PLAT_WM_SETTEXT, 0, (plat_lparam_t)(texto ? texto : "")) ? CIERTO : FALSO;
}

int plat_ventana_texto(plat_hwnd_t hwnd, char *dest, size_t tam)
{
    if (dest && tam) dest[0] = '\0';
    if (busca(hwnd) == nullptr || dest == nullptr || tam == 0) return 0;
    plat_lresult_t n = envia(num(hwnd), PLAT_WM_GETTEXT, (plat_wparam_t)tam, (plat_lparam_t)dest);
    // The answer comes from the window procedure, which may leave the buffer unfinished or return
    // any number. The end is set here and the count held to what the buffer can contain: with tam
    // 8, at most 7.
    dest[tam - 1] = '\0';
    return (int)std::clamp<plat_lresult_t>(n, 0, (plat_lresult_t)tam - 1);
}

int plat_ventana_long_texto(plat_hwnd_t hwnd)
{
    if (busca(hwnd) == nullptr) return 0;
    return (int)envia(num(hwnd), PLAT_WM_GETTEXTLENGTH, 0, 0);
}

// ---- Showing and enabling ----

BOOL plat_ventana_muestra(plat_hwnd_t hwnd, int modo)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    uintptr_t n = v->id;
    BOOL hecho;
    // When this reports true the request has been dealt with there and hecho is the answer. When
    // false, the window may still have died on the way, which is why it is looked up again.
    if (plat_vsis_muestra(hwnd, modo, &hecho)) return hecho;   // maximising and leaving it
    if ((v = busca(n)) == nullptr) return FALSO;
    bool era_visible = (v->estilo & PLAT_WS_VISIBLE) != 0;
    if (modo == PLAT_SW_HIDE) {
        if (!era_visible) return FALSO;
        // The message goes out while the window still counts as visible; the bit is cleared once
        // the procedure has returned.
        envia(n, PLAT_WM_SHOWWINDOW, FALSO, 0);
        v = busca(n);
        if (v == nullptr) return CIERTO;
        v->estilo &= ~(uint32_t)PLAT_WS_VISIBLE;
        if (es_hija(v)) {
            plat_rect_t r = rect_de(v->x, v->y, v->ancho, v->alto);
            invalida_en_padre(v, &r);
        } else {
            if (s_captura && en_arbol(n, s_captura)) s_captura = 0;
            if (s_activa == n) activa_interna(elige_otra(n), false);
        }
        actualiza_dcs();
        presenta(nullptr);
        return CIERTO;
    }
    // The modes come down to three questions: whether to minimise, to restore and to activate.
    // PLAT_SW_SHOW and PLAT_SW_SHOWNA do neither of the first two, so a minimised window stays
    // minimised with them. PLAT_SW_SHOWMINIMIZED minimises and still activates, while
    // PLAT_SW_MINIMIZE hands activation to another window.
    bool minimizar = modo == PLAT_SW_SHOWMINIMIZED || modo == PLAT_SW_MINIMIZE || modo == PLAT_SW_SHOWMINNOACTIVE;
    bool restaurar = modo == PLAT_SW_RESTORE || modo == PLAT_SW_SHOWNORMAL || modo == PLAT_SW_SHOWMAXIMIZED ||
                     (modo == PLAT_SW_SHOWNOACTIVATE && (v->estilo & PLAT_WS_MINIMIZE));
    bool activar = !(modo == PLAT_SW_SHOWNOACTIVATE || modo == PLAT_SW_SHOWNA || modo == PLAT_SW_MINIMIZE ||
                     modo == PLAT_SW_SHOWMINNOACTIVE);
    if (!era_visible) {
        envia(n, PLAT_WM_SHOWWINDOW, CIERTO, 0);
        v = busca(n);
        if (v == nullptr) return FALSO;
        v->estilo |= PLAT_WS_VISIBLE;
        invalida_todo(v, true);
    }
    bool era_min = (v->estilo & PLAT_WS_MINIMIZE) != 0;
    if (minimizar && !era_min && !es_hija(v)) {
        // Minimising sets the bit and leaves the rectangle and the image alone, so restoring needs
        // no saved size. Painting, hit testing and the screen picture skip windows with this bit.
        v->estilo |= PLAT_WS_MINIMIZE;
        envia_tamanyo_y_posicion(n, false, true);
        if (!activar && s_activa == n) activa_interna(elige_otra(n), false);
    } else if (restaurar && era_min) {
        v->estilo &= ~(uint32_t)PLAT_WS_MINIMIZE;
        invalida_todo(v, true);
        envia_tamanyo_y_posicion(n, false, true);
    }
    v = busca(n);
    if (v == nullptr) return era_visible ? CIERTO : FALSO;
    // Contexts are refreshed before the activation, since its messages may draw.
    actualiza_dcs();
    if (!es_hija(v) && activar) activa_interna(n, false);
    presenta(busca(n));
    return era_visible ? CIERTO : FALSO;
}

BOOL plat_ventana_visible(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return (v && visible_real(v)) ? CIERTO : FALSO;
}

BOOL plat_ventana_minimizada(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return (v && (v->estilo & PLAT_WS_MINIMIZE)) ? CIERTO : FALSO;
}

// Returns whether the window was disabled before, and sends WM_ENABLE when the state really
// changes. The children's own bits are not touched; puede_recibir takes the parent's state into
// account for them.
BOOL plat_ventana_habilita(plat_hwnd_t hwnd, BOOL habilitar)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    uintptr_t n = v->id;
    bool estaba_deshabilitada = (v->estilo & PLAT_WS_DISABLED) != 0;
    if (habilitar && estaba_deshabilitada) {
        v->estilo &= ~(uint32_t)PLAT_WS_DISABLED;
        envia(n, PLAT_WM_ENABLE, CIERTO, 0);
    } else if (!habilitar && !estaba_deshabilitada) {
        v->estilo |= PLAT_WS_DISABLED;
        // A disabled tree can receive no input, so a capture or focus inside it is given up before
        // WM_ENABLE tells the window.
        if (s_captura && en_arbol(n, s_captura)) plat_ventana_quita_captura();
        quita_foco_en(n);
        envia(n, PLAT_WM_ENABLE, FALSO, 0);
    }
    return estaba_deshabilitada ? CIERTO : FALSO;
}

BOOL plat_ventana_habilitada(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return (v && !(v->estilo & PLAT_WS_DISABLED)) ? CIERTO : FALSO;
}

// ---- Geometry ----

BOOL plat_ventana_rect(plat_hwnd_t hwnd, plat_rect_t *r)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || r == nullptr) return FALSO;
    // For a child the corner is counted from the parent's client origin, which already has the
    // parent's scroll taken off, so the result follows the contents as they are scrolled.
    int64_t x = v->x, y = v->y;
    if (es_hija(v)) {
        ventana_t *p = busca(v->padre);
        if (p) {
            int64_t px, py;
            origen_pantalla(p, &px, &py);
            x += px;
            y += py;
        }
    }
    *r = rect_de(x, y, v->ancho, v->alto);
    return CIERTO;
}

BOOL plat_ventana_rect_cliente(plat_hwnd_t hwnd, plat_rect_t *r)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || r == nullptr) return FALSO;
    *r = cliente_visible(v);
    return CIERTO;
}

BOOL plat_ventana_pon_origen_cliente(plat_hwnd_t hwnd, int32_t x, int32_t y)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    // The origin cannot go below zero. There is no upper limit here: keeping it within the
    // contents is the caller's business.
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x == v->despl_x && y == v->despl_y) return CIERTO;
    v->despl_x = x;
    v->despl_y = y;
    // The children are invalidated too, since their places on the image shift with the scroll
    // origin although their own x and y do not.
    invalida_interno(v, nullptr, true, true);
    actualiza_dcs();
    return CIERTO;
}

BOOL plat_ventana_origen_cliente(plat_hwnd_t hwnd, plat_punto_t *origen)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || origen == nullptr) return FALSO;
    *origen = {v->despl_x, v->despl_y};
    return CIERTO;
}

static bool cambia_geometria(uintptr_t n, int32_t x, int32_t y, int32_t ancho, int32_t alto, bool repintar)
{
    ventana_t *v = busca(n);
    if (v == nullptr) return false;
    if (ancho < 0) ancho = 0;
    if (alto < 0) alto = 0;
    if (!es_hija(v) && (ancho != v->ancho || alto != v->alto)) {
        // May change the size asked for. The window is looked up again after it, and whether
        // anything changes is judged on the limited size below.
        plat_vsis_limita(mango(n), &ancho, &alto);   // the window's track sizes
        if ((v = busca(n)) == nullptr) return false;
    }
    bool mover = x != v->x || y != v->y;
    bool dimensionar = ancho != v->ancho || alto != v->alto;
    if (!mover && !dimensionar) return true;
    plat_rect_t antes = rect_de(v->x, v->y, v->ancho, v->alto);
    v->x = x;
    v->y = y;
    v->ancho = ancho;
    v->alto = alto;
    plat_rect_t ahora = rect_de(v->x, v->y, v->ancho, v->alto);
    if (!es_hija(v) && dimensionar) {
        // A top-level window needs a new image for its new size, and this comes before
        // actualiza_dcs so that open contexts pick up the new one.
        rehaz_imagen(v);
        invalida_todo(v, true);   // the old picture is gone with the old image
    }
    actualiza_dcs();
    // For a child both places matter: the old one uncovers the parent and the new one covers it. A
    // top-level window that merely moves needs no painting, since its image moves with it.
    if (repintar && es_hija(v) && (v->estilo & PLAT_WS_VISIBLE)) {
        invalida_en_padre(v, &antes);
        invalida_en_padre(v, &ahora);
        invalida_todo(v, true);
    } else if (dimensionar) {
        v->marco_pendiente = true;
    }
    // Sent after the record, the image and the contexts agree, so a procedure that lays out its
    // children or draws from WM_SIZE sees the new state.
    envia_tamanyo_y_posicion(n, mover, dimensionar);
    presenta(busca(n));
    return true;
}

BOOL plat_ventana_mueve(plat_hwnd_t hwnd, int32_t x, int32_t y, int32_t ancho, int32_t alto, BOOL repintar)
{
    return cambia_geometria(num(hwnd), x, y, ancho, alto, repintar != 0) ? CIERTO : FALSO;
}

BOOL plat_ventana_coloca(plat_hwnd_t hwnd, plat_hwnd_t despues_de, int32_t x, int32_t y, int32_t ancho,
                         int32_t alto, uint32_t flags)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    uintptr_t n = v->id;
    // The work is done in a fixed order: stacking, place and size, frame, and last showing, hiding
    // or activating. The flags leave steps out by putting the present values back in or by
    // skipping them.
    if (flags & PLAT_SWP_NOMOVE) {
        x = v->x;
        y = v->y;
    }
    if (flags & PLAT_SWP_NOSIZE) {
        ancho = v->ancho;
        alto = v->alto;
    }
    if (!(flags & PLAT_SWP_NOZORDER)) {
        std::vector<uintptr_t> *lista = const_cast<std::vector<uintptr_t> *>(hermanas(v));
        if (lista) {
            // Taken out first and put in again, so the position is found in a list without the
            // window. In A, B, C, placing A after C gives B, C, A. When despues_de is not in the
            // list, the window goes to the top.
            lista->erase(std::remove(lista->begin(), lista->end(), n), lista->end());
            if (despues_de == PLAT_HWND_ARRIBA) {
                lista->insert(lista->begin(), n);
            } else if (despues_de == PLAT_HWND_ABAJO) {
                lista->push_back(n);
            } else {
                auto it = std::find(lista->begin(), lista->end(), num(despues_de));
                lista->insert(it == lista->end() ? lista->begin() : it + 1, n);
            }
            if (es_hija(v) && (v->estilo & PLAT_WS_VISIBLE)) invalida_todo(v, true);
        }
    }
    // Noted before the change: if the size differs, cambia_geometria has already sent WM_SIZE, and
    // the frame step below would only repeat it.
    bool cambia = ancho != v->ancho || alto != v->alto;
    cambia_geometria(n, x, y, ancho, alto, !(flags & PLAT_SWP_NOREDRAW));
    v = busca(n);
    if (v == nullptr) return CIERTO;
    if ((flags & PLAT_SWP_FRAMECHANGED) && !cambia) {
        // the same window rectangle with another frame: a new client area
        actualiza_dcs();
        if (!(flags & PLAT_SWP_NOREDRAW) && (v->estilo & PLAT_WS_VISIBLE)) invalida_todo(v, true);
        else v->marco_pendiente = true;
        envia_tamanyo_y_posicion(n, true, true);
        v = busca(n);
        if (v == nullptr) return CIERTO;
    }
    if (flags & PLAT_SWP_SHOWWINDOW)
        plat_ventana_muestra(hwnd, (flags & PLAT_SWP_NOACTIVATE) ? PLAT_SW_SHOWNA : PLAT_SW_SHOW);
    else if (flags & PLAT_SWP_HIDEWINDOW)
        plat_ventana_muestra(hwnd, PLAT_SW_HIDE);
    else if (!es_hija(v) && !(flags & PLAT_SWP_NOACTIVATE) && !(flags & PLAT_SWP_NOZORDER))
        activa_interna(n, false);
    actualiza_dcs();
    return CIERTO;
}

void plat_ventana_ajusta_rect(plat_rect_t *r, uint32_t estilo, uint32_t estilo_ext)
{
    if (r == nullptr) return;
    // The same rule as in plat_ventana_crea. From a client rectangle of (0, 0) to (100, 50), with
    // 4 of border and a title bar of 20, the window rectangle is (-4, -24) to (104, 54).
    if (!(estilo & PLAT_WS_CHILD) && !(estilo & PLAT_WS_POPUP)) estilo |= PLAT_WS_CAPTION;
    bordes_t b = calcula_bordes(estilo, estilo_ext);
    r->izq = acota32((int64_t)r->izq - b.izq);
    r->arr = acota32((int64_t)r->arr - b.arr);
    r->der = acota32((int64_t)r->der + b.der);
    r->abj = acota32((int64_t)r->abj + b.abj);
}

void plat_ventana_mapea_puntos(plat_hwnd_t de, plat_hwnd_t a, plat_punto_t *pts, int n)
{
    // Screen coordinates are the common ground: the source's origin is added and the target's
    // taken off, and a null window counts as the screen with no offset. Between origins (104, 74)
    // and (114, 84) the shift is -10 each way, so (20, 20) becomes (10, 10).
    if (pts == nullptr || n <= 0) return;
    int64_t dx = 0, dy = 0;
    ventana_t *vd = busca(de), *va = busca(a);
    if (vd) {
        int64_t x, y;
        origen_pantalla(vd, &x, &y);
        dx += x;
        dy += y;
    }
    if (va) {
        int64_t x, y;
        origen_pantalla(va, &x, &y);
        dx -= x;
        dy -= y;
    }
    for (int i = 0; i < n; i++) {
        pts[i].x = acota32(pts[i].x + dx);
        pts[i].y = acota32(pts[i].y + dy);
    }
}

BOOL plat_ventana_cliente_a_pantalla(plat_hwnd_t hwnd, plat_punto_t *pt)
{
    if (busca(hwnd) == nullptr || pt == nullptr) return FALSO;
    plat_ventana_mapea_puntos(hwnd, nullptr, pt, 1);
    return CIERTO;
}

BOOL plat_ventana_pantalla_a_cliente(plat_hwnd_t hwnd, plat_punto_t *pt)
{
    if (busca(hwnd) == nullptr || pt == nullptr) return FALSO;
    plat_ventana_mapea_puntos(nullptr, hwnd, pt, 1);
    return CIERTO;
}

static bool contiene_pantalla(const ventana_t *v, plat_punto_t pt)
{
    plat_rect_t r;
    if (!plat_ventana_rect(mango(v->id), &r)) return false;
    return plat_rect_contiene(&r, pt.x, pt.y) != 0;
}

// Window under a screen point, as pointer input finds it, with its hit code.
static uintptr_t ventana_bajo(plat_punto_t pt, int *ht)
{
    *ht = PLAT_HT_NOWHERE;
    std::vector<uintptr_t> superiores = s_superiores;
    for (uintptr_t h : superiores) {
        ventana_t *v = busca(h);
        if (v == nullptr || !(v->estilo & PLAT_WS_VISIBLE) || (v->estilo & PLAT_WS_MINIMIZE)) continue;
        if (!contiene_pantalla(v, pt)) continue;
        // Each window says for itself what lies at the point. PLAT_HT_TRANSPARENT makes the search
        // go on to the next window below, as if this one were not there.
        int codigo = (int)envia(h, PLAT_WM_NCHITTEST, 0, PLAT_HAZ_PARAM(pt.x, pt.y));
        if (codigo == PLAT_HT_TRANSPARENT) continue;
        uintptr_t actual = h;
        // Goes down one level for as long as the point is in a client area. A point on a child's
        // frame or scroll bar stops there with that code.
        while (codigo == PLAT_HT_CLIENT) {
            ventana_t *p = busca(actual);
            if (p == nullptr) break;
            std::vector<uintptr_t> hijas = p->hijas;
            uintptr_t elegida = 0;
            int cod_hija = PLAT_HT_NOWHERE;
            for (uintptr_t c : hijas) {
                ventana_t *w = busca(c);
                // Disabled children are passed over, so a click on one lands on its parent. A
                // disabled top-level window is still found; convierte_raton drops its input later.
                if (w == nullptr || !(w->estilo & PLAT_WS_VISIBLE) || (w->estilo & PLAT_WS_DISABLED)) continue;
                if (!contiene_pantalla(w, pt)) continue;
                int k = (int)envia(c, PLAT_WM_NCHITTEST, 0, PLAT_HAZ_PARAM(pt.x, pt.y));
                if (k == PLAT_HT_TRANSPARENT) continue;
                elegida = c;
                cod_hija = k;
                break;
            }
            if (elegida == 0) break;
            actual = elegida;
            codigo = cod_hija;
        }
        if (busca(actual) == nullptr) return 0;
        *ht = codigo;
        return actual;
    }
    return 0;
}

plat_hwnd_t plat_ventana_en_punto(plat_punto_t pantalla)
{
    int ht;
    return mango(ventana_bajo(pantalla, &ht));
}

// A plain look at the rectangles of the direct children, disabled ones included and without asking
// their procedures. Gives padre itself where no child lies, and nullptr outside its view.
plat_hwnd_t plat_ventana_hija_en_punto(plat_hwnd_t padre, plat_punto_t cliente)
{
    ventana_t *p = busca(padre);
    if (p == nullptr) return nullptr;
    plat_rect_t vista = cliente_visible(p);
    if (!plat_rect_contiene(&vista, cliente.x, cliente.y)) return nullptr;
    for (uintptr_t h : p->hijas) {
        ventana_t *c = busca(h);
        if (c == nullptr || !(c->estilo & PLAT_WS_VISIBLE)) continue;
        plat_rect_t r = rect_de(c->x, c->y, c->ancho, c->alto);
        if (plat_rect_contiene(&r, cliente.x, cliente.y)) return mango(h);
    }
    return padre;
}

void plat_area_trabajo(plat_rect_t *r)
{
    if (r == nullptr) return;
    *r = s_hay_area ? s_area : plat_rect(0, 0, plat_pantalla_ancho(), plat_pantalla_alto());
}

void plat_ventana_pon_area_trabajo(const plat_rect_t *r)
{
    s_hay_area = r != nullptr;
    if (r) s_area = *r;
}

// ---- Messages ----

plat_lresult_t plat_mensaje_envia(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam)
{
    return envia(num(hwnd), mensaje, wparam, lparam);
}

static plat_msg_t nuevo_mensaje(uintptr_t n, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    plat_msg_t msg;
    msg.hwnd = mango(n);
    msg.mensaje = m;
    msg.wparam = wp;
    msg.lparam = lp;
    // The time and the pointer position are those of the moment the message is made, not of when
    // it is read.
    msg.tiempo = plat_reloj_ms32();
    plat_cursor_posicion(&msg.pt);
    msg.reservado = 0;
    return msg;
}

BOOL plat_mensaje_publica(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam)
{
    if (hwnd != nullptr && busca(hwnd) == nullptr) return FALSO;
    if (s_cola.size() >= PLAT_MAX_COLA) return FALSO;
    s_cola.push_back(nuevo_mensaje(num(hwnd), mensaje, wparam, lparam));
    return CIERTO;
}

void plat_mensaje_publica_salida(int codigo)
{
    s_salir = true;
    s_codigo_salida = codigo;
}

// A range of 0 to 0 lets every message through. A filter takes in the window and all its
// descendants, and shuts out messages that have no window.
static bool coincide(const plat_msg_t &m, uintptr_t filtro, uint32_t min, uint32_t max)
{
    if ((min || max) && (m.mensaje < min || m.mensaje > max)) return false;
    if (filtro && !en_arbol(filtro, num(m.hwnd))) return false;
    return true;
}

static bool en_rango(uint32_t m, uint32_t min, uint32_t max)
{
    return !(min || max) || (m >= min && m <= max);
}

// ---- Input ----

static plat_wparam_t teclas_raton(void)
{
    plat_wparam_t k = 0;
    // A negative key state means the key is down.
    if (plat_tecla_estado(PLAT_VK_LBUTTON) < 0) k |= PLAT_MK_LBUTTON;
    if (plat_tecla_estado(PLAT_VK_RBUTTON) < 0) k |= PLAT_MK_RBUTTON;
    if (plat_tecla_estado(PLAT_VK_MBUTTON) < 0) k |= PLAT_MK_MBUTTON;
    if (plat_tecla_estado(PLAT_VK_SHIFT) < 0) k |= PLAT_MK_SHIFT;
    if (plat_tecla_estado(PLAT_VK_CONTROL) < 0) k |= PLAT_MK_CONTROL;
    return k;
}

static void pon_entrada(uintptr_t n, uint32_t m, plat_wparam_t wp, plat_lparam_t lp, uint32_t reservado)
{
    plat_msg_t msg = nuevo_mensaje(n, m, wp, lp);
    msg.reservado = reservado;
    s_entrada.push_back(msg);
}

static void convierte_tecla(const plat_evento_t &ev)
{
    // Read before the event is recorded: a press with the key already down is a repeat, and bit 30
    // of the parameter reports it.
    bool antes = plat_tecla_estado(ev.vk) < 0;
    plat_entrada_registra_tecla(ev.vk, ev.abajo);
    // When Alt itself is let go its state already says up, so the key is compared too; its release
    // must still count as a system key.
    bool alt = plat_tecla_estado(PLAT_VK_MENU) < 0 || ev.vk == PLAT_VK_MENU;
    bool control = plat_tecla_estado(PLAT_VK_CONTROL) < 0;
    // Alt makes a system key except together with Control, the pair with which some layouts type
    // characters. F10 is one on its own.
    bool sistema = (alt && !control) || ev.vk == PLAT_VK_F1 + 9;
    uintptr_t destino = busca(s_foco) ? s_foco : 0;
    if (destino == 0) {
        destino = busca(s_activa) ? s_activa : 0;
        sistema = true;   // with no focus, keys go to the active window as system keys
    }
    ventana_t *v = busca(destino);
    // A disabled destination loses the message, but the key state has been recorded, so a later
    // release is still understood.
    if (v == nullptr || !puede_recibir(v)) return;
    uint32_t m = ev.abajo ? (sistema ? PLAT_WM_SYSKEYDOWN : PLAT_WM_KEYDOWN)
                          : (sistema ? PLAT_WM_SYSKEYUP : PLAT_WM_KEYUP);
    plat_lparam_t lp = plat_lparam_tecla(ev.scan, ev.extendida, alt ? CIERTO : FALSO,
                                         ev.abajo ? (antes ? CIERTO : FALSO) : CIERTO, ev.abajo ? FALSO : CIERTO);
    // The character given by the event travels in the reserved field, where plat_mensaje_traduce
    // finds it.
    pon_entrada(destino, m, ev.vk, lp, ev.caracter);
}

static void convierte_raton(const plat_evento_t &ev)
{
    plat_entrada_registra_puntero(ev.x, ev.y);
    plat_punto_t pt;
    plat_cursor_posicion(&pt);
    uint32_t m = PLAT_WM_MOUSEMOVE;
    if (ev.tipo == PLAT_EVT_BOTON) {
        static const uint16_t vks[3] = {PLAT_VK_LBUTTON, PLAT_VK_RBUTTON, PLAT_VK_MBUTTON};
        // A button number outside 0 to 2 counts as the left one, which keeps the index inside vks.
        int b = ev.boton >= 0 && ev.boton <= 2 ? ev.boton : 0;
        plat_entrada_registra_tecla(vks[b], ev.abajo);
        // Each button's messages are three numbers after those of the previous one: press,
        // release, double click. Letting go of the right button (b 1) gives PLAT_WM_LBUTTONDOWN +
        // 4, which is its release message.
        m = (uint32_t)(PLAT_WM_LBUTTONDOWN + 3 * b + (ev.abajo ? 0 : 1));
    }
    // While a bar is being dragged every pointer event ends here and reaches no window. Moves and
    // the left button's release go to the bar in window coordinates, and other buttons are
    // swallowed. If the window or its bar has gone, tracking stops and the event is handled as
    // usual.
    if (s_barra_ventana) {   // a window's own bar tracks the pointer
        ventana_t *w = busca(s_barra_ventana);
        plat_rect_t rv, rb;
        if (w == nullptr || !plat_ventana_rect(mango(w->id), &rv) || !rect_barra(w, s_barra_cual, &rb)) {
            s_barra_ventana = 0;
        } else {
            uint32_t mb = m == PLAT_WM_LBUTTONUP ? m : (uint32_t)PLAT_WM_MOUSEMOVE;
            plat_punto_t pv = {pt.x - rv.izq, pt.y - rv.arr};
            uintptr_t sigue = s_barra_ventana;
            if (m == PLAT_WM_MOUSEMOVE || m == PLAT_WM_LBUTTONUP) {
                // The call may send scroll messages, and a procedure may destroy the window or
                // start another drag. Tracking is ended only if it is still the one that was being
                // followed.
                if (!plat_desplaza_raton_ventana(mango(sigue), s_barra_cual, &rb, mb, pv) && s_barra_ventana == sigue)
                    s_barra_ventana = 0;
            }
            return;
        }
    }
    uintptr_t destino;
    int ht;
    // With a capture, hit testing, activation and WM_SETCURSOR are left out, and the coordinates
    // are relative to the capturing window even when the pointer is outside it, where they may be
    // negative.
    if (busca(s_captura)) {
        destino = s_captura;
        ht = PLAT_HT_CLIENT;
    } else {
        destino = ventana_bajo(pt, &ht);
        if (destino == 0) return;
        if (ev.tipo == PLAT_EVT_BOTON && ev.abajo) {
            ventana_t *r = raiz(busca(destino));
            if (r && r->id != s_activa && puede_recibir(r)) {
                // the window clicked says whether the click activates and whether it is eaten
                uintptr_t rn = r->id;
                plat_lresult_t ma = envia(destino, PLAT_WM_MOUSEACTIVATE, (plat_wparam_t)rn, PLAT_HAZ_PARAM(ht, m));
                // Two things are settled by one answer. PLAT_MA_ACTIVATEANDEAT activates and drops
                // the click, PLAT_MA_NOACTIVATE leaves activation alone and lets the click
                // through, and PLAT_MA_NOACTIVATEANDEAT does neither.
                if (ma != PLAT_MA_NOACTIVATE && ma != PLAT_MA_NOACTIVATEANDEAT && busca(rn)) activa_interna(rn, true);
                if (ma == PLAT_MA_ACTIVATEANDEAT || ma == PLAT_MA_NOACTIVATEANDEAT) return;
            }
        }
        if (busca(destino) == nullptr) return;
        envia(destino, PLAT_WM_SETCURSOR, (plat_wparam_t)destino, PLAT_HAZ_PARAM(ht, m));
    }
    ventana_t *v = busca(destino);
    // the close box: the left button pressed and let go on it closes the
    // top-level window, as the window menu's Close and Alt+F4 do
    if (m == PLAT_WM_LBUTTONDOWN || m == PLAT_WM_LBUTTONUP) {
        // Any press or release of the left button that gets this far uses up the remembered press,
        // so pressing on the box and letting go elsewhere cancels the close.
        const uintptr_t pulsado = s_cierre_pulsado;
        s_cierre_pulsado = 0;
        if (v && ht == PLAT_HT_CLOSE && puede_recibir(v)) {
            if (m == PLAT_WM_LBUTTONDOWN) s_cierre_pulsado = destino;
            else if (pulsado == destino && raiz(v)) pon_entrada(raiz(v)->id, PLAT_WM_SYSCOMMAND, PLAT_SC_CLOSE, 0, 0);
            return;
        }
    }
    if (v && (ht == PLAT_HT_VSCROLL || ht == PLAT_HT_HSCROLL) && m == PLAT_WM_LBUTTONDOWN && puede_recibir(v)) {
        int cual = ht == PLAT_HT_VSCROLL ? PLAT_SB_VERT : PLAT_SB_HORZ;
        plat_rect_t rv, rb;
        if (plat_ventana_rect(mango(destino), &rv) && rect_barra(v, cual, &rb)) {
            plat_punto_t pv = {pt.x - rv.izq, pt.y - rv.arr};
            // The drag is followed only when the bar takes the press. Either way the click stops
            // here and gives no client message.
            if (plat_desplaza_raton_ventana(mango(destino), cual, &rb, PLAT_WM_LBUTTONDOWN, pv)) {
                s_barra_ventana = destino;
                s_barra_cual = cual;
            }
        }
        return;
    }
    // Presses and moves on the frame or title bar make no message of their own.
    if (v == nullptr || ht != PLAT_HT_CLIENT || !puede_recibir(v)) return;
    if (ev.tipo == PLAT_EVT_BOTON && ev.abajo && ev.doble && v->clase < s_clases.size() &&
        (s_clases[v->clase].estilo & PLAT_CS_DBLCLKS))
        m += 2;   // the button's double-click message
    plat_punto_t cli = pt;
    // Converted to the client pixels of the destination, with its scroll included, so a procedure
    // can compare them with what it drew.
    plat_ventana_pantalla_a_cliente(mango(destino), &cli);
    pon_entrada(destino, m, teclas_raton(), PLAT_HAZ_PARAM(cli.x, cli.y), 0);
}

static void convierte_evento(const plat_evento_t &ev)
{
    switch (ev.tipo) {
    case PLAT_EVT_TECLA:
        convierte_tecla(ev);
        break;
    case PLAT_EVT_MUEVE:
    case PLAT_EVT_BOTON:
        convierte_raton(ev);
        break;
    case PLAT_EVT_ORDEN: {
        // A system order goes to the window named in the event, not to the active one, and is lost
        // when that window is disabled.
        ventana_t *v = busca(ev.ventana);
        if (v && puede_recibir(v)) pon_entrada(v->id, PLAT_WM_SYSCOMMAND, ev.orden, 0, 0);
        break;
    }
    case PLAT_EVT_ACTIVA:
        activa_desde_fuera(ev.abajo != FALSO);
        break;
    case PLAT_EVT_BANDEJA: {
        uint32_t m = 0;
        if (busca(ev.ventana) && plat_bandeja_mensaje_de(ev.ventana, ev.id, &m))
            pon_entrada(ev.ventana, m, ev.id, (plat_lparam_t)ev.orden, 0);
        break;
    }
    default:
        break;
    }
}

// Takes scripted events while no input message waits.
static void toma_entrada(void)
{
    // An event may well give no message, such as a click where there is no window or input for a
    // disabled one, so events are taken until one does or none is due.
    plat_evento_t ev;
    while (s_entrada.empty() && plat_sistema()->lee_evento(plat_reloj_ms(), &ev)) convierte_evento(ev);
}

// ---- Paint and timer messages ----

static uintptr_t busca_pintura_en(uintptr_t n)
{
    ventana_t *v = busca(n);
    // A hidden or minimised window rules out its whole subtree, so its children stay unpainted
    // until it is shown again.
    if (v == nullptr || !(v->estilo & PLAT_WS_VISIBLE) || (v->estilo & PLAT_WS_MINIMIZE)) return 0;
    if (necesita_pintura(v)) return n;
    // The parent comes before its children and the children go from the bottom up, so where they
    // overlap the upper ones are painted last and end on top.
    for (auto it = v->hijas.rbegin(); it != v->hijas.rend(); ++it) {
        uintptr_t r = busca_pintura_en(*it);
        if (r) return r;
    }
    return 0;
}

static uintptr_t busca_pintura(uintptr_t filtro)
{
    if (filtro) return busca_pintura_en(filtro);
    for (uintptr_t h : s_superiores) {
        uintptr_t r = busca_pintura_en(h);
        if (r) return r;
    }
    return 0;
}

// The timer that has been due longest, so a fast one cannot starve a slow one; on a tie the one
// set first. -1 when none is due.
static long busca_temporizador(uintptr_t filtro, uint64_t ahora)
{
    long mejor = -1;
    for (size_t i = 0; i < s_temporizadores.size(); i++) {
        const temporizador_t &t = s_temporizadores[i];
        if (t.vence > ahora || (filtro && !en_arbol(filtro, t.hwnd))) continue;
        if (mejor < 0 || t.vence < s_temporizadores[(size_t)mejor].vence) mejor = (long)i;
    }
    return mejor;
}

// The next message in the reading order; false when there is none now.
static bool busca_mensaje(plat_msg_t *msg, uintptr_t filtro, uint32_t min, uint32_t max, bool quitar)
{
    // The order is posted messages, quit, input, paint, timers, each looked at only when the ones
    // before have nothing that matches. Messages of dead windows are thrown away as they are met,
    // even when the read does not remove anything.
    for (size_t i = 0; i < s_cola.size();) {
        if (s_cola[i].hwnd && busca(s_cola[i].hwnd) == nullptr) {   // its window died
            s_cola.erase(s_cola.begin() + (long)i);
            continue;
        }
        if (!coincide(s_cola[i], filtro, min, max)) {
            i++;
            continue;
        }
        *msg = s_cola[i];
        if (quitar) s_cola.erase(s_cola.begin() + (long)i);
        return true;
    }
    if (s_salir && en_rango(PLAT_WM_QUIT, min, max)) {
        *msg = nuevo_mensaje(0, PLAT_WM_QUIT, (plat_wparam_t)(intptr_t)s_codigo_salida, 0);
        if (quitar) s_salir = false;
        return true;
    }
    plat_instancia_atiende();   // a second start of the program asks us to come forward
    toma_entrada();
    for (size_t i = 0; i < s_entrada.size();) {
        if (s_entrada[i].hwnd && busca(s_entrada[i].hwnd) == nullptr) {
            s_entrada.erase(s_entrada.begin() + (long)i);
            continue;
        }
        if (!coincide(s_entrada[i], filtro, min, max)) {
            i++;
            continue;
        }
        *msg = s_entrada[i];
        if (quitar) s_entrada.erase(s_entrada.begin() + (long)i);
        return true;
    }
    // Paint messages are not stored: one is made whenever a window still has something waiting. It
    // stops coming once the paint empties the update region, not when the message is taken off.
    if (en_rango(PLAT_WM_PAINT, min, max)) {
        uintptr_t n = busca_pintura(filtro);
        if (n) {
            *msg = nuevo_mensaje(n, PLAT_WM_PAINT, 0, 0);
            return true;
        }
    }
    if (en_rango(PLAT_WM_TIMER, min, max)) {
        uint64_t ahora = plat_reloj_ms();
        long i = busca_temporizador(filtro, ahora);
        if (i >= 0) {
            temporizador_t &t = s_temporizadores[(size_t)i];
            *msg = nuevo_mensaje(t.hwnd, PLAT_WM_TIMER, t.id, 0);
            if (quitar) {
                // The next tick is counted from the last due time, so small delays do not add up.
                // With 1000 due and a period of 100, a read at 1030 sets 1100. A read at 1350
                // would also set 1100, already past, so it becomes 1450 and the missed ticks are
                // dropped.
                t.vence += t.periodo;
                if (t.vence <= ahora) t.vence = ahora + t.periodo;
            }
            return true;
        }
    }
    return false;
}

static void recuerda(const plat_msg_t *msg)
{
    s_tiempo_mensaje = msg->tiempo;
    s_punto_mensaje = msg->pt;
}

// A blocking read that nothing can end: the program's blocking hook
// answers, or the program ends with the hang code and the reason.
static bool bloqueo(const char *motivo)
{
    // An answer other than 0 tells the caller to look for messages again, since the hook may have
    // posted something or moved the clock. Without a hook the program does not return from here.
    if (s_gancho) return s_gancho() != 0;
    fputs(motivo, stderr);
    fflush(stderr);
    exit(PLAT_SALIDA_BLOQUEO);
}

// Waits for something that can give a message: the next timer (of the
// filter's windows) or the next scripted event.  false when nothing can come
// and the blocking hook does not help.
static bool espera_algo(uintptr_t filtro, uint32_t min, uint32_t max)
{
    uint64_t ahora = plat_reloj_ms();
    uint64_t proximo = PLAT_RELOJ_NUNCA;
    if (en_rango(PLAT_WM_TIMER, min, max))
        for (const temporizador_t &t : s_temporizadores)
            if ((!filtro || en_arbol(filtro, t.hwnd)) && t.vence < proximo) proximo = t.vence;
    // Input that is waiting but does not match this read holds back further events, since
    // toma_entrada takes none while s_entrada has anything. The script's next event then cannot
    // end the wait, and counting on it would spin.
    const uint64_t evento = s_entrada.empty() ? plat_sistema()->proximo_evento(ahora) : PLAT_RELOJ_NUNCA;
    if (evento < proximo) proximo = evento;
    if (plat_instancia_escucha() && !plat_reloj_es_virtual() && ahora + PLAT_INSTANCIA_VIGILA_MS < proximo)
        proximo = ahora + PLAT_INSTANCIA_VIGILA_MS;   // wake to look for a second start
    // In virtual time, periodic timers alone would keep a read that nothing
    // else can ever reach spinning for ever (a box waiting for an answer
    // after the script ended): past a virtual hour of them it is a hang.
    const bool solo_temporizadores = plat_reloj_es_virtual() && proximo != PLAT_RELOJ_NUNCA && s_entrada.empty() &&
                                     evento == PLAT_RELOJ_NUNCA &&
                                     s_solo_temporizadores >= PLAT_BLOQUEO_TEMPORIZADORES && proximo > s_ultima_actividad &&
                                     proximo - s_ultima_actividad > PLAT_BLOQUEO_TEMPORIZADORES_MS &&
                                     std::chrono::steady_clock::now() - s_ultima_actividad_real >
                                         std::chrono::milliseconds(PLAT_BLOQUEO_TEMPORIZADORES_REAL_MS);
    if (solo_temporizadores) {
        // The streak starts again before the hook is asked, so a hook that lets the read go on is
        // not called again at the very next timer.
        s_solo_temporizadores = 0;
        anota_actividad(ahora);
        return bloqueo("plat_ventana: lectura bloqueante que solo recibe temporizadores "
                       "(sin entrada posible)\n");
    }
    if (proximo == PLAT_RELOJ_NUNCA) {
        // On the real clock, input may still come from outside with no time known for it, so the
        // system does the waiting. In virtual time nothing can arrive unannounced, and this is a
        // hang.
        if (!plat_reloj_es_virtual() && plat_sistema()->espera(PLAT_RELOJ_NUNCA)) return true;
        return bloqueo("plat_ventana: lectura bloqueante sin nada que esperar "
                       "(ni mensajes, ni entrada, ni temporizadores)\n");
    }
    plat_reloj_espera_hasta(proximo);
    return true;
}

// Returns 1 for a message, 0 for WM_QUIT and -1 when the filter's window is dead or nothing can
// end the wait. A loop that tests for anything but zero would therefore go on after -1.
int plat_mensaje_lee(plat_msg_t *msg, plat_hwnd_t hwnd, uint32_t min, uint32_t max)
{
    plat_msg_t local;
    if (msg == nullptr) msg = &local;
    uintptr_t filtro = num(hwnd);
    // What the last message's handling drew is shown before the read may block, or it would stay
    // unseen until the next input.
    presenta_dibujado();
    for (;;) {
        if (filtro && busca(filtro) == nullptr) return -1;   // a dead window can never get one
        if (busca_mensaje(msg, filtro, min, max, true)) {
            recuerda(msg);
            if (msg->mensaje == PLAT_WM_TIMER) {
                // Counts ticks in a row. Any other message sets the count back to zero and marks
                // the moment, which keeps a program that is doing something from being taken for a
                // hung one.
                s_solo_temporizadores++;
            } else {
                s_solo_temporizadores = 0;
                anota_actividad(plat_reloj_ms());
            }
            return msg->mensaje == PLAT_WM_QUIT ? 0 : 1;
        }
        if (!espera_algo(filtro, min, max)) return -1;
    }
}

BOOL plat_mensaje_mira(plat_msg_t *msg, plat_hwnd_t hwnd, uint32_t min, uint32_t max, uint32_t flags)
{
    plat_msg_t local;
    if (msg == nullptr) msg = &local;
    uintptr_t filtro = num(hwnd);
    // A look that removes nothing leaves the screen, the message time and the message position as
    // they were.
    if (flags & PLAT_PM_REMOVE) presenta_dibujado();
    if (filtro && busca(filtro) == nullptr) return FALSO;
    if (!busca_mensaje(msg, filtro, min, max, (flags & PLAT_PM_REMOVE) != 0)) return FALSO;
    if (flags & PLAT_PM_REMOVE) recuerda(msg);
    return CIERTO;
}

BOOL plat_mensaje_espera(void)
{
    plat_msg_t msg;
    presenta_dibujado();
    for (;;) {
        // The message is left in place, for the read that follows to find.
        if (busca_mensaje(&msg, 0, 0, 0, false)) return CIERTO;
        if (!espera_algo(0, 0, 0)) return FALSO;
    }
}

BOOL plat_mensaje_traduce(const plat_msg_t *msg)
{
    if (msg == nullptr) return FALSO;
    if (msg->mensaje != PLAT_WM_KEYDOWN && msg->mensaje != PLAT_WM_SYSKEYDOWN) return FALSO;
    uint16_t c = (uint16_t)msg->reservado;
    uint16_t vk = (uint16_t)msg->wparam;
    // The event's own character wins. When there is none it is worked out from the key and the
    // present state of Shift, Control, Alt and the two locks; a packet key has no meaning beyond
    // its character and is not looked up.
    if (c == 0 && vk != PLAT_VK_PACKET) {
        int mods = 0;
        if (plat_tecla_estado(PLAT_VK_SHIFT) < 0) mods |= PLAT_MOD_MAYUS;
        if (plat_tecla_estado(PLAT_VK_CONTROL) < 0) mods |= PLAT_MOD_CONTROL;
        // Alt is counted for an ordinary key press, where it can be part of a character typed with
        // Control and Alt. In a system key press it only marks the key as such and must not change
        // the character.
        if (msg->mensaje == PLAT_WM_KEYDOWN && plat_tecla_estado(PLAT_VK_MENU) < 0) mods |= PLAT_MOD_ALT;
        c = plat_tecla_caracter(vk, mods, (plat_tecla_estado(PLAT_VK_CAPITAL) & 1) ? CIERTO : FALSO,
                                (plat_tecla_estado(PLAT_VK_NUMLOCK) & 1) ? CIERTO : FALSO);
    }
    if (c == 0) return FALSO;
    if (msg->hwnd && busca(msg->hwnd) == nullptr) return FALSO;
    if (s_cola.size() >= PLAT_MAX_COLA) return FALSO;
    // Put in the posted queue, which is read before input, so the character arrives before the
    // next key press. It keeps the time and position of the key it came from.
    plat_msg_t m = nuevo_mensaje(num(msg->hwnd), msg->mensaje == PLAT_WM_KEYDOWN ? PLAT_WM_CHAR : PLAT_WM_SYSCHAR,
                                 c, msg->lparam);
    m.tiempo = msg->tiempo;
    m.pt = msg->pt;
    s_cola.push_back(m);
    return CIERTO;
}

plat_lresult_t plat_mensaje_despacha(const plat_msg_t *msg)
{
    if (msg == nullptr || busca(msg->hwnd) == nullptr) return 0;
    recuerda(msg);
    uintptr_t n = num(msg->hwnd);
    plat_lresult_t r = envia(n, msg->mensaje, msg->wparam, msg->lparam);
    if (msg->mensaje == PLAT_WM_PAINT) {
        // a procedure that paints without starting a paint must not leave a
        // pending frame behind, or WM_PAINT would come back for ever
        ventana_t *v = busca(n);
        if (v && v->marco_pendiente) pinta_marco(n);
    }
    return r;
}

uint32_t plat_mensaje_tiempo(void)
{
    return s_tiempo_mensaje;
}

plat_punto_t plat_mensaje_punto(void)
{
    return s_punto_mensaje;
}

// ---- Default procedure ----

static plat_brocha_t s_brocha_cara, s_brocha_ventana;

plat_lresult_t plat_proc_defecto(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam)
{
    // The record pointer is used up to the first call that may reach a procedure; branches that
    // need it after such a call look it up again.
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return 0;
    uintptr_t n = v->id;
    switch (mensaje) {
    case PLAT_WM_NCCREATE: {
        const plat_creacion_t *cs = (const plat_creacion_t *)lparam;
        const char *t = (cs && cs->nombre) ? cs->nombre : "";
        // This is where a window gets its first text. A procedure that handles WM_NCCREATE without
        // passing it on leaves the text empty. Longer texts are cut at PLAT_MAX_TEXTO.
        v->texto.assign(t, strnlen(t, PLAT_MAX_TEXTO));
        return 1;
    }
    case PLAT_WM_SETTEXT: {
        const char *t = lparam ? (const char *)lparam : "";
        v->texto.assign(t, strnlen(t, PLAT_MAX_TEXTO));
        if ((v->estilo & PLAT_WS_CAPTION) == PLAT_WS_CAPTION) {
            pinta_marco(n);
            presenta(busca(n));
        }
        return 1;
    }
    case PLAT_WM_GETTEXT: {
        if (wparam == 0 || lparam == 0) return 0;
        // wparam is the size of the buffer with the terminator: 5 for a text of six letters copies
        // 4 and returns 4.
        size_t cuantos = std::min(v->texto.size(), (size_t)wparam - 1);
        copia_acotada((char *)lparam, (size_t)wparam, v->texto.data(), cuantos);
        return (plat_lresult_t)cuantos;
    }
    case PLAT_WM_GETTEXTLENGTH:
        return (plat_lresult_t)v->texto.size();
    case PLAT_WM_CLOSE:
        plat_ventana_destruye(hwnd);
        return 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        // An empty paint is still a full one: starting it draws the frame, erases the background
        // and empties the update region, without which WM_PAINT would keep coming.
        if (plat_ventana_comienza_pintado(hwnd, &ps)) plat_ventana_termina_pintado(hwnd, &ps);
        return 0;
    }
    case PLAT_WM_NCPAINT:
        pinta_marco(n);
        return 0;
    case PLAT_WM_ERASEBKGND: {
        // 0 means the background was not erased, and plat_ventana_comienza_pintado passes that on
        // to the painter in ps->borrar.
        if (v->clase >= s_clases.size() || !s_clases[v->clase].con_fondo || wparam == 0) return 0;
        plat_brocha_t b = s_clases[v->clase].fondo;
        plat_rect_t r = cliente_visible(v);
        plat_dc_rellena_rect((plat_dc_t *)wparam, &r, &b);
        return 1;
    }
    case PLAT_WM_NCACTIVATE:
        pinta_marco(n);
        presenta(busca(n));
        return 1;
    case PLAT_WM_ACTIVATE:
        // The low word says how the window is activated and the high one whether it is minimised.
        // The focus is taken when it becomes active with something to show.
        if (PLAT_PALABRA_BAJA(wparam) != PLAT_WA_INACTIVE && PLAT_PALABRA_ALTA(wparam) == 0)
            plat_ventana_pon_foco(hwnd);
        return 0;
    case PLAT_WM_SETCURSOR: {
        // The parents are asked first, from the top of the tree down to this window; a nonzero
        // answer from any of them ends the matter.
        if (es_hija(v) && busca(v->padre) && envia(v->padre, PLAT_WM_SETCURSOR, wparam, lparam)) return 1;
        v = busca(n);
        if (v == nullptr) return 0;
        if (PLAT_PALABRA_BAJA(lparam) == PLAT_HT_CLIENT) {
            if (v->clase < s_clases.size() && s_clases[v->clase].cursor) {
                plat_cursor_pon(s_clases[v->clase].cursor);
                return 1;
            }
            return 0;
        }
        plat_cursor_pon(plat_cursor_sistema(PLAT_IDC_FLECHA));
        return 0;
    }
    case PLAT_WM_NCHITTEST: {
        plat_punto_t pt = {PLAT_X_PARAM(lparam), PLAT_Y_PARAM(lparam)};
        plat_rect_t r;
        plat_ventana_rect(hwnd, &r);
        if (!plat_rect_contiene(&r, pt.x, pt.y)) return PLAT_HT_NOWHERE;
        plat_punto_t c = pt;
        plat_ventana_pantalla_a_cliente(hwnd, &c);
        plat_rect_t vista = cliente_visible(v);
        if (plat_rect_contiene(&vista, c.x, c.y)) return PLAT_HT_CLIENT;
        plat_rect_t rb;
        int32_t wx = pt.x - r.izq, wy = pt.y - r.arr;
        if (rect_cierre(v, &rb) && plat_rect_contiene(&rb, wx, wy)) return PLAT_HT_CLOSE;
        // The title bar is the strip just above the client area, so the height is measured from
        // the client's top with the scroll taken off. The close box lies in that strip and has to
        // be tested before it.
        if ((v->estilo & PLAT_WS_CAPTION) == PLAT_WS_CAPTION && c.y - v->despl_y < 0 &&
            c.y - v->despl_y >= -plat_metrica_sistema(PLAT_SM_CYCAPTION))
            return PLAT_HT_CAPTION;
        if (rect_barra(v, PLAT_SB_VERT, &rb) && plat_rect_contiene(&rb, wx, wy)) return PLAT_HT_VSCROLL;
        if (rect_barra(v, PLAT_SB_HORZ, &rb) && plat_rect_contiene(&rb, wx, wy)) return PLAT_HT_HSCROLL;
        return PLAT_HT_BORDER;
    }
    case PLAT_WM_SYSCOMMAND:
        // The low four bits are left out of the comparison, so an order that carries something in
        // them is still recognised.
        switch (wparam & 0xFFF0) {
        case PLAT_SC_CLOSE: envia(n, PLAT_WM_CLOSE, 0, 0); break;
        case PLAT_SC_MINIMIZE: plat_ventana_muestra(hwnd, PLAT_SW_MINIMIZE); break;
        case PLAT_SC_RESTORE: plat_ventana_muestra(hwnd, PLAT_SW_RESTORE); break;
        case PLAT_SC_MAXIMIZE: plat_ventana_muestra(hwnd, PLAT_SW_SHOWMAXIMIZED); break;
        default: break;
        }
        return 0;
    case PLAT_WM_SYSKEYDOWN: {
        ventana_t *r = raiz(v);
        // Bit 29 is the Alt mark set by plat_lparam_tecla. It tells Alt+F4 from a plain F4 that
        // came as a system key because no window had the focus.
        if (wparam == PLAT_VK_F1 + 3 && (lparam & (1 << 29)) && r)   // Alt+F4 closes the top-level window
            envia(r->id, PLAT_WM_SYSCOMMAND, PLAT_SC_CLOSE, 0);
        return 0;
    }
    case PLAT_WM_MOUSEACTIVATE:
        if (es_hija(v) && busca(v->padre)) {   // the parent may answer for its children
            plat_lresult_t r = envia(v->padre, PLAT_WM_MOUSEACTIVATE, wparam, lparam);
            if (r) return r;
        }
        return PLAT_MA_ACTIVATE;
    case PLAT_WM_CTLCOLORBTN:
    case PLAT_WM_CTLCOLORSTATIC:
    case PLAT_WM_CTLCOLORDLG:
    case PLAT_WM_CTLCOLORSCROLLBAR:
        if (wparam) {
            plat_dc_pon_color_texto((plat_dc_t *)wparam, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
            plat_dc_pon_color_fondo((plat_dc_t *)wparam, plat_color_sistema(PLAT_COLOR_BTNFACE));
        }
        // The answer is the address of a shared brush that is written anew on each request, so it
        // follows the present colours. The control uses it at once and does not free it.
        s_brocha_cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        return (plat_lresult_t)&s_brocha_cara;
    case PLAT_WM_CTLCOLOREDIT:
    case PLAT_WM_CTLCOLORLISTBOX:
        if (wparam) {
            plat_dc_pon_color_texto((plat_dc_t *)wparam, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
            plat_dc_pon_color_fondo((plat_dc_t *)wparam, plat_color_sistema(PLAT_COLOR_WINDOW));
        }
        s_brocha_ventana = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
        return (plat_lresult_t)&s_brocha_ventana;
    default:
        return 0;
    }
}

// ---- Timers ----

BOOL plat_temporizador_pon(plat_hwnd_t hwnd, uintptr_t id, uint32_t periodo)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || v->destruyendo) return FALSO;
    // Very short periods, 0 included, are raised to the minimum. With a period of 0 a timer would
    // be due again the moment it was read.
    if (periodo < PLAT_TIEMPO_MINIMO) periodo = PLAT_TIEMPO_MINIMO;
    uint64_t vence = plat_reloj_ms() + periodo;
    // The window and the number together name a timer. Setting an existing pair changes its period
    // and starts it from now, and does not add a second one.
    for (temporizador_t &t : s_temporizadores)
        if (t.hwnd == v->id && t.id == id) {
            t.periodo = periodo;
            t.vence = vence;
            return CIERTO;
        }
    s_temporizadores.push_back(temporizador_t{v->id, id, periodo, vence});
    return CIERTO;
}

BOOL plat_temporizador_quita(plat_hwnd_t hwnd, uintptr_t id)
{
    for (size_t i = 0; i < s_temporizadores.size(); i++)
        if (s_temporizadores[i].hwnd == num(hwnd) && s_temporizadores[i].id == id) {
            s_temporizadores.erase(s_temporizadores.begin() + (long)i);
            return CIERTO;
        }
    return FALSO;
}

uint64_t plat_temporizador_vence(plat_hwnd_t hwnd, uintptr_t id)
{
    for (const temporizador_t &t : s_temporizadores)
        if (t.hwnd == num(hwnd) && t.id == id) return t.vence;
    return PLAT_RELOJ_NUNCA;
}

// ---- Painting ----

BOOL plat_ventana_invalida(plat_hwnd_t hwnd, const plat_rect_t *r, BOOL borrar)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    plat_region_t *reg = r ? plat_region_crea_rect(r) : nullptr;
    // r NULL means the whole client area. Children are reached only if the window does not clip
    // them; plat_ventana_redibuja with PLAT_RDW_ALLCHILDREN reaches them in any case.
    invalida_interno(v, reg, borrar != 0, false);
    plat_region_libera(reg);
    return CIERTO;
}

BOOL plat_ventana_invalida_region(plat_hwnd_t hwnd, const plat_region_t *region, BOOL borrar)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    invalida_interno(v, region, borrar != 0, false);
    return CIERTO;
}

BOOL plat_ventana_valida_rect(plat_hwnd_t hwnd, const plat_rect_t *r)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    plat_region_t *reg = r ? plat_region_crea_rect(r) : nullptr;
    valida_interno(v, reg);
    plat_region_libera(reg);
    return CIERTO;
}

BOOL plat_ventana_rect_actualizacion(plat_hwnd_t hwnd, plat_rect_t *r)
{
    ventana_t *v = busca(hwnd);
    plat_rect_t caja = {0, 0, 0, 0};
    BOOL hay = (v && v->actualizacion) ? plat_region_caja(v->actualizacion, &caja) : FALSO;
    if (r) *r = caja;
    return hay;
}

BOOL plat_ventana_region_actualizacion(plat_hwnd_t hwnd, plat_region_t *dest)
{
    ventana_t *v = busca(hwnd);
    if (dest == nullptr) return FALSO;
    if (v == nullptr || v->actualizacion == nullptr) {
        plat_region_vacia(dest);
        return FALSO;
    }
    plat_region_asigna(dest, v->actualizacion);
    return plat_region_es_vacia(dest) ? FALSO : CIERTO;
}

// Paints this window at once by sending WM_PAINT directly, past the queue, and does nothing when
// nothing is waiting or it cannot be seen. Its children are left for the message loop or for
// pinta_arbol.
BOOL plat_ventana_actualiza(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    uintptr_t n = v->id;
    if (visible_real(v) && necesita_pintura(v)) {
        envia(n, PLAT_WM_PAINT, 0, 0);
        v = busca(n);
        if (v && v->marco_pendiente) pinta_marco(n);
    }
    return CIERTO;
}

// Paints now every window of the tree that waits for it (each once).
static void pinta_arbol(uintptr_t n)
{
    ventana_t *v = busca(n);
    if (v == nullptr || !visible_real(v)) return;
    if (necesita_pintura(v)) {
        envia(n, PLAT_WM_PAINT, 0, 0);
        v = busca(n);
        if (v == nullptr) return;
        if (v->marco_pendiente) pinta_marco(n);   // a procedure that paints without starting a paint
        v = busca(n);
        if (v == nullptr) return;
    }
    // Taken from the record after the paint and copied, since painting a child may change the
    // list. They go from the bottom up, as in busca_pintura_en.
    std::vector<uintptr_t> hijas = v->hijas;
    for (auto it = hijas.rbegin(); it != hijas.rend(); ++it) pinta_arbol(*it);
}

BOOL plat_ventana_redibuja(plat_hwnd_t hwnd, const plat_rect_t *r, const plat_region_t *region, uint32_t flags)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return FALSO;
    uintptr_t n = v->id;
    // region wins when both are given; with neither, NULL stands for the whole client area.
    plat_region_t *reg = region ? plat_region_copia(region) : r ? plat_region_crea_rect(r) : nullptr;
    if (flags & PLAT_RDW_INVALIDATE) {
        if (flags & PLAT_RDW_FRAME) v->marco_pendiente = true;
        if (flags & PLAT_RDW_NOCHILDREN) {
            uint32_t e = v->estilo;
            // The clipping style is borrowed for this one call to keep the damage out of the
            // children, and put back right after. invalida_interno sends no messages, so no
            // procedure sees the altered style.
            v->estilo |= PLAT_WS_CLIPCHILDREN;
            invalida_interno(v, reg, (flags & PLAT_RDW_ERASE) != 0, false);
            v->estilo = e;
        } else {
            invalida_interno(v, reg, (flags & PLAT_RDW_ERASE) != 0, (flags & PLAT_RDW_ALLCHILDREN) != 0);
        }
    } else if (flags & PLAT_RDW_VALIDATE) {
        valida_interno(v, reg);
    }
    plat_region_libera(reg);
    // Painting now is a separate step from invalidating or validating, so this flag alone paints
    // whatever was already waiting.
    if (flags & PLAT_RDW_UPDATENOW) {
        if (flags & PLAT_RDW_ALLCHILDREN) pinta_arbol(n);
        else plat_ventana_actualiza(hwnd);
    }
    return CIERTO;
}

plat_dc_t *plat_ventana_comienza_pintado(plat_hwnd_t hwnd, plat_pintado_t *ps)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr || ps == nullptr) return nullptr;
    uintptr_t n = v->id;
    // The steps have an order: the frame first, then the update region is copied and emptied, then
    // the context is made and the background erased. The flag is cleared here as well, for a
    // procedure that answers WM_NCPAINT without drawing the frame through pinta_marco.
    if (v->marco_pendiente) {
        envia(n, PLAT_WM_NCPAINT, 0, 0);
        v = busca(n);
        if (v == nullptr) return nullptr;
        v->marco_pendiente = false;
    }
    plat_region_t *pintura = v->actualizacion ? plat_region_copia(v->actualizacion) : plat_region_crea();
    bool borrar = v->borrar;
    // Emptied before the painting and not after it, so whatever is invalidated during the paint
    // stays waiting and brings another WM_PAINT.
    valida_interno(v, nullptr);
    plat_rect_t caja;
    // Read before registra_dc, which takes over the region and may free it.
    plat_region_caja(pintura, &caja);
    plat_dc_t *dc = registra_dc(n, false, pintura);
    ps->dc = dc;
    ps->rect = caja;
    ps->borrar = borrar ? CIERTO : FALSO;
    // ps->borrar tells the painter that the background is still to be done: it is CIERTO only when
    // erasing was asked for and the procedure answered 0 to WM_ERASEBKGND.
    if (dc && borrar) ps->borrar = envia(n, PLAT_WM_ERASEBKGND, (plat_wparam_t)dc, 0) ? FALSO : CIERTO;
    return dc;
}

// Releasing the context ends the paint. ps->dc is set to null, so ending the same paint twice does
// nothing the second time.
void plat_ventana_termina_pintado(plat_hwnd_t, plat_pintado_t *ps)
{
    if (ps == nullptr) return;
    if (ps->dc) libera_dc(ps->dc);   // shows what the paint wrote
    ps->dc = nullptr;
}

// A context for drawing outside WM_PAINT, clipped to what is visible and not to the update region.
// It stays registered, and is refreshed at every change, until plat_ventana_libera_dc.
plat_dc_t *plat_ventana_dc(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? registra_dc(v->id, false, nullptr) : nullptr;
}

plat_dc_t *plat_ventana_dc_marco(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    return v ? registra_dc(v->id, true, nullptr) : nullptr;
}

BOOL plat_ventana_libera_dc(plat_hwnd_t, plat_dc_t *dc)
{
    return (dc != nullptr && libera_dc(dc)) ? CIERTO : FALSO;   // shows what the context wrote
}

// ---- Snapshots ----

plat_imagen_t *plat_ventana_imagen(plat_hwnd_t hwnd)
{
    ventana_t *v = busca(hwnd);
    if (v == nullptr) return nullptr;
    uintptr_t n = v->id;
    ventana_t *r = raiz(v);
    // The whole top-level tree is painted first, since the picture is cut from the image that all
    // its windows share. Procedures run here, so both records are looked up again.
    if (r) pinta_arbol(r->id);
    v = busca(n);
    r = raiz(v);
    if (v == nullptr || r == nullptr) return nullptr;
    // A side of 0 gives one pixel, so a window without a size still has a picture. The image
    // belongs to the caller.
    plat_imagen_t *img = plat_imagen_crea(std::max<int32_t>(1, std::min<int32_t>(v->ancho, 32767)),
                                          std::max<int32_t>(1, std::min<int32_t>(v->alto, 32767)),
                                          r->imagen ? r->imagen->bits : plat_pantalla_bits());
    if (img == nullptr || r->imagen == nullptr) return img;
    int64_t ix, iy;
    pos_imagen(v, &ix, &iy);
    plat_dc_t *dst = plat_dc_crea(img);
    plat_dc_t *src = plat_dc_crea(r->imagen);
    // Copies the window's place on the shared image, so children and siblings that lie over it
    // appear too. Other top-level windows do not, as they have images of their own.
    plat_dc_copia(dst, 0, 0, img->ancho, img->alto, src, acota32(ix), acota32(iy), PLAT_ROP_SRCCOPY);
    plat_dc_libera(src);
    plat_dc_libera(dst);
    return img;
}

plat_imagen_t *plat_pantalla_imagen(void)
{
    // Paints everything that waits, then takes the picture. plat_pantalla_imagen_actual takes it
    // without painting, and so calls no window procedure.
    std::vector<uintptr_t> lista = s_superiores;
    for (uintptr_t h : lista) pinta_arbol(h);
    return plat_pantalla_imagen_actual();
}

plat_imagen_t *plat_pantalla_imagen_actual(void)
{
    plat_imagen_t *img = plat_imagen_crea(plat_pantalla_ancho(), plat_pantalla_alto(), plat_pantalla_bits());
    if (img == nullptr) return nullptr;
    plat_imagen_rellena(img, plat_color_sistema(PLAT_COLOR_BACKGROUND));
    plat_dc_t *dst = plat_dc_crea(img);
    // From the bottom of the stacking order up, so each window covers those below it.
    for (auto it = s_superiores.rbegin(); it != s_superiores.rend(); ++it) {
        ventana_t *v = busca(*it);
        if (v == nullptr || v->imagen == nullptr || !(v->estilo & PLAT_WS_VISIBLE) || (v->estilo & PLAT_WS_MINIMIZE))
            continue;
        plat_dc_t *src = plat_dc_crea(v->imagen);
        plat_dc_copia(dst, v->x, v->y, v->imagen->ancho, v->imagen->alto, src, 0, 0, PLAT_ROP_SRCCOPY);
        plat_dc_libera(src);
    }
    plat_dc_libera(dst);
    return img;
}

int plat_ventana_guarda_png(plat_hwnd_t hwnd, const char *ruta)
{
    plat_imagen_t *img = plat_ventana_imagen(hwnd);
    if (img == nullptr) return -1;
    int r = plat_png_escribe(img, ruta);
    plat_imagen_libera(img);
    return r;
}

int plat_pantalla_guarda_png(const char *ruta)
{
    plat_imagen_t *img = plat_pantalla_imagen();
    if (img == nullptr) return -1;
    int r = plat_png_escribe(img, ruta);
    plat_imagen_libera(img);
    return r;
}

// ---- For tests ----

BOOL plat_ventana_rect_cierre(plat_hwnd_t hwnd, plat_rect_t *r)
{
    ventana_t *v = busca(hwnd);
    plat_rect_t caja, vr;
    // The box is known from the corner of the window, and is moved here to screen coordinates,
    // where pointer events are given.
    if (v == nullptr || r == nullptr || !rect_cierre(v, &caja) || !plat_ventana_rect(hwnd, &vr)) return FALSO;
    *r = plat_rect(vr.izq + caja.izq, vr.arr + caja.arr, vr.izq + caja.der, vr.arr + caja.abj);
    return CIERTO;
}

plat_gancho_presentado_t plat_ventana_pon_gancho_presentado(plat_gancho_presentado_t gancho)
{
    plat_gancho_presentado_t viejo = s_gancho_presentado;
    s_gancho_presentado = gancho;
    return viejo;
}

// Returns the hook in place before, so a caller can put it back when done.
plat_gancho_bloqueo_t plat_ventana_pon_gancho_bloqueo(plat_gancho_bloqueo_t gancho)
{
    plat_gancho_bloqueo_t viejo = s_gancho;
    s_gancho = gancho;
    return viejo;
}

void plat_ventana_reinicia(void)
{
    // Windows go through the ordinary destroy path, with their messages. The number of turns is
    // limited because a procedure may answer the destruction by creating another window.
    for (int vueltas = 0; !s_superiores.empty() && vueltas < 10000; vueltas++)
        if (!plat_ventana_destruye(mango(s_superiores.front())))
            s_superiores.erase(s_superiores.begin());
    s_ventanas.clear();
    s_superiores.clear();
    for (dc_registrado_t &d : s_dcs) {
        plat_region_libera(d.pintura);
        plat_dc_libera(d.dc);
    }
    s_dcs.clear();
    s_clases.clear();
    // The classes have just been cleared, so the standard ones must be registered again at the
    // next use.
    s_estandar = false;
    s_barra_ventana = 0;
    s_cierre_pulsado = 0;
    s_cola.clear();
    s_entrada.clear();
    s_salir = false;
    s_codigo_salida = 0;
    s_temporizadores.clear();
    s_activa = s_foco = s_captura = 0;
    s_programa_activo = false;
    s_activa_fuera = 0;
    s_gancho = nullptr;
    s_gancho_presentado = nullptr;
    s_hay_area = false;
    s_tiempo_mensaje = 0;
    s_punto_mensaje = plat_punto_t{0, 0};
    s_solo_temporizadores = 0;
    // Matches the virtual clock, which goes back to 0 below; a moment left from before would lie
    // in the future of the new clock.
    anota_actividad(0);
    plat_entrada_reinicia();
    plat_icono_reinicia();
    plat_bandeja_reinicia();
    plat_dlgcomun_reinicia();
    plat_reloj_reinicia_virtual(0);
}

int plat_ventana_num_ventanas(void)
{
    return (int)s_ventanas.size();
}

// Posted messages only: waiting input, a pending quit, paints and timers are not counted.
int plat_mensaje_num_cola(void)
{
    return (int)s_cola.size();
}
