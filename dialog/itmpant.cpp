// itmpant.cpp - zoomable plan items: views, buttons, receivers and the modal run.
#define MODULO_FUENTE "itmpant (DIALOGOS)"

#include "itmpant.h"

#include <cmath>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "cursores.h"
#include "dlgrect.h"
#include "escalas.h"
#include "lsx.h"
#include "punto.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "zonas.h"

// The tag that wraps the zoom data in creation and unwraps it in zoom_de; both must use the same
// text, so it is written once.
#define TIPO_ZOOM "struct DatosZoom_t *"

// What the zoom receiver's callbacks need to reach the item from their line data. It owns none of
// its three pointers; itm_ZoomLibera frees only the record.
typedef struct DatosZoom_t {
    qdlog dlg;
    datosUserItem_t *datos;
    qitem it;
} DatosZoom_t;

// Internal to this module: the job's shear-wall leg record has the same name.
namespace {
// State of one modal run, hung on the dialog's extra data by itm_EjecutaDlog and read back by the
// event and end functions.
typedef struct datosPant_t {
    dlg_func_fin_t fFin;        // the caller's end function
    dlg_func_t funcAnterior;    // the dialog's event function before the run
    qitem it;
    void *datosExtraDlog;       // the plan item's drawing data
} datosPant_t;
}

// Each entry is tested for NULL before its call, so the module works with an empty or partial
// table; evento then answers -1 and nothing is sent.
static itm_receptores_t s_r;   // zeroed: no receivers reachable

// The position here is the button number used by itm_FuncDibujo and botones: 0 previous view, 1
// whole drawing, 2 twice the whole drawing, 3 redraw only, 4 zoom on and off.
static const char *const ETIQUETAS[ITM_NUM_BOTONES] = {"vA", "vC", "vD", "Rd", "\x12"};
const char *const *itm_Etiquetas(void) { return ETIQUETAS; }

// Copies the table, so the caller need not keep it. Register before itm_CreaPantalla: the zoom
// receiver is made there, and only if linea_crear is already present.
void itm_RegistraReceptores(const itm_receptores_t *tabla)
{
    if (tabla == NULL) memset(&s_r, 0, sizeof s_r);
    else s_r = *tabla;
}

static int16_t alto_botones(void) { return static_cast<int16_t>(d_FONTY() + 9); }

datosUserItem_t *itm_Datos(qitem it)
{
    return it != NULL ? static_cast<datosUserItem_t *>(dlg_GetDatosExtraItem(it)) : NULL;
}

// Same as itm_Datos, but a missing record is an assertion. Callers still test for NULL, since they
// go on after the assertion.
static datosUserItem_t *datos_de(qitem it)
{
    datosUserItem_t *d = itm_Datos(it);
    ASERTO_TEXTO(d != NULL, "(datosUserItem) != NULL");
    return d;
}

/* ---------------------------------------------------------------- events for the receivers */

// Feeds one option event to a receiver; -1 when no receiver is reachable.
static int evento(datosUserItem_t *d, struct rcpOpc *rcp, double x, double y, char tecla, int32_t tipo,
                  BOOL sinPunto, BOOL finalizar)
{
    if (rcp == NULL || s_r.evento_crea == NULL || s_r.tratar_evento == NULL) return -1;
    // The event lives only for this call: made, handed to the receiver and released here. The
    // receiver must not be expected to find it later.
    struct evtOpc *e = s_r.evento_crea(d->datosDibujo, d->salida, x, y, tecla, tipo, sinPunto, finalizar);
    const int r = s_r.tratar_evento(rcp, e);
    if (s_r.evento_libera != NULL) s_r.evento_libera(e);
    return r;
}

// A result of 3 resumes the suspended receiver.
static void tras_evento(datosUserItem_t *d, int r, BOOL soloCeroOTres)
{
    if (r == 3) {
        d->receptorActivo = d->receptorGuardado;
        d->receptorGuardado = NULL;
    } else if (r < 0 || r > 3 || (soloCeroOTres && r != 0)) {
        error_interno("resultado del receptor", MODULO_FUENTE, __LINE__);
    }
}

