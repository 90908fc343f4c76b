// vplhdc.cpp - the printer channel (vplhdc.h).
#include "vplhdc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "genusfon.h"
#include "perifimp.h"
#include "plat_dibujo.h"
#include "plat_impresora.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkmath.h"
#include "velkperi.h"
#include "vfont.h"
#include "vplan.h"
#include "vplgen.h"

// Prints a drawing sheet through a printer job, cutting it into tiles when the device takes less
// than the whole sheet. vplhdc_crea_salida starts the job, works out the tiles, opens the first
// page and puts a datosVplHdc_t behind a table of drawing operations. Those operations subtract
// the sheet's displacement, drop what misses the current tile's window and convert the rest to
// logical units or pixels. The caller runs vplhdc_pon_hoja, draws the sheet, then vplhdc_fin_hoja
// for one tile after another, and ends with vplhdc_cierra. Page failures gather in the shared
// fallo flag, which the closing call answers.
#define MODULO_FUENTE "vplhdc.cpp"

// Type tag given to dgen_crea. vplhdc_datos compares it as text before it casts the generic
// device's data, so the string must stay the same on both sides.
const char *const VPLHDC_TIPO_DATOS = "struct datosVplHdc_t *";

namespace {

constexpr double DOS_PI = 6.283185307179586;
const plat_color_t NEGRO = PLAT_RGB(0, 0, 0);

datosVplHdc_t *datos_de(void *dg)
{
    if (dg == NULL) return NULL;
    return static_cast<datosVplHdc_t *>(dgen_datos(static_cast<dgen_t *>(dg), VPLHDC_TIPO_DATOS));
}

// --- coordinates ---

// Offset-free cm to page cm.
void a_pagina(const datosVplHdc_t *d, double *x, double *y)
{
    *x -= d->num_hojax * d->ancho_hoja;
    *y -= d->num_hojay * d->alto_hoja;
}

// Page cm to the job's logical units (tenths of a millimetre, truncated
// toward zero), 32-bit: a far point of a long sheet never wraps.
int32_t a_logico(double v)
{
    // 12.349 cm gives 1234 units. The clamp comes before the cast because converting a double
    // outside the int32_t range is undefined behaviour.
    const double t = std::trunc(v * 100.0);
    return (int32_t)std::clamp(t, -2.0e9, 2.0e9);
}

// Logical units to page pixels, as the print job maps them.
void a_pixeles(const datosVplHdc_t *d, int32_t lx, int32_t ly, int32_t *px, int32_t *py)
{
    // There are 254 logical units to the inch and y is flipped, since sheet heights grow upward
    // and page rows downward. At 300 dpi with 2480 rows, ly = 50 is 59 pixels up, row 2420. The
    // products are formed in 64 bits because at 300 dpi they pass 32 bits from about 7.2 million
    // units. A resolution below 1 counts as 1.
    const int dx = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSX));
    const int dy = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSY));
    const int alto = plat_imp_capacidad(d->m_hdc, PLAT_CAP_VERTRES);
    *px = (int32_t)((int64_t)lx * dx / 254);
    *py = (alto - 1) - (int32_t)((int64_t)ly * dy / 254);
}

// Offset-free cm straight to page pixels.
void libre_a_pixeles(const datosVplHdc_t *d, double x, double y, int32_t *px, int32_t *py)
{
    // Works on the parameters' own copies, so the caller's coordinates stay relative to the sheet.
    a_pagina(d, &x, &y);
    a_pixeles(d, a_logico(x), a_logico(y), px, py);
}

// Overlap test in offset-free sheet centimetres, not page ones, so it must run before a_pagina.
// Touching edges count as visible, and so does a box without width or height, which is what a
// vertical or horizontal line gives.
BOOL caja_visible(const datosVplHdc_t *d, double xmin, double ymin, double xmax, double ymax)
{
    return d->ventana_xmin <= xmax && d->ventana_xmax >= xmin && d->ventana_ymin <= ymax && d->ventana_ymax >= ymin
               ? CIERTO
               : FALSO;
}

// Half of this state lives outside the record: perif_estado_listado takes no argument. While the
// test fails, the drawing operations quietly draw nothing.
BOOL pagina_abierta(const datosVplHdc_t *d) { return d->m_hdc != NULL && perif_estado_listado() == 2; }

// A raster printer takes shapes and texts whole; a plotter (any other
// technology) draws curves as chords and texts character by character.
BOOL es_raster(const datosVplHdc_t *d)
{
    return plat_imp_capacidad(d->m_hdc, PLAT_CAP_TECHNOLOGY) == PLAT_TEC_IMPRESORA ? CIERTO : FALSO;
}

