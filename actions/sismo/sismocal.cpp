// sismocal.cpp - the queries on the seismic record (see sismocal.h).
#define MODULO_FUENTE "sismocal (SISMO)"
#include "sismocal.h"

#include <cmath>
#include <initializer_list>

#include "sislocal.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Answers questions on a seismic record and evaluates the spectra and reduction factors of the
// seismic codes it can hold. The record's code number decides first whether the action is static
// or dynamic, and the counts of directions, hypotheses and modes, and the checks of the
// calculation data against them, rest on that. For spectra, a parameter function turns zone and
// soil into constants, an ordinate function evaluates one period and a generator samples it into a
// new array. The reduction factors reuse those parameters and are chosen by the code in force.
// Nothing is kept between calls here, and only the setters of the mode count and of the no-code
// state write to the record.
static BOOL codigo_valido(const datsismo_t *sismo)
{
    if (sismo->sismo < SIS_NINGUNO || sismo->sismo > SIS_MAXIMO) {
        ERROR_INTERNO();
        return FALSO;
    }
    return CIERTO;
}

BOOL sismocal_hay_sismo_automatico(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || sismo->sismo == SIS_NINGUNO) return FALSO;
    // A record with a code must act in at least one direction; otherwise it would count as an
    // action that makes no hypotheses.
    ASERTO(sismo->sismo_x || sismo->sismo_y);
    return CIERTO;
}

// NULL gives FALSO without a pointer check, unlike the static query.
BOOL sismocal_hay_sismo_dinamico(const datsismo_t *sismo)
{
    if (sismo == NULL || !codigo_valido(sismo)) return FALSO;
    // Rests on the order of the SIS_ constants: every valid code from SIS_DINAMICO upwards counts
    // as dynamic, so a new static code must be numbered below it.
    return sismo->sismo >= SIS_DINAMICO ? CIERTO : FALSO;
}

BOOL sismocal_hay_sismo_estatico(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || !codigo_valido(sismo)) return FALSO;
    // The static codes are one unbroken block of constants; a code placed outside it would be
    // neither static nor, below SIS_DINAMICO, dynamic.
    return sismo->sismo >= SIS_NTE && sismo->sismo <= SIS_ITALIA ? CIERTO : FALSO;
}

uint16_t sismocal_num_direcciones_dinamicas(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    ASERTO(sismo->sismo_x || sismo->sismo_y);
    // Each flag is reduced to 0 or 1 before the sum, so any nonzero flag counts as one direction.
    return (uint16_t)((sismo->sismo_x ? 1 : 0) + (sismo->sismo_y ? 1 : 0));
}

uint16_t sismocal_num_hip_direccion(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    return sismo->sismo == SIS_DINAM_RSA ? 2 : 1;
}

// Count for one direction, shared by X and Y: the caller passes that direction's own flags.
// Dynamic codes leave dos unread, and an inactive direction gives 0.
static uint16_t num_hip(const datsismo_t *sismo, BOOL activa, BOOL dos)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || !codigo_valido(sismo)) return 0;
    if (sismocal_hay_sismo_dinamico(sismo)) return activa ? sismocal_num_hip_direccion(sismo) : 0;
    ASERTO(sismocal_hay_sismo_estatico(sismo));
    if (!activa || sismo->sismo == SIS_NINGUNO) return 0;
    // Only coefficients per floor look at dos: an active direction gives 2 hypotheses with it set
    // and 1 without.
    if (sismo->sismo == SIS_COEF_PL) return dos ? 2 : 1;
    return 1;
}

uint16_t sismocal_num_hip_x(const datsismo_t *sismo)
{
    // The flags lie inside the record, so NULL is passed on with zeros: num_hip then reports it
    // and returns 0 without anything being read through it.
    return sismo != NULL ? num_hip(sismo, sismo->sismo_x, sismo->sismo_coef.dos_hipotesis_x) : num_hip(NULL, 0, 0);
}

uint16_t sismocal_num_hip_y(const datsismo_t *sismo)
{
    return sismo != NULL ? num_hip(sismo, sismo->sismo_y, sismo->sismo_coef.dos_hipotesis_y) : num_hip(NULL, 0, 0);
}

