// plat_dialogo.cpp - default dialog procedure, dialog keyboard, modal loops.
//
// The focus each dialog had when it was deactivated is kept in a map by the
// dialog's number, dropped on its WM_NCDESTROY; a number is never reused, so
// an entry left by a dialog whose procedure did not pass WM_NCDESTROY on is
// only a few bytes, never a wrong answer.
#include "plat_dialogo.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_edicion.h"

static std::unordered_map<uintptr_t, uintptr_t> s_foco_guardado;

// The direct child of dlg that is h or holds it.
static plat_hwnd_t control_de(plat_hwnd_t dlg, plat_hwnd_t h)
{
    while (h && plat_ventana_padre(h) != dlg) h = plat_ventana_padre(h);
    return h;
}

plat_hwnd_t plat_dialogo_control_foco(plat_hwnd_t dialogo)
{
    plat_hwnd_t f = plat_ventana_foco();
    if (f == nullptr || !plat_ventana_es_descendiente(dialogo, f)) return nullptr;
    return control_de(dialogo, f);
}

static bool para_tabulador(plat_hwnd_t h)
{
    uint32_t e = plat_ventana_estilo(h);
    return (e & PLAT_WS_TABSTOP) && (e & PLAT_WS_VISIBLE) && !(e & PLAT_WS_DISABLED);
}

plat_hwnd_t plat_dialogo_siguiente_tab(plat_hwnd_t dialogo, plat_hwnd_t control, BOOL atras)
{
    if (!plat_ventana_valida(dialogo)) return nullptr;
    std::vector<plat_hwnd_t> hijas;
    for (plat_hwnd_t h = plat_ventana_primera_hija(dialogo); h; h = plat_ventana_siguiente(h)) hijas.push_back(h);
    if (hijas.empty()) return nullptr;
    long n = (long)hijas.size(), desde = atras ? n : -1;
    plat_hwnd_t c = control ? control_de(dialogo, control) : nullptr;
    for (long i = 0; i < n; i++)
        if (hijas[(size_t)i] == c) desde = i;
    for (long paso = 1; paso <= n; paso++) {
        long i = ((desde + (atras ? -paso : paso)) % n + n) % n;
        if (para_tabulador(hijas[(size_t)i])) return hijas[(size_t)i];
    }
    return nullptr;
}

// The next (or previous) visible and enabled control of the group of
// `control`, going round inside the group: a group runs from a control with
// PLAT_WS_GROUP to the one before the next such control.
static plat_hwnd_t siguiente_en_grupo(plat_hwnd_t dlg, plat_hwnd_t control, bool atras)
{
    if (control == nullptr) return nullptr;
    std::vector<plat_hwnd_t> hijas;
    for (plat_hwnd_t h = plat_ventana_primera_hija(dlg); h; h = plat_ventana_siguiente(h)) hijas.push_back(h);
    long n = (long)hijas.size(), k = -1;
    for (long i = 0; i < n; i++)
        if (hijas[(size_t)i] == control) k = i;
    if (k < 0) return nullptr;
    long inicio = k, fin = k;
    while (inicio > 0 && !(plat_ventana_estilo(hijas[(size_t)inicio]) & PLAT_WS_GROUP)) inicio--;
    while (fin + 1 < n && !(plat_ventana_estilo(hijas[(size_t)fin + 1]) & PLAT_WS_GROUP)) fin++;
    long largo = fin - inicio + 1;
    for (long paso = 1; paso < largo; paso++) {
        long i = inicio + (((k - inicio) + (atras ? -paso : paso)) % largo + largo) % largo;
        uint32_t e = plat_ventana_estilo(hijas[(size_t)i]);
        if ((e & PLAT_WS_VISIBLE) && !(e & PLAT_WS_DISABLED)) return hijas[(size_t)i];
    }
    return nullptr;
}

// ---- Default dialog procedure ----

static void devuelve_foco(plat_hwnd_t dlg)
{
    auto it = s_foco_guardado.find((uintptr_t)dlg);
    plat_hwnd_t guardado = it == s_foco_guardado.end() ? nullptr : (plat_hwnd_t)it->second;
    if (guardado && plat_ventana_es_descendiente(dlg, guardado) && plat_ventana_visible(guardado) &&
        plat_ventana_habilitada(guardado)) {
        plat_ventana_pon_foco(guardado);
        return;
    }
    plat_hwnd_t primero = plat_dialogo_siguiente_tab(dlg, nullptr, FALSO);
    if (primero) plat_ventana_pon_foco(primero);
    else if (plat_ventana_foco() != dlg) plat_ventana_pon_foco(dlg);
}

