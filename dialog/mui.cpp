// mui.cpp - plan views in user items: scale bracket, buttons and the zoom window.
#define MODULO_FUENTE "mui (DIALOGOS)"

#include "mui.h"

#include <cmath>
#include <cstdlib>

#include "atrib.h"
#include "cursores.h"
#include "dlgrect.h"
#include "lsx.h"
#include "primitiv.h"
#include "sonido.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "zonas.h"

// Keeps small plan windows alive inside dialog user items. A record is looked up by its item in a
// module list, and drawing, fitting and pointer handling work on that record. The e0 scale is
// shared state, so an operation loads the view's copy with mui_ActivaEscala, works, stores any new
// window with guarda_vista and only then calls mui_RestauraEscala. mui_FuncItem sends pointer
// events to the buttons, to the zoom window or to the caller's fRaton, while mui_EventoDialogo
// follows the pointer across the item's edge. Callbacks that find no record for their item do
// nothing.
static mui_t *s_lista = NULL;
static mui_t *uiAnteriorActivo = NULL;
static const mui_plantillas_t *s_plantillas = NULL;

// The index is the button number and also its bit in mui_zoom_t::botones. The NULL at 5 keeps 6
// and 7 in their places, so entries must not be moved or closed up.
static const char *const ETIQUETAS[MUI_NUM_BOTONES] = {"vA", "vC", "vD", "Rd", "\x12", NULL, "DXF", "\x1D"};

const char *const *mui_Etiquetas(void) { return ETIQUETAS; }
// flags_boton reads through this pointer whenever the row is drawn, so the caller's structure must
// outlive its use here.
void mui_PonPlantillasDXF(const mui_plantillas_t *plantillas) { s_plantillas = plantillas; }

// Follows the current dialog font: a font 12 rows high gives a button row of 21.
static int16_t alto_botones(void) { return static_cast<int16_t>(d_FONTY() + 9); }

static vplan_salida_t *pantalla(void) { return vplan_salida_pantalla_actual(); }

// The window-change hook of the screen channels, for the topmost one.
static void corre_gancho(void)
{
    // Called after a change of the e0 window while the view's scale is still loaded, so that the
    // hook meets the new window. Without a hook or a screen channel nothing happens.
    esc_cambio_ventana_t g = esc_CambioVentana();
    vplan_salida_t *s = pantalla();
    if (g != NULL && s != NULL) g(s, 1);
}

/* ---------------------------------------------------------------- records */

static mui_t *crea_registro(qdlog qdlog, qitem qitem)
{
    mui_t *ui = static_cast<mui_t *>(mem_calloc(1, sizeof *ui));
    ui->qitem = qitem;
    ui->qdlog = qdlog;
    ui->xIzq = qitem->ritem.left;
    ui->yInf = qitem->ritem.bottom;
    ui->xDer = qitem->ritem.right;
    ui->ySup = qitem->ritem.top;
    // The aspect is width over height of the whole item, button row included. An item of no height
    // gets 0, which aplica_rect and proporciona take as "no proportions".
    const double h = qitem->ritem.bottom - qitem->ritem.top;
    ui->proporcion = h != 0 ? (qitem->ritem.right - qitem->ritem.left) / h : 0;
    return ui;
}

static void enlaza(mui_t *ui)
{
    ASERTO_TEXTO(ui->pa == NULL, "uisig->pa == NULL");
    if (s_lista == NULL) {
        s_lista = ui;
        return;
    }
    // The new record goes second, so the head stays the first view made: creating A, B and C gives
    // the order A, C, B.
    ui->pa = s_lista->pa;
    s_lista->pa = ui;
}

mui_t *mui_Busca(qitem qitem)
{
    for (mui_t *ui = s_lista; ui != NULL; ui = ui->pa)
        if (ui->qitem == qitem) return ui;
    return NULL;
}

void mui_RecalculaArea(mui_t *ui)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return;
    const rect16_t &r = ui->qitem->ritem;
    ui->xIzq = r.left;
    ui->yInf = r.bottom;
    ui->xDer = r.right;
    ui->ySup = r.top;
    // With buttons shown the drawing area starts below their row; with botones at 0 it takes the
    // whole item.
    if (ui->t != NULL && ui->t->zoom != NULL && ui->t->zoom->botones != 0)
        ui->ySup = static_cast<int16_t>(r.top + alto_botones());
}

