// sisacel.cpp - the spectral acceleration at a period (see sisacel.h).
#define MODULO_FUENTE "sisacel (SISMO)"
#include "sisacel.h"

#include <cmath>

#include "array.h"
#include "sislocal.h"
#include "sismocal.h"
#include "veassert.h"

// Linear interpolation of the user's points, held at both ends; FALSO for
// no points or periods that go back.
static BOOL interpola(const array_t *p, double T, double *y)
{
    const uint32_t n = p != NULL ? arr_GetNumElementos(p) : 0;
    if (n == 0) return FALSO;
    double x0, y0;
    arr_GetPunto2D(p, 0, &x0, &y0);
    // The whole list is checked before any value is taken, so a period that goes back refuses the
    // spectrum even when T lies before it. Equal consecutive periods pass.
    for (uint32_t i = 1; i < n; i++) {
        double x1, y1;
        arr_GetPunto2D(p, i, &x1, &y1);
        if (x1 < x0) return FALSO;
        x0 = x1;
    }
    arr_GetPunto2D(p, 0, &x0, &y0);
    if (T <= x0) {
        *y = y0;
        return CIERTO;
    }
    for (uint32_t i = 1; i < n; i++) {
        double x1, y1;
        arr_GetPunto2D(p, i, &x1, &y1);
        // x0, y0 hold the previous point and T is already known to be beyond x0. With points (0,
        // 1) and (0.2, 2.5), T = 0.1 gives 1 + 1.5 * 0.1 / 0.2 = 1.75. Where two points share a
        // period, T exactly there takes the first ordinate and a longer T starts from the second.
        if (T <= x1) {
            *y = x1 > x0 ? y0 + (y1 - y0) * (T - x0) / (x1 - x0) : y1;
            return CIERTO;
        }
        // After the last turn these keep the final point, whose ordinate serves for longer
        // periods.
        x0 = x1;
        y0 = y1;
    }
    *y = y0;
    return CIERTO;
}

// Zone 1..3 of the record's NCh433 locality, 0 when the table lacks it.
static uint16_t zona_nch(const sismo_NCH_t *n)
{
    sislocal_pais_t *pais = sislocal_lee_pais(SIS_NCH433);
    if (pais == NULL) return 0;
    uint16_t zona = 0;
    // Existence is asked first because sislocal_busca reports a missing pair with a notice; this
    // way the lookup fails quietly with 0.
    if (sislocal_existe(SIS_NCH433, n->region, n->comuna)) {
        const sislocal_termino_t *t = sislocal_busca(pais, n->region, n->comuna);
        if (t != NULL) zona = t->zona_sismica;
    }
    // t points into pais, so the zone has to be copied out before the table is freed.
    sislocal_libera_pais(pais);
    return zona;
}

BOOL sisacel_aceleracion(const datsismo_t *s, double T, double T_mas_masa, double *a)
{
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(a);
    if (a == NULL) return FALSO;
    *a = 0.;
    if (s == NULL || !sismocal_hay_sismo_dinamico(s)) return FALSO;
    ASERTO(T >= 0.);
    // Written as a negation so that a NaN period is refused too.
    if (!(T >= 0.)) return FALSO;
    double v = 0.;
    switch (s->sismo) {
    case SIS_DINAMICO: {
        double y;
        if (!interpola(s->sismo_dinamico.puntos_espectro, T, &y)) return FALSO;
        v = s->sismo_dinamico.aceleracion * y;
        break;
    }
    case SIS_NCSE94: {
        const sismo_NCSE_t *n = &s->sismo_NCSE;
        double nu, alfa, T0, T1;
        sismocal_parametros_ncse(n->C, n->K, n->amortiguamiento, &nu, &alfa, &T0, &T1);
        // The risk factor is 1 for a life of 50 years; 100 years gives 2^0.37, about 1.29.
        const double ac = sismot_aceleracion_basica(n) * sismocal_coef_riesgo(n->vida_util);
        v = ac * sismocal_alfa_ncse(nu, alfa, T0, T1, n->ductilidad, CIERTO, T);
        break;
    }
    case SIS_CIRSOC: {
        const sismo_CIRSOC_t *c = &s->sismo_CIRSOC;
        double as, b, T1, T2;
        sismocal_parametros_cirsoc(sislocal_zona_cirsoc(c->provincia, c->termino), c->terreno, &as, &b, &T1, &T2);
        v = sismocal_sa_cirsoc(as, b, T1, T2, T, (double)c->amortiguamiento);
        break;
    }
    case SIS_NCH433: {
        const uint16_t zona = zona_nch(&s->sismo_NCH);
        // Zone 0 is zona_nch's answer for a locality it could not find, so the caller gets FALSO
        // with *a at 0.
        if (zona < 1 || zona > 3) return FALSO;
        double T0, p;
        sismocal_parametros_nch(s->sismo_NCH.terreno, &T0, &p);
        v = sismocal_a0_nch(zona) * sismocal_alfa_nch(T, T0, p);
        break;
    }
    case SIS_CFE: {
        double ao, c, Ta, Tb, r;
        sismocal_parametros_cfe(s->sismo_CFE.zona, s->sismo_CFE.terreno, &ao, &c, &Ta, &Tb, &r);
        v = sismocal_a_cfe(ao, c, Ta, Tb, r, T);
        break;
    }
    case SIS_NSR: {
        const sismo_NSR_t *n = &s->sismo_NSR;
        double Tc, Tl, S;
        sismocal_parametros_nsr(n->terreno, &Tc, &Tl, &S);
        // The only case that uses T_mas_masa; the others ignore it.
        v = sismocal_aa_nsr(n->zona_sismica) * sismocal_i_nsr(n->grupo) *
            sismocal_sa_nsr(Tc, Tl, S, n->tramo_inicial, T_mas_masa, T);
        break;
    }
    default: return FALSO;   // SIS_DINAM_RSA: no spectrum
    }
    // Zero, negative, NaN and infinite results are all refused, so CIERTO always comes with a
    // positive finite *a.
    if (!(v > 0.) || !std::isfinite(v)) return FALSO;
    *a = v;
    return CIERTO;
}

double sisacel_amortiguamiento(const datsismo_t *s)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 5.;
    switch (s->sismo) {
    case SIS_NCSE94: return s->sismo_NCSE.amortiguamiento;
    case SIS_CIRSOC: return s->sismo_CIRSOC.amortiguamiento;
    case SIS_DINAM_RSA: {
        static const double a[3] = {2., 5., 10.};
        // For RSA the record keeps an index, not a percentage: 0, 1, 2 stand for 2, 5 and 10 per
        // cent, and an index outside that range falls back to 5.
        const int32_t i = s->sismo_RSA.amortiguamiento;
        return i >= 0 && i <= 2 ? a[i] : 5.;
    }
    default: return 5.;
    }
}
