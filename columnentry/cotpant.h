// cotpant.h - the point sets of shear-wall geometries: made, copied, freed,
// moved, read and written through the dimension-geometry model (cotas.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "cotas.h"

// A new geometry of kind tipo (the caller frees it with
// cotpant_libera_cotas and then mem_free); its data come from the geometry
// table's crea with datos.
geo_t *cotpant_crea_cotas(int32_t tipo, const cota_ganchos_t *ganchos_geo, const cota_ganchos_t *ganchos_segmentos,
                          void *datos);
// A new geometry of geo's kind holding a copy of it.
geo_t *cotpant_duplica_cotas(const geo_t *geo);
// Initialises geo as kind tipo with its tables and reads its block at the
// job file's version (the geometry's data made with obra, then read).
void cotpant_lee_cotas(geo_t *geo, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                       const cota_ganchos_t *ganchos_segmentos, void *obra, FILE *fichero, uint16_t version);
void cotpant_graba_cotas(const geo_t *geo, FILE *fichero);
// Initialises geo in place as an empty geometry of kind tipo with its
// point and segment tables; the geometry's data come from the geometry
// table's crea with datos.
void cotpant_inic_cotas(geo_t *geo, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                        const cota_ganchos_t *ganchos_puntos, const cota_ganchos_t *ganchos_segmentos, void *captura,
                        void *datos_app, void *datos);
// nuevaPant (uninitialised) made a deep copy of pant: geometry and data.
void cotpant_copia_cotas(geo_t *nuevaPant, const geo_t *pant);
// Frees what geo holds (not the record itself).
void cotpant_libera_cotas(geo_t *geo);
// Moves pant into nuevaPant: a byte copy re-linked; pant is left an empty
// geometry of its kind with its tables and no data.
void cotpant_mueve_cotas(geo_t *nuevaPant, geo_t *pant);
