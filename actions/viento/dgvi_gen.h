// dgvi_gen.h - the installation's library of curves of wind pressure
// against height, /usr/VELK/CONFIG/CURVASVT, from which the generic wind
// code takes its curve.
//
// The file (text, lines ended by CR LF, no version): the number of curves
// N and a tab; N lines, one name each; N again; then for each curve, in the
// order of the names, its number of points M and M lines "height\tpressure\t"
// (metres, kp/m2; "%lf" from 0.999999 up in absolute value, "%lg" below).
// In memory two parallel arrays: the names (strings) and the curves
// (pointers to owned 2D point arrays).  With no file the library offers one
// default curve of 11 points.
//
// The generic wind dialog (VIENTO dialog 5) edits the coefficients and the
// factors of the generic code and chooses its curve from the library; on
// top of that it has every item shared by the wind dialogs (dgnormv.h).
// Its copies (the job, the wind record with copies of the curve, the
// floors) are a parameter block attached to the dialog.
//
//     27 the curve's points, 29 its name, 30 its graph (27 and 30 hidden
//     while there is no curve), 35 36 the coefficients, 39 40 the factors,
//     37 41 42 help, 43 the library
#pragma once

#include "acciones.h"
#include "array.h"
#include "dialogos.h"
#include "obra.h"

#define DGVI_GEN_BIBLIOTECA "/usr/VELK/CONFIG/CURVASVT"
#define VIENTO_CATALOGO "/usr/VELK/BRALDEN/VIENTO"
#define DGVI_GEN_DIALOGO 5

// The generic wind dialog on the job: 1 accepted, 0 cancelled.
int16_t dgvi_gen_dialogo(obra_t *obra);
// A number of [min, max] read from the item into *valor (stored as typed):
// 1; otherwise a box (ENTORNO 2167) and the focus back on the item: 0.
int16_t dgvi_gen_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor);
// The dialog's close check: the shared one, then a curve must be chosen.
int16_t dgvi_gen_comprueba_fin(qdlog dlg, int16_t resultado);

// A new point array with the default curve.
array_t *dgvi_gen_curva_defecto(void);
// 1 when the library may be accepted, else 0 after a warning (none for an
// empty library): the check handed to the library dialog.
int16_t dgvi_gen_comprueba_curvas(array_t *nombres, array_t *curvas);
// New arrays (the caller owns them); CIERTO when the file exists.  A
// damaged file is refused with a message naming it, the arrays stay empty
// and *danado (when given) tells.
BOOL dgvi_gen_lee_curvas(const char *ruta, array_t **nombres, array_t **curvas, BOOL *danado);
void dgvi_gen_graba_curvas(const char *ruta, const array_t *nombres, const array_t *curvas);
// The library dialog on the working wind record: without a file and without
// a curve it offers the default one (VIENTO 64); accepted, the record gets
// a copy of the chosen curve and the library is written back (not over a
// damaged file).  Non-zero when accepted.
int16_t dgvi_gen_elige_curva(viento_t *viento);
