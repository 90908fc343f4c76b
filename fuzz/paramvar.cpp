// paramvar.cpp - fuzz target of the floor program's defaults file
// paramvar.uni of the working folder (defectos.h).  FZ_SEMILLA=FILE writes
// the file the program writes when there is none into FILE (a seed) and ends.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "defectos.h"
#include "fz_gancho.h"

// FZ_SEMILLA=file: writes the table's file there (a seed) and ends.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *semilla = std::getenv("FZ_SEMILLA")) {
        if (!fz_entra_carpeta_fuzz()) std::exit(1);
        def_inicializa();
        (void)fdu_graba_fichero();
        std::error_code ec;
        std::filesystem::copy_file(DEF_FICHERO, semilla, std::filesystem::copy_options::overwrite_existing, ec);
        std::exit(ec ? 1 : 0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool dentro = false;
    if (!dentro) {
        if (!fz_entra_carpeta_fuzz()) return 0;
        dentro = true;
    }
    if (!fz_escribe("usr/VELK/FUZZ/" DEF_FICHERO, datos, tam)) return 0;
    fz_lee([] {
        def_inicializa();
        (void)def_lee_defectos();
    });
    return 0;
}
