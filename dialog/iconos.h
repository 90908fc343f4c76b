// iconos.h - icon images of ICONO resources, and two image helpers of the
// screen layer.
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

// Draws a one-bit lado x lado picture (rows of whole 16-bit words) at (x, y)
// on the active drawing context: set bits in colorTinta, clear ones in
// colorFondo.
void d_DibujaMascara(int16_t x, int16_t y, int16_t lado, const uint8_t *bits, int16_t colorFondo,
                     int16_t colorTinta);
// Bytes needed to keep an image of the rectangle at the screen's depth.
int32_t d_TamanyoImagen(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
