// dgcfemp.h - the per-floor coefficients dialog: a pair of values (x, y)
// per floor for five kinds of data, beside the job's floors in elevation
// with the floor of the value being edited marked.
//
//   kind 0  fixity of one column: the first two coefficients of each of
//           its floors, 0 to 1
//   kind 1  buckling of concrete columns of each job floor, above 0 to 99
//   kind 2  buckling of steel columns of each job floor, above 0 to 99
//   kind 3  wind band widths of each job floor, 0 to 99.99, negative when
//           not given (shown blank)
//   kind 4  buckling of one column: the last two coefficients of each of
//           its floors, above 0 to 99
//
// Dialog 4112 of the mode's resource set: 30 rows at a time, the highest
// floor at the top (slot e: floor number 4e + 7, x value 4e + 8, y value
// 4e + 10), a scroll bar (5) over more than 30 rows, the headers of the
// kind from 127, the column's reference in 4 (3 and 4 hidden without a
// column), the elevation in 2.  A typed value is taken when it is a number
// in the kind's range, rounded to hundredths; the cell then shows the
// stored value.  Kind 3: Up, Down or Enter on a width not given takes the
// width of the floor above (none there: a beep, the key consumed); its
// closing checks that each shown direction has no negative width and some
// width above 0 (#263# for the edited widths, #264# for those on entry
// when cancelled by the close box) and the dialog stays open otherwise.
// Kind 4 shows under the rows the effective buckling of the focused floor
// (the column's coefficient times the job floor's, by the piece's
// material) when the job floor's is not 1; kind 0 shows there (#815#) the
// job's fixity of the top floor applied to the x value of the column's
// last row, when that fixity is not 1.  The elevation marks the floor of
// the focused value: the storey below it for buckling, the floor line for
// band widths (colour 4, taken away in 7), the floor line in exclusive-or
// for fixity; for one column it also shows the column (its start group's
// level line, its storeys in exclusive-or and its bar with its start
// kind).  With at most 14 rows the dialog shrinks to them (never below 10
// rows high) and is run where it is placed; kind 3's block of rows then
// stands centred on the frame of its direction markers.  On acceptance
// the pairs go back into their records; otherwise nothing changes.
//
// Faults mended:
//   - A buckling coefficient (kinds 1, 2 and 4) of 0 was accepted and took
//     away every second-order effect of the columns; only values above 0
//     are taken, 0 leaves the cell as it was.
//   - A value the kind does not take was left silently; it is refused with
//     the engine's message (its range, or that the text is no number), the
//     cell keeping its value and the focus.  A value cell reached by a click
//     or by Tab is selected whole, so that what is typed replaces it.

//   - The kind-0 line was refreshed only when the row at the job's floor
//     count minus one changed, so for a column that stops below the top it
//     kept an old value; it is refreshed whenever the last row's x value,
//     the one it shows, changes.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"

#define DGCFEMP_DIALOGO 4112
#define COEF_EMPOTRAMIENTO 0
#define COEF_PANDEO_HORMIGON 1
#define COEF_PANDEO_METAL 2
#define COEF_ANCHO_BANDA 3
#define COEF_PANDEO_PILAR 4

// Kinds 0 and 4 take the column and plantas NULL; kinds 1 to 3 the job's
// floors and their count and pilar NULL.  Above 0 when accepted.
int dgcfemp_dialogo_coeficientes(obra_t *obra, pilar_t *pilar, planta_t *plantas, uint16_t numPlantas, int tipoCoef,
                                 BOOL visX, BOOL visY);
// The wind dialogs' per-floor table (their slot, dgnormv.h): the dialog of
// kind tipo on the working floors, the job's elevation beside them.
int16_t dgcfemp_tabla_plantas(const obra_t *obra, int16_t tipo, planta_t *plantas, uint16_t numPlantas, BOOL con_x,
                              BOOL con_y);
// A typed value of the kind: CIERTO with *valor (rounded to hundredths)
// when texto is a number the kind accepts.
BOOL dgcfemp_lee_valor(int tipoCoef, const char *texto, double *valor);
// Tests: the dialog's event routine, run before its own (NULL: none).
void dgcfemp_pon_observador(dlg_func_t func);
