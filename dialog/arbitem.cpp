// arbitem.cpp - tree items: a tree control filled from a callback by paths.
// The callback's texts are OEM; the control gets them converted.
#define MODULO_FUENTE "arbitem (DIALOGOS)"

#include "arbitem.h"

#include <string>

#include "bucledlg.h"
#include "dlgevt.h"
#include "plat_entrada.h"
#include "veassert.h"
#include "velkstr.h"

// A node's OEM text as the tree control shows it (the window code page).
static std::string a_ventana(const char *texto)
{
    // Works on a copy because the conversion is done in place and the text belongs to the
    // callback. NULL becomes an empty text.
    std::string v = texto != NULL ? texto : "";
    cad_oem_a_ansi(v.data(), 1);
    return v;
}

/* ---------------------------------------------------------------- the window */

void arb_RegistraClase(void)
{
    plat_clase_t c = {};
    c.nombre = "_ArbolItem";
    c.estilo = PLAT_CS_HREDRAW | PLAT_CS_VREDRAW;
    c.proc = arb_WndProc;
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    BOOL regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
}

plat_hwnd_t arb_Control(qitem it)
{
    if (it == NULL || it->hWControl == NULL) return NULL;
    // hWControl is the outer window of the item, and the tree is looked up below it by its id.
    return plat_ventana_hija_por_id(it->hWControl, ARB_ID_ARBOL);
}

static void nuevo_tamanyo(plat_hwnd_t hwnd)
{
    plat_hwnd_t arbol = plat_ventana_hija_por_id(hwnd, ARB_ID_ARBOL);
    plat_rect_t r;
    if (arbol == NULL || !plat_ventana_rect_cliente(hwnd, &r)) return;
    plat_ventana_mueve(arbol, 0, 0, r.der - r.izq, r.abj - r.arr, CIERTO);
}

// The outer window draws nothing of its own here. It creates the tree, stretches it over its
// client area, hands it the focus and the font, and turns a change of selection into a call of the
// item's function.
plat_lresult_t arb_WndProc(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wp, plat_lparam_t lp)
{
    switch (msg) {
    case PLAT_WM_CREATE: {
        const plat_creacion_t *cs = reinterpret_cast<const plat_creacion_t *>(lp);
        plat_rect_t r;
        BOOL result = plat_ventana_rect_cliente(hwnd, &r);
        ASERTO(result);
        plat_hwnd_t hwndRet = plat_ventana_crea(
            PLAT_WS_EX_CLIENTEDGE, PLAT_CLASE_ARBOL, cs != NULL ? cs->nombre : NULL,
            PLAT_WS_CHILD | PLAT_WS_TABSTOP | PLAT_TVS_HASBUTTONS | PLAT_TVS_HASLINES | PLAT_TVS_LINESATROOT |
                PLAT_TVS_DISABLEDRAGDROP,
            0, 0, r.der - r.izq, r.abj - r.arr, hwnd, ARB_ID_ARBOL, NULL);
        ASERTO(hwndRet != NULL);
        if (hwndRet != NULL) plat_ventana_muestra(hwndRet, PLAT_SW_SHOW);
        // Creation goes on even if the tree could not be made. arb_Control then gives NULL and the
        // filling functions stop at arbol_de.
        return 0;
    }
    case PLAT_WM_SIZE:
        // A minimized window has no useful client area, so the tree keeps its last size.
        if (wp != PLAT_SIZE_MINIMIZED) nuevo_tamanyo(hwnd);
        return 0;
    case PLAT_WM_SETFOCUS: {
        plat_hwnd_t arbol = plat_ventana_hija_por_id(hwnd, ARB_ID_ARBOL);
        if (arbol != NULL) plat_ventana_pon_foco(arbol);
        return 0;
    }
    case PLAT_WM_SETCURSOR:
        plat_cursor_pon(plat_cursor_sistema(PLAT_IDC_FLECHA));
        // A nonzero answer ends the handling of the message, so the default procedure does not
        // choose another cursor.
        return 1;
    case PLAT_WM_SETFONT: {
        plat_hwnd_t arbol = plat_ventana_hija_por_id(hwnd, ARB_ID_ARBOL);
        if (arbol != NULL) plat_mensaje_envia(arbol, PLAT_WM_SETFONT, wp, lp);
        return plat_proc_defecto(hwnd, msg, wp, lp);
    }
    case PLAT_WM_NOTIFY: {
        const plat_nmhdr_t *pnmh = reinterpret_cast<const plat_nmhdr_t *>(lp);
        if (pnmh == NULL) return plat_proc_defecto(hwnd, msg, wp, lp);
        ASERTO(pnmh->code != PLAT_NM_OUTOFMEMORY);
        if (pnmh->code == PLAT_TVN_SELCHANGED) {
            // The window's user data must hold the item. The checks below also demand that the
            // item points back to this window before its function is called.
            qitem it = reinterpret_cast<qitem>(plat_ventana_datos(hwnd));
            ASERTO_PUNTERO(it);
            if (it != NULL) {
                ASERTO(it->hWControl == hwnd);
                if (it->func != NULL && it->hWControl == hwnd) {
                    // The remaining fields stay zero, so the function learns nothing about the
                    // selected node from the event and has to ask arb_GetCamino. Selecting a node
                    // by message sends this notification too, so arb_ActualizaArbol can lead here
                    // when it selects the first root.
                    evento_t e = {};
                    e.tipo = _EVT_KEYB;
                    e.tecla = 32;
                    it->func(dlg_GetDlogItem(it), it, &e);
                }
            }
        }
        return plat_proc_defecto(hwnd, msg, wp, lp);
    }
    default:
        return plat_proc_defecto(hwnd, msg, wp, lp);
    }
}

