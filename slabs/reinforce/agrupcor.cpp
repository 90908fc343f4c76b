// agrupcor.cpp - cuts of law pieces by group and flexure lines.
#define MODULO_FUENTE "agrupcor (VESTRIN)"

#include "agrupcor.h"

#include <cmath>

#include "losals.h"
#include "veassert.h"
#include "velkmath.h"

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
