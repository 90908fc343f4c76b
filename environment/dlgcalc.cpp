// dlgcalc.cpp - the calculator dialog.
#define MODULO_FUENTE "dlgcalc (ENTORNO)"
#include "dlgcalc.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "atrib.h"
#include "bucledlg.h"
#include "calcula.h"
#include "convers.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "zonas.h"

#define ID_OK 25
#define ID_INTRO 26
#define ID_MARCO1 27
#define ID_MARCO2 28
#define ID_REGLA 29
#define ID_ETIQUETA0 30
#define ID_CAMPO0 31
#define TAM_TEXTO 40   // text of a field: the display's 19 characters, or the slider's value

// Key of each button 0..24.
static const char s_teclas[25] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '=', '+', '-',
                                  '*', '/', '.', 'A', 'C', 'R', '>', '<', 'M', 'S', 'V', 8};

static qdlog m_dialogo = NULL;
static int16_t m_NumCampos = 0;
static qitem m_displayAct = NULL;
static int16_t m_tamYDisplay = 0;
static double m_valores[DLGCALC_MAX_CAMPOS];
static double m_validos[DLGCALC_MAX_CAMPOS];   // last value each field could be left with
static double m_valoresDft[DLGCALC_MAX_CAMPOS];
static double m_minimos[DLGCALC_MAX_CAMPOS], m_maximos[DLGCALC_MAX_CAMPOS];
static char m_textos[DLGCALC_MAX_CAMPOS][TAM_TEXTO];
static double m_regla = 0.0, m_paso = 0.0, m_valorPixel = 0.0;
static int m_decimalesPaso = -1;   // -1: the slider is inert
static rect16_t m_rectRegla;       // the slider's area (its item inset by 2)
static int16_t m_xRegla = -1;
static double m_valorMostrado = DBL_MAX;
static BOOL m_terminaConIntro = FALSO;
static char m_teclaInicial = 0;
static BOOL m_teclaHecha = FALSO;

static BOOL es_tecla_calculadora(char k)
{
    if (k == 0)
        return FALSO;
    for (char t : s_teclas)
        if (t == k)
            return CIERTO;
    return FALSO;
}

static int16_t indice_campo(qitem campo) { return static_cast<int16_t>((campo->id - ID_CAMPO0) / 2); }

static qitem busca_item(int16_t id)
{
    if (m_dialogo == NULL)
        return NULL;
    for (qitem it = m_dialogo->primerItem; it != NULL; it = it->siguiente)
        if (it->id == id)
            return it;
    return NULL;
}

static qitem campo(int16_t i) { return busca_item(static_cast<int16_t>(ID_CAMPO0 + 2 * i)); }
static void dlgcalc_tecla(char k);

// ---------------------------------------------------------------- the slider's rules

int dlgcalc_decimales_paso(double paso)
{
    if (!std::isfinite(paso) || paso <= 0.0)
        return -1;
    for (int d = 0; d < DLGCALC_MAX_DECIMALES; d++) {
        const double v = paso * std::pow(10.0, d);
        if (std::round(v) >= 1.0 && std::fabs(v - std::round(v)) <= 1e-9 * v)
            return d;
    }
    return DLGCALC_MAX_DECIMALES;
}

double dlgcalc_valor_regla(int32_t dx, int32_t ancho, double regla, double paso)
{
    if (ancho <= 0 || !(regla > 0.0) || dlgcalc_decimales_paso(paso) < 0)
        return 0.0;
    double v = dx * (regla / ancho);
    if (v > regla)
        v = regla;
    if (v < 0.0)
        v = 0.0;
    v = std::floor(v / paso + 0.5) * paso;
    return v > regla ? regla : v;
}

// ---------------------------------------------------------------- drawing

static BOOL monocromo(void) { return d_NCOLORES() < 3 ? CIERTO : FALSO; }

// Nested rectangles: top and left edges in `arriba`, bottom and right in `abajo`.
static void marco(const rect16_t &r, int grosor, BOOL hundido)
{
    int16_t claro = 15, oscuro = 8;
    if (monocromo())
        claro = oscuro = 7;
    const int16_t arriba = hundido ? oscuro : claro, abajo = hundido ? claro : oscuro;
    gguardar();
    gmodo_normal();
    for (int i = 0; i < grosor; i++) {
        const int16_t l = static_cast<int16_t>(r.left + i), t = static_cast<int16_t>(r.top + i);
        const int16_t rr = static_cast<int16_t>(r.right - i), b = static_cast<int16_t>(r.bottom - i);
        gcolor(arriba);
        d_linea(l, t, rr, t);
        d_linea(l, t, l, b);
        gcolor(abajo);
        d_linea(l, b, rr, b);
        d_linea(rr, t, rr, b);
    }
    greponer();
}

