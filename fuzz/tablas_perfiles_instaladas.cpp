// tablas_perfiles_instaladas.cpp - fuzz target of the installed old profile
// tables: the first byte picks the file (0 MT_PERFS.SP, 1 MTPERLAM.1,
// 2 MTPERCON.1, 3 MTPERARM.1), the rest is its content.  MT_PERFS.SP goes
// through the old binary job's conversion, a table file through the
// library's; a damaged table is left out and reported, never the end of
// the target, and the series that come out are checked, written and freed.
#include <cstdint>

#include "antperf.h"
#include "fz_gancho.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkdir.h"

static const char *const s_ficheros[4] = {"usr/VELK/BRALDEN/MT_PERFS.SP", "usr/VELK/BRALDEN/MTPERLAM.1",
                                          "usr/VELK/BRALDEN/MTPERCON.1", "usr/VELK/BRALDEN/MTPERARM.1"};

static void comprueba(array_t *series)
{
    if (series == NULL) return;
    (void)serperf_comprueba_series(series);
    FILE *g = tmpfile();
    serperf_graba_series(series, g);
    fclose(g);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    const unsigned cual = datos[0] % 4;
    fz_inicia();
    for (const char *f : s_ficheros) vdir_borra_fichero(("/" + std::string(f)).c_str());
    if (!fz_escribe(s_ficheros[cual], datos + 1, tam - 1)) return 0;
    Internacional.idioma = 1;   // the report's texts
    static array_t *series;
    static antperf_datos_t *d;
    series = NULL;
    d = NULL;
    fz_lee(
        [cual] {
            if (cual == 0) {
                d = antperf_inicia_conversion_tablas(FALSO, CIERTO, &series);
                comprueba(d->series_leidas);
                antperf_convierte_perfiles_antiguos(d, &series, NULL);
                d = NULL;
            } else {
                series = antperf_convierte_tablas_biblioteca(1, 1, NULL);
                comprueba(series);
            }
            if (series != NULL) serperf_libera_series(&series);
        },
        [] {
            if (series != NULL) serperf_libera_series(&series);
        });
    return 0;
}
