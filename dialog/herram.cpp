// herram.cpp - item tools: numbers in items, pop-ups, frames, list cells,
// columns with "Idem", square buttons and heap arrays.
#define MODULO_FUENTE "herram (DIALOGOS)"

#include "herram.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "escalas.h"
#include "listaitm.h"
#include "menures.h"
#include "plat_pantalla.h"
#include "popupitm.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// Dialog code uses these helpers to turn numbers into item text and back, refill and drop pop-ups,
// draw frames, edit columns of repeated values and resize heap blocks. What they change lives in
// the items (text, rectangle, flags, data pointer) and in the caller's arrays. A pop-up is filled
// by h_LlenaPopUp, which swaps its menu, then placed, shown, dropped and hidden, and its selection
// is read back by id. h_EligeEnColumnaIdem hands that selection to h_CambiaValorColumnaIdem, which
// updates the values and can repaint them through h_MuestraColumnaIdem. Both array insertions and
// deletions copy the parts around the changed range into a new block.
static BOOL pantalla_pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }

/* ---------------------------------------------------------------- numbers */

void h_FormateaValor(char *texto, double valor, uint16_t decimales)
{
    if (fabs(valor) <= 1e-8) {
        strcpy(texto, "0");
        return;
    }
    // snprintf returns the length the whole text needs, even when it had to cut it, so n above
    // H_MAX_VALOR reveals a number that did not fit. 1e30 with 2 decimals needs 34 characters and
    // is rewritten as "1e+30".
    int n = snprintf(texto, H_MAX_VALOR + 1, "%.*f", static_cast<int>(decimales), valor);
    if (n < 0 || n > H_MAX_VALOR) {
        // too long for the field in fixed form
        snprintf(texto, H_MAX_VALOR + 1, "%g", valor);
        return;
    }
    // Zeros are stripped only after a decimal point: "2.50" becomes "2.5" and "3.00" becomes "3",
    // while 1200 with 0 decimals has no point and keeps its zeros.
    if (strchr(texto, '.') != NULL) {
        size_t k = strlen(texto);
        while (k > 0 && texto[k - 1] == '0') texto[--k] = '\0';
        if (k > 0 && texto[k - 1] == '.') texto[--k] = '\0';
    }
}

void h_SetValorItem(qdlog qdlog, qitem it, double valor, uint16_t decimales)
{
    char t[H_MAX_VALOR + 1];
    h_FormateaValor(t, valor, decimales);
    dlg_SetTextoItem(qdlog, it, t);
}

void h_SetValorItemRango(qdlog qdlog, qitem it, double min, double max, double valor, uint16_t decimales)
{
    // A NaN fails both comparisons, so it empties the text like a value out of range.
    if (valor >= min && valor <= max) h_SetValorItem(qdlog, it, valor, decimales);
    else dlg_SetTextoItem(qdlog, it, "");
}

int16_t h_LeeValorItem(qitem it, double min, double max, double *valor)
{
    ASERTO_PUNTERO(valor);
    const char *t = dlg_GetTextoItem(it);
    if (t == NULL || valor == NULL) return 0;
    double v;
    // sscanf stops at the first character that is no part of the number, so "12 mm" reads as 12.
    // The range test is written as a negated "inside" so that a NaN is refused too.
    if (sscanf(t, "%lf", &v) != 1 || !(v >= min && v <= max)) return 0;
    *valor = v;
    return 1;
}

/* ---------------------------------------------------------------- pop-ups */

