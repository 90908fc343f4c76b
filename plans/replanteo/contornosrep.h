// contornosrep.h - dimensions that fix a floor's slab contours and holes to
// the setting-out lines, without redundant ones.  Each vertex carries two
// knowledge flags (conocido_x, conocido_y): true where the coordinate is
// already fixed (a column corner, a used setting-out line within 0.01 m),
// spread along horizontal and vertical edges, set as dimensions are drawn.
// Only what is still unknown gets a point dimension (lineasrep.h).
//
// Contours are polygons of model points (lineasrep.h's poligonoReplanteo_t,
// esContorno 1 for an outer contour, 0 for a hole), indices cyclic.
//
// Departures on purpose:
// - A polygon with fewer than three vertices once simplified (or none) was
//   an assertion after which the step went on with its flags as set: it is
//   left undimensioned, said once for the plan, the others dimensioned.
//
// Edges between a column's corner and its face, and a hole's sizes, get
// segment dimensions (vcota.h) on the side away from the material, on the
// current layer; the flags then record the coordinate each fixes.
#pragma once
#include <cstdint>
#include "lineasrep.h"
#include "plat_base.h"

struct vplan_salida_t;

// Removes collinear vertices, vertices that coincide with the next once
// rounded to the unit and decimals, rounds every coordinate, removes exact
// repeats; never below two vertices.
void replant_simplifica_contorno(poligonoReplanteo_t *pol, int16_t unidadCota, int16_t decimalesCota);
// The flags of every vertex of the list from the column corners and the
// group's used lines, then spread.
void replant_inicia_conocidos(const lineasReplanteo_t *lineasGrupo, listaContornos_t *listaContornos);
// Spreads known x along edges of equal x and known y along edges of equal
// y until nothing changes.
void replant_propaga_conocidos(poligonoReplanteo_t *pol);
// 1 when an outer contour runs counter-clockwise or a hole clockwise (or
// flat), else 0.
int replant_orientacion(const poligonoReplanteo_t *pol);
// Point dimensions of the vertices still unknown: first those with both
// coordinates unknown, then the rest, each on the side away from the
// polygon's material.
void replant_posicion_contorno(struct vplan_salida_t *salida, poligonoReplanteo_t *pol,
                               const lineasReplanteo_t *lineasGrupo, opcCota_t *opc, int32_t escala);
// After a dimension of edge i (to the next vertex): the coordinate it fixes
// (x for a horizontal edge, y for a vertical one, else the one not yet known
// at both ends or the edge's main direction) becomes known at the face next
// to a column corner (both), or at the end farther along it, else the other.
void replant_actualiza_conocidos(poligonoReplanteo_t *pol, int i);
// Edges from a column corner to a face of the same column that still fix
// something, dimensioned.
void replant_acota_caras_pilar(struct vplan_salida_t *salida, poligonoReplanteo_t *pol, opcCota_t *opc,
                               int32_t escala);
// A right angle at vertex i (dot product of its edges within 0.0001, or its
// edges axis-parallel once rounded); every vertex so.
BOOL replant_vertice_recto(const poligonoReplanteo_t *pol, int i, int16_t unidadCota, int16_t decimalesCota);
BOOL replant_contorno_recto(const poligonoReplanteo_t *pol, int16_t unidadCota, int16_t decimalesCota);
// A hole's sizes: a rectangular hole whose coordinates are all unknown gets
// one dimension in each direction (the first edge of each passed over, its
// opposite dimensioned); other holes every edge at a right angle.
void replant_acota_hueco(struct vplan_salida_t *salida, poligonoReplanteo_t *hueco, opcCota_t *opc, int32_t escala);
// A floor's contour list: simplified (contours with pos_contornos, holes
// with pos_huecos or dim_huecos), flags set, then the positions of the
// outer contours (pos_contornos) and of the holes (pos_huecos), each after
// its column-face edges; with dim_huecos first every hole's faces and sizes.  The
// contornos flag is passed along and not used.
void replant_acota_contornos(struct vplan_salida_t *salida, BOOL contornos, BOOL pos_contornos, BOOL pos_huecos,
                             BOOL dim_huecos, int32_t escala, const lineasReplanteo_t *lineasGrupo, opcCota_t *opc,
                             listaContornos_t *listaContornos);
