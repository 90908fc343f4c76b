// digitdlg.cpp - the digitizer configuration dialog.
#define MODULO_FUENTE "digitdlg (DIALOGOS)"

#include "digitdlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "atrib.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "grafunc.h"
#include "herram.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// Edits the areas of a digitizer tablet in a dialog, and lets the user choose between mouse and
// tablet. td_edita_areas builds the state, publishes it in s_d and installs paquete to receive the
// tablet packets while the dialog runs. A button reaches comando, which sets the mode and switches
// to the whole-tablet context; each packet from that context then goes through paso_punto, which
// gathers corners and calibration points, and paquete applies the operation once enough are there.
// The caller's configuration is changed in place, so a cancelled dialog rebuilds it from a copy
// taken at the start.
enum { ID_DIBUJO = 1, ID_TX = 3, ID_TY = 4, ID_REDIBUJA = 5, ID_NUMAREAS = 7, ID_ANYADIR = 9, ID_BORRAR = 10,
       ID_MODIFICAR = 11, ID_ZONA = 12, ID_PROMPT = 13, ID_RX = 14, ID_RY = 15 };
// Marks a coordinate that is not set. It is assigned and compared as it stands, never computed, so
// exact comparison works.
#define NADA DBL_MAX
#define SON_IGUALES(a, b) (fabs((a) - (b)) <= 0.00005)

namespace {
// The state of one open dialog. The areas pointer is the caller's configuration; the copy has its
// own array and serves only to undo.
struct datos_t {
    td_areas_t *areas;
    td_areas_t copia;              // the configuration when the dialog opened (no contexts)
    plat_hctx_t tabletaEntera;
    int16_t activo;
    int32_t modo;
    // Points gathered so far: 1 is the first corner, 2 both corners, 3 the first calibration pair
    // and 4 both pairs.
    uint16_t numPuntos;
    // Where the cross is painted now, or NADA when there is none; the same position is needed to
    // remove it.
    double cruzX, cruzY;
    double x1, y1, x2, y2;         // corners
    double t1x, t1y, r1x, r1y;     // first calibration point: tablet, real
    double t2x, t2y, r2x, r2y;
    // Index of the area being modified, or -1 until a click has picked one.
    int16_t areaModificada;
    qdlog q;
    std::string prompt;
};
}   // namespace

// comando and paquete receive no pointer to the state, so they find it here. td_edita_areas puts
// the previous value back when it ends.
static datos_t *s_d = NULL;

/* ---------------------------------------------------------------- contexts */

// 1: the area and screen contexts take packets; 0: the whole-tablet context.
static void pon_activo(datos_t *d, int16_t activo)
{
    d->activo = activo;
    td_activa_contextos(d->areas, activo);
    plat_wt_habilita(d->tabletaEntera, !activo);
    // Besides being enabled, the whole-tablet context is put on top, since it covers the same
    // surface as the area contexts.
    if (!activo) plat_wt_superpone(d->tabletaEntera, CIERTO);
}

/* ---------------------------------------------------------------- drawing on the picture */

namespace {
// What toma_dibujo changes and deja_dibujo must put back: the global scale, its output, and the
// active window and context. Each pair of calls needs its own copy.
struct escala_t {
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp, esc;
    int16_t salida;
    plat_hwnd_t hOld;
    plat_dc_t *dcOld;
};
}   // namespace

// The picture's scale and the dialog as drawing target, outside a repaint.
static void toma_dibujo(datos_t *d, escala_t *e)
{
    qitem it = dlg_GetItem(d->q, ID_DIBUJO);
    // Saved before the calls below overwrite the scale, which is shared with the rest of the
    // program.
    e0_GetEstado(&e->vm, &e->vp, &e->ant, &e->asp, &e->esc);
    e->salida = e0_Salida();
    e0_VentanaPixels(it->ritem.left, it->ritem.bottom, it->ritem.right, it->ritem.top, d->q->colfondo);
    // The picture's world is the tablet itself, from 0 to xmax and ymax, so packet coordinates can
    // be drawn without conversion.
    e0_VentanaMetros(0, 0, d->areas->xmax, d->areas->ymax, 1);
    e0_SetSalida(NULL, e0_USERITEM);
    bucle_ActivaVentana(d->q->hdlg, NULL, &e->hOld, &e->dcOld);
    gguardar();
}

