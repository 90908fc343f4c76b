// mv2muro.h - a wall support followed into the groups of another wall.
//
// A job wall stands on the floor of every group of its range as a row of
// wall beams.  When the end support of a wall beam moves and another job
// wall ends or passes there, that other wall's beams take the support too;
// where the other wall spans groups outside the moved wall's range, its
// end must move in those groups as well, or the two walls no longer meet
// in every group.  Each such group is checked before anything changes
// there:
//   - an end at a column must stay inside the column's outline ("#1384#");
//   - a growing wall must not run into another beam ("#1385#");
//   - a shrinking wall must stay on its end beam, short of the next support
//     inward, and out of a crossing of beams there ("#1386#");
//   - a beam support must not land in a crossing of beams ("#1386#") nor
//     carry a third wall ("#1387#").
// The other beams resting on a followed beam support keep their ends:
// they become displaced supports of it (or, when their displaced end was
// already at the new point, go back onto it).  Each refusal is a one-button
// message box with the support's point and the group; the group refusing is
// left as it was, and the running group edit (procgr.h), widened here to
// the other wall's range, puts every group back.
//
// Departure: the support to follow in a group is the end of the wall's
// chain lying on the stretch from the old point to the new one (within the
// point tolerance), else one within 0.01 of the old point; a mere
// projection onto that stretch could pick the far end of a wall standing
// across the move.  With no group edit running (a floor opened on its own)
// nothing is followed.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct planta_uni_t;
struct viga_t;

// Follows job wall idMuro from pAnt to pNuevo in each group of its range
// outside gpi..gpf, in increasing order, stopping at the first refusal;
// the group current before is current again.  CIERTO when every group
// followed.
BOOL mv2_mueve_apoyo_muro_en_grupos(uint16_t idMuro, const punto_t *pAnt, const punto_t *pNuevo,
                                    struct planta_uni_t *planta, uint16_t gpi, uint16_t gpf);

// The ends of a wall beam as they were before it moved.
typedef struct mv2_extremos_muro_t {
    struct apoyo_t *ap[2];   // origin, end support (NULL: not a wall beam)
    punto_t punto[2];
} mv2_extremos_muro_t;

void mv2_anota_extremos_muro(struct viga_t *vi, mv2_extremos_muro_t *antes);
// After wall beam vi moved on planta: each end that kept its beam support
// and moved takes along, in their groups outside vi's wall's range, the
// other job walls with a wall beam at it.  FALSO at the first refusal.
BOOL mv2_sigue_muros_en_extremos(struct viga_t *vi, const mv2_extremos_muro_t *antes, struct planta_uni_t *planta);
