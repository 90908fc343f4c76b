// dibancl.cpp - a steel column's start drawn in plan (dibancl.h).
#include "dibancl.h"

#include <cmath>

#include "acerolam.h"
#include "array.h"
#include "ep2menu.h"
#include "piezas.h"
#include "placas.h"
#include "veassert.h"
#include "vplan.h"

#define MODULO_FUENTE "dibancl.cpp (ENTPIL2)"

// The rectangle (-l, -b)..(r, t) about (x, y), scaled and turned.
static void rectangulo(vplan_salida_t *salida, double l, double r, double b, double t, double escala, double angulo,
                       double x, double y, dibancl_linea_t linea)
{
    const double c = std::cos(angulo), s = std::sin(angulo);
    const double u[4] = {-l, r, r, -l}, v[4] = {-b, -b, t, t};
    double px[4], py[4];
    for (int k = 0; k < 4; k++) {
        px[k] = x + escala * (u[k] * c - v[k] * s);
        py[k] = y + escala * (u[k] * s + v[k] * c);
    }
    for (int k = 0; k < 4; k++) linea(salida, px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4]);
}

BOOL dibancl_dibuja_seccion(vplan_salida_t *salida, const descpiez_t *pieza, const descr_perfil_t *armado, array_t *series,
                            double escala, double angulo, double x, double y, dibancl_linea_t func_linea)
{
    ASERTO_PUNTERO(pieza);
    ASERTO_PUNTERO(func_linea);
    if (pieza == NULL || func_linea == NULL) return FALSO;
    const ep_servicios_t *s = ep_servicios();
    if (s->dibuja_seccion_perfil != NULL && descpiez_tipo(pieza) == DESCPIEZ_METALICA) {
        s->dibuja_seccion_perfil(salida, armado == NULL ? descpiez_piezamet(pieza) : NULL, armado, series,
                                 descpiez_traspuesta(pieza), escala, angulo, x, y, func_linea);
        return CIERTO;
    }
    // the section's bounding rectangle as the piece stores it
    double l = 0, r = 0, b = 0, t = 0;
    descpiez_distancias_bordes(pieza, series, &r, &l, &t, &b);
    rectangulo(salida, l, r, b, t, escala, angulo, x, y, func_linea);
    return FALSO;
}

BOOL dibancl_dibuja_pilar_placa(vplan_salida_t *salida, const descpiez_t *pieza, const descr_perfil_t *armado, array_t *series,
                                int, const datancl_t *dat_placa_anclaje, const resancl_t *result_placa,
                                double escala, double angulo, double x, double y, dibancl_linea_t func_linea,
                                dibancl_circulo_t func_circulo)
{
    const BOOL perfil = dibancl_dibuja_seccion(salida, pieza, armado, series, escala, angulo, x, y, func_linea);
    if (pieza == NULL || func_linea == NULL || dat_placa_anclaje == NULL) return perfil;
    double xi = 0, xf = 0, yi = 0, yf = 0;
    dibancl_anchos_anclaje(pieza, NULL, series, CIERTO, dat_placa_anclaje, result_placa, &xi, &xf, &yi, &yf);
    rectangulo(salida, xi, xf, yi, yf, escala, angulo, x, y, func_linea);
    // the bolts of a dimensioned plate, circles of their diameter
    if (func_circulo == NULL || !datancl_calcular_placa(dat_placa_anclaje) || !resancl_hay_placa(result_placa) ||
        result_placa->placa->coord_pernos == NULL)
        return perfil;
    const resplaca_t *pl = result_placa->placa;
    const BOOL traspuesta = descpiez_traspuesta(pieza);
    // the plate centre from the axis, in the member's own axes
    double cx = (xf - xi) / 2., cy = (yf - yi) / 2.;
    if (traspuesta) {   // the edges came turned a quarter (x' = -y, y' = x): turned back
        cx = (yf - yi) / 2.;
        cy = (xi - xf) / 2.;
    }
    const double radio = acerolam_diametro_nominal_perno_anclaje_mm(dat_placa_anclaje->placa->indice_acero_pernos,
                                                                    pl->indice_diametro_pernos) * 0.001 / 2.;
    const double c = std::cos(angulo), s = std::sin(angulo);
    for (uint32_t i = 0; i < arr_GetNumElementos(pl->coord_pernos); i++) {
        double bx, by;
        arr_GetPunto2D(pl->coord_pernos, i, &bx, &by);
        double u = cx + bx, v = cy + by;
        if (traspuesta) {
            const double w = u;
            u = -v;
            v = w;
        }
        func_circulo(salida, x + escala * (u * c - v * s), y + escala * (u * s + v * c), escala * radio);
    }
    return perfil;
}
