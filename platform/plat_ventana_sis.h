// plat_ventana_sis.h - size limits, maximised windows, the program's icon.
//
// The window services a program's main window needs beyond plat_ventana.h:
//
// Size limits.  Before a top-level window changes size the window system
// asks it for its limits with PLAT_WM_GETMINMAXINFO (lparam: a
// plat_minmax_t filled with the defaults, which the procedure may change)
// and keeps the new size within the minimum and maximum track sizes.  This
// holds for every move and resize of an overlapped window or of a pop-up
// with a sizing frame, but not for a minimised or maximised one, nor for
// children or plain pop-ups (menus, list drops), and not at creation.
// Defaults: the minimum track size is the frame with an empty client area,
// the maximum PLAT_VSIS_PISTA_MAX (the largest size a WM_SIZE can carry);
// the maximised size and position cover the work area with the side and
// bottom frames outside it, so that the client area of a maximised window
// of the screen's work area is the full-screen client size
// (PLAT_SM_CXFULLSCREEN, PLAT_SM_CYFULLSCREEN).
//
// Maximised windows.  plat_ventana_muestra with PLAT_SW_SHOWMAXIMIZED (and
// so the system command PLAT_SC_MAXIMIZE) maximises a top-level window: its
// rectangle is kept as the normal one, it takes the maximised size and
// position of its limits (the maximised size no larger than the maximum track
// size) and WM_SIZE says PLAT_SIZE_MAXIMIZED.  PLAT_SW_RESTORE and
// PLAT_SW_SHOWNORMAL (and PLAT_SC_RESTORE) put a maximised window back at
// its normal rectangle; a window minimised while maximised comes back
// maximised on PLAT_SW_RESTORE and normal on PLAT_SW_SHOWNORMAL.  A window
// is maximised (plat_ventana_maximizada) while it has that state and is not
// minimised.  plat_ventana_muestra reaches this module through
// plat_vsis_muestra; the size limits are kept through plat_vsis_limita.
//
// The state of each maximised window is kept here by its handle, which is
// never given to another window; a dead handle is simply not maximised.
//
// The program's icon.  A program's class takes its icon resource by name
// ("ICON_PROG"); a program without one shows the system's application icon.
//
// Single-threaded, like the window system.
#pragma once

#include "plat_base.h"
#include "plat_icono.h"
#include "plat_ventana.h"

#define PLAT_WM_GETMINMAXINFO 0x0024   // lparam: plat_minmax_t *; answer 0 when handled
#define PLAT_VSIS_PISTA_MAX 32767      // default maximum track size, both ways

typedef struct {
    plat_punto_t reservado;
    plat_punto_t tam_max;              // size of the maximised window
    plat_punto_t pos_max;              // its top-left corner, screen pixels
    plat_punto_t pista_min;            // smallest size a resize gives
    plat_punto_t pista_max;            // largest
} plat_minmax_t;

// ---- Size limits ----
// The window's limits: the defaults, then what its procedure makes of them
// (PLAT_WM_GETMINMAXINFO).  FALSO for a dead handle or a child.
BOOL plat_ventana_limites(plat_hwnd_t hwnd, plat_minmax_t *mm);

// ---- Maximised and normal placement ----
BOOL plat_ventana_maximizada(plat_hwnd_t hwnd);   // maximised and not minimised
// The rectangle the window has when neither maximised nor minimised (screen
// pixels); FALSO for a dead handle.
BOOL plat_ventana_rect_normal(plat_hwnd_t hwnd, plat_rect_t *r);
// Sets the normal rectangle (NULL: keep it) and shows the window with `modo`
// (PLAT_SW_*): a window that is not maximised moves there at once, a
// maximised one goes there when it is restored.  Returns as
// plat_ventana_muestra.
BOOL plat_ventana_pon_colocacion(plat_hwnd_t hwnd, const plat_rect_t *normal, int modo);

// ---- The program's icon ----
// The icon registered under `nombre` (plat_icono_registra), else the
// system's application icon.
plat_icono_t plat_icono_programa(const char *nombre);

// ---- For plat_ventana.cpp ----
// Carries out the maximising and the leaving of the maximised state for
// plat_ventana_muestra; CIERTO when it did (*resultado then holds the
// answer), FALSO when the call is plat_ventana_muestra's own business.
BOOL plat_vsis_muestra(plat_hwnd_t hwnd, int modo, BOOL *resultado);
// Keeps a new size of a top-level window within its track sizes (asking the
// window when the size is to change).
void plat_vsis_limita(plat_hwnd_t hwnd, int32_t *ancho, int32_t *alto);
