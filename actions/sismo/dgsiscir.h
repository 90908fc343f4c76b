// dgsiscir.h - the dialog of the CIRSOC seismic code (SISMO dialog 0): the
// term (chosen from the code's locality set in the selection dialog 1)
// with its zone, the directions, the building group, the soil type, the
// permanence coefficients (the live load with five presets), the damping,
// the number of modes, the ductility and the detailing level, beside the
// graph of the code's spectrum (zone, soil, damping).
//
// Items: 1 second-order effects, 3 the term button, 4 the zone number, 5 the
// zone, 6 and 7 directions, 9 group, 12 soil, 14 to 16 live load with the
// radios 17 to 21 (0, 0.25, 0.5, 0.75, 1), 22 to 24 snow, 26 damping ([1,
// 5] %), 30 number of modes, 33 ductility ([1, 6]), 35 to 37 detailing
// level, 38 graph; 10, 13, 28, 31, 34 information.
#pragma once

#include "dgsismo.h"

#define DGSISCIR_DIALOGO 0
#define DGSISCIR_DIALOGO_TERMINOS 1

int16_t dgsiscir_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
int16_t dgsiscir_elige_termino(dgsismo_datos_t *datos);
