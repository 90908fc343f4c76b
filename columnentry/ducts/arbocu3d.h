// arbocu3d.h - the duct trees' hidden-surface removal: the 3D viewer's
// removal of polygon groups, in the oblique view, over the surface sets of
// the duct network.
//
// Each surface of the input is one group (its first ring the contour, the
// others holes); each visible piece comes back as one surface whose rings
// lie on the plane of the surface it came from, the contour first.  The
// program registers it as the network's removal at its start
// (arbsup3d_registra_ocultacion).
#pragma once

#include "condarb.h"

// FALSO when the removal failed or a visible piece does not fit the set's
// 16-bit counts (resultado then empty); an empty input gives an empty set.
BOOL arbocu3d_oculta(const cond_superficies_t *entrada, cond_superficies_t *resultado);