static void guarda_vista(mui_t *ui)
{
    // Must run with the view's scale loaded, otherwise another owner's window would be stored in
    // the view. The pixel rectangle is left out because mui_ActivaEscala derives it from the item
    // each time.
    e0_GetEstado(&ui->t->actual, NULL, &ui->t->anterior, &ui->proporcion, &ui->escala);
}

/* ---------------------------------------------------------------- creation and release */

mui_t *mui_CreaUserItem(qdlog qdlog, qitem qitem, mui_dibuja_t fDibuja, mui_limites_t fLim, mui_raton_t fRaton,
                        int16_t proporcional, mui_func_t fFinZoom, mui_func_t fCambioModo)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return NULL;
    ASERTO_TEXTO(qitem->tipo == _UserItem, "qitem->tipo == _UserItem");
    ASERTO_TEXTO(fLim != NULL, "fLim != NULL");
    mui_t *ui = crea_registro(qdlog, qitem);
    enlaza(ui);
    double x0 = -5, y0 = -5, x1 = 5, y1 = 5;
    // The limits function runs here while ui->t is still NULL, so it must not reach for the view
    // or zoom record. When it returns 0, anything it wrote is replaced by the -5..5 square.
    if (fLim == NULL || !fLim(ui, &x0, &y0, &x1, &y1)) {
        x0 = y0 = -5;
        x1 = y1 = 5;
    }
    mui_vista_t *t = static_cast<mui_vista_t *>(mem_calloc(1, sizeof *t));
    t->actual = rect_metros_t{x0, y1, x1, y0};
    t->anterior = t->actual;
    t->fDibuja = fDibuja;
    t->fLim = fLim;
    t->fRaton = fRaton;
    mui_zoom_t *z = static_cast<mui_zoom_t *>(mem_calloc(1, sizeof *z));
    z->rect = rect16_t{0, 1, 1, 0};
    z->proporcional = fFinZoom == NULL ? 1 : proporcional;
    z->modoRect = 2;
    z->fFinZoom = fFinZoom;
    z->fCambioModo = fCambioModo;
    // 31 sets bits 0 to 4, the five working buttons; 255 adds the bits of the DXF pair, and bit 5,
    // which has no label to draw.
    z->botones = getenv("MUIDXF") != NULL ? 255 : 31;
    t->zoom = z;
    ui->t = t;
    // Pixels per metre from the width alone: an item 400 pixels wide showing -5..5 gets 400 / 10 =
    // 40. Limits without width give 0 instead of a division by zero.
    ui->escala = x1 > x0 ? (ui->xDer - ui->xIzq) / (x1 - x0) : 0;
    mui_RecalculaArea(ui);
    // Asks for the limits again, this time with the record complete, and stores the fitted window
    // when there are some.
    if (!mui_EncuadraVista(ui)) {
        // no limits: the -5..5 square is shown with its margin from the start
        mui_estado_t g;
        mui_ActivaEscala(ui, &g);
        e0_VentanaMetros(-5, -5, 5, 5, 1);
        guarda_vista(ui);
        mui_RestauraEscala(pantalla(), &g);
    }
    return ui;
}

void mui_UserItemPlano(qdlog qdlog, qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    ASERTO_TEXTO(qitem->tipo == _UserItem, "qitem->tipo == _UserItem");
    dlg_SetFuncItem(qitem, mui_FuncItem);
    // The item's data field carries the draw function itself, not the plan view; mui_FuncDibujo
    // finds the view again through mui_Busca.
    dlg_SetDatosItem(qitem, reinterpret_cast<void *>(mui_FuncDibujo));
    dlg_SetFuncDlog(qdlog, mui_EventoDialogo);
}

