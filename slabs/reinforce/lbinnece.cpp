// lbinnece.cpp - constructive bottom bars.
#include "lbinnece.h"

#include <algorithm>
#include <cmath>

#include "armrech.h"
#include "lbcalc.h"
#include "lbextrem.h"
#include "losatab.h"

// Fills the zones between the cut limits with constructive bottom bars where the bars already
// placed leave them bare. A forward pass sweeps the zones from each 'D' and a backward pass then
// takes each 'I' still without a bar. Both hand a range of law points to
// lb_barras_innecesarias_tramo, which trims it, sets ends and hooks and picks the reinforcement,
// and lb_coloca_barras_innecesarias cuts the result to the longest bar and appends it. Bars
// appended to B count as cover for the steps that follow, so the order matters. Law abscissas are
// centimetres, bars metres.
static double X(const lc_trozo_t *L, int i) { return L->punto[i].abscisa / 100.0; }
static char marca(const lc_trozo_t *L, int i) { return lc_caracter_corte('I', &L->punto[i]); }
static BOOL hueco(const lc_trozo_t *L, int i) { return L->punto[i].auxiliar != 0; }

static int rechaza(const lb_tramo_t *t, const char *que)
{
    return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c, cara inferior: %s", (unsigned)t->m->malla,
                      (unsigned)t->Ley->alin + 1, t->HoV, que);
}

// A run that exceeds the longest bar is cut at K by recursion, each piece keeping only its outer
// hook. With L = 12, a = 0, b = 20, no hooks, s = 0.15 and no maximum, K = 10 gives bars 0 to
// 10.15 and 9.85 to 20, overlapping by 0.30.
void lb_coloca_barras_innecesarias(double a, double b, double limA, double limB, double pa, double pb,
                                   const lb_armado_t *sets, std::vector<barra_losa_t> *B, const lb_tramo_t *t)
{
    if (b <= a) return;
    const double L = t->m->tablaArm->longitud_maxima, s = lb_medio_solape(t->m->norma);
    // A hooked end sits 0.02 m inside its target, so a hook adds its length less 0.02.
    const double largo = b - a + (pa > 0.0 ? pa - 0.02 : 0.0) + (pb > 0.0 ? pb - 0.02 : 0.0);
    if (largo > L) {
        int central = -1, izq = -1, der = -1;
        lb_maximos_de_barra(a, b, t->Ley, t->Maximos, t->m, &central, &izq, &der);
        double K = (a + b) / 2.0;
        if (central >= 0) {
            const double x = t->Maximos->listaMaximos[central] / 100.0;
            if (x - a > 2.0 * s && b - x > 2.0 * s) K = x;
        }
        lb_coloca_barras_innecesarias(a, K + s, limA, limB, pa, 0.0, sets, B, t);
        lb_coloca_barras_innecesarias(K - s, b, limA, limB, 0.0, pb, sets, B, t);
        return;
    }
    const double org = a + (pa > 0.0 ? 0.02 : 0.0), ext = b - (pb > 0.0 ? 0.02 : 0.0);
    // A zero cada ends the set; the index k becomes the bar's number in its package.
    for (int k = 0; k < 2 && sets->cada[k] != 0; k++) {
        barra_losa_t x{};
        lb_inicia_barra(&x, limA, limB, org, ext);
        x.patorg = pa, x.patext = pb;
        x.abscorg_calculo = org, x.abscext_calculo = ext;
        x.indfi = (int16_t)sets->indfi[k], x.cada = sets->cada[k], x.numero_en_paquete = (uint16_t)k;
        B->push_back(x);
        lb_traza_barra("innecesaria:\t", (int)B->size() - 1, B->data(), NULL);
    }
}

