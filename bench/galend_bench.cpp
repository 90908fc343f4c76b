// galend_bench - the static solver on a frame building of the anchor's
// plan: 22 x 22 columns on a 6 m grid (484 a floor), beams on every grid
// line, one floor part a floor, 3 m storeys, 40 static hypotheses (a force
// along X or Y on every floor, the beams' load in the first), for 5, 10 and
// 20 storeys; --rejilla=N adds a run of 20 storeys on an N x N grid (44:
// the second size of the aims, 116,220 freedoms), --hilos=N the solver's
// threads (the cores it may use when not given).  Each run reads, assembles, analyses, factorises, solves all
// hypotheses and writes DES and EHP; the phases, nnz(L), the flops and the
// peak memory are printed as counters beside the aims (factorisation under
// 10 s, the 40 right-hand sides under 2 s, the whole static run under 60 s,
// peak memory under 4 GB).  The joist bars and the shear walls of the
// anchor are not in this model.  Printed beside them: the BLAS in use and
// the threads taken (the program's rule: the setting, or the cores it may
// use) with the machine's load, the backward error and the hypotheses refined, CHOLMOD's
// own peak memory and the process's against it (aim 1.3), the whole run
// against CHOLMOD's own analyse, factorise and solve on the same system
// (aim 1.3), timed alone after the run (banco_cholmod.h).
//
// Measured (RelWithDebInfo, OpenBLAS 0.3.21, the 15-core machine at a load
// of 33 to 43 from other builds and tests, so one thread taken; 8 asked):
//   22 x 22, 29,100 freedoms: factorisation 0.57 s, 40 right-hand sides
//     0.16 s, whole 2.3 s, peak 335 MB; asked 8 threads and given them (the
//     load rule off) 3.1 s, the factorisation 1.0 s and the solve 0.60 s:
//     slower than one core, which the rule now prevents
//   44 x 44, 116,220 freedoms, nnz(L) 83.4 million, 2.7e11 flops:
//     factorisation 9.2 s, 40 right-hand sides 1.0 s, reading 1.6 s, the
//     whole run with DES and EHP 16.1 s, peak 1.88 GB against CHOLMOD's
//     own 1.23 GB (1.52), the whole run 1.40 times CHOLMOD's phases; no
//     hypothesis refined, backward errors near 2e-17
// Against CHOLMOD alone (taskset to 8 cores, load 23, 8 threads): 44 x 44,
//   the whole run with DES and EHP 8.6 s (factorisation 4.94 s, 40
//   right-hand sides 0.64 s, reading 1.48 s), peak 1159 MB (1.13 times
//   CHOLMOD's 1023 MB); CHOLMOD's analysis 0.98 s, factorisation 4.75 s,
//   solve 1.21 s: the whole run 1.24 times them
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "banco_cholmod.h"
#include "banco_edificio.h"
#include "banco_unidad.h"
#include "crecimiento.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "galend.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const uint16_t F = 40;
int s_hilos = 0;   // --hilos

void BM_Estatico(benchmark::State &st)
{
    static BancoUnidad unidad;
    const int pisos = (int)st.range(0), rejilla = (int)st.range(1);
    banco_edificio(pisos, F, 0.0, rejilla);
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/R");
    gal_solucion_t s{};
    double todo = 0;   // seconds of the whole run, the files written included
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        gal_libera(&s);
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.hilos = gal_hilos_segun_carga(s_hilos, NULL);   // as the program takes them
        std::string error;
        if (!gal_calcula(&op, &s, &error) || !gal_graba_resultados(&s, "\\R\\B.DES", "\\R\\B.EHP", NULL, &error)) {
            st.SkipWithError(error.c_str());
            break;
        }
        todo = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    for (int k = 0; k < GAL_NUM_FASES; k++) st.counters[gal_nombre_fase(k)] = s.tiempos[k];
    st.counters["gdl"] = s.n;
    st.counters["nnzL"] = (double)s.nnzL;
    st.counters["flops"] = s.flops;
    st.counters["hilos"] = s.hilos;
    size_t refinadas = 0;
    for (uint16_t p : s.pasosRefino) refinadas += p > 0;
    st.counters["refinadas"] = (double)refinadas;
    double peor = 0;
    for (double e : s.errorAtras) peor = std::max(peor, e);
    st.counters["error_atras"] = peor;
    struct rusage r{};
    getrusage(RUSAGE_SELF, &r);
    st.counters["pico_MB"] = r.ru_maxrss / 1024.0;
    st.counters["cholmod_MB"] = s.memoriaCholmod / 1048576.0;   // CHOLMOD's own peak: the aim is 1.3 times it
    st.counters["ante_cholmod"] = s.memoriaCholmod > 0 ? r.ru_maxrss * 1024.0 / (double)s.memoriaCholmod : 0.0;
    st.SetComplexityN(s.n);
    const int hilos = s.hilos;
    gal_libera(&s);
    // CHOLMOD alone on the same system, after the run's peak was taken: its
    // analyse, factorise and solve against the whole run (aim: 1.3 at most)
    const cholmod_solo_t solo = cholmod_solo_mide(hilos);
    if (solo.codigo != 0) {
        st.SkipWithError("CHOLMOD alone on GALEND's system did not end");
        return;
    }
    const double cholmod = solo.analisis + solo.factorizacion + solo.resolucion;
    st.counters["cholmod_analisis"] = solo.analisis;
    st.counters["cholmod_factorizacion"] = solo.factorizacion;
    st.counters["cholmod_resolucion"] = solo.resolucion;
    st.counters["todo_ante_cholmod"] = cholmod > 0 ? todo / cholmod : 0.0;
}

}   // namespace

int main(int argc, char **argv)
{
    gal_prepara_entorno(argv);   // the threads wait passively, as in the program
    const int rejilla = banco_rejilla_pedida(&argc, argv);
    s_hilos = banco_rejilla_pedida(&argc, argv, "--hilos=");
    BOOL referencia = FALSO;
    benchmark::AddCustomContext("blas", gal_blas_en_uso(&referencia));
    double carga = 0;
    const int hilos = gal_hilos_segun_carga(s_hilos, &carga);
    benchmark::AddCustomContext("hilos", std::to_string(hilos) + " de " + (s_hilos > 0 ? std::to_string(s_hilos) : "auto") +
                                             " (carga " + std::to_string(carga) + ")");
    auto *b = benchmark::RegisterBenchmark("BM_Estatico", BM_Estatico);
    b->Args({5, 22})->Args({10, 22})->Args({20, 22});
    if (rejilla > 0) b->Args({20, rejilla});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
    return crec_main(argc, argv,
                     "el calculo estatico (aims: factorizacion < 10 s, 40 hipotesis < 2 s, todo < 60 s (22 x 22) y < 30 s "
                     "(44 x 44), < 4 GB)");
}
