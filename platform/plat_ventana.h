// plat_ventana.h - windows, window classes, messages, the queue and timers.
//
// The window system of the suite's programs, headless.  It keeps the model
// the programs were written for: a window belongs to a class registered by
// name, whose window procedure receives every message; windows form a tree
// of parents and children (child windows live in their parent's client area
// and carry a control identifier) and a forest of owners and owned pop-ups
// (owned windows stay above their owner).  Messages are numbers with two
// parameters; they are sent (the procedure runs at once and its answer comes
// back) or posted (queued, and read by the program's message loop with
// plat_mensaje_lee or plat_mensaje_mira, then plat_mensaje_traduce and
// plat_mensaje_despacha).  Input comes from the system seam (plat_sistema.h;
// headless: the script of plat_entrada.h); time from plat_reloj.h.
//
// Handles.  A plat_hwnd_t is an opaque number, never a pointer to anything
// and never given to a second window, so a handle kept after its window was
// destroyed is simply refused (plat_ventana_valida is FALSO, sends answer 0,
// posts fail, every call that changes something does nothing).  NULL is "no
// window"; where a function takes a window to map points from or to, NULL
// is the screen.
//
// Message numbers and parameters are those of the original system, because
// the session recorder stores mouse, key, scroll and close messages with
// their parameters and replays them, and the dialog engine posts its private
// messages (PLAT_WM_USUARIO + 1000 = 2024, 2025, 2026, and 3024) through the
// same queue.  The packing (PLAT_ macros below):
//   mouse    wparam: PLAT_MK_* buttons and keys down; lparam: client x in the
//            low 16 bits, y in the high 16 bits, both signed;
//   keys     wparam: virtual key (PLAT_VK_*); lparam: repeat count in bits
//            0-15 (always 1 here), PC scan code in bits 16-23, extended key
//            bit 24, Alt (context) bit 29, previous key state bit 30,
//            transition bit 31 (1 for key up);
//   chars    wparam: the character, ANSI code page; lparam: as its key-down;
//   scroll   wparam: code (PLAT_SB_*) low, position high; lparam: the bar;
//   command  wparam: control id low, notification high; lparam: the control
//            (0 for a menu or an accelerator);
//   timer    wparam: the timer's id; lparam 0;
//   size     wparam: PLAT_SIZE_*; lparam: client width low, height high;
//   move     lparam: client-area origin (parent client pixels for a child,
//            screen pixels for a top-level window);
//   activate wparam: PLAT_WA_* low, minimised flag high; lparam: the other
//            window; set/kill focus: wparam the other window;
//   quit     wparam: the exit code.
//
// Order of reading: posted messages first (in the order posted), then the
// quit request, then input (each scripted event turned into its messages
// when nothing posted is waiting), then paint requests (a window whose update
// region is not empty, parents before children), then timers that are due
// (the one due first).  A sent message runs before the send returns, so
// anything posted by its procedure is read after it; a message sent from a
// procedure nests.
//
// Blocking read with nothing to read.  plat_mensaje_lee waits for the next
// timer or scripted event: in virtual time (plat_reloj.h) it moves the clock
// straight there; in real time it sleeps.  When nothing at all can come (no
// posted message, no quit, no input, no paint, no timer), waiting would
// hang: the read calls the blocking hook (plat_ventana_pon_gancho_bloqueo).
// The hook may queue input, post or set a timer and answer CIERTO to have the
// read look again, or answer FALSO to make the read fail with -1.  Without a
// hook the read writes "plat_ventana: lectura bloqueante sin nada que esperar"
// to standard error and ends the program with exit code PLAT_SALIDA_BLOQUEO,
// so a test that would hang fails at once with a clear message.  In virtual
// time a read that nothing but periodic timers reaches (no input can come)
// hangs as surely: once it has had only timers, at least
// PLAT_BLOQUEO_TEMPORIZADORES of them over more than
// PLAT_BLOQUEO_TEMPORIZADORES_MS of virtual time and
// PLAT_BLOQUEO_TEMPORIZADORES_REAL_MS of real time (another program may
// still release what the read waits for), it is taken as one with
// nothing to wait for (the hook, or "plat_ventana: lectura bloqueante que
// solo recibe temporizadores" and the same exit code).
//
// Destruction.  plat_ventana_destruye hides the window, hands activation,
// focus and capture on, kills its timers and drops the messages queued for
// it and its children.  Then every child is destroyed (depth first, each one
// getting WM_DESTROY and WM_NCDESTROY) before the window itself gets
// WM_DESTROY and, last, WM_NCDESTROY; owned windows are destroyed before
// their owner.  After that the handle is dead: nothing reaches the window.
//
// Drawing.  Each top-level window has a memory image (plat_dibujo.h) of its
// window size at the screen's depth; its children draw on it at their place,
// as windows shared the screen on the original system (a parent may paint
// over its children unless it has PLAT_WS_CLIPCHILDREN; siblings overlap
// freely unless PLAT_WS_CLIPSIBLINGS).  Contexts got from a window
// (plat_ventana_dc, plat_ventana_comienza_pintado) follow the window when it
// moves, is resized, shown or hidden; a hidden window's context draws
// nothing, and the context of a destroyed window draws nothing until it is
// released.  The screen is the composition of the visible top-level windows
// over the desktop colour; any window or the screen can be taken as an image
// or written to a PNG file.  What a context writes reaches a visible screen
// when the context is released or the paint ends and, for a context kept
// open, whenever the program reads its next message (plat_mensaje_lee,
// plat_mensaje_mira with PLAT_PM_REMOVE, plat_mensaje_espera): only the
// pixels written go out.
//
// Frame.  A window with a caption and a window menu (PLAT_WS_SYSMENU) has
// a close box at the right of its title bar (hit code PLAT_HT_CLOSE): the
// left button pressed and let go on it sends the top-level window
// WM_SYSCOMMAND with PLAT_SC_CLOSE, as Alt+F4 does.  Other frame parts
// take no pointer input but their scroll bars.
//
// Texts are stored byte for byte as given and drawn as ANSI (code page
// 1252), which is what callers hand in: the suite converts its OEM texts
// before it sets them, as it always did.  A window text keeps at most
// PLAT_MAX_TEXTO bytes; every copy out is bounded by the caller's size.
//
// Single-threaded: every function runs on the program's one thread; window
// procedures run re-entrantly inside sends, reads and dispatches.
//
// The rest of the window system: plat_dialogo.h (default dialog procedure,
// dialog keyboard, accelerators, modal loops), plat_control.h (standard
// controls and owner draw), plat_edicion.h (edits and rich edits),
// plat_combo.h (drop-down lists), plat_cajalista.h (list boxes),
// plat_desplaza.h (scroll bars of controls and windows), plat_icono.h (icons, image lists), plat_bandeja.h (tray icons),
// plat_ventana_sis.h (size limits, maximised windows), plat_instancia.h
// (one instance per program),
// plat_dlgcomun.h (open, save and folder dialogs), plat_entrada.h (keys,
// pointer, cursors, the input script), plat_reloj.h (time), plat_sistema.h
// (the seam to the machine); drawing is plat_dibujo.h and plat_fuente.h,
// the screen's metrics and colours plat_pantalla.h, message boxes and beeps
// plat_caja.h.
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_region.h"

