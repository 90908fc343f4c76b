// agrupcor.cpp - cuts of law pieces by group and flexure lines.
#define MODULO_FUENTE "agrupcor (VESTRIN)"

#include "agrupcor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lbextrem.h"
#include "losals.h"
#include "losamsg.h"
#include "losarcom.h"
#include "velkmsg.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

int lc_corte_alin_segmento(char HoV, double x0, double y0, double a1, double a2, double x1, double y1, double x2,
                           double y2, double *abscisa, double *xc, double *yc, const lc_datos_malla_t *m)
{
    ASERTO_TEXTO((xc == NULL) == (yc == NULL), "xc && yc");
    const double c = HoV == 'H' ? m->cos_alfa : m->cos_beta;
    const double s = HoV == 'H' ? m->sen_alfa : m->sen_beta;
    const double dx = x2 - x1, dy = y2 - y1, l = hypot(dx, dy);
    if (!(l > 0.0)) return 0;
    if (fabs(c * dx / l + s * dy / l) > 0.99) return 0;   // parallel to the alignments
    const double off = c * y0 - s * x0;
    segmento_t trozo{}, recta{};
    trozo.x1 = a1 * c - off * s, trozo.y1 = a1 * s + off * c;
    trozo.x2 = a2 * c - off * s, trozo.y2 = a2 * s + off * c;
    recta.x1 = x1, recta.y1 = y1, recta.x2 = x2, recta.y2 = y2;
    lc_corta_segmentos(&trozo, &recta);
    if (trozo.numcortes == 0 || recta.numcortes == 0) return 0;   // on an end of either
    ASERTO_TEXTO(trozo.numcortes == 1, "numcortes == 1");
    const double a = trozo.x3 * c + trozo.y3 * s;
    if (abscisa != NULL) *abscisa = a;
    if (xc != NULL && yc != NULL) *xc = trozo.x3, *yc = trozo.y3;
    return a1 <= a && a <= a2 ? 1 : 0;
}

int lc_corte_agrupacion(char HoV, double x0, double y0, double a1, double a2, const vs_agrupacion_t *g,
                        double *abscisa, double *xc, double *yc, const lc_datos_malla_t *m)
{
    return lc_corte_alin_segmento(HoV, x0, y0, a1, a2, g->x1, g->y1, g->x2, g->y2, abscisa, xc, yc, m);
}

void lc_cortes_agrupaciones(char HoV, char IoS, double x0, double y0, double a1, double a2,
                            const vs_agrupaciones_t agrupaciones[4], agr_tramo_t *tramo, const lc_datos_malla_t *m)
{
    tramo->corte.clear();
    const vs_agrupaciones_t *t = &agrupaciones[(HoV != 'H') + 2 * (IoS != 'I')];
    for (uint16_t j = 0; j < t->num; j++) {
        agr_corte_t c{(int16_t)j, 0.0, 0.0, 0.0};
        if (lc_corte_agrupacion(HoV, x0, y0, a1, a2, &t->lista[j], &c.abscisa, &c.xcorte, &c.ycorte, m))
            tramo->corte.push_back(c);
    }
}

static char s_motivo[160] = "";

const char *agr_motivo(void) { return s_motivo; }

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
    const int total = (int)lista->numAlinsArmar * lista->saltoAlins + lista->primeraAlin;
    int i1 = (int)floor(lo - 0.0001), i2 = (int)floor(hi + 0.0001) - 1;
    if (i1 < 0) i1 = 0;
    if (i2 > total - 1) i2 = total - 1;
    if (!(hi > lo) || alin < i1 || alin > i2 || (alin - lista->primeraAlin) % lista->saltoAlins != 0) {
        snprintf(s_motivo, sizeof s_motivo, "la agrupaci\xA2n %d no cruza la alineaci\xA2n %u", g + 1, (unsigned)alin + 1);
        return FALSO;
    }
    for (int i = i1; i <= i2; i++)
        if (i != alin && i >= lista->primeraAlin && (i - lista->primeraAlin) % lista->saltoAlins == 0)
            lista_anyade_alin(IoS, (uint16_t)i, lista);
    // the new set: whole where it is new, else every value it gives
    vs_barra_agrup_t *b = a.barras_en_agrup;
    if (n != a.numbarras_en_agrup) {
        b = n > 0 ? (vs_barra_agrup_t *)mem_calloc(n, sizeof *b) : NULL;
        for (uint16_t k = 0; k < n; k++) b[k] = k < a.numbarras_en_agrup ? a.barras_en_agrup[k] : nuevas[k];
        mem_free(a.barras_en_agrup);
        a.barras_en_agrup = b, a.numbarras_en_agrup = n;
    }
    for (uint16_t k = 0; k < n; k++) {
        b[k].cada = nuevas[k].cada, b[k].indfi = nuevas[k].indfi;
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
    area[0] = area[1] = area[2] = 0.0;
    for (int i = 0; i < n; i++) {
        const double x = lc_area_armadura(tipo, (uint16_t)b[i].indfi, (uint16_t)b[i].cada, d);
        area[0] += x;
        if (i < 2) area[1] += x;
        if (i < 1) area[2] += x;
    }
}

