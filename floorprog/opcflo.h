// opcflo.h - small handlers of the floor mode's first menu: the job's
// general data and the switch to the column-entry mode, and the program's
// empty function.
//
// Both handlers are menu rows (tecla, opcion, planta) and end the option at
// once (-1).  They own nothing; the job is vdefObra, the floor the current
// one of the shell (ope_GrupoActual).
//
// Departure: the beams of every group follow a changed reduced filler
// width; the walk used elsewhere goes on past a group that cannot be saved
// (its edits lost with the switch); this one stops at that floor, which
// stays current with its edits, after the save's own message.
//
// Not built yet: the job's checks before calculation ahead of the switch to
// column entry.  They refuse a job with repeated or blank column
// references, which only the column-entry mode mends and which this row is
// the way into; the switch hands over without them until the job has
// another way into that mode.
#pragma once

#include "dialogos.h"
#include "opccalc.h"
#include "plat_base.h"

struct planta_uni_t;

#define OPA_DIALOGO_LONGITUDES 243

/* ---------------------------------------------------------------- menu rows */

// The general data dialog on the job; accepted, the values that follow
// the minimum bar spacing and the reduced filler width are brought up to date.
int opl_datos_generales(char tecla, int opcion, void *planta);
// The loaded reinforcement tables freed, then the column-entry mode ("/E").
int opl_pasa_a_entrada_pilares(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- beam lengths */

// Dialog 243: the beams' and the floors' negative-redistribution values of
// the beam options (items 0 and 1, "%.2f").  Accepted, both are stored and
// compared with copia (may be NULL), *cambios raised when one differs.
// 1 when accepted, 0 otherwise.
int16_t opa_dialogo_longitudes_vigas(opcVigas_t *opciones, opcVigas_t *copia, BOOL *cambios);
// Item rule of dialog 243: a value below 0 or above 0.3 becomes 0.15 in
// item 0 and 0.25 in item 1 (the defaults), not the nearer limit.
int16_t opa_regla_longitud(qdlog dlg, qitem item, qevt evt);

/* ---------------------------------------------------------------- inclined beams */

// The end marks of the inclined beams of a pointer array (viga_incl_t *):
// extremos 0 both ends, 1 the first end only, 2 the second end only, each
// drawn by the floor drawing where its support is on the floor.
void opl_dibuja_extremos_inclinadas(const struct array_t *lista, int16_t extremos, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- helpers */

// Every group's flanged beams rebuilt from planta's group on; CIERTO with
// the starting group current again, FALSO stopped at the floor that could
// not be left (then current, its edits kept).  *actual gets the current floor.
BOOL opl_rehace_grupos(struct planta_uni_t *planta, struct planta_uni_t **actual);
// Does nothing: where a call is required and nothing is to be done.
void funcion_vacia(void);
