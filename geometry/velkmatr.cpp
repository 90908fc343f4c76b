// velkmatr.cpp - dense and packed symmetric matrices, linear systems.
//
// A dense matrix is built whole or not at all: when memory cannot be had
// (only after an Ignore of the memory report) the creation frees what it took
// and gives NULL, so every matrix handed out has its row table and all its
// rows.  Functions that receive a NULL matrix report it and do nothing.
//
// The elimination checks its matrices once a call and then runs its row
// loops unchecked, two lanes at a time: at step k it scales row k from
// column k and works the other rows only right of column k (left of it row
// k holds zeros), which leaves every quotient and every coefficient of the
// solution as the row-by-row operations gave them.
#define MODULO_FUENTE "velkmatr (BASICOS)"

#include "velkmatr.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "veassert.h"
#include "velkspy.h"

// ---------------------------------------------------------------------------
// Dense matrices: creation and release
// ---------------------------------------------------------------------------

// Frees what a matrix holds without reporting; for half-built matrices.
static void libera_sin_aviso(vmatr_matriz_t *matriz)
{
    if (matriz->coeficientes != NULL) {
        // Rows that were not yet reached when an allocation failed are still NULL, because the row
        // table comes zeroed from mem_calloc. num_filas must already be set when this runs, since
        // it bounds the walk.
        for (uint16_t i = 0; i < matriz->num_filas; i++)
            if (matriz->coeficientes[i] != NULL) mem_free(matriz->coeficientes[i]);
        mem_free(matriz->coeficientes);
    }
    mem_free(matriz);
}

// Gives a matrix of zeros with 1 to 499 rows and columns, or NULL for sizes outside that range.
// Each row is a block of its own reached through the row table, which is what lets two rows be
// exchanged by swapping pointers. The caller owns the result and gives it back with
// vmatr_libera_matriz.
vmatr_matriz_t *vmatr_crea_matriz(uint16_t num_filas, uint16_t num_columnas)
{
    ASERTO(num_filas > 0);
    ASERTO(num_columnas > 0);
    ASERTO(num_filas < 500);
    ASERTO(num_columnas < 500);
    if (num_filas == 0 || num_columnas == 0 || num_filas >= 500 || num_columnas >= 500)
        return NULL;

    vmatr_matriz_t *matriz = (vmatr_matriz_t *)mem_malloc(sizeof(vmatr_matriz_t));
    if (matriz == NULL) return NULL;
    // The sizes are written before any row is requested because libera_sin_aviso reads num_filas
    // when the creation has to be undone halfway.
    matriz->num_filas = num_filas;
    matriz->num_columnas = num_columnas;
    matriz->coeficientes = (double **)mem_calloc(num_filas, sizeof(double *));
    if (matriz->coeficientes == NULL) {
        mem_free(matriz);
        return NULL;
    }
    for (uint16_t i = 0; i < num_filas; i++) {
        // The zero fill matters to callers: the identity writes just its diagonal and relies on
        // the remaining coefficients being 0.
        matriz->coeficientes[i] = (double *)mem_calloc(num_columnas, sizeof(double));
        if (matriz->coeficientes[i] == NULL) {
            libera_sin_aviso(matriz);
            return NULL;
        }
    }
    return matriz;
}

vmatr_matriz_t *vmatr_crea_matriz_identidad(uint16_t n)
{
    vmatr_matriz_t *matriz = vmatr_crea_matriz(n, n);
    if (matriz == NULL) return NULL;
    for (uint16_t i = 0; i < n; i++) matriz->coeficientes[i][i] = 1.;
    return matriz;
}

// Deep copy: the rows are new blocks, so changing the copy leaves the original as it was. The
// solvers below depend on this to keep their inputs intact.
vmatr_matriz_t *vmatr_copia_matriz(const vmatr_matriz_t *original)
{
    ASERTO_PUNTERO(original);
    if (original == NULL) return NULL;
    vmatr_matriz_t *copia = vmatr_crea_matriz(original->num_filas, original->num_columnas);
    if (copia == NULL) return NULL;
    // Copied row by row, because the rows of a matrix are separate blocks and not one contiguous
    // array.
    for (uint16_t i = 0; i < original->num_filas; i++)
        memcpy(copia->coeficientes[i], original->coeficientes[i], original->num_columnas * sizeof(double));
    return copia;
}

// The sizes are exchanged on creation, so a 2 x 3 original gives a 3 x 2 result, and coefficient
// (0, 2) ends up at (2, 0).
vmatr_matriz_t *vmatr_traspuesta_matriz(const vmatr_matriz_t *original)
{
    ASERTO_PUNTERO(original);
    if (original == NULL) return NULL;
    vmatr_matriz_t *traspuesta = vmatr_crea_matriz(original->num_columnas, original->num_filas);
    if (traspuesta == NULL) return NULL;
    for (uint16_t i = 0; i < original->num_filas; i++)
        for (uint16_t j = 0; j < original->num_columnas; j++)
            traspuesta->coeficientes[j][i] = original->coeficientes[i][j];
    return traspuesta;
}

void vmatr_libera_matriz(vmatr_matriz_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO(matriz->num_filas > 0.);
    ASERTO(matriz->num_columnas > 0.);
    ASERTO_PUNTERO(matriz->coeficientes);
    if (matriz->coeficientes != NULL) {
        // Unlike libera_sin_aviso, a missing row is reported here, since a finished matrix has
        // every one of its rows. The rows go before the table that holds their addresses, and the
        // record goes last.
        for (uint16_t i = 0; i < matriz->num_filas; i++) {
            double *fila = matriz->coeficientes[i];
            ASERTO_PUNTERO(fila);
            if (fila != NULL) mem_free(fila);
        }
        mem_free(matriz->coeficientes);
    }
    mem_free(matriz);
}

// Same release behind a void pointer signature, for places that take a generic release function.
// The pointer must come from one of the functions that create dense matrices, as nothing here can
// check its type.
void vmatr_libera_matriz_cb(void *puntero)
{
    vmatr_libera_matriz((vmatr_matriz_t *)puntero);
}

// ---------------------------------------------------------------------------
// Access
// ---------------------------------------------------------------------------

// The address of coefficient (fila, columna), or NULL after a reported check.
static double *coeficiente(const vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna)
{
    // The single-coefficient accessors all pass through here, so each call pays for the full set
    // of checks. The loops over whole matrices check their sizes once and then index the rows
    // directly.
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return NULL;
    ASERTO(fila < matriz->num_filas);
    ASERTO(columna < matriz->num_columnas);
    ASERTO_PUNTERO(matriz->coeficientes);
    if (fila >= matriz->num_filas || columna >= matriz->num_columnas || matriz->coeficientes == NULL)
        return NULL;
    double *fila_matriz = matriz->coeficientes[fila];
    ASERTO_PUNTERO(fila_matriz);
    if (fila_matriz == NULL) return NULL;
    return &fila_matriz[columna];
}

