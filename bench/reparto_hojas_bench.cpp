// reparto_hojas_bench.cpp - the arrays of sheets of a large job's
// composition (banco_lista_dibujos.h: some 400 drawings in 30 families over
// two distributions, composed once on A0 and A1 DXF devices).  Four
// measures:
//   - reading the composition list into families with its contour file;
//   - spreading a sheet of the largest size filled by the placement with 30
//     of the composition's drawings, on a fresh copy each time;
//   - the grid of 60 A1 sheets;
//   - writing and reading the composition file of the arrays of sheets (the
//     sheets reported).
// The spread also counts whether the sheet's history was rebuilt at the
// new places (else the drawings stay where they were) and how many sheets
// of the composition itself were left unspread.
// Aims: the list under 2 s; the spread of a sheet of 30 drawings under 1 s;
// the grid under 1 ms; writing and reading 60 sheets under 300 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_lista_dibujos.h"
#include "banco_unidad.h"
#include "cplano.h"
#include "formato.h"
#include "formato_lista.h"
#include "lumbra.h"
#include "planarray.h"
#include "planos.h"
#include "rejilla.h"
#include "superfam.h"
#include "superpla.h"
#include "tablaray.h"
#include "velkconf.h"
#include "velkidx.h"
#include "velkperi.h"
#include "velkspy.h"

