// dialogos.cpp - dialog and item records, and their windows.
//
// The constructors store texts by the width-prefix and pattern rules, the
// window makers give each kind its class and styles, the placement
// functions put items on the cell grid and dialogs inside the work area.
//
// Departure: edit windows are meant to hold their text in the OEM code page,
// but the platform draws every window text as ANSI, so an accented edit
// text would show wrong; edit windows get their text converted to ANSI as
// every other window does, and the engine converts it back to OEM whenever
// it reads it (item texts stay OEM).
//
// Departure: a dialog taller than the work area is meant to keep the place
// where the four edge corrections add up (centred, its title bar above the
// screen); here its title bar stays on the work area and the rest runs
// below, since a dialog whose title and first rows are off the screen
// cannot be used.
//
// A dialog larger than the work area (some of the column and seismic
// dialogs on a 1024 x 768 screen) scrolls: its window is cut to the work
// area and given scroll bars over its client area, whose items keep the
// places the resource gives them.  The placement rules above never rearrange
// items, and the callers address items by those places, so the layout
// stays and the view moves (the window system keeps the client pixels of
// the dialog whatever part is on view).  The focus moving to an item off
// the view brings it into view.
#define MODULO_FUENTE "dialogos (DIALOGOS)"

#include "dialogos.h"

#include <cstdio>
#include <cstring>

#include "arbitem.h"
#include "bucledlg.h"
#include "dlgevt.h"
#include "dlgwin.h"
#include "dxenlace.h"
#include "listaitm.h"
#include "popupitm.h"
#include "fuentes.h"
#include "iconos.h"
#include "plat_cp.h"
#include "plat_caja.h"
#include "plat_combo.h"
#include "plat_desplaza.h"
#include "plat_edicion.h"
#include "plat_fuente.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "scrtext.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// Stays empty until dlg_LeeAreaTrabajo fills it; dlg_TamanyoDlog takes an empty rectangle as "not
// read yet" and reads it then. Dialog rectangles are compared with it directly, so both must be in
// the same coordinates.
static rect16_t s_area = {0, 0, 0, 0};          // work area, main-window client pixels
// dlg_CreaVentanaItem compares each new radio button with this pair to decide whether it opens a
// new keyboard group, so the result depends on the order in which the windows are made.
static plat_hwnd_t s_ultimo_radio_dlg = NULL;   // dialog and group of the last radio button made
static int16_t s_ultimo_radio_grupo = -1;

// A 480-line screen counts as small and a 600-line one does not. The answer changes both the
// dialog margin and the height of button windows.
static BOOL pantalla_pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }
static int16_t margen(void) { return pantalla_pequenya() ? 6 : 8; }

// Reads the datos pointer as a packed number and never follows it. This holds just for the kinds
// up to _TextoEstatico, which is why dlg_TextoMnemonico checks the kind before using the word.
static uintptr_t palabra_mnemonico(qitem it) { return reinterpret_cast<uintptr_t>(it->datos); }

// Converts in place, one byte for one byte, so the length does not change and no room is needed.
// The bytes are walked as unsigned so that accented characters above 127 do not reach the table as
// negative values. NULL is accepted.
void dlg_EdicionAVentana(char *texto)
{
    for (unsigned char *p = reinterpret_cast<unsigned char *>(texto); p != NULL && *p != 0; p++) *p = plat_oem_a_ansi(*p);
}

// The inverse of dlg_EdicionAVentana, used by dlg_GetTextoItem on what it reads from an edit
// window.
void dlg_VentanaAEdicion(char *texto)
{
    for (unsigned char *p = reinterpret_cast<unsigned char *>(texto); p != NULL && *p != 0; p++) *p = plat_ansi_a_oem(*p);
}

// A copy of an OEM text converted for a window (ANSI).  Edit windows hold
// ANSI too, as every window the platform draws: an edit's text is converted
// back to OEM whenever the engine reads it.
static char *texto_ventana(const char *t, BYTE tipo)
{
    // NULL becomes an empty string, so the caller gets a copy in either case and must release it
    // with cad_libera.
    char *c = cad_duplica(t != NULL ? t : "");
    if (tipo == _EditText) dlg_EdicionAVentana(c);
    else cad_oem_a_ansi(c, 1);
    return c;
}

/* ---------------------------------------------------------------- empty functions */

int16_t i_FuncItemVacia(qdlog, qitem, qevt) { return 1; }
void i_FuncDibVacia(qdlog) {}
void i_FuncUsrItemVacio1(qdlog, qitem) {}
// Unlike the other empty functions this one marks the whole item window for repainting, when there
// is one.
void i_FuncUsrItemVacio2(qdlog qdlog, qitem qitem)
{
    (void)qdlog;
    if (qitem != NULL && qitem->hWControl != NULL) plat_ventana_invalida(qitem->hWControl, NULL, CIERTO);
}

/* ---------------------------------------------------------------- dialogs */

static qdlog crea_registro(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char *titulo, BYTE colortit,
                           BYTE colfondo)
{
    ASERTO(colortit < 16);
    ASERTO(colfondo < 16);
    // The zeroed record matters: no items, no window, no accelerator table, no marked radio
    // buttons and no title are all expressed as NULL.
    qdlog d = static_cast<qdlog>(mem_calloc(1, sizeof(struct dialogo_t)));
    d->tipo_control = cad_duplica(DLOG_CAD_CONTROL);
    d->id = -1;
    d->rect = {x1, y1, x2, y2};
    d->rectAplicado = d->rect;
    // The masks keep a colour inside 0 to 15 even if execution goes on after a failed assertion:
    // 17 would be stored as 1.
    d->colortit = static_cast<BYTE>(colortit & 0x0F);
    d->colfondo = static_cast<BYTE>(colfondo & 0x0F);
    d->estado = DLOG_CORRIENDO;
    d->resultado = -1;
    // An empty title is left as NULL, which dlg_AltoTitulo reads as "no title bar". No window
    // exists yet, so dlg_SetTitulo just stores the copy.
    if (titulo != NULL && titulo[0] != '\0') dlg_SetTitulo(d, titulo);
    return d;
}

// The window is given the title stored in the record, not the argument, so an empty title arrives
// as NULL.
qdlog dlg_CreaDlog(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char *titulo, BYTE colortit, BYTE colfondo)
{
    qdlog d = crea_registro(x1, y1, x2, y2, titulo, colortit, colfondo);
    dlg_CreaVentanaDlog(d, d->titulo);
    return d;
}

// For callers that need the record before, or without, its window. dlg_CreaVentanaDlog can add the
// window later; until then item windows cannot be made, because they need it as their parent.
qdlog dlg_CreaDlogSinVentana(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char *titulo, BYTE colortit,
                             BYTE colfondo)
{
    return crea_registro(x1, y1, x2, y2, titulo, colortit, colfondo);
}

// Makes the window disabled, not visible and with a provisional 100 x 100 size; the real place
// comes from the dialog's rect once its items have been measured. A dialog can have one window at
// a time, so a second call leaves the first in place.
void dlg_CreaVentanaDlog(qdlog qdlog, const char *titulo)
{
    ASERTO(qdlog->hdlg == NULL);
    if (qdlog->hdlg != NULL) return;
    uint32_t estilo = PLAT_WS_POPUP | PLAT_WS_DISABLED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU;
    // The title "~" is a marker and not a text to show: it selects a plain dialog frame without
    // caption or system menu.
    if (titulo != NULL && strcmp(titulo, "~") == 0) estilo = PLAT_WS_POPUP | PLAT_WS_DISABLED | PLAT_WS_DLGFRAME;
    char *t = titulo != NULL ? texto_ventana(titulo, _TextoEstatico) : NULL;
    qdlog->hdlg = plat_ventana_crea(0, DLG_CLASS_SB, t, estilo, 0, 0, 100, 100, bucle_GetVentanaPrincipal(), 0, NULL);
    if (t != NULL) cad_libera(t);
    ASERTO((qdlog->hdlg) != NULL);
    // This link from window to record is what dlg_GetDlogItem follows to find the dialog of an
    // item.
    if (qdlog->hdlg != NULL) plat_ventana_pon_datos(qdlog->hdlg, reinterpret_cast<intptr_t>(qdlog));
}

/* ---------------------------------------------------------------- item texts */

// Stores the text of an item by its kind's rule; returns the width prefix
// (-1 when none).
static int16_t guarda_texto(qdlog qdlog, qitem it, const char *texto)
{
    BYTE tipo = it->tipo;
    // These kinds carry no text of their own: text stays NULL, which libera_texto_item accepts as
    // long as no release function is set.
    if (tipo == _Icono || tipo == _PopUpItem || tipo == _BarraScroll) return -1;
    if (texto == NULL) texto = "";
    BOOL crudo = (qdlog->flags & DLOG_CRUDO) != 0;
    // In a raw dialog a leading "[n]" is ordinary text and is stored as it stands; the same goes
    // for the kinds not listed here.
    BOOL prefijo = !crudo && (tipo <= _Boton || tipo == _EditText || tipo == _BotonTecla || tipo == _RTFText ||
                              tipo == _TextoEstatico);
    // -1 means "no usable prefix", which is different from 0: "[]abc" gives width 0 and the text
    // "abc", while "[1x]abc" goes back to -1 and keeps all its characters.
    long n = -1;
    const char *resto = texto;
    if (prefijo && texto[0] == '[') {
        const char *c = strchr(texto, ']');
        if (c != NULL) {
            n = 0;
            for (const char *d = texto + 1; d < c; d++) {
                // The limit is tested before the multiplication, so n never passes 1000009 and
                // cannot overflow. A longer number such as "[9999999]" is then treated as plain
                // text.
                if (*d < '0' || *d > '9' || n > 100000) {
                    n = -1;
                    break;
                }
                n = n * 10 + (*d - '0');
            }
            if (n >= 0) resto = c + 1;
        }
    }
    size_t largo = strlen(resto);
    ASERTO(n < DLG_MAX_TEXTO);
    ASERTO(largo < DLG_MAX_TEXTO);
    // Both the width and the text must stay below the limit. On failure the item still gets an
    // empty string of its own, so later code can read and release text as usual.
    if (n >= DLG_MAX_TEXTO || largo >= DLG_MAX_TEXTO) {
        it->text = cad_duplica("");   // not stored
        return -1;
    }
    if (n < 0) {
        it->text = cad_duplica(texto);
        return -1;
    }
    // For static text the prefix is a repeat count over a pattern: "[5]ab" becomes "ababa" and
    // "[3]" becomes three blanks. The loop writes n bytes and no terminator, so it relies on
    // mem_crea_bytes returning zeroed memory.
    if (tipo == _TextoEstatico) {
        char *t = mem_crea_bytes(static_cast<size_t>(n) + 1);
        for (long k = 0; k < n; k++) t[k] = largo == 0 ? ' ' : resto[k % static_cast<long>(largo)];
        it->text = t;
        return static_cast<int16_t>(n);
    }
    // For the other kinds the prefix is a minimum room: "[10]abc" gets 11 bytes holding "abc",
    // while "[2]abc" gets 4, so the text is never cut.
    size_t tam = (static_cast<size_t>(n) > largo ? static_cast<size_t>(n) : largo) + 1;
    char *t = mem_crea_bytes(tam);
    memcpy(t, resto, largo);
    it->text = t;
    return static_cast<int16_t>(n);
}

