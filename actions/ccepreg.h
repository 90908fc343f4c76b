// ccepreg.h - the question of the load-combinations subsystem about the use
// of an additional load case.
#pragma once

#include <cstdint>

#include "plat_base.h"

// Asks the question texto (a catalog text with one "%s") with the case's
// label "%d.%s" (cce + 1 and the nature's text); CIERTO for yes.
BOOL cce_pregunta_uso(uint16_t cce, int naturaleza, const char *texto);
