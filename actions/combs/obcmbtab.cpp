// obcmbtab.cpp - the combinations of one combination type as a table of
// coefficients, one row a combination and one column a hypothesis: over
// the real hypotheses as the combination module gives them, or over the
// solver (front) hypotheses, static ones folded onto their front
// hypothesis with their coefficient, dynamic ones spread over the modes by
// participation and modal coefficient, each row amplified for global
// stability (declared in obcmbtab.h).
//
// Mended faults (what was done, what is done, why):
// - A module whose hypothesis counts differ from the calculation data (the
//   library edited, or loaded for another set) was asserted and then
//   indexed out of step: the front table is refused with a warning and
//   left empty (0 combinations); obcmb_tabla_de_datos does the same for a
//   real table used with the calculation data.
// - More than NUM_MAX_HIP_FRONT_TOTAL front hypotheses was only asserted:
//   the front table is refused with a warning naming the limit.
#define MODULO_FUENTE "obcmbtab (COMBS)"
#include <cstring>

#include "acciones.h"
#include "combinac.h"
#include "obcmbtab.h"
#include "velkspy.h"
#include "veassert.h"

static BOOL tipo_real(int tipo) { return tipo >= CMB_HORMIGON && tipo <= CMB_ACERO_CON ? CIERTO : FALSO; }

static BOOL tipo_front(int tipo)
{
    return tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
                   tipo == CMB_CIMENTACT
               ? CIERTO
               : FALSO;
}

static void vacia(CoefsComb *t)
{
    t->numero = 0;
    t->coef = NULL;
}

static double *reserva(uint16_t filas, uint16_t columnas)
{
    return (double *)mem_calloc((size_t)filas * columnas > 0 ? (size_t)filas * columnas : 1, sizeof(double));
}

uint16_t obcmb_crea_coefs_comb(int tipo, CoefsComb *coefs)
{
    ASERTO_PUNTERO(coefs);
    if (coefs == NULL) return 0;
    vacia(coefs);
    coefs->numHipTotal = 0;
    memset(coefs->numHipTipo, 0, sizeof coefs->numHipTipo);
    ASERTO(tipo_real(tipo));
    const int32_t nh = cmb_GetNHps(), nc = cmb_GetNCombs(tipo);
    ASERTO(nh > 0);
    ASERTO(nc > 0);
    if (!tipo_real(tipo) || nh <= 0 || nc <= 0 || nh > 0xFFFF || nc > 0xFFFF) return 0;
    coefs->numHipTotal = (uint16_t)nh;
    for (int i = 0; i < 5; i++) coefs->numHipTipo[i] = (uint16_t)cmb_GetNHpsDeTipo(i);
    coefs->numero = (uint16_t)nc;
    coefs->coef = reserva(coefs->numero, coefs->numHipTotal);
    for (int32_t k = 0; k < nc; k++)
        for (int32_t j = 0; j < nh; j++) cmb_GetCoef(tipo, j + 1, k + 1, &coefs->coef[(size_t)k * nh + j]);
    return coefs->numero;
}

BOOL obcmb_tabla_de_datos(const datosCalc_t *d, const CoefsComb *coefs)
{
    if (coefs == NULL || coefs->numero == 0) return FALSO;
    if (coefs->numHipTotal == obcmb_numHipRealTotal(d)) return CIERTO;
    aviso_interno("La libreria de combinaciones tiene %u hipotesis y la obra %u: no se combinan", FALSO,
                  (unsigned)coefs->numHipTotal, (unsigned)obcmb_numHipRealTotal(d));
    return FALSO;
}

