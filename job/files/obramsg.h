// obramsg.h - the job module's test switches, and its catalog and resource
// file switched in and out around messages and dialogs.
//
// The job module speaks in the texts and dialogs of the column-entry mode,
// base path OBRAMSG_BASE ("/usr/VELK/Q8W/ENTPIL2": catalog base + ".tNN",
// resource file base + ".rNN", NN the language).  The floor program keeps
// its own catalog current most of the time; code of the job module that
// must show column-entry texts switches this catalog in, and back out.
//
// State (module private):
//   - the base name of the catalog current before the switch-in (heap copy,
//     possibly none) and a flag that says the switch is in;
//   - s_obra_CambioFichRes: the column-entry resource file is switched in;
//   - per test switch: not-read-yet flag and the remembered value.
//
// Rules:
//   - switching in and out are strictly paired: a second switch-in, or a
//     switch-out with none in, is a failed check, and changes nothing;
//   - a test switch counts as set when its variable exists, whatever its
//     value (empty too); it is read on its first call and never again;
//   - the resource file engine is reached through the two hooks it
//     registers (obra_registra_recursos); with none registered the flag
//     alone is kept.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define OBRAMSG_BASE "/usr/VELK/Q8W/ENTPIL2"

// --- test switches (each reads its variable once) ---
BOOL ep2_hay_enprueba(void);        // ENPRUEBA
BOOL ep2_hay_avisos_barras(void);   // AVISOS_BARRAS
BOOL ep2_hay_mas_secciones(void);   // MAS_SECCIONES
BOOL ep2_hay_test_q8w(void);        // TEST_Q8W
BOOL ep2_hay_rehtabacos(void);      // REHTABACOS
BOOL ep2_hay_coord_exc(void);       // COORD_EXC
BOOL ep2_hay_uso0(void);            // USO0
BOOL ep2_hay_mostrar_err(void);     // MOSTRAR_ERR
BOOL ep2_hay_camb_caset(void);      // CAMB_CASET
BOOL ep2_hay_pilpant0(void);        // PILPANT0

// --- column-entry catalog ---
// Makes the column-entry catalog of the current language current,
// remembering the one it replaces.
void obramsg_activa_catalogo(void);
void obramsg_restaura_catalogo(void);   // the remembered catalog again
BOOL obramsg_catalogo_activo(void);
// New string: texto with its "#n#" tokens taken from the column-entry
// catalog (switched in for the call when it is not in); free with msg_libera.
char *obramsg_texto(const char *texto);

// --- column-entry resource file ---
typedef void (*obra_abre_recursos_t)(const char *base, int16_t idioma);
typedef void (*obra_cierra_recursos_t)(void);
// The dialog engine's open and close of a resource file over the current
// one; NULL, NULL removes them.
void obra_registra_recursos(obra_abre_recursos_t abre, obra_cierra_recursos_t cierra);
void obra_abre_fich_res(void);
void obra_cierra_fich_res(void);
BOOL obra_fich_res_abierto(void);
