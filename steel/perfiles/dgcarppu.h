// dgcarppu.h - the member editor's panel of the flange plates that close a
// box of two channels: their thickness.
//
// Items from id0: 0 the thickness (its event), 1 its unit, 2 its label.
#pragma once

#include <cstdint>

#include "array.h"
#include "descperf.h"
#include "dialogos.h"
#include "plataban.h"

enum { DGCARPPU_ESPESOR = 0, DGCARPPU_UD_ESPESOR = 1, DGCARPPU_ETQ_ESPESOR = 2, DGCARPPU_NUM_ITEMS = 3 };

typedef struct {
    double espesor;   // pu_espesor
    // what the thickness is checked against: the editor's offered member
    // types, the position chosen among them, its profile and the job's series
    const array_t *arrTipos;
    const uint16_t *tipologia_seleccionada;
    const descr_perfil_t *const *perfil;
    const array_t *const *series_perfiles;
} dgcarppu_valores_t;

void dgcarppu_muestra(qdlog dlg, int16_t id0, const platabanda_t *platabanda, dgcarppu_valores_t *v);
void dgcarppu_items(qdlog dlg, int16_t id0);
// CIERTO unless the chosen member type carries flange plates and the
// thickness is too thick for the profile (then text 50 has been shown).
BOOL dgcarppu_VerificaEspesorPlatabanda(const array_t *arrTipos, uint16_t tipologia_seleccionada,
                                        const descr_perfil_t *perfil, const array_t *series_perfiles,
                                        double pu_espesor);
BOOL dgcarppu_evento(qdlog dlg, int16_t id0, int evento, dgcarppu_valores_t *v);
platabanda_t *dgcarppu_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarppu_valores_t *v);
