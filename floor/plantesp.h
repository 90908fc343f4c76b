// plantesp.h - the floor-group selector: the one place through which the
// program obtains the floor record of a group (planta.h).
//
// Modes, set once at start-up:
//   MODO_PLANTESP_NO_INICIADO (0)        not set yet
//   PLANTESP_PERMITIR_VARIOS_GRUPOS (1)  the floors of every group are read
//                                        on the first request and held
//                                        until ple_libera_grupos
//   PLANTESP_PERMITIR_SOLO_UN_GRUPO (2)  every request reads the group
//                                        anew; the caller owns the floor
//
// Module state in mode 1:
//   s_pleGrupos --> [ g0 | g1 | ... | gN ]   N = the job's group count,
//                     each NULL or a held floor (g0 the foundation)
// The held floors belong to the selector; callers borrow them.
//
// Departures, each a fault mended:
//   - the design asserts a group out of range and indexes the array with
//     it; here the group is reported and the answer is NULL;
//   - the trimmer base of a floor is copied into refBaseActual within its
//     four characters (terminated), however long the floor's text is.
//   - in mode 2 ple_grupo_tiene_tipo_panyo frees the floor it read for the
//     question (the design leaves it to no one).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct obra_t;
typedef struct planta_uni_t planta_uni_t;

#define MODO_PLANTESP_NO_INICIADO 0
#define PLANTESP_PERMITIR_VARIOS_GRUPOS 1
#define PLANTESP_PERMITIR_SOLO_UN_GRUPO 2

// No group to leave out of ple_carga_grupos.
#define PLE_NINGUN_GRUPO (-1)

/* ---------------------------------------------------------------- mode */

void ple_inicia_modo(int modo);
int ple_modo(void);
// Back to no mode, holding nothing (the held floors are freed): end of the
// program and tests.
void ple_termina(void);

/* ---------------------------------------------------------------- floors by group */

// The floor of group ng; in mode 1 every group is read on the first request.
planta_uni_t *ple_grupo_numero(uint16_t ng);
// Mode 1: the held floor or NULL, never reading; mode 2: a new floor read
// for the caller.
planta_uni_t *ple_grupo_numero_bas(uint16_t ng);
// Mode 1: reads again groups desde..hasta but excepto (PLE_NINGUN_GRUPO:
// none), stopping when a load asks for the column-entry mode.
void ple_carga_grupos(uint16_t desde, uint16_t hasta, int excepto);
void ple_borra_grupo(uint16_t ng);
// Drops the held floor with its changes and reads the file again.
planta_uni_t *ple_recarga_grupo(uint16_t ng);
void ple_libera_grupos(void);
// Holds pl as the floor of ng; the one held before is not freed.
void ple_asigna_grupo(planta_uni_t *pl, uint16_t ng);

/* ---------------------------------------------------------------- queries over the groups */

BOOL ple_hay_cimentacion(void);
BOOL ple_grupo_tiene_tipo_panyo(uint16_t ng, int32_t tipo);
// Whether some group has a panel of kind tipo; with texto, *texto gets
// ple_texto_grupos of the names of all such groups (NULL when none).
BOOL ple_primer_grupo_con_tipo_panyo(const struct obra_t *obra, int32_t tipo, char **texto);
// New text: the one-group or several-groups message of the floor catalog,
// a blank and the names (char *) of the list separated by ", ", cut with
// "..." past 243 characters; NULL for an empty list.
char *ple_texto_grupos(const lista_t *nombres);
