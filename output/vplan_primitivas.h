// vplan_primitivas.h - drawing primitives of the output channels.
//
// Lines, circles, arcs, solids, polylines, polygons, ellipses and texts are
// drawn on a channel without knowing its kind: each primitive adds the
// channel's origin offset to its points and hands them to the plot-file
// writer (SALIDA_FILE), the DXF writer (DXF kinds) or the generic device
// (screen, limits, printer, panel).  Strings, totals and blocks are kept by
// plot files only.  The text-box geometry here serves the text primitives,
// the extents code and the limits channel.
//
// Text justification 1..15: column (j - 1) mod 3 is the left end, middle or
// right end of the text; rows 1-3 bottom edge, 4-6 half height, 7-9 top
// edge, 10-12 a baseline row, 13-15 a middle row of numbers.  The box of a
// text of length L and height h along (cos, sin) has the half-length vector
// p = (L cos / 2, L sin / 2) and the half-height vector r = (-h sin / 2, h cos / 2).
//
// Rules: lengths are never offset.  Ellipses and filled polygons are drawn
// only by generic channels; filled polygons and the 3D primitives take no
// origin offset.  A text whose length is -1.0 has no known length yet (it
// holds bracketed fields that are filled when its plot file is drawn).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "vplan.h"

// --- lines and outlines ---
void vplan_linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void vplan_linea_horizontal(vplan_salida_t *salida, double x1, double y, double x2);
void vplan_linea_vertical(vplan_salida_t *salida, double x, double y1, double y2);
void vplan_rectangulo(vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void vplan_triangulo(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3);
void vplan_linea_3D(vplan_salida_t *salida, double x1, double y1, double z1, double x2, double y2, double z2);

// --- circles, arcs, ellipses ---
void vplan_circulo(vplan_salida_t *salida, double x, double y, double radio);
void vplan_circulo_relleno(vplan_salida_t *salida, double x, double y, double radio);
// Counter-clockwise from (x1, y1) to (x2, y2); the same direction is a full circle.
void vplan_arco(vplan_salida_t *salida, double xc, double yc, double x1, double y1, double x2, double y2);
void vplan_arco_orientado(vplan_salida_t *salida, double xc, double yc, double x1, double y1,
                          double x2, double y2, BOOL invertir);
void vplan_elipse(vplan_salida_t *salida, double x, double y, double a, double b, double q1, double q2,
                  double q3, int entero);

// --- solids, polylines, polygons ---
void vplan_solido(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4, BOOL relleno);
void vplan_triangulo_solido(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3);
void vplan_comienza_polilinea(vplan_salida_t *salida);
void vplan_vertice(vplan_salida_t *salida, double x, double y);
void vplan_termina_polilinea(vplan_salida_t *salida);
// A closed polyline of the points (elem_PUNTO2D); nothing for an empty array.
void vplan_polilinea(vplan_salida_t *salida, const array_t *puntos);
void vplan_comienza_cara_3D(vplan_salida_t *salida);
void vplan_vertice_3D(vplan_salida_t *salida, double x, double y, double z);
void vplan_termina_cara_3D(vplan_salida_t *salida);
void vplan_poligono_relleno(vplan_salida_t *salida, const array_t *puntos, BYTE color);

// --- texts ---
void vplan_texto(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion,
                 double alto, double ancho, double coseno, double seno, int16_t estilo);
void vplan_texto_con_longitud(vplan_salida_t *salida, const char *texto, double x, double y,
                              BYTE justificacion, double alto, double ancho, double coseno,
                              double seno, double longitud);
void vplan_texto_con_clave(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo, const char *clave, double ox, double oy);
// A text that may hold bracketed fields; estilo -1: length -1.0 always.
void vplan_texto_con_campo(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo);
void vplan_texto_enmarcado(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo);

// --- records kept by plot files, and screen operations ---
void vplan_graba_cadena(vplan_salida_t *salida, const char *texto);
void vplan_graba_total(vplan_salida_t *salida, BYTE indice, double valor);
uint16_t vplan_comienza_bloque(vplan_salida_t *salida);   // its number (0 on screens)
void vplan_termina_bloque(vplan_salida_t *salida);
void vplan_borra(vplan_salida_t *salida);

// --- text boxes ---
void vplan_caja_texto(double x, double y, BYTE justificacion, double alto, double coseno, double seno,
                      double longitud, double *xc, double *yc, double *px, double *py, double *rx, double *ry);
// Corners lower left, lower right, upper right, upper left (x[4], y[4]).
void vplan_esquinas_texto(double longitud, double x, double y, double alto, BYTE justificacion,
                          double coseno, double seno, double *xs, double *ys);
void vplan_gira_punto(double *x, double *y, double xc, double yc, double coseno, double seno);
