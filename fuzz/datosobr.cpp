// datosobr.cpp - fuzz target of the job data file DATOS.OBR (datosobr.h)
// of the example job.
#include "datosobr.h"
#include "obra_comun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    if (!fz_escribe(FZ_CARPETA_OBRA "DATOS.OBR", datos, tam)) return 0;
    static datos_obra_t d;
    d = datos_obra_t{};
    fz_lee([] {
        (void)fvi_lee(FZ_OBRA, &d);
        fvi_libera(&d);
    });
    return 0;
}
