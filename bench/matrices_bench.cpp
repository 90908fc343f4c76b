// Time to solve dense linear systems of order 10, 100, 300 and 499 by
// Gauss-Jordan elimination with complete pivoting, and how that time grows
// with the order: besides the library's own complexity fit, the exponent of a
// least-squares line through log(time) against log(order) is printed at the
// end (about 3 is expected of the elimination).  LAPACK's dgesv (Debian's
// liblapack-dev, which only this benchmark links) solves the same systems
// from a copy of the same rows, and the summary prints each order's time over
// dgesv's beside the aim (medians with --benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "velkmatr.h"

extern "C" void dgesv_(const int *n, const int *nrhs, double *a, const int *lda, int *ipiv, double *b,
                       const int *ldb, int *info);

namespace {

const double OBJETIVO_DGESV = 4.0;   // aim: the suite's solve within 4 times dgesv from order 100

// A well-conditioned system: random coefficients with a dominant element in
// a shuffled column of each row, so that the pivoting exchanges rows and columns.
vmatr_matriz_t *sistema(uint16_t n, std::mt19937 &azar)
{
    std::uniform_real_distribution<double> u(-1., 1.);
    std::vector<uint16_t> columna(n);
    std::iota(columna.begin(), columna.end(), 0);
    std::shuffle(columna.begin(), columna.end(), azar);
    vmatr_matriz_t *a = vmatr_crea_matriz(n, n);
    for (uint16_t i = 0; i < n; i++) {
        for (uint16_t j = 0; j < n; j++) a->coeficientes[i][j] = u(azar);
        a->coeficientes[i][columna[i]] += 2. * n;
    }
    return a;
}

void BM_resuelve_sistema(benchmark::State &state)
{
    const uint16_t n = (uint16_t)state.range(0);
    std::mt19937 azar(n);
    vmatr_matriz_t *a = sistema(n, azar);
    vmatr_matriz_t *b = vmatr_crea_matriz(n, 1);
    for (uint16_t i = 0; i < n; i++) b->coeficientes[i][0] = (double)(i % 7) - 3.;
    for (auto _ : state) {
        vmatr_matriz_t *x = vmatr_resuelve_sistema(a, b);
        benchmark::DoNotOptimize(x->coeficientes[0][0]);
        vmatr_libera_matriz(x);
    }
    state.SetComplexityN(n);
    vmatr_libera_matriz(a);
    vmatr_libera_matriz(b);
}
BENCHMARK(BM_resuelve_sistema)->Arg(10)->Arg(100)->Arg(300)->Arg(499)->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNCubed);

// The same system by dgesv: the rows copied into a column-major block (as the
// suite's solve copies its matrix), then LU with partial pivoting.
void BM_dgesv(benchmark::State &state)
{
    const int n = (int)state.range(0), uno = 1;
    std::mt19937 azar((uint16_t)n);
    vmatr_matriz_t *a = sistema((uint16_t)n, azar);
    std::vector<double> bloque((size_t)n * n), x(n);
    std::vector<int> pivotes(n);
    for (auto _ : state) {
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) bloque[(size_t)j * n + i] = a->coeficientes[i][j];
        for (int i = 0; i < n; i++) x[i] = (double)(i % 7) - 3.;
        int info = 0;
        dgesv_(&n, &uno, bloque.data(), &n, pivotes.data(), x.data(), &n, &info);
        if (info != 0) state.SkipWithError("dgesv: singular system");
        benchmark::DoNotOptimize(x[0]);
    }
    vmatr_libera_matriz(a);
}
BENCHMARK(BM_dgesv)->Arg(10)->Arg(100)->Arg(300)->Arg(499)->Unit(benchmark::kMicrosecond);

// The console report, keeping the time per solution of every order for the fit.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration && r.complexity_n > 0 && r.repetition_index <= 0)
                medidas_.push_back({(double)r.complexity_n, r.GetAdjustedRealTime()});
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas_[r.run_name.str()] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                tiempos_[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of a run when repetitions were asked for, else its one time.
    double tiempo(const std::string &nombre) const
    {
        auto m = medianas_.find(nombre);
        if (m != medianas_.end()) return m->second;
        auto t = tiempos_.find(nombre);
        return t != tiempos_.end() ? t->second : 0.;
    }

    void imprime_dgesv() const
    {
        bool titulo = false;
        for (int n : {10, 100, 300, 499}) {
            double propio = tiempo("BM_resuelve_sistema/" + std::to_string(n));
            double lapack = tiempo("BM_dgesv/" + std::to_string(n));
            if (propio <= 0. || lapack <= 0.) continue;
            if (!titulo) std::printf("\nvmatr_resuelve_sistema / dgesv:\n");
            titulo = true;
            if (n >= 100)
                std::printf("  order %3d: %6.2fx  (aim %.1fx)\n", n, propio / lapack, OBJETIVO_DGESV);
            else
                std::printf("  order %3d: %6.2fx\n", n, propio / lapack);
        }
    }

    void imprime_ajuste() const
    {
        if (medidas_.size() < 2) return;
        double sx = 0., sy = 0., sxx = 0., sxy = 0., k = (double)medidas_.size();
        for (const auto &[orden, tiempo] : medidas_) {
            double x = std::log(orden), y = std::log(tiempo);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        double exponente = (k * sxy - sx * sy) / (k * sxx - sx * sx);
        std::printf("\nTime per solution against order:\n");
        for (const auto &[orden, tiempo] : medidas_)
            std::printf("  order %3.0f: %12.1f us\n", orden, tiempo);
        std::printf("Fitted growth: time ~ order^%.2f (log-log least squares)\n", exponente);
        for (size_t i = 1; i < medidas_.size(); i++) {
            double local = std::log(medidas_[i].second / medidas_[i - 1].second) /
                           std::log(medidas_[i].first / medidas_[i - 1].first);
            std::printf("  from order %.0f to %.0f: exponent %.2f\n", medidas_[i - 1].first, medidas_[i].first, local);
        }
    }

private:
    std::vector<std::pair<double, double>> medidas_;   // order, microseconds
    std::map<std::string, double> tiempos_, medianas_;
};

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.imprime_ajuste();
    informe.imprime_dgesv();
    benchmark::Shutdown();
    return 0;
}
