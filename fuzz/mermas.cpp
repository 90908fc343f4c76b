// mermas.cpp - fuzz target of the installation's steel waste percentages
// (MERMAS.DAT, mermas.h): the version and the values it says it holds.
#include <cstdint>

#include "fz_gancho.h"
#include "mermas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/PLANOS/MERMAS.DAT", datos, tam)) return 0;
    fz_lee([] {
        double v[8];
        mermas_olvida();
        mermas_lee(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    });
    return 0;
}
