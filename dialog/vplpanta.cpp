// vplpanta.cpp - the screen output: the sixteen device operations of screen channels.
#define MODULO_FUENTE "vplpanta (DIALOGOS)"

#include "vplpanta.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "array.h"
#include "atrib.h"
#include "escalas.h"
#include "genusfon.h"
#include "vplmetr.h"
#include "convers.h"
#include "velkspy.h"
#include "primitiv.h"
#include "punto.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "vplelip.h"
#include "vplgen.h"
#include "zonas.h"

// This tag is given to dgen_crea when a channel is opened and to dgen_datos at each fetch in
// datos_de, so both must go on using the same text.
#define TIPO_DATOS "struct datosVplPantalla_t *"

// The one environment channel, NULL while there is none. It is held here from
// vplpanta_abre_entorno until vplpanta_cierra_entorno or vplpanta_Reinicia.
static vplan_salida_t *m_pantalla_entorno = NULL;

// Indexed directly by the line type; vplpanta_mascara_linea checks the range 0 to 7 before it
// reads here.
static const uint16_t MASCARAS[8] = {0xFFFF, 0xE4E4, 0xCCCC, 0x8888, 0xEEEE, 0xF29F, 0xF6F6, 0x0101};

// Fetches the channel record from the generic wrapper. NULL still comes back if execution goes on
// after the assertion, which is why the operations test the result.
static datosVplPantalla_t *datos_de(void *dg)
{
    ASERTO_TEXTO(dg != NULL, "(datosPantalla) != NULL");
    if (dg == NULL) return NULL;
    return static_cast<datosVplPantalla_t *>(dgen_datos(static_cast<dgen_t *>(dg), TIPO_DATOS));
}

/* ---------------------------------------------------------------- common steps */

// Step 1: drawing restricted to the zone.
static BOOL restringe(const datosVplPantalla_t *d)
{
    if (d->zona == ZONA_PANTALLA) {
        d_ClipPantalla();
        return CIERTO;
    }
    ASERTO(d->zona == ZONA_MAPA);
    if (d->zona != ZONA_MAPA) return FALSO;
    d_ClipMapa();
    return CIERTO;
}

// Step 3: the box of the points (through the view) overlaps the window.
static BOOL visible_caja(const datosVplPantalla_t *d, const double *xs, const double *ys, int n)
{
    // The extremes are taken after the view transformation, because a turned view can make any of
    // the points the leftmost or lowest. The window corners pass through the same transformation
    // in vplpanta_cambia_ventana_pant, so both sides compare in one space.
    double l = 0, r = 0, b = 0, t = 0;
    for (int i = 0; i < n; i++) {
        double x = xs[i], y = ys[i];
        esc_AVista(&x, &y);
        if (i == 0 || x < l) l = x;
        if (i == 0 || x > r) r = x;
        if (i == 0 || y < b) b = y;
        if (i == 0 || y > t) t = y;
    }
    // The comparisons are inclusive: a box that only touches the window edge counts as visible,
    // and so does one with no width or height, such as that of a horizontal line.
    return d->xmin <= r && d->xmax >= l && d->ymin <= t && d->ymax >= b;
}

static BOOL visible_rect(const datosVplPantalla_t *d, double x0, double y0, double x1, double y1)
{
    // All four corners are needed, not two opposite ones, since a turned view may put the extremes
    // on the other pair.
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    return visible_caja(d, xs, ys, 4);
}

// Step 4: a world point to pixels of the zone, y from the bottom, not rounded.
static void a_pixels_real(const datosVplPantalla_t *d, double *x, double *y)
{
    if (d->zona == ZONA_MAPA) esc_PuntoAPixelsMapaReal(x, y);
    else esc_PuntoAPixelsReal(x, y);
}

// Pixels per world unit of the channel's zone. The map is tested first; otherwise a user item
// takes its scale from e0_Escala and the screen from its own data. Callers that divide by the
// result check it for zero.
static double escala_zona(const datosVplPantalla_t *d)
{
    double ppm = 0;
    punto_t o;
    if (d->zona == ZONA_MAPA) esc_DatosMapa(&o, NULL, NULL, &ppm);
    else if (e0_Salida() == e0_USERITEM) ppm = e0_Escala();
    else esc_DatosPantalla(&o, NULL, NULL, &ppm);
    return ppm;
}

