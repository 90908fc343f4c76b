// dgdespil.cpp - the fixing offset dialog (dgdespil.h).
#include "dgdespil.h"

#include <cstring>

#include "bucledlg.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

// Runs two modal dialogs that take offsets in metres: a single one switched by a check box, and a
// pair in x and y. Both work on static copies, which the item functions update when a text is
// accepted and use to restore the item when it is not. On acceptance the text is compared with the
// formatted copy to pick up a value typed but not committed, and then the caller's variables are
// written. Other endings leave them untouched.
#define MODULO_FUENTE "dgdespil.cpp (ENTPIL2)"

#define IT_CON 2
#define IT_ETIQ 3
#define IT_VALOR 4
#define IT_UNIDAD 5
#define MIN_DESPL -2.0
#define MAX_DESPL 2.0

// The last accepted offset, at full precision; the item shows it with 3 decimals.
static double s_despl = 0.0;
static dlg_func_t s_observador = NULL;

void dgdespil_pon_observador(dlg_func_t func) { s_observador = func; }

static void muestra_valor(qdlog d)
{
    const BOOL ver = dlg_ItemMarcado(dlg_GetItem(d, IT_CON));
    // Relies on the label, value and unit having consecutive ids, 3 to 5.
    for (int16_t id = IT_ETIQ; id <= IT_UNIDAD; id++) {
        qitem it = dlg_GetItem(d, id);
        if (ver) dlg_MuestraItem(d, it);
        else dlg_OcultaItem(d, it);
    }
}

static int16_t item_con(qdlog d, qitem, qevt)
{
    muestra_valor(d);
    return 1;
}

static int16_t item_valor(qdlog d, qitem it, qevt)
{
    double v;
    // A text such as 2.5 is out of range: s_despl stays as it was, and the next line writes it
    // back over the typed text.
    if (h_LeeValorItem(it, MIN_DESPL, MAX_DESPL, &v)) s_despl = v;
    h_SetValorItem(d, it, s_despl, 3);
    return 1;
}

int16_t dgdespil_ajuste(int16_t *con, double *despl)
{
    ASERTO_PUNTERO(con);
    ASERTO_PUNTERO(despl);
    if (con == NULL || despl == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGDESPIL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    s_despl = *despl;
    qitem c = dlg_GetItem(d, IT_CON), v = dlg_GetItem(d, IT_VALOR);
    dlg_MarcaItem(c, *con ? CIERTO : FALSO);
    dlg_SetFuncItem(c, item_con);
    h_SetValorItem(d, v, s_despl, 3);
    dlg_SetFuncItem(v, item_valor);
    // Must follow dlg_MarcaItem, because the visibility is read from the check box itself and not
    // from *con.
    muestra_valor(d);
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    if (r == 1) {
        char visto[H_MAX_VALOR + 1];   // an offset typed and not committed
        h_FormateaValor(visto, s_despl, 3);
        const char *t = dlg_GetTextoItem(v);
        double x;
        // An untouched text is not read back: an offset of 0.1234 shows with 3 decimals, and
        // reading that would lose the fourth. An unreadable or out-of-range text also leaves
        // s_despl alone.
        if (t != NULL && std::strcmp(t, visto) != 0 && h_LeeValorItem(v, MIN_DESPL, MAX_DESPL, &x)) s_despl = x;
        *con = dlg_ItemMarcado(c) ? 1 : 0;
        *despl = s_despl;
        // The offset has been handed back whether or not the box is marked, so the caller must
        // look at *con before applying it.
        aceptado = 1;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}

// ---------------------------------------------------------------- 805

#define IT_DESP_X 4
// Index 0 is the x offset and index 1 the y offset, matching items 4 and 5.
static double s_desp[2] = {0.0, 0.0};

static int16_t item_desplazamiento(qdlog d, qitem it, qevt)
{
    // The item's id gives the index: item 5 gives 1, the y offset. Another id is ignored.
    const int k = dlg_GetIdItem(it) - IT_DESP_X;
    if (k < 0 || k > 1) return 1;
    double v;
    if (h_LeeValorItem(it, MIN_DESPL, MAX_DESPL, &v)) s_desp[k] = v;
    h_SetValorItem(d, it, s_desp[k], 3);
    return 1;
}

BOOL dgdespil_desplazamientos(double *despX, double *despY)
{
    ASERTO_PUNTERO(despX);
    ASERTO_PUNTERO(despY);
    if (despX == NULL || despY == NULL) return FALSO;
    ASERTO_TEXTO(*despX >= MIN_DESPL && *despX <= MAX_DESPL, "*despX >= inic[0] && *despX <= fin[0]");
    ASERTO_TEXTO(*despY >= MIN_DESPL && *despY <= MAX_DESPL, "*despY >= inic[1] && *despY <= fin[1]");
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGDESPIL_DIALOGO_DESPLAZAMIENTOS, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return FALSO;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    s_desp[0] = *despX;
    s_desp[1] = *despY;
    // Both items share one function, which tells them apart by id.
    for (int k = 0; k < 2; k++) {
        qitem it = dlg_GetItem(d, (int16_t)(IT_DESP_X + k));
        h_SetValorItem(d, it, s_desp[k], 3);
        dlg_SetFuncItem(it, item_desplazamiento);
    }
    const int16_t r = dlg_EjecutaDlog(d);
    BOOL aceptado = FALSO;
    if (r == 1) {
        // As in the single offset dialog, a text equal to the value as shown is skipped to keep
        // its full precision. The texts must be read before the dialog is released.
        for (int k = 0; k < 2; k++) {   // a value typed and not committed
            qitem it = dlg_GetItem(d, (int16_t)(IT_DESP_X + k));
            char visto[H_MAX_VALOR + 1];
            h_FormateaValor(visto, s_desp[k], 3);
            const char *t = dlg_GetTextoItem(it);
            double x;
            if (t != NULL && std::strcmp(t, visto) != 0 && h_LeeValorItem(it, MIN_DESPL, MAX_DESPL, &x)) s_desp[k] = x;
        }
        *despX = s_desp[0];
        *despY = s_desp[1];
        aceptado = CIERTO;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}
