// mcaedit_bench.cpp - editing a large combination group file in place: 200
// groups of 100 combinations of 24 hypotheses (20,000 combinations, about
// 2.5 MB); duplicating and removing a group in the middle and appending a
// combination to it, each moving the rest of the file in chunks of 64 KiB
// through the tracked I/O.  The file is written again and opened for
// update outside the timing.  Figures (optimised build, this machine):
// duplicate 0.9 ms, remove 1.1 ms, append 0.6 ms; aim 50 ms each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "banco_unidad.h"
#include "mcabase.h"
#include "mcaedit.h"
#include "velkdir.h"
#include "velkio.h"

static const signed char CLAVE[MCA_TAMTIPOSHP] = {8, 8, 4, 4, 0, 0, 0, 0};   // "88440000", 24 hypotheses

static void i16(std::string &b, int v)
{
    b.push_back((char)(v & 0xFF));
    b.push_back((char)((v >> 8) & 0xFF));
}

static std::string fichero(void)
{
    std::string b;
    i16(b, 1);
    i16(b, MCA_NUMNORMAS);
    i16(b, 200);
    for (int g = 0; g < 200; g++) {
        std::string n = "Grupo " + std::to_string(g);
        n.resize(39, ' ');
        b += n;
        b.push_back('\0');
        i16(b, 100);
        for (int k = 0; k < MCA_NUMNORMAS; k++) i16(b, 1 << 1);
    }
    for (int c = 0; c < 20000; c++) {
        std::string n = "C" + std::to_string(c);
        n.resize(29, ' ');
        b += n;
        b.push_back('\0');
        for (int h = 0; h < 24; h++) {
            i16(b, 1000 + h);
            i16(b, h < 4 ? 1500 : 1000 + h);
        }
    }
    return b;
}

// Writes the file afresh (no backup left) and opens it for update.
static fichGrups *abre(const std::string &b)
{
    char ruta[VELK_MAX_PATH], tmp[VELK_MAX_PATH];
    mca_NombreFichero(CLAVE, ruta, sizeof ruta);
    mca_NombreTemporal(CLAVE, tmp, sizeof tmp);
    vdir_crea_ruta(ruta, FALSO);
    if (vdir_existe_fichero(tmp)) vdir_borra_fichero(tmp);
    FILE *f = lc_fopen(ruta, "wb", "banco", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "banco", __LINE__);
    lc_fclose(f);
    fichGrups *fg = mca_Crea();
    mca_LeeFichero(fg, CLAVE);
    return fg;
}

template <class Op> static void edita(benchmark::State &estado, Op op)
{
    BancoUnidad unidad;
    const std::string b = fichero();
    for (auto _ : estado) {
        estado.PauseTiming();
        fichGrups *fg = abre(b);
        if (fg == NULL || fg->fichero == NULL) {
            estado.SkipWithError("fichero no abierto");
            break;
        }
        estado.ResumeTiming();
        op(fg);
        estado.PauseTiming();
        mca_Libera(fg);
        estado.ResumeTiming();
    }
}

static void BM_DuplicaGrupoDelMedio(benchmark::State &e) { edita(e, [](fichGrups *f) { mca_DuplicaGrupo(f, 100); }); }
static void BM_BorraGrupoDelMedio(benchmark::State &e) { edita(e, [](fichGrups *f) { mca_BorraGrupo(f, 100); }); }
static void BM_AnyadeCombinacion(benchmark::State &e)
{
    edita(e, [](fichGrups *f) { mca_NuevaComb(f, 100, "Nueva", CIERTO); });
}
BENCHMARK(BM_DuplicaGrupoDelMedio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BorraGrupoDelMedio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnyadeCombinacion)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