void h_LlenaPopUp(qdlog qdlog, qitem pop, const char *const textos[], int16_t n, int16_t seleccion, int16_t ancho,
                  int16_t filasVisibles)
{
    ASERTO_PUNTERO(pop);
    if (pop == NULL) return;
    // The old menu's id must be read before the menu is freed; the new menu takes it over below,
    // so lookups by id still match after a refill.
    qmenu viejo = static_cast<qmenu>(dlg_GetDatosItem(pop));
    ASERTO(viejo != NULL);
    int16_t id = viejo != NULL ? viejo->id : 0;
    if (viejo != NULL) {
        // Detached before it is freed, so the item does not point at a dead menu while the new one
        // is being built.
        dlg_SetDatosItem(pop, NULL);
        mnu_LiberaMenu(viejo);
    }
    if (n < 0) n = 0;
    // The width grows to the longest text, counting at most 60. Entries are formatted into 60-byte
    // buffers, so the limit leaves 59 characters and the terminator.
    for (int16_t k = 0; k < n; k++) {
        size_t largo = textos[k] != NULL ? strlen(textos[k]) : 0;
        if (largo > static_cast<size_t>(ancho)) ancho = static_cast<int16_t>(largo > 60 ? 60 : largo);
    }
    if (ancho > 60) ancho = 60;
    if (ancho < 1) ancho = 1;
    qmenu m = mnu_CreaMenu(n);
    for (int16_t k = 0; k < n; k++) {
        char b[60];
        snprintf(b, sizeof b, "%s", textos[k] != NULL ? textos[k] : "");
        size_t largo = strlen(b);
        if (largo > static_cast<size_t>(ancho)) b[ancho - 1] = '\0';
        // 59 characters mean the buffer is full, so a text of 59 or more ends in "..": one of 70
        // keeps its first 57 characters.
        if (largo == 59) b[57] = b[58] = '.';
        char e[60];
        // Pads with blanks on the right: with ancho 10, "Si" becomes 9 characters wide. The field
        // width is a minimum, so a text of 10 characters goes in whole.
        snprintf(e, sizeof e, "%-*s", ancho - 1, b);
        mnu_SetOpcion(m, k, e, 1);
    }
    const BYTE colores[4] = {8, 1, 4, 0};
    memcpy(m->colores, colores, 4);
    m->id = id;
    dlg_SetDatosItem(pop, m);
    // No more rows than entries: 3 texts with filasVisibles 8 ask for 3 rows.
    mnu_IniciaMenu(m, 8, filasVisibles < n ? filasVisibles : n, 0);
    pop_LlenaPopUp(qdlog, pop, m);
    // An empty list has no entry to select, so the call is left out.
    if (n > 0) pop_SetSeleccion(qdlog, pop->id, seleccion < 0 ? 0 : seleccion);
}

void h_LlenaPopUpTexto(qdlog qdlog, qitem pop, const char *texto, int16_t numOpc, int16_t opc, int16_t ancho,
                       int16_t filasVisibles)
{
    ASERTO(numOpc > opc);
    char **piezas = NULL;
    int32_t nLineas = texto != NULL ? cad_divide_en_lineas(texto, 10, &piezas) : 0;
    ASERTO(nLineas > 0);
    ASERTO(texto != NULL);
    ASERTO(numOpc == nLineas);
    // The number of lines found decides how many entries there are; numOpc serves only the
    // assertions. The upper limit keeps the cast to int16_t from changing the count.
    if (nLineas > 0 && nLineas <= SHRT_MAX)
        h_LlenaPopUp(qdlog, pop, piezas, static_cast<int16_t>(nLineas), opc, ancho, filasVisibles);
    // The pieces can go now, because h_LlenaPopUp formats each text into a local buffer and passes
    // that to the menu, not the piece itself.
    if (piezas != NULL) cad_libera_lineas(nLineas, piezas);
}

int16_t h_DespliegaPopUp(qdlog qdlog, qitem pop)
{
    ASERTO_PUNTERO(pop);
    if (qdlog == NULL || pop == NULL) return -1;
    dlg_MuestraItem(qdlog, pop);
    BOOL elegido = pop_Despliega(qdlog, pop);
    dlg_OcultaItem(qdlog, pop);
    // The result of pop_Despliega decides between a choice and -1. h_PopUpEnPunto and
    // h_PopUpEnCelda do not look at it and return the selection as it stands, so leaving their
    // list without choosing gives back the earlier entry.
    return elegido ? pop_GetSeleccion(qdlog, pop->id) : static_cast<int16_t>(-1);
}