typedef struct plat_ventana_opaca *plat_hwnd_t;   // window handle; NULL: none (or the screen)
typedef uintptr_t plat_wparam_t;
typedef intptr_t plat_lparam_t;
typedef intptr_t plat_lresult_t;
typedef plat_lresult_t (*plat_proc_t)(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam,
                                      plat_lparam_t lparam);

#define PLAT_MAX_TEXTO 32767      // bytes a window text keeps
#define PLAT_MAX_COLA 10000       // posted messages waiting; a post beyond fails
#define PLAT_SALIDA_BLOQUEO 3     // exit code of a blocking read that would hang
#define PLAT_TIEMPO_MINIMO 10     // shortest timer period, ms
#define PLAT_BLOQUEO_TEMPORIZADORES 100            // timers alone in a row that may mean a hang
#define PLAT_BLOQUEO_TEMPORIZADORES_MS 3600000ULL  // over this much virtual time
#define PLAT_BLOQUEO_TEMPORIZADORES_REAL_MS 2000   // and this much real time

// ---- Messages (the original system's numbers) ----
enum {
    PLAT_WM_NULL = 0x0000,
    PLAT_WM_CREATE = 0x0001,          // lparam: plat_creacion_t *; -1 refuses the window
    PLAT_WM_DESTROY = 0x0002,
    PLAT_WM_MOVE = 0x0003,
    PLAT_WM_SIZE = 0x0005,
    PLAT_WM_ACTIVATE = 0x0006,
    PLAT_WM_SETFOCUS = 0x0007,
    PLAT_WM_KILLFOCUS = 0x0008,
    PLAT_WM_ENABLE = 0x000A,          // wparam: enabled now
    PLAT_WM_SETTEXT = 0x000C,         // lparam: const char *
    PLAT_WM_GETTEXT = 0x000D,         // wparam: buffer size; lparam: char *; answer: length copied
    PLAT_WM_GETTEXTLENGTH = 0x000E,
    PLAT_WM_PAINT = 0x000F,
    PLAT_WM_CLOSE = 0x0010,
    PLAT_WM_QUIT = 0x0012,
    PLAT_WM_ERASEBKGND = 0x0014,      // wparam: plat_dc_t *; answer 1 when erased
    PLAT_WM_SHOWWINDOW = 0x0018,      // wparam: shown now; lparam 0 (a show call of its own)
    PLAT_WM_ACTIVATEAPP = 0x001C,     // wparam: the program becomes active
    PLAT_WM_SETCURSOR = 0x0020,       // wparam: window under the pointer; lparam: hit code low, mouse message high
    PLAT_WM_MOUSEACTIVATE = 0x0021,   // a click on an inactive window: wparam its top-level window; answer PLAT_MA_*
    PLAT_WM_DRAWITEM = 0x002B,        // to the owner of an owner-drawn control: wparam id; lparam plat_dibujo_item_t *
    PLAT_WM_MEASUREITEM = 0x002C,     // wparam id; lparam plat_medida_item_t * (plat_control.h)
    PLAT_WM_NEXTDLGCTL = 0x0028,      // lparam low 1: wparam is the window; else wparam 0 next, 1 previous
    PLAT_WM_SETFONT = 0x0030,         // wparam: const plat_fuente_t *; lparam: redraw
    PLAT_WM_GETFONT = 0x0031,
    PLAT_WM_CAPTURECHANGED = 0x0215,  // lparam: the window that takes the capture
    PLAT_WM_NCCREATE = 0x0081,        // lparam: plat_creacion_t *; 0 refuses the window
    PLAT_WM_NCDESTROY = 0x0082,
    PLAT_WM_NCHITTEST = 0x0084,       // lparam: screen point; answer PLAT_HT_*
    PLAT_WM_NCPAINT = 0x0085,         // the frame needs drawing
    PLAT_WM_NCACTIVATE = 0x0086,      // wparam: active now
    PLAT_WM_GETDLGCODE = 0x0087,      // wparam: key; lparam: plat_msg_t * or 0; answer PLAT_DLGC_*
    PLAT_WM_KEYDOWN = 0x0100,
    PLAT_WM_KEYUP = 0x0101,
    PLAT_WM_CHAR = 0x0102,
    PLAT_WM_SYSKEYDOWN = 0x0104,
    PLAT_WM_SYSKEYUP = 0x0105,
    PLAT_WM_SYSCHAR = 0x0106,
    PLAT_WM_COMMAND = 0x0111,
    PLAT_WM_SYSCOMMAND = 0x0112,      // wparam: PLAT_SC_*
    PLAT_WM_TIMER = 0x0113,
    PLAT_WM_HSCROLL = 0x0114,
    PLAT_WM_VSCROLL = 0x0115,
    PLAT_WM_CTLCOLOREDIT = 0x0133,    // colour requests of controls: wparam plat_dc_t *,
    PLAT_WM_CTLCOLORLISTBOX = 0x0134, // lparam the control; answer a const plat_brocha_t *
    PLAT_WM_CTLCOLORBTN = 0x0135,     // that outlives the call, 0 for the default
    PLAT_WM_CTLCOLORDLG = 0x0136,
    PLAT_WM_CTLCOLORSCROLLBAR = 0x0137,
    PLAT_WM_CTLCOLORSTATIC = 0x0138,
    PLAT_WM_MOUSEMOVE = 0x0200,
    PLAT_WM_LBUTTONDOWN = 0x0201,
    PLAT_WM_LBUTTONUP = 0x0202,
    PLAT_WM_LBUTTONDBLCLK = 0x0203,
    PLAT_WM_RBUTTONDOWN = 0x0204,
    PLAT_WM_RBUTTONUP = 0x0205,
    PLAT_WM_RBUTTONDBLCLK = 0x0206,
    PLAT_WM_MBUTTONDOWN = 0x0207,
    PLAT_WM_MBUTTONUP = 0x0208,
    PLAT_WM_MBUTTONDBLCLK = 0x0209,
    PLAT_WM_CUT = 0x0300,             // edit controls: the selection to the clipboard and away
    PLAT_WM_COPY = 0x0301,
    PLAT_WM_PASTE = 0x0302,
    PLAT_WM_CLEAR = 0x0303,           // the selection away
    PLAT_WM_UNDO = 0x0304,
    PLAT_WM_USUARIO = 0x0400,         // first private message of a program
    PLAT_WM_APLICACION = 0x8000
};

