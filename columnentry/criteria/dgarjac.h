// dgarjac.h - the two reference lengths of the stirrup reinforcement of beams.
//
// Dialog 4167 of the column-entry resources edits, in centimetres with two
// decimals, the length below which a stirrup reinforcement is ignored
// (item 6, 0 to 25) and its minimum length (item 7, 0 to 150); both are
// stored in metres.  The ignored length must stay below the minimum: an
// entry that breaks it is refused with "#711#" (item 6) or "#712#" (item 7)
// and the item shows its last value again; a number out of range is
// refused without a message.  Working values are the module's and go back
// only on acceptance.
//
// Mended: the order was asserted on entry; a job whose stored lengths break
// it opens the dialog with its own values, and acceptance is refused with
// "#711#" (the dialog stays open) until the order holds.
#pragma once

#include <cstdint>

#define DGARJAC_DIALOGO 4167
#define DGARJAC_DESPRECIAR_MAX_CM 25.0
#define DGARJAC_MINIMA_MAX_CM 150.0

// 1 when accepted (both lengths written back, metres), 0 leaves them.
int16_t dgarjac_longitudes_refuerzo(double *long_ref_des, double *long_ref_min);