uint16_t vmatr_num_filas_matriz(const vmatr_matriz_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    return matriz != NULL ? matriz->num_filas : 0;
}

uint16_t vmatr_num_columnas_matriz(const vmatr_matriz_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    return matriz != NULL ? matriz->num_columnas : 0;
}

// A rejected access gives 0., which cannot be told apart from a stored zero by the value alone.
double vmatr_get_coef_matriz(const vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna)
{
    const double *c = coeficiente(matriz, fila, columna);
    return c != NULL ? *c : 0.;
}

void vmatr_set_coef_matriz(vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna, double valor)
{
    double *c = coeficiente(matriz, fila, columna);
    if (c != NULL) *c = valor;
}

// Accumulates onto what is already there, so contributions to the same coefficient can be added
// one call at a time. Nothing is written when the indices are out of range.
void vmatr_suma_coef_matriz(vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna, double valor)
{
    double *c = coeficiente(matriz, fila, columna);
    if (c != NULL) *c += valor;
}

// ---------------------------------------------------------------------------
// Row and column operations
// ---------------------------------------------------------------------------

void vmatr_intercambia_filas(vmatr_matriz_t *matriz, uint16_t fila1, uint16_t fila2)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO(fila1 < matriz->num_filas);
    ASERTO(fila2 < matriz->num_filas);
    ASERTO(fila1 != fila2);
    if (fila1 >= matriz->num_filas || fila2 >= matriz->num_filas) return;
    // Only the two row pointers change places, whatever the number of columns. A row address taken
    // before the exchange keeps pointing at the same numbers, which now belong to the other row
    // index, so it has to be read again from the table.
    std::swap(matriz->coeficientes[fila1], matriz->coeficientes[fila2]);
}

void vmatr_intercambia_columnas(vmatr_matriz_t *matriz, uint16_t columna1, uint16_t columna2)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO(columna1 < matriz->num_columnas);
    ASERTO(columna2 < matriz->num_columnas);
    ASERTO(columna1 != columna2);
    if (columna1 >= matriz->num_columnas || columna2 >= matriz->num_columnas) return;
    // Columns have no pointer of their own, so this exchange touches two numbers in every row and
    // costs more than exchanging rows.
    for (uint16_t i = 0; i < matriz->num_filas; i++)
        std::swap(matriz->coeficientes[i][columna1], matriz->coeficientes[i][columna2]);
}

void vmatr_multiplica_fila(vmatr_matriz_t *matriz, uint16_t fila_a_multiplicar, double factor)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO(fila_a_multiplicar < matriz->num_filas);
    if (fila_a_multiplicar >= matriz->num_filas) return;
    double *fila = matriz->coeficientes[fila_a_multiplicar];
    for (uint16_t j = 0; j < matriz->num_columnas; j++) fila[j] *= factor;
}

void vmatr_resta_fila(vmatr_matriz_t *matriz, uint16_t fila_a_restar, double factor,
                      uint16_t fila_donde_se_resta)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO(fila_a_restar < matriz->num_filas);
    ASERTO(fila_donde_se_resta < matriz->num_filas);
    ASERTO(fila_donde_se_resta != fila_a_restar);
    // The same row on both sides is refused: the row would be subtracted from itself while it is
    // being read, which is not an elimination step.
    if (fila_a_restar >= matriz->num_filas || fila_donde_se_resta >= matriz->num_filas ||
        fila_donde_se_resta == fila_a_restar)
        return;
    const double *origen = matriz->coeficientes[fila_a_restar];
    double *destino = matriz->coeficientes[fila_donde_se_resta];
    // With factor 3, a source row (1, 2) and a target row (5, 7), the target becomes (2, 1). The
    // source row is left unchanged.
    for (uint16_t j = 0; j < matriz->num_columnas; j++) destino[j] -= factor * origen[j];
}

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

void vmatr_suma_matrices(vmatr_matriz_t *matriz_base, const vmatr_matriz_t *matriz_a_sumar, double factor)
{
    // Adds factor times the second matrix in place, so a factor of -1 subtracts it. A mismatch in
    // sizes is reported and leaves the base as it was, with no partial sum.
    ASERTO_PUNTERO(matriz_base);
    ASERTO_PUNTERO(matriz_a_sumar);
    if (matriz_base == NULL || matriz_a_sumar == NULL) return;
    ASERTO(matriz_base->num_filas == matriz_a_sumar->num_filas);
    ASERTO(matriz_base->num_columnas == matriz_a_sumar->num_columnas);
    if (matriz_base->num_filas != matriz_a_sumar->num_filas ||
        matriz_base->num_columnas != matriz_a_sumar->num_columnas)
        return;
    for (uint16_t i = 0; i < matriz_base->num_filas; i++)
        for (uint16_t j = 0; j < matriz_base->num_columnas; j++)
            matriz_base->coeficientes[i][j] += factor * matriz_a_sumar->coeficientes[i][j];
}

void vmatr_suma_submatriz(vmatr_matriz_t *matriz_base, const vmatr_matriz_t *matriz_a_sumar,
                          uint16_t fila, uint16_t columna)
{
    ASERTO_PUNTERO(matriz_base);
    ASERTO_PUNTERO(matriz_a_sumar);
    if (matriz_base == NULL || matriz_a_sumar == NULL) return;
    ASERTO(matriz_base->num_filas >= matriz_a_sumar->num_filas + fila);
    ASERTO(matriz_base->num_columnas >= matriz_a_sumar->num_columnas + columna);
    // The sums of 16-bit sizes are made in int, so a large offset cannot wrap round and slip past
    // the test. A 2 x 2 matrix placed at row 3 needs a base of at least 5 rows.
    if (matriz_base->num_filas < matriz_a_sumar->num_filas + fila ||
        matriz_base->num_columnas < matriz_a_sumar->num_columnas + columna)
        return;
    for (uint16_t i = 0; i < matriz_a_sumar->num_filas; i++)
        for (uint16_t j = 0; j < matriz_a_sumar->num_columnas; j++)
            matriz_base->coeficientes[fila + i][columna + j] += matriz_a_sumar->coeficientes[i][j];
}

void vmatr_suma_bloque(vmatr_matriz_t *matriz_base, uint16_t fila_base, uint16_t columna_base,
                       const vmatr_matriz_t *matriz, uint16_t fila_matriz, uint16_t columna_matriz,
                       uint16_t num_filas, uint16_t num_columnas)
{
    ASERTO_PUNTERO(matriz_base);
    ASERTO_PUNTERO(matriz);
    if (matriz_base == NULL || matriz == NULL) return;
    ASERTO(fila_base + num_filas <= matriz_base->num_filas);
    ASERTO(columna_base + num_columnas <= matriz_base->num_columnas);
    ASERTO(fila_matriz + num_filas <= matriz->num_filas);
    ASERTO(columna_matriz + num_columnas <= matriz->num_columnas);
    // Both rectangles, the one read and the one written, must fit whole in their matrices. The
    // test comes before the first addition, so a block that does not fit is dropped entirely and
    // not cut at the edge.
    if (fila_base + num_filas > matriz_base->num_filas || columna_base + num_columnas > matriz_base->num_columnas ||
        fila_matriz + num_filas > matriz->num_filas || columna_matriz + num_columnas > matriz->num_columnas)
        return;
    for (uint16_t i = 0; i < num_filas; i++)
        for (uint16_t j = 0; j < num_columnas; j++)
            matriz_base->coeficientes[fila_base + i][columna_base + j] +=
                matriz->coeficientes[fila_matriz + i][columna_matriz + j];
}

