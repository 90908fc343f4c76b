// cgtests.h - the test plans: existing plot files copied, at the plan's
// scale, into the job's plot files "TST<nn><fff>" and entered into the
// composition list as one family, one drawing entry "Test <n>" a file, each
// followed by the plan's details.
//
// The source (the job title the production hands over) is one plot file
// when it ends in ".fpl" (any case), else a folder whose plot files (only
// its own, never its sub-folders', in the listed order) are taken.
//
// Departures on purpose:
// - The source comes from the user: anything but an existing plot file or
//   an existing folder is refused with a message (an empty family), and so
//   is the job's own plot folder, which the copies are written to; a folder
//   without plot files was an assertion and is said the same way.  Nothing
//   is ever written beside the source.
// - A file that is not a readable plot file is left out (the copy says why,
//   naming it) and the rest are taken.
// - A plan number past two digits, or a file count past three, is refused
//   (said) rather than named into the next field.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct cajetin_plano_t;
struct det_detalles_t;
struct pl_tests_t;

// The number of drawing entries written (0 for an empty family); -1 when
// the list could not be written.
int32_t cgtests_plano(const char *origen, const char *dirBase, const char *nombreObra, int32_t numPlano,
                      FILE *fichero, const struct pl_tests_t *datosPlano, const struct cajetin_plano_t *cajetin,
                      const struct det_detalles_t *detalles);
