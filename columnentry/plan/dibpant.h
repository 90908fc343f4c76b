// dibpant.h - the plan outline of a shear-wall type placed in the plan.
//
// The type's legs (base segments that carry widths) are thickened to their
// faces by the job's outline of a wall (contpant.h), at the type's first
// wall floor in colour 1 and at its last one in colour 2, each outline a
// closed polygon; a base segment without widths is drawn as its centre
// line in colour 1.  Everything in exclusive-or: drawn twice, the outline
// goes.  The placing is the job's: a type point (x, y) goes to
// (x0 + c x - s y, y0 + s x + c y).
//
// Departure: the outline lives beside the plan drawing (plan/), not among
// the floors-and-groups dialogs; the plan is its only caller.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct geo_t;
struct vplan_salida_t;

void dibpant_contorno_pantalla(struct vplan_salida_t *salida, const struct geo_t *tipo, double x0, double y0, double c,
                               double s, BYTE color_1, BYTE color_2);
// The outline's extents at the type's first wall floor, placed the same
// way, grown into the caller's box (nothing when the type has no legs).
void dibpant_limites_contorno(const struct geo_t *tipo, double x0, double y0, double c, double s, double *xmin,
                              double *ymin, double *xmax, double *ymax);