// Asks the active receiver to finish. Result 3 (or no receiver reachable) means ended and answers
// 1; 0, 1 or 2 means it refuses, and it is put back. The suspended receiver is not resumed here:
// that is left to the callers.
static int16_t termina_receptor(datosUserItem_t *d)
{
    if (d->receptorActivo == NULL) return 1;
    struct rcpOpc *r = d->receptorActivo;
    // Cleared before the event, so that while the receiver handles its own end the item shows no
    // active option.
    d->receptorActivo = NULL;
    const int res = evento(d, r, 0, 0, 0, 0, CIERTO, CIERTO);
    if (res == 3 || res == -1) return 1;
    if (res < 0 || res > 3) error_interno("resultado del receptor", MODULO_FUENTE, __LINE__);
    d->receptorActivo = r;   // refused: it goes on
    return 0;
}

// Changes the active receiver; NULL leaves none. Answers 0 when the one in course refuses to end.
// The zoom receiver is a special case: it interrupts the current option instead of ending it, so
// the user can zoom halfway through an operation.
static int16_t activa_receptor(datosUserItem_t *d, struct rcpOpc *receptor)
{
    if (receptor != NULL && receptor == d->receptorZoom) {
        d->receptorGuardado = d->receptorActivo;   // suspended, not ended
        d->receptorActivo = NULL;
    } else {
        // Noted before ending, because termina_receptor clears receptorActivo and the comparison
        // would no longer be possible.
        const BOOL eraZoom = d->receptorActivo != NULL && d->receptorActivo == d->receptorZoom;
        if (!termina_receptor(d)) return 0;
        // Leaving with zoom active means two receivers to end: zoom itself and the option it
        // suspended. The latter is made active first because termina_receptor works on the active
        // one, and it may still refuse.
        if (eraZoom && receptor == NULL) {
            d->receptorActivo = d->receptorGuardado;
            d->receptorGuardado = NULL;
            if (!termina_receptor(d)) return 0;
        }
    }
    d->receptorActivo = NULL;
    if (receptor == NULL) return 1;
    d->receptorActivo = receptor;
    // The first event carries no point; it only tells the receiver that it starts. If it answers 3
    // at once, tras_evento puts the suspended receiver, or none, in its place, and the activation
    // still counts as done.
    const int r = evento(d, receptor, 0, 0, 0, 0, CIERTO, FALSO);
    if (r != -1) tras_evento(d, r, FALSO);
    return 1;
}

/* ---------------------------------------------------------------- the scale bracket */

typedef struct escala_t {
    // The state of the global scale before the bracket. activa_escala fills it and restaura_escala
    // must get the same record back, or other drawing would go on with this item's window.
    rect_metros_t ventana, anterior;
    rect_pixels_t pixels;
    double aspecto, escala;
    int16_t salida;
    BOOL ampliada;
} escala_t;

static void rect_dibujo(qitem it, const datosUserItem_t *d, rect16_t *r)
{
    *r = it->ritem;
    if (d->conBotones) r->top = static_cast<int16_t>(r->top + alto_botones());
}

// Opens the bracket: saves the global scale, then maps the item's current view onto its drawing
// area. Needs hayEscala, as the limits mean nothing without it. Close with restaura_escala.
static void activa_escala(qitem it, datosUserItem_t *d, escala_t *g)
{
    ASERTO_TEXTO(d->hayEscala, "datosUserItem->hayEscala");
    e0_GetEstado(&g->ventana, &g->pixels, &g->anterior, &g->aspecto, &g->escala);
    g->salida = e0_Salida();
    g->ampliada = e0_VentanaAmpliada();
    e0_PonVentanaAmpliada(d->zoomActivado ? CIERTO : FALSO);   // segments off the zoom window skipped whole
    rect16_t r;
    rect_dibujo(it, d, &r);
    // Bottom goes before top because pixel rows grow downwards while metres grow upwards: ymin
    // falls on the lower edge of the item.
    e0_VentanaPixels(r.left, r.bottom, r.right, r.top, d->colorFondo);
    e0_VentanaMetros(d->xmin, d->ymin, d->xmax, d->ymax, d->conMargen);
    e0_SetSalida(d->salida, e0_USERITEM);
}

