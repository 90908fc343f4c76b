// matrsime.h - symmetric yes/no relation between the pairs of n objects.
//
// matrsime_t keeps one bit for each unordered pair (i, j), i != j, of the
// objects 0 .. dimension - 1, so (i, j) and (j, i) are one bit.  The bits
// of the pairs with i < j lie row by row in a typed bit array: pair (i, j)
// at i.dimension - i(i+1)/2 + j - i - 1.  Orders 0 and 1 hold no pairs and
// no bit array.  A query with i == j answers the stored diagonal character
// instead of a bit ('0' in a new matrix; callers pass their own).
//
// The record and its bit array belong to whoever called matrsime_crea and
// are freed with matrsime_libera.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

struct matrsime_t {
    array_t *bits;        // elem_BIT, dim_total bits, or NULL
    char diagonal;        // what a query with i == j returns
    uint16_t dimension;   // number of objects
    uint32_t dim_total;   // dimension.(dimension - 1)/2 pairs
};

// --- creation and release ---
matrsime_t *matrsime_crea(void);      // no bits, diagonal '0', dimension 0
void matrsime_libera(matrsime_t *matr);

// --- pairs ---
// Discards the previous bits and sets every pair of dim objects to 0.
void matrsime_inicia(matrsime_t *matr, uint16_t dim, char diagonal);
void matrsime_pon(matrsime_t *matr, uint16_t i, uint16_t j, BOOL valor);   // nothing below order 2
char matrsime_valor(const matrsime_t *matr, uint16_t i, uint16_t j);      // 0, 1, or the diagonal

// --- whole matrices ---
uint16_t matrsime_dimension(const matrsime_t *matr);
// 1 when both have the same diagonal, dimension, pair count and bits.
int16_t matrsime_iguales(const matrsime_t *a, const matrsime_t *b);
// destino's bits freed, then origen's bits, diagonal and dimension copied.
void matrsime_copia(matrsime_t *destino, const matrsime_t *origen);

// --- text form ---
//     n                      a line of its own (written here; the reader's
//                            caller reads it)
//     n - 1 lines: line i holds, for j = i + 1 .. n - 1, "1" or "0"
// Sets the dimension to n (every pair 0, diagonal '1') and reads the n - 1
// lines; FALSO, the matrix empty (dimension 0), when a line is missing, of
// another length or holds another character.
BOOL matrsime_lee_txt(matrsime_t *matr, uint16_t n, FILE *fichero);
void matrsime_graba_txt(const matrsime_t *matr, FILE *fichero);
