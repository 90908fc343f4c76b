// opcont.h - the contour option of the column-entry mode: the queries on
// contours it and other parts use.
//
// Vertex v's previous vertex is v - 1, and before the first the last one
// when the contour is closed (USHRT_MAX otherwise).  The nearest-vertex
// search sees the contours marked visible, whatever the view's group; the
// first vertex at the smallest distance stays.
//
// Not built yet: the option itself (opcont_opcion) with its contour list
// dialog and the six editing sub-operations it starts.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define OPCONT_MARCA_VISIBLE "\xFB"   // the mark of a visible contour in a list

BOOL opcont_hay_visibles(const struct obra_t *obra);
// CIERTO with the contour, vertex and distance of the nearest vertex.
BOOL opcont_vertice_mas_proximo(const struct obra_t *obra, double x, double y, uint16_t *contorno,
                                uint16_t *vertice, double *distancia);
uint16_t opcont_vertice_anterior(const struct obra_t *obra, uint16_t contorno, uint16_t vertice);
// The visible column's text: the mark when set, a blank otherwise.
const char *opcont_marca_visible(BOOL visible);
