// primitiv.cpp - drawing on the active context: clip, lines, shapes, texts, saved rectangles.
#define MODULO_FUENTE "primitiv (DIALOGOS)"

#include "primitiv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "defmath.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "escalas.h"
#include "plat_caja.h"
#include "plat_cp.h"
#include "plat_fuente.h"
#include "plat_ventana.h"
#include "punto.h"
#include "veassert.h"
#include "velkspy.h"
#include "zonas.h"

// The clip last asked for through d_Clip: the command, then left, top, right and bottom, with both
// corners inside the area. d_GetClip answers from here and not from the context, so a caller can
// read it, set another clip and pass the five values back to d_Clip.
static int16_t s_clip[5] = {CLIP_NO, 0, 0, 0, 0};

namespace {
// One saved background. x and y are the corner the caller asked for, before any cut at the screen
// edge; imagen.dx and imagen.dy tell how far from it the saved bitmap really begins.
struct fondo_guardado_t {
    int16_t x, y;
    imagen_pantalla_t imagen;
};
}   // namespace
// A slot is in use exactly while its imagen.bitmap is not NULL. Callers hold the index plus one as
// handle, so that 0 can stand for "nothing saved".
static fondo_guardado_t s_fondos[NUM_FONDOS];
// Number of slots that hold a bitmap. Whatever fills or empties a slot must change it too, because
// d_GuardaFondo refuses new work on this count alone.
static int16_t s_nfondos = 0;

/* ---------------------------------------------------------------- clipping */

void d_Clip(int16_t cmd, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (cmd == CLIP_OUT) {
        if (static_cast<uint16_t>(x2) < static_cast<uint16_t>(x1)) std::swap(x1, x2);
        if (static_cast<uint16_t>(y2) < static_cast<uint16_t>(y1)) std::swap(y1, y2);
    } else {
        ASERTO(cmd == CLIP_NO);
        if (cmd != CLIP_NO) return;
    }
    s_clip[0] = cmd;
    s_clip[1] = x1;
    s_clip[2] = y1;
    s_clip[3] = x2;
    s_clip[4] = y2;
    d_AplicaClip(cmd, x1, y1, x2, y2);
    // CLIP_NO takes no notice of the corners it is given, so the whole screen is recorded in their
    // place; d_GetClip then returns a usable rectangle in both states.
    if (cmd == CLIP_NO) {
        s_clip[1] = s_clip[2] = 0;
        s_clip[3] = static_cast<int16_t>(d_XSIZE() - 1);
        s_clip[4] = static_cast<int16_t>(d_YSIZE() - 1);
    }
}

// Each pointer may be NULL when the caller has no use for that value.
void d_GetClip(int16_t *cmd, int16_t *x1, int16_t *y1, int16_t *x2, int16_t *y2)
{
    if (cmd != NULL) *cmd = s_clip[0];
    if (x1 != NULL) *x1 = s_clip[1];
    if (y1 != NULL) *y1 = s_clip[2];
    if (x2 != NULL) *x2 = s_clip[3];
    if (y2 != NULL) *y2 = s_clip[4];
}

// Puts a clip on the context without recording it in s_clip, so d_GetClip still reports the last
// d_Clip. While a region is being repainted, both commands stay within that region: CLIP_OUT
// intersects with it and CLIP_NO falls back to it instead of the full screen.
void d_AplicaClip(int16_t cmd, int16_t x, int16_t y, int16_t x1, int16_t y1)
{
    plat_dc_t *dc = bucle_GetHDC();
    if (cmd == CLIP_OUT) {
        ASERTO(x <= x1);
        ASERTO(y <= y1);
        if (dc == NULL) return;
        // The corners come in inclusive and the platform rectangle ends one past them: columns 0
        // to 9 become 0 to 10.
        plat_rect_t rc = {x, y, x1 + 1, y1 + 1};
        // The same clip again (every primitive of a drawing sets its zone's)
        // leaves the context alone, so that it keeps its visible area worked out.
        if (!bucle_HayRgnUpdate() && plat_dc_clip_es_rect(dc, &rc)) return;
        plat_region_t *r = plat_region_crea_rect(&rc);
        if (r == NULL) return;
        if (bucle_HayRgnUpdate()) {
            ASERTO_TEXTO(bucle_GetRgnUpdate() != NULL, "hrgnActualiz!=0");
            if (bucle_GetRgnUpdate() != NULL) plat_region_interseca(r, bucle_GetRgnUpdate());
        }
        // Kept between calls as a scratch region to read the present clip into, so that only r is
        // created and freed each time. If the present clip can't be read, the new one is set
        // without comparing.
        static plat_region_t *s_puesto = NULL;
        if (s_puesto == NULL) s_puesto = plat_region_crea();
        if (!plat_dc_lee_clip(dc, s_puesto) || !plat_region_iguales(s_puesto, r)) plat_dc_pon_clip(dc, r);
        plat_region_libera(r);
    } else if (cmd == CLIP_NO) {
        if (dc == NULL) return;
        if (bucle_HayRgnUpdate() && bucle_GetRgnUpdate() != NULL) {
            plat_dc_pon_clip(dc, bucle_GetRgnUpdate());
        } else {
            plat_rect_t rc = {0, 0, d_XSIZE(), d_YSIZE()};
            plat_dc_clip_rect(dc, &rc);
        }
    } else {
        ASERTO(cmd == CLIP_OUT);
    }
}

// Zones are measured from the bottom of the screen, the context from the top. With d_YSIZE() 480,
// a zone at y = 20 and 100 high gives rows 480 - 20 - 100 = 360 to 480 - 20 - 1 = 459, which are
// its 100 rows.
static void clip_zona(int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    d_Clip(CLIP_OUT, x, static_cast<int16_t>(d_YSIZE() - y - alto), static_cast<int16_t>(x + ancho - 1),
           static_cast<int16_t>(d_YSIZE() - y - 1));
}

void d_ClipPantalla(void)
{
    // When output goes to a user item, the e0 module sets the clip in place of the screen zone;
    // d_BorraPantalla branches in the same way, and the two must agree.
    if (e0_Salida() == e0_USERITEM) {
        e0_Clip();
        return;
    }
    clip_zona(d_PANTX(), d_PANTY(), d_PANTXSIZE(), d_PANTYSIZE());
}
void d_ClipMapa(void) { clip_zona(d_MAPAX(), d_MAPAY(), d_MAPAXSIZE(), d_MAPAYSIZE()); }
void d_ClipMenu(void) { clip_zona(d_MENUX(), d_MENUY(), d_MENUXSIZE(), d_MENUYSIZE()); }
void d_ClipTeclado(void) { clip_zona(d_TECLX(), d_TECLY(), d_TECLXSIZE(), d_TECLYSIZE()); }