static void dibuja_campo(qitem c, BOOL activo)
{
    if (c == NULL)
        return;
    const int16_t i = indice_campo(c);
    if (i < 0 || i >= m_NumCampos)
        return;
    const BOOL mono = monocromo();
    rect16_t r = c->ritem;
    dlg_RellenaRect(&r, mono ? 0 : m_dialogo->colfondo);
    marco(r, mono ? 1 : 2, FALSO);
    if (activo) {
        rect16_t d = {static_cast<int16_t>(r.left + 2), static_cast<int16_t>(r.top + 2),
                      static_cast<int16_t>(r.right - 2), static_cast<int16_t>(r.bottom - 2)};
        marco(d, 2, CIERTO);
    }
    tguardar();
    tcolor(mono || activo ? 7 : 8);
    tfondo(mono ? 0 : m_dialogo->colfondo);
    const int16_t y = static_cast<int16_t>((r.top + r.bottom - d_FONTY()) / 2);
    d_TextoAlineado(static_cast<int16_t>(r.right - 5), y, 1, m_textos[i], NULL, NULL);
    treponer();
}

static void dibuja_intro(void)
{
    qitem it = busca_item(ID_INTRO);
    if (it == NULL)
        return;
    const rect16_t &r = it->ritem;
    marco(r, 1, FALSO);
    gguardar();
    gmodo_normal();
    gcolor(monocromo() ? 7 : 4);
    const int16_t alto = static_cast<int16_t>(r.bottom - r.top), ancho = static_cast<int16_t>(r.right - r.left);
    const int16_t xd = static_cast<int16_t>(r.right - ancho / 4), ya = static_cast<int16_t>(r.top + alto / 4);
    const int16_t yb = static_cast<int16_t>(r.bottom - alto / 3), xi = static_cast<int16_t>(r.left + ancho / 4);
    d_linea(xd, ya, xd, yb);   // down the right part
    d_linea(xd, yb, xi, yb);   // to the left
    d_linea(xi, yb, static_cast<int16_t>(xi + 4), static_cast<int16_t>(yb - 4));   // the arrowhead
    d_linea(xi, yb, static_cast<int16_t>(xi + 4), static_cast<int16_t>(yb + 4));
    greponer();
}

static void actualiza_memoria(void)
{
    const BOOL hay = prec_no_es_cero(calc_valor_memoria());
    for (int16_t id : {static_cast<int16_t>(18), static_cast<int16_t>(21)}) {
        qitem it = busca_item(id);
        if (it == NULL)
            continue;
        const BYTE color = hay ? 4 : 8;
        const BOOL habilitado = dlg_ItemHabilitado(it);
        if (habilitado == hay && it->color == color)
            continue;
        it->color = color;
        dlg_HabilitaItem(it, hay);
        dlg_RedibujaItem(m_dialogo, it);
    }
}

static void borra_marca_regla(void)
{
    if (m_rectRegla.right <= m_rectRegla.left)
        return;
    dlg_RellenaRect(&m_rectRegla, monocromo() ? 0 : m_dialogo->colfondo);
}

static void dibuja_regla(void)
{
    qitem it = busca_item(ID_REGLA);
    if (it == NULL)
        return;
    marco(it->ritem, 2, CIERTO);
    borra_marca_regla();
}

static void func_dibujo(qdlog q)
{
    (void)q;
    for (int16_t id : {static_cast<int16_t>(ID_MARCO1), static_cast<int16_t>(ID_MARCO2)}) {
        qitem it = busca_item(id);
        if (it == NULL)
            continue;
        marco(it->ritem, 1, FALSO);
        rect16_t d = {static_cast<int16_t>(it->ritem.left + 2), static_cast<int16_t>(it->ritem.top + 2),
                      static_cast<int16_t>(it->ritem.right - 2), static_cast<int16_t>(it->ritem.bottom - 2)};
        marco(d, 1, CIERTO);
    }
    for (int16_t i = 0; i < m_NumCampos; i++) {
        qitem c = campo(i);
        if (c != m_displayAct)
            dibuja_campo(c, FALSO);
    }
    dibuja_campo(m_displayAct, CIERTO);
    dibuja_intro();
    dibuja_regla();
    actualiza_memoria();
    if (!m_teclaHecha) {
        m_teclaHecha = CIERTO;   // once: a repaint never types it again
        const char k = static_cast<char>(toupper(static_cast<unsigned char>(m_teclaInicial)));
        if (es_tecla_calculadora(k))
            dlgcalc_tecla(k);
    }
}

