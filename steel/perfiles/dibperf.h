// dibperf.h - the dimensioned drawing of a profile.
//
// The dialogs that choose or edit a profile show it as a small drawing: its
// outline and, for each leading datum of its type (the data a user types:
// dimensions, or the four properties of a generic profile), one dimension
// item: a dimension line between two points of the outline, or a text line
// "%s = %g" (symbol and value) under the drawing.  A legend that states the
// unit closes the drawing (not for the generic profile, whose drawing is a
// fixed symbol).  The items are built per type into an array indexed by the
// datum's index, so a click on a dimension line names the datum to edit.
//
// Coordinates are metres in the profile's own frame: the profile box goes
// from (0, 0) to (ex, ey) of its type; texts are 0.015 high.  Each dimension
// line is laid out as the segment dimensioning draws it (offset 0.025, ticks
// 0.004, its length in millimetres with one decimal); the limits of the
// drawing grow by every item as it is added, so the lines that are placed
// "at the right edge" or "at the bottom edge" stack outside the earlier
// ones, and each text line comes under the previous one.
//
//     cota_t   x_ini, y_ini   first point (a text: its top left)
//              x_fin, y_fin   second point (a text: its top right)
//              lado           a line: CIERTO left of first -> second, FALSO right
//              es_texto       CIERTO for a text line
//
// Records: an item array (elem_PUNTERO) belongs to whoever received it and
// is freed with arr_DestruirPunteros(cotas, dibperf_libera_cota); its
// entries are NULL for data without an item.  Null data, a type above 33, a
// zero box, a second item for one index, a dimension line against its
// direction, a colour above 16 and a text over 100 characters are
// assertions or internal errors of "dibperf (PERFIL2)".
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"

#define DIBPERF_ALTO_TEXTO 0.015
#define DIBPERF_MAX_TEXTO 100

typedef struct cota_t {
    double x_ini, y_ini;
    double x_fin, y_fin;
    int16_t lado;       // 16-bit boolean
    int16_t es_texto;   // 16-bit boolean
} cota_t;

/* ---------------------------------------------------------------- items */

// The items of a profile; lim (or NULL) grows by the box, the items and the
// legend's room.
array_t *dibperf_cotas(uint16_t tipo_perfil, const array_t *datos, struct limites_t *lim);
array_t *dibperf_cotas_perfil(uint16_t tipo_perfil, const array_t *datos);
void dibperf_libera_cota(void *cota);
// "%s = %g", or "%s (%s) = %g" with a unit other than millimetres, of a
// datum kind and its value in internal units.
void dibperf_texto_dato(int tipo_dato, double valor, char *texto, size_t tamanyo);
// The text a dimension line writes: its length in mm, one decimal, "%g".
void dibperf_texto_cota(const cota_t *cota, char *texto, size_t tamanyo);

/* ---------------------------------------------------------------- limits */

void dibperf_extension_con_cotas(uint16_t tipo_perfil, const array_t *datos, double *ox, double *oy, double *ex,
                                 double *ey);
void dibperf_limites_perfil(uint16_t tipo_perfil, const array_t *datos, double *ox, double *oy, double *ex,
                            double *ey);

/* ---------------------------------------------------------------- drawing */

void dibperf_dibuja_perfil(vplan_salida_t *salida, uint16_t tipo_perfil, const array_t *datos, BYTE capa);
// Every item and (but for the generic profile) the legend; with cotasPerfil
// (whose pointer must be NULL) the items go to the caller, else they are freed.
void dibperf_dibuja_cotas(vplan_salida_t *salida, uint16_t tipo_perfil, const array_t *datos, array_t **cotasPerfil,
                          BYTE capa);
// One item in a colour (the datum being edited); valor is the datum's value.
void dibperf_dibuja_cota_color(vplan_salida_t *salida, const array_t *cotas, uint16_t indice, uint16_t tipo_perfil,
                               double valor, BYTE capa, BYTE color);

/* ---------------------------------------------------------------- picking */

// The index of the item nearest to (x, y); a tie keeps the earlier index.
uint16_t dibperf_cota_mas_proxima(const array_t *cotas, double x, double y);
// The segment the nearest-item search measures to: a text's top edge half a
// text height down, a dimension line's segment 0.015 to its side.
void dibperf_segmento_referencia(const cota_t *cota, double *x1, double *y1, double *x2, double *y2);
