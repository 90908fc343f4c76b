// genusfon.h - drawing texts pixel by pixel from bitmap fonts, with a glyph cache.
//
// Texts of drawings shown on screen are drawn from the bitmap fonts
// \USR\VELK\PLANOS\hlv<n>.gft, so that a text looks the same at every zoom
// and angle and keeps the advances of the plot fonts (output/vfont.h).  The
// caller (the screen output) hands each text with callbacks for coordinate
// conversion, visibility and pixel output; this module picks the bitmap
// size that best fits the text's height in pixels, enlarges the glyphs by
// powers of 3 when the text is taller than the largest bitmap, lays the
// characters on the rotated baseline and plots every pixel through the
// callback, or, when the caller takes a mask, gathers the same pixels
// within its clip in a mask and hands it over at once (glyphs wholly
// outside the clip are skipped before any pixel work, and glyph columns
// are walked only along their rows near the clip).  Texts too low for any
// bitmap are drawn as a filled box.
//
// Sizes (font kind 0 only; another kind is an internal error):
//
//   index          0  1  2  3  4  5  6  7  8  9
//   file number    9 13 16 20 24 29 37 48 60 72   (hlv<n>.gft)
//   pixel height   8 11 13 16 19 23 31 39 48 57   (rows used)
//   rows skipped   1  2  3  4  5  6  6  9 12 15   (the top ones, accents)
//
// The .gft fields read (little-endian; tools/fuentes/LEEME.txt draws the
// whole file):
//
//   36 int16  first code          38 int16  last code
//   42 int16  baseline row: rows above the baseline
//   50 int16  glyph stride in bits (at least every glyph's width)
//   72 int32  offset of the column table: last - first + 2 int16 start
//             columns; a glyph's width is the next start minus its own
//   76 int32  offset of the bitmap strip (all glyphs side by side,
//             most significant bit first)
//   80 int16  bytes a row of the strip   82 int16  rows of the strip
//
// Rules:
// - Every field, the column table and every glyph's start and width are
//   checked against the file when it is opened.  A damaged or missing file
//   is reported once for the run, naming the file, and its texts are drawn
//   as boxes.  Each size's file is opened once and stays open with its
//   header and column table (or its damage) until gen_Termina.
// - Records: the text record (genus_texto_t) lives for one call.  The open
//   font file, the glyph cache (32 glyphs, least recently used replaced)
//   and the enlarged glyphs (by size, enlargement level and character, the
//   least recently used dropped past 32 MB, or 64 MB for the largest level)
//   live to program exit or gen_Termina, which frees them.  A glyph
//   enlarged before reads nothing from the file.
// - Pixel coordinates are window pixels, rows from the top; the direction
//   (cosine, sine) is in world units, y upwards.
// - A text whose rows or columns exceed GEN_MAX_PASOS (many times any
//   screen) is drawn as the outline of its box through the line callback,
//   so that no table grows with the text's size.
// - Culling, before any glyph or pixel work: the visibility callback is
//   asked about a box that holds every pixel the text can put down, not
//   about the bare text box, and, without a clip box, about each glyph's
//   cell as the glyph is drawn (with one, the glyph's pixel box decides).
//   The bare boxes lose pixels: the glyphs of a baseline justification hang
//   below the text box, a glyph wider than its advance overhangs the ends,
//   glyphs in pixels outgrow their world cells, and the shifts, fills and
//   rounding stray a few pixels.  So the size is chosen (and its file
//   opened) before the test, to know the font's widest glyph and rows.
// - A cached glyph knows its font by the strip height only, so two sizes
//   whose files share it share their glyphs; a glyph with more rows than
//   the text's walk has steps is walked only along those steps.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define NUM_PTRS_GENUS 32
#define GEN_NUM_TAMANOS 10
#define GEN_MAX_PASOS 16384
#define GEN_CARPETA "\\USR\\VELK\\PLANOS"

/* ---------------------------------------------------------------- bitmaps and the glyph cache */

typedef struct bitmap_t {
    int32_t ancho, alto;
    array_t *m_bitmap;   // ancho x alto bits, row by row; NULL when the product is 0
} bitmap_t;

typedef struct bitmapgenus_t {
    bitmap_t *bitmap;
    int16_t alto;        // bitmap height of the font the glyph comes from
    uint8_t caracter;
    uint32_t vez_usada;  // use stamp
} bitmapgenus_t;

bitmap_t *bmp_Crea(int32_t ancho, int32_t alto);   // all bits clear
void bmp_Libera(bitmap_t *bitmap);
void bmp_Limpia(bitmap_t *bitmap);
void bmp_PonBit(bitmap_t *bitmap, uint32_t i);
BOOL bmp_GetBit(const bitmap_t *bitmap, uint32_t i);

