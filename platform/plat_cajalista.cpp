// plat_cajalista.cpp - the list box.
//
// Each list box's state is a record in one map keyed by the window's
// number, made on WM_NCCREATE and erased on WM_NCDESTROY.  A no-data list
// keeps only its count; the others keep a text and a datum a line (sorted
// on insertion with PLAT_LBS_SORT).  Every change that moves lines or the
// view sets the window's bars again; a bar that appears or goes changes the
// client area, whose WM_SIZE sets them once more (a flag stops the loop).
#include "plat_cajalista.h"

#include <algorithm>
#include <cctype>
#include <strings.h>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_pantalla.h"
#include "plat_textos_prv.h"

namespace {

// Runs a list box as a window procedure over one state record per window. Messages change the
// record, then go through cambia, which clamps the scroll position, sets the bars and asks for a
// repaint; WM_PAINT later draws from the record. Lists drawn by their owner send the parent one
// message a line instead of drawing text. Since sending a message to the parent or touching the
// bars can run other code that destroys the window, the record is looked up again with estado
// before it is used after such calls.
struct caja_t {
    std::vector<std::string> textos;
    // Runs parallel to textos: both are inserted into, erased from and cleared together.
    std::vector<uintptr_t> datos;
    int32_t cuenta = 0;                 // no-data lists
    // -1 when no line is selected.
    int32_t sel = -1;
    // Index of the line at the top of the client area; acota keeps it in range.
    int32_t primera = 0;
    // One height in pixels for all lines. It is used as a divisor and stays at 1 or more.
    int32_t alto = 0;
    // extension is the scrollable width in pixels set by the program; desp_x is how far the view
    // has moved right within it.
    int32_t extension = 0, desp_x = 0;
    // Counts the lines handed to the parent to draw, never those drawn here as text.
    int32_t dibujos = 0;
    // Borrowed, not copied: the font must outlive its use here. Null means the default control
    // font.
    const plat_fuente_t *fuente = nullptr;
    bool barra_v = false, barra_h = false;
    bool ajustando = false;
};

}  // namespace

// The records are held by pointer, so a caja_t keeps its address when creating another list box
// makes the map grow.
static std::unordered_map<uintptr_t, std::unique_ptr<caja_t>> s_cajas;

// Gives null for a window that is no longer valid even if its record is still in the map, which is
// what makes it usable as a check after sending messages.
static caja_t *estado(plat_hwnd_t h)
{
    auto it = s_cajas.find((uintptr_t)h);
    if (it == s_cajas.end() || !plat_ventana_valida(h)) return nullptr;
    return it->second.get();
}

static uint32_t estilo(plat_hwnd_t h)
{
    return plat_ventana_estilo(h);
}

// Both styles are needed: without fixed owner drawing the no-data style is ignored and the list
// keeps its texts. A no-data list is therefore always drawn by its parent, and the text loop in
// dibuja never meets one.
static bool sin_datos(plat_hwnd_t h)
{
    return (estilo(h) & PLAT_LBS_NODATA) && (estilo(h) & PLAT_LBS_OWNERDRAWFIXED);
}

static bool propio(plat_hwnd_t h)
{
    return (estilo(h) & (PLAT_LBS_OWNERDRAWFIXED | PLAT_LBS_OWNERDRAWVARIABLE)) != 0;
}

static int32_t cuenta(plat_hwnd_t h, const caja_t *c)
{
    return sin_datos(h) ? c->cuenta : (int32_t)c->textos.size();
}

static const plat_fuente_t *fuente_de(const caja_t *c)
{
    return c->fuente ? c->fuente : plat_control_fuente();
}

static int32_t alto_fuente(const caja_t *c)
{
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(c), &m);
    return std::max<int32_t>(1, m.alto);
}

// Counts whole lines only: a client area 100 high with lines of 16 gives 6, and the partial
// seventh is left out. It can be 0 in a very small window, so callers that page or scroll raise it
// to 1.
static int32_t visibles(plat_hwnd_t h, const caja_t *c)
{
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    return std::max<int32_t>(0, r.abj / std::max<int32_t>(1, c->alto));
}

