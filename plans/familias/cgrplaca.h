// cgrplaca.h - the supported slabs' plan: one family of two drawing
// entries, side L first (the application's side 1) then side T (side 0).
// Each entry: the side's plan "PLACA<c><nn>" drawn by the application with
// its quantity block, the table "CPLAC<c><nn>" the application writes and
// sizes (con_cuadro), the steel summary "RMLA<c><nn>" of the side's bars
// with the floors' waste (con_resumen_medi), then the details.
//
// Departures on purpose:
// - The side names were texts 1447 and 1449, which the environment's
//   catalogue holds for "Barras de espera" and "Solapes": each side is
//   named by its reference text (1880, 1881).
// - A table whose size comes back 0 (an assertion) is listed with the
//   rectangle read from its plot file.
// - A missing sub-table or plan slot gives an empty family, said; a missing
//   table slot draws no table; a plan number past two digits is refused.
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

BOOL cgrplaca_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                    struct pl_familia_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                    struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                    const struct det_detalles_t *detalles, const fncPlacas_t *fncPlacas);
