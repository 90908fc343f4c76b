// calancl.cpp - the base plate of one column dimensioned and checked again (see calancl.h).
#define MODULO_FUENTE "calancl (ANCLAJE)"
#include "calancl.h"

#include "array.h"
#include "complaca.h"
#include "configpl.h"
#include "datancl.h"
#include "descpiez.h"
#include "dimplaca.h"
#include "piezas.h"
#include "rectng.h"
#include "resancl.h"
#include "veassert.h"

namespace {

// What the piece gives every calculation and check.
struct Pieza {
    // Owned by this record. It stays NULL when the piece gives no profile rectangles, and both
    // callers stop on that before using the other fields.
    array_t *rect_perfil = NULL;
    int tipo_placa = 0;
    double desplazamiento_x = 0., desplazamiento_y = 0.;
    BOOL traspuesta = FALSO;

    // Reads everything from the piece as it is now, so a check made after the member changed sees
    // the new section and not the one the plate was dimensioned for.
    Pieza(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series, BOOL seccion_inicial)
    {
        rect_perfil = datancl_rectangulos_perfil(pieza, piezamet, seccion_inicial, series);
        tipo_placa = datancl_tipo_placa(pieza, piezamet, seccion_inicial, series);
        // The profile's widths are required outputs of the call but are not kept; only the
        // displacements are used afterwards.
        double ax = 0., ay = 0.;
        datancl_dimensiones_perfil(pieza, piezamet, series, seccion_inicial, &ax, &ay, &desplazamiento_x,
                                   &desplazamiento_y);
        traspuesta = descpiez_traspuesta(pieza);
    }
    ~Pieza()
    {
        // Releases the rectangles along with the array that holds them, on every return path of
        // the functions that declare a Pieza.
        if (rect_perfil != NULL) arr_DestruirPunteros(rect_perfil, rec_LiberaDato);
    }
    // A copy would share rect_perfil and release it a second time, so copying is forbidden.
    Pieza(const Pieza &) = delete;
    Pieza &operator=(const Pieza &) = delete;
};

}  // namespace

// Geometry check of an existing plate: the dimensions come from the result r, while the anchorage
// kind and the bolt steel come from the request p.
int calancl_error_no_resistente(const placa_t *p, const resplaca_t *r, const array_t *rect_perfil, int tipo_placa,
                                const double *espesor_cimentacion)
{
    // p and r must belong together before r's dimensions are read. A mismatch is reported as a
    // geometry error, which makes calancl_comprueba stop before the strength check.
    if (!resancl_comprueba_placa(p, r)) return COMPLACA_ANCHO_X_MENOR_PERFIL;
    return complaca_error_no_resistente(rect_perfil, r->ancho_x, r->ancho_y, r->num_rig_paralelos_x,
                                        r->espesor_rig_paralelos_x, r->num_rig_paralelos_y, r->espesor_rig_paralelos_y,
                                        r->altura_inicial_rigidizadores, r->altura_final_rigidizadores,
                                        r->espesor_rigidizador_borde, r->altura_rigidizador_borde,
                                        p->anclaje_pernos_hormigon, p->indice_acero_pernos, r->indice_diametro_pernos,
                                        r->longitud_anclaje, espesor_cimentacion, tipo_placa);
}

// Strength check of an existing plate under both sets of combinations, the concrete ones and the
// steel ones. calancl_comprueba calls it only once the geometry has passed.
int calancl_error_resistente(const placa_t *p, const resplaca_t *r, double desplazamiento_x, double desplazamiento_y,
                             const array_t *rect_perfil, int tipo_placa, uint16_t indice_hormigon, BOOL traspuesta,
                             const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam)
{
    // Here a mismatch between request and result counts as lack of equilibrium, so it is never
    // taken for a plate that resists.
    if (!resancl_comprueba_placa(p, r)) return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    return complaca_comprueba_resistencia(
        rect_perfil, p->posicion_x_perfil, p->posicion_y_perfil, r->ancho_x, r->ancho_y, r->espesor, r->coord_pernos,
        p->indice_acero_placa, p->indice_acero_pernos, r->indice_diametro_pernos, r->num_rig_paralelos_x,
        r->espesor_rig_paralelos_x, r->num_rig_paralelos_y, r->espesor_rig_paralelos_y, r->altura_inicial_rigidizadores,
        r->espesor_rigidizador_borde, p->anclaje_pernos_hormigon, r->longitud_anclaje, tipo_placa, indice_hormigon,
        desplazamiento_x, desplazamiento_y, traspuesta, reacciones_comb_hormigon, reacciones_comb_acerolam);
}

