// hseries.h - the reinforcing steels of a job's uses and of its beam series.
//
// A steel is written into a job's material record only here: the index,
// the catalogue's name and the bar series together (obra_cambia_material),
// and only when the index differs, so that callers learn whether anything
// changed.  The twelve slots of a kind of element hold, in order: column
// bars, column ties, the five steels of a beam series (top, bottom,
// montage, skin bars, stirrups), slab punching, top and bottom steels, and
// the top and bottom steels of waffle, drop-panel and one-way floors.
//
// Not built yet: writing the twelve slots into a job with the reload of
// the tables whose bar series changed (hseries_aplica_aceros,
// hseries_actualiza_tablas) and the deep copy and release of a beam series.
#pragma once

#include <cstdint>
#include "obra.h"

#define HSERIES_NUM_SLOTS 12
#define HSERIES_PRIMER_SLOT_SERIE 2

// 1 when the index changed (name and series renewed), 0 when it was the same.
int16_t hseries_cambia_material(material_t *material, uint16_t indice);
// The five steels of the series into slots 2 to 6.
void hseries_carga_slots(int32_t slots[HSERIES_NUM_SLOTS], const serie_vigas_t *serie);
