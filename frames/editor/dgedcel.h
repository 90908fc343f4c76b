// dgedcel.h - the lattice girder edit dialog of the frame editor (edcel_),
// dialog 3338 of the frame editor's resource file.
//
// Edits the count and, when allowed, the length (cm) of a lattice girder
// piece within the caller's limits; both are written back only when the
// dialog is accepted.  An item whose limits coincide offers nothing to
// choose and is disabled.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define EDCEL_RECURSOS "/USR/VELK/BRALDEN/PORTICO"
#define EDCEL_DIALOGO 3338
#define EDCEL_TXT_LONGITUD 142
#define EDCEL_TXT_NUMERO 175

// CIERTO when accepted: numero and longitud_cm (0 without con_longitud)
// are written back.
BOOL edcel_dialogo(uint16_t *numero, uint16_t num_min, uint16_t num_max, BOOL con_longitud, uint16_t *longitud_cm,
                   uint16_t long_min_cm, uint16_t long_max_cm);
