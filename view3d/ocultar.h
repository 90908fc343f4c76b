// ocultar.h - hidden-surface removal of polygon groups, and their drawing
// through a line callback.
//
// A group is one plane face: a pointer array of elem_PUNTO3D arrays, the
// contour first and its holes after it, in any orientation.  The input is a
// pointer array of groups.  Each visible surface comes back as a new pointer
// array of polygons, the contour first (counter-clockwise in the
// projection), then its holes: 2D point arrays in the 2D form, 3D points on
// the face's plane in the 3D form; the caller owns and frees them.
//
// A group that is not a sound face (null, wrong element types, fewer than
// three points, non-finite coordinates, no plane, or a contour that projects
// to a line) gives no surface, and the rest go on.
//
// With OCULTAR_CON_FICHERO set, the input and the output of every removal
// are written as text to \usr\VELK\TEMPORAL\ESCDIGIT.IN and ESCDIGIT.OUT.
//
// Departures: a dump that cannot be written is reported once and skipped
// (the tracked file layer stopped the program); a divisor below 1 is refused
// with one report and nothing drawn (it was an assertion, then a division);
// ocu_oculta_poligonos answers FALSO for a null or wrongly typed input or
// result, where it had no answer.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

typedef void (*ocu_linea_t)(void *usuario, double x1, double y1, double x2, double y2);

BOOL ocu_oculta_poligonos(const array_t *entrada, array_t *resultado, int16_t tipo_vista, int en_2D);
void ocu_dibuja_poligonos(void *usuario, const array_t *entrada, int16_t tipo_vista, double dx, double dy,
                          int divisor_escala, ocu_linea_t linea);
void ocu_dibuja_ocultando(void *usuario, const array_t *entrada, int16_t tipo_vista, double dx, double dy,
                          int divisor_escala, ocu_linea_t linea);
void ocu_dibuja_poligonos_2D(void *usuario, const array_t *entrada2D, double dx, double dy, int divisor_escala,
                             ocu_linea_t linea);
// Frees a result of ocu_oculta_poligonos (its surfaces) and leaves it empty.
void ocu_libera_resultado(array_t *resultado);
