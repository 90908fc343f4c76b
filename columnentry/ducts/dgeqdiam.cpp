// dgeqdiam.cpp - ranges of the equivalent-diameter dialog (dgeqdiam.h).
#include "dgeqdiam.h"

#include <cmath>

#include "diamequi.h"

#define PASO 0.01
#define PRECISION 1e-6

BOOL dgeqdiam_rangos(const opc_conductos_t *opc, double a, double b, dgeqdiam_rangos_t *r)
{
    const double lado = opc->valor[5], rel = opc->valor[6];
    if (std::fabs(a - lado) < PRECISION && std::fabs(b - lado) < PRECISION) return FALSO;
    r->x_min = r->y_min = lado;
    r->x_max = b * rel;
    r->y_max = a * rel;
    for (;;) {
        const double h = diamequi_lado(b, a, r->x_min);
        if (!(h > rel * r->x_min) || r->x_min + PASO > r->x_max) break;
        if (h < r->y_max) r->y_max = h;
        r->x_min += PASO;
    }
    for (;;) {
        const double w = diamequi_lado(a, b, r->y_min);
        if (!(w > rel * r->y_min) || r->y_min + PASO > r->y_max) break;
        if (w < r->x_max) r->x_max = w;
        r->y_min += PASO;
    }
    while (diamequi_lado(b, a, r->x_max) < r->y_min && r->x_max - PASO >= a - PRECISION) r->x_max -= PASO;
    while (diamequi_lado(a, b, r->y_max) < r->x_min && r->y_max - PASO >= b - PRECISION) r->y_max -= PASO;
    return CIERTO;
}

void dgeqdiam_ajusta_punto(const dgeqdiam_rangos_t *r, double a, double b, double *x, double *y)
{
    *x = std::fmin(std::fmax(std::round(*x / PASO) * PASO, r->x_min), r->x_max);
    *y = std::fmin(std::fmax(std::round(*y / PASO) * PASO, r->y_min), r->y_max);
    if (*y > *x) *x = diamequi_lado(a, b, *y);
    else *y = diamequi_lado(b, a, *x);
}
