// reticula.cpp - positions on a panel's grid and the comparison of grids.
#define MODULO_FUENTE "reticula (LOSAS)"

#include "reticula.h"

#include <cmath>

#include "panyo.h"
#include "veassert.h"

// Places points on a panel's grid and decides whether two panels share one. pa_resto_reticula
// measures a point against a grid through the global origin, while pa_posicion_en_reticula starts
// from the panel's own point and also gives the cell numbers. pa_misma_reticula checks panel type
// and angle first and leaves the grid offsets to pa_reticulas_compatibles, which compares the
// remainders of both panels' points.
void pa_resto_reticula(const punto_t *p, double modulo_x, double modulo_y, double seno, double coseno,
                       double *resto_x, double *resto_y)
{
    ASERTO_TEXTO(resto_x != NULL, "(xp) != NULL");
    ASERTO_TEXTO(resto_y != NULL, "(yp) != NULL");
    if (resto_x == NULL || resto_y == NULL || p == NULL) return;
    const double X = p->x * coseno + p->y * seno, Y = p->y * coseno - p->x * seno;
    *resto_x = *resto_y = 0.;
    if (modulo_x != 0.) {
        *resto_x = X - modulo_x * std::trunc(X / modulo_x + 0.00001);
        // trunc rounds towards zero, so a negative coordinate leaves a negative remainder: -0.3
        // with a module of 0.8 becomes 0.5.
        if (*resto_x < 0) *resto_x += modulo_x;
    }
    if (modulo_y != 0.) {
        *resto_y = Y - modulo_y * std::trunc(Y / modulo_y + 0.00001);
        if (*resto_y < 0) *resto_y += modulo_y;
    }
}

static void cuenta(double u, double m, int32_t *n, double *resto)
{
    int32_t k = 0;
    double r = 0.;
    if (m != 0.) {
        const double q = u / m;
        // floor, unlike trunc, gives cells below zero their own numbers: u -0.3 with m 0.8 is cell
        // -1, remainder 0.5. A q of 1.99999 counts as 2, and the remainder is then held at 0.
        const double f = std::floor(q + 0.00005);
        k = (int32_t)f;
        r = q - f >= 0 ? (q - f) * m : 0.;
    }
    if (n != NULL) *n = k;
    if (resto != NULL) *resto = r;
}

void pa_posicion_en_reticula(const punto_t *p, const panyo_t *pa, BOOL cuadrada, int32_t *n_x, int32_t *n_y,
                             double *resto_x, double *resto_y)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || p == NULL) return;
    const double c = std::cos(pa->angulo), s = std::sin(pa->angulo);
    double u = 0., v = 0.;
    p_cambio_ejes(p->x - pa->punto.x, p->y - pa->punto.y, c, s, &u, &v);
    double mx = 0., my = 0.;
    pa_modulos(pa, &mx, &my);
    // A square grid may carry just the y module, which then serves for x too.
    if (mx == 0. && cuadrada) mx = my;
    cuenta(u, mx, n_x, resto_x);
    cuenta(v, my, n_y, resto_y);
}

int16_t pa_reticulas_compatibles(const panyo_t *pa1, const panyo_t *pa2, double tolerancia)
{
    ASERTO_PUNTERO(pa1);
    ASERTO_PUNTERO(pa2);
    if (pa1 == NULL || pa2 == NULL) return FALSO;
    const int32_t t1 = pa1->tipo_panyo, t2 = pa2->tipo_panyo;
    ASERTO_TEXTO(t1 == t2 || (t1 == PANYO_RETICULAR && t2 == PANYO_ABACO) || (t1 == PANYO_ABACO && t2 == PANYO_RETICULAR),
                 "(pa1->tipo_panyo == pa2->tipo_panyo) || (pa1->tipo_panyo == PANYO_RETICULAR && pa2->tipo_panyo == "
                 "PANYO_ABACO) || (pa1->tipo_panyo == PANYO_ABACO && pa2->tipo_panyo == PANYO_RETICULAR)");
    // Testing pa1 is enough, as the pairs asserted above allow a slab only with its own type.
    if (pa_losa(pa1)) return CIERTO;
    double x1, y1, x2, y2;
    pa_modulos(pa1, &x1, &y1);
    pa_modulos(pa2, &x2, &y2);
    // Independent grids never conflict.
    if (std::fabs(x1 - x2) >= tolerancia || std::fabs(y1 - y2) >= tolerancia) return CIERTO;
    double rx1, ry1, rx2, ry2;
    pa_resto_reticula(&pa1->punto, x1, y1, std::sin(pa1->angulo), std::cos(pa1->angulo), &rx1, &ry1);
    pa_resto_reticula(&pa2->punto, x2, y2, std::sin(pa2->angulo), std::cos(pa2->angulo), &rx2, &ry2);
    // Equal remainders mean the grid lines coincide. With module 0.8, points at x 0.5 and 2.1 both
    // leave 0.5; one at 2.3 leaves 0.7 and does not match.
    return std::fabs(rx1 - rx2) < tolerancia && std::fabs(ry1 - ry2) < tolerancia ? CIERTO : FALSO;
}

int16_t pa_misma_reticula(const panyo_t *pa1, const panyo_t *pa2)
{
    if (pa1 == NULL || pa2 == NULL || !pa_bidireccional(pa1) || !pa_bidireccional(pa2)) return FALSO;
    const bool losas = pa_losa(pa1) && pa_losa(pa2);
    if (losas) {
        if ((pa_losa_sobre_terreno(pa1) != FALSO) != (pa_losa_sobre_terreno(pa2) != FALSO)) return FALSO;
    } else if (!(pa_reticular(pa1) || pa_abaco(pa1)) || !(pa_reticular(pa2) || pa_abaco(pa2))) {
        return FALSO;
    }
    const double d = std::fabs(p_normaliza_angulo(pa1->angulo) - p_normaliza_angulo(pa2->angulo));
    // Angles just either side of zero can differ by nearly a full turn, hence the second test.
    if (!(d < 0.00005 || std::fabs(d - 2 * M_PI) < 0.00005)) return FALSO;
    if (losas) return CIERTO;
    return pa_reticulas_compatibles(pa1, pa2, 0.0001);
}
