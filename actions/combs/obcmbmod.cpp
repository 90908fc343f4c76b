// obcmbmod.cpp - linear factors on the modes standing for the quadratic
// (complete quadratic) combination of the modal responses of one chosen
// component, so that the same factors give concomitant values of every
// other component (declared in obcmbtab.h).  Fixed arrays of NUM_MAX_MODOS
// entries, no allocation.
//
// Mended fault: more than NUM_MAX_MODOS modes was only asserted before the
// fixed arrays were filled; the linearisation now refuses with a warning
// naming the limit, leaves the factors as they are and answers 0.
#define MODULO_FUENTE "obcmbmod (COMBS)"
#include <cfloat>
#include <cmath>

#include "obcmbtab.h"
#include "sismocal.h"
#include "veassert.h"

// Turns modal results into factors per mode whose weighted sum equals the quadratic combination of
// one chosen component. Callers first fill the modal slots of the factor vector with
// obcmb_factores_modales, then linearise them in place with one of the obcmb_linealiza entry
// points, which sort the modes by contribution and pass them to obcmb_factores_en_orden. The
// static factors in the first F slots are never touched. Linearising multiplies the factors
// already present, so it must run once per chosen component on freshly filled factors.
static BOOL modos_admitidos(uint16_t numModos)
{
    if (numModos <= NUM_MAX_MODOS) return CIERTO;
    aviso_interno("Demasiados modos de vibracion (%u): el maximo es %u", FALSO, (unsigned)numModos,
                  (unsigned)NUM_MAX_MODOS);
    return FALSO;
}

static double correlacion(const coefpart_datos_modo_t *dm, uint16_t a, uint16_t b)
{
    // The coefficients are read from the higher mode's array at the lower mode's index, so the
    // order of a and b does not matter. Without an array the modes count as uncorrelated, leaving
    // a plain root of the sum of squares.
    const uint16_t mayor = a > b ? a : b, menor = a > b ? b : a;
    if (dm[mayor].coef_simultaneidad_modo == NULL) return a == b ? 1. : 0.;
    return dm[mayor].coef_simultaneidad_modo[menor];
}

// The factors of the modes taken in the order given (orden: decreasing
// contribution), the first with its sign: the root of the quadratic
// combination grows by each mode's share.  Answers the combined value.
double obcmb_factores_en_orden(const double *valores, double *factores, const uint16_t *orden, uint16_t n,
                               const coefpart_datos_modo_t *dm)
{
    // Contributions 4 and 3 with no correlation: the root goes from 0 to 4, then to 5, so the
    // factors are 1 and (5 - 4) / 3 = 1/3, and 4 * 1 + 3 * 1/3 = 5. With -4 first, the second
    // factor becomes -1/3 and the answer -5.
    double f[NUM_MAX_MODOS], v[NUM_MAX_MODOS];
    double suma = 0., raiz = 0., anterior = 0., signo = 1.;
    for (uint16_t i = 0; i < n; i++) {
        const uint16_t a = orden[i];
        v[i] = valores[a] * factores[a];
        ASERTO(fabs(v[i]) < 1e100);
        const double q = v[i] * v[i];
        // A negligible contribution gets factor 0, which also avoids dividing by a v[i] of zero.
        // The first mode keeps factor 1, so an all-zero component leaves that mode's factor
        // unchanged.
        if (q <= DBL_MIN || (i > 0 && 1e-10 * suma >= q)) {
            f[i] = i == 0 ? 1. : 0.;
            if (i == 0) signo = v[i] < 0. ? -1. : 1.;
            anterior = v[i];
            continue;
        }
        for (uint16_t k = 0; k < i; k++) {
            const double rho = correlacion(dm, a, orden[k]);
            if (rho != 0.) {
                ASERTO(rho > 0.);
                // Absolute values make each cross term add to the sum, so the root cannot shrink
                // from one mode to the next.
                suma += 2. * rho * fabs(v[i] * v[k]);
            }
        }
        ASERTO(correlacion(dm, a, a) == 1.);
        suma += q;
        const double nueva = sqrt(suma);
        double fi = (nueva - raiz) / v[i];
        raiz = nueva;
        if (i == 0) {
            if (fabs(fabs(fi) - 1.) >= 1e-7) {
                aviso_interno("El factor del modo %hu es demasiado diferente de 1. (%.10lf)\n(valor=%g  "
                              "raiz_suma_cuadrados=%g)",
                              FALSO, (unsigned short)i, fi, v[i], raiz);
                ASERTO(fabs(fabs(fi) - 1.) < 1e-7);
            }
            // The sign of the largest contribution moves from its own factor to all later ones, so
            // the weighted sum carries that sign.
            signo = fi < 0. ? -1. : 1.;
            fi = 1.;
        } else {
            ASERTO(fabs(fi) <= 1.00001);
            fi *= signo;
            ASERTO(fabs(v[i]) <= 1.0000001 * fabs(anterior));
        }
        f[i] = fi;
        anterior = v[i];
    }
    // f follows the sorted order, so orden leads each factor back to its mode.
    for (uint16_t i = 0; i < n; i++) factores[orden[i]] *= f[i];
    return signo * raiz;
}

