// lpnervios.cpp - the ribs' shear runs and their stirrups.
#include "lpnervios.h"

#include <algorithm>
#include <cmath>

#include "lpaci.h"
#include "lpehe.h"

// Finds the runs of a rib where V exceeds Vcu and supplies the separate steps that turn a run into
// stirrups. lp_tramos_nervio gives the ends that lp_barras_nervio spreads bars between, and
// lp_area_nervio gives the area per metre that lp_elige_barra matches with a diameter and a
// spacing. No state is kept between calls.
static double exceso(const lp_punto_ley_t &p) { return p.V - p.Vcu; }

// Where V - Vcu crosses zero between a (<= 0) and b (> 0).
static BOOL cruce(const lp_punto_ley_t &a, const lp_punto_ley_t &b, double *x)
{
    const double ea = exceso(a), eb = exceso(b);
    // These signs make eb - ea positive, so the division is sound. Excesses of -10 at 1.0 m and 30
    // at 2.0 m cross at 1.25 m.
    if (!(ea <= 0.0) || !(eb > 0.0)) return FALSO;
    *x = a.abscisa + (b.abscisa - a.abscisa) * (-ea) / (eb - ea);
    return CIERTO;
}

BOOL lp_tramos_nervio(const std::vector<lp_punto_ley_t> &p, std::vector<lp_tramo_nervio_t> *tramos, int *malo)
{
    tramos->clear();
    const int n = (int)p.size();
    for (int i = 1; i < n; i++)
        if (p[(size_t)i].abscisa < p[(size_t)i - 1].abscisa) {
            *malo = i;
            return FALSO;
        }
    int i = 0;
    while (i < n) {
        if (!(exceso(p[(size_t)i]) > 0.0)) {
            i++;
            continue;
        }
        const int a = i;
        while (i + 1 < n && exceso(p[(size_t)i + 1]) > 0.0) i++;
        const int b = i;
        i++;
        const double xa = p[(size_t)(a > 0 ? a - 1 : a)].abscisa, xb = p[(size_t)(b < n - 1 ? b + 1 : b)].abscisa;
        // A run whose neighbouring points share one abscissa has no length to reinforce.
        if (xa == xb) continue;
        lp_tramo_nervio_t t = {a, b, p[(size_t)a].abscisa, p[(size_t)b].abscisa, CIERTO};
        // The point before a already failed the test for a positive excess, so this fails only
        // when its excess is NaN.
        if (a > 0 && !cruce(p[(size_t)a - 1], p[(size_t)a], &t.inicio)) {
            *malo = a;
            return FALSO;
        }
        if (b < n - 1) {
            // The same crossing seen from the other side.
            lp_punto_ley_t x = p[(size_t)b + 1], y = p[(size_t)b];
            // cruce wants the point without excess first, so the pair goes in backwards: -5 at 3.0
            // m and 15 at 2.0 m give 2.75 m.
            double f = 0.0;
            if (!cruce(x, y, &f)) {
                *malo = b;
                return FALSO;
            }
            t.fin = f;
        }
        for (int m = a; m <= b; m++)
            if (p[(size_t)m].V > p[(size_t)m].Vu1) t.armable = FALSO;
        tramos->push_back(t);
    }
    return CIERTO;
}

double lp_area_nervio(int familia, double V, double Vcu, double d, double fy, double phi)
{
    if (familia == LP_FAMILIA_ACI) {
        // V 75, phi 0.75 and Vcu 60 leave 40 kN; with d 0.25 and fy 400 that is 0.0004 m2/m.
        const double resto = V / phi - Vcu;
        return resto <= 0.0 ? 0.0 : resto / (std::min(fy, ACI_FYT_MAXIMO) * 1000.0 * d);
    }
    const double resto = V - Vcu;
    return resto <= 0.0 ? 0.0 : resto / (0.9 * d * std::min(fy, EHE_FYAD_MAXIMO) * 1000.0);
}

int lp_elige_barra(double areaPorMetro, double s, const lp_diametro_t *diametros, int num, double *separacion)
{
    // The small term keeps 0.29 m, which times 100 falls just short of 29, from dropping to 28.
    double sc = std::floor(s * 100.0 + 1e-9);
    if (!(sc > 0.0) || num <= 0) return -1;
    // The whole table is tried before the spacing gives way. For 0.0004 m2/m at 0.20 m, a table
    // ending at 10 mm (78.5 mm2) misses the 80 mm2 needed and carries the 76 mm2 at 0.19 m.
    for (;;) {
        const double necesaria = areaPorMetro * sc / 100.0;
        for (int i = 0; i < num; i++)
            if (M_PI * diametros[i].mm * diametros[i].mm / 4.0 * 1e-6 * (1.0 + 1e-9) >= necesaria) {
                *separacion = sc / 100.0;
                return i;
            }
        if (sc <= 3.0) return -1;
        sc -= 1.0;
    }
}

std::vector<double> lp_barras_nervio(double inicio, double fin, double s, double minimo, double maximo)
{
    // s has to be above 0. A run of 1.00 m at 0.30 m gives 4 bars, from 0.05 to 0.95 m; a minimo
    // of 0.10 moves the first bar and cuts the pitch to 0.283 m.
    const int n = std::max((int)std::floor((fin - inicio) / s + 0.99), 1);
    const double medio = (inicio + fin) / 2.0;
    const double a = std::max(medio - (n - 1) * s / 2.0, minimo), b = std::min(medio + (n - 1) * s / 2.0, maximo);
    const double paso = n > 1 ? (b - a) / (n - 1) : 0.0;
    std::vector<double> x;
    for (int i = 0; i < n; i++) x.push_back(n > 1 ? a + i * paso : medio);
    return x;
}

int lp_flag_reticular(int norma, char retiOLosaMalla, char tipoLosa, double deltaX, double deltaY, double anchoX,
                      double anchoY)
{
    if (retiOLosaMalla != 'R' || tipoLosa != 'R') return -1;
    switch (norma) {
    case 1:
    case 2:
    case 3:
    case 4: return 0;
    // Both directions have to pass: a step of 0.20 m with a rib of 0.12 m gives 0.48, a step of
    // 0.25 m gives 0.63 and the answer 0.
    case 5: return 3.0 * deltaY - anchoX <= 0.5 && 3.0 * deltaX - anchoY <= 0.5 ? 1 : 0;
    case 6:
    case 7: return 1;
    default: return -1;
    }
}