int16_t h_PopUpEnPunto(qdlog qdlog, qitem pop, qitem user, double x, double y, const char *const textos[], int16_t n,
                       int16_t ancho, int16_t seleccion, int16_t filasVisibles)
{
    ASERTO_TEXTO(qdlog != NULL, "(dialogo) != NULL");
    ASERTO_TEXTO(pop != NULL, "(popup) != NULL");
    ASERTO_TEXTO(user != NULL, "(useritem) != NULL");
    if (qdlog == NULL || pop == NULL || user == NULL) return -1;
    // filled first, so that the size kept inside the user item is the final one
    h_LlenaPopUp(qdlog, pop, textos, n, seleccion, ancho, filasVisibles);
    // Converts x and y in place from world units to pixels. The next step turns the vertical axis
    // over, since item rectangles count downwards: with a d_YSIZE() of 400, a y of 100 becomes
    // 300.
    esc_PuntoAPixels(&x, &y);
    y = d_YSIZE() - y;
    int32_t w = pop->ritem.right - pop->ritem.left, h = pop->ritem.bottom - pop->ritem.top;
    const rect16_t &u = user->ritem;
    int32_t left = static_cast<int32_t>(x), top = static_cast<int32_t>(y);
    // The far edge is applied first and the near edge last, so a pop-up larger than the item lines
    // up with its left or top. For an item from 100 to 200, width 120 and x 150, left goes to 80
    // and then to 100.
    left = std::min<int32_t>(left, u.right - w);
    left = std::max<int32_t>(left, u.left);
    top = std::min<int32_t>(top, u.bottom - h);
    top = std::max<int32_t>(top, u.top);
    dlg_ColocaItem(pop, static_cast<int16_t>(left), static_cast<int16_t>(top));
    if (pop->hWControl != NULL) dlg_MueveVentanaItem(pop);
    dlg_MuestraItem(qdlog, pop);
    pop_Despliega(qdlog, pop);
    dlg_OcultaItem(qdlog, pop);
    return pop_GetSeleccion(qdlog, pop->id);
}

/* ---------------------------------------------------------------- item state and geometry */

void h_CambiaMarcaItem(qdlog qdlog, qitem it)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    dlg_MarcaItem(it, !dlg_ItemMarcado(it));
    dlg_RedibujaItem(qdlog, it);
}

void h_ParpadeaItem(qdlog, qitem it)
{
    ASERTO_PUNTERO(it);
    if (it != NULL) dlg_Parpadea(&it->ritem);
}

void h_RectItemAbsoluto(qdlog qdlog, qitem it, rect16_t *r)
{
    ASERTO_PUNTERO(r);
    if (qdlog == NULL || it == NULL || r == NULL) return;
    *r = it->ritem;
    // Item rectangles are relative to the dialog, so its origin is added: an item at left 20 in a
    // dialog at left 100 gives 120.
    r->left = static_cast<int16_t>(r->left + qdlog->rect.left);
    r->right = static_cast<int16_t>(r->right + qdlog->rect.left);
    r->top = static_cast<int16_t>(r->top + qdlog->rect.top);
    r->bottom = static_cast<int16_t>(r->bottom + qdlog->rect.top);
}

int16_t h_PuntoEnItem(qdlog, qitem it, punto16_t punto)
{
    if (it == NULL) return 0;
    return dlg_PuntoEnRect(punto, &it->ritem) ? 1 : 0;
}

void h_MueveRect(rect16_t *r, int16_t x, int16_t y)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    // The far edges come first because they need the old left and top to keep the size: left 10,
    // right 50 moved to x 100 gives right 140.
    r->right = static_cast<int16_t>(r->right - r->left + x);
    r->bottom = static_cast<int16_t>(r->bottom - r->top + y);
    r->left = x;
    r->top = y;
}

/* ---------------------------------------------------------------- 3D frames */

static void anillo(const rect16_t &r, int16_t a, int16_t b)
{
    // Colour a paints the top and left sides, b the bottom and right. Light first looks raised,
    // dark first sunken.
    gcolor(a);
    d_linea(r.left, r.top, r.right, r.top);
    d_linea(r.left, r.top, r.left, r.bottom);
    gcolor(b);
    d_linea(r.left, r.bottom, r.right, r.bottom);
    d_linea(r.right, r.top, r.right, r.bottom);
}

static void encoge(rect16_t &r)
{
    r.left++;
    r.top++;
    r.right--;
    r.bottom--;
}

