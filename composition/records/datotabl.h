// datotabl.h - the table rows a drawing polygon brings, and their arrays.
//
// A datotabl_t says how many rows a drawing adds to one of the composition's
// tables, how tall they are, which plot file draws them and which head and
// foot pieces of the table they need.  Every drawing polygon owns an array
// of them (elem_PUNTERO of datotabl_t).
//
// Records: datotabl_crea / datotabl_destruye; the record owns its file name
// and its two index lists (elem_U_LONG).
//
// Text form of one record (values each followed by a tab):
//     filas                      0: nothing more follows
//     filas  indice  altura      otherwise, then:
//     n                          head-piece indices: the count, then
//     i                          one index a line
//     n / i ...                  foot-piece indices, the same way
//     file name                  the plot file of the rows ("" none)
// Text form of an array: the number of records on a line, then each record.
// The height is kept as TRABEX writes it, multiplied by 100: that is the
// list's own form.
//
// Departures, each a fault mended:
//   - the file name was read into 150 characters: it is read whole (up to
//     4096), so a long path never names another file;
//   - dataarray_lee read "that many records" with the file's count: the
//     count is checked against the lines left first, and a height that is
//     not positive and finite with rows is a read error naming the line;
//   - dataarray_quita_ultimas asserted n below the count: beyond it nothing
//     is removed and the answer is FALSO.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"

#define DATOTABL_TABLA_NUEVA 65535

struct datotabl_t {
    uint32_t indice_tabla;           // in the composition's tables; 65535 when new
    uint32_t num_filas_tabla;        // 0: contributes nothing
    double altura_filas;             // > 0 when the rows are used
    char *NombreFicheroFilasFpl;     // owned, or NULL
    array_t *indices_pie;            // elem_U_LONG
    array_t *indices_cabecera;       // elem_U_LONG
};

// --- one record ---
datotabl_t *datotabl_crea(void);
void datotabl_destruye(datotabl_t **d);
void datotabl_copia(datotabl_t *destino, const datotabl_t *origen);
// When exactly one of the two has a plot file, the lists are not compared
// and the answer is FALSO (a refreshed composition keeps the old data).
BOOL datotabl_distintos(const datotabl_t *a, const datotabl_t *b);
// The record is left as it was on a read error (t->error names it).
BOOL datotabl_lee(datotabl_t *d, ctxt_t *t);
void datotabl_graba(const datotabl_t *d, FILE *fichero);

// --- arrays of records (elem_PUNTERO of datotabl_t) ---
void dataarray_anyade_copias(array_t *destino, const array_t *origen);
// Destroys the last n records; FALSO, nothing removed, when n is not below the count.
BOOL dataarray_quita_ultimas(array_t *a, uint32_t n);
BOOL dataarray_distintos(const array_t *a, const array_t *b);
void dataarray_copia(array_t **destino, const array_t *origen);
void dataarray_destruye(array_t **a);
// Replaces *a by the records read: with cuenta_en_fichero the count is read
// first (num must then be 0), otherwise num records are read.  On a read
// error *a is left as it was.
BOOL dataarray_lee(array_t **a, ctxt_t *t, BOOL cuenta_en_fichero, uint32_t num);
void dataarray_graba(const array_t *a, FILE *fichero);