// Mouse message key flags (wparam).
enum { PLAT_MK_LBUTTON = 0x01, PLAT_MK_RBUTTON = 0x02, PLAT_MK_SHIFT = 0x04,
       PLAT_MK_CONTROL = 0x08, PLAT_MK_MBUTTON = 0x10 };
// WM_SIZE kinds.
enum { PLAT_SIZE_RESTORED = 0, PLAT_SIZE_MINIMIZED = 1, PLAT_SIZE_MAXIMIZED = 2 };
// WM_ACTIVATE states.
enum { PLAT_WA_INACTIVE = 0, PLAT_WA_ACTIVE = 1, PLAT_WA_CLICKACTIVE = 2 };
// WM_SYSCOMMAND orders.
enum { PLAT_SC_MINIMIZE = 0xF020, PLAT_SC_MAXIMIZE = 0xF030, PLAT_SC_CLOSE = 0xF060,
       PLAT_SC_RESTORE = 0xF120 };
// Scroll codes.
enum { PLAT_SB_LINEUP = 0, PLAT_SB_LINEDOWN = 1, PLAT_SB_PAGEUP = 2, PLAT_SB_PAGEDOWN = 3,
       PLAT_SB_THUMBPOSITION = 4, PLAT_SB_THUMBTRACK = 5, PLAT_SB_TOP = 6, PLAT_SB_BOTTOM = 7,
       PLAT_SB_ENDSCROLL = 8 };
// Hit-test codes.
enum { PLAT_HT_TRANSPARENT = -1, PLAT_HT_NOWHERE = 0, PLAT_HT_CLIENT = 1, PLAT_HT_CAPTION = 2,
       PLAT_HT_HSCROLL = 6, PLAT_HT_VSCROLL = 7, PLAT_HT_BORDER = 18, PLAT_HT_CLOSE = 20 };
