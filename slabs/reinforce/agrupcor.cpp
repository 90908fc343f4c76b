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