// The user items draw nothing of their own: the dialog's drawing function does it all.
static void dibujo_vacio(qdlog, qitem) {}

// ---------------------------------------------------------------- fields

static void texto_motor(int16_t i)
{
    char t[CALC_TAM_DISPLAY];
    calc_texto_display(t);
    snprintf(m_textos[i], TAM_TEXTO, "%s", t);
}

// The engine's display text of a value, the engine left as it was.
static void texto_valor(int16_t i, double v)
{
    const double antes = calc_valor();
    calc_pon_valor(v);
    texto_motor(i);
    calc_pon_valor(antes);
}

static void dlgcalc_tecla(char k)
{
    if (m_displayAct == NULL)
        return;
    const int16_t i = indice_campo(m_displayAct);
    if (k == 'V') {
        m_valores[i] = m_valoresDft[i];
        calc_reinicia();
        calc_pon_valor(m_valores[i]);
        sonido_pitido(SONIDO_EXCLAMACION);
    } else {
        calc_tecla(k);
    }
    texto_motor(i);
    if (k != 'V')
        m_valores[i] = calc_valor();
    dibuja_campo(m_displayAct, CIERTO);
    if (k == '>' || k == '<' || k == 'M')
        actualiza_memoria();
}

static BOOL dentro_limites(int16_t i, double v)
{
    const double p = prec_precision();
    return v >= m_minimos[i] - p && v <= m_maximos[i] + p ? CIERTO : FALSO;
}

// Commits the active field and makes `destino` active; FALSO (with a beep
// and the last valid value back) when the active value cannot be left.
static BOOL dlgcalc_activa_campo(qitem destino)
{
    if (m_displayAct == NULL || destino == NULL)
        return FALSO;
    const int16_t i = indice_campo(m_displayAct);
    if (!calc_hay_error()) {
        if (!calc_valor_tomado())
            m_valores[i] = calc_toma_valor();
        if (dentro_limites(i, m_valores[i])) {
            m_validos[i] = m_valores[i];
            texto_valor(i, m_valores[i]);
            dibuja_campo(m_displayAct, FALSO);
            m_displayAct = destino;
            const int16_t j = indice_campo(destino);
            calc_reinicia();
            calc_pon_valor(m_valores[j]);
            texto_motor(j);
            dibuja_campo(destino, CIERTO);
            return CIERTO;
        }
    }
    m_valores[i] = m_validos[i];
    calc_reinicia();
    calc_pon_valor(m_valores[i]);
    texto_motor(i);
    dibuja_campo(m_displayAct, CIERTO);
    sonido_pitido(SONIDO_INFORMACION);
    return FALSO;
}

static void siguiente_campo(void)
{
    if (m_displayAct == NULL)
        return;
    const BOOL vuelta = m_displayAct->id == ID_CAMPO0;
    qitem destino = vuelta ? campo(static_cast<int16_t>(m_NumCampos - 1))
                           : busca_item(static_cast<int16_t>(m_displayAct->id - 2));
    if (dlgcalc_activa_campo(destino) && m_terminaConIntro && vuelta)
        dlg_TerminaDlog(1);
}

static void campo_anterior(void)
{
    if (m_displayAct == NULL)
        return;
    const int16_t ultimo = static_cast<int16_t>(ID_CAMPO0 + 2 * (m_NumCampos - 1));
    qitem destino = m_displayAct->id >= ultimo ? campo(0) : busca_item(static_cast<int16_t>(m_displayAct->id + 2));
    dlgcalc_activa_campo(destino);
}

static void pulsa_intro(void)
{
    qitem it = busca_item(ID_INTRO);
    if (it != NULL)
        dlg_Parpadea(&it->ritem);
    dlgcalc_tecla(13);
    siguiente_campo();
}

