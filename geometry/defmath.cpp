// defmath.cpp - tolerant comparisons of reals and checked rounding to integers.
//
// The comparisons form the difference once and compare it with the bound, so
// that each pair of operations is an exact complement.  The roundings check
// the range of the value before it is cut to an integer: a cast of a double
// outside the target range (or of NaN) is undefined in C++, so after the
// report the result is the nearest end of the range, and 0 for NaN.
#define MODULO_FUENTE "defmath (BASICOS)"

#include "defmath.h"

#include <cmath>

#include "veassert.h"

// The markers of unset values must never reach a comparison.
static inline void comprueba_valores(double a, double b)
{
    ASERTO(a != DBL_MAX && a != -DBL_MAX && b != DBL_MAX && b != -DBL_MAX);
}

static inline void comprueba_precision(double prec)
{
    ASERTO(prec >= 0.0);
}

// ============================================================================
// Comparisons of two values

BOOL SON_IGUALES(double a, double b)
{
    comprueba_valores(a, b);
    return (BOOL)(std::fabs(a - b) <= DEFMATH_TOLERANCIA);
}

BOOL ES_MAYOR(double a, double b)
{
    comprueba_valores(a, b);
    return (BOOL)(a - b > DEFMATH_TOLERANCIA);
}

BOOL ES_MAYOR_IGUAL(double a, double b)
{
    comprueba_valores(a, b);
    return (BOOL)(a - b >= -DEFMATH_TOLERANCIA);
}

BOOL ES_MENOR(double a, double b)
{
    comprueba_valores(a, b);
    return (BOOL)(a - b < -DEFMATH_TOLERANCIA);
}

BOOL ES_MENOR_IGUAL(double a, double b)
{
    comprueba_valores(a, b);
    return (BOOL)(a - b <= DEFMATH_TOLERANCIA);
}

BOOL SON_IGUALES_PREC(double a, double b, double prec)
{
    comprueba_precision(prec);
    comprueba_valores(a, b);
    return (BOOL)(std::fabs(a - b) <= prec);
}

BOOL ES_MAYOR_PREC(double a, double b, double prec)
{
    comprueba_precision(prec);
    comprueba_valores(a, b);
    return (BOOL)(a - b > prec);
}

BOOL ES_MENOR_PREC(double a, double b, double prec)
{
    comprueba_precision(prec);
    comprueba_valores(a, b);
    return (BOOL)(a - b < -prec);
}

// ============================================================================
// Rounding to integers

// Cuts a value towards zero into 32 bits; beyond the range it saturates.
static int32_t corta_32(double f)
{
    if (std::isnan(f))
        return 0;
    if (f >= 2147483648.0)
        return INT32_MAX;
    if (f <= -2147483649.0)
        return INT32_MIN;
    return (int32_t)f;   // |trunc(f)| now fits
}

// The range checks of the int and long forms.  A NaN fails the first one.
static int32_t entero_comprobado(double f)
{
    ASERTO_TEXTO(f <= 2147483647.0, "f <= INT_MAX");
    ASERTO_TEXTO(!(f < -2147483648.0), "f >= INT_MIN");
    return corta_32(f);
}

// Away from zero by a half; 0 stays 0.
static double desplaza_medio(double x)
{
    if (x > 0.0)
        return x + 0.5;
    if (x < 0.0)
        return x - 0.5;
    return x;
}

int redondea_abajo_int(double x)
{
    return entero_comprobado(std::floor(x + DEFMATH_TOLERANCIA));
}

int redondea_arriba_int(double x)
{
    return entero_comprobado(std::ceil(x - DEFMATH_TOLERANCIA));
}

int redondea_int(double x)
{
    return entero_comprobado(desplaza_medio(x));
}

int32_t redondea_long(double x)
{
    double f = desplaza_medio(x);

    ASERTO_TEXTO(f <= 2147483647.0, "f <= LONG_MAX");
    ASERTO_TEXTO(!(f < -2147483648.0), "f >= LONG_MIN");
    return corta_32(f);
}

unsigned int redondea_uint(double x)
{
    ASERTO_TEXTO(x >= 0.0, "f >= 0");   // NaN fails here too
    double f = x + 0.5;
    ASERTO_TEXTO(!(f > 4294967295.0), "f <= UINT_MAX");
    if (!(f >= 1.0))                     // negative, NaN or below one: 0
        return 0;
    if (f >= 4294967296.0)
        return UINT32_MAX;
    return (unsigned int)f;
}
