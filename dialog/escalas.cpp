// escalas.cpp - screen, map and e0 scales; lines across the visible window.
#define MODULO_FUENTE "escalas (DIALOGOS)"

#include "escalas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "atrib.h"
#include "bucledlg.h"
#include "defmath.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "escal.h"
#include "primitiv.h"
#include "punto.h"
#include "veassert.h"
#include "vistaesc.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// Converts between world units and pixels for three scales: the screen and the map, both built on
// one shared view, and the e0 scale kept in plain statics. s_salida chooses which scale serves the
// general esc_ conversions: the screen scale for e0_PANTALLA, e0 for other outputs, while the Mapa
// functions use the map scale whatever the output. Window changes on the screen or e0 scale mark
// the cached corners as stale, and the esc2_ functions rebuild them on demand to find where a line
// of constant x or y crosses the visible window. esc_Inicializa has to run before the screen and
// map scales are used.
static escal_t *escalasPant = NULL;
static escal_t *escalasMapa = NULL;
// Shared by both scales and created on first need, so a rotation or projection can be set before
// esc_Inicializa and survives a second call of it.
static vista_t *vistaEsc = NULL;
static esc_func_sesion_t s_sesion = NULL;

// The fields run left, top, right, bottom, with top above bottom: rows count upwards here, hence
// the order 0, 1, 1, 0.
static const rect_pixels_t E0_PIX0 = {0, 1, 1, 0};
static const rect_metros_t E0_MET0 = {0, 1, 1, 0};
static rect_pixels_t s_pix = E0_PIX0;
// s_ant is the world window before the last change, for e0_VentanaAnterior.
static rect_metros_t s_met = E0_MET0, s_ant = E0_MET0;
// Zero until the first successful e0_Recalcula; the conversions from pixels to metres test for
// that before dividing.
static double s_escala = 0, s_aspecto = 0;
static int16_t s_fondo = 0;
static int16_t s_salida = e0_PANTALLA;
static BOOL s_ampliada = FALSO;   // the graphic area's zoom flag
static esc_cambio_ventana_t s_gancho = NULL;

// escala2: corners of the visible window in the world and their box
static double s_esq[4][2];
static double s_Xmin, s_Xmax, s_Ymin, s_Ymax;
// Output type the corners were computed for; -1 means stale. Comparing it with s_salida also
// catches a change of output, so e0_SetSalida need not invalidate anything.
static int16_t s_salida_esq = -1;

// The view is left alone: esc_Inicializa goes on using it for the new scales, and the callers that
// want it gone free it afterwards.
static void libera_escalas(void)
{
    if (escalasPant != NULL) escal_libera(escalasPant);
    if (escalasMapa != NULL) escal_libera(escalasMapa);
    escalasPant = escalasMapa = NULL;
}

static void graba_sesion(void)
{
    if (s_sesion != NULL) s_sesion();
}

/* ---------------------------------------------------------------- set-up */

void esc_Libera(void)
{
    // The two scales exist together or not at all.
    ASERTO((escalasPant == NULL) == (escalasMapa == NULL));
    libera_escalas();
    if (vistaEsc != NULL) vista_libera(vistaEsc);
    vistaEsc = NULL;
}

void esc_Inicializa(void)
{
    if (escalasPant != NULL || escalasMapa != NULL) {
        ASERTO((escalasPant == NULL) == (escalasMapa == NULL));
        libera_escalas();
    }
    if (vistaEsc == NULL) vistaEsc = vista_crea();
    // The world window starts out equal to the pixel rectangle, until esc_CambiaVentanaPantalla or
    // esc_PantallaComoMapa sets a real one.
    escalasPant = escal_crea(d_PANTX(), d_PANTY(), d_PANTXSIZE(), d_PANTYSIZE(), d_PANTX(), d_PANTY(),
                             d_PANTX() + d_PANTXSIZE(), d_PANTY() + d_PANTYSIZE(), vistaEsc);
    escalasMapa = escal_crea(d_MAPAX(), d_MAPAY(), d_MAPAXSIZE(), d_MAPAYSIZE(), d_MAPAX(), d_MAPAY(),
                             d_MAPAX() + d_MAPAXSIZE(), d_MAPAY() + d_MAPAYSIZE(), vistaEsc);
    esc2_InvalidaVentana();
}

// func is called after the screen window changes, not after esc_VentanaMapa; NULL switches it off.
void esc_PonGrabaSesion(esc_func_sesion_t func) { s_sesion = func; }

void esc_VentanaMapa(const punto_t *o, const punto_t *e)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(e);
    ASERTO(escalasMapa != NULL);
    if (o == NULL || e == NULL || escalasMapa == NULL) return;
    escal_ajusta_ventana(escalasMapa, o->x, o->y, e->x, e->y);
}