/* ---------------------------------------------------------------- filling */

static plat_hwnd_t arbol_de(qitem it)
{
    // A wrong item is reported by assertion and also answered with NULL, on which the callers
    // return without touching anything.
    ASERTO_TEXTO(it != NULL, "(qItem) != NULL");
    if (it == NULL) return NULL;
    ASERTO_TEXTO(it->tipo == _ArbolItem, "qItem->tipo == _ArbolItem");
    if (it->tipo != _ArbolItem) return NULL;
    plat_hwnd_t hwndTree = arb_Control(it);
    ASERTO((hwndTree) != NULL);
    return hwndTree;
}

static plat_arbol_nodo_t siguiente(plat_hwnd_t t, uint32_t como, plat_arbol_nodo_t n)
{
    // The code in como chooses the relation: child, next sibling, parent, root or selected node.
    // For the root and the selected node n is not needed and the callers pass NULL.
    return reinterpret_cast<plat_arbol_nodo_t>(
        plat_mensaje_envia(t, PLAT_TVM_GETNEXTITEM, como, reinterpret_cast<plat_lparam_t>(n)));
}

static void borra_desde(plat_hwnd_t t, plat_arbol_nodo_t h)
{
    while (h != NULL) {
        // The next sibling is fetched first, since h is no longer a valid handle once deleted.
        // Deleting a node takes its whole subtree with it.
        plat_arbol_nodo_t s = siguiente(t, PLAT_TVGN_NEXT, h);
        BOOL result = plat_mensaje_envia(t, PLAT_TVM_DELETEITEM, 0, reinterpret_cast<plat_lparam_t>(h)) != 0;
        ASERTO(result);
        h = s;
    }
}

