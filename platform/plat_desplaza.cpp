// plat_desplaza.cpp - scroll bars.
//
// Every bar is a record in one map keyed by the window's number and which
// bar it is (PLAT_SB_CTL for a control, PLAT_SB_VERT or PLAT_SB_HORZ for a
// window's own): a control's is made on WM_NCCREATE and erased on
// WM_NCDESTROY, a window's is made when first set or asked and erased when
// the window dies (plat_desplaza_olvida).  Geometry is worked out from the
// bar's rectangle each time it is needed: along its axis a bar is
//
//     | arrow 1 | page 1 | thumb | page 2 | arrow 2 |
//     0         a        a+off   a+off+len          largo
//
// with a the arrow side (the bar's thickness, or half the length when the
// bar is too short for two), off the thumb's offset in the channel and len
// its length.  The position under an offset is the inverse of the offset of
// a position, rounded, so that dragging the thumb to where a position puts
// it gives that position back.
#include "plat_desplaza.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "plat_pantalla.h"

namespace {

// Turns pointer presses, drags and keys on scroll bars into scroll messages, and draws the bars.
// The messages only ask: a bar's position changes when the owner answers through
// plat_desplaza_pon_info or plat_desplaza_pon_posicion, while a drag keeps its own provisional
// position. Control bars get their input from proc_desplaza and window bars from
// plat_desplaza_raton_ventana, and both meet in raton, which works on the shared map of records.
// Since a sent message can run code that destroys the window, a record has to be looked up again
// before it is used after a send.
struct barra_t {
    int32_t min = 0, max = 0;
    // 0 means no page: the thumb is then as long as an arrow side and positions run up to max
    // itself.
    uint32_t pagina = 0;
    int32_t pos = 0;
    bool habilitada = true;
    // tracking
    int pulsada = PLAT_DESPLAZA_NADA;
    bool arrastrando = false;
    // Meaningful only while arrastrando is set; the thumb is drawn here during a drag, and pos
    // stays as the owner last set it.
    int32_t pos_arrastre = 0;
    int32_t desfase = 0;             // pointer's place inside the thumb when the drag began
    int codigo_tecla = -1;           // the key's code sent, for its release
};

struct geometria_t {
    int32_t largo, a;                // length along the axis, arrow side
    // What the two arrows leave free. It can be 0 on a bar too short for more than its arrows.
    int32_t canal;                   // channel length
    int32_t off, len;                // thumb; len 0 when there is none
};

}  // namespace

static std::map<std::pair<uintptr_t, int>, barra_t> s_barras;

// The pointer stays good until that record is erased, since a map does not move its entries when
// others come or go. With crear a record is made for whatever barra is given, even PLAT_SB_CTL, so
// public functions go through barra_valida first. Null for a dead window, or for a missing record
// when crear is false.
static barra_t *busca(plat_hwnd_t h, int barra, bool crear)
{
    if (!plat_ventana_valida(h)) return nullptr;
    auto k = std::make_pair((uintptr_t)h, barra);
    auto it = s_barras.find(k);
    if (it != s_barras.end()) return &it->second;
    if (!crear) return nullptr;
    return &s_barras[k];
}

// Having a PLAT_SB_CTL record is what makes a window a scroll bar control here, whatever its class
// is called.
static bool es_control(plat_hwnd_t h)
{
    return s_barras.count(std::make_pair((uintptr_t)h, (int)PLAT_SB_CTL)) != 0;
}

// The largest position: the page's last position at max.
static int32_t pos_maxima(const barra_t &b)
{
    // With 0..99 and a page of 10 the last position is 90, which shows 90 to 99. Pages of 0 and 1
    // both allow max itself. The sum is done in 64 bits because max less a large page can leave
    // the 32-bit range.
    int64_t m = (int64_t)b.max - (b.pagina > 0 ? (int64_t)b.pagina - 1 : 0);
    // A page longer than the range would put the result below min; holding it at min keeps the
    // clamp in acota_pos valid, with its lower bound never above the upper.
    return (int32_t)std::max<int64_t>(b.min, m);
}

static int32_t acota_pos(const barra_t &b, int64_t pos)
{
    return (int32_t)std::clamp<int64_t>(pos, b.min, pos_maxima(b));
}

static bool desplazable(const barra_t &b)
{
    // A range that fits whole in its page has nowhere to go: such a bar has no thumb, ignores the
    // pointer and the keys, and draws grey arrows even when it is enabled.
    return b.habilitada && pos_maxima(b) > b.min;
}

