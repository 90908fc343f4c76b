// losas_malla.cpp - fuzz target of the mesh records of LS.ali read through
// LS.idx: the input is a u32 length, LS.idx of that length, then LS.ali.
// For each of the first 8 mesh slots of the index the record is walked
// with the slab library's alignment reader (number, geometry, both counts,
// every alignment, the number again), and read by the floor program's mesh
// reader (plans/ldib.h) and by the slab model's reader into the current
// mesh (lc_lee_alineaciones_malla).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "lcali.h"
#include "ldib.h"
#include "losals.h"

static uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

static void recorre(const lc_fichero_ls_t *ali, uint32_t pos, uint16_t m)
{
    uint8_t cabeza[2 + LC_TAM_GEOMETRIA + 4];
    if (!lc_lee_en(ali, pos, cabeza, sizeof cabeza)) return;
    lc_geometria_t g;
    lc_decodifica_geometria(cabeza + 2, &g);
    const uint32_t num = (uint32_t)(cabeza[202] | cabeza[203] << 8) + (uint32_t)(cabeza[204] | cabeza[205] << 8);
    uint32_t p = pos + sizeof cabeza;
    for (uint32_t a = 0; a < num; a++) {
        lc_alineacion_t al;
        memset(&al, 0, sizeof al);
        const BOOL bien = lc_lee_alineacion(ali, p, &al, &p);
        lc_libera_alineacion(&al);
        if (!bien) return;
    }
    uint8_t fin[2];
    lc_lee_en(ali, p, fin, 2);
    ldib_malla_t *r = ldib_lee_malla(ali, pos, m);
    ldib_libera_malla(r);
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
        FILE *fi = fopen(idx.c_str(), "rb");
        if (fa.f != NULL && fi != NULL) {
            fseek(fa.f, 0, SEEK_END), fa.longitud = (uint32_t)ftell(fa.f);
            uint8_t b[4];
            fseek(fi, 4, SEEK_SET);
            uint16_t m = 0;
            for (; m < 8 && fread(b, 1, 4, fi) == 4; m++) recorre(&fa, u32(b), m);
            lc_fichero_ls_t fx{fi, (char *)"LS.idx", 4 + 4 * (uint32_t)m};
            for (uint16_t k = 0; k < m; k++) lc_lee_alineaciones_malla(k, &fa, &fx);
            lc_libera_alineaciones();
        }
        if (fa.f != NULL) fclose(fa.f);
        if (fi != NULL) fclose(fi);
    }, [] {});
    return 0;
}
