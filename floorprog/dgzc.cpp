// dgzc.cpp - the strip footing's longitudinal bars (see dgzc.h).
#include "dgzc.h"

#include <cmath>

#include "veassert.h"

#define MODULO_FUENTE "dgzc"

static uint16_t acota(double v)
{
    if (!(v >= 1.0)) return 1;
    if (v > 65534.0) return 65534;
    return (uint16_t)v;
}

void dgzc_limites_barras(const dgzc_datos_t *d, uint16_t *minBarras, uint16_t *maxBarras)
{
    double b = 1000.0 * d->anchoTotal - 2000.0 * d->recubrimiento;
    // a hair under the exact quotient keeps ceil and floor from being moved
    // by the representation of the data in metres
    *minBarras = acota(std::ceil((b + 300.0) / (d->diamLongMm + 300.0) - 1e-9));
    *maxBarras = acota(std::floor((b + 50.0) / (d->diamLongMm + 50.0) + 1e-9));
}

BOOL dgzc_ajusta_barras(dgzc_datos_t *d, BOOL avisar, dgzc_aviso_t aviso)
{
    uint16_t mn, mx;
    dgzc_limites_barras(d, &mn, &mx);
    BOOL cambio = FALSO;
    if (d->nBarrasLong < mn) {
        if (avisar && aviso != NULL) aviso(672, d->nBarrasLong, mn);
        d->nBarrasLong = mn;
        cambio = CIERTO;
    }
    if (d->nBarrasLong > mx) {
        if (avisar && aviso != NULL) aviso(673, d->nBarrasLong, mx);
        d->nBarrasLong = mx;
        cambio = CIERTO;
    }
    return cambio;
}

BOOL dgzc_separacion_cm(const dgzc_datos_t *d, double *separacion)
{
    unsigned n = d->nBarrasLong;
    if (n < 2) return FALSO;
    double s = (100.0 * d->anchoTotal - 200.0 * d->recubrimiento - n * 0.1 * d->diamLongMm) / (n - 1);
    *separacion = std::floor(s + 0.5);
    return CIERTO;
}

double dgzc_tope_patilla(const dgzc_datos_t *d, double vuelo)
{
    if (vuelo > 1e-4) {
        double tope = d->canto - 2.0 * d->recubrimiento;
        ASERTO(tope > 1e-4);
        return tope;
    }
    return 5.0;
}
