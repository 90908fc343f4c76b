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
// The labels' pieces built here: the printed start loads of a hypothesis,
// the start marker and the level text of a column's reference.
//
// Not built yet: the sheet itself in the plans table (slot 13) and the
// label dialog there (slot 12): the labels' sizes and drawings, their load
// tables (reading the start values, the widths) and start reinforcement
// texts that the column library's plan (plcarcim.h) asks for through its
// services; until they are registered both slots stay empty and the run
// says the plan has no builder.  The column library's two slots already
// turn the entry (pl_cargas_cim_t) into their own record
// (plcarcim_entorno.h).
#pragma once

#include <cstddef>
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

// ---- the labels' pieces

struct vplan_salida_t;

// The five printed start loads of a real hypothesis from its six values
// q[0..5]: N, A1, A2 (the moments), B1, B2 (the shears).  A column's are
// turned by its angle alfa (radians): N = q0, A1 = -(q4 cos a - q5 sin a),
// A2 = -(q5 cos a + q4 sin a), B1 = q2 cos a + q1 sin a, B2 = q2 sin a -
// q1 cos a; a wall's keep its own axes: N = q0, A1 = q4, A2 = q5, B1 = -q2,
// B2 = q1.  In unit system 2 the five are times 9.81.
void cargcim_cargas_hipotesis(BOOL es_pilar, double alfa, const double q[6], int16_t sistema_unidades,
                              double valores[5]);
// The start marker of an element at its point (index into the job's
// points): a star of half-size g = 0.05 / divisor about the point's plan
// position over divisor, one horizontal and one vertical line of 2g and two
// diagonals of half-extent g x 0.70710678.  The divisor is E, or 1 on the
// screen channel (model units).
void cargcim_dibuja_arranque(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t punto, int32_t E);
// The level text of column pil's reference: z = level of its first floor
// plus the relative top of what supports it, in the printed unit (0 m, 1
// cm, 2 mm) rounded half up to the printed decimals, as " (z:%g)"; empty
// when z is exactly 0 on the foundation (gpi 0) or pil is not a column of
// the job.
void cargcim_texto_cota(const struct obra_t *obra, uint16_t pil, int32_t unidades, uint16_t decimales, char *texto,
                        size_t tam);
