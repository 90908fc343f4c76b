// dlglmin.cpp - the minimum lengths of slab bars, as fractions of the span (dlglmin.h).
#include "dlglmin.h"

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "herram.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"

// Builds a dialog over the module array s_D, which the caller fills and reads through
// dlglmin_valores. Item numbers map straight to array positions, so item_valor and dibuja find
// their value or label by offset from the first item. The caller runs the dialog and owns it.
#define MODULO_FUENTE "dlglmin.cpp (ENTPIL2)"

static double s_D[DLGLMIN_NUM_VALORES];

double *dlglmin_valores(void) { return s_D; }

static int16_t item_valor(qdlog d, qitem it, qevt)
{
    const int16_t i = (int16_t)(dlg_GetIdItem(it) - DLGLMIN_PRIMER_ITEM);
    if (i < 0 || i >= DLGLMIN_NUM_VALORES) return 1;
    double v;
    if (h_LeeValorItem(it, 0., 1., &v)) {
        const double antes = s_D[i];
        s_D[i] = v;
        // The new value is stored before the check, which is handed no value of its own, and is
        // undone if it fails.
        if (!critdisp_comprueba_longitudes_minimas(d, 1)) {
            s_D[i] = antes;
            dlg_SetFoco(d, it, 0);
        }
    } else {
        dlg_SetFoco(d, it, 0);
    }
    // Reached on every path, so refused text is replaced by the value in force.
    h_SetValorItem(d, it, s_D[i], 3);
    return 1;
}

// The labels of the seven values, a line of the string list each, left of their items.
static void dibuja(qdlog d)
{
    qstrs s = res_LeeCadenas(DLGLMIN_RECURSOS, DLGLMIN_DIALOGO, RES_IDIOMA_DEFECTO);
    if (s == NULL) return;
    // The current ink is kept and put back, so later drawing is not left in colour 0.
    const int16_t tinta = gcolor_actual();
    gcolor(0);
    const uint16_t n = res_NumCadenas(s);
    for (uint16_t k = 0; k < n && k < DLGLMIN_NUM_VALORES; k++) {
        qitem it = dlg_GetItem(d, (int16_t)(DLGLMIN_PRIMER_ITEM + k));
        const char *t = res_GetCadena(s, k);
        if (it != NULL && t != NULL)
            d_TextoAlineado(8, (int16_t)((it->ritem.top + it->ritem.bottom) / 2), 4, t, NULL, NULL);
    }
    gcolor(tinta);
    res_LiberaCadenas(s);
}

qdlog dlglmin_crea_dialogo(void)
{
    qdlog d = res_LeeDialogo(DLGLMIN_RECURSOS, DLGLMIN_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return NULL;
    for (int16_t i = 0; i < DLGLMIN_NUM_VALORES; i++) {
        qitem it = dlg_GetItem(d, (int16_t)(DLGLMIN_PRIMER_ITEM + i));
        h_SetValorItem(d, it, s_D[i], 3);
        dlg_SetFuncItem(it, item_valor);
    }
    dlg_SetFuncDib(d, dibuja);
    return d;
}
