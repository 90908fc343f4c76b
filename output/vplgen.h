// vplgen.h - the generic output device: screens, panels, printers and the
// limits channel behind one table of callbacks.
//
// A generic device holds the device's own data (handed as first argument to
// every callback), an optional scale, the layer state of its channel, the
// state of an open polyline and the colour transformation used while a plot
// file is replayed.  The channel operations (vplan_atributos.h,
// vplan_primitivas.h) reach the device only through vplgen_ functions, which
// convert points and lengths by the scale and call the callbacks.  The
// screen and panel devices of the display engine, the printer device of the
// composition library and the limits channel (vplrect.h) each fill a
// vplgen_funciones_t and create their channel with vplan_crea_salida_generica.
//
// Records: vplgen_crea gives a device that its channel owns; vplgen_destruye
// frees it and hands the device data to OnDestruyeDatosGraf, the only place
// where that data is freed.  The arrays given to the polygon callback belong
// to the device operation and are freed after the call.
//
//     vplgen_t --> datosCapa  { ArrayCapasDxf: 256 layers, AtributosActuales }
//              --> datosCopia (the channel's own layers during a replay, else NULL)
//              --> datosDispositivo (the owner's), escala (borrowed, may be NULL)
//
// Rules: a NULL callback makes its operation do nothing.  While a polyline is
// open only vertices and its end are accepted.  With a scale, points go
// through escal_punto_a_pixels, radii and ellipse axes are multiplied by its
// pixelsPorMetro, text heights, widths and lengths are multiplied and rounded
// to whole units (floor(v * f + 0.5)).  With the colour transformation on,
// colour 0 becomes 7 and any other c becomes ((c - 1) mod 15) + 1.
#pragma once

#include <cstdint>
#include "array.h"
#include "capadxf.h"
#include "dxfarray.h"
#include "escal.h"
#include "plat_base.h"

// --- the callback table, in slot order ---
typedef void (*vplgen_pluma_t)(void *datos, BYTE pluma);
typedef void (*vplgen_color_t)(void *datos, BYTE color);
typedef void (*vplgen_tipo_linea_t)(void *datos, BYTE tipo_linea);
typedef void (*vplgen_linea_t)(void *datos, double x1, double y1, double x2, double y2);
typedef void (*vplgen_circulo_t)(void *datos, double x, double y, double radio, BOOL relleno);
typedef void (*vplgen_arco_t)(void *datos, double xc, double yc, double x1, double y1, double x2,
                              double y2);
// puntos: elem_PUNTO2D, freed by the caller after the call.
typedef void (*vplgen_poligono_t)(void *datos, array_t *puntos, BOOL relleno);
typedef void (*vplgen_texto_t)(void *datos, const char *texto, double x, double y, BYTE justificacion,
                               double alto, double ancho, double coseno, double seno,
                               double longitud, BYTE extra);
typedef void (*vplgen_accion_t)(void *datos);   // save and restore attributes, clear
typedef void (*vplgen_xor_t)(void *datos, BOOL modo_xor);
typedef void (*vplgen_elipse_t)(void *datos, double x, double y, double a, double b, double q1,
                                double q2, double q3, int entero);
typedef void (*vplgen_punto_t)(void *datos, double x, double y);
// Elliptical arc: centre, semi-axes, start and end parameters, then the
// ellipse's factors kx, ky and its turn (as mt_punto_elipse takes them).
typedef void (*vplgen_arco_elipse_t)(void *datos, double x, double y, double a, double b,
                                     double t1, double t2, double kx, double ky, double giro);
// Frees the device data; receives the address of the data field.
typedef void (*vplgen_destruye_t)(void **datos);
// The device's standard text height in the channel's drawing units (0 or
// less: none known); receives the device data.
typedef double (*vplgen_alto_texto_t)(void *datos);

typedef struct vplgen_funciones_t {
    vplgen_pluma_t pluma;                  // 1
    vplgen_color_t color;                  // 2
    vplgen_tipo_linea_t tipo_linea;        // 3
    vplgen_linea_t linea;                  // 4
    vplgen_circulo_t circulo;              // 5
    vplgen_arco_t arco;                    // 6
    vplgen_poligono_t poligono;            // 7
    vplgen_texto_t texto;                  // 8
    vplgen_accion_t guarda_atributos;      // 9  (not called by the channels)
    vplgen_accion_t repone_atributos;      // 10 (not called by the channels)
    vplgen_xor_t modo_xor;                 // 11
    vplgen_accion_t borra;                 // 12
    vplgen_elipse_t elipse;                // 13
    vplgen_punto_t punto;                  // 14 (not called by the channels)
    vplgen_arco_elipse_t arco_elipse;      // 15 (not called by the channels)
} vplgen_funciones_t;

