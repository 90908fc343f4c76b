// vientop.h - wind forces per floor: the code's pressure at the floor's
// level times the facade area the floor collects (its widths to wind along
// x and y times half its storey height and half the one above).
//
// The wind record (viento_t, acciones.h) holds the parameters of every code
// in its own sub-record; the generic one has a pressure curve (height,
// kgf/m2) and a coefficient and a factor a direction.
// Pressures come out in t/m2; floors at or below level 0 get no wind.
#pragma once

#include <cstdint>

#include "obra.h"

// Pressures along x and y at level z of a building whose top is at H.
void vnt_presiones(const viento_t *viento, double z, double H, double *qx, double *qy);
void vnt_cargas_planta(const viento_t *viento, uint16_t numPlantas, double cotaCim, const planta_t *plantas,
                       uint16_t n, double *vientoX, double *vientoY);
double vnt_altura_maxima(const viento_t *viento);
