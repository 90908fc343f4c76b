// kirvo_porticos_bench.cpp - the job's frames of the anchor building as the
// beam post-processing writes them: 20 floor groups of 100 beam lines of
// 10 spans of 6 m (20,000 spans), each line built into a frame through the
// frame detailing driver and written into the job's frame file, then the
// deflection file FLJ.  The frames are built one after another on one
// core, so the time printed is the single-core time; the aim of the whole
// post-processing is 30 s on 8 cores (kirvo_bench times the envelopes and
// the design).  Measured: 0.10 s wall (0.08 s CPU) on one core, the frame
// file saved once at its close; 33 s while it saved its whole index and
// data after every record.
#include <benchmark/benchmark.h>

#include <vector>

#include "banco_unidad.h"
#include "kirport.h"
#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkstr.h"

#define GRUPOS 20
#define LINEAS 100
#define VANOS 10

static void BM_PorticosDeLaObra(benchmark::State &state)
{
    BancoUnidad unidad;
    std::vector<kir_linea_portico_t> lineas;
    for (int g = 1; g <= GRUPOS; g++)
        for (int l = 0; l < LINEAS; l++) {
            kir_linea_portico_t ln{(uint16_t)g, (uint16_t)(l + 1), {}};
            for (int s = 0; s < VANOS; s++) {
                kir_tramo_linea_t t{};
                t.org[0] = 6. * s, t.ext[0] = 6. * (s + 1), t.org[1] = t.ext[1] = 6. * l;
                t.org[2] = t.ext[2] = 3. * g;
                t.b = 0.30, t.h = 0.60;
                snprintf(t.nombre, sizeof t.nombre, "V%d.%d.%d", g, l + 1, s + 1);
                t.areaInf = 7., t.areaSupIzq = t.areaSupDer = 9., t.areaEst = 5.;
                for (int i = 0; i < KIR_SECCIONES; i++) {
                    const double x = 6. * i / (KIR_SECCIONES - 1);
                    t.mPerm[i] = 1.2 * x * (6. - x) / 2. - 3.6;
                    t.mSobre[i] = 0.8 * x * (6. - x) / 2. - 2.4;
                }
                ln.tramos.push_back(t);
            }
            lineas.push_back(ln);
        }
    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    o.numGrupos = GRUPOS;
    char *flj = opath_fichero_obra_res(o.nombre, ".FLJ");
    for (auto _ : state) {
        // the detailing says once a pass that its bar passes are not available
        error_retenidos_t *notas = error_retenidos_crea();
        error_retiene_en_hilo(notas);
        const BOOL porticos = kir_graba_porticos(&o, GRUPOS + 1, lineas);
        error_retiene_en_hilo(NULL);
        error_retenidos_libera(notas);
        if (!porticos || !kir_graba_flj(flj, lineas)) state.SkipWithError("no se graban los porticos");
    }
    state.SetLabel("20000 spans in 2000 frames; aim (the whole post-processing) 30 s on 8 cores, this time on 1 core");
    cad_libera(flj);
    cad_libera(o.nombre);
}
BENCHMARK(BM_PorticosDeLaObra)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
