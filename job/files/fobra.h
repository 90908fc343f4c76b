// fobra.h - the main job file: one binary data file holding the whole job
// record but its walls (MUROS.DAT) and the floor plans of its groups.
//
// obra_lee fills a record just built by obra_crea (kind flags and nombre
// already set) from the file nombre names, whatever version 0 .. 60 wrote
// it; obra_graba always writes version 60.  The open file is held by this
// module for the whole operation: reading and writing never nest.
#pragma once

#include "plat_base.h"
#include "obrafich.h"

struct obra_t;

// FALSO when the file does not exist (the title becomes the "no job" text
// and the kind's last-job file is removed).
BOOL obra_lee(struct obra_t *obra, obra_mostrar_fichero_t mostrar_fichero);
// Writes the record, then its walls file, then brings the international
// settings' codes in line with the job's.
void obra_graba(struct obra_t *obra);
// Whether the steel of index acero may reinforce the concrete of index horm;
// an incompatible pair is reported to the user.
BOOL obra_acero_compatible(int horm, int acero);
