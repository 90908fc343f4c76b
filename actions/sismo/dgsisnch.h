// dgsisnch.h - the dialog of the NCh433 seismic code (SISMO dialog 3): the
// commune (chosen from the code's locality set in the selection dialog 4)
// with its zone and effective acceleration, the directions, the soil type,
// the building category, the permanence coefficients, the number of modes,
// the response modification factor R0 and the detailing level, beside the
// graph of the code's amplification curve (soil).
//
// Items: 1 second-order effects, 3 the commune button, 4 the zone, 5 its
// acceleration, 6 and 7 directions, 9 soil, 12 category, 14 to 16 live
// load, 17 to 19 snow, 21 number of modes, 24 R0 ([1, 11], one decimal),
// 26 to 28 detailing level, 29 graph; 10, 13, 22, 25 information.
#pragma once

#include "dgsismo.h"

#define DGSISNCH_DIALOGO 3
#define DGSISNCH_DIALOGO_COMUNAS 4

int16_t dgsisnch_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
// The commune selection from the dialog; non-zero when accepted.
int16_t dgsisnch_elige_comuna(dgsismo_datos_t *datos);
