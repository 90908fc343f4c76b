// dgcarvpi.h - the vertical-loads dialog of one column: the loads put
// directly on the column head for each of the job's additional load cases
// (N, Mx, My, Qx, Qy, T), one table line per case.
//
// Dialog 4203 of the mode's resource set: item 2 the table (column 0 the
// case's kind, not editable; columns 1 to 6 the sums of the column's
// entries of the case, in the user's units: kind 1 for N, Qx, Qy, kind 3
// for Mx, My, T, "%8.3f"), 3 the load-case editor of the job (the table
// follows the new count), 4 the units-and-signs table of the six
// components (detalesf.h) fitted to the item, 5 an information text (#1716#).
// A typed number replaces that component of the case and the case's six
// components are written back (a zero component has no entry); a text
// that is not a number changes nothing.  Accepted, the edits stay;
// cancelled, the entries on opening come back, less those of cases
// deleted meanwhile.
//
// Faults mended:
//   - A cell was formatted "%8.3f" into a buffer of 50 characters, which a
//     large value overran; cells are formatted with bounds, and a value
//     whose fixed-point text does not fit is shown in exponent form.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"

#define DGCARVPI_DIALOGO 4203

// Non-zero when accepted.
int16_t dgcarvpi_dialogo(obra_t *obra, pilar_t *pilar);
// The text of cell (lin, col) of the table: the case's kind for column 0,
// the component's sum in the user's units otherwise.  Valid until the next
// call.
const char *dgcarvpi_texto_celda(const obra_t *obra, const pilar_t *pilar, int16_t lin, int16_t col);
// A text typed into cell (lin, col), col 1 to 6; FALSO (nothing changed)
// when it holds no number.
BOOL dgcarvpi_cambia_celda(const obra_t *obra, pilar_t *pilar, int16_t lin, int16_t col,
                           const char *texto);
// A function that sees every event of the dialog before it (tests).
void dgcarvpi_pon_observador(dlg_func_t func);