void mui_LiberaUserItem(qitem qitem)
{
    mui_t *ui = mui_Busca(qitem);
    ASERTO(ui);
    if (ui == NULL) return;
    if (s_lista == ui) {
        s_lista = ui->pa;
    } else {
        // The list has single links, so the predecessor is found by walking from the head.
        mui_t *ui_ant = s_lista;
        while (ui_ant != NULL && ui_ant->pa != ui) ui_ant = ui_ant->pa;
        ASERTO(ui_ant);
        if (ui_ant != NULL) ui_ant->pa = ui->pa;
    }
    // Cleared whichever view was active, so the pointer cannot be left on the record freed below.
    uiAnteriorActivo = NULL;
    dlg_SetDatosItem(qitem, NULL);
    // The zoom record hangs from the view record and must go before it.
    if (ui->t != NULL) mem_free(ui->t->zoom);
    mem_free(ui->t);
    mem_free(ui);
    e0_SetSalida(vplan_salida_actual(), e0_PANTALLA);
}

void mui_Reinicia(void)
{
    s_lista = NULL;
    uiAnteriorActivo = NULL;
    s_plantillas = NULL;
}

/* ---------------------------------------------------------------- the scale bracket */

void mui_ActivaEscala(mui_t *ui, mui_estado_t *g)
{
    ASERTO_PUNTERO(ui);
    ASERTO_PUNTERO(g);
    if (ui == NULL || g == NULL) return;
    e0_GetEstado(&g->ventana, &g->pixels, &g->anterior, &g->aspecto, &g->escala);
    // NULL stands for the pixel rectangle, which comes from the item in the next step. The old
    // state went into the caller's g first, so brackets can nest: a button action opens its own
    // inside the one of mui_FuncItem.
    e0_SetEstado(&ui->t->actual, NULL, &ui->t->anterior, &ui->proporcion, &ui->escala);
    const rect16_t &r = ui->qitem->ritem;
    e0_VentanaPixels(r.left, r.bottom, r.right, static_cast<int16_t>(r.top + alto_botones()), 0);
    g->salida = e0_Salida();
    e0_SetSalida(pantalla(), e0_USERITEM);
}

void mui_RestauraEscala(vplan_salida_t *salida, const mui_estado_t *g)
{
    ASERTO_PUNTERO(g);
    if (g == NULL) return;
    e0_SetEstado(&g->ventana, &g->pixels, &g->anterior, &g->aspecto, &g->escala);
    e0_SetSalida(salida, g->salida);
}

mui_t *mui_UserItemActivo(void) { return uiAnteriorActivo; }

mui_t *mui_ActivaUserItem(mui_t *ui)
{
    mui_t *antes = uiAnteriorActivo;
    uiAnteriorActivo = ui;
    // This also switches the e0 output: a view selects the user item, NULL the plan window.
    // Callers keep the returned view and pass it back to undo the switch.
    e0_SetSalida(pantalla(), ui != NULL ? e0_USERITEM : e0_PANTALLA);
    return antes;
}

/* ---------------------------------------------------------------- scales */

void mui_PixelsAMetros(double *x, double *y)
{
    // Dialog rows count from the top and e0 rows from the bottom, so y is flipped first: on a
    // screen of 480 rows, row 0 becomes 479. The result depends on the scale loaded, so the view's
    // bracket must be open.
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL) return;
    *y = d_YSIZE() - 1 - *y;
    e0_PixelsAPunto(x, y);
}

void mui_LongPixelsAMetros(double *l)
{
    ASERTO_PUNTERO(l);
    // The fraction is dropped before scaling: 7.9 pixels count as 7, and less than one pixel as 0.
    if (l != NULL) *l = e0_PixelsAMetros(std::trunc(*l));
}

double mui_RadioCaptura(void) { return e0_PixelsAMetros(cur_Apertura() / 2); }
double mui_Proporcion(void) { return e0_Aspecto(); }
void mui_ClipVista(void) { e0_Clip(); }
void mui_MarcoVista(void) { e0_Marco(); }

/* ---------------------------------------------------------------- views */

int16_t mui_Limites(mui_t *ui, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_PUNTERO(ui);
    // On this exit the four outputs stay unwritten, so callers must test the result before using
    // them.
    if (ui == NULL || ui->t == NULL || ui->t->fLim == NULL) return 0;
    return ui->t->fLim(ui, xmin, ymin, xmax, ymax);
}

