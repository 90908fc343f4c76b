// The marking of repeated references before a calculation over a large
// job: 2,000 columns and 300 used shear walls, one reference in ten a
// repeat of another one (columns of columns, walls of walls and of
// columns).  Aim: under 10 ms a marking.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "obra.h"
#include "oppilar.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

struct Obra {
    obra_t o{};
    geoObra_t pantallas{};
    Obra(uint16_t pilares, uint16_t muros)
    {
        o.numPilares = pilares;
        o.pilar = (pilar_t *)mem_calloc(pilares, sizeof(pilar_t));
        char r[16];
        for (uint16_t i = 0; i < pilares; i++) {
            snprintf(r, sizeof r, "P%u", (unsigned)(i % 10 == 9 ? i - 5 : i));
            o.pilar[i].ref = cad_duplica(r);
        }
        pantallas.numGeoUsadas = muros;
        pantallas.geoUsada = (geoUsada_t *)mem_calloc(muros, sizeof(geoUsada_t));
        for (uint16_t i = 0; i < muros; i++) {
            if (i % 20 == 9) snprintf(r, sizeof r, "P%u", (unsigned)i);
            else snprintf(r, sizeof r, "M%u", (unsigned)(i % 20 == 19 ? i - 3 : i));
            pantallas.geoUsada[i].pantUsada.ref = cad_duplica(r);
        }
        o.pantallas = &pantallas;
    }
    ~Obra()
    {
        for (uint16_t i = 0; i < o.numPilares; i++) cad_libera(o.pilar[i].ref);
        mem_free(o.pilar);
        for (uint16_t i = 0; i < pantallas.numGeoUsadas; i++) cad_libera(pantallas.geoUsada[i].pantUsada.ref);
        mem_free(pantallas.geoUsada);
    }
};

void MarcaReferenciasRepetidas(benchmark::State &estado)
{
    Obra obra(2000, 300);
    int marcados = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(oppilar_marca_referencias_repetidas(&obra.o));
        benchmark::ClobberMemory();
    }
    for (uint16_t i = 0; i < obra.o.numPilares; i++) marcados += oppilar_marca_pilar(i) == 2;
    for (uint16_t i = 0; i < obra.pantallas.numGeoUsadas; i++) marcados += oppilar_marca_pantalla(i) == 2;
    estado.counters["marcados"] = marcados;
}
BENCHMARK(MarcaReferenciasRepetidas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