// Releases the text by the item's own function if it has one, otherwise with cad_libera. It leaves
// funcLiberaDatos_text set, so whoever stores an ordinary text afterwards must clear it, as
// dlg_SetTextoItem and dlg_GetTextoItem do.
static void libera_texto_item(qitem it)
{
    if (it->text == NULL) {
        ASERTO(it->funcLiberaDatos_text == NULL);
        return;
    }
    if (it->funcLiberaDatos_text != NULL) it->funcLiberaDatos_text(it);
    else cad_libera(it->text);
    it->text = NULL;
}

/* ---------------------------------------------------------------- items */

static qitem nuevo_item(qdlog qdlog, const char *fichRes, int16_t id, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        BYTE flags, const char *texto, BYTE color, BYTE tipo, void *datos, dlg_func_item_t func,
                        BOOL ventana)
{
    ASERTO_PUNTERO(qdlog);
    if (qdlog == NULL) return NULL;
    // Checked before anything is allocated or linked, so an unknown kind leaves the dialog
    // untouched.
    if (tipo > DLG_MAX_TIPO) {
        ERROR_INTERNO();
        return NULL;
    }
    qitem it = static_cast<qitem>(mem_calloc(1, sizeof(struct item_t)));
    it->id = id;
    it->flags = flags;
    it->tipo = tipo;
    it->color = color;
    it->datos = datos;
    it->func = func;
    it->ritem = {x1, y1, x2, y2};
    // Items are appended, so the list keeps creation order, which is the order that searches by id
    // and dlg_PreparaItems follow. Linking comes before the text, data and window are made, so
    // dlg_LiberaDlog will find the item whatever happens in the later steps.
    it->anterior = qdlog->ultimoItem;
    if (qdlog->ultimoItem != NULL) qdlog->ultimoItem->siguiente = it;
    else qdlog->primerItem = it;
    qdlog->ultimoItem = it;

    int16_t n = guarda_texto(qdlog, it, texto);
    // A width prefix replaces the rectangle given by the caller with one row of n columns. It has
    // to happen before the window is made, because the window takes its size from ritem.
    if (n >= 0) res_CeldaARect(&it->ritem, tipo, -1, -1, 1, n);

    // The first button of each kind becomes the dialog's default or cancel button and later ones
    // are ordinary. This must precede the window, since dlg_CreaVentanaItem gives these two their
    // standard ids.
    if (tipo == _BotonOK && qdlog->OKBoton == NULL) qdlog->OKBoton = it;
    if (tipo == _BotonCancel && qdlog->CancelBoton == NULL) qdlog->CancelBoton = it;
    // The group number lies in the flags from bit 2 upwards. The table remembers the marked button
    // of each group; if two are created marked in one group, the later one is the one remembered.
    if (tipo == _RadioBoton && (flags & ITEM_MARCADO)) {
        int16_t g = static_cast<int16_t>((flags & ITEM_GRUPO) >> 2);
        if (g < DLG_NUM_GRUPOS_RADIO) qdlog->radio[g] = it;
    }
    // In a raw dialog no item window is made here, whatever the caller asked for.
    BOOL con_ventana = ventana && (qdlog->flags & DLOG_CRUDO) == 0;
    if (tipo == _Icono) {
        // On entry datos points to the caller's resource number. It is cleared first so that a
        // missing file name leaves NULL and not that pointer, which dlg_LiberaDlog would otherwise
        // release as an icon.
        it->datos = NULL;
        if (datos != NULL) {
            ASERTO_PUNTERO(fichRes);
            if (fichRes != NULL)
                it->datos = res_LeeIcono(fichRes, *static_cast<int16_t *>(datos), res_IdiomaActual());
        }
    } else if (tipo == _PopUpItem) {
        // For this kind the flags argument is a count and not state bits. The stored flags must be
        // replaced before dlg_CreaVentanaItem runs, because it reads visibility and enabling from
        // them.
        it->flags = 1;
        it->datos = NULL;
        // The window comes before the menu is read, and the sizing below also needs it to ask for
        // line heights.
        if (con_ventana) dlg_CreaVentanaItem(qdlog, it, tipo);
        // the flags argument is the number of entries the dropped list shows
        int16_t n = flags > 0 ? flags : 1;
        if (datos != NULL) {
            ASERTO_PUNTERO(fichRes);
            if (fichRes != NULL)
                pop_LeePopUp(qdlog, it, fichRes, *static_cast<int16_t *>(datos), n, 0,
                             static_cast<int16_t>((qdlog->flags & DLOG_CRUDO) != 0 ? static_cast<int>(rs_MENU_RAW) : static_cast<int>(rs_MENU)));
        }
        // Without a menu the box is sized here. A combo box's window height includes its dropped
        // list, while ritem covers just the closed field: with lines of 13, a field of 15 + 6 = 21
        // and 5 entries, the window is 86 high and ritem 21.
        if (it->datos == NULL && it->hWControl != NULL) {
            plat_hwnd_t hw = it->hWControl;
            int32_t linea = static_cast<int32_t>(plat_mensaje_envia(hw, PLAT_CB_GETITEMHEIGHT, 0, 0));
            int32_t campo = static_cast<int32_t>(plat_mensaje_envia(hw, PLAT_CB_GETITEMHEIGHT, static_cast<plat_wparam_t>(-1), 0)) + 6;
            // No width was given, so ten character widths of the current font are used.
            if (it->ritem.right <= it->ritem.left) it->ritem.right = static_cast<int16_t>(it->ritem.left + 10 * d_FONTX());
            it->ritem.bottom = static_cast<int16_t>(it->ritem.top + campo - 1);
            plat_ventana_mueve(hw, it->ritem.left, it->ritem.top, it->ritem.right - it->ritem.left, campo + n * linea, FALSO);
        }
    }
    // The pop-up already has its window, and a list's window is not made by this function.
    if (con_ventana && tipo != _ListaItem && tipo != _PopUpItem) dlg_CreaVentanaItem(qdlog, it, tipo);
    // A right edge of 0 means the caller gave just a position, so the size is worked out from the
    // text or icon. It runs after the window is made so that dlg_ColocaItem can move it too.
    if (it->ritem.right == 0) dlg_ColocaItem(it, x1, y1);
    return it;
}

qitem dlg_NuevoItem(qdlog qdlog, const char *fichRes, int16_t id, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    BYTE flags, const char *texto, BYTE color, BYTE tipo, void *datos, dlg_func_item_t func)
{
    return nuevo_item(qdlog, fichRes, id, x1, y1, x2, y2, flags, texto, color, tipo, datos, func, CIERTO);
}

// The item has no window until dlg_CreaVentanaItem is called for it; dlg_PreparaItems asserts that
// each item has one by then.
qitem dlg_NuevoItemSinVentana(qdlog qdlog, const char *fichRes, int16_t id, int16_t x1, int16_t y1, int16_t x2,
                              int16_t y2, BYTE flags, const char *texto, BYTE color, BYTE tipo, void *datos,
                              dlg_func_item_t func)
{
    return nuevo_item(qdlog, fichRes, id, x1, y1, x2, y2, flags, texto, color, tipo, datos, func, FALSO);
}

void libera_dialogo_si_hay(qdlog dialogo)
{
    if (dialogo != NULL) dlg_LiberaDlog(dialogo);
}

// Releases the dialog with its items, texts and accelerator table. The datosExtra pointers of
// dialog and items are not released here and remain the business of whoever set them.
void dlg_LiberaDlog(qdlog qdlog)
{
    if (qdlog == NULL) return;
    // The window goes first, while the item records still exist, because the item windows hold
    // pointers to those records and can receive messages while they are being destroyed.
    if (qdlog->hdlg != NULL) {
        plat_ventana_destruye(qdlog->hdlg);
        qdlog->hdlg = NULL;
    }
    qitem it = qdlog->primerItem;
    while (it != NULL) {
        // Read before the record is freed at the end of the turn.
        qitem sig = it->siguiente;
        if (it->datos != NULL) {
            // What datos owns depends on the kind. Kinds that fall to the default are left alone:
            // for buttons and static texts the field is read as a mnemonic word, not as memory to
            // free.
            switch (it->tipo) {
            case _EditText: case _RTFText: mem_free(it->datos); break;
            case _Icono: ico_Libera(static_cast<qicon>(it->datos)); break;
            case _PopUpItem: mnu_LiberaMenu(static_cast<menu_t *>(it->datos)); break;
            case _ListaItem: li_LiberaRegistro(static_cast<qlista>(it->datos)); break;
            case _ScrollText: st_Libera(it); break;
            default: break;
            }
        }
        libera_texto_item(it);
        mem_free(it);
        it = sig;
    }
    if (qdlog->hAccTable != NULL) plat_aceleradores_destruye(qdlog->hAccTable);
    if (qdlog->titulo != NULL) cad_libera(qdlog->titulo);
    cad_libera(qdlog->tipo_control);
    mem_free(qdlog);
}

