// dlgevt.cpp - the window procedures of the dialog manager and the item
// events they raise.
//
// Departure: labels (static texts, check and radio buttons) are drawn in
// the item's colour on the dialog's face; where the two are the same or too
// close to read (a black label on a black face), the ink becomes the
// dialog's title colour, or black or white: an unreadable label is a fault.
//
// Departure: a character typed into an edit is meant to be converted to OEM
// before the edit gets it; edit windows hold ANSI here (see dialogos.cpp),
// so after the same refusal (with a beep) of one that has no OEM
// equivalent, the edit gets the OEM character the suite's table gives it,
// in its window image, and the text is converted back when read.
#define MODULO_FUENTE "dlgevt (DIALOGOS)"

#include "dlgevt.h"

#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "dlgwin.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "listaitm.h"
#include "popupitm.h"
#include "iconos.h"
#include "plat_cp.h"
#include "plat_caja.h"
#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_pantalla.h"
#include "sonido.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// The controls' own window procedures, to which dlg_ProcEdit, dlg_ProcUserItem, dlg_ProcRadio and
// dlg_ProcScroll pass what they don't handle themselves. They must be set before a control of that
// class gets a message; while one is NULL its control falls back to plat_proc_defecto.
plat_proc_t BUCLE_OLDEDITWNDPROC = NULL;
plat_proc_t BUCLE_OLDBUTTONWNDPROC = NULL;
plat_proc_t BUCLE_OLDSCROLLBARWNDPROC = NULL;

// Update region of the window being painted, NULL outside a paint. The vector holds the regions of
// the outer paints and exists only while some paint is under way.
static plat_region_t *s_hRgnUpdte = NULL;
static std::vector<plat_region_t *> *s_AnteriorHRgnUpdate = NULL;
static BOOL s_Dibujando = FALSO;
// Position a scroll bar will take when its scroll ends; 0x7FFF means none is waiting, so bar
// positions must stay below that value. One variable serves all bars, as desplazamiento empties it
// at each end of scroll.
static int32_t s_pendiente = 0x7FFF;

#define TINTA_CONTRASTE_MIN 60   // least brightness step between a label's ink and its face

// Packs a point with x in the low half and y in the high half. The casts to 16 bits stop a
// negative x from spilling into y: (-1, 2) gives 0x0002FFFF, and casting each half back to int16_t
// restores the sign.
#define POS_EVT(x, y) (static_cast<uint32_t>(static_cast<uint16_t>(x)) | (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16))

// Sets up a neutral keyboard event, a space, for changes that did not come from a click. The
// memset comes first so that the fields not named here are zero.
void dlg_EventoDefecto(qevt evt)
{
    memset(evt, 0, sizeof *evt);
    evt->tipo = _EVT_KEYB;
    evt->tecla = ' ';
}

// The window's datum is a qitem for a control and a qdlog for a dialog window, and nothing in it
// tells which. A caller must know the kind of window before it uses the result.
static qitem item_de(plat_hwnd_t hwnd) { return hwnd != NULL ? reinterpret_cast<qitem>(plat_ventana_datos(hwnd)) : NULL; }
static qdlog dlog_de(plat_hwnd_t hwnd) { return hwnd != NULL ? reinterpret_cast<qdlog>(plat_ventana_datos(hwnd)) : NULL; }

// The pointer in dialog client pixels.
static uint32_t puntero_en(qdlog q)
{
    plat_punto_t p;
    plat_cursor_posicion(&p);
    BOOL resB = plat_ventana_pantalla_a_cliente(q->hdlg, &p);
    ASERTO(resB);
    return POS_EVT(p.x, p.y);
}

static void evento_raton(qdlog q, qevt evt)
{
    dlg_EventoDefecto(evt);
    evt->tipo = _EVT_MOUSE;
    evt->tecla = 0;
    evt->boton = '1';
    evt->posicion = puntero_en(q);
}

// Runs an item's callback under its guard.
static void llama_item(qdlog q, qitem it, qevt evt)
{
    dlg_func_item_t f = it->func;
    ASERTO_TEXTO(f != i_FuncItemVacia, "qitem->func != i_FuncItemVacia");
    if (f == NULL || f == i_FuncItemVacia) return;
    it->func = i_FuncItemVacia;
    f(q, it, evt);
    ASERTO_TEXTO(it->func == i_FuncItemVacia, "qitem->func == i_FuncItemVacia");
    it->func = f;
}

/* ---------------------------------------------------------------- update regions */

void bucle_PushRgnUpdate(plat_hwnd_t hwnd)
{
    if (s_AnteriorHRgnUpdate == NULL) {
        ASERTO(s_hRgnUpdte == NULL);
        s_AnteriorHRgnUpdate = new std::vector<plat_region_t *>();
    }
    s_AnteriorHRgnUpdate->push_back(s_hRgnUpdte);
    s_hRgnUpdte = plat_region_crea();
    plat_ventana_region_actualizacion(hwnd, s_hRgnUpdte);
}

// Frees the current region and brings back the outer one. The first push saved a NULL, so the last
// pop must end with NULL, and it also deletes the vector so that the next push starts afresh.
void bucle_PopRgnUpdate(void)
{
    ASERTO(s_AnteriorHRgnUpdate != NULL);
    if (s_AnteriorHRgnUpdate == NULL) return;
    ASERTO_TEXTO(!s_AnteriorHRgnUpdate->empty(), "tam > 0L");
    if (s_AnteriorHRgnUpdate->empty()) return;
    if (s_hRgnUpdte != NULL) plat_region_libera(s_hRgnUpdte);
    s_hRgnUpdte = s_AnteriorHRgnUpdate->back();
    s_AnteriorHRgnUpdate->pop_back();
    if (s_AnteriorHRgnUpdate->empty()) {
        ASERTO(s_hRgnUpdte == NULL);
        delete s_AnteriorHRgnUpdate;
        s_AnteriorHRgnUpdate = NULL;
    }
}

