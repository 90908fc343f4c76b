// poligon.h - small polygons: the outlines of columns and shear-wall parts.
//
// A polygon is a pointer array (arr_CrearPunteros) used as a 1-based row
// whose elements are owned points; vertex i is element i, 1 <= i <=
// pg_caras, and side i runs from vertex i to vertex pg_siguiente(i).
// Column outlines have four vertices, counter-clockwise from the corner that
// is bottom-left in the column's axes.  pg_area is positive clockwise.
#pragma once

#include <cstdint>
#include "array.h"
#include "listas.h"
#include "punto.h"

typedef array_t poligono_t;

poligono_t *pg_crea(void);
int32_t pg_caras(const poligono_t *pg);
punto_t *pg_vertice(int32_t i, const poligono_t *pg);        // owned by the polygon
void pg_anade_vertice(punto_t *p, poligono_t *pg);           // takes the point
int32_t pg_siguiente(int32_t i, const poligono_t *pg);       // cyclic
int32_t pg_anterior(int32_t i, const poligono_t *pg);
int32_t pg_vertice_mas_cercano(const punto_t *p, const poligono_t *pg);   // 0 when empty
double pg_area(const poligono_t *pg);
// New list of new points where p-q (a line when recta) cuts the sides, in
// side order, points that coincide with the next (cyclically) removed.
lista_t *pg_cortes(const punto_t *p, const punto_t *q, int16_t recta, const poligono_t *pg);
int32_t pg_lado_cortado(const punto_t *p, const punto_t *q, const poligono_t *pg);   // 0: none
BOOL pg_punto_en_contorno(const punto_t *p, const poligono_t *pg);
// New list P1, P2, P2, P3, ..., Pn, P1: consecutive pairs are the sides; the
// points stay the polygon's.
lista_t *pg_lista_lados(const poligono_t *pg);
void pg_libera(poligono_t *pg);