static void deja_dibujo(datos_t *d, escala_t *e)
{
    (void)d;
    // Undone in the opposite order: the attributes go back while the dialog is still the drawing
    // target.
    greponer();
    bucle_RestauraVentana(d->q->hdlg, NULL, e->hOld, e->dcOld);
    e0_SetEstado(&e->vm, &e->vp, &e->ant, &e->asp, &e->esc);
    e0_SetSalida(NULL, e->salida);
}

static void a_pixel(double x, double y, int16_t *px, int16_t *py)
{
    // The scale counts rows from the bottom, and the last line turns them round: with d_YSIZE() at
    // 480, row 0 becomes 479.
    e0_PuntoAPixels(&x, &y);
    *px = static_cast<int16_t>(x);
    *py = static_cast<int16_t>(d_YSIZE() - 1 - static_cast<int32_t>(y));
}

static void rect_pixels(double x1, double y1, double x2, double y2, rect16_t *r)
{
    int16_t a, b, c, e;
    // Turning the rows round makes the lower tablet corner the larger pixel row, so both axes are
    // sorted again below.
    a_pixel(x1, y1, &a, &b);
    a_pixel(x2, y2, &c, &e);
    *r = rect16_t{std::min(a, c), std::min(b, e), std::max(a, c), std::max(b, e)};
}

static void rectangulo_xor(double x1, double y1, double x2, double y2)
{
    rect16_t r;
    rect_pixels(x1, y1, x2, y2, &r);
    // Drawn in exclusive-or: a second call with the same corners removes the rectangle.
    dlg_DibujaRectXor(&r, 7);
}

static void cruz(double x, double y)
{
    int16_t px, py;
    a_pixel(x, y, &px, &py);
    // Exclusive-or lets the same call draw the cross and take it away, with no background to save.
    gmodo_xor();
    gcolor(7);
    d_linea(static_cast<int16_t>(px - 6), py, static_cast<int16_t>(px + 6), py);
    d_linea(px, static_cast<int16_t>(py - 6), px, static_cast<int16_t>(py + 6));
    gmodo_normal();
}

static void dibuja_area(double x1, double y1, double x2, double y2, int16_t borde)
{
    rect16_t r;
    rect_pixels(x1, y1, x2, y2, &r);
    dlg_RellenaRect(&r, 15);
    gcolor(borde);
    dlg_DibujaRect(&r);
}

static int16_t limites_dibujo(qdlog, qitem, void *p, double *x0, double *y0, double *x1, double *y1)
{
    datos_t *d = static_cast<datos_t *>(p);
    *x0 = 0;
    *y0 = 0;
    *x1 = d->areas->xmax;
    *y1 = d->areas->ymax;
    // A tablet with no width or height is refused, since no scale can be made from it.
    return d->areas->xmax > 0 && d->areas->ymax > 0 ? 1 : 0;
}

static void dibuja_tableta(qdlog q, qitem it, void *p)
{
    datos_t *d = static_cast<datos_t *>(p);
    gguardar();
    dlg_RellenaRect(&it->ritem, 0);
    dlg_DibujaMarco3D(&it->ritem);
    rect16_t r;
    rect_pixels(0, 0, d->areas->xmax, d->areas->ymax, &r);
    gcolor(7);
    dlg_DibujaRect(&r);
    // Drawn from last to first so that the lowest index ends up on top where areas overlap.
    // area_en returns that same one, so a click picks the area that is seen.
    for (int16_t i = static_cast<int16_t>(d->areas->numAreas - 1); i >= 0; i--) {
        const td_area_t &a = d->areas->area[i];
        dibuja_area(a.xo, a.yo, a.xe, a.ye, 1);
    }
    dibuja_area(d->areas->xopant, d->areas->yopant, d->areas->xepant, d->areas->yepant, 4);
    // The repaint has wiped out any cross. Forgetting it keeps the next mueve_cruz from trying to
    // remove it, which in exclusive-or would paint it instead.
    d->cruzX = d->cruzY = NADA;
    // The rectangle in progress is painted again because paso_punto expects to find it on the
    // screen when the next movement removes it.
    if (d->x1 != NADA && d->y1 != NADA && d->x2 != NADA && d->y2 != NADA) rectangulo_xor(d->x1, d->y1, d->x2, d->y2);
    greponer();
    (void)q;
}

