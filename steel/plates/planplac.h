// planplac.h - the views of a base plate's sheet: the scale divisor, the
// profile's widths and the points of a dimension chain.
//
// Lengths in metres, the plate's centre at the origin.  Each view is drawn
// twice by the sheet, on an extents channel at (0, 0) and then at its
// place, so every view draws the same geometry on both.
//
// Departures:
// - A dimension chain is made of its points sorted along its line with
//   those closer than 0.001 counted once: two points make one dimension and
//   one point none, where a chain needed three points (a profile as wide as
//   the plate, or an edge stiffener alone, leaves two).
// - Widths outside their ranges are refused (divisor 0, widths 0) with no
//   report of their own, where they were assertions: the views that call
//   these refuse the plate once.
//
// Not built (issue 191): the plan view with its chains and notes, the two
// elevations, the isometric view and the legend (planplac_dibuja_*), the
// bolt detail (detperno) and the editor (dgedplac).
#pragma once

#include <cstdint>
#include <vector>

#include "cont2d.h"
#include "plat_base.h"

// 5 below a smaller plate width of 0.15, 10 below 0.5, else 20; 0 for
// widths outside (0.01, 10).
uint16_t planplac_divisor_escala(double ancho_x, double ancho_y);
// The widths of a centred profile contour; FALSO (widths 0) for a contour
// off centre or a width outside (0.0001, 100).
BOOL planplac_anchos_perfil(const Cnt2D *contorno, double *ancho_x_perfil, double *ancho_y_perfil);
// The positions along a chain's line of its points: sorted, those closer
// than 0.001 counted once.
std::vector<double> planplac_puntos_cadena(std::vector<double> posiciones);