// P = A.B (traspuesta FALSO) or At.B (CIERTO) into a zeroed P that is
// neither factor.  Each sum runs over k in order and leaves out the terms
// whose element of A is exactly zero.
static void producto(vmatr_matriz_t *p, const vmatr_matriz_t *a, const vmatr_matriz_t *b, BOOL traspuesta)
{
    // The target is cleared first because both branches accumulate into it. This is also why it
    // may not be one of the factors: the clearing would wipe out the numbers about to be read.
    for (uint16_t i = 0; i < p->num_filas; i++)
        memset(p->coeficientes[i], 0, p->num_columnas * sizeof(double));
    if (!traspuesta) {
        for (uint16_t i = 0; i < a->num_filas; i++) {
            double *fila_p = p->coeficientes[i];
            for (uint16_t k = 0; k < a->num_columnas; k++) {
                double aik = a->coeficientes[i][k];
                // Besides saving a whole pass over the row, the skip has an effect on the result:
                // a zero in A facing an infinity or a NaN in B adds nothing, where the plain
                // multiplication would give NaN.
                if (aik == 0.) continue;
                const double *fila_b = b->coeficientes[k];
                // The inner loop runs along a row of B and a row of P, which are contiguous in
                // memory. Putting j innermost avoids jumping from row block to row block for each
                // term.
                for (uint16_t j = 0; j < b->num_columnas; j++) fila_p[j] += aik * fila_b[j];
            }
        }
    } else {
        // For At.B the shared index k is the outer loop, so A is still read along its rows and no
        // transposed copy is needed. Element (k, i) of A spreads row k of B onto row i of P.
        for (uint16_t k = 0; k < a->num_filas; k++) {
            const double *fila_b = b->coeficientes[k];
            for (uint16_t i = 0; i < a->num_columnas; i++) {
                double aki = a->coeficientes[k][i];
                if (aki == 0.) continue;
                double *fila_p = p->coeficientes[i];
                for (uint16_t j = 0; j < b->num_columnas; j++) fila_p[j] += aki * fila_b[j];
            }
        }
    }
}

// Writes into an existing target of the right size; when the target is one
// of the factors the product is made aside and its rows take the target's.
static void producto_en(vmatr_matriz_t *p, const vmatr_matriz_t *a, const vmatr_matriz_t *b, BOOL traspuesta)
{
    // Pointer comparison is enough to detect the overlap, because each matrix owns its rows. In
    // the common case the product is written straight into the target without a temporary.
    if (p != a && p != b) {
        producto(p, a, b, traspuesta);
        return;
    }
    vmatr_matriz_t *aparte = vmatr_crea_matriz(p->num_filas, p->num_columnas);
    // Without memory for the temporary the target keeps its previous contents, since nothing has
    // been written to it yet.
    if (aparte == NULL) return;
    producto(aparte, a, b, traspuesta);
    // Both matrices have the same sizes, so exchanging the row tables hands over the product
    // without copying it. The temporary is left holding the old rows, and its release frees them.
    // Row addresses taken from the target before the call are no longer valid afterwards.
    std::swap(p->coeficientes, aparte->coeficientes);
    vmatr_libera_matriz(aparte);
}

// A of r x s times B of s x c gives a new r x c matrix owned by the caller. NULL comes back for a
// NULL factor, for inner sizes that differ or when the result cannot be created.
vmatr_matriz_t *vmatr_producto_matrices(const vmatr_matriz_t *matriz_cambio, const vmatr_matriz_t *matriz_columnas)
{
    ASERTO_PUNTERO(matriz_cambio);
    ASERTO_PUNTERO(matriz_columnas);
    if (matriz_cambio == NULL || matriz_columnas == NULL) return NULL;
    ASERTO(matriz_cambio->num_columnas == matriz_columnas->num_filas);
    if (matriz_cambio->num_columnas != matriz_columnas->num_filas) return NULL;
    vmatr_matriz_t *resultado = vmatr_crea_matriz(matriz_cambio->num_filas, matriz_columnas->num_columnas);
    if (resultado != NULL) producto(resultado, matriz_cambio, matriz_columnas, FALSO);
    return resultado;
}

// Reuses a target that already has the size of the result, which avoids an allocation per product.
// The target may be one of the factors when the sizes allow it, because producto_en then works
// aside.
void vmatr_producto_matrices_en(vmatr_matriz_t *matriz_producto, const vmatr_matriz_t *matriz_cambio,
                                const vmatr_matriz_t *matriz_columnas)
{
    ASERTO_PUNTERO(matriz_producto);
    ASERTO_PUNTERO(matriz_cambio);
    ASERTO_PUNTERO(matriz_columnas);
    if (matriz_producto == NULL || matriz_cambio == NULL || matriz_columnas == NULL) return;
    ASERTO(matriz_cambio->num_columnas == matriz_columnas->num_filas);
    uint16_t num_filas = matriz_cambio->num_filas;
    uint16_t num_columnas = matriz_columnas->num_columnas;
    ASERTO(matriz_producto->num_filas == num_filas);
    ASERTO(matriz_producto->num_columnas == num_columnas);
    if (matriz_cambio->num_columnas != matriz_columnas->num_filas || matriz_producto->num_filas != num_filas ||
        matriz_producto->num_columnas != num_columnas)
        return;
    producto_en(matriz_producto, matriz_cambio, matriz_columnas, FALSO);
}

// Computes At.B directly, so it is the row counts of the two factors that have to agree. With A of
// 4 x 2 and B of 4 x 3 the result is 2 x 3.
vmatr_matriz_t *vmatr_producto_traspuesta(const vmatr_matriz_t *matriz_cambio, const vmatr_matriz_t *matriz_columnas)
{
    ASERTO_PUNTERO(matriz_cambio);
    ASERTO_PUNTERO(matriz_columnas);
    if (matriz_cambio == NULL || matriz_columnas == NULL) return NULL;
    ASERTO(matriz_cambio->num_filas == matriz_columnas->num_filas);
    if (matriz_cambio->num_filas != matriz_columnas->num_filas) return NULL;
    vmatr_matriz_t *resultado = vmatr_crea_matriz(matriz_cambio->num_columnas, matriz_columnas->num_columnas);
    if (resultado != NULL) producto(resultado, matriz_cambio, matriz_columnas, CIERTO);
    return resultado;
}

