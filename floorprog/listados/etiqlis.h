// etiqlis.h - the beam label record of the beam-label sheets (dibetivi.h)
// filled from the span record: from the job's frame file, or, with
// SI_BASIC set, from the older reinforcement file (favl.h).  The sheet
// opens and closes that source around its labels.
//
// The record's top bars along the span and the lattice widths below the
// section have no field in the span record: they stay empty.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct etv_t;
struct etv_tramo_t;

// Beam indiceViga (from 1) of frame `alineacion` of group `grupo`; FALSO,
// the record as it was, when the frame or the beam is not there.
BOOL ilj_rellena_etiqueta(struct etv_t *etv, int16_t alineacion, int16_t grupo, int16_t indiceViga);
// The label record from a span record (names, section, bars, stirrups,
// supports, hooks); the floor name and the title stay.
void ilj_etiqueta_de_tramo(const struct etv_tramo_t *t, struct etv_t *e);
// Fills the sheets' slot with ilj_rellena_etiqueta.
void ilj_registra_etiquetas(void);
