// bpl.h - where a straight line runs over slab: the slab edge records of a
// floor (each exterior outline with its openings, and the islands inside
// the openings) and the outlines of element records (rpa.h), and the
// cutting of a segment or a line by either.
//
//   borde_pl_t                      borde_hueco_t
//     exterior  region (owned)        hueco     region of an opening (owned)
//     huecos  --> [borde_hueco_t *]   noHuecos  --> [region *]: islands,
//                 (owned)                           slab again (owned)
//
// Orientation: the geometry library's r_area is positive for clockwise
// order; nothing here depends on the orientation of the outlines.
#pragma once

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct vl_t;

typedef struct borde_hueco_t {
    lista_t *hueco;
    array_t *noHuecos;
} borde_hueco_t;

typedef struct borde_pl_t {
    lista_t *exterior;
    array_t *huecos;
} borde_pl_t;

/* ---------------------------------------------------------------- slab edges */

// A new pointer array of borde_pl_t, one a slab outline of the floor.
array_t *bpl_bordes_planta(struct planta_uni_t *pl, int opcion);
void bpl_libera_borde_pl(borde_pl_t *borde_pl);
void bpl_libera_borde_hueco(borde_hueco_t *borde_hueco);
void bpl_libera_bordes(array_t *bordes);          // the array and its records
// A new array of points (elem_PUNTERO, owned), two a piece of p-q on slab;
// *primerPuntoDentro / *ultimoPuntoDentro when p / q lie strictly inside.
array_t *bpl_tramos_dentro(const punto_t *p, const punto_t *q, const array_t *bordes_pl, BOOL *primerPuntoDentro,
                           BOOL *ultimoPuntoDentro);
void bpl_libera_puntos(array_t *puntos);

/* ---------------------------------------------------------------- element outlines */

typedef struct vl_t *(*vl_elegir_t)(struct vl_t *a, struct vl_t *b);
// A new list of element records (owned), two a piece of the line p-q on
// the slab given by contornos_vl (a list of vl_t lists, the outer first).
lista_t *vl_tramos_dentro(const punto_t *p, const punto_t *q, const lista_t *contornos_vl, vl_elegir_t elegir);
// Of two records at one point, the one of the shallower element.
struct vl_t *vl_elemento_menor(struct vl_t *a, struct vl_t *b);
int vl_punto_dentro(const punto_t *p, const lista_t *contornos_vl, int en_borde);
// The points of a list of element records: copies (a region) or the
// records' own (a list to free with l_destruir).
lista_t *vl_puntos(const lista_t *vls, BOOL copiar);
