// armapan.h - the reinforcement design of one shear-wall side and the
// compliance summary of one of its floors.
//
// The design walks the side's floors from the top down in ranges (one
// floor each while the side reader cuts the vertical bars at every floor):
// for each range the continuity from the floor above, the meshes
// (armplong.h) and then the ties (armptran.h).  Afterwards every floor
// gets its criteria list (errores_criterios, owned by its armado2d_t, the
// previous one freed) and its factor_cumplimiento, 1 when all six parts
// comply and 0 otherwise.
//
// Seven factors of a floor, in this order: vertical, horizontal and
// concrete of the right face, the same of the left face, then the ties.
// -2 marks a factor left uncomputed because a blocking criterion stopped
// the check (the left concrete's is -1 in the check with governing forces).
//
// While a side's design runs the smoothed forces of its floors are kept
// (armpnucl.h) and freed at its end.
//
// Departures, on purpose:
//   - The data checks are said only to report; a side that fails them
//     (floors past the job's, materials past the tables, no wall tables,
//     no floors at all) is left untouched here and the design answers
//     FALSO, so that the caller reports it and goes on with the next side.
#pragma once

#include <cstdint>

#include "array.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "plat_base.h"

// ---- design
// FALSO, the records as they were, when the side or the job fails its checks.
BOOL ARMP_dimensiona_pantalla(datosPant_t *pantalla, obra_t *obra, const CoefsComb *coefs);

// ---- one floor
// A new array of the floor's criteria codes, owned by the caller.
array_t *ARMP_resumen_cumplimiento(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                                   const CoefsComb *coefs, BOOL *cumple_arm_vertical_der,
                                   BOOL *cumple_arm_horizontal_der, BOOL *cumple_arm_vertical_izq,
                                   BOOL *cumple_arm_horizontal_izq, BOOL *cumple_armado_transversal,
                                   BOOL *cumple_espesor_hormigon, double *factor_cumplimiento);
array_t *ARMP_comprueba_planta(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                               const CoefsComb *coefs, double *cf_arm_vert_der, double *cf_arm_horz_der,
                               double *cf_hormigon_der, double *cf_arm_vert_izq, double *cf_arm_horz_izq,
                               double *cf_hormigon_izq, double *cf_armado_cortante);
// factores[7] as above; pesimos[6][6] the forces of the six longitudinal
// factors (t, m), pesimos_cortante[5] those of the ties.
array_t *ARMP_comprueba_planta_pesimos(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                                       const CoefsComb *coefs, double factores[7], double pesimos[6][6],
                                       double pesimos_cortante[5]);