// With dynamic RSA active in X and Y this is 2 + 2 = 4; with X alone it is 2.
uint16_t sismocal_num_hipotesis_sismo(const datsismo_t *sismo)
{
    return (uint16_t)(sismocal_num_hip_x(sismo) + sismocal_num_hip_y(sismo));
}

uint16_t sismocal_NumHipRealDinam(const datsismo_t *sismo)
{
    // Static codes are turned away here, because the count below would otherwise return their
    // static hypotheses.
    if (sismo == NULL || !sismocal_hay_sismo_dinamico(sismo)) return 0;
    return sismocal_num_hipotesis_sismo(sismo);
}

// Finds the direction from the block the index falls in. Under dynamic RSA with both directions, 0
// and 1 give X and 2 and 3 give Y; with Y alone, 0 and 1 give Y.
uint16_t sismocal_direccion_hip_dinamica(const datsismo_t *sismo, uint16_t hipotesis_dinamica)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    ASERTO(hipotesis_dinamica < sismocal_NumHipRealDinam(sismo));
    const uint16_t por_direccion = sismocal_num_hip_direccion(sismo);
    // The first block belongs to X when X is active, and to Y otherwise.
    if (hipotesis_dinamica < por_direccion) return sismo->sismo_x ? 0 : 1;
    if (por_direccion == 1) ASERTO(hipotesis_dinamica == 1);
    else ASERTO(hipotesis_dinamica == 3 || hipotesis_dinamica == 2);
    // A second block exists only when X fills the first, so an index that gets here without X does
    // not belong to the record.
    ASERTO(sismo->sismo_x == CIERTO);
    return 1;
}

// The numModos of the dynamic code in force; NULL (after the internal
// error) for any other code.
static uint16_t *campo_modos(datsismo_t *sismo)
{
    // The one place that ties a dynamic code to its mode count; both the query and the setter go
    // through it, so a new dynamic code needs its case here.
    switch (sismo->sismo) {
    case SIS_DINAMICO: return &sismo->sismo_dinamico.numModos;
    case SIS_NCSE94: return &sismo->sismo_NCSE.numModos;
    case SIS_DINAM_RSA: return &sismo->sismo_RSA.numModos;
    case SIS_CIRSOC: return &sismo->sismo_CIRSOC.numModos;
    case SIS_NCH433: return &sismo->sismo_NCH.numModos;
    case SIS_CFE: return &sismo->sismo_CFE.numModos;
    case SIS_NSR: return &sismo->sismo_NSR.numModos;
    default: ERROR_INTERNO(); return NULL;
    }
}

uint16_t sismocal_num_modos(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    // The cast lets the read share the setter's switch; the record is not written through this
    // pointer.
    const uint16_t *n = campo_modos(const_cast<datsismo_t *>(sismo));
    return n != NULL ? *n : 0;
}

void sismocal_asigna_num_modos(datsismo_t *sismo, uint16_t n)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    uint16_t *campo = campo_modos(sismo);
    // NULL means the code has no mode count and the error has been reported; the record is left as
    // it was.
    if (campo != NULL) *campo = n;
}

void sismocal_anula_sismo(datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    ASERTO(sismo->sismo != SIS_NINGUNO);
    // Only the code number changes. The direction flags and the data of each code stay in the
    // record.
    sismo->sismo = SIS_NINGUNO;
}

BOOL sismocal_factor_desplazamientos(const datsismo_t *sismo, double *factor)
{
    ASERTO(sismocal_hay_sismo_automatico(sismo));
    if (sismo == NULL) return FALSO;
    // The factor is handed over even when the result is FALSO, so the caller must look at the
    // result before applying it.
    if (factor != NULL) *factor = sismo->factor_desplazamientos;
    return sismo->con_factor_desplazamientos;
}

