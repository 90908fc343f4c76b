// polin3d.h - polylines of space (polin3d_).
//
// A 3D polyline is a typed array of elem_PUNTO3D (x, y, z) that belongs to
// the caller; segment i joins point i to point i + 1.  Point ranges desde ..
// hasta are inclusive indices of the array.  The module holds no state and
// owns nothing; translations change the caller's array in place.  Points are
// compared with SON_IGUALES.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

// --- segments and lengths ---
// Length and unit direction of segment i; every output may be NULL.  A
// zero-length segment is refused and gets the direction (0, 0, 0).
void polin3d_tramo(const array_t *puntos, uint32_t i, double *longitud, double *dx, double *dy,
                   double *dz);
double polin3d_longitud(const array_t *puntos);   // 0 with fewer than 2 points
// Sum of the segment lengths from point desde to point hasta.
double polin3d_longitud_entre(const array_t *puntos, uint32_t desde, uint32_t hasta);

// --- translations ---
void polin3d_traslada(array_t *puntos, double dx, double dy, double dz);
void polin3d_traslada_entre(array_t *puntos, uint32_t desde, uint32_t hasta, double dx, double dy,
                            double dz);
// Same number of points and the second the first moved as a whole; two empty
// polylines are equal.
BOOL polin3d_iguales_trasladadas(const array_t *puntos1, const array_t *puntos2);
