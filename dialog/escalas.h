// escalas.h - screen scales: world metres to output pixels and back.
//
// Three mappings: the screen scale (world window shown in the drawing zone),
// the map scale (the same for the map zone) and the e0 scale used while a
// user item of a dialog draws a plan.  Which of the screen and e0 scales
// the generic conversions use is the e0 output: e0_PANTALLA (1, the start)
// or e0_USERITEM (0).  escala2 finds where a model line x = c or y = c
// crosses the visible window and where its label goes.
//
// Pixel coordinates of every scale count rows FROM THE BOTTOM of the client
// area; drawing code turns them into window rows with d_YSIZE - y - 1.
//
// The screen and map scales and their shared view are made by
// esc_Inicializa and freed by esc_Libera (always together).  The e0 state is
// one global set; the plan-view items swap their own copy in with
// e0_SetEstado while they draw.
//
// Every precondition is an assertion with source "escalas (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

struct punto_t;
struct vplan_salida_t;

enum { e0_USERITEM = 0, e0_PANTALLA = 1 };

typedef struct {
    double left, top, right, bottom;
} rect_metros_t;
typedef struct {
    int16_t left, top, right, bottom;
} rect_pixels_t;

// Whether two rectangles, each by two opposite corners in any order,
// overlap in x and in y; touching, or apart by up to 0.00001, counts.
BOOL rect_Solapan(const rect_metros_t *a, const rect_metros_t *b);

/* ---------------------------------------------------------------- screen and map scales */

void esc_Inicializa(void);
void esc_Libera(void);
void esc_VentanaMapa(const struct punto_t *o, const struct punto_t *e);
void esc_PantallaComoMapa(struct punto_t *o, struct punto_t *e);
void esc_CambiaVentanaPantalla(const struct punto_t *o, const struct punto_t *e);
void esc_AjustaVentana(const struct punto_t *o, const struct punto_t *e, struct punto_t *o2, struct punto_t *e2,
                       int16_t limite);
void esc_DatosPantalla(struct punto_t *origen, double *ancho, double *alto, double *pixelsPorMetro);
void esc_DatosMapa(struct punto_t *origen, double *ancho, double *alto, double *pixelsPorMetro);
struct punto_t *esc_OrigenPantalla(void);
double esc_AnchoPantalla(void);
double esc_AltoPantalla(void);
void esc_GetVentanaMetros(double *xmin, double *ymin, double *xmax, double *ymax);
void esc_GetVentanaPixels(int16_t *izq, int16_t *der, int16_t *inf, int16_t *sup, int16_t *fondo);
int16_t esc_GetProyeccion(void);
int16_t esc_SetProyeccion(int16_t oblicua);
int16_t esc_GetGiro(int16_t *giro, double *coseno, double *seno);
void esc_SetGiro(int16_t giro, double coseno, double seno);
void esc_Gira(double *x, double *y);
void esc_AVista(double *x, double *y);
void esc_PuntoAVista(struct punto_t *p);
// Session recording of the screen window (NULL: no session).
typedef void (*esc_func_sesion_t)(void);
void esc_PonGrabaSesion(esc_func_sesion_t func);

/* ---------------------------------------------------------------- conversions */

int32_t esc_MetrosAPixels(double longitud);
double esc_PixelsAMetros(double pixels);
void esc_PuntoAPixelsReal(double *x, double *y);
void esc_PuntoAPixels(double *x, double *y);
void esc_PixelsAPunto(double *x, double *y);
struct punto_t *esc_PuntoAPantalla(const struct punto_t *p);
struct punto_t *esc_PantallaAPunto(const struct punto_t *p);
int32_t esc_MetrosAPixelsMapa(double longitud);
double esc_PixelsAMetrosMapa(double pixels);
void esc_PuntoAPixelsMapaReal(double *x, double *y);
void esc_PuntoAPixelsMapa(double *x, double *y);
struct punto_t *esc_PuntoAMapa(const struct punto_t *p);
struct punto_t *esc_MapaAPunto(const struct punto_t *p);

/* ---------------------------------------------------------------- e0 scale */