static void restaura_escala(datosUserItem_t *d, const escala_t *g)
{
    e0_SetEstado(&g->ventana, &g->pixels, &g->anterior, &g->aspecto, &g->escala);
    e0_PonVentanaAmpliada(g->ampliada);
    e0_SetSalida(d->salida, g->salida);
}

/* ---------------------------------------------------------------- the zoom receiver */

static DatosZoom_t *zoom_de(void *datosLinea)
{
    return static_cast<DatosZoom_t *>(dgen_datos(static_cast<dgen_t *>(datosLinea), TIPO_ZOOM));
}

// Rubber band of the zoom window, drawn with the proportions the final view will have. In XOR mode
// drawing the same rectangle again erases it, so it can follow the cursor without redrawing the
// plan; the mode is switched off at the end so later drawing is normal.
static void itm_ZoomDibuja(void *, void *datosLinea, vplan_salida_t *salida, const punto_t *p1, const punto_t *p,
                           int16_t)
{
    DatosZoom_t *z = zoom_de(datosLinea);
    double ox, oy, ex, ey;
    if (z == NULL || !itm_VentanaZoom(z->it, p1, p, &ox, &oy, &ex, &ey)) return;
    vplan_pon_pluma(salida, 1);
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_color(salida, 7);
    vplan_rectangulo(salida, ox, oy, ex, ey);
    vplan_modo_xor(salida, FALSO);
}

static int16_t itm_ZoomSegundoPunto(struct rcpOpc *rcp, vplan_salida_t *, void *, void *datosLinea, const punto_t *p)
{
    DatosZoom_t *z = zoom_de(datosLinea);
    if (z == NULL || s_r.primer_punto == NULL) return 0;
    double ox, oy, ex, ey;
    if (!itm_VentanaZoom(z->it, s_r.primer_punto(rcp), p, &ox, &oy, &ex, &ey)) return 0;
    // Windows of a millimetre or less are refused, such as two clicks on one point, for which
    // itm_VentanaZoom answers a window of zero size. Such a view would leave no usable scale.
    if (!(ex - ox > 0.001 && ey - oy > 0.001)) return 0;
    // Only the limits change here; the new view reaches the screen in itm_ZoomFin.
    itm_PonVista(z->datos, ox, oy, ex, ey);
    if (s_r.finalizar != NULL) s_r.finalizar(rcp);
    return 1;
}

static int16_t itm_ZoomFin(struct rcpOpc *, vplan_salida_t *, void *, void *datosLinea)
{
    DatosZoom_t *z = zoom_de(datosLinea);
    if (z == NULL) return 1;
    // Cleared before redrawing, because itm_FuncDibujo draws the zoom button pressed, and
    // activa_escala marks the window as enlarged, while it is set.
    z->datos->zoomActivado = 0;
    if (z->it->hWControl != NULL) dlg_RedibujaItem(z->dlg, z->it);
    else itm_FuncDibujo(z->dlg, z->it);   // an item without a window draws at once
    return 1;
}

static void itm_ZoomLibera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *dg = static_cast<dgen_t *>(*datos);
    // The record is taken out and freed first, while its wrapper can still be read; then the
    // wrapper goes.
    mem_free(zoom_de(dg));
    dgen_libera(&dg);
    *datos = NULL;
}

/* ---------------------------------------------------------------- creation and release */

