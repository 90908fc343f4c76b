// tramado.h - grid crossings of closed contours, for hatching.
//
// The caller turns and scales its contours so that the hatch lines become
// the grid lines y = integer (or x = integer); this module finds every point
// where the contours meet those lines and marks each with what a scan line
// does there, one code for each family of lines:
//   'I'  outside just before the point, inside just after it (a hatch starts)
//   'F'  inside before, outside after (a hatch ends)
//   'C'  inside on both sides (grid nodes, sides lying on a grid line)
//   'N'  no change, or the point is not on a line of that family
// ex is the code for the line y = integer through the point, scanned towards
// larger x; ey for the line x = integer, scanned towards larger y.  A hatch
// joins, on each line, every 'I' with the nearest 'F' further along it.
// Points on the contour count as inside; the interior lies to the left of a
// contour's direction, so outer contours run counter-clockwise and holes
// clockwise, and several contours collected into one result hatch holes
// correctly.
//
// Records: a contorno_t and a tramado_t own their arrays (checked memory),
// given back by tr_libera_contorno and tr_libera_tramado.  Start a tramado
// zeroed ({0, NULL, 0}); tr_anyade_punto grows it and keeps its records in
// contour order: for each contour, first its coded vertices, then the
// crossings inside its sides, side by side.  The record count is 32 bits, so
// a large hatch never wraps.
//
// Its tr_ family is the hatching's; the working spans of a beam frame have
// another tr_ family (frames/armado/tramo.h, trgeo.h).
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "punto.h"

typedef struct contorno_t {
    uint16_t numpuntos;   // number of vertices; the last joins the first
    punto_t *punto;       // the vertices in order
} contorno_t;

typedef struct punto_tramado_t {
    double x, y;
    char ex;                // code on the line y = integer ('N' when y is not one)
    char ey;                // code on the line x = integer ('N' when x is not one)
    int16_t num_contorno;   // the contour number given by the caller
    int16_t es_vertice;     // 1 for a vertex, 0 for a crossing inside a side
    uint16_t indice;        // the vertex, or the side's first vertex
} punto_tramado_t;

typedef struct tramado_t {
    uint32_t numpuntos;       // number of crossing records
    punto_tramado_t *punto;   // the records; NULL when empty
    uint32_t reservados;      // records allocated; kept by tr_anyade_punto
} tramado_t;

// Told the x, y of a vertex of degenerate shape and the caller's dato, just
// before the internal error that reports it.
typedef void (*tr_funcion_error_t)(double x, double y, int16_t dato);

// --- whole contours ---
// Appends the crossings of the contour (vertices first, then sides) to the
// tramado, which is not emptied first.  funcion_error may be NULL.
void tr_calcula_tramado(int16_t num_contorno, const contorno_t *contorno, tramado_t *tramado,
                        int16_t dato, tr_funcion_error_t funcion_error);
// Appends vertex indice (es_vertice 1) unless both its codes are 'N'.
void tr_cruce_vertice(uint16_t indice, int16_t num_contorno, const contorno_t *contorno,
                      tramado_t *tramado, int16_t dato, tr_funcion_error_t funcion_error);
// tr_cruces_segmento of vertex indice to the next one (the last closes).
void tr_cruces_lado(uint16_t indice, int16_t num_contorno, const contorno_t *contorno,
                    tramado_t *tramado);
// Appends the crossings strictly inside the segment, whose ends must differ.
void tr_cruces_segmento(uint16_t indice, int16_t num_contorno, double x1, double y1, double x2,
                        double y2, tramado_t *tramado);

// --- pieces ---
// Codes of the vertex (xv, yv) between its previous (xa, ya) and next
// (xs, ys) vertices.
void tr_codigos_vertice(double xa, double xv, double xs, double ya, double yv, double ys,
                        char *ex, char *ey, int16_t dato, tr_funcion_error_t funcion_error);
void tr_anyade_punto(double x, double y, char ex, char ey, int16_t num_contorno,
                     int16_t es_vertice, uint16_t indice, tramado_t *tramado);
// v rounded to 6 decimals, moved 1e-6 back towards v when that rounding
// lands on an integer that v is not: 2.0000004 gives 2.000001.
double tr_separa_de_entero(double v);

// --- release ---
void tr_libera_tramado(tramado_t *tramado);     // numpuntos 0, punto NULL
void tr_libera_contorno(contorno_t *contorno);  // numpuntos 0, punto NULL
