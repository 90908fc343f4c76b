// plat_edicion.cpp - edit controls and rich edits.
//
// Each edit's state is a record in one map keyed by the window's number,
// made on WM_NCCREATE and erased on WM_NCDESTROY.  The record holds the text
// and the selection; the lines are worked out again from the text and the
// width whenever either changed (a vector of first positions and lengths,
// line ends excluded), and x positions are sums of character widths of the
// font, measured once a font.  Every change goes through one replace step
// that applies the limit, keeps the undo copy, moves the caret, scrolls it
// into view and tells the parent.
#include "plat_edicion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_desplaza.h"
#include "plat_pantalla.h"

namespace {

// One displayed line. The next one starts right at inicio + largo when the text was wrapped, and
// one or two bytes later when a line end stands between them.
struct linea_t {
    int32_t inicio, largo;   // line end excluded
};

// The record of one edit. lineas and xs may be used only while lineas_al_dia is true, so whatever
// changes the text, the width or the font must clear that flag; lineas() fills them again on
// demand. Positions are byte offsets into texto, from 0 to its size.
struct edicion_t {
    bool rica = false;
    std::string texto;
    // The ends of the selection: ancla stays put while cursor, where the caret is, moves. cursor
    // may come before ancla, and when they are equal nothing is selected.
    int32_t ancla = 0, cursor = 0;
    int32_t limite = PLAT_MAX_TEXTO;
    bool modificado = false;
    // How far the view has moved: primera is the first line shown by a multi-line edit, desp_x the
    // pixels a single line has slid to the left.
    int32_t primera = 0, desp_x = 0;
    const plat_fuente_t *fuente = nullptr;     // WM_SETFONT's
    // rich edit
    plat_formato_car_t formato{};
    plat_fuente_t *fuente_rica = nullptr;      // owned
    // Which font a rich edit uses: true for the one made from formato, false after WM_SETFONT.
    bool usa_formato = true;
    bool fondo_propio = false;
    plat_color_t fondo = 0;
    // undo: the state before the last change
    bool hay_deshacer = false;
    // One earlier state is kept. deshaz swaps it with the present one instead of discarding
    // either.
    std::string texto_ant;
    int32_t ancla_ant = 0, cursor_ant = 0;
    int32_t fin_tecleo = -1;                   // where the typing that undo takes as one step ends
    bool arrastrando = false;
    bool barra_v = false;                      // made with its window's vertical bar
    bool clave = false;                        // PLAT_ES_PASSWORD, read at each message
    // lines
    std::vector<linea_t> lineas;
    std::vector<int32_t> xs;                   // xs[i]: width of the text before position i
    bool lineas_al_dia = false;
    const plat_fuente_t *fuente_medida = nullptr;
    std::array<int32_t, 256> anchos{};
};

}  // namespace

// The records are held by pointer so that they keep their address when the table grows, since a
// procedure may be working on one while another edit is created.
static std::unordered_map<uintptr_t, std::unique_ptr<edicion_t>> s_ediciones;
// One clipboard for all the edits of the program, held in memory here.
static std::string s_portapapeles;

namespace {
// Frees the rich fonts of edits still in the table when the program ends. Its object is defined
// after s_ediciones in this same file, so it is destroyed first and finds the table still whole.
struct limpieza_t {
    limpieza_t() {}
    ~limpieza_t()
    {
        for (auto &[n, e] : s_ediciones) plat_fuente_libera(e->fuente_rica);
        s_ediciones.clear();
    }
};
}  // namespace
static limpieza_t s_limpieza;

// Gives NULL when there is no record or the window is no longer valid. A message sent to the
// parent may destroy the edit, so code that goes on after sending one asks for the record again.
static edicion_t *estado(plat_hwnd_t h)
{
    auto it = s_ediciones.find((uintptr_t)h);
    if (it == s_ediciones.end() || !plat_ventana_valida(h)) return nullptr;
    return it->second.get();
}

static uint32_t estilo(plat_hwnd_t h)
{
    return plat_ventana_estilo(h);
}

// Read from the window's style at each call and not kept in the record, so a style changed later
// takes effect at once.
static bool multilinea(plat_hwnd_t h)
{
    return (estilo(h) & PLAT_ES_MULTILINE) != 0;
}

static bool solo_lectura(plat_hwnd_t h)
{
    return (estilo(h) & PLAT_ES_READONLY) != 0;
}

// The message is sent, not queued: the parent's handler runs before this returns and may change or
// destroy the edit. Don't use a record pointer obtained earlier without asking estado again.
static void notifica(plat_hwnd_t h, uint16_t codigo)
{
    plat_hwnd_t p = plat_ventana_padre(h);
    if (p) plat_mensaje_envia(p, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(plat_ventana_id(h), codigo), (plat_lparam_t)h);
}

static void redibuja(plat_hwnd_t h)
{
    plat_ventana_invalida(h, nullptr, CIERTO);
}

// ---- Fonts and measures ----

static void rehaz_fuente_rica(edicion_t *e)
{
    plat_fuente_libera(e->fuente_rica);
    plat_fuente_logica_t lf{};
    // The format's height is in twentieths of a point, 1440 to the inch, and becomes pixels at 96
    // to the inch; adding 720 rounds to the nearest. The initial 200 gives (19200 + 720) / 1440 =
    // 13, stored as -13.
    lf.alto = -std::max<int32_t>(1, (e->formato.alto * 96 + 720) / 1440);
    lf.peso = (e->formato.efectos & PLAT_CFE_BOLD) ? PLAT_PESO_NEGRITA : PLAT_PESO_NORMAL;
    lf.cursiva = (e->formato.efectos & PLAT_CFE_ITALIC) ? CIERTO : FALSO;
    lf.subrayado = (e->formato.efectos & PLAT_CFE_UNDERLINE) ? CIERTO : FALSO;
    lf.tachado = (e->formato.efectos & PLAT_CFE_STRIKEOUT) ? CIERTO : FALSO;
    memcpy(lf.cara, e->formato.cara, sizeof lf.cara);
    // The face name is copied as a block of fixed size, so its end is forced here.
    lf.cara[sizeof lf.cara - 1] = '\0';
    e->fuente_rica = plat_fuente_crea(&lf);
    e->lineas_al_dia = false;
}

// The font of the format comes first for a rich edit that uses it, then the one given by
// WM_SETFONT, then the controls' common font. Measuring and drawing both ask here, so they agree.
static const plat_fuente_t *fuente_de(const edicion_t *e)
{
    if (e->rica && e->usa_formato && e->fuente_rica) return e->fuente_rica;
    return e->fuente ? e->fuente : plat_control_fuente();
}

static plat_dc_t *dc_medida(void)
{
    // Created at the first measurement and kept, so that text can be measured outside painting.
    static plat_dc_t *s_dc = plat_dc_crea(nullptr);
    return s_dc;
}

// Measures each of the 256 byte values once for a font. Wrapping, caret positions and clicks then
// only add up table entries.
static void prepara_medidas(edicion_t *e)
{
    const plat_fuente_t *f = fuente_de(e);
    if (f == e->fuente_medida) return;
    e->fuente_medida = f;
    plat_dc_t *dc = dc_medida();
    plat_dc_pon_fuente(dc, f);
    for (int c = 0; c < 256; c++) {
        char s = (char)c;
        int32_t a = 0, al = 0;
        plat_dc_tamanyo_texto(dc, &s, 1, &a, &al);
        e->anchos[(size_t)c] = a;
    }
    // Lines broken with the old widths no longer hold.
    e->lineas_al_dia = false;
}

static int32_t alto_linea(edicion_t *e)
{
    plat_metricas_t m;
    plat_fuente_metricas(fuente_de(e), &m);
    // At least 1, because the result is used as a divisor when rows are counted and clicks
    // located.
    return std::max<int32_t>(1, m.alto);
}

