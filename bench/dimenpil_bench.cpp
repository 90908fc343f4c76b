// dimenpil_bench.cpp - the design of every column of the large job of
// banco_diseno.h.
#include <benchmark/benchmark.h>

#include "banco_diseno.h"

namespace {

using banco_diseno::kPilares;
using banco_diseno::kPlantas;
using banco_diseno::Obra;

void BM_DisenoDeTodosLosPilares(benchmark::State &state)
{
    static Obra obra;
    int insuficientes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        obra.libera_resultados();
        FILE *nulo = fopen("/dev/null", "w");
        progreso_t *prg = prg_crea(NULL, NULL, "banco", 0, 0, FALSO, CIERTO, nulo, FALSO, FALSO);
        state.ResumeTiming();
        dimenpil_dimensiona_pilares(&obra.o, prg);
        state.PauseTiming();
        prg_fin(prg);
        insuficientes = 0;
        for (int i = 0; i < kPilares; i++)
            for (uint16_t t = 0; t < kPlantas; t++)
                if (obtramo_resultado(&obra.o.pilar[i], t)->insuficiente) insuficientes++;
        state.ResumeTiming();
    }
    state.counters["tramos"] = kPilares * kPlantas;
    state.counters["insuficientes"] = insuficientes;
}
BENCHMARK(BM_DisenoDeTodosLosPilares)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
