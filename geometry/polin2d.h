// polin2d.h - plane polylines over typed point arrays (polin2d_).
//
// A polyline is a typed array of elem_PUNTO2D (x, y) or elem_PUNTO2DX (x, y
// and a data pointer) points.  This module moves, turns and scales it, walks
// its segments, approximates circles and arcs by points, measures it and
// cleans repeated points.  The polygons and contours keep their vertices in
// such arrays and call these operations; frame, wall and section code use
// them directly.
//
// Records: the arrays belong to the caller and are changed in place.  Only
// the coordinates are read or written; points added to an elem_PUNTO2DX
// array carry a NULL data pointer, and the cleaning and measuring
// operations expect NULL data pointers throughout.  The module keeps no
// state.
//
// Rules:
//   - every operation takes both point types unless it says otherwise;
//   - a polyline is open unless an operation treats it as closed (the last
//     point then joins the first);
//   - two points are equal when SON_IGUALES holds on x and on y (0.00005);
//   - counter-clockwise closed polylines have positive area;
//   - circles and arcs take numPtosCirculo points per whole circle (>= 3).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "velklim.h"

// Called for each segment (x1, y1)-(x2, y2) of a walk, with the caller's datos.
typedef void (*polin2d_accion_tramo_t)(void *datos, double x1, double y1, double x2, double y2);

// --- moving, turning and scaling ---
void polin2d_escala(array_t *pln, double factor);   // both coordinates times factor
void polin2d_traslada(array_t *pln, double dx, double dy);
// Counter-clockwise about (xc, yc) by angulo radians; nothing below 0.00001.
void polin2d_gira(array_t *pln, double xc, double yc, double angulo);

// --- cleaning ---
// Removes every point equal to the point kept before it; *num_eliminados
// (may be NULL) gets the count removed.
void polin2d_elimina_repetidos(array_t *pln, uint32_t *num_eliminados);
// Removes every point equal to its successor, the last compared with the
// first; a single point always stays (elem_PUNTO2D only).
void polin2d_elimina_repetidos_cerrado(array_t *pln);
// The closed cleaning above, then needle tips and vertices on straight runs.
void polin2d_limpia(array_t *pln);

// --- walking segments ---
void polin2d_recorre_tramos(void *datos, array_t *pln, polin2d_accion_tramo_t accion);
// The same, then the closing segment from the last point to the first.
void polin2d_recorre_tramos_cerrado(void *datos, array_t *pln, polin2d_accion_tramo_t accion);

// --- circles and arcs ---
// Fills an empty polyline with numPtosCirculo points of the circle, the
// first at (xc + radio, yc), clockwise when horario is set.
void polin2d_circulo(array_t *pln, double xc, double yc, double radio, BOOL horario,
                     int numPtosCirculo);
// Appends the arc from P1 to P2 about (xc, yc): P1, the points between, P2.
// The radius runs linearly from |P1 - C| to |P2 - C| along the sweep.
void polin2d_arco(array_t *pln, double xc, double yc, double x1, double y1, double x2, double y2,
                  BOOL horario, int numPtosCirculo);

// --- measures ---
// CIERTO inside the closed polyline, FALSO outside, en_borde on its border.
BOOL polin2d_punto_dentro(const array_t *pln, double x, double y, BOOL en_borde);
double polin2d_area(const array_t *pln);   // signed, of the closed polyline
// Length of the open polyline; *tramo_mayor gets the index of the first
// point of its first longest segment and *longitud_mayor that length (-1
// and -1.0 below two points); each may be NULL.
double polin2d_longitud(const array_t *pln, int32_t *tramo_mayor, double *longitud_mayor);
// rec emptied, then widened by every point (elem_PUNTO2D only).
void polin2d_rectangulo(const array_t *pln, struct limites_t *rec);
// Point i: the accessor handed to the point-in-contour test of velkcont.h.
void polin2d_get_punto(const void *pln, uint32_t i, double *x, double *y);