// WM_MOUSEACTIVATE answers.
enum { PLAT_MA_ACTIVATE = 1, PLAT_MA_ACTIVATEANDEAT = 2, PLAT_MA_NOACTIVATE = 3, PLAT_MA_NOACTIVATEANDEAT = 4 };
// Dialog codes (WM_GETDLGCODE).
enum { PLAT_DLGC_WANTARROWS = 0x0001, PLAT_DLGC_WANTTAB = 0x0002, PLAT_DLGC_WANTALLKEYS = 0x0004,
       PLAT_DLGC_WANTMESSAGE = 0x0004, PLAT_DLGC_HASSETSEL = 0x0008, PLAT_DLGC_DEFPUSHBUTTON = 0x0010,
       PLAT_DLGC_UNDEFPUSHBUTTON = 0x0020, PLAT_DLGC_RADIOBUTTON = 0x0040, PLAT_DLGC_WANTCHARS = 0x0080,
       PLAT_DLGC_STATIC = 0x0100, PLAT_DLGC_BUTTON = 0x2000 };
// Command identifiers of the accept and cancel keys.
enum { PLAT_IDOK = 1, PLAT_IDCANCEL = 2 };

// Packing of the parameters.
#define PLAT_PALABRA_BAJA(v) ((uint16_t)((uintptr_t)(v) & 0xFFFF))
#define PLAT_PALABRA_ALTA(v) ((uint16_t)(((uintptr_t)(v) >> 16) & 0xFFFF))
#define PLAT_HAZ_PARAM(baja, alta) \
    ((plat_lparam_t)(int32_t)(((uint32_t)(uint16_t)(baja)) | (((uint32_t)(uint16_t)(alta)) << 16)))
#define PLAT_HAZ_WPARAM(baja, alta) \
    ((plat_wparam_t)(((uint32_t)(uint16_t)(baja)) | (((uint32_t)(uint16_t)(alta)) << 16)))
#define PLAT_X_PARAM(lp) ((int32_t)(int16_t)PLAT_PALABRA_BAJA(lp))   // signed point of a mouse lparam
#define PLAT_Y_PARAM(lp) ((int32_t)(int16_t)PLAT_PALABRA_ALTA(lp))
#define PLAT_SCAN_PARAM(lp) ((uint8_t)(((uintptr_t)(lp) >> 16) & 0xFF))
// lparam of a key message.
plat_lparam_t plat_lparam_tecla(uint8_t scan, BOOL extendida, BOOL alt, BOOL antes_abajo, BOOL subida);

// ---- Styles ----
enum {
    PLAT_WS_OVERLAPPED = 0x00000000,   // top-level with caption and border (added at creation)
    PLAT_WS_POPUP = 0x80000000,
    PLAT_WS_CHILD = 0x40000000,
    PLAT_WS_MINIMIZE = 0x20000000,
    PLAT_WS_VISIBLE = 0x10000000,
    PLAT_WS_DISABLED = 0x08000000,
    PLAT_WS_CLIPSIBLINGS = 0x04000000,
    PLAT_WS_CLIPCHILDREN = 0x02000000,
    PLAT_WS_CAPTION = 0x00C00000,      // border and dialog frame together
    PLAT_WS_BORDER = 0x00800000,
    PLAT_WS_DLGFRAME = 0x00400000,
    PLAT_WS_VSCROLL = 0x00200000,      // the window's own scroll bars (plat_desplaza.h)
    PLAT_WS_HSCROLL = 0x00100000,
    PLAT_WS_SYSMENU = 0x00080000,
    PLAT_WS_THICKFRAME = 0x00040000,
    PLAT_WS_GROUP = 0x00020000,
    PLAT_WS_TABSTOP = 0x00010000,
    PLAT_WS_MINIMIZEBOX = 0x00020000,  // top-level windows only (same bit as GROUP)
    PLAT_WS_MAXIMIZEBOX = 0x00010000
};
enum {                                 // extended styles
    PLAT_WS_EX_DLGMODALFRAME = 0x00000001,
    PLAT_WS_EX_TOPMOST = 0x00000008,
    PLAT_WS_EX_TOOLWINDOW = 0x00000080,
    PLAT_WS_EX_CLIENTEDGE = 0x00000200,   // sunken edge, 2 pixels
    PLAT_WS_EX_STATICEDGE = 0x00020000,   // sunken edge, 1 pixel
    PLAT_WS_EX_APPWINDOW = 0x00040000     // has a task bar button (recorded only)
};
// Class styles.
enum { PLAT_CS_VREDRAW = 0x0001, PLAT_CS_HREDRAW = 0x0002, PLAT_CS_DBLCLKS = 0x0008,
       PLAT_CS_SAVEBITS = 0x0800 };

#define PLAT_CW_DEFECTO ((int32_t)0x80000000)   // "system's choice" for a position or size

// ---- Records ----
typedef struct {
    plat_hwnd_t hwnd;
    uint32_t mensaje;
    plat_wparam_t wparam;
    plat_lparam_t lparam;
    uint32_t tiempo;       // clock reading, ms, cut to 32 bits
    plat_punto_t pt;       // pointer on the screen when the message was queued
    uint32_t reservado;    // the window system's own; copy the record whole
} plat_msg_t;

typedef struct {
    const char *nombre;            // unique without regard to case
    uint32_t estilo;               // PLAT_CS_*
    plat_proc_t proc;
    plat_cursor_t cursor;          // set on WM_SETCURSOR in the client area; NULL: none
    const plat_brocha_t *fondo;    // erases the background (copied); NULL: none
    uintptr_t icono;               // recorded for the programs that ask
} plat_clase_t;

