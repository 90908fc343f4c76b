// dlgextns.cpp - scroll-bar items and the lookup of open dialogs.
#define MODULO_FUENTE "scroll (DIALOGOS)"   // the scroll bars; "dlgextns" below

#include "dlgextns.h"

#include "bucledlg.h"
#include "plat_desplaza.h"
#include "veassert.h"
#include "velkmsg.h"

/* ---------------------------------------------------------------- scroll bars */

void scr_CreaBarraScroll(qdlog d, qitem it, int16_t rango, int16_t pagina)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    ASERTO(it->tipo == _UserItem || it->tipo == _BarraScroll);
    if (it->tipo != _UserItem && it->tipo != _BarraScroll) return;
    it->tipo = _BarraScroll;
    it->datos = NULL;   // a user item's draw function is no datum of a bar
    // A dialog with DLOG_CRUDO set, or one that has no window yet, gets only the new type: no
    // control is made and the range given is dropped.
    if (d == NULL || (d->flags & DLOG_CRUDO) != 0 || d->hdlg == NULL) return;
    // The item's former control goes before the bar is made; scr_SetRango below needs hWControl to
    // hold the new one.
    if (it->hWControl != NULL) {
        plat_ventana_destruye(it->hWControl);
        it->hWControl = NULL;
    }
    dlg_CreaVentanaItem(d, it, _BarraScroll);
    scr_SetRango(d, it, rango, pagina);
}

// The conditions are tested again after the assertions, so that each caller can simply return when
// this gives FALSO.
static BOOL es_barra(qitem it)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return FALSO;
    ASERTO(it->hWControl != NULL);
    ASERTO(it->tipo == _BarraScroll);
    return it->hWControl != NULL && it->tipo == _BarraScroll;
}

void scr_SetRango(qdlog d, qitem it, int16_t rango, int16_t pagina)
{
    if (!es_barra(it)) return;
    plat_rect_t r;
    plat_ventana_rect(it->hWControl, &r);
    // The item keeps its top left corner and takes the control's real size: at left 10, top 20, a
    // control 17 wide and 100 high gives right 27 and bottom 119.
    it->ritem.right = static_cast<int16_t>(it->ritem.left + (r.der - r.izq));
    it->ritem.bottom = static_cast<int16_t>(it->ritem.top + (r.abj - r.arr) - 1);
    dlg_ColocaItem(it, -1, -1);
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_POS | PLAT_SIF_PAGE | PLAT_SIF_RANGE;
    info.min = 0;
    // Positions count from 0, so a range of 10 has its maximum at 9. The position goes back to 0
    // as well: a caller that wants to keep it reads it before and sets it after.
    info.max = rango - 1;
    info.pagina = pagina > 0 ? static_cast<uint32_t>(pagina) : 0;
    info.pos = 0;
    plat_desplaza_pon_info(it->hWControl, PLAT_SB_CTL, &info, CIERTO);
    // A page that holds the whole range leaves nothing to scroll: range 10 with page 10 hides the
    // bar, page 9 shows it.
    if (pagina < rango) dlg_MuestraItem(d, it);
    else dlg_OcultaItem(d, it);
}

int16_t scr_GetPosicion(qitem it)
{
    if (!es_barra(it)) return 0;
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_POS;
    BOOL resB = plat_desplaza_info(it->hWControl, PLAT_SB_CTL, &info);
    ASERTO(resB);
    return static_cast<int16_t>(info.pos);
}

void scr_SetPosicion(qdlog, qitem it, uint16_t posicion)
{
    if (!es_barra(it)) return;
    plat_desplaza_pon_posicion(it->hWControl, PLAT_SB_CTL, posicion, CIERTO);
}

qitem scr_BarraScroll(qitem it)
{
    ASERTO(it != NULL && it->tipo == _BarraScroll);
    return it;
}

int16_t scr_AnchoBarraScroll(void) { return static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CXVSCROLL)); }

/* ---------------------------------------------------------------- open dialogs */

#undef MODULO_FUENTE
#define MODULO_FUENTE "dlgextns (DIALOGOS)"

qdlog dlg_BuscaDlogAbierto(int16_t id)
{
    // The search starts at the active dialog, so of two running dialogs with the same id the later
    // one is found.
    for (qdlog d = dlg_GetDlogPtr(); d != NULL; d = d->dlgAnterior)
        if (d->id == id) return d;
    // Finding none is an internal error, so this is no way to ask whether a dialog is open.
    ERROR_INTERNO();
    return NULL;
}

int16_t *dlg_GetExtension(qdlog d)
{
    ASERTO_TEXTO(d != NULL, "pDlog");
    return d != NULL ? &d->extension : NULL;
}

void dlg_GuardaNivelTextos(qdlog d)
{
    int16_t *e = dlg_GetExtension(d);
    if (e != NULL) *e = static_cast<int16_t>(msg_num_grupos_textos());
}
