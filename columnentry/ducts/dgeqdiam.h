// dgeqdiam.h - the side ranges and the point adjustment of the
// equivalent-diameter dialog, which trades the width of a rectangular duct
// against its height at the equivalent diameter of its starting sides a x b.
//
// Ranges: x_min and y_min start at lado_inicial, x_max at b relacion_max
// and y_max at a relacion_max; x_min rises by 0.01 while its matching
// height exceeds relacion_max x_min (each rejected step lowering y_max to
// that height when smaller), y_min likewise against the width (lowering
// x_max); then x_max drops by 0.01 while its matching height is below
// y_min, not below a, and y_max while its matching width is below x_min,
// not below b.  Every loop also stops at the far end of its range, so that
// options outside their dialog ranges cannot keep it going.
//
// Not built: the dialog itself (4125) with its graph and pointer drag.
#pragma once

#include "obra.h"
#include "plat_base.h"

typedef struct {
    double x_min, x_max, y_min, y_max;
} dgeqdiam_rangos_t;

// FALSO when both sides equal lado_inicial (the dialog is not opened).
BOOL dgeqdiam_rangos(const opc_conductos_t *opc, double a, double b, dgeqdiam_rangos_t *r);
// A pointer position (x, y) rounded to 0.01, clamped to the ranges and put
// on the curve of equal De by its larger coordinate.
void dgeqdiam_ajusta_punto(const dgeqdiam_rangos_t *r, double a, double b, double *x, double *y);
