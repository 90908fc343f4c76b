// munidos.h - the walls joined to a wall through its wall beams, and the
// end check over a set of walls.
//
// Two job walls are joined when a wall beam of one meets a wall beam of the
// other at a support of some floor of their groups.  Sets of walls are
// elem_PUNTERO arrays of the job's wall records (the caller frees the
// array with arr_DestruirPunteros(array, NULL), never the walls);
// membership is by identity.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct apoyo_t;
struct muro_t;
struct obra_t;
typedef struct planta_uni_t planta_uni_t;

// New array (possibly empty) of the other walls joined to muro.
array_t *mun_muros_unidos(struct muro_t *muro, struct obra_t *obra);
// Appends to muros each wall, not muro and not yet there, with a wall beam
// at support ap of pl.
void mun_anade_muros_apoyo(struct apoyo_t *ap, struct muro_t *muro, planta_uni_t *pl, struct obra_t *obra,
                           array_t *muros);
// New array of the walls of muros whose ends move between groups (no
// message); NULL when none does.
array_t *mun_muros_desplazados(array_t *muros, struct obra_t *obra);
// The end check with its message (#1443#, the wall's text on the floor of
// pl or of its nearest group) on every wall of muros not in excluir (may be
// NULL); whether any failed.
BOOL mun_avisa_muros_desplazados(array_t *muros, array_t *excluir, planta_uni_t *pl, struct obra_t *obra);
