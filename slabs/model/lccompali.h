// lccompali.h - the checks of a mesh's alignments before the mesh is
// written: every alignment of set 0 opens and closes on limit nodes, each
// slab stretch lies inside a limit stretch between an INI and a FIN of its
// slab, and consecutive slab nodes belong to one slab.
//
// Departures:
// - A violation (two slabs overlapping, a slab crossing its mesh's limits)
//   was the point warning and an internal error; it is slab geometry the
//   user can correct and is refused (exit code 1) naming the alignment (H
//   or V and its index from 0) and the plan point, the group and mesh being
//   named by the driver's place.  The progress-window line goes with it:
//   the check takes no window.
// - The two end-of-walk checks stopped without naming the alignment; they
//   name it (exit code 4).
#pragma once

#include <cstdint>

#include "losals.h"

// Checks the horizontal alignments of set 0, then the vertical ones.
void lc_comprueba_alineaciones(int16_t grupo);
// Checks one alignment, numero being its index (from 0) in its direction.
void lc_comprueba_alineacion(const lc_alineacion_t *alineacion, char letra, uint16_t numero, int16_t grupo);
// Refuses the mesh at element elemento of alignment numero of direction
// letra, with the failed rule.
[[noreturn]] void lc_error_alineacion(char letra, uint16_t numero, uint16_t elemento, int16_t grupo,
                                      const char *regla);
