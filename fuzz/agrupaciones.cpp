// agrupaciones.cpp - fuzz target of the group block of a mesh's work file
// MA<nnn>.AG as the bar layout reads it (slabs/reinforce/lbarras.h): the
// input is the whole file, its head of slab records and the block.  A
// block read is written back and read again, and must give the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_gancho.h"
#include "lbarras.h"

static BOOL lee(FILE *f, vs_agrupaciones_t g[4], alins_a_armar_t *l)
{
    fflush(f);
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    lc_fichero_ls_t ls{f, const_cast<char *>("MA000.AG"), (uint32_t)(n < 0 ? 0 : n)};
    return lb_lee_agrupaciones(g, l, &ls);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/FUZZ/MA000.AG", datos, tam)) return 0;
    static FILE *f = nullptr;
    static vs_agrupaciones_t g[4], h[4];
    fz_lee(
        [] {
            f = fopen((fz_unidad_c() + "/usr/VELK/FUZZ/MA000.AG").c_str(), "r+b");
            if (f == nullptr) return;
            alins_a_armar_t l, k;
            if (lee(f, g, &l)) {
                if (!lb_graba_agrupaciones(g, &l, f) || !lee(f, h, &k)) abort();
                for (int w = 0; w < 4; w++) {
                    if (g[w].num != h[w].num) abort();
                    for (uint16_t i = 0; i < g[w].num; i++)
                        if (g[w].lista[i].numbarras_en_agrup != h[w].lista[i].numbarras_en_agrup) abort();
                }
                if (l.alinsHorz.barrasAgrupUnificada != k.alinsHorz.barrasAgrupUnificada ||
                    l.alinsVert.barrasAgrupUnificada != k.alinsVert.barrasAgrupUnificada)
                    abort();
            }
            lb_libera_agrupaciones(g);
            lb_libera_agrupaciones(h);
            fclose(f);
            f = nullptr;
        },
        [] {
            lb_libera_agrupaciones(g);
            lb_libera_agrupaciones(h);
            if (f != nullptr) fclose(f);
            f = nullptr;
        });
    return 0;
}
