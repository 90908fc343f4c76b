// dlgselec.h - the all-or-some question of the composition's operations:
// dialog 104 of the environment's resources, two radio buttons (0 all the
// sheets, 1 the sheets the user picks), 2 accept, 3 cancel.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DLGSELEC_DIALOGO 104
#define SEL_TODOS 0
#define SEL_SELECCIONAR 1

// *todos (1 all, 0 choose) marks the radio shown first and takes the
// user's choice on acceptance; unchanged on cancel.  CIERTO when accepted.
BOOL dlgselec_pide_seleccion(int16_t *todos);
