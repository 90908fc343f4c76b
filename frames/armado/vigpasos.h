// vigpasos.h - the services of the second share of the frame detailing
// that the first share calls: the distribution of objects over places.
//
// They come with the second share, not built yet.  Until then the suite's
// programs answer each one "not available" (programs/comun/
// ausentes_portico.cpp) and the caller goes on with what it has.
#pragma once

#include <cstdint>

// Distributes num_objs objects over num_posiciones places, adding the
// counts into posiciones (all 0 on entry), at most limite per place, by
// strategy 0 (from the first place, integer step), 1 (from the last,
// integer step) or 2 (from the last, real step).  The objects left
// unplaced.
uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia);