void itm_CreaPantalla(qdlog dlg, qitem it, itm_limites_t fLim, itm_dibuja_t fDibuja, itm_libera_t fLibera,
                      itm_salida_t fSalida, itm_raton_t fRaton, struct rcpOpc *const *receptores, int16_t conBotones,
                      void *datosDibujo, int16_t conMargen)
{
    ASERTO_PUNTERO(dlg);
    ASERTO_PUNTERO(it);
    if (dlg == NULL || it == NULL) return;
    datosUserItem_t *d = static_cast<datosUserItem_t *>(mem_calloc(1, sizeof *d));
    d->fLim = fLim;
    d->fDibuja = fDibuja;
    d->fLibera = fLibera;
    d->fRaton = fRaton;
    d->datosDibujo = datosDibujo;
    d->conMargen = conMargen;
    size_t n = 0;
    while (receptores != NULL && receptores[n] != NULL) n++;
    // One entry more than needed: the zeroed last one is the NULL that ends the loops over the
    // list. The array is the item's own, but the receivers in it are the caller's pointers, and
    // itm_LiberaPantalla releases them.
    d->receptores = static_cast<struct rcpOpc **>(mem_calloc(n + 1, sizeof *d->receptores));
    for (size_t i = 0; i < n; i++) d->receptores[i] = receptores[i];
    d->salida = fSalida != NULL ? fSalida(dlg, it, datosDibujo) : vplpanta_abre(1);
    d->colorFondo = dlg->colfondo;
    d->conBotones = conBotones;
    if (conBotones && s_r.linea_crear != NULL) {
        // The zoom receiver is kept apart from the list, so itm_ActivaOpcion cannot reach it by
        // identifier; only the zoom button starts it.
        DatosZoom_t *z = static_cast<DatosZoom_t *>(mem_calloc(1, sizeof *z));
        z->dlg = dlg;
        z->datos = d;
        z->it = it;
        d->receptorZoom = s_r.linea_crear(0, dgen_crea(z, TIPO_ZOOM), itm_ZoomFin, itm_ZoomSegundoPunto,
                                          itm_ZoomDibuja, itm_ZoomLibera);
    }
    dlg_SetFuncItem(it, itm_FuncItem);
    dlg_SetDatosExtraItem(it, d);
    it->funcLiberaDatos_text = itm_LiberaPantalla;
    dlg_SetDatosItem(it, reinterpret_cast<void *>(itm_FuncDibujo));
    // Without fLim, or when it answers 0, there is no scale: itm_Redibuja only clears the area and
    // itm_FuncItem ignores events.
    d->hayEscala = fLim != NULL ? fLim(dlg, it, datosDibujo, &d->xmin, &d->ymin, &d->xmax, &d->ymax) : 0;
    // The previous view starts equal to the current one, so the first button changes nothing until
    // there has been another view.
    d->antXmin = d->xmin;
    d->antYmin = d->ymin;
    d->antXmax = d->xmax;
    d->antYmax = d->ymax;
    d->zoomActivado = 0;
    d->receptorActivo = NULL;
}

void itm_LiberaPantalla(qitem it)
{
    datosUserItem_t *d = datos_de(it);
    if (it != NULL && it->text != NULL) cad_libera(it->text);
    if (it != NULL) it->text = NULL;
    if (d == NULL) return;
    if (d->salida != NULL) vplan_cierra_salida(d->salida);
    d->salida = NULL;
    if (d->fLibera != NULL) {
        // The routine gets the address of the pointer and must leave it NULL, which the assertion
        // checks.
        d->fLibera(&d->datosDibujo);
        ASERTO_TEXTO(d->datosDibujo == NULL, "datosUserItem->datosDibujo == NULL");
    }
    for (size_t i = 0; d->receptores[i] != NULL; i++)
        if (s_r.libera != NULL) s_r.libera(&d->receptores[i]);
    mem_free(d->receptores);
    if (d->receptorZoom != NULL && s_r.libera != NULL) s_r.libera(&d->receptorZoom);
    mem_free(d);
    dlg_SetDatosExtraItem(it, NULL);
}

/* ---------------------------------------------------------------- views */

void itm_PonVista(datosUserItem_t *d, double xmin, double ymin, double xmax, double ymax)
{
    ASERTO_TEXTO(d != NULL, "(datosUserItem) != NULL");
    if (d == NULL) return;
    d->antXmin = d->xmin;
    d->antYmin = d->ymin;
    d->antXmax = d->xmax;
    d->antYmax = d->ymax;
    d->xmin = xmin;
    d->ymin = ymin;
    d->xmax = xmax;
    d->ymax = ymax;
}