// A line in offset-free coordinates.
void linea_libre(datosVplHdc_t *d, double x1, double y1, double x2, double y2)
{
    if (!pagina_abierta(d)) return;
    // The box is tested in sheet coordinates before the shift to the page. A line that meets the
    // window is sent whole, not cut at the tile's edge, so its ends may lie outside the page.
    if (!caja_visible(d, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) return;
    a_pagina(d, &x1, &y1);
    a_pagina(d, &x2, &y2);
    perif_linea(d->m_hdc, a_logico(x1), a_logico(y1), a_logico(x2), a_logico(y2));
}

// Ends the open page and checks that its image was written.
void termina_pagina(datosVplHdc_t *d)
{
    // Does nothing without an open page. That matters because vplhdc_cierra ends the last page and
    // libera calls this again while the channel is destroyed.
    if (!pagina_abierta(d)) return;
    perif_fin_pagina(d->m_hdc);
    char n[16];
    // The count is read after perif_fin_pagina and names the image looked for: with a count of 2
    // it is the document name followed by -002.png. A missing image sets fallo, which nothing here
    // clears, so one lost page marks the whole job.
    snprintf(n, sizeof n, "-%03d.png", plat_imp_num_paginas(d->m_hdc));
    const std::string imagen = std::string(plat_imp_documento(d->m_hdc)) + n;
    if (!vdir_existe_fichero(imagen.c_str())) d->fallo = CIERTO;
}

// A page that does not start is only noted in fallo. The caller's loop goes on with the remaining
// tiles and learns of it from vplhdc_cierra or vplhdc_fallo.
void comienza_pagina(datosVplHdc_t *d)
{
    if (perif_inicia_pagina(d->m_hdc) != 1) d->fallo = CIERTO;
}

// A shape filled in black without outline, or outlined with the job's pen.
template <typename F> void con_relleno(datosVplHdc_t *d, BOOL relleno, F dibuja)
{
    // The brush, and the pen when filling, are put back afterwards because later lines rely on the
    // pen the job had selected. Filling uses a null pen so that an outline does not widen the
    // shape. pluma_antes holds a real pen only when relleno is set, hence the same condition on
    // restoring it.
    plat_dc_t *dc = plat_imp_dc(d->m_hdc);
    const plat_brocha_t brocha = relleno ? plat_brocha_solida(NEGRO) : plat_brocha_hueca();
    const plat_brocha_t brocha_antes = plat_dc_pon_brocha(dc, &brocha);
    plat_pluma_t pluma_antes = {};
    if (relleno) {
        const plat_pluma_t nula = plat_pluma(PLAT_PS_NULL, 1, NEGRO);
        pluma_antes = plat_dc_pon_pluma(dc, &nula);
    }
    dibuja(dc);
    if (relleno) plat_dc_pon_pluma(dc, &pluma_antes);
    plat_dc_pon_brocha(dc, &brocha_antes);
}

// --- the device's operations ---

void op_pluma(void *dg, BYTE pluma)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    // Pens run from 1 to 4: 0 becomes 1 and 9 becomes 4. Pen and line type are both kept in the
    // record because perif_pluma takes the two together, so changing one must send the other
    // again.
    d->pluma = (uint8_t)std::clamp<int>(pluma, 1, 4);
    perif_pluma(d->m_hdc, d->pluma, d->tipo_linea);
}

void op_tipo_linea(void *dg, BYTE tipo)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    // the job's pens have styles 0 to 4: the others print solid
    d->tipo_linea = tipo <= 4 ? tipo : 0;
    perif_pluma(d->m_hdc, d->pluma, d->tipo_linea);
}

void op_linea(void *dg, double x1, double y1, double x2, double y2)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    // The displacement must be subtracted exactly once. The op_ functions receive sheet
    // coordinates, while linea_libre, circulo_libre and the plot-font callbacks expect it already
    // gone.
    linea_libre(d, x1 - d->desplazamiento_x, y1 - d->desplazamiento_y, x2 - d->desplazamiento_x,
                y2 - d->desplazamiento_y);
}

void op_punto(void *dg, double x, double y) { op_linea(dg, x, y, x, y); }

void elipse_gdi(datosVplHdc_t *d, double xc, double yc, double rx, double ry, BOOL relleno)
{
    int32_t x1, y1, x2, y2;
    // The corners are upper left and lower right: yc + ry is the higher point on the sheet and so
    // the smaller pixel row. Callers have already checked the page and the window.
    libre_a_pixeles(d, xc - rx, yc + ry, &x1, &y1);
    libre_a_pixeles(d, xc + rx, yc - ry, &x2, &y2);
    con_relleno(d, relleno, [&](plat_dc_t *dc) { plat_dc_elipse(dc, x1, y1, x2, y2); });
}

