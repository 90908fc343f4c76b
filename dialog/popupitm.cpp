// popupitm.cpp - pop-up items: filling, selection and the programmatic drop-down.
#define MODULO_FUENTE "popupitm (DIALOGOS)"

#include "popupitm.h"

#include <cstring>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dlgwin.h"
#include "dxenlace.h"
#include "plat_combo.h"
#include "plat_dialogo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Fills pop-up items from menus, keeps their selection and can open the list from code. The menu
// hangs from the item's data field, and its stored selection is the last one known here, while the
// combo control, when there is one, holds the live one; reading functions copy the live value into
// the menu. Filling sets the geometry first and then rebuilds the control's entries. pop_Despliega
// runs its own message loop, with the item's callback replaced until the list closes.
static int16_t margen_celda(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8; }

static qmenu menu_de(qitem it)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return NULL;
    ASERTO(it->tipo == _PopUpItem);
    // Other item types use the data field for other things, a plan view for its draw function, so
    // the cast is valid only for this type.
    if (it->tipo != _PopUpItem) return NULL;
    return static_cast<qmenu>(it->datos);
}

/* ---------------------------------------------------------------- filling */

// Geometry of the item and the menu, then the control moved by `subir`
// pixels up and filled.
static void llena(qdlog qdlog, qitem it, qmenu m, int16_t subir)
{
    int16_t fx = d_FONTX(), fy = d_FONTY();
    rect16_t &r = it->ritem;
    // With a menu 10 characters wide, a font 8 pixels wide and a margin of 8, the item measures
    // (10 + 3) * 8 + 8 = 112 pixels across.
    r.right = static_cast<int16_t>(r.left + (m->ancho + 3) * fx + margen_celda());
    r.bottom = static_cast<int16_t>(r.top + fy + margen_celda());
    m->rect[0] = r.left;
    m->rect[1] = r.top;
    m->rect[2] = r.right;
    // The item's rectangle covers the closed field, this one the open list as well. With a font
    // height of 16 and 5 visible entries it ends 17 * 7 + 1 = 120 rows below the top.
    m->rect[3] = static_cast<int16_t>(r.top + (fy + 1) * (m->nmaxitbar + 2) + 1);
    // The rectangles above are set even for a dialog without windows.
    if (qdlog == NULL || qdlog->hdlg == NULL || (qdlog->flags & DLOG_CRUDO) != 0) return;   // no windows
    plat_hwnd_t hw = it->hWControl;
    ASERTO_PUNTERO(it->hWControl);
    if (hw == NULL) return;
    // Only the control window is shifted by subir; the item and menu rectangles keep their place.
    // The + 1 is there because the rectangles include their last pixel.
    BOOL movida = plat_ventana_mueve(hw, r.left, r.top - subir, r.right - r.left + 1, m->rect[3] - m->rect[1] + 1, FALSO);
    ASERTO(movida);
    plat_mensaje_envia(hw, PLAT_CB_SETITEMHEIGHT, 0, fy + 1);
    plat_mensaje_envia(hw, PLAT_CB_RESETCONTENT, 0, 0);
    for (int16_t k = 0; k < m->nitems; k++) {
        // The conversion to ANSI overwrites its text, so it works on a copy and the menu keeps the
        // original. A NULL text still adds an empty entry, which keeps the control's indices equal
        // to those of mdef.
        char *t = cad_duplica(m->mdef[k].texto != NULL ? m->mdef[k].texto : "");
        cad_oem_a_ansi(t, 1);
        plat_mensaje_envia(hw, PLAT_CB_ADDSTRING, 0, reinterpret_cast<plat_lparam_t>(t));
        cad_libera(t);
    }
    // Emptying the list also loses its selection, so this must follow the filling.
    plat_mensaje_envia(hw, PLAT_CB_SETCURSEL, static_cast<plat_wparam_t>(m->seleccionada), 0);
}

void pop_LlenaPopUp(qdlog qdlog, qitem it, qmenu m)
{
    ASERTO(m != NULL);
    if (it == NULL || m == NULL) return;
    llena(qdlog, it, m, 0);
}

