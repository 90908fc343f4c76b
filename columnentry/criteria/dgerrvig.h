// dgerrvig.h - the severity of each kind of beam error of a job.
//
// Dialog 4196 of the column-entry resources lists the job's error kinds, 9
// rows at a time (item 2 scrolls them), each row a name (items 3 + 4r, cut
// at 45 characters; the whole name is the help of its boxes) and three
// boxes (4 + 4r no error, 5 + 4r light, 6 + 4r serious) of which the one of
// the kind's severity is filled (colours 2, 14, 4).  The widest name sets
// the names' column, the boxes two cells right of it.  With fewer than 9
// kinds the rows beyond them are hidden and the buttons come up under the
// last one; the dialog is sized to what it shows and centred.  Item 39, on
// the first row above the first boxes, explains the dialog ("#1622#").  The severities are a working copy:
// acceptance asks "#1589#" for every kind 3, 32 or 33 that is not serious
// (no: back to the dialog), then assigns them to the job by error kind.
//
// Working record m_errvigas_dlg (module state, one dialog at a time): the
// count and one entry a position of the job's list (name, severity, kind);
// built on entry, freed before the call returns.
#pragma once

#include <cstdint>
#include "errvig.h"

#define DGERRVIG_DIALOGO 4196
#define DGERRVIG_NUM_FILAS 9
#define DGERRVIG_NUM_ELEM_FILA 4
#define DGERRVIG_PRIMER_ITEM 3
#define DGERRVIG_ULTIMO_ITEM 38
#define DGERRVIG_AYUDA 39
#define DGERRVIG_ANCHO_NOMBRE 45

// 1 when accepted (the job's severities written), 0 when cancelled.
int16_t dgerrvig_errores_vigas(errvigas_t *errvigas);
