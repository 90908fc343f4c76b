// lsdibujo.h - the drawing area: the application's drawing hooks, the zoom
// to everything shown, the origin point entry and the two-point entry of
// rotated axes.
//
// The application draws its model through three hooks it registers once:
// the drawing zone, the map zone (the small overview) and the extents of
// the model.  Redrawing the drawing zone clears it, draws the DXF templates
// that are switched on, calls the drawing hook and draws the annotations
// being edited (through the shell's forward table, entprox.h); the map zone
// is cleared, the zoom rectangle on it forgotten, and the map hook called.
// Each hook may be absent.
//
// While a zoomable plan view of a dialog is active (mui_UserItemActivo,
// the plan window), the previous view, the zoom to extents and the extents
// themselves are that view's, and a redraw of the drawing zone draws on the
// main screen for its duration and hands the output back to the view.
//
// Extents (ls_limites_totales): the boxes of every source that answers
// are merged, in this order: templates shown, annotations edited, the
// application's hook (which is handed the box so far, so that it can
// extend it).  No source: the square (-10, -10) .. (10, 10).
//
// State: the three hooks; the first point of the two-point entry (owned,
// kept between events until the entry ends) and the rubber line on screen
// (drawn in exclusive-or from the first point to the pointer's last
// snapped position, so that drawing it again erases it).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;

typedef void (*ls_func_dibujo_t)(struct vplan_salida_t *salida);
// The model's extents, margin included when asked; non-zero when it gave a box.
typedef int16_t (*ls_func_limites_t)(double *xmin, double *ymin, double *xmax, double *ymax, int16_t margen);

/* ---------------------------------------------------------------- hooks and redraws */

void ls_registra_funciones_dibujo(ls_func_dibujo_t dibuja, ls_func_dibujo_t dibuja2, ls_func_limites_t limites);
void ls_dibuja_zona(void);
void ls_dibuja_mapa(void);
void ls_vista_anterior(void);        // back to the previous view, redrawn
void ls_ventana_total(void);         // zoom to everything shown; both zones redrawn
// The extents box of everything shown; FALSO when no source answered (the
// box is then the square of side 20 around the origin).
BOOL ls_limites_totales(punto_t *p1, punto_t *p2, int16_t margen);

/* ---------------------------------------------------------------- origin and rotated axes */

void ls_pon_origen(const punto_t *punto);   // the origin of the status line's read-outs
// One event of the origin entry: 2 a point was set, 1 the entry ended
// without one (second button), -1 cancelled, 0 otherwise.
int ls_opcion_origen(int tecla);
// One event of the two-point entry: 2 with the two points, 1 ended with the
// second button, -1 cancelled, 0 otherwise.  A point equal to the first
// (both coordinates) is ignored.
int ls_dos_puntos_giro(int tecla, double *x1, double *y1, double *x2, double *y2);

void ls_reinicia_dibujo(void);   // hooks, first point and rubber line forgotten (environment end, tests)
