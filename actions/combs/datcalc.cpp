// datcalc.cpp - the calculation data: life, building operations, rebuild
// snapshot and the block of the job file (see datcalc.h).
//
// Older blocks (version v):
//   below 3  no stability block (the job reader installs one);
//   below 12 no numModos, no D, no participation flag;
//   12..45   D itself, its directions and hypotheses per direction taken
//            from the seismic record;  since 46 both stored;
//   participation before 57 is recomputed: per hypothesis and mode one
//   participation factor (then coefModo since 17); per mode the period
//   (since 19), the mode's two reductions (since 52, else computed from
//   the seismic record at the mode's period) and the correlations (since
//   19);  below 38 no grupoCmbCimentacT.
#define MODULO_FUENTE "datcalc (COMBS)"
#include "datcalc.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "leecalc.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Builds, compares, reads and writes the calculation data of a job: static hypotheses as pairs of
// case index and coefficient ordered by nature, dynamic directions and modes, the participation
// record and the stability block. The building calls keep counts, pairs and stability block in
// step. datcalc_guarda_estado and datcalc_compara_estado bracket a rebuild, so participation data
// and group choices can outlive it when the counts agree. datcalc_lee converts older blocks, while
// datcalc_graba writes the current layout only. Participation arrays carry no sizes of their own:
// they must be freed with the dynamic hypothesis and mode counts they were made with.
#define VERSION_DATOS_CALC_PROPIA 56   // first job version where the block has its own word
#define VERSION_CON_ESTAB 3            // the stability block
#define VERSION_DINAMICA 12            // numModos, D, participation
#define VERSION_COEF_MODO 17
#define VERSION_PERIODOS 19
#define VERSION_CIMENTACT 38
#define VERSION_DIRECCIONES 46
#define VERSION_REDUCCIONES 52

// Counts before a rebuild plus the old stability block, which the snapshot owns meanwhile. D is
// kept because the participation record stays in datosCalc_t and may have to be freed by its old
// size once the counts there have changed.
struct foto_hipotesis_t {
    uint16_t numTipos[5];
    uint16_t D, numDireccionesDinamicas, numHipotesisDinamDireccion, numModos;
    estab_global_t *estab_global;
};

/* ---------------------------------------------------------------- life */

datosCalc_t *datcalc_crea(void)
{
    // indiceH and coefH start NULL and grow as hypotheses are added; only the stability block
    // exists from the start.
    datosCalc_t *d = (datosCalc_t *)mem_calloc(1, sizeof(datosCalc_t));
    d->estab_global = estab_crea();
    return d;
}

void datcalc_libera(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    obcmb_vacia_datos_calc(d);
    mem_free(d);
}

// Frees a participation record sized by D hypotheses and n modes.
static void libera_coefpart(coefParticipacion_t *c, uint16_t D, uint16_t n)
{
    if (c == NULL) return;
    if (c->hip != NULL) {
        // D and n bound these loops, so they have to be the counts given to crea_coefpart.
        for (uint16_t i = 0; i < D; i++)
            if (c->hip[i].modo != NULL) mem_free(c->hip[i].modo);
        mem_free(c->hip);
    }
    if (c->datos_modo != NULL) {
        for (uint16_t m = 0; m < n; m++)
            if (c->datos_modo[m].coef_simultaneidad_modo != NULL) mem_free(c->datos_modo[m].coef_simultaneidad_modo);
        mem_free(c->datos_modo);
    }
    mem_free(c);
}

// Takes the array sizes from the current counts, so it must run before they are cleared or
// changed. Without a computed record it does nothing.
void obcmb_libera_coef_participacion(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    if (!d->coefParticipacion_calculados) {
        ASERTO(d->coefParticipacion == NULL);
        return;
    }
    ASERTO(d->numModos > 0 && obcmb_numHipRealDinamicas(d) > 0);
    ASERTO(d->coefParticipacion != NULL);
    libera_coefpart(d->coefParticipacion, obcmb_numHipRealDinamicas(d), d->numModos);
    d->coefParticipacion = NULL;
    d->coefParticipacion_calculados = FALSO;
}

// Clears the dynamic counts too but leaves coefParticipacion alone. A caller must have freed that
// record before, or have saved its sizes as datcalc_guarda_estado does.
static void vacia_hipotesis(datosCalc_t *d)
{
    d->numHipotesisFrontEstaticas = d->numModos = d->numHipotesisRealEstaticas = 0;
    d->numDireccionesDinamicas = d->numHipotesisDinamDireccion = 0;
    memset(d->numTipos, 0, sizeof d->numTipos);
    if (d->indiceH != NULL) mem_free(d->indiceH);
    if (d->coefH != NULL) mem_free(d->coefH);
    d->indiceH = NULL;
    d->coefH = NULL;
}

