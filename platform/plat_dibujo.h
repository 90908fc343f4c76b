// plat_dibujo.h - memory images and the device contexts that draw on them.
//
// Every window of the headless window system, and the screen itself, is a
// memory image (plat_imagen_t) with a device context (plat_dc_t) on it; the
// programs draw through the context exactly as they drew through the
// original system's graphics interface.  This module owns no image or
// context: the caller makes them (plat_imagen_crea, plat_dc_crea) and frees
// them (plat_imagen_libera, plat_dc_libera), and must keep an image alive
// while a context draws on it.  Pens and brushes are small records copied
// into the context when selected, so the caller never frees them.
//
// Images.  A pixel holds a stored value whose meaning depends on the image's
// depth (32, 8, 4 or 1 bits: see plat_pantalla.h): the colour 0x00RRGGBB,
// a palette index, or black 0 / white 1.  `pixeles` has ancho * alto values,
// row by row from the top.  Colours given to a context are turned into the
// stored value of its image's depth; raster operations then combine stored
// values bit by bit.
//
// Coordinates.  Logical coordinates are those the program draws with; device
// coordinates are pixels of the image.  device = logical + origin, where the
// origin (plat_dc_pon_origen, 0, 0 at start) lets the window system give a
// child window a context on its parent's or the screen's image.  Rows grow
// downwards.  Any 32-bit coordinate is accepted: nothing is written outside
// the visible area and no computation overflows.
//
// Visible area = the image, cut by the window system's region
// (plat_dc_pon_region_sistema: what of the window is not covered) and by the
// program's clip (plat_dc_pon_clip and its relatives).  Regions given to
// these functions are copied.
//
// Rules shared with the original system:
//  - a rectangle covers left <= x < right, top <= y < bottom: shapes,
//    fills and inversions leave out the right column and the bottom row;
//  - a line does not draw its last pixel (exact Bresenham: each pixel is the
//    one nearest the ideal line on the major axis, a tie going to the
//    starting row or column);
//  - shapes (rectangle, polygon, ellipse, chord, sector) are outlined with
//    the pen and filled with the brush, both through the pen raster
//    operation (ROP2); fills of a given brush (plat_dc_rellena_rect ...)
//    copy the brush and ignore the pen and the ROP2;
//  - a polygon fills the pixels whose centres lie inside it, its vertices
//    being pixel corners; a centre on an edge is inside on left and top
//    edges only;
//  - styled pens (dashes, dots) paint their gaps in the background colour in
//    opaque background mode and leave them in transparent mode; the dash
//    pattern runs on through consecutive plat_dc_linea_a calls and starts
//    again at plat_dc_mueve_a;
//  - a pattern brush paints its set bits in its colour and its clear bits in
//    the background colour (opaque mode) or not at all (transparent mode);
//    in block transfers clear bits always take the background colour.  The
//    pattern is fixed to the image: pattern bit (x - ox) mod 8 of row
//    (y - oy) mod 8 paints device pixel (x, y), with (ox, oy) the brush
//    origin, most significant bit leftmost;
//  - block transfers between depths: a 1-bit source gives the destination's
//    text colour for 0 and its background colour for 1; a colour source
//    copied to 1 bit gives 1 where the source pixel has the source context's
//    background colour and 0 elsewhere; other depths convert by colour.
//    Pixels whose source lies outside the source image are left untouched.
//
// Defaults of a new context: black solid pen of width 1, white solid brush,
// black text on white background, opaque mode, ROP2 copy, alternate fill,
// default font, text aligned left and top, current position and brush origin
// (0, 0).
#pragma once

#include "plat_base.h"
#include "plat_pantalla.h"
#include "plat_region.h"

typedef struct {
    int32_t ancho, alto;
    int16_t bits;          // 32, 8, 4 or 1
    uint32_t *pixeles;     // ancho * alto stored values, rows from the top
} plat_imagen_t;

typedef struct plat_dc_t plat_dc_t;

// ---- Pen raster operations (ROP2): result of pen P over destination D ----
enum {
    PLAT_R2_BLACK = 1,        // 0
    PLAT_R2_NOTMERGEPEN,      // ~(P | D)
    PLAT_R2_MASKNOTPEN,       // ~P & D
    PLAT_R2_NOTCOPYPEN,       // ~P
    PLAT_R2_MASKPENNOT,       // P & ~D
    PLAT_R2_NOT,              // ~D
    PLAT_R2_XORPEN,           // P ^ D
    PLAT_R2_NOTMASKPEN,       // ~(P & D)
    PLAT_R2_MASKPEN,          // P & D
    PLAT_R2_NOTXORPEN,        // ~(P ^ D)
    PLAT_R2_NOP,              // D
    PLAT_R2_MERGENOTPEN,      // ~P | D
    PLAT_R2_COPYPEN,          // P
    PLAT_R2_MERGEPENNOT,      // P | ~D
    PLAT_R2_MERGEPEN,         // P | D
    PLAT_R2_WHITE             // all ones
};