void esc_PantallaComoMapa(punto_t *o, punto_t *e)
{
    ASERTO(escalasMapa != NULL);
    ASERTO(escalasPant != NULL);
    if (escalasMapa == NULL || escalasPant == NULL) return;
    double xm, ym, am, hm;
    escal_ventana_metros(escalasMapa, &xm, &ym, &am, &hm, NULL);
    escal_ajusta_ventana(escalasPant, xm, ym, xm + am, ym + hm);
    esc2_InvalidaVentana();
    // Read again from the screen scale, so o and e report the window really in force after the fit
    // and not the map window that was asked for.
    escal_ventana_metros(escalasPant, &xm, &ym, &am, &hm, NULL);
    if (o != NULL) *o = punto_t{xm, ym};
    if (e != NULL) *e = punto_t{xm + am, ym + hm};
    graba_sesion();
}

void esc_CambiaVentanaPantalla(const punto_t *o, const punto_t *e)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(e);
    ASERTO(escalasPant != NULL);
    if (o == NULL || e == NULL || escalasPant == NULL) return;
    escal_ventana_por_ancho(escalasPant, o->x, o->y, e->x, e->y);
    esc2_InvalidaVentana();
    graba_sesion();
}

void esc_AjustaVentana(const punto_t *o, const punto_t *e, punto_t *o2, punto_t *e2, int16_t limite)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(e);
    ASERTO(escalasPant != NULL);
    if (o == NULL || e == NULL || o2 == NULL || e2 == NULL || escalasPant == NULL) return;
    // limite picks the scale that bounds the result: 0 the map, 1 the screen, any other value
    // none.
    const escal_t *lim = limite == 0 ? escalasMapa : limite == 1 ? escalasPant : NULL;
    escal_ajusta_rectangulo(escalasPant, o->x, o->y, e->x, e->y, &o2->x, &o2->y, &e2->x, &e2->y, lim);
}

static void datos(const escal_t *e, punto_t *origen, double *ancho, double *alto, double *ppm)
{
    // The zeros are what callers receive when the scale does not exist, so esc_AnchoPantalla and
    // the like return 0 and not an unset local.
    double x = 0, y = 0, a = 0, h = 0, p = 0;
    if (e != NULL) escal_ventana_metros(e, &x, &y, &a, &h, &p);
    if (origen != NULL) *origen = punto_t{x, y};
    if (ancho != NULL) *ancho = a;
    if (alto != NULL) *alto = h;
    if (ppm != NULL) *ppm = p;
}
void esc_DatosPantalla(punto_t *o, double *a, double *h, double *p)
{
    ASERTO(escalasPant != NULL);
    datos(escalasPant, o, a, h, p);
}
void esc_DatosMapa(punto_t *o, double *a, double *h, double *p)
{
    ASERTO(escalasMapa != NULL);
    datos(escalasMapa, o, a, h, p);
}
// The point comes from p_crea and passes to the caller; nothing here keeps or frees it.
punto_t *esc_OrigenPantalla(void)
{
    punto_t o;
    esc_DatosPantalla(&o, NULL, NULL, NULL);
    return p_crea(o.x, o.y);
}
double esc_AnchoPantalla(void)
{
    double a;
    esc_DatosPantalla(NULL, &a, NULL, NULL);
    return a;
}
double esc_AltoPantalla(void)
{
    double h;
    esc_DatosPantalla(NULL, NULL, &h, NULL);
    return h;
}

void esc_GetVentanaMetros(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (s_salida != e0_PANTALLA) {
        e0_GetVentanaMetros(xmin, ymin, xmax, ymax);
        return;
    }
    punto_t o;
    double a, h;
    esc_DatosPantalla(&o, &a, &h, NULL);
    if (xmin != NULL) *xmin = o.x;
    if (ymin != NULL) *ymin = o.y;
    if (xmax != NULL) *xmax = o.x + a;
    if (ymax != NULL) *ymax = o.y + h;
}

void esc_GetVentanaPixels(int16_t *izq, int16_t *der, int16_t *inf, int16_t *sup, int16_t *fondo)
{
    if (s_salida != e0_PANTALLA) {
        e0_GetVentanaPixels(izq, der, inf, sup, fondo);
        return;
    }
    ASERTO(escalasPant != NULL);
    int32_t x = 0, y = 0, a = 0, h = 0;
    if (escalasPant != NULL) escal_ventana_pixels(escalasPant, &x, &y, &a, &h);
    if (izq != NULL) *izq = static_cast<int16_t>(x);
    // The last column and row belong to the window, hence the - 1: x = 10 with a width of 100
    // gives der 109. Rows count from the bottom, so sup is the larger one.
    if (der != NULL) *der = static_cast<int16_t>(x + a - 1);
    if (inf != NULL) *inf = static_cast<int16_t>(y);
    if (sup != NULL) *sup = static_cast<int16_t>(y + h - 1);
    if (fondo != NULL) *fondo = col_Colores.bgpant;
}

