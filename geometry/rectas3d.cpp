// rectas3d.cpp - points against lines of space, and the area of a triangle.
#define MODULO_FUENTE "rectas3d (BASICOS)"

#include "rectas3d.h"

#include <cstddef>

#include "veassert.h"
#include "velkmath.h"

// ---------------------------------------------------------------------------
// Lines of space
// ---------------------------------------------------------------------------

void recta3d_proyeccion_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                              double *xp, double *yp, double *zp, double *t,
                              double x, double y, double z)
{
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    // The squared length of P1 P2 divides the dot product below, so the parameter is a fraction of
    // the segment and needs no square root. With P1 (0,0,0), P2 (10,0,0) and the point (4,3,0), m
    // is 100, the parameter 40/100 = 0.4 and the foot (4,0,0).
    const double m = dx * dx + dy * dy + dz * dz;
    ASERTO(m > 0.);
    // Two equal points fix no line: the foot stays at P1 instead of
    // dividing by the zero length.
    const double par = m > 0. ? (dx * (x - x1) + dy * (y - y1) + dz * (z - z1)) / m : 0.;
    *t = par;
    *xp = x1 + par * dx;
    *yp = y1 + par * dy;
    *zp = z1 + par * dz;
}

double recta3d_distancia_punto(double x1, double y1, double z1, double x2, double y2, double z2,
                               double *t, double *dist, double *xr, double *yr, double *zr,
                               double x, double y, double z)
{
    // xr decides for the three foot outputs: yr and zr must be given or left out together with it.
    if (xr != NULL) {
        ASERTO_PUNTERO(yr);
        ASERTO_PUNTERO(zr);
    } else {
        ASERTO(yr == NULL);
        ASERTO(zr == NULL);
    }
    // The projection writes its outputs without testing them, so it gets locals here and the
    // optional pointers are filled afterwards.
    double xp, yp, zp, par;
    recta3d_proyeccion_punto(x1, y1, z1, x2, y2, z2, &xp, &yp, &zp, &par, x, y, z);
    const double distancia = mt_distancia_3D(xp, yp, zp, x, y, z);
    if (t != NULL) *t = par;
    if (dist != NULL) *dist = distancia;
    if (xr != NULL) *xr = xp;
    if (yr != NULL) *yr = yp;
    if (zr != NULL) *zr = zp;
    return distancia;
}

// ---------------------------------------------------------------------------
// Plane triangles
// ---------------------------------------------------------------------------

double area_triangulo_2d(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Half the cross product of the two sides leaving vertex 1: (0,0), (4,0), (0,3) gives 6, the
    // reverse order gives -6, and three points in line give 0.
    return ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2.;
}
