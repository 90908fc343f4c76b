// rearmpil.cpp - the columns reinforced again (see rearmpil.h).
#define MODULO_FUENTE "rearmpil (PILARES)"

#include "rearmpil.h"

#include "dgcalc.h"
#include "dimenpil.h"
#include "dlginfo.h"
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
    const BOOL pantallas = obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0;
    // Without the walls' design the job's results cannot hold the walls':
    // nothing is designed and the job keeps what it had.
    if (pantallas && s_pantallas == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        obramsg_restaura_catalogo();
        return;
    }
    if (obra->con_resultados) obra_libera_resultados(obra);
    // the stored results must be there before anything claims them
    if (!obra->calculada || !obra_comprueba_resultados(obra, CIERTO)) {
        obramsg_restaura_catalogo();
        return;
    }
    if (obra->numPilares > 0) dimenpil_dimensiona_pilares(obra, NULL);
    obra->con_resultados = CIERTO;
    if (pantallas) s_pantallas(obra, NULL);
    obramsg_restaura_catalogo();
}
