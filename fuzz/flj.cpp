// flj.cpp - fuzz target of the job's deflection file (flj.h): the input is
// the FLJ of a job; the file is opened and the first beams of the frames
// of table bases 0 and 2 are read with their curves.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "flj.h"
#include "fz_gancho.h"
#include "obrapath.h"
#include "velkstr.h"

#define FZ_OBRA "C:\\usr\\VELK\\FUZZ\\FZ.q8e"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    // the file where the job's results folder keeps it (the drive holds no
    // job's folder: the job's is made first, its results folder by the path)
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FUZZ", ec);
    char *nombre = opath_fichero_obra_res(FZ_OBRA, ".FLJ");
    std::string ruta = nombre + 3;   // after "C:\\"
    cad_libera(nombre);
    for (char &c : ruta)
        if (c == '\\') c = '/';
    if (!fz_escribe(ruta.c_str(), datos, tam)) return 0;
    fz_lee([] {
        if (!flj_abre(FZ_OBRA)) return;
        for (int32_t base : {0, 2})
            for (uint16_t k = 1; k <= 4; k++) {
                int16_t n = 0;
                float ini = 0, fin = 0;
                BYTE buf[2];
                double v1 = 0, v2 = 0;
                if (flj_lee_viga(k, base, &n, &ini, &fin, buf, &v1, &v2))
                    for (int i = 1; i <= n; i++) (void)(flj_valor(1, i) + flj_valor(12, i) + flj_valor(13, i));
            }
        flj_libera();
        flj_cierra();
    }, [] {
        flj_libera();
        flj_cierra();
    });
    return 0;
}