int lb_barras_innecesarias_tramo(int org, int ext, int limorg, int limext, std::vector<barra_losa_t> *B,
                                 const lb_tramo_t *t)
{
    const lc_trozo_t *L = t->Ley;
    const lb_malla_t *m = t->m;
    if (L->punto[org].IniContFin == 'L') org++;
    if (L->punto[ext].IniContFin == 'L') ext--;
    if (org >= ext) return VS_BIEN;
    // Only covered points at the two ends are trimmed; those between bare points stay under the
    // bar.
    BOOL cubierto = FALSO;
    while (org <= ext) {
        if (!lb_punto_cubierto(&L->punto[org], t->HoV, 'I', m, t->montaje, &cubierto)) return rechaza(t, "punto sin losa v\xA0lida");
        if (!cubierto) break;
        org++;
    }
    while (ext >= org) {
        if (!lb_punto_cubierto(&L->punto[ext], t->HoV, 'I', m, t->montaje, &cubierto)) return rechaza(t, "punto sin losa v\xA0lida");
        if (!cubierto) break;
        ext--;
    }
    if (ext - org + 1 < 2) return VS_BIEN;
    vs_par_base_t base{0, 0};
    if (t->montaje) {
        if (!lc_armado_base_losa(L->punto[org].losa, t->HoV, 'I', m, &base)) return rechaza(t, lb_motivo_calc());
        for (int k = org + 1; k <= ext; k++) {
            vs_par_base_t b;
            if (!lc_armado_base_losa(L->punto[k].losa, t->HoV, 'I', m, &b)) return rechaza(t, lb_motivo_calc());
            // The left part is uniform and the recursion examines the right part again, so further
            // changes of base are split too. No bar has been appended yet, so none is doubled.
            if (b.cada != base.cada || b.indfi != base.indfi) {   // two zones of their own
                const int r = lb_barras_innecesarias_tramo(org, k - 1, limorg, limext, B, t);
                return r != VS_BIEN ? r : lb_barras_innecesarias_tramo(k, ext, limorg, limext, B, t);
            }
        }
    }
    auto canto = [&](int i) { return L->punto[i].losa < m->numdelosas ? m->losas[L->punto[i].losa].canto : 0.0; };
    // The shallower end slab sets both hooks; a slab index outside the mesh counts as depth 0.
    const double h = std::min(canto(org), canto(ext));
    double a = X(L, org) - 0.05, b = X(L, ext) + 0.05, pa = 0.0, pb = 0.0;
    // The bar runs 0.05 m past its last bare point, or to the cut limit with a hook when that end
    // would come within 0.02 m of it. With the limit at 3.00, a point at 3.05 gives a = 3.00
    // hooked, one at 3.10 gives a = 3.05 straight.
    if (X(L, limorg) + 0.02 > X(L, org) - 0.05) a = X(L, limorg), pa = lb_patilla(h);
    if (!(X(L, limext) - 0.02 >= X(L, ext) + 0.05)) b = X(L, limext), pb = lb_patilla(h);
    if (std::max(pa - 0.02, 0.0) + std::max(pb - 0.02, 0.0) + b - a < 0.1) return VS_BIEN;
    lb_armado_t sets;
    int r;
    if (m->Reti_o_Losa == 'R')
        r = lb_elige_armado_reticular('I', m->tablaArm->retiInf, base.indfi, base.cada, h, 0.0001, t->montaje, &sets);
    else
        r = lb_elige_armado_losa('I', lc_tabla_armado(m->tablaArm, 'I', m->cimentacion), base.indfi, base.cada, h,
                                 0.0001, t->montaje, m->norma, &sets);
    if (r != VS_BIEN) return r;
    // The placing loop takes at most two entries, so a third would be dropped silently; a solid
    // slab may have just one.
    if (sets.cada[m->Reti_o_Losa == 'R' ? 2 : 1] != 0) return rechaza(t, "la tabla da m\xA0s barras de las que caben");
    lb_coloca_barras_innecesarias(a, b, X(L, limorg), X(L, limext), pa, pb, &sets, B, t);
    return VS_BIEN;
}