void obcmb_libera_hipotesis(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    ASERTO(d->indiceH != NULL && d->coefH != NULL);
    vacia_hipotesis(d);
}

void obcmb_vacia_datos_calc(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    // First, because vacia_hipotesis zeroes the counts that size the participation record.
    obcmb_libera_coef_participacion(d);
    vacia_hipotesis(d);
    d->grupoCmbDesplazam = d->grupoCmbHormigon = d->grupoCmbAceroCon = d->grupoCmbAceroLam = d->grupoCmbCimentacT = 0;
    d->conHipotesisSismo = FALSO;
    if (d->estab_global != NULL) estab_libera(d->estab_global);
    // The building calls create a new block when they find NULL here.
    d->estab_global = NULL;
}

// Every hypothesis value 0, periods 1, the other mode values 0, every
// correlation 1.
static coefParticipacion_t *crea_coefpart(uint16_t D, uint16_t n)
{
    coefParticipacion_t *c = (coefParticipacion_t *)mem_calloc(1, sizeof(coefParticipacion_t));
    c->hip = (coefpart_hip_t *)mem_calloc(D, sizeof(coefpart_hip_t));
    for (uint16_t i = 0; i < D; i++) c->hip[i].modo = (coefpart_modo_t *)mem_calloc(n, sizeof(coefpart_modo_t));
    c->datos_modo = (coefpart_datos_modo_t *)mem_calloc(n, sizeof(coefpart_datos_modo_t));
    for (uint16_t m = 0; m < n; m++) {
        // A period of 1 keeps 2 pi / T defined for blocks that store no periods.
        c->datos_modo[m].periodo = 1.;
        // Only the lower triangle is kept: mode m holds its correlations with modes 0 to m, so 4
        // modes take 1 + 2 + 3 + 4 = 10 values.
        c->datos_modo[m].coef_simultaneidad_modo = (double *)mem_calloc(m + 1u, sizeof(double));
        for (uint16_t k = 0; k <= m; k++) c->datos_modo[m].coef_simultaneidad_modo[k] = 1.;
    }
    return c;
}

// The sizes come from d, so its dynamic directions must have been added already.
coefParticipacion_t *coefpart_crea(const datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    const uint16_t D = d != NULL ? obcmb_numHipRealDinamicas(d) : 0;
    ASERTO(D > 0 && d->numModos > 0);
    return crea_coefpart(D, d != NULL ? d->numModos : 0);
}

/* ---------------------------------------------------------------- counts */

uint16_t obcmb_numHipRealDinamicas(const datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    ASERTO((d->numHipotesisDinamDireccion != 0) == (d->numDireccionesDinamicas != 0));
    // Two directions with 2 hypotheses each give 4. The two factors are zero together or not at
    // all.
    return (uint16_t)(d->numDireccionesDinamicas * d->numHipotesisDinamDireccion);
}

// Counts one per mode on the dynamic side, where obcmb_numHipRealTotal counts one per dynamic
// hypothesis. With 3 cases, 4 static hypotheses, 6 modes and 2 directions of 1, this gives 9 and
// the other 6.
uint16_t obcmb_numHipFrontTotal(const datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? (uint16_t)(d->numHipotesisFrontEstaticas + d->numModos) : 0;
}

uint16_t obcmb_numHipRealTotal(const datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? (uint16_t)(d->numHipotesisRealEstaticas + obcmb_numHipRealDinamicas(d)) : 0;
}

/* ---------------------------------------------------------------- building */

static void marca_sismo(datosCalc_t *d)
{
    // Nature 3 holds static seismic hypotheses; the dynamic ones are not in numTipos and need
    // their own test.
    d->conHipotesisSismo = d->numTipos[3] != 0 || obcmb_numHipRealDinamicas(d) != 0 ? CIERTO : FALSO;
}

