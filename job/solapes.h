// solapes.h - the overlap test of the checks before calculation: two
// columns, a column and a shear wall, or two shear walls that occupy the
// same place in plan on a floor.
//
// Floor number p (1..numPlantas) is tested with q = p - 1 against floor
// indices q and p: every pair at (q, q), then (q, p), then (p, q), the first
// element at the first index.  A pair is skipped where either element has
// no section.  Pairs in order: each column against every later column and
// then every used shear wall; then each used shear wall against every later
// one.  The first overlap ends the search and is shown with ENTORNO #674#
// (two columns), #931# (column and shear wall) or #932# (two shear walls),
// the references and the name of floor p.
//
// Shapes, lengths in metres:
//   - circular column: a circle of the section's diameter about the
//     reference centre of the floor;
//   - rectangular or steel column: four corners centre + R(d, f),
//     R(-c, f), R(-c, -e), R(d, -e), R turning by the column's giro, c/d
//     left/right and e/f below/above (the base plate's extents at the first
//     storey of a column that has one);
//   - shear wall: a rectangle a leg, P1 + wr(sn, -cs), P2 + wr(sn, -cs),
//     P2 - wl(sn, -cs), P1 - wl(sn, -cs), the leg's ends placed as the used
//     wall places them: turned by giro with the offsets along the turned
//     axes, then moved to the wall's point.
// Every shape lies to the left of its first edge; the tolerance is 0.001 m.
//
// Pruning: every shape test rejects shapes whose extent boxes lie more than
// the tolerance apart, so only the pairs whose boxes (over both floor
// indices) meet are tested, found through a grid of 2 m cells; they are
// still taken in the order above, and the first overlap is the same one.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;

#define SOLAPE_TOLERANCIA 0.001

BOOL obra_hay_solapes(const struct obra_t *obra);   // floors 1..numPlantas; CIERTO at the first overlap
BOOL obra_hay_solapes_planta(const struct obra_t *obra, uint16_t p);   // shows the overlap it finds

// ---- the shapes' tests (corners in the order above; altura the distance
// of the opposite side from the first edge)
BOOL solape_circulos(double x1, double y1, double r1, double x2, double y2, double r2);
BOOL solape_poligonos(const double ax[4], const double ay[4], double altura_a, const double bx[4], const double by[4],
                      double altura_b);
BOOL solape_poligono_circulo(const double ax[4], const double ay[4], double altura_a, double cx, double cy, double r);
