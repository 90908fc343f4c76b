// geoaux.cpp - plane helpers of the polygon operations.
#define MODULO_FUENTE "geoaux (GEOM2D)"

#include "geoaux.h"

#include <cmath>

#include "defmath.h"
#include "polig_c.h"
#include "veassert.h"

// Crosses two lines through their slopes, orders rays around a vertex by angle, and tidies an
// outline held in a point array. The public functions share no state and do not call one another;
// they judge coincidence and parallelism with tolerances.
#define VERTICAL 1e-6
#define PENDIENTES 0.000001
#define ORDEN_ANGULAR 0.00002236

BOOL mt_interseccion_rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double *x, double *y)
{
    BOOL v1 = (BOOL)(std::fabs(x2 - x1) < VERTICAL), v2 = (BOOL)(std::fabs(x4 - x3) < VERTICAL);
    if (v1 && v2) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (v1 || v2) {
        // The abscissa comes from the vertical line, the ordinate from the other: x = 2 against
        // (0, 0)-(4, 2) gives a = 0.5 and the point (2, 1).
        double xv = v1 ? x1 : x3;
        double a = v1 ? (y4 - y3) / (x4 - x3) : (y2 - y1) / (x2 - x1);
        double xo = v1 ? x3 : x1, yo = v1 ? y3 : y1;
        *x = xv;
        *y = yo + a * (xv - xo);
        return CIERTO;
    }
    double a1 = (y2 - y1) / (x2 - x1), a2 = (y4 - y3) / (x4 - x3);
    // Written as a negated test so that a NaN slope also ends here, before the division.
    if (!(std::fabs(a2 - a1) > PENDIENTES)) {
        ASERTO(fabs(a2 - a1) > .000001);
        return FALSO;
    }
    double b1 = y1 - a1 * x1, b2 = y3 - a2 * x3;
    *x = (b2 - b1) / (a1 - a2);
    *y = a1 * *x + b1;
    return CIERTO;
}

static double angulo(double x0, double y0, double x, double y)
{
    double a = std::atan2(y - y0, x - x0);
    return a < 0.0 ? a + 2.0 * M_PI : a;
}

static double en_vuelta(double w)
{
    while (w < 0.0) w += 2.0 * M_PI;
    while (w >= 2.0 * M_PI) w -= 2.0 * M_PI;
    return w;
}

int mt_orden_angular(double x0, double y0, double xa, double ya, double xb, double yb, double xc, double yc)
{
    double aa = angulo(x0, y0, xa, ya);
    // Both rays are measured from a: with a at 90, b at 180 and c at 0 degrees, wb is 90 and wc
    // 270, so b comes first.
    double wb = en_vuelta(angulo(x0, y0, xb, yb) - aa), wc = en_vuelta(angulo(x0, y0, xc, yc) - aa);
    if (wb < wc - ORDEN_ANGULAR) return -1;
    if (wb > wc + ORDEN_ANGULAR) return 1;
    return 0;
}

void polig_depura(array_t *p)
{
    if (p == NULL) return;
    uint32_t i = 0;
    while (arr_GetNumElementos(p) > 1 && i < arr_GetNumElementos(p)) {
        uint32_t n = arr_GetNumElementos(p);
        double x1, y1, x2, y2;
        arr_GetPunto2D(p, i, &x1, &y1);
        arr_GetPunto2D(p, (i + 1) % n, &x2, &y2);
        // The index stays put after a deletion, so the same point meets its new neighbour and a
        // run of repeats collapses.
        if (SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2))
            arr_BorrarPunto2D(p, (i + 1) % n);
        else
            i++;
    }
    if (arr_GetNumElementos(p) >= 3) polig_elimina_picos_y_alineados(p);
}
