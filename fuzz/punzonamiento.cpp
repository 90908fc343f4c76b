// punzonamiento.cpp - fuzz target of the job's punching reinforcement file
// <job>.PUL (slabs/fpunz.h): the input is the file; every slab's groups are
// read, and every group's elements node by node and in one piece.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fpunz.h"
#include "fz_gancho.h"
#include "velkspy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FUZZ", ec);
    if (!fz_escribe("usr/VELK/FUZZ/OBRA.PUL", datos, tam)) return 0;
    fz_lee([] {
        int nl = 0;
        if (!fpunz_abre_ruta("/usr/VELK/FUZZ/OBRA.PUL", &nl, 'L')) return;
        for (int s = 1; s <= nl && s <= 64; s++) {
            int n = 0;
            if (!fpunz_selecciona_losa(s, 'L', &n) || n <= 0) continue;
            std::vector<fpunz_grupo_t> grupos((size_t)n);
            const bool leidos = fpunz_lee_grupos(grupos.data(), n);
            for (int g = 1; g <= n; g++) {
                fpunz_elemento_t *l = nullptr, *tabla = nullptr;
                int num = 0;
                fpunz_lee_elementos(nullptr, g, &l, &num, nullptr);
                fpunz_libera_elementos(l);
                if (!leidos) continue;
                fpunz_lee_elementos(grupos.data(), g, &l, &num, &tabla);
                mem_free(tabla);
            }
        }
        fpunz_cierra_fichero();
    }, [] { fpunz_cierra_fichero(); });
    return 0;
}
