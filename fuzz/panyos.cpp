// panyos.cpp - fuzz target of the per-kind data of the slab panels in the
// floor-group file (pa_lee_datos_tipo, pafich.h): the input's first byte
// picks the panel kind and the second the floor format; the rest is the
// block after the panel record.
#include <cstdint>
#include <cstdio>

#include "fz_gancho.h"
#include "pafich.h"
#include "panyo.h"
#include "punto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 2) return 0;
    static const int32_t tipos[] = {PANYO_UNIDIR, PANYO_LOSA, PANYO_RETICULAR, PANYO_ABACO,
                                    PANYO_HUECO,  PANYO_ALVEOPLACA, PANYO_LOSA_CIMENTACION};
    const int32_t tipo = tipos[datos[0] % (sizeof tipos / sizeof tipos[0])];
    const int16_t formato = (int16_t)(4 + datos[1] % 71);
    static FILE *f;
    f = fmemopen(const_cast<uint8_t *>(datos + 2), tam - 2, "rb");
    if (f == NULL) return 0;
    static panyo_t *pa;
    pa = pa_crea(tipo, 0.70, 0.12, 0.30, p_crea(1.0, 1.0), 0.0, NULL, "FZ", 0, 0, NULL);   // takes the point
    if (pa != NULL) {
        fz_lee([formato] {
            pa_crea_datos_tipo(pa);
            (void)pa_lee_datos_tipo(pa, f, formato, 8, 8);
        });
        pa_libera(pa);
    }
    std::fclose(f);
    return 0;
}
