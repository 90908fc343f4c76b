// plat_dlgimp_ventana.h - the print dialog (set-up mode) as a window of the
// window system.
//
// What a visible system seam puts in its `dlgimpresora` entry
// (plat_sistema.h): a dialog window "Configurar impresion" centred on the
// screen, owned by the active window and task-modal like a message box,
// with the list of printers (the first choice selected), the orientation as
// two radio buttons ("Vertical", "Horizontal"), the copies in a digits-only
// edit, and Aceptar (the default button) and Cancelar.  Aceptar takes the
// selected printer, the orientation checked and the copies typed (kept
// between 1 and 999; an empty field is 1); Escape, Cancelar and the close
// box cancel.  Built on the window system only.
#pragma once

#include <cstdint>

#include "plat_base.h"

BOOL plat_dlgimp_en_ventana(const char *const *impresoras, int num, int *elegida, int16_t *orientacion,
                            int16_t *copias);
