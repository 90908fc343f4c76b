// plat_entrada.h - keyboard, pointer and cursors; the scripted input of tests.
//
// Headless runs have no keyboard and no mouse: what the user does is a
// script that tests (or an unattended run) queue here, in order.  The window
// system takes one event at a time, when its message queue has nothing
// posted waiting, routes it (keys to the focus window, pointer events to the
// window under the pointer or the one that captured it) and turns it into the
// messages the original system sent, with their parameter packing
// (plat_ventana.h).  A pause in the script holds back the events after it
// until the clock (plat_reloj.h) has moved on by its length.
//
// Keys are named by their virtual key codes (PLAT_VK_*, the original
// system's values, which stored sessions hold) and carry the PC scan code of
// the key (set 1) and the extended-key flag; PLAT_VK_* below gives the codes
// of a standard PC keyboard.  Characters follow a US layout: a key-down is
// translated (plat_mensaje_traduce) into the character the layout gives for
// the key and the Shift, Caps Lock, Num Lock and Control state.  Characters
// the layout lacks (n with tilde, accented vowels) are typed through the
// packet key, which carries its character with it.  Characters of messages
// are in the ANSI code page (1252), as on the original system.
//
// The key state (down, toggled) and the pointer position follow the events
// as the window system takes them, so a program reading them while it
// handles a message sees the state of that message.  Num Lock starts on.
//
// Cursors are handles to shapes: system shapes and cursor files.  Headless,
// a cursor is only its name; the shape set last is kept for tests.  Showing
// and hiding the cursor (its show count) is plat_muestra_cursor of
// plat_caja.h.
#pragma once

#include "plat_base.h"
#include "plat_region.h"
#include "plat_sistema.h"

// ---- Virtual key codes ----
enum {
    PLAT_VK_LBUTTON = 0x01, PLAT_VK_RBUTTON = 0x02, PLAT_VK_MBUTTON = 0x04,
    PLAT_VK_BACK = 0x08, PLAT_VK_TAB = 0x09, PLAT_VK_RETURN = 0x0D,
    PLAT_VK_SHIFT = 0x10, PLAT_VK_CONTROL = 0x11, PLAT_VK_MENU = 0x12,   // MENU is Alt
    PLAT_VK_PAUSE = 0x13, PLAT_VK_CAPITAL = 0x14, PLAT_VK_ESCAPE = 0x1B,
    PLAT_VK_SPACE = 0x20, PLAT_VK_PRIOR = 0x21, PLAT_VK_NEXT = 0x22,
    PLAT_VK_END = 0x23, PLAT_VK_HOME = 0x24, PLAT_VK_LEFT = 0x25,
    PLAT_VK_UP = 0x26, PLAT_VK_RIGHT = 0x27, PLAT_VK_DOWN = 0x28,
    PLAT_VK_INSERT = 0x2D, PLAT_VK_DELETE = 0x2E,
    // '0'..'9' are 0x30..0x39 and 'A'..'Z' 0x41..0x5A
    PLAT_VK_NUMPAD0 = 0x60,   // .. PLAT_VK_NUMPAD0 + 9
    PLAT_VK_MULTIPLY = 0x6A, PLAT_VK_ADD = 0x6B, PLAT_VK_SUBTRACT = 0x6D,
    PLAT_VK_DECIMAL = 0x6E, PLAT_VK_DIVIDE = 0x6F,
    PLAT_VK_F1 = 0x70,        // .. PLAT_VK_F1 + 11 (F12)
    PLAT_VK_NUMLOCK = 0x90, PLAT_VK_SCROLL = 0x91,
    PLAT_VK_OEM_1 = 0xBA,     // ; :
    PLAT_VK_OEM_PLUS = 0xBB,  // = +
    PLAT_VK_OEM_COMMA = 0xBC, // , <
    PLAT_VK_OEM_MINUS = 0xBD, // - _
    PLAT_VK_OEM_PERIOD = 0xBE,// . >
    PLAT_VK_OEM_2 = 0xBF,     // / ?
    PLAT_VK_OEM_3 = 0xC0,     // ` ~
    PLAT_VK_OEM_4 = 0xDB,     // [ {
    PLAT_VK_OEM_5 = 0xDC,     // \ |
    PLAT_VK_OEM_6 = 0xDD,     // ] }
    PLAT_VK_OEM_7 = 0xDE,     // ' "
    PLAT_VK_PACKET = 0xE7     // carries a character the layout lacks
};

// Modifier sets of the scripting helpers.
enum {
    PLAT_MOD_MAYUS = 1,       // Shift
    PLAT_MOD_CONTROL = 2,
    PLAT_MOD_ALT = 4
};

// ---- The keyboard layout ----
// PC scan code and extended flag of a virtual key (0 when the keyboard has
// no such key).
uint8_t plat_tecla_scan(uint16_t vk, BOOL *extendida);
// Character (ANSI) of a key with the given modifiers (PLAT_MOD_*), Caps Lock
// and Num Lock; 0 when the key types none.
uint16_t plat_tecla_caracter(uint16_t vk, int modificadores, BOOL bloq_mayus, BOOL bloq_num);

