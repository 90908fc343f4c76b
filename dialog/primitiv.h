// primitiv.h - screen drawing primitives, clipping, texts and saved rectangles.
//
// The thin layer between the engine and the drawing contexts.  Every
// primitive draws on the active drawing context (bucle_GetHDC); those whose
// name ends in DC take the context first.  Pens, background mode and the
// colours of fills come from the attributes in force (atrib.h); colour
// indices are 0..15 and go through d_IndiceColor where a primitive says so.
// Coordinates are window pixels with rows counted FROM THE TOP; callers that
// hold scale coordinates (rows from the bottom) convert with d_YSIZE - y - 1.
//
// The clip: a command (CLIP_NO, CLIP_OUT) and a rectangle with both corners
// included; after CLIP_NO the rectangle is the whole client area.  While a
// window repaints, the clip is always cut by its update region.
//
// Texts.  The suite's texts are in the OEM code page and the drawing
// contexts draw the window code page (ANSI), so the text primitives convert
// at this boundary, once, with the table of d_OemAAnsi: every text handed to
// them (d_TextoModo, d_Texto, d_TextoAlineado, d_TextoEnRectangulo,
// d_AnchoTexto, d_TextoXor, d_BitmapTexto) is OEM, and a caller never
// converts before calling them.  Texts that go to the platform by another
// way (window texts, list and combo strings, cells drawn straight on a
// context) are converted by the module that hands them over.
//
// Saved rectangles (imagen_pantalla_t) belong to their caller, who restores
// them with liberar or frees them.  Sixteen background slots (handles 1..16)
// keep rectangles for d_RestauraFondo; d_LiberaFondos empties them all.
//
//     imagen_pantalla_t: etiqueta 'BMAP' when it holds a bitmap
//       +-- requested rectangle (ancho x alto) ------------+
//       |  dx,dy +-- saved part (cut to the screen) --+    |
//
// Every precondition is an assertion with source "primitiv (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"
#include "array.h"

struct punto_t;

enum { CLIP_NO = 0, CLIP_OUT = 1 };

#define IMG_ETIQUETA 0x50414D42u   // "BMAP" in memory

typedef struct {
    uint32_t etiqueta;
    plat_imagen_t *bitmap;
    int32_t bm_ancho, bm_alto, bm_bits;   // description of the bitmap (0 without one)
    int16_t dx, dy;                       // where the saved part starts in the requested one
    int16_t ancho, alto;                  // requested size
} imagen_pantalla_t;

typedef struct {
    uint16_t operacion;          // bit 7 draw, bits 0..5 kind
    uint16_t ancho, alto;
    uint16_t xorigen, yorigen;
    uint16_t xdestino, ydestino;
    uint16_t color0, color1;
} operacion_raster_t;

#define NUM_FONDOS 16

/* ---------------------------------------------------------------- clipping */

