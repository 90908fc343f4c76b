// lpesquina.h - where a contour's corner goes when its sides move sideways:
// a support side ('P') by the band distance d to its left, a hole side
// ('H') not at all.
//
// For the corner P1 -> P2 -> P3 (side 1 of P1's kind, side 2 of P2's), with
// t1, t2 the sides' unit directions, w1, w2 their left normals, L1 the
// length of side 1, u = s1 c2 - c1 s2 and k = c1 c2 + s1 s2:
//   alfa  the corner's place along side 1 from P1,
//   beta  its place along side 2 from P2 (negative before P2),
//   1 to 4 points that replace the corner (their kinds the sides they start).
// The general corner is beta = (d2 k - d1) / u, alfa = L1 + (d2 - d1 k) / u;
// sharp turns get square ends so that the band never folds over itself.
// Tolerances: EPS 0.0001 and the diagonal factor 1.4142135.
//
// Departure: a division by zero (parallel sides or a zero cosine in the
// rows that divide by it) and an "impossible" row were internal errors read
// on; here each is reported and the corner answered degenerate (1), so no
// point comes from a division by zero.
#pragma once

#include "lpcont.h"

#define LP_ESQUINA_MAX_PUNTOS 4

// buffer->punto must hold LP_ESQUINA_MAX_PUNTOS points; buffer->numPuntos
// gets the count.  1 when the corner is degenerate (no points), else 0.  A
// first side of no length gives P1 the kind of P2.
int lp_calcula_esquina(lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d, double *alfa,
                       double *beta, lp_contorno_t *buffer);
// lp_calcula_esquina with the points' cuts cleared, their coordinates
// rounded to 1e-8 and each point equal to the one before dropped (that one
// taking the dropped point's kind).
int lp_esquina_ampliada(lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d, double *alfa,
                        double *beta, lp_contorno_t *buffer);
