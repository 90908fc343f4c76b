// listaitm.cpp - list items: record, conversions, windows, layout, drawing,
// scrolling, the current cell, keys and in-place editing.
//
// Cell texts are OEM; the edit window over a cell holds ANSI as every window
// the platform draws, converted when it is set and when it is read, and
// the cells and column titles drawn straight on a context are converted
// as they are drawn.
#define MODULO_FUENTE "listaitm (DIALOGOS)"

#include "listaitm.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ayuda.h"
#include "bucledlg.h"
#include "control.h"
#include "dlgwin.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_cp.h"
#include "plat_contenido.h"
#include "plat_desplaza.h"
#include "plat_edicion.h"
#include "plat_entrada.h"
#include "plat_fuente.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Shows a caller's table as a grid of nested windows: an outer one with the title, one with the
// scroll bars, and in it the header and the cells. Values stay with the caller: funcDato gives a
// pointer to one, the column's conversion turns it into text, and funcCambio receives an edited
// one. A single edit window takes the keyboard for the whole list; it is parked read-only outside
// the view and laid over the current cell to edit it. View (lsup, cizq) and current cell (edlin,
// edcol) are shared by drawing, keys and mouse. li_InicClases must run before windows are made.
static_assert(offsetof(qlista_t, ncols) == offsetof(lista_celdas_t, ncols), "list cell state");
// Equal offsets let code that knows just lista_celdas_t read these fields through a pointer to the
// full record. Moving a field in one of the two structures stops the build here.
static_assert(offsetof(qlista_t, nlineas) == offsetof(lista_celdas_t, nlineas), "list cell state");
static_assert(offsetof(qlista_t, edlin) == offsetof(lista_celdas_t, edlin), "list cell state");
static_assert(offsetof(qlista_t, edcol) == offsetof(lista_celdas_t, edcol), "list cell state");
static_assert(offsetof(qlista_t, nvisibles) == offsetof(lista_celdas_t, nvisibles), "list cell state");
static_assert(offsetof(qlista_t, lsup) == offsetof(lista_celdas_t, lsup), "list cell state");
static_assert(offsetof(qlista_t, cizq) == offsetof(lista_celdas_t, cizq), "list cell state");

// Drawing, tips and the text functions all write here, so a pointer returned by li_TextoCelda or
// li_TextoActual holds its text only until the next of them runs. Callers that start an edit copy
// it first.
static char s_texto[LI_MAX_TEXTO + 1];     // the shared text buffer
// The procedure of the plain edit class, filled in by li_InicClases. proc_edit passes on to it
// whatever it does not treat itself.
static plat_proc_t LI_OLDEDITWNDPROC = NULL;

// A screen less than 500 pixels high, such as 640 by 480, gets smaller margins in the title, the
// header and the lines.
static BOOL pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }

qlista li_Lista(qitem it)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return NULL;
    ASERTO(it->tipo == _ListaItem);
    if (it->tipo != _ListaItem) return NULL;
    return static_cast<qlista>(it->datos);
}

// The windows carry their item as window data. Until that is set the answer is NULL, and the
// procedures fall back on the default handling.
static qlista lista_de_ventana(plat_hwnd_t h)
{
    qitem it = reinterpret_cast<qitem>(plat_ventana_datos(h));
    return it != NULL && it->tipo == _ListaItem ? static_cast<qlista>(it->datos) : NULL;
}

/* ---------------------------------------------------------------- conversions */

static void a_texto_i(const void *dat, char *str, const char *form, int16_t)
{
    ASERTO(dat != NULL && str != NULL && form != NULL);
    // The value is widened to what the column's format has to expect: an int for types i and c, a
    // long for l, a double for f and d. A format of another size would read the wrong argument.
    snprintf(str, LI_MAX_TEXTO + 1, form, static_cast<int>(*static_cast<const int16_t *>(dat)));
}
static void a_texto_l(const void *dat, char *str, const char *form, int16_t)
{
    ASERTO(dat != NULL && str != NULL && form != NULL);
    snprintf(str, LI_MAX_TEXTO + 1, form, static_cast<long>(*static_cast<const int32_t *>(dat)));
}
static void a_texto_f(const void *dat, char *str, const char *form, int16_t)
{
    ASERTO(dat != NULL && str != NULL && form != NULL);
    snprintf(str, LI_MAX_TEXTO + 1, form, static_cast<double>(*static_cast<const float *>(dat)));
}
static void a_texto_d(const void *dat, char *str, const char *form, int16_t)
{
    ASERTO(dat != NULL && str != NULL && form != NULL);
    snprintf(str, LI_MAX_TEXTO + 1, form, *static_cast<const double *>(dat));
}
static void a_texto_s(const void *dat, char *str, const char *form, int16_t lim)
{
    ASERTO(dat != NULL && str != NULL && form != NULL);
    // lim counts characters and the size includes the terminator, so 10 gives at most 10
    // characters. A negative or large lim leaves the whole buffer: drawing passes the column width
    // and gets a cut text, the tips pass LI_MAX_TEXTO and get the long one.
    size_t n = lim >= 0 && lim < LI_MAX_TEXTO ? static_cast<size_t>(lim) + 1 : LI_MAX_TEXTO + 1;
    snprintf(str, n, form, static_cast<const char *>(dat));
}

// The text after a number: only blanks may follow it.
static BOOL solo_blancos(const char *t)
{
    while (*t == ' ') t++;
    return *t == '\0';
}

// An integer read as the whole text; a blank text is 0, and a text that is
// not an integer (a letter in it) is refused.
static BOOL lee_entero(const char *str, long long min, long long max, long long *v)
{
    *v = 0;
    if (solo_blancos(str)) return CIERTO;
    char *fin = NULL;
    errno = 0;
    long long x = strtoll(str, &fin, 10);
    // When no digit was read, fin stays at the start. "12 " is taken, while "12a" stops at the
    // letter and is refused.
    if (fin == str || !solo_blancos(fin)) return FALSO;
    // Out of range is refused instead of wrapped: for an int16_t, 40000 would otherwise be stored
    // as -25536.
    if (errno == ERANGE || x < min || x > max) return FALSO;
    *v = x;
    return CIERTO;
}
// A real read as the whole text, as lee_entero.
static BOOL lee_real(const char *str, double *v)
{
    *v = 0;
    if (solo_blancos(str)) return CIERTO;
    char *fin = NULL;
    errno = 0;
    double x = strtod(str, &fin);
    // strtod also reads words such as "inf" and "nan", which the finite test turns away. ERANGE
    // catches a number too large for a double.
    if (fin == str || !solo_blancos(fin) || errno == ERANGE || !std::isfinite(x)) return FALSO;
    *v = x;
    return CIERTO;
}
static BOOL de_texto_i(void *dat, const char *str, int16_t)
{
    ASERTO(dat != NULL && str != NULL);
    long long v;
    if (!lee_entero(str, INT16_MIN, INT16_MAX, &v)) return FALSO;
    *static_cast<int16_t *>(dat) = static_cast<int16_t>(v);
    return CIERTO;
}
static BOOL de_texto_l(void *dat, const char *str, int16_t)
{
    ASERTO(dat != NULL && str != NULL);
    long long v;
    if (!lee_entero(str, INT32_MIN, INT32_MAX, &v)) return FALSO;
    *static_cast<int32_t *>(dat) = static_cast<int32_t>(v);
    return CIERTO;
}
static BOOL de_texto_f(void *dat, const char *str, int16_t)
{
    ASERTO(dat != NULL && str != NULL);
    double d;
    // The range is tested before the conversion, because a double such as 1e39 has no defined
    // value as a float.
    if (!lee_real(str, &d) || d > FLT_MAX || d < -FLT_MAX) return FALSO;
    *static_cast<float *>(dat) = static_cast<float>(d);
    return CIERTO;
}
static BOOL de_texto_d(void *dat, const char *str, int16_t)
{
    ASERTO(dat != NULL && str != NULL);
    double d;
    if (!lee_real(str, &d)) return FALSO;
    *static_cast<double *>(dat) = d;
    return CIERTO;
}
static BOOL de_texto_s(void *dat, const char *str, int16_t lim)
{
    ASERTO(dat != NULL && str != NULL);
    size_t n = strlen(str);
    // A longer text is cut to lim, not refused. dat must have room for the cut text and its
    // terminator.
    if (lim >= 0 && n > static_cast<size_t>(lim)) n = static_cast<size_t>(lim);
    memcpy(dat, str, n);
    static_cast<char *>(dat)[n] = '\0';
    return CIERTO;
}

// Needs ancho and tipo already set, since the size of a text column comes from its width. An
// unknown type gets no conversions: its cells are drawn without text and an edit of them is
// refused. Type c is stored like i, but dibuja_celda paints it as a patch of colour.
static void pon_tipo(qcol c)
{
    switch (c->tipo) {
    case 'c': case 'i': c->tamanyo = 2; c->aTexto = a_texto_i; c->deTexto = de_texto_i; break;
    case 'l': c->tamanyo = 4; c->aTexto = a_texto_l; c->deTexto = de_texto_l; break;
    case 'f': c->tamanyo = 4; c->aTexto = a_texto_f; c->deTexto = de_texto_f; break;
    case 'd': c->tamanyo = 8; c->aTexto = a_texto_d; c->deTexto = de_texto_d; break;
    case 's': c->tamanyo = static_cast<BYTE>(c->ancho + 1); c->aTexto = a_texto_s; c->deTexto = de_texto_s; break;
    default: c->tamanyo = 0; c->aTexto = NULL; c->deTexto = NULL; break;
    }
}

/* ---------------------------------------------------------------- sizes */

int16_t li_AltoTitulo(qitem it)
{
    // Without a title the height is 0, and the frame with the header and cells starts at the top
    // of the item.
    if (it == NULL || it->text == NULL || it->text[0] == '\0') return 0;
    return static_cast<int16_t>(d_FONTY() + (pequenya() ? 9 : 12));
}
int16_t li_AltoCabecera(void) { return static_cast<int16_t>(d_FONTY() + (pequenya() ? 9 : 12)); }
// One pixel less than li_AltoCabecera, where the cells begin. With a font of 16 on a large screen
// the header window is 27 high and the cells start at 28, which leaves one row between them.
static int16_t alto_ventana_cabecera(void) { return static_cast<int16_t>(d_FONTY() + (pequenya() ? 8 : 11)); }
int16_t li_AltoLinea(void) { return static_cast<int16_t>(d_FONTY() + (pequenya() ? 6 : 8)); }
// One character more than the text holds; dibuja_celda spreads it as a margin on both sides. A
// width of 10 with a font of 8 gives 88 pixels.
static int16_t ancho_col(qlista l, int16_t c) { return static_cast<int16_t>((l->col[c].ancho + 1) * d_FONTX()); }

int16_t li_AnchoColumnas(qlista l, int16_t desde, int16_t hasta)
{
    int32_t w = 0;
    // The range leaves out hasta and is held inside the existing columns. From cizq to a column it
    // therefore gives that column's left edge in the cells window.
    for (int16_t c = desde < 0 ? 0 : desde; c < hasta && c < l->ncols; c++) w += ancho_col(l, c);
    return static_cast<int16_t>(w);
}

void li_CalculaMarco(qitem it, int16_t w, int16_t h, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    int16_t T = li_AltoTitulo(it);
    int32_t V = plat_metrica_sistema(PLAT_SM_CXVSCROLL);
    ASERTO_TEXTO(V != 0, "dxScrollV");
    int32_t W = V + li_AnchoColumnas(l, 0, l->ncols);
    // The height of the horizontal bar is set aside only for a list of several columns that, with
    // the vertical bar, is wider than the space given.
    int32_t Hs = l->ncols > 1 && W > w ? plat_metrica_sistema(PLAT_SM_CYHSCROLL) : 0;
    int32_t avail = h - li_AltoCabecera() - T - Hs;
    ASERTO_TEXTO(avail > 0, "dyAux > 0");
    // Only whole lines are kept. With a font of 16 on a large screen, h = 210, a title and no
    // horizontal bar, 210 - 28 - 28 leaves 154, which holds 6 lines of 24. The frame is then 28 +
    // 144 = 172 high, and 10 pixels stay unused.
    int32_t n = avail > 0 ? avail / li_AltoLinea() : 0;
    *x = 0;
    *y = T;
    *ancho = static_cast<int16_t>(W < w ? W : w);
    *alto = static_cast<int16_t>(li_AltoCabecera() + n * li_AltoLinea() + Hs);
}

