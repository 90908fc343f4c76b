// dlgundo.h - the undo settings dialog and the environment hooks it fills.
//
// Dialog 190 of the environment's resource set: the stack on or off (radio
// buttons 3 and 4 of group 0, framed by user item 2) and the number of
// actions kept (edit item 6, 1 to 20).  An entry that is not a number in
// range reverts to the last good one as soon as it is left.
//
// dlgu_ejecuta is the undo stack's settings hook (entganch.h,
// dialogo_undo; entpant.h puts it in the table).  No state beyond one run.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DLGU_DIALOGO 190

// Runs the dialog on the two values; CIERTO (values written) when accepted.
BOOL dlgu_ejecuta(BOOL *activado, uint16_t *num_acciones);
