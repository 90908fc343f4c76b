// placancl.cpp - the sheet of one base plate and the column entry
// (placancl.h).
#define MODULO_FUENTE "placancl (PLACANCL)"
#include "placancl.h"

#include <algorithm>
#include <atomic>
#include <cfloat>

#include "array.h"
#include "cont2d.h"
#include "datancl.h"
#include "dibpl3d.h"
#include "placas.h"
#include "plumytam.h"
#include "resancl.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

namespace {

// Zero-initialised, so each view is NULL until placancl_registra_vistas fills the table. The sheet
// reads it anew on each call.
placancl_vistas_t s_vistas;
// Set once for the whole run: registering another table does not bring the notice back.
std::atomic<bool> s_avisado{false};

// A hex escape takes in every hex digit after it. It ends here because n is not one; a following
// letter from a to f would need the string split.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

// Limits in paper units, relative to the view's own origin. The zero defaults stand for a view
// that takes up no room.
struct limites_t_ {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double ancho() const { return x1 - x0; }
    double alto() const { return y1 - y0; }
};

// A view's limits: drawn at (0, 0) on a limits channel.
template <class F> limites_t_ mide(F dibuja)
{
    vplan_salida_t *l = vplan_crea_salida_limites();
    dibuja(l, 0.0, 0.0);
    limites_t_ r;
    vplan_limites_salida(l, &r.x0, &r.y0, &r.x1, &r.y1);
    vplan_destruye_salida(l);
    // Inverted limits would give negative widths and pull the sheet's extents inwards; zeros leave
    // just the gap.
    if (r.x0 > r.x1 || r.y0 > r.y1) r = limites_t_{};   // nothing drawn
    return r;
}

BOOL vistas_completas(void)
{
    // Only these four views are required. The model, its release, the detail and the perspective
    // may be NULL and are tested where they are used.
    const placancl_vistas_t &v = s_vistas;
    return v.dibuja_planta != NULL && v.dibuja_alzado_x != NULL && v.dibuja_alzado_y != NULL &&
                   v.dibuja_leyenda != NULL
               ? CIERTO
               : FALSO;
}

}   // namespace

void placancl_registra_vistas(const placancl_vistas_t *vistas)
{
    // The whole table is replaced, not merged: a view left NULL in the new one is gone even if it
    // was registered before.
    s_vistas = vistas != NULL ? *vistas : placancl_vistas_t{};
}

uint16_t placancl_divisor_escala_defecto(double ancho_x_placa, double ancho_y_placa)
{
    const double w = std::min(ancho_x_placa, ancho_y_placa);
    // The limits belong to the coarser scale: 0.30 x 0.40 gives 10, and a smaller side of exactly
    // 0.5 gives 20.
    return w < 0.15 ? 5 : w < 0.5 ? 10 : 20;
}