void li_AjustaTamanyo(qitem it)
{
    qlista l = li_Lista(it);
    if (l == NULL || it->hWControl == NULL) return;
    const rect16_t &r = it->ritem;
    // The window first takes the item's rectangle, widened by one pixel on each side, so that its
    // client area can be measured. The frame worked out from that area then gives the final size.
    BOOL resB = plat_ventana_mueve(it->hWControl, r.left - 1, r.top - 1, r.right - r.left + 2, r.bottom - r.top + 2, FALSO);
    ASERTO(resB);
    plat_rect_t rc;
    plat_ventana_rect_cliente(it->hWControl, &rc);
    int16_t x, y, w, a;
    li_CalculaMarco(it, static_cast<int16_t>(rc.der), static_cast<int16_t>(rc.abj), &x, &y, &w, &a);
    // The origin of 100 does not matter: after the borders are added, only the differences of the
    // edges are used.
    plat_rect_t ext = {100, 100, 100 + x + w, 100 + y + a};
    plat_ventana_ajusta_rect(&ext, plat_ventana_estilo(it->hWControl), plat_ventana_estilo_ext(it->hWControl));
    resB = plat_ventana_mueve(it->hWControl, r.left, r.top, ext.der - ext.izq, ext.abj - ext.arr, FALSO);
    ASERTO(resB);
}

/* ---------------------------------------------------------------- record */

void li_CreaLista(qdlog qdlog, qitem it, int ncols, const dx_columna_t *cols, BOOL crudo)
{
    qlista l = static_cast<qlista>(mem_calloc(1, sizeof(qlista_t)));
    l->ncols = static_cast<int16_t>(ncols > 0 ? ncols : 0);
    // No current cell until li_DefineLineas gives the list some lines.
    l->edlin = l->edcol = -1;
    l->qitem = it;
    l->rejillaV = l->rejillaH = 1;
    l->col = static_cast<qcol>(mem_calloc(l->ncols > 0 ? static_cast<size_t>(l->ncols) : 1, sizeof(columna_t)));
    int32_t suma = 0;
    for (int16_t k = 0; k < l->ncols; k++) {
        qcol c = &l->col[k];
        // Title and format are copied, so the caller's column table is not needed after this call.
        // A missing one becomes an empty text, which spares the other functions a test.
        c->titulo = cad_duplica(cols[k].titulo != NULL ? cols[k].titulo : "");
        c->formato = cad_duplica(cols[k].formato != NULL ? cols[k].formato : "");
        c->ancho = static_cast<BYTE>(cols[k].ancho > 0 ? cols[k].ancho : 0);
        c->tipo = static_cast<BYTE>(cols[k].tipo);
        c->estado = cols[k].estado;
        pon_tipo(c);
        suma += c->ancho + 1;
    }
    int32_t b4 = it->ritem.right - it->ritem.left;
    // Three columns of width 10 make 33 characters, 264 pixels with a font of 8. An item 250 wide
    // offers 248, so the columns do not fit.
    l->scrollHorz = suma * d_FONTX() > b4 - 2 && l->ncols > 1;
    // Has to come before the windows are made: the procedure of the outer window looks for the
    // record in the item while it is being created. With crudo set the list stays without windows.
    it->datos = l;
    if (!crudo && qdlog != NULL && qdlog->hdlg != NULL) dlg_CreaVentanaItem(qdlog, it, _ListaItem);
}

// The title cell pressed with the left button, while the button is down.
static struct {
    qlista l;
    int16_t col;
    BOOL dentro;
} s_pulsada = {NULL, -1, FALSO};

void li_LiberaRegistro(qlista l)
{
    ASERTO_PUNTERO(l);
    if (l == NULL) return;
    // A list freed while one of its titles is held down must not leave its pointer here, because
    // the mouse messages compare against it.
    if (s_pulsada.l == l) s_pulsada = {NULL, -1, FALSO};
    ASERTO_PUNTERO(l->col);
    // hdcAux is set only while a drawing runs, so a list must not be freed from inside its own
    // drawing functions.
    ASERTO(l->hdcAux == NULL);
    if (l->col != NULL) {
        for (int16_t k = 0; k < l->ncols; k++) {
            cad_libera(l->col[k].titulo);
            cad_libera(l->col[k].formato);
        }
        mem_free(l->col);
    }
    mem_free(l);
}

void li_LiberaLista(qitem it) { li_LiberaRegistro(li_Lista(it)); }

/* ---------------------------------------------------------------- definition */

void li_DefineLineas(qitem it, int16_t nLineas, li_func_dato_t funcDato, li_func_cambio_t funcCambio)
{
    qlista l = li_Lista(it);
    ASERTO_PUNTERO(l);
    if (l == NULL) return;
    l->nlineas = nLineas > 0 ? nLineas : 0;
    l->funcDato = funcDato;
    l->funcCambio = funcCambio;
    l->lsup = l->cizq = 0;
    // Cleared with the rest, so a state function has to be set after this call. Without one, no
    // cell is drawn grey.
    l->funcEstado = NULL;
    if (nLineas <= 0) {
        l->edlin = l->edcol = -1;
        dlg_HabilitaItem(it, FALSO);
    } else {
        // The first cell becomes the current one even when its column is not editable. A list
        // without lines has no current cell and is disabled.
        l->edlin = l->edcol = 0;
        dlg_HabilitaItem(it, CIERTO);
    }
    li_ActualizaBarras(it, FALSO);
    if (l->hceldas != NULL) plat_ventana_invalida(l->hceldas, NULL, FALSO);
}

void li_SetFuncDobleClic(qitem it, li_func_dobleclic_t f)
{
    qlista l = li_Lista(it);
    if (l != NULL) l->DobleClic = f;
}
void li_SetFuncPulsaColumna(qitem it, li_func_pulsa_t f)
{
    qlista l = li_Lista(it);
    if (l != NULL) l->PulsaColumna = f;
}
void li_SetFuncColumna(qitem it, int16_t ncol, li_func_dibujo_t f)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    ASERTO(ncol >= 0 && ncol < l->ncols);
    if (ncol >= 0 && ncol < l->ncols) l->col[ncol].funcDibujo = f;
}
// Unlike li_CambiaTituloColumna, this expands the title as a message text and repaints the header
// at once when the item is visible.
void li_SetTituloColumna(qitem it, int16_t ncol, const char *titulo)
{
    qlista l = li_Lista(it);
    ASERTO_PUNTERO(l);
    if (l == NULL) return;
    ASERTO(ncol >= 0 && ncol < l->ncols);
    if (ncol < 0 || ncol >= l->ncols) return;
    char *x = msg_expande(titulo != NULL ? titulo : "");
    cad_libera(l->col[ncol].titulo);
    l->col[ncol].titulo = cad_duplica(x);
    msg_libera(x);
    if (dlg_ItemVisible(it)) li_RedibujaCabecera(it);
}
// Takes the text as it stands and does not repaint. titulo must not be the column's own title,
// which is freed before the copy is made.
void li_CambiaTituloColumna(qitem it, int16_t ncol, const char *titulo)
{
    ASERTO_PUNTERO(titulo);
    qlista l = li_Lista(it);
    if (l == NULL || titulo == NULL) return;
    ASERTO(ncol >= 0 && ncol < l->ncols);
    if (ncol < 0 || ncol >= l->ncols) return;
    cad_libera(l->col[ncol].titulo);
    l->col[ncol].titulo = cad_duplica(titulo);
}
void li_SetEstadoColumna(qitem it, int16_t ncol, BYTE estado)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    ASERTO(estado == 0 || estado == 1);
    ASERTO(ncol >= 0 && ncol < l->ncols);
    // State 1 is the one that the click, typing, Tab and Enter look for before they edit. A column
    // in state 0 can hold the current cell but does not open the editor. Other values change
    // nothing.
    if ((estado == 0 || estado == 1) && ncol >= 0 && ncol < l->ncols) l->col[ncol].estado = estado;
}
void li_SetAyudaTitulosEnCeldas(qitem it, int16_t valor)
{
    qlista l = li_Lista(it);
    if (l != NULL) l->ayudaTitulos = valor;
}
void li_SetAyudaCeldas(qitem it, int16_t valor)
{
    qlista l = li_Lista(it);
    if (l != NULL) l->ayudaCeldas = valor;
}
int16_t li_GetNumLineas(qitem it)
{
    qlista l = li_Lista(it);
    return l != NULL ? l->nlineas : 0;
}

/* ---------------------------------------------------------------- cells and points */

void li_RectCelda(qlista l, int16_t lin, int16_t col, rect16_t *r)
{
    *r = {0, 0, 0, 0};
    // A cell that does not exist gets the all-zero rectangle, which li_VisibilidadRect counts as
    // not visible.
    if (lin < 0 || lin >= l->nlineas || col < 0 || col >= l->ncols) return;
    int16_t L = li_AltoLinea();
    r->top = static_cast<int16_t>((lin - l->lsup) * L);
    r->bottom = static_cast<int16_t>(r->top + L);
    // A column left of the view keeps its top and bottom but has no width, so vertical tests by
    // the caller still need care while the cell counts as hidden.
    if (col < l->cizq) return;   // empty, at 0
    r->left = li_AnchoColumnas(l, l->cizq, col);
    r->right = static_cast<int16_t>(r->left + ancho_col(l, col));
}

void li_RectCeldaDlg(qlista l, int16_t lin, int16_t col, rect16_t *r)
{
    li_RectCelda(l, lin, col, r);
    // Without windows the rectangle stays in the coordinates of the cells.
    if (l->hceldas == NULL || l->qitem == NULL) return;
    qdlog d = dlg_GetDlogItem(l->qitem);
    if (d == NULL || d->hdlg == NULL) return;
    // Two corners are enough to carry the rectangle from the cells window to the dialog.
    plat_punto_t p[2] = {{r->left, r->top}, {r->right, r->bottom}};
    plat_ventana_mapea_puntos(l->hceldas, d->hdlg, p, 2);
    *r = {static_cast<int16_t>(p[0].x), static_cast<int16_t>(p[0].y), static_cast<int16_t>(p[1].x),
          static_cast<int16_t>(p[1].y)};
}

BOOL li_CeldaEnPunto(qlista l, plat_punto_t p, int16_t *lin, int16_t *col)
{
    const rect16_t &rc = l->rcCeldas;
    *lin = -1;
    *col = -1;
    if (p.y > rc.top && p.y < rc.bottom) {
        int32_t x = (p.y - rc.top) / li_AltoLinea() + l->lsup;
        if (x < l->nlineas) *lin = static_cast<int16_t>(x);
    }
    // The two answers are set independently: lin may be valid while col is -1. Right of the last
    // column col becomes ncols, which the drawing treats as the empty filler. The function returns
    // CIERTO only for a cell that exists.
    if (!(p.x > rc.left && p.x < rc.right)) return FALSO;
    int32_t borde = rc.left;
    for (int16_t c = l->cizq; c < l->ncols; c++) {
        borde += ancho_col(l, c);
        if (p.x < borde) {
            *col = c;
            return *lin >= 0;
        }
    }
    *col = l->ncols;
    return FALSO;
}

