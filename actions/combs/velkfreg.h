// velkfreg.h - the ductility of a job's seismic participation: the largest
// reduction coefficient R (redDuct) over its dynamic hypotheses and modes,
// by which the column step multiplies the dynamic displacements to turn the
// reduced spectral ones into the expected ones.
//
// A ductility is at least 1 and below 1000.  A table that is missing, or an
// entry outside that range or not finite, is refused naming the hypothesis
// and mode (1-based), where the suite asserted and read on: a missing table
// was dereferenced, and a ductility below 1 would shrink the displacements
// the columns are checked against.
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "plat_base.h"

// The largest R of the first numHipRealDinam hypotheses and num_modos modes
// into *ductilidad; FALSO, *ductilidad 1, after a warning, on a refusal.
BOOL freg_ductilidad(const coefParticipacion_t *coefParticipacion, uint16_t num_modos, uint16_t numHipRealDinam,
                     double *ductilidad);