// Adds one case with one or two real hypotheses, the second only when coef2 is not 0. A bad nature
// or a coef1 of 0 leaves d unchanged.
void datcalc_anyade_hipotesis(datosCalc_t *d, int naturaleza, double coef1, double coef2, BOOL aplicar_estab_global,
                              double factor_desplazamientos)
{
    ASERTO_PUNTERO(d);
    ASERTO(naturaleza >= 0 && naturaleza < 5);
    ASERTO(coef1 != 0.);
    if (d == NULL || naturaleza < 0 || naturaleza >= 5 || coef1 == 0.) return;
    if (naturaleza == 3) ASERTO(obcmb_numHipRealDinamicas(d) == 0);
    const uint16_t n = coef2 != 0. ? 2 : 1;
    uint32_t p = 0;
    // p ends up just past the hypotheses of this nature, which keeps the arrays ordered by nature.
    // With numTipos 1, 2, 0, 0, 0, a new one of nature 0 goes in at 1 and the two of nature 1 move
    // up.
    for (int k = 0; k <= naturaleza; k++) p += d->numTipos[k];
    const uint16_t S = d->numHipotesisRealEstaticas;
    ASERTO(p <= S);
    // Keeps S - p from wrapping in the two memmove sizes.
    if (p > S) p = S;
    // Both arrays must have their new size before the tails are moved up by n.
    d->indiceH = (uint16_t *)mem_realloc(d->indiceH, (S + n) * sizeof(uint16_t));
    d->coefH = (double *)mem_realloc(d->coefH, (S + n) * sizeof(double));
    memmove(&d->indiceH[p + n], &d->indiceH[p], (S - p) * sizeof(uint16_t));
    memmove(&d->coefH[p + n], &d->coefH[p], (S - p) * sizeof(double));
    const uint16_t F = d->numHipotesisFrontEstaticas;
    // The old case count is the index of the new case, and both real hypotheses share it,
    // differing only in their coefficient.
    d->indiceH[p] = F;
    d->coefH[p] = coef1;
    if (n == 2) {
        d->indiceH[p + 1] = F;
        d->coefH[p + 1] = coef2;
    }
    d->numHipotesisFrontEstaticas++;
    d->numHipotesisRealEstaticas = (uint16_t)(S + n);
    d->numTipos[naturaleza] = (uint16_t)(d->numTipos[naturaleza] + n);
    if (d->estab_global == NULL) d->estab_global = estab_crea();
    // Natures 2 and 3 enter the stability block only on request and with a positive factor;
    // without that they are in neither list. The other natures always enter as gravity cases and
    // must come without a factor.
    if (naturaleza == 2 || naturaleza == 3) {
        if (aplicar_estab_global) {
            ASERTO(factor_desplazamientos > 0.);
            if (factor_desplazamientos > 0.) estab_anyade_viento(d->estab_global, F, factor_desplazamientos);
        }
    } else {
        ASERTO(!aplicar_estab_global && factor_desplazamientos == 0.);
        estab_anyade_gravitatoria(d->estab_global, F);
    }
    // Last, because it reads the counts updated above.
    marca_sismo(d);
}

// The first call fixes the hypotheses per direction and the modes for the whole record. Later
// calls must bring the same values and only raise the number of directions.
void datcalc_anyade_direccion_dinamica(datosCalc_t *d, uint16_t porDireccion, uint16_t numModos,
                                       BOOL aplicar_estab_global, double factor_desplazamientos)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    // Static and dynamic seismic hypotheses exclude each other; datcalc_anyade_hipotesis asserts
    // the other half of this rule.
    ASERTO(d->numTipos[3] == 0);
    ASERTO(porDireccion == 1 || porDireccion == 2);
    if (d->numDireccionesDinamicas > 0) {
        ASERTO(d->numHipotesisDinamDireccion == porDireccion && d->numModos == numModos);
    } else {
        ASERTO(d->numHipotesisDinamDireccion == 0 && d->numModos == 0);
        d->numHipotesisDinamDireccion = porDireccion;
        d->numModos = numModos;
    }
    d->numDireccionesDinamicas++;
    if (aplicar_estab_global) {
        ASERTO(factor_desplazamientos > 0. && d->numModos > 0);
        if (d->estab_global == NULL) d->estab_global = estab_crea();
        estab_global_t *e = d->estab_global;
        if (e->numHipotesisDinamicas == 0) {
            ASERTO(e->numModosAmplificar == 0 && e->modo == NULL);
            if (e->modo != NULL) mem_free(e->modo);
            e->numModosAmplificar = d->numModos;
            e->modo = d->numModos > 0 ? (uint16_t *)mem_calloc(d->numModos, sizeof(uint16_t)) : NULL;
            // All modes are listed for amplification, in order. The list is made for the first
            // amplified direction and shared by the next.
            for (uint16_t m = 0; m < d->numModos; m++) e->modo[m] = m;
        } else {
            ASERTO(e->numModosAmplificar == d->numModos);
        }
        // There is one factor per dynamic hypothesis. A second direction of 2 grows the array from
        // 2 to 4, and only the new entries get this call's factor.
        const uint32_t Y = e->numHipotesisDinamicas + (uint32_t)porDireccion;
        e->factorDesplazamientosDinamicas =
            (double *)mem_realloc(e->factorDesplazamientosDinamicas, Y * sizeof(double));
        for (uint32_t i = e->numHipotesisDinamicas; i < Y; i++)
            e->factorDesplazamientosDinamicas[i] = factor_desplazamientos;
        e->numHipotesisDinamicas = (uint16_t)Y;
    }
    marca_sismo(d);
}