// A circle in offset-free coordinates: whole on a raster printer, else 72
// chords of 5 degrees from (xc + r, yc), the fill left out.
void circulo_libre(datosVplHdc_t *d, double xc, double yc, double r, BOOL relleno)
{
    if (!pagina_abierta(d) || !caja_visible(d, xc - r, yc - r, xc + r, yc + r)) return;
    if (es_raster(d)) {
        elipse_gdi(d, xc, yc, r, r, relleno);
        return;
    }
    double px = xc + r, py = yc;
    // Each chord passes linea_libre's window test by itself, so a circle across two tiles sends
    // each page its own part. A chord strays from the circle by about 0.00095 r, a tenth of a
    // millimetre for a radius of 10 cm.
    for (int i = 1; i <= 72; i++) {
        const double a = i * DOS_PI / 72.0;
        const double qx = xc + r * std::cos(a), qy = yc + r * std::sin(a);
        linea_libre(d, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void op_circulo(void *dg, double xc, double yc, double r, BOOL relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    circulo_libre(d, xc - d->desplazamiento_x, yc - d->desplazamiento_y, r, relleno);
}

void op_arco(void *dg, double xc, double yc, double x1, double y1, double x2, double y2)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    xc -= d->desplazamiento_x;
    yc -= d->desplazamiento_y;
    x1 -= d->desplazamiento_x;
    y1 -= d->desplazamiento_y;
    x2 -= d->desplazamiento_x;
    y2 -= d->desplazamiento_y;
    // The radius comes from the start point alone; the end point gives the direction and the last
    // chord's end. The box tested is the whole circle's, so an arc may pass although it misses the
    // tile, and its chords are then dropped one by one.
    const double r = std::hypot(x1 - xc, y1 - yc);
    if (!caja_visible(d, xc - r, yc - r, xc + r, yc + r)) return;
    // counter-clockwise from the start to the end, 50 points a whole circle
    const double a1 = std::atan2(y1 - yc, x1 - xc);
    // A start at 90 degrees and an end at 0 give -90, raised to 270 degrees, drawn with ceil(37.5)
    // = 38 chords. Equal start and end give a sweep of 0, which becomes a whole circle.
    double barrido = std::atan2(y2 - yc, x2 - xc) - a1;
    while (barrido <= 1e-12) barrido += DOS_PI;
    const int n = std::max(1, (int)std::ceil(barrido / DOS_PI * 50.0));
    double px = x1, py = y1;
    for (int i = 1; i <= n; i++) {
        const double a = a1 + barrido * i / n;
        // The last chord ends on the given point rather than a computed one, so the arc meets
        // whatever is drawn from there without a rounding gap.
        const double qx = i == n ? x2 : xc + r * std::cos(a), qy = i == n ? y2 : yc + r * std::sin(a);
        linea_libre(d, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void op_poligono(void *dg, array_t *puntos, BOOL relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    // An empty list has to leave here, since the box below would stay at its infinite starting
    // values.
    if (d == NULL || puntos == NULL || !pagina_abierta(d) || puntos->num_elems == 0) return;
    std::vector<plat_punto_t> p(puntos->num_elems);
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    std::vector<double> xs(p.size()), ys(p.size());
    for (uint32_t i = 0; i < puntos->num_elems; i++) {
        arr_GetPunto2D(puntos, i, &xs[i], &ys[i]);
        xs[i] -= d->desplazamiento_x;
        ys[i] -= d->desplazamiento_y;
        xmin = std::min(xmin, xs[i]);
        ymin = std::min(ymin, ys[i]);
        xmax = std::max(xmax, xs[i]);
        ymax = std::max(ymax, ys[i]);
    }
    // The box is taken over all the points first, and pixels are computed only for a polygon that
    // meets the tile. Unlike circles, polygons go to the device whole on plotters too, with their
    // fill.
    if (!caja_visible(d, xmin, ymin, xmax, ymax)) return;
    for (size_t i = 0; i < p.size(); i++) {
        int32_t x, y;
        libre_a_pixeles(d, xs[i], ys[i], &x, &y);
        p[i].x = x;
        p[i].y = y;
    }
    con_relleno(d, relleno, [&](plat_dc_t *dc) { plat_dc_poligono(dc, p.data(), (int)p.size()); });
}

void op_elipse(void *dg, double xc, double yc, double rx, double ry, double giro, double fx, double fy, int relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    xc -= d->desplazamiento_x;
    yc -= d->desplazamiento_y;
    // The larger half axis is used both ways, so the box holds the ellipse at any turn. With rx 3,
    // fx 2, ry 4 and fy 1 the half axes are 6 and 4, and the box reaches 6 cm to each side.
    const double ex = std::fabs(rx * fx), ey = std::fabs(ry * fy), e = std::max(ex, ey);
    if (!caja_visible(d, xc - e, yc - e, xc + e, yc + e)) return;
    // The device's ellipse is given by an upright box, so a turned one goes through the chords
    // below, which draw only the outline.
    if (es_raster(d) && std::fabs(giro) <= 0.0001) {
        elipse_gdi(d, xc, yc, ex, ey, relleno != 0 ? CIERTO : FALSO);
        return;
    }
    double px = 0, py = 0;
    for (int i = 0; i <= 72; i++) {
        double qx, qy;
        mt_punto_elipse(i * DOS_PI / 72.0, xc, yc, rx, ry, fx, fy, giro, &qx, &qy);
        if (i > 0) linea_libre(d, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void op_arco_elipse(void *dg, double xc, double yc, double rx, double ry, double t1, double t2, double kx, double ky,
                    double giro)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    // Angles are in radians within one turn. From 5 to 1 the sweep is 1 + 6.283 - 5 = 2.283, and
    // equal angles give the whole ellipse.
    const double barrido = t2 > t1 ? t2 - t1 : t2 + DOS_PI - t1;
    double px = 0, py = 0, a = t1;
    for (int i = 0; i <= 72; i++) {
        double qx, qy;
        mt_punto_elipse(a, xc, yc, rx, ry, kx, ky, giro, &qx, &qy);
        // The points still carry the sheet's displacement, so they go through op_linea, which
        // removes it. Calling linea_libre here would shift the arc.
        if (i > 0) op_linea(dg, px, py, qx, qy);
        px = qx;
        py = qy;
        a += barrido / 72.0;
        if (a >= DOS_PI) a -= DOS_PI;
    }
}

// --- texts through the plot-font renderer (offset-free coordinates) ---

void gen_a_pixels(void *p, double x, double y, int16_t *px, int16_t *py)
{
    int32_t a, b;
    // The renderer works in 16-bit pixels. A far point is held at the limit, 40000 becoming 32767,
    // because a plain cast would wrap it to -25536 and bring it in from the other side.
    libre_a_pixeles(static_cast<datosVplHdc_t *>(p), x, y, &a, &b);
    *px = (int16_t)std::clamp<int32_t>(a, -32768, 32767);
    *py = (int16_t)std::clamp<int32_t>(b, -32768, 32767);
}
double gen_long_a_pixels(void *p, double l)
{
    // Whole pixels, rounded to the nearest and without sign: at 300 dpi, 118.11 pixels per cm, 0.5
    // cm gives 59.
    return std::floor(std::fabs(l) * static_cast<datosVplHdc_t *>(p)->pixels_cm + 0.5);
}
double gen_pixels_a_long(void *p, int16_t n)
{
    const double k = static_cast<datosVplHdc_t *>(p)->pixels_cm;
    return k > 0 ? n / k : 0;
}
void gen_pixel(void *p, int16_t x, int16_t y)
{
    plat_dc_pon_pixel(plat_imp_dc(static_cast<datosVplHdc_t *>(p)->m_hdc), x, y, NEGRO);
}
BOOL gen_visible(void *p, const double e[8], const int32_t *)
{
    // e holds four corners as x, y pairs. The box around them covers a turned text, and it is
    // compared directly with the window because the text was handed over in offset-free
    // centimetres.
    const double xmin = std::min({e[0], e[2], e[4], e[6]}), xmax = std::max({e[0], e[2], e[4], e[6]});
    const double ymin = std::min({e[1], e[3], e[5], e[7]}), ymax = std::max({e[1], e[3], e[5], e[7]});
    return caja_visible(static_cast<datosVplHdc_t *>(p), xmin, ymin, xmax, ymax);
}
void gen_linea(void *p, double x1, double y1, double x2, double y2)
{
    linea_libre(static_cast<datosVplHdc_t *>(p), x1, y1, x2, y2);
}
void gen_recorte(void *p, int *x0, int *y0, int *x1, int *y1)
{
    // The limits are inclusive, so 3508 columns end at 3507. They are those of the whole page, not
    // of the tile's window.
    const plat_imp_t *dc = static_cast<datosVplHdc_t *>(p)->m_hdc;
    *x0 = 0;
    *y0 = 0;
    *x1 = plat_imp_capacidad(dc, PLAT_CAP_HORZRES) - 1;
    *y1 = plat_imp_capacidad(dc, PLAT_CAP_VERTRES) - 1;
}
void gen_pixeles(void *p, int x0, int y0, int ancho, int alto, const uint8_t *mascara, int paso)
{
    plat_dc_pon_pixeles(plat_imp_dc(static_cast<datosVplHdc_t *>(p)->m_hdc), x0, y0, ancho, alto, mascara, paso,
                        NEGRO);
}

// --- texts character by character (plotters) ---

// A text drawn by the device's own characters, with the accented letters of
// the plot character set made of a base letter and strokes.  Points are
// offset-free cm; "along" is the text's direction (c, s), "up" (-s, c).
struct texto_trazador_t {
    datosVplHdc_t *d;
    // Height, character width, cosine and sine of the direction, and the stretch k, the wanted
    // length divided by the text's natural one. k spreads the characters along the line; their own
    // size stays h by w.
    double h, w, c, s, k;
    double dx, dy;        // from a character's upper-left corner to two thirds of the height below it
    int16_t orientacion;  // the device's: tenths of a degree clockwise

    // Moves a along the text and u up from (x, y). For a text running upward, c = 0 and s = 1, so
    // one unit along adds 1 to y and one unit up takes 1 from x.
    void punto(double x, double y, double a, double u, double *px, double *py) const
    {
        *px = x + a * c - u * s;
        *py = y + a * s + u * c;
    }
    // One device character with its upper-left corner at (x, y); a corner
    // the job's 16-bit coordinates cannot hold is left out.
    void caracter(double x, double y, double alto, double ancho, unsigned char codigo) const
    {
        a_pagina(d, &x, &y);
        const int32_t lx = a_logico(x), ly = a_logico(y), la = a_logico(alto), lw = a_logico(ancho);
        // 16 bits reach 327.67 cm from the page's origin, which a plotter's single long page can
        // exceed. Sizes under 0.01 cm truncate to 0 and are left out as well.
        if (lx < INT16_MIN || lx > INT16_MAX || ly < INT16_MIN || ly > INT16_MAX || la < 1 || la > INT16_MAX ||
            lw < 1 || lw > INT16_MAX)
            return;
        perif_caracter(d->m_hdc, (int16_t)lx, (int16_t)ly, orientacion, (int16_t)la, (int16_t)lw, (char)codigo);
    }
    // A stroke from (x, y) by a along and u up; answers its end.
    void trazo(double *x, double *y, double a, double u) const
    {
        double qx, qy;
        punto(*x, *y, a, u, &qx, &qy);
        linea_libre(d, *x, *y, qx, qy);
        *x = qx;
        *y = qy;
    }
    // The tilde: from (X, Y) + 0.65h up, five strokes of w/5 along.
    void tilde(double X, double Y) const
    {
        double x, y;
        punto(X, Y, 0, 0.65 * h, &x, &y);
        // The level runs 0.65h, 0.8h, 0.8h, 0.65h, 0.65h, 0.8h, and the five strokes together span
        // w.
        const double sube[5] = {0.15, 0, -0.15, 0, 0.15};
        for (double u : sube) trazo(&x, &y, w / 5, u * h);
    }
    // Draws code at the corner (x, y); FALSO when the code is not composed.
    BOOL compone(double x, double y, unsigned char codigo) const
    {
        // Strokes are measured from (X, Y), the letters from their upper-left corner (x, y). For a
        // level text with h = 3, k = 1 and its corner at y = 10, Y is 8.
        const double X = x + dx, Y = y + dy;
        double px, py;
        switch (codigo) {
        case 128:
        case 135:
            caracter(x, y, h, w, codigo == 128 ? 'C' : 'c');
            punto(X, Y, w / 2, 0, &px, &py);
            // The stroke runs down from half the character's width, h/3 for the capital and h/6
            // for the small letter, then turns back w/3 against the text's direction.
            trazo(&px, &py, 0, -(codigo == 128 ? h / 3 : h / 6));
            trazo(&px, &py, -w / 3, 0);
            return CIERTO;
        case 130:
        case 160:
        case 161:
        case 162:
        case 163: {
            // The case labels admit only 130 and 160 to 163, so the index stays between 0 and 3;
            // 162 gives 'o'.
            const char base = codigo == 130 ? 'e' : "aiou"[codigo - 160];
            caracter(x, y, h, w, base);
            punto(X, Y, 0.4 * w, 0.7 * h, &px, &py);
            trazo(&px, &py, 0.5 * w, 0.3 * h);
            return CIERTO;
        }
        case 132:
        case 148:
        case 164:
            caracter(x, y, h, w, codigo == 132 ? 'a' : codigo == 148 ? 'o' : 'n');
            tilde(X, Y);
            return CIERTO;
        case 142:
        case 153:
        case 165:
            // Capitals are drawn at 0.8h and lowered by a fifth of (dx, dy) to leave room for the
            // tilde. With h = 3 and k = 1 the letter is 2.4 high and its corner sits 0.4 lower.
            caracter(x + 0.2 * dx, y + 0.2 * dy, 0.8 * h, w, codigo == 142 ? 'A' : codigo == 153 ? 'O' : 'N');
            tilde(X, Y);
            return CIERTO;
        case 166:
        case 167:
            punto(X, Y, 0, 0.7 * h, &px, &py);
            // 0.135h is 0.45 times 0.3h, so the small letter keeps the proportions of the
            // full-size ones.
            caracter(px, py, 0.3 * h, 0.135 * h, codigo == 166 ? 'a' : 'o');
            punto(X, Y, 0, 0.6 * h, &px, &py);
            trazo(&px, &py, 0.135 * h, 0);
            return CIERTO;
        case 237: {
            // from the lower-left corner: the corner h k down
            double ix, iy, cx, cy;
            punto(x, y, 0, -h * k, &ix, &iy);
            punto(ix, iy, w / 2, h / 2, &cx, &cy);
            circulo_libre(d, cx, cy, h / 3, FALSO);
            // The slash starts h/6 before the point under the centre and runs h/3 along while
            // rising h, so it crosses the circle's centre halfway.
            punto(ix, iy, w / 2 - h / 6, 0, &px, &py);
            trazo(&px, &py, h / 3, h);
            return CIERTO;
        }
        case 248:
            punto(X, Y, w / 2, 5 * h / 6, &px, &py);
            circulo_libre(d, px, py, h / 6, FALSO);
            return CIERTO;
        case 250:
            punto(X, Y, 0.1125 * h, h / 2, &px, &py);
            circulo_libre(d, px, py, h / 7, CIERTO);
            return CIERTO;
        case 253:
            punto(X, Y, 0, 0.7 * h, &px, &py);
            caracter(px, py, 0.3 * h, 0.135 * h, '2');
            return CIERTO;
        // FALSO makes texto_por_caracteres send the byte to the device as an ordinary character.
        default: return FALSO;
        }
    }
};

}   // namespace

// Tenths of a degree, counter-clockwise from the x axis, truncated. (0, -1) gives -1.571 radians,
// one turn more makes 4.712, and the result is 2700. The -0.0001 tolerance keeps an almost level
// text at 0: without it, a sine of -0.00001 would come out close to 3600.
int32_t vplhdc_angulo_texto(double coseno, double seno)
{
    double a = std::atan2(seno, coseno);
    if (a < -0.0001) a += DOS_PI;
    return std::clamp<int32_t>((int32_t)(a * 572.9577951308232), 0, 3600);
}

void vplhdc_esquina_texto(double x, double y, BYTE justificacion, double alto, double longitud, double coseno,
                          double seno, double *sx, double *sy)
{
    // The corner is first found as if the text were level, then turned about the reference point.
    // With justification 12 at (10, 20), height 1 and length 4, it is (6, 20.667); for a text
    // running upward it turns to (9.333, 16).
    double ex = x, ey = y;
    switch (justificacion) {
    case 2: case 5: case 8: case 11: case 14: ex -= longitud / 2; break;
    case 3: case 6: case 9: case 12: case 15: ex -= longitud; break;
    default: break;
    }
    // Rows of three put the reference at the bottom (1 to 3), the middle (4 to 6), the top (7 to
    // 9), two thirds down (10 to 12) and one third down (13 to 15). Values outside 1 to 15 shift
    // nothing and so act like 7.
    if (justificacion >= 1 && justificacion <= 3) ey += alto;
    else if (justificacion >= 4 && justificacion <= 6) ey += alto / 2;
    else if (justificacion >= 10 && justificacion <= 12) ey += 2 * alto / 3;
    else if (justificacion >= 13 && justificacion <= 15) ey += alto / 3;
    mt_gira_punto_centro(&ex, &ey, x, y, coseno, seno);
    *sx = ex;
    *sy = ey;
}

namespace {

void texto_por_caracteres(datosVplHdc_t *d, const char *texto, double x, double y, BYTE justificacion, double h,
                          double coseno, double seno, double longitud, BYTE estilo)
{
    // a style without a proportion table takes style 0's
    const double *P = vfont_tabla_proporciones(estilo < ESTILOS_FONT ? estilo : 0);
    if (P == NULL) return;
    double N = 0;
    vfont_longitud_texto(texto, h, 0.45 * h, 0, &N);
    texto_trazador_t t = {};
    t.d = d;
    t.h = h;
    t.w = 0.45 * h;
    t.c = coseno;
    t.s = seno;
    // If the natural length is 4 and the channel asks for 5, k is 1.25 and the gaps grow by that
    // factor. A text of no length gets 0, avoiding the division.
    t.k = N > 0 ? longitud / N : 0;
    // Down, seen from the text, is (seno, -coseno): with h = 3 and k = 1 a level text gives (0,
    // -2) and one running upward gives (2, 0).
    t.dx = (2.0 / 3.0) * h * seno * t.k;
    t.dy = -(2.0 / 3.0) * h * coseno * t.k;
    // the device turns its characters clockwise
    t.orientacion = (int16_t)((3600 - vplhdc_angulo_texto(coseno, seno)) % 3600);
    double sx, sy;
    vplhdc_esquina_texto(x, y, justificacion, h, longitud, coseno, seno, &sx, &sy);
    double A = 0;
    // Read as unsigned because codes from 128 up index the proportion table and are matched in
    // compone; a signed char would make them negative.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p != '\0'; p++) {
        // A sums the proportions of the characters already passed, in heights. After 0.6 and 0.5
        // with h = 2 and k = 1.25, the third character starts 1.1 * 2 * 1.25 = 2.75 cm along.
        const double cx = sx + A * h * coseno * t.k, cy = sy + A * h * seno * t.k;
        if (!t.compone(cx, cy, *p)) t.caracter(cx, cy, h, t.w, *p);
        A += P[*p];
    }
}

void op_texto(void *dg, const char *texto, double x, double y, BYTE justificacion, double alto, double,
              double coseno, double seno, double longitud, BYTE estilo)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || texto == NULL || !pagina_abierta(d)) return;
    if (!es_raster(d)) {
        texto_por_caracteres(d, texto, x - d->desplazamiento_x, y - d->desplazamiento_y, justificacion, alto, coseno,
                             seno, longitud, estilo);
        return;
    }
    // The table is filled by position, so the NULL entries must keep their places. The renderer
    // hands d back to these callbacks as their first argument.
    static const gen_funciones_t f = {gen_a_pixels, gen_long_a_pixels, gen_pixels_a_long, gen_pixel, gen_visible,
                                      NULL,         gen_linea,         NULL,              gen_recorte, gen_pixeles};
    // the renderer draws style 0's letters stretched to the length the
    // channel measured in the text's own style
    gen_DibujaTexto(0, texto, x - d->desplazamiento_x, y - d->desplazamiento_y, alto, seno, coseno, seno, coseno,
                    justificacion, longitud, 1, 1.0, 1.0, NULL, 1, &f, d);
}

void libera(datosVplHdc_t *d)
{
    if (d == NULL) return;
    // The open page has to end before the job does, and termina_pagina needs the handle, so m_hdc
    // is cleared last. Failed set-ups come through here too, when no page may be open yet.
    if (d->m_hdc != NULL) {
        termina_pagina(d);
        perif_fin_listado(d->m_hdc);
        d->m_hdc = NULL;
    }
    free(d);
}

void op_destruye(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *dg = static_cast<dgen_t *>(*datos);
    // The record is released before its wrapper because datos_de reaches it through the wrapper.
    libera(datos_de(dg));
    dgen_libera(&dg);
    *datos = NULL;
}

}   // namespace

// Takes the sheet's width and height, then its left, right, bottom and top margins. The checks
// come before the first write, so a refusal leaves the record and both counts as they were.
BOOL vplhdc_prepara_hojas(datosVplHdc_t *d, BOOL raster, double a, double b, double c, double dd, double e, double f,
                          int32_t *hojasx, int32_t *hojasy)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || hojasx == NULL || hojasy == NULL) return FALSO;
    double dx = 0, dy = 0, W = a, H = b, ancho = a, alto = b;
    int32_t nx = 1, ny = 1;
    if (raster) {
        if (!(d->zona_imprimible_x > 0) || !(d->zona_imprimible_y > 0)) return FALSO;
        // Without con_limites the displacement is the smaller of the paper's and the format's
        // margin, and the right and top margins are left off. A 30 cm wide sheet with margins of 1
        // on paper margins of 0.5 gives dx = 0.5 and W = 28.5; with 20 cm printable that makes 2
        // columns. With con_limites the sheet is cut from its own edge.
        if (!d->con_limites) {
            dx = std::min(d->margen_izq, c);
            dy = std::min(d->margen_inf, e);
            W = a - dd - dx;
            H = b - f - dy;
        }
        if (!(W > 0) || !(H > 0)) return FALSO;
        ancho = std::min(d->zona_imprimible_x, W);
        alto = std::min(d->zona_imprimible_y, H);
        // A part of a tile counts as one more: 50 over 20 is 2.5, so 3. The 1e-9 keeps a quotient
        // such as 2.0000000001, which is only rounding, from adding an empty page.
        const double cx = std::ceil(W / ancho - 1e-9), cy = std::ceil(H / alto - 1e-9);
        // Each count is bounded while still a double, before the casts to int32_t.
        if (cx > 1e6 || cy > 1e6) return FALSO;
        nx = (int32_t)cx;
        ny = (int32_t)cy;
    } else if (!(a > 0) || !(b > 0)) {
        return FALSO;
    }
    d->desplazamiento_x = dx;
    d->desplazamiento_y = dy;
    d->ancho_hoja = ancho;
    d->alto_hoja = alto;
    d->num_total_hojas = nx * ny;
    *hojasx = nx;
    *hojasy = ny;
    return CIERTO;
}

datosVplHdc_t *vplhdc_datos(const vplan_salida_t *salida)
{
    if (salida == NULL || salida->m_salida != SALIDA_HDC) return NULL;
    // a channel of the same kind over another generic device is another channel
    const dgen_t *dg = static_cast<const dgen_t *>(vplan_datos_genericos(salida));
    if (dg == NULL || dg->tipo == NULL || strcmp(dg->tipo, VPLHDC_TIPO_DATOS) != 0) return NULL;
    return static_cast<datosVplHdc_t *>(dg->datos);
}

// Chooses the tile that the following drawing is shifted to and tested against; it opens no page.
// The 0.1 cm on each side lets a line on a shared edge print on both neighbours: with tiles 20 cm
// wide, tile 1 accepts 19.9 to 40.1.
void vplhdc_pon_hoja(vplan_salida_t *salida, int32_t hoja_x, int32_t hoja_y)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    d->num_hojax = hoja_x;
    d->num_hojay = hoja_y;
    d->ventana_xmin = hoja_x * d->ancho_hoja - 0.1;
    d->ventana_xmax = (hoja_x + 1) * d->ancho_hoja + 0.1;
    d->ventana_ymin = hoja_y * d->alto_hoja - 0.1;
    d->ventana_ymax = (hoja_y + 1) * d->alto_hoja + 0.1;
}

