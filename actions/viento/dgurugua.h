// dgurugua.h - the Uruguayan wind dialog (VIENTO dialog 3): the items every
// wind dialog shares (dgnormv.h) and
//
//     27 the level picture, 38 the table picture in its place, 48 49 the
//     speed (43.9, 37.5 m/s), 44 to 46 its first factor (1.0, 1.1, 0.9),
//     32 to 37 its second factor (1.28, 1.15, 1.08, 0.93, 0.97, 0.8), 40 to
//     43 the terrain category, 52 the level of the base (0 to 2000 m),
//     28 31 39 51 help
//
// A value off a radio group's list marks its first radio, stored only when
// the user accepts.  The dialog's event hook shows the level picture while
// the level entry has the focus and the table otherwise.  Its copies are
// module variables: one such dialog at a time.
#pragma once

#include "dialogos.h"
#include "obra.h"

#define DGURUGUA_DIALOGO 3

// 1 accepted, 0 cancelled.
int16_t dgurugua_dialogo(obra_t *obra);
// The event hook: the picture rule for the focused item; always 1.
int16_t dgurugua_func_dlog(qdlog dlg, qevt evt);
