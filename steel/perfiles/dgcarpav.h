// dgcarpav.h - the member editor's panel of the variable web depth of a
// built-up section: a start and an end value (the end follows the start
// with a constant section, and is not edited without a member length).
//
// Items from id0: those of a start and end pair (dgcarpcm.h).
#pragma once

#include <cstdint>

#include "cantovar.h"
#include "dgcarpcm.h"
#include "dialogos.h"

void dgcarpav_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const alma_variable_t *canto, dgcarp_par_t *v);
void dgcarpav_items(qdlog dlg, int16_t id0, int tipo_seccion);
BOOL dgcarpav_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, dgcarp_par_t *v);
alma_variable_t *dgcarpav_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const dgcarp_par_t *v);
