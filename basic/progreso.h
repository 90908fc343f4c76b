// progreso.h - progress reports of long operations.
//
// A long operation writes to a progress report while it works: a current
// message line, incidents (complete lines, dated in the window, with an
// icon), a progress bar, and a Cancel request that the operation polls.
// A report has one of two output modes, chosen when it is created:
//   window mode: every call goes to a modeless progress window (wedittxt);
//   text mode:   lines go to a log file or to the standard output, with a
//                temporary line that the next output overwrites in place.
// Every constructor but prg_crea gives window mode.
//
// The record progreso_t belongs to its creator until exactly one of prg_fin,
// a CIERTO prg_cancelado or a CIERTO prg_espera frees it; the last two set
// the caller's pointer to NULL.  In text mode the log file passed to
// prg_crea is owned by the report from then on: prg_fin closes it.
//
// Text-mode lines are ended lazily: a complete line gets its line feed only
// when the next output comes (or at prg_fin), and a temporary line is blanked
// by the next output.  Every formatted text must be shorter than 1024
// characters.  In window mode every call dispatches the window's pending
// messages, so the report's own timer callback may run inside any call; a
// timer callback must not end the report it is called for.
#pragma once

#include <cstdarg>
#include <cstdio>
#include "plat_base.h"
#include "plat_ventana.h"

struct winEditTxt;   // the progress window (wedittxt)

typedef struct progreso_t progreso_t;

// Called on every timer tick of the window; answers CIERTO when finished.
typedef BOOL (*prg_funcion_temporizador_t)(progreso_t *progreso, void *dato);

struct progreso_t {
    BOOL hay_linea_completa;    // the next message starts a new line (text) or replaces the line (window)
    BOOL es_temporal;           // text mode: the current line is erased by the next output
    int32_t longitud_linea;     // text mode: characters written since the start of the line
    struct winEditTxt *ventana; // window mode: the progress window; NULL in text mode
    BOOL modo_texto;
    FILE *fichero;              // text mode: the log (tracked file); NULL: standard output
};

// ---- creation
// Text mode (modo_texto CIERTO) needs hWndParent and hInst 0, takes over
// `fichero` and writes the title at once as a complete line.
progreso_t *prg_crea(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso,
                     int filas, int columnas, BOOL minimizada, BOOL modo_texto, FILE *fichero,
                     BOOL con_fecha, BOOL con_hora);
progreso_t *prg_crea_sin_fichero(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso,
                                 int filas, int columnas, BOOL minimizada, BOOL con_fecha,
                                 BOOL con_hora);
progreso_t *prg_crea_grande(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso);   // 25 x 80
progreso_t *prg_crea_pequenyo(plat_hwnd_t hWndParent, void *hInst, const char *nombreProceso); // 3 x 24

// ---- messages (printf-style)
// A text that the next message continues.
void prg_mensaje(progreso_t *progreso, const char *formato, ...)
    __attribute__((format(printf, 2, 3)));
// A line that the next message replaces.
void prg_mensaje_temporal(progreso_t *progreso, const char *formato, ...)
    __attribute__((format(printf, 2, 3)));
// A complete line, recorded as an incident; icono 0 entry, 1 information,
// 2 warning, 3 error; con_fecha/con_hora 1 show the date/time of this one.
void prg_incidencia(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, int icono,
                    const char *formato, ...) __attribute__((format(printf, 5, 6)));
// An error incident (icon 3): in text mode a complete line that keeps a
// pending temporary line (ended, not erased); with a window the window is
// first brought back from minimised or the tray, so the error is seen.
void prg_incidencia_error(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, const char *formato, ...)
    __attribute__((format(printf, 4, 5)));
// Window: the current message line becomes an incident.  Text: the current
// line is marked complete and not temporary.
void prg_anyade_incidencia(progreso_t *progreso, BOOL con_fecha, BOOL con_hora, int icono);
// Window: the caption.  Text: a complete line.
void prg_pon_titulo(progreso_t *progreso, const char *texto);

// ---- window controls (nothing in text mode)
void prg_muestra_barra(progreso_t *progreso, BOOL visible);
void prg_pon_rango(progreso_t *progreso, double min, double max);   // min < max; bar to min
void prg_pon_avance(progreso_t *progreso, double valor);            // min <= valor <= max
void prg_restaura(progreso_t *progreso);                            // back from minimised or tray
void prg_pon_temporizador(progreso_t *progreso, int32_t milisegundos); // at least 500
// funcion(progreso, dato) on every tick; NULL removes it.
void prg_pon_funcion_temporizador(progreso_t *progreso, prg_funcion_temporizador_t funcion,
                                  void *dato);

// The window handle of a report's progress window (NULL in text mode).
plat_hwnd_t prg_ventana(const progreso_t *progreso);

// ---- ending
// Polls the Cancel request: CIERTO when the user cancelled and confirmed
// (window gone, record freed, *progreso NULL).  Text mode: always FALSO.
BOOL prg_cancelado(progreso_t **progreso);
// Waits until the timer callback answers CIERTO (FALSO: the report stays for
// prg_fin) or the user cancels and confirms (CIERTO, as prg_cancelado).
// Text mode: FALSO at once.
BOOL prg_espera(progreso_t **progreso);
// Ends the line or erases a pending temporary one and closes the log (text),
// or destroys the window; then frees the record.
void prg_fin(progreso_t *progreso);

// ---- pieces used by the functions above
void prg_escribe(progreso_t *progreso, const char *formato, va_list argumentos, BOOL es_temporal,
                 BOOL linea_completa, BOOL borrar);
void prg_borra_linea(progreso_t *progreso, BOOL borrar);
// To `fichero`, or to the standard output when it is NULL.
void prg_printf(FILE *fichero, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// Window mode: sets the message line, or extends it while it is not complete.
void prg_anyade_texto(progreso_t *progreso, const char *formato, va_list argumentos);
