// dgsisita.h - the dialog of the Italian seismic code (ENTPIL2 dialog 4162):
// the directions, the live-load permanence coefficient, the category, the
// coefficients a, b and c with their preset radios, and for each direction
// a period from the building height and the plan dimension with the
// response coefficient it gives (option 0: computed; 1: typed; 2: neither
// is used).  It edits the job's record in place and puts the snapshot back
// when it is cancelled.
//
// Items: 2, 3 directions; 8 a (radios 9 to 11: 1.4, 1.2, 1.0); 14 live
// load (radios 15 to 17: 1.0, 0.5, 0.33); 28 b (radios 22, 23: 1.3, 1.0);
// 27 c (radios 29, 30: 1.2, 1.0); 33 to 35 the option; 37 dim_x, 39 the X
// period, 42 coef_dir_x; 44 dim_y, 46 the Y period, 49 coef_dir_y; 51 the
// height; 52 the category; 53 second-order effects; 7, 13, 21, 26
// information.  Lengths are in metres.
#pragma once

#include "dgsismo.h"

#define DGSISITA_DIALOGO 4162

int16_t dgsisita_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero);
// T = 0.1 (altura - foundation level) / sqrt(dimension of the direction,
// 0 X, 1 Y); 0 for a dimension of no size.
double dgsisita_periodo(const obraGen *obraGen, const sismo_italia_t *italia, int16_t direccion);
// 0 for no period, 1 up to 0.8 s, else 0.862 / T^(2/3).
double dgsisita_coeficiente(double T);
int16_t dgsisita_comprueba_fin(qdlog dlg, int16_t resultado);
