// array_bench - the typed array against std::vector on 1,000,000 doubles:
// appending one by one, reading by index (in order and in a shuffled order),
// and sorting (arr_OrdenarDouble against std::sort).  After the runs a
// summary prints each array time over the matching vector time.
//
// The vector's append rounds depend on the allocator's history in the
// process: glibc hands the freed 8 MB of a round back to the system and
// faults it in again in the next one, unless earlier frees of many small
// blocks left it keeping that memory; the time of those rounds then differs
// several times over.  The array keeps the blocks of its freed full rows
// for later rows, so its rounds do not depend on that history.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "array.h"

namespace {

const uint32_t N = 1000000;

const std::vector<double> &valores()
{
    static std::vector<double> v = [] {
        std::mt19937_64 azar(42);
        std::uniform_real_distribution<double> dist(-1e9, 1e9);
        std::vector<double> r(N);
        for (double &x : r)
            x = dist(azar);
        return r;
    }();
    return v;
}

const std::vector<uint32_t> &orden_barajado()
{
    static std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r(N);
        for (uint32_t i = 0; i < N; i++)
            r[i] = i;
        std::shuffle(r.begin(), r.end(), std::mt19937(7));
        return r;
    }();
    return v;
}

array_t *array_lleno()
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : valores())
        arr_AnyadirDouble(a, x);
    return a;
}

/* --- append --- */

void BM_Anyadir_Array(benchmark::State &state)
{
    const std::vector<double> &v = valores();
    for (auto _ : state) {
        array_t *a = arr_Crear(0, elem_DOUBLE, 0);
        for (double x : v)
            arr_AnyadirDouble(a, x);
        benchmark::DoNotOptimize(a->num_elems);
        arr_Destruir(a);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Anyadir_Array)->Unit(benchmark::kMillisecond);

void BM_Anyadir_Vector(benchmark::State &state)
{
    const std::vector<double> &v = valores();
    for (auto _ : state) {
        std::vector<double> w;
        for (double x : v)
            w.push_back(x);
        benchmark::DoNotOptimize(w.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Anyadir_Vector)->Unit(benchmark::kMillisecond);

/* --- indexed read, in order --- */

void BM_Leer_Array(benchmark::State &state)
{
    array_t *a = array_lleno();
    for (auto _ : state) {
        double suma = 0;
        for (uint32_t i = 0; i < N; i++)
            suma += arr_GetDouble(a, i);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
    arr_Destruir(a);
}
BENCHMARK(BM_Leer_Array)->Unit(benchmark::kMillisecond);

void BM_Leer_Vector(benchmark::State &state)
{
    std::vector<double> w = valores();
    for (auto _ : state) {
        double suma = 0;
        for (uint32_t i = 0; i < N; i++)
            suma += w[i];
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Leer_Vector)->Unit(benchmark::kMillisecond);

/* --- indexed read, shuffled order --- */

void BM_LeerBarajado_Array(benchmark::State &state)
{
    array_t *a = array_lleno();
    const std::vector<uint32_t> &orden = orden_barajado();
    for (auto _ : state) {
        double suma = 0;
        for (uint32_t i : orden)
            suma += arr_GetDouble(a, i);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
    arr_Destruir(a);
}
BENCHMARK(BM_LeerBarajado_Array)->Unit(benchmark::kMillisecond);

void BM_LeerBarajado_Vector(benchmark::State &state)
{
    std::vector<double> w = valores();
    const std::vector<uint32_t> &orden = orden_barajado();
    for (auto _ : state) {
        double suma = 0;
        for (uint32_t i : orden)
            suma += w[i];
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_LeerBarajado_Vector)->Unit(benchmark::kMillisecond);

/* --- sort --- */

void BM_Ordenar_Array(benchmark::State &state)
{
    const std::vector<double> &v = valores();
    array_t *a = arr_Crear(N, elem_DOUBLE, 0);
    for (auto _ : state) {
        state.PauseTiming();
        for (uint32_t i = 0; i < N; i++)
            arr_SetDouble(a, i, v[i]);
        state.ResumeTiming();
        arr_OrdenarDouble(a, NULL);
        benchmark::DoNotOptimize(a->buffer);
    }
    state.SetItemsProcessed(state.iterations() * N);
    arr_Destruir(a);
}
BENCHMARK(BM_Ordenar_Array)->Unit(benchmark::kMillisecond);

void BM_Ordenar_Vector(benchmark::State &state)
{
    const std::vector<double> &v = valores();
    std::vector<double> w(N);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(v.begin(), v.end(), w.begin());
        state.ResumeTiming();
        std::sort(w.begin(), w.end());
        benchmark::DoNotOptimize(w.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Ordenar_Vector)->Unit(benchmark::kMillisecond);

// Keeps the time of every run besides showing it, for the summary: the
// median when repetitions were asked for (--benchmark_repetitions), else
// the single run.
class Resumen : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas[r.run_name.str()] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                tiempos[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double tiempo(const std::string &nombre) const
    {
        auto m = medianas.find(nombre);
        if (m != medianas.end())
            return m->second;
        auto t = tiempos.find(nombre);
        return t != tiempos.end() ? t->second : 0;
    }

private:
    std::map<std::string, double> tiempos, medianas;
};

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();

    struct Par {
        const char *prueba, *array, *vector;
        double objetivo;
    };
    const Par pares[] = {
        { "append", "BM_Anyadir_Array", "BM_Anyadir_Vector", 3.0 },
        { "read in order", "BM_Leer_Array", "BM_Leer_Vector", 2.0 },
        { "read shuffled", "BM_LeerBarajado_Array", "BM_LeerBarajado_Vector", 3.0 },
        { "sort", "BM_Ordenar_Array", "BM_Ordenar_Vector", 1.5 },
    };
    std::printf("\narray_t / std::vector, 1,000,000 doubles:\n");
    for (const Par &p : pares) {
        double a = resumen.tiempo(p.array), v = resumen.tiempo(p.vector);
        if (a <= 0 || v <= 0)
            continue;
        double ratio = a / v;
        std::printf("  %-14s %6.2fx  (aim %.1fx)\n", p.prueba, ratio, p.objetivo);
    }
    return 0;
}
