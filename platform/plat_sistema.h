// plat_sistema.h - the seam between the window system and the machine.
//
// The window system (plat_ventana.h) reaches the outside world only through
// one table of functions: the real clock, the wait for something to happen,
// the source of input events, the screen output and the message boxes and
// the file and print dialogs a person answers.  Headless is the
// implementation in use at start: its input source is the scripted input
// queue of plat_entrada.h, its screen is the memory images of the windows
// (nothing is shown), its wait sleeps until the next timer or scripted
// event, its boxes and dialogs are answered by the test queues, and its
// tray icons are records.  A visible one (x11/plat_x11.h) fills the same
// table and nothing above it changes; x11/plat_caja_ventana.h,
// x11/plat_dlgfich_ventana.h and x11/plat_dlgimp_ventana.h give it boxes
// and dialogs as windows.
//
// Input events arrive in screen pixels and carry what the hardware gives: the
// key's virtual key code, its PC scan code and the character it types; the
// window system routes them to windows and turns them into messages.
#pragma once

#include "plat_base.h"
#include "plat_region.h"

// Kinds of input events.
enum {
    PLAT_EVT_TECLA = 1,      // a key went down or up
    PLAT_EVT_MUEVE = 2,      // the pointer moved to (x, y)
    PLAT_EVT_BOTON = 3,      // a pointer button went down or up at (x, y)
    PLAT_EVT_ORDEN = 4,      // a window-frame action (close box, minimise, restore) on a window
    PLAT_EVT_BANDEJA = 5,    // a pointer action on a notification-area icon
    PLAT_EVT_ACTIVA = 6      // the program's screen gained (abajo CIERTO) or lost the keyboard focus
};

// Pointer buttons.
enum {
    PLAT_BOTON_IZQUIERDO = 0,
    PLAT_BOTON_DERECHO = 1,
    PLAT_BOTON_CENTRAL = 2
};

typedef struct {
    int tipo;                // PLAT_EVT_*
    // PLAT_EVT_TECLA
    uint16_t vk;             // virtual key code (PLAT_VK_* of plat_entrada.h)
    uint8_t scan;            // PC scan code (set 1)
    BOOL extendida;          // the key is one of the extended (grey) keys
    BOOL abajo;              // down (CIERTO) or up; PLAT_EVT_ACTIVA: gained
    uint16_t caracter;       // character it types, ANSI code page; 0: the keyboard layout decides
    // PLAT_EVT_MUEVE, PLAT_EVT_BOTON
    int32_t x, y;            // screen pixels
    int boton;               // PLAT_BOTON_*
    BOOL doble;              // a button-down that is the second click of a double click
    // PLAT_EVT_ORDEN, PLAT_EVT_BANDEJA
    uintptr_t ventana;       // the window (a plat_hwnd_t value)
    uint32_t orden;          // PLAT_SC_* for an order; the pointer message for the tray
    uint32_t id;             // the tray icon's identifier
} plat_evento_t;

typedef struct {
    const char *nombre;                          // "headless"
    // Real monotonic clock in milliseconds.
    uint64_t (*reloj_ms)(void);
    // Waits, in real time, at most `ms` milliseconds or until an event may
    // have come (PLAT_RELOJ_NUNCA: no limit).  Returns FALSO at once when
    // there is no limit and nothing can ever come: that wait would never end.
    BOOL (*espera)(uint64_t ms);
    // Takes the next input event that is due at time `ahora`; FALSO when none.
    BOOL (*lee_evento)(uint64_t ahora, plat_evento_t *ev);
    // Time at which the next input event becomes due: `ahora` or earlier when
    // one is due already, PLAT_RELOJ_NUNCA when none is known to come.
    uint64_t (*proximo_evento)(uint64_t ahora);
    // The composed screen changed inside `zona` (screen pixels); a visible
    // backend copies that part of it out.  NULL: the program has handled an
    // event and reads its next message; a visible backend shows at once
    // every change recorded so far.  Headless does nothing.
    void (*presenta)(const plat_rect_t *zona);
    // Asks a person through a message box shown on this screen (plat_caja.h
    // arguments) and returns the button pressed.  NULL (headless): nobody
    // is there to see one, and the test queue of plat_caja answers.
    int (*caja)(const char *texto, const char *titulo, int botones, int icono);
    // A notification-area icon of window `ventana` was added, changed or
    // removed (orden: PLAT_NIM_* of plat_bandeja.h) with its picture and tip
    // as they are now; the pointer actions on it come back as
    // PLAT_EVT_BANDEJA.  NULL (headless): the icons are only records.
    void (*bandeja)(int orden, uintptr_t ventana, uint32_t id, struct plat_icono_opaco *icono, const char *tip);
    // Asks a person for a file or a folder through a dialog shown on this
    // screen (tipo PLAT_DLGCOMUN_* of plat_dlgcomun.h; ANSI texts, suite
    // paths): `carpeta` the folder it opens in, `nombre` the name it starts
    // with, `patrones` the files it lists ("*.txt;*.dat"; "" every file).
    // CIERTO with the path picked or typed in `ruta` (bounded by tam), FALSO
    // when cancelled; plat_dlgcomun checks the answer and asks again.  NULL
    // (headless): the test queue of plat_dlgcomun answers.
    BOOL (*dlgfichero)(int tipo, const char *titulo, const char *carpeta, const char *nombre, const char *patrones,
                       char *ruta, size_t tam);
    // Asks a person to set up printing through the print dialog shown on
    // this screen: `impresoras` the printers offered (`num` of them),
    // *elegida the one chosen (its index, the first choice on entry),
    // *orientacion 1 portrait or 2 landscape, *copias 1 to 999.  CIERTO
    // when accepted.  NULL (headless): the test queue of plat_impresora
    // answers.
    BOOL (*dlgimpresora)(const char *const *impresoras, int num, int *elegida, int16_t *orientacion,
                         int16_t *copias);
} plat_sistema_t;

// ---- The seam ----
const plat_sistema_t *plat_sistema(void);            // the table in use (headless at start)
const plat_sistema_t *plat_sistema_sin_pantalla(void); // the headless table
// Puts another table in use (NULL: back to headless); returns the previous one.
const plat_sistema_t *plat_sistema_instala(const plat_sistema_t *tabla);
