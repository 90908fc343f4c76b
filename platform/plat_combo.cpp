// plat_combo.cpp - the drop-down-list combo box.
//
// Each combo's state is a record in one map keyed by the window's number,
// made on WM_NCCREATE and erased on WM_NCDESTROY (its open list goes with
// it).  The open list is a pop-up window that only paints: the combo keeps
// the pointer capture while it is open and works out from each pointer
// message, turned into the list's client pixels, which line is under it.
// The window keeps the field's height: a WM_SIZE with another height takes
// the extra as the dropped height and sizes the window back, and the nested
// WM_SIZE of that (the field's height) changes nothing.
#include "plat_combo.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_pantalla.h"
#include "plat_textos_prv.h"

namespace {

// The state of one combo. The texts and data are parallel arrays: inserting, deleting and clearing
// change both together, so a valid index for one is valid for the other. The record lives until
// WM_NCDESTROY, so a combo_t pointer held across a call that sends messages must be read again
// through estado.
struct combo_t {
    std::vector<std::string> textos;
    std::vector<uintptr_t> datos;
    // Index of the chosen line, -1 for none; inserting and deleting shift it so that it stays on
    // the same text.
    int32_t sel = -1;
    bool abierta = false;
    // The highlight is separate from the selection: keys and pointer move it while the list is
    // open, and it becomes the selection only when cierra is told to choose. The other number is
    // the first line shown.
    int32_t resaltado = -1, primera = 0;
    int32_t alto_linea_campo = 0;        // 0: the font's
    int32_t alto_elemento = 0;           // 0: the font's
    // Height left for the list, its border included: what a WM_SIZE asked for beyond the field's
    // height.
    int32_t alto_desplegado = 0;
    // When set, F4 no longer opens the closed list and Down opens it instead of moving the
    // selection.
    bool extendida = false;
    // Borrowed from WM_SETFONT and not freed here, so the font has to outlive its use by the
    // combo; null means the standard control font.
    const plat_fuente_t *fuente = nullptr;
    uintptr_t lista = 0;                 // the open list's window
    bool barra = false;                  // made with PLAT_WS_VSCROLL: the list gets a bar when it needs one
    // Set while WM_SIZE is sizing the window back, so that the nested WM_SIZE returns at once.
    bool ajustando = false;
};

}  // namespace

static std::unordered_map<uintptr_t, std::unique_ptr<combo_t>> s_combos;
// Lets the list's procedure find its combo; the entry exists from just after the list is created
// until just before it is destroyed.
static std::unordered_map<uintptr_t, uintptr_t> s_listas;   // list window -> its combo

// Null for a window that is not a combo or is no longer valid. The procedures call it again after
// anything that may run the parent's code, since that code may have destroyed the combo.
static combo_t *estado(plat_hwnd_t h)
{
    auto it = s_combos.find((uintptr_t)h);
    if (it == s_combos.end() || !plat_ventana_valida(h)) return nullptr;
    return it->second.get();
}

static const plat_fuente_t *fuente_de(const combo_t *c)
{
    return c->fuente ? c->fuente : plat_control_fuente();
}

static int32_t alto_fuente(const combo_t *c)
{
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(c), &m);
    return std::max<int32_t>(1, m.alto);
}

// The 6 is three pixels above and three below the text: two of frame and one of margin, as
// dibuja_campo lays them out. A 13-pixel font gives a field 19 pixels high.
static int32_t alto_campo(const combo_t *c)
{
    return (c->alto_linea_campo > 0 ? c->alto_linea_campo : alto_fuente(c)) + 6;
}

static int32_t alto_elemento(const combo_t *c)
{
    return c->alto_elemento > 0 ? c->alto_elemento : alto_fuente(c);
}

// Whole lines the list shows, at least 1 even when the combo is empty or no dropped height was
// given. The 2 is the list's border. With 100 pixels and lines of 16, 98 / 16 gives 6; with only 4
// texts the answer is 4, so the list shrinks to fit them.
static int32_t num_visibles(const combo_t *c)
{
    int32_t n = std::max<int32_t>(1, (c->alto_desplegado - 2) / alto_elemento(c));
    return std::max<int32_t>(1, std::min<int32_t>(n, (int32_t)c->textos.size()));
}

// Sends WM_COMMAND with the combo's id in the low word and the code in the high word. The parent
// runs before this returns and may change or destroy the combo, so state read earlier is stale
// afterwards.
static void notifica(plat_hwnd_t h, uint16_t codigo)
{
    plat_hwnd_t p = plat_ventana_padre(h);
    if (p) plat_mensaje_envia(p, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(plat_ventana_id(h), codigo), (plat_lparam_t)h);
}

// Invalidates the field and, when there is one, the open list, because both draw from the same
// record.
static void redibuja(plat_hwnd_t h)
{
    plat_ventana_invalida(h, nullptr, CIERTO);
    combo_t *c = estado(h);
    if (c && c->lista) plat_ventana_invalida((plat_hwnd_t)c->lista, nullptr, CIERTO);
}