// Valid only inside the scale bracket: it reads the window from the global scale, not from the
// record. Without a scale it answers 0 and leaves the four values untouched, which is why
// itm_VentanaZoom gives them initial values.
int16_t itm_GetVentana(qitem it, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO(e0_Salida() == e0_USERITEM);
    datosUserItem_t *d = datos_de(it);
    if (d == NULL) return FALSO;
    if (d->hayEscala) e0_GetVentanaMetros(xmin, ymin, xmax, ymax);
    return d->hayEscala;
}

void *itm_DatosDibujo(qitem it)
{
    datosUserItem_t *d = datos_de(it);
    ASERTO_TEXTO(d != NULL && d->datosDibujo != NULL, "(datosUserItem->datosDibujo) != NULL");
    return d != NULL ? d->datosDibujo : NULL;
}

// Grows the rectangle of two points until it has the item's proportions, then moves it into the
// current view. Must be called inside the scale bracket.
BOOL itm_VentanaZoom(qitem it, const punto_t *p1, const punto_t *p2, double *ox, double *oy, double *ex, double *ey)
{
    ASERTO_TEXTO(it != NULL, "(itmPantalla) != NULL");
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    ASERTO_PUNTERO(ox);
    ASERTO_PUNTERO(oy);
    ASERTO_PUNTERO(ex);
    ASERTO_PUNTERO(ey);
    if (it == NULL || p1 == NULL || p2 == NULL || ox == NULL || oy == NULL || ex == NULL || ey == NULL) return FALSO;
    const double w = std::abs(it->ritem.right - it->ritem.left), h = std::abs(it->ritem.top - it->ritem.bottom);
    if (w == 0 || h == 0) return FALSO;   // no proportions to keep
    const double dx = p2->x - p1->x, adx = std::fabs(dx), ady = std::fabs(p2->y - p1->y);
    double ancho, alto, izq, inf;
    // The drag is flatter than the item: width rules and height grows around the middle. Item 400
    // x 200, points (0,0) and (10,2): 0.2 <= 0.5, so the window is 10 wide and 5 high, from y =
    // -1.5 to 3.5 before fitting it to the view. With dx = 0 the other branch avoids the division.
    if (dx != 0 && ady / adx <= h / w) {
        ancho = adx;
        alto = h * adx / w;
        izq = std::fmin(p1->x, p2->x);
        inf = (p1->y + p2->y - alto) / 2;
    } else {
        alto = ady;
        // Height rules here. Same item, points (0,0) and (2,10): height 10, width 400 * 10 / 200 =
        // 20, from x = -9 to 11 before fitting.
        ancho = w * ady / h;
        izq = (p1->x + p2->x - ancho) / 2;
        inf = std::fmin(p1->y, p2->y);
    }
    double vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    const int16_t resp = itm_GetVentana(it, &vx0, &vy0, &vx1, &vy1);
    ASERTO(resp == CIERTO);
    if (resp == CIERTO) {
        izq = std::fmax(izq, vx0);
        inf = std::fmax(inf, vy0);
    }
    double der = izq + ancho, sup = inf + alto;
    if (resp == CIERTO && der > vx1) {
        // Moved, not cut, to keep the proportions: in a view ending at 100, a window from 95 to
        // 105 becomes 90 to 100.
        izq -= der - vx1;
        der = vx1;
    }
    if (resp == CIERTO && sup > vy1) {
        inf -= sup - vy1;
        sup = vy1;
    }
    *ox = izq;
    *oy = inf;
    *ex = der;
    *ey = sup;
    return CIERTO;
}

// Repaints the drawing area only; the button row stays as it is. itm_FuncDibujo repaints both.
void itm_Redibuja(qdlog dlg, qitem it)
{
    datosUserItem_t *d = datos_de(it);
    if (d == NULL) return;
    rect16_t r;
    rect_dibujo(it, d, &r);
    dlg_BorraRect(dlg, &r);
    if (d->conBotones) {
        gguardar();
        gcolor(7);
        dlg_DibujaRect(&r);
        greponer();
    }
    if (!d->hayEscala) return;
    escala_t g;
    activa_escala(it, d, &g);
    e0_Clip();
    if (d->fDibuja != NULL) d->fDibuja(dlg, it, d->salida, d->datosDibujo);
    restaura_escala(d, &g);
}