// The region stays owned by the push and pop pair: a caller may use it during the paint but must
// not free it or keep it.
plat_region_t *bucle_GetRgnUpdate(void) { return s_hRgnUpdte; }
BOOL bucle_HayRgnUpdate(void) { return s_hRgnUpdte != NULL; }
// This flag does not nest: each start must be closed by bucle_TerminaDibujo before the next one.
void bucle_ComienzaDibujo(void)
{
    ASERTO(s_Dibujando == FALSO);
    s_Dibujando = CIERTO;
}
void bucle_TerminaDibujo(void)
{
    ASERTO(s_Dibujando == CIERTO);
    s_Dibujando = FALSO;
}
BOOL bucle_Dibujando(void) { return s_Dibujando; }

// Unwinds paints that were left open. The loop ends because each pop shortens the stack and the
// last one sets the pointer to NULL.
void dlgevt_ReiniciaModulo(void)
{
    while (s_AnteriorHRgnUpdate != NULL) bucle_PopRgnUpdate();
    if (s_hRgnUpdte != NULL) plat_region_libera(s_hRgnUpdte);
    s_hRgnUpdte = NULL;
    s_Dibujando = FALSO;
    s_pendiente = 0x7FFF;
}

/* ---------------------------------------------------------------- item operations */

void dlg_AceptaTextoEdicion(qdlog qdlog, qitem qitem, qevt qevt)
{
    ASERTO((qitem->hWControl) != NULL);
    if (qitem->hWControl == NULL) return;
    int n = plat_ventana_long_texto(qitem->hWControl);
    // Room for the n characters and the terminating zero, with a byte to spare.
    char *t = mem_crea_bytes(static_cast<size_t>(n) + 2);
    plat_ventana_texto(qitem->hWControl, t, static_cast<size_t>(n) + 1);
    if (qitem->tipo == _EditText) dlg_VentanaAEdicion(t);   // edit windows hold ANSI
    else cad_ansi_a_oem(t);
    BOOL igual = qitem->text != NULL && strcmp(t, qitem->text) == 0;
    if (!igual) {
        // The new text is stored before the callback runs, so the callback finds it in the item
        // and may replace it, as a range check does on a refused value.
        dlg_SetTextoItem(qdlog, qitem, t);
        if (qitem->func != NULL) llama_item(qdlog, qitem, qevt);
    }
    mem_free(t);
}

// Takes in text still being typed before a dialog ends with acceptance. Enter leaves the focus
// where it is, so no loss of focus would have accepted the field. Only edits and lists are asked;
// without a focus item nothing happens.
void dlg_AceptaItemFoco(qdlog qdlog, qevt qevt)
{
    qitem f = dlg_GetItemFoco(qdlog);
    if (f == NULL) return;
    if (f->tipo == _EditText) dlg_AceptaTextoEdicion(qdlog, f, qevt);
    else if (f->tipo == _ListaItem) li_AceptaEdicion(qdlog, f);
}