/* ---------------------------------------------------------------- accessors */

qitem dlg_GetItem(qdlog qdlog, int16_t id)
{
    // Returns the first item with that id in creation order, so a duplicate id hides the later
    // item. An id that is not found fails the assertion and yields NULL.
    ASERTO_PUNTERO(qdlog);
    qitem it = qdlog != NULL ? qdlog->primerItem : NULL;
    while (it != NULL && it->id != id) it = it->siguiente;
    ASERTO_TEXTO(it != NULL, "qitem!=NULL");
    return it;
}

int16_t dlg_GetIdItem(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL ? qitem->id : -1; }
// A negative tipo asks for the kind without checking it; any other value must match the item's
// kind.
BYTE dlg_GetTipoItem(qitem qitem, int16_t tipo)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return 0;
    if (tipo >= 0) ASERTO(qitem->tipo == tipo);
    return qitem->tipo;
}
void *dlg_GetDatosItem(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL ? qitem->datos : NULL; }
void dlg_SetDatosItem(qitem qitem, void *datos) { ASERTO_PUNTERO(qitem); if (qitem != NULL) qitem->datos = datos; }
void *dlg_GetDatosExtraItem(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL ? qitem->datosExtra : NULL; }
void dlg_SetDatosExtraItem(qitem qitem, void *datos) { ASERTO_PUNTERO(qitem); if (qitem != NULL) qitem->datosExtra = datos; }
void *dlg_GetDatosExtraDlog(qdlog qdlog) { ASERTO_PUNTERO(qdlog); return qdlog != NULL ? qdlog->datosExtra : NULL; }
void dlg_SetDatosExtraDlog(qdlog qdlog, void *datos) { ASERTO_PUNTERO(qdlog); if (qdlog != NULL) qdlog->datosExtra = datos; }
void dlg_SetFuncDlog(qdlog qdlog, dlg_func_t func) { ASERTO_PUNTERO(qdlog); if (qdlog != NULL) qdlog->func = func; }
void dlg_SetFuncDib(qdlog qdlog, dlg_func_dib_t fdib) { ASERTO_PUNTERO(qdlog); if (qdlog != NULL) qdlog->fdib = fdib; }
void dlg_SetFuncItem(qitem qitem, dlg_func_item_t func) { if (qitem != NULL) qitem->func = func; }
void dlg_GetColoresDlog(qdlog qdlog, BYTE *colortit, BYTE *colfondo)
{
    ASERTO_PUNTERO(qdlog);
    if (qdlog == NULL) return;
    if (colortit != NULL) *colortit = qdlog->colortit;
    if (colfondo != NULL) *colfondo = qdlog->colfondo;
}
BOOL dlg_ItemHabilitado(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL && (qitem->flags & ITEM_HABILITADO); }
// Answers from the item's own flag, so it can be true while the dialog's window is not on the
// screen.
BOOL dlg_ItemVisible(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL && !(qitem->flags & ITEM_OCULTO); }
BOOL dlg_ItemMarcado(qitem qitem) { ASERTO_PUNTERO(qitem); return qitem != NULL && (qitem->flags & ITEM_MARCADO) != 0; }
int16_t dlg_GrupoRadio(qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return 0;
    ASERTO(qitem->tipo == _RadioBoton);
    int16_t g = static_cast<int16_t>((qitem->flags & ITEM_GRUPO) >> 2);
    ASERTO(g < DLG_NUM_GRUPOS_RADIO);
    // A group outside the table falls back to 0, so the result can index radio[] directly.
    return g < DLG_NUM_GRUPOS_RADIO ? g : 0;
}
// Returns the id of the marked button, not its position in the group. A group without a mark fails
// the assertion and gives -1.
int16_t dlg_RadioMarcado(qdlog qdlog, int16_t grupo)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO(grupo < DLG_NUM_GRUPOS_RADIO);
    if (qdlog == NULL || grupo < 0 || grupo >= DLG_NUM_GRUPOS_RADIO) return -1;
    ASERTO(qdlog->radio[grupo] != NULL);
    return qdlog->radio[grupo] != NULL ? qdlog->radio[grupo]->id : -1;
}
// The result belongs to the item for kinds other than lists, so the caller must not free it; see
// dlg_GetTextoItem for how long it stays valid.
char *dlg_TextoItemId(qdlog qdlog, int16_t id)
{
    qitem it = dlg_GetItem(qdlog, id);
    return it != NULL ? dlg_GetTextoItem(it) : NULL;
}

/* ---------------------------------------------------------------- marks and visibility */

void dlg_MarcaItem(qitem qitem, BOOL marcar)
{
    // Changes the flag and the window but not the dialog's radio table. Radio buttons should go
    // through dlg_MarcaRadio, or the table would still name the old button.
    if (qitem == NULL) return;
    if (marcar) qitem->flags |= ITEM_MARCADO;
    else qitem->flags &= static_cast<BYTE>(~ITEM_MARCADO);
    if (qitem->hWControl != NULL) {
        plat_mensaje_envia(qitem->hWControl, DW_BM_SETCHECK, marcar ? 1 : 0, 0);
        plat_ventana_redibuja(qitem->hWControl, NULL, NULL, PLAT_RDW_INVALIDATE | PLAT_RDW_ERASE | PLAT_RDW_ALLCHILDREN);
    }
}

void dlg_MarcaRadio(qdlog qdlog, qitem qitem)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO_PUNTERO(qitem);
    if (qdlog == NULL || qitem == NULL) return;
    int16_t g = dlg_GrupoRadio(qitem);
    // Already the marked one, so nothing is sent or repainted.
    if (qdlog->radio[g] == qitem) return;
    // The old button is unmarked before the new one is marked and recorded, keeping at most one
    // marked button per group and radio[g] pointing to it.
    if (qdlog->radio[g] != NULL) dlg_MarcaItem(qdlog->radio[g], FALSO);
    dlg_MarcaItem(qitem, CIERTO);
    qdlog->radio[g] = qitem;
}

void dlg_MarcaRadioId(qdlog qdlog, int16_t id) { dlg_MarcaRadio(qdlog, dlg_GetItem(qdlog, id)); }

// Leaves the group with no mark at all. Until another button is marked, dlg_RadioMarcado fails its
// assertion for this group.
void dlg_DesmarcaGrupoRadio(qdlog qdlog, int16_t grupo)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO(grupo >= 0 && grupo < DLG_NUM_GRUPOS_RADIO);
    if (qdlog == NULL || grupo < 0 || grupo >= DLG_NUM_GRUPOS_RADIO) return;
    if (qdlog->radio[grupo] != NULL) dlg_MarcaItem(qdlog->radio[grupo], FALSO);
    qdlog->radio[grupo] = NULL;
}

// Moves the focus away from an item of the active dialog that has it.
static void aparta_foco(qitem qitem)
{
    qdlog d = dlg_GetDlogPtr();
    if (d == NULL || qitem->hWControl == NULL) return;
    plat_hwnd_t f = plat_ventana_foco();
    // The focus may be on a window inside the control and not on the control itself, so
    // descendants count as well.
    if (f == qitem->hWControl || plat_ventana_es_descendiente(qitem->hWControl, f)) dlg_SetFoco(d, qitem, 1);
}

void dlg_VisibilidadItem(qitem qitem, BOOL mostrar)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    BOOL visible = (qitem->flags & ITEM_OCULTO) == 0;
    // BOOL can hold any non-zero value, so mostrar is normalised before the comparison. Nothing is
    // sent when the state is already the one asked for.
    if (visible == (mostrar != 0)) return;
    if (mostrar) {
        qitem->flags &= static_cast<BYTE>(~ITEM_OCULTO);
        // Shows the window without activating it, so the focus stays where it was.
        if (qitem->hWControl != NULL) plat_ventana_muestra(qitem->hWControl, PLAT_SW_SHOWNA);
    } else {
        // The focus leaves while the item is still visible; a hidden control that kept it would go
        // on receiving keys.
        aparta_foco(qitem);
        qitem->flags |= ITEM_OCULTO;
        if (qitem->hWControl != NULL) plat_ventana_muestra(qitem->hWControl, PLAT_SW_HIDE);
    }
}

void dlg_MuestraItem(qdlog, qitem qitem) { dlg_VisibilidadItem(qitem, CIERTO); }
void dlg_OcultaItem(qdlog, qitem qitem) { dlg_VisibilidadItem(qitem, FALSO); }

// Both ends of the id range are included, and ids without an item are simply passed over.
void dlg_MuestraItems(qdlog qdlog, int16_t idDesde, int16_t idHasta, BOOL mostrar)
{
    ASERTO_PUNTERO(qdlog);
    for (qitem it = qdlog != NULL ? qdlog->primerItem : NULL; it != NULL; it = it->siguiente)
        if (it->id >= idDesde && it->id <= idHasta) dlg_VisibilidadItem(it, mostrar);
}

void dlg_HabilitaItem(qitem qitem, BOOL habilitar)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    if (!habilitar) aparta_foco(qitem);
    if (habilitar) qitem->flags |= ITEM_HABILITADO;
    else qitem->flags &= static_cast<BYTE>(~ITEM_HABILITADO);
    if (qitem->hWControl == NULL) return;
    // A disabled edit keeps its window enabled and becomes read-only, so its text can still be
    // selected and scrolled. The enabling call also undoes a disabled state left from elsewhere.
    if (qitem->tipo == _EditText || qitem->tipo == _RTFText) {
        plat_ventana_habilita(qitem->hWControl, CIERTO);
        plat_mensaje_envia(qitem->hWControl, DW_EM_SETREADONLY, habilitar ? 0 : 1, 0);
    } else {
        plat_ventana_habilita(qitem->hWControl, habilitar);
    }
}

/* ---------------------------------------------------------------- list items */

