// cotpant.cpp - the point sets of shear-wall geometries over the
// dimension-geometry model.
#define MODULO_FUENTE "cotpant.cpp (ENTPIL)"

#include "cotpant.h"

#include "veassert.h"
#include "velkspy.h"

// Makes, copies, moves, stores and frees geometry records by passing each request to the cota_
// functions, adding allocation and null checks around them. cotpant_crea_cotas and
// cotpant_duplica_cotas allocate the record themselves; the others work on one the caller
// supplies. A record has to be initialised, or filled by a copy or a move, before it is written or
// freed.
geo_t *cotpant_crea_cotas(int32_t tipo, const cota_ganchos_t *ganchos_geo, const cota_ganchos_t *ganchos_segmentos,
                          void *datos)
{
    geo_t *g = (geo_t *)mem_calloc(1, sizeof(geo_t));
    cota_inic_geo(g, tipo, ganchos_geo, NULL, ganchos_segmentos, NULL, NULL, datos);
    return g;
}

geo_t *cotpant_duplica_cotas(const geo_t *geo)
{
    ASERTO_PUNTERO(geo);
    geo_t *g = (geo_t *)mem_calloc(1, sizeof(geo_t));
    // With a null geo the caller still gets a new zeroed record, with nothing copied into it.
    if (geo != NULL) cota_copia_geo(g, geo);
    return g;
}

void cotpant_lee_cotas(geo_t *geo, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                       const cota_ganchos_t *ganchos_segmentos, void *obra, FILE *f, uint16_t version)
{
    cota_inic_geo(geo, tipo, ganchos_geo, NULL, ganchos_segmentos, NULL, NULL, obra);
    cota_lee_geo(geo, f, version);
}

void cotpant_inic_cotas(geo_t *geo, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                        const cota_ganchos_t *ganchos_puntos, const cota_ganchos_t *ganchos_segmentos, void *captura,
                        void *datos_app, void *datos)
{
    ASERTO_PUNTERO(geo);
    if (geo == NULL) return;
    cota_inic_geo(geo, tipo, ganchos_geo, ganchos_puntos, ganchos_segmentos, captura, datos_app, datos);
}

void cotpant_copia_cotas(geo_t *nuevaPant, const geo_t *pant)
{
    ASERTO(nuevaPant != NULL);
    ASERTO_PUNTERO(pant);
    if (nuevaPant == NULL || pant == NULL) return;
    cota_copia_geo(nuevaPant, pant);   // kind, tables, lists and data
}

void cotpant_graba_cotas(const geo_t *geo, FILE *f) { cota_graba_geo(geo, f); }

void cotpant_libera_cotas(geo_t *pant)
{
    ASERTO(pant != NULL);
    if (pant == NULL) return;
    cota_libera_geo(pant, pant->captura, pant->datos_app);
}

void cotpant_mueve_cotas(geo_t *nuevaPant, geo_t *pant)
{
    ASERTO_PUNTERO(nuevaPant);
    ASERTO_PUNTERO(pant);
    if (nuevaPant == NULL || pant == NULL || nuevaPant == pant) return;
    *nuevaPant = *pant;
    cota_reenlaza_geo(nuevaPant);
    const cota_ganchos_t *g = pant->pfunc;
    // The null geometry table keeps this call from making new data for pant; its own table, held
    // in g, is put back afterwards. What pant held now belongs to nuevaPant, so it is not freed
    // here.
    cota_inic_geo(pant, nuevaPant->tipo, NULL, nuevaPant->PunBase.pfunc, nuevaPant->SegBase.pfunc,
                       nuevaPant->captura, nuevaPant->datos_app, NULL);
    pant->pfunc = g;   // no data of its own until some are given
}
