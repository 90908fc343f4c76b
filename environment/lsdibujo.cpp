// lsdibujo.cpp - the drawing area's hooks, zoom to extents, origin and axes.
#define MODULO_FUENTE "lsdibujo (ENTORNO)"
#include "lsdibujo.h"

#include <cfloat>

#include "atrib.h"
#include "bucledlg.h"
#include "ctrlmenu.h"
#include "dxc.h"
#include "entcable.h"
#include "entorno.h"
#include "entprox.h"
#include "escalas.h"
#include "linestat.h"
#include "mmzoom.h"
#include "mui.h"
#include "primitiv.h"
#include "dxcolor.h"
#include "sonido.h"
#include "vikpixel.h"
#include "vplan.h"
#include "vplpanta.h"
#include "zonas.h"

// Redraws the drawing zone and the overview map through callbacks from the application, works out
// the extents for a full view, and runs two point entries, one for the origin and one for a pair
// of points. The view and extents functions first ask for an active user item and hand the work to
// it; otherwise they act on the main screen. The entries take one key per call and return 0 to go
// on, 2 when complete, 1 for the second button and -1 when cancelled. Between calls the pair entry
// keeps its first point and the rubber line in the statics below.
static ls_func_dibujo_t s_dibuja = NULL, s_dibuja2 = NULL;
static ls_func_limites_t s_limites = NULL;
// An owned copy, NULL while no first point is set; it is released when the entry completes, is
// cancelled or is reset.
static punto_t *s_primero = NULL;           // first point of the two-point entry
static BOOL s_banda = FALSO;                // the rubber line is on screen
// Must stay exactly as last drawn, since the line is erased by drawing it once more.
static punto_t s_banda_fin = {0, 0};        // its pointer end

// Any of the three may be NULL; each is tested before use.
void ls_registra_funciones_dibujo(ls_func_dibujo_t dibuja, ls_func_dibujo_t dibuja2, ls_func_limites_t limites)
{
    s_dibuja = dibuja;
    s_dibuja2 = dibuja2;
    s_limites = limites;
}

void ls_reinicia_dibujo(void)
{
    s_dibuja = s_dibuja2 = NULL;
    s_limites = NULL;
    if (s_primero != NULL) p_libera(s_primero);
    s_primero = NULL;
    s_banda = FALSO;
}

/* ---------------------------------------------------------------- redraws */

static mui_t *ventana_plano(void) { return mui_UserItemActivo(); }

void ls_dibuja_zona(void)
{
    // Remembered so that the item's output can be put back at the end, after the main screen has
    // stood in for it.
    vplan_salida_t *s = vplan_salida_actual();
    mui_t *plano = ventana_plano();
    vplan_salida_t *pantalla = vplpanta_pantalla_entorno();
    if (plano != NULL) e0_SetSalida(pantalla, e0_PANTALLA);   // the main screen for the time of the redraw
    vplan_salida_t *salida = plano != NULL && pantalla != NULL ? pantalla : s;
    entc_dibuja_zona();   // cleared; the zoom rectangle went with it
    if (salida != NULL) {
        // The order sets what lies on top: templates first, then the application's drawing, then
        // the annotations.
        if (con_DXF) dxc_dibuja_plantillas(salida);
        if (s_dibuja != NULL) s_dibuja(salida);
        if (entx_ganchos()->ls_dibuja_csm != NULL) entx_ganchos()->ls_dibuja_csm(salida);
    }
    if (plano != NULL) e0_SetSalida(s, e0_USERITEM);
}

void ls_dibuja_mapa(void)
{
    if (bucle_GetHDC() != NULL) {
        gguardar();
        gmodo_normal();
        d_Clip(CLIP_NO, 0, 0, 0, 0);
        // The map's position counts rows from the bottom, while the fill wants the top row: with
        // 600 rows, d_MAPAY 10 and a height of 100, it starts at 600 - 110 = 490.
        d_RellenaRectangulo(col_Colores.bgmapa, d_MAPAX(), static_cast<int16_t>(d_YSIZE() - (d_MAPAY() + d_MAPAYSIZE())),
                            d_MAPAXSIZE(), d_MAPAYSIZE());
        greponer();
    }
    // Comes before the early return, so it happens even when no map callback is registered.
    mm_olvida_dibujo();
    vplan_salida_t *pantalla = vplpanta_pantalla_entorno();
    if (s_dibuja2 == NULL || pantalla == NULL) return;
    vplpanta_activa_zona(pantalla, ZONA_MAPA);
    s_dibuja2(pantalla);
    // The screen zone is made current again, so that later drawing does not land in the map.
    vplpanta_activa_zona(pantalla, ZONA_PANTALLA);
}

