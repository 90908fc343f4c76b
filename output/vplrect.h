// vplrect.h - the limits channel: the extents of a drawing, drawn by the
// very code that draws it.
//
// A limits channel (SALIDA_LIMITES) draws nothing: it is a generic device
// whose data is a limites_t (velklim.h) that every primitive widens.  Create
// it, run the drawing routine (it draws on the current channel), read the
// limits, close it; the channel below is current again.
//
// Records: the device data is a dgen_t tagged "struct limites_t *" holding
// the limits record; both are freed with the channel.
//
// Rules: no scale; coordinates are the drawing's plus the channel's origin
// offset.  Attributes, layers and blocks do nothing; totals are refused.
// Arcs add their start point and nine points along the sweep, ellipses 20
// points (or their two axis ends when q1 is near 0), texts the two opposite
// corners of their box.  Empty limits read xmin = ymin = DBL_MAX and
// xmax = ymax = -DBL_MAX.
#pragma once

#include "plat_base.h"
#include "vplan.h"

vplan_salida_t *vplan_crea_salida_limites(void);   // pushed, so current
// Copies the limits into the outputs that are not NULL.
void vplan_limites_salida(const vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax);
