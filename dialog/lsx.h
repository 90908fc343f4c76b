// lsx.h - raised and sunken panels, and rows of labelled buttons.
//
// The status line, the zones of the main window and the button rows of plan
// views are drawn in a three-dimensional look made of coloured lines: frames
// two pixels outside a rectangle, panel backgrounds (plain, highlighted, or
// with a checkerboard overlay when pressed), texts with an optional embossed
// shadow, and rows of buttons laid out from left to right with hit testing.
//
// Palettes: eleven colour indices (field 5 is a line style, -1 solid):
//
//   field                       normal  alternative  2 colours
//   0 strip, dark box              0        8           0
//   1 panel background             0        0           0
//   2 highlight, overlay, edges   15       15           7
//   3 other edges                  7        7           7
//   4 inner shadow line            8        8           7
//   5 its line style              -1       -1          -1
//   6 embossed text                8        8           7
//   7 embossed shadow             15       15           0
//   8 plain text                   7        1           7
//   9 marked text                  7       12           7
//  10 text without frame           7        7           7
//
// Module state: the two palettes (built by lsx_Inicia) and the current one,
// the normal palette except while a panel is drawn.  Flags: LSX_RELIEVE
// embossed text, LSX_PULSADO pressed, LSX_HUNDIDO sunken, LSX_RESALTADO
// highlighted background, LSX_MARCADO marked text, LSX_SOLO_TEXTO no frame
// nor background.
//
// Coordinates are window pixels (rows from the top); rectangles are given
// by the top-left corner, width and height.  Character cells are d_FONTX x
// d_FONTY.  A button row is an array of labels; a NULL label is a gap one
// character wide.  Preconditions are assertions with source "lsx (DIALOGOS)".
#pragma once

#include "plat_base.h"

enum {
    LSX_RELIEVE = 0x01, LSX_PULSADO = 0x02, LSX_HUNDIDO = 0x04, LSX_RESALTADO = 0x08, LSX_MARCADO = 0x10,
    LSX_SOLO_TEXTO = 0x20
};
#define LSX_NUM_CAMPOS 11

typedef void (*lsx_func_texto_t)(void *datos, int16_t x, int16_t y, int16_t w, int16_t h);

/* ---------------------------------------------------------------- palettes */

int16_t lsx_Inicia(void);   // builds both palettes for d_NCOLORES; returns that count
// Field i of the normal (alternativa = 0) or alternative palette.
int16_t lsx_Campo(int16_t alternativa, int16_t i);

/* ---------------------------------------------------------------- frames and boxes */

void lsx_Marco(int16_t x, int16_t y, int16_t w, int16_t h, int16_t colorClaro, int16_t colorOscuro);
void lsx_MarcoElevado(int16_t x, int16_t y, int16_t w, int16_t h);
void lsx_MarcoHundido(int16_t x, int16_t y, int16_t w, int16_t h);
void lsx_CajaOscura(int16_t x, int16_t y, int16_t w, int16_t h);
void lsx_Fondo(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags);
void lsx_Caja(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags);
void lsx_Franja(int16_t x0, int16_t y, int16_t x1);   // x0 .. x1 - 1, d_FONTY + 8 high

/* ---------------------------------------------------------------- panels */

// Exactly one of texto and funcTexto is given; offset_txtvar < 0: no
// variable part (the text is centred), else the column where it starts.
void lsx_Panel(const char *texto, lsx_func_texto_t funcTexto, void *datos, int16_t offset_txtvar, int16_t x,
               int16_t y, int16_t w, int16_t h, uint16_t flags, int16_t conCaja);
void lsx_PanelFuncion(lsx_func_texto_t funcTexto, void *datos, int16_t x, int16_t y, int16_t w, int16_t h,
                      uint16_t flags, int16_t conCaja);
void lsx_PanelTexto(const char *texto, int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags, int16_t conCaja);
void lsx_PanelVariable(const char *texto, int16_t offset_txtvar, int16_t x, int16_t y, int16_t w, int16_t h,
                       uint16_t flags);

/* ---------------------------------------------------------------- button rows */

// The box of button idx of the row starting at (x, y), and where its text starts.
void lsx_CajaBoton(int16_t x, int16_t y, const char *const *botones, int16_t idx, int16_t *bx, int16_t *by,
                   int16_t *bw, int16_t *bh, int16_t *tx);
void lsx_Boton(int16_t x, int16_t y, const char *const *botones, int16_t idx, uint16_t flags);
// Whether (px, py) lies on the button: its box grown by 2 pixels, edges included.
BOOL lsx_BotonPulsado(int16_t x, int16_t y, const char *const *botones, int16_t idx, int16_t px, int16_t py);
