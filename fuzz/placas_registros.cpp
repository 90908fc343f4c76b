// placas_registros.cpp - fuzz target of a column's base-plate records: the
// plate data, then the plate results read against them, as the job reader
// reads them one after the other.
#include <cstdint>

#include "fz_gancho.h"
#include "placas.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/PLACAS.BIN"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/PLACAS.BIN", datos, tam)) return 0;
    fz_lee(
        [] {
            FILE *f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            BOOL cambiados = FALSO, descartados = FALSO;
            datancl_t *d = datancl_lee_con_avisos(f, &cambiados);
            resancl_t *r = resancl_lee_con_avisos(d, f, &descartados);
            lc_fclose(f);
            resancl_libera(d, r);
            datancl_libera(d);
        },
        [] {});
    return 0;
}