// ---- Block raster operations: the 8-bit truth table of the result over the
// brush pattern P, the source S and the destination D, i.e. the value the
// operation gives for P = 0xF0, S = 0xCC, D = 0xAA.  Any of the 256 works. ----
enum {
    PLAT_ROP_BLACKNESS = 0x00,     // 0
    PLAT_ROP_NOTSRCERASE = 0x11,   // ~(S | D)
    PLAT_ROP_NOTSRCCOPY = 0x33,    // ~S
    PLAT_ROP_SRCERASE = 0x44,      // S & ~D
    PLAT_ROP_DSTINVERT = 0x55,     // ~D
    PLAT_ROP_PATINVERT = 0x5A,     // P ^ D
    PLAT_ROP_SRCINVERT = 0x66,     // S ^ D
    PLAT_ROP_SRCAND = 0x88,        // S & D
    PLAT_ROP_NOP = 0xAA,           // D
    PLAT_ROP_MERGEPAINT = 0xBB,    // ~S | D
    PLAT_ROP_MERGECOPY = 0xC0,     // P & S
    PLAT_ROP_SRCCOPY = 0xCC,       // S
    PLAT_ROP_SRCPAINT = 0xEE,      // S | D
    PLAT_ROP_PATCOPY = 0xF0,       // P
    PLAT_ROP_PATPAINT = 0xFB,      // P | ~S | D
    PLAT_ROP_WHITENESS = 0xFF      // all ones
};

// ---- Pens ----
enum {
    PLAT_PS_SOLID = 0,
    PLAT_PS_DASH = 1,          // 18 on, 6 off
    PLAT_PS_DOT = 2,           // 3 on, 3 off
    PLAT_PS_DASHDOT = 3,       // 9 on, 6 off, 3 on, 6 off
    PLAT_PS_DASHDOTDOT = 4,    // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
    PLAT_PS_NULL = 5,          // draws nothing
    PLAT_PS_INSIDEFRAME = 6,   // solid; a wide one stays inside the box of a shape
    PLAT_PS_ALTERNATE = 8      // every other pixel
};

typedef struct {
    int16_t estilo;       // PLAT_PS_*
    int16_t ancho;        // pixels, 1 when 0 or less; styled pens are always 1 wide
    plat_color_t color;
} plat_pluma_t;

plat_pluma_t plat_pluma(int estilo, int ancho, plat_color_t color);

// ---- Brushes ----
enum {
    PLAT_BS_SOLID = 0,
    PLAT_BS_HOLLOW = 1,   // paints nothing
    PLAT_BS_PATTERN = 3   // 8 x 8 one-bit pattern, row 0 first, bit 7 leftmost
};

typedef struct {
    int16_t estilo;       // PLAT_BS_*
    plat_color_t color;   // solid colour, or colour of the set pattern bits
    uint8_t trama[8];
} plat_brocha_t;

plat_brocha_t plat_brocha_solida(plat_color_t color);
plat_brocha_t plat_brocha_hueca(void);
plat_brocha_t plat_brocha_trama(const uint8_t trama[8], plat_color_t color);

// ---- Other modes ----
enum { PLAT_TRANSPARENT = 1, PLAT_OPAQUE = 2 };   // background modes
enum { PLAT_ALTERNATE = 1, PLAT_WINDING = 2 };    // polygon fill modes

// ---- Images ----
// A new image, every pixel 0 (black).  NULL when a side is outside 1..32767,
// the depth is not 32, 8, 4 or 1, or it would hold more than 2^26 pixels.
plat_imagen_t *plat_imagen_crea(int32_t ancho, int32_t alto, int bits);
// One with the depth of the context's image (the screen's when dc is NULL or
// has no image).
plat_imagen_t *plat_imagen_crea_compatible(const plat_dc_t *dc, int32_t ancho, int32_t alto);
// A 1-bit image from packed rows (top row first, bytes_fila bytes a row, most
// significant bit leftmost, 1 white).  NULL when bits is NULL or bytes_fila
// is shorter than a row.
plat_imagen_t *plat_imagen_crea_mono(int32_t ancho, int32_t alto, const uint8_t *bits, int32_t bytes_fila);
void plat_imagen_libera(plat_imagen_t *img);
// Stored value and colour of a pixel; 0 and PLAT_COLOR_INVALIDO outside.
uint32_t plat_imagen_valor(const plat_imagen_t *img, int32_t x, int32_t y);
plat_color_t plat_imagen_color(const plat_imagen_t *img, int32_t x, int32_t y);
// Sets a pixel to a colour (turned into the image's depth); nothing outside.
void plat_imagen_pon_color(plat_imagen_t *img, int32_t x, int32_t y, plat_color_t c);
// Every pixel to one colour.
void plat_imagen_rellena(plat_imagen_t *img, plat_color_t c);

