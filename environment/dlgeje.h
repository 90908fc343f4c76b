// dlgeje.h - the choice of the orthogonal axes' orientation.
//
// Dialog 500 of the ENTORNO set: three image buttons (items 0, 1 and 2)
// showing images 0, 1 and 2 of EJES.MMN: the plain axes, the axes turned a
// quarter turn, and axes given by two points (the status line's kinds of
// rotation, linestat.h).  The dialog stands at the pointer's horizontal
// position, moved left as far as it must to stay on the drawing zone, just
// below the status line.  Every button has a raised frame; the current
// choice a sunken one.  A click on a button makes it the choice and ends
// the dialog; closing it any other way leaves the choice as it was.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DLGEJE_DIALOGO 500
#define DLGEJE_MMN "/usr/VELK/BRALDEN/EJES.MMN"
#define DLGEJE_GROSOR_MARCO 4

// Runs the dialog on *eje (0, 1 or 2; asserted); non-zero and *eje set when
// the user picked a button.
int16_t dlgeje_EligeEje(int16_t *eje);

void dlgeje_PonFuncionDialogo(dlg_func_t func);   // tests: the dialog's event function (NULL: none)
