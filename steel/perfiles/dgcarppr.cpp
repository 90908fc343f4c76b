// dgcarppr.cpp - the panel of the batten plates of a separated pair (dgcarppr.h).
#include "dgcarppr.h"

#include <climits>
#include <cstring>

#include "datmater.h"
#include "dgcarpcm.h"
#include "herram.h"
#include "popupitm.h"
#include "pzmetdef.h"
#include "rsdatmat.h"
#include "rsprf2.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Carries the batten plate data of a pair between a presilla_t and the dialog items by way of a
// dgcarppr_valores_t. dgcarppr_muestra fills the record and the items, dgcarppr_items then hides
// what the choice does not need, dgcarppr_evento keeps the record in step with the user, and
// dgcarppr_crea builds a new presilla_t from it. The record is not enough alone: whether the
// spacing is given is read from the radio button, so dgcarppr_items and dgcarppr_crea need
// dgcarppr_muestra to have marked one first.
#define MODULO_FUENTE "dgcarppr (PIEZAMET)"

#define TXT_SEPARACION 57
#define MAX_TEXTO_TIPO 30

// The position in the pop-up is the kind's own number, which is why dgcarppr_evento can compare
// the selection with the PRESILLA_ constants. The shortened names are allocated here and freed
// once the pop-up is filled.
void dgcarppr_popup_tipos(qdlog dlg, qitem item, int tipo)
{
    if (tipo < 0) tipo = 0;
    ASERTO_TEXTO(tipo < PRESILLA_NUM_TIPOS, "indiceDefectoPopUp < PRESILLA_NUM_TIPOS");
    // Repeats the assertion's test as a real limit, so that an unknown kind selects entry 0
    // instead of a position past the end.
    if (tipo >= PRESILLA_NUM_TIPOS) tipo = 0;
    char *textos[PRESILLA_NUM_TIPOS];
    for (uint16_t i = 0; i < PRESILLA_NUM_TIPOS; i++) textos[i] = cad_abrevia(presilla_nombre_tipo(i), MAX_TEXTO_TIPO + 1, FALSO);
    h_LlenaPopUp(dlg, item, textos, PRESILLA_NUM_TIPOS, (int16_t)tipo, 0, PRESILLA_NUM_TIPOS);
    for (char *t : textos) mem_free(t);
}

// Asked before the series pop-up is filled, since kind 1 makes sense only with at least one usable
// series. A NULL list counts as none.
static BOOL hay_series_platabandas(const array_t *series_perfiles)
{
    if (series_perfiles == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(series_perfiles); i++)
        if (rsprf2_esta_la_serie_presilla_en_popup(series_perfiles, i)) return CIERTO;
    return FALSO;
}

// The mode comes from the button and not from v->separacion, which may still be 0.0 just after the
// user picks the given spacing.
static BOOL separacion_dada(qdlog dlg, int16_t id0)
{
    return dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPPR_SEP_DADA));
}

void dgcarppr_muestra(qdlog dlg, int16_t id0, const presilla_t *presillas, const array_t *series_perfiles,
                      dgcarppr_valores_t *v)
{
    ASERTO_TEXTO(presillas != NULL, "(presillas) != NULL");
    if (presillas == NULL) return;
    const uint32_t aceros = DatMater.aceros_laminados != NULL ? arr_GetNumElementos(DatMater.aceros_laminados) : 0;
    // An index past the list becomes 0: index 5 with 3 steels selects steel 0. With no steels it
    // is also 0, the pop-up is left unfilled and dgcarppr_crea refuses the index later.
    v->indice_acero = presillas->indice_acero < aceros ? presillas->indice_acero : 0;
    v->tipo = presillas->tipo_presilla;
    v->indice_serie = presillas->indice_serie;
    v->separacion = presillas->separacion_automatica ? 0.0 : presillas->separacion;
    dgcarp_unidad_mm(dlg, id0, DGCARPPR_UD_SEPARACION);
    if (aceros > 0) rsdatmat_popup_aceros_laminados(dlg, dgcarp_item(dlg, id0, DGCARPPR_ACERO), v->indice_acero);
    if (v->tipo == PRESILLA_DE_SERIE_PLATABANDAS) {
        // plates of a series the job no longer has fall back to the generic kind
        const int defecto = series_perfiles != NULL && v->indice_serie < arr_GetNumElementos(series_perfiles) &&
                                    rsprf2_esta_la_serie_presilla_en_popup(series_perfiles, v->indice_serie)
                                ? v->indice_serie
                                : -1;
        // With defecto at -1 the pop-up is still filled if the job has some usable series, and the
        // index is read back from it so that the record matches the screen. The generic kind is
        // taken only when there is no such series or the filling fails.
        if (!hay_series_platabandas(series_perfiles) ||
            !rsprf2_popup_series_presilla(dlg, dgcarp_item(dlg, id0, DGCARPPR_SERIE), defecto, series_perfiles)) {
            v->tipo = PRESILLA_GENERICA;
            v->indice_serie = SHRT_MAX;
        } else {
            v->indice_serie = rsprf2_serie_presilla_seleccionada(dlg, dgcarp_item(dlg, id0, DGCARPPR_SERIE),
                                                                 series_perfiles);
        }
    }
    // Must follow the series block, which may have changed v->tipo to the generic kind.
    dgcarppr_popup_tipos(dlg, dgcarp_item(dlg, id0, DGCARPPR_TIPO), v->tipo);
    const BOOL automatica = v->separacion == 0.0;
    dlg_MarcaRadio(dlg, dgcarp_item(dlg, id0, automatica ? DGCARPPR_SEP_DEFECTO : DGCARPPR_SEP_DADA));
    // In automatic mode the field holds 1.0 and not the record's 0.0; it is the number
    // lee_separacion finds if the user then switches to the given spacing.
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPPR_SEPARACION), automatica ? 1.0 : v->separacion, DGCARP_MM);
}