void e0_VentanaPixels(int16_t izq, int16_t inf, int16_t der, int16_t sup, int16_t colorFondo);
void e0_VentanaMetros(double xmin, double ymin, double xmax, double ymax, int16_t conMargen);
void e0_VentanaMetrosAmplia(double xmin, double ymin, double xmax, double ymax);
void e0_VentanaAnterior(void);
void e0_Recalcula(void);
void e0_PuntoAPixelsReal(double *x, double *y);
void e0_PuntoAPixels(double *x, double *y);
void e0_PixelsAPunto(double *x, double *y);
int32_t e0_MetrosAPixels(double longitud);
double e0_PixelsAMetros(double pixels);
double e0_Aspecto(void);
double e0_Escala(void);
void e0_GetVentanaMetros(double *xmin, double *ymin, double *xmax, double *ymax);
void e0_GetVentanaPixels(int16_t *izq, int16_t *der, int16_t *inf, int16_t *sup, int16_t *fondo);
// The world window in one record (left xmin, top ymax, right xmax, bottom
// ymin): the values e0_GetVentanaMetros gives one by one.
void e0_RectVentanaMetros(rect_metros_t *ventana);
// A point in metres to pixels of the e0 scale (rounded), its row then
// counted from the top of the screen: y = d_YSIZE() - 1 - y.
void e0_MetrosAPixelArriba(double *x, double *y);
// The zoom flag of the graphic area drawing under the e0 scale (a plan
// item sets it while its zoom command runs; esc_Reinicia clears it).
void e0_PonVentanaAmpliada(BOOL ampliada);
BOOL e0_VentanaAmpliada(void);
// A segment in metres drawn on the current target with the current pen:
// with the zoom flag set and the segment's box off the world window
// (rect_Solapan), nothing is drawn and 0 returned; otherwise both ends go
// through e0_MetrosAPixelArriba, the segment is drawn clipped to the
// screen and 1 returned.
int16_t e0_LineaMetros(double x1, double y1, double x2, double y2);
// A text drawn on the channel (vplan_texto, the same arguments) with the
// window ventana as the drawing target; the target before is restored.
void e0_TextoEnVentana(plat_hwnd_t ventana, struct vplan_salida_t *salida, const char *texto, double x, double y,
                       BYTE justificacion, double alto, double ancho, double coseno, double seno, int16_t estilo);
void e0_Clip(void);
void e0_Borra(void);
void e0_Marco(void);
void e0_GetEstado(rect_metros_t *ventanaMetros, rect_pixels_t *ventanaPixels, rect_metros_t *anterior,
                  double *aspecto, double *escala);
void e0_SetEstado(const rect_metros_t *ventanaMetros, const rect_pixels_t *ventanaPixels,
                  const rect_metros_t *anterior, const double *aspecto, const double *escala);
// The window-change hook of the screen channels (vplpanta.h): one global
// function, called with (channel, zone) whenever the scales or the e0 output
// change.  NULL: none installed.
typedef void (*esc_cambio_ventana_t)(struct vplan_salida_t *salida, int32_t zona);
void esc_PonCambioVentana(esc_cambio_ventana_t gancho);
esc_cambio_ventana_t esc_CambioVentana(void);
// Sets the e0 output (e0_USERITEM or e0_PANTALLA), then runs the hook with
// (salida, 1) so that the channel takes its new window (not for a NULL channel).
void e0_SetSalida(struct vplan_salida_t *salida, int16_t tipo);
int16_t e0_Salida(void);

/* ---------------------------------------------------------------- escala2 */

int16_t esc2_LineaEnVentana(int16_t modo, double valor, double *p1, double *p2, double *posRef, double *yRef,
                            BOOL bIncrPosRefDefecto, const double *inc_sep);
int16_t esc2_ExtremosVertical(double x, double *y1, double *y2);
int16_t esc2_ExtremosHorizontal(double y, double *x1, double *x2);
int16_t esc2_ExtremosVerticalRef(double x, double *y1, double *y2, double *posRef, double *yRef);
int16_t esc2_ExtremosHorizontalRef(double y, double *x1, double *x2, double *posRef, double *yRef);
double esc2_PosicionReferencias(int16_t modo, double valor1, double valor2, double separacion);
double esc2_RefVertical(double valor1, double valor2, double separacion);
double esc2_RefHorizontal(double valor1, double valor2, double separacion);
void esc2_InvalidaVentana(void);

void esc_Reinicia(void);   // tests: scales freed, e0 back to its start
