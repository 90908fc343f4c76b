// dibpant.cpp - the plan outline of a shear-wall type (dibpant.h).
#include "dibpant.h"

#include <cmath>

#include "contpant.h"
#include "cotas.h"
#include "geoobra.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Draws a shear-wall type placed in the plan and measures its box for the view. Both entry points
// first take the floor count from the widths the legs carry, then have ip_contornos build the
// outline, use its vertices and free it. Drawing runs in exclusive-or and ends with that mode off,
// so a caller that goes on in exclusive-or must set it again.
#define MODULO_FUENTE "dibpant.cpp (ENTPIL2)"

// The number of wall floors the type's legs carry widths for (0: none).
static uint16_t plantas_de_anchos(const geo_t *tipo)
{
    uint16_t n = 0;
    for (uint16_t k = 0; k < tipo->SegBase.numero; k++) {
        // datos is untyped; on a base segment it holds the widths, and NULL marks a segment that
        // is no leg. Legs may carry different floor counts, so the largest wins: 2, 5 and 3 give
        // 5.
        const anchos_t *a = static_cast<const anchos_t *>(tipo->SegBase.lista[k].datos);
        if (a != NULL && a->numPlantas > n) n = a->numPlantas;
    }
    return n;
}

static void poligonos(vplan_salida_t *salida, const contPant_t *cp)
{
    for (uint16_t k = 0; k < cp->numero; k++) {
        const contorno_pant_t *c = &cp->contorno[k];
        for (uint16_t v = 0; v < c->numero; v++) {
            // The remainder closes the polygon: with 4 vertices, side 3 runs from vertex 3 to
            // vertex 0.
            const vertice_pant_cont_t *a = &c->vertice[v], *b = &c->vertice[(v + 1) % c->numero];
            vplan_linea(salida, a->x, a->y, b->x, b->y);
        }
    }
}

void dibpant_contorno_pantalla(vplan_salida_t *salida, const geo_t *tipo, double x0, double y0, double c, double s,
                               BYTE color_1, BYTE color_2)
{
    ASERTO_PUNTERO(tipo);
    if (salida == NULL || tipo == NULL) return;
    vplan_modo_xor(salida, CIERTO);
    const uint16_t n = plantas_de_anchos(tipo);
    if (n > 0) {
        // With one wall floor both entries are 0 and the same outline is drawn twice, leaving
        // color_1 xor color_2 on the pixels: 7 and 3 show as 4.
        const uint16_t plantas[2] = {0, (uint16_t)(n - 1)};
        const BYTE colores[2] = {color_1, color_2};
        for (int k = 0; k < 2; k++) {
            contPant_t cp;
            ip_contornos(&tipo->SegBase, plantas[k], x0, y0, c, s, &cp, FALSO);
            vplan_pon_color(salida, colores[k]);
            poligonos(salida, &cp);
            ip_libera_contPant(&cp);
        }
    }
    // the segments that are no leg
    vplan_pon_color(salida, color_1);
    const cota_puntos_t *pts = tipo->SegBase.puntos != NULL ? tipo->SegBase.puntos : &tipo->PunBase;
    for (uint16_t k = 0; k < tipo->SegBase.numero; k++) {
        const cota_seg_t *sg = &tipo->SegBase.lista[k];
        const anchos_t *a = static_cast<const anchos_t *>(sg->datos);
        // Legs already have their faces drawn above; a stroke here would add a centre line inside
        // them.
        if (a != NULL && a->numPlantas > 0) continue;
        double xa = 0, ya = 0, xb = 0, yb = 0;
        cota_xy_ref(sg->origen, pts, &xa, &ya);
        cota_xy_ref(sg->extremo, pts, &xb, &yb);
        vplan_linea(salida, x0 + c * xa - s * ya, y0 + s * xa + c * ya, x0 + c * xb - s * yb, y0 + s * xb + c * yb);
    }
    vplan_modo_xor(salida, FALSO);
}

void dibpant_limites_contorno(const geo_t *tipo, double x0, double y0, double c, double s, double *xmin, double *ymin,
                              double *xmax, double *ymax)
{
    if (tipo == NULL || plantas_de_anchos(tipo) == 0) return;
    contPant_t cp;
    ip_contornos(&tipo->SegBase, 0, x0, y0, c, s, &cp, FALSO);
    for (uint16_t k = 0; k < cp.numero; k++)
        for (uint16_t v = 0; v < cp.contorno[k].numero; v++) {
            const vertice_pant_cont_t *p = &cp.contorno[k].vertice[v];
            *xmin = std::fmin(*xmin, p->x);
            *ymin = std::fmin(*ymin, p->y);
            *xmax = std::fmax(*xmax, p->x);
            *ymax = std::fmax(*ymax, p->y);
        }
    ip_libera_contPant(&cp);
}
