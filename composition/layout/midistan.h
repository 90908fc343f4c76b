// midistan.h - the gaps between the drawings of a sheet: for every drawing
// outline its edges sorted by direction and its four gaps (right, left, up,
// down) to the nearest facing drawing or to the frame of the sheet's
// drawing area, with that neighbour; the move that evens out a drawing's
// gaps, and the update of the gaps after a drawing moved.  The loop that
// spreads a sheet (cplano) uses it.
//
// Records: midistan_crea_distancias gives the pointer array distancias
// (elem_PUNTERO of midistan_t), one record a polygon in the polygons'
// order, freed with midistan_libera_distancias.  The polygons are
// counter-clockwise; the drawings come first and the last is the frame.
//
//     record i < n-1 (a drawing)       segs_suben      its right side (dy > 1e-5)
//                                      segs_bajan      its left side (dy < -1e-5)
//                                      segs_a_izquierda its top (dx < -1e-5)
//                                      segs_a_derecha  its bottom (dx > 1e-5)
//     record n-1 (the frame)           edges reversed and the arrays exchanged
//                                      (suben with bajan, izquierda with
//                                      derecha), so that its sides face
//                                      inwards as a neighbour's would
//
// A slanted edge is in one vertical and one horizontal array.  A gap is a
// distance of 0 or more, or MIDISTAN_NADA (FLT_MAX) where nothing faces the
// side; two edges 5e-5 apart or less touch (gap 0).
//
// Departure: a centring move is asked for only when both gaps of its axis
// face something; with a gap of FLT_MAX (a drawing off its frame) the move
// would be half of FLT_MAX and throw the drawing off the sheet.  Gaps that
// differ by 0.1 within rounding (5.1 - 5.0) give no move, as 0.1 exactly.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

#include "array.h"
#include "plat_base.h"

#define MIDISTAN_NADA ((double)FLT_MAX)   // nothing faces the side
#define MIDISTAN_TOCA 5e-5                // edges this close touch

struct midistan_seg_t {
    double origen_x, origen_y, extremo_x, extremo_y;
};

struct midistan_t {
    std::vector<midistan_seg_t> segs_suben, segs_bajan, segs_a_izquierda, segs_a_derecha;
    double dist_derecha, dist_izquierda, dist_arriba, dist_abajo;
    uint32_t vecino_derecha, vecino_izquierda, vecino_arriba, vecino_abajo;
};

// --- records ---
// One record a polygon (elem_PUNTERO of elem_PUNTO2D polygons, the frame
// last); NULL without polygons.  The gaps are not computed yet.
array_t *midistan_crea_distancias(const array_t *poligonos);
void midistan_libera_distancias(array_t **distancias);
midistan_t *midistan_de(const array_t *distancias, uint32_t i);   // NULL past the list

// --- gaps ---
// The nearest gap of drawing i in one direction and its neighbour (the
// frame's index when the frame is nearest); 0 at once when something touches.
double midistan_dist_derecha(const array_t *distancias, uint32_t i, uint32_t *vecino);
double midistan_dist_izquierda(const array_t *distancias, uint32_t i, uint32_t *vecino);
double midistan_dist_arriba(const array_t *distancias, uint32_t i, uint32_t *vecino);
double midistan_dist_abajo(const array_t *distancias, uint32_t i, uint32_t *vecino);
void midistan_calcula_distancias(array_t *distancias);    // all four, every drawing
void midistan_calcula_horizontales(array_t *distancias);  // right and left only
void midistan_calcula_verticales(array_t *distancias);    // up and down only

// --- moves ---
// The move that evens out the drawing's gaps, the gaps shifted by it; 1
// when there is one, 0 otherwise (both differences 0).
int midistan_centra(midistan_t *m, double *diferencia_x, double *diferencia_y);
int midistan_centra_horizontal(midistan_t *m, double *diferencia_x, double *diferencia_y);
int midistan_centra_vertical(midistan_t *m, double *diferencia_x, double *diferencia_y);
void midistan_traslada(midistan_t *m, double dx, double dy);
// The gaps brought up to date after drawing k moved (after the centring of
// the same name and midistan_traslada).
void midistan_actualiza(array_t *distancias, uint32_t k, double dx);
void midistan_actualiza_horizontal(array_t *distancias, uint32_t k);
void midistan_actualiza_vertical(array_t *distancias, uint32_t k);
