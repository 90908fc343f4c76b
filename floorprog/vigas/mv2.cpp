// mv2.cpp - the wall section of a job wall for a group (see mv2.h).
#define MODULO_FUENTE "mv2 (VIGAS)"

#include "mv2.h"

#include "confgce.h"
#include "murobra.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"

void mv2_seccion_muro_en_grupo(uint16_t idMuro, const muro_t *muro, uint16_t nGrupo)
{
    ASERTO_PUNTERO(muro);
    datosSeccionViga *sec = confgce_datos_viga_actual();
    if (sec == NULL || muro == NULL) return;
    vsec_libera_datos(sec);
    vsec_inicia_muro(sec, idMuro);
    const uint16_t npl = vdef_planta_activa_grupo(nGrupo);
    double izq = 0, der = 0;
    mur_espesor_planta(npl, muro, &izq, &der);
    sec->datos->anchoIzq = izq;
    sec->datos->anchoDer = der;
    mur_diferencia_anchos(npl, muro, &sec->datos->difAnchoIzq, &sec->datos->difAnchoDer);
    sec->ancho = izq + der;
}
