// dgcarpmh.h - the member editor's panel of the concrete of a composite
// member: the concrete grade, the creep coefficient and the modular ratio
// n they give.
//
// Items from id0 (events first): 0 the concrete pop-up, 1 the creep field,
// 2 the information button, 3 and 4 their labels, 5 the ratio's label, 6 the
// ratio.  The working values are the grade and the creep coefficient.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "methorm.h"

enum {
    DGCARPMH_HORMIGON = 0, DGCARPMH_FLUENCIA = 1, DGCARPMH_INFO = 2, DGCARPMH_ETQ_HORMIGON = 3,
    DGCARPMH_ETQ_FLUENCIA = 4, DGCARPMH_ETQ_N = 5, DGCARPMH_N = 6, DGCARPMH_NUM_ITEMS = 7
};

typedef struct {
    uint16_t indice;        // the grade in DatMater
    double coef_fluencia;
} dgcarpmh_valores_t;

void dgcarpmh_muestra(qdlog dlg, int16_t id0, const methorm_t *hormigon, dgcarpmh_valores_t *v);
void dgcarpmh_muestra_coeficiente(qdlog dlg, int16_t id0, const dgcarpmh_valores_t *v);
void dgcarpmh_items(qdlog dlg, int16_t id0);
BOOL dgcarpmh_evento(qdlog dlg, int16_t id0, int evento, dgcarpmh_valores_t *v);
// NULL when the pair does not carry the concrete.
methorm_t *dgcarpmh_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpmh_valores_t *v);