// The parent handles the message before this returns and may destroy the list meanwhile, so
// callers must not use their record afterwards without calling estado again.
static void notifica(plat_hwnd_t h, uint16_t codigo)
{
    if (!(estilo(h) & PLAT_LBS_NOTIFY)) return;
    plat_hwnd_t p = plat_ventana_padre(h);
    if (p) plat_mensaje_envia(p, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(plat_ventana_id(h), codigo), (plat_lparam_t)h);
}

// Stops the view where the last page is full: with 20 lines and 8 visible the top line goes no
// higher than 12. When everything fits, the maximum is 0 and the view returns to the start.
static void acota(plat_hwnd_t h, caja_t *c)
{
    int32_t maximo = std::max<int32_t>(0, cuenta(h, c) - std::max<int32_t>(1, visibles(h, c)));
    c->primera = std::clamp(c->primera, 0, maximo);
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    c->desp_x = std::clamp(c->desp_x, 0, std::max<int32_t>(0, c->extension - r.der));
}

// Clamps, sets the vertical bar, then the horizontal one, then clamps again, because a bar that
// appears or goes changes the client size used by the first clamp. The nested WM_SIZE returns at
// once on ajustando.
static void pon_barras(plat_hwnd_t h, caja_t *c)
{
    if (c->ajustando) return;
    c->ajustando = true;
    acota(h, c);
    bool mantener = (estilo(h) & PLAT_LBS_DISABLENOSCROLL) != 0;
    if (c->barra_v) {
        plat_desplaza_info_t i{};
        i.mascara = PLAT_SIF_ALL | (mantener ? PLAT_SIF_DISABLENOSCROLL : 0);
        // The range is inclusive: 20 lines with a page of 8 give a maximum of 19 and a last
        // position of 12, the same limit as acota.
        i.max = std::max<int32_t>(0, cuenta(h, c) - 1);
        i.pagina = (uint32_t)std::max<int32_t>(1, visibles(h, c));
        i.pos = c->primera;
        plat_desplaza_pon_info(h, PLAT_SB_VERT, &i, CIERTO);
    }
    // Set after the vertical bar because its page is the client width, which that bar may just
    // have changed.
    if ((c = estado(h)) != nullptr && c->barra_h) {
        plat_rect_t r;
        plat_ventana_rect_cliente(h, &r);
        plat_desplaza_info_t i{};
        i.mascara = PLAT_SIF_ALL | (mantener ? PLAT_SIF_DISABLENOSCROLL : 0);
        i.max = std::max<int32_t>(0, c->extension - 1);
        i.pagina = (uint32_t)std::max<int32_t>(1, r.der);
        i.pos = c->desp_x;
        plat_desplaza_pon_info(h, PLAT_SB_HORZ, &i, CIERTO);
    }
    if ((c = estado(h)) != nullptr) {
        acota(h, c);
        c->ajustando = false;
    }
}

static void redibuja(plat_hwnd_t h)
{
    if (!(estilo(h) & PLAT_LBS_NOREDRAW)) plat_ventana_invalida(h, nullptr, CIERTO);
}

// The common end of a change to lines or view. Callers may leave primera or desp_x out of range,
// since pon_barras clamps them before the repaint.
static void cambia(plat_hwnd_t h, caja_t *c)
{
    pon_barras(h, c);
    redibuja(h);
}

static void asegura_visible(plat_hwnd_t h, caja_t *c, int32_t i)
{
    int32_t n = std::max<int32_t>(1, visibles(h, c));
    if (i < c->primera) c->primera = i;
    else if (i >= c->primera + n) c->primera = i - n + 1;
}

