// vplelip.cpp - circles, ellipses, rotated ellipses and arcs of the screen output.
#define MODULO_FUENTE "vplelip (DIALOGOS)"

#include "vplelip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "array.h"
#include "defmath.h"
#include "veassert.h"

static const double PI2 = 6.283185307179586476925286766559;

/* ---------------------------------------------------------------- common steps */

// Steps 1 of every operation: the zone is checked and drawing restricted to it.
static BOOL restringe(const velip_destino_t *d)
{
    if (d->zona != 1 && d->zona != VELIP_ZONA_MAPA) {
        ASERTO_TEXTO(d->zona == VELIP_ZONA_MAPA, "zona == ZONA_MAPA");
        return FALSO;
    }
    if (d->restringe != NULL) d->restringe(d->datos, d->zona);
    return CIERTO;
}

// Culling of an axis-parallel world box through the view transformation.
static BOOL caja_visible(const velip_destino_t *d, double x0, double y0, double x1, double y1)
{
    double px[4] = {x0, x1, x0, x1}, py[4] = {y0, y0, y1, y1};
    double l = 0, r = 0, b = 0, t = 0;
    for (int i = 0; i < 4; i++) {
        if (d->a_vista != NULL) d->a_vista(d->datos, &px[i], &py[i]);
        if (i == 0 || px[i] < l) l = px[i];
        if (i == 0 || px[i] > r) r = px[i];
        if (i == 0 || py[i] < b) b = py[i];
        if (i == 0 || py[i] > t) t = py[i];
    }
    return d->xmin <= r && d->xmax >= l && d->ymin <= t && d->ymax >= b ? CIERTO : FALSO;
}

static int tira(double v, int tam)   // pull a pixel coordinate into the 16-bit range
{
    if (v > 32767.0) return 32767 - 2 * tam;
    if (v < -32768.0) return 2 * tam - 32768;
    return static_cast<int>(v);
}

// Rounds half away from zero into an int, saturating far values.
static int entero(double v)
{
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return redondea_int(v);
}

static int fila(const velip_destino_t *d, int y) { return d->ysize - y - 1; }

/* ---------------------------------------------------------------- the rotated walk */

// What is done with each point of a ring.
typedef struct recorrido_t {
    const velip_destino_t *d;
    double X, Y;                 // centre in pixels (rounded), y from the bottom
    double c, s;                 // rotation
    double fx, fy;               // factors (1 and 1 for (B))
    BOOL unir;                   // (B): quadrant polylines; else single pixels
    BOOL con_arco;               // only the points between two directions
    double dir0, giro_arco;      // start direction and counter-clockwise sweep
    array_t *cuadrante[4];       // (B) points of the ring in generation order
} recorrido_t;

static BOOL en_arco(const recorrido_t *w, double ox, double oy)
{
    if (!w->con_arco) return CIERTO;
    if (ox == 0 && oy == 0) return CIERTO;
    double a = std::fmod(std::atan2(oy, ox) - w->dir0, PI2);
    if (a < 0) a += PI2;
    return a <= w->giro_arco + 1e-12 ? CIERTO : FALSO;
}

// One local point (p, q) of quadrant k.
static void emite(recorrido_t *w, int k, double p, double q)
{
    double ox = (p * w->c - q * w->s) * w->fx, oy = (p * w->s + q * w->c) * w->fy;
    int x = entero(w->X + ox), y = entero(w->Y + oy);
    if (w->unir) {
        arr_AnyadirPunto2D(w->cuadrante[k], x, y);
    } else if (en_arco(w, ox, oy)) {
        w->d->pixel(w->d->datos, x, fila(w->d, y));
    }
}

static void emite4(recorrido_t *w, int64_t u, int64_t v)
{
    double p = static_cast<double>(u), q = static_cast<double>(v);
    emite(w, 0, -p, -q);
    emite(w, 1, -p, q);
    emite(w, 2, p, -q);
    emite(w, 3, p, q);
}

// The midpoint walk of one ring, all terms in 64 bits.
static void anillo_medio(recorrido_t *w, double a, double b)
{
    const int64_t A2 = static_cast<int64_t>(std::llround(a * a)), B2 = static_cast<int64_t>(std::llround(b * b));
    int64_t v = static_cast<int64_t>(std::llround(b)), u = 0;
    int64_t D = (v - 1) * v * 2 * A2 + A2 + 2 * B2 * (1 - A2);
    while (B2 * u < A2 * v) {
        emite4(w, u, v);
        if (D >= 0) {
            v = v - 1;
            D = D - 4 * A2 * v;
        }
        D = D + (2 * u + 3) * 2 * B2;
        u = u + 1;
    }
    D = (u + 1) * u * 2 * B2 + ((v - 2) * v + 1) * 2 * A2 + (1 - 2 * A2) * B2;
    while (v >= 0) {
        emite4(w, u, v);
        if (D <= 0) {
            u = u + 1;
            D = D + 4 * B2 * u;
        }
        D = D + 2 * A2 * (3 - 2 * v);
        v = v - 1;
    }
}