int16_t mui_EncuadraVista(mui_t *ui)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return 0;
    double x0, y0, x1, y1;
    const int16_t hay = mui_Limites(ui, &x0, &y0, &x1, &y1);
    // Without limits the present window stands in, so that the steps below have defined values to
    // work with.
    if (!hay) {
        x0 = ui->t->actual.left;
        y0 = ui->t->actual.bottom;
        x1 = ui->t->actual.right;
        y1 = ui->t->actual.top;
    }
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    e0_VentanaMetros(x0, y0, x1, y1, 1);
    corre_gancho();
    // A window built without limits is not stored. The view then stays as it was, and the 0
    // returned tells mui_AjustaVista not to redraw.
    if (hay) guarda_vista(ui);
    mui_RestauraEscala(pantalla(), &g);
    return hay;
}

void mui_AjustaVista(mui_t *ui)
{
    if (mui_EncuadraVista(ui)) mui_Redibuja(ui);
}

void mui_DibujaUserItem(mui_t *ui)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return;
    // Taken once before fDibuja runs, so that the bracket is closed on the channel it began with.
    vplan_salida_t *s = pantalla();
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    gguardar();
    tguardar();
    e0_Borra();
    dlg_RestauraClip();
    e0_Marco();
    // Confines the caller's drawing to the view, so that it cannot paint over the button row or
    // the rest of the dialog.
    e0_Clip();
    if (ui->t->fDibuja != NULL) ui->t->fDibuja(ui);
    // The colour is set both for the plan channel and for the dialog graphics, whatever fDibuja
    // left behind.
    if (s != NULL) vplan_pon_color(s, 7);
    gcolor(7);
    d_Rectangulo(ui->xIzq, ui->ySup, ui->xDer, ui->yInf);
    mui_RestauraEscala(s, &g);
    // The saved states come back in reverse order: the text state was saved last and is restored
    // first.
    treponer();
    greponer();
    dlg_RestauraClip();
}

void mui_Redibuja(mui_t *ui) { mui_DibujaUserItem(ui); }

void mui_VistaAnterior(mui_t *ui)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return;
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    e0_VentanaAnterior();
    corre_gancho();
    // The new window has to reach the record before the bracket closes, which discards the e0
    // changes. The redraw comes after that because it opens a bracket of its own from the record.
    guarda_vista(ui);
    mui_RestauraEscala(pantalla(), &g);
    mui_Redibuja(ui);
}

int16_t mui_VistaReducida(mui_t *ui)
{
    double x0, y0, x1, y1;
    // Without limits the view is neither changed nor redrawn.
    if (!mui_Limites(ui, &x0, &y0, &x1, &y1)) return 0;
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    e0_VentanaMetrosAmplia(x0, y0, x1, y1);
    corre_gancho();
    guarda_vista(ui);
    mui_RestauraEscala(pantalla(), &g);
    mui_Redibuja(ui);
    return 1;
}

void mui_CambiaModoZoom(mui_t *ui)
{
    if (!mui_TieneZoom(ui)) return;
    mui_SetModoZoom(ui, !mui_GetModoZoom(ui));
    // Reached only from the toggle: a zoom finished or cancelled with the pointer calls
    // mui_SetModoZoom directly and does not tell fCambioModo.
    if (ui->t->zoom->fCambioModo != NULL) ui->t->zoom->fCambioModo(ui);
    // Whichever way the mode went, it starts again without a first corner.
    mui_SetPrimerPunto(ui, 0);
}

/* ---------------------------------------------------------------- the button row */

static uint16_t flags_boton(mui_t *ui, int i, BOOL *dibujar)
{
    const mui_zoom_t *z = ui->t->zoom;
    uint16_t f = 0;
    *dibujar = ETIQUETAS[i] != NULL;
    if (i == 4 && z->modoZoom) f = LSX_PULSADO;
    if (i == 7) {
        if (s_plantillas == NULL || !s_plantillas->cargadas) f = LSX_RELIEVE;
        if (s_plantillas != NULL && s_plantillas->mostradas) f = LSX_PULSADO;
    }
    // Tested last because a cleared bit overrides the looks chosen above. With botones at 31,
    // buttons 6 and 7 are left out altogether, while a cleared bit among the lower ones only
    // changes the look.
    if (!(z->botones & (1u << i))) {
        if (i == 6 || i == 7) *dibujar = FALSO;
        f = LSX_RELIEVE;
    }
    return f;
}

