// matrsime.cpp - symmetric yes/no relation between the pairs of n objects.
#define MODULO_FUENTE "matrsime (GEOM2D)"

#include "matrsime.h"

#include <string>

#include "veassert.h"
#include "velkspy.h"

// Bit of the pair (i, j), i != j, in either order: the pairs of the rows
// before the smaller index, sum over k = 1..i of (dimension - k), then the
// place of the larger one in its row.
static uint32_t posicion_par(uint16_t dimension, uint16_t i, uint16_t j)
{
    // Ordering the indices makes (i, j) and (j, i) share one bit; the formula below holds only for
    // i < j.
    if (i > j) {
        uint16_t t = i;
        i = j;
        j = t;
    }
    // With dimension 4, pair (1, 3) gives 4 - 1 + 1 = 4, after the three pairs of row 0 and pair
    // (1, 2). The casts keep the products in 32 unsigned bits, enough for any 16-bit dimension.
    return (uint32_t)i * dimension - (uint32_t)i * (i + 1u) / 2u + (uint32_t)(j - i - 1u);
}

matrsime_t *matrsime_crea(void)
{
    matrsime_t *matr = (matrsime_t *)mem_malloc(sizeof(matrsime_t));
    if (matr == NULL) return NULL;
    matr->bits = NULL;
    matr->diagonal = '0';
    matr->dimension = 0;
    matr->dim_total = 0;
    return matr;
}

void matrsime_libera(matrsime_t *matr)
{
    ASERTO_PUNTERO(matr);
    if (matr == NULL) return;
    if (matr->bits != NULL) arr_Destruir(matr->bits);
    mem_free(matr);
}

void matrsime_inicia(matrsime_t *matr, uint16_t dim, char diagonal)
{
    ASERTO_PUNTERO(matr);
    if (matr == NULL) return;
    ASERTO(dim>0);
    // The old array is sized for the old dimension, so it goes before the new one is made. The
    // null pointer matters for dimension 1, which creates no array.
    if (matr->bits != NULL) {
        arr_Destruir(matr->bits);
        matr->bits = NULL;
    }
    matr->dimension = dim;
    matr->dim_total = (uint32_t)dim * (dim - 1u) / 2u;
    matr->diagonal = diagonal;
    if (dim > 1) matr->bits = arr_Crear(matr->dim_total, elem_BIT, 0);
}

void matrsime_pon(matrsime_t *matr, uint16_t i, uint16_t j, BOOL valor)
{
    ASERTO_PUNTERO(matr);
    // Orders 0 and 1 have no pair to set, so they return before the index assertions.
    if (matr == NULL || matr->dimension < 2) return;
    ASERTO(i < matr->dimension);
    ASERTO(j < matr->dimension);
    ASERTO(i != j);
    // Bad indices and the diagonal leave the matrix unchanged; the diagonal is set only as a
    // whole, by matrsime_inicia or a copy.
    if (i >= matr->dimension || j >= matr->dimension || i == j || matr->bits == NULL) return;
    arr_SetBIT(matr->bits, posicion_par(matr->dimension, i, j), valor);
}

char matrsime_valor(const matrsime_t *matr, uint16_t i, uint16_t j)
{
    ASERTO_PUNTERO(matr);
    if (matr == NULL) return 0;
    ASERTO(i < matr->dimension);
    ASERTO(j < matr->dimension);
    if (i >= matr->dimension || j >= matr->dimension) return 0;
    // This is a character, not a bit: the default '0' is nonzero, so callers must not test a
    // diagonal answer as true or false.
    if (i == j) return matr->diagonal;
    ASERTO(matr->dim_total>0);
    uint32_t result = posicion_par(matr->dimension, i, j);
    ASERTO(result < matr->dim_total);
    if (result >= matr->dim_total || matr->bits == NULL) return 0;
    return arr_GetBIT(matr->bits, result) ? 1 : 0;
}

uint16_t matrsime_dimension(const matrsime_t *matr)
{
    ASERTO_PUNTERO(matr);
    return matr != NULL ? matr->dimension : 0;
}

