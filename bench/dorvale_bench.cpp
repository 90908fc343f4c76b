// dorvale_bench.cpp - the slab model program's mesh pass on the slab steps'
// benchmark building (banco_mallas.h: one 60 m solid-slab mesh a storey on
// a 0.25 m grid, 121 columns, two holes, 8 hypotheses with a surface load
// each and 40 line and 20 point loads a storey): every mesh built with its
// nodes and loads, its alignments checked, LS.pnz, LS.ali, LS.idx and the
// node file LS.nod written, and the nodes turned to plan coordinates.  5,
// 10 and 20 storeys show the growth; at the end each storey count's pass is
// printed beside the aim, with the peak memory and each file's size beside
// the 32-bit limits of its addresses.
// Aim (optimised build, one core): under 30 s for the 20 storeys (about
// 1.2 million nodes), peak memory under 1 GB, linear in storeys.
// Not built: the patch loop and the solver on its output.  They need the
// frame model of the pre-processor for the building (its solver files,
// node changes and beam bars), which the benchmark building does not have;
// those aims stay unmeasured.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "banco_mallas.h"
#include "crecimiento.h"

namespace {

struct Pasada {
    bm_tiempos_t t;
    uint32_t nudos;
    std::map<std::string, uintmax_t> tamanyos;   // LS.<ext>: bytes
};
std::map<int, Pasada> s_pasadas;   // storeys

void BM_DorvaleMallas(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const std::string obra = "/BANCO/D" + std::to_string(plantas) + "/OBRA.Q8E";
    const std::string ruta = bm_graba_entrega(obra.c_str(), plantas, true);
    lc_prulos_t p;
    bm_lee_entrega(ruta, &p);
    Pasada r{};
    for (auto _ : estado) {
        bm_edificio_t e{};
        bm_construye_mallas(&p, obra.c_str(), &e, &r.t);
        r.nudos = e.nudos;
        estado.counters["nudos"] = (double)e.nudos;
    }
    for (const char *ext : {"nod", "ali", "idx", "pnz"}) {
        const std::string f = banco_mallas_detalle::sistema(banco_mallas_detalle::ruta_ls(obra.c_str(), ext).c_str());
        std::error_code ec;
        r.tamanyos[ext] = std::filesystem::file_size(f, ec);
    }
    const double it = (double)estado.iterations();
    r.t = bm_tiempos_t{r.t.construye / it, r.t.comprueba / it, r.t.graba / it, r.t.cierra / it};
    s_pasadas[plantas] = r;
    estado.SetComplexityN(plantas);
}
BENCHMARK(BM_DorvaleMallas)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    const int r = crec_main(argc, argv, "the mesh pass against the storeys");
    for (const auto &[n, p] : s_pasadas) {
        const double total = p.t.construye + p.t.comprueba + p.t.graba + p.t.cierra;
        std::printf("%2d storeys, %u nodes: the meshes %.2f s (nodes and loads), their checks %.2f s, LS.pnz, LS.ali "
                    "and LS.idx %.2f s, to plan coordinates %.2f s: %.2f s (aim < 30 s at 20)\n",
                    n, p.nudos, p.t.construye, p.t.comprueba, p.t.graba, p.t.cierra, total);
        for (const auto &[ext, b] : p.tamanyos)
            std::printf("            LS.%s %ju bytes (signed 32-bit address limit %ld, unsigned %lu)\n", ext.c_str(),
                        b, (long)INT32_MAX, (unsigned long)UINT32_MAX);
    }
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak memory %.0f MB (aim < 1024 MB)\n", (double)u.ru_maxrss / 1024.);
    return r;
}
