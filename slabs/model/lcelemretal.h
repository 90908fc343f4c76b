// lcelemretal.h - the grillage bars of one patch read back from the mesh's
// BARRAS file (lcbarras.h) and written as elements of the patch's
// sub-structure (losasst.h): the bar's two ends in the patch's local
// numbering and the storey's floor part.
//
// Local numbering (lcsst.h): a connected end (numeroGrado 0) is its place
// in nudosconectados + 1; an interior end of group g is nudosconex + 1 + g;
// the floor part nudosconex + 1.
//
// Nodal loads a static hypothesis h, with O, E, T1 and T2 the record's
// origin, end, one-third and two-thirds loads and L its length, (c, s) the
// bar's direction in plan (the fixed-end forces of point loads at the
// thirds of a beam of length L):
//   [0] = 20/27 T1 + O + 7/27 T2    [3] = 7/27 T1 + E + 20/27 T2
//   m1 = L (4 T1 + 2 T2) / 27       m2 = L (2 T1 + 4 T2) / 27
//   [1] = m1 s, [2] = -m1 c, [4] = -m2 s, [5] = m2 c, [6..8] = 0
// then, in the mesh's table order, each loose bar whose receiving node is
// an end gives that end its node's load P (and the moments of P about the
// end: [1] -= (y(q) - y) P, [2] += (x(q) - x) P); the receiver is then
// spent (0xFFFFFFFF), so it is taken once.  Last, the moments of the
// vertical forces about the building nodes the ends stand for:
// [1] += [0] dy1, [2] -= [0] dx1, [4] += [3] dy2, [5] -= [3] dx2.
//
// The element: P1 = (x1 - dx1, y1 - dy1) with the node's offsets and the
// end's adjusted offsets (the record's with 'S', the node's own with 'N'),
// the same at the end; its height is the slab's level step minus half its
// depth (desnivel - canto / 2); its live-load share is its own slab's.
//
// Departures:
//   - a record of length 0.001 passed the length check whatever the
//     distance between its ends, so a damaged record went into the model:
//     the clamp is taken only when the ends lie within 0.001 of each other;
//   - the checks (offsets, direction, length against the node records, an
//     end that is neither an interior group nor a connected node of the
//     patch, a bad letter, a record cut short) are refusals naming the
//     patch and the bar's nodes (exit 4), not assertions.
// When a debug drawing is open (the patch loop's, from output level 1) the
// bar, its offsets and its ends' local numbers are drawn in it
// (lcretales.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcretal.h"
#include "velkgen.h"

// Ef: the mesh's concrete modulus; fichero at the patch's first record,
// left after its closing 'S' (or at the end of the file).  Answers the
// bars written.
uint32_t lc_elementos_barras_retal(double Ef, const lc_nudosretal_t *nudosretal, FILE *fichero, int32_t L, int32_t M,
                                   const DatosObra *tipos);
