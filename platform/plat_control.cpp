// plat_control.cpp - the standard controls.
//
// Every control's state is a record in one map, keyed by the window's
// number and tagged with its kind; it is made on WM_NCCREATE and erased on
// WM_NCDESTROY, so a function handed a handle that is dead, or of another
// kind, finds nothing and does nothing.  Changes invalidate the control; it
// draws itself on WM_PAINT.
#include "plat_control.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat_arbol.h"
#include "plat_cajalista.h"
#include "plat_combo.h"
#include "plat_desplaza.h"
#include "plat_edicion.h"
#include "plat_fichero.h"
#include "plat_pantalla.h"
#include "plat_unidad.h"

namespace {

enum tipo_t { ESTATICO, BOTON, BARRA, ANIMACION, LISTA };

typedef struct {
    std::string titulo;
    int32_t ancho;
} columna_t;

typedef struct {
    std::vector<std::string> textos;   // one per column at most
    int imagen;
} fila_t;

typedef struct {
    tipo_t tipo;
    const plat_fuente_t *fuente;
    // static
    plat_icono_t icono;
    // button
    bool pulsado, captura, tecla;
    unsigned marca;                    // PLAT_BST_UNCHECKED, CHECKED or INDETERMINATE
    // progress bar
    int32_t min, max, pos, paso;
    // animation
    plat_animacion_estado_t anim;
    // list view
    std::vector<columna_t> columnas;
    std::vector<fila_t> filas;
    int primero;
    plat_imagenes_t *imagenes;
    bool imagenes_propias;             // destroyed with the list view
} control_t;

}  // namespace

static std::unordered_map<uintptr_t, std::unique_ptr<control_t>> s_controles;

// At the end of the program the list views still alive give their image
// lists back.
namespace {
struct limpieza_t {
    limpieza_t() {}   // made after the tables above, so it goes before them
    ~limpieza_t()
    {
        for (auto &[n, c] : s_controles)
            if (c->imagenes && c->imagenes_propias) plat_imagenes_destruye(c->imagenes);
        s_controles.clear();
    }
};
}  // namespace
static limpieza_t s_limpieza;

static control_t *estado(plat_hwnd_t h, tipo_t tipo)
{
    auto it = s_controles.find((uintptr_t)h);
    if (it == s_controles.end() || it->second->tipo != tipo || !plat_ventana_valida(h)) return nullptr;
    return it->second.get();
}

static control_t *crea_estado(plat_hwnd_t h, tipo_t tipo)
{
    auto c = std::make_unique<control_t>();
    c->tipo = tipo;
    c->fuente = nullptr;
    c->icono = nullptr;
    c->pulsado = c->captura = c->tecla = false;
    c->marca = 0;
    c->min = 0;
    c->max = 100;
    c->pos = 0;
    c->paso = 10;
    memset(&c->anim, 0, sizeof c->anim);
    c->primero = 0;
    c->imagenes = nullptr;
    c->imagenes_propias = false;
    control_t *r = c.get();
    s_controles[(uintptr_t)h] = std::move(c);
    return r;
}

static void copia_acotada(char *dest, size_t tam, const char *src)
{
    if (dest == nullptr || tam == 0) return;
    size_t n = strnlen(src, tam - 1);
    memcpy(dest, src, n);
    dest[n] = '\0';
}

const plat_fuente_t *plat_control_fuente(void)
{
    static plat_fuente_t *f = nullptr;
    static bool hecha = false;
    if (!hecha) {
        hecha = true;
        plat_fuente_logica_t lf{};
        lf.alto = -11;
        strcpy(lf.cara, "MS Sans Serif");
        f = plat_fuente_crea(&lf);
    }
    return f ? f : plat_fuente_defecto();
}

static const plat_fuente_t *fuente_de(const control_t *c)
{
    return (c && c->fuente) ? c->fuente : plat_control_fuente();
}

static void notifica(plat_hwnd_t h, uint16_t codigo)
{
    plat_hwnd_t p = plat_ventana_padre(h);
    if (p == nullptr) return;
    plat_mensaje_envia(p, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(plat_ventana_id(h), codigo), (plat_lparam_t)h);
}

static void redibuja(plat_hwnd_t h)
{
    plat_ventana_invalida(h, nullptr, CIERTO);
}

// ---- Drawing helpers ----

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
    rellena(dc, plat_rect(r.izq, r.abj - 1, r.der, r.abj), oscuro);
    rellena(dc, plat_rect(r.der - 1, r.arr, r.der, r.abj), oscuro);
}

static plat_rect_t encogido(plat_rect_t r, int32_t n)
{
    r.izq += n;
    r.arr += n;
    r.der -= n;
    r.abj -= n;
    return r;
}