int16_t matrsime_iguales(const matrsime_t *a, const matrsime_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL) return 0;
    if (a->diagonal != b->diagonal || a->dimension != b->dimension || a->dim_total != b->dim_total) return 0;
    for (uint32_t k = 0; k < a->dim_total; k++) {
        // A missing array reads as all zeros, and the && reduces each side to 0 or 1 so that the
        // comparison is between plain truth values.
        const BOOL x = a->bits != NULL && arr_GetBIT(a->bits, k);
        const BOOL y = b->bits != NULL && arr_GetBIT(b->bits, k);
        if (x != y) return 0;
    }
    return 1;
}

void matrsime_copia(matrsime_t *destino, const matrsime_t *origen)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(destino);
    // Copying a matrix onto itself must stop here, because the next step frees the destination's
    // bits before the source's are read.
    if (origen == NULL || destino == NULL || origen == destino) return;
    if (destino->bits != NULL) {
        arr_Destruir(destino->bits);
        destino->bits = NULL;
    }
    if (origen->bits != NULL) destino->bits = arr_Copiar(origen->bits);
    destino->diagonal = origen->diagonal;
    destino->dimension = origen->dimension;
    destino->dim_total = origen->dim_total;
}

// One line of the file without its end (CR LF or LF); FALSO at the end.
static BOOL lee_linea(FILE *f, std::string *linea)
{
    linea->clear();
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') linea->push_back((char)c);
    // A last line without a line end still counts; only the end of the file with nothing read is a
    // failure. An empty line succeeds here and is rejected by the caller's length check.
    if (c == EOF && linea->empty()) return FALSO;
    if (!linea->empty() && linea->back() == '\r') linea->pop_back();
    return CIERTO;
}

BOOL matrsime_lee_txt(matrsime_t *matr, uint16_t n, FILE *fichero)
{
    ASERTO_PUNTERO(matr);
    ASERTO_PUNTERO(fichero);
    if (matr == NULL || fichero == NULL || n == 0) return FALSO;
    // Starts every pair at 0, so the loop below stores only the ones. The previous contents are
    // lost even if the reading then fails.
    matrsime_inicia(matr, n, '1');
    std::string linea;
    // With n = 4 it expects lines of 3, 2 and 1 characters; with n = 1 it reads nothing and
    // succeeds.
    for (uint16_t i = 0; i + 1 < n; i++) {
        // the line of pair row i holds exactly n - 1 - i characters
        BOOL bien = lee_linea(fichero, &linea) && linea.size() == (size_t)(n - 1 - i);
        for (size_t k = 0; bien && k < linea.size(); k++) {
            // Character k of row i belongs to pair (i, i + 1 + k); the length check keeps that
            // second index at n - 1 or less.
            if (linea[k] != '0' && linea[k] != '1') bien = FALSO;
            else if (linea[k] == '1') matrsime_pon(matr, i, (uint16_t)(i + 1 + k), CIERTO);
        }
        if (!bien) {
            // Rows already read are dropped too, so a partial relation is not left behind; the
            // record itself stays with the caller and can be initialised again.
            if (matr->bits != NULL) arr_Destruir(matr->bits);
            matr->bits = NULL;
            matr->dimension = 0;
            matr->dim_total = 0;
            return FALSO;
        }
    }
    return CIERTO;
}

void matrsime_graba_txt(const matrsime_t *matr, FILE *fichero)
{
    ASERTO_PUNTERO(matr);
    ASERTO_PUNTERO(fichero);
    if (matr == NULL || fichero == NULL) return;
    fprintf(fichero, "%u\r\n", (unsigned)matr->dimension);
    for (uint16_t i = 0; i + 1 < matr->dimension; i++) {
        // Starting at i + 1 keeps the diagonal out of the text, where its character would be taken
        // as a one even when it is '0'.
        for (uint16_t j = (uint16_t)(i + 1); j < matr->dimension; j++) fputc(matrsime_valor(matr, i, j) ? '1' : '0', fichero);
        fputs("\r\n", fichero);
    }
}