void d_BorraPantalla(void)
{
    if (e0_Salida() == e0_USERITEM) {
        e0_Borra();
        return;
    }
    d_ClipPantalla();
    // The top is turned round from the bottom-based zone with the same sum as in clip_zona, so the
    // fill covers exactly the clip just set.
    d_RellenaRectangulo(col_Colores.bgpant, d_PANTX(), static_cast<int16_t>(d_YSIZE() - d_PANTY() - d_PANTYSIZE()),
                        d_PANTXSIZE(), d_PANTYSIZE());
}

void d_BorraMapa(void)
{
    d_ClipMapa();
    d_RellenaRectangulo(col_Colores.bgmapa, d_MAPAX(), static_cast<int16_t>(d_YSIZE() - d_MAPAY() - d_MAPAYSIZE()),
                        d_MAPAXSIZE(), d_MAPAYSIZE());
}

// Converts the point to screen units, clips to the drawing zone and hands the result to func. The
// converted point belongs to this function and is released on return, so func must not keep the
// pointer. The clip stays set afterwards.
void d_DibujaPuntoEnPantalla(d_func_punto_t func, const punto_t *p)
{
    ASERTO_PUNTERO(func);
    ASERTO_PUNTERO(p);
    if (func == NULL || p == NULL) return;
    punto_t *q = esc_PuntoAPantalla(p);
    d_ClipPantalla();
    func(q);
    p_libera(q);
}

// As with the single point, but NULL points are skipped without an assertion; only func is
// asserted. Both converted points are released here once func has returned.
void d_DibujaEnPantalla(d_func_puntos_t func, const punto_t *p1, const punto_t *p2)
{
    ASERTO_PUNTERO(func);
    if (func == NULL || p1 == NULL || p2 == NULL) return;
    punto_t *q1 = esc_PuntoAPantalla(p1), *q2 = esc_PuntoAPantalla(p2);
    d_ClipPantalla();
    func(q1, q2);
    p_libera(q1);
    p_libera(q2);
}

// Same steps as d_DibujaEnPantalla with the map's scale and the map's zone; conversion and clip
// have to be changed together, or the drawing lands in one zone and is cut by the other.
void d_DibujaEnMapa(d_func_puntos_t func, const punto_t *p1, const punto_t *p2)
{
    ASERTO_PUNTERO(func);
    if (func == NULL || p1 == NULL || p2 == NULL) return;
    punto_t *q1 = esc_PuntoAMapa(p1), *q2 = esc_PuntoAMapa(p2);
    d_ClipMapa();
    func(q1, q2);
    p_libera(q1);
    p_libera(q2);
}

/* ---------------------------------------------------------------- lines and shapes */

// Single pixels follow the pen's mode like the strokes around them (a
// text or a line end drawn in exclusive-or goes away when drawn again).
static BOOL modo_combinado(plat_dc_t *hdc)
{
    // These are the pen modes in which the result depends on the pixel already there. All the
    // others are drawn as a plain copy of the pen colour.
    const int r = plat_dc_rop2(hdc);
    return r == PLAT_R2_XORPEN || r == PLAT_R2_NOT || r == PLAT_R2_NOTXORPEN ? CIERTO : FALSO;
}
// Works out by hand what the pen mode would do to one pixel. Callers check modo_combinado first,
// so the default branch only stands for PLAT_R2_NOTXORPEN. In exclusive-or, a pen of FF0000 on
// 00FF00 gives FFFF00, and drawing again gives 00FF00 back. The mask keeps the three colour bytes
// and clears the top one.
static void pon_pixel_combinado(plat_dc_t *hdc, int x, int y, plat_color_t p)
{
    const plat_color_t d = plat_dc_lee_pixel(hdc, x, y);
    // A pixel that can't be read has no colour to combine with, so it is left alone.
    if (d == PLAT_COLOR_INVALIDO) return;
    plat_color_t c;
    switch (plat_dc_rop2(hdc)) {
    case PLAT_R2_XORPEN: c = (p ^ d) & 0xFFFFFFu; break;
    case PLAT_R2_NOT: c = ~d & 0xFFFFFFu; break;
    default: c = ~(p ^ d) & 0xFFFFFFu; break;
    }
    plat_dc_pon_pixel(hdc, x, y, c);
}

void d_PixelDC(plat_dc_t *hdc, int16_t x, int16_t y)
{
    if (hdc == NULL || !plat_dc_punto_visible(hdc, x, y)) return;
    if (modo_combinado(hdc)) pon_pixel_combinado(hdc, x, y, plat_dc_pluma(hdc).color);
    else plat_dc_pon_pixel(hdc, x, y, plat_dc_pluma(hdc).color);
}
void d_Pixel(int16_t x, int16_t y) { d_PixelDC(bucle_GetHDC(), x, y); }

// Paints one pixel for each non-zero byte of mascara, in the pen's colour. paso is the number of
// bytes from one row to the next and may exceed ancho: with paso 10, column 3 of row 2 is byte 23.
void d_PixelesDC(plat_dc_t *hdc, int x, int y, int ancho, int alto, const uint8_t *mascara, int paso)
{
    if (hdc == NULL) return;
    if (!modo_combinado(hdc)) {
        plat_dc_pon_pixeles(hdc, x, y, ancho, alto, mascara, paso, plat_dc_pluma(hdc).color);
        return;
    }
    // The block call takes a single colour for the whole mask, whereas a combined mode gives a
    // different result over each background pixel, so here the mask is walked pixel by pixel.
    const plat_color_t p = plat_dc_pluma(hdc).color;
    for (int j = 0; j < alto; j++)
        for (int i = 0; i < ancho; i++)
            if (mascara[(size_t)j * (size_t)paso + (size_t)i] != 0 && plat_dc_punto_visible(hdc, x + i, y + j))
                pon_pixel_combinado(hdc, x + i, y + j, p);
}
void d_Pixeles(int x, int y, int ancho, int alto, const uint8_t *mascara, int paso)
{
    d_PixelesDC(bucle_GetHDC(), x, y, ancho, alto, mascara, paso);
}

