// vientop.h - wind forces per floor: the code's pressure at the floor's
// level times the facade area the floor collects (its widths to wind along
// x and y times half its storey height and half the one above).
//
// The wind record (viento_t, acciones.h) holds the parameters of every code
// in its generic fields, in record order:
//   enteros_1[0..3]  NTE zona, NTE situacion, RSA zona, RSA rugosidad
//   dobles_2[0..2]   CIRSOC velocidad, factor_velocidad, longitud_rugosidad
//   entero_2         ITALIA clase
//   viento_BRASIL, viento_PARAGUAY: valor V0, entero_1 categoria,
//                    entero_2 clase, factor S3
//   dobles_3[0..1]   URUGUAY velocidad, factor_1; entero_3 rugosidad;
//   dobles_4[0..1]   URUGUAY factor_2, altura_adicional
//   viento_GENERAL   pressure curve (height, kgf/m2) and factors
//                    x_1, y_1, x_2, y_2
//   cierre_doble_1, cierre_entero, cierre_doble_2: Mexican presion_base,
//                    tipo, factor
// Pressures come out in t/m2; floors at or below level 0 get no wind.
#pragma once

#include <cstdint>

#include "obra.h"

#define VNT_NTE 1
#define VNT_RSA 2
#define VNT_CIRSOC 3
#define VNT_ITALIA 4
#define VNT_URUGUAY 6
#define VNT_MEXICO 8
#define VNT_GENERAL 9
#define SIT_NTE_EXPUESTA 1
#define ZONA_VIENTO_RSA_B 1

// Pressures along x and y at level z of a building whose top is at H.
void vnt_presiones(const viento_t *viento, double z, double H, double *qx, double *qy);
void vnt_cargas_planta(const viento_t *viento, uint16_t numPlantas, double cotaCim, const planta_t *plantas,
                       uint16_t n, double *vientoX, double *vientoY);
double vnt_altura_maxima(const viento_t *viento);