// Turns a control's notification into the item's action and its callback. Each type answers to one
// notification and ignores the rest.
void dlg_ComandoItem(qdlog q, qitem it, uint16_t notificacion)
{
    struct evento_t ev;
    dlg_EventoDefecto(&ev);
    switch (it->tipo) {
    case _BotonOK:
        if (notificacion == DW_BN_CLICKED) {
            // The focus item is accepted before the end, so its callback still runs with the
            // dialog open.
            dlg_AceptaItemFoco(q, &ev);
            dlg_TerminaDlog(1);
        }
        break;
    case _BotonCancel:
        if (notificacion == DW_BN_CLICKED && (it->flags & ITEM_HABILITADO) && !(it->flags & ITEM_OCULTO))
            dlg_TerminaDlog(0);
        break;
    case _Boton: case _Icono: case _UserItem: case _BotonTecla:
        if (notificacion == DW_BN_CLICKED && it->func != NULL) {
            // These items get a mouse event with the pointer's place in the dialog, so a callback
            // can tell which part of the item was hit.
            evento_raton(q, &ev);
            llama_item(q, it, &ev);
        }
        break;
    case _CajaChequeo:
        if (notificacion == DW_BN_CLICKED) {
            // The mark changes before the callback, which thus reads the new state.
            dlg_MarcaItem(it, !(it->flags & ITEM_MARCADO));
            if (it->func != NULL) llama_item(q, it, &ev);
        }
        break;
    case _RadioBoton:
        // A click on the radio button already marked raises nothing, which dlg_ProcRadio relies on
        // when a button merely gains the focus.
        if (notificacion == DW_BN_CLICKED && !(it->flags & ITEM_MARCADO)) {
            dlg_MarcaRadio(q, it);
            if (it->func != NULL) llama_item(q, it, &ev);
        }
        break;
    case _EditText: case _RTFText:
        // The text is accepted only if the dialog's focus item is now another one. With the left
        // button down the callback gets a mouse event, otherwise the default key event, so it can
        // tell a click elsewhere from Tab.
        if (notificacion == DW_EN_KILLFOCUS && dlg_GetItemFoco(q) != it) {
            if (plat_tecla_estado(PLAT_VK_LBUTTON) < 0) evento_raton(q, &ev);
            dlg_AceptaTextoEdicion(q, it, &ev);
        }
        break;
    case _PopUpItem:
        // Closing the list without a new choice raises nothing. The message built here carries the
        // chosen index in wparam and the item's id in lparam, the same layout that dlg_ProcDialogo
        // reads when it receives DLG_MSG_POPUP.
        if (notificacion == DW_CBN_CLOSEUP && pop_CambioSeleccionItem(it)) {
            plat_msg_t m = {};
            m.hwnd = q->hdlg;
            m.mensaje = DLG_MSG_POPUP;
            m.wparam = static_cast<plat_wparam_t>(plat_mensaje_envia(it->hWControl, DW_CB_GETCURSEL, 0, 0));
            m.lparam = it->id;
            dx_SesionDialogo(q, &m, 0, 1);
            if (it->func != NULL) llama_item(q, it, &ev);
        }
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

// Chooses where the focus goes when the dialog is shown: the item remembered in itemFoco, else the
// first edit field in tab order, else the first tab stop. The change is posted, not sent, so it
// takes place after the current message. With lparam 1, wparam is the control's handle.
void dlg_FocoInicial(qdlog q)
{
    if (q->itemFoco != NULL) {
        if (q->itemFoco->hWControl != NULL)
            plat_mensaje_publica(q->hdlg, PLAT_WM_NEXTDLGCTL, reinterpret_cast<plat_wparam_t>(q->itemFoco->hWControl), 1);
        // The remembered item is used once, even if it had no window to receive the focus.
        q->itemFoco = NULL;
        return;
    }
    plat_hwnd_t primero = plat_dialogo_siguiente_tab(q->hdlg, NULL, FALSO);
    if (primero == NULL) return;
    plat_hwnd_t destino = primero, c = primero;
    // Tab order is circular, so the search stops when it gets back to the first control; destino
    // then still names that one.
    do {
        qitem it = item_de(c);
        if (it != NULL && it->tipo == _EditText) {
            destino = c;
            break;
        }
        c = plat_dialogo_siguiente_tab(q->hdlg, c, FALSO);
    } while (c != NULL && c != primero);
    plat_mensaje_publica(q->hdlg, PLAT_WM_NEXTDLGCTL, reinterpret_cast<plat_wparam_t>(destino), 1);
}

/* ---------------------------------------------------------------- dialog procedure pieces */

static void pinta_dialogo(qdlog q, plat_hwnd_t hdlg)
{
    bucle_PushRgnUpdate(hdlg);
    plat_rect_t r;
    if (plat_ventana_rect_actualizacion(hdlg, &r)) {
        plat_hwnd_t hOld;
        plat_dc_t *dcOld;
        bucle_ActivaVentana(hdlg, NULL, &hOld, &dcOld);
        plat_dc_t *dc = bucle_GetHDC();
        if (dc != NULL) plat_dc_pon_clip(dc, s_hRgnUpdte);
        tguardar();
        dlg_SeleccionaFuente(q);
        plat_pintado_t ps;
        // The paint is opened and closed at once: it serves to erase the background and validate
        // the window. The drawing itself goes through the context of bucle_GetHDC, limited by the
        // region saved before.
        plat_dc_t *pdc = plat_ventana_comienza_pintado(hdlg, &ps);
        if (pdc != NULL) plat_ventana_termina_pintado(hdlg, &ps);
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) {
            if (it->hWControl == NULL) continue;
            if (it->tipo == _RTFText) dlg_FuenteRTF(it);
            plat_ventana_actualiza(it->hWControl);
        }
        if (q->fdib != NULL && q->fdib != i_FuncDibVacia) {
            dlg_func_dib_t f = q->fdib;
            // Same guard as in llama_item: a repaint arriving while the function draws finds
            // i_FuncDibVacia and skips it.
            q->fdib = i_FuncDibVacia;
            f(q);
            ASERTO_TEXTO(q->fdib == i_FuncDibVacia, "qdlog->fdib == i_FuncDibVacia");
            q->fdib = f;
        }
        treponer();
        // item repaints may have switched the target and back: the context is a new one
        if (bucle_GetHDC() != NULL) plat_dc_pon_clip(bucle_GetHDC(), NULL);
        bucle_RestauraVentana(hdlg, NULL, hOld, dcOld);
    }
    bucle_PopRgnUpdate();
    // Marked even when there was nothing to update.
    dlg_MarcaPintado();
}

// Draws icon items when their button asks for it. User items are accepted but get nothing here, as
// pinta_usuario draws them.
static void dibujo_propietario(qdlog q, const plat_dibujo_item_t *d)
{
    ASERTO_TEXTO(d != NULL && d->tipo_control == DW_ODT_BUTTON, "lpdis->CtlType == ODT_BUTTON");
    if (d == NULL || d->tipo_control != DW_ODT_BUTTON) return;
    qitem it = item_de(d->hwnd);
    if (it == NULL) return;
    plat_hwnd_t hOld;
    plat_dc_t *dcOld;
    bucle_ActivaVentana(d->hwnd, d->dc, &hOld, &dcOld);
    BOOL todo = (d->accion & DW_ODA_DRAWENTIRE) != 0;
    // Inverting twice restores the picture, so a change of selection needs one inversion and no
    // redraw: pressing an icon inverts it, releasing it inverts it back. A full redraw starts from
    // a plain picture and so inverts only if the state says selected. The focus rectangle works
    // the same way.
    BOOL invertido = (todo && (d->estado & DW_ODS_SELECTED)) || (d->accion & DW_ODA_SELECT);
    BOOL foco = (todo && (d->estado & DW_ODS_FOCUS)) || (d->accion & DW_ODA_FOCUS);
    if (it->tipo == _Icono) {
        if (todo) {
            ico_Dibuja(static_cast<qicon>(it->datos), punto16_t{0, 0}, it->color, q->colfondo);
            // A marked icon that is also pressed is inverted twice and looks plain while it is
            // held down.
            if (it->flags & ITEM_MARCADO) plat_dc_invierte_rect(d->dc, &d->rect);
        }
        if (invertido) plat_dc_invierte_rect(d->dc, &d->rect);
        if (foco) plat_dc_rect_foco(d->dc, &d->rect);
    } else if (it->tipo != _UserItem) {
        ERROR_INTERNO();
    }
    bucle_RestauraVentana(d->hwnd, d->dc, hOld, dcOld);
}

// Handles a scroll bar item in two stages: each scroll code only works out s_pendiente, and
// PLAT_SB_ENDSCROLL moves the bar and calls the item. With range 0 to 100, page 10 and position
// 95, a page down gives 105, cut to 100; at the end the callback gets old position 95 in the low
// half of posicion and 100 in the high half.
static void desplazamiento(qdlog q, uint32_t wMsg, plat_wparam_t wparam, plat_hwnd_t hwndScrollBar)
{
    ASERTO(wMsg == PLAT_WM_HSCROLL || wMsg == PLAT_WM_VSCROLL);
    ASERTO(hwndScrollBar != NULL);
    if (hwndScrollBar == NULL) return;
    plat_msg_t m = {};
    m.hwnd = hwndScrollBar;
    m.mensaje = wMsg;
    m.wparam = wparam;
    m.lparam = reinterpret_cast<plat_lparam_t>(hwndScrollBar);
    dx_SesionDialogo(q, &m, 0, 1);
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    BOOL resB = plat_mensaje_envia(hwndScrollBar, DW_SBM_GETSCROLLINFO, 0, reinterpret_cast<plat_lparam_t>(&info)) != 0;
    ASERTO(resB);
    struct evento_t ev;
    evento_raton(q, &ev);
    ev.posicion = POS_EVT(info.pos, 0);
    int32_t page = static_cast<int32_t>(info.pagina);
    switch (PLAT_PALABRA_BAJA(wparam)) {
    case PLAT_SB_LINEUP: s_pendiente = info.pos - 1 < info.min ? info.min : info.pos - 1; break;
    case PLAT_SB_LINEDOWN: s_pendiente = info.pos + 1 > info.max ? info.max : info.pos + 1; break;
    case PLAT_SB_PAGEUP: s_pendiente = info.pos - page < info.min ? info.min : info.pos - page; break;
    case PLAT_SB_PAGEDOWN: s_pendiente = info.pos + page > info.max ? info.max : info.pos + page; break;
    // The thumb's position comes in the high half of wparam; the cast to int16_t keeps negative
    // positions negative.
    case PLAT_SB_THUMBPOSITION: s_pendiente = static_cast<int16_t>(PLAT_PALABRA_ALTA(wparam)); break;
    case PLAT_SB_TOP: s_pendiente = info.min; break;
    case PLAT_SB_BOTTOM: s_pendiente = info.max; break;
    case PLAT_SB_ENDSCROLL: {
        qitem it = item_de(hwndScrollBar);
        ASERTO_TEXTO(it != NULL, "(qitem) != NULL");
        if (it == NULL) return;
        ASERTO_TEXTO(it->hWControl == hwndScrollBar, "qitem->hWControl == hwndScrollBar");
        // A scroll that ends without any of the codes above leaves the bar alone and calls nobody.
        if (s_pendiente == 0x7FFF) return;
        plat_mensaje_envia(hwndScrollBar, DW_SBM_SETPOS, static_cast<plat_wparam_t>(s_pendiente), 1);
        s_pendiente = 0x7FFF;
        if (it->func != NULL) {
            // The position is read back from the bar, so the callback gets the one the control
            // really took. It is called even if old and new are equal, as for a line up at the
            // minimum.
            int32_t nueva = static_cast<int32_t>(plat_mensaje_envia(hwndScrollBar, DW_SBM_GETPOS, 0, 0));
            ev.posicion = POS_EVT(info.pos, nueva);
            it->func(q, it, &ev);
        }
        break;
    }
    default:
        break;
    }
}

// Brightness of a palette colour, 0..255 (the usual weights of the eye).
static int brillo(plat_color_t c)
{
    return (299 * PLAT_ROJO(c) + 587 * PLAT_VERDE(c) + 114 * PLAT_AZUL(c)) / 1000;
}

// Whether ink of index `tinta` reads on the dialog's face.
static BOOL se_lee(BYTE tinta, BYTE fondo)
{
    const int d = brillo(pal_Color(tinta)) - brillo(pal_Color(fondo));
    // The step counts in both directions, light on dark or dark on light. On a black face, full
    // red has brightness 76 and reads, while full blue has 29 and does not.
    return d >= TINTA_CONTRASTE_MIN || -d >= TINTA_CONTRASTE_MIN;
}

// The ink a label of the dialog is drawn in: the item's colour when it reads
// on the face; otherwise the dialog's title colour, and failing that black
// or white, whichever the face is further from.
static BYTE tinta_legible(qdlog q, BYTE color)
{
    // Only indices below 16 are judged; a higher ink or face index leaves the item's colour as it
    // is.
    if (color >= 16 || q->colfondo >= 16) return color;
    if (se_lee(color, q->colfondo)) return color;
    if (q->colortit < 16 && se_lee(q->colortit, q->colfondo)) return q->colortit;
    // A face of brightness 200 gets ink 7, one of 40 gets ink 15.
    return brillo(pal_Color(q->colfondo)) >= 128 ? 7 : 15;
}

// Gives the same ink that color_control uses, for labels drawn by other code. Without a dialog
// there is no face to compare with, so the item's colour is returned unchanged; without an item,
// colour 7 is assumed.
BYTE dlg_TintaEtiqueta(qdlog q, qitem it)
{
    if (q == NULL) return it != NULL ? it->color : 7;
    return tinta_legible(q, it != NULL ? it->color : 7);
}

// Sets a control's text and background colours and returns the brush for its face. The two local
// brushes are static because their address is returned and the caller uses it after this function
// has ended.
static plat_lresult_t color_control(qdlog q, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    static plat_brocha_t hueca, ventana;
    plat_dc_t *dc = reinterpret_cast<plat_dc_t *>(wparam);
    qitem it = item_de(reinterpret_cast<plat_hwnd_t>(lparam));
    // A hollow brush keeps the button from filling its face, which pinta_usuario paints.
    if (msg == PLAT_WM_CTLCOLORBTN && it != NULL && it->tipo == _UserItem) {
        hueca = plat_brocha_hueca();
        return reinterpret_cast<plat_lresult_t>(&hueca);
    }
    // A read-only or disabled edit asks for its colours as a static, so the item's type is checked
    // as well, and it keeps the system's window colours.
    if (msg == PLAT_WM_CTLCOLOREDIT ||
        (msg == PLAT_WM_CTLCOLORSTATIC && it != NULL && (it->tipo == _EditText || it->tipo == _RTFText))) {
        plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
        plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_WINDOW));
        ventana = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
        return reinterpret_cast<plat_lresult_t>(&ventana);
    }
    plat_color_t colorRef = plat_dc_pon_color_texto(dc, pal_Color(tinta_legible(q, it != NULL ? it->color : 7)));
    ASERTO_TEXTO(colorRef != PLAT_COLOR_INVALIDO, "colorRef != CLR_INVALID");
    plat_dc_pon_color_fondo(dc, pal_Color(q->colfondo));
    return reinterpret_cast<plat_lresult_t>(pal_Brocha(dc, q->colfondo));
}

