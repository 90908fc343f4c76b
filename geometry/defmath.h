// defmath.h - tolerant comparisons of reals and checked rounding to integers.
//
// Every comparison of real values in the suite that means equal, greater or
// smaller (lengths, coordinates, forces, areas) goes through this module, with
// one absolute tolerance, DEFMATH_TOLERANCIA (0.00005 in the units of the
// compared values), the same for every caller and not configurable.  The
// module holds no state and owns no records.
//
// Three layers:
//   - the eight two-value comparisons, written in upper case like macros but
//     built as functions so that every call checks its arguments: a negative
//     precision and the unset-value markers MAXDOUB / MINDOUB (exactly
//     +-DBL_MAX; infinities pass) are failed checks, after which the
//     comparison is still made and returned;
//   - the comparisons against zero and the parity tests, macros expanded in
//     place and never checked;
//   - the roundings to integers, which report a value outside the target range
//     and then return the nearest end of the range (NaN gives 0).
//
// The pairs are exact complements: ES_MAYOR is !ES_MENOR_IGUAL, ES_MENOR is
// !ES_MAYOR_IGUAL, and SON_IGUALES holds exactly when ES_MAYOR_IGUAL and
// ES_MENOR_IGUAL both hold (for values that are not NaN).
//
// Sign convention of the or-equal precision macros: ES_MAYOR_IGUAL_CERO_PREC
// compares with -p, ES_MENOR_IGUAL_CERO_PREC with +p, so a caller that wants a
// clearly negative value passes a negative precision:
//     ES_MENOR_IGUAL_CERO_PREC(area, -AREA_MINIMA)
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include "plat_base.h"

#define DEFMATH_TOLERANCIA 0.00005   // absolute tolerance of every comparison
#define AREA_MINIMA 0.00015          // smallest area the polygon code takes as non-zero
#define MAXDOUB DBL_MAX              // marker of unset limits and empty rectangles
#define MINDOUB (-DBL_MAX)

// --- comparisons of two values (functions: every call is checked) ---
BOOL SON_IGUALES(double a, double b);      // |a - b| <= 0.00005
BOOL ES_MAYOR(double a, double b);         // a - b > 0.00005
BOOL ES_MAYOR_IGUAL(double a, double b);   // a - b >= -0.00005
BOOL ES_MENOR(double a, double b);         // a - b < -0.00005
BOOL ES_MENOR_IGUAL(double a, double b);   // a - b <= 0.00005
// With the caller's precision, prec >= 0.
BOOL SON_IGUALES_PREC(double a, double b, double prec);   // |a - b| <= prec
BOOL ES_MAYOR_PREC(double a, double b, double prec);      // a - b > prec
BOOL ES_MENOR_PREC(double a, double b, double prec);      // a - b < -prec

// --- comparisons against zero (macros, unchecked) ---
#define ES_CERO(x) ((BOOL)(std::fabs(x) <= DEFMATH_TOLERANCIA))
#define ES_MAYOR_CERO(x) ((BOOL)((x) > DEFMATH_TOLERANCIA))
#define ES_MAYOR_IGUAL_CERO(x) ((BOOL)((x) >= -DEFMATH_TOLERANCIA))
#define ES_MENOR_IGUAL_CERO(x) ((BOOL)((x) <= DEFMATH_TOLERANCIA))
#define ES_CERO_PREC(x, p) ((BOOL)(std::fabs(x) <= (p)))
#define ES_MAYOR_CERO_PREC(x, p) ((BOOL)((x) > (p)))
#define ES_MAYOR_IGUAL_CERO_PREC(x, p) ((BOOL)((x) >= -(p)))
#define ES_MENOR_IGUAL_CERO_PREC(x, p) ((BOOL)((x) <= (p)))

// --- parity of an integer (macros; negative values follow their magnitude) ---
#define ES_PAR(n) ((BOOL)(((n) % 2) == 0))
#define ES_IMPAR(n) ((BOOL)(((n) % 2) != 0))

// --- rounding to integers (out-of-range values are reported, then clamped) ---
int redondea_abajo_int(double x);     // floor(x + 0.00005): 2.99996 gives 3
int redondea_arriba_int(double x);    // ceil(x - 0.00005): 3.00004 gives 3
int redondea_int(double x);           // nearest, halves away from zero
int32_t redondea_long(double x);      // as redondea_int, the suite's 32-bit long
unsigned int redondea_uint(double x); // x + 0.5 cut towards zero; x >= 0
