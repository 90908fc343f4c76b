// The job's dimension geometry at 20,000 base points in 20 chains of
// 1,000 points each defined from the one before, 5,000 segments (the first
// 250 links of each chain) and 30 associated sets: the geometry written
// and read back, the base set drawn on a headless screen of 1024 x 768
// (its dimensions, levels and guide lines, the whole geometry in view),
// and 1,000 points deleted with their segments.  Apart, the crossings of a
// grid of 32 horizontal and 32 vertical lines split into 2,112 segments.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "banco_dialogo.h"
#include "cotadib.h"
#include "cotas.h"
#include "cotavist.h"
#include "escalas.h"
#include "punto.h"
#include "velkbin.h"
#include "velkspy.h"
#include "vplpanta.h"

namespace {

const uint16_t CADENAS = 20, LARGO = 1000, SEGS_CADENA = 250, ASOCS = 30;

// A segment datum: one heap u16, as the job keeps a record per segment.
uint16_t *dato(uint16_t v)
{
    uint16_t *d = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    *d = v;
    return d;
}
void pon(void **hueco, void *d) { *hueco = d; }
void copia(void **destino, const void *d) { *destino = dato(*(const uint16_t *)d); }
void libera(void *d) { mem_free(d); }
void lee(void **hueco, FILE *f, uint16_t) { *hueco = dato(bin_lee_ushort(f)); }
int32_t graba(const void *d, FILE *f)
{
    bin_graba_ushort(*(const uint16_t *)d, f);
    return 1;
}
const cota_ganchos_t SEGMENTOS = {NULL, NULL, pon, copia, libera, lee, graba, NULL, NULL};

void llena(geo_t *g)
{
    cota_inic_geo(g, 0, NULL, NULL, &SEGMENTOS, NULL, NULL, NULL);
    for (uint16_t a = 0; a < ASOCS; a++) cota_inserta_asoc(a, 1, g, 1);
    const cota_ref_t nulo = cota_punto_nulo();
    for (uint16_t c = 0; c < CADENAS; c++) {
        const uint16_t primero = g->PunBase.numero;
        cota_anyade_coord(&nulo, 0, &nulo, 3.0 * c, NULL, cota_crea_asoc(CIERTO, ASOCS), &g->PunBase, ASOCS);
        for (uint16_t i = 1; i < LARGO; i++) {
            const cota_ref_t r = cota_ref((uint16_t)(primero + i - 1), CIERTO);
            cota_anyade_coord(&r, 0.25, &r, (i % 2) ? 0.1 : -0.1, NULL, cota_crea_asoc(CIERTO, ASOCS), &g->PunBase,
                              ASOCS);
        }
        for (uint16_t i = 0; i < SEGS_CADENA; i++)
            cota_anyade_seg(cota_ref((uint16_t)(primero + i), CIERTO), cota_ref((uint16_t)(primero + i + 1), CIERTO),
                            dato(i), CIERTO, cota_crea_asoc(CIERTO, ASOCS), &g->SegBase);
    }
}

void BM_Escribir(benchmark::State &state)
{
    geo_t g;
    llena(&g);
    for (auto _ : state) {
        FILE *f = tmpfile();
        cota_graba_geo(&g, f);
        benchmark::DoNotOptimize(ftell(f));
        fclose(f);
    }
    cota_libera_geo(&g, NULL, NULL);
}
BENCHMARK(BM_Escribir)->Unit(benchmark::kMillisecond);

void BM_Leer(benchmark::State &state)
{
    geo_t g;
    llena(&g);
    FILE *f = tmpfile();
    cota_graba_geo(&g, f);
    cota_libera_geo(&g, NULL, NULL);
    for (auto _ : state) {
        rewind(f);
        cota_inic_geo(&g, 0, NULL, NULL, &SEGMENTOS, NULL, NULL, NULL);
        cota_lee_geo(&g, f, 0);
        benchmark::DoNotOptimize(g.PunBase.numero);
        state.PauseTiming();
        cota_libera_geo(&g, NULL, NULL);
        state.ResumeTiming();
    }
    fclose(f);
}
BENCHMARK(BM_Leer)->Unit(benchmark::kMillisecond);

// The screen channel over the drawing zone, opened once.
vplan_salida_t *pantalla()
{
    static vplan_salida_t *s = nullptr;
    if (s != nullptr) return s;
    s = banco_abre_pantalla();
    cdib_inicia_capas(s);
    return s;
}

void BM_DibujarBase(benchmark::State &state)
{
    vplan_salida_t *s = pantalla();
    geo_t g;
    llena(&g);
    // the chains run 250 m along x, 3 m apart in y
    punto_t o = {-5, -5}, e = {255, 65};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(s, ZONA_PANTALLA);
    cvis_pon_general();
    for (auto _ : state) {
        egeo_dibuja_puntos(&g.PunBase);
        benchmark::ClobberMemory();
    }
    cota_libera_geo(&g, NULL, NULL);
}
BENCHMARK(BM_DibujarBase)->Unit(benchmark::kMillisecond);

// Every twentieth point of the geometry, from the last down, so that the
// deleted ones sit inside chains and inside runs of segments.
void BM_Borrar1000(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        geo_t g;
        llena(&g);
        state.ResumeTiming();
        for (int k = 0; k < 1000; k++) {
            const uint16_t i = (uint16_t)(CADENAS * LARGO - 1 - k * 20);
            cota_borra_punto_y_segs(cota_ref(i, CIERTO), USHRT_MAX, &g);
        }
        benchmark::DoNotOptimize(g.PunBase.numero);
        state.PauseTiming();
        cota_libera_geo(&g, NULL, NULL);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Borrar1000)->Unit(benchmark::kMillisecond)->Iterations(2);

// 32 lines each way over a 32 m square, crossing away from their ends:
// 1,024 crossings, 2,112 segments once split.
const uint16_t LINEAS = 32;

void rejilla(geo_t *g)
{
    cota_inic_geo(g, 0, NULL, NULL, &SEGMENTOS, NULL, NULL, NULL);
    const cota_ref_t nulo = cota_punto_nulo();
    for (int vertical = 0; vertical < 2; vertical++)
        for (uint16_t i = 0; i < LINEAS; i++) {
            const double c = i + 0.5;
            const uint16_t a = cota_anyade_coord(&nulo, vertical ? c : 0, &nulo, vertical ? 0 : c, NULL, NULL,
                                                 &g->PunBase, 0);
            const uint16_t b = cota_anyade_coord(&nulo, vertical ? c : LINEAS, &nulo, vertical ? LINEAS : c, NULL,
                                                 NULL, &g->PunBase, 0);
            cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), dato(i), CIERTO, NULL, &g->SegBase);
        }
}

void BM_CortarRejilla(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        geo_t g;
        rejilla(&g);
        state.ResumeTiming();
        cota_corta_segs(CIERTO, USHRT_MAX, &g);
        if (g.SegBase.numero != 2 * LINEAS * (LINEAS + 1)) state.SkipWithError("the grid did not split as it should");
        state.PauseTiming();
        cota_libera_geo(&g, NULL, NULL);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CortarRejilla)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
