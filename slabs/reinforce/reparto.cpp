// reparto.cpp - shares, minimums and cut states of a law's points.
#define MODULO_FUENTE "reparto (VESTRIN)"

#include "reparto.h"

#include <cmath>
#include <cstdio>

static char s_motivo[256] = "";

const char *rp_motivo(void) { return s_motivo; }

static BOOL falla(const char *texto)
{
    snprintf(s_motivo, sizeof s_motivo, "%s", texto);
    return FALSO;
}

/* ---------------------------------------------------------------- sharing */

BOOL reparto_calcula(int n, int k, const double *c, const double *b, double *reparto)
{
    *reparto = 0.0;
    if (n < 1 || n > MAX_LEYES_REPARTO || k < 0 || k >= n) return falla("grupo de reparto fuera de 1..5");
    for (int i = 0; i < n; i++)
        if (!(b[i] >= 0.0)) return falla("armado base negativo en el reparto");
    double exceso = 0.0;
    for (int i = 0; i < n; i++)
        if (c[i] > b[i]) exceso += c[i] - b[i];
    const double m = exceso / n;
    const BOOL reparte = c[0] - b[0] > m;
    if (k == 0) {
        if (!reparte) {
            *reparto = 1.0;
            return CIERTO;
        }
        if (!(c[0] > 0.0)) return falla("cuant\xA1" "a propia nula en el reparto");
        *reparto = (m + b[0]) / c[0];
        return CIERTO;
    }
    if (!reparte) return CIERTO;
    // the rest poured over the others' levels from the lowest up
    double r = c[0] - b[0] - m;
    double nivel[MAX_LEYES_REPARTO], inicial[MAX_LEYES_REPARTO];
    for (int i = 1; i < n; i++) nivel[i] = inicial[i] = c[i] - b[i];
    for (int vueltas = 0; r > 1e-8 && vueltas <= n; vueltas++) {
        double bajo = 1e300;
        for (int i = 1; i < n; i++) bajo = fmin(bajo, nivel[i]);
        int iguales = 0;
        double siguiente = 1e300;
        for (int i = 1; i < n; i++) {
            if (fabs(nivel[i] - bajo) <= 1e-9) iguales++;
            else if (nivel[i] < siguiente) siguiente = nivel[i];
        }
        if (iguales == 0) return falla("reparto sin niveles iguales");
        double parte = r / iguales;
        if (siguiente < 1e300 && parte > siguiente - bajo) parte = siguiente - bajo;
        if (siguiente >= 1e300 && iguales != n - 1) return falla("reparto sin nivel superior");
        for (int i = 1; i < n; i++)
            if (fabs(nivel[i] - bajo) <= 1e-9) nivel[i] = bajo + parte;
        r -= parte * iguales;
    }
    if (!(fabs(r) < 1e-6)) return falla("reparto con resto");
    *reparto = (nivel[k] - inicial[k]) / c[0];
    return CIERTO;
}

/* ---------------------------------------------------------------- minimum quantities */

static const double *ratios(const tablaArm_t *t, BOOL cimentacion, double r[4])
{
    r[0] = cimentacion ? t->cuantia_geom_min_inf_cim : t->cuantia_geom_min_inf;
    r[1] = cimentacion ? t->cuantia_geom_min_sup_cim : t->cuantia_geom_min_sup;
    r[2] = cimentacion ? t->cuantia_geom_min_traccion_cim : t->cuantia_geom_min_traccion;
    r[3] = cimentacion ? t->cuantia_geom_min_total_cim : t->cuantia_geom_min_total;
    return r;
}

static double minima_cara(BOOL inferior, char tipo, double f, double h, double I, double yG, BOOL cim,
                          const rp_minimos_t *m)
{
    const tablaArm_t *o = m->tablaArm;
    const double fyd = inferior ? m->fydInf : m->fydSup;
    double t = o->cuantia_mec_min_traccionada * m->fc / fyd / 0.0372 * 0.223 * (h - 0.025) / (h * h) * (I / yG) * 100.0 *
               100.0;
    const int reducir = tipo == 'L'   ? o->reducir_cuantia_mecanica_minima_losas
                        : tipo == 'A' ? o->reducir_cuantia_mecanica_minima_abacos
                                      : o->reducir_cuantia_mecanica_minima_nervios;
    if (f > 0.0 && f < t && reducir) t = f * (1.5 - 0.5 * f / t);
    double r[4];
    ratios(o, cim, r);
    if (tipo == 'L' && r[2] != 0.0 && r[2] * h * 10000.0 >= t) t = r[2] * h * 10000.0;
    double q = f > 0.0 ? t : 0.0;
    const double cara = inferior ? r[0] : r[1];
    if (tipo == 'L' && cara != 0.0 && q < cara * h * 10000.0) q = cara * h * 10000.0;
    return q;
}

double cuantia_minima_inferior(char tipo, double f, double h, double I, double yG, BOOL cim, const rp_minimos_t *m)
{
    return minima_cara(CIERTO, tipo, f, h, I, yG, cim, m);
}

double cuantia_minima_superior(char tipo, double f, double h, double I, double yG, BOOL cim, const rp_minimos_t *m)
{
    return -minima_cara(FALSO, tipo, f, h, I, yG, cim, m);
}