int lc_agrupaciones_afectan(double long_max, char HoV, char IoS, int numbarras, const barra_losa_t *Barras, int b,
                            const vs_agrupaciones_t agrupaciones[4], const agr_tramo_t *tramo, agr_afectan_t *a,
                            char Reti_o_Losa, double Lmas, double Rmenos, const lc_trozo_t *Ley, double cantoOrg,
                            double cantoExt, const serie_diametros_t *diametros, int32_t norma, agr_aviso_f aviso,
                            void *datos)
{
    const vs_agrupaciones_t &tabla = agrupaciones[(HoV != 'H') + 2 * (IoS != 'I')];
    const barra_losa_t &bar = Barras[b];
    const int p = b - bar.numero_en_paquete;
    int u = p;
    while (u + 1 < numbarras && Barras[u + 1].numero_en_paquete != 0) u++;
    // 1. the package's envelope
    double org = Barras[p].abscorg, ext = Barras[p].abscext, hI = Barras[p].patorg, hD = Barras[p].patext;
    for (int i = p + 1; i <= u; i++) {
        org = std::min(org, Barras[i].abscorg), ext = std::max(ext, Barras[i].abscext);
        hI = std::max(hI, Barras[i].patorg), hD = std::max(hD, Barras[i].patext);
    }
    const double m = IoS == 'I' ? lb_medio_solape(norma) : 0.0, M = m + 0.01, eps = 0.0001;
    const barra_losa_t &primera = Barras[p];
    auto en_nodos = [&](const barra_losa_t &x, double t) { return t >= x.lnodoI - eps && t <= x.lnodoD + eps; };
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
    for (int pasada = 0; pasada < 2; pasada++)
        for (const agr_corte_t &c : tramo->corte) {
            const double t = c.abscisa;
            const int r = c.grupo;
            if (r < 0 || r >= tabla.num) continue;
            if ((pasada == 0) != en_nodos(bar, t)) continue;
            if (t < Lmas || t > Rmenos) continue;
            if (bar.numero_en_paquete != 0 && !en_nodos(primera, t)) continue;
            if (ya_esta(r) || sostenido(r, t)) continue;
            const vs_agrupacion_t &g = tabla.lista[r];
            const int ng = g.barras_en_agrup != NULL ? g.numbarras_en_agrup : 0;
            // 3. its reach, or one of its bars overlapping the package
            const double eI = std::max(g.alcanceIzq - 2 * m - 0.01, 0.0), eD = std::max(g.alcanceDer - 2 * m - 0.01, 0.0);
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
            if (lc_hay_limites_para_cortar(IoS, t, Ley, &li, &ld) && Ley->punto[li].abscisa / 100.0 <= org &&
                Ley->punto[ld].abscisa / 100.0 >= ext) {
                int gI = r, gD = r;
                double tI = t, tD = t, rI = eI, rD = eD;
                if (a->agrup_izq >= 0) {
                    if (t < a->lcorte_izq) rI = std::max(eI, a->alcance_izq - (a->lcorte_izq - t));
                    else gI = a->agrup_izq, tI = a->lcorte_izq, rI = std::max(a->alcance_izq, eI - (t - a->lcorte_izq));
                    if (t > a->lcorte_der) rD = std::max(eD, a->alcance_der - (t - a->lcorte_der));
                    else gD = a->agrup_der, tD = a->lcorte_der, rD = std::max(a->alcance_der, eD - (a->lcorte_der - t));
                }
                if (std::max(tD + rD, ext) - std::min(tI - rI, org) + hI + hD > long_max + eps) continue;
                const vs_agrupacion_t &GI = tabla.lista[gI], &GD = tabla.lista[gD];
                const int nI = GI.barras_en_agrup != NULL ? GI.numbarras_en_agrup : 0;
                const int nD = GD.barras_en_agrup != NULL ? GD.numbarras_en_agrup : 0;
                auto cabe = [&](double longIzq, double longDer, double patI, double patD) {
                    const double ini = std::max(std::min(tI - longIzq, org), Lmas);
                    const double fin = std::min(std::max(tD + longDer, ext), Rmenos);
                    return fin - ini + patI + patD <= long_max + eps;
                };
                bool cabe_todo = true;
                const int comun = std::min(nI, nD);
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
                if (t < a->lcorte_izq)
                    a->agrup_izq = (int16_t)r, a->lcorte_izq = t, a->xcorte_izq = c.xcorte, a->ycorte_izq = c.ycorte,
                    a->alcance_izq = g.alcanceIzq;
                if (t > a->lcorte_der)
                    a->agrup_der = (int16_t)r, a->lcorte_der = t, a->xcorte_der = c.xcorte, a->ycorte_der = c.ycorte,
                    a->alcance_der = g.alcanceDer;
            }
            a->central.push_back(agr_central_t{(int16_t)r, 'N'});
            if (!primero) {
                bool distinto = (int)a->barras.size() != ng;
                for (int f = 0; f < ng && !distinto; f++)
                    distinto = a->barras[f].cada != g.barras_en_agrup[f].cada || a->barras[f].indfi != g.barras_en_agrup[f].indfi;
                if (distinto) {
                    double ag[3], ac[3];
                    areas_de_conjunto(g.barras_en_agrup, ng, Reti_o_Losa, diametros, ag);
                    areas_de_conjunto(a->barras.data(), (int)a->barras.size(), Reti_o_Losa, diametros, ac);
                    bool mas = false;
                    for (int k = 0; k < 3; k++) {
                        if (ag[k] > ac[k] + 1e-9) { mas = true; break; }
                        if (ag[k] < ac[k] - 1e-9) break;
                    }
                    if (mas) {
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
