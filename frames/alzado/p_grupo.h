// p_grupo.h - the grouped frames of a floor group: which frames a group
// drawing draws, and which later equal frames lend their names to each.
//
// ind_porticos_agrupados holds one unsigned 16-bit value a frame of the
// group, in frame order: element p - 1 is the frame that stands for frame p
// in the drawings (p itself for a frame that is drawn, an earlier frame for
// one equal to it).
//
// Departures:
//   - the array was trusted: an element pointing at a frame that is itself
//     drawn with another one dropped a frame's names, and an element 0
//     dropped the frame silently; here every element must lie in 1 .. p and
//     point at a frame that stands for itself, and a broken array (or one of
//     the wrong length) is refused with a message, each frame drawn alone.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

// Fills representante[0 .. n-1] with the frame that stands for each frame
// (from 1).  CIERTO when the array was sound; otherwise, after the message
// naming the group, every frame stands for itself and the answer is FALSO.
BOOL port_porticos_agrupados(const array_t *ind_porticos_agrupados, uint16_t grupo, uint16_t n,
                             uint16_t *representante);
