// desexces.h - the question a slab results run asks once when a bar's
// ends are displaced more than its length: go on or stop.
//
// The text is the slab catalog's 85, a line end, the caller's text (the
// bar and its mesh), a line end and 87 with the hypothesis (from 1), asked
// yes or no; after a yes 88 is shown.  In a test run (VELKTEST set,
// PARARTEST not) 85, a blank and the caller's text end the program with
// exit code 4, as no one can answer.
//
// Departure: that ending is the run's refusal (lcrechazo.h), not a bare
// exit, which said nothing on the run's output and left no reason in the
// step's record, so the driver reported a stop without its cause.
#pragma once

#include <cstdint>

#include "plat_base.h"

// *despl_excesivos must be clear and is set: the question is asked once a
// run.  *seguir gets the answer.
void desexc_avisa(const char *texto, uint16_t hipotesis, BOOL *despl_excesivos, BOOL *seguir);
