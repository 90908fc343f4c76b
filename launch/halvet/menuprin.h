// menuprin.h - the main menu: the exit, the cover picture and the buttons of
// the elements, the main programs, the documents, the stairs and the
// international settings.
//
//     item  image              result  help
//     0     BTOSALIR.MMN 0     0       2
//     1     INGPORT.MMN 0      (a disabled picture)
//     2     BTOPRINC.MMN 1     1       3      the elements submenu
//     3     BTOPRINC.MMN 0     2       4      the main-programs submenu
//     4     BTOPRINC.MMN 4     3       5      the documents submenu
//     5     BTOPRINC.MMN 9     4       27     the stairs program
//     6     BTOPRINC.MMN 13    5       35     the international settings
// Results 2 to 5 sound the OK beep.
#pragma once

#include "dlgmenu.h"

#define MENUPRIN_DIALOGO 1

int16_t menuprin_dialogo(void);          // 0 to 5
const dlgm_menu_t *menuprin_menu(void);  // the dialog's table (tests)