void ls_vista_anterior(void)
{
    mui_t *plano = ventana_plano();
    if (plano != NULL) {
        mui_VistaAnterior(plano);
        return;
    }
    e0_SetSalida(vplpanta_pantalla_entorno(), e0_PANTALLA);
    mm_ventana_anterior();   // swaps the two windows, tells the scales and redraws the zone
}

void ls_ventana_total(void)
{
    mui_t *plano = ventana_plano();
    if (plano != NULL) {
        mui_AjustaVista(plano);
        return;
    }
    e0_SetSalida(vplpanta_pantalla_entorno(), e0_PANTALLA);
    punto_t p1, p2;
    // Each step feeds the next: the extents set the map's window, the view takes that window, and
    // both are redrawn last. With nothing to show, the default box is used.
    ls_limites_totales(&p1, &p2, 1);
    esc_VentanaMapa(&p1, &p2);   // the overview shows all of it
    mm_ventana_inicial();        // the view takes the map's window; the one before is remembered
    ls_dibuja_mapa();
    ls_dibuja_zona();
}

/* ---------------------------------------------------------------- extents */

static void suma(BOOL *hay, double *xmin, double *ymin, double *xmax, double *ymax, double a, double b, double c,
                 double d)
{
    // The test is strict, so a single point or a straight line, with a equal to c or b equal to d,
    // still counts. Joining 0..5 and 3..9 gives 0..9.
    if (a > c || b > d) return;   // an empty box adds nothing
    if (a < *xmin) *xmin = a;
    if (b < *ymin) *ymin = b;
    if (c > *xmax) *xmax = c;
    if (d > *ymax) *ymax = d;
    *hay = CIERTO;
}

BOOL ls_limites_totales(punto_t *p1, punto_t *p2, int16_t margen)
{
    // Starts inverted, so the first real box replaces all four values and an untouched box is
    // recognised as empty.
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    BOOL hay = FALSO;
    mui_t *plano = ventana_plano();
    if (plano != NULL) {
        double a, b, c, d;
        if (mui_Limites(plano, &a, &b, &c, &d)) suma(&hay, &xmin, &ymin, &xmax, &ymax, a, b, c, d);
    } else {
        double a, b, c, d;
        if (con_DXF && dxc_limites_plantillas(&a, &b, &c, &d)) suma(&hay, &xmin, &ymin, &xmax, &ymax, a, b, c, d);
        const entx_ganchos_t *g = entx_ganchos();
        if (g->ls_limites_csm != NULL && g->ls_limites_csm(vplan_salida_actual(), &a, &b, &c, &d, margen))
            suma(&hay, &xmin, &ymin, &xmax, &ymax, a, b, c, d);
        if (s_limites != NULL) {
            a = xmin, b = ymin, c = xmax, d = ymax;   // the box so far (empty when none), which the application extends
            // Merged and not simply assigned: if the callback answers yes but leaves the inverted
            // box as it was, suma still rejects it.
            if (s_limites(&a, &b, &c, &d, margen)) suma(&hay, &xmin, &ymin, &xmax, &ymax, a, b, c, d);
        }
    }
    // Callers get a usable box from (-10, -10) to (10, 10) even when the result is FALSO.
    if (!hay) {
        xmin = ymin = -10.0;
        xmax = ymax = 10.0;
    }
    if (p1 != NULL) *p1 = punto_t{xmin, ymin};
    if (p2 != NULL) *p2 = punto_t{xmax, ymax};
    return hay;
}

/* ---------------------------------------------------------------- origin point */

void ls_pon_origen(const punto_t *punto)
{
    if (punto != NULL) ls_pon_punto_origen(punto);
}

// The point typed in the status line, taken (NULL when none).
static punto_t *punto_tecleado(void)
{
    const entx_ganchos_t *g = entx_ganchos();
    return g->c2_punto_tecleado != NULL ? g->c2_punto_tecleado(CIERTO) : NULL;
}

