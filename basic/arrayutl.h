// arrayutl.h - operations on whole typed arrays that several subsystems need.
//
// Arrays of arrays (pointer arrays whose elements are typed arrays, owned
// through the array: freeing or shrinking it frees them), string arrays
// handed out as plain tables, sums and extremes of number arrays, tolerant
// comparison of point arrays and the interpolation of y at x in a table of
// points (curves given by points, such as pressure or spectrum curves).  The
// enclosing limits of a point array, which need the rectangles, are
// arr_LimitesPuntos of geometry/rectng.h.
//
// Records: the tables of arr_TablaCadenas and arr_CopiarArrays' copies
// belong to the caller.  The module keeps no state.
//
// Rules: the number functions validate their array first (the full
// consistency check when ARRAYPRUEBA is set); an array of the wrong element
// type is a failed check that gives 0 or leaves the outputs as they start.
// Positions are zero-based; -1 means none.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

// --- arrays of arrays ---
void arr_DestruirArrays(array_t *array);                         // the element arrays too
void arr_ReducirArrays(array_t *array, uint32_t nuevo_tamanyo);  // dropped ones freed
array_t *arr_CopiarArrays(const array_t *array);                 // deep copy

// --- strings ---
// A new zeroed table of *num_cadenas new copies of the strings (NULL and 0
// for an empty array); the caller frees the strings and the table.
void arr_TablaCadenas(const array_t *array, uint16_t *num_cadenas, char ***tabla_cadenas);

// --- numbers ---
double arr_SumatorioDouble(const array_t *array);   // elem_DOUBLE, 0 when empty
int32_t arr_SumatorioUShort(const array_t *array);  // elem_U_SHORT
// Extremes of an elem_DOUBLE array and their first positions; every output
// may be NULL.  An empty array gives DBL_MAX, -DBL_MAX and positions -1.
void arr_MinMaxDouble(const array_t *array, double *min, int32_t *pos_min, double *max,
                      int32_t *pos_max);

// --- points ---
// Same count and every pair within tolerancia on x and on y (elem_PUNTO2D).
BOOL arr_SonIgualesPunto2DTol(const array_t *array1, const array_t *array2, double tolerancia);
// y at x on the curve of elem_PUNTO2D points sorted by x: the first y before
// the curve, a rising end extended along its last segment, a flat or falling
// one held at its last y.
double arr_InterpolaPunto2D(double x, const array_t *puntos);
