// modos_bench - the building's vibration modes on the static solver's
// factorisation: the frame building of the static benchmark (the anchor's
// plan, 22 x 22 columns on a 6 m grid (--rejilla=N another), one floor part a floor, 3 m
// storeys, a force along X or Y on every floor in each static hypothesis,
// as many of them as leave 40 front hypotheses with the modes), every
// column head carrying the weight of its 6 m x 6 m of floor (10 force
// units a square metre) as permanent mass, 20 storeys.  Each
// run is GALEND's whole calculation with 12 or 30 modes after the static
// hypotheses; the phase times (the modal pass under "modos"), the operator
// applications (each one forward-backward solve with the static factor),
// the first period and the peak memory are printed beside the aims: 12
// modes under 20 s and 30 modes under 60 s on 8 cores.  The joist bars and
// the shear walls of the anchor are not in this model.
//
// Measured (RelWithDebInfo, a 15-core machine with a load of 11 from other
// builds, 29,100 freedoms, 60 dynamic):
//   12 modes: modal pass 1.6 s, 57 applications; the whole run 5.2 s
//             (factorisation 2.5 s) - aim 20 s
//   30 modes: modal pass 2.7 s, 91 applications; the whole run 6.1 s - aim 60 s
// peak memory 316 MB; first period 12.2 s (a soft frame: the static
// benchmark's sections and modulus, no walls).
// With OpenBLAS and --rejilla=44 (116,220 freedoms, a load of 43, one
// thread taken): 12 modes, modal pass 5.4 s, 57 applications, the whole
// run 19.0 s (factorisation 9.6 s), peak 1.86 GB - aim 20 s for the modes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "banco_edificio.h"
#include "banco_unidad.h"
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

uint16_t F = 28;   // static hypotheses: 40 in all with the modes
const double PESO_PLANTA = 10.0;   // kN/m2 of floor, all of it permanent

void BM_Modos(benchmark::State &st)
{
    static BancoUnidad unidad;
    const int pisos = 20;
    const uint16_t modos = (uint16_t)st.range(0);
    F = (uint16_t)(40 - modos);
    banco_edificio(pisos, F, PESO_PLANTA, (int)st.range(1));
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/R");
    gal_solucion_t s{};
    for (auto _ : st) {
        gal_libera(&s);
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.numModos = modos;
        op.hilos = gal_hilos_segun_carga(0, NULL);   // as the program takes them
        std::string error;
        if (!gal_calcula(&op, &s, &error)) {
            st.SkipWithError(error.c_str());
            break;
        }
    }
    for (int k = 0; k < GAL_NUM_FASES; k++) st.counters[gal_nombre_fase(k)] = s.tiempos[k];
    st.counters["gdl"] = s.n;
    st.counters["num_modos"] = s.modos.numModos;
    st.counters["aplicaciones"] = (double)s.modos.aplicaciones;
    if (!s.modos.omega2.empty() && s.modos.omega2[0] > 0.) st.counters["T1_s"] = 2. * M_PI / std::sqrt(s.modos.omega2[0]);
    struct rusage r{};
    getrusage(RUSAGE_SELF, &r);
    st.counters["pico_MB"] = r.ru_maxrss / 1024.0;
    gal_libera(&s);
}

}   // namespace

int main(int argc, char **argv)
{
    gal_prepara_entorno(argv);   // the threads wait passively, as in the program
    const int rejilla = banco_rejilla_pedida(&argc, argv);
    auto *b = benchmark::RegisterBenchmark("BM_Modos", BM_Modos);
    b->Args({12, rejilla > 0 ? rejilla : 22})->Args({30, rejilla > 0 ? rejilla : 22});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
