// dgcarppu.cpp - the panel of the flange plates of a channel box (dgcarppu.h).
#include "dgcarppu.h"

#include "dgcarpcm.h"
#include "pzmetdef.h"
#include "veassert.h"

// Shows, reads and checks a single number, the thickness of the flange plates. dgcarppu_muestra
// sets only that number in the record; the four pointers to the editor's data are the caller's to
// set, and dgcarppu_evento follows them to test a new thickness against the present profile.
// dgcarppu_crea tests the range but not the profile.
#define MODULO_FUENTE "dgcarppu (PIEZAMET)"

#define TXT_ESPESOR 33

void dgcarppu_muestra(qdlog dlg, int16_t id0, const platabanda_t *platabanda, dgcarppu_valores_t *v)
{
    ASERTO_TEXTO(platabanda != NULL, "(platabanda) != NULL");
    if (platabanda == NULL) return;
    v->espesor = platabanda->espesor;
    dgcarp_unidad_mm(dlg, id0, DGCARPPU_UD_ESPESOR);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPPU_ESPESOR), v->espesor, DGCARP_MM);
}

void dgcarppu_items(qdlog dlg, int16_t id0) { dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPPU_NUM_ITEMS - 1), CIERTO); }

BOOL dgcarppu_VerificaEspesorPlatabanda(const array_t *arrTipos, uint16_t tipologia_seleccionada,
                                        const descr_perfil_t *perfil, const array_t *series_perfiles,
                                        double pu_espesor)
{
    ASERTO_PUNTERO(arrTipos);
    ASERTO_PUNTERO(perfil);
    // tipologia_seleccionada is a position in arrTipos, not a member type. Without a list, a
    // profile or a valid position there is nothing to compare with, and the thickness passes.
    if (arrTipos == NULL || perfil == NULL || tipologia_seleccionada >= arr_GetNumElementos(arrTipos)) return CIERTO;
    const uint16_t tipo_pieza = arr_GetUShort(arrTipos, tipologia_seleccionada);
    BOOL con = FALSO;
    pzmetdef_atributos(perfil->tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, NULL, &con, NULL, NULL, NULL,
                       NULL);
    return con ? plataban_verifica_espesor(perfil, series_perfiles, pu_espesor) : CIERTO;
}

BOOL dgcarppu_evento(qdlog dlg, int16_t id0, int evento, dgcarppu_valores_t *v)
{
    if (evento != DGCARPPU_ESPESOR) {
        ERROR_INTERNO();
        return FALSO;
    }
    qitem it = dgcarp_item(dlg, id0, DGCARPPU_ESPESOR);
    // Kept because dgcarp_lee_valor writes straight into v->espesor, before the profile has been
    // consulted.
    const double antes = v->espesor;
    if (!dgcarp_lee_valor(dlg, it, RG_PU_ESPESOR_INF, RG_PU_ESPESOR_SUP, &v->espesor, DGCARP_MM, TXT_ESPESOR))
        return CIERTO;
    // The pointers are followed at each event, so a change of type or profile in the editor is
    // seen without refreshing the record. One NULL among the four skips the check.
    if (v->arrTipos != NULL && v->tipologia_seleccionada != NULL && v->perfil != NULL && v->series_perfiles != NULL &&
        !dgcarppu_VerificaEspesorPlatabanda(v->arrTipos, *v->tipologia_seleccionada, *v->perfil, *v->series_perfiles,
                                            v->espesor)) {
        v->espesor = antes;   // too thick for the profile: the old thickness back
        // The field is rewritten along with the record, so both show the old thickness when the
        // focus returns.
        dgcarp_pon_valor(dlg, it, antes, DGCARP_MM);
        dgcarp_foco(dlg, it);
        return FALSO;
    }
    return CIERTO;
}

platabanda_t *dgcarppu_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarppu_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, &con, NULL, NULL, NULL, NULL);
    if (!con) return NULL;
    if (!dgcarp_en_rango(v->espesor, RG_PU_ESPESOR_INF, RG_PU_ESPESOR_SUP,
                         "pu_espesor >= RG_PU_ESPESOR_INF && pu_espesor <= RG_PU_ESPESOR_SUP"))
        return NULL;
    return plataban_crea(v->espesor);
}
