// polig_c_cortes.h - cut tables of two bare polygons (part of polig_c).
//
// Before two polygons are united, intersected or split, their outlines are
// matched here.  polig_cortes copies both polygons (typed arrays of
// elem_PUNTO2D, as in polig_c.h) with every meeting point of the two
// outlines inserted as a vertex, codes each vertex of each copy by where it
// lies against the other polygon, and pairs the meeting points of the two
// copies in two parallel index tables.  The first polygon is the object
// (obj), the second the intersector (int); every output comes as a pair.
//
// Records: the six outputs are new typed arrays that belong to the caller
// (free each with arr_Destruir):
//   punto_obj, punto_int  elem_PUNTO2D  the copies with the meeting points;
//   tipo_obj, tipo_int    elem_CHAR     one code a vertex of the copy;
//   corte_obj, corte_int  elem_U_LONG   entry k pairs vertex corte_obj[k] of
//                                       punto_obj with vertex corte_int[k]
//                                       of punto_int: the same point.
// The codes: POLIG_DENTRO 'i' inside the other polygon, POLIG_FUERA 'p'
// outside it, POLIG_FRONTERA 'f' on its boundary, POLIG_CORTE 'c' a meeting
// point inserted here.  The boolean operations (poliar_c) add '*' for the
// vertices they have walked.
//
// Rules:
//   - counter-clockwise polygons enclose material;
//   - the two tables have equal lengths, every index is below the count of
//     its copy, no index repeats within one table and each pair joins equal
//     points (SON_IGUALES on x and y, 0.00005);
//   - a proper crossing, a vertex lying on an edge or a vertex of the other
//     polygon and a collinear overlap all give one meeting point, recorded
//     once; a vertex that only touches the other outline from one side is
//     inserted but not paired.
#pragma once

#include "array.h"
#include "plat_base.h"

#define POLIG_DENTRO 'i'
#define POLIG_FUERA 'p'
#define POLIG_FRONTERA 'f'
#define POLIG_CORTE 'c'
#define POLIG_REVISAR '?'   // only while duplicate meetings are cleaned up

// Relations answered by polig_cortes.
#define POLIG_SEPARADOS 0    // apart, or touching only along the boundary
#define POLIG_OBJ_DENTRO 1   // obj lies inside int
#define POLIG_INT_DENTRO 2   // int lies inside obj
#define POLIG_IGUALES 3      // the outlines coincide
#define POLIG_SE_CORTAN 4    // the outlines cross: the polygons overlap partly

// --- cut tables ---
// Relation code 0..4.  Each output must point to NULL on entry.  When the
// extents do not overlap (with estricto by more than 0.00005 on both axes,
// without it within a gap of 0.0001) the answer is 0 at once and the outputs
// stay NULL; otherwise all six are created.
int polig_cortes(const array_t *obj, const array_t *inter, array_t **punto_obj,
                 array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                 array_t **corte_obj, array_t **corte_int, BOOL estricto);

// As polig_cortes, but where an edge of one copy only touched the tip of a
// needle of the other (its cut is left unpaired, to be put on the tip) and
// the needle's tip is then removed, the cut is located again in the other
// polygon, as the tip's own pairs are, instead of being put later on
// whatever part of the other outline lies nearest.  The intersection falls
// back on these tables when its walk over the plain ones loses its way.
int polig_cortes_reubica_toques(const array_t *obj, const array_t *inter, array_t **punto_obj,
                                array_t **punto_int, array_t **tipo_obj, array_t **tipo_int,
                                array_t **corte_obj, array_t **corte_int, BOOL estricto);

// The edge cutting, the costly part of both forms of the tables, done once
// for a pair of polygons: polig_cortes_de then gives the tables of
// polig_cortes (reubica_toques clear) or of polig_cortes_reubica_toques
// (set) for the same obj, inter and estricto, as many times as asked, each
// output as those functions give it.  The record is the caller's, freed
// with polig_cortes_libera_previo; obj and inter must not change meanwhile.
struct polig_cortes_previo_t;
polig_cortes_previo_t *polig_cortes_prepara(const array_t *obj, const array_t *inter, BOOL estricto);
int polig_cortes_de(const polig_cortes_previo_t *previo, const array_t *obj, const array_t *inter,
                    BOOL reubica_toques, array_t **punto_obj, array_t **punto_int, array_t **tipo_obj,
                    array_t **tipo_int, array_t **corte_obj, array_t **corte_int);
void polig_cortes_libera_previo(polig_cortes_previo_t **previo);

// --- snapping ---
// CIERTO when inter lies inside obj or equals it, possibly after moving onto
// a vertex of obj the one vertex of inter that lies outside it by less than
// AREA_MINIMA (in value); the move is kept only when it makes inter inside.
BOOL polig_ajusta_puntos_de_corte(const array_t *obj, array_t *inter);
