// combinac_bench.cpp - the combination module reading a large group: 400
// compound combinations of 20 hypotheses, 6 of them with two values (64
// simple combinations each, 25,600 in all), every coefficient read
// combination by combination and hypothesis by hypothesis, as the
// coefficient tables are filled.  Locating a simple combination must not
// walk the cumulative counts from the first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "banco_unidad.h"
#include "combinac.h"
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

BENCHMARK_MAIN();
