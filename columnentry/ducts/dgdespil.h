// dgdespil.h - the fixing offset dialog: whether an offset applies when a
// vertical duct is fixed again, and the offset in metres.
//
// Dialog 806 of the mode's resource set /usr/VELK/Q8W/ENTPIL2: item 2 the
// check box "with offset"; items 3 to 5 (label, offset, unit) shown only
// while it is marked; item 4 takes a number from -2 to 2 and shows it with
// 3 decimals, putting the previous value back otherwise.  Accepted: the
// flag from item 2 and the last offset accepted.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DGDESPIL_DIALOGO 806

// Non-zero accepted (both written back), 0 cancelled (both unchanged).
int16_t dgdespil_ajuste(int16_t *con_desplazamiento, double *desplazamiento);

// Tests: an event function given to the dialog as it opens.
void dgdespil_pon_observador(dlg_func_t func);

// The displacements dialog 805 of columns and shear walls: items 4 and 5
// the offsets in x and y, each -2..2 m with 3 decimals; a value outside
// puts the previous one back.  The values handed in must lie in that
// range.  CIERTO when accepted (both written back), FALSO cancelled.
#define DGDESPIL_DIALOGO_DESPLAZAMIENTOS 805
BOOL dgdespil_desplazamientos(double *despX, double *despY);
