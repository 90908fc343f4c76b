// uneenc.h - joining the neighbouring beam ends of an encounter, with the
// rules for wall beams, zero-width beams, overlaps at columns and shear-wall
// edges.  The operations are declared with the encounter in encuentr.h.
#pragma once

#include "encuentr.h"