int16_t li_VisibilidadRect(qlista l, const rect16_t *r, int16_t *dx, int16_t *dy)
{
    if (dx != NULL) *dx = 0;
    if (dy != NULL) *dy = 0;
    if (r->left >= r->right) return 0;
    const rect16_t &rc = l->rcCeldas;
    auto dentro = [&](int32_t x, int32_t y) { return x > rc.left && x < rc.right && y > rc.top && y < rc.bottom; };
    // Two opposite corners are tested, each one pixel inside the cell: 2 means both are in view
    // and 1 just one of them.
    int32_t x1 = r->left + 1, y1 = r->top + 1, x2 = r->right - 1, y2 = r->bottom - 1;
    int16_t v = static_cast<int16_t>(dentro(x1, y1) + dentro(x2, y2));
    // Each direction is tested alone, with the other coordinate at the middle of the view. In a
    // view 200 wide, a cell from 160 to 240 has 161 inside and 239 outside, so dx is 1 whatever
    // its line.
    int32_t my = (rc.top + rc.bottom) / 2, mx = (rc.left + rc.right) / 2;
    if (dx != NULL) *dx = static_cast<int16_t>(dentro(x1, my) + dentro(x2, my));
    if (dy != NULL) *dy = static_cast<int16_t>(dentro(mx, y1) + dentro(mx, y2));
    return v;
}

/* ---------------------------------------------------------------- drawing */

static BOOL tiene_foco(qlista l) { return l->edtext != NULL && plat_ventana_foco() == l->edtext; }
static plat_color_t sis(int i) { return plat_color_sistema(i); }

static void rellena(plat_dc_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat_color_t c)
{
    if (x2 <= x1 || y2 <= y1) return;
    plat_rect_t r = {x1, y1, x2, y2};
    plat_brocha_t b = plat_brocha_solida(c);
    plat_dc_rellena_rect(dc, &r, &b);
}

static void pon_fuente(plat_dc_t *dc)
{
    if (fnt_Creadas()) fnt_PonFuente(dc, static_cast<uint16_t>(tfuente_actual()), fnt_Rotacion(tfuente_actual()));
}

// derecha, abajo: whether the cell draws its right and bottom grid lines (a
// cell of a block leaves them to its neighbours, whose left and top lines lie there)
static void dibuja_celda(qitem it, qlista l, plat_dc_t *dc, int16_t lin, int16_t col, const rect16_t &r,
                         BOOL derecha = CIERTO, BOOL abajo = CIERTO);

// Marker of the standard drawing inside a column's own drawing.
static void dibujo_normal(qlista, int16_t, int16_t, int16_t, int16_t, int16_t, BOOL, const rect16_t *) { ERROR_INTERNO(); }

static void dibuja_celdas(qitem it, qlista l, int16_t primFila, int16_t ultFila, int16_t primCol, int16_t ultCol)
{
    if (l->hceldas == NULL || !plat_ventana_visible(l->hceldas)) return;
    ASERTO(primFila >= 0 && primFila <= ultFila);
    ASERTO(primCol >= 0 && primCol <= ultCol);
    // A context already in hdcAux belongs to a caller further up, such as the paint message or
    // li_Desplaza, and is left alone. Only a context taken here is released here.
    BOOL propio = l->hdcAux == NULL;
    plat_dc_t *dc = propio ? plat_ventana_dc(l->hceldas) : l->hdcAux;
    if (dc == NULL) return;
    l->hdcAux = dc;
    pon_fuente(dc);
    plat_color_t antes = plat_dc_pon_color_texto(dc, sis(PLAT_COLOR_WINDOWTEXT));
    // The last column may be ncols, one past the real ones: that is the filler up to the right
    // edge. Callers ask for ncols + 1 columns to have it drawn too.
    int16_t c1 = primCol > l->cizq ? primCol : l->cizq, c2 = ultCol < l->ncols ? ultCol : l->ncols;
    int16_t f1 = primFila > l->lsup ? primFila : l->lsup;
    int16_t f2 = static_cast<int16_t>(ultFila < l->lsup + l->nvisibles - 1 ? ultFila : l->lsup + l->nvisibles - 1);
    int16_t L = li_AltoLinea();
    int32_t x = li_AnchoColumnas(l, l->cizq, c1);
    for (int16_t c = c1; c <= c2 && x < l->rcCeldas.right; c++) {
        // The filler goes 10 pixels beyond the edge, which puts its right grid line out of sight.
        int32_t w = c < l->ncols ? ancho_col(l, c) : l->rcCeldas.right + 10 - x;
        for (int16_t f = f1; f <= f2; f++) {
            rect16_t r = {static_cast<int16_t>(x), static_cast<int16_t>((f - l->lsup) * L),
                          static_cast<int16_t>(x + w), static_cast<int16_t>((f - l->lsup + 1) * L)};
            dibuja_celda(it, l, dc, f, c, r, c == c2 || x + w >= l->rcCeldas.right, f == f2);
        }
        x += w;
    }
    // The current cell is drawn once more at the end, with its four grid lines, so that no cell of
    // the block is painted after it.
    if (l->edlin >= f1 && l->edlin <= f2 && l->edcol >= c1 && l->edcol <= c2) {
        rect16_t r;
        li_RectCelda(l, l->edlin, l->edcol, &r);
        if (li_VisibilidadRect(l, &r, NULL, NULL) > 0) dibuja_celda(it, l, dc, l->edlin, l->edcol, r);
    }
    plat_dc_pon_color_texto(dc, antes);
    if (propio) {
        plat_ventana_libera_dc(l->hceldas, dc);
        l->hdcAux = NULL;
    }
}

static void dibuja_celda(qitem it, qlista l, plat_dc_t *dc, int16_t lin, int16_t col, const rect16_t &r,
                         BOOL derecha, BOOL abajo)
{
    BOOL foco = tiene_foco(l);
    // Cells outside the table, such as the filler or the -1, -1 of an empty list, get their grid
    // and background and nothing else.
    BOOL real = lin >= 0 && lin < l->nlineas && col >= 0 && col < l->ncols;
    BOOL actual = real && lin == l->edlin && col == l->edcol;
    BOOL gris = FALSO;
    if (real && l->funcEstado != NULL) {
        int16_t e = l->funcEstado(it->id, lin, col);
        ASERTO(e == 0 || e == 1);
        // The state function answers 0 for a cell to be drawn grey and 1 for a normal one.
        gris = e == 0;
    }
    plat_color_t texto = actual ? sis(gris ? PLAT_COLOR_INACTIVECAPTIONTEXT : PLAT_COLOR_HIGHLIGHTTEXT)
                                : sis(gris ? PLAT_COLOR_GRAYTEXT : PLAT_COLOR_BTNTEXT);
    plat_color_t fondo_actual = sis(foco ? PLAT_COLOR_HIGHLIGHT : PLAT_COLOR_ACTIVECAPTION);
    // the grid, as one-pixel fills (faster than pen lines)
    if (l->rejillaV) {
        rellena(dc, r.left, r.top, r.left + 1, r.bottom + 1, 0);
        if (derecha) rellena(dc, r.right, r.top, r.right + 1, r.bottom + 1, 0);
    }
    if (l->rejillaH) {
        rellena(dc, r.left, r.top, r.right + 1, r.top + 1, 0);
        if (abajo) rellena(dc, r.left, r.bottom, r.right + 1, r.bottom + 1, 0);
    }
    qcol qc = real ? &l->col[col] : NULL;
    BOOL editando = li_Editando(l);
    // Under the marker dibujo_normal the background is left as it is, because the standard drawing
    // has been called from inside the column's own one, after this fill was done.
    if (qc == NULL || qc->funcDibujo != dibujo_normal) {
        int32_t x1 = r.left + (l->rejillaV ? 1 : 0), y1 = r.top + (l->rejillaH ? 1 : 0);
        rellena(dc, x1, y1, r.right, r.bottom, sis(PLAT_COLOR_WINDOW));
        // The highlight is left out during an edit, when the edit window lies over the cell.
        if (actual && !editando) rellena(dc, x1 + 2, y1 + 2, r.right - 2, r.bottom - 2, fondo_actual);
    }
    if (!real) return;
    if (qc->funcDibujo != NULL && qc->funcDibujo != dibujo_normal) {
        int16_t vis = li_VisibilidadRect(l, &r, NULL, NULL);
        if (vis == 0) return;
        rect16_t rr = r;
        // For a cell partly in view the rectangle given to the column's function stops 2 pixels
        // before the edge. The left and top passed beside it are still those of the whole cell.
        if (vis == 1 && rr.right > l->rcCeldas.right - 2) rr.right = static_cast<int16_t>(l->rcCeldas.right - 2);
        plat_rect_t clip = {rr.left, rr.top, rr.right + 1, rr.bottom + 1};
        plat_dc_clip_rect(dc, &clip);
        qlista guarda = l;
        qc->funcDibujo(guarda, r.left, r.top, lin, col, vis, actual, &rr);
        // The clipping has to go before the next cell is drawn with the same context.
        plat_dc_pon_clip(dc, NULL);
        return;
    }
    if (l->funcDato == NULL) return;
    const void *dato = l->funcDato(it->id, lin, col);
    if (dato == NULL) return;
    // Here the value is a colour code, of which the first byte is read. The patch needs no text
    // conversion, and it is painted before the test for editing below.
    if (qc->tipo == 'c') {
        BYTE codigo = *static_cast<const BYTE *>(dato);
        plat_rect_t m = {r.left + 3, r.top + 3, r.right - 2, r.bottom - 2};
        plat_dc_rellena_rect(dc, &m, pal_Brocha(dc, res_ColorRecurso(codigo)));
        return;
    }
    if (actual && editando) return;
    if (qc->aTexto == NULL) return;
    qc->aTexto(dato, s_texto, qc->formato, qc->ancho);
    int16_t fx = d_FONTX();
    // The spare character is split so that the halves add up to it for odd fonts too: 7 gives 3 on
    // the left and 4 on the right. coloca_edit uses the same margins, so the text does not jump
    // when the editor opens.
    plat_rect_t tr = {r.left + fx / 2, r.top + (pequenya() ? 3 : 4), r.right - (fx - fx / 2), r.bottom};
    if (actual) {
        plat_dc_pon_modo_fondo(dc, PLAT_OPAQUE);
        plat_dc_pon_color_fondo(dc, fondo_actual);
    } else {
        plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    }
    plat_dc_pon_color_texto(dc, texto);
    char visto[LI_MAX_TEXTO + 1];
    // The conversion changes its text in place, so it works on a copy and s_texto stays in OEM.
    snprintf(visto, sizeof visto, "%s", s_texto);
    cad_oem_a_ansi(visto, 1);   // the cell's OEM text as the context draws it
    plat_dc_texto_rect(dc, visto, -1, &tr, PLAT_DT_LEFT | PLAT_DT_SINGLELINE);
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
}

void li_RedibujaCeldas(qitem it, int16_t col, int16_t nCols, int16_t lin, int16_t nLins)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    // A count of zero or less means all of them, and the matching start is then ignored: four
    // zeros redraw the whole list.
    if (nCols <= 0) {
        col = 0;
        nCols = l->ncols;
    }
    if (nLins <= 0) {
        lin = 0;
        nLins = l->nlineas;
    }
    if (nCols == 0 || nLins == 0) return;
    dibuja_celdas(it, l, lin, static_cast<int16_t>(lin + nLins - 1), col, static_cast<int16_t>(col + nCols - 1));
}

void li_RedibujaCelda(qitem it, int16_t lin, int16_t col)
{
    // A negative position is normal here: it is the current cell of a list that had no lines.
    if (lin < 0 || col < 0) return;
    li_RedibujaCeldas(it, col, 1, lin, 1);
}