plat_arbol_nodo_t arb_InsertaNodo(plat_hwnd_t t, plat_arbol_nodo_t hPadre, const array_t *camino,
                                  arb_func_arbol_t funcArbol, void *datos)
{
    uint32_t tamArr = camino != NULL ? arr_GetNumElementos(camino) : 0;
    ASERTO(tamArr > 0);
    if (tamArr == 0 || funcArbol == NULL) return NULL;
    const char *texto = NULL;
    uint32_t hijos = 0;
    // The number of children is dropped here. arb_ActualizaNodo asks for it again and adds them,
    // so a new node is not complete until that call.
    funcArbol(camino, &texto, &hijos, datos);
    plat_tv_inserta_t ins = {};
    ins.padre = hPadre != NULL ? hPadre : PLAT_TVI_ROOT;
    // Adding at the end keeps a node's position among its siblings equal to the index stored as
    // its parameter.
    ins.despues = PLAT_TVI_LAST;
    ins.item.mascara = PLAT_TVIF_TEXT | PLAT_TVIF_PARAM;
    std::string visto = a_ventana(texto);
    ins.item.texto = visto.data();
    // The last element of the path is the index among the siblings: for [2, 0] the parameter is 0.
    ins.item.parametro = static_cast<intptr_t>(arr_GetULong(camino, tamArr - 1));
    plat_arbol_nodo_t hTreeItem = reinterpret_cast<plat_arbol_nodo_t>(
        plat_mensaje_envia(t, PLAT_TVM_INSERTITEM, 0, reinterpret_cast<plat_lparam_t>(&ins)));
    ASERTO(hTreeItem);
    return hTreeItem;
}

// The node's whole text (the control cuts at the buffer: it is asked again
// with a larger one until the text fits).
static std::string texto_nodo(plat_hwnd_t t, plat_arbol_nodo_t h, BOOL *result)
{
    std::string b(100, '\0');
    for (;;) {
        plat_tv_item_t it = {};
        it.mascara = PLAT_TVIF_TEXT;
        it.nodo = h;
        it.texto = &b[0];
        it.tam = static_cast<int32_t>(b.size());
        *result = plat_mensaje_envia(t, PLAT_TVM_GETITEM, 0, reinterpret_cast<plat_lparam_t>(&it)) != 0;
        size_t n = strlen(b.c_str());
        // A text that fills the buffer may have been cut, so it counts as complete only with a
        // byte to spare. In the first 100 bytes, 98 characters are accepted, while 99 lead to
        // another request with 200. The size limit ends the loop for a control that fills whatever
        // it is given.
        if (!*result || n + 1 < b.size() || b.size() > (1u << 20)) return std::string(b.c_str(), n);
        b.assign(b.size() * 2, '\0');
    }
}

// Brings one node and, by recursion, its subtree into line with the callback. On entry camino must
// be the path of h. It is used as the working path for the descendants and has its old length
// again on return.
void arb_ActualizaNodo(plat_hwnd_t t, plat_arbol_nodo_t h, array_t *camino, arb_func_arbol_t funcArbol, void *datos)
{
    if (t == NULL || h == NULL || camino == NULL || funcArbol == NULL) return;
    BOOL result = FALSO;
    std::string actual = texto_nodo(t, h, &result);
    ASERTO(result);
    const char *texto = NULL;
    uint32_t n = 0;
    funcArbol(camino, &texto, &n, datos);
    // The text is copied before the children are visited, so the callback may use the same buffer
    // for every node. The comparison needs the converted form, which is what the control holds.
    std::string visto = a_ventana(texto);
    if (!cad_cadenas_iguales(actual.c_str(), visto.c_str())) {
        plat_tv_item_t it = {};
        it.mascara = PLAT_TVIF_TEXT;
        it.nodo = h;
        it.texto = visto.data();
        result = plat_mensaje_envia(t, PLAT_TVM_SETITEM, 0, reinterpret_cast<plat_lparam_t>(&it)) != 0;
        ASERTO(result);
    }
    uint32_t d = arr_GetNumElementos(camino);
    plat_arbol_nodo_t c = NULL;
    for (uint32_t j = 0; j < n; j++) {
        // The first child lengthens the path and the later ones overwrite that element: from [2]
        // come [2, 0], then [2, 1].
        if (arr_GetNumElementos(camino) == d) arr_AnyadirULong(camino, j);
        else arr_SetULong(camino, d, j);
        // Nodes are matched by position and not by text. Since nodes are added and removed at the
        // end of the siblings, the parameter of a reused node stays right without being set again.
        c = j == 0 ? siguiente(t, PLAT_TVGN_CHILD, h) : siguiente(t, PLAT_TVGN_NEXT, c);
        if (c == NULL) c = arb_InsertaNodo(t, h, camino, funcArbol, datos);
        arb_ActualizaNodo(t, c, camino, funcArbol, datos);
        arr_Reducir(camino, d + 1);
    }
    arr_Reducir(camino, d);
    // Deletes the children beyond the n described. With five nodes and n = 3, c is the third and
    // the last two go. With n = 0 there is no c, so deletion starts at the first child.
    borra_desde(t, n == 0 ? siguiente(t, PLAT_TVGN_CHILD, h) : siguiente(t, PLAT_TVGN_NEXT, c));
}

