// cambdiam.h - the point commands of the joist-floor reinforcement mode that
// give bars the current reinforcement (armactun.h): one bar (menu row 6),
// or the whole stack of bars at a point (menu row 7), whose layers are
// rewritten, removed or added to match the current layers.
//
// A copy added for a missing layer takes the last kept bar's span, its
// drawing row, the layer number above it, and goes right after it in the
// alignment.  The bars belong to their alignments throughout.
#pragma once

#include "array.h"
#include "plat_base.h"
#include "punto.h"

/* ---------------------------------------------------------------- the changes at a point */

// The bar nearest to the point gets layer 0's diameter and number; FALSO
// when there is none.
BOOL cambdiam_asigna_en_punto(const punto_t *p, array_t *alivtas);
// The stack of bars at the point's abscissa on the nearest alignment takes
// the current layers; FALSO when there is no bar there.
BOOL cambdiam_cambia_en_punto(const punto_t *p, array_t *alivtas);

/* ---------------------------------------------------------------- commands (menu rows 6, 7) */

int cambdiam_asignar_armado(char tecla, int opcion, void *planta);
int cambdiam_cambiar_armado(char tecla, int opcion, void *planta);
