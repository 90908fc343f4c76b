// cruces.h - where a closed contour crosses the grid lines x = integer and
// y = integer, as the hatching module finds them (mod_cruces_rejilla): the
// contour's vertices that lie on a grid line, then the crossings inside its
// sides, side by side.  Kept apart because the hatching's contour record
// and the job's share a name.
#pragma once

#include <vector>

#include "punto.h"

std::vector<punto_t> mod_cruces_rejilla(const std::vector<punto_t> &contorno);
