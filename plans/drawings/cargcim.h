// cargcim.h - the foundation-load sheets of the main program: the label
// offsets every column and used shear wall keeps per foundation-load sheet,
// kept in step with the plan list (slots 10 and 11 of the column
// sub-table).
//
// Label offset record (double[6], one per element and sheet): the reference
// label's x, y, the load table's, the start reinforcement text's; defaults
// 1.01, 1.01, -1.01, -1.01, -1.01, 1.01 (label up right, table down left,
// reinforcement up left, just clear of the element).  Columns hold
// numPlanosCargasCim records (pilar_t.desplRotulos), used walls their own
// count numDesplRotulos (pantUsada_t), which is kept equal to it.
//
// Plan entries: the ordinal of a foundation-load entry among the job's
// sheets is its pl_cargas_cim.numero (USHRT_MAX for a sheet added since the
// last renumbering); the setting-out entries' pl_replanteo.numero likewise
// for the setting-out sheets, whose records are the job's (desrot.h).
//
// Departures, each for a fault on the job's data:
// - a wall whose record count differs from the job's sheet count, or an
//   element whose records are missing while the count is not 0, were
//   assertions: each element is resized from what it holds (missing records
//   take the defaults), so every element ends with the job's count;
// - an entry whose ordinal names no sheet of the job, or one earlier than a
//   sheet already given to an entry before it (the list's order and the
//   job's disagree, an assertion), is taken as a new sheet: it starts with
//   the defaults of the sheet it is inserted before, instead of reading
//   past the records;
// - a job without structure holds no sheet records: counts other than 0
//   asked of it (an assertion) change nothing.
//
// Not built yet: the sheet itself (slot 13) and the label dialog (slot 12):
// the labels' sizes and drawings, their load tables and start reinforcement
// texts that the column library's plan (plcarcim.h) asks for; the plan entry's
// options (pl_cargas_cim_t) must be turned into the column library's
// plcarcim_plano_t there, which today takes the entry's record as its own.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;
struct tipo_plano_t;

#define CARGCIM_NUM_DESPL 6

// Slot 10: the job's number of foundation-load sheets becomes numCargas
// (records resized: new ones copy the last, or take the defaults when there
// was none) and its number of setting-out sheets numReplanteo.
void pil_cargcim_ajusta_num_planos(struct obra_t *obra, int16_t numCargas, int16_t numReplanteo);
// Slot 11: renumbers the sheets after plans were added or deleted in the
// list (the entries that remain keep their order), moving the records with
// their sheets; then the setting-out sheets the same way.
void pil_cargcim_ajusta_nuevos_planos(struct obra_t *obra, struct tipo_plano_t *tipopl);