void li_DibujaCeldaNormal(qitem it, qlista l, int16_t, int16_t, int16_t lin, int16_t col)
{
    ASERTO(col >= 0 && col < l->ncols);
    if (col < 0 || col >= l->ncols) return;
    li_func_dibujo_t f = l->col[col].funcDibujo;
    // The marker takes the place of the column's function during this call. Without it
    // dibuja_celda would call that function again, which may be the one that called here, and so
    // on without end.
    l->col[col].funcDibujo = dibujo_normal;
    rect16_t r;
    li_RectCelda(l, lin, col, &r);
    // Inside a drawing the context in use is taken over, so the cell falls under the same
    // clipping. Outside one, li_RedibujaCelda gets its own.
    if (l->hdcAux != NULL) dibuja_celda(it, l, l->hdcAux, lin, col, r);
    else li_RedibujaCelda(it, lin, col);
    l->col[col].funcDibujo = f;
}

// The raised edge of a title that can be clicked, sunken while it is pressed.
static void borde_titulo(plat_dc_t *dc, const plat_rect_t &r, BOOL hundido)
{
    plat_pluma_t claro = plat_pluma(PLAT_PS_SOLID, 1, sis(PLAT_COLOR_BTNHIGHLIGHT));
    plat_pluma_t oscuro = plat_pluma(PLAT_PS_SOLID, 1, sis(PLAT_COLOR_BTNSHADOW));
    // The first pen draws the left and top edges, the second the right and bottom ones. Swapping
    // light and dark is what makes the title look pressed.
    plat_pluma_t antes = plat_dc_pon_pluma(dc, hundido ? &oscuro : &claro);
    plat_dc_mueve_a(dc, r.izq, r.abj - 1, NULL);
    plat_dc_linea_a(dc, r.izq, r.arr);
    plat_dc_linea_a(dc, r.der - 1, r.arr);
    plat_dc_pon_pluma(dc, hundido ? &claro : &oscuro);
    plat_dc_linea_a(dc, r.der - 1, r.abj - 1);
    plat_dc_linea_a(dc, r.izq, r.abj - 1);
    plat_dc_pon_pluma(dc, &antes);
}

static void dibuja_cabecera(qitem it, qlista l, plat_dc_t *dc)
{
    plat_rect_t rc;
    plat_ventana_rect_cliente(l->hcabecera, &rc);
    BOOL foco = tiene_foco(l);
    pon_fuente(dc);
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, sis(foco ? PLAT_COLOR_HIGHLIGHTTEXT : PLAT_COLOR_BTNTEXT));
    plat_brocha_t negra = plat_brocha_solida(0);
    int32_t x = 0;
    // Starts at cizq so that the titles keep over their columns. The extra step at ncols paints
    // the rest of the header and has no text.
    for (int16_t c = l->cizq; c <= l->ncols && x < rc.der; c++) {
        int32_t w = c < l->ncols ? ancho_col(l, c) : rc.der - x;
        plat_rect_t r = {x, 0, x + w, rc.abj};
        rellena(dc, r.izq, r.arr, r.der, r.abj, sis(foco ? PLAT_COLOR_HIGHLIGHT : PLAT_COLOR_BTNFACE));
        if (l->PulsaColumna != NULL) borde_titulo(dc, r, s_pulsada.l == l && s_pulsada.col == c && s_pulsada.dentro);
        else plat_dc_marco_rect(dc, &r, &negra);
        if (c < l->ncols) {
            char *t = cad_duplica(l->col[c].titulo);
            // A title such as "Diam#Diameter in mm" shows "Diam" here; li_TextoAyuda uses the part
            // after the mark as the tip.
            char *h = strchr(t, '#');
            if (h != NULL) *h = '\0';   // the title ends before its '#'
            cad_oem_a_ansi(t, 1);
            int16_t fx = d_FONTX();
            plat_rect_t tr = {x + fx / 2, 0, x + w - (fx - fx / 2), rc.abj};
            plat_dc_texto_rect(dc, t, -1, &tr, PLAT_DT_LEFT | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE);
            cad_libera(t);
        }
        x += w;
    }
    (void)it;
}

void li_RedibujaCabecera(qitem it)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->hcabecera == NULL || !plat_ventana_visible(l->hcabecera)) return;
    // Painted at once on the window's context, without waiting for a paint message, so a scroll, a
    // change of focus or a pressed title shows immediately.
    plat_dc_t *dc = plat_ventana_dc(l->hcabecera);
    if (dc == NULL) return;
    dibuja_cabecera(it, l, dc);
    plat_ventana_libera_dc(l->hcabecera, dc);
}

static void dibuja_titulo(qitem it, qlista l, plat_dc_t *dc)
{
    if (it->text == NULL || it->text[0] == '\0' || it->hWControl == NULL) return;
    plat_rect_t rc;
    plat_ventana_rect_cliente(it->hWControl, &rc);
    BOOL foco = tiene_foco(l);
    plat_rect_t r = {0, 0, rc.der, li_AltoTitulo(it)};
    rellena(dc, r.izq, r.arr, r.der, r.abj, sis(foco ? PLAT_COLOR_HIGHLIGHT : PLAT_COLOR_BTNFACE));
    plat_brocha_t claro = plat_brocha_solida(sis(PLAT_COLOR_BTNHIGHLIGHT));
    plat_dc_marco_rect(dc, &r, &claro);
    pon_fuente(dc);
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, sis(foco ? PLAT_COLOR_HIGHLIGHTTEXT : PLAT_COLOR_BTNTEXT));
    char *t = cad_duplica(it->text);
    cad_oem_a_ansi(t, 1);
    plat_dc_texto_rect(dc, t, -1, &r, PLAT_DT_CENTER | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE | PLAT_DT_END_ELLIPSIS);
    cad_libera(t);
}

static void redibuja_titulo(qitem it, qlista l)
{
    if (it->hWControl == NULL || !plat_ventana_visible(it->hWControl)) return;
    plat_dc_t *dc = plat_ventana_dc(it->hWControl);
    if (dc == NULL) return;
    dibuja_titulo(it, l, dc);
    plat_ventana_libera_dc(it->hWControl, dc);
}

/* ---------------------------------------------------------------- scroll bars and scrolling */

int16_t li_MaxColIzq(qlista l)
{
    // Finds the furthest useful first column by adding widths from the last one backwards. With
    // three columns of 88 in a view of 200, the sums are 88, 176 and 264, so column 0 no longer
    // fits and the answer is 1. Zero means that all the columns fit and there is nothing to
    // scroll.
    int32_t ancho = l->rcCeldas.right - l->rcCeldas.left, w = 0;
    for (int16_t c = static_cast<int16_t>(l->ncols - 1); c >= 0; c--) {
        w += ancho_col(l, c);
        // A last column that is wider than the view by itself is still allowed as the first one.
        if (w > ancho) return static_cast<int16_t>(c + 1 < l->ncols ? c + 1 : c);
    }
    return 0;
}

static void pon_barras(qlista l, BOOL soloPos)
{
    if (l->hcolumnas == NULL) return;
    plat_desplaza_info_t v = {};
    // The vertical bar is disabled, not removed, when all the lines fit, so the width of the cells
    // does not change.
    v.mascara = soloPos ? PLAT_SIF_POS : PLAT_SIF_ALL | PLAT_SIF_DISABLENOSCROLL;
    v.min = 0;
    v.max = l->nlineas > 0 ? l->nlineas - 1 : 0;
    // With the page set to the visible lines, the thumb stops where li_Desplaza does: for 100
    // lines and 10 visible, the last position is 99 - 10 + 1 = 90.
    v.pagina = static_cast<uint32_t>(l->nvisibles);
    v.pos = l->lsup;
    plat_desplaza_pon_info(l->hcolumnas, PLAT_SB_VERT, &v, CIERTO);
    int16_t m = li_MaxColIzq(l);
    plat_desplaza_info_t h = {};
    h.mascara = soloPos ? PLAT_SIF_POS : PLAT_SIF_ALL;
    h.min = 0;
    h.max = m;
    h.pagina = m > 0 ? 1 : 0;
    h.pos = l->cizq;
    // A page as large as the range takes the horizontal bar away when the columns fit. This bar
    // counts columns, not pixels.
    if (!soloPos && m == 0) {
        h.max = 0;
        h.pagina = 1;
    }
    plat_desplaza_pon_info(l->hcolumnas, PLAT_SB_HORZ, &h, CIERTO);
}

void li_ActualizaBarras(qitem it, BOOL soloPos)
{
    qlista l = li_Lista(it);
    ASERTO_PUNTERO(l);
    if (l == NULL || it->hWControl == NULL) return;
    pon_barras(l, soloPos);
}

static void coloca_edit(qlista l, BOOL editar);

void li_Desplaza(qitem it, int16_t lsup, int16_t cizq)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    // The upper limit goes first and zero last: 3 lines in a view of 10 give a maximum of -7,
    // which then becomes 0.
    int16_t maxl = static_cast<int16_t>(l->nlineas - l->nvisibles);
    if (lsup > maxl) lsup = maxl;
    if (lsup < 0) lsup = 0;
    if (cizq > l->ncols - 1) cizq = static_cast<int16_t>(l->ncols - 1);
    if (cizq < 0) cizq = 0;
    // li_SetCeldaActual compares the view before and after to learn whether there was a scroll,
    // and when there was none it draws the two cells itself.
    if (lsup == l->lsup && cizq == l->cizq) return;
    int16_t save_lsup = l->lsup, save_cizq = l->cizq;
    l->lsup = lsup;
    l->cizq = cizq;
    if (cizq != save_cizq) li_RedibujaCabecera(it);
    int16_t nv = l->nvisibles > 0 ? l->nvisibles : 1;
    int32_t dl = lsup - save_lsup;
    // A move of a full view or more leaves nothing on screen to reuse.
    BOOL todo = l->hceldas == NULL || dl >= nv || -dl >= nv;
    if (!todo) {
        // the cells that stay on screen move with the window's content; only
        // what the move uncovered is drawn
        int32_t dx = cizq > save_cizq ? -li_AnchoColumnas(l, save_cizq, cizq) : li_AnchoColumnas(l, cizq, save_cizq);
        int32_t dy = -dl * li_AltoLinea();
        plat_rect_t rc = {l->rcCeldas.left, l->rcCeldas.top, l->rcCeldas.right, l->rcCeldas.bottom};
        if (dx <= -(rc.der - rc.izq) || dx >= rc.der - rc.izq) todo = CIERTO;
        else if (plat_ventana_visible(l->hceldas)) {
            plat_ventana_desplaza_contenido(l->hceldas, dx, dy, &rc, &rc, NULL);
            plat_dc_t *dc = plat_ventana_dc(l->hceldas);
            // Shared with the partial drawings below, so that they do not take a context each. It
            // must be cleared before the context is released.
            l->hdcAux = dc;
            int16_t todas = static_cast<int16_t>(l->ncols + 1);
            if (dl < 0) li_RedibujaCeldas(it, 0, todas, lsup, static_cast<int16_t>(-dl));
            else if (dl > 0) li_RedibujaCeldas(it, 0, todas, static_cast<int16_t>(lsup + nv - dl), static_cast<int16_t>(dl + 1));
            if (cizq < save_cizq) {
                ASERTO(save_cizq > 0);
                li_RedibujaCeldas(it, cizq, static_cast<int16_t>(save_cizq - cizq), lsup, nv);
            } else if (cizq > save_cizq) {
                // Moving to the right draws from the new first column up to the filler, that is,
                // the full width of the view.
                li_RedibujaCeldas(it, cizq, static_cast<int16_t>(l->ncols + 1 - cizq), lsup, nv);
            }
            l->hdcAux = NULL;
            if (dc != NULL) plat_ventana_libera_dc(l->hceldas, dc);
        }
    }
    if (todo) li_RedibujaCeldas(it, 0, static_cast<int16_t>(l->ncols + 1), l->lsup, nv);
    if (l->edtext != NULL && li_Editando(l)) {
        // the editor is a window of its own: it goes with its cell, and is
        // drawn again where the move of the content left a copy of it
        coloca_edit(l, CIERTO);
        plat_ventana_invalida(l->edtext, NULL, CIERTO);
    }
    pon_barras(l, CIERTO);
}

