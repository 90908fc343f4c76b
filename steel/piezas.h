// piezas.h - what the job uses of the steel profiles and members: the
// column pieces of a storey, owned through the piece library together with
// the job's profile series.  The steel subsystem defines these operations
// (tests: testsupport/prueba_obra.h).  The member's properties and outline
// are pzmetcal.h, pzmetopr.h and pzmetdib.h; the old profile tables
// antperf.h.
#pragma once

#include <cstdio>
#include "antperf.h"
#include "array.h"
#include "plat_base.h"
#include "serperf.h"   // the job's profile series in the job file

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

// --- the rest of the piece and member library the job files use ---
typedef struct perfil_t perfil_t;                 // a profile reference
typedef struct miembro_metalico_t miembro_metalico_t;

// The steel piece of one profile of the job's series (the piece of files
// and archive jobs before the piece library): the profile's single member.
// NULL for a profile that no member takes.
descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, const array_t *series_perfiles, BOOL traspuesto);
// Frees a profile reference read by perfil_lee_ref or perfil_de_tablas_antiguas.
void perfil_libera_ref(perfil_t *perfil, array_t *series_perfiles);
BOOL descperf_tipo_perfil_igual(const descpiez_t *a, const descpiez_t *b);
miembro_metalico_t *descpiez_piezamet(const descpiez_t *pieza);
BOOL descpiez_traspuesta(const descpiez_t *pieza);
descpiez_t *descpiez_lee(array_t *series_perfiles, int modo, FILE *fichero);
void descpiez_graba(const descpiez_t *pieza, array_t *series_perfiles, int modo, FILE *fichero);
perfil_t *perfil_lee_ref(array_t *series, FILE *fichero, int modo);
void perfil_graba_ref(const perfil_t *perfil, array_t *series, int modo, FILE *fichero);

// --- what the floor model uses of a column piece ---
double descpiez_hdim_x(const descpiez_t *pieza);   // widths of a rectangular concrete piece
double descpiez_hdim_y(const descpiez_t *pieza);
double descpiez_hdiam(const descpiez_t *pieza);    // diameter of a circular one
BOOL descpiez_iguales(const descpiez_t *p1, const descpiez_t *p2);
// A new text with the name of a steel member (ancho not 0: at most ancho
// characters).
char *pzmetlst_nombre(const miembro_metalico_t *pieza, const array_t *series_perfiles, uint16_t ancho);
