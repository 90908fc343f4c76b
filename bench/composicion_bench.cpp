// composicion_bench.cpp - the composition entry on a large job's list: about
// 400 drawings in 30 families over two distributions (two DXF devices, A0
// and A1), the sizes of floor plans, column details, legends and tables in
// turn.  Three measures:
//   - a composition from scratch (read the list, fill, shrink, spread, write);
//   - a kept composition (read both lists, compare, read LUMBRA.EDI, refresh,
//     check the sheets, write);
//   - the re-placing of the sheets after one drawing's outline grew (the
//     step a scale change ends in), on the composition read back.
// Aims: from scratch under 20 s; kept under 3 s; the re-placing under 500 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_lista_dibujos.h"
#include "banco_unidad.h"
#include "formato.h"
#include "formato_lista.h"
#include "lumbra.h"
#include "planos.h"
#include "polig.h"
#include "prueba_dibujos_lst.h"
#include "superfam.h"
#include "superpla.h"
#include "tablaray.h"
#include "velkconf.h"
#include "velkidx.h"
#include "velkperi.h"
#include "velkspy.h"

namespace {

const char *const DIR = "/usr/VELK/OBRAS/BANCO";

struct Banco {
    BancoUnidad &u = banco_unidad();
    Banco()
    {
        banco_prepara_composicion(u, "usr/VELK/OBRAS/BANCO");
    }
    lumbra_resultado_t compone()
    {
        lumbra_resultado_t r;
        lumbra_ejecuta("BANCO", nullptr, BATCH_COMPONER, DIR, nullptr, 1, nullptr, nullptr, nullptr, &r);
        return r;
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

void DesdeCero(benchmark::State &state)
{
    Banco &b = banco();
    uint32_t hojas = 0;
    for (auto _ : state) {
        std::filesystem::remove(b.u.en("usr/VELK/OBRAS/BANCO/FORMATOS.CFG"));   // no composition to keep
        const lumbra_resultado_t r = b.compone();
        if (!r.compuesta) state.SkipWithError(r.avisos.c_str());
        hojas = r.hojas;
    }
    state.counters["hojas"] = hojas;
}
BENCHMARK(DesdeCero)->Unit(benchmark::kMillisecond)->Iterations(2);

void Conservada(benchmark::State &state)
{
    Banco &b = banco();
    b.compone();
    for (auto _ : state) {
        const lumbra_resultado_t r = b.compone();
        if (!r.conservada) state.SkipWithError(r.avisos.c_str());
    }
}
BENCHMARK(Conservada)->Unit(benchmark::kMillisecond)->Iterations(3);

// The composition read back as the run reads it, one outline grown in
// CONTORNO, and the sheets checked.
void Recoloca(benchmark::State &state)
{
    Banco &b = banco();
    std::filesystem::remove(b.u.en("usr/VELK/OBRAS/BANCO/FORMATOS.CFG"));
    b.compone();
    const std::string sis = b.u.en("usr/VELK/OBRAS/BANCO").string();
    lista_perifericos_t perif = {0, nullptr};
    perif_lee_perifericos(&perif);
    lista_formatos_t *l = fmtl_lee();
    std::vector<formarray_t *> entradas;
    for (int32_t i = 0; i < fmtl_num_entradas(l); i++) entradas.push_back(formarray_crea(l, i));
    fmtl_libera(&l);
    superfam_perifericos_t por;
    for (uint16_t p = 0; p < perif.numero; p++) por.push_back(entradas[perif.lista[p].formato]);
    for (auto _ : state) {
        state.PauseTiming();
        array_t *falsos = nullptr;
        tablarray_t *tablas = nullptr;
        SuperPlano *sp = superpla_crea();
        superfor_lee_falsos(&falsos, sis.c_str(), nullptr);
        superpla_entorno_t e = {&por, &falsos, nullptr, sis.c_str(), nullptr, nullptr, nullptr};
        FILE *f = fopen((sis + "/LUMBRA.EDI").c_str(), "rb");
        superpla_lee(sp, f, &tablas, e, nullptr, nullptr);
        fclose(f);
        idx_fichero_t *c = idx_abre((std::string(DIR) + "/CONTORNO").c_str(), IDX_FICH_ESCRITURA, FALSO);
        char *clave = idx_clave_rellena(c, "/usr/VELK/PLANOS/D1.FPL");
        array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : prueba_rectangulo_lst(0, 0, 90, 45)) arr_AnyadirPunto2D(r, x, y);
        polig_graba_idx(c, clave, r, "D1");
        arr_Destruir(r);
        mem_free(clave);
        e.tablas = tablas;
        state.ResumeTiming();
        superpla_comprueba_contornos(sp, c, e);
        state.PauseTiming();
        idx_cierra_abierto(c);
        superpla_destruye(&sp);
        superfor_destruye(&falsos);
        tablarray_libera(&tablas);
        state.ResumeTiming();
    }
    for (formarray_t *&f : entradas) formarray_destruye(&f);
    perif_libera_perifericos(&perif);
}
BENCHMARK(Recoloca)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

BENCHMARK_MAIN();