void itm_FuncDibujo(qdlog dlg, qitem it)
{
    ASERTO_TEXTO(dlg != NULL, "(dlg) != NULL");
    ASERTO_TEXTO(it != NULL, "(it) != NULL");
    datosUserItem_t *d = datos_de(it);
    if (dlg == NULL || d == NULL) return;
    dlg_BorraRect(dlg, &it->ritem);
    if (d->conBotones)
        for (int16_t i = 0; i < ITM_NUM_BOTONES; i++)
            lsx_Boton(it->ritem.left, it->ritem.top, ETIQUETAS, i, (i == 4 && d->zoomActivado) ? LSX_PULSADO : 0);
    itm_Redibuja(dlg, it);
}

void itm_AjustaVista(qdlog dlg, qitem it)
{
    datosUserItem_t *d = datos_de(it);
    if (d == NULL) return;
    double x0, y0, x1, y1;
    // New limits from the drawing, for instance after its data changed. If fLim gives none, the
    // old view is kept in the record but nothing is drawn.
    d->hayEscala = d->fLim != NULL ? d->fLim(dlg, it, d->datosDibujo, &x0, &y0, &x1, &y1) : 0;
    if (d->hayEscala) itm_PonVista(d, x0, y0, x1, y1);
    itm_Redibuja(dlg, it);
    dlg_RestauraClip();
    if (d->hayEscala) {
        // the caller goes on converting coordinates in the item
        escala_t g;
        activa_escala(it, d, &g);
    }
}

/* ---------------------------------------------------------------- options */

int16_t itm_ActivaOpcion(qitem it, int16_t identificador)
{
    datosUserItem_t *d = datos_de(it);
    if (d == NULL) return 0;
    struct rcpOpc *receptor = NULL;
    if (identificador != -1) {
        int n = 0;
        for (size_t i = 0; d->receptores[i] != NULL; i++)
            if (s_r.identificador != NULL && s_r.identificador(d->receptores[i]) == identificador) {
                receptor = d->receptores[i];
                n++;
            }
        const BOOL salida = n == 1;
        ASERTO(salida == CIERTO);
        if (!salida) return 0;
    }
    escala_t g;
    // Held in a local so that the bracket is closed exactly when it was opened, whatever the
    // receiver's events do to hayEscala.
    const BOOL escala = d->hayEscala;
    if (escala) activa_escala(it, d, &g);
    const int16_t r = activa_receptor(d, receptor);
    if (escala) restaura_escala(d, &g);
    return r;
}

int16_t itm_OpcionActiva(qitem it)
{
    ASERTO_PUNTERO(it);
    const datosUserItem_t *d = it != NULL ? itm_Datos(it) : NULL;
    if (d == NULL || d->receptorActivo == NULL || s_r.identificador == NULL) return -1;
    return s_r.identificador(d->receptorActivo);
}

// Ends just the active receiver. Unlike itm_ActivaOpcion with -1, it does not go on to end an
// option suspended by zoom.
int16_t itm_TerminaOpcion(qitem it)
{
    datosUserItem_t *d = datos_de(it);
    return d != NULL ? termina_receptor(d) : 1;
}

/* ---------------------------------------------------------------- events */

