// dgcarpra.h - the member editor's panel of the transverse web stiffeners
// of a built-up section: whether there are any, and their spacing.
//
// Items from id0 (events first): 0 the check box, 1 the spacing, 2 its
// label, 3 its unit.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "rigalma.h"

enum { DGCARPRA_CON = 0, DGCARPRA_SEPARACION = 1, DGCARPRA_ETQ_SEPARACION = 2, DGCARPRA_UD_SEPARACION = 3,
       DGCARPRA_NUM_ITEMS = 4 };

typedef struct {
    BOOL con_rigidizadores;
    double separacion;   // ra_separac_rigid: 0 without stiffeners
} dgcarpra_valores_t;

void dgcarpra_muestra(qdlog dlg, int16_t id0, const rigidizadores_t *rigidizadores, dgcarpra_valores_t *v);
void dgcarpra_items(qdlog dlg, int16_t id0);
BOOL dgcarpra_evento(qdlog dlg, int16_t id0, int evento, dgcarpra_valores_t *v);
rigidizadores_t *dgcarpra_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpra_valores_t *v);
