// plcarcim_bench.cpp - the overlap test of every label of a foundation-load
// plan of 2,000 founded columns on a 3 m grid (three labels a column, the
// default pairs), with the grid index of the plan's labels and sections and,
// for a reference, without it on a quarter of the columns.
#include <benchmark/benchmark.h>

#include <vector>

#include "cotas.h"
#include "descpiez.h"
#include "obra.h"
#include "plcarcim.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

struct Plano {
    obra_t o{};
    std::vector<double> despl;
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_opciones_t pl = {CIERTO, CIERTO, CIERTO};
    dgcarcim_opc_dibujo_t opc = {0.15, 0.10};

    explicit Plano(int n)
    {
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        const cota_ref_t nulo = cota_punto_nulo();
        o.numPilares = (uint16_t)n;
        o.pilar = (pilar_t *)mem_calloc((size_t)n, sizeof(pilar_t));
        for (int i = 0; i < n; i++) {
            pilar_t *p = &o.pilar[i];
            p->ref = cad_formato("P%d", i + 1);
            p->cimentacion_o_apeo = 'C';
            p->numPlantas = 1;
            p->punto = cota_anyade_coord(&nulo, 3.0 * (i % 50), &nulo, 3.0 * (i / 50), NULL, NULL, &o.puntos->PunBase, 0);
            p->planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
            p->planta[0].pieza = descpiez_crea_rectangulo(0.30, 0.30);
        }
        const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
        for (int i = 0; i < n; i++) despl.insert(despl.end(), defecto, defecto + 6);
        dgcarcim_pon_despl_rotulos(reinterpret_cast<const double(*)[6]>(despl.data()), NULL);
        plcarcim_crea_dimensiones(&o, &dp, &dt);
        // a tenth of the columns with a wide table that reaches the next one
        for (int i = 0; i < n; i++) dp[i] = {0.6, 0.25, i % 10 == 0 ? 3.2 : 1.2, 0.9, 1.0, 0.4, 2};
    }
    ~Plano()
    {
        dgcarcim_pon_despl_rotulos(NULL, NULL);
        plcarcim_libera_dimensiones(&dp, &dt);
        for (uint16_t i = 0; i < o.numPilares; i++) {
            descpiez_libera(o.pilar[i].planta[0].pieza, NULL, 0);
            mem_free(o.pilar[i].planta);
            cad_libera(o.pilar[i].ref);
        }
        mem_free(o.pilar);
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
    }
    int prueba_todos()
    {
        int solapes = 0;
        for (uint16_t c = 0; c < o.numPilares; c++)
            for (int k = 0; k < 3; k++) solapes += plcarcim_rotulo_solapa(&o, c, dp, dt, CIERTO, &pl, &opc, k) ? 1 : 0;
        return solapes;
    }
};

void BM_SolapesConIndice(benchmark::State &state)
{
    Plano plano((int)state.range(0));
    int solapes = 0;
    for (auto _ : state) {
        plcarcim_crea_indice(&plano.o, plano.dp, plano.dt, &plano.pl, &plano.opc);
        solapes = plano.prueba_todos();
        plcarcim_libera_indice();
    }
    state.counters["rotulos"] = 3.0 * (double)state.range(0);
    state.counters["solapes"] = solapes;
    state.counters["objetivo_s"] = 2.0;
}
BENCHMARK(BM_SolapesConIndice)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SolapesSinIndice(benchmark::State &state)
{
    Plano plano((int)state.range(0));
    int solapes = 0;
    for (auto _ : state) solapes = plano.prueba_todos();
    state.counters["rotulos"] = 3.0 * (double)state.range(0);
    state.counters["solapes"] = solapes;
}
BENCHMARK(BM_SolapesSinIndice)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
