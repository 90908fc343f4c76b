// dlginfo.cpp - message and question boxes, their test-run log and exit rule.
//
// Departure: a button is made as wide as the cells of its label, and the
// label alone then sits under the frame, the default button's mark and the
// focus rectangle (its last letter cut); the layout widens every button, and
// every option button, to its label's width in its own font plus one cell
// on each side before it places them.
//
// Mended fault: a text box opened on a buffer padded with blanks to its
// length (the annotation text, the names of contours and setting-out
// lines) showed a field full of blanks, and an edit that does not slide
// refuses a character past its width: once a click put the caret among the
// blanks, nothing typed went in and the box came back blank.  The field
// shows the text without its trailing blanks and keeps the padded width.
#define MODULO_FUENTE "dlginfo (DIALOGOS)"

#include "dlginfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "atrib.h"
#include "dlgimpr.h"
#include "impresio.h"
#include "dlgextns.h"
#include "dlgrect.h"
#include "iconos.h"
#include "plat_fuente.h"
#include "plat_pantalla.h"
#include "bucledlg.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "utilbmp.h"
#include "zonas.h"

/* ---------------------------------------------------------------- labels */

static const char *const s_etiquetas[7][7] = {
    // accept, cancel, continue, exit, yes, no, print
    {"ACEPTAR", "CANCELAR", "CONTINUAR", "SALIR", "  SI  ", "  NO  ", "IMPRIMIR"},
    {"ACCEPTER", "TERMINER", "CONTINUER", "SORTIR", "  OUI  ", "  NON  ", "IMPRIMIR"},
    {"ACEITAR", "CANCELAR", "CONTINUAR", "SAIR", "  SIM  ", "  N\x8EO  ", "IMPRIMIR"},
    {"ACCEPTAR", "CANCEL.LAR", "CONTINUAR", "SORTIR", "  SI  ", "  NO  ", "IMPRIMIR"},
    {"ACCETTARE", "CANCELLARE", "SEGUIRE", "USCIRE", "  SI  ", "  NON  ", "STAMPARE"},
    {"ACEITAR", "CANCELAR", "CONTINUAR", "SAIR", "  SIM  ", "  N\x8EO  ", "IMPRIMIR"},
    {NULL, NULL, NULL, NULL, NULL, NULL, NULL}};

// Languages 2 to 6 take rows 1 to 5 and every other number takes row 0, so 4 reads row 3 while 0,
// 1 and 9 read the first row. The closing row of NULLs is out of reach of this index.
static const char *etiqueta(int16_t idioma, int k) { return s_etiquetas[idioma >= 2 && idioma <= 6 ? idioma - 1 : 0][k]; }
const char *di_TextoAceptar(int16_t idioma) { return etiqueta(idioma, 0); }
const char *di_TextoCancelar(int16_t idioma) { return etiqueta(idioma, 1); }
const char *di_TextoContinuar(int16_t idioma) { return etiqueta(idioma, 2); }
const char *di_TextoSalir(int16_t idioma) { return etiqueta(idioma, 3); }
const char *di_TextoIgnorar(int16_t) { return "IGNORAR"; }
const char *di_TextoSi(int16_t idioma) { return etiqueta(idioma, 4); }
const char *di_TextoNo(int16_t idioma) { return etiqueta(idioma, 5); }
const char *di_TextoImprimir(int16_t idioma) { return etiqueta(idioma, 6); }

/* ---------------------------------------------------------------- the box */

static const struct {
    // One row for each box type, 0 to 4, picked by tipo in ejecuta_caja: title colour and
    // background for dlg_CreaDlog, then the number and colour of the icon shown beside the text.
    BYTE titulo, fondo;
    int16_t icono;
    BYTE colorIcono;
} s_tipos[5] = {{7, 15, 5003, 9}, {7, 12, 5002, 14}, {7, 14, 5001, 10}, {7, 11, 5001, 4}, {1, 0, 5001, 4}};

// Exit code of the error box now open, 0 when there is none. error_caja and si_no set it around
// their box and put the previous value back, so boxes opened from inside one another each see
// their own; fin_caja reads it as a box ends.
static int16_t s_codigoPendiente = 0;
static int16_t s_indice = 0;   // kept by the middle button or option that ended the box

int16_t di_CodigoPendiente(void) { return s_codigoPendiente; }

static dlg_func_t s_observador = NULL;
static dlg_func_dib_t s_observadorDib = NULL;
// Both functions stay installed until the next call replaces them, and NULL removes one. They are
// attached to a dialog just before it runs, in ejecuta_caja and in di_DlogImagen.
void di_PonObservador(dlg_func_t func, dlg_func_dib_t dib)
{
    s_observador = func;
    s_observadorDib = dib;
}

// Only the presence of the variable counts, its value is not looked at.
static BOOL en_test(void) { return getenv("VELKTEST") != NULL; }
static BOOL se_muestra_en_test(void) { return getenv("PARARTEST") != NULL || getenv("SESIONES") != NULL; }

// The text is expanded first and formatted afterwards, so the conversions that consume ap are
// those of the expanded message. A text that may hold a '%' of its own must therefore go in as an
// argument of "%s", as di_DlogInfoImprimible does.
std::string di_FormateaTexto(const char *formato, BOOL entorno, va_list ap)
{
    // Callers with a box without text pass NULL and decide on the text item from the pointer
    // itself, not from this empty result.
    if (formato == NULL) return "";
    char *f = entorno ? msg_expande_entorno(formato) : msg_expande(formato);
    char buf[DI_TAM_TEXTO];
    int n = vsnprintf(buf, sizeof buf, f != NULL ? f : formato, ap);
    if (f != NULL) cad_libera(f);
    // After a failed conversion the buffer's contents cannot be relied on, so the text becomes
    // empty.
    if (n < 0) buf[0] = '\0';
    return buf;   // cut at DI_TAM_TEXTO - 1 characters
}

// Expansion without formatting, for titles, labels and field contents: a '%' in them stays as it
// is. When the expansion gives NULL the text itself is used.
std::string di_ExpandeTexto(const char *t, BOOL entorno)
{
    if (t == NULL) return "";
    char *e = entorno ? msg_expande_entorno(t) : msg_expande(t);
    std::string r = e != NULL ? e : t;
    if (e != NULL) cad_libera(e);
    return r;
}


/* ---------------------------------------------------------------- formatted text items */

static BOOL pantalla_pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }
static int16_t margen(void) { return pantalla_pequenya() ? 6 : 8; }
// The height of one text row, used as the unit for the whole layout. With a font 16 pixels high it
// is 28, or 25 on a screen less than 500 pixels high. It depends on the font selected at the
// moment of the call.
static int16_t alto_fila(void) { return static_cast<int16_t>(d_FONTY() + (pantalla_pequenya() ? 9 : 12)); }

// The whole formatted text, however long (the buffer grows until it fits).
static char *formatea_todo(const char *formato, BOOL entorno, va_list ap)
{
    char *f = entorno ? msg_expande_entorno(formato) : msg_expande(formato);
    const char *usado = f != NULL ? f : formato;
    // First guess at the size: the larger of the length plus 100 and one and a half times the
    // length. A format of 40 characters starts with 140 bytes, one of 400 with 600.
    size_t largo = strlen(usado), tam = std::max(largo + 100, largo * 3 / 2);
    char *buf = NULL;
    for (;;) {
        buf = static_cast<char *>(mem_malloc(tam));
        va_list copia;
        // vsnprintf uses up the argument list it is given, so each attempt works on a fresh copy
        // and ap stays good for the next one.
        va_copy(copia, ap);
        int n = vsnprintf(buf, tam, usado, copia);
        va_end(copia);
        // A formatting error would repeat at any size, so the loop ends here with an empty text.
        // This test must also come before the cast to size_t, which would turn the negative count
        // into a huge one.
        if (n < 0) {
            buf[0] = '\0';
            break;
        }
        if (static_cast<size_t>(n) < tam) break;
        mem_free(buf);
        tam = std::max(tam + 100, tam * 3 / 2);
    }
    if (f != NULL) cad_libera(f);
    // The result is handed over as a cad_ string because di_LiberaTextoDlog frees it with
    // cad_libera, whereas the work buffer comes from mem_malloc and goes back through mem_free.
    char *r = cad_duplica(buf);
    mem_free(buf);
    return r;
}

// Widths of the characters in the current screen font, taken once a layout.
namespace {
// The table is filled from the font selected when it is constructed, so the dialog's font must be
// in force by then. A line's width is later taken as the sum of these single widths.
struct anchos_t {
    int16_t w[256];
    anchos_t()
    {
        char t[2] = {0, 0};
        for (int c = 0; c < 256; c++) {
            t[0] = static_cast<char>(c);
            w[c] = c == 0 ? 0 : d_AnchoTexto(t);
        }
    }
    // The cast matters for accented letters: where char is signed, a code above 127 would index
    // before the start of the table.
    int16_t operator()(char c) const { return w[static_cast<unsigned char>(c)]; }
};
}   // namespace

