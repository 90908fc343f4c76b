// losas_cabecera.cpp - fuzz target of the job slab header reader
// (slabs/losals.h): the input is a u32 length, LS.idx of that length, then
// LS.ali.  The header is read through the index and freed.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "losals.h"

static uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 4) return 0;
    const uint32_t n = u32(datos);
    if (n > tam - 4) return 0;
    if (!fz_escribe("LS.idx", datos + 4, n) || !fz_escribe("LS.ali", datos + 4 + n, tam - 4 - n)) return 0;
    fz_lee([] {
        const std::string ali = fz_unidad_c() + "/LS.ali", idx = fz_unidad_c() + "/LS.idx";
        lc_fichero_ls_t fa{fopen(ali.c_str(), "rb"), (char *)"LS.ali", 0};
        lc_fichero_ls_t fi{fopen(idx.c_str(), "rb"), (char *)"LS.idx", 0};
        if (fa.f != NULL && fi.f != NULL) {
            fseek(fa.f, 0, SEEK_END), fa.longitud = (uint32_t)ftell(fa.f);
            fseek(fi.f, 0, SEEK_END), fi.longitud = (uint32_t)ftell(fi.f);
            lc_datos_losas_t d;
            memset(&d, 0, sizeof d);
            if (lc_lee_datos_losas(&fa, &fi, &d)) lc_libera_datos_losas(&d);
        }
        if (fa.f != NULL) fclose(fa.f);
        if (fi.f != NULL) fclose(fi.f);
    }, [] {});
    return 0;
}
