// armado_losas.cpp - fuzz target of the slab reinforcement file MA<nnn>.ALO
// (slabs/fal.h): the input is the file; every alignment and face is read
// in bundle and in file order, every grouping of each family read, and the
// family's next free grouping key asked.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fal.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FUZZ", ec);
    if (!fz_escribe("usr/VELK/FUZZ/MA001.ALO", datos, tam)) return 0;
    fz_lee([] {
        int nl = 0, nh = 0, nv = 0, agru[4] = {};
        if (!fal_abre_ruta("/usr/VELK/FUZZ/MA001.ALO", 'L', &nl, &nh, &nv, agru)) return;
        for (char hov : {'H', 'V'})
            for (char ios : {'I', 'S'}) {
                for (int a = 0; a < (hov == 'H' ? nh : nv); a++)
                    for (BOOL orden : {FALSO, CIERTO}) {
                        fal_t *l = nullptr, **tabla = nullptr;
                        int n = 0;
                        fal_lee_barras_alineacion(a, hov, ios, &l, &n, orden, &tabla);
                        free(tabla);
                        fal_libera_barras(l);
                    }
                const int k = (hov == 'V' ? 2 : 0) + (ios == 'S' ? 1 : 0);
                for (int g = 1; g <= agru[k]; g++) {
                    fal_t *l = nullptr;
                    fal_lee_agrupacion(g, hov, ios, &l, nullptr, nullptr, nullptr);
                    fal_libera_barras(l);
                }
                fal_nuevo_grupo(hov, ios, nullptr);
            }
        fal_cierra_fichero();
    }, [] { fal_cierra_fichero(); });
    return 0;
}
