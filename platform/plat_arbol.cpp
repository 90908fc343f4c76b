// plat_arbol.cpp - the tree-view control.
//
// Each tree's state is a record in one map keyed by the window's number,
// made on WM_NCCREATE and erased on WM_NCDESTROY.  Nodes are heap records
// owned by their tree; a node's handle is its address, checked against the
// tree's set of live nodes before any use, so a stale handle is refused
// instead of followed.
#include "plat_arbol.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plat_control.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"

// Keeps a tree of text nodes for each window and shows it as indented lines, driven by the
// messages that reach proc_arbol. A message first fetches the window's record through estado, and
// a handle is checked by valido before it is followed. Drawing, mouse, keyboard and
// plat_arbol_lineas rebuild the same flat list with lineas, so line k is the same node for them
// all. A node is held in two places, its siblings' vector and the set vivos, which must change
// together; a null padre marks a root. Selection changes go through selecciona, which notifies the
// parent window, while a deletion clears the selection without notice.
struct plat_arbol_nodo {
    plat_arbol_nodo *padre = nullptr;
    std::vector<plat_arbol_nodo *> hijos;
    std::string texto;
    intptr_t parametro = 0;
    bool abierto = false;
};

namespace {

// raices and the hijos vectors give the order of the nodes; vivos holds the nodes of every level
// and is what owns them. fuente is borrowed, and null stands for the common control font.
struct arbol_t {
    std::vector<plat_arbol_nodo *> raices;
    std::unordered_set<plat_arbol_nodo *> vivos;
    plat_arbol_nodo *sel = nullptr;
    int32_t primera = 0;                  // first line shown
    const plat_fuente_t *fuente = nullptr;
    ~arbol_t()
    {
        // Going through vivos instead of the tree frees each node once, whatever its depth, with
        // no recursion.
        for (plat_arbol_nodo *n : vivos) delete n;
    }
};

constexpr int32_t SANGRIA = 16;           // pixels a level

}  // namespace

// The unique_ptr keeps a record at a fixed address when the map grows, so a pointer from estado
// stays good while other trees are created.
static std::unordered_map<uintptr_t, std::unique_ptr<arbol_t>> s_arboles;

static arbol_t *estado(plat_hwnd_t h)
{
    auto it = s_arboles.find((uintptr_t)h);
    if (it == s_arboles.end() || !plat_ventana_valida(h)) return nullptr;
    return it->second.get();
}

static plat_arbol_nodo *valido(arbol_t *a, plat_arbol_nodo_t n)
{
    // Looks up the address alone; nothing is read through n until it has been found.
    return n != nullptr && a->vivos.count(n) ? n : nullptr;
}

static std::vector<plat_arbol_nodo *> &hermanos(arbol_t *a, plat_arbol_nodo *n)
{
    // A reference to the real vector, not a copy, because the deletion code erases from it.
    return n->padre != nullptr ? n->padre->hijos : a->raices;
}

static const plat_fuente_t *fuente_de(const arbol_t *a)
{
    return a->fuente ? a->fuente : plat_control_fuente();
}

static int32_t alto_linea(const arbol_t *a)
{
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(a), &m);
    // At least 1, because the mouse code divides by it. The 2 extra pixels leave room around the
    // text, which is drawn at y + 1.
    return std::max<int32_t>(1, m.alto + 2);
}

// Nodes shown, top to bottom, with their levels.
static void visibles(const std::vector<plat_arbol_nodo *> &v, int32_t nivel,
                     std::vector<std::pair<plat_arbol_nodo *, int32_t>> *out)
{
    // A parent comes before its children, and a closed node hides its whole subtree, whose own
    // flags are kept for when it opens again. An open A holding B, followed by a root C, gives A
    // at 0, B at 1, C at 0.
    for (plat_arbol_nodo *n : v) {
        out->push_back({n, nivel});
        if (n->abierto) visibles(n->hijos, nivel + 1, out);
    }
}

static std::vector<std::pair<plat_arbol_nodo *, int32_t>> lineas(const arbol_t *a)
{
    std::vector<std::pair<plat_arbol_nodo *, int32_t>> v;
    visibles(a->raices, 0, &v);
    return v;
}

static void redibuja(plat_hwnd_t h)
{
    plat_ventana_invalida(h, nullptr, CIERTO);
}