// Recognises a colour mark: the byte 3 followed by a colour byte, 1 to 16 for colours 0 to 15 or
// 0xFF for the usual colour 7. A mark cut off by the end of the text still answers CIERTO, which
// is why the callers step over one byte instead of two in that case.
static BOOL es_escape(const char *t, size_t i, size_t n)
{
    if (t[i] != '\x03') return FALSO;
    ASERTO(i + 1 < n);
    if (i + 1 < n) {
        unsigned char c = static_cast<unsigned char>(t[i + 1]);
        ASERTO((c >= 1 && c <= 16) || c == 0xFF);
    }
    return CIERTO;
}

// The characters of one drawn line from pos in width w: the line stops before
// a line end; a character that passes w cuts it at the last blank of the line
// before it, or just before it when the line has none.
static int32_t mide_linea(const char *t, size_t n, size_t pos, int32_t w, const anchos_t &ancho)
{
    // With characters 8 pixels wide and w = 40, "uno dos" reaches 40 at the 'd', passes it at the
    // 'o' and is cut at the blank: the result is 3. The blank or line end that stopped the line is
    // not counted; di_DibujaPagina skips it.
    int32_t x = 0;
    size_t i = pos, blanco = SIZE_MAX;
    while (i < n && t[i] != '\n') {
        if (es_escape(t, i, n)) {
            // Colour marks count as characters of the line but take no width, so the result can be
            // added straight to a position in the text.
            i += i + 1 < n ? 2 : 1;
            continue;
        }
        int16_t wc = ancho(t[i]);
        if (x + wc > w) {
            // A line that begins with a blank followed by a word too wide for it measures 0. The
            // drawing loop still moves on, since it then steps over that blank.
            if (blanco != SIZE_MAX) return static_cast<int32_t>(blanco - pos);
            return i > pos ? static_cast<int32_t>(i - pos) : 1;   // a character wider than the line stands alone
        }
        if (t[i] == ' ') blanco = i;
        x += wc;
        i++;
    }
    return static_cast<int32_t>(i - pos);
}

// Does the text fit lins lines of width cx, the first lins_icon starting at
// cx_icon?  1 all placed; 2 the first word is wider than a line (and cx is
// not the largest); 3 lines ran out on line ends alone; 0 ran out after
// breaking lines.
static int16_t cabe(const char *t, int16_t cx, int16_t lins, int16_t cx_icon, int16_t lins_icon, BOOL esMaximo,
                    const anchos_t &ancho)
{
    size_t n = strlen(t), i = 0, blanco = SIZE_MAX, inicioLinea = 0;
    // Works as a dry run of the line breaking, keeping only the line number and the x reached. The
    // first lins_icon lines start at cx_icon because the icon stands to their left.
    int32_t linea = 0, x = lins_icon > 0 ? cx_icon : 0;
    BOOL roto = FALSO;
    auto nueva_linea = [&](size_t desde) {
        linea++;
        x = linea < lins_icon ? cx_icon : 0;
        inicioLinea = desde;
    };
    while (i < n) {
        // Tested only while characters remain, so a line end that closes the last allowed line
        // does not make the text overflow.
        if (linea >= lins) return roto ? 0 : 3;
        if (es_escape(t, i, n)) {
            i += i + 1 < n ? 2 : 1;
            continue;
        }
        char c = t[i];
        if (c == '\n') {
            nueva_linea(i + 1);
            i++;
            continue;
        }
        int16_t wc = ancho(c);
        // Stricter by one pixel than mide_linea: a line exactly cx wide is already too long here,
        // while the drawing accepts one exactly as wide as its limit.
        if (x + wc < cx) {
            if (c == ' ') blanco = i;
            x += wc;
            i++;
            continue;
        }
        roto = CIERTO;
        if (c == ' ') {
            // The blank that no longer fits is itself the break and is used up, so the next line
            // starts with the word after it.
            nueva_linea(i + 1);
            i++;
        } else if (blanco != SIZE_MAX && blanco >= inicioLinea) {
            i = blanco + 1;   // the word moves down whole
            blanco = SIZE_MAX;
            nueva_linea(i);
        } else if (!esMaximo) {
            // While the width can still grow the caller is asked to widen the box instead of
            // having a word cut in two.
            return 2;
        } else {
            nueva_linea(i);   // the word is cut: this character begins the next line
            // Only at x == 0 is the character given up. On an indented line beside the icon it is
            // tried again on the following lines, until one has the full width or the lines run
            // out.
            if (x + wc >= cx && x == 0) i++;   // not even alone on a line: drop it there
        }
    }
    return 1;
}

// A text item is known by the draw function kept in datos, not by its type alone: other _UserItem
// items, such as a picture, may keep something else in datosExtra, and the cast below would
// misread it.
static infoDlog_t *info_de_item(qitem it)
{
    if (it == NULL || it->tipo != _UserItem || it->datos != reinterpret_cast<void *>(di_DibujaPaginaTexto)) return NULL;
    return static_cast<infoDlog_t *>(it->datosExtra);
}

// Breaks and draws one page, starting at desplazamiento, and leaves in numCaracteres how much text
// the page took. With dibujar FALSO it does the same breaking without painting; di_NumPaginas and
// di_IrAPagina rely on that to find page starts, so both modes must go through the same mide_linea
// calls.
void di_DibujaPagina(qdlog d, infoDlog_t *r, BOOL dibujar)
{
    if (r == NULL || r->item == NULL || r->ptxt == NULL) return;
    const char *t = r->ptxt;
    size_t n = strlen(t);
    anchos_t ancho;
    int16_t m = margen(), h = alto_fila();
    const rect16_t &ri = r->item->ritem;
    int16_t tinta = 7;
    // A page may begin in the middle of a coloured stretch, so the marks before it are replayed
    // from the start of the text to find the colour in force. A mark byte of 5 gives colour 4, and
    // 0xFF goes back to 7.
    for (size_t i = 0; i < static_cast<size_t>(r->desplazamiento) && i < n; i++)
        if (t[i] == '\x03' && i + 1 < n) {
            unsigned char c = static_cast<unsigned char>(t[++i]);
            tinta = c == 0xFF ? 7 : static_cast<int16_t>(c >= 1 && c <= 16 ? c - 1 : 7);
        }
    if (dibujar) {
        // Saved here and restored after the last line, so the caller's colours and position
        // survive the painting.
        tguardar();
        gguardar();
        if (d_NCOLORES() > 2 && d != NULL) {
            tfondo(d->colfondo);
            gfondo(d->colfondo);
        }
    }
    size_t pos = static_cast<size_t>(std::max<int32_t>(0, r->desplazamiento));
    for (int16_t j = 0; j < r->lins; j++) {
        int16_t sangria = j < r->lins_icon ? r->cx_icon : 0;
        // the line's rectangle starts right of the icon's room on the indented lines
        rect16_t lr = {static_cast<int16_t>(ri.left + sangria), static_cast<int16_t>(ri.top + m / 2 + j * h), ri.right,
                       static_cast<int16_t>(ri.top + m / 2 + j * h + d_FONTY() - 1)};
        // Every row of the page is cleared, those after the end of the text included; otherwise a
        // short last page would keep rows of the page shown before it.
        if (dibujar) dlg_RellenaRect(&lr, d != NULL ? d->colfondo : 0);
        if (pos >= n) continue;
        // The room beside the icon is taken off the width on the indented rows, matching the
        // starting x that cabe used for them.
        int32_t k = mide_linea(t, n, pos, r->cx - sangria, ancho);
        if (dibujar) {
            d_MueveA(static_cast<int16_t>(lr.left + m / 2), lr.top);
            std::string trozo;
            tcolor(tinta);
            for (size_t i = pos; i < pos + static_cast<size_t>(k) && i < n; i++) {
                if (t[i] == '\x03' && i + 1 < n) {
                    // Characters are gathered into runs of one colour. The run so far has to be
                    // drawn before tcolor changes the ink, or it would come out in the new colour.
                    if (!trozo.empty()) d_TextoModo(trozo.c_str(), 0, PLAT_TRANSPARENT);
                    trozo.clear();
                    unsigned char c = static_cast<unsigned char>(t[++i]);
                    tinta = c == 0xFF ? 7 : static_cast<int16_t>(c >= 1 && c <= 16 ? c - 1 : 7);
                    tcolor(tinta);
                    continue;
                }
                trozo += t[i];
            }
            if (!trozo.empty()) d_TextoModo(trozo.c_str(), 0, PLAT_TRANSPARENT);
        } else {
            for (size_t i = pos; i < pos + static_cast<size_t>(k) && i < n; i++)
                if (t[i] == '\x03' && i + 1 < n) {
                    unsigned char c = static_cast<unsigned char>(t[++i]);
                    tinta = c == 0xFF ? 7 : static_cast<int16_t>(c >= 1 && c <= 16 ? c - 1 : 7);
                }
        }
        pos += static_cast<size_t>(k);
        // Exactly one separator is skipped, so blank lines are kept: "a\n\nb" gives three rows,
        // the middle one empty.
        if (pos < n && (t[pos] == ' ' || t[pos] == '\n')) pos++;
    }
    // Counts bytes, with colour marks and skipped separators included, so adding it to
    // desplazamiento gives the start of the next page. The field has 16 bits, hence the cap.
    r->numCaracteres = static_cast<int16_t>(std::min<size_t>(pos - static_cast<size_t>(r->desplazamiento), SHRT_MAX));
    if (dibujar) {
        greponer();
        treponer();
    }
}

