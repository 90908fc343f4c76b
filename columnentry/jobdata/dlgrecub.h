// dlgrecub.h - slab covers and minimum reinforcement ratios of the slab options.
//
// Dialogs of the floor resources (UNIDIR, made current by the caller), on
// working values written back only on acceptance; a refused entry shows
// the last value again:
//   603, 604, 605  top and bottom covers (cm, one decimal, items 8 and 9) of
//                  normal slabs, waffle slabs (1 to 6) and foundation slabs
//                  (1 to 15);
//   3001           the eleven minimum ratios of items 11 to 21: geometric
//                  ratios of normal and foundation slabs (0 to 0.005, six
//                  decimals), the mechanical ratio of the tensioned face (0
//                  to 0.1, three) and the two percentages of one direction
//                  against the other, shown ×100 (0 to 25, whole).
#pragma once

#include <cstdint>
#include "tabarmlo.h"

#define DLGRECUB_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DLGRECUB_LOSAS 603
#define DLGRECUB_CUANTIAS 3001
#define DLGRECUB_NORMALES 0
#define DLGRECUB_RETICULARES 1
#define DLGRECUB_CIMENTACION 2

int16_t dlgrecub_recubrimientos_losa(int16_t tipo, double *superior, double *inferior);
int16_t dlgrecub_cuantias_minimas(tablaArm_t *tablaArm);
