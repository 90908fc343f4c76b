// planplac.h - the views of a base plate's sheet: the scale divisor, the
// profile's widths, the plan with its dimension chains and notes, the front
// and side elevations, the isometric view and the legend.
//
// Lengths in metres, the plate's centre at the origin.  Each view is drawn
// twice by the sheet, on an extents channel at (0, 0) and then at its
// place (x0, y0), so every view draws the same geometry on both: what
// reaches the channel is (model + origin) / divisor.  Lengths written on
// the sheet are millimetres with one decimal, trailing zeros dropped
// ("12.5", "20"), as the plate editor reads them.
//
// Departures:
// - A dimension chain is made of its points sorted along its line with
//   those closer than 0.001 counted once: two points make one dimension and
//   one point none, where a chain needed three points (a profile as wide as
//   the plate, or an edge stiffener alone, leaves two).
// - Widths outside their ranges are refused (divisor 0, widths 0) with no
//   report of their own, where they were assertions: the views that call
//   these refuse the plate once.
// - The views take the sheet's plate record (placancl_placa_t) in place of
//   the plate's fields one by one; the values are the same.
// - Thicknesses, widths and heights on the sheet keep one decimal of a
//   millimetre where they were printed "%.0f": a 12.5 mm plate printed as
//   "12" is thinner than the plate checked.
// - A plate the 3D model refuses (dibpl3d_motivo_rechazo: plates read from
//   files of older builds reach the sheet) is not drawn by any view: each
//   writes "Opción no disponible en esta versión" at its origin instead.
//   The model's refusal is the plate's one report.
// - The elevations' height chain is built from the sorted distinct heights,
//   so an edge stiffener taller than the stiffeners' final height (the
//   editor reads it in its own range) is dimensioned in order.
// - A references label wider than the legend's width puts the references
//   on the following lines at the full width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cont2d.h"
#include "plat_base.h"

struct vplan_salida_t;
struct array_t;
typedef struct placancl_placa_t placancl_placa_t;

// 5 below a smaller plate width of 0.15, 10 below 0.5, else 20; 0 for
// widths outside (0.01, 10).
uint16_t planplac_divisor_escala(double ancho_x, double ancho_y);
// The widths of a centred profile contour; FALSO (widths 0) for a contour
// off centre or a width outside (0.0001, 100).
BOOL planplac_anchos_perfil(const Cnt2D *contorno, double *ancho_x_perfil, double *ancho_y_perfil);
// The positions along a chain's line of its points: sorted, those closer
// than 0.001 counted once.
std::vector<double> planplac_puntos_cadena(std::vector<double> posiciones);
// The dimensions' spacing: divisor times the height of text size 2, times 1.3 (m).
double planplac_separacion_cotas(uint16_t divisor);
// A length in metres as millimetres with one decimal, trailing zeros dropped.
std::string planplac_texto_mm(double metros);

// The views.  capa_a the geometry, capa_b dimensions and texts.
void planplac_dibuja_planta(vplan_salida_t *salida, const placancl_placa_t *placa, uint16_t divisor, double x0,
                            double y0, BYTE capa_a, BYTE capa_b);
// In view kind 2 (x across, z up) and kind 4 (-y across, z up).
void planplac_dibuja_alzado_x(vplan_salida_t *salida, const placancl_placa_t *placa, const void *modelo,
                              uint16_t divisor, double x0, double y0, BYTE capa);
void planplac_dibuja_alzado_y(vplan_salida_t *salida, const placancl_placa_t *placa, const void *modelo,
                              uint16_t divisor, double x0, double y0, BYTE capa);
void planplac_dibuja_perspectiva(vplan_salida_t *salida, const void *modelo, uint16_t divisor, double x0, double y0,
                                 BYTE capa);
// The legend from (x0, y0) / divisor downwards, no wider than ancho (sheet
// units) for the references; modo 0 with the plate and its bolts.  Gives
// the text height.
double planplac_dibuja_leyenda(vplan_salida_t *salida, int modo, double x0, double y0, double ancho,
                               const char *titulo, const array_t *referencias, const placancl_placa_t *placa,
                               uint16_t divisor, BYTE capa);
// The plate's 3D model for the views (a new array_t of dibpl3d), and its freeing.
void *planplac_modelo_placa(const placancl_placa_t *placa);
void planplac_libera_modelo(void *modelo);
// The sheet's table of views filled with these and the bolt detail.
void planplac_registra_vistas(void);