// Bitmap arrays: pointer arrays of bitmap_t, one per enlargement level.
array_t *bmpa_Crea(uint32_t n);                      // NULL for n = 0
bitmap_t *bmpa_Get(const array_t *a, uint32_t i);   // the entry must exist
void bmpa_Pon(array_t *a, uint32_t i, bitmap_t *bitmap);         // frees the previous one
bitmap_t *bmpa_Cambia(array_t *a, uint32_t i, bitmap_t *bitmap); // returns the previous one
void bmpa_Libera(array_t *a);                       // frees the bitmaps too

// The cache: a pointer array of NUM_PTRS_GENUS slots.
array_t *bmpg_Crea(void);
void bmpg_Libera(array_t *cache);
// The cached glyph, its stamp refreshed; CIERTO when found.
BOOL bmpg_Busca(array_t *cache, int16_t alto, uint8_t caracter, bitmapgenus_t **bitmapgenus);
// Stores a new entry (its stamp is given here), replacing the least recently used when full.
void bmpg_Guarda(array_t *cache, bitmapgenus_t *bitmapgenus);
// The use counter; setting it is for the renumbering tests.
uint32_t bmpg_Contador(void);
void bmpg_PonContador(uint32_t valor);

/* ---------------------------------------------------------------- the caller's callbacks */

typedef struct gen_funciones_t {
    // World point to pixel point (window pixels, rows from the top).
    void (*a_pixels)(void *datos, double x, double y, int16_t *px, int16_t *py);
    double (*long_a_pixels)(void *datos, double longitud);
    double (*pixels_a_long)(void *datos, int16_t pixels);   // kept, not called
    void (*pixel)(void *datos, int16_t x, int16_t y);
    // Box given by four corners (x, y pairs: bottom-left, bottom-right, top-left, top-right).
    BOOL (*visible)(void *datos, const double esquinas[8], const int32_t ventana[8]);
    void (*trasladar_punto)(void *datos, double *x, double *y);   // genusfon_trasladar_punto
    void (*linea)(void *datos, double x1, double y1, double x2, double y2);
    // Whether a pixel of the box (x0, y0) - (x1, y1) (window pixels, both
    // corners included) can show; columns of a glyph outside it are skipped.
    // Optional: NULL plots every column.
    BOOL (*caja_visible)(void *datos, int x0, int y0, int x1, int y1);
    // Optional pair for drawing a text at once: recorte gives the box
    // (window pixels, corners included) outside which no pixel shows, and
    // pixeles puts down, as pixel would each, the pixels (x0 + i, y0 + j)
    // of an ancho x alto box whose byte mascara[j * paso + i] is set.  With
    // both, a text's pixels are gathered in a mask of its box within that
    // clip and put down in one call; pixel and caja_visible are then not
    // called.
    void (*recorte)(void *datos, int *x0, int *y0, int *x1, int *y1);
    void (*pixeles)(void *datos, int x0, int y0, int ancho, int alto, const uint8_t *mascara, int paso);
} gen_funciones_t;

/* ---------------------------------------------------------------- the text record */

typedef struct genus_texto_t {
    double seno, coseno;
    int16_t px, py;                  // reference point in pixels
    char *m_texto;                   // owned copy
    int32_t justificacion;           // 1 to 15
    int32_t s_filasOmitidas;
    double alto, longitud;           // height used, available length
    int16_t direccion;               // 1: (cos, sin); 0: (sin, -cos)
    double esquinas[8];              // text box: BL, BR, TL, TR
    double x, y, x0, y0;             // reference point and its unchanged copy
    double fx, fy;                   // pixel scale factors
    int16_t tipo;
    int16_t dx, dy;                  // pixel offset of the text
    int32_t num_car;
    int16_t invisible;
    int32_t ventana[8];
    gen_funciones_t f;
    void *datos;
    int16_t modo;                    // set: no point transform
} genus_texto_t;

/* ---------------------------------------------------------------- drawing texts */

// Draws one text; every pixel goes to funciones->pixel.
void gen_DibujaTexto(int16_t tipo, const char *texto, double x, double y, double alto, double seno,
                     double coseno, double seno_alto, double coseno_alto, int32_t justificacion,
                     double longitud, int16_t direccion, double fx, double fy, const int32_t ventana[8],
                     int16_t modo, const gen_funciones_t *funciones, void *datos);

// For tests: called after each text drawn (not after one culled as not
// visible) with the text, whether it went down as its filled box (no bitmap
// fits it, or the font file is missing or damaged), its height in pixel
// rows and its reference pixel.  Returns the previous observer.
typedef void (*gen_observador_t)(const char *texto, BOOL como_caja, int32_t filas, int16_t px, int16_t py);
gen_observador_t gen_PonObservador(gen_observador_t observador);

// Size for a row count: CIERTO with the size index (0 to 9), the enlargement
// level (0 to 3) and the rows left over; FALSO when no bitmap fits.
BOOL gen_EligeFuente(int32_t filas, int *indice, int *factor_ampliacion, int32_t *diferencia);

// Closes the font file and frees the glyph cache (the exit handler).
void gen_Termina(void);
// Glyphs read from font files since the start (cache misses); for measures.
uint32_t gen_GlifosLeidos(void);