static void olvida_tecleado(void)
{
    const entx_ganchos_t *g = entx_ganchos();
    if (g->c2_punto_tecleado == NULL) return;
    // The returned point belongs to the caller, so it has to be released even though it is not
    // wanted here.
    punto_t *p = g->c2_punto_tecleado(FALSO);
    if (p != NULL) p_libera(p);
}

int ls_opcion_origen(int tecla)
{
    if (tecla == -1) {
        olvida_tecleado();
        return -1;
    }
    punto_t *p = punto_tecleado();
    const BOOL en_zona = menu_zona_pulsacion() == MENU_ZONA_PANTALLA;
    // A typed point wins over a click, and a click counts only in the drawing zone. The click's
    // point is copied because p is released below, whichever source it came from.
    if (p == NULL && tecla == '1' && en_zona && menu_punto_pulsacion() != NULL) p = p_copia(menu_punto_pulsacion());
    if (p != NULL) {
        sonido_pitido(SONIDO_DEFECTO);
        olvida_tecleado();
        ls_pon_origen(p);
        p_libera(p);
        ls_origen_off();
        return 2;
    }
    if (tecla == '2' && en_zona) {
        sonido_pitido(SONIDO_EXCLAMACION);
        olvida_tecleado();
        ls_origen_off();
        return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- two points of rotated axes */

static void dibuja_banda(const punto_t *a, const punto_t *b)
{
    punto_t p = *a, q = *b;
    int16_t cmd, x1, y1, x2, y2;
    // The clip is saved separately and put back after greponer, so that ginicializa cannot disturb
    // the caller's clip.
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    gguardar();
    ginicializa();
    gcolor(7);
    d_DibujaEnPantalla(vikp_linea_xor, &p, &q);
    greponer();
    d_Clip(cmd, x1, y1, x2, y2);
}

static void borra_banda(void)
{
    // Drawing the same line again in XOR restores the pixels under it. This must therefore happen
    // before s_primero is released or s_banda_fin changes.
    if (s_banda && s_primero != NULL) dibuja_banda(s_primero, &s_banda_fin);
    s_banda = FALSO;
}

static void olvida_primero(void)
{
    if (s_primero != NULL) p_libera(s_primero);
    s_primero = NULL;
}

// Collects two different points over several calls. After (1, 2), a second (1, 2) is ignored and
// the entry waits; (4, 6) then returns 2 with x1 1, y1 2, x2 4, y2 6.
int ls_dos_puntos_giro(int tecla, double *x1, double *y1, double *x2, double *y2)
{
    punto_t *actual = NULL, *anterior = NULL, *tecleado = NULL;
    opm_evento(tecla, &actual, &anterior, &tecleado, NULL);
    // The old line goes on every event, before any branch can drop the first point; it is drawn
    // again at the end if the entry is still waiting.
    borra_banda();
    if (tecla == -1) {
        olvida_primero();
        return -1;
    }
    if (actual == NULL && tecleado == NULL) return 0;
    if (tecla == '2') {
        olvida_primero();   // the entry ends: the next one starts without a point
        return 1;
    }
    // Leaves the first point in place, so the entry continues with the next event.
    if (tecla == '4') return 0;
    punto_t *p = opm_punto_efectivo(NULL);
    if (p != NULL) {
        sonido_pitido(SONIDO_DEFECTO);
        if (s_primero == NULL) {
            // Copied because the first point has to outlive this event.
            s_primero = p_copia(p);
        } else if (!(p->x == s_primero->x && p->y == s_primero->y)) {
            if (x1 != NULL) *x1 = s_primero->x;
            if (y1 != NULL) *y1 = s_primero->y;
            if (x2 != NULL) *x2 = p->x;
            if (y2 != NULL) *y2 = p->y;
            olvida_primero();
            return 2;
        }
    }
    // Also reached right after the first point is taken, so the line can appear without waiting
    // for another event.
    if (s_primero != NULL && actual != NULL) {
        punto_t *c = opm_punto_capturado(tecla, actual);   // where the pointer snaps to
        if (c != NULL) {
            s_banda_fin = *c;
            p_libera(c);
            dibuja_banda(s_primero, &s_banda_fin);
            s_banda = CIERTO;
        }
    }
    return 0;
}
