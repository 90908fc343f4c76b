// lbextrem.cpp - bar ends.
#include "lbextrem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "datmater.h"
#include "losarcom.h"

// Moves the ends of bars already placed on a law stretch: towards a share of the span, past a drop
// panel, to a slab edge, or into a lap with the next bar. These adjustments work out a target and
// pass it to lb_fija_origen or lb_fija_extremo, which keep the bar within the length L and refuse
// an end that already has a hook; constructive hooks are written straight to the bar. Bars are in
// metres, law abscissae and maxima in centimetres. In the adjustments FALSO means failure; a case
// that does not apply returns CIERTO with the bar unchanged.
double lb_patilla(double h)
{
    // The hook is h - 0.06 up to a depth of 0.36, 0.30 up to 0.40, h/2 + 0.1 up to 0.80 and 0.50
    // beyond: a 0.25 slab gets 0.19, a 0.50 one 0.35.
    double f = fmin(h - 0.06, fmax(fmin(h - 0.06, 0.3), h / 2.0 + 0.1));
    if (f > 0.5) f = 0.5;
    // Very thin slabs get at least 0.01, so the result is positive even for h = 0; callers rely on
    // that, since a pat of 0 means "no hook" to lb_fija_origen. A depth of 0.10 gives 0.05.
    if (f < 0.05) f = h - 0.03 >= 0.05 ? 0.05 : h - 0.03 >= 0.01 ? h - 0.03 : 0.01;
    return floor(f * 100.0 + 0.5) / 100.0;
}

BOOL lb_limites_corte(char IoS, int i, const lc_trozo_t *Ley, int *izq, int *der)
{
    return lc_limite_izquierdo_corte(IoS, i, Ley, izq) && lc_limite_derecho_corte(IoS, i, Ley, der);
}

BOOL lb_limites_cubrir(char IoS, int i, const lc_trozo_t *Ley, int *izq, int *der)
{
    const int n = Ley->numpuntos;
    if (i < 0 || i >= n) return FALSO;
    int k = i;
    if (lc_caracter_corte(IoS, &Ley->punto[k]) == 'D') k--;
    while (k >= 0 && lc_caracter_corte(IoS, &Ley->punto[k]) == 'N') k--;
    if (k < 0) return FALSO;
    *izq = k;
    k = i;
    if (lc_caracter_corte(IoS, &Ley->punto[k]) == 'I') k++;
    while (k < n && lc_caracter_corte(IoS, &Ley->punto[k]) == 'N') k++;
    if (k >= n) return FALSO;
    *der = k;
    return CIERTO;
}

static BOOL calculada(uint16_t losa, const lb_malla_t *m)
{
    return losa != 0xFFFFu && losa < m->numdelosas_de_calculo && losa < m->numdelosas && m->losas[losa].es_de_la_malla;
}

// Whether a point strictly between the abscissae x1 < x2 (cm) lies on a
// slab that is not calculated.
static BOOL hay_no_calculada(const lc_trozo_t *Ley, double x1, double x2, const lb_malla_t *m)
{
    for (int i = 0; i < Ley->numpuntos; i++) {
        const lc_punto_ley_t &p = Ley->punto[i];
        if (p.abscisa > x1 && p.abscisa < x2 && p.IniContFin != 'L' && !calculada(p.losa, m)) return CIERTO;
    }
    return FALSO;
}

// Sorts the maxima into those inside a..b, of which the nearest to the middle is central, and the
// neighbours outside. It needs the list in ascending order: izq keeps the last one below and der
// the first one above. A bar from 1.00 to 3.00 with maxima 50, 120, 210, 400 gives izq 0, central
// 2 and der 3. On a tie the earlier maximum stays central.
void lb_maximos_de_barra(double a, double b, const lc_trozo_t *Ley, const lc_maximos_trozo_t *M, const lb_malla_t *m,
                         int *central, int *izq, int *der)
{
    *central = *izq = *der = -1;
    const double ca = a * 100.0, cb = b * 100.0, medio = (ca + cb) / 2.0;
    for (int k = 0; M != NULL && M->listaMaximos != NULL && k < M->numMaximos; k++) {
        const double x = M->listaMaximos[k];
        if (x < ca) *izq = k;
        else if (x > cb) {
            if (*der < 0) *der = k;
        } else if (*central < 0 || fabs(x - medio) < fabs(M->listaMaximos[*central] - medio)) {
            *central = k;
        }
    }
    // A neighbour beyond a slab that is not calculated is dropped outright; no nearer or farther
    // maximum is tried in its place.
    if (*izq >= 0 && hay_no_calculada(Ley, M->listaMaximos[*izq], ca, m)) *izq = -1;
    if (*der >= 0 && hay_no_calculada(Ley, cb, M->listaMaximos[*der], m)) *der = -1;
}

