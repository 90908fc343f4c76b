// ccepreg.h - the question of the load-combinations subsystem about the use
// of an additional load case.
#pragma once

#include <cstdint>

#include "plat_base.h"

// Asks the question texto (a catalog text with one "%s") with the case's
// label "%d.%s" (cce + 1 and the nature's text); CIERTO for yes.
BOOL cce_pregunta_uso(uint16_t cce, int naturaleza, const char *texto);

struct obra_t;
typedef BOOL (*cce_se_puede_borrar_t)(uint16_t cce, int naturaleza, BOOL silencioso, struct obra_t *obra);
typedef void (*cce_borra_t)(uint16_t cce, struct obra_t *obra);
// The dialog of the additional load cases; CIERTO when anything changed.
BOOL cce_dialogo(BOOL sinViento, BOOL sinSismo, void *asigCCE, cce_se_puede_borrar_t sePuedeBorrarCCE,
                 cce_borra_t borrarCCE, struct obra_t *obra);