// ---- Contexts ----
// A context on an image (NULL: a context that only measures).  Free with
// plat_dc_libera, which leaves the image alone.
plat_dc_t *plat_dc_crea(plat_imagen_t *img);
void plat_dc_libera(plat_dc_t *dc);
// Selects another image; returns the previous one.  The origin, the window
// system's region and the clip are kept.
plat_imagen_t *plat_dc_pon_imagen(plat_dc_t *dc, plat_imagen_t *img);
plat_imagen_t *plat_dc_imagen(const plat_dc_t *dc);
// Puts every attribute, the clip and the current position back to the
// defaults; keeps the image, the origin and the window system's region.
void plat_dc_reinicia(plat_dc_t *dc);
// Depth of the context's image (the screen's when it has none).
int plat_dc_bits(const plat_dc_t *dc);
// Capability (PLAT_CAP_*) of the context's image, or of the screen.
int plat_dc_capacidad(const plat_dc_t *dc, int indice);
// The box of the image's pixels (device coordinates) the context has
// written since the box was last taken, into *r, and clears it; FALSO when
// it wrote none.  The window system shows what changed from it.
BOOL plat_dc_toma_tocado(plat_dc_t *dc, plat_rect_t *r);

// ---- Window system: where the window lies on the image ----
void plat_dc_pon_origen(plat_dc_t *dc, int32_t x, int32_t y);
void plat_dc_origen(const plat_dc_t *dc, int32_t *x, int32_t *y);
// Region of the image the context may draw on, device coordinates; NULL for
// the whole image.
void plat_dc_pon_region_sistema(plat_dc_t *dc, const plat_region_t *region);

// ---- Attributes; each setter returns the previous value ----
plat_pluma_t plat_dc_pon_pluma(plat_dc_t *dc, const plat_pluma_t *pluma);
plat_pluma_t plat_dc_pluma(const plat_dc_t *dc);
plat_brocha_t plat_dc_pon_brocha(plat_dc_t *dc, const plat_brocha_t *brocha);
plat_brocha_t plat_dc_brocha(const plat_dc_t *dc);
plat_color_t plat_dc_pon_color_texto(plat_dc_t *dc, plat_color_t c);
plat_color_t plat_dc_color_texto(const plat_dc_t *dc);
plat_color_t plat_dc_pon_color_fondo(plat_dc_t *dc, plat_color_t c);
plat_color_t plat_dc_color_fondo(const plat_dc_t *dc);
// A value outside its set is refused: the setter then changes nothing and
// returns 0.
int plat_dc_pon_modo_fondo(plat_dc_t *dc, int modo);   // PLAT_TRANSPARENT, PLAT_OPAQUE
int plat_dc_modo_fondo(const plat_dc_t *dc);
int plat_dc_pon_rop2(plat_dc_t *dc, int rop2);         // PLAT_R2_*
int plat_dc_rop2(const plat_dc_t *dc);
int plat_dc_pon_modo_relleno(plat_dc_t *dc, int modo); // PLAT_ALTERNATE, PLAT_WINDING
int plat_dc_modo_relleno(const plat_dc_t *dc);
// Brush origin, device coordinates.
void plat_dc_pon_origen_brocha(plat_dc_t *dc, int32_t x, int32_t y);

// ---- Clip (logical coordinates) ----
// The clip becomes a copy of the region; NULL removes the clip.
void plat_dc_pon_clip(plat_dc_t *dc, const plat_region_t *region);
// The clip becomes the rectangle; NULL removes the clip.
void plat_dc_clip_rect(plat_dc_t *dc, const plat_rect_t *r);
// Cuts the clip (the whole image when there is none) to the rectangle.
void plat_dc_interseca_clip(plat_dc_t *dc, const plat_rect_t *r);
// Takes the rectangle out of the clip (out of the whole image when none).
void plat_dc_excluye_clip(plat_dc_t *dc, const plat_rect_t *r);
// Copies the clip into dest; FALSO (dest emptied) when there is no clip.
BOOL plat_dc_lee_clip(const plat_dc_t *dc, plat_region_t *dest);
// CIERTO when the clip is exactly the rectangle r (a clip, not the whole image).
BOOL plat_dc_clip_es_rect(const plat_dc_t *dc, const plat_rect_t *r);
// Bounding box of the visible area; FALSO (all zero) when nothing is visible.
BOOL plat_dc_caja_clip(plat_dc_t *dc, plat_rect_t *caja);
BOOL plat_dc_punto_visible(plat_dc_t *dc, int32_t x, int32_t y);
BOOL plat_dc_rect_visible(plat_dc_t *dc, const plat_rect_t *r);

