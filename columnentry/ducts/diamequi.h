// diamequi.h - the equivalent diameter of a rectangular duct: the circular
// section of equal friction loss, De = 1.3 (A B)^0.625 / (A + B)^0.25 with
// the sides A, B in millimetres, and back, the side that paired with a
// given one keeps the equivalent diameter of a section.
//
// Fault mended: the matching side iterated until two estimates agreed,
// without bound and for any side; here non-positive sides are refused
// (the answer is 0) and the iteration stops after DIAMEQUI_PASOS steps,
// the caller told through *convergido.
#pragma once

#include "plat_base.h"

#define DIAMEQUI_PASOS 200

double diamequi_diametro(double a, double b);
// The side y that with x = lado gives De(inicio, otro); 0 for a
// non-positive side.  convergido may be NULL.
double diamequi_lado(double inicio, double otro, double lado, BOOL *convergido = NULL);
// Exactly one of *nuevo_ancho, *nuevo_h is non-zero; the other receives
// the side keeping De(a, b).
void diamequi_completa(double a, double b, double *nuevo_ancho, double *nuevo_h);