// A click on the button row; CIERTO when a button took it.
static BOOL botones(qdlog dlg, qitem it, datosUserItem_t *d, int16_t px, int16_t py)
{
    int b = -1;
    for (int16_t i = 0; i < ITM_NUM_BOTONES && b < 0; i++)
        if (lsx_BotonPulsado(it->ritem.left, it->ritem.top, ETIQUETAS, i, px, py)) b = i;
    if (b < 0) return FALSO;
    const int16_t x = it->ritem.left, y = it->ritem.top;
    double x0, y0, x1, y1;
    if (b != 4) {
        lsx_Boton(x, y, ETIQUETAS, static_cast<int16_t>(b), LSX_HUNDIDO);
        switch (b) {
        // The values travel by copy, so itm_PonVista can exchange the two views: pressing the
        // button twice comes back to the starting one.
        case 0: itm_PonVista(d, d->antXmin, d->antYmin, d->antXmax, d->antYmax); break;
        case 1:
            d->hayEscala = d->fLim(dlg, it, d->datosDibujo, &x0, &y0, &x1, &y1);
            ASERTO_TEXTO(d->hayEscala, "datosUserItem->hayEscala");
            if (d->hayEscala) itm_PonVista(d, x0, y0, x1, y1);
            break;
        case 2:
            d->hayEscala = d->fLim(dlg, it, d->datosDibujo, &x0, &y0, &x1, &y1);
            ASERTO_TEXTO(d->hayEscala, "datosUserItem->hayEscala");
            if (d->hayEscala)
                itm_PonVista(d, (3 * x0 - x1) / 2, (3 * y0 - y1) / 2, (3 * x1 - x0) / 2, (3 * y1 - y0) / 2);
            break;
        default: break;
        }
        lsx_Boton(x, y, ETIQUETAS, static_cast<int16_t>(b), 0);
        itm_Redibuja(dlg, it);
        return CIERTO;
    }
    d->zoomActivado = !d->zoomActivado;
    if (d->zoomActivado) {
        lsx_Boton(x, y, ETIQUETAS, 4, LSX_HUNDIDO);
        // The option in course is suspended by activa_receptor and waits in receptorGuardado.
        const int16_t res = activa_receptor(d, d->receptorZoom);
        ASERTO(res == CIERTO);
        return CIERTO;
    }
    lsx_Boton(x, y, ETIQUETAS, 4, 0);
    if (termina_receptor(d)) {
        // Zoom ended without choosing a window, so the option it interrupted takes over again.
        if (d->receptorActivo == NULL) {
            d->receptorActivo = d->receptorGuardado;
            d->receptorGuardado = NULL;
        }
        return CIERTO;
    }
    return FALSO;   // refused: the click goes on to the receiver
}

// Handles, in this order, the buttons, the cursor shape, the caller's mouse routine and the active
// receiver. Answers 1 in each case.
int16_t itm_FuncItem(qdlog dlg, qitem it, qevt evt)
{
    datosUserItem_t *d = datos_de(it);
    if (d == NULL || evt == NULL || !d->hayEscala) return 1;
    // The position packs x in the low 16 bits and y in the high ones: 0x00320064 is x = 100, y =
    // 50.
    const int16_t px = static_cast<int16_t>(evt->posicion & 0xFFFF), py = static_cast<int16_t>(evt->posicion >> 16);
    if (evt_EsClic(evt) && d->conBotones && botones(dlg, it, d, px, py)) return 1;
    if (d->conBotones) {
        if (py < it->ritem.top + alto_botones()) cur_MuestraFlecha();
        else if (d->zoomActivado) cur_MuestraLupa();
        else cur_Restaura2();
    } else {
        ASERTO_TEXTO(d->zoomActivado == FALSO, "datosUserItem->zoomActivado == FALSO");
        cur_Restaura2();
    }
    escala_t g;
    activa_escala(it, d, &g);
    // The row is turned over to count from the bottom, as the scale expects: with 480 rows, 50
    // becomes 430. The conversion uses the global scale, hence the bracket opened just before.
    double x = px, y = d_YSIZE() - py;
    esc_PixelsAPunto(&x, &y);
    if (d->fRaton != NULL) d->fRaton(dlg, it, d->datosDibujo, x, y);
    if (d->receptorActivo != NULL) {
        int32_t tipo = 0;
        if (evt_EsClic(evt)) tipo = 1;
        else if (evt_EsRaton(evt) && evt_GetBoton(evt) == '2') tipo = 3;
        const char tecla = evt_EsTeclado(evt) ? static_cast<char>(evt_GetTecla(evt)) : 0;
        // Sent inside the bracket because the receiver may call back into itm_VentanaZoom, which
        // reads the current window.
        const int r = evento(d, d->receptorActivo, x, y, tecla, tipo, FALSO, FALSO);
        if (r != -1) tras_evento(d, r, FALSO);
    }
    restaura_escala(d, &g);
    return 1;
}