// Adds the automatic seismic hypotheses, dynamic or static. It expects a record that has none of
// them yet, and does nothing when the seismic record asks for none.
void datcalc_anyade_sismo(const datsismo_t *sismo, datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || sismo == NULL || !sismocal_hay_sismo_automatico(sismo)) return;
    double factor = 0.;
    const BOOL con_factor = sismocal_factor_desplazamientos(sismo, &factor);
    if (sismocal_hay_sismo_dinamico(sismo)) {
        ASERTO(obcmb_numHipRealDinamicas(d) == 0);
        const uint16_t n = sismocal_num_direcciones_dinamicas(sismo);
        for (uint16_t i = 0; i < n; i++)
            datcalc_anyade_direccion_dinamica(d, sismocal_num_hip_direccion(sismo), sismocal_num_modos(sismo),
                                              con_factor, con_factor ? factor : 0.);
        // The dynamic analysis takes precedence: no static hypotheses are added beside it.
        return;
    }
    ASERTO(sismocal_hay_sismo_estatico(sismo));
    ASERTO(d->numTipos[3] == 0);
    const uint16_t n = sismocal_num_hipotesis_sismo(sismo);
    // Each static seismic hypothesis becomes a case of its own with coefficient 1 and no second
    // real hypothesis.
    for (uint16_t i = 0; i < n; i++) datcalc_anyade_hipotesis(d, 3, 1., 0., con_factor, con_factor ? factor : 0.);
}

// Starts a rebuild: d is left without hypotheses, but keeps its participation record and group
// choices for datcalc_compara_estado to judge. Until then the counts in d do not describe that
// record.
foto_hipotesis_t *datcalc_guarda_estado(datosCalc_t *d)
{
    ASERTO_PUNTERO(d);
    foto_hipotesis_t *f = (foto_hipotesis_t *)mem_calloc(1, sizeof(foto_hipotesis_t));
    if (d == NULL) return f;
    memcpy(f->numTipos, d->numTipos, sizeof f->numTipos);
    // Computed before obcmb_libera_hipotesis zeroes both factors.
    f->D = obcmb_numHipRealDinamicas(d);
    f->numDireccionesDinamicas = d->numDireccionesDinamicas;
    f->numHipotesisDinamDireccion = d->numHipotesisDinamDireccion;
    f->numModos = d->numModos;
    f->estab_global = d->estab_global;
    obcmb_libera_hipotesis(d);
    // The old block now belongs to the snapshot, so d needs its own; sharing one would let the
    // rebuild alter what it is compared with.
    d->estab_global = estab_crea();
    return f;
}

// Ends a rebuild and frees the snapshot, so f must not be used afterwards. CIERTO means that the
// counts per nature, the dynamic layout and the stability block all match the old ones.
BOOL datcalc_compara_estado(datosCalc_t *d, foto_hipotesis_t *f)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(f);
    if (d == NULL || f == NULL) {
        if (f != NULL) mem_free(f);
        return FALSO;
    }
    unsigned suma = 0;
    for (uint16_t n : d->numTipos) suma += n;
    ASERTO(suma == d->numHipotesisRealEstaticas);
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    bool naturalezas = true;
    for (int k = 0; k < 5; k++) {
        // Static and dynamic seismic hypotheses are counted together. Going from 2 static to 2
        // dynamic ones keeps the group choices, though the result is still FALSO because the
        // directions changed.
        if (k == 3) naturalezas = naturalezas && d->numTipos[3] + D == f->numTipos[3] + f->D;
        else naturalezas = naturalezas && d->numTipos[k] == f->numTipos[k];
    }
    // The group choices are numbers within the set of hypothesis counts, so they mean nothing once
    // a count changes.
    if (!naturalezas)
        d->grupoCmbDesplazam = d->grupoCmbHormigon = d->grupoCmbAceroCon = d->grupoCmbAceroLam =
            d->grupoCmbCimentacT = 0;
    bool igual = naturalezas;
    if (d->numDireccionesDinamicas != f->numDireccionesDinamicas ||
        d->numHipotesisDinamDireccion != f->numHipotesisDinamDireccion || d->numModos != f->numModos) {
        // The participation record was sized by the old counts.
        libera_coefpart(d->coefParticipacion, f->D, f->numModos);
        d->coefParticipacion = NULL;
        d->coefParticipacion_calculados = FALSO;
        igual = false;
    }
    if (igual && estab_iguales(f->estab_global, d->estab_global)) {
        estab_libera(d->estab_global);
        d->estab_global = f->estab_global;
        // Marks the block as handed back to d, so the release below does not free it.
        f->estab_global = NULL;
    } else {
        igual = false;
    }
    if (f->estab_global != NULL) estab_libera(f->estab_global);
    mem_free(f);
    return igual ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the job file */

