// porigual.h - the equal frames of a beam plan's groups: which frames of a
// group have the same reinforcement as an earlier one, so that a beam sheet
// draws each distinct frame once with its count.
//
// Frames of a group are numbered from 1.  Entry i (frame i + 1) is the
// number of the first frame equal to it; a frame is distinct when its entry
// is its own number, and a frame that is not distinct points at an earlier
// distinct frame.  The count of a distinct frame p is 1 plus the later
// frames pointing at p.
//
// The equal-frame file "TPL<nn>" of a plan is written by the outside
// beam-drawing program: for each group of the plan's range that has frames,
// in group order, one byte per frame, its entry, with nothing between the
// groups.
//
// Departures on purpose (the file is another program's output):
// - An entry of 0, an entry pointing forward or at a frame that is not
//   distinct, and a group whose frames are all not distinct were
//   assertions; and since the groups follow one another without a header, a
//   file of an older run or of a job whose frame counts changed shifted
//   every later group, giving frames another frame's count.  The file's
//   length must equal the sum of the groups' frames and every entry must
//   keep the rules: otherwise the file is refused with one message naming
//   it and every frame of every group is distinct (count 1), so nothing is
//   counted twice or lost.
// - One byte cannot name a frame past 255: frames past 255 of a group are
//   distinct (their bytes are read and not used).
#pragma once

#include <cstdint>
#include <vector>

#include "plat_base.h"

#define PORIGUAL_MAX_NOMBRABLE 255

// The entries of the groups whose frame counts are numPorticos[0 ..
// numGrupos - 1] (groups of 0 frames take no bytes), read from the file at
// ruta into (*iguales)[g].  FALSO when the file was missing or refused (said,
// naming it): every frame distinct then.
BOOL porigual_lee(const char *ruta, int32_t numGrupos, const int32_t *numPorticos,
                  std::vector<std::vector<int32_t>> *iguales);
// Whether the entries keep the rules above (n frames).
BOOL porigual_validos(const int32_t *iguales, int32_t n);
// The count of frame p (1-based) of the entries: 0 when p is not distinct.
int32_t porigual_cuenta(const int32_t *iguales, int32_t n, int32_t p);