// The item's draw function: while it runs the dialog manager parks another
// function in datos, so the record is taken from datosExtra, where only this
// function's items keep one.
void di_DibujaPaginaTexto(qdlog d, qitem it)
{
    infoDlog_t *r = it != NULL && it->tipo == _UserItem ? static_cast<infoDlog_t *>(it->datosExtra) : NULL;
    if (r != NULL && r->item == it) di_DibujaPagina(d, r, CIERTO);
}

// The scroll bar of a text that does not fit: the old page in x, the new in y.
static int16_t pagina_texto(qdlog d, qitem it, qevt e)
{
    if (d == NULL || it == NULL || e == NULL) return 1;
    infoDlog_t *r = NULL;
    for (qitem k = d->primerItem; k != NULL && r == NULL; k = k->siguiente) r = info_de_item(k);
    if (r == NULL) return 1;
    // The two pages travel in one value: 0x00030001 means from page 1 to page 3. The bar does not
    // know its text, so the loop above takes the first text item found in the dialog.
    int32_t antes = static_cast<int16_t>(e->posicion & 0xFFFF), ahora = static_cast<int16_t>(e->posicion >> 16);
    di_IrAPagina(d, r, antes, ahora);
    return 1;
}

// No table of page starts is kept. Going forward steps from the current page, and going back
// starts again at the top: from page 4 to 2 it resets to 0 and measures two pages, from 2 to 4 it
// measures two more from where it stands.
void di_IrAPagina(qdlog d, infoDlog_t *r, int32_t antes, int32_t ahora)
{
    if (r == NULL || antes == ahora) return;
    int32_t p = antes;
    if (ahora < antes) {
        r->desplazamiento = 0;
        p = 0;
    }
    size_t n = r->ptxt != NULL ? strlen(r->ptxt) : 0;
    while (p < ahora && static_cast<size_t>(r->desplazamiento) < n) {
        di_DibujaPagina(d, r, FALSO);
        // A page that takes nothing would leave the position unchanged, so the walk stops there.
        if (r->numCaracteres <= 0) break;
        r->desplazamiento += r->numCaracteres;
        p++;
    }
    if (r->item != NULL) dlg_RedibujaItem(d, r->item);
}

// Measures with the font selected at the call, so the dialog's own font has to be selected first
// for the answer to match what is drawn.
int16_t di_Cabe(const infoDlog_t *r, int16_t cx, int16_t lins, BOOL esMaximo)
{
    if (r == NULL || r->ptxt == NULL) return 1;
    anchos_t ancho;
    return cabe(r->ptxt, cx, lins, r->cx_icon, r->lins_icon, esMaximo, ancho);
}

// Counts by measuring page after page with the current cx and lins, so a change to either makes an
// earlier count stale. An empty text has 0 pages, and the page on show is put back at the end.
int32_t di_NumPaginas(qdlog d, infoDlog_t *r)
{
    if (r == NULL || r->ptxt == NULL) return 0;
    size_t n = strlen(r->ptxt);
    int32_t guarda = r->desplazamiento, paginas = 0;
    r->desplazamiento = 0;
    while (static_cast<size_t>(r->desplazamiento) < n) {
        di_DibujaPagina(d, r, FALSO);
        paginas++;
        if (r->numCaracteres <= 0) break;
        r->desplazamiento += r->numCaracteres;
    }
    r->desplazamiento = guarda;
    return paginas;
}

// Finds a width and a number of rows that hold the text, starting small and growing one step at a
// time up to cx_max and lins_max. CIERTO means the whole text fits; FALSO means the largest try
// was not enough, so the item is narrowed and, given a dialog, a scroll bar is added beside it.
BOOL di_DimensionaTexto(qdlog d, infoDlog_t *r, int16_t cx_min, int16_t cx_max, int16_t lins_min, int16_t lins_max)
{
    if (r == NULL || r->item == NULL) return CIERTO;
    ASERTO_TEXTO(r->cx_icon <= cx_min, "cx_icon<=cx_min");
    ASERTO_TEXTO(r->cx_icon < cx_max, "cx_icon<cx_max");
    ASERTO_TEXTO(r->lins_icon <= lins_min, "lins_icon<=lins_min");
    ASERTO_TEXTO(cx_max > 0, "cx_max>0");
    ASERTO_TEXTO(lins_min <= lins_max, "lins<=lins_max");
    ASERTO_TEXTO(lins_max > 0, "lins_max>0");
    if (cx_max <= 0 || lins_max <= 0) return CIERTO;
    if (lins_min > lins_max) lins_min = lins_max;
    anchos_t ancho;
    const char *t = r->ptxt != NULL ? r->ptxt : "";
    size_t n = strlen(t);
    // starting width: the words of the first line up to 0.6 of the largest
    double limite = 0.6 * cx_max;
    int32_t x = r->cx_icon;
    size_t i = 0;
    BOOL primera = CIERTO;
    // Whole words of the first line are added while they stay within the limit. With cx_max 600
    // the limit is 360: words of 100 pixels and a blank of 8 give 100, 208 and 316, and the fourth
    // would reach 416, so the width starts at 316.
    while (x < limite && i < n) {
        size_t j = i;
        int32_t ww = 0;
        while (j < n && t[j] != ' ' && t[j] != '\n') {
            if (t[j] == '\x03' && j + 1 < n) {
                j += 2;
                continue;
            }
            ww += ancho(t[j]);
            j++;
        }
        if (x + ww > limite) break;
        x += (primera ? 0 : ancho(' ')) + ww;
        primera = FALSO;
        if (j >= n || t[j] == '\n') break;
        i = j + 1;
    }
    // cx_min carries the width needed by the title, the options and the row of buttons, so a short
    // text cannot make the box too narrow for them.
    int16_t cx = static_cast<int16_t>(std::max<int32_t>(x, cx_min)), lins = lins_min;
    ASERTO_TEXTO(cx <= cx_max, "cx<=cx_max");
    if (cx > cx_max) cx = cx_max;
    BOOL cabido = FALSO;
    // Each turn that does not leave the loop adds either one row or one character cell of width,
    // so the search ends at the latest when both have reached their largest value.
    for (;;) {
        int16_t res = cabe(t, cx, lins, r->cx_icon, r->lins_icon, cx >= cx_max, ancho);
        if (res == 1) {
            cabido = CIERTO;
            break;
        }
        if (cx >= cx_max && lins >= lins_max) break;
        double fx = static_cast<double>(cx) / cx_max, fy = static_cast<double>(lins) / lins_max;
        // Keeps the box wider than tall. With cx_max 600 and lins_max 20, a width of 360 and 8
        // rows compare 0.54 with 0.6 and a row is added; at 9 rows it is 0.6075 and the width
        // grows instead. Below 60 per cent of the largest width only the width grows.
        BOOL linea = fx >= 0.6 && (1.35 * fy <= fx || fx >= 0.99999);
        // A word wider than the line is not helped by more rows.
        if (res == 2) linea = FALSO;
        // Here the line ends of the text alone used up the rows, so a wider box would change
        // nothing: either a row is added or, with none left, the search ends.
        if (res == 3) {
            if (lins >= lins_max) break;
            linea = CIERTO;
        }
        // When the preferred direction is exhausted the other one is taken; the test further up
        // has already left the loop if both are.
        if (linea && lins >= lins_max) linea = FALSO;
        if (!linea && cx >= cx_max) linea = CIERTO;
        if (linea) lins++;
        else cx = static_cast<int16_t>(std::min<int32_t>(cx + d_FONTX(), cx_max));
    }
    // Room for the scroll bar comes out of the text's own width, so the item and its bar together
    // stay within the limit. The lines break differently after this, which is why the pages are
    // counted only later.
    if (!cabido) cx = static_cast<int16_t>(cx - plat_metrica_sistema(PLAT_SM_CXVSCROLL) - 1);
    int16_t m = margen(), h = alto_fila();
    rect16_t &ri = r->item->ritem;
    ri.right = static_cast<int16_t>(ri.left + cx + m);
    ri.bottom = static_cast<int16_t>(ri.top + lins * h);
    // r->cx is the width for characters only; the item's rectangle is one margin wider, and the
    // drawing starts half a margin in.
    r->cx = cx;
    r->lins = lins;
    if (r->item->hWControl != NULL) dlg_MueveVentanaItem(r->item);
    if (!cabido && d != NULL) {
        // The bar takes the id after the last item. ejecuta_caja lays the box out once all options
        // and buttons exist, so the bar does not shift the ids by which the options are read back.
        int16_t id = d->ultimoItem != NULL ? static_cast<int16_t>(d->ultimoItem->id + 1) : 0;
        int16_t ancho_barra = static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CXVSCROLL));
        qitem barra = dlg_NuevoItem(d, NULL, id, static_cast<int16_t>(ri.right + 1), ri.top,
                                    static_cast<int16_t>(ri.right + ancho_barra), ri.bottom, 1, "", 7, _BarraScroll,
                                    NULL, pagina_texto);
        // Must follow the assignment of r->cx and r->lins, on which the page breaks depend.
        int32_t paginas = di_NumPaginas(d, r);
        if (barra != NULL) scr_SetRango(d, barra, static_cast<int16_t>(std::min<int32_t>(paginas, SHRT_MAX)), 1);
        r->desplazamiento = 0;
    }
    return cabido;
}

