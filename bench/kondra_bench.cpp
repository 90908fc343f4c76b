// kondra_bench - the heart of the column step's envelope pass: the two
// worst-force envelopes of every column stretch of the anchor building,
// built from its combined forces and written as the step writes them.
//
// Each stretch has 4 force points (the anchor's 3 to 5) and 40 solver
// hypotheses, 12 of them modes; its 60 concrete combinations, a quarter of
// them dynamic, give at every point 45 static points and 3 a dynamic
// combination to each envelope (the three worst-force selectors), 90 a
// point and 360 a stretch.  The forces are seeded: an axial force of 300
// to 3,000 in the permanent hypothesis, live and wind shares of it, moments
// and shears of a few hundredths of it, modal forces of a tenth.  The
// points go to the envelopes ordered as the step orders them, largest
// axial (or third) value first, and each stretch's two envelopes are
// cleaned and written to a file.
//
// Not in it: reading EHP and the combination services' arithmetic (the
// combined points are formed here by plain sums), the displacement extremes,
// the shear-wall pass and the column design, which need a calculated job
// of the anchor's size that no writer of ours makes yet.  The step spreads
// the columns over the cores (BM_PasadaPilares below, the step's own pass
// with its reading and combinations).
//
// Aim (the envelope and displacement passes): under 20 s on 8 cores for
// 10,000 stretches, growth linear in the stretches.
// Measured (RelWithDebInfo, one core of a 15-core machine with a load of 6
// to 9 from other builds; 50, 100 and 200 stretches, 131 vertices an
// envelope before the clean-up): 12.3 ms a stretch, growth n^1.00, so
// about 123 s for 10,000 stretches on one core and 15.4 s on 8: the aim is
// met.  The same run with the envelope of plain scans took 33 ms a stretch
// (36 ms on a load of 12), about 41 s on 8 cores.  What brought it down,
// with the same vertices, edges and faces in the same order: an index of
// the edges round each vertex and of the faces along each edge, rebuilt
// only after a change, in place of a scan of every edge and face for each
// ring; the pairwise determinants of a ring with its vertex formed once,
// so that a triple of neighbours whose cone plainly misses the vertex is
// passed over by two words of bits; a removed vertex's faces and edges
// taken out in one pass; and the sign of a determinant taken from its plain
// sum where the ordered sum cannot differ.  What is left is the ordered
// determinants of the ear clipping and the rings' own pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "banco_unidad.h"
#include "crecimiento.h"
#include "datcalc.h"
#include "kondra.h"
#include "obcmbtab.h"
#include "obra.h"
#include "pilares.h"
#include "pilpesim.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

const int PUNTOS = 4, ESTATICAS = 28, MODOS = 12, COMB_ESTATICAS = 45, COMB_DINAMICAS = 15;

typedef std::array<double, 6> esf_t;   // N, Qy, -Qx, T, Mx, My
typedef std::array<double, 3> p3_t;

struct tramo_t {
    std::vector<p3_t> axil, cortante;   // the combined points of the stretch
};

// The combined points of one stretch.
tramo_t tramo(std::mt19937 &gen, const std::vector<std::vector<double>> &filas)
{
    std::uniform_real_distribution<double> u(-1., 1.);
    const double N0 = 300. + 2700. * (0.5 + 0.5 * u(gen));
    tramo_t t;
    for (int e = 0; e < PUNTOS; e++) {
        std::vector<esf_t> h(ESTATICAS + MODOS);
        for (int k = 0; k < ESTATICAS + MODOS; k++) {
            const double f = k == 0 ? 1. : k < ESTATICAS ? 0.3 : 0.1;
            esf_t &x = h[(size_t)k];
            x[0] = (k == 0 ? -N0 : N0 * f * u(gen));
            for (int c = 1; c < 6; c++) x[(size_t)c] = N0 * f * 0.03 * u(gen);
        }
        auto anyade = [&](const esf_t &s) {
            t.axil.push_back({std::fabs(s[4]), std::fabs(s[5]), s[0]});
            t.cortante.push_back({std::fabs(s[1]), std::fabs(s[3]), std::fabs(s[2])});
        };
        for (const auto &fila : filas) {
            esf_t s{};
            for (int k = 0; k < ESTATICAS; k++)
                for (int c = 0; c < 6; c++) s[(size_t)c] += fila[(size_t)k] * h[(size_t)k][(size_t)c];
            if ((int)(&fila - filas.data()) < COMB_ESTATICAS) {
                anyade(s);
                continue;
            }
            // a dynamic combination: the modal part by the square root of the
            // sum of squares, with the sign that worsens each selector's value
            esf_t m{};
            for (int k = ESTATICAS; k < ESTATICAS + MODOS; k++)
                for (int c = 0; c < 6; c++) m[(size_t)c] += h[(size_t)k][(size_t)c] * h[(size_t)k][(size_t)c];
            for (double &v : m) v = std::sqrt(v);
            for (int sel = 0; sel < 3; sel++) {
                esf_t w = s;
                for (int c = 0; c < 6; c++) {
                    const double signo = (sel == 0 && c == 0) ? -1. : (w[(size_t)c] >= 0. ? 1. : -1.);
                    w[(size_t)c] += signo * m[(size_t)c];
                }
                anyade(w);
            }
        }
    }
    auto orden = [](const p3_t &a, const p3_t &b) {
        if (a[2] != b[2]) return a[2] > b[2];
        if (a[0] != b[0]) return a[0] > b[0];
        return a[1] > b[1];
    };
    std::sort(t.axil.begin(), t.axil.end(), orden);
    std::sort(t.cortante.begin(), t.cortante.end(), orden);
    return t;
}

