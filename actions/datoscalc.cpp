// datoscalc.cpp - the job's combination data: the static hypotheses with
// their natures, solver indices and coefficients, the chosen combination
// group of each of the five uses, the dynamic-action flag and the
// hypotheses that global stability takes as gravity ones; and the building
// of the hypothesis list (one solver hypothesis a call, its one or two real
// hypotheses inserted after those of its nature and the natures before it),
// its snapshot and comparison across a rebuild, and the hypotheses' names.
//
// Stored form (all counts u16, reals as doubles):
//   own version (from job file version 56; older files take the job's),
//   numHipotesisFrontEstaticas, numHipotesisRealEstaticas, numTipos[5],
//   per real hypothesis its solver index and its coefficient,
//   grupos[5], accion_dinamica (bool),
//   from version 3: the global-stability count and its hypotheses.
#define MODULO_FUENTE "datoscalc (COMBS)"
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "acciones.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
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

/* ---------------------------------------------------------------- building the hypotheses */

// One new solver hypothesis carrying one real hypothesis of nature
// naturaleza + 1 with coef1, and a second with coef2 when it is not 0, after
// the hypotheses of that nature and of those before it.
void obcmb_anyade_hipotesis(datosCalc_t *d, int naturaleza, double coef1, double coef2, BOOL aplicar_estab_global,
                            double factor_desplazamientos)
{
    ASERTO_PUNTERO(d);
    ASERTO(naturaleza >= 0 && naturaleza < 5);
    ASERTO(coef1 != 0.);
    if (d == NULL || naturaleza < 0 || naturaleza >= 5 || coef1 == 0.) return;
    const bool horizontal = naturaleza == 2 || naturaleza == 3;
    if (horizontal) {
        if (aplicar_estab_global) ASERTO(factor_desplazamientos > 0.);
    } else {
        ASERTO(!aplicar_estab_global && factor_desplazamientos == 0.);
    }
    const uint16_t n = coef2 != 0. ? 2 : 1;
    uint32_t p = 0;
    for (int k = 0; k <= naturaleza; k++) p += d->numTipos[k];
    const uint16_t reales = d->numHipotesisRealEstaticas;
    ASERTO(p <= reales);
    if (p > reales) p = reales;
    d->indiceH = (uint16_t *)mem_realloc(d->indiceH, (reales + n) * sizeof(uint16_t));
    d->coefH = (double *)mem_realloc(d->coefH, (reales + n) * sizeof(double));
    memmove(&d->indiceH[p + n], &d->indiceH[p], (reales - p) * sizeof(uint16_t));
    memmove(&d->coefH[p + n], &d->coefH[p], (reales - p) * sizeof(double));
    const uint16_t F = d->numHipotesisFrontEstaticas;
    d->indiceH[p] = F;
    d->coefH[p] = coef1;
    if (n == 2) {
        d->indiceH[p + 1] = F;
        d->coefH[p + 1] = coef2;
    }
    d->numHipotesisFrontEstaticas++;
    d->numHipotesisRealEstaticas = (uint16_t)(reales + n);
    d->numTipos[naturaleza] = (uint16_t)(d->numTipos[naturaleza] + n);
    if (!horizontal) {
        if (d->estab_global == NULL) d->estab_global = obcmb_crea_estab_global();
        estab_global_t *e = d->estab_global;
        e->hipGravitatoria =
            (uint16_t *)mem_realloc(e->hipGravitatoria, (e->numHipotesisGravitatoria + 1u) * sizeof(uint16_t));
        e->hipGravitatoria[e->numHipotesisGravitatoria++] = F;
    }
}

// A static code adds its hypotheses of nature 4 one by one; a dynamic code
// only marks the record as holding a dynamic action: its directions and
// modes are the calculation's.
void obcmb_anyade_hipotesis_sismo(const datsismo_t *sismo, datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || sismo == NULL || !sismocal_hay_sismo_automatico(sismo)) return;
    if (sismocal_hay_sismo_dinamico(sismo)) {
        d->accion_dinamica = CIERTO;
        return;
    }
    ASERTO(sismocal_hay_sismo_estatico(sismo));
    ASERTO(d->numTipos[3] == 0);
    const uint16_t n = sismocal_num_hipotesis_sismo(sismo);
    for (uint16_t i = 0; i < n; i++) obcmb_anyade_hipotesis(d, 3, 1., 0., FALSO, 0.);
}

