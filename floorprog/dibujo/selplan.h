// selplan.h - the floor-plan drawings of the job: a run of the plans
// environment with the job's group and floor names and the main program's
// callback table, the start and end callbacks around each run of
// floor-plan sheets, and the floor mode's menu handler that opens it.
//
// The plans environment (selection, composition, printing, continuation
// after the beam-drawing program) is a later subsystem reached through the
// services table (servplan.h): while its slots are empty a run opens
// nothing and continues nothing, and the drawings row writes the floor plan
// of the current group (plot file and DXF) into the job's plot folder, as
// the batch drawing writes every group's.
//
// Run data (built at the start of sp_planos and freed at its end, owned by
// the run): the floors of each group 1..numGrupos, the group names
// 1..numGrupos, the floor names 0..numPlantas (0 the foundation), the job's
// data and job folder paths, the callback table.
//
// State (this module's): the group current when floor-plan sheets started;
// the layer tables of the floor plan and setting-out plan kinds between
// the start and the end callbacks (handed to the sheet, planuni.h).
//
// Not built yet: sp_actualiza_criterio_porticos, the refresh of the frames'
// numbering criterion from the beam options stored in the frame file,
// which needs the beam-drawing program's frame records; a calculated job's
// frames get their names again (sp_actualiza_nombres_porticos) and keep
// their numbering criterion.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "servplan.h"

struct planta_uni_t;
struct obra_t;

// A run of the plans environment: entrar opens the selection (modo BATCH_NO,
// BATCH_COMPONER or BATCH_IMPRIMIR), else the continuation after the
// beam-drawing program, only when that program left its list.  Returns the
// continuation's result (non-zero when it ran), 0 otherwise.
int16_t sp_planos(int16_t entrar, int16_t modo, struct planta_uni_t *planta);

// The name of frame nPortico of group nGrupo from the alignments of its
// floor (the alignment's own name, else the floor's base name of
// alignments advanced to it, else the default with its number); a new
// string, or NULL when no alignment carries that frame.
char *sp_nombre_portico(struct obra_t *obra, int16_t nPortico, int16_t nGrupo);
char *sp_nombre_portico_planta(struct planta_uni_t *planta, int16_t nPortico);
// Every frame of every group gets its name again (frames without an
// alignment lose it); nothing while the frame file is not there.
void sp_actualiza_nombres_porticos(void);

// The callbacks around a run of floor-plan sheets.
void pln_plano_de_planta_inicio(void);
void pln_plano_de_planta_fin(void);

// The floor mode's menu handler of the drawings: saves the floor and opens
// the selection; without the plans environment it writes the floor plan of
// the current group (sp_planos_planta_actual).  Returns -1.
int sp_menu_planos(char tecla, int opcion, void *planta);

// The floor-plan sub-table of a run (slots 0, 1, 12, 13 and 14 set); the
// caller frees it with mem_free, or hands it to fncplano_crea_principal.
fncPlantas_t *sp_tabla_planos(void);

// The batch drawing of the floor plans: for every group g of the job (the
// foundation's group 0 first), its floor written with the floor plan
// definition numDefinicion of PLANTA.PLT (1 for the first, 0 when not chosen:
// the first; the default set's when the file is missing or refused) at 1:divEscala into
// carpeta (a folder of the suite's drive, made when missing) as PLANTAgg.FPL
// and PLANTAgg.DXF.  The file names are made here; nothing of the job's
// names reaches a path.  Returns the number of groups that failed (0 all
// written), -1 when the folder cannot be made (or its name is too long) or
// the list has no definition numDefinicion (said, nothing drawn).
int16_t sp_planos_planta_lote(const char *carpeta, int32_t divEscala, int32_t numDefinicion);
// The floor plan of planta's group, as the batch drawing writes it, into the
// job's plot folder (/usr/VELK/PLANOS/<job>/PLANTAgg.FPL and .DXF); a box
// says where, or that it could not be written.  1 written, 0 not.
int16_t sp_planos_planta_actual(struct planta_uni_t *planta, int32_t divEscala);
