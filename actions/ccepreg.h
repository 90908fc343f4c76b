// ccepreg.h - the question of the load-combinations subsystem about the use
// of an additional load case.
#pragma once

#include <cstdint>

#include "plat_base.h"

// Asks the yes/no question pregunta (a catalog text with one "%s") with
// the case's label "%d.%s" (i + 1 and the type's text); 1 for yes, 0 for
// no.
int cce_pregunta(int i, int tipo, const char *pregunta);

struct obra_t;
typedef BOOL (*cce_se_puede_borrar_t)(uint16_t cce, int naturaleza, BOOL silencioso, struct obra_t *obra);
typedef void (*cce_borra_t)(uint16_t cce, struct obra_t *obra);
// The dialog of the additional load cases (asigCCE an asigCCE_t), edited
// in place when accepted: removed cases are first asked about with
// sePuedeBorrarCCE (case, old type, not silent, obra) from the first
// upwards, and when all may go removed with borrarCCE from the last down.
// CIERTO when the record took the dialog's cases, FALSO when cancelled or a
// removal was refused (the record then as it was).
BOOL cce_dialogo(BOOL sinViento, BOOL sinSismo, void *asigCCE, cce_se_puede_borrar_t sePuedeBorrarCCE,
                 cce_borra_t borrarCCE, struct obra_t *obra);
