// dgcarpsl.h - the member editor's panel of the longitudinal weld of a
// welded pair: continuous or not.
//
// Items from id0: 0 the radio button of the continuous weld, 1 that of the
// discontinuous one (one group; the engine marks them, nothing to handle).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "soldlong.h"

enum { DGCARPSL_CONTINUA = 0, DGCARPSL_DISCONTINUA = 1, DGCARPSL_NUM_ITEMS = 2 };

void dgcarpsl_muestra(qdlog dlg, int16_t id0, const soldadura_t *soldadura);
void dgcarpsl_items(qdlog dlg, int16_t id0);
BOOL dgcarpsl_continua(qdlog dlg, int16_t id0);   // the first button chosen
soldadura_t *dgcarpsl_crea(uint16_t tipo_pieza, uint16_t tipo_perfil, BOOL continua);