/* ---------------------------------------------------------------- view */

static vista_t *vista(void)
{
    if (vistaEsc == NULL) vistaEsc = vista_crea();
    return vistaEsc;
}
int16_t esc_GetProyeccion(void) { return vista_oblicua(vista()); }
// Returns the projection in force before the change, which a caller can pass back later to restore
// it.
int16_t esc_SetProyeccion(int16_t oblicua)
{
    int16_t antes = vista_oblicua(vista());
    vista_pon_oblicua(vista(), oblicua);
    return antes;
}
int16_t esc_GetGiro(int16_t *giro, double *coseno, double *seno)
{
    int32_t g;
    double c, s;
    vista_giro(vista(), &g, &c, &s);
    // The rest of the module knows only 0, 1 and 2. Another value is reported and treated as 0,
    // but the cosine and sine still come from the view as they are.
    if (g < 0 || g > 2) {
        ERROR_INTERNO();
        g = 0;
    }
    if (giro != NULL) *giro = static_cast<int16_t>(g);
    if (coseno != NULL) *coseno = c;
    if (seno != NULL) *seno = s;
    return static_cast<int16_t>(g);
}
void esc_SetGiro(int16_t giro, double coseno, double seno)
{
    if (giro != 0 && giro != 1) {
        ASERTO(giro == 2);
        if (giro != 2) return;
    }
    vista_pon_giro(vista(), giro, coseno, seno);
    // The same pixel corners now fall on other world points, so the cached ones no longer hold.
    esc2_InvalidaVentana();
}
void esc_Gira(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    // The view belongs to the screen and map scales. With another output the vector stays
    // unrotated, as the e0 conversions know no rotation.
    if (x == NULL || y == NULL || s_salida != e0_PANTALLA) return;
    vista_gira_vector(vista(), *x, *y, x, y);
}
void esc_AVista(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL || s_salida != e0_PANTALLA) return;
    vista_real_a_vista(vista(), *x, *y, x, y);
}
void esc_PuntoAVista(punto_t *p)
{
    ASERTO_PUNTERO(p);
    if (p != NULL) esc_AVista(&p->x, &p->y);
}

/* ---------------------------------------------------------------- conversions */

static const escal_t *pant(void)
{
    ASERTO(escalasPant != NULL);
    return escalasPant;
}

int32_t esc_MetrosAPixels(double longitud)
{
    if (s_salida != e0_PANTALLA) return e0_MetrosAPixels(longitud);
    return pant() != NULL ? escal_metros_a_pixels_int(pant(), longitud) : 0;
}

double esc_PixelsAMetros(double pixels)
{
    // The pixel count goes through redondea_long before the division on both paths, whereas
    // e0_PixelsAMetros divides the fraction as it comes.
    double r = redondea_long(pixels);
    if (s_salida != e0_PANTALLA) return s_escala != 0 ? r / s_escala : 0;
    return pant() != NULL && pant()->pixelsPorMetro != 0 ? r / pant()->pixelsPorMetro : 0;
}

void esc_PuntoAPixelsReal(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL) return;
    if (s_salida != e0_PANTALLA) e0_PuntoAPixelsReal(x, y);
    else if (pant() != NULL) escal_punto_a_pixels(pant(), *x, *y, x, y);
}

// Leaves whole pixel numbers in the doubles; esc_PuntoAPixelsReal is the variant that keeps the
// fraction. Without a screen scale the point stays in world units.
void esc_PuntoAPixels(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL) return;
    if (s_salida != e0_PANTALLA) {
        e0_PuntoAPixels(x, y);
    } else if (pant() != NULL) {
        int32_t px, py;
        escal_punto_a_pixels_int(pant(), *x, *y, &px, &py);
        *x = px;
        *y = py;
    }
}

void esc_PixelsAPunto(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL) return;
    // Only the screen path rounds its pixels first. A point taken to pixels and back on the screen
    // may therefore return slightly moved, while the e0 path keeps fractions.
    if (s_salida != e0_PANTALLA) e0_PixelsAPunto(x, y);
    else if (pant() != NULL) escal_pixels_a_punto(pant(), redondea_long(*x), redondea_long(*y), x, y);
}

// A NULL point is asserted and then treated as (0, 0), so the caller still gets a new point of its
// own.
punto_t *esc_PuntoAPantalla(const punto_t *p)
{
    ASERTO_PUNTERO(p);
    double x = p != NULL ? p->x : 0, y = p != NULL ? p->y : 0;
    esc_PuntoAPixels(&x, &y);
    return p_crea(x, y);
}
punto_t *esc_PantallaAPunto(const punto_t *p)
{
    ASERTO_PUNTERO(p);
    double x = p != NULL ? p->x : 0, y = p != NULL ? p->y : 0;
    esc_PixelsAPunto(&x, &y);
    return p_crea(x, y);
}

