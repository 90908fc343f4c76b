// dorvale_cargas_bench.cpp - the slab model program's load pass on the slab
// steps' benchmark building (banco_mallas.h): every mesh of the 20 storeys
// built with its loads for 8 hypotheses (a surface load over the whole
// slab a hypothesis, 40 line loads and 20 point loads a storey), its
// alignments checked and LS.ali, LS.idx and LS.pnz written.  The same pass
// over the building without its loads (the slabs' own weight alone) gives
// the load pass by difference; the rest of the pass (the meshes' nodes
// and their turn to plan coordinates) is printed beside it.  5, 10 and 20
// storeys show the growth.
// Aim (optimised build, one core): the pass with its loads under 5 s for
// the 20 storeys, linear in storeys; a surface load over a whole 60 m slab
// linear in its segments.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "banco_mallas.h"
#include "crecimiento.h"

namespace {

std::map<int, bm_tiempos_t> s_con, s_sin;   // storeys: the pass with and without the loads

bm_tiempos_t pasada(int plantas, bool cargas, benchmark::State &estado)
{
    const std::string obra = "/BANCO/C" + std::to_string(plantas) + (cargas ? "S" : "N") + "/OBRA.Q8E";
    const std::string ruta = bm_graba_entrega(obra.c_str(), plantas, cargas);
    lc_prulos_t p;
    bm_lee_entrega(ruta, &p);
    bm_tiempos_t t{};
    for (auto _ : estado) {
        bm_edificio_t e{};
        bm_construye_mallas(&p, obra.c_str(), &e, &t);
        estado.counters["nudos"] = (double)e.nudos;
    }
    estado.SetComplexityN(plantas);
    const double it = (double)estado.iterations();
    return bm_tiempos_t{t.construye / it, t.comprueba / it, t.graba / it, t.cierra / it};
}

void BM_MallasConCargas(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    s_con[plantas] = pasada(plantas, true, estado);
}
void BM_MallasSinCargas(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    s_sin[plantas] = pasada(plantas, false, estado);
}
BENCHMARK(BM_MallasConCargas)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MallasSinCargas)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    const int r = crec_main(argc, argv, "the mesh pass against the storeys");
    for (const auto &[n, c] : s_con) {
        if (!s_sin.count(n)) continue;
        const bm_tiempos_t &z = s_sin[n];
        const double cargas = c.construye - z.construye;
        std::printf("%2d storeys: the load pass %.2f s, the alignments' checks %.2f s, LS.pnz, LS.ali and LS.idx %.2f s:"
                    " %.2f s (aim < 5 s at 20)\n",
                    n, cargas, c.comprueba, c.graba, cargas + c.comprueba + c.graba);
        std::printf("            the rest of the pass: the meshes' nodes %.2f s, to plan coordinates %.2f s\n",
                    z.construye, c.cierra);
    }
    return r;
}
