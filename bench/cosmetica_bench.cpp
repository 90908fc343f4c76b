// The annotations of a floor group at 20,000 annotations, a quarter of
// them details that share ten plot files: the record written and read back,
// drawn into a plot file at 1:50 (each detail file's existence asked once
// per distinct file, each detail's own drawing of six lines inserted), the
// nearest annotation picked, and half of them (every other one, selected)
// erased in one pass on a screen channel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_dialogo.h"
#include "banco_unidad.h"
#include "csmdet.h"
#include "csmdib.h"
#include "csmsel.h"
#include "escalas.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

namespace {

const int ANOTACIONES = 20000;

void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    std::filesystem::path planos = banco_unidad().en("usr/VELK/PLANOS");
    std::filesystem::create_directories(planos / "BANCO");
    banco_fuente_trazado(planos);
}

std::string nombre_detalle(int i) { return "/DET" + std::to_string(i % 10) + ".fpl"; }

void crea_detalles()
{
    for (int i = 0; i < 10; i++) {
        char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
        csm_ruta_detalle(nombre_detalle(i).c_str(), ruta);
        vdir_ruta_sistema(ruta, sistema);
        std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
        // a small drawing: a frame and its diagonals
        vplan_salida_t *f = vplan_crea_salida_fpl(ruta);
        const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 0.5, 0.5};
        for (int k = 0; k < 4; k++) vplan_linea(f, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
        vplan_linea(f, 0, 0, 1, 0.5);
        vplan_linea(f, 1, 0, 0, 0.5);
        vplan_cierra_salida(f);
    }
}

cosmetica_t *registro()
{
    cosmetica_t *c = csm_crea();
    for (int i = 0; i < ANOTACIONES; i++) {
        const double x = (i % 200) * 1.0, y = (i / 200) * 1.0;
        switch (i % 4) {
        case 0: csm_anyade_linea({x, y}, {x + 0.5, y + 0.25}, 2, c); break;
        case 1:
            if (i % 8 == 1) csm_anyade_acotacion({x, y}, {x + 0.8, y}, 0.3, 2, 2, NULL, 0, 2, 0, c);
            else csm_anyade_texto_punto({x, y}, {x + 0.2, y + 0.2}, 2, 2, cad_duplica("Nota"), c);
            break;
        case 2: csm_anyade_arco({x, y}, {x + 0.6, y}, {x + 0.3, y + 0.2}, 2, c); break;
        case 3: csm_anyade_detalle({x, y}, {x + 1, y}, nombre_detalle(i / 4).c_str(), 50, c); break;
        }
    }
    return c;
}

void BM_GrabaYLee(benchmark::State &state)
{
    prepara_unidad();
    cosmetica_t *c = registro();
    for (auto _ : state) {
        FILE *f = tmpfile();
        csm_graba(c, f);
        rewind(f);
        cosmetica_t *r = csm_lee(f);
        fclose(f);
        benchmark::DoNotOptimize(r);
        csm_libera(r);
    }
    csm_libera(c);
}
BENCHMARK(BM_GrabaYLee)->Unit(benchmark::kMillisecond);

void BM_DibujaEnPlano(benchmark::State &state)
{
    prepara_unidad();
    crea_detalles();
    cosmetica_t *c = registro();
    for (auto _ : state) {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/BANCO/CSM.FPL");
        int16_t cambios = 0;
        csm_dibuja(s, 50, c, 0.1, &cambios);
        vplan_cierra_salida(s);
        if (cambios) state.SkipWithError("details dropped");
    }
    csm_libera(c);
}
BENCHMARK(BM_DibujaEnPlano)->Unit(benchmark::kMillisecond);

void BM_MasCercana(benchmark::State &state)
{
    prepara_unidad();
    cosmetica_t *c = registro();
    int16_t zona = 0;
    for (auto _ : state) benchmark::DoNotOptimize(csm_mas_cercana({100.3, 50.1}, c, NULL, &zona, 0.2));
    csm_libera(c);
}
BENCHMARK(BM_MasCercana)->Unit(benchmark::kMillisecond);

// The screen channel of the erase, on the engine started once.
vplan_salida_t *pantalla()
{
    static vplan_salida_t *s = nullptr;
    if (s != nullptr) return s;
    banco_bralden();
    banco_inicia_motor(banco_proc_principal);
    esc_Inicializa();
    s = vplpanta_abre(1);
    return s;
}

// 10,000 of the 20,000 selected, every other one, and erased (each drawn
// off the screen in exclusive-or); the record made and selected outside
// the timing.
void BM_BorraSeleccionadas(benchmark::State &state)
{
    prepara_unidad();
    crea_detalles();
    vplan_salida_t *s = pantalla();
    for (auto _ : state) {
        state.PauseTiming();
        cosmetica_t *c = registro();
        for (uint32_t i = 0; i < csm_num_entidades(c); i += 2) csm_entidad(c, i)->estado = 1;
        state.ResumeTiming();
        csm_borra_seleccionadas(s, c, 0.1, 0, ANOTACIONES / 2);
        state.PauseTiming();
        if (csm_num_entidades(c) != ANOTACIONES / 2) state.SkipWithError("wrong count left");
        csm_libera(c);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BorraSeleccionadas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
