// wedittxt.h - the progress window of long operations.
//
// A modeless window of class "wetParent" that shows an animation (or the
// program's icon when no clip opens), one message line, an optional progress
// bar, a Cancel button and, when the window is tall enough, a list of
// incidents with an icon and optional date and time columns.  It is the
// window behind every window-mode progress report (progreso).
//
// Records: winEditTxt, one per window, made by wet_crea and freed by
// wet_destruye (or by a wet_cancelado / wet_espera that ends in a confirmed
// cancellation, which set the caller's pointer to NULL).  The window keeps a
// pointer to its record in its user data.
//
// Rules that hold:
//   - while the window lives its owner is disabled, so the user can only act
//     on this window; it is enabled again when the window is destroyed;
//   - every call that changes something dispatches the pending messages of
//     the program, so window procedures and the timer callback run
//     re-entrantly inside these calls (a timer callback must not destroy the
//     window it is called for);
//   - texts come in and go out in the OEM code page; the window holds them
//     in ANSI, converted at the boundary;
//   - minimised, the window hides itself in the notification area; a double
//     click on that icon brings it back;
//   - a quit request met while dispatching or waiting is posted again for the
//     program's own loop, never swallowed.
#pragma once

#include "plat_bandeja.h"
#include "plat_base.h"
#include "plat_ventana.h"

struct progreso_t;

// Called on every timer tick with the report and the caller's datum;
// answers CIERTO when the work it waits for is finished.
typedef BOOL (*wet_funcion_temporizador_t)(struct progreso_t *progreso, void *dato);

#define WET_CLASE "wetParent"
#define WET_MENSAJE_BANDEJA (PLAT_WM_USUARIO + 1)   // callback message of the tray icon
#define WET_TEMPORIZADOR 1                         // identifier of the window's timer
#define WET_PERIODO_INICIAL 1000                   // ms
#define WET_ESPERA_ANIMACION 30000                 // ms of work before the clip plays
#define WET_MAX_INCIDENCIAS 1100                   // beyond this the oldest 100 go
#define WET_INCIDENCIAS_BORRADAS 100
#define WET_MAX_TEXTO 1024                         // message line read back, terminator included

// Control identifiers of the children.
enum {
    WET_ID_TEXTO = 100,
    WET_ID_ANIMACION = 101,
    WET_ID_BARRA = 102,
    WET_ID_ICONO = 103,
    WET_ID_INCIDENCIAS = 104,
    WET_ID_CANCELAR = PLAT_IDCANCEL    // Escape cancels too
};

// Incident icons, the pictures of the incident list in this order.
enum { WET_ICONO_ENTRADA = 0, WET_ICONO_INFO = 1, WET_ICONO_AVISO = 2, WET_ICONO_ERROR = 3 };

typedef struct winEditTxt {
    plat_hwnd_t hwnd;              // the progress window; NULL once destroyed
    plat_hwnd_t hwnd_Parent;       // the owner disabled while the window lives; NULL: none
    plat_hwnd_t hwndCancelar;
    plat_hwnd_t hwndTexto;         // the message line
    plat_hwnd_t hwndAnimacion;
    plat_hwnd_t hwndBarra;
    plat_hwnd_t hwndIcono;         // program icon standing in for a missing clip; NULL otherwise
    plat_hwnd_t hwndIncidencias;   // report-style list without headers
    void *hInstancia;              // module whose resources are used
    plat_hwnd_t hwndPrimerPlano;   // active window at creation; it gets activation back at the end
    int16_t cancelar;              // 1: the user asked to cancel (after the question: 1 Yes, 0 No)
    int16_t con_fecha;             // the list has a date column
    int16_t con_hora;              // the list has a time column
    int16_t barra_visible;
    int16_t animando;              // the clip plays (set once the work has lasted 30 s)
    plat_bandeja_t icono_bandeja;  // the tray icon: this window, id 0, tip, icon, message
    double min_progreso;           // value of the empty bar
    double max_progreso;           // value of the full bar
    wet_funcion_temporizador_t funcion_temporizador;   // NULL: none
    struct progreso_t *progreso;   // the report passed to the callback
    void *dato;                    // the callback's datum
    int16_t terminado;             // last answer of the callback (1 when a tick found none)
    int32_t periodo;               // current timer period, ms
    int32_t ticks;                 // timer ticks received
} winEditTxt;

// ---- Creating and destroying ----
// Creates and shows the window: `filas` x `columnas` characters of the
// window's font, centred on its owner (or the screen), minimised when asked.
// hWndParent and hInst both NULL take the active window as the owner.
winEditTxt *wet_crea(plat_hwnd_t hWndParent, void *hInst, const char *titulo, int filas, int columnas,
                     BOOL minimizada, BOOL con_fecha, BOOL con_hora);
// Destroys the window, enables its owner, gives activation back to the window
// that had it at creation and frees the record; *w becomes NULL.
void wet_destruye(winEditTxt **w);

// The window handle of a progress window.
plat_hwnd_t wet_ventana(const winEditTxt *winEditTxt);

// ---- Texts ----
void wet_pon_titulo(winEditTxt *w, const char *texto);
// The message line; also the tip of the tray icon (its first 63 characters).
void wet_pon_texto(winEditTxt *w, const char *texto);
char *wet_texto(winEditTxt *w);   // new string (cad_libera): the message line in OEM

// ---- Incidents ----
// A row with icon `icono` (WET_ICONO_*): today's date and the time in their
// columns when the window has them and con_fecha / con_hora ask for them.
void wet_anyade_incidencia(winEditTxt *w, const char *texto, BOOL con_fecha, BOOL con_hora, int icono);
void wet_anyade_incidencia_actual(winEditTxt *w, BOOL con_fecha, BOOL con_hora, int icono);

// ---- Progress bar ----
void wet_muestra_barra(winEditTxt *w, BOOL visible);
void wet_pon_rango(winEditTxt *w, double min, double max);   // min < max; the bar goes to min
void wet_pon_avance(winEditTxt *w, double valor);            // min <= valor <= max

// ---- Window state ----
void wet_restaura(winEditTxt *w);   // back from the tray
void wet_pon_temporizador(winEditTxt *w, int32_t milisegundos);   // at least 500
void wet_pon_funcion_temporizador(winEditTxt *w, struct progreso_t *progreso, wet_funcion_temporizador_t funcion,
                                  void *dato);

// ---- Cancelling and waiting ----
// Enables Cancel; when the user asked to cancel, asks for confirmation.
// 1 when confirmed (window destroyed, *w NULL), else 0.
int16_t wet_cancelado(winEditTxt **w);
// Runs the message loop until the timer callback says finished or the user
// asks to cancel (and is asked to confirm), or a quit request comes (posted
// again).  1 when a cancellation was confirmed (window destroyed, *w NULL),
// else 0 with the window still open.
int16_t wet_espera(winEditTxt **w);
