// cargvnt.h - the wind forces on one floor of the job: the floor's band
// width exposed to wind in a direction times its tributary height (half its
// own height plus half the height of the floor above, when there is one)
// times the pressure of the code in force at the floor's level above the
// foundation.
//
// The pressure at a level is built for the generic code (VNT_GENERAL): the
// chosen curve's pressure there (kp/m2, straight between its points, the
// last point's pressure above the curve) times 0.001 times coef_x and
// factor_x, or coef_y and factor_y, so the forces come out in t.  A floor
// without its own width (below 0) takes the record's ancho_x / ancho_y.
// VNT_NINGUNO, or a level not above 0, gives 0 in both directions.
//
// The national codes' pressures are not worked out here: for them
// cargvnt_disponible answers FALSO and the forces are 0 (the listings say
// "Opción no disponible en esta versión" instead of a table of zeros).
#pragma once

#include <cstdint>

#include "obra.h"

// CIERTO when the code's pressure is computed here (VNT_NINGUNO included).
BOOL cargvnt_disponible(const viento_t *viento);
// The pressure (t/m2) of the record in x and y at a height above the base.
void cargvnt_presion(const viento_t *viento, double altura, double *px, double *py);
// The forces (t) of floor planta (1..numPlantas) of the floor records
// plantas; datos is handed on to the code's pressure and not used by the
// generic code.  FALSO when the code is not available (forces 0).
BOOL cargvnt_fuerzas_planta(const viento_t *viento, const planta_t *plantas, uint16_t numPlantas, const void *datos,
                            uint16_t planta, double *fx, double *fy);
