// posdibar.h - drawing rows of negative bars: bars that overlap along an
// alignment are stacked on parallel rows beside it.
//
// Seven row slots, each holding the bar that last took it, live from one
// group of bars to the next of the same alignment (pdb_vacia_niveles
// empties them for every alignment).  A group is given longest first:
//
//   slot  6 |                         <- rows 1..7 lie at (r - 1) step + base
//   ...     |                            from the alignment, on the side that
//   slot  1 |    =====  B (row 2, capa 2: inside A)   reads its texts
//   slot  0 | ============== A (row 1, capa 1)
//           +--------------------------- alignment
//
// A bar takes the first slot whose bar does not overlap it (or an empty
// one): posdib = slot + 1, capa = 1 + the bars met below it that contain it
// (within 0.00005 m at both ends); it then holds slots posdib - 1 ..
// posdib + n - 2 (n its rows: its number of bars, 1 for a hollow-core bar),
// capped at slot 6.  When all seven slots are taken the assignment stops:
// the bars left keep the rows they had.
#pragma once

#include <cstdint>

#include "array.h"
#include "bararmfo.h"
#include "plat_base.h"

#define PDB_NUM_NIVELES 7

// Rows for the bars of grupo (barra_arm_t *, longest first); the highest
// row used.
int pdb_asigna_niveles(const array_t *grupo, int tipo_elemento);
void pdb_vacia_niveles(void);