void vmatr_producto_traspuesta_en(vmatr_matriz_t *matriz_producto, const vmatr_matriz_t *matriz_cambio,
                                  const vmatr_matriz_t *matriz_columnas)
{
    ASERTO_PUNTERO(matriz_producto);
    ASERTO_PUNTERO(matriz_cambio);
    ASERTO_PUNTERO(matriz_columnas);
    if (matriz_producto == NULL || matriz_cambio == NULL || matriz_columnas == NULL) return;
    ASERTO(matriz_cambio->num_filas == matriz_columnas->num_filas);
    // The product has as many rows as the first factor has columns, because that factor enters
    // transposed.
    uint16_t num_filas = matriz_cambio->num_columnas;
    uint16_t num_columnas = matriz_columnas->num_columnas;
    ASERTO(matriz_producto->num_filas == num_filas);
    ASERTO(matriz_producto->num_columnas == num_columnas);
    if (matriz_cambio->num_filas != matriz_columnas->num_filas || matriz_producto->num_filas != num_filas ||
        matriz_producto->num_columnas != num_columnas)
        return;
    producto_en(matriz_producto, matriz_cambio, matriz_columnas, CIERTO);
}

// Rule of Sarrus on rows f0, f1, f2 and columns c0, c1, c2.
static double sarrus(const double *f0, const double *f1, const double *f2, int c0, int c1, int c2)
{
    return f0[c0] * f1[c1] * f2[c2] + f0[c1] * f1[c2] * f2[c0] + f0[c2] * f1[c0] * f2[c1]
         - f0[c2] * f1[c1] * f2[c0] - f0[c0] * f1[c2] * f2[c1] - f0[c1] * f1[c0] * f2[c2];
}

// Closed formulas for sizes 1 to 4; a larger matrix is reported and gives 0. That value is also
// the answer for a matrix that is NULL or not square, so a 0 does not by itself mean a singular
// matrix. The matrix is not modified.
double vmatr_determinante_matriz(const vmatr_matriz_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return 0.;
    ASERTO(matriz->num_filas == matriz->num_columnas);
    ASERTO(matriz->num_filas > 0);
    if (matriz->num_filas != matriz->num_columnas || matriz->num_filas == 0) return 0.;
    double *const *a = matriz->coeficientes;
    switch (matriz->num_filas) {
    case 1:
        return a[0][0];
    case 2:
        return a[0][0] * a[1][1] - a[1][0] * a[0][1];
    case 3:
        return sarrus(a[0], a[1], a[2], 0, 1, 2);
    case 4: {
        // Along the first column; the minor of row i keeps the other rows.
        double determinante = 0.;
        for (int i = 0; i < 4; i++) {
            // A zero in the first column cancels its whole term, so the 3 x 3 minor is not worked
            // out.
            if (a[i][0] == 0.) continue;
            const double *f[3];
            // Collects the three rows other than i in their original order, which the sign rule
            // below requires. For i = 1 they are rows 0, 2 and 3, and the term enters with a minus
            // sign.
            for (int r = 0, n = 0; r < 4; r++)
                if (r != i) f[n++] = a[r];
            double termino = a[i][0] * sarrus(f[0], f[1], f[2], 1, 2, 3);
            determinante += (i % 2 == 0) ? termino : -termino;
        }
        return determinante;
    }
    default:
        ERROR_INTERNO();
        return 0.;
    }
}

// ---------------------------------------------------------------------------
// Linear algebra
// ---------------------------------------------------------------------------

// Two doubles at once: each lane does the scalar operation, rounded alike,
// on whatever vectors the target has.
typedef double doble2_t __attribute__((vector_size(2 * sizeof(double))));
// Integer lanes of the same width as the doubles, so that the bits of a double can be masked
// without converting its value.
typedef int64_t entero2_t __attribute__((vector_size(2 * sizeof(double))));

static inline doble2_t carga2(const double *p)
{
    // Loading through memcpy puts no alignment requirement on p. The elimination starts its ranges
    // at column k + 1, which falls on odd and even positions alike.
    doble2_t v;
    memcpy(&v, p, sizeof v);
    return v;
}

// Largest |fila[j]| for j from desde to hasta (0 when none is above 0); a
// NaN is passed over, as the scalar "valor > maximo" test passes it.
static double maximo_absoluto(const double *fila, uint16_t desde, uint16_t hasta)
{
    // The range takes desde and leaves out hasta, and desde may not exceed hasta: the subtraction
    // below is unsigned and would wrap to a huge length.
    uint32_t j = desde;
    double maximo = 0.;
    // Shorter ranges go directly to the scalar loop at the end. From 8 values on, four are taken
    // per turn in two independent pairs of running maxima.
    if (hasta - j >= 8) {
        const entero2_t sin_signo = {INT64_MAX, INT64_MAX};   // all but the sign bit
        doble2_t m0 = {0., 0.}, m1 = {0., 0.};
        for (; j + 4 <= hasta; j += 4) {
            doble2_t v0 = (doble2_t)((entero2_t)carga2(fila + j) & sin_signo);
            doble2_t v1 = (doble2_t)((entero2_t)carga2(fila + j + 2) & sin_signo);
            // The comparison and the choice are made lane by lane. A NaN compares false, so its
            // lane keeps the maximum it had.
            m0 = v0 > m0 ? v0 : m0;
            m1 = v1 > m1 ? v1 : m1;
        }
        for (double x : {m0[0], m0[1], m1[0], m1[1]})
            if (x > maximo) maximo = x;
    }
    // Finishes what the blocks of four left over. For columns 1 to 11 (hasta = 12) the blocks
    // start at 1 and 5, and this loop takes 9, 10 and 11.
    for (; j < hasta; j++)
        if (fabs(fila[j]) > maximo) maximo = fabs(fila[j]);
    return maximo;
}

// destino[j] -= factor x origen[j] for j from desde to hasta.
static inline void resta_tramo(double *__restrict destino, const double *__restrict origen, double factor,
                               uint16_t desde, uint16_t hasta)
{
    // The two ranges may not overlap, as __restrict promises the compiler. The elimination meets
    // this by never subtracting the pivot row from itself. An empty range, such as the columns
    // right of the last pivot, does nothing.
    uint32_t j = desde;
    const doble2_t f = {factor, factor};
    for (; j + 4 <= hasta; j += 4) {
        doble2_t d0 = carga2(destino + j), d1 = carga2(destino + j + 2);
        d0 -= f * carga2(origen + j);
        d1 -= f * carga2(origen + j + 2);
        // The results are stored through memcpy for the same reason as the loads: the row position
        // need not be aligned to a pair of doubles.
        memcpy(destino + j, &d0, sizeof d0);
        memcpy(destino + j + 2, &d1, sizeof d1);
    }
    for (; j < hasta; j++) destino[j] -= factor * origen[j];
}

