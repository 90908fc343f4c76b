// rellmur.h - the hatch of a wall in a drawing: a quadrilateral filled with
// parallel lines at a set angle and spacing, each line handed to a callback
// (the screen's own, or one that collects it for a sheet).
//
// State (this module's, the whole run): the angle of the lines (radians,
// 0 until set), their spacing (0.2 until set) and whether the hatch is for
// the screen.  A caller sets the angle and the spacing before each hatch.
//
// Rules: a spacing of 0 or below means 0.2; on the screen the lines are at
// least 2 pixels apart at the current scale.  The lines run strictly inside
// the quadrilateral's band across them: none lies on the edge where the
// band starts or ends, so a hatch never covers the outline drawn over it.
// The corners may come in either turning order; a corner repeated or a
// quadrilateral of no width gives no line, nor does one more than a million
// spacings across (no run without bound).  The lines lie on the multiples of
// the spacing across their direction, so neighbouring walls share one
// pattern.
#pragma once

#include "plat_base.h"
#include "punto.h"

// A line of the hatch, in metres.
typedef void (*rellmur_linea_t)(double x1, double y1, double x2, double y2);

void rellmur_angulo(double angulo);
void rellmur_separacion(double separacion, BOOL pantalla);
// The lines of the quadrilateral of the 4 corners; returns how many.
int rellmur_rellena(const punto_t esquinas[4], rellmur_linea_t linea);
// The callback that draws a line on the screen, through the drawing zone.
void rellmur_linea_pantalla(double x1, double y1, double x2, double y2);
// The spacing a hatch would use now (after the screen's minimum).
double rellmur_separacion_efectiva(void);
