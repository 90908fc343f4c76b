// sesion.h - recording and replaying the input of a user session.
//
// A session is the input of a person (keys, pointer readings, dialog events,
// menu and status-line choices, changes of the screen window, the closing
// of the main window) written as records into a session file and fed back
// later, at the recorded pace or at full speed.  The dialog engine and the
// interactive environment call the seventeen exports below at fixed points
// (key and cursor readers, modal loops, scale changes, menus, status line);
// in recording each writes what the user did, in replay it takes the
// recorded input in place of, or besides, the live one.  The exports are
// plain C functions with undecorated names, so that the suite's shared
// library can export them as such.
//
// Session control file "\usr\VELK\TEMPORAL\SESION.TXT", one line without a
// line end: its presence alone says a session is active.
//
//     G C <path>      recording with delays        ("G%c%s")
//     G S <path>      recording without delays
//     R C <path>      replay ("RC%s"; an "RS" file replays without waiting)
//
// Session file, binary: every byte offset is exact and every record line
// ends in a bare line feed.
//
//     offset 0    '['
//            1    resume offset, ten decimal digits ("%010ld")
//           11    ']'
//           12    first record ... the end record "F\n"
//
// The resume offset is 0 in a file ended normally; a program that ends
// while a session runs leaves there the offset at which the next program
// goes on: the final F of a recording (written over), the next record not
// yet replayed.  Records (letter and every field followed by a tab, line
// end after the last tab; doubles "%lf" from 0.999999 up in magnitude,
// "%lg" below):
//
//     D,<ms>             delay before the next record (delay mode)
//     T <key>            key: character code, or extended second code * 256
//     t <dlg> <path> <msg> <wparam> <lparam> [<bar path>] <width> <height>
//                        event of a dialog; path = count, then that many
//                        control ids (at most 9) from the dialog window down
//     R <x> <y> <button> cursor (integers; the button's character code);
//                        x and y both SES_PUNTERO_QUIETO (never recorded):
//                        the button alone, the pointer staying where the
//                        last replayed dialog event put it
//     S <ox> <oy> <w> <h> <pixels per metre>   screen window
//     E <ox> <oy> <w> <h>                      screen window, no scale (read only)
//     L <choice>         status line
//     M <option> <sub>   menu
//     V <en_pantalla> <xpant> <ypant> <xm> <ym> <xm_sf> <ym_sf> <zona> <menu>
//     C C                closing of the main window
//     F                  end of the session
//
// Mouse positions of t records are the low and high 16 bits of lParam,
// signed, in client pixels of the receiving window; a replay scales them
// from the recorded to the present size of that window (a recorded size of
// 0 keeps the position).
//
// Rules: one session per program (module state); the start, end and pause
// functions act in any state, every other export does nothing unless a
// session of its kind runs.  Delays are measured and waited out on the
// platform's millisecond clock (virtual in tests: no real waiting).  Escape
// pressed during a replay ends the program with exit code 27; a replay that
// makes no progress for 1000 pacing calls ends with "#628#" and exit code 1;
// one that presses, releases or types into a hidden control of a dialog
// (which no user could do) ends there, exit code 1, with a message naming
// the dialog and the control.
// A key release (t record of WM_KEYUP) for a dialog that is not running is
// dropped by the pacing call: the press of that key ended the dialog.
// The session file is open only while a session runs and belongs to this
// module; the exit handler leaves it with its resume offset.
// Made safe: a recording kept every key a user pressed, so a password typed
// into a masked field (PLAT_ES_PASSWORD) lay in the session file in the
// clear; the character keys pressed in such a field are not recorded (the
// keys that move, confirm or cancel are), and a replay leaves it empty.
#pragma once

#include <cstdint>

#include "plat_ventana.h"

struct dialogo_t;
struct punto_t;

