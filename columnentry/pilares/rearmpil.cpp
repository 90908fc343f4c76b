// rearmpil.cpp - the columns reinforced again (see rearmpil.h).
#define MODULO_FUENTE "rearmpil (PILARES)"

#include "rearmpil.h"

#include "dgcalc.h"
#include "dimenpil.h"
#include "geoobra.h"
#include "obramsg.h"
#include "veassert.h"

static rearmpil_dimensiona_pantallas_t s_pantallas = NULL;

void rearmpil_registra_pantallas(rearmpil_dimensiona_pantallas_t dimensiona) { s_pantallas = dimensiona; }

void rearmpil_rearma_pilares(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    obramsg_activa_catalogo();
    ASERTO(obra->con_estructura);
    if (obra->con_resultados) obra_libera_resultados(obra);
    const BOOL pantallas = obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0;
    // the stored results must be there before anything claims them
    if (!obra->calculada || !obra_comprueba_resultados(obra, CIERTO)) {
        obramsg_restaura_catalogo();
        return;
    }
    if (obra->numPilares > 0) dimenpil_dimensiona_pilares(obra, NULL);
    obra->con_resultados = CIERTO;
    if (pantallas && s_pantallas != NULL) s_pantallas(obra, NULL);
    obramsg_restaura_catalogo();
}
