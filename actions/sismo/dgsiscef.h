// dgsiscef.h - the dialog of the seismic coefficients per floor (ENTPIL2
// dialog 4163): the directions, the live-load permanence coefficient and
// one list of the floors' coefficients (X, Y or both, as the directions
// say).  It edits the job's records in place and puts its snapshot of the
// seismic record and of every floor record back when it is cancelled.
//
// Items: 2 and 3 directions X and Y, 4 their frame, 6 the live-load
// coefficient ([0, 1], two decimals), 7 the list of X (floor, coef_x), 8 of
// Y (floor, coef_y), 9 of both (floor, coef_x, coef_y), 10 information, 11
// second-order effects.  A cell takes a value strictly between 0 and 2.
#pragma once

#include "dgsismo.h"

#define DGSISCEF_DIALOGO 4163
#define ENTPIL2_RECURSOS "/usr/VELK/Q8W/ENTPIL2"

int16_t dgsiscef_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero);
// Makes the default triples of sismo_coef valid (an invalid value becomes
// 0), then every floor's triples (an invalid value becomes the default's).
void dgsiscef_depura(const obraGen *obraGen);
// The close check: 0 keeps the dialog open.
int16_t dgsiscef_comprueba_fin(qdlog dlg, int16_t resultado);
