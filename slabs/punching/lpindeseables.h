// lpindeseables.h - what would make a widened band wrong, taken away just
// before the widening: thin tips folded back along a support side within
// the band, a counter-clockwise contour lying wholly within one support
// side's band, spikes of a hole narrower than the band, sharp support
// spikes, and corners and sides that vanish when their neighbours move out
// by the band distance d (39.104's corner offset).
//
// Kinds as everywhere in the punching step: a counter-clockwise contour
// ('P', the slab's outline or a piece of it) and a clockwise one ('H', a
// hole, or a column standing inside the slab).
//
// Departures, each a fault mended:
//   - a contour that turned over in the corner sweep was removed, a hole's
//     removal following an assertion: a counter-clockwise one (slab
//     material gone within the band) is removed and said on the report, a
//     clockwise one (a column, whose punching would then never be checked)
//     refuses the slab naming its first point;
//   - a clockwise contour brought under 3 points by the sweep (asserted
//     never to happen, and removed when it did) refuses the slab the same
//     way;
//   - the other assertions (a tag other than 'P' or 'H', a foot off its
//     side) drop the change instead of reading on; a contour that keeps
//     changing past a few passes per point refuses the slab.
//
// Not built: the corner sweep's resolution of a vanishing side between two
// nearly parallel sides (turn s <= 0.01, the zA / zD cases): such a side is
// left as it is, and the widening takes its loop apart (autofunde).
#pragma once

#include "lpcont.h"

// Signed area of the quadrilateral, positive counter-clockwise.
double lp_area_cuadrilatero(const lp_punto_t *p0, const lp_punto_t *p1, const lp_punto_t *p2, const lp_punto_t *p3);
// The foot of p on the side a -> b when it falls strictly inside it
// (0.01 < t < 0.99) within d on its left (0 < n < d); 1 then.
short lp_pie_en_lado(const lp_punto_t *p, const lp_punto_t *a, const lp_punto_t *b, double d, double *xn, double *yn);
// 1 when a point of the contour other than i1 and i2 is not outside the triangle.
short lp_algun_punto_en_triangulo(double x1, double y1, double x2, double y2, double x3, double y3,
                                  const lp_contorno_t *contorno, int i1, int i2);
// The sub-steps, each 1 when it changed the contour.
short lp_elimina_puntitas_paralelas(lp_contorno_t *contorno, double d);
short lp_elimina_contorno_alargado(lp_contorno_t *contorno, double d, short *borrar);
short lp_elimina_picos(lp_contorno_t *contorno, double d);
short lp_elimina_pico_alargado(lp_contorno_t *contorno, double d);
// The stage: 1 when the set changed, LP_ETAPA_RECHAZA on a refusal.
short elimina_indeseables(const char *obra, lp_contornos_t *set, int superficie);
