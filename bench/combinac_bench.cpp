// combinac_bench.cpp - the combination module reading a large group: 400
// compound combinations of 20 hypotheses, 6 of them with two values (64
// simple combinations each, 25,600 in all), every coefficient read
// combination by combination and hypothesis by hypothesis, as the
// coefficient tables are filled.  Locating a simple combination must not
// walk the cumulative counts from the first.
//
// Beside it, the combinations of a job of 40 load cases generated as the
// general data and the column design take them: the group file of the
// job's set of 40 hypotheses (16 permanent, 12 live, 4 wind, 8 seismic)
// opened, its group of 60 compound combinations (four hypotheses with two
// values: 960 simple combinations) expanded and the job's coefficient
// table filled (obcmb_crea_coefs_comb).  Aim: under 100 ms, printed as the
// benchmark's label beside its time (0.7 ms on this machine).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "banco_unidad.h"
#include "combinac.h"
#include "obcmbtab.h"
#include "mcabase.h"
#include "velkdir.h"
#include "velkio.h"

static void i16(std::string &b, int v)
{
    b.push_back((char)(v & 0xFF));
    b.push_back((char)((v >> 8) & 0xFF));
}

static void escribe_grupo(void)
{
    std::string b;
    i16(b, 1);
    i16(b, MCA_NUMNORMAS);
    i16(b, 1);
    std::string n = "Grande";
    n.resize(39, ' ');
    b += n;
    b.push_back('\0');
    i16(b, 400);
    for (int k = 0; k < MCA_NUMNORMAS; k++) i16(b, 1 << 1);
    for (int c = 0; c < 400; c++) {
        std::string nc = "C" + std::to_string(c);
        nc.resize(29, ' ');
        b += nc;
        b.push_back('\0');
        for (int h = 0; h < 20; h++) {
            i16(b, 1000 + h);
            i16(b, h % 3 == 0 && h < 18 ? 1500 : 1000 + h);   // hypotheses 0, 3, .., 15 with two values
        }
    }
    const char *ruta = "\\USR\\VELK\\BRALDEN\\COMBS\\K0000000.CMB";
    vdir_crea_ruta(ruta, FALSO);
    FILE *f = lc_fopen(ruta, "wb", "banco", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "banco", __LINE__);
    lc_fclose(f);
}

static void BM_CoeficientesDeUnGrupoGrande(benchmark::State &estado)
{
    BancoUnidad unidad;
    escribe_grupo();
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[1] = 1;
    const int16_t tipos[5] = {20, 0, 0, 0, 0};
    for (auto _ : estado) {
        cmb_Abre(NULL, NULL, usos, 0, 0, 0);
        const int32_t n = cmb_Lee(tipos, NULL);
        if (n != 25600) estado.SkipWithError("cuenta de combinaciones");
        double suma = 0, v = 0;
        for (int32_t k = 1; k <= n; k++)
            for (int32_t h = 1; h <= 20; h++) {
                cmb_GetCoef(1, h, k, &v);
                suma += v;
            }
        benchmark::DoNotOptimize(suma);
        cmb_Cierra();
    }
}
BENCHMARK(BM_CoeficientesDeUnGrupoGrande)->Unit(benchmark::kMillisecond);

// The group file of a hypothesis set: one group for use 1, nc compound
// combinations over the set's hypotheses, those h % cada == 0 with two
// values.
static void escribe_grupo_de(const signed char clave[MCA_TAMTIPOSHP], int nc, int cada)
{
    const int nh = mca_NumHipotesis(clave);
    std::string b;
    i16(b, 1);
    i16(b, MCA_NUMNORMAS);
    i16(b, 1);
    std::string n = "Obra";
    n.resize(39, ' ');
    b += n;
    b.push_back('\0');
    i16(b, nc);
    for (int k = 0; k < MCA_NUMNORMAS; k++) i16(b, 1 << 1);
    for (int c = 0; c < nc; c++) {
        std::string nombre = "C" + std::to_string(c);
        nombre.resize(29, ' ');
        b += nombre;
        b.push_back('\0');
        for (int h = 0; h < nh; h++) {
            const int v = 1000 + 10 * ((h + c) % 50);
            i16(b, v);
            i16(b, h % cada == 0 ? 0 : v);
        }
    }
    char ruta[256];
    mca_NombreFichero(clave, ruta, sizeof ruta);
    vdir_crea_ruta(ruta, FALSO);
    FILE *f = lc_fopen(ruta, "wb", "banco", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "banco", __LINE__);
    lc_fclose(f);
}

static void BM_CombinacionesDeCuarentaHipotesis(benchmark::State &estado)
{
    BancoUnidad unidad;
    const signed char clave[MCA_TAMTIPOSHP] = {16, 12, 4, 8, 0, 0, 0, 0};
    escribe_grupo_de(clave, 60, 10);
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[CMB_HORMIGON] = 1;
    const int16_t tipos[5] = {16, 12, 4, 8, 0};
    const uint16_t grupos[MCA_TAMTIPOSUSO] = {0, 1};
    int32_t simples = 0;
    for (auto _ : estado) {
        cmb_Abre(NULL, NULL, usos, 0, 0, 0);
        cmb_Lee(tipos, grupos);
        CoefsComb coefs{};
        simples = obcmb_crea_coefs_comb(CMB_HORMIGON, &coefs);
        if (simples != 960 || coefs.numHipTotal != 40) estado.SkipWithError("cuenta de combinaciones");
        benchmark::DoNotOptimize(coefs.coef);
        obcmb_libera_coefs_comb(&coefs);
        cmb_Cierra();
    }
    estado.counters["combinaciones"] = simples;
    estado.SetLabel("aim 100 ms");
}
BENCHMARK(BM_CombinacionesDeCuarentaHipotesis)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
