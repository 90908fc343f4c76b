// The duct network of a large job: 500 vertical ducts through 50 floors
// (25,000 branches) and 5,000 horizontal segments, 100 on each of the 50
// single-floor groups, each from a duct to a diffuser of its own.  Times
// the building of the installation from the job, the calculation of flows
// and losses, the sizing from the current sections and the tree listing,
// together (aim: under 1 s).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "arbobra.h"
#include "banco_unidad.h"
#include "cotacond.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

const int PLANTAS = 50, CONDUCTOS = 500, SEGMENTOS_GRUPO = 100;

valor_tipado_t *valor(double q)
{
    valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
    v->real[0] = q;
    return v;
}

void construye_obra(obra_t *o)
{
    obra_crea(o, FALSO, CIERTO);
    for (int g = 0; g < PLANTAS; g++) prueba_grupo_de_plantas(o, 1);
    cotacond_pon_ganchos(o->puntos);
    std::vector<uint16_t> p;
    for (int i = 0; i < CONDUCTOS; i++) p.push_back(prueba_anyade_punto(o->puntos, 5.0 * (i % 25), 5.0 * (i / 25)));
    for (int i = 0; i < CONDUCTOS; i++) {
        conductoVert_t c;
        obra_conducto_defecto(o, &c);
        c.planta[0].valor[0] = {1, valor(5000.0)};
        c.planta[c.numPlantas - 1].valor[1] = {2, valor(100.0)};
        obra_inserta_conducto(o, &c, p[i]);
        mem_free(c.planta);
    }
    for (uint16_t g = 1; g <= PLANTAS; g++)
        for (int k = 0; k < SEGMENTOS_GRUPO; k++) {
            const int i = (g * 7 + k * 5) % CONDUCTOS;
            double x, y;
            cota_xy_punto(p[i], &o->puntos->PunBase, &x, &y);
            const uint16_t q = prueba_anyade_punto(o->puntos, x + 1.0 + 0.01 * g, y + 0.5 + 0.01 * k);
            cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
            obra_seccion_horz_defecto(h);
            h->valor[1] = {2, valor(50.0)};
            cota_anyade_seg(cota_ref(p[i], CIERTO), cota_ref(q, CIERTO), h, FALSO, NULL, &o->puntos->SegAsoc[g]);
        }
}

void BM_RedDeConductos(benchmark::State &state)
{
    BancoUnidad &u = banco_unidad();
    u.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    obra_t o;
    construye_obra(&o);
    size_t ramas = 0;
    for (auto _ : state) {
        cond_instalacion_t inst;
        if (!arbobra_instalacion_calculada(&o, &inst)) {
            state.SkipWithError("instalacion incompleta");
            break;
        }
        arbobra_dimensiona_instalacion(&inst, &o, FALSO);
        arbobra_calcula_caudales_perdidas(&inst, &o);
        FILE *f = tmpfile();
        arbobra_escribe_arbol(&o, &inst, CIERTO, f);
        ramas = (size_t)ftell(f);
        fclose(f);
        cond_libera_instalacion(&inst);
    }
    state.counters["bytes_listado"] = (double)ramas;
    obra_libera(&o);
}
BENCHMARK(BM_RedDeConductos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