plat_lresult_t plat_proc_dialogo_defecto(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam,
                                         plat_lparam_t lparam)
{
    switch (mensaje) {
    case PLAT_WM_ACTIVATE:
        if (PLAT_PALABRA_BAJA(wparam) == PLAT_WA_INACTIVE) {
            plat_hwnd_t f = plat_ventana_foco();
            if (f && plat_ventana_es_descendiente(hwnd, f)) s_foco_guardado[(uintptr_t)hwnd] = (uintptr_t)f;
        } else if (PLAT_PALABRA_ALTA(wparam) == 0) {
            devuelve_foco(hwnd);
        }
        return 0;
    case PLAT_WM_SETFOCUS:
        devuelve_foco(hwnd);
        return 0;
    case PLAT_WM_NEXTDLGCTL: {
        plat_hwnd_t destino = PLAT_PALABRA_BAJA(lparam)
                                  ? (plat_hwnd_t)wparam
                                  : plat_dialogo_siguiente_tab(hwnd, plat_ventana_foco(), wparam ? CIERTO : FALSO);
        if (destino && plat_ventana_es_descendiente(hwnd, destino)) {
            plat_ventana_pon_foco(destino);
            // a control that takes selections (an edit) gets its whole text selected
            if (plat_ventana_foco() == destino &&
                (plat_mensaje_envia(destino, PLAT_WM_GETDLGCODE, 0, 0) & PLAT_DLGC_HASSETSEL))
                plat_mensaje_envia(destino, PLAT_EM_SETSEL, 0, -1);
        }
        return 0;
    }
    case PLAT_WM_CLOSE: {
        plat_hwnd_t cancelar = plat_ventana_hija_por_id(hwnd, PLAT_IDCANCEL);
        plat_mensaje_publica(hwnd, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(PLAT_IDCANCEL, PLAT_BN_CLICKED),
                             (plat_lparam_t)cancelar);
        return 0;
    }
    case PLAT_WM_ERASEBKGND: {
        if (plat_proc_defecto(hwnd, mensaje, wparam, lparam)) return 1;
        if (wparam == 0) return 0;
        plat_rect_t r;
        plat_ventana_rect_cliente(hwnd, &r);
        plat_brocha_t b = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        plat_dc_rellena_rect((plat_dc_t *)wparam, &r, &b);
        return 1;
    }
    case PLAT_WM_NCDESTROY:
        s_foco_guardado.erase((uintptr_t)hwnd);
        return plat_proc_defecto(hwnd, mensaje, wparam, lparam);
    default:
        return plat_proc_defecto(hwnd, mensaje, wparam, lparam);
    }
}

// ---- The dialog keyboard ----

static unsigned char minuscula(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? (unsigned char)(c - 'A' + 'a') : c;
}

// The mnemonic letter of a text ('&' before it; "&&" is no mark), 0 none.
static unsigned char mnemonico(const std::string &t)
{
    for (size_t i = 0; i + 1 < t.size(); i++) {
        if (t[i] != '&') continue;
        if (t[i + 1] == '&') {
            i++;
            continue;
        }
        return minuscula((unsigned char)t[i + 1]);
    }
    return 0;
}

static std::string texto_de(plat_hwnd_t h)
{
    char buf[512];
    plat_ventana_texto(h, buf, sizeof buf);
    return buf;
}