// Dimensions a new plate and wraps the outcome in a new result. NULL means that no plate was to be
// calculated; a failure instead gives a result carrying the error code and no plate.
resancl_t *calancl_calcula(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                           BOOL seccion_inicial, const datancl_t *datos, const configpl_t *configuracion,
                           const double *espesor_cimentacion, uint16_t indice_hormigon,
                           const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                           progreso_t *progreso)
{
    if (!datancl_calcular_placa(datos)) return NULL;
    ASERTO(configuracion != NULL && datos->placa != NULL);
    // Missing input still produces a result with an error code, so the caller can tell it from a
    // column that needs no plate.
    if (configuracion == NULL || datos->placa == NULL) return resancl_crea(DIMPLACA_SIN_VALORES_INICIALES, 0, NULL);
    const Pieza pz(pieza, piezamet, series, seccion_inicial);
    if (pz.rect_perfil == NULL) return resancl_crea(DIMPLACA_SIN_VALORES_INICIALES, 0, NULL);
    const placa_t *p = datos->placa;
    // A NULL limit means the width to thickness ratio is not restricted. Otherwise the pointer
    // leads into configuracion itself, which must stay unchanged during the call.
    const double *sin = configuracion->limitado_ancho_sin_rigidizar ? &configuracion->maximo_ancho_espesor_sin_rigidizar : NULL;
    const double *con = configuracion->limitado_ancho_rigidizado ? &configuracion->maximo_ancho_espesor_rigidizado : NULL;
    double ax = 0., ay = 0., t = 0., eps_x = 0., eps_y = 0., h0 = 0., h1 = 0., eb = 0., hb = 0., L = 0.;
    array_t *pernos = NULL;
    uint32_t diametro = 0;
    uint16_t nx = 0, ny = 0;
    // The piece, the request and the configuration go in, and the plate comes back through the
    // output pointers; those values are used only when the code reports no error.
    const int codigo = dimplaca_dimensiona(
        pz.rect_perfil, pz.desplazamiento_x, pz.desplazamiento_y, p->posicion_x_perfil, p->posicion_y_perfil,
        pz.tipo_placa, p->indice_acero_placa, p->indice_acero_pernos, p->anclaje_pernos_hormigon, espesor_cimentacion,
        indice_hormigon, configuracion->dimensiones_placa, configuracion->longitudes_anclaje,
        configuracion->altura_rigidizadores, sin, con, pz.traspuesta, reacciones_comb_hormigon, reacciones_comb_acerolam,
        &ax, &ay, &t, &pernos, &diametro, &nx, &eps_x, &ny, &eps_y, &h0, &h1, &eb, &hb, &L, progreso);
    resplaca_t *placa = NULL;
    if (codigo == DIMPLACA_NO_HAY_ERROR) {
        // The argument order differs from that of dimplaca_dimensiona: here both stiffener counts
        // come first, then the heights, then the thicknesses. Swapped doubles would compile
        // unnoticed. The bolt array is passed on to the plate and is not freed here.
        placa = resancl_crea_placa(p, ax, ay, t, nx, ny, h0, h1, eps_x, eps_y, static_cast<uint16_t>(diametro), pernos,
                                   L, eb, hb);
    } else {
        // A failed dimensioning is expected to leave no bolt array; if one is there, it is
        // released because no plate will receive it.
        ASERTO(pernos == NULL);
        if (pernos != NULL) arr_Destruir(pernos);
    }
    return resancl_crea(codigo, 0, placa);
}

// Checks a plate already dimensioned against the present piece and reactions. Only
// error_comprobacion is written; the plate's dimensions stay as they are.
void calancl_comprueba(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                       BOOL seccion_inicial, const datancl_t *datos, resancl_t *resultados, uint16_t indice_hormigon,
                       const double *espesor_cimentacion, const EsfComb *reacciones_comb_hormigon,
                       const EsfComb *reacciones_comb_acerolam)
{
    // With no plate to check, the earlier error_comprobacion is left untouched.
    if (!datancl_calcular_placa(datos) || !resancl_hay_placa(resultados)) return;
    const Pieza pz(pieza, piezamet, series, seccion_inicial);
    if (pz.rect_perfil == NULL) return;
    const int geometria =
        calancl_error_no_resistente(datos->placa, resultados->placa, pz.rect_perfil, pz.tipo_placa, espesor_cimentacion);
    // The strength check assumes a plate that fits the profile, so a geometry error is stored and
    // ends the check.
    if (geometria != COMPLACA_NO_HAY_ERROR) {   // the piece changed under it: the plate no longer fits
        resultados->error_comprobacion = geometria;
        return;
    }
    // The field is overwritten even when the plate passes, which clears an error left by an
    // earlier check.
    resultados->error_comprobacion =
        calancl_error_resistente(datos->placa, resultados->placa, pz.desplazamiento_x, pz.desplazamiento_y,
                                 pz.rect_perfil, pz.tipo_placa, indice_hormigon, pz.traspuesta,
                                 reacciones_comb_hormigon, reacciones_comb_acerolam);
}