BOOL sismocal_comprueba_hipotesis_estaticas(const datsismo_t *sismo, const datosCalc_t *datosCalc)
{
    ASERTO_PUNTERO(sismo);
    ASERTO_PUNTERO(datosCalc);
    if (sismo == NULL || datosCalc == NULL || !codigo_valido(sismo)) return FALSO;
    // Stays 0 when there is no code, so the calculation data must then hold no static seismic
    // hypotheses.
    uint16_t esperadas = 0;
    if (sismo->sismo != SIS_NINGUNO) {
        ASERTO(sismocal_hay_sismo_estatico(sismo) == CIERTO);
        // The condition just checked is tested again so that a dynamic code gives FALSO if
        // execution goes on past the check.
        if (!sismocal_hay_sismo_estatico(sismo)) return FALSO;
        ASERTO(sismo->sismo_x || sismo->sismo_y);
        esperadas = sismocal_num_hipotesis_sismo(sismo);
    }
    ASERTO_TEXTO(datosCalc->numTipos[3] == esperadas, "datosCalc->numTipos[3] == sismocal_num_hipotesis_sismo(sismo)");
    return datosCalc->numTipos[3] == esperadas ? CIERTO : FALSO;
}

BOOL sismocal_comprueba_simetria(const datsismo_t *sismo, const datosCalc_t *datosCalc)
{
    ASERTO_PUNTERO(sismo);
    ASERTO_PUNTERO(datosCalc);
    if (sismo == NULL || datosCalc == NULL || !codigo_valido(sismo)) return FALSO;
    // Starts true and can only be lowered, so one mismatch decides the result while the later
    // conditions are still examined.
    BOOL bien = CIERTO;
// each failed condition reported at its own line, the others still checked
#define EXIGE_SIMETRIA(c)        \
    do {                         \
        if (!(c)) {              \
            ASERTO_TEXTO(FALSO, #c); \
            bien = FALSO;        \
        }                        \
    } while (0)
    if (!sismocal_hay_sismo_dinamico(sismo)) {
        EXIGE_SIMETRIA(datosCalc->numDireccionesDinamicas == 0);
        // Also reached with no code in force, where the called check expects a count of 0.
        if (!sismocal_comprueba_hipotesis_estaticas(sismo, datosCalc)) bien = FALSO;
    } else {
        // Dynamic hypotheses are described by directions, hypotheses a direction and modes, so the
        // static count has to be empty.
        EXIGE_SIMETRIA(datosCalc->numTipos[3] == 0);
        EXIGE_SIMETRIA(datosCalc->numDireccionesDinamicas == sismocal_num_direcciones_dinamicas(sismo));
        EXIGE_SIMETRIA(datosCalc->numHipotesisDinamDireccion == sismocal_num_hip_direccion(sismo));
        EXIGE_SIMETRIA(datosCalc->numModos == sismocal_num_modos(sismo));
    }
#undef EXIGE_SIMETRIA
    return bien;
}

/* ---------------------------------------------------------------- spectra */

static array_t *puntos_nuevos(void) { return arr_Crear(0, elem_PUNTO2D, 0); }

double sismocal_coef_riesgo(double vida_util)
{
    ASERTO(vida_util > 0.);
    if (vida_util <= 0.) return 0.;
    // A life of 50 gives exactly 1; one of 100 gives 2 to the power 0.37, about 1.29.
    return pow(vida_util / 50., 0.37);
}

void sismocal_parametros_ncse(double C, double K, uint16_t amortiguamiento, double *nu, double *alfa_T0, double *T0,
                              double *T1)
{
    ASERTO(0.999 < C && C < 1.80001);
    ASERTO(0.999 < K && K < 1.50001);
    ASERTO(amortiguamiento > 0);
    // Computed whether or not alfa_T0 is wanted, because T1 divides by it. With C = 1 and K = 1 it
    // is 2.5, T0 is 0.15 and T1 is 0.215 * 4 / 2.5 = 0.344.
    const double a = (K - 1.25) * (3. * C - 3.8) + 2.3;
    // A damping of 5 gives 1 and one of 4 about 1.09. Zero damping falls back to 1 instead of
    // dividing by zero.
    if (nu != NULL) *nu = amortiguamiento > 0 ? pow(5. / amortiguamiento, 0.4) : 1.;
    if (alfa_T0 != NULL) *alfa_T0 = a;
    if (T0 != NULL) *T0 = 0.2 * K + 0.125 * C - 0.175;
    if (T1 != NULL) *T1 = 0.215 * K * (5. * C - 1.) / a;
}

// Straight rise up to T0, plateau up to T1, then a fall with 1 / T; the pieces meet at both
// limits. With nu 1, alfa_T0 2.5, T0 0.15, T1 0.344 and a start at one, T = 0.075 gives 1.75 and T
// = 0.688 gives 1.25.
double sismocal_alfa_ncse(double nu, double alfa_T0, double T0, double T1, double ordenada_inicial,
                          BOOL empieza_en_uno, double T)
{
    ASERTO(T0 > .0001);
    ASERTO(T1 > T0);
    ASERTO(alfa_T0 > 1.);
    ASERTO(T >= 0.);
    double alfa;
    if (T > T1) alfa = nu * alfa_T0 * T1 / T;
    else if (T > T0) alfa = nu * alfa_T0;
    else {
        // ordenada_inicial counts only when empieza_en_uno is false, and only on this rising
        // piece.
        const double a0 = empieza_en_uno ? 1. : ordenada_inicial;
        alfa = a0 + (nu * alfa_T0 - a0) * T / T0;
    }
    ASERTO(alfa > 0.);
    return alfa;
}

array_t *sismocal_espectro_ncse(double C, double K, uint16_t amortiguamiento, double ordenada_inicial,
                                BOOL empieza_en_uno)
{
    double nu, a, T0, T1;
    sismocal_parametros_ncse(C, K, amortiguamiento, &nu, &a, &T0, &T1);
    array_t *puntos = puntos_nuevos();
    for (double T : {0., T0, T1})
        arr_AnyadirPunto2D(puntos, T, sismocal_alfa_ncse(nu, a, T0, T1, ordenada_inicial, empieza_en_uno, T));
    // The falling branch is sampled at equal steps of ordinate, not of period, which puts more
    // points where the curve is steep. The period comes from inverting the branch: y runs from
    // 21/22 to 2/22 of a, so T runs from 22/21 of T1 to 11 times T1.
    for (int i = 0; i < 20; i++) {
        const double y = (1. - (i + 1) / 22.) * a;
        arr_AnyadirPunto2D(puntos, T1 * a / y, nu * y);
    }
    return puntos;
}

// Zone by soil: as, b, T1, T2.
static const double s_cirsoc[5][3][4] = {
    {{0.04, 0.12, 0.1, 1.6}, {0.04, 0.12, 0.1, 1.4}, {0.04, 0.12, 0.1, 1.2}},
    {{0.10, 0.30, 0.4, 1.2}, {0.09, 0.27, 0.3, 0.8}, {0.08, 0.24, 0.2, 0.6}},
    {{0.18, 0.54, 0.4, 1.1}, {0.17, 0.51, 0.3, 0.7}, {0.16, 0.48, 0.2, 0.5}},
    {{0.25, 0.75, 0.4, 1.0}, {0.25, 0.75, 0.3, 0.6}, {0.25, 0.75, 0.2, 0.35}},
    {{0.35, 1.05, 0.4, 1.0}, {0.35, 1.05, 0.3, 0.6}, {0.35, 1.05, 0.2, 0.35}},
};

void sismocal_parametros_cirsoc(uint16_t zona, int32_t terreno, double *as, double *b, double *T1, double *T2)
{
    // The zone is unsigned and needs only an upper limit; the soil is signed and needs both. After
    // the error the first row is used, so the outputs are still filled.
    if (zona > 4 || terreno < 0 || terreno > 2) {
        ERROR_INTERNO();
        zona = 0;
        terreno = 0;
    }
    const double *f = s_cirsoc[zona][terreno];
    if (as != NULL) *as = f[0];
    if (b != NULL) *b = f[1];
    if (T1 != NULL) *T1 = f[2];
    if (T2 != NULL) *T2 = f[3];
}

double sismocal_sa_cirsoc(double as, double b, double T1, double T2, double T, double porcentaje_amortiguamiento_critico)
{
    ASERTO(T1 > 0.);
    ASERTO(T2 > 0.);
    ASERTO(T1 < T2);
    ASERTO(T > -.000000001);
    ASERTO(.001 < as && as < 1.);
    ASERTO(.001 < b && b < 1.1);
    ASERTO(porcentaje_amortiguamiento_critico < 5.01);
    ASERTO(.49 < porcentaje_amortiguamiento_critico);
    double Sa;
    if (porcentaje_amortiguamiento_critico < 5.) {
        // Damping below 5 raises the plateau by d: at 2 percent d is about 1.58, and b = 0.75
        // becomes about 1.19.
        const double d = sqrt(5. / porcentaje_amortiguamiento_critico);
        if (T <= T1) Sa = as + (T / T1) * (d * b - as);
        else if (T <= T2) Sa = d * b;
        else Sa = b * pow(T2 / T, 2. / 3.) * ((T2 / T) * (d - 1.) + 1.);
    } else {
        // At 5 percent d would be 1 and the formulas above would reduce to these, so there is no
        // jump between the two cases.
        if (T <= T1) Sa = as + (T / T1) * (b - as);
        else if (T <= T2) Sa = b;
        else Sa = b * pow(T2 / T, 2. / 3.);
    }
    ASERTO(Sa > 0.);
    return Sa;
}

array_t *sismocal_espectro_cirsoc(uint16_t zona, int32_t terreno, double amortiguamiento)
{
    double as, b, T1, T2;
    sismocal_parametros_cirsoc(zona, terreno, &as, &b, &T1, &T2);
    array_t *puntos = puntos_nuevos();
    for (double T : {0., T1, T2}) arr_AnyadirPunto2D(puntos, T, sismocal_sa_cirsoc(as, b, T1, T2, T, amortiguamiento));
    for (int k = 1; k <= 20; k++) {
        // Evenly spaced from 1.1 to 3 times T2; T2 itself is already in the array.
        const double T = T2 * (1. + 0.1 * k);
        arr_AnyadirPunto2D(puntos, T, sismocal_sa_cirsoc(as, b, T1, T2, T, amortiguamiento));
    }
    return puntos;
}

void sismocal_parametros_nch(int32_t terreno, double *T0, double *p)
{
    // One row a soil: T0, then p.
    static const double tabla[4][2] = {{0.15, 2.0}, {0.30, 1.5}, {0.75, 1.0}, {1.20, 1.0}};
    if (terreno < 0 || terreno > 3) {
        ERROR_INTERNO();
        terreno = 0;
    }
    if (T0 != NULL) *T0 = tabla[terreno][0];
    if (p != NULL) *p = tabla[terreno][1];
}

double sismocal_alfa_nch(double T, double T0, double p)
{
    ASERTO(T >= 0.);
    // At zero the formula itself tends to 1. At T = T0 it gives (1 + 4.5) / 2 = 2.75 whatever p
    // is.
    if (fabs(T) < .00001) return 1.;
    const double x = T / T0;
    return (1. + 4.5 * pow(x, p)) / (1. + pow(x, 3.));
}

array_t *sismocal_espectro_nch(int32_t terreno)
{
    double T0, p;
    sismocal_parametros_nch(terreno, &T0, &p);
    ASERTO(.15 <= T0 && T0 <= 1.2);
    ASERTO(1. <= p && p <= 2.);
    array_t *puntos = puntos_nuevos();
    arr_AnyadirPunto2D(puntos, 0., sismocal_alfa_nch(0., T0, p));
    for (int k = 1; k <= 20; k++) {
        // Dividing by 21 keeps the twentieth point short of T0, which is added once after the
        // loop.
        const double T = k * T0 / 21.;
        arr_AnyadirPunto2D(puntos, T, sismocal_alfa_nch(T, T0, p));
    }
    arr_AnyadirPunto2D(puntos, T0, sismocal_alfa_nch(T0, T0, p));
    // Sum of 21 steps that each grow by 1.5, about 9974 times the first. The first step is sized
    // so that all 21 span from T0 to 10: with T0 = 0.15 it is about 0.001, fine near the peak and
    // coarse at the tail.
    double suma = 1.;
    for (int k = 1; k <= 20; k++) suma += pow(1.5, k);
    double paso = (10. - T0) / suma, T = T0;
    for (int k = 1; k <= 20; k++) {
        T += paso;
        arr_AnyadirPunto2D(puntos, T, sismocal_alfa_nch(T, T0, p));
        // The ratio must stay equal to the one in the sum above, or the points would miss the end
        // at 10.
        paso *= 1.5;
    }
    // The loop takes 20 of the 21 steps; the last is closed with the exact value 10, not the
    // accumulated one. With T0 = 0.15 the point before it lies at about 6.72.
    arr_AnyadirPunto2D(puntos, 10., sismocal_alfa_nch(10., T0, p));
    return puntos;
}

double sismocal_a0_nch(uint16_t zona)
{
    static const double a0[3] = {0.2, 0.3, 0.4};
    if (zona < 1 || zona > 3) {
        ERROR_INTERNO();
        return a0[0];
    }
    // Zones count from 1: zone 2 gives 0.3.
    return a0[zona - 1];
}

// Zone by soil: ao, c, Ta, Tb; the exponent r by soil.
static const double s_cfe[4][3][4] = {
    {{0.02, 0.08, 0.2, 0.6}, {0.04, 0.16, 0.3, 1.5}, {0.05, 0.20, 0.6, 2.9}},
    {{0.04, 0.14, 0.2, 0.6}, {0.08, 0.30, 0.3, 1.5}, {0.10, 0.36, 0.6, 2.9}},
    {{0.36, 0.36, 0.0, 0.6}, {0.64, 0.64, 0.0, 1.4}, {0.64, 0.64, 0.0, 1.9}},
    {{0.50, 0.50, 0.0, 0.6}, {0.86, 0.86, 0.0, 1.2}, {0.86, 0.86, 0.0, 1.7}},
};
// Floating constants are needed: in whole numbers 1 / 2 and 2 / 3 would both be 0 and the falling
// branch would turn flat.
static const double s_r_cfe[3] = {1. / 2., 2. / 3., 1.};

void sismocal_parametros_cfe(int32_t zona, int32_t terreno, double *ao, double *c, double *Ta, double *Tb, double *r)
{
    if (zona < 0 || zona > 3 || terreno < 0 || terreno > 2) {
        ERROR_INTERNO();
        // Both indices go back to 0 together, so the constants and the exponent r come from the
        // same soil.
        zona = terreno = 0;
    }
    const double *f = s_cfe[zona][terreno];
    if (ao != NULL) *ao = f[0];
    if (c != NULL) *c = f[1];
    if (Ta != NULL) *Ta = f[2];
    if (Tb != NULL) *Tb = f[3];
    if (r != NULL) *r = s_r_cfe[terreno];
}

// Zones C and D have Ta 0: their spectrum starts on the plateau, and the
// rising branch (the only one that divides by Ta) is never reached.
double sismocal_a_cfe(double ao, double c, double Ta, double Tb, double r, double T)
{
    ASERTO(T >= 0.);
    ASERTO(.01 < ao && ao < .9);
    ASERTO(.07 < c && c < .9);
    ASERTO(-.00001 < Ta && Ta < .61);
    ASERTO(.59 < Tb && Tb < 3.);
    ASERTO(.49 < r && r < 1.0001);
    double a;
    // The comparison must stay strict: with Ta = 0, T = 0 has to go to the plateau instead of
    // dividing by zero. In the first row of the table T = 0.1 gives 0.02 + 0.06 * 0.5 = 0.05.
    if (T < Ta) {
        ASERTO(Ta > .1);
        a = ao + (c - ao) * T / Ta;
    } else if (T <= Tb) a = c;
    else a = c * pow(Tb / T, r);
    ASERTO(a > 0.);
    return a;
}

array_t *sismocal_espectro_cfe(int32_t zona, int32_t terreno)
{
    double ao, c, Ta, Tb, r;
    sismocal_parametros_cfe(zona, terreno, &ao, &c, &Ta, &Tb, &r);
    array_t *puntos = puntos_nuevos();
    // When Ta is 0 the first two points coincide; they are both kept, so the number of points does
    // not depend on the zone.
    for (double T : {0., Ta, Tb}) arr_AnyadirPunto2D(puntos, T, sismocal_a_cfe(ao, c, Ta, Tb, r, T));
    for (int k = 1; k <= 20; k++) {
        const double T = Tb * (1. + 0.1 * k);
        arr_AnyadirPunto2D(puntos, T, sismocal_a_cfe(ao, c, Ta, Tb, r, T));
    }
    return puntos;
}

double sismocal_aa_nsr(uint16_t zona)
{
    static const double aa[10] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45};
    if (zona < 1 || zona > 10) {
        ERROR_INTERNO();
        return aa[0];
    }
    return aa[zona - 1];
}

