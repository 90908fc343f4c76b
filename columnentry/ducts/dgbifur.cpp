// dgbifur.cpp - the branch dialog (dgbifur.h).
#include "dgbifur.h"

#include <cfloat>

#include "bucledlg.h"
#include "dgcodo.h"
#include "dialogos.h"
#include "dibcond.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "recurgen.h"
#include "veassert.h"

// Runs the modal dialog that edits two values of a branch fitting. dgbifur_dialogo copies its
// arguments into the static s_d, fills the two edit items from it, installs the callbacks and runs
// the dialog. The item functions store what is typed in s_d and the drawing function reads the
// sketch's geometry from it, since their signatures carry no data of the caller. The caller's
// radio and valor2 are written when the dialog ends with 1. With a single s_d, two of these
// dialogs cannot be open at once.
#define MODULO_FUENTE "dgbifur.cpp (ENTPIL2)"

#define BIFUR_CROQUIS 3
#define BIFUR_RADIO 5
#define BIFUR_VALOR2 7

// The branch fitting being edited while its dialog is open.
static struct {
    // Input of the sketch: no item edits these, and they are not handed back.
    double hw, hh, se, sf, pw, ph, coseno, seno;
    double radio, valor2;
} s_d;

static void croquis_bifur(qdlog d, qitem it)
{
    dibcond_dibuja_derivacion(d, it, s_d.hw, s_d.hh, s_d.se, s_d.sf, s_d.pw, s_d.ph, s_d.coseno, s_d.seno, s_d.radio,
                              s_d.valor2);
}

static int16_t item_radio(qdlog d, qitem it, qevt)
{
    dibcond_lee_valor(d, it, 0.0, DBL_MAX, &s_d.radio, BIFUR_CROQUIS);
    return 1;
}

static int16_t item_valor2(qdlog d, qitem it, qevt)
{
    dibcond_lee_valor(d, it, -DBL_MAX, DBL_MAX, &s_d.valor2, BIFUR_CROQUIS);
    return 1;
}

int16_t dgbifur_dialogo(double hw, double hh, double se, double sf, double pw, double ph, double coseno, double seno,
                        double *radio, double *valor2)
{
    ASERTO_PUNTERO(radio);
    ASERTO_PUNTERO(valor2);
    if (radio == NULL || valor2 == NULL) return 0;
    // From here on d belongs to this function, so the paths after a successful load must reach
    // dlg_LiberaDlog.
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGBIFUR_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return 0;
    if (dgcodo_observador() != NULL) dlg_SetFuncDlog(d, dgcodo_observador());
    s_d = {};
    s_d.hw = hw, s_d.hh = hh, s_d.se = se, s_d.sf = sf, s_d.pw = pw, s_d.ph = ph;
    s_d.coseno = coseno, s_d.seno = seno, s_d.radio = *radio, s_d.valor2 = *valor2;
    qitem r = dlg_GetItem(d, BIFUR_RADIO), v2 = dlg_GetItem(d, BIFUR_VALOR2);
    h_SetValorItem(d, r, s_d.radio, 2);
    h_SetValorItem(d, v2, s_d.valor2, 2);
    dlg_SetFuncItem(r, item_radio);
    dlg_SetFuncItem(v2, item_valor2);
    dlg_SetDibujoUserItem(dlg_GetItem(d, BIFUR_CROQUIS), croquis_bifur, FALSO);
    const int16_t res = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    if (res == 1) {
        // Text still in an edit item may not have gone through its item function, so both are read
        // again. One that cannot be read or is out of range leaves the last value held in s_d.
        // This must come before dlg_LiberaDlog, because r and v2 are items of d.
        double v;
        if (h_LeeValorItem(r, 0.0, DBL_MAX, &v)) s_d.radio = v;
        if (h_LeeValorItem(v2, -DBL_MAX, DBL_MAX, &v)) s_d.valor2 = v;
        *radio = s_d.radio;
        *valor2 = s_d.valor2;
        aceptado = 1;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}
