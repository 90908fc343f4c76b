// dgnorma.h - the choice of a job's three design codes.
//
// Dialog 4135 of the column-entry resources: a titled frame (5) around
// three pop-ups, 6 the concrete codes (ENTORNO #806#, 7 lines), 7 the
// cold-formed steel codes (#807#, 4 lines) and 8 the rolled steel codes
// (#808#, 6 lines), each 35 characters wide with 8 lines shown and the
// current code selected (codes count from 1, entries from 0).  Accepted,
// each code becomes its pop-up's entry plus 1; cancelled, nothing changes.
// A code text with another number of lines, or a code that is not one of
// its list, is reported and the dialog is not run (0).
#pragma once

#include <cstdint>
#include "dialogos.h"

#define DGNORMA_DIALOGO 4135
#define DGNORMA_NUM_HORMIGON 7
#define DGNORMA_NUM_ACERO_CONF 4
#define DGNORMA_NUM_ACERO_LAM 6

// 1 accepted (the three codes replaced), 0 cancelled or refused.
int16_t dgnorma_elige_normas(int32_t *normaHorm, int32_t *normaAceroConf, int32_t *normaAceroLam);

// --- tests ---
void dgnorma_pon_observador(dlg_func_t func);   // the event function of the running dialog