// Step 5: far pixel coordinates pulled into the 16-bit range.
static double acerca(double v, int32_t tam)
{
    // With tam 800, 40000 becomes 32767 - 1600 = 31167 and -40000 becomes 1600 - 32768 = -31168.
    // The result stays clear of the limits, leaving room for thickness offsets and the row flip
    // before the cast to 16 bits.
    if (v > 32767.0) return 32767.0 - 2.0 * tam;
    if (v < -32768.0) return 2.0 * tam - 32768.0;
    return v;
}

static void a_pixels(const datosVplPantalla_t *d, double *x, double *y)
{
    if (d->zona == ZONA_MAPA) esc_PuntoAPixelsMapa(x, y);
    else esc_PuntoAPixels(x, y);
    *x = acerca(*x, d_XSIZE());
    *y = acerca(*y, d_YSIZE());
}

/* ---------------------------------------------------------------- slots 1 to 3: attributes */

static void op_pluma(void *dg, BYTE pluma)
{
    datosVplPantalla_t *d = datos_de(dg);
    // The thickness is kept in the channel, not in the graphic attributes. linea and destino read
    // it at each drawing and take 0 as 1.
    if (d != NULL) d->grosor = pluma;
}

static void op_color(void *, BYTE color) { gcolor(color); }

uint16_t vplpanta_mascara_linea(BYTE tipo)
{
    if (tipo > 7) {
        // An unknown type is reported and gives mask 0, so the table is not read out of range.
        error_interno("tipo de linea 0..7", MODULO_FUENTE, __LINE__);
        return 0;
    }
    return MASCARAS[tipo];
}

static void op_tipo_linea(void *, BYTE tipo) { glinea(vplpanta_mascara_linea(tipo)); }

/* ---------------------------------------------------------------- slot 4: thick lines */

static void linea(datosVplPantalla_t *d, double x1, double y1, double x2, double y2)
{
    // Points arrive in drawing units and are scaled here, before the box test, because the window
    // is held in scaled world units.
    const double k = d->divEscala;
    x1 *= k;
    y1 *= k;
    x2 *= k;
    y2 *= k;
    const double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    if (!visible_caja(d, xs, ys, 2)) return;   // a line outside costs its box only
    if (!restringe(d)) return;
    a_pixels(d, &x1, &y1);
    a_pixels(d, &x2, &y2);
    const int32_t ax = static_cast<int32_t>(x1), ay = static_cast<int32_t>(y1);   // toward zero
    const int32_t bx = static_cast<int32_t>(x2), by = static_cast<int32_t>(y2);
    // A line at least as wide as it is high is thickened by shifting copies up and down, a steeper
    // one by shifting them sideways, so the copies lie side by side.
    const BOOL ancha = prec_es_mayor_igual(std::fabs(x2 - x1), std::fabs(y2 - y1));
    const int32_t yt = d_YSIZE();
    const int n = d->grosor > 0 ? d->grosor : 1;
    int32_t pos = 0;
    for (int i = 0; i < n; i++) {
        // Each step jumps to the other side of the centre, and the sign is chosen so that the last
        // step is positive. Three strokes fall at 0, -1, 1 and four at 0, 1, -1, 2, so an even
        // thickness has its extra stroke on the positive side.
        if (i > 0) pos += ((n - 1 - i) % 2 == 0) ? i : -i;
        const int32_t ox = ancha ? 0 : pos, oy = ancha ? pos : 0;
        // World y grows upwards and rows grow downwards: with a height of 600, y 0 is row 599. The
        // offset is added before the flip, so a positive one moves the stroke up.
        d_linea(static_cast<int16_t>(ax + ox), static_cast<int16_t>(yt - (ay + oy) - 1),
                static_cast<int16_t>(bx + ox), static_cast<int16_t>(yt - (by + oy) - 1));
    }
}

static void op_linea(void *dg, double x1, double y1, double x2, double y2)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d != NULL) linea(d, x1, y1, x2, y2);
}

/* ---------------------------------------------------------------- slots 5, 6, 13, 15: round shapes */

