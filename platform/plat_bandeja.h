// plat_bandeja.h - icons in the notification area (the tray).
//
// A program puts an icon in the notification area for a window, changes its
// tip or picture, and takes it away; while it is there, what the user does
// with the pointer on it comes to the window as the icon's callback message
// (wparam: the icon's identifier, lparam: the pointer message, such as
// WM_LBUTTONDBLCLK).  Headless there is no area: the icons are records that
// tests read, and the user's actions come from the input script
// (plat_entrada_bandeja).  A visible screen (plat_sistema.h) also shows them
// in its own notification area and sends the user's actions.  Icons of a window that has died are dropped.
#pragma once

#include "plat_base.h"
#include "plat_icono.h"
#include "plat_ventana.h"

enum { PLAT_NIM_ADD = 0, PLAT_NIM_MODIFY = 1, PLAT_NIM_DELETE = 2 };   // orders
enum { PLAT_NIF_MESSAGE = 1, PLAT_NIF_ICON = 2, PLAT_NIF_TIP = 4 };     // fields that count

#define PLAT_BANDEJA_TIP 64   // bytes of a tip, terminator included

typedef struct {
    plat_hwnd_t hwnd;          // the window it belongs to; with id, names the icon
    uint32_t id;
    uint32_t campos;           // PLAT_NIF_*
    uint32_t mensaje;          // callback message
    plat_icono_t icono;        // stays the caller's
    char tip[PLAT_BANDEJA_TIP];
} plat_bandeja_t;

// Adds, changes or removes an icon.  FALSO when the window is dead, an icon
// added twice, or one changed or removed that is not there.  The tip is cut
// to PLAT_BANDEJA_TIP - 1 bytes.
BOOL plat_bandeja_orden(int orden, const plat_bandeja_t *datos);

// ---- For tests ----
int plat_bandeja_num(void);                                      // icons there now
// The icon of (hwnd, id) into *datos; FALSO when it is not there.
BOOL plat_bandeja_busca(plat_hwnd_t hwnd, uint32_t id, plat_bandeja_t *datos);
int plat_bandeja_num_altas(void);      // icons added since the last reset
int plat_bandeja_num_bajas(void);      // icons removed since the last reset
void plat_bandeja_reinicia(void);

// ---- For the window system ----
// The callback message of a live icon; FALSO when there is none or it asked
// for no message.
BOOL plat_bandeja_mensaje_de(uintptr_t hwnd, uint32_t id, uint32_t *mensaje);
