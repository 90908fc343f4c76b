// puntligx.h - snap of a point to the rib grid of a waffle slab: onto a rib
// line, onto one face of a rib, or onto a fixed fraction of the bay between
// two ribs.  The module holds no state.
//
// Grid: origin `origen`, axes u = (cos, sin) and v = (-sin, cos), rib
// spacings paso_u and paso_v, rib widths ancho_u and ancho_v (m).  A point
// is taken into the grid cell that holds it; the cell offers candidate
// points as fractions (a, b) of the spacings, by grid kind:
//
//   kind 1   corners
//   kind 2   corners, midpoints of the four sides
//   kind 3   corners, thirds of the four sides
//   kind 4   corners, midpoints of the sides, the centre
//   kind 6   corners, thirds and midpoints of the sides, the inner points
//            (1/2, 1/3), (1/3, 1/2), (2/3, 1/2), (1/2, 2/3)
//
// A fraction 0 or 1 is a rib line (moved by lado * ancho / 2 off its axis
// when a face is asked for); any other fraction is a point of the bay
// between the rib faces: ancho / 2 + (paso - ancho) * a.
//
// sentido_u, sentido_v (-1, 0, 1): the snapped point must lie beyond the
// given one towards -u or +u (-v, +v) by more than 0.00005; 0 either side.
// lado_u, lado_v (-1, 0, 1): the rib face asked for, and the side of the
// cell whose candidates are preferred on a tie (within 0.00005 on d^2).
//
// Departures, faults mended:
//   - the cell indices are computed in floating point: a point far from
//     the grid origin never overflows an integer;
//   - a rib spacing of 0 or below returns a copy of the point after one
//     report, where it divided by zero;
//   - a grid kind outside 1, 2, 3, 4, 6 is reported and the point returned
//     unchanged (as a copy) when the report is ignored.
#pragma once

#include "plat_base.h"
#include "punto.h"

// Number of candidates of a grid kind, 0 for a kind that has none.
int plig_num_candidatos(int tipo_reticula);
// Candidate `indice` (0-based) of a grid kind as fractions (a, b) of the
// spacings; FALSO, after an internal-error report, for an index outside
// the kind's table or an unknown kind.
BOOL plig_punto_en_celda(int tipo_reticula, int indice, double *a, double *b);
// New point (the caller frees it): p snapped to the grid.  en_nervio_u and
// casYCompleto, both given or both NULL, tell whether the point chosen lies
// on a rib line along u and along v.
punto_t *plig_ajusta_punto_a_nervios(const punto_t *p, double coseno, double seno, double paso_u, double paso_v,
                                     const punto_t *origen, int tipo_reticula, double ancho_u, double ancho_v,
                                     int sentido_u, int sentido_v, int lado_u, int lado_v, BOOL *en_nervio_u,
                                     BOOL *casYCompleto);
