// polinom.h - polynomials of one real variable (pol_).
//
// polinomio_t holds grado + 1 coefficients in ascending powers: coefs[i] is
// the coefficient of x^i.  The degree is a storage size, not the true
// degree: leading coefficients may be zero.  New polynomials have degrees
// below 100 (pol_suma may later raise a target beyond that).  The record
// owns its coefficients; every polynomial a function returns is new and is
// freed by the caller with pol_libera.
//
// Values are accumulated by rising powers (c0 + c1.x + c2.x.x + ...), not
// by Horner's scheme; results may differ from Horner's in the last bits.
// Preconditions are checks that report and let the call go on.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct polinomio_t {
    uint16_t grado;      // storage degree
    double *coefs;       // grado + 1 coefficients, coefs[i] of x^i
};

// --- creation and release ---
polinomio_t *pol_crea(uint16_t grado);            // all coefficients zero
// The grado + 1 doubles c_grado, ..., c_1, c_0 follow, highest power first:
// pol_crea_coefs(2, 1., 0., -4.) is x^2 - 4.
polinomio_t *pol_crea_coefs(int grado, ...);
polinomio_t *pol_copia(const polinomio_t *pol);
void pol_libera(polinomio_t **pol);               // and sets *pol to NULL

// --- access and values ---
uint16_t pol_grado(const polinomio_t *pol);
double pol_coef(const polinomio_t *pol, uint16_t grado);   // coefficient of x^grado
double pol_valor(const polinomio_t *pol, double x);
double pol_valor_derivada(const polinomio_t *pol, uint16_t orden, double x);   // orden 0 is the value
polinomio_t *pol_derivada(const polinomio_t *pol);

// --- arithmetic and roots ---
// base += factor x pol in place, raising the base's degree when needed;
// returns base.
polinomio_t *pol_suma(polinomio_t *base, const polinomio_t *pol, double factor);
// A real root near x0: Newton steps, each one that crosses the root followed
// by the secant point, until |P(x)| < tolerancia (at most 101 steps; failing
// that, reported, the last estimate is returned).  Degree 1 is solved at once.
double pol_raiz(const polinomio_t *pol, double x0, double tolerancia);