void vplhdc_fin_hoja(vplan_salida_t *salida)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    if (d->num_hojax < 0 || d->num_hojay < 0 ||
        (int64_t)(d->num_hojax + 1) * (d->num_hojay + 1) > d->num_total_hojas) {
        ERROR_INTERNO();
        return;
    }
    // The product reaches the total only at the last column of the last row: in 3 x 2 tiles, (2,
    // 0) gives 3, (1, 1) gives 4 and (2, 1) gives 6. That tile must therefore come last; its page
    // stays open for vplhdc_cierra to end.
    if ((int64_t)(d->num_hojax + 1) * (d->num_hojay + 1) < d->num_total_hojas) {
        termina_pagina(d);
        comienza_pagina(d);
    }
}

// The window includes the extra 0.1 cm and is free of the displacement. For a channel of another
// kind the outputs are left untouched.
void vplhdc_ventana_actual(const vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    if (xmin != NULL) *xmin = d->ventana_xmin;
    if (ymin != NULL) *ymin = d->ventana_ymin;
    if (xmax != NULL) *xmax = d->ventana_xmax;
    if (ymax != NULL) *ymax = d->ventana_ymax;
}

BOOL vplhdc_fallo(const vplan_salida_t *salida)
{
    const datosVplHdc_t *d = vplhdc_datos(salida);
    // A channel that is not a printer's also counts as failed.
    return d == NULL || d->fallo ? CIERTO : FALSO;
}

