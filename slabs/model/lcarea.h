// lcarea.h - a slab's real and estimated areas and the spreading of its own
// load over its nodes, so that the slab receives its area times the load.
//
// Totals in grid units (cells, cells squared), set to 0 by the driver before
// each slab and each surface load.  The estimated area is the total length
// of the slab's alignment segments, horizontal and vertical together; a
// segment runs from an element that opens it (INI or CONT) to the next
// element of the slab (CONT or FIN).
//
// Departures:
// - A slab contour turning the wrong way (the first contour clockwise, or
//   a hole counter-clockwise) loaded the slab upward; each contour's signed
//   area is checked as it is read and such a contour is refused (exit code
//   4) naming it, the slab being named by the reader's place.
// - A slab that no grid line crosses inside has an estimated area of 0 and
//   its nodes got NaN loads; it is refused as too small for the grid (exit
//   code 1).
// - A load's holes that overlap in part took their common part off twice
//   (the signed sum of the contours' areas) and, paired crossing by
//   crossing along a grid line, loaded it; the load's area is what its
//   contours cover and its stretches go by their winding, so the common
//   part is taken off once and carries nothing.
// - The per-cell loads are an argument of the spreading (one a hypothesis)
//   until the driver holds the slab data of the mesh.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "lcnudos.h"

extern double s_areaReal, s_momentoX, s_momentoY, s_areaEstimada;

// Adds one closed contour to the real area and its first moments; answers
// the contour's own signed area (positive counter-clockwise).
double lc_area_contorno(uint16_t numPuntos, const lc_punto_prulos_t *ppt);
// lc_area_contorno for contour numContorno (from 1) of a slab: the first
// must turn counter-clockwise, the others (holes, columns) clockwise.
void lc_area_contorno_losa(uint16_t numPuntos, const lc_punto_prulos_t *ppt, uint16_t numContorno);
// s_areaEstimada from the alignments of the current set.
void lc_area_estimada(int16_t grupo);

// ---- a surface load (set 1)
// The area and moments of a load's contours as the part they cover (the
// outer pieces less the union of the holes), in place of their signed sum
// where the two differ: holes of a load that overlap in part.
void lc_area_cubierta_carga(const std::vector<lc_contorno_prulos_t> &contornos);
// The loaded stretches of one alignment of a load, from the element where
// the winding of its contours (INI +1, FIN -1 in coordinate order) turns
// positive to the one where it falls back: (desde, hasta) element pairs.
void lc_tramos_carga(const lc_alineacion_t *a, std::vector<std::pair<uint16_t, uint16_t>> *tramos);
// Spreads q (per cell, one a hypothesis) over the slab's nodes along every
// alignment of one direction: 'H' sets the loads, 'V' adds to them.
void lc_reparte_carga_alineaciones(uint16_t numAlins, const lc_alineacion_t *alineaciones, char HoV, int16_t grupo,
                                   const double *q);