void li_HazVisibleCelda(qitem it, int16_t *plsup, int16_t *pcizq)
{
    qlista l = li_Lista(it);
    // plsup and pcizq are the first line and column the caller would like. They are used only when
    // the current cell is not wholly in view; with NULL the view moves as little as needed.
    if (l == NULL || l->edlin < 0 || l->edcol < 0) return;
    if (l->hceldas == NULL) {
        // no cells window (a list without windows): the view is its lines and columns
        int16_t nl = l->lsup, nc = l->cizq;
        if (l->edlin < l->lsup || l->edlin >= l->lsup + l->nvisibles) {
            nl = plsup != NULL ? *plsup : l->edlin < l->lsup ? l->edlin : static_cast<int16_t>(l->edlin - l->nvisibles + 1);
            if (nl + l->nvisibles > l->nlineas) nl = static_cast<int16_t>(l->nlineas - l->nvisibles);
            if (nl < 0) nl = 0;
        }
        if (l->edcol < l->cizq) nc = l->edcol;
        li_Desplaza(it, nl, nc);
        return;
    }
    rect16_t r;
    li_RectCelda(l, l->edlin, l->edcol, &r);
    int16_t dx, dy;
    int16_t v = li_VisibilidadRect(l, &r, &dx, &dy);
    if (v == 2 && l->edcol >= l->cizq) return;
    int16_t nl = l->lsup, nc = l->cizq;
    if (dy < 2) {
        if (plsup != NULL) {
            ASERTO(*plsup >= 0 && *plsup <= l->edlin);
            nl = *plsup;
            if (nl + l->nvisibles > l->nlineas) nl = static_cast<int16_t>(l->nlineas - l->nvisibles);
            if (nl < 0) nl = 0;
        } else if (r.bottom - 2 < l->rcCeldas.top) {
            // A cell above the view becomes its first line.
            nl = l->edlin;
        } else if (l->rcCeldas.bottom < r.top + 2 || r.bottom > l->rcCeldas.bottom) {
            nl = static_cast<int16_t>(l->edlin - l->nvisibles + 1);
            if (nl < 0) nl = 0;
        }
    }
    if (dx < 2 || l->edcol < l->cizq) {
        if (pcizq != NULL) {
            ASERTO(*pcizq >= 0 && *pcizq <= l->edcol);
            nc = *pcizq;
        }
        int16_t guarda = l->cizq;
        // Tries one first column after another until the current one is wholly in view. With
        // columns of 88, a view of 200, cizq 0 and current column 3, the cell ends at 352, 264 and
        // then 176, so the answer is 2. A column wider than the view ends the search as the first
        // column.
        while (CIERTO) {
            // Written for the trial only, since li_RectCelda reads it. The old value goes back
            // after the loop, or li_Desplaza would see no change and draw nothing.
            l->cizq = nc;
            rect16_t rr;
            li_RectCelda(l, l->edlin, l->edcol, &rr);
            int16_t hx;
            li_VisibilidadRect(l, &rr, &hx, NULL);
            if (l->edcol >= nc && hx == 2) break;
            if (l->edcol < nc) {
                nc = l->edcol;
                break;
            }
            if (nc >= l->edcol) break;
            nc++;
        }
        l->cizq = guarda;
    }
    li_Desplaza(it, nl, nc);
}

/* ---------------------------------------------------------------- tips */

char *li_TextoAyuda(qitem it, int16_t zona, plat_punto_t p, int16_t *pcol)
{
    qlista l = li_Lista(it);
    if (pcol != NULL) *pcol = -1;
    if (l == NULL) return NULL;
    int16_t lin, col;
    if (zona == 0) p.y = static_cast<int16_t>(l->rcCeldas.top + 1);   // the header: any line
    // The result is ignored on purpose: a column is also found where there is no line, and titles
    // need only that.
    li_CeldaEnPunto(l, p, &lin, &col);
    if (pcol != NULL) *pcol = col;
    if (col < 0 || col >= l->ncols) return NULL;
    qcol c = &l->col[col];
    if (zona == 0 || l->ayudaTitulos) {
        const char *t = c->titulo;
        // The whole title is measured, with its '#' and what follows it. The caller owns the text
        // returned.
        if (strlen(t) > c->ancho) {
            const char *h = strchr(t, '#');
            return cad_duplica(h != NULL ? h + 1 : t);
        }
        rect16_t r;
        // In an empty list the line -1 gives an empty rectangle, so dx is 0 and the column counts
        // as not wholly in view.
        li_RectCelda(l, l->lsup < l->nlineas ? l->lsup : -1, col, &r);
        int16_t dx;
        li_VisibilidadRect(l, &r, &dx, NULL);
        // A title that fits needs a tip only when the list scrolls sideways and the column is cut
        // by the edge.
        if (li_MaxColIzq(l) > 0 && dx < 2) return cad_duplica(t);
        return NULL;
    }
    if (!l->ayudaCeldas || lin < 0 || l->funcDato == NULL || c->aTexto == NULL || c->tipo == 'c') return NULL;
    const void *dato = l->funcDato(it->id, lin, col);
    if (dato == NULL) return NULL;
    // Converted without the limit of the column, so that a text longer than the width can be
    // recognised and shown complete.
    c->aTexto(dato, s_texto, c->formato, LI_MAX_TEXTO);
    return strlen(s_texto) > c->ancho ? cad_duplica(s_texto) : NULL;
}

// Called on each timer tick while the pointer is over the list: the tip of
// the cell or title under it goes to the item help, which shows it once per
// column (the line is always -1); no tip makes the help forget the cell.
void li_ActualizaAyuda(qdlog qdlog, qitem it)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->hceldas == NULL) return;
    plat_punto_t p;
    plat_cursor_posicion(&p);
    plat_hwnd_t h = plat_ventana_en_punto(p);
    // Over another window, for instance the editor, neither zone applies and the help is left as
    // it was.
    int16_t zona = h == l->hceldas ? 1 : h == l->hcabecera ? 0 : -1;
    if (zona < 0) return;
    plat_punto_t q = p;
    // The point is kept twice: in q for the window under the pointer, to find the cell, and in p,
    // converted below, for the place of the tip.
    plat_ventana_mapea_puntos(NULL, h, &q, 1);
    int16_t col;
    char *t = li_TextoAyuda(it, zona, q, &col);
    plat_hwnd_t dueno = qdlog != NULL && qdlog->hdlg != NULL ? qdlog->hdlg : bucle_GetVentanaPrincipal();
    if (dueno != NULL) {
        BOOL resB = plat_ventana_pantalla_a_cliente(dueno, &p);
        ASERTO(resB);
    }
    // x goes in the low 16 bits and y in the high ones: (100, 50) gives 50 * 65536 + 100 =
    // 3276900.
    uint32_t posicion = static_cast<uint32_t>(static_cast<uint16_t>(p.x)) | (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
    hlp_AyudaCelda(qdlog, posicion, t, -1, t != NULL ? col : static_cast<int16_t>(-1));
    if (t != NULL) cad_libera(t);
}

/* ---------------------------------------------------------------- current cell */

void li_SetCeldaActual(qitem it, int16_t lin, int16_t col)
{
    ASERTO(it != NULL && it->tipo == _ListaItem);
    qlista l = li_Lista(it);
    if (l == NULL) return;
    if (lin == l->edlin && col == l->edcol) return;
    int16_t pl = static_cast<int16_t>(l->lsup + (lin - l->edlin));
    if (lin < pl) pl = lin;
    if (lin > pl + l->nvisibles - 1) pl = static_cast<int16_t>(lin - l->nvisibles + 1);
    if (pl < 0) pl = 0;
    int16_t pc = l->cizq;
    if (pc > l->ncols - 1) pc = static_cast<int16_t>(l->ncols - 1);
    if (pc < 0) pc = 0;
    if (pc > col) pc = col;
    int16_t ol = l->edlin, oc = l->edcol;
    // Stored before the scroll, because li_HazVisibleCelda works on the current cell. lin and col
    // are not checked here, so the caller has to pass a cell that exists.
    l->edlin = lin;
    l->edcol = col;
    // a scroll draws the whole view again; without one the two cells are drawn
    int16_t antes_l = l->lsup, antes_c = l->cizq;
    li_HazVisibleCelda(it, &pl, &pc);
    if (l->lsup == antes_l && l->cizq == antes_c) {
        li_RedibujaCelda(it, ol, oc);
        li_RedibujaCelda(it, lin, col);
    }
}

void li_MueveCelda(qdlog, qitem it, int16_t dLin, int16_t dCol)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->nlineas <= 0) return;
    int16_t col = static_cast<int16_t>(l->edcol + dCol);
    // Past either end of the line the move goes on in the next or previous one. With 3 columns,
    // right from (2, 2) goes to (3, 0) and left from (2, 0) to (1, 2). At the first and last cell
    // nothing happens.
    if (dCol != 0) {
        if (col < 0) {
            if (l->edlin + dLin - 1 < 0) return;
            dLin = static_cast<int16_t>(dLin - 1);
            col = static_cast<int16_t>(l->ncols - 1);
        } else if (col >= l->ncols) {
            if (l->edlin + dLin + 1 >= l->nlineas) return;
            dLin = static_cast<int16_t>(dLin + 1);
            col = 0;
        }
    }
    int32_t lin = l->edlin;
    if (dLin != 0) {
        lin = l->edlin + dLin;
        // A move past the end stops at the last line, which lets the Home and End keys ask for a
        // move of nlineas.
        if (lin < 0) lin = 0;
        if (lin > l->nlineas - 1) lin = l->nlineas - 1;
    }
    if (lin != l->edlin || col != l->edcol) li_SetCeldaActual(it, static_cast<int16_t>(lin), col);
}

void li_TeclaNavegacion(qitem it, int16_t tecla)
{
    qlista l = li_Lista(it);
    if (l == NULL) return;
    int16_t lin = l->edlin, col = l->edcol;
    switch (tecla) {
    case 4: lin = 0; col = 0; break;
    case 5: lin = static_cast<int16_t>(l->nlineas - 1); col = static_cast<int16_t>(l->ncols - 1); break;
    case 71: lin = 0; break;
    case 79: lin = static_cast<int16_t>(l->nlineas - 1); break;
    // Another code leaves the cell where it is and just redraws the list, which is what
    // proc_cabecera wants when it passes 0.
    default: break;
    }
    if (l->nlineas > 0) {
        li_SetCeldaActual(it, lin, col);
    } else {
        l->edlin = lin;
        l->edcol = col;
    }
    if (l->hceldas != NULL) plat_ventana_invalida(l->hceldas, NULL, FALSO);
    li_RedibujaCeldas(it, 0, 0, 0, 0);
}

void li_SiguienteEditable(qlista l, int16_t *dLin, int16_t *dCol)
{
    // The answer is a move, not a position. With columns 1 and 3 editable and the current one 3,
    // nothing is found to the right and the second loop gives one line down and -2 columns. If no
    // column is editable, the move is one column to the right.
    for (int16_t c = static_cast<int16_t>(l->edcol + 1); c < l->ncols; c++)
        if (l->col[c].estado == 1) {
            *dLin = 0;
            *dCol = static_cast<int16_t>(c - l->edcol);
            return;
        }
    for (int16_t c = 0; c <= l->edcol && c < l->ncols; c++)
        if (l->col[c].estado == 1) {
            *dLin = 1;
            *dCol = static_cast<int16_t>(c - l->edcol);
            return;
        }
    *dLin = 0;
    *dCol = 1;
}

/* ---------------------------------------------------------------- texts and editing */

static char *recorta(char *t)
{
    size_t n = strlen(t);
    while (n > 0 && t[n - 1] == ' ') t[--n] = '\0';
    size_t i = 0;
    while (t[i] == ' ') i++;
    // Counts the terminator too. A text of blanks alone is already empty here and needs no move.
    if (i > 0) memmove(t, t + i, n - i + 1);
    return t;
}

