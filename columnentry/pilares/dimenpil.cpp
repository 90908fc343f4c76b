// dimenpil.cpp - the result tree of a column (see dimenpil.h).
#define MODULO_FUENTE "dimenpil (PILARES)"

#include "dimenpil.h"

#include "pilares.h"
#include "veassert.h"

void dimenpil_crea_resultado_pilar(pilar_t *pilar)
{
    ASERTO_PUNTERO(pilar);
    if (pilar == NULL) return;
    ASERTO(pilar->result == NULL);
    if (pilar->result != NULL) return;
    for (uint16_t i = 0; i < pilar->numPlantas; i++) {
        ASERTO(pilar->planta[i].result == NULL);
        ASERTO(pilar->planta[i].tramos.numTramos > 0);
        if (pilar->planta[i].result != NULL) return;
    }
    pilar->result = pires_crea(pilar->tramos_gpi.numTramos);
    for (uint16_t i = 0; i < pilar->numPlantas; i++) pilar->planta[i].result = pires_crea(pilar->planta[i].tramos.numTramos);
}
