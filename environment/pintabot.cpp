// pintabot.cpp - the button painter of the status line and the text menus.
#define MODULO_FUENTE "pintabot (ENTORNO)"
#include "pintabot.h"

#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "dxcolor.h"
#include "primitiv.h"
#include "zonas.h"

// Paints buttons and cell-aligned text in colours chosen from a set of state bits. The two button
// painters save the attributes, fill the box and draw its frame through a shared helper, add a
// text or a caller's drawing in the ink that helper returns, and restore the attributes. Text goes
// out one character per cell, with symbol codes diverted to line drawings. Column writing shares
// the colours and the cell writer but fills only the strip under its text. Nothing is kept between
// calls; the colours are read from col_Colores each time.
void pb_colores(int16_t estado, int16_t *fondo, int16_t *tinta)
{
    int16_t f = col_Colores.bgmenu[0], t = col_Colores.fgmenu[0];
    // The tests run from weakest to strongest and the later one wins: an active button under the
    // pointer takes the hover pair, and a pressed one takes pair 3 whatever else is set. Disabling
    // changes the ink alone, so the background still shows the other bits.
    if (estado & (PB_ACTIVO | PB_ELEGIDO)) {
        f = col_Colores.bgmenu[2];
        t = col_Colores.fgmenu[2];
    }
    if (estado & PB_RESALTADO) {
        f = col_Colores.bgmenu[1];
        t = col_Colores.fgmenu[1];
    }
    if (estado & PB_PULSADO) {
        f = col_Colores.bgmenu[3];
        t = col_Colores.fgmenu[3];
    }
    if (estado & PB_DESHABILITADO) t = 8;
    // A disabled button on background 8 would have ink 8 too and gets 7; equal colours of 7 give
    // ink 15.
    if (f == t) t = f == 7 ? 15 : 7;   // never ink on its own background
    if (fondo != NULL) *fondo = f;
    if (tinta != NULL) *tinta = t;
}

// This list and the cases of dibuja_simbolo must hold the same codes. One found only here would
// leave an empty cell, and one found only there would be written as an ordinary character.
BOOL pb_es_simbolo(unsigned char c)
{
    switch (c) {
    case 0x09: case 0x0B: case 0x10: case 0x11: case 0x12: case 0x1D:
    case 0x7F: case 0xC0: case 0xDA: case 0xE0: case 0xF9:
        return CIERTO;
    default:
        return FALSO;
    }
}

