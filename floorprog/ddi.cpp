// ddi.cpp - the diameter selection dialog (ddi.h).
#define MODULO_FUENTE "ddi (UNIDIR)"

#include "ddi.h"

#include <cmath>

#include "bucledlg.h"
#include "dgtcomun.h"
#include "herram.h"
#include "obra.h"
#include "obramat.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"

// Carries the typed number from ddi_item_numero to ddi_acepta. It is seeded from the caller's
// number when the dialog is built, so a run left untouched gives that number back.
static double s_numero = 0.;

const tabla_armado_t *ddi_tabla(const obra_t *obra, BOOL tablaB)
{
    if (obra == NULL) return NULL;
    return tablaB ? obra->datosRes.tablaPunzCim : obra->datosRes.tablaPunz;
}

// An entry that cannot be read within 1 to 99 leaves s_numero as it was, and rewriting the field
// then puts the last good number back on screen.
int16_t ddi_item_numero(qdlog dlg, qitem it, qevt)
{
    double v = 0.;
    if (h_LeeValorItem(it, 1.0, 99.0, &v)) s_numero = v;
    h_SetValorItem(dlg, it, s_numero, 0);
    return 1;
}

// Returns NULL when the table is missing or empty, or the resource cannot be read. The caller owns
// the dialog and frees it.
qdlog ddi_crea_dialogo(obra_t *obra, uint16_t diametro, const uint16_t *numero, BOOL tablaB)
{
    const tabla_armado_t *t = ddi_tabla(obra, tablaB);
    ASERTO_TEXTO(t != NULL && t->diametros.numDiams > 0, "diametros.numDiams > 0");
    if (t == NULL || t->diametros.numDiams == 0) return NULL;
    qdlog dlg = res_LeeDialogo(DDI_RECURSOS, DDI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    h_MarcoUserItem(dlg_GetItem(dlg, 2), H_MARCO_HUNDIDO, 2);
    dlg_HabilitaItem(dlg_GetItem(dlg, 2), FALSO);
    const int16_t tipo = tablaB ? TABLA_ARM_PUNZONAMIENTO_CIMENTACION : TABLA_ARM_PUNZONAMIENTO_NORMALES;
    dgtcomun_popup_diametros_tipo(dlg, dlg_GetItem(dlg, 4), &obra->datosRes, tipo, t->diametros.numDiams,
                                  t->diametros.indDiam, NULL, USHRT_MAX);
    // A diameter not in the table preselects the last entry.
    const uint16_t pos = dgtcomun_indice_en_lista(t->diametros.indDiam, t->diametros.numDiams, diametro);
    pop_SetSeleccion(dlg, 4, pos == USHRT_MAX ? (int16_t)(t->diametros.numDiams - 1) : (int16_t)pos);
    // Without a number, s_numero keeps whatever an earlier run left, so ddi_acepta must get a NULL
    // numero whenever this function did.
    if (numero == NULL) {
        dlg_MuestraItems(dlg, 5, 7, FALSO);
    } else {
        s_numero = *numero;
        h_SetValorItem(dlg, dlg_GetItem(dlg, 6), s_numero, 0);
        dlg_SetFuncItem(dlg_GetItem(dlg, 6), ddi_item_numero);
    }
    return dlg;
}

// Must run before the dialog is freed, because the selection is read from its pop-up. A selection
// outside the list leaves *diametro unchanged.
void ddi_acepta(qdlog dlg, obra_t *obra, uint16_t *diametro, uint16_t *numero, BOOL tablaB)
{
    const tabla_armado_t *t = ddi_tabla(obra, tablaB);
    if (t == NULL || dlg == NULL || diametro == NULL) return;
    if (numero != NULL) *numero = (uint16_t)floor(s_numero);
    const int16_t s = pop_GetSeleccion(dlg, 4);
    ASERTO_TEXTO(s >= 0 && s < t->diametros.numDiams, "seleccion < diametros.numDiams");
    // The pop-up position is turned into the diameter index stored there: with indDiam {2, 4, 5},
    // position 1 gives 4.
    if (s >= 0 && s < t->diametros.numDiams) *diametro = t->diametros.indDiam[s];
}

BOOL ddi_selecciona_diametro(obra_t *obra, uint16_t *diametro, uint16_t *numero, BOOL tablaB)
{
    if (diametro == NULL) return FALSO;
    qdlog dlg = ddi_crea_dialogo(obra, *diametro, numero, tablaB);
    if (dlg == NULL) return FALSO;
    const int16_t r = dlg_EjecutaDlog(dlg);
    if (r > 0) ddi_acepta(dlg, obra, diametro, numero, tablaB);
    dlg_LiberaDlog(dlg);
    return r > 0 ? CIERTO : FALSO;
}
