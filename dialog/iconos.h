// iconos.h - icon images of ICONO resources.
//
// An icon record owns its type tag "ICONO" and its image block:
//
//     imagen: int16 width | int16 height | rows ...
//     rows:   npix rows top to bottom, each ((npix + 15) / 16) * 2 bytes,
//             bit 7 of the first byte leftmost, padding bits 0
//
// Icons are square, npix a multiple of 8, drawn in two colour indices.
//
// Every precondition is an assertion with source "iconos (DIALOGOS)".
#pragma once

#include "plat_base.h"

typedef struct icono_t {
    char *tipo;        // "ICONO"
    int16_t id;
    int16_t npix;
    uint8_t *imagen;
} icono_t;
typedef icono_t *qicon;

typedef struct {
    int16_t x, y;
} punto16_t;

qicon ico_Crea(int16_t id, int16_t npix, const uint8_t *datos);
void ico_Libera(qicon qicon);
void ico_Dibuja(qicon qicon, punto16_t pos, int16_t colorTinta, int16_t colorFondo);
void img_Define(int16_t ancho, int16_t alto, uint8_t *imagen);
int16_t img_Ancho(const uint8_t *imagen);
int16_t img_Alto(const uint8_t *imagen);
uint8_t *img_Bits(uint8_t *imagen);