// The character shown for byte i.
static unsigned char visto(plat_hwnd_t, const edicion_t *e, size_t i)
{
    // A password edit is measured and drawn as asterisks while texto keeps the real characters.
    // Measuring and drawing both go through here, so the caret matches what is seen.
    return e->clave ? (unsigned char)'*' : (unsigned char)e->texto[i];
}

static const std::vector<linea_t> &lineas(plat_hwnd_t h, edicion_t *e);

// Width of the text from desde to hasta (on one line), from the running
// widths kept with the lines.
static int32_t ancho_tramo(plat_hwnd_t h, edicion_t *e, int32_t desde, int32_t hasta)
{
    if (hasta <= desde) return 0;
    // Called for its effect: it brings xs up to date before it is read.
    lineas(h, e);
    // A difference of two running widths: with characters 7 pixels wide xs is 0, 7, 14, 21, so
    // positions 1 to 3 span 21 - 7 = 14.
    if ((size_t)hasta < e->xs.size()) return e->xs[(size_t)hasta] - e->xs[(size_t)desde];
    int32_t a = 0;
    for (int32_t i = desde; i < hasta; i++) a += e->anchos[visto(h, e, (size_t)i)];
    return a;
}

static int32_t ancho_util(plat_hwnd_t h)
{
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    // The client width less a margin on each side, and at least 1 for very narrow windows.
    return std::max<int32_t>(1, r.der - 2 * PLAT_EDICION_MARGEN);
}

// Lines are wrapped only when a multi-line edit cannot move sideways; otherwise only line ends in
// the text break them.
static bool parte_lineas(plat_hwnd_t h)
{
    uint32_t e = estilo(h);
    return (e & PLAT_ES_MULTILINE) && !(e & PLAT_ES_AUTOHSCROLL) && !(e & PLAT_WS_HSCROLL);
}

// Returns the kept lines, working them out again first if they are out of date. There is at least
// one line even for an empty text, which callers rely on when they index the result. The reference
// shows new contents after the next recalculation, so an index found earlier may no longer fit.
static const std::vector<linea_t> &lineas(plat_hwnd_t h, edicion_t *e)
{
    // This comes before the flag is tested, because a change of font clears it.
    prepara_medidas(e);
    if (e->lineas_al_dia) return e->lineas;
    e->lineas.clear();
    int32_t n = (int32_t)e->texto.size();
    // One entry more than there are characters, so that the position after the last one has its x
    // as well.
    e->xs.resize((size_t)n + 1);
    e->xs[0] = 0;
    for (int32_t i = 0; i < n; i++) e->xs[(size_t)i + 1] = e->xs[(size_t)i] + e->anchos[visto(h, e, (size_t)i)];
    // A single-line edit is one line whatever its text holds, line ends included.
    if (!multilinea(h)) {
        e->lineas.push_back(linea_t{0, n});
        e->lineas_al_dia = true;
        return e->lineas;
    }
    bool partir = parte_lineas(h);
    int32_t ancho = ancho_util(h);
    int32_t i = 0;
    for (;;) {
        int32_t fin = i;
        while (fin < n && e->texto[(size_t)fin] != '\n') fin++;
        // A "\r" before the "\n" belongs to the line end; a "\n" alone ends a line too. "a\r\n"
        // gives the line {0, 1} and then an empty one starting at 3.
        int32_t fin_visible = (fin > i && e->texto[(size_t)fin - 1] == '\r') ? fin - 1 : fin;
        // the hard line [i, fin_visible), cut to the width
        int32_t desde = i;
        while (partir && desde < fin_visible) {
            // Takes characters while they fit, remembering the last blank. With 10-pixel
            // characters and 60 pixels, "hola mundo" stops at k = 6 with the blank at 4, so the
            // first line is "hola " and the next starts at 5.
            int32_t x = 0, k = desde, ultimo_blanco = -1;
            while (k < fin_visible && x + e->anchos[visto(h, e, (size_t)k)] <= ancho) {
                if (e->texto[(size_t)k] == ' ') ultimo_blanco = k;
                x += e->anchos[visto(h, e, (size_t)k)];
                k++;
            }
            if (k >= fin_visible) break;
            // The blank stays at the end of the line it closes. Without a blank the word is cut
            // where it stops fitting, but at least one character is taken, or a character wider
            // than the window would keep the loop from advancing.
            int32_t corte = ultimo_blanco >= desde ? ultimo_blanco + 1 : std::max(k, desde + 1);
            e->lineas.push_back(linea_t{desde, corte - desde});
            desde = corte;
        }
        // What is left of the hard line, which is all of it when nothing was wrapped, or an empty
        // line.
        e->lineas.push_back(linea_t{desde, fin_visible - desde});
        if (fin >= n) break;
        i = fin + 1;
    }
    e->lineas_al_dia = true;
    return e->lineas;
}

static int32_t linea_de(plat_hwnd_t h, edicion_t *e, int32_t pos)
{
    const std::vector<linea_t> &ls = lineas(h, e);
    auto it = std::upper_bound(ls.begin(), ls.end(), pos, [](int32_t p, const linea_t &l) { return p < l.inicio; });
    return it == ls.begin() ? 0 : (int32_t)(it - ls.begin()) - 1;
}

static int32_t visibles(plat_hwnd_t h, edicion_t *e)
{
    plat_rect_t r;
    plat_ventana_rect_cliente(h, &r);
    // Whole rows below the one-pixel top margin: 50 pixels with rows of 16 give 49 / 16 = 3. The
    // minimum of 1 lets scrolling advance in a very low window.
    return std::max<int32_t>(1, (r.abj - 1) / alto_linea(e));
}

// x of the text's left edge in client pixels (alignment of single lines).
static int32_t x_linea(plat_hwnd_t h, edicion_t *e, const linea_t &l)
{
    int32_t x = PLAT_EDICION_MARGEN - e->desp_x;
    // The two lowest style bits hold the alignment.
    uint32_t al = estilo(h) & 3;
    if (!multilinea(h) && al != PLAT_ES_LEFT) {
        int32_t libre = ancho_util(h) - ancho_tramo(h, e, l.inicio, l.inicio + l.largo);
        // With 100 pixels and 40 of text, centring adds 30 and right alignment 60. Text wider than
        // the window starts at the left margin, so that sliding works from there.
        if (libre > 0) x += al == PLAT_ES_CENTER ? libre / 2 : libre;
    }
    return x;
}

static plat_punto_t punto_de(plat_hwnd_t h, edicion_t *e, int32_t pos)
{
    int32_t k = linea_de(h, e, pos);
    const linea_t &l = lineas(h, e)[(size_t)k];
    // A position past the visible part of the line, inside its line end, is placed at the end of
    // the line.
    int32_t fin = std::min(pos, l.inicio + l.largo);
    plat_punto_t p;
    p.x = x_linea(h, e, l) + ancho_tramo(h, e, l.inicio, fin);
    // Counted from the first line shown, so a position scrolled out of view gets a y above or
    // below the client area.
    p.y = 1 + (k - e->primera) * alto_linea(e);
    return p;
}

static int32_t pos_en_linea(plat_hwnd_t h, edicion_t *e, int32_t k, int32_t x)
{
    const std::vector<linea_t> &ls = lineas(h, e);
    // Lines above the first or below the last are taken as those, so clicks and drags outside the
    // text still find a position.
    k = std::clamp<int32_t>(k, 0, (int32_t)ls.size() - 1);
    const linea_t &l = ls[(size_t)k];
    int32_t cx = x_linea(h, e, l);
    for (int32_t i = l.inicio; i < l.inicio + l.largo; i++) {
        int32_t w = e->anchos[visto(h, e, (size_t)i)];
        // The left half of a character gives the position before it, the right half the one after
        // it.
        if (x < cx + w / 2) return i;
        cx += w;
    }
    return l.inicio + l.largo;
}

