// velkmatr.h - dense and packed symmetric matrices, linear systems (vmatr_).
//
// vmatr_matriz_t is a dense matrix of doubles, 1 to 499 rows and columns
// (500 is refused).  Its coefficients are a table of row pointers, each row a
// separate block, so exchanging two rows moves two pointers.  Indices are
// 0-based 16-bit.  A new matrix is all zeros; a column vector is a matrix of
// one column.  Every matrix a function returns is new and belongs to the
// caller, who frees it with vmatr_libera_matriz.
//
// Systems A.X = B (any number of right-hand sides) and inverses are solved by
// Gauss-Jordan elimination with complete pivoting; a singular system is a
// failed check ("valor_maximo > 0." or, at the last step, "fabs(pivote) >
// 0."), the elimination stops there and the result holds no solution.
// Products skip the zero elements of their first factor.
//
// vmatr_msim_t is a real symmetric matrix of order 1 to 299 that keeps only
// its lower triangle by rows: (i, j) with i >= j at i(i+1)/2 + j, and (j, i)
// names the same element.  It belongs to whoever created it and is freed
// with vmatr_libera_msim.
//
// The fixed-size routines work on caller-owned 3x3 and 2x2 arrays.
// Every precondition is a check that reports and lets the call go on; after
// an Ignore a call never indexes outside its matrices.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define MAX_FILAS_MAT_SIM 300    // order of a packed symmetric matrix stays below this

struct vmatr_matriz_t {
    uint16_t num_filas;          // 1 to 499
    uint16_t num_columnas;       // 1 to 499
    double **coeficientes;       // num_filas rows of num_columnas doubles
};

struct vmatr_msim_t {
    uint16_t num_filas;          // order, 1 to 299
    double *coeficientes;        // lower triangle by rows, n(n+1)/2 values
};

// --- creation and release of dense matrices ---
// An invalid size is reported and gives NULL.
vmatr_matriz_t *vmatr_crea_matriz(uint16_t num_filas, uint16_t num_columnas);
vmatr_matriz_t *vmatr_crea_matriz_identidad(uint16_t n);
vmatr_matriz_t *vmatr_copia_matriz(const vmatr_matriz_t *original);
vmatr_matriz_t *vmatr_traspuesta_matriz(const vmatr_matriz_t *original);   // columns x rows
void vmatr_libera_matriz(vmatr_matriz_t *matriz);
void vmatr_libera_matriz_cb(void *puntero);      // element destructor for pointer arrays

// --- access ---
uint16_t vmatr_num_filas_matriz(const vmatr_matriz_t *matriz);
uint16_t vmatr_num_columnas_matriz(const vmatr_matriz_t *matriz);
double vmatr_get_coef_matriz(const vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna);
void vmatr_set_coef_matriz(vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna, double valor);
void vmatr_suma_coef_matriz(vmatr_matriz_t *matriz, uint16_t fila, uint16_t columna, double valor);

// --- row and column operations (over all columns or rows of the matrix) ---
void vmatr_intercambia_filas(vmatr_matriz_t *matriz, uint16_t fila1, uint16_t fila2);
void vmatr_intercambia_columnas(vmatr_matriz_t *matriz, uint16_t columna1, uint16_t columna2);
void vmatr_multiplica_fila(vmatr_matriz_t *matriz, uint16_t fila_a_multiplicar, double factor);
// Row fila_donde_se_resta -= factor x row fila_a_restar.
void vmatr_resta_fila(vmatr_matriz_t *matriz, uint16_t fila_a_restar, double factor,
                      uint16_t fila_donde_se_resta);

// --- arithmetic ---
// base += factor x other, both of one size.
void vmatr_suma_matrices(vmatr_matriz_t *matriz_base, const vmatr_matriz_t *matriz_a_sumar,
                         double factor);
// Adds the smaller matrix with its corner at (fila, columna) of the base.
void vmatr_suma_submatriz(vmatr_matriz_t *matriz_base, const vmatr_matriz_t *matriz_a_sumar,
                          uint16_t fila, uint16_t columna);
// Adds the num_filas x num_columnas block of matriz at (fila_matriz,
// columna_matriz) onto the block of the base at (fila_base, columna_base).
void vmatr_suma_bloque(vmatr_matriz_t *matriz_base, uint16_t fila_base, uint16_t columna_base,
                       const vmatr_matriz_t *matriz, uint16_t fila_matriz, uint16_t columna_matriz,
                       uint16_t num_filas, uint16_t num_columnas);
vmatr_matriz_t *vmatr_producto_matrices(const vmatr_matriz_t *matriz_cambio,
                                        const vmatr_matriz_t *matriz_columnas);   // A.B
