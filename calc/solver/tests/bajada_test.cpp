// One right-hand side solved on the threads with a supernodal factor made
// by CHOLMOD: the same bits on 1, 2 and 7 threads; the solution of a chain
// known by hand; CHOLMOD's own solve matched to rounding and the backward
// error at machine level on a grid, a forest of two grids and a frame whose
// dense rows make supernodes large enough to share their rows; a factor the
// method does not fit refused.
#include <gtest/gtest.h>

#include <cholmod.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstring>
#include <random>
#include <vector>

#include "galbajada.h"
#include "galend.h"

namespace {

// A symmetric matrix by its upper triangle, column by column.
struct matriz_t {
    size_t n = 0;
    std::vector<std::map<int64_t, double>> col;   // row <= column -> value
    explicit matriz_t(size_t orden) : n(orden), col(orden) {}
    void suma(size_t i, size_t j, double v)
    {
        if (i > j) std::swap(i, j);
        col[j][(int64_t)i] += v;
    }
    // a spring of stiffness k between i and j (j = -1: to the ground)
    void muelle(size_t i, long j, double k)
    {
        suma(i, i, k);
        if (j < 0) return;
        suma((size_t)j, (size_t)j, k);
        suma(i, (size_t)j, -k);
    }
};

// A grid of nx x ny x nz nodes, springs along the three axes, its first
// layer held by springs to the ground; nodes from desde on.
void rejilla(matriz_t *m, size_t desde, size_t nx, size_t ny, size_t nz)
{
    auto id = [&](size_t x, size_t y, size_t z) { return desde + (z * ny + y) * nx + x; };
    for (size_t z = 0; z < nz; z++)
        for (size_t y = 0; y < ny; y++)
            for (size_t x = 0; x < nx; x++) {
                const size_t a = id(x, y, z);
                if (x + 1 < nx) m->muelle(a, (long)id(x + 1, y, z), 1.0 + 0.1 * (double)(y % 3));
                if (y + 1 < ny) m->muelle(a, (long)id(x, y + 1, z), 2.0);
                if (z + 1 < nz) m->muelle(a, (long)id(x, y, z + 1), 0.5 + 0.01 * (double)x);
                if (z == 0) m->muelle(a, -1, 3.0);
            }
}

struct factor_t {
    cholmod_common c;
    cholmod_sparse *A = nullptr;
    cholmod_factor *L = nullptr;
    gal_factor_super_t f;
    explicit factor_t(const matriz_t &m)
    {
        cholmod_l_start(&c);
        c.supernodal = CHOLMOD_SUPERNODAL;
        size_t nnz = 0;
        for (const auto &k : m.col) nnz += k.size();
        A = cholmod_l_allocate_sparse(m.n, m.n, nnz, 1, 1, 1, CHOLMOD_REAL, &c);
        int64_t *p = (int64_t *)A->p, *i = (int64_t *)A->i;
        double *x = (double *)A->x;
        size_t q = 0;
        for (size_t j = 0; j < m.n; j++) {
            p[j] = (int64_t)q;
            for (auto [f, v] : m.col[j]) i[q] = f, x[q++] = v;
        }
        p[m.n] = (int64_t)q;
        L = cholmod_l_analyze(A, &c);
        cholmod_l_factorize(A, L, &c);
        f.n = m.n;
        f.nsuper = L->nsuper;
        f.super = (const int64_t *)L->super;
        f.pi = (const int64_t *)L->pi;
        f.px = (const int64_t *)L->px;
        f.s = (const int64_t *)L->s;
        f.x = (const double *)L->x;
        f.perm = (const int64_t *)L->Perm;
    }
    ~factor_t()
    {
        cholmod_l_free_factor(&L, &c);
        cholmod_l_free_sparse(&A, &c);
        cholmod_l_finish(&c);
    }
    std::vector<double> cholmod(const std::vector<double> &b)
    {
        cholmod_dense *B = cholmod_l_allocate_dense(f.n, 1, f.n, CHOLMOD_REAL, &c);
        memcpy(B->x, b.data(), f.n * sizeof(double));
        cholmod_dense *X = cholmod_l_solve(CHOLMOD_A, L, B, &c);
        std::vector<double> x((const double *)X->x, (const double *)X->x + f.n);
        cholmod_l_free_dense(&B, &c);
        cholmod_l_free_dense(&X, &c);
        return x;
    }
    // ||b - A x|| / (||A|| ||x|| + ||b||), infinity norms
    double error_atras(const matriz_t &m, const std::vector<double> &b, const std::vector<double> &x) const
    {
        std::vector<double> r(b), fila(m.n, 0.0);
        for (size_t j = 0; j < m.n; j++)
            for (auto [i, v] : m.col[j]) {
                r[(size_t)i] -= v * x[j];
                fila[(size_t)i] += std::fabs(v);
                if ((size_t)i != j) r[j] -= v * x[(size_t)i], fila[j] += std::fabs(v);
            }
        double nr = 0, na = 0, nx = 0, nb = 0;
        for (size_t i = 0; i < m.n; i++)
            nr = std::max(nr, std::fabs(r[i])), na = std::max(na, fila[i]), nx = std::max(nx, std::fabs(x[i])),
            nb = std::max(nb, std::fabs(b[i]));
        return nr / (na * nx + nb);
    }
};

std::vector<double> resuelve(factor_t &F, int hilos, const std::vector<double> &b, gal_bajada_t *plan = nullptr)
{
    gal_bajada_t propio;
    if (plan == nullptr) plan = &propio;
    EXPECT_TRUE(gal_plan_bajada(F.f, hilos, plan));
    std::vector<double> x(b.size(), NAN);
    gal_resuelve_bajada(plan, b.data(), x.data());
    return x;
}

TEST(Bajada, CadenaDeMuellesConocidaAMano)
{
    // 5 unit springs in a row, the first to the ground, a unit load at the
    // free end: every spring carries 1, node i moves i
    matriz_t m(5);
    for (size_t i = 0; i < 5; i++) m.muelle(i, i == 0 ? -1 : (long)i - 1, 1.0);
    factor_t F(m);
    ASSERT_TRUE(F.L->is_super);
    const std::vector<double> b{0, 0, 0, 0, 1};
    for (int hilos : {1, 3}) {
        const std::vector<double> x = resuelve(F, hilos, b);
        for (size_t i = 0; i < 5; i++) EXPECT_NEAR(x[i], (double)(i + 1), 1e-13) << "node " << i + 1;
    }
}

struct caso_t {
    const char *nombre;
    matriz_t m;
    bool repartido;   // the top has a supernode that shares its rows
};

std::vector<caso_t> casos()
{
    std::vector<caso_t> v;
    {
        matriz_t m(12 * 10 * 6);
        rejilla(&m, 0, 12, 10, 6);
        v.push_back({"rejilla 12 x 10 x 6", m, false});
    }
    {
        // two grids with no spring between them: two roots
        matriz_t m(9 * 9 * 4 + 7 * 11 * 5);
        rejilla(&m, 0, 9, 9, 4);
        rejilla(&m, 9 * 9 * 4, 7, 11, 5);
        v.push_back({"dos rejillas sueltas", m, false});
    }
    {
        // a plane frame of 2,000 nodes whose last 800 rows are tied to
        // every tenth node and to each other (floors held by a diaphragm):
        // a dense root of 800 columns
        const size_t nodos = 2000, densos = 800;
        matriz_t m(nodos + densos);
        rejilla(&m, 0, 40, 50, 1);
        for (size_t d = 0; d < densos; d++) {
            for (size_t k = d % 10; k < nodos; k += 10) m.muelle(nodos + d, (long)k, 0.05);
            for (size_t e = d + 1; e < densos; e++) m.muelle(nodos + d, (long)(nodos + e), 0.001);
            m.muelle(nodos + d, -1, 1.0);
        }
        v.push_back({"portico con 800 filas densas", m, true});
    }
    return v;
}

TEST(Bajada, LosMismosBitsEnCualquierNumeroDeHilosYLaSolucionDeCholmod)
{
    std::mt19937_64 azar(163);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (caso_t &k : casos()) {
        SCOPED_TRACE(k.nombre);
        factor_t F(k.m);
        ASSERT_TRUE(F.L->is_super);
        std::vector<double> b(k.m.n);
        for (double &x : b) x = u(azar);
        gal_bajada_t plan1;
        const std::vector<double> x1 = resuelve(F, 1, b, &plan1);
        if (k.repartido) {
            // the dense rows sit above the subtrees, in a block wider than
            // one of the share-out's
            int64_t mayor = 0;
            for (size_t s = 0; s < F.f.nsuper; s++)
                if (plan1.arriba[s]) mayor = std::max(mayor, F.f.super[s + 1] - F.f.super[s]);
            EXPECT_GE(mayor, 512);
        }
        EXPECT_GT(plan1.subarboles.size(), 1u);
        for (int hilos : {2, 7}) {
            const std::vector<double> x = resuelve(F, hilos, b);
            EXPECT_EQ(0, memcmp(x.data(), x1.data(), b.size() * sizeof(double))) << hilos << " threads";
        }
        // a plan solves again and again, the same each time (b and x the same vector too)
        gal_bajada_t plan7;
        std::vector<double> y = resuelve(F, 7, b, &plan7);
        std::vector<double> z = b;
        gal_resuelve_bajada(&plan7, z.data(), z.data());
        EXPECT_EQ(0, memcmp(z.data(), x1.data(), b.size() * sizeof(double)));
        const std::vector<double> xc = F.cholmod(b);
        double d = 0, escala = 0;
        for (size_t i = 0; i < b.size(); i++) d = std::max(d, std::fabs(x1[i] - xc[i])), escala = std::max(escala, std::fabs(xc[i]));
        EXPECT_LE(d, 1e-10 * escala);
        EXPECT_LE(F.error_atras(k.m, b, x1), gal_error_atras_limite(b.size()));
    }
}

TEST(Bajada, UnFactorQueNoEsDelMetodoNoTienePlan)
{
    // three single-column supernodes
    const int64_t super[] = {0, 1, 2, 3};
    const int64_t pi[] = {0, 2, 3, 4}, px[] = {0, 2, 3, 4};
    const double x[] = {2, -1, 2, 2};
    gal_factor_super_t f;
    f.n = 3;
    f.nsuper = 3;
    f.super = super;
    f.pi = pi;
    f.px = px;
    f.x = x;
    gal_bajada_t p;
    // column 0's parent is 2, but 1 lies between them: not a postorder
    const int64_t noPostorden[] = {0, 2, 1, 2};
    f.s = noPostorden;
    EXPECT_FALSE(gal_plan_bajada(f, 2, &p));
    // column 0's parent is 1, whose rows lack row 2
    const int64_t pi2[] = {0, 3, 4, 5}, px2[] = {0, 3, 4, 5};
    const int64_t faltaFila[] = {0, 1, 2, 1, 2};
    const double x2[] = {2, -1, -1, 2, 2};
    f.pi = pi2;
    f.px = px2;
    f.s = faltaFila;
    f.x = x2;
    EXPECT_FALSE(gal_plan_bajada(f, 2, &p));
    // a supernode's own rows out of place
    const int64_t filasMal[] = {1, 2, 1, 2};
    f.pi = pi;
    f.px = px;
    f.s = filasMal;
    f.x = x;
    EXPECT_FALSE(gal_plan_bajada(f, 1, &p));
    // no factor
    EXPECT_FALSE(gal_plan_bajada(gal_factor_super_t{}, 1, &p));
}

}   // namespace
