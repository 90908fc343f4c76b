// plat_caja_ventana.h - message boxes as windows of the window system.
//
// What a visible system seam puts in its `caja` entry (plat_sistema.h): the
// box is a dialog window of the window system, centred on the screen and
// owned by the active window, with the system icon of its kind, the text
// (one line per line feed) and the buttons of its set: "Aceptar"; "Sí" and "No"; "Anular", "Reintentar"
// and "Omitir".  It is task-modal: the program's other top-level windows
// are disabled until it is answered.  The first button has the focus;
// Enter presses the focused button, Tab moves between them, the mouse
// presses them.  Escape and the close box answer an OK box with OK and do
// nothing on the others, which have no cancel.  When the loop ends without
// an answer (the program is asked to quit), the answer is the first button.
// Built on the window system only, so any visible seam can use it.
#pragma once

#include "plat_base.h"

// Shows the box (plat_caja.h arguments, ANSI texts) and returns the answer
// (PLAT_ID_*).
int plat_caja_en_ventana(const char *texto, const char *titulo, int botones, int icono);
