// tablas_perfiles.cpp - fuzz target of the old profile tables that job files
// before version 40 carry: the block read and checked, every series
// converted, the conversion ended with its report and the series checked,
// written and freed.
#include <cstdint>

#include "antperf.h"
#include "fz_gancho.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/TABLAS.BIN"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/TABLAS.BIN", datos, tam)) return 0;
    Internacional.idioma = 1;   // the report's texts
    static FILE *f;
    static array_t *series;
    f = NULL;
    series = NULL;
    fz_lee(
        [] {
            f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            antperf_datos_t *d = antperf_inicia_conversion_obra(f, FALSO, &series);
            lc_fclose(f);
            f = NULL;
            if (d != NULL) antperf_convierte_perfiles_antiguos(d, &series, NULL);
            if (series != NULL) {
                (void)serperf_comprueba_series(series);
                FILE *g = tmpfile();
                serperf_graba_series(series, g);
                fclose(g);
            }
            serperf_libera_series(&series);
        },
        [] { serperf_libera_series(&series); });
    return 0;
}
