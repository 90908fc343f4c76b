// lneg.h - entry and deletion of the lap polylines of a floor, two
// sub-commands of the slab reinforcement modification, and their screen
// drawing.
//
// A lap polyline crosses the bottom bars of the floor's slab meshes; when
// it is finished the laps it crosses are centred on it (malsolap.h) and it
// is kept with the floor in its lineasNeg array (records of floor/lineas.h:
// a point count of one byte, 2 to 127, and the points), so that it can be
// shown again and removed later.  Removing one moves no lap back.
//
// Every polyline is drawn in exclusive-or (drawing it twice erases it):
// colour 13, dashed 0xF8F8, thin, clipped to the drawing zone.  The one
// under the pointer while deleting is highlighted in colour 12 with one of
// six dash patterns, stepping on as the pointer moves over it.  After a
// full redraw of the floor the floor plan drawing calls lneg_redibuja, so
// that the stored polylines and the segments being entered come back.
//
// Module state: the points being entered, the last rubber-band point (or
// none), whether the stored polylines are on the screen, and the highlight
// pattern (0..5, kept between calls).
//
// Departures, each a fault mended:
//   - the count of a polyline is one byte of the floor file: the 128th
//     point of an entry is refused with the information beep, never
//     wrapping the count;
//   - a deletion removed the stored polyline nearest to the click however
//     far the click was, with no undo; only a polyline within the floor
//     mode's pick box round the click (CAP_LADO_CAJA) is removed, and a
//     click away from every polyline beeps and removes nothing.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct linea_neg_t;
struct array_t;

#define LNEG_MAX_PUNTOS 127
#define LNEG_DISTANCIA_MINIMA 0.1   // between consecutive entered points (m)
#define LNEG_COLOR 13
#define LNEG_COLOR_RESALTE 12
#define LNEG_TRAMAS 6

// ---- the sub-commands (tecla the event's key, evento -1 the user's end)
// Entry: 1 go on, 2 a polyline was stored, 0 back to the sub-command
// choice, -1 ended.
int lneg_entrada(int tecla, int evento, struct planta_uni_t *planta);
// Deletion: the same answers (0 at once for a floor without polylines).
int lneg_borrado(int tecla, int evento, struct planta_uni_t *planta);

// Slots 9 and 10 of the slab reinforcement modification, with the redraw.
void lneg_registra_subcomandos(void);

// ---- drawing
// The segments being entered and, with borrarGuardadas when they are shown,
// the stored polylines, drawn once more.
void lneg_redibuja(BOOL borrarGuardadas, struct planta_uni_t *planta);
void lneg_dibuja_todas(const struct array_t *lineas);
// One polyline; with atributosPropios its attributes set around the call.
void lneg_dibuja(const struct linea_neg_t *linea, BOOL atributosPropios);
// Highlight: modo > 0 gives it, otherwise the pattern steps on by 1
// (modo -1) or 2 (modo 0).  NULL does nothing.
void lneg_resalta(const struct linea_neg_t *linea, int modo);

// ---- queries
// The stored polyline nearest to p (the first of equals) and its distance.
struct linea_neg_t *lneg_mas_cercana(const punto_t *p, const struct array_t *lineas, double *distancia);
int lneg_puntos_entrados(void);
int lneg_trama_resalte(void);
BOOL lneg_visibles(void);
void lneg_reinicia(void);   // no entry, nothing shown, pattern 0