// Draws text in r, a line per line feed, placed by the DT_ horizontal
// format (and vertically centred when `centrar` and it is one line).  With
// `prefijo`, '&' underlines the next character and "&&" is one '&'.
static void texto_con_prefijo(plat_dc_t *dc, const std::string &texto, plat_rect_t r, unsigned horizontal,
                              bool centrar, bool prefijo, plat_rect_t *caja = nullptr)
{
    bool hay_caja = false;   // the box of the lines drawn, for the caller
    plat_metricas_t m;
    plat_dc_metricas(dc, &m);
    int32_t alto = m.alto > 0 ? m.alto : 1;
    std::vector<std::string> lineas(1);
    for (char c : texto) {
        if (c == '\r') continue;
        if (c == '\n') lineas.emplace_back();
        else lineas.back() += c;
    }
    int32_t y = r.arr;
    if (centrar && lineas.size() == 1) y = r.arr + (r.abj - r.arr - alto) / 2;
    for (const std::string &l : lineas) {
        std::string visto;
        long subrayada = -1;
        for (size_t i = 0; i < l.size(); i++) {
            if (prefijo && l[i] == '&') {
                if (i + 1 < l.size() && l[i + 1] == '&') {
                    visto += '&';
                    i++;
                    continue;
                }
                if (i + 1 < l.size()) subrayada = (long)visto.size();
                continue;
            }
            visto += l[i];
        }
        plat_rect_t rl = plat_rect(r.izq, y, r.der, y + alto);
        plat_dc_texto_rect(dc, visto.c_str(), (int)visto.size(), &rl, horizontal | PLAT_DT_SINGLELINE);
        if (caja != nullptr && !visto.empty()) {
            int32_t ancho = 0, a = 0;
            plat_dc_tamanyo_texto(dc, visto.c_str(), (int)visto.size(), &ancho, &a);
            int32_t x0 = r.izq;
            if (horizontal & PLAT_DT_CENTER) x0 = r.izq + (r.der - r.izq - ancho) / 2;
            else if (horizontal & PLAT_DT_RIGHT) x0 = r.der - ancho;
            const plat_rect_t l = plat_rect(x0, y, x0 + ancho, y + alto);
            *caja = hay_caja ? plat_rect(std::min(caja->izq, l.izq), std::min(caja->arr, l.arr),
                                         std::max(caja->der, l.der), std::max(caja->abj, l.abj))
                             : l;
            hay_caja = true;
        }
        if (subrayada >= 0) {
            int32_t ancho_total = 0, antes = 0, letra = 0, a = 0;
            plat_dc_tamanyo_texto(dc, visto.c_str(), (int)visto.size(), &ancho_total, &a);
            plat_dc_tamanyo_texto(dc, visto.c_str(), (int)subrayada, &antes, &a);
            plat_dc_tamanyo_texto(dc, visto.c_str() + subrayada, 1, &letra, &a);
            int32_t x0 = r.izq;
            if (horizontal & PLAT_DT_CENTER) x0 = r.izq + (r.der - r.izq - ancho_total) / 2;
            else if (horizontal & PLAT_DT_RIGHT) x0 = r.der - ancho_total;
            int32_t base = y + m.ascenso + 1;
            rellena(dc, plat_rect(x0 + antes, base, x0 + antes + letra, base + 1), plat_dc_color_texto(dc));
        }
        y += alto;
        if (y >= r.abj) break;
    }
}

static std::string texto_de(plat_hwnd_t h)
{
    int n = plat_ventana_long_texto(h);
    std::string t((size_t)std::max(n, 0) + 1, '\0');
    int copiados = plat_ventana_texto(h, t.data(), t.size());
    t.resize((size_t)std::max(copiados, 0));
    return t;
}

// Colours from the parent (or the system's), and the brush to fill with.
static plat_brocha_t colores_del_padre(plat_hwnd_t h, plat_dc_t *dc, uint32_t mensaje)
{
    plat_hwnd_t p = plat_ventana_padre(h);
    plat_lresult_t r = p ? plat_mensaje_envia(p, mensaje, (plat_wparam_t)dc, (plat_lparam_t)h) : 0;
    if (r == 0) r = plat_proc_defecto(h, mensaje, (plat_wparam_t)dc, (plat_lparam_t)h);
    return r ? *(const plat_brocha_t *)r : plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
}

// Messages every control answers the same way.
static bool comun(plat_hwnd_t h, control_t *c, uint32_t m, plat_wparam_t wp, plat_lparam_t lp, plat_lresult_t *r)
{
    switch (m) {
    case PLAT_WM_SETFONT:
        if (c) c->fuente = (const plat_fuente_t *)wp;
        if (lp) redibuja(h);
        *r = 0;
        return true;
    case PLAT_WM_GETFONT:
        *r = (plat_lresult_t)fuente_de(c);
        return true;
    case PLAT_WM_ENABLE:
        redibuja(h);
        *r = 0;
        return true;
    case PLAT_WM_SETTEXT:
        *r = plat_proc_defecto(h, m, wp, lp);
        redibuja(h);
        return true;
    case PLAT_WM_ERASEBKGND:
        *r = 1;   // the control paints its whole client area
        return true;
    case PLAT_WM_NCDESTROY:
        s_controles.erase((uintptr_t)h);
        *r = plat_proc_defecto(h, m, wp, lp);
        return true;
    default:
        return false;
    }
}

// ---- Static ----

static plat_lresult_t proc_estatico(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    control_t *c = estado(h, ESTATICO);
    uint32_t estilo = plat_ventana_estilo(h);
    uint32_t tipo = estilo & 0x1F;
    plat_lresult_t r;
    switch (m) {
    case PLAT_WM_NCCREATE: {
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        c = crea_estado(h, ESTATICO);
        const plat_creacion_t *cs = (const plat_creacion_t *)lp;
        if (tipo == PLAT_SS_ICON && cs && cs->nombre) c->icono = plat_icono_carga(cs->nombre);
        return 1;
    }
    case PLAT_WM_NCHITTEST:
        if (!(estilo & PLAT_SS_NOTIFY)) return PLAT_HT_TRANSPARENT;
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK:
        if (estilo & PLAT_SS_NOTIFY) notifica(h, PLAT_STN_CLICKED);
        return 0;
    case PLAT_WM_GETDLGCODE:
        return PLAT_DLGC_STATIC;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
        plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_BTNFACE));
        plat_brocha_t fondo = colores_del_padre(h, dc, PLAT_WM_CTLCOLORSTATIC);
        plat_dc_rellena_rect(dc, &cli, &fondo);
        c = estado(h, ESTATICO);
        if (c && tipo == PLAT_SS_ICON) {
            int32_t ai = 0, hi = 0;
            plat_icono_tamanyo(c->icono, &ai, &hi);
            int32_t x = 0, y = 0;
            if (estilo & PLAT_SS_CENTERIMAGE) {
                x = (cli.der - ai) / 2;
                y = (cli.abj - hi) / 2;
            }
            plat_icono_dibuja(dc, x, y, c->icono);
        } else if (c) {
            plat_dc_pon_fuente(dc, fuente_de(c));
            if (!plat_ventana_habilitada(h)) plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_GRAYTEXT));
            unsigned horizontal = tipo == PLAT_SS_CENTER ? PLAT_DT_CENTER : tipo == PLAT_SS_RIGHT ? PLAT_DT_RIGHT
                                                                                                   : PLAT_DT_LEFT;
            texto_con_prefijo(dc, texto_de(h), cli, horizontal, (estilo & PLAT_SS_CENTERIMAGE) != 0,
                              !(estilo & PLAT_SS_NOPREFIX));
        }
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        if (comun(h, c, m, wp, lp, &r)) return r;
        return plat_proc_defecto(h, m, wp, lp);
    }
}

