// polisec.h - the polyline and contour entry points of the section library.
//
// The steel section routines (materials/sections) build bends and outlines
// with these four names.  They add nothing of their own: each is the
// operation of polin2d or cont2d that does the work, under the name and with
// the argument order the section code uses.
//
// Records: Cnt2D_Simetrico gives a new contour that the caller frees with
// Cnt2D_Libera; the other entry points change the array or contour given.
//
// Rules:
//   - polin_area_con_signo is the shoelace area of the closed polyline (at
//     least 3 points), positive when the points run counter-clockwise;
//   - polin_anyade_arco appends the start point, the points between (none
//     when the sweep is below 1.1 steps of 2*pi/numPtosCirculo, otherwise
//     ceil(sweep/step) - 1 of them at equal angles, the radius interpolated
//     between the end radii) and the end point;
//   - Cnt2D_AnyadePoligonoCirculo puts the k-th point at angle 2*pi*k/n from
//     +x, counter-clockwise, or clockwise (y = cy - r*sin) when horario is set;
//   - Cnt2D_Simetrico maps every point (x, y) to (-x, y) and reverses each
//     polygon's order, so solids stay counter-clockwise and holes clockwise.
#pragma once

#include <cstdint>
#include "array.h"
#include "cont2d.h"
#include "plat_base.h"

// --- polylines (elem_PUNTO2D arrays) ---
double polin_area_con_signo(const array_t *polilinea);
void polin_anyade_arco(array_t *polilinea, double xc, double yc, double x1, double y1, double x2,
                       double y2, BOOL horario, int numPtosCirculo);

// --- contours ---
void Cnt2D_AnyadePoligonoCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                                 int numPtosCirculo, uint32_t *indice);
Cnt2D *Cnt2D_Simetrico(const Cnt2D *cnt);
