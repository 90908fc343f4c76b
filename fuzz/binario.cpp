// binario.cpp - fuzz target of the binary data files (velkbin.h): the
// header checked and read, then a run of typed values in the order the
// input's own bytes choose, as every owner of such a file reads its records
// (debug mode checks each value's type letter).
#include <cstdint>

#include "fz_gancho.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

#define RUTA "/usr/VELK/FUZZ/FZ.BIN"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.BIN", datos, tam)) return 0;
    static FILE *f;
    f = NULL;
    fz_lee([] {
        uint16_t version = 0;
        char *titulo = NULL;
        f = bin_abre_lectura(RUTA, 60, "BRALDEN Espacial", NULL, &version, &titulo);
        if (titulo != NULL) cad_libera(titulo);
        if (f == NULL) return;
        for (int i = 0; i < 64; i++) {
            switch (bin_lee_byte(f) % 9) {
            case 0: (void)bin_lee_ushort(f); break;
            case 1: (void)bin_lee_ulong(f); break;
            case 2: (void)bin_lee_short(f); break;
            case 3: (void)bin_lee_long(f); break;
            case 4: (void)bin_lee_char(f); break;
            case 5: (void)bin_lee_double(f); break;
            case 6: (void)bin_lee_bool(f); break;
            case 7: (void)bin_lee_s_n(f); break;
            default: {
                char *c = bin_lee_cadena(f);
                if (c != NULL) cad_libera(c);
            }
            }
        }
        bin_cierra_lectura(f, RUTA, NULL);
        f = NULL;
    });
    return 0;
}