void h_DibujaMarco3D(rect16_t *rect, int16_t tipo, int16_t grosor)
{
    ASERTO_PUNTERO(rect);
    if (rect == NULL || tipo == H_MARCO_NINGUNO) return;
    BOOL mono = d_NCOLORES() == 2;
    // With two colours both shades are 7, so the rings are plain lines without relief.
    int16_t claro = mono ? 7 : 15, oscuro = mono ? 7 : 8;
    gguardar();
    if (tipo == H_MARCO_GRABADO) {
        // Two rings with the shades swapped make the groove. encoge works here on the caller's
        // rectangle, not on a copy as in the other kinds.
        anillo(*rect, oscuro, claro);
        encoge(*rect);
        anillo(*rect, claro, oscuro);
    } else {
        rect16_t r = *rect;
        // Each ring lies one pixel inside the one before, so grosor 3 draws three; 0 or less draws
        // none.
        for (int16_t k = 0; k < grosor; k++) {
            if (tipo == H_MARCO_RESALTADO) anillo(r, claro, oscuro);
            else anillo(r, oscuro, claro);
            encoge(r);
        }
    }
    greponer();
}

void h_MarcoItem(qdlog, qitem it, int16_t tipo, int16_t grosor)
{
    if (it == NULL || !dlg_ItemVisible(it)) return;
    // A copy, because an etched frame shrinks the rectangle it is given; passing the item's own
    // would make the item smaller at each redraw.
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, tipo, grosor);
}

qitem h_MarcoUserItem(qitem it, int16_t tipo, int16_t grosor)
{
    ASERTO_TEXTO(it != NULL && it->tipo == _UserItem && grosor >= 1 && grosor <= 8 && tipo >= 0 && tipo <= 3,
                 "qitem->tipo==_UserItem && grosor>=1 && grosor<=8 && tipo>=0 && tipo<=3");
    if (it == NULL || it->tipo != _UserItem || grosor < 1 || grosor > 8 || tipo < 0 || tipo > 3) return it;
    dlg_HabilitaItem(it, FALSO);
    it->datos = reinterpret_cast<void *>(h_DibujaMarcoUserItem);
    // 0x7C covers bits 2 to 6, so the other flags survive. Kind 3 with thickness 4 stores 0x0C |
    // 0x30 = 0x3C, which h_DibujaMarcoUserItem unpacks to 3 and 3 + 1. The range check above keeps
    // both numbers within their bits.
    it->flags = static_cast<BYTE>((it->flags & ~0x7C) | (tipo << 2) | ((grosor - 1) << 4));
    return it;
}

void h_DibujaMarcoUserItem(qdlog qdlog, qitem it)
{
    if (it == NULL) return;
    h_MarcoItem(qdlog, it, static_cast<int16_t>((it->flags >> 2) & 3), static_cast<int16_t>(((it->flags >> 4) & 7) + 1));
}

/* ---------------------------------------------------------------- list items */

static qlista lista_de(qitem it)
{
    ASERTO(it != NULL && it->tipo == _ListaItem);
    if (it == NULL || it->tipo != _ListaItem) return NULL;
    return li_Lista(it);
}

int16_t h_LineaEdListaItem(qitem it)
{
    qlista l = lista_de(it);
    // -1 also answers for an item that is not a list.
    return l != NULL ? l->edlin : static_cast<int16_t>(-1);
}

int16_t h_ColumnaEdListaItem(qitem it)
{
    qlista l = lista_de(it);
    return l != NULL ? l->edcol : static_cast<int16_t>(-1);
}

void h_RedibujaLista(qitem it)
{
    qlista l = lista_de(it);
    if (l == NULL) return;
    li_RedibujaCabecera(it);
    if (l->edlin >= 0 && l->edcol >= 0) li_RedibujaCeldas(it, l->edcol, l->ncols, l->edlin, 1);
}

int16_t h_PopUpEnCelda(qdlog qdlog, qitem itLista, qitem pop)
{
    qlista l = lista_de(itLista);
    ASERTO_PUNTERO(pop);
    if (l == NULL || pop == NULL || l->edlin < 0 || l->edcol < 0) return -1;
    rect16_t r;
    li_RectCeldaDlg(l, l->edlin, l->edcol, &r);
    // The pop-up takes over the cell's rectangle and keeps it after being hidden.
    pop->ritem = r;
    if (pop->hWControl != NULL) dlg_MueveVentanaItem(pop);
    dlg_MuestraItem(qdlog, pop);
    pop_Despliega(qdlog, pop);
    int16_t sel = pop_GetSeleccion(qdlog, pop->id);
    dlg_OcultaItem(qdlog, pop);
    return sel;
}

