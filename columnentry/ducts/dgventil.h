// dgventil.h - the fan dialog: the data of a fan at the root of a duct
// tree, edited on a copy and written back when accepted.
//
// Dialog 4121 of the column-entry mode's resource set /usr/VELK/Q8W/ENTPIL2:
//
//   item 0  accept        item 1  cancel
//   items 2, 3  radio buttons: 2 marked when modo is not 0 (chosen: modo 1),
//               3 when it is 0 (chosen: modo 0)
//   item 5  the flow, m3/h: a number from 0 up, shown with no decimals
//           when whole and with 2 otherwise, shown again after each edit
//   item 7  a framed user item
#pragma once

#include <cstdint>

#include "condarb.h"

#define DGVENTIL_DIALOGO 4121

// 1 accepted (the fan's data changed), 0 cancelled.
int16_t dgventil_dialogo(cond_dat_ventilador_t *ventilador);