// A ring far larger than the zone: the parameter range whose points can fall
// in the zone is found from the zone's corners seen from the centre, in the
// ellipse's own unit-circle space, and only that range is walked.
static void anillo_grande(recorrido_t *w, double a, double b)
{
    const velip_destino_t *d = w->d;
    const double m = 2.0 + d->grosor;
    double cx[4] = {d->zx0 - m, d->zx1 + m, d->zx1 + m, d->zx0 - m};
    double cy[4] = {d->zy0 - m, d->zy0 - m, d->zy1 + m, d->zy1 + m};
    double uu[4], vv[4];
    for (int i = 0; i < 4; i++) {
        double ox = (cx[i] - w->X) / w->fx, oy = (cy[i] - w->Y) / w->fy;
        uu[i] = (ox * w->c + oy * w->s) / a;   // rotated back, scaled to the unit circle
        vv[i] = (-ox * w->s + oy * w->c) / b;
    }
    // Is the centre inside the (convex) image of the zone?
    BOOL dentro = CIERTO;
    double lado = 0;
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        double cr = uu[i] * vv[j] - uu[j] * vv[i];
        if (i == 0) lado = cr;
        else if ((cr > 0) != (lado > 0)) dentro = FALSO;
    }
    double rmax = 0, rmin = 1e300;
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        rmax = std::max(rmax, std::hypot(uu[i], vv[i]));
        double ex = uu[j] - uu[i], ey = vv[j] - vv[i], l2 = ex * ex + ey * ey;
        double t = l2 > 0 ? std::clamp(-(uu[i] * ex + vv[i] * ey) / l2, 0.0, 1.0) : 0.0;
        rmin = std::min(rmin, std::hypot(uu[i] + t * ex, vv[i] + t * ey));
    }
    if (dentro) rmin = 0;
    if (rmax < 1.0 || rmin > 1.0) return;   // the ring passes wholly outside the zone
    double t0 = 0, t1 = PI2;
    if (!dentro) {
        double base = std::atan2(vv[0], uu[0]), lo = 0, hi = 0;
        for (int i = 1; i < 4; i++) {
            double r = std::remainder(std::atan2(vv[i], uu[i]) - base, PI2);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        t0 = base + lo;
        t1 = base + hi;
    }
    double escala = std::max(a, b) * std::max({std::fabs(w->fx), std::fabs(w->fy), 1.0});
    double pasos = std::ceil((t1 - t0) * escala * 2.0);
    double tope = 64.0 * (std::fabs(double(d->zx1 - d->zx0)) + std::fabs(double(d->zy1 - d->zy0))) + 64.0;
    int n = static_cast<int>(std::clamp(pasos, 1.0, tope));
    for (int i = 0; i <= n; i++) {
        double t = t0 + (t1 - t0) * i / n;
        emite(w, 0, a * std::cos(t), b * std::sin(t));
    }
    if (w->unir) {   // one polyline, in the order of the parameter
        array_t *q = w->cuadrante[0];
        for (uint32_t i = 1; i < arr_GetNumElementos(q); i++) {
            double x0, y0, x1, y1;
            arr_GetPunto2D(q, i - 1, &x0, &y0);
            arr_GetPunto2D(q, i, &x1, &y1);
            d->linea(d->datos, int(x0), fila(d, int(y0)), int(x1), fila(d, int(y1)));
        }
        arr_Reducir(q, 0);
    }
}

// Draws the quadrant polylines of one ring of (B) and empties them.
static void une_cuadrantes(recorrido_t *w)
{
    const velip_destino_t *d = w->d;
    for (int k = 0; k < 4; k++) {
        array_t *q = w->cuadrante[k];
        for (uint32_t i = 1; i < arr_GetNumElementos(q); i++) {
            double x0, y0, x1, y1;
            arr_GetPunto2D(q, i - 1, &x0, &y0);
            arr_GetPunto2D(q, i, &x1, &y1);
            d->linea(d->datos, int(x0), fila(d, int(y0)), int(x1), fila(d, int(y1)));
        }
        arr_Reducir(q, 0);
    }
}

