// espectros.cpp - fuzz target of the named spectrum library (dgsisdin.h):
// the input is the library file, read as the user spectrum dialog reads it
// (a damaged file is refused with its message and gives an empty library),
// checked as the library dialog checks it, written back when it was read,
// and freed.
#include <cstdint>

#include "dgsisdin.h"
#include "fz_gancho.h"

static void libera_curva(void *c)
{
    if (c != NULL) arr_Destruir((array_t *)c);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/CONFIG/ESPECTRO", datos, tam)) return 0;
    fz_lee([] {
        array_t *nombres = NULL, *curvas = NULL;
        BOOL danado = FALSO;
        dgsisdin_lee_espectros_danado(DGSISDIN_BIBLIOTECA, &nombres, &curvas, &danado);
        if (!danado && arr_GetNumElementos(nombres) > 0) {
            dgsisdin_comprueba_espectros(nombres, curvas);
            dgsisdin_graba_espectros("/usr/VELK/CONFIG/ESPECTRO.COPIA", nombres, curvas);
        }
        arr_Destruir(nombres);
        arr_DestruirPunteros(curvas, libera_curva);
    });
    return 0;
}
