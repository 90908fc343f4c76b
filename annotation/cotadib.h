// cotadib.h - drawing of dimension geometries: the primitives (dimension
// lines with their value, extension and guide lines, border dimensions of
// 'H' and 'V' lines, rubber bands, segments, point markers and the origin
// symbol) and the drawing of a whole point set as dimension chains.
//
// World units (metres) throughout; only the placement at the view border
// is worked out in pixels.  Two layers, "COTAS" (dimensions) and "COTASEG"
// (segments and markers), defined on the screen channel by
// cdib_inicia_capas; every primitive saves the screen's graphic state
// before it sets its own attributes and puts it back after.  Text height h
// = 0.2, a level's line 0.3h + 1.6h x level to the left of the reading
// direction; values rounded to 0.001, nothing drawn for one that rounds to
// 0.
//
// Departure, a fault mended: a value is written 0.2 high; at the plan's
// usual zoom that was too low for any bitmap font and every value went down
// as a solid block, so it is written no lower than the screen's standard
// text (the levels keep their places).
//
// While a point set is drawn, the coordinates that already have a guide
// line are kept in two sets (x values: vertical lines, y values:
// horizontal), freed when the drawing ends; the levels of the set's
// dimensions are counted as the points go by (the same counts as
// egeo_nivel_alin / _x / _y, which count over the earlier points).
#pragma once

#include "cotas.h"
#include "plat_base.h"
#include "vplan.h"

struct array_t;

#define CDIB_ALTO_TEXTO 0.2

/* ---------------------------------------------------------------- primitives */

void cdib_inicia_capas(vplan_salida_t *salida);
BYTE cdib_capa_cotas(void);
BYTE cdib_capa_segmentos(void);
void cdib_acota(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double valor, int16_t nivel);
void cdib_resalta_cota(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t nivel);
void cdib_linea_cota(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void cdib_desplaza_nivel(double *x1, double *y1, double *x2, double *y2, int16_t nivel);
// The coordinate (world x for 'H', world y for 'V') at which the border
// dimension between coordinates a and b stands.
double cdib_posicion_borde(char HoV, double a, double b);
void cdib_acota_horver(vplan_salida_t *salida, char HoV, double a, double b, double valor);
void cdib_linea_referencia(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void cdib_guia_x(vplan_salida_t *salida, double x);
void cdib_guia_y(vplan_salida_t *salida, double y);
void cdib_elastico(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void cdib_elastico_vecinos(vplan_salida_t *salida, double x, double y, struct array_t *vecinos);
void cdib_segmento(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void cdib_cruz(vplan_salida_t *salida, uint16_t punto, const cota_puntos_t *puntos, int32_t escala);
void cdib_marca_punto(vplan_salida_t *salida, uint16_t punto, const cota_puntos_t *puntos);
void cdib_dibuja_origen(vplan_salida_t *salida);

/* ---------------------------------------------------------------- a point set */

// The whole set on the current channel in the current view.
void egeo_dibuja_puntos(const cota_puntos_t *puntos);
// Extension lines and dimensions of point punto drawn at (x, y).
void egeo_dibuja_cotas_punto(double x, double y, uint16_t punto, const cota_puntos_t *puntos);
int16_t egeo_nivel_alin(uint16_t punto, const cota_puntos_t *puntos);
int16_t egeo_nivel_x(uint16_t punto, const cota_puntos_t *puntos);
int16_t egeo_nivel_y(uint16_t punto, const cota_puntos_t *puntos);

// The visible window's ends of the line x = valor (y = valor); FALSO when
// it does not cross the window.
BOOL cdib_recorta_linea_x(double x, double *y1, double *y2);
BOOL cdib_recorta_linea_y(double y, double *x1, double *x2);