BOOL placancl_hoja_placa(vplan_salida_t *salida, const char *titulo, const array_t *referencias,
                         const placancl_placa_t *placa, const uint16_t *escala, BOOL con_detalle, BOOL con_3d,
                         BYTE capa_1, BYTE capa_2, BYTE capa_3)
{
    ASERTO(salida != NULL && placa != NULL);
    if (salida == NULL || placa == NULL) return FALSO;
    // Tested before any drawing, so a refused sheet leaves the channel untouched.
    if (!vistas_completas()) {
        if (!s_avisado.exchange(true)) aviso_interno("%s", FALSO, NO_DISPONIBLE);
        return FALSO;
    }
    const placancl_vistas_t &v = s_vistas;
    // A divisor of 0 counts as none given, which also keeps the divisions by e valid.
    const uint16_t E = escala != NULL && *escala > 0 ? *escala : placancl_divisor_escala_defecto(placa->ancho_x_placa,
                                                                                                placa->ancho_y_placa);
    const double e = (double)E;
    // The gap between views is an eighth of the larger side on paper, but at least one and a half
    // text heights. A 0.40 m plate at 1:10 gives 0.4 / 80 = 0.005.
    double s = std::max(placa->ancho_x_placa, placa->ancho_y_placa) / (8. * e);
    double h = 0.0;
    plumytam_altura_texto(E, 2, &h);
    if (s < 1.5 * h) s = 1.5 * h;
    // Distances in paper units from the origin to the left, right, bottom and top of what is
    // placed so far. The origin is the point where the four quadrants of views meet, so L and R
    // need not be equal.
    double L = 0, R = 0, D = 0, U = 0;
    // Owned by this function and lent to the elevations and the perspective, which get NULL when
    // no model can be built.
    void *modelo = v.poligonos_placa != NULL ? v.poligonos_placa(placa) : NULL;

    // plan, lower left
    const limites_t_ pl = mide([&](vplan_salida_t *c, double dx, double dy) {
        v.dibuja_planta(c, placa, E, dx, dy, capa_1, capa_2);
    });
    // Moves the plan's right edge to -s. With pl.x1 = 0.02, s = 0.005 and e = 10, xp is -0.25, or
    // -0.025 on paper, and the edge falls at -0.005.
    const double xp = (-pl.x1 - s) * e;
    v.dibuja_planta(salida, placa, E, xp, (-pl.y1 - s) * e, capa_1, capa_2);
    L = pl.ancho() + s;
    D = pl.alto() + s;
    // the bolt detail, lower right
    if (con_detalle && v.dibuja_detalle != NULL) {
        const limites_t_ d = mide([&](vplan_salida_t *c, double dx, double dy) {
            v.dibuja_detalle(c, placa, E, dx, dy, capa_1, capa_2, capa_3);
        });
        v.dibuja_detalle(salida, placa, E, (-d.x0 + s) * e, (-d.y1 - s) * e, capa_1, capa_2, capa_3);
        R = d.ancho() + s;
        D = std::max(D, d.alto() + s);
    }
    // front elevation above the plan
    const limites_t_ ax = mide([&](vplan_salida_t *c, double dx, double dy) {
        v.dibuja_alzado_x(c, placa, modelo, E, dx, dy, capa_1);
    });
    const double Ye = (-ax.y0 + s) * e;
    // The plan's own xp is used again, so both views keep the same horizontal position and their
    // edges correspond.
    v.dibuja_alzado_x(salida, placa, modelo, E, xp, Ye, capa_1);
    L = std::max(L, ax.ancho() + s);
    U = std::max(U, ax.alto() + s);
    // side elevation to its right
    const limites_t_ ay = mide([&](vplan_salida_t *c, double dx, double dy) {
        v.dibuja_alzado_y(c, placa, modelo, E, dx, dy, capa_1);
    });
    // Sharing Ye with the front elevation keeps the heights of both elevations level.
    v.dibuja_alzado_y(salida, placa, modelo, E, (-ay.x0 + s) * e, Ye, capa_1);
    // Kept apart from R, which may already hold a wider bolt detail; the 3D view is placed from
    // the side elevation's own right edge.
    const double Rv = ay.ancho() + s;
    R = std::max(R, Rv);
    U = std::max(U, ay.alto() + s);
    // the 3D view: right of the side elevation with the detail, below it without
    if (con_3d && v.dibuja_perspectiva != NULL) {
        const limites_t_ p3 = mide([&](vplan_salida_t *c, double dx, double dy) {
            v.dibuja_perspectiva(c, modelo, E, dx, dy, capa_1);
        });
        double X3, Y3;
        if (!con_detalle) {
            X3 = (-p3.x0 + s) * e;
            Y3 = (-p3.y1 - s) * e + Ye;
            R = std::max(R, X3 / e + p3.x1);
            D = std::max(D, p3.alto() + s);
        } else {
            // The side elevation ends at Rv, so this leaves a gap of 2s. With s = 0.005 and Rv =
            // 0.035 the view's left edge falls at 0.045.
            X3 = (2. * s + Rv - p3.x0) * e;
            Y3 = Ye;
            // A view reaching below its own origin is raised until its lowest point is level with
            // Ye.
            if (p3.y0 < 0.) Y3 = Ye - p3.y0 * e;
            R = std::max(R, X3 / e + p3.x1);
            U = std::max(U, (Y3 - Ye) / e + p3.y1);
        }
        v.dibuja_perspectiva(salida, modelo, E, X3, Y3, capa_1);
    }
    // the title block on top, at least as wide as its own content
    double margen = 0.0;
    // Measured only now because the block takes its width from L + R and its height from U, which
    // are final once the other views are placed. The margin from this pass is dropped.
    const limites_t_ c = mide([&](vplan_salida_t *ch, double dx, double dy) {
        double m = 0.0;
        v.dibuja_leyenda(ch, titulo, referencias, placa, E, L + R, dx, dy, capa_3, &m);
    });
    v.dibuja_leyenda(salida, titulo, referencias, placa, E, L + R, -L * e, (U + c.y1 - c.y0 + s) * e, capa_3, &margen);
    // The block starts at -L, so all the extra width goes to the right. With L = 0.05, R = 0.04
    // and a block of 0.12, R becomes 0.07.
    if (L + R < c.ancho()) R = c.ancho() - L;
    U += c.alto() + s;
    // the frame
    L += margen;
    R += margen;
    D += margen;
    U += margen;
    // Set again here because the views draw on the same channel and may have left another layer or
    // pen.
    vplan_pon_capa(salida, capa_1);
    vplan_pon_pluma(salida, 2);
    vplan_rectangulo(salida, -L, -D, R, U);
    // Must stay after the perspective, the last view to use the model.
    if (modelo != NULL && v.libera_modelo != NULL) v.libera_modelo(modelo);
    return CIERTO;
}

