// piezas.h - what the job uses of the steel profiles and members: the
// column pieces of a storey, owned through the piece library together with
// the job's profile series.  The member's properties and outline are
// pzmetcal.h, pzmetopr.h and pzmetdib.h; the old profile tables antperf.h;
// the rest of the piece's own operations descpiez.h.
#pragma once

#include <cstdio>
#include "antperf.h"
#include "array.h"
#include "descperf.h"   // the profile references of members and results
#include "plat_base.h"
#include "serperf.h"    // the job's profile series in the job file

#define DESCPIEZ_HORMIGON_RECTANGULAR 0
#define DESCPIEZ_HORMIGON_CIRCULAR 1
#define DESCPIEZ_METALICA 2
#define DESCPIEZ_GENERICA 3

typedef struct descpiez_t descpiez_t;
typedef struct miembro_metalico_t miembro_metalico_t;

int descpiez_tipo(const descpiez_t *pieza);
descpiez_t *descpiez_crea_hormigon_rectangular(double ancho_x, double ancho_y);
descpiez_t *descpiez_crea_hormigon_circular(double diametro);
// A steel piece taking over the member.
descpiez_t *descpiez_crea_metalica(miembro_metalico_t *pieza, BOOL traspuesta);
// The steel piece of one profile of the job's series (the piece of files
// and archive jobs before the piece library): the profile's single member.
// NULL for a profile that no member takes.
descpiez_t *descpiez_crea_metalica(const descr_perfil_t *perfil, const array_t *series_perfiles, BOOL traspuesto);
descpiez_t *descpiez_copia(const descpiez_t *pieza, array_t *series_perfiles);
void descpiez_libera(descpiez_t *pieza, array_t *series_perfiles);
// The distances from the piece's axis (a steel piece's centroid, where the
// drawing puts the column's point) to its edges towards +x, -x, +y and -y;
// each output may be NULL.  A steel piece's member must be of constant
// section.
void descpiez_distancias_bordes(const descpiez_t *pieza, array_t *series_perfiles, double *d_mas_x, double *d_menos_x,
                                double *d_mas_y, double *d_menos_y);
// The member of a steel piece follows a new concrete or rolled steel code;
// other kinds are left alone.  *avisado makes each warning show once.
void descpiez_actualiza_hormigon(descpiez_t *pieza, BOOL *avisado);
void descpiez_actualiza_acero(descpiez_t *pieza, BOOL *avisado);
miembro_metalico_t *descpiez_piezamet(const descpiez_t *pieza);
BOOL descpiez_traspuesta(const descpiez_t *pieza);
// longitud_pieza: the member length the haunch checks use, or NULL.  A
// damaged piece is the file's read error.
descpiez_t *descpiez_lee(array_t *series_perfiles, const double *longitud_pieza, FILE *fichero);
void descpiez_graba(const descpiez_t *pieza, array_t *series_perfiles, const double *longitud_pieza, FILE *fichero);

// --- what the floor model uses of a column piece ---
double descpiez_hdim_x(const descpiez_t *pieza);   // widths of a rectangular concrete piece
double descpiez_hdim_y(const descpiez_t *pieza);
double descpiez_hdiam(const descpiez_t *pieza);    // diameter of a circular one
BOOL descpiez_iguales(const descpiez_t *p1, const descpiez_t *p2);
// A new text with the name of a steel member (ancho not 0: at most ancho
// characters).
char *pzmetlst_nombre(const miembro_metalico_t *pieza, const array_t *series_perfiles, uint16_t ancho);
// The listing label of a piece, a new text: "HR(%fx%f)" of a rectangle's
// widths, "HC(%f)" of a circle's diameter, a steel member's name, a generic
// profile's name; ancho not 0 shortens it to at most ancho characters.
char *piezalst_nombre(const descpiez_t *pieza, const array_t *series_perfiles, uint16_t ancho);
