// vikpixel.h - drawing between pixel points of a screen zone.
//
// The drawing functions the environment hands to its zone-drawing
// operations (d_DibujaEnPantalla, d_DibujaEnMapa) and that commands use for
// rubber bands.  Points are punto_t in pixels with y counted UPWARDS from
// the bottom of the client area; each function turns y into a device row as
// d_YSIZE() - 1 - y (the marker as d_YSIZE() - round(y)).
//
// The _xor functions draw in exclusive-or with thickness 0, so the same call
// erases what the previous one drew; they, and the thick circle, save the
// graphic attributes and restore them.  vikp_linea, vikp_marca_punto,
// vikp_circulo and vikp_rectangulo draw with the attributes in force.
#pragma once

#include "punto.h"

void vikp_linea(punto_t *p, punto_t *q);             // clipped to the screen
void vikp_linea_xor(punto_t *p, punto_t *q);
void vikp_linea_marca_xor(punto_t *p, punto_t *q);   // and the marker at p
void vikp_linea_doble_xor(punto_t *p, punto_t *q);   // a two-pixel band
void vikp_marca_punto(punto_t *p);                   // 3 x 3 square
void vikp_circulo(punto_t *p, double r);
void vikp_circulo_grueso(punto_t *p, double r);
void vikp_circulo_xor(punto_t *p, double r);
void vikp_rectangulo(punto_t *p, punto_t *q);
void vikp_rectangulo_xor(punto_t *p, punto_t *q);

void ent_cursor_espera(void);   // the wait cursor at once
