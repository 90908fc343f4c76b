// Dense matrices, linear systems and packed symmetric matrices.
#include "velkmatr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// Builds a matrix from a literal list of rows. The first row fixes the number of columns, so the
// list must hold at least one row. The caller owns the result and releases it with
// vmatr_libera_matriz.
vmatr_matriz_t *matriz_de(const Filas &filas)
{
    vmatr_matriz_t *m = vmatr_crea_matriz((uint16_t)filas.size(), (uint16_t)filas[0].size());
    for (size_t i = 0; i < filas.size(); i++)
        for (size_t j = 0; j < filas[i].size(); j++) vmatr_set_coef_matriz(m, (uint16_t)i, (uint16_t)j, filas[i][j]);
    return m;
}

// Takes a snapshot through vmatr_get_coef_matriz that no longer depends on the matrix. Tests use
// it to compare contents with a literal, or to keep a "before" state that is checked after a call
// that must not write.
Filas filas_de(const vmatr_matriz_t *m)
{
    Filas f(m->num_filas, std::vector<double>(m->num_columnas));
    for (uint16_t i = 0; i < m->num_filas; i++)
        for (uint16_t j = 0; j < m->num_columnas; j++) f[i][j] = vmatr_get_coef_matriz(m, i, j);
    return f;
}

// A tolerance of 0 demands equal values, since EXPECT_NEAR accepts a difference no larger than the
// tolerance. The ASSERT lines leave only this helper: they stop indexing past a size mismatch, but
// the calling test carries on.
void espera_cerca(const Filas &obtenido, const Filas &esperado, double tolerancia)
{
    ASSERT_EQ(obtenido.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); i++) {
        ASSERT_EQ(obtenido[i].size(), esperado[i].size());
        for (size_t j = 0; j < esperado[i].size(); j++)
            EXPECT_NEAR(obtenido[i][j], esperado[i][j], tolerancia) << "(" << i << ", " << j << ")";
    }
}

// Every test gets its own drive, so the error log it reads holds only its
// own reports.  Tests that expect reports queue Ignore answers; elsewhere an
// unexpected report gets Abort and ends the test program.
class Matrices : public PruebaRegistro {
protected:
    // What the log has gained since the last call.
    std::string nuevos()
    {
        std::string log = registro();
        // The min keeps substr within range, since a start beyond the end of the string would
        // throw.
        std::string parte = log.substr(std::min(leido_, log.size()));
        // Moving the mark to the end of the log is what lets a loop judge the reports of one case
        // without counting those of earlier cases.
        leido_ = log.size();
        return parte;
    }

    // Length of the log already handed out by nuevos(). It starts at 0 in each test because
    // googletest builds a new fixture object for each one.
    size_t leido_ = 0;
};

// ---------------------------------------------------------------------------
// Creation and access
// ---------------------------------------------------------------------------

TEST_F(Matrices, LaMayorMatrizEs499PorColumnasYFilas)
{
    vmatr_matriz_t *m = vmatr_crea_matriz(499, 499);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(vmatr_num_filas_matriz(m), 499);
    EXPECT_EQ(vmatr_num_columnas_matriz(m), 499);
    // The last coefficient is read before any write, so this also shows that a new matrix starts
    // at zero in its far corner.
    EXPECT_EQ(vmatr_get_coef_matriz(m, 498, 498), 0.);
    vmatr_set_coef_matriz(m, 498, 0, 7.);
    vmatr_suma_coef_matriz(m, 498, 0, 1.5);
    EXPECT_EQ(vmatr_get_coef_matriz(m, 498, 0), 8.5);
    vmatr_libera_matriz(m);
    // The order 499 must pass without any report, which places the limit between 499 and the 500
    // refused in the next test.
    EXPECT_EQ(registro(), "");
}

TEST_F(Matrices, TamanyosFueraDeLimiteSeInformanYNoCreanNada)
{
    // Only one dimension is wrong in each case, so the failing expression identifies the check
    // that caught it.
    struct Caso {
        uint16_t filas, columnas;
        const char *expresion;
    } casos[] = {
        {500, 3, "num_filas < 500"},
        {3, 500, "num_columnas < 500"},
        {0, 3, "num_filas > 0"},
        {3, 0, "num_columnas > 0"},
    };
    ignora_informes();
    for (const Caso &c : casos) {
        EXPECT_EQ(vmatr_crea_matriz(c.filas, c.columnas), nullptr) << c.expresion;
        std::string log = nuevos();
        // The search includes the quotes and the module tag, so a longer expression that merely
        // contains this one does not match.
        EXPECT_NE(log.find(std::string("\"") + c.expresion + "\" (velkmatr (BASICOS), "), std::string::npos)
            << log;
        // One report takes two lines of the log, hence two newlines for a single report.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;   // that report alone
    }
}

TEST_F(Matrices, AccesoFueraDeLaMatrizSeInformaYNoEscribe)
{
    vmatr_matriz_t *m = matriz_de({{1, 2}, {3, 4}});
    ignora_informes();
    // Row 2 fails only the row check, column 2 in the next call only the column check, and (5, 5)
    // fails both. Two reports of each kind therefore mean that a bad row does not stop the column
    // from being checked too.
    EXPECT_EQ(vmatr_get_coef_matriz(m, 2, 0), 0.);
    vmatr_set_coef_matriz(m, 0, 2, 9.);
    vmatr_suma_coef_matriz(m, 5, 5, 9.);
    EXPECT_EQ(informes("fila < matriz->num_filas"), 2);
    EXPECT_EQ(informes("columna < matriz->num_columnas"), 2);
    espera_cerca(filas_de(m), {{1, 2}, {3, 4}}, 0.);
    // A null matrix is reported and reads as 0, the same value that an index out of range gives.
    EXPECT_EQ(vmatr_get_coef_matriz(nullptr, 0, 0), 0.);
    EXPECT_EQ(informes("(matriz) != NULL"), 1);
    vmatr_libera_matriz(m);
}