static const escal_t *mapa(void)
{
    ASERTO(escalasMapa != NULL);
    return escalasMapa;
}
int32_t esc_MetrosAPixelsMapa(double longitud) { return mapa() != NULL ? escal_metros_a_pixels_int(mapa(), longitud) : 0; }
double esc_PixelsAMetrosMapa(double pixels)
{
    return mapa() != NULL && mapa()->pixelsPorMetro != 0 ? redondea_long(pixels) / mapa()->pixelsPorMetro : 0;
}
void esc_PuntoAPixelsMapaReal(double *x, double *y)
{
    if (x != NULL && y != NULL && mapa() != NULL) escal_punto_a_pixels(mapa(), *x, *y, x, y);
}
void esc_PuntoAPixelsMapa(double *x, double *y)
{
    if (x == NULL || y == NULL || mapa() == NULL) return;
    int32_t px, py;
    escal_punto_a_pixels_int(mapa(), *x, *y, &px, &py);
    *x = px;
    *y = py;
}
punto_t *esc_PuntoAMapa(const punto_t *p)
{
    double x = p != NULL ? p->x : 0, y = p != NULL ? p->y : 0;
    esc_PuntoAPixelsMapa(&x, &y);
    return p_crea(x, y);
}
punto_t *esc_MapaAPunto(const punto_t *p)
{
    double x = p != NULL ? p->x : 0, y = p != NULL ? p->y : 0;
    if (mapa() != NULL) escal_pixels_a_punto(mapa(), redondea_long(x), redondea_long(y), &x, &y);
    return p_crea(x, y);
}

/* ---------------------------------------------------------------- e0 scale */

void e0_Recalcula(void)
{
    ASERTO_TEXTO(s_pix.right > s_pix.left, "rPantPixels.right > rPantPixels.left");
    ASERTO_TEXTO(s_pix.top > s_pix.bottom, "rPantPixels.top > rPantPixels.bottom");
    ASERTO_TEXTO(s_met.right > s_met.left, "rPantMetros.right > rPantMetros.left");
    ASERTO_TEXTO(s_met.top > s_met.bottom, "rPantMetros.top > rPantMetros.bottom");
    // Leaves before the divisions below, which need positive widths and heights.
    if (s_pix.right <= s_pix.left || s_pix.top <= s_pix.bottom || s_met.right <= s_met.left || s_met.top <= s_met.bottom)
        return;
    double dxm = s_met.right - s_met.left, dym = s_met.top - s_met.bottom;
    double dxp = s_pix.right - s_pix.left, dyp = s_pix.top - s_pix.bottom;
    // Equal proportions within the tolerance leave the window untouched, which keeps repeated
    // calls from shifting it by rounding errors.
    if (fabs(dxm / dym - dxp / dyp) <= 0.00001) {
        s_escala = dxp / dxm;
    } else if (dxp / dyp >= dxm / dym) {
        // Pixels relatively wider than the world: the height decides and the width grows to B. For
        // 200 x 100 pixels and x, y from 0 to 100, B = 200 and d = 50, so x runs from -50 to 150
        // at 1 pixel per metre.
        double B = dym * dxp / dyp, d = fabs(B - dxm) / 2;
        s_met.left -= d;
        s_met.right += d;
        s_escala = dxp / B;
    } else {
        // The opposite case: the width decides and the height grows to H, half of the difference
        // below and half above.
        double H = dxm * dyp / dxp, d = fabs(H - dym) / 2;
        s_met.bottom -= d;
        s_met.top += d;
        s_escala = dxp / dxm;
    }
    s_aspecto = dxp / dyp;
    esc2_InvalidaVentana();
}

// inf and sup are window rows counted from the top and are stored counted from the bottom. In a
// window 600 rows high, inf 599 becomes 0 and sup 0 becomes 599, so inf must be greater than sup.
void e0_VentanaPixels(int16_t izq, int16_t inf, int16_t der, int16_t sup, int16_t colorFondo)
{
    s_pix.left = izq;
    s_pix.right = der;
    s_pix.bottom = static_cast<int16_t>(d_YSIZE() - inf - 1);
    s_pix.top = static_cast<int16_t>(d_YSIZE() - sup - 1);
    s_fondo = colorFondo;
    e0_Recalcula();
}

void e0_VentanaMetros(double xmin, double ymin, double xmax, double ymax, int16_t conMargen)
{
    s_ant = s_met;
    if (conMargen) {
        // A tenth of the size goes on each side: 0 to 100 becomes -10 to 110, before e0_Recalcula
        // widens it further to fit the pixels.
        double mx = (xmax - xmin) / 10, my = (ymax - ymin) / 10;
        xmin -= mx;
        xmax += mx;
        ymin -= my;
        ymax += my;
    }
    s_met = rect_metros_t{xmin, ymax, xmax, ymin};
    e0_Recalcula();
}

