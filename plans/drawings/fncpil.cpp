// fncpil.cpp - the column side's answers about the job (see fncpil.h).
#define MODULO_FUENTE "fncpil"
#include "fncpil.h"

#include <climits>

#include "cotas.h"
#include "dgcalc.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkidx.h"
#include "velkstr.h"
#include "vigfich.h"

namespace {

// The shear wall data of used wall i (NULL when its type has none).
const pantalla_t *pantalla(const obra_t *obra, uint16_t i)
{
    const geoObra_t *p = obra->pantallas;
    if (p == NULL || p->geoUsada == NULL || p->geoTipo == NULL || i >= p->numGeoUsadas) return NULL;
    const uint16_t t = p->geoUsada[i].geoTipo;
    return t < p->numGeoTipo ? static_cast<const pantalla_t *>(p->geoTipo[t].pdatos) : NULL;
}

}   // namespace

int16_t pil_existe_CPU(const char *, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    return obra != NULL && obra->con_resultados ? CIERTO : FALSO;
}

int16_t pil_no_hay_pilares_en_las_plantas(obra_t *obra, int16_t plinic, int16_t plfin, int32_t dibujar,
                                          int16_t silencioso, int16_t, int16_t)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return CIERTO;
    int32_t ini = plinic < 0 || (uint16_t)plinic == USHRT_MAX ? 1 : plinic;
    int32_t fin = plfin < 0 || (uint16_t)plfin == USHRT_MAX ? obra->numPlantas : plfin;
    uint16_t bajo = obra->numGrupos, alto = 0;
    const BOOL pilares = dibujar == DESPPIL_SOLO_PILARES || dibujar == DESPPIL_AMBOS;
    const BOOL pantallas = dibujar == DESPPIL_SOLO_PANTALLAS || dibujar == DESPPIL_AMBOS;
    for (uint16_t i = 0; pilares && obra->pilar != NULL && i < obra->numPilares; i++) {
        if (obra->pilar[i].gpi < bajo) bajo = obra->pilar[i].gpi;
        if (obra->pilar[i].gpf > alto) alto = obra->pilar[i].gpf;
    }
    for (uint16_t i = 0; pantallas && obra->pantallas != NULL && i < obra->pantallas->numGeoUsadas; i++) {
        const pantalla_t *p = pantalla(obra, i);
        if (p == NULL) continue;
        if (p->gpi < bajo) bajo = p->gpi;
        if (p->gpf > alto) alto = p->gpf;
    }
    if (bajo != 0 && bajo <= obra->numGrupos) {
        const int32_t primera = obra_primera_planta_grupo(obra, bajo) + 1;
        if (ini < primera) ini = primera;
    }
    if (alto != 0 && alto <= obra->numGrupos) {
        const int32_t ultima = obra_primera_planta_grupo(obra, alto);
        if (fin > ultima) fin = ultima;
    } else {
        fin = 0;
    }
    if (fin >= ini) return FALSO;
    if (!silencioso) {
        if (dibujar != DESPPIL_SOLO_PILARES && dibujar != DESPPIL_SOLO_PANTALLAS)
            ASERTO_TEXTO(dibujar == DESPPIL_AMBOS, "dibujar == DESPPIL_AMBOS");
        aviso_interno(dibujar == DESPPIL_SOLO_PILARES     ? "#906#"
                      : dibujar == DESPPIL_SOLO_PANTALLAS ? "#1077#"
                                                          : "#1078#",
                      CIERTO);
    }
    return CIERTO;
}

int16_t pil_existe_fichero_esfuerzos(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || !obra->calculada) return FALSO;
    return obra_comprueba_resultados(obra, FALSO) ? CIERTO : FALSO;
}

int16_t pil_hay_pilares_a_cimentacion(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    for (uint16_t i = 0; obra->pilar != NULL && i < obra->numPilares; i++)
        if (obra->pilar[i].gpi == 0 || obra->pilar[i].cimentacion_o_apeo == 'C') return CIERTO;
    for (uint16_t i = 0; obra->pantallas != NULL && obra->pantallas->geoUsada != NULL && i < obra->pantallas->numGeoUsadas;
         i++) {
        const pantalla_t *p = pantalla(obra, i);
        if ((p != NULL && p->gpi == 0) || obra->pantallas->geoUsada[i].pantUsada.cimentacion_o_apeo == 'C')
            return CIERTO;
    }
    return FALSO;
}

int16_t pil_existe_Ds(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->nombre == NULL) return 2;
    const BOOL abierto = vig_hay_fichero_porticos_abierto();
    if (!abierto) {
        char *n = vig_nombre_fichero_porticos(obra->nombre);
        const BOOL hay = n != NULL && idx_existe_fichero(n);
        if (n != NULL) cad_libera(n);
        if (!hay || !vig_abre_fichero_porticos(obra->nombre)) return 2;   // a missing file is not made here
    }
    BOOL con = FALSO;
    for (uint16_t g = 0; g <= obra->numGrupos && !con; g++) con = vig_existe_grupo(NULL, g) && vig_num_porticos_grupo(g) > 0;
    if (!abierto) vig_cierra_fichero_porticos();
    return con ? 4 : 3;
}