static void asegura_visible(combo_t *c)
{
    int32_t n = num_visibles(c), total = (int32_t)c->textos.size();
    if (c->resaltado >= 0) {
        if (c->resaltado < c->primera) c->primera = c->resaltado;
        else if (c->resaltado >= c->primera + n) c->primera = c->resaltado - n + 1;
    }
    // Keeps the last page full: with 10 lines and 6 in view the first line is at most 4. It also
    // applies with no highlight.
    c->primera = std::clamp(c->primera, 0, std::max(0, total - n));
}

// Where the list goes: under the field, screen pixels.
static plat_rect_t rect_lista(plat_hwnd_t h, const combo_t *c)
{
    plat_rect_t r;
    plat_ventana_rect(h, &r);
    // The inverse of num_visibles: 6 lines of 16 pixels plus the border give 98, so no line is
    // cut.
    int32_t alto = num_visibles(c) * alto_elemento(c) + 2;
    return plat_rect(r.izq, r.abj, r.der, r.abj + alto);
}

// Copies the view into the list's bar, so it has to follow each change of the first line. With 10
// lines and 6 in view the range is 0..9 and the page 6, which puts the last position at 4, the
// same limit asegura_visible uses.
static void pon_barra_lista(combo_t *c)
{
    if (!c->lista) return;
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_ALL;
    i.max = std::max<int32_t>(0, (int32_t)c->textos.size() - 1);
    i.pagina = (uint32_t)num_visibles(c);
    i.pos = c->primera;
    plat_desplaza_pon_info((plat_hwnd_t)c->lista, PLAT_SB_VERT, &i, CIERTO);
}

static void abre(plat_hwnd_t h)
{
    combo_t *c = estado(h);
    if (c == nullptr || c->abierta) return;
    // Told before anything is measured, so a parent that fills the combo on this notice gets a
    // list sized for the new lines. It may also have destroyed or opened the combo, hence the
    // second check.
    notifica(h, PLAT_CBN_DROPDOWN);
    if ((c = estado(h)) == nullptr || c->abierta) return;
    c->abierta = true;
    // The highlight starts on the selection, so accepting without moving leaves the selection as
    // it was.
    c->resaltado = c->sel;
    asegura_visible(c);
    plat_rect_t r = rect_lista(h, c);
    uint32_t est = PLAT_WS_POPUP | PLAT_WS_BORDER;
    // A bar is asked for only when the combo was made with one and some lines do not fit.
    if (c->barra && (int32_t)c->textos.size() > num_visibles(c)) est |= PLAT_WS_VSCROLL;
    plat_hwnd_t l = plat_ventana_crea(PLAT_WS_EX_TOPMOST | PLAT_WS_EX_TOOLWINDOW, PLAT_CLASE_COMBO_LISTA, "", est, r.izq,
                                      r.arr, r.der - r.izq, r.abj - r.arr, plat_ventana_raiz(h), 0, nullptr);
    // Creating a window can run other code; if the combo went away meanwhile, nobody would own the
    // new list, so it is destroyed here.
    if ((c = estado(h)) == nullptr) {
        plat_ventana_destruye(l);
        return;
    }
    c->lista = (uintptr_t)l;
    if (l) {
        // Entered before the list is shown, since painting looks up the combo through this map.
        s_listas[(uintptr_t)l] = (uintptr_t)h;
        pon_barra_lista(c);
        // Shown without activation, so the keyboard stays with the combo, which handles the keys
        // for both windows.
        plat_ventana_muestra(l, PLAT_SW_SHOWNA);
    }
    // With the capture, pointer messages over the list or elsewhere reach proc_combo in the
    // field's client coordinates.
    plat_ventana_pon_captura(h);
    redibuja(h);
}

// Closes the open list; with `elegir` its highlighted line becomes the
// selection.
static void cierra(plat_hwnd_t h, bool elegir)
{
    combo_t *c = estado(h);
    if (c == nullptr || !c->abierta) return;
    // The record is marked closed before any call that sends messages. Giving up the capture or
    // destroying the list can bring the combo back here, and the nested call then finds nothing
    // open and returns.
    c->abierta = false;
    uintptr_t l = c->lista;
    c->lista = 0;
    s_listas.erase(l);
    int32_t antes = c->sel;
    // With no highlighted line the selection stays, even when choosing.
    if (elegir && c->resaltado >= 0) c->sel = c->resaltado;
    int32_t despues = c->sel;
    if (plat_ventana_captura() == h) plat_ventana_quita_captura();
    if (l) plat_ventana_destruye((plat_hwnd_t)l);
    redibuja(h);
    notifica(h, elegir ? PLAT_CBN_SELENDOK : PLAT_CBN_SELENDCANCEL);
    notifica(h, PLAT_CBN_CLOSEUP);
    // Sent last and only for a real change: choosing the line already selected gives SELENDOK and
    // CLOSEUP alone. The values were kept in locals because the earlier notices may have destroyed
    // the record.
    if (despues != antes && estado(h)) notifica(h, PLAT_CBN_SELCHANGE);
}

