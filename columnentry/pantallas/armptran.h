// armptran.h - the ties of a shear-wall side: whether a range of floors
// needs transverse reinforcement linking its two meshes, the least
// geometric ratio of it that carries the shear through the thickness at
// every cell of the range under every combination, and its arrangement in
// legs, a diameter and two spacings; also the check of existing ties.
//
// Forces at a cell: the mean of its four nodes' smoothed Nx, Ny, Nxy, Qx,
// Qy, in kp/cm, and a sixth value 0; they reach the shear check with the
// directions exchanged as in armplong.h.  The required ratio only grows:
// each set that needs more steel than the present ratio scales it by its
// own factor; the first one starts it at the least ratio of the criteria.
// A strut failure anywhere in the range marks every floor of it
// PANT_ESPESOR_INSUFICIENTE.  A factor of 2 in the checks stands for shear
// the wall cannot carry with its present ties.
#pragma once

#include <cstdint>

#include "array.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "plat_base.h"

// ---- design
void ARMP_dimensiona_armado_transversal(datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                        uint16_t planta_final, const CoefsComb *coefs);
// 0 when the struts hold everywhere, 1 when they fail somewhere; the
// required ratio, and with pesimos_cortante (NULL: not asked) the set of
// Nx, Ny, Nxy, Qx, Qy (kp/cm) that last raised it.
int ARMP_cuantia_transversal_necesaria(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                       uint16_t planta_final, const CoefsComb *coefs, double cuantiaMinima,
                                       double *cuantiaGeomNecesaria, double pesimos_cortante[5]);
// Forces per hypothesis at the centre of cell (fila, columna): six values
// a hypothesis, from the smoothed matrices Nx, Ny, Nxy, Qx, Qy.
void ARMP_esfuerzos_centro_celda(const datosPant_t *pantalla, uint16_t fila, uint16_t columna, double *esfuerzos,
                                 uint16_t numHipotesis, double ancho, array_t *const matrices[5]);
void ARMP_copia_armado_transversal(datos_planta_pant_t *datosPlanta, uint16_t planta_inicial, uint16_t planta_final);
// error on every floor of the range, and no ties.
void ARMP_marca_error_plantas(datos_planta_pant_t *datosPlanta, uint16_t planta_inicial, uint16_t planta_final,
                              int32_t error);

// ---- checks of existing ties (criteria codes appended to errores)
void ARMP_comprueba_armado_transversal(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                       uint16_t planta_final, const CoefsComb *coefs, array_t *errores,
                                       double *cf_armado_cortante);
// One floor, with the governing Nx, Ny, Nxy, Qx, Qy in t/m.
void ARMP_comprueba_armado_transversal_pesimos(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                                               const CoefsComb *coefs, array_t *errores, double *cf_armado_cortante,
                                               double pesimos_cortante[5]);
