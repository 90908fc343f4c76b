// biblioteca_perfiles.cpp - fuzz target of a series library: read (a
// damaged one is refused without ending the program), written again and
// freed.
#include <cstdint>

#include "bibperf.h"
#include "fz_gancho.h"
#include "serperf.h"
#include "velkconf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/config/fuzz.prf", datos, tam)) return 0;
    Internacional.idioma = 1;   // the notice's text
    fz_lee(
        [] {
            biblioteca_t *b = bibperf_lee("fuzz");
            if (b != NULL) bibperf_graba(b, "fuzz2");
            bibperf_libera(b);
        },
        [] {});
    return 0;
}