// A.B into an existing matrix of the result's size (which may be A or B).
void vmatr_producto_matrices_en(vmatr_matriz_t *matriz_producto, const vmatr_matriz_t *matriz_cambio,
                                const vmatr_matriz_t *matriz_columnas);
vmatr_matriz_t *vmatr_producto_traspuesta(const vmatr_matriz_t *matriz_cambio,
                                          const vmatr_matriz_t *matriz_columnas);   // At.B
void vmatr_producto_traspuesta_en(vmatr_matriz_t *matriz_producto, const vmatr_matriz_t *matriz_cambio,
                                  const vmatr_matriz_t *matriz_columnas);
// Square matrices of order 1 to 4; any other order is an internal error and 0.
double vmatr_determinante_matriz(const vmatr_matriz_t *matriz);

// --- linear algebra ---
// X with A.X = B; A is n x n, B is n x m; neither changes.
vmatr_matriz_t *vmatr_resuelve_sistema(const vmatr_matriz_t *matriz_coeficientes,
                                       const vmatr_matriz_t *terminos_independientes);
vmatr_matriz_t *vmatr_inversa_matriz(const vmatr_matriz_t *matriz);
// In place: A is destroyed and B becomes the solution, in the variables' order.
void vmatr_gauss_jordan(vmatr_matriz_t *matriz_coeficientes, vmatr_matriz_t *terminos_independientes);
// Largest |a(i, j)| of the block from (fila_columna_minima, fila_columna_minima)
// to the end; the first of equal maxima wins.  Returns that value (0 reports).
double vmatr_busca_pivote(const vmatr_matriz_t *matriz, uint16_t fila_columna_minima,
                          uint16_t *fila_maximo, uint16_t *columna_maximo);

// --- fixed size, on caller-owned arrays ---
void vmatr_inversa_3x3(double m[3][3]);          // in place; a zero determinant reports
void vmatr_inversa_2x2(double m[2][2]);
void vmatr_producto_3x3_vector(const double m[3][3], const double v[3], double r[3]);   // r = m.v
void vmatr_producto_2x2_vector(const double m[2][2], const double v[2], double r[2]);

// --- packed symmetric matrices ---
// An order of 0 or MAX_FILAS_MAT_SIM and above is reported and gives NULL.
vmatr_msim_t *vmatr_crea_msim(uint16_t num_filas);
vmatr_msim_t *vmatr_copia_msim(const vmatr_msim_t *matriz);
void vmatr_libera_msim(vmatr_msim_t *matriz);
uint16_t vmatr_num_coefs_msim(uint16_t num_filas);   // n(n+1)/2, for orders below the bound
uint16_t vmatr_num_filas_msim(const vmatr_msim_t *matriz);
// Either order of (fila, columna) names the same element.
double vmatr_get_coef_msim(const vmatr_msim_t *matriz, uint16_t fila, uint16_t columna);
void vmatr_set_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double valor);
void vmatr_suma_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double valor);
void vmatr_multiplica_coef_msim(vmatr_msim_t *matriz, uint16_t fila, uint16_t columna, double factor);
vmatr_matriz_t *vmatr_msim_a_matriz(const vmatr_msim_t *matriz);   // both triangles filled
// Adds the smaller matrix onto the diagonal block that starts at (fila, fila).
void vmatr_suma_submsim(vmatr_msim_t *matriz_base, const vmatr_msim_t *matriz_a_sumar, uint16_t fila);
vmatr_msim_t *vmatr_msim_producto_exterior(const vmatr_matriz_t *vector);   // v.vt of a column
// Ct.S.C, of order the columns of C (C has S's order of rows).  With limpiar,
// rows of S and of the result without stiffness (diagonal not positive) are
// checked to be negligible and set to exact zeros, S in place.
vmatr_msim_t *vmatr_producto_congruente_msim(vmatr_msim_t *matriz_base, const vmatr_matriz_t *matriz_cambio,
                                             BOOL limpiar);
// --- sums ---
// The n terms added largest magnitude first (the first of equal ones), so
// that a determinant's products cancel before the small ones are added.
// The terms are reordered in place.
double vmatr_suma_ordenada(uint16_t n, double *terminos);

// Reports the elements that rule out a positive semi-definite matrix.
void vmatr_comprueba_msim(const vmatr_msim_t *matriz);
// CIERTO when no stored element differs by more than the tolerance.
BOOL vmatr_matrices_simetricas_iguales(const vmatr_msim_t *matriz1, const vmatr_msim_t *matriz2,
                                       double tolerancia);