double sismocal_i_nsr(int32_t grupo)
{
    static const double i[4] = {1.3, 1.2, 1.1, 1.0};
    if (grupo < 0 || grupo > 3) {
        ERROR_INTERNO();
        // Out of range, the last group's coefficient of 1 is used, which leaves a product
        // unchanged.
        return i[3];
    }
    return i[grupo];
}

double sismocal_s_nsr(int32_t terreno)
{
    static const double s[4] = {1.0, 1.2, 1.5, 2.0};
    if (terreno < 0 || terreno > 3) {
        ERROR_INTERNO();
        return s[0];
    }
    return s[terreno];
}

void sismocal_parametros_nsr(int32_t terreno, double *Tc, double *Tl, double *S)
{
    // Both corner periods scale with the soil coefficient: 1.2 gives Tc = 0.576 and Tl = 2.88.
    const double s = sismocal_s_nsr(terreno);
    if (Tc != NULL) *Tc = 0.48 * s;
    if (Tl != NULL) *Tl = 2.4 * s;
    if (S != NULL) *S = s;
}

// The ordinate; fundamental says whether T is the period of the mode of
// the largest mass (that mode keeps the plateau).
static double ordenada_nsr(double Tc, double Tl, double S, BOOL tramo_inicial, BOOL fundamental, double T)
{
    ASERTO(T > -.000001);
    // The branches are tested from the longest period down and meet at their limits: 1.2 * S / Tl
    // is 0.5, 1.2 * S / Tc is 2.5, and the rising line reaches 2.5 at 0.3.
    if (T >= Tl) return 0.5;
    if (T >= Tc) return 1.2 * S / T;
    // The rising line ends at 0.3, so Tc has to lie beyond it for a plateau to exist; the smallest
    // Tc of the soil table is 0.48.
    ASERTO(Tc > .3);
    if (tramo_inicial && T < 0.3 && !fundamental) return 1. + 5. * T;
    return 2.5;
}