void d_Clip(int16_t cmd, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_GetClip(int16_t *cmd, int16_t *x1, int16_t *y1, int16_t *x2, int16_t *y2);
void d_AplicaClip(int16_t cmd, int16_t x, int16_t y, int16_t x1, int16_t y1);
void d_ClipPantalla(void);
void d_ClipMapa(void);
void d_ClipMenu(void);
void d_ClipTeclado(void);
void d_BorraPantalla(void);
void d_BorraMapa(void);
// World points converted to pixels (rows from the bottom) handed to func.
typedef void (*d_func_punto_t)(struct punto_t *p);
typedef void (*d_func_puntos_t)(struct punto_t *p1, struct punto_t *p2);
void d_DibujaPuntoEnPantalla(d_func_punto_t func, const struct punto_t *p);
void d_DibujaEnPantalla(d_func_puntos_t func, const struct punto_t *p1, const struct punto_t *p2);
void d_DibujaEnMapa(d_func_puntos_t func, const struct punto_t *p1, const struct punto_t *p2);

/* ---------------------------------------------------------------- lines and shapes */

void d_PixelDC(plat_dc_t *hdc, int16_t x, int16_t y);
void d_Pixel(int16_t x, int16_t y);
// The pixels (x + i, y + j) of an ancho x alto box whose byte
// mascara[j * paso + i] is set, in the pen's colour, each as d_Pixel would set it.
void d_PixelesDC(plat_dc_t *hdc, int x, int y, int ancho, int alto, const uint8_t *mascara, int paso);
void d_Pixeles(int x, int y, int ancho, int alto, const uint8_t *mascara, int paso);
void d_LineaDC(plat_dc_t *hdc, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_linea(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_linea_clip(double x1, double y1, double x2, double y2);
// Brings an end within -10000..10000 along its larger coordinate; CIERTO
// when both coordinates end in range.
BOOL d_RecortaExtremo(int32_t *x, int32_t *y, int32_t xo, int32_t yo);
void d_PolilineaDC(plat_dc_t *hdc, int16_t n, const array_t *puntos, int16_t *x0, int16_t *y0);
void d_PoligonoDC(plat_dc_t *hdc, int16_t n, const array_t *puntos);
void d_Poligono(int16_t n, const array_t *puntos);
void d_PoligonoRellenoDC(plat_dc_t *hdc, int16_t n, const array_t *puntos);
void d_PoligonoRelleno(int16_t n, const array_t *puntos);
void d_ElipseDC(plat_dc_t *hdc, int16_t xc, int16_t yc, int16_t rx, int16_t ry);
void d_elipse(int16_t xc, int16_t yc, int16_t rx, int16_t ry);
void d_ElipseRellenaDC(plat_dc_t *hdc, int16_t xc, int16_t yc, int16_t rx, int16_t ry);
void d_ElipseRellena(int16_t xc, int16_t yc, int16_t rx, int16_t ry);
BOOL d_ElipseVisible(const plat_rect_t *caja);
BOOL d_ArcoVisible(const plat_rect_t *caja);
void d_ArcoDC(plat_dc_t *hdc, const plat_rect_t *caja, plat_punto_t inicio, plat_punto_t fin);
void d_ArcoElipse(int16_t xc, int16_t yc, int16_t rx, int16_t ry, double angulo1, double angulo2);
void d_DireccionAngulo(int32_t angulo, int32_t *dx, int32_t *dy);   // tenths of a degree
void d_ArcoGradosDC(plat_dc_t *hdc, int16_t xc, int16_t yc, uint16_t rx, int16_t ry, int32_t inicio, int32_t fin,
                    uint16_t eactl, int16_t colorLinea, int16_t colorRelleno, const void *patptr, const void *ptsptr);
void d_ArcoGrados(int16_t xc, int16_t yc, uint16_t rx, int16_t ry, int32_t inicio, int32_t fin, uint16_t eactl,
                  int16_t colorLinea, int16_t colorRelleno, const void *patptr, const void *ptsptr);
void d_RectanguloDC(plat_dc_t *hdc, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_Rectangulo(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_RectanguloReal(double x1, double y1, double x2, double y2);
void d_RectanguloRealTamanyo(double x, double y, double ancho, double alto);
void d_RectanguloTamanyoDC(plat_dc_t *hdc, int16_t x, int16_t y, int16_t ancho, int16_t alto);
void d_RectanguloTamanyo(int16_t x, int16_t y, int16_t ancho, int16_t alto);
void d_RellenaRectanguloDC(plat_dc_t *hdc, int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto);
void d_RellenaRectangulo(int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto);

/* ---------------------------------------------------------------- text */

void d_MueveA(int16_t x, int16_t y);
void d_TextoModo(const char *texto, int16_t modo, int bkMode);
void d_Texto(const char *texto);
void d_Caracter(char c);
void d_EscribeCaracter(char c);
void d_TextoAlineado(int16_t x, int16_t y, int16_t alineacion, const char *texto, int16_t *x1, int16_t *x2);
void d_TextoEnRectangulo(const char *texto, int16_t x, int16_t y, int16_t ancho);
int16_t d_AnchoTexto(const char *texto);
void d_TextoXor(plat_dc_t *hdc, const char *texto);
plat_imagen_t *d_BitmapTexto(plat_dc_t *hdc, const char *texto, int n, plat_punto_t *tam, int16_t color,
                             int16_t colorFondo);
// OEM to ANSI in place through a direct table (bytes below 0x80 stay).
void d_OemAAnsi(char *texto);
// One byte through the same table.
unsigned char d_CaracterOemAAnsi(unsigned char c);

/* ---------------------------------------------------------------- bitmaps and saved rectangles */

void d_DibujaBitmap(plat_dc_t *hdc, int16_t x, int16_t y, plat_imagen_t *hbmap, int rop);
void d_DibujaMascara(int16_t x, int16_t y, int16_t lado, const uint8_t *bits, int16_t colorFondo, int16_t colorTinta);
plat_imagen_t *d_CapturaRectangulo(plat_dc_t *hdc, plat_rect_t *rect);
void d_GuardaRectangulo(int16_t x1, int16_t y1, int16_t x2, int16_t y2, imagen_pantalla_t *imagen);
void d_RestauraRectangulo(int16_t x, int16_t y, imagen_pantalla_t *imagen, int16_t modo, int16_t liberar);
int16_t d_GuardaFondo(int16_t x, int16_t y, int16_t ancho, int16_t alto);
void d_RestauraFondo(int16_t handle);
void d_LiberaFondo(int16_t handle);
void d_LiberaFondos(void);
void d_OperaRectangulo(const operacion_raster_t *op);
void d_CopiaRectangulo(const operacion_raster_t *op, int16_t modo);
int32_t d_TamanyoImagen(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

void prm_Reinicia(void);   // tests: clip back to CLIP_NO, slots freed
