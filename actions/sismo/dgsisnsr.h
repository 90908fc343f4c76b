// dgsisnsr.h - the dialog of the NSR seismic code (SISMO dialog 10): the
// directions, the zone with its acceleration, the use group with its
// importance coefficient, the soil profile with its coefficient, the
// short-period branch, the energy dissipation coefficient, the permanence
// coefficients, the detailing level and the number of modes, beside the
// code's picture and the graph of its spectrum (soil and branch).
//
// Items: 1 second-order effects, 3 and 4 directions X and Y, 6 zone (1 to
// 10), 9 its acceleration, 11 use group, 13 importance, 16 soil, 18 soil
// coefficient, 20 short-period branch, 23 energy dissipation ([1, 20], one
// decimal), 25 to 27 live load, 28 to 30 snow, 31 to 33 detailing level,
// 35 number of modes, 37 picture, 38 graph; 7, 14, 19, 21, 24, 36 show
// information.
#pragma once

#include "dgsismo.h"

#define DGSISNSR_DIALOGO 10
#define DGSISNSR_IMAGEN "/usr/VELK/BRALDEN/SISMNSR.MMN"

int16_t dgsisnsr_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