static void selecciona(plat_hwnd_t h, arbol_t *a, plat_arbol_nodo *n)
{
    // Selecting the current node again sends no notification.
    if (a->sel == n) return;
    plat_arbol_nodo *antes = a->sel;
    a->sel = n;
    // Opens the ancestors so that the selected node has a line of its own; the node's own flag is
    // left as it was.
    for (plat_arbol_nodo *p = n != nullptr ? n->padre : nullptr; p != nullptr; p = p->padre) p->abierto = true;
    redibuja(h);
    plat_hwnd_t p = plat_ventana_padre(h);
    if (p == nullptr) return;
    plat_nm_arbol_t nm{};
    nm.hdr.hwndFrom = h;
    nm.hdr.idFrom = (uintptr_t)plat_ventana_id(h);
    nm.hdr.code = PLAT_TVN_SELCHANGED;
    nm.anterior = antes;
    nm.nuevo = n;
    // Kept as the last step: the parent's handler may delete nodes or the tree itself, so neither
    // a nor n is used after it, here or in the callers. nm lives on this stack frame, so the
    // handler must not keep its address.
    plat_mensaje_envia(p, PLAT_WM_NOTIFY, (plat_wparam_t)nm.hdr.idFrom, (plat_lparam_t)&nm);
}

// Frees n and its subtree, children first. The caller must already have taken n out of its
// siblings' vector, which is not touched here. The loop may walk hijos while recursing because
// each call clears just the vector of its own node.
static void borra(arbol_t *a, plat_arbol_nodo *n)
{
    for (plat_arbol_nodo *c : n->hijos) {
        c->padre = nullptr;   // not looked up again: the whole subtree goes
        borra(a, c);
    }
    n->hijos.clear();
    if (a->sel == n) a->sel = nullptr;
    a->vivos.erase(n);
    delete n;
}

static void lee_item(const plat_arbol_nodo *n, plat_tv_item_t *it)
{
    if ((it->mascara & PLAT_TVIF_TEXT) && it->texto != nullptr && it->tam > 0) {
        // Cuts the text to leave room for the terminator: "abcdef" with tam = 4 gives "abc". The
        // test for tam > 0 above keeps tam - 1 from going negative.
        size_t k = std::min(n->texto.size(), (size_t)it->tam - 1);
        memcpy(it->texto, n->texto.data(), k);
        it->texto[k] = '\0';
    }
    if (it->mascara & PLAT_TVIF_PARAM) it->parametro = n->parametro;
    if (it->mascara & PLAT_TVIF_CHILDREN) it->hijos = (int32_t)n->hijos.size();
}

static void pon_item(plat_arbol_nodo *n, const plat_tv_item_t *it)
{
    // The text is copied into the node, so the caller's buffer need not outlive the call. Fields
    // whose mask bit is unset keep their value.
    if ((it->mascara & PLAT_TVIF_TEXT) && it->texto != nullptr) n->texto = it->texto;
    if (it->mascara & PLAT_TVIF_PARAM) n->parametro = it->parametro;
}

static plat_lresult_t inserta(plat_hwnd_t h, arbol_t *a, const plat_tv_inserta_t *ins)
{
    if (ins == nullptr) return 0;
    plat_arbol_nodo *padre = nullptr;
    if (ins->padre != nullptr && ins->padre != PLAT_TVI_ROOT) {
        // A parent that is not a live node refuses the insertion; it does not fall back to the top
        // level.
        padre = valido(a, ins->padre);
        if (padre == nullptr) return 0;
    }
    std::vector<plat_arbol_nodo *> &v = padre != nullptr ? padre->hijos : a->raices;
    size_t pos = v.size();
    if (ins->despues == PLAT_TVI_FIRST) pos = 0;
    else if (ins->despues != PLAT_TVI_LAST && ins->despues != nullptr) {
        // Compares addresses without following them. After A in A, B, C the position is 0 + 1,
        // giving A, new, B, C; a node that is not among these siblings leaves the new one at the
        // end.
        auto it = std::find(v.begin(), v.end(), ins->despues);
        if (it != v.end()) pos = (size_t)(it - v.begin()) + 1;
    }
    auto *n = new plat_arbol_nodo;
    n->padre = padre;
    pon_item(n, &ins->item);
    v.insert(v.begin() + (std::ptrdiff_t)pos, n);
    // Without this entry valido would refuse the new handle and the tree's destructor would not
    // free the node.
    a->vivos.insert(n);
    redibuja(h);
    return (plat_lresult_t)n;
}

