// gma.h - the copies the automatic wall generation keeps of a job, and
// putting them back ("/STS").
//
// Before the generation changes a job it copies, with the extension STS:
//   the main job file      -> <job>.STS in the job's temporary folder
//   GRnnn.PLN (0..numGrupos) -> GRnnn.STS beside it (data folder)
//   MUROS.DAT, when there  -> MUROS.STS beside it (never read back)
// "/STS" puts the job file and the group copies back (each copy deleted
// once restored), groups from 0 up to the first without a copy, and
// deletes MUROS.DAT: the job had no walls before the generation.
//
// Departures, each a fault mended:
//   - the copies were put back one by one, a missing group file asserted
//     halfway, so that a job could be left half restored; here every file
//     and copy the restore needs is checked first, nothing is overwritten
//     when one is missing, and each file is replaced crash-safely (a
//     temporary file renamed over it);
//   - the save asserted each group file as it copied it; here every group
//     file is checked first and the save is refused, nothing copied, when
//     one is missing.
#pragma once

#include "plat_base.h"

struct obra_t;

#define GMA_EXTENSION ".STS"

// Copies the job's files; FALSO (said) when one is missing or a copy
// failed, and the generation must not go on.
BOOL gma_guarda_sts(struct obra_t *obra);
// "/STS" on the job at path nombre_obra (opciones.h declares it).
void gma_recupera_sts(const char *nombre_obra);