// What a reader has built so far, freed when a refusal unwinds past it (a
// refusal ends the program, unless an end hook turns it into a throw).
struct guarda_coefpart_t {
    // c is set to NULL when the record passes to its final owner; the destructor then frees
    // nothing. D and n must be the sizes c was created with.
    coefParticipacion_t *c;
    uint16_t D, n;
    ~guarda_coefpart_t() { libera_coefpart(c, D, n); }
};
struct guarda_estab_t {
    estab_global_t *e;
    ~guarda_estab_t()
    {
        if (e != NULL) estab_libera(e);
    }
};

static void recalcula_coefpart(lecalc_bloque_t *b, coefParticipacion_t *c, const std::vector<double> &factor,
                               const std::vector<double> &red_duct, const std::vector<double> &red_despl,
                               bool reducciones, uint16_t D, uint16_t n, const datsismo_t *sismo);

// Participation data of a block of version v into a new record (the bytes
// were checked by the caller's count).
static coefParticipacion_t *lee_coefpart(lecalc_bloque_t *b, uint16_t v, uint16_t D, uint16_t n,
                                         const datsismo_t *sismo)
{
    FILE *f = b->fichero;
    const bool recalcula = v < VERSION_ACTUAL_DATOS_CALC, periodos = v >= VERSION_PERIODOS,
               desplaz = v >= VERSION_COEF_MODO, reducciones = v >= VERSION_REDUCCIONES;
    // Adds up the doubles of the layout of version v. A current block with D = 2 and n = 3 takes
    // 192 bytes by hypothesis and mode, 144 by mode and 48 of correlations, 384 in all.
    uint64_t bytes = 8ull * D * n * ((recalcula ? 1u : 3u) + (desplaz ? 1u : 0u));
    bytes += 8ull * n * ((periodos ? 1u : 0u) + (recalcula ? (reducciones ? 2u : 0u) : 5u));
    if (periodos) bytes += 8ull * n * (n + 1u) / 2u;
    // Asked for before crea_coefpart, so the size is settled before any memory is taken for it.
    lecalc_exige(b, bytes);

    guarda_coefpart_t g = {crea_coefpart(D, n), D, n};
    coefParticipacion_t *c = g.c;
    std::vector<double> factor((size_t)D * n, 0.);
    for (uint16_t i = 0; i < D; i++)
        for (uint16_t m = 0; m < n; m++) {
            coefpart_modo_t *x = &c->hip[i].modo[m];
            if (recalcula) {
                // Older blocks hold one factor whose place, Lx or Ly, depends on the direction of
                // the hypothesis, so it waits in a flat array, hypothesis by hypothesis.
                factor[(size_t)i * n + m] = bin_lee_double(f);
            } else {
                x->redDuct = bin_lee_double(f);
                x->redDesplaz = bin_lee_double(f);
                x->aceleracionModo = bin_lee_double(f);
            }
            // Below version 17 coefModo stays 0, and the acceleration recomputed from it is then 0
            // as well.
            if (desplaz) x->coefModo = bin_lee_double(f);
        }
    std::vector<double> red_duct(n, 0.), red_despl(n, 0.);
    for (uint16_t m = 0; m < n; m++) {
        coefpart_datos_modo_t *dm = &c->datos_modo[m];
        if (periodos) dm->periodo = bin_lee_double(f);
        if (!recalcula) {
            dm->Lx = bin_lee_double(f);
            dm->Ly = bin_lee_double(f);
            dm->Lgz = bin_lee_double(f);
            dm->Mx = bin_lee_double(f);
            dm->My = bin_lee_double(f);
        } else if (reducciones) {
            red_duct[m] = bin_lee_double(f);
            red_despl[m] = bin_lee_double(f);
        }
        if (periodos)
            for (uint16_t k = 0; k <= m; k++) dm->coef_simultaneidad_modo[k] = bin_lee_double(f);
        // Written as a negation so that a NaN is refused too. The period is a divisor in
        // recalcula_coefpart.
        if (!(dm->periodo > 0.)) lecalc_rechaza(b, "periodo del modo %u", m);
    }
    // Has to wait for both loops, because each hypothesis needs the periods of all modes.
    if (recalcula) recalcula_coefpart(b, c, factor, red_duct, red_despl, reducciones, D, n, sismo);
    g.c = NULL;
    return c;
}