TEST_F(Matrices, CopiaTraspuestaEIdentidad)
{
    // A matrix that is not square makes the transpose swap its dimensions, 2 x 3 into 3 x 2, so
    // mixed-up row and column counts would show.
    vmatr_matriz_t *a = matriz_de({{1, 2, 3}, {4, 5, 6}});
    vmatr_matriz_t *copia = vmatr_copia_matriz(a);
    vmatr_set_coef_matriz(a, 0, 0, 100.);   // the copy keeps its own rows
    espera_cerca(filas_de(copia), {{1, 2, 3}, {4, 5, 6}}, 0.);
    vmatr_matriz_t *t = vmatr_traspuesta_matriz(copia);
    espera_cerca(filas_de(t), {{1, 4}, {2, 5}, {3, 6}}, 0.);
    vmatr_matriz_t *i3 = vmatr_crea_matriz_identidad(3);
    espera_cerca(filas_de(i3), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0.);
    vmatr_libera_matriz(a);
    vmatr_libera_matriz(copia);
    vmatr_libera_matriz(t);
    vmatr_libera_matriz_cb(i3);
}

// ---------------------------------------------------------------------------
// Row and column operations, sums
// ---------------------------------------------------------------------------

TEST_F(Matrices, OperacionesDeFilasYColumnas)
{
    vmatr_matriz_t *m = matriz_de({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // The address of row 0 is kept to prove that the exchange swaps row pointers and copies no
    // coefficients. A row pointer taken before an exchange therefore follows its row to the new
    // index.
    double *fila0 = m->coeficientes[0];
    vmatr_intercambia_filas(m, 0, 2);
    EXPECT_EQ(m->coeficientes[2], fila0);   // rows move as pointers
    vmatr_intercambia_columnas(m, 0, 1);
    vmatr_multiplica_fila(m, 1, 2.);
    // Row 1, times 0.5, is subtracted from row 0: the row to subtract comes before the factor and
    // the target comes last. After the exchanges row 0 is {8, 7, 9} and row 1, already doubled, is
    // {10, 8, 12}, which leaves {3, 3, 3}.
    vmatr_resta_fila(m, 1, 0.5, 0);
    espera_cerca(filas_de(m), {{8 - 5, 7 - 4, 9 - 6}, {10, 8, 12}, {2, 1, 3}}, 0.);

    ignora_informes();
    // Three invalid calls, each breaking one rule: a second row out of range, a row subtracted
    // from itself, and a second column out of range.
    vmatr_intercambia_filas(m, 1, 3);
    vmatr_resta_fila(m, 2, 1., 2);
    vmatr_intercambia_columnas(m, 0, 3);
    EXPECT_EQ(informes("fila2 < matriz->num_filas"), 1);
    EXPECT_EQ(informes("fila_donde_se_resta != fila_a_restar"), 1);
    EXPECT_EQ(informes("columna2 < matriz->num_columnas"), 1);
    vmatr_libera_matriz(m);
}

TEST_F(Matrices, SumasDeMatricesSubmatricesYBloques)
{
    vmatr_matriz_t *base = matriz_de({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    vmatr_matriz_t *otra = matriz_de({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    vmatr_matriz_t *pequenya = matriz_de({{10, 20}, {30, 40}});

    // The last argument scales the matrix being added, so -1 subtracts it: 1 - 1 = 0 in the first
    // corner and 1 - 9 = -8 in the last.
    vmatr_suma_matrices(base, otra, -1.);
    espera_cerca(filas_de(base), {{0, -1, -2}, {-3, -4, -5}, {-6, -7, -8}}, 0.);
    // The small matrix lands with its corner at (1, 1), where -4 + 10 gives 6 and -8 + 40 gives
    // 32. Row 0 and column 0 are outside it and keep their values.
    vmatr_suma_submatriz(base, pequenya, 1, 1);
    espera_cerca(filas_de(base), {{0, -1, -2}, {-3, 6, 15}, {-6, 23, 32}}, 0.);
    // The 1 x 2 block of otra at (2, 1) onto the base at (0, 0).
    vmatr_suma_bloque(base, 0, 0, otra, 2, 1, 1, 2);
    // The block holds 8 and 9, so the first two coefficients become 0 + 8 and -1 + 9, both 8.
    espera_cerca(filas_de(base), {{8, 8, -2}, {-3, 6, 15}, {-6, 23, 32}}, 0.);

    ignora_informes();
    // The three calls that follow must be refused before they write anything: orders 3 and 2
    // differ, two rows placed at row 2 need four, and so does the block of two rows at row 2. In
    // the last two the columns do fit, so only the row check can report.
    Filas antes = filas_de(base);
    vmatr_suma_matrices(base, pequenya, 1.);
    vmatr_suma_submatriz(base, pequenya, 2, 0);
    vmatr_suma_bloque(base, 2, 2, otra, 0, 0, 2, 1);
    espera_cerca(filas_de(base), antes, 0.);
    EXPECT_EQ(informes("matriz_base->num_filas == matriz_a_sumar->num_filas"), 1);
    EXPECT_EQ(informes("matriz_base->num_filas >= matriz_a_sumar->num_filas + fila"), 1);
    EXPECT_EQ(informes("fila_base + num_filas <= matriz_base->num_filas"), 1);
    vmatr_libera_matriz(base);
    vmatr_libera_matriz(otra);
    vmatr_libera_matriz(pequenya);
}

// ---------------------------------------------------------------------------
// Products and determinants
// ---------------------------------------------------------------------------

TEST_F(Matrices, ProductosDeMatricesConocidas)
{
    vmatr_matriz_t *a = matriz_de({{1, 0, 2}, {0, 3, -1}});            // 2 x 3
    vmatr_matriz_t *b = matriz_de({{1, 2}, {3, 4}, {5, 6}});           // 3 x 2
    vmatr_matriz_t *ab = vmatr_producto_matrices(a, b);
    espera_cerca(filas_de(ab), {{11, 14}, {4, 6}}, 0.);

    vmatr_matriz_t *c = matriz_de({{1, 2}, {3, 4}, {5, 6}});           // 3 x 2
    // The first three columns are the identity, so the product repeats the transpose of c there,
    // and the fourth column adds up its rows: 1 + 3 + 5 = 9 and 2 + 4 + 6 = 12.
    vmatr_matriz_t *d = matriz_de({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});   // 3 x 4
    vmatr_matriz_t *ctd = vmatr_producto_traspuesta(c, d);
    ASSERT_EQ(ctd->num_filas, 2);
    ASSERT_EQ(ctd->num_columnas, 4);
    espera_cerca(filas_de(ctd), {{1, 3, 5, 9}, {2, 4, 6, 12}}, 0.);

    // Into existing targets, whatever they held before.
    vmatr_matriz_t *destino = matriz_de({{9, 9}, {9, 9}});
    // The target starts full of nines so that adding to the old contents, instead of replacing
    // them, would show: the first coefficient would be 20 and not 11.
    vmatr_producto_matrices_en(destino, a, b);
    espera_cerca(filas_de(destino), {{11, 14}, {4, 6}}, 0.);
    vmatr_matriz_t *destino_t = matriz_de({{9, 9, 9, 9}, {9, 9, 9, 9}});
    vmatr_producto_traspuesta_en(destino_t, c, d);
    espera_cerca(filas_de(destino_t), {{1, 3, 5, 9}, {2, 4, 6, 12}}, 0.);

    for (vmatr_matriz_t *m : {a, b, ab, c, d, ctd, destino, destino_t}) vmatr_libera_matriz(m);
}

TEST_F(Matrices, ProductoEnUnoDeSusFactores)
{
    // m = m.r and then r = m.r: the target is the first or the second factor.
    vmatr_matriz_t *m = matriz_de({{1, 2}, {3, 4}});
    vmatr_matriz_t *r = matriz_de({{0, 1}, {1, 1}});
    // Writing results straight into m would spoil factors still to be read. The new (0, 0) is 2,
    // and using it in place of the old 1 would make (0, 1) come out as 1·2 + 2·1 = 4 instead of 3.
    vmatr_producto_matrices_en(m, m, r);
    espera_cerca(filas_de(m), {{2, 3}, {4, 7}}, 0.);
    vmatr_producto_matrices_en(r, m, r);
    espera_cerca(filas_de(r), {{3, 5}, {7, 11}}, 0.);
    // The hardest aliasing case: one matrix is both factors and the target. The first coefficient
    // is 2·2 + 4·4 = 20 and the last 3·3 + 7·7 = 58.
    vmatr_producto_traspuesta_en(m, m, m);   // mt.m of {{2, 3}, {4, 7}}
    espera_cerca(filas_de(m), {{20, 34}, {34, 58}}, 0.);
    vmatr_libera_matriz(m);
    vmatr_libera_matriz(r);
}

TEST_F(Matrices, ProductosDeTamanyosQueNoCasanSeInforman)
{
    vmatr_matriz_t *a = matriz_de({{1, 2}, {3, 4}});
    vmatr_matriz_t *b = matriz_de({{1, 2, 3}});
    vmatr_matriz_t *c = matriz_de({{1, 2, 3}, {4, 5, 6}});
    ignora_informes();
    // The plain product compares the columns of a with the rows of b, 2 against 1, while the
    // transposed product in the next call compares the rows of both. Each has its own expression
    // in the log, and both return null instead of a matrix.
    EXPECT_EQ(vmatr_producto_matrices(a, b), nullptr);
    EXPECT_EQ(vmatr_producto_traspuesta(a, b), nullptr);
    // Here the factors do match, 2 columns against 2 rows, so the call gets past that check and
    // fails on the size of the target, which must stay as it was.
    vmatr_producto_matrices_en(b, a, c);   // a.c is 2 x 3, b is 1 x 3
    EXPECT_EQ(informes("matriz_cambio->num_columnas == matriz_columnas->num_filas"), 1);
    EXPECT_EQ(informes("matriz_cambio->num_filas == matriz_columnas->num_filas"), 1);
    EXPECT_EQ(informes("matriz_producto->num_filas == num_filas"), 1);
    espera_cerca(filas_de(b), {{1, 2, 3}}, 0.);
    vmatr_libera_matriz(a);
    vmatr_libera_matriz(b);
    vmatr_libera_matriz(c);
}

TEST_F(Matrices, DeterminantesDeOrden1a4)
{
    struct Caso {
        Filas a;
        double determinante;
    } casos[] = {
        {{{-3}}, -3},
        {{{1, 2}, {3, 4}}, -2},
        {{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}, 1},
        {{{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}, -306},
        {{{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}, 30},
        // First column (0, 0, 0, 1): minus the minor of the last row's first element.
        // That minor, {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, is -3.
        {{{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 10}, {1, 9, 9, 9}}, 3},
    };
    for (const Caso &c : casos) {
        vmatr_matriz_t *m = matriz_de(c.a);
        EXPECT_NEAR(vmatr_determinante_matriz(m), c.determinante, 1e-12) << "orden " << c.a.size();
        vmatr_libera_matriz(m);
    }
}

TEST_F(Matrices, DeterminanteDeOrden5EsErrorInternoYCero)
{
    // The true determinant of this identity is 1, so the 0 that comes back can only be the value
    // returned on refusal. A caller cannot tell it from a singular matrix except by the report.
    vmatr_matriz_t *m = vmatr_crea_matriz_identidad(5);
    vmatr_matriz_t *r = matriz_de({{1, 2}});
    ignora_informes();
    EXPECT_EQ(vmatr_determinante_matriz(m), 0.);
    EXPECT_EQ(informes(""), 1);
    EXPECT_EQ(vmatr_determinante_matriz(r), 0.);
    EXPECT_EQ(informes("matriz->num_filas == matriz->num_columnas"), 1);
    vmatr_libera_matriz(m);
    vmatr_libera_matriz(r);
}

// ---------------------------------------------------------------------------
// Linear systems and inverses
// ---------------------------------------------------------------------------

// A well-conditioned system of order n: random coefficients in [-1, 1] with
// a dominant element at a random column of each row, so that the complete
// pivoting has to exchange rows and columns.
vmatr_matriz_t *sistema_aleatorio(uint16_t n, std::mt19937 &azar)
{
    std::uniform_real_distribution<double> u(-1., 1.);
    // A shuffled list of column numbers gives each row a different dominant column. If two rows
    // shared one, the matrix could come close to singular.
    std::vector<uint16_t> columna(n);
    std::iota(columna.begin(), columna.end(), 0);
    std::shuffle(columna.begin(), columna.end(), azar);
    vmatr_matriz_t *a = vmatr_crea_matriz(n, n);
    for (uint16_t i = 0; i < n; i++) {
        for (uint16_t j = 0; j < n; j++) a->coeficientes[i][j] = u(azar);
        // The element grows by 2n in magnitude, so it is at least 2n - 1, while the other n - 1
        // elements of its row add up to at most n - 1. With its columns reordered the matrix is
        // strictly diagonally dominant, and so it is never singular.
        a->coeficientes[i][columna[i]] += (u(azar) < 0 ? -2. : 2.) * n;
    }
    return a;
}

// Right-hand sides for n equations, one system per column. The values come from the same generator
// as the matrix, so the order of the calls decides which numbers each one gets.
vmatr_matriz_t *terminos_aleatorios(uint16_t n, uint16_t m, std::mt19937 &azar)
{
    std::uniform_real_distribution<double> u(-10., 10.);
    vmatr_matriz_t *b = vmatr_crea_matriz(n, m);
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = 0; j < m; j++) b->coeficientes[i][j] = u(azar);
    return b;
}

// max |A.X - B| over max |B|, summed in long double outside the module.
double residuo_relativo(const vmatr_matriz_t *a, const vmatr_matriz_t *x, const vmatr_matriz_t *b)
{
    // The residual is divided by the largest term so that one limit serves all orders. B must hold
    // some coefficient other than zero, or the final division has no meaning.
    double maximo = 0., escala = 0.;
    for (uint16_t i = 0; i < b->num_filas; i++)
        for (uint16_t j = 0; j < b->num_columnas; j++) {
            // Where long double is wider than double, the sum adds little rounding of its own, so
            // what is measured is mostly the error of X.
            long double suma = 0.;
            for (uint16_t k = 0; k < a->num_columnas; k++)
                suma += (long double)a->coeficientes[i][k] * x->coeficientes[k][j];
            maximo = std::max(maximo, (double)fabsl(suma - b->coeficientes[i][j]));
            escala = std::max(escala, fabs(b->coeficientes[i][j]));
        }
    return maximo / escala;
}

TEST_F(Matrices, SistemasAleatoriosHastaOrden499)
{
    // One generator with a fixed seed feeds all the cases in turn. Inserting, removing or resizing
    // a case changes the systems of those after it.
    std::mt19937 azar(20240611);
    // The orders run from the single equation to the largest matrix that can be created, mostly
    // with a number of right-hand sides that differs from the order.
    struct Caso {
        uint16_t orden, columnas;
    } casos[] = {{1, 1}, {2, 3}, {3, 1}, {7, 2}, {10, 4}, {60, 1}, {100, 3}, {257, 2}, {499, 2}};
    for (const Caso &c : casos) {
        vmatr_matriz_t *a = sistema_aleatorio(c.orden, azar);
        vmatr_matriz_t *b = terminos_aleatorios(c.orden, c.columnas, azar);
        // The solver must leave its arguments untouched, and the comparison after the call is
        // exact, without tolerance. The residual also relies on this, since it is computed from a
        // and b after solving.
        Filas a_antes = filas_de(a), b_antes = filas_de(b);
        vmatr_matriz_t *x = vmatr_resuelve_sistema(a, b);
        ASSERT_NE(x, nullptr);
        ASSERT_EQ(x->num_filas, c.orden);
        ASSERT_EQ(x->num_columnas, c.columnas);
        // There is no reference solution for a random system, so X is judged by putting it back
        // into the equations.
        EXPECT_LT(residuo_relativo(a, x, b), 1e-13) << "orden " << c.orden;
        EXPECT_EQ(filas_de(a), a_antes);   // neither argument changes
        EXPECT_EQ(filas_de(b), b_antes);
        vmatr_libera_matriz(a);
        vmatr_libera_matriz(b);
        vmatr_libera_matriz(x);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Matrices, SistemasPequenyosQueNecesitanPivote)
{
    // A zero on the diagonal: the pivot search exchanges rows.
    vmatr_matriz_t *a = matriz_de({{0, 1}, {1, 0}});
    vmatr_matriz_t *b = matriz_de({{2}, {3}});
    vmatr_matriz_t *x = vmatr_resuelve_sistema(a, b);
    espera_cerca(filas_de(x), {{3}, {2}}, 0.);

    // The first pivot is 4 at (1, 1): rows and columns move and the unknowns
    // come back in their own order, for several right-hand sides at once.
    vmatr_matriz_t *c = matriz_de({{1, 2}, {3, 4}});
    // The last two columns are the identity, so their solutions are the columns of the inverse of
    // c. The first column solves x + 2y = 5 and 3x + 4y = 6, which gives x = -4 and y = 4.5.
    vmatr_matriz_t *d = matriz_de({{5, 1, 0}, {6, 0, 1}});
    // Both start out of range, so the checks pass only if the search writes them.
    uint16_t fila = 9, columna = 9;
    EXPECT_EQ(vmatr_busca_pivote(c, 0, &fila, &columna), 4.);
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(columna, 1);
    vmatr_matriz_t *y = vmatr_resuelve_sistema(c, d);
    espera_cerca(filas_de(y), {{-4, -2, 1}, {4.5, 1.5, -0.5}}, 1e-14);
    vmatr_libera_matriz(x);
    vmatr_libera_matriz(y);
    for (vmatr_matriz_t *m : {a, b, c, d}) vmatr_libera_matriz(m);
}

TEST_F(Matrices, PivoteEsElPrimeroDeLosMaximosDelBloque)
{
    // The block from (1, 1) on holds -5 at (1, 2) and 5 at (2, 1), equal in magnitude. Row by row
    // the -5 comes first and a later tie must not replace it. The search returns the magnitude, 5,
    // and not the signed coefficient.
    vmatr_matriz_t *m = matriz_de({{9, 0, 0}, {0, 1, -5}, {0, 5, 2}});
    uint16_t fila = 0, columna = 0;
    EXPECT_EQ(vmatr_busca_pivote(m, 1, &fila, &columna), 5.);   // the 9 lies outside the block
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(columna, 2);
    vmatr_libera_matriz(m);
}

TEST_F(Matrices, SistemasSingularesSeInforman)
{
    // The numbers make the cancellation exact. In {{1, 2}, {2, 4}} the pivot is 4 and the rest is
    // 1 - 2·2/4 = 0; in the 3 x 3 of rank 1 the pivot is 16 and the remaining block becomes, for
    // instance, 4 - 8·8/16 = 0. Rounding noise in its place would pass a test for greater than
    // zero.
    struct Caso {
        Filas a;
        const char *expresion;
    } casos[] = {
        {{{0}}, "fabs(pivote) > 0."},                                 // 1 x 1: no pivot search
        {{{1, 2}, {2, 4}}, "fabs(pivote) > 0."},                      // found at the last step
        {{{1, 2, 4}, {2, 4, 8}, {4, 8, 16}}, "valor_maximo > 0."},     // rank 1: the search finds only zeros
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "valor_maximo > 0."},
    };
    ignora_informes();
    for (const Caso &c : casos) {
        vmatr_matriz_t *a = matriz_de(c.a);
        vmatr_matriz_t *b = vmatr_crea_matriz((uint16_t)c.a.size(), 2);
        vmatr_matriz_t *x = vmatr_resuelve_sistema(a, b);
        // A singular system still returns a matrix, which the caller has to release. A null check
        // does not detect the failure; only the report does.
        EXPECT_NE(x, nullptr);
        std::string log = nuevos();
        EXPECT_EQ(prueba_cuenta_informes(log, c.expresion), 1) << log;
        // One report a singular system: the elimination stops there.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        vmatr_libera_matriz(a);
        vmatr_libera_matriz(b);
        vmatr_libera_matriz(x);
    }
}

TEST_F(Matrices, SistemaQueNoEsCuadradoSeInforma)
{
    vmatr_matriz_t *a = matriz_de({{1, 2, 3}, {4, 5, 6}});
    vmatr_matriz_t *b = matriz_de({{1}, {2}, {3}});
    ignora_informes();
    vmatr_gauss_jordan(a, b);
    // The first call has more columns than rows and this one more rows than columns, so the check
    // is tried from both sides.
    vmatr_gauss_jordan(b, b);
    EXPECT_EQ(informes("matriz_coeficientes->num_filas == matriz_coeficientes->num_columnas"), 2);
    vmatr_libera_matriz(a);
    vmatr_libera_matriz(b);
}

TEST_F(Matrices, Inversas)
{
    vmatr_matriz_t *i4 = vmatr_crea_matriz_identidad(4);
    vmatr_matriz_t *inv_i4 = vmatr_inversa_matriz(i4);
    espera_cerca(filas_de(inv_i4), filas_de(i4), 0.);

    vmatr_matriz_t *a = matriz_de({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}});   // determinant 1
    vmatr_matriz_t *inv = vmatr_inversa_matriz(a);
    espera_cerca(filas_de(inv), {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}}, 1e-12);
    // The inverse is a new matrix and a keeps its values, unlike the fixed-size inverses, which
    // overwrite their argument.
    espera_cerca(filas_de(a), {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}, 0.);
    vmatr_libera_matriz(inv);
    vmatr_libera_matriz(a);
    vmatr_libera_matriz(i4);
    vmatr_libera_matriz(inv_i4);
}

TEST_F(Matrices, InversaAleatoriaPorSuMatrizEsLaIdentidad)
{
    std::mt19937 azar(77);
    vmatr_matriz_t *a = sistema_aleatorio(40, azar);
    Filas antes = filas_de(a);
    vmatr_matriz_t *inv = vmatr_inversa_matriz(a);
    // Checked before the product, which uses a again: if the inversion had altered it, the
    // identity test below would compare against the wrong matrix.
    EXPECT_EQ(filas_de(a), antes);
    vmatr_matriz_t *producto = vmatr_producto_matrices(a, inv);
    vmatr_matriz_t *i40 = vmatr_crea_matriz_identidad(40);
    espera_cerca(filas_de(producto), filas_de(i40), 1e-13);
    for (vmatr_matriz_t *m : {a, inv, producto, i40}) vmatr_libera_matriz(m);
}

// ---------------------------------------------------------------------------
// Fixed size
// ---------------------------------------------------------------------------

TEST_F(Matrices, InversasYProductosDeTamanyoFijo)
{
    double m3[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
    // The inverse is computed in place, so a second copy of the original is needed to multiply by
    // it afterwards.
    const double original3[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
    const double esperada3[3][3] = {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}};
    vmatr_inversa_3x3(m3);
    // The determinant is 1 and the cofactors are small integers, so the result is exact and can be
    // compared without a tolerance.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(m3[i][j], esperada3[i][j]) << i << j;
    double r3[3] = {99, 99, 99}, v3[3] = {1, 2, 3};
    // The results start at 99 so that a product that added to them, or skipped one, would show.
    // The first row gives 1·1 + 2·2 + 3·3 = 14.
    double mv[3] = {99, 99, 99};
    vmatr_producto_3x3_vector(original3, v3, mv);
    EXPECT_EQ(mv[0], 14.);
    EXPECT_EQ(mv[1], 14.);
    EXPECT_EQ(mv[2], 17.);
    vmatr_producto_3x3_vector(m3, mv, r3);          // the inverse gives v back
    for (int i = 0; i < 3; i++) EXPECT_EQ(r3[i], v3[i]);

    // The determinant is 4·6 - 7·2 = 10, so the inverse is {{6, -7}, {-2, 4}} over 10. Tenths have
    // no exact binary form, hence the small tolerances from here on.
    double m2[2][2] = {{4, 7}, {2, 6}};
    vmatr_inversa_2x2(m2);
    EXPECT_NEAR(m2[0][0], 0.6, 1e-15);
    EXPECT_NEAR(m2[0][1], -0.7, 1e-15);
    EXPECT_NEAR(m2[1][0], -0.2, 1e-15);
    EXPECT_NEAR(m2[1][1], 0.4, 1e-15);
    double v2[2] = {10, 20}, r2[2] = {99, 99};
    vmatr_producto_2x2_vector(m2, v2, r2);
    EXPECT_NEAR(r2[0], -8., 1e-14);
    EXPECT_NEAR(r2[1], 6., 1e-14);
}

TEST_F(Matrices, TamanyoFijoSingularSeInformaYNoCambia)
{
    // In both matrices the second row is twice the first, and the integer determinants cancel to
    // an exact 0, which is what the check d != 0. looks for.
    double m3[3][3] = {{1, 2, 3}, {2, 4, 6}, {0, 1, 1}};
    double m2[2][2] = {{1, 2}, {2, 4}};
    ignora_informes();
    vmatr_inversa_3x3(m3);
    vmatr_inversa_2x2(m2);
    EXPECT_EQ(informes("d != 0."), 2);
    // The inverse works in place, so a refused matrix must keep its coefficients; the 4 is still
    // the original one.
    EXPECT_EQ(m3[1][1], 4.);
    EXPECT_EQ(m2[1][1], 4.);
}

// ---------------------------------------------------------------------------
// Packed symmetric matrices
// ---------------------------------------------------------------------------

TEST_F(Matrices, LaMayorMatrizSimetricaEsDeOrden299)
{
    // An order n needs n(n + 1)/2 coefficients, here 299·300/2 = 44850.
    EXPECT_EQ(vmatr_num_coefs_msim(299), 44850);
    vmatr_msim_t *s = vmatr_crea_msim(299);
    ASSERT_NE(s, nullptr);
    vmatr_set_coef_msim(s, 298, 298, 1.);
    vmatr_set_coef_msim(s, 0, 298, 2.);
    // Coefficient (i, j) with j <= i is stored at i(i + 1)/2 + j. The last one is at 298·299/2 +
    // 298 = 44849, the end of the array, and (0, 298) is stored as (298, 0), at the start of the
    // last row.
    EXPECT_EQ(s->coeficientes[44849], 1.);
    EXPECT_EQ(s->coeficientes[298 * 299 / 2], 2.);
    vmatr_msim_t *copia = vmatr_copia_msim(s);
    EXPECT_TRUE(vmatr_matrices_simetricas_iguales(s, copia, 0.));
    vmatr_libera_msim(s);
    vmatr_libera_msim(copia);

    ignora_informes();
    EXPECT_EQ(vmatr_crea_msim(300), nullptr);
    EXPECT_EQ(vmatr_crea_msim(400), nullptr);   // its count would not fit in 16 bits
    EXPECT_EQ(vmatr_crea_msim(0), nullptr);
    EXPECT_EQ(informes("num_filas < MAX_FILAS_MAT_SIM"), 2);
    EXPECT_EQ(informes("num_filas > 0"), 1);
}

TEST_F(Matrices, ElementoSimetricoEnAmbosOrdenes)
{
    vmatr_msim_t *s = vmatr_crea_msim(6);
    vmatr_set_coef_msim(s, 2, 5, 3.);
    EXPECT_EQ(vmatr_get_coef_msim(s, 5, 2), 3.);
    // Row 5 starts after the 15 coefficients of rows 0 to 4, so (5, 2) is at position 17, although
    // it was written as (2, 5).
    EXPECT_EQ(s->coeficientes[5 * 6 / 2 + 2], 3.);
    // Both orders of the indices reach the same stored coefficient, so the sum and the product act
    // on it one after the other: (3 + 1)·2 = 8.
    vmatr_suma_coef_msim(s, 5, 2, 1.);
    vmatr_multiplica_coef_msim(s, 2, 5, 2.);
    vmatr_matriz_t *d = vmatr_msim_a_matriz(s);
    EXPECT_EQ(vmatr_get_coef_matriz(d, 2, 5), 8.);
    EXPECT_EQ(vmatr_get_coef_matriz(d, 5, 2), 8.);
    EXPECT_EQ(vmatr_get_coef_matriz(d, 2, 2), 0.);

    ignora_informes();
    EXPECT_EQ(vmatr_get_coef_msim(s, 6, 0), 0.);
    // The indices are checked as the caller gave them: (0, 6) is reported as a bad column, even
    // though the packed storage would hold that coefficient in row 6.
    vmatr_set_coef_msim(s, 0, 6, 1.);
    EXPECT_EQ(informes("fila < matriz->num_filas"), 1);
    EXPECT_EQ(informes("columna < matriz->num_filas"), 1);
    vmatr_libera_matriz(d);
    vmatr_libera_msim(s);
}

TEST_F(Matrices, SubmatrizSimetricaYProductoExterior)
{
    vmatr_matriz_t *v = matriz_de({{1}, {-2}, {3}});
    vmatr_msim_t *vv = vmatr_msim_producto_exterior(v);
    ASSERT_EQ(vmatr_num_filas_msim(vv), 3);
    vmatr_matriz_t *d = vmatr_msim_a_matriz(vv);
    espera_cerca(filas_de(d), {{1, -2, 3}, {-2, 4, -6}, {3, -6, 9}}, 0.);

    vmatr_msim_t *base = vmatr_crea_msim(4);
    vmatr_suma_submsim(base, vv, 1);
    // Adding twice shows that the values accumulate. With its corner at row 1, coefficient (2, 1)
    // of vv goes to (3, 2) of the base, 2·(-6) = -12, and (0, 2) goes to (1, 3), 2·3 = 6.
    vmatr_suma_submsim(base, vv, 1);
    EXPECT_EQ(vmatr_get_coef_msim(base, 0, 0), 0.);
    EXPECT_EQ(vmatr_get_coef_msim(base, 1, 1), 2.);
    EXPECT_EQ(vmatr_get_coef_msim(base, 3, 2), -12.);
    EXPECT_EQ(vmatr_get_coef_msim(base, 1, 3), 6.);

    vmatr_matriz_t *fila = matriz_de({{1, 2}});
    ignora_informes();
    vmatr_suma_submsim(base, vv, 2);
    EXPECT_EQ(informes("matriz_base->num_filas >= matriz_a_sumar->num_filas + fila"), 1);
    // Three rows placed at row 2 would need order 5. The refused call leaves the corner at 2·9 =
    // 18.
    EXPECT_EQ(vmatr_get_coef_msim(base, 3, 3), 18.);
    vmatr_msim_t *ff = vmatr_msim_producto_exterior(fila);
    EXPECT_EQ(informes("vector->num_columnas == 1"), 1);
    vmatr_libera_msim(ff);
    vmatr_libera_matriz(fila);
    vmatr_libera_matriz(v);
    vmatr_libera_matriz(d);
    vmatr_libera_msim(vv);
    vmatr_libera_msim(base);
}

// Reads only the lower triangle with the diagonal; what the lists hold above it is ignored, and
// the tests write zeros there. The caller releases the result with vmatr_libera_msim.
vmatr_msim_t *msim_de(const Filas &filas)
{
    vmatr_msim_t *s = vmatr_crea_msim((uint16_t)filas.size());
    for (size_t i = 0; i < filas.size(); i++)
        for (size_t j = 0; j <= i; j++) vmatr_set_coef_msim(s, (uint16_t)i, (uint16_t)j, filas[i][j]);
    return s;
}

TEST_F(Matrices, ProductoCongruenteIgualAlDeMatricesDensas)
{
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> u(-1., 1.);
    // Different orders make the shapes matter: S is 12 x 12, C is 12 x 7 and the result Ct.S.C is
    // 7 x 7.
    const uint16_t n = 12, m = 7;
    vmatr_msim_t *s = vmatr_crea_msim(n);
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = 0; j <= i; j++) vmatr_set_coef_msim(s, i, j, u(azar));
    vmatr_matriz_t *c = vmatr_crea_matriz(n, m);
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = 0; j < m; j++) c->coeficientes[i][j] = u(azar);

    // With FALSO no rows are cleaned, so the result can be compared with the plain dense product.
    vmatr_msim_t *p = vmatr_producto_congruente_msim(s, c, FALSO);
    ASSERT_EQ(vmatr_num_filas_msim(p), m);
    vmatr_matriz_t *densa = vmatr_msim_a_matriz(s);
    // The reference takes the long way, S.C first and then Ct by that, with full matrices, and so
    // does not depend on the packed product.
    vmatr_matriz_t *sc = vmatr_producto_matrices(densa, c);
    vmatr_matriz_t *ctsc = vmatr_producto_traspuesta(c, sc);
    vmatr_matriz_t *densa_p = vmatr_msim_a_matriz(p);
    espera_cerca(filas_de(densa_p), filas_de(ctsc), 1e-13);
    vmatr_libera_msim(p);
    vmatr_libera_msim(s);
    for (vmatr_matriz_t *x : {c, densa, sc, ctsc, densa_p}) vmatr_libera_matriz(x);
}

TEST_F(Matrices, LimpiezaDeFilasSinRigidez)
{
    // Row 3 of the stiffness carries only rounding noise: it becomes exact zeros
    // in S and stays zero through a congruence that keeps the axes apart.
    vmatr_msim_t *s = msim_de({{4, 0, 0, 0}, {1, 5, 0, 0}, {0, 2, 6, 0}, {1e-10, -1e-9, 1e-10, -1e-16}});
    // Swaps axes 1 and 2 and doubles axis 3 without mixing it with the others. So (1, 1) of the
    // result is the 6 that S has at (2, 2), and (2, 1) is its 2.
    vmatr_matriz_t *c = matriz_de({{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 2}});
    // With CIERTO the cleaning writes into S itself and not only into the result. The noise is
    // small enough to pass unreported: the diagonal is above -1e-15 and the other coefficients are
    // below 1e-8.
    vmatr_msim_t *p = vmatr_producto_congruente_msim(s, c, CIERTO);
    for (uint16_t j = 0; j < 4; j++) {
        EXPECT_EQ(vmatr_get_coef_msim(s, 3, j), 0.) << j;
        EXPECT_EQ(vmatr_get_coef_msim(p, 3, j), 0.) << j;
    }
    EXPECT_EQ(vmatr_get_coef_msim(p, 1, 1), 6.);
    EXPECT_EQ(vmatr_get_coef_msim(p, 2, 1), 2.);
    vmatr_libera_msim(p);

    // A result diagonal of about -1e-6 with small values beside it becomes an
    // exact zero row and column; S itself, with positive diagonals, is kept.
    const double a = 1. + 5e-7;
    // With the columns (1, -1) and (1, 0) of e, the result has 2 - 2a = -1e-6 at (0, 0), 1 - a =
    // -5e-7 at (1, 0) and 1 at (1, 1).
    vmatr_msim_t *t = msim_de({{1, 0}, {a, 1}});
    vmatr_matriz_t *e = matriz_de({{1, 1}, {-1, 0}});
    vmatr_msim_t *q = vmatr_producto_congruente_msim(t, e, FALSO);
    EXPECT_LT(vmatr_get_coef_msim(q, 0, 0), -9e-7);
    EXPECT_LT(vmatr_get_coef_msim(q, 1, 0), -4e-7);
    vmatr_libera_msim(q);
    // The same product with cleaning. The limits for the result are wider than those for S: a
    // diagonal of -1e-6 is cleaned here without a report, while the next test has -1e-12 reported
    // in S.
    q = vmatr_producto_congruente_msim(t, e, CIERTO);
    EXPECT_EQ(vmatr_get_coef_msim(q, 0, 0), 0.);
    EXPECT_EQ(vmatr_get_coef_msim(q, 1, 0), 0.);
    EXPECT_EQ(vmatr_get_coef_msim(q, 1, 1), 1.);
    EXPECT_EQ(vmatr_get_coef_msim(t, 1, 0), a);
    EXPECT_EQ(registro(), "");
    vmatr_libera_msim(q);
    vmatr_libera_msim(t);
    vmatr_libera_msim(s);
    vmatr_libera_matriz(c);
    vmatr_libera_matriz(e);
}

TEST_F(Matrices, LimpiezaDeFilasConRigidezSeInforma)
{
    // The first case has a diagonal too negative to be noise. The second has a zero diagonal with
    // 1e-6 beside it, above the 1e-8 allowed.
    struct Caso {
        Filas s;
        const char *expresion;
    } casos[] = {
        {{{1, 0}, {0, -1e-12}}, "diagonal > -1e-15"},
        {{{1, 0}, {1e-6, 0}}, "fabs(matriz_base->coeficientes[pos]) < 1e-8"},
    };
    ignora_informes();
    for (const Caso &caso : casos) {
        vmatr_msim_t *s = msim_de(caso.s);
        // With the identity the result equals S after cleaning, so it adds no report of its own
        // and the count stays at one.
        vmatr_matriz_t *c = vmatr_crea_matriz_identidad(2);
        vmatr_msim_t *p = vmatr_producto_congruente_msim(s, c, CIERTO);
        std::string log = nuevos();
        EXPECT_EQ(prueba_cuenta_informes(log, caso.expresion), 1) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_EQ(vmatr_get_coef_msim(s, 1, 0), 0.);   // cleaned all the same
        vmatr_libera_msim(p);
        vmatr_libera_msim(s);
        vmatr_libera_matriz(c);
    }
}

TEST_F(Matrices, ComprobacionDeSemidefinida)
{
    // For each pair the check wants sii·sjj >= sij², with a factor of 0.99999 that leaves room for
    // rounding. The first case is an exact tie, 4·1 against 2², and passes; the third compares 1
    // with 1.0201 and fails.
    struct Caso {
        Filas s;
        int informes_producto, informes_diagonal;
    } casos[] = {
        {{{4, 0}, {2, 1}}, 0, 0},              // positive semi-definite, on the edge
        {{{1, 0}, {0, 0}}, 0, 0},
        {{{1, 0}, {1.01, 1}}, 1, 0},           // |s10| above sqrt(s00.s11)
        {{{-1, 0}, {0, 1}}, 1, 1},            // also s00.s11 < 0 against s10 = 0
    };
    ignora_informes();
    for (const Caso &caso : casos) {
        vmatr_msim_t *s = msim_de(caso.s);
        vmatr_comprueba_msim(s);
        std::string log = nuevos();
        EXPECT_EQ(prueba_cuenta_informes(log, "valorii * valorjj >= cuad_valor * 0.99999"), caso.informes_producto)
            << log;
        EXPECT_EQ(prueba_cuenta_informes(log, "valor >= 0."), caso.informes_diagonal) << log;
        vmatr_libera_msim(s);
    }
}

TEST_F(Matrices, ComprobacionTrasLimpiarConENPRUEBA)
{
    // ENPRUEBA has to be in place before the product runs, since it is the product that makes the
    // check.
    unidad.pon("ENPRUEBA", "1");
    // 1·1 is below 2², but both diagonals are positive, so the cleaning leaves the matrix alone.
    // The identity passes it on unchanged and the result fails the same check, which gives the
    // second report.
    vmatr_msim_t *s = msim_de({{1, 0}, {2, 1}});   // not semi-definite
    vmatr_matriz_t *c = vmatr_crea_matriz_identidad(2);
    ignora_informes();
    vmatr_msim_t *p = vmatr_producto_congruente_msim(s, c, CIERTO);
    EXPECT_EQ(informes("valorii * valorjj >= cuad_valor * 0.99999"), 2);   // on S and on the result
    vmatr_libera_msim(p);
    vmatr_libera_msim(s);
    vmatr_libera_matriz(c);
}

TEST_F(Matrices, MatricesSimetricasIguales)
{
    // The 0 at (0, 0) makes the difference with 1e-4 exactly the tolerance, with no rounding from
    // a subtraction, so the limit itself can be tested.
    vmatr_msim_t *a = msim_de({{0, 0}, {2, 3}});
    struct Caso {
        Filas b;
        double tolerancia;
        BOOL iguales;
    } casos[] = {
        {{{0, 0}, {2, 3}}, 0., CIERTO},
        {{{1e-4, 0}, {2, 3}}, 1e-4, CIERTO},   // a difference of exactly 1e-4 is equal
        {{{-1e-4, 0}, {2, 3}}, 1e-4, CIERTO},
        {{{0, 0}, {2, 3 + 2e-4}}, 1e-4, FALSO},
        {{{0, 0}, {2, NAN}}, 1., FALSO},
    };
    // The NAN case fixes how the comparison must work: a coefficient counts as equal only if its
    // difference is shown to be within the tolerance. Looking for differences above it would
    // accept a NAN, because any ordered comparison with one is false.
    for (const Caso &c : casos) {
        vmatr_msim_t *b = msim_de(c.b);
        EXPECT_EQ(vmatr_matrices_simetricas_iguales(a, b, c.tolerancia), c.iguales) << c.b[0][0];
        vmatr_libera_msim(b);
    }
    vmatr_msim_t *d = vmatr_crea_msim(3);
    ignora_informes();
    // Different orders give FALSO as well as a report, however large the tolerance is.
    EXPECT_EQ(vmatr_matrices_simetricas_iguales(a, d, 1.), FALSO);
    EXPECT_EQ(informes("matriz1->num_filas == matriz2->num_filas"), 1);
    vmatr_matrices_simetricas_iguales(a, a, -1.);
    EXPECT_EQ(informes("tolerancia >= 0."), 1);
    vmatr_libera_msim(a);
    vmatr_libera_msim(d);
}

TEST(SumaOrdenada, SumaDeMayorAMenorMagnitud)
{
    // Near 1e16 consecutive doubles are 2 apart, so adding 1 there changes nothing. From left to
    // right the fourth case would give 1; by magnitude the two large terms cancel first and 1 + 1
    // + 1 = 3 remains. An empty list adds up to 0.
    struct {
        std::vector<double> terminos;
        double suma;
    } casos[] = {
        {{}, 0.},
        {{2.5}, 2.5},
        // left to right the 1 is lost against 1e16; largest first it stays
        {{1e16, 1., -1e16}, 1.},
        {{1., 1e16, 1., -1e16, 1.}, 3.},
        // equal magnitudes: the first is taken, and the sum is still exact
        {{-3., 3., 0.5}, 0.5},
    };
    for (auto &c : casos) {
        // The function gets a copy, so the table of cases stays as written whatever happens to the
        // array.
        std::vector<double> t = c.terminos;
        EXPECT_EQ(vmatr_suma_ordenada((uint16_t)t.size(), t.data()), c.suma) << t.size();
    }
}

}  // namespace
