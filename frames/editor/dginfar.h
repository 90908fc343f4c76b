// dginfar.h - the reinforcement information dialog of the frame editor
// (infar_), dialog 290 of the floor program's resource file (UNIDIR).
//
// Shows, for one span, the needed and real longitudinal areas of three
// zones of each face with their abscissas, and the list of the span's
// transverse reinforcement intervals (struct area, tramo.h: dl_org,
// dl_ext, val_nec, val_real); nothing in it can be edited.  The interval
// list is the caller's, held as the dialog's extra data while it runs.
#pragma once

#include <cstdint>

#include "array.h"

#define INFAR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define INFAR_DIALOGO 290
#define ET_ESTCAL_ARARM 31   // the interval list

// Each array holds the three zones (origin, centre, end) of its face; a
// zone whose needed area is 0 is not shown.
void infar_dialogo(const double *areaNecS, const double *areaRealS, const double *xS, const double *areaNecI,
                   const double *areaRealI, const double *xI, const array_t *intervalos);
// Text of one cell of the interval list (column 0 the interval, 1 needed,
// 2 real); one static buffer, overwritten by the next call.
const char *infar_dato_linea(int16_t id, int16_t linea, int16_t columna);
