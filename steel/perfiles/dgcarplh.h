// dgcarplh.h - the member editor's panel of the concrete slab on a profile:
// width, effective width, thickness, distance to the profile and the
// fraction of composite action (partial interaction when not 1).
//
// Items from id0 (events first): 0 width, 1 effective width, 2 an
// information button, 3 thickness, 4 distance to the profile, 5 the
// partial-interaction check box, 6 the fraction, 7 an information button;
// then the labels and unit texts: 8 and 9 of the width, 10 and 11 of the
// effective width and 12 its group, 13 and 14 of the thickness, 15 and 16
// of the distance, 17 the fraction's label.  The effective width is not
// edited without a member length (mode 2).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "losahorm.h"

enum {
    DGCARPLH_ANCHO = 0, DGCARPLH_ANCHO_EFECTIVO = 1, DGCARPLH_INFO_ANCHOS = 2, DGCARPLH_ESPESOR = 3,
    DGCARPLH_DISTANCIA = 4, DGCARPLH_PARCIAL = 5, DGCARPLH_FRACCION = 6, DGCARPLH_INFO_FRACCION = 7,
    DGCARPLH_ETQ_ANCHO = 8, DGCARPLH_UD_ANCHO = 9, DGCARPLH_ETQ_EFECTIVO = 10, DGCARPLH_UD_EFECTIVO = 11,
    DGCARPLH_GRUPO_EFECTIVO = 12, DGCARPLH_ETQ_ESPESOR = 13, DGCARPLH_UD_ESPESOR = 14,
    DGCARPLH_ETQ_DISTANCIA = 15, DGCARPLH_UD_DISTANCIA = 16, DGCARPLH_ETQ_FRACCION = 17, DGCARPLH_NUM_ITEMS = 18
};

typedef struct {
    double ancho, ancho_efectivo, espesor, distancia_al_perfil, fraccion_accion_compuesta;
} dgcarplh_valores_t;

void dgcarplh_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const losahorm_t *losa, dgcarplh_valores_t *v);
void dgcarplh_items(qdlog dlg, int16_t id0, int tipo_seccion);
BOOL dgcarplh_evento(qdlog dlg, int16_t id0, int evento, dgcarplh_valores_t *v);
losahorm_t *dgcarplh_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarplh_valores_t *v);
