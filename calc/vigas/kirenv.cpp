// Brings the forces known at a bar's calculation points to a fixed set of sections, combines them
// there and keeps the extremes. The sections are interpolated per hypothesis first, because the
// combinations work on hypotheses; kir_envolvente then runs them section by section and stores
// both the envelope and each combination's values. That store is allocated during the run and
// belongs to the envelope until kir_libera_envolvente. A last step lays the extremes out as the
// flat value lists of the file types. Forces go in the order shear, moment, torsion throughout.
#define MODULO_FUENTE "kirenv (KIRVO)"
#include "kirenv.h"

#include <cmath>
#include <cstring>

#include "datcalc.h"
#include "fpe.h"
#include "velkspy.h"
#include "veassert.h"

/* ---------------------------------------------------------------- sections */

static double posicion(const kir_barra_t *b, int p)
{
    // Without stored positions the points are evenly spaced; this needs at least two points, which
    // the caller checks first.
    return b->pos_rel != NULL ? b->pos_rel[p] : (double)p / (b->numPuntos - 1);
}

// Lagrange parabola through (x0, y0), (x1, y1), (x2, y2) at x.
static double parabola(double x, double x0, double y0, double x1, double y1, double x2, double y2)
{
    return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) + y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
           y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
}

BOOL kir_secciones(const kir_barra_t *barra, uint16_t numHip, const double *puntos, double *secc)
{
    double u[KIR_SECCIONES];
    for (int i = 0; i < KIR_SECCIONES; i++) u[i] = (double)i / (KIR_SECCIONES - 1);
    return kir_secciones_en(barra, numHip, puntos, KIR_SECCIONES, u, secc);
}

