// dlgllist.h - the floor-range dialog of the slab node listings: the first
// and the last floor to list and whether to list per load hypothesis.
//
// Dialog 4155 of ENTPIL2: items 2 and 3 the labels, 4 the first-floor
// pop-up (the floors from the last one down to the foundation), 5 the
// last-floor pop-up (from the highest floor offered down to the first one),
// 6 the per-hypothesis check box, 7 a sunken frame round it.  Choosing a
// first floor refills the last-floor pop-up and the other way round, so the
// first floor never passes the last.  Floors are numbered as in the job, 0
// the foundation.  The record of a run is module state, cleared after it.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DLGLLIST_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DLGLLIST_DIALOGO 4155
enum { DLGLLIST_IT_PRIMERA = 4, DLGLLIST_IT_ULTIMA = 5, DLGLLIST_IT_POR_HIPOTESIS = 6, DLGLLIST_IT_MARCO = 7 };

// 1 accepted (the three values set), 0 cancelled (nothing changed).
int dlgllist_rango_plantas(const char *titulo, uint16_t plantaMaxima, const struct obra_t *obra,
                           uint16_t *primera, uint16_t *ultima, BOOL *porHipotesis);
// What choosing entry indice of pop-up item (4 or 5) does, for the tests.
void dlgllist_elige(qdlog dlg, int16_t item, int16_t indice);
// Tests: an event function the dialog calls first (NULL: none).
void dlgllist_pon_observador(dlg_func_t func);