static void redibuja(datos_t *d)
{
    // The operations also run before the dialog has a window, when there is nothing to repaint.
    if (d->q->hdlg != NULL) dlg_RedibujaItem(d->q, dlg_GetItem(d->q, ID_DIBUJO));
}

/* ---------------------------------------------------------------- prompts */

static std::string texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string s = t != NULL ? t : "";
    if (t != NULL) msg_libera_copia(t);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

static void pon_prompt(datos_t *d, int k)
{
    // Indexed by the prompt number k. The fields a and b are numbers of environment texts joined
    // by a space, with b = 0 for none; aviso marks a warning.
    static const struct {
        uint16_t a, b;
        BOOL aviso;
    } textos[] = {{0, 0, 0},       {1265, 1266, 0}, {1268, 1269, 0}, {1270, 1271, 0}, {1272, 1271, 0},
                  {1262, 0, 1},    {1256, 1257, 1}, {1335, 0, 0},    {1341, 0, 0}};
    qitem it = dlg_GetItem(d->q, ID_PROMPT);
    // Number 0, like any other outside 1 to 8, clears the prompt and hides its item.
    if (k <= 0 || k > 8) {
        d->prompt = " ";
        di_TextoEnDlog(d->q, it, "%s", " ");
        dlg_VisibilidadItem(it, FALSO);
        return;
    }
    std::string t = "\x03";
    t += textos[k].aviso ? '\x05' : '\x02';
    t += texto_entorno(textos[k].a);
    if (textos[k].b != 0) t += " " + texto_entorno(textos[k].b);
    t += "\x03\x01";
    d->prompt = t;
    di_TextoEnDlog(d->q, it, "%s", t.c_str());
    dlg_VisibilidadItem(it, CIERTO);
    if (d->q->hdlg != NULL) dlg_RedibujaItem(d->q, it);
}

/* ---------------------------------------------------------------- operations */

static void reinicia(datos_t *d)
{
    d->x1 = d->y1 = d->x2 = d->y2 = NADA;
    d->t1x = d->t1y = d->r1x = d->r1y = NADA;
    d->t2x = d->t2y = d->r2x = d->r2y = NADA;
    d->cruzX = d->cruzY = NADA;
    d->areaModificada = -1;
    d->numPuntos = 0;
    // Ending an operation gives the tablet back to the area and screen contexts.
    pon_activo(d, 1);
    pon_prompt(d, 0);
    d->modo = TD_MODO_NINGUNO;
}

static void reinicia_operacion(datos_t *d)
{
    // With no operation on there is nothing to reset, but the picture is still repainted.
    if (d->modo != TD_MODO_NINGUNO) reinicia(d);
    redibuja(d);
}

static void construye_area(datos_t *d, td_area_t *a)
{
    // The corners may have been given in any order; here they become origin and end.
    a->xo = static_cast<int32_t>(std::min(d->x1, d->x2));
    a->yo = static_cast<int32_t>(std::min(d->y1, d->y2));
    a->xe = static_cast<int32_t>(std::max(d->x1, d->x2));
    a->ye = static_cast<int32_t>(std::max(d->y1, d->y2));
    // Calibration points are stored relative to the area's origin: a tablet x of 1500 in an area
    // starting at 1000 is kept as 500.
    a->tx1 = static_cast<int32_t>(d->t1x) - a->xo;
    a->ty1 = static_cast<int32_t>(d->t1y) - a->yo;
    a->tx2 = static_cast<int32_t>(d->t2x) - a->xo;
    a->ty2 = static_cast<int32_t>(d->t2y) - a->yo;
    a->X1 = d->r1x;
    a->Y1 = d->r1y;
    a->X2 = d->r2x;
    a->Y2 = d->r2y;
    td_coeficientes(a->tx1, a->ty1, a->tx2, a->ty2, a->X1, a->Y1, a->X2, a->Y2, &a->A, &a->B, &a->C, &a->D);
    // Opens a new context and overwrites the handle, so whoever rebuilds an existing area must
    // close its context first.
    a->areaTableta = td_abre_contexto(a->xo, a->yo, a->xe - a->xo, a->ye - a->yo, 0, 0, a->xe - a->xo, a->ye - a->yo,
                                      FALSO);
}

