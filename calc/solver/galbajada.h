// galbajada.h - one right-hand side solved with a supernodal Cholesky
// factor on several threads.
//
// The modal pass solves one vector at a time, dozens of times, with a
// factor of tens of millions of terms: each solve reads the whole factor
// twice and is bound by the memory's speed, which one core does not reach.
// Here the supernodes' tree is cut into subtrees of about equal work, each
// solved on a thread of its own, the few supernodes above them (the top
// separators) on the calling thread:
// - forward, L y = P b: a supernode gathers the updates its children hand
//   up (each a vector on the child's rows below its diagonal block), in
//   the children's order, solves its diagonal block and hands its own rows
//   below up to its parent;
// - backward, L^T z = y: a supernode reads the final values of the rows
//   below its block (its ancestors') and solves its block; x = P^T z.
// Every value is worked by the same code in the same order whatever thread
// takes it and however the tree is cut, so the solution is the same to the
// bit for any thread count (it agrees with CHOLMOD's own solve to rounding).
//
// The factor is described by its arrays as CHOLMOD keeps a supernodal
// factor (super, pi, px, s, x, Perm; 64-bit indices).  A factor whose
// numbering is not a postorder of its supernodes' tree, or whose supernode
// rows below the block are not all rows of the parent, gets no plan
// (gal_plan_bajada returns false) and the caller solves as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct gal_equipo_t;   // the plan's threads

struct gal_factor_super_t {
    size_t n = 0;                 // order
    size_t nsuper = 0;            // supernodes
    const int64_t *super = nullptr;   // nsuper + 1: first column of each supernode
    const int64_t *pi = nullptr;      // nsuper + 1: first entry of each one's rows in s
    const int64_t *px = nullptr;      // nsuper + 1: first value of each one in x
    const int64_t *s = nullptr;       // row indices (the block's own columns first)
    const double *x = nullptr;        // values, each supernode column-major with its row count as leading dimension
    const int64_t *perm = nullptr;    // row k of P A P^T is row perm[k] of A (nullptr: identity)
};

struct gal_bajada_t {
    gal_factor_super_t f;
    int hilos = 1;
    std::vector<int64_t> padre;        // parent supernode, -1 a root
    std::vector<int64_t> primero;      // first supernode of each one's subtree (postorder ranges)
    std::vector<int32_t> relativo;     // a supernode's rows below its block: their places in the parent's rows
    std::vector<int64_t> desdeRel;     // nsuper + 1: where each supernode's entries start in relativo
    std::vector<std::pair<int64_t, int64_t>> subarboles;   // [first, last] supernodes, solved on the threads
    std::vector<char> arriba;          // 1: a supernode above the subtrees, solved by the calling thread
    std::vector<size_t> pila;          // per subtree: the largest stack it needs (doubles)
    size_t pilaArriba = 0;
    std::vector<size_t> desdeRaiz;     // per subtree: where its root's update lies in raices
    // work space, sized by the plan and reused by every solve
    std::vector<double> y;             // the permuted vector
    std::vector<double> raices;        // the subtrees' roots' updates
    std::vector<std::vector<double>> pilas;   // one a thread, and the top's last
    std::vector<std::vector<double>> sumas;   // a block's column sums: one a thread, and the top's last
    std::shared_ptr<gal_equipo_t> equipo;
    double trabajoArriba = 0.0;        // share of the factor's terms above the subtrees
};

// The plan of the solves with factor f on hilos threads (at least 1):
// false when the factor does not fit the method (see above).
bool gal_plan_bajada(const gal_factor_super_t &f, int hilos, gal_bajada_t *plan);
// x = A^-1 b with the planned factor (b and x n long; they may be the same).
void gal_resuelve_bajada(gal_bajada_t *plan, const double *b, double *x);
