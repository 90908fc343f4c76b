// dgesfpil.cpp - fuzz target of the column forces dialog's settings file
// (/usr/VELK/BRALDEN/DGESFPIL.TXT, dgesfpil_lee_opciones, dgesfpil.h): the
// input is the file; whatever it holds, every component ends with a flag,
// a colour and a scale in their ranges.
#include <cstdint>

#include "dgesfpil.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/BRALDEN/DGESFPIL.TXT", datos, tam)) return 0;
    fz_lee([] {
        dgesfpil_lee_opciones();
        for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
            BOOL v = FALSO;
            uint8_t c = 0;
            double e = 0;
            dgesfpil_opcion(k, &v, &c, &e);
            if (c > 16 || !(e >= 0.001 && e <= 1000.0)) __builtin_trap();
        }
    });
    return 0;
}
