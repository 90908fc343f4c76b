// opv.h - the variable parameters dialog of the floor program (record 226
// of the floor mode's resources): settings of the defaults module (the
// floor model's "paramvar.uni") shown and set together.
//
// Items and the setting behind each (line of the defaults file):
//   0      first decimal parameter, line 3, in hundredths as a whole number
//   1 2 3  three-way choice 0/1/2, line 4
//   4      second decimal parameter, line 5, in hundredths
//   5      whole number of at least 1, line 40
//   6      text of at most 3 characters, line 32 (base of trimmer references)
//   7      real parameter, line 34, shown as its nearest whole number
//   8      unused, disabled
//   9 10   yes/no, line 49 (item 9 means 0)
//   11 12  yes/no, line 50
//   13 14  yes/no, line 51
//   15 16  choice 0/1, line 80 (item 15 means 0), a radio pair
//   17 accept, 18 cancel, the rest captions and units
// Whole-number fields are rewritten "%2d" after each change (a negative
// value becomes 0).  Accepting writes every setting back and marks the
// settings changed, so that the floor model writes them at the end.
//
// Departures:
//   - the dialog's settings are named only by their readers; the lines
//     above are the ones those readers take;
//   - a text longer than 3 characters is refused with "#1884#" and the
//     dialog stays open (it could have been cut), so nothing typed is lost
//     without the user knowing.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define OPV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OPV_DIALOGO 226
#define OPV_MAX_TEXTO 3

// Runs the dialog; CIERTO when accepted.
BOOL opv_parametros_variables(void);
// The dialog filled from the settings, and its acceptance (tests run them
// apart): opv_acepta answers FALSO, writing nothing, when a field is wrong.
qdlog opv_crea_dialogo(void);
BOOL opv_acepta(qdlog dlg);
// The close check: keeps the dialog open on a wrong field.
int16_t opv_fin(qdlog dlg, int16_t resultado);
// Rewrites a whole-number field after a change.
int16_t opv_item_entero(qdlog dlg, qitem item, qevt evt);
