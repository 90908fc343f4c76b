// agrupcor.cpp - cuts of law pieces by group and flexure lines.
#define MODULO_FUENTE "agrupcor (VESTRIN)"

#include "agrupcor.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "lbextrem.h"
#include "losals.h"
#include "losamsg.h"
#include "losarcom.h"
#include "velkmsg.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// Cuts the alignment through (x0, y0), between abscissas a1 and a2, with the segment (x1, y1)-(x2,
// y2). Both are handed to lc_corta_segmentos as segments in global axes, and the point found is
// projected back to an abscissa. Returns 1 for a cut within a1..a2, otherwise 0. The output
// pointers may be null, but xc and yc go together.
int lc_corte_alin_segmento(char HoV, double x0, double y0, double a1, double a2, double x1, double y1, double x2,
                           double y2, double *abscisa, double *xc, double *yc, const lc_datos_malla_t *m)
{
    ASERTO_TEXTO((xc == NULL) == (yc == NULL), "xc && yc");
    const double c = HoV == 'H' ? m->cos_alfa : m->cos_beta;
    const double s = HoV == 'H' ? m->sen_alfa : m->sen_beta;
    const double dx = x2 - x1, dy = y2 - y1, l = hypot(dx, dy);
    // Written as a negated comparison so that a NaN length leaves here too, before the divisions
    // by l.
    if (!(l > 0.0)) return 0;
    // The sum is the cosine between the two directions; 0.99 rejects lines within about 8 degrees
    // of the alignment, where the cut would be badly defined.
    if (fabs(c * dx / l + s * dy / l) > 0.99) return 0;   // parallel to the alignments
    // Signed distance of the alignment from the global origin along its normal (-s, c). With c =
    // 1, s = 0 and y0 = 3, off is 3 and the piece runs from (a1, 3) to (a2, 3).
    const double off = c * y0 - s * x0;
    segmento_t trozo{}, recta{};
    trozo.x1 = a1 * c - off * s, trozo.y1 = a1 * s + off * c;
    trozo.x2 = a2 * c - off * s, trozo.y2 = a2 * s + off * c;
    recta.x1 = x1, recta.y1 = y1, recta.x2 = x2, recta.y2 = y2;
    lc_corta_segmentos(&trozo, &recta);
    if (trozo.numcortes == 0 || recta.numcortes == 0) return 0;   // on an end of either
    ASERTO_TEXTO(trozo.numcortes == 1, "numcortes == 1");
    // Abscissas are measured along (c, s) from the foot of the global origin, not from (x0, y0),
    // so cuts of parallel alignments can be compared directly.
    const double a = trozo.x3 * c + trozo.y3 * s;
    if (abscisa != NULL) *abscisa = a;
    if (xc != NULL && yc != NULL) *xc = trozo.x3, *yc = trozo.y3;
    // The outputs are already written when the range test gives 0, so a caller must go by the
    // result and not by a changed abscissa.
    return a1 <= a && a <= a2 ? 1 : 0;
}

// The group's flexure line serves as the cutting segment, end to end; the outputs and the result
// are those of lc_corte_alin_segmento.
int lc_corte_agrupacion(char HoV, double x0, double y0, double a1, double a2, const vs_agrupacion_t *g,
                        double *abscisa, double *xc, double *yc, const lc_datos_malla_t *m)
{
    return lc_corte_alin_segmento(HoV, x0, y0, a1, a2, g->x1, g->y1, g->x2, g->y2, abscisa, xc, yc, m);
}

void lc_cortes_agrupaciones(char HoV, char IoS, double x0, double y0, double a1, double a2,
                            const vs_agrupaciones_t agrupaciones[4], agr_tramo_t *tramo, const lc_datos_malla_t *m)
{
    // The list is rebuilt from empty, in table order and not by abscissa. Each entry keeps the
    // group's index from 0 in its table, so it goes stale if that table is reordered.
    tramo->corte.clear();
    const vs_agrupaciones_t *t = &agrupaciones[(HoV != 'H') + 2 * (IoS != 'I')];
    for (uint16_t j = 0; j < t->num; j++) {
        agr_corte_t c{(int16_t)j, 0.0, 0.0, 0.0};
        if (lc_corte_agrupacion(HoV, x0, y0, a1, a2, &t->lista[j], &c.abscisa, &c.xcorte, &c.ycorte, m))
            tramo->corte.push_back(c);
    }
}

// Text of the last failure, shared by lc_cambia_agrupacion and falla_ajuste. Success does not
// clear it, so it has a meaning just after a failed call, and the next failure overwrites it.
static char s_motivo[160] = "";

const char *agr_motivo(void) { return s_motivo; }

