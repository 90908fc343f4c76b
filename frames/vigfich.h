// vigfich.h - the frame file of a job: DIBVIGAS, an indexed file (keys of
// 8 characters) in the job's results folder.
//
// Keys: "NUMGRPOS" (u16: the job's number of groups when the frames were
// written), "GRUPO%03hu" (u16: the frames of a group), "OPCVIGAS" (the
// detailing options), "V%03hu%04hu" (one frame).  A group without its key,
// or with a count of 0, has no frames.
//
// Built: the path of the file, the test whether a job has stored frames
// and the deletion of the file.  Not built yet: the current frame file
// (opening, closing) and the reading and writing of its records.
#pragma once

#include "plat_base.h"

struct obra_t;

#define VIG_FICHERO_PORTICOS "DIBVIGAS"

// New string: the path of DIBVIGAS of the job named nombre_obra.
char *vig_nombre_fichero_porticos(const char *nombre_obra);
// Whether the job has stored frames: the file exists and holds
// "NUMGRPOS", or the key of some group 0 to numGrupos.
BOOL vig_hay_porticos_obra(const struct obra_t *obra);
// Deletes the job's frame file (index and data) and then its results
// folder when that leaves it empty.
void vig_borra_porticos_obra(const char *nombre_obra);