/* ---------------------------------------------------------------- columns with "Idem" */

void h_MuestraColumnaIdem(qdlog qdlog, const char *const textos[], int16_t idDesde, int16_t idHasta, int16_t idBase,
                          const int16_t valores[], int16_t primero)
{
    ASERTO(textos != NULL && valores != NULL);
    if (qdlog == NULL || textos == NULL || valores == NULL) return;
    for (int16_t id = idDesde; id <= idHasta; id++) {
        // Maps a row item to its index in valores, with primero as the index shown on idBase. The
        // array must reach the index of idHasta, and each value must be a valid index into textos.
        int32_t i = primero + id - idBase;
        if (i < 0) continue;
        // The row at idBase shows its text even when it repeats, since the value above it has no
        // row on screen. With valores {2, 2, 5, 5} and primero 1, the rows show the texts of 2 and
        // 5, then "Idem".
        BOOL idem = i >= 1 && valores[i] == valores[i - 1] && id != idBase;
        qitem it = dlg_GetItem(qdlog, id);
        if (it == NULL) continue;
        dlg_SetTextoItem(qdlog, it, idem ? "Idem" : textos[valores[i]]);
        dlg_MuestraItem(qdlog, it);
    }
}

void h_CambiaValorColumnaIdem(qdlog qdlog, qitem it, qitem pop, int16_t idBase, int16_t idHasta, int16_t nValores,
                              int16_t primero, int16_t valores[], const char *const textos[], int16_t redibujar)
{
    if (qdlog == NULL || it == NULL || pop == NULL || valores == NULL) return;
    int32_t i = primero + it->id - idBase;
    int16_t sel = pop_GetSeleccion(qdlog, pop->id);
    if (sel < 0 || i < 0 || i >= nValores) return;
    int16_t viejo = valores[i];
    valores[i] = sel;
    // Only the unbroken run below follows the change: {1, 1, 1, 3, 1} with row 0 set to 2 becomes
    // {2, 2, 2, 3, 1}. Equal values above the row stay as they were.
    for (int32_t j = i + 1; j < nValores && valores[j] == viejo; j++) valores[j] = sel;
    if (redibujar) {
        ASERTO(textos != NULL);
        // Repainting can start at the changed row, because a row's text depends only on its own
        // value and the one above.
        if (textos != NULL) h_MuestraColumnaIdem(qdlog, textos, it->id, idHasta, idBase, valores, primero);
    }
}

void h_EligeEnColumnaIdem(qdlog qdlog, qitem it, qitem pop, int16_t idBase, int16_t idHasta, int16_t nValores,
                          int16_t primero, int16_t valores[], const char *const textos[], int16_t redibujar)
{
    if (qdlog == NULL || it == NULL || pop == NULL || valores == NULL) return;
    int32_t i = primero + it->id - idBase;
    if (i < 0 || i >= nValores) return;
    dlg_OcultaItem(qdlog, it);
    pop->ritem = it->ritem;
    if (pop->hWControl != NULL) dlg_MueveVentanaItem(pop);
    // The list opens on the row's present value.
    pop_SetSeleccion(qdlog, pop->id, valores[i]);
    // Leaving without a choice changes no value, but the row item was hidden above and has to be
    // shown again.
    if (h_DespliegaPopUp(qdlog, pop) == -1) {
        dlg_MuestraItem(qdlog, it);
        return;
    }
    // After a choice the row item reappears through the repaint, which shows each row it writes.
    // With redibujar 0 it is still hidden on return, and showing it is left to the caller.
    h_CambiaValorColumnaIdem(qdlog, it, pop, idBase, idHasta, nValores, primero, valores, textos, redibujar);
}

/* ---------------------------------------------------------------- square buttons */

