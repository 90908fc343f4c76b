// crecimiento.h - how a benchmark's time grows with the size of its work.
//
// crec_main() runs the benchmarks of the program like benchmark's own main
// and then prints, for every benchmark with complexity sizes, the time per
// operation of each size, the exponent fitted by least squares on the
// log-log points and the exponent between each pair of neighbouring sizes.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, keeping the time per operation of every size of each
// benchmark for the fit.
class crec_informe_t : public benchmark::ConsoleReporter {
public:
    explicit crec_informe_t(const char *que) : que_(que) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.complexity_n > 0)
                medidas_[r.run_name.function_name].push_back({(double)r.complexity_n, r.GetAdjustedRealTime()});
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
            std::printf("\n%s: %s\n", nombre.c_str(), que_);
            for (const auto &[n, t] : m)
                std::printf("  %5.0f vertices: %14.1f us\n", n, t);
            std::printf("Fitted growth: time ~ n^%.2f (log-log least squares)\n", exponente);
            for (size_t i = 1; i < m.size(); i++)
                std::printf("  from %.0f to %.0f: exponent %.2f\n", m[i - 1].first, m[i].first,
                            std::log(m[i].second / m[i - 1].second) / std::log(m[i].first / m[i - 1].first));
        }
    }

private:
    const char *que_;
    std::map<std::string, std::vector<std::pair<double, double>>> medidas_;   // n, microseconds
};

// The growth report, and the time of each of our benchmarks set beside the
// reference library's twin of the same sizes: the twin is named as ours plus
// `sufijo` ("_clipper"), and `referencia` names the library in the report.
class crec_razones_t : public crec_informe_t {
public:
    crec_razones_t(const char *que, std::vector<std::string> nombres, const char *sufijo,
                   const char *referencia)
        : crec_informe_t(que), nombres_(std::move(nombres)), sufijo_(sufijo), referencia_(referencia)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.complexity_n > 0)
                tiempos_[r.run_name.function_name][r.complexity_n] = r.GetAdjustedRealTime();
        crec_informe_t::ReportRuns(runs);
    }

    void imprime_razones() const
    {
        for (const std::string &nombre : nombres_) {
            const auto propio = tiempos_.find(nombre);
            const auto ref = tiempos_.find(nombre + sufijo_);
            if (propio == tiempos_.end() || ref == tiempos_.end())
                continue;
            std::printf("\n%s beside %s (same polygons, same run):\n", nombre.c_str(), referencia_);
            for (const auto &[n, t] : propio->second) {
                const auto r = ref->second.find(n);
                if (r != ref->second.end() && r->second > 0.0)
                    std::printf("  %6lld vertices: %12.1f us, %s %10.1f us, ratio %6.2f\n", (long long)n, t,
                                referencia_, r->second, t / r->second);
            }
        }
    }

private:
    std::vector<std::string> nombres_;
    const char *sufijo_;
    const char *referencia_;
    std::map<std::string, std::map<int64_t, double>> tiempos_;   // microseconds
};

// Runs the program's benchmarks and prints their growth; `que` says what the
// time measures ("time per triangulation against vertices").
inline int crec_main(int argc, char **argv, const char *que)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    crec_informe_t informe(que);
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.imprime_ajuste();
    benchmark::Shutdown();
    return 0;
}