namespace {

const char *const DIR = "/usr/VELK/OBRAS/REPARTO";

struct Banco {
    BancoUnidad &u = banco_unidad();
    std::string sis;
    lista_perifericos_t perif = {0, nullptr};
    std::vector<formarray_t *> entradas;
    superfam_perifericos_t por;
    uint32_t sin_repartir = 0;   // sheets of the composition left unspread
    Banco()
    {
        banco_prepara_composicion(u, "usr/VELK/OBRAS/REPARTO");
        lumbra_resultado_t r;
        lumbra_ejecuta("BANCO", nullptr, BATCH_COMPONER, DIR, nullptr, 1, nullptr, nullptr, nullptr, &r);
        // The sheets the composition could not spread, as it reports them.
        for (const char *t : {"las zonas libres no se pueden rehacer", "el reparto montaba unos dibujos"})
            for (size_t p = r.avisos.find(t); p != std::string::npos; p = r.avisos.find(t, p + 1)) sin_repartir++;
        sis = u.en("usr/VELK/OBRAS/REPARTO").string();
        perif_lee_perifericos(&perif);
        lista_formatos_t *lf = fmtl_lee();
        for (int32_t i = 0; i < fmtl_num_entradas(lf); i++) entradas.push_back(formarray_crea(lf, i));
        fmtl_libera(&lf);
        for (uint16_t p = 0; p < perif.numero; p++) por.push_back(entradas[perif.lista[p].formato]);
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

// The composition the directory holds, read as the run reads it.
struct Leida {
    array_t *falsos = nullptr;
    tablarray_t *tablas = nullptr;
    SuperPlano *sp = superpla_crea();
    superpla_entorno_t e;
    bool bien = false;
    explicit Leida(Banco &b) : e{&b.por, &falsos, nullptr, b.sis.c_str(), nullptr, nullptr, nullptr}
    {
        superfor_lee_falsos(&falsos, b.sis.c_str(), nullptr);
        FILE *f = fopen((b.sis + "/LUMBRA.EDI").c_str(), "rb");
        if (f == nullptr) return;
        std::string error;
        bien = superpla_lee(sp, f, &tablas, e, nullptr, &error) != FALSO;
        fclose(f);
        e.tablas = tablas;
    }
    ~Leida()
    {
        superpla_destruye(&sp);
        superfor_destruye(&falsos);
        tablarray_libera(&tablas);
    }
    uint32_t hojas() const
    {
        uint32_t n = 0;
        for (const planarray_t *a : sp->planoarrays) n += planarray_num_planos(a);
        return n;
    }
};

void LeeLaLista(benchmark::State &state)
{
    Banco &b = banco();
    uint32_t dibujos = 0;
    for (auto _ : state) {
        FILE *f = fopen(b.u.en("usr/VELK/TEMPORAL/DIBUJOS.LST").c_str(), "rb");
        char linea[256];
        if (f == nullptr || fgets(linea, sizeof linea, f) == nullptr) {
            state.SkipWithError("no list");
            break;
        }
        superfamilia_t *s = superfam_crea();
        std::string error;
        tablarray_t *tablas = tablarray_crea();
        BOOL cancelado = FALSO;
        if (!superfam_lee(s, DIR, "NEW_CONT", nullptr, &cancelado, FALSO, b.por, tablas, f, &error))
            state.SkipWithError(error.c_str());
        tablarray_libera(&tablas);
        dibujos = s->num_total_dibujos;
        fclose(f);
        superfam_libera_famiarrays(s, CIERTO);
        superfam_destruye(&s);
    }
    state.counters["dibujos"] = dibujos;
}
BENCHMARK(LeeLaLista)->Unit(benchmark::kMillisecond)->Iterations(3);

// A fresh sheet of the first group's largest size filled by the placement
// with copies of the composition's drawings, up to 30 (the count reported),
// packed as the placement leaves them; each pass spreads a copy of it.
void RepartirUnaHojaDe30Dibujos(benchmark::State &state)
{
    Banco &b = banco();
    Leida l(b);
    if (!l.bien || l.sp->planoarrays.empty()) {
        state.SkipWithError("LUMBRA.EDI");
        return;
    }
    const formarray_t *formatos = nullptr;
    formarray_t *falsos = nullptr;
    superpla_formatos(l.sp, 0, l.e, &formatos, &falsos);
    idx_fichero_t *c = idx_abre((std::string(DIR) + "/CONTORNO").c_str(), IDX_FICH_ESCRITURA, FALSO);
    uint32_t contador = l.sp->cont_de_planos;
    const planarray_t *a = l.sp->planoarrays[0];
    cplano_t *hoja = cplano_crea(0, 0, a->planos[0]->cajetin, formatos, falsos, &contador, l.e.directorio);
    for (uint32_t i = 0; i < planarray_num_planos(a) && cplano_num_dibujos(hoja) < 30; i++)
        for (uint32_t j = 0; j < cplano_num_dibujos(a->planos[i]) && cplano_num_dibujos(hoja) < 30; j++) {
            dibujos_t *d = dibujos_duplica(cplano_dibujo(a->planos[i], j));
            if (!cplano_coloca_dibujo(hoja, d, c, &contador, l.e.directorio)) dibujos_destruye(&d);
        }
    uint32_t movidos = 0;
    std::string aviso;
    for (auto _ : state) {
        state.PauseTiming();
        aviso.clear();
        cplano_t *p = cplano_crea_vacio();
        cplano_copia(p, hoja);
        state.ResumeTiming();
        movidos = cplano_reparte(p, c, formatos, falsos, &contador, l.e.directorio, &aviso);
        state.PauseTiming();
        cplano_destruye(&p);
        state.ResumeTiming();
    }
    state.counters["historico_rehecho"] = aviso.empty() ? 1 : 0;   // else the drawings stay where they were
    if (!aviso.empty()) fprintf(stderr, "%s\n", aviso.c_str());
    state.counters["dibujos"] = cplano_num_dibujos(hoja);
    state.counters["movimientos"] = movidos;
    state.counters["hojas_sin_repartir"] = b.sin_repartir;   // of the composition itself
    cplano_destruye(&hoja);
    idx_cierra_abierto(c);
}
BENCHMARK(RepartirUnaHojaDe30Dibujos)->Unit(benchmark::kMillisecond)->Iterations(5);

void RejillaDe60Hojas(benchmark::State &state)
{
    rejilla_hojas_t hojas(60, rejilla_hoja_t{84.1, 59.4});
    for (auto _ : state) {
        rejilla_t *r = rejilla_crea();
        rejilla_origenes_t o;
        benchmark::DoNotOptimize(rejilla_calcula(r, hojas, &o));
        rejilla_destruye(&r);
    }
}
BENCHMARK(RejillaDe60Hojas)->Unit(benchmark::kMicrosecond);

void GrabaYLeeLaComposicion(benchmark::State &state)
{
    Banco &b = banco();
    Leida l(b);
    if (!l.bien) {
        state.SkipWithError("LUMBRA.EDI");
        return;
    }
    for (auto _ : state) {
        if (!superpla_graba(l.sp, l.e)) state.SkipWithError("written");
        Leida otra(b);
        if (!otra.bien) state.SkipWithError("read back");
    }
    state.counters["hojas"] = l.hojas();
}
BENCHMARK(GrabaYLeeLaComposicion)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

BENCHMARK_MAIN();
