// dorvale_lectura_bench.cpp - the slab model program's reading of its
// hand-over PRULOS.TMP on the slab steps' benchmark building (banco_mallas.h):
// 20 storeys, each its own group with a 60 m x 60 m solid mesh on a 0.25 m
// grid, 121 columns and two holes, 8 hypotheses with a surface load over
// the slab, 40 line loads and 20 point loads a storey.  Every group, mesh,
// slab and load block is read with the reader's checks; 5 and 10 storeys
// show the growth.
// Aim (optimised build, one core): the 20 storeys under 2 s, linear in storeys.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "banco_mallas.h"
#include "crecimiento.h"

namespace {

std::map<int, double> s_segundos;

void BM_LeeEntrega(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const std::string obra = "/BANCO/P" + std::to_string(plantas) + "/OBRA.Q8E";
    const std::string ruta = bm_graba_entrega(obra.c_str(), plantas);
    double segundos = 0;
    size_t losas = 0;
    for (auto _ : estado) {
        lc_prulos_t p;
        const auto t0 = std::chrono::steady_clock::now();
        bm_lee_entrega(ruta, &p);
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        losas = p.losas.size();
        benchmark::DoNotOptimize(p.losas.data());
    }
    const double it = (double)estado.iterations();
    s_segundos[plantas] = segundos / it;
    estado.counters["losas"] = (double)losas;
    estado.counters["s_por_planta"] = segundos / it / plantas;
    estado.SetComplexityN(plantas);
}
BENCHMARK(BM_LeeEntrega)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    const int r = crec_main(argc, argv, "reading PRULOS.TMP against the storeys");
    if (s_segundos.count(20))
        std::printf("\n20 storeys: PRULOS.TMP read in %.3f s (aim < 2 s), %.1f ms a storey\n", s_segundos[20],
                    1000 * s_segundos[20] / 20);
    return r;
}
