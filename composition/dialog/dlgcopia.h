// dlgcopia.h - the number of copies of a printout: dialog 316 of the
// environment's resources, 0 its label, 1 cancel, 2 the number
// (NUM_DE_COPIAS), 3 accept.  A number typed outside 1 to 1000 puts the
// previous one back; a fraction is cut to its whole part.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DLGCOPIA_DIALOGO 316
#define NUM_DE_COPIAS 2
#define DLGCOPIA_MAXIMO 1000

// CIERTO with *copias (at least 1) when accepted; *copias unchanged on cancel.
BOOL dlgcopia_pide_copias(uint16_t *copias);