static bool usa_mnemonico(plat_hwnd_t dlg, unsigned char c)
{
    c = minuscula(c);
    if (c == 0 || c == ' ') return false;
    std::vector<plat_hwnd_t> hijas;
    for (plat_hwnd_t h = plat_ventana_primera_hija(dlg); h; h = plat_ventana_siguiente(h)) hijas.push_back(h);
    long n = (long)hijas.size(), desde = -1;
    plat_hwnd_t foco = plat_dialogo_control_foco(dlg);
    for (long i = 0; i < n; i++)
        if (hijas[(size_t)i] == foco) desde = i;
    for (long paso = 1; paso <= n; paso++) {
        plat_hwnd_t h = hijas[(size_t)(((desde + paso) % n + n) % n)];
        uint32_t e = plat_ventana_estilo(h);
        if (!(e & PLAT_WS_VISIBLE) || (e & PLAT_WS_DISABLED)) continue;
        plat_lresult_t codigo = plat_mensaje_envia(h, PLAT_WM_GETDLGCODE, 0, 0);
        if ((codigo & PLAT_DLGC_STATIC) && (e & PLAT_SS_NOPREFIX)) continue;
        if (mnemonico(texto_de(h)) != c) continue;
        if (codigo & PLAT_DLGC_STATIC) {
            plat_hwnd_t sig = plat_dialogo_siguiente_tab(dlg, h, FALSO);
            if (sig) plat_mensaje_envia(dlg, PLAT_WM_NEXTDLGCTL, (plat_wparam_t)sig, 1);
        } else if (codigo & PLAT_DLGC_BUTTON) {
            plat_mensaje_envia(h, PLAT_BM_CLICK, 0, 0);
        } else {
            plat_mensaje_envia(dlg, PLAT_WM_NEXTDLGCTL, (plat_wparam_t)h, 1);
        }
        return true;
    }
    return false;
}

// Sends the accept or cancel command unless the dialog's control of that
// identifier is disabled.
static void orden(plat_hwnd_t dlg, int32_t id)
{
    plat_hwnd_t c = plat_ventana_hija_por_id(dlg, id);
    if (c && !plat_ventana_habilitada(c)) {
        plat_pitido(PLAT_PITIDO_SIMPLE);
        return;
    }
    plat_mensaje_envia(dlg, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(id, 0), 0);
}

BOOL plat_dialogo_mensaje(plat_hwnd_t dialogo, const plat_msg_t *msg)
{
    if (msg == nullptr || !plat_ventana_valida(dialogo)) return FALSO;
    plat_hwnd_t h = msg->hwnd;
    if (h == nullptr || (h != dialogo && !plat_ventana_es_descendiente(dialogo, h))) return FALSO;
    switch (msg->mensaje) {
    case PLAT_WM_KEYDOWN: {
        plat_lresult_t codigo = plat_mensaje_envia(h, PLAT_WM_GETDLGCODE, msg->wparam, (plat_lparam_t)msg);
        if (codigo & PLAT_DLGC_WANTALLKEYS) break;
        switch (msg->wparam) {
        case PLAT_VK_TAB: {
            if (codigo & PLAT_DLGC_WANTTAB) break;
            BOOL atras = plat_tecla_estado(PLAT_VK_SHIFT) < 0 ? CIERTO : FALSO;
            plat_hwnd_t sig = plat_dialogo_siguiente_tab(dialogo, plat_ventana_foco(), atras);
            if (sig) plat_mensaje_envia(dialogo, PLAT_WM_NEXTDLGCTL, (plat_wparam_t)sig, 1);
            return CIERTO;
        }
        case PLAT_VK_RETURN: {
            plat_hwnd_t foco = plat_dialogo_control_foco(dialogo);
            plat_lresult_t cf = foco ? plat_mensaje_envia(foco, PLAT_WM_GETDLGCODE, 0, 0) : 0;
            if (foco && (cf & (PLAT_DLGC_DEFPUSHBUTTON | PLAT_DLGC_UNDEFPUSHBUTTON)))
                plat_mensaje_envia(foco, PLAT_BM_CLICK, 0, 0);
            else
                orden(dialogo, PLAT_IDOK);
            return CIERTO;
        }
        case PLAT_VK_ESCAPE:
            orden(dialogo, PLAT_IDCANCEL);
            return CIERTO;
        case PLAT_VK_LEFT:
        case PLAT_VK_UP:
        case PLAT_VK_RIGHT:
        case PLAT_VK_DOWN: {
            if (codigo & PLAT_DLGC_WANTARROWS) break;
            bool atras = msg->wparam == PLAT_VK_LEFT || msg->wparam == PLAT_VK_UP;
            plat_hwnd_t sig = siguiente_en_grupo(dialogo, plat_dialogo_control_foco(dialogo), atras);
            if (sig) plat_mensaje_envia(dialogo, PLAT_WM_NEXTDLGCTL, (plat_wparam_t)sig, 1);
            return CIERTO;
        }
        default:
            break;
        }
        break;
    }
    case PLAT_WM_CHAR: {
        plat_lresult_t codigo = plat_mensaje_envia(h, PLAT_WM_GETDLGCODE, msg->wparam, (plat_lparam_t)msg);
        if (codigo & PLAT_DLGC_WANTALLKEYS) break;
        uintptr_t c = msg->wparam;
        if (c == 9 && (codigo & PLAT_DLGC_WANTTAB)) break;
        if (c == 9 || c == 13 || c == 27) return CIERTO;   // their key-down did the work
        if (codigo & PLAT_DLGC_WANTCHARS) break;
        if (c < 256 && usa_mnemonico(dialogo, (unsigned char)c)) return CIERTO;
        break;
    }
    case PLAT_WM_SYSCHAR:
        if (msg->wparam < 256 && usa_mnemonico(dialogo, (unsigned char)msg->wparam)) return CIERTO;
        break;
    default:
        break;
    }
    plat_mensaje_traduce(msg);
    plat_mensaje_despacha(msg);
    return CIERTO;
}