// Gives group g a new set of n bars (0 to 3) and queues the other alignments its line crosses. g
// and alin count from 0, while the messages about alignments count from 1. The checks come before
// the first change, so FALSO leaves the group and the list as they were. nuevas must not point
// into the group's own array, which is freed when n differs, before nuevas is last read.
BOOL lc_cambia_agrupacion(int g, vs_agrupaciones_t ag[4], uint16_t n, const vs_barra_agrup_t *nuevas, char HoV, char IoS,
                          uint16_t alin, lista_alins_t *lista, const lc_geometria_t *geo)
{
    vs_agrupaciones_t &t = ag[(HoV != 'H') + 2 * (IoS != 'I')];
    if (g < 0 || g >= t.num || n > 3 || (n > 0 && nuevas == NULL)) {
        snprintf(s_motivo, sizeof s_motivo, "agrupaci\xA2n %d con %u barras fuera de la tabla", g, (unsigned)n);
        return FALSO;
    }
    vs_agrupacion_t &a = t.lista[g];
    // the alignments its line crosses: rows in grid coordinates, from 1
    double x1 = a.x1, y1 = a.y1, x2 = a.x2, y2 = a.y2;
    lc_global_a_malla(&x1, &y1, geo);
    lc_global_a_malla(&x2, &y2, geo);
    const double c1 = HoV == 'V' ? x1 : y1, c2 = HoV == 'V' ? x2 : y2;
    const double lo = fmin(c1, c2), hi = fmax(c1, c2);
    // One past the highest index the armed alignments can span. With 5 of them, a step of 2 and
    // the first at 1, total is 11; index 10 passes this bound but fails the step test below.
    const int total = (int)lista->numAlinsArmar * lista->saltoAlins + lista->primeraAlin;
    // From rows counted from 1 to indices counted from 0, with rows at the line's ends included. A
    // line from 2.3 to 5.6 crosses rows 3, 4 and 5, giving i1 = 2 and i2 = 4; one from 3 to 5
    // gives the same, thanks to the 0.0001.
    int i1 = (int)floor(lo - 0.0001), i2 = (int)floor(hi + 0.0001) - 1;
    if (i1 < 0) i1 = 0;
    if (i2 > total - 1) i2 = total - 1;
    // A line without extent across the rows crosses none. The alignment being worked on must
    // itself be one of those crossed and fall on the reinforcing step, otherwise the group could
    // not have been cut by it.
    if (!(hi > lo) || alin < i1 || alin > i2 || (alin - lista->primeraAlin) % lista->saltoAlins != 0) {
        snprintf(s_motivo, sizeof s_motivo, "la agrupaci\xA2n %d no cruza la alineaci\xA2n %u", g + 1, (unsigned)alin + 1);
        return FALSO;
    }
    // The group's bars are shared by every alignment its line crosses, so the others are queued
    // when the set changes. The test i >= primeraAlin matters because a negative difference can
    // also leave remainder 0: with first 2 and step 2, index 0 would pass.
    for (int i = i1; i <= i2; i++)
        if (i != alin && i >= lista->primeraAlin && (i - lista->primeraAlin) % lista->saltoAlins == 0)
            lista_anyade_alin(IoS, (uint16_t)i, lista);
    // the new set: whole where it is new, else every value it gives
    vs_barra_agrup_t *b = a.barras_en_agrup;
    // With an unchanged count the array is edited in place. Otherwise a new one is built that
    // keeps the old entries as far as they go, so their lengths and hooks survive the next loop;
    // with n = 0 the group is left with a null array and no bars.
    if (n != a.numbarras_en_agrup) {
        b = n > 0 ? (vs_barra_agrup_t *)mem_calloc(n, sizeof *b) : NULL;
        for (uint16_t k = 0; k < n; k++) b[k] = k < a.numbarras_en_agrup ? a.barras_en_agrup[k] : nuevas[k];
        mem_free(a.barras_en_agrup);
        a.barras_en_agrup = b, a.numbarras_en_agrup = n;
    }
    for (uint16_t k = 0; k < n; k++) {
        b[k].cada = nuevas[k].cada, b[k].indfi = nuevas[k].indfi;
        // A length or hook of 0.0 means "not given" and keeps what the group has; cada and indfi
        // are replaced regardless. lc_ajusta_barra_agrupaciones relies on this to change one side
        // of a group without touching the other.
        if (nuevas[k].longIzq != 0.0) b[k].longIzq = nuevas[k].longIzq;
        if (nuevas[k].patIzq != 0.0) b[k].patIzq = nuevas[k].patIzq;
        if (nuevas[k].longDer != 0.0) b[k].longDer = nuevas[k].longDer;
        if (nuevas[k].patDer != 0.0) b[k].patDer = nuevas[k].patDer;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- groups affecting a package */

void agr_inicia_afectan(agr_afectan_t *a)
{
    // An agrup_izq of -1 marks that no group has been taken yet; lc_agrupaciones_afectan tests it
    // to tell the first group from those merged later. The state must be reset here before a bar's
    // groups are gathered.
    a->agrup_izq = a->agrup_der = -1;
    a->lcorte_izq = a->lcorte_der = 0.0;
    a->xcorte_izq = a->ycorte_izq = a->xcorte_der = a->ycorte_der = 0.0;
    a->alcance_izq = a->alcance_der = 0.0;
    a->barras.clear();
    a->central.clear();
}

// The areas of a bar set: of all its bars, of the first two, of the first.
static void areas_de_conjunto(const vs_barra_agrup_t *b, int n, char tipo, const serie_diametros_t *d, double area[3])
{
    // Bars with areas 3, 2 and 1 give {6, 5, 3}. With one or two bars some entries repeat, and
    // with none all are 0.
    area[0] = area[1] = area[2] = 0.0;
    for (int i = 0; i < n; i++) {
        const double x = lc_area_armadura(tipo, (uint16_t)b[i].indfi, (uint16_t)b[i].cada, d);
        area[0] += x;
        if (i < 2) area[1] += x;
        if (i < 1) area[2] += x;
    }
}

// Looks for one more group whose cut affects the package of bar b and merges it into a. Returns 1
// as soon as one is added and 0 when none is left, so the caller repeats the call with the same a.
// The groups in a->central are not taken twice, which makes that repetition end.
int lc_agrupaciones_afectan(double long_max, char HoV, char IoS, int numbarras, const barra_losa_t *Barras, int b,
                            const vs_agrupaciones_t agrupaciones[4], const agr_tramo_t *tramo, agr_afectan_t *a,
                            char Reti_o_Losa, double Lmas, double Rmenos, const lc_trozo_t *Ley, double cantoOrg,
                            double cantoExt, const serie_diametros_t *diametros, int32_t norma, agr_aviso_f aviso,
                            void *datos)
{
    const vs_agrupaciones_t &tabla = agrupaciones[(HoV != 'H') + 2 * (IoS != 'I')];
    const barra_losa_t &bar = Barras[b];
    // numero_en_paquete is the bar's offset from the first of its package, so the package starts
    // at b minus it and runs up to the next bar numbered 0.
    const int p = b - bar.numero_en_paquete;
    int u = p;
    while (u + 1 < numbarras && Barras[u + 1].numero_en_paquete != 0) u++;
    // 1. the package's envelope
    double org = Barras[p].abscorg, ext = Barras[p].abscext, hI = Barras[p].patorg, hD = Barras[p].patext;
    // The envelope takes the earliest start, the latest end and the longest hook on each side,
    // which need not belong to the same bar.
    for (int i = p + 1; i <= u; i++) {
        org = std::min(org, Barras[i].abscorg), ext = std::max(ext, Barras[i].abscext);
        hI = std::max(hI, Barras[i].patorg), hD = std::max(hD, Barras[i].patext);
    }
    // Half a lap counts for layer 'I' alone. M adds 0.01 and is taken off each end in the overlap
    // test below, while eps absorbs rounding when abscissas are compared.
    const double m = IoS == 'I' ? lb_medio_solape(norma) : 0.0, M = m + 0.01, eps = 0.0001;
    const barra_losa_t &primera = Barras[p];
    auto en_nodos = [&](const barra_losa_t &x, double t) { return t >= x.lnodoI - eps && t <= x.lnodoD + eps; };
    // True when a bar outside this package already holds the group, either by naming it on one of
    // its sides or because the cut falls strictly between its nodes. Such a group is left to that
    // bar.
    auto sostenido = [&](int r, double t) {
        for (int i = 0; i < numbarras; i++) {
            if (i >= p && i <= u) continue;
            const barra_losa_t &x = Barras[i];
            if (x.grupoI == r || x.grupoD == r || (t > x.lnodoI && t < x.lnodoD)) return true;
        }
        return false;
    };
    auto ya_esta = [&](int r) {
        for (const agr_central_t &c : a->central)
            if (c.grupo == r) return true;
        return false;
    };
    // The first pass takes cuts between the bar's own nodes and the second those outside them. As
    // each call starts again with the first pass, groups the bar already holds are merged before
    // new ones, whatever the order of the cuts.
    for (int pasada = 0; pasada < 2; pasada++)
        for (const agr_corte_t &c : tramo->corte) {
            const double t = c.abscisa;
            const int r = c.grupo;
            if (r < 0 || r >= tabla.num) continue;
            if ((pasada == 0) != en_nodos(bar, t)) continue;
            if (t < Lmas || t > Rmenos) continue;
            // The second and later bars of a package may only take cuts that lie between the first
            // bar's nodes, so they do not reach out to groups the first bar does not hold.
            if (bar.numero_en_paquete != 0 && !en_nodos(primera, t)) continue;
            if (ya_esta(r) || sostenido(r, t)) continue;
            const vs_agrupacion_t &g = tabla.lista[r];
            const int ng = g.barras_en_agrup != NULL ? g.numbarras_en_agrup : 0;
            // 3. its reach, or one of its bars overlapping the package
            const double eI = std::max(g.alcanceIzq - 2 * m - 0.01, 0.0), eD = std::max(g.alcanceDer - 2 * m - 0.01, 0.0);
            // The reach is cut by a whole lap plus 0.01: alcanceIzq 1.0 with m = 0.2 leaves eI =
            // 0.59. A package beyond it still counts if one group bar overlaps it by at least 2M,
            // here 0.42, since both are shortened by M at each end.
            if (ext < t - eI || org > t + eD) {
                bool solapa = false;
                for (int f = 0; f < ng && !solapa; f++) {
                    const vs_barra_agrup_t &x = g.barras_en_agrup[f];
                    solapa = org + M <= t + x.longDer - M && t - x.longIzq + M <= ext - M;
                }
                if (!solapa) continue;
            }
            // 4. within the cut limits around it, the merged set must fit
            int li = 0, ld = 0;
            // Law abscissas are divided by 100 to compare them with those of the bars. If there
            // are no limits, or the package extends past them, the length checks of this block are
            // skipped and the group goes on to be added.
            if (lc_hay_limites_para_cortar(IoS, t, Ley, &li, &ld) && Ley->punto[li].abscisa / 100.0 <= org &&
                Ley->punto[ld].abscisa / 100.0 >= ext) {
                int gI = r, gD = r;
                double tI = t, tD = t, rI = eI, rD = eD;
                // Works out the outermost cuts as if the group were already in, carrying the old
                // reach over to the new cut. With the left cut at 4.0 reaching 1.5, a new cut at
                // 3.0 with eI = 0.3 gets rI = max(0.3, 1.5 - 1.0) = 0.5.
                if (a->agrup_izq >= 0) {
                    if (t < a->lcorte_izq) rI = std::max(eI, a->alcance_izq - (a->lcorte_izq - t));
                    else gI = a->agrup_izq, tI = a->lcorte_izq, rI = std::max(a->alcance_izq, eI - (t - a->lcorte_izq));
                    if (t > a->lcorte_der) rD = std::max(eD, a->alcance_der - (t - a->lcorte_der));
                    else gD = a->agrup_der, tD = a->lcorte_der, rD = std::max(a->alcance_der, eD - (a->lcorte_der - t));
                }
                // Rough test on the reaches and the package's hooks before going bar by bar. A
                // group that would need more than the longest bar is passed over, and the
                // following cuts are still tried.
                if (std::max(tD + rD, ext) - std::min(tI - rI, org) + hI + hD > long_max + eps) continue;
                const vs_agrupacion_t &GI = tabla.lista[gI], &GD = tabla.lista[gD];
                const int nI = GI.barras_en_agrup != NULL ? GI.numbarras_en_agrup : 0;
                const int nD = GD.barras_en_agrup != NULL ? GD.numbarras_en_agrup : 0;
                // Length of one merged bar, clipped to Lmas..Rmenos, with its hooks added. The
                // package envelope is included, so the bar is at least as long as the package
                // where it lies inside those limits.
                auto cabe = [&](double longIzq, double longDer, double patI, double patD) {
                    const double ini = std::max(std::min(tI - longIzq, org), Lmas);
                    const double fin = std::min(std::max(tD + longDer, ext), Rmenos);
                    return fin - ini + patI + patD <= long_max + eps;
                };
                bool cabe_todo = true;
                const int comun = std::min(nI, nD);
                // Bars present in both outer groups take the left length from the left group and
                // the right length from the right one. A side counts when the cut is at or beyond
                // the bar's node there, and a hook of at least lb_patilla is added where the bar
                // reaches the face. Entries one group has beyond the other are tested with their
                // own lengths.
                for (int f = 0; f < comun && cabe_todo; f++) {
                    const bool cuentaI = t <= bar.lnodoI + eps, cuentaD = t >= bar.lnodoD - eps;
                    const double lI = cuentaI ? GI.barras_en_agrup[f].longIzq : 0.0;
                    const double lD = cuentaD ? GD.barras_en_agrup[f].longDer : 0.0;
                    double pI = 0.0, pD = 0.0;
                    if (cuentaI && std::min(tI - lI, org) <= Lmas + eps) pI = std::max(GI.barras_en_agrup[f].patIzq, lb_patilla(cantoOrg));
                    if (cuentaD && std::max(tD + lD, ext) >= Rmenos - eps) pD = std::max(GD.barras_en_agrup[f].patDer, lb_patilla(cantoExt));
                    cabe_todo = cabe(lI, lD, std::max(pI, hI), std::max(pD, hD));
                }
                for (int f = comun; f < nI && cabe_todo; f++) {
                    const vs_barra_agrup_t &x = GI.barras_en_agrup[f];
                    cabe_todo = cabe(x.longIzq, x.longDer, std::max(x.patIzq, hI), std::max(x.patDer, hD));
                }
                for (int f = comun; f < nD && cabe_todo; f++) {
                    const vs_barra_agrup_t &x = GD.barras_en_agrup[f];
                    cabe_todo = cabe(x.longIzq, x.longDer, std::max(x.patIzq, hI), std::max(x.patDer, hD));
                }
                if (!cabe_todo) continue;
            }
            // 5. the group is added
            const bool primero = a->agrup_izq < 0;
            // The first group stands on both sides at once and its whole bar set becomes the
            // common set; later groups can only push a side outwards.
            if (primero) {
                a->agrup_izq = a->agrup_der = (int16_t)r;
                a->lcorte_izq = a->lcorte_der = t;
                a->xcorte_izq = a->xcorte_der = c.xcorte, a->ycorte_izq = a->ycorte_der = c.ycorte;
                a->alcance_izq = g.alcanceIzq, a->alcance_der = g.alcanceDer;
                a->barras.assign(g.barras_en_agrup, g.barras_en_agrup + ng);
            } else {
                // one abscissa for two groups: both lines named
                for (int lado = 0; lado < 2 && aviso != NULL; lado++) {
                    const int otro = lado == 0 ? a->agrup_izq : a->agrup_der;
                    if (otro == r || std::fabs(t - (lado == 0 ? a->lcorte_izq : a->lcorte_der)) > eps) continue;
                    const vs_agrupacion_t &o = tabla.lista[otro];
                    const char *f = msg_texto(LOSAS_CATALOGO, 11);
                    aviso(datos, lb_formatea(f != NULL ? f : "", g.x1, g.y1, g.x2, g.y2, o.x1, o.y1, o.x2, o.y2).c_str());
                    if (a->agrup_izq == a->agrup_der) break;
                }
                // The comparison is strict, so on a tie the group already there keeps the side. A
                // cut between the two outer ones changes neither side but still enters central,
                // and so can receive the common set.
                if (t < a->lcorte_izq)
                    a->agrup_izq = (int16_t)r, a->lcorte_izq = t, a->xcorte_izq = c.xcorte, a->ycorte_izq = c.ycorte,
                    a->alcance_izq = g.alcanceIzq;
                if (t > a->lcorte_der)
                    a->agrup_der = (int16_t)r, a->lcorte_der = t, a->xcorte_der = c.xcorte, a->ycorte_der = c.ycorte,
                    a->alcance_der = g.alcanceDer;
            }
            a->central.push_back(agr_central_t{(int16_t)r, 'N'});
            if (!primero) {
                // Sets differ by their count or by the kind of a bar; lengths and hooks do not
                // matter here.
                bool distinto = (int)a->barras.size() != ng;
                for (int f = 0; f < ng && !distinto; f++)
                    distinto = a->barras[f].cada != g.barras_en_agrup[f].cada || a->barras[f].indfi != g.barras_en_agrup[f].indfi;
                if (distinto) {
                    double ag[3], ac[3];
                    areas_de_conjunto(g.barras_en_agrup, ng, Reti_o_Losa, diametros, ag);
                    areas_de_conjunto(a->barras.data(), (int)a->barras.size(), Reti_o_Losa, diametros, ac);
                    bool mas = false;
                    // The first clear difference decides: total area, then the first two bars,
                    // then the first. {6, 5, 3} beats {6, 4, 3} at the second step. If all three
                    // are equal the present common set stays.
                    for (int k = 0; k < 3; k++) {
                        if (ag[k] > ac[k] + 1e-9) { mas = true; break; }
                        if (ag[k] < ac[k] - 1e-9) break;
                    }
                    if (mas) {
                        // Existing entries keep their lengths while added ones start at zero. The
                        // earlier groups are then marked 'S' because their bars no longer match
                        // the common set; the group just added supplied it and stays 'N'.
                        a->barras.resize(ng, vs_barra_agrup_t{0, 0, 0.0, 0.0, 0.0, 0.0});
                        for (int f = 0; f < ng; f++)
                            a->barras[f].cada = g.barras_en_agrup[f].cada, a->barras[f].indfi = g.barras_en_agrup[f].indfi;
                        for (size_t k = 0; k + 1 < a->central.size(); k++) a->central[k].cambiado = 'S';
                    } else {
                        a->central.back().cambiado = 'S';
                    }
                }
            }
            // the cut's lengths and hooks on the side it stands
            for (size_t f = 0; f < a->barras.size(); f++) {
                const bool tiene = (int)f < ng;
                if (a->agrup_izq == r) {
                    a->barras[f].longIzq = tiene ? std::max(g.barras_en_agrup[f].longIzq, a->alcance_izq) : a->alcance_izq;
                    a->barras[f].patIzq = tiene ? g.barras_en_agrup[f].patIzq : 0.0;
                }
                if (a->agrup_der == r) {
                    a->barras[f].longDer = tiene ? std::max(g.barras_en_agrup[f].longDer, a->alcance_der) : a->alcance_der;
                    a->barras[f].patDer = tiene ? g.barras_en_agrup[f].patDer : 0.0;
                }
            }
            return 1;
        }
    return 0;
}

/* ---------------------------------------------------------------- a package fitted to its groups */

namespace {

double area_barra(const agr_ajuste_t *a, int16_t indfi, uint16_t cada)
{
    return lc_area_armadura(a->Reti_o_Losa, (uint16_t)indfi, cada, a->diametros);
}

// Returns FALSO so that a caller can fail in one expression; functions returning int follow it
// with a comma and -1. The format attribute lets the compiler check the arguments against the
// text.
BOOL falla_ajuste(const char *formato, ...) __attribute__((format(printf, 1, 2)));
BOOL falla_ajuste(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, ap);
    va_end(ap);
    return FALSO;
}

}  // namespace

// Fits bar b, inside the package primerRef..*ultimoRef of at most three bars, to the groups that
// affect it, and passes changes back to those groups. Returns 0 when settled or without groups, 1
// when the package took the group's count and kinds, 2 when 20 passes were not enough, and -1 on
// failure with the reason in agr_motivo. Nothing already changed is restored on failure.
int lc_ajusta_barra_agrupaciones(std::vector<barra_losa_t> *Barras, int b, int primerRef, int *ultimoRef,
                                 std::vector<int> *posiciones, BOOL *cambiado, std::vector<lb_necesidad_t> *necesidad,
                                 const agr_ajuste_t *a, BOOL *barraCambiada)
{
    const double eps = 0.0001, Lmas = a->L + 0.02, Rmenos = a->R - 0.02;
    std::vector<barra_losa_t> &B = *Barras;
    FILE *lst = lb_listado();
    if (barraCambiada != NULL) *barraCambiada = FALSO;
    if (b < primerRef || b > *ultimoRef || *ultimoRef >= (int)B.size() || *ultimoRef - primerRef > 2)
        return (falla_ajuste("barra %d fuera de su paquete %d..%d", b + 1, primerRef + 1, *ultimoRef + 1), -1);
    // Lengthening the bar can bring it within reach of further groups, so each pass gathers them
    // again from nothing until the abscissas stop moving.
    for (int pasada = 0; pasada < 20; pasada++) {
        BOOL abscisa = FALSO, redimensionado = FALSO, hallado = FALSO;
        agr_afectan_t af;
        agr_inicia_afectan(&af);
        const int n = (int)B[(size_t)b].numero_en_paquete;
        // Each turn merges one more group into af and fits the bar at once, so the next search
        // sees the moved ends. Testing redimensionado first stops the search as soon as the
        // package has been resized.
        while (!redimensionado &&
               lc_agrupaciones_afectan(a->long_max, a->HoV, a->IoS, (int)B.size(), B.data(), b, a->agrupaciones, a->tramo,
                                       &af, a->Reti_o_Losa, Lmas, Rmenos, a->Ley, a->cantoOrg, a->cantoExt, a->diametros,
                                       a->norma, a->aviso, a->datos)) {
            hallado = CIERTO;
            if (af.central.empty() || af.agrup_izq < 0 || af.agrup_der < 0)
                return (falla_ajuste("agrupaci\xA2n sin lados"), -1);
            if (lst != NULL)
                fprintf(lst, "Agr. afectan: %hd (%g) - %hd (%g)\n", af.agrup_izq, af.lcorte_izq, af.agrup_der, af.lcorte_der);
            std::vector<vs_barra_agrup_t> &comun = af.barras;
            if (comun.size() > LB_MAX_BARRAS_AGRUP)
                return (falla_ajuste("agrupaci\xA2n %d con %zu barras", (int)af.agrup_izq + 1, comun.size()), -1);
            const int npaq = *ultimoRef - primerRef + 1;
            BOOL ladoIzq = FALSO, ladoDer = FALSO;
            // This reference points into B, which insert and erase below can invalidate. The
            // branch that resizes the package does not use it afterwards, and the function then
            // returns before bar is taken again.
            barra_losa_t &bar = B[(size_t)b];
            // a hook that keeps the bar within the longest bar
            auto cabe = [&](double pat, double otra) { return std::max(0.0, std::min(pat, a->long_max + eps - otra)); };
            // Case 2, same count and same kind for this bar: just lengths and hooks need to be
            // matched.
            if (n < (int)comun.size() && comun[(size_t)n].cada == (int16_t)bar.cada && comun[(size_t)n].indfi == bar.indfi &&
                npaq == (int)comun.size()) {
                vs_barra_agrup_t &e = comun[(size_t)n];
                // 2. the start at the left cut
                if (af.lcorte_izq < bar.lnodoI + eps) {
                    const double ini = af.lcorte_izq - e.longIzq;
                    // With the cut at 4.0 and longIzq 1.0, ini is 3.0. A bar starting at 2.5
                    // lengthens the group's bar to 1.5. One starting at 3.4 is moved to 3.0, or,
                    // if Lmas were 3.2, to 3.2 with a hook. A bar already at Lmas keeps its start,
                    // and the longer hook is sought for both.
                    if (bar.abscorg + eps < ini) {
                        e.longIzq = af.lcorte_izq - bar.abscorg, ladoIzq = CIERTO;
                        if (bar.abscorg <= Lmas + eps && bar.patorg > e.patIzq) e.patIzq = bar.patorg;
                    } else if (bar.abscorg <= Lmas + eps) {
                        if (bar.patorg > e.patIzq) e.patIzq = bar.patorg, ladoIzq = CIERTO;
                        else bar.patorg = cabe(e.patIzq, bar.abscext - bar.abscorg + bar.patext);
                    } else if (Lmas < ini - eps) {
                        if (ini < bar.abscorg) abscisa = CIERTO;
                        bar.abscorg = ini;
                    } else {
                        if (Lmas < bar.abscorg) abscisa = CIERTO;
                        bar.abscorg = Lmas;
                        const double pat = std::max(e.patIzq, lb_patilla(a->cantoOrg));
                        // The start has to be moved before this line, because the room left for
                        // the hook is computed from the new length.
                        bar.patorg = cabe(pat, bar.abscext - bar.abscorg + bar.patext);
                        if (bar.patorg > e.patIzq) e.patIzq = bar.patorg, ladoIzq = CIERTO;
                    }
                }
                // the end at the right cut, the mirror
                if (af.lcorte_der > bar.lnodoD - eps) {
                    const double fin = af.lcorte_der + e.longDer;
                    if (bar.abscext - eps > fin) {
                        e.longDer = bar.abscext - af.lcorte_der, ladoDer = CIERTO;
                        if (bar.abscext >= Rmenos - eps && bar.patext > e.patDer) e.patDer = bar.patext;
                    } else if (bar.abscext >= Rmenos - eps) {
                        if (bar.patext > e.patDer) e.patDer = bar.patext, ladoDer = CIERTO;
                        else bar.patext = cabe(e.patDer, bar.abscext - bar.abscorg + bar.patorg);
                    } else if (fin < Rmenos - eps) {
                        if (fin > bar.abscext) abscisa = CIERTO;
                        bar.abscext = fin;
                    } else {
                        if (Rmenos > bar.abscext) abscisa = CIERTO;
                        bar.abscext = Rmenos;
                        const double pat = std::max(e.patDer, lb_patilla(a->cantoExt));
                        bar.patext = cabe(pat, bar.abscext - bar.abscorg + bar.patorg);
                        if (bar.patext > e.patDer) e.patDer = bar.patext, ladoDer = CIERTO;
                    }
                }
                // cabe limits the hooks but not the straight part, so a bar lengthened at both
                // ends can still exceed the longest bar; that ends the fit with an error.
                if (!(bar.patorg + bar.patext + bar.abscext - bar.abscorg < a->long_max + 0.01))
                    return (falla_ajuste("la barra %d pasa de la barra mayor al ajustarla a su agrupaci\xA2n", b + 1), -1);
            } else if (n < (int)comun.size()) {
                // 3. package against group, by the sum of their areas
                double paquete = 0.0, grupo = 0.0;
                for (int k = primerRef; k <= *ultimoRef; k++) paquete += area_barra(a, B[(size_t)k].indfi, B[(size_t)k].cada);
                for (const vs_barra_agrup_t &e : comun) grupo += area_barra(a, e.indfi, (uint16_t)e.cada);
                // On equal areas the group's set is preferred, which avoids changing the other
                // alignments that share the group.
                if (paquete <= grupo + 1e-9) {
                    // the group's set wins: the package takes its size and kinds
                    const int nuevo = (int)comun.size();
                    // Missing bars are copies of the last one, numbered on from it. posiciones
                    // grows and shrinks in step with B, so that index k keeps meaning the same bar
                    // in both.
                    while (*ultimoRef - primerRef + 1 < nuevo) {
                        barra_losa_t copia = B[(size_t)*ultimoRef];
                        copia.numero_en_paquete = (uint16_t)(copia.numero_en_paquete + 1);
                        B.insert(B.begin() + *ultimoRef + 1, copia);
                        if (posiciones != NULL) posiciones->insert(posiciones->begin() + *ultimoRef + 1, (*posiciones)[(size_t)*ultimoRef]);
                        ++*ultimoRef;
                    }
                    while (*ultimoRef - primerRef + 1 > nuevo) {
                        B.erase(B.begin() + *ultimoRef);
                        if (posiciones != NULL) posiciones->erase(posiciones->begin() + *ultimoRef);
                        --*ultimoRef;
                    }
                    // Checks the n bars before b, which are earlier in the package. If one has to
                    // change kind, the caller learns through *cambiado that they are no longer as
                    // they were.
                    for (int k = primerRef; k < primerRef + n && cambiado != NULL; k++) {
                        if (B[(size_t)k].cada != (uint16_t)comun[(size_t)(k - primerRef)].cada ||
                            B[(size_t)k].indfi != comun[(size_t)(k - primerRef)].indfi)
                            *cambiado = CIERTO;
                    }
                    for (int k = primerRef; k <= *ultimoRef; k++) {
                        barra_losa_t &x = B[(size_t)k];
                        const vs_barra_agrup_t &e = comun[(size_t)(k - primerRef)];
                        // An earlier bar about to change kind returns its area to each need point
                        // it covers, origen to extremo inclusive: 3 to 5 adds A to points 3, 4 and
                        // 5. This must come before cada and indfi are overwritten, as A is
                        // computed from the old kind.
                        if (k < primerRef + n && cambiado != NULL && *cambiado && necesidad != NULL) {
                            // what the bar gave back to the need before it changes kind
                            if (x.origen < 0 || x.extremo < 0 || x.extremo >= (int)necesidad->size())
                                return (falla_ajuste("barra %d sin los puntos que cubre", k + 1), -1);
                            const double A = area_barra(a, x.indfi, x.cada);
                            for (int i = x.origen; i <= x.extremo; i++)
                                (*necesidad)[(size_t)i].necesaria += A, (*necesidad)[(size_t)i].minima += A;
                        }
                        // Bar b and those after it take the group's kind in any case; the ones
                        // before it do so if *cambiado is set.
                        if (k >= primerRef + n || (cambiado != NULL && *cambiado)) x.cada = (uint16_t)e.cada, x.indfi = e.indfi;
                    }
                    redimensionado = CIERTO;
                } else {
                    // the package's set wins: the groups take it
                    comun.resize((size_t)npaq);
                    for (int k = primerRef; k <= *ultimoRef; k++) {
                        barra_losa_t &x = B[(size_t)k];
                        vs_barra_agrup_t &e = comun[(size_t)(k - primerRef)];
                        e.cada = (int16_t)x.cada, e.indfi = x.indfi;
                        e.longIzq = af.lcorte_izq - x.abscorg;
                        if (e.longIzq <= 0.0) e.longIzq = 0.01, x.abscorg = af.lcorte_izq - 0.01;
                        e.longDer = x.abscext - af.lcorte_der;
                        if (e.longDer <= 0.0) e.longDer = 0.01, x.abscext = af.lcorte_der + 0.01;
                        e.patIzq = x.patorg, e.patDer = x.patext;
                    }
                    ladoIzq = ladoDer = CIERTO;
                    for (agr_central_t &c : af.central) c.cambiado = 'S';
                }
            } else if (n == (int)comun.size()) {
                // 4. one bar more than the group holds: an entry for it
                vs_barra_agrup_t e{(int16_t)bar.cada, bar.indfi, std::max(af.lcorte_izq - bar.abscorg, af.alcance_izq),
                                   bar.patorg, std::max(bar.abscext - af.lcorte_der, af.alcance_der), bar.patext};
                // The new entry reaches at least as far as the group does. A bar starting at 3.5
                // with the cut at 4.0 and a reach of 0.8 gets longIzq 0.8, so ini is 3.2 and the
                // bar is drawn out to it, or stopped at Lmas with a hook.
                const double ini = af.lcorte_izq - e.longIzq, fin = af.lcorte_der + e.longDer;
                if (bar.abscorg <= Lmas + eps) {
                    e.patIzq = bar.patorg = std::max(e.patIzq, bar.patorg);
                } else if (ini >= Lmas - eps) {
                    if (ini < bar.abscorg) abscisa = CIERTO;
                    bar.abscorg = ini;
                } else {
                    abscisa = CIERTO;
                    bar.abscorg = Lmas;
                    bar.patorg = cabe(std::max(e.patIzq, lb_patilla(a->cantoOrg)), bar.abscext - bar.abscorg + bar.patext);
                    if (e.patIzq == 0.0) e.patIzq = bar.patorg;
                }
                if (bar.abscext >= Rmenos - eps) {
                    e.patDer = bar.patext = std::max(e.patDer, bar.patext);
                } else if (fin <= Rmenos + eps) {
                    if (fin > bar.abscext) abscisa = CIERTO;
                    bar.abscext = fin;
                } else {
                    abscisa = CIERTO;
                    bar.abscext = Rmenos;
                    bar.patext = cabe(std::max(e.patDer, lb_patilla(a->cantoExt)), bar.abscext - bar.abscorg + bar.patorg);
                    if (e.patDer == 0.0) e.patDer = bar.patext;
                }
                // Added after both ends are settled, since the hooks of the entry may have been
                // filled in above. Both sides are then flagged so the outer groups receive the
                // extra bar.
                comun.push_back(e);
                ladoIzq = ladoDer = CIERTO;
            }
            // 5. the groups that take the common set
            auto cambia = [&](int g, BOOL izq, BOOL der) -> BOOL {
                // Entries start at zero, which lc_cambia_agrupacion reads as "keep the group's
                // value". A group outermost on the left alone must also reach across to the right
                // cut: with cuts at 3.0 and 5.0 tramo is 2.01, so a right length of 1.5 becomes
                // 2.01 while one of 2.5 stays.
                std::vector<vs_barra_agrup_t> nuevo(comun.size(), vs_barra_agrup_t{0, 0, 0.0, 0.0, 0.0, 0.0});
                const vs_agrupacion_t &G = a->agrupaciones[(a->HoV != 'H') + 2 * (a->IoS != 'I')].lista[g];
                for (size_t f = 0; f < comun.size(); f++) {
                    nuevo[f].cada = comun[f].cada, nuevo[f].indfi = comun[f].indfi;
                    const double propia = f < G.numbarras_en_agrup && G.barras_en_agrup != NULL ? (izq ? G.barras_en_agrup[f].longDer : G.barras_en_agrup[f].longIzq) : 0.0;
                    const double tramo = af.lcorte_der - af.lcorte_izq + 0.01;
                    // a group on one side only reaches at least across to the other
                    // side's cut; on both sides it takes the common set's reach
                    if (izq) {
                        nuevo[f].longIzq = comun[f].longIzq, nuevo[f].patIzq = comun[f].patIzq;
                        if (!der && propia < tramo - eps) nuevo[f].longDer = tramo;
                    }
                    if (der) {
                        nuevo[f].longDer = comun[f].longDer, nuevo[f].patDer = comun[f].patDer;
                        if (!izq && propia < tramo - eps) nuevo[f].longIzq = tramo;
                    }
                }
                // Without an alignment list or a geometry the group table is left as it is and the
                // fit goes on as if the change had been made.
                if (a->lista == NULL || a->geometria == NULL) return CIERTO;
                return lc_cambia_agrupacion(g, a->agrupaciones, (uint16_t)nuevo.size(), nuevo.data(), a->HoV, a->IoS, a->alin,
                                            a->lista, a->geometria);
            };
            // A group is rewritten if its kinds were overruled or if it holds a side whose lengths
            // changed. One lying between the outer cuts is passed with zero lengths, so its
            // existing bars change just in kind.
            for (const agr_central_t &c : af.central) {
                const BOOL izq = c.grupo == af.agrup_izq && ladoIzq, der = c.grupo == af.agrup_der && ladoDer;
                if (c.cambiado != 'S' && !izq && !der) continue;
                if (!cambia(c.grupo, izq, der)) return -1;
            }
        }
        if (!hallado) return 0;
        // The package has new bars, so this bar is not tied to its groups here; its nodes and
        // groups keep their former values when 1 is returned.
        if (redimensionado) return 1;
        // 6. the bar takes its groups
        barra_losa_t &bar = B[(size_t)b];
        // The outer cuts may widen the span between the bar's nodes but not narrow it, otherwise
        // the bar would lose a group it already held. The text is split before the last letter
        // because "a" would be read as part of the hexadecimal escape.
        if (!(af.lcorte_izq < bar.lnodoI + eps) || !(af.lcorte_der > bar.lnodoD - eps))
            return (falla_ajuste("la barra %d sale de las agrupaciones que ya ten\xA1" "a", b + 1), -1);
        // The cuts are narrowed to float when stored as nodes, so later comparisons against them
        // need the eps margin. These assignments come before the abscisa test so that the next
        // pass starts from the widened nodes.
        bar.lnodoI = (float)af.lcorte_izq, bar.grupoI = af.agrup_izq, bar.xcorteI = af.xcorte_izq, bar.ycorteI = af.ycorte_izq;
        bar.lnodoD = (float)af.lcorte_der, bar.grupoD = af.agrup_der, bar.xcorteD = af.xcorte_der, bar.ycorteD = af.ycorte_der;
        if (!abscisa) return 0;
        // Stays set through the following passes, so the caller learns of a moved end even if the
        // last pass moved nothing.
        if (barraCambiada != NULL) *barraCambiada = CIERTO;
        if (lst != NULL) fprintf(lst, ">> abscisa cambiada en lc_relaciona...\n");
    }
    return 2;   // not settled in 20 passes: laid as it stands
}
