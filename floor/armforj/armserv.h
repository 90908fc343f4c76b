// armserv.h - the services of the programs above the floor model that the
// joist-floor reinforcement mode calls: one table of functions that the
// floor program registers at its start (armserv_registra) and takes back at
// its end (armserv_libera).  The table is copied; a slot left NULL, or no
// table at all, answers that the service is not there, and every caller
// checks before it relies on one.
#pragma once

#include "plat_base.h"

typedef struct armserv_t {
    // the general drawing options of the floor plan (bar text heights)
    void (*aplica_opciones_generales)(void);
} armserv_t;

void armserv_registra(const armserv_t *tabla);
void armserv_libera(void);
// The registered table, or NULL.
const armserv_t *armserv_tabla(void);

/* ---------------------------------------------------------------- calls through the table */

// FALSO when the slot is empty.
BOOL armserv_aplica_opciones_generales(void);
