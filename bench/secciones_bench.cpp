// secciones_bench - the section library at the rate the steel checks call
// it: every output of 100,000 cold-formed shape entries (all types in
// turn), the same entries asked only for J, and 100,000 closed-form
// property sets of rolled shapes.
#include <benchmark/benchmark.h>

#include "calconf.h"
#include "paramsec.h"

namespace {

// Loop length shared by the three benchmarks. A pass covers all N entries, so a reported 1 ms a
// pass is 10 ns an entry.
const int N = 100000;

// One entry of each cold-formed type, dimensions varied with i.
double entrada(int i, bool todo)
{
    // Runs from 1.00 to 1.30 in seven steps. Since 7 and 15 share no factor, type and scale pair
    // up differently until i reaches 105: i = 20 gives type 5 with k = 1.30, a first dimension of
    // 130.
    const double k = 1 + (i % 7) * 0.05;
    // The zeros matter: an output that is not asked for, or that a type does not have (Iyz in case
    // 0, Iz in case 12), still enters the sum below.
    double A = 0, Iy = 0, Iz = 0, Iyz = 0, J = 0, yg = 0, zg = 0, Ys = 0, Zs = 0, Iw = 0, Avy = 0, Avz = 0;
    double *pA = todo ? &A : NULL, *pIy = todo ? &Iy : NULL, *pIz = todo ? &Iz : NULL;
    double *pIyz = todo ? &Iyz : NULL, *pyg = todo ? &yg : NULL, *pzg = todo ? &zg : NULL;
    double *pYs = todo ? &Ys : NULL, *pZs = todo ? &Zs : NULL, *pIw = todo ? &Iw : NULL;
    double *pAvy = todo ? &Avy : NULL, *pAvz = todo ? &Avz : NULL;
    // For the non-negative i used here, default takes only remainder 14.
    switch (i % 15) {
    case 0: calconf_CSC(200 * k, 60, 2, 3, pA, pIy, pIz, &J, pyg, pYs, pIw, pAvy, pAvz); break;
    case 1: calconf_CRC(200 * k, 70, 20, 2, 3, pA, pIy, pIz, &J, pyg, pYs, pIw, pAvy, pAvz); break;
    case 2: calconf_CRRC(200 * k, 70, 20, 2, 3, 15, 40, 50, pA, pIy, pIz, &J, pyg, pYs, pIw, pAvy, pAvz); break;
    case 3: calconf_ZSC(200 * k, 70, 60, 2, 3, pA, pIy, pIz, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy, pAvz); break;
    case 4: calconf_ZRC(200 * k, 70, 60, 20, 18, 2, 3, pA, pIy, pIz, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy, pAvz); break;
    case 5: calconf_OSC(100 * k, 60, 25, 2, 3, pA, pIy, pIz, &J, pzg, pZs, pIw, pAvy, pAvz); break;
    case 6: calconf_OMSC(100 * k, 60, 25, 2, 3, 70, pA, pIy, pIz, &J, pzg, pZs, pIw, pAvy, pAvz); break;
    case 7: calconf_OMSCC(100, 60, 25, 160 * k, 2, 3, pA, pIy, pIz, &J, pzg, pZs, pIw, pAvy, pAvz); break;
    case 8: calconf_OMRC(100 * k, 60, 30, 2, 3, 70, 15, pA, pIy, pIz, &J, pzg, pZs, pIw, pAvy, pAvz); break;
    case 9: calconf_CC(120 * k, 80, 2, 3, pA, pIy, pIz, &J, pIw, pAvy, pAvz); break;
    case 10: calconf_CDC(100 * k, 2, 3, pA, pIy, pIz, &J, pIw, pAvy, pAvz); break;
    case 11: calconf_LC(60 * k, 40, 2, 3, pA, pIy, pIz, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy, pAvz); break;
    case 12: calconf_LSC(60 * k, 2, 3, pA, pIy, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy); break;
    case 13: calconf_LRC(60 * k, 50, 15, 12, 2, 3, pA, pIy, pIz, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy, pAvz); break;
    default: calconf_LSRC(60 * k, 15, 2, 3, pA, pIy, pIyz, &J, pyg, pzg, pYs, pZs, pIw, pAvy); break;
    }
    // Adds areas, inertias and distances together, so the value means nothing as a quantity; it
    // makes every output count towards the result.
    return A + Iy + Iz + Iyz + J + yg + zg + Ys + Zs + Iw + Avy + Avz;
}

void BM_ConformadosTodo(benchmark::State &st)
{
    for (auto _ : st) {
        double s = 0;
        for (int i = 0; i < N; i++) s += entrada(i, true);
        benchmark::DoNotOptimize(s);
    }
}

// Walks the same i sequence as the full run, so the gap between the two times is what the outputs
// other than J cost.
void BM_ConformadosSoloJ(benchmark::State &st)
{
    for (auto _ : st) {
        double s = 0;
        for (int i = 0; i < N; i++) s += entrada(i, false);
        benchmark::DoNotOptimize(s);
    }
}

void BM_Laminados(benchmark::State &st)
{
    for (auto _ : st) {
        double s = 0;
        for (int i = 0; i < N; i++) {
            // The four periods (50, 5, 20, 4) repeat together every 100 entries, so 100 distinct
            // sections are each computed 1,000 times a pass. For i = 73: h = 430, tw = 9, b = 165,
            // tf = 10.
            const double h = 200 + (i % 50) * 10, tw = 6 + (i % 5), b = 100 + (i % 20) * 5, tf = 9 + (i % 4);
            s += paramsec_area_doble_te(h, tw, b, tf) + paramsec_inercia_y_doble_te(h, tw, b, tf) +
                 paramsec_inercia_z_doble_te(h, tw, b, tf) + paramsec_inercia_torsion_doble_te(h, tw, b, tf) +
                 paramsec_modulo_alabeo_doble_te(h, tw, b, tf) + paramsec_modulo_plastico_y_doble_te(h, tw, b, tf) +
                 paramsec_modulo_plastico_z_doble_te(h, tw, b, tf) + paramsec_area_corte_alma_doble_te(h, tw, tf) +
                 paramsec_area_corte_alas_doble_te(b, tf) + paramsec_inercia_z_u(h, tw, b, tf) +
                 paramsec_modulo_alabeo_u(h, tw, b, tf) + paramsec_modulo_plastico_z_u(h, tw, b, tf);
        }
        // Keeps the sum observable, so the compiler cannot drop the loop as dead code.
        benchmark::DoNotOptimize(s);
    }
}

}   // namespace

BENCHMARK(BM_ConformadosTodo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConformadosSoloJ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laminados)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
