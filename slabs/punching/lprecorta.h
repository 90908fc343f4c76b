// lprecorta.h - widened contours that overlap, cut at their crossings and
// merged: crossing column contours give way to the outline of the area
// they have in common (the region of a contour is its inside for a
// counter-clockwise one, 'P', and its outside for a clockwise one, 'H'),
// so two columns standing closer than twice the band, whose widened
// outlines are clockwise, get one outline round both: the area covered by
// either.  The slab's outline (counter-clockwise) and a column's are of
// different kinds and are never merged.
//
// recorta_con_otros puts every crossing of contour i with a later contour
// on a vertex of both, with exactly the same coordinates (lc_inserta_cortes,
// each new point of its side's kind).  intersecta_con_otros then takes the
// contours of i's kind that cross it and traces the outline of their
// common region from the sides that lie in it: a side of one contour is
// kept when its midpoint lies in the region of every other contour taken
// that crosses its own; a side running along another's outline the same
// way is kept once, from the first contour in list order, and one running
// against it (the two touch from either side) is dropped.  The sides keep
// their kinds and widening distances, so a support side stays one and a
// stretch is never counted twice.  Where several sides start at one common
// point the walk goes on along its own contour when that side is kept, else
// along the first contour in list order.  Contours reached only through
// another one (A crosses B, B crosses C, A not C) are not merged in that
// call: they stay when they cross a new outline, and go when they cross
// none (they lie wholly inside or outside the result).
//
// Departure, a fault mended: the marks, the walk and the index bookkeeping
// asserted their expectations and went on; a walk that finds no side to go
// on with, a relation code outside 0 to 3 and a crossing list that cannot
// be read refuse the slab naming the stage and the point
// (lp_rechaza_etapa, LP_ETAPA_RECHAZA).
#pragma once

#include "lpcont.h"

// Inserts the crossings of contour i with every later contour; 1 when a
// point was inserted.
short recorta_con_otros(int i, lp_contornos_t *set);
// Merges contour i with the contours of its kind that cross it (the new
// outlines appended, the contours taken removed): 1 when it did (index i
// then holds another contour), 0 when nothing crosses it,
// LP_ETAPA_RECHAZA on a broken walk.
short intersecta_con_otros(int i, lp_contornos_t *set);
