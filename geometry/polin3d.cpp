// polin3d.cpp - polylines of space.
#define MODULO_FUENTE "polin3d (GEOM3D)"

#include "polin3d.h"

#include <cstddef>

#include "defmath.h"
#include "veassert.h"
#include "velkmath.h"

// ---------------------------------------------------------------------------
// Segments and lengths
// ---------------------------------------------------------------------------

void polin3d_tramo(const array_t *puntos, uint32_t i, double *longitud, double *dx, double *dy,
                   double *dz)
{
    double x1, y1, z1, x2, y2, z2;
    arr_GetPunto3D(puntos, i, &x1, &y1, &z1);
    // Reads the point after i too, so i may be at most the number of points less 2.
    arr_GetPunto3D(puntos, i + 1, &x2, &y2, &z2);
    const double l = mt_distancia_3D(x1, y1, z1, x2, y2, z2);
    ASERTO_TEXTO(l > 0.0, "longitud > 0.0");
    // A segment of no length has no direction: give none rather than
    // dividing by zero.
    const double f = l > 0.0 ? 1.0 / l : 0.0;
    if (longitud != NULL) *longitud = l;
    // Multiplying by f = 1 / l gives a unit vector: from (0, 0, 0) to (3, 4, 0) the length is 5, f
    // is 0.2 and the direction (0.6, 0.8, 0).
    if (dx != NULL) *dx = (x2 - x1) * f;
    if (dy != NULL) *dy = (y2 - y1) * f;
    if (dz != NULL) *dz = (z2 - z1) * f;
}

double polin3d_longitud(const array_t *puntos)
{
    const uint32_t n = arr_GetNumElementos(puntos);
    // Besides giving 0 for a single point, this keeps n - 1 from wrapping round to the largest
    // index on an empty array.
    if (n < 2) return 0.;
    return polin3d_longitud_entre(puntos, 0, n - 1);
}

double polin3d_longitud_entre(const array_t *puntos, uint32_t desde, uint32_t hasta)
{
    double suma = 0.;
    // An empty or reversed range sums to 0 before any point is read; the length never comes out
    // negative.
    if (desde >= hasta) return suma;
    const uint32_t n = arr_GetNumElementos(puntos);
    double xa, ya, za;
    arr_GetPunto3D(puntos, desde, &xa, &ya, &za);
    // Adds hasta - desde segments: from 1 to 3 these are segments 1 and 2.
    for (uint32_t i = desde + 1; i <= hasta; i++) {
        double x, y, z;
        arr_GetPunto3D(puntos, i, &x, &y, &z);   // an index past the end is reported there...
        if (i >= n) break;                         // ...and ends the sum
        suma += mt_distancia_3D(xa, ya, za, x, y, z);
        xa = x;
        ya = y;
        za = z;
    }
    return suma;
}

// ---------------------------------------------------------------------------
// Translations
// ---------------------------------------------------------------------------

void polin3d_traslada(array_t *puntos, double dx, double dy, double dz)
{
    const uint32_t n = arr_GetNumElementos(puntos);
    // Without this, n - 1 would wrap on an empty array and ask for a range reaching the largest
    // index.
    if (n == 0) return;
    polin3d_traslada_entre(puntos, 0, n - 1, dx, dy, dz);
}

void polin3d_traslada_entre(array_t *puntos, uint32_t desde, uint32_t hasta, double dx, double dy,
                            double dz)
{
    const uint32_t n = arr_GetNumElementos(puntos);
    for (uint32_t i = desde; i <= hasta; i++) {
        double x, y, z;
        arr_GetPunto3D(puntos, i, &x, &y, &z);   // an index past the end is reported there...
        // The test stands before the write, so nothing is stored past the end; points moved
        // earlier in the walk stay moved.
        if (i >= n) break;                         // ...and ends the walk
        arr_SetPunto3D(puntos, i, x + dx, y + dy, z + dz);
        if (i == hasta) break;                     // hasta may be the largest index
    }
}

BOOL polin3d_iguales_trasladadas(const array_t *puntos1, const array_t *puntos2)
{
    const uint32_t n = arr_GetNumElementos(puntos1);
    if (n != arr_GetNumElementos(puntos2)) return FALSO;
    if (n == 0) return CIERTO;
    double x1, y1, z1, x2, y2, z2;
    arr_GetPunto3D(puntos1, 0, &x1, &y1, &z1);
    arr_GetPunto3D(puntos2, 0, &x2, &y2, &z2);
    // The offset of the first pair is the reference for all later pairs, so small differences
    // cannot build up from point to point. (0, 0, 0), (1, 0, 0) against (5, 0, 0), (6, 0, 0) gives
    // tx = -5 twice and CIERTO. Points are paired by index, so the same shape listed from another
    // starting point generally fails.
    const double tx = x1 - x2, ty = y1 - y2, tz = z1 - z2;
    for (uint32_t i = 1; i < n; i++) {
        arr_GetPunto3D(puntos1, i, &x1, &y1, &z1);
        arr_GetPunto3D(puntos2, i, &x2, &y2, &z2);
        if (!SON_IGUALES(x1 - x2, tx) || !SON_IGUALES(y1 - y2, ty) || !SON_IGUALES(z1 - z2, tz))
            return FALSO;
    }
    return CIERTO;
}
