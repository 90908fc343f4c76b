// menuele.h - the elements submenu.
//
//     item  image          result  help
//     0     BTOSALIR 0     0       9
//     1     BTOELEME 2     1       15     columns
//     2     BTOELEME 4     2       16     trusses
//     3     BTOELEME 3     3       17     slabs
//     4     BTOELEME 1     4       18     beams
//     5     BTOELEME 0     5       19     tanks
//     6     BTOELEME 5     6       32     stairs
#pragma once

#include "dlgmenu.h"

#define MENUELE_DIALOGO 3

int16_t menuele_dialogo(void);          // 0 to 6
const dlgm_menu_t *menuele_menu(void);  // the dialog's table (tests)
