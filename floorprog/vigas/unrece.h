// unrece.h - the undo provider of the floor program: the one set of
// callbacks through which the floor program fills the undo stack of the
// environment (undoredo.h), registered once at start-up.
//
// Undo kinds, the kind travelling with every state:
//   UNRECE_PLANTA 0      the current floor (a full copy)
//   UNRECE_CARGAS 1      the floor's loads (a floor record holding only them)
//   UNRECE_REFUERZOS 2   the floor's joist-floor reinforcement array
//   UNRECE_MUROS 4       UNRE_muros_t, itself on the stack (no copy made)
//
// UNRE_muros_t: the job, a copy of its walls array and a group record
// (procgr.h); both set or both none (the after-state of a wall edit, filled
// the first time it is undone or merged).
//
// Comparisons answer equal unless ENPRUEBA is set.
//
// Departure, a fault mended: when a wall edit follows another, the first
// one's after-state takes the second one's before-state, whose group copies
// cover only the second edit's range; a redo of the first edit then left the
// groups of its range outside the second's without their changes, while the
// job's walls came back.  Here the merged record also gets copies of the
// current floors of the first edit's other groups.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "procgr.h"

struct planta_uni_t;
struct obra_t;

enum { UNRECE_PLANTA = 0, UNRECE_CARGAS = 1, UNRECE_REFUERZOS = 2, UNRECE_MUROS = 4 };

typedef struct UNRE_muros_t {
    struct obra_t *obra;
    array_t *muros;
    proc_grupos_t *proc_grupos;
} UNRE_muros_t;

// The user value is the address of the current floor (planta_uni_t **).
void *unrece_copia(void *estado, int32_t tipo);
void unrece_libera(void *estado, int32_t tipo);
int unrece_compara(void *guardado, void *nuevo, int32_t tipo);
int unrece_trata(void *guardado, void *rellenar, int32_t tipo, void *valor);
void unrece_registra(struct planta_uni_t **plantaActual);
// pl (taken over) becomes the floor of its group and the current floor; the
// one it replaces is freed.  Returns pl.
struct planta_uni_t *unrece_instala_planta(struct planta_uni_t *pl, struct planta_uni_t *actual);
// While an edit of the floor has its undo step open: the floor goes back to
// the state that step holds (a copy installed as above); planta itself when
// no such step is open.
struct planta_uni_t *unrece_vuelve_al_paso_abierto(struct planta_uni_t *planta);
void unrece_libera_muros(UNRE_muros_t *registro);
// One wall edit over the groups of registro: muros (a copy of the job's walls
// before the edit) and registro are taken over.
void unrece_accion_muros(struct obra_t *obra, array_t *muros, proc_grupos_t *registro, const char *texto);
// Ends the running group edit of a wall: kept when exito (and every group
// could be kept), else every group as it was; *planta the floor current
// afterwards.  Kept with texto and copiaMuros (taken over either way): the
// wall undo step.  Whether the edit was kept.
BOOL unrece_termina_edicion_muros(BOOL exito, struct planta_uni_t **planta, struct obra_t *obra, array_t *copiaMuros,
                                  const char *texto);