/* ---------------------------------------------------------------- a column of the job */

BOOL planancl_tiene_placa(const datancl_t *datos, const resancl_t *resultados)
{
    ASERTO_PUNTERO(datos);
    // A plate not asked for or without results is an ordinary answer, given without an assertion.
    if (datos == NULL || !datos->calcular_placa || resultados == NULL || resultados->placa == NULL) return FALSO;
    ASERTO(datos->placa != NULL && datos->anclaje == NULL);
    // Tested again so that the answer still holds after an ignored assertion.
    return datos->placa != NULL ? CIERTO : FALSO;
}

BOOL planancl_dibuja_hoja_placa(const array_t *referencias, const datancl_t *datos, const resancl_t *resultados,
                                const descpiez_t *pieza, const miembro_metalico_t *piezamet, BOOL seccion_inicial,
                                const array_t *series, uint16_t indice_hormigon, const uint16_t *escala,
                                BOOL con_detalle, BOOL con_3d, BYTE capa_1, BYTE capa_2, BYTE capa_3)
{
    vplan_salida_t *salida = vplan_salida_actual();
    ASERTO(salida != NULL && datos != NULL && resultados != NULL && datos->placa != NULL && resultados->placa != NULL);
    // A missing pieza is refused quietly, while the other missing arguments also raise the
    // assertion.
    if (salida == NULL || datos == NULL || resultados == NULL || datos->placa == NULL || resultados->placa == NULL ||
        pieza == NULL)
        return FALSO;
    // Owned here and only borrowed by the record, so it is freed after the sheet is drawn.
    Cnt2D *contorno = dibancl_contorno_seccion(pieza, piezamet, series, seccion_inicial);
    if (contorno == NULL) return FALSO;
    const placa_t *p = datos->placa;
    const resplaca_t *r = resultados->placa;
    // Filled by position: the values must follow the field order of placancl_placa_t, and two
    // neighbours of the same type swapped would still compile. What was asked for comes from p,
    // what was dimensioned from r.
    const placancl_placa_t hoja{contorno,
                                p->posicion_x_perfil,
                                p->posicion_y_perfil,
                                r->ancho_x,
                                r->ancho_y,
                                r->espesor,
                                p->indice_acero_placa,
                                p->indice_acero_pernos,
                                r->indice_diametro_pernos,
                                r->coord_pernos,
                                r->num_rig_paralelos_x,
                                r->espesor_rig_paralelos_x,
                                r->num_rig_paralelos_y,
                                r->espesor_rig_paralelos_y,
                                r->altura_inicial_rigidizadores,
                                r->altura_final_rigidizadores,
                                r->espesor_rigidizador_borde,
                                r->altura_rigidizador_borde,
                                p->anclaje_pernos_hormigon,
                                r->longitud_anclaje,
                                p->disposicion_placa,
                                p->distancia_superficie_cimentacion,
                                p->union_pernos_placa,
                                datancl_tipo_placa(pieza, piezamet, seccion_inicial, series),
                                indice_hormigon};
    // a plate the views refuse is reported naming the first column
    const char *ref = referencias != NULL && arr_GetNumElementos(referencias) > 0 ? arr_GetCADENA(referencias, 0) : NULL;
    dibpl3d_referencia(ref);
    const BOOL bien = placancl_hoja_placa(salida, NULL, referencias, &hoja, escala, con_detalle, con_3d, capa_1,
                                          capa_2, capa_3);
    // Cleared whatever the sheet returned, so that a later plate is not reported under this
    // column's name.
    dibpl3d_referencia(NULL);
    Cnt2D_Libera(contorno);
    return bien;
}
