// series_perfiles.cpp - fuzz target of the job's profile series: the array
// read, checked, its profiles handed out, written again and freed.
#include <cstdint>

#include "fz_gancho.h"
#include "serperf.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/SERIES.BIN"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/SERIES.BIN", datos, tam)) return 0;
    static array_t *series;
    series = NULL;
    fz_lee(
        [] {
            FILE *f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            series = serperf_lee_series(f);
            lc_fclose(f);
            if (series == NULL) return;
            for (uint32_t i = 0; i < arr_GetNumElementos(series); i++) {
                const serie_t *s = (const serie_t *)arr_GetPuntero(series, i);
                for (uint16_t p = 0; p < serperf_num_perfiles(s); p++) {
                    array_t *d = NULL, *m = NULL;
                    serperf_perfil(s, p, NULL, &d, &m);
                    arr_Destruir(d);
                    arr_Destruir(m);
                }
            }
            FILE *g = tmpfile();
            serperf_graba_series(series, g);
            fclose(g);
            serperf_libera_series(&series);
        },
        [] { serperf_libera_series(&series); });
    return 0;
}