static int32_t pos_en_punto(plat_hwnd_t h, edicion_t *e, int32_t x, int32_t y)
{
    // Division rounds towards zero, so points above the top margin need their own case: they give
    // the line before the first one shown, which lets a drag upwards scroll. With rows of 16 and
    // primera 3, y = 40 gives 3 + 39 / 16 = 5.
    int32_t k = e->primera + (y - 1 < 0 ? -1 : (y - 1) / alto_linea(e));
    return pos_en_linea(h, e, k, x);
}

// ---- Scrolling ----

static void pon_barra(plat_hwnd_t h, edicion_t *e)
{
    // Only an edit created with a vertical bar keeps one up to date.
    if (!e->barra_v || !multilinea(h)) return;
    plat_desplaza_info_t i{};
    i.mascara = PLAT_SIF_ALL | PLAT_SIF_DISABLENOSCROLL;
    i.min = 0;
    i.max = std::max<int32_t>(0, (int32_t)lineas(h, e).size() - 1);
    i.pagina = (uint32_t)visibles(h, e);
    i.pos = e->primera;
    plat_desplaza_info_t antes{};
    antes.mascara = PLAT_SIF_ALL;
    plat_desplaza_info(h, PLAT_SB_VERT, &antes);
    // Besides the values, the window's style must still show the bar; if it does not, the values
    // are set again even though they are equal.
    bool igual = antes.min == i.min && antes.max == i.max && antes.pagina == i.pagina && antes.pos == i.pos &&
                 (plat_ventana_estilo(h) & PLAT_WS_VSCROLL);
    if (!igual) plat_desplaza_pon_info(h, PLAT_SB_VERT, &i, CIERTO);   // the frame is drawn only on a change
}

static void acota_primera(plat_hwnd_t h, edicion_t *e)
{
    // The last line never rises above the bottom row: with 10 lines and 4 visible, primera is at
    // most 6.
    int32_t maximo = std::max<int32_t>(0, (int32_t)lineas(h, e).size() - visibles(h, e));
    e->primera = std::clamp(e->primera, 0, maximo);
}

// Scrolls the fewest lines (or pixels) that bring the caret into view.
static void asegura_cursor(plat_hwnd_t h, edicion_t *e)
{
    if (multilinea(h)) {
        int32_t k = linea_de(h, e, e->cursor), n = visibles(h, e);
        if (k < e->primera) e->primera = k;
        else if (k >= e->primera + n) e->primera = k - n + 1;
        acota_primera(h, e);
        pon_barra(h, e);
        return;
    }
    // An edit without automatic sliding keeps its text at the left; reemplaza refuses typing that
    // would not fit.
    if (!(estilo(h) & PLAT_ES_AUTOHSCROLL)) {
        e->desp_x = 0;
        return;
    }
    int32_t ancho = ancho_util(h);
    int32_t x = ancho_tramo(h, e, 0, e->cursor);
    // The view jumps a quarter of the width further than needed, so that it does not slide again
    // at each character. With 100 pixels and the caret at 130, desp_x becomes 130 - 100 + 25 = 55.
    if (x < e->desp_x) e->desp_x = std::max(0, x - ancho / 4);
    else if (x > e->desp_x + ancho) e->desp_x = x - ancho + ancho / 4;
    int32_t total = ancho_tramo(h, e, 0, (int32_t)e->texto.size());
    // Keeps the view from sliding past the end of the text when it gets shorter; the extra pixel
    // leaves room for the caret.
    e->desp_x = std::clamp(e->desp_x, 0, std::max(0, total - ancho + 1));
}

// ---- Changes ----

static int32_t sel_min(const edicion_t *e) { return std::min(e->ancla, e->cursor); }
// The selection runs from sel_min up to, but not including, sel_max.
static int32_t sel_max(const edicion_t *e) { return std::max(e->ancla, e->cursor); }

// A position never falls between the two bytes of a line end.
static int32_t acota_pos(const edicion_t *e, int64_t pos)
{
    // Positions outside the text are brought to its nearest end. In "ab\r\ncd", 3 lies inside the
    // line end and becomes 2. The parameter is 64 bits wide so that a caller's sum cannot
    // overflow.
    int32_t n = (int32_t)e->texto.size();
    int32_t p = (int32_t)std::clamp<int64_t>(pos, 0, n);
    if (p > 0 && p < n && e->texto[(size_t)p - 1] == '\r' && e->texto[(size_t)p] == '\n') p--;
    return p;
}

// The text changed from position `desde` on: what is drawn from there (to
// the right of it on a single line, from its line down on several) is
// drawn again, or everything when the view moved.
static void cambia_texto(plat_hwnd_t h, edicion_t *e, int32_t desde = -1)
{
    plat_punto_t p = {0, 0};
    // The view before the caret is followed; if either value has changed afterwards, everything on
    // screen has moved and a partial redraw would not do.
    int32_t primera = e->primera, desp_x = e->desp_x;
    // On a centred or right-aligned line a change shifts the whole text, so that case is drawn
    // again in full.
    bool parcial = desde >= 0 && !(!multilinea(h) && (estilo(h) & 3) != PLAT_ES_LEFT);
    if (parcial) p = punto_de(h, e, desde);   // with the old lines
    e->lineas_al_dia = false;
    asegura_cursor(h, e);
    if (parcial && primera == e->primera && desp_x == e->desp_x) {
        plat_rect_t cli;
        plat_ventana_rect_cliente(h, &cli);
        // a line above may take a word back when its neighbour shrinks
        plat_rect_t r = multilinea(h) ? plat_rect(0, std::max(0, p.y - alto_linea(e)), cli.der, cli.abj)
                                      : plat_rect(std::max(0, p.x - 1), 0, cli.der, cli.abj);
        plat_ventana_invalida(h, &r, CIERTO);
    } else {
        redibuja(h);
    }
    // Sent last, since the parent may destroy the edit in answer; the record is not used after
    // this.
    notifica(h, PLAT_EN_UPDATE);
    notifica(h, PLAT_EN_CHANGE);
}

