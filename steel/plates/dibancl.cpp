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
// The drawing: the anchorage zone, or the 0.02 m rectangle of a plate not
// yet dimensioned, round the section drawn at its place; a dimensioned
// plate through the plate layer (dibplac.h) with its profile, stiffeners
// and bolts.  The section's envelope centre is drawn at the axis minus the
// member axis's offset (x - ox, y - oy); everything turns about the axis.
#define MODULO_FUENTE "dibancl (PLACANCL)"
#include "placas.h"

#include <cmath>

#include "array.h"
#include "cont2d.h"
#include "descpiez.h"
#include "dibplac.h"
#include "placabas.h"
#include "pzmetdib.h"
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

Cnt2D *dibancl_contorno_seccion(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                                BOOL seccion_inicial)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return NULL;
    double longitud = 0.0, posicion = 0.0;
    datancl_posicion_seccion(seccion_inicial, &longitud, &posicion);
    Cnt2D *c = NULL;
    if (descpiez_tipo(pieza) == DESCPIEZ_METALICA || piezamet != NULL) {
        const miembro_metalico_t *m = datancl_piezamet(pieza, piezamet);
        ASERTO_PUNTERO(m);
        if (m != NULL) c = pzmetdib_contorno(m, series, FALSO, &longitud, posicion, PZMETDIB_PUNTOS_ARCO, CIERTO);
    } else if (descpiez_tipo(pieza) == DESCPIEZ_GENERICA) {
        ASERTO(!descpiez_traspuesta(pieza));
        c = descpiez_contorno(pieza, series, &longitud, posicion, PZMETDIB_PUNTOS_ARCO, CIERTO);
    } else {
        ERROR_INTERNO();
    }
    if (c != NULL && Cnt2D_GetNumPoligonos(c) == 0) {
        Cnt2D_Libera(c);
        return NULL;
    }
    if (c != NULL) Cnt2D_Centra(c);
    return c;
}

void dibancl_dibuja_anclaje(void *contexto, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                            const array_t *series, BOOL seccion_inicial, const datancl_t *datos,
                            const resancl_t *resultados, double factor_escala, double angulo, double x, double y,
                            void (*dibuja_linea)(void *, double, double, double, double),
                            void (*dibuja_circulo)(void *, double, double, double))
{
    ASERTO(pieza != NULL && datos != NULL && dibuja_linea != NULL);
    ASERTO_TEXTO(factor_escala > 0., "factor_escala > 0.");
    if (pieza == NULL || datos == NULL || dibuja_linea == NULL || !(factor_escala > 0.)) return;
    double ax = 0.0, ay = 0.0, ox = 0.0, oy = 0.0;
    datancl_dimensiones_perfil(pieza, piezamet, series, seccion_inicial, &ax, &ay, &ox, &oy);
    const BOOL traspuesta = descpiez_traspuesta(pieza);
    const resplaca_t *r = resultados != NULL ? resultados->placa : NULL;
    Cnt2D *contorno = NULL;
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_METALICA || tipo == DESCPIEZ_GENERICA || piezamet != NULL)
        contorno = dibancl_contorno_seccion(pieza, piezamet, series, seccion_inicial);
    if (datos->calcular_placa && datos->placa != NULL && r != NULL) {
        ASERTO_PUNTERO(contorno);
        if (contorno != NULL) {
            const placa_t *p = datos->placa;
            const int tipo_placa = datancl_tipo_placa(pieza, piezamet, seccion_inicial, series);
            dibplac_dibuja_placa_pernos(contexto, contorno, p->posicion_x_perfil, p->posicion_y_perfil, r->ancho_x,
                                        r->ancho_y, r->coord_pernos, p->indice_acero_pernos,
                                        r->indice_diametro_pernos, r->num_rig_paralelos_x,
                                        r->espesor_rig_paralelos_x, r->num_rig_paralelos_y,
                                        r->espesor_rig_paralelos_y, r->altura_inicial_rigidizadores,
                                        r->altura_final_rigidizadores, r->espesor_rigidizador_borde, tipo_placa,
                                        factor_escala, x - ox, y - oy, x, y, angulo, traspuesta, dibuja_linea,
                                        dibuja_circulo);
            Cnt2D_Libera(contorno);
        }
        return;
    }
    // the rectangle round the section, then the section itself
    double w = ax + .04, h = ay + .04;   // a plate not yet dimensioned
    if (!datos->calcular_placa) {
        ASERTO(resultados == NULL);
        const datancl_anclaje_t *a = datos->anclaje;
        ASERTO_PUNTERO(a);
        if (a == NULL || a->anchos_por_defecto) {
            ASERTO(a == NULL || (a->ancho_x_anclaje < .0001 && a->ancho_y_anclaje < .0001));
            w = datancl_ancho_anclaje_por_defecto(ax);
            h = datancl_ancho_anclaje_por_defecto(ay);
        } else {
            w = a->ancho_x_anclaje;
            h = a->ancho_y_anclaje;
        }
        ASERTO_TEXTO(ax < w + .0001 && ay < h + .0001, "ancho_x_perfil < ancho_x_anclaje + .0001");
    }
    dibplac_dibuja_rectangulo(contexto, -.5 * w, -.5 * h, .5 * w, .5 * h, factor_escala, angulo, traspuesta, x - ox,
                              y - oy, x, y, dibuja_linea);
    if (contorno != NULL && std::fabs(ax) > .0001 && std::fabs(ay) > .00001) {
        Cnt2D_Coloca(contorno, factor_escala, angulo + (traspuesta ? 1.5707963267948966 : 0.), x - ox, y - oy, x, y,
                     1);
        Cnt2D_Dibuja(contexto, contorno, dibuja_linea);
    }
    if (contorno != NULL) Cnt2D_Libera(contorno);
}
