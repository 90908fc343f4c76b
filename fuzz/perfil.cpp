// perfil.cpp - fuzz target of the profile files (velkprof.h): values,
// section key lists and the current-file calls read from the file.
#include <cstdint>

#include "fz_gancho.h"
#include "velkprof.h"

// Names the same file that fz_escribe gets below without the leading slash; change both together,
// or the reads miss the input.
#define RUTA "/usr/VELK/FUZZ/FZ.INI"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.INI", datos, tam)) return 0;
    fz_lee([] {
        static const char *const secciones[] = {"GENERAL", "OPCIONES", "Impresora", ""};
        static const char *const claves[] = {"Valor", "NOMBRE", "x", ""};
        char b[PROF_TAM_LINEA + 1];
        for (const char *s : secciones) {
            (void)prof_lee_cadena(s, NULL, "", b, sizeof b, RUTA);
            for (const char *k : claves) {
                (void)prof_lee_cadena(s, k, "def", b, sizeof b, RUTA);
                (void)prof_lee_entero(s, k, -1, RUTA);
            }
        }
        // Four bytes of room, so a longer key list has to meet the size limit passed with the
        // buffer.
        char corto[4];
        (void)prof_lee_cadena("GENERAL", NULL, "", corto, sizeof corto, RUTA);
        // The read with NULL for the path relies on the file opened here, so it stays between
        // prof_abre and prof_cierra.
        if (prof_abre(RUTA, "rb")) {
            (void)prof_lee_cadena("GENERAL", "Valor", "", b, sizeof b, NULL);
            prof_cierra();
        }
    });
    return 0;
}
