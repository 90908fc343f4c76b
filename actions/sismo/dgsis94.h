// dgsis94.h - the dialog of the NCSE-94 seismic code (SISMO dialog 5): the
// basic acceleration and the contribution coefficient, typed or taken from
// a term of the code's locality set (selection dialog 6), the directions,
// the service life with its risk coefficient, the damping with its
// coefficient, the soil coefficient, the permanence coefficients, the
// number of modes, the ductility and the detailing level, beside the graph
// of the code's spectrum (C, K, damping).
//
// Items: 1 second-order effects, 4 data per locality, 6 ab, 8 K, 9 the term
// button, 10 and 11 directions, 13 service life (radios 15, 16: 50, 100),
// 18 risk coefficient, 21 damping, 23 its coefficient, 26 C (radios 27 to
// 29: 1.0, 1.4, 1.8), 31 to 36 live load (radios 33 to 35: 0.3, 0.6, 1.0),
// 37 to 39 snow, 41 modes, 43 graph, 45 ductility (radios 46 to 49: 1 to
// 4), 51 to 53 detailing level; 3, 19, 24, 30, 36, 42, 50 information.
#pragma once

#include "dgsismo.h"

#define DGSIS94_DIALOGO 5
#define DGSIS94_DIALOGO_TERMINOS 6

int16_t dgsis94_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                        BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
// The term selection from the dialog, then the locality display whatever
// the result; non-zero when accepted.
int16_t dgsis94_elige_termino(qdlog dlg, dgsismo_datos_t *datos);
