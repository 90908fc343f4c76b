// zonas.h - screen metrics and the zones of the main window.
//
// The client area of the main window is divided into fixed zones: the
// status line along the top, the drawing zone (PANTALLA), the map zone in
// the top-right corner, the menu column below it, the keyboard read-out in
// the bottom-right corner and the message line along the bottom.  This
// module keeps the client size, the display depth, every zone and the table
// that turns a colour index into a palette index on palette displays.
//
//     +------------------------------------+--------+
//     | status line (ESTX.. , top row)     |  map   |
//     +------------------------------------+ (MAPA) |
//     |                                    +--------+
//     |       drawing zone (PANT)          |  menu  |
//     |                                    | (MENU) |
//     +------------------------------------+--------+
//     | message line (FONTY rows)          | TECL   |
//     +------------------------------------+--------+
//
// All values are 16-bit pixel counts; columns from the left, zone origins
// with rows counted FROM THE BOTTOM of the client area (a window row is
// d_YSIZE - y - 1).  Every value starts at 0; d_XSIZE() == 0 means that no
// main window has been laid out yet.
//
// Every precondition is an assertion with source "zonas (DIALOGOS)".
#pragma once

#include "plat_base.h"

struct dialogo_t;
struct item_t;

/* ---------------------------------------------------------------- sizes and zones */

int16_t d_XSIZE(void);          // client width of the main window (0 until sized)
int16_t d_YSIZE(void);
int16_t d_FONTX(void);          // character cell of the screen font selected now
int16_t d_FONTY(void);
// Pixel position of character cell (fila, columna) of a dialog: x = columna
// x d_FONTX + 8, y = fila x (d_FONTY + 12) + 8 (2, 3 and 2 pixels less on
// screens under 500 pixels high); either pointer may be NULL.
void d_PixelsDeCelda(int16_t fila, int16_t columna, int16_t *x, int16_t *y);
int16_t d_TAMPANT(void);        // size class 0, 1, 2 of the client area
int16_t d_NCOLORES(void);       // 2 on a one-bit display, else 16
int16_t d_MENUX(void);
int16_t d_MENUY(void);
int16_t d_MENUXSIZE(void);
int16_t d_MENUYSIZE(void);
int16_t d_MAPAX(void);
int16_t d_MAPAY(void);
int16_t d_MAPAXSIZE(void);
int16_t d_MAPAYSIZE(void);
int16_t d_PANTX(void);          // always 0
int16_t d_PANTY(void);
int16_t d_PANTXSIZE(void);
int16_t d_PANTYSIZE(void);
int16_t d_TECLX(void);
int16_t d_TECLY(void);
int16_t d_TECLXSIZE(void);
int16_t d_TECLYSIZE(void);
int16_t d_ESTX(void);
int16_t d_ESTY(void);
int16_t d_ESTXSIZE(void);
int16_t d_ESTYSIZE(void);
int16_t d_ESTYPULSACION(void);  // row reported for a pointer event in the status line

// The rectangle (inclusive corners, window pixels) of the status-line bars.
typedef void (*d_func_zonas_t)(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey);

void d_DefineTamanyo(int16_t xsize, int16_t ysize);   // records the client size
// Lays out every zone; completa non-zero gives the drawing zone the whole
// client area.  funcZonas may be NULL (a 1 x 1 status line at the top left).
void d_DefineZonas(int16_t completa, d_func_zonas_t funcZonas);
int16_t d_ClaseTamanyo(int16_t xsize, int16_t ysize);   // the size class rule

/* ---------------------------------------------------------------- display */

// Reads the depth of the active drawing context and, on displays of 8 bits
// or fewer, builds the palette table.
void d_InicializaPantalla(void);
int32_t d_BitsPixel(void);      // bits per pixel found by d_InicializaPantalla (0 before)
// The colour index to hand to a pen, brush or text colour for colour idColor;
// translated for exclusive-or drawing on palette displays.
int16_t d_IndiceColor(int16_t idColor, int16_t esTexto);
int16_t d_IndicePaleta(int16_t idColor);   // the palette table entry (tests)

/* ---------------------------------------------------------------- images by screen size */

// The image file (0..2) an image button takes for the client size.
int16_t d_FicheroPorResolucion(int16_t porResolucion);
// Image buttons by screen size (the image items of utilbmp.h): the file is
// chosen by the client size, the image number gets the two-colour offset.
typedef int16_t (*h_func_boton_t)(struct dialogo_t *qdlog, struct item_t *qitem, struct evento_t *qevt);
int16_t h_BotonImagenResolucion(struct dialogo_t *qdlog, struct item_t *qitem, const char *fichMMN[3],
                                h_func_boton_t func, int16_t conMarco, int16_t desplMono, int16_t porResolucion,
                                int16_t n);
void h_ImagenResolucion(struct dialogo_t *qdlog, struct item_t *qitem, int16_t desplMono, int16_t n);

void zon_Reinicia(void);   // tests: every value back to 0