// Takes pos apart from the record so that a drag can be drawn at its provisional position.
// Example: a vertical bar of 16 by 200 has arrows of 16 and a channel of 168. With 0..99 and a
// page of 50 the thumb is 168 * 50 / 100 = 84 long, if the minimum length is no greater, and has
// 84 pixels to travel. Positions run from 0 to 50, so position 25 gives off = 84 * 25 / 50 = 42.
static geometria_t geometria(const barra_t &b, const plat_rect_t &r, bool vertical, int32_t pos)
{
    geometria_t g{};
    int32_t ancho = r.der - r.izq, alto = r.abj - r.arr;
    g.largo = std::max(0, vertical ? alto : ancho);
    int32_t grueso = std::max(0, vertical ? ancho : alto);
    g.a = std::min(grueso, g.largo / 2);
    g.canal = g.largo - 2 * g.a;
    // largo, a and canal are already filled in, so the arrows of a bar that cannot scroll are
    // still placed and drawn.
    if (!desplazable(b)) return g;
    int64_t rango = (int64_t)b.max - b.min + 1;
    int64_t len = b.pagina > 0 ? (int64_t)g.canal * b.pagina / rango : g.a;
    len = std::max<int64_t>(len, PLAT_DESPLAZA_PULGAR_MIN);
    if (len > g.canal) return g;   // no room for a thumb
    g.len = (int32_t)len;
    int64_t recorrido = (int64_t)g.canal - g.len, span = (int64_t)pos_maxima(b) - b.min;
    g.off = span > 0 ? (int32_t)(recorrido * ((int64_t)acota_pos(b, pos) - b.min) / span) : 0;
    return g;
}

// Reads only canal and len from g, so it does not matter for which position g was worked out.
// Offsets outside the channel are held at its ends. With 84 pixels of travel and positions 0 to
// 50, offset 42 gives (42 * 50 + 42) / 84 = 25.
static int32_t pos_de_offset(const barra_t &b, const geometria_t &g, int64_t off)
{
    int64_t recorrido = (int64_t)g.canal - g.len, span = (int64_t)pos_maxima(b) - b.min;
    if (recorrido <= 0 || span <= 0) return b.min;
    off = std::clamp<int64_t>(off, 0, recorrido);
    return acota_pos(b, b.min + (off * span + recorrido / 2) / recorrido);
}

// t counts pixels from the bar's start along its axis. Each part takes its first pixel and leaves
// its end to the next one, so no pixel belongs to two parts. The arrows are tested first, and
// without a thumb the whole channel answers PLAT_DESPLAZA_NADA.
static int parte_en(const geometria_t &g, int32_t t)
{
    if (t < 0 || t >= g.largo) return PLAT_DESPLAZA_NADA;
    if (t < g.a) return PLAT_DESPLAZA_FLECHA_1;
    if (t >= g.largo - g.a) return PLAT_DESPLAZA_FLECHA_2;
    if (g.len == 0) return PLAT_DESPLAZA_NADA;
    if (t < g.a + g.off) return PLAT_DESPLAZA_PAGINA_1;
    if (t < g.a + g.off + g.len) return PLAT_DESPLAZA_PULGAR;
    return PLAT_DESPLAZA_PAGINA_2;
}

// ---- Drawing ----

static void rellena(plat_dc_t *dc, const plat_rect_t &r, plat_color_t c)
{
    plat_brocha_t b = plat_brocha_solida(c);
    plat_dc_rellena_rect(dc, &r, &b);
}

// Light goes on the top and left, dark on the bottom and right. The dark lines are drawn last and
// so take the two corners that both colours share.
static void bordes(plat_dc_t *dc, const plat_rect_t &r, plat_color_t claro, plat_color_t oscuro)
{
    if (r.der - r.izq < 1 || r.abj - r.arr < 1) return;
    rellena(dc, plat_rect(r.izq, r.arr, r.der, r.arr + 1), claro);
    rellena(dc, plat_rect(r.izq, r.arr, r.izq + 1, r.abj), claro);
    rellena(dc, plat_rect(r.izq, r.abj - 1, r.der, r.abj), oscuro);
    rellena(dc, plat_rect(r.der - 1, r.arr, r.der, r.abj), oscuro);
}

