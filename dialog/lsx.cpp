// lsx.cpp - panels, frames and button rows in the three-dimensional look.
#define MODULO_FUENTE "lsx (DIALOGOS)"

#include "lsx.h"

#include <cstring>

#include "atrib.h"
#include "primitiv.h"
#include "veassert.h"
#include "zonas.h"

// Draws panels, boxes and buttons from plain lines and fills, with colours from two palettes that
// lsx_Inicia sets by the number of colours. Drawing goes in layers: a panel or button works out
// its box, lsx_Caja paints the background, then the frame and the inner shadow, and the text comes
// last, since each layer covers part of the one before. The shared pointer s_actual tells which
// palette to read; lsx_Panel turns it to the alternative one and back, so buttons drawn outside a
// panel use the normal one.
static const int16_t NORMAL16[LSX_NUM_CAMPOS] = {0, 0, 15, 7, 8, -1, 8, 15, 7, 7, 7};
static const int16_t ALTERNATIVA16[LSX_NUM_CAMPOS] = {8, 0, 15, 7, 8, -1, 8, 15, 1, 12, 7};
static const int16_t DOS_COLORES[LSX_NUM_CAMPOS] = {0, 0, 7, 7, 7, -1, 7, 0, 7, 7, 7};

// Start with the 16-colour values, so drawing before lsx_Inicia already finds a filled palette.
static int16_t s_normal[LSX_NUM_CAMPOS] = {0, 0, 15, 7, 8, -1, 8, 15, 7, 7, 7};
static int16_t s_alternativa[LSX_NUM_CAMPOS] = {8, 0, 15, 7, 8, -1, 8, 15, 1, 12, 7};
static const int16_t *s_actual = s_normal;

static const uint8_t AJEDREZ[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

static BOOL dos_colores(void) { return d_NCOLORES() == 2; }

int16_t lsx_Inicia(void)
{
    const int16_t n = d_NCOLORES();
    memcpy(s_normal, n == 2 ? DOS_COLORES : NORMAL16, sizeof s_normal);
    memcpy(s_alternativa, n == 2 ? DOS_COLORES : ALTERNATIVA16, sizeof s_alternativa);
    s_actual = s_normal;
    return n;
}

int16_t lsx_Campo(int16_t alternativa, int16_t i)
{
    ASERTO(i >= 0 && i < LSX_NUM_CAMPOS);
    if (i < 0 || i >= LSX_NUM_CAMPOS) return 0;
    return alternativa ? s_alternativa[i] : s_normal[i];
}

/* ---------------------------------------------------------------- frames and boxes */

static void linea(int x1, int y1, int x2, int y2)
{
    d_linea(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2));
}

// With x = 10 and w = 20 the vertical lines fall on columns 8 and 31. The light lines end one
// pixel before the dark ones, which leaves the top right and bottom left corners to the dark
// colour.
void lsx_Marco(int16_t x, int16_t y, int16_t w, int16_t h, int16_t colorClaro, int16_t colorOscuro)
{
    ASERTO(w > 0 && h > 0);
    if (w <= 0 || h <= 0) return;
    const int der = x + w - 1, abj = y + h - 1;
    const int16_t tinta = gcolor_actual();
    gcolor(colorOscuro);
    linea(der + 2, y - 2, der + 2, abj + 2);
    linea(x - 2, abj + 2, der + 2, abj + 2);
    gcolor(colorClaro);
    linea(x - 2, y - 2, der + 1, y - 2);
    linea(x - 2, y - 2, x - 2, abj + 1);
    gcolor(tinta);
}

void lsx_MarcoElevado(int16_t x, int16_t y, int16_t w, int16_t h)
{
    lsx_Marco(x, y, w, h, dos_colores() ? s_actual[3] : s_actual[2], s_actual[3]);
}

