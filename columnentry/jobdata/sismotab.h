// sismotab.h - the job access table the seismic module works through.
//
// sismo_tabla_obra builds, with the actions' table constructor
// (obraGen_crea), the table over a job record of the column-entry mode:
// floors and groups counted, the job's seismic record, each floor's and
// group's (indices from 0: floor i is the job's floor i + 1, group i its
// group i + 1), the foundation level, the level of floor i + 1, the shown
// names of group i + 1 and floor i + 1 (new strings the caller frees) and
// the concrete code.  The caller frees the table (mem_free).
//
// Mended: a floor or group index beyond the job is reported and answered
// with none (NULL, level 0, no name), never read out of range.
#pragma once

#include "obragen.h"

struct obra_t;

obraGen *sismo_tabla_obra(struct obra_t *obra);
