// resultados.cpp - fuzz target of the readers of the solver's result files
// by point (velkfrnt.h), as the column forces and combinations read the
// job's EHP and EPG files: the first eight bytes of the input choose the
// read (hypothesis, hypothesis count, point, values a point, point count,
// a signed 16-bit position, and which reader), the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "fz_gancho.h"
#include "velkfrnt.h"
#include "velkio.h"

#define MODULO_FUENTE "fuzz resultados"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    if (tam < 8) return 0;
    const uint16_t hip = datos[0], numhip = datos[1] % 64, punto = datos[2], n = datos[3] % 16,
                   num_puntos = datos[4];
    const int32_t pos = (int16_t)(datos[5] | (datos[6] << 8));
    const bool todas = datos[7] & 1;
    if (!fz_escribe("usr/VELK/FUZZ/FZ.EHP", datos + 8, tam - 8)) return 0;
    fz_lee([&] {
        FILE *f = lc_fopen("\\usr\\VELK\\FUZZ\\FZ.EHP", "rb", MODULO_FUENTE, __LINE__);
        std::vector<double> v((size_t)(numhip > 0 ? numhip : 1) * (n > 0 ? n : 1));
        if (todas) (void)fr_lee_valores_punto(numhip, punto, n, num_puntos, pos, v.data(), f);
        else (void)fr_lee_valores_hip_punto(hip, numhip, punto, n, num_puntos, pos, v.data(), f, 0, 0, 0);
        lc_fclose(f);
    });
    return 0;
}
