// dgcuapil.h - the column schedule dialog (dialog 4199 of ENTPIL2): the
// job's columns in plan at one floor (or each at its first floor), the
// columns of a selected type circled, and that type's pieces and
// reinforcement given to other columns by clicking them, for one floor or
// for the whole column (the copies are cuadcopi.h's).
//
// Opened from the reinforcement dialog's entry (dgedarm_dlg.h), which owns
// the schedule and the list of changed columns; the list comes back
// extended with every column clicked for a copy (each column once, at the
// end, the array reallocated with mem_realloc).
//
// Items: 0 close, 1 the plan view, 2 the selected type's model in the
// reinforcement dialog in view mode, 3 copy mode on and off (colour 4 on,
// 1 off), 4 and 5 copy pieces and copy reinforcement, 6 and 7 the floor
// label and pop-up (hidden with fewer than 2 floors; entry 0 every column
// at its first floor, then the floors from the top down), 8 the status
// line.  Texts: a group of ENTPIL2 1566, 1565, 1564, 1559, 1558.
//
// A column is at floor f (1..numPlantas) when primeraPlanta <= f <=
// primeraPlanta + numPlantas; floor 0 means each column at its first
// floor.  Marks: the type's columns circled (exclusive-or) at their storey
// of the floor (the first storey for floor 0, the storey under the top
// floor at the column's top, storey f otherwise): colour 2 compliant, 4
// not, the model 1.  A click picks the nearest column at floor f - 1 (each
// at its first floor for floor 0); out of copy mode its type becomes the
// selected one; in copy mode, with a copy flag set, the type is assigned
// to the whole column (floor 0) or to storey f - 1 of a column on the
// foundation and storey f of any other.
//
// Mended on purpose: the pick at floor f - 1 may find a column that lacks
// the storey the floor copy would be handed (one that ends at that floor,
// or one starting above the foundation whose last storey lies below f), and
// the copy then stopped on its own failed check; here such a click, and
// one where the type's model lacks that storey, is refused with the
// warning sound and changes nothing, nor is the column listed.
//
// As built: after a copy the plan view is drawn again whole, instead of
// the column drawn again over its old image, whose piece the copy may have
// changed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "cuadtipo.h"
#include "dialogos.h"

#define DGCUAPIL_DIALOGO 4199

struct obra_t;
typedef struct coefs_comb_t coefs_comb_t;

void dgcuapil_ejecuta(struct obra_t *obra, cuadro_pilares_t *cuadro, FILE *fEsf, FILE *fEnv, coefs_comb_t *coefsHorm,
                      coefs_comb_t *coefsAceroConf, coefs_comb_t *coefsAceroLam, uint16_t **modif,
                      uint16_t *numModif);

// Tests: an event watcher of the dialog (0 consumes the event).
void dgcuapil_pon_observador(dlg_func_t func);
