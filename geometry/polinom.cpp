// polinom.cpp - polynomials of one real variable.
//
// Creation above the degree limit is reported and still builds the
// polynomial, whose storage any 16-bit degree can describe; the root search
// returns its starting point instead of dividing by a zero derivative or a
// zero linear coefficient after reporting them.
#define MODULO_FUENTE "polinom (GEOM2D)"

#include "polinom.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "veassert.h"
#include "velkspy.h"

// Creates, evaluates, differentiates, adds and finds roots of polynomials stored as a degree and a
// heap array where coefs[i] multiplies x^i. pol_crea makes the storage for each new polynomial,
// always grado + 1 coefficients, and the loops rely on that size, so grado and coefs must change
// together. What the creating functions return, NULL when memory runs out, is released with
// pol_libera. This check, shared by most operations, reports a null polynomial or null
// coefficients and lets the caller return a neutral value. pol_raiz works through pol_valor and
// pol_valor_derivada.
static BOOL es_polinomio(const polinomio_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL) return FALSO;
    ASERTO_PUNTERO(pol->coefs);
    return pol->coefs != NULL ? CIERTO : FALSO;
}

// ---------------------------------------------------------------------------
// Creation and release
// ---------------------------------------------------------------------------

polinomio_t *pol_crea(uint16_t grado)
{
    ASERTO(grado < 100);
    polinomio_t *pol = (polinomio_t *)mem_malloc(sizeof(polinomio_t));
    if (pol == NULL) return NULL;
    pol->grado = grado;
    pol->coefs = (double *)mem_calloc((size_t)grado + 1, sizeof(double));
    if (pol->coefs == NULL) {
        // The half-built structure is released, so callers get either a complete polynomial or
        // NULL.
        mem_free(pol);
        return NULL;
    }
    return pol;
}

polinomio_t *pol_crea_coefs(int grado, ...)
{
    ASERTO(grado >= 0);
    ASERTO(grado < 1000);
    if (grado < 0 || grado >= 1000) return pol_crea(0);   // no argument can be trusted
    polinomio_t *pol = pol_crea((uint16_t)grado);
    if (pol == NULL) return NULL;
    va_list argumentos;
    va_start(argumentos, grado);
    // Coefficients come from the highest power down to the constant: pol_crea_coefs(2, 1., -3.,
    // 2.) is x^2 - 3x + 2 and stores 2, -3, 1. Exactly grado + 1 doubles must be passed; an
    // integer literal such as 1 is not converted in a variable argument list.
    for (int i = grado + 1; i > 0; i--) {
        pol->coefs[i - 1] = va_arg(argumentos, double);
        ASERTO_TEXTO(!std::isnan(pol->coefs[i - 1]), "!_isnan(pol->coefs[i-1])");
    }
    va_end(argumentos);
    return pol;
}

polinomio_t *pol_copia(const polinomio_t *pol)
{
    if (!es_polinomio(pol)) return NULL;
    polinomio_t *copia = pol_crea(pol->grado);
    if (copia == NULL) return NULL;
    // The copy has its own coefficients, so changing or releasing one leaves the other intact.
    memcpy(copia->coefs, pol->coefs, ((size_t)pol->grado + 1) * sizeof(double));
    return copia;
}

void pol_libera(polinomio_t **pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL) return;
    ASERTO_PUNTERO(*pol);
    if (*pol == NULL) return;
    ASERTO_PUNTERO((*pol)->coefs);
    // The coefficients go first, as their address is held in the structure released next.
    if ((*pol)->coefs != NULL) mem_free((*pol)->coefs);
    mem_free(*pol);
    *pol = NULL;
}

// ---------------------------------------------------------------------------
// Access and values
// ---------------------------------------------------------------------------

uint16_t pol_grado(const polinomio_t *pol)
{
    ASERTO_PUNTERO(pol);
    return pol != NULL ? pol->grado : 0;
}

double pol_coef(const polinomio_t *pol, uint16_t grado)
{
    if (!es_polinomio(pol)) return 0.;
    ASERTO(grado <= pol->grado);
    return grado <= pol->grado ? pol->coefs[grado] : 0.;
}

double pol_valor(const polinomio_t *pol, double x)
{
    if (!es_polinomio(pol)) return 0.;
    double valor = pol->coefs[0];
    // Carries x^i from term to term, so no power is computed afresh. For 2 - 3x + x^2 at x = 3 the
    // sum runs 2, -7, 2.
    double potencia = 1.;
    for (uint16_t i = 1; i <= pol->grado; i++) {
        potencia *= x;
        valor += potencia * pol->coefs[i];
    }
    return valor;
}

