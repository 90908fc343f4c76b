// losarect.h - the rectangular-slab mark of a slab in the mesh list
// ARMMALL.TMP: whether a solid slab is a rectangular one and its smaller
// span (m).
//
// For a solid slab ('L') of the mesh the list holds one character line,
// 'R' (rectangular) or 'G' (general), and after 'R' a line with the smaller
// span, 0 < luz_menor < 25.  Other slabs hold no line.  Under the design
// codes 1, 2 and 4 of the international settings the mark read is dropped
// (the slab comes back not rectangular, the file still in step); under 3,
// 5, 6 and 7 it stands.
// Departure: a mark other than 'R' or 'G', a span outside (0, 25) and a code
// outside 1..7 were internal errors after which the read went on; here each
// is a refusal (FALSO, the mark 0, a reason naming the slab and what was
// read), and the caller ends its read of the list, which is out of step.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

// Reads the mark of slab numLosa (named in the reason only) of kind tipo.
BOOL lc_lee_losa_rectangular(FILE *fichero, char tipo, BOOL es_de_la_malla, uint16_t numLosa,
                             uint16_t *losa_rectangular, double *luz_menor);
// Why the last read answered FALSO.
const char *lc_motivo_losa_rectangular(void);
