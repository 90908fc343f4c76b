// velkmath_envolvente.h - the integer convex outline of the geometry
// toolkit (velkmath).
//
// A convex outline of points with integer coordinates that grows point by
// point: a new point inside the outline (or on its boundary) is ignored, a
// point outside becomes a vertex and the vertices that stop being convex are
// removed.  The output channels feed it points turned and scaled to integers
// (coordinates times 10000, rounded) and at times only widen its limits.
//
// Records: envolvente_t belongs to the caller; its vertex array is checked
// memory owned by the record, reallocated to the exact vertex count at every
// change and given back by mt_envolvente_libera.
//
// Rules that hold:
//   - with 3 or more vertices the outline is convex and counter-clockwise
//     (the inside on the left of every side); with 4 or more no vertex is
//     straight or reflex within an angle test rounded to 4 decimals; with 2
//     vertices it is a segment, with 1 a point, with none vertice is NULL;
//   - the limits hold every vertex ever written and never shrink, not even
//     when vertices are removed; empty limits are xmin = ymin = INT32_MAX and
//     xmax = ymax = INT32_MIN.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct vertice_envolvente_t {
    int32_t x, y;
} vertice_envolvente_t;

typedef struct envolvente_t {
    int32_t numVertices;              // 0 when empty
    vertice_envolvente_t *vertice;    // exactly numVertices entries; NULL when empty
    int32_t xmin, xmax;               // x limits of every vertex ever written
    int32_t ymin, ymax;               // y limits likewise
} envolvente_t;

// Positions of a point against a side (mt_posicion_punto_lado).
#define ENV_ANTES 0       // on the side's line, before its start
#define ENV_DESPUES 1     // on the line, at or beyond its end
#define ENV_ENTRE 2       // on the side, its start included
#define ENV_IZQUIERDA 3   // left of the side (inside of the outline)
#define ENV_DERECHA 4     // right of the side

// --- the outline ---
void mt_envolvente_inicializa(envolvente_t *pol);   // no vertices, empty limits
void mt_envolvente_libera(envolvente_t *pol);       // frees the vertices, then starts it again
// Adds a point: ignored inside, a vertex outside, superfluous vertices removed.
void mt_envolvente_anyade_punto(envolvente_t *pol, int32_t x, int32_t y);
// 1 when (x, y) lies inside the outline or on its boundary; 3 vertices or more.
BOOL mt_punto_en_envolvente(int32_t x, int32_t y, const envolvente_t *pol);
void mt_envolvente_amplia_limites(int32_t x, int32_t y, envolvente_t *pol);

// --- vertices ---
// Writes vertex vert and widens the limits.
void mt_envolvente_pon_vertice(int32_t x, int32_t y, int32_t vert, envolvente_t *pol);
// Removes vertex vert (more than 3 vertices); the array shrinks by one.
void mt_envolvente_quita_vertice(int32_t vert, envolvente_t *pol);
int32_t mt_envolvente_anterior(int32_t i, const envolvente_t *pol);    // cyclic
int32_t mt_envolvente_siguiente(int32_t i, const envolvente_t *pol);   // cyclic

// --- pieces of the growth ---
// ENV_ANTES .. ENV_DERECHA: the point against the side vert1 -> vert2.
int16_t mt_posicion_punto_lado(int32_t x, int32_t y, const vertice_envolvente_t *vert1,
                               const vertice_envolvente_t *vert2);
// Index i of a side (i, i + 1) seen from the outside point (x, y); more than
// 2 vertices.
int32_t mt_envolvente_lado_visible(int32_t x, int32_t y, const envolvente_t *pol);
// 1, and the vertex removed, when it equals a neighbour or is straight or
// reflex; 0 otherwise and always with fewer than 4 vertices.
int16_t mt_envolvente_vertice_sobrante(int32_t vert, envolvente_t *pol);
// Removes the superfluous vertices on both sides of a new vertex, going
// down from vertizq and up from vertder.
void mt_envolvente_depura(int32_t vertizq, int32_t vertder, envolvente_t *pol);
