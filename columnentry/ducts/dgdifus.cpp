// dgdifus.cpp - the diffuser dialog (dgdifus.h).
#include "dgdifus.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

// Runs the modal dialog that edits the flow of a diffuser. The flow is held in the static s_caudal
// while the dialog is open, item_caudal updates it, and it goes back to the record when the result
// is 1. The record's other fields are not touched.
#define MODULO_FUENTE "dgdifus.cpp (ENTPIL2)"

#define IT_CAUDAL 3
#define CAUDAL_MAX 3.4028234663852886e38

static double s_caudal = 0.0;

static int16_t item_caudal(qdlog d, qitem it, qevt)
{
    double v;
    // A rejected text leaves s_caudal alone, and showing it again replaces the text.
    if (h_LeeValorItem(it, 0.0, CAUDAL_MAX, &v)) s_caudal = v;
    h_SetValorItem(d, it, s_caudal, 2);
    return 1;
}

int16_t dgdifus_dialogo(cond_dat_difusor_t *difusor)
{
    ASERTO(difusor != NULL);
    if (difusor == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGDIFUS_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    s_caudal = difusor->caudal;
    qitem caudal = dlg_GetItem(d, IT_CAUDAL);
    h_SetValorItem(d, caudal, s_caudal, 2);
    dlg_SetFuncItem(caudal, item_caudal);
    const int16_t r = dlg_EjecutaDlog(d);
    // The item is read before dlg_LiberaDlog, since it belongs to the dialog.
    if (r == 1) {
        double v;
        if (h_LeeValorItem(caudal, 0.0, CAUDAL_MAX, &v)) s_caudal = v;   // a text not yet committed
        difusor->caudal = s_caudal;
    }
    dlg_LiberaDlog(d);
    return r == 1 ? 1 : 0;
}
