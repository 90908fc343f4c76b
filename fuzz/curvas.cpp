// curvas.cpp - fuzz target of the pressure-curve library (dgvi_gen.h): the
// input is the library file, read as the generic wind dialog reads it (a
// damaged file is refused with its message and gives an empty library),
// checked as the library dialog checks it, written back when it was read,
// and freed.
#include <cstdint>

#include "dgvi_gen.h"
#include "fz_gancho.h"

static void libera_curva(void *c)
{
    if (c != NULL) arr_Destruir((array_t *)c);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/CONFIG/CURVASVT", datos, tam)) return 0;
    fz_lee([] {
        array_t *nombres = NULL, *curvas = NULL;
        BOOL danado = FALSO;
        dgvi_gen_lee_curvas(DGVI_GEN_BIBLIOTECA, &nombres, &curvas, &danado);
        if (!danado && arr_GetNumElementos(nombres) > 0) {
            dgvi_gen_comprueba_curvas(nombres, curvas);
            dgvi_gen_graba_curvas("/usr/VELK/CONFIG/CURVASVT.COPIA", nombres, curvas);
        }
        arr_Destruir(nombres);
        arr_DestruirPunteros(curvas, libera_curva);
    });
    return 0;
}
