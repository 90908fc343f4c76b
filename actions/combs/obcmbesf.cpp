// obcmbesf.cpp - the results of every combination of a type from the
// results of each front (solver) hypothesis: the combination's factors over
// the front hypotheses from a real coefficient table, the dynamic
// hypotheses through the linear modal factors for each component to
// maximise, the global-stability amplification, and the sum of the front
// results with those factors; the values of one hypothesis and the extremes
// of one component (declared in obcmbtab.h).
//
// Mended faults (what was done, what is done, why):
// - More than NUM_MAX_HIP_FRONT_TOTAL front hypotheses or more than 6
//   values per entry were only asserted before a fixed vector was filled:
//   the operation refuses with a warning naming the limit and gives no
//   entries (a count of 0).
// - A table whose columns are not the calculation data's real hypotheses
//   was asserted and then indexed out of step: it is refused with a warning
//   and gives no entries (obcmb_tabla_de_datos).
// - The extremes of a type without combinations were read from the first
//   entry of an empty table: obcmb_min_max_esfuerzo answers FALSO ("no
//   value") and leaves its outputs untouched.
//
// Departures (what was asked, what is done, why):
// - Asked: with dynamic hypotheses every combination is seismic.  Done: a
//   combination is seismic when a static hypothesis of nature 4 or a
//   dynamic hypothesis enters it with a coefficient over 1e-5
//   (con_dinamica_significativa).  Why: a gravity combination of a job with
//   modal seismic holds no seismic action, yet it was given the stress
//   increase of ASD 89 and AISI (its ratio 25 % low) through the marks of
//   obcmb_esf6_combinacion.
#define MODULO_FUENTE "obcmbesf (COMBS)"
#include <cmath>
#include <cstring>

#include "obcmbtab.h"
#include "sismocal.h"
#include "velkspy.h"
#include "veassert.h"

#define MAX_ESF 6
#define UMBRAL_SIGNIFICATIVO 1e-5

static BOOL limites_admitidos(const datosCalc_t *d, uint16_t num_esf)
{
    const unsigned total = (unsigned)d->numHipotesisFrontEstaticas + d->numModos;
    if (total <= NUM_MAX_HIP_FRONT_TOTAL && num_esf > 0 && num_esf <= MAX_ESF) return CIERTO;
    aviso_interno("Demasiadas hipotesis de calculo (%u, maximo %u) o valores por resultado (%u, maximo %u)", FALSO,
                  total, (unsigned)NUM_MAX_HIP_FRONT_TOTAL, (unsigned)num_esf, (unsigned)MAX_ESF);
    return FALSO;
}

typedef struct {
    BOOL viento, sismo, natura5;
} marcas_t;

// Combination comb, component datoPesimo maximised (DATO_PESIMO_NINGUNO:
// none), n values per front hypothesis into out.
static marcas_t combina(const datosCalc_t *d, const datsismo_t *sismo, const CoefsComb *t, uint16_t comb, uint16_t n,
                        const double *datos, uint16_t datoPesimo, double *out)
{
    marcas_t marcas = {FALSO, FALSO, FALSO};
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, S = d->numHipotesisRealEstaticas;
    double factor[NUM_MAX_HIP_FRONT_TOTAL] = {};
    for (uint16_t s = 0; s < S; s++) {
        const uint16_t real = obcmb_hip_real(d, FALSO, s);
        const double c = t->coef[(size_t)comb * t->numHipTotal + real] * d->coefH[s];
        factor[d->indiceH[s]] += c;
        if (fabs(c) > UMBRAL_SIGNIFICATIVO) {
            const int nat = obcmb_naturaleza_hipotesis(d, real, NULL);
            if (nat == 3) marcas.viento = CIERTO;
            else if (nat == 4) marcas.sismo = CIERTO;
            else if (nat == 5) marcas.natura5 = CIERTO;
        }
    }
    if (obcmb_numHipRealDinamicas(d) > 0) {
        if (obcmb_comb_con_dinamica_significativa(d, t, comb)) marcas.sismo = CIERTO;
        obcmb_factores_modales(d, sismo, t, comb, factor);
        if (d->coefParticipacion != NULL)
            obcmb_linealiza_modos_datos(F, M, d->coefParticipacion->datos_modo, datos, n, datoPesimo, factor);
    } else {
        ASERTO(datoPesimo == DATO_PESIMO_NINGUNO);
    }
    if (estab_hay_ampliacion(d->estab_global)) estab_amplifica(d->estab_global, F, sismo, d->coefParticipacion, factor);
    for (uint16_t c = 0; c < n; c++) out[c] = 0.;
    for (uint16_t h = 0; h < F + M; h++)
        if (factor[h] != 0.)
            for (uint16_t c = 0; c < n; c++) out[c] += datos[(size_t)h * n + c] * factor[h];
    return marcas;
}