// Older participation data: the reductions and accelerations of each
// hypothesis and mode, and each factor read put in Lx or Ly by the
// hypothesis' direction.
static void recalcula_coefpart(lecalc_bloque_t *b, coefParticipacion_t *c, const std::vector<double> &factor,
                               const std::vector<double> &red_duct, const std::vector<double> &red_despl,
                               bool reducciones, uint16_t D, uint16_t n, const datsismo_t *sismo)
{
    for (uint16_t i = 0; i < D; i++) {
        const uint16_t dir = sismocal_direccion_hip_dinamica(sismo, i);
        if (dir > 1) lecalc_rechaza(b, "direccion %u", dir);
        // The period of largest mass: that of the mode with the largest
        // participation factor of this hypothesis (never 0).
        uint16_t mayor = 0;
        // Compares absolute values, since a factor can be negative. On a tie the lowest mode
        // stays.
        for (uint16_t m = 1; m < n; m++)
            if (std::fabs(factor[(size_t)i * n + m]) > std::fabs(factor[(size_t)i * n + mayor])) mayor = m;
        const double T_mas_masa = c->datos_modo[mayor].periodo;
        for (uint16_t m = 0; m < n; m++) {
            coefpart_modo_t *x = &c->hip[i].modo[m];
            const double T = c->datos_modo[m].periodo;
            // Stored reductions belong to the mode and are the same for every hypothesis. Computed
            // ones also depend on T_mas_masa, which can differ between hypotheses.
            if (reducciones) {
                x->redDuct = red_duct[m];
                x->redDesplaz = red_despl[m];
            } else {
                x->redDuct = sismocal_reduccion_ductilidad(sismo, T, T_mas_masa);
                x->redDesplaz = sismocal_reduccion_desplazamientos(sismo, T, T_mas_masa);
            }
            const double w = 6.283185307179586 / T;
            // Acceleration is the squared angular frequency times coefModo: T = 2 gives w =
            // 3.1416, and a coefModo of 0.01 gives about 0.0987.
            x->aceleracionModo = w * w * x->coefModo;
            // Direction 0 fills Lx and direction 1 fills Ly. Lgz, Mx and My have no source in
            // older blocks and stay 0.
            if (dir == 0) c->datos_modo[m].Lx = factor[(size_t)i * n + m];
            else c->datos_modo[m].Ly = factor[(size_t)i * n + m];
        }
    }
}

