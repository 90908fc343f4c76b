// matrsime.cpp - symmetric yes/no relation between the pairs of n objects.
#define MODULO_FUENTE "matrsime (GEOM2D)"

#include "matrsime.h"

#include "veassert.h"
#include "velkspy.h"

// Bit of the pair (i, j), i != j, in either order: the pairs of the rows
// before the smaller index, sum over k = 1..i of (dimension - k), then the
// place of the larger one in its row.
static uint32_t posicion_par(uint16_t dimension, uint16_t i, uint16_t j)
{
    if (i > j) {
        uint16_t t = i;
        i = j;
        j = t;
    }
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
    if (matr == NULL || matr->dimension < 2) return;
    ASERTO(i < matr->dimension);
    ASERTO(j < matr->dimension);
    ASERTO(i != j);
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
    if (i == j) return matr->diagonal;
    ASERTO(matr->dim_total>0);
    uint32_t result = posicion_par(matr->dimension, i, j);
    ASERTO(result < matr->dim_total);
    if (result >= matr->dim_total || matr->bits == NULL) return 0;
    return arr_GetBIT(matr->bits, result) ? 1 : 0;
}
