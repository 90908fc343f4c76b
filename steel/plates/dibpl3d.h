// dibpl3d.h - the 3D model of a base plate as plane faces (the plate slab,
// a stub of the column's profile, the stiffeners and the edge stiffener),
// and its isometric drawing with hidden lines removed.
//
// Frame: metres, the plate's centre at the origin of x and y, z upwards,
// the plate's underside at z = 0.  The model is a pointer array of groups,
// each one plane face as the hidden-line library takes it (ocultar.h): a
// pointer array of elem_PUNTO3D point arrays, the contour first.  The slab
// and the stub are the faces of the contour extrusion (Cnt2D_ExtruyeBarra:
// start cap, end cap, the sides); every other face is built here.  The
// caller owns the model and frees it with dibpl3d_libera.
//
// Boxes (a stiffener of one height, an edge-stiffener strip): five faces,
// the sides y = y1, x = x1, y = y2, x = x2 and the top; no bottom.  A
// tapered stiffener: its two sides, the top, the end faces where the end
// height is above 0.0001, and a sloped face at each cut end.
//
// Departures:
// - The inputs are checked at the entry, where their limits were
//   assertions: a profile off centre or of a width outside (0.001, 10), a
//   plate, thickness or stiffener height that is not a finite positive
//   length, a final height above the initial one, an edge stiffener not
//   taller than thick, or bolts that are not an even count laid about the
//   centre on the plate give an empty model,
//   reported once with dibpl3d_referencia's text (plates read from files of
//   older builds reach the sheet).
// - A stiffener whose heights differ but whose cuts are both at most
//   0.00001 (it reaches beyond the reference rectangle at neither end) is a
//   box of its initial height, where it failed an assertion; the two
//   tolerances of that test are one, 0.00001.
// - Hidden lines are removed on the model in millimetres and the result
//   brought back to metres (dibpl3d_oculta_modelo), where the model in
//   metres went to the hiding as it stands: the slivers along the joints
//   were dropped as too small and the hidden edges behind them were drawn.
#pragma once

#include <cstdint>

#include "array.h"
#include "cont2d.h"
#include "plat_base.h"

struct vplan_salida_t;

// The column the next models are of, for the reports (NULL: none).
void dibpl3d_referencia(const char *referencia);
const char *dibpl3d_referencia_actual(void);   // "" for none

// A new model of the plate (empty when its data are refused).
array_t *dibpl3d_poligonos_placa(const Cnt2D *contorno_perfil, int posicion_x_perfil, int posicion_y_perfil,
                                 double ancho_x, double ancho_y, double espesor, uint16_t rig_paralelos_x,
                                 double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                 double altura_inicial_rigidizadores, double altura_final_rigidizadores,
                                 double espesor_rigidizador_borde, double altura_rigidizador_borde, int tipo_placa,
                                 uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                 const array_t *coord_pernos);
// Why the data are not a plate's (a short English reason), or NULL; the
// same rules the model's entry applies, for the other views of the sheet.
const char *dibpl3d_motivo_rechazo(const Cnt2D *contorno_perfil, double ancho_x, double ancho_y, double espesor,
                                   uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_y, double altura_inicial_rigidizadores,
                                   double altura_final_rigidizadores, double espesor_rigidizador_borde,
                                   double altura_rigidizador_borde, const array_t *coord_pernos);
// Frees a model and sets *modelo to NULL.
void dibpl3d_libera(array_t **modelo);

// The pieces, public for the tests.
// The box over x1..x2, y1..y2 from z1 to z2 appended (five faces).
void dibpl3d_caja(array_t *modelo, double x1, double x2, double y1, double y2, double z1, double z2);
// A tapered stiffener along x (a_lo_largo_x) or y from a to b, centre line
// c, thickness t, heights h (full) and e (at the ends), cuts ci and cf at
// its start and end, on z0, appended; FALSO (nothing appended) when its
// dimensions are not a stiffener's.
BOOL dibpl3d_rigidizador(array_t *modelo, BOOL a_lo_largo_x, double a, double b, double c, double t, double h,
                         double e, double ci, double cf, double z0);
// The stub's top: the plate's smaller width, or with stiffeners the
// thickness plus 1.1 times their initial height when that is larger.
double dibpl3d_altura_perfil(double ancho_x, double ancho_y, double espesor, uint16_t rig_paralelos_x,
                             uint16_t rig_paralelos_y, double altura_inicial_rigidizadores);

// The visible surfaces of a model, as ocu_oculta_poligonos gives them, in
// the model's metres.  The hiding itself runs on the model in millimetres:
// the pieces it drops as too small are areas in its own units, and in
// metres the slivers where a stiffener meets the plate or the stub fell
// under them, so that hidden edges showed through the gaps they left.
BOOL dibpl3d_oculta_modelo(const array_t *modelo, array_t *resultado, int16_t tipo_vista, int en_2D);

// Draws a model in the isometric view (kind 5) at (x0, y0) with the scale
// divisor: outlines on an extents channel, hidden lines removed on any
// other (through dibpl3d_oculta_modelo).
void dibpl3d_dibuja_modelo(vplan_salida_t *salida, double x0, double y0, uint16_t divisor, const array_t *modelo);