typedef struct {                   // lparam of WM_NCCREATE and WM_CREATE
    void *parametro;               // the creator's datum
    plat_hwnd_t padre;             // parent (child) or owner (top-level)
    int32_t id;
    int32_t x, y, ancho, alto;
    uint32_t estilo, estilo_ext;
    const char *nombre;            // the window text
    const char *clase;
} plat_creacion_t;

typedef struct {                   // plat_ventana_comienza_pintado
    plat_dc_t *dc;                 // clipped to the update region
    BOOL borrar;                   // the background still needs erasing
    plat_rect_t rect;              // bounding box of the update region, client pixels
} plat_pintado_t;

// ---- Classes ----
// Registers a class (its name is copied).  FALSO when the name is taken or
// the record has no name or no procedure.
BOOL plat_clase_registra(const plat_clase_t *clase);
// The registered record of a class (the standard controls included), to
// make a class on top of another; FALSO when there is none.
BOOL plat_clase_lee(const char *nombre, plat_clase_t *clase);
BOOL plat_clase_borra(const char *nombre);   // FALSO while windows of it exist
// Registers the class `nombre` as a copy of `base` (its style, cursor,
// background and icon) whose procedure is `proc`; the base class's
// procedure goes into *proc_base, where `proc` finds it to pass on what it
// leaves (with plat_ventana_llama).  The base class's state (a standard
// control's, for one) belongs to windows of the new class as well.  FALSO
// when the base is unknown, the name taken or proc NULL.
BOOL plat_clase_superclase(const char *base, const char *nombre, plat_proc_t proc, plat_proc_t *proc_base);

// ---- Creating and destroying ----
// Creates a window: WM_NCCREATE and WM_CREATE (either may refuse it: the
// window is then destroyed and NULL returned), then WM_SIZE and WM_MOVE, then
// it is shown when the style has PLAT_WS_VISIBLE.  A child needs a valid
// parent; a top-level window's `padre` is its owner (a child given as owner
// stands for its top-level window).  PLAT_CW_DEFECTO puts a top-level
// window at (0, 0) and gives it half the screen.  `id` is the control
// identifier of a child.  NULL for an unknown class or parent.
plat_hwnd_t plat_ventana_crea(uint32_t estilo_ext, const char *clase, const char *texto, uint32_t estilo,
                              int32_t x, int32_t y, int32_t ancho, int32_t alto, plat_hwnd_t padre,
                              int32_t id, void *parametro);
BOOL plat_ventana_destruye(plat_hwnd_t hwnd);   // FALSO for a dead handle
BOOL plat_ventana_valida(plat_hwnd_t hwnd);

// ---- The tree ----
plat_hwnd_t plat_ventana_padre(plat_hwnd_t hwnd);          // parent of a child, else NULL
plat_hwnd_t plat_ventana_propietario(plat_hwnd_t hwnd);    // owner of a top-level window, else NULL
plat_hwnd_t plat_ventana_raiz(plat_hwnd_t hwnd);           // its top-level window (itself for one)
// Children from the top of their stacking order (creation order, the order
// the dialog keyboard walks); NULL hwnd walks the top-level windows from the
// top.  NULL at the end.
plat_hwnd_t plat_ventana_primera_hija(plat_hwnd_t hwnd);
plat_hwnd_t plat_ventana_siguiente(plat_hwnd_t hwnd);
plat_hwnd_t plat_ventana_anterior(plat_hwnd_t hwnd);
plat_hwnd_t plat_ventana_hija_por_id(plat_hwnd_t padre, int32_t id);   // first direct child with the id
BOOL plat_ventana_es_descendiente(plat_hwnd_t padre, plat_hwnd_t hwnd); // child, grandchild ...
// The owned window of hwnd (or of its owned windows) that was active last,
// when it still lives; else hwnd itself.  (A press on a window of an
// inactive top-level window first asks the window clicked WM_MOUSEACTIVATE:
// the default passes it to the parent, else answers PLAT_MA_ACTIVATE; the
// NOACTIVATE answers keep the active window, the EAT ones drop the press.)
plat_hwnd_t plat_ventana_ultimo_popup(plat_hwnd_t hwnd);

// ---- Attributes ----
uint32_t plat_ventana_estilo(plat_hwnd_t hwnd);
// Changes the style bits but PLAT_WS_VISIBLE, PLAT_WS_DISABLED, PLAT_WS_CHILD and
// PLAT_WS_MINIMIZE (those change through their calls); returns the old style.
uint32_t plat_ventana_pon_estilo(plat_hwnd_t hwnd, uint32_t estilo);
uint32_t plat_ventana_estilo_ext(plat_hwnd_t hwnd);
uint32_t plat_ventana_pon_estilo_ext(plat_hwnd_t hwnd, uint32_t estilo_ext);
int32_t plat_ventana_id(plat_hwnd_t hwnd);
int32_t plat_ventana_pon_id(plat_hwnd_t hwnd, int32_t id);
intptr_t plat_ventana_datos(plat_hwnd_t hwnd);                       // the program's datum, 0 at start
intptr_t plat_ventana_pon_datos(plat_hwnd_t hwnd, intptr_t datos);   // returns the previous one
plat_proc_t plat_ventana_procedimiento(plat_hwnd_t hwnd);
// Replaces the window's procedure (subclassing); returns the previous one,
// which the new procedure passes on to with plat_ventana_llama.
plat_proc_t plat_ventana_pon_procedimiento(plat_hwnd_t hwnd, plat_proc_t proc);
plat_lresult_t plat_ventana_llama(plat_proc_t proc, plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam,
                                  plat_lparam_t lparam);
