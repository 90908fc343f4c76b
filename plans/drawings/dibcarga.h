// dibcarga.h - the load symbols of floor plans and floor plan sheets: a
// point load as its mark with the value beside it, a line load as its line
// with the value along it, a surface load as its outline with the value in
// a label joined to every corner by a leader.  Coordinates come in model
// units and are divided by the drawing's scale divisor; values are
// converted to the user's unit system (kinds 1 point, 2 line, 30 surface)
// and written with two decimals, "." and no thousands separator.
//
// Departures on purpose:
// - Missing points, fewer than 3, a non-positive divisor, a zero-length line
//   or a non-finite value or coordinate were assertions (a zero-length line
//   then divided by zero): the load is not drawn, said once.
// - The point-load mark is the centre mark (vplan_marca_centro) of diameter
//   2 d: the output layer has no mark of its own for point loads.
// - The floor drawings' load slots (dibcarga_sp_*) hand over the load's
//   layer where these take a colour; the slots draw in the layer's own
//   colour (VPLAN_PORCAPA), never in a colour numbered as the layer.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;
struct punto_t;
struct lista_t;

typedef struct dibcarga_punto_t {
    double x, y;
} dibcarga_punto_t;

// Writes the value at (x, y); the text's plotted length in *longitud when given.
void dibcarga_texto_valor(struct vplan_salida_t *salida, double x, double y, double altura, double valor,
                          BYTE justificacion, double *longitud);
// A leader from the box of half-sizes semiAncho x semiAlto centred at
// (x2, y2) to (x1, y1), pulled back 5 % of its length; nothing for a point
// inside the box.
void dibcarga_linea_guia(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                         double semiAncho, double semiAlto);
void dibcarga_carga_puntual(struct vplan_salida_t *salida, double valor, double divEscala, double x, double y,
                            double altura, BYTE color, double d);
void dibcarga_carga_lineal(struct vplan_salida_t *salida, double valor, double divEscala, double x1, double y1,
                           double x2, double y2, double altura, BYTE color, BYTE pluma);
void dibcarga_carga_superficial(struct vplan_salida_t *salida, double valor, double divEscala,
                                const dibcarga_punto_t *puntos2D, int32_t numPuntos, double x, double y,
                                double altura, BYTE colorContorno, BYTE colorGuias, BYTE plumaContorno);

// The floor drawings' three load slots (servplan.h's carga_puntual,
// carga_lineal, carga_superficial): the load's layer is already current and
// every stroke takes its colour.  A missing end point draws nothing (said);
// the surface's outline is a list of punto_t.
void dibcarga_sp_puntual(struct vplan_salida_t *salida, double valor, double divEscala, double x, double y,
                         double alto, BYTE capa, double d);
void dibcarga_sp_lineal(struct vplan_salida_t *salida, double valor, double divEscala, const struct punto_t *p1,
                        const struct punto_t *p2, double alto, BYTE capa, BYTE pluma);
void dibcarga_sp_superficial(struct vplan_salida_t *salida, double valor, double divEscala, struct lista_t *puntos,
                             double cx, double cy, double alto, BYTE capa, BYTE pluma);