/* ---------------------------------------------------------------- the dialog procedure */

plat_lresult_t dlg_ProcDialogo(plat_hwnd_t hdlg, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    qdlog q = dlog_de(hdlg);
    if (q == NULL) return plat_proc_dialogo_defecto(hdlg, msg, wparam, lparam);
    ASERTO_TEXTO(q->hdlg == hdlg, "qdlog->hdlg == hdlg");
    switch (msg) {
    case PLAT_WM_ACTIVATE:
        if (PLAT_PALABRA_BAJA(wparam) != PLAT_WA_INACTIVE) {
            // The timer runs only while the dialog is active; its tick, every two seconds,
            // refreshes the help of the list under the pointer.
            BOOL puesto = plat_temporizador_pon(hdlg, 0, 2000);
            ASERTO_TEXTO(puesto, "SetTimer(hdlg, 0, 2000, NULL) != 0");
            // A disabled dialog cannot take input, so the activation is passed on to the first
            // visible, enabled window that has the same main window as owner. It is posted, to let
            // the current activation finish first.
            if (!plat_ventana_habilitada(hdlg)) {
                plat_hwnd_t principal = bucle_GetVentanaPrincipal();
                for (plat_hwnd_t w = plat_ventana_primera_hija(NULL); w != NULL; w = plat_ventana_siguiente(w)) {
                    if (w != hdlg && plat_ventana_propietario(w) == principal && plat_ventana_habilitada(w) &&
                        plat_ventana_visible(w)) {
                        plat_mensaje_publica(w, DLG_MSG_ACTIVATE, 0, 0);
                        break;
                    }
                }
            }
        } else {
            plat_temporizador_quita(hdlg, 0);
        }
        break;
    case DLG_MSG_ACTIVATE:
        plat_ventana_activa(hdlg);
        return 0;
    case PLAT_WM_MOVE: {
        plat_punto_t p = {PLAT_X_PARAM(lparam), PLAT_Y_PARAM(lparam)};
        if (bucle_GetVentanaPrincipal() != NULL) plat_ventana_pantalla_a_cliente(bucle_GetVentanaPrincipal(), &p);
        // A move keeps the size and changes only the corner, in the main window's client pixels: a
        // dialog 200 wide moved to x 30 gets left 30 and right 230.
        int16_t w = static_cast<int16_t>(q->rect.right - q->rect.left), h = static_cast<int16_t>(q->rect.bottom - q->rect.top);
        q->rect = {static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), static_cast<int16_t>(p.x + w),
                   static_cast<int16_t>(p.y + h)};
        q->rectAplicado = q->rect;
        return 0;
    }
    case PLAT_WM_NCACTIVATE:
        // On deactivation the focus item is remembered, for dlg_FocoInicial to use if the dialog
        // is shown again; on activation it is dropped. A minimized window does not overwrite it.
        if (wparam != 0) {
            q->itemFoco = NULL;
        } else {
            hlp_OlvidaCelda();
            if (!plat_ventana_minimizada(hdlg)) q->itemFoco = dlg_GetItemFoco(q);
        }
        break;
    case PLAT_WM_SHOWWINDOW:
        // A nonzero lparam means the window is shown because of a change in its owner, and the
        // focus is then left alone.
        if (wparam != 0 && lparam == 0) dlg_FocoInicial(q);
        break;
    case PLAT_WM_SETCURSOR: {
        qitem it = item_de(reinterpret_cast<plat_hwnd_t>(wparam));
        // The dialog's own handle is compared first, since its datum is not an item and its tipo
        // must not be read.
        if (reinterpret_cast<plat_hwnd_t>(wparam) == hdlg || (it != NULL && it->tipo != _ListaItem))
            hlp_OlvidaCelda();
        break;
    }
    case PLAT_WM_TIMER: {
        plat_punto_t p;
        plat_cursor_posicion(&p);
        plat_ventana_pantalla_a_cliente(hdlg, &p);
        plat_hwnd_t h = plat_ventana_hija_en_punto(hdlg, p);
        // When the pointer is over no control the result is the dialog itself, whose datum is not
        // an item.
        qitem it = h != hdlg ? item_de(h) : NULL;
        if (it != NULL && it->tipo == _ListaItem) li_ActualizaAyuda(q, it);
        return 0;
    }
    case PLAT_WM_HSCROLL: case PLAT_WM_VSCROLL:
        if (lparam == 0) {   // the dialog window's own bars: a dialog larger than the screen
            dlg_DesplazaVista(q, msg, PLAT_PALABRA_BAJA(wparam), static_cast<int16_t>(PLAT_PALABRA_ALTA(wparam)));
            return 0;
        }
        desplazamiento(q, msg, wparam, reinterpret_cast<plat_hwnd_t>(lparam));
        return 0;
    case PLAT_WM_ERASEBKGND: {
        plat_dc_t *dc = wparam != 0 ? reinterpret_cast<plat_dc_t *>(wparam) : bucle_GetHDC();
        if (dc != NULL) {
            plat_rect_t r;
            plat_ventana_rect_cliente(hdlg, &r);
            plat_dc_rellena_rect(dc, &r, pal_Brocha(dc, q->colfondo));
        }
        // Nonzero says that the background is done, so the default procedure does not erase it
        // again.
        return 1;
    }
    case PLAT_WM_CTLCOLORBTN: case PLAT_WM_CTLCOLOREDIT: case PLAT_WM_CTLCOLORSCROLLBAR: case PLAT_WM_CTLCOLORSTATIC:
        return color_control(q, msg, wparam, lparam);
    case DW_WM_DRAWITEM:
        dibujo_propietario(q, reinterpret_cast<const plat_dibujo_item_t *>(lparam));
        return 1;
    case PLAT_WM_NEXTDLGCTL:
        if (PLAT_PALABRA_BAJA(lparam) == 1) {
            plat_hwnd_t h = reinterpret_cast<plat_hwnd_t>(wparam);
            qitem it = item_de(h);
            // If the control to receive the focus already has it, as when Enter is pressed in the
            // only tab stop, the focus never leaves and no loss of focus accepts the text; it is
            // accepted here instead.
            if (h != NULL && h == plat_ventana_foco() && it != NULL && it->tipo == _EditText) {
                struct evento_t ev;
                dlg_EventoDefecto(&ev);
                dlg_AceptaTextoEdicion(q, it, &ev);
            }
        }
        {
            // the item that takes the focus comes into view of a scrolled dialog
            plat_lresult_t r = plat_proc_dialogo_defecto(hdlg, msg, wparam, lparam);
            qitem f = item_de(plat_ventana_foco());
            if (f != NULL && dlog_de(hdlg) == q) dlg_MuestraEnVista(q, &f->ritem);
            return r;
        }
    case PLAT_WM_COMMAND: {
        plat_hwnd_t ctl = reinterpret_cast<plat_hwnd_t>(lparam);
        uint16_t id = PLAT_PALABRA_BAJA(wparam), notif = PLAT_PALABRA_ALTA(wparam);
        if (ctl != NULL) {
            qitem it = item_de(ctl);
            if (it != NULL) {
                dlg_ComandoItem(q, it, notif);
                return 0;
            }
            break;
        }
        // A 1 here marks a keyboard accelerator: the button with that id is clicked, so key and
        // mouse take the same path.
        if (notif == 1) {
            plat_hwnd_t b = plat_ventana_hija_por_id(hdlg, id);
            if (b != NULL) plat_mensaje_envia(b, DW_BM_CLICK, 0, 0);
            return 0;
        }
        // Enter and Esc arrive as PLAT_IDOK and PLAT_IDCANCEL without a control. Enter accepts the
        // focus field first, since the focus has not moved.
        if (notif == 0 && id == PLAT_IDOK) {
            struct evento_t ev;
            dlg_EventoDefecto(&ev);
            dlg_AceptaItemFoco(q, &ev);
            dlg_TerminaDlog(1);
            return 0;
        }
        if (notif == 0 && id == PLAT_IDCANCEL) {
            dlg_TerminaDlog(0);
            return 0;
        }
        return 0;
    }
    case PLAT_WM_CLOSE: {
        plat_msg_t m = {};
        m.hwnd = hdlg;
        m.mensaje = msg;
        dx_SesionDialogo(q, &m, 0, 1);
        // The close box acts as Cancel if that button could be pressed; otherwise as OK, with the
        // focus field accepted, if that one could; and with neither it ends the dialog with 0.
        qitem c = q->CancelBoton, o = q->OKBoton;
        if (c != NULL && (c->flags & ITEM_HABILITADO) && !(c->flags & ITEM_OCULTO)) {
            dlg_TerminaDlog(0);
        } else if (o != NULL && (o->flags & ITEM_HABILITADO) && !(o->flags & ITEM_OCULTO)) {
            struct evento_t ev;
            dlg_EventoDefecto(&ev);
            dlg_AceptaItemFoco(q, &ev);
            dlg_TerminaDlog(1);
        } else {
            dlg_TerminaDlog(0);
        }
        return 0;
    }
    case PLAT_WM_PAINT:
        pinta_dialogo(q, hdlg);
        return 0;
    case DLG_MSG_POPUP: {
        qitem it = dlg_GetItem(q, static_cast<int16_t>(lparam));
        ASERTO_TEXTO(it != NULL && it->tipo == _PopUpItem, "qitem->tipo == _PopUpItem");
        if (it == NULL || it->tipo != _PopUpItem || it->hWControl == NULL) return 0;
        // Setting the selection by message sends no notification, so the list is opened and closed
        // again: the closing notification then takes dlg_ComandoItem through the same steps as a
        // user's choice. The first call closes a list that may already be open.
        plat_mensaje_envia(it->hWControl, DW_CB_SHOWDROPDOWN, 0, 0);
        plat_mensaje_envia(it->hWControl, DW_CB_SETCURSEL, wparam, 0);
        plat_mensaje_envia(it->hWControl, DW_CB_SHOWDROPDOWN, 1, 0);
        plat_mensaje_envia(it->hWControl, DW_CB_SHOWDROPDOWN, 0, 0);
        return 0;
    }
    default:
        break;
    }
    return plat_proc_dialogo_defecto(hdlg, msg, wparam, lparam);
}

