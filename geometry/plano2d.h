// plano2d.h - a plane of space fixed by three of the points it is fed, with
// plane coordinates (u, v) on it (plano2d_).
//
// plano2d_t keeps up to three known points and, once it has three, the
// plane's origin and two orthonormal axes in transf: row r (x, y, z) holds
// the origin's coordinate r and the r components of the first and second
// axes, so that (u, v) lies at origin + u.first + v.second.  A plane is
// made by plano2d_crea and freed by the caller with mem_free; it owns
// nothing.
//
// Life of a plane: points are offered one by one (duplicates and, with two
// known, points in line with them are ignored); the third fixes the axes;
// while the plane is orientable a point farther out replaces one of the
// three so that the triangle keeps growing, and the axes are rebuilt.
// plano2d_orienta (the plane becomes oriented) or the first plano2d_a_plano
// freezes the axes: later points are only checked to lie in the plane.
// Axes are snapped to the world where the plane is parallel to a world axis
// (a horizontal plane has u = x, v = y; a vertical one v = z).
// Invariants: the axes are unit and at right angles; orientable and
// orientado are never both CIERTO; transf means something only with three
// known points.  Failed checks report and let the call go on.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct plano2d_punto_t {
    double x, y, z;
};

struct plano2d_t {
    int32_t numPuntosConocidos;          // 0 to 3
    plano2d_punto_t ptosConocidos[3];    // the points that fix the plane
    double transf[3][3];                 // [x, y, z][origin, first axis, second axis]
    BOOL orientable;                     // the axes may still change
    BOOL orientado;                      // the axes were oriented by an outline
};

// Vertex i of an outline in space; dato is the caller's.
typedef void (*plano2d_acceso_t)(const array_t *puntos, uint32_t i, void *dato, double *x, double *y,
                                 double *z);

// --- building the plane ---
plano2d_t *plano2d_crea(void);   // empty, orientable
// Offers a point of space: kept, ignored, or taken in place of a known one.
void plano2d_anyade_punto(plano2d_t *pl, double x, double y, double z);
// Turns the second axis so that the outline runs counter-clockwise in plane
// coordinates, and freezes the axes.
void plano2d_orienta(plano2d_t *pl, const array_t *puntos, plano2d_acceso_t acceso, void *dato);

// --- coordinates ---
// Plane coordinates of a point of the plane; freezes the axes.
void plano2d_a_plano(plano2d_t *pl, double x, double y, double z, double *u, double *v);
// Point of space of plane coordinates; the axes must be frozen.
void plano2d_a_espacio(const plano2d_t *pl, double u, double v, double *x, double *y, double *z);
