// herrplan.cpp - tracking an element with the pointer, plot previews, frames and separators.
#define MODULO_FUENTE "herrplan (DIALOGOS)"

#include "herrplan.h"

#include <cfloat>
#include <cmath>

#include "atrib.h"
#include "bucledlg.h"
#include "dlgrect.h"
#include "escalas.h"
#include "lsx.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "zonas.h"

// Tracks an element under the pointer, draws plot files into items and views, and paints frames,
// captions and separators. Tracking rests on the statics below: herr_PuntoRaton moves the point
// from event to event, and herr_CambiaZona erases it and forgets it on leaving. As there is one
// such state, two items cannot be tracked at once, and the point should be forgotten before a new
// tracking starts. The previews go the other way round, without state: herr_PreviewPlano asks
// herr_LimitesPlano for the extents, then herr_DibujaPlanoEnRect sets up the scale and
// herr_DibujaPlano draws.
static double s_x = DBL_MAX, s_y = DBL_MAX;   // the last point drawn
// Changed by herr_CambiaZona and herr_Reinicia only; herr_PuntoRaton neither reads nor sets it.
static int16_t s_dentro = 0;                  // the pointer was inside the item

// One real coordinate is enough to count as a point; olvida therefore sets both to DBL_MAX.
static BOOL hay_punto(void) { return s_x != DBL_MAX || s_y != DBL_MAX; }
static void olvida(void) { s_x = s_y = DBL_MAX; }

void herr_Reinicia(void)
{
    olvida();
    s_dentro = 0;
}

/* ---------------------------------------------------------------- tracking */

int16_t herr_PuntoRaton(vplan_salida_t *salida, qdlog qdlog, qitem qitem, qevt qevt, herr_dibuja_t fDibuja,
                        herr_valida_t fValida, herr_pulsado_t fPulsado, double *px, double *py, int16_t tipo)
{
    // Types 1 to 3 only reach the stored point: they need no event, draw nothing and return 0.
    switch (tipo) {
    case 1: olvida(); return 0;
    case 2:
        ASERTO(px != NULL);
        ASERTO(py != NULL);
        // With no point stored the caller receives DBL_MAX in both.
        if (px != NULL) *px = s_x;
        if (py != NULL) *py = s_y;
        return 0;
    case 3:
        ASERTO(px != NULL);
        ASERTO(py != NULL);
        if (px != NULL && py != NULL) {
            s_x = *px;
            s_y = *py;
        }
        return 0;
    default: break;
    }
    ASERTO_PUNTERO(qevt);
    if (qevt == NULL) return 0;
    // posicion packs the column in the low 16 bits and the row in the high 16. The row is turned
    // over to count from the bottom: 0x00640032 gives x = 50 and y = d_YSIZE() - 100.
    double x = qevt->posicion & 0xFFFF, y = d_YSIZE() - static_cast<double>(qevt->posicion >> 16);
    // The item's output stays selected while the callbacks run; the screen is put back before
    // returning.
    e0_SetSalida(salida, e0_USERITEM);
    esc_PixelsAPunto(&x, &y);
    int16_t dibujado = 0;
    if (qevt->tipo == _EVT_MOUSE && qevt->boton == '1') {
        // The element is erased before fPulsado runs, so the callback finds the view without it.
        if (hay_punto() && fDibuja != NULL) {
            fDibuja(qdlog, qitem, s_x, s_y, 0);
            dibujado = 1;
        }
        ASERTO_TEXTO(fPulsado != NULL, "pulsado!=NULL");
        if (fPulsado != NULL) fPulsado(qdlog, qitem, x, y);
        // This comes after the callback, so a point that fPulsado stores through tipo 3 is lost.
        olvida();
    } else if (!(x == s_x && y == s_y) && !(hay_punto() && fValida != NULL && !fValida(qitem, s_x, s_y, x, y))) {
        // Reached only when the point has changed and fValida has not refused it. A repeated point
        // must not be drawn again, because a second exclusive-or drawing would erase it. The first
        // point is not put to fValida, as there is no earlier one to compare; a refused move
        // leaves the old element and the old point in place.
        if (fDibuja != NULL) {
            if (hay_punto()) fDibuja(qdlog, qitem, s_x, s_y, 0);
            fDibuja(qdlog, qitem, x, y, 1);
            dibujado = 1;
        }
        // Stored even without fDibuja, so the tracking goes on although the result is 0.
        s_x = x;
        s_y = y;
    }
    if (dibujado) dlg_RestauraClip();
    e0_SetSalida(salida, e0_PANTALLA);
    return dibujado;
}

int16_t herr_SaleItem(vplan_salida_t *salida, qdlog qdlog, qitem qitem, uint32_t posicion, herr_dibuja_t fDibuja)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return 0;
    return herr_CambiaZona(salida, qdlog, &qitem->ritem, qitem, posicion, fDibuja);
}