// Window procedure of the help window: the system's tooltip colours for its face and text. The
// brush is static because its address is returned.
plat_lresult_t dlg_ProcAyuda(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    static plat_brocha_t fondo;
    fondo = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_INFOBK));
    if (msg == PLAT_WM_ERASEBKGND) {
        plat_rect_t r;
        plat_ventana_rect_cliente(hwnd, &r);
        if (wparam != 0) plat_dc_rellena_rect(reinterpret_cast<plat_dc_t *>(wparam), &r, &fondo);
        return 1;
    }
    if (msg == PLAT_WM_CTLCOLORSTATIC) {
        plat_dc_t *dc = reinterpret_cast<plat_dc_t *>(wparam);
        plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_INFOTEXT));
        plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
        return reinterpret_cast<plat_lresult_t>(&fondo);
    }
    return plat_proc_defecto(hwnd, msg, wparam, lparam);
}

/* ---------------------------------------------------------------- superclassed controls */

static BOOL es_intro(plat_lparam_t lparam, uint32_t mensaje)
{
    const plat_msg_t *m = reinterpret_cast<const plat_msg_t *>(lparam);
    return m != NULL && m->mensaje == mensaje && m->wparam == static_cast<plat_wparam_t>(mensaje == PLAT_WM_KEYDOWN ? 0x0D : '\r');
}