/* ---------------------------------------------------------------- the modal run */

int16_t itm_EjecutaDlog(qdlog dlg, qitem it, int16_t, dlg_func_fin_t fFin)
{
    ASERTO_PUNTERO(dlg);
    if (dlg == NULL) return 0;
    ASERTO(dlg_GetDatosExtraDlog(dlg) == NULL);
    datosPant_t *run = static_cast<datosPant_t *>(mem_calloc(1, sizeof *run));
    run->fFin = fFin;
    run->funcAnterior = dlg->func;
    run->it = it;
    const datosUserItem_t *d = itm_Datos(it);
    run->datosExtraDlog = d != NULL ? d->datosDibujo : NULL;
    // Set before the run starts, since both functions installed for it look for the record there.
    dlg_SetDatosExtraDlog(dlg, run);
    dlg_SetFuncDlog(dlg, itm_EventoDialogo);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, itm_FinDlog);
    dlg_SetFuncDlog(dlg, run->funcAnterior);
    dlg_SetDatosExtraDlog(dlg, NULL);
    mem_free(run);
    return r;
}

void *itm_DatosExtra(qdlog dlg)
{
    ASERTO_PUNTERO(dlg);
    const datosPant_t *datosPant = dlg != NULL ? static_cast<const datosPant_t *>(dlg_GetDatosExtraDlog(dlg)) : NULL;
    ASERTO_PUNTERO(datosPant);
    if (datosPant == NULL) return NULL;
    ASERTO_PUNTERO(datosPant->datosExtraDlog);
    return datosPant->datosExtraDlog;
}

// Tells the active receiver when the pointer is off the drawing area, with an event without a
// point; the button row counts as outside. Then the dialog's former event function gets the event
// as usual.
int16_t itm_EventoDialogo(qdlog dlg, qevt evt)
{
    datosPant_t *run = static_cast<datosPant_t *>(dlg_GetDatosExtraDlog(dlg));
    if (run == NULL || evt == NULL) return 1;
    datosUserItem_t *d = itm_Datos(run->it);
    if (d != NULL && d->receptorActivo != NULL && d->hayEscala) {
        rect16_t r;
        rect_dibujo(run->it, d, &r);
        const punto16_t p = {static_cast<int16_t>(evt->posicion & 0xFFFF), static_cast<int16_t>(evt->posicion >> 16)};
        if (!dlg_PuntoEnRect(p, &r)) {
            escala_t g;
            activa_escala(run->it, d, &g);
            const int res = evento(d, d->receptorActivo, 0, 0, 0, 0, CIERTO, FALSO);
            // Stricter than in the item: an event without a point may only be ignored (0) or end
            // the receiver (3).
            if (res != -1) tras_evento(d, res, CIERTO);
            restaura_escala(d, &g);
        }
    }
    // The comparison with itself prevents endless recursion if this function was already the
    // dialog's when the run began.
    if (run->funcAnterior != NULL && run->funcAnterior != itm_EventoDialogo) return run->funcAnterior(dlg, evt);
    return 1;
}

// The caller's end function goes first: if it answers 0 the receivers are not touched. Then the
// active option, and one suspended by zoom, must accept ending; a refusal also answers 0.
int16_t itm_FinDlog(qdlog dlg, int16_t resultado)
{
    datosPant_t *run = static_cast<datosPant_t *>(dlg_GetDatosExtraDlog(dlg));
    if (run == NULL) return 1;
    if (run->fFin != NULL && run->fFin(dlg, resultado) == 0) return 0;
    datosUserItem_t *d = itm_Datos(run->it);
    if (d != NULL && !activa_receptor(d, NULL)) return 0;
    return 1;
}
