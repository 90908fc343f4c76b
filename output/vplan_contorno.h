// vplan_contorno.h - the outline of a plot file's drawing: its polygon and
// its bounding box, in the plot file's integer units of 0.0001 m.
//
// Filled by the readers that accumulate a drawing's outline and by the
// composition list's contour writer; the vertex array belongs to the record
// and is freed with vplan_libera_contorno.  A new record has no vertices and
// the box started empty (INT_MAX, INT_MIN, INT_MAX, INT_MIN).  Header only.
#pragma once

#include <climits>
#include <cstdint>

#include "velkspy.h"

typedef struct vplan_punto_t {
    int32_t x, y;   // 0.0001 m
} vplan_punto_t;

typedef struct vplan_contorno_t {
    int32_t numVertices;
    vplan_punto_t *vertice;   // owned (mem_malloc), NULL when numVertices is 0
    int32_t xmin, xmax, ymin, ymax;
} vplan_contorno_t;

inline void vplan_inicia_contorno(vplan_contorno_t *c)
{
    c->numVertices = 0;
    c->vertice = NULL;
    c->xmin = INT32_MAX;
    c->xmax = INT32_MIN;
    c->ymin = INT32_MAX;
    c->ymax = INT32_MIN;
}

inline void vplan_libera_contorno(vplan_contorno_t *c)
{
    if (c->vertice != NULL)
        mem_free(c->vertice);
    vplan_inicia_contorno(c);
}