plat_icono_t plat_estatico_pon_icono(plat_hwnd_t hwnd, plat_icono_t icono)
{
    control_t *c = estado(hwnd, ESTATICO);
    if (c == nullptr) return nullptr;
    plat_icono_t viejo = c->icono;
    c->icono = icono;
    redibuja(hwnd);
    return viejo;
}

plat_icono_t plat_estatico_icono(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, ESTATICO);
    return c ? c->icono : nullptr;
}

// ---- Buttons ----

static unsigned tipo_boton(uint32_t estilo)
{
    return estilo & 0x0F;
}

static bool es_marcable(unsigned tipo)
{
    return tipo == PLAT_BS_CHECKBOX || tipo == PLAT_BS_AUTOCHECKBOX || tipo == PLAT_BS_RADIOBUTTON ||
           tipo == PLAT_BS_AUTORADIOBUTTON || tipo == 5 /* 3-state */ || tipo == 6;
}

static bool es_radio(unsigned tipo)
{
    return tipo == PLAT_BS_RADIOBUTTON || tipo == PLAT_BS_AUTORADIOBUTTON;
}

// An owner-drawn button's drawing, sent to its parent at once on a context
// of the button.
static void dibujo_propio(plat_hwnd_t h, uint32_t accion)
{
    control_t *c = estado(h, BOTON);
    plat_hwnd_t p = plat_ventana_padre(h);
    if (c == nullptr || p == nullptr || !plat_ventana_visible(h)) return;
    plat_dc_t *dc = plat_ventana_dc(h);
    if (dc == nullptr) return;
    plat_dibujo_item_t di{};
    di.tipo_control = PLAT_ODT_BUTTON;
    di.id_control = plat_ventana_id(h);
    di.item = 0;
    di.accion = accion;
    if (c->pulsado) di.estado |= PLAT_ODS_SELECTED;
    if (plat_ventana_foco() == h) di.estado |= PLAT_ODS_FOCUS;
    if (!plat_ventana_habilitada(h)) di.estado |= PLAT_ODS_DISABLED;
    if (c->marca) di.estado |= PLAT_ODS_CHECKED;
    di.hwnd = h;
    di.dc = dc;
    plat_ventana_rect_cliente(h, &di.rect);
    plat_mensaje_envia(p, PLAT_WM_DRAWITEM, (plat_wparam_t)di.id_control, (plat_lparam_t)&di);
    plat_ventana_libera_dc(h, dc);
}

// The pressed look changed: an owner-drawn button is told, others repaint.
static void cambia_pulsado(plat_hwnd_t h, control_t *c, bool pulsado)
{
    if (c->pulsado == pulsado) return;
    c->pulsado = pulsado;
    if (tipo_boton(plat_ventana_estilo(h)) == PLAT_BS_OWNERDRAW) dibujo_propio(h, PLAT_ODA_SELECT);
    else redibuja(h);
}

// What an automatic box or radio button does to itself when clicked.
static void marca_automatica(plat_hwnd_t h)
{
    unsigned tipo = tipo_boton(plat_ventana_estilo(h));
    if (tipo == PLAT_BS_AUTOCHECKBOX) {
        control_t *c = estado(h, BOTON);
        if (c) plat_mensaje_envia(h, PLAT_BM_SETCHECK, c->marca ? PLAT_BST_UNCHECKED : PLAT_BST_CHECKED, 0);
    } else if (tipo == PLAT_BS_AUTORADIOBUTTON) {
        // the other automatic radio buttons of its group (up to the next PLAT_WS_GROUP) go off
        plat_hwnd_t inicio = h;
        while (!(plat_ventana_estilo(inicio) & PLAT_WS_GROUP) && plat_ventana_anterior(inicio))
            inicio = plat_ventana_anterior(inicio);
        for (plat_hwnd_t o = inicio; o; o = plat_ventana_siguiente(o)) {
            if (o != inicio && (plat_ventana_estilo(o) & PLAT_WS_GROUP)) break;
            if (o != h && tipo_boton(plat_ventana_estilo(o)) == PLAT_BS_AUTORADIOBUTTON)
                plat_mensaje_envia(o, PLAT_BM_SETCHECK, PLAT_BST_UNCHECKED, 0);
        }
        plat_mensaje_envia(h, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
    }
}

static void suelta_boton(plat_hwnd_t h, bool pulsar)
{
    control_t *c = estado(h, BOTON);
    if (c == nullptr) return;
    bool estaba = c->pulsado;
    c->captura = c->tecla = false;
    cambia_pulsado(h, c, false);
    if (pulsar && estaba) {
        marca_automatica(h);
        notifica(h, PLAT_BN_CLICKED);
    }
}

// Square box or circle of a check box or radio button, checked or not.
static void dibuja_caja(plat_dc_t *dc, const plat_rect_t &caja, bool radio, unsigned marca, bool habilitado)
{
    plat_color_t fondo = plat_color_sistema(habilitado ? PLAT_COLOR_WINDOW : PLAT_COLOR_BTNFACE);
    plat_color_t tinta = plat_color_sistema(habilitado ? PLAT_COLOR_WINDOWTEXT : PLAT_COLOR_GRAYTEXT);
    if (radio) {
        plat_pluma_t p = plat_pluma(PLAT_PS_SOLID, 1, plat_color_sistema(PLAT_COLOR_BTNSHADOW));
        plat_brocha_t b = plat_brocha_solida(fondo);
        plat_pluma_t pv = plat_dc_pon_pluma(dc, &p);
        plat_brocha_t bv = plat_dc_pon_brocha(dc, &b);
        plat_dc_elipse(dc, caja.izq, caja.arr, caja.der, caja.abj);
        if (marca) {
            plat_pluma_t pt = plat_pluma(PLAT_PS_SOLID, 1, tinta);
            plat_brocha_t bt = plat_brocha_solida(tinta);
            plat_dc_pon_pluma(dc, &pt);
            plat_dc_pon_brocha(dc, &bt);
            plat_dc_elipse(dc, caja.izq + 4, caja.arr + 4, caja.der - 4, caja.abj - 4);
        }
        plat_dc_pon_pluma(dc, &pv);
        plat_dc_pon_brocha(dc, &bv);
        return;
    }
    bordes(dc, caja, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT));
    bordes(dc, encogido(caja, 1), plat_color_sistema(PLAT_COLOR_3DDKSHADOW), plat_color_sistema(PLAT_COLOR_3DLIGHT));
    rellena(dc, encogido(caja, 2), fondo);
    if (marca) {
        // a tick: three pixels thick, from the lower left up to the right
        int32_t x0 = caja.izq + 3, y0 = caja.arr + 5;
        for (int32_t i = 0; i < 7; i++) {
            int32_t y = i < 3 ? y0 + i : y0 + 4 - i;
            if (marca == PLAT_BST_INDETERMINATE) y = y0 + 1;
            rellena(dc, plat_rect(x0 + i, y, x0 + i + 1, y + 3), tinta);
        }
    }
}

