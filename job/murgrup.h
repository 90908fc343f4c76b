// murgrup.h - the walls of the job under changes of their range and under
// insertion, deletion, joining and splitting of groups and floors.
//
// A wall follows the job's groups through gpi..gpf and the floors through
// primeraPlanta, numPlantas and one record per storey: these operations
// shift its numbers, add storeys copied from one of its own, or remove
// storeys, and mark the wall (rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS) so
// that its beams are rebuilt.
//
// Rules:
//   - walls carry no reinforcement while their floors change (a failed
//     check otherwise);
//   - a group where a wall starts or ends may not be joined, split or
//     deleted (mur_nacen_o_mueren_muros_en_grupo tells the caller first);
//   - the number of floors of a group is read from the job when the
//     operation runs.
#pragma once

#include <cstdint>

#include "murobra.h"

void mur_asigna_grupos(muro_t *muro, obra_t *obra, uint16_t gpi, uint16_t gpf);
BOOL mur_muro_en_grupo(uint16_t id, uint16_t grupo, const obra_t *obra);
// New array of the identifiers (elem_U_SHORT) of the walls spanning the
// group, NULL when there is none.
array_t *mur_muros_en_grupo(uint16_t grupo, const obra_t *obra);
BOOL mur_nacen_o_mueren_muros_en_grupo(uint16_t ngr, const obra_t *obra);
void mur_renumera_grupos(uint16_t ngr, obra_t *obra, BOOL subir, BOOL marcar);
void mur_une_grupos(uint16_t ngr, obra_t *obra);
void mur_divide_grupo(uint16_t ngr, obra_t *obra);
void mur_borra_planta(uint16_t npl, obra_t *obra);
void mur_borra_grupo(uint16_t ngr, obra_t *obra);
void mur_inserta_plantas_en_grupo(uint16_t ngr, uint16_t numPlantas, BOOL alFinal, obra_t *obra);
void mur_inserta_grupo(uint16_t ngr_abajo, uint16_t numPlantas, obra_t *obra);
void mur_inserta_plantas(muro_t *muro, uint16_t grupo, uint16_t cuantas, BOOL alFinal, obra_t *obra,
                         BOOL anadiendoGrupo);
// Whether every wall stays valid once the marked floors are deleted: the
// maps give each group's new start and end group and its new floor count
// (as obra_se_puede_marcar_planta_para_borrar builds them).
BOOL obra_comprueba_datos_muros_despues_de_borrar_plantas(const obra_t *obra, const uint16_t *gpi_de_gpi,
                                                          const uint16_t *gpf_de_gpf,
                                                          const uint16_t *plantas_de_grupo);
