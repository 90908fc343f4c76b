// ficobra.h - the files that belong to a job: what the job file dialog
// copies, sends or deletes with it, and the lists of its result and plan
// files.
//
// A job is its main file and, beside it, companion files named as the job
// (CASA.CIM, CASA.Q8$, ...) and four folders of kinds 0 to 3 (CASA.DAT,
// CASA.RES, CASA.TMP, CASA.Q8P; obrapath.h).  The lists are asked folder kind
// by folder kind:
//   kind 0  the main file; without destination its backup; for a structure
//           job the companions, the data folder's files and, without
//           destination, the backups of that folder and the folder itself
//           (last); for a ducts-only job LPL.LPO of the data folder;
//   kind 1  structure jobs: the results list, the beam files and, without
//           destination, the results folder;
//   kind 2  structure jobs without destination: every file of the
//           temporary folder and that folder, then the same of the 3D folder;
//   kind 3  nothing.
// An entry is listed only when its file or folder exists; a numbered name
// ("GR%03u.PLN") is walked from its first number while files exist, a
// missing 0 still trying 1.
//
// Records: two parallel arrays of owned strings (origins and, for a copy,
// destinations under the destination job's names) and their count, made
// with mem_malloc and cad_duplica and freed with dfich_LiberaFicheros.
// State: the job in use (a copy, empty when none) and its kind, which the
// lists follow.
#pragma once

#include <cstdint>
#include "plat_base.h"

void fasoc_pon_obra_en_uso(const char *path, BOOL con_estructura, BOOL con_conductos);
BOOL fasoc_es_obra_en_uso(const char *path);   // compared without case

// The job file dialog's callback (dfobra.h): the number of entries listed.
// Without listaOrg only whether the folder of kind tipo exists (1 or 0).
// Deleting the job in use lists nothing (warning #1670# for kind 0).
int16_t fasoc_ficheros_obra(const char *pathOrigen, const char *pathDestino, int16_t tipo, char ***listaOrg,
                            char ***listaDest, int16_t operacion);
// Append the results list (results folder) and the plan files list
// (temporary folder) to lists of *numero entries; listaDest may be NULL.
void fasoc_ficheros_resultados(const char *pathOrigen, const char *pathDestino, int16_t *numero, char ***listaOrg,
                               char ***listaDest);
void fasoc_ficheros_planos(const char *pathOrigen, const char *pathDestino, int16_t *numero, char ***listaOrg,
                           char ***listaDest);
