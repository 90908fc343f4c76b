// dgcirsoc.h - the CIRSOC wind dialog (VIENTO dialog 1): the items every
// wind dialog shares (dgnormv.h) and
//
//     27 the map, 28 to 31 the speed factor (1.16, 1.45, 1.65, 2.13),
//     35 to 38 the roughness length (0.005, 0.05, 0.2, 0.5 m), 43 the
//     wind speed (0 to 90 m/s), 32 and 34 help
//
// A stored factor or roughness off its list marks the first radio, whose
// value is stored only when the user accepts.  Its copies are module
// variables: one such dialog open at a time.
#pragma once

#include "obra.h"

#define DGCIRSOC_DIALOGO 1
#define DGCIRSOC_IMAGEN "/usr/VELK/BRALDEN/ARGEN.MMN"

// 1 accepted, 0 cancelled.
int16_t dgcirsoc_dialogo(obra_t *obra);
