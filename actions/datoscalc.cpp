// datoscalc.cpp - the job's combination data: the static hypotheses with
// their natures, solver indices and coefficients, the chosen combination
// group of each of the five uses, the dynamic-action flag and the
// hypotheses that global stability takes as gravity ones.
//
// Stored form (all counts u16, reals as doubles):
//   own version (from job file version 56; older files take the job's),
//   numHipotesisFrontEstaticas, numHipotesisRealEstaticas, numTipos[5],
//   per real hypothesis its solver index and its coefficient,
//   grupos[5], accion_dinamica (bool),
//   from version 3: the global-stability count and its hypotheses.
#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkrest.h"

#define VERSION_ACTUAL_DATOS_CALC 3
#define VERSION_DATOS_CALC_PROPIA 56   // the first job file version where the record has its own
#define VERSION_ESTAB_GLOBAL 3         // the first version that stores the global-stability list

estab_global_t *obcmb_crea_estab_global(void)
{
    return (estab_global_t *)mem_calloc(1, sizeof(estab_global_t));
}

void obcmb_libera_estab_global(estab_global_t *estab_global)
{
    if (estab_global == NULL) return;
    if (estab_global->hipGravitatoria != NULL) mem_free(estab_global->hipGravitatoria);
    mem_free(estab_global);
}

// A new record holds no hypothesis, chooses no group and has an empty
// global-stability record of its own.
datosCalc_t *obcmb_crea_datos_calc(void)
{
    datosCalc_t *d = (datosCalc_t *)mem_calloc(1, sizeof(datosCalc_t));
    d->accion_dinamica = FALSO;
    d->estab_global = obcmb_crea_estab_global();
    return d;
}

void obcmb_libera_datos_calc(datosCalc_t *datosCalc)
{
    if (datosCalc == NULL) return;
    if (datosCalc->indiceH != NULL) mem_free(datosCalc->indiceH);
    if (datosCalc->coefH != NULL) mem_free(datosCalc->coefH);
    obcmb_libera_estab_global(datosCalc->estab_global);
    datosCalc->indiceH = NULL;
    datosCalc->coefH = NULL;
    datosCalc->estab_global = NULL;
    datosCalc->numHipotesisRealEstaticas = datosCalc->numHipotesisFrontEstaticas = 0;
}

datosCalc_t *datoscalc_lee(FILE *fichero, const uint16_t *version_obra, const datsismo_t *)
{
    uint16_t version;
    if (version_obra == NULL || *version_obra >= VERSION_DATOS_CALC_PROPIA) {
        version = bin_lee_ushort(fichero);
        if (version > VERSION_ACTUAL_DATOS_CALC) vio_error_lectura(fichero);
    } else {
        version = *version_obra;
    }
    uint16_t front = bin_lee_ushort(fichero);
    uint16_t reales = bin_lee_ushort(fichero);
    uint16_t tipos[5];
    for (uint16_t &n : tipos) n = bin_lee_ushort(fichero);
    rest_exige(fichero, 10u * reales);

    datosCalc_t *d = (datosCalc_t *)mem_calloc(1, sizeof(datosCalc_t));
    d->numHipotesisFrontEstaticas = front;
    d->numHipotesisRealEstaticas = reales;
    for (int i = 0; i < 5; i++) d->numTipos[i] = tipos[i];
    if (reales > 0) {
        d->indiceH = (uint16_t *)mem_calloc(reales, sizeof(uint16_t));
        d->coefH = (double *)mem_calloc(reales, sizeof(double));
    }
    for (uint16_t i = 0; i < reales; i++) {
        d->indiceH[i] = bin_lee_ushort(fichero);
        d->coefH[i] = bin_lee_double(fichero);
    }
    for (uint16_t &g : d->grupos) g = bin_lee_ushort(fichero);
    d->accion_dinamica = bin_lee_bool(fichero);

    d->estab_global = obcmb_crea_estab_global();
    if (version >= VERSION_ESTAB_GLOBAL) {
        uint16_t n = bin_lee_ushort(fichero);
        rest_exige(fichero, 2u * n);
        estab_global_t *e = d->estab_global;
        e->numHipotesisGravitatoria = n;
        if (n > 0) e->hipGravitatoria = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
        for (uint16_t i = 0; i < n; i++) e->hipGravitatoria[i] = bin_lee_ushort(fichero);
    }
    return d;
}

void datoscalc_graba(const datosCalc_t *d, FILE *fichero)
{
    bin_graba_ushort(VERSION_ACTUAL_DATOS_CALC, fichero);
    bin_graba_ushort(d->numHipotesisFrontEstaticas, fichero);
    bin_graba_ushort(d->numHipotesisRealEstaticas, fichero);
    for (uint16_t n : d->numTipos) bin_graba_ushort(n, fichero);
    for (uint16_t i = 0; i < d->numHipotesisRealEstaticas; i++) {
        bin_graba_ushort(d->indiceH[i], fichero);
        bin_graba_double(d->coefH[i], fichero);
    }
    for (uint16_t g : d->grupos) bin_graba_ushort(g, fichero);
    bin_graba_bool(d->accion_dinamica ? CIERTO : FALSO, fichero);
    const estab_global_t *e = d->estab_global;
    uint16_t n = e != NULL ? e->numHipotesisGravitatoria : 0;
    bin_graba_ushort(n, fichero);
    for (uint16_t i = 0; i < n; i++) bin_graba_ushort(e->hipGravitatoria[i], fichero);
}
