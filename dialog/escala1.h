// escala1.h - a simple mapping for small diagrams drawn through a channel.
//
// escala1 maps a world box into part of a window with separate x and y
// factors, leaving a 10 % margin on each side of the box and 2 pixels inside
// the pixel rectangle.  esc1_Define also turns the e0 scale into the
// identity of the whole client area and switches the e0 output to the user
// item, so that the pixel points esc1_ hands to the channel land where they
// were computed; esc1_Termina switches it back to the plan window.
//
// Module state only (origins and factors); nothing is allocated.  Pixel y
// counts rows from the bottom, as every scale does.  Preconditions are
// assertions with source "escala1 (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "vplan.h"

/* ---------------------------------------------------------------- set-up */

// izq, der are columns, inf, sup window rows of the pixel rectangle; the
// world box must have maxx > minx and maxy > miny.  On a channel that is not
// a screen a layer "PANTALLA" (pen 1, colour 7) is defined and selected.
void esc1_Define(vplan_salida_t *salida, int16_t izq, int16_t inf, int16_t der, int16_t sup, double minx,
                 double miny, double maxx, double maxy);
void esc1_Termina(vplan_salida_t *salida);   // the e0 output back to the plan window

/* ---------------------------------------------------------------- conversions (either pointer may be NULL) */

void esc1_APixels(double *x, double *y);
void esc1_AMetros(double *x, double *y);
double esc1_AnchoAPixels(double x);
double esc1_AnchoAMetros(double x);
double esc1_AltoAMetros(double y);

/* ---------------------------------------------------------------- drawing (gruesa: pen 2, else pen 1) */

void esc1_Linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t gruesa);
void esc1_LineaHorizontal(vplan_salida_t *salida, double x1, double y, double x2, int16_t gruesa);
void esc1_LineaVertical(vplan_salida_t *salida, double x, double y1, double y2, int16_t gruesa);
// Heights and widths are multiplied by the x factor.
void esc1_Texto(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion, double alto,
                double ancho, double coseno, double seno, int16_t estilo);
