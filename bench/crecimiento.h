// crecimiento.h - how a benchmark's time grows with the size of its work.
//
// crec_main() runs the benchmarks of the program like benchmark's own main
// and then prints, for every benchmark with complexity sizes, the time per
// operation of each size, the exponent fitted by least squares on the
// log-log points and the exponent between each pair of neighbouring sizes.
// crec_razones_t also sets each time beside a reference library's, with the
// aim of each ratio where one is given.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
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
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.complexity_n > 0) {
                medidas_[r.run_name.function_name].push_back({(double)r.complexity_n, r.GetAdjustedRealTime()});
                unidades_[r.run_name.function_name] = benchmark::GetTimeUnitString(r.time_unit);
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
            std::printf("\n%s: %s\n", nombre.c_str(), que_);
            for (const auto &[n, t] : m)
                std::printf("  n = %6.0f: %14.1f %s\n", n, t, unidad(nombre));
            std::printf("Fitted growth: time ~ n^%.2f (log-log least squares)\n", exponente);
            for (size_t i = 1; i < m.size(); i++)
                std::printf("  from %.0f to %.0f: exponent %.2f\n", m[i - 1].first, m[i].first,
                            std::log(m[i].second / m[i - 1].second) / std::log(m[i].first / m[i - 1].first));
        }
    }

protected:
    // The time unit the benchmark reports in ("ms", "us", ...).
    const char *unidad(const std::string &nombre) const
    {
        const auto u = unidades_.find(nombre);
        return u != unidades_.end() ? u->second.c_str() : "";
    }

private:
    const char *que_;
    std::map<std::string, std::vector<std::pair<double, double>>> medidas_;   // n, time in the run's unit
    std::map<std::string, std::string> unidades_;
};

// The exponent of a least-squares line through log(time) against log(n).
inline double crec_exponente(const std::map<int64_t, double> &m)
{
    double sx = 0., sy = 0., sxx = 0., sxy = 0., k = 0.;
    for (const auto &[n, t] : m) {
        if (!(t > 0.0))
            continue;
        const double x = std::log((double)n), y = std::log(t);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        k += 1.;
    }
    return k >= 2. ? (k * sxy - sx * sy) / (k * sxx - sx * sx) : 0.;
}

// The growth report, and the time of each of our benchmarks set beside the
// reference library's twin of the same sizes: the twin is named as ours plus
// `sufijo` ("_clipper"), and `referencia` names the library in the report.
// A benchmark may have aims: from a size on, the largest ratio it may have;
// each ratio from that size on is printed beside its aim, met or not, and
// the report ends with the count of those missed.  With repetitions each
// time is the median of its runs: on a loaded machine run with
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true, so
// that ours and the reference's runs alternate.  More references may be
// timed beside the first (each benchmark's name with a suffix of its own),
// each with aims of its own.
class crec_razones_t : public crec_informe_t {
public:
    // From n vertices on (up to the next aim's size), `nombre` may take at
    // most `razon` times the reference's time (the first reference's when no
    // suffix is given).
    void objetivo(const std::string &nombre, int64_t desde, double razon, const char *sufijo = nullptr)
    {
        objetivos_[nombre + (sufijo != nullptr ? sufijo : referencias_[0].first)][desde] = razon;
    }

    crec_razones_t(const char *que, std::vector<std::string> nombres, const char *sufijo,
                   const char *referencia)
        : crec_informe_t(que), nombres_(std::move(nombres)), referencias_{{sufijo, referencia}}
    {
    }

    // Another reference, timed by the benchmarks named with its suffix.
    void otra_referencia(const char *sufijo, const char *referencia) { referencias_.push_back({sufijo, referencia}); }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.complexity_n > 0)
                corridas_[r.run_name.function_name][r.complexity_n].push_back(r.GetAdjustedRealTime());
        crec_informe_t::ReportRuns(runs);
    }

    // Returns the number of aims missed.
    int imprime_razones() const
    {
        std::map<std::string, std::map<int64_t, double>> tiempos_;   // the median of each size's runs
        for (const auto &[nombre, tallas] : corridas_)
            for (auto [n, t] : tallas) {
                std::sort(t.begin(), t.end());
                const size_t m = t.size() / 2;
                tiempos_[nombre][n] = t.size() % 2 == 1 ? t[m] : (t[m - 1] + t[m]) / 2.0;
            }
        int fallados = 0, medidos = 0;
        for (const std::string &nombre : nombres_) {
            const auto propio = tiempos_.find(nombre);
            if (propio == tiempos_.end())
                continue;
            for (const auto &[sufijo, referencia] : referencias_) {
                const auto ref = tiempos_.find(nombre + sufijo);
                if (ref == tiempos_.end())
                    continue;
                const auto obj = objetivos_.find(nombre + sufijo);
                std::printf("\n%s beside %s (same polygons, same run):\n", nombre.c_str(), referencia.c_str());
                for (const auto &[n, t] : propio->second) {
                    const auto r = ref->second.find(n);
                    if (r == ref->second.end() || !(r->second > 0.0))
                        continue;
                    const double razon = t / r->second;
                    std::printf("  %6lld vertices: %12.1f %s, %s %10.1f %s, ratio %6.2f", (long long)n, t,
                                unidad(nombre), referencia.c_str(), r->second, unidad(nombre + sufijo), razon);
                    if (obj != objetivos_.end()) {
                        auto o = obj->second.upper_bound(n);
                        if (o != obj->second.begin()) {
                            --o;
                            const bool cumple = razon <= o->second;
                            std::printf("   aim %5.2f  %s", o->second, cumple ? "met" : "MISSED");
                            medidos++;
                            fallados += cumple ? 0 : 1;
                        }
                    }
                    std::printf("\n");
                }
                std::printf("  growth: ours n^%.2f, %s n^%.2f (log-log least squares)\n",
                            crec_exponente(propio->second), referencia.c_str(), crec_exponente(ref->second));
            }
        }
        if (medidos > 0)
            std::printf("\nAims: %d of %d ratios met\n", medidos - fallados, medidos);
        return fallados;
    }

private:
    std::vector<std::string> nombres_;
    std::vector<std::pair<std::string, std::string>> referencias_;   // suffix, name
    std::map<std::string, std::map<int64_t, std::vector<double>>> corridas_;   // in each run's unit
    std::map<std::string, std::map<int64_t, double>> objetivos_;   // from a size on, the largest ratio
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