void e0_VentanaMetrosAmplia(double xmin, double ymin, double xmax, double ymax)
{
    s_ant = s_met;
    double dx = xmax - xmin, dy = ymax - ymin;
    // Each side gains 0.6 of the size, a tenth plus a half: 0 to 100 becomes -60 to 160, 2.2 times
    // the width around the same centre.
    s_met = rect_metros_t{xmin - 0.1 * dx - dx / 2, ymax + 0.1 * dy + dy / 2, xmax + 0.1 * dx + dx / 2,
                          ymin - 0.1 * dy - dy / 2};
    e0_Recalcula();
}

void e0_VentanaAnterior(void)
{
    // Swapping instead of copying lets a second call return to the window left by the first.
    // e0_Recalcula then fits it to the current pixels, which may have changed since it was stored.
    std::swap(s_met, s_ant);
    e0_Recalcula();
}

void e0_PuntoAPixelsReal(double *x, double *y)
{
    if (x == NULL || y == NULL) return;
    *x = s_pix.left + (*x - s_met.left) * s_escala;
    *y = s_pix.bottom + (*y - s_met.bottom) * s_escala;
}
// Halves round upwards for either sign: 2.5 gives 3 and -2.5 gives -2. The esc_ and esc2_
// functions use it for outputs other than the screen.
void e0_PuntoAPixels(double *x, double *y)
{
    if (x == NULL || y == NULL) return;
    e0_PuntoAPixelsReal(x, y);
    *x = floor(*x + 0.5);
    *y = floor(*y + 0.5);
}
void e0_PixelsAPunto(double *x, double *y)
{
    if (x == NULL || y == NULL || s_escala == 0) return;
    *x = (*x - s_pix.left) / s_escala + s_met.left;
    *y = (*y - s_pix.bottom) / s_escala + s_met.bottom;
}
// Works on a length, so the sign is dropped before rounding: -2.6 metres at 1 pixel per metre give
// 3.
int32_t e0_MetrosAPixels(double longitud) { return static_cast<int32_t>(floor(fabs(longitud * s_escala) + 0.5)); }
double e0_PixelsAMetros(double pixels) { return s_escala != 0 ? pixels / s_escala : 0; }
double e0_Aspecto(void) { return s_aspecto; }
double e0_Escala(void) { return s_escala; }

void e0_GetVentanaMetros(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin != NULL) *xmin = s_met.left;
    if (ymin != NULL) *ymin = s_met.bottom;
    if (xmax != NULL) *xmax = s_met.right;
    if (ymax != NULL) *ymax = s_met.top;
}
void e0_GetVentanaPixels(int16_t *izq, int16_t *der, int16_t *inf, int16_t *sup, int16_t *fondo)
{
    if (izq != NULL) *izq = s_pix.left;
    if (der != NULL) *der = s_pix.right;
    if (inf != NULL) *inf = s_pix.bottom;
    if (sup != NULL) *sup = s_pix.top;
    if (fondo != NULL) *fondo = s_fondo;
}

void e0_RectVentanaMetros(rect_metros_t *ventana)
{
    ASERTO_PUNTERO(ventana);
    if (ventana != NULL) *ventana = s_met;
}

// Gives the row counted from the top, as d_linea_clip is fed below; the other e0 conversions count
// from the bottom.
void e0_MetrosAPixelArriba(double *x, double *y)
{
    if (x == NULL || y == NULL) return;
    e0_PuntoAPixels(x, y);
    *y = d_YSIZE() - 1 - *y;
}

void e0_PonVentanaAmpliada(BOOL ampliada) { s_ampliada = ampliada ? CIERTO : FALSO; }
BOOL e0_VentanaAmpliada(void) { return s_ampliada; }

int16_t e0_LineaMetros(double x1, double y1, double x2, double y2)
{
    if (s_ampliada) {
        const rect_metros_t segmento = {x1, y1, x2, y2};
        // Compares bounding boxes only, so a diagonal that passes near a corner may get through
        // and is left to d_linea_clip. The 0 tells the caller that nothing was drawn; a 1 says the
        // line was handed to the clipper.
        if (!rect_Solapan(&segmento, &s_met)) return 0;
    }
    e0_MetrosAPixelArriba(&x1, &y1);
    e0_MetrosAPixelArriba(&x2, &y2);
    d_linea_clip(x1, y1, x2, y2);
    return 1;
}

void e0_TextoEnVentana(plat_hwnd_t ventana, vplan_salida_t *salida, const char *texto, double x, double y,
                       BYTE justificacion, double alto, double ancho, double coseno, double seno, int16_t estilo)
{
    plat_hwnd_t anterior = NULL;
    plat_dc_t *dcAnterior = NULL;
    // anterior and dcAnterior carry the previous window and context to bucle_RestauraVentana, so
    // nothing may return between the two calls.
    bucle_ActivaVentana(ventana, NULL, &anterior, &dcAnterior);
    vplan_texto(salida, texto, x, y, justificacion, alto, ancho, coseno, seno, estilo);
    bucle_RestauraVentana(ventana, NULL, anterior, dcAnterior);
}

