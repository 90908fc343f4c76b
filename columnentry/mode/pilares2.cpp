// pilares2.cpp - the columns of the job in the column-entry mode (pilares2.h).
#include "pilares2.h"

// The fallback of the job's free-reference search in a job with no column
// or shear wall yet.
const char *pilar_ref_defecto(void) { return "P1"; }