// ---- Scripted input (tests and unattended runs) ----
// Keys: a key down or up with the scan code of plat_tecla_scan; caracter 0
// lets the layout decide (nonzero is the character of a packet key).
void plat_entrada_tecla_pc(uint16_t vk, uint8_t scan, BOOL extendida, BOOL abajo, uint16_t caracter);
void plat_entrada_tecla_abajo(uint16_t vk);
void plat_entrada_tecla_arriba(uint16_t vk);
void plat_entrada_tecla(uint16_t vk);                     // down and up
void plat_entrada_tecla_con(uint16_t vk, int modificadores);  // modifiers down, key, modifiers up
// Types a text given in UTF-8 (as test sources are written): each character
// through its key on the layout, with Shift when the layout needs it, or
// through the packet key; line feed is Enter, tab is Tab.  Characters the
// ANSI code page lacks become PLAT_CP_SUSTITUTO.
void plat_entrada_escribe(const char *utf8);
// Pointer, in screen pixels (kept inside the screen).
void plat_entrada_mueve(int32_t x, int32_t y);
void plat_entrada_boton(int boton, BOOL abajo);           // at the current position
void plat_entrada_clic(int32_t x, int32_t y, int boton);  // move, down, up
// Move, down, up, second down marked as a double click, up.
void plat_entrada_doble_clic(int32_t x, int32_t y, int boton);
// Window-frame actions the user takes on a window (its handle as a number,
// (uintptr_t)hwnd): its close box, minimise or restore (PLAT_SC_* of
// plat_ventana.h); the window gets WM_SYSCOMMAND.
void plat_entrada_orden(uintptr_t ventana, uint32_t orden);
// A pointer action (a mouse message such as WM_LBUTTONDBLCLK) on the
// notification icon `id` of `ventana` (plat_bandeja.h).
void plat_entrada_bandeja(uintptr_t ventana, uint32_t id, uint32_t mensaje_raton);
// The program's screen gains (CIERTO) or loses the keyboard focus to
// another program: the program is activated or deactivated.
void plat_entrada_activa(BOOL gana);
// Holds back the events queued after it until the clock has moved on by ms,
// counted from the moment every event before it has been taken.
void plat_entrada_pausa(uint64_t ms);
int plat_entrada_pendientes(void);   // events (pauses included) not yet taken
void plat_entrada_vacia(void);       // drops every event not yet taken

// ---- Key state and pointer (programs) ----
// State of a virtual key: negative (bit 15 set) while it is down, bit 0 set
// while it is toggled (Caps Lock and Num Lock on; for other keys it flips at
// each press).  The mouse buttons are PLAT_VK_LBUTTON and its sisters.
int16_t plat_tecla_estado(uint16_t vk);
void plat_cursor_posicion(plat_punto_t *pt);         // pointer, screen pixels
// Moves the pointer (kept inside the screen); no message follows.
void plat_cursor_pon_posicion(int32_t x, int32_t y);

// ---- Cursors ----
typedef struct plat_cursor_opaco *plat_cursor_t;
enum {                                  // system cursor shapes
    PLAT_IDC_FLECHA = 1,                // arrow
    PLAT_IDC_ESPERA,                    // hourglass
    PLAT_IDC_CRUZ,                      // crosshair
    PLAT_IDC_TEXTO,                     // text insertion bar
    PLAT_IDC_NS,                        // north-south arrows
    PLAT_IDC_EO,                        // west-east arrows
    PLAT_IDC_TODAS,                     // four-way arrows
    PLAT_IDC_PROHIBIDO,                 // forbidden action
    PLAT_IDC_MANO,                      // hand
    PLAT_IDC_ARRANQUE                   // arrow with hourglass: a program is starting
};
plat_cursor_t plat_cursor_sistema(int idc);          // NULL for an unknown shape
// A cursor file by its suite path ("\usr\VELK\cruz.cur"): NULL when the file
// does not exist.  The same path gives the same handle.
plat_cursor_t plat_cursor_carga_fichero(const char *ruta);
// Makes the cursor the one shown (NULL: none) and returns the previous one.
plat_cursor_t plat_cursor_pon(plat_cursor_t cursor);
plat_cursor_t plat_cursor_actual(void);
// Name of a cursor: the shape's name ("flecha", "espera", "cruz", "texto",
// "ns", "eo", "todas", "prohibido", "mano", "arranque") or the file's path as given; ""
// for NULL.
const char *plat_cursor_nombre(plat_cursor_t cursor);
int plat_cursor_num_cambios(void);   // times plat_cursor_pon changed the shape

// ---- For the window system and the headless seam ----
// The next scripted event due at `ahora`, taken out of the script.
BOOL plat_entrada_toma_evento(uint64_t ahora, plat_evento_t *ev);
// When the next scripted event is due (PLAT_RELOJ_NUNCA: the script is empty).
uint64_t plat_entrada_proximo(uint64_t ahora);
// The window system records here each key and button it delivers.
void plat_entrada_registra_tecla(uint16_t vk, BOOL abajo);
void plat_entrada_registra_puntero(int32_t x, int32_t y);
// Back to the start: empty script, keys up, Num Lock on, pointer at (0, 0),
// cursor NULL, change count 0.
void plat_entrada_reinicia(void);
