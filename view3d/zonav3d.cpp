// zonav3d.cpp - the screen zones.
#include "zonav3d.h"

#include <cmath>
#include <cstring>

#include "escalas.h"
#include "veassert.h"
#include "zonas.h"

// Turns points, segments, polygons and line lists into 16-bit masks of the zones they span. The
// rectangle is set first, then divide() cuts it and picks the one axis that later queries compare.
// Real coordinates are scaled to pixels, flipped in y, clamped to integers and looked up in
// zona_de(); polygons and line lists OR together the masks of their segments.
#define MODULO_FUENTE "zonav3d (VISTA3D)"

ZonasV3D::ZonasV3D() : ancho_(0), left(0), right(0), top(0), bottom(0), columnas(0)
{
    memset(ini, 0, sizeof ini);
    memset(fin_, 0, sizeof fin_);
}

// Leaves the zone limits as they were, so divide() must run afterwards for a new rectangle to take
// effect.
void ZonasV3D::pon_rectangulo(uint32_t l, uint32_t r, uint32_t t, uint32_t b)
{
    ASERTO(r >= l);
    ASERTO(b >= t);
    left = l;
    // An inverted range collapses to empty, which keeps the unsigned subtraction in divide() from
    // wrapping.
    right = r >= l ? r : l;
    top = t;
    bottom = b >= t ? b : t;
}

void ZonasV3D::divide(double xmin, double xmax, double ymin, double ymax)
{
    // Equal extents give rows.
    columnas = (int16_t)(xmax - xmin > ymax - ymin);
    uint32_t bajo = columnas ? left : top, alto = columnas ? right : bottom;
    ancho_ = (alto - bajo) >> 4;
    for (int c = 0; c < NUM_ZONAS_V3D; c++) {
        ini[c] = bajo + (uint32_t)c * ancho_;
        fin_[c] = ini[c] + ancho_;
    }
    // The last zone absorbs the division remainder: for 0..100 the width is 6 and zone 15 covers
    // 90..99. Below 16 pixels the width is 0 and zone 15 takes everything.
    fin_[NUM_ZONAS_V3D - 1] = alto;
}

int ZonasV3D::zona_de(int64_t v) const
{
    for (int c = 0; c < NUM_ZONAS_V3D; c++)
        if ((int64_t)ini[c] <= v && v < (int64_t)fin_[c]) return c;
    return v < (int64_t)ini[0] ? -1 : NUM_ZONAS_V3D;
}

uint16_t ZonasV3D::bit_de_zona(int i)
{
    return (i < 0 || i >= NUM_ZONAS_V3D) ? (uint16_t)0 : (uint16_t)(1u << i);
}

uint16_t ZonasV3D::bits_punto(int64_t x, int64_t y) const { return bit_de_zona(zona_de(columnas ? x : y)); }

uint16_t ZonasV3D::bits_segmento(int64_t x1, int64_t x2, int64_t y1, int64_t y2) const
{
    int i = zona_de(columnas ? x1 : y1), j = zona_de(columnas ? x2 : y2);
    int a = i < j ? i : j, b = i < j ? j : i;
    uint16_t bits = 0;
    // Indices -1 and 16 add no bit, so a segment from before the area into zone 2 yields 7.
    for (int k = a; k <= b; k++) bits |= bit_de_zona(k);
    return bits;
}

// Beyond +-2^52 a pixel is far outside any area; NaN touches no zone.
static BOOL a_entero(double v, int64_t *e)
{
    if (std::isnan(v)) return FALSO;
    // Clamping, infinities included, keeps the cast to int64_t defined.
    if (v > 4503599627370496.0) v = 4503599627370496.0;
    if (v < -4503599627370496.0) v = -4503599627370496.0;
    *e = (int64_t)std::trunc(v);
    return CIERTO;
}

uint16_t ZonasV3D::bits_segmento_pixels(double x1, double x2, double y1, double y2) const
{
    int64_t a, b, c, d;
    if (!a_entero(x1, &a) || !a_entero(x2, &b) || !a_entero(y1, &c) || !a_entero(y2, &d)) return 0;
    return bits_segmento(a, b, c, d);
}

uint16_t ZonasV3D::bits_segmento_real(double x1, double x2, double y1, double y2) const
{
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    double alto = (double)d_YSIZE();
    // Flips y, so pixel 0 becomes alto - 1.
    return bits_segmento_pixels(x1, x2, alto - 1.0 - y1, alto - 1.0 - y2);
}

uint16_t ZonasV3D::bits_poligono(const array_t *poli) const
{
    uint16_t bits = 0;
    uint32_t n = poli != NULL ? arr_GetNumElementos(poli) : 0;
    for (uint32_t i = 0; i < n; i++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(poli, i, &x1, &y1);
        // The modulo joins the last vertex back to the first.
        arr_GetPunto2D(poli, (i + 1) % n, &x2, &y2);
        bits |= bits_segmento_real(x1, x2, y1, y2);
    }
    return bits;
}

uint16_t ZonasV3D::bits_lineas(const array_t *origenes, const array_t *finales) const
{
    ASERTO_TEXTO(origenes != NULL && finales != NULL, "origen2D && final2D");
    if (origenes == NULL || finales == NULL) return 0;
    uint32_t n = arr_GetNumElementos(origenes);
    // Unpaired trailing points are ignored.
    if (arr_GetNumElementos(finales) < n) n = arr_GetNumElementos(finales);
    uint16_t bits = 0;
    for (uint32_t i = 0; i < n; i++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(origenes, i, &x1, &y1);
        arr_GetPunto2D(finales, i, &x2, &y2);
        bits |= bits_segmento_real(x1, x2, y1, y2);
    }
    return bits;
}
