// opcont.cpp - queries of the contour option (see opcont.h).
#define MODULO_FUENTE "opcont (ENTPIL2)"
#include "opcont.h"

#include <climits>

#include "obra.h"
#include "obrapunt.h"
#include "veassert.h"
#include "velkmath.h"

BOOL opcont_hay_visibles(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numContornos; i++)
        if (obra->contorno[i].visible) return CIERTO;
    return FALSO;
}

BOOL opcont_vertice_mas_proximo(const obra_t *obra, double x, double y, uint16_t *contorno, uint16_t *vertice,
                                double *distancia)
{
    BOOL hallado = FALSO;
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        const contorno_t *c = &obra->contorno[i];
        if (!c->visible) continue;
        for (uint16_t v = 0; v < c->numVertices; v++) {
            double xv, yv;
            obra_xy_vertice_contorno(obra, i, v, &xv, &yv);
            const double d = mt_distancia(x, y, xv, yv);
            if (hallado && !(d < *distancia)) continue;
            hallado = CIERTO;
            *contorno = i;
            *vertice = v;
            *distancia = d;
        }
    }
    return hallado;
}

uint16_t opcont_vertice_anterior(const obra_t *obra, uint16_t contorno, uint16_t vertice)
{
    ASERTO(contorno < obra->numContornos);
    if (contorno >= obra->numContornos) return USHRT_MAX;
    const contorno_t *c = &obra->contorno[contorno];
    ASERTO(vertice < c->numVertices);
    if (vertice >= c->numVertices) return USHRT_MAX;
    if (vertice > 0) return (uint16_t)(vertice - 1);
    return c->cerrado && c->numVertices > 1 ? (uint16_t)(c->numVertices - 1) : USHRT_MAX;
}

const char *opcont_marca_visible(BOOL visible) { return visible ? OPCONT_MARCA_VISIBLE : " "; }
