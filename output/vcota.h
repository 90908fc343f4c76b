// vcota.h - dimensioning of segments and chains of segments.
//
// Each segment of a chain (bays of a beam, bar positions, sides of a plate)
// gets a dimension line parallel to it, end marks and its measured value.
// A value that does not fit between the end marks is slid along the line
// into the room its neighbours' values leave free, or past a fixed end, and
// may be staggered away from the line, so that values never collide.
//
// Units: the points are model metres, divided by the integer escala to give
// drawing units, in which text heights, offsets and end-mark sizes are
// given.  Value texts are "%g" of the value rounded in its unit (0 metres,
// 1 centimetres, 2 millimetres).  Everything draws through the channel
// given; nothing is kept.  Pointers to neighbours' points come in pairs
// (x and y both given or both NULL).
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "vplan.h"

// Where a value that does not fit goes.
#define POS_CENTRO 0    // decided from the neighbours
#define POS_ORIGEN 1    // beyond the origin (no previous segment)
#define POS_EXTREMO 2   // beyond the end (no next segment)

// End marks.
#define VCOTA_FLECHAS 0
#define VCOTA_PUNTOS 1
#define VCOTA_TRAZOS 2

#define VCOTA_NO_CAMBIAR 255   // a layer argument that keeps the current layer

// --- value texts ---
double vcota_redondea(double valor, int16_t unidad, int16_t decimales);
double vcota_redondea_metros(double valor, int16_t unidad, int16_t decimales);
char *vcota_texto(double valor, int16_t unidad, int16_t decimales);   // new string, cad_libera
// New string "%g" of a length converted to the display unit of tipovalor
// (convers.h); cad_libera.
char *vcota_texto_longitud(double valor, uint16_t tipovalor);

// --- placement of a value ---
// valor, valor_ant, valor_sig: the values to write, or NULL for the
// segments' lengths.  Outputs may be NULL (the text is then freed).
void vplan_posicion_texto_cota(double x1, double y1, double x2, double y2, const double *xant, const double *yant,
                               const double *xsig, const double *ysig, double alto, double ancho, int16_t unidad,
                               int16_t decimales, double C, double no_usado, int32_t escala, int16_t estilo,
                               const double *valor, const double *valor_ant, const double *valor_sig,
                               double *longitud, double *coseno, double *seno, char **texto, double *long_texto,
                               int16_t pos_si_no_cabe, double *desplazamiento, double *desplazamientoPerp,
                               BOOL escalonar);
void vplan_posicion_texto_cota_aislada(double x1, double y1, double x2, double y2, double alto, double ancho,
                                       int16_t unidad, int16_t decimales, double C, double no_usado,
                                       int32_t escala, int16_t estilo, const double *valor, double *longitud,
                                       double *coseno, double *seno, char **texto, double *long_texto,
                                       int16_t pos_si_no_cabe, double *desplazamiento,
                                       double *desplazamientoPerp, BOOL escalonar);

// --- drawing a dimension ---
// lado 0: the dimension line on the right of the direction 1 -> 2, else on
// the left; justificaciones 0 give 5, others 14; marca_ant / marca_sig
// (non-NULL) tell that the neighbours carry an additional text.
void vplan_acota_segmento_general(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                  const double *xant, const double *yant, const double *xsig, const double *ysig,
                                  BYTE capa_linea, int16_t lado, double separacion, int16_t justif_texto,
                                  BYTE capa_texto, double alto, double ancho, int16_t unidad, int16_t decimales,
                                  double C, double T, int32_t escala, int16_t estilo, const double *valor,
                                  const char *texto_adicional, int16_t justif_adicional, BYTE capa_adicional,
                                  const double *valor_ant, const double *valor_sig, const BOOL *marca_ant,
                                  const BOOL *marca_sig, int16_t pos_si_no_cabe, double *desplazamiento,
                                  double *desplazamientoPerp, int16_t remate, BOOL dibujar);
// Layers left as they are.
void vplan_acota_segmento_con_texto(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                    const double *xant, const double *yant, const double *xsig, const double *ysig,
                                    int16_t lado, double separacion, int16_t justif_texto, double alto, double ancho,
                                    int16_t unidad, int16_t decimales, double C, double T, int32_t escala,
                                    int16_t estilo, const double *valor, const char *texto_adicional,
                                    int16_t justif_adicional, const double *valor_ant, const double *valor_sig,
                                    const BOOL *marca_ant, const BOOL *marca_sig, int16_t pos_si_no_cabe,
                                    double *desplazamiento, double *desplazamientoPerp, int16_t remate, BOOL dibujar);
// ... and without additional text.
void vplan_acota_segmento_en_cadena(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                    const double *xant, const double *yant, const double *xsig, const double *ysig,
                                    int16_t lado, double separacion, int16_t justif_texto, double alto, double ancho,
                                    int16_t unidad, int16_t decimales, double C, double T, int32_t escala,
                                    int16_t estilo, const double *valor, const double *valor_ant,
                                    const double *valor_sig, int16_t pos_si_no_cabe, double *desplazamiento,
                                    double *desplazamientoPerp, int16_t remate, BOOL dibujar);
// ... and without neighbours.
void vplan_acota_segmento(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                          double separacion, int16_t justif_texto, double alto, double ancho, int16_t unidad,
                          int16_t decimales, double C, double T, int32_t escala, int16_t estilo, const double *valor,
                          int16_t pos_si_no_cabe, int16_t remate, BOOL dibujar);
// A single dimension with open arrowheads, drawn.
void vplan_acota_segmento_simple(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                                 double separacion, double alto, double ancho, int16_t unidad, int16_t decimales,
                                 double C, double T, int32_t escala, int16_t pos_si_no_cabe);
// Sizes from a text size grade: a chain dimension with open arrowheads,
// and a single one with the given end marks, both drawn.
void vplan_acota_segmento_en_cadena_grado(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                          const double *xant, const double *yant, const double *xsig,
                                          const double *ysig, int16_t lado, double separacion, int16_t grado,
                                          int16_t unidad, int16_t decimales, int32_t escala, int16_t estilo,
                                          const double *valor, const double *valor_ant, const double *valor_sig,
                                          int16_t pos_si_no_cabe);
void vplan_acota_segmento_grado(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                                double separacion, int16_t grado, int16_t unidad, int16_t decimales, int32_t escala,
                                int16_t estilo, const double *valor, int16_t pos_si_no_cabe, int16_t remate);
// Height (the grade's text height at the scale), width 0.8, C 0.5 and T
// 0.25 of it; each output may be NULL.
void vplan_tamanyos_cota(int16_t grado, int32_t escala, double *altura, double *anchura, double *C, double *T);
