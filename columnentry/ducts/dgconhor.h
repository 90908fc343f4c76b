// dgconhor.h - what the duct section dialog computes: the conversions
// between a rectangular and a circular section of equal area, rounded to
// multiples of 0.05 m, and when the equivalent-diameter button is offered.
//
// Not built: the dialog itself (4120) with its sketch.
#pragma once

#include "obra.h"
#include "plat_base.h"

// The circle of the rectangle's area: 2 sqrt(ancho alto / pi).
double dgconhor_a_circular(double ancho, double alto);
// The square of the circle's area: sqrt(pi) diametro / 2.
double dgconhor_a_rectangular(double diametro);
// The equivalent-diameter button is shown when a side is above
// lado_inicial and neither side exceeds the other times relacion_max; a
// circle (both 0) hides it.
BOOL dgconhor_muestra_equivalente(const opc_conductos_t *opc, double ancho, double alto);
