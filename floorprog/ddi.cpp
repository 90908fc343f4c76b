// ddi.cpp - the diameter selection dialog (ddi.h).
#define MODULO_FUENTE "ddi (UNIDIR)"

#include "ddi.h"

#include <cmath>

#include "bucledlg.h"
#include "herram.h"
#include "obra.h"
#include "obramat.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rsdatmat.h"
#include "tabrec.h"
#include "veassert.h"

static double s_numero = 0.;

const tabla_armado_t *ddi_tabla(const obra_t *obra, BOOL tablaB)
{
    if (obra == NULL) return NULL;
    return tablaB ? obra->datosRes.tablaPunzCim : obra->datosRes.tablaPunz;
}

int16_t ddi_entrada(const tabla_armado_t *tabla, uint16_t diametro)
{
    if (tabla == NULL || tabla->diametros.numDiams == 0 || tabla->diametros.indDiam == NULL) return -1;
    for (uint16_t i = 0; i < tabla->diametros.numDiams; i++)
        if (tabla->diametros.indDiam[i] == diametro) return (int16_t)i;
    return (int16_t)(tabla->diametros.numDiams - 1);
}

int16_t ddi_item_numero(qdlog dlg, qitem it, qevt)
{
    double v = 0.;
    if (h_LeeValorItem(it, 1.0, 99.0, &v)) s_numero = v;
    h_SetValorItem(dlg, it, s_numero, 0);
    return 1;
}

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
    const serie_diametros_t *serie = obra_diametros_punzonamiento(obra, tablaB);
    rsdatmat_popup_diametros_de_lista(dlg, dlg_GetItem(dlg, 4), serie, t->diametros.numDiams, t->diametros.indDiam);
    pop_SetSeleccion(dlg, 4, ddi_entrada(t, diametro));
    if (numero == NULL) {
        dlg_MuestraItems(dlg, 5, 7, FALSO);
    } else {
        s_numero = *numero;
        h_SetValorItem(dlg, dlg_GetItem(dlg, 6), s_numero, 0);
        dlg_SetFuncItem(dlg_GetItem(dlg, 6), ddi_item_numero);
    }
    return dlg;
}

void ddi_acepta(qdlog dlg, obra_t *obra, uint16_t *diametro, uint16_t *numero, BOOL tablaB)
{
    const tabla_armado_t *t = ddi_tabla(obra, tablaB);
    if (t == NULL || dlg == NULL || diametro == NULL) return;
    if (numero != NULL) *numero = (uint16_t)floor(s_numero);
    const int16_t s = pop_GetSeleccion(dlg, 4);
    ASERTO_TEXTO(s >= 0 && s < t->diametros.numDiams, "seleccion < diametros.numDiams");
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
