// lcinter.h - the crossings of a contour of the mesh (a slab's edge, hole
// or column, a limit or a load contour) with the grid lines, handed one by
// one to the caller, which builds the alignments from them.
//
// Departures:
// - A crossing left of the grid's first vertical line or below its first
//   horizontal one (floor(x) or floor(y) below 0) was an internal error; it
//   is a fault of the hand-over and is refused (exit code 4) naming the slab
//   and the plan point.
// - A vertex the hatching cannot classify (repeated, a side of zero length,
//   a spike) was the point warning followed by an internal error; it is
//   slab geometry the user can mend, refused (exit code 1) with the slab
//   and the plan point named.
#pragma once

#include <cstdint>

#include "losacont.h"

// One crossing: 'V' at a vertex or 'L' inside a side; the vertex or side
// index; the kind of the side ('L' crossings) or the stronger of the two
// sides meeting at the vertex ('E', 'P', 'H' in that order, else 'L'); the
// contour number; grid x, y; the codes on the horizontal and vertical grid
// lines ('I', 'C', 'F', 'N'); the caller's group value; the side's fixity
// (the smaller of the two at a vertex).
typedef void (*lc_funcion_cruce_t)(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x,
                                   double y, char ex, char ey, int16_t grupo, double CoefEmp);

void lc_inter(uint16_t nPuntosPolig, const lc_punto_prulos_t *puntos, uint16_t numEHP, int16_t grupo,
              lc_funcion_cruce_t funcion);
// Warning "#840#" of the environment catalog with numero and the plan point;
// the program goes on.
void lc_aviso_punto(double x, double y, uint16_t numero);