// Turns the stored rows back into rows from the top, where top is less than bottom. The edges are
// still inclusive.
static rect16_t rect_ventana(void)
{
    rect16_t r;
    r.left = s_pix.left;
    r.right = s_pix.right;
    r.top = static_cast<int16_t>(d_YSIZE() - s_pix.top - 1);
    r.bottom = static_cast<int16_t>(d_YSIZE() - s_pix.bottom - 1);
    return r;
}

void e0_Clip(void)
{
    rect16_t r = rect_ventana();
    d_Clip(CLIP_OUT, r.left, r.top, r.right, r.bottom);
}

void e0_Borra(void)
{
    // The clip is set to the window before the fill, which takes sizes and not edges: columns 10
    // to 19 need a width of 10, hence the + 1.
    e0_Clip();
    rect16_t r = rect_ventana();
    gguardar();
    d_RellenaRectangulo(s_fondo, r.left, r.top, static_cast<int16_t>(r.right - r.left + 1),
                        static_cast<int16_t>(r.bottom - r.top + 1));
    greponer();
}

void e0_Marco(void)
{
    rect16_t r = rect_ventana();
    d_Rectangulo(r.left, r.top, r.right, r.bottom);
}

void e0_GetEstado(rect_metros_t *vm, rect_pixels_t *vp, rect_metros_t *an, double *aspecto, double *escala)
{
    if (vm != NULL) *vm = s_met;
    if (vp != NULL) {
        // pixel window in window rows
        *vp = s_pix;
        // The formula is its own inverse, so e0_SetEstado gets the stored rows back by applying it
        // again. A caller can pass the result of e0_GetEstado to it unchanged.
        vp->top = static_cast<int16_t>(d_YSIZE() - s_pix.top - 1);
        vp->bottom = static_cast<int16_t>(d_YSIZE() - s_pix.bottom - 1);
    }
    if (an != NULL) *an = s_ant;
    if (aspecto != NULL) *aspecto = s_aspecto;
    if (escala != NULL) *escala = s_escala;
}

// Restores values as given, without e0_Recalcula, so a saved window is not widened again. Windows,
// aspect and scale must come from the same state; a NULL argument keeps the current value.
// Background colour, output and zoom flag are not part of the state.
void e0_SetEstado(const rect_metros_t *vm, const rect_pixels_t *vp, const rect_metros_t *an, const double *aspecto,
                  const double *escala)
{
    if (vm != NULL) s_met = *vm;
    if (vp != NULL) {
        s_pix = *vp;
        s_pix.top = static_cast<int16_t>(d_YSIZE() - vp->top - 1);
        s_pix.bottom = static_cast<int16_t>(d_YSIZE() - vp->bottom - 1);
    }
    if (an != NULL) s_ant = *an;
    if (aspecto != NULL) s_aspecto = *aspecto;
    if (escala != NULL) s_escala = *escala;
    esc2_InvalidaVentana();
}

void esc_PonCambioVentana(esc_cambio_ventana_t gancho) { s_gancho = gancho; }
esc_cambio_ventana_t esc_CambioVentana(void) { return s_gancho; }
void e0_SetSalida(struct vplan_salida_t *salida, int16_t tipo)
{
    s_salida = tipo;
    // s_salida is already set, so a hook that asks e0_Salida sees the new output. Without a
    // channel the output changes but the hook is not called.
    if (s_gancho != NULL && salida != NULL) s_gancho(salida, 1);
}
int16_t e0_Salida(void) { return s_salida; }

/* ---------------------------------------------------------------- escala2 */

void esc2_InvalidaVentana(void) { s_salida_esq = -1; }

static void calcula_esquinas(void)
{
    int16_t izq, der, inf, sup;
    esc_GetVentanaPixels(&izq, &der, &inf, &sup, NULL);
    // Corners 0 and 1 are opposite ones, lower left and upper right; esc2_LineaEnVentana takes the
    // extents of an unrotated window from these two alone.
    const double px[4][2] = {{double(izq), double(inf)}, {double(der), double(sup)}, {double(der), double(inf)},
                             {double(izq), double(sup)}};
    for (int i = 0; i < 4; i++) {
        s_esq[i][0] = px[i][0];
        s_esq[i][1] = px[i][1];
        esc_PixelsAPunto(&s_esq[i][0], &s_esq[i][1]);
    }
    // With a rotated view the world box of the corners is larger than the window, which is what
    // lets a line drawn across it reach past the sides.
    s_Xmin = s_Xmax = s_esq[0][0];
    s_Ymin = s_Ymax = s_esq[0][1];
    for (int i = 1; i < 4; i++) {
        s_Xmin = std::min(s_Xmin, s_esq[i][0]);
        s_Xmax = std::max(s_Xmax, s_esq[i][0]);
        s_Ymin = std::min(s_Ymin, s_esq[i][1]);
        s_Ymax = std::max(s_Ymax, s_esq[i][1]);
    }
    s_salida_esq = s_salida;
}

