// envplano.h - the envelope sheet of one chosen beam line, the drawing slot
// the plans environment calls for every chosen beam line of every group on
// a freshly opened plot file: the envelope elements of the sheet (layers of
// plan kind 18), the job's beam envelope files opened on the first drawing
// and closed after the last, and the envelope of the alignment drawn by the
// beam results (an empty slot: "not available" once, nothing drawn).
//
// Departure, fault mended: an alignment number not in the group's list is
// reported and the beam line left out, instead of being read past the list.
#pragma once

#include <cstdint>
#include "selport.h"

void envplano_dibuja_envolventes_portico(pl_envol_vigas_t *plano, int16_t grupo, int16_t indPortico, BOOL primero,
                                         BOOL ultimo);