static void velip_restringe(void *p, int32_t) { restringe(static_cast<datosVplPantalla_t *>(p)); }
static void velip_a_vista(void *, double *x, double *y) { esc_AVista(x, y); }
static void velip_punto(void *p, int32_t, double x, double y, double *px, double *py)
{
    *px = x;
    *py = y;
    // The point stays unrounded and may be far outside the 16-bit range; the renderer does its own
    // rounding and pulling in.
    a_pixels_real(static_cast<datosVplPantalla_t *>(p), px, py);
}
static double velip_metros(void *p, int32_t, double l)
{
    return std::fabs(l * escala_zona(static_cast<datosVplPantalla_t *>(p)));
}
// Saturates at the limits, so 40000 becomes 32767, where a plain cast would wrap round to the
// opposite side.
static int16_t i16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
static void velip_pixel(void *, int x, int y) { d_Pixel(i16(x), i16(y)); }
static void velip_linea(void *, int x1, int y1, int x2, int y2) { d_linea(i16(x1), i16(y1), i16(x2), i16(y2)); }
static void velip_elipse_op(void *, int xc, int yc, int rx, int ry) { d_elipse(i16(xc), i16(yc), i16(rx), i16(ry)); }
static void velip_elipse_rellena(void *, int xc, int yc, int rx, int ry)
{
    d_ElipseRellena(i16(xc), i16(yc), i16(rx), i16(ry));
}
static void velip_arco_eliptico(void *, int xc, int yc, int rx, int ry, double a1, double a2)
{
    d_ArcoElipse(i16(xc), i16(yc), i16(rx), i16(ry), a1, a2);
}
static void velip_arco_op(void *, int xc, int yc, int r, int a1, int a2)
{
    d_ArcoGrados(i16(xc), i16(yc), static_cast<uint16_t>(r & 0x7FFF), i16(r), a1, a2, 0, gcolor_actual(), 0, NULL,
                 NULL);
}

// The target is built anew for each operation because window, zone, thickness and client size can
// change between calls. It points to the channel record and lives on the caller's stack for that
// one call.
static velip_destino_t destino(datosVplPantalla_t *d)
{
    velip_destino_t t{};
    t.xmin = d->xmin;
    t.ymin = d->ymin;
    t.xmax = d->xmax;
    t.ymax = d->ymax;
    t.divEscala = d->divEscala;
    t.zona = d->zona;
    // The renderer draws one ring per unit of thickness, so 0 would draw no outline at all.
    t.grosor = d->grosor > 0 ? d->grosor : 1;
    t.xsize = d_XSIZE();
    t.ysize = d_YSIZE();
    int16_t izq = 0, der = 0, inf = 0, sup = 0;
    if (d->zona == ZONA_MAPA) {
        izq = d_MAPAX();
        inf = d_MAPAY();
        // The far edges are inclusive: a map starting at 100 and 200 pixels wide ends at 299.
        der = static_cast<int16_t>(d_MAPAX() + d_MAPAXSIZE() - 1);
        sup = static_cast<int16_t>(d_MAPAY() + d_MAPAYSIZE() - 1);
    } else {
        esc_GetVentanaPixels(&izq, &der, &inf, &sup, NULL);
    }
    t.zx0 = izq;
    t.zy0 = inf;
    t.zx1 = der;
    t.zy1 = sup;
    t.restringe = velip_restringe;
    t.a_vista = velip_a_vista;
    t.punto_a_pixels = velip_punto;
    t.metros_a_pixels = velip_metros;
    t.pixel = velip_pixel;
    t.linea = velip_linea;
    t.elipse = velip_elipse_op;
    t.elipse_rellena = velip_elipse_rellena;
    t.arco_eliptico = velip_arco_eliptico;
    t.arco = velip_arco_op;
    t.datos = d;
    return t;
}

static void op_circulo(void *dg, double x, double y, double radio, BOOL relleno)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    // the renderer's own box test, before its target is made up
    const double k = d->divEscala, r = radio * k;
    // The box is tested in scaled units, but the renderer is given the unscaled centre and radius
    // because it multiplies by divEscala itself. Passing the scaled values on would apply the
    // factor twice.
    if (!visible_rect(d, x * k - r, y * k - r, x * k + r, y * k + r)) return;
    velip_destino_t t = destino(d);
    velip_circulo(&t, x, y, radio, relleno);
}

static void op_arco(void *dg, double xc, double yc, double x1, double y1, double x2, double y2)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    // the box of the whole circle of the larger radius holds the arc, with
    // its thickness and the rounding of its ends in pixels
    const double k = d->divEscala, ppm = escala_zona(d);
    // The margin is given in pixels and divided by the scale to become world units: thickness 1 at
    // 2 pixels per unit adds 4 / 2 = 2. Without a usable scale the radius becomes huge, which
    // switches off the test below.
    const double r = std::max(std::hypot(x1 - xc, y1 - yc), std::hypot(x2 - xc, y2 - yc)) * k +
                     (ppm > 0 ? (d->grosor + 3) / ppm : 1e300);
    // velip_arco does not cull, so this is where an arc outside the window is dropped.
    if (r < 1e300 && !visible_rect(d, xc * k - r, yc * k - r, xc * k + r, yc * k + r)) return;
    velip_destino_t t = destino(d);
    velip_arco(&t, xc, yc, x1, y1, x2, y2);
}