// Replaces the selection with `nuevo`.  From the user (or EM_REPLACESEL)
// it is bounded by the limit and, for a single-line edit that does not
// slide, by the width; `deshacer` keeps the previous state.
static bool reemplaza(plat_hwnd_t h, edicion_t *e, std::string nuevo, bool acotar, bool deshacer)
{
    // The steps in order: cut the new text to the limit, check the width, save the undo state,
    // replace, place the caret, and have cambia_texto redraw and notify. False means that nothing
    // changed.
    int32_t a = sel_min(e), b = sel_max(e);
    if (acotar) {
        // The selected characters go away, so they count as room: limit 10, text 8 and 3 selected
        // leave 10 - (8 - 3) = 5.
        int64_t cabe = (int64_t)e->limite - ((int64_t)e->texto.size() - (b - a));
        if ((int64_t)nuevo.size() > cabe) {
            size_t n = (size_t)std::max<int64_t>(0, cabe);
            // If the cut falls inside a line end, the whole line end is dropped and no lone "\r"
            // remains.
            if (n > 0 && nuevo[n - 1] == '\r' && n < nuevo.size() && nuevo[n] == '\n') n--;
            nuevo.resize(n);
            notifica(h, PLAT_EN_MAXTEXT);
            // The parent has just been sent a message, so the record is fetched again.
            if ((e = estado(h)) == nullptr) return false;
            // Nothing is left to insert and nothing was selected: return without an undo step or a
            // change notification.
            if (nuevo.empty() && a == b) return false;
        }
        if (!multilinea(h) && !(estilo(h) & PLAT_ES_AUTOHSCROLL)) {
            std::string prueba = e->texto;
            prueba.replace((size_t)a, (size_t)(b - a), nuevo);
            prepara_medidas(e);
            int32_t ancho = 0;
            for (unsigned char c : prueba) ancho += e->anchos[e->clave ? '*' : c];
            // Text that is too wide is refused as a whole, not cut. The second condition lets
            // through a change that does not lengthen the text, so an edit already too full can
            // still be shortened.
            if (ancho > ancho_util(h) && prueba.size() > e->texto.size()) {
                notifica(h, PLAT_EN_MAXTEXT);
                return false;
            }
        }
    }
    // characters typed one after the other are one step of undo
    bool seguido = nuevo.size() == 1 && a == b && a == e->fin_tecleo && e->hay_deshacer;
    // While characters follow one another the first saved state is kept, so undo after typing
    // "abc" takes away all three.
    if (deshacer && !seguido) {
        e->hay_deshacer = true;
        e->texto_ant = e->texto;
        e->ancla_ant = e->ancla;
        e->cursor_ant = e->cursor;
    }
    e->texto.replace((size_t)a, (size_t)(b - a), nuevo);
    // A last bound that holds for callers that do not ask for the limit as well.
    if (e->texto.size() > PLAT_MAX_TEXTO) e->texto.resize(PLAT_MAX_TEXTO);
    e->cursor = e->ancla = acota_pos(e, (int64_t)a + (int64_t)nuevo.size());
    // Where the next character must go to continue this undo step; -1 matches no position, so any
    // other change starts a new step.
    e->fin_tecleo = (deshacer && nuevo.size() == 1) ? e->cursor : -1;
    e->modificado = true;
    // the old caret (at a or past it) lies in what is drawn again
    cambia_texto(h, e, a);
    return true;
}

// What the user types: the selection replaced, unless the edit is read-only.
static void teclea(plat_hwnd_t h, edicion_t *e, const std::string &s)
{
    if (solo_lectura(h)) {
        plat_pitido(PLAT_PITIDO_SIMPLE);
        return;
    }
    reemplaza(h, e, s, true, true);
}

static void copia(edicion_t *e)
{
    // With nothing selected the clipboard keeps what it had.
    if (sel_max(e) > sel_min(e)) s_portapapeles = e->texto.substr((size_t)sel_min(e), (size_t)(sel_max(e) - sel_min(e)));
}

static void deshaz(plat_hwnd_t h, edicion_t *e)
{
    if (!e->hay_deshacer) return;
    e->fin_tecleo = -1;
    // The present state becomes the saved one, so undoing a second time brings the change back.
    std::swap(e->texto, e->texto_ant);
    std::swap(e->ancla, e->ancla_ant);
    std::swap(e->cursor, e->cursor_ant);
    e->ancla = acota_pos(e, e->ancla);
    e->cursor = acota_pos(e, e->cursor);
    e->modificado = true;
    cambia_texto(h, e);
}

// Keys, clicks and drags move the caret through here. It ends the current run of typing, so what
// is typed next is a new undo step. With extender the anchor stays and the selection grows or
// shrinks.
static void mueve_cursor(plat_hwnd_t h, edicion_t *e, int32_t pos, bool extender)
{
    e->fin_tecleo = -1;
    e->cursor = acota_pos(e, pos);
    if (!extender) e->ancla = e->cursor;
    asegura_cursor(h, e);
    redibuja(h);
}