void obcmb_esfuerzos_combinados(const datosCalc_t *d, const datsismo_t *sismo, uint16_t num_esf, const double *datos,
                                const CoefsComb *coefs, EsfComb *esfComb)
{
    ASERTO_PUNTERO(esfComb);
    if (esfComb == NULL) return;
    esfComb->numero = 0;
    esfComb->comb = NULL;
    esfComb->num_esf = num_esf;
    if (d == NULL || datos == NULL || !limites_admitidos(d, num_esf) || !obcmb_tabla_de_datos(d, coefs)) return;
    // The entries first (one a pessimum for a combination with dynamic
    // hypotheses), then each computed in place.
    size_t total = 0;
    for (uint16_t k = 0; k < coefs->numero; k++) total += obcmb_comb_con_dinamicas(d, coefs, k) ? num_esf : 1;
    if (total > 0xFFFF) {
        aviso_interno("Demasiadas combinaciones (%u)", FALSO, (unsigned)total);
        return;
    }
    esfComb->comb = (EsfCombEntrada *)mem_calloc(total > 0 ? total : 1, sizeof(EsfCombEntrada));
    double *valores = (double *)mem_calloc(total * num_esf > 0 ? total * num_esf : 1, sizeof(double));
    size_t e = 0;
    for (uint16_t k = 0; k < coefs->numero; k++) {
        const BOOL dinamica = obcmb_comb_con_dinamicas(d, coefs, k);
        for (uint16_t p = 0; p < (dinamica ? num_esf : 1); p++, e++) {
            EsfCombEntrada *x = &esfComb->comb[e];
            x->esf = &valores[e * num_esf];
            const marcas_t m =
                combina(d, sismo, coefs, k, num_esf, datos, dinamica ? p : (uint16_t)DATO_PESIMO_NINGUNO, x->esf);
            x->hayViento = m.viento;
            x->haySismo = m.sismo;
        }
    }
    esfComb->numero = (uint16_t)total;
}

// The values of every entry share one block, owned by the first entry.
void obcmb_libera_esf_comb(EsfComb *esfComb)
{
    ASERTO_PUNTERO(esfComb);
    if (esfComb == NULL) return;
    if (esfComb->comb != NULL) {
        if (esfComb->numero > 0) mem_free(esfComb->comb[0].esf);
        mem_free(esfComb->comb);
    }
    esfComb->comb = NULL;
    esfComb->numero = 0;
    esfComb->num_esf = 0;
}

BOOL obcmb_min_max_esfuerzo(const datosCalc_t *d, const datsismo_t *sismo, uint16_t num_esf, const double *datos,
                            const CoefsComb *coefs, uint16_t esfuerzo, double *esfMin, double *esfMax)
{
    ASERTO_PUNTERO(esfMin);
    ASERTO_PUNTERO(esfMax);
    ASERTO(esfuerzo < num_esf);
    if (esfMin == NULL || esfMax == NULL || esfuerzo >= num_esf) return FALSO;
    EsfComb t = {};
    obcmb_esfuerzos_combinados(d, sismo, num_esf, datos, coefs, &t);
    if (t.numero == 0) {
        obcmb_libera_esf_comb(&t);
        return FALSO;
    }
    double mn = t.comb[0].esf[esfuerzo], mx = mn;
    for (uint16_t e = 1; e < t.numero; e++) {
        const double v = t.comb[e].esf[esfuerzo];
        if (v < mn) mn = v;
        if (v > mx) mx = v;
    }
    obcmb_libera_esf_comb(&t);
    *esfMin = mn;
    *esfMax = mx;
    return CIERTO;
}

void obcmb_esf_hip_estatica(const datosCalc_t *d, uint16_t n, const double *datos, uint16_t hipEstatica, double *out)
{
    ASERTO(hipEstatica < d->numHipotesisRealEstaticas);
    if (hipEstatica >= d->numHipotesisRealEstaticas) return;
    for (uint16_t c = 0; c < n; c++)
        out[c] = datos[(size_t)d->indiceH[hipEstatica] * n + c] * d->coefH[hipEstatica];
}

