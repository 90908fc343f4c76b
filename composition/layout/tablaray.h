// tablaray.h - the tables of a composition, sorted by width, and their file
// "TABLAS" in the composition directory.
//
// Records: tablarray_crea / tablarray_libera; the array owns its tables.
//
//     tablas             [pos 0 widest] [pos 1] ...      tabla2_t *, by position
//     posicion_de_tabla  [number n] -> its position       elem_U_LONG
//     tabla_en_posicion  [position p] -> its number       elem_U_LONG
//
// A table's number is the order in which it was read; the table data of a
// drawing names tables by number.  After every sort, and after every read,
// tabla_en_posicion[posicion_de_tabla[n]] = n for every n, both maps as
// long as tablas.
//
// TABLAS (text, values each followed by a tab): the number of tables; the
// two maps, each a count line and one value a line; every table in
// position order (tabla2.h).  Read as stored, with no sort.
//
// Departures, each a fault mended:
//   - TABLAS was written "w" in place, so that a stop in the middle lost
//     every table of the composition: it is written to TABLAS.TMP in the
//     same directory, flushed, and renamed over the old file;
//   - a damaged TABLAS stopped the program: counts beyond the file, maps
//     that are not one position per table (an index past the list, a
//     number twice) and damaged tables are read errors naming the file and
//     the line, and the caller's array is left as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"
#include "tabla2.h"

#define TABLARRAY_FICHERO "TABLAS"

struct tablarray_t {
    array_t *tablas;              // elem_PUNTERO of tabla2_t, widest first
    array_t *posicion_de_tabla;   // elem_U_LONG
    array_t *tabla_en_posicion;   // elem_U_LONG
};

// --- records ---
tablarray_t *tablarray_crea(void);
void tablarray_libera(tablarray_t **tablas);
uint32_t tablarray_num_tablas(const tablarray_t *tablas);
// The table of number n; NULL past the list.
tabla2_t *tablarray_tabla(const tablarray_t *tablas, uint32_t n);
// The table at position p; NULL past the list.
tabla2_t *tablarray_en_posicion(const tablarray_t *tablas, uint32_t p);

// --- adding and sorting ---
// Reads n more tables from the composition list, numbers them after the
// ones there and sorts the whole array.  FALSO (error in t) on a read
// error, with none of the n added.
BOOL tablarray_anyade(tablarray_t *tablas, uint32_t n, ctxt_t *t);
// Widest first, by exchanges (equal widths are not exchanged), the maps
// following the tables.
void tablarray_ordena(tablarray_t *tablas);
// CIERTO when the first is empty; else the same count, equal table by table.
BOOL tablarray_iguales(const tablarray_t *tablas1, const tablarray_t *tablas2);

// --- the file TABLAS of a composition directory (a system path) ---
// FALSO when it cannot be written whole (the old file stays).
BOOL tablarray_graba(const tablarray_t *tablas, const char *directorio);
// Replaces the array's tables by the file's; FALSO with the array as it
// was and the fault in *error (may be NULL).
BOOL tablarray_lee(tablarray_t *tablas, const char *directorio, std::string *error);
// Test hook: called with the temporary's path just before the rename; FALSO
// stops the write there (as a stop of the program would).
typedef BOOL (*tablarray_gancho_t)(const char *temporal);
void tablarray_pon_gancho(tablarray_gancho_t gancho);
