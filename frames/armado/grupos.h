// grupos.h - distributing objects over a row of positions, and splitting a
// row of positions into groups that repeat at a constant step.
//
// A group (grupo) is one allocated record: first position, objects in each
// of its positions, step between its positions (0 for one position) and
// number of positions; freed with gr_libera_grupo.
//
// Departure from the written rules, for a fault: a sweep of the
// distribution required as many candidates as objects, which breaks once
// candidates leave at the limit and the objects left outnumber them; each
// sweep now gives min(objects left, candidates) objects.  After a failed
// check the services answer the objects unplaced, or an empty list.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct grupo {
    uint16_t pos, id, dist, num;
};

// Distributes num_objs objects over num_posiciones places, adding the
// counts into posiciones (all 0 on entry), at most limite per place, by
// order kind 0 (from the first place, integer step), 1 (from the last,
// integer step) or 2 (from the last, real step).  The objects left unplaced.
uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia);

struct grupo *gr_crea_grupo(uint16_t pos, uint16_t id, uint16_t dist, uint16_t num);
void gr_libera_grupo(void *grupo);
// The groups (pointer list) covering every position once, by first
// position; puntos (2D points, one per position) tell which positions look
// the same.
array_t *gr_agrupa_posiciones(uint16_t num_posiciones, const uint16_t *posiciones, const array_t *puntos);
