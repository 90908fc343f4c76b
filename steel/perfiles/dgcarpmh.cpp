// dgcarpmh.cpp - the panel of the concrete of a composite member (dgcarpmh.h).
#include "dgcarpmh.h"

#include "datmater.h"
#include "dgcarpcm.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "pzmetdef.h"
#include "rsdatmat.h"
#include "veassert.h"

// Edits the concrete of a composite member as an index into DatMater's list plus a creep
// coefficient, and shows the equivalence coefficient that follows from both. That third number is
// never stored: it is worked out again when the panel is filled and after edits to the other two.
// dgcarpmh_crea checks the pair before building the record.
#define MODULO_FUENTE "dgcarpmh (PIEZAMET)"

#define TXT_FLUENCIA 94
#define TXT_INFO 96

void dgcarpmh_muestra_coeficiente(qdlog dlg, int16_t id0, const dgcarpmh_valores_t *v)
{
    h_SetValorItem(dlg, dgcarp_item(dlg, id0, DGCARPMH_N), methorm_coeficiente_equivalencia(v->indice, v->coef_fluencia),
                   DGCARP_DECIMALES);
}

void dgcarpmh_muestra(qdlog dlg, int16_t id0, const methorm_t *hormigon, dgcarpmh_valores_t *v)
{
    ASERTO_TEXTO(hormigon != NULL, "(hormigon) != NULL");
    if (hormigon == NULL) return;
    // The index is looked up in DatMater's current list, so the concrete must belong to the same
    // code as that list.
    ASERTO(hormigon->norma == DatMater.normaHorm);
    ASERTO(hormigon->coef_fluencia >= -1e-10 && hormigon->coef_fluencia <= 5 + 1e-10);
    // An index past the end of the list falls back to the first concrete: with 5 concretes, 7
    // becomes 0.
    v->indice = hormigon->indice < DatMater.numHorms ? hormigon->indice : 0;
    v->coef_fluencia = hormigon->coef_fluencia;
    rsdatmat_popup_hormigones(dlg, dgcarp_item(dlg, id0, DGCARPMH_HORMIGON), v->indice);
    h_SetValorItem(dlg, dgcarp_item(dlg, id0, DGCARPMH_FLUENCIA), v->coef_fluencia, DGCARP_DECIMALES);
    dgcarpmh_muestra_coeficiente(dlg, id0, v);
}

void dgcarpmh_items(qdlog dlg, int16_t id0) { dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPMH_NUM_ITEMS - 1), CIERTO); }

BOOL dgcarpmh_evento(qdlog dlg, int16_t id0, int evento, dgcarpmh_valores_t *v)
{
    switch (evento) {
    case DGCARPMH_HORMIGON: {
        const int16_t s = pop_GetSeleccion(dlg, (int16_t)(id0 + DGCARPMH_HORMIGON));
        // A selection outside the list, such as a negative one, leaves the previous concrete in
        // place.
        if (s >= 0 && s < DatMater.numHorms) v->indice = (uint16_t)s;
        dgcarpmh_muestra_coeficiente(dlg, id0, v);
        return CIERTO;
    }
    case DGCARPMH_FLUENCIA:
        if (dgcarp_lee_valor(dlg, dgcarp_item(dlg, id0, DGCARPMH_FLUENCIA), methorm_COEF_FLUENCIA_MIN,
                             methorm_COEF_FLUENCIA_MAX, &v->coef_fluencia, DGCARP_SIN_UNIDAD, TXT_FLUENCIA))
            dgcarpmh_muestra_coeficiente(dlg, id0, v);
        return CIERTO;
    case DGCARPMH_INFO: di_DlogInfo(dgcarp_texto(TXT_INFO)); return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

methorm_t *dgcarpmh_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, const dgcarpmh_valores_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &con);
    if (!con) return NULL;
    if (!dgcarp_en_rango(v->coef_fluencia, methorm_COEF_FLUENCIA_MIN, methorm_COEF_FLUENCIA_MAX,
                         "coef_fluencia >= 0 && coef_fluencia <= 5") ||
        v->indice >= DatMater.numHorms) {
        // If the creep check failed, its condition is already recorded and this call changes
        // nothing; the index text is kept only when the index is what failed.
        dgcarp_motivo_pon("indice < DatMater.numHorms");
        return NULL;
    }
    return methorm_crea(NULL, v->indice, v->coef_fluencia);
}