double sismocal_sa_nsr(double Tc, double Tl, double S, BOOL tramo_inicial, double T_mas_masa, double T)
{
    ASERTO(T_mas_masa > -.000001);
    // Periods are compared with a tolerance, so the mode is still recognised when its period
    // differs by rounding.
    const BOOL fundamental = fabs(T_mas_masa - T) < 1e-8 ? CIERTO : FALSO;
    return ordenada_nsr(Tc, Tl, S, tramo_inicial, fundamental, T);
}

array_t *sismocal_espectro_nsr(int32_t terreno, BOOL tramo_inicial)
{
    double Tc, Tl, S;
    sismocal_parametros_nsr(terreno, &Tc, &Tl, &S);
    array_t *puntos = puntos_nuevos();
    for (double T : {0., 0.3, Tc}) arr_AnyadirPunto2D(puntos, T, ordenada_nsr(Tc, Tl, S, tramo_inicial, FALSO, T));
    for (int k = 1; k <= 20; k++) {
        const double T = Tc + k * (Tl - Tc) / 20.;
        arr_AnyadirPunto2D(puntos, T, ordenada_nsr(Tc, Tl, S, tramo_inicial, FALSO, T));
    }
    // The loop's last point already falls on Tl up to rounding, and both branches give about 0.5
    // there. The largest Tl is 4.8, so 5 closes the curve for every soil.
    for (double T : {Tl, 5.}) arr_AnyadirPunto2D(puntos, T, ordenada_nsr(Tc, Tl, S, tramo_inicial, FALSO, T));
    return puntos;
}