static int16_t area_en(const datos_t *d, double x, double y)
{
    for (int16_t i = 0; i < d->areas->numAreas; i++) {
        const td_area_t &a = d->areas->area[i];
        // The borders belong to the area, and the first match wins.
        if (a.xo <= x && x <= a.xe && a.yo <= y && y <= a.ye) return i;
    }
    return -1;
}

// Asks the real coordinates of a calibration point with the area contexts on.
static BOOL pide_punto(datos_t *d, double *rx, double *ry)
{
    pon_activo(d, 1);
    BOOL r = dlg_IntroducePunto(rx, ry) != 0;
    // Back to the whole tablet only if an operation is still on after the question; otherwise the
    // area contexts stay active.
    if (d->modo != TD_MODO_NINGUNO) pon_activo(d, 0);
    return r;
}

// The point step: FALSO when the operation was cancelled.
static BOOL paso_punto(datos_t *d, double x, double y, char b)
{
    char uno = '1', dos = '2', ninguno = td_boton_ninguno();
    // Button 2 cancels at any step. Returning FALSO tells paquete to stop, because the points it
    // would use have just been reset.
    if (b == dos) {
        reinicia_operacion(d);
        return FALSO;
    }
    switch (d->numPuntos) {
    case 0:
        if (b == uno) {
            d->x1 = d->x2 = x;
            d->y1 = d->y2 = y;
            d->numPuntos = 1;
            pon_prompt(d, 2);
        }
        break;
    case 1:
        if (b == uno) {
            // Both sides must reach the minimum. A click too close gets a warning and the step
            // stays at 1, waiting for another corner.
            if (fabs(d->x1 - x) >= TD_DISTANCIA_MINIMA && fabs(d->y1 - y) >= TD_DISTANCIA_MINIMA) {
                d->x2 = x;
                d->y2 = y;
                d->numPuntos = 2;
                // The screen zone needs only its two corners, so its prompt is cleared; the other
                // modes go on to calibration.
                pon_prompt(d, d->modo == TD_MODO_ZONA ? 0 : 3);
            } else {
                pon_prompt(d, 5);
            }
        } else if (b == ninguno && (!SON_IGUALES(x, d->x2) || !SON_IGUALES(y, d->y2))) {
            escala_t e;
            toma_dibujo(d, &e);
            // The first call removes the rectangle at the old second corner and the next one draws
            // it at the new position. That is why x2 and y2 are updated only afterwards.
            rectangulo_xor(d->x1, d->y1, d->x2, d->y2);
            rectangulo_xor(d->x1, d->y1, x, y);
            deja_dibujo(d, &e);
            d->x2 = x;
            d->y2 = y;
        }
        break;
    case 2:
        if (b == uno) {
            d->t1x = x;
            d->t1y = y;
            d->r1x = d->r1y = 0;
            if (pide_punto(d, &d->r1x, &d->r1y)) {
                d->numPuntos = 3;
                pon_prompt(d, 4);
            } else {
                reinicia_operacion(d);
                return FALSO;
            }
        }
        break;
    case 3:
        if (b == uno) {
            // Two equal tablet points cannot calibrate an area, so the step stays at 3 until a
            // different one is clicked.
            if (SON_IGUALES(x, d->t1x) && SON_IGUALES(y, d->t1y)) {
                pon_prompt(d, 6);
                break;
            }
            d->t2x = x;
            d->t2y = y;
            d->r2x = d->r2y = 0;
            BOOL aceptado;
            // Asks again, with a warning, while the real coordinates match those of the first
            // point; only a different point or a cancellation ends the loop.
            while ((aceptado = pide_punto(d, &d->r2x, &d->r2y)) && SON_IGUALES(d->r2x, d->r1x) &&
                   SON_IGUALES(d->r2y, d->r1y))
                pon_prompt(d, 6);
            if (!aceptado) {
                reinicia_operacion(d);
                return FALSO;
            }
            d->numPuntos = 4;
        }
        break;
    default: break;
    }
    return CIERTO;
}