static void pulsa_ok(void)
{
    if (dlgcalc_activa_campo(m_displayAct))
        dlg_TerminaDlog(1);
}

// ---------------------------------------------------------------- the slider

static BOOL regla_activa(void) { return m_decimalesPaso >= 0 && m_valorPixel > 0.0; }

static BOOL sobre_regla(int16_t x, int16_t y)
{
    return x >= m_rectRegla.left && x <= m_rectRegla.right && y >= m_rectRegla.top && y <= m_rectRegla.bottom;
}

static double valor_en(int16_t x)
{
    return dlgcalc_valor_regla(x - m_rectRegla.left, m_rectRegla.right - m_rectRegla.left, m_regla, m_paso);
}

// The slider's value as the field shows it: "G" and the value with the step's decimals.
static void texto_regla(char *t, size_t n, double v)
{
    char num[TAM_TEXTO];
    auto r = std::to_chars(num, num + sizeof num - 1, v, std::chars_format::fixed, m_decimalesPaso);
    if (r.ec != std::errc())
        snprintf(num, sizeof num, "*");
    else
        *r.ptr = '\0';
    if (snprintf(t, n, "G%18s", num) < 0 && n > 0)
        t[0] = '\0';
}

static void raton_regla(int16_t x, int16_t y)
{
    if (!regla_activa() || m_displayAct == NULL)
        return;
    const int16_t i = indice_campo(m_displayAct);
    if (sobre_regla(x, y)) {
        if (x == m_xRegla)
            return;
        m_xRegla = x;
        borra_marca_regla();
        gguardar();
        gmodo_normal();
        d_RellenaRectangulo(monocromo() ? 7 : 12, m_rectRegla.left, m_rectRegla.top,
                            static_cast<int16_t>(x - m_rectRegla.left + 1),
                            static_cast<int16_t>(m_rectRegla.bottom - m_rectRegla.top + 1));
        greponer();
        const double v = valor_en(x);
        if (v != m_valorMostrado) {
            m_valorMostrado = v;
            texto_regla(m_textos[i], TAM_TEXTO, v);
            dibuja_campo(m_displayAct, CIERTO);
        }
    } else if (m_xRegla != -1) {
        texto_motor(i);
        dibuja_campo(m_displayAct, CIERTO);
        borra_marca_regla();
        m_xRegla = -1;
        m_valorMostrado = DBL_MAX;
    }
}

static void clic_regla(int16_t x)
{
    if (!regla_activa())
        return;
    calc_reinicia();
    calc_pon_valor(valor_en(x));
    dlgcalc_tecla(13);
    siguiente_campo();
}

// ---------------------------------------------------------------- callbacks

static int16_t func_item(qdlog q, qitem it, qevt e)
{
    (void)q;
    const int16_t id = it->id;
    if (id >= 0 && id <= 24) {
        dlgcalc_tecla(s_teclas[id]);
    } else if (id == ID_OK) {
        pulsa_ok();
    } else if (id == ID_INTRO) {
        if (evt_EsClic(e))
            pulsa_intro();
    } else if (id == ID_REGLA) {
        if (evt_EsClic(e)) {
            uint32_t pos;
            evt_GetPosicion(e, &pos);
            clic_regla(static_cast<int16_t>(pos & 0xFFFF));
        }
    } else if (id >= ID_CAMPO0 && (id - ID_CAMPO0) % 2 == 0) {
        if (evt_EsClic(e) && it != m_displayAct) {
            sonido_pitido(SONIDO_DEFECTO);
            dlgcalc_activa_campo(it);
        }
    }
    return 1;
}

static void (*s_observador)(void) = NULL;
void dlgcalc_pon_observador(void (*observador)(void)) { s_observador = observador; }

static int16_t func_evento(qdlog q, qevt e)
{
    (void)q;
    if (s_observador != NULL)
        s_observador();
    if (evt_EsTeclado(e)) {
        const BYTE c = evt_GetTecla(e);
        const char k = static_cast<char>(toupper(c));
        if (k == 13) {
            pulsa_intro();
            return 0;
        }
        if (es_tecla_calculadora(k) && (evt_GetEstado(e) & 0x0C) == 0) {
            dlgcalc_tecla(k);
            return 0;
        }
        const BOOL digito = c >= '0' && c <= '9';
        const BYTE scan = evt_GetCodigo(e);
        if (!digito && scan == 0x50) {
            siguiente_campo();
            return 0;
        }
        if (!digito && scan == 0x48) {
            campo_anterior();
            return 0;
        }
        if (!digito && scan == 0x47) {
            pulsa_ok();
            return 0;
        }
        return 1;
    }
    uint32_t pos;
    evt_GetPosicion(e, &pos);
    raton_regla(static_cast<int16_t>(pos & 0xFFFF), static_cast<int16_t>(pos >> 16));
    return 1;
}

