// polig_c.h - bare polygons as typed arrays of points, and their triangulation.
//
// A polygon here is an array_t of elem_PUNTO2D whose last vertex joins the
// first.  The module measures it (signed area, extent, distance from a
// point), locates points against it, cleans it (needle tips, vertices on a
// straight run, self-crossings made vertices) and cuts it into triangles by
// ear clipping.  The cut tables and boolean operations of polygons stand on
// these functions, and the 3D view triangulates its faces with them.
//
// Records: the polygons and the three index arrays of a triangulation belong
// to the caller; the cleaning functions change the polygon in place.  The
// module keeps no state.
//
// Rules:
//   - counter-clockwise polygons have positive area and enclose material;
//     clockwise ones are holes;
//   - next and previous indices are cyclic (the next of n-1 is 0);
//   - two points are equal when SON_IGUALES holds on x and on y (0.00005);
//   - a touch at an end point of a segment is never a cut;
//   - triangles keep the orientation of the polygon: n vertices give n-2
//     triangles, each as three indices into the polygon.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "velkcont.h"
#include "velkmath.h"

// --- measures ---
// Order of two points: -1 / 1 when x1 is tolerantly smaller / greater than
// x2, otherwise the same by y, 0 when both agree (a comparator of 2D point
// arrays).
int polig_compara_puntos(double x1, double y1, double x2, double y2);
double polig_calcula_area(const array_t *poli);   // signed; 0.0 below three vertices
void polig_invierte(array_t *poli);               // reverses the vertex order in place
// Extent of the vertices (each output may be NULL); all 0.0 when empty.
void polig_limites(const array_t *poli, double *xmin, double *ymin, double *xmax, double *ymax);
// Distance from the point to the outline; 0.0 within 0.00005 of an edge.
double polig_distancia_punto(const array_t *poli, double x, double y);

// --- points against the polygon ---
// LC_PUNTO_DENTRO (0), PUNTO_EXTERIOR (1) or LC_PUNTO_FRONTERA (2).
int polig_situacion_punto(const array_t *poli, double x, double y);
BOOL polig_tiene_puntos_repetidos(const array_t *poli);   // any two vertices equal

// --- segments ---
// Cuts the two records; a touch at an end point of either is no cut.
void polig_corta_segmentos(segmento_t *seg1, segmento_t *seg2);
// CIERTO when the segment from one vertex to another runs inside the polygon
// (it may touch the boundary, but neither crosses an edge nor runs outside).
BOOL polig_diagonal_interior(const array_t *poli, const segmento_t *seg);
// CIERTO when the segment between two vertices splits the polygon into two
// counter-clockwise parts.
BOOL polig_diagonal_en_borde(const array_t *poli, double x1, double y1, double x2, double y2);

// --- cleaning (in place) ---
// Removes needle tips and vertices on the straight run between their neighbours.
void polig_elimina_picos_y_alineados(array_t *poli);
// Inserts the points where the outline crosses itself (each once after every
// crossing edge), then removes needles pinched at such a point.  Above
// POLIG_MAX_AUTOCORTES vertices the search reports once and stops.
#define POLIG_MAX_AUTOCORTES 1999
void polig_inserta_autocortes(array_t *poli);
// The same insertion for outlines of any size, with no limit and no report:
// the boolean operations use it on the pieces they build, which may be
// large and still right.
void polig_inserta_autocortes_sin_limite(array_t *poli);

// --- triangulation ---
// Appends to p1, p2, p3 (elem_U_LONG) the triangles of the polygon, at least
// three vertices, by ear clipping.  An ear is a candidate whose diagonal
// polig_diagonal_interior accepts and whose triangle turns the polygon's way
// with no remaining vertex in it (on an outline known simple the last two
// suffice); only when a whole round finds none (degenerate or
// self-crossing outlines) does the diagonal test alone decide.
// When no ear can be found at all the walk reports once and stops with the
// triangles found so far.
void polig_triangula(const array_t *poli, array_t *p1, array_t *p2, array_t *p3);
