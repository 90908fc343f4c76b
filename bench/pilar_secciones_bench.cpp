// pilar_secciones_bench.cpp - the section check of a column: 200,000
// checks of a force triple, codes 1 to 7 (each with its own materials
// file), a 0.30 x 0.30 section with 8 bars and a D 0.40 one with 6,
// forces and lengths spread so that every second-order path runs; the
// checks allocate nothing (the calls to the allocator are counted).  And
// the walk of the worst-case sets of the large job of banco_diseno.h
// (2,000 columns x 50 storeys and the starts) from the job's buffered
// worst-case file.
#include <benchmark/benchmark.h>

#include <atomic>

#include "armpilar.h"
#include "banco_diseno.h"
#include "esfpil.h"
#include "obtramo2.h"
#include "velkio.h"

// Every call to the allocator of the program, counted.
static std::atomic<long> s_asignaciones{0};
extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
extern "C" void *malloc(size_t n)
{
    s_asignaciones++;
    return __libc_malloc(n);
}
extern "C" void *calloc(size_t n, size_t t)
{
    s_asignaciones++;
    return __libc_calloc(n, t);
}
extern "C" void *realloc(void *p, size_t n)
{
    s_asignaciones++;
    return __libc_realloc(p, n);
}

namespace {

constexpr int kLlamadas = 200000, kNormas = 7;

// One code's materials, sections and bars.
struct Norma {
    uint16_t horm = 0, acero = 0;
    planta_pilar_t rect{}, circ{};
    pos_barras_t barrasR{0, NULL}, barrasC{0, NULL};
};

// Reads code k's materials and lays out the bars of both sections (the
// first compatible pair, the first usable diameter of 12 mm or more).
bool prepara(int k, Norma *n)
{
    dmater_libera();
    dmater_lee_datmater(k, 1);
    if (DatMater.normaHorm != k) return false;
    for (n->acero = 0; n->acero < DatMater.numAceros; n->acero++)
        for (n->horm = 0; n->horm < DatMater.numHorms; n->horm++) {
            if (!DatMater.mat_acero[n->acero].hormigon[n->horm].compatibilidad) continue;
            const serie_diametros_t *s = dmater_serie_diametros_acero(n->acero);
            for (BYTE d = 0; d < s->numDiams; d++) {
                if (!s->diam[d].utilizable_en_pilares || s->diam[d].diametro_mm < 12) continue;
                n->rect.pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
                n->circ.pieza = descpiez_crea_hormigon_circular(0.40);
                tramo_result_t r{};
                r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
                r.rr.esq = {4, d, 0.0};
                r.rr.caraX = r.rr.caraY = {2, d, 0.0};
                r.rr.estrR = {1, 0, 0.15};
                armpilar_posicion_barras(&n->rect, &r, s, s, NULL, 2.5, FALSO, &n->barrasR);
                tramo_result_t c{};
                c.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
                c.rc.barras = {6, d, 0.0};
                c.rc.estrC = {1, 0, 0.15};
                armpilar_posicion_barras(&n->circ, &c, s, s, NULL, 2.5, FALSO, &n->barrasC);
                return n->barrasR.numero == 8 && n->barrasC.numero == 6;
            }
        }
    return false;
}

void suelta(Norma *n)
{
    sechorm_libera_pos_barras(&n->barrasR);
    sechorm_libera_pos_barras(&n->barrasC);
    descpiez_libera(n->rect.pieza, NULL);
    descpiez_libera(n->circ.pieza, NULL);
}

void BM_ComprobacionesDeSeccion(benchmark::State &state)
{
    static BancoUnidad unidad;   // a drive with the build's materials files
    std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
    for (int k = 1; k <= kNormas; k++) {
        const std::string f = "DATMATER.N0" + std::to_string(k);
        std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG" / f,
                                   unidad.en("usr/VELK/CONFIG/" + f), std::filesystem::copy_options::overwrite_existing);
    }
    Internacional.idioma = 1;
    long asignaciones = 0, resisten = 0, esbeltos = 0;
    for (auto _ : state) {
        asignaciones = resisten = esbeltos = 0;
        for (int k = 1; k <= kNormas; k++) {
            state.PauseTiming();
            Norma n;
            if (!prepara(k, &n)) {
                state.SkipWithError("materials without a usable pair");
                return;
            }
            const long antes = s_asignaciones.load();
            state.ResumeTiming();
            for (int i = 0; i < kLlamadas / kNormas; i++) {
                const bool circular = i % 2 == 1;
                const double N = 5.0 + (i % 29) * 5.0, Mx = 0.1 * (i % 13), My = 0.07 * (i % 11);
                const double l = 2.5 + 0.25 * (i % 19), h = l;
                double N1, N2, Mxd, Myd, al, ac, c1, c2;
                const int r = armpilar_comprueba_esfuerzos(N, Mx, My, &N1, &N2, &Mxd, &Myd, circular ? &n.circ : &n.rect,
                                                           l, 0.8 * l, h, n.horm, n.acero, (int16_t)(i % 3 == 0), 0,
                                                           circular ? &n.barrasC : &n.barrasR, &al, &ac, &c1, &c2);
                if (r == 0) resisten++;
                if (r == 2) esbeltos++;
            }
            state.PauseTiming();
            asignaciones += s_asignaciones.load() - antes;
            suelta(&n);
            state.ResumeTiming();
        }
    }
    state.counters["llamadas"] = kLlamadas / kNormas * kNormas;
    state.counters["resisten"] = (double)resisten;
    state.counters["esbeltos"] = (double)esbeltos;
    state.counters["asignaciones"] = (double)asignaciones;
}
BENCHMARK(BM_ComprobacionesDeSeccion)->Unit(benchmark::kMillisecond)->Iterations(1);

