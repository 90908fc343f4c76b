// cgrmetal.h - the steel frame plan of the sibling program PLORIX: the
// frame "PORTIC<nn>" drawn by the application and, with con_placas_anclaje,
// each base plate it details into "ANC<nn><iii>" under a progress window,
// as one family of one drawing entry each (the frame first), each followed
// by the plan's details.
//
// A frame the application reports in error ("#1055#") or leaves empty
// ("#441#") is left out, and its plates are not fetched.  Closing the
// progress window stops the plates: those drawn are listed.
//
// Departures on purpose:
// - A missing sub-table or frame slot gives an empty family, said; without
//   the plate slots no plate is drawn.
// - The plates' titles "%s %d" (text 2212) take the plate's number from 1,
//   so that each entry is told apart.
// - A plan number past two digits, or a plate past 999, is refused (said)
//   rather than named into the next field.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct cajetin_plano_t;
struct det_detalles_t;
struct pl_porticos_3d_t;

// The number of entries written (0 for an empty family); -1 when the list
// could not be written.
int32_t cgrmetal_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                       struct pl_porticos_3d_t *datosPlano, int16_t con_cosmetica,
                       const struct cajetin_plano_t *cajetin, const struct det_detalles_t *detalles,
                       const fncPLORIX_t *fncPLORIX);
