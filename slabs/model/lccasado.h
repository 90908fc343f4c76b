// lccasado.h - a slab's nodes matched with the building model's: TAKRA
// lists, for every calculated slab with contours, one building node for
// each edge ('E') and column ('P') node the slab gets (PRULOS.TMP's node
// block, read into lc_losa_prulos_t.nudos):
//   x, y        plan point where the building node meets the slab
//   nudo        the building node (renumbered by the group's CAMBNUD.TMP
//               block: the first entry whose old number it is gives its
//               new one, provisional when negative)
//   xNudo, yNudo  plan point of the building node itself
//   c1 c2       'N' free / other fixed: c1 the deflection, c2 the rotations
//               ('N' 'N' -> 'N', 'N' x -> 'G', x 'N' -> 'Z', x x -> 'A')
// Every 'E' and 'P' node of the slab takes the record nearest to it in grid
// units (|dx| + |dy|, the earlier record on a tie), which must lie closer
// than 0.0001 and be taken once; every record must be taken.  A matched
// node gets the building node's number, its restraint, numeroGrado 0 and
// the offset (its plan point minus the building node's), and its bit in the
// loose-node set; a provisional one is added to its change entry's
// arriving nodes with the patch they lie in (conectar once two patches, or
// a border, meet).  'H' and ' ' nodes are never matched.
//
// Departures:
// - The nearest record is found through a grid index of the records (the
//   block around the node's cell, the whole list only when nothing lies
//   within a grid unit), not by a scan of every record for every node; the
//   answer is the same.
// - The failures (no record within 0.0001, one taken twice, one left
//   untaken, a provisional number without a change entry) are refusals
//   (exit 4) naming the slab, the DORVALE node with its grid and plan
//   points and the record with its number, line of the block and distance,
//   not assertions whose details went only to the debug file.
// - The patch of a change entry is 32-bit with LC_SIN_RETAL for none.
// - The debug text (output level from 1) is CASADO.<absolute mesh, 3
//   digits> in the job's debug folder, one for the mesh's slabs together.
#pragma once

#include <cstdint>

#include "losacont.h"

#define LC_EPSILON_CASADO 0.0001

// Matches slab s_numLosa (from 1) of the current mesh of set 0, its nodes
// still in grid coordinates, with TAKRA's records of that slab; ruta names
// the job for the debug file, written from nivelSalida 1 up.
void lc_casa_nudos_edificio(const char *ruta, const lc_losa_prulos_t *losa, uint32_t *numNudosSueltos,
                            uint8_t **nudosSueltos, int32_t nivelSalida);