char *li_TextoCelda(qitem it, int16_t lin, int16_t col)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->funcDato == NULL || col < 0 || col >= l->ncols || lin < 0 || lin >= l->nlineas) return NULL;
    qcol c = &l->col[col];
    const void *dato = l->funcDato(it->id, lin, col);
    if (dato == NULL || c->aTexto == NULL) return NULL;
    // Cut to the width of the column, as it is drawn. The result lies in the shared buffer and
    // must not be freed.
    c->aTexto(dato, s_texto, c->formato, c->ancho);
    return recorta(s_texto);
}

BOOL li_Editando(qlista l)
{
    ASERTO_PUNTERO(l->edtext);
    if (l->edtext == NULL) return FALSO;
    // The read-only style of the edit window is the only record of whether an edit is going on;
    // coloca_edit is what switches it.
    return (plat_ventana_estilo(l->edtext) & PLAT_ES_READONLY) == 0;
}

char *li_TextoActual(qitem it)
{
    qlista l = li_Lista(it);
    if (l == NULL) return NULL;
    // During an edit this is the text being typed, which has not been stored or checked yet.
    if (l->edtext != NULL && li_Editando(l)) {
        plat_ventana_texto(l->edtext, s_texto, sizeof s_texto);
        dlg_VentanaAEdicion(s_texto);   // the edit window holds ANSI
        return s_texto;
    }
    return li_TextoCelda(it, l->edlin, l->edcol);
}

// Over the current cell and writable, or parked read-only.
static void coloca_edit(qlista l, BOOL editar)
{
    if (l->edtext == NULL) return;
    // Even when asked to edit, a column that is not editable sends the window to its parking
    // place.
    BOOL sobre = editar && l->edcol >= 0 && l->edcol < l->ncols && l->col[l->edcol].estado == 1;
    int16_t fx = d_FONTX(), m = pequenya() ? 3 : 4;
    if (sobre) {
        rect16_t r;
        li_RectCelda(l, l->edlin, l->edcol, &r);
        plat_ventana_mueve(l->edtext, r.left + fx / 2, r.top + m, (r.right - (fx - fx / 2)) - (r.left + fx / 2),
                           (r.bottom - m) - (r.top + m), FALSO);
        // The limit is at least 1, because 0 would mean no limit to an edit control.
        plat_mensaje_envia(l->edtext, PLAT_EM_LIMITTEXT, l->col[l->edcol].ancho > 0 ? l->col[l->edcol].ancho : 1, 0);
        plat_mensaje_envia(l->edtext, PLAT_EM_SETREADONLY, 0, 0);
    } else {
        plat_rect_t r;
        plat_ventana_rect(l->edtext, &r);
        // Out of sight but not hidden, so that it can keep the focus and receive the keys that
        // move the current cell.
        plat_ventana_mueve(l->edtext, -100, -100, r.der - r.izq, r.abj - r.arr, FALSO);
        plat_mensaje_envia(l->edtext, PLAT_EM_SETREADONLY, 1, 0);
    }
}

void li_EditaCelda(qdlog, qitem it, const char *texto)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->edtext == NULL) return;
    // First of all, since the place of the editor is worked out from the view.
    li_HazVisibleCelda(it, NULL, NULL);
    coloca_edit(l, CIERTO);
    // Redrawn once the editor is writable, when dibuja_celda leaves out the highlight and the text
    // that would show around it.
    li_RedibujaCelda(it, l->edlin, l->edcol);
    char *visto = cad_duplica(texto != NULL ? texto : "");
    dlg_EdicionAVentana(visto);
    BOOL res = plat_ventana_pon_texto(l->edtext, visto);
    cad_libera(visto);
    ASERTO_TEXTO(res, "resB");
    // The first message selects the whole text and the second removes the selection, which leaves
    // the caret at the end, ready to add to the text.
    plat_mensaje_envia(l->edtext, PLAT_EM_SETSEL, 0, static_cast<plat_lparam_t>(-1));
    plat_mensaje_envia(l->edtext, PLAT_EM_SETSEL, static_cast<plat_wparam_t>(-1), static_cast<plat_lparam_t>(-1));
}

// The message for a text a cell of type tipo does not take: the range of
// the integer types, the form of the others.
static void rechaza_texto(BYTE tipo)
{
    switch (tipo) {
    case 'c': case 'i': ctl_MensajeRango(INT16_MIN, INT16_MAX, CTL_SIN_UNIDAD, 0, NULL, ""); break;
    case 'l': ctl_MensajeRango(INT32_MIN, INT32_MAX, CTL_SIN_UNIDAD, 0, NULL, ""); break;
    default: ctl_MensajeNoNumero(); break;
    }
}

static BOOL s_rechazada = FALSO;   // the last edit stored was refused

static void guarda_celda(qitem it, qlista l, BOOL guardar)
{
    s_rechazada = FALSO;
    if (guardar && l->funcCambio != NULL && l->edcol >= 0 && l->edcol < l->ncols && l->edlin >= 0) {
        qcol c = &l->col[l->edcol];
        // A temporary, zeroed value of the column's size. It is freed as soon as the change
        // function returns, so that function has to copy what it wants to keep.
        void *dato = mem_calloc(c->tamanyo > 0 ? c->tamanyo : 1, 1);
        char *txt = static_cast<char *>(mem_calloc(static_cast<size_t>(c->ancho) + 1, 1));
        int wTxtLen = plat_ventana_long_texto(l->edtext);
        ASERTO_TEXTO(wTxtLen <= c->ancho, "wTxtLen <= qcol->ancho");
        plat_ventana_texto(l->edtext, txt, static_cast<size_t>(c->ancho) + 1);
        dlg_VentanaAEdicion(txt);
        // A column without a conversion cannot take any text, so its edit counts as refused.
        BOOL valido = c->deTexto != NULL && c->deTexto(dato, txt, c->ancho);
        if (valido) {
            li_func_cambio_t f = l->funcCambio;
            l->funcCambio = NULL;   // nothing the callback does stores this edit again
            f(it->id, l->edlin, l->edcol, dato);
            l->funcCambio = f;
        }
        mem_free(dato);
        mem_free(txt);
        if (!valido) {
            // refused with the reason; the cell keeps its value and the list the focus
            coloca_edit(l, FALSO);
            li_RedibujaCelda(it, l->edlin, l->edcol);
            s_rechazada = CIERTO;
            rechaza_texto(c->tipo);
            if (l->edtext != NULL && plat_ventana_valida(l->edtext)) plat_ventana_pon_foco(l->edtext);
            return;
        }
    }
    coloca_edit(l, FALSO);
    li_RedibujaCelda(it, l->edlin, l->edcol);
}

void li_AceptaEdicion(qdlog, qitem it)
{
    qlista l = li_Lista(it);
    // Harmless outside an edit, so the keys, the click and the loss of focus can call it freely.
    // s_rechazada then keeps its old value, which is why tecla reads it only after a real edit.
    if (l == NULL || l->edtext == NULL || !li_Editando(l)) return;
    guarda_celda(it, l, CIERTO);
}

void li_CancelaEdicion(qdlog, qitem it)
{
    qlista l = li_Lista(it);
    if (l == NULL || l->edtext == NULL) return;
    // The typed text is dropped without being checked, and the cell is drawn again from the
    // caller's value.
    guarda_celda(it, l, FALSO);
}

/* ---------------------------------------------------------------- events to the item */

static void llama_item(qdlog d, qitem it, evento_t *e)
{
    dlg_func_item_t f = it->func;
    if (f == NULL || f == i_FuncItemVacia) return;
    // The empty function stands in while the item's function runs, so an event raised from inside
    // it does not enter it a second time.
    it->func = i_FuncItemVacia;
    f(d, it, e);
    it->func = f;
}

static void evento_tecla(qdlog d, qitem it, BYTE caracter, BYTE codigo)
{
    evento_t e = {};
    e.tipo = _EVT_KEYB;
    e.tecla = caracter;
    e.caracter = caracter;
    e.codigo = codigo;
    e.boton = '0';
    llama_item(d, it, &e);
}

static void edita_actual(qdlog d, qitem it, qlista l, const char *texto)
{
    if (l->edcol < 0 || l->edcol >= l->ncols || l->col[l->edcol].estado != 1) return;
    li_EditaCelda(d, it, texto);
}

static void mueve_intro(qdlog d, qitem it, qlista l)
{
    int16_t dl, dc;
    li_SiguienteEditable(l, &dl, &dc);
    int32_t lin = l->edlin + dl;
    if (lin > l->nlineas - 1 || (lin == l->nlineas - 1 && l->edcol + dc > l->ncols - 1)) {
        dlg_SetFoco(d, it, 1);
        return;
    }
    li_MueveCelda(d, it, dl, dc);
}

// The move of Tab (atras: Shift+Tab) to the next editable cell in reading
// order; FALSO when there is none.
static BOOL tab_celda(qlista l, BOOL atras, int16_t *dLin, int16_t *dCol)
{
    if (l->nlineas <= 0 || l->edlin < 0 || l->edcol < 0) return FALSO;
    // Cells are numbered in reading order: with 4 columns, cell (2, 3) is 11. The next one, 12, is
    // (3, 0), given back as a move of 1 line and -3 columns.
    int32_t n = static_cast<int32_t>(l->nlineas) * l->ncols, k = static_cast<int32_t>(l->edlin) * l->ncols + l->edcol;
    for (k += atras ? -1 : 1; k >= 0 && k < n; k += atras ? -1 : 1) {
        if (l->col[k % l->ncols].estado != 1) continue;
        *dLin = static_cast<int16_t>(k / l->ncols - l->edlin);
        *dCol = static_cast<int16_t>(k % l->ncols - l->edcol);
        return CIERTO;
    }
    return FALSO;
}

static BOOL tecla(plat_hwnd_t h, qlista l, plat_wparam_t vk)
{
    qitem it = l->qitem;
    qdlog d = dlg_GetDlogItem(it);
    // Read before anything is stored, since accepting an edit makes the editor read-only. The
    // result CIERTO means that the key is used up and the edit window does not get it.
    BOOL editando = li_Editando(l);
    BYTE codigo = 0;
    int16_t dl = 0, dc = 0;
    switch (vk) {
    case PLAT_VK_TAB: {
        // from editable cell to editable cell, the typed text stored; past
        // the last (Shift: before the first) to the dialog's next item
        BOOL atras = plat_tecla_estado(PLAT_VK_SHIFT) < 0;
        if (editando) li_AceptaEdicion(d, it);
        // After a refusal the current cell stays, so that the user can correct it.
        if (editando && s_rechazada) return CIERTO;
        if (tab_celda(l, atras, &dl, &dc)) {
            li_MueveCelda(d, it, dl, dc);
            evento_tecla(d, it, 0, 0);
            return CIERTO;
        }
        // Posted, not sent, so the dialog changes the focus after this key has been dealt with.
        // The 1 asks for the previous item.
        if (d != NULL && d->hdlg != NULL) plat_mensaje_publica(d->hdlg, PLAT_WM_NEXTDLGCTL, atras ? 1 : 0, 0);
        return CIERTO;
    }
    case PLAT_VK_RETURN:
        // Outside an edit, Enter does the same as a double click when the list has a function for
        // it, and the current cell does not move.
        if (!editando && l->DobleClic != NULL) {
            l->DobleClic(d, it, l->edlin, l->edcol);
            return CIERTO;
        }
        if (editando) li_AceptaEdicion(d, it);
        if (editando && s_rechazada) return CIERTO;   // the refused cell stays current
        if (l->nlineas > 0) mueve_intro(d, it, l);
        evento_tecla(d, it, 13, 0);
        return CIERTO;
    case PLAT_VK_ESCAPE:
        // The first Escape only drops the edit; it takes another one to press the dialog's cancel
        // button.
        if (editando) {
            li_CancelaEdicion(d, it);
        } else if (d != NULL && d->CancelBoton != NULL) {
            ASERTO_TEXTO(d->CancelBoton->hWControl != NULL, "(qdlog->CancelBoton->hWControl) != NULL");
            dlg_PulsaBoton(d, d->CancelBoton->id, NULL);
        }
        return CIERTO;
    // These keys set just a move and the code reported to the item. The common end below stores a
    // running edit, moves the cell and sends the event, in that order.
    case PLAT_VK_PRIOR: dl = static_cast<int16_t>(-l->nvisibles); codigo = 73; break;
    case PLAT_VK_NEXT: dl = l->nvisibles; codigo = 81; break;
    case PLAT_VK_HOME: dl = static_cast<int16_t>(-l->nlineas); codigo = 71; break;
    case PLAT_VK_END: dl = l->nlineas; codigo = 79; break;
    case PLAT_VK_UP: dl = -1; codigo = 72; break;
    case PLAT_VK_DOWN: dl = 1; codigo = 80; break;
    case PLAT_VK_LEFT:
        // While typing, left and right belong to the caret of the editor.
        if (editando) return FALSO;
        dc = -1;
        codigo = 75;
        break;
    case PLAT_VK_RIGHT:
        if (editando) return FALSO;
        dc = 1;
        codigo = 77;
        break;
    case PLAT_VK_INSERT:
        if (!editando) {
            char *t = li_TextoCelda(it, l->edlin, l->edcol);
            char copia[LI_MAX_TEXTO + 1];
            // Copied out of the shared buffer, because opening the editor redraws the cell and may
            // overwrite it.
            snprintf(copia, sizeof copia, "%s", t != NULL ? t : "");
            edita_actual(d, it, l, copia);
        }
        return CIERTO;
    default:
        return FALSO;
    }
    if (editando) li_AceptaEdicion(d, it);
    if (editando && s_rechazada) return CIERTO;
    li_MueveCelda(d, it, dl, dc);
    evento_tecla(d, it, 0, codigo);
    (void)h;
    return CIERTO;
}