void h_ColocaBotonesCuadrados(qitem base, qitem botones[], int16_t lado, int16_t n)
{
    ASERTO_PUNTERO(base);
    if (base == NULL || botones == NULL) return;
    BOOL peq = pantalla_pequenya();
    rect16_t r;
    // For a base at left 200 and lado 20, left is 172, or 174 on a screen less than 500 pixels
    // high.
    r.left = static_cast<int16_t>(base->ritem.left - lado - 8 + (peq ? 2 : 0));
    r.right = static_cast<int16_t>(r.left + lado + 1);
    r.top = static_cast<int16_t>(base->ritem.top + (peq ? 6 : 8));
    r.bottom = static_cast<int16_t>(r.top + lado);
    for (int16_t k = 0; k < n; k++) {
        // A NULL entry still uses up its place, leaving a gap in the stack. With lado 20 and a
        // first top of 58, the next tops are 80 and 102.
        if (botones[k] != NULL) botones[k]->ritem = r;
        r.top = static_cast<int16_t>(r.top + lado + 2);
        r.bottom = static_cast<int16_t>(r.bottom + lado + 2);
    }
}

/* ---------------------------------------------------------------- heap arrays */

static void *bloque(int32_t n, size_t tam)
{
    return n > 0 ? mem_calloc(static_cast<size_t>(n), tam) : NULL;
}

static void copia(void *destino, const void *origen, int32_t n, size_t tam)
{
    if (n > 0 && origen != NULL && destino != NULL) memcpy(destino, origen, static_cast<size_t>(n) * tam);
}

void *h_ArrayAnyadeElemento(const void *array, int32_t nElem, size_t tam)
{
    return h_ArrayInsertaElementos(array, nElem, nElem, 1, tam);
}

void *h_ArrayInsertaElemento(const void *array, int32_t nElem, int32_t pos, size_t tam)
{
    return h_ArrayInsertaElementos(array, nElem, pos, 1, tam);
}

void *h_ArrayInsertaElementos(const void *array, int32_t nElem, int32_t pos, int32_t nInsertar, size_t tam)
{
    ASERTO(pos <= nElem);
    ASERTO(nElem >= 0);
    if (nElem < 0 || pos < 0 || pos > nElem || nInsertar < 0) return NULL;
    // With nElem 5, pos 2 and nInsertar 3, elements 0 and 1 keep their places and 2 to 4 move to 5
    // to 7. Places 2 to 4 are left as mem_calloc delivers them, for the caller to fill.
    char *nuevo = static_cast<char *>(bloque(nElem + nInsertar, tam));
    if (nuevo == NULL) return NULL;
    const char *viejo = static_cast<const char *>(array);
    copia(nuevo, viejo, pos, tam);
    // Tested here because copia could not recognise a NULL source once an offset had been added to
    // it.
    if (viejo != NULL) copia(nuevo + static_cast<size_t>(pos + nInsertar) * tam, viejo + static_cast<size_t>(pos) * tam, nElem - pos, tam);
    return nuevo;
}

void *h_ArrayBorraElemento(const void *array, int32_t nElem, int32_t pos, size_t tam)
{
    // Removing from an array of one or none leaves nothing, so NULL is returned before pos is
    // looked at.
    if (nElem <= 1) return NULL;
    ASERTO(pos >= 0);
    ASERTO(pos < nElem);
    if (pos < 0 || pos >= nElem) return NULL;
    return h_ArrayBorraElementos(array, nElem, pos, 1, tam);
}

void *h_ArrayBorraElementos(const void *array, int32_t nElem, int32_t pos, int32_t nborrar, size_t tam)
{
    ASERTO(nborrar >= 0);
    ASERTO(pos >= 0);
    ASERTO(pos + nborrar <= nElem);
    if (nborrar < 0 || pos < 0 || pos + nborrar > nElem) return NULL;
    int32_t quedan = nElem - nborrar;
    // NULL here means an empty result, but refused arguments return it too; the caller tells them
    // apart by its own count.
    if (quedan == 0) return NULL;
    char *nuevo = static_cast<char *>(bloque(quedan, tam));
    const char *viejo = static_cast<const char *>(array);
    if (viejo == NULL) return nuevo;
    copia(nuevo, viejo, pos, tam);
    // Closes the gap: with nElem 6, pos 1 and nborrar 2, element 0 stays and 3 to 5 land at 1 to
    // 3.
    copia(nuevo + static_cast<size_t>(pos) * tam, viejo + static_cast<size_t>(pos + nborrar) * tam, nElem - pos - nborrar, tam);
    return nuevo;
}
