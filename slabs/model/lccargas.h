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
