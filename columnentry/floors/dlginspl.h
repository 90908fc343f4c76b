// dlginspl.h - the floor-position picker of the column-entry mode: a
// boundary between floors chosen on a small elevation of the job, for
// inserting floors, splitting a group or joining two groups.
//
// Position p is the boundary above floor p (0 on the foundation, numPlantas
// on top).  Dialog 4100 of ENTPIL2: item 2 the elevation, item 3 the
// description of the position under the pointer or selected ("prefix:
// name", at most 30 characters).  Moving over the elevation marks the
// possible position under the pointer, a click selects it, a click on the
// selected one accepts.  Marks are drawn in exclusive-or: a line with an
// arrow across the elevation, or for a join a brace beside both groups.
// One picker at a time (module state).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define PL_INSERTAR 0
#define PL_DIVIDIR 1
#define PL_UNIR 2

#define DLGINSPL_DIALOGO 4100
#define DLGINSPL_MAX_DESCRIPCION 30

// Runs the picker.  For PL_INSERTAR posibles is NULL (every position);
// for PL_DIVIDIR and PL_UNIR numPlantas + 1 flags, positions 0 and
// numPlantas never possible.  The highest possible position starts
// selected.  CIERTO and *planta the position when accepted; cancelled,
// FALSO and *planta unchanged.
BOOL dlginspl_elige_planta(const struct obra_t *obra, uint16_t *planta, const BOOL *posibles, int accion);
// The description of position p for the action (the picker's text group
// must be pushed: used while the picker runs, and by its tests).
void dlginspl_describe(const struct obra_t *obra, uint16_t p, int accion, char *texto, size_t tam);
// The position under a height of the elevation (metres from the foundation).
uint16_t dlginspl_posicion_en_altura(const struct obra_t *obra, double h);

// Tests: a function that sees every event of the picker first.
void dlginspl_pon_observador(dlg_func_t func);
