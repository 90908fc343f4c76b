// indexado.cpp - fuzz target of the indexed files (velkidx.h): the input's
// first two bytes give the length of the index N.IDX, the rest is the data
// N.DAT; the file is opened for reading and every key's record read inside
// a read level.
#include <cstdint>

#include "fz_gancho.h"
#include "velkidx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 2) return 0;
    size_t n = (size_t)datos[0] | ((size_t)datos[1] << 8);
    if (n > tam - 2) n = tam - 2;
    if (!fz_escribe("usr/VELK/FUZZ/FZ.IDX", datos + 2, n)) return 0;
    if (!fz_escribe("usr/VELK/FUZZ/FZ.DAT", datos + 2 + n, tam - 2 - n)) return 0;
    static idx_fichero_t *f;
    f = NULL;
    fz_lee([] {
        f = idx_abre("/usr/VELK/FUZZ/FZ", IDX_FICH_LECTURA, FALSO);
        if (f == NULL) return;
        if (idx_abre_nivel_lectura(f)) {
            idx_ordena_claves(f);
            for (uint32_t i = 0; i < f->num_bloques_ocupados && i < 64; i++) {
                idx_datos_t *d = idx_lee_datos(f, f->ocupado[i].clave);
                if (d != NULL) idx_libera_datos(d);
            }
            idx_cierra_nivel_lectura(f);
        }
        idx_cierra_abierto(f);
        f = NULL;
    }, [] {
        if (f == NULL) return;
        while (f->numNiveles > 0) idx_cierra_nivel_lectura(f);
        idx_cierra_abierto(f);
    });
    return 0;
}
