// localidades.cpp - fuzz target of the seismic locality tables
// (sislocal.h): the input's first byte chooses the code whose table the
// rest is (NCSE-94, CIRSOC or NCh433), read whole as the dialogs and the
// listing read it, then freed.
#include <cstdint>

#include "datsismo.h"
#include "fz_gancho.h"
#include "sislocal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    static const int32_t normas[3] = {SIS_NCSE94, SIS_CIRSOC, SIS_NCH433};
    static const char *const rutas[3] = {"usr/VELK/CONFIG/NCSE94.LCS", "usr/VELK/CONFIG/CIRSOC.LCS",
                                         "usr/VELK/CONFIG/NCH433.LCS"};
    const int k = datos[0] % 3;
    if (!fz_escribe(rutas[k], datos + 1, tam - 1)) return 0;
    const int32_t norma = normas[k];
    fz_lee([norma] {
        sislocal_pais_t *pais = sislocal_lee_pais(norma);
        if (pais != NULL) sislocal_libera_pais(pais);
    });
    return 0;
}
