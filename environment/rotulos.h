// rotulos.h - labels: short texts beside elements of the floor plan, at a
// fixed size in screen pixels, in exclusive-or, along a direction.
//
// ro_inicia fixes the direction (a unit vector), the ink colour (1..254)
// and the letter size, and saves the text attributes (the caller's text
// restore pairs it).  The letter size is the screen font's character
// height, at least 12 pixels on screens of the smaller size classes.
// Nothing is drawn on plot-file channels.
#pragma once

#include "punto.h"
#include "vplan.h"

void ro_inicia(double coseno, double seno, int16_t color);
void ro_pon_tam_letra(void);
double ro_tam_letra(void);
// Draws texto at p, a position in screen pixels (y from the bottom).
void ro_dibuja_rotulo(vplan_salida_t *salida, const punto_t *p, const char *texto);
