// escal.cpp - drawing scales.
//
// A scale keeps its world window as world images of the window's corners in
// view coordinates, so every conversion maps the world offset from the
// origin into the view and multiplies by pixelsPorMetro; the way back
// divides first and maps back.  The view mappings are linear, so offsets
// and points go through the same functions.
//
// Fitting works in view coordinates: the rectangle's four corners are mapped
// (a rotated rectangle's extent depends on all four), clamped to the 16-bit
// range the devices take, and the window is fitted to their extent.  The
// result is committed only when its width is positive: a model that is a
// single point, or that the clamp squeezes to one, is reported and leaves
// the scale as it was, so no division by a zero width ever happens.
#define MODULO_FUENTE "escal (GEOM2D)"

#include "escal.h"

#include <cmath>

#include "plat_proceso.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"

static const double LIMITE_INFERIOR = -32768.;
static const double LIMITE_SUPERIOR = 32767.;

// floor(v + 0.5) as a 32-bit integer, held inside its range (NaN gives 0).
static int32_t s_redondea(double v)
{
    const double r = std::floor(v + 0.5);
    if (!(r == r))
        return 0;
    if (r <= (double)INT32_MIN)
        return INT32_MIN;
    if (r >= (double)INT32_MAX)
        return INT32_MAX;
    return (int32_t)r;
}

// The world window becomes the world image of the view rectangle of origin
// (ox, oy) and size (ancho, alto); the scale follows from the width.
static void s_fija_ventana(escal_t *escal, double ox, double oy, double ancho, double alto,
                           double pixels_por_metro)
{
    double xo = 0., yo = 0., xf = 0., yf = 0.;
    vista_vista_a_real(escal->vista, ox, oy, &xo, &yo);
    vista_vista_a_real(escal->vista, ox + ancho, oy + alto, &xf, &yf);
    escal->xmOrigen = xo;
    escal->ymOrigen = yo;
    escal->anchom = xf - xo;
    escal->altom = yf - yo;
    escal->pixelsPorMetro = pixels_por_metro;
}

// The null window: the view's unit square from (0, 0), no scale.
static void s_ventana_nula(escal_t *escal)
{
    s_fija_ventana(escal, 0., 0., 1., 1., 0.);
}

static double s_acota(double v)
{
    return v < LIMITE_INFERIOR ? LIMITE_INFERIOR : (v > LIMITE_SUPERIOR ? LIMITE_SUPERIOR : v);
}

// ---------------------------------------------------------------------------
// Creation and release
// ---------------------------------------------------------------------------

escal_t *escal_crea(int32_t xp, int32_t yp, int32_t anchop, int32_t altop, double x1, double y1,
                    double x2, double y2, vista_t *vista)
{
    ASERTO_PUNTERO(vista);
    escal_t *escal = (escal_t *)mem_malloc(sizeof(escal_t));
    if (escal == NULL)
        return NULL;
    escal->xpOrigen = xp;
    escal->ypOrigen = yp;
    escal->anchop = anchop;
    escal->altop = altop;
    escal->vista = vista;
    s_ventana_nula(escal);   // what the scale holds if the fit below fails
    escal_ajusta_ventana(escal, x1, y1, x2, y2);
    return escal;
}

void escal_libera(escal_t *escal)
{
    ASERTO_PUNTERO(escal);
    if (escal != NULL)
        mem_free(escal);
}

// ---------------------------------------------------------------------------
// Lengths
// ---------------------------------------------------------------------------

double escal_metros_a_pixels(const escal_t *escal, double longitud)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return 0.;
    return longitud * escal->pixelsPorMetro;
}

int32_t escal_metros_a_pixels_int(const escal_t *escal, double longitud)
{
    return s_redondea(escal_metros_a_pixels(escal, longitud));
}

double escal_pixels_a_metros(const escal_t *escal, int32_t pixels)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return 0.;
    ASERTO(escal->pixelsPorMetro > 0.);
    if (!(escal->pixelsPorMetro > 0.))
        return 0.;
    return pixels / escal->pixelsPorMetro;
}

// ---------------------------------------------------------------------------
// Points
// ---------------------------------------------------------------------------

void escal_punto_a_pixels(const escal_t *escal, double x, double y, double *xp, double *yp)
{
    ASERTO_PUNTERO(escal);
    ASERTO_PUNTERO(xp);
    ASERTO_PUNTERO(yp);
    if (escal == NULL || xp == NULL || yp == NULL)
        return;
    double u = 0., v = 0.;
    vista_real_a_vista(escal->vista, x - escal->xmOrigen, y - escal->ymOrigen, &u, &v);
    *xp = escal->xpOrigen + u * escal->pixelsPorMetro;
    *yp = escal->ypOrigen + v * escal->pixelsPorMetro;
}

