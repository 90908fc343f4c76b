// dgvtomex.h - the Mexican wind dialog (VIENTO dialog 4): the items every
// wind dialog shares (dgnormv.h) and
//
//     28 the pressure (10 to 100 kp/m2), 32 to 34 the terrain type (0, 1,
//     2), 37 the pressure coefficient (-10 to 10), 30 35 38 help
//
// A terrain type off the list marks no radio and is kept.  Its copies are
// a parameter block attached to the dialog.
#pragma once

#include "obra.h"

#define DGVTOMEX_DIALOGO 4

// 1 accepted, 0 cancelled.
int16_t dgvtomex_dialogo(obra_t *obra);