// A selection change by the user while the list is closed.
static void cambia_seleccion(plat_hwnd_t h, combo_t *c, int32_t i)
{
    // Out-of-range requests are clamped, so Down on the last line ends up on the same line and
    // sends nothing. The new selection is stored before the notice, so a parent asking for it in
    // reply gets the new one.
    int32_t n = (int32_t)c->textos.size();
    if (n == 0) return;
    i = std::clamp(i, 0, n - 1);
    if (i == c->sel) return;
    c->sel = i;
    redibuja(h);
    notifica(h, PLAT_CBN_SELCHANGE);
}

// Turns any negative answer of the search into PLAT_CB_ERR.
static int32_t busca_texto(const combo_t *c, int32_t desde, const char *p, bool exacto)
{
    int32_t i = plat_busca_texto(c->textos, desde, p, exacto);
    return i < 0 ? PLAT_CB_ERR : i;
}

// Line of the open list under a point of the combo's client area; -1 off
// the lines, -2 outside the list.
static int32_t linea_en(plat_hwnd_t h, combo_t *c, plat_punto_t p)
{
    if (!c->lista) return -2;
    plat_hwnd_t l = (plat_hwnd_t)c->lista;
    plat_ventana_mapea_puntos(h, l, &p, 1);
    plat_rect_t r;
    plat_ventana_rect_cliente(l, &r);
    // The client area leaves out the border and the bar, so a point on those also gives -2; the
    // button handler tells them apart from points outside.
    if (!plat_rect_contiene(&r, p.x, p.y)) return -2;
    int32_t i = c->primera + p.y / alto_elemento(c);
    return i < (int32_t)c->textos.size() ? i : -1;
}

// ---- Drawing ----

static plat_brocha_t colores(plat_hwnd_t h, plat_dc_t *dc)
{
    // Asks the parent for the colours, for the field and the open list alike, naming the combo's
    // window in both cases. The answer is a pointer to a brush; when it is null the default
    // procedure is asked, then the system window colour is used. The parent may also set the text
    // colour in the context, so the callers read it back afterwards.
    plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
    plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_hwnd_t p = plat_ventana_padre(h);
    plat_lresult_t r = p ? plat_mensaje_envia(p, PLAT_WM_CTLCOLORLISTBOX, (plat_wparam_t)dc, (plat_lparam_t)h) : 0;
    if (r == 0) r = plat_proc_defecto(h, PLAT_WM_CTLCOLORLISTBOX, (plat_wparam_t)dc, (plat_lparam_t)h);
    return r ? *(const plat_brocha_t *)r : plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
}

static void rellena(plat_dc_t *dc, const plat_rect_t &r, plat_color_t c)
{
    plat_brocha_t b = plat_brocha_solida(c);
    plat_dc_rellena_rect(dc, &r, &b);
}

static void bordes(plat_dc_t *dc, const plat_rect_t &r, plat_color_t claro, plat_color_t oscuro)
{
    if (r.der - r.izq < 1 || r.abj - r.arr < 1) return;
    rellena(dc, plat_rect(r.izq, r.arr, r.der, r.arr + 1), claro);
    rellena(dc, plat_rect(r.izq, r.arr, r.izq + 1, r.abj), claro);
    // Drawn after the light sides, so the dark colour takes the two corners they share.
    rellena(dc, plat_rect(r.izq, r.abj - 1, r.der, r.abj), oscuro);
    rellena(dc, plat_rect(r.der - 1, r.arr, r.der, r.abj), oscuro);
}

