// dgcarpug.h - the member editor's panel of the generic link of a
// separated pair: links at the ends only, at the greatest distance the
// profile allows, or at a given distance.
//
// Items from id0 (events first): 0, 1 and 2 the radio buttons of the
// three kinds, 3 the distance, 4 its unit.
#pragma once

#include <cstdint>

#include "array.h"
#include "descperf.h"
#include "dialogos.h"
#include "uniongen.h"

enum {
    DGCARPUG_SOLO_EXTREMOS = 0, DGCARPUG_AUTOMATICA = 1, DGCARPUG_DADA = 2, DGCARPUG_DISTANCIA = 3,
    DGCARPUG_UD_DISTANCIA = 4, DGCARPUG_NUM_ITEMS = 5
};

typedef struct {
    uint16_t tipo;         // UNIONGEN_*
    double distancia;      // kind 2 only, else 0
} dgcarpug_valores_t;

void dgcarpug_muestra(qdlog dlg, int16_t id0, const uniongen_t *union_generica, const descr_perfil_t *perfil,
                      const array_t *series_perfiles, dgcarpug_valores_t *v);
void dgcarpug_items(qdlog dlg, int16_t id0);
BOOL dgcarpug_evento(qdlog dlg, int16_t id0, int evento, dgcarpug_valores_t *v);
uniongen_t *dgcarpug_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpug_valores_t *v);
