// plat_region.h - rectangles and regions of pixels.
//
// A rectangle plat_rect_t holds its left and top edges and, one past the
// last pixel, its right and bottom edges: it covers the pixels izq <= x < der,
// arr <= y < abj, as rectangles did on the original system.  It is empty when
// der <= izq or abj <= arr.
//
// A region is a set of pixels kept as disjoint rectangles; it stands for the
// clip and update areas of the window system.  Regions are made by
// plat_region_crea* and freed by plat_region_libera; every other function
// leaves the ownership where it was.  All functions accept any coordinates:
// results are bounded to the 32-bit range and nothing overflows.  A NULL
// region is taken as empty by the queries and ignored by the changes.
#pragma once

#include "plat_base.h"

typedef struct {
    int32_t izq, arr, der, abj;
} plat_rect_t;

typedef struct {
    int32_t x, y;
} plat_punto_t;

typedef struct plat_region_t plat_region_t;

// ---- Rectangles ----
plat_rect_t plat_rect(int32_t izq, int32_t arr, int32_t der, int32_t abj);
BOOL plat_rect_vacio(const plat_rect_t *r);
// Common part; empty (all zero) when they do not overlap.
plat_rect_t plat_rect_interseccion(const plat_rect_t *a, const plat_rect_t *b);
// Smallest rectangle holding both (an empty one is left out).
plat_rect_t plat_rect_union(const plat_rect_t *a, const plat_rect_t *b);
BOOL plat_rect_contiene(const plat_rect_t *r, int32_t x, int32_t y);
// The rectangle with its corners ordered (left <= right, top <= bottom).
plat_rect_t plat_rect_normalizado(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// ---- Making and freeing ----
plat_region_t *plat_region_crea(void);                            // empty
plat_region_t *plat_region_crea_rect(const plat_rect_t *r);
plat_region_t *plat_region_copia(const plat_region_t *r);         // NULL gives an empty region
void plat_region_libera(plat_region_t *r);

// ---- Changing a region ----
void plat_region_vacia(plat_region_t *r);
void plat_region_pon_rect(plat_region_t *r, const plat_rect_t *rect);   // becomes the rectangle
void plat_region_asigna(plat_region_t *r, const plat_region_t *otra);   // becomes a copy of otra
void plat_region_une_rect(plat_region_t *r, const plat_rect_t *rect);
void plat_region_interseca_rect(plat_region_t *r, const plat_rect_t *rect);
void plat_region_resta_rect(plat_region_t *r, const plat_rect_t *rect);
void plat_region_une(plat_region_t *r, const plat_region_t *otra);
void plat_region_interseca(plat_region_t *r, const plat_region_t *otra);
void plat_region_resta(plat_region_t *r, const plat_region_t *otra);
void plat_region_desplaza(plat_region_t *r, int32_t dx, int32_t dy);

// ---- Questions ----
BOOL plat_region_es_vacia(const plat_region_t *r);
BOOL plat_region_contiene(const plat_region_t *r, int32_t x, int32_t y);
// Whether some pixel of the rectangle belongs to the region.
BOOL plat_region_corta_rect(const plat_region_t *r, const plat_rect_t *rect);
// Bounding box into *caja (all zero when empty); CIERTO when not empty.
BOOL plat_region_caja(const plat_region_t *r, plat_rect_t *caja);
// Whether both hold the same pixels.
BOOL plat_region_iguales(const plat_region_t *a, const plat_region_t *b);
// CIERTO when the region is exactly the one rectangle r (not empty).
BOOL plat_region_es_rect(const plat_region_t *region, const plat_rect_t *r);
// The disjoint rectangles that make the region, in no promised order.
int plat_region_num_rects(const plat_region_t *r);
BOOL plat_region_rect_n(const plat_region_t *r, int i, plat_rect_t *rect);
