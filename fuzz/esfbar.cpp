// esfbar.cpp - fuzz target of the beams' per-combination section forces
// (esfbar.ind and esfbar.dat, kirfich.h): the input is cut into the two
// files by its first two bytes (the little-endian length of the index, the
// rest the data file) and bars 1 to 4 of kinds 0 to 3 read back.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "fz_gancho.h"
#include "kirfich.h"
#include "velkspy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool iniciado = false;
    if (!iniciado) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        iniciado = true;
    }
    if (tam < 2) return 0;
    size_t n = (size_t)datos[0] | ((size_t)datos[1] << 8);
    if (n > tam - 2) n = tam - 2;
    if (!fz_escribe("esfbar.ind", datos + 2, n) || !fz_escribe("esfbar.dat", datos + 2 + n, tam - 2 - n)) return 0;
    fz_lee([] {
        for (int tipo = 0; tipo < 4; tipo++)
            for (int32_t b = 1; b <= 4; b++) {
                uint16_t num = 0;
                double *v = NULL;
                if (kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", b, tipo, &num, &v)) mem_free(v);
            }
    });
    return 0;
}
