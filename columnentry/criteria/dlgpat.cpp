// dlgpat.cpp - the hook criterion of the top or bottom bars of beams (dlgpat.h).
#include "dlgpat.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"

// Edits whether hooks are limited and to what length. dlgpat_patillas sets up the fields,
// item_longitud keeps the working length, item_radio shows or hides the length with its label and
// unit, and both results reach the caller only on acceptance.
#define MODULO_FUENTE "dlgpat.cpp (ENTPIL2)"

#define IT_SIN_LIMITE 3
#define IT_CON_LIMITE 4
#define IT_ETIQUETA 5
#define IT_UNIDAD 6
#define IT_LONGITUD 7

static double s_pata_maxima;   // metres

static int16_t item_longitud(qdlog d, qitem it, qevt)
{
    double v;
    // The field is in centimetres and the working value in metres: an entry of 35 is stored as
    // 0.35 and shown as 35 again.
    if (h_LeeValorItem(it, DLGPAT_LONGITUD_MIN_CM, DLGPAT_LONGITUD_MAX_CM, &v)) s_pata_maxima = v / 100.;
    h_SetValorItem(d, it, s_pata_maxima * 100., 0);
    return 1;
}

static int16_t item_radio(qdlog d, qitem it, qevt)
{
    dlg_MuestraItems(d, IT_ETIQUETA, IT_LONGITUD, dlg_GetIdItem(it) == IT_CON_LIMITE ? CIERTO : FALSO);
    return 1;
}

int16_t dlgpat_patillas(uint16_t *crit_pata, double *pata_maxima)
{
    ASERTO(crit_pata != NULL && pata_maxima != NULL);
    if (crit_pata == NULL || pata_maxima == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DLGPAT_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    s_pata_maxima = *pata_maxima;
    qitem etiqueta = dlg_GetItem(d, IT_ETIQUETA);
    qitem longitud = dlg_GetItem(d, IT_LONGITUD);
    // Order matters: the length is placed beside its label first, because the unit is then placed
    // beside the length.
    dlg_ColocaItemDerecha(d, longitud, etiqueta, 1);
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_UNIDAD), longitud, 1);
    h_SetValorItem(d, longitud, s_pata_maxima * 100., 0);
    dlg_SetFuncItem(longitud, item_longitud);
    // Any criterion but 1 counts as limited, so a stored 7 opens on radio 4 and becomes 0 if
    // accepted unchanged.
    const BOOL limitada = *crit_pata != 1;
    dlg_MarcaRadioId(d, limitada ? IT_CON_LIMITE : IT_SIN_LIMITE);
    dlg_SetFuncItem(dlg_GetItem(d, IT_SIN_LIMITE), item_radio);
    dlg_SetFuncItem(dlg_GetItem(d, IT_CON_LIMITE), item_radio);
    dlg_MuestraItems(d, IT_ETIQUETA, IT_LONGITUD, limitada);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    if (r == 1) {
        aceptado = 1;
        *pata_maxima = s_pata_maxima;
        switch (dlg_RadioMarcado(d, 0)) {
        case IT_SIN_LIMITE: *crit_pata = 1; break;
        case IT_CON_LIMITE: *crit_pata = 0; break;
        default: ERROR_INTERNO(); break;
        }
    }
    dlg_LiberaDlog(d);
    return aceptado;
}