// The raised frame with its two colours swapped. It reads s_normal even while a panel is drawn;
// fields 2 and 3 are the same in both palettes, so the result matches.
void lsx_MarcoHundido(int16_t x, int16_t y, int16_t w, int16_t h)
{
    lsx_Marco(x, y, w, h, s_normal[3], dos_colores() ? s_normal[3] : s_normal[2]);
}

static void rellena(int16_t color, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    d_RellenaRectangulo(color, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                        static_cast<int16_t>(h));
}

void lsx_CajaOscura(int16_t x, int16_t y, int16_t w, int16_t h)
{
    gguardar();
    gtrama(NULL);
    rellena(s_alternativa[0], x, y, w, h);
    greponer();
}

// The 50 % dither in colour over the rectangle: the set bits of the pattern,
// aligned to the window so that neighbouring panels match.
static void rellena_ajedrez(int16_t color, int x, int y, int w, int h)
{
    gcolor(color);
    // Row 0 (0xAA) sets the even columns and row 1 (0x55) the odd ones, so a pixel is drawn where
    // i + j is even. The & 7 also keeps negative coordinates inside the table: -2 gives 6.
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (AJEDREZ[j & 7] & (0x80 >> (i & 7))) d_Pixel(static_cast<int16_t>(i), static_cast<int16_t>(j));
}

void lsx_Fondo(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags)
{
    gguardar();
    gtrama(NULL);
    // Grown by 2 pixels on each side, the fill reaches under the frame lines, so a frame has to be
    // drawn after it.
    rellena((flags & LSX_RESALTADO) ? s_actual[2] : s_actual[1], x - 2, y - 2, w + 4, h + 4);
    // On a highlighted background the overlay has the same colour as the fill and does not show.
    if (flags & LSX_PULSADO) rellena_ajedrez(s_actual[2], x - 2, y - 2, w + 4, h + 4);
    greponer();
}

void lsx_Caja(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags)
{
    const int16_t tinta = gcolor_actual();
    const uint16_t estilo = glinea_actual();
    const uint8_t *trama = gtrama_actual();
    lsx_Fondo(x, y, w, h, flags);
    const BOOL hundida = (flags & (LSX_PULSADO | LSX_HUNDIDO)) != 0;
    if (hundida) lsx_MarcoHundido(x, y, w, h);
    else lsx_MarcoElevado(x, y, w, h);
    gcolor(s_actual[4]);
    glinea(s_actual[5] == -1 ? 0xFFFF : static_cast<uint16_t>(s_actual[5]));
    // The inner line runs one pixel outside the rectangle, between it and the frame: at the top
    // and left when sunken, at the right and bottom when raised.
    if (hundida) {
        linea(x - 1, y - 1, x + w, y - 1);
        linea(x - 1, y - 1, x - 1, y + h);
    } else {
        linea(x + w, y - 1, x + w, y + h);
        linea(x - 1, y + h, x + w, y + h);
    }
    gcolor(tinta);
    glinea(estilo);
    gtrama(trama);
}

void lsx_Franja(int16_t x0, int16_t y, int16_t x1)
{
    gguardar();
    gtrama(NULL);
    // Buttons sit 4 pixels below the y of their row, so a strip at the same y leaves 4 pixels
    // above and below them.
    rellena(s_normal[0], x0, y, x1 - x0, d_FONTY() + 8);
    greponer();
}

/* ---------------------------------------------------------------- texts */

static void escribe(int x, int y, const char *texto, int16_t color)
{
    tcolor(color);
    gcolor(color);
    d_MueveA(static_cast<int16_t>(x), static_cast<int16_t>(y));
    d_Texto(texto);
}