// Steps 1 to 4 of the rotated ellipse (culling done by the caller), then the rings.
static void elipse_girada(recorrido_t *w, double xc, double yc, double rx, double ry, double giro)
{
    const velip_destino_t *d = w->d;
    w->s = std::sin(giro);
    w->c = std::cos(giro);
    double px, py;
    d->punto_a_pixels(d->datos, d->zona, xc, yc, &px, &py);
    w->X = entero(px);
    w->Y = entero(py);
    double a = d->metros_a_pixels(d->datos, d->zona, rx);
    double b = d->metros_a_pixels(d->datos, d->zona, ry) - d->grosor / 2;
    if (!(a >= 1.0) || !(b >= 1.0)) return;
    double extension = 8.0 * (std::fabs(double(d->zx1 - d->zx0)) + std::fabs(double(d->zy1 - d->zy0)));
    for (int k = 0; k < 4; k++) w->cuadrante[k] = w->unir ? arr_Crear(0, elem_PUNTO2D, 0) : NULL;
    for (int anillo = 0; anillo < d->grosor; anillo++, b += 1.0) {
        double r = std::max(a, b) * std::max({std::fabs(w->fx), std::fabs(w->fy), 1.0});
        if (r > VELIP_RADIO_GRANDE || r > extension) {
            anillo_grande(w, a, b);
        } else {
            anillo_medio(w, a, b);
            if (w->unir) une_cuadrantes(w);
        }
    }
    for (int k = 0; k < 4; k++)
        if (w->cuadrante[k] != NULL) arr_Destruir(w->cuadrante[k]);
}

/* ---------------------------------------------------------------- the operations */

void velip_circulo(const velip_destino_t *d, double xc, double yc, double radio, BOOL relleno)
{
    velip_elipse(d, xc, yc, radio, radio, 0.0, 1.0, 1.0, relleno);
}

// Centre and radii of (A): converted, pulled in, rounded.
static void centro_eje(const velip_destino_t *d, double xc, double yc, double rx, double ry, int *X, int *Y,
                       int *RX, int *RY)
{
    double px, py;
    d->punto_a_pixels(d->datos, d->zona, xc, yc, &px, &py);
    *X = tira(px, d->xsize);
    *Y = tira(py, d->ysize);
    *RX = entero(d->metros_a_pixels(d->datos, d->zona, rx));
    *RY = entero(d->metros_a_pixels(d->datos, d->zona, ry));
}

// The common start of an ellipse and an elliptical arc: the restriction,
// the scale, and the visibility of its box.  An axis-aligned one (giro below
// 0.0001) gets its centre and radii in pixels, and one of a single pixel is
// drawn here.  FIGURA_NADA when nothing is left to draw.
enum { FIGURA_NADA, FIGURA_ALINEADA, FIGURA_GIRADA };
static int prepara_figura(const velip_destino_t *d, double *xc, double *yc, double *rx, double *ry, double giro,
                          int *X, int *Y, int *RX, int *RY)
{
    if (!restringe(d)) return FIGURA_NADA;
    const double e = d->divEscala;
    *xc *= e;
    *yc *= e;
    *rx *= e;
    *ry *= e;
    if (std::fabs(giro) < 0.0001) {
        if (!caja_visible(d, *xc - *rx, *yc - *ry, *xc + *rx, *yc + *ry)) return FIGURA_NADA;
        centro_eje(d, *xc, *yc, *rx, *ry, X, Y, RX, RY);
        if (*RX == 1 && *RY == 1) {
            d->pixel(d->datos, *X, fila(d, *Y));
            return FIGURA_NADA;
        }
        return FIGURA_ALINEADA;
    }
    const double r = std::max(*rx, *ry);
    return caja_visible(d, *xc - r, *yc - r, *xc + r, *yc + r) ? FIGURA_GIRADA : FIGURA_NADA;
}

// The offset of stroke k (from 1) of a thick outline: 0, -1, 1, -2, 2, ...
static int desplazamiento_trazo(int k) { return k % 2 == 1 ? (k - 1) / 2 : -k / 2; }

void velip_elipse(const velip_destino_t *d, double xc, double yc, double rx, double ry, double giro, double fx,
                  double fy, BOOL relleno)
{
    int X = 0, Y = 0, RX = 0, RY = 0;
    const int figura = prepara_figura(d, &xc, &yc, &rx, &ry, giro, &X, &Y, &RX, &RY);
    if (figura == FIGURA_NADA) return;
    if (figura == FIGURA_ALINEADA) {
        if (relleno) {
            d->elipse_rellena(d->datos, X, fila(d, Y), RX + d->grosor / 2, RY + d->grosor / 2);
        } else {
            for (int k = 1; k <= d->grosor; k++) {
                const int off = desplazamiento_trazo(k);
                d->elipse(d->datos, X, fila(d, Y), RX + off, RY + off);
            }
        }
        return;
    }
    recorrido_t w{};
    w.d = d;
    w.unir = std::fabs(fx - fy) < 0.0001 ? CIERTO : FALSO;
    w.fx = w.unir ? 1.0 : fx;
    w.fy = w.unir ? 1.0 : fy;
    elipse_girada(&w, xc, yc, rx, ry, giro);
}