uint16_t obcmb_crea_coefs_comb_front(int tipo, const datosCalc_t *d, const datsismo_t *sismo, CoefsComb *coefs)
{
    ASERTO_PUNTERO(coefs);
    ASERTO_PUNTERO(d);
    if (coefs == NULL) return 0;
    vacia(coefs);
    coefs->numHipTotal = 0;
    memset(coefs->numHipTipo, 0, sizeof coefs->numHipTipo);
    ASERTO(tipo_front(tipo));
    if (d == NULL || !tipo_front(tipo)) return 0;
    const int32_t nc = cmb_GetNCombs(tipo);
    ASERTO(nc > 0);
    if (nc <= 0 || nc > 0xFFFF) return 0;
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, S = d->numHipotesisRealEstaticas;
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    if ((unsigned)F + M > NUM_MAX_HIP_FRONT_TOTAL) {
        aviso_interno("Demasiadas hipotesis de calculo (%u): el maximo es %u", FALSO, (unsigned)(F + M),
                      (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
        return 0;
    }
    for (int i = 0; i < 5; i++) {
        const unsigned esperado = i == 3 && D > 0 ? D : d->numTipos[i];
        if (esperado != (unsigned)cmb_GetNHpsDeTipo(i) || (i == 3 && D > 0 && d->numTipos[3] != 0)) {
            aviso_interno("La libreria de combinaciones no corresponde a las hipotesis de la obra", FALSO);
            return 0;
        }
    }
    if (D > 0 && d->coefParticipacion == NULL) {
        ASERTO_PUNTERO(d->coefParticipacion);
        return 0;
    }
    // Distinct front hypotheses per nature; one front hypothesis, one nature.
    int naturaleza[NUM_MAX_HIP_FRONT_TOTAL];
    for (int h = 0; h < NUM_MAX_HIP_FRONT_TOTAL; h++) naturaleza[h] = -1;
    for (uint16_t s = 0, i = 0, n = 0; s < S; s++) {
        while (i < 5 && n >= d->numTipos[i]) i++, n = 0;
        n++;
        const uint16_t h = d->indiceH[s];
        ASERTO(h < F);
        if (h >= F) return 0;
        ASERTO(naturaleza[h] < 0 || naturaleza[h] == i);
        if (naturaleza[h] < 0) {
            naturaleza[h] = i;
            coefs->numHipTipo[i]++;
        }
    }
    if (D > 0) coefs->numHipTipo[3] = M;
    coefs->numHipTotal = (uint16_t)(F + M);
    coefs->numero = (uint16_t)nc;
    coefs->coef = reserva(coefs->numero, coefs->numHipTotal);
    const BOOL ampliar = estab_hay_ampliacion(d->estab_global);
    for (int32_t k = 0; k < nc; k++) {
        double *fila = &coefs->coef[(size_t)k * coefs->numHipTotal];
        for (uint16_t j = 0; j < S + D; j++) {
            double c = 0.;
            cmb_GetCoef(tipo, j + 1, k + 1, &c);
            if (c == 0.) continue;
            BOOL dinamica = FALSO;
            uint16_t x = 0;
            obcmb_hip_est_o_din(d, j, &dinamica, &x);
            if (!dinamica) {
                fila[d->indiceH[x]] += c * d->coefH[x];
            } else {
                for (uint16_t m = 0; m < M; m++)
                    fila[F + m] += c * coefpart_participacion(d->coefParticipacion, sismo, m, x) *
                                   d->coefParticipacion->hip[x].modo[m].coefModo;
            }
        }
        if (ampliar) estab_amplifica(d->estab_global, F, sismo, d->coefParticipacion, fila);
    }
    return coefs->numero;
}

void obcmb_libera_coefs_comb(CoefsComb *coefs)
{
    if (coefs == NULL) return;
    ASERTO((coefs->numero == 0) == (coefs->coef == NULL));
    mem_free(coefs->coef);
    vacia(coefs);
}

BOOL obcmb_comb_con_dinamicas(const datosCalc_t *d, const CoefsComb *coefs, uint16_t comb)
{
    ASERTO(coefs->numHipTotal == obcmb_numHipRealTotal(d));
    if (comb >= coefs->numero || coefs->numHipTotal != obcmb_numHipRealTotal(d)) return FALSO;
    for (uint16_t k = 0; k < obcmb_numHipRealDinamicas(d); k++)
        if (coefs->coef[(size_t)comb * coefs->numHipTotal + obcmb_hip_real(d, CIERTO, k)] != 0.) return CIERTO;
    return FALSO;
}

BOOL obcmb_comb_front_con_modos(const datosCalc_t *d, const CoefsComb *coefs, uint16_t comb)
{
    const uint16_t F = d->numHipotesisFrontEstaticas;
    ASERTO(coefs->numHipTotal == obcmb_numHipFrontTotal(d));
    if (comb >= coefs->numero || coefs->numHipTotal != obcmb_numHipFrontTotal(d)) return FALSO;
    for (uint16_t m = 0; m < d->numModos; m++)
        if (coefs->coef[(size_t)comb * coefs->numHipTotal + F + m] != 0.) return CIERTO;
    return FALSO;
}