static void pinta_marcable(plat_hwnd_t h, control_t *c, plat_dc_t *dc, uint32_t estilo)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
    plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_BTNFACE));
    plat_brocha_t fondo = colores_del_padre(h, dc, PLAT_WM_CTLCOLORBTN);
    plat_dc_rellena_rect(dc, &cli, &fondo);
    bool habilitado = plat_ventana_habilitada(h) != 0;
    int32_t lado = PLAT_BOTON_CAJA;
    int32_t y = cli.arr + (cli.abj - cli.arr - lado) / 2;
    bool izquierda = !(estilo & PLAT_BS_LEFTTEXT);
    int32_t x = izquierda ? cli.izq : cli.der - lado;
    dibuja_caja(dc, plat_rect(x, y, x + lado, y + lado), es_radio(tipo_boton(estilo)), c ? c->marca : 0,
                habilitado);
    plat_rect_t rt = izquierda ? plat_rect(cli.izq + lado + 4, cli.arr, cli.der, cli.abj)
                               : plat_rect(cli.izq, cli.arr, cli.der - lado - 4, cli.abj);
    plat_dc_pon_fuente(dc, fuente_de(c));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    if (!habilitado) plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_GRAYTEXT));
    std::string texto = texto_de(h);
    unsigned horizontal = (estilo & PLAT_BS_CENTER) == PLAT_BS_CENTER ? PLAT_DT_CENTER
                          : (estilo & PLAT_BS_RIGHT)                 ? PLAT_DT_RIGHT
                                                                      : PLAT_DT_LEFT;
    texto_con_prefijo(dc, texto, rt, horizontal, true, true);
    if (plat_ventana_foco() == h && !texto.empty()) {
        // the focus mark round the text
        plat_metricas_t m;
        plat_dc_metricas(dc, &m);
        int32_t ancho = 0, alto = 0;
        plat_dc_tamanyo_texto(dc, texto.c_str(), (int)texto.size(), &ancho, &alto);
        int32_t ty = rt.arr + (rt.abj - rt.arr - m.alto) / 2;
        plat_rect_t rf = plat_rect(rt.izq - 1, ty - 1, std::min(rt.der, rt.izq + ancho + 1), ty + m.alto + 1);
        plat_dc_rect_foco(dc, &rf);
    }
}

static void pinta_pulsador(plat_hwnd_t h, control_t *c, plat_dc_t *dc, bool por_defecto)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    rellena(dc, cli, plat_color_sistema(PLAT_COLOR_BTNFACE));
    plat_rect_t r2 = cli;
    bool foco = plat_ventana_foco() == h;
    if (por_defecto || foco) {
        bordes(dc, r2, plat_color_sistema(PLAT_COLOR_WINDOWFRAME), plat_color_sistema(PLAT_COLOR_WINDOWFRAME));
        r2 = encogido(r2, 1);
    }
    bool pulsado = c && c->pulsado;
    if (pulsado) {
        bordes(dc, r2, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
    } else {
        bordes(dc, r2, plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_3DDKSHADOW));
        bordes(dc, encogido(r2, 1), plat_color_sistema(PLAT_COLOR_3DLIGHT), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
    }
    plat_rect_t rt = encogido(r2, 2);
    if (pulsado) {
        rt.izq += 1;
        rt.arr += 1;
        rt.der += 1;
        rt.abj += 1;
    }
    plat_dc_pon_fuente(dc, fuente_de(c));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, plat_color_sistema(plat_ventana_habilitada(h) ? PLAT_COLOR_BTNTEXT
                                                                             : PLAT_COLOR_GRAYTEXT));
    plat_rect_t etiqueta = plat_rect(0, 0, 0, 0);
    texto_con_prefijo(dc, texto_de(h), rt, PLAT_DT_CENTER, true, true, &etiqueta);
    if (foco) {
        // the focus mark three pixels in; on a button hardly wider than its
        // label it goes round the label instead, a pixel off it, within the
        // face: never over the label's first and last columns
        plat_rect_t rf = encogido(r2, 3);
        if (!plat_rect_vacio(&etiqueta)) {
            const plat_rect_t cara = encogido(r2, 2);
            rf.izq = std::max(cara.izq, std::min(rf.izq, etiqueta.izq - 1));
            rf.arr = std::max(cara.arr, std::min(rf.arr, etiqueta.arr - 1));
            rf.der = std::min(cara.der, std::max(rf.der, etiqueta.der + 1));
            rf.abj = std::min(cara.abj, std::max(rf.abj, etiqueta.abj + 1));
        }
        plat_dc_rect_foco(dc, &rf);
    }
}

