// dxc.cpp - the template overlay.
#define MODULO_FUENTE "dxc (ENTORNO)"
#include "dxc.h"

#include <cmath>

#include "atrib.h"
#include "bkteclado.h"
#include "dxcfich.h"
#include "dxfentf.h"
#include "dxflgrup.h"
#include "escalas.h"
#include "primitiv.h"
#include "punto.h"
#include "veassert.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// Draws the visible layers of the DXF templates on the screen and works out the joint extents of
// the visible drawings. A redraw walks drawings, then layers, then the records of each layer, and
// every record ends in a screen primitive chosen by its tag. The scale and the screen window are
// shared by the drawing functions; a factor of 0.0 means they have not been fetched yet, so
// dxc_dibuja_plantillas must clear it before the first layer.
static double s_factor = 0.0;   // metres to pixels, fetched once a redraw
static double s_vx0, s_vy0, s_vx1, s_vy1;   // the screen window

// Exchanging 0 and 7 comes before the mask, so only those exact values are swapped: 23 is masked
// to 7 and stays 7.
int16_t dxc_color_pantalla(int16_t color)
{
    if (color == 0)
        return 7;
    if (color == 7)
        return 0;
    return static_cast<int16_t>(color & 0x0F);
}

// The strict comparisons keep a box that just touches the window edge. All values are in drawing
// units, so this works before any conversion to pixels.
static BOOL caja_fuera(double cx, double cy, double r)
{
    return cx + r < s_vx0 || cx - r > s_vx1 || cy + r < s_vy0 || cy - r > s_vy1;
}

// Turns y over because screen rows grow downwards: with 480 rows a converted y of 0 lands on row
// 479. The results stay real, and callers round them where a primitive needs whole pixels.
static void a_pixels(double x, double y, double *px, double *py)
{
    esc_PuntoAPixelsReal(&x, &y);
    *px = x;
    *py = d_YSIZE() - 1 - y;
}

static void linea(double x1, double y1, double x2, double y2)
{
    double a, b, c, d;
    a_pixels(x1, y1, &a, &b);
    a_pixels(x2, y2, &c, &d);
    d_linea_clip(a, b, c, d);
}

static void dibuja_registro(vplan_salida_t *salida, const dxfe_registro_t &r, const dxc_capa_t *capa)
{
    switch (r.tag) {
    case 'L': linea(r.v[0], r.v[1], r.v[2], r.v[3]); break;
    case 'P':
        // Consecutive points are joined, so n points give n - 1 lines and a single point draws
        // nothing.
        for (int32_t i = 1; i < r.n; i++)
            linea(r.ptos[2 * i - 2], r.ptos[2 * i - 1], r.ptos[2 * i], r.ptos[2 * i + 1]);
        break;
    case 'C': {
        if (caja_fuera(r.v[0], r.v[1], r.v[2]))
            break;
        double x, y;
        a_pixels(r.v[0], r.v[1], &x, &y);
        const int16_t rp = static_cast<int16_t>(std::lround(r.v[2] * s_factor));
        d_elipse(static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y)), rp, rp);
        break;
    }
    case 'A':
    case 'E': {
        const double rx = std::fabs(r.v[2]), ry = r.tag == 'E' ? std::fabs(r.v[3]) : rx;
        if (caja_fuera(r.v[0], r.v[1], rx > ry ? rx : ry))
            break;
        double x, y;
        a_pixels(r.v[0], r.v[1], &x, &y);
        const int16_t px = static_cast<int16_t>(std::lround(rx * s_factor));
        const int16_t py = static_cast<int16_t>(std::lround(ry * s_factor));
        const int16_t xc = static_cast<int16_t>(std::lround(x)), yc = static_cast<int16_t>(std::lround(y));
        // Both angles at zero with equal pixel radii stand for a full circle; everything else goes
        // through the arc branch.
        if (px != py || r.v[4] != 0.0 || r.v[5] != 0.0) {
            // Angles are rounded to tenths of a degree before the comparison: 30.02 and 30.04 both
            // become 300, and that arc is left out.
            const long a1 = std::lround(r.v[4] * 10.0), a2 = std::lround(r.v[5] * 10.0);
            if (a1 != a2)
                d_ArcoElipse(xc, yc, px, py, a1 / 10.0 * M_PI / 180.0, a2 / 10.0 * M_PI / 180.0);
        } else {
            d_elipse(xc, yc, px, py);
        }
        break;
    }
    case 'T':
        if (capa->textos && salida != NULL) {
            const double a = r.v[2] * M_PI / 180.0;
            vplan_texto(salida, r.texto, r.v[0], r.v[1], 1, r.v[3], r.v[4], std::cos(a), std::sin(a), 0);
        }
        break;
    default: break;
    }
}

