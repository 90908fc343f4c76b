// resultados_vigas.cpp - fuzz target of the beam results file (laj.h), the
// job's .LAJ as the beam listings read it: the file opened, its version
// read, then frame headers at the first offsets the input names (its first
// four bytes, two little-endian positions) and every span record after
// each decoded, the raw entries read at a few offsets too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "obra_fuzz.h"
#include "laj.h"
#include "obra.h"
#include "obrapath.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string ruta;
    if (ruta.empty()) {
        fz_obra_fuzz_inicia();
        ruta = fz_ruta_relativa(opath_fichero_obra_res(vdefObra.nombre, ".LAJ"));
    }
    if (tam < 4) return 0;
    const int32_t posiciones[2] = {(int32_t)(datos[0] | datos[1] << 8), (int32_t)(datos[2] | datos[3] << 8)};
    if (!fz_escribe(ruta.c_str(), datos + 4, tam - 4)) return 0;
    fz_lee([&posiciones] {
        if (!laj_abre() || laj_version() < 0) {
            laj_cierra();
            return;
        }
        for (int32_t desde : posiciones) {
            int16_t vanos = 0;
            if (!laj_lee_portico(&vanos, desde)) continue;
            for (int16_t v = 0; v < vanos && v < 32; v++) {
                tramo_laj_t t{};
                if (!laj_lee_tramo(&t)) break;
            }
        }
        for (int32_t o : {0, 2, 6, 64}) {
            uint16_t valor = 0;
            uint8_t d[4];
            (void)laj_lee_entrada(&valor, d, o);
        }
        laj_cierra();
        laj_libera();
    }, [] {
        laj_cierra();
        laj_libera();
    });
    return 0;
}
