// opa.h - the job options menu row of the floor mode: an options box of
// the job's option groups (texts "#364#" ... "#378#"; group 14 only for
// concrete code 5) whose choice opens that group's dialog, offered again
// while the pointer, after a dialog, is still over the drawing zone.
//
// Group 0 is the variable parameters dialog (opv).  Groups 1 to 4 and 6
// edit the job's slab-panel options (the minimum quantities, the
// hollow-core quantity, the two sets of usual-floor coefficients, the
// minimum moments) against the defaults of the job's concrete code, read
// from its option file for the dialog and freed after it; when the job's
// values come out different from the defaults the user is asked (ENTPIL2
// text OPA_PREGUNTA_DEFECTO) whether they become the code's defaults, and
// yes writes the defaults' file with them.  Group 14 is the slab options
// page of the column-entry mode (opclosas_opciones_losas) on the job and the
// beam options of its code: when its numbering rows leave the job differing
// from them the same question is asked, and yes writes the code's beam
// options file.  Groups 5, 7, 11 and 12 edit the job's beam options (the
// two redistribution values, the reinforcement of beams, the torsion
// coefficients, the torsion factor) against the beam options of its code,
// with the same question; yes writes the code's beam options file.  Groups
// 8 to 10 edit the program's default parameters (the two-way choice, the
// skin bars, the stirrup selection: dopj), written at the program's end.
// Group 13 is the deflection coefficients dialog (dgflecha), kept with the
// program's defaults.
//
// Departure: the minimum-quantity and usual-floor dialogs only flag that
// the job's values differ from the defaults; a yes carries those values
// into the defaults before writing them (writing the defaults unchanged
// would report as saved what was not).  The calculation defaults are not
// read, as no group of this version edits them.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
typedef struct planta_uni_t planta_uni_t;

#define OPA_NUM_GRUPOS 15
#define OPA_PREGUNTA_DEFECTO 381
#define OPA_GRUPO_OPCIONES_LOSAS 14

// The groups offered for a job: their number and their texts (tokens).
int16_t opa_grupos(const struct obra_t *obra, const char *textos[OPA_NUM_GRUPOS]);
// Opens the dialog of group g (0-based) for the job and the floor shown.
void opa_abre_grupo(int16_t g, struct obra_t *obra, planta_uni_t *planta);
int opa_opciones(char tecla, int opcion, planta_uni_t *pl);
int opa_op_opciones(char tecla, int opcion, void *planta);
// The box the row shows (tests put theirs in its place; NULL the real one).
typedef int16_t (*opa_caja_t)(const char *titulo, int16_t n, const char *textos[]);
void opa_pon_caja(opa_caja_t caja);
