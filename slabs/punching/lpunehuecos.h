// lpunehuecos.h - hole contours joined before the support sides widen.
//
// Two hole contours whose support sides face each other closer than twice
// the band distance d would give bands that overlap: une_huecos_enfrentados
// merges them into one outline, the facing sides replaced by two bridges
// that are support sides too.
//
// Not built: une_huecos_con_perimetros (a hole inside a support contour
// joined through a bridge) and une_huecos (the keyhole join of a hole near
// another's support side), with the rest of the joining stages (issue 180).
#pragma once

#include "lpcont.h"

// The facing test: point nudo1 of H1 and nudo2 of H2 with the sides from
// nudo1 (H1) and ending at nudo2 (H2) support sides between support sides,
// each pair of ends (nudo1, nudo2) and (the next of nudo1, the previous of
// nudo2) within 2d, and neither bridge cutting either hole; the holes
// apart (neither crossing nor holding the other).  1 when found.
short lp_huecos_enfrentados(const lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2);
// 1 when two hole contours were merged.
short une_huecos_enfrentados(lp_contornos_t *set);