static void dibuja_campo(plat_hwnd_t h, combo_t *c, plat_dc_t *dc)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    plat_brocha_t fondo = colores(h, dc);
    plat_color_t tinta = plat_dc_color_texto(dc);
    // The parent has just been asked for colours and may have destroyed the combo; the pointer
    // passed in is not used before this.
    if ((c = estado(h)) == nullptr) return;
    bool habilitado = plat_ventana_habilitada(h) != 0;
    rellena(dc, cli, plat_color_sistema(PLAT_COLOR_BTNFACE));
    bordes(dc, cli, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT));
    plat_rect_t dentro = plat_rect(cli.izq + 2, cli.arr + 2, cli.der - 2, cli.abj - 2);
    bordes(dc, plat_rect(cli.izq + 1, cli.arr + 1, cli.der - 1, cli.abj - 1), plat_color_sistema(PLAT_COLOR_3DDKSHADOW),
           plat_color_sistema(PLAT_COLOR_3DLIGHT));
    int32_t lado = plat_metrica_sistema(PLAT_SM_CXVSCROLL);
    // In a combo narrower than the button, the button shrinks to the inside of the frame and the
    // text area becomes empty.
    plat_rect_t boton = plat_rect(std::max(dentro.izq, dentro.der - lado), dentro.arr, dentro.der, dentro.abj);
    plat_rect_t texto = plat_rect(dentro.izq, dentro.arr, boton.izq, dentro.abj);
    plat_dc_rellena_rect(dc, &texto, &fondo);
    // the button and its arrow
    rellena(dc, boton, plat_color_sistema(PLAT_COLOR_BTNFACE));
    if (c->abierta) {
        bordes(dc, boton, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
    } else {
        bordes(dc, boton, plat_color_sistema(PLAT_COLOR_3DLIGHT), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
        bordes(dc, plat_rect(boton.izq + 1, boton.arr + 1, boton.der - 1, boton.abj - 1),
               plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
    }
    int32_t cx = (boton.izq + boton.der) / 2, cy = (boton.arr + boton.abj) / 2 - 1;
    plat_color_t flecha = plat_color_sistema(habilitado ? PLAT_COLOR_BTNTEXT : PLAT_COLOR_GRAYTEXT);
    // Four rows of 7, 5, 3 and 1 pixels centred on cx, making an arrow that points down.
    for (int32_t i = 0; i < 4; i++) rellena(dc, plat_rect(cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1), flecha);
    plat_dc_pon_fuente(dc, fuente_de(c));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    // While the list is open the highlight is shown there, so the field draws as if it had no
    // focus.
    bool foco = plat_ventana_foco() == h && !c->abierta;
    plat_rect_t rt = plat_rect(texto.izq + 1, texto.arr + 1, texto.der - 1, texto.abj - 1);
    if (foco) rellena(dc, rt, plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
    if (c->sel >= 0 && (size_t)c->sel < c->textos.size()) {
        const std::string &t = c->textos[(size_t)c->sel];
        // Disabled wins over focus, and the parent's colour serves the remaining case.
        plat_dc_pon_color_texto(dc, !habilitado ? plat_color_sistema(PLAT_COLOR_GRAYTEXT)
                                    : foco      ? plat_color_sistema(PLAT_COLOR_HIGHLIGHTTEXT)
                                                : tinta);
        plat_rect_t r2 = plat_rect(rt.izq + 1, rt.arr, rt.der, rt.abj);
        plat_dc_texto_rect(dc, t.c_str(), (int)t.size(), &r2, PLAT_DT_LEFT | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE);
    }
    if (foco) plat_dc_rect_foco(dc, &rt);
}

static void dibuja_lista(plat_hwnd_t l, plat_hwnd_t h, combo_t *c, plat_dc_t *dc)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(l, &cli);
    plat_brocha_t fondo = colores(h, dc);
    plat_color_t tinta = plat_dc_color_texto(dc);
    // Read again for the same reason as in dibuja_campo.
    if ((c = estado(h)) == nullptr) return;
    plat_dc_rellena_rect(dc, &cli, &fondo);
    plat_dc_pon_fuente(dc, fuente_de(c));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    int32_t alto = alto_elemento(c);
    for (int32_t i = c->primera; i < (int32_t)c->textos.size(); i++) {
        int32_t y = (i - c->primera) * alto;
        // Stops at the first line wholly below the client area; a line partly in view is still
        // drawn.
        if (y >= cli.abj) break;
        plat_rect_t r = plat_rect(0, y, cli.der, y + alto);
        if (i == c->resaltado) rellena(dc, r, plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
        plat_dc_pon_color_texto(dc, i == c->resaltado ? plat_color_sistema(PLAT_COLOR_HIGHLIGHTTEXT) : tinta);
        const std::string &t = c->textos[(size_t)i];
        plat_rect_t rt = plat_rect(2, y, cli.der, y + alto);
        plat_dc_texto_rect(dc, t.c_str(), (int)t.size(), &rt, PLAT_DT_LEFT | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE);
    }
}

// ---- Procedures ----

static plat_lresult_t proc_lista(plat_hwnd_t l, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    switch (m) {
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(l, &ps);
        if (dc == nullptr) return 0;
        auto it = s_listas.find((uintptr_t)l);
        // A list with no entry, as while it is being created or closed, paints nothing, but the
        // paint is still begun and ended so that the area counts as painted.
        if (it != s_listas.end()) {
            plat_hwnd_t h = (plat_hwnd_t)it->second;
            if (combo_t *c = estado(h)) dibuja_lista(l, h, c, dc);
        }
        plat_ventana_termina_pintado(l, &ps);
        return 0;
    }
    case PLAT_WM_ERASEBKGND:
        // dibuja_lista fills the whole client area itself, so erasing first would only flicker.
        return 1;
    case PLAT_WM_MOUSEACTIVATE:
        // A click on the list must not take activation from the combo's window, because the combo
        // closes its list on losing the focus.
        return PLAT_MA_NOACTIVATE;
    case PLAT_WM_VSCROLL: {   // its own bar: the combo's view moves
        auto it = s_listas.find((uintptr_t)l);
        if (it == s_listas.end()) return 0;
        plat_hwnd_t h = (plat_hwnd_t)it->second;
        combo_t *c = estado(h);
        if (c == nullptr) return 0;
        int32_t n = num_visibles(c);
        switch (PLAT_PALABRA_BAJA(wp)) {
        case PLAT_SB_LINEUP: c->primera--; break;
        case PLAT_SB_LINEDOWN: c->primera++; break;
        case PLAT_SB_PAGEUP: c->primera -= n; break;
        case PLAT_SB_PAGEDOWN: c->primera += n; break;
        case PLAT_SB_THUMBTRACK:
        case PLAT_SB_THUMBPOSITION: c->primera = PLAT_PALABRA_ALTA(wp); break;
        default: return 0;
        }
        // The cases above move freely and this brings the result into range: with 10 lines and 6
        // in view, a page down from 2 gives 8, then 4.
        c->primera = std::clamp(c->primera, 0, std::max(0, (int32_t)c->textos.size() - n));
        pon_barra_lista(c);
        redibuja(h);
        return 0;
    }
    default:
        return plat_proc_defecto(l, m, wp, lp);
    }
}

static plat_lresult_t inserta(plat_hwnd_t h, combo_t *c, int32_t i, const char *t, bool ordenar)
{
    // The text is copied, up to PLAT_MAX_TEXTO bytes; null becomes an empty line.
    std::string s = t ? std::string(t, strnlen(t, PLAT_MAX_TEXTO)) : std::string();
    int32_t n = (int32_t)c->textos.size();
    if (ordenar && (plat_ventana_estilo(h) & PLAT_CBS_SORT)) {
        // Finds the first line that sorts after the new one, ignoring case, so equal texts keep
        // their order of arrival: "pan" added to "agua", "Pan", "sal" goes to index 2. This relies
        // on the lines already being in order.
        i = 0;
        while (i < n && strcasecmp(c->textos[(size_t)i].c_str(), s.c_str()) <= 0) i++;
    } else if (i < 0 || i > n) {
        // A negative index means the end, while one past the end is refused; an index equal to the
        // count is a valid append.
        if (i > n) return PLAT_CB_ERR;
        i = n;
    }
    c->textos.insert(c->textos.begin() + i, s);
    c->datos.insert(c->datos.begin() + i, 0);
    // Selection and highlight stay on their texts: inserting at 1 moves a selection of 2 to 3, and
    // -1 is left alone because the index is not negative.
    if (c->sel >= i) c->sel++;
    if (c->resaltado >= i) c->resaltado++;
    redibuja(h);
    return i;
}

static plat_lresult_t proc_combo(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    combo_t *c = estado(h);
    // Before WM_NCCREATE and after WM_NCDESTROY there is no record, so those messages get the
    // default handling and the cases below can rely on having one.
    if (c == nullptr && m != PLAT_WM_NCCREATE) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_NCCREATE: {
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        auto nuevo = std::make_unique<combo_t>();
        // the scroll bar style is the list's: the field has no bar of its own
        uint32_t e = plat_ventana_estilo(h);
        nuevo->barra = (e & PLAT_WS_VSCROLL) != 0;
        // The style is read into the record first, then removed from the window.
        plat_ventana_pon_estilo(h, e & ~(uint32_t)(PLAT_WS_VSCROLL | PLAT_WS_HSCROLL));
        s_combos[(uintptr_t)h] = std::move(nuevo);
        return 1;
    }
    case PLAT_WM_DESTROY:
        // Closes while the record still exists, so the list window and the capture are released
        // and the parent gets its closing notices.
        cierra(h, false);
        return 0;
    case PLAT_WM_NCDESTROY:
        if (c->lista) {
            s_listas.erase(c->lista);
            plat_ventana_destruye((plat_hwnd_t)c->lista);
        }
        // Frees the record that c points to; nothing below may use it.
        s_combos.erase((uintptr_t)h);
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_SIZE: {
        int32_t alto = PLAT_PALABRA_ALTA(lp), campo = alto_campo(c);
        if (c->ajustando || alto == campo || wp == PLAT_SIZE_MINIMIZED) return 0;
        // A field of 19 pixels in a window made 119 high leaves 100 for the list, and the window
        // goes back to 19. A smaller height is corrected too, but keeps the dropped height already
        // known.
        if (alto > campo) c->alto_desplegado = alto - campo;
        plat_rect_t r;
        plat_ventana_rect(h, &r);
        plat_punto_t o = {r.izq, r.arr};
        plat_hwnd_t p = plat_ventana_padre(h);
        // The window's rectangle is in screen pixels, while a child is moved in its parent's
        // client pixels.
        if (p) plat_ventana_pantalla_a_cliente(p, &o);
        c->ajustando = true;
        plat_ventana_mueve(h, o.x, o.y, r.der - r.izq, campo, CIERTO);
        if ((c = estado(h)) != nullptr) c->ajustando = false;
        return 0;
    }
    case PLAT_WM_SETFONT:
        c->fuente = (const plat_fuente_t *)wp;
        // A height of 0 differs from any field height and is not above it, so the window is sized
        // to the field and the dropped height is kept.
        proc_combo(h, PLAT_WM_SIZE, PLAT_SIZE_RESTORED, PLAT_HAZ_PARAM(0, 0));   // the field follows the font
        if (lp) redibuja(h);
        return 0;
    case PLAT_WM_GETFONT:
        return (plat_lresult_t)fuente_de(c);
    case PLAT_WM_GETDLGCODE:   // while open, Enter and Escape are the list's
        return PLAT_DLGC_WANTARROWS | PLAT_DLGC_WANTCHARS | (c->abierta ? PLAT_DLGC_WANTALLKEYS : 0);
    case PLAT_WM_ERASEBKGND:
        return 1;
    case PLAT_WM_ENABLE:
        if (!wp) cierra(h, false);
        redibuja(h);
        return 0;
    case PLAT_WM_SETFOCUS:
        redibuja(h);
        notifica(h, PLAT_CBN_SETFOCUS);
        return 0;
    case PLAT_WM_KILLFOCUS:
        cierra(h, false);
        redibuja(h);
        notifica(h, PLAT_CBN_KILLFOCUS);
        return 0;
    case PLAT_WM_CAPTURECHANGED:
        // Another window has taken the pointer, and without the capture the open list could not
        // follow it, so it closes without a choice.
        if (c->abierta && (plat_hwnd_t)lp != h) cierra(h, false);
        return 0;
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK: {
        plat_punto_t p = {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)};
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        if (!c->abierta) {
            if (plat_ventana_foco() != h) plat_ventana_pon_foco(h);
            // Taking the focus sends notices to the parent, so the combo is checked again before
            // opening.
            if (estado(h) && plat_rect_contiene(&cli, p.x, p.y)) abre(h);
            return 0;
        }
        if (plat_rect_contiene(&cli, p.x, p.y)) {   // the field again: closes without a choice
            cierra(h, false);
            return 0;
        }
        int32_t i = linea_en(h, c, p);
        if (i == -2) {
            // on the list's bar: it scrolls the list; elsewhere: closed
            plat_hwnd_t l = (plat_hwnd_t)c->lista;
            plat_punto_t s = p;
            plat_ventana_cliente_a_pantalla(h, &s);
            plat_rect_t rl;
            plat_ventana_rect(l, &rl);
            if (plat_rect_contiene(&rl, s.x, s.y)) {
                plat_desplaza_estado_t e;
                plat_desplaza_estado(l, PLAT_SB_VERT, &e);
                int32_t y = s.y - rl.arr;
                // The bar's end buttons are taken as squares, as high as the bar is wide, with y
                // measured from the list window's top. For a bar from 1 to 97 that is 16 wide, y
                // below 17 is a line up and from 81 on a line down; between them the thumb's top
                // decides the page direction.
                int codigo = y < e.rect.arr + (e.rect.der - e.rect.izq) ? PLAT_SB_LINEUP
                             : y >= e.rect.abj - (e.rect.der - e.rect.izq) ? PLAT_SB_LINEDOWN
                             : y < e.pulgar.arr ? PLAT_SB_PAGEUP : PLAT_SB_PAGEDOWN;
                proc_lista(l, PLAT_WM_VSCROLL, (plat_wparam_t)codigo, 0);
                return 0;
            }
            cierra(h, false);
        } else if (i >= 0) {
            // Pressing only moves the highlight; the choice is made when the button is released.
            c->resaltado = i;
            redibuja(h);
        }
        return 0;
    }
    case PLAT_WM_MOUSEMOVE:
        if (c->abierta) {
            int32_t i = linea_en(h, c, {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)});
            // Off the lines the last highlight stays, and redrawing happens only when the line
            // changes.
            if (i >= 0 && i != c->resaltado) {
                c->resaltado = i;
                redibuja(h);
            }
        }
        return 0;
    case PLAT_WM_LBUTTONUP:
        if (c->abierta) {
            int32_t i = linea_en(h, c, {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)});
            // Releasing the click that opened the list falls on the field, which is no line, so
            // the list stays open. Dragging from the field and releasing on a line chooses it.
            if (i >= 0) {
                c->resaltado = i;
                cierra(h, true);
            }
        }
        return 0;
    case PLAT_WM_SYSKEYDOWN:
        if (wp == PLAT_VK_DOWN || wp == PLAT_VK_UP) {
            // Alt with Up or Down opens the list or closes it accepting the highlight, whether or
            // not the extended interface is on.
            if (c->abierta) cierra(h, true);
            else abre(h);
            return 0;
        }
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_KEYDOWN: {
        int32_t n = (int32_t)c->textos.size();
        if (wp == PLAT_VK_F1 + 3) {   // F4
            if (c->abierta) cierra(h, true);
            else if (!c->extendida) abre(h);
            return 0;
        }
        if (c->abierta) {
            // A page is one line less than the view, so one line stays in sight: 6 in view move by
            // 5.
            int32_t i = c->resaltado, pagina = std::max(1, num_visibles(c) - 1);
            switch (wp) {
            case PLAT_VK_RETURN: cierra(h, true); return 0;
            case PLAT_VK_ESCAPE: cierra(h, false); return 0;
            case PLAT_VK_UP: i = std::max(0, i - 1); break;
            case PLAT_VK_DOWN: i = i + 1; break;
            case PLAT_VK_PRIOR: i = std::max(0, i - pagina); break;
            case PLAT_VK_NEXT: i = i + pagina; break;
            case PLAT_VK_HOME: i = 0; break;
            case PLAT_VK_END: i = n - 1; break;
            default: return 0;
            }
            // Without lines the upper limit below would be -1, and std::clamp needs its limits in
            // order.
            if (n == 0) return 0;
            c->resaltado = std::clamp(i, 0, n - 1);
            asegura_visible(c);
            pon_barra_lista(c);
            redibuja(h);
            return 0;
        }
        switch (wp) {
        case PLAT_VK_DOWN:
            if (c->extendida) abre(h);
            else cambia_seleccion(h, c, c->sel + 1);
            break;
        // With nothing selected, Up gives 0 and so selects the first line, as Down does.
        case PLAT_VK_UP: cambia_seleccion(h, c, std::max(0, c->sel - 1)); break;
        case PLAT_VK_HOME: cambia_seleccion(h, c, 0); break;
        case PLAT_VK_END: cambia_seleccion(h, c, n - 1); break;
        default: break;
        }
        return 0;
    }
    case PLAT_WM_CHAR: {
        // Control characters are dropped; Enter and Escape have already been handled as keys.
        if (wp < 32 || wp > 255) return 0;
        char p[2] = {(char)wp, 0};
        // The search starts from the line the user sees as current, the highlight when open and
        // the selection when closed.
        int32_t desde = c->abierta ? c->resaltado : c->sel;
        int32_t i = busca_texto(c, desde, p, false);
        if (i < 0) return 0;
        if (c->abierta) {
            c->resaltado = i;
            asegura_visible(c);
            pon_barra_lista(c);
            redibuja(h);
        } else {
            cambia_seleccion(h, c, i);
        }
        return 0;
    }
    case PLAT_CB_ADDSTRING:
        return inserta(h, c, -1, (const char *)lp, true);
    case PLAT_CB_INSERTSTRING:
        return inserta(h, c, (int32_t)(intptr_t)wp, (const char *)lp, false);
    case PLAT_CB_DELETESTRING: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (i < 0 || i >= (int32_t)c->textos.size()) return PLAT_CB_ERR;
        c->textos.erase(c->textos.begin() + i);
        c->datos.erase(c->datos.begin() + i);
        if (c->sel == i) c->sel = -1;
        else if (c->sel > i) c->sel--;
        // Keeps the highlight inside the list; it becomes -1 when the last text is gone.
        if (c->resaltado >= (int32_t)c->textos.size()) c->resaltado = (int32_t)c->textos.size() - 1;
        redibuja(h);
        return (plat_lresult_t)c->textos.size();
    }
    case PLAT_CB_RESETCONTENT:
        c->textos.clear();
        c->datos.clear();
        c->sel = c->resaltado = -1;
        c->primera = 0;
        redibuja(h);
        return 0;
    case PLAT_CB_GETCOUNT:
        return (plat_lresult_t)c->textos.size();
    case PLAT_CB_GETCURSEL:
        return c->sel;
    case PLAT_CB_SETCURSEL: {
        int32_t i = (int32_t)(intptr_t)wp;
        // An index of -1 is the way to clear the selection, and it answers PLAT_CB_ERR like any
        // other index out of range.
        if (i < 0 || i >= (int32_t)c->textos.size()) {
            c->sel = -1;
            redibuja(h);
            return PLAT_CB_ERR;
        }
        c->sel = i;
        // The highlight follows, otherwise accepting the open list would bring back the old line.
        // No SELCHANGE is sent, as this is the program's change and not the user's.
        if (c->abierta) {
            c->resaltado = i;
            asegura_visible(c);
        }
        redibuja(h);
        return i;
    }
    case PLAT_CB_GETLBTEXT:
    case PLAT_CB_GETLBTEXTLEN: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (i < 0 || i >= (int32_t)c->textos.size()) return PLAT_CB_ERR;
        const std::string &t = c->textos[(size_t)i];
        // The terminating zero is copied but not counted in the answer, so the caller's buffer
        // needs one byte more than GETLBTEXTLEN gives.
        if (m == PLAT_CB_GETLBTEXT && lp) memcpy((char *)lp, t.c_str(), t.size() + 1);
        return (plat_lresult_t)t.size();
    }
    case PLAT_CB_FINDSTRING:
    case PLAT_CB_FINDSTRINGEXACT:
        return busca_texto(c, (int32_t)(intptr_t)wp, (const char *)lp, m == PLAT_CB_FINDSTRINGEXACT);
    case PLAT_CB_SELECTSTRING: {
        int32_t i = busca_texto(c, (int32_t)(intptr_t)wp, (const char *)lp, false);
        if (i >= 0) proc_combo(h, PLAT_CB_SETCURSEL, (plat_wparam_t)i, 0);
        return i;
    }
    case PLAT_CB_SHOWDROPDOWN:
        if (wp) abre(h);
        else cierra(h, true);
        return 1;
    case PLAT_CB_GETDROPPEDSTATE:
        return c->abierta ? 1 : 0;
    case PLAT_CB_GETITEMDATA: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (i < 0 || i >= (int32_t)c->datos.size()) return PLAT_CB_ERR;
        return (plat_lresult_t)c->datos[(size_t)i];
    }
    case PLAT_CB_SETITEMDATA: {
        int32_t i = (int32_t)(intptr_t)wp;
        if (i < 0 || i >= (int32_t)c->datos.size()) return PLAT_CB_ERR;
        c->datos[(size_t)i] = (uintptr_t)lp;
        return 1;
    }
    case PLAT_CB_GETDROPPEDCONTROLRECT:
        if (lp) {
            plat_rect_t r;
            plat_ventana_rect(h, &r);
            // Uses the full dropped height, so it can reach lower than the open list, which
            // shrinks to its lines.
            r.abj += c->alto_desplegado;
            *(plat_rect_t *)lp = r;
        }
        return 1;
    case PLAT_CB_SETITEMHEIGHT: {
        int32_t alto = (int32_t)lp;
        if (alto < 1 || alto > 255) return PLAT_CB_ERR;
        // An index of -1 sets the field's text line, and the window must then be sized again; any
        // other index sets the height shared by all the list's lines.
        if ((intptr_t)wp == -1) {
            c->alto_linea_campo = alto;
            proc_combo(h, PLAT_WM_SIZE, PLAT_SIZE_RESTORED, PLAT_HAZ_PARAM(0, 0));
        } else {
            c->alto_elemento = alto;
        }
        redibuja(h);
        return 0;
    }
    case PLAT_CB_GETITEMHEIGHT:
        // Takes off the margins alto_campo adds, so the answer is the height that was set.
        return (intptr_t)wp == -1 ? alto_campo(c) - 6 : alto_elemento(c);
    case PLAT_CB_SETEXTENDEDUI:
        c->extendida = wp != 0;
        return 0;
    case PLAT_CB_GETEXTENDEDUI:
        return c->extendida ? 1 : 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        // Beginning the paint may send messages, so the record is read again.
        if ((c = estado(h)) != nullptr) dibuja_campo(h, c, dc);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        return plat_proc_defecto(h, m, wp, lp);
    }
}