// --- the device record ---
typedef struct vplgen_capas_t {
    dxfarray_t *ArrayCapasDxf;       // 256 layers
    capadxf_t *AtributosActuales;    // current attributes; numero is the current layer
} vplgen_capas_t;

typedef struct vplgen_t {
    vplgen_capas_t *datosCapa;
    vplgen_capas_t *datosCopia;      // set aside during a replay, else NULL
    void *datosDispositivo;
    escal_t *escala;                 // borrowed; NULL: no conversion
    BOOL modo_polilinea;
    double ultimoVertice_x;          // DBL_MAX: none
    double ultimoVertice_y;
    BOOL usar_colores_transformados;
    vplgen_funciones_t funciones;
    vplgen_destruye_t OnDestruyeDatosGraf;
    vplgen_alto_texto_t alto_texto;  // NULL: the device gives no text height of its own
} vplgen_t;

// --- creation and release ---
// funciones may be NULL (no callbacks).  With device data the destroy
// callback is required, without it it must be NULL.
vplgen_t *vplgen_crea(void *datos, escal_t *escala, const vplgen_funciones_t *funciones,
                      vplgen_destruye_t OnDestruyeDatosGraf);
void vplgen_destruye(vplgen_t **cgen);   // *cgen becomes NULL
// Call slot 9, respectively 10, with the device data; nothing when empty.
void vplgen_notifica1(vplgen_t *salida);
void vplgen_notifica2(vplgen_t *salida);
void *vplgen_datos_dispositivo(const vplgen_t *cplgen_salida);
// A device whose pixel size the channel does not keep (the screen's is the
// display engine's) tells its standard text height through this measure.
void vplgen_pon_alto_texto(vplgen_t *salida, vplgen_alto_texto_t alto_texto);

// --- layers and attributes ---
void vplgen_atributos(vplgen_t *salida, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea, BYTE extra);
void vplgen_define_capa(vplgen_t *salida, BYTE capa, const char *nombre, BYTE pluma, BYTE color,
                        BYTE tipo_linea, BYTE extra);
// The current attributes record (the current layer is its numero).
const capadxf_t *vplgen_atributos_actuales(const vplgen_t *salida);
// The colour as the colour callback receives it.
BYTE vplgen_color_transformado(const vplgen_t *salida, BYTE color);

// --- primitives (points already carry the channel's origin offset) ---
void vplgen_linea(vplgen_t *salida, double x1, double y1, double x2, double y2);
void vplgen_circulo(vplgen_t *salida, double x, double y, double radio, BOOL relleno);
void vplgen_arco(vplgen_t *salida, double xc, double yc, double x1, double y1, double x2, double y2);
// The polygon callback gets p1, p2, p4, p3.
void vplgen_solido(vplgen_t *salida, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4, BOOL relleno);
void vplgen_texto(vplgen_t *salida, const char *texto, double x, double y, BYTE justificacion,
                  double alto, double ancho, double coseno, double seno, double longitud);
// puntos (elem_PUNTO2D) stays the caller's; it is copied.
void vplgen_poligono_relleno(vplgen_t *salida, const array_t *puntos, BYTE color);
void vplgen_elipse(vplgen_t *salida, double x, double y, double a, double b, double q1, double q2,
                   double q3, int entero);

// --- polylines ---
void vplgen_comienza_polilinea(vplgen_t *salida);
void vplgen_vertice(vplgen_t *salida, double x, double y);   // the first draws a zero-length line
void vplgen_termina_polilinea(vplgen_t *salida);

// --- screen operations ---
void vplgen_modo_xor(vplgen_t *salida, BOOL modo_xor);
void vplgen_borra(vplgen_t *salida);

// --- replay bracket ---
void vplgen_guarda_capas(vplgen_t *salida);    // the channel's layers aside, fresh ones in use
void vplgen_repone_capas(vplgen_t *salida);    // the replay's layers freed, the channel's back
void vplgen_usa_colores_transformados(vplgen_t *salida);
void vplgen_deja_colores_transformados(vplgen_t *salida);
