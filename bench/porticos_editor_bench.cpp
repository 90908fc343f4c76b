// porticos_editor_bench.cpp - the frame editor's bar edits at size: a stored
// frame of 30 spans of 5 m with 20 bars a span (600 bars) loaded as the
// editor loads it, its reinforcement object built with the editor's drawing
// options, then 100 edits of its bars (counts, diameters, long-segment
// lengths, hooks and added bars), each laying out only the edited schedule
// and placing the three schedules again, with a recalculation of the frame
// every 20 edits (the detailing again, the working records and the
// reinforcement object rebuilt).
// Aims, optimised: the whole run under 5 s; each edit under 100 ms; one
// recalculation under 1 s.  The counters give the slowest edit and the
// slowest recalculation in milliseconds.
// Measured here: 0.30 s in all, the slowest edit 10 ms, the slowest
// recalculation 9 ms (the builder's search of the bars' spans is not there
// yet: each bar keeps its spans).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "banco_unidad.h"
#include "barra.h"
#include "datmater.h"
#include "dlgport.h"
#include "obra.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_portico.h"
#include "portico.h"
#include "prueba_portico.h"
#include "prueba_porticos_obra.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "vigopc.h"

namespace {

const uint16_t VANOS = 30;
const int BARRAS_VANO = 20;
const double LUZ = 5.0;
const char *const OBRA = "\\OBRAS\\BANCO\\BANCO.Q8E";

struct barra *barra_recta(int32_t tipo, uint16_t viga, double a, double b, double dz)
{
    struct punto ps[2] = {{viga, {a, 0., dz}, 0}, {viga, {b, 0., dz}, 0}};
    const struct punto *ptrs[2] = {&ps[0], &ps[1]};
    struct desplaz copias = {0, nullptr};
    return vig_crea_barra(tipo, 0, 1, &copias, 0, 0, 0, FALSO, FALSO, 1, a, b, 0., 0., 0, 2, ptrs, FALSO, FALSO,
                          FALSO);
}

// The stored frame: bottom bars inside each span, top bars over its ends.
void graba_portico()
{
    struct portico *p = prueba_portico_crea(VANOS, LUZ, 0., "PB");
    if (p->barras == nullptr) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t v = 0; v < VANOS; v++)
        for (int k = 0; k < BARRAS_VANO; k++) {
            const double d = 0.05 * (k / 2);
            arr_AnyadirPuntero(p->barras, k % 2 == 0 ? barra_recta(BARRA_POS, v, 0.1 + d, LUZ - 0.1 - d, -0.55)
                                                     : barra_recta(BARRA_NEG, v, k < BARRAS_VANO / 2 ? 0.1 : 3.2,
                                                                   k < BARRAS_VANO / 2 ? 1.8 : LUZ - 0.1, -0.05));
        }
    for (uint16_t v = 0; v < VANOS; v++) p->tramo[v].calculado = CIERTO;
    vig_borra_fichero_porticos(OBRA);
    vig_abre_fichero_porticos(OBRA);
    vig_graba_num_grupos(2);
    vig_graba_portico(p, 1, 1);
    vig_libera_portico(p);
    struct opciones o = prueba_opciones_armado();
    vig_graba_opciones(&o);
    vig_guarda_fichero_porticos();
}

armado_portico_t *crea_armado(struct portico *p, const array_t *vertices, const opc_portico_t *opc)
{
    return arm_Crear(p, vertices, opc, nullptr, -1., 1.);
}

double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// One edit of the bar object ba of schedule desp; k chooses which.
void edita(int k, struct portico *p, armado_portico_t *arm, despiece_t *desp, barra_dib_t *ba, uint16_t viga)
{
    struct barra *b = ba_GetBarraPort(ba);
    switch (k % 5) {
    case 0: ba_CambiaNumBarras(ba, (uint16_t)(b->numBarrasIguales + 1), 0, FALSO, nullptr); break;
    case 1: ba_CambiaDiametro(ba, (uint16_t)(b->barra.indDiam == 0 ? 1 : 0), FALSO, nullptr); break;
    case 2: ba_CambiaLongSegLong(ba, CIERTO, std::max(100, ba_GetLongitudCm(ba) - 10), 0.03); break;
    case 3:
        if (vig_existe_pata_barra(b, CIERTO))
            ba_CambiaPata(ba, CIERTO, 35);
        else
            ba_AnyadePata(ba, CIERTO, 30);
        break;
    default: {
        struct barra *nueva = barra_recta(BARRA_NEG, viga, 2.0, 3.0, -0.05);
        arr_AnyadirPuntero(p->barras, nueva);
        desp = arm_GetDespiece(arm, arm_PosicionBarra(BARRA_NEG, FALSO));
        desp_AnyadeBarra(desp, ba_Crear(nueva, arm_GetOpciones(arm)->div_escala, arm_GetTablaVigas(arm), p->numVigas));
        break;
    }
    }
    desp_Coloca(desp);
    arm_Coloca(arm);
}

void BM_CienEdicionesConRecalculos(benchmark::State &state)
{
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    dmater_libera();
    dmater_lee_datmater(1, 1);
    std::error_code ec;
    std::filesystem::create_directories(banco_unidad().en("OBRAS/BANCO"), ec);
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    if (obra.nombre != nullptr) cad_libera(obra.nombre);
    obra.nombre = cad_duplica(OBRA);
    graba_portico();
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    array_t *vertices = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint16_t i = 0; i <= VANOS; i++) arr_AnyadirPunto2D(vertices, LUZ * i, 0.);
    double peor_edicion = 0, peor_recalculo = 0;
    for (auto _ : state) {
        dlg_portico_t *d = dlgp_crea(&obra, nullptr, &opc, nullptr, nullptr, nullptr);
        if (d == nullptr || !dlgp_carga_portico(nullptr, d, 1, 1)) {
            state.SkipWithError("the frame did not load");
            break;
        }
        armado_portico_t *arm = crea_armado(d->vig_port, vertices, &opc);
        for (int i = 0; i < 100; i++) {
            despiece_t *desp = arm_GetDespiece(arm, i % 2 == 0 ? ARM_POS_INFERIOR : ARM_POS_SUPERIOR);
            const uint32_t n = desp_GetNumBarras(desp);
            if (n == 0) continue;
            barra_dib_t *ba = desp_GetBarra(desp, (uint32_t)(i * 37) % n);
            const auto t0 = std::chrono::steady_clock::now();
            edita(i, d->vig_port, arm, desp, ba, (uint16_t)(i % VANOS));
            peor_edicion = std::max(peor_edicion, ms_desde(t0));
            d->guardar = d->calcular = CIERTO;
            if (i % 20 == 19) {
                const auto t1 = std::chrono::steady_clock::now();
                arm_Destruir(arm);
                dlgp_recalcula_portico(nullptr, d, 3, 10);
                arm = crea_armado(d->vig_port, vertices, &opc);
                peor_recalculo = std::max(peor_recalculo, ms_desde(t1));
            }
        }
        arm_Destruir(arm);
        d->guardar = d->calcular = FALSO;
        dlgp_destruye(d);
    }
    state.counters["edicion_max_ms"] = peor_edicion;
    state.counters["recalculo_max_ms"] = peor_recalculo;
    arr_Destruir(vertices);
    port_libera_opciones(&opc);
    if (vig_hay_fichero_porticos_abierto()) vig_cierra_fichero_porticos();
    cad_libera(obra.nombre);
    obra.nombre = nullptr;
    obra_libera(&obra);
    dmater_libera();
}
BENCHMARK(BM_CienEdicionesConRecalculos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
