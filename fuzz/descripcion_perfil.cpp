// descripcion_perfil.cpp - fuzz target of a profile description read
// against a series of two flat bars (both forms, version 0 with type 9).
#include <climits>
#include <cstdint>

#include "descperf.h"
#include "fz_gancho.h"
#include "serperf.h"
#include "velkio.h"
#include "velkstr.h"

#define RUTA "/usr/VELK/FUZZ/DESCPERF.BIN"

// Gives an array with one series of type 9 and two profiles: PL100 holds the values 0.1 and 0.01,
// PL120 holds 0.12 and 0.01.
static array_t *series_fijas(void)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("PL", "", 9);
    array_t *f = arr_Crear(2, elem_BOOL, 0);
    const double h[2] = {0.1, 0.12};
    const char *n[2] = {"PL100", "PL120"};
    for (int i = 0; i < 2; i++) {
        array_t *d = arr_Crear(0, elem_DOUBLE, 0);
        arr_AnyadirDouble(d, h[i]);
        arr_AnyadirDouble(d, 0.01);
        serperf_anyade_perfil(s, n[i], d, f);
        arr_Destruir(d);
    }
    arr_Destruir(f);
    arr_AnyadirPuntero(a, s);
    return a;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    // Writes the input where RUTA is later opened; the two spellings differ only in the leading
    // slash and must change together.
    if (!fz_escribe("usr/VELK/FUZZ/DESCPERF.BIN", datos, tam)) return 0;
    // Built once and kept for later inputs; being static, it can be used in the lambda below,
    // which captures nothing.
    static array_t *series = series_fijas();
    fz_lee(
        [] {
            // Matches the type given to serperf_crea in series_fijas.
            static const uint16_t tipo = 9;
            FILE *f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            descr_perfil_t *p = descperf_lee(f, series, &tipo);
            lc_fclose(f);
            char *nombre = descperf_nombre(p, series);
            cad_libera(nombre);
            FILE *g = tmpfile();
            // Written against the same series it was read with; the output is dropped, not
            // compared.
            descperf_graba(p, g, series);
            fclose(g);
            descperf_libera(&p);
        },
        [] {});
    return 0;
}
