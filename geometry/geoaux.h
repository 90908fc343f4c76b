// geoaux.h - plane helpers of the polygon operations between projected
// surfaces: the intersection of two lines, the angular order of three rays
// from a vertex, and the cleaning of a polygon's outline.
//
// Plain functions over doubles and elem_PUNTO2D arrays; nothing is owned.
// A result that cannot be formed (parallel lines) is FALSO with the outputs
// untouched, never a division by zero.
#pragma once

#include "array.h"
#include "plat_base.h"

// The intersection (x, y) of the line through (x1, y1), (x2, y2) with the
// line through (x3, y3), (x4, y4).  A line with |x2 - x1| < 1e-6 counts as
// vertical; two lines whose slopes differ by 1e-6 or less, or two vertical
// lines, do not meet: FALSO, reported once.
BOOL mt_interseccion_rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double *x, double *y);
// With the angles of the rays from (x0, y0) to a, b and c in [0, 2 pi):
// wb = angle(b) - angle(a), wc = angle(c) - angle(a), each in [0, 2 pi);
// -1 when wb < wc - 0.00002236, 1 when wb > wc + 0.00002236, else 0.
int mt_orden_angular(double x0, double y0, double xa, double ya, double xb, double yb, double xc, double yc);
// Removes repeated consecutive points (within 0.00005, the last against the
// first too) and points aligned with their neighbours, in place.
void polig_depura(array_t *poligono);