// Reads the fields in the order datcalc_graba writes them, refusing bad values as they appear.
// sismo may be NULL as long as the block has no participation data and no older dynamic
// hypotheses.
datosCalc_t *datcalc_lee(FILE *f, const uint16_t *version, const datsismo_t *sismo)
{
    lecalc_bloque_t b = {f, "datosCalc"};
    // From job version 56 the block begins with its own version word. A job of version 40 has
    // none, so 40 itself is used and the first word read is already the case count.
    const uint16_t v =
        version == NULL || *version >= VERSION_DATOS_CALC_PROPIA ? bin_lee_ushort(f) : *version;
    if (v > VERSION_ACTUAL_DATOS_CALC) lecalc_rechaza(&b, "version %u", v);

    const uint16_t F = bin_lee_ushort(f);
    const uint16_t numModos = v >= VERSION_DINAMICA ? bin_lee_ushort(f) : 0;
    const uint16_t S = bin_lee_ushort(f);
    // Every case has at least one real hypothesis, so S can't be below F, and a block without
    // cases is refused.
    if (F == 0 || S < F) lecalc_rechaza(&b, "%u hipotesis de %u casos", S, F);
    if (numModos > DATCALC_MAX_MODOS) lecalc_rechaza(&b, "%u modos", numModos);
    uint16_t dirs = 0, porDir = 0;
    if (v >= VERSION_DIRECCIONES) {
        dirs = bin_lee_ushort(f);
        porDir = bin_lee_ushort(f);
    } else if (v >= VERSION_DINAMICA) {
        const uint16_t D = bin_lee_ushort(f);
        if (D > DATCALC_MAX_DINAMICAS) lecalc_rechaza(&b, "%u hipotesis dinamicas", D);
        if (D > 0) {
            if (sismo == NULL) lecalc_rechaza(&b, "hipotesis dinamicas sin sismo");
            dirs = sismocal_num_direcciones_dinamicas(sismo);
            porDir = sismocal_num_hip_direccion(sismo);
            // The older block stores only the product, so the seismic record must yield exactly
            // that number of hypotheses.
            if ((uint32_t)dirs * porDir != D) lecalc_rechaza(&b, "%u hipotesis dinamicas de %u x %u", D, dirs, porDir);
        }
    }
    // Both numbers are 0, or both are 1 or 2, which bounds D at 4.
    if (dirs > 2 || porDir > 2 || (dirs == 0) != (porDir == 0))
        lecalc_rechaza(&b, "%u direcciones de %u hipotesis", dirs, porDir);
    const uint16_t D = (uint16_t)(dirs * porDir);
    uint16_t tipos[5];
    uint32_t suma = 0;
    // Summed in 32 bits: five 16-bit counts can reach 327675, and a wrapped sum might match S by
    // chance.
    for (uint16_t &t : tipos) suma += t = bin_lee_ushort(f);
    if (suma != S) lecalc_rechaza(&b, "naturalezas que suman %u de %u", (unsigned)suma, S);
    if (D > 0 && tipos[3] != 0) lecalc_rechaza(&b, "sismo estatico con dinamico");
    // Each pair takes 10 bytes, a 2-byte case index and an 8-byte coefficient.
    lecalc_exige(&b, 10ull * S);
    std::vector<uint16_t> indice(S);
    std::vector<double> coef(S);
    for (uint16_t i = 0; i < S; i++) {
        indice[i] = bin_lee_ushort(f);
        coef[i] = bin_lee_double(f);
        if (indice[i] >= F) lecalc_rechaza(&b, "caso %u de %u", indice[i], F);
    }
    const BOOL calculados = v >= VERSION_DINAMICA ? bin_lee_bool(f) : FALSO;
    guarda_coefpart_t cp = {NULL, D, numModos};
    if (calculados) {
        if (D == 0 || numModos == 0) lecalc_rechaza(&b, "participacion sin modos");
        // lee_coefpart sizes its arrays by these counts and hands sismo on without a test, so both
        // must agree with the seismic record first.
        if (sismo == NULL || !sismocal_hay_sismo_dinamico(sismo) || sismocal_num_modos(sismo) != numModos ||
            sismocal_NumHipRealDinam(sismo) != D)
            lecalc_rechaza(&b, "participacion de %u modos y %u hipotesis", numModos, D);
        cp.c = lee_coefpart(&b, v, D, numModos, sismo);
    }
    // Four group words and the seismic flag make 10 bytes; the fifth group adds 2 from version 38.
    lecalc_exige(&b, 10u + (v >= VERSION_CIMENTACT ? 2u : 0u));
    uint16_t grupos[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < 4; k++) grupos[k] = bin_lee_ushort(f);
    if (v >= VERSION_CIMENTACT) grupos[4] = bin_lee_ushort(f);
    const uint16_t sis = bin_lee_ushort(f);
    if (sis > 1) lecalc_rechaza(&b, "conHipotesisSismo %u", sis);
    guarda_estab_t e = {NULL};
    if (v >= VERSION_CON_ESTAB) {
        e.e = estab_lee(numModos, f, &v);
        bool ok = true;
        // The stability block refers to cases by the same index as indiceH, so an entry of F or
        // more would point at no case.
        for (uint16_t i = 0; i < e.e->numHipotesisGravitatoria; i++) ok = ok && e.e->hipGravitatoria[i] < F;
        for (uint16_t i = 0; i < e.e->numHipotesisViento; i++) ok = ok && e.e->hipViento[i] < F;
        if (!ok) lecalc_rechaza(&b, "estabilidad global con casos fuera de %u", F);
    }

    // The record is made only after the last refusal, so until here the two guards and the vectors
    // hold everything to be freed.
    datosCalc_t *d = (datosCalc_t *)mem_calloc(1, sizeof(datosCalc_t));
    d->numHipotesisFrontEstaticas = F;
    d->numModos = numModos;
    d->numHipotesisRealEstaticas = S;
    d->numDireccionesDinamicas = dirs;
    d->numHipotesisDinamDireccion = porDir;
    memcpy(d->numTipos, tipos, sizeof tipos);
    d->indiceH = (uint16_t *)mem_calloc(S, sizeof(uint16_t));
    d->coefH = (double *)mem_calloc(S, sizeof(double));
    memcpy(d->indiceH, indice.data(), S * sizeof(uint16_t));
    memcpy(d->coefH, coef.data(), S * sizeof(double));
    d->coefParticipacion_calculados = calculados;
    d->coefParticipacion = cp.c;
    // Ownership has passed to d; without this the guard would free the record on return.
    cp.c = NULL;
    d->grupoCmbDesplazam = grupos[0];
    d->grupoCmbHormigon = grupos[1];
    d->grupoCmbAceroCon = grupos[2];
    d->grupoCmbAceroLam = grupos[3];
    d->grupoCmbCimentacT = grupos[4];
    d->conHipotesisSismo = sis ? CIERTO : FALSO;
    d->estab_global = e.e;
    e.e = NULL;
    return d;
}

