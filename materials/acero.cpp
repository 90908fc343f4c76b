// acero.cpp - steel stress-strain law.
#include "acero.h"

#include <cmath>

#include "datmater.h"
#include "veassert.h"

#define MODULO_FUENTE "acero.c (DATMATER)"

#define MAX_EVALUACIONES 1000

// The strain of the curved law at a stress, for codes 5 (cuadratica) and 1
// to 4 (grado 5).
static double s_deform(BOOL cuadratica, double F, double Es, double fyd)
{
    // r is 0 at 0.7 fyd, so the curve leaves the straight line there without a step. At F = fyd, r
    // is 0.3 and both terms add about 0.002 (0.02222 * 0.09 and 0.823 * 0.00243), which is the
    // strain limit the caller uses.
    double r = F / fyd - 0.7;
    if (cuadratica) return F / Es + 0.022222222222222223 * r * r;
    return F / Es + 0.823 * r * r * r * r * r;
}

static double s_derivada(BOOL cuadratica, double F, double Es, double fyd)
{
    // Must stay the exact derivative of s_deform: 0.0444 is twice 0.0222 and 4.115 is five times
    // 0.823. From 0.7 fyd upwards it is at least 1 / Es, so the Newton step does not divide by
    // zero.
    double r = F / fyd - 0.7;
    if (cuadratica) return 1. / Es + 0.044444444444444446 / fyd * r;
    return 1. / Es + 4.115 / fyd * r * r * r * r;
}

// Newton from the linear stress; past the evaluation limit, bisection of the
// root bracketed between 0.7 fyd and the linear stress.
static double s_resuelve(BOOL cuadratica, double e, double Es, double fyd, double F_lineal)
{
    double F = F_lineal;
    int iteraciones = 0;
    for (;;) {
        iteraciones++;
        if (iteraciones >= MAX_EVALUACIONES) {
            // Bound to fail when reached, since the counter is then 1000: it serves as the report
            // before the bisection.
            ASERTO(iteraciones < 1000);
            break;
        }
        double dif = s_deform(cuadratica, F, Es, fyd) - e;
        if (std::fabs(dif) < 1e-9) return F;
        F -= dif / s_derivada(cuadratica, F, Es, fyd);
        if (!std::isfinite(F)) break;
    }
    // The bracket holds because the caller comes here only with F_lineal above 0.7 fyd: the law
    // gives less than e at a, and e plus a term that is not negative at b.
    double a = 0.7 * fyd, b = F_lineal;
    for (int i = 0; i < 200 && b - a > 1e-12 * fyd; i++) {
        double m = 0.5 * (a + b);
        if (s_deform(cuadratica, m, Es, fyd) < e) a = m;
        else b = m;
    }
    return 0.5 * (a + b);
}

double acero_tension_deformacion(int32_t norma, double Es, int formato, double coefCompatibilizacion,
                                 double Ec, double fyd, int tipo, double deformacion)
{
    ASERTO(fyd > 1000. && fyd < 10000.);
    ASERTO(Es > 1500000. && Es < 2500000.);
    if (formato != 1) return Ec * coefCompatibilizacion * deformacion;
    if (tipo == DN) {
        double s = Es * deformacion;
        // With fyd 4000 and Es 2100000, a strain of 0.01 gives 21000, past yield, so the result is
        // 4000.01. The whole strain is added, not just the part beyond yield.
        if (s > fyd) s = fyd + deformacion;
        else if (s < -fyd) s = -fyd + deformacion;
        return s;
    }
    ASERTO(tipo == EF);
    // The EF law is solved for the absolute strain and the sign is put back at the return.
    double e = std::fabs(deformacion);
    double F_lineal = Es * e;
    double F;
    if (F_lineal <= 0.7 * fyd) {
        F = F_lineal;
    } else if (e > fyd / Es + 0.002) {
        F = fyd + e;   // the branch past the curved law, as for the DN steel
    } else if (norma == 5) {
        F = s_resuelve(CIERTO, e, Es, fyd, F_lineal);
        ASERTO(F > 0.7 * fyd);
        ASERTO(F <= F_lineal);
        // The margin over fyd leaves room for the Newton tolerance near the strain limit.
        ASERTO(F <= 1.001 * fyd);
    } else {
        ASERTO(norma > 0 && norma < 5);
        F = s_resuelve(FALSO, e, Es, fyd, F_lineal);
        ASERTO(F > 0.7 * fyd);
        ASERTO(F <= F_lineal);
        // The curved law of these codes reaches past fyd before its strain
        // limit; the design stress never exceeds fyd.
        if (F > fyd) F = fyd;
    }
    return deformacion < 0. ? -F : F;
}

double acero_tension_perno(int32_t norma, double Es, int formato, double coefCompatibilizacion,
                           double Ec, double fyd, int tipo, double deformacion)
{
    if (deformacion >= 0.) return deformacion;
    return acero_tension_deformacion(norma, Es, formato, coefCompatibilizacion, Ec, fyd, tipo, deformacion);
}

/* ---------------------------------------------------------------- strain limits */

#undef MODULO_FUENTE
#define MODULO_FUENTE "dimhorm.c (DATMATER)"

double dimhorm_deform_max_hormigon(int32_t norma)
{
    if (norma >= 1 && norma <= 5) return 0.0035;
    if (norma == NORMA_ACI || norma == NORMA_ACI_CHILE) return 0.003;
    ERROR_INTERNO();
    return 0.;
}

double dimhorm_deform_compresion_centrada(int32_t norma)
{
    if (norma >= 1 && norma <= 5) return 0.002;
    if (norma == NORMA_ACI || norma == NORMA_ACI_CHILE) return 0.003;
    ERROR_INTERNO();
    return 0.;
}

double dimhorm_deform_min_barras(int32_t norma)
{
    // Code 3 has to be tested before the range, which also contains it. The limits are negative
    // because they are tension strains.
    if (norma == 3) return -0.005;
    if (norma >= 1 && norma <= 7) return -0.01;
    ERROR_INTERNO();
    return 0.;
}
