// dimpanta.h - the thickness dialog of one segment of a shear-wall type
// (dialog 304 of ENTPIL2): floor by floor, the thickness on either side of
// the segment, neither growing from a floor to the one above, every
// floor's total between 0.1 and 0.5 m.
//
// The caller's arrays hold numPlantas thicknesses in millimetres, index 0
// the lowest floor.  While the dialog runs it works on two columns of
// floats in metres in display order (row 0 the top floor), each value a
// multiple of 0.005; on OK each is written back rounded to the nearest
// millimetre, on cancel nothing is written.  Module state: the columns,
// their back-up and the dialog of the one dialog open.
//
// A value edited into a row is rounded to 0.005; below 0 or above 0.5 it
// is dropped; otherwise the rows above it that are thicker take it, the
// rows below it that are thinner take it, and when any floor's total then
// leaves [0.1, 0.5] the column is put back as it was.  Refusals say
// nothing.
//
// Item 3 shows the wall-axes symbol (utldgmur.h) of the segment's
// direction, whose face arrow names the left face (first column) and the
// right face (second column).
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DIMPANTA_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DIMPANTA_DIALOGO 304

// x >= 0, and x > 0 or y != 0 (the segment's direction).
void dimpanta_edita_anchos(uint16_t numPlantas, uint16_t primeraPlanta, uint16_t *anchos1, uint16_t *anchos2,
                           double x, double y);

// Tests: an event function given to the dialog as it opens.
void dimpanta_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
