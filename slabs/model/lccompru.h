// lccompru.h - the checks of the slab data as the hand-over is read: the
// fixity of every side of a contour, the coordinate range of every point
// and the kinds of hypothesis that admit slab loads.
//
// Departures:
// - A column side ('P') whose coefficient is not exactly 1, or a side kind
//   other than 'E', 'H', 'P', was an internal error; it is a fault of the
//   hand-over and is refused (exit code 4) naming the contour and the point,
//   the slab being named by the reader's place.  The contour's number is one
//   more argument for that reason.
// - The out-of-range and load-kind warnings are our own texts, naming the
//   slab and the plan point, until the slab catalog's texts exist.
#pragma once

#include <cstdint>

#include "losacont.h"

// Settles CoefEmp of the points of contour numContorno (from 1) of a
// calculated slab: a column side takes the smaller coefficient of the first
// other side forward and backward (1 when all are column sides); then all
// are multiplied by CoefEmpContorno.
void lc_coef_empotramiento_contorno(uint16_t numPuntos, lc_punto_prulos_t *ppt, double CoefEmpContorno,
                                    uint16_t numContorno);
// Returns only when the point (grid coordinates of malla) projects on both
// grid directions strictly inside -32768 .. 32767 cm; otherwise exit code 1.
void lc_comprueba_rango_punto(double x, double y, const malla_losas_t *malla);
// Returns for 'S'; for a hypothesis of kind '3' or '4' the run ends with
// exit code 1 naming hypothesis numHip (from 1).
void lc_comprueba_cargas_posibles(char c, uint16_t numHip);
