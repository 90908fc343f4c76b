// dgraypil.h - the hatch drawn for columns that start, continue or end on a floor.
//
// Dialog 4197 of the column-entry resources: items 5 to 13 are nine image
// buttons in three rows (a column that starts, continues, ends on the floor)
// of three (hatch kind 0 none, 1 one direction, 2 two directions, images 0
// to 2 of RAYPIL.MMN); item 14 a frame.  The button of each row's kind is
// framed sunken, the others raised; a click on a button makes its kind the
// row's.  The three kinds go back only on acceptance.
//
// Mended: a kind outside 0..2 read from a job indexed the frames and images
// past their three; it is reported once and shown as the first kind.
#pragma once

#include <cstdint>

#define DGRAYPIL_DIALOGO 4197
#define DGRAYPIL_IMAGENES "/usr/VELK/BRALDEN/RAYPIL.MMN"
#define DGRAYPIL_USR_PRIMERO 5
#define DGRAYPIL_USR_ULTIMO 13
#define DGRAYPIL_USR_MARCO 14

int16_t dgraypil_rayado(uint16_t *rayado_pilar_nace, uint16_t *rayado_pilar_continua, uint16_t *rayado_pilar_muere);
