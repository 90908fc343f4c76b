// dgcarpsv.h - the member editor's panel of the separation of a separated
// pair of profiles: a start and an end value (the end follows the start
// with a constant section, and is not edited without a member length).
//
// Items from id0: those of a start and end pair (dgcarpcm.h).  For a box
// of two rolled channels closed by flange plates the separation may not
// fall below 0.01 m.
#pragma once

#include <cstdint>

#include "dgcarpcm.h"
#include "dialogos.h"
#include "separvar.h"

void dgcarpsv_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const separacion_t *separacion, dgcarp_par_t *v);
void dgcarpsv_items(qdlog dlg, int16_t id0, int tipo_seccion);
BOOL dgcarpsv_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, uint16_t tipo_perfil,
                     uint16_t tipo_pieza, dgcarp_par_t *v);
separacion_t *dgcarpsv_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const dgcarp_par_t *v);
