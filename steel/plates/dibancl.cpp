// dibancl.cpp - the extents of a column's anchorage about its axis, as the
// floor model, the job's extents and the plans ask them (placas.h).
//
// The section at the base gives its widths (ax, ay) and the place of the
// member axis from its centre (ox, oy).  No data: the section itself.  A
// dimensioned plate: its edges, the profile placed on it.  A plate asked
// for and not dimensioned: the section and 0.02 m round it.  No plate: the
// anchorage zone (ax + 0.2, ay + 0.2 by default, or its given widths)
// centred on the section.  A transposed piece turns the four a quarter.
//
// The plan draws the plate and its bolts from these (columnentry/plan).
#define MODULO_FUENTE "dibancl (PLACANCL)"
#include "placas.h"

#include <cmath>

#include "array.h"
#include "descpiez.h"
#include "placabas.h"
#include "veassert.h"

void dibancl_anchos_anclaje(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                            BOOL seccion_inicial, const datancl_t *datos, const resancl_t *resultados, double *xi,
                            double *xf, double *yi, double *yf)
{
    ASERTO(pieza != NULL && xi != NULL && xf != NULL && yi != NULL && yf != NULL);
    if (pieza == NULL || xi == NULL || xf == NULL || yi == NULL || yf == NULL) return;
    double ax = 0.0, ay = 0.0, ox = 0.0, oy = 0.0;
    datancl_dimensiones_perfil(pieza, piezamet, series, seccion_inicial, &ax, &ay, &ox, &oy);
    auto centrado = [&](double w, double h) {
        *xi = 0.5 * w + ox;
        *xf = w - *xi;
        *yi = 0.5 * h + oy;
        *yf = h - *yi;
    };
    const resplaca_t *r = resultados != NULL ? resultados->placa : NULL;
    if (datos == NULL) {
        centrado(ax, ay);
    } else if (datos->calcular_placa && datos->placa != NULL && r != NULL) {
        const placa_t *p = datos->placa;
        const int tipo = datancl_tipo_placa(pieza, piezamet, seccion_inicial, series);
        placabas_anchos_inicial_final(ax, ay, ox, oy, p->posicion_x_perfil, p->posicion_y_perfil, r->ancho_x,
                                      r->ancho_y, r->num_rig_paralelos_x, r->espesor_rig_paralelos_x,
                                      r->num_rig_paralelos_y, r->espesor_rig_paralelos_y, tipo, p->indice_acero_pernos,
                                      r->indice_diametro_pernos, r->coord_pernos, xi, xf, yi, yf);
    } else if (datos->calcular_placa) {
        centrado(ax, ay);
        *xi += 0.02;
        *xf += 0.02;
        *yi += 0.02;
        *yf += 0.02;
    } else {
        const datancl_anclaje_t *a = datos->anclaje;
        ASERTO_PUNTERO(a);
        const bool defecto = a == NULL || a->anchos_por_defecto;
        centrado(defecto ? datancl_ancho_anclaje_por_defecto(ax) : a->ancho_x_anclaje,
                 defecto ? datancl_ancho_anclaje_por_defecto(ay) : a->ancho_y_anclaje);
    }
    ASERTO(*xi > 0.00001 && *xf > 0.00001 && *yi > 0.00001 && *yf > 0.00001);
    ASERTO_TEXTO(*xi + *xf > ax - 0.001, "*ancho_x_inicial + *ancho_x_final > ancho_x_perfil - .001");
    ASERTO_TEXTO(*yi + *yf > ay - 0.001, "*ancho_y_inicial + *ancho_y_final > ancho_y_perfil - .001");
    if (descpiez_traspuesta(pieza)) {
        const double x0 = *xi, x1 = *xf, y0 = *yi, y1 = *yf;
        *xi = y1;
        *xf = y0;
        *yi = x0;
        *yf = x1;
    }
}
