// kirvo_bench.cpp - the post-processing of the beams of the anchor building:
// 20 floors of 1,000 beam spans each (100 lines of 10 spans of 6 m a
// floor), three force points a span, 6 front hypotheses and 60 concrete
// combinations; the envelopes, the bar files, the design of every span,
// ARMVIGAS.DAT and the errors, in one run of kir_postprocesa.
// Aim: under 30 s on 8 cores.  Run on 8 threads and on 1, the single-core
// time printed beside (the envelopes and the designs run on the threads;
// the files are written on one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "datcalc.h"
#include "fpe.h"
#include "kirpost.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

#define PLANTAS 20
#define LINEAS 100
#define VANOS 10
#define HIPOTESIS 6
#define COMBINACIONES 60

static void BM_PostprocesoVigas(benchmark::State &state)
{
    BancoUnidad unidad;
    datosCalc_t *d = datcalc_crea();
    for (int h = 0; h < HIPOTESIS; h++) datcalc_anyade_hipotesis(d, h < 2 ? 0 : 1, 1., 0., FALSO, 0.);
    CoefsComb coefs = {};
    coefs.numero = COMBINACIONES;
    coefs.numHipTotal = HIPOTESIS;
    coefs.coef = (double *)mem_calloc(COMBINACIONES * HIPOTESIS, sizeof(double));
    for (int k = 0; k < COMBINACIONES; k++)
        for (int h = 0; h < HIPOTESIS; h++) coefs.coef[k * HIPOTESIS + h] = h < 2 ? 1.35 : ((k >> (h - 2)) & 1) * 1.5;
    // the bars and their forces: span s of line l of floor p
    const int32_t num = PLANTAS * LINEAS * VANOS;
    std::vector<kir_barra_modelo_t> barras(num);
    std::vector<double> cotas(PLANTAS + 1), ehp;
    std::vector<uint16_t> grupos(PLANTAS + 1);
    for (int p = 0; p <= PLANTAS; p++) cotas[p] = 3. * p, grupos[p] = (uint16_t)p;
    ehp.reserve((size_t)num * 3 * HIPOTESIS * 5);
    int32_t i = 0;
    for (int p = 1; p <= PLANTAS; p++)
        for (int l = 0; l < LINEAS; l++)
            for (int s = 0; s < VANOS; s++, i++) {
                kir_barra_modelo_t &b = barras[i];
                b.barra = {i + 1, FPE_BARRAS, 3, NULL, 15 * i, FALSO};
                b.ielem = (uint32_t)i;
                b.xorg = 6. * s, b.xext = 6. * (s + 1), b.yorg = b.yext = 6. * l, b.zorg = b.zext = 3. * p;
                b.b = 0.30, b.h = 0.60;
                for (int k = 0; k < 3; k++)
                    for (int h = 0; h < HIPOTESIS; h++) {
                        const double w = 1. + 0.1 * h + 0.001 * (i % 97), x = 3. * k;
                        for (double v : {w * 3. - w * x, w * x * (6. - x) / 2., 0.05 * h, 0., 0.}) ehp.push_back(v);
                    }
            }
    FILE *f = lc_fopen("\\CASA.EHP", "wb", "banco", __LINE__);
    for (double v : ehp) bin_graba_double(v, f);
    lc_fclose(f);
    std::vector<kir_entrada_barras_t> inf;
    for (int n = 2; n <= 6; n++)
        for (double dm : {0.012, 0.016, 0.020, 0.025}) inf.push_back({(int16_t)n, dm});
    std::sort(inf.begin(), inf.end(), [](const kir_entrada_barras_t &a, const kir_entrada_barras_t &b) {
        return kir_area_barras(&a) < kir_area_barras(&b);
    });
    std::vector<kir_entrada_estribos_t> estr;
    for (double dm : {0.006, 0.008, 0.010, 0.012})
        for (double s : {0.30, 0.20, 0.15, 0.10}) estr.push_back({dm, 2, s});
    std::sort(estr.begin(), estr.end(), [](const kir_entrada_estribos_t &a, const kir_entrada_estribos_t &b) {
        return kir_area_estribos(&a) < kir_area_estribos(&b);
    });
    const kir_tablas_t t = {(int)inf.size(), (int)inf.size(), (int)estr.size(), inf.data(), inf.data(), estr.data(), 0, NULL};
    kir_calculo_t c{};
    c.datosCalc = d;
    c.coefs = &coefs;
    c.numHip = HIPOTESIS;
    c.ehp = "\\CASA.EHP";
    c.material = {2500., 1.5, 50000., 1.15, 1, 0., 0., 0., 0., 0.85};   // HA-25, B 500, EHE-08
    c.tablas = &t;
    c.recubrimiento = 0.04;
    c.numGrupos = PLANTAS + 1;
    c.numNiveles = PLANTAS + 1;
    c.cotas = cotas.data();
    c.grupos = grupos.data();
    c.hilos = (uint16_t)state.range(0);
    const kir_rutas_t rutas = {{"\\barra.pes", "\\entrebar.pes", NULL, "\\atrancim.pes"},
                               "\\esfbar.dat", "\\esfbar.ind", "\\ARMVIGAS.DAT", "\\CASA.EAV"};
    int32_t vanos = 0;
    for (auto _ : state) {
        kir_resumen_t r;
        if (!kir_postprocesa(&c, barras.data(), num, &rutas, &r)) state.SkipWithError("refused");
        vanos = r.vanos;
        kir_libera_resumen(&r);
    }
    state.SetLabel(std::to_string(vanos) + " spans, " + std::to_string(COMBINACIONES) + " combinations on " +
                   std::to_string(state.range(0)) + " thread(s); aim 30 s on 8 cores");
    obcmb_libera_coefs_comb(&coefs);
    datcalc_libera(d);
}
BENCHMARK(BM_PostprocesoVigas)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