// Class name into dest (bounded); its length, 0 for a dead handle.
int plat_ventana_clase(plat_hwnd_t hwnd, char *dest, size_t tam);

// ---- Text (through WM_SETTEXT and WM_GETTEXT) ----
BOOL plat_ventana_pon_texto(plat_hwnd_t hwnd, const char *texto);
int plat_ventana_texto(plat_hwnd_t hwnd, char *dest, size_t tam);   // bounded copy; length copied
int plat_ventana_long_texto(plat_hwnd_t hwnd);

// ---- Showing, enabling, activation, focus, capture ----
enum {                                  // plat_ventana_muestra
    PLAT_SW_HIDE = 0, PLAT_SW_SHOWNORMAL = 1, PLAT_SW_SHOWMINIMIZED = 2, PLAT_SW_SHOWMAXIMIZED = 3,
    PLAT_SW_SHOWNOACTIVATE = 4, PLAT_SW_SHOW = 5, PLAT_SW_MINIMIZE = 6, PLAT_SW_SHOWMINNOACTIVE = 7,
    PLAT_SW_SHOWNA = 8, PLAT_SW_RESTORE = 9
};
// Shows, hides, minimises or restores; WM_SHOWWINDOW and, when the size
// kind changes, WM_SIZE.  The showing modes but NOACTIVATE, NA, MINIMIZE and
// MINNOACTIVE activate a top-level window.  Returns whether it was visible.
BOOL plat_ventana_muestra(plat_hwnd_t hwnd, int modo);
BOOL plat_ventana_visible(plat_hwnd_t hwnd);      // itself and every ancestor visible
BOOL plat_ventana_minimizada(plat_hwnd_t hwnd);
// Enables or disables (WM_ENABLE); disabling the window with the focus, or an
// ancestor of it, takes the focus away, and disabling takes the capture.
// Returns whether it was disabled before.  A disabled window and its
// children get no input.
BOOL plat_ventana_habilita(plat_hwnd_t hwnd, BOOL habilitar);
BOOL plat_ventana_habilitada(plat_hwnd_t hwnd);   // its own flag only
// Makes the top-level window of hwnd the active window and brings it (and
// its owned windows) to the top: WM_NCACTIVATE and WM_ACTIVATE to the old and
// the new one, WM_ACTIVATEAPP when the program becomes active or inactive.
// Returns the previous active window.  When the screen's focus goes to
// another program (PLAT_EVT_ACTIVA of the seam) the active window is
// deactivated as if another program's window took over (WM_ACTIVATE with
// WA_INACTIVE and no window, the focus taken, WM_ACTIVATEAPP FALSO) and no
// window is active; when it comes back, the same window is activated again
// (or the topmost one that can be, should it have gone).
plat_hwnd_t plat_ventana_activa(plat_hwnd_t hwnd);
plat_hwnd_t plat_ventana_activa_actual(void);
// Keyboard focus: WM_KILLFOCUS to the old window, WM_SETFOCUS to the new,
// activating the new one's top-level window first.  NULL takes the focus
// away.  Returns the previous focus window (NULL, and nothing changes, for a
// dead handle).
plat_hwnd_t plat_ventana_pon_foco(plat_hwnd_t hwnd);
plat_hwnd_t plat_ventana_foco(void);
// Every pointer message goes to the capture window while it holds it.
plat_hwnd_t plat_ventana_pon_captura(plat_hwnd_t hwnd);   // returns the previous holder
void plat_ventana_quita_captura(void);
plat_hwnd_t plat_ventana_captura(void);

// ---- Geometry ----
// Window rectangle in screen pixels and client rectangle (0, 0, width,
// height; moved by the scroll origin below when the window has one).
BOOL plat_ventana_rect(plat_hwnd_t hwnd, plat_rect_t *r);
BOOL plat_ventana_rect_cliente(plat_hwnd_t hwnd, plat_rect_t *r);
// Scroll origin of a client area: the client pixel (x, y) shows at the
// client area's top-left corner.  Children keep their places in client
// pixels and move on the screen with it; the window's contexts, its update
// region, its pointer messages and every mapping of points follow it, so a
// window larger than its view is drawn and used in its own pixels whatever
// part is on view.  Origin (0, 0) is the usual window.  Setting it repaints
// the client area; negative values count as 0.
BOOL plat_ventana_pon_origen_cliente(plat_hwnd_t hwnd, int32_t x, int32_t y);
BOOL plat_ventana_origen_cliente(plat_hwnd_t hwnd, plat_punto_t *origen);
// Moves and sizes (position in parent client pixels for a child, screen for
// a top-level window); WM_MOVE and WM_SIZE when they change; the areas left
// and taken are repainted when `repintar`.
BOOL plat_ventana_mueve(plat_hwnd_t hwnd, int32_t x, int32_t y, int32_t ancho, int32_t alto, BOOL repintar);
enum {                                  // plat_ventana_coloca flags
    PLAT_SWP_NOSIZE = 0x0001, PLAT_SWP_NOMOVE = 0x0002, PLAT_SWP_NOZORDER = 0x0004,
    PLAT_SWP_NOREDRAW = 0x0008, PLAT_SWP_NOACTIVATE = 0x0010,
    PLAT_SWP_FRAMECHANGED = 0x0020,    // the frame styles changed: the client area is worked out again
    PLAT_SWP_SHOWWINDOW = 0x0040, PLAT_SWP_HIDEWINDOW = 0x0080
};
#define PLAT_HWND_ARRIBA ((plat_hwnd_t)0)    // top of the stacking order
#define PLAT_HWND_ABAJO ((plat_hwnd_t)1)     // bottom
// Position, size, stacking (just below `despues_de`, or PLAT_HWND_ARRIBA /
// PLAT_HWND_ABAJO) and showing in one call.
BOOL plat_ventana_coloca(plat_hwnd_t hwnd, plat_hwnd_t despues_de, int32_t x, int32_t y, int32_t ancho,
                         int32_t alto, uint32_t flags);
