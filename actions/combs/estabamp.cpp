// estabamp.cpp - the global-stability amplification of a combination: the
// factors of the horizontal hypotheses and of the amplified modes are
// multiplied by 1 / (1 - theta), theta summing over the gravitational
// hypotheses their moment ratio times their factor in the combination; and
// the largest such amplification of each amplified hypothesis over the
// concrete combinations (declared in obcmbtab.h).
//
// Mended faults (what was done, what is done, why):
// - A negative moment ratio or gravitational factor was asserted and theta
//   was formed from it anyway: such a vector is left unamplified after one
//   warning, never amplified by a factor below 1.
// - More than NUM_MAX_HIP_AMPLIAR amplified or NUM_MAX_HIP_FRONT_TOTAL front
//   hypotheses were asserted before the fixed arrays were filled: the
//   maximum table is refused with a warning naming the limit, left
//   untouched, and 0 entries are answered.
// - The largest factors started from 0, so a hypothesis that no concrete
//   combination amplifies kept 0 and failed the check that every factor is
//   at least 1: they start from 1, the factor of a hypothesis left as it is.
// An unstable combination (theta >= 1) ends the calculation steps with the
// warning "#908#" and exit code 2, as the user must change the structure.
// - The amplification dialog ended the program the same way: it shows the
//   warning and refuses the values (estab_amplifica_estable answers FALSO,
//   the factors untouched), and the program goes on with the job as it was,
//   since an end inside a dialog loses the user's unsaved edits.
#define MODULO_FUENTE "estabamp (COMBS)"
#include "combinac.h"
#include "obcmbtab.h"
#include "sismocal.h"
#include "veassert.h"

static void inestable(void) { aviso_interno_y_salir(2, "#908#", CIERTO); }

// theta of amplified horizontal i (modo FALSO) or amplified mode i.
static double theta_de(const estab_global_t *e, const double *factor, uint16_t i, BOOL modo)
{
    double theta = 0.;
    for (uint16_t g = 0; g < e->numHipotesisGravitatoria; g++) {
        const estab_relacion_t *r = &e->relacionMomentos.gravitatoria[g];
        theta += (modo ? r->modoAmpl[i] : r->viento[i]) * factor[e->hipGravitatoria[g]];
    }
    return theta;
}

// CIERTO when every ratio and gravitational factor entering theta is >= 0.
static BOOL terminos_validos(const estab_global_t *e, const double *factor)
{
    for (uint16_t g = 0; g < e->numHipotesisGravitatoria; g++) {
        if (factor[e->hipGravitatoria[g]] < 0.) return FALSO;
        const estab_relacion_t *r = &e->relacionMomentos.gravitatoria[g];
        for (uint16_t i = 0; i < e->numHipotesisViento; i++)
            if (r->viento[i] < 0.) return FALSO;
        for (uint16_t i = 0; i < e->numModosAmplificar; i++)
            if (r->modoAmpl[i] < 0.) return FALSO;
    }
    return CIERTO;
}

// Amplifies factor; when maximo is given, fills it as the maximum table.
static void amplifica(const estab_global_t *e, uint16_t F, const datsismo_t *sismo, const coefParticipacion_t *cp,
                      double *factor, double *maximo)
{
    if (e == NULL || !e->hay_resultados) return;
    if (!terminos_validos(e, factor)) {
        aviso_interno("Relacion de momentos o coeficiente gravitatorio negativo: la combinacion no se amplifica",
                      FALSO);
        return;
    }
    for (uint16_t i = 0; i < e->numHipotesisViento; i++) {
        const uint16_t h = e->hipViento[i];
        if (h >= F || factor[h] == 0.) continue;
        const double theta = theta_de(e, factor, i, FALSO);
        if (theta >= 1.) inestable();
        const double a = 1. / (1. - theta);
        factor[h] *= a;
        if (maximo != NULL && a > maximo[i]) maximo[i] = a;
    }
    const uint16_t H = e->numHipotesisViento, Y = e->numHipotesisDinamicas;
    const uint16_t numModos = Y > 0 ? sismocal_num_modos(sismo) : 0;
    for (uint16_t i = 0; i < e->numModosAmplificar; i++) {
        const uint16_t m = e->modo[i];
        if (m >= numModos || factor[F + m] == 0.) continue;
        const double theta = theta_de(e, factor, i, CIERTO);
        if (theta >= 1.) inestable();
        const double a = 1. / (1. - theta);
        if (maximo != NULL && cp != NULL)
            for (uint16_t k = 0; k < Y; k++) {
                const double p = coefpart_participacion(cp, sismo, m, k);
                const double valor = (a - 1.) * p * cp->hip[k].modo[m].coefModo + 1.;
                ASERTO(valor >= 1.);
                if (valor > maximo[H + k]) maximo[H + k] = valor;
            }
        factor[F + m] *= a;
    }
}