// ---- Accelerator tables ----

struct plat_aceleradores_t {
    std::vector<plat_acelerador_t> entradas;
};

plat_aceleradores_t *plat_aceleradores_crea(const plat_acelerador_t *entradas, int n)
{
    if (entradas == nullptr || n < 1) return nullptr;
    plat_aceleradores_t *t = new plat_aceleradores_t;
    t->entradas.assign(entradas, entradas + n);
    return t;
}

void plat_aceleradores_destruye(plat_aceleradores_t *tabla)
{
    delete tabla;
}

int plat_aceleradores_lee(const plat_aceleradores_t *tabla, plat_acelerador_t *dest, int max)
{
    if (tabla == nullptr) return 0;
    for (int i = 0; dest && i < max && (size_t)i < tabla->entradas.size(); i++) dest[i] = tabla->entradas[(size_t)i];
    return (int)tabla->entradas.size();
}

BOOL plat_aceleradores_traduce(plat_hwnd_t hwnd, const plat_aceleradores_t *tabla, const plat_msg_t *msg)
{
    if (tabla == nullptr || msg == nullptr || !plat_ventana_valida(hwnd) || !plat_ventana_habilitada(hwnd)) return FALSO;
    if (msg->mensaje != PLAT_WM_KEYDOWN && msg->mensaje != PLAT_WM_SYSKEYDOWN) return FALSO;
    uint8_t mods = 0;
    if (plat_tecla_estado(PLAT_VK_SHIFT) < 0) mods |= PLAT_FACC_MAYUS;
    if (plat_tecla_estado(PLAT_VK_CONTROL) < 0) mods |= PLAT_FACC_CONTROL;
    if (plat_tecla_estado(PLAT_VK_MENU) < 0) mods |= PLAT_FACC_ALT;
    for (const plat_acelerador_t &a : tabla->entradas) {
        if (a.vk != msg->wparam || (a.modificadores & (PLAT_FACC_MAYUS | PLAT_FACC_CONTROL | PLAT_FACC_ALT)) != mods)
            continue;
        plat_mensaje_envia(hwnd, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(a.orden, 1), 0);
        return CIERTO;
    }
    return FALSO;
}

// ---- Modal loops ----

void plat_modal_termina(plat_modal_t *modal, intptr_t resultado)
{
    if (modal == nullptr) return;
    modal->resultado = resultado;
    modal->terminado = CIERTO;
}

int plat_bucle_modal(plat_hwnd_t ventana, plat_modal_t *modal, BOOL teclado)
{
    for (;;) {
        if (modal && modal->terminado) return PLAT_MODAL_TERMINADO;
        if (ventana && !plat_ventana_valida(ventana)) return PLAT_MODAL_DESTRUIDA;
        plat_msg_t msg;
        int r = plat_mensaje_lee(&msg, nullptr, 0, 0);
        if (r == 0) {
            plat_mensaje_publica_salida((int)(intptr_t)msg.wparam);
            return PLAT_MODAL_SALIR;
        }
        if (r < 0) return PLAT_MODAL_BLOQUEO;
        if (teclado && ventana && plat_dialogo_mensaje(ventana, &msg)) continue;
        plat_mensaje_traduce(&msg);
        plat_mensaje_despacha(&msg);
    }
}