void escal_punto_a_pixels_int(const escal_t *escal, double x, double y, int32_t *xp,
                              int32_t *yp)
{
    ASERTO_PUNTERO(escal);
    ASERTO_PUNTERO(xp);
    ASERTO_PUNTERO(yp);
    if (escal == NULL || xp == NULL || yp == NULL)
        return;
    double dx = 0., dy = 0.;
    escal_punto_a_pixels(escal, x, y, &dx, &dy);
    *xp = s_redondea(dx);
    *yp = s_redondea(dy);
}

void escal_pixels_a_punto(const escal_t *escal, int32_t xp, int32_t yp, double *xm, double *ym)
{
    ASERTO_PUNTERO(escal);
    ASERTO_PUNTERO(xm);
    ASERTO_PUNTERO(ym);
    if (escal == NULL || xm == NULL || ym == NULL)
        return;
    ASERTO(escal->pixelsPorMetro > 0.);
    if (!(escal->pixelsPorMetro > 0.)) {
        *xm = escal->xmOrigen;   // no scale: every pixel is the origin
        *ym = escal->ymOrigen;
        return;
    }
    // The differences are taken in integers, wide enough for any two int32.
    const int64_t dxp = (int64_t)xp - escal->xpOrigen;
    const int64_t dyp = (int64_t)yp - escal->ypOrigen;
    double rx = 0., ry = 0.;
    vista_vista_a_real(escal->vista, (double)dxp / escal->pixelsPorMetro,
                       (double)dyp / escal->pixelsPorMetro, &rx, &ry);
    *xm = rx + escal->xmOrigen;
    *ym = ry + escal->ymOrigen;
}

// ---------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------

void escal_ajusta_ventana(escal_t *escal, double x1, double y1, double x2, double y2)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return;

    const double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y2, y2, y1};
    double minx = 0., maxx = 0., miny = 0., maxy = 0.;
    for (int i = 0; i < 4; i++) {
        double u = 0., v = 0.;
        vista_real_a_vista(escal->vista, xs[i], ys[i], &u, &v);
        if (i == 0 || u < minx) minx = u;
        if (i == 0 || u > maxx) maxx = u;
        if (i == 0 || v < miny) miny = v;
        if (i == 0 || v > maxy) maxy = v;
    }

    if (minx < LIMITE_INFERIOR || maxx > LIMITE_SUPERIOR || miny < LIMITE_INFERIOR ||
        maxy > LIMITE_SUPERIOR) {
        minx = s_acota(minx);
        maxx = s_acota(maxx);
        miny = s_acota(miny);
        maxy = s_acota(maxy);
        if (plat_entorno_definido(CONF_ENPRUEBA))
            aviso_interno("Valor muy grande de las escalas", FALSO);
    }
    const double dx = maxx - minx, dy = maxy - miny;

    double ox, oy, anch, alto;
    if (escal->altop <= 0) {
        ASERTO(escal->anchop == 0 && escal->altop == 0);
        ox = 0.;
        oy = 0.;
        anch = 1.0;
        alto = 1.0;
        if (escal->anchop != 0) {   // a malformed window is taken as the null one
            s_ventana_nula(escal);
            return;
        }
    } else {
        ASERTO(escal->anchop > 0);
        if (escal->anchop <= 0) {
            s_ventana_nula(escal);
            return;
        }
        const double proporcion = (double)escal->altop / escal->anchop;
        if (dx == 0. || proporcion < dy / dx) {   // the height governs
            alto = dy;
            anch = escal->anchop * dy / escal->altop;
            ox = (maxx + minx - anch) / 2.;
            oy = miny;
        } else {                                  // the width governs
            anch = dx;
            alto = escal->altop * dx / escal->anchop;
            ox = minx;
            oy = (maxy + miny - alto) / 2.;
        }
    }

    ASERTO_TEXTO(anch > 0., "anch > 0.");
    if (!(anch > 0.))
        return;   // nothing to show: the scale keeps its window
    s_fija_ventana(escal, ox, oy, anch, alto, escal->anchop / anch);
}

