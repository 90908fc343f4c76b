// vobjdib.h - drawing objects of construction drawings.
//
// Small objects built from the channel primitives (vplan_primitivas.h):
// arrowheads and lines with arrows, break lines, lines with ticks, leaders
// with texts, centre marks, level marks, vertical arrows, exterior
// dimensions, stacks of texts with a box, hatched rectangles, the concrete
// aggregate pattern, and lists of references wrapped into lines.  Each draws
// through the channel given first and keeps no state.
//
// Coordinates, sizes and directions are drawing units; a direction is a
// unit vector (c, s); local (u, v) of a point is the point u along the
// direction and v across it, to its left.  Texts are OEM; their lengths come
// from the plot fonts (vfont.h).  Objects that step by a length (ticks,
// hatching, concrete cells) refuse a step of 0 or less.
//
// Other names for objects built here, as drawing code elsewhere calls them:
//   vplan_marca_cota (a width mark "%g%s" of valor1 + valor2 at the point
//   divided by divisor)   -> vplan_cota_exterior (ini, fin, escala, hueco);
//   vplan_marcas_cota     -> vplan_cotas_nivel;
//   vplan_linea_terreno   -> vplan_linea_con_trazos (paso, tam);
//   vplan_rotulo_referencia (a_la_izquierda) -> vplan_texto_con_guias
//   (a_la_derecha = !a_la_izquierda).
// A channel's standard text height (vplan_metricas_texto) is in vplmetr.h.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "vplan.h"

// Where the point of an arrowhead lies.
#define VPLAN_FLECHA_BASE 0     // the middle of its base
#define VPLAN_FLECHA_MEDIO 1    // the middle of the arrow
#define VPLAN_FLECHA_PUNTA 2    // the tip
// Shapes of an arrowhead.
#define VPLAN_FLECHA_ABIERTA 0
#define VPLAN_FLECHA_HUECA 1
#define VPLAN_FLECHA_RELLENA 2

// --- arrows and lines ---
// Arrowhead pointing along (c, s); *xf, *yf (both or neither) receive where
// the shaft must end.
void vplan_punta_flecha(vplan_salida_t *salida, double x, double y, double c, double s, double largo,
                        double ancho, int16_t tipo_posicion, int16_t forma, double *xf, double *yf);
// posicion 0 arrow at the start, 1 at the end, 2 at both.
void vplan_linea_con_flechas(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                             int16_t posicion, double largo, double ancho, int16_t tipo_posicion, int16_t forma);
void vplan_linea_de_rotura(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                           double prolongacion, double proporcionCentralDelRayo, double alto, double ancho);
void vplan_linea_con_trazos(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double paso,
                            double tam);
void vplan_flecha_vertical(vplan_salida_t *salida, double x, double yorg, double yext, double tamTransFlecha,
                           double tamLongFlecha);

// --- texts with leaders ---
void vplan_texto_con_guia(vplan_salida_t *salida, double x1, double y1, double x2, double y2, const char *texto,
                          double alto, double ancho, int16_t estilo, BOOL a_la_derecha);
// lineas: elem_PUNTO_2D, the n end points of the leaders.
void vplan_texto_con_guias(vplan_salida_t *salida, double x, double y, uint32_t n, const array_t *lineas,
                           const char *texto, double alto, double ancho, int16_t estilo, BOOL a_la_derecha,
                           BOOL dibujar_texto);
void vplan_texto_con_guias_longitud(vplan_salida_t *salida, double x, double y, uint32_t n, const array_t *lineas,
                                    const char *texto, double alto, double ancho, int16_t estilo,
                                    BOOL a_la_derecha, BOOL dibujar_texto, double longitud);

// --- marks ---
void vplan_marca_centro(vplan_salida_t *salida, double x, double y, double diametro);
// The level "%+.2lf" on a mark whose tip is (x, y).
void vplan_cota_nivel(vplan_salida_t *salida, double valor, double x, double y, double alto, double ancho,
                      double g, double h, double l, BOOL hacia_arriba, BOOL texto_a_la_izquierda);
// cotas: elem_DOUBLE, strictly increasing; the mark `resaltada` in `color`.
void vplan_cotas_nivel(vplan_salida_t *salida, const array_t *cotas, uint32_t resaltada, BYTE color, double x,
                       double y0, double alto, double ancho, double g, double h, double l, int16_t lado);
void vplan_cota_exterior(vplan_salida_t *salida, double x, double y, double ini, double fin, int32_t escala,
                         double hueco, double c, double s, double alto, double ancho, int16_t lado,
                         uint16_t tipovalor);

// --- texts, boxes, fills ---
// textos: elem_CADENA; alineaciones 0 start, 1 centre, 2 end.
void vplan_bloque_textos(vplan_salida_t *salida, const array_t *textos, double x, double y, double alto,
                         double ancho, double c, double s, int16_t alineacion_lineas, int16_t alineacion_bloque,
                         BOOL recuadro);
void vplan_caja(vplan_salida_t *salida, double x, double y, double longitud, double altura, double c, double s);
void vplan_rayado_rectangulo(vplan_salida_t *salida, double x_inicial, double x_final, double y_inicial,
                             double y_final, double separacion_rayas);
void vplan_relleno_hormigon(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                            double tamanyoElemento);

// --- computing only ---
// A new elem_CADENA array of lines of references joined by the separator;
// *anchoMaximo may grow to the first line's length.
array_t *vplan_lineas_referencias(const array_t *referencias, const char *separador, double *anchoMaximo,
                                  double alto, double ancho, int16_t estilo);
// The direction, reversed when that makes a text read left to right; 1
// when kept, 0 when reversed.
int16_t vplan_orientacion_correcta_para_texto(double c, double s, double *c2, double *s2);
