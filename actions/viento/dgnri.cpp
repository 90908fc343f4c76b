// dgnri.cpp - the NTE, RSA and Italian wind dialog (see dgnri.h).
//
// Mended fault: a stored zone, site or roughness beyond its popup (an older
// or damaged job) was used as the popup's index after the report; the
// nearest entry is shown instead and stored only when the user accepts.
#define MODULO_FUENTE "dgnri (VIENTO)"
#include "dgnri.h"

#include "bucledlg.h"
#include "dgnormv.h"
#include "dgsismo.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs one dialog for three wind codes by showing only the items that belong to the code in force.
// dgnri_dialogo hands the addresses of the module variables to dgnormv_ejecuta_modulo, which fills
// them, calls prepara once the dialog exists and then sends item events to item_nri. Edits land in
// m_viento and reach the job only on acceptance. campo ties each popup to its field, so prepara
// and item_nri agree on where a selection is stored and how far it may go.
enum {
    IT_IMAGEN = 27, IT_IMAGEN2 = 28, IT_RUGOSIDAD_RSA = 30, IT_ZONA_NTE = 32, IT_ZONA_ITALIA = 33, IT_ZONA_RSA = 34,
    IT_SITUACION_NTE = 36
};

// The position matters, not only the number: prepara picks the title by group index, 6 for text
// 100 (NTE), 7 for 92 (RSA) and 8 for 93 (Italy). A text inserted before these would shift the
// titles.
static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 100, 92, 93, 10, 80};

static obra_t *m_obra = NULL;
static viento_t m_viento;
static planta_t *m_planta = NULL;
static planta_t *m_antPlanta = NULL;

// The field a popup edits and its last index.
static int32_t *campo(int16_t id, int32_t *max)
{
    // The result points into m_viento, so callers both read and write through it. For another id
    // max is left untouched and the result is NULL, which item_nri uses to ignore the item.
    switch (id) {
    case IT_RUGOSIDAD_RSA: *max = 1; return &m_viento.viento_RSA.rugosidad;
    case IT_ZONA_NTE: *max = 3; return &m_viento.viento_NTE.zona;
    case IT_ZONA_ITALIA: *max = 3; return &m_viento.viento_ITALIA.zona;
    case IT_ZONA_RSA: *max = 1; return &m_viento.viento_RSA.zona;
    case IT_SITUACION_NTE: *max = 1; return &m_viento.viento_NTE.situacion;
    default: return NULL;
    }
}

static int16_t item_nri(qdlog dlg, qitem it, qevt)
{
    if (m_obra == NULL || it == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    int32_t max = 0;
    int32_t *c = campo(id, &max);
    if (dgnormv_es_comun(id)) dgnormv_func_item(dlg, it, m_obra, &m_viento, m_planta);
    else if (c != NULL) {
        const int16_t k = pop_GetSeleccion(dlg, id);
        // A selection outside 0 to max leaves the stored index as it was.
        if (k >= 0 && k <= max) *c = k;
    }
    return 0;
}

static void prepara(qdlog dlg)
{
    ASERTO_TEXTO(m_viento.viento == VNT_NTE || m_viento.viento == VNT_RSA || m_viento.viento == VNT_ITALIA,
                 "m_viento.viento == VNT_NTE || m_viento.viento == VNT_RSA || m_viento.viento == VNT_ITALIA");
    int16_t titulo = 6;
    // -1 marks an unused slot: it matches no id from 29 to 36, and the popup loop below skips it.
    int16_t kept[4] = {-1, -1, -1, -1}, popups[2] = {-1, -1};
    switch (m_viento.viento) {
    case VNT_NTE:
        kept[0] = 31, kept[1] = 35, popups[0] = IT_ZONA_NTE, popups[1] = IT_SITUACION_NTE;
        break;
    case VNT_RSA:
        titulo = 7, kept[0] = 29, kept[1] = 31, popups[0] = IT_RUGOSIDAD_RSA, popups[1] = IT_ZONA_RSA;
        break;
    case VNT_ITALIA:
        titulo = 8, kept[0] = 31, popups[0] = IT_ZONA_ITALIA;
        break;
    default: ERROR_INTERNO(); break;
    }
    dlg_SetTitulo(dlg, dgnormv_texto_grupo(titulo));
    // For Italy 31 and 33 stay, while 29, 30, 32, 34, 35 and 36 are both hidden and disabled.
    for (int16_t id = 29; id <= 36; id++) {
        BOOL queda = FALSO;
        for (int16_t k : kept) queda = queda || k == id;
        for (int16_t k : popups) queda = queda || k == id;
        if (!queda) {
            dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
            dlg_HabilitaItem(dlg_GetItem(dlg, id), FALSO);
        }
    }
    for (int16_t id : popups) {
        if (id < 0) continue;
        int32_t max = 0;
        int32_t *c = campo(id, &max);
        *c = dgsismo_en_rango(*c, 0, max, "indice del menu dentro de su lista");
        // The index has been brought into the popup's range by now, so the narrowing cast loses
        // nothing.
        pop_SetSeleccion(dlg, id, (int16_t)*c);
    }
    qitem imagen = dlg_GetItem(dlg, IT_IMAGEN), imagen2 = dlg_GetItem(dlg, IT_IMAGEN2);
    switch (m_viento.viento) {
    case VNT_NTE:
        bmc_ItemImagenMMN(dlg, imagen, DGNRI_IMAGEN_NTE);
        dlg_HabilitaItem(imagen2, FALSO);
        dlg_OcultaItem(dlg, imagen2);
        break;
    case VNT_RSA:
        dlg_OcultaItem(dlg, imagen);
        dlg_HabilitaItem(imagen, FALSO);
        dlg_HabilitaItem(imagen2, FALSO);
        dlg_OcultaItem(dlg, imagen2);
        break;
    case VNT_ITALIA:
        bmc_ItemImagenMMN(dlg, imagen, DGNRI_IMAGEN_ESQUEMA);
        bmc_ItemImagenMMN(dlg, imagen2, DGNRI_IMAGEN_ITALIA);
        break;
    default: break;
    }
}

int16_t dgnri_dialogo(obra_t *obra)
{
    // The values follow the field order of dgnormv_modulo_t; the last one is NULL because this
    // dialog has no event hook.
    static const dgnormv_modulo_t modulo = {DGNRI_DIALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]),
                                            s_textos, &m_obra, &m_viento, &m_planta, &m_antPlanta,
                                            item_nri, prepara, NULL};
    return dgnormv_ejecuta_modulo(obra, &modulo);
}