static void refresca(qlista l)
{
    qitem it = l->qitem;
    if (!dlg_ItemVisible(it)) return;
    redibuja_titulo(it, l);
    li_RedibujaCabecera(it);
    if (l->nlineas > 0) li_RedibujaCelda(it, l->edlin, l->edcol);
}

/* ---------------------------------------------------------------- window procedures */

static plat_lresult_t proc_edit(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    ASERTO_TEXTO(LI_OLDEDITWNDPROC != NULL, "(LI_OLDEDITWNDPROC) != NULL");
    qlista l = lista_de_ventana(h);
    if (l != NULL) {
        switch (m) {
        case PLAT_WM_GETDLGCODE:
            // Without this the dialog handling would keep Tab, Enter, Escape and the arrows for
            // itself, and tecla would not see them.
            return plat_ventana_llama(LI_OLDEDITWNDPROC, h, m, wp, lp) | PLAT_DLGC_WANTALLKEYS;
        case PLAT_WM_KEYDOWN:
            if (tecla(h, l, wp)) return 0;
            break;
        case PLAT_WM_CHAR: {
            // Tab, Enter and Escape were treated when the key went down; their characters must not
            // reach the editor.
            if (wp == 9 || wp == 13 || wp == 27) return 0;
            // Other control characters, such as backspace, are left to the edit window.
            if (wp < 32) break;
            unsigned char c = static_cast<unsigned char>(wp);
            unsigned char o = c;
            if (c >= 128) {
                o = cad_caracter_ansi_a_oem(c);
                // A character with no equivalent in the OEM set could not be kept in the cell, so
                // it is refused with a beep.
                if (o == '?' || o == 0) {
                    sonido_pitido(2);
                    return 0;
                }
            }
            if (!li_Editando(l)) {
                if (l->edcol < 0 || l->edcol >= l->ncols || l->col[l->edcol].estado != 1) return 0;
                // Typing on a cell replaces its content: the editor opens empty and this character
                // becomes the first. Insert, or a click on the current cell, keeps the old text.
                li_EditaCelda(dlg_GetDlogItem(l->qitem), l->qitem, "");
            }
            // the OEM character the cell keeps, as the edit window shows it
            return plat_ventana_llama(LI_OLDEDITWNDPROC, h, m, plat_oem_a_ansi(o), lp);
        }
        case PLAT_WM_SETFOCUS: {
            plat_hwnd_t de = reinterpret_cast<plat_hwnd_t>(wp);
            if (de == NULL || !plat_ventana_es_descendiente(de, h)) plat_mensaje_publica(h, LI_MSG_REFRESCO, 0, 0);
            break;
        }
        case PLAT_WM_KILLFOCUS: {
            plat_hwnd_t a = reinterpret_cast<plat_hwnd_t>(wp);
            // A click on the list's own scroll bars does not end the edit. Focus going anywhere
            // else stores the text.
            if (a != l->hcolumnas) {
                li_AceptaEdicion(dlg_GetDlogItem(l->qitem), l->qitem);
                // Posted so that it runs after the change of focus is complete: refresca picks the
                // colours by asking which window has the focus.
                plat_mensaje_publica(h, LI_MSG_REFRESCO, 0, 0);
            }
            break;
        }
        case LI_MSG_REFRESCO:
            refresca(l);
            return 0;
        default:
            break;
        }
    }
    return plat_ventana_llama(LI_OLDEDITWNDPROC, h, m, wp, lp);
}

static void clic_celdas(plat_hwnd_t, qlista l, plat_lparam_t lp, BOOL doble)
{
    qitem it = l->qitem;
    qdlog d = dlg_GetDlogItem(it);
    plat_punto_t p = {PLAT_X_PARAM(lp), PLAT_Y_PARAM(lp)};
    int16_t lin, col;
    if (!li_CeldaEnPunto(l, p, &lin, &col)) return;
    // Noted before the cell changes, because only a click on a cell that was already current opens
    // the editor; the first click just selects it.
    BOOL era_actual = lin == l->edlin && col == l->edcol;
    if (!era_actual) {
        // Stored before the current cell moves, since guarda_celda writes to the current line and
        // column.
        li_AceptaEdicion(d, it);
        li_SetCeldaActual(it, lin, col);
    } else {
        li_HazVisibleCelda(it, NULL, NULL);
    }
    if (l->edtext != NULL && plat_ventana_foco() != l->edtext) plat_ventana_pon_foco(l->edtext);
    evento_t e = {};
    e.tipo = _EVT_MOUSE;
    e.boton = '1';
    e.posicion = static_cast<uint32_t>(static_cast<uint16_t>(p.x)) | (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
    llama_item(d, it, &e);
    // Tested again after the item's function, which may have started an edit or moved the current
    // cell.
    if (doble && !li_Editando(l) && l->DobleClic != NULL) l->DobleClic(d, it, l->edlin, l->edcol);
    if (!doble && era_actual && !li_Editando(l) && l->col[col].estado == 1) {
        char *t = li_TextoCelda(it, lin, col);
        char copia[LI_MAX_TEXTO + 1];
        snprintf(copia, sizeof copia, "%s", t != NULL ? t : "");
        li_EditaCelda(d, it, copia);
    }
}

static plat_lresult_t proc_celdas(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    qlista l = lista_de_ventana(h);
    if (l == NULL) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_LBUTTONDOWN: clic_celdas(h, l, lp, FALSO); return 0;
    case PLAT_WM_LBUTTONDBLCLK: clic_celdas(h, l, lp, CIERTO); return 0;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        // A smaller area has no inside once its corners are moved in by one pixel, as
        // li_CeldaEnPunto needs.
        if (dc != NULL && ps.rect.der - ps.rect.izq >= 2 && ps.rect.abj - ps.rect.arr >= 2) {
            int16_t l1, c1, l2, c2;
            li_CeldaEnPunto(l, {ps.rect.izq + 1, ps.rect.arr + 1}, &l1, &c1);
            li_CeldaEnPunto(l, {ps.rect.der - 1, ps.rect.abj - 1}, &l2, &c2);
            // A corner off the lines or columns takes the limit of the view on its side. Going too
            // far does no harm, as dibuja_celdas trims the block to what is visible.
            if (l1 < 0) l1 = l->lsup;
            if (l2 < 0) l2 = static_cast<int16_t>(l->lsup + l->nvisibles);
            if (c1 < 0) c1 = l->cizq;
            if (c2 < 0) c2 = l->ncols;
            // dibuja_celdas asserts that its ranges are in order.
            if (l2 < l1) l2 = l1;
            if (c2 < c1) c2 = c1;
            qitem it = l->qitem;
            if (l->nlineas == 0) {
                // an empty grid over the whole window
                l->hdcAux = dc;
                int16_t guarda = l->nlineas;
                (void)guarda;
                int16_t L = li_AltoLinea();
                int32_t x = 0;
                for (int16_t c = l->cizq; c <= l->ncols && x < l->rcCeldas.right; c++) {
                    int32_t w = c < l->ncols ? ancho_col(l, c) : l->rcCeldas.right + 10 - x;
                    for (int16_t f = 0; f < l->nvisibles; f++) {
                        rect16_t r = {static_cast<int16_t>(x), static_cast<int16_t>(f * L), static_cast<int16_t>(x + w),
                                      static_cast<int16_t>((f + 1) * L)};
                        dibuja_celda(it, l, dc, -1, -1, r);
                    }
                    x += w;
                }
                l->hdcAux = NULL;
            } else {
                // Makes the drawing use the context of the paint message, which is clipped to the
                // part that needs painting.
                l->hdcAux = dc;
                dibuja_celdas(it, l, l1, l2, c1, c2);
                l->hdcAux = NULL;
            }
        }
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    case PLAT_WM_SETFOCUS:
        // The focus is passed on here, as in the other windows of the list, because the keys are
        // treated in proc_edit.
        if (l->edtext != NULL) plat_ventana_pon_foco(l->edtext);
        return 0;
    default: return plat_proc_defecto(h, m, wp, lp);
    }
}

static plat_lresult_t proc_cabecera(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    qlista l = lista_de_ventana(h);
    if (l == NULL) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc != NULL) dibuja_cabecera(l->qitem, l, dc);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    case PLAT_WM_LBUTTONDOWN: {
        // the title is pressed: it stays sunken while the pointer is over it
        // and the button down; released over it, it is a click
        plat_punto_t p = {PLAT_X_PARAM(lp), static_cast<int32_t>(l->rcCeldas.top + 1)};
        int16_t lin, col;
        // The point is moved to the first visible line, so in a list without lines no cell is
        // found and the titles cannot be pressed.
        if (!li_CeldaEnPunto(l, p, &lin, &col) || l->PulsaColumna == NULL) return 0;
        ASERTO(col < l->ncols);
        if (col >= l->ncols) return 0;
        s_pulsada = {l, col, CIERTO};
        // With the mouse captured, moves and the release arrive here even when the pointer has
        // left the header.
        plat_ventana_pon_captura(h);
        li_RedibujaCabecera(l->qitem);
        return 0;
    }
    case PLAT_WM_MOUSEMOVE: {
        if (s_pulsada.l != l || plat_ventana_captura() != h) return 0;
        plat_punto_t p = {PLAT_X_PARAM(lp), static_cast<int32_t>(l->rcCeldas.top + 1)};
        int16_t lin, col;
        plat_rect_t rc;
        plat_ventana_rect_cliente(h, &rc);
        int32_t y = PLAT_Y_PARAM(lp);
        // Sliding to another title counts as outside; coming back to the first one presses it
        // again.
        BOOL dentro = y >= 0 && y < rc.abj && li_CeldaEnPunto(l, p, &lin, &col) && col == s_pulsada.col;
        if (dentro != s_pulsada.dentro) {
            s_pulsada.dentro = dentro;
            li_RedibujaCabecera(l->qitem);
        }
        return 0;
    }
    case PLAT_WM_LBUTTONUP: {
        if (s_pulsada.l != l) return 0;
        BOOL clic = s_pulsada.dentro;
        int16_t col = s_pulsada.col;
        // Cleared before the capture is given up, because that sends PLAT_WM_CAPTURECHANGED, which
        // would treat the press as cancelled. The column and the result are already in local
        // variables.
        s_pulsada = {NULL, -1, FALSO};
        if (plat_ventana_captura() == h) plat_ventana_quita_captura();
        li_RedibujaCabecera(l->qitem);
        if (!clic) return 0;
        qdlog d = dlg_GetDlogItem(l->qitem);
        // A result other than 0 says that the list must be redrawn, for instance after the
        // function has put the lines in another order.
        if (l->PulsaColumna(d, l->qitem, col) != 0) li_TeclaNavegacion(l->qitem, 0);
        return 0;
    }
    case PLAT_WM_CAPTURECHANGED:
        // Another window took the mouse: the title rises again and there is no click.
        if (s_pulsada.l == l && reinterpret_cast<plat_hwnd_t>(lp) != h) {
            s_pulsada = {NULL, -1, FALSO};
            li_RedibujaCabecera(l->qitem);
        }
        return 0;
    default: return plat_proc_defecto(h, m, wp, lp);
    }
}

