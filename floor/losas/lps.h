// lps.h - the slab model's column records of a group: one new record for
// every column line of the job present in the group, built at a floor.  A
// line is present when its first group <= the group <= its last group,
// except a line that starts and ends in that one group.
#pragma once

#include <cstdint>

#include "listas.h"

// Appends to lista a new column record (bp_crea, floor nplanta) for each
// column line of the job present in group grupo.
void lps_pilares_de_grupo(uint16_t grupo, uint16_t nplanta, lista_t *lista);