struct foto_hipotesis_t {
    uint16_t numTipos[5];
    uint16_t front, reales;
    uint16_t *indiceH;
    double *coefH;
    BOOL accion_dinamica;
    estab_global_t *estab_global;
};

foto_hipotesis_t *obcmb_foto_hipotesis(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    foto_hipotesis_t *f = (foto_hipotesis_t *)mem_calloc(1, sizeof(foto_hipotesis_t));
    if (d == NULL) return f;
    memcpy(f->numTipos, d->numTipos, sizeof f->numTipos);
    f->front = d->numHipotesisFrontEstaticas;
    f->reales = d->numHipotesisRealEstaticas;
    f->indiceH = d->indiceH;
    f->coefH = d->coefH;
    f->accion_dinamica = d->accion_dinamica;
    f->estab_global = d->estab_global;
    memset(d->numTipos, 0, sizeof d->numTipos);
    d->numHipotesisFrontEstaticas = d->numHipotesisRealEstaticas = 0;
    d->indiceH = NULL;
    d->coefH = NULL;
    d->accion_dinamica = FALSO;
    d->estab_global = obcmb_crea_estab_global();
    return f;
}

static bool estab_iguales(const estab_global_t *a, const estab_global_t *b)
{
    const uint16_t na = a != NULL ? a->numHipotesisGravitatoria : 0;
    const uint16_t nb = b != NULL ? b->numHipotesisGravitatoria : 0;
    if (na != nb) return false;
    return na == 0 || memcmp(a->hipGravitatoria, b->hipGravitatoria, na * sizeof(uint16_t)) == 0;
}

BOOL obcmb_compara_hipotesis(datosCalc_t *d, foto_hipotesis_t *f)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(f);
    if (d == NULL || f == NULL) return FALSO;
    unsigned suma = 0;
    for (uint16_t n : d->numTipos) suma += n;
    ASERTO(suma == d->numHipotesisRealEstaticas);
    const bool naturalezas = memcmp(f->numTipos, d->numTipos, sizeof f->numTipos) == 0;
    bool igual = naturalezas && f->accion_dinamica == d->accion_dinamica && f->front == d->numHipotesisFrontEstaticas &&
                 f->reales == d->numHipotesisRealEstaticas;
    for (uint16_t i = 0; igual && i < f->reales; i++)
        igual = f->indiceH[i] == d->indiceH[i] && f->coefH[i] == d->coefH[i];
    if (!naturalezas) memset(d->grupos, 0, sizeof d->grupos);
    if (igual && estab_iguales(f->estab_global, d->estab_global)) {
        // Nothing changed: the old stability record, with its results, stays.
        obcmb_libera_estab_global(d->estab_global);
        d->estab_global = f->estab_global;
        f->estab_global = NULL;
    } else {
        igual = false;
    }
    obcmb_libera_estab_global(f->estab_global);
    if (f->indiceH != NULL) mem_free(f->indiceH);
    if (f->coefH != NULL) mem_free(f->coefH);
    mem_free(f);
    return igual ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- names */

char *obcmb_nombre_hipotesis(const datosCalc_t *d, uint16_t n)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return cad_duplica("");
    ASERTO(n < d->numHipotesisRealEstaticas);
    int naturaleza = 4;
    uint32_t antes = 0;
    for (int k = 0; k < 5; k++) {
        if (n < antes + d->numTipos[k]) {
            naturaleza = k;
            break;
        }
        antes += d->numTipos[k];
    }
    char token[16];
    snprintf(token, sizeof token, "#%d#", 572 + naturaleza);
    char *texto = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", token);
    if (texto == NULL) texto = cad_duplica("");
    const uint16_t cuantas = d->numTipos[naturaleza];
    if (cuantas <= 1) return texto;
    char nombre[256];
    snprintf(nombre, sizeof nombre, "%s %u", texto, (unsigned)(n - antes + 1));
    cad_libera(texto);
    return cad_duplica(nombre);
}
