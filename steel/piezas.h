// piezas.h - what the job uses of the steel profiles and members: the
// column pieces of a storey, owned through the piece library together with
// the job's profile series.  The steel subsystem defines these operations
// (tests: testsupport/prueba_obra.h).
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

descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, BOOL traspuesto);
// A profile named by the old profile tables of files written before the
// profile series: serie_antigua and perfil index them.  New reference.
perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    antperf_datos_t *tablas, int a, int b, int c);
// A profile of the old profile tables that jobs of the archive name by
// number: old profile `numero` of old table kind `tipo_tabla`.  The first
// call takes the installed old tables into *tablas (NULL on entry); they are
// converted into the job's series by antperf_convierte_perfiles_antiguos
// once the job's pieces are made.  New reference; NULL when the tables hold
// no such profile.
perfil_t *pzmet_de_perfil_antiguo(array_t **series, uint16_t numero, uint16_t tipo_tabla,
                                  antperf_datos_t **tablas);
// Frees a profile reference read by perfil_lee_ref or perfil_de_tablas_antiguas.
void perfil_libera_ref(perfil_t *perfil, array_t *series_perfiles);
// Width and depth of a steel member's section at position x along it (0:
// its start), in the orientation given.
void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion,
                                      void *a, int b, double x, double *ancho, double *canto);
BOOL descperf_tipo_perfil_igual(const descpiez_t *a, const descpiez_t *b);
miembro_metalico_t *descpiez_piezamet(const descpiez_t *pieza);
BOOL descpiez_traspuesta(const descpiez_t *pieza);
BOOL pzmetopr_seccion_constante(const miembro_metalico_t *miembro);
void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T);
descpiez_t *descpiez_lee(array_t *series_perfiles, int modo, FILE *fichero);
void descpiez_graba(const descpiez_t *pieza, array_t *series_perfiles, int modo, FILE *fichero);
perfil_t *perfil_lee_ref(array_t *series, FILE *fichero, int modo);
void perfil_graba_ref(const perfil_t *perfil, array_t *series, int modo, FILE *fichero);

// --- what the floor model uses of a column piece ---
double descpiez_hdim_x(const descpiez_t *pieza);   // widths of a rectangular concrete piece
double descpiez_hdim_y(const descpiez_t *pieza);
double descpiez_hdiam(const descpiez_t *pieza);    // diameter of a circular one
BOOL descpiez_iguales(const descpiez_t *p1, const descpiez_t *p2);
// The offsets (ox, oy) of the centre of the section's bounding box from
// the member axis and its overall dimensions (dx, dy), at posicion along
// the member (NULL: its start), for the job's steel data (obra_datos_acero).
void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, const void *datos, BOOL traspuesta,
                                      const double *posicion, double *ox, double *oy, double *dx, double *dy);
// A new text with the section name of a steel member.
char *pzmet_nombre_seccion(const miembro_metalico_t *miembro, const void *materiales);