// ---- Current position and lines (current pen, ROP2) ----
// Moves the current position; the previous one into *anterior when given.
void plat_dc_mueve_a(plat_dc_t *dc, int32_t x, int32_t y, plat_punto_t *anterior);
plat_punto_t plat_dc_posicion(const plat_dc_t *dc);
// Line from the current position to (x, y), which becomes current; (x, y)
// itself is not drawn.
void plat_dc_linea_a(plat_dc_t *dc, int32_t x, int32_t y);
// Lines through n points, as many line-to calls; the current position is
// neither used nor changed.
void plat_dc_polilinea(plat_dc_t *dc, const plat_punto_t *p, int n);

// ---- Shapes (pen outline, brush fill, ROP2) ----
// Polygon closed back to its first point, filled in the current fill mode.
void plat_dc_poligono(plat_dc_t *dc, const plat_punto_t *p, int n);
// Rectangle; the corners may come in any order.
void plat_dc_rectangulo(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj);
// Ellipse inscribed in the rectangle; symmetric about the rectangle's
// centre lines, it touches all four sides.
void plat_dc_elipse(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj);
// Part of the outline of that ellipse, counter-clockwise on the screen from
// the ray through (x1, y1) to the ray through (x2, y2), both from the centre;
// equal directions give the whole ellipse.  No fill.
void plat_dc_arco(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2);
// The same arc closed by its chord, filled.
void plat_dc_cuerda(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                    int32_t x2, int32_t y2);
// The same arc closed by the two radii to its ends (a pie slice), filled.
void plat_dc_sector(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                    int32_t x2, int32_t y2);

// ---- Fills and inversions (no pen, no ROP2) ----
void plat_dc_rellena_rect(plat_dc_t *dc, const plat_rect_t *r, const plat_brocha_t *brocha);
void plat_dc_rellena_region(plat_dc_t *dc, const plat_region_t *region, const plat_brocha_t *brocha);
// One-pixel frame just inside the rectangle, painted with the brush.
void plat_dc_marco_rect(plat_dc_t *dc, const plat_rect_t *r, const plat_brocha_t *brocha);
// Inverts every bit of the rectangle's pixels.
void plat_dc_invierte_rect(plat_dc_t *dc, const plat_rect_t *r);
// Focus mark: inverts every other pixel (those with x + y even, device
// coordinates) of the one-pixel frame just inside the rectangle; drawing it
// twice takes it away.
void plat_dc_rect_foco(plat_dc_t *dc, const plat_rect_t *r);

// ---- Pixels ----
// Sets a visible pixel; returns the colour actually stored (the nearest the
// depth has), or PLAT_COLOR_INVALIDO when the pixel is not visible.
plat_color_t plat_dc_pon_pixel(plat_dc_t *dc, int32_t x, int32_t y, plat_color_t c);
// Colour of a visible pixel, or PLAT_COLOR_INVALIDO.
plat_color_t plat_dc_lee_pixel(plat_dc_t *dc, int32_t x, int32_t y);
// Sets to c every visible pixel (x + i, y + j), 0 <= i < ancho and
// 0 <= j < alto, whose byte mascara[j * paso + i] is not zero: the same as
// plat_dc_pon_pixel on each of them, for a whole shape at once.
void plat_dc_pon_pixeles(plat_dc_t *dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, const uint8_t *mascara,
                         int32_t paso, plat_color_t c);

// ---- Block transfers (destination clip; source clip ignored) ----
// Combines the ancho x alto block of src at (xs, ys) with dst at (x, y) by the
// block operation rop (PLAT_ROP_*), using dst's brush as the pattern.  src
// may be NULL (or the same context) when rop does not read the source.
// FALSO when rop needs a source and none is given, or needs the pattern and
// the brush is hollow.
BOOL plat_dc_copia(plat_dc_t *dst, int32_t x, int32_t y, int32_t ancho, int32_t alto, const plat_dc_t *src,
                   int32_t xs, int32_t ys, int rop);
// The same with the source block of anchos x altos scaled to ancho x alto
// (nearest pixel); a side of opposite sign in source and destination mirrors
// the picture on that axis.
BOOL plat_dc_copia_escalada(plat_dc_t *dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                            const plat_dc_t *src, int32_t xs, int32_t ys, int32_t anchos, int32_t altos, int rop);
// Block operation without a source (pattern and destination only).
BOOL plat_dc_patron(plat_dc_t *dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, int rop);