// Window rectangle that gives the client rectangle *r with those styles.
void plat_ventana_ajusta_rect(plat_rect_t *r, uint32_t estilo, uint32_t estilo_ext);
// Points between client areas (NULL: the screen).
void plat_ventana_mapea_puntos(plat_hwnd_t de, plat_hwnd_t a, plat_punto_t *pts, int n);
BOOL plat_ventana_cliente_a_pantalla(plat_hwnd_t hwnd, plat_punto_t *pt);
BOOL plat_ventana_pantalla_a_cliente(plat_hwnd_t hwnd, plat_punto_t *pt);
// The deepest visible window under a screen point, as pointer input finds it
// (disabled children and transparent ones such as static texts give their
// parent); NULL over the desktop.
plat_hwnd_t plat_ventana_en_punto(plat_punto_t pantalla);
// The visible direct child of padre under a point of padre's client area,
// padre itself when none, NULL outside padre.
plat_hwnd_t plat_ventana_hija_en_punto(plat_hwnd_t padre, plat_punto_t cliente);
// Work area of the screen (no task bar: the whole screen unless a test sets
// one); plat_ventana_pon_area_trabajo(NULL) goes back to the whole screen.
void plat_area_trabajo(plat_rect_t *r);
void plat_ventana_pon_area_trabajo(const plat_rect_t *r);

// ---- Messages ----
// Runs the window's procedure now and returns its answer (0 for a dead handle).
plat_lresult_t plat_mensaje_envia(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam);
// Queues a message (hwnd NULL: for the program's loop itself).  FALSO for a
// dead handle or a full queue.
BOOL plat_mensaje_publica(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam);
// Asks the program's loop to end: the next reads give WM_QUIT with the code
// once nothing posted is waiting.
void plat_mensaje_publica_salida(int codigo);
// Reads the next message (blocking) for hwnd and its descendants (NULL: any)
// with a number in [min, max] (0, 0: any).  1 with a message, 0 with WM_QUIT
// (whose wparam is the exit code), -1 when it would block for ever and the
// blocking hook said so (see the head of this file).
int plat_mensaje_lee(plat_msg_t *msg, plat_hwnd_t hwnd, uint32_t min, uint32_t max);
enum { PLAT_PM_NOREMOVE = 0x0000, PLAT_PM_REMOVE = 0x0001, PLAT_PM_NOYIELD = 0x0002 };
// The same without waiting: CIERTO with a message (taken out with
// PLAT_PM_REMOVE, left in place otherwise), FALSO when none is there.
BOOL plat_mensaje_mira(plat_msg_t *msg, plat_hwnd_t hwnd, uint32_t min, uint32_t max, uint32_t flags);
// Posts WM_CHAR (WM_SYSCHAR) for a WM_KEYDOWN (WM_SYSKEYDOWN) whose key types
// a character on the layout, with the key's lparam; CIERTO when it did.
BOOL plat_mensaje_traduce(const plat_msg_t *msg);
// Runs the procedure of msg->hwnd with the message; 0 when it has none.
plat_lresult_t plat_mensaje_despacha(const plat_msg_t *msg);
// Waits until some message can be read (the blocking rules of
// plat_mensaje_lee); FALSO when it would block for ever.
BOOL plat_mensaje_espera(void);
// The message being handled: its time and pointer position (those of the
// last message read).
uint32_t plat_mensaje_tiempo(void);
plat_punto_t plat_mensaje_punto(void);

// ---- Default procedures ----
// What a window does with a message its procedure leaves: keeps the text
// (WM_NCCREATE, WM_SETTEXT, WM_GETTEXT ...), destroys on WM_CLOSE, validates
// on WM_PAINT, erases with the class background, draws the frame, sets the
// class cursor, gives itself the focus when activated, carries out
// WM_SYSCOMMAND (close, minimise, maximise, restore) and Alt+F4, answers colour
// requests with the system colours.  0 for the rest.
plat_lresult_t plat_proc_defecto(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam);