static lista_celdas_t *lista_de(qitem it)
{
    ASERTO(it != NULL);
    if (it == NULL) return NULL;
    // The kind is checked before the cast, since datos means something different in each kind.
    ASERTO(it->tipo == _ListaItem);
    if (it->tipo != _ListaItem) return NULL;
    return static_cast<lista_celdas_t *>(it->datos);
}

uint32_t dlg_PrimeraCeldaLista(qitem it, uint16_t lin, uint16_t col, BOOL poner)
{
    lista_celdas_t *l = lista_de(it);
    if (l == NULL) return 0;
    uint32_t antes = static_cast<uint32_t>(l->lsup) | (static_cast<uint32_t>(l->cizq) << 16);
    if (poner) {
        if (lin < l->nlineas) l->lsup = lin;
        if (col < l->ncols) l->cizq = col;
        li_TeclaNavegacion(it, 0);
    }
    return antes;
}

// Returns the current cell as it was, packed like dlg_PrimeraCeldaLista's result. With modo 0 it
// just reads; 1 moves the cell; 2 to 4 also choose the first visible line. A coordinate of 0xFFFF
// keeps the present one, and one beyond the list becomes 0.
uint32_t dlg_CeldaActualLista(qitem it, uint16_t lin, uint16_t col, int16_t modo)
{
    lista_celdas_t *l = lista_de(it);
    if (l == NULL) return 0;
    uint32_t antes = static_cast<uint32_t>(l->edlin) | (static_cast<uint32_t>(l->edcol) << 16);
    if (modo == 0) return antes;
    if (lin == 0xFFFF) {
        ASERTO(col != 0xFFFF);
        // With both coordinates left as they are there is nothing to move to, so the call changes
        // nothing.
        if (col == 0xFFFF) return antes;
        lin = l->edlin;
    } else if (lin >= l->nlineas) {
        lin = 0;
    }
    if (col == 0xFFFF) {
        col = l->edcol;
    } else if (col >= l->ncols) {
        col = 0;
    }
    if (modo >= 2 && modo <= 4) {
        int32_t v = l->nvisibles, primera;
        if (modo == 2) primera = lin;
        else if (modo == 3) primera = lin > v / 2 ? lin - v / 2 : 0;
        else primera = lin > v ? lin - v : 0;
        // Keeps the last page full: 25 + 10 passes 30, so the first line becomes 20. A list
        // shorter than its window starts at 0.
        if (primera + v > l->nlineas) primera = l->nlineas < v ? 0 : l->nlineas - v;
        dlg_PrimeraCeldaLista(it, static_cast<uint16_t>(primera), l->cizq, CIERTO);
    }
    // A hidden list just has the cell noted in its record, without calling the function that acts
    // on the list itself.
    if (dlg_ItemVisible(it)) {
        li_SetCeldaActual(it, static_cast<int16_t>(lin), static_cast<int16_t>(col));
    } else {
        l->edlin = lin;
        l->edcol = col;
    }
    return antes;
}

uint32_t dlg_LeeCeldaActualLista(qitem it) { return dlg_CeldaActualLista(it, 0, 0, 0); }
uint32_t dlg_PonCeldaActualLista(qitem it, uint16_t lin, uint16_t col) { return dlg_CeldaActualLista(it, lin, col, 1); }

/* ---------------------------------------------------------------- events */

BOOL evt_EsRaton(qevt e) { return e->tipo == _EVT_MOUSE; }
BOOL evt_EsTeclado(qevt e) { return e->tipo == _EVT_KEYB; }
void evt_GetPosicion(qevt e, uint32_t *pos) { ASERTO_PUNTERO(pos); if (pos != NULL) *pos = e->posicion; }
BYTE evt_GetBoton(qevt e) { return e->boton; }
BYTE evt_GetTecla(qevt e) { return e->tecla; }
BYTE evt_GetCodigo(qevt e) { return e->codigo; }
BYTE evt_GetEstado(qevt e) { return e->estado; }
// The button is stored as a character, so it is compared with '1' and not with the number 1.
BOOL evt_EsClic(qevt e) { return e->tipo == _EVT_MOUSE && e->boton == '1'; }
BOOL evt_EsClicSecundario(qevt e) { return e->tipo == _EVT_MOUSE && e->boton == '2'; }
BOOL evt_EsIntro(qevt e) { return e->tipo == _EVT_KEYB && e->tecla == 13; }

/* ---------------------------------------------------------------- classes */

static void registra_clase(const char *nombre, uint32_t estilo, plat_proc_t proc, plat_cursor_t cursor)
{
    plat_clase_t c;
    // Fields not assigned below must be zero and not leftover stack contents.
    memset(&c, 0, sizeof c);
    c.nombre = nombre;
    c.estilo = estilo;
    c.proc = proc;
    c.cursor = cursor;
    BOOL regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
}

// Derives a class from a system one: reads its description, changes the name and the window
// procedure and registers the result, so all the other properties are inherited. The original
// procedure goes into *guardado, for the new one to hand on what it does not handle.
static void superclase(const char *nombre, const char *base, plat_proc_t proc, plat_proc_t *guardado)
{
    plat_clase_t c;
    BOOL regClass = plat_clase_lee(base, &c);
    ASERTO(regClass);
    if (!regClass) return;
    *guardado = c.proc;
    c.nombre = nombre;
    c.proc = proc;
    regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
}

void dlg_InicDialogos(void)
{
    registra_clase(DLG_CLASS_SB, PLAT_CS_VREDRAW | PLAT_CS_HREDRAW | PLAT_CS_SAVEBITS, dlg_ProcDialogo,
                   plat_cursor_sistema(PLAT_IDC_FLECHA));
    registra_clase(DLG_HELP_CLASS, PLAT_CS_VREDRAW | PLAT_CS_HREDRAW | PLAT_CS_SAVEBITS, dlg_ProcAyuda, NULL);
    // The saved procedures must be empty, so this runs once, or again after dlg_ReiniciaModulo has
    // cleared them.
    ASERTO(BUCLE_OLDEDITWNDPROC == NULL);
    ASERTO(BUCLE_OLDBUTTONWNDPROC == NULL);
    ASERTO(BUCLE_OLDSCROLLBARWNDPROC == NULL);
    superclase("_EditText", "EDIT", dlg_ProcEdit, &BUCLE_OLDEDITWNDPROC);
    superclase("_UserItem", "BUTTON", dlg_ProcUserItem, &BUCLE_OLDBUTTONWNDPROC);
    // Both this class and "_UserItem" save into the same variable. That works because both read
    // the procedure of "BUTTON" itself, which registering under a new name does not change.
    superclase("_RadioBoton", "BUTTON", dlg_ProcRadio, &BUCLE_OLDBUTTONWNDPROC);
    superclase("_BarraScroll", "ScrollBar", dlg_ProcScroll, &BUCLE_OLDSCROLLBARWNDPROC);
    li_InicClases();
    arb_RegistraClase();
    dx_RegistraClasesItems();
    dlg_LeeAreaTrabajo();
}

// Brings the module's variables back to their starting values, so that dlg_InicDialogos passes its
// assertions when called again.
void dlg_ReiniciaModulo(void)
{
    BUCLE_OLDEDITWNDPROC = BUCLE_OLDBUTTONWNDPROC = BUCLE_OLDSCROLLBARWNDPROC = NULL;
    s_area = {0, 0, 0, 0};
    s_ultimo_radio_dlg = NULL;
    s_ultimo_radio_grupo = -1;
}

// Text measuring and cell conversion depend on the selected font, so this must come before them.
// It does not restore the previous one: callers in this module wrap it in tguardar and treponer.
void dlg_SeleccionaFuente(qdlog qdlog)
{
    if (qdlog == NULL) return;
    if (qdlog->flags & DLOG_FUENTE_GRANDE) tfuente0();
    else tfuente1();
}

/* ---------------------------------------------------------------- item windows */

