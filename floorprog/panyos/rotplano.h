// rotplano.h - the texts of the floor-plan drawings: a text collected for
// the plan's list of point texts, and a block of text lines (a label) laid
// out around an anchor point in any direction, drawn at once or collected.
//
// Collected texts go to puTextos (planunip.h), created by the first text;
// the floor-plan content writer draws them on their layer and empties it.
// A collected text is a ptx_t whose point is its lower-left corner, with its
// height in altura and the angle in radians.
//
// Anchors 1..9 (0 counts as 5) place the block by the fraction (fx, fy) of
// its width W along the text direction and of its height H across it:
//
//      1 (5,10)   2 (0,10)   3 (-5,10)
//      4 (5, 5)   5 (0, 5)   6 (-5, 5)        in tenths
//      7 (5, 0)   8 (0, 0)   9 (-5, 0)
//
// start = punto + (fx/10) W (cos, sin) + (fy/10) H (-sin, cos); the lines
// then run downwards across the text direction from there.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;
struct punto_t;

// A text at punto (taken by the record) for the plan's list.
void ptx_anyade_lista_plano(struct punto_t *punto, double angulo, double altura, const char *texto);

// Lays out n lines; igualar spaces every line by the greatest height;
// a_lista collects them with angulo, else they are drawn on salida.
// *ancho and *alto (either may be NULL) get the block's width and height.
void rotulo_dibuja_bloque(struct vplan_salida_t *salida, const struct punto_t *punto, int16_t anclaje, double angulo,
                          double cos, double sin, int16_t n, const char *const *textos, const double *alturas,
                          BOOL igualar, BOOL a_lista, double *ancho, double *alto);
