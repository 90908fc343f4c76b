// cgpunzo.h - the punching reinforcement plan of a sibling program: the
// plan drawn by the application's fncPunzo slots into "PUNZO<nn>", its
// quantity block, its steel summary "RMPZ<nn>" and the tables the
// application offers ("CPZ<id><nn>"), entered into the composition list as
// one family of one drawing entry followed by the plan's details.
//
// The drawings of the entry, in order: the plan; the legend table LEY (with
// con_cuadro); the summary (con_resumen_medi); the detail tables DAE, LBP,
// DAC, DAV (con_detalle_armadura); the reinforcement table CUA
// (con_cuadro_de_armaduras); each table only when the application's hay
// slot answers it exists.  The waste is the punching family's (mermas_lee).
//
// Departures on purpose:
// - A missing sub-table or plan slot was asserted and then called: the plan
//   is said and an empty family written; a missing table slot offers no
//   table.
// - The plan and the drawings' titles use ENTORNO text 2035 ("%s %d"):
//   text 2111 is the waste dialog's label "Punzonamiento (%):" in the
//   environment's catalogue.
// - A plan number past two digits is refused (said, an empty family) rather
//   than named "PUNZO100", which runs into the table names.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct columnas_tabla_t;
struct lista_tablas_t;
struct cajetin_plano_t;
struct det_detalles_t;
struct pl_punzo_t;

// CIERTO when the family was written (an empty one included).
BOOL cgpunzo_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   struct pl_punzo_t *datosPlano, int16_t con_cuadro, const struct columnas_tabla_t *tablas,
                   struct lista_tablas_t *lista, int32_t numTabla, const struct cajetin_plano_t *cajetin,
                   const struct det_detalles_t *detalles, const fncPunzo_t *fncPunzo);
