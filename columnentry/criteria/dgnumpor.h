// dgnumpor.h - the order in which the frames of a job are numbered.
//
// Dialog 4198 of the column-entry resources: four pairs of radio buttons,
// one group each (2/3 horizontal or vertical frames first, 4/5 horizontal
// frames from bottom to top or from top to bottom, 6/7 vertical frames from
// left to right or from right to left, 8/9 vertical frames drawn from bottom
// to top or from top to bottom), the first of each pair a flag of 1; item 10
// a picture of three horizontal and two vertical frames (PORTICO.MMN) with
// the number each would get written over it, redrawn on every click; items
// 11 to 13 separators.  The flags go back only on acceptance.
//
// The numbers are written horizontally at their places; the vertical
// frames' numbers are not turned to read along their frames.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define DGNUMPOR_DIALOGO 4198
#define DGNUMPOR_IMAGEN "/usr/VELK/BRALDEN/PORTICO.MMN"

// The numbers at positions 0 to 2 (horizontal frames, top to bottom) and 3,
// 4 (left and right vertical frames).
void dgnumpor_numeros(BOOL horizontales_primero, BOOL horizontales_abajo_arriba, BOOL verticales_izq_der,
                      int16_t numeros[5]);
// 1 when accepted.
int16_t dgnumpor_numeracion_porticos(BOOL *numerar_primero_porticos_horizontales,
                                     BOOL *numerar_porticos_horizontales_de_abajo_a_arriba,
                                     BOOL *numerar_porticos_verticales_de_izq_a_der,
                                     BOOL *dibujar_porticos_verticales_de_abajo_a_arriba);