void BM_Envolventes(benchmark::State &st)
{
    static BancoUnidad unidad;
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/usr/VELK");
    const int tramos = (int)st.range(0);
    // the combinations: permanent 1.35 or 1, each other static hypothesis
    // 0, 0.9 or 1.5
    std::mt19937 gen(147);
    std::vector<std::vector<double>> filas(COMB_ESTATICAS + COMB_DINAMICAS, std::vector<double>(ESTATICAS, 0.));
    for (auto &f : filas) {
        f[0] = gen() % 2 ? 1.35 : 1.;
        for (int k = 1; k < ESTATICAS; k++) f[(size_t)k] = (const double[]){0., 0., 0., 0.9, 1.5}[gen() % 5];
    }
    std::vector<tramo_t> datos;
    for (int i = 0; i < tramos; i++) datos.push_back(tramo(gen, filas));
    size_t vertices = 0;
    for (auto _ : st) {
        FILE *f = lc_fopen("\\usr\\VELK\\BANCO.EPP", "wb", "kondra_bench", __LINE__);
        vertices = 0;
        for (const tramo_t &t : datos) {
            pesimos_t axil, cortante;
            pesimos_crea(&axil);
            pesimos_crea(&cortante);
            for (const p3_t &p : t.axil) pesimos_anyade_punto_axil(&p[0], &p[1], &p[2], &axil);
            for (const p3_t &p : t.cortante) pesimos_anyade_punto(&p[0], &p[1], &p[2], &cortante);
            vertices += axil.vertices.numero + cortante.vertices.numero;
            if (!pesimos_graba(&axil, f, 1) || !pesimos_graba(&cortante, f, 0)) st.SkipWithError("envolvente");
            pilpesim_libera(&axil);
            pilpesim_libera(&cortante);
        }
        lc_fclose(f);
    }
    st.counters["puntos"] = (double)tramos * 2 * PUNTOS * (COMB_ESTATICAS + 3 * COMB_DINAMICAS);
    st.counters["vertices_por_envolvente"] = (double)vertices / (2. * tramos);
    st.SetComplexityN(tramos);
}
BENCHMARK(BM_Envolventes)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();

