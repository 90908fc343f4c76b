// dgcarpug.cpp - the panel of the generic link of a separated pair (dgcarpug.h).
#include "dgcarpug.h"

#include "dgcarpcm.h"
#include "pzmetdef.h"
#include "veassert.h"

// Edits how the two profiles of a pair are linked: one of three kinds, the last with a distance of
// its own. The item offsets of the three radio buttons double as the kind numbers, in
// dgcarpug_muestra and dgcarpug_evento alike. The record keeps a distance only for the given kind
// and 0.0 for the others.
#define MODULO_FUENTE "dgcarpug (PIEZAMET)"

#define TXT_DISTANCIA 36

void dgcarpug_muestra(qdlog dlg, int16_t id0, const uniongen_t *union_generica, const descr_perfil_t *perfil,
                      const array_t *series_perfiles, dgcarpug_valores_t *v)
{
    ASERTO_TEXTO(union_generica != NULL, "(union_generica) != NULL");
    if (union_generica == NULL) return;
    // A kind past the last one known is taken as links at the ends only.
    v->tipo = union_generica->tipo <= UNIONGEN_DISTANCIA_DADA ? union_generica->tipo : UNIONGEN_SOLO_EXTREMOS;
    v->distancia = v->tipo == UNIONGEN_DISTANCIA_DADA ? union_generica->distancia_entre_enlaces : 0.0;
    dgcarp_unidad_mm(dlg, id0, DGCARPUG_UD_DISTANCIA);
    // Kind 2 marks item id0 + 2, DGCARPUG_DADA; reordering the buttons or the UNIONGEN_ values
    // would mark the wrong one.
    dlg_MarcaRadio(dlg, dgcarp_item(dlg, id0, DGCARPUG_SOLO_EXTREMOS + v->tipo));
    // For the other kinds the field gets the greatest distance the profile allows, or 0.0 without
    // a profile, while v->distancia stays 0.0. The user who switches to a given distance thus
    // starts from that limit.
    const double mostrada = v->tipo == UNIONGEN_DISTANCIA_DADA ? v->distancia
                            : perfil != NULL                   ? uniongen_distancia_maxima(perfil, series_perfiles)
                                                               : 0.0;
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPUG_DISTANCIA), mostrada, DGCARP_MM);
}

void dgcarpug_items(qdlog dlg, int16_t id0)
{
    dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPUG_NUM_ITEMS - 1), CIERTO);
    const BOOL dada = dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPUG_DADA));
    dgcarp_visible_par(dlg, id0, DGCARPUG_DISTANCIA, DGCARPUG_UD_DISTANCIA, dada);
}

static void lee(qdlog dlg, int16_t id0, dgcarpug_valores_t *v)
{
    dgcarp_lee_valor(dlg, dgcarp_item(dlg, id0, DGCARPUG_DISTANCIA), RG_UG_DISTN_INF, RG_UG_DISTN_SUP, &v->distancia,
                     DGCARP_MM, TXT_DISTANCIA);
}

BOOL dgcarpug_evento(qdlog dlg, int16_t id0, int evento, dgcarpug_valores_t *v)
{
    switch (evento) {
    case DGCARPUG_SOLO_EXTREMOS:
    case DGCARPUG_AUTOMATICA:
        // The event number is stored as the kind, which holds only while offsets and kinds agree.
        v->tipo = (uint16_t)evento;
        v->distancia = 0.0;
        dgcarp_visible_par(dlg, id0, DGCARPUG_DISTANCIA, DGCARPUG_UD_DISTANCIA, FALSO);
        return CIERTO;
    case DGCARPUG_DADA:
        v->tipo = UNIONGEN_DISTANCIA_DADA;
        dgcarp_visible_par(dlg, id0, DGCARPUG_DISTANCIA, DGCARPUG_UD_DISTANCIA, CIERTO);
        // Takes the distance already in the field, which until now was not in the record.
        lee(dlg, id0, v);
        dgcarp_foco(dlg, dgcarp_item(dlg, id0, DGCARPUG_DISTANCIA));
        return CIERTO;
    case DGCARPUG_DISTANCIA: lee(dlg, id0, v); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

uniongen_t *dgcarpug_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpug_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, NULL, &con, NULL, NULL, NULL);
    if (!con) return NULL;
    if (v->tipo == UNIONGEN_DISTANCIA_DADA &&
        !dgcarp_en_rango(v->distancia, RG_UG_DISTN_INF, RG_UG_DISTN_SUP,
                         "ug_distancia >= RG_UG_DISTN_INF && ug_distancia <= RG_UG_DISTN_SUP"))
        return NULL;
    // The range is tested only for the given kind; the others pass 0.0 whatever the record holds.
    return uniongen_crea(v->tipo, v->tipo == UNIONGEN_DISTANCIA_DADA ? v->distancia : 0.0);
}