static plat_lresult_t proc_boton(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    control_t *c = estado(h, BOTON);
    uint32_t estilo = plat_ventana_estilo(h);
    unsigned tipo = tipo_boton(estilo);
    bool por_defecto = tipo == PLAT_BS_DEFPUSHBUTTON;
    bool propio = tipo == PLAT_BS_OWNERDRAW;
    plat_lresult_t r;
    switch (m) {
    case PLAT_WM_NCCREATE:
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        crea_estado(h, BOTON);
        return 1;
    case PLAT_WM_GETDLGCODE:
        if (es_radio(tipo)) return PLAT_DLGC_BUTTON | PLAT_DLGC_RADIOBUTTON;
        if (es_marcable(tipo)) return PLAT_DLGC_BUTTON;
        return PLAT_DLGC_BUTTON | (por_defecto ? PLAT_DLGC_DEFPUSHBUTTON : PLAT_DLGC_UNDEFPUSHBUTTON);
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK:
        if (c == nullptr) return 0;
        // the capture first, so that the focus it gains knows it comes from the pointer
        plat_ventana_pon_captura(h);
        plat_ventana_pon_foco(h);
        if ((c = estado(h, BOTON)) == nullptr) return 0;
        c->captura = true;
        cambia_pulsado(h, c, true);
        return 0;
    case PLAT_WM_MOUSEMOVE:
        if (c && c->captura) {
            plat_rect_t cli;
            plat_ventana_rect_cliente(h, &cli);
            bool dentro = plat_rect_contiene(&cli, PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)) != 0;
            cambia_pulsado(h, c, dentro);
        }
        return 0;
    case PLAT_WM_LBUTTONUP:
        if (c && c->captura) {
            c->captura = false;   // before the capture goes, so that losing it is no cancel
            if (plat_ventana_captura() == h) plat_ventana_quita_captura();
            suelta_boton(h, true);
        }
        return 0;
    case PLAT_WM_CAPTURECHANGED:
        if (c && c->captura) suelta_boton(h, false);
        return 0;
    case PLAT_WM_KEYDOWN:
        if (c && wp == PLAT_VK_SPACE && !c->tecla) {
            c->tecla = true;
            cambia_pulsado(h, c, true);
        }
        return 0;
    case PLAT_WM_KEYUP:
        if (c && wp == PLAT_VK_SPACE && c->tecla) suelta_boton(h, true);
        return 0;
    case PLAT_WM_CHAR:
        return 0;
    case PLAT_WM_SETFOCUS:
        if (propio) dibujo_propio(h, PLAT_ODA_FOCUS);
        else redibuja(h);
        if (estilo & PLAT_BS_NOTIFY) notifica(h, PLAT_BN_SETFOCUS);
        // a radio button reached by the keyboard, unchecked, is clicked
        if (es_radio(tipo) && (c = estado(h, BOTON)) != nullptr && !c->marca && plat_ventana_captura() != h) {
            marca_automatica(h);
            notifica(h, PLAT_BN_CLICKED);
        }
        return 0;
    case PLAT_WM_KILLFOCUS:
        if (c && (c->tecla || c->captura)) {
            if (c->captura && plat_ventana_captura() == h) {
                c->captura = false;
                plat_ventana_quita_captura();
            }
            suelta_boton(h, false);
        }
        if (propio) dibujo_propio(h, PLAT_ODA_FOCUS);
        else redibuja(h);
        if (estilo & PLAT_BS_NOTIFY) notifica(h, PLAT_BN_KILLFOCUS);
        return 0;
    case PLAT_BM_CLICK:
        if (c && plat_ventana_habilitada(h) && plat_ventana_visible(h)) {
            marca_automatica(h);
            notifica(h, PLAT_BN_CLICKED);
        }
        return 0;
    case PLAT_BM_GETCHECK:
        return c ? c->marca : 0;
    case PLAT_BM_SETCHECK:
        if (c && es_marcable(tipo)) {
            unsigned nueva = wp > 2 ? (unsigned)PLAT_BST_CHECKED : (unsigned)wp;
            if (nueva != c->marca) {
                c->marca = nueva;
                redibuja(h);
            }
        }
        return 0;
    case PLAT_BM_GETSTATE:
        if (c == nullptr) return 0;
        return (plat_lresult_t)(c->marca | (c->pulsado ? PLAT_BST_PUSHED : 0) |
                                (plat_ventana_foco() == h ? PLAT_BST_FOCUS : 0));
    case PLAT_BM_SETSTATE:
        if (c) cambia_pulsado(h, c, wp != 0);
        return 0;
    case PLAT_BM_SETSTYLE:
        plat_ventana_pon_estilo(h, (estilo & 0xFFFF0000u) | ((uint32_t)wp & 0xFFFF));
        if (lp) redibuja(h);
        return 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        c = estado(h, BOTON);
        if (propio) {
            plat_rect_t cli;
            plat_ventana_rect_cliente(h, &cli);
            plat_brocha_t fondo = colores_del_padre(h, dc, PLAT_WM_CTLCOLORBTN);
            plat_dc_rellena_rect(dc, &cli, &fondo);
            plat_ventana_termina_pintado(h, &ps);
            dibujo_propio(h, PLAT_ODA_DRAWENTIRE);
            return 0;
        }
        if (es_marcable(tipo)) pinta_marcable(h, c, dc, estilo);
        else pinta_pulsador(h, c, dc, por_defecto);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        if (comun(h, c, m, wp, lp, &r)) return r;
        return plat_proc_defecto(h, m, wp, lp);
    }
}

// ---- Progress bar ----

