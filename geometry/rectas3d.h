// rectas3d.h - points against lines of space, and the area of a triangle.
//
// A line of space is given by two of its points P1 and P2, which must be
// apart; positions along it are the parameter t, 0 at P1 and 1 at P2.
// The module holds no state and owns no records.  Preconditions are checks
// that report and let the call go on.
#pragma once

#include "plat_base.h"

// --- lines of space ---
// Foot (xp, yp, zp) of the point (x, y, z) on the line P1 P2 and its
// parameter t.  Coincident P1 and P2 are refused; the foot is then P1, t 0.
void recta3d_proyeccion_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                              double *xp, double *yp, double *zp, double *t,
                              double x, double y, double z);
// Distance from (x, y, z) to the line P1 P2, also in *dist.  t, dist and the
// foot are optional; the foot's three outputs are given all or none.
double recta3d_distancia_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                               double *t, double *dist, double *xr, double *yr, double *zr,
                               double x, double y, double z);

// --- plane triangles ---
// Signed area, positive for counter-clockwise vertices.
double area_triangulo_2d(double x1, double y1, double x2, double y2, double x3, double y3);
