// empterdg.h - the dialog of the job's earth-pressure definitions (dialog
// 1 of the EMPUJES resource set): add, delete, duplicate and rename
// definitions, one or two situations each, and the situation editor
// (dgedsit.h) opened from the sketch of a situation.
//
// empter_dialogo_lista keeps the name its callers know it by, although it
// lives here, above the definitions' records (empujter.h), because it is a
// dialog.
//
// The list is edited in place; a deep copy taken on entry replaces it on
// cancel.  Module state: the list, the entorno and the deletions of the one
// dialog open.
//
// Mended on purpose, each where the dialog left it open:
//   - deleting a definition moves the later ones down one index while the
//     walls still named the old indices, so walls silently pointed at other
//     ground; the dialog records the indices deleted, in order, for the
//     caller to renumber every wall (empmu_borra_indice per deletion).
//   - situation 2 was checked against situation 1 between the levels of the
//     definition current in the list, for every definition; each definition
//     is checked between its own lowest level - 0.5 and highest + 0.5.
//   - on cancel, with no load case left (the case editor removed them all),
//     lowering an indCCE to the last case would give 65535; a definition
//     whose case is gone is removed, as the removal of a case does, and its
//     index recorded as a deletion.
#pragma once

#include <cstdint>

#include "array.h"
#include "dgedsit.h"
#include "plat_base.h"

#define EMPTERDG_DIALOGO 1

// *empujes_terreno: the job's list (created when NULL).  borrados (may be
// NULL): an empty elem_U_LONG array that receives the index each deleted
// definition had when it went, in order (on cancel only the definitions
// removed for a case that is gone).  1 accepted, 0 cancelled.
int16_t empter_dialogo_lista(array_t **empujes_terreno, const dgedsit_entorno_t *entorno, array_t *borrados);

// The accept checks: 0 when the list may be accepted, else the EMPUJES
// text of the refusal (38 two equal names, 15 an incomplete situation, 56
// a situation 2 below situation 1) with *cual the definition concerned.
int empterdg_comprueba(const array_t *empujes_terreno, uint32_t *cual);
// The levels a definition's sketches and checks run between: its lowest
// level - 0.5 and highest + 0.5 over both situations.
void empterdg_cotas(const empuje_terreno_t *empuje, double *cotaAbajo, double *cotaArriba);

void empterdg_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
