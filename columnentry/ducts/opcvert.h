// opcvert.h - the vertical ducts of the job: what the duct commands share
// about the horizontal ducts that meet a duct's point.
//
// Not built: the vertical-duct command itself (new, edit, move, delete and
// fixing in the plan view).
#pragma once

#include <cstdint>

struct obra_t;

// For every horizontal duct of the group's set starting at the point, its
// origin element is cleared; otherwise, for one ending there, its end
// element.
void opcvert_quita_elementos_en_punto(uint32_t punto, uint16_t grupo, struct obra_t *obra);
