// Time to triangulate polygons of 10, 100, 1,000 and 5,000 vertices by ear
// clipping, for two shapes that keep most vertices reflex or close to the
// diagonals tried: a star (spikes all round) and a comb (long slots on one
// base).  After the library's own report the time per triangulation of each
// size is printed with the exponent of a least-squares line through log(time)
// against log(vertices), for each shape; it must stay at 2 or below.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "array.h"
#include "polig_c.h"

namespace {

const double PI = 3.14159265358979323846;

// n vertices alternating between two radii.
array_t *estrella(int n)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < n; i++) {
        const double r = (i % 2 == 0) ? 10.0 : 5.0;
        arr_AnyadirPunto2D(p, r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n));
    }
    return p;
}

// About n vertices: teeth of width 1 and height 5 on a base of height 1.
array_t *peine(int n)
{
    const int dientes = n / 4 > 0 ? n / 4 : 1;
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 0, 0);
    arr_AnyadirPunto2D(p, 2.0 * dientes - 1, 0);
    for (int t = dientes - 1; t >= 0; t--) {
        arr_AnyadirPunto2D(p, 2.0 * t + 1, 6);
        arr_AnyadirPunto2D(p, 2.0 * t, 6);
        if (t > 0) {
            arr_AnyadirPunto2D(p, 2.0 * t, 1);
            arr_AnyadirPunto2D(p, 2.0 * t - 1, 1);
        }
    }
    return p;
}

void triangula(benchmark::State &state, array_t *poli)
{
    for (auto _ : state) {
        array_t *p1 = arr_Crear(0, elem_U_LONG, 0);
        array_t *p2 = arr_Crear(0, elem_U_LONG, 0);
        array_t *p3 = arr_Crear(0, elem_U_LONG, 0);
        polig_triangula(poli, p1, p2, p3);
        benchmark::DoNotOptimize(arr_GetNumElementos(p1));
        arr_Destruir(p1);
        arr_Destruir(p2);
        arr_Destruir(p3);
    }
    state.SetComplexityN(arr_GetNumElementos(poli));
    arr_Destruir(poli);
}

void BM_triangula_estrella(benchmark::State &state)
{
    triangula(state, estrella((int)state.range(0)));
}
void BM_triangula_peine(benchmark::State &state)
{
    triangula(state, peine((int)state.range(0)));
}
BENCHMARK(BM_triangula_estrella)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_triangula_peine)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMicrosecond)->Complexity();

// The console report, keeping the time per triangulation of every size of
// each shape for the fit.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.complexity_n > 0) {
                const std::string nombre = r.run_name.function_name;
                medidas_[nombre].push_back({(double)r.complexity_n, r.GetAdjustedRealTime()});
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void imprime_ajuste() const
    {
        for (const auto &[nombre, m] : medidas_) {
            if (m.size() < 2)
                continue;
            double sx = 0., sy = 0., sxx = 0., sxy = 0., k = (double)m.size();
            for (const auto &[n, t] : m) {
                const double x = std::log(n), y = std::log(t);
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
            }
            const double exponente = (k * sxy - sx * sy) / (k * sxx - sx * sx);
            std::printf("\n%s: time per triangulation against vertices\n", nombre.c_str());
            for (const auto &[n, t] : m)
                std::printf("  %5.0f vertices: %14.1f us\n", n, t);
            std::printf("Fitted growth: time ~ n^%.2f (log-log least squares)\n", exponente);
            for (size_t i = 1; i < m.size(); i++)
                std::printf("  from %.0f to %.0f: exponent %.2f\n", m[i - 1].first, m[i].first,
                            std::log(m[i].second / m[i - 1].second) /
                                std::log(m[i].first / m[i - 1].first));
        }
    }

private:
    std::map<std::string, std::vector<std::pair<double, double>>> medidas_;   // n, microseconds
};

}   // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.imprime_ajuste();
    benchmark::Shutdown();
    return 0;
}