double obcmb_linealiza_modos(const double *valores, double *factores, uint16_t numModos,
                             const coefpart_datos_modo_t *datos_modo)
{
    ASERTO_PUNTERO(datos_modo);
    if (datos_modo == NULL || valores == NULL || factores == NULL || numModos == 0) return 0.;
    if (!modos_admitidos(numModos)) return 0.;
    const uint16_t n = numModos;
    uint16_t orden[NUM_MAX_MODOS];
    BOOL colocado[NUM_MAX_MODOS] = {};
    double r[NUM_MAX_MODOS];
    for (uint16_t j = 0; j < n; j++) r[j] = fabs(valores[j] * factores[j]);
    for (uint16_t i = 0; i < n; i++) {
        int mejor = -1;
        // The strict comparison keeps the lowest mode first among equals: magnitudes 2, 5, 5 give
        // the order 1, 2, 0.
        for (uint16_t j = 0; j < n; j++)
            if (!colocado[j] && (mejor < 0 || r[j] > r[mejor])) mejor = j;
        orden[i] = (uint16_t)mejor;
        colocado[mejor] = CIERTO;
    }
    return obcmb_factores_en_orden(valores, factores, orden, n, datos_modo);
}

BOOL obcmb_factores_modales(const datosCalc_t *d, const datsismo_t *sismo, const CoefsComb *coefs, uint16_t comb,
                            double *factor)
{
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, D = obcmb_numHipRealDinamicas(d);
    // Cleared before any return, so stale modal factors never survive.
    for (uint16_t m = 0; m < M; m++) factor[F + m] = 0.;
    if (D == 0) return FALSO;
    ASERTO_PUNTERO(d->coefParticipacion);
    ASERTO(D == sismocal_NumHipRealDinam(sismo));
    if (d->coefParticipacion == NULL) return FALSO;
    BOOL alguna = FALSO;
    for (uint16_t k = 0; k < D; k++) {
        // With three static hypotheses before the dynamic ones, k = 1 reads column 4 of the
        // combination's row.
        const double c = coefs->coef[(size_t)comb * coefs->numHipTotal + obcmb_hip_real(d, CIERTO, k)];
        if (c == 0.) continue;
        alguna = CIERTO;
        // Dynamic hypotheses add up with their signs, mode by mode, before any quadratic
        // combination.
        for (uint16_t m = 0; m < M; m++)
            factor[F + m] += c * coefpart_participacion(d->coefParticipacion, sismo, m, k) *
                             d->coefParticipacion->hip[k].modo[m].coefModo;
    }
    return alguna;
}

void obcmb_linealiza_modos_datos(uint16_t F, uint16_t numModos, const coefpart_datos_modo_t *datos_modo,
                                 const double *datos, uint16_t num_datos, uint16_t datoPesimo, double *factor)
{
    if (datoPesimo == DATO_PESIMO_NINGUNO) {
        for (uint16_t m = 0; m < numModos; m++) ASERTO(factor[F + m] == 0.);
        return;
    }
    ASERTO(datoPesimo < num_datos);
    if (datoPesimo >= num_datos || !modos_admitidos(numModos)) return;
    double valores[NUM_MAX_MODOS];
    // With F = 2 and 6 values per hypothesis, component 4 of mode 1 is at (2 + 1) * 6 + 4 = 22.
    for (uint16_t m = 0; m < numModos; m++) valores[m] = datos[(size_t)(F + m) * num_datos + datoPesimo];
    obcmb_linealiza_modos(valores, factor + F, numModos, datos_modo);
}

int obcmb_componente_pesimo(int esfPesimo)
{
    // Indexed by the 1-based code, with entry 0 as filler: code 2 gives component 2, code 3
    // component 1 and code 6 component 3.
    static const int componente[7] = {-1, 0, 2, 1, 4, 5, 3};
    return esfPesimo >= 1 && esfPesimo <= ESFP_TORSOR ? componente[esfPesimo] : -1;
}

void obcmb_linealiza_modos_esf6(uint16_t F, uint16_t numModos, const coefpart_datos_modo_t *datos_modo,
                                const double *esfuerzos6, int esfPesimo, double *factor)
{
    if (esfPesimo == ESFP_NINGUNO) {
        for (uint16_t m = 0; m < numModos; m++) ASERTO(factor[F + m] == 0.);
        return;
    }
    const int c = obcmb_componente_pesimo(esfPesimo);
    ASERTO(c >= 0);
    // Must come before the cast below, which would turn -1 into 65535.
    if (c < 0) return;
    obcmb_linealiza_modos_datos(F, numModos, datos_modo, esfuerzos6, 6, (uint16_t)c, factor);
}
