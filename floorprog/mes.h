// mes.h - the errors of a calculated job, gathered and shown when the floor
// program opens it.
//
// The calculation steps leave their errors in MOSERR.TXT of the job's
// results folder; the beams of every group keep theirs in the job's beam
// error file.  Both go into one temporary text (MES_TEMPORAL: MOSERR.TXT's
// text first, then the beam errors group by group), shown in a scrolling
// box that offers MES_FICHERO_OFRECIDO for it and, with a copy file, kept
// there too.  The temporary text is deleted at the end; a job without
// errors leaves no copy file.
//
// Departure, a fault mended: a copy file that cannot be written was left
// unreported; here the failure is shown and the display goes on.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define MES_TEMPORAL "\\USR\\VELK\\BRALDEN\\MOSERR.TMP"
#define MES_FICHERO_OFRECIDO "\\USR\\VELK\\BRALDEN\\ERR_CALC.TXT"
#define MES_TITULO "#495#"

// Gathers the errors of groups 0..nGrupos (lote: the batch form of the beam
// errors) and shows them; copia (may be NULL) keeps a copy of the text.
// CIERTO when there were errors.
BOOL mes_muestra_errores_calculo(uint16_t nGrupos, BOOL lote, const char *copia);