void mui_DibujaBotones(mui_t *ui)
{
    if (!mui_TieneZoom(ui) || ui->t->zoom->botones == 0) return;
    tguardar();
    dlg_SeleccionaFuente(ui->qdlog);
    const rect16_t &r = ui->qitem->ritem;
    // Keeps labels of a narrow item from running past its edge.
    dlg_ClipRect(&r);
    lsx_Franja(r.left, r.top, r.right);
    for (int i = 0; i < MUI_NUM_BOTONES; i++) {
        BOOL dibujar;
        uint16_t f = flags_boton(ui, i, &dibujar);
        if (dibujar) lsx_Boton(r.left, r.top, ETIQUETAS, static_cast<int16_t>(i), f);
    }
    treponer();
    dlg_RestauraClip();
}

void mui_FuncDibujo(qdlog, qitem qitem)
{
    mui_t *ui = mui_Busca(qitem);
    if (ui == NULL) return;
    // The item's rectangle may have changed since the last drawing, so the area is taken from it
    // again first.
    mui_RecalculaArea(ui);
    mui_DibujaBotones(ui);
    mui_DibujaUserItem(ui);
}

/* ---------------------------------------------------------------- the zoom window */

static void dibuja_rect_xor(mui_t *ui)
{
    const rect16_t &r = ui->t->zoom->rect;
    gguardar();
    // In XOR mode a second drawing of the same rectangle removes the first. Each change of z->rect
    // must therefore come between an erasing and a drawing call, or traces stay on the screen.
    gmodo_xor();
    e0_Clip();
    vplan_salida_t *s = pantalla();
    if (s != NULL) vplan_pon_color(s, 7);
    gcolor(7);
    d_Rectangulo(r.left, r.top, r.right, r.bottom);
    dlg_RestauraClip();
    greponer();
}

// The rubber rectangle from the first corner (x0, y0) to (x1, y1) fitted to
// the view's proportions, both corners moving apart.
static void proporciona(rect16_t *r, int x0, int y0, int x1, int y1)
{
    const double dy = y0 - y1, dx = x1 - x0, c = e0_Aspecto();
    // A rectangle without height, an aspect of 0 or proportions that already match leave the
    // corners as given.
    if (dy != 0 && c != 0 && std::fabs(std::fabs(dx / dy) - c) > 1e-7) {
        // Too narrow for its height, so it is widened by half the lack on each side. With c = 2, a
        // drag from (0, 0) to (30, 20) needs a width of 40: u is 5 and x runs from -5 to 35.
        if (c * std::fabs(dy) >= std::fabs(dx)) {
            const int u = static_cast<int>(std::round((c * std::fabs(dy) - std::fabs(dx)) / 2));
            if (x0 <= x1) {
                x0 -= u;
                x1 += u;
            } else {
                x0 += u;
                x1 -= u;
            }
        } else {
            // Too wide, so the height grows. With c = 2, a drag from (0, 0) to (60, 20) needs a
            // height of 30: u is 5 and y runs from -5 to 25.
            const int u = static_cast<int>(std::round((std::fabs(dx) / c - std::fabs(dy)) / 2));
            if (y0 <= y1) {
                y0 -= u;
                y1 += u;
            } else {
                y0 += u;
                y1 -= u;
            }
        }
    }
    r->left = static_cast<int16_t>(x0);
    r->top = static_cast<int16_t>(y0);
    r->right = static_cast<int16_t>(x1);
    r->bottom = static_cast<int16_t>(y1);
}

static void aplica_rect(mui_t *ui)
{
    if (e0_Aspecto() == 0 || e0_Escala() == 0) return;   // a view never fitted: no proportions
    const rect16_t &r = ui->t->zoom->rect;
    double ax = r.left, ay = r.top, bx = r.right, by = r.bottom;
    mui_PixelsAMetros(&ax, &ay);
    mui_PixelsAMetros(&bx, &by);
    // The user may drag in any direction and y turns over in the conversion, so the corners are
    // sorted before use.
    const double x0 = std::fmin(ax, bx), x1 = std::fmax(ax, bx), y0 = std::fmin(ay, by), y1 = std::fmax(ay, by);
    if (x1 - x0 <= 0.01 || y1 - y0 <= 0.01) return;
    // Works directly in the bracket opened by mui_FuncItem, and here the last argument is 0 where
    // the fit to the limits passes 1.
    e0_VentanaMetros(x0, y0, x1, y1, 0);
    corre_gancho();
    guarda_vista(ui);
    mui_Redibuja(ui);
}

