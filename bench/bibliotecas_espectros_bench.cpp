// bibliotecas_espectros_bench - the installation's libraries of named
// response spectra and of wind pressure curves, 200 entries of 500 points
// each, written and read back (under 50 ms each way is the aim).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "array.h"
#include "banco_unidad.h"
#include "dgsisdin.h"
#include "dgvi_gen.h"
#include "velkconf.h"

namespace {

const int ENTRADAS = 200, PUNTOS = 500;

// The drive has to exist before the writers run, so both templates call this first. The static
// flag makes later calls return at once, leaving one folder and one reading of the settings per
// process.
void unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    BancoUnidad &u = banco_unidad();
    std::filesystem::create_directories(u.en("BENCH"));
    conf_lee_internacional(NULL);
}

// Each element of curvas is itself an array, so the callback destroys the curves one by one along
// with the array that holds them.
void libera(array_t *nombres, array_t *curvas)
{
    arr_Destruir(nombres);
    arr_DestruirPunteros(curvas, [](void *c) { arr_Destruir((array_t *)c); });
}

void biblioteca(array_t **nombres, array_t **curvas)
{
    *nombres = arr_Crear(0, elem_CADENA, 0);
    *curvas = arr_Crear(0, elem_PUNTERO, 0);
    for (int e = 0; e < ENTRADAS; e++) {
        arr_AnyadirCADENA(*nombres, ("Entrada " + std::to_string(e)).c_str());
        array_t *c = arr_Crear(0, elem_PUNTO2D, 0);
        // Entry 0 runs from (0.01, 2.5) to (5.00, 2.001); each later entry lies 0.0001 lower, so
        // no two curves are equal.
        for (int i = 0; i < PUNTOS; i++) arr_AnyadirPunto2D(c, 0.01 * (i + 1), 2.5 - 0.001 * i - 0.0001 * e);
        arr_AnyadirPuntero(*curvas, c);
    }
}

typedef void (*graba_t)(const char *, const array_t *, const array_t *);

// The arrays are built before the loop and freed after it, so the time covers only the writing, to
// the same path each time.
template <graba_t graba> void BM_Grabar(benchmark::State &estado, const char *ruta)
{
    unidad();
    array_t *nombres, *curvas;
    biblioteca(&nombres, &curvas);
    for (auto _ : estado) graba(ruta, nombres, curvas);
    libera(nombres, curvas);
}

void BM_GrabarEspectros(benchmark::State &estado)
{
    BM_Grabar<dgsisdin_graba_espectros>(estado, "\\BENCH\\ESPECTRO");
}
BENCHMARK(BM_GrabarEspectros)->Unit(benchmark::kMillisecond);

// Reads the library written once at the start, as many times as asked.
template <graba_t graba, typename Lee> void BM_Leer(benchmark::State &estado, const char *ruta, Lee lee)
{
    unidad();
    array_t *nombres, *curvas;
    biblioteca(&nombres, &curvas);
    // Writing here, outside the timing, lets a reading benchmark run alone under a filter, without
    // its writing counterpart.
    graba(ruta, nombres, curvas);
    libera(nombres, curvas);
    for (auto _ : estado) {
        array_t *n = NULL, *c = NULL;
        if (!lee(ruta, &n, &c)) estado.SkipWithError("no se lee");
        // Freed inside the loop, so the reported time includes releasing the 200 curves as well as
        // reading them.
        libera(n, c);
    }
}

void BM_LeerEspectros(benchmark::State &estado)
{
    BM_Leer<dgsisdin_graba_espectros>(estado, "\\BENCH\\ESPECTRO", dgsisdin_lee_espectros);
}
BENCHMARK(BM_LeerEspectros)->Unit(benchmark::kMillisecond);

void BM_GrabarCurvas(benchmark::State &estado)
{
    BM_Grabar<dgvi_gen_graba_curvas>(estado, "\\BENCH\\CURVAS");
}
BENCHMARK(BM_GrabarCurvas)->Unit(benchmark::kMillisecond);

void BM_LeerCurvas(benchmark::State &estado)
{
    // The lambda fits the four-argument reader to the three-argument call in BM_Leer, and counts a
    // library reported as damaged as a failed read.
    BM_Leer<dgvi_gen_graba_curvas>(estado, "\\BENCH\\CURVAS", [](const char *r, array_t **n, array_t **c) {
        BOOL danado = FALSO;
        return dgvi_gen_lee_curvas(r, n, c, &danado) && !danado;
    });
}
BENCHMARK(BM_LeerCurvas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