// The text of a panel or a button: shadow and colour by the flags.
static void texto_con_flags(int x, int y, const char *texto, uint16_t flags, BOOL variable)
{
    if (flags & (LSX_PULSADO | LSX_HUNDIDO)) {
        x++;
        y++;
    }
    const BOOL solo = (flags & LSX_SOLO_TEXTO) != 0;
    if (flags & LSX_RELIEVE) {
        // The shadow goes first, one pixel down and right, so that the text covers it where they
        // overlap.
        escribe(x + 1, y + 1, texto, solo ? s_actual[1] : s_actual[7]);
        escribe(x, y, texto, solo ? s_actual[10] : s_actual[6]);
    } else {
        escribe(x, y, texto, solo ? s_actual[10] : ((flags & LSX_MARCADO) || variable) ? s_actual[9] : s_actual[8]);
    }
}

/* ---------------------------------------------------------------- panels */

void lsx_Panel(const char *texto, lsx_func_texto_t funcTexto, void *datos, int16_t offset_txtvar, int16_t x,
               int16_t y, int16_t w, int16_t h, uint16_t flags, int16_t conCaja)
{
    ASERTO((texto == NULL) != (funcTexto == NULL));
    const BOOL variable = offset_txtvar >= 0;
    // In force until the last line of the function, also for what funcTexto draws through this
    // module. A return added in between would leave the alternative palette, the attributes and
    // the clip changed.
    s_actual = s_alternativa;
    gguardar();
    tguardar();
    tfuente1();
    int16_t cmd, cx1, cy1, cx2, cy2;
    d_GetClip(&cmd, &cx1, &cy1, &cx2, &cy2);
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    const int16_t cw = d_FONTX(), ch = d_FONTY();
    if (!(flags & LSX_SOLO_TEXTO)) {
        if (conCaja) {
            ASERTO(!variable);
            lsx_Caja(x, y, w, h, flags);
        } else if (variable) {
            ASERTO(texto != NULL);
            int16_t n = static_cast<int16_t>(texto != NULL ? strlen(texto) : 0);
            // Three characters of 8 pixels give a width of 21, which lsx_Fondo grows to 25
            // starting at the first cell: the text and one column more.
            lsx_Fondo(static_cast<int16_t>(x + offset_txtvar * cw + 2), static_cast<int16_t>(y + 2),
                      static_cast<int16_t>(n * cw - 3), static_cast<int16_t>(h - 4), flags);
        } else {
            // Shrunk by what lsx_Fondo adds, so that exactly the given rectangle is painted.
            lsx_Fondo(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 2), static_cast<int16_t>(w - 4),
                      static_cast<int16_t>(h - 4), flags);
        }
    }
    if (funcTexto != NULL) {
        int16_t tx = x, ty = y;
        if (flags & (LSX_PULSADO | LSX_HUNDIDO)) {
            tx++;
            ty++;
        }
        // The pressed shift moves only the origin; w and h stay those of the whole panel.
        funcTexto(datos, tx, ty, w, h);
    } else if (texto != NULL) {
        if (variable) {
            texto_con_flags(x + offset_txtvar * cw, y, texto, flags, CIERTO);
        } else {
            const int n = static_cast<int>(strlen(texto));
            // Five characters of 8 pixels in a width of 100 start at x + 30. A text wider than the
            // panel would start left of it, which the assertion rejects.
            const int tx = x + (w - cw * n) / 2, ty = y + (h - ch) / 2;
            ASERTO(tx >= x);
            texto_con_flags(tx, ty, texto, flags, FALSO);
        }
    }
    d_Clip(cmd, cx1, cy1, cx2, cy2);
    treponer();
    greponer();
    s_actual = s_normal;
}

void lsx_PanelFuncion(lsx_func_texto_t funcTexto, void *datos, int16_t x, int16_t y, int16_t w, int16_t h,
                      uint16_t flags, int16_t conCaja)
{
    lsx_Panel(NULL, funcTexto, datos, -1, x, y, w, h, flags, conCaja);
}

void lsx_PanelTexto(const char *texto, int16_t x, int16_t y, int16_t w, int16_t h, uint16_t flags, int16_t conCaja)
{
    lsx_Panel(texto, NULL, NULL, -1, x, y, w, h, flags, conCaja);
}