void cuantia_minima_losa(char tipo, double qPos, double qNeg, double predPos, double predNeg, double h, double I,
                         double yG, BOOL cim, double basePos, double baseNeg, const rp_minimos_t *m, double *minPos,
                         double *minNeg)
{
    *minPos = *minNeg = 0.0;
    if (qPos == 0.0 && qNeg == 0.0) return;
    double mp = cuantia_minima_inferior(tipo, qPos, h, I, yG, cim, m);
    double mn = cuantia_minima_superior(tipo, qNeg, h, I, yG, cim, m);
    if (tipo == 'L') {
        double r[4];
        const double T = ratios(m->tablaArm, cim, r)[3] * h * 10000.0;
        const double In = fmax(fmax(qPos, mp), predPos + basePos);
        const double N = fmin(fmin(-qNeg, mn), -(predNeg + baseNeg));
        const double O = T - (In > 0.0 ? In : 0.0) + (N < 0.0 ? N : 0.0);
        if (O > 0.0) {
            if ((In > 0.0 && N < 0.0) || (In <= 0.0 && N >= 0.0)) {
                mp = In > 0.0 ? In + O / 2.0 : O / 2.0;
                mn = N < 0.0 ? N - O / 2.0 : -O / 2.0;
            } else if (N < 0.0) {
                mn = N - O;
            } else {
                mp = In + O;
            }
        }
    }
    *minPos = mp;
    *minNeg = -mn;
}

/* ---------------------------------------------------------------- cut states */

#define RP_TOLERANCIA (0.001 + 1e-9)

BOOL niveles_losa(const vs_datos_losa_t *l, double *t, double *b)
{
    const double canto = !l->es_de_la_malla && (l->tipo == 'R' || l->tipo == 'U') ? l->capa_compresion : l->canto;
    *t = 0.01 - l->desnivel;
    *b = canto - l->desnivel - 0.01;
    return canto > 0.0;
}

BOOL punto_significativo(const lc_punto_ley_t *p, const vs_datos_losa_t *losas, uint16_t n)
{
    return !(p->auxiliar && p->losa < n && losas[p->losa].es_de_la_malla);
}

BOOL ley_cortes(lc_trozo_t *tr, const vs_datos_losa_t *losas, uint16_t n)
{
    s_motivo[0] = '\0';
    const int np = tr->numpuntos;
    lc_punto_ley_t *p = tr->punto;
    if (np < 3) return falla("tramo de menos de tres puntos");
    for (int i = 0; i < np; i++) p[i].CortarBarrasPos = p[i].CortarBarrasNeg = CB_ERROR;
    int primero = 0;
    while (primero < np && !punto_significativo(&p[primero], losas, n)) {
        p[primero].CortarBarrasPos = p[primero].CortarBarrasNeg = CB_NINGUNA;
        primero++;
    }
    int a = primero;
    for (int j = primero + 1; j < np - 1; j++) {
        if (!punto_significativo(&p[j], losas, n)) continue;
        int sig = j + 1;
        while (sig < np - 1 && !punto_significativo(&p[sig], losas, n)) sig++;
        for (int k = a + 1; k < sig; k++)
            if (k != j) p[k].CortarBarrasPos = p[k].CortarBarrasNeg = CB_NINGUNA;
        p[j].CortarBarrasPos = p[j].CortarBarrasNeg = CB_NINGUNA;
        if (p[a].IniContFin == 'L') {
            if (a != 0) return falla("punto l\xA1mite dentro del tramo");
            p[0].CortarBarrasPos = p[0].CortarBarrasNeg = CB_DERECHA;
        } else if (p[j].losa != p[a].losa) {
            if (p[j].losa >= n || p[a].losa >= n) return falla("punto sin losa dentro del tramo");
            double tJ, bJ, tK, bK;
            if (!niveles_losa(&losas[p[j].losa], &tJ, &bJ) || !niveles_losa(&losas[p[a].losa], &tK, &bK))
                return falla("losa sin canto");
            auto anula = [&](int k, uint16_t losa, BOOL pos) {
                if (k <= 0 || k >= np - 1 || !p[k].auxiliar || p[k].losa != losa) return;
                if (pos) p[k].cuanPos = 0.0f;
                else p[k].cuanNeg = 0.0f;
            };
            if (bJ + RP_TOLERANCIA < bK || tJ > bK) {
                p[j].CortarBarrasPos = CB_IZQUIERDA;
                anula(j - 1, p[j].losa, CIERTO);
            }
            if (bK + RP_TOLERANCIA < bJ || bJ < tK) {
                p[a].CortarBarrasPos = CB_DERECHA;
                anula(a + 1, p[a].losa, CIERTO);
            }
            if (tK + RP_TOLERANCIA < tJ || bJ < tK) {
                p[j].CortarBarrasNeg = CB_IZQUIERDA;
                anula(j - 1, p[j].losa, FALSO);
            }
            if (tJ + RP_TOLERANCIA < tK || tJ > bK) {
                p[a].CortarBarrasNeg = CB_DERECHA;
                anula(a + 1, p[a].losa, FALSO);
            }
        }
        a = j;
    }
    for (int k = a + 1; k < np - 1; k++) p[k].CortarBarrasPos = p[k].CortarBarrasNeg = CB_NINGUNA;
    if (p[np - 1].IniContFin != 'L') return falla("tramo sin punto l\xA1mite final");
    p[np - 1].CortarBarrasPos = p[np - 1].CortarBarrasNeg = CB_IZQUIERDA;
    for (int i = 0; i < np; i++)
        if (p[i].CortarBarrasPos == CB_ERROR || p[i].CortarBarrasNeg == CB_ERROR) {
            snprintf(s_motivo, sizeof s_motivo, "punto %d del tramo sin estado de corte", i);
            return FALSO;
        }
    return CIERTO;
}