long s_vertices = 0;
void cuenta(planta_pilar_t *, planta_pilar_t *, pesimos_t *pi, pesimos_t *ps, combs_pilar_t *, combs_pilar_t *,
            combs_pilar_t *, combs_pilar_t *, tramo_result_t *, tramo_result_t *, obra_t *, pilar_t *, uint16_t)
{
    if (pi != NULL) s_vertices += pi->vertices.numero;
    if (ps != NULL) s_vertices += ps->vertices.numero;
}

void BM_RecorridoDeConjuntosPesimos(benchmark::State &state)
{
    static banco_diseno::Obra obra;
    dmater_libera();
    dmater_lee_datmater(1, 1);
    obra.libera_resultados();
    for (int i = 0; i < banco_diseno::kPilares; i++) dimenpil_crea_resultado_pilar(&obra.o.pilar[i]);
    long fallos = 0;
    for (auto _ : state) {
        s_vertices = 0;
        fallos = 0;
        FILE *fEnv = esfpil_abre_fichero_pesimos(obra.o.nombre);
        FILE *fEsf = esfpil_abre_fichero_esfuerzos(obra.o.nombre);
        for (int i = 0; i < banco_diseno::kPilares; i++) {
            pilar_t *p = &obra.o.pilar[i];
            for (int t = obtramo_num_tramos(p) - 1; t >= 0; t--)
                if (!obtramo2_procesa_tramo(&obra.o, p, (uint16_t)t, fEsf, fEnv, cuenta)) fallos++;
            if (!obtramo2_procesa_arranque(&obra.o, p, fEnv, cuenta)) fallos++;
        }
        if (fEnv != NULL) lc_fclose(fEnv);
        if (fEsf != NULL) lc_fclose(fEsf);
    }
    state.counters["tramos"] = banco_diseno::kPilares * banco_diseno::kPlantas;
    state.counters["vertices"] = (double)s_vertices;
    state.counters["fallos"] = (double)fallos;
}
BENCHMARK(BM_RecorridoDeConjuntosPesimos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
