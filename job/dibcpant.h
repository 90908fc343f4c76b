// dibcpant.h - the bars and ties of a shear wall in plan at one floor, as
// the column schedule drawings show them: the vertical bars along every leg
// face, the horizontal bars that run along each face (face runs), and the
// ties across the legs.  Coordinates are those of the wall's type turned by
// the used wall's rotation, the type's origin at (0, 0).
//
// posBarras_t owns its contour entries (each its bars) and its runs (each
// its segments); dibcpant_libera frees it.  A contour entry exists only for
// a contour that received bars, in contour order.  A run is a polyline from
// (x, y): each segment its length and its direction relative to the
// previous segment's (the first relative to +x).
//
// Distances (m): cover r = recubrimiento_geometrico_estribos / 100; a
// vertical bar's centre lies d_V = r + horizontal diameter + vertical
// diameter / 2 inside its face, a horizontal bar's centre line
// d_H = r + horizontal diameter / 2.  Vertical diameters index the series of
// the column bar steel, horizontal bars and ties that of the column tie
// steel.  Inside is to the left of a contour edge.
//
// Departures, each for a plain fault (the checks stopped on a stored
// design):
//   - face spacings that are not multiples of each other were an
//     assertion and left only the corner bars: each face gets its inner
//     bars on a grid of its own spacing over its own corners (a face
//     without a spacing gets none, the other keeps its own);
//   - a tie spacing that is not a multiple of the face's bar spacing (or
//     below it) was an assertion and left the ties out: a tie every n
//     bars, n the largest whole number with n x bar spacing <= the tie
//     spacing (at least 1), so the ties are never sparser than stored;
//   - a layout without bars or runs was an assertion when freed: it is
//     freed as any other;
//   - a floor result without one record a leg was an assertion: no
//     layout (NULL), and the drawings leave the wall floor out with a
//     message naming it.
#pragma once

#include <cstdint>

#include "contpant.h"
#include "obra.h"

#define ESTRIBO_CARA_IZQ 0
#define ESTRIBO_CARA_DER 1
#define ESTRIBO_TRANSVERSAL 2

typedef struct {
    double x, y;
    uint16_t indDiam;    // in the column bar steel's series
    uint16_t vertice;    // the contour vertex whose edge it lies along
} barra_pant_t;

typedef struct {
    uint16_t numBarras;
    barra_pant_t *barra;
} contorno_barras_t;

typedef struct {
    double longitud;
    double cos, sen;     // relative to the previous segment's direction
} segmento_estribo_t;

typedef struct {
    double x, y;         // start of the polyline
    uint16_t indDiam;    // in the column tie steel's series
    double separacion;   // vertical spacing
    uint16_t numRamas;   // 1 for a face run
    uint16_t lado;
    int32_t tipo;        // ESTRIBO_*
    uint16_t numLados;
    segmento_estribo_t *segmentos;
} estribo_pant_t;

typedef struct {
    uint16_t numero;
    contorno_barras_t *contorno;
    uint16_t numEstribos;
    estribo_pant_t *estribo;
} posBarras_t;

// The bars and runs of used wall pantalla at wall floor planta (the wall's
// result must be present); NULL when its stored floor result does not hold
// one record a leg.
posBarras_t *dibcpant_posiciones(const obra_t *obra, uint16_t pantalla, uint16_t planta);
void dibcpant_libera(posBarras_t *posBarras);
// Extent of every vertex of a contour set.
void dibcpant_extension(const contPant_t *contPant, double *xmin, double *ymin, double *xmax, double *ymax);
