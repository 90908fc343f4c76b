// CHOLMOD alone on the system GALEND solves, for the solver benchmarks:
// the drive's model (its FRONT files) assembled by GALEND's own code and
// stopped there, then CHOLMOD's default analysis, its factorisation and
// its solve of the static hypotheses at once, on the threads GALEND took;
// CHOLMOD's own figures beside (its peak, nnz(L), flops, the ordering its
// analysis kept with AMD's and METIS's figures), and each of the two
// orderings its default analysis tries timed alone, the kept one checked
// to give the same ordering alone.
#pragma once

#include <cholmod.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "galend.h"

struct cholmod_solo_t {
    int codigo = -1;                             // 0 measured
    double analisis = 0, factorizacion = 0, resolucion = 0;   // seconds
    double memoria_MB = 0;                       // CHOLMOD's own peak from its matrix and loads on
    double lnz = 0, fl = 0, anz = 0;             // the kept ordering's nnz(L), flops; nnz of K's triangle
    double lnzAmd = 0, flAmd = 0;                // AMD's
    double lnzMetis = -1, flMetis = -1;          // METIS's, -1 when the analysis did not try it
    int elegida = -1;                            // the ordering kept (CHOLMOD_AMD, CHOLMOD_METIS, ...)
    double soloAmd = 0, soloMetis = 0;           // each one's analysis alone, seconds
    int mismaPermutacion = -1;                   // the kept one alone gives the same ordering (1) or not (0)
};

inline const char *cholmod_nombre_orden(int orden)
{
    switch (orden) {
    case CHOLMOD_AMD: return "AMD";
    case CHOLMOD_METIS: return "METIS";
    case CHOLMOD_NESDIS: return "NESDIS";
    case CHOLMOD_NATURAL: return "natural";
    case CHOLMOD_GIVEN: return "given";
    default: return "?";
    }
}

// The measure on the current drive; hilos: GALEND's thread count.
inline cholmod_solo_t cholmod_solo_mide(int hilos, fr_lee_sismo_t lee_sismo = NULL,
                                        fr_destruye_sismo_t destruye_sismo = NULL)
{
    auto desde = [](std::chrono::steady_clock::time_point t0) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    cholmod_solo_t r;
    cholmod_common c;
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;   // as GALEND asks
    cholmod_sparse *K = nullptr;
    cholmod_dense *B = nullptr, *X = nullptr;
    cholmod_factor *L = nullptr;
    gal_opciones_t op{};
    op.memoria = 0.5;
    op.hilos = hilos;
    op.lee_sismo = lee_sismo;
    op.destruye_sismo = destruye_sismo;
    op.ve_sistema = [&](const cholmod_sparse_struct *Ks, const double *b, uint16_t F) {
        K = cholmod_l_copy_sparse(const_cast<cholmod_sparse *>(Ks), &c);
        B = cholmod_l_allocate_dense(Ks->nrow, F, Ks->nrow, CHOLMOD_REAL, &c);
        if (B != nullptr) memcpy(B->x, b, Ks->nrow * F * sizeof(double));
        return FALSO;
    };
    {
        gal_solucion_t s{};
        std::string error;
        gal_calcula(&op, &s, &error);
        gal_libera(&s);
    }
    std::vector<int64_t> perm;
    if (K == nullptr || B == nullptr) goto fin;
    c.memory_usage = c.memory_inuse;
    {
        auto t0 = std::chrono::steady_clock::now();
        L = cholmod_l_analyze(K, &c);
        r.analisis = desde(t0);
        if (L == nullptr) goto fin;
        r.lnz = c.lnz, r.fl = c.fl, r.anz = (double)cholmod_l_nnz(K, &c);
        r.elegida = c.method[c.selected].ordering;
        // the default suite's AMD and METIS entries hold their own figures
        // (an entry not tried keeps a negative count)
        for (int m = 0; m < 3; m++)
            if (c.method[m].ordering == CHOLMOD_AMD) r.lnzAmd = c.method[m].lnz, r.flAmd = c.method[m].fl;
            else if (c.method[m].ordering == CHOLMOD_METIS) r.lnzMetis = c.method[m].lnz, r.flMetis = c.method[m].fl;
        t0 = std::chrono::steady_clock::now();
        const int bien = cholmod_l_factorize(K, L, &c);
        r.factorizacion = desde(t0);
        if (!bien || c.status != CHOLMOD_OK) goto fin;
        t0 = std::chrono::steady_clock::now();
        X = cholmod_l_solve(CHOLMOD_A, L, B, &c);
        r.resolucion = desde(t0);
        if (X == nullptr) goto fin;
        r.memoria_MB = (double)c.memory_usage / 1048576.0;
        perm.assign((const int64_t *)L->Perm, (const int64_t *)L->Perm + L->n);
        cholmod_l_free_factor(&L, &c);
        cholmod_l_free_dense(&X, &c);
        cholmod_l_free_dense(&B, &c);
        // each ordering of the default analysis alone
        for (const int orden : {CHOLMOD_AMD, CHOLMOD_METIS}) {
            c.nmethods = 1;
            c.method[0].ordering = orden;
            t0 = std::chrono::steady_clock::now();
            cholmod_factor *L1 = cholmod_l_analyze(K, &c);
            (orden == CHOLMOD_AMD ? r.soloAmd : r.soloMetis) = desde(t0);
            if (L1 == nullptr) goto fin;
            if (orden == r.elegida)
                r.mismaPermutacion = std::equal(perm.begin(), perm.end(), (const int64_t *)L1->Perm) ? 1 : 0;
            cholmod_l_free_factor(&L1, &c);
        }
        r.codigo = 0;
    }
fin:
    if (L != nullptr) cholmod_l_free_factor(&L, &c);
    if (X != nullptr) cholmod_l_free_dense(&X, &c);
    if (B != nullptr) cholmod_l_free_dense(&B, &c);
    if (K != nullptr) cholmod_l_free_sparse(&K, &c);
    cholmod_l_finish(&c);
    return r;
}