static plat_arbol_nodo *siguiente(arbol_t *a, uint32_t como, plat_arbol_nodo_t de)
{
    // The root and caret requests start from the tree, so de is not checked for them; the others
    // need a live node.
    if (como == PLAT_TVGN_ROOT) return a->raices.empty() ? nullptr : a->raices.front();
    if (como == PLAT_TVGN_CARET) return a->sel;
    plat_arbol_nodo *n = valido(a, de);
    if (n == nullptr) return nullptr;
    switch (como) {
    case PLAT_TVGN_CHILD: return n->hijos.empty() ? nullptr : n->hijos.front();
    case PLAT_TVGN_PARENT: return n->padre;
    case PLAT_TVGN_NEXT:
    case PLAT_TVGN_PREVIOUS: {
        // Steps among siblings only, shown or not; it does not go down into children or up to the
        // parent's next node.
        std::vector<plat_arbol_nodo *> &v = hermanos(a, n);
        auto it = std::find(v.begin(), v.end(), n);
        if (it == v.end()) return nullptr;
        if (como == PLAT_TVGN_NEXT) return it + 1 == v.end() ? nullptr : *(it + 1);
        return it == v.begin() ? nullptr : *(it - 1);
    }
    default: return nullptr;
    }
}

/* ---------------------------------------------------------------- drawing */

static void dibuja(plat_hwnd_t h, arbol_t *a, plat_dc_t *dc)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    plat_brocha_t fondo = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_dc_rellena_rect(dc, &cli, &fondo);
    plat_dc_pon_fuente(dc, fuente_de(a));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    uint32_t est = plat_ventana_estilo(h);
    bool conLineas = (est & PLAT_TVS_HASLINES) != 0, botones = (est & PLAT_TVS_HASBUTTONS) != 0;
    // With this style the levels move one column right, which makes room for connectors and
    // buttons beside the roots.
    int32_t base = (est & PLAT_TVS_LINESATROOT) ? 1 : 0;
    plat_pluma_t pluma = plat_pluma(PLAT_PS_SOLID, 1, plat_color_sistema(PLAT_COLOR_GRAYTEXT));
    plat_dc_pon_pluma(dc, &pluma);
    int32_t L = alto_linea(a);
    auto v = lineas(a);
    for (int32_t k = a->primera; k < (int32_t)v.size(); k++) {
        int32_t y = (k - a->primera) * L;
        // A row that starts inside the client area is drawn even if its lower part is cut off.
        if (y > cli.abj) break;
        plat_arbol_nodo *n = v[(size_t)k].first;
        // x is the left edge of the node's text cell. A root with base 1 gets (0 + 1) * 16 + 2 =
        // 18, and its button is centred at 18 - 8 = 10. The mouse code repeats this formula, so
        // both must change together.
        int32_t x = (v[(size_t)k].second + base) * SANGRIA + 2;
        int32_t cy = y + L / 2, cx = x - SANGRIA / 2;
        // A root with base 0 has x = 2, so x - SANGRIA is -14 and it gets neither connector nor
        // button.
        if (conLineas && x - SANGRIA >= 0) {
            plat_dc_mueve_a(dc, cx, cy, nullptr);
            plat_dc_linea_a(dc, x - 2, cy);
            plat_dc_mueve_a(dc, cx, y, nullptr);
            plat_dc_linea_a(dc, cx, cy);
        }
        if (botones && !n->hijos.empty() && x - SANGRIA >= 0) {
            plat_dc_rectangulo(dc, cx - 4, cy - 4, cx + 5, cy + 5);
            plat_dc_mueve_a(dc, cx - 2, cy, nullptr);
            plat_dc_linea_a(dc, cx + 3, cy);
            // The horizontal stroke is drawn in both states; the vertical one turns the minus of
            // an open node into the plus of a closed one.
            if (!n->abierto) {
                plat_dc_mueve_a(dc, cx, cy - 2, nullptr);
                plat_dc_linea_a(dc, cx, cy + 3);
            }
        }
        bool sel = n == a->sel;
        int32_t w = 0, hh = 0;
        plat_dc_tamanyo_texto(dc, n->texto.c_str(), (int)n->texto.size(), &w, &hh);
        if (sel) {
            // The text starts at x + 2, so the bar leaves 2 pixels on either side of its width w.
            plat_rect_t r = {x, y, x + w + 4, y + L};
            plat_brocha_t b = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
            plat_dc_rellena_rect(dc, &r, &b);
            plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_HIGHLIGHTTEXT));
        } else {
            plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
        }
        plat_dc_texto(dc, x + 2, y + 1, n->texto.c_str(), (int)n->texto.size());
    }
}