// Whether a bar starts in [desde, hasta] and ends at or before fin (m).
static BOOL hay_barra(const std::vector<barra_losa_t> &B, double desde, double hasta, double fin)
{
    for (const barra_losa_t &b : B)
        if (b.abscorg >= desde && b.abscorg <= hasta && b.abscext <= fin) return CIERTO;
    return FALSO;
}

// On failure, bars appended before the error stay in B.
int lb_barras_innecesarias(std::vector<barra_losa_t> *B, const lb_tramo_t *t)
{
    const lc_trozo_t *L = t->Ley;
    const int n = L->numpuntos;
    // forward: each zone from a 'D' to its 'I'
    for (int l = 0; l < n; l++) {
        if (marca(L, l) != 'D') continue;
        int m = l + 1, d = l + 1;
        while (m < n && marca(L, m) != 'I') m++;
        while (d < n && marca(L, d) != 'D') d++;
        if (m >= n) return rechaza(t, "una zona sin su l\xA1mite 'I'");
        // A 'D' met before the 'I' ends this fill, as it gets its own turn; m remains the cut
        // limit.
        const int u = std::min(m, d);
        BOOL propia = FALSO;
        for (int k = l + 1; k < m; k++) propia = propia || !hueco(L, k);
        if (!propia) continue;
        if (!hay_barra(*B, X(L, l), X(L, u), X(L, m))) {
            const int r = lb_barras_innecesarias_tramo(l, u, l, m, B, t);
            if (r != VS_BIEN) return r;
            continue;
        }
        // w is the abscissa covered so far. The 0.03 tolerance absorbs the 0.02 m set-back of
        // hooked ends.
        double w = X(L, l);
        for (int vuelta = 0; vuelta <= 2 * n && w < X(L, u) - 0.03 && (L->punto[u].IniContFin != 'L' || w <= X(L, u - 1));
             vuelta++) {
            double hasta = -1e300;
            for (const barra_losa_t &b : *B)
                if (b.abscorg < w + 0.03 && b.abscext > w) hasta = std::max(hasta, b.abscext);
            if (hasta > -1e300) {
                w = hasta;
                continue;
            }
            double Bi = X(L, u);
            for (const barra_losa_t &b : *B)
                if (b.abscorg > w && b.abscorg < Bi) Bi = b.abscorg;
            // The gap is widened to law points: with points each 0.50 m, w = 4.00 and the next bar
            // at 6.10, it is filled from 4.00 to 6.50.
            int i = 0, o = 0;
            while (i < n - 1 && X(L, i) < Bi - 1e-9) i++;
            for (int k = 0; k < n; k++)
                if (X(L, k) <= w + 1e-9) o = k;
            // A single interval touching an 'L' point is skipped; the call would drop that point
            // and have nothing left.
            if (i - o != 1 || (L->punto[o].IniContFin != 'L' && L->punto[i].IniContFin != 'L')) {
                const int r = lb_barras_innecesarias_tramo(o, i, l, m, B, t);
                if (r != VS_BIEN) return r;
            }
            if (!(X(L, i) > w)) break;
            w = X(L, i);
        }
    }
    // backward: each 'I' whose zone back to its 'D' got no bar
    for (int u = n - 1; u >= 0; u--) {
        if (marca(L, u) != 'I') continue;
        int l = u - 1, i = u - 1;
        while (l >= 0 && marca(L, l) != 'D') l--;
        while (i >= 0 && marca(L, i) != 'I') i--;
        if (l < 0) return rechaza(t, "una zona sin su l\xA1mite 'D'");
        const int v = std::max(l, i);
        BOOL barra = FALSO;
        for (const barra_losa_t &b : *B)
            barra = barra || (b.abscorg >= X(L, l) && b.abscext >= X(L, v) && b.abscext <= X(L, u));
        BOOL propia = FALSO;
        for (int k = l + 1; k < u; k++) propia = propia || !hueco(L, k);
        if (!barra && propia) {
            const int r = lb_barras_innecesarias_tramo(v, u, l, u, B, t);
            if (r != VS_BIEN) return r;
        }
    }
    return VS_BIEN;
}
