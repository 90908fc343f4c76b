// The symbolic analysis with AMD and METIS tried at once: the ordering, the
// factor's pattern and the figures CHOLMOD's own default analysis gives,
// on a system where AMD is kept and on one where METIS is.
#include <cholmod.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "galend.h"

namespace {

// The upper triangle of the grid Laplacian of nx x ny x nz points (7-point
// stencil, 6 on the diagonal plus a little: positive definite).
cholmod_sparse *rejilla(int nx, int ny, int nz, cholmod_common *c)
{
    const int64_t n = (int64_t)nx * ny * nz;
    std::vector<int64_t> ti, tj;
    std::vector<double> tx;
    auto id = [&](int i, int j, int k) { return ((int64_t)k * ny + j) * nx + i; };
    for (int k = 0; k < nz; k++)
        for (int j = 0; j < ny; j++)
            for (int i = 0; i < nx; i++) {
                const int64_t a = id(i, j, k);
                ti.push_back(a), tj.push_back(a), tx.push_back(6.5);
                if (i + 1 < nx) ti.push_back(a), tj.push_back(id(i + 1, j, k)), tx.push_back(-1);
                if (j + 1 < ny) ti.push_back(a), tj.push_back(id(i, j + 1, k)), tx.push_back(-1);
                if (k + 1 < nz) ti.push_back(a), tj.push_back(id(i, j, k + 1)), tx.push_back(-1);
            }
    cholmod_triplet *T = cholmod_l_allocate_triplet(n, n, tx.size(), 1, CHOLMOD_REAL, c);
    T->nnz = tx.size();
    memcpy(T->i, ti.data(), ti.size() * sizeof(int64_t));
    memcpy(T->j, tj.data(), tj.size() * sizeof(int64_t));
    memcpy(T->x, tx.data(), tx.size() * sizeof(double));
    cholmod_sparse *K = cholmod_l_triplet_to_sparse(T, 0, c);
    cholmod_l_free_triplet(&T, c);
    return K;
}

std::vector<int64_t> copia(const void *p, size_t n)
{
    const int64_t *q = (const int64_t *)p;
    return p == nullptr ? std::vector<int64_t>() : std::vector<int64_t>(q, q + n);
}

TEST(Analisis, ElOrdenYElFactorDeLaEleccionDeCholmod)
{
    const struct {
        const char *que;
        int nx, ny, nz;
        int ordenacion;   // the one CHOLMOD keeps
    } casos[] = {
        {"una placa: AMD basta", 60, 60, 1, CHOLMOD_AMD},
        {"un bloque: AMD llena mucho, METIS gana", 30, 30, 30, CHOLMOD_METIS},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        cholmod_common a, b;
        cholmod_l_start(&a);
        cholmod_l_start(&b);
        a.supernodal = b.supernodal = CHOLMOD_SUPERNODAL;
        cholmod_sparse *Ka = rejilla(caso.nx, caso.ny, caso.nz, &a), *Kb = rejilla(caso.nx, caso.ny, caso.nz, &b);
        cholmod_factor *La = cholmod_l_analyze(Ka, &a);
        cholmod_factor *Lb = gal_analiza(Kb, &b, 4);
        ASSERT_NE(La, nullptr);
        ASSERT_NE(Lb, nullptr);
        EXPECT_EQ(La->ordering, caso.ordenacion);
        EXPECT_EQ(Lb->ordering, La->ordering);
        const size_t n = La->n;
        EXPECT_EQ(copia(Lb->Perm, n), copia(La->Perm, n));
        EXPECT_EQ(copia(Lb->ColCount, n), copia(La->ColCount, n));
        ASSERT_EQ(Lb->is_super, La->is_super);
        ASSERT_EQ(Lb->nsuper, La->nsuper);
        EXPECT_EQ(copia(Lb->super, La->nsuper + 1), copia(La->super, La->nsuper + 1));
        EXPECT_EQ(copia(Lb->pi, La->nsuper + 1), copia(La->pi, La->nsuper + 1));
        EXPECT_EQ(Lb->xsize, La->xsize);
        EXPECT_EQ(b.lnz, a.lnz);
        EXPECT_EQ(b.fl, a.fl);
        // the factor is counted where it is used: factorised and freed in
        // b, b's books close at zero blocks
        ASSERT_TRUE(cholmod_l_factorize(Kb, Lb, &b));
        EXPECT_EQ(b.status, CHOLMOD_OK);
        EXPECT_GE(b.memory_usage, b.memory_inuse);
        cholmod_l_free_factor(&La, &a);
        cholmod_l_free_factor(&Lb, &b);
        cholmod_l_free_sparse(&Ka, &a);
        cholmod_l_free_sparse(&Kb, &b);
        cholmod_l_free_work(&b);
        EXPECT_EQ(b.malloc_count, 0u);
        EXPECT_EQ(b.memory_inuse, 0u);
        cholmod_l_finish(&a);
        cholmod_l_finish(&b);
    }
}

// one thread: CHOLMOD's own analysis, untouched
TEST(Analisis, EnUnHiloEsLaDeCholmod)
{
    cholmod_common a, b;
    cholmod_l_start(&a);
    cholmod_l_start(&b);
    cholmod_sparse *Ka = rejilla(12, 12, 12, &a), *Kb = rejilla(12, 12, 12, &b);
    cholmod_factor *La = cholmod_l_analyze(Ka, &a), *Lb = gal_analiza(Kb, &b, 1);
    ASSERT_NE(Lb, nullptr);
    EXPECT_EQ(copia(Lb->Perm, Lb->n), copia(La->Perm, La->n));
    EXPECT_EQ(b.selected, a.selected);
    cholmod_l_free_factor(&La, &a);
    cholmod_l_free_factor(&Lb, &b);
    cholmod_l_free_sparse(&Ka, &a);
    cholmod_l_free_sparse(&Kb, &b);
    cholmod_l_finish(&a);
    cholmod_l_finish(&b);
}

}   // namespace