// Looks for the coefficient of largest magnitude in the block that starts at (fila_columna_minima,
// fila_columna_minima) and reaches the last row and column. It returns that magnitude without its
// sign, so the caller must read the pivot itself from the matrix. The position comes back through
// the two pointers.
double vmatr_busca_pivote(const vmatr_matriz_t *matriz, uint16_t fila_columna_minima,
                          uint16_t *fila_maximo, uint16_t *columna_maximo)
{
    ASERTO_PUNTERO(matriz);
    ASERTO_PUNTERO(fila_maximo);
    ASERTO_PUNTERO(columna_maximo);
    if (matriz == NULL || fila_maximo == NULL || columna_maximo == NULL) return 0.;
    // The search expects at least two rows and two columns left. For the last pivot there is
    // nothing to choose, and vmatr_gauss_jordan does not call it then.
    ASERTO_TEXTO(fila_columna_minima + (unsigned short)1 < matriz->num_filas,
                 "fila_columna_minima + (unsigned short)1 < matriz_coeficientes->num_filas");
    ASERTO_TEXTO(fila_columna_minima + (unsigned short)1 < matriz->num_columnas,
                 "fila_columna_minima + (unsigned short)1 < matriz_coeficientes->num_columnas");
    // Each row's largest value first; only a row that beats the block's
    // maximum is walked again for the first place that holds it, so the
    // first of equal maxima in row order still wins.
    const uint16_t num_filas = matriz->num_filas, num_columnas = matriz->num_columnas;
    // The starting corner is the answer when nothing beats 0, so both outputs are valid positions
    // even for a block of zeros.
    uint16_t fila = fila_columna_minima, columna = fila_columna_minima;
    double valor_maximo = 0.;
    for (uint16_t i = fila_columna_minima; i < num_filas; i++) {
        const double *f = matriz->coeficientes[i];
        double m = maximo_absoluto(f, fila_columna_minima, num_columnas);
        // The strict comparison makes the earlier row win a tie. With rows (1, -4) and (4, 2), the
        // pivot is the -4 of the first row, column 1.
        if (m > valor_maximo) {
            // This walk needs no upper bound: m was taken from this same row and range, so some
            // |f[j]| equals it exactly.
            uint16_t j = fila_columna_minima;
            while (fabs(f[j]) != m) j++;
            valor_maximo = m;
            fila = i;
            columna = j;
        }
    }
    *fila_maximo = fila;
    *columna_maximo = columna;
    // A block without any value above 0 in magnitude means a singular matrix. It is reported here,
    // and the 0. returned tells the elimination to stop.
    ASERTO(valor_maximo > 0.);
    ASERTO(*fila_maximo >= fila_columna_minima);
    ASERTO(*columna_maximo >= fila_columna_minima);
    return valor_maximo;
}

// Solves A.X = B in place by elimination with complete pivoting; B may have several columns and
// ends up holding X, while A is used up. Take A = (1, 4; 2, 3) and B = (9; 8). The pivot 4 is in
// column 1, so the columns are exchanged and the rows become (4, 1; 3, 2). The first step leaves B
// = (2.25; 1.25) and the second leaves (2; 1), still in the order unknown 1, unknown 0.
void vmatr_gauss_jordan(vmatr_matriz_t *matriz_coeficientes, vmatr_matriz_t *terminos_independientes)
{
    ASERTO_PUNTERO(matriz_coeficientes);
    ASERTO_PUNTERO(terminos_independientes);
    if (matriz_coeficientes == NULL || terminos_independientes == NULL) return;
    ASERTO(matriz_coeficientes->num_filas == matriz_coeficientes->num_columnas);
    ASERTO(matriz_coeficientes->num_filas == terminos_independientes->num_filas);
    if (matriz_coeficientes->num_filas != matriz_coeficientes->num_columnas ||
        matriz_coeficientes->num_filas != terminos_independientes->num_filas)
        return;

    vmatr_matriz_t *a = matriz_coeficientes;
    vmatr_matriz_t *b = terminos_independientes;
    const uint16_t n = a->num_filas, m = b->num_columnas;

    // variable[c]: the unknown that column c of A stands for after the
    // column exchanges of the complete pivoting.
    uint16_t *variable = (uint16_t *)mem_malloc(n * sizeof(uint16_t));
    if (variable == NULL) return;
    for (uint16_t k = 0; k < n; k++) variable[k] = k;

    for (uint16_t k = 0; k < n; k++) {
        uint16_t fila_pivote = k, columna_pivote = k;
        // The negated comparison also stops on a NaN. In the last step there is a single candidate
        // and the search is skipped, so the pivot is tested again once it has been read.
        if (k + 1 < n && !(vmatr_busca_pivote(a, k, &fila_pivote, &columna_pivote) > 0.))
            break;   // singular, already reported: no solution to be had
        // Exchanging two equations alters neither the unknowns nor the solution, provided that the
        // right-hand sides move along with them.
        if (fila_pivote != k) {
            vmatr_intercambia_filas(a, k, fila_pivote);
            vmatr_intercambia_filas(b, k, fila_pivote);
        }
        // Exchanging columns of A renames its unknowns and leaves the equations alone, so B is not
        // touched here. The change is noted in variable and undone on B at the end; without that
        // note the solutions would come out in the wrong rows.
        if (columna_pivote != k) {
            vmatr_intercambia_columnas(a, k, columna_pivote);
            std::swap(variable[k], variable[columna_pivote]);
        }
        // Read only after both exchanges, when the chosen coefficient has reached the diagonal,
        // and with its sign.
        double pivote = a->coeficientes[k][k];
        ASERTO(fabs(pivote) > 0.);
        if (!(fabs(pivote) > 0.)) break;
        if (a == b) {   // one matrix on both sides: every row operation on it twice
            vmatr_multiplica_fila(a, k, 1. / pivote);
            vmatr_multiplica_fila(b, k, 1. / pivote);
            for (uint16_t i = 0; i < n; i++) {
                if (i == k) continue;
                double f = a->coeficientes[i][k];
                if (f != 0.) {
                    vmatr_resta_fila(a, k, f, i);
                    vmatr_resta_fila(b, k, f, i);
                }
                a->coeficientes[i][k] = 0.;
            }
            continue;
        }
        // Columns left of k hold zeros in row k by now, and column k is set
        // to 0 below: only the columns right of k are worked in A.  Sizes
        // and rows were checked above, so the loops run unchecked.
        const double inverso = 1. / pivote;
        // These addresses are taken after the row exchange, because the exchange swaps the
        // pointers in the row tables. Taken earlier they would name the wrong rows.
        double *const fila_a = a->coeficientes[k], *const fila_b = b->coeficientes[k];
        for (uint16_t j = k; j < n; j++) fila_a[j] *= inverso;
        for (uint16_t j = 0; j < m; j++) fila_b[j] *= inverso;
        // Rows above the pivot are cleared as well as those below, so A is reduced towards the
        // identity and no back substitution is needed.
        for (uint16_t i = 0; i < n; i++) {
            if (i == k) continue;
            double *const destino = a->coeficientes[i];
            // The factor is read before the column is set to 0, and the same factor serves A and B
            // so that both sides of the equation change alike.
            double f = destino[k];
            if (f != 0.) {
                resta_tramo(destino, fila_a, f, (uint16_t)(k + 1), n);
                resta_tramo(b->coeficientes[i], fila_b, f, 0, m);
            }
            // Written as an exact zero and not left to the subtraction, whose rounding could leave
            // a small residue in the column.
            destino[k] = 0.;
        }
    }

    // Row c of B holds unknown variable[c]: put every unknown back in its row.
    for (uint16_t p = 0; p < n; p++) {
        // Rows before p already hold their own unknown, so the search starts at p. In the example
        // of the heading variable is (1, 0): for p = 0 the search finds j = 1, rows 0 and 1 of B
        // are exchanged, and the solution reads (1; 2).
        uint16_t j = p;
        while (j < n && variable[j] != p) j++;
        ASERTO_TEXTO(j < n, "j < terminos_independientes->num_filas");
        if (j >= n) break;
        if (j != p) {
            vmatr_intercambia_filas(b, p, j);
            // The unknown that was in row p now lives in row j. Entry p needs no update, because
            // later searches start beyond it.
            variable[j] = variable[p];
        }
    }
    mem_free(variable);
}

