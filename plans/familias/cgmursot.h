// cgmursot.h - the basement walls' plan: the plan "MURSOT<nn>" drawn by
// the application, each table "CMS<id><nn>" written by the application at
// its path, each kind under its own option: LEY (kind 0, con_cuadro), CAR
// (con_cuadro_de_cargas), ARM (con_cuadro_de_armaduras), TRR
// (con_caracteristicas_del_terreno), VIG (con_detalle_de_la_viga), COR
// (incluir_detalle_coronacion), JUN (incluir_detalle_junta_base); the
// quantity block and the steel summary "RMMS<nn>" with the walls' waste, as
// one family (cgfamilia.h).
//
// Departures on purpose: a missing sub-table or plan slot gives an empty
// family, said; a missing table slot offers no table; a plan number past
// two digits is refused.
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

BOOL cgmursot_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                    struct pl_familia_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                    struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                    const struct det_detalles_t *detalles, const fncMuros_t *fncMuros);
