// dgdifus.h - the diffuser dialog: the flow of a diffuser at a root origin
// or a leaf end of a duct tree, edited on a copy and written back when
// accepted (the diffuser's other values are not shown).
//
// Dialog 4122 of the column-entry mode's resource set /usr/VELK/Q8W/ENTPIL2:
//
//   item 0  accept        item 1  cancel
//   item 3  the flow, m3/h, from 0 to 3.4028234663852886e38, 2 decimals
#pragma once

#include <cstdint>

#include "condarb.h"

#define DGDIFUS_DIALOGO 4122

// 1 accepted (the diffuser's flow changed), 0 cancelled.
int16_t dgdifus_dialogo(cond_dat_difusor_t *difusor);
