// datosobr.cpp - fuzz target of the job data file DATOS.OBR (datosobr.h)
// of the example job.  FZ_SEMILLA=FILE copies the file the program writes
// when it opens the job into FILE (a seed) and ends.
#include <filesystem>

#include "datosobr.h"
#include "obra_comun.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *semilla = std::getenv("FZ_SEMILLA")) {
        fz_obra_inicia();
        if (!fz_lee([] { fz_obra_cierra(fz_obra_abre()); }, fz_obra_limpia)) std::exit(1);
        std::error_code ec;
        std::filesystem::copy_file(fz_unidad_c() + "/" FZ_CARPETA_OBRA "DATOS.OBR", semilla,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        std::exit(ec ? 1 : 0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    if (!fz_escribe(FZ_CARPETA_OBRA "DATOS.OBR", datos, tam)) return 0;
    static datos_obra_t d;
    d = datos_obra_t{};
    fz_lee([] {
        (void)fvi_lee(FZ_RUTA_OBRA, &d);
        fvi_libera(&d);
    });
    return 0;
}