// Writes the current version word first, whatever version the data were read from. A change in the
// order or width of a field needs the same change in datcalc_lee and a new version.
void datcalc_graba(const datosCalc_t *d, FILE *f)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    const uint16_t S = d->numHipotesisRealEstaticas, n = d->numModos, D = obcmb_numHipRealDinamicas(d);
    bin_graba_ushort(VERSION_ACTUAL_DATOS_CALC, f);
    bin_graba_ushort(d->numHipotesisFrontEstaticas, f);
    bin_graba_ushort(n, f);
    bin_graba_ushort(S, f);
    bin_graba_ushort(d->numDireccionesDinamicas, f);
    bin_graba_ushort(d->numHipotesisDinamDireccion, f);
    for (uint16_t t : d->numTipos) bin_graba_ushort(t, f);
    for (uint16_t i = 0; i < S; i++) {
        bin_graba_ushort(d->indiceH[i], f);
        bin_graba_double(d->coefH[i], f);
    }
    ASERTO((d->coefParticipacion != NULL) == (d->coefParticipacion_calculados != FALSO));
    const coefParticipacion_t *c = d->coefParticipacion_calculados ? d->coefParticipacion : NULL;
    // The flag follows the pointer about to be written, so it can't announce data that are not
    // there.
    bin_graba_bool(c != NULL ? CIERTO : FALSO, f);
    if (c != NULL) {
        for (uint16_t i = 0; i < D; i++)
            for (uint16_t m = 0; m < n; m++) {
                const coefpart_modo_t *x = &c->hip[i].modo[m];
                bin_graba_double(x->redDuct, f);
                bin_graba_double(x->redDesplaz, f);
                bin_graba_double(x->aceleracionModo, f);
                bin_graba_double(x->coefModo, f);
            }
        for (uint16_t m = 0; m < n; m++) {
            const coefpart_datos_modo_t *dm = &c->datos_modo[m];
            for (double x : {dm->periodo, dm->Lx, dm->Ly, dm->Lgz, dm->Mx, dm->My}) bin_graba_double(x, f);
            // Lower triangle only, matching the m + 1 values allocated for mode m.
            for (uint16_t k = 0; k <= m; k++) bin_graba_double(dm->coef_simultaneidad_modo[k], f);
        }
    }
    // The order of the five groups is the one datcalc_lee uses to fill grupos[0] to grupos[4].
    bin_graba_ushort(d->grupoCmbDesplazam, f);
    bin_graba_ushort(d->grupoCmbHormigon, f);
    bin_graba_ushort(d->grupoCmbAceroCon, f);
    bin_graba_ushort(d->grupoCmbAceroLam, f);
    bin_graba_ushort(d->grupoCmbCimentacT, f);
    // Reduced to 0 or 1, because the reader refuses any other value.
    bin_graba_ushort(d->conHipotesisSismo ? 1 : 0, f);
    if (d->estab_global != NULL) {
        estab_graba(d->estab_global, f);
    } else {
        // The reader expects a stability block in every current file, so a record without one
        // writes an empty block.
        estab_global_t *vacio = estab_crea();
        estab_graba(vacio, f);
        estab_libera(vacio);
    }
}
