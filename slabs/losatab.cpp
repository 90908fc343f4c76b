// losatab.cpp - choice of a mesh's reinforcement table by face and kind.
#define MODULO_FUENTE "losatab (LOSAS)"

#include "losatab.h"

#include "datmater.h"
#include "tabrec.h"

BOOL lc_tablas_cara(const tablaArm_t *tablas, char IoS, tabla_armado_t *tres[3])
{
    tres[0] = tres[1] = tres[2] = NULL;
    if (IoS == 'I') {
        tres[0] = tablas->losasInf, tres[1] = tablas->losasInfCim, tres[2] = tablas->retiInf;
        return CIERTO;
    }
    if (IoS == 'S') {
        tres[0] = tablas->losasSup, tres[1] = tablas->losasSupCim, tres[2] = tablas->retiSup;
        return CIERTO;
    }
    return FALSO;
}

tabla_armado_t *lc_tabla_armado(const tablaArm_t *tablas, char IoS, BOOL cimentacion)
{
    tabla_armado_t *tres[3];
    if (!lc_tablas_cara(tablas, IoS, tres)) return NULL;
    return cimentacion ? tres[1] : tres[0];
}

const serie_diametros_t *lc_diametros_tabla(const tablaArm_t *tablas, char tipoLosa, char IoS, BOOL cimentacion)
{
    tabla_armado_t *tres[3];
    if (!lc_tablas_cara(tablas, IoS, tres)) return NULL;
    const tabla_armado_t *t;
    if (tipoLosa == 'L') t = cimentacion ? tres[1] : tres[0];
    else if (tipoLosa == 'R') t = tres[2];
    else return NULL;
    if (t == NULL) return NULL;
    const uint16_t serie = tab_serie(t);
    if (DatMater.serie == NULL || serie >= DatMater.numSeries) return NULL;
    return &DatMater.serie[serie];
}
