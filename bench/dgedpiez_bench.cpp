// The steel member editor on a job of 60 series of 40 profiles each
// (2,400 profiles): the time from the call to the dialog shown (read,
// filled, tabs built, first paint with the profile drawing and the
// section preview), and the time of a change of member type (the types
// pop-up chosen: tabs rebuilt, both drawings redrawn), which alternates
// between a simple I and a welded box with a generic link (two tabs).
// The series manager on the same job: the time from the call to the
// manager shown (the working copy made, the tree built and painted), and
// the time the tree takes to be built again on a new selection, which
// alternates between the first profile of the first series and the last
// profile of the last (each expanding its family and series).
// Targets: the editor shown under 150 ms, a change under 50 ms; the
// manager shown (its tree built) and a tree built again under 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "acerolam.h"
#include "banco_dialogo.h"
#include "banco_unidad.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "defperf.h"
#include "dgedpiez.h"
#include "dgseries.h"
#include "dxenlace.h"
#include "perdefec.h"
#include "popupitm.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "veassert.h"

namespace {

using reloj = std::chrono::steady_clock;

// 60 rolled I series of 40 profiles, the type's default profile under 40 names.
array_t *series_grandes()
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    array_t *datos = NULL, *def = NULL;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &datos, &def);
    for (int s = 0; s < 60; s++) {
        serie_t *serie = serperf_crea(("S" + std::to_string(s)).c_str(), "", DEFPERF_DOBLETE_LAMINADA);
        for (int p = 0; p < 40; p++)
            serperf_anyade_perfil(serie, ("P" + std::to_string(s) + "_" + std::to_string(p)).c_str(), datos, def);
        arr_AnyadirPuntero(a, serie);
    }
    arr_Destruir(datos);
    arr_Destruir(def);
    return a;
}

void prepara()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"CONFIG", "BRALDEN"});
    banco_abre_pantalla();
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    conv_inicia();
    dmater_lee_datmater(1, 1);
    acerolam_lee(1);
    aviso_registra_funcion_grafica(dlg_AvisoGrafico);
}

// What a dialog's idle turns do: first its opening is timed, then
// por_hacer timed steps, then the dialog ends.
struct Medida {
    reloj::time_point inicio;
    double mostrado_ms = 0;
    int hechos = 0, por_hacer = 0;
    double pasos_ms = 0;
} s_m;

// One idle turn of the dialog measured; paso(d, k) is the k-th timed step,
// the dialog redrawn after it.
template <typename Paso>
void turno_medido(qdlog d, Paso paso)
{
    if (s_m.mostrado_ms == 0) {
        s_m.mostrado_ms = std::chrono::duration<double, std::milli>(reloj::now() - s_m.inicio).count();
        return;
    }
    if (s_m.hechos < s_m.por_hacer) {
        const reloj::time_point t = reloj::now();
        paso(d, s_m.hechos);
        dlg_Redibuja(d, 0);
        s_m.pasos_ms += std::chrono::duration<double, std::milli>(reloj::now() - t).count();
        s_m.hechos++;
        return;
    }
    dlg_TerminaDlog(0);
}

// abre() run with turno on every idle turn of its dialogs and n steps to do.
template <typename Abre>
void mide_dialogo(void (*turno)(qdlog, const plat_msg_t *, BOOL, BOOL), int n, Abre abre)
{
    s_m = Medida{};
    s_m.por_hacer = n;
    ses_ganchos_t h = {};
    h.SesionDialogo = turno;
    ses_PonGanchos(&h);
    s_m.inicio = reloj::now();
    abre();
    ses_PonGanchos(nullptr);
}

// The editor's steps: the member type between the simple I (position 0)
// and the welded box with a generic link.
void turno(qdlog d, const plat_msg_t *, BOOL, BOOL)
{
    if (d == nullptr || d != dlg_GetDlogPtr() || dgedpiez_parametros(d) == nullptr) return;
    turno_medido(d, [](qdlog q, int k) {
        const dgedpiez_parametros_t *p = dgedpiez_parametros(q);
        int16_t destino = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(p->arrTipos); i++)
            if (k % 2 == 0 && arr_GetUShort(p->arrTipos, i) == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA)
                destino = (int16_t)i;
        pop_SetSeleccion(q, IT_DGEDPIEZ_TIPO_PIEZA, destino);
        qitem it = dlg_GetItem(q, IT_DGEDPIEZ_TIPO_PIEZA);
        it->func(q, it, nullptr);
    });
}

void corre(array_t **series, int cambios)
{
    miembro_metalico_t *pieza = pzmetstr_crea_de_series_por_defecto(*series, nullptr);
    const double L = 3.0;
    mide_dialogo(turno, cambios,
                 [&] { dgedpiez_edita(&pieza, series, DGEDPIEZ_SECCION_CONSTANTE, &L, NULL, 0, "BANCO"); });
    pzmetstr_libera(pieza);
}

// The iterations of a benchmark: each one run of corre(&series, n) on the
// large job, timed by what ms() gives after it.
template <typename Corre, typename Ms>
void mide(benchmark::State &state, int n, double objetivo, Corre corre, Ms ms)
{
    prepara();
    array_t *series = series_grandes();
    for (auto _ : state) {
        corre(&series, n);
        state.SetIterationTime(ms() / 1000.0);
    }
    state.counters["objetivo_ms"] = objetivo;
    serperf_libera_series(&series);
}

void BM_EditorMostrado(benchmark::State &state) { mide(state, 0, 150, corre, [] { return s_m.mostrado_ms; }); }
BENCHMARK(BM_EditorMostrado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CambioDeTipoDePieza(benchmark::State &state)
{
    mide(state, 20, 50, corre, [] { return s_m.pasos_ms / 20.0; });
}
BENCHMARK(BM_CambioDeTipoDePieza)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The manager's steps: the tree built again on a new selection, between the
// last profile of the last series and the first of the first.
void turno_gestor(qdlog d, const plat_msg_t *, BOOL, BOOL)
{
    if (d == nullptr || d != dlg_GetDlogPtr() || dgseries_series() == nullptr) return;
    turno_medido(d, [](qdlog, int k) {
        const uint32_t ultima = arr_GetNumElementos(dgseries_series()) - 1;
        array_t *camino = arr_Crear(0, elem_U_LONG, 0);
        arr_AnyadirULong(camino, 0);
        arr_AnyadirULong(camino, 0);   // the rolled family
        arr_AnyadirULong(camino, k % 2 == 0 ? ultima : 0);
        arr_AnyadirULong(camino, k % 2 == 0 ? 39 : 0);
        dgseries_selecciona(camino);
        arr_Destruir(camino);
    });
}

void corre_gestor(array_t **series, int arboles)
{
    mide_dialogo(turno_gestor, arboles, [&] { dgseries_edita_series("BANCO", dgseries_SERIES_OBRA, series, NULL); });
}

void BM_GestorDeSeriesMostrado(benchmark::State &state)
{
    mide(state, 0, 100, corre_gestor, [] { return s_m.mostrado_ms; });
}
BENCHMARK(BM_GestorDeSeriesMostrado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ArbolDelGestorDeSeries(benchmark::State &state)
{
    mide(state, 20, 100, corre_gestor, [] { return s_m.pasos_ms / 20.0; });
}
BENCHMARK(BM_ArbolDelGestorDeSeries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

BENCHMARK_MAIN();
