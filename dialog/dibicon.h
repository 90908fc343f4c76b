// dibicon.h - icon handles: images drawn as movable markers on the drawing.
//
// An icon handle owns one image record (level 0 of an image file) and
// remembers where the screen under its last drawing is kept:
//
//     handle_icono == INT_MAX   not on the screen (new, or erased)
//     handle_icono == 0         last drawn off the screen: nothing to put back
//     handle_icono in 1..16     the background slot of primitiv.h holding what lies under it
//
// An icon is centred on a world point of the drawing, converted with the
// output scale (escalas.h).  Drawing it again first drops the slot it held;
// erasing puts the background back.  Preconditions are assertions with
// source "dibicon (DIALOGOS)".
#pragma once

#include "bmpmmn.h"

typedef struct {
    mmn_t *lpmmn;           // owned
    int32_t handle_icono;
} icono_mmn_t;

icono_mmn_t *dic_CreaIcono(const char *fichMMN);   // NULL when the file cannot be read
// Non-zero when drawn; 0 (and nothing drawn) when the point is off the screen.
int16_t dic_DibujaIcono(double x, double y, uint16_t ancho, uint16_t alto, icono_mmn_t *manejador_icono);
// The top-left pixel (rows from the top) of an icon centred on a world point;
// non-zero when both are >= 0.
int16_t dic_PosicionIcono(double *x_pantalla, double *y_pantalla, double x, double y, uint16_t ancho, uint16_t alto);
icono_mmn_t *dic_BorraIcono(icono_mmn_t *manejador_icono);
void dic_LiberaIcono(icono_mmn_t *manejador_icono);