void obcmb_esf_modo_hip_dinamica(const datosCalc_t *d, const datsismo_t *sismo, uint16_t n, const double *datos,
                                 uint16_t hipDinamica, uint16_t modo, double *out)
{
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    ASERTO_PUNTERO(d->coefParticipacion);
    ASERTO(D == sismocal_NumHipRealDinam(sismo));
    ASERTO(hipDinamica < D);
    ASERTO(modo < d->numModos);
    if (d->coefParticipacion == NULL || hipDinamica >= D || modo >= d->numModos) return;
    const double p = coefpart_participacion(d->coefParticipacion, sismo, modo, hipDinamica) *
                     d->coefParticipacion->hip[hipDinamica].modo[modo].coefModo;
    for (uint16_t c = 0; c < n; c++) out[c] = p * datos[(size_t)(d->numHipotesisFrontEstaticas + modo) * n + c];
}

static const int s_orden_pesimo[6] = {1, 4, 5, 2, 3, 6};

uint16_t obcmb_esf6_combinacion(double resultados[6][6], BOOL *marcas, const datosCalc_t *d, const datsismo_t *sismo,
                                const CoefsComb *coefs, uint16_t comb, const double *esfuerzos6)
{
    if (d == NULL || esfuerzos6 == NULL || !limites_admitidos(d, 6) || !obcmb_tabla_de_datos(d, coefs)) return 0;
    ASERTO(comb < coefs->numero);
    if (comb >= coefs->numero) return 0;
    const BOOL dinamica = obcmb_comb_con_dinamicas(d, coefs, comb);
    const uint16_t n = dinamica ? 6 : 1;
    for (uint16_t r = 0; r < n; r++) {
        const uint16_t pesimo =
            dinamica ? (uint16_t)obcmb_componente_pesimo(s_orden_pesimo[r]) : (uint16_t)DATO_PESIMO_NINGUNO;
        const marcas_t m = combina(d, sismo, coefs, comb, 6, esfuerzos6, pesimo, resultados[r]);
        ASERTO(!m.natura5);
        if (marcas != NULL) marcas[r] = m.viento || m.sismo ? CIERTO : FALSO;
    }
    return n;
}

void obcmb_esf6_hipotesis(double resultado[6], uint16_t hipReal, const datosCalc_t *d, const datsismo_t *sismo,
                          const double *esfuerzos6, const double *maximo)
{
    const uint16_t total = obcmb_numHipRealTotal(d);
    ASERTO(hipReal < total);
    if (hipReal >= total) return;
    CoefsComb t = {};
    t.numero = 1;
    t.numHipTotal = total;
    t.coef = (double *)mem_calloc(total, sizeof(double));
    t.coef[hipReal] = 1.;
    double r[6][6];
    const uint16_t n = obcmb_esf6_combinacion(r, NULL, d, sismo, &t, 0, esfuerzos6);
    BOOL dinamica = FALSO;
    uint16_t x = 0;
    obcmb_hip_est_o_din(d, hipReal, &dinamica, &x);
    const estab_global_t *e = d->estab_global;
    double a = 1.;
    if (dinamica) {
        ASERTO(n == 6);
        if (e != NULL && e->numHipotesisDinamicas > 0 && maximo != NULL) a = maximo[e->numHipotesisViento + x];
        ASERTO(a >= 1.);
    } else if (e != NULL && maximo != NULL) {
        ASERTO(n == 1);
        for (uint16_t i = 0; i < e->numHipotesisViento; i++)
            if (e->hipViento[i] == d->indiceH[x]) {
                a = maximo[i];
                break;
            }
    }
    if (n == 1) {
        memcpy(resultado, r[0], sizeof r[0]);
    } else if (n == 6) {
        for (uint16_t k = 0; k < 6; k++) {
            const int c = obcmb_componente_pesimo(s_orden_pesimo[k]);
            resultado[c] = r[k][c];
        }
    }
    if (n == 1 || n == 6) {
        static const int amplificados[4] = {0, 3, 4, 5};
        for (int c : amplificados) resultado[c] *= a;
    }
    obcmb_libera_coefs_comb(&t);
}
