// dgsiscfe.h - the dialog of the CFE seismic code (SISMO dialog 7): the
// directions, the zone A to D with its description, the structure group,
// the soil type, the seismic behaviour factor, the permanence coefficients,
// the detailing level and the number of modes, beside the code's picture
// and the graph of its spectrum (zone and soil).
//
// Items: 1 second-order effects, 3 and 4 directions X and Y, 6 zone, 8 its
// description (SISMO 129 to 132), 10 structure group, 13 soil type, 16
// behaviour factor ([1, 4], two decimals), 18 to 20 live load, 21 to 23
// snow, 24 to 26 detailing level, 28 number of modes, 30 picture, 31
// graph; 7, 11, 14, 17, 29 show information.
#pragma once

#include "dgsismo.h"

#define DGSISCFE_DIALOGO 7
#define DGSISCFE_IMAGEN "/usr/VELK/BRALDEN/SISMMEX.MMN"

int16_t dgsiscfe_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
