// plat_x11.h - the window system on an X11 screen.
//
// Fills the table of the system seam (plat_sistema.h) through Xlib, so that
// the suite's windows show on a real display and take its keyboard and
// pointer.  One X window the size of the screen profile (plat_pantalla.h)
// stands for the whole screen: it shows the composed screen of the window
// system (as plat_pantalla_imagen takes it), converted from the profile's depth (32,
// 8, 4 or 1 bits) to the server's true-colour visual.
//
// Output.  `presenta` with a zone only records the changed zone; the zone
// is copied out at the end of each event's handling (`presenta` without a
// zone, which the window system calls whenever the program reads its next
// message), when the program is about to wait (the seam's wait), when it
// reads input (at most every 40 ms), and on plat_x11_presenta_ahora.  Copying composes
// the zone as the window system's snapshot of the screen does (desktop
// colour, then the visible top-level windows, bottom to top, from their
// images) without painting anything: the window system paints on its own
// turn.  Expose events add their rectangles to the zone.  Images go out
// through shared memory when the server offers it (MIT-SHM) and through
// plain image requests otherwise, or when attaching the segment fails.
//
// Input.  Key presses and releases become PLAT_EVT_TECLA with the virtual
// key (from the key's position, the keypad's from its Num Lock meaning and
// the letters' from the layout), the PC scan code of set 1 (from the
// server's evdev key code through a table; the grey keys marked extended)
// and, for a key-down, the printable character the layout, dead keys and
// compose sequences give, in the ANSI code page (0 when the code page lacks
// it or the key types a control character: the window system's own rule
// then answers).  AltGr comes as Control and right Alt together, as on a
// PC, so that the characters it types are characters and not Alt commands.
// Auto-repeat comes as repeated key-downs, never as up and down pairs.  Pointer moves and buttons (left, middle, right) become
// PLAT_EVT_MUEVE and PLAT_EVT_BOTON in screen pixels; a press of the same
// button within PLAT_X11_DOBLE_MS and the double-click box of the metrics
// is marked as a double click.  The close box (WM_DELETE_WINDOW) is the
// close order of the active window.  Gaining and losing the keyboard focus
// are PLAT_EVT_ACTIVA (the program's activation); gaining it also brings
// the toggle state of Caps Lock and Num Lock in line with the server's.  The cursor in
// use (plat_cursor_actual) is shown as an X cursor chosen by its kind (a
// cursor file as a crosshair, none as the arrow), and hidden while the
// show count of plat_muestra_cursor is below zero.
//
// Message boxes, file dialogs and the print set-up dialog with no test
// answer queued are windows on this screen (plat_caja_ventana.h,
// plat_dlgfich_ventana.h, plat_dlgimp_ventana.h) that the person answers.  Notification-area icons
// dock in the desktop's system tray (the freedesktop protocol) when it has
// one, drawn at 24 x 24, with their tip as the icon window's name; pointer
// actions on them come as PLAT_EVT_BANDEJA with the mouse message (double
// clicks by the same rule).
//
// Failures.  A display that cannot be opened is an error of
// plat_x11_abre (the caller says so and ends).  Losing the connection ends
// the program with a message and PLAT_X11_SALIDA_CONEXION.  Protocol errors
// are caught and reported once on standard error.
//
// The X window is named after the program's main window (the title of the
// lowest visible top-level window with a caption and no owner), "VELK"
// before it shows.
//
// The wait blocks on the connection's socket until the deadline: no busy
// loop.  Single-threaded, like the window system.
#pragma once

#include "plat_base.h"
#include "plat_sistema.h"
#include "plat_ventanas.h"

#define PLAT_X11_SALIDA_SIN_PANTALLA PLAT_SALIDA_SIN_PANTALLA   // exit code: no display
#define PLAT_X11_SALIDA_CONEXION 6       // exit code: the connection to the server was lost
#define PLAT_X11_DOBLE_MS 500            // longest time between the clicks of a double click

// Opens the display (NULL or "": the DISPLAY setting), makes the screen
// window of the current profile and maps it.  FALSO, with the reason in
// `error` (bounded), when the display cannot be opened or the server has
// no true-colour visual.  Opening again closes the previous connection.
BOOL plat_x11_abre(const char *pantalla, char *error, size_t tam);
// The seam's table of the open display (NULL when none is open).
const plat_sistema_t *plat_x11_sistema(void);
// Closes the window and the connection; the seam must be back to headless
// first (plat_sistema_instala(NULL)).
void plat_x11_cierra(void);

// Copies out now what has changed since the last copy, and waits until the
// server has it.
void plat_x11_presenta_ahora(void);

// ---- For tests and benchmarks ----
unsigned long plat_x11_ventana(void);     // the X window (0 when none)
BOOL plat_x11_usa_memoria_compartida(void);
// Turns shared memory off (or on again, where offered) for later copies.
void plat_x11_pon_memoria_compartida(BOOL usar);
int plat_x11_num_errores(void);
// The X window of a tray icon (0 when it is not docked or not there).
unsigned long plat_x11_ventana_bandeja(uintptr_t ventana, uint32_t id);
// The X cursor font shape shown (XC_*), -1 while the cursor is hidden.
int plat_x11_forma_cursor(void);           // protocol errors seen since opening
// The screen window's pixels as the server holds them, 0x00RRGGBB row by
// row (ancho * alto values of the profile); CIERTO when read.
BOOL plat_x11_lee_ventana(uint32_t *dest, int32_t ancho, int32_t alto);
