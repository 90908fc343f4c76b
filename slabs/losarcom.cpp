// losarcom.cpp - common computations of the slab design.
#define MODULO_FUENTE "losarcom (LOSARCOM)"

#include "losarcom.h"

#include "datmater.h"
#include "veassert.h"

double losarcom_area_malla(uint16_t indice_diametro, uint16_t separacion_mm, const serie_diametros_t *serie)
{
    if (separacion_mm == 0) {
        ASERTO(indice_diametro == 0);
        return 0.0;
    }
    ASERTO_PUNTERO(serie);
    if (serie == NULL) return 0.0;
    ASERTO_TEXTO(indice_diametro < serie->numDiams, "indDiam < diametros->numDiams");
    if (indice_diametro >= serie->numDiams) return 0.0;
    return 1000.0 / separacion_mm * serie->diam[indice_diametro].area_m2 * 10000.0;
}
