// dgcarpra.cpp - the panel of the web stiffeners of a built-up section (dgcarpra.h).
#include "dgcarpra.h"

#include <initializer_list>

#include "dgcarpcm.h"
#include "pzmetdef.h"
#include "veassert.h"

// Edits whether a built-up section has web stiffeners and how far apart they stand. The check box
// rules the rest: it decides whether the spacing items are visible, whether the field is read, and
// which values dgcarpra_crea accepts. A record without stiffeners has a spacing of 0.0, a rule
// kept by both dgcarpra_muestra and dgcarpra_evento.
#define MODULO_FUENTE "dgcarpra (PIEZAMET)"

#define TXT_SEPARACION 30

void dgcarpra_muestra(qdlog dlg, int16_t id0, const rigidizadores_t *rigidizadores, dgcarpra_valores_t *v)
{
    ASERTO_TEXTO(rigidizadores != NULL, "(rigid_alma) != NULL");
    if (rigidizadores == NULL) return;
    v->con_rigidizadores = rigidizadores->con_rigidizadores;
    v->separacion = v->con_rigidizadores ? rigidizadores->separacion_rig : 0.0;
    dgcarp_unidad_mm(dlg, id0, DGCARPRA_UD_SEPARACION);
    dlg_MarcaItem(dgcarp_item(dlg, id0, DGCARPRA_CON), v->con_rigidizadores);
    // Without stiffeners the hidden field gets 1.0, which becomes the first spacing read if the
    // user ticks the box.
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPRA_SEPARACION), v->con_rigidizadores ? v->separacion : 1.0,
                     DGCARP_MM);
}

static void muestra_separacion(qdlog dlg, int16_t id0, BOOL mostrar)
{
    for (int d : {DGCARPRA_SEPARACION, DGCARPRA_ETQ_SEPARACION, DGCARPRA_UD_SEPARACION})
        dgcarp_visible(dlg, id0, d, mostrar);
}

void dgcarpra_items(qdlog dlg, int16_t id0)
{
    dgcarp_visible(dlg, id0, DGCARPRA_CON, CIERTO);
    // Takes the state from the box itself, so dgcarpra_muestra must have marked it before.
    muestra_separacion(dlg, id0, dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPRA_CON)));
}

static void lee(qdlog dlg, int16_t id0, dgcarpra_valores_t *v)
{
    dgcarp_lee_valor(dlg, dgcarp_item(dlg, id0, DGCARPRA_SEPARACION), RG_RA_SEP_INF, RG_RA_SEP_SUP, &v->separacion,
                     DGCARP_MM, TXT_SEPARACION);
}

BOOL dgcarpra_evento(qdlog dlg, int16_t id0, int evento, dgcarpra_valores_t *v)
{
    switch (evento) {
    case DGCARPRA_CON:
        v->con_rigidizadores = dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPRA_CON));
        muestra_separacion(dlg, id0, v->con_rigidizadores);
        if (v->con_rigidizadores) {
            // Read on ticking the box, because the record still has 0.0 from the state without
            // stiffeners and the user may never edit the field.
            lee(dlg, id0, v);
            dgcarp_foco(dlg, dgcarp_item(dlg, id0, DGCARPRA_SEPARACION));
        } else {
            // Not just tidiness: dgcarpra_crea refuses a record without stiffeners whose spacing
            // is not 0.0.
            v->separacion = 0.0;
        }
        return CIERTO;
    case DGCARPRA_SEPARACION: lee(dlg, id0, v); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

rigidizadores_t *dgcarpra_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpra_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, &con, NULL, NULL, NULL, NULL, NULL, NULL);
    if (!con) return NULL;
    // The two states have separate ranges: the usual limits with stiffeners, and 0.0 to 0.0
    // without them. A leftover 2.5 with the box clear gives NULL.
    if (v->con_rigidizadores ? !dgcarp_en_rango(v->separacion, RG_RA_SEP_INF, RG_RA_SEP_SUP,
                                                "ra_separac_rigid >= RG_RA_SEP_INF && ra_separac_rigid <= RG_RA_SEP_SUP")
                             : !dgcarp_en_rango(v->separacion, 0.0, 0.0, "ra_separac_rigid == 0.0"))
        return NULL;
    return rigalma_crea(v->con_rigidizadores, v->separacion);
}
