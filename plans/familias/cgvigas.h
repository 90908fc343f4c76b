// cgvigas.h - the beam plan of the sibling beam program STELMOX: the plan
// "STLMX<nn>" and each table "STX<id><nn>" drawn by the application into
// the channel the builder opens for it, with the quantity block, the steel
// summary "RMME<nn>" (the short corbels' waste, as the family's) and the
// tables it offers, as one family (cgfamilia.h).  Tables: CAR (kind 0, with
// con_cuadro), then ARM, MAT, LON, ALM, APY, INC, SUS, IND, VER, DET (kinds
// 1 to 10, as the application offers them).
//
// Departures on purpose: a missing sub-table or plan slot (asserted, then
// called) gives an empty family, said; a missing table slot offers no table;
// a plan number past two digits is refused (an empty family, said).
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct columnas_tabla_t;
struct lista_tablas_t;
struct cajetin_plano_t;
struct det_detalles_t;
struct pl_familia_t;

BOOL cgvigas_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   struct pl_familia_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                   struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                   const struct det_detalles_t *detalles, const fncSTELMOX_t *fncSTELMOX);