static void caja_relieve(plat_dc_t *dc, const plat_rect_t &r, bool hundida)
{
    rellena(dc, r, plat_color_sistema(PLAT_COLOR_BTNFACE));
    if (hundida) {
        bordes(dc, r, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
        return;
    }
    bordes(dc, r, plat_color_sistema(PLAT_COLOR_3DLIGHT), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
    plat_rect_t i = plat_rect(r.izq + 1, r.arr + 1, r.der - 1, r.abj - 1);
    bordes(dc, i, plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
}

// A solid triangle pointing up (0), down (1), left (2) or right (3),
// centred in r.
static void flecha(plat_dc_t *dc, const plat_rect_t &r, int hacia, plat_color_t c)
{
    int32_t cx = (r.izq + r.der) / 2, cy = (r.arr + r.abj) / 2;
    // n is both the number of lines and the height of the triangle, a quarter of the shorter side.
    // In a box of 16 by 16 that is 4 lines, and line i is 2 * i + 1 pixels long: 1, 3, 5 and 7
    // from the tip to the base. At least one pixel is drawn in the smallest box.
    int32_t n = std::max<int32_t>(1, std::min(r.der - r.izq, r.abj - r.arr) / 4);
    for (int32_t i = 0; i < n; i++) {
        switch (hacia) {
        case 0: rellena(dc, plat_rect(cx - i, cy - n / 2 + i, cx + i + 1, cy - n / 2 + i + 1), c); break;
        case 1: rellena(dc, plat_rect(cx - i, cy + n / 2 - i, cx + i + 1, cy + n / 2 - i + 1), c); break;
        case 2: rellena(dc, plat_rect(cx - n / 2 + i, cy - i, cx - n / 2 + i + 1, cy + i + 1), c); break;
        default: rellena(dc, plat_rect(cx + n / 2 - i, cy - i, cx + n / 2 - i + 1, cy + i + 1), c); break;
        }
    }
}

static void dibuja_barra(plat_dc_t *dc, const barra_t &b, const plat_rect_t &r, bool vertical,
                         const plat_brocha_t &canal)
{
    int32_t pos = b.arrastrando ? b.pos_arrastre : b.pos;
    geometria_t g = geometria(b, r, vertical, pos);
    // Maps a stretch along the axis to a rectangle over the bar's full thickness, so the rest of
    // the drawing need not care about the direction.
    auto tramo = [&](int32_t desde, int32_t hasta) {
        return vertical ? plat_rect(r.izq, r.arr + desde, r.der, r.arr + hasta)
                        : plat_rect(r.izq + desde, r.arr, r.izq + hasta, r.abj);
    };
    plat_rect_t todo = r;
    plat_dc_rellena_rect(dc, &todo, &canal);
    bool activa = desplazable(b);
    plat_color_t tinta = plat_color_sistema(activa ? PLAT_COLOR_BTNTEXT : PLAT_COLOR_GRAYTEXT);
    plat_rect_t f1 = tramo(0, g.a), f2 = tramo(g.largo - g.a, g.largo);
    caja_relieve(dc, f1, b.pulsada == PLAT_DESPLAZA_FLECHA_1);
    caja_relieve(dc, f2, b.pulsada == PLAT_DESPLAZA_FLECHA_2);
    flecha(dc, f1, vertical ? 0 : 2, tinta);
    flecha(dc, f2, vertical ? 1 : 3, tinta);
    if (b.pulsada == PLAT_DESPLAZA_PAGINA_1 && g.len) rellena(dc, tramo(g.a, g.a + g.off), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
    if (b.pulsada == PLAT_DESPLAZA_PAGINA_2 && g.len)
        rellena(dc, tramo(g.a + g.off + g.len, g.largo - g.a), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
    if (g.len) caja_relieve(dc, tramo(g.a + g.off, g.a + g.off + g.len), false);
}

// ---- Messages ----

static bool vertical_de(plat_hwnd_t h, int barra)
{
    // A control's direction is in its style; for a window's own bar the identifier itself tells
    // it.
    if (barra == PLAT_SB_CTL) return (plat_ventana_estilo(h) & PLAT_SBS_VERT) != 0;
    return barra == PLAT_SB_VERT;
}

// Sends a scroll message for the bar: a control's to its parent, a
// window's to the window.
static void envia_codigo(plat_hwnd_t h, int barra, int codigo, int32_t pos)
{
    // The direction is chosen by the message, so codes such as PLAT_SB_LINEUP serve both: on a
    // horizontal bar it means one line to the left. lparam carries the control, or 0 for a
    // window's own bar, which lets a receiver tell them apart.
    bool vertical = vertical_de(h, barra);
    uint32_t m = vertical ? PLAT_WM_VSCROLL : PLAT_WM_HSCROLL;
    plat_wparam_t wp = PLAT_HAZ_WPARAM(codigo, pos);
    if (barra == PLAT_SB_CTL) {
        plat_hwnd_t p = plat_ventana_padre(h);
        if (p) plat_mensaje_envia(p, m, wp, (plat_lparam_t)h);
    } else {
        plat_mensaje_envia(h, m, wp, 0);
    }
}

static void redibuja_barra(plat_hwnd_t h, int barra)
{
    if (barra == PLAT_SB_CTL) {
        plat_ventana_invalida(h, nullptr, CIERTO);
        return;
    }
    // a window's bar is frame: the frame is drawn again, the client area stays
    plat_region_t *nada = plat_region_crea();
    plat_ventana_redibuja(h, nullptr, nada, PLAT_RDW_FRAME | PLAT_RDW_INVALIDATE);
    plat_region_libera(nada);
}

// Rectangle of a control's bar (its client area, or the system thickness
// at the edge an alignment style names).
static plat_rect_t rect_control(plat_hwnd_t h)
{
    // Without an alignment style the bar fills the whole client area. With one it keeps the system
    // thickness: a client area 40 wide with PLAT_SBS_RIGHTALIGN and a thickness of 16 gives a bar
    // from 24 to 40. The min and max keep it inside a client area thinner than that.
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    uint32_t e = plat_ventana_estilo(h);
    if (e & PLAT_SBS_VERT) {
        int32_t w = plat_metrica_sistema(PLAT_SM_CXVSCROLL);
        if (e & PLAT_SBS_LEFTALIGN) r.der = std::min(r.der, r.izq + w);
        else if (e & PLAT_SBS_RIGHTALIGN) r.izq = std::max(r.izq, r.der - w);
    } else {
        int32_t hh = plat_metrica_sistema(PLAT_SM_CYHSCROLL);
        if (e & PLAT_SBS_TOPALIGN) r.abj = std::min(r.abj, r.arr + hh);
        else if (e & PLAT_SBS_BOTTOMALIGN) r.arr = std::max(r.arr, r.abj - hh);
    }
    return r;
}

// A press, a move or a release on a bar at point p (the bar rectangle's
// pixels).  Answers whether it still tracks.
static bool raton(plat_hwnd_t h, int barra, const plat_rect_t &r, uint32_t m, plat_punto_t p)
{
    // Messages other than a press or a move reach the release code at the end, so callers may pass
    // any message that ends the tracking.
    barra_t *b = busca(h, barra, true);
    if (b == nullptr) return false;
    bool vertical = vertical_de(h, barra);
    // Only the coordinate along the axis counts, so a drag goes on when the pointer strays
    // sideways off the bar.
    int32_t t = vertical ? p.y - r.arr : p.x - r.izq;
    if (m == PLAT_WM_LBUTTONDOWN || m == PLAT_WM_LBUTTONDBLCLK) {
        if (!desplazable(*b)) return false;
        geometria_t g = geometria(*b, r, vertical, b->pos);
        int parte = parte_en(g, t);
        // Set before the message goes out, so that a redraw made by the receiver already shows the
        // part pressed.
        b->pulsada = parte;
        switch (parte) {
        case PLAT_DESPLAZA_FLECHA_1: envia_codigo(h, barra, PLAT_SB_LINEUP, 0); break;
        case PLAT_DESPLAZA_FLECHA_2: envia_codigo(h, barra, PLAT_SB_LINEDOWN, 0); break;
        case PLAT_DESPLAZA_PAGINA_1: envia_codigo(h, barra, PLAT_SB_PAGEUP, 0); break;
        case PLAT_DESPLAZA_PAGINA_2: envia_codigo(h, barra, PLAT_SB_PAGEDOWN, 0); break;
        case PLAT_DESPLAZA_PULGAR:
            b->arrastrando = true;
            b->pos_arrastre = b->pos;
            // Keeps the grabbed point under the pointer. If the thumb starts at 58 and is pressed
            // at 70, desfase is 12, and a pointer at 80 later puts the thumb's start at 68.
            b->desfase = t - (g.a + g.off);
            break;
        default: return false;
        }
        // The receiver of the code may have destroyed the window, and its record with it. False
        // then tells the caller not to take the capture.
        if ((b = busca(h, barra, false)) != nullptr) redibuja_barra(h, barra);
        return b != nullptr;
    }
    if (b->pulsada == PLAT_DESPLAZA_NADA) return false;
    if (m == PLAT_WM_MOUSEMOVE) {
        if (b->arrastrando) {
            geometria_t g = geometria(*b, r, vertical, b->pos);
            int32_t nueva = pos_de_offset(*b, g, (int64_t)t - b->desfase - g.a);
            // Several pixels can stand for one position, so PLAT_SB_THUMBTRACK is sent only when
            // the position changes, not on each move of the pointer.
            if (nueva != b->pos_arrastre) {
                b->pos_arrastre = nueva;
                redibuja_barra(h, barra);
                envia_codigo(h, barra, PLAT_SB_THUMBTRACK, nueva);
            }
        }
        return busca(h, barra, false) != nullptr;
    }
    // the release, or the capture lost
    bool arrastraba = b->arrastrando;
    // Copied, and the tracking state cleared, before anything is sent: a capture change that
    // arrives during or after these messages finds nothing pressed and does not end the scroll
    // twice. From here on the thumb is drawn at pos again, so it goes back to its old place unless
    // the owner has set the new one.
    int32_t fin = b->pos_arrastre;
    b->pulsada = PLAT_DESPLAZA_NADA;
    b->arrastrando = false;
    redibuja_barra(h, barra);
    if (arrastraba) envia_codigo(h, barra, PLAT_SB_THUMBPOSITION, fin);
    envia_codigo(h, barra, PLAT_SB_ENDSCROLL, 0);
    return false;
}

// Arrow keys across the bar's axis give -1 and are ignored; the page, Home and End keys work in
// both directions.
static int codigo_de_tecla(plat_wparam_t vk, bool vertical)
{
    switch (vk) {
    case PLAT_VK_UP: return vertical ? PLAT_SB_LINEUP : -1;
    case PLAT_VK_DOWN: return vertical ? PLAT_SB_LINEDOWN : -1;
    case PLAT_VK_LEFT: return vertical ? -1 : PLAT_SB_LINEUP;
    case PLAT_VK_RIGHT: return vertical ? -1 : PLAT_SB_LINEDOWN;
    case PLAT_VK_PRIOR: return PLAT_SB_PAGEUP;
    case PLAT_VK_NEXT: return PLAT_SB_PAGEDOWN;
    case PLAT_VK_HOME: return PLAT_SB_TOP;
    case PLAT_VK_END: return PLAT_SB_BOTTOM;
    default: return -1;
    }
}

static plat_lresult_t proc_desplaza(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    // Null until PLAT_WM_NCCREATE has made the record. The es_control test keeps this lookup to
    // windows that already have one, and crear is false, so stray messages create nothing.
    barra_t *b = es_control(h) ? busca(h, PLAT_SB_CTL, false) : nullptr;
    switch (m) {
    case PLAT_WM_NCCREATE:
        // The default procedure goes first: if it refuses the creation, no record is left behind.
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        busca(h, PLAT_SB_CTL, true);
        return 1;
    case PLAT_WM_NCDESTROY:
        // b points to a dead record after this line, so nothing below may use it.
        s_barras.erase(std::make_pair((uintptr_t)h, (int)PLAT_SB_CTL));
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_GETDLGCODE:
        // Makes a dialog pass the arrow keys to the bar instead of moving the focus with them.
        return PLAT_DLGC_WANTARROWS;
    case PLAT_WM_ERASEBKGND:
        // Answers that the background is done; PLAT_WM_PAINT fills the whole client area itself,
        // and erasing first would only flicker.
        return 1;
    case PLAT_WM_ENABLE:
        plat_ventana_invalida(h, nullptr, CIERTO);
        return 0;
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK: {
        if (b == nullptr) return 0;
        if (plat_ventana_estilo(h) & PLAT_WS_TABSTOP) plat_ventana_pon_foco(h);
        // Gaining the focus sends messages of its own, which may destroy the bar; hence the second
        // lookup before the press is handled.
        if (!busca(h, PLAT_SB_CTL, false)) return 0;
        plat_punto_t p = {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)};
        plat_rect_t r = rect_control(h);
        // The second press of a double click is passed on as a plain press, so quick clicks each
        // scroll. With an alignment style the bar may cover only part of the control, and presses
        // outside it do nothing. The capture is taken only when raton goes on tracking.
        if (plat_rect_contiene(&r, p.x, p.y) && raton(h, PLAT_SB_CTL, r, PLAT_WM_LBUTTONDOWN, p))
            plat_ventana_pon_captura(h);
        return 0;
    }
    case PLAT_WM_MOUSEMOVE:
    case PLAT_WM_LBUTTONUP:
        if (b && b->pulsada != PLAT_DESPLAZA_NADA) {
            plat_punto_t p = {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)};
            bool sigue = raton(h, PLAT_SB_CTL, rect_control(h), m, p);
            // The capture may have passed to another window while the messages were handled; only
            // the bar's own is released.
            if (!sigue && plat_ventana_captura() == h) plat_ventana_quita_captura();
        }
        return 0;
    case PLAT_WM_CAPTURECHANGED:
        // Losing the capture ends the scroll as a release would: a drag finishes at its last
        // position and is not undone. The point is a dummy, since the release code does not use
        // it.
        if (b && b->pulsada != PLAT_DESPLAZA_NADA) raton(h, PLAT_SB_CTL, rect_control(h), PLAT_WM_LBUTTONUP, {0, 0});
        return 0;
    case PLAT_WM_KEYDOWN: {
        if (b == nullptr || !desplazable(*b)) return 0;
        int codigo = codigo_de_tecla(wp, vertical_de(h, PLAT_SB_CTL));
        if (codigo < 0) return 0;
        // Noted before the send, because the record may be gone when the send returns.
        b->codigo_tecla = codigo;
        envia_codigo(h, PLAT_SB_CTL, codigo, 0);
        return 0;
    }
    case PLAT_WM_KEYUP:
        // Key repeat sends a code for each PLAT_WM_KEYDOWN, but resetting codigo_tecla here gives
        // a single PLAT_SB_ENDSCROLL at the release.
        if (b && b->codigo_tecla >= 0 && codigo_de_tecla(wp, vertical_de(h, PLAT_SB_CTL)) >= 0) {
            b->codigo_tecla = -1;
            envia_codigo(h, PLAT_SB_CTL, PLAT_SB_ENDSCROLL, 0);
        }
        return 0;
    case PLAT_SBM_SETPOS:
        return plat_desplaza_pon_posicion(h, PLAT_SB_CTL, (int32_t)wp, lp ? CIERTO : FALSO);
    case PLAT_SBM_GETPOS:
        return plat_desplaza_posicion(h, PLAT_SB_CTL);
    case PLAT_SBM_SETRANGE:
    case PLAT_SBM_SETRANGEREDRAW: {
        // The answer is the position before the change, read first because a narrower range may
        // move it.
        int32_t viejo = plat_desplaza_posicion(h, PLAT_SB_CTL);
        plat_desplaza_pon_rango(h, PLAT_SB_CTL, (int32_t)wp, (int32_t)lp, m == PLAT_SBM_SETRANGEREDRAW);
        return viejo;
    }
    case PLAT_SBM_GETRANGE: {
        plat_desplaza_info_t i{};
        i.mascara = PLAT_SIF_RANGE;
        plat_desplaza_info(h, PLAT_SB_CTL, &i);
        // wparam and lparam carry the addresses of the two results here, and either may be null.
        if (wp) *(int32_t *)wp = i.min;
        if (lp) *(int32_t *)lp = i.max;
        return 0;
    }
    case PLAT_SBM_ENABLE_ARROWS:
        return plat_desplaza_habilita(h, PLAT_SB_CTL, (int)wp);
    case PLAT_SBM_SETSCROLLINFO:
        return lp ? plat_desplaza_pon_info(h, PLAT_SB_CTL, (const plat_desplaza_info_t *)lp, wp ? CIERTO : FALSO) : 0;
    case PLAT_SBM_GETSCROLLINFO:
        return lp ? plat_desplaza_info(h, PLAT_SB_CTL, (plat_desplaza_info_t *)lp) : 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        plat_hwnd_t p = plat_ventana_padre(h);
        // The parent may answer with the address of a brush for the channel, which is copied at
        // once; 0 means the system colour. The record is looked up again afterwards because the
        // parent's code has run in between.
        plat_lresult_t r = p ? plat_mensaje_envia(p, PLAT_WM_CTLCOLORSCROLLBAR, (plat_wparam_t)dc, (plat_lparam_t)h) : 0;
        plat_brocha_t canal = r ? *(const plat_brocha_t *)r : plat_brocha_solida(plat_color_sistema(PLAT_COLOR_SCROLLBAR));
        plat_dc_rellena_rect(dc, &cli, &canal);
        if ((b = busca(h, PLAT_SB_CTL, false)) != nullptr) {
            // A disabled window shows its bar grey through a copy, so the bar's own enabled flag
            // is still there when the window is enabled again.
            barra_t copia = *b;
            if (!plat_ventana_habilitada(h)) copia.habilitada = false;
            dibuja_barra(dc, copia, rect_control(h), vertical_de(h, PLAT_SB_CTL), canal);
        }
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        return plat_proc_defecto(h, m, wp, lp);
    }
}

// ---- Range, page and position ----

static bool barra_valida(plat_hwnd_t h, int barra)
{
    if (!plat_ventana_valida(h)) return false;
    if (barra == PLAT_SB_CTL) return es_control(h);
    // PLAT_SB_BOTH is refused, as a record describes one bar; plat_desplaza_muestra is the
    // function that takes it.
    return barra == PLAT_SB_VERT || barra == PLAT_SB_HORZ;
}

// A window's bar shows when it is needed (or is kept) and hides when not.
static void ajusta_visibilidad(plat_hwnd_t h, int barra, bool mantener)
{
    barra_t *b = busca(h, barra, false);
    if (b == nullptr || barra == PLAT_SB_CTL) return;
    // Asks pos_maxima and not desplazable, so a bar that was only disabled stays in view.
    bool necesaria = pos_maxima(*b) > b->min;
    plat_desplaza_muestra(h, barra, (necesaria || mantener) ? CIERTO : FALSO);
}

int32_t plat_desplaza_pon_info(plat_hwnd_t hwnd, int barra, const plat_desplaza_info_t *info, BOOL redibujar)
{
    if (!barra_valida(hwnd, barra) || info == nullptr) return 0;
    barra_t *b = busca(hwnd, barra, true);
    // An inverted range refuses the whole call before anything is stored, page and position
    // included, and answers the position as it stands.
    if ((info->mascara & PLAT_SIF_RANGE) && info->max < info->min) return b->pos;
    bool mantener = (info->mascara & PLAT_SIF_DISABLENOSCROLL) != 0;
    if (info->mascara & PLAT_SIF_RANGE) {
        b->min = info->min;
        b->max = info->max;
    }
    if (info->mascara & PLAT_SIF_PAGE) {
        int64_t rango = (int64_t)b->max - b->min + 1;
        // The order is range, page, position, since each is limited by the one before. With 0..99
        // a page of 500 is cut to 100, which leaves 0 as the only position.
        b->pagina = (uint32_t)std::min<int64_t>(info->pagina, rango);
    }
    if (info->mascara & PLAT_SIF_POS) b->pos = info->pos;
    // Done whatever the mask holds, because a new range or page alone can leave the old position
    // out of bounds.
    b->pos = acota_pos(*b, b->pos);
    // Copied now because showing or hiding the bar changes the window's frame, which can run the
    // window's code and end the record.
    int32_t pos = b->pos;
    if (barra != PLAT_SB_CTL && (info->mascara & (PLAT_SIF_RANGE | PLAT_SIF_PAGE | PLAT_SIF_DISABLENOSCROLL)))
        ajusta_visibilidad(hwnd, barra, mantener);
    if (redibujar && busca(hwnd, barra, false)) redibuja_barra(hwnd, barra);
    return pos;
}

BOOL plat_desplaza_info(plat_hwnd_t hwnd, int barra, plat_desplaza_info_t *info)
{
    if (!barra_valida(hwnd, barra) || info == nullptr) return FALSO;
    // Asking makes the record if there is none, so a window whose bar was never set answers 0..0,
    // page 0 and position 0. Fields that the mask does not name are left untouched.
    barra_t *b = busca(hwnd, barra, true);
    if (info->mascara & PLAT_SIF_RANGE) {
        info->min = b->min;
        info->max = b->max;
    }
    if (info->mascara & PLAT_SIF_PAGE) info->pagina = b->pagina;
    if (info->mascara & PLAT_SIF_POS) info->pos = b->pos;
    // Outside a drag this is the plain position, so a caller need not know whether one is going
    // on.
    if (info->mascara & PLAT_SIF_TRACKPOS) info->pos_arrastre = b->arrastrando ? b->pos_arrastre : b->pos;
    return CIERTO;
}

int32_t plat_desplaza_pon_posicion(plat_hwnd_t hwnd, int barra, int32_t pos, BOOL redibujar)
{
    if (!barra_valida(hwnd, barra)) return 0;
    barra_t *b = busca(hwnd, barra, true);
    int32_t viejo = b->pos;
    // Range and page stay the same, so the bar's visibility needs no check here. During a drag the
    // thumb goes on being drawn at the drag's position.
    b->pos = acota_pos(*b, pos);
    if (redibujar && b->pos != viejo) redibuja_barra(hwnd, barra);
    return viejo;
}

int32_t plat_desplaza_posicion(plat_hwnd_t hwnd, int barra)
{
    if (!barra_valida(hwnd, barra)) return 0;
    // Unlike plat_desplaza_info this creates nothing: a bar without a record simply stands at 0.
    barra_t *b = busca(hwnd, barra, false);
    return b ? b->pos : 0;
}

BOOL plat_desplaza_pon_rango(plat_hwnd_t hwnd, int barra, int32_t min, int32_t max, BOOL redibujar)
{
    if (!barra_valida(hwnd, barra) || max < min) return FALSO;
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_RANGE;
    i.min = min;
    i.max = max;
    plat_desplaza_pon_info(hwnd, barra, &i, redibujar);
    return CIERTO;
}

BOOL plat_desplaza_muestra(plat_hwnd_t hwnd, int barra, BOOL mostrar)
{
    if (!plat_ventana_valida(hwnd)) return FALSO;
    if (barra == PLAT_SB_CTL) {
        if (!es_control(hwnd)) return FALSO;
        plat_ventana_muestra(hwnd, mostrar ? PLAT_SW_SHOWNA : PLAT_SW_HIDE);
        return CIERTO;
    }
    uint32_t bits = barra == PLAT_SB_VERT ? PLAT_WS_VSCROLL : barra == PLAT_SB_HORZ ? PLAT_WS_HSCROLL
                    : barra == PLAT_SB_BOTH ? (PLAT_WS_VSCROLL | PLAT_WS_HSCROLL) : 0;
    if (bits == 0) return FALSO;
    uint32_t e = plat_ventana_estilo(hwnd);
    uint32_t nuevo = mostrar ? (e | bits) : (e & ~bits);
    // Stops here when the style already says so, sparing a new frame and the messages it brings.
    if (nuevo == e) return CIERTO;
    // The style has to be written before the frame is recalculated, because PLAT_SWP_FRAMECHANGED
    // is what makes the window take the new bits into account and resize its client area.
    plat_ventana_pon_estilo(hwnd, nuevo);
    plat_ventana_coloca(hwnd, nullptr, 0, 0, 0, 0,
                        PLAT_SWP_NOMOVE | PLAT_SWP_NOSIZE | PLAT_SWP_NOZORDER | PLAT_SWP_NOACTIVATE |
                            PLAT_SWP_FRAMECHANGED);
    return CIERTO;
}

BOOL plat_desplaza_habilita(plat_hwnd_t hwnd, int barra, int flags)
{
    if (!barra_valida(hwnd, barra)) return FALSO;
    barra_t *b = busca(hwnd, barra, true);
    // There is one flag for the whole bar: only PLAT_ESB_DISABLE_BOTH clears it, and any other
    // value sets it. The answer is FALSO when nothing changes.
    bool habilitada = flags != PLAT_ESB_DISABLE_BOTH;
    if (b->habilitada == habilitada) return FALSO;
    b->habilitada = habilitada;
    redibuja_barra(hwnd, barra);
    return CIERTO;
}

BOOL plat_desplaza_estado(plat_hwnd_t hwnd, int barra, plat_desplaza_estado_t *e)
{
    // Cleared before the checks, so a refused call leaves zeros in the record and not old data.
    if (e) memset(e, 0, sizeof *e);
    if (!barra_valida(hwnd, barra) || e == nullptr) return FALSO;
    barra_t *b = busca(hwnd, barra, true);
    e->vertical = vertical_de(hwnd, barra) ? CIERTO : FALSO;
    // Tells whether the bar can scroll now, so it is FALSO for an enabled bar whose range fits in
    // its page.
    e->habilitada = desplazable(*b) ? CIERTO : FALSO;
    e->pulsada = b->pulsada;
    e->arrastrando = b->arrastrando ? CIERTO : FALSO;
    e->pos_arrastre = b->arrastrando ? b->pos_arrastre : b->pos;
    uint32_t estilo = plat_ventana_estilo(hwnd);
    if (barra == PLAT_SB_CTL) {
        e->visible = plat_ventana_visible(hwnd);
        e->rect = rect_control(hwnd);
    } else {
        uint32_t bit = barra == PLAT_SB_VERT ? PLAT_WS_VSCROLL : PLAT_WS_HSCROLL;
        e->visible = (estilo & bit) ? CIERTO : FALSO;
        if (e->visible) {
            // the client area's place in the window gives the bar's
            plat_rect_t rv, rc;
            plat_ventana_rect(hwnd, &rv);
            plat_ventana_rect_cliente(hwnd, &rc);
            plat_punto_t o = {0, 0};
            plat_ventana_cliente_a_pantalla(hwnd, &o);
            // The client area's corner in the window's own pixels. A window at x = 100 whose
            // client area starts at 104 on the screen gives cx0 = 4, and with a client width of
            // 200 the vertical bar begins at 204. A control's rectangle, in contrast, is in its
            // client pixels.
            int32_t cx0 = o.x - rv.izq, cy0 = o.y - rv.arr;
            if (barra == PLAT_SB_VERT)
                e->rect = plat_rect(cx0 + rc.der, cy0, cx0 + rc.der + plat_metrica_sistema(PLAT_SM_CXVSCROLL), cy0 + rc.abj);
            else
                e->rect = plat_rect(cx0, cy0 + rc.abj, cx0 + rc.der, cy0 + rc.abj + plat_metrica_sistema(PLAT_SM_CYHSCROLL));
        }
    }
    // A hidden bar still has an empty rectangle here, which yields no thumb, so pulgar stays at
    // zero.
    geometria_t g = geometria(*b, e->rect, e->vertical != 0, b->arrastrando ? b->pos_arrastre : b->pos);
    if (g.len) {
        const plat_rect_t &r = e->rect;
        e->pulgar = e->vertical ? plat_rect(r.izq, r.arr + g.a + g.off, r.der, r.arr + g.a + g.off + g.len)
                                : plat_rect(r.izq + g.a + g.off, r.arr, r.izq + g.a + g.off + g.len, r.abj);
    }
    return CIERTO;
}

// ---- For the window system ----

void plat_desplaza_pinta_ventana(plat_hwnd_t hwnd, plat_dc_t *dc, const plat_rect_t *r_vert, const plat_rect_t *r_horz)
{
    plat_brocha_t canal = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_SCROLLBAR));
    bool habilitada = plat_ventana_habilitada(hwnd) != 0;
    // Counts from PLAT_SB_HORZ up to PLAT_SB_VERT, so it relies on these being consecutive and in
    // that order. A null rectangle skips its bar.
    for (int barra = PLAT_SB_HORZ; barra <= PLAT_SB_VERT; barra++) {
        const plat_rect_t *r = barra == PLAT_SB_VERT ? r_vert : r_horz;
        if (r == nullptr) continue;
        barra_t *b = busca(hwnd, barra, true);
        if (b == nullptr) continue;
        barra_t copia = *b;
        if (!habilitada) copia.habilitada = false;
        dibuja_barra(dc, copia, *r, barra == PLAT_SB_VERT, canal);
    }
}

BOOL plat_desplaza_raton_ventana(plat_hwnd_t hwnd, int barra, const plat_rect_t *r, uint32_t mensaje,
                                 plat_punto_t punto)
{
    if (r == nullptr || (barra != PLAT_SB_VERT && barra != PLAT_SB_HORZ)) return FALSO;
    // The rectangle and the point must be in the same pixels, whichever they are, as only their
    // difference is used. The capture is left to the caller: CIERTO means that moves and the
    // release must keep coming here.
    return raton(hwnd, barra, *r, mensaje, punto) ? CIERTO : FALSO;
}

void plat_desplaza_olvida(plat_hwnd_t hwnd)
{
    // Records are keyed by the handle's number, so one left behind would pass its range and
    // position to a later window with the same number. A control's own record is not touched here;
    // proc_desplaza erases it.
    s_barras.erase(std::make_pair((uintptr_t)hwnd, (int)PLAT_SB_VERT));
    s_barras.erase(std::make_pair((uintptr_t)hwnd, (int)PLAT_SB_HORZ));
}

void plat_desplaza_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    c.nombre = PLAT_CLASE_DESPLAZA;
    c.proc = proc_desplaza;
    plat_clase_registra(&c);
}
