// dpa.h - panel data: the panel data sub-operation of the panel operation
// (pick a panel, or type its number, and edit its data in the dialog of its
// kind), and a dome definition loaded as the waffle defaults of new panels.
//
// Module state: s_pa_datos, the panel whose data dialog is open (NULL when
// none), highlighted on the plan while it is set.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
typedef struct panyo_t panyo_t;

// Sub-operation 4: -1 on cancel, 2 when a pick found a panel, 0 otherwise.
int dpa_datos_panyos(char tecla, int estado, struct planta_uni_t *planta);
// The data dialog of the panel's kind (numero: its 1-based place), inside
// one undo step; non-zero when accepted.
int16_t dpa_datos_panyo(panyo_t *pa, int32_t numero, lista_t *panyos, struct planta_uni_t *planta);
int16_t dpa_datos_losa(panyo_t *pa, lista_t *panyos, int32_t numero, struct planta_uni_t *planta);
int16_t dpa_datos_reticular(panyo_t *pa, lista_t *panyos, int32_t numero, struct planta_uni_t *planta);
panyo_t *dpa_panyo_en_dialogo(void);   // s_pa_datos

// The dome named becomes the waffle default: its depth, grid and ribs go to
// the entry defaults (mpa.h).  FALSO, defaults unchanged, when it cannot be
// read.
BOOL dpa_carga_caseton(const char *nombre, struct planta_uni_t *planta);
