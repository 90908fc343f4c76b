// mmzoom.h - the zoom window: the main view's window, the one before it,
// and a new window dragged with two clicks.
//
// The main view's window is kept with the previous one, so the view can go
// back.  A rectangle showing the main view stays drawn in exclusive-or on
// the map zone (the overview) and on the drawing zone; while a window is
// dragged it follows the pointer from the first corner.  The user drags on
// the map, or on the drawing zone while the status line's zoom-window mode
// is on (entestad.h).
//
// State (owned here, freed by mm_libera): the current and the previous
// window (two corners and a zone code: 0 map, 1 drawing zone with the mode
// on, 2 otherwise), the corners of the rectangle on screen (none after
// mm_olvida_dibujo, which the shell calls when it redraws the zones), the
// first corner of a drag, the pointer's last position during a drag, and
// vistaAmpliada (1 after a window zoom, 0 after a zoom to the model) with
// its previous value.
//
// Results of mm_evento_zoom: -1 cancelled, 2 zoomed, 1 second button, 0
// anything else.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

void mm_pon_ventana(punto_t *origen, punto_t *esquina);   // takes both points
void mm_ventana_inicial(void);
int16_t mm_ventana_anterior(void);
void mm_ventana_mitad(const punto_t *org, const punto_t *esq);
int mm_evento_zoom(char tecla);
void mm_libera(void);
void mm_olvida_dibujo(void);   // the zones were redrawn: no rectangle is on screen

// --- state ---
int16_t mm_vista_ampliada(void);
void mm_pon_vista_ampliada(int16_t ampliada);   // a view zoomed by other means (tests)
BOOL mm_ventana_actual(punto_t *origen, punto_t *esquina);     // FALSO when none
BOOL mm_ventana_previa(punto_t *origen, punto_t *esquina);
BOOL mm_primera_esquina(punto_t *p);
BOOL mm_rectangulo_dibujado(punto_t *origen, punto_t *esquina);
// Two corners as a window of the main view, fitted to the drawing zone
// (codigo 0: corners of the map); FALSO when they make no window.
BOOL mm_convierte_ventana(const punto_t *a, const punto_t *b, int16_t codigo, punto_t *o, punto_t *e);
