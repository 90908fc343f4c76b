// intcont.h - what the floor program asks of the job's contours.
//
// intcont_visibilidad_contornos is the floor program's contour command:
// the contour list of the contour option (opcont.h) without its editing
// buttons, where the visibility, names and colours are changed; it answers
// -1 (the option ended at once) and, through hay_visibles when given,
// whether some contour is visible now.
#pragma once

#include "plat_base.h"

struct obra_t;

int intcont_visibilidad_contornos(struct obra_t *obra, BOOL *hay_visibles);
BOOL intcont_hay_contornos_visibles(const struct obra_t *obra);
// CIERTO with the ends of the nearest side of a visible contour within
// tolerancia of (x, y): its first vertex, then the next one.
BOOL intcont_lado_contorno(const struct obra_t *obra, double x, double y, double tolerancia, double *x1, double *y1,
                           double *x2, double *y2);