void estab_amplifica(const estab_global_t *estab_global, uint16_t numHipotesis, const datsismo_t *sismo,
                     const coefParticipacion_t *coefParticipacion, double *factor)
{
    ASERTO_PUNTERO(factor);
    if (factor != NULL) amplifica(estab_global, numHipotesis, sismo, coefParticipacion, factor, NULL);
}

// The gravitational hypotheses are never amplified, so every theta of the
// combination is known before any factor changes: an unstable one is found
// first and nothing is touched.
BOOL estab_amplifica_estable(const estab_global_t *estab_global, uint16_t numHipotesis, const datsismo_t *sismo,
                             const coefParticipacion_t *coefParticipacion, double *factor)
{
    ASERTO_PUNTERO(factor);
    const estab_global_t *e = estab_global;
    if (factor == NULL || e == NULL || !e->hay_resultados) return CIERTO;
    if (terminos_validos(e, factor)) {
        const uint16_t numModos = e->numHipotesisDinamicas > 0 ? sismocal_num_modos(sismo) : 0;
        BOOL estable = CIERTO;
        for (uint16_t i = 0; i < e->numHipotesisViento && estable; i++) {
            const uint16_t h = e->hipViento[i];
            if (h < numHipotesis && factor[h] != 0. && theta_de(e, factor, i, FALSO) >= 1.) estable = FALSO;
        }
        for (uint16_t i = 0; i < e->numModosAmplificar && estable; i++) {
            const uint16_t m = e->modo[i];
            if (m < numModos && factor[numHipotesis + m] != 0. && theta_de(e, factor, i, CIERTO) >= 1.)
                estable = FALSO;
        }
        if (!estable) {
            aviso_interno("#908#", CIERTO);
            return FALSO;
        }
    }
    amplifica(e, numHipotesis, sismo, coefParticipacion, factor, NULL);
    return CIERTO;
}

uint16_t obcmb_factores_ampl_maximos(const datosCalc_t *d, const datsismo_t *sismo, double maximo[NUM_MAX_HIP_AMPLIAR])
{
    const estab_global_t *e = d != NULL ? d->estab_global : NULL;
    if (e == NULL || maximo == NULL) return 0;
    const unsigned n = (unsigned)e->numHipotesisViento + e->numHipotesisDinamicas;
    if (n == 0) return 0;
    const unsigned F = d->numHipotesisFrontEstaticas, total = F + d->numModos;
    if (n > NUM_MAX_HIP_AMPLIAR || total > NUM_MAX_HIP_FRONT_TOTAL) {
        aviso_interno("Demasiadas hipotesis a amplificar (%u) o de calculo (%u): los maximos son %u y %u", FALSO,
                      n, total, (unsigned)NUM_MAX_HIP_AMPLIAR, (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
        return 0;
    }
    CoefsComb t = {};
    obcmb_crea_coefs_comb(CMB_HORMIGON, &t);
    if (!obcmb_tabla_de_datos(d, &t)) {
        obcmb_libera_coefs_comb(&t);
        return 0;
    }
    for (unsigned i = 0; i < n; i++) maximo[i] = 1.;   // a hypothesis left as it is: 1
    const uint16_t S = d->numHipotesisRealEstaticas, D = obcmb_numHipRealDinamicas(d);
    for (uint16_t k = 0; k < t.numero; k++) {
        double factor[NUM_MAX_HIP_FRONT_TOTAL] = {};
        for (uint16_t s = 0; s < S; s++)
            factor[d->indiceH[s]] += t.coef[(size_t)k * t.numHipTotal + obcmb_hip_real(d, FALSO, s)] * d->coefH[s];
        if (D > 0 && d->coefParticipacion != NULL)
            for (uint16_t q = 0; q < D; q++) {
                const double c = t.coef[(size_t)k * t.numHipTotal + obcmb_hip_real(d, CIERTO, q)];
                if (c != 0.)
                    for (uint16_t m = 0; m < d->numModos; m++)
                        factor[F + m] += c * coefpart_participacion(d->coefParticipacion, sismo, m, q);
            }
        amplifica(e, (uint16_t)F, sismo, d->coefParticipacion, factor, maximo);
    }
    for (unsigned i = 0; i < n; i++) ASERTO(maximo[i] >= 0.99999);
    obcmb_libera_coefs_comb(&t);
    return (uint16_t)n;
}
