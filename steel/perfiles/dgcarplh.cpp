// dgcarplh.cpp - the panel of the concrete slab on a profile (dgcarplh.h).
#include "dgcarplh.h"

#include <initializer_list>

#include <cmath>

#include "convers.h"
#include "dgcarpcm.h"
#include "dlginfo.h"
#include "pzmetdef.h"
#include "veassert.h"

// Edits the five values of a concrete slab and builds its record from them. dgcarplh_muestra
// copies the slab into the working values and the fields, dgcarplh_evento changes them one edit at
// a time, and dgcarplh_crea checks them all again before calling losahorm_crea. Two rules tie the
// items together: the effective width may not exceed the width, and the fraction is shown only
// while the partial interaction box is ticked.
#define MODULO_FUENTE "dgcarplh (PIEZAMET)"

#define TXT_ANCHO 101
#define TXT_ANCHO_EFECTIVO 92
#define TXT_INFO_ANCHOS 102
#define TXT_ESPESOR 22
#define TXT_DISTANCIA 60
#define TXT_FRACCION 100
#define TXT_EFECTIVO_MAYOR 103
#define TXT_INFO_FRACCION 95

// Differences under 0.0001 count as full interaction: 0.99995 leaves the box clear, 0.95 ticks it.
static BOOL parcial(const dgcarplh_valores_t *v) { return std::fabs(v->fraccion_accion_compuesta - 1.0) >= 0.0001; }

// With no slab it returns before touching *v or the fields, so the caller's working values stay as
// they were.
void dgcarplh_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const losahorm_t *losa, dgcarplh_valores_t *v)
{
    ASERTO_TEXTO(losa != NULL, "(losa) != NULL");
    if (losa == NULL) return;
    *v = {losa->ancho, losa->ancho_efectivo, losa->espesor, losa->distancia_al_perfil, losa->fraccion_accion_compuesta};
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPLH_ANCHO), v->ancho, DGCARP_M);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPLH_ANCHO_EFECTIVO), v->ancho_efectivo, DGCARP_M);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPLH_ESPESOR), v->espesor, DGCARP_M);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPLH_DISTANCIA), v->distancia_al_perfil, DGCARP_M);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARPLH_FRACCION), v->fraccion_accion_compuesta, DGCARP_SIN_UNIDAD);
    for (int u : {DGCARPLH_UD_ANCHO, DGCARPLH_UD_EFECTIVO, DGCARPLH_UD_ESPESOR, DGCARPLH_UD_DISTANCIA})
        dlg_SetTextoItem(dlg, dgcarp_item(dlg, id0, u), conv_texto_unidad(DGCARP_M));
    // The box must be set before dgcarplh_items runs, since that function reads it to decide
    // whether the fraction is visible.
    dlg_MarcaItem(dgcarp_item(dlg, id0, DGCARPLH_PARCIAL), parcial(v));
    dgcarplh_items(dlg, id0, tipo_seccion);
}

void dgcarplh_items(qdlog dlg, int16_t id0, int tipo_seccion)
{
    // Everything is shown first and the exceptions are hidden afterwards; in the other order this
    // call would bring them back.
    dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPLH_NUM_ITEMS - 1), CIERTO);
    const BOOL efectivo = tipo_seccion != DGEDPIEZ_SIN_LONGITUD;
    for (int d : {DGCARPLH_ANCHO_EFECTIVO, DGCARPLH_ETQ_EFECTIVO, DGCARPLH_UD_EFECTIVO, DGCARPLH_GRUPO_EFECTIVO})
        dgcarp_visible(dlg, id0, d, efectivo);
    // Visibility follows the box on screen, not the stored fraction, so a ticked box keeps the
    // field visible even while the fraction is still 1.
    const BOOL fraccion = dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPLH_PARCIAL));
    dgcarp_visible_par(dlg, id0, DGCARPLH_FRACCION, DGCARPLH_ETQ_FRACCION, fraccion);
}

static qitem item(qdlog dlg, int16_t id0, int d) { return dgcarp_item(dlg, id0, d); }