BOOL plat_combo_estado(plat_hwnd_t h, plat_combo_estado_t *e)
{
    // Cleared before the checks, so a caller that ignores the FALSO answer reads zeros.
    if (e) memset(e, 0, sizeof *e);
    combo_t *c = estado(h);
    if (c == nullptr || e == nullptr) return FALSO;
    e->num_elementos = (int32_t)c->textos.size();
    e->seleccion = c->sel;
    e->abierta = c->abierta ? CIERTO : FALSO;
    e->resaltado = c->resaltado;
    e->primera = c->primera;
    e->visibles = num_visibles(c);
    e->alto_campo = alto_campo(c);
    e->alto_elemento = alto_elemento(c);
    e->alto_desplegado = c->alto_desplegado;
    e->interfaz_extendida = c->extendida ? CIERTO : FALSO;
    e->lista = (plat_hwnd_t)c->lista;
    return CIERTO;
}

void plat_combo_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    // A quick second click on the field arrives as a double click, which the procedure treats as a
    // plain press. The list's class goes without the style because the combo holds the pointer
    // while it is open.
    c.estilo = PLAT_CS_DBLCLKS;
    c.nombre = PLAT_CLASE_COMBO;
    c.proc = proc_combo;
    plat_clase_registra(&c);
    c.estilo = 0;
    c.nombre = PLAT_CLASE_COMBO_LISTA;
    c.proc = proc_lista;
    plat_clase_registra(&c);
}