static void op_elipse(void *dg, double x, double y, double a, double b, double giro, double fx, double fy,
                      int relleno)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    // No box test is needed before this call: velip_elipse culls the figure itself, turned or not.
    velip_destino_t t = destino(d);
    velip_elipse(&t, x, y, a, b, giro, fx, fy, relleno != 0);
}

static void op_arco_elipse(void *dg, double x, double y, double a, double b, double t1, double t2, double kx,
                           double ky, double giro)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    velip_destino_t t = destino(d);
    // The slot receives the rotation last, while the renderer takes it before the two factors.
    velip_arco_eliptico(&t, x, y, a, b, t1, t2, giro, kx, ky);
}

/* ---------------------------------------------------------------- slot 7: polygons */

static int16_t a_corto(double v)
{
    // The limits are tested before the cast, since converting a double outside the 16-bit range is
    // undefined. In between, halves round upwards: 2.5 gives 3 and -2.5 gives -2.
    if (v < -32767.99999) return -32768;
    if (v > 32766.99999) return 32767;
    return static_cast<int16_t>(std::floor(v + 0.5));
}

static void op_poligono(void *dg, array_t *puntos, BOOL relleno)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL || puntos == NULL) return;
    const uint32_t n = arr_GetNumElementos(puntos);
    // The count is handed on as a 16-bit signed number, so a larger polygon is refused whole. An
    // empty one leaves before its limits are asked for.
    if (n == 0 || n > 32767) return;
    const double k = d->divEscala;
    double xmin, ymin, xmax, ymax;
    arr_LimitesPuntos(puntos, &xmin, &ymin, &xmax, &ymax);
    if (!visible_rect(d, xmin * k, ymin * k, xmax * k, ymax * k)) return;
    if (!restringe(d)) return;
    // Holds x at 2 * i and y at 2 * i + 1 as 16-bit values. It is created after the box test, so a
    // culled polygon allocates nothing, and is freed once drawn.
    array_t *p16 = arr_Crear(2 * n, elem_SHORT, 0);
    const int32_t yt = d_YSIZE();
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(puntos, i, &x, &y);
        x *= k;
        y *= k;
        a_pixels(d, &x, &y);
        arr_SetShort(p16, 2 * i, a_corto(x));
        arr_SetShort(p16, 2 * i + 1, static_cast<int16_t>(yt - 1 - a_corto(y)));
    }
    if (relleno) d_PoligonoRelleno(static_cast<int16_t>(n), p16);
    else d_Poligono(static_cast<int16_t>(n), p16);
    arr_Destruir(p16);
}

/* ---------------------------------------------------------------- slot 8: texts */

