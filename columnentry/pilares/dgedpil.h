// dgedpil.h - the column edit of the column-entry mode and the floor
// program: the group range of a column changed in place.
//
// Built: dgedpil_cambia_grupos_pilar.  Not built yet: the column edit
// dialog and its entries dgedpil_edita_pilar, dgedpil_edita_pilar_planta
// and dgedpil_edita_conducto.
#pragma once

#include <cstdint>

#include "obra.h"

// Sets the group range of column pilar of the job to gpi..gpf (gpi < gpf,
// the end groups of one floor, or gpi the foundation 0): its point follows
// the new range and its per-floor data are reshaped, new floors copying
// the nearest old one.  The job is changed in place.
void dgedpil_cambia_grupos_pilar(obra_t *obra, pilar_t *pilar, uint16_t gpi, uint16_t gpf);