static plat_lresult_t proc_barra(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    control_t *c = estado(h, BARRA);
    plat_lresult_t r;
    switch (m) {
    case PLAT_WM_NCCREATE:
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        crea_estado(h, BARRA);
        return 1;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        c = estado(h, BARRA);
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        rellena(dc, cli, plat_color_sistema(PLAT_COLOR_BTNFACE));
        if (c && c->max > c->min) {
            int64_t lleno = ((int64_t)c->pos - c->min) * (cli.der - cli.izq) / ((int64_t)c->max - c->min);
            plat_color_t tinta = plat_color_sistema(PLAT_COLOR_HIGHLIGHT);
            if (plat_ventana_estilo(h) & PLAT_PBS_SMOOTH) {
                rellena(dc, plat_rect(cli.izq, cli.arr, cli.izq + (int32_t)lleno, cli.abj), tinta);
            } else {
                // blocks two thirds of the height wide with a gap of two pixels
                int32_t bloque = std::max<int32_t>(2, (cli.abj - cli.arr) * 2 / 3);
                for (int32_t x = cli.izq; x < cli.izq + lleno; x += bloque + 2)
                    rellena(dc, plat_rect(x, cli.arr + 1, std::min<int32_t>(x + bloque, cli.izq + (int32_t)lleno),
                                          cli.abj - 1), tinta);
            }
        }
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        if (comun(h, c, m, wp, lp, &r)) return r;
        return plat_proc_defecto(h, m, wp, lp);
    }
}

static int32_t en_rango(const control_t *c, int64_t v)
{
    return (int32_t)std::clamp<int64_t>(v, c->min, c->max);
}

BOOL plat_barra_pon_rango(plat_hwnd_t hwnd, int32_t min, int32_t max)
{
    control_t *c = estado(hwnd, BARRA);
    if (c == nullptr || min >= max) return FALSO;
    c->min = min;
    c->max = max;
    c->pos = en_rango(c, c->pos);
    redibuja(hwnd);
    return CIERTO;
}

BOOL plat_barra_rango(plat_hwnd_t hwnd, int32_t *min, int32_t *max)
{
    control_t *c = estado(hwnd, BARRA);
    if (min) *min = c ? c->min : 0;
    if (max) *max = c ? c->max : 0;
    return c ? CIERTO : FALSO;
}

int32_t plat_barra_pon_posicion(plat_hwnd_t hwnd, int32_t pos)
{
    control_t *c = estado(hwnd, BARRA);
    if (c == nullptr) return 0;
    int32_t viejo = c->pos;
    c->pos = en_rango(c, pos);
    if (c->pos != viejo) redibuja(hwnd);
    return viejo;
}

int32_t plat_barra_posicion(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, BARRA);
    return c ? c->pos : 0;
}

int32_t plat_barra_avanza(plat_hwnd_t hwnd, int32_t delta)
{
    control_t *c = estado(hwnd, BARRA);
    if (c == nullptr) return 0;
    return plat_barra_pon_posicion(hwnd, en_rango(c, (int64_t)c->pos + delta));
}

int32_t plat_barra_pon_paso(plat_hwnd_t hwnd, int32_t paso)
{
    control_t *c = estado(hwnd, BARRA);
    if (c == nullptr) return 0;
    int32_t viejo = c->paso;
    c->paso = paso;
    return viejo;
}

int32_t plat_barra_da_paso(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, BARRA);
    if (c == nullptr) return 0;
    int32_t viejo = c->pos;
    int64_t nuevo = (int64_t)c->pos + c->paso;
    if (nuevo > c->max) nuevo = c->min + (nuevo - c->max) % ((int64_t)c->max - c->min);
    else if (nuevo < c->min) nuevo = c->max - (c->min - nuevo) % ((int64_t)c->max - c->min);
    c->pos = en_rango(c, nuevo);
    redibuja(hwnd);
    return viejo;
}

// ---- Animation ----

static void para_animacion(plat_hwnd_t h, control_t *c)
{
    if (!c->anim.reproduciendo) return;
    c->anim.reproduciendo = FALSO;
    redibuja(h);
    notifica(h, PLAT_ACN_STOP);
}

static plat_lresult_t proc_animacion(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    control_t *c = estado(h, ANIMACION);
    plat_lresult_t r;
    switch (m) {
    case PLAT_WM_NCCREATE:
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        crea_estado(h, ANIMACION);
        return 1;
    case PLAT_WM_LBUTTONDOWN:
    case PLAT_WM_LBUTTONDBLCLK:
        notifica(h, PLAT_STN_CLICKED);
        return 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        c = estado(h, ANIMACION);
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        rellena(dc, cli, plat_color_sistema(PLAT_COLOR_BTNFACE));
        if (c && c->anim.abierta) {
            plat_rect_t caja = encogido(cli, 2);
            bordes(dc, caja, plat_color_sistema(PLAT_COLOR_BTNSHADOW), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
            rellena(dc, encogido(caja, 1),
                    plat_color_sistema(c->anim.reproduciendo ? PLAT_COLOR_HIGHLIGHT : PLAT_COLOR_BTNSHADOW));
        }
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        if (comun(h, c, m, wp, lp, &r)) return r;
        return plat_proc_defecto(h, m, wp, lp);
    }
}

BOOL plat_animacion_abre(plat_hwnd_t hwnd, const char *ruta)
{
    control_t *c = estado(hwnd, ANIMACION);
    if (c == nullptr) return FALSO;
    para_animacion(hwnd, c);
    if ((c = estado(hwnd, ANIMACION)) == nullptr) return FALSO;
    memset(&c->anim, 0, sizeof c->anim);
    redibuja(hwnd);
    if (ruta == nullptr) return CIERTO;
    char sistema[VELK_MAX_PATH * 4];
    if (strlen(ruta) >= sizeof c->anim.clip || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0 ||
        plat_existe(sistema) != 1 || plat_es_directorio(sistema) == 1)
        return FALSO;
    c->anim.abierta = CIERTO;
    copia_acotada(c->anim.clip, sizeof c->anim.clip, ruta);
    if (plat_ventana_estilo(hwnd) & PLAT_ACS_AUTOPLAY) plat_animacion_reproduce(hwnd, 0, -1, -1);
    return CIERTO;
}

BOOL plat_animacion_reproduce(plat_hwnd_t hwnd, int32_t desde, int32_t hasta, int32_t repeticiones)
{
    control_t *c = estado(hwnd, ANIMACION);
    if (c == nullptr || !c->anim.abierta || desde < 0 || (hasta >= 0 && hasta < desde)) return FALSO;
    c->anim.desde = desde;
    c->anim.hasta = hasta;
    c->anim.repeticiones = repeticiones;
    c->anim.fotograma = desde;
    bool quieta = desde == hasta;
    if (quieta) {
        para_animacion(hwnd, c);
    } else if (!c->anim.reproduciendo) {
        c->anim.reproduciendo = CIERTO;
        notifica(hwnd, PLAT_ACN_START);
    }
    redibuja(hwnd);
    return CIERTO;
}

BOOL plat_animacion_para(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, ANIMACION);
    if (c == nullptr || !c->anim.abierta) return FALSO;
    para_animacion(hwnd, c);
    return CIERTO;
}