// ---------------------------------------------------------------- running

static void mueve_item(qitem it, int16_t dy)
{
    it->ritem.top = static_cast<int16_t>(it->ritem.top + dy);
    it->ritem.bottom = static_cast<int16_t>(it->ritem.bottom + dy);
    if (it->hWControl != NULL)
        dlg_MueveVentanaItem(it);
}

// The keys get the width of the widest, each keeping its left edge.
static void iguala_teclas(qdlog q)
{
    int16_t ancho = 0;
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        if (it->id >= 0 && it->id <= 24 && it->ritem.right - it->ritem.left > ancho)
            ancho = static_cast<int16_t>(it->ritem.right - it->ritem.left);
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        if (it->id >= 0 && it->id <= 24) {
            it->ritem.right = static_cast<int16_t>(it->ritem.left + ancho);
            if (it->hWControl != NULL)
                dlg_MueveVentanaItem(it);
        }
}

int16_t dlgcalc_ejecuta(double regla, double paso, const double *valorDft, const char *const *textos, int16_t n,
                        BOOL terminaConIntro, const int16_t *posicion, const double *minimos, const double *maximos,
                        char tecla)
{
    ASERTO_PUNTERO(valorDft);
    ASERTO_PUNTERO(textos);
    ASERTO_TEXTO(n >= 1 && n <= DLGCALC_MAX_CAMPOS, "n >= 1 && n <= DLGCALC_MAX_CAMPOS");
    if (valorDft == NULL || textos == NULL || n < 1 || n > DLGCALC_MAX_CAMPOS)
        return 0;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGCALC_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(q != NULL, "(m_dialogo) != NULL");
    if (q == NULL)
        return 0;
    m_dialogo = q;
    qitem c0 = busca_item(ID_CAMPO0), e0 = busca_item(ID_ETIQUETA0), rg = busca_item(ID_REGLA);
    ASERTO(c0 != NULL && e0 != NULL && rg != NULL);
    if (c0 == NULL || e0 == NULL || rg == NULL) {
        dlg_LiberaDlog(q);
        m_dialogo = NULL;
        return 0;
    }
    // 1. callbacks
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        dlg_SetFuncItem(it, func_item);
    for (int16_t id : {static_cast<int16_t>(ID_INTRO), static_cast<int16_t>(ID_MARCO1),
                       static_cast<int16_t>(ID_MARCO2), static_cast<int16_t>(ID_REGLA),
                       static_cast<int16_t>(ID_CAMPO0)}) {
        qitem it = busca_item(id);
        if (it != NULL && it->tipo == _UserItem)
            it->datos = reinterpret_cast<void *>(dibujo_vacio);
    }
    m_tamYDisplay = static_cast<int16_t>(c0->ritem.bottom - c0->ritem.top + 5);
    dlg_SetFuncDlog(q, func_evento);
    dlg_SetFuncDib(q, func_dibujo);
    // 2. the engine
    calc_prepara_dialogo();
    m_teclaInicial = tecla;
    m_teclaHecha = FALSO;
    // 3. values and limits
    m_NumCampos = n;
    for (int16_t i = 0; i < n; i++) {
        m_valores[i] = m_validos[i] = m_valoresDft[i] = valorDft[i];
        m_minimos[i] = minimos != NULL ? minimos[i] : -FLT_MAX;
        m_maximos[i] = maximos != NULL ? maximos[i] : FLT_MAX;
    }
    // 4. the slider, and field 0 five pixels taller
    m_regla = regla;
    m_rectRegla = {static_cast<int16_t>(rg->ritem.left + 2), static_cast<int16_t>(rg->ritem.top + 2),
                   static_cast<int16_t>(rg->ritem.right - 2), static_cast<int16_t>(rg->ritem.bottom - 2)};
    const int32_t ancho = m_rectRegla.right - m_rectRegla.left;
    m_valorPixel = ancho > 0 && regla > 0.0 && std::isfinite(regla) ? regla / ancho : 0.0;
    c0->ritem.bottom = static_cast<int16_t>(c0->ritem.bottom + 5);
    dlg_MueveVentanaItem(c0);
    // 5. the fields, each row above the previous
    for (int16_t i = 1; i < n; i++) {
        const int16_t dy = static_cast<int16_t>(-m_tamYDisplay * i);
        dlg_NuevoItem(q, NULL, static_cast<int16_t>(ID_ETIQUETA0 + 2 * i), e0->ritem.left,
                      static_cast<int16_t>(e0->ritem.top + dy), e0->ritem.right, static_cast<int16_t>(e0->ritem.bottom + dy),
                      e0->flags, textos[i] != NULL ? textos[i] : "", e0->color, _TextoEstatico, NULL, func_item);
        dlg_NuevoItem(q, NULL, static_cast<int16_t>(ID_CAMPO0 + 2 * i), c0->ritem.left,
                      static_cast<int16_t>(c0->ritem.top + dy), c0->ritem.right, static_cast<int16_t>(c0->ritem.bottom + dy),
                      c0->flags, NULL, c0->color, _UserItem, reinterpret_cast<void *>(dibujo_vacio), func_item);
        texto_valor(i, m_valores[i]);
    }
    texto_valor(0, m_valores[0]);
    dlg_SetTextoItem(q, e0, textos[0] != NULL ? textos[0] : "");
    int16_t arriba = static_cast<int16_t>(c0->ritem.top - m_tamYDisplay * (n - 1));
    if (e0->ritem.top - m_tamYDisplay * (n - 1) < arriba)
        arriba = static_cast<int16_t>(e0->ritem.top - m_tamYDisplay * (n - 1));
    const int16_t margen = 8;
    if (arriba < margen)
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
            mueve_item(it, static_cast<int16_t>(margen - arriba));
    m_rectRegla = {static_cast<int16_t>(rg->ritem.left + 2), static_cast<int16_t>(rg->ritem.top + 2),
                   static_cast<int16_t>(rg->ritem.right - 2), static_cast<int16_t>(rg->ritem.bottom - 2)};
    iguala_teclas(q);
    int16_t w, h, at;
    dlg_TamanyoDlog(q, &w, &h, &at, CIERTO);
    dlg_DimensionaDlog(q, NULL, w, h, at);
    // 6. the step and the active field
    m_paso = paso;
    m_decimalesPaso = dlgcalc_decimales_paso(paso);
    m_xRegla = -1;
    m_valorMostrado = DBL_MAX;
    m_terminaConIntro = terminaConIntro;
    m_displayAct = campo(static_cast<int16_t>(n - 1));
    calc_reinicia();
    calc_pon_valor(m_valores[n - 1]);
    texto_motor(static_cast<int16_t>(n - 1));
    // 7. run
    int16_t r;
    if (posicion != NULL) {
        dlg_MueveDlog(q, posicion[0], posicion[1]);
        r = dlg_EjecutaDlogSinCentrar(q);
    } else {
        r = dlg_EjecutaDlog(q);
    }
    dlg_LiberaDlog(q);
    m_dialogo = NULL;
    m_displayAct = NULL;
    return r > 0 ? 1 : 0;
}

void dlgcalc_valores(double *destino, int16_t numVal)
{
    ASERTO_PUNTERO(destino);
    ASERTO_TEXTO(numVal <= m_NumCampos, "numVal <= m_NumCampos");
    if (destino == NULL)
        return;
    for (int16_t i = 0; i < numVal && i < m_NumCampos; i++)
        destino[i] = m_valores[i];
}

// ---------------------------------------------------------------- the running dialog

int16_t dlgcalc_campo_activo(void) { return m_displayAct != NULL ? indice_campo(m_displayAct) : -1; }

const char *dlgcalc_texto_campo(int16_t i) { return i >= 0 && i < m_NumCampos ? m_textos[i] : ""; }

void dlgcalc_area_regla(int16_t *izq, int16_t *der, int16_t *y)
{
    if (izq != NULL)
        *izq = m_rectRegla.left;
    if (der != NULL)
        *der = m_rectRegla.right;
    if (y != NULL)
        *y = static_cast<int16_t>((m_rectRegla.top + m_rectRegla.bottom) / 2);
}