void dlg_CreaVentanaItem(qdlog qdlog, qitem qitem, BYTE tipo)
{
    ASERTO((qdlog->hdlg) != NULL);
    if (qdlog->hdlg == NULL || qitem == NULL) return;
    // From here on each way out must call treponer, including the error branch of the switch. The
    // dialog's font has to be selected before fnt_EnviaFuente, which is given just the window.
    tguardar();
    dlg_SeleccionaFuente(qdlog);
    // Called again for the same item, it replaces the window; the record and its text remain.
    if (qitem->hWControl != NULL) {
        plat_ventana_destruye(qitem->hWControl);
        qitem->hWControl = NULL;
    }
    // Ordinary items get their id shifted by a base. The default and cancel buttons get the
    // standard ids instead, so that keyboard handling by the window system can recognise them.
    // Accelerators read the id back from the window.
    int32_t id = qitem->id + DLG_ID_BASE;
    BOOL boton = tipo <= _Boton || tipo == _BotonTecla;
    if (boton && qitem == qdlog->OKBoton) id = PLAT_IDOK;
    if (boton && qitem == qdlog->CancelBoton) id = PLAT_IDCANCEL;

    uint32_t estilo = PLAT_WS_CHILD;
    BOOL habilitado = (qitem->flags & ITEM_HABILITADO) != 0;
    BOOL edicion = tipo == _EditText || tipo == _RTFText;
    // Disabled edits become read-only, as in dlg_HabilitaItem, and static texts get no disabled
    // style, which would draw them greyed.
    if (!habilitado) {
        if (edicion) estilo |= DW_ES_READONLY;
        else if (tipo != _TextoEstatico) estilo |= PLAT_WS_DISABLED;
    }
    if (!(qitem->flags & ITEM_OCULTO)) estilo |= PLAT_WS_VISIBLE;
    if (edicion && (qitem->flags & ITEM_MULTILINEA)) estilo |= PLAT_WS_VSCROLL | DW_ES_MULTILINE | DW_ES_AUTOVSCROLL;
    const rect16_t &r = qitem->ritem;
    // The bottom edge of ritem is inclusive but the width is right minus left: 10,20 to 109,39
    // makes a window 99 wide and 20 high. User items and progress bars count the right edge too
    // and get 100.
    int32_t ancho = r.right - r.left, alto = r.bottom - r.top + 1;
    if (tipo == _UserItem || tipo == _BarraProgreso) ancho++;

    const char *clase = NULL;
    uint32_t ext = 0;
    BOOL con_texto = CIERTO;
    switch (tipo) {
    case _BotonOK: case _BotonCancel: case _Boton: case _BotonTecla:
        clase = "BUTTON";
        estilo |= PLAT_WS_TABSTOP | DW_BS_PUSHBUTTON | DW_BS_VCENTER;
        break;
    case _CajaChequeo:
        clase = "BUTTON";
        estilo |= PLAT_WS_TABSTOP | DW_BS_CHECKBOX;
        break;
    case _RadioBoton: {
        clase = "_RadioBoton";
        estilo |= DW_BS_RADIOBUTTON;
        int16_t g = static_cast<int16_t>((qitem->flags & ITEM_GRUPO) >> 2);
        // The first button of a run opens a keyboard group and takes the tab stop. Buttons of
        // groups 0, 0, 1 made in that order open one at the first and one at the third; making
        // them as 0, 1, 0 would split group 0 in two.
        if (qdlog->hdlg != s_ultimo_radio_dlg || g != s_ultimo_radio_grupo) estilo |= PLAT_WS_GROUP | PLAT_WS_TABSTOP;
        s_ultimo_radio_dlg = qdlog->hdlg;
        s_ultimo_radio_grupo = g;
        break;
    }
    case _TextoEstatico:
        clase = "STATIC";
        break;
    case _EditText:
        clase = "_EditText";
        ext = PLAT_WS_EX_CLIENTEDGE;
        estilo |= PLAT_WS_TABSTOP;
        break;
    case _Icono:
        clase = "BUTTON";
        estilo |= PLAT_WS_TABSTOP | DW_BS_OWNERDRAW;
        con_texto = FALSO;
        break;
    case _PopUpItem:
        clase = "COMBOBOX";
        estilo |= PLAT_WS_TABSTOP | PLAT_WS_VSCROLL | DW_CBS_DROPDOWNLIST;
        con_texto = FALSO;
        break;
    case _UserItem: clase = "_UserItem"; estilo |= PLAT_WS_TABSTOP; break;
    case _ListaItem: clase = "_ListaItem"; ext = PLAT_WS_EX_CLIENTEDGE; estilo |= PLAT_WS_TABSTOP; break;
    case _ScrollText: clase = "_ScrollText"; estilo |= PLAT_WS_TABSTOP; break;
    case _BarraScroll:
        clase = "_BarraScroll";
        // The shape decides the direction: a bar taller than wide is vertical, and a square one is
        // horizontal.
        estilo |= PLAT_WS_TABSTOP | (r.right - r.left < r.bottom - r.top ? DW_SBS_VERT | DW_SBS_LEFTALIGN
                                                                           : DW_SBS_HORZ | DW_SBS_TOPALIGN);
        con_texto = FALSO;
        break;
    case _ArbolItem: clase = "_ArbolItem"; estilo |= PLAT_WS_TABSTOP; break;
    case _RTFText: clase = "RichEdit"; ext = PLAT_WS_EX_CLIENTEDGE; estilo |= PLAT_WS_TABSTOP; break;
    case _BarraProgreso: clase = "msctls_progress32"; ext = PLAT_WS_EX_STATICEDGE; break;
    default:
        ERROR_INTERNO();
        treponer();
        return;
    }
    char *t = con_texto ? texto_ventana(qitem->text, tipo) : NULL;
    // List windows get their item record as the creation parameter, so they can have it while they
    // are being created. The others receive it just afterwards through the window data.
    qitem->hWControl = plat_ventana_crea(ext, clase, con_texto ? (tipo == _PopUpItem ? "" : t) : NULL, estilo,
                                         r.left, r.top, ancho, alto, qdlog->hdlg, id,
                                         tipo == _ListaItem ? qitem : NULL);
    if (t != NULL) cad_libera(t);
    ASERTO((qitem->hWControl) != NULL);
    if (qitem->hWControl != NULL) {
        plat_ventana_pon_datos(qitem->hWControl, reinterpret_cast<intptr_t>(qitem));
        // The window starts unmarked, so a mark already in the flags has to be sent to it.
        if (tipo == _CajaChequeo || tipo == _RadioBoton)
            plat_mensaje_envia(qitem->hWControl, DW_BM_SETCHECK, (qitem->flags & ITEM_MARCADO) ? 1 : 0, 0);
        if (tipo == _EditText && (qitem->flags & ITEM_MULTILINEA))
            plat_mensaje_envia(qitem->hWControl, DW_EM_LIMITTEXT, 1000, 0);
        if (edicion && !habilitado) plat_mensaje_envia(qitem->hWControl, DW_EM_SETREADONLY, 1, 0);
        if (tipo == _PopUpItem) plat_mensaje_envia(qitem->hWControl, DW_CB_SETEXTENDEDUI, 1, 0);
        fnt_EnviaFuente(qitem->hWControl);
    }
    treponer();
}

// Turns ritem, which is in dialog pixels, into the window's place with a correction for each kind.
// It is the one to call after changing ritem of an existing window; it does not repaint.
void dlg_MueveVentanaItem(qitem qitem)
{
    ASERTO((qitem) != NULL);
    if (qitem == NULL) return;
    ASERTO((qitem->hWControl) != NULL);
    if (qitem->hWControl == NULL) return;
    const rect16_t &r = qitem->ritem;
    int32_t x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top + 1;
    BOOL grande = !pantalla_pequenya();
    switch (qitem->tipo) {
    case _BotonOK: case _BotonCancel: case _Boton: case _BotonTecla:
        // For ritem rows 20 to 39, a normal screen gives a button 22 high starting at 19, and a
        // small one gives 21 starting at 20.
        y = grande ? r.top - 1 : r.top;
        h = r.bottom - r.top + (grande ? 3 : 2);
        break;
    case _TextoEstatico: {
        // Static text is lowered by the edge thickness plus 2 and shortened by as much, so its
        // bottom row does not move: with an edge of 2, rows 20 to 39 become 24 to 39.
        int32_t e = plat_metrica_sistema(PLAT_SM_CYEDGE) + 2;
        y = r.top + e;
        h = r.bottom - r.top + 1 - e;
        break;
    }
    case _EditText: case _RTFText:
        y = r.top + 1;
        h = r.bottom - r.top;
        break;
    case _PopUpItem: {
        // The present size is kept because the window height includes the dropped list. Using the
        // height of ritem would leave no room for the entries.
        plat_rect_t v;
        plat_ventana_rect(qitem->hWControl, &v);
        w = v.der - v.izq;
        h = v.abj - v.arr;
        break;
    }
    case _UserItem: case _BarraProgreso:
        w = r.right - r.left + 1;
        break;
    case _ListaItem:
        // A list works out its own window size, so the common move below is skipped.
        li_AjustaTamanyo(qitem);
        return;
    default:
        break;
    }
    plat_ventana_mueve(qitem->hWControl, x, y, w, h, FALSO);
}

// Returns a new string, which the caller frees, with '&' before the mnemonic letter. The position
// is in bits 8 to 14 of the word: 0x0300 gives 3, and "Guardar" becomes "Gua&rdar".
char *dlg_TextoMnemonico(qitem qitem)
{
    const char *t = qitem->text != NULL ? qitem->text : "";
    uintptr_t palabra = palabra_mnemonico(qitem);
    if (qitem->tipo > _TextoEstatico || palabra == DLG_MNEMONICO_NINGUNO) return cad_duplica(t);
    size_t pos = (palabra >> 8) & 0x7F, largo = strlen(t);
    if (pos >= largo) return cad_duplica(t);   // beyond the current text: no mnemonic
    // Two bytes more than the text: one for the '&' and one for the terminator, which the last
    // memcpy brings along.
    char *r = static_cast<char *>(mem_malloc(largo + 2));
    memcpy(r, t, pos);
    r[pos] = '&';
    memcpy(r + pos + 1, t + pos, largo - pos + 1);
    return r;
}

// Sends font, text and place to each item window before the dialog is used. Items without a window
// fail the assertion and are skipped.
void dlg_PreparaItems(qdlog qdlog)
{
    ASERTO_PUNTERO(qdlog);
    if (qdlog == NULL) return;
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) {
        ASERTO_TEXTO(it->hWControl != NULL, "qitem->hWControl");
        if (it->hWControl == NULL) continue;
        fnt_EnviaFuente(it->hWControl);
        // Later kinds keep the window text they have; just these can carry a mnemonic mark.
        if (it->tipo <= _TextoEstatico && it->text != NULL) {
            char *m = dlg_TextoMnemonico(it);
            cad_oem_a_ansi(m, 1);
            plat_ventana_pon_texto(it->hWControl, m);
            cad_libera(m);
        }
        dlg_MueveVentanaItem(it);
    }
}

