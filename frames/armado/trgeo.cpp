// trgeo.cpp - the geometry of the working spans (trgeo.h).
#include "trgeo.h"

#include <algorithm>

#include "defmath.h"
#include "portdef.h"
#include "tramo.h"
#include "veassert.h"

#define MODULO_FUENTE "trgeo.cpp (PORTICO)"

static void banda(double lo, double hi, double *min, double *max)
{
    ASERTO(ES_MENOR_IGUAL(lo, hi));
    *min = lo;
    *max = hi;
}

void tr_rango_dt_alma(const struct tr_tramo_t *t, double recLat, double fi, double *dt_min, double *dt_max)
{
    ASERTO_PUNTERO(t);
    banda(-t->ancho_alma / 2 + recLat + fi, t->ancho_alma / 2 - recLat - fi, dt_min, dt_max);
}

void tr_rango_dz_alma(const struct tr_tramo_t *t, BOOL con_tacon, double recInf, double recSup, double fi,
                      double *dz_min, double *dz_max)
{
    ASERTO_PUNTERO(t);
    double lo = -t->alto_alma + recInf + fi;
    if (t->tipo == vig_PRETENSADA && con_tacon) lo = std::max(lo, t->alto_tacon_pret - t->alto_alma);
    banda(lo, -recSup - fi, dz_min, dz_max);
}

void tr_rango_dt_alas(const struct tr_tramo_t *t, double recLat, double fi, double *dt_min, double *dt_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->ancho_alma / 2 - t->ancho_ala_izqda + recLat + fi, t->ancho_alma / 2 + t->ancho_ala_dcha - recLat - fi,
          dt_min, dt_max);
}

void tr_rango_dz_alas(const struct tr_tramo_t *t, double recInf, double recSup, double fi, double *dz_min,
                      double *dz_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->enrase_arriba_ala - t->alto_ala + recInf + fi, -t->enrase_arriba_ala - recSup - fi, dz_min, dz_max);
}

void tr_tramos_en_intervalo(const array_t *tramos, double dl_min, double dl_max, array_t *indices)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
        if (ES_MENOR(t->xext, dl_min) || ES_MAYOR(t->xorg, dl_max)) continue;
        arr_AnyadirULong(indices, i);
    }
}
