// raypil.h - the hatching of a column's section on a floor plan: stripes
// that tell whether the column is born at the floor (only above it),
// continues through it (above and below) or dies there (only below).
//
// pil_abajo and pil_arriba are the contour sets of the section below and
// above the floor (closed outlines, counter-clockwise; either may be empty,
// not both).  The kind drawn: only above, nace; both, continua; only below,
// muere.  Kind 0 draws nothing, 1 one family of stripes, 2 (RAYADO_2_DIR)
// a second family at right angles.  Stripes run at the column's angle
// (cos, sin) turned by 45 degrees, separacion apart, on the lines where
// y c' - x s' is a whole multiple of separacion, so columns of one angle
// share stripe lines.  Each stripe goes to linea as one segment in contour
// coordinates, with the caller's salida and dato unchanged.
//
// The caller's contours are never changed: the stripe frame is worked on
// a copy of each outline.
//
// Departure from the routine as first drawn, for a plain fault:
//   - a stripe start with no end on its line was reported and then the walk
//     went on looking past the grid; here that start is reported once and
//     dropped, and the walk goes on with the next point.
#pragma once

#include <cstdint>

#include "contpant.h"
#include "punto.h"

struct vplan_salida_t;
struct tramado_t;   // tramado.h (its contour record clashes with the job's: not included here)

typedef void (*raypil_linea_t)(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                               int32_t dato);

void raypil_raya_pilar(struct vplan_salida_t *salida, const contPant_t *pil_abajo, const contPant_t *pil_arriba,
                       int nace, int continua, int muere, double separacion, double cos, double sin,
                       raypil_linea_t linea, int32_t dato);
// One family of stripes over a contour set, in (cos, sin) turned by 45 degrees.
void raypil_raya_contornos(struct vplan_salida_t *salida, const contPant_t *contornos, double separacion,
                           double cos, double sin, raypil_linea_t linea, int32_t dato);

// The stripes of a grid already in the stripe frame of (c, s): every 'I'
// joined to the nearest 'F' at or to its right on its line, both removed;
// 'C' and 'N' removed; the grid is left empty.
void raypil_recorre_tramado(struct vplan_salida_t *salida, struct tramado_t *tramado, double separacion, double c,
                            double s, raypil_linea_t linea, int32_t dato);
// A point into the stripe frame of (c, s) and separacion, and back; both
// rounded to 1e-6.
void raypil_a_ejes_rayado(punto_t *p, double separacion, double c, double s);
void raypil_de_ejes_rayado(punto_t *p, double separacion, double c, double s);
// Removes point k of the grid (the last one takes its place).
void raypil_quita_punto(uint32_t k, struct tramado_t *tramado);
