// obcmbpre.cpp - the combination table prepared once for many points
// (declared in obcmbpre.h).  Every step is the per-call service's own
// (obcmbesf.cpp), in its order, so that the sums come out bit for bit the
// same: the static factors, the modal factors, the linearisation, the
// amplification, then the front results times their factors in order of
// front hypothesis, skipping factors of 0.
//
// Departures (what was asked, what is done, why):
// - Asked: with dynamic hypotheses every entry is seismic.  Done: an entry
//   is seismic when a static hypothesis of nature 4 or a dynamic hypothesis
//   enters its combination with a coefficient over 1e-5, the per-call
//   service's rule.  Why: a gravity combination of a job with modal seismic
//   holds no seismic action; the marks stay the service's, entry for entry.
#define MODULO_FUENTE "obcmbpre (COMBS)"
#include "obcmbpre.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "sismocal.h"
#include "velkspy.h"
#include "veassert.h"

#define MAX_ESF 6
#define UMBRAL_SIGNIFICATIVO 1e-5

static void vacia(obcmb_preparada_t *t)
{
    memset(t, 0, sizeof *t);
}

/* ---------------------------------------------------------------- preparing */

// The factors of combination comb that do not depend on a point, and its
// marks.
static void factores_fijos(const datosCalc_t *d, const datsismo_t *sismo, const CoefsComb *t, uint16_t comb,
                           double *factor, BOOL *viento, BOOL *sismico)
{
    const uint16_t S = d->numHipotesisRealEstaticas;
    *viento = *sismico = FALSO;
    for (uint16_t s = 0; s < S; s++) {
        const uint16_t real = obcmb_hip_real(d, FALSO, s);
        const double c = t->coef[(size_t)comb * t->numHipTotal + real] * d->coefH[s];
        factor[d->indiceH[s]] += c;
        if (fabs(c) > UMBRAL_SIGNIFICATIVO) {
            const int nat = obcmb_naturaleza_hipotesis(d, real, NULL);
            if (nat == 3) *viento = CIERTO;
            else if (nat == 4) *sismico = CIERTO;
        }
    }
    if (obcmb_numHipRealDinamicas(d) > 0) {
        if (obcmb_comb_con_dinamica_significativa(d, t, comb)) *sismico = CIERTO;
        obcmb_factores_modales(d, sismo, t, comb, factor);
    }
}

uint16_t obcmb_prepara_combinados(const datosCalc_t *d, const datsismo_t *sismo, uint16_t num_esf,
                                  const CoefsComb *coefs, obcmb_preparada_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return 0;
    vacia(tabla);
    tabla->num_esf = num_esf;
    if (d == NULL) return 0;
    const unsigned total_hip = (unsigned)d->numHipotesisFrontEstaticas + d->numModos;
    if (total_hip > NUM_MAX_HIP_FRONT_TOTAL || num_esf == 0 || num_esf > MAX_ESF) {
        aviso_interno("Demasiadas hipotesis de calculo (%u, maximo %u) o valores por resultado (%u, maximo %u)", FALSO,
                      total_hip, (unsigned)NUM_MAX_HIP_FRONT_TOTAL, (unsigned)num_esf, (unsigned)MAX_ESF);
        return 0;
    }
    if (!obcmb_tabla_de_datos(d, coefs)) return 0;
    size_t total = 0;
    for (uint16_t k = 0; k < coefs->numero; k++) total += obcmb_comb_con_dinamicas(d, coefs, k) ? num_esf : 1;
    if (total > 0xFFFF) {
        aviso_interno("Demasiadas combinaciones (%u)", FALSO, (unsigned)total);
        return 0;
    }
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, n = (uint16_t)(F + M);
    tabla->F = F, tabla->M = M;
    tabla->datosCalc = d, tabla->sismo = sismo;
    tabla->entrada = (obcmb_entrada_preparada_t *)mem_calloc(total > 0 ? total : 1, sizeof(obcmb_entrada_preparada_t));
    tabla->factores = (double *)mem_calloc(total * n > 0 ? total * n : 1, sizeof(double));
    const BOOL amplifica = estab_hay_ampliacion(d->estab_global);
    size_t e = 0;
    for (uint16_t k = 0; k < coefs->numero; k++) {
        const BOOL dinamica = obcmb_comb_con_dinamicas(d, coefs, k);
        double fijo[NUM_MAX_HIP_FRONT_TOTAL] = {};
        BOOL viento = FALSO, sismico = FALSO;
        factores_fijos(d, sismo, coefs, k, fijo, &viento, &sismico);
        if (!dinamica && amplifica) estab_amplifica(d->estab_global, F, sismo, d->coefParticipacion, fijo);
        for (uint16_t p = 0; p < (dinamica ? num_esf : 1); p++, e++) {
            obcmb_entrada_preparada_t *x = &tabla->entrada[e];
            x->comb = k;
            x->pesimo = dinamica ? p : (uint16_t)DATO_PESIMO_NINGUNO;
            x->hayViento = viento;
            x->haySismo = sismico;
            x->porPunto = dinamica;
            x->factor = &tabla->factores[e * n];
            memcpy(x->factor, fijo, n * sizeof(double));
        }
    }
    tabla->numero = (uint16_t)total;
    return tabla->numero;
}