BOOL vplhdc_cierra(vplan_salida_t *salida)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return FALSO;
    // The last page is ended here so that its loss still reaches fallo, and fallo is read before
    // the channel is closed, because op_destruye frees the record.
    termina_pagina(d);
    const BOOL bien = d->fallo ? FALSO : CIERTO;
    vplan_cierra_salida(salida);
    return bien;
}

vplan_salida_t *vplhdc_crea_salida(lista_perifericos_t *lista, uint16_t indice_perif, const char *nombre_listado,
                                   double ancho, double alto, double margen_izq, double margen_der,
                                   double margen_inf, double margen_sup, int32_t *hojasx, int32_t *hojasy)
{
    ASERTO_PUNTERO(lista);
    ASERTO_PUNTERO(nombre_listado);
    if (lista == NULL || nombre_listado == NULL || hojasx == NULL || hojasy == NULL) return NULL;
    *hojasx = *hojasy = 0;
    if (indice_perif >= lista->numero || lista->lista[indice_perif].tipo != PT_IMPR_WIN) return NULL;
    datosVplHdc_t *d = static_cast<datosVplHdc_t *>(calloc(1, sizeof(datosVplHdc_t)));
    if (d == NULL) return NULL;
    // calloc left the pen at 0, outside the 1 to 4 that op_pluma keeps; a line type set before any
    // pen would otherwise send that 0.
    d->pluma = 1;
    d->m_hdc = perif_inicia_listado(lista, indice_perif, nombre_listado);
    if (d->m_hdc == NULL) {   // said by the job
        free(d);
        return NULL;
    }
    d->con_limites = lista->lista[indice_perif].limites;
    int16_t w, h, izq, der, arr, abj;
    perif_medidas_dc(d->m_hdc, &w, &h, &izq, &der, &arr, &abj);
    // The measures come in hundredths of a centimetre: a width of 2100 with margins of 50 leaves
    // 20 cm printable.
    d->margen_izq = izq / 100.0;
    d->margen_der = der / 100.0;
    d->margen_sup = arr / 100.0;
    d->margen_inf = abj / 100.0;
    d->zona_imprimible_x = w / 100.0 - d->margen_izq - d->margen_der;
    d->zona_imprimible_y = h / 100.0 - d->margen_sup - d->margen_inf;
    // a plotter takes the whole sheet on one page; a raster printer in tiles
    const BOOL raster = plat_imp_capacidad(d->m_hdc, PLAT_CAP_TECHNOLOGY) != PLAT_TEC_TRAZADOR ? CIERTO : FALSO;
    if (!vplhdc_prepara_hojas(d, raster, ancho, alto, margen_izq, margen_der, margen_inf, margen_sup, hojasx,
                              hojasy)) {
        aviso_interno("La impresora %s no puede imprimir una hoja de %.1f x %.1f cm", FALSO,
                      lista->lista[indice_perif].impwin.nombre, ancho, alto);
        // From here on the job is running, so failures go through libera, which ends it, and not
        // through a bare free. The counts are put back to 0 so the caller's loops have nothing to
        // run.
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    // The first page is opened here and the following ones by vplhdc_fin_hoja, so the caller can
    // draw tile (0, 0) at once.
    if (perif_inicia_pagina(d->m_hdc) != 1) {
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    const int ppx = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSX));
    const int ppy = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSY));
    d->pixels_cm_x = ppx / 2.54;
    d->pixels_cm_y = ppy / 2.54;
    d->pixels_cm = std::max(d->pixels_cm_x, d->pixels_cm_y);
    // Filled by position in the order of vplgen_funciones_t; a NULL marks an operation this
    // channel does not supply.
    static const vplgen_funciones_t f = {op_pluma,   NULL,        op_tipo_linea, op_linea, op_circulo,
                                         op_arco,    op_poligono, op_texto,      NULL,     NULL,
                                         NULL,       NULL,        op_elipse,     op_punto, op_arco_elipse};
    dgen_t *dg = dgen_crea(d, VPLHDC_TIPO_DATOS);
    vplan_salida_t *s = dg != NULL ? vplan_crea_salida_generica(SALIDA_HDC, dg, NULL, &f, op_destruye) : NULL;
    // Until the channel exists, the wrapper and the record are still owned here and are released
    // separately. Afterwards op_destruye releases both.
    if (s == NULL) {
        if (dg != NULL) dgen_libera(&dg);
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    // Without this the window would still be all zeros from calloc, and nearly everything drawn
    // before the caller's first vplhdc_pon_hoja would be dropped.
    vplhdc_pon_hoja(s, 0, 0);
    return s;
}