// A pointer event in zoom-window mode, inside the view's scale bracket.
static void evento_zoom(mui_t *ui, qevt qevt)
{
    mui_zoom_t *z = ui->t->zoom;
    // The position packs x in the low 16 bits and y in the high 16: 0x00320064 is x = 100, y = 50.
    const int16_t x = static_cast<int16_t>(qevt->posicion & 0xFFFF), y = static_cast<int16_t>(qevt->posicion >> 16);
    cur_Lupa();
    // An unmoved pointer is skipped, which avoids flicker from erasing and drawing the same
    // rectangle.
    if (z->primerPunto && (x != z->ultX || y != z->ultY)) {
        z->ultX = x;
        z->ultY = y;
        dibuja_rect_xor(ui);   // erases the rectangle shown
        proporciona(&z->rect, z->primX, z->primY, x, y);
        dibuja_rect_xor(ui);
    }
    if (qevt->boton == '1') {
        sonido_pitido(0);
        if (!z->primerPunto) {
            z->ultX = z->primX = x;
            z->ultY = z->primY = y;
            // The rectangle starts as a single point and is drawn at once, so that the first move
            // has something to erase.
            z->rect = rect16_t{x, y, x, y};
            dibuja_rect_xor(ui);
            z->primerPunto = 1;
            z->dentro = 1;
            return;
        }
        // A second press on the first corner would span nothing; it is ignored and the mode goes
        // on waiting.
        if (x == z->primX && y == z->primY) return;
        // Erased before the mode ends and the view is redrawn, while z->rect still matches what is
        // on the screen.
        dibuja_rect_xor(ui);
        z->dentro = 0;
        mui_SetModoZoom(ui, 0);
        z->primerPunto = 0;
        aplica_rect(ui);
        cur_Flecha();
    } else if (qevt->boton == '2') {
        sonido_pitido(1);
        // Cancelling takes two steps: with a corner given, this press drops only the corner and
        // the mode stays on; the next one leaves the mode.
        if (z->primerPunto) {
            if (z->dentro) dibuja_rect_xor(ui);
            z->dentro = 0;
            z->primerPunto = 0;
            return;
        }
        mui_SetModoZoom(ui, 0);
        z->primerPunto = 0;
        cur_Flecha();
    } else {
        return;
    }
    z->modoRect = 2;
}

/* ---------------------------------------------------------------- pointer events */

int16_t mui_FuncItem(qdlog qdlog, qitem qitem, qevt qevt)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL || qevt == NULL) return 1;
    ASERTO_TEXTO(qitem->tipo == _UserItem, "qitem->tipo == _UserItem");
    vplan_salida_t *s = pantalla();
    mui_t *ui = mui_Busca(qitem);
    if (ui == NULL) return 1;
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    // Marks the view as active for the callbacks run below; the previous one is kept for the end.
    mui_t *antes = mui_ActivaUserItem(ui);
    const int16_t px = static_cast<int16_t>(qevt->posicion & 0xFFFF), py = static_cast<int16_t>(qevt->posicion >> 16);
    int boton = -1;
    if (ui->t->zoom != NULL)
        for (int i = 0; i < MUI_NUM_BOTONES && boton < 0; i++)
            if ((ui->t->zoom->botones & (1u << i)) &&
                lsx_BotonPulsado(qitem->ritem.left, qitem->ritem.top, ETIQUETAS, static_cast<int16_t>(i), px, py))
                boton = i;
    // Outside the buttons the zoom mode takes the event before the caller does, so fRaton sees
    // nothing while the mode is on.
    if (boton < 0) {
        if (mui_GetModoZoom(ui)) {
            evento_zoom(ui, qevt);
        } else {
            cur_Cruz();
            if (ui->t->fRaton != NULL) ui->t->fRaton(qdlog, ui, qevt);
        }
    } else {
        cur_Flecha2();
        if (qevt->boton == '1') {
            const rect16_t &r = qitem->ritem;
            lsx_Boton(r.left, r.top, ETIQUETAS, static_cast<int16_t>(boton), LSX_HUNDIDO);
            sonido_pitido(0);
            switch (boton) {
            case 0: mui_VistaAnterior(ui); break;
            case 1: mui_AjustaVista(ui); break;
            case 2: mui_VistaReducida(ui); break;
            case 3: mui_Redibuja(ui); break;
            case 4: mui_CambiaModoZoom(ui); break;
            default: break;
            }
            // Button 4 is left alone because mui_SetModoZoom has already redrawn the row with its
            // new state; flag 0 here would lose the pressed look.
            if (boton != 4 && boton != 7) lsx_Boton(r.left, r.top, ETIQUETAS, static_cast<int16_t>(boton), 0);
        }
    }
    mui_RestauraEscala(s, &g);
    // Comes after the scale is restored, since it sets the e0 output once more according to the
    // view that was active before. The check below catches a callback that did not put its own
    // activation back.
    mui_t *devuelto = mui_ActivaUserItem(antes);
    ASERTO_TEXTO(devuelto == ui, "ui == uiAnteriorActivo");
    return 1;
}

