// listados_armvigas.cpp - fuzz target of the spans of the older beam
// reinforcement file (favl.h): the bytes as ARMVIGAS.DAT, every span of
// every frame of the first groups read.
#include <cstdint>

#include "etv.h"
#include "favl.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("ARMVIGAS.DAT", datos, tam)) return 0;
    fz_lee([] {
        if (favl_abre_ruta("\\ARMVIGAS.DAT") != 1) return;
        for (int16_t g = 0; g < 3; g++) {
            const uint16_t porticos = favl_num_porticos_grupo(g);
            for (int16_t p = 1; p <= porticos && p <= 8; p++) {
                const int8_t vanos = favl_num_vanos_portico(p, g);
                for (int16_t v = 1; v <= vanos && v <= 24; v++) {
                    etv_tramo_t e{};
                    favl_vano_t x{};
                    (void)favl_lee_vano(v, p, g, &e, v == vanos, &x);
                }
            }
        }
        favl_cierra_fichero();
    }, [] { favl_cierra_fichero(); });
    return 0;
}