// The user moves the selection to i.
static void selecciona(plat_hwnd_t h, caja_t *c, int32_t i)
{
    // Clamping here lets the keyboard code pass indexes beyond either end. The record is complete
    // before the parent is told, so a handler that asks for the selection gets the new one, and
    // choosing the same line again sends nothing.
    int32_t n = cuenta(h, c);
    if (n == 0 || (estilo(h) & PLAT_LBS_NOSEL)) return;
    i = std::clamp(i, 0, n - 1);
    asegura_visible(h, c, i);
    bool cambio = i != c->sel;
    c->sel = i;
    cambia(h, c);
    if (cambio) notifica(h, PLAT_LBN_SELCHANGE);
}

static int32_t busca_texto(const caja_t *c, int32_t desde, const char *p, bool exacto)
{
    int32_t i = plat_busca_texto(c->textos, desde, p, exacto);
    return i < 0 ? PLAT_LB_ERR : i;
}

// The rectangle is in client coordinates and may lie outside the client area, with a negative top
// for lines above the view. It is as wide as the larger of client and extension, so a selection
// bar still fills the line when scrolled sideways.
static plat_rect_t celda(plat_hwnd_t h, const caja_t *c, int32_t i)
{
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    int32_t y = (i - c->primera) * c->alto;
    return plat_rect(-c->desp_x, y, std::max(r.der, c->extension) - c->desp_x, y + c->alto);
}

static void dibuja(plat_hwnd_t h, caja_t *c, plat_dc_t *dc)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
    plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_hwnd_t p = plat_ventana_padre(h);
    // The parent may set colours on the dc and answer a brush; an answer of 0 leaves the choice to
    // the default procedure.
    plat_lresult_t r = p ? plat_mensaje_envia(p, PLAT_WM_CTLCOLORLISTBOX, (plat_wparam_t)dc, (plat_lparam_t)h) : 0;
    if (r == 0) r = plat_proc_defecto(h, PLAT_WM_CTLCOLORLISTBOX, (plat_wparam_t)dc, (plat_lparam_t)h);
    // The answer is the address of a brush, copied at once so that nothing later depends on the
    // pointer.
    plat_brocha_t fondo = r ? *(const plat_brocha_t *)r : plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
    // Read only after the parent has answered, so that a text colour it set is the one used.
    plat_color_t tinta = plat_dc_color_texto(dc);
    plat_dc_rellena_rect(dc, &cli, &fondo);
    if ((c = estado(h)) == nullptr) return;
    plat_dc_pon_fuente(dc, fuente_de(c));
    bool foco = plat_ventana_foco() == h;
    int32_t n = cuenta(h, c);
    // The extra line is the one cut by the bottom edge: 100 pixels at 16 a line draw up to 7 lines
    // though only 6 are whole.
    int32_t hasta = std::min<int32_t>(n, c->primera + cli.abj / std::max<int32_t>(1, c->alto) + 1);
    if (propio(h)) {
        // The clip in force is kept so that every line starts from it; otherwise one line's cut,
        // or a clip left by the parent, would carry over to the next.
        plat_region_t *guardada = plat_region_crea();
        bool habia = plat_dc_lee_clip(dc, guardada) != 0;
        for (int32_t i = c->primera; i < hasta; i++) {
            // The previous line's message may have destroyed the list, so the record is fetched
            // anew; the loop breaks rather than returns so that the saved region is still freed.
            if ((c = estado(h)) == nullptr || p == nullptr) break;
            plat_dibujo_item_t di{};
            di.tipo_control = PLAT_ODT_LISTBOX;
            di.id_control = plat_ventana_id(h);
            di.item = i;
            di.accion = PLAT_ODA_DRAWENTIRE;
            if (i == c->sel) di.estado |= PLAT_ODS_SELECTED | (foco ? PLAT_ODS_FOCUS : 0);
            if (!plat_ventana_habilitada(h)) di.estado |= PLAT_ODS_DISABLED;
            di.hwnd = h;
            di.dc = dc;
            di.rect = celda(h, c, i);
            di.datos = (!sin_datos(h) && (size_t)i < c->datos.size()) ? c->datos[(size_t)i] : 0;
            plat_dc_pon_clip(dc, habia ? guardada : nullptr);
            plat_rect_t corte = plat_rect_interseccion(&di.rect, &cli);
            plat_dc_interseca_clip(dc, &corte);
            c->dibujos++;
            plat_mensaje_envia(p, PLAT_WM_DRAWITEM, (plat_wparam_t)di.id_control, (plat_lparam_t)&di);
        }
        plat_dc_pon_clip(dc, habia ? guardada : nullptr);
        plat_region_libera(guardada);
        return;
    }
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    for (int32_t i = c->primera; i < hasta; i++) {
        plat_rect_t rc = celda(h, c, i);
        const std::string &t = c->textos[(size_t)i];
        if (i == c->sel) {
            plat_brocha_t bs = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
            plat_dc_rellena_rect(dc, &rc, &bs);
            plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_HIGHLIGHTTEXT));
        } else {
            plat_dc_pon_color_texto(dc, plat_ventana_habilitada(h) ? tinta : plat_color_sistema(PLAT_COLOR_GRAYTEXT));
        }
        plat_dc_texto(dc, rc.izq + 2, rc.arr, t.c_str(), (int)t.size());
        if (i == c->sel && foco) {
            plat_rect_t rf = rc;
            plat_dc_rect_foco(dc, &rf);
        }
    }
}