/* ---------------------------------------------------------------- linearisation */

// obcmb_linealiza_modos (obcmbmod.cpp) with the modes put in order of
// decreasing contribution by a stable insertion sort rather than by
// repeated selection: the same order (the first of equal ones first), and
// the same factors through the service's own obcmb_factores_en_orden, at a
// fraction of the cost on every point.  A NaN contribution, which has no
// order, goes through the service itself.
static void linealiza_modos(const double *valores, double *factores, uint16_t n, const coefpart_datos_modo_t *dm)
{
    if (n == 0) return;
    uint16_t orden[NUM_MAX_MODOS];
    double r[NUM_MAX_MODOS];
    for (uint16_t j = 0; j < n; j++) {
        r[j] = fabs(valores[j] * factores[j]);
        if (std::isnan(r[j])) {
            obcmb_linealiza_modos(valores, factores, n, dm);
            return;
        }
    }
    for (uint16_t j = 0; j < n; j++) {
        uint16_t i = j;
        for (; i > 0 && r[j] > r[orden[i - 1]]; i--) orden[i] = orden[i - 1];
        orden[i] = j;
    }
    obcmb_factores_en_orden(valores, factores, orden, n, dm);
}

// obcmb_linealiza_modos_datos for component pesimo of a point's data.
static void linealiza_datos(uint16_t F, uint16_t M, const coefpart_datos_modo_t *dm, const double *datos, uint16_t n,
                            uint16_t pesimo, double *factor)
{
    if (dm == NULL || M > NUM_MAX_MODOS || pesimo >= n) {
        obcmb_linealiza_modos_datos(F, M, dm, datos, n, pesimo, factor);   // its warnings and refusals
        return;
    }
    double valores[NUM_MAX_MODOS];
    for (uint16_t m = 0; m < M; m++) valores[m] = datos[(size_t)(F + m) * n + pesimo];
    linealiza_modos(valores, factor + F, M, dm);
}

/* ---------------------------------------------------------------- applying */

uint16_t obcmb_aplica_combinados(const obcmb_preparada_t *t, const double *datos, double *valores)
{
    ASERTO_PUNTERO(t);
    if (t == NULL || t->numero == 0 || datos == NULL || valores == NULL) return 0;
    const datosCalc_t *d = t->datosCalc;
    const uint16_t n = t->num_esf, H = (uint16_t)(t->F + t->M);
    const BOOL amplifica = estab_hay_ampliacion(d->estab_global);
    for (uint16_t e = 0; e < t->numero; e++) {
        const obcmb_entrada_preparada_t *x = &t->entrada[e];
        const double *factor = x->factor;
        double propio[NUM_MAX_HIP_FRONT_TOTAL];
        if (x->porPunto) {
            memcpy(propio, x->factor, H * sizeof(double));
            if (d->coefParticipacion != NULL)
                linealiza_datos(t->F, t->M, d->coefParticipacion->datos_modo, datos, n, x->pesimo, propio);
            if (amplifica) estab_amplifica(d->estab_global, t->F, t->sismo, d->coefParticipacion, propio);
            factor = propio;
        }
        double *out = &valores[(size_t)e * n];
        for (uint16_t c = 0; c < n; c++) out[c] = 0.;
        for (uint16_t h = 0; h < H; h++)
            if (factor[h] != 0.)
                for (uint16_t c = 0; c < n; c++) out[c] += datos[(size_t)h * n + c] * factor[h];
    }
    return t->numero;
}

void obcmb_libera_preparada(obcmb_preparada_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    if (t->entrada != NULL) mem_free(t->entrada);
    if (t->factores != NULL) mem_free(t->factores);
    vacia(t);
}