BOOL plat_animacion_estado(plat_hwnd_t hwnd, plat_animacion_estado_t *e)
{
    control_t *c = estado(hwnd, ANIMACION);
    if (c == nullptr || e == nullptr) return FALSO;
    *e = c->anim;
    return CIERTO;
}

// ---- List view ----

static int32_t alto_fila(const control_t *c)
{
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(c), &m);
    int32_t ai = 0, hi = 0;
    if (c->imagenes) plat_imagenes_tamanyo(c->imagenes, &ai, &hi);
    return std::max<int32_t>(m.alto + 2, hi + 1);
}

static int32_t alto_cabecera(plat_hwnd_t h, const control_t *c)
{
    if (plat_ventana_estilo(h) & PLAT_LVS_NOCOLUMNHEADER) return 0;
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(c), &m);
    return m.alto + 6;
}

static int visibles(plat_hwnd_t h, const control_t *c)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    int32_t sitio = cli.abj - alto_cabecera(h, c);
    return sitio > 0 ? (int)(sitio / alto_fila(c)) : 0;
}

static void acota_primero(plat_hwnd_t h, control_t *c)
{
    int maximo = std::max(0, (int)c->filas.size() - visibles(h, c));
    c->primero = std::clamp(c->primero, 0, maximo);
}

static void dibuja_lista(plat_hwnd_t h, control_t *c, plat_dc_t *dc)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    rellena(dc, cli, plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_dc_pon_fuente(dc, fuente_de(c));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    int32_t cab = alto_cabecera(h, c);
    unsigned formato = PLAT_DT_LEFT | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE | PLAT_DT_END_ELLIPSIS;
    if (cab > 0) {
        int32_t x = 0;
        plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_BTNTEXT));
        for (const columna_t &col : c->columnas) {
            plat_rect_t r = plat_rect(x, 0, x + col.ancho, cab);
            rellena(dc, r, plat_color_sistema(PLAT_COLOR_BTNFACE));
            bordes(dc, r, plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT), plat_color_sistema(PLAT_COLOR_BTNSHADOW));
            plat_rect_t rt = plat_rect(x + 6, 0, x + col.ancho - 4, cab);
            plat_dc_texto_rect(dc, col.titulo.c_str(), (int)col.titulo.size(), &rt, formato);
            x += col.ancho;
        }
        if (x < cli.der) rellena(dc, plat_rect(x, 0, cli.der, cab), plat_color_sistema(PLAT_COLOR_BTNFACE));
    }
    int32_t fila = alto_fila(c);
    int32_t ai = 0, hi = 0;
    if (c->imagenes) plat_imagenes_tamanyo(c->imagenes, &ai, &hi);
    plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_WINDOWTEXT));
    int32_t y = cab;
    for (size_t i = (size_t)c->primero; i < c->filas.size() && y < cli.abj; i++, y += fila) {
        const fila_t &f = c->filas[i];
        int32_t x = 0;
        for (size_t k = 0; k < c->columnas.size(); k++) {
            int32_t ancho = c->columnas[k].ancho;
            int32_t xt = x + 4;
            if (k == 0) {
                xt = x + 2;
                if (c->imagenes && f.imagen >= 0) {
                    plat_imagenes_dibuja(c->imagenes, f.imagen, dc, xt, y + (fila - hi) / 2);
                    xt += ai + 2;
                }
            }
            if (k < f.textos.size() && !f.textos[k].empty()) {
                plat_rect_t rt = plat_rect(xt, y, x + ancho - 2, y + fila);
                plat_dc_texto_rect(dc, f.textos[k].c_str(), (int)f.textos[k].size(), &rt, formato);
            }
            x += ancho;
        }
    }
}

static plat_lresult_t proc_lista(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    control_t *c = estado(h, LISTA);
    plat_lresult_t r;
    switch (m) {
    case PLAT_WM_NCCREATE:
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        crea_estado(h, LISTA);
        return 1;
    case PLAT_WM_GETDLGCODE:
        return PLAT_DLGC_WANTARROWS | PLAT_DLGC_WANTCHARS;
    case PLAT_WM_SIZE:
        if (c) acota_primero(h, c);
        return 0;
    case PLAT_WM_DESTROY:
        if (c && c->imagenes && c->imagenes_propias) plat_imagenes_destruye(c->imagenes);
        if (c) c->imagenes = nullptr;
        return 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        if ((c = estado(h, LISTA)) != nullptr) dibuja_lista(h, c, dc);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        if (comun(h, c, m, wp, lp, &r)) return r;
        return plat_proc_defecto(h, m, wp, lp);
    }
}

static std::string acotado(const char *t)
{
    return t ? std::string(t, strnlen(t, PLAT_MAX_TEXTO)) : std::string();
}

