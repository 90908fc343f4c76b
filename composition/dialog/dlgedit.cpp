// dlgedit.cpp - the drawing edit dialog (dlgedit.h).
#include "dlgedit.h"

#include <string>

#include "bucledlg.h"
#include "ctlcompu.h"
#include "dlginfo.h"
#include "herrplan.h"
#include "mui.h"
#include "recurgen.h"
#include "sonido.h"
#include "velkmsg.h"

// Lets the user pick a text in a plan view and put it down elsewhere. dlgedit_edita reads the
// texts, ties one dlgedit_t on its stack to the dialog and to the plan view, and runs the dialog.
// A click goes through raton, which turns pixels into plan units, to dlgedit_pulsa, where the sign
// of elegido decides between holding and placing. The list of texts is freed after the dialog that
// uses it.
static std::string expande(const char *t)
{
    char *e = msg_expande_entorno(t);
    std::string s = e != NULL ? e : t;
    if (e != NULL) msg_libera(e);
    return s;
}

void dlgedit_indicacion(dlgedit_t *e, int modo)
{
    if (e == NULL || e->dialogo == NULL) return;
    qdlog q = e->dialogo;
    dlg_SetTextoItem(q, dlg_GetItem(q, DLGEDIT_INDICACION), expande(modo ? "#1554#" : "#1555#").c_str());
    dlg_VisibilidadItem(dlg_GetItem(q, DLGEDIT_CANCELA), modo ? FALSO : CIERTO);
}

BOOL dlgedit_pulsa(dlgedit_t *e, double x, double y)
{
    if (e == NULL || e->lista == NULL) return FALSO;
    if (e->elegido < 0) {   // holding the text under the point
        const int32_t i = txtmovil_busca(e->lista, x, y);
        if (i < 0) return FALSO;
        e->elegido = i;
        e->x_pick = x;
        e->y_pick = y;
        dlgedit_indicacion(e, 0);
        return CIERTO;
    }
    // Taken before elegido is cleared, because the move below still needs the index.
    const uint32_t i = (uint32_t)e->elegido;
    e->elegido = -1;
    dlgedit_indicacion(e, 1);
    if (x == e->x_pick && y == e->y_pick) return FALSO;   // put back where it was
    // The text moves by the difference of the two clicks, not to the second one: picked at (2, 3)
    // and placed at (5.5, 2), it shifts by 3.5 and -1.
    return txtmovil_mueve(&e->edicion, i, x - e->x_pick, y - e->y_pick);
}

void dlgedit_suelta_sin_mover(dlgedit_t *e)
{
    if (e == NULL || e->elegido < 0) return;
    e->elegido = -1;
    dlgedit_indicacion(e, 1);
}

BOOL dlgedit_deshaz(dlgedit_t *e)
{
    if (e == NULL || e->lista == NULL) return FALSO;
    // A text still held would be moved by the next click, after the undo.
    dlgedit_suelta_sin_mover(e);
    return txtmovil_deshaz(&e->edicion);
}

// ---------------------------------------------------------------- the dialog

static dlgedit_t *de(qdlog q) { return q != NULL ? (dlgedit_t *)dlg_GetDatosExtraDlog(q) : NULL; }

static void dibuja(qdlog, qitem it, void *datos)
{
    const dlgedit_t *e = (const dlgedit_t *)datos;
    mui_t *ui = mui_Busca(it);
    if (e != NULL && ui != NULL) herr_DibujaPlanoEnVista(ui, e->edicion.fichero.c_str(), 0, 0, 0, 0, NULL);
}

static int16_t limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const dlgedit_t *e = (const dlgedit_t *)datos;
    return e != NULL ? herr_LimitesPlano(e->edicion.fichero.c_str(), xmin, ymin, xmax, ymax) : 0;
}

static int16_t raton(qdlog q, qitem it, qevt ev)
{
    dlgedit_t *e = de(q);
    if (e == NULL || ev == NULL || !evt_EsRaton(ev)) return 1;
    if (evt_EsClicSecundario(ev)) {
        dlgedit_suelta_sin_mover(e);
        return 1;
    }
    if (!evt_EsClic(ev)) return 1;
    uint32_t p = 0;
    evt_GetPosicion(ev, &p);
    // The low 16 bits hold x and the high 16 bits y, both signed: 0xFFF60014 gives x = 20 and y =
    // -10. Without the int16_t casts that y would read 65526.
    double x = (double)(int16_t)(p & 0xFFFF), y = (double)(int16_t)(p >> 16);
    mui_t *ui = mui_Busca(it);
    if (ui == NULL) return 1;
    // The conversion takes no item and works on the active one, so this view is made active for it
    // and the previous one put back.
    mui_t *antes = mui_ActivaUserItem(ui);
    mui_PixelsAMetros(&x, &y);
    mui_ActivaUserItem(antes);
    // Read before the call, which clears elegido. A pick also returns CIERTO but changes nothing
    // in the plot, so a redraw follows a placing alone.
    const BOOL movido = e->elegido >= 0;
    if (dlgedit_pulsa(e, x, y) && movido) mui_Redibuja(ui);
    return 1;
}

static int16_t item(qdlog q, qitem it, qevt)
{
    dlgedit_t *e = de(q);
    if (e == NULL || it == NULL) return 1;
    if (it->id == DLGEDIT_DESHACER && !e->edicion.movidos.empty()) {
        dlgedit_deshaz(e);
        mui_t *ui = mui_Busca(dlg_GetItem(q, DLGEDIT_PLANO));
        if (ui != NULL) mui_Redibuja(ui);
    }
    return 1;
}

int16_t dlgedit_edita(const char *nombfich, txtmovil_funcion_t funcion, int16_t a, int16_t b, int16_t c,
                      const texto_var_t *textoVar)
{
    if (nombfich == NULL || funcion == NULL) return -1;
    dlgedit_t e{};
    e.elegido = -1;
    if (!txtmovil_lee(nombfich, a, b, c, textoVar, &e.lista)) return -1;   // said, naming the file
    txtmovil_empieza(&e.edicion, nombfich, e.lista, funcion);
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGEDIT_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) {
        txtmovil_libera_lista(&e.lista);
        return -1;
    }
    e.dialogo = q;
    // The dialog and the plan view both receive the address of this local, so the dialog has to be
    // released before the function returns.
    dlg_SetDatosExtraDlog(q, &e);
    for (int16_t id : {DLGEDIT_DESHACER, DLGEDIT_CERRAR, DLGEDIT_INDICACION, DLGEDIT_CANCELA})
        dlg_SetFuncItem(dlg_GetItem(q, id), item);
    ctl_PlanoUserItem(q, dlg_GetItem(q, DLGEDIT_PLANO), dibuja, limites, raton, &e);
    dlgedit_indicacion(&e, 1);
    if (e.lista == NULL) di_DlogInfoEntorno("#1619#");
    dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    const int16_t r = e.edicion.movidos.empty() ? 0 : 1;
    txtmovil_libera_lista(&e.lista);
    return r;
}
