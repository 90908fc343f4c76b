// empter.h - what the job uses of the earth-pressure laws of the walls
// subsystem: whether a load case is used by a law, and the deletion of the
// laws that use it.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include <cstdio>

// --- the laws in the main job file ---
// A new list of laws read from the file: its own u16 version (at most the
// current one) first; numCCE the job's additional load cases.
array_t *empujes_lee(FILE *fichero, uint16_t numCCE);
void empujes_graba(const array_t *lista, FILE *fichero);
void empujes_libera(array_t *lista);   // the list and its laws


// When some law of empujes_terreno has case cce in one of its situations,
// asks the question of text 52 of the earth-pressure catalog and answers
// the user's choice; CIERTO otherwise.
BOOL empter_cce_usado(uint16_t cce, int naturaleza, array_t *empujes_terreno);
// Deletes every law whose first situation, or second when it has one, is
// case cce, calling renumera(indice, muros) after each deletion with the
// deleted law's index.
void empter_borra_cce(uint16_t cce, array_t *empujes_terreno, void (*renumera)(uint32_t indice, array_t *muros),
                      array_t *muros);
// CIERTO when each assigned law (index not EMPMU_NINGUNO) of the pair has
// every level within cota_inferior .. cota_superior (0.0001 m either end).
BOOL empujes_muro_entre_cotas(uint32_t indEmpujeIzq, uint32_t indEmpujeDer, const array_t *empujes_terreno,
                              double cota_inferior, double cota_superior);
