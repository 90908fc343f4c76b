// plat_dibujo_prv.h - inside of the device context, shared by the drawing and
// text modules of the platform layer.  No other module includes it.
//
// A device context keeps the window system's region in device coordinates
// (pixels of its image) and the program's clip in logical ones (device
// coordinates minus the origin), so that a clip moves with its window.  The
// visible area, the image bounds cut by both, is rebuilt lazily as a list of
// disjoint device rectangles sorted by top edge; every pixel written goes
// through it, and every write adds its box to the DC's written box
// (dib_toca), which the window system takes to show what changed.
#pragma once

#include <vector>

#include "plat_dibujo.h"
#include "plat_fuente.h"

struct plat_dc_t {
    plat_imagen_t *imagen;             // the caller's; NULL draws nothing
    int32_t org_x, org_y;              // device position of logical (0, 0)
    plat_region_t *region_sistema;     // owned, device coordinates; NULL = whole image
    plat_region_t *clip;               // owned, logical coordinates; NULL = no clip

    std::vector<plat_rect_t> visibles; // disjoint, device coordinates
    plat_rect_t caja_visible;
    bool visibles_al_dia;

    plat_pluma_t pluma;
    plat_brocha_t brocha;
    plat_color_t color_texto, color_fondo;
    int16_t modo_fondo, rop2, modo_relleno;
    int32_t org_brocha_x, org_brocha_y;  // device position where patterns start
    int32_t pos_x, pos_y;                // current position, logical
    uint32_t fase_estilo;                // where a styled pen's dash pattern stands

    const plat_fuente_t *fuente;         // the caller's; NULL = the default font
    uint16_t alineacion;

    plat_rect_t tocado;                  // device box of the pixels written since it was last taken
    bool hay_tocado;
};

// Adds the device box [izq, der) x [arr, abj) to what the DC has written.
inline void dib_toca(plat_dc_t *dc, int64_t izq, int64_t arr, int64_t der, int64_t abj)
{
    if (izq >= der || arr >= abj) return;
    if (!dc->hay_tocado) {
        dc->tocado = {int32_t(izq), int32_t(arr), int32_t(der), int32_t(abj)};
        dc->hay_tocado = true;
        return;
    }
    if (izq < dc->tocado.izq) dc->tocado.izq = int32_t(izq);
    if (arr < dc->tocado.arr) dc->tocado.arr = int32_t(arr);
    if (der > dc->tocado.der) dc->tocado.der = int32_t(der);
    if (abj > dc->tocado.abj) dc->tocado.abj = int32_t(abj);
}

// How the pixels of a fill or line are painted.
struct pintura_t {
    int rop2;
    bool trama;          // 8 x 8 pattern; else every pixel gets v1
    uint32_t v1;         // stored value of set pattern bits (of every pixel when solid)
    uint32_t v0;         // value of clear bits
    bool transparente0;  // clear bits leave the pixel as it is
    int32_t fase_x, fase_y;
    uint8_t bits[8];
};

// Value mask of an image's depth.
uint32_t dib_mascara(int bits);
// Stored value of a colour on the DC's image.
uint32_t dib_valor(const plat_dc_t *dc, plat_color_t c);
// The visible rectangles (device coordinates), rebuilt when stale.
const std::vector<plat_rect_t> &dib_visibles(plat_dc_t *dc);
// Solid paint of a value with the DC's raster operation.
pintura_t dib_pintura_solida(const plat_dc_t *dc, uint32_t valor, int rop2);
// Paint of a brush; false for the hollow brush (nothing to paint).
bool dib_pintura_brocha(const plat_dc_t *dc, const plat_brocha_t *b, int rop2, pintura_t *p);
// Paints row y from x0 to x1 (x1 excluded), device coordinates, clipped.
void dib_tramo(plat_dc_t *dc, const pintura_t &p, int64_t y, int64_t x0, int64_t x1);
// Fills a polygon given in device coordinates (vertices are pixel corners).
void dib_poligono_dispositivo(plat_dc_t *dc, const pintura_t &p, const int64_t *xs, const int64_t *ys, int n,
                              int modo);