/* ---------------------------------------------------------------- reductions */

double sismocal_reduccion_cirsoc(uint16_t zona, int32_t terreno, double ductilidad, double T)
{
    double T1;
    sismocal_parametros_cirsoc(zona, terreno, NULL, NULL, &T1, NULL);
    // Grows in a straight line from 1 at T = 0 to the full ductility at T1. With ductility 4 and
    // T1 = 0.2, T = 0.1 gives 2.5. A ductility below 1 would trip the check that follows.
    const double R = T > T1 ? ductilidad : 1. + (ductilidad - 1.) * T / T1;
    ASERTO(R > .9999);
    return R;
}

double sismocal_reduccion_nch(int32_t terreno, double R0, double T_mas_masa)
{
    double T0;
    sismocal_parametros_nch(terreno, &T0, NULL);
    ASERTO(T_mas_masa > .000000001);
    ASERTO_TEXTO(R0 > 0., "factor_modificacion_respuesta > 0.");
    // With T0 = 0.3, R0 = 10 and a period of 0.3 this is 1 + 0.3 / (0.03 + 0.03) = 6; for long
    // periods it approaches 1 + R0.
    return 1. + T_mas_masa / (0.10 * T0 + T_mas_masa / R0);
}

double sismocal_reduccion_cfe(int32_t zona, int32_t terreno, double Q, double T)
{
    double Ta;
    sismocal_parametros_cfe(zona, terreno, NULL, NULL, &Ta, NULL, NULL);
    ASERTO(Q >= 1.);
    // The comparison includes equality so that Ta = 0 takes Q and never divides by zero. With Q =
    // 4 and Ta = 0.2, T = 0.05 gives 1.75.
    const double Qp = T >= Ta ? Q : 1. + (Q - 1.) * T / Ta;
    ASERTO(Qp > .9999);
    return Qp;
}