// One symbol in the cell (x, y, w, h), in the current graphic colour.
static void dibuja_simbolo(unsigned char c, int16_t x, int16_t y, int16_t w, int16_t h)
{
    // In an 8 by 16 cell at (0, 0) the centre is (4, 8), r is 3, x runs from 1 to 6 and y from 5
    // to 11. The shorter side sets r, so symbols stay roughly square in a tall cell; a side under
    // 6 is where the minimum of 2 takes over.
    int16_t cx = static_cast<int16_t>(x + w / 2), cy = static_cast<int16_t>(y + h / 2);
    int16_t r = static_cast<int16_t>((w < h ? w : h) / 2 - 1);
    if (r < 2) r = 2;
    int16_t x0 = static_cast<int16_t>(x + 1), x1 = static_cast<int16_t>(x + w - 2);
    int16_t y0 = static_cast<int16_t>(cy - r), y1 = static_cast<int16_t>(cy + r);
    switch (c) {
    case 0x7F:   // delta
        d_linea(x0, y1, cx, y0);
        d_linea(cx, y0, x1, y1);
        d_linea(x0, y1, x1, y1);
        break;
    case 0xE0:   // angle
        d_linea(x0, y1, x1, y1);
        d_linea(x0, y1, x1, y0);
        break;
    case 0x10:   // undo: arrow to the left
    case 0x11:   // redo: arrow to the right
    {
        // dx leads from the tip back towards the tail. In that same cell undo has its tip at 1 and
        // its tail at 6, with barbs ending at x 4, y 5 and 11.
        int16_t punta = c == 0x10 ? x0 : x1, cola = c == 0x10 ? x1 : x0;
        int16_t dx = static_cast<int16_t>(c == 0x10 ? 3 : -3);
        d_linea(cola, cy, punta, cy);
        d_linea(punta, cy, static_cast<int16_t>(punta + dx), static_cast<int16_t>(cy - 3));
        d_linea(punta, cy, static_cast<int16_t>(punta + dx), static_cast<int16_t>(cy + 3));
        break;
    }
    case 0xF9:   // annotations shown: a filled dot
        d_ElipseRellena(cx, cy, static_cast<int16_t>(r / 2 + 1), static_cast<int16_t>(r / 2 + 1));
        break;
    case 0x09:   // annotations hidden: a ring
        d_elipse(cx, cy, static_cast<int16_t>(r / 2 + 1), static_cast<int16_t>(r / 2 + 1));
        break;
    case 0x0B:   // origin: circle with a cross
        d_elipse(cx, cy, r, r);
        d_linea(static_cast<int16_t>(cx - r), cy, static_cast<int16_t>(cx + r), cy);
        d_linea(cx, static_cast<int16_t>(cy - r), cx, static_cast<int16_t>(cy + r));
        break;
    case 0x12:   // zoom window: a dashed box
        d_Rectangulo(x0, y0, x1, y1);
        d_linea(cx, y0, cx, static_cast<int16_t>(y0 + 2));
        break;
    case 0x1D:   // snaps: a small square on a cross
        d_Rectangulo(static_cast<int16_t>(cx - 2), static_cast<int16_t>(cy - 2), static_cast<int16_t>(cx + 2),
                     static_cast<int16_t>(cy + 2));
        d_linea(x0, cy, x1, cy);
        d_linea(cx, y0, cx, y1);
        break;
    case 0xC0:   // axes straight
        d_linea(x0, y1, x1, y1);
        d_linea(x0, y1, x0, y0);
        break;
    case 0xDA:   // axes turned
        d_linea(x0, y1, x1, y0);
        d_linea(x0, y1, static_cast<int16_t>(x0 + (x1 - x0) / 2), static_cast<int16_t>(y1 + 0));
        d_linea(x0, y1, x0, static_cast<int16_t>(y0 + (y1 - y0) / 2));
        break;
    default:
        break;
    }
}

// The characters of texto from x, one a cell of width ux, clipped at xmax.
static void escribe_celdas(const char *texto, int16_t x, int16_t y, int16_t alto, int16_t xmax, int16_t tinta)
{
    int16_t ux = d_FONTX(), uy = d_FONTY();
    // A font size that is not positive falls back to 8 by 16, so the column always advances.
    if (ux <= 0) ux = 8;
    if (uy <= 0) uy = 16;
    int16_t ty = static_cast<int16_t>(y + (alto - uy) / 2);
    // Characters use the text colour and symbols the graphic one, so both are set to the ink.
    tcolor(tinta);
    gcolor(tinta);
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(texto); *c != '\0'; c++) {
        // xmax is the last usable pixel, and a cell that would pass it is dropped whole. With x 0,
        // ux 8 and xmax 19, cells at 0 and 8 are written and the one at 16 stops the loop.
        if (x + ux > xmax + 1) break;
        if (pb_es_simbolo(*c)) {
            dibuja_simbolo(*c, x, ty, ux, uy);
        } else if (*c != ' ') {
            char t[2] = {static_cast<char>(*c), '\0'};
            d_MueveA(x, ty);   // d_Texto converts the OEM character for the screen
            d_Texto(t);
        }
        x = static_cast<int16_t>(x + ux);
    }
}

// Light and dark edges swap when sunken: 8 above and left, 15 below and right. The sizes count
// pixels, so the far edges lie at x + ancho - 1 and y + alto - 1.
static void marco(int16_t x, int16_t y, int16_t ancho, int16_t alto, BOOL hundido)
{
    int16_t x2 = static_cast<int16_t>(x + ancho - 1), y2 = static_cast<int16_t>(y + alto - 1);
    gcolor(hundido ? 8 : 15);
    d_linea(x, y, x2, y);
    d_linea(x, y, x, y2);
    gcolor(hundido ? 15 : 8);
    d_linea(x, y2, x2, y2);
    d_linea(x2, y, x2, y2);
}