// One step left or right, a line end being one step.
static int32_t paso(const edicion_t *e, int32_t pos, int dir)
{
    // In "a\r\nb", a step right from 1 goes to 3 and a step left from 3 goes back to 1, so the
    // caret does not stop inside the line end.
    int32_t n = (int32_t)e->texto.size();
    if (dir < 0) {
        if (pos <= 0) return 0;
        if (pos >= 2 && e->texto[(size_t)pos - 1] == '\n' && e->texto[(size_t)pos - 2] == '\r') return pos - 2;
        return pos - 1;
    }
    if (pos >= n) return n;
    if (pos + 1 < n && e->texto[(size_t)pos] == '\r' && e->texto[(size_t)pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

static bool es_palabra(unsigned char c)
{
    // Only blanks, tabs and line ends separate words; punctuation is part of them, so "a,b" is one
    // word.
    return c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// The start of the previous word (dir < 0) or of the next one.
static int32_t palabra(const edicion_t *e, int32_t pos, int dir)
{
    int32_t n = (int32_t)e->texto.size();
    // In "uno dos", a jump right from 0 passes the word and then the blank, to 4; a jump left from
    // 7 stops at 4 as well. Line ends are passed over like blanks.
    auto es = [&](int32_t i) { return es_palabra((unsigned char)e->texto[(size_t)i]); };
    if (dir < 0) {
        while (pos > 0 && !es(pos - 1)) pos--;
        while (pos > 0 && es(pos - 1)) pos--;
        return pos;
    }
    while (pos < n && es(pos)) pos++;
    while (pos < n && !es(pos)) pos++;
    return acota_pos(e, pos);
}

static void tecla(plat_hwnd_t h, edicion_t *e, plat_wparam_t vk)
{
    // A negative key state means that the key is down.
    bool mayus = plat_tecla_estado(PLAT_VK_SHIFT) < 0, control = plat_tecla_estado(PLAT_VK_CONTROL) < 0;
    int32_t k = linea_de(h, e, e->cursor);
    const std::vector<linea_t> &ls = lineas(h, e);
    // The caret's x before it moves; moving up or down looks for the character nearest to it on
    // the new line.
    int32_t x = punto_de(h, e, e->cursor).x;
    switch (vk) {
    case PLAT_VK_LEFT:
        if (control) mueve_cursor(h, e, palabra(e, e->cursor, -1), mayus);
        else if (!mayus && sel_max(e) > sel_min(e)) mueve_cursor(h, e, sel_min(e), false);
        else mueve_cursor(h, e, paso(e, e->cursor, -1), mayus);
        break;
    case PLAT_VK_RIGHT:
        if (control) mueve_cursor(h, e, palabra(e, e->cursor, 1), mayus);
        else if (!mayus && sel_max(e) > sel_min(e)) mueve_cursor(h, e, sel_max(e), false);
        else mueve_cursor(h, e, paso(e, e->cursor, 1), mayus);
        break;
    case PLAT_VK_UP:
    case PLAT_VK_DOWN:
    case PLAT_VK_PRIOR:
    case PLAT_VK_NEXT: {
        // A single line has nowhere to go up or down, so those arrows act as left and right, and
        // the page keys do nothing.
        if (!multilinea(h)) {
            if (vk == PLAT_VK_UP) mueve_cursor(h, e, paso(e, e->cursor, -1), mayus);
            else if (vk == PLAT_VK_DOWN) mueve_cursor(h, e, paso(e, e->cursor, 1), mayus);
            break;
        }
        // A page is the number of whole lines in view.
        int32_t n = (vk == PLAT_VK_UP || vk == PLAT_VK_DOWN) ? 1 : visibles(h, e);
        int32_t destino = k + ((vk == PLAT_VK_UP || vk == PLAT_VK_PRIOR) ? -n : n);
        // A page beyond either end stops at the first or last line. If the caret is already there
        // the key does nothing, and its column and the selection remain.
        if (destino < 0 || destino >= (int32_t)ls.size()) {
            destino = std::clamp<int32_t>(destino, 0, (int32_t)ls.size() - 1);
            if (destino == k) break;
        }
        mueve_cursor(h, e, pos_en_linea(h, e, destino, x), mayus);
        break;
    }
    case PLAT_VK_HOME:
        mueve_cursor(h, e, control ? 0 : ls[(size_t)k].inicio, mayus);
        break;
    case PLAT_VK_END:
        mueve_cursor(h, e, control ? (int32_t)e->texto.size() : ls[(size_t)k].inicio + ls[(size_t)k].largo, mayus);
        break;
    case PLAT_VK_DELETE:
        if (solo_lectura(h)) break;
        if (mayus && sel_max(e) > sel_min(e)) copia(e);   // Shift+Delete cuts
        if (sel_max(e) == sel_min(e)) {
            if (e->cursor >= (int32_t)e->texto.size()) break;
            // With nothing selected, the next character is selected and then deleted like a
            // selection, so limit, undo and notifications follow one path.
            e->ancla = paso(e, e->cursor, 1);
        }
        teclea(h, e, "");
        break;
    case PLAT_VK_INSERT:
        // Ctrl+Insert copies and Shift+Insert pastes.
        if (control) copia(e);
        else if (mayus) teclea(h, e, s_portapapeles);
        break;
    default:
        break;
    }
}

static void caracter(plat_hwnd_t h, edicion_t *e, unsigned char c)
{
    switch (c) {
    case 8:   // Backspace
        if (solo_lectura(h)) {
            plat_pitido(PLAT_PITIDO_SIMPLE);
            return;
        }
        if (sel_max(e) == sel_min(e)) {
            if (e->cursor == 0) return;
            // Backspace selects the previous step, a whole line end included, and deletes it as a
            // selection.
            e->ancla = paso(e, e->cursor, -1);
        }
        teclea(h, e, "");
        return;
    // Codes 3, 22, 24 and 26 are what Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z produce as characters.
    case 3: copia(e); return;
    case 22: teclea(h, e, s_portapapeles); return;
    case 24:
        if (solo_lectura(h)) return;
        copia(e);
        teclea(h, e, "");
        return;
    case 26: if (!solo_lectura(h)) deshaz(h, e); return;
    case 13:
        // Enter is stored as two bytes; a single-line edit ignores it, as it does Tab.
        if (multilinea(h)) teclea(h, e, "\r\n");
        return;
    case 9:
        if (multilinea(h)) teclea(h, e, "\t");
        return;
    default:
        break;
    }
    // The remaining control codes are not text and are dropped.
    if (c < 32) return;
    uint32_t es = estilo(h);
    if ((es & PLAT_ES_NUMBER) && (c < '0' || c > '9')) {
        plat_pitido(PLAT_PITIDO_SIMPLE);
        return;
    }
    // Only the plain letters A to Z change case; other bytes pass as they are.
    if ((es & PLAT_ES_UPPERCASE) && c >= 'a' && c <= 'z') c = (unsigned char)(c - 'a' + 'A');
    if ((es & PLAT_ES_LOWERCASE) && c >= 'A' && c <= 'Z') c = (unsigned char)(c - 'A' + 'a');
    teclea(h, e, std::string(1, (char)c));
}

// ---- Drawing ----

static void dibuja(plat_hwnd_t h, edicion_t *e, plat_dc_t *dc, const plat_rect_t &zona)
{
    plat_rect_t cli;
    plat_ventana_rect_cliente(h, &cli);
    bool habilitada = plat_ventana_habilitada(h) != 0;
    plat_color_t tinta = plat_color_sistema(PLAT_COLOR_WINDOWTEXT);
    plat_brocha_t fondo;
    // A rich edit chooses its own colours, while a plain edit asks its parent for them through the
    // colour messages.
    if (e->rica) {
        fondo = plat_brocha_solida(e->fondo_propio ? e->fondo : plat_color_sistema(PLAT_COLOR_WINDOW));
        if ((e->formato.mascara & PLAT_CFM_COLOR) && !(e->formato.efectos & PLAT_CFE_AUTOCOLOR))
            tinta = e->formato.color;
    } else {
        // The system colours are set in the drawing context first, so a parent that changes
        // nothing leaves sensible ones. The ink is read back afterwards, because the parent sets
        // it there.
        plat_dc_pon_color_texto(dc, tinta);
        plat_dc_pon_color_fondo(dc, plat_color_sistema(PLAT_COLOR_WINDOW));
        // Read-only and disabled edits ask for colours with the message used for static texts.
        uint32_t m = (solo_lectura(h) || !habilitada) ? PLAT_WM_CTLCOLORSTATIC : PLAT_WM_CTLCOLOREDIT;
        plat_hwnd_t p = plat_ventana_padre(h);
        plat_lresult_t r = p ? plat_mensaje_envia(p, m, (plat_wparam_t)dc, (plat_lparam_t)h) : 0;
        if (r == 0) r = plat_proc_defecto(h, m, (plat_wparam_t)dc, (plat_lparam_t)h);
        // The answer is the address of a brush, copied at once; without one the window colour is
        // used.
        fondo = r ? *(const plat_brocha_t *)r : plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
        tinta = plat_dc_color_texto(dc);
        // The parent has run its own code, so the record is fetched again before drawing goes on.
        if ((e = estado(h)) == nullptr) return;
    }
    // Grey replaces any ink chosen so far, the rich format's colour and the parent's included.
    if (!habilitada) tinta = plat_color_sistema(PLAT_COLOR_GRAYTEXT);
    plat_dc_rellena_rect(dc, &cli, &fondo);
    plat_dc_pon_fuente(dc, fuente_de(e));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    int32_t alto = alto_linea(e);
    // A copy, so that the measuring calls made during the drawing cannot change the list being
    // walked.
    const std::vector<linea_t> ls = lineas(h, e);
    bool foco = plat_ventana_foco() == h;
    // Without focus the selection is hidden, unless the style asks to keep it in view.
    bool ver_sel = (foco || (estilo(h) & PLAT_ES_NOHIDESEL)) && sel_max(e) > sel_min(e);
    std::string vista;
    for (int32_t k = e->primera; k < (int32_t)ls.size(); k++) {
        int32_t y = 1 + (k - e->primera) * alto;
        // Rows below the area to paint end the loop, and those above it are skipped.
        if (y >= cli.abj || y >= zona.abj) break;
        if (y + alto <= zona.arr) continue;
        const linea_t &l = ls[(size_t)k];
        // only the characters in view are drawn: from the first that reaches
        // the client area to the last that starts inside it
        int32_t x = x_linea(h, e, l);
        int32_t i0 = l.inicio, fin = l.inicio + l.largo;
        int32_t izq = std::max(0, zona.izq), der = std::min(cli.der, zona.der);
        if (x < izq) {   // the first character that reaches izq, by the running widths
            const int32_t *xs = e->xs.data();
            int32_t base = xs[l.inicio] - x;   // xs value at the client's x = 0
            // Finds the first character whose right edge passes izq. With 7-pixel characters, x =
            // -20 and izq = 0, base is 20; the first running width above it is 21 at index 3, so
            // drawing starts at character 2 with x = 14 - 20 = -6. If no character reaches izq, i0
            // is fin and nothing is drawn.
            const int32_t *p = std::upper_bound(xs + l.inicio + 1, xs + fin + 1, base + izq);
            i0 = (int32_t)(p - xs) - 1;
            x = xs[i0] - base;
        }
        int32_t i1 = i0, x1 = x;
        while (i1 < fin && x1 < der) x1 += e->anchos[visto(h, e, (size_t)i1++)];
        vista.clear();
        for (int32_t i = i0; i < i1; i++) vista += (char)visto(h, e, (size_t)i);
        plat_dc_pon_color_texto(dc, tinta);
        plat_dc_texto(dc, x, y, vista.c_str(), (int)vista.size());
        if (ver_sel) {
            // Only the part of the selection within the drawn characters is painted, over the
            // normal text already there.
            int32_t a = std::max(sel_min(e), i0), b = std::min(sel_max(e), i1);
            if (b > a) {
                int32_t xa = x + ancho_tramo(h, e, i0, a), xb = xa + ancho_tramo(h, e, a, b);
                plat_rect_t rs = plat_rect(xa, y, xb, y + alto);
                plat_brocha_t bs = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
                plat_dc_rellena_rect(dc, &rs, &bs);
                plat_dc_pon_color_texto(dc, plat_color_sistema(PLAT_COLOR_HIGHLIGHTTEXT));
                plat_dc_texto(dc, xa, y, vista.c_str() + (a - i0), (int)(b - a));
            }
        }
    }
    // The caret is drawn as a bar one pixel wide in the colour of the text, and only with focus.
    // That is why each change of focus redraws the edit.
    if (foco) {
        plat_punto_t p = punto_de(h, e, e->cursor);
        plat_rect_t rc = plat_rect(p.x, p.y, p.x + 1, p.y + alto);
        plat_brocha_t bc = plat_brocha_solida(tinta);
        plat_dc_rellena_rect(dc, &rc, &bc);
    }
}

// ---- The procedure ----

static plat_lresult_t proc_edicion(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    edicion_t *e = estado(h);
    // Messages that arrive before the record exists, or after it is gone, go to the default
    // procedure.
    if (e == nullptr && m != PLAT_WM_NCCREATE) return plat_proc_defecto(h, m, wp, lp);
    if (e) e->clave = (estilo(h) & PLAT_ES_PASSWORD) != 0;
    switch (m) {
    case PLAT_WM_NCCREATE: {
        // If the default procedure refuses the creation, no record is made.
        if (!plat_proc_defecto(h, m, wp, lp)) return 0;
        auto nuevo = std::make_unique<edicion_t>();
        const plat_creacion_t *cs = (const plat_creacion_t *)lp;
        // The window's name becomes the first text directly, without notifications and with the
        // edit unmodified.
        if (cs && cs->nombre) nuevo->texto.assign(cs->nombre, strnlen(cs->nombre, PLAT_MAX_TEXTO));
        nuevo->barra_v = (estilo(h) & PLAT_WS_VSCROLL) != 0;
        nuevo->formato.mascara = PLAT_CFM_BOLD | PLAT_CFM_ITALIC | PLAT_CFM_UNDERLINE | PLAT_CFM_STRIKEOUT |
                                 PLAT_CFM_CHARSET | PLAT_CFM_FACE | PLAT_CFM_COLOR | PLAT_CFM_SIZE;
        nuevo->formato.efectos = PLAT_CFE_AUTOCOLOR;
        nuevo->formato.alto = 200;
        strcpy(nuevo->formato.cara, "MS Sans Serif");
        // The record is in the table before this returns, which proc_rica needs in order to mark
        // it as rich.
        s_ediciones[(uintptr_t)h] = std::move(nuevo);
        return 1;
    }
    case PLAT_WM_NCDESTROY:
        plat_fuente_libera(e->fuente_rica);
        // e is gone after this, so the font it owns has to be freed first.
        s_ediciones.erase((uintptr_t)h);
        return plat_proc_defecto(h, m, wp, lp);
    case PLAT_WM_SIZE:
        // A new width moves the wrapping, and with it the number of lines, so the first line and
        // the bar are adjusted too.
        e->lineas_al_dia = false;
        acota_primera(h, e);
        pon_barra(h, e);
        return 0;
    case PLAT_WM_SETTEXT: {
        const char *t = lp ? (const char *)lp : "";
        e->texto.assign(t, strnlen(t, PLAT_MAX_TEXTO));
        // A text set by the program is a fresh start: caret and view at the beginning, not
        // modified, nothing to undo. The parent is still notified of the change.
        e->ancla = e->cursor = 0;
        e->primera = e->desp_x = 0;
        e->modificado = false;
        e->hay_deshacer = false;
        cambia_texto(h, e);
        return 1;
    }
    case PLAT_WM_GETTEXT: {
        if (wp == 0 || lp == 0) return 0;
        // The size given counts the closing zero: with 5 bytes, "abcdefg" is returned as "abcd"
        // and the answer is 4.
        size_t n = std::min(e->texto.size(), (size_t)wp - 1);
        memcpy((char *)lp, e->texto.data(), n);
        ((char *)lp)[n] = '\0';
        return (plat_lresult_t)n;
    }
    case PLAT_WM_GETTEXTLENGTH:
        return (plat_lresult_t)e->texto.size();
    case PLAT_WM_SETFONT:
        // Only the pointer is kept and it is not freed here, so the font must live as long as the
        // edit uses it.
        e->fuente = (const plat_fuente_t *)wp;
        e->usa_formato = false;
        e->lineas_al_dia = false;
        asegura_cursor(h, e);
        if (lp) redibuja(h);
        return 0;
    case PLAT_WM_GETFONT:
        return (plat_lresult_t)fuente_de(e);
    case PLAT_WM_GETDLGCODE: {
        plat_lresult_t r = PLAT_DLGC_WANTCHARS | PLAT_DLGC_HASSETSEL | PLAT_DLGC_WANTARROWS;
        if (multilinea(h)) {
            const plat_msg_t *msg = (const plat_msg_t *)lp;
            // A multi-line edit claims all keys except Tab and Escape, and Enter too unless its
            // style wants it; those stay with the dialog. Each is tested as a key and as the
            // character it produces.
            bool excluida = false;
            if (msg && (msg->mensaje == PLAT_WM_KEYDOWN || msg->mensaje == PLAT_WM_CHAR)) {
                bool tecla_k = msg->mensaje == PLAT_WM_KEYDOWN;
                uintptr_t k = msg->wparam;
                if ((tecla_k && (k == PLAT_VK_TAB || k == PLAT_VK_ESCAPE)) || (!tecla_k && (k == 9 || k == 27)))
                    excluida = true;
                if (((tecla_k && k == PLAT_VK_RETURN) || (!tecla_k && k == 13)) && !(estilo(h) & PLAT_ES_WANTRETURN))
                    excluida = true;
            }
            if (!excluida) r |= PLAT_DLGC_WANTALLKEYS;
        }
        return r;
    }
    case PLAT_WM_ERASEBKGND:
        // dibuja fills the background itself, so erasing it beforehand would only cause flicker.
        return 1;
    case PLAT_WM_ENABLE:
        redibuja(h);
        return 0;
    case PLAT_WM_SETFOCUS:
        redibuja(h);
        notifica(h, PLAT_EN_SETFOCUS);
        return 0;
    case PLAT_WM_KILLFOCUS:
        e->arrastrando = false;
        redibuja(h);
        notifica(h, PLAT_EN_KILLFOCUS);
        return 0;
    case PLAT_WM_KEYDOWN:
        tecla(h, e, wp);
        return 0;
    case PLAT_WM_CHAR:
        caracter(h, e, (unsigned char)wp);
        return 0;
    case PLAT_WM_LBUTTONDOWN: {
        if (plat_ventana_foco() != h) plat_ventana_pon_foco(h);
        // Taking the focus sends messages, and a handler may have destroyed the edit.
        if ((e = estado(h)) == nullptr) return 0;
        int32_t pos = pos_en_punto(h, e, PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp));
        mueve_cursor(h, e, pos, (wp & PLAT_MK_SHIFT) != 0);
        e->arrastrando = true;
        // With the capture, the drag goes on when the pointer leaves the window.
        plat_ventana_pon_captura(h);
        return 0;
    }
    case PLAT_WM_MOUSEMOVE:
        if (e->arrastrando && plat_ventana_captura() == h)
            mueve_cursor(h, e, pos_en_punto(h, e, PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)), true);
        return 0;
    case PLAT_WM_LBUTTONUP:
        if (e->arrastrando) {
            e->arrastrando = false;
            if (plat_ventana_captura() == h) plat_ventana_quita_captura();
        }
        return 0;
    case PLAT_WM_CAPTURECHANGED:
        // Another window has taken the mouse, so no button release may arrive to end the drag.
        e->arrastrando = false;
        return 0;
    case PLAT_WM_LBUTTONDBLCLK: {
        int32_t pos = pos_en_punto(h, e, PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp));
        // Grows from the clicked position to both sides as far as the word goes; between two
        // blanks both ends stay there and nothing is selected.
        int32_t a = pos, b = pos, n = (int32_t)e->texto.size();
        while (a > 0 && es_palabra((unsigned char)e->texto[(size_t)a - 1])) a--;
        while (b < n && es_palabra((unsigned char)e->texto[(size_t)b])) b++;
        e->ancla = a;
        mueve_cursor(h, e, b, true);
        return 0;
    }
    case PLAT_WM_VSCROLL: {
        if (!multilinea(h)) return 0;
        int32_t antes = e->primera, n = visibles(h, e);
        switch (PLAT_PALABRA_BAJA(wp)) {
        case PLAT_SB_LINEUP: e->primera--; break;
        case PLAT_SB_LINEDOWN: e->primera++; break;
        case PLAT_SB_PAGEUP: e->primera -= n; break;
        case PLAT_SB_PAGEDOWN: e->primera += n; break;
        case PLAT_SB_THUMBTRACK:
        case PLAT_SB_THUMBPOSITION: {
            plat_desplaza_info_t i{};
            i.mascara = PLAT_SIF_TRACKPOS;
            plat_desplaza_info(h, PLAT_SB_VERT, &i);
            // With lp 0 the position is read from the window's own bar, because the message
            // carries only 16 bits of it and a long text may need more. A separate scroll bar
            // control sends its position in the message.
            e->primera = lp == 0 ? i.pos_arrastre : (int32_t)PLAT_PALABRA_ALTA(wp);
            break;
        }
        case PLAT_SB_TOP: e->primera = 0; break;
        // One past the last line on purpose; acota_primera below brings it back to the last full
        // page.
        case PLAT_SB_BOTTOM: e->primera = (int32_t)lineas(h, e).size(); break;
        default: return 0;
        }
        acota_primera(h, e);
        pon_barra(h, e);
        // Repainting and notification happen only when the view has really moved.
        if (e->primera != antes) {
            redibuja(h);
            notifica(h, PLAT_EN_VSCROLL);
        }
        return 0;
    }
    case PLAT_WM_CUT:
        if (!solo_lectura(h)) {
            copia(e);
            reemplaza(h, e, "", false, true);
        }
        return 0;
    case PLAT_WM_COPY:
        copia(e);
        return 0;
    case PLAT_WM_PASTE:
        // Unlike typing, pasting by message into a read-only edit does nothing and makes no sound.
        if (!solo_lectura(h)) reemplaza(h, e, s_portapapeles, true, true);
        return 0;
    case PLAT_WM_CLEAR:
        if (!solo_lectura(h) && sel_max(e) > sel_min(e)) reemplaza(h, e, "", false, true);
        return 0;
    case PLAT_WM_UNDO:
    case PLAT_EM_UNDO:
        if (!e->hay_deshacer) return 0;
        deshaz(h, e);
        return 1;
    case PLAT_EM_CANUNDO:
        return e->hay_deshacer ? 1 : 0;
    case PLAT_EM_GETSEL: {
        uint32_t a = (uint32_t)sel_min(e), b = (uint32_t)sel_max(e);
        if (wp) *(uint32_t *)wp = a;
        if (lp) *(uint32_t *)lp = b;
        // The packed answer has 16 bits for each end, so larger positions are shown as 65535; the
        // two pointers receive the full values.
        return (plat_lresult_t)(uint32_t)(std::min<uint32_t>(a, 0xFFFF) | (std::min<uint32_t>(b, 0xFFFF) << 16));
    }
    case PLAT_EM_SETSEL: {
        int32_t a = (int32_t)(intptr_t)wp, b = (int32_t)lp;
        int32_t n = (int32_t)e->texto.size();
        if (a == -1) {
            e->ancla = e->cursor;   // no selection: the caret stays
        } else {
            // A negative end means the end of the text, so 0 and -1 select everything.
            if (b < 0) b = n;
            e->ancla = acota_pos(e, a);
            e->cursor = acota_pos(e, b);
        }
        asegura_cursor(h, e);
        redibuja(h);
        return 1;
    }
    case PLAT_EM_GETRECT:
        if (lp) {
            plat_rect_t r;
            plat_ventana_rect_cliente(h, &r);
            *(plat_rect_t *)lp = plat_rect(PLAT_EDICION_MARGEN, 1, r.der - PLAT_EDICION_MARGEN, r.abj);
        }
        return 0;
    case PLAT_EM_SCROLL: {
        if (!multilinea(h)) return 0;
        int32_t antes = e->primera;
        int codigo = (int)wp;
        if (codigo > PLAT_SB_PAGEDOWN) return 0;
        proc_edicion(h, PLAT_WM_VSCROLL, (plat_wparam_t)codigo, 0);
        if ((e = estado(h)) == nullptr) return 0;
        // The low half is the number of lines moved as a signed 16-bit value, so one line up reads
        // 0xFFFF; the 1 in the high half says that the request was handled.
        return (plat_lresult_t)(((uint32_t)1 << 16) | (uint16_t)(e->primera - antes));
    }
    case PLAT_EM_LINESCROLL:
        if (multilinea(h)) {
            e->primera += (int32_t)lp;
            acota_primera(h, e);
            pon_barra(h, e);
        } else {
            e->desp_x = std::max<int32_t>(0, e->desp_x + (int32_t)(intptr_t)wp);
        }
        redibuja(h);
        return 1;
    case PLAT_EM_SCROLLCARET:
        asegura_cursor(h, e);
        redibuja(h);
        return 1;
    case PLAT_EM_GETMODIFY:
        return e->modificado ? 1 : 0;
    case PLAT_EM_SETMODIFY:
        e->modificado = wp != 0;
        return 0;
    case PLAT_EM_GETLINECOUNT:
        return (plat_lresult_t)lineas(h, e).size();
    case PLAT_EM_LINEINDEX: {
        // -1 asks for the line that holds the caret.
        int32_t k = (intptr_t)wp == -1 ? linea_de(h, e, e->cursor) : (int32_t)(intptr_t)wp;
        const std::vector<linea_t> &ls = lineas(h, e);
        if (k < 0 || k >= (int32_t)ls.size()) return -1;
        return ls[(size_t)k].inicio;
    }
    case PLAT_EM_LINELENGTH: {
        // The parameter is a character position, not a line number; the answer is the length of
        // the line that contains it.
        int32_t pos = (intptr_t)wp == -1 ? e->cursor : acota_pos(e, (int32_t)(intptr_t)wp);
        return lineas(h, e)[(size_t)linea_de(h, e, pos)].largo;
    }
    case PLAT_EM_LINEFROMCHAR: {
        int32_t pos = (intptr_t)wp == -1 ? e->cursor : acota_pos(e, (int32_t)(intptr_t)wp);
        return linea_de(h, e, pos);
    }
    case PLAT_EM_GETLINE: {
        const std::vector<linea_t> &ls = lineas(h, e);
        int32_t k = (int32_t)(intptr_t)wp;
        if (lp == 0 || k < 0 || k >= (int32_t)ls.size()) return 0;
        // The caller puts the size of its buffer in the buffer's first two bytes, so it is read
        // before the text is written over it. No closing zero is added; the caller uses the
        // returned length.
        uint16_t tam;
        memcpy(&tam, (const void *)lp, sizeof tam);
        size_t n = std::min<size_t>(tam, (size_t)ls[(size_t)k].largo);
        memcpy((char *)lp, e->texto.data() + ls[(size_t)k].inicio, n);
        return (plat_lresult_t)n;
    }
    case PLAT_EM_REPLACESEL: {
        const char *t = lp ? (const char *)lp : "";
        // The read-only style is not consulted, so a program can still change such an edit. wp
        // says whether the change can be undone.
        reemplaza(h, e, std::string(t, strnlen(t, PLAT_MAX_TEXTO)), true, wp != 0);
        return 0;
    }
    case PLAT_EM_LIMITTEXT:
    case PLAT_EM_EXLIMITTEXT: {
        int64_t n = m == PLAT_EM_LIMITTEXT ? (int64_t)wp : (int64_t)lp;
        // Zero, a negative number or one that is too large gives the greatest limit. A text that
        // is already longer is not cut.
        e->limite = (n <= 0 || n > PLAT_MAX_TEXTO) ? PLAT_MAX_TEXTO : (int32_t)n;
        return 0;
    }
    case PLAT_EM_GETLIMITTEXT:
        return e->limite;
    case PLAT_EM_GETFIRSTVISIBLELINE:
        return multilinea(h) ? e->primera : 0;
    case PLAT_EM_SETREADONLY: {
        uint32_t es = estilo(h);
        // The flag is kept in the window's style, where solo_lectura reads it.
        plat_ventana_pon_estilo(h, wp ? (es | PLAT_ES_READONLY) : (es & ~(uint32_t)PLAT_ES_READONLY));
        redibuja(h);
        return 1;
    }
    case PLAT_EM_POSFROMCHAR: {
        plat_punto_t p = punto_de(h, e, acota_pos(e, (int32_t)(intptr_t)wp));
        return (plat_lresult_t)(uint32_t)PLAT_HAZ_PARAM(p.x, p.y);
    }
    case PLAT_EM_CHARFROMPOS: {
        int32_t pos = pos_en_punto(h, e, PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp));
        return (plat_lresult_t)(uint32_t)PLAT_HAZ_PARAM(pos, linea_de(h, e, pos));
    }
    case PLAT_EM_SETCHARFORMAT: {
        if (!e->rica || lp == 0) return 0;
        const plat_formato_car_t *f = (const plat_formato_car_t *)lp;
        plat_formato_car_t &d = e->formato;
        uint32_t efectos_m = f->mascara & (PLAT_CFM_BOLD | PLAT_CFM_ITALIC | PLAT_CFM_UNDERLINE | PLAT_CFM_STRIKEOUT);
        // Only effects named in the mask change: a mask of bold with no effects set removes bold
        // and leaves italic as it was. The format applies to the whole text.
        d.efectos = (d.efectos & ~efectos_m) | (f->efectos & efectos_m);
        if (f->mascara & PLAT_CFM_COLOR) {
            d.efectos = (d.efectos & ~(uint32_t)PLAT_CFE_AUTOCOLOR) | (f->efectos & PLAT_CFE_AUTOCOLOR);
            d.color = f->color;
        }
        if (f->mascara & PLAT_CFM_SIZE) d.alto = f->alto;
        if (f->mascara & PLAT_CFM_FACE) {
            memcpy(d.cara, f->cara, sizeof d.cara);
            d.cara[sizeof d.cara - 1] = '\0';
        }
        if (f->mascara & PLAT_CFM_CHARSET) {
            d.juego = f->juego;
            d.paso_familia = f->paso_familia;
        }
        // The format's font takes over again, even after a WM_SETFONT.
        e->usa_formato = true;
        rehaz_fuente_rica(e);
        asegura_cursor(h, e);
        redibuja(h);
        return 1;
    }
    case PLAT_EM_GETCHARFORMAT:
        if (!e->rica || lp == 0) return 0;
        *(plat_formato_car_t *)lp = e->formato;
        return (plat_lresult_t)e->formato.mascara;
    case PLAT_EM_SETBKGNDCOLOR: {
        if (!e->rica) return 0;
        plat_color_t antes = e->fondo_propio ? e->fondo : plat_color_sistema(PLAT_COLOR_WINDOW);
        // A nonzero wp returns to the system's window colour. The answer is the colour used until
        // now, so a caller can restore it.
        e->fondo_propio = wp == 0;
        e->fondo = (plat_color_t)lp;
        redibuja(h);
        return (plat_lresult_t)antes;
    }
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc == nullptr) return 0;
        // Starting to paint may send messages, so the record is looked up again. The painting is
        // ended even if the edit is gone.
        if ((e = estado(h)) != nullptr) dibuja(h, e, dc, ps.rect);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default:
        return plat_proc_defecto(h, m, wp, lp);
    }
}