void velip_arco_eliptico(const velip_destino_t *d, double xc, double yc, double rx, double ry, double a1,
                         double a2, double giro, double fx, double fy)
{
    int X = 0, Y = 0, RX = 0, RY = 0;
    const int figura = prepara_figura(d, &xc, &yc, &rx, &ry, giro, &X, &Y, &RX, &RY);
    if (figura == FIGURA_NADA) return;
    if (figura == FIGURA_ALINEADA) {
        for (int k = 1; k <= d->grosor; k++) {
            const int off = desplazamiento_trazo(k);
            d->arco_eliptico(d->datos, X, fila(d, Y), entero(RX * fx) + off, entero(RY * fy) + off, a1, a2);
        }
        return;
    }
    recorrido_t w{};
    w.d = d;
    w.unir = FALSO;
    BOOL factores = std::fabs(fx - fy) >= 0.0001 ? CIERTO : FALSO;
    w.fx = factores ? fx : 1.0;
    w.fy = factores ? fy : 1.0;
    // The directions of the ellipse's points at the two angles.
    double s = std::sin(giro), c = std::cos(giro);
    auto direccion = [&](double t) {
        double p = rx * std::cos(t), q = ry * std::sin(t);
        return std::atan2((p * s + q * c) * w.fy, (p * c - q * s) * w.fx);
    };
    w.con_arco = CIERTO;
    w.dir0 = direccion(a1);
    if (std::fabs(a2 - a1) >= PI2 - 1e-12) {
        w.giro_arco = PI2;
    } else {
        w.giro_arco = std::fmod(direccion(a2) - w.dir0, PI2);
        if (w.giro_arco < 0) w.giro_arco += PI2;
    }
    elipse_girada(&w, xc, yc, rx, ry, giro);
}

void velip_arco(const velip_destino_t *d, double xc, double yc, double x1, double y1, double x2, double y2)
{
    if (!restringe(d)) return;
    const double e = d->divEscala;
    xc *= e;
    yc *= e;
    x1 *= e;
    y1 *= e;
    x2 *= e;
    y2 *= e;
    double cx, cy, px1, py1, px2, py2;
    d->punto_a_pixels(d->datos, d->zona, xc, yc, &cx, &cy);
    d->punto_a_pixels(d->datos, d->zona, x1, y1, &px1, &py1);
    d->punto_a_pixels(d->datos, d->zona, x2, y2, &px2, &py2);
    // Both points on pixels, keeping their place relative to the centre.
    double dx = std::floor(px1 + 0.5) - px1, dy = std::floor(py1 + 0.5) - py1;
    px1 += dx;
    py1 += dy;
    px2 += dx;
    py2 += dy;
    cx += dx;
    cy += dy;
    dx = std::floor(px2 + 0.5) - px2;
    dy = std::floor(py2 + 0.5) - py2;
    px2 += dx;
    py2 += dy;
    cx += dx;
    cy += dy;
    double r1 = std::trunc(std::hypot(px1 - cx, py1 - cy)), r2 = std::trunc(std::hypot(px2 - cx, py2 - cy));
    r1 = std::min(r1, 1e9);
    r2 = std::min(r2, 1e9);
    int R = static_cast<int>((static_cast<int64_t>(r1) + static_cast<int64_t>(r2)) / 2);
    double ang1 = std::atan2(y1 - yc, x1 - xc), ang2 = std::atan2(y2 - yc, x2 - xc);
    if (ang1 < 0) ang1 += PI2;
    if (ang2 < 0) ang2 += PI2;
    int d1 = static_cast<int>(std::floor(ang1 * 3600 / PI2 + 0.5));
    int d2 = static_cast<int>(std::floor(ang2 * 3600 / PI2 + 0.5));
    if (d1 == d2) return;
    int X = tira(std::floor(cx + 0.5), d->xsize), Y = tira(std::floor(cy + 0.5), d->ysize);
    int off = 0;
    for (int k = 1; k <= d->grosor; k++) {
        if (R + off > 1) d->arco(d->datos, X, fila(d, Y), R + off, d1, d2);
        off += (k % 2 == 1) ? k : -k;
    }
}