void pop_AsignaMenu(qdlog qdlog, qitem it, qmenu m)
{
    ASERTO(m != NULL);
    if (it == NULL || m == NULL) return;
    ASERTO(it->tipo == _PopUpItem);
    // The item takes over the menu and frees the one it had. Assigning the same menu again just
    // refills the control.
    if (it->datos != NULL && it->datos != m) mnu_LiberaMenu(static_cast<qmenu>(it->datos));
    it->datos = m;
    m->reservado = 0;
    pop_LlenaPopUp(qdlog, it, m);
    it->color = d_NCOLORES() <= 2 ? 7 : m->colores[2];
}

void pop_LeePopUp(qdlog qdlog, qitem it, const char *fichRes, int16_t id, int16_t nmaxitbar, int16_t opcion,
                  int16_t tipoMenu)
{
    ASERTO(tipoMenu == rs_MENU_RAW || tipoMenu == rs_MENU);
    if (tipoMenu != rs_MENU_RAW && tipoMenu != rs_MENU) return;
    qmenu m = mnu_LeeMenu(fichRes, id, 8, nmaxitbar, opcion, tipoMenu);
    // When no menu could be read the item keeps its present one.
    if (m != NULL) pop_AsignaMenu(qdlog, it, m);
}

void pop_LeePopUpMenu(qdlog qdlog, qitem it, const char *fichRes, int16_t id, int16_t nmaxitbar, int16_t opcion)
{
    pop_LeePopUp(qdlog, it, fichRes, id, nmaxitbar, opcion, rs_MENU);
}

/* ---------------------------------------------------------------- selection */

static int16_t lee_control(qitem it, qmenu m)
{
    int16_t s = m->seleccionada;
    // The control's value wins over the stored one; it is -1 when nothing is selected.
    if (it->hWControl != NULL) s = static_cast<int16_t>(plat_mensaje_envia(it->hWControl, PLAT_CB_GETCURSEL, 0, 0));
    return s;
}

int16_t pop_GetSeleccion(qdlog qdlog, int16_t id)
{
    qitem it = dlg_GetItem(qdlog, id);
    qmenu m = menu_de(it);
    ASERTO_PUNTERO(m);
    if (m == NULL) return -1;
    // Storing the value uses up the change: pop_CambioSeleccion called right after this reports 0.
    m->seleccionada = lee_control(it, m);
    return m->seleccionada;
}

void pop_SetSeleccion(qdlog qdlog, int16_t id, int16_t indice)
{
    qitem it = dlg_GetItem(qdlog, id);
    qmenu m = menu_de(it);
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    ASERTO(indice >= -1 && indice < m->nitems);
    // A menu of 5 entries accepts -1 to 4, where -1 clears the selection.
    if (indice < -1 || indice >= m->nitems) return;
    if (it->hWControl != NULL) plat_mensaje_envia(it->hWControl, PLAT_CB_SETCURSEL, static_cast<plat_wparam_t>(indice), 0);
    m->seleccionada = indice;
    if (it->hWControl != NULL) dlg_RedibujaItem(qdlog, it);
}

int16_t pop_CambioSeleccionItem(qitem it)
{
    qmenu m = menu_de(it);
    if (m == NULL) return 0;
    int16_t s = lee_control(it, m);
    int16_t cambio = s != m->seleccionada ? 1 : 0;
    // Compares and stores in one go, so a change is reported once and the next call gives 0 until
    // the user picks again.
    m->seleccionada = s;
    return cambio;
}

int16_t pop_CambioSeleccion(qdlog qdlog, int16_t id) { return pop_CambioSeleccionItem(dlg_GetItem(qdlog, id)); }

/* ---------------------------------------------------------------- programmatic drop-down */

static dlg_func_item_t s_apartada = NULL;   // the item's callback while the list is open
// Raised by una_vez and watched by the loop of pop_Despliega.
static BOOL s_elegido = FALSO;

// Stands for the item's callback while the list is open; the callback is
// put back once the loop sees the choice (the item guard restores whatever
// runs as the callback when it returns).
static int16_t una_vez(qdlog, qitem, qevt)
{
    s_elegido = CIERTO;
    return 1;
}

