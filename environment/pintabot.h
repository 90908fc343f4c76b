// pintabot.h - the button painter of the status line and the text menus.
//
// A button is a box (x, y, width, height in window pixels, rows from the
// top) drawn in one of a few states, with or without its frame, holding a
// text or a face drawn by a function.  The frame is the ring of pixels just
// outside the box, so that the whole box is the label's.  The state is a set of bits:
//
//     PB_DESHABILITADO 1   grey ink            PB_RESALTADO 8   hover colours
//     PB_ACTIVO        2   "on" colours        PB_ELEGIDO  16   selected colours
//     PB_PULSADO       4   sunken frame        PB_SIN_MARCO 32  no frame at all
//
// Texts are drawn one character a cell of the screen font, so that a column
// of the text is always the same pixel column.  The status-line symbols are
// characters of the symbol set below; the painter draws them itself with
// lines inside their cell (no symbol font is needed):
//
//     09 annotations hidden   0B origin entry   10 undo   11 redo
//     12 zoom window          1D snaps          7F increments (delta)
//     C0 view not rotated     DA view rotated   E0 angle  F9 annotations shown
//
// The painter draws on the active drawing target and leaves the graphic and
// text attributes as it found them.
#pragma once

#include <cstdint>
#include "plat_base.h"

enum {
    PB_NORMAL = 0, PB_DESHABILITADO = 1, PB_ACTIVO = 2, PB_PULSADO = 4, PB_RESALTADO = 8,
    PB_ELEGIDO = 16, PB_SIN_MARCO = 32
};

typedef void (*pb_func_dibujo_t)(uint16_t id, int16_t x, int16_t y, int16_t ancho, int16_t alto);

// Draws a text button: its background by state, the text centred in the box
// (from the left when it does not fit), the frame when `marco`.
void pb_boton_texto(const char *texto, int16_t x, int16_t y, int16_t ancho, int16_t alto, int16_t estado,
                     BOOL marco);
// Draws a button whose face a function draws.
void pb_boton_dibujo(pb_func_dibujo_t func, uint16_t id, int16_t x, int16_t y, int16_t ancho, int16_t alto,
                      int16_t estado, BOOL marco);
// Writes a text into a button from character column `columna`, on the
// background of the state, without touching the rest of the box.
void pb_texto_en_columna(const char *texto, int16_t columna, int16_t x, int16_t y, int16_t ancho, int16_t alto,
                          int16_t estado);
// The background and ink colours a state draws with.
void pb_colores(int16_t estado, int16_t *fondo, int16_t *tinta);
// Whether a character is one of the painter's own symbols.
BOOL pb_es_simbolo(unsigned char c);
