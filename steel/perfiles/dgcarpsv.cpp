// dgcarpsv.cpp - the panel of the separation of a separated pair (dgcarpsv.h).
#include "dgcarpsv.h"

#include "pzmetdef.h"
#include "veassert.h"

// Adapts the shared start and end pair of dgcarpcm to the separation between two profiles.
// Showing, visibility and events are passed on to the dgcarp_par functions; what is decided here
// is the set of limits and text numbers, in reglas, and the final building of the separacion_t.
#define MODULO_FUENTE "dgcarpsv (PIEZAMET)"

#define SEP_MINIMA_CAJON 0.01   // channel box with flange plates

static dgcarp_par_reglas_t reglas(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    // A channel box with flange plates gets 0.01 in both the third and fourth fields; other pairs
    // get RG_SV_INF and 0.0. The values are placed by position, so they must follow the order of
    // dgcarp_par_reglas_t.
    const BOOL cajon = separvar_cajon_canal_con_platabanda(tipo_perfil, tipo_pieza);
    return {RG_SV_INF, RG_SV_SUP, cajon ? SEP_MINIMA_CAJON : RG_SV_INF, cajon ? SEP_MINIMA_CAJON : 0.0,
            28, 11, 28, 29, 56};
}

void dgcarpsv_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const separacion_t *separacion, dgcarp_par_t *v)
{
    ASERTO_TEXTO(separacion != NULL, "(separacion) != NULL");
    if (separacion == NULL) return;
    // The types of the member are not known here, so the rules are those for types 0 and 0;
    // dgcarpsv_evento uses the real ones.
    const dgcarp_par_reglas_t r = reglas(0, 0);
    dgcarp_par_muestra(dlg, id0, tipo_seccion, separacion->separacion_inicial, separacion->separacion_final, &r, v);
}

void dgcarpsv_items(qdlog dlg, int16_t id0, int tipo_seccion) { dgcarp_par_items(dlg, id0, tipo_seccion); }

BOOL dgcarpsv_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, uint16_t tipo_perfil,
                     uint16_t tipo_pieza, dgcarp_par_t *v)
{
    const dgcarp_par_reglas_t r = reglas(tipo_perfil, tipo_pieza);
    return dgcarp_par_evento(dlg, id0, evento, tipo_seccion, &r, v);
}

separacion_t *dgcarpsv_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const dgcarp_par_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, &con, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    if (!con) return NULL;
    if (!dgcarp_par_valido(tipo_seccion, v, RG_SV_INF, RG_SV_SUP)) return NULL;
    // Only DGEDPIEZ_TODAS_OPCIONES keeps a separate end value. Otherwise a start of 0.10 and an
    // end of 0.20 give 0.10 at both ends.
    return separvar_crea(v->inicial, tipo_seccion == DGEDPIEZ_TODAS_OPCIONES ? v->final : v->inicial);
}