// FALSO comes back when an effective width is undone or the event is unknown. A number refused by
// the edit itself still gives CIERTO, as the field and the record already agree.
BOOL dgcarplh_evento(qdlog dlg, int16_t id0, int evento, dgcarplh_valores_t *v)
{
    switch (evento) {
    case DGCARPLH_ANCHO:
        // a narrower slab narrows its effective width with it
        if (dgcarp_lee_valor(dlg, item(dlg, id0, evento), losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX,
                             &v->ancho, DGCARP_M, TXT_ANCHO) &&
            v->ancho < v->ancho_efectivo) {
            // From a width of 3.0 and an effective width of 2.5, a new width of 2.0 brings the
            // effective one down to 2.0, while 2.8 leaves it alone. Widening never raises it.
            v->ancho_efectivo = v->ancho;
            dgcarp_pon_valor(dlg, item(dlg, id0, DGCARPLH_ANCHO_EFECTIVO), v->ancho_efectivo, DGCARP_M);
        }
        return CIERTO;
    case DGCARPLH_ANCHO_EFECTIVO: {
        // The edit checks fixed limits and knows nothing of the current width, so the old value is
        // kept to go back to when the new one turns out wider than the slab.
        const double antes = v->ancho_efectivo;
        if (dgcarp_lee_valor(dlg, item(dlg, id0, evento), losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX,
                             &v->ancho_efectivo, DGCARP_M, TXT_ANCHO_EFECTIVO) &&
            v->ancho_efectivo > v->ancho + 0.0001) {
            // The 0.0001 m margin absorbs rounding: with a width of 2.0, 2.00005 is kept and 2.1
            // is undone.
            di_DlogInfo(dgcarp_texto(TXT_EFECTIVO_MAYOR));
            v->ancho_efectivo = antes;
            dgcarp_pon_valor(dlg, item(dlg, id0, evento), antes, DGCARP_M);
            dgcarp_foco(dlg, item(dlg, id0, evento));
            return FALSO;
        }
        return CIERTO;
    }
    case DGCARPLH_INFO_ANCHOS: di_DlogInfo(dgcarp_texto(TXT_INFO_ANCHOS)); return CIERTO;
    case DGCARPLH_ESPESOR:
        dgcarp_lee_valor(dlg, item(dlg, id0, evento), losahorm_ESPESOR_MIN, losahorm_ESPESOR_MAX, &v->espesor,
                         DGCARP_M, TXT_ESPESOR);
        return CIERTO;
    case DGCARPLH_DISTANCIA:
        dgcarp_lee_valor(dlg, item(dlg, id0, evento), losahorm_DISTANCIA_AL_PERFIL_MIN,
                         losahorm_DISTANCIA_AL_PERFIL_MAX, &v->distancia_al_perfil, DGCARP_M, TXT_DISTANCIA);
        return CIERTO;
    case DGCARPLH_PARCIAL:
        if (!dlg_ItemMarcado(item(dlg, id0, evento))) {   // full interaction
            // Clearing the box resets the stored fraction as well as the field, so no partial
            // value survives behind a hidden item.
            v->fraccion_accion_compuesta = 1.0;
            dgcarp_pon_valor(dlg, item(dlg, id0, DGCARPLH_FRACCION), 1.0, DGCARP_SIN_UNIDAD);
            dgcarp_visible_par(dlg, id0, DGCARPLH_FRACCION, DGCARPLH_ETQ_FRACCION, FALSO);
            return CIERTO;
        }
        // The field has to be visible before dgcarp_foco, which ignores hidden items.
        dgcarp_visible_par(dlg, id0, DGCARPLH_FRACCION, DGCARPLH_ETQ_FRACCION, CIERTO);
        dgcarp_foco(dlg, item(dlg, id0, DGCARPLH_FRACCION));
        [[fallthrough]];
    case DGCARPLH_FRACCION:
        // The item is named explicitly instead of using evento, because ticking the box falls
        // through to here with the box's own number.
        dgcarp_lee_valor(dlg, item(dlg, id0, DGCARPLH_FRACCION), losahorm_FRACCION_ACCION_COMPUESTA_MIN,
                         losahorm_FRACCION_ACCION_COMPUESTA_MAX, &v->fraccion_accion_compuesta, DGCARP_SIN_UNIDAD,
                         TXT_FRACCION);
        return CIERTO;
    case DGCARPLH_INFO_FRACCION: di_DlogInfo(dgcarp_texto(TXT_INFO_FRACCION)); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// NULL has two causes. A profile and member type that take no slab leave the motive untouched,
// while a value out of range records its condition for the editor.
losahorm_t *dgcarplh_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarplh_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &con, NULL);
    if (!con) return NULL;
    // The checks stop at the first failure, so one motive is recorded. The width uses the
    // effective width's limits, and the effective width is then bounded by the width itself with
    // the same 0.0001 m margin as in dgcarplh_evento.
    if (!dgcarp_en_rango(v->ancho, losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX, "ancho") ||
        !dgcarp_en_rango(v->ancho_efectivo, losahorm_ANCHO_EFECTIVO_MIN, v->ancho + 0.0001,
                         "ancho_efectivo <= ancho") ||
        !dgcarp_en_rango(v->espesor, losahorm_ESPESOR_MIN, losahorm_ESPESOR_MAX, "espesor") ||
        !dgcarp_en_rango(v->distancia_al_perfil, losahorm_DISTANCIA_AL_PERFIL_MIN, losahorm_DISTANCIA_AL_PERFIL_MAX,
                         "distancia_al_perfil") ||
        !dgcarp_en_rango(v->fraccion_accion_compuesta, losahorm_FRACCION_ACCION_COMPUESTA_MIN,
                         losahorm_FRACCION_ACCION_COMPUESTA_MAX, "fraccion_accion_compuesta"))
        return NULL;
    return losahorm_crea(v->ancho, v->ancho_efectivo, v->espesor, v->distancia_al_perfil, v->fraccion_accion_compuesta);
}
