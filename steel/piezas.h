// piezas.h - what the job uses of the steel profiles and members: the
// column pieces of a storey, owned through the piece library together with
// the job's profile series.  The steel subsystem defines these operations
// (tests: testsupport/prueba_obra.h).
#pragma once

#include "array.h"

#define DESCPIEZ_RECTANGULO 0
#define DESCPIEZ_CIRCULO 1
#define DESCPIEZ_METALICA 2
#define DESCPIEZ_GENERICA 3

typedef struct descpiez_t descpiez_t;

int descpiez_tipo(const descpiez_t *pieza);
descpiez_t *descpiez_crea_rectangulo(double b, double h);
descpiez_t *descpiez_crea_circulo(double diametro);
descpiez_t *descpiez_copia(const descpiez_t *pieza, array_t *series_perfiles);
void descpiez_libera(descpiez_t *pieza, array_t *series_perfiles, int modo);
// The four extents of the section about its reference point.
void descpiez_extension(const descpiez_t *pieza, array_t *series_perfiles, double *L, double *R, double *B, double *T);
// The member of a steel piece follows a new concrete or rolled steel code;
// other kinds are left alone.  *avisado makes each warning show once.
void descpiez_cambia_norma_hormigon(descpiez_t *pieza, BOOL *avisado);
void descpiez_cambia_acero_lam(descpiez_t *pieza, BOOL *avisado);