static void gen_a_pixels(void *p, double x, double y, int16_t *px, int16_t *py)
{
    datosVplPantalla_t *d = static_cast<datosVplPantalla_t *>(p);
    a_pixels_real(d, &x, &y);
    // Far values are pulled in before a_corto rounds them; otherwise they would saturate at the
    // very limit of the range.
    x = acerca(x, d_XSIZE());
    y = acerca(y, d_YSIZE());
    *px = a_corto(x);
    *py = static_cast<int16_t>(d_YSIZE() - a_corto(y) - 1);
}
static double gen_long_a_pixels(void *p, double l)
{
    return std::fabs(l * escala_zona(static_cast<datosVplPantalla_t *>(p)));
}
static double gen_pixels_a_long(void *p, int16_t n)
{
    double e = escala_zona(static_cast<datosVplPantalla_t *>(p));
    // A zone without a scale gives length 0 instead of a division by zero.
    return e != 0 ? n / e : 0;
}
// A text sets the zone's clip only when it puts something down, so that
// one culled by the renderer costs no clip.
static BOOL s_zona_pendiente = FALSO;
static void zona_del_texto(datosVplPantalla_t *d)
{
    if (!s_zona_pendiente) return;
    // Lowered before the clip is set, so however many pieces a text puts down, the zone is
    // restricted once.
    s_zona_pendiente = FALSO;
    restringe(d);
}
static void gen_pixel(void *p, int16_t x, int16_t y)
{
    zona_del_texto(static_cast<datosVplPantalla_t *>(p));
    d_Pixel(x, y);
}
static BOOL gen_visible(void *p, const double e[8], const int32_t *)
{
    const double xs[4] = {e[0], e[2], e[4], e[6]}, ys[4] = {e[1], e[3], e[5], e[7]};
    return visible_caja(static_cast<datosVplPantalla_t *>(p), xs, ys, 4);
}
// The clip in force as a box: nothing outside it shows.
static void gen_recorte(void *p, int *x0, int *y0, int *x1, int *y1)
{
    // The pending clip must be set first; otherwise d_GetClip would report the one left by an
    // earlier drawing.
    zona_del_texto(static_cast<datosVplPantalla_t *>(p));
    int16_t cmd, cx1, cy1, cx2, cy2;
    d_GetClip(&cmd, &cx1, &cy1, &cx2, &cy2);
    // With no clip in force the whole client area is the box, its last column and row inclusive.
    if (cmd == CLIP_NO) {
        cx1 = cy1 = 0;
        cx2 = static_cast<int16_t>(d_XSIZE() - 1);
        cy2 = static_cast<int16_t>(d_YSIZE() - 1);
    }
    *x0 = cx1;
    *y0 = cy1;
    *x1 = cx2;
    *y1 = cy2;
}
static BOOL gen_caja_visible(void *p, int x0, int y0, int x1, int y1)
{
    int cx1, cy1, cx2, cy2;
    gen_recorte(p, &cx1, &cy1, &cx2, &cy2);
    // Here the box is in pixels with rows from the top, unlike gen_visible, which tests world
    // points against the window. Touching edges count as visible.
    return x0 <= cx2 && x1 >= cx1 && y0 <= cy2 && y1 >= cy1;
}
static void gen_pixeles(void *p, int x0, int y0, int ancho, int alto, const uint8_t *mascara, int paso)
{
    zona_del_texto(static_cast<datosVplPantalla_t *>(p));
    d_Pixeles(x0, y0, ancho, alto, mascara, paso);
}

static void gen_linea(void *p, double x1, double y1, double x2, double y2)
{
    datosVplPantalla_t *d = static_cast<datosVplPantalla_t *>(p);
    s_zona_pendiente = FALSO;   // the line sets the zone itself
    // the renderer's points are already scaled by divEscala
    const int32_t k = d->divEscala;
    // linea multiplies by divEscala, so the factor is set to 1 during the call and then put back.
    // With divEscala 100, a point already scaled to 500 would otherwise land at 50000.
    d->divEscala = 1;
    linea(d, x1, y1, x2, y2);
    d->divEscala = k;
}

static void op_texto(void *dg, const char *texto, double x, double y, BYTE justificacion, double alto, double,
                     double coseno, double seno, double longitud, BYTE tipo)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL || texto == NULL) return;
    if (d->zona != ZONA_PANTALLA) {
        ASERTO(d->zona == ZONA_MAPA);
        if (d->zona != ZONA_MAPA) return;
    }
    s_zona_pendiente = CIERTO;
    // The text direction is turned in place by the view before it is passed on, so both sine and
    // cosine pairs given to the text renderer are the turned ones.
    esc_Gira(&coseno, &seno);
    const double k = d->divEscala;
    static const gen_funciones_t f = {gen_a_pixels, gen_long_a_pixels, gen_pixels_a_long, gen_pixel,
                                      gen_visible, NULL, gen_linea, gen_caja_visible,
                                      gen_recorte,  gen_pixeles};
    gen_DibujaTexto(tipo, texto, x * k, y * k, alto * k, seno, coseno, seno, coseno, justificacion, longitud * k, 1,
                    1.0, 1.0, NULL, 1, &f, d);
    // A text that put nothing down leaves the flag raised; it is lowered here so that it does not
    // outlast the call.
    s_zona_pendiente = FALSO;
}

// The standard text: VPLAN_ALTO_TEXTO_PIXELS pixels at the zone's zoom, in
// drawing units (which the channel multiplies by divEscala).
static double op_alto_texto(void *dg)
{
    const datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return 0.;
    // The scale includes divEscala because the channel multiplies the height by it later. At 2
    // pixels per unit and divEscala 100 the divisor is 200, and the two factors bring the text
    // back to the standard pixels.
    const double ppm = escala_zona(d) * d->divEscala;
    return ppm > 0. ? VPLAN_ALTO_TEXTO_PIXELS / ppm : 0.;
}

