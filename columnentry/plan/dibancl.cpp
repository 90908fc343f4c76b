// dibancl.cpp - a steel column's start drawn in plan (dibancl.h).
#include "dibancl.h"

#include <cmath>

#include "acerolam.h"
#include "array.h"
#include "ep2menu.h"
#include "piezas.h"
#include "placas.h"
#include "descperf.h"
#include "pzmetopr.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "vplan.h"

// Draws a column section and its anchor plate through the caller's line and circle callbacks. A
// metallic piece with a calculated plate and a result goes whole to the plate engine. Otherwise
// the section is drawn by the registered profile service, or as its bounding rectangle, and the
// plate's rectangle follows when there is plate data. The answer tells whether a real profile was
// drawn, not whether a plate was.
#define MODULO_FUENTE "dibancl.cpp (ENTPIL2)"

// The rectangle (-l, -b)..(r, t) about (x, y), scaled and turned.
static void rectangulo(vplan_salida_t *salida, double l, double r, double b, double t, double escala, double angulo,
                       double x, double y, dibancl_linea_t linea)
{
    // The four distances are measured outwards from the point, so l = r = 0.15 and b = t = 0.20
    // give a 0.30 x 0.40 rectangle. Scale and turn (in radians) act on these offsets only; x and y
    // are already in drawing units.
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
        // A designed profile takes the place of the piece's own member: the service never gets
        // both.
        s->dibuja_seccion_perfil(salida, armado == NULL ? descpiez_piezamet(pieza) : NULL, armado, series,
                                 descpiez_traspuesta(pieza), escala, angulo, x, y, func_linea);
        return CIERTO;
    }
    // the section's bounding rectangle as the piece stores it
    double l = 0, r = 0, b = 0, t = 0;
    // The distances come back right, left, top, bottom, while rectangulo takes left, right,
    // bottom, top; keep both orders when editing.
    descpiez_distancias_bordes(pieza, series, &r, &l, &t, &b);
    rectangulo(salida, l, r, b, t, escala, angulo, x, y, func_linea);
    return FALSO;
}

namespace {

// The plan's callbacks behind the plate layer's (void *) context.
struct trazos_t {
    vplan_salida_t *salida;
    dibancl_linea_t linea;
    dibancl_circulo_t circulo;
};
void linea_trazos(void *c, double x1, double y1, double x2, double y2)
{
    // The context must be a trazos_t that outlives the engine's call; the caller keeps it on its
    // stack.
    const trazos_t *t = static_cast<const trazos_t *>(c);
    t->linea(t->salida, x1, y1, x2, y2);
}
void circulo_trazos(void *c, double x, double y, double r)
{
    const trazos_t *t = static_cast<const trazos_t *>(c);
    // The circle callback is optional: without it circles are dropped and the lines still drawn.
    if (t->circulo != NULL) t->circulo(t->salida, x, y, r);
}

// The member with the designed profile of the start (the piece's own
// series); NULL when the piece's own member is the one, or none fits.
miembro_metalico_t *miembro_disenyado(const descpiez_t *pieza, const descr_perfil_t *armado, const array_t *series)
{
    if (armado == NULL || descpiez_tipo(pieza) != DESCPIEZ_METALICA) return NULL;
    const miembro_metalico_t *propio = descpiez_piezamet(pieza);
    // indice_perfil only means something within its series, so both profiles must come from the
    // same one before the index can be swapped.
    if (propio == NULL || propio->perfil == NULL || armado->tipo_datos_perfil != DESCPERF_DE_SERIES ||
        propio->perfil->tipo_datos_perfil != DESCPERF_DE_SERIES || armado->indice_serie != propio->perfil->indice_serie)
        return NULL;
    // The caller owns the member returned and frees it with pzmetstr_libera.
    return pzmetopr_pieza_con_perfil(propio, series, armado->indice_perfil);
}

}   // namespace

BOOL dibancl_dibuja_pilar_placa(vplan_salida_t *salida, const descpiez_t *pieza, const descr_perfil_t *armado, array_t *series,
                                int, const datancl_t *dat_placa_anclaje, const resancl_t *result_placa,
                                double escala, double angulo, double x, double y, dibancl_linea_t func_linea,
                                dibancl_circulo_t func_circulo)
{
    // a dimensioned plate: plate, profile, stiffeners and bolts together
    if (pieza != NULL && func_linea != NULL && escala > 0. && descpiez_tipo(pieza) == DESCPIEZ_METALICA &&
        datancl_calcular_placa(dat_placa_anclaje) && dat_placa_anclaje->placa != NULL &&
        resancl_hay_placa(result_placa)) {
        miembro_metalico_t *m = miembro_disenyado(pieza, armado, series);
        // escala was tested above zero, so the divisions below are defined: x = 50 at escala 100
        // is passed as 0.5.
        trazos_t t{salida, func_linea, func_circulo};
        // the plan's axis is in drawing units; the plate engine scales the model's
        dibancl_dibuja_anclaje(&t, pieza, m, series, CIERTO, dat_placa_anclaje, result_placa, escala, angulo,
                               x / escala, y / escala, linea_trazos, circulo_trazos);
        // Freed only after the drawing that uses it; NULL is an ordinary case.
        if (m != NULL) pzmetstr_libera(m);
        return CIERTO;
    }
    const BOOL perfil = dibancl_dibuja_seccion(salida, pieza, armado, series, escala, angulo, x, y, func_linea);
    if (pieza == NULL || func_linea == NULL || dat_placa_anclaje == NULL) return perfil;
    double xi = 0, xf = 0, yi = 0, yf = 0;
    dibancl_anchos_anclaje(pieza, NULL, series, CIERTO, dat_placa_anclaje, result_placa, &xi, &xf, &yi, &yf);
    // xi and yi go in as the left and bottom distances, with the same turn and scale as the
    // section, so both stay aligned.
    rectangulo(salida, xi, xf, yi, yf, escala, angulo, x, y, func_linea);
    return perfil;
}
