// elcolor.h - the colour picker.
//
// dx_EligeColor shows dialog 3 of the ENTORNO set: items 1 to 16 are the
// sixteen palette colours (item n stands for colour n - 1), item 17
// accepts.  A first click on a colour selects it, a second click on the same
// colour accepts it.  Not re-entrant: one call at a time.
#pragma once

#include "plat_base.h"

// The chosen colour index (0..16), or -1 when the dialog was cancelled.
int16_t dx_EligeColor(int16_t color);