// Window procedure of the edit fields: selects the text on entry, makes Enter move on and filters
// typed characters. The remaining work is left to the control's own procedure.
plat_lresult_t dlg_ProcEdit(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    ASERTO(BUCLE_OLDEDITWNDPROC != NULL);
    if (BUCLE_OLDEDITWNDPROC == NULL) return plat_proc_defecto(hwnd, msg, wparam, lparam);
    switch (msg) {
    case PLAT_WM_SETFOCUS:
        plat_ventana_llama(BUCLE_OLDEDITWNDPROC, hwnd, DW_EM_SETSEL, 0, -1);
        break;
    case PLAT_WM_LBUTTONDOWN:
        // a click that gives the field the focus selects its text, as Tab
        // does, so what is typed replaces it (the click would otherwise put
        // the caret where it fell and "2" typed into "1" made 12); a click
        // in the field that has the focus places the caret
        if (plat_ventana_foco() != hwnd) {
            // The control handles the click first, because that is what gives it the focus and
            // places the caret; a selection made earlier would be lost.
            const plat_lresult_t r = plat_ventana_llama(BUCLE_OLDEDITWNDPROC, hwnd, msg, wparam, lparam);
            if (plat_ventana_foco() == hwnd) plat_ventana_llama(BUCLE_OLDEDITWNDPROC, hwnd, DW_EM_SETSEL, 0, -1);
            return r;
        }
        break;
    case PLAT_WM_GETDLGCODE: {
        plat_lresult_t r = plat_ventana_llama(BUCLE_OLDEDITWNDPROC, hwnd, msg, wparam, lparam);
        if (es_intro(lparam, PLAT_WM_KEYDOWN)) {
            qitem it = item_de(hwnd);
            ASERTO_TEXTO(it != NULL && it->tipo == _EditText, "qitem->tipo == _EditText");
            plat_hwnd_t dlg = plat_ventana_padre(hwnd);
            plat_hwnd_t sig = plat_dialogo_siguiente_tab(dlg, hwnd, FALSO);
            // Posted, so that the focus moves after the query has been answered. Asking for all
            // keys keeps the dialog from treating Enter as its default button.
            if (dlg != NULL && sig != NULL)
                plat_mensaje_publica(dlg, PLAT_WM_NEXTDLGCTL, reinterpret_cast<plat_wparam_t>(sig), 1);
            r |= PLAT_DLGC_WANTALLKEYS;
        } else if (es_intro(lparam, PLAT_WM_CHAR)) {
            r |= PLAT_DLGC_WANTALLKEYS;
        }
        return r;
    }
    case PLAT_WM_CHAR: {
        unsigned char c = static_cast<unsigned char>(wparam);
        if (wparam == '\r') return 0;   // Enter moves to the next field
        // Characters below 0x80 are the same in both sets and pass unchanged.
        if (c >= 0x80) {
            if (!cad_caracter_necesita_conversion(c)) {
                sonido_pitido(2);   // no OEM character: refused
                return 0;
            }
            // the OEM character the text keeps, as the window shows it
            wparam = plat_oem_a_ansi(cad_caracter_ansi_a_oem(c));
        }
        break;
    }
    default:
        break;
    }
    return plat_ventana_llama(BUCLE_OLDEDITWNDPROC, hwnd, msg, wparam, lparam);
}