// Takes ownership of t, which must come from the cad_ functions: it is freed with the item's
// record. A text already in the item is released first, so the call can also replace one.
static void pon_texto(qdlog d, qitem qitem, char *t)
{
    di_LiberaTextoDlog(qitem);
    ASERTO(qitem->tipo == _UserItem);
    infoDlog_t *r = static_cast<infoDlog_t *>(mem_calloc(1, sizeof(infoDlog_t)));
    r->item = qitem;
    r->ptxt = t;
    // Width and rows come from the rectangle the item already has, so in a dialog of fixed design
    // the text is ready to draw without di_DimensionaTexto. Boxes laid out here overwrite both
    // afterwards.
    r->cx = static_cast<int16_t>(qitem->ritem.right - qitem->ritem.left - margen());
    r->lins = static_cast<int16_t>((qitem->ritem.bottom - qitem->ritem.top) / alto_fila());
    qitem->datosExtra = r;
    // This pointer is what marks the item as a text item for info_de_item, as well as being its
    // draw function.
    qitem->datos = reinterpret_cast<void *>(di_DibujaPaginaTexto);
    (void)d;
}

static void texto_en_dlog(qdlog qdlog, qitem qitem, const char *formato, BOOL entorno, va_list ap)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO_PUNTERO(qitem);
    ASERTO_PUNTERO(formato);
    if (qitem == NULL || formato == NULL) return;
    tguardar();
    // The dialog's font is needed before pon_texto, since the number of rows is worked out from
    // the height of the selected font. The caller's text state comes back at the end.
    dlg_SeleccionaFuente(qdlog);
    pon_texto(qdlog, qitem, formatea_todo(formato, entorno, ap));
    treponer();
}

// The text has no length limit, unlike that of the message boxes: formatea_todo grows its buffer
// until everything fits. What does not fit the item's rectangle is simply not drawn on the first
// page.
void di_TextoEnDlog(qdlog qdlog, qitem qitem, const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    texto_en_dlog(qdlog, qitem, formato, FALSO, ap);
    va_end(ap);
}

void di_TextoEnDlogEntorno(qdlog qdlog, qitem qitem, const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    texto_en_dlog(qdlog, qitem, formato, CIERTO, ap);
    va_end(ap);
}

// Can be called on any item, and twice on the same one: without a record it does nothing. The draw
// function stays in place but finds datosExtra NULL and draws nothing.
void di_LiberaTextoDlog(qitem qitem)
{
    infoDlog_t *r = info_de_item(qitem);
    if (r == NULL) return;
    cad_libera(r->ptxt);
    mem_free(r);
    qitem->datosExtra = NULL;
}

// The pointer still belongs to the item and is valid until its text is replaced or released.
const char *di_TextoDeItem(qitem qitem)
{
    infoDlog_t *r = info_de_item(qitem);
    return r != NULL ? r->ptxt : NULL;
}

infoDlog_t *di_InfoTexto(qitem qitem) { return info_de_item(qitem); }

static int16_t boton_medio(qdlog, qitem it, qevt)
{
    // The index was stored in datosExtra when the button was made. The dialog ends with -1, which
    // tells ejecuta_caja to take its result from s_indice, so this has to be set before the dialog
    // is ended.
    s_indice = static_cast<int16_t>(reinterpret_cast<intptr_t>(it->datosExtra));
    dlg_TerminaDlog(-1);
    return 0;
}

// Runs as the box ends, with 1 for its first button. Without a pending code the box just closes.
// With one, the first button leaves the program with that code, and any other ending first asks
// question 2148, where answering no leaves the program as well.
static int16_t fin_caja(qdlog, int16_t resultado)
{
    if (s_codigoPendiente == 0) return 1;
    int16_t codigo = s_codigoPendiente;
    if (resultado == 1) error_salir(codigo);   // the exit button
    // Cleared before the question, so the question's box, which runs through this same function,
    // ends as an ordinary one.
    s_codigoPendiente = 0;
    if (!di_DlogSiNoEntorno("#2148#")) error_salir(codigo);
    return 1;
}

namespace {
// Everything ejecuta_caja needs to build one box. The pointers are borrowed from the caller and
// have to stay valid only until the box returns.
typedef struct {
    const char *titulo;
    int16_t tipo;
    std::string texto;
    // Decides whether the icon and the text exist. With them they hold ids 0 and 1 and the options
    // start at 2; without them the options start at 0.
    BOOL conTexto;
    int16_t numBotones;
    const char **botones;
    int16_t numOpciones;
    int16_t tipoCheq;
    const char **opciones;
    // Its meaning follows tipoCheq: for check boxes an array of int, one mark for each option; for
    // buttons an array of int where 0 gives a greyed style; for radio buttons a single int with
    // the index of the chosen option.
    void *estados;
    BOOL entorno;
    dlg_func_item_t funcEdit;               // callback of every edit field
    std::vector<std::string> *editados;     // edit fields read back on accept
} caja_t;
}   // namespace

/* ---------------------------------------------------------------- box layout */

static int16_t ancho_de(qitem it) { return static_cast<int16_t>(it->ritem.right - it->ritem.left); }
static int16_t alto_de(qitem it) { return static_cast<int16_t>(it->ritem.bottom - it->ritem.top); }
static void coloca(qitem it, int32_t left, int32_t top, int32_t ancho, int32_t alto)
{
    it->ritem = {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + ancho),
                 static_cast<int16_t>(top + alto)};
    // The control's window does not follow the rectangle by itself, so it is moved along.
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

// The width of a button's label in the font its window draws it with (the
// window text, converted and with its '&' of the hot key taken out).
static int32_t ancho_etiqueta(qitem it)
{
    // Without a window there is no font to ask for, so the width is estimated as one cell for each
    // character.
    if (it->hWControl == NULL) return it->text != NULL ? static_cast<int32_t>(strlen(it->text)) * d_FONTX() : 0;
    char t[256];
    plat_ventana_texto(it->hWControl, t, sizeof t);
    std::string visto;
    for (size_t i = 0; t[i] != '\0'; i++) {
        // "&Salir" is measured as "Salir" and "A&&B" as "A&B", which is what the button shows.
        if (t[i] == '&' && t[i + 1] != '&') continue;   // the hot-key mark
        if (t[i] == '&') i++;                            // "&&" shows one '&'
        visto += t[i];
    }
    int32_t ancho = 0, alto = 0;
    plat_dc_t *dc = plat_ventana_dc(it->hWControl);
    if (dc == NULL) return static_cast<int32_t>(visto.size()) * d_FONTX();
    // The window's drawing context does not start with the control's font, so it is selected by
    // hand. NULL means the control has none of its own, and the context's font is then used.
    plat_fuente_t *f = reinterpret_cast<plat_fuente_t *>(plat_mensaje_envia(it->hWControl, PLAT_WM_GETFONT, 0, 0));
    if (f != NULL) plat_dc_pon_fuente(dc, f);
    plat_dc_tamanyo_texto(dc, visto.c_str(), static_cast<int>(visto.size()), &ancho, &alto);
    plat_ventana_libera_dc(it->hWControl, dc);
    return ancho;
}