// Hands the ink back to the caller, which needs it after the frame. A box at (10, 10) of 20 by 8
// gets a ring from (9, 9) to (30, 18), so neighbouring boxes need room for it. PB_ELEGIDO shares
// the colours of PB_ACTIVO but does not sink the frame.
static void fondo_y_marco(int16_t x, int16_t y, int16_t ancho, int16_t alto, int16_t estado, BOOL con_marco,
                          int16_t *tinta)
{
    int16_t fondo;
    pb_colores(estado, &fondo, tinta);
    d_RellenaRectangulo(fondo, x, y, ancho, alto);
    // The frame goes round the box, not on its edge: a label as wide as its
    // box (the status line's are) keeps its first and last columns.
    if (con_marco && !(estado & PB_SIN_MARCO))
        marco(static_cast<int16_t>(x - 1), static_cast<int16_t>(y - 1), static_cast<int16_t>(ancho + 2),
              static_cast<int16_t>(alto + 2), (estado & (PB_PULSADO | PB_ACTIVO)) != 0);
}

void pb_boton_texto(const char *texto, int16_t x, int16_t y, int16_t ancho, int16_t alto, int16_t estado,
                     BOOL con_marco)
{
    // Tested before anything is saved, so an early return leaves no save without its restore.
    if (bucle_GetHDC() == NULL || ancho <= 0 || alto <= 0) return;
    gguardar();
    tguardar();
    gmodo_normal();
    int16_t tinta;
    fondo_y_marco(x, y, ancho, alto, estado, con_marco, &tinta);
    if (texto != NULL) {
        int16_t ux = d_FONTX() > 0 ? d_FONTX() : 8;
        int16_t largo = static_cast<int16_t>(strlen(texto) * ux);
        // Five characters of 8 pixels in a box of 60 start 10 pixels in. Twelve would need 96, so
        // they start at the left edge and seven whole cells fit.
        int16_t tx = largo < ancho ? static_cast<int16_t>(x + (ancho - largo) / 2) : x;
        escribe_celdas(texto, tx, y, alto, static_cast<int16_t>(x + ancho - 1), tinta);
    }
    treponer();
    greponer();
}

void pb_boton_dibujo(pb_func_dibujo_t func, uint16_t id, int16_t x, int16_t y, int16_t ancho, int16_t alto,
                      int16_t estado, BOOL con_marco)
{
    if (bucle_GetHDC() == NULL || ancho <= 0 || alto <= 0) return;
    gguardar();
    tguardar();
    gmodo_normal();
    int16_t tinta;
    fondo_y_marco(x, y, ancho, alto, estado, con_marco, &tinta);
    // The frame leaves the graphic colour at 8 or 15, so the ink has to be set after it and before
    // func draws.
    gcolor(tinta);
    if (func != NULL) func(id, x, y, ancho, alto);
    treponer();
    greponer();
}

// Columns count from the left edge of the box, not from where pb_boton_texto centred a shorter
// label; the two agree when the label fills its box.
void pb_texto_en_columna(const char *texto, int16_t columna, int16_t x, int16_t y, int16_t ancho, int16_t alto,
                          int16_t estado)
{
    if (bucle_GetHDC() == NULL || texto == NULL || columna < 0) return;
    int16_t ux = d_FONTX() > 0 ? d_FONTX() : 8;
    int16_t tx = static_cast<int16_t>(x + columna * ux);
    int16_t xmax = static_cast<int16_t>(x + ancho - 1);
    // Also ends the call for a box without width, whose xmax lies left of x.
    if (tx > xmax) return;
    int16_t largo = static_cast<int16_t>(strlen(texto) * ux);
    // With x 100, ancho 60 and column 3, tx is 124 and xmax 159: a six-character strip of 48
    // pixels is cut to 36.
    if (tx + largo - 1 > xmax) largo = static_cast<int16_t>(xmax - tx + 1);
    gguardar();
    tguardar();
    gmodo_normal();
    int16_t fondo, tinta;
    pb_colores(estado, &fondo, &tinta);
    // The top and bottom pixel rows of the box are left as they were.
    d_RellenaRectangulo(fondo, tx, static_cast<int16_t>(y + 1), largo, static_cast<int16_t>(alto - 2));
    escribe_celdas(texto, tx, y, alto, xmax, tinta);
    treponer();
    greponer();
}