static void anyade_area(datos_t *d)
{
    td_areas_t *a = d->areas;
    // With the list full the new area is dropped, before any context is opened for it.
    if (a->numAreas >= TD_MAX_AREAS) return;
    td_area_t nueva = {};
    construye_area(d, &nueva);
    void *m = mem_realloc(a->area, sizeof(td_area_t) * static_cast<size_t>(a->numAreas + 1));
    if (m == NULL) {
        // No entry will own the context just opened by construye_area, so it is closed here.
        plat_wt_cierra(nueva.areaTableta);
        return;
    }
    a->area = static_cast<td_area_t *>(m);
    a->area[a->numAreas++] = nueva;
}

static void borra_area(datos_t *d, int16_t i)
{
    td_areas_t *a = d->areas;
    // The context is closed while its handle is still there; the shift below overwrites the entry.
    // Later areas move down one index.
    plat_wt_cierra(a->area[i].areaTableta);
    for (int16_t k = i; k + 1 < a->numAreas; k++) a->area[k] = a->area[k + 1];
    a->numAreas--;
    if (a->numAreas == 0) {
        mem_free(a->area);
        a->area = NULL;
    }
}

static void muestra_texto(datos_t *d, int16_t id, uint16_t formato, double v)
{
    char *f = msg_copia_texto_entorno(formato, 0);
    char t[31];
    // The environment text is used as the printf format, so it must take exactly one double.
    // Without it, 12.7 shows as 13. The result is cut at 30 characters.
    snprintf(t, sizeof t, f != NULL ? f : "%.0f", v);
    if (f != NULL) msg_libera_copia(f);
    qitem it = dlg_GetItem(d->q, id);
    dlg_SetTextoItem(d->q, it, t);
    dlg_VisibilidadItem(it, CIERTO);
}

static void oculta(datos_t *d, int16_t id) { dlg_VisibilidadItem(dlg_GetItem(d->q, id), FALSO); }

static void mueve_cruz(datos_t *d, double x, double y)
{
    escala_t e;
    toma_dibujo(d, &e);
    // The old cross goes first, under the same scale that drew it; cruzX and cruzY take the new
    // position only when both are done.
    if (d->cruzX != NADA) cruz(d->cruzX, d->cruzY);
    cruz(x, y);
    deja_dibujo(d, &e);
    d->cruzX = x;
    d->cruzY = y;
}

static void quita_cruz(datos_t *d)
{
    if (d->cruzX == NADA) return;
    escala_t e;
    toma_dibujo(d, &e);
    cruz(d->cruzX, d->cruzY);
    deja_dibujo(d, &e);
    d->cruzX = d->cruzY = NADA;
}