int plat_lista_inserta_columna(plat_hwnd_t hwnd, int indice, const char *titulo, int32_t ancho)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || indice < 0) return -1;
    size_t i = std::min((size_t)indice, c->columnas.size());
    // cells keep their column numbers, as sub-items did: a column inserted
    // before others shows the texts of the number it takes
    c->columnas.insert(c->columnas.begin() + (long)i, columna_t{acotado(titulo), std::max<int32_t>(0, ancho)});
    redibuja(hwnd);
    return (int)i;
}

int plat_lista_num_columnas(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? (int)c->columnas.size() : 0;
}

int32_t plat_lista_ancho_columna(plat_hwnd_t hwnd, int columna)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || columna < 0 || (size_t)columna >= c->columnas.size()) return 0;
    return c->columnas[(size_t)columna].ancho;
}

BOOL plat_lista_pon_ancho_columna(plat_hwnd_t hwnd, int columna, int32_t ancho)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || columna < 0 || (size_t)columna >= c->columnas.size()) return FALSO;
    c->columnas[(size_t)columna].ancho = std::max<int32_t>(0, ancho);
    redibuja(hwnd);
    return CIERTO;
}

int plat_lista_inserta_elemento(plat_hwnd_t hwnd, int indice, const char *texto, int imagen)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || indice < 0) return -1;
    size_t i = std::min((size_t)indice, c->filas.size());
    fila_t f;
    f.textos.push_back(acotado(texto));
    f.imagen = imagen;
    c->filas.insert(c->filas.begin() + (long)i, std::move(f));
    if ((int)i < c->primero) c->primero++;   // the rows in view stay in view
    redibuja(hwnd);
    return (int)i;
}

BOOL plat_lista_pon_texto(plat_hwnd_t hwnd, int elemento, int columna, const char *texto)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || elemento < 0 || (size_t)elemento >= c->filas.size() || columna < 0 ||
        (size_t)columna >= std::max<size_t>(1, c->columnas.size()))
        return FALSO;
    fila_t &f = c->filas[(size_t)elemento];
    if (f.textos.size() <= (size_t)columna) f.textos.resize((size_t)columna + 1);
    f.textos[(size_t)columna] = acotado(texto);
    redibuja(hwnd);
    return CIERTO;
}

int plat_lista_texto(plat_hwnd_t hwnd, int elemento, int columna, char *dest, size_t tam)
{
    if (dest && tam) dest[0] = '\0';
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || elemento < 0 || (size_t)elemento >= c->filas.size() || columna < 0 ||
        (size_t)columna >= std::max<size_t>(1, c->columnas.size()))
        return -1;
    const fila_t &f = c->filas[(size_t)elemento];
    const std::string vacio;
    const std::string &t = (size_t)columna < f.textos.size() ? f.textos[(size_t)columna] : vacio;
    copia_acotada(dest, tam, t.c_str());
    return tam ? (int)std::min(t.size(), tam - 1) : 0;
}

int plat_lista_imagen(plat_hwnd_t hwnd, int elemento)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || elemento < 0 || (size_t)elemento >= c->filas.size()) return -1;
    return c->filas[(size_t)elemento].imagen;
}

BOOL plat_lista_borra_elemento(plat_hwnd_t hwnd, int elemento)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || elemento < 0 || (size_t)elemento >= c->filas.size()) return FALSO;
    c->filas.erase(c->filas.begin() + elemento);
    if (elemento < c->primero) c->primero--;
    acota_primero(hwnd, c);
    redibuja(hwnd);
    return CIERTO;
}

BOOL plat_lista_borra_todo(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr) return FALSO;
    c->filas.clear();
    c->primero = 0;
    redibuja(hwnd);
    return CIERTO;
}

int plat_lista_num_elementos(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? (int)c->filas.size() : 0;
}

BOOL plat_lista_asegura_visible(plat_hwnd_t hwnd, int elemento)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr || elemento < 0 || (size_t)elemento >= c->filas.size()) return FALSO;
    int n = std::max(1, visibles(hwnd, c));
    int antes = c->primero;
    if (elemento < c->primero) c->primero = elemento;
    else if (elemento >= c->primero + n) c->primero = elemento - n + 1;
    if (c->primero != antes) redibuja(hwnd);
    return CIERTO;
}

int plat_lista_primero_visible(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? c->primero : 0;
}

int plat_lista_num_visibles(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? visibles(hwnd, c) : 0;
}

int32_t plat_lista_alto_fila(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? alto_fila(c) : 0;
}

plat_imagenes_t *plat_lista_pon_imagenes(plat_hwnd_t hwnd, plat_imagenes_t *imagenes)
{
    control_t *c = estado(hwnd, LISTA);
    if (c == nullptr) return nullptr;
    plat_imagenes_t *vieja = c->imagenes;
    c->imagenes = imagenes;
    c->imagenes_propias = !(plat_ventana_estilo(hwnd) & PLAT_LVS_SHAREIMAGELISTS);
    acota_primero(hwnd, c);
    redibuja(hwnd);
    return vieja;
}

plat_imagenes_t *plat_lista_imagenes(plat_hwnd_t hwnd)
{
    control_t *c = estado(hwnd, LISTA);
    return c ? c->imagenes : nullptr;
}

// ---- Registration ----

void plat_control_registra_estandar(void)
{
    plat_cursor_t flecha = plat_cursor_sistema(PLAT_IDC_FLECHA);
    plat_clase_t c{};
    c.cursor = flecha;
    c.nombre = PLAT_CLASE_ESTATICO;
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_estatico;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_BOTON;
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_boton;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_BARRA;
    c.estilo = 0;
    c.proc = proc_barra;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_ANIMACION;
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_animacion;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_LISTA;
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_lista;
    plat_clase_registra(&c);
    plat_edicion_registra();
    plat_combo_registra();
    plat_cajalista_registra();
    plat_desplaza_registra();
    plat_arbol_registra();
}
