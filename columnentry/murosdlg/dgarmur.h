// dgarmur.h - the wall reinforcement dialog of a basement wall, floor by
// floor: for now its box for the fraction of a piece's area that must
// comply, which the job's design options also open.
//
// Rules: the fraction is kept as a ratio 0..1 and shown as a percentage
// 0..100 with 2 decimals; a typed number below 0 reads 0, above 100 reads
// 100.  A text that is no number reads as the box's last accepted value
// (the value box gives that back before the field's own check sees it),
// not as 0.
//
// Not built yet: the dialog itself (its pieces, plan view, tooltips, modes
// and listings) and the floor program's entry that opens it.
#pragma once

#include <cstdint>

#include "plat_base.h"

// The fraction box: 1 accepted (the value stored, *cambiado set when it
// differs), 0 cancelled (nothing changed).
int16_t dgarmur_edita_fraccion_area(double *fraccion_area_debe_cumplir_armado2d, BOOL *cambiado);