// With x and y given the item is moved; with negative values it stays and just its size is worked
// out again, which is how dlg_SetTextoItem uses it. The caller must have selected the dialog's
// font, because sizes are counted in cells.
void dlg_ColocaItem(qitem qitem, int16_t x, int16_t y)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    BYTE t = qitem->tipo;
    rect16_t &r = qitem->ritem;
    if (t <= _EditText || t == _BotonTecla || t == _RTFText) {
        int16_t alto = 1, ancho = static_cast<int16_t>(qitem->text != NULL ? strlen(qitem->text) : 0);
        // A multi-line edit keeps the rows and columns it has, since its size cannot be told from
        // the length of its text.
        if ((t == _EditText || t == _RTFText) && (qitem->flags & ITEM_MULTILINEA) && qitem->hWControl != NULL)
            res_RectACelda(qitem, NULL, NULL, &alto, &ancho);
        int16_t fila = -1, columna = -1;
        if (x >= 0 && y >= 0) {
            // The pixel position is put into the rectangle so that res_RectACelda can find the
            // cell it falls in; the rectangle is then rebuilt from that cell, which snaps the item
            // to the grid.
            r.left = x;
            r.top = y;
            res_RectACelda(qitem, &fila, &columna, NULL, NULL);
        }
        res_CeldaARect(&r, t, fila, columna, alto, ancho);
    } else if (t == _Icono) {
        qicon ic = static_cast<qicon>(qitem->datos);
        // Without an icon there is no size to apply, so neither the rectangle nor the window
        // changes.
        if (ic == NULL) return;
        r.right = static_cast<int16_t>(r.left + ic->npix);
        r.bottom = static_cast<int16_t>(r.top + ic->npix);
    } else {
        // The remaining kinds are moved with their size unchanged. Without a rectangle or a
        // position there is nothing to do here.
        if (x >= 0 && y >= 0 && r.right > 0) {
            int16_t ancho = static_cast<int16_t>(r.right - r.left), alto = static_cast<int16_t>(r.bottom - r.top);
            ASERTO(ancho > 0 && alto > 0);
            r = {x, y, static_cast<int16_t>(x + ancho), static_cast<int16_t>(y + alto)};
        }
    }
    if (qitem->hWControl != NULL) dlg_MueveVentanaItem(qitem);
}

/* ---------------------------------------------------------------- texts and titles */

void dlg_SetTextoItem(qdlog qdlog, qitem qitem, const char *texto)
{
    if (qdlog == NULL || qitem == NULL) return;
    // Copied before the old text is released, because texto may be the item's own text, obtained
    // from dlg_GetTextoItem.
    char *nuevo = cad_duplica(texto != NULL ? texto : "");
    // Too long a text is refused whole and the item keeps the one it had.
    if (strlen(nuevo) >= DLG_MAX_TEXTO) {
        ASERTO_TEXTO(FALSO, "strlen(texto) < DLG_MAX_TEXTO");
        cad_libera(nuevo);
        return;
    }
    libera_texto_item(qitem);
    // The new text is an ordinary string, so a special release function left from the old one must
    // not be applied to it.
    qitem->funcLiberaDatos_text = NULL;
    qitem->text = nuevo;
    rect16_t antes = qitem->ritem;
    tguardar();
    dlg_SeleccionaFuente(qdlog);
    dlg_ColocaItem(qitem, -1, -1);
    treponer();
    // An item may widen with its text but not shrink: going from 12 characters to 5 puts back the
    // previous rectangle, so the layout does not move.
    if (qitem->ritem.right - qitem->ritem.left < antes.right - antes.left) {
        qitem->ritem = antes;
        if (qitem->hWControl != NULL) dlg_MueveVentanaItem(qitem);
    }
    if (qitem->hWControl != NULL) {
        // The window gets the text without trailing blanks, while the record keeps them until
        // dlg_GetTextoItem trims them.
        char *v = cad_duplica_sin_blancos_finales(qitem->text);
        if (qitem->tipo == _EditText) dlg_EdicionAVentana(v);
        else cad_oem_a_ansi(v, 1);
        BOOL resSetWindowText = plat_ventana_pon_texto(qitem->hWControl, v);
        ASERTO(resSetWindowText);
        cad_libera(v);
        if (qitem->tipo == _RTFText) dlg_FuenteRTF(qitem);
    }
    dlg_RedibujaItem(qdlog, qitem);
}

// For edits the window holds the current text, so each call reads it back, converts it to OEM and
// replaces the stored copy. A pointer from an earlier call on the same edit is therefore no longer
// valid; copy the text if it must last.
char *dlg_GetTextoItem(qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return NULL;
    if (qitem->tipo == _ListaItem) return li_TextoActual(qitem);
    if ((qitem->tipo == _EditText || qitem->tipo == _RTFText) && qitem->hWControl != NULL) {
        int n = plat_ventana_long_texto(qitem->hWControl);
        char *t = mem_crea_bytes(static_cast<size_t>(n) + 2);
        plat_ventana_texto(qitem->hWControl, t, static_cast<size_t>(n) + 1);
        if (qitem->tipo == _EditText) dlg_VentanaAEdicion(t);
        else cad_ansi_a_oem(t);
        libera_texto_item(qitem);
        qitem->funcLiberaDatos_text = NULL;
        qitem->text = t;
    }
    // Trims the stored string itself, so blanks put there by a width prefix are lost from the
    // record after the first reading.
    if (qitem->text != NULL) cad_quita_blancos_finales(qitem->text);
    return qitem->text;
}

void dlg_SetTitulo(qdlog qdlog, const char *titulo)
{
    ASERTO(qdlog != NULL);
    ASERTO(titulo != NULL);
    if (qdlog == NULL || titulo == NULL) return;
    char *nuevo = cad_duplica(titulo);
    if (qdlog->titulo != NULL) cad_libera(qdlog->titulo);
    qdlog->titulo = nuevo;
    // Before the window exists the title is just stored, and dlg_CreaDlog hands it over when it
    // makes the window.
    if (qdlog->hdlg != NULL) {
        char *v = texto_ventana(titulo, _TextoEstatico);
        BOOL resSetWindowText = plat_ventana_pon_texto(qdlog->hdlg, v);
        ASERTO(resSetWindowText);
        cad_libera(v);
    }
}

void dlg_FuenteRTF(qitem qitem)
{
    ASERTO(qitem->tipo == _RTFText);
    if (qitem->tipo != _RTFText || qitem->hWControl == NULL) return;
    plat_formato_car_t f = {};
    // The mask names the fields that count; the rest of the structure is ignored by the control.
    f.mascara = PLAT_CFM_FACE | PLAT_CFM_SIZE | PLAT_CFM_COLOR | PLAT_CFM_CHARSET;
    f.efectos = PLAT_CFE_AUTOCOLOR;
    f.alto = 9 * 20;            // 9 points in twips
    f.juego = 1;                // default character set
    f.paso_familia = 0x20;      // Swiss family
    snprintf(f.cara, sizeof f.cara, "%s", "MS Sans Serif");
    plat_mensaje_envia(qitem->hWControl, PLAT_EM_SETCHARFORMAT, PLAT_SCF_DEFAULT, reinterpret_cast<plat_lparam_t>(&f));
}

/* ---------------------------------------------------------------- size and place */

int16_t dlg_AltoTitulo(qdlog qdlog)
{
    return qdlog->titulo != NULL ? static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CYCAPTION)) : 0;
}

// Width the title needs: the text plus room for three caption buttons, so 120 pixels of text with
// buttons of 18 give 174. It is 0 without a title or a window, and then it does not limit the
// dialog.
int16_t dlg_AnchoTitulo(qdlog qdlog)
{
    if (qdlog->titulo == NULL || qdlog->hdlg == NULL) return 0;
    plat_dc_t *dc = plat_ventana_dc(qdlog->hdlg);
    int32_t w = 0, h = 0;
    char *t = texto_ventana(qdlog->titulo, _TextoEstatico);
    if (dc != NULL) {
        plat_dc_tamanyo_texto(dc, t, -1, &w, &h);
        plat_ventana_libera_dc(qdlog->hdlg, dc);
    }
    cad_libera(t);
    return static_cast<int16_t>(w + 3 * plat_metrica_sistema(PLAT_SM_CXSMSIZE));
}

void dlg_AreaTrabajo(rect16_t *r) { *r = s_area; }

void dlg_TamanyoDlog(qdlog qdlog, int16_t *ancho, int16_t *alto, int16_t *altoTitulo, BOOL todos)
{
    tguardar();
    dlg_SeleccionaFuente(qdlog);
    if (s_area.right <= s_area.left || s_area.bottom <= s_area.top) dlg_LeeAreaTrabajo();
    int16_t maxd = 0, maxa = 0;
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) {
        if (!todos && (it->flags & ITEM_OCULTO)) continue;
        if (it->ritem.right > maxd) maxd = it->ritem.right;
        if (it->ritem.bottom > maxa) maxa = it->ritem.bottom;
    }
    int16_t m = margen();
    int16_t w = static_cast<int16_t>(maxd + m + 1), at = dlg_AnchoTitulo(qdlog);
    // A dialog with narrow contents is widened until its title can be read.
    if (w < at) w = at;
    if (ancho != NULL) *ancho = w;
    if (alto != NULL) *alto = static_cast<int16_t>(maxa + m + 1);
    if (altoTitulo != NULL) *altoTitulo = dlg_AltoTitulo(qdlog);
    treponer();
}

void dlg_DimensionaDlog(qdlog qdlog, const rect16_t *rectRef, int16_t ancho, int16_t alto, int16_t altoTitulo)
{
    // No drawing surface has been set up yet, so there is nothing to centre on: the dialog just
    // takes its size at the origin.
    if (d_XSIZE() <= 0 || d_PANTXSIZE() <= 0) {
        ASERTO(d_XSIZE() == 0);
        ASERTO(d_YSIZE() == 0);
        ASERTO(d_PANTXSIZE() == 0);
        ASERTO(d_PANTYSIZE() == 0);
        qdlog->rect = {0, 0, static_cast<int16_t>(ancho - 1), static_cast<int16_t>(alto - 1)};
        qdlog->rectAplicado = qdlog->rect;
        return;
    }
    rect16_t todo;
    // Too large for the work area with its title bar: the reference asked for is dropped and the
    // whole drawing surface is used instead.
    if (s_area.right - s_area.left < ancho || s_area.bottom - s_area.top < alto + altoTitulo) {
        todo = {0, 0, static_cast<int16_t>(d_XSIZE() - 1), static_cast<int16_t>(d_YSIZE() - 1)};
        rectRef = &todo;
    }
    dlg_CentraEnRect(qdlog, rectRef, ancho, alto, altoTitulo);
}

