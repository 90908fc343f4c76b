// dlgcopia.cpp - the number of copies (dlgcopia.h).
#include "dlgcopia.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"

// Asks for a number of copies in a dialog: the item's callback updates a local count through the
// dialog's extra data, and the caller receives it on acceptance.
static int16_t numero(qdlog dlg, qitem it, qevt)
{
    uint16_t *n = (uint16_t *)dlg_GetDatosExtraDlog(dlg);
    if (n == NULL || it == NULL || it->id != NUM_DE_COPIAS) return 1;
    double v = 0.0;
    // The cast cuts 2.7 to 2; when the read fails, *n keeps its earlier value and the next line
    // shows that again.
    if (h_LeeValorItem(it, 1.0, (double)DLGCOPIA_MAXIMO, &v)) *n = (uint16_t)v;
    h_SetValorItem(dlg, it, (double)*n, 0);   // what is kept, as the item shows it
    return 1;
}

BOOL dlgcopia_pide_copias(uint16_t *copias)
{
    if (copias == NULL) return FALSO;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGCOPIA_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return FALSO;
    uint16_t n = 1;
    dlg_SetDatosExtraDlog(q, &n);
    qitem it = dlg_GetItem(q, NUM_DE_COPIAS);
    h_SetValorItem(q, it, 1.0, 0);
    dlg_SetFuncItem(it, numero);
    dlg_SetFoco(q, dlg_GetItem(q, 3), 0);
    const int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    if (r == 1 && n >= 1) *copias = n;
    return r == 1 ? CIERTO : FALSO;
}