// The step's own pass over the columns (kondra_envolventes_pilares): a job
// of columns of 20 levels, one stretch of 4 force points a level, the
// forces read from an EHP of 40 solver hypotheses, 60 concrete
// combinations of the combination services (all static: a dynamic code
// needs its data files, which this drive has not; the dynamic share's cost
// is the worst-force records' arithmetic); the columns over 1 and over 8
// threads, the same EPP either way; s_por_10000_tramos the time scaled to
// the anchor's 10,000 stretches.
//
// Measured (RelWithDebInfo, the 15-core machine at a load of 47 to 48 from
// other builds and tests): 400 stretches on 1 thread 4.6 s (115 s for
// 10,000), on 8 threads 1.7 s (42 s); 2,000 stretches on 8 threads 7.2 s
// (36 s for 10,000).  The aim, 20 s on 8 cores, wants 8 free cores: the
// eighth of the one-thread time is 14 s.
void BM_PasadaPilares(benchmark::State &st)
{
    static BancoUnidad unidad;
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/usr/VELK");
    const int tramos = (int)st.range(0), NIVELES = 20;
    const int pilares = std::max(1, tramos / NIVELES);
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    for (int k = 1; k < ESTATICAS + MODOS; k++) datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    const uint16_t numHip = obcmb_numHipFrontTotal(d), real = obcmb_numHipRealTotal(d);
    std::mt19937 gen(147);
    CoefsComb t = {};
    t.numero = COMB_ESTATICAS + COMB_DINAMICAS;
    t.numHipTotal = real;
    t.coef = (double *)mem_calloc((size_t)t.numero * real, sizeof(double));
    for (int c = 0; c < t.numero; c++) {
        double *f = &t.coef[(size_t)c * real];
        f[0] = gen() % 2 ? 1.35 : 1.;
        for (int k = 1; k < real; k++) f[k] = (const double[]){0., 0., 0., 0.9, 1.5}[gen() % 5];
    }
    // the forces: an axial force of 300 to 3,000 in the permanent hypothesis,
    // live shares of it, moments and shears of a few hundredths, the last
// twelve hypotheses a tenth
    std::uniform_real_distribution<double> u(-1., 1.);
    FILE *ehp = lc_fopen("\\usr\\VELK\\BANCO.EHP", "wb", "kondra_bench", __LINE__);
    const int bloques = pilares * NIVELES * PUNTOS;
    for (int b = 0; b < bloques; b++) {
        const double N0 = 300. + 2700. * (0.5 + 0.5 * u(gen));
        for (int k = 0; k < numHip; k++) {
            const double f = k == 0 ? 1. : k < ESTATICAS ? 0.3 : 0.1;
            bin_graba_double(k == 0 ? N0 : N0 * f * u(gen), ehp);
            for (int c = 1; c < 6; c++) bin_graba_double(N0 * f * 0.03 * u(gen), ehp);
        }
    }
    lc_fclose(ehp);
    std::vector<pilar_t> pil((size_t)pilares);
    std::vector<std::vector<planta_pilar_t>> plantas((size_t)pilares);
    std::vector<std::string> refs((size_t)pilares);
    int b = 0;
    for (int i = 0; i < pilares; i++) {
        refs[(size_t)i] = "P" + std::to_string(i + 1);
        pilar_t &p = pil[(size_t)i];
        p = pilar_t{};
        p.ref = &refs[(size_t)i][0];
        p.numPlantas = NIVELES;
        p.calc = pilcalc_crea(0);
        plantas[(size_t)i].assign(NIVELES, planta_pilar_t{});
        p.planta = plantas[(size_t)i].data();
        for (auto &pl : plantas[(size_t)i]) {
            pl.calc = pilcalc_crea(1);
            pl.calc->tramo[0] = {1, 2, (uint16_t)PUNTOS, 6 * b, -1};
            b += PUNTOS;
        }
    }
    obra_t o{};
    o.numPilares = (uint16_t)pilares;
    o.pilar = pil.data();
    const unsigned hilos = (unsigned)st.range(1);
    long bytes = 0;
    double segundos = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        FILE *fe = lc_fopen("\\usr\\VELK\\BANCO.EHP", "rb", "kondra_bench", __LINE__);
        FILE *fp = lc_fopen("\\usr\\VELK\\BANCO.EPP", "wb", "kondra_bench", __LINE__);
        std::vector<double> trabajo((size_t)6 * numHip);
        const kondra_pasada_t pasada = {fe, fp, numHip, d, NULL, &t, trabajo.data()};
        kondra_reinicia_posiciones(&o);
        uint16_t fallido = 0;
        if (!kondra_envolventes_pilares(&pasada, "\\usr\\VELK\\BANCO.EHP", &o, hilos, &fallido))
            st.SkipWithError("envolventes");
        bytes = ftell(fp);
        lc_fclose(fp);
        lc_fclose(fe);
        segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    st.counters["tramos"] = pilares * NIVELES;
    st.counters["hilos"] = hilos;
    st.counters["EPP_bytes"] = (double)bytes;
    st.counters["s_por_10000_tramos"] = segundos * 10000.0 / (pilares * NIVELES);
    for (auto &v : plantas)
        for (auto &pl : v) pilcalc_libera(pl.calc);
    for (pilar_t &p : pil) pilcalc_libera(p.calc);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}
BENCHMARK(BM_PasadaPilares)->Args({400, 1})->Args({400, 8})->Args({2000, 8})->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return crec_main(argc, argv, "las envolventes de los tramos (aim: 10.000 tramos < 20 s en 8 nucleos)");
}