void dlg_CentraEnRect(qdlog qdlog, const rect16_t *rectRef, int16_t ancho, int16_t alto, int16_t altoTitulo)
{
    rect16_t ref;
    if (rectRef != NULL) {
        ref = *rectRef;
    } else {
        plat_rect_t c = {0, 0, d_XSIZE(), d_YSIZE()};
        if (bucle_GetVentanaPrincipal() != NULL) plat_ventana_rect_cliente(bucle_GetVentanaPrincipal(), &c);
        ref = {static_cast<int16_t>(c.izq), static_cast<int16_t>(c.arr), static_cast<int16_t>(c.der),
               static_cast<int16_t>(c.abj)};
    }
    int32_t W = ref.right - ref.left + 1, H = ref.bottom - ref.top + 1;
    int32_t left = ref.left + (W - ancho) / 2;
    // rect is the area below the title bar, so the bar's height is added after centring both
    // together. For 400 x 300 with a bar of 20 on 0,0 to 1023,767, left is 312 and top is 20 + 448
    // / 2 = 244.
    int32_t top = altoTitulo + ref.top + (H - alto - altoTitulo) / 2;
    qdlog->rect = {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + ancho - 1),
                   static_cast<int16_t>(top + alto - 1)};
    dlg_AjustaAreaTrabajo(qdlog, altoTitulo);
}

void dlg_AjustaAreaTrabajo(qdlog qdlog, int16_t altoTitulo)
{
    rect16_t r = qdlog->rect;
    // Each edge passed adds its own shift. A dialog 30 pixels below the area moves up 30; one
    // wider than the area and centred on it, -100 to 1100 over 0 to 1000, gets -100 and +100 and
    // stays.
    int32_t dx = 0, dy = 0;
    if (r.right > s_area.right) dx -= r.right - s_area.right;
    if (r.bottom > s_area.bottom) dy -= r.bottom - s_area.bottom;
    if (r.left < s_area.left) dx += s_area.left - r.left;
    if (r.top < s_area.top + altoTitulo) dy += s_area.top + altoTitulo - r.top;
    // Taller than the work area: the title bar stays on it (the shifts
    // above would centre it with its title off the screen).
    if (r.top + dy < s_area.top + altoTitulo) dy = s_area.top + altoTitulo - r.top;
    qdlog->rect = {static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy),
                   static_cast<int16_t>(r.right + dx), static_cast<int16_t>(r.bottom + dy)};
    qdlog->rectAplicado = qdlog->rect;
}

// Counts hidden items as well, so the dialog already has room for them when they are shown.
void dlg_CentraDlog(qdlog qdlog, const rect16_t *rect)
{
    int16_t w, h, at;
    dlg_TamanyoDlog(qdlog, &w, &h, &at, CIERTO);
    dlg_DimensionaDlog(qdlog, rect, w, h, at);
}

// Counts just the visible items, so the dialog fits what it shows at the moment.
void dlg_ColocaDlogEnRect(qdlog qdlog, const rect16_t *rect)
{
    int16_t w, h, at;
    dlg_TamanyoDlog(qdlog, &w, &h, &at, FALSO);
    dlg_DimensionaDlog(qdlog, rect, w, h, at);
}

// Returns CIERTO if the dialog could go exactly where asked and FALSO if an edge of the work area
// moved it. Just the record changes; the window is not moved here.
BOOL dlg_MueveDlog(qdlog qdlog, int16_t x, int16_t y)
{
    int32_t w = qdlog->rect.right - qdlog->rect.left, h = qdlog->rect.bottom - qdlog->rect.top;
    int32_t l = x, t = y;
    BOOL libre = CIERTO;
    if (l < s_area.left) l = s_area.left, libre = FALSO;
    if (t < s_area.top) t = s_area.top, libre = FALSO;
    if (l + w > s_area.right) l = s_area.right - w, libre = FALSO;
    if (t + h > s_area.bottom) t = s_area.bottom - h, libre = FALSO;
    qdlog->rect = {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(l + w),
                   static_cast<int16_t>(t + h)};
    qdlog->rectAplicado = qdlog->rect;
    return libre;
}

void dlg_ColocaDlogEnZona(qdlog qdlog, int16_t x)
{
    int16_t y = static_cast<int16_t>(d_YSIZE() - d_PANTY() - d_PANTYSIZE() + 16);
    int32_t w = qdlog->rectAplicado.right - qdlog->rectAplicado.left;
    int32_t ultima = d_PANTX() + d_PANTXSIZE() - 1;
    // Keeps 5 pixels free at the right of the drawing area: with its last column at 799 and a
    // width of 300, x = 600 becomes 494. dlg_MueveDlog then applies the work area limits.
    if (x + w + 5 > ultima) x = static_cast<int16_t>(ultima - w - 5);
    dlg_MueveDlog(qdlog, x, y);
}

void dlg_LeeAreaTrabajo(void)
{
    plat_rect_t r;
    plat_area_trabajo(&r);
    plat_punto_t a = {r.izq, r.arr}, b = {r.der, r.abj};
    plat_hwnd_t p = bucle_GetVentanaPrincipal();
    // The system gives the area in screen coordinates, while dialogs are placed in those of the
    // main window, so both corners are converted. Without a main window the screen values are
    // kept.
    if (p != NULL) {
        BOOL resB = plat_ventana_pantalla_a_cliente(p, &a) && plat_ventana_pantalla_a_cliente(p, &b);
        ASERTO(resB);
    }
    s_area = {static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
              static_cast<int16_t>(b.y)};
}

void dlg_AplicaRect(qdlog qdlog) { qdlog->rectAplicado = qdlog->rect; }

/* ---------------------------------------------------------------- dialogs larger than the work area */

void dlg_AjustaVista(qdlog qdlog)
{
    plat_hwnd_t h = qdlog->hdlg;
    if (h == NULL) return;
    // The bars and the shifted origin of an earlier call are removed first, so the function can be
    // repeated after the dialog has been placed again at its full size.
    uint32_t estilo = plat_ventana_estilo(h) & ~(PLAT_WS_VSCROLL | PLAT_WS_HSCROLL);
    uint32_t ext = plat_ventana_estilo_ext(h);
    plat_ventana_pon_estilo(h, estilo);
    plat_ventana_pon_origen_cliente(h, 0, 0);
    const int32_t cw = qdlog->rect.right - qdlog->rect.left, ch = qdlog->rect.bottom - qdlog->rect.top;
    plat_rect_t w, a;
    plat_ventana_rect(h, &w);
    plat_area_trabajo(&a);
    if (w.izq >= a.izq && w.arr >= a.arr && w.der <= a.der && w.abj <= a.abj) return;
    plat_rect_t marco = {0, 0, 0, 0};
    // Fitting the frame around an empty rectangle gives the thickness of borders and caption
    // together, without scroll bars.
    plat_ventana_ajusta_rect(&marco, estilo, ext);
    const int32_t mw = marco.der - marco.izq, mh = marco.abj - marco.arr;
    // Inside the work area: moved in where it passes an edge, cut where it
    // is larger than the area.
    const int32_t ancho_max = a.der - a.izq, alto_max = a.abj - a.arr;
    int32_t x = w.izq, y = w.arr;
    // The left and top corrections come last and so prevail: a window larger than the area starts
    // at its top-left corner and keeps its title in view.
    if (x + (w.der - w.izq) > a.der) x = a.der - (w.der - w.izq);
    if (y + (w.abj - w.arr) > a.abj) y = a.abj - (w.abj - w.arr);
    if (x < a.izq) x = a.izq;
    if (y < a.arr) y = a.arr;
    const int32_t bv = plat_metrica_sistema(PLAT_SM_CXVSCROLL), bh = plat_metrica_sistema(PLAT_SM_CYHSCROLL);
    BOOL vert = FALSO, horz = FALSO;
    // Take an area of 1000 x 700 without frame, bars of 17 and contents of 1100 x 690. The first
    // turn finds just the horizontal bar; the second sees 690 against 683 and adds the vertical
    // one.
    for (int vuelta = 0; vuelta < 2; vuelta++) {   // a bar takes room the other may then need
        vert = ch > alto_max - mh - (horz ? bh : 0);
        horz = cw > ancho_max - mw - (vert ? bv : 0);
    }
    const int32_t vista_w = horz ? ancho_max - mw - (vert ? bv : 0) : cw;
    const int32_t vista_h = vert ? alto_max - mh - (horz ? bh : 0) : ch;
    if (vista_w <= 0 || vista_h <= 0) return;   // no room for any view: left as placed
    if (!vert && !horz) {   // it fits once moved in
        plat_ventana_mueve(h, x, y, w.der - w.izq, w.abj - w.arr, FALSO);
        return;
    }
    if (vert) estilo |= PLAT_WS_VSCROLL;
    if (horz) estilo |= PLAT_WS_HSCROLL;
    plat_ventana_pon_estilo(h, estilo);
    plat_ventana_mueve(h, x, y, vista_w + mw + (vert ? bv : 0), vista_h + mh + (horz ? bh : 0), FALSO);
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    if (vert) {
        // The range covers all the contents and the page is the visible part, so the last position
        // is the difference: 690 rows with 683 in view can move by 7.
        info.min = 0, info.max = ch - 1, info.pagina = static_cast<uint32_t>(vista_h), info.pos = 0;
        plat_desplaza_pon_info(h, PLAT_SB_VERT, &info, CIERTO);
    }
    if (horz) {
        info.min = 0, info.max = cw - 1, info.pagina = static_cast<uint32_t>(vista_w), info.pos = 0;
        plat_desplaza_pon_info(h, PLAT_SB_HORZ, &info, CIERTO);
    }
}

// Puts the view at (x, y) on the bars that exist, each kept in its range.
static void pon_vista(qdlog qdlog, int32_t x, int32_t y)
{
    plat_hwnd_t h = qdlog->hdlg;
    uint32_t estilo = plat_ventana_estilo(h);
    // Starts from the present origin, so a direction without a scroll bar keeps its value whatever
    // the caller passes.
    plat_punto_t o = {0, 0};
    plat_ventana_origen_cliente(h, &o);
    if (estilo & PLAT_WS_HSCROLL) {
        plat_desplaza_pon_posicion(h, PLAT_SB_HORZ, x, CIERTO);
        o.x = plat_desplaza_posicion(h, PLAT_SB_HORZ);   // the bar keeps it in its range
    }
    if (estilo & PLAT_WS_VSCROLL) {
        plat_desplaza_pon_posicion(h, PLAT_SB_VERT, y, CIERTO);
        o.y = plat_desplaza_posicion(h, PLAT_SB_VERT);
    }
    plat_ventana_pon_origen_cliente(h, o.x, o.y);
}

