// dibcsm.cpp - the annotations of a floor group in its plans.
#define MODULO_FUENTE "dibcsm (DIBUJO)"

#include "dibcsm.h"

#include <cmath>

#include "csmdib.h"
#include "planta.h"
#include "servplan.h"
#include "veassert.h"

// Hands the group's cosmetica record to csm_dibuja at the scale rounded to a whole number, and
// marks the floor as changed only when that call reports changes.
void sp_dibuja_anotaciones(vplan_salida_t *salida, planta_uni_t *planta, double divEscala, double tolerancia)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || salida == NULL) return;
    cosmetica_t *cosmetica = pl_cosmetica(planta);
    if (cosmetica == NULL) return;
    int16_t cambios = 0;
    csm_dibuja(salida, (int32_t)std::lround(divEscala), cosmetica, tolerancia, &cambios);
    if (cambios) pl_asigna_hayCambios(planta, 1);
}

void sp_registra_anotaciones(void)
{
    // The table is copied whole before one slot is replaced, because sp_registra_servicios takes a
    // complete table.
    sp_servicios_t t = *sp_servicios();
    t.dibuja_anotaciones = sp_dibuja_anotaciones;
    sp_registra_servicios(&t);
}