void escal_ventana_por_ancho(escal_t *escal, double x1, double y1, double x2, double y2)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return;
    double u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
    vista_real_a_vista(escal->vista, x1, y1, &u1, &v1);
    vista_real_a_vista(escal->vista, x2, y2, &u2, &v2);
    const double anch = u1 > u2 ? u1 - u2 : u2 - u1;
    ASERTO_TEXTO(anch > 0.0, "anch > 0.0");
    if (!(anch > 0.0))
        return;   // no width to scale by: the scale keeps its window
    escal->xmOrigen = x1;
    escal->ymOrigen = y1;
    escal->anchom = x2 - x1;
    escal->altom = y2 - y1;
    escal->pixelsPorMetro = escal->anchop / anch;
}

void escal_ajusta_rectangulo(const escal_t *escal, double x1, double y1, double x2, double y2,
                             double *ox1, double *oy1, double *ox2, double *oy2,
                             const escal_t *limite)
{
    ASERTO_PUNTERO(escal);
    ASERTO_PUNTERO(ox1);
    ASERTO_PUNTERO(oy1);
    ASERTO_PUNTERO(ox2);
    ASERTO_PUNTERO(oy2);
    if (escal == NULL || ox1 == NULL || oy1 == NULL || ox2 == NULL || oy2 == NULL)
        return;

    double u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
    vista_real_a_vista(escal->vista, x1, y1, &u1, &v1);
    vista_real_a_vista(escal->vista, x2, y2, &u2, &v2);
    double ax = std::fmin(u1, u2), bx = std::fmax(u1, u2);
    double ay = std::fmin(v1, v2), by = std::fmax(v1, v2);

    // Without a pixel window there are no proportions to follow: the
    // rectangle is proposed as it is.
    if (escal->anchop > 0 && escal->altop > 0) {
        const double dx = bx - ax, dy = by - ay;
        if (dx == 0. || (double)escal->altop / escal->anchop < dy / dx) {
            const double c = (ax + bx) / 2., media = escal->anchop * (dy / 2.) / escal->altop;
            ax = c - media;
            bx = c + media;
        } else {
            const double c = (ay + by) / 2., media = escal->altop * (dx / 2.) / escal->anchop;
            ay = c - media;
            by = c + media;
        }
    }

    if (limite != NULL) {
        double p1 = 0., q1 = 0., p2 = 0., q2 = 0.;
        vista_real_a_vista(escal->vista, limite->xmOrigen, limite->ymOrigen, &p1, &q1);
        vista_real_a_vista(escal->vista, limite->xmOrigen + limite->anchom,
                           limite->ymOrigen + limite->altom, &p2, &q2);
        const double lx1 = std::fmin(p1, p2), lx2 = std::fmax(p1, p2);
        const double ly1 = std::fmin(q1, q2), ly2 = std::fmax(q1, q2);
        if (ax < lx1) {
            bx += lx1 - ax;
            ax = lx1;
        }
        if (bx > lx2) {
            ax -= bx - lx2;
            bx = lx2;
        }
        if (ay < ly1) {
            by += ly1 - ay;
            ay = ly1;
        }
        if (by > ly2) {
            ay -= by - ly2;
            by = ly2;
        }
    }

    double rx = 0., ry = 0.;
    vista_vista_a_real(escal->vista, ax, ay, &rx, &ry);
    *ox1 = rx;
    *oy1 = ry;
    vista_vista_a_real(escal->vista, bx, by, &rx, &ry);
    *ox2 = rx;
    *oy2 = ry;
}

// ---------------------------------------------------------------------------
// Reading the fields
// ---------------------------------------------------------------------------

void escal_ventana_metros(const escal_t *escal, double *xm, double *ym, double *anchom,
                          double *altom, double *pixelsPorMetro)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return;
    if (xm != NULL) *xm = escal->xmOrigen;
    if (ym != NULL) *ym = escal->ymOrigen;
    if (anchom != NULL) *anchom = escal->anchom;
    if (altom != NULL) *altom = escal->altom;
    if (pixelsPorMetro != NULL) *pixelsPorMetro = escal->pixelsPorMetro;
}

void escal_ventana_pixels(const escal_t *escal, int32_t *xp, int32_t *yp, int32_t *anchop,
                          int32_t *altop)
{
    ASERTO_PUNTERO(escal);
    if (escal == NULL)
        return;
    if (xp != NULL) *xp = escal->xpOrigen;
    if (yp != NULL) *yp = escal->ypOrigen;
    if (anchop != NULL) *anchop = escal->anchop;
    if (altop != NULL) *altop = escal->altop;
}
