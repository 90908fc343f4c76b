// cgescal.h - the stairs plan: the plan view "ESCPL<nn>" (dibujar_planta)
// and the six sections "ESCSC<s><nn>" (dibujar_seccion) drawn by the
// application, the tables "CES<id><nn>" it writes (LEY and MAT with
// con_cuadro, CAR with con_cuadro_de_cargas, as it offers them), and the
// steel summary "RESMED<nn>" with the stairs' waste, as one family of one
// drawing entry: the plan view, the sections, the tables, the summary, the
// details.  The quantity block travels with the plan view, or with section
// 0 when there is none; the bars come from escal_calcula_datos_para_medicion,
// asked only when a table needs them.
//
// Departures on purpose: neither view asked (an assertion) gives an empty
// family, said; so does a missing sub-table or view slot; a missing table
// slot offers no table; a plan number past two digits is refused.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct columnas_tabla_t;
struct lista_tablas_t;
struct cajetin_plano_t;
struct det_detalles_t;
struct pl_escaleras_t;

BOOL cgescal_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   struct pl_escaleras_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                   struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                   const struct det_detalles_t *detalles, const fncEscaleras_t *fncEscaleras);
