// placas.h - what the job uses of the column base plates: the job's
// base-plate configuration, owned by the base-plate subsystem, which
// defines these operations (tests: testsupport/prueba_obra.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"
struct array_t;

typedef struct configPlacas_t configPlacas_t;

configPlacas_t *configpl_crea(void);   // with its defaults
void configpl_libera(configPlacas_t *config);

typedef struct datancl_t datancl_t;   // base-plate data of a steel column
void datancl_libera(datancl_t *datos);
struct descpiez_t;
datancl_t *datancl_defecto(const struct descpiez_t *pieza);   // default plate data of a steel piece
datancl_t *datancl_copia(const datancl_t *datos);   // deep copy
// Extents of a column start including its base plate (pieza the first
// storey's piece; miembro the designed member, resultado the plate result,
// both may be NULL).
void datancl_extension_arranque(const struct descpiez_t *pieza, const void *miembro, struct array_t *series_perfiles,
                                int modo, const datancl_t *datos, const void *resultado, double *L, double *R,
                                double *B, double *T);
// The plate takes the default rolled and anchor-bolt steels of the codes
// now loaded; *avisado makes the warning show once.
void datancl_cambia_acero_lam(datancl_t *datos, BOOL *avisado);

// --- the job file ---
typedef struct resancl_t resancl_t;   // the plate result of a column
configPlacas_t *configpl_lee(FILE *fichero);
void configpl_graba(const configPlacas_t *config, FILE *fichero);
datancl_t *datancl_lee(FILE *fichero);
void datancl_graba(const datancl_t *datos, FILE *fichero);
resancl_t *resancl_lee(const datancl_t *datos, FILE *fichero);
void resancl_graba(const datancl_t *datos, const resancl_t *resultado, FILE *fichero);
void resancl_libera(const datancl_t *datos, resancl_t *resultado);

// --- fields of a column's plate data the job files read ---
int32_t datancl_tipo(const datancl_t *datos);   // the plate's kind field, its first
// The anchorage record of the plate: FALSO when it has none; else whether
// its widths are the defaults and the two widths stored.
BOOL datancl_anchos_anclaje(const datancl_t *datos, BOOL *por_defecto, double *ancho_1, double *ancho_2);

// --- the obsolete base-plate block of version-41 job files, read and dropped ---
typedef struct datancl_antiguo_t datancl_antiguo_t;
typedef struct resancl_antiguo_t resancl_antiguo_t;
datancl_antiguo_t *datancl_lee_antiguo(FILE *fichero);
void datancl_libera_antiguo(datancl_antiguo_t *datos);
resancl_antiguo_t *resancl_lee_antiguo(FILE *fichero);
void resancl_libera_antiguo(resancl_antiguo_t *resultado);

// --- what the floor model uses of a column's base plate ---
// The plate's extents on either side of the column axis in x and y (every
// output required); armado the column's designed reinforcement, datos the
// job's steel data, resultado the plate result or NULL.
void dibancl_anchos_placa(const struct descpiez_t *pieza, const void *armado, const void *datos, int modo,
                          const datancl_t *dat_placa_anclaje, const resancl_t *resultado, double *ancho_x_inicial,
                          double *ancho_x_final, double *ancho_y_inicial, double *ancho_y_final);
// The first 16-bit field of a column's plate data; 0 without plate data.
uint16_t datancl_codigo_placa(const datancl_t *dat_placa_anclaje);