/* ---------------------------------------------------------------- window procedure */

static plat_lresult_t proc_arbol(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    arbol_t *a = estado(h);
    // Past this test a is null for WM_NCCREATE alone, so the other cases use it without a check.
    if (a == nullptr && m != PLAT_WM_NCCREATE) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_NCCREATE:
        // If the default handling refuses the window, no record is made for it.
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        s_arboles[(uintptr_t)h] = std::make_unique<arbol_t>();
        return 1;
    case PLAT_WM_NCDESTROY:
        // Erasing the record frees its nodes and leaves a dangling, so nothing below uses it.
        s_arboles.erase((uintptr_t)h);
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_SETFONT:
        // Just the pointer is kept: the font has to outlive its use by the tree or be replaced by
        // another WM_SETFONT.
        a->fuente = (const plat_fuente_t *)wp;
        if (lp) redibuja(h);
        return 0;
    case PLAT_WM_GETFONT:
        return (plat_lresult_t)a->fuente;
    case PLAT_WM_GETDLGCODE:
        // Asks a dialog to pass the arrow keys on to the tree instead of moving the focus with
        // them.
        return PLAT_DLGC_WANTARROWS;
    case PLAT_WM_ERASEBKGND:
        return 1;
    case PLAT_TVM_INSERTITEM:
        return inserta(h, a, (const plat_tv_inserta_t *)lp);
    case PLAT_TVM_DELETEITEM: {
        plat_arbol_nodo_t d = (plat_arbol_nodo_t)lp;
        // A null handle means the whole tree, as PLAT_TVI_ROOT does, so a caller must not send an
        // unset handle expecting nothing to happen.
        if (d == PLAT_TVI_ROOT || d == nullptr) {
            std::vector<plat_arbol_nodo *> todas = a->raices;
            a->raices.clear();
            for (plat_arbol_nodo *n : todas) borra(a, n);
            a->primera = 0;
            redibuja(h);
            return 1;
        }
        plat_arbol_nodo *n = valido(a, d);
        if (n == nullptr) return 0;
        // Taken while n is alive, since its padre is read. v belongs to the parent node or to the
        // tree, so it outlasts n.
        std::vector<plat_arbol_nodo *> &v = hermanos(a, n);
        v.erase(std::remove(v.begin(), v.end(), n), v.end());
        borra(a, n);
        a->primera = std::min<int32_t>(a->primera, std::max<int32_t>(0, (int32_t)lineas(a).size() - 1));
        redibuja(h);
        return 1;
    }
    case PLAT_TVM_EXPAND: {
        plat_arbol_nodo *n = valido(a, (plat_arbol_nodo_t)lp);
        if (n == nullptr) return 0;
        // Any action other than expand or collapse toggles the node.
        n->abierto = wp == PLAT_TVE_EXPAND ? true : wp == PLAT_TVE_COLLAPSE ? false : !n->abierto;
        redibuja(h);
        return 1;
    }
    case PLAT_TVM_GETCOUNT:
        return (plat_lresult_t)a->vivos.size();
    case PLAT_TVM_GETNEXTITEM:
        return (plat_lresult_t)siguiente(a, (uint32_t)wp, (plat_arbol_nodo_t)lp);
    case PLAT_TVM_SELECTITEM: {
        if (wp != PLAT_TVGN_CARET) return 0;
        plat_arbol_nodo *n = (plat_arbol_nodo_t)lp == nullptr ? nullptr : valido(a, (plat_arbol_nodo_t)lp);
        // Tells the two null cases apart: lp 0 is a request to clear the selection, while a handle
        // that is not live is refused.
        if (lp != 0 && n == nullptr) return 0;
        selecciona(h, a, n);
        return 1;
    }
    case PLAT_TVM_GETITEM:
    case PLAT_TVM_SETITEM: {
        plat_tv_item_t *it = (plat_tv_item_t *)lp;
        plat_arbol_nodo *n = it != nullptr ? valido(a, it->nodo) : nullptr;
        if (n == nullptr) return 0;
        if (m == PLAT_TVM_GETITEM) lee_item(n, it);
        else {
            pon_item(n, it);
            redibuja(h);
        }
        return 1;
    }
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK: {
        plat_ventana_pon_foco(h);
        // The halves of lp are signed 16-bit values, so a point left of or above the client area
        // comes out negative.
        int32_t x = (int16_t)(lp & 0xFFFF), y = (int16_t)((lp >> 16) & 0xFFFF);
        auto v = lineas(a);
        int32_t k = a->primera + y / alto_linea(a);
        // y is tested by itself because integer division rounds toward zero: -3 / 18 is 0 and
        // would hit the first line.
        if (y < 0 || k >= (int32_t)v.size()) return 0;
        plat_arbol_nodo *n = v[(size_t)k].first;
        int32_t base = (plat_ventana_estilo(h) & PLAT_TVS_LINESATROOT) ? 1 : 0;
        int32_t xt = (v[(size_t)k].second + base) * SANGRIA + 2;
        // The 16 pixels left of the text cell act as the button: for xt = 34 they are 18 to 33. A
        // click there toggles without selecting, while a double click further right toggles and
        // then selects. Nodes without children do not toggle.
        if ((x < xt && x >= xt - SANGRIA && !n->hijos.empty()) || (m == PLAT_WM_LBUTTONDBLCLK && !n->hijos.empty())) {
            n->abierto = !n->abierto;
            redibuja(h);
            if (x < xt) return 0;
        }
        selecciona(h, a, n);
        return 0;
    }
    case PLAT_WM_KEYDOWN: {
        auto v = lineas(a);
        if (v.empty()) return 0;
        // k stays at the first line when there is no selection or it is hidden under a closed
        // node.
        int32_t k = 0;
        for (size_t i = 0; i < v.size(); i++)
            if (v[i].first == a->sel) k = (int32_t)i;
        switch (wp) {
        case PLAT_VK_UP: if (k > 0) selecciona(h, a, v[(size_t)k - 1].first); break;
        case PLAT_VK_DOWN: if (k + 1 < (int32_t)v.size()) selecciona(h, a, v[(size_t)k + 1].first); break;
        case PLAT_VK_RIGHT:
            if (a->sel != nullptr && !a->sel->hijos.empty()) a->sel->abierto = true, redibuja(h);
            break;
        case PLAT_VK_LEFT:
            // The first press closes an open node; a press on a closed one moves the selection to
            // its parent.
            if (a->sel != nullptr && a->sel->abierto) a->sel->abierto = false, redibuja(h);
            else if (a->sel != nullptr && a->sel->padre != nullptr) selecciona(h, a, a->sel->padre);
            break;
        default: break;
        }
        return 0;
    }
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        // Looked up again after painting has begun, so a record that went away meanwhile is not
        // drawn; the paint is ended either way.
        if ((a = estado(h)) != nullptr) dibuja(h, a, dc);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        return plat_proc_defecto(h, m, wp, lp);
    }
}

// Returns the total number of shown lines even when max is smaller, so a call with max 0 gives the
// size needed and does not touch nodos.
int32_t plat_arbol_lineas(plat_hwnd_t h, plat_arbol_nodo_t *nodos, int32_t max)
{
    arbol_t *a = estado(h);
    if (a == nullptr) return 0;
    auto v = lineas(a);
    for (int32_t k = 0; k < max && k < (int32_t)v.size(); k++) nodos[k] = v[(size_t)k].first;
    return (int32_t)v.size();
}

void plat_arbol_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    // proc_arbol relies on this style for its double-click case; without it a second quick click
    // would arrive as a plain button press.
    c.estilo = PLAT_CS_DBLCLKS;
    c.nombre = PLAT_CLASE_ARBOL;
    c.proc = proc_arbol;
    plat_clase_registra(&c);
}