// Draws the focus rectangle by inversion, so one call shows it and a second removes it;
// dlg_ProcUserItem calls it on both gain and loss. The item's right and bottom edges are
// inclusive, hence the +1: left 10 and right 49 cover 40 pixels.
static void rect_foco_usuario(plat_hwnd_t hwnd, qitem it)
{
    plat_hwnd_t dlg = plat_ventana_padre(hwnd);
    plat_dc_t *dc = plat_ventana_dc(dlg);
    ASERTO_TEXTO(dc != NULL, "resI");
    if (dc == NULL) return;
    plat_rect_t r = {it->ritem.left, it->ritem.top, it->ritem.right + 1, it->ritem.bottom + 1};
    plat_dc_rect_foco(dc, &r);
    plat_ventana_libera_dc(dlg, dc);
}

// Paints a user item by calling the drawing function kept in its datos, with the dialog as target,
// so the function works in dialog pixels.
static void pinta_usuario(plat_hwnd_t hwnd, qitem it)
{
    plat_hwnd_t hdlg = plat_ventana_padre(hwnd);
    qdlog q = dlog_de(hdlg);
    bucle_PushRgnUpdate(hwnd);
    plat_rect_t ru;
    if (q != NULL && plat_ventana_rect_actualizacion(hwnd, &ru)) {
        plat_hwnd_t hOld;
        plat_dc_t *dcOld;
        bucle_ActivaVentana(hdlg, NULL, &hOld, &dcOld);
        plat_pintado_t ps;
        plat_ventana_comienza_pintado(hwnd, &ps);
        dlg_func_usr_t f = reinterpret_cast<dlg_func_usr_t>(it->datos);
        plat_dc_t *dc = bucle_GetHDC();
        if (f == NULL || f == i_FuncUsrItemVacio1 || f == i_FuncUsrItemVacio2) {
            // Reached also when a paint arrives while the item's function is still drawing. The
            // function is not entered again; Vacio2 notes that a repaint is owed.
            it->datos = reinterpret_cast<void *>(i_FuncUsrItemVacio2);
        } else {
            plat_rect_t rv;
            plat_ventana_rect(hwnd, &rv);
            // The control's top left corner in dialog pixels, the distance between the two
            // coordinate systems.
            plat_punto_t o = {rv.izq, rv.arr};
            plat_ventana_pantalla_a_cliente(hdlg, &o);
            // The item paints on the dialog's surface: while it paints, its
            // update region is held in the dialog's pixels, so that a
            // drawing function restoring the clip (dlg_RestauraClip) gets
            // the item's place and not the dialog's top left corner.
            plat_region_desplaza(s_hRgnUpdte, o.x, o.y);
            if (dc != NULL) plat_dc_pon_clip(dc, s_hRgnUpdte);
            tguardar();
            tfondo(d_NCOLORES() == 2 ? 0 : q->colfondo);
            tcolor(7);
            it->datos = reinterpret_cast<void *>(i_FuncUsrItemVacio1);
            f(q, it);
            ASERTO_TEXTO(it->datos == reinterpret_cast<void *>(i_FuncUsrItemVacio1) || it->datos == reinterpret_cast<void *>(i_FuncUsrItemVacio2), "qitem->datos == i_FuncUsrItemVacio1 || qitem->datos == i_FuncUsrItemVacio2");
            // The owed repaint is asked for now. If it is handled later, the function has been
            // restored to datos and draws in full.
            if (it->datos == reinterpret_cast<void *>(i_FuncUsrItemVacio2)) plat_ventana_invalida(hwnd, NULL, CIERTO);
            it->datos = reinterpret_cast<void *>(f);
            // The shift is undone so that the region is again in the control's own pixels.
            plat_region_desplaza(s_hRgnUpdte, -o.x, -o.y);
            treponer();
            dc = bucle_GetHDC();   // the draw function may have switched the target and back
            // Mark and focus are laid over the finished drawing, after treponer, so the drawing
            // function need not know about them.
            plat_rect_t ri = {it->ritem.left, it->ritem.top, it->ritem.right + 1, it->ritem.bottom + 1};
            if (dc != NULL && (it->flags & ITEM_MARCADO)) plat_dc_invierte_rect(dc, &ri);
            if (dc != NULL && plat_ventana_foco() == hwnd) plat_dc_rect_foco(dc, &ri);
            if (dc != NULL) plat_dc_pon_clip(dc, NULL);
        }
        plat_ventana_termina_pintado(hwnd, &ps);
        bucle_RestauraVentana(hdlg, NULL, hOld, dcOld);
    }
    bucle_PopRgnUpdate();
}

