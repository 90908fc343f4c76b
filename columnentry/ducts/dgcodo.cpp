// dgcodo.cpp - the elbow dialog (dgcodo.h).
#include "dgcodo.h"

#include <cfloat>

#include "bucledlg.h"
#include "dialogos.h"
#include "dibcond.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "recurgen.h"
#include "veassert.h"

// Runs the modal dialog that edits the radius of an elbow. dgcodo_dialogo loads it through abre,
// keeps the edited values in the static s_d, which the item and drawing callbacks share, and
// writes the radius back when the result is 1. An optional event function, also read by the branch
// dialog through dgcodo_observador, is attached as the dialog opens.
#define MODULO_FUENTE "dgcodo.cpp (ENTPIL2)"

#define CODO_RADIO 3
#define CODO_CROQUIS 5

// The elbow being edited while its dialog is open.
static struct {
    double ancho, coseno, seno, radio;
} s_d;

static void croquis_codo(qdlog d, qitem it) { dibcond_dibuja_codo(d, it, s_d.ancho, s_d.coseno, s_d.seno, s_d.radio); }

static int16_t item_radio(qdlog d, qitem it, qevt)
{
    dibcond_lee_valor(d, it, 0.0, DBL_MAX, &s_d.radio, CODO_CROQUIS);
    return 1;
}

// Stays set for later dialogs until replaced; NULL attaches nothing.
static dlg_func_t s_observador = NULL;

void dgcodo_pon_observador(dlg_func_t func) { s_observador = func; }
dlg_func_t dgcodo_observador(void) { return s_observador; }

// Returns NULL when the resource does not load; otherwise the caller must release the dialog with
// dlg_LiberaDlog.
static qdlog abre(int16_t numero)
{
    qdlog d = res_LeeDialogo(EP_RECURSOS, numero, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d != NULL && s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    return d;
}

int16_t dgcodo_dialogo(double ancho, double coseno, double seno, double *radio)
{
    ASERTO_PUNTERO(radio);
    if (radio == NULL) return 0;
    qdlog d = abre(DGCODO_DIALOGO);
    if (d == NULL) return 0;
    // s_d must be complete before the dialog runs, because the sketch draws from it.
    s_d = {};
    s_d.ancho = ancho, s_d.coseno = coseno, s_d.seno = seno, s_d.radio = *radio;
    qitem r = dlg_GetItem(d, CODO_RADIO);
    h_SetValorItem(d, r, s_d.radio, 2);
    dlg_SetFuncItem(r, item_radio);
    dlg_SetDibujoUserItem(dlg_GetItem(d, CODO_CROQUIS), croquis_codo, FALSO);
    const int16_t res = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    // With another result *radio keeps the value it came in with.
    if (res == 1) {
        double v;
        if (h_LeeValorItem(r, 0.0, DBL_MAX, &v)) s_d.radio = v;   // a text not yet committed
        *radio = s_d.radio;
        aceptado = 1;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}