void dlg_DesplazaVista(qdlog qdlog, uint32_t mensaje, uint32_t codigo, int32_t posicion)
{
    if (qdlog == NULL || qdlog->hdlg == NULL) return;
    const int barra = mensaje == PLAT_WM_HSCROLL ? PLAT_SB_HORZ : PLAT_SB_VERT;
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    if (!plat_desplaza_info(qdlog->hdlg, barra, &info)) return;
    // Before the font has a height a line counts as 16 pixels. A page step leaves one line in
    // common with the previous view: 683 visible rows move 667.
    const int32_t linea = d_FONTY() > 0 ? d_FONTY() : 16, pagina = static_cast<int32_t>(info.pagina);
    int32_t p = info.pos;
    switch (codigo) {
    case PLAT_SB_LINEUP: p -= linea; break;
    case PLAT_SB_LINEDOWN: p += linea; break;
    case PLAT_SB_PAGEUP: p -= pagina > linea ? pagina - linea : pagina; break;
    case PLAT_SB_PAGEDOWN: p += pagina > linea ? pagina - linea : pagina; break;
    case PLAT_SB_THUMBTRACK: case PLAT_SB_THUMBPOSITION: p = posicion; break;
    case PLAT_SB_TOP: p = info.min; break;
    // This is past the last valid position; the bar brings it back when pon_vista sets it. The
    // same holds for the steps above, which are not limited here.
    case PLAT_SB_BOTTOM: p = info.max; break;
    default: return;
    }
    plat_punto_t o = {0, 0};
    plat_ventana_origen_cliente(qdlog->hdlg, &o);
    // The other direction is passed with its present origin, so it does not move.
    if (barra == PLAT_SB_HORZ) pon_vista(qdlog, p, o.y);
    else pon_vista(qdlog, o.x, p);
}

void dlg_MuestraEnVista(qdlog qdlog, const rect16_t *r)
{
    if (qdlog == NULL || qdlog->hdlg == NULL || r == NULL) return;
    if (!(plat_ventana_estilo(qdlog->hdlg) & (PLAT_WS_VSCROLL | PLAT_WS_HSCROLL))) return;
    plat_rect_t v;
    plat_ventana_rect_cliente(qdlog->hdlg, &v);
    // The client rectangle starts at the view's origin, so it can be compared directly with item
    // rectangles, which are in the coordinates of the whole dialog.
    int32_t x = v.izq, y = v.arr;
    const int32_t w = v.der - v.izq, a = v.abj - v.arr;
    // The right and bottom edges are brought in first and the left and top last, so an item larger
    // than the view shows its beginning. With 683 rows in view from 0, an item at 700 to 719 moves
    // the view to 36.
    if (r->right > x + w) x = r->right - w;
    if (r->left < x) x = r->left;
    if (r->bottom > y + a) y = r->bottom - a;
    if (r->top < y) y = r->top;
    if (x != v.izq || y != v.arr) pon_vista(qdlog, x, y);
}

/* ---------------------------------------------------------------- accelerators */

void dlg_AnyadeAcelerador(qdlog qdlog, qitem qitem, int16_t numFunc, int16_t modificadores)
{
    // Adds function key F1 to F10 as a shortcut for an item. The item's window must exist, because
    // the command sent is that window's id.
    ASERTO(numFunc >= 1 && numFunc <= 10);
    ASERTO((qitem->hWControl) != NULL);
    if (numFunc < 1 || numFunc > 10 || qitem->hWControl == NULL) return;
    int nAceleradores = qdlog->hAccTable != NULL ? plat_aceleradores_lee(qdlog->hAccTable, NULL, 0) : 0;
    // A table cannot be extended, so its entries are copied into an array with one place more and
    // a new table is made from it. The old one is destroyed once its entries have been copied.
    plat_acelerador_t *t = static_cast<plat_acelerador_t *>(mem_calloc(static_cast<size_t>(nAceleradores) + 1,
                                                                        sizeof(plat_acelerador_t)));
    if (qdlog->hAccTable != NULL) {
        ASERTO(nAceleradores > 0);
        int nAcelAux = plat_aceleradores_lee(qdlog->hAccTable, t, nAceleradores);
        ASERTO(nAcelAux == nAceleradores);
    }
    plat_acelerador_t &e = t[nAceleradores];
    e.vk = static_cast<uint16_t>(PLAT_VK_F1 + numFunc - 1);
    e.modificadores = 0;
    // Bit 8 is Alt and bit 4 is Control; either of the two lowest bits means Shift, so 1, 2 and 3
    // give the same shortcut.
    if (modificadores & 8) e.modificadores |= PLAT_FACC_ALT;
    if (modificadores & 3) e.modificadores |= PLAT_FACC_MAYUS;
    if (modificadores & 4) e.modificadores |= PLAT_FACC_CONTROL;
    e.orden = static_cast<uint16_t>(plat_ventana_id(qitem->hWControl));
    if (qdlog->hAccTable != NULL) plat_aceleradores_destruye(qdlog->hAccTable);
    qdlog->hAccTable = plat_aceleradores_crea(t, nAceleradores + 1);
    ASERTO((qdlog->hAccTable) != NULL);
    mem_free(t);
}

/* ---------------------------------------------------------------- redraw and clip */

void dlg_Redibuja(qdlog qdlog, int16_t modo)
{
    // A modo of -1 asks for no repainting. With any other value the window and its items are
    // painted before the call returns.
    if (modo == -1) return;
    ASERTO(qdlog->hdlg);
    if (qdlog->hdlg == NULL) return;
    BOOL retRedraw = plat_ventana_redibuja(qdlog->hdlg, NULL, NULL,
                                           PLAT_RDW_INVALIDATE | PLAT_RDW_ERASE | PLAT_RDW_ALLCHILDREN |
                                               PLAT_RDW_UPDATENOW);
    ASERTO(retRedraw);
}

void dlg_RedibujaItem(qdlog, qitem qitem)
{
    if (qitem == NULL || (qitem->flags & ITEM_OCULTO)) return;
    ASERTO(qitem->hWControl != NULL);
    if (qitem->hWControl == NULL) return;
    // The window is first put where ritem says, so a caller that has changed the rectangle needs
    // no separate move. Hidden items have already been left out.
    dlg_MueveVentanaItem(qitem);
    BOOL retRedraw = plat_ventana_redibuja(qitem->hWControl, NULL, NULL,
                                           PLAT_RDW_INVALIDATE | PLAT_RDW_FRAME | PLAT_RDW_ALLCHILDREN |
                                               PLAT_RDW_ERASE | PLAT_RDW_UPDATENOW);
    ASERTO(retRedraw);
}

void dlg_RedibujaItems(qdlog qdlog)
{
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) dlg_RedibujaItem(qdlog, it);
}

void dlg_RestauraClip(void)
{
    // Puts back the update region as the clip of the current device context; with no active dialog
    // or no context there is nothing to restore.
    if (dlg_GetDlogPtr() == NULL || bucle_GetHDC() == NULL) return;
    plat_dc_pon_clip(bucle_GetHDC(), bucle_GetRgnUpdate());
}

void dlg_ClipRect(const rect16_t *rect)
{
    if (rect == NULL) dlg_RestauraClip();
    else d_Clip(CLIP_OUT, rect->left, rect->top, rect->right, rect->bottom);
}

/* ---------------------------------------------------------------- other */

qdlog dlg_GetDlogItem(qitem qitem)
{
    // Goes from the item's window to its parent and reads the record that dlg_CreaVentanaDlog
    // stored there, so it serves for items that already have their window.
    plat_hwnd_t hwParent = qitem != NULL ? plat_ventana_padre(qitem->hWControl) : NULL;
    ASERTO(hwParent);
    qdlog d = hwParent != NULL ? reinterpret_cast<qdlog>(plat_ventana_datos(hwParent)) : NULL;
    ASERTO_TEXTO(d != NULL, "qdlog");
    if (d == NULL) return NULL;
    // Checks that the record and the window point to each other, which would fail if the parent
    // were not a window of this module.
    ASERTO_TEXTO(d->hdlg == hwParent, "qdlog->hdlg == hwParent");
    return d;
}

// Presses a button as a click would: the pointer is moved onto it, the click is sent and the
// pointer goes back. punto is in dialog client pixels; with NULL the place is 2 pixels inside the
// item's corner. Returns 0 when the item is hidden or has no window.
BOOL dlg_PulsaBoton(qdlog qdlog, int16_t id, const plat_punto_t *punto)
{
    qitem it = dlg_GetItem(qdlog, id);
    if (it == NULL || (it->flags & ITEM_OCULTO) || it->hWControl == NULL) return 0;
    plat_punto_t antes;
    plat_cursor_posicion(&antes);
    plat_punto_t p = punto != NULL ? *punto : plat_punto_t{it->ritem.left + 2, it->ritem.top + 2};
    BOOL resB = plat_ventana_cliente_a_pantalla(qdlog->hdlg, &p);
    ASERTO(resB);
    plat_cursor_pon_posicion(p.x, p.y);
    // The message is sent and not posted, so the button's action has run before the pointer is put
    // back. Neither the dialog nor the item is used after this.
    plat_mensaje_envia(it->hWControl, DW_BM_CLICK, 0, 0);
    plat_cursor_pon_posicion(antes.x, antes.y);
    return 1;
}

void dlg_DespiertaBucle(qdlog qdlog)
{
    // The message is posted, so the call returns at once and the dialog's loop receives it when it
    // next reads its queue.
    BOOL salida = plat_mensaje_publica(qdlog->hdlg, DLG_MSG_DESPIERTA, 0, 0);
    ASERTO(salida != 0);
}
