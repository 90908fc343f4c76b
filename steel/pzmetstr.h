// pzmetstr.h - what a column piece uses of the steel member record: its
// copy, release, comparison, binary record and the updates that follow a
// change of the steel or concrete code.  The member record itself (one or
// two profiles with their attributes) is its own module; a column piece
// owns one member and reaches it only through these operations.
#pragma once

#include <cstdio>
#include "array.h"
#include "plat_base.h"

typedef struct miembro_metalico_t miembro_metalico_t;

miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles);
void pzmetstr_libera(miembro_metalico_t *pieza);
BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2);
// longitud_pieza: the member length the haunch checks use, or NULL.
void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero);
miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza);
// The member's batten plates (concrete) follow the code now loaded; the
// warning shows once a shared flag.
void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado);
void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado);
