// intcont.h - what the floor program asks of the job's contours.
//
// Not built yet: intcont_visibilidad_contornos, the contour list without
// its editing buttons, which comes with the contour option's dialog.
#pragma once

#include "plat_base.h"

struct obra_t;

BOOL intcont_hay_contornos_visibles(const struct obra_t *obra);
// CIERTO with the ends of the nearest side of a visible contour within
// tolerancia of (x, y): its first vertex, then the next one.
BOOL intcont_lado_contorno(const struct obra_t *obra, double x, double y, double tolerancia, double *x1, double *y1,
                           double *x2, double *y2);
