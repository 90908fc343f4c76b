// dlgmenu.cpp - the event handling the three dialogs of the menu share.
#define MODULO_FUENTE "dlgmenu (HALVET)"
#include "dlgmenu.h"

#include "ayuda.h"
#include "bucledlg.h"
#include "halvet.h"
#include "recurgen.h"
#include "sonido.h"
#include "utilbmp.h"
#include "velkmsg.h"
#include "veassert.h"
#include "zonas.h"

// The run in progress (one at a time: the menu's dialogs never nest).
static const dlgm_menu_t *s_menu = NULL;
// Holds the button's item id, not its picture number; -1 means that no button's picture has been
// recorded yet.
static int16_t s_dibujo_actual = -1;   // the button whose picture is shown
// Not cleared by dlgm_ejecuta, so an observer stays for later runs until it is replaced.
static dlg_func_t s_observador = NULL;

// NULL removes the observer. One that returns 0 keeps the event from the dialog's own handling in
// evento_dialogo.
void dlgm_pon_observador(dlg_func_t func) { s_observador = func; }

// NULL outside a run, for a null item and for an item that is not one of the menu's buttons;
// callers rely on this to ignore other items.
static const dlgm_boton_t *boton_de_item(qitem it)
{
    if (s_menu == NULL || it == NULL) return NULL;
    for (int16_t k = 0; k < s_menu->num_botones; k++)
        if (s_menu->botones[k].item == it->id) return &s_menu->botones[k];
    return NULL;
}

// Searches the menu it is given, not the one in progress, so it works without a dialog open.
int16_t dlgm_resultado_item(const dlgm_menu_t *menu, int16_t item)
{
    for (int16_t k = 0; menu != NULL && k < menu->num_botones; k++)
        if (menu->botones[k].item == item) return menu->botones[k].resultado;
    return -1;
}

static void pulsa(const dlgm_boton_t *b)
{
    // The beep comes first, then the dialog is told to end with the button's result, which
    // dlgm_ejecuta checks against its table.
    if (b->pitido) sonido_pitido(SONIDO_DEFECTO);
    dlg_TerminaDlog(b->resultado);
}

static int16_t evento_boton(qdlog, qitem it, qevt e)
{
    const dlgm_boton_t *b = boton_de_item(it);
    if (b == NULL || e == NULL) return 1;
    // boton is a character: '1', not the number 1.
    if (e->tipo == _EVT_MOUSE && e->boton == '1') {
        pulsa(b);
        return 0;
    }
    if (e->tipo == _EVT_KEYB && e->tecla == '\r') {
        pulsa(b);
        return 0;
    }
    return 1;
}

// The picture of button b, once it holds the focus.
static void muestra_dibujo(qdlog q, const dlgm_boton_t *b)
{
    // Called on nearly every event, so it leaves at once when the picture is already the right
    // one.
    if (s_menu->item_dibujo < 0 || b->dibujo < 0 || s_dibujo_actual == b->item) return;
    qitem dibujo = dlg_GetItem(q, s_menu->item_dibujo);
    if (dibujo == NULL) return;
    // Recorded only after the picture's item was found; otherwise a later event tries again.
    s_dibujo_actual = b->item;
    bmc_ImagenItem(q, dibujo, b->dibujo);
}

static BOOL dentro(const rect16_t *r, uint32_t posicion)
{
    // The low half is x and the high half y, both signed: 0x0014000A gives x 10, y 20, and a half
    // of 0xFFFF gives -1. The right and bottom edges are outside, so two buttons that touch never
    // both match.
    const int16_t x = static_cast<int16_t>(posicion & 0xFFFF), y = static_cast<int16_t>(posicion >> 16);
    return x >= r->left && x < r->right && y >= r->top && y < r->bottom;
}