// Works on copies, so neither argument changes. This also means that the same matrix may be passed
// on both sides, since the elimination receives two different ones. Each column of the right-hand
// side is a separate system, and the caller owns the matrix returned.
vmatr_matriz_t *vmatr_resuelve_sistema(const vmatr_matriz_t *matriz_coeficientes,
                                       const vmatr_matriz_t *terminos_independientes)
{
    ASERTO_PUNTERO(matriz_coeficientes);
    ASERTO_PUNTERO(terminos_independientes);
    if (matriz_coeficientes == NULL || terminos_independientes == NULL) return NULL;
    vmatr_matriz_t *a = vmatr_copia_matriz(matriz_coeficientes);
    if (a == NULL) return NULL;
    vmatr_matriz_t *x = vmatr_copia_matriz(terminos_independientes);
    // When the second copy could not be made the elimination is skipped, yet the first copy still
    // has to be freed, and NULL is returned.
    if (x != NULL) vmatr_gauss_jordan(a, x);
    vmatr_libera_matriz(a);
    return x;
}

vmatr_matriz_t *vmatr_inversa_matriz(const vmatr_matriz_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return NULL;
    vmatr_matriz_t *a = vmatr_copia_matriz(matriz);
    if (a == NULL) return NULL;
    // Solving against the identity gives the inverse: column c of the result is the solution for
    // the unit vector c.
    vmatr_matriz_t *inversa = vmatr_crea_matriz_identidad(matriz->num_filas);
    if (inversa != NULL) vmatr_gauss_jordan(a, inversa);
    vmatr_libera_matriz(a);
    return inversa;
}

// ---------------------------------------------------------------------------
// Fixed size
// ---------------------------------------------------------------------------

void vmatr_inversa_3x3(double m[3][3])
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    // The cofactors go to a separate array because each one reads four elements of m, which must
    // all keep their original values until the last cofactor is made.
    double cofactor[3][3];
    for (int i = 0; i < 3; i++) {
        // f0 and f1 are the two rows other than i, in ascending order: 1 and 2 for i = 0, 0 and 2
        // for i = 1, 0 and 1 for i = 2. The columns c0 and c1 are chosen in the same way from j.
        int f0 = (i == 0) ? 1 : 0, f1 = (i == 2) ? 1 : 2;
        for (int j = 0; j < 3; j++) {
            int c0 = (j == 0) ? 1 : 0, c1 = (j == 2) ? 1 : 2;
            double menor = m[f0][c0] * m[f1][c1] - m[f1][c0] * m[f0][c1];
            cofactor[i][j] = ((i + j) % 2 == 0) ? menor : -menor;
        }
    }
    double d = m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2])
             - m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2])
             + m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    ASERTO(d != 0.);
    // An exactly zero determinant leaves m as it was. The test has no tolerance, so a very small
    // determinant goes on to the division.
    if (d == 0.) return;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) m[i][j] = cofactor[j][i] / d;
}

void vmatr_inversa_2x2(double m[2][2])
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    double d = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    ASERTO(d != 0.);
    if (d == 0.) return;
    // m[0][0] is overwritten first and is still needed for m[1][1], so it is kept aside. For (4,
    // 7; 2, 6) the determinant is 10 and the result is (0.6, -0.7; -0.2, 0.4).
    double a00 = m[0][0];
    m[0][0] = m[1][1] / d;
    m[0][1] = -m[0][1] / d;
    m[1][0] = -m[1][0] / d;
    m[1][1] = a00 / d;
}

void vmatr_producto_3x3_vector(const double m[3][3], const double v[3], double r[3])
{
    ASERTO_PUNTERO(m);
    ASERTO_PUNTERO(v);
    ASERTO_PUNTERO(r);
    if (m == NULL || v == NULL || r == NULL) return;
    for (int i = 0; i < 3; i++) {
        // r must be a different array from v: r[0] is written before the second and third rows
        // read v[0].
        r[i] = 0.;
        for (int j = 0; j < 3; j++) r[i] += m[i][j] * v[j];
    }
}

void vmatr_producto_2x2_vector(const double m[2][2], const double v[2], double r[2])
{
    ASERTO_PUNTERO(m);
    ASERTO_PUNTERO(v);
    ASERTO_PUNTERO(r);
    if (m == NULL || v == NULL || r == NULL) return;
    for (int i = 0; i < 2; i++) {
        // As in the 3 x 3 product, r may not be the same array as v, because r[0] is overwritten
        // while v[0] is still needed for the second row.
        r[i] = 0.;
        for (int j = 0; j < 2; j++) r[i] += m[i][j] * v[j];
    }
}

// ---------------------------------------------------------------------------
// Packed symmetric matrices
// ---------------------------------------------------------------------------

// Storage position of (fila, columna) in either order.
static uint32_t posicion_msim(uint16_t fila, uint16_t columna)
{
    // Only the lower triangle is stored, so a position above the diagonal is reflected to its twin
    // below. This makes (1, 2) and (2, 1) the same number in memory.
    if (fila < columna) std::swap(fila, columna);
    // Row f is preceded by 1 + 2 + ... + f elements. Position (2, 1) is therefore 2 * 3 / 2 + 1 =
    // 4, and the storage order is (0,0), (1,0), (1,1), (2,0), (2,1), (2,2). The product is made in
    // 32 bits.
    return (uint32_t)fila * ((uint32_t)fila + 1u) / 2u + columna;
}

static BOOL es_msim(const vmatr_msim_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return FALSO;
    ASERTO_PUNTERO(matriz->coeficientes);
    return matriz->coeficientes != NULL ? CIERTO : FALSO;
}

// A triangle of n rows has n(n + 1) / 2 elements: 3 rows take 6. The result is cut to 16 bits,
// which holds up to 361 rows (65341 elements); 362 rows would need 65703 and wrap round.
uint16_t vmatr_num_coefs_msim(uint16_t num_filas)
{
    return (uint16_t)((uint32_t)num_filas * ((uint32_t)num_filas + 1u) / 2u);
}

