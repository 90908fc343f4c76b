// viglimx.cpp - how far a bar may run along one face of a frame (viglimx.h).
#include "viglimx.h"

#include <algorithm>
#include <cmath>

#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "viggeo.h"

#define MODULO_FUENTE "viglimx.cpp"

static uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

static const struct tr_tramo_t *tramo_de(const array_t *tramos, uint32_t i)
{
    return i < num(tramos) ? (const struct tr_tramo_t *)arr_GetPuntero(tramos, i) : NULL;
}

// Level of a face of the span at its origin (en_origen) or its end.
static double nivel_cara(const struct tr_tramo_t *t, BOOL superior, BOOL en_origen)
{
    const double z = en_origen ? t->zorg : t->zext;
    if (superior) return z;
    double lo = 0, hi = 0;
    tr_rango_dz_alma(t, CIERTO, 0, 0, 0, &lo, &hi);
    return z + lo;
}

// Whether the face runs on from span i to span i + 1.
static BOOL sigue_cara(const array_t *tramos, uint32_t i, BOOL superior, double tolerancia)
{
    const struct tr_tramo_t *a = tramo_de(tramos, i), *b = tramo_de(tramos, i + 1);
    if (a == NULL || b == NULL) return FALSO;
    return std::fabs(nivel_cara(a, superior, FALSO) - nivel_cara(b, superior, CIERTO)) <= tolerancia ? CIERTO : FALSO;
}

// The span whose x range holds x within the range [o, e]; the nearest one
// when none does (x on a support between two spans goes to the later one
// for a left end, to the earlier one for a right end).
static uint32_t tramo_en_x(const array_t *tramos, uint32_t o, uint32_t e, double x, BOOL izquierda)
{
    if (izquierda) {
        for (uint32_t i = o; i <= e; i++)
            if (x <= tramo_de(tramos, i)->xext + PORT_TOL) return i;
        return e;
    }
    for (uint32_t i = e + 1; i-- > o;)
        if (x >= tramo_de(tramos, i)->xorg - PORT_TOL) return i;
    return o;
}

void vig_limites_x_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales, int32_t primero,
                         int32_t ultimo, BOOL superior, double tolerancia, double x_ref, double *xmin, double *xmax)
{
    const uint32_t n = num(tramos);
    ASERTO(n > 0);
    if (n == 0) {
        if (xmin != NULL) *xmin = x_ref;
        if (xmax != NULL) *xmax = x_ref;
        return;
    }
    uint32_t o = 0, e = n - 1;
    if (primero >= 0 && ultimo >= 0) {
        ASERTO(primero <= ultimo && (uint32_t)ultimo < n);
        o = std::min((uint32_t)primero, n - 1);
        e = std::max(o, std::min((uint32_t)ultimo, n - 1));
    }
    while (o > 0 && sigue_cara(tramos, o - 1, superior, tolerancia)) o--;
    while (e + 1 < n && sigue_cara(tramos, e, superior, tolerancia)) e++;

    double x_lo = 0, x_hi = 0;
    vig_limites_apoyos(tramos, pilares, brochales, &x_lo, &x_hi);
    const double x = std::max(x_lo, std::min(x_hi, x_ref));
    double izq = x, der = x;
    vig_caras_apoyos_x(pilares, brochales, x, &izq, &der);

    // Outward span by span while the face runs on.
    uint32_t i = tramo_en_x(tramos, o, e, izq, CIERTO);
    while (i > o && sigue_cara(tramos, i - 1, superior, tolerancia)) i--;
    izq = std::min(izq, tramo_de(tramos, i)->xorg);
    uint32_t j = tramo_en_x(tramos, o, e, der, FALSO);
    while (j < e && sigue_cara(tramos, j, superior, tolerancia)) j++;
    der = std::max(der, tramo_de(tramos, j)->xext);

    // Carried over the supports lying at each end.
    double a = izq, b = der;
    vig_caras_apoyos_x(pilares, brochales, izq, &a, NULL);
    vig_caras_apoyos_x(pilares, brochales, der, NULL, &b);
    if (xmin != NULL) *xmin = a;
    if (xmax != NULL) *xmax = b;
}
