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
// column entry (a job with repeated column references must still reach the
// column-entry mode, where they are mended, until another way in exists).
#pragma once

#include "plat_base.h"

struct planta_uni_t;

/* ---------------------------------------------------------------- menu rows */

// The general data dialog on the job; accepted, the values that follow
// the minimum bar spacing and the reduced filler width are brought up to date.
int opl_datos_generales(char tecla, int opcion, void *planta);
// The loaded reinforcement tables freed, then the column-entry mode ("/E").
int opl_pasa_a_entrada_pilares(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- helpers */

// Every group's flanged beams rebuilt from planta's group on; CIERTO with
// the starting group current again, FALSO stopped at the floor that could
// not be left (then current, its edits kept).  *actual gets the current floor.
BOOL opl_rehace_grupos(struct planta_uni_t *planta, struct planta_uni_t **actual);
// Does nothing: where a call is required and nothing is to be done.
void funcion_vacia(void);
