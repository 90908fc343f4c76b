// csmmov.h - the move of annotations: grab an annotation of the current
// kind by one of its zones (csmdet.h) and drag it.
//
// A move receiver of the environment on the record ("struct cosmetica_t *").
// While the user drags, the grabbed annotation is hidden and a working copy
// follows the cursor; a drop whose placement passes the kind's checks puts
// the moved fields back into the grabbed annotation and discards the copy.
// The copy has the grabbed annotation's kind and estado and a copy of its
// record: a dimension gets a fixed value of its own (the grabbed one's, or
// the length when it has none); a text shares the grabbed texto, a detail
// its nombre and limites; discarding the copy never frees what it shares.
//
//   idle --click on an annotation--> grabbed --accepted drop / cancel--> idle
//   idle --cancel--> the operation ends
//
// Faults mended: on a detail drop the copy shared the grabbed detail's
// extents record while new extents were made for the copy, so the old
// record was freed through one and used through the other; the grabbed
// detail's record is freed exactly once, and the grabbed detail takes the
// new one, made for its new placement.  The shared text and name are never freed by the copy.
#pragma once

#include <cstdint>

#include "cosmetic.h"
#include "rcpopc.h"

rcpOpc *csm_opcion_mover(int16_t id, double tam);

// Apply the current zone to the working copy; CIERTO when the placement
// is accepted (final 1: the drop, with its checks).
BOOL csm_mueve_linea(csm_punto_t cursor, int16_t final);
BOOL csm_mueve_cota(csm_punto_t cursor, int16_t final);
BOOL csm_mueve_texto(const cosmetica_t *cosmetica, csm_punto_t cursor, int16_t final);
BOOL csm_mueve_detalle(csm_punto_t cursor, int16_t final);
BOOL csm_mueve_arco(csm_punto_t cursor, int16_t final);
