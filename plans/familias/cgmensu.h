// cgmensu.h - the short corbels' plan: the plan "MENSU<nn>" drawn by the
// application, the tables "CME<id><nn>" drawn into the channel the builder
// opens for each (LEY, kind 0, with con_cuadro; PRI, EST, BIE, kinds 1 to
// 3, as the application offers them), the quantity block and the steel
// summary "RMME<nn>" with the short corbels' waste, as one family
// (cgfamilia.h).
//
// Departures on purpose:
// - A missing sub-table or plan slot gives an empty family, said; a missing
//   table slot offers no table; a plan number past two digits is refused.
// - The summary's drawing title is text 1884, its heading: text 2149 is the
//   environment catalogue's missing-help-file message.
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

BOOL cgmensu_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   struct pl_familia_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                   struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                   const struct det_detalles_t *detalles, const fncMensulas_t *fncMensulas);
