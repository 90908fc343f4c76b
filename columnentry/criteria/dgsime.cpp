// dgsime.cpp - the difference that allows non-symmetric column reinforcement (dgsime.h).
#include "dgsime.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

// Edits one whole percentage in a small dialog with an explanatory text. dgsime_porcentaje copies
// the caller's value to s_porcentaje, item_porcentaje updates that copy on each valid entry, and
// the copy goes back only when the dialog returns 1.
#define MODULO_FUENTE "dgsime.cpp (ENTPIL2)"

#define IT_PORCENTAJE 4
#define IT_TEXTO 5

static double s_porcentaje;

static int16_t item_porcentaje(qdlog d, qitem it, qevt)
{
    double v;
    if (h_LeeValorItem(it, 0., DGSIME_MAXIMO, &v)) s_porcentaje = v;
    // Runs after good and bad entries alike, so the field always ends up showing the stored value.
    h_SetValorItem(d, it, s_porcentaje, 0);
    return 1;
}

int16_t dgsime_porcentaje(double *porcentaje)
{
    ASERTO_PUNTERO(porcentaje);
    if (porcentaje == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGSIME_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    s_porcentaje = *porcentaje;
    qitem campo = dlg_GetItem(d, IT_PORCENTAJE);
    h_SetValorItem(d, campo, s_porcentaje, 0);
    dlg_SetFuncItem(campo, item_porcentaje);
    qitem texto = dlg_GetItem(d, IT_TEXTO);
    di_TextoEnDlog(d, texto, "#776#");
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    // The text belongs to an item of d and must be released before the dialog is.
    di_LiberaTextoDlog(texto);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    *porcentaje = s_porcentaje;
    return 1;
}
