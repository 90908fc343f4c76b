// dgventil.cpp - the fan dialog (dgventil.h).
#include "dgventil.h"

#include <cfloat>
#include <cmath>

#include "bucledlg.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

// Loads a fan's mode and flow into a dialog, runs it and writes both back when it returns 1. While
// it runs the flow lives in s_caudal, which item_caudal updates after each edit, so a cancel
// leaves the fan as it was; being static, it serves one open dialog at a time.
#define MODULO_FUENTE "dgventil.cpp (ENTPIL2)"

#define RB_MODO_1 2
#define RB_MODO_0 3
#define IT_CAUDAL 5
#define IT_MARCO 7

static double s_caudal = 0.0;

static void muestra_caudal(qdlog d, qitem it)
{
    h_SetValorItem(d, it, s_caudal, s_caudal == floor(s_caudal) ? 0 : 2);
}

static int16_t item_caudal(qdlog d, qitem it, qevt)
{
    double v;
    // A text that does not read as a number from 0 up leaves s_caudal alone, and muestra_caudal
    // then puts the old value back in the item.
    if (h_LeeValorItem(it, 0.0, DBL_MAX, &v)) s_caudal = v;
    muestra_caudal(d, it);
    return 1;
}

int16_t dgventil_dialogo(cond_dat_ventilador_t *ventilador)
{
    ASERTO(ventilador != NULL);
    if (ventilador == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGVENTIL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    s_caudal = ventilador->caudal;
    dlg_MarcaRadioId(d, ventilador->modo != 0 ? RB_MODO_1 : RB_MODO_0);
    qitem caudal = dlg_GetItem(d, IT_CAUDAL);
    muestra_caudal(d, caudal);
    dlg_SetFuncItem(caudal, item_caudal);
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), 1, 2);
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    if (r == 1) {
        double v;
        if (h_LeeValorItem(caudal, 0.0, DBL_MAX, &v)) s_caudal = v;   // a text not yet committed
        ventilador->modo = dlg_RadioMarcado(d, 0) == RB_MODO_0 ? 0 : 1;
        ventilador->caudal = s_caudal;
        aceptado = 1;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}
