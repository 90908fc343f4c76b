// dlgpat.h - the hook criterion of the top or bottom bars of beams.
//
// Dialog 4194 of the column-entry resources edits a criterion and the
// longest hook (metres): radio 3 is criterion 1 (hooks not limited),
// radio 4 criterion 0 (hooks limited to the length of item 7, shown in
// whole centimetres, 10 to 200, with its label 5 and unit 6 only while
// radio 4 is marked).  The length is a working value of the module, kept
// through a refused entry (rewritten with the last accepted value, no
// message) and written back, with the criterion, only on acceptance; a
// hidden length is still written back.  A criterion other than 1 opens
// with radio 4 marked.
#pragma once

#include <cstdint>

#define DLGPAT_DIALOGO 4194
#define DLGPAT_LONGITUD_MIN_CM 10.0
#define DLGPAT_LONGITUD_MAX_CM 200.0

// CIERTO (1) when accepted; *crit_pata and *pata_maxima are left otherwise.
int16_t dlgpat_patillas(uint16_t *crit_pata, double *pata_maxima);
