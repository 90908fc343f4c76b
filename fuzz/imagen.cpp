// imagen.cpp - fuzz target of the image files of several levels (.MMN,
// bmpmmn.h): the level count, every level decoded (each a BMP file), and
// the image record made and freed.
#include <cstdint>

#include "bmpmmn.h"
#include "fz_gancho.h"
#include "plat_dibujo.h"

#define RUTA "/usr/VELK/FUZZ/FZ.MMN"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.MMN", datos, tam)) return 0;
    fz_lee([] {
        const uint16_t n = bmc_NumNiveles(RUTA);
        for (uint16_t k = 0; k < n && k < 8; k++) {
            plat_imagen_t *img = bmc_LeeNivel(RUTA, k);
            if (img != NULL) plat_imagen_libera(img);
        }
        mmn_t *m = NULL;
        if (bmc_CreaMMN(RUTA, &m) && m != NULL) {
            if (n > 1) bmc_CambiaNivel(m, (uint16_t)(n - 1));
            bmc_LiberaMMN(m);
        }
    });
    return 0;
}
