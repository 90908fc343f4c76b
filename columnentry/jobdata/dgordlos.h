// dgordlos.h - the order in which the slabs of a job are numbered.
//
// Dialog 3007 of the floor resources (UNIDIR, made current by the caller):
// three pairs of radio buttons, one group each (2/3 horizontal rows first
// or vertical columns first, 4/5 from bottom to top or top to bottom, 6/7
// from left to right or right to left; the first of each pair a flag of 1),
// item 8 a picture of four panels in a 2 x 2 grid (image 1 of PORTICO.MMN)
// with the number each panel would get written over it whenever a radio is
// clicked or the dialog drawn, items 9 and 10 separators.  The flags go
// back only on acceptance.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define DGORDLOS_DIALOGO 3007
#define DGORDLOS_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGORDLOS_IMAGEN "/usr/VELK/BRALDEN/PORTICO.MMN"
#define RB_NUMERAR_PRIMERO_VERTICALES 3
#define RB_NUMERAR_DE_ARRIBA_A_ABAJO 5
#define RB_NUMERAR_DE_DER_A_IZQ 7
#define USR_DIBUJO 8

// The panel numbers: top left, top right, bottom left, bottom right.
void dgordlos_numeros(BOOL horizontal, BOOL de_abajo_a_arriba, BOOL de_izq_a_der, int16_t numeros[4]);
// 1 when accepted.
int16_t dgordlos_orden_numeracion(BOOL *horizontal, BOOL *de_abajo_a_arriba, BOOL *de_izq_a_der);