// A button as wide as its label and one cell on each side: the frame, the
// mark of the default button and the focus rectangle take the pixels that
// the width of the label's cells alone leaves.
static void ensancha_boton(qitem it)
{
    int32_t minimo = ancho_etiqueta(it) + 2 * d_FONTX();
    // Only widens: a label of 70 pixels with cells of 8 asks for 86, and a button already that
    // wide keeps its size.
    if (it->ritem.right - it->ritem.left >= minimo) return;
    it->ritem.right = static_cast<int16_t>(it->ritem.left + minimo);
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

static void di_DisponCaja(qdlog d, const char *titulo, qitem icono, infoDlog_t *info, const std::vector<qitem> &opciones,
                   const std::vector<qitem> &botones, int16_t tipoOpcion)
{
    int16_t m = margen(), h = alto_fila();
    // Done before anything is measured, because the widths of the buttons and options decide the
    // smallest width of the box.
    for (qitem b : botones) ensancha_boton(b);
    for (qitem o : opciones)
        if (o->tipo == _Boton) ensancha_boton(o);
    rect16_t W;
    dlg_AreaTrabajo(&W);
    int32_t t = titulo != NULL ? 5 : 0, c = titulo != NULL ? plat_metrica_sistema(PLAT_SM_CYCAPTION) : 0;
    // Besides its text the title bar is given room for three small caption buttons.
    int32_t anchoTitulo = titulo != NULL ? d_AnchoTexto(titulo) + 3 * plat_metrica_sistema(PLAT_SM_CXSMSIZE) : 0;
    int32_t cx_icon = 0, altoIcono = 0;
    if (icono != NULL && icono->datos != NULL) {
        // An icon of 32 pixels with a margin of 8 makes cx_icon 36 and altoIcono 40. With rows of
        // 28 that height is rounded up below to 2 rows, the ones whose text is indented.
        int16_t npix = static_cast<qicon>(icono->datos)->npix;
        cx_icon = npix + m / 2;
        altoIcono = npix + m;
    }
    int32_t nOpciones = static_cast<int32_t>(opciones.size()), masAncha = 0, fila = 0;
    for (qitem o : opciones) masAncha = std::max<int32_t>(masAncha, ancho_de(o) + m);
    for (qitem b : botones) fila += ancho_de(b) + m;
    int32_t fx = std::max<int16_t>(1, d_FONTX());
    // The largest width is a whole number of cells, three less than the work area holds. With an
    // area of 800, a margin of 8, a title and cells of 8, 785 / 8 gives 98, less 3 is 95, so 760
    // pixels.
    int32_t cx_max = fx * ((W.right - W.left - m - t - 2) / fx - 3);
    if (tipoOpcion == _ScrollText) masAncha = cx_max;
    int32_t cx_min = std::max({anchoTitulo, fila, masAncha});
    int32_t lins_icon = altoIcono > 0 ? (altoIcono + h - 1) / h : 0;
    // Three rows are kept back, and one more for each option; the text can still have as many rows
    // as the icon covers, however many options there are.
    int32_t lins_max = std::max<int32_t>((W.bottom - W.top - t - c - 2) / h - 3 - nOpciones, lins_icon);
    if (info != NULL) {
        info->cx_icon = static_cast<int16_t>(cx_icon);
        info->lins_icon = static_cast<int16_t>(lins_icon);
        // These limits establish what di_DimensionaTexto asserts: cx_icon no larger than cx_min
        // and smaller than cx_max.
        cx_min = std::max<int32_t>(cx_min, cx_icon);
        cx_max = std::max<int32_t>(std::min<int32_t>(cx_max, SHRT_MAX), cx_icon + 1);
        cx_min = std::min(cx_min, cx_max);
        di_DimensionaTexto(d, info, static_cast<int16_t>(cx_min), static_cast<int16_t>(cx_max),
                           static_cast<int16_t>(lins_icon), static_cast<int16_t>(std::max<int32_t>(lins_max, 1)));
    }
    rect16_t R;
    // The options and buttons are placed relative to this rectangle, so the text has to have its
    // final size by now. A box without text uses an empty one of no height in its place.
    if (info != NULL && info->item != NULL) R = info->item->ritem;
    else R = {m, m, static_cast<int16_t>(m + cx_min - m / 2), m};
    int32_t Rw = R.right - R.left, k = 1;
    if (tipoOpcion == _ScrollText && nOpciones > 0) {
        // Scrolling texts share the rows left under the text. With 336 pixels free and rows of 28
        // there are 12, less 3 is 9, and two such options get 4 rows each.
        k = ((W.bottom - R.bottom - t - c - 2) / h - 3) / nOpciones;
        if (k < 1) k = 1;
    }
    // The options are centred as one block as wide as the widest and share their left edge, so
    // check marks and radio marks line up.
    int32_t xo = R.left + (Rw - masAncha) / 2;
    for (int32_t j = 0; j < nOpciones; j++) {
        qitem o = opciones[static_cast<size_t>(j)];
        // Buttons and scrolling texts are stretched to the width of the block, while the other
        // kinds keep their own width.
        int32_t ancho = o->tipo == _Boton || o->tipo == _ScrollText ? masAncha : ancho_de(o);
        int32_t alto = o->tipo == _ScrollText ? k * h : alto_de(o);
        coloca(o, xo, R.bottom + m / 2 + j * k * h, ancho, alto);
    }
    int32_t libre = Rw - fila, x = R.left, n = static_cast<int32_t>(botones.size());
    int32_t top = R.bottom + m / 2 + (nOpciones > 0 ? (nOpciones * k + 1) * h : 0);
    for (int32_t i = 0; i < n; i++) {
        qitem b = botones[static_cast<size_t>(i)];
        // The spare width is divided among the buttons still to be placed, so rounding loses
        // nothing: 10 pixels over three buttons go out as 3, 3 and 4. Half of each share goes
        // before the button.
        int32_t hueco = libre / (n - i), w = ancho_de(b);
        coloca(b, x + hueco / 2 + m / 2, top, w, alto_de(b));
        x += hueco + m + w;
        libre -= hueco;
    }
}

// Builds, lays out, runs and frees a box of any kind. The result is 0 for the first button,
// numBotones - 1 for the cancel ending, k for a middle button k, and numBotones + k for an option
// button k. It also gives 0 when the dialog cannot be created.
static int16_t ejecuta_caja(const caja_t &c)
{
    ASERTO(c.tipo >= 0 && c.tipo <= 4);
    int16_t tipo = c.tipo >= 0 && c.tipo <= 4 ? c.tipo : 0;
    ASERTO(c.numBotones > 0 || c.tipoCheq == _Boton);
    gguardar();
    tguardar();
    ginicializa();
    tinicializa();
    std::string titulo = di_ExpandeTexto(c.titulo, c.entorno);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, titulo.empty() ? NULL : titulo.c_str(), s_tipos[tipo].titulo, s_tipos[tipo].fondo);
    ASERTO((d) != NULL);
    if (d == NULL) {
        greponer();
        treponer();
        return 0;
    }
    // an Entorno box is built with the environment's resource set open
    int16_t entornoAbierto = c.entorno ? res_AbreRecursos(ENTORNO_RECURSOS, RES_IDIOMA_DEFECTO) : -1;
    // every item at the first cell; the layout places them afterwards
    int16_t id = 0, x, y;
    res_CeldaAPunto(1, 1, &x, &y);
    qitem itemTexto = NULL, itemIcono = NULL;
    std::vector<qitem> opciones, botones;
    if (c.conTexto) {
        int16_t ref = s_tipos[tipo].icono;
        itemIcono = dlg_NuevoItem(d, ENTORNO_RECURSOS, id++, x, y, 0, 0, 1, NULL, s_tipos[tipo].colorIcono, _Icono,
                                  &ref, NULL);
        itemTexto = dlg_NuevoItem(d, NULL, id++, x, y, static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 1), 1,
                                  NULL, 7, _UserItem, NULL, NULL);
        // The item frees its text with cad_libera, so it is given a copy and not the box's own
        // string.
        if (itemTexto != NULL) pon_texto(d, itemTexto, cad_duplica(c.texto.c_str()));
    }
    for (int16_t k = 0; k < c.numOpciones; k++) {
        std::string o = di_ExpandeTexto(c.opciones[k], c.entorno);
        BYTE flags = 1, color = 7;
        // Bit 2 of the flags is the mark of a check box or radio button; the same bit is read back
        // after the dialog.
        if (c.tipoCheq == _CajaChequeo && c.estados != NULL && static_cast<int *>(c.estados)[k]) flags = 3;
        if (c.tipoCheq == _Boton && c.estados != NULL && static_cast<int *>(c.estados)[k] == 0) flags = 0, color = 8;
        if (c.tipoCheq == _RadioBoton && c.estados != NULL && *static_cast<int *>(c.estados) == k) flags = 3;
        dlg_func_item_t f = c.tipoCheq == _Boton ? boton_medio : c.tipoCheq == _EditText ? c.funcEdit : NULL;
        qitem it = dlg_NuevoItem(d, NULL, id++, x, y, 0, 0, flags, o.c_str(), color, static_cast<BYTE>(c.tipoCheq), NULL, f);
        // The id was already used up even though the item failed, so option k keeps the id that
        // the code after the dialog looks for.
        if (it == NULL) continue;
        if (c.tipoCheq == _Boton || c.tipoCheq == _CajaChequeo || c.tipoCheq == _RadioBoton) i_TeclaSubrayado(it);
        opciones.push_back(it);
        // Numbered after the ordinary buttons: with a single button, the first option ends the box
        // with 1 and the second with 2.
        if (c.tipoCheq == _Boton) it->datosExtra = reinterpret_cast<void *>(static_cast<intptr_t>(c.numBotones + k));
        if (c.tipoCheq == _EditText && k == 0) d->itemFoco = it;   // the first edit field has the focus
    }
    for (int16_t k = 0; k < c.numBotones; k++) {
        std::string b = di_ExpandeTexto(c.botones[k], c.entorno);
        // The first button is the OK one even when it is the only one, the last of several is the
        // cancel one, and those between are plain buttons that report through boton_medio. For
        // yes, no and cancel, only "no" is plain.
        BYTE kind = k == 0 ? _BotonOK : (k == c.numBotones - 1 ? _BotonCancel : _Boton);
        qitem it = dlg_NuevoItem(d, NULL, id++, x, y, 0, 0, 1, b.c_str(), 7, kind, NULL, kind == _Boton ? boton_medio : NULL);
        if (it == NULL) continue;
        i_TeclaSubrayado(it);   // "_" before the hot-key letter
        botones.push_back(it);
        if (k == 0 && c.tipoCheq != _EditText) d->itemFoco = it;   // the first button has the focus
        if (kind == _Boton) it->datosExtra = reinterpret_cast<void *>(static_cast<intptr_t>(k));
    }
    infoDlog_t *info = di_InfoTexto(itemTexto);
    if (info != NULL) dlg_SetDatosExtraDlog(d, info);   // the box finds its text through the dialog
    // Comes after every item has been created, because their widths and number decide the size of
    // the box.
    di_DisponCaja(d, titulo.empty() ? NULL : titulo.c_str(), itemIcono, info, opciones, botones, c.tipoCheq);
    if (entornoAbierto >= 0) res_CierraRecursos();
    s_indice = 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    if (s_observadorDib != NULL) dlg_SetFuncDib(d, s_observadorDib);
    int16_t r = dlg_EjecutaDlogFunc(d, fin_caja);
    // Translates the dialog's ending into a button index. With three buttons, ending by cancel
    // gives 2, the same as pressing the last one, and the middle one gives the 1 that boton_medio
    // stored.
    int16_t resultado = r == 1 ? 0 : r == 0 ? static_cast<int16_t>(c.numBotones - 1) : s_indice;
    // The caller's marks are written only when the box was not cancelled, so after cancelling they
    // still hold what was passed in.
    if ((r == 1 || r == -1) && c.tipoCheq == _CajaChequeo && c.estados != NULL) {
        for (int16_t k = 0; k < c.numOpciones; k++) {
            qitem it = dlg_GetItem(d, static_cast<int16_t>((c.conTexto ? 2 : 0) + k));
            if (it != NULL) static_cast<int *>(c.estados)[k] = (it->flags & 2) ? 1 : 0;
        }
    }
    int16_t primera = c.conTexto ? 2 : 0;   // id of the first option item
    if ((r == 1 || r == -1) && c.tipoCheq == _RadioBoton && c.estados != NULL && c.numOpciones > 0) {
        // radio[0] points at the marked item, and its id less that of the first option is the
        // index to return. With none marked the caller's value is left as it was.
        int16_t marcado = d->radio[0] != NULL ? static_cast<int16_t>(d->radio[0]->id - primera) : -1;
        if (marcado >= 0 && marcado < c.numOpciones) *static_cast<int *>(c.estados) = marcado;
    }
    if ((r == 1 || r == -1) && c.tipoCheq == _EditText && c.editados != NULL) {
        c.editados->clear();
        for (int16_t k = 0; k < c.numOpciones; k++) {
            qitem it = dlg_GetItem(d, static_cast<int16_t>(primera + k));
            const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
            // One entry goes in for each field found, an empty one when it has no text, so
            // positions match those of the fields.
            if (it != NULL) c.editados->push_back(t != NULL ? t : "");
        }
        ASERTO(static_cast<int16_t>(c.editados->size()) == c.numOpciones);
    }
    // The dialog still points at the text record, so the link is cut before the record is freed.
    dlg_SetDatosExtraDlog(d, NULL);
    di_LiberaTextoDlog(itemTexto);   // the text record first, then the dialog
    dlg_LiberaDlog(d);
    greponer();
    treponer();
    return resultado;
}

