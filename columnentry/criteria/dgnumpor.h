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
#include "dialogos.h"
#include "plat_base.h"

#define DGNUMPOR_DIALOGO 4198
#define DGNUMPOR_IMAGEN "/usr/VELK/BRALDEN/PORTICO.MMN"

// The numbers at positions 0 to 2 (horizontal frames, top to bottom) and 3,
// 4 (left and right vertical frames).
void dgnumpor_numeros(BOOL horizontales_primero, BOOL horizontales_abajo_arriba, BOOL verticales_izq_der,
                      int16_t numeros[5]);
// --- dialogs of radio pairs over a numbered picture (frames, slab panels) ---
// Radio pairs from item 2, one group a pair (2 + 2g and 3 + 2g), the first of
// each pair a flag of 1; a picture item showing image `nivel` of `imagen`,
// redrawn with `numeros` whenever a radio is clicked (and drawn by the
// dialog's draw function); separators from `sep_desde` to `sep_hasta`.
// 1 when accepted, the n flags written back.
int16_t dgnumpor_ejecuta_pares(qdlog d, BOOL *const flags[], int16_t n, int16_t dibujo, const char *imagen,
                               int16_t nivel, int16_t sep_desde, int16_t sep_hasta, dlg_func_dib_t numeros);
// Whether the first radio of pair g is the marked one.
BOOL dgnumpor_primera_de_par(qdlog d, int16_t g);

// 1 when accepted.
int16_t dgnumpor_numeracion_porticos(BOOL *numerar_primero_porticos_horizontales,
                                     BOOL *numerar_porticos_horizontales_de_abajo_a_arriba,
                                     BOOL *numerar_porticos_verticales_de_izq_a_der,
                                     BOOL *dibujar_porticos_verticales_de_abajo_a_arriba);
