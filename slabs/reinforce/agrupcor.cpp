// agrupcor.cpp - cuts of law pieces by group and flexure lines.
#define MODULO_FUENTE "agrupcor (VESTRIN)"

#include "agrupcor.h"

#include <cmath>
#include <cstdio>

#include "losals.h"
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
