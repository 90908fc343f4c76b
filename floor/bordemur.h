// bordemur.h - merging one horizontal segment into a wall border line.
//
// A border line (puntosBorde) is a lista_t of owned punto_t taken two by
// two: pair (a, b) is a segment from a.x to b.x (a.x < b.x) at the level
// a.y = b.y; pairs are sorted by x and do not overlap:
//
//   puntosBorde:  a1 b1 a2 b2 ...     a1.x < b1.x <= a2.x < b2.x ...
//
// Merging keeps, at every abscissa, the strongest level: the highest when
// the line is built from the beams' top faces (usarCaraInferior 0), the
// lowest when from their bottom faces (1).  Abscissas and levels compare
// within 0.00005.  Every point handed in ends in the line or is freed.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

// Merges segment p-q (two owned points at one level, in any order; the
// left one first where they are split) into the line.  Top-level calls
// pass profundidad 0.
void contmur_inserta_tramo_borde(punto_t *p, punto_t *q, lista_t *puntosBorde, BOOL usarCaraInferior,
                                 int profundidad);
// The case 0..12 of the new segment [xi, xd] at level y against the
// existing [xp, xq] at ypq, xs the start of the next segment; *nivel 0 same
// level, 1 the new one stronger, -1 weaker.  -1 for no case.
int contmur_relacion_tramos(double xi, double xd, double y, double xp, double xq, double xs, double ypq,
                            BOOL usarCaraInferior, int32_t *nivel);
