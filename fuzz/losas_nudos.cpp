// losas_nudos.cpp - fuzz target of the job slab header and the per-node
// result files (slabs/losals.h): the input is LS.ali with its header at
// offset 0 (LS.idx points there), and serves as LS.env, LS.cua and LS.ver
// too.  The version record is checked in every mode, then the whole header
// is read with its rectangular marks, and the first nodes of every
// calculated slab of every mesh are read from LS.env and LS.cua, node by
// node and from each mesh's records read whole.
#include <cstdint>
#include <filesystem>

#include "fz_gancho.h"
#include "losals.h"
#include "losarcom.h"
#include "velkspy.h"

static const char *const OBRA = "/OBRAS/FUZZ";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/OBRAS", ec);
    const uint8_t cero[4] = {0, 0, 0, 0};
    if (!fz_escribe("OBRAS/FUZZ.TMP/LS.idx", cero, 4)) return 0;
    for (const char *ext : {"ali", "env", "cua", "ver"})
        if (!fz_escribe((std::string("OBRAS/FUZZ.TMP/LS.") + ext).c_str(), datos, tam)) return 0;
    static lc_fichero_ls_t *f[4];
    static lc_datos_losas_t d;
    static lc_datos_losa_rect_t *rect;
    static lc_bloque_ls_t be, bc;   // one mesh's records read whole
    auto cierra = [] {
        lc_libera_bloque_ls(&be);
        lc_libera_bloque_ls(&bc);
        for (lc_fichero_ls_t *&x : f) lc_cierra_fichero_ls(x), x = nullptr;
        lc_libera_cabecera_losas(&d);
        mem_free(rect);
        rect = nullptr;
    };
    fz_lee(
        [&] {
            for (int modo = 0; modo <= 10; modo++) lc_comprueba_version_ls(OBRA, modo);
            f[0] = lc_abre_fichero_ls(OBRA, "ali", "rb"), f[1] = lc_abre_fichero_ls(OBRA, "idx", "rb");
            f[2] = lc_abre_fichero_ls(OBRA, "env", "rb"), f[3] = lc_abre_fichero_ls(OBRA, "cua", "rb");
            if (f[0] != nullptr && f[1] != nullptr && lc_lee_cabecera_losas(f[0], f[1], &rect, &d, 0)) {
                lc_numHipRealDinamicas(&d);
                // The nodes the header holds (a report ends the read).
                for (uint16_t g = 0; g < d.numDeGrupos && g < 8; g++)
                    for (uint16_t m = 0; m + d.numMallasGrupo[g] < d.numMallasGrupo[g + 1] && m < 8; m++) {
                        const uint32_t k = (uint32_t)d.numMallasGrupo[g] + m, b = (uint32_t)d.numLosasMalla[k] + k;
                        const int C = lc_num_losas_de_calculo(d.numLosasMalla[k],
                                                              (uint32_t)d.numLosasMalla[k + 1] - d.numLosasMalla[k],
                                                              d.seCalculaLosa);
                        lc_libera_bloque_ls(&be);
                        lc_libera_bloque_ls(&bc);
                        lc_lee_bloque_ls(f[2], &d, g, m, 24, &be);
                        lc_lee_bloque_ls(f[3], &d, g, m, 16, &bc);
                        for (uint16_t l = 0; (int)l < C && l < 4; l++) {
                            const uint32_t n = d.numNudosContMalla[b + l + 2] - d.numNudosContMalla[b + l + 1];
                            for (uint32_t i = 0; i < n && i < 3; i++) {
                                double v[6];
                                lc_lee_envolventes_nudo(f[2], &d, g, m, l, i, v);
                                lc_lee_cuantias_nudo(f[3], &d, g, m, l, i, v);
                                lc_lee_envolventes_bloque(&be, &d, l, i, v);
                                lc_lee_cuantias_bloque(&bc, &d, l, i, v);
                            }
                        }
                        lc_libera_bloque_ls(&be);
                        lc_libera_bloque_ls(&bc);
                    }
            }
            cierra();
        },
        cierra);
    return 0;
}
