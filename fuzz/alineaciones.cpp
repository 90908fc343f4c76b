// alineaciones.cpp - fuzz target of the beam alignments of the floor-group
// file (alvi_lee, alivigas.h): the input's first byte picks the floor
// format (4 to 74), the rest is the section.
#include <cstdint>
#include <cstdio>

#include "alivigas.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    const int16_t formato = (int16_t)(4 + datos[0] % 71);
    static FILE *f;
    f = fmemopen(const_cast<uint8_t *>(datos + 1), tam - 1, "rb");
    if (f == NULL) return 0;
    fz_lee([formato] {
        for (int i = 0; i < 8; i++) {
            aliviga_t *a = alvi_lee(f, formato);
            if (a == NULL) break;
            alvi_libera(a);
        }
    });
    std::fclose(f);
    return 0;
}
