// winprog.h - program entry, the main window, its placement and the main loop.
//
// One record, s_WinProg, holds the main window of the program: its handle,
// a flags word, the class name (upper-cased base name of the program file,
// also the title), the loop dialog, the state and kind of the environment,
// the restore rectangle and six callbacks:
//
//     flags  bit 0 WINP_PRIMERA   first show pending
//            bit 1 WINP_TAMANYO   size changed since the last paint
//            bit 2 WINP_MAXIMA    maximised (or to start so)
//            bit 3 WINP_CERRANDO  a close request is running
//            bit 4 WINP_LIBRES    size limits released for the next size query
//     estado_entorno  0 none, 1 graphics in a simple window, 3 full start under way, 4 full environment
//     tipo_entorno    0 none, 1 simple window, 2 full environment, 3 full-screen window
//
// The loop dialog is "none" while it holds the record's own address.
//
// The placement file \usr\velk\win32\tamvent.cfg (kind 2 only), three lines,
// each value followed by a tab, each line closed by "; " and a comment:
//
//     0<TAB>; version
//     x<TAB>y<TAB>cx<TAB>cy<TAB>; x y cx cy      restore rectangle, screen pixels
//     max<TAB>; max                               1 maximised
//
// It is replaced crash-safely (a temporary file renamed over it) and a file
// that cannot be read counts as missing: the window then starts maximised.
// The main window's timer (WINP_TEMPORIZADOR, every 2000 ms) runs exactly
// while the window is active, so the loop turns at least that often.
// Message WINP_MSG_CIERRA (3024) closes as the system close command does.
//
// Exit handlers registered here run in reverse order from win_ejecuta_salidas.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "plat_ventana.h"

#define WINP_TEMPORIZADOR 1357      // NUM_MAGIC_VELK
#define WINP_PERIODO 2000
#define WINP_MSG_CIERRA 3024
#define WINP_MIN_CX 608             // minimum client size
#define WINP_MIN_CY 425
#define WINP_TAMVENT "\\usr\\velk\\win32\\tamvent.cfg"

enum { WINP_PRIMERA = 1, WINP_TAMANYO = 2, WINP_MAXIMA = 4, WINP_CERRANDO = 8, WINP_LIBRES = 16 };

typedef void (*winp_func_zonas_t)(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey);
typedef void (*winp_func_tamanyo_t)(int16_t primera);
typedef void (*winp_func_t)(void);
typedef void (*winp_func_salir_t)(void *dialogo);
typedef int16_t (*winp_func_evento_t)(void *dialogo, void *datos);

typedef struct winprog_t {
    uintptr_t instancia;
    plat_hwnd_t hWndMain;
    uint16_t flags;
    char *clase;
    void *dialogo_bucle;
    int16_t estado_entorno;
    int16_t tipo_entorno;
    plat_rect_t restaurar;
    winp_func_zonas_t zonas;
    winp_func_tamanyo_t tamanyo;
    winp_func_t dibujo;
    winp_func_t extension;
    winp_func_t marco;
    winp_func_salir_t salir;
} winprog_t;

extern winprog_t s_WinProg;

// ---- program entry ----
// Runs the program: application-starting cursor, the instance claim,
// argc/argv for the main function; 0 when another instance was activated.
int win_main(int argc, char **argv, int (*principal)(int, char **));
// Fills s_WinProg for the program file `programa` and claims the instance:
// 0 when another instance runs (it was asked to come forward), 1 otherwise.
int win_inicializa(uintptr_t instancia, const char *programa);
void win_registra_funciones(winp_func_zonas_t zonas, winp_func_tamanyo_t tamanyo, winp_func_t dibujo,
                            winp_func_t extension, winp_func_t marco, winp_func_salir_t salir);
void win_pon_dialogo_bucle(void *dialogo);
void *win_dialogo_bucle(void);              // NULL while no loop runs
BOOL win_hay_dialogo_bucle(void);
void win_termina(void);

// ---- the window ----
plat_hwnd_t win_crea_ventana(void);
void win_actualiza(void);
void win_pon_escalas(BOOL hechas);         // the scales exist: a resize renews them
int16_t win_bucle(void *dialogo, void *datos, winp_func_evento_t evento);
void win_cierra(void);                      // the close request
// Placement file: CIERTO and the values when it could be read whole.
BOOL win_lee_tamvent(int32_t *x, int32_t *y, int32_t *cx, int32_t *cy, int32_t *max);
BOOL win_graba_tamvent(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t max);
void win_tamanyo_minimo(int32_t *cx, int32_t *cy);   // window size for the minimum client size

// ---- exit handlers ----
void win_registra_salida(void (*func)(void));
void win_ejecuta_salidas(void);             // reverse order; each runs once
void win_reinicia(void);                    // tests: record cleared, handlers dropped