// Reads at most PLAT_MAX_TEXTO bytes, and takes a null text as an empty one.
static std::string acotado(const char *t)
{
    return t ? std::string(t, strnlen(t, PLAT_MAX_TEXTO)) : std::string();
}

static plat_lresult_t inserta(plat_hwnd_t h, caja_t *c, int32_t i, const char *t, bool ordenar)
{
    if (sin_datos(h)) return PLAT_LB_ERR;
    std::string s = acotado(t);
    int32_t n = (int32_t)c->textos.size();
    if (ordenar && (estilo(h) & PLAT_LBS_SORT)) {
        // Ignores case and passes over equal texts, so equals stay in order of arrival: adding "B"
        // to "b", "C" gives index 1.
        i = 0;
        while (i < n && strcasecmp(c->textos[(size_t)i].c_str(), s.c_str()) <= 0) i++;
    } else if (i < 0 || i > n) {
        if (i > n) return PLAT_LB_ERR;
        i = n;
    }
    c->textos.insert(c->textos.begin() + i, s);
    c->datos.insert(c->datos.begin() + i, 0);
    // The selection follows its line when one is inserted at or before it; nothing is notified.
    if (c->sel >= i) c->sel++;
    cambia(h, c);
    return i;
}

static plat_lresult_t proc_cajalista(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    caja_t *c = estado(h);
    // Messages that arrive before the record is made or after it is erased get the default
    // treatment, so the cases below may rely on c, except WM_NCCREATE, which makes it.
    if (c == nullptr && m != PLAT_WM_NCCREATE) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_NCCREATE: {
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        auto nueva = std::make_unique<caja_t>();
        // The bars are noted once, at creation; pon_barras goes by these flags and not by the
        // style.
        nueva->barra_v = (estilo(h) & PLAT_WS_VSCROLL) != 0;
        nueva->barra_h = (estilo(h) & PLAT_WS_HSCROLL) != 0;
        nueva->alto = alto_fuente(nueva.get());
        s_cajas[(uintptr_t)h] = std::move(nueva);
        return 1;
    }
    case PLAT_WM_CREATE:
        if (estilo(h) & PLAT_LBS_OWNERDRAWFIXED) {
            plat_hwnd_t p = plat_ventana_padre(h);
            plat_medida_item_t mi{};
            mi.tipo_control = PLAT_ODT_LISTBOX;
            mi.id_control = plat_ventana_id(h);
            mi.alto = c->alto;
            plat_rect_t r;
            plat_ventana_rect_cliente(h, &r);
            mi.ancho = r.der;
            if (p) plat_mensaje_envia(p, PLAT_WM_MEASUREITEM, (plat_wparam_t)mi.id_control, (plat_lparam_t)&mi);
            // The parent may change the proposed font height; an answer outside 1 to 255 is
            // ignored.
            if ((c = estado(h)) != nullptr && mi.alto > 0 && mi.alto < 256) c->alto = mi.alto;
        }
        if ((c = estado(h)) != nullptr) pon_barras(h, c);
        return 0;
    case PLAT_WM_NCDESTROY:
        s_cajas.erase((uintptr_t)h);
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_SIZE:
        pon_barras(h, c);
        return 0;
    case PLAT_WM_SETFONT:
        c->fuente = (const plat_fuente_t *)wp;
        // Lists drawn by their owner keep the height they were given, whatever the font.
        if (!propio(h)) c->alto = alto_fuente(c);
        pon_barras(h, c);
        if (lp) redibuja(h);
        return 0;
    case PLAT_WM_GETFONT:
        return (plat_lresult_t)fuente_de(c);
    case PLAT_WM_GETDLGCODE:
        return PLAT_DLGC_WANTARROWS | PLAT_DLGC_WANTCHARS;
    case PLAT_WM_ERASEBKGND:
        // Claims the erase as done, because dibuja fills the whole client area itself.
        return 1;
    case PLAT_WM_SETFOCUS:
    case PLAT_WM_KILLFOCUS:
        redibuja(h);
        notifica(h, m == PLAT_WM_SETFOCUS ? PLAT_LBN_SETFOCUS : PLAT_LBN_KILLFOCUS);
        return 0;
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK: {
        // Taking the focus sends messages, hence the new lookup that follows.
        if (plat_ventana_foco() != h) plat_ventana_pon_foco(h);
        if ((c = estado(h)) == nullptr) return 0;
        int32_t y = PLAT_Y_PARAM(lp);
        int32_t i = c->primera + (y < 0 ? -1 : y / std::max<int32_t>(1, c->alto));
        // A click below the last line leaves the selection as it was.
        if (i < 0 || i >= cuenta(h, c)) return 0;
        selecciona(h, c, i);
        if (m == PLAT_WM_LBUTTONDBLCLK && estado(h)) notifica(h, PLAT_LBN_DBLCLK);
        return 0;
    }
    case PLAT_WM_KEYDOWN: {
        // A page moves one line less than is visible, so one line of the old page stays in view.
        int32_t n = cuenta(h, c), pagina = std::max<int32_t>(1, visibles(h, c) - 1);
        int32_t i = c->sel;
        switch (wp) {
        case PLAT_VK_UP: i = i < 0 ? 0 : i - 1; break;
        case PLAT_VK_DOWN: i = i < 0 ? 0 : i + 1; break;
        case PLAT_VK_PRIOR: i = std::max(0, i) - pagina; break;
        case PLAT_VK_NEXT: i = std::max(0, i) + pagina; break;
        case PLAT_VK_HOME: i = 0; break;
        case PLAT_VK_END: i = n - 1; break;
        default: return 0;
        }
        selecciona(h, c, i);
        return 0;
    }
    case PLAT_WM_VSCROLL:
    case PLAT_WM_HSCROLL: {
        bool v = m == PLAT_WM_VSCROLL;
        plat_rect_t r;
        plat_ventana_rect_cliente(h, &r);
        plat_metricas_t fm;
        plat_fuente_metricas(fuente_de(c), &fm);
        // A reference into the record, so the same steps serve both directions: lines when
        // vertical, pixels when horizontal. The result may overshoot, and cambia brings it back.
        int32_t &q = v ? c->primera : c->desp_x;
        int32_t linea = v ? 1 : std::max<int32_t>(1, fm.ancho_medio);
        int32_t pagina = v ? std::max<int32_t>(1, visibles(h, c)) : std::max<int32_t>(1, r.der);
        switch (PLAT_PALABRA_BAJA(wp)) {
        case PLAT_SB_LINEUP: q -= linea; break;
        case PLAT_SB_LINEDOWN: q += linea; break;
        case PLAT_SB_PAGEUP: q -= pagina; break;
        case PLAT_SB_PAGEDOWN: q += pagina; break;
        case PLAT_SB_THUMBTRACK:
        case PLAT_SB_THUMBPOSITION: {
            plat_desplaza_info_t i{};
            i.mascara = PLAT_SIF_TRACKPOS;
            plat_desplaza_info(h, v ? PLAT_SB_VERT : PLAT_SB_HORZ, &i);
            // The position is taken from the bar itself, since the message word holds only 16
            // bits.
            q = i.pos_arrastre;
            break;
        }
        case PLAT_SB_TOP: q = 0; break;
        // Far beyond any real end but short of overflow; the clamp turns it into the last page.
        case PLAT_SB_BOTTOM: q = INT32_MAX / 2; break;
        default: return 0;
        }
        cambia(h, c);
        return 0;
    }
    case PLAT_LB_ADDSTRING:
        return inserta(h, c, -1, (const char *)lp, true);
    case PLAT_LB_INSERTSTRING:
        return inserta(h, c, (int32_t)(intptr_t)wp, (const char *)lp, false);
    case PLAT_LB_DELETESTRING: {
        int32_t i = (int32_t)(intptr_t)wp, n = cuenta(h, c);
        if (i < 0 || i >= n) return PLAT_LB_ERR;
        if (sin_datos(h)) {
            c->cuenta--;
        } else {
            c->textos.erase(c->textos.begin() + i);
            c->datos.erase(c->datos.begin() + i);
        }
        if (c->sel == i) c->sel = -1;
        else if (c->sel > i) c->sel--;
        cambia(h, c);
        return cuenta(h, c);
    }
    case PLAT_LB_RESETCONTENT:
        c->textos.clear();
        c->datos.clear();
        c->cuenta = 0;
        c->sel = -1;
        // Height, font and horizontal extent survive a reset.
        c->primera = 0;
        cambia(h, c);
        return 0;
    case PLAT_LB_SETCOUNT:
        if (!sin_datos(h)) return PLAT_LB_ERR;
        c->cuenta = std::max<int32_t>(0, (int32_t)(intptr_t)wp);
        if (c->sel >= c->cuenta) c->sel = -1;
        cambia(h, c);
        return 0;
    case PLAT_LB_GETCOUNT:
        return cuenta(h, c);
    case PLAT_LB_SETCURSEL: {
        int32_t i = (int32_t)(intptr_t)wp;
        // An index out of range also clears the selection. This path sends no notification, unlike
        // a choice made by the user.
        if (i < -1 || i >= cuenta(h, c) || (estilo(h) & PLAT_LBS_NOSEL)) {
            c->sel = -1;
            redibuja(h);
            return i == -1 ? 0 : PLAT_LB_ERR;
        }
        c->sel = i;
        if (i >= 0) asegura_visible(h, c, i);
        cambia(h, c);
        return i;
    }
    case PLAT_LB_GETCURSEL:
        return c->sel;
    case PLAT_LB_GETTEXT:
    case PLAT_LB_GETTEXTLEN: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (sin_datos(h) || i < 0 || i >= (int32_t)c->textos.size()) return PLAT_LB_ERR;
        const std::string &t = c->textos[(size_t)i];
        // No buffer size is passed: the caller must provide the text's length plus one byte, a
        // length PLAT_LB_GETTEXTLEN gives beforehand.
        if (m == PLAT_LB_GETTEXT && lp) memcpy((char *)lp, t.c_str(), t.size() + 1);
        return (plat_lresult_t)t.size();
    }
    case PLAT_LB_FINDSTRING:
    case PLAT_LB_FINDSTRINGEXACT:
        return busca_texto(c, (int32_t)(intptr_t)wp, (const char *)lp, m == PLAT_LB_FINDSTRINGEXACT);
    case PLAT_LB_GETTOPINDEX:
        return c->primera;
    case PLAT_LB_SETTOPINDEX:
        // The max lets index 0 through on an empty list. An accepted index may still be lowered to
        // keep the last page full: with 20 lines and 8 visible, 15 becomes 12.
        if ((int32_t)(intptr_t)wp < 0 || (int32_t)(intptr_t)wp >= std::max(1, cuenta(h, c))) return PLAT_LB_ERR;
        c->primera = (int32_t)(intptr_t)wp;
        cambia(h, c);
        return 0;
    case PLAT_LB_GETHORIZONTALEXTENT:
        return c->extension;
    case PLAT_LB_SETHORIZONTALEXTENT:
        c->extension = std::max<int32_t>(0, (int32_t)(intptr_t)wp);
        cambia(h, c);
        return 0;
    case PLAT_LB_GETITEMRECT: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (lp == 0 || i < 0 || i >= std::max(1, cuenta(h, c))) return PLAT_LB_ERR;
        *(plat_rect_t *)lp = celda(h, c, i);
        return 1;
    }
    case PLAT_LB_GETITEMDATA: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (sin_datos(h) || i < 0 || i >= (int32_t)c->datos.size()) return PLAT_LB_ERR;
        return (plat_lresult_t)c->datos[(size_t)i];
    }
    case PLAT_LB_SETITEMDATA: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (sin_datos(h) || i < 0 || i >= (int32_t)c->datos.size()) return PLAT_LB_ERR;
        c->datos[(size_t)i] = (uintptr_t)lp;
        return 1;
    }
    case PLAT_LB_SETITEMHEIGHT:
        if (lp < 1 || lp > 255) return PLAT_LB_ERR;
        c->alto = (int32_t)lp;
        cambia(h, c);
        return 0;
    case PLAT_LB_GETITEMHEIGHT:
        return c->alto;
    case PLAT_LB_ITEMFROMPOINT: {
        int32_t y = PLAT_Y_PARAM(lp), x = PLAT_X_PARAM(lp);
        plat_rect_t r;
        plat_ventana_rect_cliente(h, &r);
        int32_t n = cuenta(h, c);
        int32_t i = c->primera + (y < 0 ? 0 : y / std::max<int32_t>(1, c->alto));
        bool fuera = !plat_rect_contiene(&r, x, y) || i >= n;
        i = std::clamp<int32_t>(i, 0, std::max(0, n - 1));
        return (plat_lresult_t)(uint32_t)((uint32_t)(uint16_t)i | ((fuera ? 1u : 0u) << 16));
    }
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        if ((c = estado(h)) != nullptr) dibuja(h, c, dc);
        // Runs even if the record has gone, so that each started paint is ended.
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        return plat_proc_defecto(h, m, wp, lp);
    }
}

BOOL plat_cajalista_estado(plat_hwnd_t h, plat_cajalista_estado_t *e)
{
    // Cleared first, so a failed call leaves zeros and not old values.
    if (e) memset(e, 0, sizeof *e);
    caja_t *c = estado(h);
    if (c == nullptr || e == nullptr) return FALSO;
    e->num_elementos = cuenta(h, c);
    e->seleccion = c->sel;
    e->primera = c->primera;
    e->visibles = visibles(h, c);
    e->alto_elemento = c->alto;
    e->extension = c->extension;
    e->desplazamiento_x = c->desp_x;
    e->dibujos = c->dibujos;
    return CIERTO;
}

void plat_cajalista_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    // Without this class style a second quick click would not arrive as WM_LBUTTONDBLCLK, and
    // PLAT_LBN_DBLCLK would never be sent.
    c.estilo = PLAT_CS_DBLCLKS;
    c.nombre = PLAT_CLASE_CAJALISTA;
    c.proc = proc_cajalista;
    plat_clase_registra(&c);
}