vmatr_msim_t *vmatr_crea_msim(uint16_t num_filas)
{
    ASERTO(num_filas > 0);
    ASERTO(num_filas < MAX_FILAS_MAT_SIM);
    // Above the bound the 16-bit count of coefficients would not hold them all.
    if (num_filas == 0 || num_filas >= MAX_FILAS_MAT_SIM) return NULL;
    vmatr_msim_t *matriz = (vmatr_msim_t *)mem_malloc(sizeof(vmatr_msim_t));
    if (matriz == NULL) return NULL;
    matriz->num_filas = num_filas;
    matriz->coeficientes = (double *)mem_calloc(vmatr_num_coefs_msim(num_filas), sizeof(double));
    if (matriz->coeficientes == NULL) {
        mem_free(matriz);
        return NULL;
    }
    return matriz;
}

// The storage is one contiguous block, so a single copy carries the whole triangle. The caller
// owns the new matrix.
vmatr_msim_t *vmatr_copia_msim(const vmatr_msim_t *matriz)
{
    if (!es_msim(matriz)) return NULL;
    vmatr_msim_t *copia = vmatr_crea_msim(matriz->num_filas);
    if (copia == NULL) return NULL;
    memcpy(copia->coeficientes, matriz->coeficientes, vmatr_num_coefs_msim(matriz->num_filas) * sizeof(double));
    return copia;
}

void vmatr_libera_msim(vmatr_msim_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    if (matriz == NULL) return;
    ASERTO_PUNTERO(matriz->coeficientes);
    if (matriz->coeficientes != NULL) mem_free(matriz->coeficientes);
    mem_free(matriz);
}

uint16_t vmatr_num_filas_msim(const vmatr_msim_t *matriz)
{
    ASERTO_PUNTERO(matriz);
    return matriz != NULL ? matriz->num_filas : 0;
}

// The address of element (fila, columna), or NULL after a reported check.
static double *coeficiente_msim(const vmatr_msim_t *matriz, uint16_t fila, uint16_t columna)
{
    if (!es_msim(matriz)) return NULL;
    ASERTO(fila < matriz->num_filas);
    ASERTO(columna < matriz->num_filas);
    // Both indices are checked against the same row count, as the matrix is square.
    if (fila >= matriz->num_filas || columna >= matriz->num_filas) return NULL;
    return &matriz->coeficientes[posicion_msim(fila, columna)];
}

double vmatr_get_coef_msim(const vmatr_msim_t *matriz, uint16_t fila, uint16_t columna)
{
    const double *c = coeficiente_msim(matriz, fila, columna);
    return c != NULL ? *c : 0.;
}

// Writing (i, j) also changes (j, i), since they share one storage position. A caller that fills
// the matrix needs to visit each pair just once.
void vmatr_set_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double valor)
{
    double *c = coeficiente_msim(matriz, fila, columna);
    if (c != NULL) *c = valor;
}

// Because both orders reach the same element, adding a contribution for (i, j) and again for (j,
// i) counts it twice.
void vmatr_suma_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double valor)
{
    double *c = coeficiente_msim(matriz, fila, columna);
    if (c != NULL) *c += valor;
}

// The same sharing applies to scaling: going over a full row and then the matching column would
// apply the factor to each shared element twice.
void vmatr_multiplica_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double factor)
{
    double *c = coeficiente_msim(matriz, fila, columna);
    if (c != NULL) *c *= factor;
}

vmatr_matriz_t *vmatr_msim_a_matriz(const vmatr_msim_t *matriz)
{
    if (!es_msim(matriz)) return NULL;
    vmatr_matriz_t *densa = vmatr_crea_matriz(matriz->num_filas, matriz->num_filas);
    if (densa == NULL) return NULL;
    // Walks the stored triangle once and writes each value to both of its places in the dense
    // matrix. On the diagonal the two places coincide.
    for (uint16_t i = 0; i < matriz->num_filas; i++)
        for (uint16_t j = 0; j <= i; j++) {
            double valor = matriz->coeficientes[posicion_msim(i, j)];
            densa->coeficientes[i][j] = valor;
            densa->coeficientes[j][i] = valor;
        }
    return densa;
}

// Adds a small symmetric matrix along the diagonal of a larger one. A single offset serves rows
// and columns alike, which keeps the sum symmetric.
void vmatr_suma_submsim(vmatr_msim_t *matriz_base, const vmatr_msim_t *matriz_a_sumar, uint16_t fila)
{
    ASERTO_PUNTERO(matriz_base);
    ASERTO_PUNTERO(matriz_a_sumar);
    if (matriz_base == NULL || matriz_a_sumar == NULL) return;
    if (!es_msim(matriz_base) || !es_msim(matriz_a_sumar)) return;
    ASERTO(matriz_base->num_filas >= matriz_a_sumar->num_filas + fila);
    if (matriz_base->num_filas < matriz_a_sumar->num_filas + fila) return;
    for (uint16_t i = 0; i < matriz_a_sumar->num_filas; i++)
        for (uint16_t j = 0; j <= i; j++)
            matriz_base->coeficientes[posicion_msim(fila + i, fila + j)] +=
                matriz_a_sumar->coeficientes[posicion_msim(i, j)];
}

vmatr_msim_t *vmatr_msim_producto_exterior(const vmatr_matriz_t *vector)
{
    ASERTO_PUNTERO(vector);
    if (vector == NULL) return NULL;
    ASERTO(vector->num_columnas == 1);   // after an Ignore the first column is used
    vmatr_msim_t *resultado = vmatr_crea_msim(vector->num_filas);
    if (resultado == NULL) return NULL;
    // Builds v.vt from a column vector, which is symmetric, so the lower triangle suffices. For v
    // = (2, 3) the stored values are 4, 6 and 9.
    for (uint16_t i = 0; i < vector->num_filas; i++)
        for (uint16_t j = 0; j <= i; j++)
            resultado->coeficientes[posicion_msim(i, j)] = vector->coeficientes[i][0] * vector->coeficientes[j][0];
    return resultado;
}

// Rows whose diagonal is not positive carry no stiffness: they must be
// negligible (checked with the given bounds and texts) and become exact zeros.
static void limpia_filas_sin_rigidez(vmatr_msim_t *matriz, double minimo_diagonal, const char *texto_diagonal,
                                     double maximo_fila, const char *texto_fila)
{
    const uint16_t n = matriz->num_filas;
    for (uint16_t i = 0; i < n; i++) {
        double diagonal = matriz->coeficientes[posicion_msim(i, i)];
        // Rows with a positive diagonal are left alone, however small that diagonal is.
        if (diagonal > 0.) continue;
        ASERTO_TEXTO(diagonal > minimo_diagonal, texto_diagonal);
        // The whole row is checked before any of it is cleared, so the reports refer to the
        // original values.
        for (uint16_t j = 0; j < n; j++) {
            uint32_t pos = posicion_msim(i, j);
            ASERTO_TEXTO(fabs(matriz->coeficientes[pos]) < maximo_fila, texto_fila);
        }
        // Row i and column i share their storage, so this also clears the element that each other
        // row has in column i. Clearing goes ahead even when one of the checks above was reported.
        for (uint16_t j = 0; j < n; j++) matriz->coeficientes[posicion_msim(i, j)] = 0.;
    }
}

