// vis3d_seleccion.h - the selection box of the 3D view: which elements the
// pass selects (wholly inside the box, or meeting it), and the box's frame in
// the x-z, y-z and x-y views, dragged by a corner or a side.
//
// A drag starts with a first-button click in a grip zone of a frame (35 % of
// the frame's width and height from each corner; corners before sides), moves
// with the pointer inside that view, and ends with the next first-button
// click, which makes the dragged box the selection box and starts a new pass
// (in ESQUEMA, unturned).  The second button, or the pointer leaving the
// view, cancels it.
//
// Departures:
// - The frames are part of each view's drawing, redrawn with the view as the
//   box moves, not drawn in exclusive-or over it: the plan views repaint
//   themselves from their callbacks, which an exclusive-or frame would not
//   survive.
// - A pointer's world point is that of the view's own plan window (the
//   window the view is drawn in), so that the frame follows the pointer
//   exactly.
// - The box typed in the selection dialog (item 19) starts its pass as a
//   drag's end does: a volume mode falls back to ESQUEMA, and ALAMBRICO
//   stays (the kept segments are of it).
#pragma once

#include "dialogos.h"
#include "plat_base.h"

class LinElem;
struct dlgvis3d_t;
struct mui_t;

#define VIS3D_COLOR_MARCO 14

// Both ends within the box on x, y and z, bounds included.
BOOL vis3d_linea_dentro(const dlgvis3d_t *dlgvis3d, const double a[3], const double b[3]);
// The segment meets the box (clipped on x, then y, then compared on z).
BOOL vis3d_linea_corta(const dlgvis3d_t *dlgvis3d, const double a[3], const double b[3]);
// What the pass does with an element's segments: none is never selected; by
// window every segment must be inside, by crossing one meeting the box is
// enough.
BOOL vis3d_elemento_en_caja(const dlgvis3d_t *dlgvis3d, const LinElem &lin);

// The two model axes an orthographic view shows (item 8, 11 or 14); FALSO
// for another item.
BOOL vis3d_ejes_de_vista(int16_t item, int *eje_u, int *eje_v);
// The grip zone of (u, v) in a frame: 1..4 the corners (lower left, lower
// right, upper right, upper left), 5..8 the sides (lower, right, upper,
// left), 0 the middle or outside every zone.
int vis3d_zona_marco(double u, double v, double umin, double vmin, double umax, double vmax);

// A first-button click at world (u, v) of view item: starts a drag when it
// falls in a grip zone; CIERTO when it did.
BOOL vis3d_inicio_marco(dlgvis3d_t *dlgvis3d, int16_t item, double u, double v);
// Moves the dragged corner or side to (u, v): a corner never passes the
// opposite one, a side never the opposite side.
void vis3d_mueve_marco(dlgvis3d_t *dlgvis3d, double u, double v, int16_t item);
// Ends a drag at (u, v): the box takes the dragged box and a new pass starts.
void vis3d_fin_marco(dlgvis3d_t *dlgvis3d, double u, double v);
// Cancels a drag: the box is as it was.
void vis3d_cancela_marco(dlgvis3d_t *dlgvis3d);
// The lower and upper corners of the frame view item shows: the dragged box
// during a drag, the selection box otherwise.
void vis3d_marco_de_vista(const dlgvis3d_t *dlgvis3d, int16_t item, double *umin, double *vmin, double *umax,
                          double *vmax);

// The displayed extents: the windows of the orthographic views on x, y and z.
void vis3d_limites_mostrados(const dlgvis3d_t *dlgvis3d, double min_limites[3], double max_limites[3]);
// Item 19: the box edited in the selection dialog; when accepted a new pass
// starts (unturned, the preparation to be made again).  FALSO when the view
// is busy or the dialog was cancelled (the box as it was).
BOOL vis3d_dialogo_seleccion(dlgvis3d_t *dlgvis3d);

// The mouse callback of the three orthographic views.
void vis3d_raton_marco(qdlog qdlog, mui_t *ui, qevt qevt);