// The return value says whether the question could be answered, and *cubierto holds the answer.
// Points off the calculated slabs and auxiliary points count as covered, which lets the searches
// in lb_une_barras_inferiores pass over them.
BOOL lb_punto_cubierto(const lc_punto_ley_t *p, char HoV, char IoS, const lb_malla_t *m, BOOL montaje, BOOL *cubierto)
{
    *cubierto = CIERTO;
    if (!calculada(p->losa, m) || p->auxiliar) return CIERTO;
    const double pre = IoS == 'I' ? p->cuanPosPre : p->cuanNegPre;
    if (pre < 0.0) return FALSO;
    if (pre > 0.0) return CIERTO;
    *cubierto = FALSO;
    // Under montage the base does not cover a point by itself, so a point with no previous area
    // stays uncovered. Otherwise a base with a spacing is enough.
    if (montaje) return CIERTO;
    const vs_datos_losa_t &l = m->losas[p->losa];
    if (l.tipo == 'U') return FALSO;
    const uint16_t s = l.tipo == 'A' ? l.Reti_de_Abaco : p->losa;
    *cubierto = lb_armadura_base(s, HoV, IoS, m).cada != 0;
    return CIERTO;
}

/* ---------------------------------------------------------------- moving an end */

BOOL lb_fija_origen(double L, barra_losa_t *b, double x, double pat)
{
    // Three refusals that leave the bar untouched: the origin already has a hook, x lies 1 mm or
    // more to the right of it, or the bar is already over the length by more than 0.01 m. The
    // origin is thus extended, not shortened, save for the 0.02 m inset of a hook.
    if (b->patorg != 0.0 || !(b->abscorg > x - 0.001) || b->abscext - b->abscorg + b->patext > L + 0.01) return FALSO;
    if (pat > 0.0) {
        const double xp = x + 0.02;
        // If the straight part alone passes L, the bar is cut to exactly L and gets no hook,
        // although one was asked for.
        if (b->abscext - xp + b->patext > L) {
            b->abscorg = b->abscext + b->patext - L;
        } else {
            b->abscorg = xp;
            // The hook takes what length is left: with L = 12, an end at 12.50 and x = 0.50 the
            // straight part is 11.98, so a hook of 0.19 is cut to 0.02.
            b->patorg = fmin(pat, L - (b->abscext - xp + b->patext));
        }
        return CIERTO;
    }
    // CIERTO does not mean x was reached: with L = 12, an end at 14.00 and x = 1.00 the origin
    // stops at 2.00. Callers that need the position must read it back from the bar.
    b->abscorg = b->abscext - x + b->patext > L ? b->abscext + b->patext - L : x;
    return CIERTO;
}

// Mirror of lb_fija_origen. The hook at the origin counts in the length, so whichever end is moved
// first has first claim on L.
BOOL lb_fija_extremo(double L, barra_losa_t *b, double x, double pat)
{
    if (b->patext != 0.0 || !(b->abscext < x + 0.001) || b->abscext - b->abscorg + b->patorg > L + 0.01) return FALSO;
    if (pat > 0.0) {
        const double xp = x - 0.02;
        if (xp - b->abscorg + b->patorg > L) {
            b->abscext = b->abscorg - b->patorg + L;
        } else {
            b->abscext = xp;
            b->patext = fmin(pat, L - (xp - b->abscorg + b->patorg));
        }
        return CIERTO;
    }
    b->abscext = x - b->abscorg + b->patorg > L ? b->abscorg - b->patorg + L : x;
    return CIERTO;
}

// A point the bar may not run far into: in a gap or on a slab not calculated.
static BOOL fuera(const lc_punto_ley_t &p, const lb_malla_t *m)
{
    return p.auxiliar || (p.IniContFin != 'L' && !calculada(p.losa, m));
}

// Looks leftwards from the origin to x for a run of points in gaps or on slabs not calculated. A
// run wider than 100 cm stops the bar 0.25 m into it without a hook; narrower runs are crossed.
// With a run from 5.00 back to 3.50 and x = 3.00, the target becomes 4.75.
BOOL lb_prolonga_origen(double L, barra_losa_t *b, double x, double pat, const lc_trozo_t *T, const lb_malla_t *m)
{
    for (int i = T->numpuntos - 2; i >= 1; i--) {
        const double E = T->punto[i].abscisa / 100.0;
        if (E > b->abscorg) continue;
        if (E < x) break;
        if (!fuera(T->punto[i], m)) continue;
        // The width is measured to the first point outside the run, or to point 0, so the empty
        // step after the last point of the run is counted too.
        int k = i;
        while (k >= 1 && fuera(T->punto[k], m)) k--;
        if (T->punto[i].abscisa - T->punto[k].abscisa > 100) {
            if (x < E - 0.25) x = E - 0.25, pat = 0.0;
            break;
        }
        // The loop's own decrement then lands on k, the point past the run.
        i = k + 1;   // the run is crossed
    }
    return lb_fija_origen(L, b, x, pat);
}

// Mirror of lb_prolonga_origen, looking rightwards from the end; here i = k - 1 lets the loop's
// increment land on the point past the run.
BOOL lb_prolonga_extremo(double L, barra_losa_t *b, double x, double pat, const lc_trozo_t *T, const lb_malla_t *m)
{
    for (int i = 1; i + 1 < T->numpuntos; i++) {
        const double E = T->punto[i].abscisa / 100.0;
        if (E < b->abscext) continue;
        if (E > x) break;
        if (!fuera(T->punto[i], m)) continue;
        int k = i;
        while (k + 1 < T->numpuntos && fuera(T->punto[k], m)) k++;
        if (T->punto[k].abscisa - T->punto[i].abscisa > 100) {
            if (x > E + 0.25) x = E + 0.25, pat = 0.0;
            break;
        }
        i = k - 1;
    }
    return lb_fija_extremo(L, b, x, pat);
}

