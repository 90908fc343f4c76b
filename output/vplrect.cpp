// vplrect.cpp - the limits channel.
#define MODULO_FUENTE "vplrect (SALIDAS)"

#include "vplrect.h"

#include <cmath>

#include "array.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velklim.h"
#include "velkmath.h"
#include "vplan_primitivas.h"

// The same tag must go to dgen_crea when the limits are wrapped and to dgen_datos when they are
// fetched.
#define TIPO_LIMITES "struct limites_t *"

static struct limites_t *limites(void *datosGraf)
{
    ASERTO_PUNTERO(datosGraf);
    if (datosGraf == NULL) return NULL;
    return static_cast<struct limites_t *>(dgen_datos(static_cast<dgen_t *>(datosGraf), TIPO_LIMITES));
}

static void anyade(void *d, double x, double y)
{
    // The drawing callbacks all add their points through here, so data that yields no limits
    // record makes them do nothing.
    struct limites_t *l = limites(d);
    if (l != NULL) lim_anyade_punto(x, y, l);
}

/* ---------------------------------------------------------------- callbacks */

static void vplrect_linea(void *d, double x1, double y1, double x2, double y2)
{
    anyade(d, x1, y1);
    anyade(d, x2, y2);
}

static void vplrect_circulo(void *d, double x, double y, double r, BOOL)
{
    // Two opposite corners of the enclosing square settle all four limits, so the curve needs no
    // sampling.
    anyade(d, x - r, y - r);
    anyade(d, x + r, y + r);
}

// Start angle a1 and sweep towards a2 (a full turn when equal).
static double barrido(double a1, double a2) { return a2 > a1 ? a2 - a1 : a2 + (2. * M_PI - a1); }

static void vplrect_arco(void *d, double xc, double yc, double x1, double y1, double x2, double y2)
{
    double r = std::hypot(x1 - xc, y1 - yc);
    double a1 = mt_angulo(xc, yc, x1, y1), a2 = mt_angulo(xc, yc, x2, y2);
    // The arc is walked towards growing angles in nine equal steps: a half circle from 0 to pi
    // gets a point every 20 degrees, and equal start and end angles give a full turn at 40 degrees
    // a step.
    double s = barrido(a1, a2), a = a1;
    anyade(d, x1, y1);
    for (int k = 1; k <= 9; k++) {
        a += s / 9.;
        if (a >= 2. * M_PI) a -= 2. * M_PI;
        // The last point is the given end, not a computed one, so rounding built up over nine
        // additions cannot shift it.
        if (k == 9) anyade(d, x2, y2);
        else anyade(d, xc + r * std::cos(a), yc + r * std::sin(a));
    }
}

static void vplrect_poligono(void *d, array_t *puntos, BOOL)
{
    if (puntos == NULL || arr_GetNumElementos(puntos) == 0) return;
    uint32_t n = arr_GetNumElementos(puntos);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(puntos, i, &x, &y);
        anyade(d, x, y);
    }
}

static void vplrect_texto(void *d, const char *, double x, double y, BYTE just, double alto, double,
                          double c, double s, double longitud, BYTE)
{
    double xc, yc, px, py, rx, ry;
    // The box comes back as a centre and two pairs of offsets. The character width is not used;
    // the extent rests on alto and longitud.
    vplan_caja_texto(x, y, just, alto, c, s, longitud, &xc, &yc, &px, &py, &rx, &ry);
    anyade(d, xc - px - rx, yc - py - ry);
    anyade(d, xc + px + rx, yc + py + ry);
}

static void vplrect_elipse(void *d, double x, double y, double a, double b, double q1, double q2,
                           double q3, int)
{
    // With q1 practically 0 the ellipse is not turned, so its axes scaled by q2 and q3 give the
    // box directly. Otherwise 20 points, 18 degrees of parameter apart, stand for the curve.
    if (std::fabs(q1) < 0.00001) {
        anyade(d, x - a * q2, y - b * q3);
        anyade(d, x + a * q2, y + b * q3);
        return;
    }
    for (int k = 0; k < 20; k++) {
        double px, py;
        mt_punto_elipse(2. * M_PI * k / 20., x, y, a, b, q2, q3, q1, &px, &py);
        anyade(d, px, py);
    }
}

static void vplrect_punto(void *d, double x, double y) { anyade(d, x, y); }

static void vplrect_arco_elipse(void *d, double x, double y, double a, double b, double t1, double t2,
                                double kx, double ky, double giro)
{
    // From 3 pi / 2 to pi / 2 the sweep is pi, or 9 degrees a step; subtracting 2 pi keeps t
    // within a single turn.
    double s = barrido(t1, t2), t = t1;
    for (int k = 1; k <= 20; k++) {
        t += s / 20.;
        if (t >= 2. * M_PI) t -= 2. * M_PI;
        double px, py;
        mt_punto_elipse(t, x, y, a, b, kx, ky, giro, &px, &py);
        anyade(d, px, py);
    }
}

static void vplrect_destruye(void **datosGraf)
{
    ASERTO_PUNTERO(datosGraf);
    if (datosGraf == NULL) return;
    dgen_t *datosGraficos = static_cast<dgen_t *>(*datosGraf);
    ASERTO_PUNTERO(datosGraficos);
    if (datosGraficos == NULL) return;
    // The limits are reached through the dgen_t wrapper, so they must be fetched and freed before
    // the wrapper is.
    struct limites_t *l = limites(datosGraficos);
    if (l != NULL) lim_libera(l);
    dgen_libera(&datosGraficos);
    *datosGraf = NULL;
}

/* ---------------------------------------------------------------- the channel */

vplan_salida_t *vplan_crea_salida_limites(void)
{
    // The slots not set below stay NULL: pen, colour and line type do not affect the limits, and
    // vplgen_borra does not reset them.
    vplgen_funciones_t f = {};
    f.linea = vplrect_linea;
    f.circulo = vplrect_circulo;
    f.arco = vplrect_arco;
    f.poligono = vplrect_poligono;
    f.texto = vplrect_texto;
    f.elipse = vplrect_elipse;
    f.punto = vplrect_punto;
    f.arco_elipse = vplrect_arco_elipse;
    dgen_t *datos = dgen_crea(lim_crea(), TIPO_LIMITES);
    return vplan_crea_salida_generica(SALIDA_LIMITES, datos, NULL, &f, vplrect_destruye);
}

void vplan_limites_salida(const vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax)
{
    void *d = vplan_datos_genericos(salida);
    struct limites_t *l = limites(d);
    // Without a limits record the outputs are left untouched, so callers should give them starting
    // values.
    if (l == NULL) return;
    if (xmin) *xmin = l->xmin;
    if (ymin) *ymin = l->ymin;
    if (xmax) *xmax = l->xmax;
    if (ymax) *ymax = l->ymax;
}