// Input is ordered by point, then hypothesis; output by hypothesis, then section. u holds
// fractions of the bar length, in any order.
BOOL kir_secciones_en(const kir_barra_t *barra, uint16_t numHip, const double *puntos, int numSec, const double *u,
                      double *secc)
{
    ASERTO_PUNTERO(barra);
    const int n = barra->numPuntos;
    // The upper bound protects the fixed array x below.
    if (n < 2 || n > KIR_MAX_PUNTOS || numHip == 0) return FALSO;
    double x[KIR_MAX_PUNTOS];
    for (int p = 0; p < n; p++) {
        x[p] = posicion(barra, p);
        // Strictly increasing positions keep every denominator of the interpolation away from
        // zero. NaN needs its own test because it would slip through the comparison.
        if (!std::isfinite(x[p]) || (p > 0 && x[p] <= x[p - 1])) return FALSO;
    }
    if (fabs(x[0]) > 1e-9 || fabs(x[n - 1] - 1.) > 1e-9) return FALSO;
    for (int i = 0; i < numSec; i++) {
        // A fraction beyond the bar takes the value at its end; nothing is extrapolated.
        const double xi = fmin(fmax(u[i], 0.), 1.);
        int j = 0;   // the interval [x[j], x[j+1]] holding xi
        while (j < n - 2 && xi > x[j + 1]) j++;
        // the three points of the parabola: the interval and its nearer neighbour
        int k = j;
        if (n >= 3) {
            // With points at 0, 0.25, 0.5, 0.75 and 1, xi = 0.30 uses the first three, xi = 0.45
            // the middle three, and the last interval always the last three.
            if (j == n - 2) k = n - 3;
            else if (j > 0 && xi - x[j] < x[j + 1] - xi) k = j - 1;
        }
        const double t = (xi - x[j]) / (x[j + 1] - x[j]);
        for (uint16_t h = 0; h < numHip; h++) {
            const double *a = &puntos[((size_t)j * numHip + h) * KIR_VALORES_PUNTO];
            const double *b = &puntos[((size_t)(j + 1) * numHip + h) * KIR_VALORES_PUNTO];
            double *s = &secc[((size_t)h * numSec + i) * KIR_ESF_SECCION];
            // Shear and torsion vary linearly between points, while the moment follows a parabola,
            // which is exact under a uniform load. With two points the moment is linear too.
            s[0] = a[0] + t * (b[0] - a[0]);
            s[2] = a[2] + t * (b[2] - a[2]);
            if (n >= 3) {
                const double *p0 = &puntos[((size_t)k * numHip + h) * KIR_VALORES_PUNTO];
                const double *p1 = &puntos[((size_t)(k + 1) * numHip + h) * KIR_VALORES_PUNTO];
                const double *p2 = &puntos[((size_t)(k + 2) * numHip + h) * KIR_VALORES_PUNTO];
                s[1] = parabola(xi, x[k], p0[1], x[k + 1], p1[1], x[k + 2], p2[1]);
            } else {
                s[1] = a[1] + t * (b[1] - a[1]);
            }
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- envelopes */

BOOL kir_envolvente(const datosCalc_t *datosCalc, const datsismo_t *sismo, const CoefsComb *coefs, uint16_t numHip,
                    const double *secc, kir_envolvente_t *env)
{
    ASERTO_PUNTERO(env);
    // The old contents are overwritten without being freed, so an envelope already filled must be
    // released before it is passed again.
    memset(env, 0, sizeof *env);
    double datos[NUM_MAX_HIP_FRONT_TOTAL * KIR_ESF_SECCION] = {};
    if (numHip == 0 || numHip > NUM_MAX_HIP_FRONT_TOTAL) return FALSO;
    // the combinations run over every front hypothesis of the job: forces
    // of another count would be read short
    if (datosCalc == NULL || numHip != obcmb_numHipFrontTotal(datosCalc)) {
        aviso_interno("Los esfuerzos tienen %u hipotesis y el calculo %u", FALSO, (unsigned)numHip,
                      datosCalc != NULL ? (unsigned)obcmb_numHipFrontTotal(datosCalc) : 0u);
        return FALSO;
    }
    for (int i = 0; i < KIR_SECCIONES; i++) {
        // Gathers one section of all hypotheses into the contiguous block that the combination
        // call reads.
        for (uint16_t h = 0; h < numHip; h++)
            for (int c = 0; c < KIR_ESF_SECCION; c++)
                datos[h * KIR_ESF_SECCION + c] = secc[((size_t)h * KIR_SECCIONES + i) * KIR_ESF_SECCION + c];
        EsfComb e = {};
        obcmb_esfuerzos_combinados(datosCalc, sismo, KIR_ESF_SECCION, datos, coefs, &e);
        // The store is sized from section 0, so a different count later would not fit it. Failure
        // releases both the combinations and what the envelope already holds.
        if (e.numero == 0 || (i > 0 && e.numero != env->numEntradas)) {
            obcmb_libera_esf_comb(&e);
            kir_libera_envolvente(env);
            return FALSO;
        }
        if (i == 0) {
            env->numEntradas = e.numero;
            env->comb = (double *)mem_calloc((size_t)e.numero * KIR_SECCIONES * KIR_ESF_SECCION, sizeof(double));
            // The torsion extremes are seeded once, as they cover the whole bar. Starting from a
            // real value rather than 0 lets a maximum be negative.
            env->tmax = env->tmin = e.comb[0].esf[2];
        }
        env->vmax[i] = env->vmin[i] = e.comb[0].esf[0];
        env->mmax[i] = env->mmin[i] = e.comb[0].esf[1];
        for (uint16_t k = 0; k < e.numero; k++) {
            const double *v = e.comb[k].esf;
            env->vmax[i] = fmax(env->vmax[i], v[0]);
            env->vmin[i] = fmin(env->vmin[i], v[0]);
            env->mmax[i] = fmax(env->mmax[i], v[1]);
            env->mmin[i] = fmin(env->mmin[i], v[1]);
            env->tmax = fmax(env->tmax, v[2]);
            env->tmin = fmin(env->tmin, v[2]);
            // Stored by combination, then section, so each combination's forces along the bar are
            // contiguous.
            memcpy(&env->comb[((size_t)k * KIR_SECCIONES + i) * KIR_ESF_SECCION], v, KIR_ESF_SECCION * sizeof(double));
        }
        obcmb_libera_esf_comb(&e);
    }
    return CIERTO;
}

void kir_libera_envolvente(kir_envolvente_t *env)
{
    if (env == NULL) return;
    if (env->comb != NULL) mem_free(env->comb);
    // Clearing the pointer makes a second call harmless; the extremes stay readable.
    env->comb = NULL;
    env->numEntradas = 0;
}

int kir_valores_fichero(const kir_envolvente_t *env, int tipo, double *maximos, double *minimos)
{
    const int num = fpe_num_valores(tipo);
    if (num == 0) return 0;
    // Slots that the chosen type has but the code below does not fill stay at 0.
    for (int i = 0; i < num; i++) {
        maximos[i] = 0.;
        if (minimos != NULL && tipo != FPE_TRANS_CIMENTACION) minimos[i] = 0.;
    }
    // This type takes absolute values of shear and moment only: no signs, no torsion, and minimos
    // is left untouched.
    if (tipo == FPE_TRANS_CIMENTACION) {
        for (int i = 0; i < KIR_SECCIONES; i++) {
            maximos[i] = fmax(fabs(env->vmax[i]), fabs(env->vmin[i]));
            maximos[KIR_SECCIONES + i] = fmax(fabs(env->mmax[i]), fabs(env->mmin[i]));
        }
        return num;
    }
    for (int i = 0; i < KIR_SECCIONES; i++) {
        maximos[i] = env->vmax[i];
        minimos[i] = env->vmin[i];
        maximos[KIR_SECCIONES + i] = env->mmax[i];
        minimos[KIR_SECCIONES + i] = env->mmin[i];
    }
    // Torsion has a single slot after the shear and moment blocks, as it is one extreme for the
    // bar.
    maximos[2 * KIR_SECCIONES] = env->tmax;
    minimos[2 * KIR_SECCIONES] = env->tmin;
    return num;
}
