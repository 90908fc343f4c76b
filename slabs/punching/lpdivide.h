// lpdivide.h - contours cut in two at a narrow neck: where the outline
// comes back within the bands of one of its own sides (a neck narrower than
// the two bands together, d for a support side, 0 for a hole side), the
// widened outline would overlap itself; the contour is cut along the neck,
// both cut sides hole sides ('H', never perimeter).
//
// lp_busca_division finds the neck: a side, a point of the same contour
// within the bands of both, the foot N of the point on the side and the
// indices nudo1 (N, inserted into the side when inside it) and nudo2 (the
// point, or the tip of a small spike built at it where the side kind
// changes there, so that the cut does not take the next side's kind).
// Sides shorter than 0.002 (|dx| + |dy|) are never used; a support side
// that meets a hole side is shortened by min(0.1 L, 0.001) at that end.
//
// Departures, each a fault mended:
//   - the count of divisions had no limit: the necks cut in a surface are
//     remembered, and one found again (the cut did not take it away)
//     refuses the slab naming the stage and the point;
//   - a four-point contour whose neck is not between opposite corners, a
//     contour of 4 points or fewer to divide, a support side at the foot
//     whose side before is not one, a foot behind its side's start and a
//     spike at a support side after another were asserted and read on:
//     each refuses the slab (lp_rechaza_etapa, LP_ETAPA_RECHAZA).
#pragma once

#include "lpcont.h"

// The index of the point with the smallest x + y (then the smaller x, then
// the smaller y; the first of equal ones).
int lp_punto_inicial(const lp_contorno_t *contorno);
// 1 when a neck was found (the contour may have gained up to three points:
// the indices refer to it as changed), 0 when none, LP_ETAPA_RECHAZA.
short lp_busca_division(lp_contorno_t *contorno, double d, int *nudo1, int *nudo2);
// The stage: every contour cut at its necks, the same index looked at again
// after each cut.  1 when a contour was divided, shortened or removed.
short divide_contornos(const char *obra, lp_contornos_t *set, int superficie);
// Forgets the necks cut so far: the surface loop calls it at the start of
// every surface of every slab.
void lp_olvida_cuellos(void);
