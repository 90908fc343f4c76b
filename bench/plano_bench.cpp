// Plot files of 1,000,000 primitives (lines, arcs, texts and polyline
// vertices, in blocks of 1,000): written, reopened to append a block,
// outlined, and replayed on a limits channel and on a device that only
// counts its calls.  Each pass reports its time and its records per second.
// The passes run in order on one file in a drive of their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "banco_unidad.h"
#include "velkmath_envolvente.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

namespace {

// All five passes share this path. Its folder is the one prepara_unidad creates on the bench
// drive.
const char *const PLANO = "/usr/VELK/PLANOS/BANCO/P.FPL";
// POR_BLOQUE has to stay a multiple of 4: dibuja_bloque draws four loops of POR_BLOQUE / 4, so
// 1,002 would draw 1,000 while the rates and the call check counted 1,002.
const int BLOQUES = 1000, POR_BLOQUE = 1000;

// A drive with the plot folder and one font of proportion 0.5.
void prepara_unidad()
{
    // The flag keeps the setup to one run per process, however often the benchmark function is
    // entered.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    std::filesystem::path planos = banco_unidad().en("usr/VELK/PLANOS");
    std::filesystem::create_directories(planos / "BANCO");
    banco_fuente_trazado(planos);
}

// One block of 1,000 primitives: a quarter each of lines, arcs, texts and vertices.
void dibuja_bloque(vplan_salida_t *s, int b)
{
    vplan_comienza_bloque(s);
    // Blocks stack upwards 0.5 apart: block 999 starts at y = 499.5 and the appended one, b =
    // 1,000, at 500.
    double y = b * 0.5;
    for (int i = 0; i < POR_BLOQUE / 4; i++) {
        double x = i * 0.01;
        vplan_linea(s, x, y, x + 0.5, y + 0.25);
    }
    for (int i = 0; i < POR_BLOQUE / 4; i++) {
        double x = i * 0.01;
        vplan_arco(s, x, y, x + 0.1, y, x, y + 0.1);
    }
    for (int i = 0; i < POR_BLOQUE / 4; i++)
        vplan_texto(s, "P-12", i * 0.01, y, 1, 0.025, 0.02, 1.0, 0.0, 0);
    vplan_comienza_polilinea(s);
    // The ordinate alternates between y and y + 0.1, so consecutive vertices never coincide or
    // line up.
    for (int i = 0; i < POR_BLOQUE / 4; i++) vplan_vertice(s, i * 0.01, y + (i % 2) * 0.1);
    vplan_termina_polilinea(s);
    vplan_termina_bloque(s);
}

void informa(benchmark::State &estado, double registros)
{
    // kIsRate divides the value by the elapsed time of the whole run, so registros must be the
    // records of all iterations together; the callers pass those of one, which fits Iterations(1).
    estado.counters["registros/s"] = benchmark::Counter(registros, benchmark::Counter::kIsRate);
}

void BM_EscribeUnMillon(benchmark::State &estado)
{
    prepara_unidad();
    for (auto _ : estado) {
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        vplan_define_capa(s, 255, "BANCO", 1, 3, 0, 0);
        vplan_pon_capa(s, 1);
        for (int b = 0; b < BLOQUES; b++) dibuja_bloque(s, b);
        // Closing stays inside the timed loop, so its cost counts as part of writing.
        vplan_cierra_salida(s);
    }
    informa(estado, double(BLOQUES) * POR_BLOQUE);
}

// Needs the file left by BM_EscribeUnMillon, as "r+b" does not create one. Each iteration adds
// another block, and the later passes count on exactly one.
void BM_ReabreYAnyadeUnBloque(benchmark::State &estado)
{
    for (auto _ : estado) {
        vplan_salida_t *s = vplan_crea_salida_fichero(PLANO, "r+b");
        if (s == NULL) {
            estado.SkipWithError("fichero rechazado");
            return;
        }
        dibuja_bloque(s, BLOQUES);
        vplan_cierra_salida(s);
    }
    informa(estado, POR_BLOQUE);
}

void BM_Contorno(benchmark::State &estado)
{
    for (auto _ : estado) {
        envolvente_t pol;
        mt_envolvente_inicializa(&pol);
        if (!vplan_limites_plano(PLANO, 1, 0, NULL, NULL, &pol, 0, 0, NULL)) estado.SkipWithError("sin contorno");
        benchmark::DoNotOptimize(pol.numVertices);
        // The outline is initialised and freed in each iteration, so both costs are in the time.
        mt_envolvente_libera(&pol);
    }
    informa(estado, double(BLOQUES + 1) * POR_BLOQUE);
}

void BM_RepiteEnCanalDeLimites(benchmark::State &estado)
{
    for (auto _ : estado) {
        vplan_salida_t *l = vplan_crea_salida_limites();
        vplan_dibuja_plano(l, PLANO, 0, 0, NULL, NULL, 0, 0, 0, 1.0, 0.0, 1.0, FALSO, NULL, NULL);
        double x0, y0, x1, y1;
        vplan_limites_salida(l, &x0, &y0, &x1, &y1);
        benchmark::DoNotOptimize(x1);
        vplan_cierra_salida(l);
    }
    informa(estado, double(BLOQUES + 1) * POR_BLOQUE);
}

// At namespace scope because the callbacks are plain function pointers, made from lambdas that can
// capture nothing.
long s_llamadas = 0;

void BM_RepiteEnDispositivoQueCuenta(benchmark::State &estado)
{
    vplgen_funciones_t f = {};
    f.linea = [](void *, double, double, double, double) { s_llamadas++; };
    f.arco = [](void *, double, double, double, double, double, double) { s_llamadas++; };
    f.texto = [](void *, const char *, double, double, BYTE, double, double, double, double, double, BYTE) { s_llamadas++; };
    for (auto _ : estado) {
        s_llamadas = 0;
        vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_PANTALLA, NULL, NULL, &f, NULL);
        array_t *visibles = arr_Crear(0, elem_U_SHORT, 0);
        // Holds 1, the number BM_EscribeUnMillon gives to vplan_pon_capa before drawing.
        arr_AnyadirUShort(visibles, 1);
        vplan_dibuja_plano(s, PLANO, 0, 0, visibles, NULL, 0, 0, 0, 1.0, 0.0, 1.0, FALSO, NULL, NULL);
        arr_Destruir(visibles);
        vplan_cierra_salida(s);
        // The three callbacks share one total, which must be 1,001 x 1,000 = 1,001,000; a file
        // with one more or one fewer block fails here.
        if (s_llamadas != long(BLOQUES + 1) * POR_BLOQUE) estado.SkipWithError("faltan llamadas");
    }
    informa(estado, double(BLOQUES + 1) * POR_BLOQUE);
}

}  // namespace

// Registration order is run order, and the later passes read what the first two wrote. A second
// iteration of the reopening pass would leave 1,002 blocks.
BENCHMARK(BM_EscribeUnMillon)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReabreYAnyadeUnBloque)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contorno)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepiteEnCanalDeLimites)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepiteEnDispositivoQueCuenta)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