// Tells whether a line of constant y (modo 1) or constant x (modo 0) looks horizontal on the
// screen. For a free angle the limit is the sine of 45 degrees: at 30 degrees the sine is 0.5 and
// modo 1 is the horizontal one, at 60 it is 0.866 and modo 0 is.
static BOOL es_horizontal(int16_t modo, int16_t giro, double s)
{
    if (giro == 0) return modo == 1;
    if (giro == 1) return modo == 0;
    return modo == 1 ? fabs(s) <= 0.707106781 : fabs(s) > 0.707106781;
}

// Finds the ends of the line x = valor (modo 0, ends in y) or y = valor (modo 1, ends in x) in the
// visible window, and on request a reference point for its label. The ends are not sorted: p1 may
// be the larger. On 0 the reference is not written, and p1 and p2 must not be used.
int16_t esc2_LineaEnVentana(int16_t modo, double valor, double *p1, double *p2, double *posRef, double *yRef,
                            BOOL bIncrPosRefDefecto, const double *inc_sep)
{
    ASERTO(p1 != NULL);
    ASERTO(p2 != NULL);
    if (p1 == NULL || p2 == NULL) return 0;
    if (s_salida_esq != s_salida) calcula_esquinas();
    int16_t giro;
    double c, s;
    esc_GetGiro(&giro, &c, &s);
    int16_t r = 0;
    if (giro == 2 && s_salida == e0_PANTALLA) {
        // With a free angle the line spans the whole box of the corners and is cut with the
        // window's sides; the first two cuts are its ends. Fewer than two mean that it misses the
        // window.
        punto_t a = modo == 0 ? punto_t{valor, s_Ymin} : punto_t{s_Xmin, valor};
        punto_t b = modo == 0 ? punto_t{valor, s_Ymax} : punto_t{s_Xmax, valor};
        static const int orden[5] = {0, 2, 1, 3, 0};   // (left,bottom) (right,bottom) (right,top) (left,top)
        int n = 0;
        for (int k = 0; k < 4 && n < 2; k++) {
            punto_t e1 = {s_esq[orden[k]][0], s_esq[orden[k]][1]}, e2 = {s_esq[orden[k + 1]][0], s_esq[orden[k + 1]][1]};
            punto_t *x = p_corte_segmentos(&a, &b, &e1, &e2);
            if (x == NULL) continue;
            double v = modo == 0 ? x->y : x->x;
            p_libera(x);
            if (n == 0) *p1 = v;
            else *p2 = v;
            n++;
        }
        r = n == 2 ? 1 : 0;
    } else {
        // Here the sides are parallel to the axes, so the ends are the window's own limits. valor
        // is not checked against the window: a line outside it also returns 1.
        ASERTO(giro == 0 || giro == 1 || s_salida != e0_PANTALLA);
        *p1 = modo == 0 ? s_esq[0][1] : s_esq[0][0];
        *p2 = modo == 0 ? s_esq[1][1] : s_esq[1][0];
        r = 1;
    }
    if (posRef == NULL || r != 1) return r;
    ASERTO(yRef != NULL);
    if (yRef == NULL) return r;
    // The default offset and the caller's separation are two ways of placing the same label, not
    // to be combined.
    if (inc_sep != NULL) ASERTO(bIncrPosRefDefecto != CIERTO);
    double ax = modo == 0 ? valor : *p1, ay = modo == 0 ? *p1 : valor;
    double bx = modo == 0 ? valor : *p2, by = modo == 0 ? *p2 : valor;
    esc_PuntoAPixels(&ax, &ay);
    esc_PuntoAPixels(&bx, &by);
    double x, y;
    if (es_horizontal(modo, giro, s)) {
        // A line that looks horizontal takes its left end as reference, whichever of p1 and p2
        // that is.
        if (ax < bx) x = ax, y = ay;
        else x = bx, y = by;
        if (bIncrPosRefDefecto) {
            int16_t inf;
            esc_GetVentanaPixels(NULL, NULL, &inf, NULL, NULL);
            // The label normally goes half a character below the line, but above it when the
            // bottom edge is near. With inf 0 and characters 16 high, y = 100 becomes 92, while y
            // = 20 gives 20 + 16 + 8 = 44.
            if (inf > y - 2 * d_FONTY()) y += d_FONTY() + d_FONTY() / 2;
            else y -= d_FONTY() / 2;
        }
    } else {
        // Other lines take the upper end, as pixel rows count from the bottom.
        if (ay > by) x = ax, y = ay;
        else x = bx, y = by;
        if (bIncrPosRefDefecto) x += d_FONTX() / 2;
    }
    esc_PixelsAPunto(&x, &y);
    if (inc_sep != NULL) {
        // The separation is in pixels and moves the point along the line. A value of 10 makes 12
        // pixels, which at 4 pixels per metre are 3 metres; the cosine decides the direction.
        double sep = *inc_sep + 2;
        double ox = 0, oy = 0;
        if (modo == 0) oy = c >= 0 ? -sep : sep;
        else ox = c <= 0 ? -sep : sep;
        // The sign is set aside during the conversion, so both directions round alike.
        x += ox != 0 ? (ox < 0 ? -esc_PixelsAMetros(-ox) : esc_PixelsAMetros(ox)) : 0;
        y += oy != 0 ? (oy < 0 ? -esc_PixelsAMetros(-oy) : esc_PixelsAMetros(oy)) : 0;
    }
    *posRef = x;
    *yRef = y;
    return r;
}

