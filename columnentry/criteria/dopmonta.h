// dopmonta.h - montage bars or stirrup holders in the beams of a job.
//
// Dialog 4191 of the column-entry resources chooses between montage bars
// (item 2) and stirrup holders (item 3), both image buttons.  With stirrup
// holders, items 8 to 13: their overlap with the top bars (item 9, 5 to 30
// cm) and their least length (item 11, 50 to 300 cm).  With montage bars,
// items 14 to 21: the arrangement at the beam's ends and inside it, each a
// picture (16 of EXTREMO.MMN, 17 of MONTAJE.MMN) that, like buttons 14 and
// 15, opens its chooser (dialogs 4192 and 4193: image buttons 0 to 4 or 0
// to 5; a click on the current one accepts it, on another makes it
// current), and two description lines (18, 19 and 20, 21; texts 1428 to
// 1437 of the mode's catalog, a text group for the whole call).  End values
// are 0, 1, 2, 4 and 5 (3, anchored in the extension, is never offered),
// shown as indices 0 to 4.  All values are working copies written back only
// on acceptance; those of the kind not chosen are written back unchanged.
//
// Mended: an end index of 5 or more or an intermediate value of 6 or more
// read from a job was an assertion after which it indexed the pictures and
// texts past their ends; it is reported once and shown as the first entry.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define DOPMONTA_DIALOGO 4191
#define DOPMONTA_EXTREMOS 4192
#define DOPMONTA_INTERMEDIOS 4193
#define DOPMONTA_MONTAJE "/usr/VELK/BRALDEN/MONTAJE.MMN"
#define DOPMONTA_EXTREMO "/usr/VELK/BRALDEN/EXTREMO.MMN"
#define DOPMONTA_NUM_EXTREMOS 5
#define DOPMONTA_NUM_INTERMEDIOS 6

// The end index of an end value and back (value 3 has no index).
int16_t dopmonta_indice_extremo(uint16_t valor);
uint16_t dopmonta_valor_extremo(int16_t indice);
// 1 when accepted.
int16_t dopmonta_opciones(BOOL *disponer_montaje, uint16_t *intermedio, uint16_t *extremo, double *solape,
                          double *longitud_minima);