// Boxes with buttons only: logged and answered 0 in a test run when they have one button.
static int16_t caja_botones(const char *titulo, int16_t tipo, const std::string &texto, int16_t numBotones,
                            const char **botones, BOOL entorno)
{
    if (en_test() && numBotones == 1) {
        msg_graba_log_test(texto.c_str());
        if (!se_muestra_en_test()) return 0;
    }
    // Even an empty text counts as one here, so these boxes have their icon and text items in
    // every case.
    caja_t c = {titulo, tipo, texto, CIERTO, numBotones, botones, 0, 0, NULL, NULL, entorno, NULL, NULL};
    return ejecuta_caja(c);
}

// Gives the index of the button pressed, from 0; closing the box without choosing counts as the
// last button.
int16_t di_DlogBotones(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], BOOL entorno, ...)
{
    va_list ap;
    va_start(ap, entorno);
    std::string t = di_FormateaTexto(texto, entorno, ap);
    va_end(ap);
    return caja_botones(titulo, tipoVentana, t, numBotones, textosBotones, entorno);
}

int16_t di_DlogGeneral(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], int16_t numOpciones, int16_t tipoCheq,
                       const char *textosOpciones[], void *estados, BOOL entorno, ...)
{
    va_list ap;
    va_start(ap, entorno);
    std::string t = di_FormateaTexto(texto, entorno, ap);
    va_end(ap);
    // Option buttons are numbered on from numBotones, so a caller has to take that number off the
    // result to get the option.
    if (tipoCheq == _Boton) ASERTO(numBotones <= 2);
    if (tipoCheq == _CajaChequeo || tipoCheq == _RadioBoton) ASERTO_TEXTO(estados != NULL, "aEstadoCajasChequeo != NULL");
    // Option buttons and scrolling texts are shown even in a test run, and so are boxes with two
    // or more buttons.
    if (en_test() && !se_muestra_en_test() && numBotones <= 1 && tipoCheq != _Boton && tipoCheq != _ScrollText) {
        if (s_codigoPendiente != 0) error_graba_log(t.c_str(), NULL, 0);
        else msg_graba_log_test(t.c_str());
        return 0;
    }
    // For edit fields estados is not data but the validation callback, passed through the same
    // pointer, and the edited texts are not handed back by this call; edita_texto is the way to
    // get them.
    caja_t c = {titulo, tipoVentana, t, texto != NULL, numBotones, textosBotones, numOpciones, tipoCheq,
                textosOpciones, tipoCheq == _EditText ? NULL : estados, entorno,
                tipoCheq == _EditText ? reinterpret_cast<dlg_func_item_t>(estados) : NULL, NULL};
    return ejecuta_caja(c);
}

static int16_t info(const char *formato, BOOL entorno, va_list ap)
{
    std::string t = di_FormateaTexto(formato, entorno, ap);
    const char *b[1] = {di_TextoContinuar(res_GetIdiomaDefecto())};
    caja_botones(NULL, 0, t, 1, b, entorno);
    return 0;
}

int16_t di_DlogInfo(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    info(formato, FALSO, ap);
    va_end(ap);
    return 0;
}

int16_t di_DlogInfoEntorno(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    info(formato, CIERTO, ap);
    va_end(ap);
    return 0;
}

// One-button error box, or exit-and-ignore with ignorar.
static int16_t error_caja(const char *formato, int16_t codigo, BOOL entorno, BOOL ignorar, va_list ap)
{
    std::string t = di_FormateaTexto(formato, entorno, ap);
    int16_t idioma = res_GetIdiomaDefecto();
    // With an exit code the first button leaves the program, so it reads as exit; without one the
    // box is only a notice and the button reads as continue.
    const char *b[2] = {codigo != 0 ? di_TextoSalir(idioma) : di_TextoContinuar(idioma), di_TextoIgnorar(idioma)};
    // An error box can be opened while another is up, so the outer box's code is kept and put
    // back.
    int16_t antes = s_codigoPendiente;
    s_codigoPendiente = codigo;
    int16_t r = caja_botones(NULL, 1, t, ignorar ? 2 : 1, b, entorno);
    s_codigoPendiente = antes;
    // A box with one button gives 0 however it is closed, and also when a test run only logs it,
    // so an error with a code reaches error_salir from here in those cases too. With the ignore
    // button, closing the box gives 1 and the program goes on.
    if (codigo != 0 && r == 0) error_salir(codigo);
    return ignorar ? 1 : 0;
}