// ---- Timers ----
// Starts (or restarts, same window and id) a timer: WM_TIMER with wparam id
// every `periodo` ms (at least PLAT_TIEMPO_MINIMO).  FALSO for a dead handle
// or NULL.
BOOL plat_temporizador_pon(plat_hwnd_t hwnd, uintptr_t id, uint32_t periodo);
BOOL plat_temporizador_quita(plat_hwnd_t hwnd, uintptr_t id);   // FALSO when there was none
// When the timer is next due (PLAT_RELOJ_NUNCA when there is none); for tests.
uint64_t plat_temporizador_vence(plat_hwnd_t hwnd, uintptr_t id);

// ---- Painting ----
// Adds the rectangle (client pixels; NULL: the whole client area) to the
// update region, and to those of the children below it unless the window
// has PLAT_WS_CLIPCHILDREN; `borrar` asks for WM_ERASEBKGND first.
BOOL plat_ventana_invalida(plat_hwnd_t hwnd, const plat_rect_t *r, BOOL borrar);
BOOL plat_ventana_invalida_region(plat_hwnd_t hwnd, const plat_region_t *region, BOOL borrar);
BOOL plat_ventana_valida_rect(plat_hwnd_t hwnd, const plat_rect_t *r);   // NULL: all
// Bounding box of the update region (client pixels); FALSO when it is empty.
BOOL plat_ventana_rect_actualizacion(plat_hwnd_t hwnd, plat_rect_t *r);
// Copies the update region into dest (client pixels); FALSO when empty.
BOOL plat_ventana_region_actualizacion(plat_hwnd_t hwnd, plat_region_t *dest);
// Sends WM_PAINT now when the update region is not empty.
BOOL plat_ventana_actualiza(plat_hwnd_t hwnd);
enum {                                  // plat_ventana_redibuja
    PLAT_RDW_INVALIDATE = 0x0001, PLAT_RDW_ERASE = 0x0004, PLAT_RDW_VALIDATE = 0x0008,
    PLAT_RDW_FRAME = 0x0400, PLAT_RDW_ALLCHILDREN = 0x0080, PLAT_RDW_UPDATENOW = 0x0100,
    PLAT_RDW_NOCHILDREN = 0x0040
};
// Invalidates or validates (rectangle, region, or all when both are NULL)
// and paints at once with PLAT_RDW_UPDATENOW (children too with ALLCHILDREN).
BOOL plat_ventana_redibuja(plat_hwnd_t hwnd, const plat_rect_t *r, const plat_region_t *region, uint32_t flags);
// Starts painting: erases when asked (WM_ERASEBKGND), empties the update
// region and gives a context clipped to what was in it.  End with
// plat_ventana_termina_pintado.  NULL for a dead handle.
plat_dc_t *plat_ventana_comienza_pintado(plat_hwnd_t hwnd, plat_pintado_t *ps);
void plat_ventana_termina_pintado(plat_hwnd_t hwnd, plat_pintado_t *ps);
// A context on the client area (the whole window, frame included, for
// plat_ventana_dc_marco); release with plat_ventana_libera_dc.
plat_dc_t *plat_ventana_dc(plat_hwnd_t hwnd);
plat_dc_t *plat_ventana_dc_marco(plat_hwnd_t hwnd);
BOOL plat_ventana_libera_dc(plat_hwnd_t hwnd, plat_dc_t *dc);   // FALSO for a context not got here

// ---- Snapshots ----
// Sends WM_PAINT to every window of the tree with a pending update (so the
// picture is current), then copies the window, frame and children included,
// into a new image of the screen's depth (free with plat_imagen_libera).
// NULL for a dead handle.
plat_imagen_t *plat_ventana_imagen(plat_hwnd_t hwnd);
// The screen: the desktop colour with the visible top-level windows that are
// not minimised, bottom to top.
plat_imagen_t *plat_pantalla_imagen(void);
// The same written as PNG files (ruta: a suite path, as plat_png_escribe
// takes it).  0 or -1 (plat_png_error says why).
int plat_ventana_guarda_png(plat_hwnd_t hwnd, const char *ruta);
int plat_pantalla_guarda_png(const char *ruta);

// ---- For tests ----
typedef BOOL (*plat_gancho_bloqueo_t)(void);
// Installs the blocking hook (NULL: the default, which ends the program);
// returns the previous one.
plat_gancho_bloqueo_t plat_ventana_pon_gancho_bloqueo(plat_gancho_bloqueo_t gancho);
// The close box of a window's title bar in screen pixels; FALSO when it has none.
BOOL plat_ventana_rect_cierre(plat_hwnd_t hwnd, plat_rect_t *r);
typedef void (*plat_gancho_presentado_t)(void);
// Installs the hook called each time the end of an event's handling has
// gone to the screen (NULL: none); returns the previous one.
plat_gancho_presentado_t plat_ventana_pon_gancho_presentado(plat_gancho_presentado_t gancho);
// The screen as the windows' images hold it now, as plat_pantalla_imagen
// composes it but with nothing painted first.
plat_imagen_t *plat_pantalla_imagen_actual(void);
// Destroys every window (with their messages), then forgets classes (the
// standard ones stay), queues, quit request, timers, hooks, the work area,
// icon names, tray icons and the common dialogs' queue and record; empties
// the input script and resets key state and cursor; the clock goes to
// virtual time at 0.
void plat_ventana_reinicia(void);
int plat_ventana_num_ventanas(void);   // windows alive
int plat_mensaje_num_cola(void);       // posted messages waiting