// Window procedure of user items, which are buttons that the program draws. Clicks stay with the
// button's own procedure and come back as commands to dlg_ComandoItem.
plat_lresult_t dlg_ProcUserItem(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    ASERTO(BUCLE_OLDBUTTONWNDPROC != NULL);
    if (BUCLE_OLDBUTTONWNDPROC == NULL) return plat_proc_defecto(hwnd, msg, wparam, lparam);
    qitem it = item_de(hwnd);
    switch (msg) {
    case PLAT_WM_CREATE:
        // The type bits are cleared before the owner-drawn type is set, as they hold one value and
        // not separate flags.
        plat_ventana_pon_estilo(hwnd, (plat_ventana_estilo(hwnd) & ~static_cast<uint32_t>(DW_BS_TIPO)) | DW_BS_OWNERDRAW);
        break;
    case PLAT_WM_SETFOCUS: case PLAT_WM_KILLFOCUS:
        if (it != NULL && plat_ventana_visible(hwnd)) rect_foco_usuario(hwnd, it);
        // The button's own procedure does not see focus changes; the rectangle drawn here is their
        // whole effect.
        return 0;
    case PLAT_WM_PAINT:
        if (it == NULL) break;
        pinta_usuario(hwnd, it);
        return 0;
    case PLAT_WM_SETCURSOR: {
        if (it == NULL) break;
        // The callback is running at this moment, so the cursor stays as it is.
        if (it->func == i_FuncItemVacia) return 1;
        if (it->func == NULL) break;
        qdlog q = dlog_de(plat_ventana_padre(hwnd));
        if (q == NULL) break;
        // The callback is also asked about the pointer's shape. It gets a copy of the current
        // event with the present position, and button '1' becomes '0' so that a mere movement is
        // not taken for a click.
        struct evento_t ev = *dlg_EventoActual();
        ev.posicion = puntero_en(q);
        if (ev.boton == '1') ev.boton = '0';
        int16_t x = static_cast<int16_t>(ev.posicion & 0xFFFF), y = static_cast<int16_t>(ev.posicion >> 16);
        if (x > it->ritem.left && x < it->ritem.right && y > it->ritem.top && y < it->ritem.bottom) {
            // The change mark is cleared just before the call, so that afterwards it tells whether
            // this callback chose a cursor. If it did not, the default handling sets one.
            cur_LimpiaCambio();
            llama_item(q, it, &ev);
            if (cur_HaCambiado()) {
                cur_Aplica();
                return 1;
            }
        }
        break;
    }
    case PLAT_WM_GETDLGCODE: {
        plat_lresult_t r = plat_ventana_llama(BUCLE_OLDBUTTONWNDPROC, hwnd, msg, wparam, lparam);
        if (es_intro(lparam, PLAT_WM_KEYDOWN)) {
            // Enter on a user item counts as a click on it.
            plat_mensaje_envia(hwnd, DW_BM_CLICK, 0, 0);
            r |= PLAT_DLGC_WANTALLKEYS;
        } else if (es_intro(lparam, PLAT_WM_CHAR)) {
            r |= PLAT_DLGC_WANTALLKEYS;
        }
        return r;
    }
    default:
        break;
    }
    return plat_ventana_llama(BUCLE_OLDBUTTONWNDPROC, hwnd, msg, wparam, lparam);
}

// A radio button's own procedure reports a click when it gains the focus. Marking the item for the
// length of that call makes dlg_ComandoItem ignore the report, so moving through a group with Tab
// does not change the choice.
plat_lresult_t dlg_ProcRadio(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    ASERTO(BUCLE_OLDBUTTONWNDPROC != NULL);
    if (BUCLE_OLDBUTTONWNDPROC == NULL) return plat_proc_defecto(hwnd, msg, wparam, lparam);
    qitem it = item_de(hwnd);
    if (msg == PLAT_WM_SETFOCUS && it != NULL) {
        BYTE antes = it->flags;
        it->flags |= ITEM_MARCADO;
        plat_lresult_t r = plat_ventana_llama(BUCLE_OLDBUTTONWNDPROC, hwnd, msg, wparam, lparam);
        // Only the mark returns to its earlier state; other flags changed during the call are
        // kept.
        it->flags = static_cast<BYTE>((it->flags & ~ITEM_MARCADO) | (antes & ITEM_MARCADO));
        return r;
    }
    return plat_ventana_llama(BUCLE_OLDBUTTONWNDPROC, hwnd, msg, wparam, lparam);
}

// Keeps a mouse click on a scroll bar from taking the focus: it goes back to the window that had
// it, whose handle comes in wparam. With the keyboard the bar can still receive the focus.
plat_lresult_t dlg_ProcScroll(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam)
{
    ASERTO(BUCLE_OLDSCROLLBARWNDPROC != NULL);
    if (BUCLE_OLDSCROLLBARWNDPROC == NULL) return plat_proc_defecto(hwnd, msg, wparam, lparam);
    if (msg == PLAT_WM_SETFOCUS && plat_tecla_estado(PLAT_VK_LBUTTON) != 0 && wparam != 0) {
        plat_hwnd_t antes = reinterpret_cast<plat_hwnd_t>(wparam);
        if (plat_ventana_valida(antes)) {
            plat_ventana_pon_foco(antes);
            return 0;
        }
    }
    return plat_ventana_llama(BUCLE_OLDSCROLLBARWNDPROC, hwnd, msg, wparam, lparam);
}
