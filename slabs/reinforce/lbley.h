// lbley.h - the law of a stretch edited for the bar layout: zero points
// beside contour starts and ends, close zones of need joined, cuts where a
// run of need would pass the longest bar, and the maxima of the top face
// that the layout takes as the supports.
//
// A piece's points (lc_trozo_t) grow when a point is inserted: the array is
// reallocated, later points shift, and so does the need array when one is
// given (one entry a point).  A point's need is the larger of its
// uncovered quantity and minimum.  Maxima are whole centimetres, strictly
// increasing, one list a piece (lc_maximos_t, freed with the law).
//
// Departures:
//   - no nearest point, a cut at an end point, zones out of order and a
//     fill over a quantity above its base were assertions on the layout's
//     own edits; each answers -1 (or FALSO) with the reason in
//     lb_motivo_ley, and the caller stops naming the stretch;
//   - a cut that finds no point to take it answers 0 points inserted and
//     changes nothing (the layout then caps the bar);
//   - a run of need continues over points that bound no bar (blank or 'N'
//     marks): a run ends at an 'I' or 'D' limit.
//
#pragma once

#include <vector>

#include "agrupcor.h"
#include "lbcalc.h"
#include "losaley.h"

const char *lb_motivo_ley(void);

// Inserts a copy of point i at i + despues (0 before it, 1 after it), with
// its need when the array is given; the copy's index.
int lb_inserta_punto(lc_trozo_t *Ley, int i, int despues, std::vector<lb_necesidad_t> *necesidad);

// Zero copies 1 cm outside the contour starts and ends that lie 50 cm or
// more from their neighbour with a quantity of the face.
void lb_separa_contornos(lc_trozo_t *Ley, char IoS);
// Joins the zones of need of the face that lie close (bottom face: also
// the open gaps beside the maxima); FALSO for a fill over a quantity above
// its base.
BOOL lb_une_zonas(lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos, char HoV, char IoS, const lb_malla_t *m);
// Inserts one cut inside [a, b] (m); the points inserted, -1 for a broken
// invariant.  *cambiado says whether anything changed.
int lb_corta_trozo(char IoS, double a, double b, lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos,
                   const lb_malla_t *m, std::vector<lb_necesidad_t> *necesidad, BOOL *cambiado);
// Cuts every run of need longer than L (m); the cuts made, -1 for a
// broken invariant.
int lb_corta_tramos_largos(double L, lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos,
                           std::vector<lb_necesidad_t> *necesidad, const lb_malla_t *m, char IoS);
// The maxima of the top face of every piece of the law, into empty Maximos.
void lb_maximos_ley(const lc_ley_t *Ley, lc_maximos_t *Maximos);
// The next position to cover: the largest need, first inside the bars
// laid (when there are any), then anywhere; a position with no room between
// its limits (2 cm inside the cut limits) has the needs of its cover zeroed
// and the pass is repeated.  *maxima 0 and *posicion -1 when nothing is
// left.  FALSO for a position without its limits (the reason in
// lb_motivo_ley).
BOOL lb_maxima_necesidad(const lc_trozo_t *Ley, std::vector<lb_necesidad_t> *necesidad, char IoS,
                         const std::vector<barra_losa_t> &Barras, double *maxima, int *posicion);
// A tiny need (0.00001 over the base) where each group with bars that
// crosses the piece wants a bar: at the first point from the middle of the
// group's span within its cut limits that is not a cut (both neighbours
// within 1 cm), an ordinary point with no positive need.  grupos is the
// face's table; FALSO for a point whose quantity passes its base.
BOOL lb_necesidad_agrupaciones(lc_trozo_t *Ley, std::vector<lb_necesidad_t> *necesidad, const agr_tramo_t *tramo,
                               const vs_agrupaciones_t *grupos, const lb_malla_t *m, char HoV, char IoS);