// What the orden-th derivative makes of x^grado: the falling product
// grado.(grado-1)...(grado-orden+1) times x^(grado-orden).
static double factor_derivada(uint16_t grado, uint16_t grado_derivada, double x)
{
    ASERTO(grado_derivada > 0);
    // Also keeps the exponent below from going negative. Otherwise, for x^3, second order and x =
    // 2, the product is 3 * 2 and the result 6 * 2 = 12.
    if (grado < grado_derivada) return 0.;
    double producto = 1.;
    for (uint16_t k = 0; k < grado_derivada; k++) producto *= (double)(grado - k);
    return producto * pow(x, (double)(grado - grado_derivada));
}

double pol_valor_derivada(const polinomio_t *pol, uint16_t orden, double x)
{
    if (!es_polinomio(pol)) return 0.;
    if (orden == 0) return pol_valor(pol, x);
    if (orden > pol->grado) return 0.;
    double valor = 0.;
    for (uint16_t i = 0; i <= pol->grado; i++) valor += pol->coefs[i] * factor_derivada(i, orden, x);
    return valor;
}

polinomio_t *pol_derivada(const polinomio_t *pol)
{
    if (!es_polinomio(pol)) return NULL;
    // The derivative of a constant is a new zero polynomial, to be released like the others; grado
    // - 1 would wrap in 16 bits.
    if (pol->grado == 0) return pol_crea(0);
    polinomio_t *derivada = pol_crea((uint16_t)(pol->grado - 1));
    if (derivada == NULL) return NULL;
    // 2 - 3x + x^2 gives the coefficients -3 and 2.
    for (uint16_t i = 0; i < pol->grado; i++) derivada->coefs[i] = (double)(i + 1) * pol->coefs[i + 1];
    return derivada;
}

// ---------------------------------------------------------------------------
// Arithmetic and roots
// ---------------------------------------------------------------------------

polinomio_t *pol_suma(polinomio_t *base, const polinomio_t *pol, double factor)
{
    ASERTO_PUNTERO(base);
    if (base == NULL || !es_polinomio(pol)) return base;
    ASERTO_PUNTERO(base->coefs);
    if (base->coefs == NULL) return base;
    ASERTO(factor != 0.);
    // The degree only grows: adding x^2 with factor -1 to x^2 leaves degree 2 with a zero leading
    // coefficient. The new array must start zeroed above the old degree, because the loop below
    // adds to it.
    if (base->grado < pol->grado) {
        double *coefs = (double *)mem_calloc((size_t)pol->grado + 1, sizeof(double));
        // The old array is released only after this succeeds, so on failure base comes back
        // unchanged.
        if (coefs == NULL) return base;
        memcpy(coefs, base->coefs, ((size_t)base->grado + 1) * sizeof(double));
        mem_free(base->coefs);
        base->coefs = coefs;
        base->grado = pol->grado;
    }
    for (uint16_t i = 0; i <= pol->grado; i++) base->coefs[i] += factor * pol->coefs[i];
    return base;
}

double pol_raiz(const polinomio_t *pol, double x0, double tolerancia)
{
    if (!es_polinomio(pol)) return x0;
    // Solved directly, without x0 or tolerancia: 2x - 6 gives 3.
    if (pol->grado == 1) {
        ASERTO(fabs(pol->coefs[1]) > 1e-20);
        // Written as a negated comparison so that a NaN coefficient is refused too.
        if (!(fabs(pol->coefs[1]) > 1e-20)) return x0;   // a constant has no root to give
        return -pol->coefs[0] / pol->coefs[1];
    }

    double x = x0;
    double y = pol_valor(pol, x);
    double yp = pol_valor_derivada(pol, 1, x);
    for (int pasos = 0; pasos <= 100; pasos++) {
        double xo = x, yo = y;
        ASERTO(fabs(yp) > 0.);
        if (!(fabs(yp) > 0.)) break;   // no Newton step from a flat point
        x = xo - yo / yp;
        y = pol_valor(pol, x);
        if (fabs(y) < tolerancia) break;
        // For x^2 - 2 from x0 = 1, the Newton step gives 1.5 with y = 0.25 against yo = -1; the
        // secant then gives 1.5 - 0.1 = 1.4. This new y meets the tolerance test only after the
        // next step.
        if (y * yo < 0.) {
            // The step crossed the root: take the secant point between the
            // two last estimates, which lies between them.
            x = x - y * (xo - x) / (yo - y);
            y = pol_valor(pol, x);
        }
        yp = pol_valor_derivada(pol, 1, x);
    }
    // The last estimate is returned even when the steps run out or a flat point ended the search.
    ASERTO(fabs(y) < tolerancia);
    return x;
}
