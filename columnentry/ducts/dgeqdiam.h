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
// not below b.  The minimum searches stop at the longer starting side (the
// square of the same De lies below it), the maximum ones at a and b, so
// that no loop runs on; x_max is never below a nor y_max below b.
//
// Mended on purpose: the searches are meaningless with a maximum aspect
// ratio below 1 or a minimum side of 0 or less in the duct options, and used
// to run on them; such options are refused here (no ranges, no dialog).
//
// Dialog 4125 (dgeqdiam_edita_lados): items 2, 4, 6 the starting width,
// height and De; 8 and 9 the new width and height (typed within their
// ranges, the other side completed at the same De), 10 the new De; item 14
// the graph: axes in colour 7 along x_min and y_min, the curve of equal De
// in colour 1 (widths from a and heights from b in steps of 0.01 to the
// range ends), and the marker of the current sides, two lines in
// exclusive-or colour 2.  While the pointer moves over the graph a
// temporary marker in exclusive-or colour 4 follows its adjusted point
// (dgeqdiam_ajusta_punto); a click puts it out and takes that point as the
// current sides.  When the pointer leaves the graph the temporary marker
// stays until the graph is next drawn (the item sees no leaving event).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"

#define DGEQDIAM_DIALOGO 4125
#define USR_GRAFICA 14

typedef struct {
    double x_min, x_max, y_min, y_max;
} dgeqdiam_rangos_t;

// FALSO when both sides equal lado_inicial, or the options hold a ratio
// below 1 or a side of 0 or less (the dialog is not opened).
BOOL dgeqdiam_rangos(const opc_conductos_t *opc, double a, double b, dgeqdiam_rangos_t *r);
// A pointer position (x, y) rounded to 0.01, clamped to the ranges and put
// on the curve of equal De by its larger coordinate.
void dgeqdiam_ajusta_punto(const dgeqdiam_rangos_t *r, double a, double b, double *x, double *y);

// 1 accepted (the new sides in a and b), 0 cancelled or not opened (see
// dgeqdiam_rangos).
int16_t dgeqdiam_edita_lados(const opc_conductos_t *opc, double *a, double *b);
// The dialog for sides a x b with the ranges r, unrun.
qdlog dgeqdiam_crea_dialogo(double a, double b, const dgeqdiam_rangos_t *r);
// The graph's world point of a window pixel of the last drawing (tests).
void dgeqdiam_pixel(double x, double y, int16_t *px, int16_t *py);
// Tests: an event function given to the dialog as it opens.
void dgeqdiam_pon_observador(dlg_func_t func);
