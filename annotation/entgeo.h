// entgeo.h - interactive work on dimension geometries: typing the exact
// value of a dimension (after a point was placed, or picked by its text on
// the plan), turning a click into a point, and moving a point with the
// segments that end at it.
//
// Every step takes the geometry, a base flag or a reference's base flag
// and an associated set (the point set is cota_puntos_geo of them), and the
// key of the option's event: -1 the option is being left, '1' the select
// button, '2' the end button, '0' a pointer movement.  Answers: -1
// (FINALIZAR), 0 go on, 1 end button or cancelled, 2 done.  A tolerance is
// the distance within which a click designates an existing point; 0 for an
// exact (typed or snapped) position, after which nothing is asked.
//
// The value box edits the magnitude (at most 600; at least 0.001, or 0
// with zero allowed), the stored value keeping its sign.  The move is a
// two-state machine (idle, moving) with module state; one move at a time.
#pragma once

#include "cotas.h"
#include "plat_base.h"

struct array_t;

#define FINALIZAR (-1)
// The pointer left the drawing area / came back (actions of a move event).
#define EGEO_MUEVE_NORMAL 0
#define SALE_VENTANA 1
#define EGEO_ENTRA_VENTANA 2

/* ---------------------------------------------------------------- values */

int16_t egeo_edita_valor(double x, double y, BOOL permite_cero, double *valor);
// The validator of the box (CIERTO: the text is accepted).
BOOL egeo_valor_valido(const char *texto, BOOL permite_cero);
void egeo_pos_texto(double x1, double y1, double x2, double y2, int16_t nivel, double *x, double *y);
int16_t egeo_edita_alin(cota_ref_t punto, uint16_t asoc, geo_t *geo, double tolerancia);
int16_t egeo_edita_coord(cota_ref_t punto, uint16_t asoc, geo_t *geo, double tolerancia);
int16_t egeo_edita_horver(cota_ref_t punto, uint16_t asoc, geo_t *geo);
int16_t egeo_edita_cota(BOOL de_base, uint16_t asoc, geo_t *geo, int tecla, double x, double y);

/* ---------------------------------------------------------------- entry and move */

int16_t egeo_entra_punto(void *datos, BOOL de_base, uint16_t asoc, BOOL *asocArray, geo_t *geo, int tecla, double x,
                         double y, double tolerancia, cota_ref_t movido, cota_ref_t *punto, BOOL *nuevo,
                         double *desfase);
int16_t egeo_entra_horver(void *datos, BOOL de_base, uint16_t asoc, BOOL *asocArray, geo_t *geo, int tecla, double x,
                          double y, char HoV, double tolerancia, cota_ref_t movido, cota_ref_t *punto, BOOL *nuevo,
                          double *desfase);
// desfase: two doubles, or NULL for none.
void egeo_desfase(const cota_puntos_t *puntos, char tipo, cota_ref_t punto, double x, double y,
                  double *desfase);
struct array_t *egeo_vecinos(cota_ref_t punto, const cota_puntos_t *puntos, const cota_segs_t *segmentos);
int16_t egeo_mueve_punto(BOOL de_base, uint16_t asoc, geo_t *geo, int tecla, double x, double y, double tolerancia,
                         int16_t accion);
// Whether a move is under way (the moved point is picked).
BOOL egeo_moviendo(void);
