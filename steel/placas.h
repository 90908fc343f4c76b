// placas.h - what the job uses of the column base plates: the job's
// base-plate configuration, owned by the base-plate subsystem, which
// defines these operations (tests: testsupport/prueba_obra.h).
#pragma once

typedef struct configPlacas_t configPlacas_t;

configPlacas_t *configpl_crea(void);   // with its defaults
void configpl_libera(configPlacas_t *config);

typedef struct datancl_t datancl_t;   // base-plate data of a steel column
void datancl_libera(datancl_t *datos);
struct descpiez_t;
datancl_t *datancl_defecto(const struct descpiez_t *pieza);   // default plate data of a steel piece
