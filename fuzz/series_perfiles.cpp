// series_perfiles.cpp - fuzz target of the job's profile series: the array
// read, its profiles handed out as the job's users ask for them (name, data
// and flags, each checked by the hand-out), the array written, read back
// and written again: both writes must be the same bytes (fz_vuelta.h).  A
// stop after the read accepted the array is a fault: the reader must refuse
// what the hand-out would stop on.
#include <cstdint>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "serperf.h"
#include "velkio.h"
#include "velkstr.h"

#define ENTRADA "/usr/VELK/FUZZ/SERIES.BIN"
#define SALIDA "/usr/VELK/FUZZ/SERIES.OUT"
#define SALIDA2 "/usr/VELK/FUZZ/SERIES.OU2"

static array_t *s_series;
static bool s_leido;   // the read accepted: a stop after it is a fault

static void usa(const array_t *series)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(series); i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(series, i);
        for (uint16_t p = 0; p < serperf_num_perfiles(s); p++) {
            char *nombre = NULL;
            array_t *d = NULL, *m = NULL;
            serperf_perfil(s, p, &nombre, &d, &m);
            cad_libera(nombre);
            arr_Destruir(d);
            arr_Destruir(m);
        }
    }
}

// Reads the array from `de`, uses it and writes it into `a`; the bytes written.
static std::string vuelta(const char *de, const char *a)
{
    FILE *f = lc_fopen(de, "rb", "fuzz", __LINE__);
    s_series = serperf_lee_series(f);
    lc_fclose(f);
    s_leido = true;
    if (s_series != NULL) usa(s_series);
    FILE *g = lc_fopen(a, "wb", "fuzz", __LINE__);
    serperf_graba_series(s_series, g);
    lc_fclose(g);
    serperf_libera_series(&s_series);
    return fz_bytes(a + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe(ENTRADA + 1, datos, tam)) return 0;
    s_series = NULL;
    s_leido = false;
    static std::string primera, segunda;
    const bool leida = fz_lee([] { primera = vuelta(ENTRADA, SALIDA); }, [] { serperf_libera_series(&s_series); });
    fz_exige(leida || !s_leido, "series", "the series read stop their hand-out or their writing");
    if (!leida) return 0;
    const bool releida = fz_lee([] { segunda = vuelta(SALIDA, SALIDA2); }, [] { serperf_libera_series(&s_series); });
    fz_exige(releida, "series", "the series written are refused");
    fz_exige(segunda == primera, "series", "the series read back write other bytes");
    return 0;
}