// A rich edit is an edit whose state says so, from its creation on.
static plat_lresult_t proc_rica(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    // The common procedure runs first because it creates the record marked below.
    plat_lresult_t r = proc_edicion(h, m, wp, lp);
    if (m == PLAT_WM_NCCREATE && r) {
        edicion_t *e = estado(h);
        if (e) {
            e->rica = true;
            rehaz_fuente_rica(e);
        }
    }
    return r;
}

BOOL plat_edicion_estado(plat_hwnd_t h, plat_edicion_estado_t *r)
{
    // Cleared before anything is checked, so the caller gets zeros when h is not an edit.
    if (r) memset(r, 0, sizeof *r);
    edicion_t *e = estado(h);
    if (e == nullptr || r == nullptr) return FALSO;
    // This call does not pass through the window procedure, so the password flag is refreshed here
    // before measuring.
    e->clave = (estilo(h) & PLAT_ES_PASSWORD) != 0;
    r->ancla = e->ancla;
    r->cursor = e->cursor;
    r->longitud = (int32_t)e->texto.size();
    r->limite = e->limite;
    r->num_lineas = (int32_t)lineas(h, e).size();
    r->primera_linea = multilinea(h) ? e->primera : 0;
    r->desplazamiento_x = e->desp_x;
    r->solo_lectura = solo_lectura(h) ? CIERTO : FALSO;
    r->modificado = e->modificado ? CIERTO : FALSO;
    r->puede_deshacer = e->hay_deshacer ? CIERTO : FALSO;
    r->cursor_visible = plat_ventana_foco() == h ? CIERTO : FALSO;
    r->punto_cursor = punto_de(h, e, e->cursor);
    r->alto_linea = alto_linea(e);
    return CIERTO;
}

void plat_edicion_pon_portapapeles(const char *texto)
{
    // NULL empties the clipboard.
    s_portapapeles = texto ? std::string(texto, strnlen(texto, PLAT_MAX_TEXTO)) : std::string();
}

int plat_edicion_portapapeles(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return 0;
    // Copies what fits and closes it with a zero; the answer is the number of bytes copied, which
    // may be fewer than the clipboard holds.
    size_t n = std::min(s_portapapeles.size(), tam - 1);
    memcpy(dest, s_portapapeles.data(), n);
    dest[n] = '\0';
    return (int)n;
}

void plat_edicion_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    // Without this class style the window would get no double-click messages, and selecting a word
    // depends on them.
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_edicion;
    c.nombre = PLAT_CLASE_EDICION;
    plat_clase_registra(&c);
    // The same class record is registered again for the rich edit, with only the name and the
    // procedure changed.
    c.nombre = PLAT_CLASE_RICA;
    c.proc = proc_rica;
    plat_clase_registra(&c);
}