int16_t di_DlogError(const char *formato, int16_t codigoSalida, ...)
{
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, FALSO, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorEntorno(const char *formato, int16_t codigoSalida, ...)
{
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, CIERTO, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorIgnorar(const char *formato, int16_t codigoSalida, ...)
{
    // Without a code the first button would have nothing to leave with, so the ignorable form
    // requires one.
    ASERTO_TEXTO(codigoSalida != 0, "salir");
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, FALSO, CIERTO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorIgnorarEntorno(const char *formato, int16_t codigoSalida, ...)
{
    ASERTO_TEXTO(codigoSalida != 0, "salir");
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, CIERTO, CIERTO, ap);
    va_end(ap);
    return r;
}

static int16_t si_no(const char *formato, BOOL entorno, int16_t numBotones, va_list ap)
{
    ASERTO(numBotones == 2 || numBotones == 3);
    std::string t = di_FormateaTexto(formato, entorno, ap);
    int16_t idioma = res_GetIdiomaDefecto();
    // The order fixes the results: 0 yes, 1 no, 2 cancel. Closing the box counts as the last
    // button shown, so it means no in a box of two and cancel in a box of three.
    const char *b[3] = {di_TextoSi(idioma), di_TextoNo(idioma), di_TextoCancelar(idioma)};
    int16_t antes = s_codigoPendiente;
    s_codigoPendiente = 0;   // a question asked from an error box is not under its code
    int16_t r = caja_botones(NULL, 2, t, numBotones, b, entorno);
    s_codigoPendiente = antes;
    return r;
}

int16_t di_DlogSiNo(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, FALSO, 2, ap);
    va_end(ap);
    // The box's index is turned round for the caller: yes, index 0, becomes 1, and anything else
    // becomes 0.
    return r == 0 ? 1 : 0;
}

int16_t di_DlogSiNoEntorno(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, CIERTO, 2, ap);
    va_end(ap);
    return r == 0 ? 1 : 0;
}

int16_t di_DlogSiNoCancelarEntorno(int16_t *respuesta, const char *formato, ...)
{
    ASERTO(respuesta != NULL);
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, CIERTO, 3, ap);
    va_end(ap);
    // On cancel *respuesta is not written, so the caller must look at the return value before
    // using it.
    if (r == 2) return 0;
    if (respuesta != NULL) *respuesta = r == 0 ? 1 : 0;
    return 1;
}

int16_t di_DlogInfoPars(const char *formato, BOOL entorno, va_list ap) { return info(formato, entorno, ap); }

int16_t di_DlogSiNoPars(const char *formato, BOOL entorno, va_list ap)
{
    return si_no(formato, entorno, 2, ap) == 0 ? 1 : 0;
}

int16_t di_DlogCajaChequeo(const char *texto, const char *etiqueta, int *marcada, ...)
{
    ASERTO_PUNTERO(marcada);
    va_list ap;
    va_start(ap, marcada);
    std::string t = di_FormateaTexto(texto, FALSO, ap);
    va_end(ap);
    // This box has two buttons and would otherwise wait in a test run, so it is logged and passed
    // over here instead of in caja_botones.
    if (en_test() && !se_muestra_en_test()) {
        msg_graba_log_test(t.c_str());
        return 1;   // as accepted, the mark unchanged
    }
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {etiqueta};
    // The box works on a copy reduced to 0 or 1, and the caller's mark changes only after
    // accepting.
    int estado[1] = {marcada != NULL && *marcada ? 1 : 0};
    caja_t c = {NULL, 2, t, texto != NULL, 2, b, 1, _CajaChequeo, o, estado, FALSO, NULL, NULL};
    int16_t r = ejecuta_caja(c);
    if (r != 0) return 0;
    if (marcada != NULL) *marcada = estado[0];
    return 1;
}

static int16_t opciones(const char *titulo, int16_t n, const char *textos[], BOOL entorno)
{
    // Cancel is the only ordinary button, so it has index 0, and closing the box also gives 0.
    // That leaves the results from 1 upwards to the options.
    const char *b[1] = {di_TextoCancelar(res_GetIdiomaDefecto())};
    caja_t c = {titulo, 2, "", FALSO, 1, b, n, _Boton, textos, NULL, entorno, NULL, NULL};
    int16_t r = ejecuta_caja(c);
    return r >= 1 ? r : 0;   // option k (from 0) ends the box as button result 1 + k
}

int16_t di_DlogOpciones(const char *titulo, int16_t numOpciones, const char *textos[])
{
    return opciones(titulo, numOpciones, textos, FALSO);
}

int16_t di_DlogOpcionesEntorno(const char *titulo, int16_t numOpciones, const char *textos[])
{
    return opciones(titulo, numOpciones, textos, CIERTO);
}

int16_t di_DlogOpcionesVisibles(const char *titulo, int16_t numOpciones, const char *textos[], const int16_t visibles[])
{
    // The shown options are packed together and pos remembers where each came from. With three
    // options and the second hidden, choosing the second one shown gives r = 2, pos[1] is 2, and
    // the result is 3.
    std::vector<const char *> v;
    std::vector<int16_t> pos;
    for (int16_t k = 0; k < numOpciones; k++)
        if (visibles == NULL || visibles[k]) {
            v.push_back(textos[k]);
            pos.push_back(k);
        }
    ASERTO_TEXTO(!v.empty(), "numopcVisibles > 0");
    if (v.empty()) return 0;
    int16_t r = di_DlogOpciones(titulo, static_cast<int16_t>(v.size()), v.data());
    return r == 0 ? 0 : static_cast<int16_t>(pos[static_cast<size_t>(r - 1)] + 1);
}

int16_t di_MenuOpciones(const char *titulo, array_t *nombres, void *, void *, uint32_t *elegida)
{
    ASERTO_PUNTERO(elegida);
    if (elegida == NULL) return 0;
    *elegida = 0xFFFFFFFFu;
    const uint32_t n = nombres != NULL ? arr_GetNumElementos(nombres) : 0;
    ASERTO_TEXTO(n > 0, "numOpcionesMenu > 0");
    // The boxes count options in 16 bits, so a longer list is refused instead of being cut.
    if (n == 0 || n > INT16_MAX) return 0;
    std::vector<const char *> textos;
    for (uint32_t i = 0; i < n; i++) {
        const char *t = arr_GetCADENA(nombres, i);
        textos.push_back(t != NULL ? t : "");
    }
    const int16_t r = di_DlogOpciones(titulo != NULL ? titulo : "", static_cast<int16_t>(n), textos.data());
    // di_DlogOpciones counts from 1 and keeps 0 for cancel, while the index handed back here
    // counts from 0. After a cancel *elegida keeps 0xFFFFFFFF.
    if (r <= 0 || static_cast<uint32_t>(r) > n) return 0;
    *elegida = static_cast<uint32_t>(r - 1);
    return 1;
}

/* ---------------------------------------------------------------- input boxes */

// The input boxes follow the rule of di_DlogGeneral in a test run: with two
// buttons they are always shown.
int16_t di_DlogRadioBotones(const char *titulo, const char *texto, int16_t numOpciones, const char *textos[],
                            int *marcada, ...)
{
    ASERTO_TEXTO(marcada != NULL, "aEstadoCajasChequeo != NULL");
    if (marcada == NULL) return 0;
    va_list ap;
    va_start(ap, marcada);
    std::string t = di_FormateaTexto(texto, FALSO, ap);
    va_end(ap);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    // The choice is made on a copy, so cancelling leaves the caller's value alone.
    int elegida = *marcada;
    caja_t c = {titulo, 2, t, texto != NULL, 2, b, numOpciones, _RadioBoton, textos, &elegida, FALSO, NULL, NULL};
    if (ejecuta_caja(c) != 0) return 0;
    *marcada = elegida;
    return 1;
}

// The field of a text box for a buffer padded with blanks: the text without
// them, under a width prefix of the padded length (one the caller gave is
// kept as it stands).
static std::string sin_blancos_finales(const std::string &campo)
{
    // "EJE" followed by five blanks becomes "[8]EJE", and four blanks alone become "[4]". The
    // number in brackets is the width of the field, not part of the text.
    const size_t fin = campo.find_last_not_of(' ');
    const size_t largo = fin == std::string::npos ? 0 : fin + 1;
    if (largo == campo.size() || campo.size() >= DLG_MAX_TEXTO) return campo;
    if (campo[0] == '[') {
        size_t k = 1;
        while (k < campo.size() && campo[k] >= '0' && campo[k] <= '9') k++;
        // At least one digit is needed between the brackets, so a text that merely starts with
        // "[]" is not taken for a width prefix.
        if (k > 1 && k < campo.size() && campo[k] == ']') return campo;
    }
    return "[" + std::to_string(campo.size()) + "]" + campo.substr(0, largo);
}

static int16_t edita_texto(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar,
                           BOOL entorno, va_list ap)
{
    ASERTO_PUNTERO(buffer);
    if (buffer == NULL) return 0;
    std::string t = di_FormateaTexto(texto, entorno, ap);
    // The length on entry serves as the capacity, so a caller pads the buffer with blanks up to
    // what may be typed: a buffer holding 8 characters gets at most 8 back.
    size_t largo = strlen(buffer);   // all the buffer is known to hold
    std::string campo = sin_blancos_finales(di_ExpandeTexto(buffer, entorno));
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {campo.c_str()};
    std::vector<std::string> editados;
    caja_t c = {titulo, 2, t, texto != NULL, 2, b, 1, _EditText, o, NULL, entorno, funcValidar, &editados};
    // Cancelling leaves the buffer untouched.
    if (ejecuta_caja(c) != 0 || editados.size() != 1) return 0;
    size_t n = std::min(largo, editados[0].size());   // never past the entry length
    memcpy(buffer, editados[0].data(), n);
    buffer[n] = '\0';
    return 1;
}