int16_t esc2_ExtremosVertical(double x, double *y1, double *y2) { return esc2_LineaEnVentana(0, x, y1, y2, NULL, NULL, FALSO, NULL); }
int16_t esc2_ExtremosHorizontal(double y, double *x1, double *x2) { return esc2_LineaEnVentana(1, y, x1, x2, NULL, NULL, FALSO, NULL); }
int16_t esc2_ExtremosVerticalRef(double x, double *y1, double *y2, double *posRef, double *yRef)
{
    return esc2_LineaEnVentana(0, x, y1, y2, posRef, yRef, CIERTO, NULL);
}
int16_t esc2_ExtremosHorizontalRef(double y, double *x1, double *x2, double *posRef, double *yRef)
{
    return esc2_LineaEnVentana(1, y, x1, x2, posRef, yRef, CIERTO, NULL);
}

// Gives one common coordinate for the labels of two parallel lines, y for modo 0 and x for modo 1.
// It takes the reference shifted further in the direction esc2_LineaEnVentana moves them: with a
// positive cosine the smaller y or the larger x.
double esc2_PosicionReferencias(int16_t modo, double valor1, double valor2, double separacion)
{
    double a1, a2, b1, b2, rx1, ry1, rx2, ry2;
    int16_t ok1 = esc2_LineaEnVentana(modo, valor1, &a1, &a2, &rx1, &ry1, FALSO, &separacion);
    int16_t ok2 = esc2_LineaEnVentana(modo, valor2, &b1, &b2, &rx2, &ry2, FALSO, &separacion);
    double c;
    esc_GetGiro(NULL, &c, NULL);
    if (ok1 == 1 && ok2 == 1) {
        if (modo == 1) return c > 0 ? std::max(rx1, rx2) : std::min(rx1, rx2);
        return c >= 0 ? std::min(ry1, ry2) : std::max(ry1, ry2);
    }
    // One of the lines misses the window, so its reference was never set; the box limits are valid
    // because the calls above computed them.
    return modo == 1 ? s_Xmin : s_Ymin;
}
double esc2_RefVertical(double v1, double v2, double sep) { return esc2_PosicionReferencias(0, v1, v2, sep); }
double esc2_RefHorizontal(double v1, double v2, double sep) { return esc2_PosicionReferencias(1, v1, v2, sep); }

// Goes further than esc_Libera: it also drops both callbacks and returns the e0 scale to its
// initial state. The corners keep old values, but the -1 forces them to be computed before use.
void esc_Reinicia(void)
{
    libera_escalas();
    if (vistaEsc != NULL) vista_libera(vistaEsc);
    vistaEsc = NULL;
    s_sesion = NULL;
    s_pix = E0_PIX0;
    s_met = s_ant = E0_MET0;
    s_escala = s_aspecto = 0;
    s_fondo = 0;
    s_salida = e0_PANTALLA;
    s_ampliada = FALSO;
    s_gancho = NULL;
    s_salida_esq = -1;
}

// Sorts the edges first, so a segment stored as a rectangle works in any direction: (5, 8) to (1,
// 2) becomes x 1 to 5, y 2 to 8. The tolerance makes touching boxes overlap, and a flat segment
// with no height can still match.
BOOL rect_Solapan(const rect_metros_t *a, const rect_metros_t *b)
{
    if (a == NULL || b == NULL) return FALSO;
    const double tol = 0.00001;
    const double ax0 = std::min(a->left, a->right), ax1 = std::max(a->left, a->right);
    const double ay0 = std::min(a->top, a->bottom), ay1 = std::max(a->top, a->bottom);
    const double bx0 = std::min(b->left, b->right), bx1 = std::max(b->left, b->right);
    const double by0 = std::min(b->top, b->bottom), by1 = std::max(b->top, b->bottom);
    return ax0 <= bx1 + tol && bx0 <= ax1 + tol && ay0 <= by1 + tol && by0 <= ay1 + tol ? CIERTO : FALSO;
}
