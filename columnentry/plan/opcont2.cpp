// opcont2.cpp - queries on the job's contours (see opcont2.h).
#define MODULO_FUENTE "opcont2 (ENTPIL2)"
#include "opcont2.h"

#include <climits>

#include "cotas.h"
#include "obra.h"
#include "obrapunt.h"
#include "odib.h"
#include "veassert.h"
#include "velkmath.h"

// Linear searches over the job's contours, written as plain queries that change nothing in the
// job. The side search walks each contour it may see, gets each side's end from the next-vertex
// query and keeps the best distance so far. The snap runs that search for a point and puts the
// answer in the one static record below, so a caller must use it before the next call.
static dxc_captura_t s_captura;

// In a closed contour of 4 vertices, vertex 3 gives 0; in an open one it gives USHRT_MAX. A lone
// vertex has no next one even when closed, so no side runs from a vertex to itself.
uint16_t opcont2_vertice_siguiente(const obra_t *obra, uint16_t contorno, uint16_t vertice)
{
    ASERTO(contorno < obra->numContornos);
    if (contorno >= obra->numContornos) return USHRT_MAX;
    const contorno_t *c = &obra->contorno[contorno];
    ASERTO(vertice < c->numVertices);
    if (vertice >= c->numVertices) return USHRT_MAX;
    if (vertice + 1 < c->numVertices) return (uint16_t)(vertice + 1);
    return c->cerrado && c->numVertices > 1 ? 0 : USHRT_MAX;
}

// Whether the searches see the contour: visible, and in a view of one group
// visible in that group.
static BOOL se_ve(const obra_t *obra, const contorno_t *c)
{
    if (!c->visible) return FALSO;
    // USHRT_MAX stands for a view of no single group: it lies above numGrupos, so the flag test
    // below is passed over.
    const uint16_t g = odib_vista() != 0 ? odib_grupo_vista() : USHRT_MAX;
    if (g <= obra->numGrupos && c->visible_en_grupos != NULL && !c->visible_en_grupos[g]) return FALSO;
    return CIERTO;
}

BOOL opcont2_lado_mas_proximo(const obra_t *obra, double x, double y, double distancia_max, uint16_t *contorno,
                              uint16_t *lado, double *distancia, double *xp, double *yp)
{
    *contorno = *lado = USHRT_MAX;
    *xp = *yp = 0.0;
    if (distancia != NULL) *distancia = 0.0;
    BOOL hallado = FALSO;
    double mejor = 0.0;
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        const contorno_t *c = &obra->contorno[i];
        if (!se_ve(obra, c)) continue;
        for (uint16_t v = 0; v < c->numVertices; v++) {
            const uint16_t s = opcont2_vertice_siguiente(obra, i, v);
            // The last vertex of an open contour starts no side: 3 vertices give sides 0 and 1,
            // and side 2 only when closed.
            if (s == USHRT_MAX) continue;
            double x1, y1, x2, y2, x3, y3;
            obra_xy_vertice_contorno(obra, i, v, &x1, &y1);
            obra_xy_vertice_contorno(obra, i, s, &x2, &y2);
            const double d = mt_distancia_punto_segmento(x, y, x1, y1, x2, y2, &x3, &y3);
            if (distancia_max != 0.0 && d > distancia_max) continue;
            if (hallado && !(d < mejor)) continue;
            hallado = CIERTO;
            mejor = d;
            *contorno = i;
            *lado = v;
            *xp = x3;
            *yp = y3;
        }
    }
    if (hallado && distancia != NULL) *distancia = mejor;
    return hallado;
}

dxc_captura_t *opcont2_captura(const punto_t *punto, double distancia_max, void *datos)
{
    const obra_t *obra = (const obra_t *)datos;
    if (obra == NULL || punto == NULL) return NULL;
    uint16_t c, l;
    double x, y;
    if (!opcont2_lado_mas_proximo(obra, punto->x, punto->y, distancia_max, &c, &l, NULL, &x, &y)) return NULL;
    // Cleared first so that no field of the previous answer remains.
    s_captura = dxc_captura_t{};
    s_captura.tipo = 1;
    s_captura.p1.x = s_captura.p2.x = s_captura.punto.x = x;
    s_captura.p1.y = s_captura.p2.y = s_captura.punto.y = y;
    return &s_captura;
}