void d_LineaDC(plat_dc_t *hdc, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (hdc == NULL) return;
    plat_dc_mueve_a(hdc, x1, y1, NULL);
    plat_dc_linea_a(hdc, x2, y2);
}
void d_linea(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { d_LineaDC(bucle_GetHDC(), x1, y1, x2, y2); }

// Moves the end (*x, *y) along its line towards (xo, yo) until its larger coordinate is within
// 10000 of zero. (15000, 1000) with the other end at (5000, 0) becomes (10000, 500). Returns
// CIERTO when both coordinates are then in range; an end already in range is not changed.
BOOL d_RecortaExtremo(int32_t *x, int32_t *y, int32_t xo, int32_t yo)
{
    const int32_t L = 10000;
    BOOL enY = std::labs(*y) >= std::labs(*x);
    int32_t *m = enY ? y : x, *o = enY ? x : y;
    int32_t mo = enY ? yo : xo, oo = enY ? xo : yo;
    int32_t destino = *m;
    // The end is moved only if the other one lies on the inner side of the limit; otherwise the
    // line doesn't cross it there. This also means g below can't be 0 once destino differs from
    // *m.
    if (*m < -L && mo > -L) destino = -L;
    else if (*m > L && mo < L) destino = L;
    if (destino != *m) {
        int64_t h = static_cast<int64_t>(destino) - *m;
        int64_t g = static_cast<int64_t>(mo) - *m;   // the ends' difference on the moved axis
        int64_t k = static_cast<int64_t>(oo) - *o;   // and on the other
        int64_t mover;
        // Small differences are worked out in whole numbers. Larger ones go through double,
        // because the product of two differences of 32-bit values may not fit in 64 bits. Both
        // ways drop the fraction.
        if (std::llabs(k) < 100000 && std::llabs(h) < 10000) mover = g != 0 ? k * h / g : 0;
        else mover = g != 0 ? static_cast<int64_t>(static_cast<double>(k) * static_cast<double>(h) / static_cast<double>(g)) : 0;
        *m = destino;
        *o = static_cast<int32_t>(*o + mover);
    }
    return *x >= -L && *x <= L && *y >= -L && *y <= L;
}

// Draws a line given in real coordinates that may lie far off the screen. Lines wholly to one side
// are dropped first, then each end is brought into the range of d_RecortaExtremo; the clip of the
// context does the fine cutting at the zone's edge.
void d_linea_clip(double fx1, double fy1, double fx2, double fy2)
{
    int32_t x1 = redondea_long(fx1), y1 = redondea_long(fy1), x2 = redondea_long(fx2), y2 = redondea_long(fy2);
    int32_t xs = d_XSIZE(), ys = d_YSIZE();
    if ((x1 <= 0 && x2 <= 0) || (x1 >= xs && x2 >= xs) || (y1 <= 0 && y2 <= 0) || (y1 >= ys && y2 >= ys)) return;
    // The second end is cut against the first as it was before cutting, so that the rounding of
    // the first cut doesn't tilt the line.
    int32_t ox1 = x1, oy1 = y1;
    if (!d_RecortaExtremo(&x1, &y1, x2, y2)) return;
    if (!d_RecortaExtremo(&x2, &y2, ox1, oy1)) return;
    plat_dc_t *hdc = bucle_GetHDC();
    if (hdc == NULL) return;
    plat_dc_mueve_a(hdc, x1, y1, NULL);
    plat_dc_linea_a(hdc, x2, y2);
}

// Reads n points from an array of shorts laid out x, y, x, y, so it must hold 2 * n values: for n
// = 3, indices 0 to 5. An empty result stands for a NULL array or n <= 0, and the callers draw
// nothing then.
static std::vector<plat_punto_t> lee_puntos(int16_t n, const array_t *puntos)
{
    std::vector<plat_punto_t> v;
    ASERTO_TEXTO(puntos != NULL, "(segptr) != NULL");
    if (puntos == NULL || n <= 0) return v;
    v.reserve(static_cast<size_t>(n));
    for (int16_t i = 0; i < n; i++)
        v.push_back(plat_punto_t{arr_GetShort(puntos, static_cast<uint32_t>(2 * i)),
                                 arr_GetShort(puntos, static_cast<uint32_t>(2 * i + 1))});
    return v;
}

void d_PolilineaDC(plat_dc_t *hdc, int16_t n, const array_t *puntos, int16_t *x0, int16_t *y0)
{
    std::vector<plat_punto_t> v = lee_puntos(n, puntos);
    if (v.empty()) return;
    // The first point is reported even with no context to draw on, but *x0 and *y0 are left
    // untouched when there are no points.
    if (x0 != NULL) *x0 = static_cast<int16_t>(v[0].x);
    if (y0 != NULL) *y0 = static_cast<int16_t>(v[0].y);
    if (hdc != NULL) plat_dc_polilinea(hdc, v.data(), static_cast<int>(v.size()));
}

void d_PoligonoDC(plat_dc_t *hdc, int16_t n, const array_t *puntos)
{
    std::vector<plat_punto_t> v = lee_puntos(n, puntos);
    if (v.empty() || hdc == NULL) return;
    // The first point is repeated at the end, since a polyline does not close by itself.
    v.push_back(v[0]);
    plat_dc_polilinea(hdc, v.data(), static_cast<int>(v.size()));
}
void d_Poligono(int16_t n, const array_t *puntos) { d_PoligonoDC(bucle_GetHDC(), n, puntos); }

void d_PoligonoRellenoDC(plat_dc_t *hdc, int16_t n, const array_t *puntos)
{
    std::vector<plat_punto_t> v = lee_puntos(n, puntos);
    if (v.empty() || hdc == NULL) return;
    // With a null pen only the interior is painted. The colour comes from the applied graphic
    // attributes and not from the context's brush; pen and brush are both put back at the end.
    plat_pluma_t nula = plat_pluma(PLAT_PS_NULL, 1, 0);
    plat_pluma_t pluma = plat_dc_pon_pluma(hdc, &nula);
    plat_brocha_t brocha = plat_dc_pon_brocha(hdc, pal_Brocha(hdc, d_IndiceColor(g_aplicados()->color, 0)));
    plat_dc_poligono(hdc, v.data(), static_cast<int>(v.size()));
    plat_dc_pon_brocha(hdc, &brocha);
    plat_dc_pon_pluma(hdc, &pluma);
}
void d_PoligonoRelleno(int16_t n, const array_t *puntos) { d_PoligonoRellenoDC(bucle_GetHDC(), n, puntos); }

void d_ElipseDC(plat_dc_t *hdc, int16_t xc, int16_t yc, int16_t rx, int16_t ry)
{
    if (hdc == NULL) return;
    // A hollow brush leaves what is inside the ellipse untouched, so only the pen's outline is
    // drawn.
    plat_brocha_t hueca = plat_brocha_hueca();
    plat_brocha_t antes = plat_dc_pon_brocha(hdc, &hueca);
    plat_dc_elipse(hdc, xc - rx, yc - ry, xc + rx, yc + ry);
    plat_dc_pon_brocha(hdc, &antes);
}

// Quick test of a box against the screen, to save drawing what can't be seen. Corners may come in
// either order, as they do with a negative radius, and a box that just touches an edge counts as
// visible. For a user item the screen's limits don't apply and the answer is CIERTO, whatever the
// box.
static BOOL caja_visible(const plat_rect_t *c)
{
    if (e0_Salida() == e0_USERITEM) return CIERTO;
    if (c == NULL) return FALSO;
    int32_t l = std::min(c->izq, c->der), r = std::max(c->izq, c->der);
    int32_t t = std::min(c->arr, c->abj), b = std::max(c->arr, c->abj);
    return l <= d_XSIZE() && r >= 0 && t <= d_YSIZE() && b >= 0;
}
BOOL d_ElipseVisible(const plat_rect_t *caja) { return caja_visible(caja); }
BOOL d_ArcoVisible(const plat_rect_t *caja) { return caja_visible(caja); }

void d_elipse(int16_t xc, int16_t yc, int16_t rx, int16_t ry)
{
    plat_rect_t c = {xc - rx, yc - ry, xc + rx, yc + ry};
    if (d_ElipseVisible(&c)) d_ElipseDC(bucle_GetHDC(), xc, yc, rx, ry);
}

// Only the brush is replaced here, so the outline is still drawn with the context's own pen,
// unlike the filled polygon.
void d_ElipseRellenaDC(plat_dc_t *hdc, int16_t xc, int16_t yc, int16_t rx, int16_t ry)
{
    if (hdc == NULL) return;
    plat_brocha_t antes = plat_dc_pon_brocha(hdc, pal_Brocha(hdc, d_IndiceColor(g_aplicados()->color, 0)));
    plat_dc_elipse(hdc, xc - rx, yc - ry, xc + rx, yc + ry);
    plat_dc_pon_brocha(hdc, &antes);
}

void d_ElipseRellena(int16_t xc, int16_t yc, int16_t rx, int16_t ry)
{
    plat_rect_t c = {xc - rx, yc - ry, xc + rx, yc + ry};
    if (d_ElipseVisible(&c)) d_ElipseRellenaDC(bucle_GetHDC(), xc, yc, rx, ry);
}

void d_ArcoDC(plat_dc_t *hdc, const plat_rect_t *caja, plat_punto_t inicio, plat_punto_t fin)
{
    if (hdc == NULL || caja == NULL) return;
    plat_brocha_t hueca = plat_brocha_hueca();
    plat_brocha_t antes = plat_dc_pon_brocha(hdc, &hueca);
    plat_dc_arco(hdc, caja->izq, caja->arr, caja->der, caja->abj, inicio.x, inicio.y, fin.x, fin.y);
    plat_dc_pon_brocha(hdc, &antes);
}

// The angles are in radians and run with y upwards: with yc = 100 and ry = 50, an angle of a
// quarter turn gives the point at y = 50, above the centre on the screen.
void d_ArcoElipse(int16_t xc, int16_t yc, int16_t rx, int16_t ry, double angulo1, double angulo2)
{
    plat_rect_t c = {xc - rx, yc - ry, xc + rx, yc + ry};
    if (!d_ArcoVisible(&c)) return;
    // points of the ellipse in the two directions, mirrored about yc (angles run with y upwards)
    plat_punto_t a = {redondea_long(xc + rx * cos(angulo1)), redondea_long(yc - ry * sin(angulo1))};
    plat_punto_t b = {redondea_long(xc + rx * cos(angulo2)), redondea_long(yc - ry * sin(angulo2))};
    d_ArcoDC(bucle_GetHDC(), &c, a, b);
}

// Gives a direction on the screen (y downwards) for an angle in tenths of a degree, of any sign or
// size. Only the proportion of *dx to *dy has meaning; the length varies between the table and the
// computed values. -900 becomes 2700, entry 6, which is (0, 100), straight down.
void d_DireccionAngulo(int32_t angulo, int32_t *dx, int32_t *dy)
{
    int32_t a = angulo % 3600;
    if (a < 0) a += 3600;
    static const int32_t exactos[8][2] = {{1000, 0},   {100, -100}, {0, -100}, {-100, -100},
                                          {-100, 0},   {-100, 100}, {0, 100},  {100, 100}};
    int32_t rx, ry;
    // Multiples of 45 degrees come from the table, so that axes and diagonals are exact and free
    // of rounding.
    if (a % 450 == 0) {
        rx = exactos[a / 450][0];
        ry = exactos[a / 450][1];
    } else {
        // Taking the angle from 3600 turns its sense round for a y that grows downwards. 300 (30
        // degrees) becomes 330 degrees and gives (866, -500), to the right and up.
        double t = (3600 - a) / 10.0 * M_PI / 180.0;
        rx = static_cast<int32_t>(floor(1000 * cos(t) + 0.5));
        ry = static_cast<int32_t>(floor(1000 * sin(t) + 0.5));
    }
    if (dx != NULL) *dx = rx;
    if (dy != NULL) *dy = ry;
}

void d_ArcoGradosDC(plat_dc_t *hdc, int16_t xc, int16_t yc, uint16_t rx, int16_t ry, int32_t inicio, int32_t fin,
                    uint16_t eactl, int16_t colorLinea, int16_t colorRelleno, const void *patptr, const void *ptsptr)
{
    ASERTO(patptr == NULL);
    ASERTO(ptsptr == NULL);
    // The top bit of rx is a flag for a closed figure and the other 15 are the radius: 0x8032 is a
    // closed sector of radius 50. It must be taken off before rx is used in the box.
    BOOL cerrada = (rx & 0x8000) != 0;
    if (cerrada) ASERTO((eactl & 0x000C) == 0);
    rx = static_cast<uint16_t>(rx & 0x7FFF);
    if (hdc == NULL) return;
    // The extra 1 makes the box 2 * rx + 1 wide, so the centre pixel has rx pixels on each side.
    int32_t x1 = xc - rx, y1 = yc - ry, x2 = xc + rx + 1, y2 = yc + ry + 1;
    int32_t dx, dy;
    d_DireccionAngulo(inicio, &dx, &dy);
    plat_punto_t a = {xc + dx, yc + dy};
    d_DireccionAngulo(fin, &dx, &dy);
    plat_punto_t b = {xc + dx, yc + dy};
    plat_pluma_t pluma = plat_dc_pon_pluma(hdc, pal_Pluma(hdc, 0, d_IndiceColor(colorLinea, 0)));
    // The brush is read before the branch so that the same restoring line serves both, although
    // only the sector replaces it.
    plat_brocha_t brocha = plat_dc_brocha(hdc);
    // A closed figure is drawn as a sector only if one of the two low bits of eactl is set: bit 2
    // fills it with colorRelleno, bit 1 alone leaves it hollow. With neither, just the arc is
    // drawn, as for an open one.
    if (cerrada && (eactl & 3) != 0) {
        plat_brocha_t hueca = plat_brocha_hueca();
        plat_dc_pon_brocha(hdc, (eactl & 2) ? pal_Brocha(hdc, d_IndiceColor(colorRelleno, 0)) : &hueca);
        plat_dc_sector(hdc, x1, y1, x2, y2, a.x, a.y, b.x, b.y);
    } else {
        plat_dc_arco(hdc, x1, y1, x2, y2, a.x, a.y, b.x, b.y);
    }
    plat_dc_pon_brocha(hdc, &brocha);
    plat_dc_pon_pluma(hdc, &pluma);
}

void d_ArcoGrados(int16_t xc, int16_t yc, uint16_t rx, int16_t ry, int32_t inicio, int32_t fin, uint16_t eactl,
                  int16_t colorLinea, int16_t colorRelleno, const void *patptr, const void *ptsptr)
{
    // Equal angles mean an empty arc and draw nothing. 0 and 3600 do pass, although both give the
    // same direction further on.
    if (inicio == fin) return;
    d_ArcoGradosDC(bucle_GetHDC(), xc, yc, rx, ry, inicio, fin, eactl, colorLinea, colorRelleno, patptr, ptsptr);
}

// Draws the four sides as lines, going round from (x1, y1) and back to it. It uses the pen alone,
// so the inside is not touched and no brush has to be set.
void d_RectanguloDC(plat_dc_t *hdc, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (hdc == NULL) return;
    plat_dc_mueve_a(hdc, x1, y1, NULL);
    plat_dc_linea_a(hdc, x1, y2);
    plat_dc_linea_a(hdc, x2, y2);
    plat_dc_linea_a(hdc, x2, y1);
    plat_dc_linea_a(hdc, x1, y1);
}
void d_Rectangulo(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { d_RectanguloDC(bucle_GetHDC(), x1, y1, x2, y2); }
void d_RectanguloReal(double x1, double y1, double x2, double y2)
{
    d_Rectangulo(static_cast<int16_t>(redondea_int(x1)), static_cast<int16_t>(redondea_int(y1)),
                 static_cast<int16_t>(redondea_int(x2)), static_cast<int16_t>(redondea_int(y2)));
}
// The far corner is summed first and rounded afterwards, so a neighbour that starts at the same
// real value falls on the same pixel. Rounding the width by itself could leave a gap or an
// overlap.
void d_RectanguloRealTamanyo(double x, double y, double ancho, double alto) { d_RectanguloReal(x, y, x + ancho, y + alto); }
void d_RectanguloTamanyoDC(plat_dc_t *hdc, int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    d_RectanguloDC(hdc, x, y, static_cast<int16_t>(x + ancho), static_cast<int16_t>(y + alto));
}
void d_RectanguloTamanyo(int16_t x, int16_t y, int16_t ancho, int16_t alto) { d_RectanguloTamanyoDC(bucle_GetHDC(), x, y, ancho, alto); }

void d_RellenaRectanguloDC(plat_dc_t *hdc, int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    if (hdc == NULL) return;
    plat_rect_t r = {x, y, x + ancho, y + alto};
    plat_dc_rellena_rect(hdc, &r, pal_Brocha(hdc, color));
}
void d_RellenaRectangulo(int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    d_RellenaRectanguloDC(bucle_GetHDC(), color, x, y, ancho, alto);
}

/* ---------------------------------------------------------------- text */

// The first n bytes of an OEM text (n < 0: up to its end) as the context
// draws them: the text itself when it has nothing above 0x7F, else a copy
// converted into buf.  *largo gets the length to draw.
static const char *a_pantalla(const char *texto, int n, std::string &buf, int *largo)
{
    // The result points either to texto or into buf, so buf must stay alive and unchanged until
    // the text has been drawn. A negative n measures up to the terminator; otherwise n bytes are
    // read without looking for one.
    size_t l = n < 0 ? strlen(texto) : static_cast<size_t>(n);
    *largo = static_cast<int>(l);
    size_t i = 0;
    while (i < l && static_cast<unsigned char>(texto[i]) < 0x80) i++;
    if (i == l) return texto;
    buf.assign(texto, l);
    // One byte becomes one byte, so *largo holds for the converted copy too. The bytes before i
    // are already known to be plain.
    for (; i < l; i++) buf[i] = static_cast<char>(d_CaracterOemAAnsi(static_cast<unsigned char>(buf[i])));
    return buf.c_str();
}

void d_MueveA(int16_t x, int16_t y)
{
    plat_dc_t *hdc = bucle_GetHDC();
    if (hdc != NULL) plat_dc_mueve_a(hdc, x, y, NULL);
}

// Measures the same converted bytes that the drawing functions use, so the width agrees with what
// is drawn. NULL gives 0.
int16_t d_AnchoTexto(const char *texto)
{
    plat_dc_t *hdc = bucle_GetHDC();
    int32_t ancho = 0, alto = 0;
    if (texto != NULL) {
        std::string buf;
        int n = 0;
        const char *t = a_pantalla(texto, -1, buf, &n);
        plat_dc_tamanyo_texto(hdc, t, n, &ancho, &alto);
    }
    return static_cast<int16_t>(ancho);
}

void d_TextoModo(const char *texto, int16_t modo, int bkMode)
{
    plat_dc_t *hdc = bucle_GetHDC();
    if (texto == NULL || hdc == NULL) return;
    // The current attributes are applied before t_aplicados() is read below; in the other order
    // the text would take the colours of the previous one.
    taplica(t_actuales());
    if (modo == 3) {
        d_TextoXor(hdc, texto);
        return;
    }
    ASERTO(bkMode == PLAT_TRANSPARENT || bkMode == PLAT_OPAQUE);
    if (bkMode != PLAT_TRANSPARENT && bkMode != PLAT_OPAQUE) bkMode = PLAT_TRANSPARENT;
    const tattr_t *t = t_aplicados();
    unsigned alin = plat_dc_pon_alineacion(hdc, PLAT_TA_UPDATECP);
    // The cast turns negative values into large ones, so a single test catches both sides: -1
    // becomes 65535 and falls back to 7 for the ink, or to 0 for the background.
    plat_color_t tinta = plat_dc_pon_color_texto(hdc, pal_Color(static_cast<uint16_t>(t->tinta) < 16 ? t->tinta : 7));
    plat_color_t fondo = plat_dc_pon_color_fondo(hdc, pal_Color(static_cast<uint16_t>(t->fondo) < 16 ? t->fondo : 0));
    int modoFondo = plat_dc_pon_modo_fondo(hdc, bkMode);
    plat_punto_t p = plat_dc_posicion(hdc);
    std::string buf;
    int n = 0;
    const char *visto = a_pantalla(texto, -1, buf, &n);
    plat_dc_texto(hdc, p.x, p.y, visto, n);
    plat_dc_pon_alineacion(hdc, alin);
    plat_dc_pon_color_texto(hdc, tinta);
    plat_dc_pon_color_fondo(hdc, fondo);
    plat_dc_pon_modo_fondo(hdc, modoFondo);
}

void d_Texto(const char *texto) { d_TextoModo(texto, t_aplicados()->modo, PLAT_TRANSPARENT); }
void d_Caracter(char c)
{
    char t[2] = {c, '\0'};
    d_Texto(t);
}
void d_EscribeCaracter(char c) { d_Caracter(c); }

// alineacion 0 centres on x, 1 ends at x, and other values start there. A text 41 wide centred on
// 100 moves back 41 / 2 = 20, so *x1 is 80 and *x2 is 121. With -1 the width is not measured and
// both get x.
void d_TextoAlineado(int16_t x, int16_t y, int16_t alineacion, const char *texto, int16_t *x1, int16_t *x2)
{
    int16_t ancho = 0;
    if (texto != NULL && *texto != '\0' && alineacion != -1) {
        ancho = d_AnchoTexto(texto);
        if (alineacion == 0) x = static_cast<int16_t>(x - ancho / 2);
        else if (alineacion == 1) x = static_cast<int16_t>(x - ancho);
    }
    d_MueveA(x, y);
    d_TextoModo(texto, 0, PLAT_OPAQUE);
    if (x1 != NULL) *x1 = x;
    if (x2 != NULL) *x2 = static_cast<int16_t>(x + ancho);
}

// Writes one line of text into a box ancho wide and one character row high. It uses the attributes
// already applied, without applying the current ones as d_TextoModo does, and PLAT_DT_NOPREFIX
// keeps an ampersand as an ordinary character.
void d_TextoEnRectangulo(const char *texto, int16_t x, int16_t y, int16_t ancho)
{
    plat_dc_t *hdc = bucle_GetHDC();
    if (texto == NULL || *texto == '\0' || hdc == NULL) return;
    const tattr_t *t = t_aplicados();
    plat_color_t tinta = plat_dc_pon_color_texto(hdc, pal_Color(static_cast<uint16_t>(t->tinta) < 16 ? t->tinta : 7));
    plat_color_t fondo = plat_dc_pon_color_fondo(hdc, pal_Color(static_cast<uint16_t>(t->fondo) < 16 ? t->fondo : 0));
    plat_rect_t r = {x, y, x + ancho, y + d_FONTY()};
    std::string buf;
    int n = 0;
    const char *visto = a_pantalla(texto, -1, buf, &n);
    plat_dc_texto_rect(hdc, visto, n, &r, PLAT_DT_SINGLELINE | PLAT_DT_NOPREFIX);
    plat_dc_pon_color_texto(hdc, tinta);
    plat_dc_pon_color_fondo(hdc, fondo);
}

// Draws the text on a new image of just its size, with the font of hdc, and returns it; the caller
// must free it. An empty text returns NULL, but *tam has been filled in by then.
plat_imagen_t *d_BitmapTexto(plat_dc_t *hdc, const char *texto, int n, plat_punto_t *tam, int16_t color,
                             int16_t colorFondo)
{
    int32_t ancho = 0, alto = 0;
    if (texto == NULL || hdc == NULL) return NULL;
    std::string buf;
    texto = a_pantalla(texto, n, buf, &n);
    plat_dc_tamanyo_texto(hdc, texto, n, &ancho, &alto);
    if (tam != NULL) *tam = plat_punto_t{ancho, alto};
    if (ancho <= 0 || alto <= 0) return NULL;
    plat_imagen_t *img = plat_imagen_crea_compatible(hdc, ancho, alto);
    if (img == NULL) return NULL;
    plat_dc_t *mem = plat_dc_crea(img);
    plat_dc_pon_fuente(mem, plat_dc_fuente(hdc));
    plat_rect_t r = {0, 0, ancho, alto};
    plat_dc_rellena_rect(mem, &r, pal_Brocha(hdc, colorFondo));
    plat_dc_pon_color_texto(mem, pal_Color(color));
    plat_dc_pon_modo_fondo(mem, PLAT_TRANSPARENT);
    plat_dc_texto(mem, 0, 0, texto, n);
    plat_dc_libera(mem);
    return img;
}

// Combines the text's whole box with the screen by exclusive-or at the current position. The same
// text drawn again at the same place therefore restores the pixels.
void d_TextoXor(plat_dc_t *hdc, const char *texto)
{
    if (hdc == NULL || texto == NULL) return;
    plat_punto_t p = plat_dc_posicion(hdc);
    int16_t tinta = static_cast<uint16_t>(t_aplicados()->tinta) < 16 ? t_aplicados()->tinta : 7;
    plat_punto_t tam = {0, 0};
    plat_imagen_t *img = d_BitmapTexto(hdc, texto, -1, &tam, d_IndiceColor(tinta, 1), 7);
    if (img != NULL) {
        plat_dc_t *mem = plat_dc_crea(img);
        plat_dc_copia(hdc, p.x, p.y, tam.x, tam.y, mem, 0, 0, PLAT_ROP_SRCINVERT);
        plat_dc_libera(mem);
        plat_imagen_libera(img);
    }
    // The position is moved on by the text's width, so that pieces written one after another
    // follow on; to erase a text the caller must first move back to where it began.
    plat_dc_mueve_a(hdc, p.x + tam.x, p.y, NULL);
}

unsigned char d_CaracterOemAAnsi(unsigned char c)
{
    // one direct table: the six fixed bytes, the rest of the upper half by the
    // code page; bytes below 0x80 (colour escapes among them) stay as they are
    static const unsigned char de[6] = {0xED, 0x8E, 0x99, 0x84, 0x94, 0xC4};
    static const unsigned char a[6] = {0xD8, 0xC3, 0xD5, 0xE3, 0xF5, 0x97};
    if (c < 0x80) return c;
    // The two tables run in parallel: the place where c is found in the first is its place in the
    // second. They must keep the same length and order.
    const unsigned char *f = static_cast<const unsigned char *>(memchr(de, c, sizeof de));
    return f != NULL ? a[f - de] : plat_oem_a_ansi(c);
}

// Converts the text in place; its length does not change. Nothing marks a text as converted, so a
// second call would convert the new bytes once more.
void d_OemAAnsi(char *texto)
{
    ASERTO_TEXTO(texto != NULL, "str != NULL");
    if (texto == NULL) return;
    for (unsigned char *p = reinterpret_cast<unsigned char *>(texto); *p != 0; p++) *p = d_CaracterOemAAnsi(*p);
}

/* ---------------------------------------------------------------- bitmaps and saved rectangles */

void d_DibujaBitmap(plat_dc_t *hdc, int16_t x, int16_t y, plat_imagen_t *hbmap, int rop)
{
    ASERTO(hdc);
    ASERTO(hbmap);
    if (hdc == NULL || hbmap == NULL) return;
    plat_dc_t *mem = plat_dc_crea(hbmap);
    plat_dc_copia(hdc, x, y, hbmap->ancho, hbmap->alto, mem, 0, 0, rop);
    plat_dc_libera(mem);
}

// One-bit rows of whole 16-bit words: set bits in the ink, clear bits in the background.
void d_DibujaMascara(int16_t x, int16_t y, int16_t lado, const uint8_t *bits, int16_t colorFondo, int16_t colorTinta)
{
    plat_dc_t *dc = bucle_GetHDC();
    if (dc == NULL || bits == NULL) return;
    plat_color_t fondo = pal_Color(colorFondo), tinta = pal_Color(colorTinta);
    // Bytes per row, rounded up to a whole 16-bit word: a side of 20 gives 35 / 16 = 2 words, 4
    // bytes.
    int32_t fila = (lado + 15) / 16 * 2;
    for (int32_t r = 0; r < lado; r++)
        for (int32_t c = 0; c < lado; c++) {
            // The highest bit of each byte is the leftmost pixel: column 9 is in byte 1 of its
            // row, under mask 0x40.
            BOOL on = (bits[r * fila + c / 8] & (0x80 >> (c % 8))) != 0;
            plat_dc_pon_pixel(dc, x + c, y + r, on ? tinta : fondo);
        }
}

// Copies the part of rect that lies on the screen into a new image, which the caller must free.
// *rect is changed to the part really taken, in client coordinates, even if it turns out empty and
// NULL is returned; right and bottom are one past the last pixel.
plat_imagen_t *d_CapturaRectangulo(plat_dc_t *hdc, plat_rect_t *rect)
{
    ASERTO_TEXTO(rect != NULL, "lpRect!=NULL");
    if (rect == NULL || hdc == NULL) return NULL;
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    plat_punto_t a = {rect->izq, rect->arr}, b = {rect->der, rect->abj};
    // The limits are those of the screen, so the corners are taken to screen coordinates, cut
    // there and brought back. Without a main window the coordinates are used as they stand.
    if (principal != NULL) {
        plat_ventana_cliente_a_pantalla(principal, &a);
        plat_ventana_cliente_a_pantalla(principal, &b);
    }
    int32_t hres = plat_pantalla_capacidad(PLAT_CAP_HORZRES), vres = plat_pantalla_capacidad(PLAT_CAP_VERTRES);
    a.x = std::clamp(a.x, 0, hres);
    b.x = std::clamp(b.x, 0, hres);
    a.y = std::clamp(a.y, 0, vres);
    b.y = std::clamp(b.y, 0, vres);
    if (principal != NULL) {
        plat_ventana_pantalla_a_cliente(principal, &a);
        plat_ventana_pantalla_a_cliente(principal, &b);
    }
    *rect = plat_rect_t{a.x, a.y, b.x, b.y};
    int32_t ancho = b.x - a.x, alto = b.y - a.y;
    if (ancho <= 0 || alto <= 0) return NULL;
    plat_imagen_t *img = plat_imagen_crea_compatible(hdc, ancho, alto);
    if (img == NULL) return NULL;
    plat_dc_t *mem = plat_dc_crea(img);
    plat_dc_copia(mem, 0, 0, ancho, alto, hdc, a.x, a.y, PLAT_ROP_SRCCOPY);
    plat_dc_libera(mem);
    return img;
}

// Saves the rectangle, both corners included, into *imagen. ancho and alto keep the size asked
// for, bm_ancho and bm_alto the size obtained, and dx and dy how far the cut moved the corner: if
// x1 = -10 is cut to 0, dx is 10.
void d_GuardaRectangulo(int16_t x1, int16_t y1, int16_t x2, int16_t y2, imagen_pantalla_t *imagen)
{
    ASERTO_PUNTERO(imagen);
    if (imagen == NULL) return;
    // An image still held from an earlier save is freed first. The fields are therefore read
    // before they are written, and the structure must be cleared before its first use.
    if (imagen->etiqueta == IMG_ETIQUETA && imagen->bitmap != NULL) {
        plat_imagen_libera(imagen->bitmap);
        imagen->bitmap = NULL;
    }
    plat_rect_t r = {x1, y1, x2 + 1, y2 + 1};
    plat_imagen_t *bm = d_CapturaRectangulo(bucle_GetHDC(), &r);
    imagen->dx = static_cast<int16_t>(r.izq - x1);
    imagen->dy = static_cast<int16_t>(r.arr - y1);
    imagen->ancho = static_cast<int16_t>(x2 - x1 + 1);
    imagen->alto = static_cast<int16_t>(y2 - y1 + 1);
    imagen->bitmap = bm;
    if (bm != NULL) {
        imagen->etiqueta = IMG_ETIQUETA;
        imagen->bm_ancho = bm->ancho;
        imagen->bm_alto = bm->alto;
        imagen->bm_bits = bm->bits;
    } else {
        imagen->etiqueta = 0;
        imagen->bm_ancho = imagen->bm_alto = imagen->bm_bits = 0;
    }
}

void d_RestauraRectangulo(int16_t x, int16_t y, imagen_pantalla_t *imagen, int16_t modo, int16_t liberar)
{
    if (imagen == NULL) return;
    if (imagen->etiqueta != IMG_ETIQUETA || imagen->bitmap == NULL) return;
    // Indexed by modo: 0 paints (or), 1 and, 2 erase, 3 plain copy, 4 exclusive-or.
    // d_OperaRectangulo relies on this order.
    static const int rops[5] = {PLAT_ROP_SRCPAINT, PLAT_ROP_SRCAND, PLAT_ROP_SRCERASE, PLAT_ROP_SRCCOPY,
                                PLAT_ROP_SRCINVERT};
    if (modo < 0 || modo > 4) ERROR_INTERNO();
    else if (bucle_GetHDC() != NULL) d_DibujaBitmap(bucle_GetHDC(), x, y, imagen->bitmap, rops[modo]);
    // The image is freed on request even when there was no context to draw on, so the caller
    // doesn't have to look at the result.
    if (liberar) {
        plat_imagen_libera(imagen->bitmap);
        imagen->bitmap = NULL;
    }
}

// Saves the background in the first free slot and returns its handle, or 0 if the slots are full
// or nothing could be captured. Column x + ancho and row y + alto are saved too, so a frame drawn
// by d_RectanguloTamanyo with the same values is covered.
int16_t d_GuardaFondo(int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    if (s_nfondos >= NUM_FONDOS) return 0;
    for (int16_t i = 0; i < NUM_FONDOS; i++) {
        fondo_guardado_t &f = s_fondos[i];
        if (f.imagen.bitmap != NULL) continue;
        f.x = x;
        f.y = y;
        // Cleared so that d_GuardaRectangulo finds no old label or bitmap to free.
        f.imagen = imagen_pantalla_t{};
        d_GuardaRectangulo(x, y, static_cast<int16_t>(x + ancho), static_cast<int16_t>(y + alto), &f.imagen);
        if (f.imagen.bitmap == NULL) return 0;
        s_nfondos++;
        return static_cast<int16_t>(i + 1);
    }
    return 0;
}

// Puts the background back and frees its slot, so a handle serves once; one whose slot is already
// empty is ignored.
void d_RestauraFondo(int16_t handle)
{
    ASERTO(handle > 0);
    if (handle <= 0 || handle > NUM_FONDOS) return;
    fondo_guardado_t &f = s_fondos[handle - 1];
    if (f.imagen.bitmap == NULL) return;
    imagen_pantalla_t &im = f.imagen;
    // The bitmap begins where the cut left it, not at the corner asked for, so the offset is added
    // back.
    int16_t x = static_cast<int16_t>(f.x + im.dx), y = static_cast<int16_t>(f.y + im.dy);
    // Something is missing if the bitmap is smaller than the size asked for in either direction.
    BOOL parcial = im.bm_ancho < im.ancho || im.bm_alto < im.alto;
    int32_t bw = im.bm_ancho, bh = im.bm_alto;
    d_RestauraRectangulo(x, y, &im, 3, CIERTO);
    if (parcial && bucle_GetVentanaPrincipal() != NULL) {
        // what was off the screen was never saved: let the window paint it
        plat_rect_t todo = {f.x, f.y, f.x + im.ancho, f.y + im.alto};
        plat_rect_t hecho = {x, y, x + bw, y + bh};
        plat_ventana_invalida(bucle_GetVentanaPrincipal(), &todo, FALSO);
        // This must come after the invalidation: the whole rectangle is marked for painting and
        // then the restored part is taken out, which leaves only the missing strips.
        plat_ventana_valida_rect(bucle_GetVentanaPrincipal(), &hecho);
    }
    s_nfondos--;
}

// Gives up a saved background without drawing it. Empty slots and handles out of range are
// ignored, so the count goes down only when a bitmap is really freed.
void d_LiberaFondo(int16_t handle)
{
    if (handle <= 0 || handle > NUM_FONDOS) return;
    fondo_guardado_t &f = s_fondos[handle - 1];
    if (f.imagen.bitmap == NULL) return;
    plat_imagen_libera(f.imagen.bitmap);
    f.imagen.bitmap = NULL;
    s_nfondos--;
}

void d_LiberaFondos(void)
{
    for (int16_t i = 1; i <= NUM_FONDOS; i++) d_LiberaFondo(i);
    s_nfondos = 0;
}

// The copy goes through a temporary image, so origin and destination may overlap. The image is
// freed by the restoring call.
void d_CopiaRectangulo(const operacion_raster_t *op, int16_t modo)
{
    if (op == NULL) return;
    imagen_pantalla_t im = {};
    d_GuardaRectangulo(static_cast<int16_t>(op->xorigen), static_cast<int16_t>(op->yorigen),
                       static_cast<int16_t>(op->xorigen + op->ancho), static_cast<int16_t>(op->yorigen + op->alto), &im);
    d_RestauraRectangulo(static_cast<int16_t>(op->xdestino), static_cast<int16_t>(op->ydestino), &im, modo, CIERTO);
}

void d_OperaRectangulo(const operacion_raster_t *op)
{
    ASERTO_PUNTERO(op);
    if (op == NULL) return;
    // Bit 0x80 must be set for the fills and the inversion to draw; the copies below don't look at
    // it. The mask 0x3F removes it from the code, so 0x83 selects case 3.
    BOOL dibuja = (op->operacion & 0x80) != 0;
    plat_dc_t *hdc = bucle_GetHDC();
    plat_rect_t r = {op->xdestino, op->ydestino, op->xdestino + op->ancho, op->ydestino + op->alto};
    switch (op->operacion & 0x3F) {
    case 0:
    case 1:
        if (dibuja && hdc != NULL)
            plat_dc_rellena_rect(hdc, &r, pal_Brocha(hdc, static_cast<int16_t>((op->operacion & 0x3F) == 0 ? op->color0 : op->color1)));
        break;
    case 3: d_CopiaRectangulo(op, 3); break;
    case 6: d_CopiaRectangulo(op, 2); break;
    case 7:
        if (dibuja && hdc != NULL) plat_dc_invierte_rect(hdc, &r);
        break;
    case 14: d_CopiaRectangulo(op, 0); break;
    case 15: d_CopiaRectangulo(op, 1); break;
    case 16: d_CopiaRectangulo(op, 4); break;
    default: ERROR_INTERNO(); break;
    }
}

// Bytes needed to hold the rectangle, corners included, plus 4. f is the size at one bit per pixel
// with rows of whole 32-bit words: 100 by 10 pixels give 131 / 32 = 4 words, 16 bytes a row, 160
// in all, and 1284 at 8 bits. Depths other than 1, 4 and 8 count as 32.
int32_t d_TamanyoImagen(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    int32_t f = ((x2 - x1 + 32) / 32) * 4 * (y2 - y1 + 1);
    switch (plat_pantalla_bits()) {
    case 1: return f + 4;
    case 4: return 4 * f + 4;
    case 8: return 8 * f + 4;
    default: return 32 * f + 4;
    }
}

// Takes the module back to its starting state, which makes earlier handles invalid. Only the
// record of the clip is cleared; the clip on the context stays as it is until the next d_Clip.
void prm_Reinicia(void)
{
    for (auto &f : s_fondos) {
        if (f.imagen.bitmap != NULL) plat_imagen_libera(f.imagen.bitmap);
        f = fondo_guardado_t{};
    }
    s_nfondos = 0;
    s_clip[0] = CLIP_NO;
    s_clip[1] = s_clip[2] = s_clip[3] = s_clip[4] = 0;
}