static void medidas_columnas(qlista l, plat_hwnd_t h)
{
    plat_rect_t rc;
    plat_ventana_rect_cliente(h, &rc);
    int16_t cab = li_AltoCabecera();
    if (l->hcabecera != NULL) plat_ventana_mueve(l->hcabecera, 0, 0, rc.der, alto_ventana_cabecera(), FALSO);
    if (l->hceldas != NULL) {
        // Kept at least one pixel high when the frame is lower than the header.
        plat_ventana_mueve(l->hceldas, 0, cab, rc.der, rc.abj - cab > 0 ? rc.abj - cab : 1, FALSO);
        plat_rect_t c;
        plat_ventana_rect_cliente(l->hceldas, &c);
        l->rcCeldas = {static_cast<int16_t>(c.izq), static_cast<int16_t>(c.arr), static_cast<int16_t>(c.der),
                       static_cast<int16_t>(c.abj)};
        // Whole lines only. Paging, the scroll bar and the limits of li_Desplaza depend on this
        // number, so it has to be worked out again at each change of size.
        l->nvisibles = static_cast<int16_t>((c.abj - c.arr) / li_AltoLinea());
    }
}

static void desplaza_mensaje(qlista l, uint32_t m, plat_wparam_t wp)
{
    qitem it = l->qitem;
    // The high half of the parameter is the position of the thumb and means something only in the
    // two thumb cases.
    int codigo = static_cast<int>(wp & 0xFFFF), pos = static_cast<int>(static_cast<int16_t>((wp >> 16) & 0xFFFF));
    if (m == PLAT_WM_VSCROLL) {
        int32_t n = l->lsup;
        switch (codigo) {
        case PLAT_SB_LINEUP: n--; break;
        case PLAT_SB_LINEDOWN: n++; break;
        case PLAT_SB_PAGEUP: n -= l->nvisibles; break;
        case PLAT_SB_PAGEDOWN: n += l->nvisibles; break;
        case PLAT_SB_THUMBPOSITION: case PLAT_SB_THUMBTRACK: n = pos; break;
        case PLAT_SB_TOP: n = 0; break;
        // Too far on purpose: li_Desplaza brings it back to the last full view, so none of these
        // cases checks its limits.
        case PLAT_SB_BOTTOM: n = l->nlineas - 1; break;
        default: return;
        }
        li_Desplaza(it, static_cast<int16_t>(n), l->cizq);
    } else {
        // Limited here to the furthest useful column, because li_Desplaza would allow any column
        // to be the first. A page moves by one column, like a line.
        int32_t maxc = li_MaxColIzq(l), n = l->cizq;
        switch (codigo) {
        case PLAT_SB_LINEUP: case PLAT_SB_PAGEUP: n = n > 0 ? n - 1 : 0; break;
        case PLAT_SB_LINEDOWN: case PLAT_SB_PAGEDOWN: n = n < maxc ? n + 1 : maxc; break;
        case PLAT_SB_TOP: n = 0; break;
        case PLAT_SB_BOTTOM: n = maxc; break;
        case PLAT_SB_THUMBPOSITION: case PLAT_SB_THUMBTRACK: n = pos; break;
        default: return;
        }
        li_Desplaza(it, l->lsup, static_cast<int16_t>(n));
    }
}

static plat_lresult_t proc_columnas(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    qitem it = reinterpret_cast<qitem>(plat_ventana_datos(h));
    if (m == PLAT_WM_CREATE) {
        const plat_creacion_t *cr = reinterpret_cast<const plat_creacion_t *>(lp);
        // During creation the item comes as the creation parameter; it is stored as window data,
        // where later messages find it.
        it = static_cast<qitem>(cr->parametro);
        plat_ventana_pon_datos(h, reinterpret_cast<intptr_t>(it));
        qlista l = li_Lista(it);
        // Makes the creation of the window fail.
        if (l == NULL) return -1;
        l->hcolumnas = h;
        int16_t cab = li_AltoCabecera();
        l->hcabecera = plat_ventana_crea(0, "_CabeceraListaItem", "", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 0, 0, cr->ancho,
                                         alto_ventana_cabecera(), h, LI_ID_CABECERA, it);
        l->hceldas = plat_ventana_crea(0, "_CeldasListaItem", "", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 0, cab, cr->ancho,
                                       cr->alto - cab > 0 ? cr->alto - cab : 1, h, LI_ID_CELDAS, it);
        if (l->hcabecera != NULL) plat_ventana_pon_datos(l->hcabecera, reinterpret_cast<intptr_t>(it));
        if (l->hceldas != NULL) plat_ventana_pon_datos(l->hceldas, reinterpret_cast<intptr_t>(it));
        // One editor serves all the cells. It is a child of the cells window, so its position uses
        // the same coordinates as li_RectCelda, and it starts in its parked, read-only state.
        l->edtext = l->hceldas != NULL ? plat_ventana_crea(0, "LI_EDIT", "?", PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_ES_READONLY
                                                           | PLAT_ES_AUTOHSCROLL, -100, -100, 10, 10, l->hceldas, LI_ID_EDIT, it)
                                       : NULL;
        ASERTO_TEXTO(l->edtext != NULL, "qlista->edtext");
        if (l->edtext != NULL) {
            plat_ventana_pon_datos(l->edtext, reinterpret_cast<intptr_t>(it));
            fnt_EnviaFuente(l->edtext);
        }
        medidas_columnas(l, h);
        return 0;
    }
    qlista l = it != NULL && it->tipo == _ListaItem ? static_cast<qlista>(it->datos) : NULL;
    if (l == NULL) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_SIZE: medidas_columnas(l, h); return 0;
    case PLAT_WM_VSCROLL: case PLAT_WM_HSCROLL: {
        qdlog d = dlg_GetDlogItem(it);
        plat_msg_t msg = {};
        msg.hwnd = h;
        msg.mensaje = m;
        msg.wparam = wp;
        msg.lparam = lp;
        dx_SesionDialogo(d, &msg, 0, 1);
        desplaza_mensaje(l, m, wp);
        return 0;
    }
    case PLAT_WM_SETFOCUS: {
        plat_hwnd_t de = reinterpret_cast<plat_hwnd_t>(wp);
        if (l->edtext != NULL) {
            plat_ventana_pon_foco(l->edtext);
            // Asks for the title, header and current cell to be drawn in the colours of the focus.
            if (de != l->edtext) plat_mensaje_publica(l->edtext, LI_MSG_REFRESCO, 0, 0);
        }
        return 0;
    }
    default: return plat_proc_defecto(h, m, wp, lp);
    }
}

static plat_lresult_t proc_lista(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    qitem it = reinterpret_cast<qitem>(plat_ventana_datos(h));
    if (m == PLAT_WM_CREATE) {
        const plat_creacion_t *cr = reinterpret_cast<const plat_creacion_t *>(lp);
        it = static_cast<qitem>(cr->parametro);
        qlista l = it != NULL ? li_Lista(it) : NULL;
        if (l == NULL) return 0;
        // Stored before the inner window is made, so that messages arriving here meanwhile find
        // the item.
        plat_ventana_pon_datos(h, reinterpret_cast<intptr_t>(it));
        plat_rect_t rc;
        plat_ventana_rect_cliente(h, &rc);
        int16_t x, y, w, a;
        li_CalculaMarco(it, static_cast<int16_t>(rc.der), static_cast<int16_t>(rc.abj), &x, &y, &w, &a);
        // Created without the visible style and shown once its bars and measures are set, so it
        // does not appear half built.
        plat_hwnd_t c = plat_ventana_crea(0, "_ColumnasListaItem", "", PLAT_WS_CHILD | PLAT_WS_VSCROLL | PLAT_WS_HSCROLL
                                          | PLAT_WS_TABSTOP, x, y, w, a, h, LI_ID_COLUMNAS, it);
        ASERTO_TEXTO(c != NULL, "hwndRet != NULL");
        if (c != NULL) {
            pon_barras(l, FALSO);
            medidas_columnas(l, c);
            plat_ventana_muestra(c, PLAT_SW_SHOW);
        }
        return 0;
    }
    qlista l = it != NULL && it->tipo == _ListaItem ? static_cast<qlista>(it->datos) : NULL;
    if (l == NULL) return plat_proc_defecto(h, m, wp, lp);
    switch (m) {
    case PLAT_WM_SIZE: {
        if (l->hcolumnas == NULL) return 0;
        plat_rect_t rc;
        plat_ventana_rect_cliente(h, &rc);
        int16_t x, y, w, a;
        li_CalculaMarco(it, static_cast<int16_t>(rc.der), static_cast<int16_t>(rc.abj), &x, &y, &w, &a);
        // A new size makes the inner window measure its children again, which updates nvisibles
        // before the bars are set below.
        BOOL res = plat_ventana_mueve(l->hcolumnas, x, y, w, a, FALSO);
        ASERTO_TEXTO(res, "resB");
        pon_barras(l, FALSO);
        return 0;
    }
    case PLAT_WM_SETFOCUS:
        if (l->edtext != NULL) plat_ventana_pon_foco(l->edtext);
        return 0;
    case PLAT_WM_MOUSEACTIVATE: return PLAT_MA_ACTIVATE;
    case PLAT_WM_PAINT: {
        plat_pintado_t ps;
        plat_dc_t *dc = plat_ventana_comienza_pintado(h, &ps);
        if (dc != NULL) dibuja_titulo(it, l, dc);
        plat_ventana_termina_pintado(h, &ps);
        return 0;
    }
    default: return plat_proc_defecto(h, m, wp, lp);
    }
}

void li_InicClases(void)
{
    plat_clase_t c;
    // Calling this again is harmless: once the first class exists, nothing is registered twice.
    if (plat_clase_lee("_ListaItem", &c)) return;
    memset(&c, 0, sizeof c);
    c.nombre = "_ListaItem";
    c.estilo = PLAT_CS_HREDRAW | PLAT_CS_VREDRAW;
    c.proc = proc_lista;
    BOOL regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
    c.nombre = "_ColumnasListaItem";
    c.proc = proc_columnas;
    regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
    // Static because the class keeps its address after this function has returned.
    static plat_brocha_t fondo;
    fondo = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
    memset(&c, 0, sizeof c);
    c.nombre = "_CabeceraListaItem";
    c.proc = proc_cabecera;
    c.fondo = &fondo;
    regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
    c.nombre = "_CeldasListaItem";
    // Without this style the cells window would get no double-click messages.
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_celdas;
    regClass = plat_clase_registra(&c);
    ASERTO(regClass != 0);
    LI_OLDEDITWNDPROC = NULL;
    // LI_EDIT is the system's edit control with proc_edit in front. The original procedure is
    // stored in LI_OLDEDITWNDPROC, which proc_edit needs from its first message.
    regClass = plat_clase_superclase("EDIT", "LI_EDIT", proc_edit, &LI_OLDEDITWNDPROC);
    ASERTO(regClass);
}
