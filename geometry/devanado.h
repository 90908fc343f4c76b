// devanado.h - the area a set of closed contours covers by their winding:
// the part of the plane around which more contours turn counter-clockwise
// than clockwise (winding number above 0).  An outer contour turning
// counter-clockwise with its holes clockwise inside it covers the outer
// less the union of its holes: two holes that overlap take their common
// part off once, where the signed sum of the contours' areas takes it off
// twice.
//
// The plane is cut into horizontal bands at every vertex and at every
// crossing of two sides.  Inside a band no two sides cross, so its covered
// part is a row of trapezoids between neighbouring sides, each added
// exactly (area and first moments: Simpson's rule is exact for them).  The
// crossings take every pair of sides: made for the contours of one load,
// tens of sides, not for a whole floor.
#pragma once

#include <cstdint>

#include "punto.h"

typedef struct dev_contorno_t {
    const punto_t *punto;   // the vertices in order; the last joins the first
    uint32_t numpuntos;
} dev_contorno_t;

// The area covered; its first moments (the integrals of x and of y over it)
// through momentoX and momentoY when they are given.
double dev_area_cubierta(const dev_contorno_t *contornos, uint32_t num, double *momentoX, double *momentoY);
