// lptabla.h - the punching stresses of design code 3 by the concrete's
// design strength, from its table (kg/cm2):
//
//   fcd           tau   tau max
//   below 125     3.5   12
//   125 - 160     4.5   15
//   160 - 200     5     18
//   200 - 255     6     24
//   255 - 285     7     27
//   285 and up    8     30
//
// Departure: an fcd outside (90, 350) was an assertion read on; it answers
// FALSO, for the caller to refuse the slab.
#pragma once

#include "plat_base.h"

BOOL tabla_tensiones_punzonamiento(double fcd, double *tau, double *tauMaxima);
