// dlgselec.cpp - the all-or-some question (dlgselec.h).
#include "dlgselec.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"

// Asks whether to take all sheets or a selection; the radio buttons' callback records the choice
// through the dialog's extra data.
static int16_t marca(qdlog dlg, qitem it, qevt)
{
    int16_t *todos = (int16_t *)dlg_GetDatosExtraDlog(dlg);
    if (todos != NULL && it != NULL) *todos = it->id == SEL_TODOS ? 1 : 0;
    return 1;
}

BOOL dlgselec_pide_seleccion(int16_t *todos)
{
    if (todos == NULL) return FALSO;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGSELEC_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return FALSO;
    int16_t elegido = *todos ? 1 : 0;
    dlg_SetDatosExtraDlog(q, &elegido);
    for (int16_t id : {SEL_TODOS, SEL_SELECCIONAR}) dlg_SetFuncItem(dlg_GetItem(q, id), marca);
    dlg_MarcaRadioId(q, elegido ? SEL_TODOS : SEL_SELECCIONAR);
    dlg_SetFoco(q, dlg_GetItem(q, 2), 0);
    const int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    if (r == 1) *todos = elegido;
    return r == 1 ? CIERTO : FALSO;
}
