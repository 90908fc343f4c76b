// dgedest.h - the stirrup set edit dialog of the frame editor (edest_),
// dialog 3334 of the frame editor's resource file.
//
// Edits one stirrup set of a span: its spacing (metres), its closed hoops
// and its legs (each a pair of counts: number and quantity), and its bar
// diameter.  The values and limits are the caller's; they are written back
// only when the dialog is accepted.  Stirrups are never spaced closer than
// their own diameter: the least spacing is the greater of sep_min and the
// diameter.  The two counts of a pair are both zero or both non-zero.
//
// Departures, each for a fault:
// - the counts were read in 0..65535, but the frame's stirrup record is
//   read back only below CHAR_MAX and the span record of the listings keeps
//   them in a byte: 200 hoops printed as -56.  They are read in
//   0..EDEST_MAX_CUENTA.
// - a diameter larger than the greatest spacing left the spacing out of its
//   range (only asserted): it is refused with text EDEST_TXT_DIAMETRO and
//   the popup shows the old diameter again.
// - a least spacing that reaches the greatest left the spacing item an
//   empty range: the item is disabled and keeps its value.
#pragma once

#include <climits>
#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define EDEST_RECURSOS "/USR/VELK/BRALDEN/PORTICO"
#define EDEST_DIALOGO 3334
#define EDEST_MAX_CUENTA (CHAR_MAX - 1)   // the most a count of a stirrup set holds
#define EDEST_TXT_SEPARACION 27           // label of the spacing
#define EDEST_TXT_SIN_CERCOS 33           // neither hoops nor legs
#define EDEST_TXT_DIAMETRO 230            // the diameter exceeds the greatest spacing

// CIERTO when accepted: then the seven values are written back.  On entry
// the spacing lies within [least spacing, sep_max].
BOOL edest_dialogo(double *sep, double sep_min, double sep_max, uint16_t *num_cercos, uint16_t *cant_cercos,
                   uint16_t *num_ramas, uint16_t *cant_ramas, uint16_t *ind_diametro, uint16_t indSerieViga,
                   uint16_t indAcero, BOOL cimentacion, struct obra_t *obra);
