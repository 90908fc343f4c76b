// selport_planos.h - the beam-sheet views' composition run through the
// plans environment: fills selport's run slots (the callback tables of kinds
// 12 and 13, their release, the launch and the two plan slots) over the
// plans environment's tables (fncplano_crea_envolventes/_etiquetas) and the
// construction drawings' sheet builders the program gives.
//
// The plans environment hands its plan-list records (pl_envol_vigas_t,
// pl_etiq_vigas_t) to the drawing callbacks, which pass them on as they are
// to the floor program's drawing slots (the view keeps the same records).
//
// A command run (the view's choice just written to the job's list) goes
// through the plans entry: the sheet options, the production and the
// composition with its dialog.  The shell's test pass (selport_compone_todas,
// nothing stored) produces the record it was given directly and composes
// without dialog.
//
// Module state: the two builders, the running table of selport and the
// launch's name and folders (only while a launch runs).
#pragma once

#include "fncplano.h"

// Registers the run slots over selport's other slots; NULL builders leave
// the plan slots empty (the command then says "not available").
void selport_registra_planos(pln_plano_envol_vigas_t envolventes, pln_plano_etiq_vigas_t etiquetas);
