// lccargas.h - the loads of a calculated slab carried to its nodes: a point
// load goes to the slab's nodes on the grid lines of the cell that holds
// it, nearest to it along each line, with weights inversely proportional
// to their distances (a load on a node goes wholly to it).
//
// Departures:
// - A point load on no node of its slab (in a hole, off the slab) was an
//   internal error; it is the user's load and is refused (exit code 1)
//   naming the load, its hypothesis and its plan position, the slab being
//   named by the driver's place.
// - A node was offered when one bound of the cell held it: a walk that ran
//   off the slab's last element offered that element to a load lying any
//   distance beyond the slab along the line.  A node is offered only inside
//   the cell's bounds on both sides (the same nodes for every load inside
//   the slab).
// - The weights are (1/d_k) / sum(1/d), without the product of every
//   distance, which overflows with many candidates; the results are the
//   same.
// - A line load's nodes were sought along its grid line and a share lying
//   over a hole (between the slab's FIN and INI on the line) was spread
//   over the hole's edges; it is refused as a load leaving its slab.  A
//   line with no element of the slab was an internal error; it is refused
//   the same way (exit code 1, the two plan points named).
// - Two distinct nodes at one coordinate along the line divided the lever
//   rule by zero: each takes half.
// - The final check |total - placed| < 0.0001 was absolute (a heavy load
//   failed on rounding, a light one hid a loss): it is relative, 1e-9.
// - A surface load was spread with no check of what arrived: the part of a
//   stretch beyond the slab's last node on its line was dropped without a
//   word.  The placed total is kept and a load not placed whole is refused
//   naming it, its hypothesis and the slab.  A grid line of the load with
//   no node of the slab is refused the same way (exit code 1).
// - Two nodes at one coordinate along a line (the lever rule dividing by
//   zero) take half each.
// - A surface load's stretches were its crossings taken two by two along
//   each grid line, which loads the common part of two of its holes that
//   overlap; they go by the winding of its contours (lcarea.h), so that
//   part carries nothing and the load's total (its area less the union of
//   its holes) is kept.
// - The current node set is kept rather than left at set 1: the caller's
//   set is the one current when it returns.
#pragma once

#include <cstdint>
#include <vector>

// One node offered to a point load: grid position, distance (then weight),
// node of set 0.
typedef struct lc_candidato_t {
    double x, y;
    double d;
    uint32_t nudo;
} lc_candidato_t;

// Adds valor to load hipotesis (from 0) of the current slab's nodes around
// grid point (x, y).
void lc_carga_puntual(double valor, uint16_t hipotesis, double x, double y);
// Offers node nudo at (xn, yn) to the list of a load at (x, y).
void lc_anyade_candidato(double xn, double yn, uint32_t nudo, double x, double y, std::vector<lc_candidato_t> *lista);

// ---- line loads
// One point where a line load crosses the grid: on a horizontal line
// (sobreHorz 'S'), a vertical one (sobreVert 'S') or both.
typedef struct lc_pt_carga_t {
    double x, y;
    char sobreHorz, sobreVert;
} lc_pt_carga_t;

// Adds the line load of q a grid unit from (x1, y1) to (x2, y2) (grid
// coordinates) to load hipotesis of the current slab's nodes: each grid
// crossing takes the pieces either side of it (the end pieces whole) and
// hands them to the slab's nodes along its line by the lever rule; a load
// that crosses no grid line goes to its midpoint as a point load.  The
// nodes receive q times the segment's length, checked within 1e-9.
void lc_carga_lineal_a_nudos(double q, uint16_t hipotesis, double x1, double y1, double x2, double y2,
                             uint16_t grupo);
// -1, 0, 1 by x, then y.
int lc_compara_puntos_carga(const lc_pt_carga_t *a, const lc_pt_carga_t *b);
// Refuses a line load that leaves its slab at (xa, ya) towards (xb, yb)
// (grid coordinates; exit code 1).
[[noreturn]] void lc_error_carga_fuera(double xa, double ya, double xb, double yb, uint16_t grupo);

// ---- surface loads
// Spreads the surface load whose contours set 1 holds (entry-exit pairs on
// every grid line, s_areaReal and s_areaEstimada of its contours, its
// moments) over the current slab's nodes along the same lines, q being its
// load a grid cell: each stretch's b = q x area / estimated area a unit of
// length goes to the slab's nodes either side of each piece by the lever
// rule.  A load that meets no grid line goes whole to its centroid.  The
// slab must receive q x area within 1e-9, or the load is refused (exit
// code 1) naming its number (numCarga from 1) and hypothesis.
void lc_carga_superficial_a_nudos(double q, uint16_t hipotesis, uint16_t grupo, uint16_t numCarga);
