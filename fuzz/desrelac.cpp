// desrelac.cpp - fuzz target of the degree-of-freedom relations
// (desrelac.h): the input is DESRELAC.DAT; the table read is then walked
// through the look-up and the modified location vector.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "array.h"
#include "desrelac.h"
#include "fz_gancho.h"
#include "velkspy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    if (!fz_escribe("usr/VELK/FRONT/DESRELAC.DAT", datos, tam)) return 0;
    fz_lee([&] {
        array_t *rels = desrelac_lee();
        const int32_t locel[4] = {1, 2, 3, 4};
        if (fr_hay_gdl_relacionado(rels, 4, locel)) {
            uint16_t n = 0;
            int32_t *mod = NULL;
            fr_locel_modificado(rels, 4, locel, &n, &mod);
            if (mod != NULL) mem_free(mod);
        }
        desrelac_libera_todas(rels);
    });
    return 0;
}
