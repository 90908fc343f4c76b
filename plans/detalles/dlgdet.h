// dlgdet.h - the details of a plan entry (dialog 356): list 2 the chosen
// details (column 0 the detail's file name without folder and extension,
// column 1 "X" when it goes with every drawing of the plan), 4 adds a detail
// picked in the library dialog (bib_elige_detalle; marked for every
// drawing; one already listed under any case of its name is refused with
// "#884#"), 5 removes the selected line, a double click on column 1 toggles
// the mark; 6 says what the mark means, with an arrow drawn from it up to
// the mark's column.  tpl_edita_detalles runs it on a copy of the entry's
// list and takes the dialog's list back only when the user accepts.
//
// Departures on purpose:
// - Buttons 4 and 5 were image buttons from BTO.MMN placed beside the list:
//   they are text buttons "+" and "-" laid out by the record, as the plan
//   selection's own (the dialog engine has no image buttons placed on a
//   list yet).
// - A detail that could not be drawn was said and taken out of the list from
//   inside the preview's painting: the preview (item 3, the selected
//   detail's drawing fitted into the frame) only paints; the check is made
//   when a line is chosen or added, and a detail no longer in the library
//   is then said ("#191#") and removed.
#pragma once

#include <cstdint>
#include <string>

#include "tipopl.h"

#define DLGDET_DIALOGO 356
enum { DLGDET_LISTA = 2, DLGDET_VISTA = 3, DLGDET_MAS = 4, DLGDET_MENOS = 5, DLGDET_LEYENDA = 6 };

// 1 accepted (*detalles replaced by the dialog's list), 0 cancelled.
int16_t tpl_edita_detalles(int32_t *numDetalles, detalle_plano_t **detalles);

// The cells of list 2 and a double click on one (for the dialog and tests).
const char *dlgdet_texto_celda(int16_t lin, int16_t col);
void dlgdet_doble_clic(int16_t lin, int16_t col);
// A detail's relative name added as the library dialog gives it; FALSO (with
// "#884#") when already listed.
BOOL dlgdet_anyade(const char *relativo);
void dlgdet_quita(int16_t lin);
int32_t dlgdet_num(void);
