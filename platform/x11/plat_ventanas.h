// plat_ventanas.h - which window system a program shows its windows on.
//
// The setting VELK_VENTANAS chooses it once, at the program's start:
//   headless (or absent, or empty)  windows live in memory images only, and
//                                   input comes from the scripted queue;
//   x11                             the windows show on the X display that
//                                   DISPLAY names, and take its input
//                                   (plat_x11.h).
// With x11 asked for and no display to be had, or an unknown value, the
// program ends with a message and an exit code: it never falls back to
// headless without saying so, since a batch run would then wait for input
// no one can give.
#pragma once

#include "plat_base.h"

#define PLAT_SALIDA_SIN_PANTALLA 5   // exit code: the asked-for window system cannot be opened

// Reads VELK_VENTANAS and puts its window system in use.  Returns the
// name of the one in use ("headless" or "x11"); ends the program when it
// cannot be opened.
const char *plat_ventanas_inicia(void);
// Goes back to headless and closes the display, if one was opened.
void plat_ventanas_termina(void);
// Whether this build has the X11 window system.
BOOL plat_ventanas_con_x11(void);