BOOL pop_Despliega(qdlog qdlog, qitem it)
{
    ASERTO_PUNTERO(it);
    if (qdlog == NULL || it == NULL) return FALSO;
    ASERTO(it->tipo == _PopUpItem);
    ASERTO_PUNTERO(it->hWControl);
    qmenu m = static_cast<qmenu>(it->datos);
    if (it->tipo != _PopUpItem || it->hWControl == NULL || m == NULL) return FALSO;
    qitem foco = dlg_GetItemFoco(qdlog);
    int16_t antes = m->seleccionada;
    dlg_OcultaItem(qdlog, it);
    // Places the control one text row above the item, 17 pixels for a font height of 16.
    llena(qdlog, it, m, static_cast<int16_t>(d_FONTY() + 1));
    // Messages dispatched in the loop may open another list, so the outer call's pair is kept and
    // put back at the end.
    dlg_func_item_t apartada_antes = s_apartada;
    BOOL elegido_antes = s_elegido;
    s_apartada = it->func;
    s_elegido = FALSO;
    it->func = una_vez;
    // With -1 stored, pop_CambioSeleccionItem sees a difference for whatever entry is picked, the
    // old one included.
    m->seleccionada = -1;
    plat_ventana_muestra(it->hWControl, PLAT_SW_SHOW);
    plat_ventana_pon_foco(it->hWControl);
    plat_mensaje_envia(it->hWControl, PLAT_CB_SHOWDROPDOWN, 1, 0);
    BOOL continuar = CIERTO;
    while (!s_elegido) {
        // a list closed without a choice ends the wait as well
        if (plat_mensaje_envia(it->hWControl, PLAT_CB_GETDROPPEDSTATE, 0, 0) == 0) break;
        plat_msg_t msg;
        int r = plat_mensaje_lee(&msg, NULL, 0, 0);
        if (r <= 0) {
            continuar = FALSO;
            // The loop has taken the quit message out of the queue; it is posted again with its
            // exit code so that the outer loops end too.
            if (r == 0) plat_mensaje_publica_salida(static_cast<int>(msg.wparam));
            break;
        }
        // what the user does in the open list is recorded as in the dialog's own loop
        if (qdlog->hdlg != NULL && (msg.hwnd == qdlog->hdlg || plat_ventana_es_descendiente(qdlog->hdlg, msg.hwnd))) {
            dx_SesionDialogo(qdlog, &msg, 0, 1);
            bk_FiltraMensaje(msg.hwnd, msg.mensaje, msg.wparam, msg.lparam, 1);
        }
        // The dialog gets the message first, for its keyboard handling; only what it does not use
        // is translated and dispatched.
        if (qdlog->hdlg == NULL || !plat_dialogo_mensaje(qdlog->hdlg, &msg)) {
            plat_mensaje_traduce(&msg);
            plat_mensaje_despacha(&msg);
        }
        plat_msg_t mira;
        // Merely looks, leaving any message in the queue for the next read. An empty queue gives
        // the session an idle turn, without a message.
        if (!plat_mensaje_mira(&mira, NULL, 0, 0, PLAT_PM_NOREMOVE | PLAT_PM_NOYIELD)) dx_SesionDialogo(qdlog, NULL, 1, 0);
    }
    ASERTO(continuar);
    // Must come before s_apartada goes back to the outer call's value, or the item would get the
    // wrong callback.
    it->func = s_apartada;
    // a list closed with Escape puts its old entry back, which the close reports
    // as a choice: only another entry counts as one
    BOOL elegido = s_elegido && m->seleccionada != antes;
    if (!s_elegido) {
        // Without a choice the old entry returns to both the menu and the control, which undoes
        // the -1 stored before the loop. If entry 2 was selected, picking 4 returns CIERTO, while
        // closing the list leaves 2 and returns FALSO.
        m->seleccionada = antes;
        if (it->hWControl != NULL)
            plat_mensaje_envia(it->hWControl, PLAT_CB_SETCURSEL, static_cast<plat_wparam_t>(antes), 0);
    }
    s_apartada = apartada_antes;
    s_elegido = elegido_antes;
    if (foco != NULL) dlg_SetFoco(qdlog, foco, 0);
    return elegido;
}
