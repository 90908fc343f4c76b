// avibord.h - the continuous edges of the beams of a floor: each alignment
// cut into runs of collinear beams of equal width, each run giving its two
// side edges, for the floor's plan drawings (and drawn on the screen for
// checking while DEBUG_FILOS is set).
//
// Result: a new list of points (punto_t, the caller frees them with the
// list, l_liberar), four a run: side 1 at the run start, side 1 at its end,
// side 2 at its start, side 2 at its end.  A beam entered backwards in its
// alignment gives the same edges (its outline pairs are taken swapped).
// Two beams continue one another when their widths differ by less than
// 0.0001 m and both support points of one lie on the line of the other's.
// The beams outside the alignments (not reinforceable, with a width, not
// shear-wall column beams) are chained into alignments of their own for the
// time of the walk, which the floor never sees, and cut into runs alike.
#pragma once

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct viga_t;

lista_t *avi_bordes_vigas(struct planta_uni_t *planta);
void avi_dibuja_bordes_vigas(struct planta_uni_t *planta);
BOOL avi_vigas_continuas(const struct viga_t *a, const struct viga_t *b);
