// listados_ficheros.cpp - fuzz target of the listing file settings
// UNILST.DEF of the working folder (oplfich.h): read, a listing name built
// from every kind, and the record written back.
#include <cstdint>

#include "fz_gancho.h"
#include "oplfich.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool dentro = false;
    if (!dentro) {
        if (!fz_entra_carpeta_fuzz()) return 0;
        dentro = true;
    }
    if (!fz_escribe("usr/VELK/FUZZ/" OPL_FICHERO, datos, tam)) return 0;
    fz_lee([] {
        opl_ficheros_listados_t r;
        opl_lee_ficheros_listados(&r);
        char nombre[128];
        for (int i = 0; i < OPL_NUM_TIPOS; i++) (void)opl_nombre_fichero_listado(&r, i, "OBRA", nombre, sizeof nombre);
        (void)opl_graba_ficheros_listados(&r);
    });
    return 0;
}
