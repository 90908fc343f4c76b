// dgleypre.h - the preview of a wall's total earth-pressure law (dialog 4
// of the EMPUJES resource set): the wall between its bottom and top, its
// axis, and the law of both faces as two lines offset from the axis by the
// pressure, one drawing unit per unit of pressure: situation 1 in colour 4,
// situation 2 (situation 1 plus its increase) in colour 1, drawn first so
// that situation 1 shows where the two meet.
//
// Items 1 and 2 show the law when either face's definition has two
// situations, item 3 otherwise.  At least one face must have a definition.
#pragma once

#include "array.h"
#include "dbesqmur.h"
#include "empmu.h"
#include "plat_base.h"
#include "vplan.h"

#define DGLEYPRE_DIALOGO 4

void dgleypre_dialogo(const empujes_muro *empujes, const array_t *empujes_terreno, const dbesqmur_muro_t *muro);
// The drawing of the items, on the channel given.
void dgleypre_dibuja(vplan_salida_t *salida, const empujes_muro *empujes, const array_t *empujes_terreno,
                     const dbesqmur_muro_t *muro);

void dgleypre_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
