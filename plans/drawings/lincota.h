// lincota.h - the marks and position dimensions of the columns and shear
// walls of one floor on a setting-out drawing, against the group's
// setting-out lines (the setting-out overlay's column callback).
//
// Floors: planta is the floor number (1 the first floor), -1 the elements
// that start on the foundation.  A column or wall stands on floor f when
// primeraPlanta <= f <= primeraPlanta + numPlantas; on -1 when it starts in
// group 0 or its base is a foundation ('C').
//
// Columns: the point is the column's reference point with its fixing kind
// (fijacion + 1 of replant_direccion_punto_fijo) and plan angle; with the
// corner flag, the two opposite corners (0 and 2) of its section at the
// floor, each as a centre point.  The fixed-point flag gives the mark (a
// circle), the position flag the dimensions along x and y to the nearest
// used lines.  Marks and leaders go on the dimension layer (capaCotas).
//
// Shear walls: the type's vertices turned by the wall's angle about the
// origin, moved to the wall's point plus its turned offset.  An edge ending
// in a vertex whose other end has the same x (within 0.001 m) and lies
// lower switches the vertex's x dimension off; one with the same y whose
// other end lies to the left switches its y dimension off; the other ends,
// averaged, choose the side of the dimensions.  With the wall-width flag
// each edge starting at the vertex gets, at its midpoint, a dimension line
// across it from its left width to its right width (two points when one of
// them is 0, else left, middle, right), the widths of the wall's floor
// index (0 on its first floor, f - first - 1 above it).
//
// The callback's arguments (dibrepl.h): paso, when not NULL, points to the
// int16_t corner flag; dim_pilares is the wall-width flag; pos_contornos
// and pos_huecos are the two drawing options, not read by the marks;
// listaContornos is not read; paso2, when not NULL, points to the int16_t
// reference-mark flag: each wall drawn (with either of the two flags) also
// gets both dimensions of its own point, the point it is placed by, as a
// point (a DXF channel is in model units: scale 1).  No setting-out plan
// option carries that flag, so the setting-out sheets hand none and draw
// no reference mark.
//
// Departures on purpose:
// - Neither flag set for a column was an assertion: nothing is marked.  A
//   wall vertex without neighbours and a floor index beyond an edge's
//   widths were assertions over data of the job: the vertex / the edge's
//   width line is left out, each kind said once a call naming the wall.
// - A wall whose type or point is not in the job (an assertion, then read
//   past the tables) is left out, said once.
#pragma once

#include <cstdint>

#include "lineasrep.h"

struct vplan_salida_t;
struct obra_t;

void pil_anade_cotas_de_pilares(struct vplan_salida_t *salida, const char *texto, struct obra_t *obra, int16_t planta,
                                int16_t punto_fijo_pilares, int16_t pos_pilares, void *paso, int16_t dim_pilares,
                                int16_t pos_contornos, int16_t pos_huecos, int32_t escala,
                                lineasReplanteo_t *lineasGrupo, opcCota_t *opc, listaContornos_t *listaContornos,
                                void *paso2);