/* ---------------------------------------------------------------- slots 9 to 12, 14 */

static void op_guarda(void *) { gguardar(); }
static void op_repone(void *) { greponer(); }
static void op_xor(void *, BOOL activar)
{
    if (activar) gmodo_xor();
    else gmodo_normal();
}
static void op_borra(void *dg)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    if (d->zona == ZONA_MAPA) d_BorraMapa();
    else d_BorraPantalla();
}
static void op_punto(void *dg, double x, double y)
{
    datosVplPantalla_t *d = datos_de(dg);
    if (d == NULL) return;
    const double r = e0_PixelsAMetros(1);
    // The point is drawn as a small cross through linea, so it gets the same scaling, culling,
    // clip and thickness as a line.
    linea(d, x - r, y, x + r, y);
    linea(d, x, y - r, x, y + r);
}

/* ---------------------------------------------------------------- slot 16: the end of a channel */

static void op_destruye(void **datosGraf)
{
    ASERTO_TEXTO(datosGraf != NULL, "(datosGraf) != NULL");
    if (datosGraf == NULL) return;
    ASERTO_TEXTO(*datosGraf != NULL, "(datosGrafAux) != NULL");
    if (*datosGraf == NULL) return;
    dgen_t *dg = static_cast<dgen_t *>(*datosGraf);
    datosVplPantalla_t *d = datos_de(dg);
    if (d != NULL) {
        d->xmin = d->ymin = d->xmax = d->ymax = 0;
        d->divEscala = 0;
        d->zona = 0;
        // Must come before the record is freed, because the previous handler is stored in it. That
        // handler is NULL when this channel found the screen handler already installed.
        esc_PonCambioVentana(d->anteriorOnCambioVentana);
        d->anteriorOnCambioVentana = NULL;
        mem_free(d);
    }
    dgen_libera(&dg);
    *datosGraf = NULL;
    vplan_salida_t *arriba = vplan_salida_actual();
    // Closing a nested screen channel may just have removed the handler that the channel now
    // current still needs. It is installed again, and that channel's window is reloaded for its
    // own zone.
    if (arriba != NULL && vplan_salida(arriba) == SALIDA_PANTALLA) {
        esc_PonCambioVentana(vplpanta_cambia_ventana_pant);
        datosVplPantalla_t *da = vplpanta_datos(arriba);
        if (da != NULL) vplpanta_cambia_ventana_pant(arriba, da->zona);
    }
}

/* ---------------------------------------------------------------- channels */

datosVplPantalla_t *vplpanta_datos(const vplan_salida_t *salida)
{
    // Channels of another kind give NULL, so their data are never read as a screen record.
    if (salida == NULL || vplan_salida(salida) != SALIDA_PANTALLA) return NULL;
    return datos_de(vplan_datos_genericos(salida));
}

vplan_salida_t *vplan_abre_pant(int32_t zona, int32_t divEscala)
{
    datosVplPantalla_t *d = static_cast<datosVplPantalla_t *>(mem_calloc(1, sizeof *d));
    d->zona = zona;
    if (divEscala != 1 && getenv("ENPRUEBA") != NULL)
        aviso_interno("Se ha llamado a vplan_abre_pant con divEscala=%d", 0, static_cast<int>(divEscala));
    d->divEscala = divEscala;
    // The zone is already stored above, so this starting value is what makes vplpanta_activa_zona
    // see a difference and load the window, provided e0_Salida() does not return -1.
    d->esc_salidaActual = -1;
    d->grosor = 1;
    // The handler is saved only when it is a different one. Storing the screen handler as its own
    // predecessor would make it call itself without end.
    if (esc_CambioVentana() != vplpanta_cambia_ventana_pant) {
        d->anteriorOnCambioVentana = esc_CambioVentana();
        esc_PonCambioVentana(vplpanta_cambia_ventana_pant);
    }
    // Entries are matched by position, so their order must follow the slots of vplgen_funciones_t.
    // One constant table serves all screen channels, and what differs between them is in the
    // record.
    static const vplgen_funciones_t f = {op_pluma, op_color, op_tipo_linea, op_linea, op_circulo, op_arco,
                                         op_poligono, op_texto, op_guarda, op_repone, op_xor, op_borra,
                                         op_elipse, op_punto, op_arco_elipse};
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_PANTALLA, dgen_crea(d, TIPO_DATOS), NULL, &f, op_destruye);
    if (s != NULL) vplgen_pon_alto_texto(s->generico, op_alto_texto);
    // Loads the window before the first drawing; until then its four limits are zero from the
    // calloc and nearly everything would be culled.
    vplpanta_activa_zona(s, zona);
    return s;
}

