// poliar_c.h - boolean operations on arrays of bare polygons.
//
// A polygon array is a typed array of elem_PUNTERO whose every element is a
// bare polygon (typed array of elem_PUNTO2D, see polig_c.h) owned by the
// array.  On top of the cut tables of two polygons (polig_c_cortes.h) this
// module unites a polygon with the polygons of an array that share an edge
// with it, intersects two polygons, splits a contour with holes into the
// parts lying in two regions, turns triangles into polygons and resolves
// holes that touch the outer contour.  The 3D view builds the visible faces
// of its solids with these operations.
//
// Records: every polygon appended to an array is a new one that the array
// owns; poliar_borra and poliar_elimina_vacios free the polygons they take
// out.  The polygons passed as operands stay the caller's and are not
// changed, except where a function says so.  A name array (elem_CADENA,
// optional) runs parallel to a polygon array, one name a polygon; polygons
// made by a union are named POLIAR_SIN_NOMBRE.
//
// Rules:
//   - counter-clockwise polygons enclose material, clockwise ones are holes;
//   - a polygon whose signed area does not exceed AREA_MINIMA (0.00015) is
//     empty: no operation appends one, and holes have areas below
//     -AREA_MINIMA;
//   - a contour with holes as an array: element 0 is the outer polygon,
//     the elements after it its holes; once an outer polygon has been split
//     the first elements are its positive pieces;
//   - no element of a polygon array is NULL.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define POLIAR_SIN_NOMBRE "SIN_NOMBRE"

// --- appending ---
// Appends copies of the simple loops of poli (split at repeated vertices)
// whose area exceeds AREA_MINIMA; clockwise loops and slivers are dropped.
void poliar_anyade_lazos(array_t *poliarray, const array_t *poli);
// Appends poli, split at a repeated vertex only where both loops exceed
// AREA_MINIMA; with a name array, a copy of nombre for every piece.
void poliar_anyade_hojas(array_t *poliarray, array_t *nombres, const array_t *poli,
                         const char *nombre);
// One three-point polygon per triangle: the points p1[k], p2[k], p3[k]
// (elem_U_LONG indices) of the point array puntos.
void poliar_triangulos_a_poligonos(array_t *poliarray, const array_t *puntos, const array_t *p1,
                                   const array_t *p2, const array_t *p3);

// --- union and intersection ---
// Unites poli with the polygons of the array that share an edge chain with
// it (visited from the last to the first, each merged one removed with its
// name).  The result is appended, named POLIAR_SIN_NOMBRE, when something
// was merged or forzar is set (then every polygon met must only touch poli);
// *anyadido (may be NULL) tells whether it was.
void poliar_une(array_t *poliarray, array_t *nombres, const array_t *poli, BOOL forzar,
                BOOL *anyadido);
// Appends the pieces of a lying inside b.
void poliar_interseca(array_t *poliarray, const array_t *a, const array_t *b);

// --- contours with holes ---
// Every polygon of the contour (holes reversed for the operation) is
// intersected with the left region into superf_izda and with the right
// region into superf_dcha; all pieces come out counter-clockwise.
void poliar_separa_izda_dcha(array_t *contorno, const array_t *region_dcha,
                             const array_t *region_izda, array_t *superf_izda,
                             array_t *superf_dcha);
// Snaps every hole into the first of the num_positivos leading positive
// polygons that takes it (polig_ajusta_puntos_de_corte).
void poliar_ajusta_huecos(array_t *contorno, uint32_t num_positivos);
// Splits the outer polygon where a hole touches it at two or more points;
// the pieces go to the start of the array and the hole is removed.
void poliar_resuelve_huecos_tocantes(array_t *contorno);

// --- removing ---
void poliar_borra(array_t *poliarray, uint32_t i);    // frees polygon i and removes it
uint32_t poliar_elimina_vacios(array_t *poliarray);  // frees those without points; new count

// --- splitting at repeated points ---
// At the first point the boundary reaches again, splits poli into the rest
// and the loop and treats both again; a piece with no such point is
// appended as a copy when its signed area exceeds AREA_MINIMA.  The same
// split as poliar_anyade_lazos, under the name the composition calls.
void polig_separa(array_t *poliarray, const array_t *poli);
