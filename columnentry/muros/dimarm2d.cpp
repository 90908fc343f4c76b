// dimarm2d.cpp - tie arrangements and node reinforcement of a wall piece
// (see dimarm2d.h).
#define MODULO_FUENTE "dimarm2d (ARMADO2D)"
#include "dimarm2d.h"

#include <cmath>

#include "compcrit.h"
#include "critarm.h"
#include "datmater.h"
#include "tabrec.h"
#include "veassert.h"

namespace {

double diam_mm(const serie_diametros_t *s, uint16_t i) { return i < s->numDiams ? s->diam[i].diametro_mm : 0.0; }
double area(const serie_diametros_t *s, uint16_t i) { return i < s->numDiams ? s->diam[i].area_m2 : 0.0; }

// The first usable diameter (list order) larger than `mayor_que` mm; the
// last one when none.
uint16_t primero_mayor(const uint16_t *u, uint16_t n, const serie_diametros_t *s, double mayor_que)
{
    for (uint16_t i = 0; i < n; i++)
        if (diam_mm(s, u[i]) > mayor_que) return u[i];
    return u[n - 1];
}

// The next larger usable diameter; FALSO when there is none.
BOOL siguiente_mayor(const uint16_t *u, uint16_t n, const serie_diametros_t *s, uint16_t *indDiam)
{
    const double actual = diam_mm(s, *indDiam);
    for (uint16_t i = 0; i < n; i++)
        if (diam_mm(s, u[i]) > actual + 0.00001) {
            *indDiam = u[i];
            return CIERTO;
        }
    return FALSO;
}

}   // namespace

BOOL dimarm2d_ArmaduraTransversal(const uint16_t *u, uint16_t n, const serie_diametros_t *serie_V,
                                  const serie_diametros_t *serie_T, uint16_t indAceroV, uint16_t indAceroEstr,
                                  const cara2d_t *izq, const cara2d_t *der, double q, double espesor_m, double ancho_m,
                                  uint16_t *indDiam, uint16_t *ramas, double *sepHor, double *sepVer)
{
    ASERTO(n > 0 && u != NULL);
    if (n == 0 || u == NULL) return FALSO;
    uint16_t indDiamMax = u[0];
    for (uint16_t i = 1; i < n; i++)
        if (diam_mm(serie_T, u[i]) > diam_mm(serie_T, indDiamMax)) indDiamMax = u[i];
    const double dmin = critarm_Diametro_Minimo_Transversal(serie_V, serie_T, indAceroV, indAceroEstr, der->indDiamV,
                                                            izq->indDiamV, der->indDiamH, izq->indDiamH, espesor_m,
                                                            ancho_m);
    if (diam_mm(serie_T, indDiamMax) < dmin) return FALSO;
    const uint16_t inicial = primero_mayor(u, n, serie_T, dmin - 0.1);
    const uint16_t indDiamPrueba =
        diam_mm(serie_T, indDiamMax) > 8.0 ? primero_mayor(u, n, serie_T, 7.9) : indDiamMax;
    const double incV = fmax(izq->separacionH, der->separacionH), incH = fmax(izq->separacionV, der->separacionV);
    ASERTO(incV >= 0.01 && incV <= 1.0);
    ASERTO(incH >= 0.01 && incH <= 1.0);
    if (!(incV >= 0.01 && incV <= 1.0 && incH >= 0.01 && incH <= 1.0)) return FALSO;
    const BOOL obligatorio = critarm_Obligatorio_Armado_Transversal(der->indDiamV, izq->indDiamV, der->separacionV,
                                                                    izq->separacionV, espesor_m, ancho_m, serie_V);
    const BOOL todas = compcrit_separacion_vertical_excesiva(serie_V, izq, der, espesor_m, ancho_m);
    if (fabs(izq->separacionV - der->separacionV) > 0.00001) return FALSO;

    uint16_t d = inicial, r = 1;
    double sh = todas ? incH : 2 * incH, sv = 2 * incV;
    if (obligatorio && sv > 0.25) sv = incV;
    // each step either narrows a spacing, adds a leg (at most two) or moves
    // to a larger diameter of a finite list, so the loop ends
    for (;;) {
        if (armado2d_CuantiaTransversal(serie_T, sv, sh, d, r) >= q) break;
        if (d < indDiamPrueba && d < indDiamMax && siguiente_mayor(u, n, serie_T, &d)) {
        } else if (sh > sv && sh >= 2 * incH - 1e-9) {
            sh -= incH;
        } else if (sv >= 2 * incV - 1e-9) {
            sv -= incV;
        } else if (sh >= 2 * incH - 1e-9) {
            sh -= incH;
        } else if (r < DIMARM2D_MAX_RAMAS) {
            r++;
            sh = todas ? incH : 2 * incH;
            sv = 2 * incV;
            d = inicial;
        } else if (!(d < indDiamMax && siguiente_mayor(u, n, serie_T, &d))) {
            break;
        }
    }
    *indDiam = d;
    *ramas = r;
    *sepHor = sh;
    *sepVer = sv;
    return armado2d_CuantiaTransversal(serie_T, sv, sh, d, r) >= q ? CIERTO : FALSO;
}

BOOL dimarm2d_RefuerzoLongitudinal(double factor_tension, const serie_diametros_t *barras,
                                   const tabla_armado_t *tablaPant, uint16_t indDiam, double separacion_actual,
                                   uint16_t *ind, double *sep, double *inc)
{
    ASERTO(separacion_actual >= 0.001 && separacion_actual <= 2.0);
    *ind = DIMARM2D_SIN_REFUERZO;
    *sep = -100.0;
    *inc = 0.0;
    if (!(separacion_actual >= 0.001 && separacion_actual <= 2.0)) return CIERTO;
    *inc = (factor_tension - 1.0) * area(barras, indDiam) / separacion_actual;
    ASERTO(*inc > 0.0);
    const tab_diametros_t *l = tablaPant != NULL ? &tablaPant->diametros : NULL;
    for (uint16_t i = 0; l != NULL && i < l->numDiams; i++)
        for (int k = 1; k <= 3; k++) {
            const double s = separacion_actual / k;
            if (area(barras, l->indDiam[i]) / s > *inc - 0.00000000001) {
                *ind = l->indDiam[i];
                *sep = s;
                return FALSO;
            }
        }
    return CIERTO;
}

BOOL dimarm2d_RefuerzoTransversal(double factor_tension, const serie_diametros_t *barras, const uint16_t *u,
                                  uint16_t n, uint16_t num_ramas, uint16_t indDiam, double sh, double sv,
                                  uint16_t *ramas_refuerzo, uint16_t *ind, double *inc)
{
    ASERTO(num_ramas > 0 && num_ramas < 4);
    ASERTO(sh > 0.0001 && sv > 0.0001);
    ASERTO(factor_tension > 0.99999);
    if (!(num_ramas > 0 && num_ramas < 4 && sh > 0.0001 && sv > 0.0001)) return CIERTO;
    *inc = (factor_tension - 1.0) * num_ramas * area(barras, indDiam) / (sh * sv);
    if (num_ramas == 3) return CIERTO;
    for (uint16_t k = 1; k <= 3 - num_ramas; k++)
        for (uint16_t i = 0; i < n; i++)
            if (k * area(barras, u[i]) / (sh * sv) >= *inc) {
                *ramas_refuerzo = k;
                *ind = u[i];
                return FALSO;
            }
    return CIERTO;
}
