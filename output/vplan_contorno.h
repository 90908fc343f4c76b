// vplan_contorno.h - the outline of a plot file's drawing: its polygon and
// its bounding box, in the plot file's integer units of 0.0001 m.
//
// Filled by the readers that accumulate a drawing's outline and by the
// composition list's contour writer; the vertex array belongs to the record
// and is freed with vplan_libera_contorno.  A new record has no vertices and
// the box started empty (INT_MAX, INT_MIN, INT_MAX, INT_MIN).
//
// vplan_inserta_plano measures a plot file into a contour: its outline
// polygon (the convex hull of every point its drawing records reach) or
// only its bounding box, optionally copying the drawing into a channel.
//
// Not built: the layer map of vplan_inserta_plano is not applied; a copy
// into a channel defines the file's layers anew there, as vplan_copia_plano
// does.
#pragma once

#include <climits>
#include <cstdint>

#include "plat_base.h"
#include "velkspy.h"

struct vplan_salida_t;
struct texto_var_t;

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

#define VPLAN_CONTORNO_POLIGONO 0     // tipo of vplan_inserta_plano: the outline polygon
#define VPLAN_CONTORNO_RECTANGULO 1   // only the bounding box, no vertices

// Reads the plot file at ruta (records of family familia, -1 every one;
// lengths divided by divEscala) and puts its outline into contorno, which
// is emptied first: the polygon when tipo is VPLAN_CONTORNO_POLIGONO, the
// box alone when VPLAN_CONTORNO_RECTANGULO.  valor is the value that field
// texts take while measured; textoVar (may be NULL) their texts.  When
// salida is not NULL the drawing is also copied into that channel.
// CIERTO when the file holds any drawing; FALSO, the contour left empty,
// when it is missing, unreadable or empty, or the polygon has fewer than
// three vertices.
BOOL vplan_inserta_plano(const char *ruta, int16_t familia, double divEscala, const BYTE *capas,
                         struct vplan_salida_t *salida, vplan_contorno_t *contorno, int16_t tipo, int32_t valor,
                         const struct texto_var_t *textoVar);
// Adds the point (x, y), metres, rounded to 0.0001 m: the box always
// widens; a vertex is appended unless esRectangulo.
void vplan_amplia_contorno(double x, double y, vplan_contorno_t *contorno, BOOL esRectangulo);