vplan_salida_t *vplpanta_abre(int32_t divEscala) { return vplan_abre_pant(ZONA_PANTALLA, divEscala); }

vplan_salida_t *vplpanta_abre_entorno(int32_t divEscala)
{
    ASERTO(m_pantalla_entorno == NULL);
    // If execution passes the assertion, the existing channel is returned and the new divEscala is
    // ignored.
    if (m_pantalla_entorno != NULL) return m_pantalla_entorno;
    m_pantalla_entorno = vplan_abre_pant(ZONA_PANTALLA, divEscala);
    return m_pantalla_entorno;
}

vplan_salida_t *vplpanta_pantalla_entorno(void)
{
    ASERTO(m_pantalla_entorno != NULL);
    return m_pantalla_entorno;
}

void vplpanta_cierra_entorno(void)
{
    // The pointer is cleared afterwards so that the environment channel can be opened again. With
    // none open, nothing is closed.
    if (m_pantalla_entorno != NULL) vplan_cierra_salida(m_pantalla_entorno);
    m_pantalla_entorno = NULL;
}

void vplpanta_activa_zona(vplan_salida_t *salida, int32_t zona)
{
    datosVplPantalla_t *d = vplpanta_datos(salida);
    ASERTO_TEXTO(d != NULL, "(datosPantalla) != NULL");
    if (d == NULL) return;
    // Skips the reload when neither the zone nor the output has changed. A window that moves
    // within the same zone therefore has to be reported through vplpanta_cambia_ventana_pant.
    if (zona == d->zona && e0_Salida() == d->esc_salidaActual) return;
    vplpanta_cambia_ventana_pant(salida, zona);
}

void vplpanta_cambia_ventana_pant(vplan_salida_t *salida, int32_t zona)
{
    ASERTO_TEXTO(salida != NULL, "disp_salida");
    if (salida == NULL || vplan_salida(salida) != SALIDA_PANTALLA) return;   // other channels keep no window
    datosVplPantalla_t *d = vplpanta_datos(salida);
    if (d == NULL) return;
    d->zona = zona;
    // Stored together with the zone as the pair that vplpanta_activa_zona compares later.
    d->esc_salidaActual = e0_Salida();
    if (zona == ZONA_PANTALLA) {
        esc_GetVentanaMetros(&d->xmin, &d->ymin, &d->xmax, &d->ymax);
    } else {
        ASERTO_TEXTO(d->zona == ZONA_MAPA, "salida->zona == ZONA_MAPA");
        ASERTO_TEXTO(d->esc_salidaActual == e0_PANTALLA, "salida->esc_salidaActual == e0_PANTALLA");
        punto_t o;
        double a = 0, h = 0;
        esc_DatosMapa(&o, &a, &h, NULL);
        d->xmin = o.x;
        d->ymin = o.y;
        // The map gives its origin and size, so the far corner is their sum: origin 100 and width
        // 50 give 150.
        d->xmax = o.x + a;
        d->ymax = o.y + h;
    }
    // The limits are kept in view coordinates, because visible_caja transforms its points before
    // comparing them.
    esc_AVista(&d->xmin, &d->ymin);
    esc_AVista(&d->xmax, &d->ymax);
    // The handler this channel replaced is still told of the change, once the record is up to
    // date. The test against the function itself prevents endless recursion.
    if (d->anteriorOnCambioVentana != NULL) {
        ASERTO_TEXTO(d->anteriorOnCambioVentana != vplpanta_cambia_ventana_pant,
                     "salida->anteriorOnCambioVentana != vplpanta_cambia_ventana_pant");
        if (d->anteriorOnCambioVentana != vplpanta_cambia_ventana_pant) d->anteriorOnCambioVentana(salida, d->zona);
    }
}

// Forgets the environment channel without closing it, so nothing is freed and no handler is put
// back; vplpanta_cierra_entorno does both.
void vplpanta_Reinicia(void) { m_pantalla_entorno = NULL; }