static void paquete(plat_hctx_t ctx, double x, double y, char b)
{
    datos_t *d = s_d;
    if (d == NULL || d->q == NULL) return;
    char uno = '1';
    // Packets from an area or from the screen zone only show coordinates: the tablet cross and
    // readings go away, and the real ones appear if the point can be converted.
    if (ctx != d->tabletaEntera) {
        quita_cruz(d);
        oculta(d, ID_TX);
        oculta(d, ID_TY);
        double X, Y;
        if (td_tableta_a_real(x, y, &X, &Y)) {
            muestra_texto(d, ID_RX, 2073, X);
            muestra_texto(d, ID_RY, 2074, Y);
        } else {
            oculta(d, ID_RX);
            oculta(d, ID_RY);
        }
        return;
    }
    muestra_texto(d, ID_TX, 2071, x);
    muestra_texto(d, ID_TY, 2072, y);
    // A pen at rest keeps sending packets; skipping equal positions avoids redrawing the cross for
    // nothing.
    if (d->cruzX == NADA || !SON_IGUALES(x, d->cruzX) || !SON_IGUALES(y, d->cruzY)) mueve_cruz(d, x, y);
    if (d->modo == TD_MODO_NINGUNO) return;
    if (!paso_punto(d, x, y, b)) return;
    switch (d->modo) {
    case TD_MODO_ANYADIR:
        if (b == uno && d->numPuntos == 4) {
            anyade_area(d);
            reinicia_operacion(d);
        }
        break;
    case TD_MODO_MODIFICAR:
        if (b != uno) break;
        // The first click picks the area and the following ones describe its new shape, so
        // modifying takes one point more than adding.
        if (d->areaModificada < 0) {
            ASERTO(d->numPuntos == 1);
            double px = d->x1, py = d->y1;
            // The picking click was stored as a first corner. It is cleared so that the new
            // rectangle starts from the next click.
            d->x1 = d->y1 = d->x2 = d->y2 = NADA;
            d->numPuntos = 0;
            // A click outside every area leaves -1 here, and the next click is again taken as a
            // pick.
            d->areaModificada = area_en(d, px, py);
            pon_prompt(d, 1);
            redibuja(d);
        } else if (d->numPuntos == 4) {
            td_area_t &a = d->areas->area[d->areaModificada];
            // The handle is closed before construye_area replaces it; the entry keeps its index in
            // the list.
            plat_wt_cierra(a.areaTableta);
            construye_area(d, &a);
            reinicia_operacion(d);
        } else {
            ASERTO(d->numPuntos < 4);
        }
        break;
    case TD_MODO_BORRAR:
        if (b == uno && d->numPuntos == 1) {
            int16_t i = area_en(d, d->x1, d->y1);
            if (i >= 0) {
                borra_area(d, i);
                redibuja(d);
            }
            // The mode is not left: with the points cleared, the next click can delete another
            // area.
            d->x1 = d->y1 = d->x2 = d->y2 = NADA;
            d->numPuntos = 0;
            pon_prompt(d, 7);
        }
        break;
    case TD_MODO_ZONA:
        if (b == uno && d->numPuntos == 2) {
            td_areas_t *a = d->areas;
            // The old context is closed and its handle cleared before the limits change, as the
            // new one is opened from the new limits.
            plat_wt_cierra(a->areaTabletaPantalla);
            a->areaTabletaPantalla = 0;
            a->xopant = static_cast<int32_t>(std::min(d->x1, d->x2));
            a->yopant = static_cast<int32_t>(std::min(d->y1, d->y2));
            a->xepant = static_cast<int32_t>(std::max(d->x1, d->x2));
            a->yepant = static_cast<int32_t>(std::max(d->y1, d->y2));
            BOOL abierto = td_abre_contexto_pantalla(a);
            ASERTO_TEXTO(abierto == CIERTO, "abierto == CIERTO");
            reinicia_operacion(d);
        }
        break;
    default: break;
    }
}

/* ---------------------------------------------------------------- the dialog */

static int16_t comando(qdlog, qitem it, qevt e)
{
    datos_t *d = s_d;
    if (d == NULL) return 1;
    (void)e;
    static const struct {
        int16_t id;
        int32_t modo;
        int prompt;
    } modos[] = {{ID_ANYADIR, TD_MODO_ANYADIR, 1}, {ID_BORRAR, TD_MODO_BORRAR, 7}, {ID_MODIFICAR, TD_MODO_MODIFICAR, 8},
                 {ID_ZONA, TD_MODO_ZONA, 1}};
    if (it->id == ID_REDIBUJA) {
        redibuja(d);
        return 1;
    }
    for (const auto &m : modos) {
        if (it->id != m.id) continue;
        // Pressing the button of the operation already under way does not restart it.
        if (m.modo != d->modo) {
            // This order matters: resetting an earlier operation turns the area contexts on and
            // clears the mode, so the whole-tablet context and the new mode must be set after it.
            reinicia_operacion(d);
            pon_activo(d, 0);
            d->modo = m.modo;
            pon_prompt(d, m.prompt);
        }
        break;
    }
    return 1;
}

static void copia_configuracion(td_areas_t *dst, const td_areas_t *org)
{
    *dst = *org;
    // The structure copy also copied the pointer. dst gets an array of its own, and any array it
    // held before must already have been freed by the caller.
    dst->area = NULL;
    if (org->numAreas > 0) {
        dst->area = static_cast<td_area_t *>(mem_calloc(static_cast<size_t>(org->numAreas), sizeof(td_area_t)));
        memcpy(dst->area, org->area, sizeof(td_area_t) * static_cast<size_t>(org->numAreas));
    }
    // Context handles are not shared: they stay with the original, and the copy starts with none.
    dst->areaTabletaPantalla = 0;
    for (int16_t i = 0; i < dst->numAreas; i++) dst->area[i].areaTableta = 0;
}