double sismocal_reduccion_ductilidad(const datsismo_t *sismo, double T_segundos, double T_mas_masa)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 1.;
    ASERTO(T_segundos > 0.);
    ASERTO(sismocal_hay_sismo_dinamico(sismo) == CIERTO);
    switch (sismo->sismo) {
    case SIS_DINAMICO: return sismo->sismo_dinamico.reduccion;
    case SIS_NCSE94: return sismo->sismo_NCSE.ductilidad;
    case SIS_DINAM_RSA: return sismo->sismo_RSA.coef_comportamiento;
    case SIS_CIRSOC: {
        const sismo_CIRSOC_t *c = &sismo->sismo_CIRSOC;
        // The record holds the locality, not the zone, so the zone is looked up on each call; it
        // only affects T1, the end of the rise.
        return sismocal_reduccion_cirsoc(sislocal_zona_cirsoc(c->provincia, c->termino), c->terreno, c->ductilidad,
                                         T_segundos);
    }
    // Uses the period of the mode with the largest mass, not the mode's own, so all modes of a
    // calculation share one factor.
    case SIS_NCH433: return sismocal_reduccion_nch(sismo->sismo_NCH.terreno, sismo->sismo_NCH.R0, T_mas_masa);
    case SIS_CFE:
        return sismocal_reduccion_cfe(sismo->sismo_CFE.zona, sismo->sismo_CFE.terreno,
                                      sismo->sismo_CFE.factor_comportamiento_sismico, T_segundos);
    case SIS_NSR: return sismo->sismo_NSR.coef_disipacion_energia;
    default: ERROR_INTERNO(); return 1.;
    }
}

double sismocal_reduccion_desplazamientos(const datsismo_t *sismo, double T_segundos, double T_mas_masa)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 1.;
    ASERTO(T_segundos > 0.);
    // CIRSOC displacements take the full ductility even for short periods, where the forces are
    // reduced by less: with ductility 4 and half of T1, 4 against 2.5. The other codes use one
    // factor for both.
    if (sismo->sismo == SIS_CIRSOC) return sismo->sismo_CIRSOC.ductilidad;
    return sismocal_reduccion_ductilidad(sismo, T_segundos, T_mas_masa);
}