// Computes Ct.S.C, the symmetric matrix S = matriz_base carried over by the change C =
// matriz_cambio; an n x n base and an n x m change give an m x m result owned by the caller. With
// limpiar the base itself is modified, as its rows without stiffness are set to zero before the
// product.
vmatr_msim_t *vmatr_producto_congruente_msim(vmatr_msim_t *matriz_base, const vmatr_matriz_t *matriz_cambio,
                                             BOOL limpiar)
{
    ASERTO_PUNTERO(matriz_base);
    ASERTO_PUNTERO(matriz_cambio);
    if (matriz_base == NULL || matriz_cambio == NULL || !es_msim(matriz_base)) return NULL;
    ASERTO(matriz_cambio->num_filas == matriz_base->num_filas);
    if (matriz_cambio->num_filas != matriz_base->num_filas) return NULL;
    const uint16_t n = matriz_base->num_filas;
    const uint16_t m = matriz_cambio->num_columnas;
    // Only the presence of the environment variable counts, not its value. It adds the checks of
    // vmatr_comprueba_msim, which run just when limpiar is also set.
    const BOOL en_prueba = getenv("ENPRUEBA") != NULL ? CIERTO : FALSO;

    if (limpiar) {
        limpia_filas_sin_rigidez(matriz_base, -1e-15, "diagonal > -1e-15", 1e-8,
                                 "fabs(matriz_base->coeficientes[pos]) < 1e-8");
        if (en_prueba) vmatr_comprueba_msim(matriz_base);
    }

    vmatr_msim_t *producto = vmatr_crea_msim(m);
    if (producto == NULL) return NULL;

    // sc[k*m + i] = sum over l of C(l, i).S(k, l): the inner sum of
    // P(i, j) = sum over k of (sum over l of C(l, i).S(k, l)).C(k, j), which
    // does not depend on j and is therefore made once.
    std::vector<double> sc((size_t)n * m, 0.);
    for (uint16_t k = 0; k < n; k++)
        for (uint16_t i = 0; i < m; i++) {
            double suma = 0.;
            // Row k of S is read through posicion_msim because its elements beyond the diagonal
            // are stored in later rows.
            for (uint16_t l = 0; l < n; l++)
                suma += matriz_cambio->coeficientes[l][i] * matriz_base->coeficientes[posicion_msim(k, l)];
            sc[(size_t)k * m + i] = suma;
        }
    for (uint16_t i = 0; i < m; i++)
        for (uint16_t j = 0; j <= i; j++) {
            double suma = 0.;
            for (uint16_t k = 0; k < n; k++) suma += sc[(size_t)k * m + i] * matriz_cambio->coeficientes[k][j];
            producto->coeficientes[posicion_msim(i, j)] = suma;
        }

    if (limpiar) {
        // The bounds are much wider than those applied to the base, because the sums above add
        // rounding to values that would otherwise cancel to zero.
        limpia_filas_sin_rigidez(producto, -1e-3, "diagonal > -1e-3", 1e-3,
                                 "fabs(producto->coeficientes[pos]) < 1e-3");
        if (en_prueba) vmatr_comprueba_msim(producto);
    }
    return producto;
}

// Reports pairs that break S(i,i).S(j,j) >= S(i,j) squared, a condition that every positive
// semidefinite matrix meets. It is necessary but not sufficient, and the matrix is not changed.
// With diagonals 4 and 9 an element of 6 passes (36 against 36), while 7 is reported (36 against
// 49).
void vmatr_comprueba_msim(const vmatr_msim_t *matriz)
{
    if (!es_msim(matriz)) return;
    // A little room for the rounding of the products that built the matrix.
    const double holgura = 1. - 1000. * DBL_EPSILON;
    for (uint16_t i = 0; i < matriz->num_filas; i++) {
        double valorii = matriz->coeficientes[posicion_msim(i, i)];
        for (uint16_t j = 0; j <= i; j++) {
            double valorjj = matriz->coeficientes[posicion_msim(j, j)];
            double valor = matriz->coeficientes[posicion_msim(i, j)];
            double c = valor * holgura;
            double cuad_valor = c * c;
            ASERTO(valorii * valorjj >= cuad_valor * 0.99999);
            // The test above squares the diagonal when j equals i, so a diagonal of -2 would pass
            // it as 4 against 4. Its sign has to be checked separately.
            if (j == i) ASERTO(valor >= 0.);
        }
    }
}

// The tolerance is an absolute difference per element, not relative to the size of the values.
// Matrices with different row counts are reported and count as unequal.
BOOL vmatr_matrices_simetricas_iguales(const vmatr_msim_t *matriz1, const vmatr_msim_t *matriz2, double tolerancia)
{
    ASERTO_PUNTERO(matriz1);
    ASERTO_PUNTERO(matriz2);
    if (matriz1 == NULL || matriz2 == NULL || !es_msim(matriz1) || !es_msim(matriz2)) return FALSO;
    ASERTO(tolerancia >= 0.);
    ASERTO(matriz1->num_filas == matriz2->num_filas);
    if (matriz1->num_filas != matriz2->num_filas) return FALSO;
    uint32_t num_coefs = vmatr_num_coefs_msim(matriz1->num_filas);
    // Comparing the stored triangle covers the whole matrix, as the other half is the same
    // storage.
    for (uint32_t i = 0; i < num_coefs; i++) {
        // Written so that a NaN on either side counts as a difference.
        if (!(fabs(matriz1->coeficientes[i] - matriz2->coeficientes[i]) <= tolerancia)) return FALSO;
    }
    return CIERTO;
}

// ---- ordered sums

double vmatr_suma_ordenada(uint16_t n, double *terminos)
{
    ASERTO(n == 0 || terminos != NULL);
    if (terminos == NULL) return 0.0;
    double suma = 0.0;
    // Each turn takes the term of largest magnitude among the first quedan, adds it and moves it
    // behind the rest, so the sum runs from large to small. The caller's array is reordered. For
    // (1, -5, 3) the terms are added as -5, 3, 1, giving -1, and the array ends as (1, 3, -5). The
    // cost grows with the square of n.
    for (uint16_t quedan = n; quedan > 0; quedan--) {
        uint16_t mayor = 0;
        // The strict comparison keeps the first of several terms of equal magnitude.
        for (uint16_t i = 1; i < quedan; i++)
            if (fabs(terminos[i]) > fabs(terminos[mayor])) mayor = i;
        const double t = terminos[mayor];
        terminos[mayor] = terminos[quedan - 1];   // the last remaining term takes its place
        terminos[quedan - 1] = t;
        suma += t;
    }
    return suma;
}
