// caseton.cpp - fuzz target of the waffle library's dome files (.CAS,
// caseton.h): the input is the library copy of the dome type FZ.
#include <cstdint>

#include "caseton.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/RETICULA/DATOS/FZ.CAS", datos, tam)) return 0;
    fz_lee([] {
        caseton_t *c = cas_lee_fichero("FZ", NULL, CIERTO);
        if (c == NULL) return;
        double macizo = 0, minimo = 0;
        cas_pesos(c, &macizo, &minimo);
        (void)cas_volumen(c);
        cas_libera(c);
    });
    return 0;
}
