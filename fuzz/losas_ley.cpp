// losas_ley.cpp - fuzz target of the mesh data and moment laws of LS.ley
// (slabs/losals.h): the input is the file; the position of mesh 0's data
// is its first value.  The mesh data and its slabs are read, the mesh's
// ground-modulus rule asked, then every law of its alignments (at most 64)
// is read, its cut limits asked at a few abscissas, and freed.
#include <cstdint>
#include <filesystem>

#include "fz_gancho.h"
#include "losaley.h"
#include "losals.h"
#include "losarcom.h"

static const char *const OBRA = "/OBRAS/FUZZ";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/OBRAS", ec);
    if (!fz_escribe("OBRAS/FUZZ.TMP/LS.ley", datos, tam)) return 0;
    static lc_fichero_ls_t *f;
    static lc_datos_malla_t malla;
    static lc_ley_t ley;
    auto cierra = [] {
        lc_libera_ley(&ley);
        lc_libera_datos_malla(&malla);
        lc_cierra_fichero_ls(f);
        f = nullptr;
    };
    fz_lee(
        [&] {
            f = lc_abre_fichero_ls(OBRA, "ley", "rb");
            uint8_t b[4];
            if (f != nullptr && lc_lee_en(f, 0, b, 4) &&
                lc_lee_datos_malla(&malla, f, (uint32_t)(b[0] | b[1] << 8 | b[2] << 16 | (uint32_t)b[3] << 24))) {
                lc_es_malla_de_cimentacion(&malla);
                const unsigned n = (unsigned)malla.numAlinsHorz + malla.numAlinsVert;
                for (unsigned a = 0; a < n && a < 64; a++) {
                    uint8_t p[4];
                    if (!lc_lee_en(f, malla.posLeyes + 4 * a, p, 4)) break;
                    const uint32_t pos = p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
                    if (!lc_lee_ley(&ley, f, pos)) break;
                    for (uint16_t t = 0; t < ley.numtrozos; t++)
                        for (double x : {-1.0, 0.0, 0.5, 2.0}) {
                            int izq = 0, der = 0;
                            lc_limites_barra('I', x, &ley.trozo[t], &izq, &der);
                            lc_hay_limites_para_cortar('S', x, &ley.trozo[t], &izq, &der);
                        }
                    lc_libera_ley(&ley);
                }
            }
            cierra();
        },
        cierra);
    return 0;
}
