// opesfpil.cpp - the column or shear wall nearest to a point (opesfpil.h).
#include "opesfpil.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "cotas.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "veassert.h"
#include "velkmath.h"

#define MODULO_FUENTE "opesfpil.cpp (PILARES)"

BOOL opesfpil_planta_en_grupos(const obra_t *obra, uint16_t planta, uint16_t gpi, uint16_t gpf, uint16_t *indPlanta)
{
    ASERTO(gpi < gpf && gpf <= obra->numGrupos && planta <= obra->numPlantas);
    if (!(gpi < gpf && gpf <= obra->numGrupos)) return FALSO;
    const uint16_t primera = gpi == 0 ? 0 : obra_primera_planta_grupo(obra, gpi);
    const uint16_t ultima = obra_primera_planta_grupo(obra, gpf);
    if (planta < primera || planta > ultima) return FALSO;
    *indPlanta = planta == primera ? planta : (uint16_t)(planta - 1);
    return CIERTO;
}

double opesfpil_distancia_pantalla(const obra_t *obra, uint16_t pant, uint16_t, double x, double y, uint16_t *segmento)
{
    const geoObra_t *g = obra->pantallas;
    ASERTO(pant < g->numGeoUsadas);
    if (pant >= g->numGeoUsadas) return DBL_MAX;
    const geoUsada_t *u = &g->geoUsada[pant];
    const geo_t *t = &g->geoTipo[u->geoTipo];
    double px = 0.0, py = 0.0;
    cota_xy_punto(u->pantUsada.punto, &obra->puntos->PunBase, &px, &py);
    const double dx = x - (px + u->pantUsada.desplazamiento_x), dy = y - (py + u->pantUsada.desplazamiento_y);
    const double c = cos(u->pantUsada.giro), s = sin(u->pantUsada.giro);
    const double ul = dx * c + dy * s, vl = -dx * s + dy * c;
    double mejor = DBL_MAX;
    uint16_t lado = USHRT_MAX;
    for (uint16_t k = 0; k < t->SegBase.numero; k++) {
        const cota_segmento_t *seg = &t->SegBase.lista[k];
        double x1, y1, x2, y2, xc, yc;
        cota_xy_punto_asoc(seg->origen, &t->PunBase, &x1, &y1);
        cota_xy_punto_asoc(seg->extremo, &t->PunBase, &x2, &y2);
        const double d = mt_distancia_punto_segmento(ul, vl, x1, y1, x2, y2, &xc, &yc);
        if (d < mejor) {
            mejor = d;
            lado = k;
        }
    }
    ASERTO(lado != USHRT_MAX);
    if (segmento != NULL) *segmento = lado;
    return mejor;
}

BOOL opesfpil_elemento_cercano(obra_t *obra, int16_t planta, double x, double y, BOOL soloPilares, BOOL soloPantallas,
                               BOOL *esPilar, uint16_t *indice, uint16_t *segmento, double *distancia, double *xPunto,
                               double *yPunto)
{
    ASERTO(soloPilares == FALSO || soloPantallas == FALSO);
    double mejor = DBL_MAX, xp = 0.0, yp = 0.0;
    *indice = USHRT_MAX;
    *esPilar = FALSO;
    uint16_t lado = USHRT_MAX;
    if (!soloPantallas) {
        for (uint16_t c = 0; c < obra->numPilares; c++) {
            const pilar_t *p = &obra->pilar[c];
            const uint16_t pl = planta < 0 ? p->primeraPlanta : (uint16_t)planta;
            uint16_t ind = 0;
            if (!opesfpil_planta_en_grupos(obra, pl, p->gpi, p->gpf, &ind)) continue;
            double cx, cy;
            obra_centro_pilar_planta(obra, c, ind, &cx, &cy);
            const double d = mt_distancia(x, y, cx, cy);
            if (d < mejor) {
                mejor = d;
                *esPilar = CIERTO;
                *indice = c;
                cota_xy_punto(p->punto, &obra->puntos->PunBase, &xp, &yp);
            }
        }
    }
    if (!soloPilares) {
        const geoObra_t *g = obra->pantallas;
        for (uint16_t u = 0; u < g->numGeoUsadas; u++) {
            const pantalla_t *p = geo_pantalla_usada(g, u);
            const uint16_t pl = planta < 0 ? p->primeraPlanta : (uint16_t)planta;
            uint16_t ind = 0, k = USHRT_MAX;
            if (!opesfpil_planta_en_grupos(obra, pl, p->gpi, p->gpf, &ind)) continue;
            const double d = opesfpil_distancia_pantalla(obra, u, ind, x, y, &k);
            if (d < mejor) {
                mejor = d;
                *esPilar = FALSO;
                *indice = u;
                lado = k;
                cota_xy_punto(g->geoUsada[u].pantUsada.punto, &obra->puntos->PunBase, &xp, &yp);
            }
        }
    }
    const BOOL hallado = *indice != USHRT_MAX;
    if (!hallado) mejor = 0.0;
    if (segmento != NULL) *segmento = lado;
    if (distancia != NULL) *distancia = mejor;
    if (xPunto != NULL) *xPunto = xp;
    if (yPunto != NULL) *yPunto = yp;
    return hallado;
}
