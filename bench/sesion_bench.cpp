// The session recorder: the cost of one record written (a key and a
// cursor reading a pair, in delay mode) and the replay of a 10,000-record
// session without delays.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "banco_unidad.h"
#include "plat_reloj.h"
#include "punto.h"
#include "sesion.h"

// Callback handed to ses_InicSesiones, giving a fixed screen so that no real window is needed.
static void pantalla(punto_t *o, double *ancho, double *alto, double *escala)
{
    o->x = 0;
    o->y = 0;
    *ancho = 8;
    *alto = 6;
    *escala = 100;
}

static void BM_GrabaRegistro(benchmark::State &state)
{
    BancoUnidad unidad;
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    // The control file has to be in place before ses_InicSesiones runs, and the folder of the log
    // it names is created above.
    std::ofstream(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), std::ios::binary) << "GC/usr/VELK/BRALDEN/B.log";
    ses_InicSesiones(pantalla);
    int i = 0;
    for (auto _ : state) {
        plat_reloj_avanza(3);
        // i grows before the test, so the first record is a key. Keys fall on odd i and take codes
        // 66 to 80; cursor readings fall on even i.
        if (++i & 1) ses_GrabaTeclaSesion(65 + (i & 15));
        else ses_GrabaCursorSesion(i & 1023, 300, '0');
    }
    ses_FinSesion();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GrabaRegistro);

static void BM_Reproduce10000(benchmark::State &state)
{
    BancoUnidad unidad;
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    std::string s = "[0000000000]";
    // Even turns add a D line before their key, so the text holds 10,000 keys and 5,000 D lines.
    for (int i = 0; i < 10000; i++) s += (i & 1) ? "T\t65\t\n" : "D,5\nT\t66\t\n";
    s += "F\n";
    std::ofstream(unidad.en("usr/VELK/BRALDEN/R.log"), std::ios::binary) << s;
    for (auto _ : state) {
        // The control file is written again for every replay, so that small write is part of the
        // time.
        std::ofstream(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), std::ios::binary) << "RS/usr/VELK/BRALDEN/R.log";
        ses_InicSesiones(pantalla);
        int t = 0, n = 0;
        while (ses_LeeTeclaSesion(&t)) n++;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Reproduce10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
