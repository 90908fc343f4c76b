// multifpl.h - plot-file lists of the head and foot pieces of a table.
//
// A multifpl_t is a list of plot files, each with the height it takes in the
// table: NomFicherosFpl (elem_CADENA, owned) and alturas (elem_DOUBLE), one
// height a file.  The table writer stores it in two halves at two places of
// its file, chosen by a flag:
//     heights (flag set)   the count, then every height, each followed by a
//                          tab, on the current line (the caller ends it;
//                          the reader takes that line whole)
//     names (flag clear)   one line a plot file, as many as heights
// The heights are always read first: the number of names comes from them.
//
// Departures, each a fault mended:
//   - names were read into 150 characters: they are read whole, up to 4096,
//     so a long path never names another file;
//   - a count of 0 (asserted) or one beyond the file is a read error naming
//     the line, and reading the names before the heights answers FALSO.
#pragma once

#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"

struct multifpl_t {
    array_t *NomFicherosFpl;   // elem_CADENA, or NULL before the names are read
    array_t *alturas;          // elem_DOUBLE, or NULL before the heights are read
};

multifpl_t *multifpl_crea(void);              // both lists NULL
void multifpl_destruye(multifpl_t **m);
// Same number of heights and every height exactly equal; names not compared.
BOOL multifpl_iguales(const multifpl_t *a, const multifpl_t *b);
// The heights half (altura set; alturas must be NULL) or the names half
// (clear; the heights read, NomFicherosFpl NULL).  FALSO on a read error
// (t->error names it) with the list as it was.
BOOL multifpl_lee(multifpl_t *m, ctxt_t *t, BOOL altura);
void multifpl_graba(const multifpl_t *m, FILE *fichero, BOOL altura);
