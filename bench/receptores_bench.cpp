// Receivers and the undo stack: 1,000,000 events (pointer moves, a click
// every tenth) fed to a line receiver and to a move receiver whose callbacks
// only count, and 10,000 edits of a 1 MB datum bracketed through the undo
// stack, with undos and redos.  The receivers report their time an event;
// the stack reports the share of its time spent outside the provider's
// copies, frees and comparisons.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "banco_unidad.h"
#include "rcplinea.h"
#include "rcpmueve.h"
#include "undoredo.h"

namespace {

const int EVENTOS = 1000000;
const int EDICIONES = 10000;
const size_t TAM_DATO = 1 << 20;

void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/BRALDEN"));
}

long s_llamadas = 0;

int16_t cuenta_punto(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *) { s_llamadas++; return 1; }
void cuenta_cursor(void *, void *, vplan_salida_t *, const punto_t *, int16_t) { s_llamadas++; }
void cuenta_linea(void *, void *, vplan_salida_t *, const punto_t *, const punto_t *, int16_t) { s_llamadas++; }

// The events of one run: the pointer walks, every tenth event is a click.
std::vector<evtOpc *> eventos()
{
    std::vector<evtOpc *> r;
    r.reserve(EVENTOS);
    for (int i = 0; i < EVENTOS; i++) {
        const double x = (i % 1000) * 0.01, y = (i / 1000) * 0.01;
        const bool clic = i % 10 == 9;
        r.push_back(evtopc_Crear(nullptr, nullptr, x, y, clic ? '1' : '0', clic ? 1 : 0, FALSO, FALSO, DBL_MAX,
                                 nullptr));
    }
    return r;
}

void corre(benchmark::State &estado, rcpOpc *rcp)
{
    std::vector<evtOpc *> evs = eventos();
    std::chrono::nanoseconds total{0};
    for (auto _ : estado) {
        s_llamadas = 0;
        auto t0 = std::chrono::steady_clock::now();
        for (evtOpc *e : evs) benchmark::DoNotOptimize(rcpopc_TratarEvento(rcp, e));
        total += std::chrono::steady_clock::now() - t0;
    }
    for (evtOpc *e : evs) evtopc_Libera(e);
    estado.counters["ns_por_evento"] = double(total.count()) / (double(EVENTOS) * double(estado.iterations()));
    estado.counters["llamadas"] = double(s_llamadas);
    rcpopc_Libera(&rcp);
}

void BM_ReceptorLinea(benchmark::State &estado)
{
    corre(estado, rcplinea_Crear(0, nullptr, nullptr, nullptr, nullptr, cuenta_punto, cuenta_punto, cuenta_cursor,
                                 cuenta_linea, nullptr, nullptr, nullptr));
}
BENCHMARK(BM_ReceptorLinea)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReceptorMueve(benchmark::State &estado)
{
    corre(estado, rcpmueve_Crear(0, nullptr, nullptr, nullptr, nullptr, cuenta_punto, cuenta_punto, cuenta_cursor,
                                 cuenta_cursor, cuenta_cursor, nullptr, nullptr, nullptr, nullptr));
}
BENCHMARK(BM_ReceptorMueve)->Unit(benchmark::kMillisecond)->Iterations(3);

// The provider: 1 MB snapshots, with the time of its own work summed.
std::chrono::nanoseconds s_proveedor{0};
struct Cronometro {
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    ~Cronometro() { s_proveedor += std::chrono::steady_clock::now() - t0; }
};
char *s_vivo = nullptr;

void *copiar(void *d, int32_t)
{
    Cronometro c;
    char *n = static_cast<char *>(malloc(TAM_DATO));
    memcpy(n, d, TAM_DATO);
    return n;
}
void destruir(void *d, int32_t)
{
    Cronometro c;
    free(d);
}
int comparar(void *a, void *b, int32_t)
{
    Cronometro c;
    return memcmp(a, b, TAM_DATO) == 0;
}
int tratar(void *nuevo, void *, int32_t, void *)
{
    Cronometro c;
    free(s_vivo);
    s_vivo = static_cast<char *>(nuevo);
    return 0;
}

void BM_PilaUndoRedo(benchmark::State &estado)
{
    prepara_unidad();
    s_vivo = static_cast<char *>(calloc(1, TAM_DATO));
    unre_crea();
    unre_registra_funciones(copiar, destruir, comparar, tratar, nullptr);
    std::chrono::nanoseconds total{0};
    for (auto _ : estado) {
        s_proveedor = std::chrono::nanoseconds{0};
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < EDICIONES; i++) {
            const int32_t tipo = (i / 50) % 2 + 1;
            unre_antes_de_accion(s_vivo, tipo, "edicion");
            s_vivo[i % TAM_DATO]++;
            unre_despues_de_accion(s_vivo, tipo, "edicion");
            if (i % 7 == 6) {
                unre_deshacer();
                unre_rehacer();
            }
        }
        total = std::chrono::steady_clock::now() - t0;
    }
    unre_libera();
    free(s_vivo);
    s_vivo = nullptr;
    const double propio = double((total - s_proveedor).count());
    estado.counters["pila_ns"] = propio;
    estado.counters["proveedor_ns"] = double(s_proveedor.count());
    estado.counters["pila_porcentaje"] = 100.0 * propio / double(s_proveedor.count());
}
BENCHMARK(BM_PilaUndoRedo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