#define SES_FICHERO_CONTROL "/usr/VELK/TEMPORAL/SESION.TXT"
#define SES_NOMBRE_DEFECTO "/usr/VELK/BRALDEN/SESION1"
#define SES_CARPETA "/usr/VELK/BRALDEN"
#define SES_MAX_RUTA 259          // longest session path, ".log" included
#define SES_MAX_NIVELES 9         // longest control path
#define SES_VUELTAS_ATASCO 1000   // pacing calls without progress that end a replay
#define SES_PUNTERO_QUIETO (-32768)   // an R record's x and y: the button alone

enum { SES_NINGUNA = 0, SES_GRABANDO = 1, SES_REPRODUCIENDO = 2 };

#define SES_MSG_DESPIERTA 2024    // posted to wake a loop that waits for input
#define SES_MSG_POPUP 2026        // the dialog engine's pop-up choice
#define SES_MSG_CIERRA_MAIN 3024  // posted to the main window: run its closing routine

extern "C" {

// Screen window of the main view: origin and size in metres, pixels a metre.
typedef void (*ses_datos_pantalla_t)(struct punto_t *origen, double *ancho, double *alto, double *escala);
// Makes the screen window the rectangle p1 (lower left) to p2 and redraws.
typedef void (*ses_cambia_ventana_t)(const struct punto_t *p1, const struct punto_t *p2);

/* ---------------------------------------------------------------- start and end */

// Starts what the control file says; non-zero (and nothing done) without one.
int ses_InicSesiones(ses_datos_pantalla_t ptr_e_GetDatPant);
// Starts recording into fichero (NULL: the name dialog asks, and the control
// file is written); 1 started, 0 cancelled or refused.
int ses_ComienzoSesion(const char *fichero, ses_datos_pantalla_t ptr_e_GetDatPant);
// Starts a replay of fichero (NULL: the file dialog asks, and the control
// file is written); 1 started, 0 cancelled or refused.
int ses_ReproducirSesion(const char *fichero);
// Ends the session: 0, or the result of deleting the control file.
int ses_FinSesion(void);
// The time until now is not recorded as a delay.
void ses_PausaEnLaGrabacion(void);

/* ---------------------------------------------------------------- keys and cursor */

void ses_GrabaTeclaSesion(int tecla);
// Replay: 1, with *tecla the key of a T record that is next or 0 when
// another record is next (the live keyboard is not read); 0 otherwise.
int ses_LeeTeclaSesion(int *tecla);
void ses_GrabaCursorSesion(double x, double y, char boton);
void ses_LeeCursorSesion(double *px, double *py, char *lastT, char *antgT);

/* ---------------------------------------------------------------- dialogs, menus, status line */

void ses_SesionDialogo(struct dialogo_t *qdlog, const plat_msg_t *msg, int16_t reproducir, int16_t grabar);
void ses_SesionLinStat(int *a);
void ses_SesionMenu(int *opcion, int16_t *subopcion);
void ses_SesionVentanas(int16_t *en_pantalla, int16_t *xpant, int16_t *ypant, double *xmetros, double *ymetros,
                        double *xmetros_sin_filtro, double *ymetros_sin_filtro, int *zona, int *menu_act);

/* ---------------------------------------------------------------- screen window, main window, pacing */

void ses_GrabaSesionEscalas(ses_datos_pantalla_t ptr_e_GetDatPant);
void ses_LeeSesionEscalas(ses_datos_pantalla_t ptr_e_GetDatPant, ses_cambia_ventana_t ptr_e_camb_vent);
void ses_SesionCierraMain(plat_hwnd_t hwnd, int16_t reproducir, int16_t grabar);
void ses_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador);

}  // extern "C"

/* ---------------------------------------------------------------- state (environment, tests) */

int ses_TipoSesion(void);              // SES_NINGUNA, SES_GRABANDO, SES_REPRODUCIENDO
int ses_ConRetardo(void);              // delay mode
// Replay: 1 when the next record is an event of dialog id (a dialog that
// would end by itself in a test run waits for it), 0 otherwise.
int ses_SiguienteEsDeDialogo(int16_t id);
void ses_Reinicia(void);               // closes any session file without a trace (tests)
// The count of visible rows of a tree item, which the tree module gives
// (NULL: a tree counts as one row).
void ses_PonFilasArbol(int16_t (*filas)(struct item_t *));