static void dxc_dibuja_capa(vplan_salida_t *salida, FILE *f, const dxc_capa_t *capa)
{
    // The saved text and graphics states are put back in reverse order at the end, so a layer's
    // pattern and colour do not reach the next one.
    tguardar();
    gguardar();
    d_ClipPantalla();
    gmodo_normal();
    glinea(static_cast<uint16_t>(capa->patron));
    gcolor(d_NCOLORES() < 3 ? 7 : dxc_color_pantalla(capa->color));
    // Fetched by the first visible layer only; later layers of the same redraw reuse the values.
    if (s_factor == 0.0) {
        punto_t o;
        double a = 0.0, h = 0.0;
        esc_DatosPantalla(&o, &a, &h, &s_factor);
        s_vx0 = o.x;
        s_vy0 = o.y;
        s_vx1 = o.x + a;
        s_vy1 = o.y + h;
    }
    // The record callback is a plain function pointer and its lambda can capture nothing, so the
    // output and the layer travel through the data pointer.
    struct dibujo_t { vplan_salida_t *salida; const dxc_capa_t *capa; } dibujo = {salida, capa};
    dxc_recorre_capa(f, capa->posicion, [](const dxfe_registro_t *r, void *dato) {
        const dibujo_t *d = static_cast<const dibujo_t *>(dato);
        const BOOL propio = r->patron != 0;   // a line type of its own over the layer's
        if (propio) {
            // A nested save lets the layer's own pattern come back after this record.
            gguardar();
            glinea(static_cast<uint16_t>(r->patron));
        }
        dibuja_registro(d->salida, *r, d->capa);
        if (propio)
            greponer();
    }, &dibujo);
    greponer();
    treponer();
}

void dxc_dibuja_plantillas(vplan_salida_t *salida)
{
    if (!plantillasDXF)
        return;
    FILE *f = dxc_juego();
    if (f == NULL)
        return;
    s_factor = 0.0;
    const int16_t n = dxc_num_ficheros();
    for (int16_t nf = 0; nf < n; nf++) {
        dxc_fichero_t *d = dxc_fichero(nf, nf > 0 ? CIERTO : FALSO);
        if (d == NULL)
            break;
        if (d->visible)
            for (int16_t nc = 0; nc < d->ncapas; nc++) {
                dxc_capa_t *c = dxc_capa(d, nc, nc > 0 ? CIERTO : FALSO);
                if (c == NULL)
                    break;
                if (c->visible)
                    dxc_dibuja_capa(salida, f, c);
                dxc_suelta(c);
            }
        dxc_suelta(d);
    }
}

BOOL dxc_limites_plantillas(double *ox, double *oy, double *ex, double *ey)
{
    ASERTO_TEXTO(ox != NULL, "(ox) != NULL");
    ASERTO_TEXTO(oy != NULL, "(oy) != NULL");
    ASERTO_TEXTO(ex != NULL, "(ex) != NULL");
    ASERTO_TEXTO(ey != NULL, "(ey) != NULL");
    if (ox == NULL || oy == NULL || ex == NULL || ey == NULL)
        return FALSO;
    // The flag makes the first visible drawing set all four limits; without it the initial zeros
    // would count, and a drawing from x = 100 to 200 would report a minimum of 0.
    BOOL hay = FALSO;
    double a = 0, b = 0, c = 0, e = 0;
    const int16_t n = dxc_num_ficheros();
    for (int16_t nf = 0; nf < n; nf++) {
        dxc_fichero_t *d = dxc_fichero(nf, nf > 0 ? CIERTO : FALSO);
        if (d == NULL)
            break;
        if (d->visible) {
            if (!hay || d->xmin < a) a = d->xmin;
            if (!hay || d->ymin < b) b = d->ymin;
            if (!hay || d->xmax > c) c = d->xmax;
            if (!hay || d->ymax > e) e = d->ymax;
            hay = CIERTO;
        }
        dxc_suelta(d);
    }
    if (hay) {
        *ox = a;
        *oy = b;
        *ex = c;
        *ey = e;
    }
    return hay;
}