// The observer goes first, then the key that presses the focused button, then the picture. The
// picture's part returns 1, so those events go on to their usual handling.
static int16_t evento_dialogo(qdlog q, qevt e)
{
    if (s_menu == NULL || e == NULL) return 1;
    if (s_observador != NULL && s_observador(q, e) == 0) return 0;
    // A key without a character has tecla 0 and is told by codigo.
    if (e->tipo == _EVT_KEYB && e->tecla == 0 && e->codigo == DLGM_TECLA_PULSA) {
        const dlgm_boton_t *b = boton_de_item(dlg_GetItemFoco(q));
        if (b != NULL) {
            pulsa(b);
            return 0;
        }
        return 1;
    }
    if (s_menu->item_dibujo < 0) return 1;
    // the focus first, then the pointer, which moves the focus with it
    const dlgm_boton_t *foco = boton_de_item(dlg_GetItemFoco(q));
    // Checked on whatever event arrives, which is how a focus moved by the keyboard gets its
    // picture.
    if (foco != NULL) muestra_dibujo(q, foco);
    if (e->tipo == _EVT_MOUSE) {
        for (int16_t k = 0; k < s_menu->num_botones; k++) {
            const dlgm_boton_t *b = &s_menu->botones[k];
            // A button without a picture does not take the focus from the pointer.
            if (b->dibujo < 0) continue;
            qitem it = dlg_GetItem(q, b->item);
            // The last test keeps the focus from being set again at every movement over the same
            // button.
            if (it != NULL && dentro(&it->ritem, e->posicion) && s_dibujo_actual != b->item) {
                dlg_SetFoco(q, it, 0);
                muestra_dibujo(q, b);
            }
        }
    }
    return 1;
}

// Returns the resultado of the button that closed the dialog, or 0. A null menu or a dialog that
// cannot be read also gives 0, so a caller cannot tell these from the exit button.
int16_t dlgm_ejecuta(const dlgm_menu_t *menu)
{
    ASERTO_PUNTERO(menu);
    if (menu == NULL) return 0;
    qdlog q = res_LeeDialogo(HALVET_RECURSOS, menu->dialogo, RES_IDIOMA_DEFECTO);
    if (q == NULL) return 0;
    // Must be set before the dialog runs, since the event functions find their buttons through it.
    s_menu = menu;
    s_dibujo_actual = -1;
    if (menu->titulo != NULL) {   // the catalog's text: the title shows what it is given
        char *titulo = msg_expande(menu->titulo);
        dlg_SetTitulo(q, titulo != NULL ? titulo : menu->titulo);
        if (titulo != NULL) msg_libera(titulo);
    }
    for (int16_t k = 0; k < menu->num_nombres; k++) {
        qitem it = dlg_GetItem(q, menu->nombres[k][0]);
        // Each pair is the item's id, then the number of its text in the catalog.
        if (it != NULL) dlg_SetTextoItem(q, it, msg_texto_actual(static_cast<uint16_t>(menu->nombres[k][1])));
    }
    if (menu->item_portada >= 0) bmc_ItemImagenMMN(q, dlg_GetItem(q, menu->item_portada), menu->fich_portada);
    if (menu->item_dibujo >= 0) {
        qitem d = dlg_GetItem(q, menu->item_dibujo);
        h_BotonImagen(q, d, menu->fich_dibujo, NULL, 1);
        // Disabled because it only displays: the choice is made with the other buttons.
        dlg_HabilitaItem(d, FALSO);
    }
    hlp_par_t ayudas[16];
    int16_t num_ayudas = 0;
    for (int16_t k = 0; k < menu->num_botones; k++) {
        const dlgm_boton_t *b = &menu->botones[k];
        qitem it = dlg_GetItem(q, b->item);
        const char *f[3] = {b->fichero, b->fichero, b->fichero};
        h_BotonImagenResolucion(q, it, f, NULL, 1, -1, 1, b->imagen);
        dlg_SetFuncItem(it, evento_boton);
        // A button whose ayuda is 0 or less gets no entry, and the table takes no more than 16.
        if (b->ayuda > 0 && num_ayudas < 16) ayudas[num_ayudas++] = {b->item, b->ayuda};
    }
    // the first program's picture until another button takes the focus
    for (int16_t k = 0; k < menu->num_botones && menu->item_dibujo >= 0; k++)
        if (menu->botones[k].dibujo >= 0) {
            // s_dibujo_actual stays at -1 here, so the first focused button that has a picture
            // still draws its own.
            bmc_ImagenItem(q, dlg_GetItem(q, menu->item_dibujo), menu->botones[k].dibujo);
            break;
        }
    dlg_SetFuncDlog(q, evento_dialogo);
    hlp_AyudaDlog(q, ayudas, num_ayudas, HALVET_CATALOGO);
    int16_t r = hlp_EjecutaDlogAyuda(q, NULL);
    hlp_LiberaAyuda(q);
    dlg_LiberaDlog(q);
    // Cleared after the dialog is released; from then on the event functions find no menu and
    // return 1.
    s_menu = NULL;
    s_dibujo_actual = -1;
    // a close other than by a button of the menu ends as the exit button
    BOOL de_boton = FALSO;
    for (int16_t k = 0; k < menu->num_botones; k++)
        if (menu->botones[k].resultado == r) de_boton = CIERTO;
    // A result found in no button becomes 0, whatever its value.
    return de_boton ? r : 0;
}