int16_t td_edita_areas(td_areas_t *areas)
{
    ASERTO_PUNTERO(areas);
    if (areas == NULL) return 0;
    datos_t *d = new datos_t();
    datos_t *anterior = s_d;
    d->areas = areas;
    copia_configuracion(&d->copia, areas);
    d->tabletaEntera = td_abre_contexto(0, 0, areas->xmax, areas->ymax, 0, 0, areas->xmax, areas->ymax, FALSO);
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, TD_DIALOGO_AREAS, res_IdiomaActual());
    ASERTO_TEXTO(q != NULL, "dlg != NULL");
    int16_t r = 0;
    if (q != NULL) {
        d->q = q;
        s_d = d;
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) it->func = comando;
        ctl_UserItemEscala(q, dlg_GetItem(q, ID_DIBUJO), limites_dibujo, dibuja_tableta, NULL, NULL, d);
        h_SetValorItem(q, dlg_GetItem(q, ID_NUMAREAS), areas->numAreas, 0);
        for (int16_t id : {ID_TX, ID_TY, ID_RX, ID_RY}) oculta(d, id);
        // Needs q to be set, since it clears the prompt item.
        reinicia(d);
        // Packets are delivered here only while the dialog runs; the function is removed before
        // the state is destroyed.
        td_pon_funcion_paquete(paquete);
        r = dlg_EjecutaDlog(q);
        td_pon_funcion_paquete(NULL);
    }
    plat_wt_cierra(d->tabletaEntera);
    if (q != NULL && r == 0) {
        // back to the configuration the dialog opened with, contexts and all
        if (td_contextos_abiertos()) td_cierra_contextos(areas);
        if (areas->area != NULL) mem_free(areas->area);
        copia_configuracion(areas, &d->copia);
        if (td_contextos_abiertos()) {
            BOOL abierto = td_abre_contextos(areas);
            ASERTO_TEXTO(abierto == CIERTO, "abierto == CIERTO");
        }
    } else if (q != NULL) {
        // The dialog may have been accepted halfway through an operation, with the whole-tablet
        // context active, so the area contexts are turned on again.
        td_activa_contextos(areas, CIERTO);
    }
    if (q != NULL) di_LiberaTextoDlog(dlg_GetItem(q, ID_PROMPT));
    dlg_LiberaDlog(q);
    if (d->copia.area != NULL) mem_free(d->copia.area);
    s_d = anterior;
    delete d;
    return r != 0 ? 1 : 0;
}

int16_t td_configura_tableta(void)
{
    ASERTO_TEXTO(td_hay_tableta_instalada(), "td_hay_tableta_instalada()");
    td_areas_t *a = td_Areas();
    char *pregunta = msg_expande_entorno("#222#");
    char *raton = msg_expande_entorno("#220#");
    char *tableta = msg_expande_entorno("#221#");
    const char *opciones[2] = {raton, tableta};
    // Option 0 is the mouse and option 1 the tablet, the opposite of the Raton field, where 0
    // means tablet.
    int marcada = a->Raton == 0 ? 1 : 0;
    int16_t aceptado = di_DlogRadioBotones(pregunta, pregunta, 2, opciones, &marcada);
    msg_libera(pregunta);
    msg_libera(raton);
    msg_libera(tableta);
    // Cancelling the choice returns 1 and leaves the configuration as it was.
    if (!aceptado) return 1;
    // Tests the old choice, so it has to come before Raton is changed.
    if (a->Raton == 0 && td_contextos_abiertos()) td_cierra_contextos(a);
    if (marcada == 1) {
        a->Raton = 0;
    } else {
        ASERTO_TEXTO(marcada == 0, "marcada == 1");
        a->Raton = 1;
    }
    td_configura();
    if (a->Raton == 0 && td_modo() == -1) {
        di_DlogInfoEntorno("#223#");
        return td_edita_areas(a);
    }
    return 1;
}

/* ---------------------------------------------------------------- tests */

int32_t td_ModoAreas(void) { return s_d != NULL ? s_d->modo : -1; }
uint16_t td_PuntosAreas(void) { return s_d != NULL ? s_d->numPuntos : 0; }
// The pointer belongs to the dialog's own string: it lasts until the prompt changes or the dialog
// ends.
const char *td_PromptAreas(void) { return s_d != NULL ? s_d->prompt.c_str() : ""; }