int16_t mui_EventoDialogo(qdlog, qevt qevt)
{
    if (qevt == NULL) return 1;
    const punto16_t p = {static_cast<int16_t>(qevt->posicion & 0xFFFF), static_cast<int16_t>(qevt->posicion >> 16)};
    for (mui_t *ui = s_lista; ui != NULL; ui = ui->pa) {
        mui_zoom_t *z = ui->t != NULL ? ui->t->zoom : NULL;
        if (z == NULL || !z->modoZoom || !z->primerPunto) continue;
        const BOOL dentro = dlg_PuntoEnRect(p, &ui->qitem->ritem);
        // One XOR drawing hides the rectangle when the pointer leaves the item and another shows
        // it on return. The flag dentro changes with each, so repeated events on the same side
        // draw nothing.
        if (z->dentro && !dentro) {
            dibuja_rect_xor(ui);
            z->dentro = 0;
        } else if (!z->dentro && dentro) {
            dibuja_rect_xor(ui);
            z->dentro = 1;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the zoom record */

static mui_zoom_t *zoom(mui_t *ui)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return NULL;
    ASERTO_TEXTO(ui->t != NULL, "(ui->t) != NULL");
    // The accessors below rest on this NULL: without a zoom record the getters give 0 and the
    // setters do nothing.
    return ui->t != NULL ? ui->t->zoom : NULL;
}

int16_t mui_TieneZoom(mui_t *ui) { return zoom(ui) != NULL; }
int16_t mui_GetDentro(mui_t *ui) { return zoom(ui) != NULL ? zoom(ui)->dentro : 0; }
void mui_SetDentro(mui_t *ui, int16_t v)
{
    if (zoom(ui) != NULL) zoom(ui)->dentro = v;
}
int16_t mui_GetModoZoom(mui_t *ui) { return zoom(ui) != NULL ? zoom(ui)->modoZoom : 0; }
void mui_SetModoZoom(mui_t *ui, int16_t v)
{
    if (zoom(ui) == NULL) return;
    zoom(ui)->modoZoom = v;
    // The row is redrawn so that button 4 shows the mode at once.
    mui_DibujaBotones(ui);
}
int16_t mui_GetPrimerPunto(mui_t *ui) { return zoom(ui) != NULL ? zoom(ui)->primerPunto : 0; }
void mui_SetPrimerPunto(mui_t *ui, int16_t v)
{
    // Changes the flag alone; a rubber rectangle on the screen is neither drawn nor erased.
    if (zoom(ui) != NULL) zoom(ui)->primerPunto = v;
}
int32_t mui_GetModoRect(mui_t *ui) { return zoom(ui) != NULL ? zoom(ui)->modoRect : 0; }
void mui_SetModoRect(mui_t *ui, int32_t v)
{
    if (zoom(ui) != NULL) zoom(ui)->modoRect = v;
}
int16_t mui_GetProporcional(mui_t *ui) { return zoom(ui) != NULL ? zoom(ui)->proporcional : 0; }