// Asks for an 'I' or 'F' point within x..y, in cm. Failing that, the first points beyond y decide:
// an 'I' there also counts, any other point that is not auxiliary ends the search with FALSO, and
// auxiliary ones are passed over. *bien turns FALSO when the points run out undecided.
BOOL lb_hay_borde_losa(int32_t x, int32_t y, const lc_trozo_t *T, BOOL *bien)
{
    *bien = CIERTO;
    for (int i = 0; i < T->numpuntos; i++) {
        const lc_punto_ley_t &p = T->punto[i];
        if (p.abscisa > y) {
            if (p.IniContFin == 'I') return CIERTO;
            if (!p.auxiliar) return FALSO;
        } else if (p.abscisa >= x && (p.IniContFin == 'I' || p.IniContFin == 'F')) {
            return CIERTO;
        }
    }
    *bien = FALSO;
    return FALSO;
}

BOOL lb_hay_hueco_largo(int32_t x, int32_t y, const lc_trozo_t *T)
{
    // The range is widened to the points that enclose x..y, so a gap that swallows the whole range
    // is seen: with points at 100 and 300, x = 120 and y = 200, the step of 200 passes 150.
    int a = -1, z = -1;
    for (int i = 0; i < T->numpuntos; i++) {
        if (T->punto[i].abscisa <= x) a = i;
        if (z < 0 && T->punto[i].abscisa >= y) z = i;
    }
    if (a < 0 || z < 0) return FALSO;
    for (int i = a; i < z; i++)
        if (T->punto[i + 1].abscisa - T->punto[i].abscisa > 150) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- laps and top-bar extensions */

double lb_medio_solape(int32_t norma) { return norma == 5 || norma == 6 || norma == 7 ? 0.05 : 0.15; }

// Takes the table's lap for the thicker of the two bars, in the bottom steel, with a floor of
// twice the half lap plus 0.01: 0.12 m under codes 5 to 7 and 0.32 m under the others. The floor
// is written first, so *solape has a value even on FALSO, and a table lap of 0 counts as a
// failure.
BOOL lb_solape_inferior(const lb_malla_t *m, uint16_t indfi1, uint16_t indfi2, double *solape)
{
    *solape = 2.0 * (lb_medio_solape(m->norma) + 0.01);
    const uint16_t acero = m->indAceroP;
    // The order matters: the steel index is checked before that steel's series is read.
    if (acero >= DatMater.numAceros || m->indHorm >= DatMater.numHorms || DatMater.acero[acero].serie >= DatMater.numSeries)
        return FALSO;
    const serie_diametros_t &s = DatMater.serie[DatMater.acero[acero].serie];
    if (indfi1 >= s.numDiams || indfi2 >= s.numDiams) return FALSO;
    const uint16_t mayor = s.diam[indfi1].diametro_mm >= s.diam[indfi2].diametro_mm ? indfi1 : indfi2;
    const uint16_t cm = dmater_long_solape(acero, m->indHorm, mayor, m->con_sismo != 0);
    if (cm == 0) return FALSO;
    *solape = fmax(*solape, cm / 100.0);
    return CIERTO;
}

// Which option has been reported: first index 0 for the end span and 1 for an inner one, second
// index 0 for the first bar of a package and 1 for the others. It outlives the calls until
// lb_reinicia_avisos_factor clears it.
static BOOL s_avisado[2][2];

void lb_reinicia_avisos_factor(void)
{
    for (auto &f : s_avisado) f[0] = f[1] = FALSO;
}

double lb_factor_negativos(const tablaArm_t *t, int32_t norma, BOOL vanoExtremo, BOOL primera, lb_aviso_factor_f aviso,
                           void *datos)
{
    const int k = primera ? 0 : 1;
    const double opcion = vanoExtremo ? t->neg_min_extremo[k] : t->neg_min_centro[k];
    if (norma != 6 && norma != 7) return opcion;
    const double minimo = primera ? 0.30 : 0.20;   // ACI 318-19 8.7.4.1.3, figure 8.7.4.1.3a
    if (opcion >= minimo) return opcion;
    // The flag is set only when there is a callback, so a call without one does not use up the
    // warning. Under code 6 an option of 0.25 for a first bar returns 0.30 whether or not it is
    // reported.
    if (aviso != NULL && !s_avisado[vanoExtremo ? 0 : 1][k]) {
        s_avisado[vanoExtremo ? 0 : 1][k] = CIERTO;
        char nombre[48];
        snprintf(nombre, sizeof nombre, "%s[%d]", vanoExtremo ? "neg_min_extremo" : "neg_min_centro", k);
        aviso(datos, nombre, opcion, minimo);
    }
    return minimo;
}

/* ---------------------------------------------------------------- negative-moment extensions */

BOOL lb_porcentajes_negativos(barra_losa_t *b, const lc_trozo_t *T, const lc_maximos_trozo_t *Mx, const lb_malla_t *m,
                              double L, lb_aviso_factor_f aviso, void *datos)
{
    int central = -1, izq = -1, der = -1;
    lb_maximos_de_barra(b->abscorg, b->abscext, T, Mx, m, &central, &izq, &der);
    if (central < 0) return CIERTO;
    const int n = T->numpuntos;
    const double M = Mx->listaMaximos[central];
    // NAN stands for "no neighbouring maximum on this side"; that end is then left alone unless a
    // slab or a gap below supplies a span.
    double Xi = izq >= 0 ? Mx->listaMaximos[izq] : NAN, Xd = der >= 0 ? Mx->listaMaximos[der] : NAN;
    // the slabs at the bar's ends (top face): a rectangular one gives its span
    int lo = -1, le = -1;
    {
        // lo comes from the last point at or before the origin and le from the first point at or
        // after the end, both on calculated slabs; -1 leaves the span to the neighbouring maxima.
        int i = 1;
        while (i < n && T->punto[i].abscisa / 100.0 <= b->abscorg) i++;
        if (i < n && !T->punto[i - 1].auxiliar && T->punto[i - 1].IniContFin != 'L' && calculada(T->punto[i - 1].losa, m))
            lo = T->punto[i - 1].losa;
        int k = 0;
        while (k < n && T->punto[k].abscisa / 100.0 < b->abscext) k++;
        if (k < n && !T->punto[k].auxiliar && T->punto[k].IniContFin != 'L' && calculada(T->punto[k].losa, m))
            le = T->punto[k].losa;
    }
    const BOOL ro = lo >= 0 && m->losas[lo].losa_rectangular == 1, re = le >= 0 && m->losas[le].losa_rectangular == 1;
    if (!ro && re) Xd = M + (int)(100.0 * m->losas[le].luz_menor);
    else if (ro && re) {
        // With rectangular slabs at both ends the larger short span serves both sides: 4.00 and
        // 5.00 give M - 500 and M + 500. With only one, just its own side is replaced.
        const double l = fmax(m->losas[lo].luz_menor, m->losas[le].luz_menor);
        Xi = M - (int)(100.0 * l), Xd = M + (int)(100.0 * l);
    } else if (ro) Xi = M - (int)(100.0 * m->losas[lo].luz_menor);
    // gaps, far contours and slabs not calculated end the spans
    for (int i = 1; i + 1 < n; i++) {
        const lc_punto_ley_t &p = T->punto[i];
        const BOOL raro = p.auxiliar || !calculada(p.losa, m);
        const double x = p.abscisa;
        // The nearest such point to M wins. The isnan test has to come first, since a comparison
        // with NAN is false and the side would stay without a span.
        if ((raro || (p.IniContFin == 'I' && p.abscisa - T->punto[i - 1].abscisa > 100)) && x < M && (std::isnan(Xi) || x > Xi))
            Xi = x;
        if ((raro || (p.IniContFin == 'F' && T->punto[i + 1].abscisa - p.abscisa > 100)) && x > M && (std::isnan(Xd) || x < Xd))
            Xd = x;
    }
    const BOOL primera = b->numero_en_paquete == 0;
    // The side counts as an end span when the maximum lies less than 100 cm from that end of the
    // stretch.
    const double fIzq = lb_factor_negativos(m->tablaArm, m->norma, M - T->punto[0].abscisa < 100.0, primera, aviso, datos);
    const double fDer = lb_factor_negativos(m->tablaArm, m->norma, T->punto[n - 1].abscisa - M < 100.0, primera, aviso, datos);
    int oi = 0, od = 0, ei = 0, ed = 0;
    const BOOL lo_ok = lc_hay_limites_para_cortar('S', b->abscorg, T, &oi, &od);
    const BOOL le_ok = lc_hay_limites_para_cortar('S', b->abscext, T, &ei, &ed);
    auto canto = [&](int k, uint16_t cantoExtremo) {
        const uint16_t s = T->punto[k].losa;
        return s < m->numdelosas && T->punto[k].IniContFin != 'L' ? m->losas[s].canto : cantoExtremo / 100.0;
    };
    // The origin moves only if both ends report the same right cut limit, and the end, further
    // down, only if both report the same left one.
    if (!std::isnan(Xi) && lo_ok && le_ok && od == ed && b->patorg == 0.0 && M > Xi) {
        // With M = 500, Xi = 0 and a factor of 0.30 the bar has to reach 5.00 - 1.50 = 3.50 m. An
        // origin already farther left stays where it is.
        const double g = M / 100.0 - fIzq * (M - Xi) / 100.0;
        if (g < b->abscorg) {
            // Within 0.02 m of the limit a straight end has no room, so the limit itself is passed
            // with a hook and lb_fija_origen applies the inset.
            const double lim = T->punto[oi].abscisa / 100.0;
            const BOOL bien = g < lim + 0.02 ? lb_fija_origen(L, b, lim, lb_patilla(canto(oi, T->cantoOrg)))
                                             : lb_fija_origen(L, b, g, 0.0);
            if (!bien) return FALSO;
        }
    }
    // The origin has already been moved, so if L is short the end gets only the length left over.
    if (!std::isnan(Xd) && lo_ok && le_ok && oi == ei && b->patext == 0.0 && Xd > M) {
        const double g = M / 100.0 + fDer * (Xd - M) / 100.0;
        if (g > b->abscext) {
            const double lim = T->punto[ed].abscisa / 100.0;
            const BOOL bien = g > lim - 0.02 ? lb_fija_extremo(L, b, lim, lb_patilla(canto(ed, T->cantoExt)))
                                             : lb_fija_extremo(L, b, g, 0.0);
            if (!bien) return FALSO;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- drop panel edges */

BOOL lb_borde_abaco(barra_losa_t *b, const lc_trozo_t *T, const lb_malla_t *m, double L)
{
    const int n = T->numpuntos;
    auto abaco = [&](int i) {
        return i >= 0 && i < n && calculada(T->punto[i].losa, m) && m->losas[T->punto[i].losa].tipo == 'A';
    };
    // These read the points at i - 1 and i + 1, so i must be an inner point. borde checks that
    // before calling them, and antes and despues return inner points or -1.
    auto izquierdo = [&](int i) { return abaco(i) && T->punto[i - 1].losa != T->punto[i].losa; };   // the panel starts
    auto derecho = [&](int i) { return abaco(i) && T->punto[i + 1].losa != T->punto[i].losa; };     // it ends
    auto borde = [&](int i) { return i >= 1 && i + 1 < n && (izquierdo(i) || derecho(i)); };
    auto antes = [&](double x) {   // the last edge at or before x
        int r = -1;
        // The same 1e-9 in antes and despues makes an edge exactly at x count as before it and not
        // also as beyond it.
        for (int i = 1; i + 1 < n; i++)
            if (borde(i) && T->punto[i].abscisa / 100.0 <= x + 1e-9) r = i;
        return r;
    };
    auto despues = [&](double x) {   // the first edge beyond x
        for (int i = 1; i + 1 < n; i++)
            if (borde(i) && T->punto[i].abscisa / 100.0 > x + 1e-9) return i;
        return -1;
    };
    // The first bar of a package passes the panel edge by the waffle slab's depth, at least 0.05
    // m; the others by 0.05 m, as does a first bar whose panel has no waffle slab.
    auto vuelo = [&](int i) {
        if (b->numero_en_paquete > 0) return 0.05;
        const vs_datos_losa_t &a = m->losas[T->punto[i].losa];
        const double h = a.Reti_de_Abaco < m->numdelosas ? m->losas[a.Reti_de_Abaco].canto : 0.0;
        return std::max(h, 0.05);
    };
    auto canto = [&](int k, uint16_t cantoExtremo) {
        const uint16_t s = T->punto[k].losa;
        return s < m->numdelosas && T->punto[k].IniContFin != 'L' ? m->losas[s].canto : cantoExtremo / 100.0;
    };
    int oi = 0, od = 0, ei = 0, ed = 0;
    if (!lc_hay_limites_para_cortar('S', b->abscorg, T, &oi, &od) || !lc_hay_limites_para_cortar('S', b->abscext, T, &ei, &ed))
        return CIERTO;
    const double limIzq = T->punto[oi].abscisa / 100.0, limDer = T->punto[ed].abscisa / 100.0;
    if (b->patorg == 0.0 && od == ed) {
        // Two cases move the origin to the panel's start less the overhang: it lies outside with
        // the panel next on its right, or inside less than 1.5 m from the start. With a start at
        // 5.00 and an overhang of 0.30, origins at 4.85 and 6.20 both go to 4.70, while 4.50
        // stays.
        const int ia = antes(b->abscorg), da = despues(b->abscorg);
        double e = NAN;
        if ((ia < 0 || derecho(ia)) && da >= 0 && izquierdo(da))
            e = T->punto[da].abscisa / 100.0 - vuelo(da);
        else if (ia >= 0 && da >= 0 && izquierdo(ia) && derecho(da) && T->punto[ia].losa == T->punto[da].losa &&
                 T->punto[ia].abscisa / 100.0 + 1.5 > b->abscorg)
            e = T->punto[ia].abscisa / 100.0 - vuelo(ia);
        if (!std::isnan(e)) {
            // The overhang is held 0.02 m inside the cut limit; if that puts e to the right of the
            // origin, nothing moves.
            e = std::max(e, limIzq + 0.02);
            if (b->abscorg > e && !lb_fija_origen(L, b, e, 0.0)) return FALSO;
        }
        // After any move above, an origin less than 0.1 m from its limit goes to it with a hook
        // instead of stopping just short.
        if (b->patorg == 0.0 && b->abscorg < limIzq + 0.1 && !lb_fija_origen(L, b, limIzq, lb_patilla(canto(oi, T->cantoOrg))))
            return FALSO;
    }
    if (b->patext == 0.0 && oi == ei) {
        // Mirror of the origin's cases: the end lies past the panel but short of the overhang, or
        // inside less than 1.5 m from the panel's end.
        const int ie = antes(b->abscext), de = despues(b->abscext);
        double e = NAN;
        if ((de < 0 || izquierdo(de)) && ie >= 0 && derecho(ie) && b->abscext < T->punto[ie].abscisa / 100.0 + vuelo(ie))
            e = T->punto[ie].abscisa / 100.0 + vuelo(ie);
        else if (ie >= 0 && de >= 0 && izquierdo(ie) && derecho(de) && T->punto[ie].losa == T->punto[de].losa &&
                 T->punto[de].abscisa / 100.0 - 1.5 < b->abscext)
            e = T->punto[de].abscisa / 100.0 + vuelo(de);
        if (!std::isnan(e)) {
            e = std::min(e, limDer - 0.02);
            if (b->abscext < e && !lb_fija_extremo(L, b, e, 0.0)) return FALSO;
        }
        if (b->patext == 0.0 && b->abscext > limDer - 0.1 && !lb_fija_extremo(L, b, limDer, lb_patilla(canto(ed, T->cantoExt))))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- slab edges of bottom bars */

BOOL lb_extremo_forjado(barra_losa_t *b, const lc_trozo_t *T, const lb_malla_t *m, double L, char HoV, BOOL montaje)
{
    const int n = T->numpuntos;
    // Applies to the first bar of a package; with fewer than three points X(1) and X(n - 2) would
    // not be inner points.
    if (n < 3 || b->numero_en_paquete != 0) return CIERTO;
    int oi = 0, od = 0, ei = 0, ed = 0;
    if (!lc_hay_limites_para_cortar('I', b->abscorg, T, &oi, &od) || !lc_hay_limites_para_cortar('I', b->abscext, T, &ei, &ed))
        return CIERTO;
    auto X = [&](int i) { return T->punto[i].abscisa / 100.0; };
    auto en_losa = [&](int i) { return i >= 0 && i < n && T->punto[i].IniContFin != 'L' && calculada(T->punto[i].losa, m); };
    BOOL cubierto = FALSO;
    // An origin less than 2 m from its cut limit is carried left to the nearest covered point, or
    // to 0.02 m inside the limit if none is found. With the limit at 0 and the origin at 1.40, a
    // covered point at 0.90 stops it there; without one it goes to 0.02.
    if (b->abscorg > X(1) && b->patorg == 0.0 && b->abscorg - 2.0 < X(oi)) {
        int k = oi;
        for (int i = n - 2; i > oi; i--) {
            if (X(i) > b->abscorg) continue;
            if (!lb_punto_cubierto(&T->punto[i], HoV, 'I', m, montaje, &cubierto)) return FALSO;
            if (cubierto) {
                k = i;
                break;
            }
        }
        // With neither k nor the point after it on a calculated slab, there is no slab to carry
        // the bar into and the origin stays.
        if ((en_losa(k) || en_losa(k + 1)) && !lb_fija_origen(L, b, k == oi ? X(oi) + 0.02 : X(k), 0.0)) return FALSO;
    }
    if (b->abscext < X(n - 2) && b->patext == 0.0 && b->abscext + 2.0 > X(ed)) {
        int k = ed;
        for (int i = 1; i < ed; i++) {
            if (X(i) < b->abscext) continue;
            if (!lb_punto_cubierto(&T->punto[i], HoV, 'I', m, montaje, &cubierto)) return FALSO;
            if (cubierto) {
                k = i;
                break;
            }
        }
        if ((en_losa(k) || en_losa(k - 1)) && !lb_fija_extremo(L, b, k == ed ? X(ed) - 0.02 : X(k), 0.0)) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- constructive hooks of top bars */

// The top face's cut limits of an end at point i: the nearest 'D' at or
// before i and the nearest 'I' after it (origen), or the nearest 'D' before
// i and the nearest 'I' at or after it (an end), so that an end standing on
// its own limit is bounded by it.
static BOOL limites_de_extremo(int i, const lc_trozo_t *T, BOOL origen, int *izq, int *der)
{
    const int n = T->numpuntos;
    int k = origen ? i : i - 1;
    while (k >= 0 && lc_caracter_corte('S', &T->punto[k]) != 'D') k--;
    if (k < 0) return FALSO;
    *izq = k;
    k = origen ? i + 1 : i;
    while (k < n && lc_caracter_corte('S', &T->punto[k]) != 'I') k++;
    if (k >= n) return FALSO;
    *der = k;
    return CIERTO;
}

// Lengthens the hooks of a top bar in a solid mesh to reach down through the slab, when the option
// is on. A longer existing hook is kept, and the two flags report only the ends that had none
// before.
BOOL lb_patillas_constructivas(barra_losa_t *b, const lc_trozo_t *T, const lb_malla_t *m, double L, BOOL *pon_org,
                               BOOL *pon_ext)
{
    *pon_org = *pon_ext = FALSO;
    if (m->Reti_o_Losa != 'L' || m->tablaArm == NULL || !m->tablaArm->disponer_patillas_constructivas) return CIERTO;
    const int n = T->numpuntos;
    auto X = [&](int i) { return T->punto[i].abscisa / 100.0; };
    auto en_losa = [&](int i) { return i >= 0 && i < n && T->punto[i].IniContFin != 'L' && calculada(T->punto[i].losa, m); };
    auto longitud = [&]() { return b->abscext - b->abscorg + b->patorg + b->patext; };
    if (longitud() > L + 0.01) return FALSO;

    // origin: the last point at or before it
    int i = -1;
    for (int k = 0; k < n && X(k) <= b->abscorg + 0.0001; k++) i = k;
    if (i < 0) return FALSO;
    double patI = 0.0;
    if (en_losa(i)) {
        int izq = -1, der = -1;
        if (!limites_de_extremo(i, T, CIERTO, &izq, &der)) return FALSO;
        const vs_datos_losa_t &l = m->losas[T->punto[i].losa];
        // The 0.021 is the 0.02 m inset of a hooked end plus 1 mm, so a bar set at its limit by
        // lb_fija_origen is recognised as starting there.
        const BOOL empieza = X(izq) >= b->abscorg - 0.021;
        if (b->abscext < X(der) || empieza) {
            patI = l.canto - 0.02;
        } else if (en_losa(der)) {
            // The bar runs on past its right limit, so the hook is corrected by the difference in
            // level: a depth of 0.20 with a desnivel 0.10 lower in the slab at that limit leaves
            // 0.08. Under 0.02 there is no hook.
            patI = l.canto - 0.02 + m->losas[T->punto[der].losa].desnivel - l.desnivel;
            if (patI < 0.02) patI = 0.0;
        }
    }
    // end: the first point at or after it
    int j = -1;
    for (int k = n - 1; k >= 0 && X(k) >= b->abscext - 0.0001; k--) j = k;
    if (j < 0) return FALSO;
    double patD = 0.0;
    if (en_losa(j)) {
        int izq = -1, der = -1;
        if (!limites_de_extremo(j, T, FALSO, &izq, &der)) return FALSO;
        const vs_datos_losa_t &l = m->losas[T->punto[j].losa];
        const BOOL termina = X(der) <= b->abscext + 0.021;
        if (b->abscorg > X(izq) || termina) {
            patD = l.canto - 0.02;
        } else if (en_losa(izq)) {
            patD = l.canto - 0.02 + m->losas[T->punto[izq].losa].desnivel - l.desnivel;
            if (patD < 0.02) patD = 0.0;
        }
    }
    // The origin's hook is served first and the end's gets the rest: at L = 12 and a length of
    // 11.90 an origin hook of 0.18 is cut to 0.10, and the end then has no room.
    if (longitud() < L && patI > b->patorg) {
        if (b->patorg == 0.0) *pon_org = CIERTO;
        b->patorg = std::min(patI, L - (longitud() - b->patorg));
    }
    if (longitud() < L && patD > b->patext) {
        if (b->patext == 0.0) *pon_ext = CIERTO;
        b->patext = std::min(patD, L - (longitud() - b->patext));
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- joining of consecutive bottom bars */

BOOL lb_une_barras_inferiores(std::vector<barra_losa_t> *Barras, const lc_trozo_t *T, const lc_maximos_trozo_t *Maximos,
                              const lb_malla_t *m, double L, char HoV, BOOL montaje, std::string *motivo)
{
    std::vector<barra_losa_t> &B = *Barras;
    const int n = T->numpuntos;
    auto X = [&](int i) { return T->punto[i].abscisa / 100.0; };
    auto canto = [&](int k, uint16_t cantoExtremo) {
        // The range test is needed because the hook depths below are asked for at S + 1 and R - 1.
        const uint16_t sl = k >= 0 && k < n ? T->punto[k].losa : 0xFFFF;
        return sl < m->numdelosas && T->punto[k].IniContFin != 'L' ? m->losas[sl].canto : cantoExtremo / 100.0;
    };
    auto falla = [&](int b, const char *que) {
        char t[160];
        std::snprintf(t, sizeof t, "bar %d (%.2f to %.2f m): %s", b + 1, B[b].abscorg, B[b].abscext, que);
        *motivo = t;
        // Only the reason is written: pairs joined earlier in the loop keep their new ends after a
        // failure.
        return FALSO;
    };
    // the first bars in order of origin
    std::vector<int> orden;
    for (int b = 0; b < (int)B.size(); b++)
        if (B[b].numero_en_paquete == 0) orden.push_back(b);
    // Indices are sorted, not the bars, so Barras keeps its order and the references M and N stay
    // valid. A bar moved as N comes up next as M with its new origin.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return B[a].abscorg < B[b].abscorg; });
    for (size_t k = 0; k + 1 < orden.size(); k++) {
        barra_losa_t &M = B[orden[k]], &N = B[orden[k + 1]];
        double solape = 0.0;
        if (!lb_solape_inferior(m, (uint16_t)M.indfi, (uint16_t)N.indfi, &solape)) return falla(orden[k], "no lap length");
        const double h = solape / 2.0;   // half the lap, at least medio_solape + 0.01
        // 1. enough overlap already
        const double O = std::max(M.abscext - h, (M.abscorg + M.abscext) / 2.0);
        // O and P are where each bar, less half a lap, is still good, but not beyond its own
        // middle. With h = 0.20, M ending at 5.00 and N starting at 4.60, both are 4.80: the
        // overlap is a whole lap and the pair is done.
        const double P = std::min(N.abscorg + h, (N.abscorg + N.abscext) / 2.0);
        if (O >= P) continue;
        int Mizq = 0, R = 0, S = 0, Nder = 0, aux = 0;
        // R is the right limit of M's end and S the left limit of N's origin; aux takes the limit
        // that is not wanted.
        if (!lc_hay_limites_para_cortar('I', M.abscorg, T, &Mizq, &aux) || !lc_hay_limites_para_cortar('I', M.abscext, T, &aux, &R))
            return falla(orden[k], "no cut limits");
        if (!lc_hay_limites_para_cortar('I', N.abscorg, T, &S, &aux) || !lc_hay_limites_para_cortar('I', N.abscext, T, &aux, &Nder))
            return falla(orden[k + 1], "no cut limits");
        // 2. the junction
        double U = 0.0, V = 0.0, Q = (O + P) / 2.0;
        BOOL fijados = FALSO, unoSolo = FALSO, extiendeN = FALSO;
        // From here M aims at U + h and N at V - h. When the two bars' limit ranges cross, the
        // targets are fixed at the limits; otherwise one junction Q is moved to whichever limit
        // falls short of the gap between O and P.
        if (!(R < S || R == Nder || Mizq == S)) {
            U = X(S), V = X(R), fijados = CIERTO;
        } else if (X(R) < P && X(S) < O) {
            Q = X(R);
        } else if (X(S) > O && X(R) > P) {
            Q = X(S);
        } else if (X(R) < P && X(S) > O) {
            Q = (X(R) + X(S)) / 2.0;
        } else {
            int central = -1, izq = -1, der = -1;
            // The limits leave the whole gap free, so the junction goes to the maximum nearest its
            // middle; with no maximum at all Q stays halfway.
            lb_maximos_de_barra(O, P, T, Maximos, m, &central, &izq, &der);
            if (central >= 0) {
                Q = Maximos->listaMaximos[central] / 100.0;
            } else if (izq >= 0 || der >= 0) {
                // 6. a maximum on one side only: one bar is carried over
                U = P, V = O, unoSolo = CIERTO;
                // The bar that is carried over goes towards the nearer maximum: with one 0.50 m
                // left of O and another 1.20 m right of P, N is extended back over M. U = P and V
                // = O give a full lap past the other bar's end.
                if (der < 0) extiendeN = CIERTO;
                else if (izq >= 0)
                    extiendeN = Maximos->listaMaximos[der] / 100.0 - P > O - Maximos->listaMaximos[izq] / 100.0;
            }
        }
        if (!fijados && !unoSolo) U = V = Q;
        // 3. U and V kept off points that need no bar
        BOOL cubierto = FALSO;
        // Walks left from R to the first uncovered point at or before the target. If M ends at
        // 4.00, the target is 5.00, the points at 5.00 and 4.60 are covered and 4.20 is not, U
        // drops to 4.20. If the uncovered point is the one right next to the target, U stays; a
        // point short of M's end is taken without a test.
        for (int i = R; i >= 0; i--) {
            const lc_punto_ley_t &p = T->punto[i];
            if (p.IniContFin == 'L' || X(i) > (unoSolo ? U : Q)) continue;
            if (X(i) >= M.abscext) {
                if (!lb_punto_cubierto(&p, HoV, 'I', m, montaje, &cubierto)) return falla(orden[k], "no slab");
                if (cubierto) continue;
                if (i + 1 < n && X(i + 1) >= (unoSolo ? U : Q)) break;
            }
            U = X(i);
            break;
        }
        // Mirror of the search for U, walking right from S for N's origin.
        for (int i = S; i < n; i++) {
            const lc_punto_ley_t &p = T->punto[i];
            if (p.IniContFin == 'L' || X(i) < (unoSolo ? V : Q)) continue;
            if (X(i) <= N.abscorg) {
                if (!lb_punto_cubierto(&p, HoV, 'I', m, montaje, &cubierto)) return falla(orden[k + 1], "no slab");
                if (cubierto) continue;
                if (i > 0 && X(i - 1) <= (unoSolo ? V : Q)) break;
            }
            V = X(i);
            break;
        }
        // 4. the length cap of the two bars
        BOOL cambia = FALSO;
        if (U >= V && M.patext == 0.0 && N.patorg == 0.0 && U + h > M.abscext && V - h < N.abscorg) {
            // With M from 1.00, L = 12, h = 0.20 and U = 13.20 the bar would be 12.40 long, so the
            // junction moves back to 12.80. N's test comes second and has the last word; cambia
            // then makes both bars move, even if one alone was to be extended.
            if (U + h - (M.abscorg - M.patorg) > L) U = V = M.abscorg - M.patorg + L - h, cambia = CIERTO;
            if (N.abscext + N.patext - (V - h) > L) U = V = N.abscext + N.patext + h - L, cambia = CIERTO;
        }
        const BOOL hazN = !unoSolo || extiendeN || cambia, hazM = !unoSolo || !extiendeN || cambia;
        // 5. N's origin, then M's end
        if (hazN && N.patorg == 0.0 && V - h < N.abscorg) {
            // When the lap would reach N's left limit, the origin goes to the limit with a hook
            // sized by the slab after S; otherwise it ends straight at V - h. A wide gap on the
            // way can still stop it sooner.
            const BOOL bien = V - h <= X(S) ? lb_prolonga_origen(L, &N, X(S), lb_patilla(canto(S + 1, T->cantoOrg)), T, m)
                                            : lb_prolonga_origen(L, &N, V - h, 0.0, T, m);
            if (!bien) return falla(orden[k + 1], "origin not set");
            lb_traza_barra("prolonga origen (S):", orden[k + 1], B.data(), NULL);
        }
        if (hazM && M.patext == 0.0 && U + h > M.abscext) {
            const BOOL bien = U + h < X(R) ? lb_prolonga_extremo(L, &M, U + h, 0.0, T, m)
                                           : lb_prolonga_extremo(L, &M, X(R), lb_patilla(canto(R - 1, T->cantoExt)), T, m);
            if (!bien) return falla(orden[k], "end not set");
            lb_traza_barra("prolonga extremo (A):", orden[k], B.data(), NULL);
        }
    }
    return CIERTO;
}