void lsx_PanelVariable(const char *texto, int16_t offset_txtvar, int16_t x, int16_t y, int16_t w, int16_t h,
                       uint16_t flags)
{
    lsx_Panel(texto, NULL, NULL, offset_txtvar, x, y, w, h, flags, 0);
}

/* ---------------------------------------------------------------- button rows */

static int ancho_par(const char *s)
{
    const int n = static_cast<int>(strlen(s));
    return n + (n & 1);
}

// Adds up the widths before idx. With 8-pixel cells and the labels "Si" and "Sal", the first box
// starts at x + 4 and is 16 wide; the second starts at x + 24 and is 32 wide, its text half a cell
// in, at x + 28. The 4 pixels between boxes hold the two frames. The row carries no count, so idx
// must lie inside the array; outputs given as NULL are skipped.
void lsx_CajaBoton(int16_t x, int16_t y, const char *const *botones, int16_t idx, int16_t *bx, int16_t *by,
                   int16_t *bw, int16_t *bh, int16_t *tx)
{
    ASERTO(botones != NULL && idx >= 0);
    if (botones == NULL || idx < 0) return;
    const int cw = d_FONTX();
    int cursor = x + 2;
    for (int i = 0; i < idx; i++) cursor += (botones[i] != NULL ? ancho_par(botones[i]) * cw : cw) + 4;
    cursor += 2;
    const char *e = botones[idx];
    ASERTO(e != NULL);
    const int n = e != NULL ? static_cast<int>(strlen(e)) : 1, par = n + (n & 1);
    if (bx != NULL) *bx = static_cast<int16_t>(cursor);
    if (by != NULL) *by = static_cast<int16_t>(y + 4);
    if (bw != NULL) *bw = static_cast<int16_t>(par * cw);
    if (bh != NULL) *bh = d_FONTY();
    if (tx != NULL) *tx = static_cast<int16_t>(cursor + ((n & 1) ? cw / 2 : 0));
}

// Draws nothing for a gap. LSX_SOLO_TEXTO only leaves out the box here, and LSX_MARCADO does not
// change the ink.
void lsx_Boton(int16_t x, int16_t y, const char *const *botones, int16_t idx, uint16_t flags)
{
    if (botones == NULL || idx < 0 || botones[idx] == NULL) return;
    int16_t bx, by, bw, bh, tx;
    lsx_CajaBoton(x, y, botones, idx, &bx, &by, &bw, &bh, &tx);
    const int16_t color = tcolor_actual();
    if (!(flags & LSX_SOLO_TEXTO)) lsx_Caja(bx, by, bw, bh, flags);
    int ox = tx, oy = by;
    if (flags & (LSX_PULSADO | LSX_HUNDIDO)) {
        ox++;
        oy++;
    }
    gguardar();
    if (flags & LSX_RELIEVE) {
        escribe(ox + 1, oy + 1, botones[idx], s_actual[7]);
        escribe(ox, oy, botones[idx], s_actual[6]);
    } else {
        escribe(ox, oy, botones[idx], s_actual[8]);
    }
    greponer();
    tcolor(color);
}

BOOL lsx_BotonPulsado(int16_t x, int16_t y, const char *const *botones, int16_t idx, int16_t px, int16_t py)
{
    if (botones == NULL || idx < 0 || botones[idx] == NULL) return FALSO;
    int16_t bx, by, bw, bh;
    lsx_CajaBoton(x, y, botones, idx, &bx, &by, &bw, &bh, NULL);
    // The 2 pixels are the frame. In a row, the areas of neighbouring buttons touch without
    // overlapping: boxes at x + 4 to x + 19 and from x + 24 answer up to x + 21 and from x + 22.
    return px >= bx - 2 && px <= bx + bw - 1 + 2 && py >= by - 2 && py <= by + bh - 1 + 2;
}
