// esfcomb_bench.cpp - the combined efforts of 3,000 combinations over 40
// solver hypotheses (28 static, 12 modes) with two dynamic directions and
// 6 components: every combination with dynamic hypotheses gives one entry
// a component, each linearising the 12 modes.  The work is linear in the
// combinations and quadratic only in the modes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "banco_unidad.h"
#include "datsismo.h"
#include "obcmbtab.h"
#include "sismocal.h"
#include "velkspy.h"

namespace {

// The new seismic record reads the locality table of its code.
void prepara_unidad(void)
{
    BancoUnidad &u = banco_unidad();
    std::filesystem::create_directories(u.en("usr/VELK/CONFIG"));
    FILE *f = fopen(u.en("usr/VELK/CONFIG/NCSE94.LCS").c_str(), "wb");
    fputs("0\n1\n1 Provincia\n0.14 1.0 Localidad\n", f);
    fclose(f);
}

// Builds the whole input in its constructor, so that a benchmark making one before its loop times
// only the combining. It owns sismo, d and t.coef, and its destructor releases them.
struct Caso {
    datsismo_t *sismo = nullptr;
    datosCalc_t *d = nullptr;
    CoefsComb t = {};
    std::vector<double> datos;
    Caso()
    {
        prepara_unidad();
        sismo = datsismo_crea();
        sismo->sismo = SIS_NCSE94;
        sismo->sismo_x = CIERTO;
        sismo->sismo_y = CIERTO;
        // The modes are set before datcalc_anyade_sismo takes the record; M is read back from d
        // afterwards.
        sismocal_asigna_num_modos(sismo, 12);
        d = datcalc_crea();
        for (int i = 0; i < 28; i++) datcalc_anyade_hipotesis(d, i % 3, 1., 0., FALSO, 0.);
        datcalc_anyade_sismo(sismo, d);
        d->coefParticipacion = coefpart_crea(d);
        d->coefParticipacion_calculados = CIERTO;
        const uint16_t D = obcmb_numHipRealDinamicas(d), M = d->numModos;
        for (uint16_t m = 0; m < M; m++) {
            d->coefParticipacion->datos_modo[m].Lx = 1. / (m + 1);
            d->coefParticipacion->datos_modo[m].Ly = 1. / (m + 2);
            // Only k < m is filled, one value a pair of modes: m = 3, k = 1 gives 1 / (1 + 2) =
            // 0.333.
            for (uint16_t k = 0; k < m; k++)
                d->coefParticipacion->datos_modo[m].coef_simultaneidad_modo[k] = 1. / (1. + m - k);
            for (uint16_t h = 0; h < D; h++) d->coefParticipacion->hip[h].modo[m].coefModo = 0.5;
        }
        const uint16_t R = obcmb_numHipRealTotal(d), F = d->numHipotesisFrontEstaticas;
        t.numero = 3000;
        t.numHipTotal = R;
        t.coef = (double *)mem_calloc((size_t)t.numero * R, sizeof(double));
        // Row k holds the R coefficients of combination k. The pattern runs through 0, 0.5, 1 and
        // 1.5, so k = 1, j = 2 gives 1.5 and every fourth coefficient is zero.
        for (size_t k = 0; k < t.numero; k++)
            for (uint16_t j = 0; j < R; j++) t.coef[k * R + j] = ((k + j) % 4) * 0.5;
        // Six components for each static hypothesis and then each mode: 28 + 12 rows make 240
        // values.
        datos.resize((size_t)(F + M) * 6);
        for (size_t i = 0; i < datos.size(); i++) datos[i] = std::sin(0.37 * (double)i);
    }
    ~Caso()
    {
        obcmb_libera_coefs_comb(&t);
        datcalc_libera(d);
        datsismo_libera(&sismo);
    }
};

void BM_EsfuerzosCombinados(benchmark::State &estado)
{
    Caso c;
    for (auto _ : estado) {
        // Zeroed for each pass and released at its end, so the time includes building and freeing
        // the results.
        EsfComb e = {};
        obcmb_esfuerzos_combinados(c.d, c.sismo, 6, c.datos.data(), &c.t, &e);
        benchmark::DoNotOptimize(e.comb);
        obcmb_libera_esf_comb(&e);
    }
}
BENCHMARK(BM_EsfuerzosCombinados)->Unit(benchmark::kMillisecond);

void BM_Esf6Combinacion(benchmark::State &estado)
{
    Caso c;
    double r[6][6];
    // One iteration goes through all 3,000 combinations; divide the reported time by 3,000 for a
    // single call. r is overwritten by each call.
    for (auto _ : estado)
        for (uint16_t k = 0; k < c.t.numero; k++) {
            benchmark::DoNotOptimize(obcmb_esf6_combinacion(r, NULL, c.d, c.sismo, &c.t, k, c.datos.data()));
        }
}
BENCHMARK(BM_Esf6Combinacion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