int16_t herr_CambiaZona(vplan_salida_t *salida, qdlog qdlog, const rect16_t *rect, qitem qitem, uint32_t posicion,
                        herr_dibuja_t fDibuja)
{
    ASERTO_PUNTERO(rect);
    if (rect == NULL) return 0;
    // Unlike in herr_PuntoRaton the row is not turned over: rect is in window rows counted from
    // the top.
    const punto16_t p = {static_cast<int16_t>(posicion & 0xFFFF), static_cast<int16_t>(posicion >> 16)};
    const int16_t dentro = dlg_PuntoEnRect(p, rect) ? 1 : 0;
    // Only a change of side matters. Starting outside, the positions in, in, out return 0, 0, 1.
    if (dentro == s_dentro) return 0;
    s_dentro = dentro;
    if (dentro) return 0;
    e0_SetSalida(salida, e0_USERITEM);
    // Leaving is reported with 1 even when there was no element to erase.
    if (hay_punto() && fDibuja != NULL) fDibuja(qdlog, qitem, s_x, s_y, 0);
    olvida();
    e0_SetSalida(salida, e0_PANTALLA);
    return 1;
}

/* ---------------------------------------------------------------- plot previews */

int16_t herr_LimitesPlano(const char *fichero, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (fichero == NULL || !vdir_existe_fichero(fichero)) return 0;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    const uint16_t r = vplan_limites_plano(fichero, -1, 0, NULL, NULL, &env, 1, 0, NULL);
    // An envelope whose minimum exceeds its maximum holds no drawing.
    const BOOL vacio = env.xmin > env.xmax || env.ymin > env.ymax;
    // the reader counts tenths of a millimetre; the margin is one centimetre
    const double x0 = std::floor(env.xmin / 100.0), y0 = std::floor(env.ymin / 100.0);
    const double x1 = std::ceil(env.xmax / 100.0), y1 = std::ceil(env.ymax / 100.0);
    // Freed before the test below, so the failing path releases it too; the limits have already
    // been copied.
    mt_envolvente_libera(&env);
    // On failure the caller's four values are left as they were.
    if (!r || vacio) return 0;
    // The limits are rounded outwards to whole centimetres, widened by one and given in metres: an
    // xmin of 1234 becomes 12, then 11, then 0.11, and an xmax of 5678 becomes 57, then 58, then
    // 0.58.
    if (xmin != NULL) *xmin = (x0 - 1) / 100;
    if (ymin != NULL) *ymin = (y0 - 1) / 100;
    if (xmax != NULL) *xmax = (x1 + 1) / 100;
    if (ymax != NULL) *ymax = (y1 + 1) / 100;
    return 1;
}

void herr_DibujaPlano(plat_hwnd_t hwnd, vplan_salida_t *salida, const char *fichero, int16_t borrar, double x0,
                      double y0, double coseno, double seno, double divisor, int16_t modo, const array_t *capas)
{
    plat_hwnd_t hOld = NULL;
    plat_dc_t *dcOld = NULL;
    // With hwnd NULL the window already active is used, and nothing is restored at the end.
    if (hwnd != NULL) bucle_ActivaVentana(hwnd, NULL, &hOld, &dcOld);
    if (borrar) vplan_borra(salida);
    // Mode and colour are changed between gguardar and greponer, so the caller's drawing
    // attributes survive.
    gguardar();
    gmodo(modo);
    gcolor(7);
    vplan_pon_color(salida, 7);
    vplan_dibuja_plano(salida, fichero, x0, y0, capas, NULL, 0, -1, 0, coseno, seno, divisor, FALSO, NULL, NULL);
    greponer();
    if (hwnd != NULL) bucle_RestauraVentana(hwnd, NULL, hOld, dcOld);
}

void herr_DibujaPlanoEnRect(plat_hwnd_t hwnd, const char *fichero, int16_t izq, int16_t inf, int16_t der,
                            int16_t sup, double xmin, double ymin, double xmax, double ymax, int16_t colorFondo,
                            const array_t *capas)
{
    vplan_salida_t *s = vplpanta_abre(1);
    // Remembered before the switch to the item, so that the same output can be selected again
    // before s is closed.
    const int16_t antes = e0_Salida();
    e0_VentanaPixels(izq, inf, der, sup, colorFondo);
    e0_VentanaMetros(xmin, ymin, xmax, ymax, 1);
    e0_SetSalida(s, e0_USERITEM);
    // A cosine of 1 with a sine of 0 means no rotation; the fit to the rectangle comes from the
    // two windows set above.
    herr_DibujaPlano(hwnd, s, fichero, 1, 0, 0, 1, 0, 1, 0, capas);
    e0_SetSalida(s, antes);
    vplan_cierra_salida(s);
}

void herr_DibujaPlanoEnVista(mui_t *ui, const char *fichero, double, double, double, double, const array_t *capas)
{
    ASERTO_PUNTERO(ui);
    if (ui == NULL) return;
    vplan_salida_t *s = vplpanta_abre(1);
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    // borrar is 0, so the plot is added to what the view already shows, at the scale
    // mui_ActivaEscala has set.
    herr_DibujaPlano(NULL, s, fichero, 0, 0, 0, 1, 0, 1, 0, capas);
    mui_RestauraEscala(s, &g);
    vplan_cierra_salida(s);
}

