// opa.h - the job options menu row of the floor mode: an options box of
// the job's option groups (texts "#364#" ... "#378#"; group 14 only for
// concrete code 5) whose choice opens that group's dialog, offered again
// while the pointer, after a dialog, is still over the drawing zone.
//
// Group 0 is the variable parameters dialog (opv); the other groups'
// dialogs belong to the modules of the floor types, the beam results and
// the slab options; those this version lacks say so and leave the job's
// options as they are.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
typedef struct planta_uni_t planta_uni_t;

#define OPA_NUM_GRUPOS 15

// The groups offered for a job: their number and their texts (tokens).
int16_t opa_grupos(const struct obra_t *obra, const char *textos[OPA_NUM_GRUPOS]);
// Opens the dialog of group g (0-based).
void opa_abre_grupo(int16_t g, struct obra_t *obra);
int opa_opciones(char tecla, int opcion, planta_uni_t *pl);
int opa_op_opciones(char tecla, int opcion, void *planta);
// The box the row shows (tests put theirs in its place; NULL the real one).
typedef int16_t (*opa_caja_t)(const char *titulo, int16_t n, const char *textos[]);
void opa_pon_caja(opa_caja_t caja);
