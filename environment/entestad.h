// entestad.h - the state of the environment shell that the input machinery
// reads: the pointer of the current event, the status line's modes, origin
// and grid step, and the drawing-area services.
//
// The shell (the pointer zones, the status line, the drawing-area hooks)
// is built above the keyboard entry, the option functions, the zoom window
// and the template snaps, which reach it only through this table.  The
// shell fills it once at start-up (ente_registra).  An empty slot does the
// least that still works:
//
//   pointer zone            9 (elsewhere): events carry no point
//   pointer points          (0, 0)
//   snap aperture           0
//   coordinate mode         absolute; switching a mode off does nothing
//   origin point            none (1e20, 1e20)
//   grid step               0.01
//   zoom-window mode        off
//   redraw, zoom to model   nothing
//   extents of the model    none
//   snaps off / available   nothing
//   plan window in dialogs  none
//
// Record: ente_shell_t, plain function pointers copied into module state.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

// Coordinate modes of the status line.
enum { ENTE_ABSOLUTO = 0, ENTE_INCREMENTO_X = 1, ENTE_INCREMENTO_Y = 2, ENTE_INCREMENTO_XY = 3 };

// Pointer zones of an event.
enum { ENTE_ZONA_MAPA = 0, ENTE_ZONA_DIBUJO = 1, ENTE_ZONA_TECLADO = 2, ENTE_ZONA_MENU = 3,
       ENTE_ZONA_ESTADO = 6, ENTE_ZONA_FUERA = 9 };

#define ENTE_SIN_PUNTO 1e20

typedef struct ente_shell_t {
    // --- the pointer of the current event (menu_*) ---
    int16_t (*zona_pulsacion)(void);
    void (*punto_pulsacion)(punto_t *p);            // model point, grid and orthogonal rule applied
    void (*punto_pulsacion_tableta)(punto_t *p);    // the same before the adjustment
    double (*radio_captura)(void);                  // snap aperture in metres
    // --- the status line (ls_*) ---
    int16_t (*modo_coordenadas)(void);              // ENTE_ABSOLUTO ...
    void (*apaga_modo)(int16_t modo);               // switches an increment mode off
    void (*punto_origen)(punto_t *p);               // ENTE_SIN_PUNTO in both when none
    double (*paso)(void);                           // the grid step
    BOOL (*modo_zoom)(void);                        // the zoom-window mode is on
    void (*zoom_off)(void);
    void (*capturas_off)(void);
    void (*pon_capturas_disponibles)(BOOL disponibles);
    // --- the drawing area ---
    void (*dibuja_zona)(void);                      // redraws the drawing zone
    // Extents of the model (with or without margin); FALSO when there are none.
    BOOL (*limites_totales)(punto_t *pmin, punto_t *pmax, BOOL margen);
    void (*ventana_total)(void);                    // zoom to the whole model
    void (*cambio_ventana)(void);                   // the screen output's window-change hook
    // --- a zoomable plan view inside a dialog ---
    BOOL (*hay_ventana_plano)(void);
    void (*redibuja_plano)(void);
    void (*plano_a_limites)(void);
} ente_shell_t;

// --- the table ---
void ente_registra(const ente_shell_t *shell);   // copies the table; NULL empties it
void ente_reinicia(void);
const ente_shell_t *ente_tabla(void);          // the table as registered, never NULL

// --- reads with the empty-slot defaults above ---
int16_t ente_zona_pulsacion(void);
punto_t ente_punto_pulsacion(void);
punto_t ente_punto_pulsacion_tableta(void);
double ente_radio_captura(void);
int16_t ente_modo_coordenadas(void);
void ente_apaga_modo(int16_t modo);
punto_t ente_punto_origen(void);
double ente_paso(void);
BOOL ente_modo_zoom(void);
void ente_zoom_off(void);
void ente_capturas_off(void);
void ente_pon_capturas_disponibles(BOOL disponibles);
void ente_dibuja_zona(void);
BOOL ente_limites_totales(punto_t *pmin, punto_t *pmax, BOOL margen);
void ente_ventana_total(void);
void ente_cambio_ventana(void);
BOOL ente_hay_ventana_plano(void);
void ente_redibuja_plano(void);
void ente_plano_a_limites(void);
