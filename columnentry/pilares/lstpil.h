// lstpil.h - the column listing of a calculated job: the listings menu of
// the column-entry mode, the list of chapters with their default marks, the
// chapter dialog, the checks before writing, the listing file (the job's
// ".LST", shown as its ".ARM") and its display, interactive and in batch.
//
// Chapters, in this order (ENTPIL2 titles): 577 job data (sub-chapters 901
// materials and 902 job data), 1081 reinforcement, 1122 forces per
// hypothesis, 1123 forces at the starts, 1124 worst-case combinations, 170
// reinforced-concrete walls, 1503 measurement.  The chapter list is a
// format record of the dialog engine (formato.h) with a parallel array of
// writers; both are owned by lstpil_listados_capitulos and freed there.
// Marked chapters are numbered from 1 over the marked ones only.
//
// The job data (listobra: concretes, bar and profile steels; lisplacp: the
// base plates' materials), the reinforcement (lstarm), the forces per
// hypothesis and at the starts (lstpilesf), the worst cases of columns and
// shear walls and the concrete walls (lstpesim) and the measurement
// (lstmedpl) are this library's, each reaching the subsystems it lists from
// through their own slots.  Not built here: the shear walls' results, the
// 2D reinforcement of the concrete walls and the column drawings' grouping
// of the measurement belong to later subsystems; while their slots are
// empty the part writes the line "Opción no disponible en esta versión"
// and the listing goes on.
//
// Departure from the routine as first drawn, for a plain fault:
//   - in batch a missing forces file dropped the job's results behind a box
//     nobody reads; here batch reports #817# with exit code 4 (the message
//     goes to the session's messages) and leaves the job as it was.
#pragma once

#include <cstdint>

#include "dgcarcim.h"
#include "formato.h"
#include "obra.h"
#include "velklist.h"

typedef void (*lstpil_capitulo_t)(listado_t *listado, obra_t *obra);

// ---- the entries
void lstmain_menu_listados(obra_t *obra);
void lstpil_listados(obra_t *obra);
// Batch ("/P"): the default chapters; CIERTO when the listing was written.
BOOL lstpil_listados_batch(obra_t *obra);
BOOL lstpil_listados_capitulos(obra_t *obra, BOOL batch);

// The listings row of the column-entry mode and its "/P", and the
// foundation-load plan's slot of the plans environment, registered at
// program start.
void lstpil_registra_opciones(void);

// ---- the parts
// The job has columns or used shear walls; it has a wall of kind MURO_HA_SOTANO.
BOOL lstpil_hay_pilares_o_pantallas(const obra_t *obra);
BOOL lstarm_hay_muros_hormigon(obra_t *obra);
// Fills an empty format and an empty writer array (*funciones == NULL).
void lstarm_define_capitulos(formato_t *frt, lstpil_capitulo_t **funciones, obra_t *obra, BOOL batch);
// The checks before writing: something marked (#1178# otherwise) and,
// unless only the last chapter (the measurement) is marked, the forces file
// (#817#: interactive drops the job's results, batch ends with code 4).
BOOL lstpil_comprueba_capitulos(const formato_t *frt, obra_t *obra, BOOL batch);
void lstpil_escribe_listado(const char *fichero, formato_t *frt, lstpil_capitulo_t *funciones, obra_t *obra);

// ---- the chapter writers of the list
void lstarm_capitulo_obra(listado_t *listado, obra_t *obra);
void lstarm_capitulo_armados(listado_t *listado, obra_t *obra);
void lstarm_capitulo_pesimos(listado_t *listado, obra_t *obra);
