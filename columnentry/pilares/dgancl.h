// dgancl.h - the lap lengths dialog of one reinforcement record of a column
// span (or of the column start): for each bar group (corners, X faces, Y
// faces; the bars of a circular record) the length it laps into the span
// above, or that it stops 2.5 cm below the upper face (-0.025).
//
// The record is edited in place while the dialog runs and given back as it
// was when the user cancels.  One run at a time (module state: the record,
// the three current lengths, the last positive length of each row and the
// lengths on entry).
//
// A face group without bars has the length DBL_MAX; a lap still to compute
// is -1.0 (pilares.h) and is kept as it is until a length is typed.
//
// Mended on purpose:
//   - lengths were taken and shown only from 0.025 to 2.55 m, and a stored
//     lap above that stopped the program with an assertion, although the
//     materials design laps longer than 2.55 m; lengths from 0.025 to
//     9.99 m are taken, and a stored value outside is shown as it is;
//   - a lap still to compute (-1.0) stopped the dialog with an assertion;
//     it is shown empty and stays to compute unless the user types one.
#pragma once

#include <cstdint>

#include "datmater.h"
#include "dialogos.h"
#include "pilares.h"

#define DGANCL_DIALOGO 4201
#define DGANCL_MINIMO 0.025
#define DGANCL_MAXIMO 9.99
#define DGANCL_BAJO_CARA (-0.025)

// 1 accepted, 0 cancelled (the record as it was).  habilitar 0 lets the user
// change lengths but not a row's kind.
int16_t dgancl_dialogo_solapes(const serie_diametros_t *diametros, tramo_result_t *armado, int16_t habilitar);
// A typed length: CIERTO and *valor (not rounded) for a number from 0.025 to
// 9.99 m.
BOOL dgancl_lee_longitud(const char *texto, double *valor);
// The length a stored lap is shown with (DBL_MAX and the marker -1.0 kept).
double dgancl_normaliza(double longitud);
// Called at every event of the dialog before its own handling (tests).
void dgancl_pon_observador(dlg_func_t func);
