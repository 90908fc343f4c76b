// menucad.h - the main-programs submenu in its two forms: the main programs
// (title: text 23) and the documents program's options (title: text 33).
//
//     item  main programs                 documents
//           image        result  help     image        result  help
//     0     BTOSALIR 0   0       9        BTOSALIR 0   0       9
//     1     BTOPRINC 5   1       10       BTOPRINC 10  6       31
//     2     BTOPRINC 6   2       11       BTOPRINC 12  7       30
//     3     BTOPRINC 7   3       25       BTOPRINC 11  5       29
//     4     BTOPRINC 8   4       26       BTOPRINC 14  8       34
//     5     INGENI.MMN: image n - 1 while button n (1 to 4) has the focus or
//           the pointer
// Buttons 2 to 4 sound the OK beep.  Items 6 to 9 are the names of buttons
// 1 to 4, written from the catalog for the form shown.
#pragma once

#include "dlgmenu.h"

#define MENUCAD_DIALOGO 2
#define MENUCAD_TITULO_PRINCIPALES 23
#define MENUCAD_TITULO_DOCUMENTOS 33

int16_t menucad_dialogo(BOOL documentos);          // 0 to 4, or 0 and 5 to 8
const dlgm_menu_t *menucad_menu(BOOL documentos);  // the dialog's table (tests)
