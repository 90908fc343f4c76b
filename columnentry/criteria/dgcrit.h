// dgcrit.h - the continuity criteria of column reinforcement between floors.
//
// Dialog 4170 of the column-entry resources: items 2 to 5 the names of the
// four criteria (texts 772 to 775 of the mode's catalog, a text group while
// the dialog exists), items 6 to 9 their pop-ups, whose entry is the
// stored value (0 not applied, 1 applied) of the continuity of area,
// corner diameters, face counts and face diameters.  Values go back only on
// acceptance.
#pragma once

#include <cstdint>
#include "opccalc.h"

#define DGCRIT_DIALOGO 4170

int16_t dgcrit_continuidad(opcPil_t *opcPil);
