// dibplac.h - one base plate drawn in plan from its geometry: the plate's
// outline, the column's profile on it, the stiffeners with the cross line
// where each starts to slope, the inner outline of the edge stiffener and
// the bolts; and the drawing limits of a plate.
//
// Nothing here chooses a pen: every segment and circle goes to the
// caller's callbacks with the caller's context.  The plate's own frame has
// the plate centred on the origin (m).  A point (x, y) of it is drawn at
// (x + dx, y + dy) turned counter-clockwise about (xc, yc) by angulo (a
// quarter turn more when traspuesta), then multiplied by factor_escala
// (drawing units a metre, > 0).  Callers place a plate by the point (X, Y)
// where the centre of the profile's envelope is to be drawn: the plate
// centre is (X - cx, Y - cy), (cx, cy) the profile's place on the plate.
// The profile contour comes centred on the origin and stays the caller's.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct array_t;
typedef struct Cnt2D_t Cnt2D;

typedef void (*dibplac_linea_t)(void *contexto, double x1, double y1, double x2, double y2);
typedef void (*dibplac_circulo_t)(void *contexto, double x, double y, double radio);

// --- rectangles of the plate frame ---
// Limits of the four transformed corners.
void dibplac_limites_rectangulo(double xmin, double ymin, double xmax, double ymax, double factor_escala,
                                double angulo, BOOL traspuesta, double dx, double dy, double xc, double yc,
                                double *xmin_d, double *ymin_d, double *xmax_d, double *ymax_d);
// The four sides: bottom, right, top, left.
void dibplac_dibuja_rectangulo(void *contexto, double xmin, double ymin, double xmax, double ymax,
                               double factor_escala, double angulo, BOOL traspuesta, double dx, double dy, double xc,
                               double yc, dibplac_linea_t dibuja_linea);

// --- the plate ---
// Drawing limits of the plate outline with the profile's envelope centre at (x, y).
void dibplac_limites_placa(const Cnt2D *contorno, int32_t posicion_x_perfil, int32_t posicion_y_perfil,
                           double ancho_x_placa, double ancho_y_placa, uint16_t rig_paralelos_x,
                           double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                           double esp_rigidizador_borde, int32_t tipo_placa, uint16_t indice_acero_pernos,
                           uint16_t indice_diametro_pernos, const array_t *coord_pernos, double factor_escala,
                           double x, double y, double xc, double yc, double angulo, BOOL traspuesta, double *xmin,
                           double *xmax, double *ymin, double *ymax);
// Plate outline, profile and stiffeners.
void dibplac_dibuja_placa(void *contexto, const Cnt2D *contorno, int32_t posicion_x_perfil,
                          int32_t posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                          uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                          double esp_paralelos_y, double altura_inicial_rig, double altura_final_rig,
                          double esp_rigidizador_borde, int32_t tipo_placa, uint16_t indice_acero_pernos,
                          uint16_t indice_diametro_pernos, const array_t *coord_pernos, double factor_escala,
                          double x, double y, double xc, double yc, double angulo, BOOL traspuesta,
                          dibplac_linea_t dibuja_linea);
// The same and the bolts, circles of factor_escala times half their nominal diameter.
void dibplac_dibuja_placa_pernos(void *contexto, const Cnt2D *contorno, int32_t posicion_x_perfil,
                                 int32_t posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                 const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                 uint16_t indice_diametro_pernos, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                 uint16_t rig_paralelos_y, double esp_paralelos_y, double altura_inicial_rig,
                                 double altura_final_rig, double esp_rigidizador_borde, int32_t tipo_placa,
                                 double factor_escala, double x, double y, double xc, double yc, double angulo,
                                 BOOL traspuesta, dibplac_linea_t dibuja_linea, dibplac_circulo_t dibuja_circulo);