int16_t herr_PreviewPlano(qdlog qdlog, int16_t idItem, const char *fichero, const array_t *capas)
{
    qitem it = dlg_GetItem(qdlog, idItem);
    if (it == NULL) return 0;
    rect16_t r;
    // The negative growth keeps the drawing 3 pixels inside the item on each side.
    dlg_AmpliaRect(&r, &it->ritem, -3, -3);
    double x0, y0, x1, y1;
    // No name is a valid state, a blank preview with result 1; a file that is missing or has no
    // extents also blanks the item but returns 0.
    if (fichero == NULL || *fichero == '\0') {
        dlg_RellenaRect(&r, 0);
        return 1;
    }
    if (!vdir_existe_fichero(fichero) || !herr_LimitesPlano(fichero, &x0, &y0, &x1, &y1)) {
        dlg_RellenaRect(&r, 0);
        return 0;
    }
    herr_DibujaPlanoEnRect(qdlog->hdlg, fichero, r.left, r.bottom, r.right, r.top, x0, y0, x1, y1, 0, capas);
    dlg_RestauraClip();
    return 1;
}

/* ---------------------------------------------------------------- item draw functions */

void dlg_SetDibujoUserItem(qitem qitem, dlg_func_usr_t fdib, BOOL habilitar)
{
    // The draw function travels in the item's data pointer, so that pointer is not free for other
    // data.
    dlg_SetDatosItem(qitem, reinterpret_cast<void *>(fdib));
    dlg_HabilitaItem(qitem, habilitar);
}

static void marco_grupo(qitem qitem, BOOL hundido)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL || !dlg_ItemVisible(qitem)) return;
    const rect16_t &ri = qitem->ritem;
    // Half a character is left free on each side so that the title, drawn from ri.top, straddles
    // the upper edge. With an 8 by 16 font and an item 200 wide, w is 200 - 8 - 4 = 188, and the
    // frame runs from left + 4 to left + 196.
    const int16_t mx = static_cast<int16_t>(d_FONTX() / 2), my = static_cast<int16_t>(d_FONTY() / 2);
    // the frame is drawn two pixels outside the rectangle it is given
    const int16_t x = static_cast<int16_t>(ri.left + mx + 2), y = static_cast<int16_t>(ri.top + my + 2);
    const int16_t w = static_cast<int16_t>(ri.right - ri.left - 2 * mx - 4);
    const int16_t h = static_cast<int16_t>(ri.bottom - ri.top - 2 * my - 4);
    // An item too small for a frame still gets its title.
    if (w > 0 && h > 0) {
        if (hundido) lsx_MarcoHundido(x, y, w, h);
        else lsx_MarcoElevado(x, y, w, h);
    }
    // Drawn after the frame and opaque, so the text interrupts the line behind it.
    if (qitem->text != NULL && *qitem->text != '\0') {
        const int16_t tx = static_cast<int16_t>(ri.left + d_FONTX());
        d_MueveA(tx, ri.top);
        d_TextoModo(qitem->text, 0, PLAT_OPAQUE);
    }
}

void dlg_DibujaMarcoGrupo(qdlog, qitem qitem) { marco_grupo(qitem, CIERTO); }
void dlg_DibujaMarcoGrupo2(qdlog, qitem qitem) { marco_grupo(qitem, FALSO); }

void dibuja_titulo_item(qdlog qdlog, qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL || !dlg_ItemVisible(qitem) || qitem->text == NULL || *qitem->text == '\0') return;
    tguardar();
    tcolor(qdlog != NULL ? qdlog->colortit : 0);
    d_MueveA(qitem->ritem.left, qitem->ritem.top);
    d_TextoModo(qitem->text, 0, PLAT_TRANSPARENT);
    treponer();
}

void dlg_DibujaSeparador(qdlog, qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    const rect16_t &r = qitem->ritem;
    const int16_t tinta = gcolor_actual();
    // The longer side gives the direction, and a square counts as horizontal. Two adjacent lines
    // form the separator: a rectangle 4 wide and 100 high gets them at left + 2 and left + 3.
    if (r.bottom - r.top > r.right - r.left) {
        const int16_t x = static_cast<int16_t>(r.left + (r.right - r.left) / 2);
        gcolor(8);
        d_linea(x, r.bottom, x, r.top);
        gcolor(15);
        d_linea(static_cast<int16_t>(x + 1), r.bottom, static_cast<int16_t>(x + 1), r.top);
    } else {
        const int16_t y = static_cast<int16_t>(r.top + (r.bottom - r.top) / 2);
        gcolor(8);
        d_linea(r.right, y, r.left, y);
        gcolor(15);
        d_linea(r.right, static_cast<int16_t>(y + 1), r.left, static_cast<int16_t>(y + 1));
    }
    gcolor(tinta);
}
