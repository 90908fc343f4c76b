// dgedpl.cpp - the floors of the job edited in the column-entry mode (dgedpl.h).
#include "dgedpl.h"

#include "obra.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "dgedpl.cpp (ENTPIL2)"

namespace {

void un_tramo_por_defecto(tramos_pilar_t *t)
{
    if (t->tramo != NULL) mem_free(t->tramo);
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

BOOL tiene_calculo(const pilar_t *p)
{
    if (p->calc != NULL || p->result != NULL) return CIERTO;
    for (uint16_t i = 0; i < p->numPlantas; i++)
        if (p->planta[i].calc != NULL || p->planta[i].result != NULL) return CIERTO;
    return FALSO;
}

}  // namespace

void dgedpl_reinicia_tramos_pilares(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        const BOOL con_calculo = tiene_calculo(p);
        ASERTO(!con_calculo);
        if (con_calculo) continue;
        if (p->tramos_gpi.numTramos > 0) un_tramo_por_defecto(&p->tramos_gpi);
        for (uint16_t i = 0; i < p->numPlantas; i++) {
            ASERTO(p->planta[i].tramos.numTramos >= 1);
            un_tramo_por_defecto(&p->planta[i].tramos);
        }
    }
}
