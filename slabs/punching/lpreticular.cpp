// lpreticular.cpp - the ribs' shear along a waffle slab's alignment laws.
#include "lpreticular.h"

#include <algorithm>
#include <cmath>

#include "lpaci.h"
#include "lpehe.h"
#include "leyprom.h"

static const double KN_POR_T = 9.80665;

void lp_cortante_punto_nervio(const lp_nervio_t *n, const lc_punto_ley_t *p, double *Vcu, double *Vu1)
{
    if (n->familia == LP_FAMILIA_ACI) {
        const double Vc = aci_cortante_nervio(n->fck, n->b0, n->d);
        *Vcu = n->phi * Vc;
        *Vu1 = n->phi * (Vc + aci_cortante_maximo_acero_nervio(n->fck, n->b0, n->d));
        return;
    }
    const double sup = std::max(p->cuanNeg, p->cuanNegMin), inf = std::max(p->cuanPos, p->cuanPosMin);
    const double rho = std::max(std::max(sup, inf), 0.0) * 1e-4 / (n->b0 * n->d);
    *Vcu = ehe_cortante_nervio(n->d, rho, n->fck, n->b0);
    *Vu1 = ehe_cortante_maximo_nervio(n->fcd, n->b0, n->d);
}

static double separacion_codigo(const lp_nervio_t *n, double Vmax, double Vu1, double Vcu)
{
    if (n->familia == LP_FAMILIA_ACI) return aci_separacion_nervio(n->d, Vmax / n->phi - Vcu / n->phi, n->fck, n->b0);
    return ehe_separacion_nervio(n->d, Vmax, Vu1);
}

static void item_de_tramo(const lp_nervio_t *n, const std::vector<lp_punto_ley_t> &p, const lp_tramo_nervio_t &t,
                          char HoV, const lc_datos_malla_t *datos, const lc_trozo_t *trozo,
                          std::vector<lp_item_nervio_t> *items)
{
    lp_item_nervio_t it{t.inicio, t.fin, 0.0, 0.0, {}};
    double area = 0.0, Vmax = 0.0, Vu1 = 0.0, Vcu = 0.0;
    for (int m = t.primero; m <= t.ultimo; m++) {
        const lp_punto_ley_t &q = p[(size_t)m];
        const double vc = n->familia == LP_FAMILIA_ACI ? q.Vcu / n->phi : q.Vcu;
        area = std::max(area, lp_area_nervio(n->familia, q.V, vc, n->d, n->fy, n->phi));
        if (q.V > Vmax) Vmax = q.V, Vu1 = q.Vu1, Vcu = q.Vcu;
    }
    int k = -1;
    double s = 0.0;
    if (t.armable && area > 0.0)
        k = lp_elige_barra(area, separacion_codigo(n, Vmax, Vu1, Vcu), n->diametros, n->numDiametros, &s);
    std::vector<double> abscisas;
    if (k < 0) {
        abscisas = {t.inicio, t.fin};
    } else {
        it.areaPorMetro = area, it.separacion = s;
        abscisas = lp_barras_nervio(t.inicio, t.fin, s, p.front().abscisa, p.back().abscisa);
    }
    for (double l : abscisas) {
        lp_barra_nervio_t b{k < 0 ? (uint8_t)255 : n->diametros[k].indice, 0.0, 0.0};
        lc_coordenadas_punto_alin(l, HoV, datos, trozo, &b.x, &b.y);
        it.barras.push_back(b);
    }
    items->push_back(it);
}

BOOL lp_cortante_ley_nervio(const lp_nervio_t *n, const lc_ley_t *ley, uint16_t losa, char HoV,
                            const lc_datos_malla_t *datos, std::vector<lp_item_nervio_t> *items, const char **motivo)
{
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *trozo = &ley->trozo[t];
        int i = 0;
        const int np = trozo->numpuntos;
        while (i < np) {
            // A stretch: the slab's own points of the law, not inserted ones.
            while (i < np && (trozo->punto[i].losa != losa || trozo->punto[i].auxiliar != 0)) i++;
            std::vector<lp_punto_ley_t> p;
            for (; i < np && trozo->punto[i].losa == losa && trozo->punto[i].auxiliar == 0; i++) {
                const lc_punto_ley_t *q = &trozo->punto[i];
                lp_punto_ley_t r{q->abscisa / 100.0, std::fabs(q->cortanteAbs) * KN_POR_T, 0.0, 0.0};
                lp_cortante_punto_nervio(n, q, &r.Vcu, &r.Vu1);
                p.push_back(r);
            }
            if (p.size() < 2 || p.front().abscisa == p.back().abscisa) continue;
            std::vector<lp_tramo_nervio_t> tramos;
            int malo = 0;
            if (!lp_tramos_nervio(p, &tramos, &malo)) {
                *motivo = "un tramo de la ley con abscisas que retroceden o un cruce sin cambio de signo";
                return FALSO;
            }
            for (const lp_tramo_nervio_t &tr : tramos) item_de_tramo(n, p, tr, HoV, datos, trozo, items);
        }
    }
    return CIERTO;
}