void dgcarppr_items(qdlog dlg, int16_t id0, const dgcarppr_valores_t *v)
{
    // Everything is shown first and the unneeded pairs hidden afterwards; in the other order this
    // call would bring them back.
    dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPPR_NUM_ITEMS - 1), CIERTO);
    const BOOL serie = v->tipo == PRESILLA_DE_SERIE_PLATABANDAS;
    dgcarp_visible_par(dlg, id0, DGCARPPR_SERIE, DGCARPPR_ETQ_SERIE, serie);
    const BOOL dada = separacion_dada(dlg, id0);
    dgcarp_visible_par(dlg, id0, DGCARPPR_SEPARACION, DGCARPPR_UD_SEPARACION, dada);
}

static void lee_separacion(qdlog dlg, int16_t id0, dgcarppr_valores_t *v)
{
    dgcarp_lee_valor(dlg, dgcarp_item(dlg, id0, DGCARPPR_SEPARACION), RG_PR_SEP_INF, RG_PR_SEP_SUP, &v->separacion,
                     DGCARP_MM, TXT_SEPARACION);
}

BOOL dgcarppr_evento(qdlog dlg, int16_t id0, int evento, const array_t *series_perfiles, dgcarppr_valores_t *v)
{
    switch (evento) {
    case DGCARPPR_ACERO: {
        const int16_t s = pop_GetSeleccion(dlg, (int16_t)(id0 + DGCARPPR_ACERO));
        // A negative selection leaves the steel as it was.
        if (s >= 0) v->indice_acero = (uint16_t)s;
        return CIERTO;
    }
    case DGCARPPR_TIPO: {
        const int16_t s = pop_GetSeleccion(dlg, (int16_t)(id0 + DGCARPPR_TIPO));
        if (s == PRESILLA_GENERICA) {
            v->tipo = PRESILLA_GENERICA;
            v->indice_serie = SHRT_MAX;
        } else if (s == PRESILLA_DE_SERIE_PLATABANDAS) {
            qitem serie = dgcarp_item(dlg, id0, DGCARPPR_SERIE);
            // The series pop-up is filled before the record is touched, so a refusal only has to
            // put the kind pop-up back.
            if (!hay_series_platabandas(series_perfiles) ||
                !rsprf2_popup_series_presilla(dlg, serie, -1, series_perfiles)) {
                pop_SetSeleccion(dlg, (int16_t)(id0 + DGCARPPR_TIPO), (int16_t)v->tipo);   // the kind it had
                return FALSO;
            }
            v->tipo = PRESILLA_DE_SERIE_PLATABANDAS;
            v->indice_serie = rsprf2_serie_presilla_seleccionada(dlg, serie, series_perfiles);
        }
        // Follows v->tipo and not the selection, so a selection that is neither kind leaves the
        // items matching the record.
        dgcarp_visible_par(dlg, id0, DGCARPPR_SERIE, DGCARPPR_ETQ_SERIE, v->tipo == PRESILLA_DE_SERIE_PLATABANDAS);
        return CIERTO;
    }
    case DGCARPPR_SERIE:
        ASERTO(v->tipo == PRESILLA_DE_SERIE_PLATABANDAS);
        v->indice_serie = rsprf2_serie_presilla_seleccionada(dlg, dgcarp_item(dlg, id0, DGCARPPR_SERIE),
                                                             series_perfiles);
        return CIERTO;
    case DGCARPPR_SEP_DEFECTO:
        v->separacion = 0.0;
        dgcarp_visible_par(dlg, id0, DGCARPPR_SEPARACION, DGCARPPR_UD_SEPARACION, FALSO);
        return CIERTO;
    case DGCARPPR_SEP_DADA:
        dgcarp_visible_par(dlg, id0, DGCARPPR_SEPARACION, DGCARPPR_UD_SEPARACION, CIERTO);
        // The field is read at once because the user may accept without editing it, and the record
        // would keep the 0.0 of the automatic mode.
        lee_separacion(dlg, id0, v);
        dgcarp_foco(dlg, dgcarp_item(dlg, id0, DGCARPPR_SEPARACION));
        return CIERTO;
    case DGCARPPR_SEPARACION: lee_separacion(dlg, id0, v); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

presilla_t *dgcarppr_crea(qdlog dlg, int16_t id0, uint16_t tipo_perfil, uint16_t tipo_pieza,
                          const dgcarppr_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &con, NULL, NULL);
    // A pair that takes no batten plates gives NULL without a motive being set here, unlike the
    // steel index below.
    if (!con) return NULL;
    if (DatMater.aceros_laminados == NULL || v->indice_acero >= arr_GetNumElementos(DatMater.aceros_laminados)) {
        dgcarp_motivo_pon("indice_acero < num_aceros_laminados");
        return NULL;
    }
    const BOOL dada = separacion_dada(dlg, id0);
    if (dada && !dgcarp_en_rango(v->separacion, RG_PR_SEP_INF, RG_PR_SEP_SUP,
                                 "pr_separacion >= RG_PR_SEP_INF && pr_separacion <= RG_PR_SEP_SUP"))
        return NULL;
    // The record marks "no series" with SHRT_MAX (32767), while presilla_crea is given USHRT_MAX
    // (65535) for the generic kind.
    const uint16_t serie = v->tipo == PRESILLA_GENERICA ? USHRT_MAX : v->indice_serie;
    return presilla_crea(v->tipo, serie, dada ? FALSO : CIERTO, v->indice_acero, dada ? v->separacion : 0.0);
}
