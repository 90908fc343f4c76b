// polig.h - single-polygon operations of the composition.
//
// The composition adds to the polygon services of geometry/polig_c.h what
// placing drawings on sheets needs of one polygon: moving it, bringing it
// to the origin, the inner envelope of two translated copies of a zone, a
// test point strictly inside, splicing a table outline into a zone, taking
// out a run of points, and the stored forms of a named polygon: the text
// form and the contour record of the indexed contour files (CONTORNO,
// NEW_CONT) of a composition.
//
// Records: a polygon is an array_t of elem_PUNTO2D, closed implicitly,
// counter-clockwise for a zone or a drawing outline.  The polygons and names
// that lee functions create belong to the caller (arr_Destruir, cad_libera).
//
// Text form (values each followed by a tab, lines ended by a newline):
//     n                      number of points, 1 .. 65535
//     x  y                   n lines, one point each
//     name                   "SIN NOMBRE" when the polygon has none
//
// Contour record (the data block of one key, little-endian, no gaps):
//     offset    size  field
//     0         2     n, number of points (at least 1)
//     2         16n   the points: x then y, IEEE 754 doubles
//     2+16n     2     L, length of the name
//     4+16n     L     the name's characters, no terminator
// A triangle named "A1" is 2 + 48 + 2 + 2 = 54 bytes.
//
// Departures, each a fault mended:
//   - polig_lee took the name into a 255-character buffer and asserted a
//     count above 0: the name is read whole (a line above 4096 characters
//     is a read error naming the file and line), and a count of 0, or one
//     beyond the lines left, is refused before anything is allocated;
//   - polig_lee_idx took n and L from the block: the record must hold n >= 1
//     points, 2 + 16n + 2 + L must be the block's length and the doubles
//     must be finite, or the record is refused as a damaged contour;
//   - polig_borra_puntos asserted its range: out of range it changes nothing
//     and answers FALSO.
//   - polig_limpia removes also the spikes that turn back past the previous
//     vertex: an inner envelope keeps such spikes at its far corners;
//   - the text readers take a reader record (comptxt.h) in place of the bare
//     stream, so that every fault can name the file and the line.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "idxdatos.h"
#include "plat_base.h"
#include "velkidx.h"

#define POLIG_SIN_NOMBRE "SIN NOMBRE"

// --- moving and measuring ---
void polig_traslada(array_t *poli, double dx, double dy);
// Moves the polygon so that the lower-left corner of its extent is at (0, 0);
// the move applied (minus that corner) in *despx, *despy (either may be NULL).
void polig_lleva_al_origen(array_t *poli, double *despx, double *despy);
// The average of the vertices (not the centroid of the area); (0, 0) when empty.
void polig_punto_medio(const array_t *poli, double *med_x, double *med_y);
// Removes the points indice1 .. indice2 inclusive; FALSO, nothing changed,
// when the range is not within the polygon.
BOOL polig_borra_puntos(array_t *poli, uint32_t indice1, uint32_t indice2);

// --- zones ---
// Cleans repeated points, points on the run between their neighbours and
// back-and-forth spikes, also those that run back past the previous vertex
// (P, Q, R with P on the segment Q-R), which polig_elimina_picos_y_alineados
// leaves: every such spike of the outline goes in one walk from the first
// vertex, and the two are repeated until nothing changes.
void polig_limpia(array_t *poli);
// The inner envelope of a zone translated twice (a and b, the same point
// count): edge by edge the inner of the two copies, appended to zona_interior
// (empty on entry).  Nothing when a is empty or the counts differ.
void polig_zona_interior(const array_t *a, const array_t *b, array_t *zona_interior);
// A point strictly inside the polygon: CIERTO with it, FALSO when none of the
// candidates is inside (or the polygon is empty).
BOOL polig_busca_punto_interior(const array_t *poli, double *inte_x, double *inte_y);
// Replaces zone indice of the zone list (elem_PUNTERO of polygons) by the zone
// with the table outline spliced in at its edge j; FALSO, nothing changed,
// when the index, the edge or the outline is out of range.
BOOL polig_empalma_tabla(array_t *zonas, uint32_t indice, const array_t *tabla, uint32_t j);

// --- text form ---
void polig_graba(const array_t *poli, const char *nombre, FILE *fichero);
// *poli and *nombre (either out may be NULL for the name) must be NULL on
// entry; both are created.  FALSO on a read error (t->error names it), with
// nothing created.
BOOL polig_lee(array_t **poli, char **nombre, ctxt_t *t);
// The text form with the count written as an unsigned long.
void polig_graba_depuracion(const array_t *poli, FILE *fichero, const char *nombre);

// --- contour records of the indexed contour files ---
// Stores the record under the key (write access); FALSO when the polygon
// cannot be stored (empty, above 65535 points or a name above 65535).
BOOL polig_graba_idx(idx_fichero_t *fichero, const char *clave, const array_t *poli,
                     const char *nombre);
// Reads the record of the key; the name only when asked for.  FALSO, nothing
// created, when the key is missing or the record is damaged.
BOOL polig_lee_idx(idx_fichero_t *fichero, const char *clave, array_t **poli, char **nombre);
// The record's decoding, from the bytes of a data buffer.
BOOL polig_lee_contorno(const BYTE *datos, size_t tamanyo, array_t **poli, char **nombre);