void arb_ActualizaArbol(qitem it, uint32_t numRaices, arb_func_arbol_t funcArbol, void *datos)
{
    plat_hwnd_t t = arbol_de(it);
    if (t == NULL || funcArbol == NULL) return;
    array_t *camino = arr_Crear(1, elem_U_LONG, 0);
    plat_arbol_nodo_t h = siguiente(t, PLAT_TVGN_ROOT, NULL);
    for (uint32_t i = 0; i < numRaices; i++) {
        arr_SetULong(camino, 0, i);
        if (h == NULL) h = arb_InsertaNodo(t, NULL, camino, funcArbol, datos);
        arb_ActualizaNodo(t, h, camino, funcArbol, datos);
        ASERTO(arr_GetNumElementos(camino) == 1);
        h = siguiente(t, PLAT_TVGN_NEXT, h);
    }
    // h is now the first root beyond numRaices, or NULL if there is none. With numRaices 0 it is
    // the first root and the tree is emptied.
    borra_desde(t, h);
    arr_Destruir(camino);
    // After a first filling, or when the selected node was deleted, the first root is selected so
    // that arb_GetCamino has a path to give. An empty tree stays without a selection.
    if (siguiente(t, PLAT_TVGN_CARET, NULL) == NULL) {
        plat_arbol_nodo_t primera = siguiente(t, PLAT_TVGN_ROOT, NULL);
        if (primera != NULL) plat_mensaje_envia(t, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, reinterpret_cast<plat_lparam_t>(primera));
    }
    dlg_RedibujaItem(dlg_GetDlogItem(it), it);
}

array_t *arb_GetCamino(qitem it)
{
    plat_hwnd_t t = arbol_de(it);
    if (t == NULL) return NULL;
    plat_arbol_nodo_t hTreeSelecc = siguiente(t, PLAT_TVGN_CARET, NULL);
    ASERTO(hTreeSelecc);
    if (hTreeSelecc == NULL) return NULL;
    array_t *camino = arr_Crear(0, elem_U_LONG, 0);
    // Climbs from the selected node to its root, so the indices are collected deepest first: the
    // path [2, 0] is gathered as 0, 2.
    for (plat_arbol_nodo_t h = hTreeSelecc; h != NULL; h = siguiente(t, PLAT_TVGN_PARENT, h)) {
        plat_tv_item_t n = {};
        n.mascara = PLAT_TVIF_PARAM;
        n.nodo = h;
        BOOL result = plat_mensaje_envia(t, PLAT_TVM_GETITEM, 0, reinterpret_cast<plat_lparam_t>(&n)) != 0;
        ASERTO(result);
        arr_AnyadirULong(camino, static_cast<uint32_t>(n.parametro));
    }
    uint32_t j = arr_GetNumElementos(camino);
    ASERTO(j > 0);
    // Reverses the path in place by swapping the ends inwards. The test on j keeps the unsigned j
    // - 1 from wrapping on an empty path. With three elements one swap is enough and the middle
    // one stays.
    for (uint32_t i = 0; j > 0 && i < j - 1 - i; i++) {
        uint32_t a = arr_GetULong(camino, i), b = arr_GetULong(camino, j - 1 - i);
        arr_SetULong(camino, i, b);
        arr_SetULong(camino, j - 1 - i, a);
    }
    return camino;
}