int16_t di_DlogEditTexto(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...)
{
    va_list ap;
    va_start(ap, funcValidar);
    int16_t r = edita_texto(titulo, texto, buffer, funcValidar, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogEditTextoEntorno(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...)
{
    va_list ap;
    va_start(ap, funcValidar);
    int16_t r = edita_texto(titulo, texto, buffer, funcValidar, CIERTO, ap);
    va_end(ap);
    return r;
}

// The numeric field of di_DlogEditValor: its range, step, last accepted value
// and the caller's callback.
static struct {
    double min, max, paso, ultimo;
    int anchoEdit;
    dlg_func_item_t func;
} s_datosEditNum = {0, 0, 0, 0, 0, NULL};

// Rounds to the nearest multiple of the step counted from 0, not from the minimum: 7.3 with a step
// of 0.5 gives 7.5. Exact halves go up, so -2.5 with a step of 1 gives -2. A step of 0 or less
// leaves the value alone.
static double a_paso(double v, double paso) { return paso > 0 ? std::floor(v / paso + 0.5) * paso : v; }

// Whenever the field is committed: a text that is no number or lies outside
// the range gives back the last accepted value; the value goes to the step
// and back into the field; then the caller's callback decides.
static int16_t valida_valor(qdlog d, qitem it, qevt e)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    double v = t != NULL ? strtod(t, &fin) : 0;
    // fin == t means that no number was read at all; a number followed by other characters is
    // accepted for its leading part, so "12abc" counts as 12. Infinity and NaN are turned down
    // like a value outside the range.
    if (t == NULL || fin == t || !std::isfinite(v) || v < s_datosEditNum.min || v > s_datosEditNum.max)
        v = s_datosEditNum.ultimo;
    v = a_paso(v, s_datosEditNum.paso);
    s_datosEditNum.ultimo = v;
    char buf[64];
    snprintf(buf, sizeof buf, "%*g", s_datosEditNum.anchoEdit, v);
    dlg_SetTextoItem(d, it, buf);
    // Called after the field has been rewritten, so the callback reads the rounded value and not
    // what was typed. Without a callback the value is accepted.
    return s_datosEditNum.func != NULL ? s_datosEditNum.func(d, it, e) : 1;
}

int16_t di_DlogEditValor(const char *titulo, const char *texto, double *valor, double min, double max, double paso,
                         dlg_func_item_t func, ...)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return 0;
    double v = a_paso(*valor, paso);
    ASERTO_TEXTO(v >= min && v <= max, "*edit >= valor_min && *edit <= valor_max");
    // Written as a negation so that NaN, for which both comparisons fail, is refused too. No box
    // is shown in that case.
    if (!(v >= min && v <= max)) return 0;
    char a[64], b[64];
    // The field is as wide as the longer of the two limits taken one step further out. For 0 to
    // 100 in steps of 0.5 these are "100.5" and "-0.5", so 5 characters.
    int ancho = std::max(snprintf(a, sizeof a, "%g", max + paso), snprintf(b, sizeof b, "%g", min - paso));
    ASERTO_TEXTO(ancho < 25, "s_datosEditNum.anchoEdit < 25");
    if (ancho >= 25) return 0;
    va_list ap;
    va_start(ap, func);
    std::string t = di_FormateaTexto(texto, FALSO, ap);
    va_end(ap);
    auto antes = s_datosEditNum;   // a box asked from the caller's callback keeps this one's field
    s_datosEditNum = {min, max, paso, v, ancho, func};
    char campo[64];
    // With a width of 5 and a value of 20 the field text is "[5]   20": the width prefix, then the
    // number aligned to the right.
    snprintf(campo, sizeof campo, "[%d]%*g", ancho, ancho, v);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {campo};
    std::vector<std::string> editados;
    caja_t c = {titulo, 2, t, texto != NULL, 2, botones, 1, _EditText, o, NULL, FALSO, valida_valor, &editados};
    int16_t r = ejecuta_caja(c);
    // Put back before the result is looked at, so it happens after a cancel as well.
    s_datosEditNum = antes;
    if (r != 0 || editados.size() != 1) return 0;
    *valor = strtod(editados[0].c_str(), NULL);
    return 1;
}

/* ---------------------------------------------------------------- image box */

int16_t di_DlogImagen(const char *titulo, const char *fichMMN, int16_t n)
{
    ASERTO_PUNTERO(fichMMN);
    if (fichMMN == NULL) return 0;
    // This box has a picture and no buttons, so it does not go through ejecuta_caja and has to
    // save the drawing state, attach the observers and free the dialog by itself.
    gguardar();
    tguardar();
    ginicializa();
    tinicializa();
    std::string t = di_ExpandeTexto(titulo, FALSO);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, t.empty() ? NULL : t.c_str(), 7, 0);
    ASERTO((d) != NULL);
    if (d == NULL) {
        greponer();
        treponer();
        return 0;
    }
    int16_t x, y;
    res_CeldaAPunto(1, 1, &x, &y);
    qitem it = dlg_NuevoItem(d, NULL, 0, x, y, x, y, 0, NULL, 7, _UserItem, NULL, NULL);
    if (it != NULL) ubmp_ImagenItem(d, it, fichMMN, n);
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    if (s_observadorDib != NULL) dlg_SetFuncDib(d, s_observadorDib);
    dlg_EjecutaDlog(d);   // Enter and Escape end it
    dlg_LiberaDlog(d);
    greponer();
    treponer();
    return 0;
}

/* ---------------------------------------------------------------- a printable information box */

int16_t di_DlogInfoImprimible(const char *texto, const char *titulo, const array_t *lineas, const char *formato)
{
    ASERTO_PUNTERO(texto);
    std::vector<std::string> textos;
    textos.push_back(di_ExpandeTexto(texto != NULL ? texto : "", FALSO));
    const uint32_t n = lineas != NULL ? arr_GetNumElementos(lineas) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const char *l = arr_GetCADENA(lineas, i);
        char t[DI_TAM_TEXTO];
        // formato is applied to each line separately and needs one string conversion: "- %s" turns
        // "A" into "- A". The heading text is not passed through it.
        snprintf(t, sizeof t, formato != NULL ? formato : "%s", l != NULL ? l : "");
        textos.push_back(di_ExpandeTexto(t, FALSO));
    }
    std::string todo;
    for (size_t i = 0; i < textos.size(); i++) todo += (i > 0 ? "\n" : "") + textos[i];
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoImprimir(idioma), di_TextoContinuar(idioma)};
    // the text goes in as an argument: a '%' of a line is no format
    const int16_t r = di_DlogBotones(titulo, 0, "%s", 2, botones, FALSO, todo.c_str());
    // Button 0 is print. Continue and closing the box both give 1, and nothing is printed.
    if (r == 0) {
        vimpr_datos_t datos;
        vimpr_datos_defecto(&datos);
        char fichero[DGI_MAX_RUTA + 1] = "/usr/VELK/TEMPORAL/INFORMA.TXT";
        vimpr_salida_t *salida = im_SeleccionaSalida(&datos, FALSO, fichero);
        // NULL means that the choice of output was cancelled or no printer could be used; the
        // function still returns 0, the button pressed.
        if (salida != NULL) {
            array_t *cadenas = arr_Crear(0, elem_CADENA, 0);
            // Printing works from the separate lines and not from the joined text, which the box
            // cuts at DI_TAM_TEXTO - 1 characters, so a long list is printed with all its lines.
            for (const std::string &t : textos) arr_AnyadirCADENA(cadenas, t.c_str());
            im_ImprimeCadenas(salida, &datos, cadenas, CIERTO);
            arr_Destruir(cadenas);
        }
    }
    return r;
}

int16_t di_DlogListaTextos(const char *titulo, const char *cabecera, const array_t *textos, const char *fichero)
{
    std::vector<std::string> lineas;
    lineas.push_back(di_ExpandeTexto(cabecera != NULL ? cabecera : "", FALSO));
    const uint32_t n = textos != NULL ? arr_GetNumElementos(textos) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const char *l = arr_GetCADENA(textos, i);
        // Only the heading is expanded; the texts go to the box and the file as they are, and a
        // NULL one becomes an empty line.
        lineas.push_back(l != NULL ? l : "");
    }
    if (fichero != NULL && *fichero != '\0') {
        // Binary mode with an explicit "\r\n" gives the same line ends on any platform, since
        // nothing is translated. The file is written before the box is shown, and if it cannot be
        // opened the box appears all the same.
        FILE *f = lc_fopen(fichero, "wb", MODULO_FUENTE, __LINE__);
        if (f != NULL) {
            for (const std::string &l : lineas) std::fprintf(f, "%s\r\n", l.c_str());
            lc_fclose(f);
        }
    }
    std::string todo;
    for (size_t i = 0; i < lineas.size(); i++) todo += (i > 0 ? "\n" : "") + lineas[i];
    const char *botones[1] = {di_TextoAceptar(res_GetIdiomaDefecto())};
    // the texts go in as an argument: a '%' of a message is no format
    di_DlogBotones(titulo, 4, "%s", 1, botones, FALSO, todo.c_str());
    return 0;
}
